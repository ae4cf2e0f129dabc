"""Christmas morning in the old stone sheepfold: the old nisse kneels in the sunbeam to give
the orphan lamb its bottle while the ewe noses in, and behind them an armful of hay comes down
the loft ladder from one elf's hands into the girl's."""
import math
from lib import *
from lib_extra import goat, hen, ladder

NAME = "The elves in the stable"


def stone_wall(cr, rng, y0, y1, base="#b9ad98"):
    """Whitewashed fieldstone: rows of rounded stones of mixed size and tint in pale mortar."""
    cr.rectangle(0, y0, W, y1 - y0); setc(cr, "#e6dccb"); cr.fill()
    y = y0 + 4
    while y < y1:
        h = rng.uniform(26, 38)
        x = rng.uniform(-30, 0)
        while x < W:
            w = rng.uniform(34, 70)
            col = mix(base, rng.choice(["#d8cdb8", "#a89a86", "#c7b497", "#b8b4aa"]), rng.uniform(0.2, 0.7))
            dy, dh = rng.uniform(-1.5, 1.5), rng.uniform(-5, 0)
            rrect(cr, x + 2, y + 2 + dy, w - 4, h - 4 + dh, min(w, h) * rng.uniform(0.3, 0.5)); fs(cr, col, 1.0)
            # a light top edge gives each stone a little roundness
            cr.move_to(x + 8, y + 6); cr.line_to(x + w - 10, y + 6)
            setc(cr, shade(col, 1.15)); cr.set_line_width(2); cr.stroke()
            x += w
        y += h


def milk_bottle(cr, tip, base, w=12):
    """A glass feeding bottle with a red teat, the teat at tip, the bottom at base."""
    (tx, ty), (bx, by) = tip, base
    a = math.atan2(by - ty, bx - tx)
    L = math.hypot(bx - tx, by - ty)
    cr.save(); cr.translate(tx, ty); cr.rotate(a)
    smooth(cr, [(0, 0), (6, -3), (10, -4), (10, 4), (6, 3)]); fs(cr, "#c0392b", 1.2)
    rrect(cr, 9, -w * 0.35, 6, w * 0.7, 2); fs(cr, "#d8dde4", 1.2)
    rrect(cr, 14, -w / 2, L - 14, w, 4); fs(cr, "#f8f6ee", 1.4)
    cr.rectangle(L * 0.45, -w / 2 + 2, L * 0.5, w - 4); setc(cr, "#ffffff"); cr.fill()
    line(cr, 20, -w / 2 + 2, L - 6, -w / 2 + 2, "#ffffff", 1.5)
    cr.restore()


