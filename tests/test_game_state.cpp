// Tests of the game record's shared pieces: the edge search, the debug line, level set-up.
#include <gtest/gtest.h>
#include <string>
#include "game_helpers.h"

// Fields of one nearest-edge case: the start cell, up to three edge cells, and the cell expected
// to be found.
struct EdgeCase {
    const char* name;
    TrailPoint from;
    TrailPoint edges[3];
    int edgeCount;
    TrailPoint expected;
};

// The search returns the start if it is an edge. Otherwise it tries rings of growing distance,
// taking each ring's top row left to right, then the side cells left before right row by row, then
// the bottom row. (10, 7) is three rings away and (12, 12) two, so (12, 12) wins.
TEST(NearestEdge, RingOrderAndTies) {
    const EdgeCase cases[] = {
        {"already on edge", {10, 10}, {{10, 10}, {11, 10}}, 2, {10, 10}},
        {"top row of ring before lower rows", {10, 10}, {{9, 10}, {11, 9}}, 2, {11, 9}},
        {"left-most of the top row", {10, 10}, {{11, 9}, {9, 9}, {10, 9}}, 3, {9, 9}},
        {"left side before right side", {10, 10}, {{11, 10}, {9, 10}}, 2, {9, 10}},
        {"middle row before bottom row", {10, 10}, {{9, 11}, {11, 10}}, 2, {11, 10}},
        {"left-most of the bottom row", {10, 10}, {{11, 11}, {9, 11}}, 2, {9, 11}},
        {"nearer ring wins over upper cell", {10, 10}, {{10, 7}, {12, 12}}, 2, {12, 12}},
        {"ring partly off the grid", {0, 0}, {{3, 1}}, 1, {3, 1}},
        {"far corner to far corner", {0, 0}, {{239, 159}}, 1, {239, 159}},
        {"outside the grid", {-5, 3}, {{0, 3}}, 1, {0, 3}},
    };
    for (const EdgeCase& c : cases) {
        fillGrid(Frost);
        for (int i = 0; i < c.edgeCount; i++) setCell(c.edges[i].x, c.edges[i].y, Edge);
        TrailPoint p = nearestEdge(c.from.x, c.from.y);
        EXPECT_EQ(p.x, c.expected.x) << c.name;
        EXPECT_EQ(p.y, c.expected.y) << c.name;
    }
}

// On a grid with no edge cell, the start position comes back unchanged.
TEST(NearestEdge, NoEdgeLeavesPosition) {
    const uint8_t codes[] = {Frost, Clear, Trail};
    for (uint8_t code : codes) {
        fillGrid(code);
        TrailPoint p = nearestEdge(37, 81);
        EXPECT_EQ(p.x, 37);
        EXPECT_EQ(p.y, 81);
    }
}

// Captures what printPlayerDebug writes to stdout and returns it as a string.
static std::string debugLine() {
    testing::internal::CaptureStdout();
    printPlayerDebug();
    return testing::internal::GetCapturedStdout();
}

TEST(PrintPlayerDebug, EmptyTrailAndBurningFuse) {
    quietLevel();
    // With no trail, the last point prints as -1,-1 and the unlit fuse as -1.0.
    EXPECT_EQ(debugLine(), "pibbo 120,159 tegner 0 nspor 0 sidste -1,-1 lunte -1.0\n");
    layVerticalTrail(33, 159, 158, 150);
    game.fuse = 1.35f;
    // A trail from 158 up to 150 has 9 cells, and a fuse of 1.35 prints with one decimal as 1.4.
    EXPECT_EQ(debugLine(), "pibbo 33,150 tegner 1 nspor 9 sidste 33,150 lunte 1.4\n");
}

// Fields of one set-up case, one row per level index.
struct LevelCase {
    int level;
    int target;
    int storms;
    int sparks;
    // Where the last placed spark ends up after being walked along the edge.
    TrailPoint lastSpark;
    int lastDirX, lastDirY;
};

