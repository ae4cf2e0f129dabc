"""The Christmas Eve table is laid: candles, hearts, rice pudding with cherry sauce and the
almond present, and a tiny nisse lighting the candles."""
import math
from lib import *

NAME = "The Christmas Eve table"


def marzipan_pig(cr, x, y, s=1.0):
    ellipse(cr, x, y - 12 * s, 18 * s, 12 * s); fs(cr, "#f2b0b8", 1.4)
    circle(cr, x + 16 * s, y - 16 * s, 9 * s); fs(cr, "#f2b0b8", 1.4)
    ellipse(cr, x + 24 * s, y - 15 * s, 4 * s, 5 * s); fs(cr, "#e890a0", 1.2)
    circle(cr, x + 16 * s, y - 19 * s, 1.3 * s); fs(cr, "ink", 0)
    poly(cr, [(x + 10 * s, y - 23 * s), (x + 14 * s, y - 30 * s), (x + 17 * s, y - 24 * s)]); fs(cr, "#f2b0b8", 1.2)
    for lx in (-10, -2, 6, 12):
        cr.rectangle(x + lx * s, y - 4 * s, 4 * s, 5 * s); fs(cr, "#f2b0b8", 1.0)
    poly(cr, [(x - 6 * s, y - 22 * s), (x + 4 * s, y - 30 * s), (x + 2 * s, y - 20 * s)]); fs(cr, "red", 1.0)


def chair_back(cr, x, y, s=1.0, col="#8a5a34"):
    """A ladder-back chair seen from behind at the near side of the table, feet at y."""
    for lx in (-34, 34):
        rrect(cr, x + lx * s - 5 * s, y - 190 * s, 10 * s, 190 * s, 3 * s); fs(cr, col, 1.6)
        circle(cr, x + lx * s, y - 194 * s, 7 * s); fs(cr, col, 1.6)
    for k in range(3):
        rrect(cr, x - 34 * s, y - (176 - k * 30) * s, 68 * s, 12 * s, 4 * s); fs(cr, shade(col, 1.1), 1.4)
    rrect(cr, x - 44 * s, y - 80 * s, 88 * s, 12 * s, 3 * s); fs(cr, shade(col, 0.85), 1.6)
    ellipse(cr, x, y - 86 * s, 40 * s, 7 * s); fs(cr, "#c8402e", 1.2)   # the seat cushion


