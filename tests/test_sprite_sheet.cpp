// The embedded art as the game decodes it: sheet layout, clear cell borders, living
// animations, and the stored formats of the logo, hero and frost pattern.
#include <gtest/gtest.h>

#include <stb/stb_image.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "embedded.h"

namespace {

// A decoded embedded picture, freed when it goes out of scope.
struct Decoded {
    uint8_t* px = nullptr;
    int w = 0, h = 0, stored = 0;
    Decoded(const uint8_t* bytes, int length, int want) {
        px = stbi_load_from_memory(bytes, length, &w, &h, &stored, want);
    }
    ~Decoded() { stbi_image_free(px); }
    Decoded(const Decoded&) = delete;
    Decoded& operator=(const Decoded&) = delete;
};

const Decoded& sheet() {
    static Decoded d(asset_sprites, asset_sprites_len, 4);
    return d;
}

int cellX(int cell) { return cell <= 20 ? 96 * cell : 96 * (cell - 21); }
int cellY(int cell) { return cell <= 20 ? 0 : 96; }
const uint8_t* sheetPixel(int x, int y) { return sheet().px + (y * 2048 + x) * 4; }
const uint8_t* cellPixel(int cell, int x, int y) { return sheetPixel(cellX(cell) + x, cellY(cell) + y); }

// Pixels of the cell at least as opaque as `alpha`.
int coverage(int cell, int alpha) {
    int n = 0;
    for (int y = 0; y < 96; y++)
        for (int x = 0; x < 96; x++) n += cellPixel(cell, x, y)[3] >= alpha;
    return n;
}

// Width and height of the box round the cell's pixels at least as opaque as `alpha`.
struct Extent { int w = 0, h = 0; };
Extent extent(int cell, int alpha) {
    int x0 = 96, y0 = 96, x1 = -1, y1 = -1;
    for (int y = 0; y < 96; y++)
        for (int x = 0; x < 96; x++)
            if (cellPixel(cell, x, y)[3] >= alpha) {
                if (x < x0) x0 = x;
                if (x > x1) x1 = x;
                if (y < y0) y0 = y;
                if (y > y1) y1 = y;
            }
    if (x1 < 0) return {};
    return {x1 - x0 + 1, y1 - y0 + 1};
}

long alphaSum(int cell) {
    long sum = 0;
    for (int y = 0; y < 96; y++)
        for (int x = 0; x < 96; x++) sum += cellPixel(cell, x, y)[3];
    return sum;
}

bool sameCell(int a, int b) {
    for (int y = 0; y < 96; y++)
        if (memcmp(cellPixel(a, 0, y), cellPixel(b, 0, y), 96 * 4) != 0) return false;
    return true;
}

// Mean red, green and blue over the cell's mostly opaque pixels.
void meanColour(int cell, double out[3]) {
    double sum[3] = {0, 0, 0};
    int n = 0;
    for (int y = 0; y < 96; y++)
        for (int x = 0; x < 96; x++) {
            const uint8_t* p = cellPixel(cell, x, y);
            if (p[3] < 200) continue;
            for (int c = 0; c < 3; c++) sum[c] += p[c];
            n++;
        }
    for (int c = 0; c < 3; c++) out[c] = n ? sum[c] / n : 0;
}

// Where the pixels of one kind lie in a cell: their mean position and how many there are.
struct Spot { double x = 0, y = 0; int n = 0; };
template <typename Kind> Spot spot(int cell, Kind kind) {
    Spot s;
    for (int y = 0; y < 96; y++)
        for (int x = 0; x < 96; x++)
            if (kind(cellPixel(cell, x, y))) s.x += x, s.y += y, s.n++;
    if (s.n) s.x /= s.n, s.y /= s.n;
    return s;
}
bool capRed(const uint8_t* p) { return p[3] > 200 && p[0] > 170 && p[1] < 90 && p[2] < 90; }
bool footOrange(const uint8_t* p) {
    return p[3] > 200 && p[0] > 200 && p[1] > 80 && p[1] < 200 && p[2] < 80;
}

struct Animation { const char* name; int first, count; };
const Animation Animations[] = {
    {"PlayerIdle", 0, 4}, {"PlayerWalk", 4, 8}, {"PlayerTumble", 12, 8}, {"PlayerWave", 20, 4},
    {"Star", 25, 4},      {"SnowPuff", 29, 6},  {"Snowflake", 35, 4},
};

}  // namespace

