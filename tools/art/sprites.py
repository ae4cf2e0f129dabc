"""The sprite sheet: 40 cells of 96 x 96 in two rows (cells 0..20 on top, 21..39 below).

Cell table (ids run in animation order):
   0..3   Pibbo idle, facing right (3 is a blink)
   4..11  Pibbo walking, facing right
  12..19  Pibbo tumbling head over heels, dazed
  20..23  Pibbo facing us, waving and cheering
  24      Pibbo's head with cap (lives counter)
  25..28  blue-white star glint
  29..34  snow puff, bursting and dispersing
  35..38  light blue snowflakes
  39      golden bell with a red bow
"""
import math
import random

import cairo

import pibbo
from paint import (WHITE, SNOW_SHADE, ICE_LIGHT, ICE_MID, ICE_DARK, GOLD_LIGHT, GOLD_MID,
                   GOLD_DARK, CAP_LIGHT, CAP_MID, CAP_DARK, HOLLY_LIGHT, HOLLY_DARK, rgba,
                   smooth_path, ellipse, radial, linear, fill_outlined, new_surface, save_rgba)

CELL = 96
SHEET_W, SHEET_H = 2048, 192
CELL_COUNT = 40


def cell_origin(cell_id):
    if cell_id <= 20:
        return 96 * cell_id, 0
    return 96 * (cell_id - 21), 96


# ---------------------------------------------------------------- Pibbo in a cell

def penguin_cell(ctx, draw, pose, scale, cy_units, cx_units=0.0):
    """Pibbo centred in the cell: (cx_units, cy_units) is placed at the cell centre. The body
    stays on the centre line so that mirroring the cell does not shift the body."""
    ctx.translate(48, 48)
    ctx.scale(scale, scale)
    ctx.translate(-cx_units, -cy_units)
    draw(ctx, pose)


# ---------------------------------------------------------------- star glint
# The stars, flakes and puffs are ice-coloured things that must stand out on pale frost: each
# has a dark, saturated blue rim and a blue glow that is densest right at its edge.

ICE_RIM = (0.04, 0.19, 0.60)
GLOW = (0.16, 0.42, 1.0)


def _polar(r, deg):
    a = math.radians(deg)
    return r * math.sin(a), -r * math.cos(a)


def _star_path(ctx, ray, core, tips=4, phase=0.0):
    """A star with a round core and concave, pointed rays: tips at radius ray, the valleys
    between them at radius core."""
    step = 360.0 / tips
    ctx.move_to(*_polar(ray, phase))
    for k in range(tips):
        t = phase + k * step
        v = t + step / 2
        ctx.curve_to(*_polar(ray * 0.5, t + step * 0.06), *_polar(core * 1.15, v - step * 0.24),
                     *_polar(core, v))
        ctx.curve_to(*_polar(core * 1.15, v + step * 0.24), *_polar(ray * 0.5, t + step * 0.94),
                     *_polar(ray, t + step))
    ctx.close_path()


def glow(ctx, radius, inner, strength):
    """A soft halo: dense from the body's edge (inner) outwards, gone at radius."""
    g = cairo.RadialGradient(0, 0, 0, 0, 0, radius)
    t = inner / radius
    g.add_color_stop_rgba(0.0, *GLOW, 0.95 * strength)
    g.add_color_stop_rgba(t, *GLOW, 0.9 * strength)
    g.add_color_stop_rgba(t + (1 - t) * 0.35, *GLOW, 0.62 * strength)
    g.add_color_stop_rgba(t + (1 - t) * 0.7, *GLOW, 0.26 * strength)
    g.add_color_stop_rgba(1.0, *GLOW, 0.0)
    ctx.new_path()
    ctx.arc(0, 0, radius, 0, 2 * math.pi)
    ctx.set_source(g)
    ctx.fill()