// Set-up must keep score, lives and the extra-life flash. It places storms at fixed points with
// speed e = level * 0.011 + 0.55 (0.704 at level 14) and activates the listed number of sparks.
// The random seed makes the storm clocks reproducible.
TEST(SetupLevel, TargetsStormsAndSparks) {
    const LevelCase cases[] = {
        {0, 65, 1, 1, {120, 0}, -1, 0},
        {4, 66, 1, 2, {150, 0}, 1, 0},
        {14, 69, 2, 3, {60, 0}, -1, 0},
        {15, 70, 1, 3, {60, 0}, -1, 0},
        {35, 76, 2, 5, {0, 0}, -1, 0},   // slot 4: 120 cells left ends in the corner
        {49, 80, 2, 5, {0, 0}, -1, 0},
    };
    for (const LevelCase& c : cases) {
        srand(5);
        game.score = 4321;
        game.lives = 2;
        game.extraLifeFlash = 17;
        setupLevel(c.level);
        SCOPED_TRACE(c.level);
        EXPECT_EQ(game.level, c.level);
        EXPECT_EQ(game.targetPercent, c.target);
        EXPECT_EQ(game.stormCount, c.storms);
        EXPECT_EQ(game.phase, LevelIntro);
        EXPECT_EQ(game.phaseSteps, 0);
        EXPECT_EQ(game.score, 4321);
        EXPECT_EQ(game.lives, 2);
        EXPECT_EQ(game.extraLifeFlash, 17);
        const float ax[2] = {110, 160};
        for (int i = 0; i < c.storms; i++) {
            const Snowstorm& s = game.storms[i];
            EXPECT_EQ(s.ax, ax[i]);
            EXPECT_EQ(s.ay, 60.0f);
            EXPECT_EQ(s.bx, ax[i] + 14);
            EXPECT_EQ(s.by, 68.0f);
            float e = c.level * 0.011f + 0.55f;
            EXPECT_EQ(s.avx, e);
            EXPECT_EQ(s.avy, 0.6f * e);
            EXPECT_EQ(s.bvx, -0.5f * e);
            EXPECT_EQ(s.bvy, e);
            EXPECT_EQ(s.historyCount, 0);
        }
        int active = 0;
        for (const Spark& s : game.sparks) active += s.active;
        EXPECT_EQ(active, c.sparks);
        const Spark& last = game.sparks[c.sparks - 1];
        EXPECT_EQ(last.x, c.lastSpark.x);
        EXPECT_EQ(last.y, c.lastSpark.y);
        EXPECT_EQ(last.dirX, c.lastDirX);
        EXPECT_EQ(last.dirY, c.lastDirY);
        EXPECT_EQ(game.sparks[0].x, 120);
        EXPECT_EQ(game.sparks[0].y, 0);
        EXPECT_EQ(game.sparks[0].turnSide, -1);
        // The storm clocks are the first random numbers of the set-up, storm 0 first,
        // and the set-up draws no others.
        srand(5);
        // Reseeding and drawing again gives the clocks in order, one draw per storm.
        for (int i = 0; i < c.storms; i++) EXPECT_EQ(game.storms[i].clock, rand() % 1000);
        srand(5);
        setupLevel(c.level);
        EXPECT_EQ(randDrawsSince(5), c.storms);
    }
}

TEST(SetupLevel, TargetFormulaOverAllLevels) {
    // Boundaries of the target table: first and last level index of each share.
    const int firstOf[16] = {0, 2, 5, 9, 12, 15, 18, 22, 25, 28, 32, 35, 38, 41, 45, 48};
    for (int t = 0; t < 16; t++) {
        int last = t < 15 ? firstOf[t + 1] - 1 : 49;
        for (int level : {firstOf[t], last}) {
            // game.level is set to an impossible value before each call, so the test does not
            // depend on the level left by an earlier call.
            game.level = -1;
            setupLevel(level);
            EXPECT_EQ(game.targetPercent, 65 + t) << level;
        }
    }
}

