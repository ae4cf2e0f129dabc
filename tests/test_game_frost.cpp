// Tests of the frost overlay: colours from the card and ferns, alpha from the grid, upload.
#include <gtest/gtest.h>
#include <SDL.h>
#include <vector>
#include "game_helpers.h"
#include "gfx/assets.h"
#include "gfx/cards.h"
#include "screens/gameview.h"
#include "support.h"

// Returns a pointer to the four bytes of overlay pixel (px, py). The buffer is row-major with
// CardW pixels to a row, so (500, 300) starts at byte (300 * CardW + 500) * 4. The tests read byte
// 0 as red and byte 3 as alpha.
static const uint8_t* frostPixel(int px, int py) { return game.frostPixels + (py * CardW + px) * 4; }

// Builds a CardW by CardH RGBA card in which every pixel is the given colour at full alpha. Since
// every sample is equal, each block average the tint pass takes over it is that colour exactly.
static std::vector<uint8_t> uniformCard(uint8_t r, uint8_t g, uint8_t b) {
    std::vector<uint8_t> card(CardW * CardH * 4);
    for (size_t i = 0; i < card.size(); i += 4) {
        card[i] = r;
        card[i + 1] = g;
        card[i + 2] = b;
        card[i + 3] = 255;
    }
    return card;
}

TEST(FrostColour, UniformCardsAndPatterns) {
    struct Case { const char* name; int card; int pattern; uint8_t rgb[3]; };  // -1 = none
    // The expected bytes follow the formulas in referenceTint. A black card with no ferns gives
    // 158.4 * 0.84 = 133.06, 169.92 * 0.84 = 142.73 and 181.44 * 0.84 = 152.41, which truncate to
    // 133, 142, 152. Full ferns give k = 0.92 and h = 95, so red is 145.73 + 80.75 = 226, and blue
    // passes 255 and is clamped. A missing card is expected to read like a black one, and missing
    // ferns like a zero pattern.
    const Case cases[] = {
        {"no card, no ferns", -1, -1, {133, 142, 152}},
        {"black card, no ferns", 0, -1, {133, 142, 152}},
        {"black card, empty ferns", 0, 0, {133, 142, 152}},
        {"black card, full ferns", 0, 255, {226, 237, 255}},
        {"white card, no ferns", 255, -1, {193, 202, 212}},
        {"white card, full ferns", 255, 255, {255, 255, 255}},
    };
    quietLevel();
    for (const Case& c : cases) {
        std::vector<uint8_t> card = uniformCard(c.card, c.card, c.card);
        std::vector<uint8_t> pattern(CardW * CardH, (uint8_t)c.pattern);
        tintFrost(c.card < 0 ? nullptr : card.data(), c.pattern < 0 ? nullptr : pattern.data());
        int wrong = 0;
        for (int py = 0; py < CardH; py++) {
            for (int px = 0; px < CardW; px++) {
                const uint8_t* p = frostPixel(px, py);
                // Alpha is checked as well, because the colour pass alone leaves every pixel
                // opaque.
                wrong += p[0] != c.rgb[0] || p[1] != c.rgb[1] || p[2] != c.rgb[2] || p[3] != 255;
            }
        }
        // Only one sample pixel is printed, so a failing case shows one of its wrong colours
        // without flooding the log.
        EXPECT_EQ(wrong, 0) << c.name << ": " << (int)frostPixel(500, 300)[0] << ","
                            << (int)frostPixel(500, 300)[1] << "," << (int)frostPixel(500, 300)[2];
    }
}

// A single fern pixel at (500, 300) must change only that pixel. Its neighbours keep the fern-free
// 133, which shows the fern term is applied per pixel and is not spread like the block colours.
TEST(FrostColour, FernsFollowThePatternPixel) {
    quietLevel();
    std::vector<uint8_t> card = uniformCard(0, 0, 0);
    std::vector<uint8_t> pattern(CardW * CardH, 0);
    pattern[300 * CardW + 500] = 255;
    tintFrost(card.data(), pattern.data());
    EXPECT_EQ(frostPixel(500, 300)[0], 226);
    EXPECT_EQ(frostPixel(501, 300)[0], 133);
    EXPECT_EQ(frostPixel(500, 301)[0], 133);
}

