// Controller tests: virtual pads on SDL's joystick layer, read by the game's own event handling,
// sampling and fixed step, without a display.
#include <gtest/gtest.h>
#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "app/app.h"
#include "app/app_local.h"
#include "app/input.h"
#include "game_helpers.h"

// Raw button and axis numbers of the test pads. They are laid out unlike SDL's own guess for a
// virtual pad, so the game can only find A, Start or the left stick through the mapping.
struct RawButton { SDL_GameControllerButton button; int raw; };
static const RawButton rawButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, 3},           {SDL_CONTROLLER_BUTTON_B, 2},
    {SDL_CONTROLLER_BUTTON_X, 1},           {SDL_CONTROLLER_BUTTON_Y, 0},
    {SDL_CONTROLLER_BUTTON_BACK, 4},        {SDL_CONTROLLER_BUTTON_GUIDE, 5},
    {SDL_CONTROLLER_BUTTON_START, 6},       {SDL_CONTROLLER_BUTTON_LEFTSTICK, 7},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, 8},  {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 9},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 10}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 11},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, 12},  {SDL_CONTROLLER_BUTTON_DPAD_DOWN, 13},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, 14},
};
struct RawAxis { SDL_GameControllerAxis axis; int raw; };
static const RawAxis rawAxes[] = {
    {SDL_CONTROLLER_AXIS_RIGHTX, 0},      {SDL_CONTROLLER_AXIS_RIGHTY, 1},
    {SDL_CONTROLLER_AXIS_LEFTX, 2},       {SDL_CONTROLLER_AXIS_LEFTY, 3},
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 4}, {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 5},
};
static const int PadButtons = sizeof rawButtons / sizeof rawButtons[0];
static const int PadAxes = sizeof rawAxes / sizeof rawAxes[0];
static const char PadName[] = "Vinterkort test pad";

static int rawButton(SDL_GameControllerButton button) {
    for (const RawButton& b : rawButtons)
        if (b.button == button) return b.raw;
    return -1;
}

static int rawAxis(SDL_GameControllerAxis axis) {
    for (const RawAxis& a : rawAxes)
        if (a.axis == axis) return a.raw;
    return -1;
}

// "GUID,name,a:b3,b:b2,...": what a player would put into SDL_GAMECONTROLLERCONFIG.
static std::string padMapping(SDL_JoystickGUID guid) {
    char text[33];
    SDL_JoystickGetGUIDString(guid, text, sizeof text);
    std::string m = std::string(text) + "," + PadName + ",";
    for (const RawButton& b : rawButtons)
        m += std::string(SDL_GameControllerGetStringForButton(b.button)) + ":b" +
             std::to_string(b.raw) + ",";
    for (const RawAxis& a : rawAxes)
        m += std::string(SDL_GameControllerGetStringForAxis(a.axis)) + ":a" +
             std::to_string(a.raw) + ",";
    return m;
}

// One virtual device as the test holds it: its own joystick handle moves the buttons and sticks.
struct Pad {
    SDL_Joystick* joystick;
    SDL_JoystickID id;
    int rumbles;  // requests that turned a motor on
    Uint16 low, high;  // strengths of the last of them
};

static int SDLCALL countRumble(void* userdata, Uint16 low, Uint16 high) {
    Pad* pad = (Pad*)userdata;
    if (low || high) {
        pad->rumbles++;
        pad->low = low;
        pad->high = high;
    }
    return 0;
}

static void press(Pad& pad, SDL_GameControllerButton button, bool down = true) {
    ASSERT_EQ(SDL_JoystickSetVirtualButton(pad.joystick, rawButton(button), down), 0);
}

static void tilt(Pad& pad, SDL_GameControllerAxis axis, int value) {
    ASSERT_EQ(SDL_JoystickSetVirtualAxis(pad.joystick, rawAxis(axis), (Sint16)value), 0);
}

