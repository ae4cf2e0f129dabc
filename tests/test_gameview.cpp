// The game view: line batches, trail stripes, the fuse, phase-dependent layers and the HUD.
#include <gtest/gtest.h>

#include <SDL.h>
#include <cstring>
#include <vector>

#include "app/app.h"
#include "game/game_local.h"
#include "gfx/assets.h"
#include "gfx/cards.h"
#include "gfx/draw.h"
#include "screens/screens_local.h"
#include "support.h"
#include "text/language.h"

namespace {

// Gives every sprite-sheet cell its own colour (red 40+5c, green 250−5c, blue 7c; cell 2 is 50,
// 240, 14), so a single canvas pixel tells which cell was drawn there.
uint32_t cellColour(int cell) { return packColor(40 + 5 * cell, 250 - 5 * cell, 7 * cell); }

// Each test starts from a zeroed game in Playing with 3 lives, a 65% target, no burning fuse and
// the hero at cell (200, 150), drawn from a per-cell coloured sheet that TearDown swaps back out.
class GameViewTest : public ::testing::Test {
protected:
    SDL_Texture* savedSheet = nullptr;
    void SetUp() override {
        testCanvas();
        // Zeroing the whole struct empties cells, trail, sparks and storms, so a test only sets
        // what it checks.
        memset(&game, 0, sizeof game);
        game.phase = Playing;
        game.lives = 3;
        game.targetPercent = 65;
        // A negative fuse means none is burning; the fuse test expects no star then.
        game.fuse = -1;
        game.playerX = 200;
        game.playerY = 150;
        app.paused = 0;
        edgeRects.count = 0;
        savedSheet = assets.spriteSheet;
        // The real sheet is kept in savedSheet and restored in TearDown, so other test files still
        // see it.
        assets.spriteSheet = makeCellSheet(cellColour);
    }
    void TearDown() override {
        SDL_DestroyTexture(assets.spriteSheet);
        assets.spriteSheet = savedSheet;
        // A test may hand the game a frost texture; it is destroyed here because the next SetUp's
        // memset would drop the pointer.
        if (game.frostTexture) SDL_DestroyTexture(game.frostTexture);
        game.frostTexture = nullptr;
    }
    // Cells are stored row by row, GridW to a row.
    static void setCell(int x, int y, uint8_t c) { game.cells[y * GridW + x] = c; }
    // A one-cell ring of Edge around Frost: on the 240 by 160 grid that is 2·240 + 2·160 − 4 = 796
    // edge cells.
    static void borderOnly() {
        for (int y = 0; y < GridH; y++)
            for (int x = 0; x < GridW; x++)
                setCell(x, y, x == 0 || y == 0 || x == GridW - 1 || y == GridH - 1 ? Edge : Frost);
    }
    // A horizontal trail of n points from cell (50, 100) rightwards; the drawing started one cell
    // to the left, at (49, 100).
    static void straightTrail(int n) {
        game.drawStartX = 49;
        game.drawStartY = 100;
        game.trailLength = n;
        for (int i = 0; i < n; i++) game.trail[i] = {50 + i, 100};
    }
    // The whole frame, so layers can be compared with and without a feature.
    static std::vector<uint32_t> frame(void (*draw)() = drawGameView) {
        clearCanvas(0, 0, 0);
        draw();
        // The canvas is read back at 1000 by 736, row-major, so whole frames can be compared with
        // ==.
        std::vector<uint32_t> px(1000 * 736);
        for (int y = 0; y < 736; y++)
            for (int x = 0; x < 1000; x++) px[y * 1000 + x] = canvasPixel(x, y);
        return px;
    }
    // The alpha byte is masked off; red sits in the low byte and blue in bits 16 to 23, as the
    // blue texture test shows.
    static uint32_t rgb(int x, int y) { return canvasPixel(x, y) & 0xFFFFFF; }
    // Lets the free function planDifference reach the protected frame helper through
    // GameViewTestAccess.
    friend struct GameViewTestAccess;
};
struct GameViewTestAccess {
    static std::vector<uint32_t> frame(void (*draw)()) { return GameViewTest::frame(draw); }
};

// Same 24-bit mask for an expected colour, so it compares with rgb().
uint32_t rgbOf(PackedColor c) { return c & 0xFFFFFF; }

}  // namespace

