// Players' names in scripts the bitmap font lacks. A name is split into runs of one direction,
// one script and one font; each run is shaped by SDL_ttf (HarfBuzz), the runs are put in
// reading order, and the picture is drawn like the bitmap font's: white letters with a dark
// navy outline at twice the display size, tinted when drawn. Pictures are cached per name.
#include "text/shaped.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <cstdlib>
#include <cstring>

#include "common/bounded.h"
#include "gfx/assets.h"
#include "text/font.h"
#include "text/language.h"

enum { TextBytes = 64, MaxChars = TextBytes, MaxFaces = 16, CacheSlots = 24 };

// Per size: em and outline in picture pixels (twice the display, like the glyph atlases) and
// the baseline below the line's top in display pixels, matching the bitmap font's cells.
struct ShapeSize { int em, outline, baseline; };
static const ShapeSize shapeSizes[2] = {{37, 2, 20}, {69, 4, 35}};
static const SDL_Color OutlineColour = {18, 23, 43, 255};  // the glyph atlases' dark navy
static const SDL_Color FillColour = {255, 255, 255, 255};
enum { SideMargin = 5 };  // picture pixels of clear space each side, as the glyph cells have

// Scripts a name may be typed in, with the HarfBuzz tag the shaper needs and the direction.
struct ScriptRange { uint32_t first, last; const char* tag; int rightToLeft; };
static const ScriptRange scriptRanges[] = {
    {0x0041, 0x005A, "Latn", 0}, {0x0061, 0x007A, "Latn", 0}, {0x00C0, 0x024F, "Latn", 0},
    {0x1E00, 0x1EFF, "Latn", 0}, {0x0370, 0x03FF, "Grek", 0}, {0x0400, 0x052F, "Cyrl", 0},
    {0x0530, 0x058F, "Armn", 0}, {0x0590, 0x05FF, "Hebr", 1}, {0xFB1D, 0xFB4F, "Hebr", 1},
    {0x0600, 0x065F, "Arab", 1}, {0x066A, 0x06EF, "Arab", 1}, {0x06FA, 0x06FF, "Arab", 1},
    {0x0750, 0x077F, "Arab", 1}, {0x08A0, 0x08FF, "Arab", 1}, {0xFB50, 0xFDFF, "Arab", 1},
    {0xFE70, 0xFEFF, "Arab", 1}, {0x0700, 0x074F, "Syrc", 1}, {0x0780, 0x07BF, "Thaa", 1},
    {0x0900, 0x097F, "Deva", 0}, {0x0980, 0x09FF, "Beng", 0}, {0x0A00, 0x0A7F, "Guru", 0},
    {0x0A80, 0x0AFF, "Gujr", 0}, {0x0B00, 0x0B7F, "Orya", 0}, {0x0B80, 0x0BFF, "Taml", 0},
    {0x0C00, 0x0C7F, "Telu", 0}, {0x0C80, 0x0CFF, "Knda", 0}, {0x0D00, 0x0D7F, "Mlym", 0},
    {0x0D80, 0x0DFF, "Sinh", 0}, {0x0E00, 0x0E7F, "Thai", 0}, {0x0E80, 0x0EFF, "Laoo", 0},
    {0x0F00, 0x0FFF, "Tibt", 0}, {0x1000, 0x109F, "Mymr", 0}, {0x10A0, 0x10FF, "Geor", 0},
    {0x1100, 0x11FF, "Hang", 0}, {0x3130, 0x318F, "Hang", 0}, {0xAC00, 0xD7AF, "Hang", 0},
    {0x1200, 0x139F, "Ethi", 0}, {0x1780, 0x17FF, "Khmr", 0}, {0x3040, 0x309F, "Hira", 0},
    {0x30A0, 0x30FF, "Kana", 0}, {0x31F0, 0x31FF, "Kana", 0}, {0x3400, 0x4DBF, "Hani", 0},
    {0x4E00, 0x9FFF, "Hani", 0}, {0xF900, 0xFAFF, "Hani", 0},
};

// Bidirectional classes, reduced to what a short name needs: digits read left to right
// inside any text but do not decide the direction of the whole.
enum CharClass { ClassL, ClassR, ClassDigit, ClassNeutral };

