// Tests of the claim: fill from the storm anchors, uncover, rim, share, score, bonus, flakes.
#include <gtest/gtest.h>
#include "game_helpers.h"

// A line drawn from the bottom border straight up to the top border at column x,
// closed on (x, 0); the storms' anchors are placed by the caller first.
static void claimStraightLine(int x, int slow) {
    layVerticalTrail(x, 159, 158, 1);
    game.slowDraw = slow;
    game.playerY = 0;
    claimArea();
}

static void placeAnchor(int storm, float x, float y) {
    game.storms[storm].ax = x;
    game.storms[storm].ay = y;
}

TEST(Claim, StraightLineAtSixty) {
    struct Case { int slow; int score; };
    const Case cases[] = {{0, 2370}, {1, 4740}};
    for (const Case& c : cases) {
        quietLevel();
        placeAnchor(0, 110.5f, 60.5f);
        claimStraightLine(60, c.slow);
        SCOPED_TRACE(c.slow);
        EXPECT_EQ(countCells(Clear, 1, 1, 59, 158), 59 * 158);
        EXPECT_EQ(countCells(Frost, 61, 1, 238, 158), 178 * 158);
        EXPECT_EQ(game.uncoveredPercent, 25);
        EXPECT_EQ(game.score, c.score);
        EXPECT_EQ(game.phase, Playing);
        // The rim: the line and the border beside frost stay edge, the rest clears.
        EXPECT_EQ(countCells(Edge, 60, 0, 60, 159), 160);
        EXPECT_EQ(countCells(Edge, 0, 0, 59, 0), 0);
        EXPECT_EQ(countCells(Edge, 0, 0, 0, 159), 0);
        EXPECT_EQ(countCells(Edge, 0, 159, 59, 159), 0);
        EXPECT_EQ(countCells(Edge, 61, 0, 239, 0), 179);
        expectLineFinishedAt(60, 0);
    }
}

TEST(Claim, StormsOnBothSidesKeepBothFrozen) {
    quietLevel(14);
    placeAnchor(0, 30.5f, 80.5f);
    placeAnchor(1, 110.5f, 60.5f);
    claimStraightLine(60, 0);
    EXPECT_EQ(countCells(Clear), 0);
    EXPECT_EQ(countCells(Frost), InteriorCells - 158);
    EXPECT_EQ(game.score, 158 / 4);
    EXPECT_EQ(game.uncoveredPercent, 0);
}

TEST(Claim, OnlyAnchorACounts) {
    quietLevel();
    placeAnchor(0, 110.5f, 60.5f);
    game.storms[0].bx = 30.5f;  // end B on the side that is claimed
    game.storms[0].by = 60.5f;
    claimStraightLine(60, 0);
    EXPECT_EQ(countCells(Clear, 1, 1, 59, 158), 59 * 158);
}

TEST(Claim, RimKeepsEdgeTouchingFrostDiagonally) {
    quietLevel();
    fillGrid(Clear);
    setCell(50, 50, Frost);
    setCell(49, 49, Edge);  // touches the frost at a corner only
    setCell(48, 48, Edge);  // touches nothing
    setCell(51, 50, Edge);  // touches it at a side
    placeAnchor(0, 50.5f, 50.5f);
    game.playerX = 49;
    game.playerY = 49;
    game.trailLength = 0;
    claimArea();
    EXPECT_EQ(cellAt(49, 49), Edge);
    EXPECT_EQ(cellAt(51, 50), Edge);
    EXPECT_EQ(cellAt(48, 48), Clear);
    EXPECT_EQ(cellAt(50, 50), Frost);
    EXPECT_EQ(game.uncoveredPercent, (InteriorCells - 1) * 100 / InteriorCells);
}

TEST(Claim, AnchorOffFrostClaimsEverything) {
    struct Case { const char* name; float ax, ay; };
    const Case cases[] = {
        {"anchor on the line", 60.5f, 80.5f},
        {"anchor on the border", 0.5f, 80.5f},
        {"anchor outside the grid", -3.0f, 80.5f},
    };
    for (const Case& c : cases) {
        quietLevel();
        placeAnchor(0, c.ax, c.ay);
        claimStraightLine(60, 0);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(countCells(Frost), 0);
        EXPECT_EQ(game.uncoveredPercent, 100);
        EXPECT_EQ(game.score, InteriorCells / 4);
        EXPECT_EQ(game.phase, LevelComplete);
        EXPECT_EQ(game.phaseSteps, 0);
        EXPECT_EQ(game.levelBonus, 37000);
        // No frost anywhere: every edge cell clears, the player included, and
        // with no edge left he stays where he was.
        EXPECT_EQ(countCells(Edge), 0);
        EXPECT_EQ(game.playerX, 60);
        EXPECT_EQ(game.playerY, 0);
    }
}

