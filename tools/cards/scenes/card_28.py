"""On a snowy evening in town the children press their noses to the glowing toy shop window:
the smallest cups her hands on the glass, a boy points out the toy he wants, a father lifts his
son up to see over the others, while inside an elf sets a knitted rabbit on the top step of the display."""
from lib import *
import math

from lib_extra import bunting, string_lights

NAME = "The toy shop window"


def dolls_house(cr, x, y, w=96, h=100):
    """A two-storey dolls' house with its front open: little rooms, a staircase, a red roof."""
    x0 = x - w / 2
    poly(cr, [(x0 - 8, y - h + 30), (x, y - h - 8), (x0 + w + 8, y - h + 30)]); fs(cr, "#b5442f", 1.4)
    cr.rectangle(x0 + w * 0.62, y - h - 4, 10, 20); fs(cr, "#8a3a2a", 1.2)
    cr.rectangle(x0, y - h + 30, w, h - 30); fs(cr, "#f3ead0", 1.6)
    fh = (h - 30) / 2
    rooms = (("#e8b4b0", "#c8d8e8"), ("#d8e4b8", "#f3d890"))
    for r in range(2):
        for c in range(2):
            rx, ry = x0 + 5 + c * (w - 10) / 2, y - h + 34 + r * fh
            cr.rectangle(rx, ry, (w - 10) / 2 - 2, fh - 6); fs(cr, rooms[r][c], 1.0)
    line(cr, x0, y - h + 30 + fh, x0 + w, y - h + 30 + fh, "#8a5a34", 2.4)
    # a bed upstairs, a table with a lamp and a staircase below
    rrect(cr, x0 + 10, y - fh - 2 - 14, 28, 10, 2); fs(cr, "#3a5a8c", 1.0)
    rrect(cr, x0 + 10, y - fh - 2 - 20, 8, 10, 2); fs(cr, "white", 0.8)
    cr.rectangle(x0 + 12, y - 18, 24, 4); fs(cr, "wood", 0.9)
    line(cr, x0 + 16, y - 14, x0 + 16, y - 6, "ink", 1.2); line(cr, x0 + 32, y - 14, x0 + 32, y - 6, "ink", 1.2)
    circle(cr, x0 + 24, y - 24, 4); fs(cr, "#ffd75e", 0.8)
    for k in range(5):
        cr.rectangle(x + 6 + k * 7, y - 6 - k * 7, 7, 6 + k * 7); fs(cr, "#b07a44", 0.8)
    circle(cr, x0 + w - 16, y - h + 30 + fh * 0.45, 6); fs(cr, "#c8d8e8", 1.0)    # a round window
    cr.rectangle(x0, y - 4, w, 4); fs(cr, "#8a5a34", 1.2)


def carousel(cr, x, y, s=1.0):
    """A wind-up tin carousel: striped canopy on a twisted pole, three little horses riding round."""
    cr.save(); cr.translate(x, y); cr.scale(s, s)
    lw = 1.3 / s
    ellipse(cr, 0, -4, 30, 7); fs(cr, "#3a5a8c", lw)
    cr.rectangle(-30, -8, 60, 4); fs(cr, "#3a5a8c", lw)
    limb(cr, [(0, -8), (0, -62)], 4, "gold", lw)
    for k, (px, c) in enumerate(((-20, "white"), (2, "#c62f2b"), (22, "#f3d890"))):
        line(cr, px, -62, px, -14, "gold_dk", 1.2 / s)
        yy = -22 - (k % 2) * 8
        ellipse(cr, px, yy, 8, 4.5); fs(cr, c, lw)
        circle(cr, px + 7, yy - 5, 3.6); fs(cr, c, lw)
        line(cr, px - 4, yy + 3, px - 6, yy + 9, "ink", 1.2 / s); line(cr, px + 4, yy + 3, px + 6, yy + 9, "ink", 1.2 / s)
    # the scalloped, striped canopy and its flag
    for i in range(6):
        a0, a1 = -34 + i * 68 / 6, -34 + (i + 1) * 68 / 6
        poly(cr, [(0, -86), (a0, -62), (a1, -62)]); fs(cr, "#c62f2b" if i % 2 == 0 else "#f3efe6", lw)
        cr.arc((a0 + a1) / 2, -62, (a1 - a0) / 2, 0, math.pi); fs(cr, "#c62f2b" if i % 2 == 0 else "#f3efe6", lw)
    line(cr, 0, -86, 0, -98, "ink", 1.2 / s)
    poly(cr, [(0, -98), (10, -95), (0, -92)]); fs(cr, "gold", 1.0 / s)
    cr.restore()