TEST_F(GameViewTest, BorderLinesBatchDotsAndJoints) {
    borderOnly();
    addEdgeShadows(game);
    // One 6×6 shadow per edge cell, 36 pixels each.
    EXPECT_EQ(edgeRects.count, 796);
    for (int i = 0; i < edgeRects.count; i++) ASSERT_EQ(edgeRects.rects[i].w * edgeRects.rects[i].h, 36);
    edgeRects.count = 0;
    // Lines are batched separately from shadows, so the batch is emptied first to count them
    // alone.
    addEdgeLines(game);
    int dots = 0, across = 0, down = 0;
    for (int i = 0; i < edgeRects.count; i++) {
        const SDL_Rect& r = edgeRects.rects[i];
        dots += r.w == 2 && r.h == 2;
        across += r.w == 6 && r.h == 2;
        down += r.w == 2 && r.h == 6;
    }
    EXPECT_EQ(dots, 796);
    // Joints link neighbouring edge cells: 2 rows of 239 joints across and 2 columns of 159 joints
    // down.
    EXPECT_EQ(across, 478);
    EXPECT_EQ(down, 318);
    EXPECT_EQ(edgeRects.count, 796 + 478 + 318);
    // row order: the first cell's dot, its joint right, its joint down
    EXPECT_EQ(edgeRects.rects[0].x, 21);
    EXPECT_EQ(edgeRects.rects[0].y, 61);
    EXPECT_EQ(edgeRects.rects[1].w, 6);
    EXPECT_EQ(edgeRects.rects[2].h, 6);
    // Flushing draws the batch in gold and empties it.
    flushEdgeRects(packColor(255, 214, 120));
    EXPECT_EQ(edgeRects.count, 0);
}

TEST_F(GameViewTest, FullBatchDropsFurtherRectangles) {
    memset(game.cells, Edge, sizeof game.cells);
    addEdgeShadows(game);
    // With every cell Edge there are more shadows than the batch holds; the last one kept is cell
    // (239, 79), index 79·240 + 239, so capacity is 19200.
    ASSERT_EQ(edgeRects.count, EdgeRectCapacity);
    const SDL_Rect& last = edgeRects.rects[EdgeRectCapacity - 1];  // cell (239, 79)
    EXPECT_EQ(last.x, 4 * 239 + 19);
    EXPECT_EQ(last.y, 4 * 79 + 59);
    edgeRects.count = 0;
    addEdgeLines(game);
    // 18694 + 168·3 + 2 = 19200: the lines also stop exactly at capacity.
    EXPECT_EQ(edgeRects.count, EdgeRectCapacity);
    // 719 per row (the last cell has no joint to its right): 26 rows make 18694, then 168
    // cells of three and the dot and right joint of cell (168, 26)
    const SDL_Rect& end = edgeRects.rects[EdgeRectCapacity - 1];
    EXPECT_EQ(end.x, 4 * 168 + 21);
    EXPECT_EQ(end.y, 4 * 26 + 61);
    EXPECT_EQ(end.w, 6);
    edgeRects.count = 0;
    // A full grid drawn through the whole view leaves the batch empty again.
    frame();  // draws without overrunning the batch
    EXPECT_EQ(edgeRects.count, 0);
}

