"""Characters: elves (nisser), Santa, reindeer, Pibbo the penguin, animals and people.

Every figure is placed by its feet (x, y = ground point), scaled by s, and faces right unless
facing="left" (or "front"). It returns a dict of canvas anchor points ("lhand", "rhand",
"head", "top", ...) so a scene can put things into hands or onto heads.
"""
import math

from .core import (PAL, Place, circle, ellipse, fs, glow, hexc, limb, line, poly, rrect, setc,
                   shade, smooth)


def _lw(s):
    return min(max(2.0 * s, 1.0), 3.2) / s


ARM_POSES = {
    # (back hand, front hand) in elf units, facing right; shoulders at (-9,-47) and (9,-47)
    "down": ((-15, -28), (15, -28)),
    "hold": ((6, -36), (16, -38)),          # both hands together in front (holding a thing)
    "wave": ((-15, -28), (22, -76)),
    "up": ((-22, -76), (22, -76)),           # cheering / dancing
    "carry": ((-8, -84), (10, -84)),         # something held over the head
    "reach": ((-15, -30), (30, -50)),        # one arm stretched forward
    "hips": ((-19, -36), (19, -36)),
    "push": ((20, -44), (26, -42)),          # pushing/pulling something in front
    "stir": ((4, -34), (18, -44)),
}
LEG_POSES = {
    "stand": ((-6, 0), (6, 0)),
    "walk": ((-13, 0), (12, 0)),
    "run": ((-18, -4), (17, 0)),
    "dance": ((-5, 0), (18, -12)),
    "sit": ((14, 20), (24, 22)),   # seated: anchor is the seat; feet hang forward and down
    "kneel": ((-16, 0), (10, 0)),
}


def _hands(arms, table):
    if isinstance(arms, str):
        return table[arms]
    return arms


