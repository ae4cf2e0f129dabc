// Bitmap-font text: decodes UTF-8, finds glyphs, measures and draws names and numbers from the
// two glyph atlases.
#include "text/font.h"

#include <SDL.h>

#include "gfx/assets.h"

#include "glyph_widths.inc"

static_assert(sizeof glyphCodePoints / sizeof glyphCodePoints[0] == GlyphCount,
              "the glyph table must hold the whole glyph set");

enum { AtlasWidth = 4096, CellOverlap = 5 };

// Display cell height of each size; the atlas holds everything at twice this.
static const int cellHeights[2] = {28, 47};

// Where each glyph's cell starts in its atlas, laid out once from the widths on first use.
struct AtlasCell { int16_t x, y; };
static AtlasCell atlasCells[2][GlyphCount];
static bool atlasLaidOut = false;

// Cells run in glyph order, left to right, and wrap when the next one would pass the edge,
// which is how the generator packed them.
static void layOutAtlases() {
    for (int size = 0; size < 2; size++) {
        int x = 0, y = 0;
        for (int i = 0; i < GlyphCount; i++) {
            int w = 2 * glyphWidths[size][i];
            if (x + w > AtlasWidth) {
                x = 0;
                y += 2 * cellHeights[size];
            }
            atlasCells[size][i] = {(int16_t)x, (int16_t)y};
            x += w;
        }
    }
    atlasLaidOut = true;
}

static int sizeIndex(int large) { return large ? 1 : 0; }

// Only one- to three-byte forms are read; continuation bytes are taken on trust, and anything
// that does not fit (including each byte of a four-byte character) becomes one "?".
uint32_t decodeUtf8(const char*& p) {
    const uint8_t* b = (const uint8_t*)p;
    if (b[0] < 0x80) {
        p += 1;
        return b[0];
    }
    if ((b[0] & 0xE0) == 0xC0 && b[1] != 0) {
        p += 2;
        return ((uint32_t)(b[0] & 0x1F) << 6) | (b[1] & 0x3F);
    }
    if ((b[0] & 0xF0) == 0xE0 && b[1] != 0 && b[2] != 0) {
        p += 3;
        return ((uint32_t)(b[0] & 0x0F) << 12) | ((uint32_t)(b[1] & 0x3F) << 6) | (b[2] & 0x3F);
    }
    p += 1;
    return '?';
}

// Binary search of the ascending glyph set; characters the font lacks draw as "?".
int glyphIndex(uint32_t codePoint) {
    int lo = 0, hi = GlyphCount - 1;
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        if (glyphCodePoints[mid] == codePoint) return mid;
        if (glyphCodePoints[mid] < codePoint) lo = mid + 1;
        else hi = mid - 1;
    }
    return GlyphQuestion;
}

// Cell width in display pixels, margin included; an index outside the set is read as "?".
int glyphWidth(int glyph, int large) {
    if (glyph < 0 || glyph >= GlyphCount) glyph = GlyphQuestion;
    return glyphWidths[sizeIndex(large)][glyph];
}

// For checks that the generator and this layout agree; an index outside the set reads "?".
void glyphCell(int glyph, int large, int* x, int* y) {
    if (glyph < 0 || glyph >= GlyphCount) glyph = GlyphQuestion;
    if (!atlasLaidOut) layOutAtlases();
    *x = atlasCells[sizeIndex(large)][glyph].x;
    *y = atlasCells[sizeIndex(large)][glyph].y;
}

// The cells overlap by their margins, so a text is 5 plus each glyph's advance of W - 5.
int measureText(const char* text, int large) {
    int width = CellOverlap;
    if (!text) return width;
    for (const char* p = text; *p;)
        width += glyphWidth(glyphIndex(decodeUtf8(p)), large) - CellOverlap;
    return width;
}

// Callers: the status bar, the high-score and name-entry screens, and message arguments.
// A missing atlas still measures, so layouts around the text stay put.
int drawText(const char* text, int large, int align, PackedColor colour, float x, float y,
             float scale) {
    if (!text) text = "";
    int size = sizeIndex(large);
    SDL_Texture* atlas = large ? assets.largeGlyphAtlas : assets.smallGlyphAtlas;
    float height = (float)cellHeights[size];
    float w = (float)measureText(text, large) * scale;
    if (align == Right) x = x - w;
    else if (align == Centre) x = x - 0.5f * w;
    if (!atlas) return (int)w;
    if (!atlasLaidOut) layOutAtlases();
    SDL_SetTextureColorMod(atlas, colour & 255, (colour >> 8) & 255, (colour >> 16) & 255);
    SDL_SetTextureAlphaMod(atlas, (colour >> 24) & 255);
    for (const char* p = text; *p;) {
        int glyph = glyphIndex(decodeUtf8(p));
        int cellWidth = glyphWidths[size][glyph];
        const AtlasCell& cell = atlasCells[size][glyph];
        SDL_Rect src = {cell.x, cell.y, 2 * cellWidth, 2 * cellHeights[size]};
        SDL_FRect dst = {x, y, (float)cellWidth * scale, height * scale};
        SDL_RenderCopyF(assets.renderer, atlas, &src, &dst);
        x = x + (float)(cellWidth - CellOverlap) * scale;
    }
    return (int)w;
}

// Whole-pixel placement at the font's own size, for table rows and typed names.
int drawTextAt(const char* text, int x, int y, int large, int align, PackedColor colour) {
    return drawText(text, large, align, colour, (float)x, (float)y, 1.0f);
}
