"""The tree is dressed and only the star is missing: Father, up on the step stool, lifts the
little one high so she can put it on top while the family and the elves watch from among the boxes."""
import math

import cairo
from lib import *
from lib_extra import crate, tomte_row, paper_snowflake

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


def step_stool(cr, x, y, w, h, col="#b5834f"):
    """A wooden two-step kitchen stool standing on the floor at base centre (x, y)."""
    for dx in (-w / 2 + 6, w / 2 - 14):
        cr.rectangle(x + dx, y - h, 8, h); fs(cr, shade(col, 0.85), 1.4)
    cr.rectangle(x - w / 2 + 6, y - h * 0.45, w - 12, 8); fs(cr, shade(col, 0.9), 1.4)
    rrect(cr, x - w / 2, y - h - 10, w, 12, 3); fs(cr, col, 1.6)


def draw(cr, rng):
    wall(cr, rng, 450, col="#e9d0c4", pattern="sprig", accent="green")
    floor(cr, 450, "#9a6a42", vanish=480)
    room_window(cr, rng, 70, 70, 180, 220, kind="dusk", curtains="#2f6a3c", candle=True)
    room_window(cr, rng, 760, 70, 150, 200, kind="dusk", curtains="#2f6a3c")
    tomte_row(cr, 776, 896, 270, n=4, h=32)
    # cut paper snowflakes hang from the ceiling on threads of different lengths
    for i, fx in enumerate((30, 296, 368, 444, 572, 650, 720, 940)):
        fr = 13 + (i % 2) * 4
        fy = 44 + (i % 3) * 18
        paper_snowflake(cr, fx, fy, fr, hang=fy - fr, rot=i * 0.3)
    frame_picture(cr, rng, 300, 104, 90, 70, kind="landscape")
    frame_picture(cr, rng, 560, 92, 62, 78, kind="girl")
    # the little wall shelf of Christmas things by the tree, a paper snowflake on each end
    shelf(cr, rng, 290, 410, 262, items=("candle", "toy", "candle"), col="wood_dk")
    for hx, c2 in ((300, "white"), (400, "green")):
        line(cr, hx, 262, hx, 278, "ink", 1.0)
        paper_snowflake(cr, hx, 290, 11, "white" if c2 == "white" else "#f3ead0", hang=0)
    rug(cr, 500, 580, 600, 110, "#2f6a3c", "cream")
    # a tree a head taller than Father: only from up on the step stool can he lift the
    # little girl high enough by the waist to reach its top and set the star
    star_pt = (504, 262)
    # a full, bushy spruce: the tree drawn a little broader than the library's slim one
    cr.save(); cr.translate(star_pt[0], 0); cr.scale(1.18, 1.0); cr.translate(-star_pt[0], 0)
    xmas_tree(cr, rng, star_pt[0], 606, 606 - star_pt[1] - 22, star_top=False)
    cr.restore()
    step_stool(cr, 616, 622, 100, 124)
    glow(cr, star_pt[0], star_pt[1], 150, "#fff0b0", 0.55)
    glow(cr, star_pt[0], star_pt[1], 70, "#fffbe0", 0.7)
    for i in range(10):
        a = i * math.pi / 5 - math.pi / 2
        rr = 52 if i % 2 == 0 else 40
        line(cr, star_pt[0] + 40 * math.cos(a), star_pt[1] + 40 * math.sin(a),
             star_pt[0] + (40 + rr) * math.cos(a), star_pt[1] + (40 + rr) * math.sin(a),
             "#ffe58a", 3 if i % 2 == 0 else 2, 0.75)
    gx, gy = 566, 372
    # his hands round her waist with the elbows bent under her: a lift, not a reach; his far
    # hand is hidden behind her back, so he is drawn first and only the near fist over her
    dad = person(cr, 624, 488, 1.5, facing="left", coat="#3a5a8c", scarf=None, hair="#5a3a22",
                 tilt=-34, lean=8, legs="stand", build=1.1, grab=((gx + 8, gy - 50), (gx - 14, gy - 46)))
    girl = person(cr, gx, gy, 1.25, child=True, facing="left", coat="#c62f2b", skirt=True,
                  hair="#e0b040", scarf=None, legs="dance", tilt=-14, lean=16,
                  arms=((-4, -32), (0, 0)), grab=(None, (star_pt[0] + 14, star_pt[1] + 20)))
    grip(cr, dad, "rhand")
    star(cr, star_pt[0], star_pt[1], 38, "gold", lw=2.0)
    grip(cr, girl, "rhand")
    for i in range(6):
        a = i * 1.047 + 0.5
        twinkle(cr, star_pt[0] + 96 * math.cos(a), star_pt[1] + 80 * math.sin(a), 6)
    # Mother and Grandma watching, a boy clapping, elves with the boxes
    person(cr, 790, 620, 1.45, facing="left", coat="#7a3a5a", skirt=True, pose="clap", hair="#7a5230",
           scarf=None, apron=None, tilt=-12)
    chair_seat = chair(cr, 900, 570, 1.3, facing="left")
    person(cr, chair_seat["seat"][0], chair_seat["seat"][1], 1.3, facing="left", legs="sit", old=True,
           skirt=True, glasses=True, coat="#6a5a80", arms="hold", scarf=None)
    person(cr, 300, 610, 1.3, child=True, facing="right", coat="#4f8f50", pose="cheer", scarf="red",
           hair="#7a5230")
    deco_box(cr, 180, 610, 90, 40)
    deco_box(cr, 560, 634, 80, 34, "#b5834f")
    e = elf(cr, 120, 610, 1.5, facing="right", legs="walk", coat="#6d7f96", grab=((142, 536), (160, 534)))
    woven_heart(cr, 152, 520, 36, "red", "white")
    grip(cr, e, "lhand"); grip(cr, e, "rhand")
    elf(cr, 400, 634, 1.25, facing="right", pose="kneel", coat="#8a5a6a", girl=True, hair="#b0643a")
    bauble(cr, 436, 590, 10, "gold")
    # tangled garland and fallen tinsel on the floor, the cat batting a bauble, Pibbo in the box
    cr.move_to(610, 632); cr.curve_to(640, 610, 680, 650, 720, 626)
    setc(cr, "gold"); cr.set_line_width(4); cr.stroke()
    cat(cr, 730, 640, 1.0, facing="left", fur="#3a3a40")
    bauble(cr, 700, 626, 8, "red")
    penguin(cr, 214, 594, 0.5, facing="right")
    wall_hanging(cr, 690, 150, 0.9, "sampler")
