// The driver: options, start-up, the main loop with its fixed step and the top-level modes.
#pragma once
#include <cstdint>

struct SDL_Window;

// Scoped by name only, so AppMode::Playing and GamePhase's Playing can coexist.
namespace AppMode {
enum : int32_t { Title = 0, Playing = 1, EnterName = 2, Album = 3 };
}

struct Options {
    int startLevel;       // 0-based
    int fullscreen;
    int scale;
    int testSteps;
    const char* scriptPath;  // or null
    const char* outputDir;
    const char* titleCapturePath;  // or null
    const char* languageCode;      // or null
};

struct AppState {
    int32_t mode;            // AppMode
    int32_t titleClock;
    int32_t paused;
    int32_t musicOn;
    int32_t newEntryRank;
    char nameBuffer[16];
    int32_t nameFull;        // a typed text found no room: the name takes no more until a Backspace
    int32_t startButtonWasDown;
    int32_t heldKeyBits;
    int32_t previousStepBits;
    int32_t enterFlag;       // Enter or Start pressed this frame; seen by the first step only
    int32_t quitFlag;
    int32_t fullscreen;
    SDL_Window* window;
};
extern AppState app;
extern Options options;

struct ScreenView;
// The screens' view of the driver's state, as the next frame should show it.
ScreenView screenView();

// Returns 0 and fills options, or 1 when the usage text must be printed.
int parseOptions(int argc, char** argv, Options& out);
void printUsage(const char* programName);
int runProgram(int argc, char** argv);
// One fixed step of the current mode (Title, Playing, EnterName).
void runFixedStep(int32_t controlBits);
// Leaves for name entry or the title screen once a finished game has waited long enough.
void endOfGameCheck();
// Every way back to the title screen: the clock opens it on its first card (0) or on the
// high-score page (HighScorePageClock), and the title tune starts.
enum { HighScorePageClock = 420 };
void returnToTitle(int clock);
// Ends name entry: the row goes into the table and its file, and the title shows the table.
void commitHighScore();
// Adds elapsed seconds to the capped accumulator and runs the steps it allows.
int runFrameSteps(double elapsed, int32_t controlBits);
void resetFrameClock();
// Seconds until the accumulator allows the next step, sinceLastCount after it was last fed.
double secondsToNextStep(double sinceLastCount);
// What the last drawn frame showed; frameNeeded says whether the next one would differ (steps
// that ran and events that came in since) and, if so, remembers it as shown.
struct ShownFrame {
    int32_t valid;
    int32_t mode;
    int32_t paused;
    int32_t cursor;
};
int frameNeeded(ShownFrame& last, int steps, int events);
// Window scale factor from --skala (0: automatic) and the desktop size (0 x 0 when unknown).
float chooseWindowScale(int requested, int desktopW, int desktopH);
// The factor for this run's --skala and the desktop of display 0.
float windowScale();
// 0, with the reason as SDL's error, when SDL fell back to an invisible video driver.
int realDisplay();
// 1 when OpenGL's renderer name (GL_RENDERER) is one of the rasterisers that draw on the CPU.
int isSoftwareRasteriser(const char* glRenderer);
