// Fuzz target: the high-score file reader, and a save and reload of whatever table it made.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "app/app_local.h"

static char scoreDir[200];
// VK_FUZZ_ROUNDTRIP=0 skips the reload comparison, so a long run can go on looking for
// memory faults while a known round-trip fault is being fixed.
static bool checkRoundTrip = true;
static char scoreFile[256];

static void removeScoreDir() {
    unlink(scoreFile);
    rmdir(scoreDir);
}

// The table is written through the real writer, which renames a temporary file into place;
// in /dev/shm that costs no disk flush per input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    snprintf(scoreDir, sizeof scoreDir, "%s/vk-fuzz-scores-XXXXXX", base);
    if (!mkdtemp(scoreDir)) abort();
    snprintf(scoreFile, sizeof scoreFile, "%s/rekorder.txt", scoreDir);
    atexit(removeScoreDir);
    const char* roundTrip = getenv("VK_FUZZ_ROUNDTRIP");
    checkRoundTrip = !(roundTrip && strcmp(roundTrip, "0") == 0);
    return 0;
}

// Every name must end inside its 16 bytes and hold some text: an empty name is never written
// by the game and would not survive a reload.
static void checkRows(bool nonEmpty) {
    for (int i = 0; i < HighScoreRows; i++) {
        const char* name = highScores[i].name;
        if (!memchr(name, 0, sizeof highScores[i].name)) abort();
        size_t n = strlen(name);
        if (n > 15 || (nonEmpty && n < 1)) abort();
        if (strchr(name, '\n')) abort();
    }
}

static size_t readBack(char* buf, size_t max) {
    FILE* f = fopen(scoreFile, "rb");
    if (!f) abort();
    size_t n = fread(buf, 1, max, f);
    fclose(f);
    return n;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    setDefaultHighScores();
    parseHighScores(reinterpret_cast<const char*>(data), size);
    checkRows(checkRoundTrip);
    if (!checkRoundTrip) return 0;
    HighScoreEntry parsed[HighScoreRows];
    memcpy(parsed, highScores, sizeof parsed);

    if (!saveHighScores(scoreFile)) abort();
    static char text[4096];
    size_t n = readBack(text, sizeof text);
    setDefaultHighScores();
    parseHighScores(text, n);
    for (int i = 0; i < HighScoreRows; i++) {
        if (strcmp(parsed[i].name, highScores[i].name) != 0) abort();
        if (parsed[i].score != highScores[i].score || parsed[i].level != highScores[i].level) abort();
    }
    return 0;
}
