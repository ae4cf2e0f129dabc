"""The family and the elves trim the tree: hearts, flags, baubles and candles from the box."""
from lib import *

NAME = "Trimming the tree"


def draw(cr, rng):
    wall(cr, rng, 420, col="#dfe6ee", pattern="sprig", accent="blue")
    floor(cr, 420, "#b08458")
    room_window(cr, rng, 60, 60, 200, 210, kind="day", curtains="#e8c25a", frame="white")
    frame_picture(cr, rng, 760, 80, 130, 100)
    ellipse(cr, 375, 150, 44, 60); fs(cr, "gold_dk", 1.8)
    ellipse(cr, 375, 150, 36, 52); fs(cr, "#c8d8e8", 1.2)
    line(cr, 351, 120, 365, 100, "white", 3)
    for sx in (315, 435):
        rrect(cr, sx - 8, 200, 16, 8, 3); fs(cr, "gold", 1.2)
        candle(cr, sx, 200, 26, 7, "white", True, holder=None)
    rug(cr, 500, 560, 600, 110, "#3a6a9a", "#f0e6d6")
    # the tree, half trimmed, in a red pot
    poly(cr, [(440, 500), (560, 500), (548, 540), (452, 540)]); fs(cr, "red_dk", 1.8)
    a = fir(cr, 500, 502, 400, tiers=5, width=0.68, snow=False)
    top = a["top"][1]
    flag_garland(cr, 400, 300, 600, 330, sag=20, size=14)
    for (x, y, kind) in ((470, 200, "h"), (540, 240, "b"), (430, 330, "h"), (580, 350, "c"), (500, 290, "c"),
                         (450, 420, "b"), (560, 430, "h"), (520, 160, "b")):
        if kind == "h":
            woven_heart(cr, x, y, 30, "red", "white", handle=False)
        elif kind == "b":
            bauble(cr, x, y, 8, rng.choice(["red", "gold", "blue_lt"]))
        else:
            candle(cr, x, y, 16, 5, "white", False, holder="gold")
    # an elf on a step ladder hanging a heart near the top
    for sx in (640, 700):
        line(cr, sx, 560, 670, 330, "wood_lt", 7)
    for k in range(5):
        y = 520 - k * 44
        t = (560 - y) / 230
        line(cr, 640 + 30 * t, y, 700 - 30 * t, y, "wood_lt", 5)
    e = elf(cr, 668, 376, 1.15, facing="left", arms="reach", coat="#5a8a5a")
    woven_heart(cr, e["rhand"][0] - 4, e["rhand"][1] + 18, 30, "green", "white")
    # grandpa fixing candles, a girl with a bauble, boxes of decorations
    g = person(cr, 300, 610, 1.35, facing="right", old=True, glasses=True, coat="#7a3a2e", scarf=None,
               arms=((14, -52), (28, -60)))
    candle(cr, g["rhand"][0] + 2, g["rhand"][1] - 2, 16, 5, "white", False, holder="gold")
    c = person(cr, 820, 620, 1.3, child=True, facing="left", skirt=True, coat="#8a4a7a", hair="#e0b860",
               arms="reach", scarf=None)
    bauble(cr, c["rhand"][0], c["rhand"][1], 9, "gold")
    for i, (bx, col) in enumerate(((410, "#c8a070"), (560, "#d8b080"))):
        rrect(cr, bx - 60, 560, 120, 60, 4); fs(cr, col, 1.8)
        poly(cr, [(bx - 60, 560), (bx - 80, 530), (bx - 30, 536), (bx - 14, 560)]); fs(cr, shade(col, 0.9), 1.6)
        for k in range(5):
            if (k + i) % 2:
                bauble(cr, bx - 44 + k * 22, 544, 8, rng.choice(["red", "gold", "blue_lt", "white"]))
            else:
                woven_heart(cr, bx - 44 + k * 22, 552, 24, rng.choice(["red", "green"]), "white", handle=False)
    flag_garland(cr, 330, 600, 470, 600, sag=18, size=12)
    elf(cr, 150, 630, 1.4, facing="right", arms="carry", coat="#6d7f96", beard=True)
    present(cr, 158, 510, 70, 50, "red", "gold")
    cat(cr, 920, 630, 1.3, fur="#8a8a90", facing="left")
    penguin(cr, 700, 630, 0.62, facing="left")
