// The frame's canvas: where a logical pixel is not a device pixel, each frame is drawn at the
// logical 1000 x 736 into one texture and scaled to the window in a single copy.
#pragma once

struct SDL_Renderer;
struct SDL_Texture;

// Clears the frame to black and makes it the renderer's target. Returns the canvas texture the
// frame is drawn on, or null when it is drawn straight onto the window (already 1:1, or no
// render targets).
SDL_Texture* beginFrame(SDL_Renderer* r);
// Scales the canvas (if any) into the window's letterbox; the caller presents.
void finishFrame(SDL_Renderer* r, SDL_Texture* canvas);
