"""On a snowy evening in town the children press their noses to the glowing toy shop window,
where an elf is arranging the toys around a little train."""
from lib import *
from lib_extra import bunting, string_lights

NAME = "The toy shop window"


def doll(cr, x, y, s=1.0, dress="red"):
    """A little doll standing at (x, y)."""
    cr.save(); cr.translate(x, y); cr.scale(s, s)
    poly(cr, [(-12, 0), (-6, -30), (6, -30), (12, 0)]); fs(cr, dress, 1.4)
    circle(cr, 0, -38, 9); fs(cr, "skin", 1.4)
    smooth(cr, [(-9, -38), (-8, -48), (8, -48), (9, -38), (6, -44), (-6, -44)]); fs(cr, "#e0b040", 1.0)
    for dx in (-3, 3):
        circle(cr, dx, -38, 1.2); fs(cr, "ink", 0)
    cr.restore()


def toy_track(cr, x0, x1, y):
    line(cr, x0, y, x1, y, "#6a5040", 3)
    for x in range(int(x0), int(x1), 14):
        line(cr, x, y - 2, x + 4, y + 4, "#6a5040", 2)


def draw(cr, rng):
    sky(cr, "evening")
    stars(cr, rng, 40, y1=120, big=3)
    # neighbouring houses, the shop in the middle
    town(cr, rng, -20, 200, 360, 1.3, lit=True, walls=["#c9664a", "#e6c478"])
    town(cr, rng, 780, 990, 360, 1.3, lit=True, walls=["#7a9ab8", "#e8dcc0"])
    x0, x1, top, base = 180, 790, 60, 520
    cr.rectangle(x0, top, x1 - x0, base - top); fs(cr, "#2f5a48", 2)
    poly(cr, [(x0 - 16, top), ((x0 + x1) / 2, top - 50), (x1 + 16, top)]); fs(cr, "#7a3328", 2)
    poly(cr, [(x0 - 16, top), ((x0 + x1) / 2, top - 50), (x1 + 16, top), (x1 + 6, top - 8),
              ((x0 + x1) / 2, top - 40), (x0 - 6, top - 8)]); fs(cr, "snow", 1.2)
    for wx in (250, 440, 630):
        window(cr, wx, 90, 70, 80, lit=True, curtains="red")
    string_lights(cr, x0, 186, x1, 186, 14, 22)
    # the striped awning
    aw_y = 200
    n = 14
    for i in range(n):
        xa = x0 - 10 + i * (x1 - x0 + 20) / n
        xb = xa + (x1 - x0 + 20) / n
        poly(cr, [(xa, aw_y), (xb, aw_y), (xb + 4, aw_y + 44), (xa + 4, aw_y + 44)])
        fs(cr, "red" if i % 2 == 0 else "cream", 1.4)
        cr.arc((xa + xb) / 2 + 4, aw_y + 44, (xb - xa) / 2, 0, 3.1416); fs(cr, "red" if i % 2 == 0 else "cream", 1.4)
    rrect(cr, x0 - 14, aw_y - 10, x1 - x0 + 28, 12, 4); fs(cr, "snow", 1.4)
    # the big display window
    wx0, wx1, wy0, wy1 = 210, 640, 270, 470
    cr.rectangle(wx0, wy0, wx1 - wx0, wy1 - wy0); fs(cr, "#f7dfa8", 2)
    glow(cr, (wx0 + wx1) / 2, 380, 260, "warm", 0.5)
    cr.save(); cr.rectangle(wx0, wy0, wx1 - wx0, wy1 - wy0); cr.clip()
    for i in range(5):
        cr.rectangle(wx0, wy0 + 10 + i * 30, wx1 - wx0, 3); setc(cr, "#efcf90"); cr.fill()
    xmas_tree(cr, rng, 296, 440, 124, pot=False, flags=True, star_top=False)
    cr.rectangle(wx0, 436, wx1 - wx0, 40); fs(cr, "#b0603a", 1.6)
    toy_track(cr, wx0, wx1, 434)
    teddy(cr, 392, 434, 0.8)
    doll(cr, 440, 434, 1.0, "#3a5a8c")
    doll(cr, 468, 434, 0.9, "red")
    drum(cr, 520, 434, 0.8, "blue")
    toy_horse(cr, 590, 434, 0.9, "red")
    for i in range(4):
        bx = 360 + i * 80
        line(cr, bx, wy0, bx, wy0 + 40 + (i % 2) * 20, "ink", 1)
        star(cr, bx, wy0 + 46 + (i % 2) * 20, 8, "gold", lw=1.0)
    # the elf in the window putting the star on the little tree
    e = elf(cr, 356, 430, 1.0, facing="left", arms=((-10, -60), (36, -88)), coat="#6d7f96")
    star(cr, e["rhand"][0] - 6, e["rhand"][1] - 8, 9, "gold", lw=1.0)
    cr.restore()
    # the train runs along the front of the display
    cr.save(); cr.translate(560, 462); cr.scale(0.6, 0.6)
    cr.rectangle(-60, -26, 44, 20); fs(cr, "blue", 2)
    cr.rectangle(-10, -30, 52, 24); fs(cr, "red", 2)
    cr.rectangle(-10, -50, 22, 22); fs(cr, "red", 2)
    cr.rectangle(26, -44, 9, 14); fs(cr, "black", 2)
    for wx in (-50, -26, 0, 30):
        circle(cr, wx, -6, 7); fs(cr, "black", 2)
    cr.restore()
    cr.rectangle(wx0, wy0, wx1 - wx0, wy1 - wy0); fs(cr, None, 2)
    line(cr, (wx0 + wx1) / 2, wy0, (wx0 + wx1) / 2, wy1, "#2f5a48", 6)
    line(cr, (wx0 + wx1) / 2, wy0, (wx0 + wx1) / 2, wy1, "ink", 1.2)
    for k in range(3):
        line(cr, wx0 + 30 + k * 16, wy0 + 60, wx0 + 80 + k * 16, wy0 + 10, "white", 3, 0.35)
    rrect(cr, wx0 - 10, wy1, wx1 - wx0 + 20, 12, 3); fs(cr, "wood_dk", 1.6)
    rrect(cr, wx0 - 12, wy1 - 6, wx1 - wx0 + 24, 10, 5); fs(cr, "snow", 1.2)
    # the shop door with a wreath and a bell
    door(cr, 715, 520, 100, 220, col="#7a3328", wreath_=True)
    lantern(cr, 784, 300, 0.8, hanging=True)
    cr.rectangle(x0, base - 50, wx0 - x0 - 6, 50); fs(cr, shade("#2f5a48", 0.8), 1.4)
    # pavement and street
    ground(cr, 520, "#eef0f4", rng=rng, wave=2)
    for i in range(16):
        cr.rectangle(i * 64 - 10, 520, 62, 10); fs(cr, "#c9ccd4", 1.0)
    glow(cr, 425, 560, 300, "warm", 0.3)
    lamp_post(cr, 100, 600, 200)
    bunting(cr, 0, 30, 180, 60, 20, 8)
    bunting(cr, 790, 60, 960, 30, 20, 8)
    # the children looking in, an elf on tiptoe and a mother with her shopping
    person(cr, 270, 600, 1.1, child=True, facing="right", coat="#c8802e", hat="bobble", arms="reach",
           skirt=True)
    person(cr, 350, 592, 1.05, child=True, facing="left", coat="#3a5a8c", hat="#e8c25a", arms="reach",
           scarf="green")
    elf(cr, 430, 596, 1.0, facing="right", arms="up", coat="#8a5a6a", legs="stand", girl=True)
    m = person(cr, 560, 620, 1.15, facing="left", coat="#7a3a5a", skirt=True, hat="#2f6a3c",
               arms="hold", scarf="cream")
    present(cr, m["rhand"][0] - 8, m["rhand"][1] + 18, 34, 30, "gold", "red")
    person(cr, 500, 612, 0.9, child=True, facing="right", coat="#4f8f50", hat="bobble", arms="wave")
    dog(cr, 870, 630, 1.0, facing="left", fur="#c8a070")
    sledge(cr, 760, 626, 0.9, col="#2f6a3c", load=["red", "blue"])
    penguin(cr, 640, 632, 0.62, facing="right")
    snowfall(cr, rng, 130)
