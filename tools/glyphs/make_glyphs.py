#!/usr/bin/python3
"""Makes the bitmap font for names and numbers: two glyph atlases and their width table.

  /usr/bin/python3 tools/glyphs/make_glyphs.py

Writes assets/glyphs_small.png, assets/glyphs_large.png and assets/glyph_widths.inc.

Every glyph of the 791-character set is drawn from DejaVu Sans Bold (Debian's fonts-dejavu-core)
as white letters with a dark outline, at twice the display size, into a cell that includes a
margin of 2.5 display pixels each side (neighbouring cells overlap by those 5 pixels on screen).
The font is loaded from one pinned file through a private fontconfig setup, so the result does
not depend on which other fonts or font settings the machine has; the file's digest is checked
so a changed font is noticed rather than silently giving different pictures.
"""
import hashlib
import math
import os
import shutil
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FONT_FILE = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
FONT_SHA256 = "0d977336a6d5fba34eab8e3199eb218327161b5143749f802982c2bc34df0c96"
FONT_FAMILY = "DejaVu Sans"

# The glyph set: code-point ranges in ascending order; a glyph's index is its place in this list.
RANGES = [(0x0020, 0x007E), (0x00A1, 0x024F), (0x0384, 0x03CE), (0x0400, 0x045F),
          (0x0490, 0x0491), (0x1EA0, 0x1EF9), (0x2013, 0x2013), (0x2019, 0x2019)]
GLYPH_COUNT = 791

ATLAS_WIDTH = 4096
SCALE = 2        # atlas pixels per display pixel
MARGIN = 2.5     # display pixels of cell on each side of the glyph's advance
OVERLAP = 5      # consecutive cells are placed W - 5 apart
INK_GAP = 0.5    # display pixels kept clear at every cell border, so filtering never bleeds
OUTLINE_RGB = (0.07, 0.09, 0.17)   # dark winter navy; tinting leaves it dark

# Per size: cell height and baseline (display), em size (display), outline width (display),
# atlas rows, width limits. The em sizes make the font's own advances land on the widths that
# must hold exactly (the table below) as nearly as possible.
SIZES = {
    "small": dict(cell=28, baseline=20, em=18.7, outline=1.0, rows=8, wmin=6, wmax=34),
    "large": dict(cell=47, baseline=35, em=34.6, outline=2.0, rows=12, wmin=6, wmax=58),
}

# Widths that numbers and layout depend on (small, large); equal digits keep numbers steady.
FIXED_WIDTHS = {" ": (12, 17), "!": (14, 21), "?": (16, 25), "%": (24, 40), "A": (19, 32),
                "a": (18, 28), "M": (23, 39), "W": (25, 43), "i": (12, 17),
                "\u2013": (15, 23), "\u00ad": (6, 6)}
for digit in "0123456789":
    FIXED_WIDTHS[digit] = (18, 29)


def pin_font():
    """Points fontconfig at a private directory holding only the pinned font, before Pango
    starts, and returns that directory (removed when the tool ends)."""
    with open(FONT_FILE, "rb") as f:
        digest = hashlib.sha256(f.read()).hexdigest()
    if digest != FONT_SHA256:
        sys.exit(f"make_glyphs: {FONT_FILE} is not the expected font (sha256 {digest});"
                 " the atlases would change. Update FONT_SHA256 only on purpose.")
    work = tempfile.mkdtemp(prefix="vk-glyphs-")
    os.mkdir(os.path.join(work, "fonts"))
    os.symlink(FONT_FILE, os.path.join(work, "fonts", os.path.basename(FONT_FILE)))
    conf = os.path.join(work, "fonts.conf")
    with open(conf, "w", encoding="utf-8") as f:
        f.write("<?xml version='1.0'?>\n<fontconfig>\n"
                f"  <dir>{work}/fonts</dir>\n  <cachedir>{work}/cache</cachedir>\n"
                "</fontconfig>\n")
    os.environ["FONTCONFIG_FILE"] = conf
    return work


WORK_DIR = pin_font()

