"""In the blue-and-white kitchen Grandpa, flour to his elbows, kneads the Christmas dough and
takes a tray of cinnamon buns from the range; a grandchild shapes pretzels and a nisse pinches
a warm bun behind his back."""
from lib import *
from lib_extra import jar

NAME = "Grandpa is baking"


def buns(cr, x, y, w, rows=1):
    """A baking tray of round cinnamon buns, tray top at y."""
    rrect(cr, x - w / 2, y - 4, w, 8, 2); fs(cr, "#8a8f98", 1.4)
    n = int(w / 26)
    for r in range(rows):
        for i in range(n):
            cx = x - w / 2 + 15 + i * 26 + r * 10
            cy = y - 10 - r * 8
            circle(cr, cx, cy, 10); fs(cr, "#c98a4a", 1.2)
            cr.arc(cx, cy, 5, 0, 5); setc(cr, "#8a4a1a"); cr.set_line_width(1.4); cr.stroke()
            for k in range(3):
                circle(cr, cx - 4 + k * 4, cy - 6, 1); fs(cr, "white", 0)


def pretzel(cr, x, y, s=1.0):
    cr.save(); cr.translate(x, y); cr.scale(s, s)
    cr.move_to(-12, 6); cr.curve_to(-20, -12, 2, -14, 0, 2); cr.curve_to(-2, -14, 20, -12, 12, 6)
    cr.move_to(-12, 6); cr.curve_to(-6, 10, 6, 10, 12, 6)
    setc(cr, "ink"); cr.set_line_width(6.5); cr.stroke_preserve()
    setc(cr, "#c98a4a"); cr.set_line_width(4); cr.stroke()
    cr.restore()


