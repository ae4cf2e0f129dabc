"""Grandfather carves the Christmas ribbe at the corner of the table; the girl kneels up on
her chair and holds out her plate for the first slice, and a nisse at the far end has already
pinched a piece of the crackling. Grandmother claps from her chair at the far end and little
brother carries in the red cabbage."""
import math
import cairo
from lib import *
from lib_extra import stool, fir_garland, advent_star

NAME = "The Christmas roast"

# where grandfather's fists are: the fork (back hand) and the knife (front hand)
FORK_KNIFE = ((408, 474), (464, 462))


def sausage(cr, pts, r):
    limb(cr, pts, r * 2, "#a0522a", 1.6)
    limb(cr, [(pts[0][0] + 1, pts[0][1] - r * 0.45), (pts[-1][0] - 1, pts[-1][1] - r * 0.45)],
         r * 0.5, "#d88a4a", 0)
    for p in (pts[0], pts[-1]):
        circle(cr, p[0], p[1], r * 0.35); setc(cr, "#6a3018"); cr.fill()


def prune(cr, px, py, r, a=0.0):
    cr.save(); cr.translate(px, py); cr.rotate(a)
    ellipse(cr, 0, 0, r * 1.25, r); fs(cr, "#3e1e2c", 1.2)
    ellipse(cr, -r * 0.4, -r * 0.45, r * 0.4, r * 0.18); setc(cr, "white", 0.5); cr.fill()
    cr.restore()


def apple_half(cr, px, py, r):
    # the baked half lies cut face up: red skin round the rim, a prune in the core
    cr.move_to(px - r, py); cr.curve_to(px - r, py + r * 0.9, px + r, py + r * 0.9, px + r, py)
    cr.close_path(); fs(cr, "#b8302a", 1.4)
    ellipse(cr, px, py, r, r * 0.45); fs(cr, "#f3dca0", 1.3)
    ellipse(cr, px, py, r * 0.66, r * 0.28); setc(cr, "#e2b060", 0.8); cr.fill()
    prune(cr, px, py - r * 0.04, r * 0.3)