TEST(Claim, BonusFromShareAboveTarget) {
    struct Case { int target; int bonus; };
    const Case cases[] = {{25, 2000}, {20, 7000}, {26, -1}};
    for (const Case& c : cases) {
        quietLevel();
        game.targetPercent = c.target;
        placeAnchor(0, 110.5f, 60.5f);
        claimStraightLine(60, 0);
        if (c.bonus < 0) {
            EXPECT_EQ(game.phase, Playing);
            EXPECT_EQ(game.levelBonus, 0);
        } else {
            EXPECT_EQ(game.phase, LevelComplete);
            EXPECT_EQ(game.levelBonus, c.bonus);
        }
    }
}

TEST(Claim, ClearedPlayerAndSparksMoveToNearestEdge) {
    quietLevel();
    placeAnchor(0, 110.5f, 60.5f);
    game.sparks[0] = {1, 0, 100, 0, -1, -1, 0.0f, 5};
    game.sparks[1] = {1, 100, 0, 1, 0, 1, 0.0f, 5};   // stays on the edge
    game.sparks[2] = {0, 0, 50, 0, 1, -1, 0.0f, 0};   // inactive: left alone
    layVerticalTrail(60, 159, 158, 1);
    game.playerX = 0;  // as if he stood on the left border, which clears
    game.playerY = 80;
    claimArea();
    // The nearest edge is the line, 60 cells away; the ring's top row is searched first.
    EXPECT_EQ(game.playerX, 60);
    EXPECT_EQ(game.playerY, 20);
    EXPECT_EQ(game.sparks[0].x, 60);
    EXPECT_EQ(game.sparks[0].y, 40);
    EXPECT_EQ(game.sparks[0].dirX, 0);
    EXPECT_EQ(game.sparks[0].dirY, -1);
    EXPECT_EQ(game.sparks[1].x, 100);
    EXPECT_EQ(game.sparks[1].y, 0);
    EXPECT_EQ(game.sparks[2].x, 0);
    EXPECT_EQ(game.sparks[2].y, 50);
}

TEST(ClaimFlakes, StartedInsideTheClaimedArea) {
    quietLevel();
    placeAnchor(0, 110.5f, 60.5f);
    claimStraightLine(60, 0);
    int started = 0;
    for (const Flake& f : game.flakes) {
        if (f.life <= 0) continue;
        started++;
        EXPECT_GE(f.life, 50);
        EXPECT_LE(f.life, 79);
        EXPECT_GE(f.kind, 0);
        EXPECT_LE(f.kind, 3);
        EXPECT_GE(f.vy, -0.8f);
        EXPECT_LE(f.vy, -0.2f);
        // Top-left screen pixel of a cell in columns 1..59, rows 1..158.
        EXPECT_GE(f.x, 4 * 1 + 20.0f);
        EXPECT_LE(f.x, 4 * 59 + 20.0f);
        EXPECT_GE(f.y, 4 * 1 + 60.0f);
        EXPECT_LE(f.y, 4 * 158 + 60.0f);
        EXPECT_EQ(((int)f.x - 20) % 4, 0);
        EXPECT_EQ(((int)f.y - 60) % 4, 0);
    }
    // At least a few of the 24 sure rolls start one; a large claim stays far below 64.
    EXPECT_GT(started, 0);
    EXPECT_LT(started, 64);
}

