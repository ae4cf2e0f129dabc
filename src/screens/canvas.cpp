// The frame's canvas: drawing at the logical size, one scaled copy to the window.
#include "screens/canvas.h"

#include <SDL.h>

#include "game/game.h"
#include "screens/screens_local.h"

// Made on the first scaled frame and kept for the renderer's life, like the other textures.
static struct {
    SDL_Texture* texture;
    SDL_Renderer* renderer;
} canvas;

static void clearBlack(SDL_Renderer* r) {
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
}

SDL_Texture* beginFrame(SDL_Renderer* r) {
    // Layers drawn 1:1 are the cheapest, and on a 1:1 window the canvas would only add a copy.
    if (screenIsUnscaled(r) || !SDL_RenderTargetSupported(r)) {
        clearBlack(r);
        return nullptr;
    }
    if (canvas.renderer != r) {
        canvas.texture = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                           ScreenW, ScreenH);
        if (canvas.texture) {
            SDL_SetTextureBlendMode(canvas.texture, SDL_BLENDMODE_NONE);
            SDL_SetTextureScaleMode(canvas.texture, SDL_ScaleModeLinear);
        }
        canvas.renderer = r;
    }
    if (!canvas.texture || SDL_SetRenderTarget(r, canvas.texture) != 0) {
        clearBlack(r);
        return nullptr;
    }
    clearBlack(r);
    return canvas.texture;
}

void finishFrame(SDL_Renderer* r, SDL_Texture* texture) {
    if (!texture) return;
    SDL_SetRenderTarget(r, nullptr);
    clearBlack(r);  // the letterbox bars
    SDL_RenderCopy(r, texture, nullptr, nullptr);
}
