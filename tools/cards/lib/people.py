"""Elves (nisser), Santa and people, drawn on the jointed rig of rig.py.

Every figure is placed by its feet (x, y = ground point; the seat when sitting), scaled by s,
faces right unless facing="left" (or "front"), and returns a dict of canvas anchor points
("lhand", "rhand", "head", "top", ...) so a scene can put things into hands or onto heads.
Common pose arguments: arms / legs (pose names or targets), pose (a whole-body action from
POSES), lean (degrees forward), tilt (head, degrees), turn ("front", "three", "side",
"back"), build (width factor), grab (canvas points the hands must hold). Figures that share arguments still differ a little in build,
height and hair, chosen from their position, so a group is never a row of clones.
"""
import math

from .core import circle, ellipse, fs, poly, rrect, setc, shade, smooth
from .rig import (ARM_POSES, HAIR, LEG_POSES, POSES, Rig, bone, grip, hand, ik, rot, shoe, solve,  # noqa: F401
                  vary)


def _lw(s):
    return min(max(2.0 * s, 1.0), 3.2) / s


class Body:
    """Geometry of one kind of figure in its own units (facing right, feet at y = 0)."""

    def __init__(self, hip, sh, sh_x, head, upper, fore, thigh, shin, leg_x, kx, sit_drop,
                 arm_w, leg_w, hand_r):
        self.hip, self.sh, self.sh_x, self.head = hip, sh, sh_x, head
        self.upper, self.fore, self.thigh, self.shin, self.leg_x = upper, fore, thigh, shin, leg_x
        self.kx, self.sit_drop = kx, sit_drop
        self.arm_w, self.leg_w, self.hand_r = arm_w, leg_w, hand_r

    def arm_target(self, p):
        """Elf-unit hand target -> this body's units (hips and shoulders line up)."""
        return (p[0] * self.kx, self.hip + (p[1] + 24) * (self.sh - self.hip) / -22.0)

    def leg_point(self, p):
        return (p[0] * self.kx, p[1] * (-self.hip) / 24.0)


ELF = Body(-24, -46, 9, -62, 11.5, 11.5, 9.2, 9.2, 4.5, 1.0, 22, 7, 8, 4)
PERSON = Body(-30, -56, 9, -72, 14, 14, 13, 13, 5, 1.1, 27, 7, 7.5, 3.6)
CHILD = Body(-30, -56, 9, -72, 14, 14, 13, 13, 5, 1.1, 27, 7, 7.5, 3.6)
SANTA = Body(-22, -48, 11, -62, 13, 13, 8.5, 8.5, 6, 1.15, 18, 7.5, 10, 4.4)


def _pose(B, x, y, s, facing, arms, legs, pose, lean, tilt, build, salt, grab=None):
    """Shared set-up: resolved pose, rig, joints. Returns a dict the dressers draw from.
    grab: canvas points (back hand, front hand; either may be None) the hands must reach
    exactly, whatever the lean, so fists close round a handle or an oar."""
    bh, fh, lp, lean, tilt = solve(arms, legs, pose, lean, tilt, B)
    legs_name = legs if isinstance(legs, str) else (POSES[pose][1] if pose else "stand")
    sitting = lp is LEG_POSES["sit"] or lp is LEG_POSES["sled"]
    lying = lp is LEG_POSES["lie"]
    v = vary(x, y, salt)
    if build is None:
        build = 0.92 + v[0] * 0.2
    s = s * (0.96 + v[1] * 0.08)
    R = Rig(x, y, s, facing == "left", lying, body_w=16 * build)
    drop = B.sit_drop if sitting else lp.get("drop", 0) * (-B.hip) / 24.0
    hipc = (0.0, B.hip + drop)

    def body_pt(p):
        """A point given on the standing body, carried by the drop and the lean."""
        return rot((p[0], p[1] + drop), hipc, lean)

    sh_b = body_pt((-B.sh_x * build, B.sh))
    sh_f = body_pt((B.sh_x * build - 1, B.sh))
    hb = body_pt(B.arm_target(bh))
    hf = body_pt(B.arm_target(fh))
    if grab:
        if grab[0] is not None:
            hb = ((grab[0][0] - x) / R.sx, (grab[0][1] - y) / R.s)
        if grab[1] is not None:
            hf = ((grab[1][0] - x) / R.sx, (grab[1][1] - y) / R.s)
    legs_out = []
    for side, sx in (("back", -1), ("front", 1)):
        knee, foot = lp[side]
        foot = B.leg_point(foot)
        root = (sx * B.leg_x * build, B.hip + 2 + drop)
        ankle = (foot[0], foot[1] - 5 * (-B.hip) / 24.0)
        if knee is not None:
            kn = B.leg_point(knee)
        else:
            kn = ik(root, ankle, B.thigh, B.shin, -1.0)
        legs_out.append((root, kn, ankle, foot))
    neck = body_pt((0, B.head + 12))
    head = body_pt((0, B.head))
    head = rot(head, neck, tilt)
    return {"bh": hb, "fh": hf, "sh_b": sh_b, "sh_f": sh_f, "legs": legs_out, "lean": lean,
            "tilt": tilt, "drop": drop, "hipc": hipc, "R": R, "s": s, "build": build, "v": v,
            "neck": neck, "head": head, "sitting": sitting, "legs_name": legs_name}


