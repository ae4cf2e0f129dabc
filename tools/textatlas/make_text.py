#!/usr/bin/python3
"""Makes every language's text atlas, title picture and the language table from the translations.

  /usr/bin/python3 tools/textatlas/make_text.py

Reads assets/po/<code>.po for the 32 interface languages and writes
  assets/lang/<code>.atlas.png   the messages set in the language's script, cut at the
                                 placeholders, white with a dark border, at twice display size
  assets/lang/<code>.title.png   the game's title in festive lettering, 208 pixels high
  assets/lang/lang_tables.cpp    the language table: piece rectangles, message index,
                                 piece lists and the message texts of every language

Text is shaped by Pango with a private fontconfig that sees only the font files pinned in
FONT_FILES, so the pictures do not depend on whatever else is installed. Right-to-left
languages are laid out with their base direction set, never guessed. A character that no
pinned font has stops the run. A message that a translation lacks (or whose placeholders
differ from English) falls back to English with a warning, so the game always builds.
"""
import os
import re
import sys
import tempfile
import unicodedata

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PO_DIR = os.path.join(ROOT, "assets", "po")
OUT_DIR = os.path.join(ROOT, "assets", "lang")

LANGS = ["da", "sv", "nb", "fi", "is", "en", "de", "nl", "fr", "it", "es", "pt", "pt_BR", "pl",
         "cs", "hu", "ro", "el", "tr", "uk", "he", "ar", "fa", "ur", "hi", "bn", "th", "vi", "id",
         "ko", "ja", "zh"]
RTL = {"he", "ar", "fa", "ur"}
MESSAGE_COUNT = 86
LARGE = [0, 8, 10, 12, 13, 14, 16, 17, 18, 24, 27, 79, 85]
GREETING = "Слава Україні!"

# Texts the game's design fixes for every language: used when a translation is not there yet.
OWN_NAMES = {
    "da": "Dansk", "sv": "Svenska", "nb": "Norsk", "fi": "Suomi", "is": "Íslenska",
    "en": "English", "de": "Deutsch", "nl": "Nederlands", "fr": "Français", "it": "Italiano",
    "es": "Español", "pt": "Português", "pt_BR": "Português (Brasil)", "pl": "Polski",
    "cs": "Čeština", "hu": "Magyar", "ro": "Română", "el": "Ελληνικά", "tr": "Türkçe",
    "uk": "Українська", "he": "עברית", "ar": "العربية", "fa": "فارسی", "ur": "اردو",
    "hi": "हिन्दी", "bn": "বাংলা", "th": "ไทย", "vi": "Tiếng Việt", "id": "Bahasa Indonesia",
    "ko": "한국어", "ja": "日本語", "zh": "中文"}
LEVEL_OF = {
    "da": "BANE {1} AF {2}", "sv": "BANA {1} AV {2}", "nb": "BRETT {1} AV {2}",
    "fi": "TASO {1}/{2}", "is": "BORÐ {1} AF {2}", "en": "LEVEL {1} OF {2}",
    "de": "LEVEL {1} VON {2}", "nl": "LEVEL {1} VAN {2}", "fr": "NIVEAU {1} SUR {2}",
    "it": "LIVELLO {1} DI {2}", "es": "NIVEL {1} DE {2}", "pt": "NÍVEL {1} DE {2}",
    "pt_BR": "FASE {1} DE {2}", "pl": "POZIOM {1} Z {2}", "cs": "ÚROVEŇ {1} Z {2}",
    "hu": "{1}. PÁLYA / {2}", "ro": "NIVELUL {1} DIN {2}", "el": "ΠΙΣΤΑ {1} ΑΠΟ {2}",
    "tr": "BÖLÜM {1}/{2}", "uk": "РІВЕНЬ {1} З {2}", "he": "שלב {1} מתוך {2}",
    "ar": "المرحلة {1} من {2}", "fa": "مرحلهٔ {1} از {2}", "ur": "مرحلہ {1} از {2}",
    "hi": "स्तर {1} / {2}", "bn": "ধাপ {1} / {2}", "th": "ด่าน {1} จาก {2}", "vi": "MÀN {1}/{2}",
    "id": "LEVEL {1} DARI {2}", "ko": "{1}/{2}단계", "ja": "ステージ {1}／{2}",
    "zh": "第 {1} 关 / 共 {2} 关"}