struct CharInfo {
    uint32_t cp;
    int cls;
    const char* script;  // null until a neutral takes its neighbour's
    int level;           // 0 left to right; odd right to left; 2 left to right inside right to left
    int face;
};

// A font file found for some characters, opened in each size on first use.
struct Face {
    char file[512];
    int index;
    char hint[8];         // the language hint it was found with
    FcCharSet* chars;
    TTF_Font* sized[2];
};

struct ShapedName {
    char text[TextBytes];
    int large, language;
    SDL_Renderer* renderer;  // the pictures belong to the renderer they were made on
    SDL_Texture* texture;    // null when the name could not be shaped
    int width, height, baseline;  // picture pixels
    unsigned lastUse;
    int used;
};

static int shapingState;  // 0 not tried, 1 ready, -1 unavailable
static Face faces[MaxFaces];
static int faceCount;
static ShapedName cache[CacheSlots];
static unsigned useClock;
static int picturesMade;

static int isDigit(uint32_t cp) {
    return (cp >= '0' && cp <= '9') || (cp >= 0x0660 && cp <= 0x0669) || (cp >= 0x06F0 && cp <= 0x06F9);
}

static int classify(uint32_t cp, const char** script) {
    *script = nullptr;
    if (isDigit(cp)) return ClassDigit;
    for (const ScriptRange& r : scriptRanges)
        if (cp >= r.first && cp <= r.last) {
            *script = r.tag;
            return r.rightToLeft ? ClassR : ClassL;
        }
    // Spaces, punctuation, marks and symbols take the direction around them.
    if (cp < 0x00C0 || (cp >= 0x0300 && cp <= 0x036F) || (cp >= 0x2000 && cp <= 0x2BFF) ||
        (cp >= 0x3000 && cp <= 0x303F) || (cp >= 0xFE00 && cp <= 0xFE0F) || (cp >= 0xFF00 && cp <= 0xFF20))
        return ClassNeutral;
    *script = "Zyyy";
    return ClassL;
}

int needsShaping(const char* text) {
    if (!text) return 0;
    for (const char* p = text; *p;) {
        uint32_t cp = decodeUtf8(p);
        if (cp != '?' && glyphIndex(cp) == GlyphQuestion) return 1;
    }
    return 0;
}

static void closeShaping() {
    for (int i = 0; i < faceCount; i++) {
        for (TTF_Font*& f : faces[i].sized)
            if (f) TTF_CloseFont(f);
        FcCharSetDestroy(faces[i].chars);
    }
    faceCount = 0;
    TTF_Quit();
    FcFini();
    shapingState = -1;
}

// Fonts are only looked for once a name needs them, so the headless modes and every game
// without such a name never touch fontconfig.
static int shapingReady() {
    if (shapingState == 0) {
        shapingState = -1;
        if (TTF_Init() == 0) {
            if (FcInit()) {
                shapingState = 1;
                atexit(closeShaping);
            } else {
                TTF_Quit();
            }
        }
    }
    return shapingState == 1;
}

// How well a found font suits: a Noto Sans family in bold is the bitmap font's look.
static int faceScore(FcPattern* font, uint32_t cp) {
    FcChar8* family = nullptr;
    FcCharSet* chars = nullptr;
    if (FcPatternGetString(font, FC_FAMILY, 0, &family) != FcResultMatch) return -1;
    const char* name = (const char*)family;
    if (strncmp(name, "Noto ", 5) != 0 || strstr(name, "Mono") || strstr(name, "Emoji")) return -1;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) != FcResultMatch) return -1;
    if (!FcCharSetHasChar(chars, cp)) return -1;
    int weight = 0, width = FC_WIDTH_NORMAL, score = 0;
    FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(font, FC_WIDTH, 0, &width);
    if (strncmp(name, "Noto Sans", 9) == 0 && (name[9] == 0 || name[9] == ' ')) score += 4;
    if (weight == FC_WEIGHT_BOLD) score += 2;
    if (width == FC_WIDTH_NORMAL) score += 1;
    return score;
}

