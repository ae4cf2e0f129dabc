// The frame's canvas and the cached layers: the title, a busy game and the paused game drawn the
// fast way (canvas, cached layers) and layer by layer, on a 1:1 screen and a scaled one.
#include <gtest/gtest.h>

#include <SDL.h>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/app.h"
#include "app/files.h"
#include "game/game.h"
#include "gfx/assets.h"
#include "gfx/cards.h"
#include "screens/canvas.h"
#include "screens/screens_local.h"
#include "text/language.h"
#include "text/font.h"
#include "text/messages.h"
#include "text/msgdraw.h"

namespace {

// A window stand-in: a surface of the scaled size with a software renderer showing the logical
// 1000 x 736 screen, like the game's window.
struct Screen {
    SDL_Surface* surface;
    SDL_Renderer* renderer;
};

Screen makeScreen(float scale) {
    SDL_Init(SDL_INIT_VIDEO);
    int w = (int)(1000 * scale), h = (int)(scale * 736);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    SDL_RenderSetLogicalSize(r, 1000, 736);
    return {s, r};
}

// Every drawing goes to r from now on: the fixed pictures, the cards, the language's atlas and
// the frost are made again on it (the old ones stay with their renderer).
void useRenderer(SDL_Renderer* r) {
    free(assets.frostPattern);  // the decoder's buffer; loadAssets decodes it again
    assets.frostPattern = nullptr;
    loadAssets(r);
    for (CardCacheEntry& e : cardCache.entries) e = {-1, nullptr, nullptr, 0};
    int language = currentLanguage();
    for (int l : {language == 0 ? 1 : 0, language}) {
        setCurrentLanguage(l);
        drawMessage(MessageId::Paused, -5000, -5000, 0, Left, -1);  // loads the atlas
    }
}

std::vector<uint32_t> pixels(const Screen& s) {
    SDL_RenderFlush(s.renderer);
    std::vector<uint32_t> px((size_t)s.surface->w * s.surface->h);
    for (int y = 0; y < s.surface->h; y++)
        memcpy(&px[(size_t)y * s.surface->w], (uint8_t*)s.surface->pixels + y * s.surface->pitch,
               (size_t)s.surface->w * 4);
    return px;
}

enum Scene { TitleInstructions, TitleFading, BusyGame, PausedGame };

void drawScene(int scene, int plan) {
    ScreenView view = {0, 0, -1, "", highScores};
    switch (scene) {
    case TitleInstructions: view.titleClock = 100; drawTitleScreenUsing(view, plan); break;
    case TitleFading: view.titleClock = 451; drawTitleScreenUsing(view, plan); break;
    case BusyGame: drawPlayScreenUsing(0, plan); break;
    case PausedGame: drawPlayScreenUsing(1, plan); break;
    }
}

// The driver's way: the canvas where the screen is scaled, the cached layers everywhere.
std::vector<uint32_t> fastFrame(const Screen& s, int scene) {
    SDL_Texture* canvas = beginFrame(s.renderer);
    drawScene(scene, PlanFast);
    finishFrame(s.renderer, canvas);
    return pixels(s);
}

// Every layer painted whole, each scaled to the screen on its own.
std::vector<uint32_t> layeredFrame(const Screen& s, int scene) {
    SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
    SDL_RenderClear(s.renderer);
    drawScene(scene, PlanStraight);
    return pixels(s);
}

// A game in full swing, played through its real steps: lines claimed, a line being drawn,
// storms, sparks and rising snowflakes.
void playBusyGame() {
    srand(1);
    startGame(2);
    struct { int steps; ControlInput in; } moves[] = {
        {40, {0, 0, 0, 0, 0, 0, 0}}, {1, {0, 0, 0, 0, 0, 0, 1}}, {30, {0, 0, 1, 0, 1, 0, 0}},
        {20, {0, 1, 0, 0, 1, 0, 0}}, {40, {0, 0, 0, 1, 1, 0, 0}}, {20, {0, 1, 0, 0, 0, 0, 0}},
        {12, {0, 0, 1, 0, 1, 0, 0}},
    };
    for (auto& m : moves)
        for (int i = 0; i < m.steps; i++) stepGame(m.in);
}

// Largest amount by which a channel of the fast picture lies outside the range that the
// layered picture's device pixels within Reach of it span.
enum { Reach = 2 };
int outsideNeighbourhood(const std::vector<uint32_t>& fast, const std::vector<uint32_t>& layered,
                         int w, int h) {
    int worst = 0;
    for (int y = Reach; y < h - Reach; y++)
        for (int x = Reach; x < w - Reach; x++)
            for (int shift = 0; shift < 24; shift += 8) {
                int lo = 255, hi = 0;
                for (int dy = -Reach; dy <= Reach; dy++)
                    for (int dx = -Reach; dx <= Reach; dx++) {
                        int v = (layered[(size_t)(y + dy) * w + x + dx] >> shift) & 255;
                        lo = v < lo ? v : lo;
                        hi = v > hi ? v : hi;
                    }
                int v = (fast[(size_t)y * w + x] >> shift) & 255;
                int out = v < lo ? lo - v : v > hi ? v - hi : 0;
                worst = out > worst ? out : worst;
            }
    return worst;
}

double meanDifference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    double total = 0;
    for (size_t i = 0; i < a.size(); i++)
        for (int shift = 0; shift < 24; shift += 8)
            total += abs((int)((a[i] >> shift) & 255) - (int)((b[i] >> shift) & 255));
    return total / (3.0 * a.size());
}

}  // namespace

