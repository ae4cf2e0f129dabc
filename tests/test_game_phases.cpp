// Tests of the phase dispatch: introduction, the pause after a catch, level end, game end.
#include <gtest/gtest.h>
#include <cstring>
#include "game_helpers.h"

// Steps with the given bits until the phase changes or the limit is reached;
// returns the number of steps taken. Action is pressed on the listed steps only.
static int stepsUntilPhaseChanges(int limit, const int* actionSteps, int actionCount) {
    // Starting phase, compared after each step. Steps count from 1 so that they match the entries
    // in actionSteps.
    int phase = game.phase;
    for (int step = 1; step <= limit; step++) {
        int action = 0;
        // Action is the OR over the list, so a step listed twice still presses action once.
        for (int i = 0; i < actionCount; i++) action |= actionSteps[i] == step;
        stepGame(inputOf(0, action));
        if (game.phase != phase) return step;
    }
    return -1;
}

// The intro changes phase on step 151 when no action is pressed. Action is ignored before step 31
// and then ends the intro on the step it is pressed.
TEST(LevelIntro, EndsByItselfOrByActionFromStep31) {
    struct Case { const char* name; int actions[3]; int actionCount; int endStep; };
    const Case cases[] = {
        {"no action", {}, 0, 151},
        {"action too early", {1, 15, 30}, 3, 151},
        {"action at 31", {31}, 1, 31},
        {"action at 45", {30, 45}, 2, 45},
        {"action at 150", {150}, 1, 150},
    };
    for (const Case& c : cases) {
        quietLevel();
        game.phase = LevelIntro;
        // The limit of 200 lies above the longest expected length of 151, so -1 only means the
        // phase never changed.
        EXPECT_EQ(stepsUntilPhaseChanges(200, c.actions, c.actionCount), c.endStep) << c.name;
        EXPECT_EQ(game.phase, Playing) << c.name;
        EXPECT_EQ(game.phaseSteps, 0) << c.name;
    }
}

// Movement and drawing input during the intro must leave storms and sparks byte-identical and keep
// the player on its start column 120.
TEST(LevelIntro, NothingMoves) {
    quietLevel();
    game.phase = LevelIntro;
    spawnSpark();
    Snowstorm storm = game.storms[0];
    Spark spark = game.sparks[0];
    for (int i = 0; i < 30; i++) stepGame(inputOf(MoveLeft | DrawFast));
    EXPECT_EQ(memcmp(&storm, &game.storms[0], sizeof storm), 0);
    EXPECT_EQ(memcmp(&spark, &game.sparks[0], sizeof spark), 0);
    EXPECT_EQ(game.playerX, 120);
}

// The shield counts down once per step and stops at zero: three steps reach 0, and two more leave
// it there.
TEST(Playing, ShieldCountsDown) {
    quietLevel();
    game.shieldSteps = 3;
    for (int i = 0; i < 5; i++) stepGame(inputOf(0));
    EXPECT_EQ(game.shieldSteps, 0);
}

// Puts the game in Dying as a spark next to the walking player would.
static void caughtBySpark() {
    sparkBesidePlayer();
    stepGame(inputOf(0));
    ASSERT_EQ(game.phase, Dying);
}

// Dying lasts 110 frozen steps, and the held MoveLeft shows input is ignored. The respawn comes on
// step 111, when the life is taken, the 120-step shield starts, and the spark restarts from the
// level's entry. The shield reads 119 one step later.
TEST(Dying, FrozenThenRespawnOnSameCell) {
    quietLevel();
    caughtBySpark();
    Snowstorm storm = game.storms[0];
    Spark spark = game.sparks[0];
    for (int step = 1; step <= 110; step++) {
        stepGame(inputOf(MoveLeft));
        ASSERT_EQ(game.phase, Dying) << step;
    }
    EXPECT_EQ(memcmp(&storm, &game.storms[0], sizeof storm), 0);
    EXPECT_EQ(memcmp(&spark, &game.sparks[0], sizeof spark), 0);
    EXPECT_EQ(game.lives, 3);
    stepGame(inputOf(0));
    EXPECT_EQ(game.phase, Playing);
    EXPECT_EQ(game.phaseSteps, 0);
    EXPECT_EQ(game.lives, 2);
    EXPECT_EQ(game.shieldSteps, 120);
    EXPECT_EQ(game.playerX, 120);
    EXPECT_EQ(game.playerY, 159);
    // Sparks start over from the level's entry; the storms keep their places.
    EXPECT_EQ(game.sparks[0].x, 120);
    EXPECT_EQ(game.sparks[0].y, 0);
    EXPECT_EQ(game.sparks[0].dirX, -1);
    EXPECT_EQ(game.sparks[0].age, 0);
    EXPECT_EQ(game.sparks[1].active, 0);
    EXPECT_EQ(memcmp(&storm, &game.storms[0], sizeof storm), 0);
    stepGame(inputOf(0));
    EXPECT_EQ(game.shieldSteps, 119);
}

