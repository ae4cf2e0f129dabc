"""Pibbo the penguin: one character definition drawn in any pose, from the side or the front.

Coordinates are "units" with y downwards and the origin in the middle of the body; the
figure spans roughly x -40..36 and y -60..50. Every animation frame is a Pose, so the idle,
walk, tumble and wave cells, the lives head and the large hero picture share one design.
"""
import math

import cairo

from paint import (OUTLINE, BODY_LIGHT, BODY_MID, BODY_DARK, RIM_LIGHT, WHITE, SNOW_SHADE,
                   BEAK_LIGHT, BEAK_DARK, CAP_LIGHT, CAP_MID, CAP_DARK, CHEEK,
                   rgba, smooth_path, ellipse, egg_points, fluffy_points, radial, linear,
                   fill_outlined, silhouette)

LW = 3.0  # outline width in units


class Pose:
    """Everything that changes between frames; the defaults are Pibbo standing still."""

    def __init__(self, **kw):
        self.lean = 0.0          # degrees, the whole figure about the feet (waddle)
        self.spin = 0.0          # degrees, the whole figure about the body centre (tumble)
        self.bob = 0.0           # units the body rises (negative) or sinks
        self.squash = 1.0        # vertical scale of body and head (breathing, hop)
        self.head_turn = 0.0     # degrees the head tips forward (positive) or back
        self.flipper = 14.0      # near flipper; 0 hangs down, positive swings back
        self.far_flipper = None  # far flipper angle, drawn behind the body when given
        self.near_foot = (0.0, 0.0, 0.0)  # dx, lift, angle
        self.far_foot = (0.0, 0.0, 0.0)
        self.eyes = "open"       # open, closed, x, happy
        self.beak_open = 0.0     # 0 closed .. 1 wide
        self.pompom = 0.0        # degrees the cap's tip swings
        self.blush = 1.0
        self.stars = 0.0         # dizzy stars round the head (tumble), phase in turns
        self.tail = 1.0          # size of the little tail (tucked in while tumbling)
        self.left = 20.0         # front view: viewer's-left flipper, degrees out from hanging
        self.right = 20.0        # front view: viewer's-right flipper
        self.feet_spread = 0.0   # front view: extra outward foot offset
        self.wave = 0.0          # front view: the viewer's-left flipper raised overhead (0..1)
        self.wave_lines = 0.0    # front view: motion arcs behind the waving flipper (sign: sweep)
        for k, v in kw.items():
            assert hasattr(self, k), k
            setattr(self, k, v)


# ---------------------------------------------------------------- shared parts

def _flipper_path(ctx, length=27.0, width=6.6):
    pts = [(-width, -1), (-1, -4), (width, -1), (width * 1.05, length * 0.38),
           (width * 0.6, length * 0.75), (0.5, length), (-width * 0.55, length * 0.78),
           (-width * 0.95, length * 0.4)]
    smooth_path(ctx, pts)


def flipper(ctx, x, y, angle_deg, length=27.0, width=6.6):
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(math.radians(angle_deg))
    g = linear(-width, 0, width, length * 0.6, [(0, BODY_LIGHT), (0.6, BODY_MID), (1, BODY_DARK)])
    fill_outlined(ctx, lambda: _flipper_path(ctx, length, width), g, LW)
    ctx.restore()


def _side_foot_path(ctx):
    pts = [(-7, -2.5), (2, -3.5), (10, -1.5), (14.5, 1.8), (13.5, 4.6), (10.5, 4.2),
           (8, 6.0), (4.5, 5.2), (1.5, 6.2), (-5, 5.0), (-8.5, 2.0)]
    smooth_path(ctx, pts)


def _place_side_foot(ctx, x, y, angle_deg):
    ctx.translate(x, y)
    ctx.rotate(math.radians(angle_deg))
    ctx.scale(1.12, 1.12)


