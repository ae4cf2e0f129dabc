// The frost overlay: a pale tint of the card with frost ferns, opaque over frozen cells.
#include <SDL.h>
#include <cstdlib>
#include <cstring>
#include "gfx/assets.h"
#include "gfx/cards.h"
#include "game/game_local.h"

enum { FrostPitch = CardW * 4, FrostBytes = CardW * CardH * 4, BlockRows = 20, BlockCols = 30 };

// Mean colour of each 32 x 32 block from every second pixel of every second row.
// A card that failed to decode counts as black, so the level still gets its frost.
static void measureBlocks(const uint8_t* card) {
    for (int by = 0; by < BlockRows; by++) {
        for (int bx = 0; bx < BlockCols; bx++) {
            int sum[3] = {0, 0, 0};
            for (int j = 0; j < 16 && card; j++) {
                for (int i = 0; i < 16; i++) {
                    const uint8_t* p = card + ((32 * by + 2 * j) * CardW + 32 * bx + 2 * i) * 4;
                    for (int c = 0; c < 3; c++) sum[c] += p[c];
                }
            }
            BlockColour& b = game.blockColours[by][bx];
            b.r = sum[0] * (1.0f / 256.0f);
            b.g = sum[1] * (1.0f / 256.0f);
            b.b = sum[2] * (1.0f / 256.0f);
        }
    }
}

// Position of a pixel between block centres on one axis: the lower block, the
// upper block (clamped at the far side) and the blend between them.
struct BlockSpan { int lo, hi; float f; };

static BlockSpan blockSpan(int p, int lastBlock) {
    float g = (p + 0.5f) * 0.03125f - 0.5f;
    int lo = (int)(g > 0.0f ? g : 0.0f);
    float f = g - lo;
    BlockSpan s;
    s.lo = lo;
    s.hi = (lo < lastBlock - 1 ? lo : lastBlock - 1) + 1;
    s.f = f < 0.0f ? 0.0f : f > 1.0f ? 1.0f : f;
    return s;
}

// One channel of the block colours blended bilinearly at the pixel.
static float blendChannel(const BlockSpan& ys, const BlockSpan& xs, float BlockColour::*channel) {
    const BlockColour(&c)[BlockRows][BlockCols] = game.blockColours;
    float top = c[ys.lo][xs.lo].*channel * (1.0f - xs.f) + c[ys.lo][xs.hi].*channel * xs.f;
    float bottom = c[ys.hi][xs.lo].*channel * (1.0f - xs.f) + c[ys.hi][xs.hi].*channel * xs.f;
    return top * (1.0f - ys.f) + bottom * ys.f;
}

static uint8_t colourByte(float v) { return v >= 255.0f ? 255 : (uint8_t)(int)v; }

// A pale blue-white wash of the card's coarse colours with the ferns pressed in.
static void tintPixel(uint8_t* out, const BlockSpan& ys, const BlockSpan& xs, float v) {
    float k = v * 0.08f + 0.84f;
    float h = v * 95.0f;
    out[0] = colourByte((blendChannel(ys, xs, &BlockColour::r) * 0.28f + 158.4f) * k + h * 0.85f);
    out[1] = colourByte((blendChannel(ys, xs, &BlockColour::g) * 0.28f + 169.92f) * k + h * 0.85f);
    out[2] = colourByte((blendChannel(ys, xs, &BlockColour::b) * 0.28f + 181.44f) * k + h);
    out[3] = 255;
}

static void tintOverlay(const uint8_t* pattern) {
    for (int py = 0; py < CardH; py++) {
        BlockSpan ys = blockSpan(py, BlockRows - 1);
        for (int px = 0; px < CardW; px++) {
            BlockSpan xs = blockSpan(px, BlockCols - 1);
            float v = pattern ? pattern[py * CardW + px] / 255.0f : 0.0f;
            tintPixel(game.frostPixels + py * FrostPitch + px * 4, ys, xs, v);
        }
    }
}

// The colours of the overlay from a card (null counts as black) and the fern
// pattern (null counts as no ferns); the alpha is left for refreshFrostAlpha.
void tintFrost(const uint8_t* card, const uint8_t* pattern) {
    measureBlocks(card);
    if (game.frostPixels) tintOverlay(pattern);
}

// The texture is made once, on the first level, and reused for every later one;
// without a renderer (tests, a failed start) there is simply no texture.
static void ensureFrostTexture() {
    if (game.frostTexture || !assets.renderer) return;
    game.frostTexture = SDL_CreateTexture(assets.renderer, SDL_PIXELFORMAT_ABGR8888,
                                          SDL_TEXTUREACCESS_STATIC, CardW, CardH);
    if (game.frostTexture) SDL_SetTextureBlendMode(game.frostTexture, SDL_BLENDMODE_BLEND);
}

// Called by setupLevel once the grid is fresh. The previous level's pixels are
// released first; if the new buffer cannot be had the level runs without frost.
void buildFrostOverlay(int level) {
    free(game.frostPixels);
    game.frostPixels = (uint8_t*)malloc(FrostBytes);
    uint8_t* card = decodeCard(level);
    tintFrost(card, frostPatternPixels());
    free(card);
    ensureFrostTexture();
    refreshFrostAlpha();
}

// Called after every claim and at the end of the build: opaque over Frost and
// Trail, clear elsewhere, then the whole buffer goes to the texture.
void refreshFrostAlpha() {
    if (!game.frostPixels) return;
    for (int y = 0; y < GridH; y++) {
        for (int x = 0; x < GridW; x++) {
            uint8_t c = cellAt(x, y);
            uint8_t a = (c == Frost || c == Trail) ? 255 : 0;
            uint8_t* p = game.frostPixels + (4 * y * CardW + 4 * x) * 4 + 3;
            for (int row = 0; row < 4; row++) {
                uint8_t* q = p + row * FrostPitch;
                q[0] = q[4] = q[8] = q[12] = a;
            }
        }
    }
    if (game.frostTexture) SDL_UpdateTexture(game.frostTexture, nullptr, game.frostPixels, FrostPitch);
}
