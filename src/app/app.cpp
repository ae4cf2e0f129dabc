// The driver: options, start-up order, the window and renderer, the main loop and its fixed step.
#include "app/app.h"

#include <SDL.h>
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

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
#include "screens/canvas.h"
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

ScreenView screenView() {
    return {app.titleClock, app.paused, app.newEntryRank, app.nameBuffer, highScores};
}

void resetFrameClock() { accumulator = 0.0; }

double secondsToNextStep(double sinceLastCount) {
    double wait = FixedStep - accumulator - sinceLastCount;
    return wait > 0.0 ? wait : 0.0;
}

// What the frame on screen showed, so that an unchanged one is not drawn again.
static ShownFrame shown;

int frameNeeded(ShownFrame& last, int steps, int events) {
    int cursor = titleTiming(app.titleClock).cursor;
    // A title moves at every step (snow, slides, prompt); so does the album (snow, and its small
    // pictures arrive a few a frame) and a running game. A paused game and a name entry stay
    // still between events, apart from the name's blinking cursor.
    int moving = app.mode == AppMode::Title || app.mode == AppMode::Album ||
                 (app.mode == AppMode::Playing && !app.paused);
    int need = !last.valid || events || last.mode != app.mode || last.paused != app.paused ||
               (steps > 0 && moving) || (app.mode == AppMode::EnterName && last.cursor != cursor);
    if (need) last = {1, app.mode, app.paused, cursor};
    return need;
}

static void drawFrame() {
    SDL_Texture* canvas = beginFrame(renderer);
    ScreenView view = screenView();
    switch (app.mode) {
    case AppMode::Title: drawTitleScreen(view); break;
    case AppMode::Playing: drawPlayScreen(view.paused); break;
    case AppMode::EnterName: drawNameEntryScreen(view); break;
    case AppMode::Album: drawAlbumScreen(albumView()); break;
    }
    finishFrame(renderer, canvas);
    SDL_RenderPresent(renderer);
}

// VINTERKORT_BILLEDTAL set: once a second, the frames presented so far on standard error, so
// that a measurement from outside can tell the frame rate.
static struct {
    int on;
    uint64_t presented;
    uint64_t lastReport;  // counter value of the last line
} frameCount;

static void countFrame(uint64_t now, double frequency) {
    if (!frameCount.on) return;
    if ((double)(now - frameCount.lastReport) < frequency) return;
    frameCount.lastReport = now;
    fprintf(stderr, "billeder: %llu\n", (unsigned long long)frameCount.presented);
}

static void mainLoop() {
    const char* counting = getenv("VINTERKORT_BILLEDTAL");
    frameCount.on = counting && counting[0];
    double frequency = (double)SDL_GetPerformanceFrequency();
    uint64_t previous = SDL_GetPerformanceCounter();
    resetFrameClock();
    app.mode = AppMode::Title;
    app.titleClock = 0;
    shown.valid = 0;
    for (;;) {
        // Any event may change what is shown (a key, the window uncovered or resized).
        SDL_PumpEvents();
        int events = SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        int32_t bits = pollFrameInput();
        uint64_t now = SDL_GetPerformanceCounter();
        int steps = runFrameSteps((double)(now - previous) / frequency, bits);
        previous = now;
        writeStatusFile(app.mode, app.paused, app.nameBuffer);
        if (frameNeeded(shown, steps, events)) {
            drawFrame();
            frameCount.presented++;
        }
        countFrame(now, frequency);
        if (app.quitFlag) break;
        uint32_t flags = SDL_GetWindowFlags(app.window);
        if (!(flags & SDL_WINDOW_SHOWN) || (flags & SDL_WINDOW_MINIMIZED)) SDL_Delay(10);
        // A frame between two steps would show the same picture again: sleep until the next
        // step is due. So the loop never runs faster than the steps, with or without vsync,
        // and a still screen costs next to nothing while the steps and the audio go on.
        double since = (double)(SDL_GetPerformanceCounter() - previous) / frequency;
        double wait = secondsToNextStep(since);
        if (wait > 0.0) SDL_Delay((uint32_t)(wait * 1000.0) + 1);
    }
}

int isSoftwareRasteriser(const char* glRenderer) {
    static const char* const names[] = {"llvmpipe", "softpipe", "Software Rasterizer", "swrast",
                                        "SWR"};
    if (!glRenderer) return 0;
    for (const char* n : names)
        if (strstr(glRenderer, n)) return 1;
    return 0;
}

// Asks OpenGL for its renderer's name in a child process, so that a software rasteriser's
// compiler and buffers never load into the game itself. 1: OpenGL draws on the CPU.
static int openGLDrawsOnCpu() {
    int fds[2];
    if (pipe(fds) != 0) return 0;
    pid_t child = fork();
    if (child < 0) {
        close(fds[0]);
        close(fds[1]);
        return 0;
    }
    if (child == 0) {
        close(fds[0]);
        char answer = '0';
        if (SDL_Init(SDL_INIT_VIDEO) == 0) {
            SDL_Window* w = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
            SDL_GLContext context = w ? SDL_GL_CreateContext(w) : nullptr;
            typedef const unsigned char* (*GetString)(unsigned);
            GetString getString =
                context ? (GetString)SDL_GL_GetProcAddress("glGetString") : nullptr;
            const unsigned GlRenderer = 0x1F01;
            if (getString && isSoftwareRasteriser((const char*)getString(GlRenderer)))
                answer = '1';
        }
        if (write(fds[1], &answer, 1) != 1) _exit(1);
        _exit(0);
    }
    close(fds[1]);
    char answer = '0';
    pollfd p = {fds[0], POLLIN, 0};
    if (poll(&p, 1, 5000) == 1 && read(fds[0], &answer, 1) != 1) answer = '0';
    close(fds[0]);
    kill(child, SIGKILL);  // a probe that hangs is given up on; one that answered has exited
    waitpid(child, nullptr, 0);
    return answer == '1';
}

// On a software rasteriser SDL's own software renderer, writing straight into the window's
// shared-memory image, draws the same frames for a fraction of the time and memory (measured
// with bench/cpu_xvfb.sh). A renderer or framebuffer the user names is left alone.
static void preferCheapestRenderer() {
    if (getenv("SDL_RENDER_DRIVER") || getenv("SDL_FRAMEBUFFER_ACCELERATION")) return;
    if (!openGLDrawsOnCpu()) return;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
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
    preferCheapestRenderer();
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
    openStatusFile(getenv("VINTERKORT_STATUS"));
    return runInteractive();
}
