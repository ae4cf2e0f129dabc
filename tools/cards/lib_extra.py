"""Extra props for the later cards (25..49): small things those scenes share that the main
library does not draw (flour sacks, ladders, crates, barrels, jars, hanging hams, skates ...)."""
import math

from lib import (PAL, circle, ellipse, fs, glow, limb, line, poly, rrect, setc, shade, smooth)


def flour_sack(cr, x, y, s=1.0, col="#e8dcc0", mark="red", tilt=0.0):
    """A tied cloth sack of flour or grain standing at (x, y), about 60*s tall."""
    cr.save(); cr.translate(x, y); cr.rotate(tilt); cr.scale(s, s)
    smooth(cr, [(-24, 0), (-28, -26), (-18, -48), (-8, -52), (8, -52), (18, -48), (28, -26), (24, 0)])
    fs(cr, col, 1.8 / s)
    poly(cr, [(-8, -50), (-12, -62), (0, -58), (12, -62), (8, -50)]); fs(cr, col, 1.6 / s)
    rrect(cr, -9, -54, 18, 5, 2); fs(cr, "#a07a4a", 1.2 / s)
    if mark:
        # a printed ear of wheat
        line(cr, 0, -10, 0, -38, mark, 1.6 / s)
        for k in range(4):
            for sx in (-1, 1):
                cr.save(); cr.translate(sx * 3.2, -16 - k * 6); cr.rotate(sx * 0.5)
                ellipse(cr, 0, 0, 2.2, 4.0); setc(cr, mark); cr.fill()
                cr.restore()
        ellipse(cr, 0, -40, 2, 4); setc(cr, mark); cr.fill()
    cr.restore()


def stepladder(cr, x, y, top_y, w=56):
    """A small wooden A-frame stepladder on the ground at y whose top step is at top_y."""
    h = y - top_y
    for dx0, dx1 in ((-w / 2, -w / 5), (w / 2, w / 5)):
        limb(cr, [(x + dx0, y), (x + dx1, top_y)], 5, "wood_lt", 1.4)
    n = max(2, int(h / 45))
    for i in range(1, n + 1):
        t = i / (n + 1)
        ry = y - h * t
        half = w / 2 - (w / 2 - w / 5) * t
        rrect(cr, x - half, ry - 3, half * 2, 6, 2); fs(cr, "wood", 1.2)
    rrect(cr, x - w / 4 - 4, top_y - 5, w / 2 + 8, 9, 3); fs(cr, "wood", 1.4)


def ladder(cr, x0, y0, x1, y1, w=34, col="wood_lt", rungs=None):
    """A straight ladder leaning from its foot (x0, y0) up to (x1, y1)."""
    dx, dy = x1 - x0, y1 - y0
    ln = math.hypot(dx, dy)
    nx, ny = -dy / ln * w / 2, dx / ln * w / 2
    n = rungs or max(3, int(ln / 32))
    for i in range(1, n + 1):
        t = i / (n + 1)
        ax, ay = x0 + dx * t, y0 + dy * t
        line(cr, ax - nx, ay - ny, ax + nx, ay + ny, "ink", 5)
        line(cr, ax - nx, ay - ny, ax + nx, ay + ny, col, 3)
    for sx in (-1, 1):
        limb(cr, [(x0 + sx * nx, y0 + sx * ny), (x1 + sx * nx, y1 + sx * ny)], 5, col, 1.4)


def crate(cr, x, y, w, h, col="wood_lt", snow=False):
    """A wooden crate standing at base centre (x, y)."""
    cr.rectangle(x - w / 2, y - h, w, h); fs(cr, col, 1.8)
    for i in range(1, 3):
        line(cr, x - w / 2, y - h + i * h / 3, x + w / 2, y - h + i * h / 3, "ink", 1.0)
    line(cr, x - w / 2 + 4, y - 4, x + w / 2 - 4, y - h + 4, shade(col, 0.75), 3)
    if snow:
        rrect(cr, x - w / 2 - 3, y - h - 5, w + 6, 9, 4); fs(cr, "snow", 1.2)


