// Internals of the screens shared by their files: the game view's drawing plans, its batched
// line layers and the small decisions of each frame. The tests check them one by one.
#pragma once
#include <SDL_rect.h>
#include <cstdint>

#include "gfx/draw.h"
#include "screens/gameview.h"

struct GameState;

// How much of the work under the card is skipped. Every plan gives the same pixels:
// - FrameRims fills only the rims of the frame rectangles that the card leaves visible (the
//   card is opaque wherever it is present);
// - BackdropCache stretches the level's thumbnail once into a screen-sized texture and copies
//   only the strips around the gold frame that show it.
// Both apply only while logical pixels are device pixels (the software canvas of headless runs
// and captures); on a scaled screen the pieces would not meet exactly, so all is painted whole.
// drawGameView uses PlanFast; PlanStraight paints every layer whole (kept to prove the others).
enum ViewPlan : int32_t { PlanStraight = 0, PlanFrameRims = 1, PlanBackdropCache = 2, PlanFast = 3 };
void drawGameViewUsing(int plan);

// The line layers hand their rectangles to the renderer in batches, one fill call per pass.
enum { EdgeRectCapacity = 19200 };
struct EdgeRectBatch {
    SDL_Rect rects[EdgeRectCapacity];
    int count;
};
extern EdgeRectBatch edgeRects;

// Each adds one pass's rectangles to edgeRects; a rectangle that finds it full is dropped.
void addEdgeShadows(const GameState& g);
void addEdgeLines(const GameState& g);
void addTrailShadows(const GameState& g);
// stripe 0: the red groups of three trail points (even groups); 1: the white ones.
void addTrailStripes(const GameState& g, int stripe);
// Fills the batch in one call with the colour, blended, and empties it.
void flushEdgeRects(PackedColor colour);

// The small decisions of the frame, kept apart so they can be checked on their own.
// Frost alpha for the phase; 0 means the frost is not drawn.
int frostAlpha(const GameState& g);
// Trail point the fuse star sits on.
int fusePoint(const GameState& g);
// Sprite cell of the hero this frame, or -1 while it blinks out.
int heroCell(const GameState& g);
// Cell of the snow burst over the hit point, or -1 when none is drawn.
int snowBurstCell(const GameState& g);
// Heads in the lives counter.
int livesShown(const GameState& g);
// Width of the progress bar's fill and the x of the target mark.
int progressFillWidth(const GameState& g);
int targetMarkX(const GameState& g);
// The rising extra-life notice: returns 0 when it is not shown.
int extraLifeNotice(const GameState& g, int& y, int& alpha);