def elf(cr, x, y, s=1.0, facing="right", cap="red", coat="grey", trousers=None, skin="skin",
        beard=False, hair="#e9d9b0", arms="down", legs="stand", shoes="wood", pompom=True,
        cap_flop=1.0, apron=None, scarf=None, belt="brown", girl=False, mittens=None,
        eyes_closed=False, mouth="smile"):
    """A nisse, about 110*s tall with his cap. arms: a name in ARM_POSES or ((bx,by),(fx,fy))
    in local units; legs: a name in LEG_POSES. beard=True makes an old nisse with a white beard;
    girl=True gives plaits. Returns anchors lhand/rhand (back/front hand), head, top, seat."""
    flip = facing == "left"
    front = facing == "front"
    P = Place(x, y, s, flip)
    lw = _lw(s)
    trousers = trousers or shade(coat, 0.7)
    mittens = mittens or skin
    bh, fh = _hands(arms, ARM_POSES)
    bl, fl = LEG_POSES.get(legs, LEG_POSES["stand"])
    sitting = legs == "sit"
    P.enter(cr)
    hip_y = -24
    sy = 20 if sitting else 0
    # back arm (behind body)
    limb(cr, [(-9, -46 + sy), (bh[0], bh[1] + sy)], 7, shade(coat, 0.85), lw)
    circle(cr, bh[0], bh[1] + sy, 4); fs(cr, mittens, lw)
    # legs
    for (fx, fy), hx in ((bl, -5), (fl, 5)):
        if sitting:
            limb(cr, [(hx, -2), (fx - 2, -2), (fx, fy - 4)], 8, trousers, lw)
        else:
            limb(cr, [(hx, hip_y + 2), (fx, fy - 5)], 8, trousers, lw)
        ellipse(cr, fx + 3, fy - 3, 7, 4)
        fs(cr, shoes if shoes != "wood" else "#c9965c", lw)
    # tunic: a little bell shape
    if sitting:
        cr.save(); cr.translate(0, 20)
    smooth(cr, [(-10, -50), (10, -50), (14, -34), (17, -21), (0, -18), (-17, -21), (-14, -34)])
    fs(cr, coat, lw)
    if apron:
        poly(cr, [(-9, -40), (11, -40), (14, -20), (-7, -20)]); fs(cr, apron, lw)
    # belt
    cr.rectangle(-15.5, -31, 31, 4.5); fs(cr, belt, lw * 0.8)
    cr.rectangle(-2, -31.5, 5, 5.5); fs(cr, "gold", lw * 0.6)
    if sitting:
        cr.restore()
    hy = -62 + (20 if sitting else 0)
    if scarf:
        ellipse(cr, 0, hy + 13, 12, 4.5); fs(cr, scarf, lw)
        poly(cr, [(-6, hy + 15), (-1, hy + 15), (-3, hy + 30), (-9, hy + 28)]); fs(cr, scarf, lw)
    # head
    fx_ = 0 if front else 3
    if girl:
        for sx in (-1, 1):
            if front or sx < 0:
                limb(cr, [(sx * 11 + fx_ * 0.3, hy + 2), (sx * 14, hy + 16)], 5, hair, lw)
                circle(cr, sx * 14, hy + 18, 2.5); fs(cr, "red", lw * 0.6)
    circle(cr, 0, hy, 13); fs(cr, skin, lw)
    if beard:
        smooth(cr, [(-11, hy + 1), (-4 + fx_, hy + 4), (5 + fx_, hy + 3), (12, hy + 1),
                    (9, hy + 13), (2 + fx_, hy + 22), (-7, hy + 14)])
        fs(cr, "hair_w", lw)
    # face
    ex = 4 + fx_ if not front else 4.5
    for dx in ((-ex + 2 * fx_, ex) if not front else (-ex, ex)):
        if eyes_closed:
            cr.arc(dx, hy - 1, 2, 0.2, math.pi - 0.2)
            setc(cr, "ink"); cr.set_line_width(1.2); cr.stroke()
        else:
            circle(cr, dx, hy - 1, 1.7); fs(cr, "ink", 0)
    for dx in ((-ex + 2 * fx_ - 2, ex + 2) if not front else (-ex - 2, ex + 2)):
        circle(cr, dx, hy + 4, 2.8); fs(cr, "cheek", 0, a=0.55)
    nx = fx_ * 2.2
    circle(cr, nx, hy + 2.5, 2.6); fs(cr, shade("cheek", 0.95), lw * 0.5)
    if not beard and mouth == "smile":
        cr.arc(nx, hy + 5.5, 3.5, 0.35, math.pi - 0.35)
        setc(cr, "ink"); cr.set_line_width(1.1); cr.stroke()
    elif not beard and mouth == "open":
        ellipse(cr, nx, hy + 8, 2.2, 1.8); fs(cr, "#8a2a22", 0.9)
    # hair tuft under the cap
    if not beard or True:
        ellipse(cr, -9, hy - 6, 5, 4); fs(cr, hair, lw * 0.7)
    # cap: a tall cone whose tip flops forward (or back) and ends in a pompom
    f = abs(cap_flop)
    if cap_flop < 0:
        cr.save(); cr.scale(-1, 1)   # tip flops backwards: mirror the cap about the head
    tip = (10 * f + 4, hy - 36)
    cr.move_to(-14, hy - 3)
    cr.curve_to(-14, hy - 22, -6, hy - 38, tip[0] - 4, tip[1] - 4)
    cr.curve_to(tip[0] + 6 * f, tip[1] - 4, tip[0] + 10 * f, tip[1] + 6, tip[0] + 12 * f, tip[1] + 14)
    cr.curve_to(tip[0] + 6 * f, tip[1] + 8, 4, hy - 22, 14, hy - 4)
    cr.curve_to(6, hy - 9, -6, hy - 9, -14, hy - 3)
    cr.close_path()
    fs(cr, cap, lw)
    cr.move_to(-6, hy - 12); cr.curve_to(-3, hy - 25, 2, hy - 30, tip[0] - 3, tip[1] - 3)
    setc(cr, shade(cap, 1.25)); cr.set_line_width(2.2); cr.stroke()
    if pompom:
        circle(cr, tip[0] + 12 * f, tip[1] + 15, 4.2); fs(cr, "white", lw)
    if cap_flop < 0:
        cr.restore()
    cr.restore()
    # front arm over the body
    P.enter(cr)
    limb(cr, [(8, -46 + sy), (fh[0], fh[1] + sy)], 7, coat, lw)
    circle(cr, fh[0], fh[1] + sy, 4); fs(cr, mittens, lw)
    cr.restore()
    return {"lhand": P(bh[0], bh[1] + sy), "rhand": P(fh[0], fh[1] + sy), "head": P(0, hy),
            "top": P(0, hy - 40), "seat": P(0, 0), "feet": P(0, 0)}