// Pulls the device out of SDL's list, as a cable coming out would, and drops the test's handle.
static void detach(SDL_Joystick* joystick) {
    SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
    for (int i = 0; i < SDL_NumJoysticks(); i++) {
        if (SDL_JoystickGetDeviceInstanceID(i) == id) {
            SDL_JoystickDetachVirtual(i);
            break;
        }
    }
    SDL_JoystickClose(joystick);
}

static void unplug(Pad& pad) {
    detach(pad.joystick);
    pad.joystick = nullptr;
}

static void pushKey(Uint32 type, SDL_Keycode key) {
    SDL_Event e;
    SDL_zero(e);
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
}

static void pushText(const char* text) {
    SDL_Event e;
    SDL_zero(e);
    e.type = SDL_TEXTINPUT;
    strcpy(e.text.text, text);
    ASSERT_EQ(SDL_PushEvent(&e), 1);
}

// One displayed frame of the interactive loop: events and the controller, then one fixed step.
static int32_t frameWithStep() {
    int32_t bits = pollFrameInput();
    runFrameSteps(1.0 / 60.0, bits);
    return bits;
}

class Controller : public ::testing::Test {
protected:
    Pad pads[4];
    SDL_Joystick* stick = nullptr;  // a flight stick: a joystick but no game controller

    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS), 0) << SDL_GetError();
        ASSERT_EQ(SDL_NumJoysticks(), 0) << "these tests need a machine with no joystick attached";
        memset(pads, 0, sizeof pads);
        app.mode = AppMode::Title;
        app.paused = 0;
        app.heldKeyBits = 0;
        app.previousStepBits = 0;
        app.startButtonWasDown = 0;
        app.enterFlag = 0;
        app.nameBuffer[0] = 0;
        resetFrameClock();
    }

    void TearDown() override {
        closeController();
        for (Pad& pad : pads)
            if (pad.joystick) unplug(pad);
        if (stick) detach(stick);
        SDL_Quit();
    }

    // Attaches a pad with the test mapping; motors makes it report rumble support.
    Pad& plug(int n, bool motors = true) {
        Pad& pad = pads[n];
        SDL_VirtualJoystickDesc desc;
        SDL_zero(desc);
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = PadAxes;
        desc.nbuttons = PadButtons;
        desc.vendor_id = 0x1209;
        desc.product_id = 0x7674;
        desc.name = PadName;
        if (motors) {
            desc.Rumble = countRumble;
            desc.userdata = &pad;
        }
        int index = SDL_JoystickAttachVirtualEx(&desc);
        EXPECT_GE(index, 0) << SDL_GetError();
        std::string mapping = padMapping(SDL_JoystickGetDeviceGUID(index));
        EXPECT_GE(SDL_GameControllerAddMapping(mapping.c_str()), 0) << SDL_GetError();
        EXPECT_TRUE(SDL_IsGameController(index));
        pad.joystick = SDL_JoystickOpen(index);
        pad.id = SDL_JoystickInstanceID(pad.joystick);
        return pad;
    }

    // A joystick that SDL does not take for a game controller unless it is given a mapping.
    void plugFlightStick() {
        SDL_VirtualJoystickDesc desc;
        SDL_zero(desc);
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_FLIGHT_STICK;
        desc.naxes = 3;
        desc.nbuttons = 4;
        desc.vendor_id = 0x1209;
        desc.product_id = 0x7675;
        desc.name = "Vinterkort test stick";
        int index = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_EQ(index, 0) << SDL_GetError();
        stick = SDL_JoystickOpen(index);
    }
};