TEST_F(GameViewTest, BorderLinesAreGoldOnScreen) {
    borderOnly();
    frame();
    EXPECT_EQ(rgb(21, 61), rgbOf(packColor(255, 214, 120)));    // dot of cell (0, 0)
    EXPECT_EQ(rgb(26, 62), rgbOf(packColor(255, 214, 120)));    // joint to (1, 0)
    EXPECT_EQ(rgb(977, 697), rgbOf(packColor(255, 214, 120)));  // dot of cell (239, 159)
    EXPECT_NE(rgb(500, 62), rgbOf(packColor(255, 214, 120)) + 1);
    // Interior cells are Frost and get no line, so the screen middle is not gold.
    EXPECT_NE(rgb(500, 380), rgbOf(packColor(255, 214, 120)));  // the middle has no line
}

TEST_F(GameViewTest, TrailIsStripedInGroupsOfThree) {
    straightTrail(7);
    addTrailStripes(game, 0);
    std::vector<int> red;
    // Maps each stripe's x back to its trail index: screen x is 4·cell + 20 plus the rectangle's
    // offset, and the trail starts at cell 50.
    for (int i = 0; i < edgeRects.count; i++) red.push_back((edgeRects.rects[i].x - 20) / 4 - 50);
    // Points run in groups of three, alternating: indices with (i / 3) even go in pass 0, here 0,
    // 1, 2 and 6.
    EXPECT_EQ(red, (std::vector<int>{0, 1, 2, 6}));
    edgeRects.count = 0;
    addTrailStripes(game, 1);
    std::vector<int> white;
    for (int i = 0; i < edgeRects.count; i++) white.push_back((edgeRects.rects[i].x - 20) / 4 - 50);
    EXPECT_EQ(white, (std::vector<int>{3, 4, 5}));
    edgeRects.count = 0;
    addTrailShadows(game);
    // Seven trail points plus the start cell give 8 shadows.
    EXPECT_EQ(edgeRects.count, 8);
    EXPECT_EQ(edgeRects.rects[0].x, 4 * 49 + 19);  // the start cell first
    edgeRects.count = 0;

    frame();
    for (int i = 0; i < 7; i++) {
        // Pass 0 is red (214, 24, 36), pass 1 white (255, 250, 245).
        PackedColor want = (i / 3) % 2 ? packColor(255, 250, 245) : packColor(214, 24, 36);
        EXPECT_EQ(rgb(4 * (50 + i) + 21, 4 * 100 + 61), rgbOf(want)) << i;
    }
}

TEST_F(GameViewTest, FuseSitsOnItsTrailPoint) {
    straightTrail(10);
    // The fuse value is truncated to a trail index and held at the last point: 2.7 gives 2, and 50
    // with a 10-point trail gives 9.
    struct { float fuse; int point; } cases[] = {{0.0f, 0}, {2.7f, 2}, {9.0f, 9}, {50.0f, 9}};
    for (auto& c : cases) {
        game.fuse = c.fuse;
        EXPECT_EQ(fusePoint(game), c.point) << c.fuse;
    }
    game.fuse = 2.7f;
    game.phaseSteps = 5;  // star frame 1
    frame();
    // Trail point 2 is cell (52, 100); the star is sampled 10 pixels into its sprite, whose
    // top-left is (4·52 + 22, 4·100 + 62).
    EXPECT_EQ(rgb(4 * 52 + 22 + 10, 462 + 10), rgbOf(cellColour(Star + 1)));
    // Point 9, the trail's end at cell 59, holds no star when the fuse is at point 2.
    EXPECT_NE(rgb(4 * 59 + 22 + 10, 462 + 10), rgbOf(cellColour(Star + 1)));
    game.fuse = -1;  // no fuse burning: no star
    frame();
    EXPECT_NE(rgb(4 * 52 + 22 + 10, 462 + 10), rgbOf(cellColour(Star + 1)));
}

