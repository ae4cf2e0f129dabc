// Fuzz target: UTF-8 decoding and the measuring of names and numbers in the bitmap font.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "text/font.h"

enum { Overlap = 5 };  // neighbouring glyph cells share their margins

// Walks the text as the drawing does and returns 5 plus each glyph's advance.
static int walk(const char* text, size_t size, int large) {
    int width = Overlap;
    const char* end = text + size;
    for (const char* p = text; *p;) {
        const char* q = p;
        uint32_t c = decodeUtf8(p);
        long step = p - q;
        if (step < 1 || step > 3 || p > end) abort();
        for (long i = 0; i < step; i++)
            if (q[i] == 0) abort();  // ran over the terminator
        uint8_t lead = static_cast<uint8_t>(q[0]);
        if (lead < 0x80 && (step != 1 || c != lead)) abort();
        // Continuation bytes are taken on trust, so overlong forms decode to small values;
        // the value still fits the form's bits.
        if (step == 2 && c > 0x7FF) abort();
        if (step == 3 && c > 0xFFFF) abort();
        if (step > 1 && (lead & 0xC0) != 0xC0) abort();
        int glyph = glyphIndex(c);
        if (glyph < 0 || glyph >= GlyphCount) abort();
        width += glyphWidth(glyph, large) - Overlap;
    }
    return width;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An exact-size copy with its terminator, so any read past it is caught.
    char* text = static_cast<char*>(malloc(size + 1));
    memcpy(text, data, size);
    text[size] = 0;
    size_t length = strlen(text);
    for (int large = 0; large < 2; large++)
        if (measureText(text, large) != walk(text, length, large)) abort();
    free(text);
    return 0;
}