def _santa_arm(cr, sh, hand, coat, lw):
    """A sleeve with a white fur cuff and a black mitten."""
    limb(cr, [sh, hand], 7, coat, lw)
    cx, cy = sh[0] + (hand[0] - sh[0]) * 0.78, sh[1] + (hand[1] - sh[1]) * 0.78
    circle(cr, cx, cy, 4.6); fs(cr, "white", lw * 0.8)
    circle(cr, hand[0], hand[1], 4.4); fs(cr, "black", lw)


def santa(cr, x, y, s=1.0, facing="right", arms="down", legs="stand", coat="red",
          sack=False, glasses=False, eyes_closed=False, hat=True):
    """Santa, about 175*s tall. Same arm and leg pose names as elf (units are elf units x1.55).
    legs="sit": (x, y) is the seat. glasses=True adds round spectacles. Returns anchors."""
    k = 1.55
    flip = facing == "left"
    front = facing == "front"
    P = Place(x, y, s * k, flip)
    lw = _lw(s * k)
    bh, fh = _hands(arms, ARM_POSES)
    bl, fl = LEG_POSES.get(legs, LEG_POSES["stand"])
    sitting = legs == "sit"
    sy = 18 if sitting else 0
    P.enter(cr)
    _santa_arm(cr, (-11, -48 + sy), (bh[0], bh[1] + sy), shade(coat, 0.85), lw)
    if not sitting:
        for (fx, fy), hx in ((bl, -6), (fl, 6)):
            limb(cr, [(hx, -22), (fx, fy - 6)], 10, coat, lw)
            rrect(cr, fx - 5, fy - 9, 14, 9, 3.5); fs(cr, "black", lw)
            cr.rectangle(fx - 5.5, fy - 12, 11, 3.5); fs(cr, "white", lw * 0.6)
    if sitting:
        cr.save(); cr.translate(0, sy)
    # coat with a round belly
    smooth(cr, [(-11, -52), (11, -52), (19, -40), (21, -26), (14, -16), (0, -14), (-14, -16),
                (-19, -28), (-16, -42)])
    fs(cr, coat, lw)
    cr.rectangle(-19, -17, 38, 5); cr.new_path()
    smooth(cr, [(-15, -19), (0, -17), (15, -19), (15, -13), (0, -11), (-15, -13)])
    fs(cr, "white", lw * 0.8)
    cr.rectangle(-1.5, -52, 4, 36); fs(cr, "white", lw * 0.6)
    cr.rectangle(-20.5, -31, 41, 5.5); fs(cr, "black", lw * 0.8)
    rrect(cr, -3, -32, 7, 7.5, 1.5); fs(cr, "gold", lw * 0.6)
    if sitting:
        cr.restore()
        # seated: thighs reach forward over the coat hem, shins hang down to the boots
        for dy, kx, col in ((-2, 26, shade(coat, 0.85)), (2, 30, coat)):
            limb(cr, [(2, dy), (kx, dy), (kx + 2, 22 + dy)], 10, col, lw)
            rrect(cr, kx - 4, 20 + dy, 16, 9, 3.5); fs(cr, "black", lw)
            cr.rectangle(kx - 4, 16 + dy, 12, 4); fs(cr, "white", lw * 0.6)
    hy = -62 + sy
    fx_ = 0 if front else 2.5
    circle(cr, 0, hy, 11.5); fs(cr, "skin", lw)
    # beard and moustache
    smooth(cr, [(-11, hy - 1), (-2, hy + 5), (7, hy + 4), (11.5, hy - 1), (13, hy + 10),
                (7, hy + 20), (-1, hy + 25), (-9, hy + 20), (-13, hy + 9)])
    fs(cr, "hair_w", lw)
    for sx in (-1, 1):
        ellipse(cr, fx_ + sx * 4.5, hy + 4.5, 5, 2.4); fs(cr, "hair_w", lw * 0.7)
    for dx in (-4 + fx_, 4 + fx_):
        if eyes_closed:
            cr.arc(dx, hy - 2, 1.8, 0.2, math.pi - 0.2)
            setc(cr, "ink"); cr.set_line_width(1.0); cr.stroke()
        else:
            circle(cr, dx, hy - 2, 1.5); fs(cr, "ink", 0)
        circle(cr, dx + (1 if dx > fx_ else -1), hy + 1.5, 2.4); fs(cr, "cheek", 0, a=0.5)
        ellipse(cr, dx, hy - 5.5, 3, 1.2); fs(cr, "hair_w", 0)
    if glasses:
        for dx in (-4 + fx_, 4 + fx_):
            circle(cr, dx, hy - 2, 3.2); fs(cr, None, 0.8)
    circle(cr, fx_ * 1.6, hy + 1.5, 2.6); fs(cr, shade("cheek", 0.95), lw * 0.5)
    if hat:
        cr.move_to(-12, hy - 5)
        cr.curve_to(-11, hy - 22, 2, hy - 28, 14, hy - 22)
        cr.curve_to(19, hy - 18, 21, hy - 10, 21, hy - 2)
        cr.curve_to(17, hy - 10, 14, hy - 12, 12, hy - 6)
        cr.close_path()
        fs(cr, coat, lw)
        circle(cr, 21, hy, 4.5); fs(cr, "white", lw)
        rrect(cr, -13.5, hy - 10, 27, 6.5, 3); fs(cr, "white", lw)
    if sack:
        pass
    cr.restore()
    P.enter(cr)
    _santa_arm(cr, (10, -48 + sy), (fh[0], fh[1] + sy), coat, lw)
    cr.restore()
    return {"lhand": P(bh[0], bh[1] + sy), "rhand": P(fh[0], fh[1] + sy), "head": P(0, hy),
            "top": P(0, hy - 28), "seat": P(0, 0), "feet": P(0, 0)}


