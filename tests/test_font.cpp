// Bitmap font: decoding, glyph lookup, measuring, the atlas layout and drawing on the canvas.
#include <gtest/gtest.h>

#include <SDL.h>
#include <stb/stb_image.h>

#include <vector>

#include "embedded.h"
#include "gfx/assets.h"
#include "support.h"
#include "text/font.h"

namespace {

// The replacement decodeUtf8 returns for any byte sequence it does not accept.
const uint32_t Q = '?';

std::vector<uint32_t> decodeAll(const char* text) {
    std::vector<uint32_t> out;
    // decodeUtf8 advances p itself, by one to three bytes, so the loop ends at the terminator.
    for (const char* p = text; *p;) out.push_back(decodeUtf8(p));
    return out;
}

struct DecodeCase {
    const char* name;
    const char* bytes;
    std::vector<uint32_t> expected;
};

// Four-byte forms are not read: each of their bytes gives '?'. A form cut short by the terminator
// also gives '?' without stepping past it. Continuation bytes are not checked: C3 41 gives (3 <<
// 6) | (0x41 & 0x3F) = 0xC1, and E2 'a' AC gives 0x2000 | (0x21 << 6) | 0x2C = 0x286C.
TEST(FontDecode, ReadsOneToThreeByteFormsAndReplacesTheRest) {
    const DecodeCase cases[] = {
        {"ascii", "Ab1", {'A', 'b', '1'}},
        {"two-byte", "\xC3\xA6", {0xE6}},
        {"three-byte euro", "\xE2\x82\xAC", {0x20AC}},
        {"lone 0xFF", "\xFF", {Q}},
        {"lone continuation", "\x80", {Q}},
        {"four-byte emoji", "\xF0\x9F\x8E\x84", {Q, Q, Q, Q}},
        {"continuation not checked", "\xC3\x41", {0xC1}},
        {"two-byte cut by the end", "\xC3", {Q}},
        {"three-byte cut by the end", "x\xE2\x82", {'x', Q, Q}},
        {"continuations taken on trust", "\xE2" "a" "\xAC", {0x286C}},
    };
    for (const DecodeCase& c : cases) EXPECT_EQ(decodeAll(c.bytes), c.expected) << c.name;
}

// A rejected lead byte, such as F0 or a lone C3, moves on by exactly one byte, so the next call
// starts at the following byte.
TEST(FontDecode, AdvancesPastExactlyTheBytesUsed) {
    const struct { const char* bytes; long used; } cases[] = {
        {"a", 1}, {"\xC3\xA6", 2}, {"\xE2\x82\xAC", 3}, {"\xF0\x9F\x8E\x84", 1}, {"\xC3", 1},
    };
    for (const auto& c : cases) {
        const char* p = c.bytes;
        decodeUtf8(p);
        EXPECT_EQ(p - c.bytes, c.used) << c.bytes;
    }
}

// Indices run on from one range to the next: 0x20..0x7E is 0..94, 0xA1..0x24F is 95..525,
// 0x384..0x3CE is 526..600, and so on. 0x2013 and 0x2019 sit side by side at 789 and 790, so
// 0x2014 falls back to '?'. Every code point outside these ranges maps to 31, the index of '?'.
TEST(FontGlyphs, RangeStartsAndMissingCharacters) {
    const struct { uint32_t codePoint; int index; } cases[] = {
        {0x0020, 0},   {0x003F, 31},  {0x007E, 94},  {0x00A1, 95},  {0x024F, 525},
        {0x0384, 526}, {0x03CE, 600}, {0x0400, 601}, {0x045F, 696}, {0x0490, 697},
        {0x0491, 698}, {0x1EA0, 699}, {0x1EF9, 788}, {0x2013, 789}, {0x2019, 790},
        // outside the set: every one falls back to "?"
        {0x0000, 31}, {0x001F, 31}, {0x007F, 31}, {0x00A0, 31}, {0x0250, 31},
        {0x0383, 31}, {0x03CF, 31}, {0x0492, 31}, {0x2014, 31}, {0x20AC, 31},
        {0x1F384, 31}, {0xFFFFFFFF, 31},
    };
    for (const auto& c : cases)
        EXPECT_EQ(glyphIndex(c.codePoint), c.index) << std::hex << c.codePoint;
}

// Every digit has one width in each size (18 small, 29 large), so numbers of the same length
// measure the same. The soft hyphen is 6 in both sizes.
TEST(FontGlyphs, WidthsThatNumbersAndLayoutRelyOn) {
    const struct { uint32_t codePoint; int small, large; } cases[] = {
        {' ', 12, 17}, {'!', 14, 21}, {'?', 16, 25}, {'%', 24, 40}, {'A', 19, 32},
        {'a', 18, 28}, {'M', 23, 39}, {'W', 25, 43}, {'i', 12, 17}, {0x2013, 15, 23},
        {0x00AD, 6, 6},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(glyphWidth(glyphIndex(c.codePoint), 0), c.small) << std::hex << c.codePoint;
        EXPECT_EQ(glyphWidth(glyphIndex(c.codePoint), 1), c.large) << std::hex << c.codePoint;
    }
    for (uint32_t digit = '0'; digit <= '9'; digit++) {
        EXPECT_EQ(glyphWidth(glyphIndex(digit), 0), 18) << (char)digit;
        EXPECT_EQ(glyphWidth(glyphIndex(digit), 1), 29) << (char)digit;
    }
}

// An index below 0 or at GlyphCount is read as '?': 16 small, 25 large.
TEST(FontGlyphs, EveryWidthWithinItsSizesLimits) {
    for (int i = 0; i < GlyphCount; i++) {
        EXPECT_GE(glyphWidth(i, 0), 6) << i;
        EXPECT_LE(glyphWidth(i, 0), 34) << i;
        EXPECT_GE(glyphWidth(i, 1), 6) << i;
        EXPECT_LE(glyphWidth(i, 1), 58) << i;
    }
    // An index outside the set reads as "?" rather than past the table.
    EXPECT_EQ(glyphWidth(-1, 0), 16);
    EXPECT_EQ(glyphWidth(GlyphCount, 1), 25);
}

// The cases fit 5 plus, for each glyph, its width less 5. "AA" small is 5 + 14 + 14 = 33, "100%"
// is 5 + 3*13 + (24 - 5), and a soft hyphen adds 6 - 5 = 1. An empty or null text measures 5.
TEST(FontMeasure, Texts) {
    const struct { const char* text; int large, width; } cases[] = {
        {"", 0, 5},
        {"", 1, 5},
        {nullptr, 0, 5},
        {"A", 0, 19},
        {"A", 1, 32},
        {"AA", 0, 33},
        {"AA", 1, 59},
        {"1234", 0, 57},
        {"5678", 0, 57},
        {"1234", 1, 101},
        {"5678", 1, 101},
        {"100%", 0, 5 + 3 * 13 + 19},
        {"\xFF", 0, 16},                        // one "?"
        {"\x80", 1, 25},                        // one "?"
        {"\xE2\x82\xAC", 0, 16},                // euro sign, outside the set
        {"\xF0\x9F\x8E\x84", 0, 5 + 4 * 11},    // four "?"
        {"\xF0\x9F\x8E\x84", 1, 5 + 4 * 20},
        {"a\xC2\xAD" "a", 0, 5 + 13 + 1 + 13},  // soft hyphen adds one pixel
    };
    for (const auto& c : cases)
        EXPECT_EQ(measureText(c.text, c.large), c.width)
            << (c.text ? c.text : "(null)") << " large " << c.large;
}

// Every character in these samples must have its own glyph rather than falling back to '?'.
TEST(FontMeasure, GreekAndVietnameseNeedNoReplacement) {
    const char* samples[] = {"Ελληνικά", "Tiếng Việt", "Українська Ґґ", "Čeština Łódź Ørsted Þór",
                             "ΆΈΉΊΌΎΏ ΐΰ ώ", "Ặ ặ Ỹ ỹ Ờ ờ Ự ự", "\xE2\x80\x93 \xE2\x80\x99"};
    for (const char* s : samples) {
        for (const char* p = s; *p;) {
            uint32_t cp = decodeUtf8(p);
            EXPECT_NE(glyphIndex(cp), (int)GlyphQuestion) << s << " U+" << std::hex << cp;
        }
    }
}

// drawText scales the measured width and rounds it down: 5*1.45 = 7.25 gives 7, 32*0.5 gives 16,
// and 57*1.45 = 82.65 gives 82. drawTextAt returns the unscaled width, even for an alignment value
// of 7.
TEST(FontDraw, WidthIsReturnedEvenWithoutDrawing) {
    // Measured widths come back scaled and truncated, whatever the atlases hold.
    EXPECT_EQ(drawText("", 0, Left, 0xFFFFFFFFu, 10.0f, 10.0f, 1.45f), 7);
    EXPECT_EQ(drawText("A", 1, Right, 0xFFFFFFFFu, 10.0f, 10.0f, 0.5f), 16);
    EXPECT_EQ(drawText("1234", 0, Centre, 0xFFFFFFFFu, 10.0f, 10.0f, 1.45f), 82);
    EXPECT_EQ(drawTextAt("AA", 5, 5, 1, 7, 0xFFFFFFFFu), 59);
    EXPECT_EQ(drawTextAt(nullptr, 5, 5, 0, Left, 0xFFFFFFFFu), 5);
}

// Generator and game must agree on where every cell lies.
struct AtlasSize {
    // One atlas per size: its pixel height, the cell height used in the layout, and its embedded
    // PNG bytes and length. Cells are stored at twice the glyph's width and cell height, which is
    // why the tests double both.
    int large, height, cellHeight;
    const uint8_t* png;
    const int32_t* length;
};
const AtlasSize atlasSizes[] = {
    {0, 448, 28, asset_glyphs_small, &asset_glyphs_small_len},
    {1, 1128, 47, asset_glyphs_large, &asset_glyphs_large_len},
};

// Cells must run left to right within a row and move to x = 0 when a new row starts. Every row
// begins at a multiple of 2*cellHeight, and every cell must fit within 4096 columns and the atlas
// height.
TEST(FontAtlas, CellsArePackedInOrderInsideTheAtlas) {
    for (const AtlasSize& a : atlasSizes) {
        int prevX = -1, prevY = 0;
        for (int i = 0; i < GlyphCount; i++) {
            int x = 0, y = 0;
            glyphCell(i, a.large, &x, &y);
            int w = 2 * glyphWidth(i, a.large);
            ASSERT_LE(x + w, 4096) << i;
            ASSERT_LE(y + 2 * a.cellHeight, a.height) << i;
            ASSERT_EQ(y % (2 * a.cellHeight), 0) << i;
            ASSERT_TRUE(y > prevY ? x == 0 : y == prevY && x > prevX) << i;
            prevX = x;
            prevY = y;
        }
    }
}

TEST(FontAtlas, PicturesMatchTheLayout) {
    for (const AtlasSize& a : atlasSizes) {
        int w = 0, h = 0, n = 0;
        // Asking stb for four channels gives RGBA whatever the PNG stores, so alpha is always byte
        // 3.
        uint8_t* px = stbi_load_from_memory(a.png, *a.length, &w, &h, &n, 4);
        ASSERT_NE(px, nullptr);
        EXPECT_EQ(w, 4096);
        EXPECT_EQ(h, a.height);
        auto alpha = [&](int x, int y) { return px[(y * w + x) * 4 + 3]; };
        for (int i = 0; i < GlyphCount; i++) {
            int cx = 0, cy = 0;
            glyphCell(i, a.large, &cx, &cy);
            int cw = 2 * glyphWidth(i, a.large), ch = 2 * a.cellHeight;
            int opaque = 0, border = 0;
            for (int y = cy; y < cy + ch; y++) {
                border += alpha(cx, y) + alpha(cx + cw - 1, y);
                for (int x = cx; x < cx + cw; x++) opaque += alpha(x, y) == 255;
            }
            // The outermost columns stay clear so filtering never pulls in a neighbour.
            EXPECT_EQ(border, 0) << "glyph " << i << " large " << a.large;
            // Space, soft hyphen and the three unassigned Greek code points are blank.
            bool blank = i == 0 || i == glyphIndex(0xAD) || i == glyphIndex(0x38B) ||
                         i == glyphIndex(0x38D) || i == glyphIndex(0x3A2);
            // The five blank glyphs are the only ones without a fully opaque pixel, so any other
            // empty cell means the layout points at the wrong place.
            EXPECT_EQ(opaque == 0, blank) << "glyph " << i << " large " << a.large;
        }
        stbi_image_free(px);
    }
}

// The generator keeps every outline a clear pixel inside the clip that guards the
// neighbours: ink on the clip line would mean a hook, a descender or a stacked mark was cut.
TEST(FontAtlas, NoGlyphTouchesItsClipLine) {
    // Checks the second column and row in from each cell edge, one pixel inside the transparent
    // border that the previous test checks.
    for (const AtlasSize& a : atlasSizes) {
        int w = 0, h = 0, n = 0;
        uint8_t* px = stbi_load_from_memory(a.png, *a.length, &w, &h, &n, 4);
        ASSERT_NE(px, nullptr);
        ASSERT_EQ(w, 4096);
        auto alpha = [&](int x, int y) { return (int)px[(y * w + x) * 4 + 3]; };
        int cut = 0;
        for (int i = 0; i < GlyphCount; i++) {
            int cx = 0, cy = 0;
            glyphCell(i, a.large, &cx, &cy);
            int cw = 2 * glyphWidth(i, a.large), ch = 2 * a.cellHeight;
            int ink = 0;
            for (int y = cy; y < cy + ch; y++) ink += alpha(cx + 1, y) + alpha(cx + cw - 2, y);
            for (int x = cx; x < cx + cw; x++) ink += alpha(x, cy + 1) + alpha(x, cy + ch - 2);
            EXPECT_EQ(ink, 0) << "glyph " << i << " large "
                              << a.large;
            cut += ink != 0;
        }
        EXPECT_EQ(cut, 0) << "glyphs cut, large " << a.large;
        stbi_image_free(px);
    }
}

// A capital with stacked marks keeps its full height: its letter stands as tall as the plain
// capital beside it, however the marks above it were fitted in.
TEST(FontAtlas, StackedCapitalsKeepTheirFullHeight) {
    // letterHeight counts up from a fixed baseline (cell top + 70 large, + 40 small) to the first
    // row with no opaque near-white pixel across the whole cell. A stacked capital must stand
    // within one pixel of the plain letter's height.
    const struct { uint32_t plain, stacked; } cases[] = {
        {'A', 0x1EA4}, {'A', 0x1EB2}, {'E', 0x1EC2}, {'O', 0x1ED6}, {'U', 0x01D5}, {'O', 0x022A},
    };
    for (const AtlasSize& a : atlasSizes) {
        int w = 0, h = 0, n = 0;
        uint8_t* px = stbi_load_from_memory(a.png, *a.length, &w, &h, &n, 4);
        ASSERT_NE(px, nullptr);
        // The height of the white letter body rising from the baseline in the cell's middle
        // column band: the first row above the baseline that holds no white pixel.
        auto letterHeight = [&](uint32_t cp) {
            int cx = 0, cy = 0, glyph = glyphIndex(cp);
            glyphCell(glyph, a.large, &cx, &cy);
            int cw = 2 * glyphWidth(glyph, a.large);
            int base = cy + (a.large ? 70 : 40);
            int y = base - 1;
            for (; y > cy; y--) {
                bool white = false;
                for (int x = cx; x < cx + cw; x++) {
                    const uint8_t* p = px + (y * w + x) * 4;
                    white |= p[3] == 255 && p[0] > 240 && p[1] > 240 && p[2] > 240;
                }
                if (!white) break;
            }
            return base - y;
        };
        for (const auto& c : cases)
            EXPECT_NEAR(letterHeight(c.stacked), letterHeight(c.plain), 1)
                << std::hex << c.stacked << " large " << a.large;
        stbi_image_free(px);
    }
}

// Each test gets a canvas cleared to (40, 80, 130) and records that background. changedPixels can
// then bound whatever a draw changed, and the test stops at once if either atlas failed to load.
class FontCanvas : public ::testing::Test {
protected:
    void SetUp() override {
        testCanvas();
        ASSERT_TRUE(assets.smallGlyphAtlas && assets.largeGlyphAtlas) << "glyph atlases did not load";
        clearCanvas(40, 80, 130);
        background = canvasPixel(0, 0);
    }
    uint32_t background = 0;
};

TEST_F(FontCanvas, DigitIsTintedWithADarkOutline) {
    // '8' is 18 wide in the small size, whose cell is 28 high, so its ink must stay within x
    // 100..117 and y 100..127.
    EXPECT_EQ(drawTextAt("8", 100, 100, 0, Left, packColor(255, 40, 40)), 18);
    CanvasBox b = changedPixels(background);
    ASSERT_GT(b.count, 0);
    EXPECT_GE(b.left, 100);
    EXPECT_LT(b.right, 118);
    EXPECT_GE(b.top, 100);
    EXPECT_LT(b.bottom, 128);
    int tinted = 0, dark = 0;
    for (int y = 100; y < 128; y++)
        for (int x = 100; x < 118; x++) {
            uint32_t p = canvasPixel(x, y);
            int r = p & 255, g = (p >> 8) & 255, bl = (p >> 16) & 255;
            // Counts pixels close to the tint (255, 40, 40) and pixels near black. More than 20 of
            // each shows a filled body with an outline around it.
            tinted += r > 220 && g > 25 && g < 60 && bl > 25 && bl < 60;
            dark += r < 40 && g < 40 && bl < 60;
        }
    EXPECT_GT(tinted, 20);
    EXPECT_GT(dark, 20);
}

TEST_F(FontCanvas, AlignmentPlacesTheCellsAroundX) {
    // "88" small measures 5 + 2*13 = 31. Centre starts it at 300 - 15.5, so the ink stays within
    // 284..316. An alignment value that is not known (9) draws as Left.
    const struct { int align; int left, right; } cases[] = {
        {Left, 300, 300 + 31},
        {Centre, 300 - 16, 300 + 16},   // 31 wide: starts at 300 - 15.5
        {Right, 300 - 31, 300},
        {9, 300, 300 + 31},             // unknown alignment acts as left
    };
    for (const auto& c : cases) {
        clearCanvas(40, 80, 130);
        EXPECT_EQ(drawTextAt("88", 300, 200, 0, c.align, 0xFFFFFFFFu), 31);
        CanvasBox b = changedPixels(background);
        ASSERT_GT(b.count, 0) << c.align;
        // The ink keeps inside the cells and reaches within a few pixels of both ends.
        EXPECT_GE(b.left, c.left) << c.align;
        EXPECT_LE(b.left, c.left + 4) << c.align;
        EXPECT_LT(b.right, c.right) << c.align;
        EXPECT_GE(b.right, c.right - 5) << c.align;
    }
}

TEST_F(FontCanvas, ScaleStretchesCellsAndAdvances) {
    // Large "88" measures 5 + 2*24 = 53, doubled by the scale to 106. The 47-pixel large cell
    // doubles to 94, which bounds the bottom edge.
    EXPECT_EQ(drawText("88", 1, Left, 0xFFFFFFFFu, 50.0f, 300.0f, 2.0f), 2 * 53);
    CanvasBox b = changedPixels(background);
    EXPECT_GE(b.left, 50);
    EXPECT_LT(b.right, 50 + 2 * 53);
    EXPECT_GE(b.right, 50 + 2 * 53 - 12);
    EXPECT_LT(b.bottom, 300 + 2 * 47);
}

TEST_F(FontCanvas, EmptyTextDrawsNothing) {
    // The empty text still returns its base width of 5, scaled by 2 to 10, while no pixel changes.
    EXPECT_EQ(drawText("", 1, Centre, 0xFFFFFFFFu, 500.0f, 300.0f, 2.0f), 10);
    EXPECT_EQ(changedPixels(background).count, 0);
}

}  // namespace