TEST(SetupLevel, FreshGridAndPlayer) {
    quietLevel();
    game.cells[cellIndex(50, 50)] = Clear;
    game.moveCount = 99;
    game.fuse = 3;
    game.flakes[7].life = 20;
    game.uncoveredPercent = 40;
    game.levelBonus = 500;
    setupLevel(2);
    // 2 * 240 + 2 * 158 = 796 border cells: two full rows plus the two side columns without their
    // corners.
    EXPECT_EQ(countCells(Edge), 2 * 240 + 2 * 158);
    EXPECT_EQ(countCells(Frost, 1, 1, 238, 158), InteriorCells);
    EXPECT_EQ(game.playerX, 120);
    EXPECT_EQ(game.playerY, 159);
    EXPECT_EQ(game.lastDirX, 1);
    EXPECT_EQ(game.lastDirY, 0);
    EXPECT_EQ(game.moveCount, 0);
    EXPECT_EQ(game.fuse, -1.0f);
    EXPECT_EQ(game.flakes[7].life, 0);
    EXPECT_EQ(game.uncoveredPercent, 0);
    EXPECT_EQ(game.levelBonus, 0);
    EXPECT_EQ(game.trailLength, 0);
    EXPECT_EQ(game.drawing, 0);
}

// Starting a game resets score to 0, lives to 3 and the next-life score to 25000, then sets up the
// chosen level, whose target 66 comes from the table.
TEST(StartGame, ResetsScoreLivesAndStartsLevel) {
    game.score = 999;
    game.lives = 1;
    game.nextLifeScore = 75000;
    startGame(3);
    EXPECT_EQ(game.level, 3);
    EXPECT_EQ(game.targetPercent, 66);
    EXPECT_EQ(game.score, 0);
    EXPECT_EQ(game.lives, 3);
    EXPECT_EQ(game.nextLifeScore, 25000);
    EXPECT_EQ(game.phase, LevelIntro);
}

TEST(StartGame, PlaysTheLevelTune) {
    ASSERT_TRUE(musicObservable());
    // Level index paired with its expected tune: levels 0 and 3 play tune 1, 4 tune 2, and 8 tune
    // 3.
    const int tracks[][2] = {{0, LevelTune1}, {3, LevelTune1}, {4, LevelTune2}, {8, LevelTune3}};
    for (const auto& t : tracks) {
        playMusic(Silence);
        startGame(t[0]);
        EXPECT_EQ(audio.currentTrack, t[1]) << t[0];
    }
}

TEST(SetupStorm, CandidateSearch) {
    quietLevel();
    // A blocked first candidate: random cells are drawn, x then y, until one is open.
    setCell(110, 60, Edge);
    srand(7);
    setupStorm(0, 0);
    srand(7);
    // Draws are x in 2..237 and then y in 2..157, and the storm clock is the next draw after the
    // accepted cell.
    float x = (float)(rand() % 236 + 2), y = (float)(rand() % 156 + 2);
    int clock = rand() % 1000;
    EXPECT_EQ(game.storms[0].ax, x);
    EXPECT_EQ(game.storms[0].ay, y);
    EXPECT_EQ(game.storms[0].clock, clock);

    // Nothing open anywhere: the 200th draw is taken untested, and B stays on A.
    fillGrid(Clear);
    srand(9);
    setupStorm(1, 0);
    srand(9);
    // With no open cell, 199 pairs are drawn and rejected. The 200th pair is taken without a test,
    // and its clock follows it.
    for (int i = 0; i < 199 * 2; i++) rand();
    x = (float)(rand() % 236 + 2);
    y = (float)(rand() % 156 + 2);
    clock = rand() % 1000;
    EXPECT_EQ(game.storms[1].ax, x);
    EXPECT_EQ(game.storms[1].ay, y);
    EXPECT_EQ(game.storms[1].bx, x);
    EXPECT_EQ(game.storms[1].by, y);
    EXPECT_EQ(game.storms[1].clock, clock);
}

// (117, 64) lies on the segment from A at (110, 60) to B at (124, 68), so B is pulled back onto A.
// The set-up then draws nothing but the clock.
TEST(SetupStorm, BlockedSegmentKeepsBOnA) {
    quietLevel();
    setCell(117, 64, Edge);  // on the segment from (110, 60) to (124, 68)
    srand(3);
    setupStorm(0, 10);
    EXPECT_EQ(game.storms[0].ax, 110.0f);
    EXPECT_EQ(game.storms[0].bx, 110.0f);
    EXPECT_EQ(game.storms[0].by, 60.0f);
    EXPECT_EQ(randDrawsSince(3), 1);
}