def _arm(cr, B, J, which, col, hand_col, lw, cuff=None):
    sh, h = (J["sh_b"], J["bh"]) if which == "back" else (J["sh_f"], J["fh"])
    el = ik(sh, h, B.upper, B.fore, 1.0)
    bone(cr, [sh, el, h], B.arm_w, col, lw)
    if cuff:
        cx, cy = el[0] + (h[0] - el[0]) * 0.72, el[1] + (h[1] - el[1]) * 0.72
        circle(cr, cx, cy, B.hand_r + 0.4)
        fs(cr, cuff, lw * 0.8)
    hand(cr, h, B.hand_r, hand_col, lw)


def _legs(cr, B, J, trousers, shoe_col, lw, boot=None, skates=False):
    k = (-B.hip) / 24.0
    for i, (root, kn, ankle, foot) in enumerate(J["legs"]):
        col = shade(trousers, 0.88) if i == 0 else trousers
        bone(cr, [root, kn, ankle], B.leg_w, col, lw, taper=0.92)
        if boot:
            boot(foot, ankle)
        else:
            shoe(cr, ankle, foot, shoe_col, lw, size=k * 0.95)
        if skates:
            # a steel blade under the boot, curled up at the toe
            cr.save()
            cr.translate(foot[0], foot[1])
            if foot[1] < -1.5:
                cr.rotate(max(-0.5, min(0.5, math.atan2(foot[1] - ankle[1], foot[0] - ankle[0]) - math.pi / 2)))
            cr.move_to(-5 * k, 1.2)
            cr.line_to(10 * k, 1.2)
            cr.curve_to(13 * k, 1.2, 14 * k, -1, 12 * k, -3)
            setc(cr, "#59616b"); cr.set_line_width(2.4); cr.set_line_cap(1); cr.stroke()
            for bx in (-2 * k, 7 * k):
                cr.move_to(bx, 1); cr.line_to(bx, -1.5)
                cr.stroke()
            cr.restore()


def _torso_frame(cr, J):
    """Enter the torso's frame: dropped and leaning about the hips, widened by build."""
    cr.save()
    hx, hy = J["hipc"]
    cr.translate(hx, hy)
    cr.rotate(math.radians(J["lean"]))
    cr.scale(J["build"], 1)
    cr.translate(-hx, -hy + J["drop"])


def _head_frame(cr, J, hy0, look_back=False):
    """Enter the head's frame: the head centre of the standing figure is (0, hy0); look_back
    turns the head to look behind (over the shoulder)."""
    cr.save()
    cr.translate(*J["head"])
    cr.rotate(math.radians(J["lean"] + J["tilt"]))
    if look_back:
        cr.scale(-1, 1)
    cr.translate(0, -hy0)


def _face_x(turn):
    return {"front": 0.0, "three": 3.0, "side": 6.5}.get(turn, 3.0)


def _eyes(cr, hy, fx_, turn, closed, r=1.7, spread=4.0, dy=-1.0):
    if turn == "side":
        xs = (fx_ + 1.5,)
    elif turn == "front":
        xs = (-spread - 0.5, spread + 0.5)
    else:
        xs = (-spread + 2 * fx_, spread + fx_)
    for dx in xs:
        if closed:
            cr.arc(dx, hy + dy, r + 0.3, 0.2, math.pi - 0.2)
            setc(cr, "ink"); cr.set_line_width(1.2); cr.stroke()
        else:
            circle(cr, dx, hy + dy, r); fs(cr, "ink", 0)
    return xs