def star(ctx, ray, diag, halo, core=7.6):
    """The spark: a big bright core with four short rays and four shorter diagonal ones, small
    in its cell so that a spark reads smaller than Pibbo. The rays' length is the twinkle; the
    halo swells and shrinks a little with it."""
    glow(ctx, halo, core + 4.5, 0.85 + 0.15 * (ray - 13) / 3)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    # rims are stroked first and the bodies filled over them, so the rim lies outside the body
    # and even the thin tips of the rays stay bright
    for shape, rim in ((lambda: _star_path(ctx, diag, core * 0.75, phase=45), 5.4),
                       (lambda: _star_path(ctx, ray, core), 6.6)):
        ctx.new_path()
        shape()
        rgba(ctx, ICE_RIM)
        ctx.set_line_width(rim)
        ctx.stroke()
    ctx.new_path()
    _star_path(ctx, diag, core * 0.75, phase=45)
    ctx.set_source_rgb(*ICE_MID)
    ctx.fill()
    ctx.new_path()
    _star_path(ctx, ray, core)
    body = cairo.RadialGradient(0, 0, 0, 0, 0, ray)
    body.add_color_stop_rgb(0.0, 1, 1, 1)
    body.add_color_stop_rgb(0.55, *ICE_LIGHT)
    body.add_color_stop_rgb(1.0, *ICE_MID)
    ctx.set_source(body)
    ctx.fill()
    hot = cairo.RadialGradient(0, 0, 0, 0, 0, core)
    hot.add_color_stop_rgba(0, 1, 1, 1, 1)
    hot.add_color_stop_rgba(0.6, 1, 1, 1, 0.9)
    hot.add_color_stop_rgba(1, 1, 1, 1, 0)
    ctx.new_path()
    ctx.arc(0, 0, core, 0, 2 * math.pi)
    ctx.set_source(hot)
    ctx.fill()


STARS = [  # ray, diagonal ray, halo radius: one smooth swell and fade over the four frames
    (16.0, 10.0, 20.5),
    (14.5, 11.0, 20.0),
    (13.0, 12.0, 19.5),
    (14.5, 11.0, 20.0),
]


# ---------------------------------------------------------------- snow puff

def _puff_blobs():
    """Directions, speeds and sizes of the lumps a puff is made of (fixed for all frames)."""
    rnd = random.Random(1224)
    blobs = []
    for i in range(14):
        a = 2 * math.pi * (i + rnd.uniform(-0.35, 0.35)) / 14
        blobs.append((a, rnd.uniform(0.55, 1.1), rnd.uniform(0.75, 1.25)))
    return blobs


# per frame: centre lump radius, lump distance, lump radius, lumps used, alpha, burst lines
PUFFS = [
    (12.0, 9.0, 6.0, 14, 1.0, 1.0),
    (17.0, 15.0, 8.5, 14, 1.0, 0.7),
    (21.0, 22.0, 11.0, 14, 1.0, 0.0),
    (0.0, 29.0, 9.0, 14, 0.8, 0.0),
    (0.0, 34.0, 5.0, 14, 0.62, 0.0),
    (0.0, 37.0, 2.6, 14, 0.45, 0.0),
]
PUFF_EDGE = (0.07, 0.22, 0.58)


def snow_cloud(ctx, lumps, alpha):
    """Lumps of snow that read as one cloud: one outline round them all, soft shading inside."""
    ctx.push_group()
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    for spread, strength in ((7.0, 0.22), (4.0, 0.3)):  # the glow, densest at the edge
        for x, y, r in lumps:
            ctx.new_path()
            ctx.arc(x, y, r + spread * min(1.0, r / 6), 0, 2 * math.pi)
            rgba(ctx, GLOW, strength)
            ctx.fill()
    for x, y, r in lumps:
        ctx.new_path()
        ctx.arc(x, y, r, 0, 2 * math.pi)
        rgba(ctx, PUFF_EDGE)
        ctx.set_line_width(2 * max(1.4, min(2.6, r * 0.3)))
        ctx.stroke()
    for x, y, r in lumps:
        ctx.new_path()
        ctx.arc(x, y, r, 0, 2 * math.pi)
        ctx.set_source(radial(x, y, r, WHITE, SNOW_SHADE, fx=-0.3, fy=-0.45, mid=(0.96, 0.98, 1.0)))
        ctx.fill()
    ctx.pop_group_to_source()
    ctx.paint_with_alpha(alpha)


def snow_puff(ctx, frame):
    centre, dist, size, count, alpha, lines = PUFFS[frame]
    blobs = _puff_blobs()[:count]
    if lines:
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        for a, sp, _ in blobs[::2]:
            r0 = dist + size + 3
            r1 = r0 + 7 + 8 * lines
            ctx.new_path()
            ctx.move_to(r0 * math.cos(a + 0.2), r0 * math.sin(a + 0.2))
            ctx.line_to(r1 * math.cos(a + 0.2), r1 * math.sin(a + 0.2))
            ctx.set_source_rgba(*PUFF_EDGE, 0.9)
            ctx.set_line_width(4.2)
            ctx.stroke_preserve()
            ctx.set_source_rgba(1, 1, 1, 1)
            ctx.set_line_width(2.0)
            ctx.stroke()
    lumps = []
    if centre:
        lumps.append((0, 0, centre))
    for a, sp, sz in blobs:
        # early frames keep the lumps together; later ones scatter them at their own speeds
        d = dist * (1 - 0.35 * (1 - sp)) if frame < 3 else dist * sp
        lumps.append((d * math.cos(a), d * math.sin(a), size * sz))
    if frame >= 3:
        for a, sp, sz in blobs[::2]:
            d = dist * sp * 0.55
            lumps.append((d * math.cos(a + 0.25), d * math.sin(a + 0.25), size * 0.5 * sz))
    if frame < 4:  # still one cloud, though it is tearing apart
        snow_cloud(ctx, lumps, alpha)
        return
    # scattered lumps are separate flakes of snow, faded together so overlaps stay faint
    ctx.push_group()
    for lump in lumps:
        snow_cloud(ctx, [lump], 1.0)
    ctx.pop_group_to_source()
    ctx.paint_with_alpha(alpha)


