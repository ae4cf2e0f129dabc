// Start-up picture loading: loadAssets on a software canvas against decoding the same six
// pictures one after another on one thread.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <stb/stb_image.h>

#include "embedded.h"
#include "gfx/assets.h"

static SDL_Renderer* canvas() {
    static SDL_Renderer* renderer = nullptr;
    if (!renderer) {
        SDL_Init(0);
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1000, 736, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(s);
    }
    return renderer;
}

// Drops what one loadAssets made so the next round starts from nothing.
static void releaseAssets() {
    SDL_Texture* textures[] = {assets.spriteSheet, assets.logoTexture, assets.heroTexture,
                               assets.smallGlyphAtlas, assets.largeGlyphAtlas, assets.whiteTexture};
    for (SDL_Texture* t : textures)
        if (t) SDL_DestroyTexture(t);
    stbi_image_free(assets.frostPattern);
    assets = AssetTextures{};
}

// Decoding, texture creation and upload, as at start-up.
static void BM_LoadAssets(benchmark::State& state) {
    SDL_Renderer* renderer = canvas();
    for (auto _ : state) {
        loadAssets(renderer);
        state.PauseTiming();
        releaseAssets();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadAssets)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same six pictures decoded in order on this thread only, without any texture.
static void BM_DecodeSixSerially(benchmark::State& state) {
    struct { const uint8_t* bytes; int length; int channels; } pictures[] = {
        {asset_sprites, asset_sprites_len, 4},           {asset_logo, asset_logo_len, 4},
        {asset_hero, asset_hero_len, 4},                 {asset_glyphs_small, asset_glyphs_small_len, 4},
        {asset_glyphs_large, asset_glyphs_large_len, 4}, {asset_frost, asset_frost_len, 1},
    };
    for (auto _ : state) {
        for (auto& p : pictures) {
            int w = 0, h = 0, n = 0;
            uint8_t* pixels = stbi_load_from_memory(p.bytes, p.length, &w, &h, &n, p.channels);
            benchmark::DoNotOptimize(pixels);
            stbi_image_free(pixels);
        }
    }
}
BENCHMARK(BM_DecodeSixSerially)->Unit(benchmark::kMillisecond)->UseRealTime();

// Each picture alone, to see how the work splits between the two threads.
static void BM_DecodeOne(benchmark::State& state) {
    struct { const uint8_t* bytes; int length; int channels; } pictures[] = {
        {asset_sprites, asset_sprites_len, 4},           {asset_logo, asset_logo_len, 4},
        {asset_hero, asset_hero_len, 4},                 {asset_glyphs_small, asset_glyphs_small_len, 4},
        {asset_glyphs_large, asset_glyphs_large_len, 4}, {asset_frost, asset_frost_len, 1},
    };
    auto& p = pictures[state.range(0)];
    for (auto _ : state) {
        int w = 0, h = 0, n = 0;
        uint8_t* pixels = stbi_load_from_memory(p.bytes, p.length, &w, &h, &n, p.channels);
        benchmark::DoNotOptimize(pixels);
        stbi_image_free(pixels);
    }
}
BENCHMARK(BM_DecodeOne)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->UseRealTime();