def reindeer(cr, x, y, s=1.0, facing="right", body="#8a5b36", legs="stand", red_nose=False,
             harness=None, antlers=True, head="up", kind="reindeer", mane=None):
    """A reindeer in side view, about 130*s tall to the antler tips and 120*s long.
    legs: "stand", "walk" or "fly" (galloping, legs stretched); head: "up" or "down" (grazing).
    harness: colour of a harness with golden bells, or None. kind="horse" draws a horse
    (no antlers, mane and long tail in the `mane` colour). Returns anchors nose, back, head."""
    flip = facing == "left"
    P = Place(x, y, s, flip)
    lw = _lw(s)
    belly = shade(body, 1.35)
    dark = shade(body, 0.7)
    horse = kind == "horse"
    mane = mane or shade(body, 0.5)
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
    if horse:
        limb(cr, [(-42, by - 6), (-58, by + 8), (-54, by + 34)], 7, mane, lw)
    else:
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
    if not horse and head == "up":
        # the pale shaggy ruff down the front of the neck
        smooth(cr, [(50, by - 30), (56, by - 22), (54, by - 6), (46, by + 2), (44, by - 12)])
        fs(cr, "#efe2c8", 0)
        for k in range(3):
            line(cr, 47 + k * 2, by - 4 - k * 8, 51 + k * 2, by - 1 - k * 8, shade("#efe2c8", 0.85), 1.2)
    if horse:
        limb(cr, [(32, by - 16), (44, by - 40), (hx - 10, hy - 4)], 5, mane, lw * 0.7)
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
    if antlers and not horse:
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


def horse(cr, x, y, s=1.0, facing="right", body="#7a4a2a", mane="#3a2418", legs="stand",
          harness=None, head="up"):
    """A farm horse (same shape family as the reindeer, with mane and tail)."""
    return reindeer(cr, x, y, s, facing, body, legs, False, harness, False, head, "horse", mane)


