// The benchmarks' 1000 x 736 software canvas with the assets loaded, made once per program.
#pragma once
#include <SDL.h>

#include "gfx/assets.h"

inline SDL_Renderer* canvas() {
    static SDL_Renderer* renderer = nullptr;
    if (!renderer) {
        SDL_Init(0);
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1000, 736, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(s);
        loadAssets(renderer);
    }
    return renderer;
}
