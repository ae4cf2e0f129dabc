"""The figure rig shared by elves, Santa and people: a jointed skeleton in local units.

A pose is hand and foot targets (facing right, feet on y = 0) plus how the body carries them:
how far the hips drop (kneeling, crouching), how the torso leans about the hips and how the
head tilts. Arms and legs are two segments each, bent towards their target by a simple
two-bone solve, so elbows and knees fall where a drawn body would put them. `Rig` maps the
local units to the canvas, including the quarter turn of a figure lying down.
"""
import math

from .core import circle, ellipse, fs, setc, shade

# Hand targets (back hand, front hand) in elf units, facing right; shoulders near (+-9, -46).
ARM_POSES = {
    "down": ((-12, -27), (14, -27)),
    "hold": ((6, -34), (16, -36)),           # both hands together in front (holding a thing)
    "wave": ((-13, -28), (19, -66)),
    "up": ((-18, -66), (20, -66)),            # cheering / dancing
    "carry": ((-3, -68), (9, -68)),           # something held over the head
    "reach": ((-13, -29), (28, -48)),         # one arm stretched forward
    "hips": ((-17, -34), (17, -34)),
    "push": ((20, -42), (25, -40)),           # pushing/pulling something in front
    "stir": ((4, -34), (18, -42)),
    "run": ((-17, -36), (18, -52)),           # swinging: back arm behind, front arm forward
    "skate": ((-26, -48), (24, -40)),         # arms out for balance
    "row": ((17, -36), (21, -34)),            # both hands on the oars, pulled in
    "pull": ((-20, -38), (-14, -40)),         # a rope behind, both hands on it
    "throw": ((22, -46), (-12, -66)),         # the throwing hand up behind the head
    "read": ((10, -40), (17, -42)),           # a book or letter held up at the chest
    "point": ((-13, -28), (30, -58)),
    "rest": ((2, -30), (8, -30)),             # hands folded on the belly (dozing)
    "clap": ((13, -48), (15, -50)),
    "hug": ((14, -40), (20, -38)),
    "sweep": ((12, -30), (22, -26)),          # a broom handle held low and forward
}

# Leg poses. Each side is (knee or None, foot): foot is the sole point, the knee (when given)
# overrides the solve. drop lowers the hips, lean tips the torso forward (degrees).
LEG_POSES = {
    "stand": {"back": (None, (-5, 0)), "front": (None, (5, 0))},
    "walk": {"back": (None, (-12, 0)), "front": (None, (11, 0)), "lean": 6},
    "run": {"back": (None, (-19, -9)), "front": ((11, -16), (13, -1)), "drop": 2, "lean": 12},
    "dance": {"back": (None, (-5, 0)), "front": ((11, -15), (15, -7)), "drop": 1},
    "sit": {"back": ((13, -2), (15, 18)), "front": ((17, -2), (20, 19))},
    "kneel": {"back": ((-3, -1), (-17, -1)), "front": ((10, -12), (10, 0)), "drop": 9},
    "crouch": {"back": ((7, -11), (-3, 0)), "front": ((11, -12), (7, 0)), "drop": 7, "lean": 16},
    "skate": {"back": (None, (-22, -9)), "front": ((8, -12), (5, 0)), "drop": 4, "lean": 20},
    "glide": {"back": (None, (-8, 0)), "front": ((8, -10), (9, 0)), "drop": 3, "lean": 10},
    "jump": {"back": ((-2, -18), (-12, -12)), "front": ((9, -20), (6, -12)), "drop": -10},
    "tiptoe": {"back": (None, (-6, -3)), "front": (None, (9, -2)), "drop": -2},
    "sled": {"back": ((13, -4), (27, 0)), "front": ((16, -4), (31, 0))},
    "lie": {"back": (None, (-5, 0)), "front": (None, (5, 0))},
}

# Whole-body presets: a scene asks for an action and gets arms, legs, lean and head tilt.
POSES = {
    "skate": ("skate", "skate", None, -4), "glide": ("skate", "glide", None, 0),
    "run": ("run", "run", None, 0), "chase": ("reach", "run", 16, 0),
    "flee": ("up", "run", 8, -8), "dance": ("up", "dance", -6, 8),
    "doze": ("rest", "sit", -8, 14), "read": ("read", "sit", 4, 10),
    "row": ("row", "sit", -12, 0), "carry": ("carry", "walk", -3, -4),
    "haul": ("pull", "walk", 18, 0), "push": ("push", "walk", 22, 0),
    "kneel": ("hold", "kneel", 6, 8), "crouch": ("hold", "crouch", None, 6),
    "throw": ("throw", "walk", -8, -6), "cheer": ("up", "jump", -4, -8),
    "sweep": ("sweep", "walk", 14, 6), "stir": ("stir", "stand", 8, 8),
    "sleep": ("rest", "lie", 0, 0), "clap": ("clap", "tiptoe", -3, -6),
    "point": ("point", "stand", 4, -4), "sled": ("hold", "sled", -8, 0),
}