def _turn(facing, turn):
    if turn:
        return turn
    return "front" if facing == "front" else "three"


def _anchors(J, B, hy_top):
    R = J["R"]
    return {"lhand": R(*J["bh"]), "rhand": R(*J["fh"]), "head": R(*J["head"]),
            "top": R(J["head"][0], J["head"][1] - hy_top), "seat": R(0, 0), "feet": R(0, 0),
            "s": J["s"]}


def elf(cr, x, y, s=1.0, facing="right", cap="red", coat="grey", trousers=None, skin="skin",
        beard=False, hair=None, arms=None, legs=None, shoes="wood", pompom=True,
        cap_flop=None, apron=None, scarf=None, belt="brown", girl=False, mittens=None,
        eyes_closed=False, mouth="smile", pose=None, lean=None, tilt=None, turn=None,
        build=None, skates=False, look_back=False, grab=None):
    """A nisse, about 110*s tall with his cap. arms: a name in ARM_POSES or ((bx,by),(fx,fy))
    in local units; legs: a name in LEG_POSES; pose: a whole-body action in POSES ("skate",
    "run", "chase", "dance", "doze", "row", "carry", "haul", "kneel", "sleep" ...).
    beard=True makes an old nisse with a white beard; girl=True gives plaits. turn="back"
    shows the back of the head. Returns anchors lhand/rhand (back/front hand), head, top,
    seat, and s (the scale actually used)."""
    B = ELF
    J = _pose(B, x, y, s, facing, arms, legs, pose, lean, tilt, build, 1, grab)
    R, v = J["R"], J["v"]
    lw = _lw(J["s"])
    turn = _turn(facing, turn)
    trousers = trousers or shade(coat, 0.7)
    mittens = mittens or skin
    hair = hair or HAIR[int(v[2] * 4) if beard is False else 0]
    if cap_flop is None:
        cap_flop = 0.8 + v[3] * 0.5
    shoe_col = shoes if shoes != "wood" else "#c9965c"
    R.enter(cr)
    back_first = turn == "back"
    _arm(cr, B, J, "back", shade(coat, 0.85), mittens, lw)
    if back_first:
        _arm(cr, B, J, "front", coat, mittens, lw)
    _legs(cr, B, J, trousers, shoe_col, lw, skates=skates)
    _torso_frame(cr, J)
    smooth(cr, [(-10, -50), (10, -50), (14, -34), (17, -21), (0, -18), (-17, -21), (-14, -34)])
    fs(cr, coat, lw)
    if apron and turn != "back":
        poly(cr, [(-9, -40), (11, -40), (14, -20), (-7, -20)]); fs(cr, apron, lw)
    cr.rectangle(-15.5, -31, 31, 4.5); fs(cr, belt, lw * 0.8)
    if turn != "back":
        cr.rectangle(-2, -31.5, 5, 5.5); fs(cr, "gold", lw * 0.6)
    cr.restore()
    hy = -62
    _head_frame(cr, J, hy, look_back)
    if scarf:
        ellipse(cr, 0, hy + 13, 12, 4.5); fs(cr, scarf, lw)
        poly(cr, [(-6, hy + 15), (-1, hy + 15), (-3, hy + 30), (-9, hy + 28)]); fs(cr, scarf, lw)
    fx_ = _face_x(turn)
    if girl:
        for sx in (-1, 1):
            if turn in ("front", "back") or sx < 0:
                bone(cr, [(sx * 11 + fx_ * 0.3, hy + 2), (sx * 14, hy + 16)], 5, hair, lw)
                circle(cr, sx * 14, hy + 18, 2.5); fs(cr, "red", lw * 0.6)
    if turn == "back":
        # ears and, for an old nisse, the beard's tips showing either side of the head
        for sx in (-1, 1):
            if beard:
                poly(cr, [(sx * 8, hy + 6), (sx * 16, hy + 14), (sx * 9, hy + 18)]); fs(cr, "hair_w", lw * 0.8)
            ellipse(cr, sx * 13, hy + 1, 3.6, 4.6); fs(cr, skin, lw * 0.8)
    circle(cr, 0, hy, 13); fs(cr, skin, lw)
    if turn == "back":
        hc = beard and "#cfc6b8" or hair
        smooth(cr, [(-13, hy - 2), (-8, hy - 10), (8, hy - 10), (13, hy - 2), (11, hy + 8),
                    (0, hy + 12), (-11, hy + 8)])
        fs(cr, hc, lw * 0.8)
        # combed strands and the nape below them, so the back of the head reads as a head
        for dx in (-6, 0, 6):
            cr.move_to(dx * 0.6, hy - 9); cr.curve_to(dx * 1.2, hy - 2, dx * 1.3, hy + 4, dx * 1.1, hy + 10)
            setc(cr, shade(hc, 0.72)); cr.set_line_width(1.2); cr.stroke()
        cr.arc(0, hy + 11, 6, 0.15 * math.pi, 0.85 * math.pi); setc(cr, shade(skin, 0.85)); cr.set_line_width(2.2); cr.stroke()
    else:
        if beard:
            smooth(cr, [(-11 + fx_ * 0.6, hy + 1), (-4 + fx_, hy + 4), (5 + fx_, hy + 3), (12, hy + 1),
                        (9 + fx_ * 0.3, hy + 13), (2 + fx_, hy + 22), (-7 + fx_, hy + 14)])
            fs(cr, "hair_w", lw)
        xs = _eyes(cr, hy, fx_, turn, eyes_closed)
        for dx in xs:
            circle(cr, dx + (2 if dx >= fx_ else -2), hy + 4, 2.8); fs(cr, "cheek", 0, a=0.55)
        nx = fx_ * (2.2 if turn != "side" else 1.9)
        circle(cr, nx, hy + 2.5, 2.4 + v[4] * 0.7); fs(cr, shade("cheek", 0.95), lw * 0.5)
        if not beard and mouth == "smile":
            cr.arc(nx - (1 if turn == "side" else 0), hy + 5.5, 3.5, 0.35, math.pi - 0.35)
            setc(cr, "ink"); cr.set_line_width(1.1); cr.stroke()
        elif not beard and mouth == "open":
            ellipse(cr, nx, hy + 8, 2.2, 1.8); fs(cr, "#8a2a22", 0.9)
        elif not beard and mouth == "o":
            ellipse(cr, nx, hy + 8, 1.8, 2.2); fs(cr, "#8a2a22", 0.9)
        ellipse(cr, -9, hy - 6, 5, 4); fs(cr, hair, lw * 0.7)
    if cap:
        _elf_cap(cr, hy, cap, cap_flop, pompom, lw)
    else:
        # bare-headed: a tousled crown of hair
        smooth(cr, [(-13, hy - 2), (-12, hy - 10), (-6, hy - 15), (0, hy - 12), (5, hy - 16),
                    (10, hy - 11), (13, hy - 4), (6, hy - 8), (-4, hy - 8)])
        fs(cr, hair, lw * 0.8)
    cr.restore()
    if not back_first:
        _arm(cr, B, J, "front", coat, mittens, lw)
    cr.restore()
    a = _anchors(J, B, 40)
    a["_hand"] = (mittens, B.hand_r * J["s"], lw * J["s"])
    return a


