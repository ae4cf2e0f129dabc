// Driver tests: options, the fixed-step clock, modes and the end-of-game check, name editing.
#include <gtest/gtest.h>

#include <SDL.h>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/app_local.h"
#include "app/input.h"
#include "common/bounded.h"
#include "game/game_local.h"

// The parsed options point into the arguments, so they are kept until the next parse.
static int parse(const std::vector<std::string>& args, Options& out) {
    static std::vector<std::string> held;
    held = args;
    std::vector<char*> argv;
    static std::string prog = "vinterkort";
    argv.push_back(&prog[0]);
    for (std::string& a : held) argv.push_back(&a[0]);
    out = Options{0, 0, 0, 0, nullptr, ".", nullptr, nullptr};
    return parseOptions((int)argv.size(), argv.data(), out);
}

TEST(Options, StartLevelAndUsage) {
    struct Case { std::vector<std::string> args; int usage; int startLevel; };
    const Case cases[] = {
        {{"--bane", "0"}, 0, 0},      {{"--bane", "51"}, 0, 0}, {{"--bane", "abc"}, 0, 0},
        {{"--bane", "50"}, 0, 49},    {{"--bane", "7x"}, 0, 6}, {{"--bane"}, 1, 0},
        {{"--hjælp"}, 1, 0},          {{"--bane", "3", "--bane", "4"}, 0, 3},
        {{"--test", "5", "foo"}, 1, 0}, {{"--fuldskaerm", "--bane", "-2"}, 0, 0},
    };
    for (const Case& c : cases) {
        Options o;
        EXPECT_EQ(parse(c.args, o), c.usage) << c.args[0];
        if (!c.usage) {
            EXPECT_EQ(o.startLevel, c.startLevel) << c.args[0];
        }
    }
}

TEST(Options, ValuesAreTaken) {
    Options o;
    ASSERT_EQ(parse({"--skala", "3", "--test", "-3", "--script", "s.txt", "--ud", "/tmp/x",
                     "--titelbillede", "t.bmp", "--sprog", "de", "--fuldskaerm"}, o), 0);
    EXPECT_EQ(o.scale, 3);
    EXPECT_EQ(o.testSteps, -3);
    EXPECT_STREQ(o.scriptPath, "s.txt");
    EXPECT_STREQ(o.outputDir, "/tmp/x");
    EXPECT_STREQ(o.titleCapturePath, "t.bmp");
    EXPECT_STREQ(o.languageCode, "de");
    EXPECT_EQ(o.fullscreen, 1);
}

TEST(FixedStep, StallRunsAtMostFifteenSteps) {
    app.mode = AppMode::Title;
    resetFrameClock();
    EXPECT_EQ(runFrameSteps(2.0, 0), 15);
    EXPECT_EQ(runFrameSteps(0.0, 0), 0);
    resetFrameClock();
    EXPECT_EQ(runFrameSteps(1.0 / 60.0 * 3.5, 0), 3);
    EXPECT_EQ(runFrameSteps(1.0 / 60.0 * 0.5, 0), 1);
}

TEST(FixedStep, EnterIsSeenByTheFirstStepOnly) {
    app.mode = AppMode::EnterName;
    app.titleClock = 0;
    app.enterFlag = 1;
    resetFrameClock();
    app.newEntryRank = -1;
    // The first step commits (mode becomes Title with clock 420); later steps see no Enter.
    runFrameSteps(3.0 / 60.0, 0);
    EXPECT_EQ(app.mode, AppMode::Title);
    EXPECT_EQ(app.titleClock, 422);
    EXPECT_EQ(app.enterFlag, 0);
}

TEST(FixedStep, HeldFastButtonDoesNotRestartAGame) {
    app.mode = AppMode::Title;
    app.enterFlag = 0;
    app.previousStepBits = DrawFast;
    runFixedStep(DrawFast);
    EXPECT_EQ(app.mode, AppMode::Title);
    app.previousStepBits = 0;
    runFixedStep(DrawFast);
    EXPECT_EQ(app.mode, AppMode::Playing);
    app.mode = AppMode::Title;
}

