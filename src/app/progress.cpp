// The cards found so far and their file, "kort.txt": one card number (1..50) per line.
#include "app/progress.h"

#include <cstdio>
#include <cstring>

#include "app/app_local.h"
#include "common/bounded.h"
#include "game/game.h"

uint8_t foundCards[AlbumCards];

static char path[1024];  // "" when HOME is not set

const char* progressPath() { return path; }

// Only digits and a line end: "7" counts, "07", "+7", " 7" or "7x" make the file broken, as
// a file we never wrote is not to be guessed at.
static int cardOfLine(const char* line, size_t length) {
    if (length == 0 || length > 2 || line[0] == '0') return -1;
    int n = 0;
    for (size_t i = 0; i < length; i++) {
        if (line[i] < '0' || line[i] > '9') return -1;
        n = n * 10 + (line[i] - '0');
    }
    return n >= 1 && n <= AlbumCards ? n - 1 : -1;
}

int parseProgress(const char* data, size_t length, uint8_t found[AlbumCards]) {
    memset(found, 0, AlbumCards);
    const char* p = data;
    const char* end = data + length;
    while (p < end) {
        const char* stop = (const char*)memchr(p, '\n', (size_t)(end - p));
        // The writer ends every line; a last line without its end was cut short.
        if (!stop) break;
        int card = cardOfLine(p, (size_t)(stop - p));
        if (card < 0) break;
        found[card] = 1;
        p = stop + 1;
    }
    if (p == end) return 1;
    memset(found, 0, AlbumCards);
    return 0;
}

size_t formatProgress(const uint8_t found[AlbumCards], char* text) {
    size_t used = 0;
    text[0] = 0;
    for (int i = 0; i < AlbumCards; i++)
        if (found[i]) used += (size_t)formatText(text + used, ProgressTextSize - used, "%d\n", i + 1);
    return used;
}

void loadProgress() {
    memset(foundCards, 0, sizeof foundCards);
    path[0] = 0;
    if (!dataDirectory()[0]) return;
    formatText(path, sizeof path, "%s/kort.txt", dataDirectory());
    // One more byte than the longest file we write tells an oversized file apart.
    char text[ProgressTextSize + 1];
    long n = readSmallFile(path, text, sizeof text);
    if (n >= 0 && n < (long)sizeof text) parseProgress(text, (size_t)n, foundCards);
}

int saveProgress(const char* file) {
    char text[ProgressTextSize];
    size_t n = formatProgress(foundCards, text);
    return replaceFile(file, text, n);
}

// A failed save keeps the card for this run; the old file stays whole and the next completed
// level tries again with everything.
void noteCompletedLevel(int32_t phaseBefore, int32_t phaseAfter, int32_t level) {
    int done = phaseAfter == LevelComplete || phaseAfter == Victory;
    int wasDone = phaseBefore == LevelComplete || phaseBefore == Victory;
    if (!done || wasDone || level < 0 || level >= AlbumCards) return;
    foundCards[level] = 1;
    if (path[0]) saveProgress(path);
}

int foundCardCount() {
    int n = 0;
    for (int i = 0; i < AlbumCards; i++) n += foundCards[i];
    return n;
}
