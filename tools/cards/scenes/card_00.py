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


def rack(cr, rng, x, y, w, h):
    """A tall pigeonhole rack standing on the floor at base centre (x, y), letters in every hole."""
    x0, top = x - w / 2, y - h
    cr.rectangle(x0, top, w, h); fs(cr, "wood_dk", 2)
    cols, rows = 3, 7
    cw, ch = (w - 12) / cols, (h - 40) / rows
    for r in range(rows):
        for c in range(cols):
            cx, cy = x0 + 6 + c * cw, top + 10 + r * ch
            cr.rectangle(cx + 2, cy + 2, cw - 4, ch - 4); fs(cr, "#4a2a18", 1.2)
            n = rng.randint(1, 3)
            for k in range(n):
                col = rng.choice(("paper", "#f4e6c8", "#e8eef4", "#f3d6d0"))
                cr.save(); cr.translate(cx + cw / 2 + (k - 1) * 5, cy + ch - 6); cr.rotate(rng.uniform(-0.2, 0.2))
                cr.rectangle(-cw * 0.34, -ch * 0.7, cw * 0.68, ch * 0.7); fs(cr, col, 1.0)
                cr.restore()
    cr.rectangle(x0 - 6, top - 10, w + 12, 12); fs(cr, "wood_dk", 1.8)
    cr.rectangle(x0 + 4, y - 30, w - 8, 30); fs(cr, shade("wood_dk", 1.15), 1.6)
    circle(cr, x, y - 15, 3); fs(cr, "gold", 1.0)


def armrest(cr, x, y, col="#2f6a3c", s=1.0):
    rrect(cr, x + 50 * s, y - 128 * s, 44 * s, 78 * s, 16 * s); fs(cr, col, 2)


def contact(cr, x, y, rx, ry=None, a=0.28):
    """A soft shadow where a figure or prop meets the floorboards."""
    ry = ry or rx * 0.22
    for k, f in enumerate((1.0, 0.7)):
        ellipse(cr, x, y, rx * f, ry * f); setc(cr, "#3a2418", a * (0.6 + 0.4 * k)); cr.fill()


