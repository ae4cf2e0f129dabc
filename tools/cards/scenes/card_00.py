"""Santa in his armchair by the fire, reading the children's wish lists with two elves."""
from lib import *
from lib_extra import orange_garland, gingerbread_heart

NAME = "Santa reads the wish lists"


def armchair(cr, x, y, col="#2f6a3c", s=1.0):
    """A deep wing armchair facing right; returns the seat point."""
    rrect(cr, x - 70 * s, y - 230 * s, 64 * s, 220 * s, 24 * s); fs(cr, col, 2)
    rrect(cr, x - 70 * s, y - 92 * s, 160 * s, 60 * s, 14 * s); fs(cr, shade(col, 0.9), 2)
    for lx in (x - 60 * s, x + 70 * s):
        cr.rectangle(lx, y - 32 * s, 12 * s, 32 * s); fs(cr, "wood_dk", 1.6)
    return (x - 4 * s, y - 90 * s)


def armrest(cr, x, y, col="#2f6a3c", s=1.0):
    rrect(cr, x + 50 * s, y - 128 * s, 44 * s, 78 * s, 16 * s); fs(cr, col, 2)


def draw(cr, rng):
    set_light("right")
    wall(cr, rng, 470, col="#d9b98a", pattern="logs")
    floor(cr, 470, "#9a6a42", vanish=520)
    room_window(cr, rng, 60, 80, 170, 200, kind="deep", curtains="red", deco="star")
    wall_clock(cr, 300, 110, style="cuckoo")
    orange_garland(cr, 0, 26, 480, 40, 36, size=20)
    orange_garland(cr, 480, 40, 960, 30, 36, size=20)
    fp = fireplace(cr, 700, 470, 250, 210, col="#cdbfa8")
    mx, my = fp["mantle"]
    for i, c in enumerate(("red", "green", "blue", "gold")):
        sx = mx - 105 + i * 70
        cr.rectangle(sx - 12, my + 16, 24, 30); fs(cr, c, 1.4)
        ellipse(cr, sx - 2, my + 48, 16, 9); fs(cr, c, 1.4)
        cr.rectangle(sx - 13, my + 14, 26, 8); fs(cr, "white", 1.2)
    candlestick(cr, mx - 120, my, 30, candle_h=34)
    candlestick(cr, mx + 120, my, 30, candle_h=34)
    gingerbread_heart(cr, mx, my - 44, 50, hang=26)
    shelf(cr, rng, 360, 520, 200, ("books", "candle", "horse", "toy"))
    rug(cr, 470, 570, 560, 120, "red", "cream")
    # Santa in his armchair with spectacles and a very long list
    seat = armchair(cr, 340, 540, s=1.2)
    a = santa(cr, seat[0], seat[1], 1.3, legs="sit", arms=((18, -30), (26, -32)), glasses=True)
    armrest(cr, 340, 540, s=1.2)
    hx, hy = a["rhand"]
    cr.save(); cr.translate(hx + 6, hy - 10); cr.rotate(-0.25)
    cr.rectangle(-34, -40, 68, 60); fs(cr, "paper", 1.4)
    for i in range(5):
        line(cr, -26, -30 + i * 10, 24 - (i * 7) % 14, -30 + i * 10, "ink", 1.0, 0.6)
    cr.restore()
    # the list unrolls down to the floor
    cr.move_to(hx - 20, hy - 10)
    cr.curve_to(hx + 10, hy + 60, hx + 70, hy + 40, hx + 90, hy + 110)
    cr.line_to(hx + 140, hy + 100)
    cr.curve_to(hx + 120, hy + 40, hx + 60, hy + 50, hx + 34, hy - 16)
    cr.close_path(); fs(cr, "paper", 1.4)
    for i in range(6):
        t = 0.2 + i * 0.13
        line(cr, hx + 10 + t * 110, hy + 20 + t * 70, hx + 30 + t * 110, hy + 14 + t * 70, "blue_dk", 1.0, 0.7)
    # letters piling up in a basket and on the floor
    basket(cr, 140, 600, 120, None)
    for i in range(7):
        letter(cr, 100 + i * 14, 548 - (i % 3) * 8, 36, 28, rng.uniform(-0.5, 0.5), heart_mark=i % 2 == 0)
    # Pibbo has burrowed into the letters to read his own wish
    penguin(cr, 178, 552, 0.58, facing="left")
    basket(cr, 140, 600, 120, None)
    for i in range(5):
        letter(cr, 250 + i * 40 + rng.uniform(-8, 8), 610 + rng.uniform(-8, 8), 34, 26, rng.uniform(-0.8, 0.8),
               heart_mark=i == 2)
    # an elf hurries in with more letters, another reads one by the fire
    e = elf(cr, 875, 610, 1.4, facing="left", arms="carry", legs="walk", coat="#6d7f96")
    for i in range(3):
        letter(cr, e["rhand"][0] - 6 + i * 10, e["rhand"][1] - 14 - i * 9, 40, 30, -0.2 + i * 0.2)
    e2 = elf(cr, 620, 570, 1.2, facing="left", arms="hold", beard=True, coat="#8a5a6a", cap="red_dk")
    letter(cr, e2["rhand"][0] - 6, e2["rhand"][1] - 6, 30, 38, 0.1, heart_mark=True)
    cat(cr, 560, 630, 1.1, fur="#e0a050", sleeping=True)
    # a letter the busy elf has dropped on his way in
    letter(cr, 778, 618, 34, 26, 0.5, heart_mark=True)
