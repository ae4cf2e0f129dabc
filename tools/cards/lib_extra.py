"""Extra props and animals that several scenes share and the main library does not draw
(flour sacks, ladders, crates, barrels, jars, hanging hams, skates ..., reindeer of many gaits)."""
import math

import cairo

from lib import (PAL, circle, ellipse, fs, glow, heart, hexc, limb, line, poly, reindeer, rrect, setc, shade,
                 smooth, star)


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


# A reindeer with its own gait, head carriage and antlers, so no two in a team match. The body
# is the library reindeer's, so the herd on every card is drawn by one hand.

def deer(cr, x, y, s=1.0, facing="right", body="#8a5b36", legs="stand", head="up", pitch=0.0,
         antlers=1.0, style=0, red_nose=False, harness=None, build=1.0, blanket=None, mouth=False):
    """A reindeer of the library's kind with its own legs ("stand", "walk", "stamp", "leap", "tuck",
    "stretch", "takeoff"), head carriage ("up", "high", "reach", "call", "down", "nod"), antler
    size and style (0 tall, 1 wide crown, 2 young) and build; pitch (degrees, negative = nose up)
    tips the whole animal for climbing and diving.
    Returns canvas anchors nose, back (saddle point), collar (trace point), head, rump, chest."""
    a = reindeer(cr, x, y, s, facing=facing, body=body, legs=legs, red_nose=red_nose, harness=harness,
                 antlers=antlers, head=head, pitch=pitch, build=build, antler_style=style, blanket=blanket,
                 mouth=mouth)
    return {"nose": a["muzzle"], "back": a["back"], "collar": a["collar"], "head": a["head"],
            "rump": a["rump"], "chest": a["chest"]}


# Toys, for the workshop shelves and the shop window.

def rocking_horse(cr, x, y, s=1.0, col="red", mane="#f3e8cf"):
    """A wooden rocking horse on curved rockers, feet of the rockers at y."""
    cr.save(); cr.translate(x, y); cr.scale(s, s)
    cr.move_to(-80, -22); cr.curve_to(-40, 6, 40, 6, 80, -22)
    setc(cr, "ink"); cr.set_line_width(9); cr.stroke()
    cr.move_to(-80, -22); cr.curve_to(-40, 6, 40, 6, 80, -22)
    setc(cr, "wood_dk"); cr.set_line_width(6); cr.stroke()
    for lx, ly in ((-42, -6), (-24, -4), (26, -4), (44, -6)):
        limb(cr, [(lx * 0.8, -62), (lx, ly)], 8, col, 1.6)
    smooth(cr, [(-48, -70), (-30, -84), (30, -84), (48, -74), (44, -56), (-44, -56)]); fs(cr, col, 1.8)
    poly(cr, [(34, -78), (52, -120), (70, -124), (84, -104), (78, -98), (60, -102), (50, -70)])
    fs(cr, col, 1.8)
    circle(cr, 64, -112, 2.5); fs(cr, "ink", 0)
    for i in range(5):
        ellipse(cr, 46 + i * 3, -118 + i * 10, 6, 8); fs(cr, mane, 1.2)
    poly(cr, [(-48, -74), (-70, -60), (-66, -44), (-50, -64)]); fs(cr, mane, 1.2)
    rrect(cr, -14, -92, 30, 12, 4); fs(cr, "#2f6a3c", 1.4)
    for i in range(4):
        circle(cr, -30 + i * 20, -68, 3.5); fs(cr, "gold", 0.8)
    cr.restore()


def doll(cr, x, y, s=1.0, dress="#3a5a8c", hair="#e0b040"):
    """A rag doll standing at (x, y), about 52*s tall: bell skirt, apron, plaits."""
    cr.save(); cr.translate(x, y); cr.scale(s, s)
    for sx in (-1, 1):
        limb(cr, [(sx * 5, -8), (sx * 6, 0)], 4, "white", 1.0)
    poly(cr, [(-14, -6), (-7, -32), (7, -32), (14, -6)]); fs(cr, dress, 1.4)
    poly(cr, [(-6, -26), (6, -26), (8, -8), (-8, -8)]); fs(cr, "white", 1.0)
    for sx in (-1, 1):
        limb(cr, [(sx * 7, -30), (sx * 13, -18)], 4, dress, 1.0)
    circle(cr, 0, -40, 9); fs(cr, "skin", 1.4)
    smooth(cr, [(-9, -39), (-8, -49), (8, -49), (9, -39), (6, -45), (-6, -45)]); fs(cr, hair, 1.0)
    for sx in (-1, 1):
        limb(cr, [(sx * 9, -40), (sx * 11, -30)], 3.5, hair, 0.8)
        circle(cr, sx * 3, -40, 1.2); fs(cr, "ink", 0)
        circle(cr, sx * 5, -36, 2); fs(cr, "cheek", 0, a=0.6)
    cr.restore()