def draw(cr, rng):
    """Close in the sheepfold corner: the old nisse kneels in the sunbeam to give the orphan
    lamb its bottle while the ewe noses in, and behind them the hay comes down the ladder from
    hand to hand."""
    stone_wall(cr, rng, 0, 440)
    # the timber ceiling: joists running back, their square ends along a plate
    cr.rectangle(0, 0, W, 40); fs(cr, "#6a4428", 0)
    for jx in range(-30, W, 96):
        cr.rectangle(jx, 0, 40, 30); fs(cr, "#7e5230", 1.4)
        cr.rectangle(jx + 7, 5, 26, 20); setc(cr, "#8e6038"); cr.fill()
    cr.rectangle(0, 30, W, 18); fs(cr, "#5a3820", 1.6)
    # the deep arched window on the left, the low sun coming in
    wx, wy, ww, wh = 60, 100, 150, 200
    poly(cr, [(wx - 18, wy + wh + 16), (wx + ww + 18, wy + wh + 16), (wx + ww, wy + wh), (wx, wy + wh)])
    fs(cr, "#f0e8da", 1.6)
    cr.new_path(); cr.arc(wx + ww / 2, wy + ww / 2, ww / 2 + 14, math.pi, 0)
    cr.line_to(wx + ww + 14, wy + wh); cr.line_to(wx - 14, wy + wh); cr.close_path(); fs(cr, "#f0e8da", 1.6)
    cr.save()
    cr.new_path(); cr.arc(wx + ww / 2, wy + ww / 2, ww / 2, math.pi, 0)
    cr.line_to(wx + ww, wy + wh); cr.line_to(wx, wy + wh); cr.close_path(); cr.clip()
    sky(cr, "dawn", wy, wy + wh, wx, wx + ww)
    sun(cr, wx + 40, wy + 120, 18)
    far_firs(cr, rng, wy + 150, wx, wx + ww, h=(20, 40), col="#7f9fb0")
    hills(cr, rng, wy + 162, 10, x0=wx - 10, x1=wx + ww + 10, bumps=2)
    fir(cr, wx + 118, wy + 205, 80)
    cr.restore()
    line(cr, wx + ww / 2, wy + 8, wx + ww / 2, wy + wh, "#3a3a42", 4)
    for ly in (wy + 84, wy + 144):
        line(cr, wx, ly, wx + ww, ly, "#3a3a42", 4)
    cr.new_path(); cr.arc(wx + ww / 2, wy + ww / 2, ww / 2, math.pi, 0)
    cr.line_to(wx + ww, wy + wh); cr.line_to(wx, wy + wh); cr.close_path(); fs(cr, None, 2.0)
    bird(cr, wx + 40, wy + wh + 16, 1.3, kind="robin", facing="right")
    # the Christmas sheaf for the birds, hung from a joist until it goes out on its pole
    sfx = 300
    line(cr, sfx, 48, sfx, 74, "ink", 1.4)
    for layer in range(2):
        for k in range(13):
            a = (k - 6) * 0.085 + layer * 0.04
            ln = 34 + (k * 7 % 5) * 4 - layer * 6
            sx, sy = sfx + 4 * math.sin(a), 84
            ex, ey = sx + ln * math.sin(a), sy + ln * math.cos(a)
            line(cr, sx, sy, ex, ey, "#b8882e", 1.2)
            cr.save(); cr.translate(ex, ey); cr.rotate(-a)
            ellipse(cr, 0, 3, 2.8, 9); fs(cr, "#e8c060" if layer else "#d8a848", 0.9)
            cr.restore()
    rrect(cr, sfx - 10, 76, 20, 9, 3); fs(cr, "red", 1.2)
    bird(cr, sfx + 20, 118, 1.1, facing="left", kind="sparrow")
    line(cr, 440, 48, 440, 120, "ink", 1.6)
    lantern(cr, 440, 120, 1.2, hanging=True)
    # the loft on the right: plank floor on a post, hay heaped up, Pibbo dug into it
    cr.rectangle(930, 200, 22, 260); fs(cr, "#6a4428", 1.6)
    hay_pile(cr, rng, 810, 206, 300, 110)
    penguin(cr, 880, 168, 0.55, facing="left")
    hay_pile(cr, rng, 900, 208, 120, 46)
    cr.rectangle(560, 200, 420, 24); fs(cr, "#7e5230", 1.8)
    for k in range(16):
        hx0 = 570 + rng.uniform(0, 60)
        line(cr, hx0, 224, hx0 + rng.uniform(-6, 6), 224 + rng.uniform(8, 22), "#e6c46a", 1.6)
    # wool skeins drying under the loft
    line(cr, 760, 258, 914, 258, "ink", 6); line(cr, 760, 258, 914, 258, "wood", 3.5)
    for i, col in enumerate(("#f2ece0", "#8a8a92", "#c8402e", "#4a6a8a", "#e8dcc4")):
        sx = 780 + i * 30
        ln = 54 + (i * 37 % 5) * 6
        smooth(cr, [(sx - 9, 258), (sx - 11, 258 + ln * 0.5), (sx - 4, 258 + ln), (sx + 4, 258 + ln),
                    (sx + 11, 258 + ln * 0.5), (sx + 9, 258)]); fs(cr, col, 1.3)
        rrect(cr, sx - 9, 258 + ln * 0.78, 18, 5, 2); fs(cr, shade(col, 0.7), 1.0)
    # the stable's own gear on the wall: pitchfork and rake leaning up, a spruce wreath on a
    # nail, and a peg rail with the bell collar, a coil of rope and a spare halter
    for (x0, x1, col) in ((246, 282, "#9a6a3a"), (300, 324, "#8a5a34")):
        line(cr, x0, 446, x1, 230, "ink", 6); line(cr, x0, 446, x1, 230, col, 3.6)
    for k in range(3):   # fork tines
        tx = 276 + k * 6
        line(cr, tx, 234, tx + 2 + (k - 1) * 2, 196, "#5a5a62", 2.2)
    line(cr, 274, 236, 290, 236, "#5a5a62", 3)
    rrect(cr, 306, 214, 40, 10, 3); fs(cr, "#8a5a34", 1.3)
    for k in range(6):
        line(cr, 310 + k * 7, 214, 310 + k * 7, 204, "#8a5a34", 2)
    circle(cr, 404, 226, 3); fs(cr, "ink", 0)
    wreath(cr, 404, 268, 38, bow="#c8402e")
    cr.rectangle(456, 318, 96, 10); fs(cr, "wood_dk", 1.4)
    for px in (470, 504, 538):
        cr.rectangle(px - 3, 328, 6, 10); fs(cr, "wood", 1.1)
    # leather collar with a brass bell
    cr.arc(470, 362, 20, math.pi * 0.9, math.pi * 2.1); setc(cr, "ink"); cr.set_line_width(8); cr.stroke()
    cr.arc(470, 362, 20, math.pi * 0.9, math.pi * 2.1); setc(cr, "#8a4a2a"); cr.set_line_width(5); cr.stroke()
    circle(cr, 470, 386, 8); fs(cr, "gold", 1.3)
    # coil of rope
    for k in range(3):
        ellipse(cr, 504, 360 + k * 2, 16 - k * 3, 22 - k * 3); setc(cr, "ink"); cr.set_line_width(4.2); cr.stroke()
        ellipse(cr, 504, 360 + k * 2, 16 - k * 3, 22 - k * 3); setc(cr, "#c8a868"); cr.set_line_width(2.4); cr.stroke()
    # halter
    poly(cr, [(530, 338), (546, 338), (552, 380), (524, 380)]); fs(cr, None, 3.0, ink="#3a5a8c")
    line(cr, 524, 362, 552, 362, "#3a5a8c", 3)
    bird(cr, 504, 316, 1.0, facing="right", kind="bluetit")
    # straw floor
    cr.rectangle(0, 440, W, 200); fs(cr, "#e2c27a", 0)
    line(cr, 0, 440, W, 440, "ink", 1.6)
    for i in range(260):
        x, y = rng.uniform(0, W), rng.uniform(444, 640)
        a = rng.uniform(-1, 1)
        line(cr, x, y, x + 14 * a, y - 5, rng.choice(["#f0d890", "#c8a060", "#f6e4a8"]), 1.4)
    # the sunbeam from the window falling diagonally across onto the lamb
    poly(cr, [(wx, wy + wh + 16), (wx + ww, wy + wh + 16), (560, 640), (250, 640)])
    setc(cr, "#fff6d0", 0.26); cr.fill()
    # the hay rack and manger along the left wall under the window
    hay_pile(cr, rng, 90, 420, 170, 60)
    poly(cr, [(4, 400), (190, 400), (178, 446), (16, 446)]); fs(cr, "#8a5a34", 1.6)
    for k in range(1, 7):
        line(cr, 4 + k * 26, 400, 16 + k * 23, 446, "#6a4428", 3)
    for lx in (20, 174):
        cr.rectangle(lx - 5, 446, 10, 30); fs(cr, "wood_dk", 1.4)
    # a second ewe at the manger, and the hen on the manger's end
    sheep(cr, 130, 494, 1.42, facing="left", head="down", wool="#7a6252", face="#2e2626")
    hen(cr, 190, 400, 1.0, -1, "#b5602a")
    # the water trough hollowed from one log, a hen drinking at its end, a goat beyond
    goat(cr, 880, 520, 1.2, -1, "#a88a6a")
    poly(cr, [(700, 520), (900, 520), (888, 566), (712, 566)]); fs(cr, "#8a5a34", 1.6)
    for bx in (740, 860):
        line(cr, bx, 520, bx, 566, "#3a3a42", 4)
    ellipse(cr, 800, 522, 98, 10); fs(cr, "#6a4428", 1.4)
    ellipse(cr, 800, 523, 90, 7); fs(cr, "#5f8fb8", 1.0)
    hay_pile(cr, rng, 800, 640, 150, 34)
    hen(cr, 900, 626, 1.3, -1, "#f2ede2")
    hen(cr, 760, 616, 1.1, 1, "#b5602a")
    # up the ladder: one elf hands an armful of hay down to the girl waiting at the foot
    ladder(cr, 600, 560, 660, 190, 44)
    e3 = elf(cr, 640, 404, 1.55, facing="left", legs="walk", coat="#6d7f96", cap="#2f6a8a", lean=16,
             tilt=14, grab=((586, 420), (574, 410)), cap_flop=-0.7)
    hay_pile(cr, rng, 572, 432, 76, 40)
    grip(cr, e3, "lhand"); grip(cr, e3, "rhand")
    e2 = elf(cr, 520, 560, 1.75, facing="right", coat="#b0603a", girl=True, hair="#b0643a", lean=-6,
             tilt=-22, mouth="open", grab=((556, 428), (574, 440)), cap="#c8402e")
    grip(cr, e2, "rhand")
    for k in range(12):
        fx, fy = 560 + rng.uniform(-20, 40), 450 + k * 9 + rng.uniform(-4, 4)
        a = rng.uniform(0, math.pi)
        line(cr, fx, fy, fx + 12 * math.cos(a), fy + 12 * math.sin(a), "#e6c46a", 1.8)
    # the ewe comes to nose her lamb, and the old nisse kneels to give it the bottle
    sheep(cr, 600, 612, 2.1, facing="left", head="down", wool="#f3eee4", face="#3a3030")
    lmx, lmy = sheep(cr, 452, 622, 1.8, facing="left", lamb=True, head="up", wool="#fbf8f0",
                     face="#f0e2d2")["mouth"]
    tip = (lmx + 2, lmy - 3)
    base = (tip[0] - 62, tip[1] + 34)
    e1 = elf(cr, 290, 612, 2.0, facing="right", pose="kneel", coat="#8a5a6a", cap="red_dk", beard=True,
             tilt=-4, lean=4, grab=((base[0] + 10, base[1] - 4), (tip[0] - 30, tip[1] + 13)),
             mittens="#4f8f50", scarf="#e8c25a")
    milk_bottle(cr, tip, base, 20)
    grip(cr, e1, "rhand")
    # the milk pail on a bale behind the nisse, warm for the next bottle
    hay_bale(cr, 80, 640, 150, 62)
    bucket(cr, 60, 580, 1.1, milk=True)
    light(cr, 400, 560, 300, "#fff2d0", 0.16)
