"""Characters: elves (nisser), Santa, reindeer, Pibbo the penguin, animals and people.

Every figure is placed by its feet (x, y = ground point), scaled by s, and faces right unless
facing="left" (or "front"). It returns a dict of canvas anchor points ("lhand", "rhand",
"head", "top", ...) so a scene can put things into hands or onto heads.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))), "art"))
import pibbo  # noqa: E402  (the sprite penguin's own drawing code)

from .core import (PAL, Place, circle, ellipse, fs, glow, hexc, limb, line, poly, rrect, setc,
                   shade, smooth)


def _lw(s):
    return min(max(2.0 * s, 1.0), 3.2) / s


def reindeer(cr, x, y, s=1.0, facing="right", body="#8a5b36", legs="stand", red_nose=False,
             harness=None, antlers=True, head="up"):
    """A reindeer in side view, about 130*s tall to the antler tips and 120*s long.
    legs: "stand", "walk" or "fly" (galloping, legs stretched); head: "up" or "down" (grazing).
    harness: colour of a harness with golden bells, or None. Returns anchors nose, back, head."""
    flip = facing == "left"
    P = Place(x, y, s, flip)
    lw = _lw(s)
    belly = shade(body, 1.35)
    dark = shade(body, 0.7)
    P.enter(cr)
    by = -50
    leg_sets = {
        "stand": [(-30, -6, -31, 0), (-22, -6, -20, 0), (24, -4, 22, 0), (32, -4, 33, 0)],
        "walk": [(-30, -6, -40, 0), (-22, -6, -14, 0), (24, -4, 14, 0), (32, -4, 42, -2)],
        "fly": [(-30, -6, -62, -38), (-22, -6, -52, -30), (24, -4, 52, -46), (32, -4, 58, -56)],
    }
    lg = leg_sets.get(legs, leg_sets["stand"])
    for i, (hx, _, fx, fy) in enumerate(lg):
        col = dark if i in (0, 2) else body
        if legs == "fly":
            knee = ((hx + fx) / 2 + (6 if fx > hx else -6), (by + 10 + fy) / 2 + 8)
        else:
            knee = ((hx + fx) / 2, (by + 10 + fy) / 2)
        limb(cr, [(hx, by + 8), knee, (fx, fy - 3)], 8 if i % 2 else 7.5, col, lw)
        ellipse(cr, fx, fy - 2, 4.5, 3); fs(cr, "#3b2a22", lw * 0.7)
    # tail
    ellipse(cr, -44, by - 8, 6, 4.5); fs(cr, "white", lw)
    # body
    smooth(cr, [(-44, by - 4), (-30, by - 19), (0, by - 18), (30, by - 19), (45, by - 10),
                (45, by + 7), (30, by + 15), (0, by + 13), (-30, by + 15), (-46, by + 8)])
    fs(cr, body, lw)
    smooth(cr, [(-26, by + 10), (0, by + 4), (26, by + 10), (0, by + 12.5)]); fs(cr, belly, 0)
    # neck and head
    hy = -100 if head == "up" else -24
    hx = 62 if head == "up" else 66
    limb(cr, [(34, by - 6), (48, by - 26 if head == "up" else by), (hx - 6, hy + 6)], 17, body, lw)
    if head == "up":
        # the pale shaggy ruff down the front of the neck
        smooth(cr, [(50, by - 30), (56, by - 22), (54, by - 6), (46, by + 2), (44, by - 12)])
        fs(cr, "#efe2c8", 0)
        for k in range(3):
            line(cr, 47 + k * 2, by - 4 - k * 8, 51 + k * 2, by - 1 - k * 8, shade("#efe2c8", 0.85), 1.2)
    ang = -0.35 if head == "up" else 0.9
    cr.save(); cr.translate(hx, hy); cr.rotate(ang)
    smooth(cr, [(-11, -8), (4, -9), (19, -5), (23, 3), (13, 9), (-9, 9)]); fs(cr, body, lw)
    ellipse(cr, -4, -9, 3, 7); fs(cr, dark, lw * 0.8)
    ellipse(cr, 15, 3, 7, 5); fs(cr, shade(body, 1.3), 0)
    circle(cr, 2, -2, 2.3); fs(cr, "ink", 0)
    circle(cr, 2.7, -2.8, 0.8); fs(cr, "white", 0)
    circle(cr, 20, 1, 4.2 if red_nose else 2.6)
    fs(cr, "#e0302a" if red_nose else "#3b2a22", lw * 0.7)
    if red_nose:
        cr.restore(); cr.restore()
        nose = P(hx + 20 * math.cos(ang) - 1 * math.sin(ang), hy + 20 * math.sin(ang) + math.cos(ang))
        glow(cr, nose[0], nose[1], 18 * s, "#ff5040", 0.5)
        P.enter(cr); cr.save(); cr.translate(hx, hy); cr.rotate(ang)
    if antlers:
        col = "#d9c29a"
        for side, off in ((0, 0), (1, 6)):
            base = (-4 + off * 0.5, -8)
            a = [(base[0], base[1]), (base[0] - 6 - off, -26), (base[0] - 2 - off, -40),
                 (base[0] + 8 - off, -50)]
            limb(cr, a, 3, shade(col, 0.85 if side == 0 else 1.0), lw * 0.7)
            for (t0, t1) in ((a[1], (a[1][0] + 9, a[1][1] - 8)), (a[2], (a[2][0] + 10, a[2][1] - 4)),
                             (a[2], (a[2][0] - 8, a[2][1] - 8))):
                limb(cr, [t0, t1], 2.6, shade(col, 0.85 if side == 0 else 1.0), lw * 0.7)
    cr.restore()
    if harness:
        limb(cr, [(36, by - 22), (30, by + 4)], 5, harness, lw * 0.7)
        limb(cr, [(-18, by - 17), (-18, by + 12)], 5, harness, lw * 0.7)
        for bx, byy in ((33, by - 10), (33, by - 2), (-18, by + 2)):
            circle(cr, bx + 3, byy, 3); fs(cr, "gold", lw * 0.6)
    cr.restore()
    return {"nose": P(hx + 20, hy), "back": P(0, by - 17), "head": P(hx, hy),
            "harness": P(-18, by), "chest": P(40, by - 10)}


def _hl(P, ang, hx, hy, u, v):
    """A point on the horse's head: u along the head from the poll, v across (down is +)."""
    c, sn = math.cos(ang), math.sin(ang)
    return (hx + u * c - v * sn, hy + u * sn + v * c)