// Laying the trail from 159 up to 109 makes 50 line cells (rows 158..109). The fuse and idle
// counter are preset only to show that the respawn resets them.
TEST(Dying, LineOfFiftyPointsIsLost) {
    struct Case { const char* name; bool startCleared; int x, y; };
    const Case cases[] = {
        {"back to the start of the line", false, 120, 159},
        {"start cell gone: nearest edge", true, 119, 159},
    };
    for (const Case& c : cases) {
        quietLevel();
        layVerticalTrail(120, 159, 158, 109);
        ASSERT_EQ(game.trailLength, 50);
        game.fuse = 4.5f;
        game.idleSteps = 50;
        if (c.startCleared) setCell(120, 159, Clear);
        catchPlayer(120, 109);
        // That is 110 frozen steps plus the respawn step.
        for (int step = 0; step < 111; step++) stepGame(inputOf(0));
        SCOPED_TRACE(c.name);
        EXPECT_EQ(game.phase, Playing);
        // Every cell of the lost line turns back to frost.
        EXPECT_EQ(countCells(Frost, 120, 109, 120, 158), 50);
        EXPECT_EQ(countCells(Trail), 0);
        expectLineFinishedAt(c.x, c.y);
        EXPECT_EQ(game.idleSteps, 0);
        EXPECT_EQ(game.shieldSteps, 120);
        EXPECT_EQ(game.lives, 2);
    }
}

// With one life left, step 111 ends the game instead of respawning: lives drop to 0 and no shield
// is given.
TEST(Dying, LastLifeEndsTheGame) {
    quietLevel();
    game.lives = 1;
    caughtBySpark();
    for (int step = 0; step < 110; step++) stepGame(inputOf(0));
    EXPECT_EQ(game.phase, Dying);
    stepGame(inputOf(0));
    EXPECT_EQ(game.phase, GameOver);
    EXPECT_EQ(game.phaseSteps, 0);
    EXPECT_EQ(game.lives, 0);
    EXPECT_EQ(game.shieldSteps, 0);
}

// After GameOver or Victory, only phaseSteps advances. Cells, storms, sparks, player and lives
// must stay equal to the copy taken before.
TEST(GameEnd, NothingMoreHappens) {
    for (GamePhase phase : {GameOver, Victory}) {
        quietLevel();
        spawnSpark();
        game.phase = phase;
        GameState* before = new GameState(game);
        for (int i = 0; i < 50; i++) stepGame(inputOf(MoveLeft | DrawFast, 1));
        EXPECT_EQ(game.phaseSteps, 50);
        EXPECT_EQ(game.phase, phase);
        EXPECT_EQ(memcmp(game.cells, before->cells, sizeof game.cells), 0);
        EXPECT_EQ(memcmp(game.storms, before->storms, sizeof game.storms), 0);
        EXPECT_EQ(memcmp(game.sparks, before->sparks, sizeof game.sparks), 0);
        EXPECT_EQ(game.playerX, before->playerX);
        EXPECT_EQ(game.lives, before->lives);
        delete before;
    }
}

// Fields of one bonus-count case, used by BonusCountAndNextLevel.
struct CompleteCase {
    const char* name;
    int level;
    int actionStep;     // 0 = never
    int endStep;        // step at which the phase ends
    int scoreBeforeEnd; // score after the step before endStep
    int nextPhase;
};

// The count waits 90 steps and then adds 200 a step, so 37000 takes steps 91..275 and the phase
// ends alone on step 481. Action counts from step 121. With action at 121, the score after step
// 120 is 1000 + 30 * 200 = 7000, and step 121 adds the remaining 31000 at once. After the last
// card the level stays 49 and the game goes to Victory.
TEST(LevelComplete, BonusCountAndNextLevel) {
    const CompleteCase cases[] = {
        {"action at 121", 0, 121, 121, 1000 + 30 * 200, LevelIntro},
        {"action at 120 is too early", 0, 120, 481, 38000, LevelIntro},
        {"no action", 0, 0, 481, 38000, LevelIntro},
        {"last card", 49, 0, 481, 38000, Victory},
        {"last card, action", 49, 200, 200, 1000 + 109 * 200, Victory},
    };
    for (const CompleteCase& c : cases) {
        quietLevel(c.level);
        game.phase = LevelComplete;
        game.levelBonus = 37000;
        game.score = 1000;
        // Set out of reach, so no extra life is awarded during these counts.
        game.nextLifeScore = 1000000;
        int actions[1] = {c.actionStep};
        // The limit stops one step short of endStep, so any earlier phase change fails the test.
        // The final step presses action only when the case's action falls on it.
        int ended = stepsUntilPhaseChanges(c.endStep - 1, actions, 1);
        SCOPED_TRACE(c.name);
        ASSERT_EQ(ended, -1);
        EXPECT_EQ(game.score, c.scoreBeforeEnd);
        stepGame(inputOf(0, c.actionStep == c.endStep));
        EXPECT_EQ(game.phase, c.nextPhase);
        EXPECT_EQ(game.phaseSteps, 0);
        EXPECT_EQ(game.score, 38000);
        EXPECT_EQ(game.levelBonus, 0);
        EXPECT_EQ(game.level, c.nextPhase == Victory ? 49 : c.level + 1);
    }
}

