// Cost of composing frames on the software canvas that scripted runs and captures draw into.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include "bench_canvas.h"
#include <cstdlib>

#include "app/app.h"
#include "game/game_local.h"
#include "gfx/assets.h"
#include "gfx/draw.h"
#include "screens/screens_local.h"
#include "screens/title.h"


// A level in play: the first card with its frost, the border, a storm and a line being drawn.
static void busyLevel() {
    canvas();
    srand(1);
    startGame(0);
    game.phase = Playing;
    game.phaseSteps = 100;
    game.trailLength = 40;
    game.drawStartX = 100;
    game.drawStartY = 0;
    for (int i = 0; i < 40; i++) game.trail[i] = {100, 1 + i};
}

static void frameLoop(benchmark::State& state, int plan) {
    busyLevel();
    for (auto _ : state) {
        SDL_SetRenderDrawColor(canvas(), 0, 0, 0, 255);
        SDL_RenderClear(canvas());
        drawGameViewUsing(plan);
        SDL_RenderFlush(canvas());
    }
}

// Every layer painted whole: the stretched backdrop and the frame, both mostly covered.
static void BM_GameViewStraight(benchmark::State& state) { frameLoop(state, PlanStraight); }
BENCHMARK(BM_GameViewStraight)->Unit(benchmark::kMicrosecond);

// Only the frame's visible rims filled.
static void BM_GameViewFrameRims(benchmark::State& state) { frameLoop(state, PlanFrameRims); }
BENCHMARK(BM_GameViewFrameRims)->Unit(benchmark::kMicrosecond);

// Only the backdrop's visible strips copied from the stretched texture.
static void BM_GameViewBackdropCache(benchmark::State& state) { frameLoop(state, PlanBackdropCache); }
BENCHMARK(BM_GameViewBackdropCache)->Unit(benchmark::kMicrosecond);

// Both savings: what drawGameView does.
static void BM_GameViewFast(benchmark::State& state) { frameLoop(state, PlanFast); }
BENCHMARK(BM_GameViewFast)->Unit(benchmark::kMicrosecond);

// A grid where every other row is line: the two line passes at their heaviest.
static void BM_DenseLines(benchmark::State& state) {
    busyLevel();
    for (int y = 0; y < GridH; y++)
        for (int x = 0; x < GridW; x++) game.cells[y * GridW + x] = y % 2 ? Clear : Edge;
    for (auto _ : state) {
        addEdgeShadows(game);
        flushEdgeRects(packColor(50, 14, 8, 190));
        addEdgeLines(game);
        flushEdgeRects(packColor(255, 214, 120));
        SDL_RenderFlush(canvas());
    }
}
BENCHMARK(BM_DenseLines)->Unit(benchmark::kMicrosecond);

static void BM_TitleScreen(benchmark::State& state) {
    canvas();
    app.titleClock = 451;
    for (auto _ : state) {
        SDL_RenderClear(canvas());
        drawTitleScreen(screenView());
        SDL_RenderFlush(canvas());
    }
}
BENCHMARK(BM_TitleScreen)->Unit(benchmark::kMicrosecond);

static void BM_Snowfall(benchmark::State& state) {
    canvas();
    int clock = 0;
    for (auto _ : state) {
        drawSnowfall(clock++, 200);
        SDL_RenderFlush(canvas());
    }
}
BENCHMARK(BM_Snowfall)->Unit(benchmark::kMicrosecond);