def side_foot(ctx, x, y, angle_deg, far):
    ctx.save()
    _place_side_foot(ctx, x, y, angle_deg)
    light = BEAK_LIGHT if not far else (0.94, 0.60, 0.16)
    dark = BEAK_DARK if not far else (0.76, 0.34, 0.07)
    g = linear(0, -4, 0, 6, [(0, light), (1, dark)])
    fill_outlined(ctx, lambda: _side_foot_path(ctx), g, LW)
    ctx.restore()


def _front_foot_path(ctx):
    pts = [(-9, -1.5), (-3, -4), (3, -4), (9, -1.5), (10.5, 2.5), (7.5, 5),
           (3.8, 4.2), (0, 5.6), (-3.8, 4.2), (-7.5, 5), (-10.5, 2.5)]
    smooth_path(ctx, pts)


def front_foot(ctx, x, y, angle_deg):
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(math.radians(angle_deg))
    g = linear(0, -4, 0, 6, [(0, BEAK_LIGHT), (1, BEAK_DARK)])
    fill_outlined(ctx, lambda: _front_foot_path(ctx), g, LW)
    ctx.restore()


def eye(ctx, x, y, rx, ry, kind, look=1.0, upright=0.0):
    """One eye: a glossy black oval, a closed lid, a happy arc or a dazed cross."""
    if kind == "open":
        ellipse(ctx, x, y, rx, ry)
        rgba(ctx, (0.03, 0.03, 0.06))
        ctx.fill()
        ellipse(ctx, x + rx * 0.35 * look, y - ry * 0.38, rx * 0.42, ry * 0.34)
        rgba(ctx, WHITE)
        ctx.fill()
        ellipse(ctx, x - rx * 0.3 * look, y + ry * 0.45, rx * 0.2, ry * 0.15)
        rgba(ctx, WHITE, 0.8)
        ctx.fill()
        return
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    rgba(ctx, (0.03, 0.03, 0.06))
    ctx.set_line_width(LW * (1.15 if kind == "x" else 0.9))
    ctx.new_path()
    if kind == "closed":
        ctx.move_to(x - rx * 1.25, y + ry * 0.05)
        ctx.curve_to(x - rx * 0.6, y + ry * 0.75, x + rx * 0.6, y + ry * 0.75, x + rx * 1.25, y + ry * 0.05)
    elif kind == "happy":
        ctx.move_to(x - rx * 1.25, y + ry * 0.35)
        ctx.curve_to(x - rx * 0.6, y - ry * 0.7, x + rx * 0.6, y - ry * 0.7, x + rx * 1.25, y + ry * 0.35)
    else:  # crossed out: dazed; kept upright on screen so it reads as an X at any spin
        ctx.save()
        ctx.translate(x, y)
        ctx.rotate(math.radians(-upright))
        ctx.translate(-x, -y)
        d = rx * 1.3
        ctx.move_to(x - d, y - d)
        ctx.line_to(x + d, y + d)
        ctx.move_to(x + d, y - d)
        ctx.line_to(x - d, y + d)
        ctx.restore()
    ctx.stroke()


def cheek(ctx, x, y, rx, ry, alpha):
    g = cairo.RadialGradient(x, y, 0, x, y, rx)
    g.add_color_stop_rgba(0, CHEEK[0], CHEEK[1], CHEEK[2], 0.75 * alpha)
    g.add_color_stop_rgba(1, CHEEK[0], CHEEK[1], CHEEK[2], 0.0)
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(1, ry / rx)
    ctx.translate(-x, -y)
    ctx.arc(x, y, rx, 0, 2 * math.pi)
    ctx.set_source(g)
    ctx.fill()
    ctx.restore()


