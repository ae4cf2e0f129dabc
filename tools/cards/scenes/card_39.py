"""In the blue-and-white kitchen Grandpa, flour to his elbows, rolls out the Christmas dough
under the lamp while a tray of cinnamon buns cools by the range; a grandchild shapes pretzels
and a nisse pinches a warm bun behind his back."""
import cairo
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


def copper_mould(cr, x, y, w=44):
    """A fluted copper pudding mould hung upside down by its ring from a hook at (x, y)."""
    h = w * 0.95
    cu, dk, lt = "#c8783a", "#8a4a22", "#f0b070"
    circle(cr, x, y + 5, 4); fs(cr, None, 1.4)
    top, mid, rim = y + 12, y + 12 + h * 0.42, y + 12 + h
    # upper tier, then the wider lower tier, both with scalloped flutes
    rrect(cr, x - w * 0.3, top, w * 0.6, mid - top + 4, 6); fs(cr, cu, 1.5)
    poly(cr, [(x - w * 0.42, mid), (x + w * 0.42, mid), (x + w / 2, rim), (x - w / 2, rim)]); fs(cr, cu, 1.5)
    for k in range(-2, 3):
        line(cr, x + k * w * 0.11, top + 4, x + k * w * 0.11, mid - 2, dk, 1.2)
        line(cr, x + k * w * 0.16, mid + 4, x + k * w * 0.19, rim - 3, dk, 1.2)
    line(cr, x - w * 0.2, top + 5, x - w * 0.2, mid - 4, lt, 2.2)
    line(cr, x - w * 0.28, mid + 6, x - w * 0.33, rim - 5, lt, 2.2)
    rrect(cr, x - w / 2 - 3, rim - 2, w + 6, 6, 2); fs(cr, dk, 1.3)
    rrect(cr, x - w * 0.46, mid - 3, w * 0.92, 6, 2); fs(cr, dk, 1.2)


def ladle(cr, x, y, h=70, col="#9aa3ad", kind="ladle"):
    """A ladle, skimmer or whisk hanging from a hook at (x, y)."""
    circle(cr, x, y + 4, 3.5); fs(cr, None, 1.2)
    limb(cr, [(x, y + 7), (x, y + h - 12)], 4, "wood_dk" if kind == "spoon" else col, 1.1)
    if kind == "whisk":
        for k in (-1, 0, 1):
            cr.move_to(x, y + h - 30); cr.curve_to(x + k * 14, y + h - 20, x + k * 12, y + h, x, y + h + 4)
            setc(cr, "ink"); cr.set_line_width(1.3); cr.stroke()
    elif kind == "spoon":
        ellipse(cr, x, y + h - 4, 7, 11); fs(cr, "wood_lt", 1.3)
    else:
        cr.arc(x, y + h - 8, 12, 0, 3.1416); cr.close_path(); fs(cr, col, 1.4)


def apple_string(cr, x, y, n=9):
    """A string of dried apple rings hanging from a nail at (x, y)."""
    line(cr, x, y, x, y + n * 13 + 6, "#8a6a48", 1.2)
    for i in range(n):
        cy = y + 10 + i * 13
        ellipse(cr, x, cy, 9, 5.5); fs(cr, "#ecd7a0" if i % 2 else "#e2c48a", 1.1)
        ellipse(cr, x, cy, 2.6, 1.6); fs(cr, "#a05a2a", 0)
    circle(cr, x, y, 2.2); fs(cr, "ink", 0)


def plate_rack(cr, x0, x1, y, cols=("#3a5a8c", "#c0392b")):
    """A wooden plate rack on the wall: blue-and-white plates standing in a row on its shelf at y."""
    n = int((x1 - x0) / 40)
    rrect(cr, x0 - 6, y - 56, x1 - x0 + 12, 6, 2); fs(cr, "wood", 1.3)
    for i in range(n):
        cx = x0 + 20 + i * (x1 - x0 - 40) / (n - 1)
        circle(cr, cx, y - 20, 19); fs(cr, "#f7f4ec", 1.4)
        circle(cr, cx, y - 20, 14); fs(cr, None, 1.0, ink=cols[0])
        if i % 2:
            heart(cr, cx, y - 21, 10, cols[1], 0.8)
        else:
            star(cr, cx, y - 20, 6, cols[0], lw=0.6, shine=False)
    rrect(cr, x0 - 6, y, x1 - x0 + 12, 9, 2); fs(cr, "wood", 1.5)
    rrect(cr, x0 - 6, y - 34, x1 - x0 + 12, 4, 2); fs(cr, "wood_lt", 1.1)
    for xx in (x0 - 6, x1):
        cr.rectangle(xx, y - 56, 6, 65); fs(cr, "wood", 1.3)


