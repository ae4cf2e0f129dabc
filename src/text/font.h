// Bitmap-font text: UTF-8 decoding, glyph lookup, measuring and drawing names and numbers.
#pragma once
#include <cstdint>
#include "gfx/draw.h"

enum TextAlign : int32_t { Left = 0, Centre = 1, Right = 2 };

enum { GlyphCount = 791, GlyphQuestion = 31 };

// Decodes one character at *p and advances p; never fails ("?" for anything invalid).
uint32_t decodeUtf8(const char*& p);
int glyphIndex(uint32_t codePoint);
int glyphWidth(int glyph, int large);
// Top-left corner of a glyph's cell in its atlas, in atlas pixels (twice the display size).
void glyphCell(int glyph, int large, int* x, int* y);
int measureText(const char* text, int large);
int drawText(const char* text, int large, int align, PackedColor colour, float x, float y, float scale);
int drawTextAt(const char* text, int x, int y, int large, int align, PackedColor colour);