def elf_cap(cr, x, y, s=1.0, angle=0.0, col="red"):
    """An elf's cap on its own (blown off, hung on a peg), brim centred at (x, y)."""
    cr.save(); cr.translate(x, y); cr.rotate(angle); cr.scale(s, s)
    _elf_cap(cr, 4, col, 1.0, True, _lw(s))
    cr.restore()


def _elf_cap(cr, hy, cap, cap_flop, pompom, lw):
    """A tall cone whose tip flops forward (or back) and ends in a pompom."""
    f = abs(cap_flop)
    if cap_flop < 0:
        cr.save(); cr.scale(-1, 1)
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


def santa(cr, x, y, s=1.0, facing="right", arms=None, legs=None, coat="red",
          sack=False, glasses=False, eyes_closed=False, hat=True, pose=None, lean=None,
          tilt=None, turn=None, build=None, grab=None):
    """Santa, about 175*s tall. Same arm, leg and whole-body pose names as elf.
    legs="sit": (x, y) is the seat. glasses=True adds round spectacles. Returns anchors."""
    k = 1.55
    B = SANTA
    J = _pose(B, x, y, s * k, facing, arms, legs, pose, lean, tilt, build if build else 1.0, 2, grab)
    R = J["R"]
    lw = _lw(J["s"])
    turn = _turn(facing, turn)
    R.enter(cr)

    def boot(foot, ankle):
        shoe(cr, ankle, foot, "black", lw, size=1.15, drop=4)
        cr.rectangle(ankle[0] - 5.5, ankle[1] - 3, 11, 3.5); fs(cr, "white", lw * 0.6)

    _arm(cr, B, J, "back", shade(coat, 0.85), "black", lw, cuff="white")
    _legs(cr, B, J, coat, "black", lw, boot=boot)
    _torso_frame(cr, J)
    smooth(cr, [(-11, -52), (11, -52), (19, -40), (21, -26), (14, -16), (0, -14), (-14, -16),
                (-19, -28), (-16, -42)])
    fs(cr, coat, lw)
    smooth(cr, [(-15, -19), (0, -17), (15, -19), (15, -13), (0, -11), (-15, -13)])
    fs(cr, "white", lw * 0.8)
    if turn != "back":
        cr.rectangle(-1.5, -52, 4, 36); fs(cr, "white", lw * 0.6)
    cr.rectangle(-20.5, -31, 41, 5.5); fs(cr, "black", lw * 0.8)
    if turn != "back":
        rrect(cr, -3, -32, 7, 7.5, 1.5); fs(cr, "gold", lw * 0.6)
    cr.restore()
    hy = -62
    _head_frame(cr, J, hy)
    fx_ = _face_x(turn) * 0.8
    circle(cr, 0, hy, 11.5); fs(cr, "skin", lw)
    smooth(cr, [(-11, hy - 1), (-2, hy + 5), (7, hy + 4), (11.5, hy - 1), (13, hy + 10),
                (7, hy + 20), (-1, hy + 25), (-9, hy + 20), (-13, hy + 9)])
    fs(cr, "hair_w", lw)
    if turn == "back":
        smooth(cr, [(-12, hy - 3), (0, hy - 9), (12, hy - 3), (10, hy + 9), (-10, hy + 9)])
        fs(cr, "hair_w", lw * 0.8)
    else:
        for sx in (-1, 1):
            ellipse(cr, fx_ + sx * 4.5, hy + 4.5, 5, 2.4); fs(cr, "hair_w", lw * 0.7)
        xs = _eyes(cr, hy, fx_, turn, eyes_closed, r=1.5, spread=4.0, dy=-2)
        for dx in xs:
            circle(cr, dx + (1 if dx > fx_ else -1), hy + 1.5, 2.4); fs(cr, "cheek", 0, a=0.5)
            ellipse(cr, dx, hy - 5.5, 3, 1.2); fs(cr, "hair_w", 0)
            if glasses:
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
    cr.restore()
    _arm(cr, B, J, "front", coat, "black", lw, cuff="white")
    cr.restore()
    a = _anchors(J, B, 28)
    a["_hand"] = ("black", B.hand_r * J["s"], lw * J["s"])
    return a