// Only even rows and columns get colour, and the odd pixels stay zero. Block averages of exactly
// 200 therefore hold only if the pass samples every second pixel. Any odd pixel in the sum would
// pull the average below 200.
TEST(FrostColour, BlockMeansSampleEverySecondPixel) {
    quietLevel();
    std::vector<uint8_t> card(CardW * CardH * 4, 0);
    for (int py = 0; py < CardH; py += 2) {
        for (int px = 0; px < CardW; px += 2) {
            uint8_t* p = &card[(py * CardW + px) * 4];
            p[0] = 200;
            // For x in 0..959, px / 32 is the block column bx, so green is bx * 8. Blue is by * 12
            // in the same way.
            p[1] = (uint8_t)(px / 32 * 8);  // each block column its own green
            p[2] = (uint8_t)(py / 32 * 12);
        }
    }
    tintFrost(card.data(), nullptr);
    for (int by = 0; by < 20; by++) {
        for (int bx = 0; bx < 30; bx++) {
            // The comparisons are exact floats, which works because each average is a sum of 256
            // equal samples divided by 256.
            EXPECT_EQ(game.blockColours[by][bx].r, 200.0f);
            EXPECT_EQ(game.blockColours[by][bx].g, bx * 8.0f);
            EXPECT_EQ(game.blockColours[by][bx].b, by * 12.0f);
        }
    }
}

// Red of the overlay along a row or a column, for a card whose only red block
// row or column is the given one.
TEST(FrostColour, OuterSixteenPixelsUseTheOuterBlockOnly) {
    // rows selects a horizontal band of red blocks, and false selects a vertical one.
    // flatFrom..flatTo is the pixel range that must show the full block colour, and blendAt is the
    // first pixel inward where the neighbouring black block starts to mix in.
    struct Case { const char* name; bool rows; int block; int flatFrom, flatTo, blendAt; };
    const Case cases[] = {
        {"top", true, 0, 0, 15, 16},
        {"bottom", true, 19, 624, 639, 623},
        {"left", false, 0, 0, 15, 16},
        {"right", false, 29, 944, 959, 943},
    };
    quietLevel();
    for (const Case& c : cases) {
        std::vector<uint8_t> card(CardW * CardH * 4, 0);
        for (int py = 0; py < CardH; py++) {
            for (int px = 0; px < CardW; px++) {
                if ((c.rows ? py : px) / 32 == c.block) card[(py * CardW + px) * 4] = 255;
            }
        }
        tintFrost(card.data(), nullptr);
        SCOPED_TRACE(c.name);
        // Full red block: (255 * 0.28 + 158.4) * 0.84 = 193.03.
        for (int i = c.flatFrom; i <= c.flatTo; i++) {
            // Three samples cover the band lengthwise: its first pixel, an interior one, and its
            // last.
            for (int j : {0, 123, c.rows ? 959 : 639}) {
                const uint8_t* p = c.rows ? frostPixel(j, i) : frostPixel(i, j);
                ASSERT_EQ(p[0], 193) << i << " " << j;
                // Green keeps the black-card value 142 because only the red channel was set.
                ASSERT_EQ(p[1], 142);
            }
        }
        const uint8_t* blended = c.rows ? frostPixel(77, c.blendAt) : frostPixel(c.blendAt, 77);
        EXPECT_EQ(blended[0], 192);
        // Row 320 and column 480 lie halfway between two all-black blocks, so no red reaches them
        // and they keep 133.
        const uint8_t* far = c.rows ? frostPixel(77, 320) : frostPixel(480, 77);
        EXPECT_EQ(far[0], 133);
    }
}

// After setup, the four-pixel ring around the card is transparent and everything inside it is
// opaque. The count 952 * 632 is the card (960 by 640 as the sampled coordinates show) minus four
// pixels on every side. That matches 238 by 158 interior cells of four pixels each.
TEST(FrostAlpha, BorderRingClearAfterSetup) {
    setupLevel(0);
    struct Case { int px, py; uint8_t alpha; };
    const Case cases[] = {
        {0, 0, 0}, {3, 300, 0}, {500, 3, 0}, {956, 300, 0}, {500, 636, 0}, {959, 639, 0},
        {4, 4, 255}, {955, 635, 255}, {4, 300, 255}, {500, 635, 255},
    };
    for (const Case& c : cases) EXPECT_EQ(frostPixel(c.px, c.py)[3], c.alpha) << c.px << "," << c.py;
    int clear = 0;
    for (int i = 0; i < CardW * CardH; i++) clear += game.frostPixels[i * 4 + 3] == 0;
    EXPECT_EQ(clear, CardW * CardH - 952 * 632);
}