// Asks fontconfig for the Noto fonts that have the character, best first, and keeps the best.
static int findFace(uint32_t cp, const char* hint) {
    if (faceCount >= MaxFaces) return -1;
    FcPattern* want = FcPatternCreate();
    FcPatternAddString(want, FC_FAMILY, (const FcChar8*)"Noto Sans");
    FcPatternAddInteger(want, FC_WEIGHT, FC_WEIGHT_BOLD);
    FcCharSet* one = FcCharSetCreate();
    FcCharSetAddChar(one, cp);
    FcPatternAddCharSet(want, FC_CHARSET, one);
    FcCharSetDestroy(one);
    if (hint[0]) FcPatternAddString(want, FC_LANG, (const FcChar8*)hint);
    FcConfigSubstitute(nullptr, want, FcMatchPattern);
    FcDefaultSubstitute(want);
    FcResult result;
    FcFontSet* found = FcFontSort(nullptr, want, FcFalse, nullptr, &result);
    FcPatternDestroy(want);
    if (!found) return -1;
    FcPattern* best = nullptr;
    int bestScore = -1;
    for (int i = 0; i < found->nfont; i++) {
        int s = faceScore(found->fonts[i], cp);
        if (s > bestScore) best = found->fonts[i], bestScore = s;
    }
    int chosen = -1;
    FcChar8* file = nullptr;
    FcCharSet* chars = nullptr;
    int index = 0;
    if (best && FcPatternGetString(best, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetCharSet(best, FC_CHARSET, 0, &chars) == FcResultMatch &&
        strlen((const char*)file) < sizeof faces[0].file) {
        FcPatternGetInteger(best, FC_INDEX, 0, &index);
        Face& f = faces[faceCount];
        copyText(f.file, sizeof f.file, (const char*)file);
        f.index = index & 0xFFFF;  // the upper bits name a variable instance
        copyText(f.hint, sizeof f.hint, hint);
        f.chars = FcCharSetCopy(chars);
        f.sized[0] = f.sized[1] = nullptr;
        chosen = faceCount++;
    }
    FcFontSetDestroy(found);
    return chosen;
}

static int faceHas(int face, uint32_t cp) { return face >= 0 && FcCharSetHasChar(faces[face].chars, cp); }

// The previous character's font when it has this one too, so a word stays in one font.
static int faceFor(uint32_t cp, int previous, const char* hint) {
    if (faceHas(previous, cp)) return previous;
    for (int i = 0; i < faceCount; i++)
        if (strcmp(faces[i].hint, hint) == 0 && faceHas(i, cp)) return i;
    return findFace(cp, hint);
}

static TTF_Font* openFace(int face, int large) {
    Face& f = faces[face];
    TTF_Font*& font = f.sized[large];
    if (!font) font = TTF_OpenFontIndex(f.file, shapeSizes[large].em, f.index);
    return font;
}

// Han characters look different in Chinese and Japanese fonts: the name's own kana or hangul
// decide, else the interface language, else Chinese.
static void languageHint(const CharInfo* c, int n, char* hint) {
    for (int i = 0; i < n; i++) {
        const char* s = c[i].script;
        if (s && (!strcmp(s, "Hira") || !strcmp(s, "Kana"))) return copyText(hint, 8, "ja");
        if (s && !strcmp(s, "Hang")) return copyText(hint, 8, "ko");
    }
    const char* code = languageCode(currentLanguage());
    copyText(hint, 8, !strcmp(code, "ja") || !strcmp(code, "ko") ? code : "zh-cn");
}

// Direction from the first strong character; neutrals between two runs of one direction
// join them, other neutrals follow the whole text; digits always read left to right.
static int resolveLevels(CharInfo* c, int n) {
    int rtl = 0;
    for (int i = 0; i < n; i++)
        if (c[i].cls == ClassL || c[i].cls == ClassR) {
            rtl = c[i].cls == ClassR;
            break;
        }
    int paragraph = rtl ? ClassR : ClassL;
    for (int i = 0; i < n; i++) {
        int cls = c[i].cls == ClassDigit ? ClassL : c[i].cls;
        if (cls == ClassNeutral) {
            int before = paragraph, after = paragraph;
            for (int k = i - 1; k >= 0; k--)
                if (c[k].cls != ClassNeutral) { before = c[k].cls == ClassR ? ClassR : ClassL; break; }
            for (int k = i + 1; k < n; k++)
                if (c[k].cls != ClassNeutral) { after = c[k].cls == ClassR ? ClassR : ClassL; break; }
            cls = before == after ? before : paragraph;
        }
        c[i].level = cls == ClassR ? 1 : (rtl ? 2 : 0);
    }
    return rtl;
}

// Characters without a script of their own take the one before them (or the first after).
static void resolveScripts(CharInfo* c, int n) {
    const char* last = nullptr;
    for (int i = 0; i < n; i++) {
        if (c[i].script) last = c[i].script;
        else c[i].script = last;
    }
    last = "Zyyy";
    for (int i = n - 1; i >= 0; i--) {
        if (c[i].script) last = c[i].script;
        else c[i].script = last;
    }
}

struct Run { int start, count, level; };

static int splitRuns(const CharInfo* c, int n, Run* runs) {
    int count = 0;
    for (int i = 0; i < n; i++) {
        if (count > 0) {
            Run& r = runs[count - 1];
            const CharInfo& p = c[r.start];
            if (p.level == c[i].level && p.face == c[i].face && !strcmp(p.script, c[i].script)) {
                r.count++;
                continue;
            }
        }
        runs[count++] = {i, 1, c[i].level};
    }
    return count;
}

// Reading order: from the highest level down, every stretch of runs at that level or above
// turns round.
static void reorderRuns(Run* runs, int count) {
    int highest = 0;
    for (int i = 0; i < count; i++)
        if (runs[i].level > highest) highest = runs[i].level;
    for (int level = highest; level >= 1; level--) {
        for (int i = 0; i < count;) {
            if (runs[i].level < level) { i++; continue; }
            int end = i;
            while (end < count && runs[end].level >= level) end++;
            for (int a = i, b = end - 1; a < b; a++, b--) {
                Run t = runs[a];
                runs[a] = runs[b];
                runs[b] = t;
            }
            i = end;
        }
    }
}

static int encodeUtf8(const CharInfo* c, int n, char* out) {
    int k = 0;
    for (int i = 0; i < n; i++) {
        uint32_t cp = c[i].cp;
        if (cp < 0x80) {
            out[k++] = (char)cp;
        } else if (cp < 0x800) {
            out[k++] = (char)(0xC0 | (cp >> 6));
            out[k++] = (char)(0x80 | (cp & 0x3F));
        } else {
            out[k++] = (char)(0xE0 | (cp >> 12));
            out[k++] = (char)(0x80 | ((cp >> 6) & 0x3F));
            out[k++] = (char)(0x80 | (cp & 0x3F));
        }
    }
    out[k] = 0;
    return k;
}

// One run, outline and fill, with its ascent; surfaces may be null for a run of spaces.
struct RunPicture { SDL_Surface* outline; SDL_Surface* fill; int advance, ascent, descent; };

static void renderRun(const CharInfo* c, const Run& run, int large, RunPicture& out) {
    out = {nullptr, nullptr, 0, 0, 0};
    TTF_Font* font = openFace(c[run.start].face, large);
    if (!font) return;
    char utf8[3 * MaxChars + 1];
    encodeUtf8(c + run.start, run.count, utf8);
    TTF_SetFontDirection(font, run.level % 2 ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, c[run.start].script);
    TTF_SetFontOutline(font, 0);
    out.ascent = TTF_FontAscent(font);
    out.descent = TTF_FontHeight(font) - out.ascent;
    int h = 0;
    TTF_SizeUTF8(font, utf8, &out.advance, &h);
    out.fill = TTF_RenderUTF8_Blended(font, utf8, FillColour);
    TTF_SetFontOutline(font, shapeSizes[large].outline);
    out.outline = TTF_RenderUTF8_Blended(font, utf8, OutlineColour);
    TTF_SetFontOutline(font, 0);
    if (out.fill) out.advance = out.fill->w;
}

// Lays the runs side by side on one baseline: each outline under its fill, then a texture.
// A right-to-left name keeps its right margin fixed, so its first letter stays put as more are
// typed; a left-to-right one its left margin.
static void composeName(const CharInfo* c, const Run* runs, int count, int large, int rightToLeft,
                        ShapedName& e) {
    RunPicture pics[MaxChars];
    int o = shapeSizes[large].outline;
    int width = 2 * SideMargin, ascent = 0, descent = 0;
    for (int i = 0; i < count; i++) {
        renderRun(c, runs[i], large, pics[i]);
        width += pics[i].advance;
        if (pics[i].ascent > ascent) ascent = pics[i].ascent;
        if (pics[i].descent > descent) descent = pics[i].descent;
    }
    // Even sizes and an even baseline: drawn at half size, every pixel then sits on whole
    // pixels of the screen, and a name reads as crisply as the bitmap font.
    int pad = (o + ascent) % 2, widthPad = width % 2;
    width += widthPad;
    int height = pad + ascent + descent + 2 * o;
    height += height % 2;
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    int pen = SideMargin + (rightToLeft ? widthPad : 0);
    for (int i = 0; i < count && canvas; i++) {
        int top = pad + o + ascent - pics[i].ascent;
        SDL_Rect under = {pen - o, top - o, 0, 0}, over = {pen, top, 0, 0};
        if (pics[i].outline) SDL_BlitSurface(pics[i].outline, nullptr, canvas, &under);
        if (pics[i].fill) SDL_BlitSurface(pics[i].fill, nullptr, canvas, &over);
        pen += pics[i].advance;
    }
    for (int i = 0; i < count; i++) {
        SDL_FreeSurface(pics[i].outline);
        SDL_FreeSurface(pics[i].fill);
    }
    if (!canvas) return;
    e.texture = SDL_CreateTextureFromSurface(assets.renderer, canvas);
    SDL_FreeSurface(canvas);
    if (!e.texture) return;
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    e.width = width;
    e.height = height;
    e.baseline = pad + o + ascent;
    picturesMade++;
}

// Shapes a name into its cache entry; leaves no texture when some character has no font.
static void shapeName(ShapedName& e) {
    CharInfo c[MaxChars];
    int n = 0;
    for (const char* p = e.text; *p && n < MaxChars; n++) {
        c[n].cp = decodeUtf8(p);
        c[n].cls = classify(c[n].cp, &c[n].script);
    }
    char hint[8];
    languageHint(c, n, hint);
    int rightToLeft = resolveLevels(c, n);
    resolveScripts(c, n);
    for (int i = 0; i < n; i++) {
        c[i].face = faceFor(c[i].cp, i > 0 ? c[i - 1].face : -1, hint);
        if (c[i].face < 0 || !openFace(c[i].face, e.large)) return;
    }
    Run runs[MaxChars];
    int count = splitRuns(c, n, runs);
    reorderRuns(runs, count);
    composeName(c, runs, count, e.large, rightToLeft, e);
}

// The cached picture of a name, shaping it on first sight; null when it cannot be shaped.
static ShapedName* shapedName(const char* text, int large) {
    if (!needsShaping(text) || strlen(text) >= TextBytes || !assets.renderer || !shapingReady())
        return nullptr;
    large = large ? 1 : 0;
    int language = currentLanguage();
    ShapedName* slot = &cache[0];
    for (ShapedName& e : cache) {
        if (e.used && e.large == large && e.language == language && e.renderer == assets.renderer &&
            !strcmp(e.text, text)) {
            e.lastUse = ++useClock;
            return e.texture ? &e : nullptr;
        }
        if (!e.used || (slot->used && e.lastUse < slot->lastUse)) slot = &e;
    }
    if (slot->texture && slot->renderer == assets.renderer) SDL_DestroyTexture(slot->texture);
    *slot = {};
    copyText(slot->text, sizeof slot->text, text);
    slot->large = large;
    slot->language = language;
    slot->renderer = assets.renderer;
    slot->used = 1;
    slot->lastUse = ++useClock;
    shapeName(*slot);
    return slot->texture ? slot : nullptr;
}

int nameIsShaped(const char* text, int large) { return shapedName(text, large) != nullptr; }

int shapedPicturesMade() { return picturesMade; }

int drawNameAt(const char* text, int x, int y, int large, int align, PackedColor colour) {
    ShapedName* e = shapedName(text, large);
    if (!e) return drawTextAt(text, x, y, large, align, colour);
    int w = e->width / 2;
    int left = x;
    if (align == Right) left -= w;
    else if (align == Centre) left -= w / 2;
    int top = y + shapeSizes[large ? 1 : 0].baseline - e->baseline / 2;
    SDL_SetTextureColorMod(e->texture, colour & 255, (colour >> 8) & 255, (colour >> 16) & 255);
    SDL_SetTextureAlphaMod(e->texture, (colour >> 24) & 255);
    SDL_Rect dst = {left, top, w, e->height / 2};
    SDL_RenderCopy(assets.renderer, e->texture, nullptr, &dst);
    return w;
}