// On a 1:1 screen the fast way is exact, so on a scaled screen it is the exact 1:1 frame plus
// one final scaling step, and what it may differ by is what that step makes. The layered way
// scales each layer on its own: a card picture or a text atlas is resampled once (960 to 1545
// pixels) instead of twice (960 to 1104, then 1104 to 1545), rectangles and snowflakes are
// rounded to device pixels instead of logical ones (up to 0.7 device pixels apart), and the
// storms' slanted quads and the turning sprites are rasterised at the finer grid. So each
// channel stays within the range of the layered picture's pixels up to 2 device pixels away,
// except on the anti-aliased rims of the storms and snowflakes: measured at most 25 of 255 on
// the title and 54 in the game, there only. Over the whole picture the channels differ by 4.8
// to 6.8 of 255 on average, mostly the second resampling of the detailed card pictures.
TEST(Canvas, FastFrameMatchesLayerByLayer) {
    const char* names[] = {"title", "title fading", "busy game", "paused game"};
    // Both screens live to the end of the run: the caches remember their renderer by address.
    static Screen screens[2];
    for (float scale : {1.0f, 1.4f}) {
        Screen& s = screens[scale == 1.0f ? 0 : 1];
        s = makeScreen(scale);
        useRenderer(s.renderer);
        playBusyGame();
        ASSERT_GT(game.trailLength, 0) << "the game is not busy enough to test";
        for (int scene : {TitleInstructions, TitleFading, BusyGame, PausedGame}) {
            // Twice: the first fast frame fills the caches, the second draws from them.
            std::vector<uint32_t> layered = layeredFrame(s, scene);
            for (int round = 0; round < 2; round++) {
                std::vector<uint32_t> fast = fastFrame(s, scene);
                if (scale == 1.0f) {
                    ASSERT_EQ(fast, layered) << names[scene] << " round " << round;
                    continue;
                }
                int outside = outsideNeighbourhood(fast, layered, s.surface->w, s.surface->h);
                double mean = meanDifference(fast, layered);
                printf("scale %.1f %-12s round %d: %d beyond the neighbours, mean %.2f\n", scale,
                       names[scene], round, outside, mean);
                EXPECT_LE(outside, 64) << names[scene];
                EXPECT_LT(mean, 8.0) << names[scene];
            }
        }
        // The scaled frames really went through the canvas; 1:1 ones straight to the screen.
        SDL_Texture* canvas = beginFrame(s.renderer);
        EXPECT_EQ(canvas != nullptr, scale != 1.0f);
        finishFrame(s.renderer, canvas);
        if (game.frostTexture) SDL_DestroyTexture(game.frostTexture);
        game.frostTexture = nullptr;
    }
}