// Grid cell (x, y) covers pixels 4x..4x+3 and 4y..4y+3. The storm is at column 110, right of the
// column-60 line, so the expected claim clears the part to its left. Alpha must follow each change
// of the cells while the colour bytes stay as they were.
TEST(FrostAlpha, FollowsTrailAndClaim) {
    setupLevel(0);
    game.phase = Playing;
    game.storms[0].ax = 110.5f;
    game.storms[0].ay = 60.5f;
    // Full snapshot of the overlay, used at the end to prove that only alpha bytes were rewritten.
    std::vector<uint8_t> before(game.frostPixels, game.frostPixels + CardW * CardH * 4);
    layVerticalTrail(60, 159, 158, 1);
    refreshFrostAlpha();
    EXPECT_EQ(frostPixel(4 * 60 + 2, 4 * 80 + 1)[3], 255);  // trail: still frozen
    // Puts the player on row 0, the top border row, just above the trail's last cell at row 1.
    game.playerY = 0;
    claimArea();
    EXPECT_EQ(frostPixel(4 * 30, 4 * 80)[3], 0);      // claimed
    EXPECT_EQ(frostPixel(4 * 60 + 3, 4 * 80)[3], 0);  // the line, now edge
    EXPECT_EQ(frostPixel(4 * 61, 4 * 80)[3], 255);    // frost beyond it
    int colourChanged = 0;
    // i % 4 != 3 skips the alpha byte of each pixel.
    for (size_t i = 0; i < before.size(); i++) colourChanged += i % 4 != 3 && before[i] != game.frostPixels[i];
    EXPECT_EQ(colourChanged, 0);
}

// Without a renderer, setup must still fill the pixel buffer but create no texture. The renderer
// is put back afterwards for the tests that draw.
TEST(FrostTexture, NoneWithoutRenderer) {
    SDL_Renderer* saved = assets.renderer;
    assets.renderer = nullptr;
    game.frostTexture = nullptr;
    setupLevel(1);
    EXPECT_EQ(game.frostTexture, nullptr);
    ASSERT_NE(game.frostPixels, nullptr);
    assets.renderer = saved;
}

// Checks that the texture has the card's size, static access and alpha blending. Setting up a
// second level must reuse the same texture rather than create a new one.
TEST(FrostTexture, MadeOnceAndUploaded) {
    TestCanvas& canvas = testCanvas();
    assets.renderer = canvas.renderer;
    game.frostTexture = nullptr;
    setupLevel(0);
    SDL_Texture* texture = game.frostTexture;
    ASSERT_NE(texture, nullptr);
    Uint32 format;
    int access, w, h;
    SDL_QueryTexture(texture, &format, &access, &w, &h);
    // ABGR8888 stores bytes as R, G, B, A in memory on a little-endian machine. That is the order
    // of the pixel buffer, so it can be uploaded unchanged.
    EXPECT_EQ(format, (Uint32)SDL_PIXELFORMAT_ABGR8888);
    EXPECT_EQ(access, SDL_TEXTUREACCESS_STATIC);
    EXPECT_EQ(w, CardW);
    EXPECT_EQ(h, CardH);
    SDL_BlendMode mode;
    SDL_GetTextureBlendMode(texture, &mode);
    EXPECT_EQ(mode, SDL_BLENDMODE_BLEND);
    setupLevel(1);
    EXPECT_EQ(game.frostTexture, texture);

    // Drawn over black at the card's place: frost inside, the border ring shows through.
    clearCanvas(0, 0, 0);
    SDL_Rect at = {CardScreenX, CardScreenY, CardW, CardH};
    SDL_RenderCopy(canvas.renderer, texture, nullptr, &at);
    const uint8_t* p = frostPixel(500, 300);
    // The pixel is packed with red in the low byte, as the expectation below assumes canvasPixel
    // returns. Interior frost has alpha 255, so blending over black yields its colour unchanged.
    uint32_t expected = p[0] | (p[1] << 8) | (p[2] << 16) | (255u << 24);
    EXPECT_EQ(canvasPixel(CardScreenX + 500, CardScreenY + 300), expected);
    // Pixel x = 1 lies in the transparent ring, so the black canvas shows through. The mask drops
    // the alpha byte.
    EXPECT_EQ(canvasPixel(CardScreenX + 1, CardScreenY + 300) & 0xffffff, 0u);
}

