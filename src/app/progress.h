// The cards found so far: the progress file beside the high-score table, read at start-up and
// rewritten whenever an interactive game completes a level.
#pragma once
#include <cstddef>
#include <cstdint>

enum { AlbumCards = 50 };

// 1 for every card (0-based) uncovered in some game, kept for the whole run.
extern uint8_t foundCards[AlbumCards];

// Reads the file in the data directory; a missing or broken file means no cards found.
void loadProgress();
// The reader of the file's text: 1 and the cards in found when every line is a card number
// 1..50, else 0 with found all clear. The game and the fuzzer both use it.
int parseProgress(const char* data, size_t length, uint8_t found[AlbumCards]);
// The file's text for found, into text (at least ProgressTextSize bytes); returns its length.
enum { ProgressTextSize = AlbumCards * 4 };
size_t formatProgress(const uint8_t found[AlbumCards], char* text);
// Writes foundCards safely to path; 1 when the new file is in place.
int saveProgress(const char* path);
const char* progressPath();
// Called after each interactive game step: a level that has just been completed keeps its card.
void noteCompletedLevel(int32_t phaseBefore, int32_t phaseAfter, int32_t level);
int foundCardCount();
