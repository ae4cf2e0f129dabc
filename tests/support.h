// Shared test helpers: a software renderer on a surface, pixel reads and temporary folders.
#pragma once
#include <cstdint>
#include <string>

struct SDL_Surface;
struct SDL_Renderer;
struct SDL_Texture;

// A 1000 x 736 ARGB8888 surface with a software renderer; loadAssets runs on first use.
struct TestCanvas {
    SDL_Surface* surface;
    SDL_Renderer* renderer;
};
TestCanvas& testCanvas();
void clearCanvas(uint8_t r, uint8_t g, uint8_t b);
// Red, green, blue, alpha of the surface pixel at (x, y) after flushing the renderer.
uint32_t canvasPixel(int x, int y);
// Bounding box of the canvas pixels that differ from background in the bits of mask.
struct CanvasBox {
    int left, top, right, bottom, count;
    bool any() const { return count > 0; }
};
CanvasBox changedPixels(uint32_t background, uint32_t mask = 0xFFFFFFFFu);
// A static ABGR8888 texture on the canvas renderer from w * h pixels, with alpha blending.
SDL_Texture* makeTexture(int w, int h, const uint32_t* abgr);
// A stand-in sprite sheet with each cell one opaque colour, so a drawn sprite shows its cell.
SDL_Texture* makeCellSheet(uint32_t (*cellColour)(int cell));
// A fresh, empty directory under /tmp.
std::string makeTempDir();
std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& data);