def ik(root, target, l1, l2, bend=1.0):
    """Joint of a two-segment limb from root towards target; bend +1 puts the joint on the
    left of the root->target direction (elbows), -1 on the right (knees). A target out of
    reach straightens the limb and stretches it to the target so props stay in hand."""
    dx, dy = target[0] - root[0], target[1] - root[1]
    d = math.hypot(dx, dy)
    if d < 1e-6:
        return (root[0] + 0.001, root[1] + l1)
    if d >= l1 + l2:
        t = l1 / (l1 + l2)
        return (root[0] + dx * t, root[1] + dy * t)
    a = (l1 * l1 - l2 * l2 + d * d) / (2 * d)
    h = math.sqrt(max(l1 * l1 - a * a, 0.0))
    ux, uy = dx / d, dy / d
    return (root[0] + ux * a - uy * h * bend, root[1] + uy * a + ux * h * bend)


def rot(p, c, deg):
    a = math.radians(deg)
    dx, dy = p[0] - c[0], p[1] - c[1]
    return (c[0] + dx * math.cos(a) - dy * math.sin(a), c[1] + dx * math.sin(a) + dy * math.cos(a))


# Which side the card's main light (window, fire, lamp, moon) falls from. A scene lit from the
# right calls set_light("right") at the top of draw(); the choice belongs to the drawing it was
# made for, so the next card (a new cairo context) starts lit from the left again.
_LIGHT = {"side": "left", "cr": None, "pending": False}


def set_light(side="left"):
    """Put the main light of the card being drawn on the "left" (the default) or "right":
    shadow sides of sleeves, coats and faces fall away from it."""
    if side not in ("left", "right"):
        raise ValueError("light side is 'left' or 'right', not %r" % (side,))
    _LIGHT.update(side=side, cr=None, pending=True)


def light_sign(cr):
    """+1 when the light falls from the left on this drawing, -1 from the right."""
    if _LIGHT["pending"]:
        _LIGHT.update(cr=cr, pending=False)       # the drawing that asked for it
    elif _LIGHT["cr"] is not cr:
        _LIGHT.update(side="left", cr=None)       # a new card: back to the usual light
    return -1.0 if _LIGHT["side"] == "right" else 1.0


def _capsules(cr, pts, radii):
    """Path of a chain of tapering round-ended segments through pts, radius radii[i] at
    pts[i]. Every piece winds the same way, so the union fills (and clips) as one shape."""
    for i in range(len(pts) - 1):
        (x0, y0), (x1, y1) = pts[i], pts[i + 1]
        a = math.atan2(y1 - y0, x1 - x0)
        cr.new_sub_path()
        cr.arc(x1, y1, radii[i + 1], a - math.pi / 2, a + math.pi / 2)
        cr.arc(x0, y0, radii[i], a + math.pi / 2, a + 3 * math.pi / 2)
        cr.close_path()


def _along(pts, t):
    """The point a fraction t along a two-bone chain's segment (t in 0..1 per bone)."""
    return (pts[0][0] + (pts[1][0] - pts[0][0]) * t, pts[0][1] + (pts[1][1] - pts[0][1]) * t)


# Drawn shapes of limbs: (bone, t along it, radius as a share of half the limb width). A
# full upper arm narrowing to the elbow, a forearm slimming to the wrist with the sleeve
# opening out again round it; a full thigh, the knee, a calf and a trouser hem that flares
# where it breaks over the boot.
ARM_SHAPE = ((0, 0.0, 1.16), (0, 0.4, 1.18), (0, 1.0, 0.88), (1, 0.3, 0.82), (1, 0.56, 0.74), (1, 0.72, 1.04))
LEG_SHAPE = ((0, 0.0, 1.14), (0, 0.36, 1.08), (0, 1.0, 0.84), (1, 0.3, 0.92), (1, 0.74, 0.76), (1, 0.98, 0.98))