def barrel(cr, x, y, w=60, h=80, col="#9a6a3a", hoops="#4a4a52"):
    """A wooden barrel standing at base centre (x, y)."""
    smooth(cr, [(x - w * 0.42, y), (x - w / 2, y - h / 2), (x - w * 0.42, y - h),
                (x + w * 0.42, y - h), (x + w / 2, y - h / 2), (x + w * 0.42, y)])
    fs(cr, col, 1.8)
    for k in (-0.22, 0.0, 0.22):
        cr.move_to(x + k * w, y - 2); cr.curve_to(x + k * w * 1.25, y - h * 0.4, x + k * w * 1.25,
                                                  y - h * 0.6, x + k * w, y - h + 2)
        setc(cr, shade(col, 0.8)); cr.set_line_width(1.2); cr.stroke()
    for t in (0.16, 0.84):
        hw = w * (0.45 + 0.05 * math.sin(t * math.pi))
        rrect(cr, x - hw, y - h * t - 3, hw * 2, 6, 2); fs(cr, hoops, 1.2)
    ellipse(cr, x, y - h, w * 0.42, 6); fs(cr, shade(col, 0.85), 1.4)


def jar(cr, x, y, w=28, h=40, fill="#c0392b", lid="#f3e8cf", check=True):
    """A preserving jar of jam or pickles standing at (x, y), cloth cover tied on top."""
    rrect(cr, x - w / 2, y - h, w, h, 5); fs(cr, "#dfe7ea", 1.4)
    rrect(cr, x - w / 2 + 3, y - h * 0.8, w - 6, h * 0.8 - 3, 4); fs(cr, fill, 0)
    line(cr, x - w / 2 + 5, y - h * 0.75, x - w / 2 + 5, y - 8, "white", 2, 0.6)
    poly(cr, [(x - w / 2 - 4, y - h + 4), (x - w / 2 + 2, y - h - 6), (x + w / 2 - 2, y - h - 6),
              (x + w / 2 + 4, y - h + 4)])
    fs(cr, lid, 1.2)
    if check:
        for i in range(3):
            circle(cr, x - w / 3 + i * w / 3, y - h - 1, 2); fs(cr, "red", 0)
    line(cr, x - w / 2, y - h + 2, x + w / 2, y - h + 2, "red", 1.6)


def ham(cr, x, y, s=1.0):
    """A cured ham hanging on a string from (x, y)."""
    line(cr, x, y, x, y + 20 * s, "ink", 1.2)
    smooth(cr, [(x, y + 18 * s), (x + 14 * s, y + 30 * s), (x + 18 * s, y + 62 * s), (x, y + 80 * s),
                (x - 18 * s, y + 62 * s), (x - 14 * s, y + 30 * s)])
    fs(cr, "#b5603a", 1.6)
    ellipse(cr, x, y + 62 * s, 11 * s, 12 * s); fs(cr, "#e8a08a", 1.0)
    circle(cr, x, y + 62 * s, 3 * s); fs(cr, "cream", 0)


def sausages(cr, x0, x1, y, n=5, col="#8a3a2a"):
    """A row of sausages hanging in loops from a pole between x0 and x1 at height y."""
    line(cr, x0 - 10, y, x1 + 10, y, "wood_dk", 5)
    for i in range(n):
        cx = x0 + (x1 - x0) * (i + 0.5) / n
        cr.move_to(cx - 6, y); cr.curve_to(cx - 14, y + 40, cx + 14, y + 40, cx + 6, y)
        setc(cr, "ink"); cr.set_line_width(7); cr.stroke()
        cr.move_to(cx - 6, y); cr.curve_to(cx - 14, y + 40, cx + 14, y + 40, cx + 6, y)
        setc(cr, col); cr.set_line_width(4.5); cr.stroke()


def onions(cr, x, y, n=5):
    """A plait of onions hanging from a nail at (x, y)."""
    line(cr, x, y, x, y + n * 16, "#c9a060", 3)
    for i in range(n):
        for sx in (-1, 1):
            cx, cy = x + sx * 9, y + 14 + i * 16
            smooth(cr, [(cx, cy - 10), (cx + 8, cy), (cx, cy + 8), (cx - 8, cy)])
            fs(cr, "#c8843a", 1.2)


def skates(cr, x, y, s=1.0, col="#f3efe6"):
    """A pair of ice skates lying on the snow at (x, y), laces tied together."""
    for k in (0, 1):
        ox = x + k * 16 * s
        oy = y - k * 4 * s
        poly(cr, [(ox - 16 * s, oy - 6 * s), (ox - 14 * s, oy - 26 * s), (ox - 2 * s, oy - 26 * s),
                  (ox, oy - 12 * s), (ox + 14 * s, oy - 10 * s), (ox + 16 * s, oy - 6 * s)])
        fs(cr, col, 1.4)
        line(cr, ox - 18 * s, oy - 1 * s, ox + 20 * s, oy - 1 * s, "#8a8f98", 2.4)
        line(cr, ox - 18 * s, oy - 1 * s, ox - 20 * s, oy - 5 * s, "#8a8f98", 2.4)


