// Tests of the sparks, the fuse and the snowstorms: motion, spawning and catching.
#include <gtest/gtest.h>
#include <cstdlib>
#include "game_helpers.h"

// One moveSpark call as data: the start cell, direction and turnSide, and the cell and direction
// expected after it. When freshGrid is false, only the first edgeCount entries of edges become
// Edge on an otherwise Clear grid.
struct SparkMoveCase {
    const char* name;
    TrailPoint edges[4];
    int edgeCount;
    bool freshGrid;  // the level's border instead of the listed cells
    int x, y, dirX, dirY, turnSide;
    int toX, toY, toDirX, toDirY;
};

// Read together, the cases give the order in which a spark picks its next cell: the turn toward
// turnSide first (heading right, turnSide 1 turns up and -1 turns down), then straight on, then
// the other side, then back. With no edge beside it, the spark keeps both its cell and its
// direction.
TEST(MoveSpark, KeepsOneHandOnTheWall) {
    const SparkMoveCase cases[] = {
        {"top border, cannot turn up", {}, 0, true, 50, 0, 1, 0, 1, 51, 0, 1, 0},
        {"top-right corner turns down", {}, 0, true, 239, 0, 1, 0, 1, 239, 1, 0, 1},
        {"top-left corner, right-hand spark", {}, 0, true, 0, 0, -1, 0, -1, 0, 1, 0, 1},
        {"left border going down turns onto bottom", {}, 0, true, 0, 159, 0, 1, -1, 1, 159, 1, 0},
        {"dead end turns back", {{10, 10}, {9, 10}}, 2, false, 10, 10, 1, 0, 1, 9, 10, -1, 0},
        {"junction, left turn preferred", {{10, 10}, {11, 10}, {10, 9}, {10, 11}}, 4, false, 10, 10, 1, 0, 1, 10, 9, 0, -1},
        {"junction, right turn preferred", {{10, 10}, {11, 10}, {10, 9}, {10, 11}}, 4, false, 10, 10, 1, 0, -1, 10, 11, 0, 1},
        {"straight before the other side", {{10, 10}, {11, 10}, {10, 11}}, 3, false, 10, 10, 1, 0, 1, 11, 10, 1, 0},
        {"other side before back", {{10, 10}, {9, 10}, {10, 11}}, 3, false, 10, 10, 1, 0, 1, 10, 11, 0, 1},
        {"no edge around: stays", {{10, 10}}, 1, false, 10, 10, 0, -1, 1, 10, 10, 0, -1},
    };
    for (const SparkMoveCase& c : cases) {
        quietLevel();
        // Filling with Clear first makes the listed cells the only edges, so a case controls every
        // neighbour the spark can see.
        if (!c.freshGrid) {
            fillGrid(Clear);
            for (int i = 0; i < c.edgeCount; i++) setCell(c.edges[i].x, c.edges[i].y, Edge);
        }
        // moveSpark works on a local copy, so one step is checked apart from stepGame's credit and
        // catching.
        Spark s = {1, c.x, c.y, c.dirX, c.dirY, c.turnSide, 0.0f, 0};
        moveSpark(s);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(s.x, c.toX);
        EXPECT_EQ(s.y, c.toY);
        EXPECT_EQ(s.dirX, c.toDirX);
        EXPECT_EQ(s.dirY, c.toDirY);
    }
}

