"""The title lettering: "Vinterkort" in rounded, bouncing letters with snow on top.

The letters come from Comfortaa Bold (Debian's fonts-comfortaa) through Pango, thickened,
with a dark outline, a thin gold rim and glossy red faces. The snow caps are found from the
letters' own shapes: every upward-facing edge gets a lumpy band of snow with a few drips.
Holly, twinkles and snowflakes fill the space above the short letters.
"""
import math
import random

import cairo
import gi

gi.require_version("Pango", "1.0")
gi.require_version("PangoCairo", "1.0")
from gi.repository import Pango, PangoCairo  # noqa: E402
from PIL import Image, ImageChops, ImageDraw, ImageFilter  # noqa: E402

from paint import (CAP_LIGHT, CAP_MID, CAP_DARK, GOLD_LIGHT, GOLD_MID, GOLD_DARK, HOLLY_LIGHT,
                   HOLLY_DARK, ICE_LIGHT, ICE_DARK, WHITE, SNOW_SHADE, rgba, smooth_path,
                   ellipse, linear, radial, fill_outlined, new_surface, save_rgba)  # noqa: E402

W, H = 1103, 360
TEXT = "Vinterkort"
FONT = "Comfortaa Bold"
SIZE = 184            # pixels per em
TRACK = 3             # pixels taken off between letters
BASELINE = 292        # y of the baseline
STRETCH = 1.1         # letters a little taller than the font draws them
EMBOLDEN = 5.0        # the thin font thickened by this on every side
RIM = 3.5             # gold rim outside the red face
OUTLINE = 9.0         # dark outline outside the rim
INK = (0.10, 0.03, 0.08)
SKY = 30              # open pixels needed above an edge for snow to settle on it
SNOW_EDGE = (0.16, 0.20, 0.36)

# per letter: vertical offset, rotation in degrees, scale (a merry bounce)
BOUNCE = [(-6, -6, 1.14), (4, 3, 1.0), (-3, -2, 1.0), (4, 4, 1.0), (-4, -3, 1.0),
          (3, 3, 1.0), (-5, -3, 1.0), (3, 3, 1.0), (-2, -3, 1.0), (4, 4, 1.0)]


def letter_layouts(ctx):
    """Each letter's own layout and its x position in the word, tightened by TRACK."""
    desc = Pango.FontDescription.from_string(f"{FONT} {SIZE}px")
    word = PangoCairo.create_layout(ctx)
    word.set_font_description(desc)
    word.set_text(TEXT, -1)
    ink, _ = word.get_pixel_extents()
    letters = []
    for i, ch in enumerate(TEXT):
        pos = word.index_to_pos(i)
        one = PangoCairo.create_layout(ctx)
        one.set_font_description(desc)
        # the i is drawn dotless: its dot becomes a golden star, clear of the snow
        one.set_text("\u0131" if ch == "i" else ch, -1)
        letters.append((one, pos.x / Pango.SCALE + i * TRACK, pos.width / Pango.SCALE))
    total = ink.width + (len(TEXT) - 1) * TRACK + ink.x
    return letters, word.get_baseline() / Pango.SCALE, total


def letter_transform(ctx, i):
    """Moves ctx into letter i's own layout space (origin at its layout's top left)."""
    letters, baseline, total = letter_layouts(ctx)
    layout, x, w = letters[i]
    dy, rot, sc = BOUNCE[i]
    left = (W - total) / 2 + 6
    ctx.translate(left + x + w / 2, BASELINE + dy)
    ctx.rotate(math.radians(rot))
    ctx.scale(sc, sc * STRETCH)
    ctx.translate(-w / 2, -baseline)
    return layout


def i_dot_centre(ctx):
    """Where the i's dot would be, in canvas pixels."""
    i = TEXT.index("i")
    ctx.save()
    layout = letter_transform(ctx, i)
    ink, _ = layout.get_pixel_extents()
    x, y = ctx.user_to_device(ink.x + ink.width / 2, ink.y - SIZE * 0.21)
    ctx.restore()
    return x, y


