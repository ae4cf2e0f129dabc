// Speed of the simulation: one Playing step with everything moving, a large claim
// and a whole scripted run of busy play.
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <cstring>
#include "app/app_local.h"
#include "app/input.h"
#include "audio/synth.h"
#include "game/game_local.h"

// A busy level: two storms, five sparks, the player walking the bottom border.
static void BM_StepPlaying(benchmark::State& state) {
    srand(1);
    startGame(40);
    ControlInput walk = {0, 1, 0, 0, 0, 0, 0};
    for (auto _ : state) {
        if (game.phase != Playing) {
            game.phase = Playing;
            game.phaseSteps = 0;
            game.shieldSteps = 1000000;  // nothing may end the run
        }
        walk.right = game.moveCount / 200 % 2 == 0;
        walk.left = !walk.right;
        stepGame(walk);
    }
}
BENCHMARK(BM_StepPlaying);

// A line from the bottom to the top border at column 200 that uncovers the
// 199 columns to its left (31442 cells plus the 158 line cells) and refreshes
// the frost. Each round restores the grid first, which is part of the time.
static void BM_ClaimLargeArea(benchmark::State& state) {
    srand(1);
    startGame(0);
    game.phase = Playing;
    game.storms[0].ax = 220.5f;
    game.storms[0].ay = 80.5f;
    static uint8_t fresh[GridCells];
    memcpy(fresh, game.cells, sizeof fresh);
    for (auto _ : state) {
        memcpy(game.cells, fresh, sizeof fresh);
        game.trailLength = 0;
        for (int y = 158; y >= 1; y--) {
            game.cells[y * GridW + 200] = Trail;
            game.trail[game.trailLength++] = {200, y};
        }
        game.drawing = 1;
        game.playerX = 200;
        game.playerY = 0;
        claimArea();
        game.phase = Playing;
    }
}
BENCHMARK(BM_ClaimLargeArea);

// Two minutes of scripted play without frames: level 1 closed line by line
// (the moves of the level_done regression script) and on into level 2, as a
// headless run does it, with or without the 800 samples of sound per step.
static const char busyScript[] =
    "40 2\n40 1\n128 36\n381 33\n550 40\n655 0\n660 2\n763 36\n991 34\n1168 40\n"
    "1327 0\n1332 2\n1392 36\n1519 33\n1699 40\n1830 0\n1835 2\n1891 36\n2112 33\n"
    "2253 40\n2434 0\n2439 2\n2470 36\n2696 33\n2827 40\n3019 0\n3024 2\n3037 36\n"
    "3167 33\n3364 40\n3507 0\n3512 2\n3599 36\n3882 33\n4130 40\n4320 0\n4325 2\n"
    "4358 36\n4609 34\n4840 40\n4929 0\n4934 2\n5001 36\n5116 34\n5288 40\n5456 0\n"
    "5461 2\n5484 36\n5753 33\n5924 40\n6035 0\n6040 1\n6053 36\n6302 34\n6431 40\n"
    "6605 0\n6610 1\n6674 20\n6909 17\n7145 24\n7283 0\n";

static void runBusyPlay(benchmark::State& state, bool withSound) {
    enum { Steps = 7200, StepSamples = 800 };
    static int16_t sound[StepSamples];
    FILE* f = fmemopen(const_cast<char*>(busyScript), sizeof busyScript - 1, "rb");
    readScriptFrom(f);
    fclose(f);
    for (auto _ : state) {
        srand(1);
        startGame(0);
        int32_t bits = 0, previous = 0;
        for (int i = 0; i < Steps; i++) {
            if (script.hasBits[i]) bits = script.bits[i];
            stepGame(buildScriptedInput(bits, previous));
            previous = bits;
            if (withSound) mixAudio(sound, StepSamples);
        }
        benchmark::DoNotOptimize(game.score);
    }
    state.counters["score"] = game.score;
    state.counters["level"] = game.level;
}
static void BM_BusyPlay7200(benchmark::State& state) { runBusyPlay(state, false); }
static void BM_BusyPlay7200WithSound(benchmark::State& state) { runBusyPlay(state, true); }
BENCHMARK(BM_BusyPlay7200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BusyPlay7200WithSound)->Unit(benchmark::kMillisecond);
