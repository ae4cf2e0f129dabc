// The card album screen: the grid of the 50 cards (found ones as pictures with their names,
// the rest under frost with their numbers), one card full screen, and the greeting picture.
#pragma once
#include <cstdint>

enum AlbumStatus : int32_t { SendNone = 0, SendSaved = 1, SendFailed = 2 };

// What the driver lets the album screen see.
struct AlbumView {
    int32_t clock;         // the title clock, for the snow
    int32_t selected;      // card under the cursor
    int32_t viewing;       // 1: the selected card fills the screen
    int32_t status;        // AlbumStatus of the last send
    const char* savedPath; // where the last card went
    const uint8_t* found;  // 50 flags
};

void drawAlbumScreen(const AlbumView& view);

// The grid: five cards to a row, ten rows, four of them on the screen at once.
enum { AlbumColumns = 5, AlbumRows = 10, AlbumVisibleRows = 4 };
// First row shown while a card is selected: the selection stays on screen with a row of
// context above it where there is one.
int albumFirstRow(int selected);
// Top-left corner of a card's thumbnail on the screen (cards off screen get rows above or
// below it); right-to-left languages read the rows from the right.
void albumCellOrigin(int card, int firstRow, int rightToLeft, int& x, int& y);
enum { AlbumThumbW = 180, AlbumThumbH = 120, AlbumGridTop = 84, AlbumRowHeight = 154 };

// Draws card (0..49) with the greeting of the current language and the game's name onto a
// 960 x 640 picture through the software renderer; rgba receives 960 * 640 * 4 bytes.
// Returns 0 when the card or the drawing could not be made.
int renderGreetingCard(int card, uint8_t* rgba);
