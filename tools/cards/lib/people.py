"""Elves (nisser), Santa and people, drawn on the jointed rig of rig.py.

Every figure is placed by its feet (x, y = ground point; the seat when sitting), scaled by s,
faces right unless facing="left" (or "front"), and returns a dict of canvas anchor points
("lhand", "rhand", "head", "top", ...) so a scene can put things into hands or onto heads.
Common pose arguments: arms / legs (pose names or targets), pose (a whole-body action from
POSES), lean (degrees forward), tilt (head, degrees), turn ("front", "three", "side",
"back"), build (width factor), grab (canvas points the hands must hold). Figures that share arguments still differ a little in build,
height and hair, chosen from their position, so a group is never a row of clones.
"""
import copy
import math

import cairo

from .core import circle, ellipse, fs, hexc, mix, poly, rrect, setc, shade, smooth
from .rig import (ARM_POSES, ARM_SHAPE, HAIR, LEG_POSES, LEG_SHAPE, POSES, Rig, bone, crease, grip,  # noqa: F401
                  hand, ik, light_sign, rot, set_light, shoe, solve, vary)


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
    at_ease = pose is None and legs in (None, "stand")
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
    # Nobody stands to attention at Christmas: at ease, the weight sits on one leg, the hips
    # slide over it and drop on the free side, the shoulders answer the other way and the
    # head leans a little. Which leg and how much is the figure's own, so a group differs.
    shx, free_drop, weight = 0.0, 0.0, 0
    if at_ease:
        cv = vary(x, y, salt + 31)
        weight = -1 if cv[0] < 0.5 else 1                 # -1: on the back leg
        shx = weight * (0.8 + cv[1] * 0.9) * (-B.hip) / 24.0
        free_drop = (0.6 + cv[2] * 0.8) * (-B.hip) / 24.0
        lean += weight * (1.2 + cv[3] * 1.6)
        tilt = (tilt or 0) - weight * (2.0 + cv[4] * 4.0)
    hipc = (shx, B.hip + drop)

    def body_pt(p):
        """A point given on the standing body, carried by the drop, the sway and the lean."""
        return rot((p[0] + shx, p[1] + drop), hipc, lean)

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
        root = (sx * B.leg_x * build + shx, B.hip + 2 + drop + (free_drop if weight and sx != weight else 0.0))
        if weight and sx != weight:
            # the free foot eases out a little
            foot = (foot[0] + sx * 1.5 * B.kx, foot[1])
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
            "neck": neck, "head": head, "sitting": sitting, "legs_name": legs_name,
            "det": _detail(s), "sd": -1.0 if R.sx < 0 else 1.0, "lying": lying, "grab": grab,
            "v2": vary(x, y, salt + 17), "arms_name": arms if isinstance(arms, str) else
            (POSES[pose][0] if pose else None), "pose": pose}


def _detail(s):
    """How much a figure drawn at s canvas px per unit can show: 0 for distant figures (flat
    shapes only, details would turn to mush), 1 for the middle distance (shading, folds,
    brows, mouths), 2 close up (eye glints, knit patterns, strands, soles)."""
    return 0 if s < 0.6 else (1 if s < 0.92 else 2)


def _expression(J, mouth, closed):
    """The mouth a pose implies when the scene does not choose one: arms thrown up or
    waving and dancing or cheering mean an open, happy mouth."""
    if mouth is not None:
        return mouth
    if closed or J["pose"] in ("sleep", "doze"):
        return "smile"
    if J["arms_name"] in ("up", "wave", "clap") or J["pose"] in ("cheer", "dance", "clap", "flee"):
        return "open"
    return "smile"


def _arm(cr, B, J, which, col, hand_col, lw, cuff=None, band=None, mitten_cuff=None, puff=False):
    """One arm with its hand. cuff: a round fur cuff (Santa); band: a knitted cuff band in
    that colour at the wrist; mitten_cuff: the ribbed cuff of a mitten; puff: a dress's
    puffed sleeve gathered at the shoulder."""
    sh, h = (J["sh_b"], J["bh"]) if which == "back" else (J["sh_f"], J["fh"])
    el = ik(sh, h, B.upper, B.fore, 1.0)
    det = J["det"]
    bone(cr, [sh, el, h], B.arm_w, col, lw, shadow=shade(col, 0.8) if det else None,
         sd=(J["sd"], 0.35), shape=ARM_SHAPE)
    if puff:
        px, py = sh[0] + (el[0] - sh[0]) * 0.3, sh[1] + (el[1] - sh[1]) * 0.3
        ang = math.atan2(el[1] - sh[1], el[0] - sh[0])
        cr.save(); cr.translate(px, py); cr.rotate(ang)
        ellipse(cr, 0, 0, B.arm_w * 0.95, B.arm_w * 0.82); fs(cr, col, lw)
        if det:
            # the gathers: short tucks radiating from the shoulder seam
            for k in (-0.45, 0.0, 0.45):
                cr.move_to(-B.arm_w * 0.7, k * B.arm_w * 0.7)
                cr.line_to(-B.arm_w * 0.2, k * B.arm_w * 0.55)
            setc(cr, shade(col, 0.68)); cr.set_line_width(lw * 0.5); cr.set_line_cap(1); cr.stroke()
            # the band that closes it round the upper arm
            cr.move_to(B.arm_w * 0.7, -B.arm_w * 0.55); cr.curve_to(B.arm_w * 0.95, -0.2, B.arm_w * 0.95, 0.2,
                                                                  B.arm_w * 0.7, B.arm_w * 0.55)
            setc(cr, shade(col, 0.6)); cr.set_line_width(lw * 0.6); cr.stroke()
        cr.restore()
    if det:
        crease(cr, sh, el, h, B.arm_w, shade(col, 0.62), lw * 0.6)

    def at(t):
        return (el[0] + (h[0] - el[0]) * t, el[1] + (h[1] - el[1]) * t)
    if cuff:
        cx, cy = at(0.72)
        circle(cr, cx, cy, B.hand_r + 0.4)
        fs(cr, cuff, lw * 0.8)
        if det >= 2:
            _fur(cr, cx, cy, B.hand_r * 0.7, 3)
    for bc, t0 in ((band, 0.62), (mitten_cuff, 0.68)):
        if bc and det:
            p0, p1 = at(t0), at(t0 + 0.16)
            bone(cr, [p0, p1], B.arm_w * 1.05, bc, lw * 0.8)
            if det >= 2:
                # ribbing across the cuff
                mx, my = at(t0 + 0.08)
                dx, dy = h[0] - el[0], h[1] - el[1]
                dd = math.hypot(dx, dy) or 1.0
                nx, ny = -dy / dd * B.arm_w * 0.45, dx / dd * B.arm_w * 0.45
                cr.move_to(mx - nx, my - ny); cr.line_to(mx + nx, my + ny)
                setc(cr, shade(bc, 0.7)); cr.set_line_width(lw * 0.5); cr.stroke()
    # close to the eye a hand is drawn as a hand: along the forearm, a fist round whatever
    # the scene put into it (grab), a palm with its thumb or a mitten with its own thumb
    big = det >= 2 and J.get("big", False)
    grab = J.get("grab") or (None, None)
    held = grab[0 if which == "back" else 1] is not None
    along = (h[0] - el[0], h[1] - el[1])
    bare = hand_col == J.get("skin")
    J.setdefault("hands", {})["lhand" if which == "back" else "rhand"] = \
        (bare, along, J["R"].sx < 0) if big and not J["lying"] else None
    hand(cr, h, B.hand_r, hand_col, lw, grip=held and big, detail=det >= 1, fwd=1.0, bare=bare, big=big,
         along=along)


def _fur(cr, x, y, r, n, col="#d8d2c8"):
    """A few soft tufts on white fur trim so it reads as fur, not paint."""
    for i in range(n):
        a = 0.7 + i * 2.1
        cx, cy = x + math.cos(a) * r * 0.6, y + math.sin(a) * r * 0.5
        cr.arc(cx, cy, r * 0.35, math.pi * 0.1, math.pi * 0.9)
        setc(cr, col); cr.set_line_width(0.8); cr.stroke()


def _legs(cr, B, J, trousers, shoe_col, lw, boot=None, skates=False):
    k = (-B.hip) / 24.0
    det = J["det"]
    for i, (root, kn, ankle, foot) in enumerate(J["legs"]):
        col = shade(trousers, 0.88) if i == 0 else trousers
        if not boot:
            # the shoe goes on first so the trouser hem can break over its top
            shoe(cr, ankle, foot, shoe_col, lw, size=k * 0.95, detail=det >= 1)
        bone(cr, [root, kn, ankle], B.leg_w, col, lw, taper=0.92,
             shadow=shade(col, 0.8) if det else None, sd=(J["sd"], 0.2),
             shape=LEG_SHAPE if not boot else LEG_SHAPE[:-1] + ((1, 0.95, 0.84),))
        if det:
            crease(cr, ankle, kn, root, B.leg_w, shade(col, 0.62), lw * 0.6)
            if not boot:
                # the fold where the hem rests on the instep
                dx, dy = ankle[0] - kn[0], ankle[1] - kn[1]
                dd = math.hypot(dx, dy) or 1.0
                ux, uy = dx / dd, dy / dd
                bx, by = ankle[0] - ux * B.leg_w * 0.25, ankle[1] - uy * B.leg_w * 0.25
                nx, ny = -uy * B.leg_w * 0.32, ux * B.leg_w * 0.32
                cr.move_to(bx - nx, by - ny)
                cr.curve_to(bx - nx * 0.3 + ux, by - ny * 0.3 + uy, bx + nx * 0.3 + ux, by + ny * 0.3 + uy,
                            bx + nx, by + ny)
                setc(cr, shade(col, 0.62)); cr.set_line_width(lw * 0.5); cr.set_line_cap(1); cr.stroke()
        if boot:
            boot(foot, ankle)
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


def _volume(cr, path, col, J, lw, dx=2.6, dy=2.2, f=0.8):
    """Give a garment body: inside its outline lay a darker tone, then the lit tone shifted
    towards the light, leaving a shadow band on the far side and along the hem; re-ink the
    outline over both."""
    if not J["det"]:
        return
    cr.save()
    path(); cr.clip()
    path(); setc(cr, shade(col, f)); cr.fill()
    cr.translate(-J["sd"] * dx, -dy)
    path(); setc(cr, col); cr.fill()
    cr.restore()
    path(); fs(cr, None, lw)


def _clip_to(cr, path):
    cr.save(); path(); cr.clip()


def _knit_band(cr, x0, x1, y, h, base, pat, rng_v, lw, det):
    """A Nordic knitted band across a garment: a contrast stripe with a row of zigzags,
    dots or little stars in the garment's own colour."""
    cr.rectangle(x0, y, x1 - x0, h)
    setc(cr, base); cr.fill()
    for yy in (y, y + h):
        cr.move_to(x0, yy); cr.line_to(x1, yy)
        setc(cr, shade(pat, 0.8)); cr.set_line_width(lw * 0.45); cr.stroke()
    if det < 2:
        return
    kind = int(rng_v * 3)
    step = h * 0.95
    n = int((x1 - x0) / step) + 1
    setc(cr, pat)
    if kind == 0:
        cr.move_to(x0, y + h * 0.72)
        for i in range(n + 1):
            cr.line_to(x0 + (i + 0.5) * step, y + h * (0.28 if i % 2 == 0 else 0.72))
        cr.set_line_width(h * 0.2); cr.stroke()
    elif kind == 1:
        for i in range(n):
            circle(cr, x0 + (i + 0.5) * step, y + h / 2, h * 0.16); cr.fill()
    else:
        for i in range(0, n, 2):
            cx, cy, r = x0 + (i + 0.5) * step, y + h / 2, h * 0.36
            for a in range(4):
                ang = a * math.pi / 4
                cr.move_to(cx - math.cos(ang) * r, cy - math.sin(ang) * r)
                cr.line_to(cx + math.cos(ang) * r, cy + math.sin(ang) * r)
            cr.set_line_width(h * 0.12); cr.stroke()


def _torso_frame(cr, J):
    """Enter the torso's frame: dropped and leaning about the hips, widened by build."""
    cr.save()
    hx, hy = J["hipc"]
    cr.translate(hx, hy)
    cr.rotate(math.radians(J["lean"]))
    cr.scale(J["build"], 1)
    cr.translate(0, -hy + J["drop"])


def _head_frame(cr, J, hy0, look_back=False, big=1.0):
    """Enter the head's frame: the head centre of the standing figure is (0, hy0); look_back
    turns the head to look behind (over the shoulder); big draws the head larger about its
    centre (a child's head is big for its body)."""
    cr.save()
    cr.translate(*J["head"])
    cr.rotate(math.radians(J["lean"] + J["tilt"]))
    if look_back:
        cr.scale(-1, 1)
    if big != 1.0:
        cr.scale(big, big)
    cr.translate(0, -hy0)


def _face_x(turn):
    return {"front": 0.0, "three": 3.0, "side": 6.5}.get(turn, 3.0)


def _ears(cr, hy, r, turn, skin, lw, stage):
    """Ears: seen from the front they stand out either side (drawn before the head); in
    three-quarter and side views one ear sits on the head just in front of the hairline at
    the back (drawn after the head, before the hair)."""
    if turn == "back":
        return
    if turn == "front" and stage == "before":
        for sx in (-1, 1):
            ellipse(cr, sx * (r - 0.4), hy + 1.5, 2.6, 3.4); fs(cr, skin, lw * 0.8)
    elif turn != "front" and stage == "after":
        ex = -r * 0.6 if turn == "three" else -r * 0.15
        ellipse(cr, ex, hy + 1.5, 2.2, 3.0); fs(cr, skin, lw * 0.7)
        cr.arc(ex + 0.4, hy + 1.5, 1.3, -1.2, 1.4)
        setc(cr, shade(skin, 0.75)); cr.set_line_width(0.8); cr.stroke()