def pompom(ctx, x, y, r):
    g = radial(x, y, r, WHITE, SNOW_SHADE, mid=(0.93, 0.96, 1.0))
    fill_outlined(ctx, lambda: smooth_path(ctx, fluffy_points(x, y, r, 11, 0.075)), g, LW)
    # a soft shadow crescent low on the right gives the ball its roundness
    ctx.save()
    ctx.new_path()
    ctx.arc(x, y, r - LW * 0.5, 0, 2 * math.pi)
    ctx.clip()
    ctx.new_path()
    ctx.arc(x - r * 0.35, y - r * 0.4, r * 1.05, 0, 2 * math.pi)
    ctx.rectangle(x - 2 * r, y - 2 * r, 4 * r, 4 * r)
    ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    rgba(ctx, SNOW_SHADE, 0.7)
    ctx.fill()
    ctx.restore()


def _fur_band_path(ctx, x0, x1, y, h, bumps):
    """A fluffy white cap brim from x0 to x1 centred on y, with scalloped edges."""
    pts = []
    n = bumps
    for i in range(n + 1):
        t = i / n
        pts.append((x0 + (x1 - x0) * t, y - h / 2 - (0.9 if i % 2 else 0.0)))
    pts.append((x1 + h * 0.45, y))
    for i in range(n, -1, -1):
        t = i / n
        pts.append((x0 + (x1 - x0) * t, y + h / 2 + (0.9 if i % 2 else 0.0)))
    pts.append((x0 - h * 0.45, y))
    smooth_path(ctx, pts)


def fur_band(ctx, x0, x1, y, h, angle_deg, cx, cy):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(math.radians(angle_deg))
    ctx.translate(-cx, -cy)
    g = linear(0, y - h / 2, 0, y + h / 2, [(0, WHITE), (0.55, (0.95, 0.97, 1.0)), (1, SNOW_SHADE)])
    fill_outlined(ctx, lambda: _fur_band_path(ctx, x0, x1, y, h, 10), g, LW)
    ctx.restore()


def cap_cloth(ctx, pts, light_at):
    g = radial(light_at[0], light_at[1], 30, CAP_LIGHT, CAP_DARK, fx=0.0, fy=0.0, mid=CAP_MID)
    fill_outlined(ctx, lambda: smooth_path(ctx, pts), g, LW)


def rim_light(ctx, arcs):
    """A cool light just inside the silhouette's edge (the caller clips to the silhouette),
    so the dark body still stands out against a dark background."""
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    for cx, cy, rx, ry, a0, a1 in arcs:
        ctx.new_path()
        ctx.save()
        ctx.translate(cx, cy)
        ctx.scale(rx - LW * 0.2, ry - LW * 0.2)
        ctx.arc(0, 0, 1, math.radians(a0), math.radians(a1))
        ctx.restore()
        rgba(ctx, RIM_LIGHT, 0.55)
        ctx.set_line_width(LW * 1.3)
        ctx.stroke()


def _rot(p, c, deg):
    a = math.radians(deg)
    dx, dy = p[0] - c[0], p[1] - c[1]
    return (c[0] + dx * math.cos(a) - dy * math.sin(a), c[1] + dx * math.sin(a) + dy * math.cos(a))


def dizzy_stars(ctx, cx, cy, rx, ry, phase):
    """Three little golden stars circling the head of a dazed penguin."""
    for i in range(3):
        a = 2 * math.pi * (phase + i / 3)
        x, y = cx + rx * math.cos(a), cy + ry * math.sin(a)
        s = 5.5 + 1.5 * math.sin(a)
        pts = []
        for k in range(10):
            r = s if k % 2 == 0 else s * 0.45
            t = -math.pi / 2 + k * math.pi / 5
            pts.append((x + r * math.cos(t), y + r * math.sin(t)))
        ctx.new_path()
        ctx.move_to(*pts[0])
        for p in pts[1:]:
            ctx.line_to(*p)
        ctx.close_path()
        ctx.set_source_rgb(1.0, 0.86, 0.25)
        ctx.fill_preserve()
        rgba(ctx, OUTLINE)
        ctx.set_line_width(LW * 0.55)
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        ctx.stroke()