TEST(SpriteSheet, StoredAsRgbaOfTwoRows) {
    ASSERT_NE(sheet().px, nullptr) << stbi_failure_reason();
    EXPECT_EQ(sheet().w, 2048);
    EXPECT_EQ(sheet().h, 192);
    EXPECT_EQ(sheet().stored, 4);
}

TEST(SpriteSheet, NothingOutsideTheCells) {
    ASSERT_NE(sheet().px, nullptr);
    struct Strip { int x0, y0, y1; } strips[] = {{2016, 0, 96}, {1824, 96, 192}};
    for (const Strip& s : strips)
        for (int y = s.y0; y < s.y1; y++)
            for (int x = s.x0; x < 2048; x++) ASSERT_EQ(sheetPixel(x, y)[3], 0) << x << "," << y;
}

// Linear filtering reads one texel beyond a cell's edge, so each cell keeps its own
// border ring clear and no cell bleeds into its neighbour.
TEST(SpriteSheet, EveryCellKeepsAClearBorder) {
    ASSERT_NE(sheet().px, nullptr);
    for (int cell = 0; cell < 40; cell++)
        for (int i = 0; i < 96; i++) {
            const int ring[4][2] = {{i, 0}, {i, 95}, {0, i}, {95, i}};
            for (const auto& p : ring)
                ASSERT_EQ(cellPixel(cell, p[0], p[1])[3], 0) << "cell " << cell << " at " << p[0] << "," << p[1];
        }
}

// A figure drawn at 22 to 70 pixels must fill its cell well; only the star, kept small on
// purpose, and the last puff frame, the faint specks, are nearly empty (but not blank).
TEST(SpriteSheet, FiguresFillTheirCells) {
    ASSERT_NE(sheet().px, nullptr);
    struct Case { int first, last, minOpaque; } cases[] = {
        {0, 24, 2200},  // Pibbo: well over a quarter of the cell
        {25, 28, 500},  // star glints: a core and short rays
        {29, 32, 1200}, // snow puff while it is a cloud
        {35, 38, 1500}, // snowflakes
        {39, 39, 2500}, // bell
    };
    for (const Case& c : cases)
        for (int cell = c.first; cell <= c.last; cell++)
            EXPECT_GE(coverage(cell, 128), c.minOpaque) << "cell " << cell;
    EXPECT_GT(coverage(34, 1), 20);
}

TEST(SpriteSheet, NeighbouringFramesDiffer) {
    ASSERT_NE(sheet().px, nullptr);
    for (const Animation& a : Animations)
        for (int k = 0; k < a.count; k++) {
            int cell = a.first + k, next = a.first + (k + 1) % a.count;
            EXPECT_FALSE(sameCell(cell, next)) << a.name << " frames " << cell << " and " << next;
        }
}

// The puff bursts to its largest cloud at the third frame, then thins to faint specks.
TEST(SpriteSheet, SnowPuffDispersesAfterItsBurst) {
    ASSERT_NE(sheet().px, nullptr);
    EXPECT_LT(alphaSum(29), alphaSum(30));
    EXPECT_LT(alphaSum(30), alphaSum(31));
    for (int cell = 31; cell < 34; cell++) EXPECT_GT(alphaSum(cell), alphaSum(cell + 1)) << cell;
    EXPECT_LT(coverage(34, 160), 1) << "the last frame holds only faint specks";
}

// The game switches between walk and idle frames from one step to the next (after walking,
// and while Pibbo waits in the frost), so the walk must keep the cap where standing has it:
// the motion belongs to the feet and flippers, not to a rocking body.
TEST(SpriteSheet, WalkKeepsTheCapWhereIdleHasIt) {
    ASSERT_NE(sheet().px, nullptr);
    Spot idle = spot(0, capRed);
    ASSERT_GT(idle.n, 60);
    for (int cell = 4; cell <= 11; cell++) {
        Spot walk = spot(cell, capRed);
        EXPECT_NEAR(walk.x, idle.x, 3.0) << "cell " << cell;
        EXPECT_NEAR(walk.y, idle.y, 3.0) << "cell " << cell;
    }
}

