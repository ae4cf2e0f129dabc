// The frost overlay: a pale tint of the card with frost ferns, opaque over frozen cells.
#include <SDL.h>
#include <cstdlib>
#include <cstring>
#include "gfx/assets.h"
#include "gfx/cards.h"
#include "game/game_local.h"
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
// upper block (clamped at the far side), the blend towards the upper one and
// what is left for the lower one.
struct BlockSpan { int lo, hi; float f, rest; };

static BlockSpan blockSpan(int p, int lastBlock) {
    float g = (p + 0.5f) * 0.03125f - 0.5f;
    int lo = (int)(g > 0.0f ? g : 0.0f);
    float f = g - lo;
    BlockSpan s;
    s.lo = lo;
    s.hi = (lo < lastBlock - 1 ? lo : lastBlock - 1) + 1;
    s.f = f < 0.0f ? 0.0f : f > 1.0f ? 1.0f : f;
    s.rest = 1.0f - s.f;
    return s;
}

// One blend per channel, each a row of floats over every pixel column.
struct ColourRow { float r[CardW], g[CardW], b[CardW]; };

// Scratch of the colour pass, kept off the stack: the column spans, the horizontal blends
// of the two block rows around the current pixel row, and that row's pale wash before the
// ferns are pressed in.
static struct {
    BlockSpan columns[CardW];
    ColourRow top, bottom, wash;
} tint;

// The horizontal blend of one block row at every pixel column.
static void blendBlockRow(int by, ColourRow& out) {
    const BlockColour* c = game.blockColours[by];
    for (int px = 0; px < CardW; px++) {
        const BlockSpan& xs = tint.columns[px];
        const BlockColour& a = c[xs.lo];
        const BlockColour& b = c[xs.hi];
        out.r[px] = a.r * xs.rest + b.r * xs.f;
        out.g[px] = a.g * xs.rest + b.g * xs.f;
        out.b[px] = a.b * xs.rest + b.b * xs.f;
    }
}

// The wash of one pixel row: the block colours blended vertically, scaled and lifted.
static void washRow(const BlockSpan& ys) {
    const ColourRow& t = tint.top;
    const ColourRow& b = tint.bottom;
    ColourRow& w = tint.wash;
    for (int px = 0; px < CardW; px++) {
        w.r[px] = (t.r[px] * ys.rest + b.r[px] * ys.f) * 0.28f + 158.4f;
        w.g[px] = (t.g[px] * ys.rest + b.g[px] * ys.f) * 0.28f + 169.92f;
        w.b[px] = (t.b[px] * ys.rest + b.b[px] * ys.f) * 0.28f + 181.44f;
    }
}

#if defined(__SSE2__)
// Four pixels at a time with the very same single-precision steps: the packed multiplies,
// adds and the division are rounded exactly as the single ones, capping at 255 before the
// truncation gives what colourByte gives, and the bytes land in red, green, blue, alpha order.
static void fernRow(uint8_t* out, const uint8_t* grey) {
    const __m128 scale = _mm_set1_ps(255.0f), kStep = _mm_set1_ps(0.08f), kBase = _mm_set1_ps(0.84f);
    const __m128 fern = _mm_set1_ps(95.0f), warm = _mm_set1_ps(0.85f), cap = _mm_set1_ps(255.0f);
    const __m128i opaque = _mm_set1_epi32((int)0xFF000000u), zero = _mm_setzero_si128();
    for (int px = 0; px < CardW; px += 4) {
        __m128 v = _mm_setzero_ps();
        if (grey) {
            int32_t four;
            memcpy(&four, grey + px, 4);
            __m128i g = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(four), zero), zero);
            v = _mm_div_ps(_mm_cvtepi32_ps(g), scale);
        }
        __m128 k = _mm_add_ps(_mm_mul_ps(v, kStep), kBase);
        __m128 h = _mm_mul_ps(v, fern);
        __m128 hWarm = _mm_mul_ps(h, warm);
        __m128 r = _mm_add_ps(_mm_mul_ps(_mm_loadu_ps(tint.wash.r + px), k), hWarm);
        __m128 g = _mm_add_ps(_mm_mul_ps(_mm_loadu_ps(tint.wash.g + px), k), hWarm);
        __m128 b = _mm_add_ps(_mm_mul_ps(_mm_loadu_ps(tint.wash.b + px), k), h);
        __m128i ri = _mm_cvttps_epi32(_mm_min_ps(r, cap));
        __m128i gi = _mm_cvttps_epi32(_mm_min_ps(g, cap));
        __m128i bi = _mm_cvttps_epi32(_mm_min_ps(b, cap));
        __m128i rgba = _mm_or_si128(_mm_or_si128(ri, _mm_slli_epi32(gi, 8)),
                                    _mm_or_si128(_mm_slli_epi32(bi, 16), opaque));
        _mm_storeu_si128((__m128i*)(out + 4 * px), rgba);
    }
}
#else
static uint8_t colourByte(float v) { return v >= 255.0f ? 255 : (uint8_t)(int)v; }