// The table shows the entry is always column 120. It is on bottom row 159 only when the player is
// in columns 71..169 and rows up to 79, and on top row 0 otherwise. For example, (70, 30) is one
// column outside that band and (120, 80) is one row below it, so both enter at the top.
TEST(SpawnSpark, EntryPointAndSlotSides) {
    struct Case { int px, py; int sparkY; };
    const Case cases[] = {
        {120, 159, 0}, {120, 79, 159}, {120, 80, 0}, {71, 30, 159}, {70, 30, 0}, {169, 30, 159}, {170, 30, 0},
    };
    for (const Case& c : cases) {
        quietLevel();
        game.playerX = c.px;
        game.playerY = c.py;
        spawnSpark();
        spawnSpark();
        SCOPED_TRACE(testing::Message() << c.px << "," << c.py);
        for (int k = 0; k < 2; k++) {
            const Spark& s = game.sparks[k];
            EXPECT_EQ(s.active, 1);
            EXPECT_EQ(s.x, 120);
            EXPECT_EQ(s.y, c.sparkY);
            // Slot 0 gets turnSide -1 and slot 1 gets 1, and each starts heading along the row
            // toward its own turn side. Slot 2 stays free after two spawns.
            EXPECT_EQ(s.turnSide, k == 0 ? -1 : 1);
            EXPECT_EQ(s.dirX, s.turnSide);
            EXPECT_EQ(s.dirY, 0);
        }
        EXPECT_EQ(game.sparks[2].active, 0);
    }
}

// With one edge cell on a Clear grid, the spark lands on (125, 3), so the entry is the edge found
// near column 120, not a fixed cell.
TEST(SpawnSpark, EntryFollowsTheEdge) {
    quietLevel();
    fillGrid(Clear);
    setCell(125, 3, Edge);
    spawnSpark();
    EXPECT_EQ(game.sparks[0].x, 125);
    EXPECT_EQ(game.sparks[0].y, 3);
}

TEST(SpawnSpark, FullTableAndFreedSlot) {
    quietLevel();
    // MaxSparks spawns fill every slot. Freeing slot 5 and spawning again reuses that slot and
    // overwrites its stale x of 7 with the entry column.
    for (int i = 0; i < MaxSparks; i++) spawnSpark();
    for (const Spark& s : game.sparks) EXPECT_EQ(s.active, 1);
    game.sparks[5].active = 0;
    game.sparks[5].x = 7;
    spawnSpark();
    EXPECT_EQ(game.sparks[5].active, 1);
    EXPECT_EQ(game.sparks[5].x, 120);
    EXPECT_EQ(game.sparks[5].turnSide, 1);
}

// Sets the no-sparks variable for the life of a scope.
struct NoSparks {
    // The destructor removes the variable, so it cannot leak into later tests even when an ASSERT
    // leaves the test early.
    NoSparks() { setenv("VINTERKORT_UDEN_GNISTER", "", 1); }
    ~NoSparks() { unsetenv("VINTERKORT_UDEN_GNISTER"); }
};

TEST(SpawnSpark, EnvironmentTurnsSparksOff) {
    NoSparks off;
    for (int level : {0, 35}) {
        // Seeding first makes startGame reproducible for both levels.
        srand(1);
        startGame(level);
        for (const Spark& s : game.sparks) EXPECT_EQ(s.active, 0);
        spawnSpark();
        game.phase = Playing;
        // The timer is set beyond the longest interval in TimedSpawn's table, so the timed spawn
        // would fire here if sparks were allowed.
        game.sparkSpawnTimer = 10000;
        stepGame(inputOf(0));
        for (const Spark& s : game.sparks) EXPECT_EQ(s.active, 0);
    }
}

TEST(SpawnSpark, EnvironmentSilencesSpawnSound) {
    // ASSERT stops the test where effects cannot be observed, so the EXPECT_FALSE below cannot
    // pass by default.
    ASSERT_TRUE(soundObservable());
    quietLevel();
    // Clearing effects before each spawn makes effectStarted see only that one spawn.
    clearEffects();
    spawnSpark();
    EXPECT_TRUE(effectStarted(SparkSpawn));
    NoSparks off;
    clearEffects();
    spawnSpark();
    EXPECT_FALSE(effectStarted(SparkSpawn));
}