# ---------------------------------------------------------------- side view (facing right)

HEAD_S = (4.0, -19.0, 21.0)
BODY_S = (0.0, 13.0, 24.5, 28.0, 0.12)


def _side_front_white(ctx):
    pts = [(1, -27), (10, -33), (20, -29), (25.5, -18), (25.5, -6), (21, 5), (23, 18),
           (19, 33), (9, 41), (2, 37), (3, 22), (6, 8), (4, -3), (0, -11), (-2, -20)]
    smooth_path(ctx, pts)


def _side_beak(ctx, p):
    """The beak points right from the face; opening drops the lower half."""
    o = p.beak_open
    upper = [(21, -16.5), (28, -16.5), (35.5, -12.2), (34.5, -10.2), (27, -10.2 + o), (21, -9.5)]
    lower = [(21.5, -10.5 + o), (27.5, -10.2 + o * 1.6), (32, -9.4 + o * 3.2),
             (27, -6.8 + o * 3.2), (21.5, -6.5 + o * 2)]
    if o > 0:
        ctx.new_path()
        smooth_path(ctx, [(21, -11), (31, -10.5 + o * 2.2), (21, -7 + o * 2)])
        ctx.set_source_rgb(0.55, 0.08, 0.10)
        ctx.fill()
    g = linear(0, -8, 0, -4, [(0, BEAK_LIGHT), (1, BEAK_DARK)])
    fill_outlined(ctx, lambda: smooth_path(ctx, lower), g, LW)
    g = linear(0, -17, 0, -10, [(0, (1.0, 0.82, 0.35)), (1, BEAK_LIGHT)])
    fill_outlined(ctx, lambda: smooth_path(ctx, upper), g, LW)


def _side_cap(ctx, p):
    hinge = (-6.0, -51.0)
    tip = [(-18.0, -53.0), (-28.0, -48.5), (-34.0, -41.0), (-29.5, -40.0), (-22.0, -42.5)]
    tip = [_rot(q, hinge, p.pompom) for q in tip]
    pts = [(21.5, -36), (19, -47), (10, -55), (-3, -57.5)] + tip + [(-17.5, -38), (-20, -31)]
    cap_cloth(ctx, pts, (4, -52))
    # a soft crease where the tip folds over
    ctx.new_path()
    smooth_path(ctx, [(-4, -50), (-12, -47), (-19, -44)], closed=False)
    rgba(ctx, CAP_DARK, 0.8)
    ctx.set_line_width(LW * 0.6)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.stroke()
    fur_band(ctx, -21, 22, -33, 10.5, -11, 0, -33)
    pompom(ctx, tip[2][0] - 1.5, tip[2][1] + 1.0, 7.5)


def _lean_about_feet(ctx, lean):
    ctx.translate(0, 41)
    ctx.rotate(math.radians(lean))
    ctx.translate(0, -41)