def jack_in_box(cr, x, y, s=1.0, col="#2f6a3c"):
    """A jack-in-the-box sprung open: a clown on his spring above a painted box."""
    cr.save(); cr.translate(x, y); cr.scale(s, s)
    cr.rectangle(-17, -32, 34, 32); fs(cr, col, 1.5)
    star(cr, 0, -16, 7, "gold", lw=0.8, shine=False)
    poly(cr, [(-17, -32), (-28, -52), (-26, -55), (-15, -34)]); fs(cr, shade(col, 1.3), 1.2)
    for k in range(5):
        ellipse(cr, 0, -36 - k * 5, 7, 2.4); fs(cr, None, 1.4, ink="#9aa3ad")
    poly(cr, [(-10, -58), (10, -58), (7, -66), (-7, -66)]); fs(cr, "red", 1.2)
    circle(cr, 0, -73, 9); fs(cr, "white", 1.4)
    poly(cr, [(-7, -79), (7, -79), (2, -96)]); fs(cr, "gold", 1.2)
    circle(cr, 2, -97, 3); fs(cr, "red", 1.0)
    circle(cr, 0, -71, 2.6); fs(cr, "red", 0)
    for sx in (-1, 1):
        circle(cr, sx * 3.5, -76, 1.1); fs(cr, "ink", 0)
    cr.arc(0, -70, 4, 0.4, 2.7); setc(cr, "ink"); cr.set_line_width(1); cr.stroke()
    cr.restore()


def spinning_top(cr, x, y, s=1.0, c1="red", c2="gold"):
    """A wooden spinning top standing on its point at (x, y), striped."""
    cr.save(); cr.translate(x, y); cr.scale(s, s)
    limb(cr, [(0, -44), (0, -30)], 4, "wood_lt", 1.0)
    cr.move_to(0, 0); cr.curve_to(-8, -6, -22, -18, -20, -28); cr.line_to(20, -28)
    cr.curve_to(22, -18, 8, -6, 0, 0); fs(cr, c1, 1.4)
    cr.save(); cr.move_to(0, 0); cr.curve_to(-8, -6, -22, -18, -20, -28); cr.line_to(20, -28)
    cr.curve_to(22, -18, 8, -6, 0, 0); cr.clip()
    for yy in (-22, -12):
        cr.rectangle(-24, yy, 48, 4); setc(cr, c2); cr.fill()
    cr.restore()
    ellipse(cr, 0, -28, 20, 5); fs(cr, shade(c1, 1.25), 1.3)
    cr.restore()


def blocks(cr, x, y, s=1.0):
    """A little tower of painted letter blocks, base centre (x, y)."""
    cols = ("red", "#3a5a8c", "gold", "#2f6a3c", "#e79aa0")
    pos = ((-17, 0), (1, 0), (-8, -18), (12, -18 + 18), (-3, -36))
    marks = ("heart", "star", "dot", "heart", "star")
    for k, (bx, by) in enumerate(pos[:4] if s < 0 else pos):
        cr.save(); cr.translate(x + bx * s, y + by * s); cr.scale(s, s)
        if k == 3:
            cr.translate(20, 0); cr.rotate(0.12)
        rrect(cr, 0, -17, 17, 17, 2); fs(cr, cols[k], 1.3)
        if marks[k] == "heart":
            heart(cr, 8.5, -8.5, 9, "white", 0)
        elif marks[k] == "star":
            star(cr, 8.5, -8.5, 5, "white", lw=0, shine=False)
        else:
            circle(cr, 8.5, -8.5, 3.5); fs(cr, "white", 0)
        cr.restore()


def sail_boat(cr, x, y, s=1.0, hull="#3a5a8c", sail="cream"):
    """A toy sailing boat on a little stand, base centre (x, y)."""
    cr.save(); cr.translate(x, y); cr.scale(s, s)
    cr.rectangle(-14, -6, 28, 6); fs(cr, "wood_dk", 1.2)
    for sx in (-1, 1):
        line(cr, sx * 8, -6, sx * 5, -14, "wood_dk", 2)
    poly(cr, [(-30, -26), (30, -26), (20, -12), (-22, -12)]); fs(cr, hull, 1.4)
    line(cr, -26, -21, 27, -21, "white", 2)
    line(cr, 0, -26, 0, -78, "wood_dk", 2.2)
    poly(cr, [(3, -76), (3, -30), (28, -30)]); fs(cr, sail, 1.2)
    poly(cr, [(-3, -70), (-3, -30), (-22, -30)]); fs(cr, "red", 1.2)
    poly(cr, [(0, -78), (12, -74), (0, -70)]); fs(cr, "red", 0.8)
    cr.restore()


