"""Late in the night the sleigh is parked on a snowy roof above the sleeping town. Santa has sat
down with his back to the warm chimney and nodded off, cap over one eye; an elf tucks a blanket
over his knees while the reindeer doze in the snow beside the sleigh."""
import math

import cairo
from lib import *

NAME = "Santa takes a rest"

ROOF = "#9a3f30"
RIDGE = 368           # the ridge of our roof
EAVE = 606            # its near edge, with the snow cornice and icicles
GX = 70               # where the ridge meets the gable on the left


def barge_x(y):
    """x of the gable's barge board at height y (it runs down to the left)."""
    return GX - (y - RIDGE) * 0.42


def rows():
    """The shingle row lines from the ridge to the eave, further apart towards the eye."""
    ys, y, gap = [], RIDGE + 16, 15.0
    while y < EAVE - 6:
        ys.append(y)
        y += gap
        gap *= 1.09
    return ys


def scallops(cr, y, w, x0, x1, phase=0.0):
    """The scalloped lower edge of one shingle row as an open path from x0 to x1."""
    x = x0 - w + phase
    cr.move_to(x, y)
    while x < x1 + w:
        cr.arc_negative(x + w / 2, y, w / 2, math.pi, 0)
        x += w


def cover(rng, n):
    """How far the snow reaches down each shingle row along x: a smooth wandering curve made of
    a few sine waves (1 = right down to the shingle tips, less shows the red of the row)."""
    waves = [(rng.uniform(0.006, 0.02), rng.uniform(0, 6.3), rng.uniform(0.1, 0.22)) for _ in range(n)]
    return lambda x: sum(a * math.sin(f * x + p) for f, p, a in waves)


def snowy_roof(cr, rng):
    """The front slope of our roof under a layer of snow: the snow fills every shingle row and
    leaves the rounded tips of the shingles peeping out where it is thin, so it lies along the
    rows and the slope; a little more of the roof shows round the warm chimney."""
    roof = [(GX, RIDGE), (980, RIDGE), (980, EAVE), (barge_x(EAVE), EAVE)]
    poly(cr, roof); fs(cr, "snow", 2)
    ys = rows()
    cr.save(); poly(cr, roof); cr.clip()
    for j in range(len(ys) - 1):
        y0, y1 = ys[j], ys[j + 1]
        h = y1 - y0
        t = (y1 - RIDGE) / float(EAVE - RIDGE)
        w = 24 + 26 * t
        r = w / 2
        phase = (j % 2) * w / 2
        wave = cover(rng, 3)

        def edge(x):
            # thin snow near the chimney's warmth, thicker up by the ridge and down at the eave
            warm = math.exp(-((x - 200) / 260.0) ** 2) * 0.55
            k = 0.45 + wave(x) - warm + (0.25 if j < 1 else 0) + (0.35 if j >= len(ys) - 3 else 0)
            return y1 - h * max(0.0, min(0.95, 1.0 - k)) - 1

        # the shingle row under the snow: red from the snow edge down to the scalloped tips
        cr.save()
        cr.move_to(-50, y1 + r)
        x = -50
        while x <= 1010:
            cr.line_to(x, edge(x)); x += 10
        cr.line_to(1010, y1 + r); cr.close_path()
        cr.clip()
        cr.move_to(-60, y0 - 2)
        cr.line_to(1010, y0 - 2)
        scallops(cr, y1 - r, w, -60, 1010, phase)
        cr.line_to(1010, y1 - r); cr.line_to(-60, y1 - r); cr.close_path()
        # the scallops run right to left here, so close the outline back along the top
        cr.new_path()
        cr.move_to(-60 - w + phase, y0 - 2)
        xx = -60 - w + phase
        while xx < 1010 + w:
            cr.line_to(xx, y1 - r)
            cr.arc_negative(xx + r, y1 - r, r, math.pi, 0)
            xx += w
        cr.line_to(xx, y0 - 2); cr.close_path()
        setc(cr, ROOF); cr.fill_preserve()
        setc(cr, shade(ROOF, 0.55)); cr.set_line_width(1.2 + 1.0 * t); cr.stroke()
        # the butt joints between shingles
        xx = -60 - w + phase
        while xx < 1010 + w:
            line(cr, xx, y0, xx, y1 - r * 0.6, shade(ROOF, 0.7), 1.0 + t)
            xx += w
        # blue shade of the snow lip on the red just under its edge
        cr.move_to(-50, y0)
        x = -50
        while x <= 1010:
            cr.line_to(x, edge(x) + 4 + 2 * t); x += 10
        cr.line_to(1010, y0); cr.close_path()
        setc(cr, "#5a2a2a", 0.35); cr.fill()
        cr.restore()
        # the snow's own edge: a soft ink line and a blue shadow just above it
        cr.move_to(-50, edge(-50))
        x = -50
        while x <= 1010:
            cr.line_to(x, edge(x)); x += 10
        setc(cr, "ink", 0.55); cr.set_line_width(1.1); cr.stroke()
        # the shingle tips cast a faint blue shadow on the snow of the next row
        cr.save()
        cr.move_to(-50, y1 + r); cr.line_to(-50, edge(-50))
        x = -50
        while x <= 1010:
            cr.line_to(x, edge(x)); x += 10
        cr.line_to(1010, y1 + r); cr.close_path()
        cr.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
        cr.rectangle(-60, y0 - 4, 1080, h + r + 8)
        cr.clip()
        cr.set_fill_rule(cairo.FILL_RULE_WINDING)
        cr.new_path()
        xx = -60 - w + phase
        while xx < 1010 + w:
            cr.move_to(xx + 1, y1 - r + 1)
            cr.arc_negative(xx + r, y1 - r + 3 + 1.5 * t, r - 1, math.pi, 0)
            xx += w
        setc(cr, "snow_sh", 0.9); cr.set_line_width(3 + 2 * t); cr.stroke()
        cr.restore()
    cr.restore()