def draw(cr, rng):
    # blue panelled walls, white tiles behind the range, a black-and-white floor
    wall(cr, rng, 440, col="#a9c2d8", pattern="planks", panel=False)
    for i in range(7):
        for j in range(8):
            cr.rectangle(620 + i * 44, 170 + j * 34, 42, 32); fs(cr, "#f3f1ea", 0.8, ink="#c8d0d8")
    cr.rectangle(0, 440, 960, 200); setc(cr, "#e8e2d6"); cr.fill()
    for i in range(-4, 24):
        for j in range(6):
            if (i + j) % 2 == 0:
                x = i * 54 + j * 18
                poly(cr, [(x, 440 + j * 34), (x + 54, 440 + j * 34), (x + 54 + 18, 474 + j * 34),
                          (x + 18, 474 + j * 34)]); setc(cr, "#8a98ac"); cr.fill()
    # the window with a sunny winter morning and a row of jars on the shelf
    room_window(cr, rng, 60, 60, 200, 190, kind="day", curtains="#f3e8cf", deco="heart")
    cr.rectangle(300, 110, 270, 10); fs(cr, "wood", 1.6)
    for i, c in enumerate(("#c0392b", "#e6b23c", "#7a3a5a", "#4f8f50", "#c0392b")):
        jar(cr, 320 + i * 52, 110, 30, 42, c)
    for i in range(4):
        cx = 330 + i * 62
        line(cr, cx, 150, cx, 170, "ink", 1.2)
        cr.arc(cx, 182, 14, 3.14, 6.28); fs(cr, ("#b87238", "#9aa3ad", "#b87238", "#9aa3ad")[i], 1.4)
        line(cr, cx - 14, 182, cx + 14, 182, "ink", 1.4)
    wall_clock(cr, 500, 250, 0.8)
    # the black range with the oven open
    st = stove(cr, 760, 446, 1.2, "#2a2a30", fire=True)
    pot(cr, 740, st["top"][1], 70, steam=True)
    glow(cr, 760, 360, 160, "warm", 0.3)
    # Grandpa behind the floury table rolls out the dough, the buns cooling beside him
    g = person(cr, 312, 572, 1.55, facing="front", old=True, glasses=True, coat="#f3f1ea",
               apron="#3a5a8c", scarf=None, tilt=12, grab=((266, 450), (356, 450)))
    top = table(cr, 150, 470, 480, 110, cloth=None, wood="wood_lt")
    ellipse(cr, 312, top - 8, 80, 13); fs(cr, "#f3ddb0", 1.6)
    rrect(cr, 270, top - 36, 84, 16, 8); fs(cr, "wood_lt", 1.4)
    for x in (252, 354):
        rrect(cr, x, top - 33, 20, 10, 4); fs(cr, "wood", 1.2)
    grip(cr, g, "lhand"); grip(cr, g, "rhand")
    for i in range(3):
        pretzel(cr, 200 + i * 22, top - 8, 0.75)
    buns(cr, 430, top, 70, 1)
    for i in range(40):
        circle(cr, rng.uniform(180, 450), top - rng.uniform(0, 60), rng.uniform(1, 2.6))
        setc(cr, "white", 0.8); cr.fill()
    # the granddaughter on a box at the table's end twists a pretzel of her own
    cr.rectangle(92, 534, 80, 66); fs(cr, "wood", 1.6)
    rrect(cr, 86, 526, 92, 12, 3); fs(cr, "wood_lt", 1.6)
    line(cr, 104, 550, 160, 590, "wood_dk", 1.2)
    k = person(cr, 136, 528, 1.16, child=True, facing="right", skirt=True, hair="#e0b040", scarf=None,
               apron="white", coat="#c62f2b", tilt=16, lean=6, grab=((166, top - 8), (184, top - 10)))
    cr.move_to(160, top - 6); cr.curve_to(170, top - 2, 182, top - 2, 192, top - 8)
    setc(cr, "ink"); cr.set_line_width(6.5); cr.stroke_preserve()
    setc(cr, "#e8c48e"); cr.set_line_width(4); cr.stroke()
    grip(cr, k, "rhand"); grip(cr, k, "lhand")
    # a rag rug, and the bench where the oven tray of buns is cooling
    rug(cr, 560, 596, 300, 66, "#c62f2b", "cream")
    seat = bench(cr, 600, 800, 580, 52, "wood")
    buns(cr, 696, seat - 4, 130, 1)
    for kk in range(4):
        sx = 650 + kk * 32
        cr.move_to(sx, 508); cr.curve_to(sx - 6, 494, sx + 8, 488, sx, 474)
        setc(cr, "white", 0.7); cr.set_line_width(1.8); cr.stroke()
    rrect(cr, 764, seat - 12, 30, 12, 4); fs(cr, "#c62f2b", 1.2)
    for kk in range(3):
        line(cr, 769 + kk * 10, seat - 10, 769 + kk * 10, seat - 2, "white", 1.2)
    # the nisse sneaking a bun behind Grandpa's back
    top2 = table(cr, 840, 960, 500, 100, cloth="#f3e8cf", cloth_hem="#3a5a8c", drape=30)
    bread(cr, 876, top2, 44)
    buns(cr, 928, top2, 56)
    e = elf(cr, 800, 610, 1.3, facing="right", legs="tiptoe", lean=10, coat="#6d7f96",
            mouth="open", look_back=True, arms=((-14, -30), (30, -58)))
    circle(cr, e["rhand"][0] + 2, e["rhand"][1] - 4, 9); fs(cr, "#c98a4a", 1.2)
    cr.arc(e["rhand"][0] + 2, e["rhand"][1] - 4, 4.5, 0, 5); setc(cr, "#8a4a1a"); cr.set_line_width(1.2); cr.stroke()
    dog(cr, 560, 626, 1.0, facing="right", fur="#c8a070")
    penguin(cr, 566, 118, 0.5, facing="left")
    for i in range(12):
        circle(cr, 300 + rng.uniform(-30, 30), 600 + rng.uniform(-30, 10), rng.uniform(2, 5))
        setc(cr, "white", 0.6); cr.fill()
    basket(cr, 470, 628, 70, "eggs")
