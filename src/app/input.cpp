// Input mapping: held keys, command keys, name typing, the controller and each step's ControlInput.
#include "app/input.h"

#include <SDL.h>
#include <cstring>

#include "app/album.h"
#include "app/app.h"
#include "app/app_local.h"
#include "app/wintitle.h"
#include "audio/sound.h"
#include "common/bounded.h"
#include "text/language.h"
#include "text/messages.h"

// The one open controller, kept until it is unplugged or the game ends; its instance tells its
// own removal apart from that of other pads.
static SDL_GameController* controller;
static SDL_JoystickID controllerId = -1;

struct KeyBinding { int32_t key; int32_t bit; };
// Matched by key code, so letters follow the keyboard layout; right Shift and Ctrl stay free.
static const KeyBinding keyBindings[] = {
    {SDLK_RIGHT, MoveRight}, {SDLK_d, MoveRight},   {SDLK_LEFT, MoveLeft},  {SDLK_a, MoveLeft},
    {SDLK_UP, MoveUp},       {SDLK_w, MoveUp},      {SDLK_DOWN, MoveDown},  {SDLK_s, MoveDown},
    {SDLK_LSHIFT, DrawSlow}, {SDLK_z, DrawSlow},    {SDLK_k, DrawSlow},     {SDLK_LCTRL, DrawFast},
    {SDLK_x, DrawFast},      {SDLK_j, DrawFast},    {SDLK_SPACE, DrawFast},
};

int32_t keyBit(int32_t keyCode) {
    for (const KeyBinding& b : keyBindings)
        if (b.key == keyCode) return b.bit;
    return 0;
}

static ControlInput inputFromBits(int32_t bits, int action) {
    ControlInput in;
    in.left = bits & MoveLeft;
    in.right = bits & MoveRight;
    in.up = bits & MoveUp;
    in.down = bits & MoveDown;
    in.fast = bits & DrawFast;
    in.slow = bits & DrawSlow;
    in.actionPressed = action ? 1 : 0;
    return in;
}

// Interactive play: only a newly held drawing button, Enter or Start counts as an action.
ControlInput buildControlInput(int32_t bits, int32_t previousBits, int enterFlag) {
    int action = (bits & (DrawSlow | DrawFast) & ~previousBits) != 0 || enterFlag;
    return inputFromBits(bits, action);
}

// Scripted runs have no Enter, so any newly set bit (a direction too) is an action.
ControlInput buildScriptedInput(int32_t bits, int32_t previousBits) {
    return inputFromBits(bits, (bits & ~previousBits) != 0);
}

// Typed text with control characters is refused whole, so a name never breaks a file line.
// Once a text finds no room, later ones are refused too until a Backspace: a short letter
// slipping in after a refused long one would store a name nobody typed.
void appendNameText(const char* text) {
    for (const unsigned char* p = (const unsigned char*)text; *p; p++)
        if (*p < 0x20 || *p == 0x7F) return;
    size_t have = strlen(app.nameBuffer), add = strlen(text);
    if (app.nameFull || have + add > 11) {
        app.nameFull = 1;
        return;
    }
    memcpy(app.nameBuffer + have, text, add + 1);
}

void removeLastNameChar() {
    app.nameFull = 0;
    size_t n = strlen(app.nameBuffer);
    while (n > 0) {
        n--;
        unsigned char c = (unsigned char)app.nameBuffer[n];
        if (c < 0x80 || c > 0xBF) {
            app.nameBuffer[n] = 0;
            return;
        }
    }
}

