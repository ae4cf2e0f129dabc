#!/usr/bin/python3
"""Makes the desktop icons: Pibbo's head with his cap on a round patch of frost.

  assets/icons/vinterkort_N.png   N x N RGBA for N in 16 22 24 32 48 64 128 256 512
  assets/icons/vinterkort.svg     the same drawing as vectors, for any size

The head is the lives-counter head of the sprite sheet (tools/art/pibbo.py), so the icon and
the game show the same penguin. Small sizes get a thicker outline so the face still reads.
Run through tools/assets.py regen icons; the same sources always give the same bytes.
"""
import math
import os
import sys

import cairo

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tools", "art"))

import pibbo  # noqa: E402
from paint import OUTLINE, ICE_LIGHT, ICE_MID, ICE_DARK, WHITE, rgba, radial, fluffy_points, smooth_path, save_rgba  # noqa: E402

OUT = os.path.join(ROOT, "assets", "icons")
SIZES = (16, 22, 24, 32, 48, 64, 128, 256, 512)
UNITS = 100.0  # the drawing is made in a 100 x 100 square of units


def outline_width(size):
    """Outline in head units: about one pixel at 16, finer as the icon grows."""
    px = 100.0 / size * 0.75  # units per pixel, scaled to the head below
    return max(pibbo.LW * 0.8, min(px * 1.6, 6.0))


# Head disc centre and size in icon units; the cap and pompom reach up and right out of the
# frost patch, which rings the face.
HEAD_X, HEAD_Y, HEAD_SCALE = 46.0, 58.0, 1.1
PATCH_R = 36.0


def frost_patch(ctx, lw):
    """A round, softly scalloped patch of frost behind the head, lit from the upper left."""
    pts = fluffy_points(HEAD_X, HEAD_Y, PATCH_R, 12, 0.035)
    ctx.new_path()
    smooth_path(ctx, pts)
    ctx.set_source(radial(HEAD_X, HEAD_Y, PATCH_R, ICE_LIGHT, ICE_DARK, fx=-0.35, fy=-0.5, mid=ICE_MID))
    ctx.fill_preserve()
    rgba(ctx, OUTLINE)
    ctx.set_line_width(lw)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.stroke()
    # a few frost sparkles on the patch
    for x, y, r in ((17, 50, 3.2), (75, 74, 2.8), (27, 84, 2.4)):
        ctx.save()
        ctx.translate(x, y)
        ctx.new_path()
        for k in range(4):
            a = k * math.pi / 2
            ctx.move_to(0, 0)
            ctx.line_to(r * math.cos(a), r * math.sin(a))
        rgba(ctx, WHITE, 0.9)
        ctx.set_line_width(r * 0.45)
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        ctx.stroke()
        ctx.restore()


def draw_icon(ctx, size):
    """The whole icon in the 100-unit square; size decides only the outline weights."""
    lw_units = outline_width(size)
    frost_patch(ctx, lw_units * HEAD_SCALE * 0.9)
    ctx.save()
    # the head disc sits at (0, -19) in head units; its ink spans x -30..42 and y -61..7
    ctx.translate(HEAD_X, HEAD_Y + 19 * HEAD_SCALE)
    ctx.scale(HEAD_SCALE, HEAD_SCALE)
    saved = pibbo.LW
    pibbo.LW = lw_units
    try:
        pibbo.draw_head_icon(ctx, pibbo.Pose())
    finally:
        pibbo.LW = saved
    ctx.restore()


def make_png(size):
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, size, size)
    ctx = cairo.Context(surf)
    ctx.set_antialias(cairo.ANTIALIAS_GRAY)
    ctx.scale(size / UNITS, size / UNITS)
    draw_icon(ctx, size)
    save_rgba(surf, os.path.join(OUT, f"vinterkort_{size}.png"), (size, size))


def make_svg():
    path = os.path.join(OUT, "vinterkort.svg")
    surf = cairo.SVGSurface(path, 128, 128)
    surf.restrict_to_version(cairo.SVG_VERSION_1_1)
    surf.set_document_unit(cairo.SVG_UNIT_PX)
    ctx = cairo.Context(surf)
    ctx.scale(128 / UNITS, 128 / UNITS)
    draw_icon(ctx, 128)
    surf.finish()


def main():
    os.makedirs(OUT, exist_ok=True)
    for size in SIZES:
        make_png(size)
    make_svg()
    print("made", len(SIZES), "PNG icons and the SVG icon")
    return 0


if __name__ == "__main__":
    sys.exit(main())