// The intervals fit 1920 minus 60 for every three levels: level 35 gives 1920 - 60 * 11 = 1260,
// and level 49 gives 1920 - 60 * 16 = 960. A full table (3 at level 0, 7 at level 35) gets no new
// spark when the interval runs out.
TEST(TimedSpawn, IntervalAndLimit) {
    struct Case { int level; int active; int interval; int activeAfter; };
    const Case cases[] = {
        {0, 1, 1920, 2}, {0, 3, 1920, 3}, {2, 1, 1920, 2}, {3, 1, 1860, 2}, {35, 6, 1260, 7},
        {35, 7, 1260, 7}, {49, 4, 960, 5},
    };
    for (const Case& c : cases) {
        quietLevel(c.level);
        for (int i = 0; i < c.active; i++) spawnSpark();
        // The timer starts two steps short. The first step brings it to interval - 1, and the
        // second reaches the interval, which spawns and resets the timer to 0.
        game.sparkSpawnTimer = c.interval - 2;
        stepGame(inputOf(0));
        SCOPED_TRACE(c.level);
        EXPECT_EQ(game.sparkSpawnTimer, c.interval - 1);
        stepGame(inputOf(0));
        EXPECT_EQ(game.sparkSpawnTimer, 0);
        int active = 0;
        for (const Spark& s : game.sparks) active += s.active;
        EXPECT_EQ(active, c.activeAfter);
    }
}

// At level 10 the speed is 10 * 0.007 + 0.42 = 0.49. The credit passes 1 on steps 3, 5, 7 and 9,
// so the spark spawned at column 120, heading left, ends at 116.
TEST(Sparks, SpeedAndAge) {
    quietLevel(10);
    spawnSpark();
    for (int i = 0; i < 10; i++) stepGame(inputOf(0));
    // 0.49 cells per step: a cell every second or third step.
    EXPECT_EQ(game.sparks[0].age, 10);
    EXPECT_EQ(game.sparks[0].x, 116);
    // The same float additions replay the credit exactly, so the comparison can use exact
    // equality.
    float credit = 0;
    for (int i = 0; i < 10; i++) {
        credit += 10 * 0.007f + 0.42f;
        if (credit >= 1) credit -= 1;
    }
    EXPECT_EQ(game.sparks[0].moveCredit, credit);
}

TEST(Sparks, CatchNextToPlayerUnlessShielded) {
    struct Case { int shield; bool caught; };
    // A shield of 1 still lets the catch through in that step, so only 2 or more steps left
    // protect the player.
    const Case cases[] = {{0, true}, {1, true}, {2, false}, {120, false}};
    for (const Case& c : cases) {
        quietLevel();
        game.shieldSteps = c.shield;
        sparkBesidePlayer();
        stepGame(inputOf(0));
        SCOPED_TRACE(c.shield);
        EXPECT_EQ(game.sparks[0].x, 121);
        EXPECT_EQ(game.phase, c.caught ? Dying : Playing);
        if (c.caught) {
            // The hit is reported at the spark's new cell, not at the player's.
            EXPECT_EQ(game.hitX, 121);
            EXPECT_EQ(game.hitY, 159);
            EXPECT_EQ(game.phaseSteps, 0);
        }
    }
}

TEST(Sparks, CatchEndsTheStepAtOnce) {
    quietLevel();
    sparkBesidePlayer();
    // Spark 1 has 0.9 credit, so it would move this step if the step went on.
    game.sparks[1] = {1, 50, 0, 1, 0, 1, 0.9f, 0};
    int clock = game.storms[0].clock;
    stepGame(inputOf(0));
    EXPECT_EQ(game.phase, Dying);
    EXPECT_EQ(game.sparks[1].x, 50);
    EXPECT_EQ(game.sparks[1].age, 0);
    // Spark 1 neither moved nor aged and the storm's clock did not advance, so the catch returns
    // before any later spark or storm is updated.
    EXPECT_EQ(game.storms[0].clock, clock);
}

// A line of ten points hanging down from the top border at column 10, far from the storm.
static void standStillOnTenPointLine() {
    quietLevel();
    layVerticalTrail(10, 0, 1, 10);
}

