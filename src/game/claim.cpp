// Claiming the frost cut off by a closed line: the fill, the uncover, the rim and the score.
#include <cstring>
#include "audio/sound.h"
#include "game/game_local.h"

// Marks every Frost cell 4-connected to the seed, with an explicit stack so a
// region of any size is filled without recursion. Each cell is pushed at most
// once (it is marked when pushed), so the stack of GridCells entries suffices.
static void fillFrom(int sx, int sy) {
    int top = 0;
    game.fillMark[cellIndex(sx, sy)] = 1;
    game.fillStack[top++] = {sx, sy};
    static const int dirs[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    while (top > 0) {
        TrailPoint p = game.fillStack[--top];
        for (const auto& d : dirs) {
            int x = p.x + d[0], y = p.y + d[1];
            if (!cellInside(x, y) || cellAt(x, y) != Frost || game.fillMark[cellIndex(x, y)]) continue;
            game.fillMark[cellIndex(x, y)] = 1;
            game.fillStack[top++] = {x, y};
        }
    }
}

// Only a storm's anchor (end point A) keeps its region frozen.
static void markStormRegions() {
    memset(game.fillMark, 0, sizeof game.fillMark);
    for (int i = 0; i < game.stormCount; i++) {
        int x = (int)game.storms[i].ax, y = (int)game.storms[i].ay;
        if (!cellInside(x, y) || cellAt(x, y) != Frost || game.fillMark[cellIndex(x, y)]) continue;
        fillFrom(x, y);
    }
}

// A snowflake rises from the top-left corner of a freshly uncovered cell; with
// every slot busy the cell simply gets none.
static void startFlake(int x, int y) {
    for (Flake& f : game.flakes) {
        if (f.life > 0) continue;
        f.x = (float)cellScreenX(x);
        f.y = (float)cellScreenY(y);
        f.vy = randomUnit() * 0.6f - 0.8f;
        f.life = rand() % 30 + 50;
        f.kind = rand() % 4;
        return;
    }
}

// The first 24 passing rolls of a claim always count, later ones about 24 in n,
// so even a huge claim starts only a few dozen flakes spread over its area.
static void rollFlake(int x, int y, int n, int* passed) {
    int r = rand() % n;
    if (r >= 24 && *passed >= 24) return;
    *passed += 1;
    if ((rand() & 3) == 0) startFlake(x, y);
}

// Every unmarked Frost cell becomes Clear; returns how many were claimed.
static int uncoverUnmarked() {
    int claimed = 0, passed = 0;
    for (int y = 0; y < GridH; y++) {
        for (int x = 0; x < GridW; x++) {
            int i = cellIndex(x, y);
            if (game.cells[i] != Frost || game.fillMark[i]) continue;
            game.cells[i] = Clear;
            claimed += 1;
            rollFlake(x, y, game.trailLength + claimed, &passed);
        }
    }
    return claimed;
}

// True when any of the up to eight cells around (x, y) still holds Frost.
static bool touchesFrost(int x, int y) {
    for (int dy = -1; dy <= 1; dy++) {
        for (int dx = -1; dx <= 1; dx++) {
            if ((dx || dy) && cellInside(x + dx, y + dy) && cellAt(x + dx, y + dy) == Frost) return true;
        }
    }
    return false;
}

// Edge cells with no frost left around them are no longer walkable rim; returns
// the number of Frost cells, which the same pass counts for the share.
static int trimRimAndCountFrost() {
    int frost = 0;
    for (int y = 0; y < GridH; y++) {
        for (int x = 0; x < GridW; x++) {
            uint8_t& c = game.cells[cellIndex(x, y)];
            if (c == Frost) frost += 1;
            if (c == Edge && !touchesFrost(x, y)) c = Clear;
        }
    }
    return frost;
}

// The drawing is over; the player and the sparks are put back on the edge.
static void resettleAfterClaim() {
    game.drawing = 0;
    game.trailLength = 0;
    game.idleSteps = 0;
    game.fuse = -1;
    if (cellAt(game.playerX, game.playerY) != Edge) {
        TrailPoint p = nearestEdge(game.playerX, game.playerY);
        game.playerX = p.x;
        game.playerY = p.y;
    }
    for (Spark& s : game.sparks) {
        if (!s.active || cellAt(s.x, s.y) == Edge) continue;
        TrailPoint p = nearestEdge(s.x, s.y);
        s.x = p.x;
        s.y = p.y;
    }
}

// Called by the player section right after Pibbo steps onto the closing Edge cell,
// with the line still in the trail. Reaching the target switches to LevelComplete,
// which tells the caller that nothing else moves in this step.
void claimArea() {
    for (int i = 0; i < game.trailLength; i++) {
        game.cells[cellIndex(game.trail[i].x, game.trail[i].y)] = Edge;
    }
    markStormRegions();
    int claimed = uncoverUnmarked();
    int frost = trimRimAndCountFrost();
    game.uncoveredPercent = (InteriorCells - frost) * 100 / InteriorCells;
    int points = game.trailLength + claimed;
    game.score += points * (game.slowDraw ? 2 : 1) / 4;
    resettleAfterClaim();
    refreshFrostAlpha();
    playSound(AreaClaimed);
    if (game.uncoveredPercent >= game.targetPercent) {
        game.phase = LevelComplete;
        game.phaseSteps = 0;
        game.levelBonus = (game.uncoveredPercent - game.targetPercent) * 1000 + 2000;
        playMusic(LevelDoneTune);
    }
}
