"""The tree is dressed and only the star is missing: Father lifts the little one onto his
shoulders to put it on top while the family and the elves watch from among the boxes."""
import math

import cairo
from lib import *
from lib_extra import crate

NAME = "The star on top"


def deco_box(cr, x, y, w=80, h=36, col="#c9664a"):
    """An open cardboard box of decorations (baubles peeking out), base centre (x, y)."""
    for i in range(4):
        bauble(cr, x - w / 2 + 14 + i * (w - 28) / 3, y - h - 6 + (i % 2) * 4, 8,
               ("red", "gold", "blue_lt", "green")[i])
    cr.rectangle(x - w / 2, y - h, w, h); fs(cr, col, 1.6)
    poly(cr, [(x - w / 2, y - h), (x - w / 2 - 14, y - h - 16), (x - w / 2 + 10, y - h - 16), (x - w / 2 + 18, y - h)])
    fs(cr, shade(col, 1.15), 1.4)
    poly(cr, [(x + w / 2, y - h), (x + w / 2 + 14, y - h - 14), (x + w / 2 - 8, y - h - 14), (x + w / 2 - 16, y - h)])
    fs(cr, shade(col, 1.15), 1.4)


def draw(cr, rng):
    wall(cr, rng, 450, col="#e9d0c4", pattern="sprig", accent="green")
    floor(cr, 450, "#9a6a42", vanish=480)
    room_window(cr, rng, 70, 70, 180, 220, kind="dusk", curtains="#2f6a3c", candle=True)
    room_window(cr, rng, 760, 70, 150, 200, kind="dusk", curtains="#2f6a3c", deco="heart")
    paper_chain(cr, 0, 20, 960, 20, 50, ("red", "white"))
    frame_picture(cr, rng, 300, 110, 90, 70, kind="landscape")
    rug(cr, 500, 580, 600, 110, "#2f6a3c", "cream")
    # Father lifts the little girl up to the treetop; she sets the star on it
    star_pt = (498, 352)
    t = xmas_tree(cr, rng, star_pt[0], 600, 600 - star_pt[1] - 12, star_top=False)
    # Father lifts the little girl high by the waist; she reaches up and sets the star
    gx, gy = 532, 470
    girl = person(cr, gx, gy, 1.25, child=True, facing="left", coat="#c62f2b", skirt=True,
                  hair="#e0b040", scarf=None, legs="dance", tilt=-18, lean=-6,
                  arms=((-10, -40), (0, 0)), grab=(None, (star_pt[0] + 6, star_pt[1] + 14)))
    dad = person(cr, 574, 616, 1.8, facing="left", coat="#3a5a8c", scarf=None, hair="#5a3a22",
                 tilt=-22, lean=-4, legs="stand", grab=((gx + 16, gy - 46), (gx - 8, gy - 44)))
    grip(cr, dad, "lhand"); grip(cr, dad, "rhand")
    star(cr, star_pt[0], star_pt[1], 22, "gold", lw=1.6)
    grip(cr, girl, "rhand")
    glow(cr, star_pt[0], star_pt[1], 70, "#fff4c0", 0.5)
    for i in range(6):
        a = i * 1.047
        twinkle(cr, star_pt[0] + 42 * math.cos(a), star_pt[1] + 42 * math.sin(a), 4)
    # Mother and Grandma watching, a boy clapping, elves with the boxes
    person(cr, 790, 620, 1.45, facing="left", coat="#7a3a5a", skirt=True, pose="clap", hair="#7a5230",
           scarf=None, apron=None, tilt=-12)
    chair_seat = chair(cr, 900, 570, 1.3, facing="left")
    person(cr, chair_seat["seat"][0], chair_seat["seat"][1], 1.3, facing="left", legs="sit", old=True,
           skirt=True, glasses=True, coat="#6a5a80", arms="hold", scarf=None)
    person(cr, 300, 610, 1.3, child=True, facing="right", coat="#4f8f50", pose="cheer", scarf="red",
           hair="#7a5230")
    deco_box(cr, 180, 610, 90, 40)
    deco_box(cr, 700, 630, 80, 34, "#b5834f")
    e = elf(cr, 120, 610, 1.5, facing="right", legs="walk", coat="#6d7f96", grab=((142, 536), (160, 534)))
    woven_heart(cr, 152, 520, 36, "red", "white")
    grip(cr, e, "lhand"); grip(cr, e, "rhand")
    elf(cr, 400, 634, 1.25, facing="right", pose="kneel", coat="#8a5a6a", girl=True, hair="#b0643a")
    bauble(cr, 436, 590, 10, "gold")
    # tangled garland and fallen tinsel on the floor, the cat batting a bauble, Pibbo in the box
    cr.move_to(560, 630); cr.curve_to(600, 600, 640, 650, 680, 620)
    setc(cr, "gold"); cr.set_line_width(4); cr.stroke()
    cat(cr, 600, 640, 1.0, facing="left", fur="#3a3a40")
    bauble(cr, 568, 622, 8, "red")
    penguin(cr, 214, 594, 0.5, facing="right")
    wall_clock(cr, 640, 150, 0.8)
