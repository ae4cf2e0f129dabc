// The driver: options, start-up order, the window and renderer, the main loop and its fixed step.
#include "app/app.h"

#include <SDL.h>
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "app/album.h"
#include "app/app_local.h"
#include "app/headless.h"
#include "app/input.h"
#include "app/progress.h"
#include "app/wintitle.h"
#include "audio/sound.h"
#include "common/bounded.h"
#include "game/game.h"
#include "gfx/assets.h"
#include "screens/album.h"
#include "screens/gameview.h"
#include "screens/title.h"
#include "text/language.h"
#include "text/messages.h"

AppState app = {AppMode::Title, 0, 0, 1, -1, {0}, 0, 0, 0, 0, 0, 0, 0, nullptr};
Options options = {0, 0, 0, 0, nullptr, ".", nullptr, nullptr};

static const double FixedStep = 1.0 / 60.0;
static const double AccumulatorCap = 0.25;

static SDL_Renderer* renderer;  // the interactive run's renderer
static double accumulator;      // seconds not yet consumed by fixed steps

// strtol rules (sign, stops at the first non-digit, no number gives 0), held to int range.
static int readNumber(const char* text) {
    long v = strtol(text, nullptr, 10);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return (int)v;
}

// Called once with the whole command line; 1 means "print the usage text and stop".
int parseOptions(int argc, char** argv, Options& out) {
    for (int i = 1; i < argc; i++) {
        const char* a = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (!strcmp(a, "--fuldskaerm")) { out.fullscreen = 1; continue; }
        int takesValue = !strcmp(a, "--bane") || !strcmp(a, "--skala") || !strcmp(a, "--test") ||
                         !strcmp(a, "--script") || !strcmp(a, "--ud") ||
                         !strcmp(a, "--titelbillede") || !strcmp(a, "--sprog");
        if (!takesValue || !value) return 1;
        i++;
        if (!strcmp(a, "--bane")) {
            int n = readNumber(value);
            out.startLevel = n >= 1 && n <= 50 ? n - 1 : 0;
        } else if (!strcmp(a, "--skala")) {
            out.scale = readNumber(value);
        } else if (!strcmp(a, "--test")) {
            out.testSteps = readNumber(value);
        } else if (!strcmp(a, "--script")) {
            out.scriptPath = value;
        } else if (!strcmp(a, "--ud")) {
            out.outputDir = value;
        } else if (!strcmp(a, "--titelbillede")) {
            out.titleCapturePath = value;
        } else {
            out.languageCode = value;
        }
    }
    return 0;
}

void printUsage(const char* programName) {
    printf("Vinterkort\n\nBrug: %s [--bane N] [--fuldskaerm] [--skala N] "
           "[--sprog da|sv|nb|fi|is|en|de|nl|es|pt|fr|uk|th|ja|zh|hi|ar]\n",
           programName);
}

// A requested factor is held to 1 .. the largest whole factor whose window fits the desktop
// (1 when the desktop is unknown or smaller than one window). Automatically the desktop's
// height decides, and the result is shrunk to fit a narrow or small desktop.
float chooseWindowScale(int requested, int desktopW, int desktopH) {
    int known = desktopW > 0 && desktopH > 0;
    if (requested != 0) {
        int largest = known ? std::min(desktopW / ScreenW, desktopH / ScreenH) : 1;
        return (float)std::max(1, std::min(requested, std::max(largest, 1)));
    }
    if (!known) return 1.0f;
    float s = desktopH >= 1592 ? 2.0f : desktopH >= 1151 ? 1.4f : 1.0f;
    s = std::min(s, (float)desktopW / ScreenW);
    return std::min(s, (float)desktopH / ScreenH);
}

float windowScale() {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) mode.w = mode.h = 0;
    return chooseWindowScale(options.scale, mode.w, mode.h);
}

void returnToTitle(int clock) {
    app.mode = AppMode::Title;
    app.titleClock = clock;
    if (app.musicOn) playMusic(TitleTune);
    app.paused = 0;
}

void commitHighScore() {
    SDL_StopTextInput();
    insertHighScore(app.newEntryRank, app.nameBuffer, game.score, game.level + 1);
    returnToTitle(HighScorePageClock);
}

// Called right after each stepGame: a finished game leaves for name entry or the title.
void endOfGameCheck() {
    int phase = game.phase, steps = game.phaseSteps;
    int fire = (phase == GameOver && steps > 200) || (phase == Victory && steps > 900);
    if (app.enterFlag && ((phase == GameOver && steps > 30) || (phase == Victory && steps > 120)))
        fire = 1;
    if (!fire) return;
    app.newEntryRank = -1;
    int rank = highScoreRank(game.score);
    if (rank < 0) {
        returnToTitle(0);
        return;
    }
    app.newEntryRank = rank;
    app.mode = AppMode::EnterName;
    app.nameBuffer[0] = 0;
    app.nameFull = 0;
    SDL_StartTextInput();
}

void runFixedStep(int32_t controlBits) {
    app.titleClock += 1;
    switch (app.mode) {
    case AppMode::Title:
        if (app.enterFlag || ((controlBits & DrawFast) && !(app.previousStepBits & DrawFast))) {
            playSound(MenuSelect);
            startGame(options.startLevel);
            app.mode = AppMode::Playing;
            app.paused = 0;
        }
        break;
    case AppMode::Playing:
        if (!app.paused) {
            int32_t phaseBefore = game.phase;
            stepGame(buildControlInput(controlBits, app.previousStepBits, app.enterFlag));
            rumbleOnCatch(phaseBefore, game.phase);
            noteCompletedLevel(phaseBefore, game.phase, game.level);
            endOfGameCheck();
        }
        break;
    case AppMode::EnterName:
        if (app.enterFlag) commitHighScore();
        break;
    case AppMode::Album: albumStep(controlBits, app.enterFlag); break;
    }
}

