"""On a snowy evening in town the children press their noses to the glowing toy shop window:
the smallest cups her hands on the glass, a boy points out the toy he wants, a father lifts his
son up to see over the others, while inside an elf sets a teddy on the top step of the display."""
from lib import *
from lib_extra import (toy_train, bunting, string_lights, rocking_horse, doll, jack_in_box, spinning_top,
                       blocks, sail_boat, soldier)

NAME = "The toy shop window"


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
    # someone small watching the street from the shop's upstairs window
    cr.save(); cr.rectangle(630, 90, 70, 80); cr.clip()
    penguin(cr, 676, 168, 0.5, facing="left")
    cr.restore()
    rrect(cr, 626, 166, 78, 6, 2); fs(cr, "white", 1.2)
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
    # the big display window, packed with toys on two steps
    wx0, wx1, wy0, wy1 = 210, 640, 270, 470
    cr.rectangle(wx0, wy0, wx1 - wx0, wy1 - wy0); fs(cr, "#f7dfa8", 2)
    glow(cr, (wx0 + wx1) / 2, 380, 260, "warm", 0.5)
    cr.save(); cr.rectangle(wx0, wy0, wx1 - wx0, wy1 - wy0); cr.clip()
    for i in range(5):
        cr.rectangle(wx0, wy0 + 10 + i * 30, wx1 - wx0, 3); setc(cr, "#efcf90"); cr.fill()
    xmas_tree(cr, rng, 262, 440, 150, pot=False, flags=True, star_top=True)
    # the top step along the back
    cr.rectangle(330, 372, 320, 10); fs(cr, "#c0703e", 1.4)
    cr.rectangle(330, 382, 320, 58); fs(cr, "#a85a34", 1.4)
    for k in range(4):
        star(cr, 380 + k * 75, 412, 7, "gold", lw=0.8, shine=False)
    rocking_horse(cr, 392, 372, 0.42, "red", "white")
    jack_in_box(cr, 560, 372, 0.8, "#3a5a8c")
    sail_boat(cr, 612, 372, 0.8, "#2f6a3c", "white")
    # the elf setting a teddy on the top step
    e = elf(cr, 470, 436, 0.95, facing="right", coat="#6d7f96", apron="#e8dcc0", lean=-4, tilt=-8,
            grab=((478, 368), (496, 366)), cap_flop=1.2)
    teddy(cr, 492, 372, 0.62, "#c8904a")
    grip(cr, e, "lhand")
    grip(cr, e, "rhand")
    # the front step: the train on its track and the smaller toys
    cr.rectangle(wx0, 436, wx1 - wx0, 40); fs(cr, "#b0603a", 1.6)
    toy_track(cr, wx0, wx1, 434)
    toy_train(cr, 560, 434, 0.62, lws=(2, 1.6, 1.4, 2), coupling=False)
    doll(cr, 340, 434, 0.95, "#3a5a8c", "#e0b040")
    doll(cr, 372, 434, 0.8, "#c62f2b", "#6a3a22")
    soldier(cr, 402, 434, 0.8)
    spinning_top(cr, 436, 434, 0.8, "#c62f2b", "gold")
    blocks(cr, 610, 434, 0.8)
    drum(cr, 482, 434, 0.7, "blue")
    ball(cr, 624, 434, 10, "#2f6a3c", "white")
    for i in range(5):
        bx = 330 + i * 70
        line(cr, bx, wy0, bx, wy0 + 28 + (i % 2) * 16, "ink", 1)
        star(cr, bx, wy0 + 34 + (i % 2) * 16, 7, "gold", lw=1.0)
    cr.restore()
    cr.rectangle(wx0, wy0, wx1 - wx0, wy1 - wy0); fs(cr, None, 2)
    line(cr, (wx0 + wx1) / 2, wy0, (wx0 + wx1) / 2, wy1, "#2f5a48", 6)
    line(cr, (wx0 + wx1) / 2, wy0, (wx0 + wx1) / 2, wy1, "ink", 1.2)
    for k in range(3):
        line(cr, wx0 + 30 + k * 16, wy0 + 60, wx0 + 80 + k * 16, wy0 + 10, "white", 3, 0.35)
        line(cr, wx1 - 70 + k * 14, wy0 + 54, wx1 - 30 + k * 14, wy0 + 14, "white", 2.4, 0.3)
    rrect(cr, wx0 - 10, wy1, wx1 - wx0 + 20, 12, 3); fs(cr, "wood_dk", 1.6)
    rrect(cr, wx0 - 12, wy1 - 6, wx1 - wx0 + 24, 10, 5); fs(cr, "snow", 1.2)
    # the shop door with a wreath and a bell
    door(cr, 715, 520, 100, 220, col="#7a3328", wreath_=True)
    lantern(cr, 784, 300, 0.8, hanging=True)
    cr.rectangle(x0, base - 50, wx0 - x0 - 6, 50); fs(cr, shade("#2f5a48", 0.8), 1.4)
    # pavement and street, and the window's warm light lying on the snow
    ground(cr, 520, "#eef0f4", rng=rng, wave=2)
    for i in range(16):
        cr.rectangle(i * 64 - 10, 520, 62, 10); fs(cr, "#c9ccd4", 1.0)
    poly(cr, [(wx0 + 4, 531), (wx1 - 4, 531), (wx1 + 80, 640), (wx0 - 80, 640)])
    setc(cr, "warm", 0.22); cr.fill()
    footprints(cr, [(40, 600), (120, 590), (200, 600), (290, 596), (380, 606), (470, 612)], 0.8)
    lamp_post(cr, 100, 600, 200)
    fg_snowbank(cr, rng, -20, 200, 604)
    bush(cr, rng, 46, 610, 72, berries="red")
    bird(cr, 150, 606, 1.2, facing="right", kind="bullfinch")
    bunting(cr, 0, 30, 180, 60, 20, 8)
    bunting(cr, 790, 60, 960, 30, 20, 8)
    # the children at the glass, seen from behind: the smallest with her hands cupped to it
    person(cr, 258, 546, 1.2, child=True, facing="right", turn="back", coat="#c8802e",
           hat="#c62f2b", legs="tiptoe", arms=((-14, -63), (14, -63)), skirt=True, scarf=None,
           hair="#d9b46a")
    # a boy pointing out the one he wants
    person(cr, 352, 558, 1.32, child=True, facing="right", turn="back", coat="#3a5a8c",
           hat="#e8c25a", arms=((-12, -30), (22, -74)), scarf="green", lean=-4, hair="#c98a4a")
    # a nisse girl on tiptoe, nose to the glass
    elf(cr, 600, 548, 1.22, facing="left", turn="back", coat="#8a5a6a", legs="tiptoe",
        arms=((-12, -64), (12, -66)), girl=True, cap="#2f6a3c", cap_flop=-1.0)
    # a father lifting his little son up on his shoulders to see over the others
    dad = person(cr, 482, 616, 1.28, facing="right", turn="back", coat="#5a3a2a", hat=None,
                 hair="#8a5a34", grab=((454, 515), (510, 515)), scarf="#c62f2b", build=1.12)
    boy = person(cr, 482, 508, 1.0, child=True, facing="right", turn="back", coat="#4f8f50",
                 hat="bobble", arms=((-16, -66), (22, -60)), scarf="white", hair="#e2c48e",
                 trousers="#3a5a8c",
                 legs={"back": ((-22, -12), (-25, 15)), "front": ((22, -12), (25, 15))})
    grip(cr, dad, "lhand")
    grip(cr, dad, "rhand")
    # a mother with her shopping stops on the way past, the dog is keener on the sledge
    m = person(cr, 812, 622, 1.12, facing="left", coat="#7a3a5a", skirt=True, hat="#2f6a3c",
               arms="hold", scarf="cream", legs="walk", tilt=-6)
    present(cr, m["rhand"][0] - 8, m["rhand"][1] + 18, 34, 30, "gold", "red")
    grip(cr, m, "rhand")
    sledge(cr, 690, 628, 0.9, col="#2f6a3c", load=["red", "blue"])
    dog(cr, 905, 632, 1.0, facing="left", fur="#c8a070")
    # the glow of the window on the faces and coats nearest it
    light(cr, 425, 470, 260, "warm", 0.22)
    snowfall(cr, rng, 130)
