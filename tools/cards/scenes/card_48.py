"""Evening in Grandma's yellow kitchen: she turns the round pancake puffs in their iron pan with
a knitting needle, and the children and the elves at the table dunk them in jam and sugar."""
import math
from lib import *
from lib_extra import jar

NAME = "Pancake puffs at Grandma's"


def puff(cr, x, y, r=9, sugar=True):
    circle(cr, x, y, r); fs(cr, "#d99a4a", 1.2)
    ellipse(cr, x - r * 0.2, y - r * 0.3, r * 0.6, r * 0.45); setc(cr, "#f0c070"); cr.fill()
    if sugar:
        for k in range(5):
            a = k * 1.3
            circle(cr, x + math.cos(a) * r * 0.5, y - r * 0.4 + math.sin(a) * r * 0.3, 1.4)
            setc(cr, "white"); cr.fill()


def puff_pan(cr, x, y, w=150):
    """The cast-iron pan with round hollows, seen a little from above, resting on the range at y."""
    limb(cr, [(x + w / 2, y - 10), (x + w / 2 + 90, y - 24)], 8, "#2e2e34", 1.6)
    ellipse(cr, x, y - 10, w / 2, w * 0.2); fs(cr, "#2e2e34", 1.8)
    cols = [(-0.5, -0.1), (-0.17, -0.3), (0.17, -0.3), (0.5, -0.1), (-0.3, 0.2), (0.05, 0.18), (0.38, 0.2)]
    for i, (dx, dy) in enumerate(cols):
        cx, cy = x + dx * w * 0.5, y - 10 + dy * w * 0.2
        ellipse(cr, cx, cy, 13, 6); fs(cr, "#1a1a1e", 1.0)
        circle(cr, cx, cy - 3, 9); fs(cr, "#d99a4a" if i % 3 else "#f3ddb0", 1.0)
        if i % 3:
            ellipse(cr, cx - 2, cy - 5, 5, 3); setc(cr, "#f0c070"); cr.fill()


def draw(cr, rng):
    wall(cr, rng, 430, col="#efd28a", pattern="stripes", panel=True)
    floor(cr, 430, "#9a5a3a", vanish=420)
    # the window on the blue evening, gingham curtains
    room_window(cr, rng, 380, 60, 170, 170, kind="night", curtains="#c62f2b", deco="heart")
    # the range and Grandma at it
    st = stove(cr, 170, 560, 1.25, "#3a3a44", fire=True)
    cr.rectangle(40, 60, 280, 10); fs(cr, "wood", 1.4)
    for i, c in enumerate(("#c87a3a", "#b8683a", "#c87a3a")):
        cx = 70 + i * 70
        ellipse(cr, cx, 56, 26, 8); fs(cr, c, 1.4)
        cr.rectangle(cx - 26, 30, 52, 26); fs(cr, c, 1.4)
        ellipse(cr, cx, 30, 26, 8); fs(cr, shade(c, 1.2), 1.4)
    puff_pan(cr, 150, st["top"][1] + 4, 150)
    g = person(cr, 340, 620, 1.5, facing="left", old=True, skirt=True, glasses=True, coat="#3a5a8c",
               apron="white", arms=((14, -40), (30, -66)), scarf=None)
    hx, hy = g["rhand"]
    line(cr, hx, hy, 190, st["top"][1] - 6, "#c0c4ca", 2.2)
    circle(cr, 190, st["top"][1] - 6, 2); fs(cr, "#c0c4ca", 0)
    for k in range(3):
        sx = 110 + k * 40
        cr.move_to(sx, st["top"][1] - 20)
        cr.curve_to(sx - 8, st["top"][1] - 40, sx + 10, st["top"][1] - 54, sx, st["top"][1] - 76)
        setc(cr, "white", 0.6); cr.set_line_width(2); cr.stroke()
    # a batter bowl on the side
    shelf(cr, rng, 760, 940, 140, ("jug", "plate", "jar", "candle"))
    wall_clock(cr, 880, 270, 0.8)
    lamp_hanging(cr, 650, 0, 1.3, "#c62f2b")
    glow(cr, 680, 420, 320, "warm", 0.3)
    # the table with its red-checked cloth and everyone round it
    person(cr, 560, 470, 1.1, child=True, facing="front", coat="#4f8f50", arms="hold", hair="#7a5230", scarf=None)
    elf(cr, 720, 470, 1.1, facing="front", arms=((-16, -40), (20, -66)), coat="#6d7f96", mouth="open")
    person(cr, 880, 476, 1.1, child=True, facing="left", coat="#c8802e", arms="reach", skirt=True,
           hair="#e0b040", scarf=None)
    top = table(cr, 470, 930, 470, 110, cloth="#f3e8cf", cloth_hem="#c62f2b", drape=60)
    cr.save(); cr.rectangle(470, top, 460, 60); cr.clip()
    for i in range(30):
        for j in range(4):
            if (i + j) % 2 == 0:
                cr.rectangle(460 + i * 16, top + j * 16, 16, 16); setc(cr, "#c62f2b", 0.55); cr.fill()
    cr.restore()
    # plates of puffs, jam, sugar and a jug of gløgg
    for px in (560, 720, 850):
        plate(cr, px, top, 70)
        for k in range(3):
            puff(cr, px - 14 + k * 14, top - 10 - (k % 2) * 6)
    bowl(cr, 640, top, 50, "white", None, "blue")
    ellipse(cr, 640, top - 18, 20, 5); fs(cr, "#a01e2e", 1.0)
    jar(cr, 790, top, 26, 34, "#c0392b")
    poly(cr, [(600, top), (604, top - 30), (626, top - 30), (630, top)]); fs(cr, "white", 1.2)
    jug(cr, 900, top, 40, "white", "red")
    candle(cr, 680, top, 30, 8, col="red")
    # the elf licking jam off a spoon
    ex, ey = 720 + 20 * 1.1, 470 - 66 * 1.1
    limb(cr, [(ex, ey + 6), (ex - 6, ey - 14)], 3, "#c0c4ca", 1.0)
    ellipse(cr, ex - 7, ey - 17, 5, 3.5); fs(cr, "#a01e2e", 1.0)
    # the cat under the table, a dropped puff, Pibbo with sugar on his beak
    cat(cr, 660, 630, 1.1, facing="left", fur="#e0a050")
    puff(cr, 600, 630, 10, False)
    penguin(cr, 420, 632, 0.62, facing="right")
    for k in range(6):
        circle(cr, 426 + rng.uniform(-8, 12), 596 + rng.uniform(-4, 4), 1.4); setc(cr, "white"); cr.fill()
    chair(cr, 500, 600, 1.0, facing="right")
    basket(cr, 420, 470, 70, "eggs")
    frame_picture(cr, rng, 240, 150, 90, 70, kind="landscape")
    woven_heart(cr, 60, 140, 36, "red", "white")