def penguin(cr, x, y, s=1.0, facing="right", wave=False, cap="red", scarf=None):
    """Pibbo: a small penguin (about 46*s tall) in a red cap with a white pompom."""
    P = Place(x, y, s, facing == "left")
    lw = _lw(s)
    P.enter(cr)
    ellipse(cr, -5, -2, 6, 3); fs(cr, "#f09a2a", lw)
    ellipse(cr, 6, -2, 6, 3); fs(cr, "#f09a2a", lw)
    smooth(cr, [(0, -40), (11, -33), (14, -16), (10, -3), (0, -1), (-10, -3), (-14, -16),
                (-11, -33)])
    fs(cr, "#262a35", lw)
    smooth(cr, [(3, -33), (10, -22), (9, -6), (1, -3), (-6, -8), (-6, -22)]); fs(cr, "white", 0)
    if wave:
        smooth(cr, [(10, -24), (22, -36), (24, -32), (13, -18)]); fs(cr, "#262a35", lw)
    else:
        smooth(cr, [(10, -26), (17, -14), (15, -10), (9, -16)]); fs(cr, "#262a35", lw)
    smooth(cr, [(-10, -26), (-17, -14), (-15, -10), (-9, -16)]); fs(cr, "#262a35", lw)
    circle(cr, 5, -31, 1.6); fs(cr, "ink", 0)
    circle(cr, 5.5, -31.5, 0.5); fs(cr, "white", 0)
    circle(cr, 3, -26, 2); fs(cr, "cheek", 0, a=0.5)
    poly(cr, [(9, -30), (17, -27.5), (9, -25.5)]); fs(cr, "#f09a2a", lw * 0.7)
    if scarf:
        ellipse(cr, 0, -20, 11, 3.5); fs(cr, scarf, lw)
    cr.move_to(-11, -34)
    cr.curve_to(-9, -46, 3, -50, 8, -46)
    cr.curve_to(14, -44, 16, -38, 17, -32)
    cr.curve_to(12, -37, 10, -38, 10, -35)
    cr.curve_to(4, -38, -4, -38, -11, -34)
    cr.close_path(); fs(cr, cap, lw)
    circle(cr, 17, -31, 3.5); fs(cr, "white", lw)
    cr.restore()
    return {"head": P(0, -34), "top": P(0, -48)}


def goose(cr, x, y, s=1.0, facing="right", body="#f4f1ea", bow=None, walk=False, head="up"):
    """A white farm goose, about 55*s tall. bow: colour of a ribbon on its neck."""
    P = Place(x, y, s, facing == "left")
    lw = _lw(s)
    P.enter(cr)
    for lx, fx in ((-4, -6 if walk else -4), (4, 8 if walk else 4)):
        limb(cr, [(lx, -14), (fx, -2)], 2.5, "#e98a2a", lw * 0.7)
        poly(cr, [(fx - 3, 0), (fx + 6, 0), (fx + 1, -3)]); fs(cr, "#e98a2a", lw * 0.7)
    smooth(cr, [(-24, -30), (-10, -32), (10, -28), (16, -20), (8, -12), (-10, -12), (-22, -20)])
    fs(cr, body, lw)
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