def text_path(ctx, only=None):
    """Appends the path of the letters (or of letter `only`) in their bounced positions."""
    for i in range(len(TEXT)):
        if only is not None and i != only:
            continue
        ctx.save()
        layout = letter_transform(ctx, i)
        ctx.move_to(0, 0)
        PangoCairo.layout_path(ctx, layout)
        ctx.restore()


def stroke_fill(ctx, grow, source, only=None):
    """Fill the letters grown outwards by `grow` pixels."""
    ctx.new_path()
    text_path(ctx, only)
    ctx.set_source(source) if isinstance(source, cairo.Pattern) else rgba(ctx, source)
    ctx.fill_preserve()
    if grow > 0:
        ctx.set_line_width(2 * grow)
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        ctx.stroke()
    ctx.new_path()


def letters_mask(grow):
    surf = cairo.ImageSurface(cairo.FORMAT_A8, W, H)
    ctx = cairo.Context(surf)
    stroke_fill(ctx, grow, (0, 0, 0))
    surf.flush()
    return Image.frombuffer("L", (W, H), bytes(surf.get_data()), "raw", "L", surf.get_stride(), 1)


def mask_surface(img):
    """A PIL grey image as a cairo A8 surface (rows padded to cairo's stride), to paint through."""
    stride = cairo.ImageSurface.format_stride_for_width(cairo.FORMAT_A8, W)
    rows = img.tobytes()
    buf = bytearray(stride * H)
    for y in range(H):
        buf[y * stride:y * stride + W] = rows[y * W:(y + 1) * W]
    return cairo.ImageSurface.create_for_data(buf, cairo.FORMAT_A8, W, H, stride)


def shifted(img, dx, dy):
    out = Image.new("L", img.size, 0)
    out.paste(img, (dx, dy))
    return out


def snow_mask(shape):
    """Snow lying on every upward-facing edge of the outlined letters."""
    rnd = random.Random(25)
    solid = shape.point(lambda v: 255 if v > 127 else 0)
    lumps = Image.new("L", shape.size, 0)
    draw = ImageDraw.Draw(lumps)
    px = solid.load()
    for x in range(0, W, 3):
        for y in range(1, BASELINE - 100):
            if px[x, y] == 0 or px[x, y - 1] > 0:
                continue
            if any(px[x, yy] for yy in range(max(0, y - SKY), y - 1)):
                continue  # snow only where it could fall: open sky above this edge
            r = rnd.uniform(8.0, 11.5)
            cy = y + 5 + rnd.uniform(-1.5, 1.5)
            draw.ellipse((x - r, cy - r, x + r, cy + r), fill=255)
            if rnd.random() < 0.05:
                # a drip running down the letter's face
                length = rnd.uniform(14, 28)
                dw = rnd.uniform(4.5, 6.0)
                draw.rounded_rectangle((x - dw, y + 8, x + dw, y + 8 + length), radius=dw, fill=255)
    lumps = ImageChops.multiply(lumps, ImageChops.lighter(shifted(solid, 0, -14), solid))
    snow = lumps
    # round it off: soften and threshold, then a whisker of antialiasing
    snow = snow.filter(ImageFilter.GaussianBlur(2.2)).point(lambda v: 255 if v > 120 else 0)
    return snow.filter(ImageFilter.GaussianBlur(0.7))


def paint_through(ctx, mask_img, source):
    ctx.set_source(source) if isinstance(source, cairo.Pattern) else rgba(ctx, source)
    ctx.mask_surface(mask_surface(mask_img), 0, 0)


