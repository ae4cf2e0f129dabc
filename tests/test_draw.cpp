// Sprite, band, picture, thick-line and snow drawing, checked pixel by pixel on the canvas.
#include <gtest/gtest.h>

#include <SDL.h>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "gfx/assets.h"
#include "gfx/draw.h"
#include "support.h"

namespace {

// Shifts byte c down from a packed pixel, so c = 0 is the lowest byte. Every caller treats that
// byte as red: for 0x00FF8040, channel 0 is 0x40 and channel 1 is 0x80.
uint8_t channel(uint32_t rgba, int c) { return (rgba >> (8 * c)) & 255; }

// The tolerance absorbs rounding where blending or filtering is involved. For example, half alpha
// over black gives 127 or 128 rather than an exact value. Each channel fails on its own and
// reports its coordinates.
void expectColour(int x, int y, int r, int g, int b, int tolerance = 0) {
    uint32_t p = canvasPixel(x, y);
    EXPECT_NEAR(channel(p, 0), r, tolerance) << "red at " << x << "," << y;
    EXPECT_NEAR(channel(p, 1), g, tolerance) << "green at " << x << "," << y;
    EXPECT_NEAR(channel(p, 2), b, tolerance) << "blue at " << x << "," << y;
}

// Masks off the top byte so a pixel counts as black whatever its alpha byte holds.
bool isBlack(int x, int y) { return (canvasPixel(x, y) & 0xFFFFFF) == 0; }

// Builds a static, alpha-blended texture from tightly packed four-byte pixels. The pitch is w*4,
// so the vector must hold at least w*h*4 bytes.
SDL_Texture* makeTexture(int w, int h, const std::vector<uint8_t>& rgba) {
    SDL_Texture* t = SDL_CreateTexture(testCanvas().renderer, SDL_PIXELFORMAT_ABGR8888,
                                       SDL_TEXTUREACCESS_STATIC, w, h);
    // A null rectangle uploads the whole texture from the vector in one call.
    SDL_UpdateTexture(t, nullptr, rgba.data(), w * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

// A sheet whose cells have red, green and blue quadrants on top and left-bottom, and a colour
// naming the cell in the bottom-right quadrant.
const uint8_t QuadrantColours[3][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
// Gives each cell its own colour so a test can tell which cell was drawn. Cell 24 gives (144, 111,
// 128). Channel 0 of the packed result is read back as red, and cell*6 stays within a byte only up
// to cell 42.
uint32_t cellCode(int cell) { return packColor(cell * 6, 255 - cell * 6, 128); }

// Builds a 2048x192 sheet of 96-pixel cells whose quadrants tell apart orientation and cell.
// Quadrant index q = 2*(lower half) + (right half): 0 is red, 1 green, 2 blue, and 3 holds
// cellCode.
SDL_Texture* makeTestSheet() {
    std::vector<uint8_t> px(2048 * 192 * 4, 0);
    for (int cell = 0; cell < SpriteCellCount; cell++) {
        // Places cells 21 to a row, the same layout the SpriteCells test checks against
        // spriteCells. Cell 22 starts at x0 = 96 in the second row (y0 = 96).
        int x0 = cell <= 20 ? 96 * cell : 96 * (cell - 21), y0 = cell <= 20 ? 0 : 96;
        for (int y = 0; y < 96; y++) {
            for (int x = 0; x < 96; x++) {
                // At cell-local (60, 10) this gives q = 1 (green); at (60, 60) it gives q = 3 (the
                // cell code).
                int q = (y >= 48) * 2 + (x >= 48);
                uint8_t* p = &px[((y0 + y) * 2048 + x0 + x) * 4];
                uint32_t code = cellCode(cell);
                for (int c = 0; c < 3; c++) p[c] = q < 3 ? QuadrantColours[q][c] : channel(code, c);
                p[3] = 255;
            }
        }
    }
    return makeTexture(2048, 192, px);
}

// Swaps in the test sheet for one test and restores the real one afterwards. Because the
// destructor does the restore, it also runs when an ASSERT returns early. The real sheet is
// captured before testCanvas() runs, and only the test sheet is destroyed.
struct SheetSwap {
    SDL_Texture* saved;
    SheetSwap() : saved(assets.spriteSheet) { testCanvas(); assets.spriteSheet = makeTestSheet(); }
    ~SheetSwap() { SDL_DestroyTexture(assets.spriteSheet); assets.spriteSheet = saved; }
};

}  // namespace

// The quadrant tests depend on this table matching makeTestSheet's layout. If the two disagree,
// drawSprite samples a different cell and every colour check fails at once.
TEST(SpriteCells, TwoRowsOfNinetySixPixelCells) {
    for (int cell = 0; cell < SpriteCellCount; cell++) {
        const SpriteRect& r = spriteCells[cell];
        EXPECT_EQ(r.x, cell <= 20 ? 96 * cell : 96 * (cell - 21)) << cell;
        EXPECT_EQ(r.y, cell <= 20 ? 0 : 96) << cell;
        EXPECT_EQ(r.w, 96);
        EXPECT_EQ(r.h, 96);
    }
}

// A centre of (48, 48) with side 96 puts the square on pixels 0..95. Column 48 and row 48 are the
// first pixels of the right and lower quadrants. The black pixels just beyond 95 show there is no
// one-pixel overdraw.
TEST(DrawSprite, NativeSizeCoversExactlyItsSquare) {
    SheetSwap sheet;
    clearCanvas(0, 0, 0);
    drawSprite(24, 0, 255, 48, 48, 96);
    expectColour(0, 0, 255, 0, 0);
    expectColour(47, 47, 255, 0, 0);
    expectColour(48, 47, 0, 255, 0);
    expectColour(47, 48, 0, 0, 255);
    uint32_t code = cellCode(24);
    expectColour(95, 95, channel(code, 0), channel(code, 1), channel(code, 2));
    EXPECT_TRUE(isBlack(96, 95));
    EXPECT_TRUE(isBlack(95, 96));
    EXPECT_TRUE(isBlack(96, 96));
}

// The points 24 and 72 are quadrant centres, 24 pixels from any edge, so linear filtering cannot
// blend in a neighbouring quadrant. A clockwise quarter turn brings the bottom-left (blue) to
// top-left and the top-left (red) to top-right.
TEST(DrawSprite, FlippedMirrorsAndRotatedTurnsClockwise) {
    SheetSwap sheet;
    uint32_t code = cellCode(39);
    struct Case { int rotated; int x, y, r, g, b; } cases[] = {
        // mirrored: green top-left, red top-right, code bottom-left
        {0, 24, 24, 0, 255, 0}, {0, 72, 24, 255, 0, 0},
        {0, 24, 72, channel(code, 0), channel(code, 1), channel(code, 2)}, {0, 72, 72, 0, 0, 255},
        // a quarter turn clockwise: blue top-left, red top-right, code bottom-left
        {1, 24, 24, 0, 0, 255}, {1, 72, 24, 255, 0, 0},
        {1, 24, 72, channel(code, 0), channel(code, 1), channel(code, 2)}, {1, 72, 72, 0, 255, 0},
    };
    for (const Case& c : cases) {
        clearCanvas(0, 0, 0);
        if (c.rotated)
            drawSpriteRotated(39, 255, 48, 48, 96, 90);
        else
            drawSprite(39, 1, 255, 48, 48, 96);
        expectColour(c.x, c.y, c.r, c.g, c.b, 1);
    }
}

// Alpha 384 keeps only its low byte, 128, so red drawn at half strength over black reads about
// 128. At side 48 around (500, 400) the square covers 476..523. That makes 475 and 524 the first
// black columns, and (515, 415) falls in the lower-right code quadrant.
TEST(DrawSprite, AlphaIsTheLowByteAndTheCellComesFromTheTable) {
    SheetSwap sheet;
    clearCanvas(0, 0, 0);
    drawSprite(5, 0, 256 + 128, 500, 400, 96);  // only the low 8 bits count
    expectColour(460, 360, 128, 0, 0, 1);
    uint32_t code = cellCode(5);
    clearCanvas(0, 0, 0);
    drawSprite(5, 0, 255, 500, 400, 48);  // half size, centred
    expectColour(490, 390, 255, 0, 0);
    expectColour(515, 415, channel(code, 0), channel(code, 1), channel(code, 2), 1);
    EXPECT_TRUE(isBlack(475, 400));
    EXPECT_TRUE(isBlack(524, 400));
}

// A thickness of 10 spreads five pixels each side of y = 100, covering rows 95..104. Along x the
// line covers 100..199: the ends stop flush at the endpoints, and pixel 200 stays dark.
TEST(ThickLine, FillsItsRectangleWithSquareEnds) {
    testCanvas();
    clearCanvas(0, 0, 0);
    drawThickLine(packColor(255, 255, 255), 100, 100, 200, 100, 10);
    struct { int x, y; bool lit; } cases[] = {
        {100, 95, true}, {199, 95, true}, {100, 104, true}, {199, 104, true}, {150, 100, true},
        {99, 100, false}, {200, 100, false}, {150, 94, false}, {150, 105, false},
    };
    for (auto& c : cases) EXPECT_EQ(!isBlack(c.x, c.y), c.lit) << c.x << "," << c.y;
}

TEST(ThickLine, VertexColourBlendsWithItsAlphaAndZeroLengthDrawsNothing) {
    testCanvas();
    clearCanvas(0, 0, 100);
    // The colour's fourth argument is alpha 128. The expected value is 0.5*200 = 100, 0.5*100 = 50
    // and 0.5*50 + 0.5*100 = 75, with tolerance 2 for rounding.
    drawThickLine(packColor(200, 100, 50, 128), 300, 300, 300, 400, 20);
    // half of (200, 100, 50) over half of (0, 0, 100)
    expectColour(300, 350, 100, 50, 75, 2);
    clearCanvas(0, 0, 0);
    drawThickLine(packColor(255, 255, 255), 300, 300, 300, 300, 10);
    // ASSERT stops at the first lit pixel instead of reporting up to 400 failures.
    for (int y = 290; y < 310; y++)
        for (int x = 290; x < 310; x++) ASSERT_TRUE(isBlack(x, y)) << x << "," << y;
}

// drawBand(300, 80) covers rows 300..379. The two rows at each edge form a bright rim, the rows
// between hold a dark fill, and the fill spans every column from 0 to 999.
TEST(Band, GoldRimsAroundADarkFill) {
    testCanvas();
    clearCanvas(0, 0, 0);
    drawBand(300, 80);
    for (int y : {300, 301, 378, 379}) EXPECT_GT(channel(canvasPixel(500, y), 0), 190) << y;
    for (int y : {302, 340, 377}) {
        expectColour(500, y, 31, 5, 8, 2);
        expectColour(0, y, 31, 5, 8, 2);
        expectColour(999, y, 31, 5, 8, 2);
    }
    EXPECT_TRUE(isBlack(500, 299));
    EXPECT_TRUE(isBlack(500, 380));
}

TEST(FillRect, BlendsThePackedColour) {
    testCanvas();
    clearCanvas(0, 0, 0);
    // The arguments are x, y, width, height: 10, 20, 30, 40 fills x 10..39 and y 20..59, so (40,
    // 59) and (39, 60) are the first pixels outside.
    fillRect(10, 20, 30, 40, packColor(10, 20, 30, 255));
    expectColour(10, 20, 10, 20, 30);
    expectColour(39, 59, 10, 20, 30);
    EXPECT_TRUE(isBlack(40, 59));
    EXPECT_TRUE(isBlack(39, 60));
    fillRect(10, 20, 30, 40, packColor(250, 0, 0, 0));  // alpha 0 leaves it unchanged
    expectColour(20, 30, 10, 20, 30);
}

// The cases fit width = w*height/h rounded down and x = cx - width/2 with integer halving. For the
// logo, 1103*210/360 = 643.4 gives 643, and 500 - 321 = 179. At the picture's own height the width
// is unchanged, and x may go negative.
TEST(Pictures, ScaledToHeightAndCentred) {
    struct Case { int w, h, cx, top, height, x, width; } cases[] = {
        {1103, 360, 500, 12, 210, 179, 643},  // the title logo
        {289, 300, 497, 22, 160, 420, 154},   // the hero beside a title picture
        {1103, 360, 500, 0, 360, -51, 1103},  // own height: unscaled
        {289, 300, 100, 5, 300, -44, 289},
    };
    for (const Case& c : cases) {
        PictureBox b = pictureBox(c.w, c.h, c.cx, c.top, c.height);
        EXPECT_EQ(b.x, c.x);
        EXPECT_EQ(b.y, c.top);
        EXPECT_EQ(b.w, c.width);
        EXPECT_EQ(b.h, c.height);
    }
}

TEST(Pictures, LogoAndHeroDrawWhereTheBoxSays) {
    testCanvas();
    SDL_Texture* saved[2] = {assets.logoTexture, assets.heroTexture};
    std::vector<uint8_t> red(100 * 50 * 4);
    // Only the red and alpha bytes are set; green and blue stay at the vector's zero fill.
    for (size_t i = 0; i < red.size(); i += 4) red[i] = 255, red[i + 3] = 255;
    assets.logoTexture = makeTexture(100, 50, red);
    assets.heroTexture = makeTexture(100, 50, red);
    for (int hero = 0; hero < 2; hero++) {
        for (int height : {50, 100}) {
            clearCanvas(0, 0, 0);
            if (hero) drawHero(500, 10, height); else drawLogo(500, 10, height);
            int left = 500 - height, right = 500 + height - 1, bottom = 10 + height - 1;
            EXPECT_FALSE(isBlack(left, 10));
            EXPECT_FALSE(isBlack(right, bottom));
            EXPECT_TRUE(isBlack(left - 1, 10));
            EXPECT_TRUE(isBlack(right + 1, 10));
            EXPECT_TRUE(isBlack(left, bottom + 1));
        }
    }
    SDL_DestroyTexture(assets.logoTexture);
    SDL_DestroyTexture(assets.heroTexture);
    assets.logoTexture = saved[0];
    assets.heroTexture = saved[1];
    drawLogo(500, 10, 100);  // a missing picture must not divide by zero
}

TEST(Snowfall, FlakesFollowTheirHash) {
    struct Case { int index, alphaScale; float x, y, side; int alpha; } cases[] = {
        {0, 255, 0.0f, -10.0f, 1.5f, 100},   {1, 255, 66.78f, 465.0f, 2.5f, 151},
        {2, 255, 547.73f, 140.0f, 3.5f, 136}, {0, 200, 0.0f, -10.0f, 1.5f, 78},
        {1, 200, 66.78f, 465.0f, 2.5f, 118},  {2, 200, 547.73f, 140.0f, 3.5f, 106},
    };
    for (const Case& c : cases) {
        SnowBox b = snowflakeBox(c.index, 0, c.alphaScale);
        EXPECT_NEAR(b.x, c.x, 0.01f) << c.index;
        EXPECT_FLOAT_EQ(b.y, c.y) << c.index;
        EXPECT_FLOAT_EQ(b.side, c.side) << c.index;
        EXPECT_EQ(b.alpha, c.alpha) << c.index;
    }
}

// Over the first 140 flakes, only y moves with the clock. It always stays in [-10, 746), a cycle
// of 756 pixels, and x stays inside the 1000-pixel width.
TEST(Snowfall, FlakesFallWithTheClockAndWrap) {
    for (int i = 0; i < 140; i++) {
        SnowBox a = snowflakeBox(i, 0, 255), b = snowflakeBox(i, 100, 255);
        EXPECT_EQ(a.side, b.side);
        EXPECT_EQ(a.alpha, b.alpha);
        EXPECT_GE(b.y, -10.0f);
        EXPECT_LT(b.y, 746.0f);
        EXPECT_GE(b.x, 0.0f);
        EXPECT_LT(b.x, 1000.0f);
    }
    // flake 0 has speed 0.35: after 100 ticks it has fallen 35 pixels
    EXPECT_NEAR(snowflakeBox(0, 100, 255).y, 25.0f, 0.001f);
    // and it wraps after 756 pixels
    EXPECT_NEAR(snowflakeBox(0, 2200, 255).y, fmodf(0.35f * 2200.0f, 756.0f) - 10.0f, 0.001f);
}

// Flake 0 starts at y = -10, off the canvas, so the check begins at 1. The flakes are white over
// black, so red at the top-left pixel is at least the flake's alpha. It may be higher where flakes
// overlap, which is why the check uses GE.
TEST(Snowfall, DrawsEachFlakeWhereItsBoxIs) {
    testCanvas();
    clearCanvas(0, 0, 0);
    drawSnowfall(0, 255);
    int lit = 0;
    for (int i = 1; i < 140; i++) {
        SnowBox b = snowflakeBox(i, 0, 255);
        int x = (int)b.x, y = (int)b.y;  // the square's top-left pixel
        // Flakes outside the 1000x736 canvas have no pixel to check.
        if (x < 0 || y < 0 || x >= 1000 || y >= 736) continue;
        EXPECT_GE(channel(canvasPixel(x, y), 0), b.alpha - 1) << i;
        lit++;
    }
    EXPECT_GT(lit, 100);
    // Flake 1's box is 66.78..69.28 by 465..467.5, so (67, 466) lies inside it. White at alpha 151
    // over black reads 151 in every channel.
    expectColour(67, 466, 151, 151, 151, 1);  // flake 1 alone there
}

// Decoding: a small PNG made here (stored deflate blocks) in grey and RGBA.
namespace {

// Bitwise reflected CRC-32 with polynomial 0xEDB88320, as PNG chunks use. 0u - (crc & 1) is all
// ones when the low bit is set and zero otherwise, which applies the polynomial without a branch.
uint32_t crc32(const uint8_t* p, size_t n, uint32_t crc = 0) {
    crc = ~crc;
    for (size_t i = 0; i < n; i++) {
        crc ^= p[i];
        for (int k = 0; k < 8; k++) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

// Appends x most significant byte first, the order PNG uses for lengths, sizes and checksums.
void put32(std::vector<uint8_t>& v, uint32_t x) {
    for (int s = 24; s >= 0; s -= 8) v.push_back((x >> s) & 255);
}

// Lays out a chunk as length, type, data, checksum. The checksum covers the type and data but not
// the length, so a changed byte inside IHDR's data no longer matches it.
void chunk(std::vector<uint8_t>& png, const char* type, const std::vector<uint8_t>& data) {
    put32(png, (uint32_t)data.size());
    std::vector<uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    png.insert(png.end(), body.begin(), body.end());
    put32(png, crc32(body.data(), body.size()));
}

// Colour type 6 is 8-bit RGBA with four bytes a pixel; any other type is given one byte a pixel,
// as for grey (type 0). Each row is prefixed with filter byte 0, meaning no filter. pixels must
// hold w*h*bpp bytes.
std::vector<uint8_t> makePng(int w, int h, int colourType, const std::vector<uint8_t>& pixels) {
    int bpp = colourType == 6 ? 4 : 1;
    std::vector<uint8_t> raw;
    for (int y = 0; y < h; y++) {
        raw.push_back(0);
        raw.insert(raw.end(), pixels.begin() + y * w * bpp, pixels.begin() + (y + 1) * w * bpp);
    }
    // A zlib header followed by a single stored deflate block: 0x01 marks the block final and
    // uncompressed. Its 16-bit length must cover all of raw, so the picture must stay under 65536
    // filtered bytes.
    std::vector<uint8_t> z = {0x78, 0x01, 0x01};
    uint16_t n = (uint16_t)raw.size();
    // LEN, then its one's complement NLEN, both low byte first as deflate requires.
    z.insert(z.end(), {(uint8_t)n, (uint8_t)(n >> 8), (uint8_t)~n, (uint8_t)(~n >> 8)});
    z.insert(z.end(), raw.begin(), raw.end());
    uint32_t a = 1, b = 0;
    // Adler-32 over the uncompressed bytes (a starts at 1, both sums modulo 65521), stored
    // big-endian after the block.
    for (uint8_t c : raw) a = (a + c) % 65521, b = (b + a) % 65521;
    put32(z, (b << 16) | a);
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', 13, 10, 26, 10};
    std::vector<uint8_t> ihdr;
    put32(ihdr, w);
    put32(ihdr, h);
    // Bit depth 8, then the colour type, then zero compression, filter and interlace methods.
    ihdr.insert(ihdr.end(), {8, (uint8_t)colourType, 0, 0, 0});
    chunk(png, "IHDR", ihdr);
    chunk(png, "IDAT", z);
    chunk(png, "IEND", {});
    return png;
}

// Holds the most recent message routed through captureLog. Each case clears it first, so a
// leftover message cannot satisfy the check.
std::string lastLog;
void captureLog(void*, int, SDL_LogPriority, const char* message) { lastLog = message; }

}  // namespace

// The 2x2 picture is uniform, so stretching it to 40x40 with linear filtering leaves the centre
// sample (120, 120) exactly at the source colour. Grey input comes back with equal red, green and
// blue.
TEST(EmbeddedTexture, DecodesRgbaAndGreyPictures) {
    testCanvas();
    struct Case { int colourType; std::vector<uint8_t> pixels; uint8_t r, g, b; } cases[] = {
        {6, {10, 20, 30, 255, 10, 20, 30, 255, 10, 20, 30, 255, 10, 20, 30, 255}, 10, 20, 30},
        {0, {90, 90, 90, 90}, 90, 90, 90},  // grey becomes opaque RGB
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> png = makePng(2, 2, c.colourType, c.pixels);
        SDL_Texture* t = loadEmbeddedTexture(png.data(), (int)png.size());
        ASSERT_NE(t, nullptr);
        int w = 0, h = 0;
        Uint32 format = 0;
        SDL_QueryTexture(t, &format, nullptr, &w, &h);
        EXPECT_EQ(w, 2);
        EXPECT_EQ(h, 2);
        EXPECT_EQ(format, (Uint32)SDL_PIXELFORMAT_ABGR8888);
        SDL_BlendMode mode;
        SDL_GetTextureBlendMode(t, &mode);
        EXPECT_EQ(mode, SDL_BLENDMODE_BLEND);
        SDL_ScaleMode scale;
        SDL_GetTextureScaleMode(t, &scale);
        EXPECT_EQ(scale, SDL_ScaleModeLinear);
        clearCanvas(0, 0, 0);
        SDL_Rect dst = {100, 100, 40, 40};
        SDL_RenderCopy(testCanvas().renderer, t, nullptr, &dst);
        expectColour(120, 120, c.r, c.g, c.b);
        SDL_DestroyTexture(t);
    }
}

// Three inputs must each give null and log the fixed prefix followed by some detail: arbitrary
// bytes, a PNG with a byte of IHDR flipped so its checksum fails, and an empty buffer. Only
// EXPECTs are used, so the original log output function is always restored.
TEST(EmbeddedTexture, CorruptBytesLogOnceAndGiveNull) {
    testCanvas();
    SDL_LogOutputFunction savedFn;
    void* savedData;
    SDL_LogGetOutputFunction(&savedFn, &savedData);
    SDL_LogSetOutputFunction(captureLog, nullptr);
    std::vector<uint8_t> png = makePng(2, 2, 0, {1, 2, 3, 4});
    png[20] ^= 0xFF;  // width field: the IHDR checksum no longer matches
    const uint8_t junk[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    // The empty vector passes a size of 0, and its data() may be null.
    for (auto bytes : {std::vector<uint8_t>(junk, junk + 8), png, std::vector<uint8_t>()}) {
        lastLog.clear();
        EXPECT_EQ(loadEmbeddedTexture(bytes.data(), (int)bytes.size()), nullptr);
        EXPECT_EQ(lastLog.rfind("Kunne ikke læse indlejret billede: ", 0), 0u) << lastLog;
        EXPECT_GT(lastLog.size(), strlen("Kunne ikke læse indlejret billede: "));
    }
    SDL_LogSetOutputFunction(savedFn, savedData);
}

// Calling frostPatternPixels twice must give the same value, and the same as the loaded asset.
TEST(Assets, WhiteTextureAndFrostPattern) {
    testCanvas();
    ASSERT_NE(assets.whiteTexture, nullptr);
    int w = 0, h = 0;
    SDL_QueryTexture(assets.whiteTexture, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(frostPatternPixels(), frostPatternPixels());
    EXPECT_EQ(frostPatternPixels(), assets.frostPattern);
}

// The logo and hero sizes are those the pictureBox cases use. The sheet is 2048x192, the same size
// makeTestSheet builds.
TEST(Assets, EmbeddedPicturesHaveTheirSizes) {
    testCanvas();
    struct Case { const char* name; SDL_Texture* t; int w, h; } cases[] = {
        {"sprites", assets.spriteSheet, 2048, 192},      {"logo", assets.logoTexture, 1103, 360},
        {"hero", assets.heroTexture, 289, 300},          {"small glyphs", assets.smallGlyphAtlas, 4096, 448},
        {"large glyphs", assets.largeGlyphAtlas, 4096, 1128},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.t, nullptr) << c.name << " did not load";
        int w = 0, h = 0;
        SDL_QueryTexture(c.t, nullptr, nullptr, &w, &h);
        EXPECT_EQ(w, c.w) << c.name;
        EXPECT_EQ(h, c.h) << c.name;
    }
}
