"""The frost pattern: feathery frost ferns grown from the window's edges, light on dark grey.

Each fern is a gently curving stem that sprouts side branches at a crystal's sixty-odd
degrees, which sprout their own smaller branches in turn, so the lines look like ice
feathers rather than noise. Everything comes from one seeded generator.
"""
import math
import random

import cairo
from PIL import Image, ImageChops, ImageFilter

W, H = 960, 640
SEED = 1224
MAX_DEPTH = 3


class Fern:
    """Accumulates the strokes of all ferns: (points, width, brightness) polylines."""

    def __init__(self, rnd):
        self.rnd = rnd
        self.strokes = []

    def grow(self, x, y, angle, length, depth, bright):
        rnd = self.rnd
        step = 2.5 if depth < 2 else 1.8
        bend = rnd.uniform(-0.011, 0.011) * (1 + depth)
        spacing = max(4.0, length * rnd.uniform(0.06, 0.085)) if depth < MAX_DEPTH else 1e9
        width0 = (2.3, 1.4, 0.95, 0.7)[depth]
        side = 1 if rnd.random() < 0.5 else -1
        points = [(x, y, width0, bright)]
        self._walk(x, y, angle, length, depth, bright, step, bend, spacing, side, points)
        self._emit(points)

    def _emit(self, points):
        """One stroke per few steps, so the branch tapers without beads at every joint."""
        for i in range(0, len(points) - 1, 6):
            chunk = points[i:i + 7]
            self.strokes.append(([(p[0], p[1]) for p in chunk], chunk[0][2], chunk[0][3]))

    def _walk(self, x, y, angle, length, depth, bright, step, bend, spacing, side, points):
        """March along the branch, sprouting side branches as it goes."""
        rnd = self.rnd
        width0 = points[0][2]
        travelled, next_branch = 0.0, spacing * rnd.uniform(0.8, 1.6)
        while travelled < length:
            t = travelled / length
            angle += bend + rnd.gauss(0, 0.035 if depth == 0 else 0.05)
            nx, ny = x + step * math.cos(angle), y + step * math.sin(angle)
            points.append((nx, ny, width0 * (1 - 0.65 * t), bright * (1 - 0.45 * t)))
            x, y = nx, ny
            travelled += step
            if not (-60 < x < W + 60 and -60 < y < H + 60):
                return
            if travelled >= next_branch and depth < MAX_DEPTH:
                next_branch += spacing * rnd.uniform(0.75, 1.25)
                remain = 1 - t
                sub = length * rnd.uniform(0.22, 0.36) * (0.35 + 0.65 * remain) * (0.8 if depth else 1)
                if sub < 4:
                    continue
                spread = math.radians(rnd.uniform(52, 68))
                # feathers: both sides on the main stems, alternating further out
                sides = (1, -1) if depth == 0 or rnd.random() < 0.55 else (side,)
                side = -side
                for s in sides:
                    self.grow(x, y, angle + s * spread, sub * rnd.uniform(0.8, 1.15), depth + 1,
                              bright * rnd.uniform(0.6, 0.72))
                if depth == 0 and rnd.random() < 0.035:
                    # a fork: a second stem as strong as the first, how ferns fan out
                    self.grow(x, y, angle + rnd.choice((-1, 1)) * rnd.uniform(0.4, 0.7),
                              (length - travelled) * rnd.uniform(0.6, 0.9), 0, bright * 0.95)


def seeds(rnd):
    """Roots along the four edges pointing inwards, and a few scattered inside."""
    out = []
    for i in range(18):
        edge = i % 4
        u = (i // 4 + rnd.uniform(0.1, 0.9)) / 5
        if edge == 0:
            x, y, a = u * W, -4, math.pi / 2
        elif edge == 1:
            x, y, a = W + 4, u * H, math.pi
        elif edge == 2:
            x, y, a = u * W, H + 4, -math.pi / 2
        else:
            x, y, a = -4, u * H, 0.0
        out.append((x, y, a + rnd.uniform(-0.7, 0.7), rnd.uniform(200, 400), 0.9, 0))
    for i in range(6):
        x = W * (0.25 + 0.25 * (i % 3)) + rnd.uniform(-60, 60)
        y = H * (0.35 + 0.3 * (i // 3)) + rnd.uniform(-50, 50)
        out.append((x, y, rnd.uniform(0, 2 * math.pi), rnd.uniform(110, 200), 0.8, 0))
    # small ice needles between the ferns, so no part of the glass is bare
    for _ in range(45):
        out.append((rnd.uniform(0, W), rnd.uniform(0, H), rnd.uniform(0, 2 * math.pi),
                    rnd.uniform(30, 70), 0.6, 1))
    return out


def draw_lines(strokes):
    surf = cairo.ImageSurface(cairo.FORMAT_A8, W, H)
    ctx = cairo.Context(surf)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    for points, w, b in strokes:
        ctx.set_line_width(max(0.45, w))
        ctx.set_source_rgba(0, 0, 0, max(0.12, min(1.0, b)))
        ctx.move_to(*points[0])
        for p in points[1:]:
            ctx.line_to(*p)
        ctx.stroke()
    surf.flush()
    stride = surf.get_stride()
    return Image.frombuffer("L", (W, H), bytes(surf.get_data()), "raw", "L", stride, 1)


def background(rnd):
    """Dark grey with a slow, cloudy variation, like breath on cold glass."""
    small = Image.new("L", (16, 11))
    small.putdata([int(rnd.uniform(34, 62)) for _ in range(16 * 11)])
    return small.resize((W, H), Image.BICUBIC).filter(ImageFilter.GaussianBlur(20))


def make_frost(path):
    rnd = random.Random(SEED)
    fern = Fern(rnd)
    for x, y, a, length, bright, depth in seeds(rnd):
        fern.grow(x, y, a, length, depth, bright)
    lines = draw_lines(fern.strokes)
    glow = lines.filter(ImageFilter.GaussianBlur(5)).point(lambda v: int(v * 0.4))
    haze = lines.filter(ImageFilter.GaussianBlur(16)).point(lambda v: int(v * 0.3))
    crisp = lines.point(lambda v: int(v * 0.85))
    picture = ImageChops.add(ImageChops.add(ImageChops.add(background(rnd), haze), glow), crisp)
    picture.save(path, format="PNG", compress_level=9)
    from paint import check_png
    check_png(path, (W, H), "L")
