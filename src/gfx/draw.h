// Drawing operations every screen uses: sprite cells, bands, rectangles, thick lines, snow.
#pragma once
#include <cstdint>

// Red in bits 0-7, green 8-15, blue 16-23, alpha 24-31.
typedef uint32_t PackedColor;
inline constexpr PackedColor packColor(int r, int g, int b, int a = 255) {
    return (uint32_t)(r & 255) | ((uint32_t)(g & 255) << 8) | ((uint32_t)(b & 255) << 16) |
           ((uint32_t)(a & 255) << 24);
}

enum SpriteCell : int32_t {
    PlayerIdle = 0, PlayerWalk = 4, PlayerTumble = 12, PlayerWave = 20, PlayerHead = 24,
    Star = 25, SnowPuff = 29, Snowflake = 35, Bell = 39, SpriteCellCount = 40
};

struct SpriteRect { int16_t x, y, w, h; };
extern const SpriteRect spriteCells[SpriteCellCount];

void drawSprite(int cell, int flipped, int alpha, float cx, float cy, float size);
void drawSpriteRotated(int cell, int alpha, float cx, float cy, float size, float angle);
void drawBand(int y, int height);
void fillRect(int x, int y, int w, int h, PackedColor colour);
void drawLogo(int centreX, int top, int height);
void drawHero(int centreX, int top, int height);
void drawThickLine(PackedColor colour, float x1, float y1, float x2, float y2, float width);
void drawSnowfall(int clock, int alphaScale);

// One flake of drawSnowfall: its square (screen pixels) and its alpha.
struct SnowBox { float x, y, side; int alpha; };
// Flake index 0..139 at the given clock: every flake's lane, speed, size and brightness come
// from a hash of its index alone, so the snow needs no stored state.
SnowBox snowflakeBox(int index, int clock, int alphaScale);
// Where drawLogo and drawHero put a picture of W x H scaled to height, centred on centreX.
struct PictureBox { int x, y, w, h; };
PictureBox pictureBox(int pictureW, int pictureH, int centreX, int top, int height);
