"""Characters: elves (nisser), Santa, reindeer, Pibbo the penguin, animals and people.

Every figure is placed by its feet (x, y = ground point), scaled by s, and faces right unless
facing="left" (or "front"). It returns a dict of canvas anchor points ("lhand", "rhand",
"head", "top", ...) so a scene can put things into hands or onto heads.
"""
import cairo
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))), "art"))
import pibbo  # noqa: E402  (the sprite penguin's own drawing code)

from .core import (PAL, Place, circle, ellipse, fs, glow, hexc, limb, line, mix, poly, rrect, setc,
                   shade, smooth)


def _lw(s):
    return min(max(2.0 * s, 1.0), 3.2) / s


def _hoofed_leg(cr, pts, widths, col, lw, hoof="#3b2a22", wide=False, dewclaw=False, size=1.0):
    """A jointed leg for the cloven-hoofed animals: tapering segments stroked ink first and
    colour second so the joints are seamless, then a split hoof turned along the pastern
    (kept flat on the ground when it stands)."""
    for extra, c in ((2 * lw, "ink"), (0, col)):
        for (p0, p1), w in zip(zip(pts, pts[1:]), widths):
            cr.move_to(*p0); cr.line_to(*p1)
            setc(cr, c); cr.set_line_width(w + extra); cr.set_line_cap(1); cr.stroke()
    (ax, ay), (fx, fy) = pts[-2], pts[-1]
    ang = math.atan2(fy - ay, fx - ax) - math.pi / 2
    if fy > -1.5:
        ang = max(-0.35, min(0.35, ang))
    k = 1.18 if wide else 1.0
    cr.save(); cr.translate(fx, fy); cr.rotate(ang); cr.scale(size, size)
    if dewclaw:
        ellipse(cr, -widths[-1] * 0.55, -6, 1.3, 1.1); fs(cr, hoof, 0)
    poly(cr, [(-4.5 * k, -3.5), (3.5 * k, -3.5), (6.5 * k, 2.5), (4.5 * k, 3.5), (-5 * k, 3.5)])
    fs(cr, hoof, lw * 0.8)
    line(cr, 0.8 * k, -1.5, 1.6 * k, 3.2, shade(hoof, 1.6), lw * 0.6)
    cr.restore()


def _tapered(cr, pts, w0, w1, col, lw):
    """An antler beam or horn: a stroke narrowing from w0 to w1 along pts, ink under colour."""
    n = len(pts) - 1
    for extra, c in ((2 * lw, "ink"), (0, col)):
        for i in range(n):
            cr.move_to(*pts[i]); cr.line_to(*pts[i + 1])
            setc(cr, c); cr.set_line_width(w0 + (w1 - w0) * i / max(n - 1, 1) + extra)
            cr.set_line_cap(1); cr.stroke()