def _jleg(cr, pts, widths, col, lw, hoof="#3b2a22", sock=None):
    """A jointed leg: segments of their own width stroked ink first, colour second, so the
    joints are seamless; then a hoof under the last point."""
    for extra, c in ((2 * lw, "ink"), (0, col)):
        for (p0, p1), w in zip(zip(pts, pts[1:]), widths):
            cr.move_to(*p0); cr.line_to(*p1)
            setc(cr, c); cr.set_line_width(w + extra); cr.set_line_cap(1); cr.stroke()
    if sock:
        p0, p1 = pts[-2], pts[-1]
        cr.move_to(p0[0] * 0.5 + p1[0] * 0.5, p0[1] * 0.5 + p1[1] * 0.5); cr.line_to(*p1)
        setc(cr, sock); cr.set_line_width(widths[-1]); cr.stroke()
    fx, fy = pts[-1]
    dx = fx - pts[-2][0]
    tilt = max(-0.6, min(0.6, dx / 12.0))
    cr.save(); cr.translate(fx, fy); cr.rotate(tilt)
    poly(cr, [(-5, -2), (4, -2), (7.5, 5), (-5.5, 5)]); fs(cr, hoof, lw * 0.8)
    cr.restore()


# head position per carriage: poll point and the angle of the head below the horizontal
_HORSE_HEADS = {"up": (62, -124, 0.95), "reach": (80, -114, 0.55), "down": (84, -58, 1.45),
                "proud": (56, -130, 1.2)}

