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
    st = stove(cr, 760, 440, 1.5, "#2a2a30", fire=True)
    pot(cr, 740, st["top"][1], 70, steam=True)
    glow(cr, 760, 360, 160, "warm", 0.3)
    # Grandpa with the tray of buns fresh from the oven
    g = person(cr, 620, 590, 1.35, facing="left", old=True, glasses=True, coat="#f3f1ea", apron="#3a5a8c",
               arms=((20, -40), (26, -42)), scarf=None)
    buns(cr, g["rhand"][0] - 40, g["rhand"][1] + 2, 130, 1)
    circle(cr, g["rhand"][0] - 4, g["rhand"][1], 7); fs(cr, "red", 1.2)
    for k in range(3):
        sx = g["rhand"][0] - 80 + k * 30
        cr.move_to(sx, g["rhand"][1] - 20)
        cr.curve_to(sx - 6, g["rhand"][1] - 34, sx + 8, g["rhand"][1] - 40, sx, g["rhand"][1] - 54)
        setc(cr, "white", 0.7); cr.set_line_width(1.8); cr.stroke()
    # the floury table with dough, rolling pin and pretzels
    top = table(cr, 150, 470, 480, 110, cloth=None, wood="wood_lt")
    cr.rectangle(60, 560, 80, 40); fs(cr, "wood", 1.6)
    rrect(cr, 54, 552, 92, 12, 3); fs(cr, "wood_lt", 1.6)
    person(cr, 100, 554, 1.1, child=True, facing="right", coat="#c62f2b", arms=((30, -44), (40, -46)),
           skirt=True, hair="#e0b040", scarf=None, apron="white")
    ellipse(cr, 300, top - 8, 70, 12); fs(cr, "#f3ddb0", 1.6)
    rrect(cr, 250, top - 28, 110, 14, 7); fs(cr, "wood_lt", 1.4)
    for x in (232, 378):
        rrect(cr, x, top - 26, 18, 10, 4); fs(cr, "wood", 1.2)
    for i in range(4):
        pretzel(cr, 170 + i * 24, top - 8, 0.8)
    bowl(cr, 440, top, 50, "white", "porridge", "blue")
    poly(cr, [(380, top), (386, top - 40), (416, top - 44), (424, top)]); fs(cr, "#e8dcc0", 1.4)
    for i in range(30):
        circle(cr, rng.uniform(160, 460), top - rng.uniform(0, 6), rng.uniform(1, 2.4))
        setc(cr, "white", 0.85); cr.fill()
    # the nisse sneaking a bun behind Grandpa's back
    top2 = table(cr, 840, 960, 500, 100, cloth="#f3e8cf", cloth_hem="#3a5a8c", drape=30)
    bread(cr, 876, top2, 44)
    buns(cr, 928, top2, 56)
    e = elf(cr, 790, 610, 1.2, facing="right", arms=((4, -40), (30, -62)), coat="#6d7f96", legs="walk",
            mouth="open")
    circle(cr, e["rhand"][0] + 2, e["rhand"][1] - 4, 9); fs(cr, "#c98a4a", 1.2)
    cr.arc(e["rhand"][0] + 2, e["rhand"][1] - 4, 4.5, 0, 5); setc(cr, "#8a4a1a"); cr.set_line_width(1.2); cr.stroke()
    dog(cr, 440, 630, 1.0, facing="right", fur="#c8a070")
    penguin(cr, 300, 636, 0.85, facing="right", wave=True)
    for i in range(12):
        circle(cr, 300 + rng.uniform(-30, 30), 600 + rng.uniform(-30, 10), rng.uniform(2, 5))
        setc(cr, "white", 0.6); cr.fill()
    cookies(cr, rng, 530, 630, 80)