def _face(cr, J, hy, fx_, turn, closed, mouth, eye_r=1.6, spread=4.0, dy=-1.0, nose=(0, 2.5, 2.4),
          mouth_y=5.5, brow="ink", nose_col=None, beard=False, glasses=False, old=False,
          cheek_a=0.5, lids=None, eye_shape=None):
    """Eyes, brows, nose, cheeks and mouth on a head centred at (0, hy), features shifted
    towards the facing side by fx_. The eye shape and the kind of nose are the figure's own
    (seeded from where it stands); small figures get only eyes, cheeks and nose."""
    det = J["det"]
    v2 = J["v2"]
    # a big face (close to the eye) gets drawn eyes: whites, an iris, a glint, lids; they
    # need a little more room, so the nose sits between them instead of over the near one
    drawn = det >= 2 and J.get("face_px", 0) >= 24
    # Features are drawn in head units, so close up their lines would swell with the head
    # and the face turns heavy and doll-like; the ink grows much slower than the head
    # instead, and the nose and eyes shrink a little, so a face at 350 px reads as the
    # same light face as one at 60 px.
    px = math.hypot(*cr.user_to_device_distance(1.0, 0.0))
    fl = 1.0 if px <= 1.3 else (1.3 + 0.3 * (px - 1.3)) / px
    near = min(max((px - 1.6) / 1.2, 0.0), 1.0)
    red_nose = nose_col is None            # elves and Santa; everybody else has a skin nose
    nose = (nose[0], nose[1], nose[2] * (1.0 - (0.22 if red_nose else 0.36) * near))
    mk = 1.0 - 0.18 * near                 # mouths stay small
    if drawn:
        eye_r *= 0.88
        spread += 0.6
    if turn == "side":
        xs = (fx_ + 1.5,)
    elif turn == "front":
        xs = (-spread - 0.5, spread + 0.5)
    elif drawn and not beard:          # (a moustache is laid where the nose always is)
        xs = (-spread + 2 * fx_ - 1.0, spread + fx_ + 1.2)
        nose = (0.5 * (xs[0] + xs[1]) + 0.9, nose[1] + 0.8, nose[2])
    else:
        xs = (-spread + 2 * fx_, spread + fx_)
    ey = hy + dy
    shape = int(v2[0] * 3) if eye_shape is None else eye_shape
    happy = mouth in ("open", "laugh", "grin")
    # rosy cheeks under everything else; close up a hard pink disc would look painted on,
    # so the blush fades out at its edge
    for dx in xs:
        cx_, cy_ = dx + (1.6 if dx >= fx_ else -1.6), ey + 4.8
        if drawn:
            g = cairo.RadialGradient(cx_, cy_, 0.0, cx_, cy_, 3.4)
            cr_ = hexc("cheek")
            g.add_color_stop_rgba(0.0, cr_[0], cr_[1], cr_[2], min(1.0, cheek_a * 1.15))
            g.add_color_stop_rgba(0.55, cr_[0], cr_[1], cr_[2], cheek_a * 0.7)
            g.add_color_stop_rgba(1.0, cr_[0], cr_[1], cr_[2], 0.0)
            circle(cr, cx_, cy_, 3.4); cr.set_source(g); cr.fill()
        else:
            circle(cr, cx_, cy_, 2.6); fs(cr, "cheek", 0, a=cheek_a)
    # only some laughers squeeze their eyes shut, or a crowd all wears the same grin
    beam = (mouth == "laugh" and v2[0] < 0.45) or (drawn and mouth == "open" and v2[0] < 0.3 and
                                                   (J["arms_name"] in ("up", "clap", "wave") or
                                                    J["pose"] in ("cheer", "dance")))
    for i, dx in enumerate(xs):
        far = turn == "three" and i == 0
        if closed or (beam and det):
            cr.arc(dx, ey + (0.4 if closed else 0.8), eye_r + 0.3, (0.2 if closed else math.pi + 0.25),
                   (math.pi - 0.2 if closed else 2 * math.pi - 0.25))
            setc(cr, "ink"); cr.set_line_width(1.2 * fl); cr.stroke()
        elif drawn:
            _drawn_eye(cr, dx, ey, eye_r, shape, far, turn, fx_, v2, old or lids, fl)
        else:
            rx = eye_r * (0.85 if shape == 1 else 1.0) * (0.82 if far else 1.0)
            ry = eye_r * (1.3 if shape == 1 else (0.95 if shape == 2 else 1.0))
            ellipse(cr, dx, ey, rx * (1.12 if shape == 2 else 1.0), ry * (1.12 if shape == 2 else 1.0))
            fs(cr, "ink", 0)
            if shape == 2 and det >= 2:
                # a lash flick at the outer corner
                ox = 1 if (dx > fx_ or (turn == "front" and dx > 0)) else -1
                cr.move_to(dx + ox * rx * 0.9, ey - ry * 0.6); cr.line_to(dx + ox * rx * 1.7, ey - ry * 1.1)
                setc(cr, "ink"); cr.set_line_width(0.8 * fl); cr.stroke()
            if det >= 2:
                circle(cr, dx + rx * 0.35, ey - ry * 0.4, eye_r * 0.36); fs(cr, "white", 0)
        if det:
            # brows: raised a little when the face is happy or the mouth is open
            by = ey - eye_r * (2.1 if not drawn else 2.75) - (0.7 if happy or mouth == "o" else 0.0)
            w = 2.2 * (0.8 if far else 1.0) * (0.9 if drawn else 1.0)
            cr.move_to(dx - w, by + 0.5)
            cr.curve_to(dx - w * 0.4, by - 0.7, dx + w * 0.4, by - 0.7, dx + w, by + 0.1)
            setc(cr, brow); cr.set_line_width((1.5 if old else 1.0) * (0.6 if drawn else 1.0) * fl)
            cr.set_line_cap(1); cr.stroke()
        if old and det >= 2 and not closed:
            # laughter lines at the outer corner
            ox = dx + (eye_r + 1.6) * (1 if (dx > fx_ or turn == "front" and dx > 0) else -1)
            for k in (-1, 1):
                cr.move_to(ox, ey); cr.line_to(ox + (0.8 if ox > dx else -0.8) * 1.6, ey + k * 1.0)
            setc(cr, shade("skin", 0.7)); cr.set_line_width(0.6 * fl); cr.stroke()
        if glasses:
            circle(cr, dx, ey, eye_r + 1.7); fs(cr, None, 0.8 * max(fl, 0.7))
    if glasses and len(xs) == 2:
        cr.move_to(xs[0] + eye_r + 1.7, ey); cr.line_to(xs[1] - eye_r - 1.7, ey)
        setc(cr, "ink"); cr.set_line_width(0.8 * max(fl, 0.7)); cr.stroke()
    # the nose: a button, a round one or a long one, pointing the way the face looks
    nx, ny, nr = nose
    kind = int(v2[1] * 3)
    ncol = nose_col or shade("cheek", 0.95)
    if kind == 2 and turn != "front" and det:
        ellipse(cr, nx + 0.6, ny - 0.2, nr * 1.35, nr * 0.8)
    elif kind == 2 and det:
        ellipse(cr, nx, ny - 0.3, nr * 0.8, nr * 1.2)
    else:
        circle(cr, nx, ny, nr * (0.8 if kind == 0 else 1.08))
    # a skin nose close up is outlined in a deeper skin tone, not ink, so it sits in the
    # face as a shape rather than a button stuck on it
    fs(cr, ncol, (0.6 if det else 0.5) * fl,
       ink="ink" if red_nose or not drawn else mix(shade(ncol, 0.55), "ink", 0.35))
    if det >= 2:
        circle(cr, nx + nr * 0.3, ny - nr * 0.35, nr * 0.28); fs(cr, "white", 0, a=0.6 if red_nose else 0.4)
    mx = nx - (1.0 if turn == "side" else (0.6 if turn == "three" else 0.0))
    my = hy + mouth_y
    if beard:
        # in a beard the lips are hidden: a laugh or a call shows only as a dark opening in
        # the whiskers under the moustache (which the caller lays over its top edge)
        if mouth in ("open", "o", "laugh", "grin") and det:
            big = (1.3 if mouth == "laugh" else 1.0) * mk
            ellipse(cr, mx, my + 1.7, 1.9 * big * (0.8 if turn == "side" else 1.0), 1.3 * big)
            setc(cr, "#4a1a18"); cr.fill()
        return
    sx = 0.8 if turn == "side" else (0.9 if turn == "three" else 1.0)
    cr.save()
    cr.translate(mx, my)
    cr.scale(sx * mk, mk)
    if mouth == "smile" or not det and mouth in ("grin", "laugh"):
        cr.arc(0, 0, 3, 0.4, math.pi - 0.4)
        setc(cr, "ink"); cr.set_line_width(1.1 * fl / mk); cr.set_line_cap(1); cr.stroke()
    elif mouth in ("open", "laugh"):
        big = 1.25 if mouth == "laugh" else 1.0
        cr.move_to(-3.2 * big, 1.2)
        cr.curve_to(-2.6 * big, 5.4 * big, 2.6 * big, 5.4 * big, 3.2 * big, 1.2)
        cr.curve_to(1.2, 1.9, -1.2, 1.9, -3.2 * big, 1.2)
        cr.close_path()
        fs(cr, "#8a2a22", 0.8 * fl / mk)
        if det >= 1:
            ellipse(cr, 0.3, 3.6 * big, 1.5 * big, 0.9 * big); fs(cr, "#e0736a", 0)
    elif mouth == "grin":
        cr.move_to(-3.6, 1.0)
        cr.curve_to(-2.8, 4.6, 2.8, 4.6, 3.6, 1.0)
        cr.close_path()
        fs(cr, "white", 0.9 * fl / mk)
    elif mouth == "o":
        ellipse(cr, 0, 2.5, 1.7, 2.1); fs(cr, "#8a2a22", 0.8 * fl / mk)
    cr.restore()


IRIS = ("#5a3a24", "#3d6a94", "#4f6a3a", "#6a4a2a", "#4a5a6a")


def _drawn_eye(cr, dx, ey, eye_r, shape, far, turn, fx_, v2, lidded, fl=1.0):
    """An eye drawn as an eye: an almond (or rounder oval) white, a dark iris looking the
    way the face turns, the pupil, a glint, the upper lid inked heavier than the lower; an
    old or sleepy eye has its lid half down over the iris."""
    rx = eye_r * (1.42 if shape != 1 else 1.2) * (0.8 if far else 1.0)
    up = eye_r * (1.15 if shape != 1 else 1.3)
    lo = eye_r * (0.8 if shape != 1 else 1.05)
    tilt = 0.15 if shape == 2 else 0.0              # almond eyes lift at the outer corner
    out = 1 if (dx > fx_ or (turn == "front" and dx > 0)) else -1

    def white():
        cr.move_to(dx - rx, ey + (tilt if out > 0 else -tilt) * eye_r)
        cr.curve_to(dx - rx * 0.5, ey - up * 1.25, dx + rx * 0.5, ey - up * 1.25,
                    dx + rx, ey - (tilt if out > 0 else -tilt) * eye_r)
        cr.curve_to(dx + rx * 0.5, ey + lo * 1.2, dx - rx * 0.5, ey + lo * 1.2, dx - rx, ey + (tilt if out > 0 else -tilt) * eye_r)
        cr.close_path()
    white(); setc(cr, "#fbf7ef"); cr.fill()
    cr.save(); white(); cr.clip()
    look = 0.0 if turn == "front" else eye_r * 0.22
    ir = (up + lo) * 0.5
    ix, iy = dx + look, ey + eye_r * 0.05
    circle(cr, ix, iy, ir); setc(cr, IRIS[int(v2[5] * len(IRIS)) % len(IRIS)]); cr.fill()
    circle(cr, ix, iy, ir * 0.5); setc(cr, "ink"); cr.fill()
    if lidded:
        # the heavy lid of a grandparent (or a sleepy child) lies over the top of the iris
        cr.rectangle(dx - rx * 1.2, ey - up * 1.4, rx * 2.4, up * 1.05)
        setc(cr, shade("skin", 0.88)); cr.fill()
    cr.restore()
    circle(cr, ix + ir * 0.38, iy - ir * 0.42 + (up * 0.3 if lidded else 0), ir * 0.32); fs(cr, "white", 0)
    # the lids: the upper one a firm line, the lower one a light touch
    if lidded:
        ly = ey - up * 0.35
        cr.move_to(dx - rx * 1.02, ey); cr.curve_to(dx - rx * 0.5, ly, dx + rx * 0.5, ly, dx + rx * 1.02, ey)
        setc(cr, "ink"); cr.set_line_width(1.1 * fl); cr.set_line_cap(1); cr.stroke()
        cr.move_to(dx - rx * 0.7, ey - up * 0.95); cr.curve_to(dx - rx * 0.2, ey - up * 1.3, dx + rx * 0.3, ey - up * 1.3,
                                                            dx + rx * 0.8, ey - up * 0.95)
        setc(cr, shade("skin", 0.62)); cr.set_line_width(0.6 * fl); cr.stroke()
    else:
        cr.move_to(dx - rx * 1.05, ey + (tilt if out > 0 else -tilt) * eye_r)
        cr.curve_to(dx - rx * 0.5, ey - up * 1.28, dx + rx * 0.5, ey - up * 1.28,
                    dx + rx * 1.05, ey - (tilt if out > 0 else -tilt) * eye_r)
        setc(cr, "ink"); cr.set_line_width(1.25 * fl); cr.set_line_cap(1); cr.stroke()
        if shape == 2:
            # a lash flick at the outer corner
            ox = dx + out * rx
            cr.move_to(ox, ey - up * 0.2); cr.line_to(ox + out * eye_r * 0.7, ey - up * 0.75)
            setc(cr, "ink"); cr.set_line_width(0.8 * fl); cr.stroke()
    cr.move_to(dx - rx * 0.7, ey + lo * 0.75); cr.curve_to(dx - rx * 0.3, ey + lo * 1.0, dx + rx * 0.3, ey + lo * 1.0,
                                                        dx + rx * 0.7, ey + lo * 0.75)
    setc(cr, "ink", 0.55); cr.set_line_width(0.55 * max(fl, 0.75)); cr.stroke()


HAIRSTYLES = ("part", "crop", "fringe", "curls", "bun", "plaits", "ponytail", "bald")


def _hairstyle(v, child, skirt, old):
    """A person's own haircut, seeded from where they stand: grandfathers are often bald
    with a fringe round the back, women wear buns and plaits, children fringes and curls."""
    if old and not skirt:
        pick = ("bald", "bald", "part", "crop")
    elif old:
        pick = ("bun", "bun", "curls", "crop")
    elif skirt:
        pick = ("bun", "plaits", "ponytail", "bun", "fringe") if not child else ("plaits", "ponytail", "fringe", "plaits")
    elif child:
        pick = ("fringe", "curls", "crop", "part", "fringe")
    else:
        pick = ("part", "crop", "curls", "fringe", "part")
    return pick[int(v * len(pick)) % len(pick)]


def _strand(cr, pts, col, w=0.9):
    cr.move_to(*pts[0])
    cr.curve_to(*pts[1], *pts[2], *pts[3])
    setc(cr, col); cr.set_line_width(w); cr.set_line_cap(1); cr.stroke()


def _plait(cr, x0, y0, x1, y1, hair, lw, det, band="red"):
    """A braided plait from (x0, y0) hanging to (x1, y1): overlapping lobes, a band and a tuft."""
    n = 3
    for i in range(n):
        t = (i + 0.5) / n
        ellipse(cr, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, 2.6, (y1 - y0) / n * 0.62)
        fs(cr, hair, lw * 0.7)
    poly(cr, [(x1 - 2, y1), (x1 + 2, y1), (x1 + 1, y1 + 4), (x1, y1 + 3), (x1 - 1.5, y1 + 4.5)])
    fs(cr, hair, lw * 0.6)
    rrect(cr, x1 - 2.4, y1 - 1.5, 4.8, 2.4, 1); fs(cr, band, lw * 0.6)


def _hair_behind(cr, hy, style, hair, turn, lw, det, hat):
    """The parts of a haircut that hang behind the head (bun, ponytail, plaits)."""
    if style == "bun" and not hat:
        bx, by = ((-10, hy - 7) if turn != "front" else (0, hy - 14)) if turn != "back" else (0, hy - 8)
        if turn != "back":
            circle(cr, bx, by, 6); fs(cr, hair, lw)
            if det >= 1:
                cr.arc(bx, by, 3.2, 0.5, 4.2); setc(cr, shade(hair, 0.7)); cr.set_line_width(0.9); cr.stroke()
    elif style == "ponytail" and turn not in ("front", "back"):
        smooth(cr, [(-9, hy - 10), (-15, hy - 8), (-19, hy + 1), (-18, hy + 13), (-14.5, hy + 5), (-11, hy - 2)])
        fs(cr, hair, lw * 0.8)
        if det >= 2:
            _strand(cr, [(-14, hy - 6), (-17, hy - 2), (-17, hy + 4), (-17, hy + 9)], shade(hair, 0.7))
    elif style == "plaits":
        sides = (-1, 1) if turn in ("front", "back") else (-1,)
        for sx in sides:
            _plait(cr, sx * 10.5, hy + 3, sx * 12.5, hy + 21, hair, lw, det)