def soldier(cr, x, y, s=1.0, coat="#c62f2b"):
    """A wooden toy soldier (nutcracker style) standing at (x, y), about 70*s tall."""
    cr.save(); cr.translate(x, y); cr.scale(s, s)
    cr.rectangle(-10, -4, 20, 4); fs(cr, "#2f6a3c", 1.2)
    for sx in (-1, 1):
        cr.rectangle(sx * 5 - 3.5, -24, 7, 20); fs(cr, "#24395e", 1.2)
    rrect(cr, -9, -44, 18, 22, 3); fs(cr, coat, 1.4)
    line(cr, -9, -28, 9, -28, "gold", 2)
    for sx in (-1, 1):
        limb(cr, [(sx * 10, -42), (sx * 11, -28)], 4.5, coat, 1.0)
    circle(cr, 0, -51, 7); fs(cr, "skin", 1.3)
    cr.rectangle(-7, -70, 14, 15); fs(cr, "black", 1.3)
    line(cr, -7, -57, 7, -57, "gold", 1.6)
    circle(cr, 0, -53, 1.6); fs(cr, "cheek", 0)
    for sx in (-1, 1):
        circle(cr, sx * 2.6, -51, 1); fs(cr, "ink", 0)
    cr.restore()


def strap_bell(cr, strap, cx, top, w=(14, 24), h=24):
    """A brass bell hung on a red leather strap: strap is the strap's curve (x0, y0, c1x, c1y,
    c2x, c2y, x1, y1); the bell's mouth is centred on cx, its crown at top, w its crown and mouth
    widths."""
    for width, col in ((6, "ink"), (4, "red")):
        cr.move_to(*strap[:2]); cr.curve_to(*strap[2:])
        setc(cr, col); cr.set_line_width(width); cr.stroke()
    poly(cr, [(cx - w[0] / 2, top), (cx + w[0] / 2, top), (cx + w[1] / 2, top + h), (cx - w[1] / 2, top + h)])
    fs(cr, "gold", 1.3)


def tiered_cloud(cr, rng, x, y, w, col, lit, shadow, a=0.95, top=(3, 0.3, 0.2, 0.15, 0.14), body=(-0.1, 0.1),
                 fold=(0.1, 0.75, 0.45), under=0.85):
    """A lit winter cloud: a row of puffs under a top tier, a rim lit from one side (body offset
    away from the light), soft folds where the top tier sits on the row, a cool underside.
    top = (puffs, first t, t step, largest radius share, rise share); fold = (arc from, to (pi), alpha)."""
    cr.push_group()
    puffs = []
    n = 6
    for i in range(n):
        t = (i + 0.5) / n
        r = w * (0.09 + 0.08 * math.sin(t * math.pi)) * rng.uniform(0.85, 1.2)
        puffs.append((x - w / 2 + w * t + rng.uniform(-6, 6), y - r * 0.55, r))
    tiers, t0, dt, rmax, rise = top
    for i in range(tiers):
        t = t0 + dt * i + rng.uniform(-0.05, 0.05)
        r = w * rng.uniform(0.11, rmax)
        puffs.append((x - w / 2 + w * t, y - w * rise - r * 0.3, r))
    cr.save(); cr.rectangle(x - w, y - w, 2 * w, w); cr.clip()
    for cx, cy, r in puffs:
        cr.new_sub_path(); cr.arc(cx, cy, r, 0, 2 * math.pi)
    setc(cr, lit); cr.fill()
    for cx, cy, r in puffs:
        cr.new_sub_path(); cr.arc(cx + r * body[0], cy + r * body[1], r * 0.95, 0, 2 * math.pi)
    setc(cr, col); cr.fill()
    for cx, cy, r in puffs[n:]:
        cr.arc(cx + r * body[0], cy + r * body[1], r * 0.95, math.pi * fold[0], math.pi * fold[1])
        setc(cr, shadow, fold[2]); cr.set_line_width(2.0); cr.stroke()
    for cx, cy, r in puffs:
        cr.new_sub_path(); cr.arc(cx, cy, r, 0, 2 * math.pi)
    cr.clip()
    g = cairo.LinearGradient(0, y - w * 0.16, 0, y)
    sr, sg, sb = hexc(shadow)
    g.add_color_stop_rgba(0, sr, sg, sb, 0.0)
    g.add_color_stop_rgba(1, sr, sg, sb, under)
    cr.set_source(g); cr.paint()
    cr.restore()
    cr.pop_group_to_source(); cr.paint_with_alpha(a)


