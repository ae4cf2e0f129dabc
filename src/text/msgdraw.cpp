// Localised messages drawn from the current language's text atlas (pieces pre-shaped by the
// generator, placeholders filled at draw time), and the language's title picture.
#include "text/msgdraw.h"

#include <SDL.h>
#include <cstdlib>

#include "gfx/assets.h"
#include "text/language.h"
#include "text/messages.h"

enum { NoVariant = 0xFFFF, DefaultMaxWidth = 968 };

// The large line is 34 high where the normal one is 18: normal pieces drawn large grow by this.
static const float NormalToLarge = 1.8888888f;

static SDL_Texture* atlasTexture = nullptr;  // the current language's text atlas, or none
static int atlasLanguage = -1;               // the language it was made from
static SDL_Texture* titleTexture = nullptr;  // the title picture, or none
static int titleLanguage = -1;               // the language it was made from (even if it failed)
static int titleWidth = 0, titleHeight = 0;  // its size in pixels

static int validMessage(int id) { return id >= 0 && id < MessageId::MessageCount; }

static const LanguageEntry& currentRow() { return languageTable[currentLanguage()]; }

static int decodeOnWorker(void* data) {
    decodePicture(*(DecodedPicture*)data);
    return 0;
}

// A change of language needs a new atlas and a new title picture, and the title screen asks
// for both on the same frame: whichever is stale is decoded, the two side by side.
static void loadLanguagePictures() {
    int language = currentLanguage();
    int needAtlas = !atlasTexture || atlasLanguage != language;
    int needTitle = titleLanguage != language;
    if (!needAtlas && !needTitle) return;
    const LanguageEntry& row = languageTable[language];
    DecodedPicture atlas = {row.textAtlas, row.textAtlasSize, 4, nullptr, 0, 0, nullptr};
    DecodedPicture title = {row.titlePicture, row.titlePictureSize, 4, nullptr, 0, 0, nullptr};
    SDL_Thread* worker = nullptr;
    if (needAtlas && needTitle) worker = SDL_CreateThread(decodeOnWorker, "vk-title", &title);
    if (needTitle && !worker) decodePicture(title);
    if (needAtlas) decodePicture(atlas);
    if (worker) SDL_WaitThread(worker, nullptr);
    if (needAtlas) {
        // A failed decode is retried next time.
        if (atlasTexture) SDL_DestroyTexture(atlasTexture);
        atlasTexture = textureFromPicture(atlas);
        atlasLanguage = atlasTexture ? language : -1;
    }
    if (needTitle) {
        // A failed decode is not retried until the language changes again; it measures 0 wide.
        if (titleTexture) SDL_DestroyTexture(titleTexture);
        titleTexture = textureFromPicture(title);
        titleLanguage = language;
        titleWidth = titleHeight = 0;
        if (titleTexture)
            SDL_QueryTexture(titleTexture, nullptr, nullptr, &titleWidth, &titleHeight);
    }
}

struct LanguagePictures {
    SDL_Texture* atlas;
    int atlasLanguage;
    SDL_Texture* title;
    int titleLanguage, titleWidth, titleHeight;
};
static LanguagePictures screenPictures;  // the screen's own while another target is drawn on

static LanguagePictures currentPictures() {
    return {atlasTexture, atlasLanguage, titleTexture, titleLanguage, titleWidth, titleHeight};
}

static void usePictures(const LanguagePictures& p) {
    atlasTexture = p.atlas;
    atlasLanguage = p.atlasLanguage;
    titleTexture = p.title;
    titleLanguage = p.titleLanguage;
    titleWidth = p.titleWidth;
    titleHeight = p.titleHeight;
}

// The other target never draws the title picture: it counts as made (and empty) there.
void beginMessageTarget() {
    screenPictures = currentPictures();
    usePictures({nullptr, -1, nullptr, currentLanguage(), 0, 0});
}

void endMessageTarget() {
    if (atlasTexture) SDL_DestroyTexture(atlasTexture);
    usePictures(screenPictures);
}

// Replaces the atlas texture after a change of language.
static void ensureAtlas() {
    if (atlasTexture && atlasLanguage == currentLanguage()) return;
    loadLanguagePictures();
}