def person(cr, x, y, s=1.0, facing="right", coat="blue", skin="skin", hair=None,
           hat=None, scarf="red", arms=None, legs=None, old=False, skirt=False,
           child=False, glasses=False, apron=None, pose=None, lean=None, tilt=None, turn=None,
           build=None, trousers="#4a4050", eyes_closed=False, skates=False, look_back=False,
           grab=None, mouth="smile"):
    """A human (grandma, grandpa, child, postman ...), about 150*s tall (child=True: 100*s).
    Uses the elf arm, leg and whole-body pose names. hat: None, "bobble" (knitted), "cap"
    (postman) or a colour for a bobble hat. old=True gives grey hair; skirt=True a long
    skirt; mouth "smile", "open" or "o"."""
    k = 1.35 if not child else 0.95
    B = PERSON
    J = _pose(B, x, y, s * k, facing, arms, legs, pose, lean, tilt, build, 3, grab)
    R, v = J["R"], J["v"]
    lw = _lw(J["s"])
    turn = _turn(facing, turn)
    if old:
        hair = "#d9d6d0"
    hair = hair or HAIR[2 + int(v[2] * 6)]
    R.enter(cr)
    _arm(cr, B, J, "back", shade(coat, 0.85), skin, lw)
    if turn == "back":
        _arm(cr, B, J, "front", coat, skin, lw)
    if skirt and not J["sitting"]:
        J2 = dict(J)
        J2["legs"] = [((r[0], r[1] + 16), kn, an, ft) for (r, kn, an, ft) in J["legs"]]
        _legs(cr, B, J2, trousers, "#3a2a22", lw, skates=skates)
    else:
        _legs(cr, B, J, trousers, "#3a2a22", lw, skates=skates)
    _torso_frame(cr, J)
    if skirt:
        smooth(cr, [(-9, -60), (9, -60), (13, -40), (20, -10), (0, -7), (-20, -10), (-13, -40)])
    else:
        smooth(cr, [(-10, -60), (10, -60), (13, -44), (14, -28), (0, -26), (-14, -28), (-13, -44)])
    fs(cr, coat, lw)
    if apron and turn != "back":
        poly(cr, [(-8, -46), (11, -46), (15, -12 if skirt else -28), (-6, -12 if skirt else -28)])
        fs(cr, apron, lw)
    cr.restore()
    hy = -72
    _head_frame(cr, J, hy, look_back)
    fx_ = _face_x(turn)
    if skirt and not child:
        circle(cr, -10 if turn != "back" else 0, hy - 7, 6); fs(cr, hair, lw)   # bun
    circle(cr, 0, hy, 12); fs(cr, skin, lw)
    if turn == "back":
        smooth(cr, [(-12, hy + 4), (-11, hy - 10), (0, hy - 14), (11, hy - 10), (12, hy + 4),
                    (0, hy + 9)])
        fs(cr, hair, lw * 0.8)
    else:
        smooth(cr, [(-12, hy + 1), (-11, hy - 10), (0, hy - 14), (11, hy - 9), (12, hy - 4),
                    (4, hy - 8), (-6, hy - 6), (-8, hy + 2)]); fs(cr, hair, lw * 0.8)
        if old and not skirt:
            smooth(cr, [(-9, hy + 3), (fx_ + 2, hy + 6), (11, hy + 3), (7, hy + 13), (fx_, hy + 17),
                        (-6, hy + 12)]); fs(cr, hair, lw * 0.8)
        xs = _eyes(cr, hy, fx_, turn, eyes_closed, r=1.5, spread=4.0, dy=-1)
        for dx in xs:
            circle(cr, dx + (1.5 if dx > fx_ else -1.5), hy + 3.5, 2.4); fs(cr, "cheek", 0, a=0.45)
            if glasses:
                circle(cr, dx, hy - 1, 3.2); fs(cr, None, 0.8)
        circle(cr, fx_ * 2, hy + 2, 2); fs(cr, shade("cheek", 0.95), lw * 0.4)
        if mouth in ("open", "o"):
            ellipse(cr, fx_ * 2, hy + 7, 2.0 if mouth == "open" else 1.6, 1.6 if mouth == "open" else 2.0)
            fs(cr, "#8a2a22", 0.8)
        elif not (old and not skirt):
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
    if turn != "back":
        _arm(cr, B, J, "front", coat, skin, lw)
    cr.restore()
    a = _anchors(J, B, 16)
    a["_hand"] = (skin, B.hand_r * J["s"], lw * J["s"])
    return a


