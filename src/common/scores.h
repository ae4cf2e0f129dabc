// One row of the high-score table: kept by the driver's files, shown by the title screen.
#pragma once
#include <cstdint>

struct HighScoreEntry {
    char name[16];  // UTF-8, NUL-terminated
    int32_t score;
    int32_t level;  // 1-based
};
enum { HighScoreRows = 10 };