def step_ladder(cr, x, y, h, col="wood_lt", spread=(40, 40), tops=(4, 8), steps=4, cap=(-20, 42), rear_shade=0.85,
                rear_first=False):
    """A wooden step ladder seen from the side: front foot at x - spread[0], rear foot at
    x + spread[1], top step at (x, y - h); returns the top step."""
    top = (x, y - h)

    def front():
        line(cr, x - spread[0], y, x + tops[0], top[1], "ink", 9)
        line(cr, x - spread[0], y, x + tops[0], top[1], col, 6)

    def rear():
        line(cr, x + spread[1], y, x + tops[1], top[1] + 4, "ink", 8)
        line(cr, x + spread[1], y, x + tops[1], top[1] + 4, shade(col, rear_shade), 5)

    for leg in ((rear, front) if rear_first else (front, rear)):
        leg()
    for k in range(1, steps):
        t = k / float(steps)
        yy = y - h * t
        xa = x - spread[0] + (spread[0] + tops[0]) * t
        line(cr, xa - 12, yy, xa + 12, yy, "ink", 7)
        line(cr, xa - 11, yy, xa + 11, yy, col, 4)
    rrect(cr, top[0] + cap[0], top[1] - 6, cap[1], 9, 2); fs(cr, col, 1.6)
    return top


def toy_train(cr, x, y, s=1.0, lws=(1.4, 1.2, 1.0, 1.2), coupling=True):
    """A small wooden toy train (engine on the right, one wagon) standing at (x, y); lws are the
    outline widths of the bodies, the trim, the cab window and the iron parts."""
    body, trim, pane, iron = lws
    cr.save(); cr.translate(x, y); cr.scale(s, s)
    cr.rectangle(-60, -26, 44, 20); fs(cr, "blue", body)
    cr.rectangle(-56, -36, 36, 10); fs(cr, "gold", trim)
    cr.rectangle(-10, -30, 52, 24); fs(cr, "red", body)
    cr.rectangle(-10, -50, 22, 22); fs(cr, "red", body)
    cr.rectangle(-6, -46, 14, 10); fs(cr, "warm", pane)
    cr.rectangle(26, -44, 9, 14); fs(cr, "black", iron)
    for wx in (-50, -26, 0, 30):
        circle(cr, wx, -6, 7); fs(cr, "black", iron)
        circle(cr, wx, -6, 2.5); fs(cr, "gold", 0)
    if coupling:
        line(cr, -16, -14, -10, -14, "ink", 2)
    cr.restore()


# --- Room decorations, so each room is dressed in its own way -------------------------------

STRAW = "#e3c06a"


def _sag_pts(x0, y0, x1, y1, sag, n):
    return [(x0 + (x1 - x0) * i / n, y0 + (y1 - y0) * i / n + sag * 4 * (i / n) * (1 - i / n))
            for i in range(n + 1)]


def _thread(cr, x, y0, y1, col="#8a6a4a"):
    line(cr, x, y0, x, y1, col, 1.0)
    circle(cr, x, y0, 1.8); setc(cr, "#6a5a4a"); cr.fill()      # the nail it hangs from


def straw_goat(cr, x, y, s=1.0, facing=1, ribbon="red"):
    """A Yule goat of bound straw standing at (x, y), about 64*s tall, tied with red ribbons."""
    cr.save(); cr.translate(x, y); cr.scale(s * facing, s)
    lw = 1.4 / s
    # legs: bundles of straw splaying a little
    for lx, tip in ((-20, -24), (-12, -14), (12, 8), (20, 18)):
        limb(cr, [(lx, -30), (tip, 0)], 6, STRAW, lw)
    # body: a fat straw sheaf, the stalk lines along it
    rrect(cr, -28, -44, 56, 18, 9); fs(cr, STRAW, lw)
    for k in range(4):
        line(cr, -24, -40 + k * 4, 24, -40 + k * 4, shade(STRAW, 0.8), 0.8 / s)
    # neck and head, horns curling back
    limb(cr, [(22, -38), (30, -52)], 9, STRAW, lw)
    ellipse(cr, 34, -55, 9, 6); fs(cr, STRAW, lw)
    for hx, r in ((28, 9), (32, 8)):
        cr.arc(hx - 4, -62, r * 0.7, math.pi * 0.9, math.pi * 1.95)
        setc(cr, "ink"); cr.set_line_width(4.2 / s); cr.stroke()
        cr.arc(hx - 4, -62, r * 0.7, math.pi * 0.9, math.pi * 1.95)
        setc(cr, STRAW); cr.set_line_width(2.2 / s); cr.stroke()
    limb(cr, [(-28, -40), (-36, -50)], 4, STRAW, lw)      # the tail tuft
    # red bindings on neck, body and legs
    for bx, by, w, h in ((-20, -45, 4, 20), (8, -45, 4, 20), (25, -47, 7, 4), (-19, -20, 5, 4), (14, -10, 5, 4)):
        rrect(cr, bx, by, w, h, 1.5); fs(cr, ribbon, 0.8 / s)
    cr.restore()