TEST_F(GameViewTest, FrostFadesOutAfterALevelIsWon) {
    // Frost stays opaque outside won phases; LevelComplete loses 4 per step (step 1 gives 251, 63
    // gives 3, from 64 it is 0), and Victory at step 10 gives 215.
    struct { int phase, steps, alpha; } cases[] = {
        {Playing, 100, 255}, {Dying, 5, 255},        {LevelComplete, 0, 255},
        {LevelComplete, 1, 251}, {LevelComplete, 63, 3}, {LevelComplete, 64, 0},
        {Victory, 10, 215},  {Victory, 500, 0},     {LevelIntro, 70, 255},
    };
    for (auto& c : cases) {
        game.phase = c.phase;
        game.phaseSteps = c.steps;
        EXPECT_EQ(frostAlpha(game), c.alpha) << c.phase << " " << c.steps;
    }
}

TEST_F(GameViewTest, FrostOnScreenAndNothingButTheCardOnceWon) {
    // The blue texture is 960 by 640, the play field's 240 by 160 cells at 4 pixels.
    std::vector<uint32_t> blue(960 * 640, 0xFFFF0000u);  // ABGR bytes: opaque blue
    game.frostTexture = makeTexture(960, 640, blue.data());
    frame();
    // Full frost at alpha 255 covers the middle of the field.
    EXPECT_EQ(rgb(500, 380), 0xFF0000u);

    game.phase = LevelComplete;
    SDL_Texture* frost = game.frostTexture;
    game.frostTexture = nullptr;
    // The frame without frost shows what lies under it, for checking the blend below.
    std::vector<uint32_t> bare = frame();
    game.frostTexture = frost;
    game.phaseSteps = 1;
    frame();
    uint32_t under = bare[380 * 1000 + 500], now = rgb(500, 380);
    // At alpha 251 blue over the picture gives red = under·4 / 255 and blue = (under·4 + 255·251)
    // / 255, within 2 for rounding.
    EXPECT_NEAR((int)(now & 255), (int)(under & 255) * 4 / 255, 2);
    EXPECT_NEAR((int)((now >> 16) & 255), ((int)((under >> 16) & 255) * 4 + 255 * 251) / 255, 2);

    // from step 64 the frost, lines, trail, sparks, storms and hero are all absent
    game.phaseSteps = 64;
    game.frostTexture = nullptr;
    std::vector<uint32_t> cardOnly = frame();
    game.frostTexture = frost;
    borderOnly();
    straightTrail(5);
    game.fuse = 1;
    // One live spark in slot 0, with no hero, lines or storm visible, the frame must still equal
    // the card-only one.
    game.sparks[0] = {1, 10, 0, 1, 0, 0, 0.0f, 3};
    game.stormCount = 1;
    game.storms[0].ax = 100, game.storms[0].ay = 80, game.storms[0].bx = 140, game.storms[0].by = 80;
    EXPECT_EQ(frame(), cardOnly);
}

TEST_F(GameViewTest, HeroFrames) {
    // Each row gives phase, phaseSteps, shieldSteps, moveCount and moveCredit, and the sprite cell
    // heroCell must return; −1 is where no cell is expected.
    struct { int phase, steps, shield, moveCount; float credit; int cell; } cases[] = {
        {Dying, 0, 0, 0, 0, 12},    {Dying, 15, 0, 0, 0, 13},   {Dying, 56, 0, 0, 0, 19},
        {Dying, 300, 5, 0, 0, 19},  {Playing, 4, 10, 0, 0, -1}, {Playing, 8, 10, 0, 0, 0},
        {Playing, 36, 0, 0, 0, 3},  {Playing, 0, 0, 7, 0.5f, 6}, {Playing, 0, 0, 7, 0, 0},
        {Playing, 0, 0, 30, 0.1f, 6}, {LevelIntro, 12, 0, 0, 0, 1},
    };
    for (auto& c : cases) {
        game.phase = c.phase;
        game.phaseSteps = c.steps;
        game.shieldSteps = c.shield;
        game.moveCount = c.moveCount;
        game.moveCredit = c.credit;
        EXPECT_EQ(heroCell(game), c.cell) << c.phase << " " << c.steps;
    }
}

