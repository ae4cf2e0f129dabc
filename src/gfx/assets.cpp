// Embedded pictures: decodes the fixed ones into textures once at start-up and keeps the
// grey frost pattern as plain pixels for level setup.
#include "gfx/assets.h"

#include <SDL.h>
#include <stb/stb_image.h>

#include "embedded.h"

AssetTextures assets;

// Every texture the game makes: RGBA bytes in memory order, uploaded once, alpha-blended.
static SDL_Texture* createStaticTexture(const uint8_t* pixels, int width, int height) {
    SDL_Texture* texture = SDL_CreateTexture(assets.renderer, SDL_PIXELFORMAT_ABGR8888,
                                             SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, pixels, width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

// Used for the fixed pictures here and for the language atlases and title pictures; a picture
// that will not decode is logged once and leaves a null handle, which simply draws nothing.
SDL_Texture* loadEmbeddedTexture(const uint8_t* bytes, int length) {
    int width = 0, height = 0, channels = 0;
    uint8_t* pixels = stbi_load_from_memory(bytes, length, &width, &height, &channels, 4);
    if (!pixels) {
        SDL_Log("Kunne ikke læse indlejret billede: %s", stbi_failure_reason());
        return nullptr;
    }
    SDL_Texture* texture = createStaticTexture(pixels, width, height);
    stbi_image_free(pixels);
    return texture;
}

// Called once by start-up (and by the capture modes) before anything is drawn.
void loadAssets(SDL_Renderer* renderer) {
    assets.renderer = renderer;
    // Set before the first texture exists so that every later texture is filtered when scaled.
    SDL_SetHint("SDL_RENDER_SCALE_QUALITY", "1");
    assets.spriteSheet = loadEmbeddedTexture(asset_sprites, asset_sprites_len);
    assets.logoTexture = loadEmbeddedTexture(asset_logo, asset_logo_len);
    assets.heroTexture = loadEmbeddedTexture(asset_hero, asset_hero_len);
    assets.smallGlyphAtlas = loadEmbeddedTexture(asset_glyphs_small, asset_glyphs_small_len);
    assets.largeGlyphAtlas = loadEmbeddedTexture(asset_glyphs_large, asset_glyphs_large_len);
    static const uint8_t white[16] = {255, 255, 255, 255, 255, 255, 255, 255,
                                      255, 255, 255, 255, 255, 255, 255, 255};
    assets.whiteTexture = createStaticTexture(white, 2, 2);
    // Level setup reads the pattern as 960 x 640 grey bytes; a failure leaves it null quietly.
    int width = 0, height = 0, channels = 0;
    assets.frostPattern = stbi_load_from_memory(asset_frost, asset_frost_len, &width, &height,
                                                &channels, 1);
}

// Level setup shades the frost with this; null means "all black".
const uint8_t* frostPatternPixels() { return assets.frostPattern; }
