// The title screen (slideshow, instructions, high scores) and the name-entry screen.
#pragma once

void drawTitleScreen();
void drawNameEntryScreen();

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