def kite(cr, x, y, s=1.0, col="#c62f2b", col2="#f3d890"):
    """A paper kite hung on the wall by its nose, tail of paper bows curling down."""
    cr.save(); cr.translate(x, y); cr.rotate(0.25); cr.scale(s, s)
    lw = 1.3 / s
    pts = [(0, -26), (17, -6), (0, 30), (-17, -6)]
    poly(cr, [pts[0], pts[1], (0, -6)]); fs(cr, col, lw)
    poly(cr, [pts[0], (0, -6), pts[3]]); fs(cr, col2, lw)
    poly(cr, [(0, -6), pts[1], pts[2]]); fs(cr, col2, lw)
    poly(cr, [(0, -6), pts[2], pts[3]]); fs(cr, col, lw)
    cr.move_to(0, 30); cr.curve_to(14, 44, -10, 58, 6, 74); setc(cr, "ink"); cr.set_line_width(1.0 / s); cr.stroke()
    for k, (bx, by) in enumerate(((6, 40), (0, 52), (2, 64))):
        for sx in (-1, 1):
            poly(cr, [(bx, by), (bx + sx * 6, by - 3), (bx + sx * 6, by + 3)]); fs(cr, (col, "#3a5a8c", col2)[k], 0.9 / s)
    cr.restore()


def skis(cr, x, y, h=100):
    """A child's pair of red skis with their poles, leaning upright against the window frame."""
    for dx, c in ((-7, "#c62f2b"), (5, "#b5442f")):
        cr.move_to(x + dx - 4, y); cr.line_to(x + dx - 4, y - h + 10)
        cr.curve_to(x + dx - 4, y - h - 2, x + dx + 4, y - h - 4, x + dx + 6, y - h - 8)
        cr.line_to(x + dx + 4, y); cr.close_path(); fs(cr, c, 1.2)
        rrect(cr, x + dx - 5, y - h * 0.45, 10, 7, 2); fs(cr, "#4a3a30", 1.0)
    for dx in (-14, 14):
        line(cr, x + dx, y, x + dx * 0.6, y - h * 0.92, "ink", 2.6)
        line(cr, x + dx, y, x + dx * 0.6, y - h * 0.92, "#c8c8d0", 1.2)
        ellipse(cr, x + dx * 0.95, y - 10, 6, 2); fs(cr, None, 1.0)


def toy_sleigh(cr, x, y, s=1.0, col="#2f6a3c"):
    """A little painted wooden sleigh with curled runners and two tiny parcels in it."""
    cr.save(); cr.translate(x, y); cr.scale(s, s)
    lw = 1.3 / s
    cr.move_to(-34, -2); cr.line_to(28, -2); cr.curve_to(40, -2, 42, -14, 34, -16)
    setc(cr, "ink"); cr.set_line_width(4 / s); cr.stroke()
    cr.move_to(-34, -2); cr.line_to(28, -2); cr.curve_to(40, -2, 42, -14, 34, -16)
    setc(cr, "gold"); cr.set_line_width(2 / s); cr.stroke()
    for px in (-22, 14):
        line(cr, px, -2, px, -10, "ink", 1.6 / s)
    present(cr, -14, -26, 16, 14, "#c62f2b", "gold", lw=1.0)
    present(cr, 2, -26, 12, 10, "#3a5a8c", "white", lw=1.0)
    cr.move_to(-32, -10); cr.line_to(24, -10); cr.curve_to(30, -22, 26, -30, 20, -28)
    cr.line_to(-24, -24); cr.curve_to(-30, -34, -38, -32, -36, -24); cr.close_path(); fs(cr, col, lw)
    for k in range(3):
        circle(cr, -14 + k * 12, -17, 2.6); setc(cr, ("#f3d890", "#c62f2b", "#f3d890")[k]); cr.fill()
    cr.restore()