def _beam_outline(pts, w0, w1):
    """Left and right edges of a stroke narrowing from w0 to w1 along pts."""
    n = len(pts) - 1
    left, right = [], []
    for i, (px, py) in enumerate(pts):
        a = pts[max(i - 1, 0)]
        b = pts[min(i + 1, n)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        d = math.hypot(dx, dy) or 1
        nx, ny = -dy / d, dx / d
        w = (w0 + (w1 - w0) * i / max(n, 1)) / 2
        left.append((px + nx * w, py + ny * w))
        right.append((px - nx * w, py - ny * w))
    return left, right


def _antler_piece(cr, pts, w0, w1, col, phase):
    """One beam or tine with body: a lit front edge, a shaded back edge and a soft round
    velvet tip. phase 0 = ink pass, 1 = colour and modelling."""
    left, right = _beam_outline(pts, w0, w1)
    tx, ty = pts[-1]
    if phase == 0:
        return
    smooth(cr, left + right[::-1], t=0.2); setc(cr, col); cr.fill()
    circle(cr, tx, ty, w1 * 0.62); setc(cr, col); cr.fill()
    cr.save()
    smooth(cr, left + right[::-1], t=0.2); cr.new_sub_path(); circle(cr, tx, ty, w1 * 0.62); cr.clip()
    # the back of each tine in shade, a thin catch of light down the front
    sh = [((l[0] + r[0] * 2) / 3, (l[1] + r[1] * 2) / 3) for l, r in zip(left, right)]
    cr.move_to(*right[0])
    for q in right[1:]:
        cr.line_to(*q)
    for q in sh[::-1]:
        cr.line_to(*q)
    cr.close_path(); setc(cr, shade(col, 0.74)); cr.fill()
    hi = [((l[0] * 3 + r[0]) / 4, (l[1] * 3 + r[1]) / 4) for l, r in zip(left, right)]
    cr.move_to(*hi[0])
    for q in hi[1:-1]:
        cr.line_to(*q)
    setc(cr, mix(col, "#ffffff", 0.45)); cr.set_line_width(max(w1 * 0.28, 0.6)); cr.set_line_cap(1); cr.stroke()
    # velvet: the growing tip is soft, round and a shade warmer
    circle(cr, tx, ty, w1 * 0.62); setc(cr, mix(col, "#7a5a3e", 0.45)); cr.fill()
    circle(cr, tx - w1 * 0.15, ty - w1 * 0.18, w1 * 0.25); setc(cr, mix(col, "#ffffff", 0.35)); cr.fill()
    cr.restore()


def _antler_ink(cr, pts, w0, w1, lw):
    left, right = _beam_outline(pts, w0, w1)
    smooth(cr, left + right[::-1], t=0.2); cr.new_sub_path(); circle(cr, pts[-1][0], pts[-1][1], w1 * 0.62)
    setc(cr, "ink"); cr.set_line_width(2 * lw); cr.set_line_join(1); cr.stroke()


def _antler(cr, col, lw, k=1.0, style=0):
    """One branching antler in the head's frame (base just behind the eye): a beam sweeping
    back and up and hooking forward at the top, a brow tine over the face, bez, back and top tines.
    style 1 is an old bull's wide crown swept further back, style 2 a yearling's short forks.
    Beam and tines are drawn with body: lit on the front, shaded behind, soft velvet at the tips."""
    beam = [(-3, -8), (-10, -21), (-16, -34), (-15, -46), (-8, -55), (1, -59)]
    tines = [((-6, -13), (3, -18), (9, -19)),        # brow tine reaching forward over the face
             ((-13, -28), (-5, -36), (-2, -41)),      # bez tine
             ((-16, -38), (-24, -44), (-27, -49)),    # back tine
             ((-12, -51), (-14, -59), (-13, -64))]    # the fork at the top
    if style == 1:
        beam = [(-3, -8), (-13, -19), (-24, -29), (-29, -41), (-25, -51), (-16, -56)]
        tines = [((-7, -12), (2, -17), (8, -17)),
                 ((-17, -23), (-9, -32), (-6, -38)),
                 ((-26, -33), (-36, -36), (-41, -40)),
                 ((-28, -44), (-37, -51), (-40, -57)),
                 ((-22, -53), (-22, -61), (-19, -66))]
    elif style == 2:
        beam = [(-3, -8), (-8, -20), (-11, -31), (-8, -40)]
        tines = [((-7, -18), (0, -24), (4, -27)),
                 ((-11, -30), (-17, -36), (-18, -40))]
    beam = [(bx * k, by * k) for bx, by in beam]
    # the beam is rooted inside the skull at every size, so no gap opens over the forehead when
    # the animal is drawn large; the caller clips away the part hidden inside the head
    beam[0] = (-1.0, 3.0)
    tines = [[(tx * k, ty * k) for tx, ty in t] for t in tines]
    # each tine starts inside the beam so it grows out of it
    wb0, wb1 = 5.6 * max(k, 0.7), 3.2 * max(k, 0.7)
    wt0, wt1 = 3.8 * max(k, 0.7), 2.4 * max(k, 0.7)
    for t in tines:
        _antler_ink(cr, t, wt0, wt1, lw * 0.7)
    _antler_ink(cr, beam, wb0, wb1, lw * 0.7)
    for t in tines:
        _antler_piece(cr, t, wt0, wt1, col, 1)
    _antler_piece(cr, beam, wb0, wb1, col, 1)
    for t in tines:
        (ax, ay), (bx, by) = t[0], t[1]
        _antler_piece(cr, [(ax, ay), (ax + (bx - ax) * 0.45, ay + (by - ay) * 0.45)], wt0 * 1.05, wt0, col, 1)


def _antler_on_head(cr, head_pts, at, ang, col, lw, k, style):
    """An antler growing out of the skull: drawn only outside the head's outline, with a knobbly
    burr where the beam breaks through the hide."""
    cr.save()
    cr.rectangle(-4000, -4000, 8000, 8000)
    smooth(cr, head_pts)
    cr.set_fill_rule(cairo.FILL_RULE_EVEN_ODD); cr.clip(); cr.set_fill_rule(cairo.FILL_RULE_WINDING)
    cr.translate(*at); cr.rotate(ang)
    _antler(cr, col, lw, k, style)
    cr.restore()
    # the burr sits on the crown where the beam leaves the head
    cr.save(); cr.translate(*at); cr.rotate(ang)
    wb = 5.6 * max(k, 0.7)
    bx, by = -1.4 - 0.4 * k, -4.2
    cr.translate(bx, by); cr.rotate(-0.12)
    ellipse(cr, 0, 0, wb * 0.62, 1.7); fs(cr, shade(col, 0.82), lw * 0.6)
    for j in (-1, 0, 1):
        circle(cr, j * wb * 0.3, -0.6, 0.55); setc(cr, mix(col, "#ffffff", 0.3)); cr.fill()
    cr.restore()


def _deer_leg(cr, pts, widths, col, lw, hoof="#3b2a22", hind=False):
    """A deer's leg with its joints showing: a muscled forearm or gaskin tapering to a slim
    cannon, a knobbly knee (a pointed hock behind on the hind leg), the round fetlock with the
    pair of dew claws hanging off its back, a short pastern and a broad cloven hoof.
    pts: top, knee/hock, fetlock, ground; widths: at those four points."""
    (t, j, f, g) = pts
    w0, w1, w2, w3 = widths
    pd = math.hypot(g[0] - f[0], g[1] - f[1]) or 1
    dx, dy = (g[0] - f[0]) / pd, (g[1] - f[1]) / pd
    bkx, bky = -dy, dx                       # the back of the pastern
    cd = math.hypot(f[0] - j[0], f[1] - j[1]) or 1
    cx, cy = (f[0] - j[0]) / cd, (f[1] - j[1]) / cd
    cbx, cby = -cy, cx                       # the back of the cannon
    ud = math.hypot(j[0] - t[0], j[1] - t[1]) or 1
    ux, uy = (j[0] - t[0]) / ud, (j[1] - t[1]) / ud
    # the upper leg swells with muscle a third of the way down
    m = (t[0] + (j[0] - t[0]) * 0.35, t[1] + (j[1] - t[1]) * 0.35)
    hoof_pt = (f[0] + (g[0] - f[0]) * 0.55, f[1] + (g[1] - f[1]) * 0.55)
    segs = [(t, m, w0, w0 * 0.95), (m, j, w0 * 0.95, w1 * 0.9), (j, f, w1 * 0.68, w2 * 0.7),
            (f, hoof_pt, w2 * 0.72, w3 * 0.9)]

    def quad(p0, p1, a, b):
        L = math.hypot(p1[0] - p0[0], p1[1] - p0[1]) or 1
        nx, ny = -(p1[1] - p0[1]) / L, (p1[0] - p0[0]) / L
        poly(cr, [(p0[0] + nx * a / 2, p0[1] + ny * a / 2), (p1[0] + nx * b / 2, p1[1] + ny * b / 2),
                  (p1[0] - nx * b / 2, p1[1] - ny * b / 2), (p0[0] - nx * a / 2, p0[1] - ny * a / 2)])

    def shapes():
        for p0, p1, a, b in segs:
            quad(p0, p1, a, b); yield
        circle(cr, m[0], m[1], w0 * 0.5); yield
        # knee knob / hock point
        if hind:
            kx, ky = j[0] - ux * w1 * 0.2 + cbx * w1 * 0.15, j[1] - uy * w1 * 0.2 + cby * w1 * 0.15
            poly(cr, [(j[0] - ux * w1 * 1.1 + cbx * w1 * 0.2, j[1] - uy * w1 * 1.1 + cby * w1 * 0.2),
                      (j[0] + cbx * w1 * 0.78 - ux * w1 * 0.2, j[1] + cby * w1 * 0.78 - uy * w1 * 0.2),
                      (j[0] + cx * w1 * 0.7 + cbx * w1 * 0.3, j[1] + cy * w1 * 0.7 + cby * w1 * 0.3)])
            yield
            circle(cr, j[0], j[1], w1 * 0.55); yield
        else:
            circle(cr, j[0] - cbx * w1 * 0.12, j[1] - cby * w1 * 0.12, w1 * 0.66); yield
        circle(cr, f[0] + bkx * w2 * 0.14, f[1] + bky * w2 * 0.14, w2 * 0.62); yield

    for extra, c in ((2 * lw, "ink"), (0, col)):
        for _ in shapes():
            if extra:
                setc(cr, c); cr.set_line_width(extra); cr.set_line_join(1); cr.stroke_preserve()
            setc(cr, c); cr.fill()
    # the cannon's shaded back edge and the tendon line, so the leg is round, not a plank
    cr.move_to(j[0] + cbx * w1 * 0.2, j[1] + cby * w1 * 0.2)
    cr.line_to(f[0] + cbx * w2 * 0.15, f[1] + cby * w2 * 0.15)
    setc(cr, shade(col, 0.72)); cr.set_line_width(w2 * 0.35); cr.set_line_cap(1); cr.stroke()
    cr.move_to(*m); cr.line_to(*j)
    setc(cr, mix(col, "#ffffff", 0.18)); cr.set_line_width(max(w1 * 0.18, 0.6)); cr.stroke()
    # pale winter socks above the hooves
    circle(cr, f[0] + dx * w2 * 0.4, f[1] + dy * w2 * 0.4, w2 * 0.5); setc(cr, mix(col, "#f3e8cf", 0.55)); cr.fill()
    # dew claws off the back of the fetlock
    for k, off in ((0, 0.0), (1, 1.0)):
        ex = f[0] + bkx * w2 * (0.72 + 0.12 * k) + dx * (w2 * (0.05 + 0.3 * k))
        ey = f[1] + bky * w2 * (0.72 + 0.12 * k) + dy * (w2 * (0.05 + 0.3 * k))
        cr.save(); cr.translate(ex, ey); cr.rotate(math.atan2(dy, dx))
        ellipse(cr, 0, 0, w2 * 0.36, w2 * 0.22); fs(cr, shade(hoof, 0.9 + 0.2 * k), lw * 0.6)
        cr.restore()
    # the hoof: two broad toes, flat on the snow when the animal stands
    ang = math.atan2(dy, dx) - math.pi / 2
    if g[1] > -1.5:
        ang = max(-0.3, min(0.3, ang))
    hs = w3 / 6.6
    cr.save(); cr.translate(g[0], g[1]); cr.rotate(ang); cr.scale(hs, hs)
    smooth(cr, [(-5.5, -4.5), (3.5, -4.5), (7.5, 1.5), (6.5, 3.6), (-5.5, 3.6), (-6.5, -1)], t=0.15)
    fs(cr, hoof, lw * 0.8 / hs)
    line(cr, 1.2, -3.5, 2.2, 3.6, shade(hoof, 1.7), lw * 0.6 / hs)
    line(cr, -4.5, -2.5, 4, -2.5, shade(hoof, 1.35), lw * 0.4 / hs)
    cr.restore()


# per gait: near-front, far-front, near-hind, far-hind as (top, knee/hock, fetlock, hoof)
_DEER_GAITS = {
    "stand": [[(34, -48), (37, -24), (35, -8), (39, 0)], [(25, -48), (27, -24), (26, -8), (30, 0)],
              [(-34, -50), (-44, -26), (-38, -8), (-35, 0)], [(-25, -50), (-34, -26), (-29, -8), (-26, 0)]],
    "walk": [[(34, -48), (44, -27), (42, -11), (47, -4)], [(25, -48), (22, -24), (16, -8), (17, 0)],
             [(-34, -50), (-46, -26), (-48, -8), (-47, 0)], [(-25, -50), (-29, -26), (-18, -9), (-15, 0)]],
    # pawing the snow: the near foreleg lifted and folded at the knee
    "stamp": [[(34, -48), (50, -34), (46, -18), (50, -14)], [(25, -48), (27, -24), (26, -8), (28, 0)],
              [(-34, -50), (-42, -25), (-39, -8), (-37, 0)], [(-25, -50), (-32, -25), (-27, -8), (-24, 0)]],
    # flying gallop: forelegs reaching and folding, hind legs thrown out behind
    "fly": [[(34, -48), (52, -46), (64, -51), (69, -53)], [(25, -48), (42, -38), (35, -27), (39, -23)],
            [(-34, -50), (-50, -40), (-63, -36), (-69, -36)], [(-25, -50), (-42, -35), (-55, -28), (-60, -25)]],
    # bounding: both forelegs folded up under the chest, hind legs kicked out behind
    "leap": [[(34, -48), (52, -38), (42, -27), (46, -23)], [(25, -48), (42, -34), (31, -26), (34, -22)],
             [(-34, -50), (-53, -42), (-67, -37), (-73, -36)], [(-25, -50), (-45, -36), (-59, -29), (-64, -27)]],
    # gliding with all four legs tucked up
    "tuck": [[(34, -48), (49, -36), (37, -29), (41, -25)], [(25, -48), (39, -35), (28, -29), (31, -26)],
             [(-34, -50), (-25, -34), (-40, -31), (-45, -28)], [(-25, -50), (-15, -34), (-30, -29), (-35, -26)]],
    # the long flying stretch, fore and aft
    "stretch": [[(34, -48), (54, -52), (68, -58), (74, -60)], [(25, -48), (46, -45), (60, -49), (66, -51)],
                [(-34, -50), (-53, -43), (-67, -40), (-73, -40)], [(-25, -50), (-45, -38), (-59, -33), (-64, -31)]],
    # springing off the snow: hind hooves still down, forelegs pulled up high
    "takeoff": [[(34, -48), (53, -58), (47, -40), (51, -36)], [(25, -48), (45, -54), (40, -38), (44, -34)],
                [(-34, -50), (-45, -26), (-51, -8), (-51, 0)], [(-25, -50), (-35, -25), (-39, -7), (-38, 1)]],
}
_FLYING = ("fly", "leap", "tuck", "stretch")

# head carriage: poll (x, y), head angle, crest of the neck from the withers to behind the ears,
# throat from under the jaw down to the chest; and the pale mane (None = follows the throat)
_DEER_HEADS = {
    "up": (62, -100, -0.35, [(24, -74), (36, -84), (46, -96)], [(60, -82), (52, -64), (46, -54), (34, -62)],
           [(60, -84), (54, -70), (50, -58), (47, -50), (44, -46), (48, -52), (42, -54), (46, -62), (40, -64),
            (46, -72), (42, -74), (50, -82), (48, -86)]),
    "down": (66, -24, 0.9, [(22, -72), (40, -72), (54, -54)], [(52, -30), (46, -40), (40, -50), (30, -60)],
             [(54, -30), (50, -38), (46, -38), (47, -44), (42, -46), (44, -52), (38, -56), (38, -62)]),
    "high": (76, -88, -0.15, [(24, -74), (42, -82), (58, -89)], [(74, -74), (60, -64), (48, -54), (34, -62)], None),
    "reach": (84, -70, 0.2, [(24, -74), (44, -79), (64, -81)], [(78, -58), (62, -52), (47, -50), (34, -62)], None),
    "call": (58, -106, -0.8, [(24, -74), (34, -87), (42, -99)], [(63, -90), (55, -70), (46, -54), (34, -62)], None),
    "nod": (68, -84, 0.45, [(24, -74), (40, -85), (55, -93)], [(64, -68), (55, -60), (46, -54), (34, -62)], None),
}


class _Tilt(Place):
    """Place tipped by pitch degrees (negative = nose up) for climbing and diving animals."""

    def __init__(self, x, y, s, flip=False, pitch=0.0):
        super().__init__(x, y, s, flip)
        self.a = math.radians(pitch) * (-1 if flip else 1)
        self.c, self.sn = math.cos(self.a), math.sin(self.a)

    def __call__(self, px, py):
        qx, qy = px * self.sx, py * self.s
        return (self.x + qx * self.c - qy * self.sn, self.y + qx * self.sn + qy * self.c)

    def enter(self, cr):
        cr.save()
        cr.translate(self.x, self.y)
        cr.rotate(self.a)
        cr.scale(self.sx, self.s)


def _mane_along(spine, head_end):
    """A shaggy mane hanging along the throat: out along the throat, back in zigzags."""
    outer, inner = [], []
    for i in range(len(spine) - 1):
        (ax, ay), (bx, by) = spine[i], spine[i + 1]
        d = math.hypot(bx - ax, by - ay) or 1
        nx, ny = -(by - ay) / d, (bx - ax) / d      # points back into the neck
        for t in (0.0, 0.5):
            px, py = ax + (bx - ax) * t, ay + (by - ay) * t
            outer.append((px - nx * 1.5, py - ny * 1.5))
            k = len(inner)
            inner.append((px + nx * (4 if k % 2 else 9), py + ny * (4 if k % 2 else 9)))
    outer.append(spine[-1])
    return outer[1:] + inner[::-1][:-1] + [head_end]


def reindeer(cr, x, y, s=1.0, facing="right", body="#8a5b36", legs="stand", red_nose=False,
             harness=None, antlers=True, head="up", pitch=0.0, build=1.0, antler_style=0, blanket=None,
             mouth=False):
    """A reindeer in side view, about 130*s tall to the antler tips and 120*s long.
    legs: "stand", "walk", "stamp", "fly", "leap", "tuck", "stretch" or "takeoff"; head: "up", "down"
    (grazing), "high" (stretched forward), "reach" (low, pulling), "call" (nose in the air), "nod".
    pitch (degrees, negative = nose up) tips the animal; build deepens the body; antlers may be a
    size factor; antler_style 0 tall, 1 wide crown, 2 young forks. blanket: a saddle cloth colour.
    harness: colour of a harness with golden bells, or None.
    Returns anchors nose, muzzle, back, head, harness, chest, collar, rump."""
    flip = facing == "left"
    P = _Tilt(x, y, s, flip, pitch)
    lw = _lw(s)
    pale = mix(body, "#f3e8cf", 0.72)
    dark = shade(body, 0.68)
    hoof = "#4a3428"
    gait = _DEER_GAITS.get(legs, _DEER_GAITS["stand"])
    by = -50
    hx, hy, ang, crest, throat, mane = _DEER_HEADS.get(head, _DEER_HEADS["up"])
    H = lambda u, v: _hl(P, ang, hx, hy, u, v)  # noqa: E731
    B = lambda pts: [(px, -52 + (py + 52) * build) for px, py in pts]  # noqa: E731
    ak = 1.0 if antlers is True else float(antlers or 0)
    P.enter(cr)
    cr.set_line_join(1)
    # far legs in shadow, then the far antler behind the head
    _deer_leg(cr, gait[1], (11, 6, 5.6, 5), dark, lw, hoof)
    _deer_leg(cr, gait[3], (14, 6.4, 5.6, 5), dark, lw, hoof, hind=True)
    head_pts = [H(-10, -6), H(0, -9), H(10, -7), H(20, -5), H(25, -2), H(27, 2), H(26, 7), H(19, 9),
                H(10, 9), H(2, 11), H(-6, 9), H(-11, 2)]
    if ak:
        _antler_on_head(cr, head_pts, H(5, -3), ang + 0.38, shade("#cfae80", 0.8), lw, 0.92 * ak, antler_style)
    # far ear
    cr.save(); cr.translate(*H(-3, -5)); cr.rotate(ang - 0.9)
    ellipse(cr, -6, 0, 7, 3); fs(cr, dark, lw * 0.8)
    cr.restore()
    # neck, head and body as one silhouette: ink all outlines first, then fill them together
    # a deep chest behind the forelegs, the belly rising to a tucked-up flank before the stifle,
    # the croup rounding down over a full rump
    body_pts = B([(47, -58), (42, -71), (30, -78), (14, -72), (-6, -70), (-24, -70), (-38, -67), (-47, -60),
                  (-51, -52), (-47, -45), (-39, -44), (-30, -50), (-18, -45), (0, -40), (16, -37), (30, -37),
                  (42, -41), (50, -50)])
    neck = crest + [H(-6, -7), H(-9, 2), H(2, 9), H(6, 10)] + throat
    thigh = B([(-28, -62), (-44, -62), (-51, -52), (-47, -44), (-38, -40), (-30, -46)])
    shapes = (body_pts, neck, head_pts)
    for pts in shapes:
        smooth(cr, pts)
    setc(cr, "ink"); cr.set_line_width(2 * lw); cr.stroke()
    _deer_leg(cr, gait[0], (12.5, 6.6, 6, 5.4), body, lw, hoof)
    _deer_leg(cr, gait[2], (16, 7, 6, 5.4), body, lw, hoof, hind=True)
    for pts in shapes:
        smooth(cr, pts)
        setc(cr, body); cr.fill()
    # shadow side: the lower flank and under the neck, with the pale belly below it
    cr.save(); smooth(cr, body_pts); cr.clip()
    smooth(cr, B([(-52, -52), (-30, -48), (-8, -46), (14, -44), (34, -46), (52, -44), (52, -20), (-52, -20)]))
    setc(cr, dark, 0.55); cr.fill()
    # the pale flank stripe and belly following the underline up into the flank
    smooth(cr, B([(-34, -43), (-26, -49), (-10, -47), (8, -44), (26, -42), (36, -43), (28, -35), (4, -37),
                  (-14, -40), (-28, -43)]))
    setc(cr, pale); cr.fill()
    # light along the top of the back and over the round of the ribs
    smooth(cr, B([(28, -75), (10, -69), (-10, -67), (-30, -66), (-38, -62), (-26, -63), (-6, -64), (14, -65)]))
    setc(cr, shade(body, 1.16), 0.8); cr.fill()
    smooth(cr, B([(20, -50), (4, -54), (-14, -53), (-20, -48)]), close=False)
    setc(cr, "ink", 0.3); cr.set_line_width(lw * 0.8); cr.stroke()
    # pale rump patch round the tail
    smooth(cr, B([(-40, -66), (-46, -46), (-52, -52), (-50, -64)])); setc(cr, pale); cr.fill()
    if blanket:
        # a saddle cloth over the back with a gold-studded hem
        smooth(cr, B([(-22, -80), (14, -80), (16, -58), (12, -46), (-18, -45), (-24, -58)])); fs(cr, blanket, lw * 0.8)
        smooth(cr, B([(16, -56), (12, -46), (-18, -45), (-24, -56)]), close=False)
        setc(cr, shade(blanket, 0.7)); cr.set_line_width(3); cr.stroke()
        for k in range(4):
            circle(cr, *B([(-16 + k * 9, -48.5)])[0], 1.6); fs(cr, "gold", 0)
    cr.restore()
    # the near thigh over the hind leg, and the shoulder blade
    smooth(cr, thigh); setc(cr, body); cr.fill()
    smooth(cr, B([(-30, -60), (-36, -48), (-42, -34)]), close=False)
    setc(cr, "ink", 0.55); cr.set_line_width(lw * 0.9); cr.stroke()
    smooth(cr, B([(30, -70), (24, -58), (28, -46)]), close=False)
    setc(cr, "ink", 0.45); cr.set_line_width(lw * 0.8); cr.stroke()
    if not blanket:
        smooth(cr, B([(-20, -64), (0, -66), (22, -68)]), close=False)
        setc(cr, shade(body, 1.18), 0.7); cr.set_line_width(3); cr.stroke()
    # short white tail, cocked in flight
    cr.save(); cr.translate(*B([(-45, -64)])[0]); cr.rotate(-0.9 if legs in _FLYING else -0.45)
    smooth(cr, [(2, -2), (-4, -3.5), (-9, -1), (-4, 2.5), (2, 2)]); fs(cr, "#f6f1e4", lw * 0.8)
    cr.restore()
    # the shaggy pale mane hanging down the throat to the chest
    if mane:
        mane = [H(4, 9)] + mane + [H(-2 if head == "up" else -4, 9 if head == "up" else 8)]
    else:
        mane = _mane_along([H(4, 9)] + throat[:2] + [(44, -46)], H(-3, 8))
    smooth(cr, mane, t=0.25); fs(cr, pale, lw * 0.7)
    for k in range(1, len(mane) - 3, 2):
        p = mane[k]
        cr.move_to(p[0] - 6, p[1] - 4); cr.line_to(p[0] - 1, p[1])
        setc(cr, shade(pale, 0.78)); cr.set_line_width(1.1); cr.stroke()
    # the head: pale muzzle, dark nose, eye with a lid line, the near ear
    smooth(cr, [H(14, -5), H(20, -5), H(25, -2), H(27, 2), H(26, 7), H(19, 9), H(12, 7), H(12, 0)])
    setc(cr, pale); cr.fill()
    smooth(cr, [H(-4, 6), H(4, 4), H(10, 7), H(6, 10), H(-2, 10)]); setc(cr, dark, 0.45); cr.fill()
    ex, ey = H(2, -2)
    circle(cr, ex, ey, 2.4); fs(cr, "ink", 0)
    circle(cr, ex + 0.7, ey - 0.8, 0.8); fs(cr, "white", 0)
    cr.move_to(*H(-1, -5)); cr.line_to(*H(5, -5.2)); setc(cr, "ink", 0.6); cr.set_line_width(lw * 0.6); cr.stroke()
    nx, ny = H(24, 0.5)
    if red_nose:
        circle(cr, nx, ny, 4.4); fs(cr, "#e0302a", lw * 0.7)
        circle(cr, nx - 1.2, ny - 1.4, 1.3); fs(cr, "#ff9a8a", 0)
    else:
        smooth(cr, [H(22, -2.5), H(26, -1), H(27.5, 2.5), H(24, 3)]); fs(cr, "#3b2a22", 0)
    if mouth:
        # bellowing: the jaw dropped open under the muzzle
        smooth(cr, [H(25, 5), H(24, 10), H(16, 10), H(14, 7)]); fs(cr, "#8a3030", lw * 0.6)
    else:
        cr.move_to(*H(26, 6)); cr.line_to(*H(19, 7)); setc(cr, "ink"); cr.set_line_width(lw * 0.6); cr.stroke()
    cr.save(); cr.translate(*H(-4, -6)); cr.rotate(ang - 0.55)
    smooth(cr, [(2, 0), (-6, -4), (-15, -2), (-6, 3)]); fs(cr, body, lw * 0.8)
    smooth(cr, [(-2, 0), (-7, -2), (-12, -1), (-6, 1)]); setc(cr, pale); cr.fill()
    cr.restore()
    if ak:
        _antler_on_head(cr, head_pts, H(-1, -3), ang, "#cfae80", lw, ak, antler_style)
    if harness:
        hw = lw * 0.7
        # collar round the base of the neck, a belly band behind the shoulders, bells on both
        if head == "up":
            collar = [(38, -80), (48, -70), (50, -56)]
        elif head == "down":
            collar = [(30, -74), (46, -66), (50, -50)]
        else:
            (ax, ay), (bx, by2) = crest[1], crest[0]
            top = (ax + (bx - ax) * 0.2 + 2, ay + (by2 - ay) * 0.2)
            collar = [top, ((top[0] + 50) / 2 + 3, (top[1] - 56) / 2 + 2), (50, -56)]
        limb(cr, collar, 5.5, harness, hw)
        limb(cr, B([(-18, -68), (-17, -52), (-18, -35)]), 5, harness, hw)
        (c0x, c0y), (c1x, c1y), (c2x, c2y) = collar
        bells = [((c0x + c1x) / 2 + 2, (c0y + c1y) / 2 + 1), (c1x + 1.5, c1y + 1), ((c1x + c2x) / 2 + 1.5, (c1y + c2y) / 2)]
        for bx, bb in bells + B([(-17, -48)]):
            circle(cr, bx, bb, 3); fs(cr, "gold", hw * 0.9)
            circle(cr, bx - 0.8, bb - 0.9, 0.9); fs(cr, "#fff2c0", 0)
    cr.restore()
    if red_nose:
        gx, gy = P(nx, ny)
        glow(cr, gx, gy, 18 * s, "#ff5040", 0.5)
    return {"nose": P(hx + 20, hy), "muzzle": P(*H(26, 1)), "back": P(0, -52 - 17 * build), "head": P(hx, hy),
            "harness": P(-18, by), "chest": P(40, by - 10), "collar": P(42, -66), "rump": P(-46, -56)}


def _hl(P, ang, hx, hy, u, v):
    """A point on the horse's head: u along the head from the poll, v across (down is +)."""
    c, sn = math.cos(ang), math.sin(ang)
    return (hx + u * c - v * sn, hy + u * sn + v * c)


def _horse_leg(cr, pts, widths, col, lw, hoof="#3b2a22", feather=None, sock=None, hind=False):
    """A horse's leg: a muscled forearm or gaskin tapering to the knee or hock, a lean cannon,
    a round fetlock joint and a sloping pastern, stroked ink first and colour second so the
    joints are seamless; then the hoof with a feathered fringe of hair over it."""
    top, joint, fet, foot = pts
    w0, w1, w2, w3 = widths

    def pieces():
        out = []
        for (a, b), (wa, wb) in (((top, joint), (w0, w1)), ((joint, fet), (w2 * 1.08, w2)), ((fet, foot), (w3, w3 * 0.95))):
            n = 5
            for i in range(n):
                t0, t1 = i / n, (i + 1) / n
                out.append(((a[0] + (b[0] - a[0]) * t0, a[1] + (b[1] - a[1]) * t0),
                            (a[0] + (b[0] - a[0]) * t1, a[1] + (b[1] - a[1]) * t1), wa + (wb - wa) * (t0 + t1) / 2))
        return out

    bumps = [(joint[0], joint[1], w1 * 0.52), (fet[0] - 0.8, fet[1], w2 * 0.7)]
    if hind:    # the point of the hock standing out behind
        bumps.append((joint[0] - w1 * 0.3, joint[1] - 2, w1 * 0.36))
    segs = pieces()
    for extra, c in ((2 * lw, "ink"), (0, col)):
        for p0, p1, w in segs:
            cr.move_to(*p0); cr.line_to(*p1)
            setc(cr, c); cr.set_line_width(w + extra); cr.set_line_cap(1); cr.stroke()
        for bx, bb, r in bumps:
            circle(cr, bx, bb, r + extra / 2); setc(cr, c); cr.fill()
    if sock:
        for p0, p1, w in segs[-8:]:
            cr.move_to(*p0); cr.line_to(*p1)
            setc(cr, sock); cr.set_line_width(w); cr.stroke()
        circle(cr, fet[0] - 0.8, fet[1], w2 * 0.74); setc(cr, sock); cr.fill()
    # a faint tendon line down the back of the cannon
    cr.move_to(joint[0] - w2 * 0.3, joint[1] + 4); cr.line_to(fet[0] - w2 * 0.35, fet[1] - 3)
    setc(cr, "ink", 0.3); cr.set_line_width(0.9); cr.stroke()
    # hoof turned along the pastern, flat on the ground when it stands
    ang = math.atan2(foot[1] - fet[1], foot[0] - fet[0]) - math.pi / 2 - 0.45
    if foot[1] > -1.5:
        ang = 0.0
    ang = max(-1.2, min(1.2, ang))
    cr.save(); cr.translate(*foot); cr.rotate(ang)
    poly(cr, [(-5.5, -3), (3, -3), (7.5, 4.5), (-6.5, 4.5)]); fs(cr, hoof, lw * 0.8)
    line(cr, 1.5, -1.5, 4, 3.5, shade(hoof, 1.6), 0.8)
    # the feathering: long hair falling over the coronet and behind the heel
    fc = sock or feather
    if fc:
        fr = [(4.5, -5), (5, -1.5), (3, -2.5), (1, -0.5), (-1, -2), (-3, 0.5), (-5, -1.5), (-8, 2),
              (-8, -3), (-6.5, -7), (-3, -9), (2.5, -8)]
        smooth(cr, fr, t=0.3); fs(cr, fc, lw * 0.7)
        for k in (-4, -1, 2):
            cr.move_to(k + 0.5, -6.5); cr.line_to(k - 0.6, -2)
            setc(cr, shade(fc, 0.78)); cr.set_line_width(0.8); cr.stroke()
    cr.restore()


# head position per carriage: poll point and the angle of the head below the horizontal
_HORSE_HEADS = {"up": (62, -124, 0.95), "reach": (80, -114, 0.55), "down": (84, -58, 1.45),
                "proud": (56, -130, 1.2)}

# per gait: legs near-front, far-front, near-hind, far-hind as (top, knee/hock, fetlock, hoof)
_HORSE_LEGS = {
    "stand": [[(38, -54), (37, -30), (36, -9), (39, 0)], [(28, -54), (28, -30), (27, -9), (30, 0)],
              [(-42, -56), (-50, -30), (-45, -9), (-42, 0)], [(-32, -56), (-41, -30), (-36, -9), (-33, 0)]],
    "walk": [[(38, -54), (45, -31), (46, -10), (50, 0)], [(28, -54), (24, -30), (17, -11), (18, 0)],
             [(-42, -56), (-55, -30), (-54, -9), (-51, 0)], [(-32, -56), (-36, -32), (-27, -13), (-24, -5)]],
    "trot": [[(38, -54), (52, -38), (45, -22), (45, -13)], [(28, -54), (23, -30), (14, -11), (15, 0)],
             [(-42, -56), (-57, -31), (-59, -10), (-57, 0)], [(-38, -60), (-47, -34), (-38, -18), (-34, -10)]],
}


def horse(cr, x, y, s=1.0, facing="right", body="#7a4a2a", mane="#3a2418", legs="stand",
          harness=None, head="up", blaze=True, socks=False, trace_to=None, reins_to=None,
          collar="#7a2a22"):
    """A Nordic farm horse in side view, about 130*s tall to the ears and 150*s long: an arched
    crest, high withers and a back dipping to a round croup, a deep girth, muscled shoulder and
    quarters, legs jointed at knee, hock and fetlock down to feathered hooves ("stand", "walk",
    "trot"), a head with jowl, muzzle and nostril, a flowing mane, forelock and tail.
    head: "up", "reach" (stretched forward over a stall), "proud" or "down".
    harness: colour of the straps; then a padded collar with hames, a back pad and a bridle
    are drawn, traces run from the collar to the canvas point trace_to and reins from the bit
    to reins_to. Returns anchors nose, head, back, collar, chest, harness (and bit)."""
    flip = facing == "left"
    P = Place(x, y, s, flip)
    lw = _lw(s)
    dark = shade(body, 0.7)
    hi = shade(body, 1.16)
    hoof = "#3b2a22"
    feather = mix(body, "#f3e8cf", 0.55) if not socks else None
    sock = "#efe6d4" if socks else None
    hx, hy, ang = _HORSE_HEADS.get(head, _HORSE_HEADS["up"])
    H = lambda u, v: _hl(P, ang, hx, hy, u, v)  # noqa: E731
    local = lambda q: ((q[0] - x) / P.sx, (q[1] - y) / s)  # noqa: E731
    gait = _HORSE_LEGS.get(legs, _HORSE_LEGS["stand"])
    # the crest arches up from the withers to the poll, the throat runs down to the point of the shoulder
    wx, wy = 24, -93
    px, py = H(-3, -5)
    d = math.hypot(px - wx, py - wy) or 1
    nx, ny = (py - wy) / d, -(px - wx) / d
    crestf = lambda t, k=10: (wx + (px - wx) * t + nx * k * math.sin(math.pi * t),  # noqa: E731
                              wy + (py - wy) * t + ny * k * math.sin(math.pi * t))
    crest = [crestf(t) for t in (0.0, 0.25, 0.5, 0.75)]
    t0 = H(5, 14)
    sx_, sy_ = 55, -70
    dt = math.hypot(sx_ - t0[0], sy_ - t0[1]) or 1
    mx, my = (sy_ - t0[1]) / dt, -(sx_ - t0[0]) / dt
    throatf = lambda t: (t0[0] + (sx_ - t0[0]) * t + mx * 5 * math.sin(math.pi * t),  # noqa: E731
                         t0[1] + (sy_ - t0[1]) * t + my * 5 * math.sin(math.pi * t))
    throat = [throatf(t) for t in (0.0, 0.35, 0.7)]
    P.enter(cr)
    cr.set_line_join(1)
    # the far legs, in shadow
    _horse_leg(cr, gait[1], (12, 8.5, 7, 7.5), dark, lw, hoof, shade(feather, 0.8) if feather else None,
               sock=shade(sock, 0.86) if sock else None)
    _horse_leg(cr, gait[3], (15, 10, 7, 7.5), dark, lw, hoof, shade(feather, 0.8) if feather else None,
               sock=shade(sock, 0.86) if sock else None, hind=True)
    # tail: set high on the croup, arching out and falling in a long full sweep, swinging when moving
    sw = 0 if legs == "stand" else 12
    tail = [(-54, -88), (-64, -88), (-72 - sw * 0.4, -78), (-76 - sw * 0.8, -60), (-78 - sw, -40),
            (-74 - sw, -24), (-68 - sw * 0.8, -18), (-70 - sw * 0.7, -30), (-64 - sw * 0.6, -26),
            (-64 - sw * 0.4, -44), (-62, -62), (-58, -76)]
    smooth(cr, tail, t=0.4); fs(cr, mane, lw)
    for k in range(4):
        smooth(cr, [(-58 - k * 2, -84), (-68 - k * 2 - sw * 0.4, -70), (-70 - k * 2 - sw * 0.8, -48),
                    (-70 - k * 1.5 - sw, -28 + k * 2)], close=False)
        setc(cr, shade(mane, 1.35 if k % 2 else 0.75)); cr.set_line_width(1.1); cr.stroke()
    # far ear
    smooth(cr, [H(0, -4), H(-6, -10), H(-11, -17), H(-3, -13), H(6, -7)], t=0.35); fs(cr, dark, lw)
    # neck, head and body as one outlined silhouette
    neck = [(16, -84)] + crest + [H(-3, -5), H(-6, 3), H(0, 12), t0] + throat[1:] + [(sx_, sy_), (42, -66), (30, -76)]
    head_pts = [H(-3, -5), H(8, -8.5), H(22, -7.5), H(36, -6), H(45, -3.5), H(50, 2), H(49.5, 7.5), H(46, 10),
                H(41, 10), H(38, 12), H(30, 11), H(20, 13), H(13, 19), H(4, 19.5), H(-3, 13), H(-5, 3)]
    body_pts = [(54, -74), (44, -90), (30, -96), (16, -91), (0, -87), (-16, -88), (-30, -93), (-44, -94),
                (-56, -88), (-63, -76), (-63, -62), (-56, -52), (-44, -48), (-28, -47), (-8, -44), (14, -43),
                (28, -44), (40, -50), (50, -58), (55, -66)]
    thigh = [(-26, -86), (-42, -92), (-58, -86), (-63, -70), (-60, -56), (-50, -46), (-38, -46), (-28, -56)]
    shapes = (neck, head_pts, body_pts)
    for pts in shapes:
        smooth(cr, pts)
    setc(cr, "ink"); cr.set_line_width(2 * lw); cr.stroke()
    # near legs go under the body outline
    _horse_leg(cr, gait[0], (14, 9, 7.5, 8), body, lw, hoof, feather, sock=sock)
    _horse_leg(cr, gait[2], (18, 11, 7.5, 8), body, lw, hoof, feather, sock=sock, hind=True)
    for pts in shapes:
        smooth(cr, pts)
        setc(cr, body); cr.fill()
    # shadow side: under the barrel and the lower neck, light along the topline
    cr.save(); smooth(cr, body_pts); cr.clip()
    smooth(cr, [(-66, -58), (-40, -56), (-10, -53), (20, -52), (44, -58), (60, -60), (60, -30), (-66, -30)])
    setc(cr, dark, 0.55); cr.fill()
    smooth(cr, [(-46, -92), (-30, -90), (-16, -85), (0, -84), (-20, -82), (-40, -84)]); setc(cr, hi, 0.6); cr.fill()
    cr.restore()
    cr.save(); smooth(cr, neck); cr.clip()
    smooth(cr, [throatf(0.1), throatf(0.5), (sx_, sy_), (40, -62), (36, -76), crestf(0.35, 0)])
    setc(cr, dark, 0.35); cr.fill()
    cr.restore()
    # the hindquarter: a round muscled thigh over the hind leg, the stifle and gaskin lines
    cr.save(); smooth(cr, body_pts); cr.clip()
    smooth(cr, thigh); setc(cr, body); cr.fill()
    ellipse(cr, -44, -80, 12, 6.5); setc(cr, hi, 0.7); cr.fill()
    cr.restore()
    smooth(cr, [(-26, -84), (-30, -70), (-34, -58), (-40, -50)], close=False)
    setc(cr, "ink", 0.55); cr.set_line_width(lw * 0.9); cr.stroke()
    smooth(cr, [(-58, -82), (-56, -66), (-52, -52)], close=False)
    setc(cr, "ink", 0.3); cr.set_line_width(lw * 0.7); cr.stroke()
    # the shoulder: the blade sloping from the withers, the point of the shoulder and the elbow
    smooth(cr, [(24, -90), (32, -78), (42, -66), (46, -60)], close=False)
    setc(cr, "ink", 0.45); cr.set_line_width(lw * 0.85); cr.stroke()
    smooth(cr, [(30, -64), (25, -56), (28, -48)], close=False)
    setc(cr, "ink", 0.4); cr.set_line_width(lw * 0.8); cr.stroke()
    smooth(cr, [(28, -90), (36, -80), (34, -76), (26, -86)]); setc(cr, hi, 0.55); cr.fill()
    # a rib shadow behind the girth
    smooth(cr, [(6, -70), (4, -60), (8, -50)], close=False)
    setc(cr, "ink", 0.22); cr.set_line_width(lw * 0.7); cr.stroke()
    # face: blaze, soft muzzle, nostril, lips, the round jowl and the eye
    if blaze:
        smooth(cr, [H(6, -7.5), H(12, -8.2), H(26, -7.2), H(40, -5.2), H(46, -2.2), H(44, -0.8), H(34, -3.5),
                    H(20, -4.5), H(10, -5)])
        setc(cr, "#f4eee2"); cr.fill()
    cr.save(); smooth(cr, head_pts); cr.clip()
    smooth(cr, [H(36, -8), H(52, -2), H(52, 12), H(38, 13), H(37, 2)]); setc(cr, shade(body, 0.6), 0.45); cr.fill()
    cr.restore()
    smooth(cr, [H(43, -1.5), H(46.5, -2.5), H(47.5, 0.5), H(45, 2.5), H(44, 0.5)]); fs(cr, "ink", 0)
    cr.move_to(*H(49.5, 6.5)); cr.curve_to(*H(47, 7.5), *H(45, 7.2), *H(42, 8.4))
    setc(cr, "ink"); cr.set_line_width(lw * 0.65); cr.stroke()
    cr.move_to(*H(41.5, 10.2)); cr.curve_to(*H(40, 9), *H(38.5, 9.8), *H(37.5, 11.5))
    setc(cr, "ink", 0.6); cr.set_line_width(lw * 0.5); cr.stroke()
    cr.arc(*H(10, 11), 7.5, ang - 0.9, ang + 1.7); setc(cr, "ink", 0.5); cr.set_line_width(lw * 0.75); cr.stroke()
    ex, ey = H(13, -1)
    smooth(cr, [(ex - 3.2, ey), (ex, ey - 2.6), (ex + 3.2, ey), (ex, ey + 2.6)]); fs(cr, "ink", 0)
    circle(cr, ex + 0.9, ey - 0.9, 0.9); fs(cr, "white", 0)
    cr.arc(ex, ey, 4.2, ang + math.pi + 0.6, ang + 2 * math.pi + 0.2); setc(cr, "ink", 0.7)
    cr.set_line_width(lw * 0.55); cr.stroke()
    # a flowing mane falling from the crest in locks down the near side of the neck
    cpts = [crestf(t) for t in (1.0, 0.84, 0.68, 0.52, 0.36, 0.2, 0.06)]
    upper = [(cx_ + nx * 3, cy_ + ny * 3) for cx_, cy_ in cpts]
    lower = []
    for i in range(len(cpts) - 1):
        (ax, ay), (bx, by) = cpts[i], cpts[i + 1]
        drop = 17 - i * 1.4
        lower.append((ax * 0.3 + bx * 0.7 - nx * drop + 3, ay * 0.3 + by * 0.7 - ny * drop + 1.5))
        lower.append((bx - nx * drop * 0.5, by - ny * drop * 0.5))
    mpts = upper + [(cpts[-1][0] - 4, cpts[-1][1] + 3)] + lower[::-1] + [H(2, 6)]
    smooth(cr, mpts, t=0.3); fs(cr, mane, lw * 0.9)
    for i in range(0, len(lower), 2):
        lx, ly = lower[i]
        cr.move_to(lx + nx * 11, ly + ny * 11)
        cr.curve_to(lx + nx * 6 - 1, ly + ny * 6, lx + nx * 3, ly + ny * 3, lx, ly)
        setc(cr, shade(mane, 1.25), 0.8); cr.set_line_width(1.0); cr.stroke()
    # the forelock between the ears, falling over the forehead
    smooth(cr, [H(-4, -5), H(4, -10), H(14, -9), H(10, -6.5), H(18, -6), H(8, -3.5), H(2, -1)], t=0.3)
    fs(cr, mane, lw * 0.8)
    # near ear, pricked, with its inner hollow
    ear = [H(0, -4), H(-6, -10.5), H(-11.5, -18), H(-2.5, -14), H(7, -7)]
    smooth(cr, ear, t=0.35); fs(cr, body, lw)
    smooth(cr, [H(0, -6), H(-5.5, -11), H(-9.5, -16), H(-3, -12.5)], t=0.35); setc(cr, dark); cr.fill()
    anchors = {"nose": P(*H(48, 3)), "head": P(*H(20, 0)), "back": P(0, -84),
               "collar": P(46, -80), "chest": P(48, -66), "harness": P(10, -70)}
    if harness:
        hw = lw * 0.8
        # padded collar round the base of the neck with brass hames
        ctop = crestf(0.2, 13)
        cbot = throatf(0.92)
        cmid = ((ctop[0] + cbot[0]) / 2 + mx * 6, (ctop[1] + cbot[1]) / 2 + my * 6)
        limb(cr, [ctop, cmid, cbot], 10, collar, hw)
        limb(cr, [(ctop[0] + 2, ctop[1] + 1), (cmid[0] - 1, cmid[1]), (cbot[0] - 2, cbot[1] - 1)], 2.4, "gold", hw * 0.6)
        for k in (0, 1):
            circle(cr, ctop[0] + k * 2 - nx * 0, ctop[1] - 3 + k * 3, 2.6); fs(cr, "gold", hw * 0.7)
        # back pad and belly band
        rrect(cr, 2, -94, 18, 10, 3); fs(cr, harness, hw)
        limb(cr, [(11, -86), (12, -45)], 4.5, harness, hw)
        circle(cr, 11, -96, 2.6); fs(cr, "gold", hw * 0.7)
        # traces from the collar along the flank to the load
        end = local(trace_to) if trace_to else (-78, -66)
        cr.move_to(50, -72); cr.curve_to(30, -68, 0, -66, end[0], end[1])
        for w, c in ((3.6 + 2 * hw, "ink"), (3.6, harness)):
            setc(cr, c); cr.set_line_width(w); cr.stroke_preserve()
        cr.new_path()
        # bridle: crown and cheek piece, noseband, browband, bit
        for pts in ((H(1, -5), H(12, 6), H(40, 8.5)), (H(33, -6.5), H(32.5, 3), H(32, 11.5)), (H(3, -6.5), H(4.5, -1), H(6, 4))):
            cr.move_to(*pts[0]); cr.curve_to(*pts[1], *pts[1], *pts[2])
            for w, c in ((3 + 2 * hw, "ink"), (3, harness)):
                setc(cr, c); cr.set_line_width(w); cr.stroke_preserve()
            cr.new_path()
        bit = H(41, 9)
        circle(cr, bit[0], bit[1], 2.4); fs(cr, "gold", hw * 0.7)
        # little bells on the collar
        for t in (0.35, 0.7):
            bx, bb = (ctop[0] + (cbot[0] - ctop[0]) * t + mx * 9, ctop[1] + (cbot[1] - ctop[1]) * t + my * 9)
            circle(cr, bx, bb, 3); fs(cr, "gold", hw * 0.7)
        if reins_to:
            r = local(reins_to)
            cr.move_to(*bit); cr.curve_to(bit[0] - 20, bit[1] + 14, 20, -98, 11, -96)
            cr.curve_to(-20, -94, r[0] * 0.5, r[1] * 0.5 - 10, r[0], r[1])
            setc(cr, "ink"); cr.set_line_width(2.4); cr.stroke()
        anchors["bit"] = P(*bit)
    cr.restore()
    return anchors


def penguin(cr, x, y, s=1.0, facing="right", wave=False, cap="red", scarf=None, pose="stand"):
    """Pibbo, the game's own hero (about 48*s tall), drawn by the very code that draws his
    sprites so he is the same penguin everywhere. pose: "stand", "walk", "front" or "wave"
    (wave=True too); cap and scarf are accepted for old scenes and ignored: Pibbo always wears
    his own red cap."""
    k = 48.0 * s / 106.0
    cr.save()
    cr.translate(x, y)
    cr.scale(-k if facing == "left" else k, k)
    cr.translate(0, -48)
    cr.set_line_join(1)
    if wave or pose == "wave":
        pibbo.draw_front(cr, pibbo.wave_poses()[0])
    elif pose == "front" or facing == "front":
        pibbo.draw_front(cr, pibbo.Pose())
    elif pose == "walk":
        pibbo.draw_side(cr, pibbo.walk_poses()[2])
    else:
        pibbo.draw_side(cr, pibbo.Pose())
    cr.restore()
    return {"head": (x, y - 40 * s), "top": (x, y - 48 * s)}


def goose(cr, x, y, s=1.0, facing="right", body="#f4f1ea", bow=None, walk=False, head="up",
          charge=False):
    """A white farm goose, about 55*s tall. bow: colour of a ribbon on its neck. charge=True:
    wings up and spread, neck stretched low and forward, beak open, hissing at someone."""
    P = Place(x, y, s, facing == "left")
    lw = _lw(s)
    P.enter(cr)
    if charge:
        walk = True
        # the far wing raised behind the body
        smooth(cr, [(-6, -30), (-20, -62), (-34, -70), (-30, -54), (-40, -52), (-28, -40), (-20, -30)])
        fs(cr, shade(body, 0.85), lw)
    for lx, fx in ((-4, -8 if walk else -4), (4, 10 if walk else 4)):
        limb(cr, [(lx, -14), (fx, -2)], 2.5, "#e98a2a", lw * 0.7)
        poly(cr, [(fx - 3, 0), (fx + 6, 0), (fx + 1, -3)]); fs(cr, "#e98a2a", lw * 0.7)
    smooth(cr, [(-24, -30), (-10, -32), (10, -28), (16, -20), (8, -12), (-10, -12), (-22, -20)])
    fs(cr, body, lw)
    if charge:
        smooth(cr, [(-4, -28), (-6, -58), (-16, -74), (-14, -58), (-26, -60), (-18, -46), (-22, -36), (-12, -26)])
        fs(cr, body, lw)
        for k in range(3):
            line(cr, -8 - k * 4, -34 - k * 8, -14 - k * 4, -44 - k * 9, shade(body, 0.8), 1.0)
        limb(cr, [(10, -24), (24, -28), (36, -30)], 7, body, lw)
        circle(cr, 38, -31, 6); fs(cr, body, lw)
        poly(cr, [(42, -34), (52, -34), (43, -31)]); fs(cr, "#e98a2a", lw * 0.7)
        poly(cr, [(42, -30), (51, -26), (42, -28)]); fs(cr, "#e98a2a", lw * 0.7)
        circle(cr, 39, -33, 1.4); fs(cr, "ink", 0)
        line(cr, 35, -37, 41, -36, "ink", 1.0)
        if bow:
            ellipse(cr, 22, -27, 4, 5); fs(cr, bow, lw * 0.7)
        cr.restore()
        return {"head": P(38, -31), "back": P(-6, -32)}
    smooth(cr, [(-16, -26), (0, -27), (6, -21), (-8, -18)]); fs(cr, shade(body, 0.88), lw * 0.5)
    if head == "up":
        limb(cr, [(10, -26), (16, -40), (13, -52)], 7, body, lw)
        circle(cr, 14, -53, 6); fs(cr, body, lw)
        poly(cr, [(18, -55), (27, -52), (18, -49)]); fs(cr, "#e98a2a", lw * 0.7)
        circle(cr, 15.5, -55, 1.3); fs(cr, "ink", 0)
        if bow:
            ellipse(cr, 14, -37, 5, 3); fs(cr, bow, lw * 0.7)
            poly(cr, [(14, -37), (9, -42), (8, -33)]); fs(cr, bow, lw * 0.7)
    else:
        limb(cr, [(10, -24), (20, -20), (26, -8)], 7, body, lw)
        circle(cr, 27, -6, 5.5); fs(cr, body, lw)
        poly(cr, [(30, -4), (36, 1), (28, 0)]); fs(cr, "#e98a2a", lw * 0.7)
        circle(cr, 28, -8, 1.2); fs(cr, "ink", 0)
    cr.restore()
    return {"head": P(14, -53), "back": P(-6, -32)}


def bird(cr, x, y, s=1.0, facing="right", kind="bullfinch", flying=False):
    """A small bird, about 16*s tall. kind: "bullfinch" (red breast), "robin", "sparrow",
    "bluetit", "crow", "dove"; (x, y) is where its feet touch."""
    cols = {"bullfinch": ("#3d3f47", "#e0524a", "#2a2a30"), "robin": ("#8a6a4a", "#ea7c3a", "#5a4030"),
            "sparrow": ("#9a7650", "#d9c7a5", "#5b4330"), "bluetit": ("#4f86c2", "#f0d34a", "#2a3a5a"),
            "crow": ("#2b2b33", "#3a3a44", "#1a1a20"), "dove": ("#d8d8e0", "#eeeef2", "#9898a8")}
    back, breast, wing = cols.get(kind, cols["bullfinch"])
    P = Place(x, y, s, facing == "left")
    lw = _lw(s) * 0.7
    P.enter(cr)
    poly(cr, [(-7, -7), (-14, -4), (-13, -9)]); fs(cr, wing, lw)
    ellipse(cr, 0, -8, 8, 6); fs(cr, back, lw)
    ellipse(cr, 2, -6, 5.5, 4); fs(cr, breast, 0)
    circle(cr, 6, -13, 4.5); fs(cr, back if kind != "bullfinch" else "#2a2a30", lw)
    circle(cr, 7.5, -13.5, 0.9); fs(cr, "white", 0)
    poly(cr, [(10, -14), (13.5, -12.5), (10, -11.5)]); fs(cr, "#3a2a20", lw * 0.6)
    if flying:
        poly(cr, [(-3, -10), (2, -24), (6, -10)]); fs(cr, wing, lw)
    else:
        ellipse(cr, -2, -9, 5, 3); fs(cr, wing, lw)
        line_w = lw
        for fx in (-1, 2):
            cr.move_to(fx, -3); cr.line_to(fx, 0)
            setc(cr, "#3a2a20"); cr.set_line_width(line_w); cr.stroke()
    cr.restore()


def cat(cr, x, y, s=1.0, facing="right", fur="#d9883c", sleeping=False):
    """A farm cat sitting (or curled up asleep), about 40*s tall."""
    P = Place(x, y, s, facing == "left")
    lw = _lw(s)
    P.enter(cr)
    if sleeping:
        ellipse(cr, 0, -9, 20, 10); fs(cr, fur, lw)
        limb(cr, [(-18, -4), (0, 2), (16, -2)], 5, fur, lw)
        circle(cr, 13, -10, 8); fs(cr, fur, lw)
        for ex in (-1, 1):
            poly(cr, [(13 + ex * 6, -15), (13 + ex * 3, -21), (13 + ex * 1, -16)]); fs(cr, fur, lw)
            cr.arc(13 + ex * 3, -10, 1.8, 0.3, math.pi - 0.3)
            setc(cr, "ink"); cr.set_line_width(0.8); cr.stroke()
    else:
        limb(cr, [(-8, -4), (-22, -6), (-22, -20)], 5, fur, lw)
        smooth(cr, [(-11, -2), (-10, -22), (0, -30), (9, -22), (11, -2)]); fs(cr, fur, lw)
        circle(cr, 2, -34, 9); fs(cr, fur, lw)
        for ex in (-1, 1):
            poly(cr, [(2 + ex * 8, -37), (2 + ex * 6, -47), (2 + ex * 1, -41)]); fs(cr, fur, lw)
            circle(cr, 2 + ex * 3.5, -35, 1.3); fs(cr, "ink", 0)
        poly(cr, [(0.5, -32), (3.5, -32), (2, -30.5)]); fs(cr, "#e58a8a", 0)
        for sx in (-1, 1):
            for dy in (-1, 1):
                cr.move_to(2 + sx * 4, -31); cr.line_to(2 + sx * 12, -31 + dy * 2)
                setc(cr, "ink", 0.6); cr.set_line_width(0.5); cr.stroke()
    cr.restore()


# the cow's patches, in body units: lobed blobs the body outline cuts off
_COW_PATCHES = (
    [(22, -86), (34, -80), (40, -66), (32, -58), (22, -62), (14, -70), (16, -80)],
    [(-14, -86), (2, -84), (8, -72), (4, -56), (-6, -48), (-18, -54), (-24, -66), (-20, -78)],
    [(-44, -90), (-34, -84), (-36, -72), (-46, -66), (-56, -70), (-60, -84)],
    [(18, -44), (28, -48), (34, -40), (24, -34), (14, -36)],
)


def cow(cr, x, y, s=1.0, facing="right", body="#f2ede2", patches="#3a3030", lying=False):
    """A cow in side view, about 95*s tall and 130*s long (lying=True: resting in the straw, head up):
    deep barrel, hip bones, udder, dewlap, horns, patches cut by the body outline (patches=None
    for a plain hide), tufted tail, jointed legs with cloven hooves. Returns anchors head, back."""
    P = Place(x, y, s, facing == "left")
    lw = _lw(s)
    dy = 32 if lying else 0
    dark = shade(body, 0.8)
    hoof = "#3b2a22"
    pink = "#eeb0a6"
    # lying, she still holds her head up over the straw
    hx, hy, ang = (58, -88, 1.15) if not lying else (60, -72, 1.0)
    H = lambda u, v: _hl(P, ang, hx, hy, u * 1.12, v)  # noqa: E731
    Y = lambda pts: [(px, py + dy) for px, py in pts]  # noqa: E731
    P.enter(cr)
    cr.set_line_join(1)
    if not lying:
        _hoofed_leg(cr, [(26, -50), (27, -26), (27, -8), (28, 0)], (12, 7.5, 7), dark, lw, hoof)
        _hoofed_leg(cr, [(-30, -56), (-38, -28), (-34, -8), (-33, 0)], (16, 7.5, 7), dark, lw, hoof)
    # far horn and ear behind the head
    _tapered(cr, [H(-3, -5), H(-9, -9), H(-11, -13), H(-9, -16)], 4, 2, shade("#e8dcc0", 0.8), lw * 0.7)
    # tail: hanging from the tail head down past the hock to a dark tuft
    tail_end = (-62, -34 + dy) if not lying else (-50, -8)
    cr.move_to(-52, -82 + dy); cr.curve_to(-60, -76 + dy, -62, -60 + dy, tail_end[0], tail_end[1])
    for w, c in ((2.6 + 2 * lw * 0.7, "ink"), (2.6, dark)):
        setc(cr, c); cr.set_line_width(w); cr.stroke_preserve()
    cr.new_path()
    smooth(cr, [(tail_end[0] - 2, tail_end[1] - 6), (tail_end[0] + 3, tail_end[1] - 5), (tail_end[0] + 4, tail_end[1] + 4),
                (tail_end[0], tail_end[1] + 8), (tail_end[0] - 4, tail_end[1] + 4)])
    fs(cr, shade(patches, 0.9) if patches else "#5a4030", lw * 0.7)
    # body: level back, hook bone and tail head, deep sagging barrel, brisket, with the
    # neck and head as one silhouette
    body_pts = Y([(46, -62), (42, -80), (30, -88), (12, -84), (-10, -83), (-26, -85), (-34, -89), (-42, -85),
                  (-53, -84), (-58, -76), (-58, -62), (-53, -50), (-44, -44), (-30, -38), (-10, -34),
                  (10, -35), (28, -38), (40, -44)])
    neck = [(30, -86) if not lying else (30, -54), H(-3, -6), H(-2, 6), H(8, 12),
            (54, -60 + dy), (44, -54 + dy), (36, -66 + dy)]
    head_pts = [H(-3, -8), H(8, -10), H(20, -8), H(29, -8), H(35, -4), H(36, 4), H(31, 9), H(20, 9),
                H(8, 12), H(-2, 9)]
    dewlap = [H(6, 10), (60, -60 + dy), (52, -46 + dy), (46, -42 + dy), (42, -50 + dy), (48, -58 + dy)]
    shapes = (body_pts, neck, dewlap, head_pts)
    for pts in shapes:
        smooth(cr, pts)
    setc(cr, "ink"); cr.set_line_width(2 * lw); cr.stroke()
    if not lying:
        # the udder between the hind legs
        smooth(cr, [(-36, -42), (-20, -40), (-16, -30), (-22, -24), (-32, -25), (-38, -32)]); fs(cr, pink, lw)
        for tx in (-33, -26, -20):
            limb(cr, [(tx, -27), (tx, -21)], 2.4, shade(pink, 0.9), lw * 0.6)
        _hoofed_leg(cr, [(36, -50), (37, -26), (38, -8), (39, 0)], (13, 8, 7.5), body, lw, hoof)
        _hoofed_leg(cr, [(-40, -56), (-48, -28), (-44, -8), (-43, 0)], (18, 8, 7.5), body, lw, hoof)
    for pts in shapes:
        smooth(cr, pts)
        setc(cr, body); cr.fill()
    # patches lie on the hide, cut off where the body ends
    if patches:
        cr.save()
        smooth(cr, body_pts); smooth(cr, neck); cr.clip()
        for pts in _COW_PATCHES:
            smooth(cr, Y(pts)); setc(cr, patches); cr.fill()
        cr.restore()
    # the round of the barrel in shadow along the belly, the hip and shoulder bones under the hide
    cr.save(); smooth(cr, body_pts); cr.clip()
    smooth(cr, Y([(-60, -52), (-30, -46), (0, -44), (30, -46), (50, -52), (50, -20), (-60, -20)]))
    setc(cr, "ink", 0.16); cr.fill()
    cr.restore()
    thigh = Y([(-30, -76), (-46, -74), (-56, -60), (-52, -44), (-40, -40), (-32, -56)])
    smooth(cr, Y([(-30, -74), (-34, -58), (-42, -42)]), close=False)
    setc(cr, "ink", 0.5); cr.set_line_width(lw * 0.9); cr.stroke()
    cr.move_to(-40, -86 + dy); cr.curve_to(-36, -82 + dy, -30, -82 + dy, -27, -86 + dy)
    setc(cr, "ink", 0.45); cr.set_line_width(lw * 0.8); cr.stroke()
    smooth(cr, Y([(32, -80), (26, -64), (30, -50)]), close=False)
    setc(cr, "ink", 0.4); cr.set_line_width(lw * 0.8); cr.stroke()
    del thigh
    if lying:
        # resting: the hind leg folded under a round haunch, the foreleg tucked forward under the chest
        smooth(cr, [(-22, -30), (-44, -34), (-54, -20), (-44, -6), (-20, -6), (-12, -16)]); fs(cr, body, lw)
        if patches:
            cr.save(); smooth(cr, [(-22, -30), (-44, -34), (-54, -20), (-44, -6), (-20, -6), (-12, -16)]); cr.clip()
            smooth(cr, [(-40, -36), (-26, -32), (-30, -20), (-46, -18)]); setc(cr, patches); cr.fill()
            cr.restore()
        _hoofed_leg(cr, [(-30, -10), (-14, -6), (-4, -1)], (9, 7), body, lw, hoof)
        _hoofed_leg(cr, [(34, -16), (48, -8), (60, -1)], (10, 7.5), body, lw, hoof)
        ellipse(cr, 0, -1, 62, 4); setc(cr, "ink", 0.15); cr.fill()
    # the head: a patch round the eye, the pink muzzle with nostrils, mouth, eye, ears and horns
    if patches:
        cr.save(); smooth(cr, head_pts); cr.clip()
        smooth(cr, [H(-4, -10), H(12, -11), H(14, -2), H(8, 8), H(-4, 10)]); setc(cr, patches); cr.fill()
        cr.restore()
    smooth(cr, [H(26, -8), H(32, -7), H(36, -3), H(37, 4), H(32, 9.5), H(24, 9), H(23, 0)]); fs(cr, pink, lw)
    for v in (-3, 2):
        ellipse(cr, *H(32, v), 1.8, 1.3); fs(cr, shade(pink, 0.45), 0)
    cr.move_to(*H(34, 7)); cr.curve_to(*H(31, 8), *H(28, 7.5), *H(26, 8.5))
    setc(cr, "ink"); cr.set_line_width(lw * 0.6); cr.stroke()
    ex, ey = H(9, -4)
    circle(cr, ex, ey, 2.5); fs(cr, "ink", 0)
    circle(cr, ex + 0.7, ey - 0.9, 0.85); fs(cr, "white", 0)
    cr.arc(ex, ey, 3.5, math.pi + 0.4, 2 * math.pi - 0.4); setc(cr, "ink"); cr.set_line_width(lw * 0.5); cr.stroke()
    # near ear sticking out sideways, then the near horn curling up and forward
    cr.save(); cr.translate(*H(2, 2)); cr.rotate(ang + 1.9)
    smooth(cr, [(0, -3), (10, -5), (17, -1), (10, 4), (0, 3)]); fs(cr, body, lw * 0.9)
    smooth(cr, [(3, -1), (10, -2.5), (14, 0), (9, 2)]); setc(cr, pink); cr.fill()
    cr.restore()
    # short smooth horns curving out and up, so they never read as antlers
    _tapered(cr, [H(0, -6), H(-4, -10), H(-4, -14), H(-1, -16)], 4.4, 2.2, "#e8dcc0", lw * 0.7)
    cr.restore()
    return {"head": P(*H(12, 0)), "back": P(0, -84 + dy)}


# curls round the sheep's fleece: centre on the body ellipse at this angle, radius
_SHEEP_CURLS = [(a * math.pi / 180, r) for a, r in
                ((200, 8), (225, 9), (250, 9.5), (275, 9), (300, 9.5), (325, 8.5), (350, 7.5), (15, 8),
                 (40, 8.5), (65, 9), (90, 8.5), (115, 9), (140, 8.5), (165, 8.5))]


def sheep(cr, x, y, s=1.0, facing="right", wool="#efeae0", face="#3a3030", head="down", lamb=False):
    """A woolly sheep, about 55*s tall: a fleece of overlapping curls shaded on its under side,
    thin dark legs, and a face (dark by default; give face="#f2e6d8" for a white-faced sheep).
    head "down" (grazing, nosing) or "up"; lamb: a smaller fleece on longer legs.
    Returns anchors head, mouth, back."""
    P = Place(x, y, s, facing == "left")
    lw = _lw(s)
    light = hexc(face)[0] + hexc(face)[1] + hexc(face)[2] > 1.5
    leg = (shade(face, 0.84) if lamb else "#3a3030") if light else face
    P.enter(cr)
    cr.set_line_join(1)
    k = 0.78 if lamb else 1.0
    dy = -7 if lamb else 0
    cx, cy, rx, ry = -2, -32 + dy, 24 * k, 13 * k

    def L(pts):
        # a leg scaled in to the smaller fleece and lengthened for a lamb
        return [(px * k, py + dy * (1 - i / 3)) for i, (px, py) in enumerate(pts)]

    # far legs first, a little darker
    _hoofed_leg(cr, L([(12, -22), (13, -11), (13, -3), (14, 0)]), (4.2, 3.4, 3.2), shade(leg, 0.8), lw * 0.7, "#241c1a", size=0.5)
    _hoofed_leg(cr, L([(-14, -22), (-17, -11), (-15, -3), (-14, 0)]), (4.8, 3.4, 3.2), shade(leg, 0.8), lw * 0.7, "#241c1a", size=0.5)
    _hoofed_leg(cr, L([(19, -22), (20, -11), (20, -3), (21, 0)]), (4.4, 3.6, 3.4), leg, lw * 0.7, "#241c1a", size=0.5)
    _hoofed_leg(cr, L([(-20, -22), (-24, -11), (-22, -3), (-21, 0)]), (5, 3.6, 3.4), leg, lw * 0.7, "#241c1a", size=0.5)
    curls = [(cx + math.cos(a) * rx, cy + math.sin(a) * ry, r * k) for a, r in _SHEEP_CURLS]

    def fleece():
        ellipse(cr, cx, cy, rx + 2, ry + 2)
        for px, py, r in curls:
            circle(cr, px, py, r)

    # head behind the front of the fleece: a long face tipped down, ears out sideways
    if head == "up":
        hx, hy, ang = cx + 24 * k + 2, cy - 14 * k - 2, -0.2
    else:
        hx, hy, ang = cx + 27 * k, cy - 8 * k, 0.75
    H = lambda u, v: _hl(P, ang, hx, hy, u, v)  # noqa: E731
    cr.save(); cr.translate(*H(1, -1)); cr.rotate(3.9)
    smooth(cr, [(0, -2.5), (8, -3.5), (13, 0), (8, 3), (0, 2.5)]); fs(cr, shade(face, 0.85), lw * 0.8)
    cr.restore()
    smooth(cr, [H(-2, -6), H(8, -7), H(15, -5), H(19, -1), H(18, 4), H(13, 6.5), H(4, 7), H(-3, 5)])
    fs(cr, face, lw)
    ellipse(cr, *H(17, 0.5), 1.6, 1.1); fs(cr, "#1c1616" if not light else "#8a6a60", 0)
    cr.move_to(*H(18, 4)); cr.line_to(*H(14, 4.8)); setc(cr, "#1c1616" if not light else "ink"); cr.set_line_width(0.8)
    cr.stroke()
    ex, ey = H(6, -2.5)
    circle(cr, ex, ey, 1.9); fs(cr, "#f3e8cf" if not light else "ink", 0)
    circle(cr, ex, ey, 1.1); fs(cr, "ink", 0)
    circle(cr, ex + 0.4, ey - 0.5, 0.4); fs(cr, "white", 0)
    # the fleece: outline all curls, then fill them as one, shade the under side
    fleece(); setc(cr, "ink"); cr.set_line_width(2 * lw); cr.stroke()
    fleece(); setc(cr, wool); cr.fill()
    cr.save(); fleece(); cr.clip()
    smooth(cr, [(cx - rx - 12, cy + 5), (cx - 8, cy + 8), (cx + 10, cy + 7), (cx + rx + 12, cy + 3),
                (cx + rx + 12, cy + 30), (cx - rx - 12, cy + 30)])
    setc(cr, shade(wool, 0.86)); cr.fill()
    ellipse(cr, cx - 6 * k, cy - 8 * k, 14 * k, 5 * k); setc(cr, shade(wool, 1.06), 0.8); cr.fill()
    cr.restore()
    # little curl marks over the fleece, darker in the shadow
    for i, (ux, uy) in enumerate(((-14, -38), (-4, -40), (6, -38), (14, -34), (-18, -30), (-8, -31), (2, -30),
                                  (12, -26), (-13, -23), (-2, -22), (8, -20), (-20, -38), (18, -41))):
        col = shade(wool, 0.62 if uy > -29 else 0.78)
        cr.new_sub_path(); cr.arc(cx + (ux + 2) * k, cy + (uy + 32) * k, 3.2 * k, 0.4 + i, 3.9 + i)
        setc(cr, col); cr.set_line_width(1.0); cr.stroke()
    for px, py, r in curls:
        if py < cy + 4:
            cr.new_sub_path(); cr.arc(px, py, r * 0.55, 3.4, 5.6)
            setc(cr, shade(wool, 0.85)); cr.set_line_width(0.9); cr.stroke()
    # a woolly topknot over the brow, then the near ear
    for ux, uy, r in ((-2, -5, 4.5), (3, -7, 4)):
        circle(cr, *H(ux, uy), r); fs(cr, wool, lw * 0.6)
    cr.save(); cr.translate(*H(1, 0)); cr.rotate(3.5)
    smooth(cr, [(0, -2.5), (8, -3.5), (13, 0), (8, 3), (0, 2.5)]); fs(cr, face, lw * 0.8)
    smooth(cr, [(3, -1), (8, -1.6), (11, 0), (7, 1.2)]); setc(cr, "#c98a80" if light else shade(face, 1.5)); cr.fill()
    cr.restore()
    cr.restore()
    return {"head": P(*H(8, 0)), "mouth": P(*H(17, 4.5)), "back": P(0, cy - ry - 1)}


def dog(cr, x, y, s=1.0, facing="right", fur="#b07a44", patch="#f2e6d2", collar="red"):
    """A friendly farm dog standing, about 55*s tall."""
    P = Place(x, y, s, facing == "left")
    lw = _lw(s)
    P.enter(cr)
    limb(cr, [(-22, -26), (-34, -40)], 4, fur, lw)
    for lx in (-18, -10, 12, 18):
        limb(cr, [(lx, -22), (lx, -2)], 5.5, fur, lw)
    rrect(cr, -26, -36, 50, 18, 9); fs(cr, fur, lw)
    ellipse(cr, 4, -22, 12, 4); fs(cr, patch, 0)
    circle(cr, 26, -42, 10); fs(cr, fur, lw)
    ellipse(cr, 34, -39, 7, 5); fs(cr, patch, lw)
    circle(cr, 40, -40, 2.2); fs(cr, "ink", 0)
    circle(cr, 28, -45, 1.6); fs(cr, "ink", 0)
    smooth(cr, [(18, -50), (22, -52), (22, -36), (17, -38)]); fs(cr, shade(fur, 0.7), lw)
    cr.arc(26, -36, 7, 0.3, 1.2)
    setc(cr, collar); cr.set_line_width(3); cr.stroke()
    cr.restore()