# The only fonts the pictures may use. Debian packages fonts-noto-core and fonts-noto-cjk.
FONT_DIRS = ["/usr/share/fonts/truetype/noto", "/usr/share/fonts/opentype/noto"]
FONT_FILES = [
    "NotoSans-Bold.ttf", "NotoSansHebrew-Bold.ttf", "NotoSansArabic-Bold.ttf",
    "NotoNastaliqUrdu-Bold.ttf", "NotoSansDevanagari-Bold.ttf", "NotoSansBengali-Bold.ttf",
    "NotoSansThai-Bold.ttf", "NotoSansCJK-Bold.ttc",
    # title lettering
    "NotoSerif-Black.ttf", "NotoSerifHebrew-Black.ttf", "NotoKufiArabic-Black.ttf",
    "NotoSerifDevanagari-Black.ttf", "NotoSerifBengali-Black.ttf", "NotoLoopedThai-Black.ttf",
    "NotoSerifCJK-Bold.ttc"]

# Per language: message families, their weight, a size factor (CJK ideographs fill the em and
# look larger than Latin at the same size), and the title's families and weight.
SCRIPT_FONTS = {
    "latin": ("Noto Sans", 1.0, "Noto Serif", 900),
    "he": ("Noto Sans Hebrew, Noto Sans", 1.0, "Noto Serif Hebrew, Noto Serif", 900),
    "ar": ("Noto Sans Arabic, Noto Sans", 1.12, "Noto Kufi Arabic, Noto Sans Arabic, Noto Serif", 900),
    # Nastaliq's tall cascades would have to shrink to an unreadable size on a 17-pixel line;
    # the messages use the plainer Arabic face (it has every Urdu letter), the title Nastaliq.
    "ur": ("Noto Sans Arabic, Noto Sans", 1.12, "Noto Nastaliq Urdu, Noto Serif", 700),
    "hi": ("Noto Sans Devanagari, Noto Sans", 1.0, "Noto Serif Devanagari, Noto Serif", 900),
    "bn": ("Noto Sans Bengali, Noto Sans", 1.0, "Noto Serif Bengali, Noto Serif", 900),
    "th": ("Noto Sans Thai, Noto Sans", 1.0, "Noto Looped Thai, Noto Serif", 900),
    "ko": ("Noto Sans CJK KR, Noto Sans", 0.88, "Noto Serif CJK KR, Noto Serif", 700),
    "ja": ("Noto Sans CJK JP, Noto Sans", 0.88, "Noto Serif CJK JP, Noto Serif", 700),
    "zh": ("Noto Sans CJK SC, Noto Sans", 0.88, "Noto Serif CJK SC, Noto Serif", 700),
}
SCRIPT_OF = {"he": "he", "ar": "ar", "fa": "ar", "ur": "ur", "hi": "hi", "bn": "bn", "th": "th",
             "ko": "ko", "ja": "ja", "zh": "zh"}
PANGO_LANG = {"pt_BR": "pt-br", "zh": "zh-cn", "nb": "nb"}

ATLAS_WIDTH = 2048
MARGIN = 8
# (box height, baseline, font pixel size, outline width) at twice display size
NORMAL = (68, 44, 38.0, 5.0)
LARGE_SIZE = (116, 80, 38.0 * 17 / 9, 8.0)
MAX_ADVANCE = ATLAS_WIDTH - 2 * MARGIN
TITLE_HEIGHT = 208
# Ink pieces below this area (in pixels at a font size of 100) are marks, not letters: the
# dots of Arabic letters, Vietnamese tone marks, the dot of an i.
ISLAND_AREA = 600
# Titles whose script hangs far above and below its letter bodies.
HANGING_TITLES = {"ur"}


