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

// The high-score table's columns: rank, name, score and the level text, each anchored at x with
// an alignment (a TextAlign); mirrored for right-to-left languages.
enum { RankColumn, NameColumn, ScoreColumn, LevelColumn, TableColumns };
enum { RankRight = 330, ScoreRight = 600, LevelRight = 720 };
struct TableColumn { int x; int align; };
void highScoreColumns(int rightToLeft, TableColumn out[TableColumns]);
// Draws one row of the table at y; spans (or null) receive each column's drawn extent.
struct TextSpan { int left, right; };
void drawHighScoreRow(const HighScoreEntry& row, int rank, int y, TextSpan spans[TableColumns]);
