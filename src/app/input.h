// Input mapping: held keys, command keys, name typing, the controller and each step's ControlInput.
#pragma once
#include <cstdint>
#include "game/game.h"

union SDL_Event;

void handleEvent(const SDL_Event& event);
// Opens the first attached game controller at start-up.
void openFirstController();
// Bits of the open controller this frame (0 when none); Start pressed sets the Enter flag.
int32_t sampleController();
void closeController();
ControlInput buildControlInput(int32_t bits, int32_t previousBits, int enterFlag);
// Headless scripted runs count any newly set bit as an action.
ControlInput buildScriptedInput(int32_t bits, int32_t previousBits);
int32_t keyBit(int32_t keyCode);
// Name editing used by the text-input and Backspace events.
void appendNameText(const char* text);
void removeLastNameChar();
void toggleFullscreen();
void changeLanguage(int backwards);
