// Starting a game and setting up a level: grid, target, player, storms, sparks, frost.
#include <cstdlib>
#include <cstring>
#include "audio/sound.h"
#include "game/game_local.h"

// Called by the driver when a game begins and by the headless run before its steps.
void startGame(int level) {
    game.score = 0;
    game.lives = 3;
    game.nextLifeScore = 25000;
    setupLevel(level);
}

// True when every sample of the segment from P to Q lies on an open cell: the
// segment is sampled twice per cell of its length, both ends included.
bool segmentOpen(float px, float py, float qx, float qy) {
    float dx = qx - px, dy = qy - py;
    int n = segmentSteps(dx, dy);
    for (int k = 0; k <= n + 1; k++) {
        if (!pointOpen(px + dx * k / (n + 1), py + dy * k / (n + 1))) return false;
    }
    return true;
}

// A fresh grid: frost inside, a walkable border ring around it.
static void resetGrid() {
    for (int y = 0; y < GridH; y++) {
        for (int x = 0; x < GridW; x++) {
            bool border = x == 0 || y == 0 || x == GridW - 1 || y == GridH - 1;
            game.cells[cellIndex(x, y)] = border ? Edge : Frost;
        }
    }
}

// The player stands in the middle of the bottom border, facing right, not drawing.
static void resetPlayer() {
    game.playerX = 120;
    game.playerY = 159;
    game.moveCredit = 0;
    game.lastDirX = 1;
    game.lastDirY = 0;
    game.facingLeft = 0;
    game.moveCount = 0;
    game.drawing = 0;
    game.drawStartX = 0;
    game.drawStartY = 0;
    game.slowDraw = 0;
    game.idleSteps = 0;
    game.fuse = -1;
    game.shieldSteps = 0;
    game.trailLength = 0;
    memset(game.flakes, 0, sizeof game.flakes);
}

// Storm 0 starts left of the middle and storm 1 right of it; should that cell not
// be open, random cells are tried, the 200th taken whatever it holds.
static void chooseStormAnchor(int index, float* x, float* y) {
    *x = index == 0 ? 110.0f : 160.0f;
    *y = 60.0f;
    for (int draw = 1; draw <= 200 && !pointOpen(*x, *y); draw++) {
        *x = (float)(rand() % 236 + 2);
        *y = (float)(rand() % 156 + 2);
    }
}

// Called by setupLevel for each storm in order; draws one random number for the
// storm's clock when the anchor candidate is open, as it always is on a fresh grid.
void setupStorm(int index, int level) {
    Snowstorm& s = game.storms[index];
    memset(&s, 0, sizeof s);
    chooseStormAnchor(index, &s.ax, &s.ay);
    s.bx = s.ax + 14.0f;
    s.by = s.ay + 8.0f;
    if (!segmentOpen(s.ax, s.ay, s.bx, s.by)) {
        s.bx = s.ax;
        s.by = s.ay;
    }
    float e = levelStormSpeed(level);
    s.avx = e;
    s.avy = 0.6f * e;
    s.bvx = -0.5f * e;
    s.bvy = e;
    s.clock = rand() % 1000;
}

// Levels 14, 19, 24, 29 and 34 and every level from 35 on have two storms.
static int levelStormCount(int level) {
    return (level > 34 || (level >= 14 && level % 5 == 4)) ? 2 : 1;
}

// Called by startGame and by LevelComplete for the next card. Score, lives and the
// extra-life notice carry over; everything that matters for play starts afresh.
void setupLevel(int level) {
    game.level = level;
    game.targetPercent = (level * 15 + 24) / 49 + 65;
    // For tests that must get through a level in a real window: the first closed line does.
    if (getenv("VINTERKORT_HURTIG_BANE")) game.targetPercent = 0;
    game.uncoveredPercent = 0;
    game.levelBonus = 0;
    resetGrid();
    resetPlayer();
    game.stormCount = levelStormCount(level);
    for (int i = 0; i < game.stormCount; i++) setupStorm(i, level);
    placeSparks();
    buildFrostOverlay(level);
    game.phase = LevelIntro;
    game.phaseSteps = 0;
    playMusic(level % 3 + 1);
}