def draw(cr, rng):
    set_light("right")
    wall(cr, rng, 470, col="#d9b98a", pattern="logs")
    floor(cr, 470, "#9a6a42", vanish=520)
    room_window(cr, rng, 60, 80, 170, 200, kind="deep", curtains="red", deco="star", view="church")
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
    # the sorting rack by the fire: every pigeonhole crammed with letters from one country
    rack(cr, rng, 904, 470, 94, 300)
    rug(cr, 470, 580, 560, 110, "red", "cream")
    # the post sack leans on the wall under the window and has burst: letters pour across the floor
    sack(cr, 118, 488, 1.25, col="#8a7a5a", toys=False)
    for i in range(9):
        t = i / 8
        letter(cr, 78 + t * 70 + rng.uniform(-10, 10), 392 + t * 10 + rng.uniform(-6, 6), 34, 26,
               rng.uniform(-0.6, 0.6), heart_mark=i % 3 == 0)
    for i in range(16):
        t = i / 15
        letter(cr, 150 + t * 120 + rng.uniform(-16, 16), 470 + t * 46 + rng.uniform(-12, 12), 34, 26,
               rng.uniform(-0.9, 0.9), heart_mark=i % 4 == 1)
    # the day's first bundles, tied with string, wait in a basket by the door
    basket(cr, 78, 622, 120, None)
    for i in range(6):
        letter(cr, 44 + i * 13, 578 - (i % 2) * 8, 36, 28, rng.uniform(-0.4, 0.4), heart_mark=i == 3)
    basket(cr, 78, 622, 120, None)
    line(cr, 30, 586, 126, 576, "#b04030", 1.6)
    # Pibbo has burrowed into the heap to look for his own wish
    penguin(cr, 236, 518, 0.58, facing="right")
    for i in range(5):
        letter(cr, 214 + i * 14 + rng.uniform(-4, 4), 522 + rng.uniform(-5, 5), 34, 26, rng.uniform(-0.6, 0.6))
    # Santa in his armchair with spectacles, holding the list up to the light to read it
    seat = armchair(cr, 340, 540, s=1.2)
    a = santa(cr, seat[0], seat[1], 1.3, legs="sit", arms=((22, -48), (30, -54)), glasses=True, tilt=6)
    armrest(cr, 340, 540, s=1.2)
    hx, hy = a["rhand"]
    # the top of the list in his hands, and the rest unrolling past his knees to the floor, where the
    # old nisse holds up the far end to check the names against his own letter
    e2x, e2y = 596, 578
    end = (e2x - 34, e2y - 64)
    cr.move_to(hx - 26, hy - 34)
    cr.curve_to(hx + 40, hy + 40, 430, 470, 470, 560)
    cr.curve_to(500, 606, 536, 590, end[0] - 20, end[1] + 6)
    cr.line_to(end[0] + 20, end[1] - 6)
    cr.curve_to(556, 622, 520, 624, 516, 560)
    cr.curve_to(490, 470, hx + 80, hy + 30, hx + 34, hy - 40)
    cr.close_path()
    sheet = cr.copy_path()
    fs(cr, "paper", 1.6)
    cr.save(); cr.append_path(sheet); cr.clip()
    for k in range(11):
        t = 0.08 + k * 0.08
        x0 = hx - 10 + (486 - hx) * t + 40 * t * t
        y0 = hy - 20 + (560 - hy) * t
        line(cr, x0, y0, x0 + 26 + 6 * (k % 3), y0 - 4, "blue_dk", 1.0, 0.7)
    for k in range(3):
        line(cr, 518 + k * 12, 584 - k * 6, 538 + k * 12, 572 - k * 6, "blue_dk", 1.0, 0.7)
    cr.restore()
    cr.save(); cr.translate(hx + 4, hy - 38); cr.rotate(-0.3)
    rrect(cr, -36, -7, 72, 14, 7); fs(cr, "#e9dcc0", 1.6)
    cr.restore()
    grip(cr, a, "rhand"); grip(cr, a, "lhand")
    cr.save(); cr.translate(*end); cr.rotate(-0.3)
    rrect(cr, -24, -7, 48, 14, 7); fs(cr, "#e9dcc0", 1.6)
    cr.restore()
    # a stool by the hearth with the ink, the quill and the letters already answered
    for lx, ly2 in ((752, 540), (800, 540), (778, 532)):
        line(cr, 776, 502, lx, ly2, "wood_dk", 5)
    ellipse(cr, 776, 500, 36, 10); fs(cr, "wood", 1.6)
    for k in range(4):
        letter(cr, 766 + k * 2, 488 - k * 5, 34, 24, 0.1 - k * 0.06)
    rrect(cr, 790, 474, 16, 18, 4); fs(cr, "#2e3038", 1.4)
    cr.move_to(798, 476); cr.curve_to(806, 456, 816, 446, 826, 436); setc(cr, "ink"); cr.set_line_width(3.4); cr.stroke()
    cr.move_to(798, 476); cr.curve_to(806, 456, 816, 446, 826, 436); setc(cr, "white"); cr.set_line_width(1.8); cr.stroke()
    contact(cr, e2x + 4, e2y - 2, 38)
    e2 = elf(cr, e2x, e2y, 1.25, facing="left", beard=True, coat="#8a5a6a", cap="red_dk", tilt=10,
             lean=8, arms="hold", grab=(None, end))
    # a small elf on the footstool reads the list to Santa from below
    contact(cr, 692, 600, 30)
    e3 = elf(cr, 692, 602, 1.05, facing="left", girl=True, coat="#4f7a5a", cap="#e8c25a", arms="point",
             tilt=-10, mouth="open")
    # the young one hurries in with another armful
    contact(cr, 848, 586, 40)
    e = elf(cr, 848, 588, 1.3, facing="left", arms="carry", legs="walk", coat="#6d7f96")
    for i in range(4):
        letter(cr, e["rhand"][0] - 8 + i * 9, e["rhand"][1] - 12 - i * 8, 40, 30, -0.25 + i * 0.17)
    contact(cr, 412, 606, 34)
    cat(cr, 412, 608, 1.0, fur="#e0a050", sleeping=True)