def _hair_top(cr, hy, style, hair, turn, lw, det, hat):
    """The haircut over the head: its shape, a darker strand or two and, on a bald crown,
    a shine."""
    dark = shade(hair, 0.68)
    front = turn == "front"
    if style == "bald":
        for sx in ((-1, 1) if front else (-1,)):
            smooth(cr, [(sx * 12.6, hy - 5), (sx * 12.9, hy + 3), (sx * 10, hy + 7), (sx * 7.6, hy + 3),
                        (sx * 8.6, hy - 3), (sx * 11, hy - 6)])
            fs(cr, hair, lw * 0.7)
        if not hat:
            ellipse(cr, -2.5 + (0 if front else 1), hy - 8.5, 3.4, 1.6); fs(cr, "white", 0, a=0.45)
            if det >= 2:
                cr.arc(0, hy - 1, 9, math.pi * 1.38, math.pi * 1.62)
                setc(cr, shade("skin", 0.78)); cr.set_line_width(0.7); cr.stroke()
        return
    if style == "curls":
        rr = 3.7
        angs = range(185, 361, 25) if front else list(range(150, 350, 24))
        for a in angs:
            t = math.radians(a)
            circle(cr, math.cos(t) * 11, hy + math.sin(t) * 11, rr); fs(cr, hair, lw * 0.7)
        cr.arc(0, hy, 12.4, math.radians(min(angs) + 6), math.radians(max(angs) - 6))
        cr.arc_negative(0, hy, 9.0, math.radians(max(angs) - 6), math.radians(min(angs) + 6))
        cr.close_path(); setc(cr, hair); cr.fill()
        if det >= 2:
            for a in list(angs)[1:-1:2]:
                t = math.radians(a)
                cr.arc(math.cos(t) * 11, hy + math.sin(t) * 11, 1.6, 0.4, 3.6)
                setc(cr, dark); cr.set_line_width(0.8); cr.stroke()
        return
    if style == "fringe":
        pts = [(-12.6, hy + 3), (-12.6, hy - 7), (-6, hy - 14), (4, hy - 14.2), (11, hy - 9.5), (12.6, hy - 3),
               (10, hy - 4), (8, hy - 2.8), (5.5, hy - 4.6), (3, hy - 3.2), (0.5, hy - 5), (-2, hy - 3.6),
               (-4.5, hy - 5), (-7, hy - 3.2), (-9, hy + 3)]
        strands = [[(2, hy - 11), (3, hy - 9), (3, hy - 7), (3, hy - 5)],
                   [(-4, hy - 11), (-4, hy - 9), (-5, hy - 7), (-5, hy - 5.5)]]
    elif style == "crop":
        pts = [(-12.4, hy + 1), (-12.2, hy - 7), (-7, hy - 13.2), (1, hy - 14), (8, hy - 12), (12, hy - 6.5),
               (7, hy - 9), (0, hy - 9.6), (-6, hy - 7.4), (-8.5, hy - 1)]
        strands = [[(-8, hy - 9), (-4, hy - 11.5), (1, hy - 12), (5, hy - 11)]]
    elif style in ("bun", "ponytail", "plaits"):
        pts = [(-12.4, hy + 2), (-12.2, hy - 8), (-5, hy - 13.6), (4, hy - 13.6), (11, hy - 9), (12.5, hy - 2),
               (9, hy - 5), (5, hy - 9), (0, hy - 10), (-6, hy - 7), (-8.5, hy + 1)]
        strands = [[(4, hy - 9.5), (1, hy - 12), (-4, hy - 12), (-9, hy - 8)],
                   [(8, hy - 7), (5, hy - 11), (-2, hy - 13), (-8, hy - 10)]]
        if front:
            pts = [(-12.5, hy + 2), (-12.2, hy - 8), (-5, hy - 13.6), (5, hy - 13.6), (12.2, hy - 8), (12.5, hy + 2),
                   (9, hy - 3), (6, hy - 8.5), (0.5, hy - 10.5), (-6, hy - 8.5), (-9, hy - 3)]
            strands = [[(0.5, hy - 10.5), (0.5, hy - 12), (0, hy - 13), (0, hy - 13.8)],
                       [(6, hy - 8.5), (3, hy - 11.5), (2, hy - 12.5), (1, hy - 13.5)]]
    else:   # "part": a side parting with the hair swept over
        pts = [(-12.5, hy + 2), (-12.3, hy - 8), (-6, hy - 14), (3, hy - 14.5), (10, hy - 11), (13, hy - 5),
               (9, hy - 6.5), (4, hy - 9.5), (-2, hy - 10.5), (-6, hy - 6), (-8.5, hy + 2)]
        strands = [[(-4, hy - 13.6), (-3.6, hy - 12.5), (-3.4, hy - 11.4), (-3.2, hy - 10.4)],
                   [(-2, hy - 12.6), (3, hy - 12.6), (7, hy - 10.5), (10, hy - 7)]]
    smooth(cr, pts); fs(cr, hair, lw * 0.8)
    if front and style in ("crop", "part"):
        smooth(cr, [(9, hy - 9), (12.4, hy - 6), (12.4, hy + 1), (10, hy - 2)]); fs(cr, hair, lw * 0.6)
    if det >= 1:
        for st in strands[:1 if det == 1 else 2]:
            _strand(cr, st, dark)


def _turn(facing, turn):
    if turn:
        return turn
    return "front" if facing == "front" else "three"


def _anchors(J, B, hy_top):
    R = J["R"]
    return {"lhand": R(*J["bh"]), "rhand": R(*J["fh"]), "head": R(*J["head"]),
            "top": R(J["head"][0], J["head"][1] - hy_top), "seat": R(0, 0), "feet": R(0, 0),
            "s": J["s"]}


# What makes one nisse himself and not his neighbour, when the scene leaves it open: his
# build, the shape and size of his head, how his cap is made, his hair, his beard if he is
# old, his clothes and his shoes. All of it is seeded from where he stands, like people's.
ELF_BUILDS = {
    # width, torso outline (shoulder, chest, hip, hem as (x, y)), limb widths, head size,
    # neck (a lower head sits into a round body, a longer neck on a thin one)
    "round": dict(w=1.1, torso=((-10, -50), (10, -50), (15.5, -37), (19, -24), (0, -17.5), (-17.5, -22), (-14.5, -36)),
                  arm=7.6, leg=8.6, head=1.05, neck=1.6),
    "thin": dict(w=0.84, torso=((-9.5, -50.5), (9.5, -50.5), (12.5, -35), (14.5, -21), (0, -18.5), (-14.5, -21), (-12.5, -35)),
                 arm=6.1, leg=6.8, head=0.93, neck=-2.4),
    "stocky": dict(w=1.06, torso=((-12, -50), (12, -50), (15.5, -35), (16.5, -21), (0, -18.5), (-16.5, -21), (-15.5, -35)),
                   arm=7.8, leg=9.0, head=1.0, neck=0.6),
    "plain": dict(w=1.0, torso=((-10, -50), (10, -50), (14, -34), (17, -21), (0, -18), (-17, -21), (-14, -34)),
                  arm=7.0, leg=8.0, head=1.0, neck=0.0),
}
ELF_CAPS = ("long", "point", "knit", "fold")
ELF_GARMENTS = ("tunic", "waistcoat", "apron", "breeches", "jumper")
ELF_SHOES = ("felt", "clog", "boot")
_FELT = ("#8a3a2e", "#3f5a3a", "#5a4a6a", "#6a4a32", "#2f4a6a")
_SHIRTS = ("#f1e6cf", "#e8dcc0", "#dfe6e8", "#f2e2c4")
_APRONS = ("#efe6d2", "#d9c8a0", "#c9d6dc", "#e8d2b8")


def _pick(seq, u):
    return seq[int(u * len(seq)) % len(seq)]


# The nisser already drawn on the card in hand: how often each build, cap, garment, shoe and
# haircut has been used, so the next one takes a choice its neighbours have not. Figures a
# scene draws on layers of its own still count for its card.
_SEEN = {}


def new_card():
    """Start counting for the next card: call before each scene's draw()."""
    _SEEN.clear()


def _spread(cr, key, options, u, forced=None):
    """A choice from options, seeded by u but steered to the one least used so far on this
    card; forced (a scene's explicit choice) is taken as it is and counted."""
    used = _SEEN.setdefault(key, {})
    if forced is not None:
        pick = forced
    else:
        n = len(options)
        start = int(u * n) % n
        pick = min((options[(start + k) % n] for k in range(n)), key=lambda o: used.get(o, 0))
    used[pick] = used.get(pick, 0) + 1
    return pick


def _elf_kit(cr, x, y, beard, girl, build, cap_flop, apron, knit, shoes, garment, cap_kind):
    """The seeded choices for one nisse (explicit arguments win)."""
    a, b = vary(x, y, 71), vary(x, y, 73)
    forced = None
    if build is not None:
        forced = "round" if build >= 1.1 else ("thin" if build <= 0.9 else _pick(("plain", "stocky"), a[0]))
    kind = _spread(cr, "build", ("round", "thin", "stocky", "plain"), a[0], forced)
    garment = _spread(cr, "garment", ELF_GARMENTS, a[1], garment or ("apron" if apron else None))
    cap_kind = _spread(cr, "cap", ELF_CAPS, a[2], cap_kind or ("fold" if cap_flop is not None else None))
    if shoes in (None, "wood"):
        skind = _spread(cr, "shoe", ELF_SHOES, a[3], None if shoes is None else "clog")
        scol = {"felt": _pick(_FELT, b[0]), "clog": _pick(("#c9965c", "#b07c48", "#d2a66a"), b[0]),
                "boot": _pick(("#4a3226", "#5a3a28", "#3a2e2a"), b[0])}[skind]
    else:
        skind, scol = _spread(cr, "shoe", ELF_SHOES, a[3], "felt"), shoes
    if beard is True:
        beard = _spread(cr, "beard", ("full", "short", "forked"), a[4])
    if beard:
        hstyle = _pick(("bald", "bald", "tufts"), a[5])
    elif girl:
        hstyle = _spread(cr, "plaits", ("plaits", "long_plaits"), a[5])
    else:
        hstyle = _spread(cr, "hair", ("tufts", "fringe", "curls", "bob"), a[5])
    return dict(kind=kind, garment=garment, cap_kind=cap_kind, cap_len=0.84 + b[1] * 0.42,
                head_shape=_spread(cr, "head", ("round", "pear", "oval", "square"), b[2]),
                head_size=ELF_BUILDS[kind]["head"] * (0.96 + b[3] * 0.08), shoe=skind, shoe_col=scol,
                beard=beard, hstyle=hstyle, shirt=_pick(_SHIRTS, b[4]), apron=apron or _pick(_APRONS, b[5]),
                stripe=b[5] < 0.5, knit=knit if knit is not None else (garment == "jumper" or a[5] < 0.3))


def _elf_shoe(cr, ankle, foot, kind, col, lw, k, det):
    """A nisse's shoe, drawn over the end of the leg: felt shoes with a point curling up,
    chunky wooden clogs, or short boots with a turned-down top."""
    ang = 0.0
    if foot[1] < -1.5:
        ang = max(-0.9, min(0.9, math.atan2(foot[1] - ankle[1], foot[0] - ankle[0]) - math.pi / 2))
    if kind == "boot":
        # the shaft up the shin, then the foot
        dx, dy = ankle[0] - foot[0], ankle[1] - foot[1]
        top = (ankle[0] + dx * 0.55, ankle[1] + dy * 0.55 - 3 * k)
        bone(cr, [(foot[0], foot[1] - 3 * k), top], 7.6 * k, col, lw)
        if det:
            bone(cr, [(top[0] + dx * 0.05, top[1] + 0.5), (top[0] - dx * 0.08, top[1] + 2.2 * k)], 8.6 * k,
                 shade(col, 1.35), lw * 0.7)
    cr.save()
    cr.translate(foot[0], foot[1] - 3 * k)
    cr.rotate(ang)
    cr.scale(k, k)
    dark = shade(col, 0.62)
    if kind == "felt":
        cr.move_to(-4.5, 3.6)
        cr.curve_to(-5.5, -1, -3, -4, 1, -4)
        cr.curve_to(6, -4, 9, -2, 12, -3.5)
        cr.curve_to(13.5, -4.5, 14.5, -6.5, 13.2, -7.8)    # the point curling up
        cr.curve_to(15.6, -7.6, 16, -4.4, 14.2, -1.2)
        cr.curve_to(12.5, 2.6, 8, 3.8, 3, 3.8)
        cr.close_path()
        fs(cr, col, lw)
        if det:
            cr.move_to(-3.5, 2.4); cr.curve_to(2, 3.2, 8, 3, 13, 0.6)
            setc(cr, dark); cr.set_line_width(lw * 0.5); cr.stroke()
            circle(cr, 13.2, -7.9, 1.3); fs(cr, "gold", lw * 0.4)
    elif kind == "clog":
        cr.move_to(-5, 4.2)
        cr.curve_to(-6, -2, -3, -4.8, 2, -4.6)
        cr.curve_to(7, -4.4, 11.5, -3, 12.5, 0.5)
        cr.curve_to(13, 3, 11.5, 4.2, 9, 4.2)
        cr.close_path()
        fs(cr, col, lw)
        if det:
            cr.move_to(-4.6, 2.2); cr.line_to(11.6, 2.2)          # the thick wooden sole
            setc(cr, dark); cr.set_line_width(lw * 0.55); cr.stroke()
            ellipse(cr, 7.5, -2.4, 2.4, 0.9); setc(cr, shade(col, 1.4), 0.8); cr.fill()
    else:
        ellipse(cr, 3.5, 0.4, 7.6, 4.2)
        fs(cr, col, lw)
        if det:
            cr.move_to(-3.8, 2.6); cr.line_to(10.6, 2.6)
            setc(cr, dark); cr.set_line_width(lw * 0.55); cr.stroke()
    cr.restore()


def _elf_hair(cr, hy, style, hair, turn, fx_, lw, det):
    """The hair that shows below the cap: tufts sticking out behind the ear, a fringe over
    the brow, curls or a straight bob at the nape, or an old nisse's white fringe round a
    bald crown."""
    dark = shade(hair, 0.68)
    if style == "bald":
        for sx in ((-1, 1) if turn == "front" else (-1,)):
            smooth(cr, [(sx * 10, hy - 6), (sx * 15.5, hy - 5), (sx * 17, hy + 1), (sx * 14, hy + 5.5),
                        (sx * 11, hy + 3)])
            fs(cr, hair, lw * 0.7)
            if det:
                _strand(cr, [(sx * 12, hy - 3), (sx * 14, hy - 1), (sx * 14.5, hy + 1), (sx * 14, hy + 3)], dark, 0.7)
        return
    if style == "tufts":
        pts = [(-8, hy - 8), (-17.5, hy - 9), (-13.5, hy - 4.5), (-19, hy - 2), (-13.5, hy + 0.5),
               (-17, hy + 5), (-10, hy + 2)]
        poly(cr, pts); fs(cr, hair, lw * 0.7)
        if turn == "front":
            cr.save(); cr.scale(-1, 1); poly(cr, pts); fs(cr, hair, lw * 0.7); cr.restore()
        else:
            poly(cr, [(fx_ + 3, hy - 9), (fx_ + 10, hy - 9.5), (fx_ + 8, hy - 5.5), (fx_ + 5.5, hy - 7.4),
                      (fx_ + 3.5, hy - 5)])
            fs(cr, hair, lw * 0.6)
        return
    if style == "fringe":
        cx = fx_ * 0.8 if turn != "front" else 0.0
        smooth(cr, [(cx - 9, hy - 10), (cx + 9, hy - 10), (cx + 8.5, hy - 5.5), (cx + 5.5, hy - 6.8),
                    (cx + 3, hy - 4.8), (cx, hy - 6.8), (cx - 3, hy - 4.8), (cx - 5.5, hy - 6.8), (cx - 8.5, hy - 5.5)])
        fs(cr, hair, lw * 0.6)
        ellipse(cr, -10.5, hy - 4, 4, 4.5); fs(cr, hair, lw * 0.7)
        return
    if style == "curls":
        for (cx, cy) in ((-10, hy - 6), (-13, hy - 2), (-12.5, hy + 2.5), (-9.5, hy + 5)):
            circle(cr, cx, cy, 3.2); fs(cr, hair, lw * 0.6)
            if det >= 2:
                cr.arc(cx, cy, 1.4, 0.4, 3.6); setc(cr, dark); cr.set_line_width(0.7); cr.stroke()
        if turn == "front":
            for (cx, cy) in ((10, hy - 6), (13, hy - 2), (12.5, hy + 2.5)):
                circle(cr, cx, cy, 3.2); fs(cr, hair, lw * 0.6)
        return
    # "bob": straight hair to the nape, cut blunt
    for sx in ((-1, 1) if turn == "front" else (-1,)):
        smooth(cr, [(sx * 7, hy - 8), (sx * 14, hy - 7), (sx * 14.5, hy + 4), (sx * 13.5, hy + 7.5),
                    (sx * 8.5, hy + 6.5), (sx * 9, hy)])
        fs(cr, hair, lw * 0.7)
        if det:
            _strand(cr, [(sx * 11, hy - 6), (sx * 12.5, hy - 1), (sx * 12.5, hy + 3), (sx * 12, hy + 6)], dark, 0.7)


def _elf_beard(cr, hy, kind, fx_, lw, det):
    """An old nisse's beard: full to the chest, short and trimmed, or forked in two points."""
    if kind == "short":
        pts = [(-10 + fx_ * 0.6, hy + 1), (-4 + fx_, hy + 4), (5 + fx_, hy + 3), (11.5, hy + 1),
               (9 + fx_ * 0.3, hy + 9), (2 + fx_, hy + 14), (-6 + fx_, hy + 10)]
        rows = (hy + 7, hy + 11)
    elif kind == "forked":
        pts = [(-11 + fx_ * 0.6, hy + 1), (-4 + fx_, hy + 4), (5 + fx_, hy + 3), (12, hy + 1),
               (9 + fx_ * 0.3, hy + 13), (5 + fx_, hy + 24), (2 + fx_, hy + 15), (-2 + fx_, hy + 23),
               (-7 + fx_, hy + 13)]
        rows = (hy + 8, hy + 16)
    else:
        pts = [(-11 + fx_ * 0.6, hy + 1), (-4 + fx_, hy + 4), (5 + fx_, hy + 3), (12, hy + 1),
               (9 + fx_ * 0.3, hy + 13), (2 + fx_, hy + 22), (-7 + fx_, hy + 14)]
        rows = (hy + 7, hy + 17)
    if kind == "forked":
        poly(cr, pts)
    else:
        smooth(cr, pts)
    fs(cr, "hair_w", lw)
    if det:
        for dx in (-4, 0.5, 5):
            _strand(cr, [(dx + fx_, rows[0]), (dx + fx_ + 0.3, rows[0] + 3), (dx * 0.7 + fx_, rows[1] - 3),
                         (dx * 0.5 + fx_, rows[1])], "#cfc8bc", 0.9)


