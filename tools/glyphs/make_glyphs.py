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
CLEAR = 1.0      # display pixels kept clear inside every cell border: the outermost atlas
                 # pixel for filtering, the next so the clip line never touches ink
MARK_GAP = 0.75  # display pixels left between a letter and marks lowered onto it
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


def contours(cr):
    """The current path split into its closed outlines: lists of (kind, points)."""
    out = []
    for kind, pts in cr.copy_path():
        if kind == cairo.PATH_MOVE_TO or not out:
            out.append([])
        out[-1].append((kind, pts))
    return [c for c in out if any(k in (cairo.PATH_LINE_TO, cairo.PATH_CURVE_TO) for k, _ in c)]


def contour_box(contour):
    xs = [p for _, pts in contour for p in pts[0::2]]
    ys = [p for _, pts in contour for p in pts[1::2]]
    return min(xs), min(ys), max(xs), max(ys)


def transformed(contour, fn):
    return [(kind, tuple(v for x, y in zip(pts[0::2], pts[1::2]) for v in fn(x, y)))
            for kind, pts in contour]


def append_contours(cr, outlines):
    for contour in outlines:
        for kind, pts in contour:
            if kind == cairo.PATH_MOVE_TO:
                cr.move_to(*pts)
            elif kind == cairo.PATH_LINE_TO:
                cr.line_to(*pts)
            elif kind == cairo.PATH_CURVE_TO:
                cr.curve_to(*pts)
            else:
                cr.close_path()


class Glyph:
    """One character at one size: its outlines in atlas pixels (pen at x 0, baseline at y 0)
    and its advance in display pixels."""

    def __init__(self, context, desc, cp, present, scratch):
        self.cp, self.present = cp, present
        layout = Pango.Layout(context)
        layout.set_font_description(desc)
        layout.set_text(chr(cp) if present else "", -1)
        ink, logical = layout.get_extents()
        self.advance = logical.width / Pango.SCALE / SCALE
        self.outlines = []
        if present and ink.width and ink.height:
            scratch.new_path()
            scratch.move_to(0, -layout.get_baseline() / Pango.SCALE)
            PangoCairo.layout_path(scratch, layout)
            self.outlines = contours(scratch)
            scratch.new_path()
        self.blank = not self.outlines


def stroked_box(scratch, outlines, cellsize):
    """Extents of the outlined ink (fill plus the dark stroke), atlas pixels."""
    scratch.new_path()
    append_contours(scratch, outlines)
    scratch.set_line_join(cairo.LINE_JOIN_ROUND)
    scratch.set_line_width(2 * cellsize["outline"] * SCALE)
    box = scratch.stroke_extents()
    scratch.new_path()
    return box


def settle_marks(outlines, cellsize):
    """Lowers the marks stacked above a letter until they fit under the cell's top, so the
    letter itself keeps its full height: first the gaps between letter and marks close down
    to a thin line of outline, then the marks flatten just enough. Outlines wholly above the letter's
    top are its marks; the letter is what reaches down into the lower half of its body."""
    limit = -(cellsize["baseline"] - CLEAR - cellsize["outline"]) * SCALE
    boxes = [contour_box(c) for c in outlines]
    top = min(b[1] for b in boxes)
    if top >= limit:
        return outlines
    bottom = max(b[3] for b in boxes)
    body = [b for b in boxes if b[3] > top + (bottom - top) * 0.45] or boxes
    letter_top = min(b[1] for b in body)
    marks = [i for i, b in enumerate(boxes) if b[3] < letter_top - 0.5]
    if not marks:  # a spacing accent alone: the whole sign comes down
        return [transformed(c, lambda x, y: (x, y + limit - top)) for c in outlines]
    # marks side by side (two dots) form one layer; stacked layers are lowered one by one
    layers = []
    for i in sorted(marks, key=lambda i: -boxes[i][3]):
        for layer in layers:
            if boxes[i][3] > layer[1] and boxes[i][1] < layer[2]:
                layer[0].append(i)
                layer[1], layer[2] = min(layer[1], boxes[i][1]), max(layer[2], boxes[i][3])
                break
        else:
            layers.append([[i], boxes[i][1], boxes[i][3]])
    layers.sort(key=lambda layer: -layer[2])
    need = limit - top
    floor = letter_top
    gaps = []
    for _, lt, lb in layers:
        gaps.append(floor - lb)
        floor = lt
    slack = sum(max(0.0, g - MARK_GAP * SCALE) for g in gaps)
    close = min(1.0, need / slack) if slack > 0 else 0.0
    heights = sum(lb - lt for _, lt, lb in layers)
    flat = max(0.35, 1 - max(0.0, need - slack) / heights)
    moves = {}
    floor = letter_top
    for (members, lt, lb), gap in zip(layers, gaps):
        new_bottom = floor - gap + max(0.0, gap - MARK_GAP * SCALE) * close
        left = min(boxes[i][0] for i in members)
        right = max(boxes[i][2] for i in members)
        centre, wide = (left + right) / 2, (1 + flat) / 2

        def move(x, y, lb=lb, new_bottom=new_bottom, centre=centre, wide=wide):
            return centre + (x - centre) * wide, new_bottom + (y - lb) * flat

        for i in members:
            moves[i] = move
        floor = new_bottom - (lb - lt) * flat
    return [transformed(c, moves[i]) if i in moves else c for i, c in enumerate(outlines)]


