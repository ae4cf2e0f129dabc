// The title screen's clock, slideshow, penguins and the name-entry screen.
#include <gtest/gtest.h>

#include <SDL.h>
#include <algorithm>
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
#include "app/files.h"
#include "text/language.h"
#include "text/messages.h"
#include "text/msgdraw.h"
#include "text/shaped.h"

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

// The whole canvas, row after row, after flushing the renderer.
static std::vector<uint32_t> canvasCopy() {
    canvasPixel(0, 0);
    SDL_Surface* s = testCanvas().surface;
    std::vector<uint32_t> px((size_t)s->w * s->h);
    for (int y = 0; y < s->h; y++)
        memcpy(&px[(size_t)y * s->w], (const uint8_t*)s->pixels + (size_t)y * s->pitch, (size_t)s->w * 4);
    return px;
}

// Bounding box of the pixels in rows top to bottom - 1 where two canvas copies differ.
static CanvasBox differingPixels(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int top,
                                 int bottom) {
    int w = testCanvas().surface->w;
    CanvasBox box = {w, bottom, -1, -1, 0};
    for (size_t i = (size_t)top * w; i < (size_t)bottom * w; i++) {
        if (a[i] == b[i]) continue;
        int x = (int)(i % w), y = (int)(i / w);
        box.left = std::min(box.left, x);
        box.right = std::max(box.right, x);
        box.top = std::min(box.top, y);
        box.bottom = std::max(box.bottom, y);
        box.count++;
    }
    return box;
}