def roast_joint(cr, x, y, w=230):
    """The Christmas pork roast on its oval platter: a rolled, tied joint whose rind has puffed
    into browned, blistered crackling scored across in strips, the near end cut open to pink
    meat and white fat, two slices already off, steam rising, sausages, prunes and baked
    apples round the rim."""
    s = w / 230.0
    # the platter with its blue band and a soft shadow under it
    ellipse(cr, x + 6, y + 4, w * 0.66, w * 0.2); setc(cr, "#3a2418", 0.18); cr.fill()
    ellipse(cr, x, y - 6, w * 0.64, w * 0.2); fs(cr, "white", 1.8)
    ellipse(cr, x, y - 9, w * 0.54, w * 0.15); setc(cr, "blue_lt", 0.8); cr.set_line_width(2.2); cr.stroke()
    # garnish on the far rim, behind the joint
    sausage(cr, [(x + 70 * s, y - 40 * s), (x + 98 * s, y - 44 * s), (x + 124 * s, y - 36 * s)], 8 * s)
    apple_half(cr, x - 40 * s, y - 38 * s, 16 * s)
    # the joint: a rounded loaf, deep brown low down where it sat in the pan
    L, R, B, T = x - 96 * s, x + 104 * s, y - 14 * s, y - 112 * s
    body = [(L, B - 6 * s), (L - 4 * s, B - 50 * s), (x - 70 * s, T + 10 * s), (x, T), (x + 70 * s, T + 8 * s),
            (R, B - 48 * s), (R - 6 * s, B - 4 * s), (x, B + 6 * s)]
    smooth(cr, body, t=0.4)
    g = cairo.LinearGradient(0, T, 0, B)
    g.add_color_stop_rgb(0, *hexc("#e8a848")); g.add_color_stop_rgb(0.45, *hexc("#c8782c"))
    g.add_color_stop_rgb(1, *hexc("#7a3a18"))
    cr.set_source(g); cr.fill_preserve(); setc(cr, "ink"); cr.set_line_width(2.2); cr.stroke()
    cr.save(); smooth(cr, body, t=0.4); cr.clip()
    # scored crackling: each strip a puffed ridge arching over the joint
    n = 9
    for i in range(n + 1):
        u = i / n
        xb = L + (R - L) * u
        bow = (u - 0.5) * 26 * s
        cr.move_to(xb - bow * 0.2, B + 8 * s); cr.curve_to(xb + bow, B - 40 * s, xb + bow * 1.2, T + 30 * s, xb + bow * 0.8, T - 6 * s)
        setc(cr, "#6a2e10"); cr.set_line_width(2.6 * s); cr.stroke()
        if i < n:
            xm = xb + (R - L) / n * 0.5
            cr.move_to(xm - bow * 0.1, B - 10 * s); cr.curve_to(xm + bow, B - 44 * s, xm + bow * 1.1, T + 34 * s, xm + bow * 0.7, T + 14 * s)
            setc(cr, "#f4c66a", 0.55); cr.set_line_width(6 * s); cr.stroke()
    # blisters on the rind and a shine where the lamp catches it
    for i in range(34):
        u = (i * 0.6180339) % 1.0
        v = (i * 0.37 + 0.1) % 1.0
        bx = L + 14 * s + (R - L - 28 * s) * u
        by = T + 18 * s + (B - T - 40 * s) * v * (0.6 + 0.4 * abs(u - 0.5) * 2)
        circle(cr, bx, by, (1.6 + (i % 3)) * s); setc(cr, "#fbe2a0" if i % 2 else "#8a4218", 0.85); cr.fill()
    smooth(cr, [(x - 60 * s, T + 22 * s), (x - 10 * s, T + 8 * s), (x + 40 * s, T + 14 * s)], close=False)
    setc(cr, "white", 0.45); cr.set_line_width(5 * s); cr.stroke()
    cr.restore()
    # butcher's twine round the roll
    for xx in (x - 50 * s, x + 10 * s, x + 66 * s):
        cr.move_to(xx - 6 * s, B + 2 * s); cr.curve_to(xx - 2 * s, B - 50 * s, xx + 2 * s, T + 20 * s, xx + 4 * s, T + 4 * s)
        setc(cr, "ink"); cr.set_line_width(4.2 * s); cr.stroke()
        cr.move_to(xx - 6 * s, B + 2 * s); cr.curve_to(xx - 2 * s, B - 50 * s, xx + 2 * s, T + 20 * s, xx + 4 * s, T + 4 * s)
        setc(cr, "#efe6cc"); cr.set_line_width(2.2 * s); cr.stroke()
    # the cut end facing grandfather: crackling rim, white fat, pink meat in a spiral
    cx, cy, rx, ry = L + 10 * s, (T + B) / 2 + 6 * s, 26 * s, 44 * s
    ellipse(cr, cx, cy, rx, ry); fs(cr, "#b86a2a", 1.8)
    ellipse(cr, cx + 1 * s, cy + 2 * s, rx * 0.84, ry * 0.86); fs(cr, "#f6eedc", 1.0)
    ellipse(cr, cx + 2 * s, cy + 4 * s, rx * 0.66, ry * 0.68); fs(cr, "#e08a80", 1.0)
    cr.move_to(cx + 2 * s, cy + 4 * s)
    for m in range(1, 40):
        a = m * 0.32
        rr = m / 40.0
        cr.line_to(cx + 2 * s + math.cos(a) * rx * 0.58 * rr, cy + 4 * s + math.sin(a) * ry * 0.6 * rr)
    setc(cr, "#f6eedc"); cr.set_line_width(2.0 * s); cr.stroke()
    # two slices already off, leaning on the platter
    for dx, dy, a in ((-112, 16, -1.25), (-86, 22, -1.35)):
        cr.save(); cr.translate(x + dx * s, y + dy * s); cr.rotate(a)
        ellipse(cr, 0, 0, 12 * s, 30 * s); fs(cr, "#b86a2a", 1.5)
        ellipse(cr, 1 * s, 2 * s, 9.5 * s, 25 * s); fs(cr, "#f6eedc", 0.9)
        ellipse(cr, 2 * s, 3 * s, 7 * s, 19 * s); fs(cr, "#e08a80", 0.9)
        cr.restore()
    # the garnish along the near rim
    sausage(cr, [(x - 58 * s, y + 14 * s), (x - 36 * s, y + 18 * s), (x - 12 * s, y + 14 * s)], 8 * s)
    apple_half(cr, x + 20 * s, y + 10 * s, 18 * s)
    prune(cr, x + 54 * s, y + 18 * s, 6.5 * s, 0.3)
    sausage(cr, [(x + 72 * s, y + 6 * s), (x + 98 * s, y + 12 * s), (x + 124 * s, y + 2 * s)], 8 * s)
    for k in range(5):
        px, py = x - 10 * s + k * 14 * s, y + 24 * s - (k % 2) * 3 * s
        circle(cr, px, py, 4 * s); fs(cr, "#4f8a3a", 0.8)
    # steam curling up off the hot crackling
    for k, (sx, hh) in enumerate(((-30, 90), (20, 110), (66, 80))):
        bx, by = x + sx * s, T + 4 * s
        cr.move_to(bx, by)
        cr.curve_to(bx - 26 * s, by - hh * 0.25 * s, bx + 24 * s, by - hh * 0.45 * s, bx, by - hh * 0.62 * s)
        cr.curve_to(bx - 22 * s, by - hh * 0.78 * s, bx + 12 * s, by - hh * 0.9 * s, bx - 8 * s, by - hh * s)
        setc(cr, "white", 0.4); cr.set_line_width(5 * s); cr.stroke()
        cr.move_to(bx, by)
        cr.curve_to(bx - 26 * s, by - hh * 0.25 * s, bx + 24 * s, by - hh * 0.45 * s, bx, by - hh * 0.62 * s)
        cr.curve_to(bx - 22 * s, by - hh * 0.78 * s, bx + 12 * s, by - hh * 0.9 * s, bx - 8 * s, by - hh * s)
        setc(cr, "white", 0.75); cr.set_line_width(2 * s); cr.stroke()
    return {"top": (x, T), "cut": (cx, cy)}


