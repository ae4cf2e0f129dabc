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

// The one way a picture becomes pixels and then a texture. Decoding touches no renderer, so it
// may run on a worker thread; the texture is always made on the renderer's thread.
struct DecodedPicture {
    const uint8_t* bytes;
    int length;
    int channels;         // asked of the decoder: 4 (RGBA) or 1 (grey)
    uint8_t* pixels;      // the decoder's buffer (free with releasePicture), or null
    int width, height;
    const char* failure;  // the decoder's reason, taken on the thread that decoded
};
void decodePicture(DecodedPicture& p);
void releasePicture(DecodedPicture& p);
// RGBA bytes in memory order, uploaded once, alpha-blended: every picture texture is one of these.
SDL_Texture* createStaticTexture(const uint8_t* pixels, int width, int height);
// Makes the texture and frees the pixels. A picture that did not decode is logged once and
// leaves a null handle, which simply draws nothing.
SDL_Texture* textureFromPicture(DecodedPicture& p);
SDL_Texture* loadEmbeddedTexture(const uint8_t* bytes, int length);
const uint8_t* frostPatternPixels();
