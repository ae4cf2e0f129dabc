// TEMPORARY link stand-ins until the screens land; delete when implemented.
#include "screens/gameview.h"
#include "screens/title.h"
void drawGameView() {}
void drawPlayScreen() {}
void drawTitleScreen() {}
void drawNameEntryScreen() {}