TEST_F(GameViewTest, SnowBurstOnlyEarlyInDying) {
    struct { int phase, steps, cell; } cases[] = {
        {Dying, 1, 29}, {Dying, 6, 30}, {Dying, 35, 34}, {Dying, 36, -1}, {Playing, 10, -1},
        {LevelIntro, 1, -1},
    };
    for (auto& c : cases) {
        game.phase = c.phase;
        game.phaseSteps = c.steps;
        EXPECT_EQ(snowBurstCell(game), c.cell) << c.phase << " " << c.steps;
    }
    game.phase = Dying;
    game.hitX = 50;
    game.hitY = 80;
    game.phaseSteps = 12;
    frame();
    // Step 12 is the third puff frame, drawn at the hit cell (50, 80); the hero tumbles at its own
    // cell (200, 150) at the same time.
    EXPECT_EQ(rgb(4 * 50 + 20, 4 * 80 + 60), rgbOf(cellColour(SnowPuff + 2)));
    EXPECT_EQ(rgb(4 * 200 + 22, 4 * 150 + 48), rgbOf(cellColour(PlayerTumble + 1)));
    game.phaseSteps = 36;
    frame();
    // By step 36 the burst is gone, the last puff frame included.
    EXPECT_NE(rgb(4 * 50 + 20, 4 * 80 + 60), rgbOf(cellColour(SnowPuff + 6 - 1)));
    EXPECT_NE(rgb(4 * 50 + 20, 4 * 80 + 60), rgbOf(cellColour(SnowPuff + 2)));
}

TEST_F(GameViewTest, SparksAndStormsAppear) {
    // Spark in slot 3 at cell (120, 40).
    game.sparks[3] = {1, 120, 40, 1, 0, 0, 0.0f, 9};  // frame 2 of the star
    game.stormCount = 1;
    Snowstorm& s = game.storms[0];
    // A horizontal storm from cell (100, 80) to (140, 80): screen x 420 to 580 at y 380.
    s.ax = 100, s.ay = 80, s.bx = 140, s.by = 80;
    frame();
    EXPECT_EQ(rgb(4 * 120 + 22, 4 * 40 + 62), rgbOf(cellColour(Star + 2)));
    EXPECT_EQ(rgb(480, 380), 0xFFFFFFu);  // the storm's white core between two flakes
    // Flakes are numbered along the storm; the middle one, at cell 120, is flake 2.
    EXPECT_EQ(rgb(500, 380), rgbOf(cellColour(Snowflake + 2)));  // the middle flake, i = 2
    EXPECT_EQ(rgb(420, 380), rgbOf(cellColour(Snowflake + 0)));
}

TEST_F(GameViewTest, LivesShowAtMostEightHeads) {
    // livesShown is lives capped at 8.
    struct { int lives, heads; } cases[] = {{0, 0}, {3, 3}, {8, 8}, {12, 8}};
    for (auto& c : cases) {
        game.lives = c.lives;
        EXPECT_EQ(livesShown(game), c.heads);
    }
    game.lives = 3;
    frame();
    EXPECT_EQ(rgb(270, 30), rgbOf(cellColour(PlayerHead)));
    // With 3 lives the heads end before x 300; 8 lives reach x 420.
    EXPECT_NE(rgb(300, 30), rgbOf(cellColour(PlayerHead)));
    game.lives = 8;
    std::vector<uint32_t> eight = frame();
    EXPECT_EQ(rgb(420, 30), rgbOf(cellColour(PlayerHead)));
    game.lives = 12;
    // More than 8 lives draw the same frame as 8.
    EXPECT_EQ(frame(), eight);
}

