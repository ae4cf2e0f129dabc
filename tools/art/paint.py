"""Drawing helpers shared by every picture: palette, smooth outlines, gradients, PNG output.

All art is drawn with cairo in a "unit" space chosen by each picture; the helpers take a
cairo context already transformed into that space.
"""
import math

import cairo

# One palette for the whole game, so the hero, the sprites and the logo belong together.
OUTLINE = (0.055, 0.065, 0.12)
BODY_LIGHT = (0.30, 0.40, 0.60)
BODY_MID = (0.16, 0.22, 0.36)
BODY_DARK = (0.08, 0.11, 0.20)
RIM_LIGHT = (0.55, 0.70, 0.95)
WHITE = (1.0, 1.0, 1.0)
SNOW_SHADE = (0.74, 0.82, 0.93)
BEAK_LIGHT = (1.0, 0.72, 0.18)
BEAK_DARK = (0.90, 0.38, 0.05)
CAP_LIGHT = (0.98, 0.30, 0.30)
CAP_MID = (0.84, 0.10, 0.14)
CAP_DARK = (0.52, 0.03, 0.09)
CHEEK = (1.0, 0.45, 0.55)
GOLD_LIGHT = (1.0, 0.92, 0.55)
GOLD_MID = (0.95, 0.70, 0.15)
GOLD_DARK = (0.60, 0.36, 0.05)
HOLLY_LIGHT = (0.30, 0.72, 0.32)
HOLLY_DARK = (0.05, 0.36, 0.16)
ICE_LIGHT = (0.86, 0.95, 1.0)
ICE_MID = (0.55, 0.80, 1.0)
ICE_DARK = (0.13, 0.33, 0.62)


def rgba(ctx, colour, alpha=1.0):
    ctx.set_source_rgba(colour[0], colour[1], colour[2], alpha)


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def smooth_path(ctx, pts, closed=True):
    """A Catmull-Rom curve through the points, as cubic Beziers (organic outlines)."""
    n = len(pts)
    if closed:
        ctx.move_to(*pts[0])
        for i in range(n):
            p0, p1, p2, p3 = pts[i - 1], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]
            c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
            c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
            ctx.curve_to(c1[0], c1[1], c2[0], c2[1], p2[0], p2[1])
        ctx.close_path()
        return
    ctx.move_to(*pts[0])
    for i in range(n - 1):
        p0, p1, p2 = pts[max(i - 1, 0)], pts[i], pts[i + 1]
        p3 = pts[min(i + 2, n - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        ctx.curve_to(c1[0], c1[1], c2[0], c2[1], p2[0], p2[1])


def ellipse(ctx, cx, cy, rx, ry, angle=0.0):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(angle)
    ctx.scale(rx, ry)
    ctx.new_sub_path()
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.close_path()
    ctx.restore()


def egg_points(cx, cy, rx, ry, bulge, n=48):
    """An egg: narrower at the top (negative y) when bulge > 0."""
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        s = math.sin(t)
        pts.append((cx + rx * math.cos(t) * (1 + bulge * s), cy + ry * s))
    return pts


def fluffy_points(cx, cy, r, bumps, depth, phase=0.0, n=None):
    """A round shape with soft scallops, for fur trims, pompoms and snow."""
    n = n or bumps * 6
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        rr = r * (1 + depth * math.cos(bumps * t + phase))
        pts.append((cx + rr * math.cos(t), cy + rr * math.sin(t)))
    return pts


def radial(cx, cy, r, light, dark, fx=-0.35, fy=-0.45, mid=None):
    """A soft light from the upper left: bright spot offset from the centre, dark rim."""
    g = cairo.RadialGradient(cx + fx * r, cy + fy * r, r * 0.05, cx, cy, r * 1.15)
    g.add_color_stop_rgb(0.0, *light)
    if mid:
        g.add_color_stop_rgb(0.55, *mid)
    g.add_color_stop_rgb(1.0, *dark)
    return g


def linear(x0, y0, x1, y1, stops):
    g = cairo.LinearGradient(x0, y0, x1, y1)
    for t, c in stops:
        if len(c) == 4:
            g.add_color_stop_rgba(t, *c)
        else:
            g.add_color_stop_rgb(t, *c)
    return g


def fill_outlined(ctx, path_fn, source, lw, outline=OUTLINE):
    """Fill a shape and draw its dark outline centred on the edge."""
    ctx.new_path()
    path_fn()
    ctx.set_source(source) if isinstance(source, cairo.Pattern) else rgba(ctx, source)
    ctx.fill_preserve()
    rgba(ctx, outline)
    ctx.set_line_width(lw)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.stroke()


def silhouette(ctx, path_fns, source, lw, outline=OUTLINE):
    """Several overlapping shapes that read as one: a single outline round the union."""
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_width(lw * 2)
    rgba(ctx, outline)
    for fn in path_fns:
        ctx.new_path()
        fn()
        ctx.stroke()
    ctx.new_path()
    for fn in path_fns:
        fn()
    ctx.set_fill_rule(cairo.FILL_RULE_WINDING)
    ctx.set_source(source) if isinstance(source, cairo.Pattern) else rgba(ctx, source)
    ctx.fill()


def new_surface(w, h):
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    ctx = cairo.Context(surf)
    ctx.set_antialias(cairo.ANTIALIAS_GRAY)
    return surf, ctx


def check_png(path, size, mode):
    """The written file must have the size and channel layout the game's loader expects."""
    from PIL import Image
    with Image.open(path) as im:
        assert im.size == size, f"{path}: size {im.size}, want {size}"
        assert im.mode == mode, f"{path}: mode {im.mode}, want {mode}"


def surface_to_image(surf):
    """A cairo ARGB32 surface as a straight-alpha PIL RGBA image."""
    from PIL import Image
    surf.flush()
    return Image.frombuffer("RGBA", (surf.get_width(), surf.get_height()), bytes(surf.get_data()),
                            "raw", "BGRa", surf.get_stride(), 1)


def bleed_edges(im):
    """Give fully transparent pixels the colour of their visible neighbours.

    The renderer filters straight alpha, so a transparent black pixel next to a white one
    would darken the edge when scaled; with the neighbour's colour the edge stays clean.
    """
    from PIL import Image, ImageFilter
    alpha = im.getchannel("A")
    spread = im.convert("RGBa").filter(ImageFilter.GaussianBlur(3)).convert("RGBA")
    spread.putalpha(0)
    visible = alpha.point(lambda a: 255 if a else 0)
    return Image.composite(im, spread, visible)


def save_rgba(surf, path, size):
    im = bleed_edges(surface_to_image(surf))
    assert im.size == size
    im.save(path, format="PNG", compress_level=9)
    check_png(path, size, "RGBA")