def zzz(cr, x, y, size=1.0, col="#3a4a7a"):
    for k in range(3):
        zs = (15 + k * 8) * size
        zx, zy = x + k * 30 * size, y - k * 44 * size
        for c, lw in (("white", (8.0 + k) * size), (col, (3.4 + k * 0.8) * size)):
            cr.move_to(zx, zy); cr.line_to(zx + zs, zy); cr.line_to(zx, zy + zs); cr.line_to(zx + zs, zy + zs)
            setc(cr, c); cr.set_line_width(lw); cr.set_line_join(cairo.LINE_JOIN_ROUND)
            cr.set_line_cap(cairo.LINE_CAP_ROUND); cr.stroke()


def lw_of(s):
    return 2.6 / s


def sleeping_santa(cr, x, y, s=1.0):
    """Santa sitting on the roof with his back to the chimney, fast asleep: legs stretched out
    down the slope with the boots up, mittens folded on his belly, cap slipped over one eye.
    (x, y) is where he sits; about 300*s tall. Returns anchors for the blanket and the Zzz."""
    lw = lw_of(s)
    cr.save()
    cr.translate(x, y)
    cr.scale(s, s)
    red, red_dk = "red", shade("red", 0.78)

    # legs: from the hips down the slope towards us; the boots stand up at the ends
    legs = (((52, -34), (214, 6)), ((4, -18), (196, 50)))
    toes = []
    for i, (hip, ank) in enumerate(legs):
        col = red_dk if i == 0 else red
        cr.move_to(*hip); cr.line_to(*ank)
        setc(cr, "ink"); cr.set_line_width(46 + 2 * lw); cr.set_line_cap(1); cr.stroke()
        cr.move_to(*hip); cr.line_to(*ank)
        setc(cr, col); cr.set_line_width(46); cr.stroke()
        ang = math.atan2(ank[1] - hip[1], ank[0] - hip[0])
        cr.save(); cr.translate(*ank); cr.rotate(ang)
        # boot: shaft, the foot standing up with its toe, sole and heel towards us
        cr.move_to(-34, -23); cr.line_to(2, -23)
        cr.curve_to(4, -40, 6, -62, 20, -66)
        cr.curve_to(32, -68, 36, -54, 34, -40)
        cr.line_to(34, 24); cr.line_to(-34, 24); cr.close_path()
        fs(cr, "#2a2426", lw)
        # the sole and heel turned towards us
        cr.move_to(33, -46); cr.curve_to(40, -48, 44, -40, 43, -30)
        cr.line_to(43, 24); cr.line_to(33, 24); cr.close_path()
        fs(cr, "#6a5446", lw * 0.8)
        rrect(cr, 36, 4, 14, 22, 3); fs(cr, "#4a3a30", lw * 0.8)
        ellipse(cr, 18, -54, 5, 7); setc(cr, "white", 0.3); cr.fill()
        line(cr, -20, -8, 20, -8, "#4a4246", 2.0 / s)
        rrect(cr, -44, -28, 18, 56, 8); fs(cr, "hair_w", lw)
        toes.append(cr.user_to_device(24, -68))
        cr.restore()

    # body: a big round coat, leaning back a little against the chimney
    cr.save(); cr.rotate(math.radians(-5))
    # back arm first (the one on the chimney side)
    limb(cr, [(-56, -168), (-92, -112), (-30, -84)], 38, red_dk, lw)
    smooth(cr, [(-62, -178), (60, -178), (88, -128), (96, -76), (90, -34), (70, -6), (0, 2),
                (-70, -6), (-92, -40), (-92, -96), (-82, -146)])
    fs(cr, red, lw)
    # a little shade down the far side of the belly so it reads round
    cr.save()
    smooth(cr, [(-62, -178), (60, -178), (88, -128), (96, -76), (90, -34), (70, -6), (0, 2),
                (-70, -6), (-92, -40), (-92, -96), (-82, -146)])
    cr.clip()
    ellipse(cr, -120, -80, 52, 120); setc(cr, red_dk, 0.55); cr.fill()
    cr.restore()
    # fur hem lying on the roof, front trim, belt and buckle
    smooth(cr, [(-96, -26), (-40, -8), (30, -6), (94, -28), (100, -8), (40, 14), (-40, 12), (-100, -6)])
    fs(cr, "hair_w", lw)
    smooth(cr, [(10, -150), (30, -150), (32, -80), (30, -10), (8, -10), (6, -80)])
    fs(cr, "hair_w", lw)
    cr.move_to(-92, -88); cr.curve_to(-40, -64, 50, -62, 96, -86)
    cr.line_to(97, -66); cr.curve_to(50, -42, -40, -44, -92, -68); cr.close_path()
    fs(cr, "black", lw)
    rrect(cr, 2, -72, 34, 28, 5); fs(cr, "gold", lw)
    rrect(cr, 11, -64, 16, 12, 3); fs(cr, "black", lw * 0.7)
    # front arm, mittens folded on the belly
    limb(cr, [(60, -168), (98, -110), (34, -96)], 38, red, lw)
    for (hx, hy, cx) in ((-18, -92, -36), (22, -100, 4)):
        rrect(cr, cx, hy - 18, 18, 36, 8); fs(cr, "hair_w", lw)
    ellipse(cr, -4, -94, 24, 17); fs(cr, "black", lw)
    ellipse(cr, 22, -102, 22, 16); fs(cr, "black", lw)
    ellipse(cr, 10, -112, 9, 6); fs(cr, "black", lw * 0.8)

    # head: slumped onto the shoulder, beard spread over the chest
    cr.save(); cr.translate(6, -178); cr.rotate(math.radians(-13)); cr.translate(0, -34)
    smooth(cr, [(-44, -6), (-50, 40), (-36, 88), (-14, 104), (8, 96), (28, 108), (48, 90), (58, 44),
                (52, -4), (0, 16)])
    fs(cr, "hair_w", lw)
    for (bx, by) in ((-30, 60), (-8, 78), (22, 80), (40, 54), (-20, 36), (14, 44)):
        cr.arc(bx, by, 9, 0.3, 2.6); setc(cr, "#d9dde4"); cr.set_line_width(2.2 / s * 1.0); cr.stroke()
    circle(cr, 4, 0, 40); fs(cr, "skin", lw)
    # cheeks, the closed eye under the bushy brow, the big nose and moustache
    circle(cr, -20, 10, 10); setc(cr, "cheek", 0.5); cr.fill()
    circle(cr, 30, 12, 9); setc(cr, "cheek", 0.45); cr.fill()
    cr.arc(-12, 0, 7, 0.25, math.pi - 0.25); setc(cr, "ink"); cr.set_line_width(2.6 / s); cr.stroke()
    ellipse(cr, -12, -10, 10, 4); fs(cr, "hair_w", lw * 0.7)
    smooth(cr, [(-34, 28), (-18, 16), (4, 20), (26, 14), (42, 26), (28, 34), (6, 28), (-16, 36)])
    fs(cr, "hair_w", lw)
    ellipse(cr, 4, 34, 6, 7); fs(cr, "#8a2a22", lw * 0.7)
    circle(cr, 6, 14, 10); fs(cr, shade("cheek", 0.95), lw)
    circle(cr, 3, 10, 3); setc(cr, "white", 0.6); cr.fill()
    # the cap has slipped forward over one eye, its tip flopped down by the ear
    cr.save(); cr.rotate(math.radians(16))
    cr.move_to(-42, -18)
    cr.curve_to(-40, -62, 20, -74, 48, -40)
    cr.curve_to(66, -20, 72, 20, 66, 52)
    cr.curve_to(58, 30, 50, 6, 40, -6)
    cr.close_path()
    fs(cr, red, lw)
    cr.move_to(-10, -50); cr.curve_to(14, -56, 36, -44, 50, -22)
    setc(cr, red_dk); cr.set_line_width(3.0 / s); cr.stroke()
    rrect(cr, -48, -24, 98, 22, 11); fs(cr, "hair_w", lw)
    circle(cr, 66, 60, 15); fs(cr, "white", lw)
    cr.restore()
    head = cr.user_to_device(40, -60)
    cr.restore()
    cr.restore()
    lap = [cr.user_to_device(px, py) for px, py in
           ((-98, -24), (-50, -42), (20, -52), (80, -58), (118, -46), (130, -18), (128, 30), (114, 68),
            (60, 62), (0, 50), (-60, 36), (-106, 10))]
    cr.restore()
    return {"head": head, "lap": lap, "toes": toes}