def straw_heart(cr, x, y, size, col=STRAW, ribbon="red"):
    """A heart bent from a few straws, bound with red thread at the point, centred at (x, y)."""
    s = size / 2
    for k, f in enumerate((1.0, 0.78)):
        cr.move_to(x, y + s * 0.9 * f)
        cr.curve_to(x - s * 1.3 * f, y - s * 0.1 * f, x - s * 0.7 * f, y - s * 1.1 * f, x, y - s * 0.45 * f)
        cr.curve_to(x + s * 0.7 * f, y - s * 1.1 * f, x + s * 1.3 * f, y - s * 0.1 * f, x, y + s * 0.9 * f)
        setc(cr, "ink"); cr.set_line_width(3.4); cr.stroke_preserve()
        setc(cr, col); cr.set_line_width(1.8); cr.stroke()
    circle(cr, x, y + s * 0.78, 2.2); fs(cr, ribbon, 0.8)


def straw_ornaments(cr, x0, x1, y, n=5, drop=(20, 40), col=STRAW):
    """A row of straw stars and straw hearts hanging on threads from a beam or shelf at y."""
    for i in range(n):
        x = x0 + (x1 - x0) * (i + 0.5) / n
        d = drop[i % 2]
        _thread(cr, x, y, y + d)
        if i % 2 == 0:
            from lib import straw_star
            straw_star(cr, x, y + d + 12, 12, col, lw=1.1)
        else:
            straw_heart(cr, x, y + d + 10, 22, col)


def advent_star(cr, x, y, r=26, col="red", lit=True, cord=40):
    """A folded paper advent star lamp hanging by its cord from (x, y - cord): seven folded points
    lit from inside, with two paper tails hanging below; (x, y) is its centre."""
    line(cr, x, y - cord, x, y - r * 0.6, "ink", 1.2)
    if lit:
        glow(cr, x, y, r * 3.2, "warm", 0.55)
    for sx in (-1, 1):                       # the paper tails under the lowest point
        poly(cr, [(x + sx * 3, y + r * 0.5), (x + sx * 8, y + r * 1.9), (x + sx * 2, y + r * 1.7)])
        fs(cr, shade(col, 0.9), 1.0)
    pts = []
    for i in range(14):
        a = -math.pi / 2 + i * math.pi / 7
        rr = r if i % 2 == 0 else r * 0.48
        pts.append((x + math.cos(a) * rr, y + math.sin(a) * rr))
    poly(cr, pts); fs(cr, col, 1.5)
    # each point folded: a lit half and a shaded half
    for i in range(0, 14, 2):
        tip = pts[i]
        poly(cr, [(x, y), tip, pts[(i + 1) % 14]])
        setc(cr, shade(col, 0.75)); cr.fill()
        line(cr, x, y, tip[0], tip[1], shade(col, 0.6), 0.8)
    if lit:
        circle(cr, x, y, r * 0.3); setc(cr, "#ffe7a0", 0.9); cr.fill()
        for (px, py) in pts[::2]:
            glow(cr, (x + px) / 2, (y + py) / 2, r * 0.35, "#ffd68a", 0.35)
    # the cut-out pattern in the middle
    circle(cr, x, y, r * 0.16); fs(cr, "#fff0c0" if lit else shade(col, 1.3), 0.8)


def candle_arch(cr, x, y, w=130, n=7, col="#7a5232", lit=True):
    """A wooden candle arch (seven electric candles under a stepped bow) standing on a sill at
    base centre (x, y), about w*0.55 tall."""
    h = w * 0.42
    cr.move_to(x - w / 2, y); cr.line_to(x - w / 2, y - h * 0.35)
    cr.curve_to(x - w / 2, y - h * 1.1, x + w / 2, y - h * 1.1, x + w / 2, y - h * 0.35)
    cr.line_to(x + w / 2, y)
    cr.line_to(x + w / 2 - 8, y); cr.line_to(x + w / 2 - 8, y - h * 0.35)
    cr.curve_to(x + w / 2 - 8, y - h * 0.85, x - w / 2 + 8, y - h * 0.85, x - w / 2 + 8, y - h * 0.35)
    cr.line_to(x - w / 2 + 8, y); cr.close_path(); fs(cr, col, 1.4)
    rrect(cr, x - w / 2 - 6, y - 6, w + 12, 7, 2); fs(cr, shade(col, 0.8), 1.3)
    for i in range(n):
        t = (i + 0.5) / n
        cx = x - w / 2 + 8 + (w - 16) * t
        # candle tops follow the bow
        top = y - h * 0.35 - (h * 0.55) * math.sin(math.pi * t) - 4
        rrect(cr, cx - 3, top, 6, y - top - 6, 1.5); fs(cr, "#f4ecd8", 1.0)
        if lit:
            glow(cr, cx, top - 6, 16, "warm", 0.55)
        ellipse(cr, cx, top - 5, 3.2, 5); fs(cr, "#ffd75e" if lit else "#e8e0c8", 0.8)