// The loop sleeps until the next step is due, so it never draws faster than the steps.
TEST(FramePacing, SleepsUntilTheNextStepIsDue) {
    const double step = 1.0 / 60.0;
    app.mode = AppMode::Playing;
    app.paused = 1;
    struct { double fed, since, wait; } cases[] = {
        {0.0, 0.0, step},              // just after a step: a whole step to wait
        {step * 0.25, 0.0, step * 0.75},
        {step * 0.25, step * 0.5, step * 0.25},  // time went by since the accumulator was fed
        {step * 0.5, step, 0.0},       // overdue: no sleep at all
    };
    for (auto& c : cases) {
        resetFrameClock();
        runFrameSteps(c.fed, 0);
        EXPECT_NEAR(secondsToNextStep(c.since), c.wait, 1e-12) << c.fed << " " << c.since;
    }
    app.paused = 0;
    app.mode = AppMode::Title;
}

// A frame is drawn when it could differ from the one on screen: never twice for a paused game
// or a still name entry, at every step of the title, the album and a running game.
TEST(FramePacing, UnchangedFramesAreNotDrawnAgain) {
    ShownFrame shown = {};
    app.mode = AppMode::Title;
    app.paused = 0;
    app.titleClock = 5;
    struct { int mode, paused, clock, steps, events, drawn; const char* what; } cases[] = {
        {AppMode::Title, 0, 5, 0, 0, 1, "the first frame"},
        {AppMode::Title, 0, 5, 0, 0, 0, "no step on the title"},
        {AppMode::Title, 0, 6, 1, 0, 1, "a step on the title"},
        {AppMode::Playing, 0, 6, 0, 0, 1, "a new mode"},
        {AppMode::Playing, 0, 7, 1, 0, 1, "a step of a running game"},
        {AppMode::Playing, 1, 7, 0, 1, 1, "pause pressed"},
        {AppMode::Playing, 1, 8, 1, 0, 0, "a step while paused"},
        {AppMode::Playing, 1, 20, 3, 0, 0, "three more while paused"},
        {AppMode::Playing, 1, 21, 1, 1, 1, "an event while paused (the window uncovered)"},
        {AppMode::EnterName, 0, 21, 1, 0, 1, "name entry begins"},
        {AppMode::EnterName, 0, 39, 1, 0, 0, "the cursor still lit"},
        {AppMode::EnterName, 0, 40, 1, 0, 1, "the cursor goes out"},
        {AppMode::EnterName, 0, 41, 1, 0, 0, "and stays out"},
        {AppMode::EnterName, 0, 42, 0, 1, 1, "a letter typed"},
        {AppMode::Album, 0, 42, 0, 1, 1, "the album opened"},
        {AppMode::Album, 0, 43, 1, 0, 1, "a step in the album, with no key pressed"},
        {AppMode::Album, 0, 43, 0, 0, 0, "no step in the album"},
    };
    for (auto& c : cases) {
        app.mode = c.mode;
        app.paused = c.paused;
        app.titleClock = c.clock;
        EXPECT_EQ(frameNeeded(shown, c.steps, c.events), c.drawn) << c.what;
    }
    app.mode = AppMode::Title;
    app.paused = 0;
    app.titleClock = 0;
}

TEST(Renderer, SoftwareRasterisersAreRecognised) {
    struct { const char* name; int software; } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", 1},
        {"softpipe", 1},
        {"Software Rasterizer", 1},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", 0},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", 0},
        {"NVIDIA GeForce GTX 1060/PCIe/SSE2", 0},
        {"", 0},
        {nullptr, 0},
    };
    for (auto& c : cases) EXPECT_EQ(isSoftwareRasteriser(c.name), c.software) << (c.name ? c.name : "null");
}

static void finishedGame(int phase, int steps, int score) {
    setDefaultHighScores();
    game.phase = phase;
    game.phaseSteps = steps;
    game.score = score;
    app.mode = AppMode::Playing;
    app.musicOn = 0;
}

