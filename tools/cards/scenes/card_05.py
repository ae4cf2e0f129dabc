"""Elves bake Christmas biscuits: rolling dough, cutting hearts and taking trays from the oven."""
import math
from lib import *

NAME = "The elves are baking"


def tray(cr, rng, x, y, w, kind="heart"):
    rrect(cr, x - w / 2, y - 6, w, 8, 2); fs(cr, "#9a9aa2", 1.4)
    for i in range(int(w / 26)):
        cx = x - w / 2 + 16 + i * 26
        if kind == "heart":
            heart(cr, cx, y - 12, 18, "#c98a4a", 1.0)
        else:
            circle(cr, cx, y - 11, 7); fs(cr, "#b87238", 1.0)


def draw(cr, rng):
    wall(cr, rng, 430, col="#f0e0c0", pattern="hearts", accent="red")
    floor(cr, 430, "#b0804e")
    # tiled oven on the left with an open door glowing
    cr.rectangle(20, 130, 230, 300); fs(cr, "#e8e2d6", 2)
    for i in range(10):
        for j in range(7):
            cr.rectangle(24 + j * 32, 134 + i * 30, 30, 28); setc(cr, "#dcd4c4" if (i + j) % 2 else "#efe9dc"); cr.fill()
            if (i + j) % 3 == 0:
                circle(cr, 39 + j * 32, 148 + i * 30, 5); setc(cr, "blue_lt", 0.8); cr.fill()
    rrect(cr, 10, 112, 250, 22, 4); fs(cr, "wood_dk", 2)
    rrect(cr, 60, 280, 150, 100, 10); fs(cr, "#2a1a16", 2)
    fire_flames(cr, 135, 372, 90, 50)
    rrect(cr, 60, 380, 150, 24, 4); fs(cr, "#4a4a52", 1.8)
    shelf(cr, rng, 20, 250, 106, ("jar", "tin", "jug", "jar"))
    # window with snowy day
    room_window(cr, rng, 420, 70, 170, 150, kind="day", curtains="#d9623a", deco="heart")
    paper_chain(cr, 270, 40, 960, 30, 30, ("red", "white"))
    wall_clock(cr, 880, 120, 0.9)
    shelf(cr, rng, 650, 830, 200, ("plate", "jar", "jar", "candle"))
    # the big baking table
    # behind the table: one rolls the dough, one cuts hearts, one licks the spoon
    r1 = elf(cr, 520, 482, 1.7, facing="front", coat="#6d7f96", apron="white", tilt=14,
             grab=((455, 452), (585, 452)), mouth="o")
    elf(cr, 720, 482, 1.6, facing="left", coat="#5a8a5a", apron="white", girl=True, tilt=12, lean=8,
        grab=((700, 458), (684, 452)))
    elf(cr, 370, 478, 1.5, facing="right", coat="#b0603a", tilt=-12, eyes_closed=True, mouth="open",
        grab=((392, 448), (398, 400)))
    line(cr, 398, 400, 386, 372, "wood_lt", 3.5)
    ellipse(cr, 384, 366, 6, 8); fs(cr, "#f3ddb0", 1.0)
    top = table(cr, 300, 880, 470, 120, cloth="#f3e8cf", cloth_hem="red", wood="wood_lt", drape=70)
    # dough and rolling pin, biscuit trays, flour, bowls
    ellipse(cr, 520, top - 4, 80, 14); fs(cr, "#f3ddb0", 1.6)
    rrect(cr, 470, top - 24, 100, 14, 7); fs(cr, "wood_lt", 1.6)
    for hx in (448, 578):
        rrect(cr, hx, top - 22, 14, 10, 4); fs(cr, "wood", 1.4)
    grip(cr, r1, "lhand"); grip(cr, r1, "rhand")
    tray(cr, rng, 700, top, 150, "heart")
    tray(cr, rng, 340, top, 80, "round")
    bowl(cr, 420, top, 56, "white", "porridge", "red")
    jug(cr, 830, top, 44, "white", "red")
    poly(cr, [(620, top), (630, top - 46), (660, top - 50), (668, top)]); fs(cr, "#e8dcc0", 1.6)
    for i in range(10):
        circle(cr, 604 + rng.uniform(0, 80), top - 2 - rng.uniform(0, 4), 2); setc(cr, "white", 0.9); cr.fill()
    # elves: roller, cutter, and one fetching a tray from the oven
    e = elf(cr, 235, 625, 1.75, facing="left", arms=((14, -44), (26, -46)), beard=True, coat="#8a5a6a",
            apron="cream", mittens="red")
    tray(cr, rng, e["rhand"][0] - 24, e["rhand"][1] + 2, 100, "heart")
    # flour sack and a cat waiting for crumbs
    smooth(cr, [(860, 630), (850, 560), (880, 520), (930, 526), (950, 560), (940, 630)]); fs(cr, "#e8dcc0", 1.8)
    heart(cr, 900, 580, 26, "red", 1.2)
    cat(cr, 390, 630, 1.2, fur="#8a8a90")
    cookies(cr, rng, 110, 630, 100)
    penguin(cr, 640, 632, 0.62, facing="left")
    for i in range(40):
        circle(cr, rng.uniform(300, 880), rng.uniform(500, 640), rng.uniform(1, 2.5)); setc(cr, "white", 0.6); cr.fill()
