"""Extra props and animals that several scenes share and the main library does not draw
(flour sacks, ladders, crates, barrels, jars, hanging hams, skates ..., reindeer of many gaits)."""
import math

import cairo

from lib import (PAL, circle, ellipse, fs, glow, heart, hexc, limb, line, poly, rrect, setc, shade, smooth,
                 star)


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


# A reindeer with its own gait, head carriage and antlers, so no two in a team match.

# legs far-hind, near-hind, far-front, near-front as (hip, knee/hock, hoof) in local units;
# the library reindeer's hips sit on the body at y -42, feet at 0
DEER_LEGS = {
    "stand": [((-30, -42), (-37, -20), (-31, 0)), ((-22, -42), (-29, -20), (-21, 0)),
              ((24, -42), (25, -20), (23, 0)), ((32, -42), (33, -20), (34, 0))],
    "walk": [((-30, -42), (-42, -22), (-41, 0)), ((-22, -42), (-26, -20), (-13, 0)),
             ((24, -42), (20, -20), (13, 0)), ((32, -42), (44, -26), (41, -6))],
    "stamp": [((-30, -42), (-37, -20), (-33, 0)), ((-22, -42), (-27, -20), (-18, 0)),
              ((24, -42), (24, -20), (21, 0)), ((32, -42), (48, -32), (44, -14))],
    # flying gallop: forelegs folded up under the chest, hind legs thrown out behind
    "leap": [((-30, -42), (-50, -36), (-70, -30)), ((-22, -42), (-44, -30), (-60, -22)),
             ((24, -42), (42, -30), (30, -22)), ((32, -42), (52, -36), (42, -26))],
    # all four legs tucked up, gliding
    "tuck": [((-30, -42), (-22, -28), (-38, -24)), ((-22, -42), (-12, -28), (-28, -22)),
             ((24, -42), (40, -30), (26, -28)), ((32, -42), (48, -34), (36, -30))],
    # stretched out fore and aft, the classic flying pose
    "stretch": [((-30, -42), (-46, -40), (-64, -36)), ((-22, -42), (-38, -34), (-56, -28)),
                ((24, -42), (42, -50), (58, -54)), ((32, -42), (50, -44), (66, -48))],
    # springing off the snow: hind hooves still down, forelegs pulled up high
    "takeoff": [((-30, -42), (-40, -22), (-46, 0)), ((-22, -42), (-30, -18), (-34, 2)),
                ((24, -42), (44, -50), (38, -36)), ((32, -42), (54, -46), (50, -30))],
}

# head carriage: poll position, angle of the head, neck bend point
DEER_HEADS = {
    "up": (62, -100, -0.35, (48, -76)),
    "high": (76, -88, -0.15, (56, -72)),       # neck stretched forward in flight
    "reach": (84, -70, 0.2, (60, -64)),        # head low and forward, pulling hard
    "call": (58, -106, -0.8, (46, -78)),       # nose in the air, bellowing
    "down": (66, -24, 0.9, (48, -50)),         # grazing
    "nod": (68, -84, 0.45, (52, -74)),         # chin tucked, shaking the bells
}


def _deer_antlers(cr, size, style, lw, col="#d9c29a"):
    for side, off in ((0, 0), (1, 6)):
        c = shade(col, 0.85 if side == 0 else 1.0)
        bx = -4 + off * 0.5
        if style == 0:       # tall, sweeping back with forward tines
            a = [(bx, -8), (bx - 6 - off, -26 * size), (bx - 2 - off, -40 * size), (bx + 8 - off, -50 * size)]
            tines = ((1, 9, -8), (2, 10, -4), (2, -8, -8))
        elif style == 1:     # wide and low, swept back like a crown
            off *= 1.6
            a = [(bx, -8), (bx - 6 - off, -22 * size), (bx - 14 - off, -36 * size), (bx - 8 - off, -48 * size)]
            tines = ((0, 12, -10), (2, 11, -5), (3, 8, -3))
        else:                # young: short forked spikes
            a = [(bx, -8), (bx - 3 - off, -20 * size), (bx + 2 - off, -30 * size)]
            tines = ((1, 8, -6),)
        limb(cr, a, 3, c, lw * 0.7)
        for i, dx, dy in tines:
            p = a[i]
            limb(cr, [p, (p[0] + dx * size, p[1] + dy * size)], 2.6, c, lw * 0.7)


