// The title screen (slideshow, instructions, high scores) and the name-entry screen.
#pragma once

void drawTitleScreen();
void drawNameEntryScreen();
