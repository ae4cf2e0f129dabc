// Small fixtures shared by the game simulation tests: quiet levels, grids, inputs, rand replay.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include "app/input.h"
#include "audio/audio_local.h"
#include "game/game_local.h"

// The control bits of a test script turned into one step's input: the bits were already held
// the step before, so only action (standing for Enter, 0 or 1) presses the action button.
inline ControlInput inputOf(int bits, int action = 0) {
    return buildControlInput(bits, bits, action);
}

// Level 0 in play with no sparks and the storm parked in the bottom-right corner
// heading nowhere in particular, so short walks near the top-left are undisturbed.
// The fresh level is set up once per level index and copied afterwards, since decoding
// a card and building its frost takes a while; the copy keeps the live frost buffer.
inline void quietLevel(int level = 0) {
    static GameState* fresh[LevelCount];
    if (!fresh[level]) {
        srand(1);
        startGame(level);
        fresh[level] = new GameState(game);
    }
    uint8_t* pixels = game.frostPixels;
    SDL_Texture* texture = game.frostTexture;
    game = *fresh[level];
    game.frostPixels = pixels;
    game.frostTexture = texture;
    srand(1);
    for (int i = 0; i < game.stormCount; i++) rand();
    game.phase = Playing;
    game.phaseSteps = 0;
    memset(game.sparks, 0, sizeof game.sparks);
    for (int i = 0; i < game.stormCount; i++) {
        Snowstorm& s = game.storms[i];
        s.ax = 200.5f + 10 * i;
        s.ay = 140.5f;
        s.bx = s.ax + 8;
        s.by = s.ay;
        s.historyCount = 0;
    }
}

// A spark on the edge two cells right of the player of a quiet level, heading for him:
// the next step in play catches him.
inline void sparkBesidePlayer() { game.sparks[0] = {1, 122, 159, -1, 0, -1, 0.9f, 0}; }

inline void fillGrid(uint8_t code) { memset(game.cells, code, sizeof game.cells); }
inline void setCell(int x, int y, uint8_t code) { game.cells[cellIndex(x, y)] = code; }

inline int countCells(uint8_t code, int x0 = 0, int y0 = 0, int x1 = GridW - 1, int y1 = GridH - 1) {
    int n = 0;
    for (int y = y0; y <= y1; y++)
        for (int x = x0; x <= x1; x++) n += cellAt(x, y) == code;
    return n;
}

// A vertical line being drawn at column x from (x, fromY) to (x, toY), the player on its
// last point; the line started from (x, startY), one cell before fromY.
inline void layVerticalTrail(int x, int startY, int fromY, int toY) {
    int dir = toY >= fromY ? 1 : -1;
    game.drawing = 1;
    game.drawStartX = x;
    game.drawStartY = startY;
    game.trailLength = 0;
    for (int y = fromY; y != toY + dir; y += dir) {
        setCell(x, y, Trail);
        game.trail[game.trailLength++] = {x, y};
    }
    game.playerX = x;
    game.playerY = toY;
}

// The player stands at (x, y) with the line behind it finished: no drawing, no trail, no fuse.
inline void expectLineFinishedAt(int x, int y) {
    EXPECT_EQ(game.drawing, 0);
    EXPECT_EQ(game.trailLength, 0);
    EXPECT_EQ(game.fuse, -1.0f);
    EXPECT_EQ(game.playerX, x);
    EXPECT_EQ(game.playerY, y);
}

// How many rand() calls were made since srand(seed): the next value is looked up in
// the replayed sequence. Consumes one value from the live sequence.
inline int randDrawsSince(unsigned seed, int limit = 100000) {
    int next = rand();
    srand(seed);
    for (int n = 0; n < limit; n++) {
        if (rand() == next) return n;
    }
    return -1;
}

// The mixer state shows which effects were started.
inline void clearEffects() {
    for (EffectSlot& s : audio.effectSlots) s.effect = nullptr;
}
inline bool effectStarted(int id) {
    for (const EffectSlot& s : audio.effectSlots)
        if (s.effect == &effectDefinition(id)) return true;
    return false;
}
inline bool soundObservable() {
    clearEffects();
    playSound(MenuSelect);
    bool seen = effectStarted(MenuSelect);
    clearEffects();
    return seen;
}
inline bool musicObservable() {
    playMusic(LevelTune2);
    bool seen = audio.currentTrack == LevelTune2;
    playMusic(Silence);
    return seen && audio.currentTrack == Silence;
}