def pin_fonts():
    """Points fontconfig at a private folder holding only the pinned font files."""
    work = tempfile.mkdtemp(prefix="vk-textatlas-")
    fonts = os.path.join(work, "fonts")
    os.makedirs(fonts)
    for name in FONT_FILES:
        for d in FONT_DIRS:
            path = os.path.join(d, name)
            if os.path.exists(path):
                os.symlink(path, os.path.join(fonts, name))
                break
        else:
            sys.exit(f"make_text: pinned font {name} is not installed (fonts-noto-core, fonts-noto-cjk)")
    conf = os.path.join(work, "fonts.conf")
    with open(conf, "w", encoding="utf-8") as f:
        f.write(f'<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n<fontconfig>\n'
                f'  <dir>{fonts}</dir>\n  <cachedir>{work}/cache</cachedir>\n</fontconfig>\n')
    os.environ["FONTCONFIG_FILE"] = conf
    os.environ.pop("FONTCONFIG_PATH", None)
    # Build the font cache once here, so parallel workers only read it.
    import subprocess
    subprocess.run(["fc-cache", fonts], check=True)
    return work


# ---------------------------------------------------------------- translations

def po_unquote(s):
    s = s.strip()
    assert s.startswith('"') and s.endswith('"'), s
    return re.sub(r'\\(.)', lambda m: {"n": "\n", "t": "\t"}.get(m.group(1), m.group(1)), s[1:-1])


def read_po(path):
    """Returns {message id: msgstr} for the entries whose msgctxt starts with a number."""
    entries, cur, field = {}, {}, None
    def finish():
        ctx = cur.get("msgctxt", "")
        m = re.match(r"(\d+)\b", ctx)
        if m and "msgstr" in cur:
            entries[int(m.group(1))] = cur["msgstr"]
    for raw in open(path, encoding="utf-8"):
        line = raw.strip()
        if not line or line.startswith("#"):
            if cur and not line:
                finish()
                cur, field = {}, None
            continue
        m = re.match(r"(msgctxt|msgid|msgstr)\s+(\".*\")$", line)
        if m:
            field = m.group(1)
            cur[field] = po_unquote(m.group(2))
        elif line.startswith('"') and field:
            cur[field] += po_unquote(line)
    if cur:
        finish()
    return entries


def placeholders(text):
    return sorted(re.findall(r"\{(\d)\}", text))


def load_messages(code, english):
    """The texts of one language, English where the translation has none."""
    path = os.path.join(PO_DIR, code + ".po")
    po = read_po(path) if os.path.exists(path) else {}
    if not po:
        print(f"make_text: warning: {code}: no translation yet, using English", file=sys.stderr)
    texts, missing = [], []
    for i in range(MESSAGE_COUNT):
        t = po.get(i, "")
        if i == 1:
            t = GREETING
        elif not t and i == 2:
            t = OWN_NAMES[code]
        elif not t and i == 21:
            t = LEVEL_OF[code]
        elif t and placeholders(t) != placeholders(english[i]):
            print(f"make_text: warning: {code}: message {i} has other placeholders than English,"
                  " using English", file=sys.stderr)
            t = ""
        if not t:
            if po:
                missing.append(i)
            t = english[i]
        if "\n" in t or len(t.encode("utf-8")) > 255 or any(ord(c) > 0xFFFF for c in t):
            sys.exit(f"make_text: {code}: message {i} must be one line of at most 255 bytes "
                     "without characters beyond U+FFFF")
        texts.append(t)
    if missing:
        print(f"make_text: warning: {code}: English used for messages {missing}", file=sys.stderr)
    return texts


# ---------------------------------------------------------------- shaping

