"""The Christmas market on the town square: wooden stalls with gingerbread hearts, candles,
toys and hot gløgg, a big lit tree in the middle and the townsfolk strolling between."""
from lib import *
from lib_extra import string_lights, bunting

NAME = "The Christmas market"


def stall(cr, rng, x, y, w, h, roof="red", kind="hearts", seller=None):
    """A market stall, base centre (x, y): counter, two posts, a peaked roof with snow and lights.
    Returns the counter top y and the space behind it for the seller."""
    top = y - h
    for px in (x - w / 2 + 6, x + w / 2 - 16):
        cr.rectangle(px, top, 10, h); fs(cr, "wood", 1.6)
    cr.rectangle(x - w / 2 + 6, top + 10, w - 12, h * 0.55); fs(cr, "#4a2e24", 1.2)
    # goods hanging or on shelves at the back
    if kind == "hearts":
        for i in range(int(w / 30)):
            hx = x - w / 2 + 22 + i * 30
            line(cr, hx, top + 10, hx, top + 24 + (i % 2) * 12, "ink", 1)
            heart(cr, hx, top + 34 + (i % 2) * 12, 24, "#b87238", 1.2)
            cr.move_to(hx - 6, top + 32 + (i % 2) * 12); cr.line_to(hx + 6, top + 32 + (i % 2) * 12)
            setc(cr, "white"); cr.set_line_width(1.4); cr.stroke()
    elif kind == "candles":
        for row in range(2):
            for i in range(int(w / 22)):
                cx = x - w / 2 + 18 + i * 22
                candle(cr, cx, top + 50 + row * 34, 20 + (i % 3) * 5, 7,
                       col=("red", "candle", "gold", "green")[(i + row) % 4], lit=row == 0 and i % 2 == 0,
                       holder=None, glow_r=18)
    elif kind == "toys":
        for i, f in enumerate((toy_horse, teddy, drum, toy_horse)):
            tx = x - w / 2 + 30 + i * (w - 50) / 3
            if f is toy_horse:
                f(cr, tx, top + 70, 0.55, ("red", "blue")[i % 2])
            elif f is teddy:
                f(cr, tx, top + 70, 0.6)
            else:
                f(cr, tx, top + 70, 0.6, "green")
    elif kind == "glogg":
        for i in range(int(w / 26)):
            glass(cr, x - w / 2 + 22 + i * 26, top + 44, 16, "#8a1a2a")
    if seller:
        seller(y - h * 0.4 + 6)
    # counter
    cr.rectangle(x - w / 2, y - h * 0.4, w, h * 0.4); fs(cr, "wood_lt", 1.8)
    for k in range(1, 4):
        line(cr, x - w / 2, y - h * 0.4 + k * h * 0.1, x + w / 2, y - h * 0.4 + k * h * 0.1, "ink", 0.8)
    rrect(cr, x - w / 2 - 6, y - h * 0.4 - 8, w + 12, 10, 2); fs(cr, "wood", 1.6)
    # roof
    poly(cr, [(x - w / 2 - 18, top + 8), (x, top - 40), (x + w / 2 + 18, top + 8)]); fs(cr, roof, 1.8)
    poly(cr, [(x - w / 2 - 18, top + 8), (x, top - 40), (x + w / 2 + 18, top + 8), (x + w / 2 + 8, top - 2),
              (x, top - 32), (x - w / 2 - 8, top - 2)]); fs(cr, "snow", 1.2)
    string_lights(cr, x - w / 2 - 12, top + 10, x + w / 2 + 12, top + 10, 10, int(w / 22))
    return y - h * 0.4 - 8


def draw(cr, rng):
    sky(cr, "night", 0, 300)
    stars(cr, rng, 60, y1=160, big=4)
    # the square's houses and the church tower behind
    church(cr, 520, 250, 180, 70, lit=True)
    town(cr, rng, -20, 380, 300, 1.25, lit=True)
    town(cr, rng, 640, 990, 300, 1.25, lit=True)
    # cobbled square
    cr.rectangle(0, 296, 960, 344); setc(cr, "#d9dce4"); cr.fill()
    for j in range(14):
        yy = 300 + j * 26
        off = (j % 2) * 20
        for i in range(-1, 26):
            ellipse(cr, i * 40 + off, yy, 17, 10); setc(cr, "#c4c8d2"); cr.fill()
    ground(cr, 300, "#eef0f5", rng=rng, wave=2, bottom=318)
    bunting(cr, 0, 150, 480, 120, 40, 16)
    bunting(cr, 480, 120, 960, 150, 40, 16)
    # the big tree in the middle of the square
    xmas_tree(cr, rng, 480, 370, 260, pot=False, shape="full", tiers=5, snow=True,
              deco=("lights", "bows", "cones"), top="star")
    # stalls
    t1 = stall(cr, rng, 150, 460, 210, 150, "red", "hearts",
               lambda fy: elf(cr, 120, fy, 1.0, facing="front", arms="wave", coat="#6d7f96", apron="white"))
    t2 = stall(cr, rng, 810, 460, 210, 150, "#2f6a3c", "candles",
               lambda fy: person(cr, 840, fy + 14, 0.85, facing="front", arms="hold", coat="#7a3a5a",
                                 skirt=True, apron="white", hat="#e8dcc0"))
    cookies(cr, rng, 200, t1, 80)
    cake(cr, 70, t1, 44, kind="ring")
    t3 = stall(cr, rng, 330, 380, 140, 110, "#3a5a8c", "toys",
               lambda fy: elf(cr, 350, fy, 0.75, facing="front", beard=True, arms="hold", coat="#8a5a6a"))
    t4 = stall(cr, rng, 640, 380, 150, 110, "#b0603a", "glogg",
               lambda fy: elf(cr, 600, fy, 0.75, facing="right", arms="stir", coat="#4f8f50", girl=True))
    pot(cr, 650, t4, 60, steam=True)
    # townsfolk strolling: a family, a couple, a child with a gingerbread heart
    person(cr, 300, 560, 1.1, facing="right", coat="#2f4a6a", hat="#3a3a44", arms="hold", legs="walk")
    c = person(cr, 360, 570, 1.0, child=True, facing="left", coat="#c8802e", hat="bobble", arms="wave")
    heart(cr, c["rhand"][0], c["rhand"][1] - 6, 22, "#b87238", 1.2)
    person(cr, 560, 575, 1.15, facing="left", coat="#7a3a3a", skirt=True, hat="#e8dcc0", arms="hold",
           scarf="gold")
    g = person(cr, 620, 580, 1.1, facing="left", coat="#4a5a4a", old=True, arms="hold", legs="walk")
    glass(cr, g["rhand"][0] - 2, g["rhand"][1] + 8, 18, "#8a1a2a")
    person(cr, 480, 600, 0.95, child=True, facing="right", coat="#4f8f50", hat="#b5442f", arms="up",
           skirt=True)
    elf(cr, 720, 610, 1.1, facing="left", arms="carry", coat="#8a5a6a", legs="walk")
    present(cr, 706, 500, 40, 32, "gold", "red")
    lamp_post(cr, 40, 620, 190, wreath=True)
    lamp_post(cr, 930, 620, 190, wreath=True)
    dog(cr, 220, 630, 0.9, facing="right", fur="#3a2e2a")
    sledge(cr, 860, 630, 0.9, col="#b5442f", load=["green", "red"])
    penguin(cr, 420, 632, 0.62, facing="right")
    snowfall(cr, rng, 140)