def draw_side(ctx, p):
    """Pibbo in profile, facing right, in pose p."""
    hx, hy, hr = HEAD_S
    bx, by, brx, bry, bulge = BODY_S
    ctx.save()
    ctx.translate(0, -8)      # tumbling turns about the middle of the figure, cap included
    ctx.rotate(math.radians(p.spin))
    ctx.translate(0, 8)
    _lean_about_feet(ctx, p.lean)

    # the far foot stands a little higher and further back, so it shows beside the near one
    fx, fl, fa = p.far_foot
    side_foot(ctx, -7 + fx, 40.5 - fl, fa, True)
    if p.far_flipper is not None:
        flipper(ctx, 2, 2 + p.bob, p.far_flipper)

    ctx.save()
    ctx.translate(0, p.bob)
    ctx.translate(0, 41)
    ctx.scale(1, p.squash)
    ctx.translate(0, -41)

    def body():
        smooth_path(ctx, egg_points(bx, by, brx, bry, bulge))

    def tail():
        t = p.tail
        smooth_path(ctx, [(-18, 30), (-16 - 16 * t, 36 + 5 * t), (-16 - 11 * t, 36 + 6.5 * t), (-12, 38)])

    def head():
        ctx.save()
        ctx.translate(4, -2)
        ctx.rotate(math.radians(p.head_turn))
        ctx.translate(-4, 2)
        ctx.new_sub_path()
        ctx.arc(hx, hy, hr, 0, 2 * math.pi)
        ctx.close_path()
        ctx.restore()

    shading = radial(-2, -8, 44, BODY_LIGHT, BODY_DARK, fx=-0.25, fy=-0.55, mid=BODY_MID)
    silhouette(ctx, [tail, body, head], shading, LW)

    # the white front (face and belly) clipped to the silhouette
    ctx.save()
    ctx.new_path()
    body()
    head()
    ctx.clip()
    ctx.save()
    ctx.translate(4, -2)
    ctx.rotate(math.radians(p.head_turn * 0.6))
    ctx.translate(-4, 2)
    ctx.new_path()
    _side_front_white(ctx)
    ctx.set_source(linear(24, 0, 0, 10, [(0, WHITE), (0.55, (0.96, 0.98, 1.0)), (1, SNOW_SHADE)]))
    ctx.fill_preserve()
    rgba(ctx, BODY_DARK, 0.5)
    ctx.set_line_width(LW * 0.5)
    ctx.stroke()
    ctx.restore()
    rim_light(ctx, [(hx, hy, hr, hr, 150, 250), (bx, by, brx * 1.05, bry, 130, 215)])
    ctx.restore()

    # face details follow the head
    ctx.save()
    ctx.translate(4, -2)
    ctx.rotate(math.radians(p.head_turn))
    ctx.translate(-4, 2)
    cheek(ctx, 18.5, -6.5, 5.0, 3.2, p.blush)
    eye(ctx, 13.5, -19.5, 4.1, 5.6, p.eyes, upright=p.spin)
    _side_beak(ctx, p)
    _side_cap(ctx, p)
    if p.stars:
        dizzy_stars(ctx, 4, -38, 24, 7, p.stars)
    ctx.restore()

    flipper(ctx, -6, 1, p.flipper)
    ctx.restore()

    nx, nl, na = p.near_foot
    side_foot(ctx, 7 + nx, 42.5 - nl, na, False)
    ctx.restore()


# ---------------------------------------------------------------- front view (facing us)

def _front_white(ctx):
    smooth_path(ctx, fluffy_points(-7.8, -19.5, 11.5, 1, 0.0, n=24))
    smooth_path(ctx, fluffy_points(7.8, -19.5, 11.5, 1, 0.0, n=24))
    ellipse(ctx, 0, -9, 15, 10)
    ellipse(ctx, 0, 17, 19.5, 24.5)


def _front_beak(ctx, p):
    """A small beak pointing at us; open, the lower half drops below a red mouth."""
    o = p.beak_open
    if o > 0:
        low = -5.0 + 3.2 * o
        lower = [(-5.2, -10.5), (5.2, -10.5), (3.6, low - 1.2), (0, low), (-3.6, low - 1.2)]
        g = linear(0, -10, 0, low, [(0, BEAK_LIGHT), (1, BEAK_DARK)])
        fill_outlined(ctx, lambda: smooth_path(ctx, lower), g, LW * 0.9)
        mouth = [(-4.2, -10.5), (4.2, -10.5), (2.6, low - 2.6), (0, low - 1.8), (-2.6, low - 2.6)]
        ctx.new_path()
        smooth_path(ctx, mouth)
        ctx.set_source_rgb(0.50, 0.06, 0.10)
        ctx.fill()
        ellipse(ctx, 0, low - 2.9, 2.4, 1.3)
        ctx.set_source_rgb(0.95, 0.45, 0.50)
        ctx.fill()
        upper = [(-6.5, -13), (0, -14.5), (6.5, -13), (4.2, -10.2), (0, -8.6), (-4.2, -10.2)]
    else:
        upper = [(-6.5, -13), (0, -14.5), (6.5, -13), (4, -9), (0, -5.5), (-4, -9)]
    g = linear(0, -14, 0, -6, [(0, (1.0, 0.84, 0.38)), (1, BEAK_DARK)])
    fill_outlined(ctx, lambda: smooth_path(ctx, upper), g, LW * 0.9)


