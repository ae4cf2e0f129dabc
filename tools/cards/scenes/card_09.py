"""Grandma binds a big advent wreath of spruce at the kitchen table; a nisse hands her ribbon."""
import math
from lib import *

NAME = "Grandma makes a wreath"


def spruce_twig(cr, x, y, ang, length, col="fir"):
    ex, ey = x + math.cos(ang) * length, y + math.sin(ang) * length
    line(cr, x, y, ex, ey, "wood_dk", 2)
    for k in range(9):
        t = 0.15 + k * 0.1
        px, py = x + (ex - x) * t, y + (ey - y) * t
        for sgn in (-1, 1):
            a = ang + sgn * 0.9
            line(cr, px, py, px + math.cos(a) * 10, py + math.sin(a) * 10, col, 2.4)


def draw(cr, rng):
    wall(cr, rng, 420, col="#dfe8e0", pattern="sprig", accent="red")
    floor(cr, 420, "#b88a5a")
    room_window(cr, rng, 330, 60, 300, 200, kind="day", curtains="#c8402e", frame="white", deco="star")
    for x in (380, 580):
        pass
    shelf(cr, rng, 40, 260, 150, ("plate", "jar", "jug", "jar"))
    # a plate rack with blue-patterned plates
    cr.rectangle(730, 40, 190, 150); fs(cr, "wood_lt", 1.8)
    for row in range(2):
        cr.rectangle(736, 46 + row * 72, 178, 64); fs(cr, "#e8d8b8", 1.2)
        for k in range(4):
            px = 760 + k * 44
            circle(cr, px, 78 + row * 72, 19); fs(cr, "white", 1.2)
            circle(cr, px, 78 + row * 72, 12); setc(cr, "blue"); cr.set_line_width(2); cr.stroke()
            circle(cr, px, 78 + row * 72, 4); setc(cr, ["blue", "red"][(k + row) % 2]); cr.fill()
        line(cr, 736, 104 + row * 72, 914, 104 + row * 72, "wood", 4)
    shelf(cr, rng, 700, 930, 260, ("book", "candle", "tin", "plate"))
    # grandma behind the table binding twigs
    person(cr, 240, 446, 1.65, facing="right", legs="sit", old=True, skirt=True, apron="white",
           coat="#4a6a9a", arms=((14, -40), (30, -44)), glasses=True, scarf=None)
    # the work table
    top = table(cr, 180, 780, 440, 110, cloth="#f3e8cf", cloth_hem="green", drape=50)
    # the wreath lying on the table seen from a little above
    cx, cy = 470, top - 24
    ellipse(cr, cx, cy, 116, 34); setc(cr, "green_dk"); cr.set_line_width(24); cr.stroke()
    for i in range(72):
        a = i / 72 * 2 * math.pi
        spruce_twig(cr, cx + math.cos(a) * 110, cy + math.sin(a) * 30, a + 1.9, 55, rng.choice(["fir", "green", "green_dk"]))
    for i in range(8):
        a = i / 8 * 2 * math.pi + 0.2
        ellipse(cr, cx + math.cos(a) * 112, cy + math.sin(a) * 30, 8, 11); fs(cr, "#7a5030", 1.2)
        circle(cr, cx + math.cos(a + 0.3) * 106, cy + math.sin(a + 0.3) * 28, 5); fs(cr, "red", 1.0)
    for i in range(4):
        a = -math.pi / 2 + i * math.pi / 2
        candle(cr, cx + math.cos(a) * 100, cy + math.sin(a) * 26, 60, 16, "#b8282a", lit=False, holder=None)
    # grandma behind the table binding twigs, the elf with a red ribbon
    top2 = top
    for i in range(5):
        spruce_twig(cr, 220 + i * 14, top2 - 6, -0.3 - i * 0.1, 60)
    e = elf(cr, 700, 620, 1.55, facing="left", arms="reach", coat="#5a8a5a", girl=True)
    hx, hy = e["rhand"]
    cr.move_to(hx, hy); cr.curve_to(hx - 60, hy + 40, hx - 120, hy - 20, 600, top - 10)
    setc(cr, "red"); cr.set_line_width(6); cr.stroke()
    # basket of cones, scissors, a cat playing with the ribbon end
    basket(cr, 110, 600, 120, "pinecones")
    for i in range(6):
        spruce_twig(cr, 160 + i * 30, 630, -1.2 - i * 0.25, 70)
    cr.move_to(600, top - 10); cr.curve_to(560, 520, 520, 600, 460, 610)
    setc(cr, "red"); cr.set_line_width(6); cr.stroke()
    cat(cr, 440, 630, 1.4, fur="#e0a050", facing="right")
    line(cr, 680, top - 4, 720, top - 14, "#8a8a92", 3); line(cr, 680, top - 14, 720, top - 4, "#8a8a92", 3)
    circle(cr, 676, top - 4, 5); fs(cr, None, 1.5); circle(cr, 676, top - 14, 5); fs(cr, None, 1.5)
    bucket(cr, 860, 560, 1.6, "#a8584a")
    for i in range(7):
        spruce_twig(cr, 860, 516, -2.4 + i * 0.28, 70, "fir")
    penguin(cr, 880, 630, 0.62, facing="left")