// The fuse stays at -1 through 40 standing steps, then grows 0.45 per step. The 21st advance
// catches the player at his own cell, the trail's end at (10, 10).
TEST(Fuse, CatchesOnTwentyFirstAdvance) {
    standStillOnTenPointLine();
    for (int step = 1; step <= 40; step++) {
        stepGame(inputOf(0));
        // ASSERT stops the loop at the first wrong step instead of repeating the failure forty
        // times.
        ASSERT_EQ(game.fuse, -1.0f) << step;
        ASSERT_EQ(game.idleSteps, step);
    }
    for (int advance = 1; advance <= 20; advance++) {
        stepGame(inputOf(0));
        ASSERT_EQ(game.phase, Playing) << advance;
        EXPECT_NEAR(game.fuse, 0.45f * advance, 1e-4f);
    }
    EXPECT_EQ(game.fuse, 8.999998f);  // twenty single-precision additions fall just short of 9
    stepGame(inputOf(0));
    EXPECT_EQ(game.phase, Dying);
    EXPECT_EQ(game.hitX, 10);
    EXPECT_EQ(game.hitY, 10);
}

TEST(Fuse, BurnsEvenWhileShielded) {
    standStillOnTenPointLine();
    game.shieldSteps = 120;
    // 61 steps are the 40 idle steps plus 21 advances, so the catch comes exactly as it does
    // without a shield.
    for (int step = 0; step < 61; step++) stepGame(inputOf(0));
    EXPECT_EQ(game.phase, Dying);
}

TEST(Fuse, HissesOnEverySixthAdvanceAtFirst) {
    ASSERT_TRUE(soundObservable());
    standStillOnTenPointLine();
    for (int step = 0; step < 40; step++) stepGame(inputOf(0));
    for (int advance = 1; advance <= 20; advance++) {
        // Clearing before each step limits effectStarted to that advance. Within the first twenty,
        // the hiss comes on advances 6, 12 and 18.
        clearEffects();
        stepGame(inputOf(0));
        EXPECT_EQ(effectStarted(FuseHiss), advance % 6 == 0) << advance;
    }
}

TEST(Fuse, OneMovePutsItOut) {
    standStillOnTenPointLine();
    // After 58 steps the fuse has advanced 18 times, to about 8.1.
    for (int step = 0; step < 58; step++) stepGame(inputOf(0));
    ASSERT_GT(game.fuse, 7.0f);
    // A credit of 0.9 makes the down move happen in this one step, so the trail grows to 11
    // points.
    game.moveCredit = 0.9f;
    stepGame(inputOf(MoveDown | DrawFast));
    EXPECT_EQ(game.trailLength, 11);
    EXPECT_EQ(game.fuse, -1.0f);
    EXPECT_EQ(game.idleSteps, 0);
    // Standing again starts the count from the beginning.
    for (int step = 0; step < 40; step++) stepGame(inputOf(0));
    EXPECT_EQ(game.fuse, -1.0f);
    stepGame(inputOf(0));
    EXPECT_EQ(game.fuse, 0.45f);
}

TEST(Fuse, OnlyWhileDrawing) {
    quietLevel();
    for (int step = 0; step < 100; step++) stepGame(inputOf(0));
    // Without a trail, standing is not counted, and the fuse never lights.
    EXPECT_EQ(game.idleSteps, 0);
    EXPECT_EQ(game.fuse, -1.0f);
}

// A storm laid from A to B with both ends heading apart along the line, A backwards.
static void layStorm(int i, float ax, float ay, float bx, float by) {
    Snowstorm& s = game.storms[i];
    s.ax = ax; s.ay = ay; s.bx = bx; s.by = by;
    float dx = bx - ax, dy = by - ay, len = sqrtf(dx * dx + dy * dy);
    // A zero-length storm gets dx = 1, so A heads (-1, 0) and B (1, 0). Without this, the division
    // by len would give NaN velocities.
    if (len == 0) {  // a point: the ends head apart left and right
        dx = 1;
        len = 1;
    }
    // For A (45.5, 80.5) and B (75.5, 80.5), dx = 30 and len = 30, so avx = -1 and bvx = 1.
    s.avx = -dx / len; s.avy = -dy / len;
    s.bvx = dx / len; s.bvy = dy / len;
    s.turnA = s.turnB = 0;
    s.stuckSteps = 0;
}