# per gait: legs near-front, far-front, near-hind, far-hind as (top, knee/hock, fetlock, hoof)
_HORSE_LEGS = {
    "stand": [[(36, -54), (37, -28), (38, -8), (39, 0)], [(28, -54), (29, -28), (30, -8), (31, 0)],
              [(-40, -54), (-47, -28), (-44, -8), (-43, 0)], [(-32, -54), (-39, -28), (-36, -8), (-35, 0)]],
    "walk": [[(36, -54), (44, -30), (46, -8), (48, 0)], [(28, -54), (24, -28), (18, -8), (17, 0)],
             [(-40, -54), (-52, -28), (-52, -8), (-53, 0)], [(-32, -54), (-36, -30), (-26, -10), (-24, -4)]],
    "trot": [[(36, -54), (52, -36), (46, -20), (42, -14)], [(28, -54), (24, -28), (16, -8), (14, 0)],
             [(-40, -54), (-56, -30), (-58, -10), (-60, 0)], [(-32, -54), (-44, -34), (-30, -20), (-28, -14)]],
}


def horse(cr, x, y, s=1.0, facing="right", body="#7a4a2a", mane="#3a2418", legs="stand",
          harness=None, head="up", blaze=True, socks=False, trace_to=None, reins_to=None,
          collar="#7a2a22"):
    """A farm horse in side view, about 130*s tall to the ears and 150*s long: jointed legs
    with hooves ("stand", "walk", "trot"), a long head with forelock, a mane along the crest
    and a flowing tail. head: "up", "reach" (stretched forward over a stall), "proud" or "down".
    harness: colour of the straps; then a padded collar with hames, a back pad and a bridle
    are drawn, traces run from the collar to the canvas point trace_to and reins from the bit
    to reins_to. Returns anchors nose, head, back, collar, chest, harness."""
    flip = facing == "left"
    P = Place(x, y, s, flip)
    lw = _lw(s)
    dark = shade(body, 0.72)
    hx, hy, ang = _HORSE_HEADS.get(head, _HORSE_HEADS["up"])
    H = lambda u, v: _hl(P, ang, hx, hy, u, v)  # noqa: E731
    local = lambda q: ((q[0] - x) / P.sx, (q[1] - y) / s)  # noqa: E731
    gait = _HORSE_LEGS.get(legs, _HORSE_LEGS["stand"])
    P.enter(cr)
    cr.set_line_join(1)
    # the far legs, in shadow
    _jleg(cr, gait[1], (10, 6.5, 6.5), dark, lw, sock="#efe6d4" if socks else None)
    _jleg(cr, gait[3], (14, 7, 6.5), dark, lw)
    # tail, swinging out behind when moving
    sw = 0 if legs == "stand" else 10
    tail = [(-50, -84), (-62, -82), (-70 - sw, -66), (-72 - sw, -44), (-66 - sw, -26), (-62 - sw * 0.6, -34),
            (-61 - sw * 0.5, -52), (-58, -68), (-52, -74)]
    smooth(cr, tail); fs(cr, mane, lw)
    for k in range(3):
        smooth(cr, [(-56 - k * 3, -78), (-64 - k * 3 - sw * 0.7, -60), (-66 - k * 2 - sw, -38 + k * 4)], close=False)
        setc(cr, shade(mane, 1.35)); cr.set_line_width(1.2); cr.stroke()
    # far ear
    poly(cr, [H(2, -3), H(-4, -9), (hx - 2, hy - 17), H(6, -6)]); fs(cr, dark, lw)
    # neck, head and body as one outlined shape
    crest = (hx * 0.45 + 22 * 0.55 - 4, hy * 0.45 - 86 * 0.55 - 10)
    throat = H(8, 14)
    neck = [(18, -86), crest, H(-2, -4), H(4, 10), throat,
            ((throat[0] + 50) / 2 + 2, (throat[1] - 62) / 2 + 4), (50, -62), (36, -62)]
    head_pts = [H(0, -4), H(14, -7), H(30, -6), H(42, -5), H(48, 0), H(49, 6), H(44, 10),
                H(34, 9), H(24, 12), H(12, 17), H(2, 15), H(-4, 6)]
    body_pts = [(48, -68), (42, -84), (22, -90), (0, -82), (-22, -84), (-42, -88), (-54, -80),
                (-59, -66), (-55, -52), (-44, -46), (-24, -50), (0, -49), (22, -50), (38, -52), (48, -58)]
    thigh = [(-40, -64), (-50, -60), (-52, -40), (-46, -30), (-38, -44)]
    shapes = (neck, head_pts, body_pts)
    for pts in shapes:
        smooth(cr, pts)
    setc(cr, "ink"); cr.set_line_width(2 * lw); cr.stroke()
    # near legs go under the body outline
    _jleg(cr, gait[0], (11, 7, 7), body, lw, sock="#efe6d4" if socks else None)
    _jleg(cr, gait[2], (15, 7.5, 7), body, lw, sock="#efe6d4" if socks else None)
    smooth(cr, thigh); fs(cr, body, lw)
    for pts in shapes:
        smooth(cr, pts)
        setc(cr, body); cr.fill()
    # roundness: a soft shine on the rump, a shadow along the belly
    ellipse(cr, -34, -74, 13, 7); setc(cr, shade(body, 1.15), 0.45); cr.fill()
    smooth(cr, [(-40, -50), (0, -53), (34, -54), (0, -49)]); setc(cr, dark, 0.7); cr.fill()
    smooth(cr, [(-40, -62), (-48, -56), (-49, -42), (-44, -36)], close=False)
    setc(cr, "ink", 0.5); cr.set_line_width(lw * 0.8); cr.stroke()
    # face: blaze, muzzle, nostril, mouth, eye
    if blaze:
        smooth(cr, [H(10, -5), H(30, -5.5), H(44, -3), H(44, 0), H(30, -2), H(12, -2)])
        setc(cr, "#f4eee2"); cr.fill()
    smooth(cr, [H(38, -5), H(48, 0), H(49, 6), H(44, 10), H(36, 9), H(35, 2)])
    setc(cr, shade(body, 0.62), 0.55); cr.fill()
    ellipse(cr, *H(44, 1), 2.2, 1.5); fs(cr, "ink", 0)
    cr.move_to(*H(46, 7)); cr.line_to(*H(40, 7.5)); setc(cr, "ink"); cr.set_line_width(lw * 0.7); cr.stroke()
    ex, ey = H(14, 1)
    circle(cr, ex, ey, 2.6); fs(cr, "ink", 0)
    circle(cr, ex + 0.8, ey - 0.9, 0.9); fs(cr, "white", 0)
    cr.arc(ex, ey, 3.6, math.pi + 0.3, 2 * math.pi - 0.2); setc(cr, "ink"); cr.set_line_width(lw * 0.6); cr.stroke()
    # cheek line
    cr.arc(*H(12, 10), 6, ang - 0.2, ang + 1.8); setc(cr, "ink", 0.45); cr.set_line_width(lw * 0.7); cr.stroke()
    # mane along the crest, hanging on the near side, and the forelock
    top = [H(-2, -5), ((H(-2, -5)[0] + crest[0]) / 2, (H(-2, -5)[1] + crest[1]) / 2 - 3), crest,
           ((crest[0] + 18) / 2, (crest[1] - 88) / 2 - 2), (16, -88)]
    lower = []
    n = 7
    for i in range(n + 1):
        t = i / n
        a, b = top[min(int(t * 4), 3)], top[min(int(t * 4) + 1, 4)]
        f = t * 4 - min(int(t * 4), 3)
        px, py = a[0] + (b[0] - a[0]) * f, a[1] + (b[1] - a[1]) * f
        drop = (10 if i % 2 == 0 else 16) * (1 - 0.4 * t)
        lower.append((px - 4 + (2 if i % 2 else 0), py + drop))
    pts = [(p[0], p[1] - 3) for p in top] + lower[::-1]
    poly(cr, pts); fs(cr, mane, lw * 0.9)
    for p in lower[1:-1:2]:
        cr.move_to(p[0] + 3, p[1] - 12); cr.line_to(*p); setc(cr, shade(mane, 1.3)); cr.set_line_width(1.1); cr.stroke()
    poly(cr, [H(-1, -5), H(10, -8), H(16, -3), H(12, 0), H(8, -3), H(6, 1), H(2, -1)]); fs(cr, mane, lw * 0.8)
    # near ear
    poly(cr, [H(4, -4), (hx + 2, hy - 18), H(10, -7)]); fs(cr, body, lw)
    anchors = {"nose": P(*H(48, 3)), "head": P(*H(20, 0)), "back": P(0, -84),
               "collar": P(46, -80), "chest": P(48, -66), "harness": P(10, -70)}
    if harness:
        hw = lw * 0.8
        # padded collar round the neck base with brass hames
        limb(cr, [(26, -98), (44, -90), (52, -66)], 9, collar, hw)
        limb(cr, [(28, -96), (44, -89), (50, -68)], 2.2, "gold", hw * 0.6)
        for k in (0, 1):
            circle(cr, 27 + k * 2, -101 + k * 3, 2.6); fs(cr, "gold", hw * 0.7)
        # back pad and belly band
        rrect(cr, 2, -92, 18, 10, 3); fs(cr, harness, hw)
        limb(cr, [(11, -84), (12, -50)], 4.5, harness, hw)
        circle(cr, 11, -94, 2.6); fs(cr, "gold", hw * 0.7)
        # traces from the collar along the flank to the load
        end = local(trace_to) if trace_to else (-78, -66)
        cr.move_to(50, -74); cr.curve_to(30, -70, 0, -68, end[0], end[1])
        for w, c in ((3.6 + 2 * hw, "ink"), (3.6, harness)):
            setc(cr, c); cr.set_line_width(w); cr.stroke_preserve()
        cr.new_path()
        # bridle: cheek strap, noseband, browband, bit
        for pts in ((H(2, -4), H(30, 10)), (H(34, -7), H(33, 10)), (H(4, -5), H(6, 6))):
            cr.move_to(*pts[0]); cr.line_to(*pts[1])
            for w, c in ((3 + 2 * hw, "ink"), (3, harness)):
                setc(cr, c); cr.set_line_width(w); cr.stroke_preserve()
            cr.new_path()
        bit = H(41, 9)
        circle(cr, bit[0], bit[1], 2.4); fs(cr, "gold", hw * 0.7)
        # little bells on the collar
        for (bx, by) in ((42, -86), (48, -76)):
            circle(cr, bx + 5, by, 3); fs(cr, "gold", hw * 0.7)
        if reins_to:
            r = local(reins_to)
            cr.move_to(*bit); cr.curve_to(bit[0] - 20, bit[1] + 14, 20, -96, 11, -94)
            cr.curve_to(-20, -92, r[0] * 0.5, r[1] * 0.5 - 10, r[0], r[1])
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


