// The 50 Christmas cards: decoding on demand, the three-entry texture cache with thumbnails.
#include "gfx/cards.h"

#include <SDL.h>
#include <stdlib.h>
#include <string.h>

#include "embedded.h"
#include "gfx/assets.h"

enum { CardBytes = 960 * 640 * 4, ThumbW = 60, ThumbH = 40, ThumbBytes = ThumbW * ThumbH * 4 };

// All three entries start empty; lastUse 0 lets the first misses fill them in order.
CardCache cardCache = {{{-1, nullptr, nullptr, 0}, {-1, nullptr, nullptr, 0}, {-1, nullptr, nullptr, 0}}, 0};

// Any level or slideshow number names a card: 50 is card 0 again, -1 is card 49.
int normaliseCard(int n) { return ((n % 50) + 50) % 50; }

// Level setup (for the frost) and the cache call this; the copy is ours so the caller can
// free() it without knowing the decoder's allocator.
uint8_t* decodeCard(int n) {
    int k = normaliseCard(n);
    DecodedPicture p = {cardBytes[k], *cardLengths[k], 4, nullptr, 0, 0, nullptr};
    decodePicture(p);
    uint8_t* copy = nullptr;
    if (p.pixels && p.width == 960 && p.height == 640) {
        copy = (uint8_t*)malloc(CardBytes);
        if (copy) memcpy(copy, p.pixels, CardBytes);
    }
    releasePicture(p);
    return copy;
}

// Sum of one colour channel over the 16 x 16 block whose top-left card pixel is (x0, y0).
static uint32_t blockSum(const uint8_t* card, int x0, int y0, int channel) {
    uint32_t sum = 0;
    for (int y = y0; y < y0 + 16; y++) {
        const uint8_t* p = card + (y * 960 + x0) * 4 + channel;
        for (int x = 0; x < 16; x++) sum += p[x * 4];
    }
    return sum;
}

// A plain box average: the game view stretches it over the screen as a blurred backdrop.
void makeThumbnail(const uint8_t* card, uint8_t* out) {
    for (int i = 0; i < ThumbH; i++) {
        for (int j = 0; j < ThumbW; j++) {
            uint8_t* q = out + (i * ThumbW + j) * 4;
            for (int c = 0; c < 3; c++) q[c] = (uint8_t)(blockSum(card, 16 * j, 16 * i, c) / 256);
            q[3] = 255;
        }
    }
}

// Refills an entry with card k from its decoded pixels. A card that would not decode (null
// pixels) leaves both handles null, so the entry never points at the textures just destroyed;
// drawing with them draws nothing.
void fillCacheEntry(CardCacheEntry& e, int k, const uint8_t* pixels) {
    if (e.picture) SDL_DestroyTexture(e.picture);
    if (e.thumbnail) SDL_DestroyTexture(e.thumbnail);
    e.picture = nullptr;
    e.thumbnail = nullptr;
    if (pixels) {
        e.picture = createStaticTexture(pixels, 960, 640);
        static uint8_t thumb[ThumbBytes];  // uploaded at once, so one buffer serves every miss
        makeThumbnail(pixels, thumb);
        e.thumbnail = createStaticTexture(thumb, ThumbW, ThumbH);
    }
    e.card = k;
}

// The lookup behind cardTexture and cardThumbnail; a miss replaces the least recently
// looked-up entry (ties to the lower index, so an empty cache fills 0, 1, 2 in order).
int cardCacheSlot(int n) {
    int k = normaliseCard(n);
    int slot = -1;
    for (int i = 0; i < 3 && slot < 0; i++)
        if (cardCache.entries[i].card == k) slot = i;
    if (slot < 0) {
        slot = 0;
        if (cardCache.entries[1].lastUse < cardCache.entries[slot].lastUse) slot = 1;
        if (cardCache.entries[2].lastUse < cardCache.entries[slot].lastUse) slot = 2;
        uint8_t* pixels = decodeCard(k);
        fillCacheEntry(cardCache.entries[slot], k, pixels);
        free(pixels);
    }
    cardCache.useClock++;
    cardCache.entries[slot].lastUse = cardCache.useClock;
    return slot;
}

SDL_Texture* cardTexture(int n) { return cardCache.entries[cardCacheSlot(n)].picture; }
SDL_Texture* cardThumbnail(int n) { return cardCache.entries[cardCacheSlot(n)].thumbnail; }
