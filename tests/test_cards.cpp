// Card numbers, the three-entry card cache and the thumbnail box average.
#include <gtest/gtest.h>

#include <SDL.h>
#include <stb/stb_image.h>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "embedded.h"
#include "gfx/cards.h"
#include "support.h"

namespace {

// Starts every test with an empty cache, as at program start.
class CardCacheTest : public ::testing::Test {
protected:
    // The fixture needs a renderer before any texture is released or made, so the canvas is set up
    // first; each entry's textures are destroyed before the entry is overwritten, so no handle is
    // lost. Card -1 lies outside the range 0 to 49 that lookups normalise to, so no lookup ever
    // hits a cleared entry.
    void SetUp() override {
        testCanvas();
        for (CardCacheEntry& e : cardCache.entries) {
            if (e.picture) SDL_DestroyTexture(e.picture);
            if (e.thumbnail) SDL_DestroyTexture(e.thumbnail);
            e = {-1, nullptr, nullptr, 0};
        }
        // With the clock at zero, the first lookup stamps its entry 1, the second 2, and so on,
        // which the cache tests count on.
        cardCache.useClock = 0;
    }
    // Running the same release on the way out destroys the textures a test left in the cache.
    void TearDown() override { SetUp(); }
    // Only reports whether decoding gave pixels; the buffer is freed straight away.
    static bool cardDecodes(int n) {
        uint8_t* p = decodeCard(n);
        free(p);
        return p != nullptr;
    }
};

// A full-size 960 x 640 RGBA card in one opaque colour, bytes in the order red, green, blue,
// alpha.
std::vector<uint8_t> solidCard(uint8_t r, uint8_t g, uint8_t b) {
    std::vector<uint8_t> px(960 * 640 * 4);
    for (size_t i = 0; i < px.size(); i += 4) px[i] = r, px[i + 1] = g, px[i + 2] = b, px[i + 3] = 255;
    return px;
}

}  // namespace

TEST(CardNumbers, WrapInBothDirections) {
    // Numbers wrap modulo 50 into 0 to 49, negatives included. The smallest int is written as
    // -2147483647 - 1 because 2147483648 does not fit an int; it is 50 * 42949672 + 48, so its
    // negation leaves -48, which wraps to 2.
    struct { int n, card; } cases[] = {{0, 0}, {49, 49}, {50, 0}, {51, 1}, {-1, 49},
                                       {-50, 0}, {-51, 49}, {123, 23}, {-2147483647 - 1, 2}};
    for (auto& c : cases) EXPECT_EQ(normaliseCard(c.n), c.card) << c.n;
}

TEST(Thumbnail, OneColourStaysExactlyThatColour) {
    std::vector<uint8_t> card = solidCard(17, 130, 251);
    // 60 x 40 thumbnail pixels at 4 bytes each: one pixel for each 16 x 16 block of the 960 x 640
    // card.
    std::vector<uint8_t> thumb(9600, 0);
    makeThumbnail(card.data(), thumb.data());
    for (size_t i = 0; i < thumb.size(); i += 4) {
        ASSERT_EQ(thumb[i], 17);
        ASSERT_EQ(thumb[i + 1], 130);
        ASSERT_EQ(thumb[i + 2], 251);
        ASSERT_EQ(thumb[i + 3], 255);
    }
}

TEST(Thumbnail, EachPixelIsItsBlocksAverageRoundedDown) {
    std::vector<uint8_t> card = solidCard(255, 0, 0);
    // block (column 3, row 2): one red 0 among 255 red 255 -> 65025 / 256 = 254
    card[((2 * 16 + 5) * 960 + 3 * 16 + 7) * 4] = 0;
    // block (column 59, row 39): green 0..255 across the block -> 32640 / 256 = 127
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++) card[((624 + y) * 960 + 944 + x) * 4 + 1] = (uint8_t)(16 * y + x);
    std::vector<uint8_t> thumb(9600, 0);
    makeThumbnail(card.data(), thumb.data());
    // j is the thumbnail column, i the row, c the channel (0 red, 1 green, 3 alpha).
    auto at = [&](int j, int i, int c) { return thumb[(i * 60 + j) * 4 + c]; };
    EXPECT_EQ(at(3, 2, 0), 254);
    // The four neighbours stay 255, so the dark pixel reaches only the block that holds it.
    EXPECT_EQ(at(2, 2, 0), 255);
    EXPECT_EQ(at(4, 2, 0), 255);
    EXPECT_EQ(at(3, 1, 0), 255);
    EXPECT_EQ(at(3, 3, 0), 255);
    EXPECT_EQ(at(59, 39, 1), 127);
    // The block to the left was not written, so its green is still solidCard's 0.
    EXPECT_EQ(at(58, 39, 1), 0);
    EXPECT_EQ(at(59, 39, 3), 255);
}

