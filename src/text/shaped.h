// Players' names in scripts the bitmap font lacks: shaped at run time with SDL_ttf from Noto
// fonts found through fontconfig, drawn in the bitmap font's size and style, one texture per name.
#pragma once
#include "gfx/draw.h"

// 1 when the text holds a character the bitmap font has no glyph for.
int needsShaping(const char* text);
// 1 when the text is drawn shaped: it needs shaping and a font was found for every character.
int nameIsShaped(const char* text, int large);
// Like drawTextAt, for a name: bitmap glyphs when they cover the name (and when no font is
// found, which leaves the bitmap font's "?"), otherwise the shaped picture. Returns the width.
int drawNameAt(const char* text, int x, int y, int large, int align, PackedColor colour);
// How many shaped pictures were made so far (each is made once and kept while it is in use).
int shapedPicturesMade();
