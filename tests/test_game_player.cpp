// Tests of Pibbo's movement: speeds, the order of wanted directions, refusals, drawing.
#include <gtest/gtest.h>
#include "game_helpers.h"

// One Playing step with the given bits, starting from the given move credit.
static void stepWithCredit(int bits, float credit) {
    // A credit of 0.9 makes any speed cross 1 in one step, so a single move is tried. A credit of
    // 0 with no direction held shows the gain alone.
    game.moveCredit = credit;
    stepGame(inputOf(bits));
}

// Credit gained per step: 0.8 walking, 0.62 with DrawFast, 0.33 with DrawSlow, and fast when both
// are held. While a line is being drawn with no control held, the gain is 0.33. Starting from 0,
// one step leaves exactly the gain.
TEST(PlayerSpeed, CreditPerStepByControls) {
    struct Case { int bits; bool drawing; float speed; };
    const Case cases[] = {
        {0, false, 0.8f},
        {DrawFast, false, 0.62f},
        {DrawSlow, false, 0.33f},
        {DrawFast | DrawSlow, false, 0.62f},
        {0, true, 0.33f},
        {DrawFast, true, 0.62f},
    };
    for (const Case& c : cases) {
        quietLevel();
        if (c.drawing) layVerticalTrail(120, 159, 158, 155);
        stepWithCredit(c.bits, 0);
        EXPECT_EQ(game.moveCredit, c.speed) << c.bits << " " << c.drawing;
    }
}

// Three slow steps reach 0.99, below 1, so nothing moves. The fourth reaches 1.32, moves one cell,
// starts the line at the start cell and leaves 0.32.
TEST(PlayerSpeed, SlowLineStartsOnFourthStep) {
    quietLevel();
    float credit = 0;
    for (int step = 1; step <= 3; step++) {
        stepGame(inputOf(MoveUp | DrawSlow));
        credit += 0.33f;
        EXPECT_EQ(game.moveCount, 0) << step;
        EXPECT_EQ(game.moveCredit, credit) << step;
    }
    stepGame(inputOf(MoveUp | DrawSlow));
    EXPECT_EQ(game.moveCount, 1);
    EXPECT_EQ(game.playerX, 120);
    EXPECT_EQ(game.playerY, 158);
    EXPECT_EQ(game.drawing, 1);
    EXPECT_EQ(game.slowDraw, 1);
    EXPECT_EQ(game.drawStartX, 120);
    EXPECT_EQ(game.drawStartY, 159);
    EXPECT_EQ(game.trailLength, 1);
    EXPECT_EQ(cellAt(120, 158), Trail);
    EXPECT_EQ(game.moveCredit, credit + 0.33f - 1.0f);
}

struct CandidateCase {
    const char* name;
    int lastDirX, lastDirY;
    int bits;
    int x, y;          // player afterwards
    int drawing;
    bool creditDropped;
    int facingLeft;
};

// From (120, 159) on the bottom border, the current course is tried first, and right wins over
// left and down over up. A new horizontal direction comes before a new vertical one. When the
// chosen move is refused (frost without a draw control, or the border), nothing else is tried and
// the credit drops to 0.
TEST(PlayerMove, CandidateOrderFromBottomBorder) {
    const CandidateCase cases[] = {
        {"course kept: right before up", 1, 0, MoveRight | MoveUp | DrawSlow, 121, 159, 0, false, 0},
        {"up alone starts a line", 1, 0, MoveUp | DrawSlow, 120, 158, 1, false, 0},
        {"frost without a draw control", 1, 0, MoveUp, 120, 159, 0, true, 0},
        {"right wins over left", 1, 0, MoveLeft | MoveRight, 121, 159, 0, false, 0},
        {"right wins over left, facing left", -1, 0, MoveLeft | MoveRight, 121, 159, 0, false, 0},
        {"new horizontal before new vertical", -1, 0, MoveRight | MoveUp | DrawFast, 121, 159, 0, false, 0},
        {"current vertical first", 0, -1, MoveRight | MoveUp | DrawFast, 120, 158, 1, false, 0},
        {"into the border", 1, 0, MoveDown | DrawFast, 120, 159, 0, true, 0},
        {"down wins over up", 1, 0, MoveUp | MoveDown | DrawFast, 120, 159, 0, true, 0},
        {"walking left faces left", 1, 0, MoveLeft, 119, 159, 0, false, 1},
        {"nothing held", 1, 0, DrawFast, 120, 159, 0, true, 0},
    };
    for (const CandidateCase& c : cases) {
        quietLevel();
        game.lastDirX = c.lastDirX;
        game.lastDirY = c.lastDirY;
        stepWithCredit(c.bits, 0.9f);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(game.playerX, c.x);
        EXPECT_EQ(game.playerY, c.y);
        EXPECT_EQ(game.drawing, c.drawing);
        EXPECT_EQ(game.facingLeft, c.facingLeft);
        // Start is (120, 159), so any other end point means one move was counted.
        bool moved = c.x != 120 || c.y != 159;
        EXPECT_EQ(game.moveCount, moved ? 1 : 0);
        if (c.creditDropped) {
            EXPECT_EQ(game.moveCredit, 0.0f);
        }
        if (moved) {
            EXPECT_EQ(game.lastDirX, c.x - 120);
            EXPECT_EQ(game.lastDirY, c.y - 159);
        }
    }
}

