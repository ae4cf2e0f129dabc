// Speed of the simulation: one Playing step with everything moving, and a large claim.
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <cstring>
#include "game/game.h"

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