class Shaper:
    """One language's Pango context: fonts, base direction and language, nothing guessed."""

    def __init__(self, code, families, weight, px, rtl=None):
        from gi.repository import Pango, PangoCairo
        import cairo
        self.Pango, self.PangoCairo = Pango, PangoCairo
        self.code = code
        fontmap = PangoCairo.FontMap.new()
        self.context = fontmap.create_context()
        fo = cairo.FontOptions()
        fo.set_hint_style(cairo.HINT_STYLE_NONE)
        fo.set_hint_metrics(cairo.HINT_METRICS_OFF)
        fo.set_antialias(cairo.ANTIALIAS_GRAY)
        PangoCairo.context_set_font_options(self.context, fo)
        rtl = code in RTL if rtl is None else rtl
        self.context.set_base_dir(Pango.Direction.RTL if rtl else Pango.Direction.LTR)
        self.context.set_language(Pango.Language.from_string(PANGO_LANG.get(code, code)))
        self.families = {f.strip() for f in families.split(",")}
        self.desc = Pango.FontDescription.from_string(families)
        self.desc.set_weight(weight)
        self.desc.set_absolute_size(px * Pango.SCALE)

    def layout(self, text):
        Pango = self.Pango
        layout = Pango.Layout.new(self.context)
        layout.set_auto_dir(False)
        layout.set_font_description(self.desc)
        layout.set_text(text, -1)
        if layout.get_unknown_glyphs_count():
            bad = [c for c in text if not self.covered(c)]
            sys.exit(f"make_text: {self.code}: no pinned font can draw {text!r} {bad}")
        self.check_fonts(layout, text)
        return layout

    def covered(self, ch):
        layout = self.Pango.Layout.new(self.context)
        layout.set_font_description(self.desc)
        layout.set_text(ch, -1)
        return layout.get_unknown_glyphs_count() == 0

    def check_fonts(self, layout, text):
        """Fallback must land in this language's own families, all of them pinned files."""
        it = layout.get_iter()
        while True:
            run = it.get_run_readonly()
            if run is not None:
                family = run.item.analysis.font.describe().get_family()
                if family not in self.families:
                    sys.exit(f"make_text: {self.code}: {text!r} fell back to font {family}")
            if not it.next_run():
                break

    def metrics(self, layout):
        """(advance, ink left, ink top, ink right, ink bottom) in pixels, baseline-relative y."""
        S = self.Pango.SCALE
        ink, logical = layout.get_extents()
        base = layout.get_baseline()
        return (logical.width / S, (ink.x - logical.x) / S, (ink.y - base) / S,
                (ink.x + ink.width - logical.x) / S, (ink.y + ink.height - base) / S)


def script_fonts(code):
    return SCRIPT_FONTS[SCRIPT_OF.get(code, "latin")]


def strong_dir(ch):
    b = unicodedata.bidirectional(ch)
    return "R" if b in ("R", "AL") else ("L" if b == "L" else "")


NO_START = set("、。，．,.!?！？）)」』】〕〉》…‥ーぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ：；:;％%")
NO_END = set("（(「『【〔〈《")


def wide(ch):
    return unicodedata.east_asian_width(ch) in ("W", "F")


def break_before(text, i):
    """A place where a long text may be cut: after white space, or between two wide (CJK)
    characters where neither closing nor opening punctuation would be left stranded."""
    a, b = text[i - 1], text[i]
    if a.isspace():
        return not b.isspace()
    return wide(a) and wide(b) and b not in NO_START and a not in NO_END


def split_long(shaper, text, rtl):
    """Cuts a text too wide for one atlas row at break points between two runs of the base
    direction, so the parts still read in order when placed side by side."""
    parts = []
    want = "R" if rtl else "L"
    limit = MAX_ADVANCE - 24
    while shaper.metrics(shaper.layout(text))[0] > limit:
        cut = None
        for i in range(1, len(text)):
            if not break_before(text, i):
                continue
            before = next((strong_dir(c) for c in reversed(text[:i]) if strong_dir(c)), "")
            after = next((strong_dir(c) for c in text[i:] if strong_dir(c)), "")
            if before != want or after != want:
                continue
            if shaper.metrics(shaper.layout(text[:i]))[0] > limit:
                break
            cut = i
        if cut is None:
            sys.exit(f"make_text: {shaper.code}: cannot cut {text!r} to fit the atlas")
        parts.append(text[:cut])
        text = text[cut:]
    parts.append(text)
    return parts


