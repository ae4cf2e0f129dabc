// The one GameState, the step outline, the edge search, the snowflakes and the extra life.
#include <cstdio>
#include "audio/sound.h"
#include "common/bounded.h"
#include "game/game_local.h"

GameState game;

// Called by the driver and the headless run once per fixed step of 1/60 s. The
// snowflakes and the extra life run in every phase, so a bonus counted into the
// score during LevelComplete still earns lives.
void stepGame(const ControlInput& input) {
    game.phaseSteps += 1;
    advanceFlakes();
    checkExtraLife();
    stepPhase(input);
}

// Printed by the headless run after its last step; the fields the regression
// scripts compare to tell where the player and his line ended up.
void formatPlayerDebug(char* out, size_t size) {
    int lastX = -1, lastY = -1;
    if (game.trailLength > 0) {
        lastX = game.trail[game.trailLength - 1].x;
        lastY = game.trail[game.trailLength - 1].y;
    }
    formatText(out, size, "pibbo %d,%d tegner %d nspor %d sidste %d,%d lunte %.1f\n", game.playerX,
               game.playerY, game.drawing, game.trailLength, lastX, lastY, (double)game.fuse);
}

void printPlayerDebug() {
    char line[128];
    formatPlayerDebug(line, sizeof line);
    fputs(line, stdout);
}

static bool isEdge(int x, int y) { return cellInside(x, y) && cellAt(x, y) == Edge; }

// Searches the ring at distance r around (x, y) row by row, top row first and
// left to right, so ties always resolve to the upper-most, then left-most cell.
static bool searchRing(int x, int y, int r, TrailPoint* found) {
    for (int dy = -r; dy <= r; dy++) {
        int cy = y + dy;
        if (cy < 0 || cy >= GridH) continue;
        bool fullRow = dy == -r || dy == r;
        for (int dx = -r; dx <= r; dx += fullRow ? 1 : 2 * r) {
            if (isEdge(x + dx, cy)) {
                *found = {x + dx, cy};
                return true;
            }
        }
    }
    return false;
}

// Puts the player, a spark or a respawn back on the walkable edge. Used by the
// claim, the sparks and the respawn; with no Edge cell in reach the position stays.
TrailPoint nearestEdge(int x, int y) {
    if (isEdge(x, y)) return {x, y};
    TrailPoint found;
    for (int r = 1; r <= 240; r++) {
        if (searchRing(x, y, r, &found)) return found;
    }
    return {x, y};
}

// Rising snowflakes of the uncover effect: they only rise and run out.
void advanceFlakes() {
    for (Flake& f : game.flakes) {
        if (f.life <= 0) continue;
        f.life -= 1;
        f.y += f.vy;
    }
}

// One extra life per 25000 points, at most one per step, so a large jump in the
// score hands out its lives over the following steps.
void checkExtraLife() {
    if (game.score >= game.nextLifeScore) {
        game.lives += 1;
        game.nextLifeScore += 25000;
        playSound(LifeGained);
        game.extraLifeFlash = 119;
    } else if (game.extraLifeFlash > 0) {
        game.extraLifeFlash -= 1;
    }
}