def _elf_cap_kind(cr, hy, cap, kind, L, lw, det, pompom, knit_col):
    """The caps other than the folded cone: "long" (a long sock whose tip hangs down the
    back), "point" (short and stiff), "knit" (a knitted cap with a turned-up ribbed band and
    a short flopping top). Returns how far above the head centre the cap reaches."""
    dark, light = shade(cap, 0.8), shade(cap, 1.25)
    if kind == "long":
        h = 27 * L

        def path():
            cr.move_to(14, hy - 4)
            cr.curve_to(12, hy - h * 0.6, 6, hy - h, -4, hy - h - 1)
            cr.curve_to(-15, hy - h - 1, -22, hy - h * 0.6, -23.5, hy - h * 0.2)
            cr.curve_to(-25, hy + 2, -24.5, hy + 12 * L, -23, hy + 17 * L)
            cr.curve_to(-20, hy + 15 * L, -18.5, hy + 4, -17, hy - 5)
            cr.curve_to(-16, hy - 8, -15, hy - 5, -14, hy - 3)
            cr.curve_to(-6, hy - 9, 6, hy - 9, 14, hy - 4)
            cr.close_path()
        path(); fs(cr, cap, lw)
        if det:
            cr.save(); path(); cr.clip()
            cr.move_to(-14, hy - 3); cr.curve_to(-14, hy - h * 0.5, -10, hy - h * 0.8, -4, hy - h * 0.85)
            cr.curve_to(-16, hy - h * 0.7, -21, hy - h * 0.3, -22, hy + 17 * L)
            cr.line_to(-30, hy + 17 * L); cr.line_to(-30, hy - 3); cr.close_path()
            setc(cr, dark); cr.fill()
            cr.restore()
            cr.move_to(-12.5, hy - 6); cr.curve_to(-13, hy - h * 0.55, -9, hy - h * 0.8, -4, hy - h * 0.85)
            setc(cr, shade(cap, 0.6)); cr.set_line_width(lw * 0.55); cr.stroke()
        cr.move_to(-2, hy - 14); cr.curve_to(2, hy - h * 0.7, 2, hy - h * 0.9, -4, hy - h + 2.5)
        setc(cr, light); cr.set_line_width(2.0); cr.stroke()
        _cap_brim(cr, hy, cap, lw, det)
        if pompom:
            circle(cr, -21.5, hy + 19 * L, 3.8); fs(cr, "white", lw)
            if det >= 2:
                _fur(cr, -21.5, hy + 19 * L, 3.6, 3)
        return h + 2
    if kind == "point":
        h = 29 * L
        tipx = -3 - 3 * L

        def path():
            cr.move_to(-14, hy - 3)
            cr.curve_to(-13, hy - h * 0.45, -6, hy - h * 0.85, tipx, hy - h)
            cr.curve_to(tipx + 4, hy - h * 0.8, 11, hy - h * 0.45, 14, hy - 4)
            cr.curve_to(6, hy - 9, -6, hy - 9, -14, hy - 3)
            cr.close_path()
        path(); fs(cr, cap, lw)
        if det:
            cr.save(); path(); cr.clip()
            cr.move_to(tipx, hy - h); cr.curve_to(tipx + 4, hy - h * 0.6, 8, hy - h * 0.3, 9, hy)
            cr.line_to(20, hy); cr.line_to(20, hy - h); cr.close_path()
            setc(cr, dark); cr.fill()
            cr.restore()
        cr.move_to(-7, hy - 12); cr.curve_to(-6, hy - h * 0.55, -4, hy - h * 0.8, tipx - 0.5, hy - h + 3)
        setc(cr, light); cr.set_line_width(2.0); cr.stroke()
        _cap_brim(cr, hy, cap, lw, det)
        if pompom:
            # a small woollen tassel on the stiff point
            for dx in (-1.6, 0, 1.6):
                cr.move_to(tipx, hy - h); cr.line_to(tipx + dx - 1.5, hy - h - 4.2)
            setc(cr, "white"); cr.set_line_width(1.6); cr.set_line_cap(1); cr.stroke()
        return h + 3
    # "knit"
    h = 22 * L

    def path():
        cr.move_to(-14.5, hy - 3)
        cr.curve_to(-15, hy - h * 0.7, -8, hy - h, 1, hy - h)
        cr.curve_to(8, hy - h, 13, hy - h * 0.9, 17, hy - h * 0.62)
        cr.curve_to(15, hy - h * 0.5, 13, hy - h * 0.45, 14.5, hy - 4)
        cr.curve_to(6, hy - 9, -6, hy - 9, -14.5, hy - 3)
        cr.close_path()
    path(); fs(cr, cap, lw)
    if det:
        cr.save(); path(); cr.clip()
        cr.move_to(4, hy - h); cr.curve_to(10, hy - h * 0.6, 12, hy - h * 0.3, 12, hy)
        cr.line_to(22, hy); cr.line_to(22, hy - h); cr.close_path()
        setc(cr, dark); cr.fill()
        # knitted ribs running up the crown
        for i in range(-4, 5):
            cr.move_to(i * 3.2, hy - 8); cr.curve_to(i * 3.0, hy - h * 0.5, i * 2.2, hy - h * 0.8, i * 1.2, hy - h)
        setc(cr, shade(cap, 0.72)); cr.set_line_width(0.6); cr.stroke()
        cr.restore()
    # the turned-up ribbed band in a contrast yarn
    cr.move_to(-16, hy - 1.5); cr.curve_to(-14, hy - 11, 14, hy - 11, 16, hy - 2.5)
    cr.curve_to(8, hy - 5.5, -8, hy - 5.5, -16, hy - 1.5)
    cr.close_path(); fs(cr, knit_col, lw * 0.8)
    if det:
        for i in range(11):
            t = -13 + i * 2.6
            cr.move_to(t, hy - 8.2 + abs(t) * 0.12); cr.line_to(t * 1.04, hy - 4.2 + abs(t) * 0.08)
        setc(cr, shade(knit_col, 0.72)); cr.set_line_width(0.7); cr.stroke()
    if pompom:
        circle(cr, 17, hy - h * 0.6, 4.4); fs(cr, "white", lw)
        if det >= 2:
            _fur(cr, 17, hy - h * 0.6, 4.2, 3)
    return h + 1


def _cap_brim(cr, hy, cap, lw, det):
    """The turned-up edge of a cloth cap round the brow."""
    cr.move_to(-15, hy - 2); cr.curve_to(-6, hy - 10.5, 6, hy - 10.5, 15, hy - 3.5)
    cr.curve_to(7, hy - 6.5, -7, hy - 6.5, -15, hy - 2)
    cr.close_path(); fs(cr, shade(cap, 0.88), lw * 0.7)
    if det:
        cr.move_to(-10, hy - 6.5); cr.curve_to(-3, hy - 8.6, 4, hy - 8.6, 11, hy - 6.8)
        setc(cr, shade(cap, 1.2)); cr.set_line_width(0.8); cr.stroke()


def elf(cr, x, y, s=1.0, facing="right", cap="red", coat="grey", trousers=None, skin="skin",
        beard=False, hair=None, arms=None, legs=None, shoes=None, pompom=True,
        cap_flop=None, apron=None, scarf=None, belt=None, girl=False, mittens=None,
        eyes_closed=False, mouth=None, pose=None, lean=None, tilt=None, turn=None,
        build=None, skates=False, look_back=False, grab=None, knit=None, garment=None,
        cap_kind=None, cap_len=None, hairstyle=None):
    """A nisse, about 110*s tall with his cap. arms: a name in ARM_POSES or ((bx,by),(fx,fy))
    in local units; legs: a name in LEG_POSES; pose: a whole-body action in POSES ("skate",
    "run", "chase", "dance", "doze", "row", "carry", "haul", "kneel", "sleep" ...).
    beard=True makes an old nisse with a white beard ("full", "short" or "forked" picks
    its cut); girl=True gives plaits. turn="back" shows the back of the head. Returns anchors
    lhand/rhand (back/front hand), head, top, seat, and s (the scale actually used). mouth:
    "smile", "open", "o", "grin", "laugh" (default: from the pose); knit: True/False for a
    knitted band on the yoke. What the scene leaves open is seeded from where the nisse
    stands, so no two in a card are alike: build (ELF_BUILDS; build= >= 1.1 round, <= 0.9
    thin), head shape and size, cap_kind (ELF_CAPS: "long" hanging down the back, "point",
    "knit", "fold" - the folded cone, the one an explicit cap_flop asks for) and cap_len,
    hairstyle ("tufts", "fringe", "curls", "bob"; "plaits"/"long_plaits" for girls, "bald"
    for old ones), garment (ELF_GARMENTS: "tunic", "waistcoat", "apron", "breeches" with
    striped stockings, "jumper"; an apron= colour keeps its apron) and shoes (a colour for
    felt shoes, "wood" for clogs, or seeded felt shoes, clogs or boots)."""
    K = _elf_kit(cr, x, y, beard, girl, build, cap_flop, apron, knit, shoes, garment, cap_kind)
    if hairstyle:
        K["hstyle"] = hairstyle
    if isinstance(beard, str):
        K["beard"] = beard
    if skates:
        K["shoe"] = "boot"
    bk = ELF_BUILDS[K["kind"]]
    B = copy.copy(ELF)
    B.arm_w, B.leg_w, B.head = bk["arm"], bk["leg"], ELF.head + bk["neck"]
    if build is None:
        build = bk["w"] * (0.97 + vary(x, y, 79)[0] * 0.06)
    J = _pose(B, x, y, s, facing, arms, legs, pose, lean, tilt, build, 1, grab)
    J["sd"] *= light_sign(cr)
    J.update(skin=skin, big=13 * J["s"] > 14, face_px=13 * J["s"] * K["head_size"])
    R, v, v2, det = J["R"], J["v"], J["v2"], J["det"]
    lw = _lw(J["s"])
    turn = _turn(facing, turn)
    mouth = _expression(J, mouth, eyes_closed)
    garment = K["garment"]
    knit = K["knit"]
    knit_col = mix(coat, "#fbf3e0", 0.78)
    trousers = trousers or shade(coat, 0.7)
    mittens = mittens or skin
    hair = hair or (HAIR[int(v[2] * 4)] if not beard else "#ebe5da")
    if cap_flop is None:
        cap_flop = (0.8 + v[3] * 0.5) * (-1 if v2[0] < 0.3 else 1)
    shoe_col = K["shoe_col"]
    sleeve = K["shirt"] if garment == "waistcoat" else coat
    cuffs = shade(coat, 0.8) if garment == "jumper" and mittens == skin else None
    R.enter(cr)
    back_first = turn == "back"
    mcuff = shade(mittens, 0.82) if mittens != skin else None
    _arm(cr, B, J, "back", shade(sleeve, 0.85), mittens, lw, mitten_cuff=mcuff, band=cuffs)
    if back_first:
        _arm(cr, B, J, "front", sleeve, mittens, lw, mitten_cuff=mcuff, band=cuffs)
    breeches = garment == "breeches"
    stripe_col = mix(cap or "red", "#5a2a2a", 0.15) if K["stripe"] else shade(coat, 0.8)
    leg_no = [0]

    def footwear(foot, ankle):
        root, kn, an, ft = J["legs"][leg_no[0]]
        leg_no[0] += 1
        if breeches:
            # striped stockings below knee breeches that button under the knee
            dx, dy = an[0] - kn[0], an[1] - kn[1]
            dd = math.hypot(dx, dy) or 1.0
            nx, ny = -dy / dd, dx / dd
            if det:
                for t in (0.3, 0.5, 0.7, 0.88):
                    px, py = kn[0] + dx * t, kn[1] + dy * t
                    hw = B.leg_w * (0.44 - 0.1 * t)
                    cr.move_to(px - nx * hw, py - ny * hw); cr.line_to(px + nx * hw, py + ny * hw)
                setc(cr, stripe_col); cr.set_line_width(1.7); cr.set_line_cap(0); cr.stroke()
            kb = (kn[0] + dx * 0.16, kn[1] + dy * 0.16)
            col = shade(trousers, 0.88) if leg_no[0] == 1 else trousers
            bone(cr, [root, kn, kb], B.leg_w * 1.16, col, lw, shadow=shade(col, 0.8) if det else None,
                 sd=(J["sd"], 0.2))
            if det:
                bone(cr, [(kn[0] + dx * 0.12, kn[1] + dy * 0.12), kb], B.leg_w * 1.2, shade(col, 0.85), lw * 0.7)
        _elf_shoe(cr, ankle, foot, K["shoe"], shoe_col, lw, 0.95, det)
    _legs(cr, B, J, "#f0e8d8" if breeches else trousers, shoe_col, lw, boot=footwear, skates=skates)
    _torso_frame(cr, J)
    tp = list(bk["torso"])
    if garment in ("tunic", "apron"):
        # a tunic reaches a little lower and flares over the hips
        tp[3] = (tp[3][0] + 1, tp[3][1] + 2); tp[4] = (0, tp[4][1] + 2.5); tp[5] = (tp[5][0] - 1, tp[5][1] + 2)

    def torso():
        smooth(cr, tp)
    torso(); fs(cr, coat, lw)
    _volume(cr, torso, coat, J, lw, dx=2.4, dy=2.0)
    cx = 1.5 + _face_x(turn) * 0.3
    if det:
        _clip_to(cr, torso)
        if knit:
            _knit_band(cr, -20, 20, -49.5, 5, knit_col, coat, v2[5], lw, det)
        if garment == "jumper":
            # the ribbed welt at the jumper's hem
            cr.rectangle(-22, tp[4][1] - 5.5, 44, 8); setc(cr, shade(coat, 0.84)); cr.fill()
            for i in range(-10, 11):
                cr.move_to(i * 2.2, tp[4][1] - 5.2); cr.line_to(i * 2.2, tp[4][1] + 2)
            setc(cr, shade(coat, 0.66)); cr.set_line_width(0.6); cr.stroke()
        else:
            # the hem below the belt
            cr.move_to(-17, -23.5); cr.curve_to(-6, -21, 6, -21, 17, -23.5)
            setc(cr, shade(coat, 0.62)); cr.set_line_width(lw * 0.55); cr.stroke()
        if turn != "back" and not knit and garment not in ("apron", "waistcoat") and not apron:
            for by in (-44, -38):
                circle(cr, cx, by, 1.2); fs(cr, shade(coat, 0.55), lw * 0.35)
        cr.restore()
    if garment == "waistcoat" and turn != "back":
        # the shirt showing in the open front of the waistcoat, with its collar
        poly(cr, [(cx - 5, -50.6), (cx + 5, -50.6), (cx + 0.8, -33)]); fs(cr, K["shirt"], lw * 0.7)
        if det:
            for by in (-45, -40, -35.5):
                circle(cr, cx + 3.8 - (by + 50) * 0.12, by, 1.1); fs(cr, "gold", lw * 0.3)
            cr.move_to(cx - 5, -46); cr.line_to(cx - 1, -47); cr.line_to(cx - 5, -50)
            setc(cr, shade(K["shirt"], 0.75)); cr.set_line_width(lw * 0.5); cr.stroke()
    ap = apron or (K["apron"] if garment == "apron" else None)
    if ap and turn != "back":
        poly(cr, [(-9, -40), (11, -40), (14, -18), (-7, -18)]); fs(cr, ap, lw)
        if det:
            cr.move_to(-6.7, -21.5); cr.line_to(13.7, -21.5)
            setc(cr, shade(ap, 0.7)); cr.set_line_width(lw * 0.6); cr.stroke()
    if belt or garment in ("tunic", "apron", "breeches"):
        belt = belt or "brown"
        cr.rectangle(-16.5, -31, 33, 4.5); fs(cr, belt, lw * 0.8)
        if turn != "back":
            cr.rectangle(-2, -31.5, 5, 5.5); fs(cr, "gold", lw * 0.6)
            if det >= 2:
                cr.rectangle(-0.6, -30.2, 2.2, 2.9); fs(cr, belt, 0.4)
    cr.restore()
    hy = -62
    hs = K["head_size"]
    _head_frame(cr, J, hy, look_back, big=hs)
    if scarf:
        ellipse(cr, 0, hy + 13, 12, 4.5); fs(cr, scarf, lw)
        poly(cr, [(-6, hy + 15), (-1, hy + 15), (-3, hy + 30), (-9, hy + 28)]); fs(cr, scarf, lw)
    fx_ = _face_x(turn)
    if girl:
        plen = 24 if K["hstyle"] == "long_plaits" else 17
        for sx in (-1, 1):
            if turn in ("front", "back") or sx < 0:
                if det:
                    _plait(cr, sx * 11 + fx_ * 0.3, hy + 2, sx * 14, hy + plen, hair, lw, det)
                else:
                    bone(cr, [(sx * 11 + fx_ * 0.3, hy + 2), (sx * 14, hy + plen - 1)], 5, hair, lw)
                    circle(cr, sx * 14, hy + plen + 1, 2.5); fs(cr, "red", lw * 0.6)
    if turn == "back":
        # ears and, for an old nisse, the beard's tips showing either side of the head
        for sx in (-1, 1):
            if beard:
                poly(cr, [(sx * 8, hy + 6), (sx * 16, hy + 14), (sx * 9, hy + 18)]); fs(cr, "hair_w", lw * 0.8)
            ellipse(cr, sx * 13, hy + 1, 3.6, 4.6); fs(cr, skin, lw * 0.8)
    if turn == "front" and not beard:
        _ears(cr, hy, 13, turn, skin, lw, "before")
    if turn == "back":
        circle(cr, 0, hy, 13)
    else:
        _head_path(cr, hy, 13, K["head_shape"], fx_)
    fs(cr, skin, lw)
    if turn not in ("back", "front") and not beard:
        _ears(cr, hy, 13, turn, skin, lw, "after")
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
            _elf_beard(cr, hy, K["beard"] if isinstance(K["beard"], str) else "full", fx_, lw, det)
        brow = shade(hair, 0.55) if not beard else "#bdb6aa"
        _face(cr, J, hy, fx_, turn, eyes_closed, mouth, eye_r=1.7, spread=4.0, dy=-1,
              nose=(fx_ * (2.2 if turn != "side" else 1.9), hy + 2.5, 2.4 + v[4] * 0.7), mouth_y=5.5,
              brow=brow, beard=beard, old=beard, cheek_a=0.55)
        if beard and det:
            for sx in (-1, 1):
                ellipse(cr, fx_ * 2.2 + sx * 3, hy + 5.4, 3.2, 1.4); fs(cr, "hair_w", lw * 0.5)
        if girl:
            ellipse(cr, -9, hy - 6, 5, 4); fs(cr, hair, lw * 0.7)
        else:
            _elf_hair(cr, hy, K["hstyle"], hair, turn, fx_, lw, det)
    top = 40
    if cap:
        if K["cap_kind"] == "fold":
            L = cap_len or K["cap_len"]
            _elf_cap(cr, hy, cap, cap_flop, pompom, lw, det, L=0.85 + (L - 0.84) * 0.7)
            top = 4 + 36 * (0.85 + (L - 0.84) * 0.7)
        else:
            top = _elf_cap_kind(cr, hy, cap, K["cap_kind"], cap_len or K["cap_len"], lw, det, pompom,
                                mix(cap, "#fbf3e0", 0.72))
    elif K["hstyle"] == "bald":
        ellipse(cr, -2, hy - 8.5, 3.4, 1.6); fs(cr, "white", 0, a=0.45)
        top = 14
    else:
        # bare-headed: a tousled crown of hair
        smooth(cr, [(-13, hy - 2), (-12, hy - 10), (-6, hy - 15), (0, hy - 12), (5, hy - 16),
                    (10, hy - 11), (13, hy - 4), (6, hy - 8), (-4, hy - 8)])
        fs(cr, hair, lw * 0.8)
        top = 16
    cr.restore()
    if not back_first:
        _arm(cr, B, J, "front", sleeve, mittens, lw, mitten_cuff=mcuff, band=cuffs)
    cr.restore()
    a = _anchors(J, B, top * hs)
    a["_hand"] = (mittens, B.hand_r * J["s"], lw * J["s"])
    a["_hand_big"] = J.get("hands", {})
    return a


