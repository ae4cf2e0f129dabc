// The game view and the play screen: every frame of a running game, drawn from the GameState.
#include "screens/gameview.h"
#include "screens/screens_local.h"

#include <SDL.h>
#include <cstring>

#include "common/bounded.h"
#include "game/game.h"
#include "gfx/assets.h"
#include "gfx/cards.h"
#include "text/font.h"
#include "text/messages.h"
#include "text/msgdraw.h"

// The add functions gather rectangles here, and flushEdgeRects paints them in one call, so each
// batch takes a single colour.
EdgeRectBatch edgeRects;

static const PackedColor White = packColor(255, 255, 255);
static const PackedColor Gold = packColor(255, 222, 120);
static const PackedColor HudLabel = packColor(255, 190, 170);
static const PackedColor Cream = packColor(255, 240, 205);

// Storm traces cycle through these, so a storm's past positions shimmer.
static const PackedColor stormPalette[4] = {
    packColor(255, 255, 255), packColor(90, 180, 255), packColor(170, 120, 255),
    packColor(60, 220, 230),
};

static void addRect(int x, int y, int w, int h) {
    if (edgeRects.count >= EdgeRectCapacity) return;
    edgeRects.rects[edgeRects.count++] = {x, y, w, h};
}

void flushEdgeRects(PackedColor colour) {
    SDL_SetRenderDrawBlendMode(assets.renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(assets.renderer, colour & 255, (colour >> 8) & 255,
                           (colour >> 16) & 255, colour >> 24);
    SDL_RenderFillRects(assets.renderer, edgeRects.rects, edgeRects.count);
    // Resetting the count starts the next batch empty, so each flush paints only what was added
    // since the previous flush.
    edgeRects.count = 0;
}

static bool isEdge(const GameState& g, int x, int y) { return g.cells[y * GridW + x] == Edge; }

// A dark 6 x 6 square under every edge cell gives the gold lines their shadow.
void addEdgeShadows(const GameState& g) {
    for (int y = 0; y < GridH; y++)
        for (int x = 0; x < GridW; x++)
            if (isEdge(g, x, y)) addRect(cellScreenX(x) - 1, cellScreenY(y) - 1, 6, 6);
}

// A 2-pixel dot at each edge cell's centre, joined to its right and lower edge neighbours.
void addEdgeLines(const GameState& g) {
    for (int y = 0; y < GridH; y++) {
        for (int x = 0; x < GridW; x++) {
            if (!isEdge(g, x, y)) continue;
            int sx = cellScreenX(x) + 1, sy = cellScreenY(y) + 1;
            addRect(sx, sy, 2, 2);
            if (x < GridW - 1 && isEdge(g, x + 1, y)) addRect(sx, sy, 6, 2);
            if (y < GridH - 1 && isEdge(g, x, y + 1)) addRect(sx, sy, 2, 6);
        }
    }
}

void addTrailShadows(const GameState& g) {
    addRect(cellScreenX(g.drawStartX) - 1, cellScreenY(g.drawStartY) - 1, 6, 6);
    for (int i = 0; i < g.trailLength; i++)
        addRect(cellScreenX(g.trail[i].x) - 1, cellScreenY(g.trail[i].y) - 1, 6, 6);
}

// The line being drawn is striped red and white in groups of three points, red first.
void addTrailStripes(const GameState& g, int stripe) {
    // Stripe 0 takes points 0-2, 6-8 and 12-14, and stripe 1 takes 3-5 and 9-11. For example,
    // point 4 gives 4 / 3 = 1, which is odd, so it belongs to stripe 1.
    for (int i = 0; i < g.trailLength; i++)
        if ((i / 3) % 2 == stripe) addRect(cellScreenX(g.trail[i].x), cellScreenY(g.trail[i].y), 4, 4);
}

static bool cardPhase(const GameState& g) { return g.phase == LevelComplete || g.phase == Victory; }

// The frost fades out over the first 63 steps of a finished level.
int frostAlpha(const GameState& g) {
    // Worked values: step 32 gives 255 - 128 = 127, step 63 gives 3, and step 64 gives -1, which
    // is held at 0.
    int a = cardPhase(g) ? 255 - 4 * g.phaseSteps : 255;
    return a > 0 ? a : 0;
}

int fusePoint(const GameState& g) {
    // The fuse's fraction is dropped and the point is held at the trail's last one, so fuse 7.6 on
    // a 5-point trail gives point 4.
    int point = (int)g.fuse;
    return point < g.trailLength - 1 ? point : g.trailLength - 1;
}

int heroCell(const GameState& g) {
    // While dying, the tumble frames run 12..19, one per 8 steps, and stay at 19 from step 56 on;
    // step 30 gives 12 + 3 = 15.
    if (g.phase == Dying) return PlayerTumble + (g.phaseSteps / 8 < 7 ? g.phaseSteps / 8 : 7);
    // Bit 4 of the step count hides the hero for 4 steps of every 8. A return of -1 means nothing
    // is drawn.
    if (g.shieldSteps != 0 && (g.phaseSteps & 4) != 0) return -1;  // blinking while shielded
    // Walking cycles frames 4..11, one per three moves; idle cycles frames 0..3, one per 12 steps.
    if (g.moveCount != 0 && g.moveCredit > 0) return PlayerWalk + (g.moveCount / 3) % 8;
    return PlayerIdle + (g.phaseSteps / 12) % 4;
}

int snowBurstCell(const GameState& g) {
    if (g.phase != Dying || g.phaseSteps > 35) return -1;
    // Steps 0..35 give puff frames 29..34, six steps each; after step 35 nothing is drawn.
    return SnowPuff + g.phaseSteps / 6;
}

int livesShown(const GameState& g) { return g.lives < 8 ? g.lives : 8; }
// 0..100 percent maps onto 0..150 pixels, so 50 percent gives 75.
int progressFillWidth(const GameState& g) { return g.uncoveredPercent * 150 / 100; }
// The mark sits in the same 150-pixel span: a target of 75 gives 743 + 112 = 855.
int targetMarkX(const GameState& g) { return 743 + g.targetPercent * 150 / 100; }

// The notice rises from y 100 and fades over its last 30 steps.
int extraLifeNotice(const GameState& g, int& y, int& alpha) {
    // With no flash, or during a level intro, this returns 0 and leaves y and alpha untouched.
    if (g.extraLifeFlash <= 0 || g.phase == LevelIntro) return 0;
    // Flash 120 gives y 100 and flash 60 gives y 85. Alpha is 240 at flash 30 and falls to 8 at
    // flash 1.
    y = 100 - (120 - g.extraLifeFlash) / 4;
    alpha = g.extraLifeFlash <= 30 ? 8 * g.extraLifeFlash : 255;
    return 1;
}

static void copyWhole(SDL_Texture* texture, int alpha, const SDL_Rect* dst) {
    SDL_SetTextureAlphaMod(texture, (Uint8)alpha);
    SDL_RenderCopy(assets.renderer, texture, nullptr, dst);
}

static const SDL_Rect cardRect = {CardScreenX, CardScreenY, CardW, CardH};

// The parts of a frame rectangle (which contains the card) that the card does not cover.
static void fillAroundCard(int x, int y, int w, int h, PackedColor colour) {
    const int cardRight = CardScreenX + CardW, cardBottom = CardScreenY + CardH;
    // The rims are top, bottom, left and right. The side rims span only the card's height, so the
    // four never overlap.
    SDL_Rect rims[4] = {
        {x, y, w, CardScreenY - y},
        {x, cardBottom, w, y + h - cardBottom},
        {x, CardScreenY, CardScreenX - x, CardH},
        {cardRight, CardScreenY, x + w - cardRight, CardH},
    };
    SDL_SetRenderDrawBlendMode(assets.renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(assets.renderer, colour & 255, (colour >> 8) & 255,
                           (colour >> 16) & 255, colour >> 24);
    SDL_RenderFillRects(assets.renderer, rims, 4);
}

// Three nested rectangles make the frame: a soft dark edge, a gold line and a dark mat.
static void drawFrame(bool rimsOnly) {
    // Each rectangle sits inside the previous one, 3 and then 2 pixels in from each side, and is
    // painted after it. This leaves a 3-pixel dark edge and a 2-pixel gold line around the mat.
    static const struct { SDL_Rect r; PackedColor colour; } frame[3] = {
        {{12, 52, 976, 656}, packColor(20, 4, 4, 160)},
        {{15, 55, 970, 650}, packColor(210, 170, 90, 255)},
        {{17, 57, 966, 646}, packColor(90, 20, 16, 255)},
    };
    for (const auto& f : frame) {
        // With rimsOnly, only the area around the card is painted; the caller asks for this only
        // when a card texture will cover the middle.
        if (rimsOnly)
            fillAroundCard(f.r.x, f.r.y, f.r.w, f.r.h, f.colour);
        else
            fillRect(f.r.x, f.r.y, f.r.w, f.r.h, f.colour);
    }
}

// The thumbnail stretched over the whole screen, darkened: a blurred backdrop.
static void stretchBackdrop(SDL_Texture* thumbnail) {
    // The colour mod darkens the thumbnail to about a third. It is reset afterwards so that other
    // copies of the thumbnail draw at full colour.
    SDL_SetTextureColorMod(thumbnail, 90, 80, 80);
    copyWhole(thumbnail, 255, nullptr);
    SDL_SetTextureColorMod(thumbnail, 255, 255, 255);
}

bool screenIsUnscaled(SDL_Renderer* r) {
    float sx = 0, sy = 0;
    int w = 0, h = 0;
    SDL_Rect view;
    SDL_RenderGetScale(r, &sx, &sy);
    SDL_RenderGetViewport(r, &view);
    // A failed output-size query counts as scaled. A true result needs scale 1, an output and
    // viewport of exactly ScreenW x ScreenH at the origin, and render-target support.
    if (SDL_GetRendererOutputSize(r, &w, &h) != 0) return false;
    return sx == 1.0f && sy == 1.0f && w == ScreenW && h == ScreenH && view.x == 0 && view.y == 0 &&
           view.w == ScreenW && view.h == ScreenH && SDL_RenderTargetSupported(r);
}

bool prepareLayers(LayerCache& c, const uintptr_t (&key)[LayerKeyWords],
                   void (*paint)(const void*), const void* arg) {
    SDL_Renderer* r = assets.renderer;
    // A texture made for another renderer cannot be drawn with this one, so a renderer change also
    // marks the cache as empty.
    if (c.renderer != r) {  // first use (a texture for life, like the assets)
        c.texture = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                      ScreenW, ScreenH);
        if (c.texture) SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_NONE);
        c.renderer = r;
        c.filled = 0;
    }
    if (!c.texture) return false;
    // A cached texture with the same key is reused without painting. memcmp compares every key
    // word, so callers leave the unused words zero through brace initialisation.
    if (c.filled && !memcmp(c.key, key, sizeof c.key)) return true;
    // The current target is saved and restored around the painting. It may be the frame canvas or,
    // when caches nest, another cache's texture. On failure the cache stays unfilled and the
    // caller paints directly.
    SDL_Texture* target = SDL_GetRenderTarget(r);
    if (SDL_SetRenderTarget(r, c.texture) != 0) return false;
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    paint(arg);
    SDL_SetRenderTarget(r, target);
    memcpy(c.key, key, sizeof c.key);
    c.filled = 1;
    return true;
}