def front_head_details(ctx, p):
    """Face (eyes, cheeks, beak) and cap of the front view; the head disc is already drawn."""
    cheek(ctx, -15, -9.5, 5.2, 3.4, p.blush)
    cheek(ctx, 15, -9.5, 5.2, 3.4, p.blush)
    eye(ctx, -8, -20.5, 3.7, 5.2, p.eyes, look=1.0)
    eye(ctx, 8, -20.5, 3.7, 5.2, p.eyes, look=1.0)
    _front_beak(ctx, p)
    _front_cap(ctx, p)


def _front_cap(ctx, p):
    hinge = (8.0, -54.0)
    tip = [(17.0, -55.0), (26.0, -51.0), (31.0, -44.0), (26.5, -43.0), (19.0, -45.5)]
    tip = [_rot(q, hinge, p.pompom) for q in tip]
    pts = [(-22, -34), (-20, -46), (-12, -55), (0, -58.5), (10, -57.5)] + tip + [(20, -38), (22.5, -33)]
    cap_cloth(ctx, pts, (-6, -52))
    ctx.new_path()
    smooth_path(ctx, [(7, -52), (14, -48), (20, -46)], closed=False)
    rgba(ctx, CAP_DARK, 0.8)
    ctx.set_line_width(LW * 0.6)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.stroke()
    fur_band(ctx, -23.5, 23.5, -34, 10.5, 4, 0, -34)
    pompom(ctx, tip[2][0] + 1.0, tip[2][1] + 1.0, 7.5)


def draw_front(ctx, p):
    """Pibbo facing the viewer, in pose p (waving and cheering)."""
    ctx.save()
    ctx.rotate(math.radians(p.spin))
    ctx.translate(0, 41)
    ctx.rotate(math.radians(p.lean))
    ctx.translate(0, -41)
    spread = p.feet_spread
    front_foot(ctx, -11 - spread, 42 - p.near_foot[1], -8 + p.near_foot[2])
    front_foot(ctx, 11 + spread, 42 - p.far_foot[1], 8 + p.far_foot[2])

    ctx.save()
    ctx.translate(0, p.bob)
    ctx.translate(0, 41)
    ctx.scale(1, p.squash)
    ctx.translate(0, -41)

    # flippers: angle 0 hangs down; the left one turns clockwise-outwards, the right mirrored.
    # A waving flipper reaches up from a raised shoulder and stretches, so it waves overhead.
    w = p.wave
    shoulder = (-20 - 2 * w, 1 - 14 * w)
    flipper(ctx, shoulder[0], shoulder[1], p.left, length=27 + 15 * w, width=6.6 + 0.6 * w)
    flipper(ctx, 20, 1, -p.right)
    if p.wave_lines:
        _wave_lines(ctx, shoulder[0], shoulder[1], p.left, 27 + 15 * w, p.wave_lines)

    def body():
        smooth_path(ctx, egg_points(0, 13, 25.5, 28, 0.10))

    def head():
        ctx.new_sub_path()
        ctx.arc(0, -19, 22.5, 0, 2 * math.pi)
        ctx.close_path()

    shading = radial(-4, -8, 46, BODY_LIGHT, BODY_DARK, fx=-0.3, fy=-0.5, mid=BODY_MID)
    silhouette(ctx, [body, head], shading, LW)

    ctx.save()
    ctx.new_path()
    body()
    head()
    ctx.clip()
    ctx.new_path()
    _front_white(ctx)
    ctx.set_fill_rule(cairo.FILL_RULE_WINDING)
    ctx.set_source(radial(-3, 0, 34, WHITE, SNOW_SHADE, fx=-0.3, fy=-0.5, mid=(0.96, 0.98, 1.0)))
    ctx.fill()
    rim_light(ctx, [(0, -19, 22.5, 22.5, 150, 250), (0, 13, 26.5, 28, 145, 215), (0, 13, 26.5, 28, -35, 35)])
    ctx.restore()

    front_head_details(ctx, p)
    ctx.restore()
    ctx.restore()


