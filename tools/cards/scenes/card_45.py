"""Christmas Eve in the parlour: three generations crowd the big red sofa by the tree to open
presents, the baby on Grandma's knee, the dog in a paper crown and a nisse hiding behind the
tree."""
import math
from lib import *
from lib_extra import straw_heart, gingerbread_heart

NAME = "The whole family at Christmas"


def sofa(cr, x0, x1, y, col="#a8322b"):
    """A long sofa standing on the floor y; returns the seat height."""
    seat = y - 62
    rrect(cr, x0 + 10, y - 170, x1 - x0 - 20, 120, 26); fs(cr, col, 2)
    for k in range(3):
        cx = x0 + (x1 - x0) * (k + 0.5) / 3
        for b in range(3):
            circle(cr, cx - 30 + b * 30, y - 130, 3); fs(cr, shade(col, 0.75), 0)
    rrect(cr, x0 + 20, seat - 14, x1 - x0 - 40, 50, 10); fs(cr, shade(col, 1.1), 2)
    for lx in (x0 + 30, x1 - 40):
        cr.rectangle(lx, y - 14, 10, 14); fs(cr, "wood_dk", 1.4)
    return seat


def arm(cr, x, y, col="#a8322b"):
    rrect(cr, x - 26, y - 120, 52, 100, 22); fs(cr, col, 2)


