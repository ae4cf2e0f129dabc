// The 50 Christmas cards: decoding, the three-entry texture cache and the thumbnails.
#pragma once
#include <cstdint>

struct SDL_Texture;

struct CardCacheEntry {
    int32_t card;  // -1 = empty
    SDL_Texture* picture;
    SDL_Texture* thumbnail;
    int32_t lastUse;
};
struct CardCache {
    CardCacheEntry entries[3];
    int32_t useClock;
};
extern CardCache cardCache;

int normaliseCard(int n);
// New 960 x 640 RGBA buffer (caller frees with free()), or null.
uint8_t* decodeCard(int n);
int cardCacheSlot(int n);
SDL_Texture* cardTexture(int n);
SDL_Texture* cardThumbnail(int n);
// Replaces an entry's textures with card k's picture and thumbnail made from its decoded
// pixels; null pixels leave null handles.
void fillCacheEntry(CardCacheEntry& entry, int k, const uint8_t* pixels);
// 60 x 40 box average of a 960 x 640 RGBA picture into out (9,600 bytes).
void makeThumbnail(const uint8_t* card, uint8_t* out);