def _wave_lines(ctx, x, y, angle_deg, length, strength):
    """Two short arcs beside the tip of a waving flipper: it is moving, not just raised. They
    trail the swing: a positive strength follows a flipper swinging out to a larger angle, a
    negative one a flipper swinging back."""
    side = -1 if strength > 0 else 1
    strength = abs(strength)
    ctx.save()
    ctx.translate(x, y)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    for k in (0, 1):
        r = length * (0.68 + 0.2 * k)
        mid = math.radians(angle_deg + 90) + side * math.radians(22 + 6 * k)
        ctx.new_path()
        ctx.arc(0, 0, r, mid - 0.15, mid + 0.15)
        rgba(ctx, OUTLINE, 0.85 * strength)
        ctx.set_line_width(LW * 1.7)
        ctx.stroke_preserve()
        rgba(ctx, WHITE, strength)
        ctx.set_line_width(LW * 0.7)
        ctx.stroke()
    ctx.restore()


def draw_head_icon(ctx, p):
    """The head with its cap, for the lives counter: the front head without the body."""
    ctx.save()

    def head():
        ctx.new_sub_path()
        ctx.arc(0, -19, 22.5, 0, 2 * math.pi)
        ctx.close_path()

    shading = radial(-4, -26, 26, BODY_LIGHT, BODY_DARK, fx=-0.3, fy=-0.4, mid=BODY_MID)
    silhouette(ctx, [head], shading, LW)
    ctx.save()
    ctx.new_path()
    head()
    ctx.clip()
    ctx.new_path()
    _front_white(ctx)
    ctx.set_source(radial(-3, -16, 22, WHITE, SNOW_SHADE, fx=-0.3, fy=-0.4, mid=(0.96, 0.98, 1.0)))
    ctx.fill()
    ctx.restore()
    front_head_details(ctx, p)
    ctx.restore()


# ---------------------------------------------------------------- the animation frames

def idle_poses():
    # breathing and a swing of the flipper and the cap's tip; the head only ever nods a little
    # forward, so the loop never rocks back
    return [
        Pose(),
        Pose(squash=1.025, bob=-0.3, flipper=10, pompom=-3, head_turn=0.5),
        Pose(lean=0.4, flipper=17, pompom=4, head_turn=0.9, squash=0.99),
        Pose(lean=0.2, flipper=13, pompom=-2, head_turn=0.3, bob=-0.2),
    ]


def _foot_low(x, y, angle_deg, lean):
    """The lowest point of a profile foot placed at (x, y) and turned by angle_deg, in a
    figure leaning by lean about its feet, the way draw_side places it."""
    surf = cairo.ImageSurface(cairo.FORMAT_A8, 1, 1)
    ctx = cairo.Context(surf)
    _lean_about_feet(ctx, lean)
    _place_side_foot(ctx, x, y, angle_deg)
    _side_foot_path(ctx)
    ctx.identity_matrix()
    return max(pt[1] for kind, pt in ctx.copy_path_flat() if pt)


def _on_ground(foot, x, y, lean, ground):
    """The foot (dx, lift, angle) with its lift measured from the ground line: lift 0 puts the
    lowest point of the foot, tipped or not, exactly on the ground."""
    dx, lift, angle = foot
    return dx, lift + _foot_low(x + dx, y, angle, lean) - ground, angle