def sauce_boat(cr, x, y, w=60, col="white", band="blue_lt"):
    """The gravy boat on its saucer: a low jug with a long lip at the left and a loop handle."""
    ellipse(cr, x, y, w * 0.62, w * 0.12); fs(cr, col, 1.3)
    body = [(x - w * 0.58, y - w * 0.42), (x - w * 0.2, y - w * 0.3), (x + w * 0.36, y - w * 0.36),
            (x + w * 0.3, y - w * 0.12), (x, y - w * 0.04), (x - w * 0.26, y - w * 0.12)]
    smooth(cr, body); fs(cr, col, 1.5)
    ellipse(cr, x - w * 0.04, y - w * 0.34, w * 0.32, w * 0.06); fs(cr, "#7a4a22", 1.2)
    cr.move_to(x + w * 0.32, y - w * 0.3)
    cr.curve_to(x + w * 0.6, y - w * 0.36, x + w * 0.56, y - w * 0.1, x + w * 0.26, y - w * 0.14)
    setc(cr, "ink"); cr.set_line_width(5); cr.stroke()
    cr.move_to(x + w * 0.32, y - w * 0.3)
    cr.curve_to(x + w * 0.6, y - w * 0.36, x + w * 0.56, y - w * 0.1, x + w * 0.26, y - w * 0.14)
    setc(cr, col); cr.set_line_width(2.6); cr.stroke()
    line(cr, x - w * 0.24, y - w * 0.2, x + w * 0.28, y - w * 0.22, band, 2.4)


