// The phase dispatch of a step: introduction, play, the pause after a catch, level end.
#include "audio/sound.h"
#include "game/game_local.h"

// The level's name and goal are on screen; a draw button or Enter may cut it short
// from step 31, so a button still held from the previous level cannot skip it.
static void stepLevelIntro(const ControlInput& in) {
    if (game.phaseSteps == 1) playSound(LevelStart);
    if (game.phaseSteps > 150 || (game.phaseSteps >= 31 && in.actionPressed)) {
        game.phase = Playing;
        game.phaseSteps = 0;
    }
}

// Normal play: the player first, then fuse, spawn, sparks and storms. A claim that
// completes the level or a catch switches phase, and nothing after it moves.
static void stepPlaying(const ControlInput& in) {
    if (game.shieldSteps > 0) game.shieldSteps -= 1;
    bool moved = movePlayer(in);
    if (game.phase != Playing) return;
    burnFuse(moved);
    if (game.phase != Playing) return;
    spawnTimedSpark();
    moveSparks();
    if (game.phase != Playing) return;
    moveStorms();
}

// The unfinished line melts back into frost and the player returns to the edge,
// where he started the line if he was drawing.
static void resetAfterCatch() {
    for (int i = 0; i < game.trailLength; i++) {
        game.cells[cellIndex(game.trail[i].x, game.trail[i].y)] = Frost;
    }
    if (game.drawing) {
        game.playerX = game.drawStartX;
        game.playerY = game.drawStartY;
    }
    game.drawing = 0;
    game.trailLength = 0;
    game.idleSteps = 0;
    game.fuse = -1;
    game.shieldSteps = 120;
    if (cellAt(game.playerX, game.playerY) != Edge) {
        TrailPoint p = nearestEdge(game.playerX, game.playerY);
        game.playerX = p.x;
        game.playerY = p.y;
    }
}

// Everything stays frozen for 110 steps while the hit is shown; then a life is
// taken and play resumes with fresh sparks, or the game is over. Storms keep
// their places across a respawn.
static void stepDying() {
    if (game.phaseSteps < 111) return;
    resetAfterCatch();
    game.lives -= 1;
    if (game.lives > 0) {
        placeSparks();
        game.phase = Playing;
        game.phaseSteps = 0;
        return;
    }
    game.shieldSteps = 0;
    game.phase = GameOver;
    game.phaseSteps = 0;
    playMusic(Silence);
}

// The bonus runs into the score at 200 points a step from step 91; leaving early
// adds whatever is left at once. The last card ends the game in victory.
static void stepLevelComplete(const ControlInput& in) {
    if (game.phaseSteps >= 91 && game.levelBonus > 0) {
        int t = game.levelBonus < 200 ? game.levelBonus : 200;
        game.levelBonus -= t;
        game.score += t;
        if (game.phaseSteps % 4 == 0) playSound(BonusTick);
    }
    if (game.phaseSteps > 480 || (game.phaseSteps >= 121 && in.actionPressed)) {
        game.score += game.levelBonus;
        game.levelBonus = 0;
        if (game.level < LevelCount - 1) {
            setupLevel(game.level + 1);
        } else {
            game.phase = Victory;
            game.phaseSteps = 0;
        }
    }
}

// Called by stepGame after the common work of every phase.
void stepPhase(const ControlInput& input) {
    switch (game.phase) {
    case LevelIntro: stepLevelIntro(input); break;
    case Playing: stepPlaying(input); break;
    case Dying: stepDying(); break;
    case LevelComplete: stepLevelComplete(input); break;
    default: break;  // GameOver and Victory: only the common work
    }
}
