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
    """A sturdy wooden step stool, base centre (x, y): four square legs splayed out at the feet,
    rails between them, a thick top board with a hand-hole in its apron, and a step board half way
    up that sticks out on the tree side for climbing. Open between the legs, so the floor and the
    rug show through it."""
    dk, lt = shade(col, 0.72), shade(col, 1.12)
    lw_ = 11

    def leg(tx, bx, top, c):
        poly(cr, [(tx - lw_ / 2, top), (tx + lw_ / 2, top), (bx + lw_ / 2, y), (bx - lw_ / 2, y)])
        fs(cr, c, 1.6)

    # the far pair of legs and their rail, in shadow behind the near ones
    fdx, fdy = 16, -10
    for tx, bx in ((x - w / 2 + 8, x - w / 2 - 4), (x + w / 2 - 8, x + w / 2 + 4)):
        cr.save(); cr.translate(fdx, fdy); leg(tx, bx, y - h, dk); cr.restore()
    cr.rectangle(x - w / 2 + fdx, y - 38 + fdy, w, 8); fs(cr, dk, 1.3)
    # the step board: through the frame and out towards the tree on a little bracket
    poly(cr, [(x - w / 2 - 34, y - h * 0.48), (x + w / 2 + 8, y - h * 0.48), (x + w / 2 + 20, y - h * 0.48 - 8),
              (x - w / 2 - 20, y - h * 0.48 - 8)]); fs(cr, lt, 1.4)
    cr.rectangle(x - w / 2 - 34, y - h * 0.48, w + 42, 10); fs(cr, col, 1.6)
    poly(cr, [(x - w / 2 - 26, y - h * 0.48 + 10), (x - w / 2 - 10, y - h * 0.48 + 10), (x - w / 2 - 4, y - h * 0.48 + 26)])
    fs(cr, dk, 1.2)
    # the near legs, splayed, with a low rail between them
    leg(x - w / 2 + 8, x - w / 2 - 4, y - h, col)
    leg(x + w / 2 - 8, x + w / 2 + 4, y - h, col)
    cr.rectangle(x - w / 2 + 2, y - 38, w - 4, 9); fs(cr, col, 1.5)
    for lx in (x - w / 2 - 4, x + w / 2 + 4):       # worn feet
        line(cr, lx - lw_ / 2, y - 3, lx + lw_ / 2, y - 3, dk, 1.2)
    for gx0 in (x - w / 2 + 6, x + w / 2 - 10):      # grain down the legs
        line(cr, gx0, y - h + 24, gx0 - 3, y - 50, dk, 0.9)
    # the apron under the top, with the hand-hole for carrying it
    cr.rectangle(x - w / 2 + 2, y - h, w - 4, 20); fs(cr, col, 1.5)
    rrect(cr, x - 16, y - h + 6, 32, 8, 4); fs(cr, shade(col, 0.45), 1.2)
    # the thick top board, its end grain towards us
    poly(cr, [(x - w / 2 - 6, y - h - 14), (x + w / 2 + 6, y - h - 14), (x + w / 2 + 18, y - h - 22),
              (x - w / 2 + 6, y - h - 22)]); fs(cr, shade(col, 1.22), 1.4)
    rrect(cr, x - w / 2 - 6, y - h - 14, w + 12, 16, 3); fs(cr, lt, 1.8)
    line(cr, x - w / 2 - 2, y - h - 3, x + w / 2 + 2, y - h - 3, dk, 1.0)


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
    # the empty box the star came in waits behind the stool, not under it
    deco_box(cr, 706, 598, 76, 30, "#b5834f")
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
    person(cr, 742, 626, 1.45, facing="left", coat="#7a3a5a", skirt=True, pose="clap", hair="#7a5230",
           scarf=None, apron=None, tilt=-12)
    chair_seat = chair(cr, 862, 584, 1.3, facing="left")
    person(cr, chair_seat["seat"][0], chair_seat["seat"][1], 1.3, facing="left", legs="sit", old=True,
           skirt=True, glasses=True, coat="#6a5a80", arms="hold", scarf=None)
    # on the left the boy cheers from beside the decoration box while an elf on tiptoe hangs the
    # last woven heart on a low bough, and the elf girl kneels in the box for one more bauble
    deco_box(cr, 120, 616, 96, 42)
    penguin(cr, 150, 600, 0.5, facing="right")
    eg = elf(cr, 56, 632, 1.2, facing="right", pose="kneel", coat="#8a5a6a", girl=True, hair="#b0643a",
             grab=((92, 574), (104, 566)), tilt=-10)
    bauble(cr, 104, 566, 11, "gold")
    grip(cr, eg, "rhand")
    person(cr, 236, 622, 1.3, child=True, facing="right", coat="#4f8f50", pose="cheer", scarf="red",
           hair="#7a5230", tilt=-10)
    hook = (410, 494)
    e = elf(cr, 366, 630, 1.4, facing="right", legs="tiptoe", coat="#6d7f96", lean=-4, tilt=-16,
            grab=((398, 540), hook))
    line(cr, hook[0], hook[1], hook[0], hook[1] + 14, "ink", 1.2)
    woven_heart(cr, hook[0], hook[1] + 30, 34, "red", "white", handle=False)
    grip(cr, e, "rhand")
    # tangled garland and fallen tinsel on the floor, the cat batting a bauble, Pibbo in the box
    cr.move_to(610, 632); cr.curve_to(640, 610, 680, 650, 720, 626)
    setc(cr, "gold"); cr.set_line_width(4); cr.stroke()
    cat(cr, 730, 640, 1.0, facing="left", fur="#3a3a40")
    bauble(cr, 700, 626, 8, "red")
    wall_hanging(cr, 690, 150, 0.9, "sampler")