// Each newly claimed cell, row by row, rolls once against the cells claimed so far (trail
// included): the first 24 passing rolls always count, later ones only below 24, and one in four
// passing rolls starts a flake in the next free slot. Replaying the same random sequence over
// the claimed columns 1..59 gives every flake the claim started, in its slot.
TEST(ClaimFlakes, TwentyFourSureRollsThenOneInN) {
    quietLevel();
    placeAnchor(0, 110.5f, 60.5f);
    srand(5);
    claimStraightLine(60, 0);
    srand(5);
    Flake want[MaxFlakes] = {};
    int claimed = 0, passed = 0, started = 0;
    for (int y = 1; y <= 158; y++) {
        for (int x = 1; x <= 59; x++) {
            claimed++;
            int r = rand() % (158 + claimed);
            if (r >= 24 && passed >= 24) continue;
            passed++;
            if ((rand() & 3) != 0 || started == MaxFlakes) continue;
            Flake& f = want[started++];
            f.x = 4.0f * x + 20.0f;
            f.y = 4.0f * y + 60.0f;
            f.vy = (float)rand() / 2147483648.0f * 0.6f - 0.8f;
            f.life = rand() % 30 + 50;
            f.kind = rand() % 4;
        }
    }
    EXPECT_GT(passed, 24);  // the claim is large enough for late rolls to pass too
    for (int i = 0; i < MaxFlakes; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(game.flakes[i].life, want[i].life);
        EXPECT_EQ(game.flakes[i].x, want[i].x);
        EXPECT_EQ(game.flakes[i].y, want[i].y);
        EXPECT_EQ(game.flakes[i].vy, want[i].vy);
        EXPECT_EQ(game.flakes[i].kind, want[i].kind);
    }
}

TEST(ClaimFlakes, NoneWhenAllSlotsAreBusy) {
    quietLevel();
    for (int i = 0; i < MaxFlakes; i++) game.flakes[i] = {1.0f * i, 500.0f, -0.5f, 40, i % 4};
    placeAnchor(0, 110.5f, 60.5f);
    claimStraightLine(60, 0);
    for (int i = 0; i < MaxFlakes; i++) {
        EXPECT_EQ(game.flakes[i].x, 1.0f * i);
        EXPECT_EQ(game.flakes[i].y, 500.0f);
        EXPECT_EQ(game.flakes[i].life, 40);
    }
    EXPECT_EQ(game.uncoveredPercent, 25);
}

TEST(ClaimFlakes, LowestFreeSlotTaken) {
    quietLevel();
    for (int i = 0; i < MaxFlakes; i++) game.flakes[i] = {0.0f, 500.0f, -0.5f, 40, 0};
    game.flakes[17].life = 0;
    game.flakes[40].life = -3;
    placeAnchor(0, 110.5f, 60.5f);
    claimStraightLine(60, 0);
    EXPECT_GT(game.flakes[17].life, 40);
    EXPECT_NE(game.flakes[17].y, 500.0f);
}

TEST(Flakes, RiseEveryStepInEveryPhase) {
    const GamePhase phases[] = {LevelIntro, Dying, GameOver, Victory};
    for (GamePhase phase : phases) {
        quietLevel();
        game.phase = phase;
        game.flakes[3] = {100.0f, 200.0f, -0.5f, 2, 1};
        stepGame(inputOf(0));
        EXPECT_EQ(game.flakes[3].life, 1);
        EXPECT_EQ(game.flakes[3].y, 199.5f);
        stepGame(inputOf(0));
        stepGame(inputOf(0));
        EXPECT_EQ(game.flakes[3].life, 0);
        EXPECT_EQ(game.flakes[3].y, 199.0f);
        EXPECT_EQ(game.flakes[3].x, 100.0f);
    }
}

TEST(ExtraLife, OnePerStepAndFlashCountdown) {
    struct Case { int score; int next; int lives[3]; int nextAfter; int flash; };
    const Case cases[] = {
        {24999, 25000, {3, 3, 3}, 25000, 0},
        {25000, 25000, {4, 4, 4}, 50000, 117},
        {60000, 25000, {4, 5, 5}, 75000, 118},
        {80000, 25000, {4, 5, 6}, 100000, 119},
    };
    for (const Case& c : cases) {
        quietLevel();
        game.phase = GameOver;
        game.score = c.score;
        game.nextLifeScore = c.next;
        game.extraLifeFlash = 0;
        for (int i = 0; i < 3; i++) {
            stepGame(inputOf(0));
            EXPECT_EQ(game.lives, c.lives[i]) << c.score << " step " << i;
        }
        EXPECT_EQ(game.nextLifeScore, c.nextAfter) << c.score;
        EXPECT_EQ(game.extraLifeFlash, c.flash) << c.score;
    }
}
