"""In the parlour with the bay window the family weaves paper hearts: Grandma and Father at the
round table, a nisse on a stool beside it handing up a finished one, a little one cutting paper on the rug, and
the big sister up on the window seat hanging the finished hearts across the bay."""
import math
from lib import *

NAME = "Woven Christmas hearts"

HEARTS = (("red", "white"), ("green", "white"), ("gold", "red"), ("blue", "white"), ("red", "gold"),
          ("white", "green"), ("#c8402e", "#e8c25a"))


def half_heart(cr, x, y, size, c1="red", c2="white", rot=0.0, tails=0.8):
    """A heart still being woven: the two lobes meet in the weave and the loose strip ends
    still stick out below it."""
    r = size * 0.3
    cell = 2 * r / 3
    L = size * tails
    cr.save(); cr.translate(x, y); cr.rotate(math.pi / 4 + rot)
    for i in range(3):
        rrect(cr, -r + i * cell + cell * 0.06, r - 4, cell * 0.88, L * (0.7 + 0.15 * i), 2)
        fs(cr, c1, 1.0)
        rrect(cr, -r - L * (0.8 + 0.12 * i), -r + i * cell + cell * 0.06, L * (0.8 + 0.12 * i) + 4, cell * 0.88, 2)
        fs(cr, c2, 1.0)
    cr.restore()
    woven_heart(cr, x, y, size, c1, c2, handle=False, rot=rot)


def strip_bundle(cr, x, y, col, n=5, ang=0.0, length=70):
    cr.save(); cr.translate(x, y); cr.rotate(ang)
    for i in range(n):
        rrect(cr, -length / 2 + i * 3, -i * 4, length, 7, 3.5); fs(cr, shade(col, 1.0 - 0.04 * (i % 2)), 1.0)
    cr.restore()


def bay(cr, rng, x0, x1, top, seat_y, floor_y):
    """A three-sided bay window with a cushioned window seat, seen from the room."""
    d = 58                       # how far the bay's side facets recede
    inset = 30
    # the recess ceiling and side walls
    poly(cr, [(x0, top - 30), (x1, top - 30), (x1 - d, top), (x0 + d, top)]); fs(cr, "#e8dcc8", 1.6)
    facets = [[(x0, top - 30 + inset), (x0 + d, top), (x0 + d, seat_y), (x0, seat_y + 26)],
              [(x0 + d, top), (x1 - d, top), (x1 - d, seat_y), (x0 + d, seat_y)],
              [(x1 - d, top), (x1, top - 30 + inset), (x1, seat_y + 26), (x1 - d, seat_y)]]
    for k, pts in enumerate(facets):
        poly(cr, pts); fs(cr, "#f3efe6", 1.6)
        xs = [p[0] for p in pts]; ys = [p[1] for p in pts]
        cr.save(); poly(cr, pts); cr.clip()
        outside_view(cr, rng, min(xs) - 40, min(ys), max(xs) - min(xs) + 80, max(ys) - min(ys),
                     "evening", houses=(k == 1), view="forest" if k == 0 else None)
        cr.restore()
        poly(cr, pts); fs(cr, None, 7, "#f3efe6")
        poly(cr, pts); fs(cr, None, 1.4)
        # glazing bars
        mx0 = (pts[0][0] + pts[1][0]) / 2; mx1 = (pts[3][0] + pts[2][0]) / 2
        my0 = (pts[0][1] + pts[1][1]) / 2; my1 = (pts[3][1] + pts[2][1]) / 2
        line(cr, mx0, my0, mx1, my1, "#f3efe6", 4)
        if k == 1:
            for t in (0.25, 0.75):
                xx = pts[0][0] + (pts[1][0] - pts[0][0]) * t
                line(cr, xx, top, xx, seat_y, "#f3efe6", 4)
        for t in (0.42,):
            ya = pts[0][1] + (pts[3][1] - pts[0][1]) * t
            yb = pts[1][1] + (pts[2][1] - pts[1][1]) * t
            line(cr, pts[0][0], ya, pts[1][0], yb, "#f3efe6", 4)
    # the window seat: top, cushion and panelled front
    poly(cr, [(x0, seat_y + 26), (x0 + d, seat_y), (x1 - d, seat_y), (x1, seat_y + 26)]); fs(cr, "#b8864e", 1.6)
    smooth(cr, [(x0 + 12, seat_y + 20), (x0 + d + 6, seat_y + 2), (x1 - d - 6, seat_y + 2), (x1 - 12, seat_y + 20),
                (x1 - 14, seat_y + 28), (x0 + 14, seat_y + 28)]); fs(cr, "#b23a3a", 1.6)
    for k in range(12):
        circle(cr, x0 + 30 + k * (x1 - x0 - 60) / 11, seat_y + 16, 1.8); fs(cr, "#f3d8c0", 0)
    cr.rectangle(x0, seat_y + 28, x1 - x0, floor_y - seat_y - 28); fs(cr, "#a87a48", 1.8)
    n = 4
    pw = (x1 - x0 - 20) / n
    for k in range(n):
        rrect(cr, x0 + 12 + k * pw, seat_y + 38, pw - 8, floor_y - seat_y - 50, 3); fs(cr, None, 1.4, ink="#7a5030")
    # the curtains gathered at the opening and a pelmet
    for sx, px in ((1, x0 - 4), (-1, x1 + 4)):
        cr.move_to(px, top - 40); cr.line_to(px + sx * 46, top - 40)
        cr.curve_to(px + sx * 20, top + 80, px + sx * 10, top + 160, px + sx * 30, seat_y + 24)
        cr.line_to(px, seat_y + 30); cr.close_path(); fs(cr, "#3f6a5a", 1.6)
        for k in range(3):
            line(cr, px + sx * (10 + k * 11), top - 36, px + sx * (6 + k * 7), seat_y + 20, "#2f5a4a", 1.4)
    rrect(cr, x0 - 20, top - 54, x1 - x0 + 40, 22, 4); fs(cr, "#3f6a5a", 1.6)
    for k in range(int((x1 - x0 + 40) / 20)):
        circle(cr, x0 - 10 + k * 20, top - 30, 5); fs(cr, "gold", 1.0)