# ---------------------------------------------------------------- snowflakes
# Drawn for 22 pixels as much as for 34: six long arms with open space round the hub, one
# pair of long side branches each with room between them, a thin dark rim.

FLAKE_ARM = 39.0

# per flake: the hub (0 = arms joined at the centre, else the radius of a small open hexagon
# the arms grow from) and one pair of side branches per arm, as (where along the arm, length,
# angle off the arm). Every branch leans outwards, so its tip stays well inside its arm's sixth
# of the circle and never meets the neighbouring arm's branches, even blurred to 22 pixels.
FLAKES = [
    (0.0, (0.55, 14.0, 36)),
    (11.0, (0.70, 12.0, 38)),
    (0.0, (0.74, 11.0, 50)),
    (11.0, (0.62, 11.0, 40)),
]


def _flake_segments(kind):
    """Line segments of one arm pointing up; repeated six times round the centre."""
    L = FLAKE_ARM
    hub, (t, length, spread) = FLAKES[kind]
    segs = [((0, -hub), (0, -L))]
    if hub:  # one side of the hexagon, from this arm's foot to the next one's
        segs.append((_polar(hub, 0), _polar(hub, 60)))
    y = -L * t
    dx, dy = length * math.sin(math.radians(spread)), -length * math.cos(math.radians(spread))
    segs.append(((0, y), (-dx, y + dy)))
    segs.append(((0, y), (dx, y + dy)))
    return segs


def snowflake(ctx, kind):
    segs = _flake_segments(kind)

    def all_arms():
        ctx.new_path()
        for k in range(6):
            a = k * math.pi / 3
            ca, sa = math.cos(a), math.sin(a)
            for (x0, y0), (x1, y1) in segs:
                ctx.move_to(x0 * ca - y0 * sa, x0 * sa + y0 * ca)
                ctx.line_to(x1 * ca - y1 * sa, x1 * sa + y1 * ca)

    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    # the glow: wide, faint strokes under the rim, densest along the arms
    for width, strength in ((11.6, 0.16), (9.6, 0.26)):
        all_arms()
        rgba(ctx, GLOW, strength)
        ctx.set_line_width(width)
        ctx.stroke()
    all_arms()
    rgba(ctx, ICE_RIM)
    ctx.set_line_width(7.8)
    ctx.stroke()
    all_arms()
    ctx.set_source(radial(0, 0, 40, WHITE, ICE_LIGHT, fx=0, fy=0, mid=(0.94, 0.98, 1.0)))
    ctx.set_line_width(5.0)
    ctx.stroke()


# ---------------------------------------------------------------- bell

