// Pibbo's movement along the edge and the drawing of a line into the frost.
#include "audio/sound.h"
#include "game/game_local.h"

// What a single-cell move would do, decided by the target cell and the controls.
enum MoveKind { Refused, Walk, Start, Extend, Close };

struct Step { int dx, dy; };

// Cells per step: fast drawing, then slow drawing or any line in progress, then walking.
static float playerSpeed(const ControlInput& in) {
    if (in.fast) return 0.62f;
    if (in.slow || game.drawing) return 0.33f;
    return 0.8f;
}

// The wanted directions as at most two candidates; a direction the player is
// already moving in comes first, so holding two arrows keeps him on his course.
static int candidateSteps(const ControlInput& in, Step out[2]) {
    int h = in.right ? 1 : in.left ? -1 : 0;
    int v = in.down ? 1 : in.up ? -1 : 0;
    int n = 0;
    if (h != 0 && h == game.lastDirX) out[n++] = {h, 0};
    if (v != 0 && v == game.lastDirY) out[n++] = {0, v};
    if (h != 0 && h != game.lastDirX) out[n++] = {h, 0};
    if (v != 0 && v != game.lastDirY) out[n++] = {0, v};
    return n;
}

// A line can only grow into frost and end on the edge; off a line only edge is walkable.
static MoveKind classifyMove(const ControlInput& in, int x, int y) {
    if (!cellInside(x, y)) return Refused;
    bool drawKey = in.fast || in.slow;
    uint8_t c = cellAt(x, y);
    if (game.drawing) {
        if (!drawKey) return Refused;
        if (c == Edge) return Close;
        if (c == Frost) return Extend;
        return Refused;
    }
    if (c == Edge) return Walk;
    if (c == Frost && drawKey) return Start;
    return Refused;
}

// Leaves the edge: the line remembers where it began and whether it is slow so far.
static void startLine(const ControlInput& in, int x, int y) {
    game.drawing = 1;
    game.drawStartX = game.playerX;
    game.drawStartY = game.playerY;
    game.slowDraw = in.fast ? 0 : 1;
    game.fuse = -1;
    game.cells[cellIndex(x, y)] = Trail;
    game.trail[0] = {x, y};
    game.trailLength = 1;
}

// One more trail point; the tick every sixth point lets the player hear the line grow.
static void extendLine(const ControlInput& in, int x, int y) {
    game.cells[cellIndex(x, y)] = Trail;
    game.trail[game.trailLength] = {x, y};
    game.trailLength += 1;
    if (in.fast) game.slowDraw = 0;
    if (game.trailLength % 6 == 0) playSound(DrawTick);
}

// Carries out a move that was not refused; a close hands over to the claim at once.
static void makeMove(const ControlInput& in, MoveKind kind, Step s) {
    int x = game.playerX + s.dx, y = game.playerY + s.dy;
    if (kind == Start) startLine(in, x, y);
    if (kind == Extend) extendLine(in, x, y);
    game.playerX = x;
    game.playerY = y;
    if (kind == Close) claimArea();
    game.lastDirX = s.dx;
    game.lastDirY = s.dy;
    if (s.dx != 0) game.facingLeft = s.dx < 0 ? 1 : 0;
    game.moveCount += 1;
}

// The first candidate that is not refused, or Refused when none is left.
static MoveKind chooseMove(const ControlInput& in, Step* chosen) {
    Step steps[2];
    int n = candidateSteps(in, steps);
    for (int i = 0; i < n; i++) {
        MoveKind kind = classifyMove(in, game.playerX + steps[i].dx, game.playerY + steps[i].dy);
        if (kind != Refused) {
            *chosen = steps[i];
            return kind;
        }
    }
    return Refused;
}

// The player section of a Playing step. Credit builds up by the speed and is spent
// a whole cell at a time; a refused move drops it, so standing never saves any up.
// Returns whether the player moved, which keeps the fuse out.
bool movePlayer(const ControlInput& input) {
    game.moveCredit += playerSpeed(input);
    bool moved = false;
    while (game.moveCredit >= 1.0f) {
        game.moveCredit -= 1.0f;
        Step s = {0, 0};
        MoveKind kind = chooseMove(input, &s);
        if (kind == Refused) {
            game.moveCredit = 0;
            break;
        }
        makeMove(input, kind, s);
        moved = true;
        if (kind == Close) break;
    }
    return moved;
}
