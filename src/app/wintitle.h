// The window title, set through SDL and, on X11, as UTF-8 in the four title properties.
#pragma once

struct SDL_Window;

void setWindowTitle(SDL_Window* window, const char* text);
