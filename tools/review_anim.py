#!/usr/bin/python3
"""Every animation of the sprite sheet played the way the game plays it, for a human to judge
in motion: animated GIFs at the game's size and timing, written to out/review/anim/.

  tools/review_anim.py            make every animation
  tools/review_anim.py NAME ...   make only the named ones (see SCENES below)

The backgrounds are the real frost: the frost pattern tinted by a card's coarse colours the
way the game builds its overlay, over the palest card of all fifty (the last level's) and
over the darkest. Sprites are sampled as the renderer's linear filter does (one bilinear tap per screen
pixel, no mipmaps), at their drawing sizes, frame choice and step timing. Each GIF shows the
scene at 1:1 on both frosts and, below, the palest one enlarged twice. Strips of every frame are
in tools/review.py sprites_in_game.
"""
import math
import os
import sys

from PIL import Image, ImageDraw

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import review  # noqa: E402

OUT = os.path.join(review.OUT, "anim")
SCENE_W, SCENE_H = 300, 110
ZOOM = 2


def sheet():
    return review.load("sprites.png").convert("RGBA")


def draw_sprite(base, cells, cell, cx, cy, size, angle=0.0, flipped=False, alpha=255):
    """One sprite drawn like the game: centred, size x size, turned clockwise by angle."""
    src = cells[cell]
    half = int(math.ceil(size * 0.72)) + 2
    x0, y0 = int(math.floor(cx)) - half, int(math.floor(cy)) - half
    n = 2 * half
    a = math.radians(angle)
    ca, sa = math.cos(a), math.sin(a)
    k = 96.0 / size
    # a screen point relative to the sprite centre, turned back and scaled into the cell
    # (the transform samples at pixel centres itself)
    ox, oy = x0 - cx, y0 - cy
    fx = -1.0 if flipped else 1.0
    coeffs = (fx * k * ca, fx * k * sa, fx * k * (ox * ca + oy * sa) + 48,
              -k * sa, k * ca, k * (-ox * sa + oy * ca) + 48)
    patch = src.transform((n, n), Image.AFFINE, coeffs, resample=Image.BILINEAR)
    if alpha < 255:
        patch.putalpha(patch.getchannel("A").point(lambda v: v * alpha // 255))
    layer = Image.new("RGBA", base.size)
    layer.paste(patch, (x0, y0))
    base.alpha_composite(layer)


def thick_line(base, colour, x1, y1, x2, y2, width):
    dx, dy = x2 - x1, y2 - y1
    length = max(0.01, math.hypot(dx, dy))
    ox, oy = -dy / length * width * 0.5, dx / length * width * 0.5
    layer = Image.new("RGBA", base.size)
    ImageDraw.Draw(layer).polygon([(x1 + ox, y1 + oy), (x1 - ox, y1 - oy), (x2 - ox, y2 - oy),
                                   (x2 + ox, y2 + oy)], fill=colour)
    base.alpha_composite(layer)


def edge_line(base, y, x0=0, x1=None):
    """A claimed edge as the game draws it: a gold stroke with a dark shadow."""
    x1 = base.width if x1 is None else x1
    d = ImageDraw.Draw(base, "RGBA")
    d.rectangle((x0, y - 3, x1, y + 2), fill=(50, 14, 8, 190))
    d.rectangle((x0, y - 1, x1, y), fill=(255, 214, 120, 255))


def trail_line(base, y, x0, points):
    """The line being drawn: red and white in groups of three cells, with its shadow."""
    d = ImageDraw.Draw(base, "RGBA")
    d.rectangle((x0 - 1, y - 3, x0 + 4 * points + 4, y + 2), fill=(60, 0, 0, 220))
    for i in range(points):
        colour = (214, 24, 36, 255) if (i // 3) % 2 == 0 else (255, 250, 245, 255)
        d.rectangle((x0 + 4 * (i + 1), y - 2, x0 + 4 * (i + 1) + 3, y + 1), fill=colour)


# ---------------------------------------------------------------- scenes
# Each scene draws step s of its loop onto a background and names its step count.

def scene_idle(base, cells, s):
    edge_line(base, 80)
    draw_sprite(base, cells, (s // 12) % 4, 90, 66, 44)
    draw_sprite(base, cells, (s // 12) % 4, 210, 66, 44, flipped=True)


def scene_walk(base, cells, s):
    """Walking right at the game's pace (0.62 cells a step, a frame every 3 cells), then
    standing still for a second, then walking on: walk and idle frames must line up."""
    edge_line(base, 80)
    walk_steps = 150
    moving = s < walk_steps
    cells_moved = int(0.62 * min(s, walk_steps))
    x = 20 + 4 * (cells_moved % 70)
    frame = 4 + (cells_moved // 3) % 8 if moving else (s // 12) % 4
    draw_sprite(base, cells, frame, x, 66, 44)


def scene_wait(base, cells, s):
    """Standing in the frost while the fuse burns: the picture switches between walk and idle
    frames from step to step, so the body and cap must not jump between them."""
    trail_line(base, 80, 0, 40)
    k = (s // 6) % 16
    frame = 4 + k // 2 if k % 2 else (s // 12) % 4
    draw_sprite(base, cells, frame, 170, 66, 44)


def scene_tumble(base, cells, s):
    edge_line(base, 80)
    draw_sprite(base, cells, 12 + min(s // 8, 7), 110, 66, 46)
    if 1 <= s <= 35:
        draw_sprite(base, cells, 29 + s // 6, 126, 80, 60)


def scene_sparks(base, cells, s):
    """Two sparks running along an edge next to Pibbo, for their size and their twinkle."""
    edge_line(base, 70)
    draw_sprite(base, cells, 0, 40, 56, 44)
    for k, age0 in enumerate((0, 37)):
        age = s + age0
        x = 90 + (age * 1.1) % 200
        draw_sprite(base, cells, 25 + (age // 4) % 4, x, 70, 58, angle=7 * age)


def scene_fuse(base, cells, s):
    """The fuse burning along the red-and-white line towards Pibbo."""
    edge_line(base, 80, 0, 24)
    trail_line(base, 80, 20, 60)
    draw_sprite(base, cells, 0, 270, 66, 44)
    point = min(int(s * 0.4), 59)
    draw_sprite(base, cells, 25 + (s // 4) % 4, 20 + 4 * (point + 1) + 2, 80, 26)


def scene_storm(base, cells, s):
    """A snowstorm: the bar and its five turning flakes, drifting over the frost."""
    t = s / 120 * 2 * math.pi
    ax, ay = 50 + 20 * math.sin(t), 30 + 10 * math.cos(t)
    bx, by = 250 - 15 * math.sin(t), 80 - 12 * math.sin(t)
    thick_line(base, (20, 30, 110, 200), ax, ay, bx, by, 9)
    thick_line(base, (255, 255, 255, 255), ax, ay, bx, by, 5)
    for i in range(5):
        x, y = ax + (bx - ax) * 0.25 * i, ay + (by - ay) * 0.25 * i
        angle = s * 3 + 40 * i if i % 2 == 0 else s * -4 + 40 * i
        draw_sprite(base, cells, 35 + (s // 6 + i) % 4, x, y, 34 if i in (0, 4) else 22, angle=angle)


def scene_claim(base, cells, s):
    """Rising flakes over a freshly claimed area, fading as they rise."""
    for i in range(8):
        life = 90 - (s + 11 * i) % 90
        x = 25 + 36 * i + 6 * math.sin(life / 9 + i)
        y = 100 - (90 - life) * 1.0
        alpha = 255 if life >= 64 else 4 * life
        draw_sprite(base, cells, 35 + i % 4, x, y, 22, angle=6 * life, alpha=alpha)


def scene_wave(base, cells, s):
    draw_sprite(base, cells, 20 + (s // 10) % 4, 80, 55, 70)
    draw_sprite(base, cells, 20 + (s // 10 + 2) % 4, 220, 55, 70, flipped=True)


SCENES = [  # name, painter, steps in the loop
    ("idle", scene_idle, 96),
    ("walk", scene_walk, 210),
    ("wait_in_frost", scene_wait, 96),
    ("tumble", scene_tumble, 150),
    ("sparks", scene_sparks, 192),
    ("fuse", scene_fuse, 160),
    ("storm", scene_storm, 240),
    ("claim_flakes", scene_claim, 180),
    ("wave", scene_wave, 80),
]


def frost_tiles():
    """The palest frost and the darkest, cut to the scene's size."""
    palest = review.real_frost(review.palest_card())
    darkest = review.real_frost(review.palest_card(darkest=True))
    return [f.crop((300, 200, 300 + SCENE_W, 200 + SCENE_H)) for f in (palest, darkest)]


def render(painter, steps, cells, tiles):
    frames = []
    for s in range(0, steps, 2):
        row = []
        for tile in tiles:
            pic = tile.copy()
            painter(pic, cells, s)
            row.append(pic)
        out = Image.new("RGBA", (SCENE_W * 2 + 8, SCENE_H + 8 + SCENE_H * ZOOM), review.DARK)
        out.paste(row[0], (0, 0))
        out.paste(row[1], (SCENE_W + 8, 0))
        out.paste(row[0].resize((SCENE_W * ZOOM, SCENE_H * ZOOM), Image.NEAREST), (4, SCENE_H + 8))
        frames.append(out.convert("RGB"))
    return frames


def main(argv):
    os.makedirs(OUT, exist_ok=True)
    wanted = argv[1:] or [name for name, _, _ in SCENES]
    pic = sheet()
    cells = [pic.crop(review.cell_box(i)) for i in range(40)]
    tiles = frost_tiles()
    for name, painter, steps in SCENES:
        if name not in wanted:
            continue
        frames = render(painter, steps, cells, tiles)
        # one palette for the whole loop, taken from frames across it, so colours hold still
        # and from the sprites themselves, so small figures keep their own colours
        sample = frames[::max(1, len(frames) // 8)]
        board = Image.new("RGB", (max(frames[0].width, pic.width),
                                  frames[0].height * len(sample) + 4 * pic.height))
        for k, f in enumerate(sample):
            board.paste(f, (0, k * f.height))
        for k in range(4):
            board.paste(pic.convert("RGB"), (0, frames[0].height * len(sample) + k * pic.height))
        palette = board.quantize(256, method=Image.Quantize.MEDIANCUT)
        frames = [f.quantize(palette=palette, dither=Image.Dither.NONE) for f in frames]
        path = os.path.join(OUT, name + ".gif")
        # two game steps per GIF frame: 33.3 ms, kept on average by alternating 30 and 40 ms
        durations = [30 if i % 3 != 2 else 40 for i in range(len(frames))]
        frames[0].save(path, save_all=True, append_images=frames[1:], duration=durations,
                       loop=0, optimize=False)
        strip = Image.new("RGB", (frames[0].width, (SCENE_H + 4) * 8), (0, 0, 0))
        for k in range(8):
            f = frames[k * len(frames) // 8]
            strip.paste(f.convert("RGB").crop((0, 0, f.width, SCENE_H)), (0, k * (SCENE_H + 4)))
        strip.save(os.path.join(OUT, name + "_strip.png"))
        print(path)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