TEST(Storm, TouchingTheTrailCatchesFarFromPlayer) {
    struct Case { int shield; bool caught; };
    const Case cases[] = {{0, true}, {5, false}};
    for (const Case& c : cases) {
        quietLevel();
        // The trail is column 60 from row 159 up to row 2. The storm crosses it at row 80, far
        // from the player.
        layVerticalTrail(60, 159, 158, 2);  // the player is at the top end, (60, 2)
        game.shieldSteps = c.shield;
        layStorm(0, 45.5f, 80.5f, 75.5f, 80.5f);
        stepGame(inputOf(0));
        SCOPED_TRACE(c.shield);
        EXPECT_EQ(game.phase, c.caught ? Dying : Playing);
        if (c.caught) {
            EXPECT_EQ(game.hitX, 60);
            EXPECT_NEAR(game.hitY, 80, 1);
        } else {
            // The storm lies across the trail without effect.
            EXPECT_LT(game.storms[0].ax, 60.0f);
            EXPECT_GT(game.storms[0].bx, 60.0f);
        }
    }
}

TEST(Storm, NextToPlayerCatchesOnlyWhileDrawing) {
    struct Case { bool drawing; bool caught; };
    const Case cases[] = {{false, false}, {true, true}};
    for (const Case& c : cases) {
        quietLevel();
        if (c.drawing) layVerticalTrail(120, 159, 158, 150);
        int py = game.playerY;
        // The storm lies one row above the player, across columns 115 to 125.
        layStorm(0, 115.5f, py - 0.5f, 125.5f, py - 0.5f);
        stepGame(inputOf(0));
        SCOPED_TRACE(c.drawing);
        EXPECT_EQ(game.phase, c.caught ? Dying : Playing);
        if (c.caught) {
            EXPECT_LE(abs(game.hitX - 120), 1);
            EXPECT_EQ(game.hitY, py - 1);
        }
    }
}

TEST(Storm, BouncesOffTheBorder) {
    quietLevel();
    layStorm(0, 1.2f, 80.5f, 1.2f, 90.5f);
    game.storms[0].avx = game.storms[0].bvx = -1;
    game.storms[0].avy = game.storms[0].bvy = 0;
    stepGame(inputOf(0));
    const Snowstorm& s = game.storms[0];
    // A's position is unchanged: the blocked move is dropped, both ends' x velocities turn
    // positive, and the step counts as stuck.
    EXPECT_EQ(s.ax, 1.2f);
    EXPECT_EQ(s.ay, 80.5f);
    EXPECT_GT(s.avx, 0.0f);
    EXPECT_GT(s.bvx, 0.0f);
    EXPECT_EQ(s.stuckSteps, 1);
}

TEST(Storm, StuckFortyStepsStartsAfresh) {
    quietLevel();
    layStorm(0, 1.2f, 80.5f, 1.2f, 90.5f);
    game.storms[0].avx = game.storms[0].bvx = -1;
    game.storms[0].avy = game.storms[0].bvy = 0;
    game.storms[0].stuckSteps = 40;
    stepGame(inputOf(0));
    const Snowstorm& s = game.storms[0];
    EXPECT_EQ(s.stuckSteps, 0);
    EXPECT_EQ(s.ax, 1.2f);
    // After 40 stuck steps the storm restarts around A: B lies within one cell of A, and the
    // velocities are at most 1 per axis.
    EXPECT_LE(fabsf(s.bx - s.ax), 1.0f);
    EXPECT_LE(fabsf(s.by - s.ay), 1.0f);
    EXPECT_LE(fabsf(s.avx), 1.0f);
    EXPECT_LE(fabsf(s.avy), 1.0f);
}

