// The high-score table and the settings file in the user's data directory.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "common/scores.h"

extern HighScoreEntry highScores[HighScoreRows];

void prepareDataFiles(const char* home);
void loadHighScores();
// Fills code (16 bytes) and returns 1 when the settings file requests a language.
int readLanguageSetting(char* code);
void saveLanguageSetting(const char* code);
// Puts the finished game's row in at rank (0..9; anything else does nothing) and saves the file.
void insertHighScore(int rank, const char* name, int32_t score, int32_t level);