def cow(cr, x, y, s=1.0, facing="right", body="#f2ede2", patches="#3a3030", lying=False):
    """A cow in side view, about 95*s tall and 130*s long (lying=True: resting in the straw)."""
    P = Place(x, y, s, facing == "left")
    lw = _lw(s)
    P.enter(cr)
    by = -58 if not lying else -26
    if not lying:
        for i, lx in enumerate((-40, -28, 30, 40)):
            limb(cr, [(lx, by + 10), (lx + (1 if i % 2 else -1), -4)], 9, shade(body, 0.92), lw)
            rrect(cr, lx - 5, -6, 11, 6, 2); fs(cr, "#3b2a22", lw * 0.7)
    rrect(cr, -52, by - 22, 104, 42, 18); fs(cr, body, lw)
    cr.save(); rrect(cr, -52, by - 22, 104, 42, 18); cr.clip()
    for (px, py, rx, ry) in ((-30, by - 10, 14, 11), (10, by - 8, 12, 13), (40, by + 12, 10, 8)):
        ellipse(cr, px, py, rx, ry); fs(cr, patches, 0)
    cr.restore()
    rrect(cr, -52, by - 22, 104, 42, 18); fs(cr, None, lw)
    if not lying:
        ellipse(cr, 28, by + 22, 8, 5); fs(cr, "#eeaaaa", lw * 0.7)
    else:
        # resting: a haunch at the back, front legs folded under the chest
        ellipse(cr, -30, by + 6, 24, 16); fs(cr, shade(body, 0.95), lw)
        limb(cr, [(-44, by + 18), (-20, by + 22)], 8, shade(body, 0.92), lw)
        rrect(cr, -20, by + 17, 10, 8, 2.5); fs(cr, "#3b2a22", lw * 0.7)
        limb(cr, [(30, by + 12), (52, by + 20)], 8, shade(body, 0.92), lw)
        rrect(cr, 50, by + 15, 10, 8, 2.5); fs(cr, "#3b2a22", lw * 0.7)
        ellipse(cr, 0, by + 22, 60, 5); setc(cr, "ink", 0.15); cr.fill()
    limb(cr, [(-52, by - 16), (-58, by + 10)], 2.5, shade(body, 0.8), lw * 0.6)
    # head
    hx, hy = 60, by - 18
    ellipse(cr, hx - 6, hy - 8, 9, 4); fs(cr, body, lw)
    smooth(cr, [(hx - 10, hy - 12), (hx + 8, hy - 14), (hx + 14, hy + 12), (hx + 8, hy + 20),
                (hx - 6, hy + 18), (hx - 12, hy)]); fs(cr, body, lw)
    ellipse(cr, hx + 2, hy + 14, 11, 8); fs(cr, "#eeb0a6", lw)
    for nx in (-2, 5):
        circle(cr, hx + nx, hy + 14, 1.5); fs(cr, "ink", 0)
    circle(cr, hx + 4, hy - 3, 1.9); fs(cr, "ink", 0)
    limb(cr, [(hx - 4, hy - 12), (hx - 10, hy - 20)], 3, "#e8dcc0", lw * 0.7)
    limb(cr, [(hx + 6, hy - 13), (hx + 10, hy - 21)], 3, "#e8dcc0", lw * 0.7)
    cr.restore()
    return {"head": P(hx, hy), "back": P(0, by - 22)}


def sheep(cr, x, y, s=1.0, facing="right", wool="#efeae0"):
    """A woolly sheep, about 55*s tall."""
    P = Place(x, y, s, facing == "left")
    lw = _lw(s)
    P.enter(cr)
    for lx in (-16, -8, 10, 18):
        limb(cr, [(lx, -20), (lx, -2)], 4, "#3a3030", lw * 0.7)
    pts = []
    for i in range(14):
        a = i / 14 * 2 * math.pi
        r = 1.0 + (0.12 if i % 2 else 0)
        pts.append((math.cos(a) * 28 * r, -30 + math.sin(a) * 16 * r))
    smooth(cr, pts); fs(cr, wool, lw)
    ellipse(cr, 30, -36, 8, 10); fs(cr, "#3a3030", lw)
    circle(cr, 33, -39, 1.4); fs(cr, "white", 0)
    ellipse(cr, 23, -42, 6, 3); fs(cr, "#3a3030", lw * 0.7)
    cr.restore()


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
