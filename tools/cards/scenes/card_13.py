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


def draw(cr, rng):
    wall(cr, rng, 330, col="#26415e", pattern="sprig", accent="gold", panel=False)
    room_window(cr, rng, 60, 50, 170, 170, kind="deep", curtains="#c8402e", frame="#f0e6d6", deco="heart")
    room_window(cr, rng, 730, 50, 170, 170, kind="deep", curtains="#c8402e", frame="#f0e6d6", deco="star")
    paper_chain(cr, 260, 10, 700, 10, 70, ("red", "white", "gold"))
    for x in (330, 480, 630):
        line(cr, x, 0, x, 60, "ink", 1.0)
    woven_heart(cr, 330, 90, 44, "red", "white", handle=False)
    woven_heart(cr, 480, 110, 50, "gold", "red", handle=False)
    woven_heart(cr, 630, 90, 44, "green", "white", handle=False)
    frame_picture(cr, rng, 395, 175, 170, 120)
    wreath(cr, 300, 240, 26); wreath(cr, 660, 240, 26)
    floor(cr, 330, "#6a4a32")
    # the tablecloth seen from a little above
    poly(cr, [(60, 330), (900, 330), (990, 640), (-30, 640)]); fs(cr, "#f4ecdc", 2)
    for i in range(9):
        x = 60 + i * 105
        line(cr, x, 330, -30 + i * 127, 640, "#e8dcc4", 1.4)
    for yy, x0, x1 in ((350, 54, 906), (520, 10, 950)):
        line(cr, x0, yy, x1, yy, "red", 3)
        for k in range(int((x1 - x0) / 30)):
            heart(cr, x0 + 15 + k * 30, yy + 12, 9, "red", 0)
        line(cr, x0, yy + 24, x1, yy + 24, "red", 3)
    # spruce runner down the middle with red berries
    for i in range(260):
        x = rng.uniform(120, 840)
        y = 440 + rng.uniform(-14, 14)
        a = rng.uniform(0, math.pi)
        line(cr, x, y, x + math.cos(a) * 22, y + math.sin(a) * 8, rng.choice(["fir", "green", "green_dk"]), 3)
    for i in range(30):
        circle(cr, rng.uniform(130, 830), 440 + rng.uniform(-10, 10), 4); fs(cr, "red", 1.0)
    # candles in a row along the runner
    for i, x in enumerate((190, 330, 630, 770)):
        candlestick(cr, x, 446, 44, candle_h=56, candle_col="white", lit=i != 3)
    # a big bowl of rice pudding with cherry sauce and the almond present pig
    bowl(cr, 480, 470, 180, "white", "rice", "blue")
    cookies(cr, rng, 250, 500, 100)
    bowl(cr, 720, 500, 80, "#e8c25a", "apples", "red")
    for i in range(5):
        circle(cr, 530 + i * 16, 496 - (i % 2) * 8, 9); fs(cr, "#f09a2a", 1.2)
        circle(cr, 530 + i * 16, 490 - (i % 2) * 8, 1.5); setc(cr, "green_dk"); cr.fill()
    bowl(cr, 110, 500, 60, "white", "nuts", "red")
    bowl(cr, 860, 510, 60, "white", "nuts", "red")
    jug(cr, 600, 480, 50, "#b02a3a", "white")
    marzipan_pig(cr, 380, 470, 1.3)
    # plates at the front edge with dessert portions
    for x in (140, 360, 600, 820):
        ellipse(cr, x, 580, 76, 20); fs(cr, "white", 1.6)
        ellipse(cr, x, 580, 52, 13); setc(cr, "blue_lt", 0.8); cr.set_line_width(1.6); cr.stroke()
        ellipse(cr, x, 572, 30, 12); fs(cr, "#f4ecd8", 1.2)
        ellipse(cr, x + 4, 566, 18, 6); setc(cr, "#a8202e"); cr.fill()
        line(cr, x + 60, 590, x + 90, 560, "#b8b8c0", 4)
    for x in (250, 480, 710):
        glass(cr, x, 560, 34, "#b02a3a")
        woven_heart(cr, x, 600, 34, "red", "white", handle=False)
    # the tiny nisse on the table lighting the last candle with a long match
    e = elf(cr, 862, 486, 1.35, facing="left", legs="tiptoe", lean=12, tilt=-16, beard=True,
            coat="#6d7f96", grab=((836, 398), (820, 404)), mouth="o")
    line(cr, 836, 410, 776, 380, "wood_lt", 3)
    grip(cr, e, "lhand"); grip(cr, e, "rhand")
    glow(cr, 776, 378, 18, "warm", 0.8)
    ellipse(cr, 776, 376, 3.5, 6); setc(cr, "#ffb640"); cr.fill()
    # another peeks over the bowl rim, a cat's ears at the table edge
    cr.save(); cr.rectangle(500, 300, 120, 120); cr.clip()
    elf(cr, 560, 450, 0.8, facing="left", arms="up", coat="#5a8a5a", girl=True)
    cr.restore()
    bowl(cr, 480, 470, 180, "white", "rice", "blue")
    # one sits on the table's edge swinging his legs, nibbling a heart biscuit
    n = elf(cr, 300, 526, 1.2, facing="right", legs="sit", coat="#b0603a", tilt=10,
            grab=((314, 504), (322, 490)), mouth="open", cap="green", hair="#8a5a34")
    heart(cr, 326, 484, 18, "#c98a4a", 1.2)
    grip(cr, n, "rhand")
    penguin(cr, 60, 468, 0.6, facing="right")
    for i in range(8):
        star(cr, rng.uniform(40, 920), rng.uniform(350, 640), rng.uniform(4, 7), "gold", lw=0.6, shine=False)
    dusk(cr, [(190, 380, 200), (330, 380, 200), (630, 380, 200), (776, 380, 150), (145, 130, 150),
              (815, 130, 150)], a=0.3)
    for x in (190, 330, 630):
        light(cr, x, 390, 170, "warm", 0.22)
