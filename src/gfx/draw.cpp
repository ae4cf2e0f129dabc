// Drawing operations every screen uses: sprite cells, bands, rectangles, scaled pictures,
// thick lines and the falling snow, all with the renderer the asset loader keeps.
#include "gfx/draw.h"

#include <SDL.h>
#include <math.h>

#include "gfx/assets.h"

// The sheet's 40 cells: 21 along the top row, 19 along the bottom row.
const SpriteRect spriteCells[SpriteCellCount] = {
    {   0,  0, 96, 96},  // PlayerIdle
    {  96,  0, 96, 96},
    { 192,  0, 96, 96},
    { 288,  0, 96, 96},
    { 384,  0, 96, 96},  // PlayerWalk
    { 480,  0, 96, 96},
    { 576,  0, 96, 96},
    { 672,  0, 96, 96},
    { 768,  0, 96, 96},
    { 864,  0, 96, 96},
    { 960,  0, 96, 96},
    {1056,  0, 96, 96},
    {1152,  0, 96, 96},  // PlayerTumble
    {1248,  0, 96, 96},
    {1344,  0, 96, 96},
    {1440,  0, 96, 96},
    {1536,  0, 96, 96},
    {1632,  0, 96, 96},
    {1728,  0, 96, 96},
    {1824,  0, 96, 96},
    {1920,  0, 96, 96},  // PlayerWave
    {   0, 96, 96, 96},
    {  96, 96, 96, 96},
    { 192, 96, 96, 96},
    { 288, 96, 96, 96},  // PlayerHead
    { 384, 96, 96, 96},  // Star
    { 480, 96, 96, 96},
    { 576, 96, 96, 96},
    { 672, 96, 96, 96},
    { 768, 96, 96, 96},  // SnowPuff
    { 864, 96, 96, 96},
    { 960, 96, 96, 96},
    {1056, 96, 96, 96},
    {1152, 96, 96, 96},
    {1248, 96, 96, 96},
    {1344, 96, 96, 96},  // Snowflake
    {1440, 96, 96, 96},
    {1536, 96, 96, 96},
    {1632, 96, 96, 96},
    {1728, 96, 96, 96},  // Bell
};

// Sets the sheet's alpha and gives the cell's source and the centred destination.
static void prepareSprite(int cell, int alpha, float cx, float cy, float size, SDL_Rect& src,
                          SDL_FRect& dst) {
    const SpriteRect& r = spriteCells[cell];
    src = {r.x, r.y, 96, 96};
    dst = {cx - 0.5f * size, cy - 0.5f * size, size, size};
    SDL_SetTextureAlphaMod(assets.spriteSheet, (Uint8)(alpha & 255));
}

// The hero, its head in the status bar, stars and puffs; figures face right, flipped faces left.
void drawSprite(int cell, int flipped, int alpha, float cx, float cy, float size) {
    SDL_Rect src;
    SDL_FRect dst;
    prepareSprite(cell, alpha, cx, cy, size, src, dst);
    SDL_RenderCopyExF(assets.renderer, assets.spriteSheet, &src, &dst, 0.0, nullptr,
                      flipped ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

// Sparks and snowflakes spin about their centre; angle in degrees, clockwise.
void drawSpriteRotated(int cell, int alpha, float cx, float cy, float size, float angle) {
    SDL_Rect src;
    SDL_FRect dst;
    prepareSprite(cell, alpha, cx, cy, size, src, dst);
    SDL_RenderCopyExF(assets.renderer, assets.spriteSheet, &src, &dst, (double)angle, nullptr,
                      SDL_FLIP_NONE);
}

// The dark translucent band behind notices, with gold rims on its first and last two rows.
void drawBand(int y, int height) {
    fillRect(0, y, 1000, height, packColor(40, 6, 10, 200));
    fillRect(0, y, 1000, 2, packColor(230, 190, 110, 220));
    fillRect(0, y + height - 2, 1000, 2, packColor(230, 190, 110, 220));
}

void fillRect(int x, int y, int w, int h, PackedColor colour) {
    SDL_SetRenderDrawBlendMode(assets.renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(assets.renderer, colour & 255, (colour >> 8) & 255,
                           (colour >> 16) & 255, colour >> 24);
    SDL_Rect r = {x, y, w, h};
    SDL_RenderFillRect(assets.renderer, &r);
}

PictureBox pictureBox(int pictureW, int pictureH, int centreX, int top, int height) {
    int width = pictureW * height / pictureH;
    return {centreX - width / 2, top, width, height};
}

// A picture scaled to a height keeping its proportions; a missing picture draws nothing.
static void drawPicture(SDL_Texture* texture, int centreX, int top, int height) {
    int w = 0, h = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0 || h <= 0) return;
    PictureBox box = pictureBox(w, h, centreX, top, height);
    SDL_Rect dst = {box.x, box.y, box.w, box.h};
    SDL_RenderCopy(assets.renderer, texture, nullptr, &dst);
}

void drawLogo(int centreX, int top, int height) { drawPicture(assets.logoTexture, centreX, top, height); }
void drawHero(int centreX, int top, int height) { drawPicture(assets.heroTexture, centreX, top, height); }

// Storms and their traces: a quadrilateral on the white texture, so the vertex colour (and its
// alpha) is what shows. Ends are square and sit exactly on the two points.
void drawThickLine(PackedColor colour, float x1, float y1, float x2, float y2, float width) {
    float dx = x2 - x1, dy = y2 - y1;
    float length = sqrtf(dx * dx + dy * dy);
    if (length < 0.01f) length = 0.01f;
    float ox = -dy / length * width * 0.5f;
    float oy = dx / length * width * 0.5f;
    SDL_Color c = {(Uint8)(colour & 255), (Uint8)((colour >> 8) & 255),
                   (Uint8)((colour >> 16) & 255), (Uint8)(colour >> 24)};
    SDL_Vertex v[4] = {
        {{x1 + ox, y1 + oy}, c, {0, 0}},
        {{x1 - ox, y1 - oy}, c, {0, 0}},
        {{x2 - ox, y2 - oy}, c, {0, 0}},
        {{x2 + ox, y2 + oy}, c, {0, 0}},
    };
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(assets.renderer, assets.whiteTexture, v, 4, indices, 6);
}

SnowBox snowflakeBox(int index, int clock, int alphaScale) {
    uint32_t h = (uint32_t)index * 2654435761u;  // the same as adding 0x9E3779B1 per flake
    float t = (float)clock;
    float s = 0.02f * t;
    float speed = (float)(h % 100) / 140.0f + 0.35f;
    SnowBox box;
    box.y = fmodf(speed * t + (float)((h >> 4) % 736), 756.0f) - 10.0f;
    box.x = fmodf(14.0f * sinf((float)index + s) + (float)((h >> 12) % 1000) + 1000.0f, 1000.0f);
    box.side = (float)((h >> 8) % 3) + 1.5f;
    box.alpha = (int)((h >> 20) % 155 + 100) * alphaScale / 255;
    return box;
}

// 140 white squares over the whole screen, moved by the clock alone (title and victory).
void drawSnowfall(int clock, int alphaScale) {
    SDL_SetRenderDrawBlendMode(assets.renderer, SDL_BLENDMODE_BLEND);
    for (int i = 0; i < 140; i++) {
        SnowBox b = snowflakeBox(i, clock, alphaScale);
        SDL_SetRenderDrawColor(assets.renderer, 255, 255, 255, (Uint8)b.alpha);
        SDL_FRect r = {b.x, b.y, b.side, b.side};
        SDL_RenderFillRectF(assets.renderer, &r);
    }
}