def segments(text):
    """Splits a message at its placeholders: a list of texts and placeholder numbers."""
    out = []
    for m in re.finditer(r"\{(\d)\}|((?:(?!\{\d\}).)+)", text):
        out.append(int(m.group(1)) if m.group(1) else m.group(2))
    return out


# ---------------------------------------------------------------- atlas

class Piece:
    def __init__(self, text, large, rtl):
        self.text, self.large, self.rtl = text, large, rtl
        self.layout = None
        self.w = self.h = self.baseline = 0
        self.x = self.y = 0


def build_pieces(code, texts):
    """Piece lists of every message plus the unique pieces they name, in first use order."""
    families, factor, _, _ = script_fonts(code)
    rtl = code in RTL
    probe = Shaper(code, families, 700, 100.0)
    unique, lists = {}, {}

    def piece_entries(text, large, direction):
        entries = []
        for seg in segments(text):
            if isinstance(seg, int):
                entries.append(-seg)
                continue
            for part in split_long(shapers[(large, direction)], seg, direction):
                key = (part, large, direction)
                if key not in unique:
                    unique[key] = Piece(part, large, direction)
                entries.append(key)
        return entries

    # Sizes: the size the script wants, shrunk where a tall script would leave its box.
    sizes = {}
    for large, (h, base, px, lw) in ((False, NORMAL), (True, LARGE_SIZE)):
        want = px * factor
        up = down = 0.0
        chosen = [t for i, t in enumerate(texts) if i != 0 and (not large or i in LARGE)]
        for t in chosen:
            for seg in segments(t):
                if isinstance(seg, str):
                    m = probe.metrics(probe.layout(seg))
                    up, down = max(up, -m[2]), max(down, m[4])
        pad = lw / 2 + 1
        fit = min((base - pad) / (up / 100.0), (h - base - pad) / (down / 100.0))
        sizes[large] = min(want, fit)
    shapers = {(large, d): Shaper(code, families, 700, sizes[large], d)
               for large in (False, True) for d in (False, True)}

    for i, t in enumerate(texts):
        # The Ukrainian greeting reads left to right whatever the interface language does.
        direction = rtl and i != 1
        if i != 0:
            lists[(i, False)] = piece_entries(t, False, direction)
        if i in LARGE and i != 0:
            lists[(i, True)] = piece_entries(t, True, direction)
    empty = Piece("", True, False)
    unique[("", "empty")] = empty
    lists[(0, True)] = [("", "empty")]

    for p in unique.values():
        if p is empty:
            p.w, p.h, p.baseline, p.shift = 1, 1, 0, 0.0
            continue
        h, base, _, _ = LARGE_SIZE if p.large else NORMAL
        shaper = shapers[(p.large, p.rtl)]
        p.layout = shaper.layout(p.text)
        p.metrics = shaper.metrics(p.layout)
        adv, il, _, ir, _ = p.metrics
        half = (LARGE_SIZE if p.large else NORMAL)[3] / 2
        # Ink that would reach past a margin widens the piece instead of being cut off.
        p.shift = max(0.0, -MARGIN - (il - half))
        extra = max(0.0, ir + half - adv - MARGIN)
        p.w, p.h, p.baseline = 2 * MARGIN + int(round(adv + p.shift + extra)), h, base
    return unique, lists, sizes


def pack(pieces):
    """Shelf packing: rows left to right, one empty pixel between pieces and between rows."""
    x = y = row = 0
    for p in pieces:
        if x and x + p.w > ATLAS_WIDTH:
            x, y, row = 0, y + row + 1, 0
        p.x, p.y = x, y
        x += p.w + 1
        row = max(row, p.h)
    return y + row