void copyLayers(const LayerCache& c, const SDL_Rect* pieces, int count) {
    // Null pieces copy the whole texture; otherwise each piece is copied to the same place on the
    // target.
    if (!pieces) {
        SDL_RenderCopy(assets.renderer, c.texture, nullptr, nullptr);
        return;
    }
    for (int i = 0; i < count; i++) SDL_RenderCopy(assets.renderer, c.texture, &pieces[i], &pieces[i]);
}

static void paintBackdrop(const void* thumbnail) { stretchBackdrop((SDL_Texture*)thumbnail); }

// The opaque gold frame hides everything of the backdrop inside (15, 55, 970, 650).
static void drawBackdrop(SDL_Texture* thumbnail, int card, int plan) {
    // This cache is prepared inside paintCardLayers, so it may be filled while the composed cache
    // is the render target; prepareLayers restores that target afterwards.
    static LayerCache backdrop;
    if (!thumbnail) return;
    const uintptr_t key[LayerKeyWords] = {(uintptr_t)thumbnail, (uintptr_t)card};
    if ((plan & PlanBackdropCache) && prepareLayers(backdrop, key, paintBackdrop, thumbnail)) {
        // These are the four strips around (15, 55, 970, 650): y 0..55 and 705..736 across the
        // screen, and x 0..15 and 985..1000 between them.
        static const SDL_Rect visible[4] = {
            {0, 0, 1000, 55}, {0, 705, 1000, 31}, {0, 55, 15, 650}, {985, 55, 15, 650}};
        copyLayers(backdrop, visible, 4);
        return;
    }
    stretchBackdrop(thumbnail);
}

