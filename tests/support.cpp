// Shared test helpers: the software canvas, pixel reads and temporary folders.
#include "support.h"

#include <SDL.h>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "gfx/assets.h"

TestCanvas& testCanvas() {
    static TestCanvas canvas = {nullptr, nullptr};
    if (!canvas.surface) {
        SDL_Init(0);
        canvas.surface = SDL_CreateRGBSurfaceWithFormat(0, 1000, 736, 32, SDL_PIXELFORMAT_ARGB8888);
        canvas.renderer = SDL_CreateSoftwareRenderer(canvas.surface);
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
    SDL_RenderFlush(c.renderer);
    uint32_t argb = ((uint32_t*)c.surface->pixels)[y * (c.surface->pitch / 4) + x];
    uint32_t r = (argb >> 16) & 255, g = (argb >> 8) & 255, b = argb & 255, a = argb >> 24;
    return r | (g << 8) | (b << 16) | (a << 24);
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