void toggleFullscreen() {
    SDL_SetWindowFullscreen(app.window, app.fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    app.fullscreen = !app.fullscreen;
}

void changeLanguage(int backwards) {
    int next = backwards ? (currentLanguage() + 31) % 32 : (currentLanguage() + 1) % 32;
    setCurrentLanguage(next);
    saveLanguageSetting(languageCode(currentLanguage()));
    playSound(MenuSelect);
    app.titleClock = app.titleClock / 480 * 480;
    char title[256];
    copyText(title, sizeof title, gameTitle());
    if (app.window) setWindowTitle(app.window, title);
}

static void toggleMusic() {
    app.musicOn = 1 - app.musicOn;
    setVolumes(app.musicOn ? 80 : 0, 100);
}

static void commandKey(const SDL_KeyboardEvent& key) {
    int32_t sym = key.keysym.sym;
    int mode = app.mode;
    if (sym == SDLK_RETURN || sym == SDLK_KP_ENTER) {
        if (key.keysym.mod & KMOD_ALT) toggleFullscreen();
        else app.enterFlag = 1;
    } else if (sym == SDLK_F11) {
        toggleFullscreen();
    } else if (sym == SDLK_BACKSPACE && mode == AppMode::EnterName) {
        removeLastNameChar();
    } else if (sym == SDLK_p && mode == AppMode::Playing) {
        app.paused = 1 - app.paused;
    } else if (sym == SDLK_m && (mode == AppMode::Title || mode == AppMode::Playing)) {
        toggleMusic();
    } else if (sym == SDLK_l && mode == AppMode::Title) {
        changeLanguage((key.keysym.mod & KMOD_SHIFT) != 0);
    } else if (sym == SDLK_ESCAPE) {
        if (mode == AppMode::Title) app.quitFlag = 1;
        else if (mode == AppMode::Playing) returnToTitle(0);
        else commitHighScore();
    }
}

static void keyEvent(const SDL_KeyboardEvent& key) {
    if (app.mode != AppMode::EnterName) {
        int32_t bit = keyBit(key.keysym.sym);
        if (key.type == SDL_KEYDOWN) app.heldKeyBits |= bit;
        else app.heldKeyBits &= ~bit;
    }
    if (key.type == SDL_KEYDOWN && albumKey(key.keysym.sym, key.repeat)) return;
    if (key.type == SDL_KEYDOWN && !key.repeat) commandKey(key);
}

static void openController(int deviceIndex) {
    controller = SDL_GameControllerOpen(deviceIndex);
    SDL_Joystick* joystick = controller ? SDL_GameControllerGetJoystick(controller) : nullptr;
    controllerId = joystick ? SDL_JoystickInstanceID(joystick) : -1;
}

// A pad whose battery ran out or whose cable was pulled must not strand the player: another
// pad already attached takes over, or else the next one plugged in. Start counts as released,
// so the first press on the next pad is an Enter.
static void controllerUnplugged() {
    closeController();
    app.startButtonWasDown = 0;
    openFirstController();
}

void handleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: app.quitFlag = 1; break;
    case SDL_CONTROLLERDEVICEADDED:
        if (!controller) openController(event.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        if (controller && event.cdevice.which == controllerId) controllerUnplugged();
        break;
    case SDL_TEXTINPUT:
        if (app.mode == AppMode::EnterName) appendNameText(event.text.text);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: keyEvent(event.key); break;
    case SDL_WINDOWEVENT:
        // A game left running behind another window would be lost unseen.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && app.mode == AppMode::Playing)
            app.paused = 1;
        break;
    default: break;
    }
}

void openFirstController() {
    for (int i = 0; i < SDL_NumJoysticks(); i++) {
        if (SDL_IsGameController(i)) {
            openController(i);
            return;
        }
    }
}

void closeController() {
    if (controller) SDL_GameControllerClose(controller);
    controller = nullptr;
    controllerId = -1;
}

int32_t pollFrameInput() {
    app.enterFlag = 0;
    app.quitFlag = 0;
    SDL_Event event;
    while (SDL_PollEvent(&event)) handleEvent(event);
    return app.heldKeyBits | sampleController();
}

// A quarter of the heavy motor and an eighth of the light one for 180 ms: felt, not startling.
void rumbleOnCatch(int32_t phaseBefore, int32_t phaseAfter) {
    if (phaseAfter != Dying || phaseBefore == Dying || !controller) return;
    if (SDL_GameControllerHasRumble(controller))
        SDL_GameControllerRumble(controller, 0x4000, 0x2000, 180);
}

struct PadBinding { SDL_GameControllerButton button; int32_t bit; };
static const PadBinding padBindings[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, MoveRight}, {SDL_CONTROLLER_BUTTON_DPAD_LEFT, MoveLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, MoveUp},       {SDL_CONTROLLER_BUTTON_DPAD_DOWN, MoveDown},
    {SDL_CONTROLLER_BUTTON_B, DrawSlow},           {SDL_CONTROLLER_BUTTON_Y, DrawSlow},
    {SDL_CONTROLLER_BUTTON_A, DrawFast},           {SDL_CONTROLLER_BUTTON_X, DrawFast},
};

// A, B and Y as the album reads them: each press once, apart from the drawing bits they share.
static int32_t newlyPressedAlbumButtons() {
    static const PadBinding albumButtons[] = {
        {SDL_CONTROLLER_BUTTON_A, PadA}, {SDL_CONTROLLER_BUTTON_B, PadB}, {SDL_CONTROLLER_BUTTON_Y, PadY}};
    static int32_t wasDown;
    int32_t down = 0;
    for (const PadBinding& b : albumButtons)
        if (SDL_GameControllerGetButton(controller, b.button)) down |= b.bit;
    int32_t pressed = down & ~wasDown;
    wasDown = down;
    return pressed;
}

int32_t sampleController() {
    if (!controller) return 0;
    int32_t bits = 0;
    for (const PadBinding& b : padBindings)
        if (SDL_GameControllerGetButton(controller, b.button)) bits |= b.bit;
    int x = SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTX);
    int y = SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTY);
    if (x > 16000) bits |= MoveRight;
    if (x < -16000) bits |= MoveLeft;
    if (y < -16000) bits |= MoveUp;
    if (y > 16000) bits |= MoveDown;
    albumPadButtons(newlyPressedAlbumButtons());
    int start = SDL_GameControllerGetButton(controller, SDL_CONTROLLER_BUTTON_START) ? 1 : 0;
    if (start && !app.startButtonWasDown) app.enterFlag = 1;
    app.startButtonWasDown = start;
    return bits;
}