// Where a message's piece list starts in a row, and the scale its pieces are drawn at. A large
// request without a large variant grows the normal pieces; no variant at all gives NoVariant.
static int pieceListStart(const LanguageEntry& row, int id, int large, float* pieceScale) {
    *pieceScale = 1.0f;
    int start = row.messageIndex[2 * id + 1];
    if (large && start != NoVariant) return start;
    if (large) *pieceScale = NormalToLarge;
    return row.messageIndex[2 * id];
}

// A message reference is the byte 1 and a message id; anything else is plain text.
static int referencedMessage(const char* text) {
    if (!text || text[0] != 1) return -1;
    long id = strtol(text + 1, nullptr, 10);
    return id >= 0 && id < MessageId::MessageCount ? (int)id : -2;
}

static void addArgumentPiece(const char* text, int large, MessagePiece& piece) {
    int sub = referencedMessage(text);
    if (sub >= 0) {
        MessageLayout inner;
        layoutMessage(sub, large, nullptr, 0, inner);
        piece.subMessage = sub;
        piece.width = inner.total;
        return;
    }
    // Missing arguments, and references to no message, show as the empty text.
    piece.text = (text && sub == -1) ? text : "";
    piece.width = (float)(measureText(piece.text, large) - (large ? 6 : 4));
}

// Turns a message's piece list into pieces with their advances; used for measuring and drawing.
void layoutMessage(int id, int large, const char* const* args, int argCount, MessageLayout& out) {
    out.count = 0;
    out.total = 0.0f;
    out.pieceScale = 1.0f;
    if (!validMessage(id)) return;
    const LanguageEntry& row = currentRow();
    int start = pieceListStart(row, id, large, &out.pieceScale);
    if (start == NoVariant) return;
    for (int i = start; row.pieceLists[i] != 0 && out.count < MaxMessagePieces; i++) {
        int entry = row.pieceLists[i];
        MessagePiece& piece = out.pieces[out.count++];
        piece = {-1, nullptr, -1, 0.0f};
        if (entry > 0) {
            piece.piece = entry - 1;
            piece.width = (float)(row.pieceRects[entry - 1].w - 16) * 0.5f * out.pieceScale;
        } else {
            int n = -entry;
            addArgumentPiece(n <= argCount && args ? args[n - 1] : nullptr, large, piece);
        }
        out.total += piece.width;
    }
}

// The highest placeholder number in the list starting at start (0 for none).
static int highestPlaceholder(const int16_t* lists, int start) {
    int highest = 0;
    if (start == NoVariant) return 0;
    for (int i = start; lists[i] != 0; i++)
        if (-lists[i] > highest) highest = -lists[i];
    return highest;
}

// How many of the caller's arguments a message takes: every built-in language has the same
// placeholders as the first row, so a translation lacking one still consumes it.
static int argumentsTaken(int id, int large) {
    const LanguageEntry& row = currentRow();
    float unused;
    int here = highestPlaceholder(row.pieceLists, pieceListStart(row, id, large, &unused));
    int first = highestPlaceholder(languageTable[0].pieceLists, languageTable[0].messageIndex[2 * id]);
    int taken = here > first ? here : first;
    return taken < MaxMessageArgs ? taken : MaxMessageArgs;
}

static float alignedLeft(int x, int align, float width) {
    if (align == Right) return (float)x - width;
    if (align == Centre) return (float)x - 0.5f * width;
    return (float)x;
}

// Each piece's slot, in list order: left to right, or from the right edge leftwards.
void placeMessagePieces(const MessageLayout& layout, float left, float scale, int rightToLeft,
                        float* slotLeft) {
    float pen = rightToLeft ? left + layout.total * scale : left;
    for (int i = 0; i < layout.count; i++) {
        float d = layout.pieces[i].width * scale;
        slotLeft[i] = rightToLeft ? pen - d : pen;
        pen = rightToLeft ? pen - d : pen + d;
    }
}