def twinkle(ctx, x, y, r, colour=GOLD_LIGHT):
    ctx.save()
    ctx.translate(x, y)
    glow = cairo.RadialGradient(0, 0, 0, 0, 0, r * 0.9)
    glow.add_color_stop_rgba(0, 1, 0.95, 0.7, 0.9)
    glow.add_color_stop_rgba(0.4, 1, 0.85, 0.4, 0.35)
    glow.add_color_stop_rgba(1, 1, 0.85, 0.4, 0)
    ctx.arc(0, 0, r * 0.9, 0, 2 * math.pi)
    ctx.set_source(glow)
    ctx.fill()
    ctx.new_path()
    ctx.move_to(0, -r)
    w = r * 0.16
    for tip in ((r * 0.8, 0), (0, r), (-r * 0.8, 0), (0, -r)):
        (px, py) = ctx.get_current_point()
        ctx.curve_to(px * 0.1 + (w if tip[0] > 0 or px > 0 else -w), py * 0.1 + (w if tip[1] > 0 or py > 0 else -w),
                     px * 0.1 + (w if tip[0] > 0 or px > 0 else -w), py * 0.1 + (w if tip[1] > 0 or py > 0 else -w), *tip)
    ctx.close_path()
    ctx.set_source(radial(0, 0, r, WHITE, colour, fx=0, fy=0))
    ctx.fill_preserve()
    rgba(ctx, GOLD_DARK)
    ctx.set_line_width(1.5)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.stroke()
    ctx.restore()


def small_flake(ctx, x, y, r, angle):
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(angle)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    for width, colour in ((5.5, ICE_DARK), (2.6, ICE_LIGHT)):
        ctx.new_path()
        for k in range(6):
            a = k * math.pi / 3
            ca, sa = math.cos(a), math.sin(a)
            ctx.move_to(0, 0)
            ctx.line_to(r * ca, r * sa)
            for t in (0.55,):
                bx, by = r * t * ca, r * t * sa
                for s in (-1, 1):
                    b = a + s * math.pi / 4
                    ctx.move_to(bx, by)
                    ctx.line_to(bx + r * 0.32 * math.cos(b), by + r * 0.32 * math.sin(b))
        rgba(ctx, colour)
        ctx.set_line_width(width)
        ctx.stroke()
    ctx.restore()


def holly(ctx, x, y, scale, angle):
    """Two holly leaves and three berries."""
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(math.radians(angle))
    ctx.scale(scale, scale)
    lw = 2.6 / scale * 1.2
    for s in (-1, 1):
        ctx.save()
        ctx.rotate(math.radians(-28 * s))
        pts = [(0, 0), (s * 8, -7), (s * 13, -4), (s * 19, -10), (s * 25, -5), (s * 32, -9),
               (s * 36, 0), (s * 30, 6), (s * 24, 4), (s * 18, 10), (s * 12, 6), (s * 6, 8)]
        fill_outlined(ctx, lambda: smooth_path(ctx, pts),
                      linear(0, -10, 0, 10, [(0, HOLLY_LIGHT), (1, HOLLY_DARK)]), lw, INK)
        ctx.new_path()
        ctx.move_to(s * 3, 0)
        ctx.line_to(s * 30, -1)
        rgba(ctx, HOLLY_DARK)
        ctx.set_line_width(lw * 0.6)
        ctx.stroke()
        ctx.restore()
    for bx, by in ((-5, 2), (5, 2), (0, -5)):
        fill_outlined(ctx, lambda: ellipse(ctx, bx, by, 6, 6),
                      radial(bx, by, 6, CAP_LIGHT, CAP_DARK, mid=CAP_MID), lw, INK)
        ellipse(ctx, bx - 2, by - 2.2, 1.6, 1.3)
        rgba(ctx, WHITE, 0.9)
        ctx.fill()
    ctx.restore()