int runFrameSteps(double elapsed, int32_t controlBits) {
    accumulator += elapsed;
    if (accumulator > AccumulatorCap) accumulator = AccumulatorCap;
    int steps = 0;
    while (accumulator >= FixedStep) {
        runFixedStep(controlBits);
        app.enterFlag = 0;
        app.previousStepBits = controlBits;
        accumulator -= FixedStep;
        steps++;
    }
    return steps;
}

void resetFrameClock() { accumulator = 0.0; }

ScreenView screenView() {
    return {app.titleClock, app.paused, app.newEntryRank, app.nameBuffer, highScores};
}

static void drawFrame() {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    ScreenView view = screenView();
    switch (app.mode) {
    case AppMode::Title: drawTitleScreen(view); break;
    case AppMode::Playing: drawPlayScreen(view.paused); break;
    case AppMode::EnterName: drawNameEntryScreen(view); break;
    case AppMode::Album: drawAlbumScreen(albumView()); break;
    }
    SDL_RenderPresent(renderer);
}

static void mainLoop() {
    double frequency = (double)SDL_GetPerformanceFrequency();
    uint64_t previous = SDL_GetPerformanceCounter();
    resetFrameClock();
    app.mode = AppMode::Title;
    app.titleClock = 0;
    for (;;) {
        int32_t bits = pollFrameInput();
        uint64_t now = SDL_GetPerformanceCounter();
        runFrameSteps((double)(now - previous) / frequency, bits);
        previous = now;
        drawFrame();
        uint32_t flags = SDL_GetWindowFlags(app.window);
        if (!(flags & SDL_WINDOW_SHOWN) || (flags & SDL_WINDOW_MINIMIZED)) SDL_Delay(10);
        if (app.quitFlag) break;
    }
}

// Window and renderer of the interactive run; a failure here is reported like SDL_Init's.
static int openWindow() {
    SDL_SetHint(SDL_HINT_APP_NAME, "Vinterkort");
    SDL_SetHint("SDL_VIDEO_X11_WMCLASS", "vinterkort");
    SDL_SetHint("SDL_VIDEO_WAYLAND_WMCLASS", "vinterkort");
    float s = windowScale();
    int w = (int)(ScreenW * s), h = (int)(s * ScreenH);
    uint32_t flags = SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    app.fullscreen = options.fullscreen;
    app.window = SDL_CreateWindow(gameTitle(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w,
                                  h, flags);
    if (!app.window) return 0;
    renderer = SDL_CreateRenderer(app.window, -1,
                                  SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(app.window, -1, 0);
    if (!renderer) return 0;
    char title[256];
    copyText(title, sizeof title, SDL_GetWindowTitle(app.window));
    setWindowTitle(app.window, title);
    SDL_RenderSetLogicalSize(renderer, ScreenW, ScreenH);
    return 1;
}

// Without a display SDL falls back to its invisible "offscreen" driver; a game nobody can see
// is a failure to start, unless that driver was asked for by name. What SDL said while it
// looked for a display is kept after our own words.
int realDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = getenv("SDL_VIDEODRIVER");
    if (!driver || (asked && !strcmp(asked, driver))) return 1;
    if (strcmp(driver, "offscreen") && strcmp(driver, "dummy")) return 1;
    char reason[256];
    copyText(reason, sizeof reason, SDL_GetError());
    if (reason[0])
        SDL_SetError("no display available (is DISPLAY or WAYLAND_DISPLAY set?): %s", reason);
    else
        SDL_SetError("no display available (is DISPLAY or WAYLAND_DISPLAY set?)");
    return 0;
}

static int runInteractive() {
    // Video alone first (SDL starts it first anyway), so that its last word on the display is
    // not buried under what the controller and audio start-up have to say.
    SDL_ClearError();
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || !realDisplay() ||
        SDL_InitSubSystem(SDL_INIT_AUDIO | SDL_INIT_GAMECONTROLLER) != 0 || !openWindow()) {
        fprintf(stderr, "SDL: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    loadAssets(renderer);
    openAudio();
    playMusic(TitleTune);
    openFirstController();
    mainLoop();
    closeController();
    SDL_Quit();
    return 0;
}

int runProgram(int argc, char** argv) {
    if (parseOptions(argc, argv, options)) {
        printUsage(argc > 0 ? argv[0] : "vinterkort");
        return 0;
    }
    srand((unsigned)time(nullptr));
    const char* home = getenv("HOME");
    if (home) prepareDataFiles(home);
    loadHighScores();
    loadProgress();
    char stored[16];
    const char* requested = options.languageCode;
    if (!requested && readLanguageSetting(stored)) requested = stored;
    chooseStartLanguage(requested);
    if (options.testSteps != 0)
        return runTestRun(options.testSteps, options.scriptPath, options.outputDir,
                          options.startLevel);
    // An empty value names no file: it is as good as unset.
    const char* soundTest = getenv("VINTERKORT_LYDPROEVE");
    if (soundTest && soundTest[0]) return runSoundTest(soundTest);
    if (options.titleCapturePath) return runTitleCapture(options.titleCapturePath);
    return runInteractive();
}