// Heading right from 238, the player reaches the corner column 239. There going straight is
// refused, so it turns up along the edge. This is mirrored on the left side, and the facing stays
// as it was throughout.
TEST(PlayerMove, CornersTurnOnlyWhenStraightIsRefused) {
    struct Case { int x, lastDirX, bits, facing; TrailPoint path[3]; };
    const Case cases[] = {
        {238, 1, MoveRight | MoveUp | DrawFast, 0, {{239, 159}, {239, 158}, {239, 157}}},
        {1, -1, MoveLeft | MoveUp, 1, {{0, 159}, {0, 158}, {0, 157}}},
    };
    for (const Case& c : cases) {
        quietLevel();
        game.playerX = c.x;
        game.lastDirX = c.lastDirX;
        game.facingLeft = c.facing;
        for (const TrailPoint& p : c.path) {
            stepWithCredit(c.bits, 0.9f);
            EXPECT_EQ(game.playerX, p.x);
            EXPECT_EQ(game.playerY, p.y);
            EXPECT_EQ(game.facingLeft, c.facing);
        }
        EXPECT_EQ(game.drawing, 0);
        EXPECT_EQ(game.lastDirY, -1);
    }
}

// Each case starts with the player at (119, 158) on a two-cell line. It is refused going up
// without a draw control, going right onto its own trail at (120, 158), and going left onto a
// clear cell. Every refusal keeps the position and the trail and drops the credit.
TEST(PlayerMove, LineRefusals) {
    struct Case { const char* name; int bits; uint8_t blocker; };
    const Case cases[] = {
        {"no draw control while drawing", MoveUp, Frost},
        {"own trail", MoveRight | DrawFast, Frost},
        {"clear cell", MoveLeft | DrawFast, Clear},
    };
    for (const Case& c : cases) {
        quietLevel();
        stepWithCredit(MoveUp | DrawSlow, 0.9f);   // (120, 158)
        stepWithCredit(MoveLeft | DrawSlow, 0.9f); // (119, 158)
        ASSERT_EQ(game.trailLength, 2);
        setCell(118, 158, c.blocker);
        stepWithCredit(c.bits, 0.9f);
        EXPECT_EQ(game.playerX, 119) << c.name;
        EXPECT_EQ(game.playerY, 158) << c.name;
        EXPECT_EQ(game.trailLength, 2) << c.name;
        EXPECT_EQ(game.moveCredit, 0.0f) << c.name;
    }
}

// Walking onto a clear cell is refused like a line move: the player stays and the credit drops.
TEST(PlayerMove, WalkingNeedsEdge) {
    quietLevel();
    setCell(121, 159, Clear);
    stepWithCredit(MoveRight, 0.9f);
    EXPECT_EQ(game.playerX, 120);
    EXPECT_EQ(game.moveCredit, 0.0f);
}

// Extending a slow line with DrawFast switches it to fast. Closing the line with DrawFast leaves
// slowDraw as it was.
TEST(PlayerDraw, FastExtendClearsSlowButCloseDoesNot) {
    quietLevel();
    stepWithCredit(MoveUp | DrawSlow, 0.9f);
    stepWithCredit(MoveUp | DrawSlow, 0.9f);
    EXPECT_EQ(game.slowDraw, 1);
    stepWithCredit(MoveUp | DrawFast, 0.9f);
    EXPECT_EQ(game.slowDraw, 0);

    quietLevel();
    stepWithCredit(MoveUp | DrawSlow, 0.9f);   // start (120, 158)
    stepWithCredit(MoveLeft | DrawSlow, 0.9f); // extend (119, 158)
    stepWithCredit(MoveDown | DrawFast, 0.9f); // close on (119, 159)
    EXPECT_EQ(game.drawing, 0);
    EXPECT_EQ(game.trailLength, 0);
    EXPECT_EQ(game.slowDraw, 1);
    EXPECT_EQ(game.score, 1);  // two line cells, doubled, a quarter point each
    EXPECT_EQ(cellAt(120, 158), Edge);
    EXPECT_EQ(cellAt(119, 158), Edge);
    EXPECT_EQ(game.playerX, 119);
    EXPECT_EQ(game.playerY, 159);
}

// Each step adds at most one trail cell, so lengths 6, 12, 18 and 24 give exactly four ticks
// before the loop stops at 25.
TEST(PlayerDraw, TickOnEverySixthPoint) {
    ASSERT_TRUE(soundObservable());
    quietLevel();
    int ticks = 0;
    while (game.trailLength < 25) {
        int before = game.trailLength;
        clearEffects();
        stepGame(inputOf(MoveUp | DrawFast));
        bool grew = game.trailLength > before;
        bool tick = effectStarted(DrawTick);
        EXPECT_EQ(tick, grew && game.trailLength % 6 == 0) << game.trailLength;
        ticks += tick;
    }
    EXPECT_EQ(ticks, 4);
}

// The storm on the line leaves no region for it, so closing uncovers 100 percent. The storm clock
// and spark age stay unchanged, which shows no later part of the step ran after the level
// completed.
TEST(PlayerDraw, CloseThatCompletesTheLevelEndsTheStep) {
    quietLevel();
    layVerticalTrail(60, 159, 158, 1);
    game.storms[0].ax = 60.5f;  // on the line: it seeds nothing once the line is edge
    game.storms[0].ay = 80.5f;
    int clock = game.storms[0].clock;
    game.sparks[0] = {1, 10, 0, -1, 0, -1, 0.9f, 0};
    stepWithCredit(MoveUp | DrawFast, 0.9f);
    EXPECT_EQ(game.phase, LevelComplete);
    EXPECT_EQ(game.phaseSteps, 0);
    EXPECT_EQ(game.uncoveredPercent, 100);
    EXPECT_EQ(game.storms[0].clock, clock);
    EXPECT_EQ(game.sparks[0].age, 0);
    EXPECT_EQ(game.moveCount, 1);
    EXPECT_EQ(game.lastDirY, -1);
}
