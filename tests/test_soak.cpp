// Soak run: every level played with a long stream of pseudo-random input, checking after each
// step in play that the grid, the line, the player and the sparks still agree.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "game/game_local.h"

namespace {

enum { StepsPerLevel = 20000, InteriorFrost = 37604 };

// The input stream: its own generator, so the game's rand() sequence is the game's alone.
struct InputStream {
    uint32_t state;
    int bits = 0;
    int holdSteps = 0;
    int previousBits = 0;
};

uint32_t nextRandom(InputStream& s) {
    s.state ^= s.state << 13;
    s.state ^= s.state >> 17;
    s.state ^= s.state << 5;
    return s.state;
}

// Holds a direction for a while, often with a drawing button, sometimes two directions or
// nothing at all, so lines of every length are drawn, closed, abandoned and run into danger.
ControlInput nextInput(InputStream& s) {
    if (s.holdSteps-- <= 0) {
        uint32_t r = nextRandom(s);
        static const int directions[] = {MoveRight, MoveLeft, MoveUp, MoveDown, 0,
                                         MoveRight | MoveUp, MoveLeft | MoveDown};
        int bits = directions[r % 7];
        uint32_t draw = (r >> 8) % 10;
        if (draw < 4) bits |= DrawFast;
        else if (draw < 7) bits |= DrawSlow;
        s.bits = bits;
        s.holdSteps = 1 + (int)((r >> 16) % 90);
    }
    ControlInput in;
    in.left = s.bits & MoveLeft;
    in.right = s.bits & MoveRight;
    in.up = s.bits & MoveUp;
    in.down = s.bits & MoveDown;
    in.fast = s.bits & DrawFast;
    in.slow = s.bits & DrawSlow;
    in.actionPressed = (s.bits & (DrawFast | DrawSlow) & ~s.previousBits) != 0;
    s.previousBits = s.bits;
    return in;
}

// The whole grid is counted after every step in play, a million times over; in the unoptimised
// sanitizer build that count alone would take minutes, so it is compiled optimised and
// unchecked (it reads only the fixed cell array).
#if defined(__GNUC__) && !defined(__clang__)
#define VK_HOT_LOOP __attribute__((optimize("O2"), no_sanitize("address", "undefined")))
#else
#define VK_HOT_LOOP __attribute__((no_sanitize("address", "undefined")))
#endif

VK_HOT_LOOP void countFrostAndTrail(int* frost, int* trail) {
    int f = 0, t = 0;
    for (int i = 0; i < GridCells; i++) {
        f += game.cells[i] == Frost;
        t += game.cells[i] == Trail;
    }
    *frost = f;
    *trail = t;
}

// Returns "" when the state is sound, else what is wrong. frozen is the count of Frost and
// Trail cells after the previous step when that step was in play too and this one claimed
// nothing: walking and drawing only turn Frost into Trail, so the sum must not move. It is -1
// when there is nothing to compare with; the count of this step is left in frozen.
const char* brokenInvariant(int* frozen, char* why, size_t size) {
    if ((game.drawing != 0) != (game.trailLength > 0)) {
        snprintf(why, size, "drawing %d with trailLength %d", game.drawing, game.trailLength);
        return why;
    }
    for (int i = 0; i < game.trailLength; i++) {
        TrailPoint p = game.trail[i];
        if (!cellInside(p.x, p.y) || cellAt(p.x, p.y) != Trail) {
            snprintf(why, size, "trail point %d (%d, %d) is not a Trail cell", i, p.x, p.y);
            return why;
        }
    }
    int px = game.playerX, py = game.playerY;
    if (!cellInside(px, py)) {
        snprintf(why, size, "player off the grid at (%d, %d)", px, py);
        return why;
    }
    if (game.trailLength > 0) {
        TrailPoint last = game.trail[game.trailLength - 1];
        if (last.x != px || last.y != py) {
            snprintf(why, size, "player (%d, %d) is not on the line's end (%d, %d)", px, py, last.x, last.y);
            return why;
        }
    } else if (cellAt(px, py) != Edge) {
        snprintf(why, size, "player (%d, %d) stands on cell code %d, not Edge", px, py, cellAt(px, py));
        return why;
    }
    for (int i = 0; i < MaxSparks; i++) {
        const Spark& k = game.sparks[i];
        if (k.active && (!cellInside(k.x, k.y) || cellAt(k.x, k.y) != Edge)) {
            snprintf(why, size, "spark %d at (%d, %d) is off the edge", i, k.x, k.y);
            return why;
        }
    }
    // The share counts the frost as the last claim left it: the open line's cells were frost.
    int frost = 0, trail = 0;
    countFrostAndTrail(&frost, &trail);
    if (trail != game.trailLength) {
        snprintf(why, size, "%d Trail cells for a line of %d points", trail, game.trailLength);
        return why;
    }
    if (*frozen >= 0 && frost + trail != *frozen) {
        snprintf(why, size, "%d Frost and Trail cells, %d before, with no claim", frost + trail, *frozen);
        return why;
    }
    *frozen = frost + trail;
    int percent = (InteriorFrost - (frost + trail)) * 100 / InteriorFrost;
    if (percent != game.uncoveredPercent) {
        snprintf(why, size, "uncoveredPercent %d, the grid says %d", game.uncoveredPercent, percent);
        return why;
    }
    return "";
}

struct SoakTally {
    long playingSteps = 0;
    int games = 0;
    int levelsCompleted = 0;
    int deaths = 0;
};

// A new game at the level: the first one is set up for real; later ones copy that fresh
// state back (keeping the live frost buffer), since decoding the card and tinting its frost
// again for each of the hundreds of games would take most of the run's time.
void newGame(int level, GameState& fresh, bool first) {
    if (first) {
        startGame(level);
        fresh = game;
        return;
    }
    uint8_t* pixels = game.frostPixels;
    SDL_Texture* texture = game.frostTexture;
    game = fresh;
    game.frostPixels = pixels;
    game.frostTexture = texture;
}

// Plays StepsPerLevel steps from the start of a level, starting a new game there whenever one
// ends. Returns false at the first broken invariant, after reporting it.
bool soakLevel(int level, SoakTally& tally) {
    static GameState fresh;
    srand(1000u + (unsigned)level);
    InputStream input{2463534242u + 7919u * (uint32_t)level};
    newGame(level, fresh, true);
    tally.games++;
    char why[160];
    int frozen = -1;
    for (int step = 0; step < StepsPerLevel; step++) {
        int before = game.phase;
        int trailBefore = game.trailLength;
        stepGame(nextInput(input));
        bool claimed = trailBefore > 0 && game.trailLength == 0;
        if (before != Playing || claimed) frozen = -1;
        if (before == Playing && game.phase == Dying) tally.deaths++;
        if (before == Playing && game.phase == LevelComplete) tally.levelsCompleted++;
        if (game.phase == GameOver || game.phase == Victory) {
            newGame(level, fresh, false);
            tally.games++;
            continue;
        }
        if (game.phase != Playing) continue;
        tally.playingSteps++;
        if (*brokenInvariant(&frozen, why, sizeof why)) {
            ADD_FAILURE() << "level " << level + 1 << ", step " << step << " (game level "
                          << game.level + 1 << "): " << why;
            return false;
        }
    }
    return true;
}

TEST(Soak, EveryLevelKeepsGridLinePlayerAndSparksInAgreement) {
    SoakTally tally;
    for (int level = 0; level < LevelCount; level++)
        if (!soakLevel(level, tally)) break;
    printf("soak: %d levels x %d steps, %ld in play, %d games, %d deaths, %d levels completed\n",
           LevelCount, StepsPerLevel, tally.playingSteps, tally.games, tally.deaths,
           tally.levelsCompleted);
    if (HasFailure()) return;
    // The input must really exercise the game: most steps in play, deaths and claims happening.
    EXPECT_GT(tally.playingSteps, (long)LevelCount * StepsPerLevel / 2);
    EXPECT_GT(tally.deaths, LevelCount);
}

}  // namespace
