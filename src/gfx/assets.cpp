// Embedded pictures: decodes the fixed ones into textures once at start-up and keeps the
// grey frost pattern as plain pixels for level setup.
#include "gfx/assets.h"

#include <SDL.h>
#include <stb/stb_image.h>

#include <atomic>

#include "embedded.h"

AssetTextures assets;

SDL_Texture* createStaticTexture(const uint8_t* pixels, int width, int height) {
    SDL_Texture* texture = SDL_CreateTexture(assets.renderer, SDL_PIXELFORMAT_ABGR8888,
                                             SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, pixels, width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

void decodePicture(DecodedPicture& p) {
    int channels = 0;
    p.pixels = stbi_load_from_memory(p.bytes, p.length, &p.width, &p.height, &channels, p.channels);
    p.failure = p.pixels ? nullptr : stbi_failure_reason();
}

void releasePicture(DecodedPicture& p) {
    stbi_image_free(p.pixels);
    p.pixels = nullptr;
}

SDL_Texture* textureFromPicture(DecodedPicture& p) {
    if (!p.pixels) {
        SDL_Log("Kunne ikke læse indlejret billede: %s", p.failure);
        return nullptr;
    }
    SDL_Texture* texture = createStaticTexture(p.pixels, p.width, p.height);
    releasePicture(p);
    return texture;
}

SDL_Texture* loadEmbeddedTexture(const uint8_t* bytes, int length) {
    DecodedPicture p = {bytes, length, 4, nullptr, 0, 0, nullptr};
    decodePicture(p);
    return textureFromPicture(p);
}

// The six fixed pictures are decoded on two threads: the largest on a worker, the rest here
// while textures are made from whatever has arrived, always in the same order. Only the
// decoder runs on the worker; every renderer call stays on this thread.
struct Picture {
    DecodedPicture picture;
    bool onWorker;
    std::atomic<bool> done;  // set by the decoding thread once the picture is final
};

enum { SpritePic, LogoPic, HeroPic, SmallGlyphPic, LargeGlyphPic, FrostPic, PictureCount };

static void decodeFixed(Picture& p) {
    decodePicture(p.picture);
    p.done.store(true, std::memory_order_release);
}

static int decodeOnWorker(void* data) {
    Picture* pictures = (Picture*)data;
    for (int i = 0; i < PictureCount; i++)
        if (pictures[i].onWorker) decodeFixed(pictures[i]);
    return 0;
}

// Hands out the decoded pictures in their fixed order for as long as the next one is there;
// returns how far it got.
static int placePictures(Picture* pictures, int next) {
    SDL_Texture** slots[] = {&assets.spriteSheet, &assets.logoTexture, &assets.heroTexture,
                             &assets.smallGlyphAtlas, &assets.largeGlyphAtlas};
    for (; next < PictureCount && pictures[next].done.load(std::memory_order_acquire); next++) {
        if (next == FrostPic) {
            static const uint8_t white[16] = {255, 255, 255, 255, 255, 255, 255, 255,
                                              255, 255, 255, 255, 255, 255, 255, 255};
            assets.whiteTexture = createStaticTexture(white, 2, 2);
            // Level setup reads the pattern as 960 x 640 grey bytes; a failure leaves it null quietly.
            assets.frostPattern = pictures[FrostPic].picture.pixels;
        } else {
            *slots[next] = textureFromPicture(pictures[next].picture);
        }
    }
    return next;
}

// Called once by start-up (and by the capture modes) before anything is drawn.
void loadAssets(SDL_Renderer* renderer) {
    assets.renderer = renderer;
    // Set before the first texture exists so that every later texture is filtered when scaled.
    SDL_SetHint("SDL_RENDER_SCALE_QUALITY", "1");
    // The large glyph atlas alone is over half of the decoding; the others share this thread.
    Picture pictures[PictureCount] = {
        {{asset_sprites, asset_sprites_len, 4, nullptr, 0, 0, nullptr}, false, {false}},
        {{asset_logo, asset_logo_len, 4, nullptr, 0, 0, nullptr}, false, {false}},
        {{asset_hero, asset_hero_len, 4, nullptr, 0, 0, nullptr}, false, {false}},
        {{asset_glyphs_small, asset_glyphs_small_len, 4, nullptr, 0, 0, nullptr}, false, {false}},
        {{asset_glyphs_large, asset_glyphs_large_len, 4, nullptr, 0, 0, nullptr}, true, {false}},
        {{asset_frost, asset_frost_len, 1, nullptr, 0, 0, nullptr}, false, {false}},
    };
    SDL_Thread* worker = SDL_CreateThread(decodeOnWorker, "vk-decode", pictures);
    // Without a worker everything is decoded here, in order.
    if (!worker)
        for (Picture& p : pictures) p.onWorker = false;
    int placed = 0;
    for (Picture& p : pictures) {
        if (p.onWorker) continue;
        decodeFixed(p);
        placed = placePictures(pictures, placed);
    }
    if (worker) SDL_WaitThread(worker, nullptr);
    placePictures(pictures, placed);
}

// Level setup shades the frost with this; null means "all black".
const uint8_t* frostPatternPixels() { return assets.frostPattern; }