def bunting(cr, x0, y0, x1, y1, sag=20, n=12, cols=("red", "white", "green", "gold"), size=14):
    """A string of little triangular pennants sagging between two points."""
    pts = []
    for i in range(n + 1):
        t = i / n
        pts.append((x0 + (x1 - x0) * t, y0 + (y1 - y0) * t + sag * 4 * t * (1 - t)))
    cr.move_to(*pts[0])
    for p in pts[1:]:
        cr.line_to(*p)
    setc(cr, "ink"); cr.set_line_width(1.2); cr.stroke()
    for i in range(n):
        (ax, ay), (bx, by) = pts[i], pts[i + 1]
        poly(cr, [(ax + 2, ay), (bx - 2, by), ((ax + bx) / 2, (ay + by) / 2 + size)])
        fs(cr, cols[i % len(cols)], 1.0)


def string_lights(cr, x0, y0, x1, y1, sag=20, n=14, cols=("warm", "red", "warm", "green", "gold")):
    """Fairy lights with glows on a sagging wire."""
    cr.move_to(x0, y0)
    cr.curve_to(x0 + (x1 - x0) / 3, y0 + sag * 1.3, x0 + 2 * (x1 - x0) / 3, y1 + sag * 1.3, x1, y1)
    setc(cr, "ink"); cr.set_line_width(1.1); cr.stroke()
    for i in range(n):
        t = (i + 0.5) / n
        x = x0 + (x1 - x0) * t
        y = y0 + (y1 - y0) * t + sag * 4 * t * (1 - t) + 4
        c = cols[i % len(cols)]
        glow(cr, x, y, 12, c, 0.45)
        circle(cr, x, y, 3.2); fs(cr, c, 0.8)


def axe(cr, x, y, angle=0.0, s=1.0):
    """A wood axe held at (x, y) (the handle's grip), head up along angle."""
    cr.save(); cr.translate(x, y); cr.rotate(angle); cr.scale(s, s)
    limb(cr, [(0, 10), (0, -50)], 4, "wood_lt", 1.2)
    poly(cr, [(-2, -56), (14, -60), (18, -44), (-2, -46)]); fs(cr, "#9aa3ad", 1.4)
    cr.restore()


def saw(cr, x, y, angle=0.0, s=1.0):
    """A bow saw held at its handle (x, y)."""
    cr.save(); cr.translate(x, y); cr.rotate(angle); cr.scale(s, s)
    cr.move_to(0, 0); cr.curve_to(10, -30, 60, -30, 70, 0)
    setc(cr, "ink"); cr.set_line_width(5); cr.stroke()
    cr.move_to(0, 0); cr.curve_to(10, -30, 60, -30, 70, 0)
    setc(cr, "red"); cr.set_line_width(3); cr.stroke()
    line(cr, 0, 0, 70, 0, "#9aa3ad", 2.4)
    cr.restore()


def log_pile(cr, x, y, n=3, w=120, r=11):
    """A stack of cut logs (end grain showing) with its base centre at (x, y)."""
    row = 0
    while n - row > 0:
        k = n - row
        for i in range(k):
            cx = x - (k - 1) * r + i * 2 * r
            cy = y - r - row * r * 1.75
            circle(cr, cx, cy, r); fs(cr, "#c89a62", 1.4)
            circle(cr, cx, cy, r * 0.5); fs(cr, None, 0.8, ink="#8a5a34")
        row += 1


def stool(cr, x, y, h=40, w=40, col="wood"):
    """A three-legged milking stool, feet at y; returns the seat point."""
    for dx in (-w * 0.4, 0, w * 0.4):
        limb(cr, [(x + dx * 0.6, y - h + 6), (x + dx, y)], 4, shade(col, 0.85), 1.2)
    ellipse(cr, x, y - h, w / 2, 6); fs(cr, col, 1.6)
    return (x, y - h)