def look(rng, kind="elf", **fixed):
    """Seeded clothes and hair for a crowd: a dict of keyword arguments for elf() or person(),
    overridden by `fixed`. Use one per figure so no two in a card are alike."""
    if kind == "elf":
        d = {"cap": rng.choice(["red", "red", "red_dk", "#d2452f", "green", "#b8322e"]),
             "coat": rng.choice(["grey", "#6f7f9a", "#8a6a4a", "green", "#9a4a3a", "#5a6e5a",
                                 "blue", "#b08a52", "#7a5a7a"]),
             "hair": rng.choice(HAIR), "beard": rng.random() < 0.2,
             "girl": rng.random() < 0.35, "cap_flop": rng.choice([1.0, 1.2, 0.8, -0.9]),
             "build": 0.9 + rng.random() * 0.25,
             "scarf": rng.choice([None, None, "red", "#e6b23c", "white", "green"]),
             "apron": None}
        if d["beard"]:
            d["girl"] = False
    else:
        d = {"coat": rng.choice(["blue", "#3f6a5a", "#8c3b2e", "#6a4a7a", "#b0643a", "#2f4a6a",
                                 "#a3883a", "#5a3a2a"]),
             "hair": rng.choice(HAIR[1:]), "scarf": rng.choice(["red", "#e6b23c", "white",
                                                                 "green", "#3a5a8c", None]),
             "hat": rng.choice([None, "bobble", "#3a5a8c", "#2f6a3c", "#e6b23c"]),
             "build": 0.9 + rng.random() * 0.25}
        if kind == "child":
            d["child"] = True
    d.update(fixed)
    return d
