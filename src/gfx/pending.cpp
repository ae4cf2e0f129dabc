// TEMPORARY link stand-ins until the drawing lands; delete when implemented.
#include "gfx/assets.h"
#include "gfx/cards.h"
#include "gfx/draw.h"
AssetTextures assets;
CardCache cardCache;
const SpriteRect spriteCells[SpriteCellCount] = {};
// Only the renderer is recorded in assets, and no texture is made here; every later draw call that
// goes through assets uses this same pointer.
void loadAssets(SDL_Renderer* r) { assets.renderer = r; }
SDL_Texture* loadEmbeddedTexture(const uint8_t*, int) { return nullptr; }
const uint8_t* frostPatternPixels() { return nullptr; }
void drawSprite(int, int, int, float, float, float) {}
void drawSpriteRotated(int, int, float, float, float, float) {}
void drawBand(int, int) {}
void fillRect(int, int, int, int, PackedColor) {}
void drawLogo(int, int, int) {}
void drawHero(int, int, int) {}
void drawThickLine(PackedColor, float, float, float, float, float) {}
void drawSnowfall(int, int) {}
// The double modulo maps any int, negative ones too, into 0..49: 123 gives 23, and -1 gives ((-1 %
// 50) + 50) % 50 = 49.
int normaliseCard(int n) { return ((n % 50) + 50) % 50; }
uint8_t* decodeCard(int) { return nullptr; }
int cardCacheSlot(int) { return 0; }
SDL_Texture* cardTexture(int) { return nullptr; }
SDL_Texture* cardThumbnail(int) { return nullptr; }
void makeThumbnail(const uint8_t*, uint8_t*) {}