static int lowestRow(int cell) {
    for (int y = 95; y >= 0; y--)
        for (int x = 0; x < 96; x++)
            if (cellPixel(cell, x, y)[3] >= 128) return y;
    return -1;
}

// Every walk frame plants at least one foot on the line the idle frames stand on: a frame
// whose feet float above it makes Pibbo hop, one whose toe sinks below it makes him wade.
TEST(SpriteSheet, WalkFramesStandOnTheIdleGround) {
    ASSERT_NE(sheet().px, nullptr);
    const int ground = lowestRow(0);
    ASSERT_GT(ground, 80);
    for (int cell = 1; cell <= 11; cell++) EXPECT_EQ(lowestRow(cell), ground) << "cell " << cell;
}

// The last tumble frame is held while the death runs out, so it shows Pibbo landed, cap up
// and feet down, sitting on the ground he stood on, while the frames before it turn him over.
TEST(SpriteSheet, TumbleTurnsOverAndLands) {
    ASSERT_NE(sheet().px, nullptr);
    EXPECT_EQ(lowestRow(19), lowestRow(0));
    Spot cap = spot(19, capRed), feet = spot(19, footOrange);
    ASSERT_GT(cap.n, 60);
    ASSERT_GT(feet.n, 30);
    EXPECT_LT(cap.y, 40);
    EXPECT_GT(feet.y, 64);
    int upsideDown = 0;
    for (int cell = 13; cell <= 18; cell++) upsideDown += spot(cell, capRed).y > spot(cell, footOrange).y;
    EXPECT_GE(upsideDown, 2);
}

// Every star frame glows, and by about as much as its neighbours: the twinkle is in the rays,
// not a halo switched on and off from frame to frame.
TEST(SpriteSheet, EveryStarFrameGlowsSteadily) {
    ASSERT_NE(sheet().px, nullptr);
    auto glow = [](int cell) {
        int n = 0;
        for (int y = 0; y < 96; y++)
            for (int x = 0; x < 96; x++) {
                const uint8_t* p = cellPixel(cell, x, y);
                n += p[3] >= 24 && p[3] < 200 && p[2] > p[0] + 40;
            }
        return n;
    };
    for (int k = 0; k < 4; k++) {
        int here = glow(25 + k), next = glow(25 + (k + 1) % 4);
        EXPECT_GT(here, 300) << "cell " << 25 + k;
        EXPECT_GT(here * 10, next * 7) << "cells " << 25 + k << " and " << 25 + (k + 1) % 4;
        EXPECT_GT(next * 10, here * 7) << "cells " << 25 + k << " and " << 25 + (k + 1) % 4;
    }
}

// A spark is drawn 58 pixels wide and Pibbo 44, both from 96-pixel cells; the star sits small
// in its cell so that a spark, glow and all, reads clearly smaller than Pibbo. The same cells
// are the fuse star at 26 pixels, where the star's body must still be several pixels across.
TEST(SpriteSheet, SparkReadsSmallerThanPibboYetTheFuseStarShows) {
    ASSERT_NE(sheet().px, nullptr);
    const double pibboHeight = extent(0, 24).h * 44 / 96.0;
    ASSERT_GT(pibboHeight, 30);
    for (int cell = 25; cell <= 28; cell++) {
        Extent glow = extent(cell, 24), body = extent(cell, 128);
        const double spark = (glow.w > glow.h ? glow.w : glow.h) * 58 / 96.0;
        EXPECT_LE(glow.w, 42) << "cell " << cell;
        EXPECT_LE(glow.h, 42) << "cell " << cell;
        EXPECT_LT(spark, pibboHeight * 0.7) << "cell " << cell;
        EXPECT_GE(body.w * 26 / 96.0, 8) << "cell " << cell;
        EXPECT_GE(body.h * 26 / 96.0, 8) << "cell " << cell;
    }
}