TEST_F(GameViewTest, ProgressBarAndTargetMark) {
    struct { int uncovered, target, width, markX; } cases[] = {
        {0, 65, 0, 840}, {100, 80, 150, 863}, {65, 65, 97, 840}, {1, 79, 1, 861},
    };
    for (auto& c : cases) {
        game.uncoveredPercent = c.uncovered;
        game.targetPercent = c.target;
        EXPECT_EQ(progressFillWidth(game), c.width);
        EXPECT_EQ(targetMarkX(game), c.markX);
    }
    game.uncoveredPercent = 10;
    game.targetPercent = 80;
    frame();
    // 10% fills 15 pixels, x 744 to 758.
    EXPECT_EQ(rgb(744 + 14, 45), rgbOf(packColor(200, 30, 40)));
    EXPECT_NE(rgb(744 + 15, 45), rgbOf(packColor(200, 30, 40)));
    // The target mark is 3 pixels wide, from markX to markX + 2.
    for (int x = 863; x < 866; x++) EXPECT_EQ(rgb(x, 31), rgbOf(packColor(255, 222, 120))) << x;
    EXPECT_NE(rgb(862, 31), rgbOf(packColor(255, 222, 120)));
    EXPECT_NE(rgb(866, 31), rgbOf(packColor(255, 222, 120)));
}

TEST_F(GameViewTest, EmptyProgressBarHasNoFill) {
    const PackedColor fill = packColor(200, 30, 40);
    game.uncoveredPercent = 0;
    frame();
    // At 0% no column of the bar's inside is red.
    for (int y = 34; y < 48; y++) EXPECT_NE(rgb(744, y), rgbOf(fill)) << y;
    EXPECT_EQ(rgb(744, 40), rgb(760, 40));  // only the bar's frame, like its empty rest
    game.uncoveredPercent = 1;  // 1 x 150 / 100: a one-pixel fill is a real one
    frame();
    EXPECT_EQ(rgb(744, 40), rgbOf(fill));
    EXPECT_NE(rgb(745, 40), rgbOf(fill));
}

// On the top edge the hero and the sparks reach into the status bar and stay in front of it:
// of the lives heads, the level name and the progress bar.
TEST_F(GameViewTest, HeroAndSparksInFrontOfTheStatusBar) {
    struct { const char* what; int cellX, hero, x, y; } cases[] = {
        {"hero over a lives head", 47, 1, 210, 40},
        {"hero over the level name", 120, 1, 502, 36},
        {"hero over the progress bar", 200, 1, 822, 40},
        {"spark over the progress bar", 180, 0, 760, 40},
        {"spark over the score", 2, 0, 30, 40},
    };
    game.level = 3;
    game.score = 88888;
    game.uncoveredPercent = 70;
    for (auto& c : cases) {
        memset(game.sparks, 0, sizeof game.sparks);
        game.playerX = c.hero ? c.cellX : 100;
        game.playerY = c.hero ? 0 : 80;
        if (!c.hero) game.sparks[0] = {1, c.cellX, 0, 1, 0, 0, 0.0f, 0};
        frame();
        uint32_t expected = rgbOf(cellColour(c.hero ? PlayerIdle : Star));
        // A 5 by 5 spread of samples around each point must all show the sprite, not the status
        // bar behind it.
        for (int dx = -4; dx <= 4; dx += 2)
            for (int dy = -6; dy <= 6; dy += 3)
                EXPECT_EQ(rgb(c.x + dx, c.y + dy), expected) << c.what << " " << dx << "," << dy;
    }
    // The same at game over, where the hero must not pass for a lives icon.
    memset(game.sparks, 0, sizeof game.sparks);
    game.phase = GameOver;
    game.playerX = 47;
    game.playerY = 0;
    // GameOver goes through the play screen, not just the game view, to check the same layering
    // there.
    frame([] { drawPlayScreen(0); });
    EXPECT_EQ(rgb(210, 40), rgbOf(cellColour(PlayerIdle)));
}