// The ferns pressed into one washed pixel; v is the pattern's grey value scaled to 0..1.
static void fernPixel(uint8_t* out, int px, float v) {
    float k = v * 0.08f + 0.84f;
    float h = v * 95.0f;
    out[0] = colourByte(tint.wash.r[px] * k + h * 0.85f);
    out[1] = colourByte(tint.wash.g[px] * k + h * 0.85f);
    out[2] = colourByte(tint.wash.b[px] * k + h);
    out[3] = 255;
}

static void fernRow(uint8_t* out, const uint8_t* grey) {
    for (int px = 0; px < CardW; px++) fernPixel(out + 4 * px, px, grey ? grey[px] / 255.0f : 0.0f);
}
#endif

// A pale blue-white wash of the card's coarse colours with the ferns pressed in. The
// horizontal blends change only with the block row and the wash only with the pixel row,
// so each is worked out once and every pixel is left with the fern terms.
static void tintOverlay(const uint8_t* pattern) {
    for (int px = 0; px < CardW; px++) tint.columns[px] = blockSpan(px, BlockCols - 1);
    int blendedLo = -1, blendedHi = -1;
    for (int py = 0; py < CardH; py++) {
        BlockSpan ys = blockSpan(py, BlockRows - 1);
        if (ys.lo != blendedLo) blendBlockRow(ys.lo, tint.top);
        if (ys.hi != blendedHi) blendBlockRow(ys.hi, tint.bottom);
        blendedLo = ys.lo;
        blendedHi = ys.hi;
        washRow(ys);
        fernRow(game.frostPixels + py * FrostPitch, pattern ? pattern + py * CardW : nullptr);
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

void* (*frostAllocate)(size_t bytes) = malloc;

// Counts the rewrites of the overlay, so that a picture made from it knows when it is stale.
static int32_t uploads;

// Called by setupLevel once the grid is fresh. The previous level's pixels are
// released first; if the new buffer cannot be had the level runs without frost.
void buildFrostOverlay(int level) {
    free(game.frostPixels);
    game.frostPixels = (uint8_t*)frostAllocate(FrostBytes);
    uint8_t* card = decodeCard(level);
    tintFrost(card, frostPatternPixels());
    free(card);
    if (!game.frostPixels && game.frostTexture) {
        // Nothing would be uploaded, and the texture would go on showing the last
        // level's frost over the new card; a later level makes a fresh one.
        SDL_DestroyTexture(game.frostTexture);
        game.frostTexture = nullptr;
    }
    if (game.frostPixels) ensureFrostTexture();
    refreshFrostAlpha();
}

// Called after every claim and at the end of the build: opaque over Frost and
// Trail, clear elsewhere, then the whole buffer goes to the texture.
void refreshFrostAlpha() {
    if (!game.frostPixels) return;
    // Whole pixels are rewritten four bytes at a time: the colour bytes kept by
    // a mask, the alpha set from one row of per-pixel values shared by the four
    // pixel rows of a cell row.
    static const uint8_t alphaBytes[4] = {0, 0, 0, 255};
    static const uint8_t colourBytes[4] = {255, 255, 255, 0};
    uint32_t alphaBits, colourBits;
    memcpy(&alphaBits, alphaBytes, 4);
    memcpy(&colourBits, colourBytes, 4);
    static uint32_t rowAlpha[CardW];
    for (int y = 0; y < GridH; y++) {
        for (int x = 0; x < GridW; x++) {
            uint8_t c = cellAt(x, y);
            uint32_t a = (c == Frost || c == Trail) ? alphaBits : 0;
            rowAlpha[4 * x] = rowAlpha[4 * x + 1] = rowAlpha[4 * x + 2] = rowAlpha[4 * x + 3] = a;
        }
        for (int row = 0; row < 4; row++) {
            uint8_t* q = game.frostPixels + (4 * y + row) * FrostPitch;
            for (int px = 0; px < CardW; px++) {
                uint32_t v;
                memcpy(&v, q + 4 * px, 4);
                v = (v & colourBits) | rowAlpha[px];
                memcpy(q + 4 * px, &v, 4);
            }
        }
    }
    if (game.frostTexture) SDL_UpdateTexture(game.frostTexture, nullptr, game.frostPixels, FrostPitch);
    uploads++;
}

int32_t frostUploads() { return uploads; }