def draw(cr, rng):
    # seen from close by: the parlour is laid out in its own units and the card shows the table
    # and the bay, so the weavers are big and their hands read
    Z, VX, VY = 1.15, 0, 86
    cr.save(); cr.scale(Z, Z); cr.translate(-VX, -VY)
    wall(cr, rng, 420, col="#e4c9b0", pattern="hearts", accent="red", panel=False)
    line(cr, 0, 30, 960, 30, "#8a5a34", 5)              # picture rail
    cr.rectangle(0, 404, 960, 16); fs(cr, "#8a5a34", 1.4)   # skirting board
    floor(cr, 420, "#9a6a42", vanish=620)
    rug(cr, 460, 585, 700, 100, "#3f6a5a", "cream")
    bay(cr, rng, 520, 900, 84, 330, 420)
    # a string of finished hearts across the bay, the big sister on the seat adding one more
    cr.move_to(560, 112); cr.curve_to(640, 230, 780, 230, 860, 112)
    setc(cr, "ink"); cr.set_line_width(1.2); cr.stroke()
    for i, t in enumerate((0.1, 0.26, 0.72, 0.85, 0.95)):
        x = 560 + 300 * t
        y = 112 + 4 * t * (1 - t) * 88
        c1, c2 = HEARTS[i]
        woven_heart(cr, x, y + 24, 30 + (i % 2) * 6, c1, c2, handle=True, rot=(i - 2) * 0.08)
    sis = person(cr, 684, 334, 1.55, child=True, facing="right", legs="tiptoe", coat="#c8402e", hair="#7a4a2a",
                 skirt=True, turn="three", mouth="open", tilt=-12, grab=((708, 212), (722, 204)), scarf=None)
    woven_heart(cr, 726, 226, 30, "green", "gold", handle=True)
    grip(cr, sis, "rhand")
    penguin(cr, 590, 352, 0.44, facing="right", pose="front")
    rrect(cr, 600, 300, 44, 40, 12); fs(cr, "#e8c25a", 1.4)      # a cushion he hides behind
    heart(cr, 622, 320, 14, "red", 1.0)
    # the left wall: portraits, a mirror and a shelf with candles and paper cones of sweets
    frame_picture(cr, rng, 60, 110, 90, 110, kind="bride"); frame_picture(cr, rng, 330, 120, 110, 80, kind="farm")
    shelf(cr, rng, 40, 300, 236, ("candle", "books", "horse", "candle"))
    wall_hanging(cr, 52, 320, 0.8, "mirror")
    for i, col in enumerate(("red", "gold", "green")):
        cx = 450 + i * 26
        poly(cr, [(cx - 10, 226), (cx + 10, 226), (cx, 256)]); fs(cr, col, 1.2)
        cr.arc(cx, 226, 10, math.pi, 0); setc(cr, "ink"); cr.set_line_width(1); cr.stroke()
    line(cr, 420, 258, 510, 258, "wood", 6)
    # the first finished hearts already hang in a swag on the wall between the nails
    for nx in (346, 512):
        circle(cr, nx, 282, 3); fs(cr, "gold", 0.8)
    cr.move_to(346, 282); cr.curve_to(390, 340, 470, 340, 512, 282)
    setc(cr, "ink"); cr.set_line_width(1.2); cr.stroke()
    for i, t in enumerate((0.16, 0.38, 0.62, 0.84)):
        x = 346 + 166 * t
        y = 282 + 4 * t * (1 - t) * 44
        c1, c2 = HEARTS[(i + 3) % len(HEARTS)]
        woven_heart(cr, x, y + 22, 28 + (i % 2) * 4, c1, c2, handle=True, rot=(i - 1.5) * 0.1)
    line(cr, 280, 80, 280, 150, "ink", 1.4)
    lamp_hanging(cr, 280, 150, 1.0, col="#c8a040")
    # Father on the far side of the round table, weaving a heart he holds up to check
    f = person(cr, 300, 430, 1.35, facing="left", legs="sit", coat="#5a6a8a", hair="#6a4a2a", turn="three",
               grab=((294, 408), (256, 404)), scarf=None, glasses=True, tilt=18, lean=6)
    half_heart(cr, 274, 400, 32, "blue", "white", rot=0.1)
    grip(cr, f, "rhand"); grip(cr, f, "lhand")
    # the round table with its long cloth, seen from a little above: the far half of the top
    # in the lamp's light, the near rim and the drape in shade, folds falling to the floor
    tx, ty, trx, try_ = 290, 466, 140, 54
    cr.move_to(tx - trx, ty); cr.curve_to(tx - trx, ty + 78, tx + trx, ty + 78, tx + trx, ty)
    cr.line_to(tx + trx + 8, 560); cr.curve_to(tx + trx * 0.68, 596, tx - trx * 0.68, 596, tx - trx - 8, 560)
    cr.close_path(); fs(cr, "#e6d6b8", 2)
    for k in range(7):
        t = (k + 0.5) / 7
        fx0 = tx - trx + 2 * trx * t
        fy0 = ty + math.sin(t * math.pi) * 40
        fx1 = tx - trx - 8 + (2 * trx + 16) * t
        fy1 = 560 + math.sin(t * math.pi) * 34
        cr.move_to(fx0, fy0 + 6); cr.curve_to(fx0 + 4, fy0 + 40, fx1 - 4, fy1 - 40, fx1, fy1 - 4)
        setc(cr, "#c9b692"); cr.set_line_width(2.2); cr.stroke()
    ellipse(cr, tx, ty, trx, try_); fs(cr, "#f6eedb", 2)
    cr.save(); ellipse(cr, tx, ty, trx, try_); cr.clip()
    ellipse(cr, tx + 10, ty + 30, trx * 1.05, try_ * 0.75); setc(cr, "#e2d2b2", 0.55); cr.fill()
    # a red runner laid across the top, narrowing into the distance
    poly(cr, [(tx - 60, ty - try_ - 4), (tx - 26, ty - try_ - 4), (tx + 40, ty + try_ + 4), (tx - 34, ty + try_ + 4)])
    setc(cr, "#b8342e"); cr.fill()
    for k in range(8):
        t = (k + 0.5) / 8
        heart(cr, tx - 43 + 77 * t, ty - try_ + t * 2 * try_, 5 + 5 * t, "#f0d8b0", 0)
    cr.restore()
    ellipse(cr, tx, ty, trx, try_); fs(cr, None, 2)
    for k in range(12):
        t = k / 11
        heart(cr, tx - trx - 2 + t * (2 * trx + 4), 562 + math.sin(t * math.pi) * 32, 9, "red", 0)
    # strips, scissors, a glue pot and finished hearts on the table
    strip_bundle(cr, 236, 492, "red", 5, 0.08, 56)
    strip_bundle(cr, 336, 494, "white", 4, -0.12, 50)
    strip_bundle(cr, 372, 456, "green", 4, 0.3, 46)
    woven_heart(cr, 300, 470, 26, "red", "white", handle=False, rot=-0.3)
    line(cr, 384, 492, 410, 482, "#8a8a92", 3); line(cr, 384, 482, 410, 492, "#8a8a92", 3)
    circle(cr, 380, 492, 4); fs(cr, "red", 1.2); circle(cr, 380, 482, 4); fs(cr, "red", 1.2)
    rrect(cr, 216, 440, 20, 20, 4); fs(cr, "white", 1.3); line(cr, 226, 440, 232, 420, "wood_lt", 3)
    # Grandma on the left, weaving with her glasses on the end of her nose
    ch = chair(cr, 112, 610, 1.35, col="#7a4a2a", facing="right")
    g = person(cr, 122, ch["seat"][1], 1.5, facing="right", legs="sit", old=True, skirt=True, coat="#6a4a7a",
               glasses=True, scarf=None, lean=10, tilt=16, grab=((178, 496), (216, 490)), apron="#f3e8cf")
    half_heart(cr, 198, 484, 34, "red", "white", rot=-0.2)
    grip(cr, g, "lhand"); grip(cr, g, "rhand")
    # the nisse on a kitchen stool beside the table, handing a finished heart across to Father
    sx_, sy_ = 470, 512
    ellipse(cr, sx_, 598, 30, 5); setc(cr, "#2a1a10", 0.3); cr.fill()
    for dx, fx in ((-18, -26), (18, 26), (0, 4)):
        limb(cr, [(sx_ + dx, sy_ + 4), (sx_ + fx, 596)], 5, "wood_dk", 1.2)
    line(cr, sx_ - 22, 560, sx_ + 22, 560, "wood_dk", 3)
    ellipse(cr, sx_, sy_ + 4, 28, 6); fs(cr, "#6a4428", 1.4)
    ellipse(cr, sx_, sy_, 28, 7); fs(cr, "#a06a3e", 1.6)
    n = elf(cr, sx_ + 4, sy_, 1.05, facing="left", legs="sit", coat="#4f8f50", cap="red", beard=True,
            grab=((448, 474), (436, 462)), mouth="open", tilt=-8)
    woven_heart(cr, 432, 446, 28, "green", "gold", handle=True, rot=-0.2)
    grip(cr, n, "rhand")
    # a little one on the rug cutting strips out of glossy paper
    k = person(cr, 560, 616, 1.35, child=True, facing="left", legs="kneel", coat="#e8c25a", hair="#e0b860",
               grab=((520, 584), (534, 574)), scarf="#3f6a5a", lean=12, tilt=8)
    cr.save(); cr.translate(500, 596); cr.rotate(-0.15)
    cr.rectangle(-34, -12, 56, 34); fs(cr, "red", 1.4)
    for j in range(3):
        line(cr, -34 + j * 12, -12, -34 + j * 12, 22, "#e86a60", 1.0)
    cr.restore()
    line(cr, 532, 576, 512, 594, "#8a8a92", 3); line(cr, 538, 584, 512, 590, "#8a8a92", 3)
    grip(cr, k, "rhand"); grip(cr, k, "lhand")
    for i in range(7):
        x = 430 + i * 30 + rng.uniform(-8, 8)
        rrect(cr, x, 618 + rng.uniform(-8, 8), 40, 6, 3); fs(cr, rng.choice(["red", "white", "green", "gold"]), 0.9)
    # a birch twig in a tall jug by the bay hung with finished hearts, a basket of more, the cat
    jx = 930
    rrect(cr, jx - 20, 470, 40, 90, 10); fs(cr, "#3f6a7a", 1.6)
    ellipse(cr, jx, 470, 20, 6); fs(cr, "#2f5a6a", 1.2)
    for i, (ang, ln) in enumerate(((-1.9, 200), (-1.6, 240), (-1.35, 180), (-2.2, 150))):
        ex, ey = jx + math.cos(ang) * ln, 470 + math.sin(ang) * ln
        limb(cr, [(jx, 470), ((jx + ex) / 2, (470 + ey) / 2 + 4), (ex, ey)], 5, "#efe8dc", 1.0)
        for t in (0.3, 0.7):
            bx, by = jx + math.cos(ang) * ln * t, 470 + math.sin(ang) * ln * t
            line(cr, bx - 2, by, bx + 2, by, "#3a3030", 1.4)
        for t in (0.55, 0.85):
            hx, hy = jx + math.cos(ang) * ln * t, 470 + math.sin(ang) * ln * t
            line(cr, hx, hy, hx, hy + 12, "ink", 1.0)
            c1, c2 = HEARTS[(i * 2 + int(t * 10)) % len(HEARTS)]
            woven_heart(cr, hx, hy + 26, 26, c1, c2, handle=True)
    # a footstool with the stack of glossy paper and the heart template
    seat = (640, 488)
    for dx in (-26, 26):
        limb(cr, [(seat[0] + dx * 0.8, seat[1] + 4), (seat[0] + dx, seat[1] + 40)], 5, "wood_dk", 1.2)
    rrect(cr, seat[0] - 40, seat[1] - 8, 80, 14, 4); fs(cr, "#8a3a3a", 1.6)
    for i, col in enumerate(("white", "green", "gold", "red")):
        rrect(cr, seat[0] - 30 + i * 2, seat[1] - 14 - i * 5, 56, 6, 1); fs(cr, col, 1.0)
    cr.save(); cr.translate(seat[0] + 6, seat[1] - 40); cr.rotate(0.25)
    rrect(cr, -14, -6, 28, 40, 12); fs(cr, "#f3e8cf", 1.2)
    line(cr, 0, -4, 0, 32, "ink", 0.8, 0.5)
    cr.restore()
    for i in range(4):
        rrect(cr, 560 + i * 38, 530 + (i % 2) * 12, 34, 6, 3); fs(cr, ["gold", "white", "red", "green"][i], 0.9)
    basket(cr, 780, 626, 130, None)
    for i, (c1, c2) in enumerate(HEARTS[:5]):
        woven_heart(cr, 738 + i * 22, 586 - (i % 2) * 10, 30 + (i % 3) * 4, c1, c2, handle=True, rot=(i - 2) * 0.2)
    # a paper bag of offcuts tipped over, the cat behind it batting at a curl of red strip
    cat(cr, 706, 566, 1.1, fur="#e0a050", facing="left")
    cr.move_to(690, 540); cr.curve_to(676, 522, 664, 548, 652, 532); cr.curve_to(642, 520, 634, 540, 622, 530)
    setc(cr, "ink"); cr.set_line_width(6); cr.stroke_preserve(); setc(cr, "red"); cr.set_line_width(4); cr.stroke()
    cr.save(); cr.translate(672, 606); cr.rotate(-0.2); cr.scale(0.8, 0.8)
    poly(cr, [(-40, -26), (30, -30), (36, 24), (-36, 28)]); fs(cr, "#c8a06a", 1.8)
    poly(cr, [(30, -30), (44, -22), (48, 26), (36, 24)]); fs(cr, "#a8804a", 1.6)
    ellipse(cr, -40, 0, 8, 27); fs(cr, "#5a4028", 1.4)
    cr.restore()
    for i, (ox, oy, a, col) in enumerate(((620, 590, -0.4, "green"), (628, 606, 0.2, "white"), (612, 622, -0.1, "gold"),
                                           (636, 578, 0.6, "red"), (604, 604, 0.9, "#3f7ac8"))):
        cr.save(); cr.translate(ox, oy); cr.rotate(a); rrect(cr, -22, -3, 36, 6, 3); fs(cr, col, 0.9); cr.restore()
    light(cr, 280, 420, 260, "warm", 0.2)
    cr.restore()
