"""In the garden the elves dress the big spruce with lights and baubles while the house looks on."""
import math
from lib import *

NAME = "The tree in the garden"


def light_string(cr, rng, x0, y0, x1, y1, sag, n):
    cr.move_to(x0, y0)
    cr.curve_to(x0 + (x1 - x0) / 3, y0 + sag * 1.3, x0 + 2 * (x1 - x0) / 3, y1 + sag * 1.3, x1, y1)
    setc(cr, "#1e3a24"); cr.set_line_width(1.4); cr.stroke()
    for i in range(1, n):
        t = i / n
        x = x0 + (x1 - x0) * t
        y = y0 + (y1 - y0) * t + sag * 4 * t * (1 - t)
        col = ["#ffd060", "#ff7060", "#80c0ff", "#a0ff90"][i % 4]
        glow(cr, x, y, 12, col, 0.6)
        circle(cr, x, y + 2, 3); setc(cr, col); cr.fill()


def draw(cr, rng):
    sky(cr, "evening")
    stars(cr, rng, 60, y1=200, big=5)
    moon(cr, 120, 80, 26)
    hills(cr, rng, 260, 30, "#e0e6f2", "#b4c0d8", bumps=2)
    far_firs(cr, rng, 282, 0, 960, (30, 60), "#56688a")
    house(cr, 200, 400, 340, 150, "#e9d7b0", "#7a3328", roof_h=110, windows=3, lit=True, smoke=True,
          curtains="red", wreath=True, candles=True, beams=True, chimney_over=True)
    barn(cr, 820, 380, 200, 110, lit=True)
    ground(cr, 400, rng=rng, wave=3)
    fence(cr, 380, 700, 440, 36)
    # the big garden spruce
    a = fir(cr, 560, 600, 440, snow=True)
    top = a["top"][1]
    for k in range(5):
        t = 0.22 + k * 0.16
        yy = top + 440 * t * 0.85
        half = a["width"] / 2 * t * 0.95
        light_string(cr, rng, 560 - half, yy, 560 + half, yy + 30, 14, 9)
    for i in range(22):
        t = rng.uniform(0.2, 0.92)
        yy = top + 440 * t * 0.85
        half = a["width"] / 2 * t * 0.8
        bauble(cr, 560 + rng.uniform(-half, half), yy, 7, rng.choice(["red", "gold", "blue_lt", "white", "#c060a0"]))
    star(cr, 560, top - 6, 24, "gold")
    # ladder against the tree with an elf hanging a bauble, elves below with boxes
    for sx in (700, 760):
        line(cr, sx, 610, sx - 60, 330, "wood_dk", 7)
    for k in range(8):
        y = 590 - k * 34
        t = (610 - y) / 280
        line(cr, 700 - 60 * t, y, 760 - 60 * t, y, "wood_dk", 5)
    e = elf(cr, 690, 420, 1.25, facing="left", arms="reach", coat="#6d7f96", legs="stand")
    bauble(cr, e["rhand"][0], e["rhand"][1] + 2, 9, "red")
    b = elf(cr, 820, 612, 1.4, facing="left", arms=((-6, -104), (10, -104)), coat="#5a8a5a", girl=True)
    rrect(cr, b["rhand"][0] - 40, b["rhand"][1] - 36, 60, 36, 4); fs(cr, "#c8a070", 1.6)
    for i in range(4):
        bauble(cr, b["rhand"][0] - 32 + i * 14, b["rhand"][1] - 48, 6, ["red", "gold", "blue_lt", "white"][i])
    person(cr, 340, 620, 1.0, child=True, facing="right", coat="#d9623a", hat="bobble", arms="up")
    person(cr, 260, 630, 1.1, facing="right", coat="#3a5a8c", hat="#e8dcc0", arms="hold", scarf="gold")
    snowman(cr, 100, 630, 0.9, scarf="red")
    present_pile(cr, rng, 560, 632, 3, 44)
    bird(cr, 420, 436, 1.4, kind="bullfinch")
    penguin(cr, 900, 630, 0.62, facing="left")
    snowfall(cr, rng, 110)
