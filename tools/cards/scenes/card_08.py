"""Mother carries the glazed Christmas ham to the table; Father pours julmust into the glass in his
hand, Grandpa tucks in his napkin and raises his glass to the ham, little brother claps and the girl
at the table's end holds out her plate for the first slice."""
import math
import cairo
from lib import *
from lib_extra import straw_ornaments, straw_goat

NAME = "Christmas dinner"


def ham(cr, x, y, w=190):
    """A baked Christmas ham with a mustard and breadcrumb crust, scored in diamonds and studded with
    cloves, a paper frill on the bone, on an oval platter with prunes and kale; (x, y) is the
    platter's centre."""
    s = w / 190
    cr.save(); cr.translate(x, y); cr.scale(s, s)
    ellipse(cr, 0, 8, 112, 30); fs(cr, "#f4f1e8", 2.0)
    ellipse(cr, 0, 6, 96, 22); setc(cr, "#dfe4ea"); cr.fill()
    ellipse(cr, 0, 8, 106, 26); setc(cr, "#3a6ab0"); cr.set_line_width(2.2); cr.stroke()
    # curly kale and prunes round the ham
    for k in range(9):
        a = math.pi * (0.1 + 0.8 * k / 8)
        px, py = -88 * math.cos(a), 10 + 14 * math.sin(a)
        circle(cr, px, py, 11); fs(cr, "#4f7a3a" if k % 2 else "#3f6a30", 1.2)
    for px in (-60, -20, 30, 66):
        ellipse(cr, px, 22, 8, 5.5); fs(cr, "#3a1f2a", 1.0)
    # the ham: a domed joint, crust darker on top, the pink cut face at the bone end
    smooth(cr, [(-82, 8), (-86, -22), (-60, -58), (-6, -72), (48, -60), (74, -34), (78, 2), (30, 14), (-40, 14)])
    fs(cr, "#d89a3c", 2.0)
    cr.save()
    smooth(cr, [(-82, 8), (-86, -22), (-60, -58), (-6, -72), (48, -60), (74, -34), (78, 2), (30, 14), (-40, 14)])
    cr.clip()
    ellipse(cr, -4, -56, 70, 22); setc(cr, "#e9b44c", 0.9); cr.fill()
    for k in range(-8, 9):
        line(cr, k * 18 - 60, -80, k * 18 + 20, 20, "#a8682a", 1.3, 0.75)
        line(cr, k * 18 + 60, -80, k * 18 - 20, 20, "#a8682a", 1.3, 0.75)
    for i in range(-4, 5):
        for j in range(4):
            cx, cy = i * 18 + (9 if j % 2 else 0), -58 + j * 18
            circle(cr, cx, cy, 2.2); setc(cr, "#4a2a1a"); cr.fill()
    ellipse(cr, -28, -46, 26, 8); setc(cr, "#fff3c8", 0.45); cr.fill()
    cr.restore()
    # cut face and bone with its paper frill
    ellipse(cr, 72, -18, 14, 22); fs(cr, "#e89a9a", 1.6)
    ellipse(cr, 72, -18, 8, 14); setc(cr, "#f4c0b8"); cr.fill()
    limb(cr, [(80, -22), (100, -34)], 9, "#f2e8d2", 1.4)
    for k in range(7):
        a = -0.6 + k * 0.2
        cx, cy = 104 + 10 * math.cos(a), -36 + 10 * math.sin(a)
        poly(cr, [(100, -34), (cx, cy - 5), (cx + 4, cy)]); fs(cr, "white", 1.0)
    cr.restore()


def pitcher(cr, h, col="#b8693a", glaze="#f0d27a"):
    """A bellied stoneware julmust pitcher, base centre at the origin, spout to the left and
    its strap handle on the right."""
    u = h / 60
    cr.save(); cr.scale(u, u)
    cr.move_to(14, -50); cr.curve_to(36, -50, 38, -20, 16, -16)
    setc(cr, "ink"); cr.set_line_width(9); cr.stroke()
    cr.move_to(14, -50); cr.curve_to(36, -50, 38, -20, 16, -16)
    setc(cr, col); cr.set_line_width(5.4); cr.stroke()
    smooth(cr, [(-12, 0), (-22, -16), (-20, -34), (-12, -46), (-16, -56), (-26, -62), (-10, -60), (12, -60),
                (12, -46), (20, -34), (22, -16), (12, 0)])
    fs(cr, col, 2.0)
    ellipse(cr, -2, -59, 12, 3.2); fs(cr, "#5a1a10", 1.2)
    cr.save(); smooth(cr, [(-12, 0), (-22, -16), (-20, -34), (20, -34), (22, -16), (12, 0)]); cr.clip()
    cr.rectangle(-30, -30, 60, 6); setc(cr, glaze); cr.fill()
    cr.restore()
    ellipse(cr, -10, -30, 4, 9); setc(cr, "white", 0.35); cr.fill()
    cr.restore()