TEST_F(Controller, StartUpOpensTheFirstGameController) {
    plugFlightStick();
    ASSERT_FALSE(SDL_IsGameController(0));
    Pad& first = plug(0);
    Pad& second = plug(1);
    // Their hot-plug events are dropped, so that only the start-up search can open a pad.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    openFirstController();
    EXPECT_EQ(pollFrameInput(), 0);
    press(second, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    EXPECT_EQ(pollFrameInput(), 0);
    press(first, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_EQ(pollFrameInput(), MoveRight);
}

TEST_F(Controller, HotPlugWhileNoneIsOpen) {
    openFirstController();
    EXPECT_EQ(pollFrameInput(), 0);
    plugFlightStick();
    ASSERT_FALSE(SDL_IsGameController(0));
    EXPECT_EQ(pollFrameInput(), 0);
    // The pad arrives as device 1, behind the stick: the event's index must be the one opened.
    Pad& pad = plug(0);
    EXPECT_EQ(pollFrameInput(), 0);
    press(pad, SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(pollFrameInput(), DrawFast);
}

// What the README tells the owner of an unknown pad: a mapping line in the environment.
TEST_F(Controller, EnvironmentMappingTurnsAStickIntoAPad) {
    plugFlightStick();
    char guid[33];
    SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(stick), guid, sizeof guid);
    detach(stick);
    stick = nullptr;
    SDL_Quit();
    std::string line =
        std::string(guid) + ",Vinterkort test stick,a:b2,b:b1,start:b3,leftx:a0,lefty:a1,";
    setenv("SDL_GAMECONTROLLERCONFIG", line.c_str(), 1);
    int failed = SDL_Init(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
    unsetenv("SDL_GAMECONTROLLERCONFIG");
    ASSERT_EQ(failed, 0) << SDL_GetError();
    plugFlightStick();
    ASSERT_TRUE(SDL_IsGameController(0));
    openFirstController();
    EXPECT_EQ(pollFrameInput(), 0);
    SDL_JoystickSetVirtualButton(stick, 2, 1);
    SDL_JoystickSetVirtualAxis(stick, 1, 32767);
    EXPECT_EQ(pollFrameInput(), DrawFast | MoveDown);
}

TEST_F(Controller, EveryButtonAndStickRow) {
    struct Case {
        const char* name;
        int button;  // or -1
        int axis;    // or -1
        int value;
        int32_t bits;
        int enter;
    };
    const int none = -1;
    const Case cases[] = {
        {"d-pad right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT, none, 0, MoveRight, 0},
        {"d-pad left", SDL_CONTROLLER_BUTTON_DPAD_LEFT, none, 0, MoveLeft, 0},
        {"d-pad up", SDL_CONTROLLER_BUTTON_DPAD_UP, none, 0, MoveUp, 0},
        {"d-pad down", SDL_CONTROLLER_BUTTON_DPAD_DOWN, none, 0, MoveDown, 0},
        {"B", SDL_CONTROLLER_BUTTON_B, none, 0, DrawSlow, 0},
        {"Y", SDL_CONTROLLER_BUTTON_Y, none, 0, DrawSlow, 0},
        {"A", SDL_CONTROLLER_BUTTON_A, none, 0, DrawFast, 0},
        {"X", SDL_CONTROLLER_BUTTON_X, none, 0, DrawFast, 0},
        {"Start", SDL_CONTROLLER_BUTTON_START, none, 0, 0, 1},
        {"Back", SDL_CONTROLLER_BUTTON_BACK, none, 0, 0, 0},
        {"Guide", SDL_CONTROLLER_BUTTON_GUIDE, none, 0, 0, 0},
        {"left shoulder", SDL_CONTROLLER_BUTTON_LEFTSHOULDER, none, 0, 0, 0},
        {"right shoulder", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, none, 0, 0, 0},
        {"left stick click", SDL_CONTROLLER_BUTTON_LEFTSTICK, none, 0, 0, 0},
        {"right stick click", SDL_CONTROLLER_BUTTON_RIGHTSTICK, none, 0, 0, 0},
        {"stick right 16000", none, SDL_CONTROLLER_AXIS_LEFTX, 16000, 0, 0},
        {"stick right 16001", none, SDL_CONTROLLER_AXIS_LEFTX, 16001, MoveRight, 0},
        {"stick right full", none, SDL_CONTROLLER_AXIS_LEFTX, 32767, MoveRight, 0},
        {"stick left -16000", none, SDL_CONTROLLER_AXIS_LEFTX, -16000, 0, 0},
        {"stick left -16001", none, SDL_CONTROLLER_AXIS_LEFTX, -16001, MoveLeft, 0},
        {"stick left full", none, SDL_CONTROLLER_AXIS_LEFTX, -32768, MoveLeft, 0},
        {"stick up -16000", none, SDL_CONTROLLER_AXIS_LEFTY, -16000, 0, 0},
        {"stick up -16001", none, SDL_CONTROLLER_AXIS_LEFTY, -16001, MoveUp, 0},
        {"stick up full", none, SDL_CONTROLLER_AXIS_LEFTY, -32768, MoveUp, 0},
        {"stick down 16000", none, SDL_CONTROLLER_AXIS_LEFTY, 16000, 0, 0},
        {"stick down 16001", none, SDL_CONTROLLER_AXIS_LEFTY, 16001, MoveDown, 0},
        {"stick down full", none, SDL_CONTROLLER_AXIS_LEFTY, 32767, MoveDown, 0},
        {"right stick right", none, SDL_CONTROLLER_AXIS_RIGHTX, 32767, 0, 0},
        {"right stick left", none, SDL_CONTROLLER_AXIS_RIGHTX, -32768, 0, 0},
        {"right stick up", none, SDL_CONTROLLER_AXIS_RIGHTY, -32768, 0, 0},
        {"right stick down", none, SDL_CONTROLLER_AXIS_RIGHTY, 32767, 0, 0},
        {"left trigger", none, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767, 0, 0},
        {"right trigger", none, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767, 0, 0},
    };
    Pad& pad = plug(0);
    EXPECT_EQ(pollFrameInput(), 0);
    SDL_GameController* seen = SDL_GameControllerFromInstanceID(pad.id);
    ASSERT_NE(seen, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.button != none) press(pad, (SDL_GameControllerButton)c.button);
        if (c.axis != none) tilt(pad, (SDL_GameControllerAxis)c.axis, c.value);
        EXPECT_EQ(pollFrameInput(), c.bits);
        EXPECT_EQ(app.enterFlag, c.enter);
        // The threshold rows only mean something if the stick reads exactly what was set.
        if (c.axis != none && c.axis != SDL_CONTROLLER_AXIS_TRIGGERLEFT &&
            c.axis != SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
            EXPECT_EQ(SDL_GameControllerGetAxis(seen, (SDL_GameControllerAxis)c.axis), c.value);
        }
        if (c.button != none) press(pad, (SDL_GameControllerButton)c.button, false);
        if (c.axis != none) tilt(pad, (SDL_GameControllerAxis)c.axis, 0);
        EXPECT_EQ(pollFrameInput(), 0);
        EXPECT_EQ(app.enterFlag, 0);
    }
    // The stick's diagonals and the d-pad together simply join their bits.
    tilt(pad, SDL_CONTROLLER_AXIS_LEFTX, 20000);
    tilt(pad, SDL_CONTROLLER_AXIS_LEFTY, -20000);
    press(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    press(pad, SDL_CONTROLLER_BUTTON_B);
    press(pad, SDL_CONTROLLER_BUTTON_X);
    EXPECT_EQ(pollFrameInput(), MoveRight | MoveUp | MoveLeft | DrawSlow | DrawFast);
}

TEST_F(Controller, HeldStartGivesOneEnter) {
    Pad& pad = plug(0);
    frameWithStep();
    press(pad, SDL_CONTROLLER_BUTTON_START);
    int enters = 0;
    for (int frame = 0; frame < 120; frame++) {
        int32_t bits = pollFrameInput();
        enters += app.enterFlag;
        runFrameSteps(1.0 / 60.0, bits);
        if (frame == 0) {
            EXPECT_EQ(app.mode, AppMode::Playing) << "Start on the title starts a game";
        }
    }
    EXPECT_EQ(enters, 1);
    press(pad, SDL_CONTROLLER_BUTTON_START, false);
    pollFrameInput();
    EXPECT_EQ(app.enterFlag, 0);
    press(pad, SDL_CONTROLLER_BUTTON_START);
    pollFrameInput();
    EXPECT_EQ(app.enterFlag, 1);
}

TEST_F(Controller, BitsJoinTheHeldKeys) {
    Pad& pad = plug(0);
    pushKey(SDL_KEYDOWN, SDLK_LEFT);
    EXPECT_EQ(pollFrameInput(), MoveLeft);
    press(pad, SDL_CONTROLLER_BUTTON_A);
    press(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    EXPECT_EQ(pollFrameInput(), MoveLeft | DrawFast);
    EXPECT_EQ(app.heldKeyBits, MoveLeft) << "the pad never enters the held keys";
    // The pad keeps a bit the keyboard lets go of, and the other way round.
    pushKey(SDL_KEYUP, SDLK_LEFT);
    EXPECT_EQ(pollFrameInput(), MoveLeft | DrawFast);
    pushKey(SDL_KEYDOWN, SDLK_z);
    press(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    EXPECT_EQ(pollFrameInput(), DrawSlow | DrawFast);
    press(pad, SDL_CONTROLLER_BUTTON_A, false);
    EXPECT_EQ(pollFrameInput(), DrawSlow);
    pushKey(SDL_KEYUP, SDLK_z);
    EXPECT_EQ(pollFrameInput(), 0);
}

TEST_F(Controller, NameEntryIsNotTypedIntoByThePad) {
    setDefaultHighScores();
    Pad& pad = plug(0);
    pushKey(SDL_KEYDOWN, SDLK_UP);
    frameWithStep();
    quietLevel();
    game.phase = GameOver;
    game.phaseSteps = 40;
    game.score = 999999;
    app.mode = AppMode::Playing;
    // Start ends the wait after a game over like Enter, and opens the name entry.
    press(pad, SDL_CONTROLLER_BUTTON_START);
    frameWithStep();
    ASSERT_EQ(app.mode, AppMode::EnterName);
    ASSERT_EQ(app.newEntryRank, 0);
    pushText("Ada");
    frameWithStep();
    EXPECT_STREQ(app.nameBuffer, "Ada");
    const SDL_GameControllerButton buttons[] = {
        SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_X,
        SDL_CONTROLLER_BUTTON_Y, SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_BACK,
    };
    for (SDL_GameControllerButton b : buttons) {
        press(pad, b);
        frameWithStep();
        press(pad, b, false);
        frameWithStep();
    }
    tilt(pad, SDL_CONTROLLER_AXIS_LEFTX, -32768);
    for (int i = 0; i < 30; i++) frameWithStep();
    EXPECT_EQ(app.mode, AppMode::EnterName) << "held Start and the drawing buttons confirm nothing";
    EXPECT_STREQ(app.nameBuffer, "Ada");
    EXPECT_EQ(app.heldKeyBits, MoveUp);
    press(pad, SDL_CONTROLLER_BUTTON_START, false);
    frameWithStep();
    press(pad, SDL_CONTROLLER_BUTTON_START);
    frameWithStep();
    EXPECT_EQ(app.mode, AppMode::Title);
    EXPECT_STREQ(highScores[0].name, "Ada");
    EXPECT_EQ(highScores[0].score, 999999);
}

TEST_F(Controller, UnpluggedMidGameANewPadTakesOver) {
    Pad& first = plug(0);
    frameWithStep();
    quietLevel();
    app.mode = AppMode::Playing;
    press(first, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    press(first, SDL_CONTROLLER_BUTTON_START);
    for (int i = 0; i < 10; i++) frameWithStep();
    int x = game.playerX;
    EXPECT_LT(x, 120);
    EXPECT_EQ(app.startButtonWasDown, 1);

    // The cable comes out with Start and Left still held: nothing stays pressed.
    unplug(first);
    EXPECT_EQ(frameWithStep(), 0);
    EXPECT_EQ(app.startButtonWasDown, 0);
    for (int i = 0; i < 10; i++) frameWithStep();
    EXPECT_EQ(game.playerX, x);

    Pad& second = plug(1);
    EXPECT_EQ(frameWithStep(), 0);
    press(second, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    for (int i = 0; i < 10; i++) EXPECT_EQ(frameWithStep(), MoveRight);
    EXPECT_GT(game.playerX, x);
    // Its first Start is an Enter, though the lost pad's Start was down when it went.
    press(second, SDL_CONTROLLER_BUTTON_START);
    EXPECT_EQ(pollFrameInput(), MoveRight);
    EXPECT_EQ(app.enterFlag, 1);

    // A pad added while one is open is ignored, and its removal leaves the open one alone:
    // the Start still held there gives no second Enter.
    Pad& third = plug(2);
    press(third, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    press(third, SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(frameWithStep(), MoveRight);
    unplug(third);
    EXPECT_EQ(pollFrameInput(), MoveRight);
    EXPECT_EQ(app.enterFlag, 0);
    EXPECT_EQ(app.startButtonWasDown, 1);
    press(second, SDL_CONTROLLER_BUTTON_START, false);

    // With another pad already attached, losing the open one hands over in the same frame.
    Pad& fourth = plug(3);
    press(fourth, SDL_CONTROLLER_BUTTON_DPAD_UP);
    EXPECT_EQ(frameWithStep(), MoveRight);
    unplug(second);
    EXPECT_EQ(frameWithStep(), MoveUp);
}

TEST_F(Controller, CatchRumblesGentlyOnce) {
    Pad& pad = plug(0);
    frameWithStep();
    quietLevel();
    app.mode = AppMode::Playing;
    for (int i = 0; i < 100; i++) frameWithStep();
    EXPECT_EQ(pad.rumbles, 0) << "no catch, no rumble";

    sparkBesidePlayer();
    frameWithStep();
    ASSERT_EQ(game.phase, Dying);
    EXPECT_EQ(pad.rumbles, 1);
    EXPECT_GT(pad.low, 0);
    EXPECT_LE(pad.low, 0x4000) << "gentle: at most a quarter of the motor";
    EXPECT_LE(pad.high, 0x4000);
    // In play the frozen steps last almost two seconds, so the motors stop long before they
    // end; they are given that time here, since SDL merely extends a rumble still running.
    SDL_Delay(250);
    while (game.phase == Dying) frameWithStep();
    EXPECT_EQ(pad.rumbles, 1) << "the frozen steps after the catch add nothing";

    game.shieldSteps = 0;
    sparkBesidePlayer();
    frameWithStep();
    ASSERT_EQ(game.phase, Dying);
    EXPECT_EQ(pad.rumbles, 2);
}

TEST_F(Controller, OnlyTheOpenPadWithMotorsRumbles) {
    plug(0, false);
    frameWithStep();
    Pad& ignored = plug(1);
    frameWithStep();
    quietLevel();
    app.mode = AppMode::Playing;
    sparkBesidePlayer();
    frameWithStep();
    ASSERT_EQ(game.phase, Dying);
    EXPECT_EQ(ignored.rumbles, 0);
}

TEST_F(Controller, OnlyACatchRumbles) {
    struct Case { const char* name; int before, after, rumbles; };
    const Case cases[] = {
        {"caught", Playing, Dying, 1},
        {"still showing the hit", Dying, Dying, 0},
        {"back in play", Dying, Playing, 0},
        {"last life gone", Dying, GameOver, 0},
        {"level done", Playing, LevelComplete, 0},
        {"introduction over", LevelIntro, Playing, 0},
        {"walking on", Playing, Playing, 0},
    };
    Pad& pad = plug(0);
    frameWithStep();
    SDL_GameController* open = SDL_GameControllerFromInstanceID(pad.id);
    for (const Case& c : cases) {
        // Each case starts with the motors still, or SDL would only extend a running rumble.
        SDL_GameControllerRumble(open, 0, 0, 0);
        int before = pad.rumbles;
        rumbleOnCatch(c.before, c.after);
        EXPECT_EQ(pad.rumbles - before, c.rumbles) << c.name;
    }
    // With no controller at all a catch is simply not felt.
    closeController();
    rumbleOnCatch(Playing, Dying);
    EXPECT_EQ(pad.rumbles, 1);
}