def elf_cap(cr, x, y, s=1.0, angle=0.0, col="red"):
    """An elf's cap on its own (blown off, hung on a peg), brim centred at (x, y)."""
    cr.save(); cr.translate(x, y); cr.rotate(angle); cr.scale(s, s)
    _elf_cap(cr, 4, col, 1.0, True, _lw(s), _detail(s))
    cr.restore()


def _elf_cap(cr, hy, cap, cap_flop, pompom, lw, det=1, L=1.0):
    """A tall cone whose tip flops forward (or back) and ends in a pompom; up close it has
    a turned-up brim, a crease where the tip folds over and a woolly pompom."""
    f = abs(cap_flop)
    if cap_flop < 0:
        cr.save(); cr.scale(-1, 1)
    tip = (10 * f + 4, hy - 36 * L)
    cr.move_to(-14, hy - 3)
    cr.curve_to(-14, hy - 22 * L, -6, hy - 38 * L, tip[0] - 4, tip[1] - 4)
    cr.curve_to(tip[0] + 6 * f, tip[1] - 4, tip[0] + 10 * f, tip[1] + 6, tip[0] + 12 * f, tip[1] + 14)
    cr.curve_to(tip[0] + 6 * f, tip[1] + 8, 4, hy - 22 * L, 14, hy - 4)
    cr.curve_to(6, hy - 9, -6, hy - 9, -14, hy - 3)
    cr.close_path()
    fs(cr, cap, lw)
    if det:
        cr.save()
        cr.move_to(-14, hy - 3)
        cr.curve_to(-14, hy - 22 * L, -6, hy - 38 * L, tip[0] - 4, tip[1] - 4)
        cr.curve_to(tip[0] + 6 * f, tip[1] - 4, tip[0] + 10 * f, tip[1] + 6, tip[0] + 12 * f, tip[1] + 14)
        cr.curve_to(tip[0] + 6 * f, tip[1] + 8, 4, hy - 22 * L, 14, hy - 4)
        cr.curve_to(6, hy - 9, -6, hy - 9, -14, hy - 3)
        cr.close_path(); cr.clip()
        # shadow under the fold and on the far side of the cone
        cr.move_to(4, hy - 22); cr.curve_to(8, hy - 16, 12, hy - 10, 16, hy - 2)
        cr.line_to(20, hy - 2); cr.line_to(20, hy - 30); cr.close_path()
        setc(cr, shade(cap, 0.8)); cr.fill()
        # the turned-up brim
        cr.move_to(-16, hy - 7.5); cr.curve_to(-6, hy - 13.5, 6, hy - 13.5, 16, hy - 8.5)
        cr.line_to(16, hy); cr.line_to(-16, hy); cr.close_path()
        setc(cr, shade(cap, 0.88)); cr.fill()
        cr.move_to(-16, hy - 7.5); cr.curve_to(-6, hy - 13.5, 6, hy - 13.5, 16, hy - 8.5)
        setc(cr, "ink"); cr.set_line_width(lw * 0.6); cr.stroke()
        cr.restore()
        # the crease where the tip folds over
        cr.move_to(tip[0] - 6, tip[1] + 1); cr.curve_to(tip[0] - 2, tip[1] + 4, tip[0] + 1, tip[1] + 8, tip[0] + 1, tip[1] + 12)
        setc(cr, shade(cap, 0.6)); cr.set_line_width(lw * 0.6); cr.stroke()
    cr.move_to(-6, hy - 16 if det else hy - 12); cr.curve_to(-3, hy - 25, 2, hy - 30, tip[0] - 3, tip[1] - 3)
    setc(cr, shade(cap, 1.25)); cr.set_line_width(2.2); cr.stroke()
    if pompom:
        circle(cr, tip[0] + 12 * f, tip[1] + 15, 4.2); fs(cr, "white", lw)
        if det >= 2:
            _fur(cr, tip[0] + 12 * f, tip[1] + 15, 4.0, 3)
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
    J["sd"] *= light_sign(cr)
    J.update(skin="skin", big=11.5 * J["s"] > 14, face_px=11.5 * J["s"])
    R, det = J["R"], J["det"]
    lw = _lw(J["s"])
    turn = _turn(facing, turn)
    mouth = _expression(J, None, eyes_closed)
    R.enter(cr)

    def boot(foot, ankle):
        shoe(cr, ankle, foot, "black", lw, size=1.15, drop=4, detail=det >= 1)
        cr.rectangle(ankle[0] - 5.5, ankle[1] - 3, 11, 3.5); fs(cr, "white", lw * 0.6)
        if det >= 2:
            _fur(cr, ankle[0], ankle[1] - 1.2, 3.5, 3)

    _arm(cr, B, J, "back", shade(coat, 0.85), "black", lw, cuff="white")
    _legs(cr, B, J, coat, "black", lw, boot=boot)
    _torso_frame(cr, J)

    def torso():
        smooth(cr, [(-11, -52), (11, -52), (19, -40), (21, -26), (14, -16), (0, -14), (-14, -16),
                    (-19, -28), (-16, -42)])
    torso(); fs(cr, coat, lw)
    _volume(cr, torso, coat, J, lw, dx=3.0, dy=2.4)
    if det:
        # the coat bunches round the belly under the belt
        for fx0 in (-9, 8):
            cr.move_to(fx0, -25); cr.curve_to(fx0 * 1.05, -22, fx0 * 1.1, -20, fx0 * 1.12, -18)
            setc(cr, shade(coat, 0.62)); cr.set_line_width(lw * 0.55); cr.stroke()
    smooth(cr, [(-15, -19), (0, -17), (15, -19), (15, -13), (0, -11), (-15, -13)])
    fs(cr, "white", lw * 0.8)
    if det >= 2:
        for fx0 in range(-12, 14, 5):
            _fur(cr, fx0, -15, 3.2, 2)
    if turn != "back":
        cr.rectangle(-1.5, -52, 4, 36); fs(cr, "white", lw * 0.6)
        if det >= 2:
            for fy in (-47, -40, -21):
                _fur(cr, 0.5, fy, 2.6, 2)
    cr.rectangle(-20.5, -31, 41, 5.5); fs(cr, "black", lw * 0.8)
    if turn != "back":
        rrect(cr, -3, -32, 7, 7.5, 1.5); fs(cr, "gold", lw * 0.6)
        if det:
            rrect(cr, -1.2, -30.3, 3.4, 4.1, 0.6); fs(cr, "black", lw * 0.4)
            cr.move_to(-2.4, -31.2); cr.line_to(-2.4, -26.2)
            setc(cr, "#fff1b0"); cr.set_line_width(0.7); cr.stroke()
    cr.restore()
    hy = -62
    _head_frame(cr, J, hy)
    fx_ = _face_x(turn) * 0.8
    if turn == "front":
        _ears(cr, hy, 11.5, turn, "skin", lw, "before")
    circle(cr, 0, hy, 11.5); fs(cr, "skin", lw)
    if turn not in ("front", "back"):
        _ears(cr, hy - 1, 11.5, turn, "skin", lw, "after")
    smooth(cr, [(-11, hy - 1), (-2, hy + 5), (7, hy + 4), (11.5, hy - 1), (13, hy + 10),
                (7, hy + 20), (-1, hy + 25), (-9, hy + 20), (-13, hy + 9)])
    fs(cr, "hair_w", lw)
    if det:
        for dx, l in ((-7, 12), (-2.5, 17), (2.5, 16), (7, 11)):
            _strand(cr, [(dx + fx_ * 0.5, hy + 8), (dx * 1.05 + fx_ * 0.5, hy + 8 + l * 0.35),
                         (dx * 0.9 + fx_ * 0.4, hy + 8 + l * 0.7), (dx * 0.7 + fx_ * 0.3, hy + 8 + l)],
                    "#d6cfc3", 0.9)
    if turn == "back":
        smooth(cr, [(-12, hy - 3), (0, hy - 9), (12, hy - 3), (10, hy + 9), (-10, hy + 9)])
        fs(cr, "hair_w", lw * 0.8)
    else:
        if det and mouth in ("open", "laugh"):
            ellipse(cr, fx_ * 1.5, hy + 7.2, 2.2, 1.5); setc(cr, "#4a1a18"); cr.fill()
        elif det:
            cr.arc(fx_ * 1.5, hy + 6.2, 2.6, 0.5, math.pi - 0.5)
            setc(cr, "#8a2a22"); cr.set_line_width(1.1); cr.stroke()
        for sx in (-1, 1):
            ellipse(cr, fx_ + sx * 4.5, hy + 4.5, 5, 2.4); fs(cr, "hair_w", lw * 0.7)
            if det >= 2:
                cr.move_to(fx_ + sx * 2, hy + 4.2); cr.curve_to(fx_ + sx * 4, hy + 3.6, fx_ + sx * 6, hy + 4, fx_ + sx * 8, hy + 5.2)
                setc(cr, "#d6cfc3"); cr.set_line_width(0.7); cr.stroke()
        J["v2"] = (0.1, 0.5) + tuple(J["v2"][2:])     # Santa's face is always the same one
        _face(cr, J, hy, fx_, turn, eyes_closed, "none", eye_r=1.5, spread=4.0, dy=-2,
              nose=(fx_ * 1.6, hy + 1.5, 2.6), brow="hair_w", beard=True, glasses=glasses,
              old=True, cheek_a=0.5)
        if det:
            for dx in ([fx_ + 1.5] if turn == "side" else [-4.5 + 2 * fx_, 4.5 + fx_] if turn != "front" else [-4.5, 4.5]):
                ellipse(cr, dx, hy - 5.6, 3, 1.3); fs(cr, "hair_w", lw * 0.4)
    if hat:
        cr.move_to(-12, hy - 5)
        cr.curve_to(-11, hy - 22, 2, hy - 28, 14, hy - 22)
        cr.curve_to(19, hy - 18, 21, hy - 10, 21, hy - 2)
        cr.curve_to(17, hy - 10, 14, hy - 12, 12, hy - 6)
        cr.close_path()
        fs(cr, coat, lw)
        if det:
            cr.move_to(4, hy - 24); cr.curve_to(12, hy - 20, 16, hy - 14, 18, hy - 6)
            setc(cr, shade(coat, 0.65)); cr.set_line_width(lw * 0.6); cr.stroke()
        circle(cr, 21, hy, 4.5); fs(cr, "white", lw)
        rrect(cr, -13.5, hy - 10, 27, 6.5, 3); fs(cr, "white", lw)
        if det >= 2:
            _fur(cr, 21, hy, 4.2, 3)
            for fx0 in range(-10, 12, 5):
                _fur(cr, fx0, hy - 6.8, 2.8, 2)
    cr.restore()
    _arm(cr, B, J, "front", coat, "black", lw, cuff="white")
    cr.restore()
    a = _anchors(J, B, 28)
    a["_hand"] = ("black", B.hand_r * J["s"], lw * J["s"])
    a["_hand_big"] = J.get("hands", {})
    return a