def orange_garland(cr, x0, y0, x1, y1, sag=30, n=None, size=18):
    """Dried orange slices strung with little tied bundles of cinnamon sticks on a twine."""
    n = n or max(4, int(abs(x1 - x0) / (size * 2.2)))
    pts = _sag_pts(x0, y0, x1, y1, sag, n * 2)
    smooth(cr, pts, close=False); setc(cr, "#9a7a52"); cr.set_line_width(1.2); cr.stroke()
    for i, (x, y) in enumerate(pts[1:-1], 1):
        if i % 2 == 1:
            r = size / 2
            circle(cr, x, y + r * 0.7, r); fs(cr, "#d9761e", 1.3)
            circle(cr, x, y + r * 0.7, r * 0.8); setc(cr, "#f2a93a"); cr.fill()
            for k in range(8):
                a = k * math.pi / 4 + 0.2
                line(cr, x, y + r * 0.7, x + math.cos(a) * r * 0.75, y + r * 0.7 + math.sin(a) * r * 0.75,
                     "#fbe0a0", 1.0)
            circle(cr, x, y + r * 0.7, r * 0.14); setc(cr, "#fbe0a0"); cr.fill()
        elif i % 4 == 0:
            for dx in (-3, 0, 3):
                rrect(cr, x + dx - 1.8, y - 1, 3.6, size * 0.9, 1.4); fs(cr, "#8a4a24", 0.8)
            rrect(cr, x - 6, y + size * 0.3, 12, 3, 1); fs(cr, "red", 0.6)
        else:
            for k in range(3):                # a small star anise
                a = k * math.pi / 3
                line(cr, x - math.cos(a) * 4, y + 4 - math.sin(a) * 4, x + math.cos(a) * 4,
                     y + 4 + math.sin(a) * 4, "#6a3a1e", 2.2)


def bell_ribbon(cr, x, y, length=70, n=3, col="red", bell="gold"):
    """A red velvet ribbon hanging from a bow at (x, y) with n little brass bells down it."""
    rrect(cr, x - 5, y, 10, length, 2); fs(cr, col, 1.2)
    line(cr, x, y + 4, x, y + length - 4, shade(col, 0.8), 1.0)
    poly(cr, [(x - 5, y + length), (x + 5, y + length), (x + 5, y + length + 8), (x, y + length + 3),
              (x - 5, y + length + 8)]); fs(cr, col, 1.2)
    for sx in (-1, 1):                      # the bow
        ellipse(cr, x + sx * 9, y, 9, 5.5); fs(cr, col, 1.2)
        poly(cr, [(x + sx * 2, y + 2), (x + sx * 10, y + 18), (x + sx * 5, y + 19)]); fs(cr, shade(col, 0.9), 1.0)
    circle(cr, x, y, 4); fs(cr, shade(col, 0.85), 1.0)
    for k in range(n):
        by = y + 18 + (length - 18) * (k + 0.6) / n
        r = 6.5 - k * 0.4
        cr.move_to(x - r, by + r * 0.6)
        cr.curve_to(x - r, by - r * 0.6, x - r * 0.6, by - r * 1.1, x, by - r * 1.1)
        cr.curve_to(x + r * 0.6, by - r * 1.1, x + r, by - r * 0.6, x + r, by + r * 0.6)
        cr.close_path(); fs(cr, bell, 1.1)
        circle(cr, x, by + r * 0.8, r * 0.3); fs(cr, shade(bell, 0.7), 0.8)
        line(cr, x - r * 0.5, by - r * 0.4, x - r * 0.3, by + r * 0.2, "#fff3c0", 1.0)


def gingerbread_heart(cr, x, y, size=34, icing="white", ribbon="red", hang=18):
    """An iced gingerbread heart hanging on a ribbon from (x, y - hang); (x, y) is its centre."""
    from lib import heart
    if hang:
        line(cr, x, y - hang, x, y - size * 0.3, ribbon, 1.6)
        circle(cr, x, y - hang, 2.2); fs(cr, ribbon, 0.6)
    heart(cr, x, y, size, "#9a5a2a", 1.5)
    s = size / 2 * 0.78
    cr.move_to(x, y + s * 0.9)
    cr.curve_to(x - s * 1.3, y - s * 0.1, x - s * 0.7, y - s * 1.1, x, y - s * 0.45)
    cr.curve_to(x + s * 0.7, y - s * 1.1, x + s * 1.3, y - s * 0.1, x, y + s * 0.9)
    cr.set_dash([2.5, 2.5]); setc(cr, icing); cr.set_line_width(1.6); cr.stroke(); cr.set_dash([])
    # an iced swirl and three sugar dots in the middle
    cr.arc(x - size * 0.1, y - size * 0.04, size * 0.1, 0.3, math.pi * 1.7)
    setc(cr, icing); cr.set_line_width(1.4); cr.stroke()
    for dx, c in ((size * 0.12, "red"), (size * 0.2, "green"), (size * 0.04, "gold")):
        circle(cr, x + dx, y + size * 0.08 - abs(dx) * 0.3, size * 0.04); setc(cr, c); cr.fill()


