// The title screen's clock, slideshow, penguins and the name-entry screen.
#include <gtest/gtest.h>

#include <SDL.h>
#include <cstring>
#include <string>
#include <vector>

#include "app/app.h"
#include "game/game_local.h"
#include "gfx/assets.h"
#include "gfx/cards.h"
#include "gfx/draw.h"
#include "screens/screens_local.h"
#include "screens/title.h"
#include "support.h"
#include "text/messages.h"

namespace {

SDL_Texture* solidTexture(int w, int h, uint32_t abgr) {
    std::vector<uint32_t> px(w * h, abgr | 0xFF000000u);
    return makeTexture(w, h, px.data());
}

uint32_t cellColour(int cell) { return packColor(255 - 6 * cell, 6 * cell, 90); }

int channel(uint32_t c, int k) { return (c >> (8 * k)) & 255; }

// Cards 0, 1 and 49 in the cache as plain red, blue and green pictures, and a sheet whose
// cells are plain colours, so the screen shows which card and which cell it drew.
class TitleTest : public ::testing::Test {
protected:
    SDL_Texture* savedSheet = nullptr;
    void emptyCache() {
        for (CardCacheEntry& e : cardCache.entries) {
            if (e.picture) SDL_DestroyTexture(e.picture);
            if (e.thumbnail) SDL_DestroyTexture(e.thumbnail);
            e = {-1, nullptr, nullptr, 0};
        }
        cardCache.useClock = 0;
    }
    void SetUp() override {
        testCanvas();
        emptyCache();
        const int cards[3] = {0, 1, 49};
        const uint32_t colours[3] = {0x0000FF, 0xFF0000, 0x00FF00};
        for (int i = 0; i < 3; i++)
            cardCache.entries[i] = {cards[i], solidTexture(960, 640, colours[i]),
                                    solidTexture(60, 40, colours[i]), 0};
        savedSheet = assets.spriteSheet;
        assets.spriteSheet = makeCellSheet(cellColour);
        memset(&game, 0, sizeof game);
        game.phase = GameOver;
        app.nameBuffer[0] = 0;
    }
    void TearDown() override {
        emptyCache();
        SDL_DestroyTexture(assets.spriteSheet);
        assets.spriteSheet = savedSheet;
    }
    // A pixel left of everything but the slideshow, and under none of the falling flakes.
    static void slideshowPixel(int clock, int& x, int& y) {
        for (int cx : {100, 130, 160, 870, 900}) {
            bool hit = false;
            for (int i = 0; i < 140 && !hit; i++) {
                SnowBox b = snowflakeBox(i, clock, 200);
                hit = cx >= (int)b.x - 1 && cx <= (int)b.x + 4 && 250 >= (int)b.y - 1 && 250 <= (int)b.y + 4;
            }
            if (!hit) { x = cx; y = 250; return; }
        }
        FAIL() << "no snow-free pixel";
    }
    static uint32_t titlePixel(int clock, int x, int y) {
        app.titleClock = clock;
        clearCanvas(0, 0, 0);
        drawTitleScreen(screenView());
        return canvasPixel(x, y);
    }
};

}  // namespace

TEST(TitleClock, WhatEachMomentShows) {
    struct { int c, card, fade, page, prompt, wave, cursor; } cases[] = {
        {0, 0, 0, 0, 0, 0, 0},         {29, 0, 0, 0, 0, 2, 1},      {30, 0, 0, 0, 1, 3, 1},
        {419, 0, 0, 0, 1, 1, 0},       {420, 0, 0, 1, 0, 2, 1},     {421, 0, 4, 1, 0, 2, 1},
        {451, 0, 131, 1, 1, 1, 0},     {479, 0, 250, 1, 1, 3, 1},   {480, 1, 0, 1, 0, 0, 0},
        {840, 1, 0, 0, 0, 0, 0},       {23999, 49, 250, 1, 1, 3, 1}, {24000, 0, 0, 1, 0, 0, 0},
    };
    for (auto& c : cases) {
        TitleTiming t = titleTiming(c.c);
        EXPECT_EQ(t.card, c.card) << c.c;
        EXPECT_EQ(t.fadeAlpha, c.fade) << c.c;
        EXPECT_EQ(t.page, c.page) << c.c;
        EXPECT_EQ(t.prompt, c.prompt) << c.c;
        EXPECT_EQ(t.wave, c.wave) << c.c;
        EXPECT_EQ(t.cursor, c.cursor) << c.c;
    }
}