// The count runs 37000 / 200 = 185 steps, from step 91 to step 275, and reaches 25000 at step 215.
TEST(LevelComplete, CountingTakes185Steps) {
    quietLevel();
    game.phase = LevelComplete;
    game.levelBonus = 37000;
    game.score = 0;
    for (int step = 1; step <= 275; step++) {
        stepGame(inputOf(0));
        int counted = step < 91 ? 0 : (step - 90) * 200;
        ASSERT_EQ(game.score, counted) << step;
    }
    EXPECT_EQ(game.levelBonus, 0);
    // The count passed 25000: the extra life came one step later.
    EXPECT_EQ(game.lives, 4);
    EXPECT_EQ(game.nextLifeScore, 50000);
}

// Steps 91..100 add 200 each for 2000. The 150 left is less than one tick, so step 101 adds it in
// full.
TEST(LevelComplete, OddBonusEndsWithRemainder) {
    quietLevel();
    game.phase = LevelComplete;
    game.levelBonus = 2150;
    game.score = 0;
    for (int step = 0; step < 100; step++) stepGame(inputOf(0));
    EXPECT_EQ(game.score, 2000);
    stepGame(inputOf(0));
    EXPECT_EQ(game.score, 2150);
    EXPECT_EQ(game.levelBonus, 0);
}

// LevelStart plays only on the intro's first step, and a catch plays PlayerHit. Losing the last
// life stops the music. During counting, BonusTick plays on every fourth step while bonus remains:
// 1000 is counted on steps 91..95, so only step 92 ticks.
TEST(PhaseSounds, AtTheTransitions) {
    ASSERT_TRUE(soundObservable() && musicObservable());
    quietLevel();
    game.phase = LevelIntro;
    clearEffects();
    stepGame(inputOf(0));
    EXPECT_TRUE(effectStarted(LevelStart));
    clearEffects();
    stepGame(inputOf(0));
    EXPECT_FALSE(effectStarted(LevelStart));

    quietLevel();
    playMusic(LevelTune1);
    game.lives = 1;
    clearEffects();
    caughtBySpark();
    EXPECT_TRUE(effectStarted(PlayerHit));
    for (int step = 0; step < 111; step++) stepGame(inputOf(0));
    EXPECT_EQ(audio.currentTrack, Silence);

    quietLevel();
    game.phase = LevelComplete;
    game.levelBonus = 1000;
    for (int step = 1; step <= 100; step++) {
        int bonus = game.levelBonus;
        clearEffects();
        stepGame(inputOf(0));
        EXPECT_EQ(effectStarted(BonusTick), step >= 91 && bonus > 0 && step % 4 == 0) << step;
    }
}

// The first close gives AreaClaimed with the tune kept. A target lowered to 20 then makes the
// second line finish the level and switch to LevelDoneTune. Credit 0.9 plus 0.62 for DrawFast
// passes 1, so each step moves.
TEST(PhaseSounds, ClaimAndLevelDone) {
    ASSERT_TRUE(soundObservable() && musicObservable());
    quietLevel();
    playMusic(LevelTune1);
    layVerticalTrail(60, 159, 158, 1);
    game.storms[0].ax = 110.5f;
    game.storms[0].ay = 60.5f;
    clearEffects();
    game.moveCredit = 0.9f;
    stepGame(inputOf(MoveUp | DrawFast));
    EXPECT_TRUE(effectStarted(AreaClaimed));
    EXPECT_EQ(audio.currentTrack, LevelTune1);
    game.targetPercent = 20;
    layVerticalTrail(70, 159, 158, 1);
    game.moveCredit = 0.9f;
    stepGame(inputOf(MoveUp | DrawFast));
    EXPECT_EQ(game.phase, LevelComplete);
    EXPECT_EQ(audio.currentTrack, LevelDoneTune);
}