def to_image(surface, mode):
    from PIL import Image
    surface.flush()
    img = Image.frombuffer("RGBA", (surface.get_width(), surface.get_height()),
                           bytes(surface.get_data()), "raw", "BGRa", surface.get_stride(), 1)
    return img.convert(mode) if mode != "RGBA" else img


def render_atlas(code, pieces, height, path):
    import cairo
    from gi.repository import Pango, PangoCairo
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, ATLAS_WIDTH, height)
    cr = cairo.Context(surface)
    cr.set_line_join(cairo.LINE_JOIN_ROUND)
    clipped = []
    for p in pieces:
        if p.layout is None:
            continue
        lw = (LARGE_SIZE if p.large else NORMAL)[3]
        _, _, it, _, ib = p.metrics
        if -it + lw / 2 > p.baseline or ib + lw / 2 > p.h - p.baseline:
            clipped.append(p.text)
        cr.save()
        cr.rectangle(p.x, p.y, p.w, p.h)
        cr.clip()
        ink, logical = p.layout.get_extents()
        left = p.x + MARGIN + p.shift - logical.x / Pango.SCALE
        top = p.y + p.baseline - p.layout.get_baseline() / Pango.SCALE
        cr.move_to(left, top)
        PangoCairo.layout_path(cr, p.layout)
        cr.set_source_rgb(0.06, 0.07, 0.12)
        cr.set_line_width(lw)
        cr.stroke()
        cr.move_to(left, top)
        cr.set_source_rgb(1, 1, 1)
        PangoCairo.show_layout(cr, p.layout)
        cr.restore()
    if clipped:
        print(f"make_text: note: {code}: ink reaches past the piece box in {len(clipped)} pieces,"
              f" e.g. {clipped[0]!r}", file=sys.stderr)
    to_image(surface, "LA").save(path, optimize=False, compress_level=9)


# ---------------------------------------------------------------- title picture