TEST_F(CardCacheTest, NumbersNameTheSameEntry) {
    // 0, 50 and -1 wrap to cards 0, 0 and 49, so the lookups give two entries, not three.
    int a = cardCacheSlot(0);
    EXPECT_EQ(cardCacheSlot(50), a);
    EXPECT_EQ(cardTexture(50), cardTexture(0));
    int b = cardCacheSlot(-1);
    EXPECT_NE(b, a);
    EXPECT_EQ(cardCache.entries[b].card, 49);
    EXPECT_EQ(cardCacheSlot(49), b);
}

TEST_F(CardCacheTest, LeastRecentlyUsedEntryIsReplaced) {
    // Every lookup, hit or miss, advances the clock, so with {0, 1, 2, 1, 0, 3} the stamps before
    // 3 are card 0 at 5, card 1 at 4 and card 2 at 3, and card 2's entry is the one replaced.
    struct Case { std::vector<int> lookups; int reusedSlot; } cases[] = {
        {{0, 1, 2, 3}, 0},        // card 0's entry
        {{0, 1, 2, 0, 3}, 1},     // card 1's entry
        {{0, 1, 2, 1, 0, 3}, 2},  // card 2's entry
        {{0, 0, 0, 1}, 1},        // misses fill empty entries in order
    };
    for (const Case& c : cases) {
        // The fixture clears the cache only once per test, so each case clears it again itself.
        SetUp();
        int last = -1;
        for (int n : c.lookups) last = cardCacheSlot(n);
        EXPECT_EQ(last, c.reusedSlot);
        EXPECT_EQ(cardCache.entries[last].card, c.lookups.back());
        EXPECT_EQ(cardCache.useClock, (int)c.lookups.size());
        EXPECT_EQ(cardCache.entries[last].lastUse, (int)c.lookups.size());
    }
}

TEST_F(CardCacheTest, FirstLookupsFillEntriesInOrderAndStampTheClock) {
    for (int i = 0; i < 3; i++) EXPECT_EQ(cardCacheSlot(10 + i), i);
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(cardCache.entries[i].card, 10 + i);
        EXPECT_EQ(cardCache.entries[i].lastUse, i + 1);
    }
}

TEST_F(CardCacheTest, PictureAndThumbnailShareOneDecode) {
    SDL_Texture* picture = cardTexture(0);
    int slot = cardCacheSlot(0);
    SDL_Texture* thumb = cardThumbnail(0);
    EXPECT_EQ(cardCache.entries[slot].picture, picture);
    EXPECT_EQ(cardCache.entries[slot].thumbnail, thumb);
    // Three lookups (texture, slot, thumbnail) each tick the clock, so the shared entry's stamp is
    // 3.
    EXPECT_EQ(cardCache.entries[slot].lastUse, 3);
    if (!cardDecodes(0)) {
        // a card that does not decode leaves null handles, never released ones
        EXPECT_EQ(picture, nullptr);
        EXPECT_EQ(thumb, nullptr);
        return;
    }
    // A fresh texture would have a white colour modulation; a mark survives only a hit.
    SDL_SetTextureColorMod(picture, 1, 2, 3);
    SDL_SetTextureColorMod(thumb, 4, 5, 6);
    EXPECT_EQ(cardThumbnail(0), thumb);
    // Card 50 wraps to card 0, so this is a hit as well and must return the marked texture.
    EXPECT_EQ(cardTexture(50), picture);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetTextureColorMod(picture, &r, &g, &b);
    EXPECT_EQ(r + g + b, 6);
    SDL_GetTextureColorMod(thumb, &r, &g, &b);
    EXPECT_EQ(r + g + b, 15);
}

TEST_F(CardCacheTest, RealCardsDecodeToTheirTexturesAndThumbnails) {
    for (int n : {0, 23, 49}) {
        uint8_t* pixels = decodeCard(n);
        ASSERT_NE(pixels, nullptr) << "card " << n << " does not decode";
        // Every alpha byte must be 255: the cards are drawn opaque.
        for (int i = 3; i < 960 * 640 * 4; i += 4) ASSERT_EQ(pixels[i], 255);
        std::vector<uint8_t> thumb(9600);
        makeThumbnail(pixels, thumb.data());
        SDL_Texture* t = cardThumbnail(n);
        int w = 0, h = 0;
        SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
        EXPECT_EQ(w, 60);
        EXPECT_EQ(h, 40);
        SDL_QueryTexture(cardTexture(n), nullptr, nullptr, &w, &h);
        EXPECT_EQ(w, 960);
        EXPECT_EQ(h, 640);
        clearCanvas(0, 0, 0);
        // The card is drawn at y 60, below the thumbnail's rows 10 to 49, so the two never
        // overlap.
        SDL_Rect thumbAt = {10, 10, 60, 40}, cardAt = {0, 60, 960, 640};
        SDL_RenderCopy(testCanvas().renderer, t, nullptr, &thumbAt);
        SDL_RenderCopy(testCanvas().renderer, cardTexture(n), nullptr, &cardAt);
        for (int i = 0; i < 40; i += 13) {
            for (int j = 0; j < 60; j += 7) {
                uint32_t p = canvasPixel(10 + j, 10 + i);
                // Byte c of the canvas value is compared with channel c, red in the lowest byte,
                // as the hex values further down show.
                for (int c = 0; c < 3; c++) EXPECT_EQ((p >> (8 * c)) & 255, thumb[(i * 60 + j) * 4 + c]);
            }
        }
        // Steps of 97 rows and 89 columns sample a spread of the card without reading every pixel.
        for (int y = 0; y < 640; y += 97) {
            for (int x = 0; x < 960; x += 89) {
                uint32_t p = canvasPixel(x, 60 + y);
                for (int c = 0; c < 3; c++) EXPECT_EQ((p >> (8 * c)) & 255, pixels[(y * 960 + x) * 4 + c]);
            }
        }
        free(pixels);
    }
}

