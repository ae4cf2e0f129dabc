"""Christmas Eve: Grandma hands the last parcel down to the boy while his sister tears into hers
under the tree, the paper flying."""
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
    boy = person(cr, 588, 626, 2.6, child=True, facing="right", legs="walk", coat="#3a5a8c", scarf=None,
                 tilt=-16, lean=4, mouth="open", grab=((640, 456), (650, 440)))
    present(cr, 688, 480, 96, 74, "red", "gold")
    grip(cr, boy, "rhand"); grip(cr, boy, "lhand")
    grip(cr, gm, "rhand"); grip(cr, gm, "lhand")
    # his sister kneels over her box and rips the paper off in one long strip
    gx0, gy = 360, 612
    rrect(cr, gx0, gy - 100, 150, 100, 3); fs(cr, "#c8a070", 1.8)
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
                  hair="#e0b860", scarf=None, lean=6, tilt=6, mouth="laugh",
                  grab=((372, 512), (414, 420)))
    # the strip she tore, fluttering up from the box to her fist, its white back showing as it twists
    sp = [(gx0 + 18, gy - 100), (gx0 + 4, gy - 150), (400, 474), (406, 414), (428, 422), (420, 470),
          (gx0 + 52, gy - 142), (gx0 + 50, gy - 100)]
    cr.move_to(*sp[0]); cr.curve_to(*sp[1], *sp[2], *sp[3]); cr.line_to(*sp[4])
    cr.curve_to(*sp[5], *sp[6], *sp[7]); cr.close_path()
    fs(cr, "#b8322e", 1.5)
    for (px, py) in ((gx0 + 30, gy - 120), (gx0 + 36, gy - 146), (404, 452), (414, 434)):
        star(cr, px, py, 3.6, "gold", lw=0, shine=False)
    poly(cr, [(gx0 + 22, gy - 132), (gx0 + 48, gy - 128), (gx0 + 44, gy - 112), (gx0 + 26, gy - 116)])
    fs(cr, "#f6efe2", 1.2)
    grip(cr, girl, "rhand"); grip(cr, girl, "lhand")
    toy_train(cr, 890, 636, 1.0)