// The rows whose text changes while a name is typed stand exactly where the same text drawn
// alone at (500, 292) for the points and (500, 398) for the name lands: one screen differs
// from another only in that row of the band, and the difference covers the lone text's box.
// (The points change the status bar too, above the band.)
TEST_F(TitleTest, NameEntryRowsStandInTheirPlaces) {
    struct Case {
        const char* name;
        int32_t scoreA, scoreB;
        const char* nameA;
        const char* nameB;
    } cases[] = {
        {"points", 0, 9876543, "", ""},
        {"name", 40, 40, "", "WIMMELBILLEDE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenView view = {40, 0, -1, c.nameA, nullptr};  // the cursor is off at clock 40
        game.score = c.scoreA;
        clearCanvas(0, 0, 0);
        drawNameEntryScreen(view);
        std::vector<uint32_t> a = canvasCopy();
        game.score = c.scoreB;
        view.nameBuffer = c.nameB;
        clearCanvas(0, 0, 0);
        drawNameEntryScreen(view);
        CanvasBox moved = differingPixels(a, canvasCopy(), 220, 480);
        clearCanvas(0, 0, 0);
        if (c.scoreA != c.scoreB)
            drawMessage(MessageId::PointsCount, 500, 292, 1, Centre, packColor(255, 255, 255),
                        formatNumber(c.scoreB));
        else {
            char shown[24];
            nameWithCursor(shown, c.nameB, view.titleClock);
            drawNameAt(shown, 500, 398, 1, Centre, packColor(255, 255, 255));
        }
        CanvasBox alone = changedPixels(0, 0x00FFFFFFu);
        ASSERT_TRUE(moved.any());
        ASSERT_TRUE(alone.any());
        EXPECT_EQ(moved.top, alone.top);
        EXPECT_EQ(moved.bottom, alone.bottom);
        EXPECT_EQ(moved.left, alone.left);
        EXPECT_EQ(moved.right, alone.right);
    }
}

// The heading and the prompt change with the language: between two languages the band differs
// exactly over the heading at (500, 236), the points at (500, 292) and the prompt at (500, 356)
// as each language draws them alone.
TEST_F(TitleTest, NameEntryHeadingAndPromptStandInTheirPlaces) {
    const int saved = currentLanguage();
    const int langs[2] = {findLanguage("de"), findLanguage("fr")};
    ScreenView view = {40, 0, -1, "", nullptr};
    std::vector<uint32_t> screens[2];
    CanvasBox alone = {1000, 736, -1, -1, 0};
    for (int k = 0; k < 2; k++) {
        ASSERT_GE(langs[k], 0);
        setCurrentLanguage(langs[k]);
        clearCanvas(0, 0, 0);
        drawNameEntryScreen(view);
        screens[k] = canvasCopy();
        clearCanvas(0, 0, 0);
        drawMessage(nameEntryHeading(game.phase), 500, 236, 1, Centre, packColor(255, 255, 255));
        drawMessage(MessageId::PointsCount, 500, 292, 1, Centre, packColor(255, 255, 255), formatNumber(0));
        drawMessage(MessageId::TypeYourName, 500, 356, 0, Centre, packColor(255, 255, 255));
        CanvasBox b = changedPixels(0, 0x00FFFFFFu);
        alone = {std::min(alone.left, b.left), std::min(alone.top, b.top), std::max(alone.right, b.right),
                 std::max(alone.bottom, b.bottom), alone.count + b.count};
    }
    setCurrentLanguage(saved);
    CanvasBox moved = differingPixels(screens[0], screens[1], 220, 480);
    ASSERT_TRUE(moved.any());
    EXPECT_EQ(moved.top, alone.top);
    EXPECT_EQ(moved.bottom, alone.bottom);
    // Across the row a faint edge of a glyph can round to nothing on black yet show on the band.
    EXPECT_NEAR(moved.left, alone.left, 1);
    EXPECT_NEAR(moved.right, alone.right, 1);
}

// Every language's "level 50" beside the widest score a whole game can reach (seven digits):
// the laid-out texts keep at least 8 pixels apart, and nothing is drawn in between.
TEST_F(TitleTest, HighScoreLevelStandsClearOfTheScoreInEveryLanguage) {
    const int saved = currentLanguage();
    const HighScoreEntry widest = {"Pibbo", 9999999, 50};
    const int y = 348;
    std::string gaps;
    for (int lang = 0; lang < LanguageCount; lang++) {
        setCurrentLanguage(lang);
        clearCanvas(0, 0, 0);
        TextSpan spans[TableColumns];
        drawHighScoreRow(widest, 10, y, spans);
        const TextSpan& score = spans[ScoreColumn];
        const TextSpan& level = spans[LevelColumn];
        int rtl = languageTable[lang].rightToLeft;
        int gap = rtl ? score.left - level.right : level.left - score.right;
        EXPECT_GE(gap, 8) << languageCode(lang);
        gaps += std::string(languageCode(lang)) + " " + std::to_string(gap) + "  ";
        // Outlines may reach into the 4-pixel margins that neighbouring pieces share.
        int from = (rtl ? level.right : score.right) + 4, to = (rtl ? score.left : level.left) - 4;
        int ink = 0;
        for (int x = from; x < to; x++)
            for (int py = y - 6; py < y + 36; py++) ink += (canvasPixel(x, py) & 0xFFFFFF) != 0;
        EXPECT_EQ(ink, 0) << languageCode(lang);
    }
    RecordProperty("gaps", gaps);
    printf("score-to-level gaps: %s\n", gaps.c_str());
    setCurrentLanguage(saved);
}

namespace {

// Mean x of the canvas pixels whose colour is within 12 of c in every channel, -1 if none.
int meanInkX(PackedColor c, int top, int bottom) {
    long sum = 0, n = 0;
    for (int py = top; py < bottom; py++)
        for (int x = 0; x < 1000; x++) {
            uint32_t p = canvasPixel(x, py);
            bool close = true;
            for (int k = 0; k < 3; k++) close = close && abs(channel(p, k) - channel(c, k)) <= 12;
            if (close) sum += x, n++;
        }
    return n ? (int)(sum / n) : -1;
}

}  // namespace

// Right-to-left readers meet rank, name, score and level from the right; the level's number
// then stands at the far end, with its word between it and the score. Left-to-right rows keep
// their anchors.
TEST_F(TitleTest, HighScoreRowsReadInTheLanguagesOrder) {
    const int saved = currentLanguage();
    const HighScoreEntry row = {"Pibbo", 50000, 11};
    const int y = 348;
    for (int lang : {5, 13, 20, 21, 22, 23, 30}) {
        setCurrentLanguage(lang);
        int rtl = languageTable[lang].rightToLeft;
        TableColumn col[TableColumns];
        highScoreColumns(rtl, col);
        clearCanvas(0, 0, 0);
        TextSpan s[TableColumns];
        drawHighScoreRow(row, 1, y, s);
        const char* code = languageCode(lang);
        if (!rtl) {
            const TableColumn want[TableColumns] = {{330, Right}, {350, Left}, {600, Right}, {720, Right}};
            for (int i = 0; i < TableColumns; i++) {
                EXPECT_EQ(col[i].x, want[i].x) << code << i;
                EXPECT_EQ(col[i].align, want[i].align) << code << i;
            }
        }
        for (int i = 0; i + 1 < TableColumns; i++) {
            if (rtl) EXPECT_GT(s[i].left, s[i + 1].right) << code << i;
            else EXPECT_LT(s[i].right, s[i + 1].left) << code << i;
        }
        // On screen: the gold score and the white name in reading order, the muted rank and
        // level at the two ends.
        int scoreX = meanInkX(packColor(255, 222, 120), y, y + 28);
        int nameX = meanInkX(packColor(255, 255, 255), y, y + 28);
        ASSERT_GT(scoreX, 0) << code;
        ASSERT_GT(nameX, 0) << code;
        EXPECT_EQ(scoreX < nameX, rtl == 1) << code;
        EXPECT_LT(abs(scoreX - (s[ScoreColumn].left + s[ScoreColumn].right) / 2), 10) << code;
        if (!rtl) continue;
        MessageLayout level;
        const char* args[] = {"11"};
        layoutMessage(MessageId::HighScoreLevel, 0, args, 1, level);
        float slots[MaxMessagePieces];
        placeMessagePieces(level, (float)s[LevelColumn].left, 1.0f, 1, slots);
        for (int i = 0; i < level.count; i++)
            if (level.pieces[i].text) {
                float numberRight = slots[i] + level.pieces[i].width;
                EXPECT_GT((float)s[ScoreColumn].left - numberRight, 30.0f) << code;
            }
    }
    setCurrentLanguage(saved);
}

// Ranks 1 and 10 line up on the edge next to the names: the right edge in left-to-right
// languages, the left edge in right-to-left ones.
TEST_F(TitleTest, RanksLineUpBesideTheNames) {
    const int saved = currentLanguage();
    const HighScoreEntry row = {"", 5000, 2};
    for (int lang : {5, 20}) {
        setCurrentLanguage(lang);
        int rtl = languageTable[lang].rightToLeft;
        int edges[2];
        for (int k = 0; k < 2; k++) {
            clearCanvas(0, 0, 0);
            drawHighScoreRow(row, k == 0 ? 1 : 10, 348, nullptr);
            int from = rtl ? 650 : 250, to = rtl ? 750 : 345;
            edges[k] = -1;
            for (int x = from; x < to; x++)
                for (int y = 348; y < 376; y++)
                    if (canvasPixel(x, y) & 0xFFFFFF) {
                        if (rtl && edges[k] < 0) edges[k] = x;
                        if (!rtl) edges[k] = x;
                    }
        }
        EXPECT_GT(edges[0], 0) << lang;
        EXPECT_EQ(edges[0], edges[1]) << lang;
    }
    setCurrentLanguage(saved);
}