# Who a person is shows first in the outline. Each kind: shoulder half-width, (y, half-width)
# at chest, waist, hip and hem, how far a bust and a belly stand out in front, and whether
# the sleeves are puffed at the shoulder. Men come in three builds, chosen per figure.
FIGURES = {
    # a broad pear-shaped grandmother: soft sloping shoulders, a bosom, wide hips, full skirt
    "gran": dict(sw=11.0, chest=(-47, 13.0), bust=2.2, waist=(-40, 13.5), belly=1.0, hip=(-28, 19.5),
                 hem=(-10, 22.5), puff=False),
    # a mother in a fitted bodice, nipped waist and a full skirt; puffed sleeves
    "woman": dict(sw=11.6, chest=(-48, 12.4), bust=2.6, waist=(-40.5, 9.6), belly=0.0, hip=(-31, 16.0),
                  hem=(-9, 23.5), puff=True),
    # a slim girl: narrow shoulders, a straight bodice, a skirt that swings out
    "girl": dict(sw=10.6, chest=(-48, 11.0), bust=0.0, waist=(-41, 9.8), belly=0.0, hip=(-30, 14.0),
                 hem=(-12, 19.5), puff=True),
    # a round-bellied grandfather, the jumper stretched over it
    "grandpa": dict(sw=12.4, chest=(-47, 14.0), bust=0.0, waist=(-37.5, 15.0), belly=5.5, hip=(-30, 14.8),
                    hem=(-26.5, 13.5), puff=False),
    # a tall narrow man: square shoulders over a slim waist
    "lanky": dict(sw=14.0, chest=(-47, 13.2), bust=0.0, waist=(-38, 10.8), belly=0.0, hip=(-30, 11.6),
                  hem=(-26.5, 12.2), puff=False),
    # a broad-chested man
    "broad": dict(sw=15.4, chest=(-47, 15.6), bust=0.0, waist=(-38, 13.0), belly=0.0, hip=(-30, 13.4),
                  hem=(-26.5, 13.8), puff=False),
    # a stout man with a comfortable middle
    "stout": dict(sw=13.2, chest=(-47, 14.4), bust=0.0, waist=(-38, 15.2), belly=3.4, hip=(-30, 15.0),
                  hem=(-26.5, 14.4), puff=False),
    # a sturdy little child: square little body with a tummy
    "kid": dict(sw=12.4, chest=(-47, 13.6), bust=0.0, waist=(-38, 14.2), belly=2.2, hip=(-30, 14.4),
                hem=(-27, 14.2), puff=False),
}


def _figure(x, y, old, skirt, child, build, garment, sitting):
    """The kind of body a person has (a FIGURES entry, copied): from the role and, for men,
    a build seeded from where they stand or asked for by a scene's build=. Coats (buttoned
    or plain) on a standing man flare out past the hips."""
    fv = vary(x, y, 53)
    if skirt:
        kind = "girl" if child else ("gran" if old else "woman")
    elif child:
        kind = "kid"
    elif old:
        kind = "grandpa"
    elif build is not None and build >= 1.12:
        kind = "stout"
    elif build is not None and build <= 0.92:
        kind = "lanky"
    else:
        kind = ("lanky", "broad", "stout", "lanky", "broad")[int(fv[0] * 5)]
    F = dict(FIGURES[kind], kind=kind, head=_head_shape(fv[1], kind), coat=False)
    if not skirt and not child and not sitting and garment in ("buttons", "plain"):
        hy, hw = F["hem"]
        F["hem"] = (-20.5, max(hw, F["hip"][1]) + 3.2)
        F["coat"] = True
    return F


def _square_shoulders(J, F):
    """Set the arms at the figure's own shoulders (broad men wider, girls narrower)."""
    d = (F["sw"] - 12.5) * 0.7 * J["build"]
    a = math.radians(J["lean"])
    dx, dy = d * math.cos(a), d * math.sin(a)
    J["sh_f"] = (J["sh_f"][0] + dx, J["sh_f"][1] + dy)
    J["sh_b"] = (J["sh_b"][0] - dx, J["sh_b"][1] - dy)


def _torso_pts(F, turn):
    """The outline of a person's clothed body (neck to hem) through the figure's measures;
    in profile the bust and belly stand out in front, seen from the front they widen it."""
    side = turn in ("three", "side")
    ff = 1.0 if side else 0.5                 # share of the bulge on the front edge
    bf = 0.0 if side else 0.5                 # ... and on the back edge
    bust = F["bust"] if side else 0.0
    (cy, cw), (wy, ww), (hy, hw), (ey, ew) = F["chest"], F["waist"], F["hip"], F["hem"]
    b = F["belly"]
    return [(-7.5, -59.2), (0, -57.2), (7.5, -59.2), (F["sw"], -55.5),
            (cw + bust, cy), (ww + b * ff, wy), (hw + b * 0.35 * ff, hy), (ew, ey),
            (0, ey + 1.6),
            (-ew, ey), (-hw - b * 0.35 * bf, hy), (-ww - b * bf, wy), (-cw, cy), (-F["sw"], -55.5)]


HEADS = ("round", "oval", "long", "pear", "square")


def _head_shape(v, kind):
    """A person's head shape, seeded: children round or pear-cheeked, grandparents long or
    square-jawed, everybody else from all of them."""
    pick = {"kid": ("round", "pear", "round"), "girl": ("round", "oval", "pear"),
            "gran": ("pear", "round", "oval"), "grandpa": ("long", "square", "pear", "oval"),
            "woman": ("oval", "round", "pear", "long"), "lanky": ("long", "oval", "square"),
            "broad": ("square", "round", "oval"), "stout": ("round", "pear", "square")}[kind]
    return pick[int(v * len(pick)) % len(pick)]


# Lower half of a head (the top is the round skull the hair is cut for): chin depth, the
# cheek control and the jaw control, as shares of the radius.
_JAW = {"round": (1.0, (1.0, 0.552), (0.552, 1.0)), "oval": (1.12, (1.0, 0.64), (0.54, 1.12)),
        "long": (1.18, (0.98, 0.72), (0.5, 1.18)), "pear": (1.06, (1.06, 0.7), (0.66, 1.06)),
        "square": (1.06, (1.03, 0.78), (0.64, 1.06))}


def _head_path(cr, hy, r, shape, fx_=0.0):
    """A head outline: the skull's upper half and a jaw of the given shape (the chin turned a
    little the way the face looks)."""
    cy, (c1x, c1y), (c2x, c2y) = _JAW.get(shape, _JAW["round"])
    dx = fx_ * 0.25
    cr.new_sub_path()
    cr.arc(0, hy, r, math.pi, 2 * math.pi)
    cr.curve_to(r * c1x, hy + r * c1y, r * c2x + dx, hy + r * c2y, dx, hy + r * cy)
    cr.curve_to(-r * c2x + dx, hy + r * c2y, -r * c1x, hy + r * c1y, -r, hy)
    cr.close_path()


# A child's winter things, seeded from where the child stands, so a crowd of children in
# "a bobble hat" each wear a hat their own family knitted: a kind of hat, a way of wearing
# the scarf and something about the coat.
KID_HATS = ("bobble", "flaps", "pixie", "furhood", "headband", "beret", "stocking")
KID_SCARVES = ("striped", "plain", "long", "collar")
KID_COATS = ("toggles", "hood", "belted", "cape")


def _kid_kit(x, y, skirt):
    kv = vary(x, y, 71)
    hats = KID_HATS if skirt else ("bobble", "flaps", "pixie", "furhood", "stocking", "bobble")
    coats = KID_COATS if skirt else KID_COATS[:3]
    return dict(hat=_pick(hats, kv[0]), scarf=_pick(KID_SCARVES, kv[1]), coat=_pick(coats, kv[2]),
                stripe=kv[3] < 0.5, flip=kv[4])


def _crown_and_band(cr, hy, col, lw, crown):
    """A knitted hat's turned-up band above the brow at hy, with the knit lines running up the
    crown to its top when crown is set."""
    if crown:
        for i in range(-3, 4):
            cr.move_to(i * 3.2, hy - 6); cr.curve_to(i * 3.0, hy - 10, i * 2.6, hy - 13, i * 1.6, hy - 16)
        setc(cr, shade(col, 0.78)); cr.set_line_width(0.7); cr.stroke()
    rrect(cr, -13, hy - 7, 26, 5, 2); fs(cr, shade(col, 0.8), lw * 0.8)


def _knit_ribs(cr, x0, x1, y0, y1, col, n=8):
    for i in range(n + 1):
        xi = x0 + (x1 - x0) * i / n
        cr.move_to(xi, y0); cr.line_to(xi, y1)
    setc(cr, shade(col, 0.62)); cr.set_line_width(0.7); cr.stroke()


def _pompom(cr, x, y, r, col, lw, det):
    circle(cr, x, y, r); fs(cr, col, lw)
    if det >= 2:
        _fur(cr, x, y, r * 0.9, 3, col=shade(col, 0.86) if col != "white" else "#d8d2c8")


def _hood_path(cr, hy, outer, fx_):
    """A hood round the face: its outline with the face's opening cut out (even-odd)."""
    smooth(cr, outer)
    cr.new_sub_path()
    ellipse(cr, fx_ * 0.45, hy + 1.5, 10.2 - abs(fx_) * 0.25, 11.2)


def _kid_hat(cr, hy, kind, col, turn, fx_, J, lw, det):
    """The knitted things a child wears on the head (drawn over hair and face)."""
    fx = fx_ if turn != "back" else 0.0
    if kind in ("pixie", "furhood"):
        if kind == "pixie":
            outer = [(-13.4, hy + 10), (-14.8, hy - 3), (-12, hy - 13), (-15, hy - 24), (-2, hy - 17.5),
                     (9.5, hy - 13), (14, hy - 3), (13.6, hy + 10), (0, hy + 13.5)]
        else:
            outer = [(-14.6, hy + 10), (-16, hy - 4), (-10, hy - 16), (0, hy - 18.5), (10, hy - 16),
                     (16, hy - 4), (14.6, hy + 10), (0, hy + 14)]
        if turn == "back":
            smooth(cr, outer); fs(cr, col, lw)
        else:
            cr.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
            _hood_path(cr, hy, outer, fx); fs(cr, col, lw)
            cr.set_fill_rule(cairo.FILL_RULE_WINDING)
        if det >= 2 and kind == "pixie":
            # the seam running up to the point and a tassel hanging from it
            cr.move_to(fx * 0.45, hy - 10); cr.curve_to(-3, hy - 15, -9, hy - 19, -14, hy - 23)
            setc(cr, shade(col, 0.7)); cr.set_line_width(0.8); cr.stroke()
        if kind == "pixie":
            for i in (-1, 0, 1):
                cr.move_to(-14.6, hy - 23.5); cr.line_to(-16 + i * 1.6, hy - 17)
            setc(cr, shade(col, 0.7)); cr.set_line_width(1.1); cr.stroke()
            circle(cr, -14.8, hy - 23.6, 1.6); fs(cr, shade(col, 0.8), lw * 0.5)
            if turn != "back":
                # the ties knotted under the chin
                for sx in (-1, 1):
                    cr.move_to(fx * 0.45 + sx * 5, hy + 11); cr.curve_to(sx * 2, hy + 15, sx * 3, hy + 17, sx * 2.5, hy + 19)
                setc(cr, shade(col, 0.75)); cr.set_line_width(1.3); cr.stroke()
        elif turn != "back":
            # the fur round the face
            ox, oy = fx * 0.45, hy + 1.5
            rx, ry = 10.2 - abs(fx) * 0.25, 11.2
            for i in range(16):
                t = math.pi * 2 * i / 16
                circle(cr, ox + math.cos(t) * (rx + 1.2), oy + math.sin(t) * (ry + 1.2), 2.6)
            setc(cr, "#efe6d6"); cr.fill()
            for i in range(16):
                t = math.pi * 2 * i / 16 + 0.2
                circle(cr, ox + math.cos(t) * (rx + 1.6), oy + math.sin(t) * (ry + 1.6), 2.4)
            setc(cr, "#fbf6ec"); cr.fill()
            if det >= 2:
                _fur(cr, ox - rx, oy - 2, 2.2, 3)
                _fur(cr, ox + rx * 0.7, oy - ry * 0.7, 2.2, 3)
        else:
            smooth(cr, [(-9, hy - 14), (0, hy - 17), (9, hy - 14), (0, hy - 15)]); fs(cr, "#f3ecdf", lw * 0.5)
        return
    if kind == "headband":
        pts = [(-12.9, hy - 10), (-6, hy - 12.2), (6, hy - 12.2), (12.9, hy - 10),
               (13.3, hy - 3.4), (6, hy - 5.6), (-6, hy - 5.6), (-13.3, hy - 3.4)]
        smooth(cr, pts); fs(cr, col, lw * 0.9)
        if det >= 1:
            _clip_to(cr, lambda: smooth(cr, pts))
            _knit_ribs(cr, -13, 13, hy - 13, hy - 3, col, 10)
            cr.restore()
        # a knitted bow over one ear
        bx, by = (-8.5, hy - 10) if turn != "front" else (-9, hy - 10.5)
        for sx in (-1, 1):
            poly(cr, [(bx, by), (bx + sx * 4.6, by - 3), (bx + sx * 4.6, by + 2.6)]); fs(cr, shade(col, 0.92), lw * 0.6)
        circle(cr, bx, by, 1.5); fs(cr, shade(col, 0.8), lw * 0.5)
        return
    if kind == "beret":
        cr.save(); cr.translate(1.5, hy - 11); cr.rotate(math.radians(-9 if turn != "back" else 0))

        def top():
            cr.move_to(-15, 1.5); cr.curve_to(-16, -7, 15, -9, 15.5, 0.5)
            cr.curve_to(12, 4.2, -12, 4.6, -15, 1.5); cr.close_path()
        top(); fs(cr, col, lw)
        _volume(cr, top, col, J, lw, dx=1.6, dy=1.0, f=0.84)
        cr.move_to(-1, -6); cr.line_to(0.5, -9.5); setc(cr, "ink"); cr.set_line_width(lw * 1.4); cr.stroke()
        cr.restore()
        rrect(cr, -12, hy - 9.4, 24, 3.4, 1.6); fs(cr, shade(col, 0.8), lw * 0.7)
        return
    # a knitted cap: ribbed band, crown, and what sits on top of it
    if kind == "flaps":
        for sx in ((-1, 1) if turn in ("front", "back") else (-1,)):
            ex = sx * 11.2 if turn in ("front", "back") else (-7.4 if turn == "three" else -2.0)
            smooth(cr, [(ex - 4.2, hy - 5), (ex + 4.2, hy - 5), (ex + 3.6, hy + 5), (ex, hy + 9.5), (ex - 3.6, hy + 5)])
            fs(cr, col, lw * 0.9)
            if det >= 1:
                cr.move_to(ex - 2.8, hy + 4.5); cr.line_to(ex, hy + 7.6); cr.line_to(ex + 2.8, hy + 4.5)
                setc(cr, shade(col, 0.65)); cr.set_line_width(0.7); cr.stroke()
            cr.move_to(ex, hy + 9.5); cr.curve_to(ex + 0.8, hy + 13, ex - 0.6, hy + 16, ex + 0.4, hy + 19)
            setc(cr, shade(col, 0.7)); cr.set_line_width(1.1); cr.stroke()
            _pompom(cr, ex + 0.4, hy + 20, 1.7, "white", lw * 0.5, 0)

    if kind == "stocking":
        def hat_path():
            smooth(cr, [(-12.5, hy - 4), (-11, hy - 14), (-4, hy - 19), (-12, hy - 22), (-21, hy - 18),
                        (-23, hy - 8), (-20, hy - 5), (-19, hy - 14), (-13, hy - 13.5), (2, hy - 15),
                        (10, hy - 12), (12.5, hy - 4)])
        tip = (-21.5, hy - 3.5)
    else:
        def hat_path():
            smooth(cr, [(-12.5, hy - 4), (-10, hy - 14), (0, hy - 18), (10, hy - 14), (12.5, hy - 4)])
        tip = (0, hy - 19)
    hat_path(); fs(cr, col, lw)
    _volume(cr, hat_path, col, J, lw, dx=2, dy=1.2, f=0.84)
    if det >= 1 and kind == "stocking":
        # knitted rings round the long end
        _clip_to(cr, hat_path)
        for i in range(4):
            cr.move_to(-9 - i * 3.6, hy - 26); cr.line_to(-3 - i * 4.6, hy - 2)
            cr.line_to(-5 - i * 4.6, hy - 2); cr.line_to(-11 - i * 3.6, hy - 26); cr.close_path()
        setc(cr, mix(col, "#fbf3e0", 0.75)); cr.fill()
        cr.restore()
        hat_path(); fs(cr, None, lw)
    _crown_and_band(cr, hy, col, lw, kind != "stocking" and det >= 2)
    if det >= 1:
        _knit_ribs(cr, -11, 11, hy - 6.2, hy - 2.8, col, 8)
    if kind == "bobble":
        _pompom(cr, tip[0], tip[1], 4, "white", lw, det)
    elif kind == "stocking":
        _pompom(cr, tip[0], tip[1], 3.2, "white", lw, det)
    elif kind == "flaps":
        _pompom(cr, tip[0], tip[1] + 0.5, 3, shade(col, 0.85), lw, 0)