static void drawAtlasPiece(const PieceRect& r, PackedColor colour, float slot, float baseline,
                           float k) {
    if (!atlasTexture) return;
    SDL_SetTextureColorMod(atlasTexture, colour & 255, (colour >> 8) & 255, (colour >> 16) & 255);
    SDL_SetTextureAlphaMod(atlasTexture, colour >> 24);
    SDL_Rect src = {r.x, r.y, r.w, r.h};
    SDL_FRect dst = {slot - 8.0f * k, baseline - (float)r.baseline * k, (float)r.w * k,
                     (float)r.h * k};
    SDL_RenderCopyF(assets.renderer, atlasTexture, &src, &dst);
}

// Draws a laid-out message with its left edge at x and its line top at y, scaled by s.
static void drawMessagePieces(int id, int large, PackedColor colour, const char* const* args,
                              int argCount, float x, float y, float s) {
    MessageLayout layout;
    layoutMessage(id, large, args, argCount, layout);
    float slots[MaxMessagePieces];
    placeMessagePieces(layout, x, s, currentRow().rightToLeft, slots);
    float baseline = y + (float)(large ? 35 : 20) * s;
    float k = 0.5f * layout.pieceScale * s;
    const PieceRect* rects = currentRow().pieceRects;
    for (int i = 0; i < layout.count; i++) {
        const MessagePiece& p = layout.pieces[i];
        if (p.piece >= 0)
            drawAtlasPiece(rects[p.piece], colour, slots[i], baseline, k);
        else if (p.subMessage >= 0)
            drawMessagePieces(p.subMessage, large, colour, nullptr, 0, slots[i], y, s);
        else
            drawText(p.text, large, Left, colour, slots[i] - (float)(large ? 4 : 3) * s, y, s);
    }
}

// Screens draw every fixed text through here; a message wider than maxWidth is shrunk about
// its middle line.
int drawMessageFit(int id, int x, int y, int large, int align, PackedColor colour, int maxWidth,
                   const char* arg1, const char* arg2) {
    if (!validMessage(id)) return 0;
    ensureAtlas();
    const char* args[MaxMessageArgs] = {arg1, arg2, nullptr, nullptr};
    int argCount = argumentsTaken(id, large);
    MessageLayout layout;
    layoutMessage(id, large, args, argCount, layout);
    float w = layout.total;
    float s = 1.0f;
    if (maxWidth > 0 && w > (float)maxWidth) s = (float)maxWidth / w;
    float left = alignedLeft(x, align, w * s);
    float top = (float)y + (1.0f - s) * (float)(large ? 34 : 18) * 0.5f;
    drawMessagePieces(id, large, colour, args, argCount, left, top, s);
    return (int)(w * s);
}

int drawMessage(int id, int x, int y, int large, int align, PackedColor colour, const char* arg1,
                const char* arg2) {
    return drawMessageFit(id, x, y, large, align, colour, DefaultMaxWidth, arg1, arg2);
}

// The level start panel's level name: normal pieces at a chosen scale, top kept at y.
int drawMessageScaled(int id, int x, int y, int align, PackedColor colour, int maxWidth,
                      float scale) {
    if (!validMessage(id)) return 0;
    ensureAtlas();
    MessageLayout layout;
    layoutMessage(id, 0, nullptr, 0, layout);
    float w = layout.total;
    float s = scale;
    if (maxWidth > 0 && s * w > (float)maxWidth) s = (float)maxWidth / w;
    drawMessagePieces(id, 0, colour, nullptr, 0, alignedLeft(x, align, w * s), (float)y, s);
    return (int)(w * s);
}

// Replaces the title texture after a change of language.
static void ensureTitle() {
    if (titleLanguage == currentLanguage()) return;
    loadLanguagePictures();
}

// The title screen measures first (x below -999) and then draws centred.
int drawTitlePicture(int x, int y, int height) {
    ensureTitle();
    int width = titleHeight ? titleWidth * height / titleHeight : 0;
    if (x >= -999 && titleTexture) {
        SDL_Rect dst = {x, y, width, height};
        SDL_RenderCopy(assets.renderer, titleTexture, nullptr, &dst);
    }
    return width;
}

void mirrorAnchor(int rightToLeft, int& x, int& align) {
    if (!rightToLeft) return;
    x = 1000 - x;
    if (align == Left) align = Right;
    else if (align == Right) align = Left;
}

void readingAnchor(int& x, int& align) { mirrorAnchor(currentRow().rightToLeft, x, align); }
