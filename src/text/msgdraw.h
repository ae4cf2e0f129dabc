// Localised messages drawn from the current language's text atlas, and its title picture.
#pragma once
#include "gfx/draw.h"
#include "text/font.h"

enum { MaxMessagePieces = 16, MaxMessageArgs = 4 };

struct MessagePiece {
    int piece;            // index into pieceRects, or -1
    const char* text;     // bitmap-font argument, or null
    int subMessage;       // inserted message, or -1
    float width;          // advance at scale 1
};

struct MessageLayout {
    MessagePiece pieces[MaxMessagePieces];
    int count;
    float total;
    float pieceScale;
};

// args may hold fewer entries than placeholders; missing ones draw as "".
void layoutMessage(int id, int large, const char* const* args, int argCount, MessageLayout& out);
int drawMessage(int id, int x, int y, int large, int align, PackedColor colour,
                const char* arg1 = nullptr, const char* arg2 = nullptr);
int drawMessageFit(int id, int x, int y, int large, int align, PackedColor colour, int maxWidth,
                   const char* arg1 = nullptr, const char* arg2 = nullptr);
// Each piece's slot left edge in list order; right-to-left rows start at the right end.
void placeMessagePieces(const MessageLayout& layout, float left, float scale, int rightToLeft,
                        float* slotLeft);
int drawMessageScaled(int id, int x, int y, int align, PackedColor colour, int maxWidth, float scale);
int drawTitlePicture(int x, int y, int height);
// Messages go to another renderer (assets.renderer, set by the caller) until endMessageTarget:
// the atlas is made anew there, and the screen's own is kept for afterwards.
void beginMessageTarget();
void endMessageTarget();
// Rows of texts side by side read from the right in right-to-left languages: the anchor is
// mirrored about the middle of the 1000-pixel screen and Left and Right trade places.
void mirrorAnchor(int rightToLeft, int& x, int& align);
// The anchor as the current language reads it.
void readingAnchor(int& x, int& align);
