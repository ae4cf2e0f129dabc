// Shared test helpers: the software canvas, pixel reads and temporary folders.
#include "support.h"

#include <SDL.h>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "gfx/assets.h"
#include "gfx/draw.h"

// No test here needs a real display or sound card; one left in the environment must not be
// opened. A test that wants another driver sets it itself.
static const int quietDrivers = [] {
    // Runs once during static initialisation, before any test starts SDL; the last argument 0
    // keeps a value the environment already holds.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return 0;
}();

TestCanvas& testCanvas() {
    // Built on the first call and kept, so every later call returns the same surface and renderer.
    static TestCanvas canvas = {nullptr, nullptr};
    if (!canvas.surface) {
        SDL_Init(0);
        // The size must match the 1000 x 736 loops in changedPixels, which do not read it from the
        // surface.
        canvas.surface = SDL_CreateRGBSurfaceWithFormat(0, 1000, 736, 32, SDL_PIXELFORMAT_ARGB8888);
        canvas.renderer = SDL_CreateSoftwareRenderer(canvas.surface);
        // loadAssets needs the renderer, so it runs only after the renderer exists.
        loadAssets(canvas.renderer);
    }
    return canvas;
}

void clearCanvas(uint8_t r, uint8_t g, uint8_t b) {
    TestCanvas& c = testCanvas();
    SDL_SetRenderDrawColor(c.renderer, r, g, b, 255);
    SDL_RenderClear(c.renderer);
}

uint32_t canvasPixel(int x, int y) {
    TestCanvas& c = testCanvas();
    // Draw commands may still be batched; without the flush a read could return the colour from
    // before the last draw.
    SDL_RenderFlush(c.renderer);
    // pitch counts bytes, so dividing by 4 gives the row stride in 32-bit pixels.
    uint32_t argb = ((uint32_t*)c.surface->pixels)[y * (c.surface->pitch / 4) + x];
    uint32_t r = (argb >> 16) & 255, g = (argb >> 8) & 255, b = argb & 255, a = argb >> 24;
    // Repacks ARGB so red is the low byte; for example 0xFF102030 becomes 0xFF302010.
    return r | (g << 8) | (b << 16) | (a << 24);
}

CanvasBox changedPixels(uint32_t background, uint32_t mask) {
    // The box starts inverted so the first changed pixel sets all four edges; when nothing
    // changes, count stays 0 and right stays below left.
    CanvasBox b = {1000, 736, -1, -1, 0};
    for (int y = 0; y < 736; y++)
        for (int x = 0; x < 1000; x++) {
            // Only the bits in mask are compared; 0x00FFFFFF, for example, ignores alpha.
            if ((canvasPixel(x, y) & mask) == (background & mask)) continue;
            b.count++;
            if (x < b.left) b.left = x;
            if (x > b.right) b.right = x;
            if (y < b.top) b.top = y;
            if (y > b.bottom) b.bottom = y;
        }
    return b;
}

SDL_Texture* makeTexture(int w, int h, const uint32_t* abgr) {
    SDL_Texture* t = SDL_CreateTexture(testCanvas().renderer, SDL_PIXELFORMAT_ABGR8888,
                                       SDL_TEXTUREACCESS_STATIC, w, h);
    SDL_UpdateTexture(t, nullptr, abgr, w * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

SDL_Texture* makeCellSheet(uint32_t (*cellColour)(int cell)) {
    // Pixels outside the cells stay 0, which is fully transparent; each 96 x 96 cell at its
    // spriteCells position gets alpha forced to opaque.
    std::vector<uint32_t> px(2048 * 192, 0);
    for (int cell = 0; cell < SpriteCellCount; cell++) {
        const SpriteRect& r = spriteCells[cell];
        for (int y = 0; y < 96; y++)
            for (int x = 0; x < 96; x++) px[(r.y + y) * 2048 + r.x + x] = cellColour(cell) | 0xFF000000u;
    }
    return makeTexture(2048, 192, px.data());
}

std::string makeTempDir() {
    char pattern[] = "/tmp/vktestXXXXXX";
    const char* dir = mkdtemp(pattern);
    return dir ? dir : "/tmp";
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void writeFile(const std::string& path, const std::string& data) {
    std::ofstream out(path, std::ios::binary);
    out << data;
}