def walk_poses():
    """Four frames to a step: both feet planted wide (contact), then the back foot lifted as
    it passes under the body, and the same for the other foot. The body keeps where it stands
    when idle, leaning forward a little; the motion is in the feet, the flippers, a small
    rise at each passing and a small squash at each contact. A planted foot, near or far,
    stands on the line the idle feet stand on: no hop, no toe sunk below it."""
    ground = _foot_low(7, 42.5, 0, 0)
    poses = []
    for i in range(8):
        a = 2 * math.pi * i / 8
        s, c = math.sin(a), math.cos(a)
        stride = 17.0
        lean = 0.75 + 0.5 * abs(c)            # a slight forward lean, never back
        # a foot lifts while it swings forward (cos > 0 for the near foot), toes first
        near = (stride * s, max(0.0, c) * 9.0, -14 * max(0.0, c) + 5 * s)
        # The far foot swings behind the body and the near foot, where a lift would vanish
        # into the belly: it peels off heel first at the back, shuffles low through the pass,
        # and rises toes up where it reaches out in front of the belly.
        swing, ahead, behind = max(0.0, -c), max(0.0, -s), max(0.0, s)
        far = (-stride * s + swing * (-2 - 18 * s), swing * (1.5 + 14 * ahead),
               -5 * s + swing * (20 * behind - 30 * ahead))
        poses.append(Pose(
            lean=lean,
            bob=-2.6 * abs(c),                # rises as a foot passes under the body
            squash=1.0 - 0.035 * (1 - abs(c)),  # and settles on both feet
            flipper=18 - 26 * s,              # the near flipper swings against the near foot
            far_flipper=18 + 26 * s,
            near_foot=_on_ground(near, 7, 42.5, lean, ground),
            far_foot=_on_ground(far, -7, 40.5, lean, ground),
            pompom=-8 * abs(c) + 3 * s,       # the cap's tip lags behind the bounce
            head_turn=0.8 * s,
        ))
    return poses


def tumble_poses():
    """Knocked head over heels: one turn over seven frames, curled up so that every frame fits
    the same circle, then a landing on the bottom, dazed and sitting, which the game holds."""
    poses = []
    for i in range(7):
        poses.append(Pose(
            spin=52.0 * i,
            eyes="x", beak_open=0.9,
            flipper=-70 + 25 * math.sin(i * 1.7),
            far_flipper=-120 + 20 * math.cos(i * 1.3),
            near_foot=(-4, 5, -30), far_foot=(4, 6, 25),
            pompom=-24 + 6 * math.sin(i * math.pi / 4),
            blush=0.4, stars=i / 8, tail=0.4,
        ))
    # sat down where he stands: the bottom rests on the idle frames' foot line, so the held
    # frame reads as a landing rather than a sinking
    poses.append(Pose(
        lean=-9, bob=2, squash=0.93,
        eyes="x", beak_open=0.6,
        flipper=-48, far_flipper=-60,
        near_foot=(15, 1, -14), far_foot=(17, 2, -10),
        pompom=-12, head_turn=-4,
        blush=0.7, stars=7 / 8, tail=0.6,
    ))
    return poses


def wave_poses():
    return [
        Pose(left=140, right=22, wave=1.0, pompom=0, eyes="open", beak_open=0.6),
        Pose(left=150, right=30, wave=1.0, pompom=-8, lean=-2, beak_open=0.8, wave_lines=0.8),
        # the little jump for joy stays small and keeps the eyes open, so the loop eases
        # instead of popping
        Pose(left=145, right=150, wave=1.0, bob=-2, squash=1.015, eyes="open", beak_open=1.0,
             pompom=8, near_foot=(0, 3, -10), far_foot=(0, 3, 10), feet_spread=1.5),
        Pose(left=128, right=26, wave=1.0, pompom=4, lean=2, beak_open=0.5, wave_lines=-0.8),
    ]