def bone(cr, pts, width, col, lw, taper=0.85, shadow=None, sd=(1.0, 0.3), shape=None):
    """An outlined limb through root, joint and end. shape: a profile such as ARM_SHAPE
    (the limb is drawn with that silhouette; pts must be root, joint, end), otherwise each
    segment is a plain round-ended band, the later ones `taper` times as wide. shadow: a
    darker tone left on the side facing away from the light (sd points that way), so the
    sleeve or trouser leg reads round instead of flat."""
    if shape is not None and len(pts) == 3:
        segs = ((pts[0], pts[1]), (pts[1], pts[2]))
        chain = [(_along(segs[b], t), width * 0.5 * f) for b, t, f in shape]
        cps, crs = [p for p, _ in chain], [r for _, r in chain]

        def path(extra=0.0):
            _capsules(cr, cps, [r + extra for r in crs])
    else:
        def path(extra=0.0):
            for i in range(len(pts) - 1):
                r = width * 0.5 * (1.0 if i == 0 else taper) + extra
                _capsules(cr, [pts[i], pts[i + 1]], [r, r])
    path(lw); setc(cr, "ink"); cr.fill()
    if shadow is None:
        path(); setc(cr, col); cr.fill()
        return
    path(); setc(cr, shadow); cr.fill()
    # the lit part: the same shape pushed towards the light, clipped to the limb
    d = math.hypot(sd[0], sd[1]) or 1.0
    off = width * 0.24
    cr.save()
    path(); cr.clip()
    cr.translate(-sd[0] / d * off, -sd[1] / d * off)
    path(); setc(cr, col); cr.fill()
    cr.restore()


def crease(cr, a, j, b, width, col, lw=0.9):
    """A fold line on the inside of a bent joint (elbow, knee): a short tick across the
    sleeve where the cloth bunches up. Nothing when the limb is nearly straight."""
    mx, my = (a[0] + b[0]) / 2 - j[0], (a[1] + b[1]) / 2 - j[1]
    d = math.hypot(mx, my)
    if d < width * 0.35:
        return
    ux, uy = mx / d, my / d
    ax, ay = a[0] - j[0], a[1] - j[1]
    la = math.hypot(ax, ay) or 1e-6
    ax, ay = ax / la, ay / la
    cr.move_to(j[0] + ux * width * 0.42, j[1] + uy * width * 0.42)
    cr.curve_to(j[0] + ux * width * 0.2 + ax * width * 0.2, j[1] + uy * width * 0.2 + ay * width * 0.2,
                j[0] + ax * width * 0.35, j[1] + ay * width * 0.35,
                j[0] - ux * width * 0.05 + ax * width * 0.55, j[1] - uy * width * 0.05 + ay * width * 0.55)
    setc(cr, col)
    cr.set_line_width(lw)
    cr.set_line_cap(1)
    cr.stroke()


def shoe(cr, ankle, foot, col, lw, size=1.0, drop=3.0, detail=False):
    """A shoe at the end of a leg, pointing along the foot's direction from the ankle.
    detail adds a darker sole and a glint on the toe cap (big figures only)."""
    ang = 0.0
    if foot[1] < -1.5:           # a lifted foot follows the shin a little
        ang = max(-0.9, min(0.9, math.atan2(foot[1] - ankle[1], foot[0] - ankle[0]) - math.pi / 2))
    cr.save()
    cr.translate(foot[0], foot[1] - drop)
    cr.rotate(ang)
    ellipse(cr, 3 * size, 0, 7 * size, 4 * size)
    fs(cr, col, lw)
    if detail:
        cr.save()
        ellipse(cr, 3 * size, 0, 7 * size, 4 * size)
        cr.clip()
        cr.rectangle(-5 * size, 2.2 * size, 16 * size, 3 * size)
        setc(cr, shade(col, 0.55))
        cr.fill()
        cr.restore()
        cr.move_to(-3.6 * size, 2.2 * size); cr.line_to(9.6 * size, 2.2 * size)
        setc(cr, "ink"); cr.set_line_width(lw * 0.6); cr.stroke()
        ellipse(cr, 6.5 * size, -1.6 * size, 2.2 * size, 1.0 * size)
        setc(cr, shade(col, 1.6), 0.7); cr.fill()
    cr.restore()