def draw(cr, rng):
    wall(cr, rng, 440, col="#35664a", pattern="sprig", accent="gold")
    floor(cr, 440, "#8a5a34", vanish=480)
    rug(cr, 470, 570, 760, 120, "#c8802e", "cream")
    room_window(cr, rng, 40, 70, 150, 200, kind="night", curtains="#e8c25a", candle=True, view="cottage")
    frame_picture(cr, rng, 300, 150, 110, 80, kind="mill")
    frame_picture(cr, rng, 430, 140, 60, 80, kind="portrait")
    frame_picture(cr, rng, 510, 160, 60, 70, kind="boy")
    # the old clock by the tree, a wedding present from when Grandma and Grandpa were young
    wall_clock(cr, 662, 236, 0.95)
    # the family's own shelf over the sofa: Grandma's teapot and cups, Grandpa's books, a candle
    shelf(cr, rng, 236, 470, 300, ("candle", "books", "teapot", "cups", "plant"), col="wood_dk")
    # the children's own garland: red felt hearts and gold paper stars on a cord in swags
    for k in range(4):
        x0, x1 = k * 240, (k + 1) * 240
        pts = [(x0 + t * 24, 26 + 30 * math.sin(math.pi * t / 10)) for t in range(11)]
        cr.move_to(*pts[0])
        for q in pts[1:]:
            cr.line_to(*q)
        setc(cr, "#7a4e34"); cr.set_line_width(1.6); cr.stroke()
        for t in range(1, 10, 2):
            hx, hy = pts[t]
            if (t // 2 + k) % 2:
                heart(cr, hx, hy + 10, 20, "#c62f2b", 1.2)
            else:
                star(cr, hx, hy + 9, 10, "gold", lw=1.2, shine=False)
        circle(cr, x0, 26, 4); fs(cr, "gold_dk", 1.0)
    for hx, hy in ((252, 190), (600, 120)):   # straw ornaments hung from the garland
        line(cr, hx, 36 + 160 * (hx / 960) * (1 - hx / 960), hx, hy - 14, "#8a6a4a", 1.0)
        if hx < 480:
            straw_star(cr, hx, hy, 16, lw=1.2)
        else:
            straw_heart(cr, hx, hy - 2, 30)
    # the tree on the right with the nisse peeking out
    xmas_tree(cr, rng, 820, 520, 400, tiers=6, deco=("flags", "red_candles", "cookies", "baubles"),
              top="star", col="#3a7a48")
    elf(cr, 920, 480, 0.9, facing="left", arms="wave", coat="#6d7f96")
    # the presents heaped round the tree foot, big and small, one stacked, one lying flat
    for px, py, pw, ph, c, rb in ((876, 552, 58, 40, "#3a5a8c", "white"), (930, 560, 34, 52, "red", "gold"),
                                  (880, 512, 32, 22, "gold", "red"), (772, 548, 30, 24, "#8a4a9a", "gold"),
                                  (836, 572, 74, 18, "cream", "red"), (914, 606, 44, 30, "green", "white")):
        present(cr, px, py, pw, ph, c, rb)
    # Father by the tree, stretching up to hang the last gingerbread heart on a branch tip
    fa = person(cr, 700, 578, 1.15, facing="right", coat="#2f4a6a", scarf=None, tilt=-10, mouth="smile",
                grab=(None, (742, 452)))
    gingerbread_heart(cr, fa["rhand"][0] + 4, fa["rhand"][1] + 20, 26, hang=18)
    grip(cr, fa, "rhand")
    # the sofa: Grandma rocks the baby, Grandpa leans in to read the tag on his present
    seat = sofa(cr, 190, 570, 500)
    rrect(cr, 490, seat - 62, 52, 48, 12); fs(cr, "#e8c25a", 1.6)   # Grandma's knitted cushion
    for k in range(3):
        line(cr, 496, seat - 50 + k * 12, 536, seat - 50 + k * 12, "#c8802e", 1.4)
    gm = person(cr, 282, seat + 4, 1.38, legs="sit", scarf=None, coat="#6a5a80", old=True, skirt=True,
                arms="hug", glasses=True, facing="right", turn="three", tilt=12)
    # Grandpa sits well back on the cushion, the present on his knee, and bends his head to the tag
    ellipse(cr, 456, seat - 2, 40, 7); setc(cr, shade("#a8322b", 0.7), 0.6); cr.fill()
    gp = person(cr, 458, seat - 2, 1.4, legs="sit", scarf=None, coat="#4a5a4a", old=True, glasses=True,
                facing="left", lean=6, tilt=-14, build=1.15, grab=((418, 452), (402, 440)))
    present(cr, 410, 462, 38, 28, "blue", "white")
    grip(cr, gp, "rhand"); grip(cr, gp, "lhand")
    anchors = [gp, gm]
    # the baby on Grandma's knee
    gx, gy = anchors[1]["rhand"]
    circle(cr, gx - 8, gy - 10, 10); fs(cr, "skin", 1.4)
    smooth(cr, [(gx - 18, gy - 14), (gx - 8, gy - 24), (gx + 2, gy - 14), (gx + 4, gy + 10), (gx - 20, gy + 10)])
    fs(cr, "white", 1.4)
    circle(cr, gx - 8, gy - 12, 9); fs(cr, "skin", 1.2)
    for dx in (-11, -5):
        circle(cr, gx + dx, gy - 13, 1.1); fs(cr, "ink", 0)
    cr.arc(gx - 8, gy - 22, 7, 3.5, 5.9); fs(cr, None, 1.0)
    arm(cr, 200, 500)
    arm(cr, 560, 500)
    # Pibbo rides on the sofa back for the best view of the tree
    penguin(cr, 520, 332, 0.55, facing="right")
    # Mother kneels on the rug, holding out the next present for the boy
    # (trousers, one knee down and one foot planted, so her kneel reads at a glance)
    mo = person(cr, 590, 600, 1.12, facing="left", pose="kneel", coat="#7a3a5a", skirt=False, scarf=None,
                tilt=12, lean=12, hair="#a0522d", apron="#f0e2c8", grab=((530, 518), (520, 524)))
    present(cr, 520, 542, 38, 30, "green", "gold")
    grip(cr, mo, "lhand"); grip(cr, mo, "rhand")
    # the children on the floor tearing paper
    c1 = person(cr, 246, 592, 1.1, child=True, facing="right", pose="kneel", coat="#c62f2b", arms="up",
                skirt=True, scarf=None, hair="#e0b040", tilt=-16, lean=-4)
    toy_horse(cr, c1["rhand"][0] + 6, c1["rhand"][1] + 20, 0.6, "blue")
    grip(cr, c1, "rhand")
    c2 = person(cr, 446, 596, 1.15, child=True, facing="left", coat="#4f8f50", pose="crouch",
                scarf="red", grab=((410, 565), (390, 559)), tilt=10, mouth="o")
    present(cr, 390, 601, 50, 40, "gold", "red", lid=False)
    poly(cr, [(374, 561), (400, 541), (416, 565)]); fs(cr, "gold", 1.2)
    grip(cr, c2, "rhand"); grip(cr, c2, "lhand")
    teddy(cr, 320, 616, 0.7)
    # torn paper and ribbons everywhere
    for i in range(7):
        x, y = rng.choice((rng.uniform(150, 200), rng.uniform(480, 560), rng.uniform(640, 700))), rng.uniform(596, 624)
        cr.save(); cr.translate(x, y); cr.rotate(rng.uniform(-1, 1))
        poly(cr, [(-12, -8), (10, -10), (14, 6), (-8, 10)])
        fs(cr, rng.choice(["red", "gold", "#3a5a8c", "green", "white"]), 1.0)
        cr.restore()
    for i in range(2):
        x = rng.uniform(480, 540)
        cr.move_to(x, 584); cr.curve_to(x + 20, 564, x + 30, 614, x + 50, 590)
        setc(cr, rng.choice(["red", "gold"])); cr.set_line_width(2.5); cr.stroke()
    # the dog in a paper crown, the cat in an empty box, Pibbo unwrapping his own present
    dog(cr, 118, 600, 1.1, facing="right", fur="#c8a070")
    poly(cr, [(132, 542), (136, 526), (142, 536), (148, 524), (152, 536), (158, 526), (160, 544)])
    fs(cr, "gold", 1.2)
    cr.rectangle(730, 584, 66, 38); fs(cr, "#b5834f", 1.6)
    cat(cr, 762, 590, 0.8, fur="#3a3a40")
    
    # standard lamp by the sofa
    limb(cr, [(110, 500), (110, 260)], 4, "gold_dk", 1.2)
    poly(cr, [(76, 270), (144, 270), (130, 220), (90, 220)]); fs(cr, "#e8c25a", 1.6)
    glow(cr, 110, 270, 140, "warm", 0.35)
    ellipse(cr, 110, 500, 22, 6); fs(cr, "gold_dk", 1.2)