struct CardLayers {
    const GameState* g;
    SDL_Texture* thumbnail;
    SDL_Texture* card;
    int plan;
};

// Blurred backdrop, frame, card and frost.
static void paintCardLayers(const void* arg) {
    const CardLayers& l = *(const CardLayers*)arg;
    drawBackdrop(l.thumbnail, normaliseCard(l.g->level), l.plan);
    fillRect(0, 0, 1000, 56, packColor(30, 4, 6, 120));
    // Cards decode with alpha 255 everywhere, so a present card hides the frame beneath it.
    drawFrame((l.plan & PlanFrameRims) && l.card != nullptr);
    copyWhole(l.card, 255, &cardRect);
    int alpha = frostAlpha(*l.g);
    if (alpha > 0) copyWhole(l.g->frostTexture, alpha, &cardRect);
}

static void drawCardLayers(const GameState& g, int plan) {
    // A scaled software screen rounds each rectangle's edges on its own, so the pieces would
    // not meet exactly; there the whole layers are painted.
    if (!screenIsUnscaled(assets.renderer)) plan = PlanStraight;
    SDL_Texture* thumbnail = cardThumbnail(g.level);
    CardLayers layers = {&g, thumbnail, cardTexture(g.level), plan};
    static LayerCache composed;
    // The key holds the card, both of its textures, the frost texture, the frost alpha and
    // frostUploads(). A change in any of them repaints the layers, so each fade step repaints, and
    // an unchanged frame copies the cached texture.
    const uintptr_t key[LayerKeyWords] = {
        (uintptr_t)normaliseCard(g.level), (uintptr_t)layers.thumbnail, (uintptr_t)layers.card,
        (uintptr_t)g.frostTexture,         (uintptr_t)frostAlpha(g),    (uintptr_t)frostUploads()};
    if ((plan & PlanCardCache) && prepareLayers(composed, key, paintCardLayers, &layers)) {
        copyLayers(composed, nullptr, 0);
        return;
    }
    paintCardLayers(&layers);
}