// The colour pass written out pixel by pixel, exactly as the formulas read, to hold the
// restructured pass in frost.cpp to the same bytes.
static std::vector<uint8_t> referenceTint(const uint8_t* card, const uint8_t* pattern) {
    // Block averages: each of the 20 by 30 blocks covers 32 by 32 pixels and is averaged over its
    // 16 by 16 samples at even offsets. For this reason both buffers must be full-size and
    // non-null here.
    float blocks[20][30][3];
    for (int by = 0; by < 20; by++) {
        for (int bx = 0; bx < 30; bx++) {
            for (int c = 0; c < 3; c++) {
                int sum = 0;
                for (int j = 0; j < 16; j++)
                    for (int i = 0; i < 16; i++)
                        sum += card[((32 * by + 2 * j) * CardW + 32 * bx + 2 * i) * 4 + c];
                blocks[by][bx][c] = sum * (1.0f / 256.0f);
            }
        }
    }
    std::vector<uint8_t> out(CardW * CardH * 4);
    for (int py = 0; py < CardH; py++) {
        // Maps a pixel centre into block space, with block centres at whole numbers. For example,
        // py = 48 gives gy = 1.0156, so by0 = 1, by1 = 2 and fy = 0.0156.
        float gy = (py + 0.5f) * 0.03125f - 0.5f;
        int by0 = (int)(gy > 0 ? gy : 0.0f);
        // by1 is capped at 19, so the last row of blocks blends with itself. by0 = 19 therefore
        // gives by1 = 19 and a flat colour.
        int by1 = (by0 < 18 ? by0 : 18) + 1;
        float fy = gy - by0;
        // gy is negative for the first 16 pixels, which makes fy negative; clamping it to 0 keeps
        // those pixels on block 0 alone.
        fy = fy < 0 ? 0.0f : fy > 1 ? 1.0f : fy;
        for (int px = 0; px < CardW; px++) {
            float gx = (px + 0.5f) * 0.03125f - 0.5f;
            int bx0 = (int)(gx > 0 ? gx : 0.0f);
            int bx1 = (bx0 < 28 ? bx0 : 28) + 1;
            float fx = gx - bx0;
            fx = fx < 0 ? 0.0f : fx > 1 ? 1.0f : fx;
            float m[3];
            for (int c = 0; c < 3; c++) {
                float top = blocks[by0][bx0][c] * (1 - fx) + blocks[by0][bx1][c] * fx;
                float bottom = blocks[by1][bx0][c] * (1 - fx) + blocks[by1][bx1][c] * fx;
                m[c] = top * (1 - fy) + bottom * fy;
            }
            // v is fern strength from 0 to 1. It raises the scale k from 0.84 to 0.92 and adds a
            // highlight h of up to 95, of which blue gets all and red and green 0.85.
            float v = pattern[py * CardW + px] / 255.0f;
            float k = v * 0.08f + 0.84f;
            float h = v * 95.0f;
            float rgb[3] = {(m[0] * 0.28f + 158.4f) * k + h * 0.85f,
                            (m[1] * 0.28f + 169.92f) * k + h * 0.85f,
                            (m[2] * 0.28f + 181.44f) * k + h};
            uint8_t* p = &out[(py * CardW + px) * 4];
            // Values of 255 or more clamp to 255. Smaller ones are never negative here, so the int
            // cast truncates them downward.
            for (int c = 0; c < 3; c++) p[c] = rgb[c] >= 255 ? 255 : (uint8_t)(int)rgb[c];
            p[3] = 255;
        }
    }
    return out;
}