def deer(cr, x, y, s=1.0, facing="right", body="#8a5b36", legs="stand", head="up", pitch=0.0,
         antlers=1.0, style=0, red_nose=False, harness=None, build=1.0, blanket=None, mouth=False):
    """A reindeer like the library's, but with its own legs, head carriage, antler shape and
    build; pitch (degrees, negative = nose up) tips the whole animal for climbing and diving.
    Returns canvas anchors nose, back (saddle point), collar (trace point), head, rump."""
    flip = -1 if facing == "left" else 1
    ca, sa = math.cos(math.radians(pitch) * flip), math.sin(math.radians(pitch) * flip)

    def P(px, py):
        qx, qy = px * s * flip, py * s
        return (x + qx * ca - qy * sa, y + qx * sa + qy * ca)

    lw = min(max(2.0 * s, 1.0), 3.2) / s
    belly = shade(body, 1.35)
    dark = shade(body, 0.7)
    cr.save(); cr.translate(x, y); cr.rotate(math.radians(pitch) * flip); cr.scale(s * flip, s)
    by = -50
    for i, (hip, knee, hoof) in enumerate(DEER_LEGS[legs]):
        col = dark if i in (0, 2) else body
        limb(cr, [(hip[0], hip[1] * (0.9 + 0.1 * build)), knee, hoof], 8 if i % 2 else 7.5, col, lw)
        ex, ey = hoof[0] - knee[0], hoof[1] - knee[1]
        cr.save(); cr.translate(*hoof); cr.rotate(math.atan2(ey, ex) - math.pi / 2)
        ellipse(cr, 0, 2, 4.5, 3.2); fs(cr, "#3b2a22", lw * 0.7)
        cr.restore()
    # tail, cocked up in flight
    up = legs in ("leap", "tuck", "stretch", "takeoff")
    ellipse(cr, -45, by - (12 if up else 8), 6, 4.5); fs(cr, "white", lw)
    bh = 18 * build
    smooth(cr, [(-44, by - 4), (-30, by - bh - 1), (0, by - bh), (30, by - bh - 1), (45, by - 10),
                (45, by + 7), (30, by + bh * 0.8), (0, by + bh * 0.7), (-30, by + bh * 0.8), (-46, by + 8)])
    fs(cr, body, lw)
    smooth(cr, [(-26, by + 10), (0, by + 4), (26, by + 10), (0, by + bh * 0.7 - 0.5)]); fs(cr, belly, 0)
    if blanket:
        smooth(cr, [(-16, by - bh + 1), (10, by - bh + 1), (14, by + 4), (-12, by + 6)]); fs(cr, blanket, lw * 0.8)
        for k in range(3):
            circle(cr, -10 + k * 10, by + 3, 1.8); fs(cr, "gold", 0)
    hx, hy, ang, mid = DEER_HEADS[head]
    limb(cr, [(34, by - 6), mid, (hx - 6, hy + 6)], 17, body, lw)
    if head != "down":
        # the pale shaggy ruff down the throat
        tx, ty = (mid[0] + hx) / 2 + 4, (mid[1] + hy) / 2 + 10
        smooth(cr, [(tx - 4, ty - 4), (tx + 4, ty + 2), (mid[0] + 8, mid[1] + 10), (52, by - 8), (46, by + 2),
                    (42, by - 10), (mid[0] - 2, mid[1] + 8)])
        fs(cr, "#efe2c8", 0)
        for k in range(3):
            line(cr, 47 + k * 2, by - 4 - k * 8, 51 + k * 2, by - 1 - k * 8, shade("#efe2c8", 0.85), 1.2)
    if harness:
        # collar round the base of the neck with bells, a belly band behind the shoulders
        limb(cr, [(38, by - 22), (31, by + 6)], 6, harness, lw * 0.7)
        limb(cr, [(-18, by - bh + 1), (-18, by + bh * 0.7)], 5, harness, lw * 0.7)
        for k in range(3):
            circle(cr, 37.5 - k * 3, by - 16 + k * 9, 3); fs(cr, "gold", lw * 0.6)
    cr.save(); cr.translate(hx, hy); cr.rotate(ang)
    ellipse(cr, -4, -9, 3, 7); fs(cr, dark, lw * 0.8)
    smooth(cr, [(-11, -8), (4, -9), (19, -5), (23, 3), (13, 9), (-9, 9)]); fs(cr, body, lw)
    ellipse(cr, 15, 3, 7, 5); fs(cr, shade(body, 1.3), 0)
    circle(cr, 2, -2, 2.3); fs(cr, "ink", 0)
    circle(cr, 2.7, -2.8, 0.8); fs(cr, "white", 0)
    if mouth:
        line(cr, 12, 7, 21, 6, "ink", 1.4)
        ellipse(cr, 16, 8, 3, 2); fs(cr, "#8a3030", 0.8)
    circle(cr, 20, 1, 4.2 if red_nose else 2.6)
    fs(cr, "#e0302a" if red_nose else "#3b2a22", lw * 0.7)
    if antlers:
        _deer_antlers(cr, antlers, style, lw)
    cr.restore()
    cr.restore()
    nose = P(hx + 20 * math.cos(ang) - math.sin(ang), hy + 20 * math.sin(ang) + math.cos(ang))
    if red_nose:
        glow(cr, nose[0], nose[1], 22 * s, "#ff5040", 0.55)
    return {"nose": nose, "back": P(-4, by - bh), "collar": P(40, by - 14), "head": P(hx, hy),
            "rump": P(-44, by), "chest": P(44, by)}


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
