"""On Christmas Eve the children have left a bowl of rice pudding with a knob of butter in the
whitewashed stable; the old nisse eats it in bliss on a hay bale, the cat begs at his boots,
and the children peek in at the door to see the porridge really go, while the cow and the horse
lean over their stalls for a share."""
import math
from lib import *
from lib_extra import mouse, stool

NAME = "Rice pudding in the stable"


def _where(fn, *args, **kw):
    """Where a figure's hands and head will land, found by drawing it on a scrap surface first."""
    import cairo
    scrap = cairo.Context(cairo.ImageSurface(cairo.FORMAT_ARGB32, 960, 640))
    return fn(scrap, *args, **kw)


# a light across the cow's back, shade under her belly
COW_HIDE = ((0.0, 1.0, 0.97, 0.88, 0.4), (0.25, 1.0, 0.95, 0.85, 0.0), (0.6, 0.35, 0.2, 0.12, 0.0),
            (1.0, 0.3, 0.16, 0.1, 0.5))


def draw(cr, rng):
    # whitewashed walls with fieldstone showing through and a stone plinth
    cr.rectangle(0, 0, 960, 450); setc(cr, "#e6e0d2"); cr.fill()
    for i in range(70):
        x, y = rng.uniform(0, 960), rng.uniform(40, 360)
        ellipse(cr, x, y, rng.uniform(10, 30), rng.uniform(4, 8)); setc(cr, "#cfc6b2", 0.7); cr.fill()
    for i in range(22):
        x, y = rng.uniform(0, 960), rng.uniform(50, 350)
        ellipse(cr, x, y, rng.uniform(14, 26), rng.uniform(8, 13)); fs(cr, "#d8d0c0", 1.0, ink="#b8ae98")
    for j in range(3):
        for i in range(20):
            ellipse(cr, i * 52 + (j % 2) * 26 - 10, 380 + j * 26, 26, 13)
            fs(cr, rng.choice(["#a6a39c", "#b8b4aa", "#94918a"]), 1.2)
    cr.rectangle(-10, 0, 980, 34); fs(cr, "#5a3c28", 1.8)
    cr.rectangle(-10, 70, 980, 28); fs(cr, "#5a3c28", 1.8)
    for k in range(8):
        cr.rectangle(40 + k * 130, 34, 22, 36); fs(cr, shade("#5a3c28", 0.85), 1.4)
    # the Christmas sheaf for the sparrows hangs from the beam, one bird already at it
    sx, sy = 690, 98
    line(cr, sx, sy, sx, sy + 40, "#8a6a3a", 1.6)
    for k in range(17):
        a = -0.9 + k * 0.11
        line(cr, sx, sy + 60, sx + 56 * math.sin(a), sy + 56 - 42 * math.cos(a), ("#e8c870", "#c8a050")[k % 2], 2.2)
        circle(cr, sx + 58 * math.sin(a), sy + 54 - 44 * math.cos(a), 3.2); fs(cr, "#e0b850", 0.8)
    for k in range(9):
        line(cr, sx + (k - 4) * 2.5, sy + 58, sx + (k - 4) * 4.5, sy + 118, "#c8a050", 2.4)
    rrect(cr, sx - 10, sy + 52, 20, 10, 3); fs(cr, "red", 1.2)
    bird(cr, sx + 30, sy + 30, 1.5, kind="sparrow", facing="left")
    bird(cr, 90, 138, 1.5, kind="sparrow", facing="right")
    bird(cr, 300, 70, 1.6, kind="bullfinch", facing="left")
    # the hay rack on the right wall, Pibbo burrowed into it
    cr.rectangle(760, 170, 210, 10); fs(cr, "wood", 1.4)
    cr.rectangle(760, 280, 210, 10); fs(cr, "wood", 1.4)
    for k in range(15):
        line(cr, 766 + k * 14, 180, 774 + k * 14, 280, "wood_dk", 3)
    hay_pile(cr, rng, 865, 176, 210, 44)
    penguin(cr, 900, 172, 0.6, facing="left")
    for k in range(10):
        x = 880 + k * 4.5
        line(cr, x, 176, x + (k % 3 - 1) * 6, 160 + (k % 2) * 4, ("#ecd080", "#b8954a")[k % 2], 1.6)
    # a small deep-set stable window with frost in its corners, and the hay rake on its pegs
    wx, wy, ww, wh = 376, 112, 70, 66
    cr.rectangle(wx - 8, wy - 8, ww + 16, wh + 16); fs(cr, "#6a4426", 1.6)
    vgrad(cr, wx, wy, ww, wh, [(0, "#1d2c5a"), (1, "#5a70a8")])
    cr.rectangle(wx, wy, ww, wh); fs(cr, None, 1.4)
    moon_x = wx + 52
    circle(cr, moon_x, wy + 20, 7); setc(cr, "#fbf0c8"); cr.fill()
    cr.save(); cr.rectangle(wx, wy, ww, wh); cr.clip()
    for fx, fy in ((wx, wy), (wx + ww, wy), (wx, wy + wh), (wx + ww, wy + wh)):
        circle(cr, fx, fy, 16); setc(cr, "#eef4fb", 0.7); cr.fill()
    cr.restore()
    line(cr, wx + ww / 2, wy, wx + ww / 2, wy + wh, "#6a4426", 4)
    line(cr, wx, wy + wh / 2, wx + ww, wy + wh / 2, "#6a4426", 4)
    cr.rectangle(wx - 12, wy + wh + 6, ww + 24, 9); fs(cr, "#7a4e2e", 1.4)
    smooth(cr, [(wx - 10, wy + wh + 7), (wx + 10, wy + wh + 2), (wx + ww - 10, wy + wh + 3), (wx + ww + 10, wy + wh + 7)],
           close=False)
    cr.close_path(); fs(cr, "#f4f6fb", 1.1)
    # halters on pegs
    for i, c in enumerate(("red", "#3a5a8c")):
        px = 560 + i * 40
        circle(cr, px, 176, 3); fs(cr, "wood_dk", 1.0)
        cr.move_to(px, 176); cr.curve_to(px - 20, 210, px - 12, 246, px, 246)
        cr.curve_to(px + 12, 246, px + 20, 210, px, 176)
        setc(cr, "ink"); cr.set_line_width(5); cr.stroke_preserve(); setc(cr, c); cr.set_line_width(3); cr.stroke()
    # the door stands open on the left with moonlight and snow
    cr.rectangle(0, 150, 250, 300); fs(cr, "#1d2c5a", 2)
    cr.save(); cr.rectangle(0, 150, 250, 300); cr.clip()
    vgrad(cr, 0, 150, 250, 300, [(0, "#15244a"), (1, "#4a5f97")])
    stars(cr, rng, 20, 0, 150, 250, 300, big=2)
    moon(cr, 200, 190, 16, crescent=True, sky_col="#1a2a52")
    fir(cr, 60, 400, 150, "#2f5a4a", lw=1.2)
    ground(cr, 390, "#c9d6ea", "#9fb2d0", x0=0, x1=250, wave=2)
    snowfall(cr, rng, 40, 0, 150, 250, 450, size=(1, 2.6))
    cr.restore()
    cr.rectangle(246, 140, 18, 320); fs(cr, "#6a4426", 1.6)
    cr.rectangle(12, 140, 20, 320); fs(cr, "#6a4426", 1.6)
    cr.rectangle(0, 126, 280, 22); fs(cr, "#6a4426", 1.8)
    for bx in (20, 256):
        circle(cr, bx, 137, 3); fs(cr, "#3a3a42", 0.8)
    # the top and bottom halves of the stable door stand open against the wall
    for (t0, t1) in ((148, 296), (304, 452)):
        k0, k1 = (t0 - 148) / 304.0, (t1 - 148) / 304.0
        xa, xb = 264, 336
        ya0, ya1 = t0, t1
        yb0, yb1 = t0 - 26 + 52 * k0, t1 - 26 + 52 * k1
        poly(cr, [(xa, ya0), (xb, yb0), (xb, yb1), (xa, ya1)]); fs(cr, "#7a4a2a", 1.8)
        for j in range(1, 4):
            u = j / 4.0
            line(cr, xa + (xb - xa) * u, ya0 + (yb0 - ya0) * u, xa + (xb - xa) * u, ya1 + (yb1 - ya1) * u,
                 "#5a3420", 1.2)
        line(cr, xa + 6, ya1 - 14, xb - 6, yb0 + 16, "#5a3420", 5)
        for yy, yyb in ((ya0 + 18, yb0 + 18), (ya1 - 18, yb1 - 18)):
            line(cr, xa, yy, xa + 40, yy + (yyb - yy) * 40 / 72.0, "#2e2e34", 4)
    cr.rectangle(0, 448, 280, 8); fs(cr, "#6a4426", 1.4)
    # straw floor
    cr.rectangle(0, 450, 960, 190); setc(cr, "#d9b86a"); cr.fill()
    line(cr, 0, 450, 960, 450, "ink", 1.4)
    for i in range(700):
        x, y = rng.uniform(0, 960), rng.uniform(454, 640)
        a = rng.uniform(-1, 1)
        line(cr, x, y, x + 14 * a, y - 5, rng.choice(["#ecd080", "#9a7838", "#f4e0a0", "#b8954a"]), 1.5)
    smooth(cr, [(0, 452), (80, 446), (200, 450), (270, 462), (190, 474), (60, 472)]); fs(cr, "#e8eef8", 1.2)
    # two stalls: the cow behind the door side turns her head to the bowl, and the horse
    # stretches his neck over his partition to sniff at the spoon
    cr.rectangle(630, 98, 16, 356); fs(cr, "#6a4426", 1.6)
    cr.rectangle(346, 230, 14, 224); fs(cr, "#6a4426", 1.6)
    CX, CY, CS = 426, 448, 1.3
    modelled(cr, lambda: cow(cr, CX, CY, CS, facing="right", body="#a8582e", patches="#f2ede2"),
             CY - 136, CY - 40, COW_HIDE, pad=True)
    # her stall is fenced by open rails, so she stands square on all four legs behind them
    cr.rectangle(360, 392, 270, 13); fs(cr, "#9a6a40", 1.5)
    for k in range(4):
        kx = rng.uniform(370, 600)
        line(cr, kx, 398, kx + 20, 398, shade("#9a6a40", 0.75), 1.0)
    horse(cr, 836, 440, 1.32, facing="left", body="#8a5030", mane="#3a2418", head="reach", blaze=True)
    stall(cr, 646, 960, 454, h=96, col="#9a6a40")
    for px, w_ in ((342, 20), (626, 22), (900, 18)):
        cr.rectangle(px, 340, w_, 116); fs(cr, "#6a4426", 1.6)
    # snowy boot prints across the straw: the children have crept in from the door
    for k, (fx, fy) in enumerate([(236, 476), (262, 470), (268, 494), (298, 490), (300, 516), (334, 512),
                                  (336, 540), (370, 534), (378, 560), (406, 552)]):
        ellipse(cr, fx, fy, 10 - k * 0.2, 4.4); setc(cr, "#eef2f8", 0.95); cr.fill()
        ellipse(cr, fx + 1, fy + 1.2, 7, 2.4); setc(cr, "#b8c6da", 0.9); cr.fill()
    # the wooden milk pail the girl set down to free her hands, a mitten dropped beside it
    bucket(cr, 322, 612, 1.5, col="#9a6a40", milk=True)
    for k in (-1, 1):
        line(cr, 322 + k * 18, 565, 322 + k * 20, 594, "#3a3a42", 1.6)
    cr.move_to(302, 565); cr.curve_to(304, 530, 340, 530, 342, 565)
    setc(cr, "#3a3a42"); cr.set_line_width(2); cr.stroke()
    smooth(cr, [(362, 626), (376, 612), (392, 616), (396, 630), (380, 636)]); fs(cr, "#3a5a8c", 1.2)
    ellipse(cr, 368, 614, 5, 7); fs(cr, "#3a5a8c", 1.0)
    # the big sister tiptoes after him, one arm out for balance, a mitten to her lips: shh!
    gk = dict(child=True, facing="right", coat="#c8802e", hat="#b23a2e", skirt=True, legs="tiptoe",
              lean=16, tilt=-4, mouth="o", scarf="#3a6a4a", mittens="skin", hairstyle="plaits",
              hair="#b8702e")
    ga = _where(person, 168, 606, 2.7, **gk)
    hx, hy = ga["head"]
    person(cr, 168, 606, 2.7, grab=((hx - 70, hy + 70), (hx + 20, hy + 30)), **gk)
    # the lantern on the beam lights the feast
    line(cr, 470, 98, 470, 150, "#3a3a42", 2)
    lantern(cr, 470, 150, 1.5, hanging=True)
    glow(cr, 560, 420, 320, "warm", 0.3)
    # her little brother has got furthest: he crouches behind the end of the bale and peeps
    # over it at the spoon, not daring to breathe
    bk = dict(child=True, facing="right", coat="#3a5a8c", hat="#f3e8cf", legs="crouch", lean=30, tilt=-6,
              mouth="o", scarf="#c0392b", hairstyle="crop", hair="#7a5230")
    b = person(cr, 472, 540, 1.95, grab=((498, 500), (534, 496)), **bk)
    # the nisse on his hay bale with the bowl in his lap, lifting a heaped spoon
    # the bale, seen a little from above so its top is a seat he sinks into
    BX0, BX1, BT, BB, BD = 420, 670, 522, 622, 30
    hay_bale(cr, (BX0 + BX1) / 2, BB, BX1 - BX0, BB - BT)
    poly(cr, [(BX0 + 4, BT), (BX0 + 16, BT - BD), (BX1 - 16, BT - BD), (BX1 - 4, BT)]); fs(cr, "#f0d488", 1.6)
    cr.save(); cr.rectangle(BX0, BT, BX1 - BX0, BB - BT); cr.clip()
    for i in range(240):
        x, y = rng.uniform(BX0, BX1), rng.uniform(BT + 2, BB)
        a = rng.uniform(-0.35, 0.35)
        line(cr, x, y, x + 22 * math.cos(a), y + 22 * math.sin(a), rng.choice(["#c9a04a", "#f0d890", "#a98440"]), 1.4)
    for bx in (470, 620):
        line(cr, bx, BT, bx, BB, "#8a4a2a", 3)
    cr.restore()
    for bx in (470, 620):
        line(cr, bx, BT, bx + (10 if bx < 545 else -10), BT - BD, "#8a4a2a", 3)
    for i in range(60):
        x = rng.uniform(BX0 + 14, BX1 - 14)
        y = rng.uniform(BT - BD + 4, BT - 2)
        a = rng.uniform(-0.5, 0.5)
        line(cr, x, y, x + 16 * math.cos(a), y + 4 * math.sin(a), rng.choice(["#e6c46a", "#c9a04a", "#fbe8b0"]), 1.3)
    grip(cr, b, "lhand"); grip(cr, b, "rhand")
    hay_pile(cr, rng, 470, 640, 150, 30)
    # the nisse sits well back on the bale, boots dangling over its end, bowl in his lap
    DX = 64
    ellipse(cr, 600, 510, 58, 9); setc(cr, "#a98440", 0.6); cr.fill()
    e = elf(cr, 548 + DX, 510, 3.2, facing="right", legs="sit", beard=True, coat="#7b8a9a", cap="red",
            lean=-4, tilt=-8, eyes_closed=True, grab=((631 + DX, 475), (620 + DX, 390)))
    # straw pushed up round him where he sank in
    for i in range(14):
        x = rng.uniform(548 + DX - 84, 548 + DX - 50)
        a = -math.pi / 2 + rng.uniform(-0.9, 0.9)
        line(cr, x, 512, x + 12 * math.cos(a), 512 + 12 * math.sin(a), rng.choice(["#e6c46a", "#c9a04a"]), 1.4)
    bowl(cr, 640 + DX, 482, 134, "white", "rice", "blue")
    grip(cr, e, "lhand")
    hx, hy = e["rhand"]
    limb(cr, [(hx + 2, hy + 22), (hx + 5, hy - 14)], 5, "wood_lt", 1.2)
    ellipse(cr, hx + 6, hy - 21, 11, 7); fs(cr, "wood_lt", 1.2)
    ellipse(cr, hx + 6, hy - 25, 9, 6); fs(cr, "#f6efe0", 1.0)
    circle(cr, hx + 8, hy - 29, 3.4); fs(cr, "#f0c040", 0.8)
    grip(cr, e, "rhand")
    for k in range(2):
        cr.move_to(636 + DX + k * 30, 446)
        cr.curve_to(628 + DX + k * 30, 428, 648 + DX + k * 30, 418, 636 + DX + k * 30, 396)
        setc(cr, "white", 0.7); cr.set_line_width(2.2); cr.stroke()
    # the cat stands up against the bale, begging for a spoonful
    cat(cr, 790, 626, 1.9, facing="left", fur="#d9883c")
    # what the children also brought: a jug of milk and a candle on a stool
    seat = stool(cr, 880, 600, 70, 70)
    jug(cr, 860, seat[1] - 2, 50, "white", "blue")
    candle(cr, 902, seat[1] - 2, 40, 11, col="red")
    glow(cr, 902, seat[1] - 56, 90, "warm", 0.4)
    mouse(cr, 930, 632, 1.3, -1)
    mouse(cr, 420, 636, 1.1, 1, "#b0aaa0")
    for i in range(10):
        circle(cr, 440 + rng.uniform(0, 40), 628 + rng.uniform(-4, 6), 2.2); fs(cr, "#f6efe0", 0.5)
    dusk(cr, [(520, 330, 460), (900, 520, 160), (120, 300, 200)], a=0.2)
    light(cr, 500, 300, 340, "warm", 0.2)