def cutlery(cr, x, y, kind, ang=-0.25, ln=46):
    """A knife or fork held upright in a fist at (x, y), tilted by ang."""
    tx, ty = x + ln * math.sin(ang), y - ln * math.cos(ang)
    line(cr, x, y + 6, tx, ty, "ink", 5.4)
    line(cr, x, y + 6, tx, ty, "#c9ccd6", 3.2)
    if kind == "fork":
        for k in (-1, 0, 1):
            ox = k * 3.2 * math.cos(ang)
            line(cr, tx + ox, ty, tx + ox + 9 * math.sin(ang), ty - 9 * math.cos(ang), "#9a9ea8", 1.6)


def _xstar(cr, x, y, r, col):
    """A cross-stitched eight-point star: short stitches radiating, the way the band is worked."""
    for k in range(8):
        a = k * math.pi / 4
        cr.move_to(x + r * 0.25 * math.cos(a), y + r * 0.25 * math.sin(a))
        cr.line_to(x + r * math.cos(a), y + r * math.sin(a))
    setc(cr, col); cr.set_line_width(1.8); cr.set_line_cap(1); cr.stroke()


def cloth_front(cr, x0, x1, y0, y1):
    """The hanging front of the Christmas cloth: soft folds from the table edge, a cross-stitch
    border of stars and hearts on a vine, and crocheted lace along the hem."""
    w = x1 - x0
    n = 11
    fw = w / n
    # the folds: each panel swells a little at the hem, shaded on the side away from the lamp
    cr.rectangle(x0, y0, w, y1 - y0 - 14); fs(cr, "#f6f2ea", 0)
    for i in range(n):
        a, b = x0 + i * fw, x0 + (i + 1) * fw
        cr.move_to(a, y0); cr.line_to(b, y0); cr.line_to(b, y1 - 16)
        cr.curve_to(b - fw * 0.25, y1 - 10, a + fw * 0.25, y1 - 10, a, y1 - 16); cr.close_path()
        setc(cr, "#f6f2ea"); cr.fill()
        cr.move_to(b - fw * 0.32, y0 + 4)
        cr.curve_to(b - fw * 0.2, y0 + 30, b - fw * 0.1, y1 - 40, b - 1, y1 - 16)
        cr.line_to(b - 1, y0 + 2); cr.close_path()
        setc(cr, "#d8d0c0"); cr.fill()
        cr.move_to(a + fw * 0.42, y0 + 10); cr.curve_to(a + fw * 0.46, y0 + 40, a + fw * 0.4, y1 - 40, a + fw * 0.44, y1 - 18)
        setc(cr, "#fffdf8"); cr.set_line_width(3.2); cr.stroke()
    # the crease the table edge makes
    line(cr, x0, y0 + 3, x1, y0 + 3, "#e0dacd", 2.4)
    # the cross-stitch border: a green vine with red stars and hearts in turn
    by = y0 + 30
    line(cr, x0 + 4, by - 16, x1 - 4, by - 16, "#c8402e", 1.6)
    line(cr, x0 + 4, by + 16, x1 - 4, by + 16, "#c8402e", 1.6)
    cr.move_to(x0 + 6, by)
    k = 0
    xx = x0 + 6
    while xx < x1 - 20:
        cr.curve_to(xx + 5, by - 9, xx + 13, by - 9, xx + 18, by)
        cr.curve_to(xx + 23, by + 9, xx + 31, by + 9, xx + 36, by)
        xx += 36
    setc(cr, "#3f7a4a"); cr.set_line_width(1.6); cr.stroke()
    xx = x0 + 24
    while xx < x1 - 14:
        if k % 2:
            heart(cr, xx, by - 1, 11, "#c8402e", 0)
        else:
            _xstar(cr, xx, by, 7.5, "#c8402e")
        for sx in (-1, 1):
            ellipse(cr, xx + sx * 9, by + (6 if k % 2 else -6), 3.2, 1.8); setc(cr, "#3f7a4a"); cr.fill()
        xx += 36; k += 1
    # a row of small stitched crosses below the border
    for xx in range(int(x0) + 12, int(x1) - 8, 12):
        cr.move_to(xx - 2.5, by + 24); cr.line_to(xx + 2.5, by + 29); cr.move_to(xx + 2.5, by + 24); cr.line_to(xx - 2.5, by + 29)
    setc(cr, "#3f7a4a"); cr.set_line_width(1.1); cr.stroke()
    # the lace: a band of open work and its points hanging below each fold
    ly = y1 - 22
    for i in range(n):
        a, b = x0 + i * fw, x0 + (i + 1) * fw
        m = (a + b) / 2
        cr.move_to(a, ly); cr.line_to(b, ly); cr.line_to(b, y1 - 10)
        for j in range(3):
            c0 = b - j * fw / 3
            cr.curve_to(c0 - fw / 12, y1 + 6 - (j == 1) * -4, c0 - fw / 4, y1 + 6 + (j == 1) * 4, c0 - fw / 3, y1 - 10)
        cr.close_path(); fs(cr, "#fbfaf6", 1.3)
        for j in range(3):
            circle(cr, a + fw * (j + 0.5) / 3, y1 - 4 + (j == 1) * 3, 2.2); fs(cr, "#d8d2c6", 0.6)
        for j in range(6):
            circle(cr, a + fw * (j + 0.5) / 6, ly + 6, 1.6); fs(cr, "#e4ded2", 0.5)
    line(cr, x0, ly, x1, ly, "#d0c8ba", 1.4)
    # the cloth's ends fall in a deeper fold at each corner
    for ex, sgn in ((x0, 1), (x1, -1)):
        cr.move_to(ex, y0); cr.curve_to(ex + sgn * 6, y0 + 30, ex + sgn * 2, y1 - 30, ex - sgn * 4, y1 + 6)
        cr.line_to(ex + sgn * 14, y1 - 8); cr.curve_to(ex + sgn * 12, y1 - 40, ex + sgn * 16, y0 + 30, ex + sgn * 12, y0)
        cr.close_path(); setc(cr, "#e2dccf", 0.9); cr.fill()
    cr.rectangle(x0, y0, w, y1 - y0 - 22); setc(cr, "ink"); cr.set_line_width(2.0); cr.stroke()