def person(cr, x, y, s=1.0, facing="right", coat="blue", skin="skin", hair="#7a5230",
           hat=None, scarf="red", arms="down", legs="stand", old=False, skirt=False,
           child=False, glasses=False, apron=None):
    """A human (grandma, grandpa, child, postman ...), about 150*s tall (child=True: 100*s).
    Uses the elf arm/leg pose names. hat: None, "bobble" (knitted), "cap" (postman) or a colour
    for a bobble hat. old=True gives grey hair; skirt=True a long skirt."""
    k = 1.35 if not child else 0.95
    P = Place(x, y, s * k, facing == "left")
    lw = _lw(s * k)
    front = facing == "front"
    bh, fh = _hands(arms, ARM_POSES)
    bl, fl = LEG_POSES.get(legs, LEG_POSES["stand"])
    sitting = legs == "sit"
    if old:
        hair = "#d9d6d0"
    P.enter(cr)
    sy = 26 if sitting else 0
    limb(cr, [(-9, -56 + sy), (bh[0], bh[1] + sy)], 7, shade(coat, 0.85), lw)
    circle(cr, bh[0], bh[1] + sy, 3.6); fs(cr, skin, lw)
    for (fx, fy), hx in ((bl, -5), (fl, 5)):
        if sitting:
            limb(cr, [(hx, -2), (fx - 2, -2), (fx, fy - 4)], 8, "#4a4050", lw)
        elif not skirt:
            limb(cr, [(hx, -30), (fx, fy - 5)], 7.5, "#4a4050", lw)
        else:
            limb(cr, [(hx, -14), (fx, fy - 5)], 5, "#4a4050", lw)
        ellipse(cr, fx + 3, fy - 3, 6.5, 3.5); fs(cr, "#3a2a22", lw)
    cr.save(); cr.translate(0, sy)
    if skirt:
        smooth(cr, [(-9, -60), (9, -60), (13, -40), (20, -10), (0, -7), (-20, -10), (-13, -40)])
    else:
        smooth(cr, [(-10, -60), (10, -60), (13, -44), (14, -28), (0, -26), (-14, -28), (-13, -44)])
    fs(cr, coat, lw)
    if apron:
        poly(cr, [(-8, -46), (11, -46), (15, -12 if skirt else -28), (-6, -12 if skirt else -28)])
        fs(cr, apron, lw)
    cr.restore()
    hy = -72 + sy
    fx_ = 0 if front else 3
    if skirt and not child:
        circle(cr, -10, hy - 7, 6); fs(cr, hair, lw)   # bun
    circle(cr, 0, hy, 12); fs(cr, skin, lw)
    smooth(cr, [(-12, hy + 1), (-11, hy - 10), (0, hy - 14), (11, hy - 9), (12, hy - 4),
                (4, hy - 8), (-6, hy - 6), (-8, hy + 2)]); fs(cr, hair, lw * 0.8)
    if old and not skirt:
        smooth(cr, [(-9, hy + 3), (fx_ + 2, hy + 6), (11, hy + 3), (7, hy + 13), (fx_, hy + 17),
                    (-6, hy + 12)]); fs(cr, hair, lw * 0.8)
    for dx in (-4 + fx_, 4 + fx_):
        circle(cr, dx, hy - 1, 1.5); fs(cr, "ink", 0)
        circle(cr, dx + (1.5 if dx > fx_ else -1.5), hy + 3.5, 2.4); fs(cr, "cheek", 0, a=0.45)
        if glasses:
            circle(cr, dx, hy - 1, 3.2); fs(cr, None, 0.8)
    circle(cr, fx_ * 2, hy + 2, 2); fs(cr, shade("cheek", 0.95), lw * 0.4)
    if not (old and not skirt):
        cr.arc(fx_ * 2, hy + 5, 3, 0.4, math.pi - 0.4)
        setc(cr, "ink"); cr.set_line_width(1.0); cr.stroke()
    if scarf:
        ellipse(cr, 0, hy + 13, 10, 4); fs(cr, scarf, lw)
        poly(cr, [(-5, hy + 15), (0, hy + 15), (-2, hy + 28), (-8, hy + 26)]); fs(cr, scarf, lw)
    if hat == "cap":
        smooth(cr, [(-12, hy - 6), (-10, hy - 15), (8, hy - 16), (13, hy - 7)]); fs(cr, coat, lw)
        poly(cr, [(6, hy - 7), (19, hy - 5), (13, hy - 9)]); fs(cr, "black", lw)
    elif hat:
        col = "red" if hat == "bobble" else hat
        smooth(cr, [(-12.5, hy - 4), (-10, hy - 14), (0, hy - 18), (10, hy - 14), (12.5, hy - 4)])
        fs(cr, col, lw)
        rrect(cr, -13, hy - 7, 26, 5, 2); fs(cr, shade(col, 0.8), lw * 0.8)
        circle(cr, 0, hy - 19, 4); fs(cr, "white", lw)
    cr.restore()
    P.enter(cr)
    limb(cr, [(8, -56 + sy), (fh[0], fh[1] + sy)], 7, coat, lw)
    circle(cr, fh[0], fh[1] + sy, 3.6); fs(cr, skin, lw)
    cr.restore()
    return {"lhand": P(bh[0], bh[1] + sy), "rhand": P(fh[0], fh[1] + sy), "head": P(0, hy),
            "top": P(0, hy - 16), "seat": P(0, 0), "feet": P(0, 0)}
