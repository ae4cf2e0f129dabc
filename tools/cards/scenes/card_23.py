"""Christmas Eve: Grandma hands the last parcel down to the boy while his sister tears into hers
under the tree, the paper flying."""
import math
from lib import *
from lib_extra import bell_ribbon, toy_train

NAME = "Opening the presents"


def wrap_sheet(cr, rng, x, y, w, h, ang, col, pat="dots", alt="gold"):
    """A crumpled sheet of torn-off wrapping paper lying on the floor: one straight folded edge,
    one ragged torn edge, its print, and a crease."""
    cr.save(); cr.translate(x, y); cr.rotate(ang)
    pts = [(-w / 2, -h / 2), (w / 2, -h / 2 + 4)]
    n = 6
    for i in range(n + 1):
        t = i / n
        pts.append((w / 2 - t * w + rng.uniform(-4, 4), h / 2 + (rng.uniform(-8, 6) if 0 < i < n else 0)))
    poly(cr, pts); fs(cr, col, 1.5)
    cr.save(); poly(cr, pts); cr.clip()
    if pat == "dots":
        for i in range(int(w / 12) + 1):
            for j in range(int(h / 12) + 2):
                circle(cr, -w / 2 + 6 + i * 12 + (j % 2) * 6, -h / 2 + 6 + j * 12, 2.2); setc(cr, alt); cr.fill()
    elif pat == "stripes":
        for i in range(-4, int(w / 10) + 6):
            cr.move_to(-w / 2 + i * 12, -h / 2 - 4); cr.line_to(-w / 2 + i * 12 - h, h / 2 + 8)
            setc(cr, alt); cr.set_line_width(3.5); cr.stroke()
    else:
        for i in range(int(w / 22) + 1):
            for j in range(int(h / 22) + 2):
                star(cr, -w / 2 + 10 + i * 22 + (j % 2) * 11, -h / 2 + 10 + j * 22, 4.5, alt, lw=0, shine=False)
    # the white back of the paper where a corner has curled over
    poly(cr, [(w / 2, -h / 2 + 4), (w / 2 - w * 0.28, -h / 2 + 2), (w / 2 - 4, -h / 2 + h * 0.42)])
    fs(cr, "#f6efe2", 1.2)
    cr.restore()
    line(cr, -w * 0.1, -h / 2 + 3, w * 0.05, h / 2 - 4, shade(col, 0.7), 1.2)
    cr.restore()


def ribbon_curl(cr, x, y, col, n=3, r=10):
    """A curled gift ribbon lying loose."""
    cr.move_to(x, y)
    for k in range(n):
        cx = x + k * r * 1.2
        cr.curve_to(cx + r, y - r * 1.6, cx + r * 2.0, y + r * 0.6, cx + r * 1.2, y)
    setc(cr, "ink"); cr.set_line_width(4.8); cr.stroke_preserve()
    setc(cr, col); cr.set_line_width(2.8); cr.stroke()


def armchair(cr, x, y, col="#3f6a8a"):
    """Grandma's low wing armchair, turned towards the tree; (x, y) the front feet line."""
    for lx in (x - 110, x + 10, x + 92):
        rrect(cr, lx, y - 16, 12, 18, 3); fs(cr, "wood_dk", 1.4)
    rrect(cr, x - 20, y - 300, 130, 250, 40); fs(cr, shade(col, 0.85), 2)          # back
    rrect(cr, x + 60, y - 250, 70, 200, 30); fs(cr, shade(col, 0.75), 1.8)        # wing
    rrect(cr, x - 130, y - 90, 250, 76, 16); fs(cr, col, 2)                        # base
    rrect(cr, x - 138, y - 100, 240, 30, 14); fs(cr, shade(col, 1.15), 1.8)         # seat cushion
    for k in range(5):
        circle(cr, x - 110 + k * 50, y - 48, 3); fs(cr, shade(col, 0.6), 0.8)
    line(cr, x - 128, y - 22, x + 118, y - 22, shade(col, 0.7), 1.4)
    return (x - 40, y - 84)


def painted_chest(cr, x0, x1, y, h=112, col="#2f5a6a"):
    """Grandma's painted chest of drawers against the wall, flowers on its drawer fronts;
    (x0..x1, y) is where its feet stand on the floor."""
    w = x1 - x0
    for fx in (x0 + 8, x1 - 22):
        rrect(cr, fx, y - 14, 14, 14, 3); fs(cr, "wood_dk", 1.4)
    cr.rectangle(x0, y - h, w, h - 12); fs(cr, col, 2)
    rrect(cr, x0 - 8, y - h - 12, w + 16, 14, 4); fs(cr, shade(col, 1.2), 1.8)
    for k in range(2):
        dy = y - h + 8 + k * 46
        rrect(cr, x0 + 10, dy, w - 20, 38, 5); fs(cr, shade(col, 1.12), 1.5)
        for kx in (x0 + w * 0.3, x0 + w * 0.7):
            circle(cr, kx, dy + 19, 4); fs(cr, "gold", 1.1)
        # painted flowers between the knobs
        cx = x0 + w / 2
        for a in range(5):
            ang = a * 1.2566
            circle(cr, cx + 7 * math.cos(ang), dy + 19 + 7 * math.sin(ang), 4.4)
            fs(cr, "#d9623a" if k else "#e8c25a", 0.9)
        circle(cr, cx, dy + 19, 3); fs(cr, "cream", 0.8)
        for sx in (-1, 1):
            cr.move_to(cx + sx * 14, dy + 19); cr.curve_to(cx + sx * 24, dy + 8, cx + sx * 34, dy + 28,
                                                          cx + sx * 44, dy + 18)
            setc(cr, "#8fb070"); cr.set_line_width(2.2); cr.stroke()
            ellipse(cr, cx + sx * 30, dy + 14, 5, 2.6); fs(cr, "#8fb070", 0.7)
    return y - h - 12


