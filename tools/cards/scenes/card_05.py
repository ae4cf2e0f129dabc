"""Elves bake Christmas biscuits: rolling dough, cutting hearts and taking trays from the oven."""
import math
import cairo
import numpy as np
from lib import *

KEY = "#ff00ff"


def aproned_elf(cr, pattern, x, y, s, **kw):
    """An elf whose apron is cloth of its own: the figure is drawn on a layer with a key-coloured
    apron, and the cloth (pattern(c, bx0, by0, bx1, by1) in card units) is let in where the key shows,
    so the ink outlines and the arms over it stay as the figure drew them."""
    lay = cairo.ImageSurface(cairo.FORMAT_ARGB32, W, H)
    lc = cairo.Context(lay); lc.set_matrix(cr.get_matrix())
    a = elf(lc, x, y, s, apron=KEY, **kw)
    cloth = cairo.ImageSurface(cairo.FORMAT_ARGB32, W, H)
    cc = cairo.Context(cloth); cc.set_matrix(cr.get_matrix())
    pattern(cc, x - 140 * s, y - 130 * s, x + 140 * s, y)
    lay.flush(); cloth.flush()
    L = np.ndarray((H, lay.get_stride() // 4, 4), np.uint8, lay.get_data())[:, :W].astype(np.float32)
    C = np.ndarray((H, cloth.get_stride() // 4, 4), np.uint8, cloth.get_data())[:, :W].astype(np.float32)
    # premultiplied BGRA: the key is full red and blue with no green
    t = np.clip((np.minimum(L[..., 0], L[..., 2]) - L[..., 1]) / 255.0, 0, 1)[..., None]
    key = np.array([255, 0, 255, 0], np.float32) * t
    out = L - key + C * t
    out[..., 3] = L[..., 3]
    np.ndarray((H, lay.get_stride() // 4, 4), np.uint8, lay.get_data())[:, :W] = np.clip(out, 0, 255).astype(np.uint8)
    lay.mark_dirty()
    cr.save(); cr.identity_matrix(); cr.set_source_surface(lay, 0, 0); cr.paint(); cr.restore()
    return a


def cloth_stripes(base, stripe, step=7, w=3):
    def pat(c, x0, y0, x1, y1):
        c.rectangle(x0, y0, x1 - x0, y1 - y0); setc(c, base); c.fill()
        x = x0
        while x < x1:
            c.rectangle(x, y0, w, y1 - y0); setc(c, stripe); c.fill()
            x += step
    return pat


def cloth_gingham(base, check, step=8):
    def pat(c, x0, y0, x1, y1):
        c.rectangle(x0, y0, x1 - x0, y1 - y0); setc(c, base); c.fill()
        for k in range(int((x1 - x0) / step) + 1):
            c.rectangle(x0 + k * step, y0, step / 2, y1 - y0); setc(c, check, 0.55); c.fill()
        for k in range(int((y1 - y0) / step) + 1):
            c.rectangle(x0, y0 + k * step, x1 - x0, step / 2); setc(c, check, 0.55); c.fill()
    return pat


def cloth_dots(base, dot, step=9, r=1.8):
    def pat(c, x0, y0, x1, y1):
        c.rectangle(x0, y0, x1 - x0, y1 - y0); setc(c, base); c.fill()
        j = 0
        y = y0
        while y < y1:
            x = x0 + (step / 2 if j % 2 else 0)
            while x < x1:
                circle(c, x, y, r); setc(c, dot); c.fill()
                x += step
            y += step * 0.8; j += 1
    return pat

NAME = "The elves are baking"


def tray(cr, rng, x, y, w, kind="heart"):
    """A baking sheet seen a little from above, its rim turned up, the biscuits set out in rows;
    (x, y) is the middle of its front edge."""
    d, sk = 20, 7
    rows = 3 if kind == "round" else 2
    poly(cr, [(x - w / 2, y), (x + w / 2, y), (x + w / 2 + sk, y - d), (x - w / 2 + sk, y - d)])
    fs(cr, "#5a5a62", 1.6)
    poly(cr, [(x - w / 2 + 4, y - 3), (x + w / 2 - 4, y - 3), (x + w / 2 + sk - 3, y - d + 3),
              (x - w / 2 + sk + 3, y - d + 3)])
    setc(cr, "#7a7a84"); cr.fill()
    rrect(cr, x - w / 2 - 1, y - 1, w + 2, 4, 1.5); fs(cr, "#8a8a94", 1.2)
    n = max(3, int(w / 20))
    for r in range(rows):
        t = (r + 0.6) / (rows + 0.2)
        yy = y - 4 - t * (d - 6)
        for i in range(n):
            cx = x - w / 2 + 10 + sk * t + i * (w - 20) / (n - 1)
            if kind == "heart":
                heart(cr, cx, yy - 3, 13, "#c98a4a", 0.9)
            else:
                ellipse(cr, cx, yy, 6.5, 3.6); fs(cr, "#c07a3c", 0.9)
                ellipse(cr, cx - 1, yy - 0.8, 3.2, 1.4); setc(cr, "#e0aa66"); cr.fill()


def cutter(cr, x, y, w):
    """A tin heart cutter standing on the dough (seen from the table's side), a handle bar
    across its top for the palms to press on; (x, y) is where it cuts."""
    def band(dy):
        cr.save(); cr.translate(x, y + dy); cr.scale(1, 0.42)
        s_ = w / 2
        cr.move_to(0, s_ * 0.9)
        cr.curve_to(-s_ * 1.3, -s_ * 0.1, -s_ * 0.7, -s_ * 1.1, 0, -s_ * 0.45)
        cr.curve_to(s_ * 0.7, -s_ * 1.1, s_ * 1.3, -s_ * 0.1, 0, s_ * 0.9)
        cr.close_path(); cr.restore()
    # the cut heart showing as a darker dent round the rim
    band(0); setc(cr, "#e2c48e"); cr.fill()
    for dy in (0, -5):
        band(dy); setc(cr, "ink"); cr.set_line_width(4.4); cr.stroke()
        band(dy); setc(cr, "#c8ccd4"); cr.set_line_width(2.4); cr.stroke()
    rrect(cr, x - w * 0.42, y - 14, w * 0.84, 6, 3); fs(cr, "#a8acb6", 1.3)
    line(cr, x - w * 0.3, y - 8, x - w * 0.3, y - 4, "#8a8e98", 1.8)
    line(cr, x + w * 0.3, y - 8, x + w * 0.3, y - 4, "#8a8e98", 1.8)


def dresser(cr, rng, x0, x1, top, base):
    """The baking dresser: open rack shelves where the trays cool, a drawer and painted doors."""
    w = x1 - x0
    rrect(cr, x0 - 8, top - 12, w + 16, 14, 3); fs(cr, "#9a4a34", 1.8)
    cr.rectangle(x0, top, w, base - top); fs(cr, "#b8563c", 2)
    cr.rectangle(x0 + 10, top + 10, w - 20, (base - top) * 0.52); fs(cr, "#f3e2c4", 1.4)
    inner_b = top + 10 + (base - top) * 0.52
    levels = [top + 10 + (inner_b - top - 10) * k / 3 for k in (1, 2, 3)]
    for i, ly in enumerate(levels):
        cr.rectangle(x0 + 10, ly - 5, w - 20, 5); fs(cr, "wood_lt", 1.2)
        if i == 0:
            for k in range(4):
                cx = x0 + 28 + k * (w - 56) / 3
                ellipse(cr, cx, ly - 20, 15, 15); fs(cr, "white", 1.2)
                ellipse(cr, cx, ly - 20, 9, 9); setc(cr, ("red", "blue_lt")[k % 2], 0.8); cr.set_line_width(1.6); cr.stroke()
        else:
            # a cooling tray pulled half out, the biscuits still warm
            rrect(cr, x0 + 14, ly - 9, w - 28, 5, 2); fs(cr, "#9a9aa2", 1.1)
            for k in range(5):
                cx = x0 + 26 + k * (w - 52) / 4
                if (k + i) % 2:
                    star(cr, cx, ly - 15, 7.5, "#d8a050", lw=1.0, shine=False)
                else:
                    heart(cr, cx, ly - 15, 14, "#b87238", 1.0)
    # drawer and the two doors with painted hearts
    dy = inner_b + 6
    cr.rectangle(x0 + 8, dy, w - 16, 22); fs(cr, "#a84c34", 1.4)
    circle(cr, x0 + w / 2, dy + 11, 3.5); fs(cr, "gold", 1.0)
    for k in range(2):
        dx = x0 + 8 + k * (w - 16) / 2
        rrect(cr, dx + 3, dy + 28, (w - 16) / 2 - 6, base - dy - 36, 4); fs(cr, "#c25e42", 1.4)
        heart(cr, dx + (w - 16) / 4, dy + 28 + (base - dy - 36) / 2, 22, "#f3e2c4", 1.0)
        circle(cr, dx + (w - 16) / 4 + (10 if k == 0 else -10), dy + 34, 2.5); fs(cr, "gold", 0.8)
    cr.rectangle(x0 - 4, base - 6, w + 8, 8); fs(cr, "#8a3a2a", 1.4)


def step_stool(cr, x, y):
    """A painted wooden step stool pushed up against the table's end: the high tread she stands on
    and a lower one on the near side to climb by, one stepped side board carrying both; (x, y) is
    the floor under the high tread's middle."""
    top, st = 528, 552
    x1, xm, x0 = x + 48, x - 40, x - 88
    ellipse(cr, x - 20, y + 2, 80, 6); setc(cr, "#3a2418", 0.3); cr.fill()
    # the far side board peeping out behind
    poly(cr, [(x1 + 6, top - 4), (x1 + 6, y - 8), (x1, y - 8), (x1, top)]); fs(cr, "#7a3a2a", 1.2)
    # the near side board, stepped, with an arch cut out between its feet
    cr.move_to(x0, y); cr.line_to(x0, st); cr.line_to(xm, st); cr.line_to(xm, top); cr.line_to(x1, top)
    cr.line_to(x1, y); cr.line_to(x1 - 16, y)
    cr.curve_to(x1 - 16, y - 30, x0 + 16, y - 30, x0 + 16, y); cr.close_path()
    fs(cr, "#b8563c", 1.7)
    heart(cr, x + 4, top + 14, 13, "#f3e2c4", 0.9)
    circle(cr, x0 + 22, st + 10, 3.2); fs(cr, "#f3e2c4", 0.8)
    # the treads seen a little from above, the high one worn pale where feet go
    for tx0, tx1, ty in ((xm - 2, x1 + 2, top), (x0 - 2, xm, st)):
        poly(cr, [(tx0, ty + 3), (tx1, ty + 3), (tx1 + 6, ty - 7), (tx0 + 6, ty - 7)]); fs(cr, "#c8704e", 1.5)
        rrect(cr, tx0, ty + 1, tx1 - tx0, 5, 2); fs(cr, "#9a4a34", 1.2)
    ellipse(cr, x + 6, top - 2, 24, 3); setc(cr, "#e0a07a", 0.7); cr.fill()


def plain_stool(cr, x, y, top=528, w=76):
    """A plain wooden stool with four splayed legs pushed against the table's end; (x, y) is the
    floor under its middle, top the seat line she stands on."""
    ellipse(cr, x, y + 2, w * 0.62, 6); setc(cr, "#3a2418", 0.3); cr.fill()
    for lx, fx in ((-0.30, -0.42), (0.30, 0.42)):
        poly(cr, [(x + lx * w - 4, top + 8), (x + lx * w + 4, top + 8), (x + fx * w + 4, y), (x + fx * w - 4, y)])
        fs(cr, "#9a5a36", 1.4)
    for lx, fx in ((-0.18, -0.26), (0.18, 0.26)):
        poly(cr, [(x + lx * w - 4, top + 8), (x + lx * w + 4, top + 8), (x + fx * w + 4, y - 6), (x + fx * w - 4, y - 6)])
        fs(cr, "#b06a40", 1.5)
    rrect(cr, x - w * 0.34, top + 26, w * 0.68, 5, 2); fs(cr, "#9a5a36", 1.2)
    poly(cr, [(x - w / 2, top + 4), (x + w / 2, top + 4), (x + w / 2 + 6, top - 5), (x - w / 2 + 6, top - 5)])
    fs(cr, "#c8804e", 1.5)
    rrect(cr, x - w / 2, top + 2, w, 8, 3); fs(cr, "#a8643a", 1.4)


def utensils(cr, x0, x1, y):
    """A rail of hooks with the baking tools: whisk, ladle, cutters and a sieve."""
    cr.rectangle(x0, y - 4, x1 - x0, 7); fs(cr, "wood_dk", 1.2)
    kinds = (0, 3, 4)
    n = len(kinds)
    for k in range(n):
        hx = x0 + 24 + k * (x1 - x0 - 48) / (n - 1)
        line(cr, hx, y + 2, hx, y + 12, "#6a6e78", 2)
        kind = kinds[k]
        if kind == 0:      # whisk
            line(cr, hx, y + 12, hx, y + 34, "wood", 4)
            for d in (-6, -2, 2, 6):
                cr.move_to(hx, y + 34); cr.curve_to(hx + d * 2.2, y + 48, hx + d * 1.6, y + 64, hx, y + 66)
                setc(cr, "#8a8e98"); cr.set_line_width(1.3); cr.stroke()
        elif kind == 1:    # ladle
            line(cr, hx, y + 12, hx, y + 52, "#8a8e98", 3)
            cr.arc(hx, y + 54, 10, 0, math.pi); fs(cr, "#a8acb6", 1.2)
        elif kind == 2:    # heart and star cutters on a string
            heart(cr, hx, y + 24, 18, None, 1.6)
            star(cr, hx, y + 46, 10, "#c8ccd4", lw=1.2, shine=False)
        elif kind == 3:    # sieve
            circle(cr, hx, y + 36, 18); fs(cr, "#c8ccd4", 1.4)
            circle(cr, hx, y + 36, 13); fs(cr, "#e6e2da", 0.8)
            line(cr, hx, y + 12, hx, y + 18, "#8a8e98", 3)
        else:              # wooden spoon
            line(cr, hx, y + 12, hx, y + 50, "wood_lt", 4)
            ellipse(cr, hx, y + 56, 6, 9); fs(cr, "wood_lt", 1.2)


def draw(cr, rng):
    wall(cr, rng, 430, col="#f0e0c0", pattern="hearts", accent="red", panel=False)
    # a skirting board and a strip of blue delft tiles behind the working table
    for i in range(31):
        for j in range(2):
            cr.rectangle(406 + i * 18, 392 + j * 18, 17, 17)
            fs(cr, "#eef0f4" if (i + j) % 2 else "#dfe6f0", 0.6, ink="#9aa8c0")
            if (i + j) % 2 == 0:
                star(cr, 414.5 + i * 18, 400.5 + j * 18, 4, "#5a7ab0", lw=0, shine=False)
    floor(cr, 430, "#b0804e")
    # tiled oven on the left with an open door glowing
    cr.rectangle(20, 130, 230, 300); fs(cr, "#e8e2d6", 2)
    for i in range(10):
        for j in range(7):
            cr.rectangle(24 + j * 32, 134 + i * 30, 30, 28); setc(cr, "#dcd4c4" if (i + j) % 2 else "#efe9dc"); cr.fill()
            if (i + j) % 3 == 0:
                circle(cr, 39 + j * 32, 148 + i * 30, 5); setc(cr, "blue_lt", 0.8); cr.fill()
    rrect(cr, 10, 112, 250, 22, 4); fs(cr, "wood_dk", 2)
    rrect(cr, 60, 280, 150, 100, 10); fs(cr, "#2a1a16", 2)
    fire_flames(cr, 135, 372, 90, 50)
    rrect(cr, 60, 380, 150, 24, 4); fs(cr, "#4a4a52", 1.8)
    shelf(cr, rng, 20, 250, 106, ("spice", "tin", "pan", "spice"))
    # window with snowy day
    room_window(cr, rng, 420, 70, 170, 150, kind="day", curtains="#d9623a", deco="star")
    # iced gingerbread hearts hung on a ribbon across the ceiling, the first of the batch
    x0, y0, x1, y1, sag = 270, 34, 960, 24, 34
    pts = []
    for i in range(41):
        t = i / 40
        pts.append((x0 + (x1 - x0) * t, y0 + (y1 - y0) * t + sag * 4 * t * (1 - t)))
    cr.move_to(*pts[0])
    for p_ in pts[1:]:
        cr.line_to(*p_)
    setc(cr, "ink"); cr.set_line_width(4.2); cr.stroke_preserve(); setc(cr, "red"); cr.set_line_width(2.4); cr.stroke()
    for i in range(2, 40, 3):
        hx, hy = pts[i]
        if 380 < hx < 640:
            continue
        drop = 14 + (i % 2) * 10
        line(cr, hx, hy, hx, hy + drop, "#b03030", 1.2)
        if i % 2:
            heart(cr, hx, hy + drop + 10, 22, "#b87238", 1.2)
            cr.move_to(hx - 6, hy + drop + 6); cr.curve_to(hx - 2, hy + drop + 12, hx + 2, hy + drop + 2, hx + 6, hy + drop + 8)
            setc(cr, "white"); cr.set_line_width(1.6); cr.stroke()
        else:
            star(cr, hx, hy + drop + 10, 11, "#c98a4a", lw=1.2, shine=False)
            circle(cr, hx, hy + drop + 10, 2.5); setc(cr, "white"); cr.fill()
    dresser(cr, rng, 262, 402, 150, 446)
    utensils(cr, 660, 820, 236)
    wall_clock(cr, 880, 120, 0.9, style="kitchen")
    # a cross-stitched sampler on a nail by the clock: a heart in a wreath of stars
    line(cr, 906, 224, 884, 244, "#7a5a3a", 1.2); line(cr, 906, 224, 928, 244, "#7a5a3a", 1.2)
    circle(cr, 906, 224, 2.5); fs(cr, "#7a7a80", 1.0)
    rrect(cr, 866, 242, 80, 96, 4); fs(cr, "#8a5a36", 1.8)
    cr.rectangle(874, 250, 64, 80); fs(cr, "#f6efe0", 1.2)
    heart(cr, 906, 292, 30, "#c0392b", 1.0)
    for k in range(8):
        a_ = k * math.pi / 4
        star(cr, 906 + 24 * math.cos(a_), 290 + 30 * math.sin(a_), 4.5, "#2f6a8a", lw=0.8, shine=False)
    for k in range(7):
        cr.rectangle(878 + k * 9, 322, 5, 4); setc(cr, "#2f6a3c"); cr.fill()
    # the recipe pinned up under the window, and a shelf of baking tins and the spice crock
    letter(cr, 482, 300, 66, 84, angle=-0.06, rng=rng, heart_mark=True)
    circle(cr, 480, 262, 3.5); fs(cr, "red", 1.0)
    shelf(cr, rng, 706, 850, 340, ("tin", "spice", "basket"))
    # the baking table stands out in the room, low enough for elves, and each elf works it from
    # another side: one behind it rolling, one at the near corner cutting, the old one at the oven
    TX0, TX1, TOP = 492, 800, 480
    # a striped rag runner laid along the baking floor, floury where the dough was worked
    poly(cr, [(330, 566), (700, 566), (728, 636), (306, 636)]); fs(cr, "#3f6a8a", 1.6)
    for k, c in enumerate(("#f3e2c4", "#c0392b", "#f3e2c4", "#e0b040", "#f3e2c4", "#c0392b", "#f3e2c4")):
        t0 = 0.08 + k * 0.12
        xa, xb = 330 + 370 * t0, 330 + 370 * (t0 + 0.05)
        poly(cr, [(xa, 567), (xb, 567), (xb + (xb - 515) * 0.12, 635), (xa + (xa - 515) * 0.12, 635)])
        setc(cr, c, 0.9); cr.fill()
    for fx in range(318, 720, 12):
        line(cr, fx, 636, fx - 2, 640, "#f3e2c4", 1.4)
    # the roller stands on a step behind the table, leaning his weight into the pin
    r1 = aproned_elf(cr, cloth_gingham("#f4ecd8", "#c0392b"), 656, 462, 1.5, facing="left", coat="#6d7f96", turn="three", lean=16,
             tilt=8, grab=((690, TOP - 12), (606, TOP - 12)), mouth="open", build=1.15)
    top = table(cr, TX0, TX1, TOP, 68, cloth="#f3e8cf", cloth_hem="red", wood="wood_lt", drape=40)
    # the dough he flattens, and the sheet the girl is cutting at the near corner
    ellipse(cr, 646, top - 4, 64, 11); fs(cr, "#f3ddb0", 1.6)
    rrect(cr, 610, top - 18, 76, 13, 6.5); fs(cr, "wood_lt", 1.6)
    for hx in (602, 694):
        rrect(cr, hx - 8, top - 16, 16, 9, 4); fs(cr, "wood", 1.4)
    grip(cr, r1, "lhand"); grip(cr, r1, "rhand")
    for i in range(12):
        circle(cr, 600 + rng.uniform(0, 100), top - 2 - rng.uniform(0, 5), 2); setc(cr, "white", 0.9); cr.fill()
    # the tray of cut hearts waiting for the oven, the egg bowl, the milk jug
    tray(cr, rng, 750, top, 84, "heart")
    jug(cr, 788, top, 38, "white", "red")
    # the flour bag, and Pibbo climbed up behind it to help
    penguin(cr, 740, top + 1, 0.42, facing="left")
    poly(cr, [(700, top), (708, top - 40), (736, top - 44), (744, top)]); fs(cr, "#e8dcc0", 1.6)
    heart(cr, 722, top - 18, 12, "red", 0.9)
    # rolled-out sheet at the near corner with hearts already cut from it
    poly(cr, [(512, top - 2), (530, top - 12), (598, top - 12), (590, top - 1)]); fs(cr, "#f3ddb0", 1.4)
    for hx in (540, 566):
        heart(cr, hx, top - 7, 11, "#e6c890", 0.8)
    # she stands on a box step at the table's end to reach, both palms on the cutter, her
    # weight leaning into it
    SX = 500
    plain_stool(cr, SX - 2, 576)
    cut = aproned_elf(cr, cloth_dots("#f0c84a", "#b8342a"), SX - 4, 528, 1.5, facing="right", coat="#5a8a5a", girl=True, turn="three",
              tilt=18, lean=20, grab=((537, top - 16), (555, top - 16)), mouth="o", cap="#c8402e",
              cap_flop=0.7)
    cutter(cr, 546, top - 6, 34)
    grip(cr, cut, "lhand"); grip(cr, cut, "rhand")
    for k in range(6):
        circle(cr, 524 + rng.uniform(0, 46), top - 2 - rng.uniform(0, 8), 1.6); setc(cr, "white", 0.9); cr.fill()
    # the old baker brings the first tray out of the oven, steaming
    e = aproned_elf(cr, cloth_stripes("#e8eef4", "#3a5a8a"), 290, 630, 1.72, facing="right", legs="walk", beard=True,
                   coat="#8a5a6a",
            mittens="red", lean=6, tilt=-6, grab=((306, 562), (372, 560)))
    tray(cr, rng, 342, 566, 96, "round")
    grip(cr, e, "lhand"); grip(cr, e, "rhand")
    for k in range(3):
        sx = 350 + k * 16
        cr.move_to(sx, 536); cr.curve_to(sx - 10, 522, sx + 10, 510, sx, 494)
        setc(cr, "white", 0.75); cr.set_line_width(2.4); cr.stroke()
    # the youngest sits on the floor against the flour sacks and licks out the mixing bowl
    D = -62
    smooth(cr, [(890 + D, 622), (886 + D, 560), (904 + D, 518), (934 + D, 514), (952 + D, 558), (948 + D, 622)]); fs(cr, "#d8c8a4", 1.6)
    smooth(cr, [(860 + D, 626), (848 + D, 566), (876 + D, 530), (930 + D, 534), (952 + D, 566), (944 + D, 626)])
    fs(cr, "#e8dcc0", 1.8)
    poly(cr, [(900 + D, 534), (894 + D, 520), (912 + D, 518), (910 + D, 534)]); fs(cr, "#e8dcc0", 1.4)
    line(cr, 893 + D, 530, 914 + D, 528, "#b03030", 2.2)
    heart(cr, 918 + D, 596, 24, "red", 1.2)
    ellipse(cr, 830 + D, 628, 70, 8); setc(cr, "#3a2418", 0.25); cr.fill()
    k = elf(cr, 862 + D, 624, 1.34, facing="left", legs="sled", coat="#b0603a", cap="#2f6a8a", tilt=8,
            lean=-8, mouth="o", eyes_closed=True, grab=((822 + D, 598), (851 + D, 584)))
    # the bowl in his lap tipped towards him, a fingerful of dough licked off with his eyes shut
    cr.save(); cr.translate(822 + D, 604); cr.rotate(0.3)
    bowl(cr, 0, 0, 46, "white", "porridge", "red")
    cr.restore()
    grip(cr, k, "lhand"); grip(cr, k, "rhand")
    circle(cr, 853 + D, 578, 3.2); fs(cr, "#f3ddb0", 1.0)
    # a spilt scoop of flour by the sack, and the egg basket waiting on the rug
    smooth(cr, [(866, 628), (884, 619), (908, 621), (914, 630), (890, 634)]); fs(cr, "#f6f0e2", 1.0, ink="#d8ccb4")
    # the egg basket set down on the rug, one egg rolled out, and a dropped heart cutter
    basket(cr, 486, 620, 76, "eggs")
    ellipse(cr, 540, 624, 8, 6); fs(cr, "#f4ead8", 1.2)
    heart(cr, 572, 614, 20, None, 2.0)
    heart(cr, 572, 614, 20, None, 0.0)
    # the cat waits under the tray for a crumb
    cat(cr, 660, 632, 1.1, fur="#8a8a90", facing="left")
    heart(cr, 618, 626, 14, "#c98a4a", 1.0)
    ellipse(cr, 176, 630, 36, 6); setc(cr, "#3a2418", 0.2); cr.fill()
    # the long oven peel put by, its blade on the floor and the handle leant against the tiles
    ellipse(cr, 226, 474, 26, 5); setc(cr, "#3a2418", 0.25); cr.fill()
    line(cr, 226, 440, 242, 250, "wood_dk", 6); line(cr, 226, 440, 242, 250, "wood_lt", 3.6)
    circle(cr, 242, 250, 3.5); fs(cr, "wood_lt", 1.2)
    cr.save(); cr.translate(225, 452); cr.rotate(-0.08)
    rrect(cr, -19, -26, 38, 50, 12); fs(cr, "wood_lt", 1.6)
    line(cr, -10, -18, -10, 16, "#b8905a", 1.0); line(cr, 6, -18, 6, 16, "#b8905a", 1.0)
    cr.restore()
    # and the ash bucket by the hearth
    poly(cr, [(150, 586), (206, 586), (200, 632), (156, 632)]); fs(cr, "#7a7e88", 1.6)
    ellipse(cr, 178, 586, 28, 6); fs(cr, "#5a5a62", 1.4)
    cr.arc(178, 590, 30, math.pi * 1.05, math.pi * 1.95); setc(cr, "ink"); cr.set_line_width(1.8); cr.stroke()
    # the first batch already cools on the dresser top; the rest waits in a tin on the table
    cookies(cr, rng, 332, 138, 84)
    # firewood for the oven in a basket by the hearth, a log fallen out
    # split birch logs stacked end-on, the cut faces with their rings
    for k, (lx, ly) in enumerate(((32, 552), (62, 550), (92, 553), (118, 556), (46, 528), (76, 526), (104, 530),
                                  (60, 504), (90, 506))):
        r = 15 + (k % 3)
        ellipse(cr, lx, ly - r * 0.1, r, r * 0.95)
        fs(cr, "#f0e6d0" if k % 2 else "#e8dcc0", 1.4)
        for a in (0.6, 2.2, 3.9, 5.1):
            line(cr, lx + r * 0.86 * math.cos(a), ly - r * 0.1 + r * 0.82 * math.sin(a),
                 lx + r * 0.98 * math.cos(a + 0.2), ly - r * 0.1 + r * 0.93 * math.sin(a + 0.2), "#3a3030", 1.6)
        circle(cr, lx, ly - r * 0.1, r * 0.7); fs(cr, "#e0c08a", 0.8, ink="#b89060")
        circle(cr, lx, ly - r * 0.1, r * 0.35); setc(cr, "#b89060"); cr.set_line_width(0.9); cr.stroke()
    poly(cr, [(10, 560), (130, 560), (120, 630), (20, 630)]); fs(cr, "#c49a5a", 1.8)
    for k in range(5):
        line(cr, 14 + k * 2, 572 + k * 12, 126 - k * 2, 572 + k * 12, "#8a6a3a", 1.2)
    for i in range(40):
        circle(cr, rng.uniform(300, 880), rng.uniform(500, 640), rng.uniform(1, 2.5)); setc(cr, "white", 0.6); cr.fill()