import cairo  # noqa: E402  (after the font is pinned)
import gi  # noqa: E402
gi.require_version("Pango", "1.0")
gi.require_version("PangoCairo", "1.0")
gi.require_foreign("cairo")
from gi.repository import Pango, PangoCairo  # noqa: E402


def code_points():
    cps = [cp for first, last in RANGES for cp in range(first, last + 1)]
    assert len(cps) == GLYPH_COUNT and cps == sorted(cps)
    return cps


def pango_context():
    fontmap = PangoCairo.FontMap.get_default()
    families = {f.get_name() for f in fontmap.list_families()}
    assert FONT_FAMILY in families, families
    context = fontmap.create_context()
    options = cairo.FontOptions()
    options.set_antialias(cairo.ANTIALIAS_GRAY)
    options.set_hint_style(cairo.HINT_STYLE_NONE)
    options.set_hint_metrics(cairo.HINT_METRICS_OFF)
    PangoCairo.context_set_font_options(context, options)
    context.set_round_glyph_positions(False)
    return context, fontmap


def font_description(em_atlas):
    desc = Pango.FontDescription.from_string(f"{FONT_FAMILY} Bold")
    desc.set_absolute_size(em_atlas * Pango.SCALE)
    return desc


def round_half_up(v):
    return int(math.floor(v + 0.5))


class Glyph:
    """One character at one size: its layout, natural metrics (display px) and chosen width."""

    def __init__(self, context, desc, cp, present):
        self.cp, self.present = cp, present
        self.layout = Pango.Layout(context)
        self.layout.set_font_description(desc)
        self.layout.set_text(chr(cp) if present else "", -1)
        ink, logical = self.layout.get_extents()
        self.baseline = self.layout.get_baseline() / Pango.SCALE / SCALE
        self.advance = logical.width / Pango.SCALE / SCALE
        self.blank = not present or ink.width == 0 or ink.height == 0
        self.ink_left = ink.x / Pango.SCALE / SCALE
        self.ink_right = (ink.x + ink.width) / Pango.SCALE / SCALE
        self.ink_top = ink.y / Pango.SCALE / SCALE - self.baseline  # negative: above the baseline
        self.ink_bottom = (ink.y + ink.height) / Pango.SCALE / SCALE - self.baseline


def choose_width(glyph, size, spec):
    """The font's advance plus the margin, widened only when the outlined ink would not fit."""
    fixed = FIXED_WIDTHS.get(chr(glyph.cp))
    if fixed is not None:
        return fixed[0 if size == "small" else 1]
    if not glyph.present:
        return spec["wmin"]
    width = round_half_up(glyph.advance) + OVERLAP
    if not glyph.blank:
        ink = glyph.ink_right - glyph.ink_left + 2 * spec["outline"] + 2 * INK_GAP
        width = max(width, math.ceil(ink))
    return max(spec["wmin"], min(spec["wmax"], width))


def placement(glyph, width, spec):
    """Pen position (display px from the cell's left edge) and vertical squeeze for one glyph.

    The font's advance is centred in the cell's advance, then nudged sideways when the outlined
    ink would touch a cell border; glyphs taller than the cell (stacked Vietnamese marks on
    capitals) are squeezed towards the baseline rather than clipped."""
    pen = MARGIN + ((width - OVERLAP) - glyph.advance) / 2
    if glyph.blank:
        return pen, 1.0
    pad = spec["outline"] + INK_GAP
    left, right = pen + glyph.ink_left - pad, pen + glyph.ink_right + pad
    if left < 0:
        pen -= left
    elif right > width:
        pen -= min(right - width, left)
    room_above = spec["baseline"] - pad
    room_below = spec["cell"] - spec["baseline"] - pad
    squeeze = 1.0
    if -glyph.ink_top > room_above:
        squeeze = room_above / -glyph.ink_top
    if glyph.ink_bottom > room_below:
        squeeze = min(squeeze, room_below / glyph.ink_bottom)
    return pen, squeeze