def _kid_scarf(cr, hy, kind, col, coat, stripe, turn, lw, det):
    """A child's scarf, worn the family's way, or a high knitted collar instead."""
    if kind == "collar":
        rrect(cr, -9, hy + 9, 18, 7.5, 3); fs(cr, col, lw)
        if det >= 1:
            _knit_ribs(cr, -7.5, 7.5, hy + 10, hy + 15.5, col, 7)
        return
    ellipse(cr, 0, hy + 13, 10, 4); fs(cr, col, lw)
    if turn == "back":
        return
    ends = [[(-5, hy + 15), (0, hy + 15), (-2, hy + 28), (-8, hy + 26)]]
    if kind == "long":
        ends = [[(-5, hy + 15), (0, hy + 15), (-1, hy + 38), (-7, hy + 37)],
                [(1, hy + 14), (5, hy + 15), (7, hy + 33), (2, hy + 33)]]
    for e in ends:
        poly(cr, e); fs(cr, col, lw)
    if not det:
        return
    band = "white" if col not in ("white", "#ffffff", "#e8dcc0", "#fbf3e0") else "#c0392b"
    for e in ends:
        (x0, y0), (x1, _), (x2, y2), (x3, y3) = e
        if kind == "striped" or (kind == "long" and stripe):
            for t in (0.3, 0.55, 0.8):
                a = (x0 + (x3 - x0) * t, y0 + (y3 - y0) * t)
                b = (x1 + (x2 - x1) * t, y0 + (y2 - y0) * t)
                cr.move_to(*a); cr.line_to(*b)
            setc(cr, mix(col, band, 0.7)); cr.set_line_width(2.0); cr.stroke()
        elif kind == "plain":
            cr.move_to(x0 + 1, y0 + 2); cr.line_to(x3 + 1.5, y3 - 2)
            setc(cr, shade(col, 0.75)); cr.set_line_width(0.7); cr.stroke()
        for i in range(4):
            f0 = x3 + 0.4 + i * (x2 - x3 - 0.8) / 3.0
            fy = y3 + (y2 - y3) * i / 3.0
            cr.move_to(f0, fy + 0.4); cr.line_to(f0 - 0.3, fy + 3.6)
        setc(cr, shade(col, 0.6)); cr.set_line_width(0.9); cr.stroke()


def _kid_coat(cr, kind, coat, F, turn, cf, lw, det, skirt):
    """What makes a child's coat its own: toggles, a belt, a cape over the shoulders (a hood
    lying on the back is drawn with the head)."""
    if turn == "back" or not det:
        return
    wy, ww = F["waist"]
    if kind == "toggles":
        for by in (-53, -46, -39):
            rrect(cr, cf - 1.2, by - 1, 6, 2, 1); fs(cr, "#e8d6b0", lw * 0.35)
            cr.move_to(cf - 3, by); cr.line_to(cf + 6.5, by)
            setc(cr, shade(coat, 0.5)); cr.set_line_width(0.6); cr.stroke()
    elif kind == "belted":
        cr.rectangle(-ww, wy - 2, 2 * ww, 3.4); fs(cr, shade(coat, 0.72), lw * 0.5)
        rrect(cr, cf - 1, wy - 2.6, 4.4, 4.6, 0.8); fs(cr, "#d9c48a", lw * 0.4)
    elif kind == "cape":
        smooth(cr, [(-F["sw"] - 2.5, -54), (-8, -59.5), (8, -59.5), (F["sw"] + 2.5, -54),
                    (F["sw"] + 3, -44), (0, -41.5), (-F["sw"] - 3, -44)])
        fs(cr, shade(coat, 1.08), lw * 0.8)
        cr.move_to(-F["sw"] - 2, -46.5); cr.curve_to(-4, -44, 4, -44, F["sw"] + 2, -46.5)
        setc(cr, shade(coat, 0.7)); cr.set_line_width(0.7); cr.stroke()
        circle(cr, cf + 1, -55.5, 1.4); fs(cr, "#e8d6b0", lw * 0.35)


_APRON_CHECK = ("#b8322e", "#3a5a8c", "#2f6a3c")


def _apron_kit(x, y):
    av = vary(x, y, 73)
    return dict(bib=av[0] < 0.5, cloth=_pick(("plain", "checked", "striped", "plain"), av[1]),
                hem=_pick(("straight", "frill", "scallop", "round"), av[2]),
                pocket=_pick(("none", "pocket", "heart", "pocket"), av[3]),
                accent=_pick(_APRON_CHECK, av[4]))


def _heart(cr, x, y, r):
    cr.move_to(x, y + r * 0.9)
    cr.curve_to(x - r * 1.4, y - r * 0.1, x - r * 0.7, y - r * 1.2, x, y - r * 0.4)
    cr.curve_to(x + r * 0.7, y - r * 1.2, x + r * 1.4, y - r * 0.1, x, y + r * 0.9)
    cr.close_path()


def _apron(cr, col, K, at, ab, wy, skirt, torso, lw, det):
    """An apron tied over the clothes, cut and sewn its own way (see _apron_kit): a bib on
    straps or just a skirt, checked or striped cloth, a frilled, scalloped or rounded hem and
    a pocket, some with a heart stitched on it."""
    hem = K["hem"] if det else "straight"
    acc = mix(col, K["accent"], 0.5)
    if K["bib"]:
        for x0, x1 in ((-3.6, -7.2), (7.6, 7.0)):
            cr.move_to(x0, -56.4); cr.line_to(x1, -59.6)
            setc(cr, "ink"); cr.set_line_width(2.6 + lw); cr.stroke()
            cr.move_to(x0, -56.4); cr.line_to(x1, -59.6)
            setc(cr, col); cr.set_line_width(2.6); cr.stroke()

    def body():
        top = -57 if K["bib"] else at
        cr.move_to(-4.5 if K["bib"] else -8, top)
        cr.line_to(8.5 if K["bib"] else 11, top)
        if K["bib"]:
            cr.line_to(9.5, at); cr.line_to(11, at)
        if hem == "round":
            cr.line_to(14.4, ab - 5)
            cr.curve_to(15, ab + 0.5, 9, ab + 1.5, 4.5, ab + 1.5)
            cr.curve_to(0, ab + 1.5, -5.6, ab + 0.5, -6.3, ab - 5)
        elif hem == "scallop":
            cr.line_to(15, ab)
            n = 5
            for i in range(n):
                xa = 15 - 21.0 * i / n
                xb = 15 - 21.0 * (i + 1) / n
                cr.curve_to(xa - 0.5, ab + 3, xb + 0.5, ab + 3, xb, ab)
        else:
            cr.line_to(15, ab); cr.line_to(-6, ab)
        if K["bib"]:
            cr.line_to(-8, at); cr.line_to(-6.5, at)
        cr.close_path()
    body(); fs(cr, col, lw)
    if det and K["cloth"] != "plain":
        _clip_to(cr, body)
        if K["cloth"] == "checked":
            for i in range(-3, 6):
                cr.rectangle(-9 + i * 4.4, -60, 2.2, 70)
            setc(cr, acc, 0.45); cr.fill()
            yy = -60
            while yy < ab + 4:
                cr.rectangle(-10, yy, 28, 2.2); yy += 4.4
            setc(cr, acc, 0.45); cr.fill()
        else:
            for i in range(-3, 7):
                cr.rectangle(-9 + i * 3.6, -60, 1.3, 70)
            setc(cr, acc, 0.7); cr.fill()
        cr.restore()
        body(); fs(cr, None, lw)
    if hem == "frill":
        fr = [(-6.3, ab - 1)]
        for i in range(7):
            fr.append((-6.8 - 0.2 * i + 23.0 * (i + 0.5) / 7, ab + 4.2 + (0.8 if i % 2 else 0)))
        fr.append((15.6, ab - 1))
        smooth(cr, fr); fs(cr, shade(col, 1.05) if K["cloth"] != "plain" else col, lw * 0.8)
        if det >= 2:
            for i in range(1, 7):
                xf = -6 + 21.5 * i / 7
                cr.move_to(xf, ab); cr.line_to(xf + 0.3, ab + 3.4)
            setc(cr, shade(col, 0.72)); cr.set_line_width(0.6); cr.stroke()
    if det:
        # its hem stitched across and the waist tie
        if hem in ("straight", "frill"):
            cr.move_to(-6.4 + 0.25, ab - 3); cr.line_to(14.6 - 0.25, ab - 3)
            setc(cr, shade(col, 0.7)); cr.set_line_width(lw * 0.6); cr.set_dash([1.4, 1.0]); cr.stroke()
            cr.set_dash([])
        _clip_to(cr, torso)
        cr.rectangle(-26, wy - 2.5 if skirt else -44.5, 52, 2.6); fs(cr, col, lw * 0.5)
        cr.restore()
        if K["pocket"] != "none":
            py = at + (ab - at) * 0.3
            rrect(cr, 1.5, py, 8.5, 6.6, 1.4); fs(cr, col, lw * 0.55)
            if K["pocket"] == "heart":
                _heart(cr, 5.75, py + 3.3, 1.7); fs(cr, K["accent"], 0)
        if det >= 2:
            cr.move_to(2, ab); cr.curve_to(1.5, ab - 10, 3, at + 10, 2.5, at + 4)
            setc(cr, shade(col, 0.8)); cr.set_line_width(lw * 0.5); cr.stroke()


# A grandfather's own beard, seeded from where he sits: full and rounded, long and pointed,
# short and trimmed, or just a big moustache.
GRAND_BEARDS = ("full", "long", "short", "moustache")