def toboggan_with_tree(cr, x, y, s=1.0, facing="right"):
    """A long slatted toboggan with its front rolled up, the family's new Christmas tree lying
    on it tied down with red cord, its tip poking out over the back. Base centre (x, y),
    about 170*s long; the curl points to facing."""
    cr.save(); cr.translate(x, y); cr.scale(s if facing == "right" else -s, s)
    # the board: three slats and the rolled-up front, a crossbar, the pull rope lying in the snow
    cr.move_to(-62, -2); cr.line_to(40, -2)
    cr.curve_to(66, -2, 76, -20, 66, -34); cr.curve_to(60, -42, 50, -36, 54, -28)
    setc(cr, "ink"); cr.set_line_width(11); cr.set_line_cap(1); cr.set_line_join(1); cr.stroke()
    cr.move_to(-62, -2); cr.line_to(40, -2)
    cr.curve_to(66, -2, 76, -20, 66, -34); cr.curve_to(60, -42, 50, -36, 54, -28)
    setc(cr, "#c8924a"); cr.set_line_width(8); cr.stroke()
    for dy in (-4.2, 0.2):
        line(cr, -60, dy, 42, dy, "#9a6a34", 0.9)
    cr.move_to(62, -30); cr.curve_to(84, -22, 92, -2, 110, 0)
    setc(cr, "#7a2a22"); cr.set_line_width(1.8); cr.stroke()
    # the tree lies with its butt at the front, top trailing behind
    cr.save(); cr.translate(56, -30); cr.rotate(-math.pi / 2 - 0.04)
    fir(cr, 0, 0, 140, col="#2f6a3c", snow=False, width=0.42, tiers=5)
    cr.restore()
    rrect(cr, 46, -34, 14, 8, 2); fs(cr, "#7a5230", 1.2)
    ellipse(cr, 59, -30, 2.5, 4); fs(cr, "#e8c890", 0.8)
    # cord pulled tight over the boughs and under the slats, knotted on top
    for cx, top in ((-20, -46), (26, -55)):
        for c, w in (("ink", 3.6), ("#c62f2b", 1.8)):
            cr.move_to(cx - 3, 1); cr.curve_to(cx - 5, top * 0.5, cx - 3, top + 4, cx, top)
            setc(cr, c); cr.set_line_width(w); cr.stroke()
        ellipse(cr, cx, top, 3, 2.4); fs(cr, "#c62f2b", 1.0)
    line(cr, 26, -55, 31, -63, "#c62f2b", 1.6); line(cr, 26, -55, 21, -63, "#c62f2b", 1.6)
    for ex, ey in ((-52, -44), (-6, -54), (40, -50)):
        ellipse(cr, ex, ey, 7, 2.2); setc(cr, "snow"); cr.fill()
    cr.restore()


def puppet_theatre(cr, x, y, w=76, h=88):
    """A toy puppet theatre: painted proscenium, red curtains drawn back, a Kasper puppet on stage."""
    x0 = x - w / 2
    cr.rectangle(x0, y - h, w, h); fs(cr, "#3a5a8c", 1.4)
    poly(cr, [(x0 - 4, y - h), (x, y - h - 16), (x0 + w + 4, y - h)]); fs(cr, "#f3d890", 1.3)
    star(cr, x, y - h - 5, 4, "#c62f2b", lw=0.7, shine=False)
    sx0, sy0, sw, sh = x0 + 9, y - h + 10, w - 18, h * 0.56
    cr.rectangle(sx0, sy0, sw, sh); fs(cr, "#2a2030", 1.2)
    # Kasper with a red cap and a little crocodile
    rrect(cr, x - 6, sy0 + sh - 16, 12, 18, 3); fs(cr, "#c62f2b", 1.0)
    circle(cr, x, sy0 + sh - 22, 6); fs(cr, "skin", 1.0)
    poly(cr, [(x - 6, sy0 + sh - 25), (x + 6, sy0 + sh - 25), (x + 10, sy0 + sh - 36)]); fs(cr, "#c62f2b", 0.9)
    poly(cr, [(x + 8, sy0 + sh - 4), (x + 22, sy0 + sh - 12), (x + 22, sy0 + sh - 2)]); fs(cr, "#4f8f50", 0.9)
    for side in (0, 1):
        cx = sx0 if side == 0 else sx0 + sw
        d = sw * 0.32 * (1 if side == 0 else -1)
        poly(cr, [(cx, sy0), (cx + d, sy0), (cx + d * 0.3, sy0 + sh * 0.6), (cx, sy0 + sh)])
        fs(cr, "#c62f2b", 1.0)
    cr.rectangle(sx0 - 2, sy0 + sh, sw + 4, 5); fs(cr, "gold", 1.0)
    for k in range(3):
        circle(cr, x0 + 14 + k * (w - 28) / 2, y - h * 0.18, 3.5); fs(cr, "#f3d890", 0.8)