def bell(ctx):
    lw = 2.8
    # clapper under the mouth
    fill_outlined(ctx, lambda: ellipse(ctx, 3, 33, 7, 6.5), radial(3, 33, 7, GOLD_LIGHT, GOLD_DARK), lw)
    body = [(0, -26), (12, -22), (18, -8), (21, 10), (33, 25), (30, 30), (0, 31), (-30, 30),
            (-33, 25), (-21, 10), (-18, -8), (-12, -22)]
    g = linear(-32, 0, 32, 0, [(0, GOLD_DARK), (0.3, GOLD_LIGHT), (0.55, GOLD_MID), (1, GOLD_DARK)])
    fill_outlined(ctx, lambda: smooth_path(ctx, body), g, lw)
    # rim band
    g = linear(0, 20, 0, 33, [(0, GOLD_LIGHT), (1, GOLD_DARK)])
    fill_outlined(ctx, lambda: smooth_path(ctx, [(-33, 24), (0, 21), (33, 24), (34, 29), (0, 32), (-34, 29)]), g, lw)
    # shine
    ctx.new_path()
    smooth_path(ctx, [(-13, -12), (-16, 2), (-20, 15)], closed=False)
    ctx.set_source_rgba(1, 1, 0.9, 0.85)
    ctx.set_line_width(4.0)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.stroke()
    # holly leaves behind the bow
    for sx in (-1, 1):
        leaf = [(0, 0), (sx * 6, -5), (sx * 10, -3), (sx * 14, -8), (sx * 18, -4), (sx * 23, -6),
                (sx * 22, 0), (sx * 17, 3), (sx * 12, 2), (sx * 7, 4)]
        leaf = [(x, y - 26) for x, y in leaf]
        fill_outlined(ctx, lambda: smooth_path(ctx, leaf),
                      linear(0, -36, 0, -20, [(0, HOLLY_LIGHT), (1, HOLLY_DARK)]), lw * 0.8)
    # red bow: two loops, two tails, a knot
    for sx in (-1, 1):
        tail = [(sx * 2, -27), (sx * 9, -18), (sx * 13, -8), (sx * 8, -9), (sx * 5, -13), (sx * 1, -22)]
        fill_outlined(ctx, lambda: smooth_path(ctx, tail), linear(0, -27, 0, -8, [(0, CAP_MID), (1, CAP_DARK)]), lw)
        loop = [(0, -29), (sx * 9, -40), (sx * 20, -41), (sx * 22, -33), (sx * 14, -27), (sx * 4, -26)]
        fill_outlined(ctx, lambda: smooth_path(ctx, loop),
                      radial(sx * 12, -36, 12, CAP_LIGHT, CAP_DARK, fx=-0.2 * sx, fy=-0.3, mid=CAP_MID), lw)
    fill_outlined(ctx, lambda: ellipse(ctx, 0, -29, 5.5, 5), radial(0, -29, 6, CAP_LIGHT, CAP_DARK), lw)


# ---------------------------------------------------------------- the sheet

def cell_painters():
    """One painter per cell id, each drawing into a 96 x 96 cell space."""
    P = []
    side, front = pibbo.draw_side, pibbo.draw_front
    for pose in pibbo.idle_poses():
        P.append(lambda c, p=pose: penguin_cell(c, side, p, 0.76, -4))
    for pose in pibbo.walk_poses():
        P.append(lambda c, p=pose: penguin_cell(c, side, p, 0.76, -4))
    for pose in pibbo.tumble_poses():
        P.append(lambda c, p=pose: penguin_cell(c, side, p, 0.74, -8))
    for pose in pibbo.wave_poses():
        P.append(lambda c, p=pose: penguin_cell(c, front, p, 0.74, -8))
    P.append(lambda c: penguin_cell(c, pibbo.draw_head_icon, pibbo.Pose(), 1.08, -29, 5))
    for s in STARS:
        P.append(lambda c, s=s: (c.translate(48, 48), star(c, *s)))
    for f in range(6):
        P.append(lambda c, f=f: (c.translate(48, 48), snow_puff(c, f)))
    for k in range(4):
        P.append(lambda c, k=k: (c.translate(48, 48), c.rotate(math.radians(8 * k)), snowflake(c, k)))
    P.append(lambda c: (c.translate(48, 50), bell(c)))
    assert len(P) == CELL_COUNT
    return P


def make_sheet(path):
    surf, ctx = new_surface(SHEET_W, SHEET_H)
    for cell_id, paint_cell in enumerate(cell_painters()):
        x, y = cell_origin(cell_id)
        ctx.save()
        # a one-pixel clear margin keeps linear filtering from bleeding between cells
        ctx.rectangle(x + 1, y + 1, CELL - 2, CELL - 2)
        ctx.clip()
        ctx.translate(x, y)
        paint_cell(ctx)
        ctx.restore()
    surf.flush()
    check_margins(surf)
    save_rgba(surf, path, (SHEET_W, SHEET_H))


def check_margins(surf):
    """Every figure must sit inside its cell: the ring 2 px inside the border stays clear."""
    data = surf.get_data()
    stride = surf.get_stride()
    bad = set()
    for cell_id in range(CELL_COUNT):
        x0, y0 = cell_origin(cell_id)
        for i in range(2, CELL - 2):
            for (x, y) in ((x0 + i, y0 + 2), (x0 + i, y0 + CELL - 3), (x0 + 2, y0 + i), (x0 + CELL - 3, y0 + i)):
                if data[y * stride + x * 4 + 3] >= 40:
                    bad.add(cell_id)
    assert not bad, f"cells touching their border: {sorted(bad)}"