def calendar(cr, x, y, w=64, h=84):
    """A wall calendar open on December, top-left (x, y), hanging from a nail."""
    line(cr, x + w / 2, y - 10, x + 8, y, "ink", 1.0); line(cr, x + w / 2, y - 10, x + w - 8, y, "ink", 1.0)
    cr.rectangle(x, y, w, h); fs(cr, "#fbf7ee", 1.4)
    cr.rectangle(x, y, w, h * 0.4); fs(cr, "#c0392b", 1.2)
    fir(cr, x + w / 2, y + h * 0.36, h * 0.28, lw=0.8, trunk=False)
    for r in range(4):
        for c in range(6):
            cr.rectangle(x + 5 + c * (w - 10) / 6, y + h * 0.46 + r * 11, (w - 10) / 6 - 2, 8)
            setc(cr, "#c0392b" if (r, c) == (3, 5) else "#c8d0d8"); cr.fill()


def wall_cabinet(cr, x, y, w, h, col="#3a5a8c"):
    """A hanging kitchen cupboard with two glass doors, the good plates and cups inside and a
    carved heart crest on top; top-left (x, y)."""
    cr.move_to(x + w / 2 - 34, y - 8); cr.curve_to(x + w / 2 - 24, y - 30, x + w / 2 + 24, y - 30, x + w / 2 + 34, y - 8)
    cr.close_path(); fs(cr, shade(col, 0.85), 1.5)
    heart(cr, x + w / 2, y - 16, 13, "#c0392b", 1.0)
    rrect(cr, x - 6, y - 8, w + 12, 10, 2); fs(cr, shade(col, 0.85), 1.5)
    cr.rectangle(x, y, w, h); fs(cr, col, 1.6)
    dw = (w - 12) / 2
    for i in range(2):
        dx = x + 6 + i * dw
        cr.rectangle(dx + 3, y + 6, dw - 6, h - 12); fs(cr, "#d9e4ec", 1.3)
        for j in range(2):
            sy = y + 6 + (j + 1) * (h - 12) / 2
            # a plate standing at the back, a cup in front
            circle(cr, dx + dw / 2 - 7, sy - 17, 14); fs(cr, "#f7f4ec", 1.1)
            circle(cr, dx + dw / 2 - 7, sy - 17, 9); fs(cr, None, 0.9, ink="#3a5a8c")
            cx = dx + dw / 2 + 7
            cr.arc(cx + 8, sy - 8, 4, -1.6, 1.6); setc(cr, "ink"); cr.set_line_width(1.6); cr.stroke()
            poly(cr, [(cx - 8, sy - 14), (cx + 8, sy - 14), (cx + 6, sy - 1), (cx - 6, sy - 1)])
            fs(cr, ("#c0392b", "#f7f4ec")[(i + j) % 2], 1.1)
            line(cr, dx + 3, sy, dx + dw - 3, sy, "wood_dk", 1.6)
        circle(cr, dx + (dw - 8 if i == 0 else 8), y + h / 2, 2.5); fs(cr, "gold", 0.8)