def pack(widths, spec):
    """Cell positions in atlas pixels: index order, left to right, a new row when a cell would
    pass the atlas's right edge."""
    height = spec["cell"] * SCALE
    x = y = 0
    cells = []
    for w in widths:
        if x + w * SCALE > ATLAS_WIDTH:
            x, y = 0, y + height
        cells.append((x, y))
        x += w * SCALE
    rows = y // height + 1
    if rows > spec["rows"]:
        sys.exit(f"make_glyphs: {rows} rows needed, the atlas has {spec['rows']}")
    return cells


def draw_glyph(cr, glyph, cell, width, spec):
    pen, squeeze = placement(glyph, width, spec)
    if glyph.blank:
        return
    cx, cy = cell
    cr.save()
    # The outermost atlas pixels of every cell stay clear (the placement keeps the ink off them;
    # the clip catches the stroker's last sliver), so linear filtering never pulls in a neighbour.
    cr.rectangle(cx + 1, cy + 1, width * SCALE - 2, spec["cell"] * SCALE - 2)
    cr.clip()
    base = cy + spec["baseline"] * SCALE
    # Build the outline path under the squeeze, then stroke and fill it unsqueezed so the
    # outline keeps the same thickness on every glyph.
    cr.save()
    cr.translate(cx + pen * SCALE, base)
    cr.scale(1.0, squeeze)
    cr.move_to(0, -glyph.baseline * SCALE)
    PangoCairo.layout_path(cr, glyph.layout)
    cr.restore()
    cr.set_line_join(cairo.LINE_JOIN_ROUND)
    cr.set_line_width(2 * spec["outline"] * SCALE)
    cr.set_source_rgb(*OUTLINE_RGB)
    cr.stroke_preserve()
    cr.set_source_rgb(1, 1, 1)
    cr.fill()
    cr.restore()


def make_size(context, fontmap, size, cps):
    spec = SIZES[size]
    desc = font_description(spec["em"] * SCALE)
    font = fontmap.load_font(context, desc)
    glyphs = [Glyph(context, desc, cp, font.has_char(chr(cp))) for cp in cps]
    widths = [choose_width(g, size, spec) for g in glyphs]
    cells = pack(widths, spec)
    height = spec["rows"] * spec["cell"] * SCALE
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, ATLAS_WIDTH, height)
    cr = cairo.Context(surface)
    cr.set_antialias(cairo.ANTIALIAS_GRAY)
    for glyph, cell, width in zip(glyphs, cells, widths):
        draw_glyph(cr, glyph, cell, width, spec)
    surface.flush()
    surface.write_to_png(os.path.join(ROOT, "assets", f"glyphs_{size}.png"))
    return widths


def c_rows(values, fmt, per_line):
    items = [fmt(v) for v in values]
    lines = [", ".join(items[i:i + per_line]) for i in range(0, len(items), per_line)]
    return "".join(f"    {line},\n" for line in lines)


def write_table(cps, small, large):
    text = ("// Made by tools/glyphs/make_glyphs.py from DejaVu Sans Bold (fonts-dejavu-core):"
            " the glyph set and its cell widths.\n"
            "// Do not edit; run tools/assets.py regen glyphs.\n\n"
            "// The code points of the glyphs, ascending; a glyph's index is its place here.\n"
            "static const uint32_t glyphCodePoints[] = {\n"
            + c_rows(cps, lambda v: f"0x{v:04X}", 10) + "};\n\n"
            "// Cell width W in display pixels, margin included; [0] small, [1] large.\n"
            "static const int16_t glyphWidths[2][791] = {{\n"
            + c_rows(small, str, 20) + "}, {\n" + c_rows(large, str, 20) + "}};\n")
    with open(os.path.join(ROOT, "assets", "glyph_widths.inc"), "w", encoding="utf-8") as f:
        f.write(text)


def main():
    try:
        cps = code_points()
        context, fontmap = pango_context()
        small = make_size(context, fontmap, "small", cps)
        large = make_size(context, fontmap, "large", cps)
        write_table(cps, small, large)
    finally:
        shutil.rmtree(WORK_DIR, ignore_errors=True)


if __name__ == "__main__":
    main()
