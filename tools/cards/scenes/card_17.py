"""At the kitchen table children and elves weave paper hearts in red, white, green and gold."""
import math
from lib import *

NAME = "Woven Christmas hearts"


def strips(cr, x, y, col, n=4, ang=0.0):
    cr.save(); cr.translate(x, y); cr.rotate(ang)
    for i in range(n):
        rrect(cr, -40, -8 + i * 7, 80, 6, 3); fs(cr, col, 1.0)
    cr.restore()


def draw(cr, rng):
    wall(cr, rng, 400, col="#f0d9a8", pattern="sprig", accent="red")
    floor(cr, 400, "#a8784a")
    room_window(cr, rng, 330, 60, 300, 190, kind="evening", curtains="white", frame="white")
    # a string of finished hearts across the window
    cr.move_to(300, 80); cr.curve_to(400, 130, 560, 130, 660, 80)
    setc(cr, "ink"); cr.set_line_width(1.2); cr.stroke()
    for i, (c1, c2) in enumerate((("red", "white"), ("green", "white"), ("gold", "red"), ("red", "white"),
                                  ("blue", "white"), ("red", "gold"))):
        t = (i + 0.5) / 6
        x = 300 + 360 * t
        y = 80 + 4 * t * (1 - t) * 45
        woven_heart(cr, x, y + 28, 38, c1, c2, handle=True)
    lamp_hanging(cr, 480, 0, 1.0, col="#c8402e")
    xmas_tree(cr, rng, 850, 420, 300, candles=False)
    shelf(cr, rng, 40, 260, 150, ("candle", "jar", "book", "plate"))
    frame_picture(cr, rng, 80, 230, 110, 80, "portrait")
    # weavers behind the table
    person(cr, 300, 420, 1.55, child=True, facing="right", legs="sit", coat="#5a7fb0", hair="#e0b860", skirt=True,
           arms=((8, -30), (22, -32)), scarf=None)
    elf(cr, 480, 430, 1.6, facing="front", arms=((-18, -12), (18, -12)), coat="#6d7f96", beard=True)
    person(cr, 650, 420, 1.55, child=True, facing="left", legs="sit", coat="#d9623a", hair="#7a5230",
           arms=((8, -30), (22, -32)), scarf=None)
    top = table(cr, 160, 800, 450, 100, cloth="#f3e8cf", cloth_hem="red", drape=60)
    # on the table: strips, scissors, glue pot, half-woven and finished hearts
    strips(cr, 250, top - 8, "red", 4, 0.1)
    strips(cr, 370, top - 10, "white", 3, -0.15)
    strips(cr, 700, top - 8, "green", 4, 0.2)
    woven_heart(cr, 330, top - 30, 46, "red", "white", handle=False, rot=0.2)
    woven_heart(cr, 480, top - 34, 52, "gold", "red", handle=False)
    woven_heart(cr, 630, top - 30, 46, "green", "white", handle=False, rot=-0.2)
    for sx in (560, 580):
        pass
    line(cr, 560, top - 4, 600, top - 14, "#8a8a92", 3); line(cr, 560, top - 14, 600, top - 4, "#8a8a92", 3)
    circle(cr, 556, top - 4, 5); fs(cr, "red", 1.4); circle(cr, 556, top - 14, 5); fs(cr, "red", 1.4)
    rrect(cr, 200, top - 34, 30, 30, 4); fs(cr, "white", 1.4)
    line(cr, 215, top - 34, 224, top - 60, "wood_lt", 3)
    # hearts spilling to the floor, a basket of finished ones, the cat batting one
    basket(cr, 110, 610, 140, None)
    for i, (c1, c2) in enumerate((("red", "white"), ("green", "white"), ("red", "gold"), ("blue", "white"))):
        woven_heart(cr, 70 + i * 28, 560 - (i % 2) * 10, 40, c1, c2, handle=True, rot=(i - 1.5) * 0.2)
    for i in range(6):
        woven_heart(cr, 260 + i * 95 + rng.uniform(-15, 15), 600 + rng.uniform(-15, 20), 34,
                    rng.choice(["red", "green", "gold"]), "white", handle=False, rot=rng.uniform(-0.6, 0.6))
    cat(cr, 870, 630, 1.4, fur="#e0a050", facing="left")
    penguin(cr, 780, 630, 0.62, facing="left")
