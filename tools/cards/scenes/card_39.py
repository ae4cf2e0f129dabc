"""In the blue-and-white kitchen Grandpa, flour to his elbows, rolls out the Christmas dough
under the lamp while a tray of cinnamon buns cools by the range; a grandchild shapes pretzels
and a nisse pinches a warm bun behind his back."""
import math

import cairo
from lib import *
from lib_extra import flour_sack, jar
from lib.people import PERSON, _figure, _pose, _square_shoulders
from lib.rig import ik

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


def arm_joints(x, y, s, facing, lean, tilt, build, grab, old=True):
    """Where the rig puts a standing person's shoulders and elbows for these arguments (canvas
    points, back arm then front arm), so rolled sleeves and an apron bib can be laid on it."""
    J = _pose(PERSON, x, y, s * 1.35, facing, None, None, None, lean, tilt, build, 3, grab)
    _square_shoulders(J, _figure(x, y, old, False, False, build, "plain", False))
    R, out = J["R"], []
    for sh, h in ((J["sh_b"], J["bh"]), (J["sh_f"], J["fh"])):
        el = ik(sh, h, PERSON.upper, PERSON.fore, 1.0)
        out.append((R(*sh), R(*el), R(*h)))
    return out, J["s"]


def rolled_sleeve(cr, sh, el, h, w, shirt, skin="skin"):
    """A shirt sleeve pushed up past the elbow: the bare, floury forearm and the fat roll of
    cloth round the arm just below the elbow."""
    ex, ey = el[0] + (h[0] - el[0]) * 0.12, el[1] + (h[1] - el[1]) * 0.12
    limb(cr, [(ex, ey), (h[0] + (ex - h[0]) * 0.08, h[1] + (ey - h[1]) * 0.08)], w * 0.8, skin, 1.8)
    for k in range(3):
        fx = ex + (h[0] - ex) * (0.35 + k * 0.2)
        fy = ey + (h[1] - ey) * (0.35 + k * 0.2)
        circle(cr, fx + (k - 1) * 3, fy - 3, 1.6); setc(cr, "white", 0.8); cr.fill()
    a = math.atan2(h[1] - el[1], h[0] - el[0])
    cr.save(); cr.translate(ex, ey); cr.rotate(a)
    rrect(cr, -w * 0.32, -w * 0.62, w * 0.64, w * 1.24, w * 0.3); fs(cr, shade(shirt, 0.93), 1.8)
    line(cr, 0, -w * 0.5, 0, w * 0.5, shade(shirt, 0.7), 1.1)
    cr.restore()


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
    # seen from close by: the room is laid out in its own units and the card shows the part
    # round the baking table, so the three bakers are big and the wall keeps only what matters
    Z, VX, VY = 1.3, 60, 150
    cr.save(); cr.scale(Z, Z); cr.translate(-VX, -VY)
    # blue panelled walls, white tiles behind the range, a black-and-white floor
    wall(cr, rng, 450, col="#a9c2d8", pattern="planks", panel=False)
    for i in range(5):
        for j in range(8):
            cr.rectangle(620 + i * 44, 178 + j * 34, 42, 32); fs(cr, "#f3f1ea", 0.8, ink="#c8d0d8")
    cr.rectangle(0, 450, 960, 190); setc(cr, "#e8e2d6"); cr.fill()
    for i in range(-4, 24):
        for j in range(6):
            if (i + j) % 2 == 0:
                x = i * 54 + j * 18
                poly(cr, [(x, 450 + j * 32), (x + 54, 450 + j * 32), (x + 54 + 18, 482 + j * 32),
                          (x + 18, 482 + j * 32)]); setc(cr, "#8a98ac"); cr.fill()
    # the window on a sunny winter morning lights the flour
    room_window(cr, rng, 84, 168, 168, 160, kind="day", curtains="#f3e8cf", deco="heart", view="barn")
    # the spice shelf by the table: cinnamon, cardamom and the sugar jars within Grandpa's reach
    shelf(cr, rng, 470, 606, 300, items=("spice", "tin", "jar"), col="wood_dk")
    penguin(cr, 590, 300, 0.42, facing="left")
    plate_rack(cr, 250, 350, 250)
    # under the shelf the rail of baking things: the copper moulds for the Christmas pudding and
    # a string of dried apple rings for the cake
    rrect(cr, 452, 334, 170, 6, 2); fs(cr, "wood_dk", 1.2)
    copper_mould(cr, 478, 336, 40)
    copper_mould(cr, 530, 336, 32)
    apple_string(cr, 596, 340, 8)
    jar(cr, 520, 258, 26, 34, "#e6b23c")
    # the black range with the oven warm, a pot steaming, spoons on the tiles
    st = stove(cr, 736, 456, 1.2, "#2a2a30", fire=True)
    pot(cr, 716, st["top"][1], 70, steam=True)
    line(cr, 624, 196, 690, 196, "#8a6a48", 3)
    ladle(cr, 638, 196, 62, kind="spoon")
    ladle(cr, 664, 196, 66, kind="whisk")
    glow(cr, 736, 380, 150, "warm", 0.3)
    # the lamp over the baking table
    line(cr, 380, 0, 380, 196, "ink", 1.4)
    lamp_hanging(cr, 380, 196, 1.2, col="#3a5a8c")
    beam = cairo.LinearGradient(0, 300, 0, 540)
    beam.add_color_stop_rgba(0, 1.0, 0.93, 0.7, 0.3)
    beam.add_color_stop_rgba(1, 1.0, 0.93, 0.7, 0.0)
    poly(cr, [(346, 300), (414, 300), (530, 540), (230, 540)]); cr.set_source(beam); cr.fill()
    # Grandpa behind the floury table leans into the rolling pin, elbows out
    gx, x0, x1 = 382, 200, 580
    top = 496
    shirt = "#e8b04a"
    gy = 588
    gargs = dict(facing="front", lean=6, tilt=8, build=1.3,
                 grab=((gx - 52, top - 25), (gx + 52, top - 25)))
    g = person(cr, gx, gy, 2.5, old=True, glasses=True, coat=shirt, mouth="smile", apron=None,
               scarf=None, garment="plain", **gargs)
    (jb, jf), gs = arm_joints(gx, gy, 2.5, gargs["facing"], gargs["lean"], gargs["tilt"], gargs["build"],
                              gargs["grab"])
    # the blue apron bib tied over the shirt, its strap round his neck
    cx, sy = (jb[0][0] + jf[0][0]) / 2, (jb[0][1] + jf[0][1]) / 2
    bw = 7.5 * gs
    poly(cr, [(cx - bw, sy + 4 * gs), (cx + bw, sy + 4 * gs), (cx + bw * 1.25, top), (cx - bw * 1.25, top)])
    fs(cr, "#3a5a8c", 2)
    rrect(cr, cx - bw * 0.5, sy + 9 * gs, bw, bw * 0.7, 3); fs(cr, "#4f72a6", 1.4)
    for dx in (-1, 1):
        cr.move_to(cx + dx * bw * 0.9, sy + 4 * gs); cr.curve_to(cx + dx * bw * 0.9, sy - 2 * gs, cx + dx * 4 * gs, sy - 5 * gs,
                                                              cx + dx * 2.5 * gs, sy - 5.5 * gs)
        setc(cr, "ink"); cr.set_line_width(5); cr.stroke_preserve(); setc(cr, "#3a5a8c"); cr.set_line_width(3); cr.stroke()
    # shirt sleeves rolled past the elbows, the forearms bare and floury
    for (sh, el, hd) in (jb, jf):
        rolled_sleeve(cr, sh, el, hd, 7.5 * gs, shirt)
    table(cr, x0, x1, top, 140, cloth=None, wood="wood_lt", legs=False)
    # the baking table is an old closed dresser: drawers under the top, cupboard doors down to
    # the floor, so Grandpa plainly stands behind it
    cr.rectangle(x0 + 6, top + 4, x1 - x0 - 12, 136); fs(cr, "wood", 1.6)
    cr.rectangle(x0, top + 136, x1 - x0, 8); fs(cr, "wood_dk", 1.4)
    cw = (x1 - x0 - 24) / 3
    for i in range(3):
        cx0 = x0 + 12 + i * cw
        cr.rectangle(cx0, top + 10, cw - 6, 22); fs(cr, "wood_lt", 1.2)
        rrect(cr, cx0 + cw / 2 - 13, top + 18, 20, 6, 3); fs(cr, "wood_dk", 1.0)
        cr.rectangle(cx0, top + 38, cw - 6, 92); fs(cr, shade("wood", 1.08), 1.2)
        cr.rectangle(cx0 + 8, top + 46, cw - 22, 76); fs(cr, None, 1.0, ink="wood_dk")
        heart(cr, cx0 + cw / 2 - 3, top + 84, 16, "#c62f2b", 0.9)
    # a checked tea towel over the middle drawer's handle, a basket of eggs against the front
    tx = x0 + 12 + cw * 1.5 - 3
    cr.save()
    poly(cr, [(tx - 22, top + 18), (tx + 22, top + 18), (tx + 26, top + 96), (tx + 6, top + 90), (tx - 24, top + 98)])
    cr.clip_preserve(); setc(cr, "#f7f2e6"); cr.fill()
    for k in range(-3, 4):
        cr.rectangle(tx + k * 9 - 2, top + 10, 4.5, 100); setc(cr, "#c62f2b", 0.55); cr.fill()
    for k in range(10):
        cr.rectangle(tx - 30, top + 24 + k * 9, 60, 4.5); setc(cr, "#c62f2b", 0.55); cr.fill()
    cr.restore()
    poly(cr, [(tx - 22, top + 18), (tx + 22, top + 18), (tx + 26, top + 96), (tx + 6, top + 90), (tx - 24, top + 98)])
    fs(cr, None, 1.5)
    rrect(cr, tx - 24, top + 14, 48, 10, 4); fs(cr, "#f7f2e6", 1.4)
    ellipse(cr, 296, 638, 46, 5); setc(cr, "ink", 0.22); cr.fill()
    basket(cr, 296, 636, 86, "eggs")
    # the dough sheet, pressed thin under the pin, with its rolled edge bulging ahead of it
    ellipse(cr, gx, top - 10, 104, 17); fs(cr, "#f3ddb0", 1.6)
    cr.move_to(gx - 90, top - 14); cr.curve_to(gx - 40, top - 24, gx + 40, top - 24, gx + 90, top - 14)
    setc(cr, "#e2c48e"); cr.set_line_width(2.5); cr.stroke()
    rrect(cr, gx - 44, top - 34, 88, 18, 9); fs(cr, "wood_lt", 1.4)
    line(cr, gx - 30, top - 29, gx + 30, top - 29, "white", 2, 0.5)
    for x in (gx - 62, gx + 42):
        rrect(cr, x, top - 31, 20, 12, 5); fs(cr, "wood", 1.2)
    grip(cr, g, "lhand"); grip(cr, g, "rhand")
    # a heart cutter and two hearts already cut from the dough
    heart(cr, gx + 70, top - 12, 16, "#e8c48e", 1.1)
    heart(cr, gx - 76, top - 10, 14, "#e8c48e", 1.1)
    rrect(cr, x1 - 64, top - 8, 52, 8, 2); fs(cr, "#8a8f98", 1.3)
    buns(cr, x1 - 38, top, 56, 1)
    for i in range(40):
        circle(cr, rng.uniform(x0 + 20, x1 - 20), top - rng.uniform(0, 70), rng.uniform(1, 2.6))
        setc(cr, "white", 0.8); cr.fill()
    # the granddaughter on an apple crate at the table's end twists a pretzel of her own
    ellipse(cr, 152, 637, 56, 6); setc(cr, "ink", 0.22); cr.fill()
    cr.rectangle(106, 574, 92, 62); fs(cr, "wood", 1.6)
    for sy in (590, 606, 622):
        line(cr, 108, sy, 196, sy, "wood_dk", 1.1)
    line(cr, 122, 576, 122, 634, "wood_dk", 1.0); line(cr, 182, 576, 182, 634, "wood_dk", 1.0)
    rrect(cr, 100, 564, 104, 12, 3); fs(cr, "wood_lt", 1.6)
    for i in range(2):
        pretzel(cr, 252 + i * 26, top - 8, 0.85)
    k = person(cr, 164, 566, 1.95, child=True, facing="right", skirt=True, hair="#e0b040", scarf=None,
               apron="white", coat="#c62f2b", tilt=10, lean=16, mouth="o", grab=((204, top - 6), (228, top - 8)))
    # the dough rope she is bending into a loop, both ends in her fingers
    cr.move_to(200, top - 8); cr.curve_to(206, top - 30, 232, top - 30, 230, top - 10)
    cr.curve_to(220, top - 2, 210, top - 2, 204, top - 10)
    setc(cr, "ink"); cr.set_line_width(7); cr.stroke_preserve()
    setc(cr, "#e8c48e"); cr.set_line_width(4.5); cr.stroke()
    grip(cr, k, "rhand"); grip(cr, k, "lhand")
    # a rag rug, and the bench where the oven tray of buns is cooling
    rug(cr, 640, 606, 260, 56, "#c62f2b", "cream")
    # the flour sack Grandpa fills the bowl from, its scoop stuck in the open neck
    ellipse(cr, 618, 548, 34, 5); setc(cr, "ink", 0.2); cr.fill()
    flour_sack(cr, 618, 546, 1.05, tilt=-0.06)
    line(cr, 620, 486, 640, 462, "wood_dk", 4); ellipse(cr, 616, 490, 9, 6); fs(cr, "#c8ccd4", 1.2)
    for i in range(8):
        circle(cr, 596 + rng.uniform(0, 46), 548 + rng.uniform(-2, 6), rng.uniform(1.5, 3)); setc(cr, "white", 0.8); cr.fill()
    seat = bench(cr, 598, 716, 600, 54, "wood")
    buns(cr, 658, seat - 4, 110, 1)
    for kk in range(3):
        sx = 630 + kk * 30
        cr.move_to(sx, seat - 22); cr.curve_to(sx - 6, seat - 36, sx + 8, seat - 42, sx, seat - 56)
        setc(cr, "white", 0.7); cr.set_line_width(1.8); cr.stroke()
    # the nisse sneaking a bun off the tray behind Grandpa's back
    e = elf(cr, 762, 636, 2.1, facing="left", legs="tiptoe", lean=12, coat="#6d7f96", cap_flop=-0.9,
            mouth="o", look_back=True, grab=(None, (700, seat - 20)))
    circle(cr, 700, seat - 22, 10); fs(cr, "#c98a4a", 1.2)
    cr.arc(700, seat - 22, 5, 0, 5); setc(cr, "#8a4a1a"); cr.set_line_width(1.2); cr.stroke()
    grip(cr, e, "rhand")
    dog(cr, 560, 640, 1.0, facing="left", fur="#c8a070")
    for i in range(12):
        circle(cr, 380 + rng.uniform(-40, 40), 612 + rng.uniform(-30, 10), rng.uniform(2, 5))
        setc(cr, "white", 0.6); cr.fill()
    # the lamp's warm pool over the baking table
    light(cr, 380, 470, 240, "warm", 0.14)
    cr.restore()