TEST(TitleClock, TitlePictureIsAtMost720Wide) {
    struct { int measured, w, h; } cases[] = {
        {0, 0, 104}, {300, 300, 104}, {720, 720, 104}, {721, 720, 103}, {1440, 720, 52},
    };
    for (auto& c : cases) {
        int w = -1, h = -1;
        titlePictureSize(c.measured, w, h);
        EXPECT_EQ(w, c.w) << c.measured;
        EXPECT_EQ(h, c.h) << c.measured;
    }
}

TEST(NameEntry, HeadingAndBlinkingCursor) {
    EXPECT_EQ(nameEntryHeading(Victory), MessageId::AllCardsFound);
    EXPECT_EQ(nameEntryHeading(GameOver), MessageId::NewHighScore);
    EXPECT_EQ(nameEntryHeading(Playing), MessageId::NewHighScore);
    struct { const char* name; int clock; const char* shown; } cases[] = {
        {"", 0, " "}, {"", 20, "_"}, {"PIBBO", 39, "PIBBO_"}, {"PIBBO", 40, "PIBBO "},
        {"ÆBLEGRØD", 25, "ÆBLEGRØD_"}, {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", 20, "ABCDEFGHIJKLMNOPQRSTUVW"},
    };
    for (auto& c : cases) {
        char out[24];
        memset(out, 'x', sizeof out);
        nameWithCursor(out, c.name, c.clock);
        EXPECT_STREQ(out, c.shown);
    }
}

TEST_F(TitleTest, SlideshowShowsTheCardAndFadesInTheNext) {
    struct { int clock; int r, g, b; } cases[] = {
        {0, 255, 0, 0},             // card 0 alone
        {451, 124, 0, 131},         // card 1 at alpha 131 over card 0
        {23999, 250, 5, 0},         // card 0 at alpha 250 over card 49
        {24000, 255, 0, 0},         // card 0 again
        {480 * 49 + 100, 0, 255, 0},
    };
    for (auto& c : cases) {
        int x = 0, y = 0;
        slideshowPixel(c.clock, x, y);
        uint32_t p = titlePixel(c.clock, x, y);
        EXPECT_NEAR(channel(p, 0), c.r, 2) << c.clock;
        EXPECT_NEAR(channel(p, 1), c.g, 2) << c.clock;
        EXPECT_NEAR(channel(p, 2), c.b, 2) << c.clock;
    }
    Uint8 alpha = 0;
    SDL_GetTextureAlphaMod(cardCache.entries[1].picture, &alpha);
    EXPECT_EQ(alpha, 255);
    EXPECT_EQ(cardCache.entries[2].card, 49);  // every lookup was a hit
}

TEST_F(TitleTest, WavingPenguinsTwoFramesApart) {
    struct { int clock, left, right; } cases[] = {{0, 20, 22}, {10, 21, 23}, {25, 22, 20}, {35, 23, 21}};
    for (auto& c : cases) {
        EXPECT_EQ(titlePixel(c.clock, 80, 650) & 0xFFFFFF, cellColour(c.left) & 0xFFFFFF) << c.clock;
        EXPECT_EQ(canvasPixel(920, 650) & 0xFFFFFF, cellColour(c.right) & 0xFFFFFF) << c.clock;
    }
}

TEST_F(TitleTest, SnowflakesTurnOnlyOnTheInstructionPage) {
    struct { int x, cell; } flakes[] = {{60, 35}, {110, 36}, {940, 37}, {890, 38}};
    for (int clock : {0, 420}) {
        titlePixel(clock, 0, 0);
        for (auto& f : flakes) {
            uint32_t p = canvasPixel(f.x, 526), want = cellColour(f.cell);
            bool close = true;
            for (int k = 0; k < 3; k++) close = close && abs(channel(p, k) - channel(want, k)) <= 30;
            EXPECT_EQ(close, clock == 0) << f.x << " at " << clock;
        }
    }
}

TEST_F(TitleTest, BandsFrameThePanelAndThePrompt) {
    titlePixel(0, 0, 0);
    for (int y : {290, 291, 578, 579, 600, 601, 662, 663}) EXPECT_GT(channel(canvasPixel(2, y), 0), 180) << y;
    for (int y : {292, 577, 602, 661}) EXPECT_LT(channel(canvasPixel(2, y), 0), 100) << y;
}

TEST_F(TitleTest, NameEntryDrawsItsBandOverTheFrozenGame) {
    clearCanvas(0, 0, 0);
    drawGameView();
    uint32_t before = canvasPixel(2, 220), above = canvasPixel(2, 219);
    clearCanvas(0, 0, 0);
    drawNameEntryScreen(screenView());
    EXPECT_NE(canvasPixel(2, 220), before);
    EXPECT_GT(channel(canvasPixel(2, 479), 0), 180);
    EXPECT_EQ(canvasPixel(2, 219), above);
}
