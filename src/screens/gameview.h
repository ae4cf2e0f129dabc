// The game view and the play screen, composed from the GameState each frame.
#pragma once
void drawGameView();
void drawPlayScreen(int paused);