TEST(EndOfGame, WaitsAndRanks) {
    struct Case { int phase, steps, enter, score, mode, rank; };
    const Case cases[] = {
        {GameOver, 200, 0, 99999, AppMode::Playing, -1},
        {GameOver, 201, 0, 99999, AppMode::EnterName, 0},
        {GameOver, 30, 1, 99999, AppMode::Playing, -1},
        {GameOver, 31, 1, 99999, AppMode::EnterName, 0},
        {Victory, 120, 1, 99999, AppMode::Playing, -1},
        {Victory, 121, 1, 99999, AppMode::EnterName, 0},
        {Victory, 901, 0, 99999, AppMode::EnterName, 0},
        {GameOver, 201, 0, 5000, AppMode::Title, -1},   // a tie with row 9 stays out
        {GameOver, 201, 0, 5001, AppMode::EnterName, 9},
        {Playing, 999, 1, 99999, AppMode::Playing, -1},
    };
    for (const Case& c : cases) {
        finishedGame(c.phase, c.steps, c.score);
        app.newEntryRank = -1;
        app.enterFlag = c.enter;
        endOfGameCheck();
        EXPECT_EQ(app.mode, c.mode) << c.phase << " " << c.steps << " " << c.score;
        EXPECT_EQ(app.newEntryRank, c.rank) << c.phase << " " << c.steps << " " << c.score;
    }
    app.enterFlag = 0;
    app.mode = AppMode::Title;
}

TEST(Input, ControlInputRules) {
    ControlInput in = buildControlInput(MoveRight | MoveLeft | DrawFast, DrawFast, 0);
    EXPECT_TRUE(in.right && in.left && in.fast);
    EXPECT_EQ(in.actionPressed, 0);
    EXPECT_EQ(buildControlInput(DrawSlow, 0, 0).actionPressed, 1);
    EXPECT_EQ(buildControlInput(MoveUp, 0, 0).actionPressed, 0);
    EXPECT_EQ(buildControlInput(0, 0, 1).actionPressed, 1);
    EXPECT_EQ(buildScriptedInput(MoveUp, 0).actionPressed, 1);
    EXPECT_EQ(buildScriptedInput(MoveUp, MoveUp).actionPressed, 0);
    EXPECT_EQ(keyBit('x'), DrawFast);
    EXPECT_EQ(keyBit('k'), DrawSlow);
    EXPECT_EQ(keyBit('q'), 0);
}

TEST(Input, NameEditing) {
    app.nameBuffer[0] = 0;
    removeLastNameChar();
    EXPECT_STREQ(app.nameBuffer, "");
    appendNameText("Bjørn");
    EXPECT_STREQ(app.nameBuffer, "Bjørn");
    removeLastNameChar();
    removeLastNameChar();
    EXPECT_STREQ(app.nameBuffer, "Bjø");
    removeLastNameChar();
    EXPECT_STREQ(app.nameBuffer, "Bj");  // the two bytes of ø go together
    appendNameText("abcdefgh");
    EXPECT_STREQ(app.nameBuffer, "Bjabcdefgh");  // 10 bytes
    appendNameText("é");
    EXPECT_STREQ(app.nameBuffer, "Bjabcdefgh");  // a two-byte letter would pass 11
    appendNameText("i");
    EXPECT_STREQ(app.nameBuffer, "Bjabcdefgh");  // and nothing after it is taken until a Backspace
    removeLastNameChar();
    appendNameText("i");
    appendNameText("j");
    EXPECT_STREQ(app.nameBuffer, "Bjabcdefgij");
    app.nameFull = 0;
    app.nameBuffer[0] = 0;
    appendNameText("a\nb");
    appendNameText("\t");
    EXPECT_STREQ(app.nameBuffer, "");  // control characters would break the file's lines
}

static void typeText(const char* text) {
    SDL_Event e = {};
    e.type = SDL_TEXTINPUT;
    copyText(e.text.text, sizeof e.text.text, text);
    handleEvent(e);
}

static void pressBackspace() {
    SDL_Event e = {};
    e.type = SDL_KEYDOWN;
    e.key.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_BACKSPACE;
    handleEvent(e);
}