def blanket(cr, pts, rng):
    """A green tartan rug over Santa's knees, hanging down to the snow in soft folds."""
    smooth(cr, pts); fs(cr, "#2f6a3c", 2.4)
    cr.save(); smooth(cr, pts); cr.clip()
    cx, cy = pts[3]
    cr.translate(cx, cy); cr.rotate(0.28)
    for k in range(-12, 12):
        for (off, col, w, a) in ((0, "#1e4a2b", 16, 0.8), (10, "#c62f2b", 4, 0.9), (14, "#f3e8cf", 1.6, 0.9)):
            cr.rectangle(k * 34 + off, -400, w, 800); setc(cr, col, a); cr.fill()
            cr.rectangle(-400, k * 34 + off, 800, w); setc(cr, col, a * 0.7); cr.fill()
    cr.restore()
    # folds: soft darker hollows running down to the hem
    cr.save(); smooth(cr, pts); cr.clip()
    for (fx, fy, dx) in ((pts[8][0] + 10, pts[8][1], -6), (pts[9][0] + 26, pts[9][1] - 4, -10),
                         (pts[7][0] - 16, pts[7][1], 4)):
        poly(cr, [(fx - 12, fy + 4), (fx + dx - 3, fy - 60), (fx + dx + 3, fy - 60), (fx + 12, fy + 4)])
        setc(cr, "#0e2a18", 0.28); cr.fill()
    cr.restore()
    smooth(cr, pts); fs(cr, None, 2.4)
    # fringe along the hem lying on the roof
    for i in range(7, 11):
        (x0, y0), (x1, y1) = pts[i], pts[(i + 1) % len(pts)]
        for k in range(6):
            t = (k + 0.5) / 6
            fx, fy = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            line(cr, fx, fy, fx + rng.uniform(-2, 2), fy + 7, "#f3e8cf", 2.0)


