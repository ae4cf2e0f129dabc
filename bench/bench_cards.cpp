// Card pictures: one JPEG decode, a cache miss, and a whole level set-up with its frost.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include "bench_canvas.h"
#include <cstdlib>

#include "game/game_local.h"
#include "gfx/assets.h"
#include "gfx/cards.h"


// One card to a fresh RGBA buffer, in the same heap conditions as the others below.
static void BM_DecodeCard(benchmark::State& state) {
    canvas();
    int n = 0;
    for (auto _ : state) {
        uint8_t* pixels = decodeCard(n++);
        benchmark::DoNotOptimize(pixels);
        free(pixels);
    }
}
BENCHMARK(BM_DecodeCard)->Unit(benchmark::kMillisecond);

// Walking the cards in order with three entries misses on every lookup.
static void BM_CardCacheMiss(benchmark::State& state) {
    canvas();
    int n = 0;
    for (auto _ : state) benchmark::DoNotOptimize(cardCacheSlot(n++));
}
BENCHMARK(BM_CardCacheMiss)->Unit(benchmark::kMillisecond);

// Grid, enemies, card decode, frost colours, alpha and upload for a new level.
static void BM_SetupLevel(benchmark::State& state) {
    canvas();
    srand(1);
    startGame(0);
    int level = 0;
    for (auto _ : state) {
        setupLevel(level);
        level = (level + 1) % LevelCount;
    }
}
BENCHMARK(BM_SetupLevel)->Unit(benchmark::kMillisecond);