def hand(cr, p, r, col, lw, grip=False, detail=False, fwd=1.0, bare=False, big=False, along=None):
    """A mitten or hand; grip=True draws a closed fist with a thumb over what it holds.
    detail gives an open hand or mitten its thumb, sticking out forward (fwd +1 or -1).
    big (a figure close to the eye) draws a drawn hand lying along the forearm (along: the
    elbow-to-wrist direction): a bare palm with its thumb and a hint of fingers, a mitten
    with its thumb set apart, or a fist whose fingers curl round the handle."""
    if big:
        _big_hand(cr, p, r * 1.18, col, lw, grip, bare, along or (0.0, 1.0))
        return
    if detail and not grip:
        ellipse(cr, p[0] + fwd * r * 0.85, p[1] - r * 0.35, r * 0.5, r * 0.42)
        fs(cr, col, lw * 0.8)
    circle(cr, p[0], p[1], r)
    fs(cr, col, lw)
    if grip:
        ellipse(cr, p[0] + r * 0.5, p[1] - r * 0.6, r * 0.55, r * 0.4)
        fs(cr, col, lw * 0.7)


def _thumb(cr, r, side, at, size, col, lw):
    """A thumb standing off the hand: at = (x, y, turn) of its root in hand radii and radians,
    size = (centre, length, width) in hand radii."""
    cr.save()
    cr.translate(r * at[0], side * r * at[1])
    cr.rotate(side * at[2])
    ellipse(cr, r * size[0], 0, r * size[1], r * size[2])
    cr.restore()
    fs(cr, col, lw)


def _big_hand(cr, p, r, col, lw, grip, bare, along):
    ux, uy = along
    d = math.hypot(ux, uy) or 1.0
    ux, uy = ux / d, uy / d
    # the thumb is on the side that faces forward (or up, for an arm held out in front)
    side = 1.0 if (-uy) - ux >= uy + ux else -1.0
    cr.save()
    cr.translate(p[0], p[1])
    cr.rotate(math.atan2(uy, ux))
    dark = shade(col, 0.72)
    if grip:
        # a fist round the handle: the knuckles a squared-off front, the curled fingers in
        # ridges across it, the thumb a short pad laid along the near side over them
        cr.move_to(-r * 0.7, -r * 0.75)
        cr.curve_to(r * 0.1, -r * 0.95, r * 0.9, -r * 0.9, r * 1.05, -r * 0.35)
        cr.curve_to(r * 1.15, r * 0.05, r * 1.15, r * 0.35, r * 0.95, r * 0.7)
        cr.curve_to(r * 0.6, r * 1.0, -r * 0.2, r * 0.95, -r * 0.7, r * 0.75)
        cr.close_path()
        fs(cr, col, lw)
        if bare:
            for i in (0, 1, 2):
                yy = -side * (0.55 - 0.32 * i) * r
                cr.move_to(r * 1.08, yy)
                cr.curve_to(r * 0.9, yy + side * 0.05 * r, r * 0.75, yy + side * 0.05 * r, r * 0.62, yy)
            setc(cr, dark); cr.set_line_width(lw * 0.45); cr.set_line_cap(1); cr.stroke()
        cr.move_to(-r * 0.35, side * r * 0.72)
        cr.curve_to(r * 0.15, side * r * 0.55, r * 0.55, side * r * 0.45, r * 0.85, side * r * 0.28)
        cr.curve_to(r * 1.05, side * r * 0.18, r * 1.1, side * r * 0.55, r * 0.85, side * r * 0.72)
        setc(cr, "ink"); cr.set_line_width(lw * 0.6); cr.set_line_cap(1); cr.stroke()
        cr.restore()
        return
    if bare:
        # the thumb first, so the palm overlaps its root
        _thumb(cr, r, side, (0.05, 0.62, 0.55), (0.25, 0.52, 0.27), col, lw * 0.75)
        smooth_pts = [(-r * 0.55, -r * 0.7), (r * 0.55, -r * 0.78), (r * 1.25, -r * 0.45),
                      (r * 1.35, r * 0.35), (r * 0.55, r * 0.78), (-r * 0.55, r * 0.7)]
        cr.move_to(*smooth_pts[0])
        cr.curve_to(-r * 0.1, -r * 0.82, r * 0.35, -r * 0.84, smooth_pts[1][0], smooth_pts[1][1])
        cr.curve_to(r * 0.95, -r * 0.7, r * 1.3, -r * 0.7, smooth_pts[2][0], smooth_pts[2][1])
        cr.curve_to(r * 1.45, -r * 0.1, r * 1.45, r * 0.2, smooth_pts[3][0], smooth_pts[3][1])
        cr.curve_to(r * 1.2, r * 0.8, r * 0.9, r * 0.8, smooth_pts[4][0], smooth_pts[4][1])
        cr.curve_to(r * 0.2, r * 0.8, -r * 0.2, r * 0.8, smooth_pts[5][0], smooth_pts[5][1])
        cr.close_path()
        fs(cr, col, lw)
        # the fingers: three short partings at the tip
        for yy in (-0.3, 0.05, 0.38):
            cr.move_to(r * 1.38 - abs(yy) * r * 0.35, yy * r)
            cr.line_to(r * 0.85 - abs(yy) * r * 0.25, yy * r * 0.9)
        setc(cr, dark); cr.set_line_width(lw * 0.45); cr.set_line_cap(1); cr.stroke()
    else:
        # a mitten: the thumb stands off on its own, the rest is one rounded bag
        _thumb(cr, r, side, (0.1, 0.72, 0.75), (0.3, 0.6, 0.36), col, lw * 0.8)
        ellipse(cr, r * 0.35, 0, r * 1.12, r * 0.86)
        fs(cr, col, lw)
        # the ribbed cuff edge across the wrist
        cr.move_to(-r * 0.55, -r * 0.62); cr.curve_to(-r * 0.35, -r * 0.2, -r * 0.35, r * 0.2, -r * 0.55, r * 0.62)
        setc(cr, dark); cr.set_line_width(lw * 0.45); cr.stroke()
    cr.restore()