def knitted_rabbit(cr, x, y, s=1.0, col="#f0e6d6", scarf="#c62f2b"):
    """A knitted rabbit with long ears, button eyes and a scarf, sitting at (x, y), about 44*s tall."""
    cr.save(); cr.translate(x, y); cr.scale(s, s)
    lw = 1.2 / s
    for ex, a in ((-5, -0.2), (5, 0.25)):
        cr.save(); cr.translate(ex, -32); cr.rotate(a)
        ellipse(cr, 0, -10, 4.2, 11); fs(cr, col, lw)
        ellipse(cr, 0, -10, 2, 8); setc(cr, "#e8b4b0"); cr.fill()
        cr.restore()
    ellipse(cr, 0, -12, 13, 13); fs(cr, col, lw)
    for k in range(4):                          # knit ribs
        line(cr, -9 + k * 6, -22, -9 + k * 6, -2, shade(col, 0.88), 1.0 / s)
    circle(cr, 0, -30, 9.5); fs(cr, col, lw)
    circle(cr, -3.5, -31, 1.4); setc(cr, "ink"); cr.fill()
    circle(cr, 3.5, -31, 1.4); setc(cr, "ink"); cr.fill()
    circle(cr, 0, -27.5, 1.6); setc(cr, "#d07a7a"); cr.fill()
    rrect(cr, -9, -22, 18, 4, 2); fs(cr, scarf, 1.0 / s)
    poly(cr, [(4, -20), (8, -8), (11, -10)]); fs(cr, scarf, 1.0 / s)
    for fx in (-8, 8):
        ellipse(cr, fx, -1, 5, 3); fs(cr, col, lw)
    cr.restore()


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
    dolls_house(cr, 392, 372, 96, 104)
    carousel(cr, 590, 372, 0.95)
    # the elf setting a knitted rabbit on the top step
    e = elf(cr, 470, 436, 0.95, facing="right", coat="#6d7f96", apron="#e8dcc0", lean=-4, tilt=-8,
            grab=((478, 368), (496, 366)), cap_flop=1.2)
    knitted_rabbit(cr, 492, 372, 0.95)
    grip(cr, e, "lhand")
    grip(cr, e, "rhand")
    # the front step: a puppet theatre, a toy sleigh and a pair of skis
    cr.rectangle(wx0, 436, wx1 - wx0, 40); fs(cr, "#b0603a", 1.6)
    puppet_theatre(cr, 362, 436, 78, 90)
    toy_sleigh(cr, 488, 436, 1.0)
    skis(cr, 622, 436, 104)
    for i in range(5):
        bx = 330 + i * 70
        line(cr, bx, wy0, bx, wy0 + 28 + (i % 2) * 16, "ink", 1)
        star(cr, bx, wy0 + 34 + (i % 2) * 16, 7, "gold", lw=1.0)
    kite(cr, 524, 292, 0.8)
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
    bush(cr, rng, 46, 612, 72, kind="tub")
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
    # a mother with her shopping stops on the way past, the dog is keener on the tree
    # the family bought on the way and tied to the toboggan
    m = person(cr, 812, 622, 1.12, facing="left", coat="#7a3a5a", skirt=True, hat="#2f6a3c",
               arms="hold", scarf="cream", legs="walk", tilt=-6)
    present(cr, m["rhand"][0] - 8, m["rhand"][1] + 18, 34, 30, "gold", "red")
    grip(cr, m, "rhand")
    toboggan_with_tree(cr, 682, 628, 0.9, facing="right")
    dog(cr, 905, 632, 1.0, facing="left", fur="#c8a070")
    # the glow of the window on the faces and coats nearest it
    light(cr, 425, 470, 260, "warm", 0.22)
    snowfall(cr, rng, 130)