def draw(cr, rng):
    wall(cr, rng, 430, col="#8a2f36", pattern="sprig", accent="gold")
    floor(cr, 430, "#9a6a40", vanish=480)
    room_window(cr, rng, 600, 50, 190, 200, kind="deep", curtains="#2f6a3c", frame="#f0e6d6", candle=True,
                houses=False, view="church")
    # velvet ribbon swagged across the top, bells hanging from every knot
    knots = ((300, 0), (430, 62), (560, 40), (700, 0), (840, 70), (990, 0))
    for (xa, _), (xb, _) in zip(knots, knots[1:]):
        for wdt, col in ((7, "ink"), (4.5, "#2f6a3c")):
            cr.move_to(xa, 8); cr.curve_to(xa + (xb - xa) * 0.3, 40, xa + (xb - xa) * 0.7, 40, xb, 8)
            setc(cr, col); cr.set_line_width(wdt); cr.stroke()
    for bx, ln in knots:
        if ln:
            bell_ribbon(cr, bx, 8, ln, 3 if ln > 60 else 2, "#2f6a3c")
    frame_picture(cr, rng, 400, 140, 110, 84, kind="mother")
    # the painted chest under the portrait, its candles lit for the evening
    top = painted_chest(cr, 372, 584, 448)
    candlestick(cr, 398, top, 56, candle_h=34)
    bowl(cr, 476, top, 64, "white", "apples", "blue")
    candlestick(cr, 556, top, 56, candle_h=34)
    # the tree, so close its top is out of the picture
    xmas_tree(cr, rng, 150, 470, 600, shape="full", tiers=6, deco=("lights", "tinsel", "baubles", "bows"),
              top=None, col="#2f6a52")
    present(cr, 70, 500, 80, 54, "blue", "white")
    present(cr, 150, 490, 56, 40, "gold", "red")
    # Pibbo peeks out between the parcels still waiting under the tree
    penguin(cr, 206, 482, 0.8, facing="right")
    present(cr, 250, 500, 66, 44, "#8a4a9a", "gold")
    rug(cr, 470, 580, 900, 130, "#2f6a3c", "gold")
    # Grandma leans out of her armchair holding the last parcel down to the boy
    seat = armchair(cr, 860, 612)
    gm = person(cr, seat[0], seat[1], 2.6, facing="left", legs="sit", old=True, skirt=True, coat="#4a6a9a",
                apron=None, glasses=True, scarf=None, lean=18, tilt=10, mouth="smile",
                grab=((738, 432), (728, 456)))
    # her checked knee rug over her lap
    rug_pts = [(770, 474), (738, 492), (727, 540), (722, 600), (790, 610), (868, 602), (896, 560),
               (884, 500), (836, 470)]
    smooth(cr, rug_pts); fs(cr, "#b8322e", 1.8)
    cr.save(); smooth(cr, rug_pts); cr.clip()
    for k in range(10):
        cr.move_to(706 + k * 22, 460); cr.line_to(700 + k * 22, 620)
        setc(cr, "#2f6a3c", 0.7); cr.set_line_width(7); cr.stroke()
        cr.move_to(700, 478 + k * 16); cr.line_to(910, 470 + k * 16)
        setc(cr, "cream", 0.55); cr.set_line_width(4); cr.stroke()
    # soft folds where it drops over her knees
    for (x0, y0, x1, y1) in ((748, 500, 744, 596), (800, 490, 812, 600), (858, 500, 872, 590)):
        cr.move_to(x0, y0); cr.curve_to(x0 - 8, (y0 + y1) / 2, x1 + 8, (y0 + y1) / 2, x1, y1)
        setc(cr, shade("#b8322e", 0.6), 0.5); cr.set_line_width(6); cr.stroke()
    cr.restore()
    smooth(cr, rug_pts); fs(cr, None, 1.8)
    for k in range(9):
        line(cr, 730 + k * 16, 604, 728 + k * 16, 618, "#b8322e", 2.4)
    # the floor: torn paper everywhere, ribbon curls
    wrap_sheet(cr, rng, 90, 600, 150, 70, 0.2, "red", "dots", "white")
    wrap_sheet(cr, rng, 250, 560, 110, 56, -0.3, "#3a5a8c", "stars", "gold")
    wrap_sheet(cr, rng, 600, 628, 130, 60, 0.1, "gold", "stripes", "red")
    ribbon_curl(cr, 170, 540, "gold")
    ribbon_curl(cr, 300, 612, "red", 4, 9)
    # the boy on tiptoe reaches up and takes hold of it
    boy = person(cr, 600, 628, 2.6, child=True, facing="right", legs={"back": ((-5, -12), (-9, 0)), "front": ((8, -12), (11, -2)), "drop": -1},
                 coat="#3a5a8c", scarf=None, tilt=-22, lean=6, mouth="laugh", build=0.95, grab=((646, 462), (656, 440)))
    present(cr, 688, 480, 96, 74, "red", "gold")
    grip(cr, boy, "rhand"); grip(cr, boy, "lhand")
    grip(cr, gm, "rhand"); grip(cr, gm, "lhand")
    # his sister kneels over her box and rips the paper off in one long strip
    gx0, gy = 360, 612
    rrect(cr, gx0, gy - 100, 150, 100, 3); fs(cr, "#c8a070", 1.8)
    # the lid flaps folded back, the shadow inside, and what the box held peeking over the rim
    poly(cr, [(gx0, gy - 100), (gx0 - 26, gy - 122), (gx0 - 18, gy - 70), (gx0, gy - 56)])
    fs(cr, "#b88f5e", 1.6)
    poly(cr, [(gx0 + 150, gy - 100), (gx0 + 176, gy - 118), (gx0 + 170, gy - 68), (gx0 + 150, gy - 54)])
    fs(cr, "#b88f5e", 1.6)
    cr.rectangle(gx0 + 4, gy - 96, 142, 40); setc(cr, shade("#c8a070", 0.72)); cr.fill()
    for k, (tx, ty, r) in enumerate(((gx0 + 24, gy - 66, 22), (gx0 + 126, gy - 64, 24), (gx0 + 60, gy - 58, 18))):
        pts = [(tx + r * math.cos(a * 0.785) * (1 + 0.18 * (a % 2)), ty + r * 0.6 * math.sin(a * 0.785))
               for a in range(8)]
        smooth(cr, pts); fs(cr, "#f6efe2", 1.3)
        line(cr, tx - r * 0.4, ty - 2, tx + r * 0.3, ty + 4, "#d8cdb8", 1.2)
    teddy(cr, gx0 + 92, gy - 44, 1.35, "#c88a4a")
    poly(cr, [(gx0, gy), (gx0, gy - 56), (gx0 + 30, gy - 48), (gx0 + 56, gy - 64), (gx0 + 84, gy - 44),
              (gx0 + 112, gy - 60), (gx0 + 150, gy - 50), (gx0 + 150, gy)])
    fs(cr, "#b8322e", 1.6)
    cr.save()
    poly(cr, [(gx0, gy), (gx0, gy - 56), (gx0 + 30, gy - 48), (gx0 + 56, gy - 64), (gx0 + 84, gy - 44),
              (gx0 + 112, gy - 60), (gx0 + 150, gy - 50), (gx0 + 150, gy)]); cr.clip()
    for i in range(8):
        for j in range(4):
            star(cr, gx0 + 10 + i * 20 + (j % 2) * 10, gy - 48 + j * 16, 4, "gold", lw=0, shine=False)
    cr.restore()
    line(cr, gx0 + 60, gy - 100, gx0 + 60, gy - 60, shade("#c8a070", 0.7), 1.4)
    girl = person(cr, 300, 628, 2.7, child=True, facing="right", legs="kneel", coat="#d9623a", skirt=True,
                  hair="#e0b860", scarf=None, lean=14, tilt=4, mouth="laugh",
                  grab=((378, 540), (420, 476)))
    # the strip she tore, fluttering up from the box to her fist, its white back showing as it twists
    # a long ragged strip: torn edge below, folded edge above, twisting once so its white back shows
    cr.move_to(gx0 + 4, gy - 56)
    cr.curve_to(gx0 - 6, gy - 90, 396, 500, 412, 470)
    cr.line_to(430, 478)
    cr.curve_to(426, 496, 410, 520, gx0 + 40, gy - 58)
    cr.close_path()
    fs(cr, "#b8322e", 1.5)
    for (px, py) in ((gx0 + 10, gy - 72), (gx0 + 22, gy - 88), (gx0 + 34, gy - 100), (404, 500)):
        star(cr, px, py, 3.6, "gold", lw=0, shine=False)
    poly(cr, [(gx0 + 30, gy - 108), (gx0 + 52, gy - 104), (gx0 + 50, gy - 90), (gx0 + 36, gy - 86)])
    fs(cr, "#f6efe2", 1.2)
    grip(cr, girl, "rhand"); grip(cr, girl, "lhand")
    toy_train(cr, 890, 636, 1.0)
