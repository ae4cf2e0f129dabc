"""Card drawing basics: canvas size, the shared palette, colour and path helpers, glows."""
import math
import random

W, H = 960, 640

# The card-set palette: warm, printed, a little muted. Scenes pick from here so all 50 match.
PAL = {
    "ink": "#2e1f18",        # outline colour of every figure and prop
    "red": "#c62f2b", "red_dk": "#8f1e1d", "red_lt": "#e0554a",
    "green": "#2f6a3c", "green_dk": "#1e4a2b", "green_lt": "#4f8f50",
    "fir": "#285c3a", "fir_dk": "#17402a",
    "gold": "#e6b23c", "gold_dk": "#b17f1e", "candle": "#f6e7c1",
    "cream": "#f3e8cf", "paper": "#efe2c2",
    "snow": "#f6f7f4", "snow_sh": "#c8d6e6", "snow_sh2": "#a9bdd6",
    "skin": "#f1c39d", "cheek": "#e57f6c", "hair_w": "#f7f3ea",
    "wood": "#8b5a34", "wood_dk": "#5e3a20", "wood_lt": "#b5834f",
    "grey": "#7d8087", "grey_dk": "#565961", "grey_lt": "#a9acb2",
    "blue": "#3a5a8c", "blue_dk": "#24395e", "blue_lt": "#7d9cc8",
    "night": "#14203d", "night2": "#2b3f6e", "dusk": "#6a5a8e", "dusk2": "#e49a7a",
    "day": "#8fb4d8", "day2": "#dbe7f0",
    "warm": "#ffd27a", "warm_dk": "#e8a23c",
    "brown": "#6e4a2e", "black": "#25201f", "white": "#fbfaf5",
    "barn": "#a8322b", "yellow": "#edc64a", "ochre": "#d39b3c", "pink": "#e79aa0",
}


def hexc(c):
    """Any colour (name in PAL, '#rrggbb' or an (r, g, b) tuple of 0..1) as an (r, g, b) tuple."""
    if isinstance(c, tuple):
        return c[:3]
    if c in PAL:
        c = PAL[c]
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def mix(a, b, t):
    """Colour between a and b (t=0 gives a, t=1 gives b)."""
    a, b = hexc(a), hexc(b)
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def shade(c, f):
    """Darken (f<1) or lighten (f>1, towards white) a colour."""
    c = hexc(c)
    if f <= 1:
        return tuple(v * f for v in c)
    t = min(1.0, f - 1.0)
    return tuple(v + (1 - v) * t for v in c)


def setc(cr, c, a=1.0):
    r, g, b = hexc(c)
    if a >= 1.0:
        cr.set_source_rgb(r, g, b)
    else:
        cr.set_source_rgba(r, g, b, a)


def fs(cr, fill, lw=2.0, ink="ink", a=1.0):
    """Fill the current path with `fill` (None: no fill) and outline it in ink (lw 0: none)."""
    if fill is not None:
        setc(cr, fill, a)
        if lw > 0:
            cr.fill_preserve()
        else:
            cr.fill()
    if lw > 0:
        setc(cr, ink)
        cr.set_line_width(lw)
        cr.set_line_join(1)
        cr.set_line_cap(1)
        cr.stroke()
    elif fill is None:
        cr.new_path()


def ellipse(cr, x, y, rx, ry):
    cr.save()
    cr.translate(x, y)
    cr.scale(max(rx, 0.01), max(ry, 0.01))
    cr.new_sub_path()
    cr.arc(0, 0, 1, 0, 2 * math.pi)
    cr.restore()


def circle(cr, x, y, r):
    cr.new_sub_path()
    cr.arc(x, y, r, 0, 2 * math.pi)