// Flakes are drawn as small as 22 pixels: their six arms and side branches must keep clear
// space between them all the way out, or the blur closes them into a ring or a knot. Every
// circle round the centre, from just outside the hub to the arms' tips, crosses six clear gaps.
TEST(SpriteSheet, FlakeArmsStayApart) {
    ASSERT_NE(sheet().px, nullptr);
    const int steps = 720;
    for (int cell = 35; cell <= 38; cell++)
        for (int r = 16; r <= 36; r += 2) {
            bool clear[steps];
            int clearCount = 0;
            for (int k = 0; k < steps; k++) {
                const double a = 2 * M_PI * k / steps;
                clear[k] = cellPixel(cell, (int)(48 + r * cos(a)), (int)(48 + r * sin(a)))[3] < 40;
                clearCount += clear[k];
            }
            int gaps = 0;
            for (int k = 0; k < steps; k++) gaps += clear[k] && !clear[(k + steps - 1) % steps];
            EXPECT_GE(gaps, 6) << "cell " << cell << " radius " << r;
            EXPECT_GE(clearCount * 5, steps) << "cell " << cell << " radius " << r;
        }
}

TEST(SpriteSheet, ColoursOfTheFigures) {
    ASSERT_NE(sheet().px, nullptr);
    double c[3];
    for (int cell = 25; cell <= 38; cell++) {
        if (cell >= 29 && cell <= 34) continue;  // puffs are white
        meanColour(cell, c);
        EXPECT_GT(c[2], c[0] + 20) << "cell " << cell << " should be blue-white";
    }
    meanColour(39, c);
    EXPECT_GT(c[0], c[2] + 60) << "the bell is golden";
    // the red cap shows in every frame of Pibbo, the lives head included
    for (int cell = 0; cell <= 24; cell++) {
        int red = 0;
        for (int y = 0; y < 96; y++)
            for (int x = 0; x < 96; x++) {
                const uint8_t* p = cellPixel(cell, x, y);
                red += p[3] > 200 && p[0] > 170 && p[1] < 90 && p[2] < 90;
            }
        EXPECT_GT(red, 60) << "cell " << cell;
    }
}

TEST(EmbeddedArt, LogoHeroAndFrostAsStored) {
    struct Case { const char* name; const uint8_t* bytes; int length, w, h, stored; } cases[] = {
        {"logo", asset_logo, asset_logo_len, 1103, 360, 4},
        {"hero", asset_hero, asset_hero_len, 289, 300, 4},
        {"frost", asset_frost, asset_frost_len, 960, 640, 1},
    };
    for (const Case& c : cases) {
        Decoded d(c.bytes, c.length, 0);
        ASSERT_NE(d.px, nullptr) << c.name << ": " << stbi_failure_reason();
        EXPECT_EQ(d.w, c.w) << c.name;
        EXPECT_EQ(d.h, c.h) << c.name;
        EXPECT_EQ(d.stored, c.stored) << c.name;
        if (c.stored == 4) {  // drawn over cards: the corners are see-through
            const int corners[4][2] = {{0, 0}, {c.w - 1, 0}, {0, c.h - 1}, {c.w - 1, c.h - 1}};
            for (const auto& p : corners) EXPECT_EQ(d.px[(p[1] * c.w + p[0]) * 4 + 3], 0) << c.name;
        }
    }
}

// Light frost lines on a dark ground: most of the glass dark, a fair share bright.
TEST(EmbeddedArt, FrostPatternIsLightLinesOnDarkGrey) {
    Decoded d(asset_frost, asset_frost_len, 1);
    ASSERT_NE(d.px, nullptr);
    int dark = 0, bright = 0;
    for (int i = 0; i < 960 * 640; i++) {
        dark += d.px[i] < 100;
        bright += d.px[i] > 200;
    }
    EXPECT_GT(dark, 960 * 640 / 2);
    EXPECT_GT(bright, 960 * 640 / 50);
    EXPECT_LT(bright, 960 * 640 / 4);
}
