// The title screen (slideshow, instructions, high scores) and the name-entry screen.
#pragma once
#include <cstdint>

#include "common/scores.h"

// What the driver lets the screens see, filled for each frame; the screens only read it.
struct ScreenView {
    int32_t titleClock;                // drives the slideshow, the pages and the name cursor
    int32_t paused;                    // the game is paused
    int32_t newEntryRank;              // row the entered name will take, -1 when none
    const char* nameBuffer;            // the name being typed
    const HighScoreEntry* highScores;  // HighScoreRows rows, best first
};

void drawTitleScreen(const ScreenView& view);
void drawNameEntryScreen(const ScreenView& view);

// What the title clock shows; the title screen changes nothing but its clock.
struct TitleTiming {
    int card;       // card picture shown
    int fadeAlpha;  // alpha of the next card fading in, 0 when none
    int page;       // 0: instructions, 1: high-score table
    int prompt;     // 1 while the start prompt is shown
    int wave;       // frame 0..3 of the waving penguins
    int cursor;     // 1 while the name cursor is shown
};
TitleTiming titleTiming(int clock);
// Size of a language's title picture measured at height 104: kept at most 720 wide.
void titlePictureSize(int measuredWidth, int& w, int& h);
// Heading of the name-entry panel for the phase the game ended in.
int nameEntryHeading(int phase);
// The typed name with its blinking cursor, into a buffer of 24 bytes.
void nameWithCursor(char* out, const char* name, int clock);