def grip(cr, anchors, which="rhand"):
    """Redraw a figure's hand over a prop it holds (call after drawing the prop)."""
    col, r, lw = anchors["_hand"][:3]
    extra = anchors.get("_hand_big") or {}
    big = extra.get(which)
    if big:
        bare, along, flip = big
        cr.save()
        cr.translate(*anchors[which])
        if flip:
            cr.scale(-1, 1)
        hand(cr, (0.0, 0.0), r, col, lw, grip=True, bare=bare, big=True, along=along)
        cr.restore()
    else:
        hand(cr, anchors[which], r, col, lw, grip=True)


class Rig:
    """Local units -> canvas: origin (x, y), scale s, mirrored when flip, and lying down
    (a quarter turn onto the back, head to the figure's back side) when lie."""

    def __init__(self, x, y, s, flip=False, lie=False, body_w=17.0):
        self.x, self.y, self.s, self.sx, self.lie, self.bw = x, y, s, (-s if flip else s), lie, body_w

    def local(self, px, py):
        if self.lie:
            return (py, -px - self.bw)
        return (px, py)

    def __call__(self, px, py):
        lx, ly = self.local(px, py)
        return (self.x + lx * self.sx, self.y + ly * self.s)

    def enter(self, cr):
        cr.save()
        cr.translate(self.x, self.y)
        cr.scale(self.sx, self.s)
        if self.lie:
            cr.translate(0, -self.bw)
            cr.rotate(-math.pi / 2)


def solve(arms, legs, pose, lean, tilt, k):
    """Resolve a figure's pose into targets: k maps elf units to this figure's units
    (a dict with sx, hip, sh, scale of the y map). Returns (back hand, front hand, leg
    pose dict, lean, tilt)."""
    if pose:
        pa, pl, plean, ptilt = POSES[pose]
        arms = arms if arms is not None else pa
        legs = legs if legs is not None else pl
        lean = lean if lean is not None else plean
        tilt = tilt if tilt is not None else ptilt
    arms = arms or "down"
    legs = legs or "stand"
    bh, fh = ARM_POSES[arms] if isinstance(arms, str) else arms
    lp = LEG_POSES.get(legs, LEG_POSES["stand"]) if isinstance(legs, str) else legs
    if lean is None:
        lean = lp.get("lean", 0)
    return bh, fh, lp, lean, tilt or 0


def vary(x, y, salt=0):
    """A repeatable small random number source from a figure's position, so two figures with
    the same arguments at different places still differ a little (build, height, hair)."""
    h = (int(round(x * 7.0)) * 73856093) ^ (int(round(y * 5.0)) * 19349663) ^ (salt * 83492791)
    h &= 0xffffffff
    vals = []
    for _ in range(6):
        h = (h * 1103515245 + 12345) & 0x7fffffff
        vals.append((h >> 8) / float(1 << 23))
    return vals


HAIR = ["#e9d9b0", "#c98a4a", "#8a5a34", "#5a3a24", "#d9b46a", "#b0643a", "#3a2a22", "#e2c48e"]

