// Internals shared by the simulation's files: grid tests, level numbers, the step's sections.
#pragma once
#include <cmath>
#include <cstdlib>
#include "game/game.h"

// A random real in 0..1 in single precision; the only form of randomness besides rand() % n.
inline float randomUnit() { return (float)rand() / 2147483648.0f; }

// Index of cell (x, y) in the row-by-row grid and the other scratch arrays.
inline int cellIndex(int x, int y) { return y * GridW + x; }

// Storms move through frost and across the line being drawn, nowhere else.
inline bool cellOpen(int x, int y) {
    if (!cellInside(x, y)) return false;
    uint8_t c = cellAt(x, y);
    return c == Frost || c == Trail;
}
// The same test for a real position, truncated toward zero as C does.
inline bool pointOpen(float x, float y) { return cellOpen((int)x, (int)y); }

// Per-level numbers: every level's difficulty is a formula of its index.
inline int levelSparkCount(int level) {
    if (level < 4) return 1;
    if (level < 8) return 2;
    if (level < 20) return 3;
    if (level < 35) return 4;
    return 5;
}
inline int levelSparkLimit(int level) { return levelSparkCount(level) + 2; }
inline int levelSpawnInterval(int level) { return 1920 - 60 * (level / 3); }
inline float levelSparkSpeed(int level) { return level * 0.007f + 0.42f; }
inline float levelStormSpeed(int level) { return level * 0.011f + 0.55f; }
inline float levelStormMaxLength(int level) { return level * 0.3f + 40.0f; }

// The n used to sample a segment of length len: two samples per cell plus both ends.
inline int segmentSteps(float dx, float dy) { return (int)(2.0f * sqrtf(dx * dx + dy * dy)); }

// True when every sample of the segment from P to Q lies on an open cell (level.cpp).
bool segmentOpen(float px, float py, float qx, float qy);

// The step's sections, in the order stepGame runs them.
void advanceFlakes();                          // state.cpp, every phase
void checkExtraLife();                         // state.cpp, every phase
void stepPhase(const ControlInput& input);     // phases.cpp
bool movePlayer(const ControlInput& input);    // player.cpp; true when the player moved
void burnFuse(bool playerMoved);               // enemies.cpp
void spawnTimedSpark();                        // enemies.cpp
void moveSparks();                             // enemies.cpp
void moveStorms();                             // enemies.cpp
void catchPlayer(int x, int y);                // enemies.cpp; enters Dying

// Storm set-up of one level; exposed for tests of the candidate search (level.cpp).
void setupStorm(int index, int level);

// Frost colours from a 960 x 640 RGBA card and grey fern pattern, either may be
// null; buildFrostOverlay passes the level's card (frost.cpp).
void tintFrost(const uint8_t* card, const uint8_t* pattern);

// Parts of the step that the tests also drive directly.
void claimArea();
void placeSparks();
void spawnSpark();
void moveSpark(Spark& spark);
void buildFrostOverlay(int level);
void refreshFrostAlpha();
// Where buildFrostOverlay gets the overlay's pixels (malloc); a test can make it fail.
extern void* (*frostAllocate)(size_t bytes);
