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
    shelf(cr, rng, 20, 250, 106, ("spice", "tin", "pan", "spice"))
    # window with snowy day
    room_window(cr, rng, 420, 70, 170, 150, kind="day", curtains="#d9623a", deco="heart")
    paper_chain(cr, 270, 40, 960, 30, 30, ("red", "white"))
    wall_clock(cr, 880, 120, 0.9, style="kitchen")
    shelf(cr, rng, 650, 830, 200, ("cups", "bottle", "plate", "candle"))
    # the baking table stands out in the room, short end towards the oven, so each elf can
    # work at it from a different side
    # behind the table the girl presses heart cutters into the dough
    cut = elf(cr, 712, 510, 1.42, facing="left", coat="#5a8a5a", apron="white", girl=True, turn="three",
              tilt=12, lean=14, grab=((716, 474), (668, 470)), mouth="o")
    top = table(cr, 450, 830, 482, 92, cloth="#f3e8cf", cloth_hem="red", wood="wood_lt", drape=52)
    tray(cr, rng, 690, top, 150, "heart")
    rrect(cr, 662, top - 16, 14, 10, 3); fs(cr, "#b8bcc6", 1.2)
    grip(cr, cut, "rhand"); grip(cr, cut, "lhand")
    jug(cr, 808, top, 40, "white", "red")
    poly(cr, [(592, top), (600, top - 40), (628, top - 44), (636, top)]); fs(cr, "#e8dcc0", 1.6)
    heart(cr, 614, top - 18, 12, "red", 0.9)
    # Pibbo has climbed up to help and peeks round the flour bag
    penguin(cr, 646, top + 1, 0.5, facing="left")
    for i in range(10):
        circle(cr, 580 + rng.uniform(0, 80), top - 2 - rng.uniform(0, 4), 2); setc(cr, "white", 0.9); cr.fill()
    # the roller stands on a stool at the near end of the table, leaning into the dough
    ellipse(cr, 526, top - 4, 56, 11); fs(cr, "#f3ddb0", 1.6)
    for lx in (412, 480):
        limb(cr, [(lx, 560), (lx + (6 if lx < 440 else -6), 618)], 7, "wood_dk", 1.4)
    line(cr, 418, 596, 474, 596, "wood_dk", 4)
    rrect(cr, 400, 550, 92, 12, 4); fs(cr, "wood", 1.6)
    r1 = elf(cr, 442, 552, 1.6, facing="right", coat="#6d7f96", apron="white", turn="three", lean=18,
             tilt=8, legs="tiptoe", grab=((502, top - 12), (538, top - 12)), mouth="open")
    rrect(cr, 494, top - 18, 56, 13, 6.5); fs(cr, "wood_lt", 1.6)
    for hx in (488, 556):
        rrect(cr, hx - 7, top - 16, 14, 9, 4); fs(cr, "wood", 1.4)
    grip(cr, r1, "lhand"); grip(cr, r1, "rhand")
    # the old baker brings the first tray out of the oven, steaming
    e = elf(cr, 238, 626, 1.72, facing="right", legs="walk", beard=True, coat="#8a5a6a", apron="cream",
            mittens="red", lean=10, grab=((278, 562), (304, 556)))
    tray(cr, rng, 314, 560, 100, "round")
    grip(cr, e, "lhand"); grip(cr, e, "rhand")
    for k in range(3):
        sx = 300 + k * 24
        cr.move_to(sx, 536); cr.curve_to(sx - 10, 522, sx + 10, 510, sx, 494)
        setc(cr, "white", 0.75); cr.set_line_width(2.4); cr.stroke()
    # flour sack; the youngest sits on it licking the spoon, the bowl in his lap
    smooth(cr, [(860, 632), (848, 566), (876, 530), (930, 534), (952, 566), (944, 632)]); fs(cr, "#e8dcc0", 1.8)
    heart(cr, 904, 596, 26, "red", 1.2)
    k = elf(cr, 896, 548, 1.28, facing="left", legs="sit", coat="#b0603a", cap="#2f6a8a", tilt=-6,
            eyes_closed=True, mouth="open", grab=((908, 548), (870, 526)))
    bowl(cr, 902, 552, 42, "white", "porridge", "red")
    grip(cr, k, "lhand")
    line(cr, 870, 526, 880, 508, "wood_lt", 3.5)
    ellipse(cr, 882, 505, 4, 5.5); fs(cr, "#f3ddb0", 1.0)
    grip(cr, k, "rhand")
    # the cat waits under the tray for a crumb
    cat(cr, 360, 634, 1.15, fur="#8a8a90", facing="left")
    cookies(cr, rng, 110, 630, 100)
    cookies(cr, rng, 620, 632, 84)
    # eggs and butter waiting under the table
    basket(cr, 760, 610, 74, "eggs")
    rrect(cr, 686, 584, 34, 22, 3); fs(cr, "#f6e6a0", 1.4)
    for i in range(40):
        circle(cr, rng.uniform(300, 880), rng.uniform(500, 640), rng.uniform(1, 2.5)); setc(cr, "white", 0.6); cr.fill()