def lying_reindeer(cr, x, ground, s, facing, body, red_nose=False, harness="red"):
    """A reindeer lying in the snow with its legs folded under, eyes shut: the library
    reindeer sunk to the belly, folded forelegs and a hind hoof tucked in front, a drift round it."""
    f = -1 if facing == "left" else 1
    by = ground - 6 * s          # belly line sits a little in the snow
    foot = by + 35 * s
    cr.save()
    cr.rectangle(-50, -50, 1100, by + 2 * s + 50); cr.clip()
    a = reindeer(cr, x, foot, s, facing=facing, body=body, harness=harness, red_nose=red_nose)
    cr.restore()

    def P(u, v):
        return (x + f * u * s, foot + v * s)

    # haunch and the folded legs
    cr.save(); cr.translate(*P(-26, -50)); cr.scale(f * s, s)
    ellipse(cr, 0, 0, 17, 13); fs(cr, shade(body, 0.9), 1.6 / s)
    cr.restore()
    limb(cr, [P(28, -38), P(54, -30), P(36, -26)], 8 * s, shade(body, 0.8), 1.6)
    ellipse(cr, *P(34, -26), 4.5 * s, 3 * s); fs(cr, "#3b2a22", 1.2)
    limb(cr, [P(-10, -36), P(8, -30)], 8 * s, body, 1.6)
    ellipse(cr, *P(10, -30), 4.5 * s, 3 * s); fs(cr, "#3b2a22", 1.2)
    # shut the eye: the head sits at (62, -100) turned by -0.35 in the reindeer's units
    hx, hy = 62, -100
    ex, ey = hx + 2 * math.cos(-0.35) + 2 * math.sin(-0.35), hy + 2 * math.sin(-0.35) - 2 * math.cos(-0.35)
    ex, ey = P(ex, ey)
    circle(cr, ex, ey, 3.6 * s); setc(cr, body); cr.fill()
    cr.arc(ex, ey - 0.5 * s, 2.6 * s, 0.3, math.pi - 0.3); setc(cr, "ink"); cr.set_line_width(1.4); cr.stroke()
    # the drift the reindeer has settled into
    smooth(cr, [P(-60, -34), P(-40, -30), P(0, -27), P(40, -28), P(66, -34), P(74, -22), P(0, -18), P(-70, -22)])
    fs(cr, "snow", 1.2)
    cr.save(); cr.translate(*P(0, -22)); cr.scale(s, s)
    ellipse(cr, 0, 0, 64, 4); setc(cr, "snow_sh", 0.7); cr.fill()
    cr.restore()
    return a