TEST_F(GameViewTest, ExtraLifeNoticeRisesAndFades) {
    struct { int phase, flash, shown, y, alpha; } cases[] = {
        {Playing, 30, 1, 78, 240}, {Playing, 119, 1, 100, 255}, {Playing, 31, 1, 78, 255},
        {Playing, 1, 1, 71, 8},    {Playing, 0, 0, 0, 0},       {LevelIntro, 30, 0, 0, 0},
        {Dying, 60, 1, 85, 255},
    };
    for (auto& c : cases) {
        game.phase = c.phase;
        game.extraLifeFlash = c.flash;
        int y = 0, alpha = 0;
        ASSERT_EQ(extraLifeNotice(game, y, alpha), c.shown) << c.flash;
        // y and alpha are only checked when the notice is shown.
        if (!c.shown) continue;
        EXPECT_EQ(y, c.y) << c.flash;
        EXPECT_EQ(alpha, c.alpha) << c.flash;
    }
}

TEST_F(GameViewTest, PlayScreenNoticesByState) {
    struct { int phase, paused, bandRow; } cases[] = {
        {Playing, 1, 300}, {GameOver, 0, 388}, {Victory, 0, 556}, {LevelIntro, 0, 250},
    };
    game.uncoveredPercent = 50;
    for (auto& c : cases) {
        game.phase = c.phase;
        game.phaseSteps = 100;
        // The lambda has no captures so it can convert to a function pointer; the paused value
        // reaches it through this static instead.
        static int paused;
        paused = c.paused;
        frame([] { drawPlayScreen(paused); });
        EXPECT_GT((int)(rgb(2, c.bandRow) & 255), 150) << c.phase;  // a gold rim row
        game.phase = LevelComplete;
        frame([] { drawPlayScreen(0); });
        // The same row in LevelComplete must not carry that gold rim, so the band belongs to the
        // state checked above.
        EXPECT_LT((int)(rgb(2, c.bandRow) & 255), 150) << c.phase;
    }
}

// Renders the frame straightforwardly and with every saving, and counts differing pixels.
static int planDifference() {
    // Each lambda draws the view with one plan; the first is the reference.
    auto straight = [] { drawGameViewUsing(PlanStraight); };
    auto fast = [] { drawGameViewUsing(PlanFast); };
    auto rims = [] { drawGameViewUsing(PlanFrameRims); };
    auto cached = [] { drawGameViewUsing(PlanBackdropCache); };
    clearCanvas(0, 0, 0);
    std::vector<uint32_t> a = GameViewTestAccess::frame(straight);
    int differing = 0;
    // Unary plus turns the captureless lambdas into plain function pointers, so all three share
    // one element type in the list.
    for (auto plan : {+fast, +rims, +cached}) {
        std::vector<uint32_t> b = GameViewTestAccess::frame(plan);
        // Differences from all three plans are summed, so any mismatch makes the count non-zero.
        for (size_t i = 0; i < a.size(); i++) differing += a[i] != b[i];
    }
    return differing;
}

