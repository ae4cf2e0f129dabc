// Input mapping: held keys, command keys, name typing, the controller and each step's ControlInput.
#pragma once
#include <cstdint>
#include "game/game.h"

union SDL_Event;

void handleEvent(const SDL_Event& event);
// Opens the first attached game controller: at start-up and when the open one is unplugged.
void openFirstController();
// Bits of the open controller this frame (0 when none); Start pressed sets the Enter flag.
int32_t sampleController();
void closeController();
// The input half of a frame: clears the Enter and quit flags, handles every pending event and
// returns this frame's control bits, the held keys joined with the controller's.
int32_t pollFrameInput();
// Called by the driver around each game step: a step that has just caught Pibbo gives the
// controller a short, gentle rumble when it has motors.
void rumbleOnCatch(int32_t phaseBefore, int32_t phaseAfter);
ControlInput buildControlInput(int32_t bits, int32_t previousBits, int enterFlag);
// Headless scripted runs count any newly set bit as an action.
ControlInput buildScriptedInput(int32_t bits, int32_t previousBits);
int32_t keyBit(int32_t keyCode);
// Name editing used by the text-input and Backspace events.
void appendNameText(const char* text);
void removeLastNameChar();
void toggleFullscreen();
void changeLanguage(int backwards);