TEST(Storm, WalledInAnchorJumpsAlongTheSpiral) {
    struct Case { const char* name; int clearRadius; float toX, toY; };
    const Case cases[] = {
        {"first spiral cell", 0, 101.5f, 80.5f},
        {"two rings cleared", 2, 103.5f, 80.5f},
    };
    for (const Case& c : cases) {
        quietLevel();
        // With radius 2, the 5 by 5 Clear block means the first two rings hold no landing cell,
        // and the anchor jumps to the first cell beyond them, (103, 80).
        for (int y = 80 - c.clearRadius; y <= 80 + c.clearRadius; y++)
            for (int x = 100 - c.clearRadius; x <= 100 + c.clearRadius; x++) setCell(x, y, Clear);
        // The anchor sits on a cleared cell with every neighbour blocked.
        for (int y = 78; y <= 82 && c.clearRadius == 0; y++)
            for (int x = 98; x <= 102; x++)
                if (x != 100 || y != 80) setCell(x, y, (x == 101 && y == 80) ? Frost : Edge);
        layStorm(0, 100.5f, 80.5f, 100.5f, 80.5f);
        stepGame(inputOf(0));
        SCOPED_TRACE(c.name);
        EXPECT_EQ(game.storms[0].ax, c.toX);
        EXPECT_EQ(game.storms[0].ay, c.toY);
        EXPECT_EQ(game.storms[0].bx, c.toX);
        EXPECT_EQ(game.storms[0].by, c.toY);
    }
}

// The spiral's sixteen directions are 0.39 radians apart, so the last one of a ring points a
// little short of the first: on the tenth ring it finds (109, 76), and no other direction of
// the first ten rings does.
TEST(Storm, SpiralDirectionsTurnBySixteenths) {
    quietLevel();
    // The Clear block reaches 12 cells from the anchor, so (109, 76) is the only Frost cell within
    // the first ten rings.
    for (int y = 68; y <= 92; y++)
        for (int x = 88; x <= 112; x++) setCell(x, y, Clear);
    setCell(109, 76, Frost);
    layStorm(0, 100.5f, 80.5f, 100.5f, 80.5f);
    stepGame(inputOf(0));
    EXPECT_EQ(game.storms[0].ax, 109.5f);
    EXPECT_EQ(game.storms[0].ay, 76.5f);
    EXPECT_EQ(game.storms[0].bx, 109.5f);
    EXPECT_EQ(game.storms[0].by, 76.5f);
}

TEST(Storm, HistoryEveryFourthStep) {
    quietLevel();
    // Clock 3 makes the very next step a recording step.
    game.storms[0].clock = 3;
    stepGame(inputOf(0));
    const Snowstorm& s = game.storms[0];
    ASSERT_EQ(s.historyCount, 1);
    EXPECT_EQ(s.history[0].ax, s.ax);
    EXPECT_EQ(s.history[0].by, s.by);
    // A copy is taken because later recordings shift the stored entries: the next one puts this
    // position at index 1.
    StormPos first = s.history[0];
    for (int i = 0; i < 3; i++) stepGame(inputOf(0));
    EXPECT_EQ(s.historyCount, 1);
    stepGame(inputOf(0));
    EXPECT_EQ(s.historyCount, 2);
    EXPECT_EQ(s.history[1].ax, first.ax);
    EXPECT_EQ(s.history[1].ay, first.ay);
    for (int i = 0; i < 60; i++) stepGame(inputOf(0));
    // After 60 more steps the count stops at StormHistory instead of growing.
    EXPECT_EQ(s.historyCount, StormHistory);
}

TEST(Storm, DrawsTwoRandomNumbersPerStep) {
    quietLevel();
    layStorm(0, 100.5f, 80.5f, 120.5f, 80.5f);  // free to move: no other draws
    srand(11);
    stepGame(inputOf(0));
    // One storm step that is free to move draws exactly two numbers. An extra or missing draw
    // would shift every later random roll, such as the flake rolls of a claim.
    EXPECT_EQ(randDrawsSince(11), 2);
}
