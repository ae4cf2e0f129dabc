"""Elves put out a sheaf of oats and fill the bird table; the garden birds flock to the feast."""
import math
from lib import *

NAME = "Food for the birds"


def sheaf(cr, x, y, s=1.0):
    """A Christmas sheaf of oats on top of a pole, tied with a red ribbon."""
    for i in range(23):
        a = -1.0 + i * 2.0 / 22
        cx, cy = x + math.sin(a) * 30 * s, y - 95 * s
        ex, ey = x + math.sin(a) * 80 * s, y - 50 * s + abs(a) * 30 * s
        cr.move_to(x, y + 20 * s); cr.curve_to(cx, cy, cx + (ex - cx) * 0.5, cy, ex, ey)
        setc(cr, "#b88a34"); cr.set_line_width(2.0); cr.stroke()
        for k in range(4):
            t_ = 0.72 + k * 0.09
            px = (1 - t_) ** 3 * x + 3 * (1 - t_) ** 2 * t_ * cx + 3 * (1 - t_) * t_ ** 2 * (cx + (ex - cx) * 0.5) + t_ ** 3 * ex
            py = (1 - t_) ** 3 * (y + 20 * s) + 3 * (1 - t_) ** 2 * t_ * cy + 3 * (1 - t_) * t_ ** 2 * cy + t_ ** 3 * ey
            ellipse(cr, px, py + 4 * s, 3 * s, 5.5 * s); fs(cr, "#ecc85a", 0.8)
    poly(cr, [(x - 12 * s, y), (x + 12 * s, y), (x + 8 * s, y + 50 * s), (x - 8 * s, y + 50 * s)]); fs(cr, "#d8b050", 1.4)
    cr.rectangle(x - 13 * s, y + 4 * s, 26 * s, 8 * s); fs(cr, "red", 1.2)


def draw(cr, rng):
    sky(cr, "dawn")
    sun(cr, 120, 240, 30, "#ffd9a0")
    hills(cr, rng, 240, 40, "#f4ece6", "#d8c4c8", bumps=2)
    far_firs(cr, rng, 262, 0, 960, (30, 70), "#8a8aa0", snow=True)
    house(cr, 250, 330, 220, 110, "#c25a48", "#4a4650", roof_h=80, windows=3, lit=True, smoke=True,
          curtains="white", wreath=True)
    ground(cr, 330, rng=rng, wave=3)
    snow_texture(cr, rng_for(6000 + 7), 0, 400, 460, 540)
    snow_texture(cr, rng_for(6000 + 7), 800, 420, 960, 560)
    footprints(cr, [(60 + k * 24, 560 - k * 6) for k in range(9)], 0.9)
    tufts(cr, rng_for(7000 + 7), 30, 420, 420, 560, 12)
    fence(cr, 0, 960, 380, 40)
    # a birch-like bare tree full of birds on the right
    bare_tree(cr, rng, 800, 560, 380, "#5a4436", depth=6)
    kinds = ["bullfinch", "bluetit", "sparrow", "bullfinch", "robin", "bluetit", "sparrow", "bullfinch"]
    for i, (bx, by) in enumerate(((700, 300), (760, 250), (850, 230), (900, 320), (740, 360), (820, 300),
                                  (680, 420), (890, 400))):
        bird(cr, bx, by, 1.6, kind=kinds[i], facing="left" if i % 2 else "right")
    # bird table (a little house on a post) with seeds and birds
    line(cr, 470, 600, 470, 400, "wood_dk", 10)
    cr.rectangle(400, 396, 140, 12); fs(cr, "wood", 1.6)
    for px in (410, 524):
        line(cr, px, 396, px, 336, "wood", 6)
    poly(cr, [(388, 340), (470, 290), (552, 340)]); fs(cr, "red", 1.8)
    roof_snow(cr, [(388, 340), (470, 290), (552, 340)], 10)
    for i in range(30):
        circle(cr, rng.uniform(410, 530), rng.uniform(388, 395), 2); setc(cr, "#a87a3a"); cr.fill()
    bird(cr, 440, 394, 1.5, kind="bluetit")
    bird(cr, 500, 394, 1.5, kind="bullfinch", facing="left")
    bird(cr, 470, 286, 1.4, kind="sparrow")
    # the sheaf on its pole and the elves
    line(cr, 640, 600, 640, 330, "wood_dk", 8)
    sheaf(cr, 640, 290, 1.0)
    for i, (bx, by, k) in enumerate(((600, 232, "sparrow"), (680, 240, "bullfinch"), (640, 220, "bluetit"))):
        bird(cr, bx, by, 1.3, kind=k, facing="left" if i else "right")
    e1 = elf(cr, 560, 610, 1.55, facing="right", arms="reach", coat="#6d7f96", scarf="red")
    circle(cr, e1["rhand"][0] + 6, e1["rhand"][1] - 4, 3); setc(cr, "#a87a3a"); cr.fill()
    e2 = elf(cr, 300, 620, 1.5, facing="right", arms="hold", girl=True, coat="#5a8a5a")
    bowl(cr, e2["rhand"][0] - 4, e2["rhand"][1] + 14, 50, "#e8c25a", "nuts", "red")
    # birds pecking on the snow, a squirrel-coloured cat watching from the corner
    for i in range(7):
        bird(cr, 90 + i * 52 + rng.uniform(-10, 10), 600 + rng.uniform(-20, 20), 1.3,
             kind=rng.choice(["sparrow", "bullfinch", "dove"]), facing=rng.choice(["left", "right"]))
    for i in range(40):
        circle(cr, rng.uniform(60, 440), rng.uniform(585, 630), 1.8); setc(cr, "#a87a3a"); cr.fill()
    cat(cr, 910, 630, 1.3, fur="#e0a050")
    # a nesting box on the trunk and a hanging seed ball
    rrect(cr, 770, 430, 60, 70, 4); fs(cr, "#5a8a5a", 1.6)
    poly(cr, [(762, 434), (800, 404), (838, 434)]); fs(cr, "red", 1.6)
    circle(cr, 800, 456, 9); fs(cr, "#2a1a14", 1.2)
    bird(cr, 800, 430, 1.3, kind="bluetit", facing="left")
    line(cr, 712, 330, 712, 400, "ink", 1.2)
    circle(cr, 712, 410, 12); fs(cr, "#c8a060", 1.4)
    for i in range(8):
        circle(cr, 706 + (i % 3) * 6, 404 + (i // 3) * 6, 1.6); setc(cr, "#6a4a2a"); cr.fill()
    bird(cr, 690, 430, 1.2, kind="bluetit")
    snowman(cr, 890, 520, 0.55, scarf="blue", hat=None, broom=False)
    bush(cr, rng, 60, 470, 120, berries="red")
    penguin(cr, 180, 520, 0.62)
    bird(cr, 360, 120, 1.5, kind="crow", flying=True)
    bird(cr, 420, 150, 1.2, kind="dove", flying=True, facing="left")
    # a flight of birds and traces in the snow
    r2 = rng_for(5000 + 7)
    flock(cr, r2, 600, 60, 9, 9, facing="left")
    flock(cr, r2, 170, 90, 5, 7, facing="right")