def draw(cr, rng):
    # ---------------------------------------------------------------- sky and the town below
    sky(cr, "night")
    moon(cr, 832, 92, 48)
    stars(cr, rng, 110, y1=290, big=7)
    cloud(cr, 640, 150, 170, col="#3a4f7e", a=0.6, rng=rng)
    cloud(cr, 150, 80, 140, col="#33477a", a=0.5, rng=rng)
    # a shooting star over the church
    cr.move_to(560, 40); cr.line_to(470, 86)
    g = cairo.LinearGradient(560, 40, 470, 86)
    g.add_color_stop_rgba(0, 1, 0.97, 0.85, 0.0); g.add_color_stop_rgba(1, 1, 0.97, 0.85, 0.9)
    cr.set_source(g); cr.set_line_width(2.4); cr.stroke()
    twinkle(cr, 470, 86, 7)
    flock(cr, rng_for(4400), 700, 200, 5, 8, "#1c2848", "left", 0.8)
    far_firs(cr, rng, 300, 0, 960, (22, 44), "#3e5a78", snow=True)
    hills(cr, rng_for(7000 + 44), 308, 12, "#c9d6e6", bumps=5, bottom=420)
    church(cr, 585, 352, 110, 56, lit=True)
    town(cr, rng, 240, 990, 378, 0.62, lit=True)
    for (x, y) in ((420, 262), (700, 270), (905, 258)):
        for i in range(3):
            circle(cr, x + i * 9, y - i * 18, 5 + i * 3); setc(cr, "white", 0.3 - i * 0.07); cr.fill()

    # ---------------------------------------------------------------- the gable end on the left
    poly(cr, [(GX, RIDGE), (barge_x(EAVE + 60), EAVE + 60), (-40, EAVE + 60), (-40, RIDGE)])
    setc(cr, "#14203d"); cr.fill()
    poly(cr, [(GX, RIDGE), (barge_x(680), 680), (-60, 680)]); fs(cr, "#e2cfa4", 1.8)
    cr.save(); poly(cr, [(GX, RIDGE), (barge_x(680), 680), (-60, 680)]); cr.clip()
    for k in range(12):
        line(cr, -60, RIDGE + 24 + k * 26, 200, RIDGE + 24 + k * 26, shade("#e2cfa4", 0.86), 1.4)
    cr.restore()
    window(cr, -10, 500, 40, 52, lit=True, candle=True)
    wreath(cr, 30, 452, 12)

    # ---------------------------------------------------------------- our roof
    snowy_roof(cr, rng)

    # runner tracks where the sleigh came down and slid to a stop, hoof marks beside them
    for dy in (0, 16):
        cr.move_to(990, 440 + dy); cr.curve_to(930, 452 + dy, 880, 470 + dy, 820, 488 + dy)
        setc(cr, "snow_sh2", 0.8); cr.set_line_width(4); cr.stroke()
    footprints(cr, [(950, 418), (920, 424), (890, 432), (862, 440)], 1.3, "snow_sh2")
    footprints(cr, [(420, 470), (452, 486), (486, 500), (520, 512), (556, 520)], 1.0, "snow_sh2")

    # ridge crest of snow along the top
    smooth(cr, [(GX - 14, RIDGE + 4), (200, RIDGE + 10), (420, RIDGE + 6), (700, RIDGE + 11), (990, RIDGE + 6),
                (990, RIDGE - 16), (760, RIDGE - 24), (520, RIDGE - 17), (300, RIDGE - 26), (GX - 6, RIDGE - 16)])
    fs(cr, "snow", 1.6)
    cr.move_to(GX, RIDGE + 2); cr.curve_to(300, RIDGE + 10, 600, RIDGE + 4, 990, RIDGE + 8)
    setc(cr, "snow_sh", 0.9); cr.set_line_width(4); cr.stroke()
    # the barge board and the snow along the gable edge
    limb(cr, [(GX + 4, RIDGE - 4), (barge_x(EAVE + 30) - 4, EAVE + 30)], 14, "#6a3a28", 1.6)
    limb(cr, [(GX - 2, RIDGE - 12), (barge_x(EAVE + 20) - 8, EAVE + 16)], 9, "snow", 1.2)

    # the eave: gutter, a fat cornice of snow curling over it, icicles below
    cr.rectangle(-20, EAVE, 1000, 14); fs(cr, "#5a3a2a", 1.6)
    icicles(cr, rng, barge_x(EAVE) - 10, 960, EAVE + 14, 26, 26)
    pts = [(barge_x(EAVE) - 14, EAVE + 10)]
    for i in range(11):
        xx = barge_x(EAVE) + i * 100
        pts.append((xx + 50, EAVE + 14 + (8 if i % 2 else 3)))
    pts += [(1000, EAVE + 8), (1000, EAVE - 18)]
    for i in range(10, -1, -1):
        xx = barge_x(EAVE) + i * 100
        pts.append((xx + 50, EAVE - 14 - (6 if i % 3 == 0 else 0)))
    smooth(cr, pts); fs(cr, "snow", 1.6)
    cr.move_to(barge_x(EAVE), EAVE + 4); cr.curve_to(300, EAVE + 14, 600, EAVE + 8, 1000, EAVE + 10)
    setc(cr, "snow_sh", 0.9); cr.set_line_width(4); cr.stroke()

    # ---------------------------------------------------------------- the sleigh and the reindeer
    ellipse(cr, 700, 522, 120, 12); setc(cr, "snow_sh2", 0.6); cr.fill()
    sl = sleigh(cr, 700, 520, 1.0, col="#2f6a3c", trim="gold", facing="right", sack=True)
    lying_reindeer(cr, 870, 468, 0.78, "left", "#8a5b36")
    lying_reindeer(cr, 780, 590, 1.0, "right", "#9a6a44", red_nose=True)
    zzz(cr, 900, 390, 0.45, "#5a4a7a")

    # ---------------------------------------------------------------- the chimney
    cx0, cw, ctop, cbot = 104, 176, 178, 520
    cr.rectangle(cx0, ctop, cw, cbot - ctop); fs(cr, "#a8584a", 1.8)
    cr.save(); cr.rectangle(cx0, ctop, cw, cbot - ctop); cr.clip()
    for j in range(18):
        for i in range(8):
            bx = cx0 + 2 + i * 26 - (j % 2) * 13
            cr.rectangle(bx, ctop + 4 + j * 21, 23, 17)
            setc(cr, mix("#bd6c5c", "#a8584a", ((i * 7 + j * 3) % 5) / 8.0)); cr.fill()
    cr.restore()
    cr.rectangle(cx0, ctop, cw, cbot - ctop); fs(cr, None, 1.8)
    rrect(cr, cx0 - 10, ctop - 16, cw + 20, 20, 3); fs(cr, "#7a3a30", 1.6)
    smooth(cr, [(cx0 - 14, ctop - 10), (cx0 + cw / 2, ctop - 18), (cx0 + cw + 14, ctop - 10), (cx0 + cw + 8, ctop - 26),
                (cx0 + cw * 0.6, ctop - 38), (cx0 + 30, ctop - 30), (cx0 - 8, ctop - 24)])
    fs(cr, "snow", 1.2)
    icicles(cr, rng, cx0 - 6, cx0 + cw + 6, ctop + 4, 7, 16)
    for k in range(5):
        circle(cr, cx0 + 70 - k * 12 + k * k * 3, ctop - 52 - k * 32, 12 + k * 6)
        setc(cr, "white", 0.45 - k * 0.07); cr.fill()
    # Pibbo has climbed up and peeks over the chimney pot
    penguin(cr, cx0 + cw - 24, ctop - 26, 0.55, facing="left")
    # drifts piled against the chimney foot on both sides
    smooth(cr, [(cx0 - 50, cbot + 14), (cx0 - 12, cbot - 34), (cx0 + 8, cbot - 20), (cx0 + 30, cbot + 10)])
    fs(cr, "snow", 1.4)

    # ---------------------------------------------------------------- Santa and his rug
    ellipse(cr, 290, 590, 200, 22); setc(cr, "snow_sh2", 0.55); cr.fill()
    # the lantern he brought, warm on the snow
    lantern(cr, 62, 604, 1.1, lit=True)
    # the elf kneels behind his knees to tuck the rug in
    e = elf(cr, 440, 540, 1.3, facing="left", pose="kneel", coat="#6d7f96", tilt=10)
    sa = sleeping_santa(cr, 196, 548, 0.92)
    blanket(cr, sa["lap"], rng)
    hx, hy = sa["head"]
    zzz(cr, hx + 16, hy - 24, 1.0)
    # a robin has perched on the toe of his boot
    bird(cr, 398, 520, 1.3, facing="left", kind="robin")
    # a mug of cocoa by his hand, steaming
    cr.rectangle(64, 556, 30, 34); fs(cr, "#e8e2d4", 1.6)
    cr.arc(94, 572, 9, -1.4, 1.4); setc(cr, "ink"); cr.set_line_width(3); cr.stroke()
    snowfall(cr, rng_for(5000 + 44), 70, 0, 0, 960, 360, size=(1.6, 3.0), alpha=(0.6, 0.9))