static void drawLines(const GameState& g) {
    addEdgeShadows(g);
    flushEdgeRects(packColor(50, 14, 8, 190));
    addEdgeLines(g);
    flushEdgeRects(packColor(255, 214, 120, 255));
}

static float cellCentreX(int x) { return (float)(cellScreenX(x) + 2); }
static float cellCentreY(int y) { return (float)(cellScreenY(y) + 2); }

static void drawTrail(const GameState& g) {
    // An empty trail returns here, so fusePoint never yields -1 below.
    if (g.trailLength == 0) return;
    addTrailShadows(g);
    flushEdgeRects(packColor(60, 0, 0, 220));
    addTrailStripes(g, 0);
    flushEdgeRects(packColor(214, 24, 36, 255));
    addTrailStripes(g, 1);
    flushEdgeRects(packColor(255, 250, 245, 255));
    // A negative fuse means no fuse star. Otherwise a star marks the fuse's point, cycling frames
    // 25..28 at one frame per 4 steps.
    if (g.fuse >= 0) {
        TrailPoint p = g.trail[fusePoint(g)];
        drawSprite(Star + (g.phaseSteps / 4) % 4, 0, 255, cellCentreX(p.x), cellCentreY(p.y), 26);
    }
}

static void drawSparks(const GameState& g) {
    for (int i = 0; i < MaxSparks; i++) {
        const Spark& s = g.sparks[i];
        if (!s.active) continue;
        drawSpriteRotated(Star + (s.age / 4) % 4, 255, cellCentreX(s.x), cellCentreY(s.y), 58,
                          (float)(7 * s.age));
    }
}

static float stormX(float cells) { return cellScreenX(cells); }
static float stormY(float cells) { return cellScreenY(cells); }