def gold_star(ctx, x, y, r):
    """The i's dot: a five-pointed Christmas star."""
    pts = []
    for k in range(10):
        rr = r if k % 2 == 0 else r * 0.5
        a = -math.pi / 2 + k * math.pi / 5
        pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
    glow = cairo.RadialGradient(x, y, 0, x, y, r * 1.9)
    glow.add_color_stop_rgba(0, 1, 0.95, 0.6, 0.75)
    glow.add_color_stop_rgba(1, 1, 0.95, 0.6, 0)
    ctx.arc(x, y, r * 1.9, 0, 2 * math.pi)
    ctx.set_source(glow)
    ctx.fill()

    def path():
        ctx.move_to(*pts[0])
        for p in pts[1:]:
            ctx.line_to(*p)
        ctx.close_path()
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.new_path()
    path()
    rgba(ctx, INK)
    ctx.set_line_width(OUTLINE * 1.2)
    ctx.stroke()
    fill_outlined(ctx, path, radial(x, y, r, (1.0, 0.98, 0.8), GOLD_MID, fx=-0.2, fy=-0.3, mid=GOLD_LIGHT),
                  RIM * 0.8, GOLD_DARK)


def decorations(ctx):
    """Holly on the V, twinkles and flakes in the air above the short letters."""
    x, y = i_dot_centre(ctx)
    gold_star(ctx, x, y, 23)
    holly(ctx, 84, 104, 1.25, -18)
    for x, y, r in ((352, 64, 19), (572, 40, 14), (884, 60, 18), (1066, 44, 13), (176, 28, 12)):
        twinkle(ctx, x, y, r)
    for x, y, r, a in ((450, 100, 13, 0.2), (660, 62, 12, 0.5), (770, 26, 11, 0.1),
                       (966, 104, 13, 0.4), (268, 42, 11, 0.3)):
        small_flake(ctx, x, y, r, a)


def letter(ctx, i):
    """One letter as a sticker: dark outline, gold rim, red face, glossy edge; each letter
    overlaps the one before it, so touching letters stay apart."""
    gold = linear(0, 130, 0, 300, [(0, GOLD_LIGHT), (0.5, GOLD_MID), (1, GOLD_DARK)])
    red = linear(0, 120, 0, 300, [(0, (1.0, 0.42, 0.40)), (0.45, CAP_MID), (1, (0.48, 0.02, 0.08))])
    stroke_fill(ctx, EMBOLDEN + RIM + OUTLINE, INK, i)
    stroke_fill(ctx, EMBOLDEN + RIM, gold, i)
    stroke_fill(ctx, EMBOLDEN, red, i)
    ctx.push_group()
    stroke_fill(ctx, EMBOLDEN - 1, (1.0, 0.80, 0.78), i)
    ctx.set_operator(cairo.OPERATOR_DEST_OUT)
    ctx.save()
    ctx.translate(3.5, 5)
    stroke_fill(ctx, EMBOLDEN, (0, 0, 0), i)
    ctx.restore()
    ctx.pop_group_to_source()
    ctx.paint_with_alpha(0.75)


def draw_logo(ctx):
    # soft shadow under everything, so the title lifts off any card
    shadow = letters_mask(EMBOLDEN + RIM + OUTLINE + 2).filter(ImageFilter.GaussianBlur(7))
    shadow = shifted(shadow, 5, 8).point(lambda v: v * 7 // 10)
    paint_through(ctx, shadow, (0.0, 0.0, 0.05))

    for i in range(len(TEXT)):
        letter(ctx, i)

    snow = snow_mask(letters_mask(EMBOLDEN + RIM + OUTLINE))
    edge = snow.filter(ImageFilter.MaxFilter(7))
    paint_through(ctx, edge, SNOW_EDGE)
    paint_through(ctx, snow, linear(0, 60, 0, 300, [(0, WHITE), (1, (0.92, 0.96, 1.0))]))
    # blue shade along the bottom of the snow
    under = ImageChops.subtract(snow, shifted(snow, 0, -5)).filter(ImageFilter.GaussianBlur(1.5))
    paint_through(ctx, ImageChops.multiply(under, snow), (SNOW_SHADE[0] - 0.1, SNOW_SHADE[1] - 0.05, SNOW_SHADE[2]))

    decorations(ctx)


def make_logo(path):
    surf, ctx = new_surface(W, H)
    draw_logo(ctx)
    save_rgba(surf, path, (W, H))
