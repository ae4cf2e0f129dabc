// Embedded pictures: the loader that turns them into textures, and the fixed textures.
#pragma once
#include <cstdint>

struct SDL_Renderer;
struct SDL_Texture;

struct AssetTextures {
    SDL_Renderer* renderer;       // the renderer every drawing operation uses
    SDL_Texture* spriteSheet;     // 2048 x 192, 40 cells of 96 x 96
    SDL_Texture* logoTexture;     // 1103 x 360
    SDL_Texture* heroTexture;     // 289 x 300
    SDL_Texture* smallGlyphAtlas; // 4096 x 448
    SDL_Texture* largeGlyphAtlas; // 4096 x 1128
    SDL_Texture* whiteTexture;    // 2 x 2 opaque white, under coloured geometry
    uint8_t* frostPattern;        // 960 x 640 grey bytes, or null
};
extern AssetTextures assets;

void loadAssets(SDL_Renderer* renderer);
SDL_Texture* loadEmbeddedTexture(const uint8_t* bytes, int length);
const uint8_t* frostPatternPixels();