def choose_width(glyph, size, cellsize, ink):
    """The font's advance plus the margin, widened when the outlined ink would not fit with
    a clear pixel each side."""
    fixed = FIXED_WIDTHS.get(chr(glyph.cp))
    if fixed is not None:
        return fixed[0 if size == "small" else 1]
    if not glyph.present:
        return cellsize["wmin"]
    width = round_half_up(glyph.advance) + OVERLAP
    if not glyph.blank:
        width = max(width, math.ceil((ink[2] - ink[0]) / SCALE + 2 * CLEAR - 1e-6))
    return max(cellsize["wmin"], min(cellsize["wmax"], width))


def place(glyph, width, cellsize, scratch):
    """The glyph's outlines moved into its cell (atlas pixels from the cell's top left).

    The font's advance is centred in the cell's advance, then nudged sideways so the outlined
    ink keeps a clear pixel from both cell borders. Only a cell whose width is fixed can be
    narrower than its ink; that letter is condensed just enough, never squeezed in height."""
    if glyph.blank:
        return []
    outlines = settle_marks(glyph.outlines, cellsize)
    x0, y0, x1, y1 = stroked_box(scratch, outlines, cellsize)
    room = (width - 2 * CLEAR) * SCALE
    stroke = 2 * cellsize["outline"] * SCALE
    squeeze = 1.0
    if x1 - x0 > room:
        squeeze = (room - stroke) / (x1 - x0 - stroke)
        mid = (x0 + x1) / 2
        outlines = [transformed(c, lambda x, y: (mid + (x - mid) * squeeze, y)) for c in outlines]
        x0, x1 = mid - room / 2, mid + room / 2
    pen = (MARGIN + ((width - OVERLAP) - glyph.advance) / 2) * SCALE
    lo, hi = CLEAR * SCALE, width * SCALE - CLEAR * SCALE
    if pen + x0 < lo:
        pen = lo - x0
    elif pen + x1 > hi:
        pen = max(lo - x0, hi - x1)
    base = cellsize["baseline"] * SCALE
    if y0 < -base + CLEAR * SCALE or y1 > (cellsize["cell"] - cellsize["baseline"] - CLEAR) * SCALE:
        sys.exit(f"make_glyphs: U+{glyph.cp:04X} does not fit the {cellsize['cell']}-pixel cell")
    return [transformed(c, lambda x, y: (x + pen, y + base)) for c in outlines]


def pack(widths, cellsize):
    """Cell positions in atlas pixels: index order, left to right, a new row when a cell would
    pass the atlas's right edge."""
    height = cellsize["cell"] * SCALE
    x = y = 0
    cells = []
    for w in widths:
        if x + w * SCALE > ATLAS_WIDTH:
            x, y = 0, y + height
        cells.append((x, y))
        x += w * SCALE
    rows = y // height + 1
    if rows > cellsize["rows"]:
        sys.exit(f"make_glyphs: {rows} rows needed, the atlas has {cellsize['rows']}")
    return cells


def draw_glyph(cr, outlines, cell, width, cellsize):
    if not outlines:
        return
    cx, cy = cell
    cr.save()
    # The ink keeps a clear atlas pixel inside this clip all round (the placement sees to it),
    # so nothing is cut; the clip only guards the neighbours against a stroker's stray sliver.
    cr.rectangle(cx + 1, cy + 1, width * SCALE - 2, cellsize["cell"] * SCALE - 2)
    cr.clip()
    cr.translate(cx, cy)
    cr.new_path()
    append_contours(cr, outlines)
    cr.set_line_join(cairo.LINE_JOIN_ROUND)
    cr.set_line_width(2 * cellsize["outline"] * SCALE)
    cr.set_source_rgb(*OUTLINE_RGB)
    cr.stroke_preserve()
    cr.set_source_rgb(1, 1, 1)
    cr.fill()
    cr.restore()


def check_clear(surface, cells, widths, cellsize):
    """No glyph may leave ink on the clip line: the ring of atlas pixels just inside each
    cell's outermost one stays empty."""
    data, stride = surface.get_data(), surface.get_stride()
    height = cellsize["cell"] * SCALE
    cut = []
    for index, ((cx, cy), w) in enumerate(zip(cells, widths)):
        w *= SCALE
        ring = [(cx + 1, y) for y in range(cy, cy + height)] + \
               [(cx + w - 2, y) for y in range(cy, cy + height)] + \
               [(x, cy + 1) for x in range(cx, cx + w)] + [(x, cy + height - 2) for x in range(cx, cx + w)]
        if any(data[y * stride + x * 4 + 3] for x, y in ring):
            cut.append(index)
    if cut:
        sys.exit(f"make_glyphs: glyphs cut by their cells: {cut}")


def make_size(context, fontmap, size, cps):
    cellsize = SIZES[size]
    desc = font_description(cellsize["em"] * SCALE)
    font = fontmap.load_font(context, desc)
    scratch = cairo.Context(cairo.ImageSurface(cairo.FORMAT_ARGB32, 8, 8))
    glyphs = [Glyph(context, desc, cp, font.has_char(chr(cp)), scratch) for cp in cps]
    inks = [None if g.blank else stroked_box(scratch, settle_marks(g.outlines, cellsize), cellsize)
            for g in glyphs]
    widths = [choose_width(g, size, cellsize, ink) for g, ink in zip(glyphs, inks)]
    cells = pack(widths, cellsize)
    height = cellsize["rows"] * cellsize["cell"] * SCALE
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, ATLAS_WIDTH, height)
    cr = cairo.Context(surface)
    cr.set_antialias(cairo.ANTIALIAS_GRAY)
    for glyph, cell, width in zip(glyphs, cells, widths):
        draw_glyph(cr, place(glyph, width, cellsize, scratch), cell, width, cellsize)
    surface.flush()
    check_clear(surface, cells, widths, cellsize)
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