def draw(cr, rng):
    set_light("right")
    # blue panelled walls, white tiles behind the range, a black-and-white floor
    wall(cr, rng, 450, col="#a9c2d8", pattern="planks", panel=False)
    for i in range(6):
        for j in range(8):
            cr.rectangle(640 + i * 44, 178 + j * 34, 42, 32); fs(cr, "#f3f1ea", 0.8, ink="#c8d0d8")
    cr.rectangle(0, 450, 960, 190); setc(cr, "#e8e2d6"); cr.fill()
    for i in range(-4, 24):
        for j in range(6):
            if (i + j) % 2 == 0:
                x = i * 54 + j * 18
                poly(cr, [(x, 450 + j * 32), (x + 54, 450 + j * 32), (x + 54 + 18, 482 + j * 32),
                          (x + 18, 482 + j * 32)]); setc(cr, "#8a98ac"); cr.fill()
    # the window on a sunny winter morning, the calendar and the big clock beside it
    room_window(cr, rng, 40, 44, 190, 186, kind="day", curtains="#f3e8cf", deco="heart", view="barn")
    calendar(cr, 58, 282, 60, 80)
    apple_string(cr, 160, 268, 8)
    apple_string(cr, 196, 268, 7)
    wall_hanging(cr, 262, 330, 1.0, "pans")
    # jars on the top shelf, the plate rack and the copper moulds and ladles on their rail
    cr.rectangle(396, 92, 214, 10); fs(cr, "wood", 1.6)
    for i, c in enumerate(("#c0392b", "#e6b23c", "#7a3a5a", "#4f8f50")):
        jar(cr, 418 + i * 46, 92, 30, 40, c)
    plate_rack(cr, 404, 602, 196)
    line(cr, 392, 232, 616, 232, "#8a6a48", 4)
    copper_mould(cr, 424, 232, 46)
    ladle(cr, 462, 232, 74, kind="spoon")
    copper_mould(cr, 508, 232, 54)
    ladle(cr, 552, 232, 80)
    ladle(cr, 588, 232, 72, kind="whisk")
    # the spice shelf over the table end: tins of cinnamon and cardamom, a flour crock
    shelf(cr, rng, 420, 610, 392, items=("spice", "tin", "bottle", "cups"), col="wood_dk")
    # a blue cupboard with the good cups above the range, utensils and dried apples on the tiles
    wall_cabinet(cr, 826, 36, 120, 124)
    line(cr, 640, 196, 728, 196, "#8a6a48", 3)
    ladle(cr, 656, 196, 66, col="#b87238")
    ladle(cr, 684, 196, 58, kind="spoon")
    ladle(cr, 710, 196, 64, kind="whisk")
    apple_string(cr, 860, 190, 8)
    apple_string(cr, 900, 190, 9)
    # the black range with the oven open
    st = stove(cr, 770, 456, 1.25, "#2a2a30", fire=True)
    pot(cr, 750, st["top"][1], 74, steam=True)
    glow(cr, 770, 360, 170, "warm", 0.3)
    # the lamp over the baking table
    line(cr, 316, 0, 316, 100, "ink", 1.4)
    lamp_hanging(cr, 316, 100, 1.4, col="#3a5a8c")
    beam = cairo.LinearGradient(0, 230, 0, 540)
    beam.add_color_stop_rgba(0, 1.0, 0.93, 0.7, 0.34)
    beam.add_color_stop_rgba(1, 1.0, 0.93, 0.7, 0.0)
    poly(cr, [(270, 230), (362, 230), (500, 540), (132, 540)]); cr.set_source(beam); cr.fill()
    # Grandpa behind the floury table rolls out the dough, the buns cooling beside him
    gx = 318
    g = person(cr, gx, 598, 2.0, facing="front", old=True, glasses=True, coat="#f3f1ea",
               apron="#3a5a8c", scarf=None, tilt=12, build=1.6, grab=((gx - 52, 508), (gx + 52, 508)))
    top = table(cr, 130, 520, 540, 92, cloth=None, wood="wood_lt", legs=False)
    # the baking table is an old closed dresser: drawers under the top, cupboard doors down to
    # the floor, so Grandpa plainly stands behind it
    cr.rectangle(136, top + 4, 378, 88); fs(cr, "wood", 1.6)
    cr.rectangle(130, top + 88, 390, 8); fs(cr, "wood_dk", 1.4)
    for i in range(3):
        x0 = 146 + i * 122
        cr.rectangle(x0, top + 10, 114, 22); fs(cr, "wood_lt", 1.2)
        rrect(cr, x0 + 47, top + 18, 20, 6, 3); fs(cr, "wood_dk", 1.0)
        cr.rectangle(x0, top + 38, 114, 46); fs(cr, shade("wood", 1.08), 1.2)
        cr.rectangle(x0 + 8, top + 44, 98, 34); fs(cr, None, 1.0, ink="wood_dk")
        heart(cr, x0 + 57, top + 61, 14, "#c62f2b", 0.9)
    ellipse(cr, gx, top - 9, 96, 15); fs(cr, "#f3ddb0", 1.6)
    rrect(cr, gx - 50, top - 40, 100, 18, 9); fs(cr, "wood_lt", 1.4)
    for x in (gx - 72, gx + 50):
        rrect(cr, x, top - 37, 22, 12, 5); fs(cr, "wood", 1.2)
    grip(cr, g, "lhand"); grip(cr, g, "rhand")
    for i in range(3):
        pretzel(cr, 184 + i * 24, top - 8, 0.85)
    buns(cr, 468, top, 80, 1)
    for i in range(44):
        circle(cr, rng.uniform(160, 500), top - rng.uniform(0, 70), rng.uniform(1, 2.8))
        setc(cr, "white", 0.8); cr.fill()
    # the granddaughter on a box at the table's end twists a pretzel of her own
    # a slatted apple crate standing on the floor right against the dresser's end
    ellipse(cr, 88, 637, 56, 6); setc(cr, "ink", 0.22); cr.fill()
    cr.rectangle(42, 574, 92, 62); fs(cr, "wood", 1.6)
    for sy in (590, 606, 622):
        line(cr, 44, sy, 132, sy, "wood_dk", 1.1)
    line(cr, 58, 576, 58, 634, "wood_dk", 1.0); line(cr, 118, 576, 118, 634, "wood_dk", 1.0)
    rrect(cr, 36, 564, 104, 12, 3); fs(cr, "wood_lt", 1.6)
    k = person(cr, 100, 566, 1.55, child=True, facing="right", skirt=True, hair="#e0b040", scarf=None,
               apron="white", coat="#c62f2b", tilt=16, lean=8, grab=((150, top - 8), (170, top - 10)))
    cr.move_to(144, top - 6); cr.curve_to(156, top - 1, 170, top - 1, 182, top - 8)
    setc(cr, "ink"); cr.set_line_width(7); cr.stroke_preserve()
    setc(cr, "#e8c48e"); cr.set_line_width(4.5); cr.stroke()
    grip(cr, k, "rhand"); grip(cr, k, "lhand")
    # a rag rug, and the bench where the oven tray of buns is cooling
    rug(cr, 590, 600, 300, 66, "#c62f2b", "cream")
    seat = bench(cr, 600, 810, 590, 52, "wood")
    buns(cr, 700, seat - 4, 130, 1)
    for kk in range(4):
        sx = 654 + kk * 32
        cr.move_to(sx, seat - 22); cr.curve_to(sx - 6, seat - 36, sx + 8, seat - 42, sx, seat - 56)
        setc(cr, "white", 0.7); cr.set_line_width(1.8); cr.stroke()
    rrect(cr, 770, seat - 12, 30, 12, 4); fs(cr, "#c62f2b", 1.2)
    for kk in range(3):
        line(cr, 775 + kk * 10, seat - 10, 775 + kk * 10, seat - 2, "white", 1.2)
    # the nisse sneaking a bun behind Grandpa's back
    top2 = table(cr, 842, 944, 512, 100, cloth="#f3e8cf", cloth_hem="#3a5a8c", drape=30)
    bread(cr, 872, top2, 46)
    buns(cr, 916, top2, 50)
    e = elf(cr, 808, 630, 1.65, facing="right", legs="tiptoe", lean=10, coat="#6d7f96",
            mouth="open", look_back=True, arms=((-14, -30), (30, -58)))
    circle(cr, e["rhand"][0] + 2, e["rhand"][1] - 4, 10); fs(cr, "#c98a4a", 1.2)
    cr.arc(e["rhand"][0] + 2, e["rhand"][1] - 4, 5, 0, 5); setc(cr, "#8a4a1a"); cr.set_line_width(1.2); cr.stroke()
    dog(cr, 566, 632, 1.1, facing="right", fur="#c8a070")
    penguin(cr, 596, 92, 0.5, facing="left")
    for i in range(12):
        circle(cr, 300 + rng.uniform(-30, 30), 610 + rng.uniform(-30, 10), rng.uniform(2, 5))
        setc(cr, "white", 0.6); cr.fill()
    basket(cr, 476, 634, 72, "eggs")
    # the lamp's warm pool over the baking table
    light(cr, 316, 470, 260, "warm", 0.14)