def rrect(cr, x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    cr.new_sub_path()
    cr.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    cr.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    cr.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    cr.arc(x + r, y + r, r, math.pi, 1.5 * math.pi)
    cr.close_path()


def poly(cr, pts, close=True):
    cr.move_to(*pts[0])
    for p in pts[1:]:
        cr.line_to(*p)
    if close:
        cr.close_path()


def smooth(cr, pts, close=True, t=0.5):
    """A smooth closed (or open) curve through the points (Catmull-Rom as Bezier segments)."""
    n = len(pts)
    if n < 3:
        poly(cr, pts, close)
        return
    cr.move_to(*pts[0])
    rng_ = range(n if close else n - 1)
    for i in rng_:
        p0 = pts[(i - 1) % n] if (close or i > 0) else pts[i]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if (close or i + 2 < n) else p2
        c1 = (p1[0] + (p2[0] - p0[0]) * t / 3, p1[1] + (p2[1] - p0[1]) * t / 3)
        c2 = (p2[0] - (p3[0] - p1[0]) * t / 3, p2[1] - (p3[1] - p1[1]) * t / 3)
        cr.curve_to(c1[0], c1[1], c2[0], c2[1], p2[0], p2[1])
    if close:
        cr.close_path()


def line(cr, x0, y0, x1, y1, col="ink", lw=2.0, a=1.0):
    cr.move_to(x0, y0)
    cr.line_to(x1, y1)
    setc(cr, col, a)
    cr.set_line_width(lw)
    cr.set_line_cap(1)
    cr.stroke()


def limb(cr, pts, width, col, lw=2.0, ink="ink"):
    """A thick rounded stroke (arm, leg, branch) with an ink outline around it."""
    for w, c in ((width + 2 * lw, ink), (width, col)):
        if w <= 0:
            continue
        cr.move_to(*pts[0])
        if len(pts) == 3:
            cr.curve_to(pts[1][0], pts[1][1], pts[1][0], pts[1][1], pts[2][0], pts[2][1])
        else:
            for p in pts[1:]:
                cr.line_to(*p)
        setc(cr, c)
        cr.set_line_width(w)
        cr.set_line_cap(1)
        cr.set_line_join(1)
        cr.stroke()


def glow(cr, x, y, r, col="warm", a=0.55):
    """Soft round light (candle, window, lamp): radial fade from col at alpha a to nothing."""
    rr, gg, bb = hexc(col)
    import cairo
    g = cairo.RadialGradient(x, y, 0, x, y, r)
    g.add_color_stop_rgba(0, rr, gg, bb, a)
    g.add_color_stop_rgba(0.4, rr, gg, bb, a * 0.45)
    g.add_color_stop_rgba(1, rr, gg, bb, 0)
    cr.set_source(g)
    cr.arc(x, y, r, 0, 2 * math.pi)
    cr.fill()


def soft_layer(x0, top_y, w, h, k=4.0):
    """A surface at 1/k of the size for painting soft light (aurora curtains) in canvas
    coordinates; lay_soft_layer scales it back up smoothly, so thin bands blur into folds."""
    import cairo
    small = cairo.ImageSurface(cairo.FORMAT_ARGB32, int(w / k) + 2, int(h / k) + 2)
    sc = cairo.Context(small)
    sc.scale(1 / k, 1 / k); sc.translate(-x0, -top_y)
    return small, sc


def lay_soft_layer(cr, small, x0, top_y, k=4.0):
    import cairo
    cr.save()
    cr.translate(x0, top_y); cr.scale(k, k)
    pat = cairo.SurfacePattern(small)
    pat.set_filter(cairo.FILTER_GOOD)
    cr.set_source(pat)
    cr.rectangle(0, 0, small.get_width(), small.get_height()); cr.fill()
    cr.restore()


def vgrad(cr, x, y, w, h, stops):
    """Fill a rectangle with a vertical gradient; stops is a list of (t, colour)."""
    import cairo
    g = cairo.LinearGradient(0, y, 0, y + h)
    for t, c in stops:
        r, gg, b = hexc(c)
        g.add_color_stop_rgb(t, r, gg, b)
    cr.rectangle(x, y, w, h)
    cr.set_source(g)
    cr.fill()


class Place:
    """Maps a figure's local units to the canvas: origin (x, y), scale s, mirrored when flip."""

    def __init__(self, x, y, s, flip=False):
        self.x, self.y, self.s, self.sx = x, y, s, (-s if flip else s)

    def __call__(self, px, py):
        return (self.x + px * self.sx, self.y + py * self.s)

    def enter(self, cr):
        cr.save()
        cr.translate(self.x, self.y)
        cr.scale(self.sx, self.s)


def rng_for(seed):
    """The seeded random generator a scene uses for scatter (stars, snow, bricks)."""
    return random.Random(seed)
