// Internals of the driver shared by its files: the readers and writers of the data files and
// the script tables of the test run. The tests and fuzzers use them directly.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "app/files.h"
#include "app/headless.h"

void setDefaultHighScores();
void parseHighScores(const char* data, size_t length);
// Reads settings lines from an open stream; the same reader serves the file and the fuzzer.
int readLanguageSettingFrom(FILE* f, char* code);
// Row a score would take (0..9), or -1.
int highScoreRank(int32_t score);
// Returns 1 when the table was written and safely moved into place.
int saveHighScores(const char* path);
const char* highScorePath();
const char* settingsPath();
// The data directory ("" when HOME is not set), where every kept file lives.
const char* dataDirectory();
// A regular file opened for reading, or null: a FIFO or a device in its place is refused.
FILE* openDataFile(const char* path);
// At most max bytes of a data file; the count, or -1 when it cannot be opened.
long readSmallFile(const char* path, char* buf, size_t max);
// Replaces a file whole through a temporary beside it; 1 when the new text is in place, and on
// any failure the old file stays as it was.
int replaceFile(const char* path, const char* text, size_t length);
// Writes all of text to fd, going on after interrupted or short writes; 1 when it all went.
int writeAll(int fd, const char* text, size_t length);

// Reads script lines "%d %d %c" from an open stream into the tables; the same reader serves
// the test run's file and the fuzzer.
void readScriptFrom(FILE* f);
struct ScriptTables {
    int32_t bits[ScriptSteps];
    uint8_t hasBits[ScriptSteps];
    uint8_t saveFrame[ScriptSteps];
};
extern ScriptTables script;