def night_window(cr, rng, x, y, w, h):
    """The tall dining-room window onto the snowy street: the neighbours' roofs under snow,
    their windows lit, snow still coming down, the paper star hung in our own pane."""
    cr.save(); cr.rectangle(x, y, w, h); cr.clip()
    g = cairo.LinearGradient(0, y, 0, y + h)
    g.add_color_stop_rgb(0, *hexc("#1e2c52")); g.add_color_stop_rgb(1, *hexc("#4a5f8e"))
    cr.rectangle(x, y, w, h); cr.set_source(g); cr.fill()
    # the houses across the street, gable ends to us
    for hx, hw, hh, col in ((x - 10, 90, 70, "#8a3b34"), (x + 90, 110, 96, "#c9a86a"), (x + 196, 70, 60, "#6a7f5a")):
        base = y + h - 20
        cr.rectangle(hx, base - hh, hw, hh); fs(cr, shade(col, 0.7), 1.4)
        poly(cr, [(hx - 8, base - hh + 2), (hx + hw / 2, base - hh - hw * 0.42), (hx + hw + 8, base - hh + 2)])
        fs(cr, "snow", 1.4)
        for wx in (0.28, 0.62):
            cr.rectangle(hx + hw * wx, base - hh * 0.62, hw * 0.16, hh * 0.24); fs(cr, "#ffd87a", 1.0)
    cr.rectangle(x, y + h - 24, w, 24); fs(cr, "snow", 0)
    for k in range(40):
        circle(cr, x + rng.uniform(0, w), y + rng.uniform(0, h - 24), rng.uniform(1.2, 2.6)); setc(cr, "white", 0.85); cr.fill()
    cr.restore()
    # sashes and glazing bars
    cr.rectangle(x, y, w, h); fs(cr, None, 6, "#f3ead8")
    for k in (1, 2):
        line(cr, x, y + h * k / 3, x + w, y + h * k / 3, "#f3ead8", 5)
    line(cr, x + w / 2, y, x + w / 2, y + h, "#f3ead8", 6)
    cr.rectangle(x - 5, y - 5, w + 10, h + 10); fs(cr, None, 2.0)
    cr.rectangle(x + 3, y + 3, w - 6, h - 6); fs(cr, None, 1.2)
    # the deep sill with a pot of red tulips on it
    rrect(cr, x - 18, y + h + 2, w + 36, 14, 3); fs(cr, "#f3ead8", 1.6)
    advent_star(cr, x + w / 2, y + 70, r=30, col="#e8c25a", cord=70)
    # check curtains drawn back to the frame, tied with a band
    for sx in (0, 1):
        px = x - 26 if sx == 0 else x + w + 26
        d = 60 if sx == 0 else -60
        smooth(cr, [(px, y - 20), (px + d, y - 20), (px + d * 0.7, y + h * 0.4), (px + d * 0.25, y + h * 0.55),
                    (px + d * 0.55, y + h + 6), (px, y + h + 6)], t=0.3)
        fs(cr, "#f3ead8", 1.6)
        cr.save(); smooth(cr, [(px, y - 20), (px + d, y - 20), (px + d * 0.7, y + h * 0.4), (px + d * 0.25, y + h * 0.55),
                               (px + d * 0.55, y + h + 6), (px, y + h + 6)], t=0.3); cr.clip()
        for k in range(0, int(h) + 40, 16):
            line(cr, px - 80, y - 20 + k, px + 80, y - 20 + k, "#5a7fb0", 4)
        for k in range(-80, 80, 16):
            line(cr, px + k, y - 20, px + k, y + h + 10, "#5a7fb0", 4)
        cr.restore()
        rrect(cr, px + d * 0.2 - 8, y + h * 0.5, 16 + abs(d) * 0.1, 12, 4); fs(cr, "red", 1.2)
    rrect(cr, x - 40, y - 28, w + 80, 12, 5); fs(cr, "#6a4630", 1.6)