// The storm's last twelve positions, oldest first, fading and cycling through the palette.
static void drawStormTrace(const Snowstorm& st, int s) {
    // k counts down, so the oldest position is drawn first and the newest ends on top. t falls
    // from 1 at k 0 to 1/12 at k 11.
    for (int k = st.historyCount - 1; k >= 0; k--) {
        const StormPos& p = st.history[k];
        float t = 1 - (float)k / 12;
        // The palette index moves with the storm, the position's age and every 4 clock steps, so
        // the colours shift along the trace over time.
        int c = (s + k + st.clock / 4) % 4;
        float ax = stormX(p.ax), ay = stormY(p.ay), bx = stormX(p.bx), by = stormY(p.by);
        drawThickLine(packColor(20, 30, 110, (int)(t * 150)), ax, ay, bx, by, 7);
        // The mask keeps red, green and blue and puts t * 235 into the alpha byte: 235 for the
        // newest position and 19 for k 11.
        drawThickLine((stormPalette[c] & 0xFFFFFFu) | ((uint32_t)(int)(t * 235) << 24), ax, ay,
                      bx, by, 3.5f);
    }
}

static void drawStorms(const GameState& g) {
    for (int s = 0; s < g.stormCount; s++) {
        const Snowstorm& st = g.storms[s];
        drawStormTrace(st, s);
        float ax = stormX(st.ax), ay = stormY(st.ay), bx = stormX(st.bx), by = stormY(st.by);
        drawThickLine(packColor(20, 30, 110, 200), ax, ay, bx, by, 9);
        drawThickLine(White, ax, ay, bx, by, 5);
        // Five flakes sit at quarter steps along the storm, from end to end. The end flakes are 34
        // pixels and the three inner ones 22. Even-numbered flakes spin 3 degrees per clock step
        // one way, and odd ones 4 degrees the other way.
        for (int i = 0; i < 5; i++) {
            float x = ax + (bx - ax) * 0.25f * i, y = ay + (by - ay) * 0.25f * i;
            int angle = i % 2 == 0 ? st.clock * 3 + 40 * i : st.clock * (-4) + 40 * i;
            drawSpriteRotated(Snowflake + (st.clock / 6 + i) % 4, 255, x, y,
                              i == 0 || i == 4 ? 34 : 22, (float)angle);
        }
    }
}

// The hero stands 14 pixels above its cell centre, so its feet meet the line.
static void drawHeroSprite(const GameState& g) {
    // The cell centre is cellScreenY + 2, so subtracting 12 lifts the sprite 14 above it.
    float cx = (float)(cellScreenX(g.playerX) + 2), cy = (float)(cellScreenY(g.playerY) - 12);
    int cell = heroCell(g);
    if (cell >= 0) drawSprite(cell, g.facingLeft, 255, cx, cy, g.phase == Dying ? 46 : 44);
    int burst = snowBurstCell(g);
    if (burst >= 0)
        drawSprite(burst, 0, 255, (float)cellScreenX(g.hitX), (float)cellScreenY(g.hitY), 60);
}

static void drawRisingFlakes(const GameState& g) {
    for (int i = 0; i < MaxFlakes; i++) {
        const Flake& f = g.flakes[i];
        if (f.life <= 0) continue;
        // Flakes fade over their last 63 life steps, so life 32 gives alpha 128. Each flake spins
        // 6 degrees per life step.
        drawSpriteRotated(Snowflake + f.kind, f.life >= 64 ? 255 : 4 * f.life, f.x, f.y, 22,
                          (float)(6 * f.life));
    }
}

static void drawStatusBar(const GameState& g) {
    char text[48];
    drawMessage(MessageId::HudScore, 24, 6, 0, Left, HudLabel);
    formatText(text, sizeof text, "%d", g.score);
    drawText(text, 0, Left, White, 22, 24, 1.45f);
    for (int i = 0; i < livesShown(g); i++) drawSprite(PlayerHead, 0, 255, (float)(210 + 30 * i), 30, 32);
    drawMessage(MessageId::HudLevelOf, 500, 6, 0, Centre, HudLabel, formatNumber(g.level + 1),
                formatNumber(50));
    drawMessageFit(MessageId::LevelNameFirst + g.level, 500, 28, 0, Centre, Cream, 360);
    drawMessageFit(MessageId::HudUncovered, 978, 6, 0, Right, HudLabel, 230);
    int w = progressFillWidth(g);
    // The track spans x 742..896. The fill starts 2 pixels in, and its 150-pixel maximum ends at
    // 894.
    fillRect(742, 32, 154, 18, packColor(40, 8, 8, 220));
    if (w > 0) {  // the renderer would still paint a pixel column for an empty fill
        fillRect(744, 34, w, 14, packColor(200, 30, 40, 255));
        fillRect(744, 34, w, 5, packColor(255, 120, 120, 120));
    }
    formatText(text, sizeof text, "%d%% / %d%%", g.uncoveredPercent, g.targetPercent);
    drawTextAt(text, 978, 28, 0, Right, g.uncoveredPercent < g.targetPercent ? White : Gold);
    fillRect(targetMarkX(g), 30, 3, 22, Gold);
}