def fir_garland(cr, x0, y0, x1, y1, sag=30, cones=True, bows="red", berries=True, rng=None, thick=14):
    """A rope of fir greenery swagged between two points, with pine cones, red berries and bows."""
    n = max(8, int(abs(x1 - x0) / 7))
    pts = _sag_pts(x0, y0, x1, y1, sag, n)
    smooth(cr, pts, close=False); setc(cr, "ink"); cr.set_line_width(thick + 3); cr.set_line_cap(1); cr.stroke()
    smooth(cr, pts, close=False); setc(cr, "#2f5a3a"); cr.set_line_width(thick); cr.stroke()
    # needle sprigs fanning off the rope
    for i, (x, y) in enumerate(pts):
        for k, a in enumerate((-2.4, -1.9, 1.9, 2.4, 0.9, -0.9)):
            a += (i % 3) * 0.15
            ln = thick * (0.6 + 0.15 * ((i + k) % 3))
            line(cr, x, y, x + math.cos(a) * ln, y + math.sin(a) * ln, ["#3f7a4a", "#2a4e33", "#5a8a52"][(i + k) % 3],
                 1.6)
    step = max(3, n // 6)
    for i in range(step // 2, n, step):
        x, y = pts[i]
        if cones:
            cr.save(); cr.translate(x + 4, y + thick * 0.5); cr.rotate(0.25)
            ellipse(cr, 0, 0, 4.5, 8); fs(cr, "#7a4e2a", 1.1)
            for k in range(3):
                line(cr, -3.5, -4 + k * 4, 3.5, -2 + k * 4, "#4a2e18", 0.9)
            cr.restore()
        if berries:
            for dx, dy in ((-6, 2), (-3, 5), (-8, 6)):
                circle(cr, x + dx, y + dy, 2.6); fs(cr, "#c62f2b", 0.7)
    if bows:
        for x, y in (pts[0], pts[-1]):
            for sx in (-1, 1):
                ellipse(cr, x + sx * 8, y, 8, 5); fs(cr, bows, 1.1)
            poly(cr, [(x - 2, y + 2), (x - 8, y + 22), (x - 3, y + 20)]); fs(cr, bows, 1.0)
            poly(cr, [(x + 2, y + 2), (x + 8, y + 22), (x + 3, y + 20)]); fs(cr, bows, 1.0)
            circle(cr, x, y, 3.5); fs(cr, shade(bows, 0.8), 0.9)


TOMTE_CAPS = ("red", "#2f6a3c", "red", "#3a5a8c", "#b5442f", "red")


def tomte_figure(cr, x, y, h=34, cap="red", coat="#8a8f98", beard=True):
    """A small turned and painted wooden tomte standing at (x, y), about h tall: a long cone cap
    over a big beard and a round nose, no face but the nose."""
    w = h * 0.5
    rrect(cr, x - w / 2, y - h * 0.45, w, h * 0.45, w * 0.25); fs(cr, coat, 1.2)
    line(cr, x, y - h * 0.4, x, y - 1, shade(coat, 0.75), 0.9)
    if beard:
        cr.move_to(x - w * 0.48, y - h * 0.5)
        cr.curve_to(x - w * 0.5, y - h * 0.2, x - w * 0.1, y - h * 0.12, x, y - h * 0.08)
        cr.curve_to(x + w * 0.1, y - h * 0.12, x + w * 0.5, y - h * 0.2, x + w * 0.48, y - h * 0.5)
        cr.close_path(); fs(cr, "#f3eee2", 1.1)
    # the cap pulled down to the nose, its tip bent over
    cr.move_to(x - w * 0.56, y - h * 0.5)
    cr.curve_to(x - w * 0.4, y - h * 0.8, x - w * 0.1, y - h * 1.0, x + w * 0.2, y - h * 1.02)
    cr.curve_to(x + w * 0.35, y - h * 0.95, x + w * 0.3, y - h * 0.8, x + w * 0.56, y - h * 0.5)
    cr.close_path(); fs(cr, cap, 1.2)
    circle(cr, x + w * 0.24, y - h * 1.0, h * 0.05); fs(cr, "#f3eee2", 0.8)
    circle(cr, x, y - h * 0.49, h * 0.07); fs(cr, "#e8a488", 0.9)


def tomte_row(cr, x0, x1, y, n=5, h=34, caps=TOMTE_CAPS):
    """A row of small wooden tomte figures of different heights standing on a shelf or sill at y."""
    coats = ("#8a8f98", "#6a4a32", "#b5442f", "#3a5a8c", "#8a8f98", "#2f6a3c")
    for i in range(n):
        x = x0 + (x1 - x0) * (i + 0.5) / n
        hh = h * (0.78, 1.0, 0.66, 0.9, 0.72, 1.05)[i % 6]
        tomte_figure(cr, x, y, hh, caps[i % len(caps)], coats[(i * 2 + 1) % len(coats)], beard=i % 3 != 2)


def paper_snowflake(cr, x, y, r=20, col="white", hang=24, rot=0.0):
    """A snowflake cut from folded white paper (six arms with cut-out holes), hanging on a thread
    from (x, y - r - hang); (x, y) is its centre. hang=0: stuck flat on a pane."""
    if hang:
        line(cr, x, y - r - hang, x, y - r * 0.8, "#8a7a6a", 0.9)
    cr.save(); cr.translate(x, y); cr.rotate(rot)
    cr.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    pts = []
    for i in range(6):
        a = i * math.pi / 3
        ca, sa = math.cos(a), math.sin(a)
        pa = lambda u, v: (ca * u - sa * v, sa * u + ca * v)  # noqa: E731
        for u, v in ((r * 0.32, -r * 0.16), (r * 0.55, -r * 0.3), (r * 0.62, -r * 0.12), (r, -r * 0.1),
                     (r, r * 0.1), (r * 0.62, r * 0.12), (r * 0.55, r * 0.3), (r * 0.32, r * 0.16)):
            pts.append(pa(u, v))
    poly(cr, pts)
    for i in range(6):                       # the cut-outs
        a = i * math.pi / 3 + math.pi / 6
        circle(cr, math.cos(a) * r * 0.36, math.sin(a) * r * 0.36, r * 0.06)
        a2 = i * math.pi / 3
        circle(cr, math.cos(a2) * r * 0.78, math.sin(a2) * r * 0.78, r * 0.05)
    circle(cr, 0, 0, r * 0.12)
    fs(cr, col, 1.1)
    cr.set_fill_rule(cairo.FILL_RULE_WINDING)
    cr.restore()


def spruce(cr, rng, x, y, h, col, snow=True, sway=0.0, bare=0.0, wide=1.0):
    """A wild forest spruce grown its own way: every branch layer droops at its own length on
    each side, some are broken or thin, the top leans with the wind, snow lies in clumps."""
    n = max(5, min(13, int(h / 30)))
    dark = shade(col, 0.75)
    cr.rectangle(x - h * 0.02, y - h * 0.12, h * 0.04, h * 0.12); fs(cr, "#3a2a20", 1.2)
    layers = []
    for i in range(n):
        t = i / (n - 1)
        ly = y - h * 0.08 - (1 - t) * h * 0.86
        cx = x + sway * (1 - t) ** 2 * h * 0.08
        w = h * 0.34 * wide * (0.12 + 0.88 * t ** 0.9)
        wl = w * rng.uniform(0.75, 1.2) * (0.55 if rng.random() < bare else 1.0)
        wr = w * rng.uniform(0.75, 1.2) * (0.55 if rng.random() < bare else 1.0)
        layers.append((cx, ly, wl, wr, t))
    for cx, ly, wl, wr, t in reversed(layers):
        dh = h * 0.11
        droop = h * 0.05 * (0.6 + t)
        pts = [(cx, ly - dh)]
        pts.append((cx - wl * 0.55, ly - dh * 0.2 + droop * 0.2))
        pts.append((cx - wl, ly + droop))
        k = 4 + int(t * 3)
        for m in range(1, k):
            u = m / k
            px = cx - wl + u * (wl + wr)
            pts.append((px, ly + droop * (1 - abs(2 * u - 1)) * 0.2 + (m % 2) * h * 0.028 + rng.uniform(-2, 3)))
        pts.append((cx + wr, ly + droop))
        pts.append((cx + wr * 0.55, ly - dh * 0.2 + droop * 0.2))
        poly(cr, pts); fs(cr, col if rng.random() < 0.6 else dark, 1.5)
        # needles: a few strokes of darker green along the underside
        for m in range(3):
            u = rng.uniform(0.15, 0.85)
            px = cx - wl + u * (wl + wr)
            line(cr, px, ly + droop * 0.3, px + rng.uniform(-8, 8), ly - dh * 0.3, dark, 1.6)
        if snow:
            for side, ww in ((-1, wl), (1, wr)):
                if rng.random() < 0.82:
                    a0, a1 = rng.uniform(0.1, 0.35), rng.uniform(0.65, 0.95)
                    p0 = (cx + side * ww * a0, ly - dh * (1 - a0) * 0.8 + droop * a0 * 0.5)
                    p1 = (cx + side * ww * a1, ly - dh * (1 - a1) * 0.75 + droop * a1)
                    th = rng.uniform(3.5, 7) * (0.6 + t * 0.6)
                    smooth(cr, [p0, ((p0[0] + p1[0]) / 2, (p0[1] + p1[1]) / 2 - th), p1,
                                ((p0[0] + p1[0]) / 2, (p0[1] + p1[1]) / 2 + th * 0.3)])
                    fs(cr, "#e8eef8", 1.0)
    tx, ty = layers[0][0], layers[0][1] - h * 0.11
    limb(cr, [(tx, ty + 6), (tx + sway * 4, ty - h * 0.05)], 3, col, 1.2)
    return tx, ty
