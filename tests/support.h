// Shared test helpers: a software renderer on a surface, pixel reads and temporary folders.
#pragma once
#include <cstdint>
#include <string>

struct SDL_Surface;
struct SDL_Renderer;

// A 1000 x 736 ARGB8888 surface with a software renderer; loadAssets runs on first use.
struct TestCanvas {
    SDL_Surface* surface;
    SDL_Renderer* renderer;
};
TestCanvas& testCanvas();
void clearCanvas(uint8_t r, uint8_t g, uint8_t b);
// Red, green, blue, alpha of the surface pixel at (x, y) after flushing the renderer.
uint32_t canvasPixel(int x, int y);
// A fresh, empty directory under /tmp.
std::string makeTempDir();
std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& data);