def draw(cr, rng):
    # the dining room: deep red sprigged paper, panelled wainscot, the lamp low over the roast
    wall(cr, rng, 430, "#b8423a", pattern="sprig", accent="#f2c86a", panel=False)
    cr.rectangle(0, 330, 960, 100); fs(cr, "#5a3a26", 1.6)
    for k in range(0, 960, 80):
        cr.rectangle(k + 10, 342, 60, 76); fs(cr, "#6a4630", 1.0)
    line(cr, 0, 330, 960, 330, "ink", 3)
    floor(cr, 430, "#8a5a36", vanish=480)
    # the dresser at the far end with its plates and jugs
    cr.rectangle(650, 120, 290, 310); fs(cr, "#3f5a4a", 1.8)
    cr.rectangle(664, 136, 262, 160); fs(cr, "#2c4034", 1.4)
    for sy in (186, 246):
        cr.rectangle(664, sy, 262, 8); fs(cr, "#5a7a62", 1.2)
    for i in range(6):
        px = 688 + i * 42
        ellipse(cr, px, 164, 17, 19); fs(cr, "white", 1.4)
        ellipse(cr, px, 164, 9, 11); setc(cr, "#3a6ab0"); cr.set_line_width(2); cr.stroke()
    for i in range(4):
        jug(cr, 692 + i * 58, 244, 30 + (i % 2) * 8, ("white", "#e8c25a", "#c8603a", "white")[i], "blue")
    for dx in (666, 800):
        rrect(cr, dx, 308, 126, 112, 6); fs(cr, "#4a6a56", 1.4)
        rrect(cr, dx + 12, 320, 102, 88, 4); fs(cr, "#3f5a4a", 1.0)
        tx, ty = dx + 63, 372
        limb(cr, [(tx, ty + 30), (tx, ty - 6)], 3, "#6a9a5a", 0.8)
        for lx in (-1, 1):
            ellipse(cr, tx + lx * 12, ty + 16, 10, 4); fs(cr, "#6a9a5a", 0.9)
        poly(cr, [(tx - 10, ty - 4), (tx - 12, ty - 22), (tx - 4, ty - 14), (tx, ty - 26), (tx + 4, ty - 14),
                  (tx + 12, ty - 22), (tx + 10, ty - 4)]); fs(cr, "#d8603a", 1.0)
        circle(cr, dx + (114 if dx == 666 else 12), 364, 4.5); fs(cr, "gold", 1.0)
    # Pibbo has climbed the dresser shelf and hides behind the last jug
    penguin(cr, 900, 244, 0.9, facing="left")
    jug(cr, 876, 244, 34, "white", "blue")
    cr.rectangle(650, 100, 290, 22); fs(cr, "#2c4034", 1.8)
    # the family on the wall above the table
    night_window(cr, rng, 86, 56, 200, 226)
    frame_picture(cr, rng, 474, 70, 84, 108, kind="grandma")
    frame_picture(cr, rng, 570, 150, 60, 76, kind="boy")
    wall_clock(cr, 520, 262, 0.9, style="plate")
    lamp_hanging(cr, 380, -10, 1.5, col="#d8a040")
    # grandmother in her chair at the far end of the table, hands together, delighted with the roast
    gch = chair(cr, 884, 612, 1.6, col="#6a4630", facing="left")
    person(cr, gch["seat"][0] + 4, gch["seat"][1], 2.15, facing="left", legs="sit", old=True, skirt=True,
           coat="#7a3a5a", scarf=None, turn="three", hairstyle="bun", lean=8, tilt=-6, mouth="smile",
           glasses=False, garment="knit", arms="clap", eyes_closed=True)
    # the girl kneeling up on her chair across the table, plate held out for the first slice
    chair(cr, 612, 540, 1.4, col="#6a4630", facing="left")
    girl = person(cr, 604, 474, 2.2, child=True, facing="left", coat="#3a6a9a", hair="#c8843a",
                  skirt=True, scarf=None, legs="kneel", lean=22, tilt=6, mouth="laugh",
                  grab=((548, 404), (528, 400)))
    plate(cr, 534, 406, 58)
    grip(cr, girl, "lhand"); grip(cr, girl, "rhand")
    # the table, its far end in the room and its near corner well inside the card
    BL, BR, FR, FL = (300, 446), (850, 446), (880, 520), (262, 520)
    for lx in (286, 852):
        cr.rectangle(lx - 8, 560, 16, 66); fs(cr, "#5a3a26", 1.4)
    ellipse(cr, 570, 628, 330, 12); setc(cr, "#3a2418", 0.2); cr.fill()
    # the best cloth hanging down at the front, with its cross-stitched border
    poly(cr, [FL, FR, (884, 582), (258, 582)]); fs(cr, "#f3ead8", 1.8)
    for k in range(1, 24):
        x0 = 262 + 618 * k / 24
        line(cr, x0, 524, x0, 580, shade("#f3ead8", 0.88), 1.0)
    limb(cr, [(262, 568), (880, 568)], 8, "red", 1.2)
    for k in range(20):
        cx = 280 + 584 * (k + 0.5) / 20
        heart(cr, cx, 548, 9, "red", 0.8)
        for dx in (-13, 13):
            line(cr, cx + dx - 3, 545, cx + dx + 3, 551, "#3f7a3a", 1.4)
            line(cr, cx + dx - 3, 551, cx + dx + 3, 545, "#3f7a3a", 1.4)
    poly(cr, [BL, (262, 446), FL]); fs(cr, "#f3ead8", 1.6)
    poly(cr, [BL, BR, FR, FL]); fs(cr, "white", 1.8)

    def lerp(p, q, t):
        return (p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t)
    cr.save(); poly(cr, [BL, BR, FR, FL]); cr.clip()
    for k in range(1, 30):
        t = k / 30
        line(cr, *lerp(BL, BR, t), *lerp(FL, FR, t), "#ddd0c4", 1.1)
    for k in range(1, 5):
        t = k / 5
        line(cr, *lerp(BL, FL, t), *lerp(BR, FR, t), "#ddd0c4", 1.1)
    cr.restore()
    # the runner down the middle
    poly(cr, [lerp(BL, FL, 0.34), lerp(BR, FR, 0.34), lerp(BR, FR, 0.66), lerp(BL, FL, 0.66)])
    fs(cr, "#c8282a", 1.2)
    for k in range(12):
        hx, hy = lerp(lerp(BL, FL, 0.5), lerp(BR, FR, 0.5), 0.04 + k * 0.084)
        heart(cr, hx, hy, 9, "white", 0.8)
    # the far side of the spread
    candlestick(cr, 680, 458, 70, candle_col="red", candle_h=46)
    bowl(cr, 750, 466, 70, "white", "cabbage")
    glass(cr, 620, 462, 28)
    bread(cr, 800, 470, 68)
    # the roast on its platter at the table's near corner, its cut end turned towards the girl
    # so the first slice comes off on her side; a joint the size of grandfather's chest
    RX, RY = 438, 514
    cr.save(); cr.translate(RX, 0); cr.scale(-1, 1); cr.translate(-RX, 0)
    rj = roast_joint(cr, RX, RY, 100)
    cr.restore()
    cx, cy = 2 * RX - rj["cut"][0], rj["cut"][1]
    # grandfather stands at the head of the table and leans over it to carve, the fork in his
    # far hand pinning the joint and the knife in his near hand going down behind the cut face
    gp = person(cr, 336, 628, 2.35, facing="right", turn="three",
                legs={"back": ((-2, -12), (-4, 0)), "front": ((4, -12), (5, 0))}, coat="#34507a", garment="knit",
                old=True, glasses=True, scarf=None, lean=20, tilt=10,
                hair="#dcdcdc", build=1.1, mouth="grin", grab=FORK_KNIFE)
    ellipse(cr, 330, 632, 66, 9); setc(cr, "#3a2418", 0.25); cr.fill()
    (fx, fy), (kx, ky) = FORK_KNIFE
    # the carving fork: its handle in the fist, two long tines down into the crackling
    line(cr, fx + 4, fy + 4, fx - 10, fy - 18, "ink", 7); line(cr, fx + 4, fy + 4, fx - 10, fy - 18, "#5a3a26", 4)
    line(cr, fx - 2, fy + 8, fx + 12, fy + 7, "#9aa0aa", 3)
    for dx in (0, 9):
        line(cr, fx + dx, fy + 8, fx + dx + 3, fy + 24, "#9aa0aa", 2.6)
    # the carving knife held upright, its blade going down just inside the cut face
    bx = kx
    cr.move_to(bx - 5, ky + 10); cr.line_to(bx + 5, ky + 10); cr.line_to(bx + 5, cy + 6)
    cr.curve_to(bx + 4, cy + 16, bx - 1, cy + 20, bx - 5, cy + 22); cr.close_path()
    fs(cr, "#b9bfca", 1.6)
    line(cr, bx + 2, ky + 14, bx + 2, cy + 14, "#eef1f6", 1.6)
    rrect(cr, bx - 7, ky + 5, 14, 6, 2); fs(cr, "#9a7a3a", 1.3)
    line(cr, bx, ky + 6, bx - 2, ky - 16, "ink", 8); line(cr, bx, ky + 6, bx - 2, ky - 16, "#5a3a26", 5)
    grip(cr, gp, "lhand"); grip(cr, gp, "rhand")
    # the near side of the spread: potatoes, the gravy boat, juice and a candle
    bowl(cr, 640, 512, 80, "#f3ead8", "potatoes")
    sauce_boat(cr, 724, 512, 58)
    candlestick(cr, 790, 502, 60, candle_col="red", candle_h=40)
    # the nisse peeps out from under the cloth, a stolen curl of crackling in his fist
    # the nisse has climbed up on the table's near corner, a stolen curl of crackling in his fist
    ellipse(cr, 574, 514, 26, 4); setc(cr, "#3a2418", 0.25); cr.fill()
    nis = elf(cr, 574, 514, 0.8, facing="left", coat="#b0703a", cap="red", legs="crouch",
              lean=10, arms="hold", mouth="o", look_back=True)
    hx, hy = nis["rhand"]
    poly(cr, [(hx - 6, hy - 14), (hx + 14, hy - 18), (hx + 14, hy - 4), (hx - 4, hy)]); fs(cr, "#d8903e", 1.3)
    grip(cr, nis, "rhand")
    # little brother carries the red cabbage in from the kitchen, eyes on the carving
    boy = person(cr, 104, 632, 2.35, child=True, facing="right", coat="#3f7a4a", hair="#7a4a2a",
                 scarf=None, hairstyle="crop", legs="walk", lean=6, tilt=-6, mouth="o", turn="three",
                 garment="buttons", grab=((134, 540), (160, 536)))
    ellipse(cr, 104, 634, 50, 8); setc(cr, "#3a2418", 0.25); cr.fill()
    bowl(cr, 150, 540, 60, "white", "cabbage", "blue")
    grip(cr, boy, "lhand"); grip(cr, boy, "rhand")
    light(cr, 400, 320, 420, "warm", 0.25)