// A card that is a real one (with the game's own fern pattern) or a synthetic one whose
// blocks all differ and whose ferns run through every grey value.
TEST(FrostColour, EveryPixelMatchesTheFormulas) {
    testCanvas();
    ASSERT_NE(frostPatternPixels(), nullptr);
    // The decoded card is a heap buffer and is released with free at the end of the test.
    uint8_t* real = decodeCard(7);
    ASSERT_NE(real, nullptr);
    std::vector<uint8_t> synthetic(CardW * CardH * 4), ramp(CardW * CardH);
    for (int py = 0; py < CardH; py++) {
        for (int px = 0; px < CardW; px++) {
            uint8_t* p = &synthetic[(py * CardW + px) * 4];
            // Every channel changes from pixel to pixel, so neighbouring blocks get different
            // averages. The ramp steps through all 256 grey values along each row.
            p[0] = (uint8_t)(px * 7 + py * 3);
            p[1] = (uint8_t)((px ^ py) * 13);
            p[2] = (uint8_t)(255 - (px + 2 * py) % 256);
            p[3] = 255;
            ramp[py * CardW + px] = (uint8_t)((px + 5 * py) % 256);
        }
    }
    struct Case { const char* name; const uint8_t* card; const uint8_t* pattern; };
    const Case cases[] = {{"card 7", real, frostPatternPixels()},
                          {"synthetic", synthetic.data(), ramp.data()}};
    quietLevel();
    for (const Case& c : cases) {
        tintFrost(c.card, c.pattern);
        std::vector<uint8_t> want = referenceTint(c.card, c.pattern);
        // first keeps the index of the first wrong byte for the failure message. Dividing it by 4
        // gives the pixel.
        int wrong = 0, first = -1;
        for (size_t i = 0; i < want.size(); i++) {
            if (game.frostPixels[i] != want[i]) {
                wrong++;
                if (first < 0) first = (int)i;
            }
        }
        EXPECT_EQ(wrong, 0) << c.name << ", first differing byte " << first;
    }
    free(real);
}

// Always returns null, so setup sees a failed allocation when frostAllocate points here.
static void* refuseAllocation(size_t) { return nullptr; }

// Without the overlay's pixels the new level runs without frost: its card shows bare instead
// of under the previous level's frost.
TEST(FrostTexture, NoBufferMeansNoFrostOverTheNewCard) {
    TestCanvas& canvas = testCanvas();
    assets.renderer = canvas.renderer;
    game.frostTexture = nullptr;
    setupLevel(0);
    ASSERT_NE(game.frostTexture, nullptr);
    // The failing allocator is in place only for level 1. Restoring malloc right after lets level
    // 2 allocate normally again.
    frostAllocate = refuseAllocation;
    setupLevel(1);
    frostAllocate = malloc;
    // A failed allocation leaves both the buffer and the texture null, so level 0's texture is not
    // carried over.
    EXPECT_EQ(game.frostPixels, nullptr);
    EXPECT_EQ(game.frostTexture, nullptr);

    // The game view against the card alone, below the introduction's band and away from
    // the hero and the storms.
    game.stormCount = 0;
    // Zeroing the sparks leaves every one inactive, so only the card can be drawn at the sample
    // points.
    memset(game.sparks, 0, sizeof game.sparks);
    SDL_Rect at = {CardScreenX, CardScreenY, CardW, CardH};
    clearCanvas(0, 0, 0);
    // Reference image: the level 1 card texture drawn alone at the card's place.
    SDL_RenderCopy(canvas.renderer, cardTexture(1), nullptr, &at);
    const int xs[] = {100, 333, 700, 900}, ys[] = {470, 520, 590};
    std::vector<uint32_t> bare;
    for (int y : ys)
        for (int x : xs) bare.push_back(canvasPixel(CardScreenX + x, CardScreenY + y));
    clearCanvas(0, 0, 0);
    // With no frost, the game view must give exactly the bare card's pixels at every sample point.
    drawGameView();
    size_t i = 0;
    for (int y : ys)
        for (int x : xs) EXPECT_EQ(canvasPixel(CardScreenX + x, CardScreenY + y), bare[i++]) << x << "," << y;

    // The next level that gets its pixels has frost again.
    setupLevel(2);
    ASSERT_NE(game.frostPixels, nullptr);
    ASSERT_NE(game.frostTexture, nullptr);
    clearCanvas(0, 0, 0);
    drawGameView();
    const uint8_t* p = frostPixel(333, 520);
    // Frost is opaque at (333, 520), so the view shows the overlay's own colour there.
    EXPECT_EQ(canvasPixel(CardScreenX + 333, CardScreenY + 520),
              p[0] | (p[1] << 8) | (p[2] << 16) | (255u << 24));
}