TEST_F(CardCacheTest, EntryFilledFromPixelsOrLeftNullWhenDecodingFailed) {
    std::vector<uint8_t> card = solidCard(200, 100, 50);
    // The block's red is 255 pixels of 200 and one 0, 51000 in all, and 51000 / 256 rounds down to
    // 199.
    card[(5 * 960 + 5) * 4] = 0;  // one dark pixel in the first block: red 199 there
    CardCacheEntry e = {-1, nullptr, nullptr, 0};
    fillCacheEntry(e, 12, card.data());
    ASSERT_NE(e.picture, nullptr);
    ASSERT_NE(e.thumbnail, nullptr);
    EXPECT_EQ(e.card, 12);
    SDL_BlendMode mode;
    SDL_GetTextureBlendMode(e.thumbnail, &mode);
    EXPECT_EQ(mode, SDL_BLENDMODE_BLEND);
    clearCanvas(0, 0, 0);
    SDL_Rect at = {10, 10, 60, 40};
    SDL_RenderCopy(testCanvas().renderer, e.thumbnail, nullptr, &at);
    EXPECT_EQ(canvasPixel(10, 10) & 0xFFFFFF, 0x3264C7u);  // (199, 100, 50)
    // Thumbnail column 1 averages the next block, which is untouched, so red stays 200.
    EXPECT_EQ(canvasPixel(11, 10) & 0xFFFFFF, 0x3264C8u);  // (200, 100, 50)
    // the same entry refilled for a card that did not decode: released, then null
    fillCacheEntry(e, 13, nullptr);
    EXPECT_EQ(e.card, 13);
    EXPECT_EQ(e.picture, nullptr);
    EXPECT_EQ(e.thumbnail, nullptr);
    clearCanvas(0, 0, 0);
    SDL_RenderCopy(testCanvas().renderer, e.picture, nullptr, nullptr);  // draws nothing
    // The canvas is still black after the copy of a null texture.
    EXPECT_EQ(canvasPixel(500, 300) & 0xFFFFFF, 0u);
}

// Every embedded card is a 960 x 640 picture with three components in its file, and each
// decodes whole, both through the decoder directly and through decodeCard.
TEST(EmbeddedCards, AllFiftyDecodeTo960By640WithThreeComponents) {
    for (int k = 0; k < 50; k++) {
        int w = 0, h = 0, comp = 0;
        // The info call reads only the file's header, so the size and component count are checked
        // before any full decode.
        ASSERT_EQ(stbi_info_from_memory(cardBytes[k], *cardLengths[k], &w, &h, &comp), 1)
            << "card " << k << ": " << stbi_failure_reason();
        EXPECT_EQ(w, 960) << "card " << k;
        EXPECT_EQ(h, 640) << "card " << k;
        EXPECT_EQ(comp, 3) << "card " << k;
        // Cleared so that the values checked next can only come from the load call.
        w = h = comp = 0;
        // Four channels are requested, yet comp still reports the file's own three.
        uint8_t* pixels = stbi_load_from_memory(cardBytes[k], *cardLengths[k], &w, &h, &comp, 4);
        ASSERT_NE(pixels, nullptr) << "card " << k << ": " << stbi_failure_reason();
        EXPECT_EQ(w, 960) << "card " << k;
        EXPECT_EQ(h, 640) << "card " << k;
        EXPECT_EQ(comp, 3) << "card " << k;
        uint8_t* card = decodeCard(k);
        ASSERT_NE(card, nullptr) << "card " << k;
        // decodeCard must match stb's four-channel decode byte for byte.
        EXPECT_EQ(memcmp(card, pixels, 960 * 640 * 4), 0) << "card " << k;
        stbi_image_free(pixels);
        free(card);
    }
}
