// Internals of the screens shared by their files: the game view's drawing plans, its batched
// line layers and the small decisions of each frame. The tests check them one by one.
#pragma once
#include <SDL_rect.h>
#include <cstdint>

#include "gfx/draw.h"
#include "screens/gameview.h"
#include "screens/title.h"

struct SDL_Renderer;
struct SDL_Texture;

struct GameState;

// How much of the work under the card is skipped. Every plan gives the same pixels:
// - FrameRims fills only the rims of the frame rectangles that the card leaves visible (the
//   card is opaque wherever it is present);
// - BackdropCache stretches the level's thumbnail once into a screen-sized texture and copies
//   only the strips around the gold frame that show it; on the title screen it keeps the
//   slideshow and its gradient in one texture;
// - CardCache keeps backdrop, frame, card and frost as one screen-sized picture, painted again
//   only when one of them changes (a claim uploads new frost, the frost fades, a new level).
// They apply only while logical pixels are device pixels (the software canvas of headless runs
// and captures, the canvas of a scaled window, a window of the logical size); on a scaled screen
// the pieces would not meet exactly, so all is painted whole.
// The screens use PlanFast; PlanStraight paints every layer whole (kept to prove the others).
enum ViewPlan : int32_t {
    PlanStraight = 0, PlanFrameRims = 1, PlanBackdropCache = 2, PlanCardCache = 4, PlanFast = 7
};
void drawGameViewUsing(int plan);
void drawPlayScreenUsing(int paused, int plan);
void drawTitleScreenUsing(const ScreenView& view, int plan);

// A 1:1 copy is exact only when a logical pixel is a device pixel.
bool screenIsUnscaled(SDL_Renderer* r);

// A screen-sized picture of layers that lie under everything that moves, painted again only
// when the things it was made from (its key) change. The texture lives as long as its renderer.
enum { LayerKeyWords = 6 };
struct LayerCache {
    SDL_Texture* texture;    // 1000 x 736 render target, made on first use
    SDL_Renderer* renderer;  // the renderer it belongs to, which releases it
    uintptr_t key[LayerKeyWords];
    int filled;              // the texture holds the layers of key
};
// True when the cache holds the layers of key, painting them (on black) with paint(arg) if
// the key changed. False when no render target can be had: the caller then paints the screen.
bool prepareLayers(LayerCache& cache, const uintptr_t (&key)[LayerKeyWords],
                   void (*paint)(const void*), const void* arg);
// Copies the given pieces of the cached picture to the same places on the screen (all of it
// when pieces is null).
void copyLayers(const LayerCache& cache, const SDL_Rect* pieces, int count);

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