def _grand_beard(cr, J, hy, fx_, turn, hair, mouth, fdy, jaw, lw, det, kind):
    """Whiskers that grow: from the sideburns in front of the ears, round the jaw, with a top
    edge dipping under each cheek, so it never reads as a cloth band over the lower face.
    The moustache is a shape of its own, drooping over the mouth."""
    px = math.hypot(*cr.user_to_device_distance(1.0, 0.0))
    fl = 1.0 if px <= 1.3 else (1.3 + 0.3 * (px - 1.3)) / px
    L = {"front": -10.3, "three": -5.0, "side": -0.4}.get(turn, -5.0)
    R = {"front": 10.3, "three": 11.4, "side": 11.8}.get(turn, 11.4)
    c = fx_ * 2                            # under the nose
    bx = fx_ * 0.25 + c * 0.2              # under the chin, which turns a little less than the nose
    t = hy + fdy * 0.8                     # the features' line
    b = hy + jaw
    near = 1.0 - fx_ * 0.07                # the near half of the moustache foreshortens less than the far
    sd = J["sd"]
    dark = shade(hair, 0.86)
    strand = shade(hair, 0.76)
    if kind != "moustache":
        top = [(R - 1.7, t - 2.5), (R - 1.9, t + 2.2), ((R + c) / 2 + 0.6, t + 6.6), (c + 2.4, t + 6.0),
               (c - 2.4, t + 6.0), ((L + c) / 2 - 0.4, t + 6.6), (L + 1.9, t + 2.2), (L + 1.6, t - 2.5)]
        if kind == "long":
            low = [(L - 0.7, t + 4.5), (L + 0.3, b + 12.5), (bx - 2.6, b + 21.5), (bx + 0.6, b + 27.5),
                   (bx + 2.8, b + 21.5), (R - 0.8, b + 12.5), (R + 0.8, t + 4.5)]
        elif kind == "short":
            low = [(L - 0.5, t + 4.5), (L + 0.9, b + 10.5), (bx, b + 15.6), (R - 0.7, b + 10.5),
                   (R + 0.6, t + 4.5)]
        else:
            low = [(L - 0.8, t + 4.5), (L + 0.2, b + 12.5), (bx - 3.5, b + 19.0), (bx + 2.5, b + 19.6),
                   (R - 0.4, b + 12.5), (R + 0.9, t + 4.5)]
        sburn = [(R + 0.7, t - 2.6)] if turn == "front" else []
        pts = top + [(L - 0.7, t - 2.6)] + low + sburn

        def path():
            smooth(cr, pts, t=0.42)
        path(); setc(cr, hair); cr.fill()
        if det:
            # the side away from the light in a greyer white, and strands flowing to the tip
            cr.save(); path(); cr.clip()
            circle(cr, c * 0.5 - sd * 4.2, t + 4, 13.2); circle(cr, 0, hy, 40); cr.set_fill_rule(1)
            setc(cr, dark); cr.fill(); cr.set_fill_rule(0)
            tip = low[len(low) // 2]
            for f in (-0.62, -0.25, 0.12, 0.5):
                x0 = c + f * (R - L) * 0.55
                _strand(cr, [(x0, t + 8.5), (x0 + f * 2.2, t + 12), (bx + f * (R - L) * 0.34 + 0.8, tip[1] - 6),
                             (bx + f * (R - L) * 0.2 + 1.2, tip[1] - 2.5)], strand, 0.8 * fl)
            for sx, x0 in ((-1, L), (1, R)):
                if sx < 0 or turn == "front":
                    _strand(cr, [(x0 - sx * 0.9, t - 1), (x0 - sx * 1.1, t + 2), (x0 - sx * 0.5, t + 5),
                                 (x0 + sx * 0.2, t + 8)], strand, 0.7 * fl)
            cr.restore()
        path(); fs(cr, None, lw * 0.8)
    # a laugh or a call shows as a dark opening in the whiskers just under the moustache
    my = t + 6.6 + jaw * 0.25
    mx = c - (1.0 if turn == "side" else (0.6 if turn == "three" else 0.0))
    if det and mouth in ("open", "o", "laugh", "grin"):
        big = 1.3 if mouth == "laugh" else 1.0
        ellipse(cr, mx, my + 0.4, 1.8 * big * (0.8 if turn == "side" else 1.0), 1.35 * big)
        setc(cr, "#4a1a18"); cr.fill()
    elif kind == "moustache" and det:
        cr.arc(mx, my - 1.2, 2.4, 0.5, math.pi - 0.5)
        setc(cr, "ink"); cr.set_line_width(1.0 * fl); cr.set_line_cap(1); cr.stroke()
    # the moustache: two drooping locks parted under the nose
    wide = 1.25 if kind == "moustache" else 1.0
    my0 = t + 3.9
    for sx in (-1, 1):
        w = 5.4 * wide * (near if sx > 0 else 1.0)
        smooth(cr, [(c + sx * 0.3, my0), (c + sx * w * 0.5, my0 - 0.5), (c + sx * w * 0.95, my0 + 1.4),
                    (c + sx * w * 1.08, my0 + 3.6 * wide), (c + sx * w * 0.6, my0 + 2.8),
                    (c + sx * 0.5, my0 + 2.6)], t=0.4)
        fs(cr, hair if sx * sd < 0 else mix(hair, dark, 0.5), lw * 0.6)
        if det:
            _strand(cr, [(c + sx * 1.4, my0 + 0.9), (c + sx * w * 0.45, my0 + 1.1), (c + sx * w * 0.7, my0 + 1.7),
                             (c + sx * w * 0.9, my0 + 2.6)],
                    strand, 0.6 * fl)


def person(cr, x, y, s=1.0, facing="right", coat="blue", skin="skin", hair=None,
           hat=None, scarf="red", arms=None, legs=None, old=False, skirt=False,
           child=False, glasses=False, apron=None, pose=None, lean=None, tilt=None, turn=None,
           build=None, trousers="#4a4050", eyes_closed=False, skates=False, look_back=False,
           grab=None, mouth=None, hairstyle=None, garment=None, mittens=None):
    """A human (grandma, grandpa, child, postman ...), about 150*s tall (child=True: 100*s).
    Uses the elf arm, leg and whole-body pose names. hat: None, "bobble" (knitted), "cap"
    (postman) or a colour for a bobble hat. old=True gives grey hair; skirt=True a long
    skirt; mouth "smile", "open", "o", "grin" or "laugh" (default: from the pose).
    hairstyle: one of HAIRSTYLES (default: seeded). garment: "knit" (Nordic jumper),
    "buttons", "belt", "plain" (default: seeded). mittens: a colour (default: outdoor
    figures in a hat wear mittens matching the scarf). Who they are shows in the outline
    (FIGURES): a pear-shaped grandmother, a round-bellied grandfather, a mother in a fitted
    bodice and full skirt, lanky, broad or stout men (build= picks: >= 1.12 stout, <= 0.92
    lanky), a slim girl, a sturdy child with a big head; head shapes are seeded."""
    k = 1.35 if not child else 0.95
    B = PERSON
    J = _pose(B, x, y, s * k, facing, arms, legs, pose, lean, tilt, build, 3, grab)
    J["sd"] *= light_sign(cr)
    J.update(skin=skin, big=12 * J["s"] > 14, face_px=12 * J["s"] * (1.17 if child else 1.0))
    R, v, v2, det = J["R"], J["v"], J["v2"], J["det"]
    lw = _lw(J["s"])
    turn = _turn(facing, turn)
    if old:
        hair = "#d9d6d0"
    hair = hair or HAIR[2 + int(v[2] * 6)]
    style = hairstyle or _hairstyle(v2[2], child, skirt, old)
    mouth = _expression(J, mouth, eyes_closed)
    if garment is None and not (child and hat and hat != "cap"):
        garment = ("knit", "buttons", "belt", "knit", "plain")[int(v2[3] * 5)]
    if mittens is None and hat:
        mittens = scarf if scarf and v2[4] < 0.7 else None
    # a child dressed for outdoors wears the family's own knitting (_kid_kit), over a coat
    kid = _kid_kit(x, y, skirt) if child and hat and hat != "cap" else None
    if kid and garment is None:
        garment = "plain"
    if kid and kid["coat"] == "hood" and kid["hat"] in ("pixie", "furhood"):
        kid["coat"] = "toggles"
    F = _figure(x, y, old, skirt, child, build, garment, J["sitting"])
    cheek_a = 0.45 if child or skirt else 0.12 + 0.3 * vary(x, y, 59)[0]
    _square_shoulders(J, F)
    hand_col = mittens or skin
    mcuff = shade(mittens, 0.85) if mittens else None
    knit = mix(coat, "#fbf3e0", 0.78)
    band = knit if garment == "knit" and not mittens else None
    R.enter(cr)
    _arm(cr, B, J, "back", shade(coat, 0.85), hand_col, lw, band=band, mitten_cuff=mcuff, puff=F["puff"])
    if turn == "back":
        _arm(cr, B, J, "front", coat, hand_col, lw, band=band, mitten_cuff=mcuff, puff=F["puff"])
    if skirt and not J["sitting"]:
        J2 = dict(J)
        J2["legs"] = [((r[0], r[1] + 16), kn, an, ft) for (r, kn, an, ft) in J["legs"]]
        _legs(cr, B, J2, trousers, "#3a2a22", lw, skates=skates)
    else:
        _legs(cr, B, J, trousers, "#3a2a22", lw, skates=skates)
    _torso_frame(cr, J)
    # sloping shoulders and a neckline that dips below the chin, so the head sits on a neck;
    # below them the figure's own shape (see _figure)
    tpts = _torso_pts(F, turn)
    rrect(cr, -4.2, -65, 8.4, 9, 3); fs(cr, shade(skin, 0.86), lw * 0.8)

    def torso():
        smooth(cr, tpts)
    torso(); fs(cr, coat, lw)
    _volume(cr, torso, coat, J, lw)
    cf = _face_x(turn) * 0.55 if turn != "back" else 0.0      # the centre front of the garment
    wy, ww = F["waist"]
    ey, ew = F["hem"]
    side = turn in ("three", "side")
    if det:
        _clip_to(cr, torso)
        if garment == "knit":
            _knit_band(cr, -26, 26, -58.5, 5.5, knit, coat, v2[5], lw, det)
            if not skirt:
                _knit_band(cr, -26, 26, ey - 5, 4, knit, coat, v2[5], lw, det)
        if skirt:
            # the bodice seam at the waist, a hem band and the folds falling from the waist
            cr.move_to(-ww - 8, wy); cr.curve_to(-5, wy + 1.5, 5, wy + 1.5, ww + 8, wy)
            setc(cr, shade(coat, 0.6)); cr.set_line_width(lw * 0.6); cr.stroke()
            cr.move_to(-ew - 2, ey - 5.5); cr.curve_to(-8, ey - 3, 8, ey - 3, ew + 2, ey - 5.5)
            cr.line_to(ew + 2, ey - 2.5); cr.curve_to(8, ey, -8, ey, -ew - 2, ey - 2.5); cr.close_path()
            setc(cr, shade(coat, 0.72)); cr.fill()
            # the skirt's gathers fan out from the waist towards the full hem
            for fx0 in (-0.6, -0.25, 0.1, 0.45):
                x0 = fx0 * ww * 1.4
                cr.move_to(x0, wy + 3); cr.curve_to(x0, wy + 10, x0 * 1.6, ey - 12, x0 * ew / ww * 0.9, ey - 1)
                setc(cr, shade(coat, 0.66)); cr.set_line_width(lw * 0.55); cr.stroke()
            if F["bust"] and turn != "back":
                # the line of the bust, a soft shadow under it
                cy, cw = F["chest"]
                bx = cw + (F["bust"] if side else 0.0)
                cr.move_to(cf - 2, cy + 3.5); cr.curve_to(cf + 3, cy + 4.5, bx - 3, cy + 4, bx - 0.5, cy + 1.5)
                setc(cr, shade(coat, 0.64)); cr.set_line_width(lw * 0.55); cr.stroke()
        elif turn != "back":
            if F["belly"] > 3 and side:
                # the jumper drawn tight over the belly: a fold beneath it
                bx = ww + F["belly"]
                cr.move_to(bx - 1.5, wy + 5.5); cr.curve_to(bx - 5, wy + 8, bx - 9, wy + 8.5, bx - 13, wy + 7.5)
                setc(cr, shade(coat, 0.6)); cr.set_line_width(lw * 0.6); cr.stroke()
            if garment in ("buttons", "belt"):
                lean_x = F["belly"] * 0.7 if side else 0.0
                cr.move_to(cf, -58); cr.curve_to(cf + lean_x, -46, cf + lean_x, -34, cf * 1.2, ey)
                setc(cr, shade(coat, 0.62)); cr.set_line_width(lw * 0.6); cr.stroke()
                for by in ((-52, -45, -38, -31) if garment == "buttons" else (-53, -45)):
                    if by > ey + 3:
                        continue
                    bl = lean_x * (1.0 - abs(by + 40) / 18.0)
                    circle(cr, cf + 2.2 + bl, by, 1.3); fs(cr, shade(coat, 0.55), lw * 0.35)
            if garment == "belt":
                cr.rectangle(-26, -36, 52, 4); fs(cr, "#4a3424", lw * 0.6)
                rrect(cr, cf - 0.5 + (F["belly"] * 0.6 if side else 0), -36.8, 5, 5.6, 0.8); fs(cr, "gold", lw * 0.5)
            elif garment != "knit":
                # the hem and a pocket flap
                cr.move_to(-ew - 2, ey - 5); cr.curve_to(-5, ey - 3.5, 5, ey - 3.5, ew + 2, ey - 5)
                setc(cr, shade(coat, 0.62)); cr.set_line_width(lw * 0.55); cr.stroke()
                if det >= 2:
                    rrect(cr, cf + 3.5, ey - 13 if F["coat"] else -40, 6, 2.2, 0.6)
                    fs(cr, shade(coat, 0.85), lw * 0.4)
            if F["coat"]:
                # a greatcoat: a waist seam and the skirts of the coat falling in two folds
                cr.move_to(-ww - 2, -36); cr.curve_to(-4, -34.8, 4, -34.8, ww + 2, -36)
                setc(cr, shade(coat, 0.62)); cr.set_line_width(lw * 0.55); cr.stroke()
                for fx0 in (-0.55, 0.5):
                    x0 = fx0 * ww
                    cr.move_to(x0, -33); cr.curve_to(x0, -29, x0 * 1.2, -25, x0 * 1.45, ey + 0.5)
                setc(cr, shade(coat, 0.66)); cr.set_line_width(lw * 0.5); cr.stroke()
        cr.restore()
    if kid:
        _kid_coat(cr, kid["coat"], coat, F, turn, cf, lw, det, skirt)
        if kid["coat"] == "hood":
            # the coat's hood lying back on the shoulders, behind the head
            hx = 0.0 if turn in ("front", "back") else (-4.0 if turn == "three" else -7.0)
            smooth(cr, [(hx - 12.5, -57), (hx - 12, -66), (hx - 5, -69.5), (hx + 5, -69.5), (hx + 12, -66),
                        (hx + 12.5, -57), (hx, -55.5)])
            fs(cr, shade(coat, 0.88), lw * 0.9)
    if apron and turn != "back":
        ab = (ey - 2) if skirt else -28
        at = wy - 6 if skirt else -46
        _apron(cr, apron, _apron_kit(x, y), at, ab, wy, skirt, torso, lw, det)
    cr.restore()
    hy = -72
    # children carry a big head on a small body (the lines stay as thick as the body's)
    hbig = 1.17 if child else 1.0
    _head_frame(cr, J, hy, look_back, hbig)
    lw_body, lw = lw, lw / hbig
    fx_ = _face_x(turn)
    hshape = F["head"]
    _hair_behind(cr, hy, style, hair, turn, lw, det, hat)
    if turn != "back":
        _ears(cr, hy, 12, turn, skin, lw, "before")

    def head_path():
        _head_path(cr, hy, 12, hshape, fx_ if turn != "back" else 0.0)
    head_path(); fs(cr, skin, lw)
    if det and turn != "back" and turn != "front":
        # the jaw's shadow side, away from the light
        cr.save(); head_path(); cr.clip()
        circle(cr, -J["sd"] * 3.4, hy - 2.5, 12.6); circle(cr, 0, hy, 16); cr.set_fill_rule(1)
        setc(cr, shade(skin, 0.9)); cr.fill(); cr.set_fill_rule(0); cr.restore()
        head_path(); fs(cr, None, lw)
    # features sit lower on a child's face and further down a long jaw
    jaw = (_JAW.get(hshape, _JAW["round"])[0] - 1.0) * 12
    fdy = (2.0 if child else 0.0) + jaw * 0.25
    if turn == "back":
        if style == "bald":
            smooth(cr, [(-12.5, hy - 3), (0, hy - 1), (12.5, hy - 3), (12, hy + 5), (0, hy + 9), (-12, hy + 5)])
            fs(cr, hair, lw * 0.8)
            ellipse(cr, 0, hy - 8, 4, 2); fs(cr, "white", 0, a=0.4)
        elif style == "curls":
            for a in range(140, 400, 26):
                t = math.radians(a)
                circle(cr, math.cos(t) * 10.5, hy + math.sin(t) * 10.5, 3.8); fs(cr, hair, lw * 0.7)
            circle(cr, 0, hy, 10.3); setc(cr, hair); cr.fill()
        else:
            smooth(cr, [(-12, hy + 4), (-11, hy - 10), (0, hy - 14), (11, hy - 10), (12, hy + 4),
                        (0, hy + 9)])
            fs(cr, hair, lw * 0.8)
            if det:
                for dx in (-5, 0, 5):
                    _strand(cr, [(dx * 0.5, hy - 12), (dx * 1.1, hy - 6), (dx * 1.2, hy), (dx * 1.1, hy + 6)],
                            shade(hair, 0.7))
        if style == "bun" and not hat:
            circle(cr, 0, hy - 8, 6); fs(cr, hair, lw)
            cr.arc(0, hy - 8, 3.2, 0.5, 4.2); setc(cr, shade(hair, 0.7)); cr.set_line_width(0.9); cr.stroke()
        elif style == "ponytail":
            smooth(cr, [(-3, hy - 4), (3, hy - 4), (3.5, hy + 10), (0, hy + 18), (-3.5, hy + 10)])
            fs(cr, hair, lw * 0.8)
            rrect(cr, -3, hy - 5, 6, 2.6, 1); fs(cr, "red", lw * 0.5)
        elif style == "plaits":
            for sx in (-1, 1):
                _plait(cr, sx * 7, hy + 5, sx * 10, hy + 21, hair, lw, det)
    else:
        _ears(cr, hy, 12, turn, skin, lw, "after")
        _hair_top(cr, hy, style, hair, turn, lw, det, hat)
        brow = shade(hair, 0.55) if not old else "#a9a39a"
        _face(cr, J, hy, fx_, turn, eyes_closed, mouth, eye_r=1.5 if not child else 1.65, spread=4.0,
              dy=-1 + fdy, nose=(fx_ * 2, hy + 2 + fdy * 0.8, 2.1 if not child else 1.8),
              mouth_y=5 + fdy * 0.7 + jaw * 0.25, brow=brow,
              nose_col=shade(mix(skin, "cheek", 0.22), 0.93), beard=old and not skirt, glasses=glasses, old=old,
              cheek_a=cheek_a, eye_shape=1 if child else None)
        if old and not skirt:
            # over the face, so the cheeks' blush fades under its top edge as skin does under whiskers
            _grand_beard(cr, J, hy, fx_, turn, hair, mouth, fdy, jaw, lw, det,
                         GRAND_BEARDS[int(vary(x, y, 71)[0] * len(GRAND_BEARDS)) % len(GRAND_BEARDS)])
    if scarf and kid:
        _kid_scarf(cr, hy, kid["scarf"], scarf, coat, kid["stripe"], turn, lw, det)
    elif scarf:
        ellipse(cr, 0, hy + 13, 10, 4); fs(cr, scarf, lw)
        poly(cr, [(-5, hy + 15), (0, hy + 15), (-2, hy + 28), (-8, hy + 26)]); fs(cr, scarf, lw)
        if det:
            # knitted stripes and a fringe on the loose end
            cr.move_to(-6.5, hy + 22); cr.line_to(-1.5, hy + 23)
            setc(cr, shade(scarf, 0.72)); cr.set_line_width(1.2); cr.stroke()
            for i in range(4):
                fx0 = -7.6 + i * 1.8
                cr.move_to(fx0, hy + 26.4 + i * 0.5); cr.line_to(fx0 - 0.3, hy + 29.6 + i * 0.5)
            setc(cr, shade(scarf, 0.6)); cr.set_line_width(0.9); cr.stroke()
    if kid:
        _kid_hat(cr, hy, kid["hat"], "red" if hat == "bobble" else hat, turn, fx_, J, lw, det)
    elif hat == "cap":
        smooth(cr, [(-12, hy - 6), (-10, hy - 15), (8, hy - 16), (13, hy - 7)]); fs(cr, coat, lw)
        poly(cr, [(6, hy - 7), (19, hy - 5), (13, hy - 9)]); fs(cr, "black", lw)
        if det:
            cr.rectangle(-12, hy - 9.5, 24, 2.4); setc(cr, shade(coat, 0.7)); cr.fill()
            if det >= 2:
                circle(cr, 3, hy - 12, 1.6); fs(cr, "gold", 0.5)
    elif hat:
        col = "red" if hat == "bobble" else hat

        def hat_path():
            smooth(cr, [(-12.5, hy - 4), (-10, hy - 14), (0, hy - 18), (10, hy - 14), (12.5, hy - 4)])
        hat_path(); fs(cr, col, lw)
        _volume(cr, hat_path, col, J, lw, dx=2, dy=1.2, f=0.84)
        _crown_and_band(cr, hy, col, lw, det >= 2)
        if det >= 1:
            for i in range(9):
                cr.move_to(-11 + i * 2.75, hy - 6.2); cr.line_to(-11 + i * 2.75, hy - 2.8)
            setc(cr, shade(col, 0.62)); cr.set_line_width(0.7); cr.stroke()
        circle(cr, 0, hy - 19, 4); fs(cr, "white", lw)
        if det >= 2:
            _fur(cr, 0, hy - 19, 3.6, 3)
    cr.restore()
    lw = lw_body
    if turn != "back":
        _arm(cr, B, J, "front", coat, hand_col, lw, band=band, mitten_cuff=mcuff, puff=F["puff"])
    cr.restore()
    a = _anchors(J, B, 16)
    a["_hand"] = (hand_col, B.hand_r * J["s"], lw * J["s"])
    a["_hand_big"] = J.get("hands", {})
    return a


def look(rng, kind="elf", **fixed):
    """Seeded clothes and hair for a crowd: a dict of keyword arguments for elf() or person(),
    overridden by `fixed`. Use one per figure so no two in a card are alike."""
    if kind == "elf":
        d = {"cap": rng.choice(["red", "red", "red_dk", "#d2452f", "green", "#b8322e"]),
             "coat": rng.choice(["grey", "#6f7f9a", "#8a6a4a", "green", "#9a4a3a", "#5a6e5a",
                                 "blue", "#b08a52", "#7a5a7a"]),
             "hair": rng.choice(HAIR), "beard": rng.random() < 0.2,
             "girl": rng.random() < 0.35}
        # drawn (so a scene's later draws stay where they were) but left to the elf's own
        # seeded build and cap
        rng.choice([1.0, 1.2, 0.8, -0.9]); rng.random()
        d.update({
             "scarf": rng.choice([None, None, "red", "#e6b23c", "white", "green"]),
             "apron": None})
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