// Letter by letter, as a keyboard sends them, into a name entry opened by a finished game.
TEST(Input, RefusedLetterStopsTheNameUntilBackspace) {
    finishedGame(GameOver, 201, 99999);
    app.nameFull = 1;  // left over from an earlier entry
    endOfGameCheck();
    ASSERT_EQ(app.mode, AppMode::EnterName);
    const char* letters[] = {"Å", "s", "e", " ", "Ø", "d", "e", "g", "å", "r", "d"};
    for (const char* l : letters) typeText(l);
    EXPECT_STREQ(app.nameBuffer, "Åse Ødeg");  // not "Åse Ødegr": r came after the refused å
    pressBackspace();
    EXPECT_STREQ(app.nameBuffer, "Åse Øde");
    typeText("å");
    EXPECT_STREQ(app.nameBuffer, "Åse Ødeå");  // 11 bytes: room again after the Backspace
    typeText("r");
    EXPECT_STREQ(app.nameBuffer, "Åse Ødeå");
    // A refusal on an empty name (one text too long) is also lifted by a Backspace.
    app.nameBuffer[0] = 0;
    typeText("abcdefghijkl");
    typeText("a");
    EXPECT_STREQ(app.nameBuffer, "");
    pressBackspace();
    typeText("a");
    EXPECT_STREQ(app.nameBuffer, "a");
    SDL_StopTextInput();
    app.mode = AppMode::Title;
}

TEST(WindowScale, HeldToWhatFitsTheDesktop) {
    struct Case { int requested, w, h; float scale; };
    const Case cases[] = {
        {3, 3840, 2160, 2.0f},        {3, 3000, 2208, 3.0f},     {2, 1920, 1080, 1.0f},
        {2147483647, 7680, 4320, 5.0f}, {-5, 3840, 2160, 1.0f},  {-2147483647 - 1, 1920, 1080, 1.0f},
        {4, 800, 600, 1.0f},          {2, 0, 0, 1.0f},           {1, 1920, 1080, 1.0f},
        // Automatic: the height decides, then the desktop caps it.
        {0, 1024, 768, 1.0f},         {0, 1920, 1200, 1.4f},     {0, 2560, 1600, 2.0f},
        {0, 1200, 1920, 1.2f},        {0, 800, 600, 0.8f},       {0, 0, 0, 1.0f},
        {0, 1366, 1591, 1.366f},
    };
    for (const Case& c : cases) {
        float s = chooseWindowScale(c.requested, c.w, c.h);
        EXPECT_FLOAT_EQ(s, c.scale) << c.requested << " on " << c.w << " x " << c.h;
        if (c.w > 0 && (c.requested == 0 || c.w >= 1000)) {
            EXPECT_LE((int)(1000 * s), c.w) << c.requested << " on " << c.w << " x " << c.h;
            EXPECT_LE((int)(s * 736), c.h) << c.requested << " on " << c.w << " x " << c.h;
        }
        EXPECT_GE((int)(s * 736), 588) << c.requested;  // never a window of a pixel or two
    }
}

// SDL's dummy driver reports a 1024 x 768 desktop, so no request goes past one screen.
TEST(WindowScale, FromTheRealDesktop) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_DisplayMode mode;
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &mode), 0);
    int saved = options.scale;
    const int requests[] = {0, 1, 3, 2147483647, -1};
    for (int r : requests) {
        options.scale = r;
        float s = windowScale();
        EXPECT_FLOAT_EQ(s, chooseWindowScale(r, mode.w, mode.h)) << r;
        EXPECT_LE((int)(s * 736), mode.h) << r;
        EXPECT_GE(s, 1.0f) << r;
    }
    options.scale = saved;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// An invisible driver nobody asked for is no display; SDL's own reason, if any, stays.
TEST(Display, NoDisplayKeepsThePlatformsReason) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ASSERT_STREQ(SDL_GetCurrentVideoDriver(), "dummy");
    EXPECT_EQ(realDisplay(), 1);  // asked for by name
    setenv("SDL_VIDEODRIVER", "x11", 1);
    SDL_SetError("Couldn't open X11 display :7");
    EXPECT_EQ(realDisplay(), 0);
    EXPECT_STREQ(SDL_GetError(),
                 "no display available (is DISPLAY or WAYLAND_DISPLAY set?): "
                 "Couldn't open X11 display :7");
    SDL_ClearError();
    EXPECT_EQ(realDisplay(), 0);
    EXPECT_STREQ(SDL_GetError(), "no display available (is DISPLAY or WAYLAND_DISPLAY set?)");
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
