// Fuzz target: the found-cards file reader, and a save and reload of whatever it accepted.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "app/app_local.h"
#include "app/progress.h"

static char progressDir[200];
static char progressFile[256];

static void removeProgressDir() {
    unlink(progressFile);
    rmdir(progressDir);
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    snprintf(progressDir, sizeof progressDir, "%s/vk-fuzz-progress-XXXXXX", base);
    if (!mkdtemp(progressDir)) abort();
    snprintf(progressFile, sizeof progressFile, "%s/kort.txt", progressDir);
    atexit(removeProgressDir);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    uint8_t found[AlbumCards];
    memset(found, 0x5A, sizeof found);  // every flag must be set to 0 or 1 by the reader
    int valid = parseProgress(reinterpret_cast<const char*>(data), size, found);
    int count = 0;
    for (int i = 0; i < AlbumCards; i++) {
        if (found[i] > 1) abort();
        count += found[i];
    }
    // A file that is not wholly ours counts as no cards at all.
    if (!valid && count != 0) abort();
    // Each accepted card appears in the file as its own line.
    for (int i = 0; valid && i < AlbumCards; i++) {
        if (!found[i]) continue;
        char line[8];
        int n = snprintf(line, sizeof line, "%d\n", i + 1);
        int atStart = size >= (size_t)n && !memcmp(data, line, (size_t)n);
        char inner[8];
        int m = snprintf(inner, sizeof inner, "\n%d\n", i + 1);
        if (!atStart && !memmem(data, size, inner, (size_t)m)) abort();
    }
    // What the writer makes of it reads back as the same cards.
    memcpy(foundCards, found, sizeof found);
    if (!saveProgress(progressFile)) abort();
    char text[ProgressTextSize + 1];
    FILE* f = fopen(progressFile, "rb");
    if (!f) abort();
    size_t n = fread(text, 1, sizeof text, f);
    fclose(f);
    if (n > ProgressTextSize) abort();
    uint8_t again[AlbumCards];
    if (!parseProgress(text, n, again) || memcmp(again, found, sizeof found)) abort();
    return 0;
}