TEST_F(GameViewTest, EveryPlanGivesTheSamePixels) {
    borderOnly();
    straightTrail(9);
    game.fuse = 3;
    game.stormCount = 1;
    // The storm runs near the top of the field, where it meets the border lines.
    game.storms[0].ax = 10, game.storms[0].ay = 3, game.storms[0].bx = 60, game.storms[0].by = 2;
    // Levels 7 and 8 with the real card where it has been made, then an opaque picture and
    // thumbnail with detail everywhere, then no card at all (the frame then fills whole).
    std::vector<uint32_t> px(960 * 640), thumbPx(60 * 40);
    // Multiplicative hashing gives every pixel a different opaque colour, so any misplaced pixel
    // changes the frame.
    for (int i = 0; i < 960 * 640; i++) px[i] = 0xFF000000u | (uint32_t)(i * 2654435761u >> 8);
    for (int i = 0; i < 60 * 40; i++) thumbPx[i] = 0xFF000000u | (uint32_t)(i * 40503u * 977u);
    SDL_Texture* detail = makeTexture(960, 640, px.data());
    SDL_Texture* detailThumb = makeTexture(60, 40, thumbPx.data());
    // Level 7 comes again after 8, so switching back between levels is covered too.
    for (int level : {7, 8, 7}) {
        game.level = level;
        int slot = cardCacheSlot(level);
        // The slot's entry is overwritten below and restored after all three pictures are tried.
        CardCacheEntry saved = cardCache.entries[slot];
        SDL_Texture* pictures[3][2] = {
            {saved.picture, saved.thumbnail}, {detail, detailThumb}, {nullptr, nullptr}};
        for (auto& p : pictures) {
            cardCache.entries[slot].picture = p[0];
            cardCache.entries[slot].thumbnail = p[1];
            // Playing, LevelComplete and LevelIntro each draw different layers over the card, so
            // each is compared.
            for (int phase : {(int)Playing, (int)LevelComplete, (int)LevelIntro}) {
                game.phase = phase;
                game.phaseSteps = 20;
                EXPECT_EQ(planDifference(), 0) << "level " << level << " phase " << phase;
            }
        }
        cardCache.entries[slot] = saved;
    }
    // A scaled screen takes the straightforward path for the backdrop.
    SDL_RenderSetScale(testCanvas().renderer, 0.5f, 0.5f);
    // Every plan must still match the reference at half scale.
    EXPECT_EQ(planDifference(), 0);
    SDL_RenderSetScale(testCanvas().renderer, 1.0f, 1.0f);
    SDL_DestroyTexture(detail);
    SDL_DestroyTexture(detailThumb);
}

// The won level's panel: share and bonus in reading order, so right-to-left languages show
// the share on the right. Left-to-right languages keep the share left of the middle.
TEST_F(GameViewTest, LevelCompletePanelReadsInTheLanguagesOrder) {
    const int saved = currentLanguage();
    game.phase = LevelComplete;
    game.phaseSteps = 100;
    game.uncoveredPercent = 87;
    game.levelBonus = 9000;
    // Language 5 is en and 13 pl; 20 to 23 are the right-to-left rows.
    struct { int lang, shareRight; } cases[] = {{5, 0}, {13, 0}, {20, 1}, {21, 1}, {22, 1}, {23, 1}};
    for (auto& c : cases) {
        setCurrentLanguage(c.lang);
        frame();
        // Pure white is the share, the cream of the bonus has less blue.
        int white = 0, whiteLeft = 0, cream = 0, creamLeft = 0;
        // Only the panel's text rows, 674 to 705, are scanned across the field's width.
        for (int y = 674; y < 706; y++)
            for (int x = 20; x < 980; x++) {
                uint32_t p = rgb(x, y);
                int r = p & 255, g = (p >> 8) & 255, b = (p >> 16) & 255;
                // White needs all three channels above 250; cream needs green 231 to 249 and blue
                // 191 to 219.
                if (r > 250 && g > 250 && b > 250) white++, whiteLeft += x < 500;
                if (r > 250 && g > 230 && g < 250 && b > 190 && b < 220) cream++, creamLeft += x < 500;
            }
        ASSERT_GT(white, 20) << c.lang;
        ASSERT_GT(cream, 20) << c.lang;
        // Right-to-left puts all the white right of x 500 and all the cream left of it;
        // left-to-right the reverse.
        EXPECT_EQ(whiteLeft == 0, c.shareRight == 1) << c.lang;
        EXPECT_EQ(whiteLeft == white, c.shareRight == 0) << c.lang;
        EXPECT_EQ(creamLeft == cream, c.shareRight == 1) << c.lang;
        EXPECT_EQ(creamLeft == 0, c.shareRight == 0) << c.lang;
    }
    // The language is global, so it is put back for later tests.
    setCurrentLanguage(saved);
}