def draw(cr, rng):
    set_light("left")
    # the dining room: a green panelled wall, window at the far end
    wall(cr, rng, 330, col="#3f5f4f", pattern="sprig", accent="#e8c25a")
    floor(cr, 330, "#8a5a38", vanish=600)
    room_window(cr, rng, 700, 40, 170, 220, kind="deep", curtains="#c8402e", frame="#f0e6d6", candle=False,
                view="church")
    straw_goat(cr, 742, 262, 0.7, facing=-1)
    # Pibbo has climbed onto the sill beside the straw goat to watch the ham come in
    penguin(cr, 808, 262, 0.5, facing="left")
    frame_picture(cr, rng, 250, 40, 96, 76, "sunset")
    wall_hanging(cr, 590, 120, 0.8, kind="plates")
    straw_ornaments(cr, 400, 560, 40, n=3, drop=(14, 30))
    rug(cr, 480, 610, 900, 90, "#2f4a7a", "gold")
    # the tree stands in the corner behind Mother, the lamp hangs low over the table
    xmas_tree(cr, rng, 110, 372, 360, pot=True, shape="full", tiers=5, deco=("candles", "straw", "apples"),
              top="straw_star")
    top_far, top_near = 350, 478
    x_end_far, x_end_near = 790, 812
    # Father stands behind the table and fills Grandma's old crystal glass with julmust: the glass
    # stands on the cloth and he tips the heavy pitcher with both hands, one under its belly
    fx = 420
    jc, jh, ja = (356, 292), 58, -0.55
    ca, sa = math.cos(ja), math.sin(ja)

    def jpt(px, py):
        return (jc[0] + px * ca - py * sa, jc[1] + px * sa + py * ca)
    handle = jpt(jh * 0.5, -jh * 0.08)
    spout = jpt(-jh * 0.43, -jh * 0.53)
    belly = jpt(-jh * 0.12, jh * 0.40)
    gbase = (spout[0] + 4, 392)
    fa = person(cr, fx, 412, 2.3, facing="left", coat="#7a3a34", hair="#4a3020", scarf=None, turn="three",
                lean=8, tilt=-4, mouth="smile", build=1.18, garment="buttons", hairstyle="part",
                grab=(belly, handle))
    cr.save(); cr.translate(*jc); cr.rotate(ja); cr.translate(0, jh * 0.5); pitcher(cr, jh); cr.restore()
    grip(cr, fa, "rhand")

    def pour():
        # drawn after the cloth, so the stream lands in the glass standing on it
        cr.move_to(*spout)
        cr.curve_to(spout[0] - 6, spout[1] + 6, gbase[0] + 1, gbase[1] - 70, gbase[0], gbase[1] - 22)
        setc(cr, "#5a1a10", 0.9); cr.set_line_width(3.4); cr.stroke()
        ellipse(cr, gbase[0], gbase[1] + 2, 16, 4); setc(cr, "#1a2438", 0.2); cr.fill()
        glass(cr, gbase[0], gbase[1], 44, "#7a2a1a")
        ellipse(cr, gbase[0], gbase[1] - 44 * 0.62, 44 * 0.25, 4); fs(cr, "#e8c89a", 1.0)
    # his moustache, so he reads as Father across the table
    hx, hy = fa["head"]
    hx, hy = hx - 8, hy + 2
    smooth(cr, [(hx - 22, hy + 12), (hx - 13, hy + 7), (hx - 6, hy + 9), (hx + 1, hy + 7), (hx + 8, hy + 12),
                (hx - 6, hy + 14)], t=0.3)
    fs(cr, "#4a3020", 1.2)
    # Grandpa on his chair behind the table: one hand still tucking the napkin into his collar, the
    # other already raising his glass to the ham
    gx = 640
    chair(cr, gx + 22, 480, 2.1, col="#6a4428", facing="left")
    gkw = dict(facing="left", legs="sit", old=True, coat="#4a4058", glasses=True, scarf=None, turn="three",
               tilt=-8, mouth="laugh", build=1.1, lean=4)
    probe = cairo.Context(cairo.ImageSurface(cairo.FORMAT_ARGB32, 4, 4))
    hd = person(probe, gx, 366, 2.55, **gkw)["head"]
    collar = (hd[0] + 2, hd[1] + 46)
    toast = (gx - 62, hd[1] + 30)
    gp = person(cr, gx, 366, 2.55, grab=((collar[0] + 10, collar[1] + 6), (toast[0], toast[1] + 8)), **gkw)
    hd = gp["head"]
    cx0, cy0 = hd[0] + 2, hd[1] + 44
    smooth(cr, [(cx0 - 16, cy0), (cx0 + 14, cy0 - 2), (cx0 + 24, cy0 + 40), (cx0 + 2, cy0 + 58), (cx0 - 22, cy0 + 38)],
           t=0.3)
    fs(cr, "white", 1.6)
    line(cr, cx0 - 18, cy0 + 30, cx0 + 20, cy0 + 30, "#c8402e", 2)
    line(cr, cx0, cy0 + 2, cx0 + 2, cy0 + 52, "#d8d4cc", 1.2)
    # his wine glass on its stem, lifted
    tx, ty = toast
    line(cr, tx, ty + 14, tx, ty - 2, "ink", 3.6); line(cr, tx, ty + 14, tx, ty - 2, "#e8eef4", 1.6)
    ellipse(cr, tx, ty + 15, 8, 2.5); fs(cr, "#e8eef4", 1.1)
    smooth(cr, [(tx - 11, ty - 26), (tx + 11, ty - 26), (tx + 8, ty - 6), (tx, ty - 1), (tx - 8, ty - 6)], t=0.3)
    setc(cr, "white", 0.45); cr.fill_preserve(); setc(cr, "ink"); cr.set_line_width(1.3); cr.stroke()
    smooth(cr, [(tx - 9.5, ty - 18), (tx + 9.5, ty - 18), (tx + 7, ty - 6), (tx, ty - 2), (tx - 7, ty - 6)], t=0.3)
    setc(cr, "#b02a3a", 0.9); cr.fill()
    grip(cr, gp, "lhand"); grip(cr, gp, "rhand")
    # little brother up on his chair between them, clapping for the ham
    chair(cr, 534, 462, 1.9, col="#7a4a2a", facing="left")
    bo = person(cr, 516, 360, 2.35, child=True, facing="left", legs="sit", coat="#3f7a5a", hair="#a8602e",
                scarf="#e8c25a", tilt=-10, lean=6, mouth="laugh", turn="three",
                grab=((492, 304), (472, 308)))
    # he lifts his own little glass in both hands to toast the ham with Grandpa
    glass(cr, 482, 320, 36, "#e89a3a")
    grip(cr, bo, "lhand"); grip(cr, bo, "rhand")
    # the table with its cloth; it ends short of the window so the girl can sit at its end
    cloth = [(214, top_near), (x_end_near, top_near), (x_end_near + 2, 566), (214, 566)]
    cloth_front(cr, 214, x_end_near + 2, top_near, 566)
    # shadow of the cloth on the floor
    ellipse(cr, 548, 580, 350, 12); setc(cr, "#1a2438", 0.25); cr.fill()
    # both ends of the top run back towards one vanishing point over the middle of the table
    poly(cr, [(282, top_far), (756, top_far), (x_end_near, top_near), (214, top_near)])
    fs(cr, "#fbf8f2", 2.0)
    # a red runner down the middle
    poly(cr, [(470, top_far), (560, top_far), (600, top_near), (440, top_near)]); fs(cr, "#b8342a", 1.4)
    for k in range(5):
        yy = top_far + 12 + k * 26
        heart(cr, 515 + (k * 2), yy, 9 + k * 1.2, "#f2e6d2", 0.8)
    # dishes, set out with their feet on the cloth
    plate(cr, 610, 394, 72)
    plate(cr, 380, 392, 66)
    bowl(cr, 700, 414, 76, "white", "cabbage", "blue")
    bowl(cr, 470, 470, 90, "white", "potatoes", "blue")
    pour()
    # the rest of the Christmas table round the runner: herring, meatballs, biscuits, the salt
    cookies(cr, rng, 392, 436, 64)
    bowl(cr, 612, 432, 58, "white", "apples", "red")
    ellipse(cr, 432, 404, 30, 8); fs(cr, "white", 1.4)
    for k in range(6):
        circle(cr, 418 + (k % 3) * 12, 398 - (k // 3) * 6, 6); fs(cr, "#8a4a2a", 1.0)
    cr.rectangle(560, 444, 14, 16); fs(cr, "#e8eef4", 1.2); ellipse(cr, 567, 444, 7, 2.5); fs(cr, "#c8c8d0", 0.9)
    jug(cr, 756, 440, 50, "white", "blue")
    bread(cr, 640, 462, 76)
    glass(cr, 704, 476, 22, "#e89a3a")
    candlestick(cr, 566, 372, 50, candle_h=42); candlestick(cr, 762, 362, 44, candle_h=40)
    # a little pot of mustard with its spoon
    cr.rectangle(676, 448, 24, 22); fs(cr, "#e8c25a", 1.4)
    ellipse(cr, 688, 448, 12, 4); fs(cr, "#c99a2a", 1.2)
    line(cr, 691, 448, 700, 430, "#9a9aa4", 2)
    # the girl sits at the end of the table and holds her plate up for the first slice
    ch = chair(cr, 860, 634, 2.0, col="#7a4a2a", facing="left")
    ellipse(cr, 856, 636, 54, 8); setc(cr, "#1a2438", 0.28); cr.fill()
    cr.save()
    cr.rectangle(0, 0, W, H); poly(cr, cloth); cr.set_fill_rule(cairo.FILL_RULE_EVEN_ODD); cr.clip()
    gl = person(cr, ch["seat"][0] + 2, ch["seat"][1], 2.6, child=True, facing="left", legs="sit",
                coat="#d9623a", skirt=True, hair="#e0b860", scarf=None, lean=6, tilt=-12, mouth="open",
                turn="three", grab=((820, 458), (772, 452)))
    cr.restore()
    cr.save(); cr.translate(796, 452); cr.rotate(-0.1)
    ellipse(cr, 0, 3, 27, 12); setc(cr, "#1a2438", 0.25); cr.fill()
    ellipse(cr, 0, 0, 28, 12); fs(cr, "white", 1.6)
    ellipse(cr, 0, -0.5, 18, 7); setc(cr, "#3a6ab0"); cr.set_line_width(1.6); cr.stroke()
    cr.restore()
    grip(cr, gl, "lhand"); grip(cr, gl, "rhand")
    # Mother carries the ham in, both hands under the platter, close in front of her
    # she is the nearest of them all, so she is drawn the largest; her shoes step off the card's edge
    mx, my, ms = 138, 668, 3.35
    u = ms / 2.85
    ham_c = (mx + 124 * u, my - 200 * u)
    mo = person(cr, mx, my, ms, facing="right", coat="#2f5a8a", skirt=True, apron="white", hair="#7a4a2a",
                scarf=None, legs="walk", lean=4, tilt=8, mouth="smile", hairstyle="bun", turn="three",
                grab=((mx + 76 * u, ham_c[1] + 18 * u), (mx + 118 * u, ham_c[1] + 22 * u)))
    ham(cr, ham_c[0], ham_c[1], 140 * u)
    grip(cr, mo, "lhand"); grip(cr, mo, "rhand")
    lamp_hanging(cr, 500, 0, 1.3, col="#c8902e")
    light(cr, 460, 300, 360, "warm", 0.18)
