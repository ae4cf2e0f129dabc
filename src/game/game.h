// The running game: GameState, the playfield grid and the one-step simulation.
#pragma once
#include <cstddef>
#include <cstdint>

struct SDL_Texture;

enum ControlBits : int32_t {
    MoveRight = 1, MoveLeft = 2, MoveUp = 4, MoveDown = 8, DrawSlow = 16, DrawFast = 32
};

// Input of one game step; every field is tested for non-zero only.
struct ControlInput {
    int32_t left, right, up, down, fast, slow, actionPressed;
};

enum Cell : uint8_t { Frost = 0, Clear = 1, Edge = 2, Trail = 3 };

enum GamePhase : int32_t {
    LevelIntro = 0, Playing = 1, Dying = 2, LevelComplete = 3, GameOver = 4, Victory = 5
};

enum {
    GridW = 240, GridH = 160, GridCells = GridW * GridH, InteriorCells = 238 * 158,
    MaxSparks = 8, MaxStorms = 2, MaxFlakes = 64, StormHistory = 12,
    CardW = 960, CardH = 640, CardScreenX = 20, CardScreenY = 60,
    LevelCount = 50
};

// Every frame is drawn on this logical screen, whatever the window's size.
enum { ScreenW = 1000, ScreenH = 736 };
// Left and top logical pixel of a cell: the card sits at (CardScreenX, CardScreenY), 4 pixels a cell.
inline int cellScreenX(int x) { return 4 * x + CardScreenX; }
inline int cellScreenY(int y) { return 4 * y + CardScreenY; }
// The same for positions between cells (storms move in fractions of a cell).
inline float cellScreenX(float x) { return 4 * x + CardScreenX; }
inline float cellScreenY(float y) { return 4 * y + CardScreenY; }

struct TrailPoint { int32_t x, y; };

struct Spark {
    int32_t active;
    int32_t x, y;
    int32_t dirX, dirY;
    int32_t turnSide;
    float moveCredit;
    int32_t age;
};

struct StormPos { float ax, ay, bx, by; };

struct Snowstorm {
    float ax, ay, bx, by;
    float avx, avy, bvx, bvy;
    float turnA, turnB;
    StormPos history[StormHistory];  // newest first
    int32_t historyCount;
    int32_t stuckSteps;
    int32_t clock;
};

struct Flake {
    float x, y, vy;
    int32_t life;  // steps left; <= 0 is a free slot
    int32_t kind;
};

struct BlockColour { float r, g, b; };

struct GameState {
    int32_t phase;
    int32_t phaseSteps;
    int32_t level;
    int32_t score;
    int32_t lives;
    int32_t nextLifeScore;
    int32_t uncoveredPercent;
    int32_t targetPercent;
    int32_t levelBonus;
    uint8_t cells[GridCells];  // index y * GridW + x
    int32_t playerX, playerY;
    float moveCredit;
    int32_t lastDirX, lastDirY;
    int32_t facingLeft;
    int32_t moveCount;
    int32_t drawing;
    int32_t drawStartX, drawStartY;
    int32_t slowDraw;
    int32_t idleSteps;
    float fuse;
    int32_t shieldSteps;
    int32_t trailLength;
    Flake flakes[MaxFlakes];
    int32_t stormCount;
    Snowstorm storms[MaxStorms];
    int32_t extraLifeFlash;
    int32_t hitX, hitY;
    int32_t sparkSpawnTimer;
    Spark sparks[MaxSparks];
    SDL_Texture* frostTexture;
    TrailPoint trail[GridCells];
    uint8_t* frostPixels;  // 960 x 640 RGBA, owned here
    BlockColour blockColours[20][30];
    uint8_t fillMark[GridCells];
    TrailPoint fillStack[GridCells];
};

// The one game of the process; the simulation is its only writer.
extern GameState game;

// True when (x, y) lies on the grid.
inline bool cellInside(int x, int y) { return x >= 0 && x < GridW && y >= 0 && y < GridH; }
// Cell code at (x, y); callers test cellInside first.
inline uint8_t cellAt(int x, int y) { return game.cells[y * GridW + x]; }

void startGame(int level);
void setupLevel(int level);
void stepGame(const ControlInput& input);
void printPlayerDebug();
// The same line into a buffer.
void formatPlayerDebug(char* out, size_t size);
// How many times the frost overlay has been written to its texture so far.
int32_t frostUploads();
TrailPoint nearestEdge(int x, int y);