def title_picture(code, title, path):
    """The title in red lettering with a golden inline, a light border, snow on the tops of
    the letters and a soft shadow."""
    import cairo
    from PIL import Image, ImageChops, ImageFilter
    from gi.repository import Pango, PangoCairo
    _, _, families, weight = script_fonts(code)
    border, pad = 12, 30
    shaper = Shaper(code, families, weight, 100.0)
    m = shaper.metrics(shaper.layout(title))
    ink_h = m[4] - m[2]
    px = min(130.0 / ink_h * 100.0, 150.0)
    if code in HANGING_TITLES:
        # Nastaliq hangs its letters from tall ascenders down to deep descenders, so at the
        # common ink height its letter bodies come out half the size of every other title's.
        # Its bodies are as large as the picture allows: ink, border and shadow fill it.
        px = (TITLE_HEIGHT - 2 * border - 12) / ink_h * 100.0
    shaper = Shaper(code, families, weight, px)
    layout = shaper.layout(title)
    S = Pango.SCALE
    ink, logical = layout.get_extents()
    width = int(ink.width / S + 2 * pad + 0.999)
    ox = pad - ink.x / S
    oy = (TITLE_HEIGHT - ink.height / S) / 2 - ink.y / S - 4

    def trace(cr):
        cr.move_to(ox, oy)
        PangoCairo.layout_path(cr, layout)

    def layer(draw):
        s = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, TITLE_HEIGHT)
        cr = cairo.Context(s)
        cr.set_line_join(cairo.LINE_JOIN_ROUND)
        cr.set_line_cap(cairo.LINE_CAP_ROUND)
        draw(cr)
        return to_image(s, "RGBA")

    def outline(cr, colour, lw):
        trace(cr)
        cr.set_source_rgba(*colour)
        cr.set_line_width(lw)
        cr.stroke_preserve()
        cr.fill()

    def letters(cr):
        trace(cr)
        g = cairo.LinearGradient(0, oy + ink.y / S, 0, oy + (ink.y + ink.height) / S)
        g.add_color_stop_rgb(0.0, 0.93, 0.22, 0.22)
        g.add_color_stop_rgb(0.55, 0.78, 0.07, 0.11)
        g.add_color_stop_rgb(1.0, 0.55, 0.02, 0.08)
        cr.set_source(g)
        cr.fill()

    shadow = layer(lambda cr: outline(cr, (0.05, 0.08, 0.2, 0.55), 2 * border + 4))
    shadow = ImageChops.offset(shadow, 0, 6).filter(ImageFilter.GaussianBlur(5))
    light = layer(lambda cr: outline(cr, (1.0, 0.98, 0.93, 1.0), 2 * border))
    gold = layer(lambda cr: outline(cr, (0.95, 0.74, 0.22, 1.0), 9))
    red = layer(letters)

    # Snow lies on every top that is open to the sky, thicker here and thinner there; dots,
    # accents and other small marks keep their colour, or they would turn into white blobs.
    ink = red.getchannel("A")
    islands = small_islands(ink, ISLAND_AREA * (px / 100.0) ** 2)
    rim = ImageChops.subtract(snow_caps(ink, min(1.0, px / 130.0)),
                              islands.filter(ImageFilter.MaxFilter(5)))
    cap = Image.new("RGBA", (width, TITLE_HEIGHT), (255, 255, 255, 0))
    cap.putalpha(rim)
    tint = Image.new("RGBA", (width, TITLE_HEIGHT), (150, 185, 230, 0))
    tint.putalpha(ImageChops.offset(rim, 0, 3).point(lambda v: v * 3 // 4))

    out = Image.new("RGBA", (width, TITLE_HEIGHT), (0, 0, 0, 0))
    for part in (shadow, light, gold, red, tint, cap):
        out = Image.alpha_composite(out, part)
    out.save(path, optimize=False, compress_level=9)


def small_islands(mask, limit):
    """A mask of the ink's connected pieces (8-neighbour) smaller than limit pixels."""
    from PIL import Image
    w, h = mask.size
    ink = bytearray(1 if v > 128 else 0 for v in mask.tobytes())
    out = bytearray(w * h)
    for start in range(w * h):
        if ink[start] != 1:
            continue
        ink[start] = 2
        stack, piece = [start], []
        while stack:
            i = stack.pop()
            piece.append(i)
            x, y = i % w, i // w
            for yy in (y - 1, y, y + 1):
                if 0 <= yy < h:
                    for xx in (x - 1, x, x + 1):
                        j = yy * w + xx
                        if 0 <= xx < w and ink[j] == 1:
                            ink[j] = 2
                            stack.append(j)
        if len(piece) < limit:
            for i in piece:
                out[i] = 255
    return Image.frombytes("L", (w, h), bytes(out))


def snow_caps(mask, thickness):
    """A mask of snow on the letters' upper edges that have open sky above them; thickness
    follows the letters' size so thin strokes keep most of their colour."""
    import math
    from PIL import Image, ImageFilter
    w, h = mask.size
    src = mask.tobytes()
    out = bytearray(w * h)
    for x in range(w):
        depth = int(thickness * (9 + 3.5 * math.sin(x / 6.3) + 2.5 * math.sin(x / 2.7 + 1.0)))
        last = -1000
        inside = False
        for y in range(h):
            ink = src[y * w + x] > 128
            if ink and not inside and y - last > 34:
                for yy in range(max(0, y - 2), min(h, y + depth)):
                    out[yy * w + x] = 255
            if not ink and inside:
                last = y
            inside = ink
    snow = Image.frombytes("L", (w, h), bytes(out))
    snow = snow.filter(ImageFilter.GaussianBlur(2.5)).point(lambda v: 255 if v > 120 else 0)
    return snow.filter(ImageFilter.GaussianBlur(1.0))


# ---------------------------------------------------------------- one language

def make_language(job):
    code, texts = job
    unique, lists, sizes = build_pieces(code, texts)
    order = [p for p in unique.values() if not p.large] + [p for p in unique.values() if p.large]
    height = pack(order)
    render_atlas(code, order, height, os.path.join(OUT_DIR, code + ".atlas.png"))
    title_picture(code, texts[0], os.path.join(OUT_DIR, code + ".title.png"))
    number = {id(p): n for n, p in enumerate(order)}
    piece_lists, index = [], [0xFFFF] * (2 * MESSAGE_COUNT)
    for (msg, large), entries in sorted(lists.items()):
        index[2 * msg + (1 if large else 0)] = len(piece_lists)
        for e in entries:
            piece_lists.append(e if isinstance(e, int) else number[id(unique[e])] + 1)
        piece_lists.append(0)
    rects = [(p.x, p.y, p.w, p.h, p.baseline) for p in order]
    print(f"make_text: {code}: {len(order)} pieces, atlas {ATLAS_WIDTH}x{height}, "
          f"text {sizes[False] / 2:.1f}/{sizes[True] / 2:.1f} px", flush=True)
    return code, piece_lists, index, rects


# ---------------------------------------------------------------- the C++ table

def c_string(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def c_numbers(values, per_line=12):
    lines = []
    for i in range(0, len(values), per_line):
        lines.append("    " + ", ".join(str(v) for v in values[i:i + per_line]) + ",")
    return "\n".join(lines)


def write_tables(results, all_texts, path):
    ident = lambda code: code.replace("_", "")
    out = ["// Made by tools/textatlas/make_text.py from assets/po/*.po: the language table with",
           "// each language's piece rectangles, message index, piece lists and message texts.",
           '#include "embedded.h"', '#include "text/language.h"', "", "namespace {", ""]
    for code, piece_lists, index, rects in results:
        n = ident(code)
        out.append(f"// {code}")
        out.append(f"const int16_t pieceLists_{n}[] = {{\n{c_numbers(piece_lists)}\n}};")
        out.append(f"const uint16_t messageIndex_{n}[{2 * MESSAGE_COUNT}] = {{\n{c_numbers(index)}\n}};")
        out.append(f"const PieceRect pieceRects_{n}[] = {{")
        for r in rects:
            out.append("    {%d, %d, %d, %d, %d}," % r)
        out.append("};")
        out.append(f"const char* const messages_{n}[{MESSAGE_COUNT}] = {{")
        for t in all_texts[code]:
            out.append(f"    {c_string(t)},")
        out.append("};")
        out.append("")
    out.append("}  // namespace")
    out.append("")
    out.append("const LanguageEntry languageTable[LanguageCount] = {")
    for code, _, _, _ in results:
        n = ident(code)
        out.append(f'    {{"{code}", {1 if code in RTL else 0}, asset_atlas_{code}, asset_atlas_{code}_len, '
                   f"asset_title_{code}, asset_title_{code}_len,\n     pieceLists_{n}, "
                   f"messageIndex_{n}, pieceRects_{n}, messages_{n}}},")
    out.append("};")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


def main():
    english = load_messages_english()
    all_texts = {code: (english if code == "en" else load_messages(code, english)) for code in LANGS}
    work = pin_fonts()
    os.makedirs(OUT_DIR, exist_ok=True)
    only = sys.argv[1:]
    jobs = [(code, all_texts[code]) for code in LANGS if not only or code in only]
    import multiprocessing
    with multiprocessing.get_context("fork").Pool(min(2, os.cpu_count() or 1)) as pool:
        results = pool.map(make_language, jobs, chunksize=1)
    if not only:  # a partial run (codes given) is for looking at pictures only
        write_tables(results, all_texts, os.path.join(OUT_DIR, "lang_tables.cpp"))
    import shutil
    shutil.rmtree(work, ignore_errors=True)


def load_messages_english():
    po = read_po(os.path.join(PO_DIR, "en.po"))
    missing = [i for i in range(MESSAGE_COUNT) if not po.get(i)]
    if missing:
        sys.exit(f"make_text: en.po lacks messages {missing}")
    texts = [po[i] for i in range(MESSAGE_COUNT)]
    texts[1] = GREETING
    return texts


if __name__ == "__main__":
    import gi
    gi.require_version("Pango", "1.0")
    gi.require_version("PangoCairo", "1.0")
    main()
