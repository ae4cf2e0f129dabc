"""The family sits down to Christmas dinner; Grandpa carves the duck while a nisse peeks in."""
from lib import *
from lib_extra import straw_ornaments, straw_goat

NAME = "Christmas dinner"


def draw(cr, rng):
    wall(cr, rng, 440, col="#7a2f2e", pattern="sprig", accent="gold")
    floor(cr, 440, "#8a5a38")
    room_window(cr, rng, 60, 70, 150, 190, kind="deep", curtains="#e8dcc0", frame="#f0e6d6", candle=True)
    frame_picture(cr, rng, 330, 70, 110, 80, "grandma")
    frame_picture(cr, rng, 520, 80, 120, 80, "village")
    xmas_tree(cr, rng, 860, 450, 330, pot=True, shape="slim", tiers=6,
              deco=("candles", "straw", "apples"), top="straw_star")
    flag_garland(cr, 0, 16, 470, 56, 34, size=15)
    flag_garland(cr, 470, 56, 960, 16, 34, size=15)
    lamp_hanging(cr, 470, 0, 1.2, col="#c8902e")
    shelf(cr, rng, 250, 330, 250, items=("bottle", "teapot"))
    shelf(cr, rng, 600, 720, 240, items=("plate", "plant", "plate"))
    wall_clock(cr, 690, 120, 0.75, style="plate")
    straw_ornaments(cr, 256, 512, 170, n=5, drop=(12, 24))
    straw_goat(cr, 172, 262, 0.72, facing=-1)
    frame_picture(cr, rng, 230, 300, 60, 46, kind="portrait")
    frame_picture(cr, rng, 660, 296, 70, 50, "flowers")
    # family seated behind the table (their laps hidden by the cloth)
    seats = [(330, 420, dict(coat="#3a5a8c", old=True, skirt=True, apron="white", facing="right", arms="hold")),
             (455, 400, dict(coat="#d9623a", child=True, hat=None, facing="front", arms="up", scarf=None)),
             (585, 400, dict(coat="#5a8a5a", child=True, skirt=True, hair="#e0b860", facing="front", arms="hold",
                             scarf=None)),
             (700, 420, dict(coat="#8a4a7a", skirt=True, facing="left", arms="hold", hair="#5a3a20", scarf=None))]
    rug(cr, 480, 600, 640, 70, "#3a6a4a", "gold")
    for x, y, kw in seats:
        person(cr, x, y + 40, 1.4 if not kw.get("child") else 1.6, legs="sit", **kw)
    # Grandpa stands at the end carving
    top = table(cr, 190, 760, 452, 100, cloth="white", cloth_hem="red", drape=60)
    roast(cr, 280, top, 130, "duck")
    g = person(cr, 150, 596, 1.45, facing="right", old=True, coat="#4a4050", glasses=True,
               scarf="red", lean=8, tilt=16, grab=((218, 446), (244, 436)))
    # carving fork and knife in his fists
    gx, gy = g["lhand"]
    line(cr, gx, gy, gx + 26, gy + 18, "#9a9aa4", 3)
    for k in (-3, 3):
        line(cr, gx + 26, gy + 18 + k, gx + 38, gy + 26 + k, "#9a9aa4", 1.6)
    kx, ky = g["rhand"]
    poly(cr, [(kx, ky), (kx + 34, ky + 18), (kx + 36, ky + 24), (kx - 2, ky + 6)]); fs(cr, "#d8dce4", 1.2)
    grip(cr, g, "lhand"); grip(cr, g, "rhand")
    bowl(cr, 340, top, 64, "white", "cabbage", "blue")
    bowl(cr, 600, top, 64, "white", "potatoes", "blue")
    for x in (455, 700):
        plate(cr, x, top, 54)
    jug(cr, 720, top, 48, "white", "blue")
    glass(cr, 480, top); glass(cr, 670, top, 24, "#e89a3a")
    for cx in (395, 655):
        candlestick(cr, cx, top - 20, 40, candle_h=36)
    advent_wreath(cr, 520, top, 80, lit=4)
    # the nisse peeking out from under the tablecloth, the cat waiting for scraps
    pe = elf(cr, 800, 618, 1.35, facing="left", pose="crouch", tilt=-18, beard=True, coat="#6d7f96",
             grab=((742, 500), (752, 514)))
    grip(cr, pe, "rhand")
    cat(cr, 90, 630, 1.4, fur="#3a3a40")
    present_pile(cr, rng, 860, 470, 3, 40)
    penguin(cr, 932, 470, 0.55, facing="left")
    light(cr, 470, 120, 320, "warm", 0.16)
    dog(cr, 420, 630, 1.2, facing="right", fur="#d8b080")