def draw(cr, rng):
    wall(cr, rng, 392, col="#26415e", pattern="sprig", accent="gold", panel=False)
    room_window(cr, rng, 40, 40, 160, 160, kind="deep", curtains="#c8402e", frame="#f0e6d6", deco="heart")
    room_window(cr, rng, 760, 40, 160, 160, kind="deep", curtains="#c8402e", frame="#f0e6d6", deco="star")
    paper_chain(cr, 240, 8, 720, 8, 60, ("red", "white", "gold"))
    lamp_hanging(cr, 480, 0, 1.1, col="#b23a2e")
    wreath(cr, 290, 130, 24); wreath(cr, 670, 130, 24)
    wall_clock(cr, 900, 290, 0.8)
    floor(cr, 392, "#6a4a32")
    rug(cr, 480, 600, 880, 90, "red")
    # the family round the far side of the table, seated and facing us
    frame_picture(cr, rng, 300, 170, 80, 100, kind="portrait")
    frame_picture(cr, rng, 580, 160, 130, 90)
    fam = [(215, dict(old=True, coat="#5a3a2a", hair="#d8d0c4", glasses=True, arms="hold", scarf=None)),
           (370, dict(coat="#3f6a5a", hair="#8a5a34", arms="clap", scarf="gold")),
           (590, dict(child=True, coat="#b0643a", hair="#e2c48e", arms="up", scarf="red", mouth="open")),
           (745, dict(old=True, skirt=True, coat="#6a4a7a", hair="#e8e4dc", arms="hold", scarf=None))]
    for x, kw in fam:
        sc = 1.75 if not kw.get("child") else 2.1
        person(cr, x, 446, sc, facing="front", legs="sit", **kw)
    # the table: top in gentle perspective, a front edge, a cloth hanging over it and legs below
    for lx in (96, 864):
        cr.rectangle(lx - 8, 520, 16, 84); fs(cr, "wood_dk", 1.6)
    ellipse(cr, 480, 606, 420, 10); setc(cr, "ink", 0.18); cr.fill()
    poly(cr, [(120, 408), (840, 408), (900, 480), (60, 480)]); fs(cr, "#f4ecdc", 2)
    poly(cr, [(60, 480), (900, 480), (906, 556), (54, 556)]); fs(cr, "#ece2cc", 2)
    for k in range(1, 9):
        x = 54 + k * 94
        line(cr, x, 484, x + (k - 4.5) * 0.6, 552, "#d8ccb0", 1.4)
    line(cr, 56, 530, 904, 530, "red", 3)
    for k in range(28):
        heart(cr, 72 + k * 30.5, 542, 9, "red", 0)
    line(cr, 120, 418, 840, 418, "red", 2.4); line(cr, 68, 472, 892, 472, "red", 2.4)
    # spruce runner with berries, candles along it
    for i in range(220):
        x = rng.uniform(170, 790)
        y = 432 + rng.uniform(-6, 6)
        a = rng.uniform(0, math.pi)
        line(cr, x, y, x + math.cos(a) * 18, y + math.sin(a) * 5, rng.choice(["fir", "green", "green_dk"]), 2.6)
    for i in range(24):
        circle(cr, rng.uniform(180, 780), 432 + rng.uniform(-5, 5), 3.4); fs(cr, "red", 0.9)
    for i, x in enumerate((160, 300, 660, 800)):
        candlestick(cr, x, 436, 40, candle_h=50, candle_col="white", lit=i != 3)
    # rice pudding, the almond pig, biscuits, oranges, gløgg and plates
    bowl(cr, 480, 462, 130, "white", "rice", "blue")
    marzipan_pig(cr, 360, 466, 1.1)
    cookies(cr, rng, 250, 470, 80)
    bowl(cr, 650, 470, 70, "#e8c25a", "apples", "red")
    jug(cr, 572, 456, 40, "#b02a3a", "white")
    for i in range(4):
        circle(cr, 730 + i * 15, 466 - (i % 2) * 7, 8); fs(cr, "#f09a2a", 1.1)
    for x in (150, 380, 590, 810):
        ellipse(cr, x, 476, 44, 8); fs(cr, "white", 1.4)
        ellipse(cr, x, 474, 24, 5); fs(cr, "#f4ecd8", 1.0)
        ellipse(cr, x + 2, 472, 12, 3); setc(cr, "#a8202e"); cr.fill()
    for x in (270, 490, 700):
        glass(cr, x, 478, 26, "#b02a3a")
    # the tiny nisse on the table lighting the last candle with a long match
    e = elf(cr, 846, 470, 0.95, facing="left", legs="tiptoe", lean=12, tilt=-16, beard=True,
            coat="#6d7f96", grab=((828, 408), (816, 412)), mouth="o")
    line(cr, 828, 416, 802, 390, "wood_lt", 2.6)
    grip(cr, e, "lhand"); grip(cr, e, "rhand")
    glow(cr, 802, 388, 16, "warm", 0.8)
    ellipse(cr, 802, 386, 3, 5); setc(cr, "#ffb640"); cr.fill()
    # one sits on the table's front edge swinging his legs, nibbling a heart biscuit
    n = elf(cr, 230, 488, 0.95, facing="right", legs="sit", coat="#b0603a", tilt=10,
            grab=((240, 470), (246, 458)), mouth="open", cap="green", hair="#8a5a34")
    heart(cr, 250, 454, 14, "#c98a4a", 1.2)
    grip(cr, n, "rhand")
    # our own chairs at the near side, and Pibbo under the table by the cat's bowl
    penguin(cr, 150, 604, 0.6, facing="right", pose="walk")
    cat(cr, 770, 612, 1.1, fur="#e0a050", sleeping=True)
    chair_back(cr, 330, 640, 0.85)
    chair_back(cr, 640, 640, 0.85, col="#7a4a2a")
    dusk(cr, [(160, 400, 200), (300, 400, 200), (660, 400, 200), (802, 388, 150), (120, 120, 130),
              (840, 120, 130), (480, 120, 220)], a=0.3)
    for x in (160, 300, 660):
        light(cr, x, 400, 170, "warm", 0.22)