static void drawPhaseNotices(const GameState& g) {
    if (g.phase == LevelIntro) {
        drawBand(250, 150);
        drawMessage(MessageId::HudLevelOf, 500, 262, 0, Centre, HudLabel, formatNumber(g.level + 1),
                    formatNumber(50));
        drawMessageScaled(MessageId::LevelNameFirst + g.level, 500, 288, Centre, Gold, 920, 1.9f);
        drawMessage(MessageId::LevelGoal, 500, 350, 0, Centre, White, formatNumber(g.targetPercent));
    } else if (g.phase == LevelComplete && g.phaseSteps >= 61) {
        // The result band appears from step 61, when the frost alpha is down to 255 - 244 = 11.
        drawBand(612, 96);
        drawMessage(MessageId::ChristmasFound, 500, 618, 1, Centre, Gold);
        if (g.levelBonus > 0) {
            // The share comes first in reading order: left of the bonus, or right of it in
            // right-to-left languages.
            int shareX = 480, shareAlign = Right, bonusX = 520, bonusAlign = Left;
            readingAnchor(shareX, shareAlign);
            readingAnchor(bonusX, bonusAlign);
            drawMessage(MessageId::UncoveredPercent, shareX, 674, 0, shareAlign, White,
                        formatNumber(g.uncoveredPercent));
            drawMessage(MessageId::BonusPoints, bonusX, 674, 0, bonusAlign, Cream,
                        formatNumber(g.levelBonus));
        } else {
            drawMessage(MessageId::UncoveredPercent, 500, 674, 0, Centre, White,
                        formatNumber(g.uncoveredPercent));
        }
    }
}

// Also drawn under the name-entry screen; reads the game, never changes it.
void drawGameView() { drawGameViewUsing(PlanFast); }

void drawGameViewUsing(int plan) {
    const GameState& g = game;
    drawCardLayers(g, plan);
    // In LevelComplete and Victory, the lines, trail, sparks, storms and hero are not drawn.
    bool play = !cardPhase(g);  // a finished level shows the card alone
    if (play) {
        drawLines(g);
        drawTrail(g);
        // Under the sparks and the hero, so that they stay in sight on the top edge.
        drawStatusBar(g);
        drawSparks(g);
        drawStorms(g);
        drawHeroSprite(g);
    }
    drawRisingFlakes(g);
    // In those phases the status bar is drawn after the flakes, so it lies over them.
    if (!play) drawStatusBar(g);
    int y = 0, alpha = 0;
    if (extraLifeNotice(g, y, alpha))
        drawMessage(MessageId::ExtraLife, 500, y, 1, Centre, packColor(255, 222, 120, alpha));
    drawPhaseNotices(g);
}

// The Playing mode's screen (and the frames a scripted run saves).
void drawPlayScreen(int paused) { drawPlayScreenUsing(paused, PlanFast); }

void drawPlayScreenUsing(int paused, int plan) {
    drawGameViewUsing(plan);
    // Each overlay is tested on its own, so more than one band can show in the same frame.
    if (paused) {
        drawBand(300, 80);
        drawMessage(MessageId::Paused, 500, 316, 1, Centre, White);
    }
    if (game.phase == GameOver) {
        drawBand(300, 90);
        drawMessage(MessageId::GameOver, 500, 318, 1, Centre, White);
    }
    if (game.phase == Victory) {
        // The victory snow runs on phaseSteps, so it starts afresh when victory begins.
        drawSnowfall(game.phaseSteps, 255);
        drawBand(556, 140);
        drawMessage(MessageId::MerryChristmas, 500, 570, 1, Centre, Gold);
        drawMessage(MessageId::VictoryText, 500, 632, 0, Centre, White);
    }
}