def mouse(cr, x, y, s=1.0, facing=1, col="#9a9aa2"):
    """A little house mouse sitting at (x, y)."""
    cr.save(); cr.translate(x, y); cr.scale(s * facing, s)
    cr.move_to(-10, -3); cr.curve_to(-22, 0, -26, -10, -34, -6)
    setc(cr, "ink"); cr.set_line_width(1.2); cr.stroke()
    ellipse(cr, 0, -8, 12, 8); fs(cr, col, 1.2)
    circle(cr, 10, -12, 6); fs(cr, col, 1.2)
    circle(cr, 8, -19, 4); fs(cr, "pink", 1.0)
    circle(cr, 13, -13, 1.2); fs(cr, "ink", 0)
    circle(cr, 16, -10, 1.5); fs(cr, "pink", 0)
    cr.restore()


def candle_glow_room(cr, x, y, r, a=0.35):
    """A wide warm light pool (candle or lamp light falling on a room)."""
    glow(cr, x, y, r, "warm", a)


def boat(cr, x, y, w=220, col="#b5442f", inside="#7a4a2a", facing=1):
    """A small wooden rowing boat in side view floating with its waterline at y. Returns the
    seat point and the oarlock."""
    h = w * 0.2
    f = facing
    cr.save(); cr.translate(x, y); cr.scale(f, 1)
    smooth(cr, [(-w * 0.5, -h * 1.05), (-w * 0.2, -h * 0.7), (w * 0.25, -h * 0.7), (w * 0.52, -h * 1.25),
                (w * 0.42, -h * 0.2), (w * 0.2, h * 0.25), (-w * 0.3, h * 0.25), (-w * 0.48, -h * 0.2)])
    fs(cr, col, 1.8)
    cr.move_to(-w * 0.48, -h * 0.55); cr.curve_to(-w * 0.2, -h * 0.1, w * 0.25, -h * 0.1, w * 0.48, -h * 0.6)
    setc(cr, "cream"); cr.set_line_width(5); cr.stroke()
    cr.move_to(-w * 0.48, -h * 0.55); cr.curve_to(-w * 0.2, -h * 0.1, w * 0.25, -h * 0.1, w * 0.48, -h * 0.6)
    setc(cr, "ink"); cr.set_line_width(1.0); cr.stroke()
    cr.restore()
    return {"seat": (x - 0.02 * w * f, y - h * 0.75), "oar": (x + 0.08 * w * f, y - h * 0.8)}


def goat(cr, x, y, s=1.0, facing=1, col="#e8e2d6"):
    """A farm goat standing at (x, y), about 75*s tall; facing 1 right, -1 left."""
    cr.save(); cr.translate(x, y); cr.scale(s * facing, s)
    for lx in (-18, -10, 12, 18):
        limb(cr, [(lx, -24), (lx, 0)], 4, col, 1.2)
    smooth(cr, [(-26, -30), (-18, -42), (16, -42), (24, -32), (18, -20), (-20, -20)]); fs(cr, col, 1.5)
    poly(cr, [(16, -38), (28, -60), (38, -58), (30, -36)]); fs(cr, col, 1.4)
    smooth(cr, [(28, -62), (42, -58), (44, -48), (34, -50)]); fs(cr, col, 1.4)
    cr.move_to(28, -62); cr.curve_to(22, -76, 14, -74, 16, -66); setc(cr, "ink"); cr.set_line_width(2.6); cr.stroke()
    poly(cr, [(38, -48), (40, -38), (35, -46)]); fs(cr, "#c8c0b0", 1.0)
    circle(cr, 34, -56, 1.4); fs(cr, "ink", 0)
    poly(cr, [(-26, -34), (-32, -42), (-24, -38)]); fs(cr, col, 1.0)
    cr.restore()


def hen(cr, x, y, s=1.0, facing=1, col="#b5602a"):
    """A farm hen standing at (x, y), about 40*s tall."""
    cr.save(); cr.translate(x, y); cr.scale(s * facing, s)
    for lx in (-4, 4):
        line(cr, lx, -10, lx, 0, "ochre", 2)
    smooth(cr, [(-18, -26), (-8, -14), (10, -12), (16, -22), (12, -34), (4, -30), (-6, -24), (-16, -36)])
    fs(cr, col, 1.4)
    circle(cr, 12, -32, 6); fs(cr, col, 1.2)
    poly(cr, [(10, -38), (12, -44), (15, -39), (18, -42), (17, -36)]); fs(cr, "red", 1.0)
    poly(cr, [(17, -33), (23, -31), (17, -29)]); fs(cr, "ochre", 0.8)
    circle(cr, 13, -33, 1.1); fs(cr, "ink", 0)
    cr.restore()
