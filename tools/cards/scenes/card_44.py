"""Late in the night the sleigh is parked on a snowy roof above the sleeping town. Santa has sat
down with his back to the warm chimney and nodded off, cap over one eye; an elf tucks a blanket
over his knees while the reindeer doze in the snow beside the sleigh."""
import math

import cairo
from lib import *

NAME = "Santa takes a rest"

ROOF = "#9a3f30"
RIDGE = 246           # the ridge of our roof, high up: the town only peeks over it
EAVE = 600            # its near edge, with the fascia, gutter, snow cornice and icicles
GA = 480               # the roof plan is sheared about this x
GX = -150              # where the ridge meets the gable, out past the left edge
K = -0.065             # we stand a little to the right: ridge and eave both climb towards it


def on_roof(x, y):
    """Where the point (x, y) of the unsloped roof plan lands on the card."""
    return x, y + K * (x - GA)


def barge_x(y):
    """x of the gable's barge board at height y (it runs down to the left)."""
    return GX - (y - RIDGE) * 0.42


def rows():
    """The shingle row lines from the ridge to the eave, further apart towards the eye."""
    ys, y, gap = [], RIDGE + 10, 4.6
    while y < EAVE - 8:
        ys.append(y)
        y += gap
        gap *= 1.18
    return ys


def cover(rng, n):
    """How far the snow reaches down each shingle row along x: a smooth wandering curve made of
    a few sine waves (1 = right down to the shingle tips, less shows the red of the row)."""
    waves = [(rng.uniform(0.006, 0.02), rng.uniform(0, 6.3), rng.uniform(0.1, 0.22)) for _ in range(n)]
    return lambda x: sum(a * math.sin(f * x + p) for f, p, a in waves)


def snowy_roof(cr, rng):
    """The front slope of our roof under a layer of snow. The snow fills every shingle row; where
    it lies thin the rounded tips of the shingles peep out along the row, elsewhere it runs on
    over the row step as a soft blue ripple, so the snow follows the rows and the slope. More of
    the roof shows round the warm chimney, less up by the ridge and down at the eave."""
    roof = [(GX, RIDGE), (980, RIDGE), (980, EAVE), (barge_x(EAVE), EAVE)]
    poly(cr, roof); fs(cr, "snow", 2)
    ys = rows()
    xs = list(range(-50, 1020, 8))
    cr.save(); poly(cr, roof); cr.clip()
    for j in range(len(ys) - 1):
        y0, y1 = ys[j], ys[j + 1]
        h = y1 - y0
        t = (y1 - RIDGE) / float(EAVE - RIDGE)
        w = 7 + 58 * t * t + 6 * t
        r = w / 2
        phase = (j % 2) * w / 2
        wave = cover(rng, 3)
        lump = rng.uniform(0, 6.3)
        top_rows = 0.15 if j < 1 else 0.0
        eave_rows = 0.12 if j >= len(ys) - 2 else 0.0

        def edge(x):
            warm = math.exp(-((x - 260) / 200.0) ** 2) * 0.45
            k = 0.3 + 1.9 * wave(x) - warm + top_rows + eave_rows + 0.3 * max(0.0, t - 0.4)
            return y1 - h * max(0.0, min(0.85, 1.0 - k)) + 1.5 * math.sin(0.16 * x + lump)

        edge_pts = [(x, edge(x)) for x in xs]
        # the row step under the snow: a soft ripple where the snow runs on over it
        cr.move_to(*edge_pts[0])
        for p in edge_pts[1:]:
            cr.line_to(*p)
        setc(cr, "snow_sh", 0.55); cr.set_line_width(2.5 + 3 * t); cr.stroke()
        # the red tips showing below the snow's edge, each rounded shingle outlined
        cr.save()
        cr.move_to(*edge_pts[0])
        for p in edge_pts[1:]:
            cr.line_to(*p)
        cr.line_to(1020, y1 + r); cr.line_to(-50, y1 + r); cr.close_path()
        cr.clip()
        xx = -60 - w + phase
        cr.move_to(xx, y0 - 2)
        while xx < 1010 + w:
            cr.line_to(xx, y1 - r)
            cr.arc_negative(xx + r, y1 - r, r, math.pi, 0)
            xx += w
        cr.line_to(xx, y0 - 2); cr.close_path()
        setc(cr, ROOF); cr.fill_preserve()
        setc(cr, shade(ROOF, 0.55)); cr.set_line_width(1.3 + 1.0 * t); cr.stroke()
        xx = -60 - w + phase
        while xx < 1010 + w:
            line(cr, xx, y0, xx, y1 - r * 0.5, shade(ROOF, 0.62), 1.1 + t)
            xx += w
        # the shade of the snow lip on the red just under it
        cr.move_to(-50, y0)
        for (x, y) in edge_pts:
            cr.line_to(x, y + 3 + 3 * t)
        cr.line_to(1020, y0); cr.close_path()
        setc(cr, "#4a1e1e", 0.35); cr.fill()
        cr.restore()
        # the snow's own edge where it stops short of the tips: a thin line, blue under the lip
        cr.save()
        cr.rectangle(-60, y0, 1100, h + r)
        cr.clip()
        run = []
        for (x, y) in edge_pts:
            if y < y1 - 2:
                run.append((x, y))
            elif run:
                if len(run) > 1:
                    smooth(cr, run, close=False)
                    setc(cr, "ink", 0.6); cr.set_line_width(1.2); cr.stroke()
                run = []
        if len(run) > 1:
            smooth(cr, run, close=False)
            setc(cr, "ink", 0.6); cr.set_line_width(1.2); cr.stroke()
        cr.restore()
    # the slope in the moonlight: brightest up at the ridge, falling into blue shade towards the
    # eave, so the roof tips away from us instead of lying flat
    g = cairo.LinearGradient(0, RIDGE, 0, EAVE)
    g.add_color_stop_rgba(0.0, 1.0, 1.0, 0.96, 0.28)
    g.add_color_stop_rgba(0.35, 0.6, 0.66, 0.8, 0.0)
    g.add_color_stop_rgba(1.0, 0.28, 0.34, 0.55, 0.34)
    cr.rectangle(-60, RIDGE - 10, 1100, EAVE - RIDGE + 60); cr.set_source(g); cr.fill()
    cr.restore()
    # the ridge: a capped line of ridge tiles under its own snow crest
    cr.move_to(GX - 4, RIDGE); cr.line_to(990, RIDGE)
    setc(cr, "ink"); cr.set_line_width(7); cr.stroke()
    cr.move_to(GX - 4, RIDGE); cr.line_to(990, RIDGE)
    setc(cr, shade(ROOF, 0.7)); cr.set_line_width(4.4); cr.stroke()
    xx = GX + 6
    while xx < 980:
        line(cr, xx, RIDGE - 2, xx, RIDGE + 2, "ink", 1.0)
        xx += 18
    smooth(cr, [(GX - 6, RIDGE - 1), (GX + 80, RIDGE - 5), (GX + 240, RIDGE - 3), (GX + 420, RIDGE - 6),
                (GX + 640, RIDGE - 3), (GX + 870, RIDGE - 5), (990, RIDGE - 2), (990, RIDGE + 1),
                (GX - 6, RIDGE + 1)])
    fs(cr, "snow", 1.0)


def zzz(cr, x, y, size=1.0, col="#3a4a7a"):
    for k in range(3):
        zs = (15 + k * 8) * size
        zx, zy = x + k * 30 * size, y - k * 44 * size
        for c, lw in (("white", (8.0 + k) * size), (col, (3.4 + k * 0.8) * size)):
            cr.move_to(zx, zy); cr.line_to(zx + zs, zy); cr.line_to(zx, zy + zs); cr.line_to(zx + zs, zy + zs)
            setc(cr, c); cr.set_line_width(lw); cr.set_line_join(cairo.LINE_JOIN_ROUND)
            cr.set_line_cap(cairo.LINE_CAP_ROUND); cr.stroke()


def sleeping_santa(cr, x, y, s=1.0):
    """Santa sitting on the roof with his back to the chimney, fast asleep: legs stretched out
    down the slope with the boots up, mittens folded on his belly, cap slipped over one eye.
    (x, y) is where he sits; about 300*s tall. Returns anchors for the blanket and the Zzz."""
    lw = 2.6 / s
    cr.save()
    cr.translate(x, y)
    cr.scale(s, s)
    red, red_dk = "red", shade("red", 0.78)

    # legs: from the hips down the slope towards us, knees drawn up a little, a seated man's
    # length; only the boot tips will show past the rug
    legs = (((56, -44), (136, -84), (212, -40)), ((10, -20), (120, -60), (206, 6)))
    toes = []
    for i, (hip, knee, ank) in enumerate(legs):
        col = red_dk if i == 0 else red
        limb(cr, [hip, knee, ank], 40, col, lw)
        toes.append((cr.user_to_device(*ank), i))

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
    # a head in proportion to the big coat: a little smaller than the rig's jolly one
    hk = 0.8
    cr.save(); cr.translate(6, -172); cr.rotate(math.radians(-13)); cr.scale(hk, hk); cr.translate(0, -34)
    lw = lw / hk
    smooth(cr, [(-44, -6), (-50, 40), (-36, 88), (-14, 104), (8, 96), (28, 108), (48, 90), (58, 44),
                (52, -4), (0, 16)])
    fs(cr, "hair_w", lw)
    for (bx, by) in ((-30, 60), (-8, 78), (22, 80), (40, 54), (-20, 36), (14, 44)):
        cr.arc(bx, by, 9, 0.3, 2.6); setc(cr, "#d9dde4"); cr.set_line_width(lw * 0.85); cr.stroke()
    circle(cr, 4, 0, 40); fs(cr, "skin", lw)
    # cheeks, the closed eye under the bushy brow, the big nose and moustache
    circle(cr, -20, 10, 10); setc(cr, "cheek", 0.5); cr.fill()
    circle(cr, 30, 12, 9); setc(cr, "cheek", 0.45); cr.fill()
    cr.arc(-12, 0, 7, 0.25, math.pi - 0.25); setc(cr, "ink"); cr.set_line_width(lw); cr.stroke()
    ellipse(cr, -12, -10, 10, 4); fs(cr, "hair_w", lw * 0.7)
    smooth(cr, [(-34, 28), (-18, 16), (4, 20), (26, 14), (42, 26), (28, 34), (6, 28), (-16, 36)])
    fs(cr, "hair_w", lw)
    ellipse(cr, 4, 34, 6, 7); fs(cr, "#8a2a22", lw * 0.7)
    circle(cr, 6, 14, 10); fs(cr, shade("cheek", 0.95), lw)
    circle(cr, 3, 10, 3); setc(cr, "white", 0.6); cr.fill()
    # the cap has slipped forward over one eye, its tip flopped down by the ear
    cr.save(); cr.translate(2, 5); cr.rotate(math.radians(24))
    cr.move_to(-42, -18)
    cr.curve_to(-40, -62, 20, -74, 48, -40)
    cr.curve_to(66, -20, 72, 20, 66, 52)
    cr.curve_to(58, 30, 50, 6, 40, -6)
    cr.close_path()
    fs(cr, red, lw)
    cr.move_to(-10, -50); cr.curve_to(14, -56, 36, -44, 50, -22)
    setc(cr, red_dk); cr.set_line_width(lw * 1.15); cr.stroke()
    rrect(cr, -48, -24, 98, 22, 11); fs(cr, "hair_w", lw)
    circle(cr, 66, 60, 15); fs(cr, "white", lw)
    cr.restore()
    head = cr.user_to_device(40, -60)
    cr.restore()
    lw = lw * hk
    cr.restore()
    # the rug lies over his lap and shins; his boots stand up out of its end
    # its top edge rides over the lap and the two knees and slopes down the shins to the fringed
    # end; the near side hangs down to the roof in folds with a wavy hem
    lap = [cr.user_to_device(px, py) for px, py in
           ((-44, -70), (10, -82), (70, -94), (112, -106), (140, -110), (158, -100), (178, -80),
            (186, -66), (192, -48), (192, -20), (188, 10), (184, 34), (164, 40), (146, 34), (124, 44),
            (96, 38), (66, 46), (36, 38), (4, 44), (-30, 34), (-52, 10), (-56, -36))]
    folds = [(cr.user_to_device(a, b), cr.user_to_device(c, d)) for a, b, c, d in
             ((128, -92, 136, 40), (82, -80, 80, 42), (38, -72, 20, 40), (166, -80, 172, 36))]
    cr.restore()
    return {"head": head, "lap": lap, "folds": folds, "toes": toes, "s": s}


def boot_up(cr, x, y, s, col):
    """One of Santa's black boots resting on its heel, the round toe cap turned up to the sky and
    the sole to the eave; (x, y) is the ankle, the leg comes in from the left under the rug."""
    lw = 2.4 / s
    cr.save(); cr.translate(x, y); cr.scale(s * 0.86, s * 0.86); cr.rotate(1.25)
    cr.move_to(-24, -14); cr.line_to(-4, -14)
    cr.curve_to(-6, -26, -4, -40, 8, -44)
    cr.curve_to(20, -48, 27, -38, 25, -28)
    cr.line_to(23, 10)
    cr.curve_to(23, 16, 18, 17, 12, 17)
    cr.line_to(-24, 17); cr.close_path()
    fs(cr, col, lw)
    # the sole along the side turned to us and a stout heel
    cr.move_to(26, -30); cr.line_to(24, 10)
    setc(cr, "#8a6e58"); cr.set_line_width(4.5); cr.set_line_cap(1); cr.stroke()
    rrect(cr, 10, 9, 16, 11, 3); fs(cr, "#5a4636", lw * 0.8)
    # shine on the toe cap, and the white fur cuff peeping from under the rug
    ellipse(cr, 10, -35, 3.6, 6); setc(cr, "white", 0.5); cr.fill()
    rrect(cr, -18, -19, 16, 40, 7); fs(cr, "hair_w", lw)
    cr.restore()


def blanket(cr, sa, rng):
    """A green tartan rug over Santa's knees, hanging down to the snow in soft folds, its
    fringed end across his shins."""
    pts = sa["lap"]
    smooth(cr, pts); fs(cr, "#2f6a3c", 2.4)
    cr.save(); smooth(cr, pts); cr.clip()
    cx, cy = pts[3]
    cr.translate(cx, cy); cr.rotate(0.12)
    for k in range(-12, 12):
        for (off, col, w, a) in ((0, "#1e4a2b", 16, 0.8), (10, "#c62f2b", 4, 0.9), (14, "#f3e8cf", 1.6, 0.9)):
            cr.rectangle(k * 28 + off * 0.8, -400, w * 0.8, 800); setc(cr, col, a); cr.fill()
            cr.rectangle(-400, k * 28 + off * 0.8, 800, w * 0.8); setc(cr, col, a * 0.7); cr.fill()
    cr.restore()
    # folds: soft hollows where the rug hangs down off his legs
    cr.save(); smooth(cr, pts); cr.clip()
    for (x0, y0), (x1, y1) in sa["folds"]:
        g = cairo.LinearGradient(x0 - 14, 0, x0 + 14, 0)
        g.add_color_stop_rgba(0, 0.05, 0.15, 0.08, 0.0)
        g.add_color_stop_rgba(0.5, 0.05, 0.15, 0.08, 0.4)
        g.add_color_stop_rgba(1, 0.05, 0.15, 0.08, 0.0)
        poly(cr, [(x0 - 5, y0), (x0 + 5, y0), (x1 + 14, y1 + 6), (x1 - 14, y1 + 6)])
        cr.set_source(g); cr.fill()
    cr.restore()
    # light over the knees, the hanging side in shade
    cr.save(); smooth(cr, pts); cr.clip()
    kx, ky = pts[4]
    g = cairo.RadialGradient(kx - 10, ky + 14, 4, kx - 10, ky + 14, 110)
    g.add_color_stop_rgba(0, 1, 0.95, 0.8, 0.22); g.add_color_stop_rgba(1, 1, 0.95, 0.8, 0.0)
    cr.set_source(g); cr.paint()
    hx0, hy0 = pts[13]
    g = cairo.LinearGradient(0, hy0 - 70, 0, hy0 + 6)
    g.add_color_stop_rgba(0, 0.02, 0.08, 0.12, 0.0); g.add_color_stop_rgba(1, 0.02, 0.08, 0.12, 0.35)
    cr.set_source(g); cr.paint()
    cr.restore()
    smooth(cr, pts); fs(cr, None, 2.4)
    # the fringe along its end
    for i in range(7, 12):
        (x0, y0), (x1, y1) = pts[i], pts[i + 1]
        for k in range(4):
            t = (k + 0.5) / 4
            fx, fy = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            line(cr, fx, fy, fx + 8, fy + 2 + rng.uniform(-1.5, 1.5), "#f3e8cf", 2.2)
    # his boots stand up out of its end, the rug hides their shafts
    cr.save()
    cr.rectangle(0, 0, 960, 640); smooth(cr, pts)
    cr.set_fill_rule(cairo.FILL_RULE_EVEN_ODD); cr.clip()
    for (bx, by), i in sa["toes"]:
        boot_up(cr, bx, by, sa["s"], "#3a302e" if i else "#241e1e")
    cr.restore()


def lying_reindeer(cr, x, ground, s, facing, body, red_nose=False, harness="red", head="up", style=0, build=1.0,
                   antlers=1.0):
    """A reindeer lying in the snow with its legs folded under, eyes shut: the library
    reindeer sunk to the belly, folded forelegs and a hind hoof tucked in front, a drift round it."""
    f = -1 if facing == "left" else 1
    by = ground - 6 * s          # belly line sits a little in the snow
    foot = by + 35 * s
    cr.save()
    cr.rectangle(-50, -50, 1100, by + 2 * s + 50); cr.clip()
    a = reindeer(cr, x, foot, s, facing=facing, body=body, harness=harness, red_nose=red_nose, head=head,
                 antler_style=style, build=build, antlers=antlers)
    cr.restore()

    def P(u, v):
        return (x + f * u * s, foot + v * s)

    # haunch with the hind leg folded under, and the forelegs tucked in front
    cr.save(); cr.translate(*P(-26, -50)); cr.scale(f * s, s)
    ellipse(cr, 0, 0, 17, 13); fs(cr, shade(body, 0.92), 1.6 / s)
    cr.restore()
    limb(cr, [P(-30, -42), P(-10, -34), P(6, -33)], 7.5 * s, shade(body, 0.9), 1.6)
    ellipse(cr, *P(8, -33), 4.5 * s, 3 * s); fs(cr, "#3b2a22", 1.2)
    # the snow it has settled into: a low lumpy lip along its belly, no island of its own
    lip = [P(-56, -22), P(-40, -31), P(-18, -27), P(6, -33), P(30, -28), P(52, -33), P(66, -24)]
    smooth(cr, lip + [P(70, -16), P(0, -12), P(-62, -16)])
    fs(cr, "snow", 0)
    smooth(cr, lip, close=False); fs(cr, None, 1.2)
    cr.save(); cr.translate(*P(4, -14)); cr.scale(s, s)
    ellipse(cr, 0, 0, 62, 4); setc(cr, "snow_sh", 0.7); cr.fill()
    cr.restore()
    limb(cr, [P(30, -40), P(56, -32), P(38, -29)], 8 * s, shade(body, 0.82), 1.6)
    ellipse(cr, *P(36, -29), 4.5 * s, 3 * s); fs(cr, "#3b2a22", 1.2)
    # shut the eye: where the head sits and how it is turned, in the reindeer's units
    hx, hy, ha = {"up": (62, -100, -0.35), "nod": (68, -84, 0.45), "down": (66, -24, 0.9),
                  "high": (76, -88, -0.15)}[head]
    ex, ey = hx + 2 * math.cos(ha) + 2 * math.sin(ha), hy + 2 * math.sin(ha) - 2 * math.cos(ha)
    ex, ey = P(ex, ey)
    circle(cr, ex, ey, 3.6 * s); setc(cr, body); cr.fill()
    cr.arc(ex, ey - 0.5 * s, 2.6 * s, 0.3, math.pi - 0.3); setc(cr, "ink"); cr.set_line_width(1.4); cr.stroke()
    return a


def neighbour(cr, rng, x, y, top=150):
    """The tall gable house next door behind our ridge: up in its attic window a child in a
    nightcap has woken and spotted who is asleep on the roof."""
    w = 130
    poly(cr, [(x - w / 2, y), (x - w / 2, top + 40), (x, top - 30), (x + w / 2, top + 40), (x + w / 2, y)])
    fs(cr, "#d98f6a", 1.8)
    poly(cr, [(x - w / 2 - 12, top + 46), (x, top - 40), (x + w / 2 + 12, top + 46), (x + w / 2 + 4, top + 52),
              (x, top - 26), (x - w / 2 - 4, top + 52)])
    fs(cr, "#6b3b2e", 1.6)
    roof_snow(cr, [(x - w / 2 - 12, top + 46), (x, top - 40), (x + w / 2 + 12, top + 46)], 9, rng)
    wx, wy, ww, wh = x - 26, top + 40, 52, 62
    window(cr, wx, wy, ww, wh, lit=True, curtains="#c62f2b")
    cr.save(); cr.rectangle(wx + 3, wy + 3, ww - 6, wh - 6); cr.clip()
    person(cr, wx + ww / 2 - 2, wy + wh + 30, 0.8, child=True, facing="left", coat="#7d9cc8", hat="#c62f2b",
           scarf=None, hair="#d9b46a", arms="hold", mouth="o")
    cr.restore()
    cr.rectangle(wx - 6, wy + wh, ww + 12, 7); fs(cr, "white", 1.4)
    smooth(cr, [(wx - 8, wy + wh + 1), (wx + ww / 2, wy + wh - 6), (wx + ww + 8, wy + wh + 1)], close=False)
    fs(cr, "snow", 1.2)
    cat(cr, wx + ww + 2, wy + wh + 1, 0.5, facing="left", fur="#3a3a40")
    window(cr, x - 44, top + 140, 34, 44, lit=True)
    window(cr, x + 10, top + 140, 34, 44, lit=False)
    wreath(cr, x, top + 14, 12)


def tulip(cr, x, y, r, col="#d9532f"):
    """A painted folk tulip: three petals on a short stalk with two leaves."""
    line(cr, x, y + r * 1.6, x, y, "#3f7a4a", max(1.0, r * 0.3))
    for d in (-1, 1):
        ellipse(cr, x + d * r * 0.9, y + r * 1.1, r * 0.7, r * 0.3); fs(cr, "#3f7a4a", 0.8)
    smooth(cr, [(x - r, y - r * 0.2), (x - r * 0.6, y - r * 1.1), (x, y - r * 0.5), (x + r * 0.6, y - r * 1.1),
                (x + r, y - r * 0.2), (x, y + r * 0.6)])
    fs(cr, col, 0.8)


def roof_sleigh(cr, x, y, s=1.0, facing="left"):
    """Santa's light rooftop sleigh: a narrow blue-painted box with cream edges and folk tulips,
    a swan-neck dash, bentwood runners of ash shod with iron. Base centre (x, y).
    Returns anchors load (top of the box behind the seat) and front (trace hook)."""
    f = -1 if facing == "left" else 1
    body, edge = "#2f5d8a", "#f3e8cf"
    cr.save(); cr.translate(x, y); cr.scale(f * s, s)
    lw = 1.8 / s
    # runners: the bentwood sweeps up into a swan-neck in front
    for col, w in (("ink", 9.5), ("#b98a54", 6.5)):
        cr.move_to(-118, -6); cr.line_to(60, -6)
        cr.curve_to(104, -6, 116, -40, 104, -80)
        cr.curve_to(98, -100, 118, -112, 126, -98)
        setc(cr, col); cr.set_line_width(w); cr.set_line_cap(1); cr.stroke()
    cr.move_to(-118, -1); cr.line_to(62, -1); cr.curve_to(100, -1, 112, -20, 112, -40)
    setc(cr, "#5a5a66"); cr.set_line_width(3); cr.stroke()
    circle(cr, 126, -98, 4); fs(cr, "gold", lw)
    for px in (-96, -40, 16):
        poly(cr, [(px - 5, -8), (px + 5, -8), (px + 8, -34), (px - 8, -34)]); fs(cr, "#8a5a34", lw)
    # the box, higher at the back, its top edge curling over into a scroll
    pts = [(-124, -34), (-132, -108), (-118, -126), (-100, -118), (-104, -100), (-96, -76), (-20, -70),
           (40, -68), (70, -84), (86, -96), (92, -80), (80, -52), (60, -34)]
    smooth(cr, pts, t=0.35); fs(cr, body, lw)
    cr.save(); smooth(cr, pts, t=0.35); cr.clip()
    ellipse(cr, -30, -30, 120, 14); setc(cr, shade(body, 0.75), 0.8); cr.fill()
    cr.restore()
    cr.move_to(-128, -104); cr.curve_to(-112, -96, -104, -82, -96, -74)
    cr.curve_to(-40, -68, 30, -66, 68, -82)
    setc(cr, edge); cr.set_line_width(5); cr.stroke()
    cr.move_to(-120, -40); cr.curve_to(-40, -38, 20, -38, 60, -36)
    setc(cr, edge); cr.set_line_width(4); cr.stroke()
    circle(cr, -112, -118, 6); fs(cr, "gold", lw)
    # painted panels: a cream cartouche with tulips
    ellipse(cr, -50, -54, 34, 11); fs(cr, edge, lw * 0.8)
    for tx, c in ((-70, "#d9532f"), (-50, "#e8b23a"), (-30, "#d9532f")):
        tulip(cr, tx, -57, 4.5, c)
    tulip(cr, 40, -56, 6, "#e8b23a")
    cr.restore()
    return {"load": (x - f * 50 * s, y - 70 * s), "front": (x + f * 100 * s, y - 40 * s)}


def draw(cr, rng):
    set_light("right")
    # ---------------------------------------------------------------- sky and the town below
    sky(cr, "night")
    moon(cr, 690, 86, 46)
    stars(cr, rng, 110, y1=220, big=7)
    cloud(cr, 560, 170, 170, col="#3a4f7e", a=0.6, rng=rng)
    cloud(cr, 150, 80, 140, col="#33477a", a=0.5, rng=rng)
    # a shooting star over the church
    cr.move_to(560, 40); cr.line_to(470, 86)
    g = cairo.LinearGradient(560, 40, 470, 86)
    g.add_color_stop_rgba(0, 1, 0.97, 0.85, 0.0); g.add_color_stop_rgba(1, 1, 0.97, 0.85, 0.9)
    cr.set_source(g); cr.set_line_width(2.4); cr.stroke()
    twinkle(cr, 470, 86, 7)
    # the town lies further off and lower, beyond our ridge: only its roofs and belfry show
    far_firs(cr, rng, 236, 0, 960, (16, 30), "#3e5a78", snow=True)
    hills(cr, rng_for(7000 + 44), 240, 8, "#7f93b4", bumps=5, bottom=330)
    church(cr, 600, 236, 80, 40, lit=True, style="belltower", roof="#3a3a42")
    town(cr, rng, 300, 990, 246, 0.45, lit=True)
    neighbour(cr, rng, 905, RIDGE + 60, top=92)
    for (x, y) in ((430, 196), (720, 200)):
        for i in range(3):
            circle(cr, x + i * 9, y - i * 18, 5 + i * 3); setc(cr, "white", 0.3 - i * 0.07); cr.fill()

    # ---------------------------------------------------------------- the drop past our eave
    # far below: the lit street, lamps and the neighbour's window across it
    poly(cr, [(-10, on_roof(-10, EAVE)[1]), (970, on_roof(970, EAVE)[1]), (970, 650), (-10, 650)])
    g = cairo.LinearGradient(0, 570, 0, 640)
    g.add_color_stop_rgb(0, 0.10, 0.13, 0.26); g.add_color_stop_rgb(1, 0.20, 0.17, 0.22)
    cr.set_source(g); cr.fill()
    cr.rectangle(-10, 628, 980, 20); setc(cr, "#c9d6e6"); cr.fill()
    for lx in (560, 700, 840):
        light(cr, lx, 622, 46, "warm", 0.5)
        line(cr, lx, 624, lx, 640, "#2a2a36", 2)
        circle(cr, lx, 622, 3); setc(cr, "#ffe9a8"); cr.fill()
    cr.rectangle(760, 588, 120, 60); fs(cr, "#6a4a5a", 1.2)
    window(cr, 790, 596, 30, 34, lit=True, curtains="#c62f2b")
    window(cr, 846, 596, 30, 34, lit=False)

    # ---------------------------------------------------------------- our roof, running on past the left edge
    cr.save(); cr.transform(cairo.Matrix(1, K, 0, 1, 0, -K * GA))
    snowy_roof(cr, rng)
    # drifts the wind has laid on the slope, each with its blue shade on the downhill side
    for (dx, dy, dw, dh) in ((420, 300, 90, 10), (700, 290, 70, 8), (880, 330, 60, 9), (380, 420, 110, 14),
                             (860, 520, 90, 14)):
        smooth(cr, [(dx - dw, dy + dh * 0.6), (dx - dw * 0.4, dy - dh * 0.4), (dx + dw * 0.2, dy - dh),
                    (dx + dw, dy + dh * 0.2), (dx + dw * 0.3, dy + dh), (dx - dw * 0.5, dy + dh * 0.9)])
        fs(cr, "snow", 0)
        cr.move_to(dx - dw * 0.9, dy + dh * 0.7); cr.curve_to(dx - dw * 0.2, dy + dh * 1.4, dx + dw * 0.5,
                                                                dy + dh * 1.1, dx + dw * 0.95, dy + dh * 0.3)
        setc(cr, "snow_sh", 0.9); cr.set_line_width(2 + dh * 0.25); cr.stroke()

    # runner tracks where the sleigh came down and slid to a stop, hoof marks beside them
    for dy in (0, 12):
        cr.move_to(990, 508 + dy); cr.curve_to(940, 512 + dy, 880, 516 + dy, 790, 516 + dy)
        setc(cr, "snow_sh2", 0.9); cr.set_line_width(5); cr.stroke()
        cr.move_to(990, 506 + dy); cr.curve_to(940, 510 + dy, 880, 514 + dy, 790, 514 + dy)
        setc(cr, "ink", 0.35); cr.set_line_width(1.0); cr.stroke()
    footprints(cr, [(600, 560), (640, 566), (680, 574), (716, 580)], 1.3, "snow_sh2")
    footprints(cr, [(470, 470), (500, 480), (530, 486), (560, 492), (590, 500)], 1.0, "snow_sh2")

    # the ridge tiles, half buried under a crest of snow with lumps along it
    cr.rectangle(GX - 6, RIDGE - 10, 1000, 16); fs(cr, shade(ROOF, 0.8), 1.8)
    for k in range(44):
        tx = GX + k * 22
        cr.arc_negative(tx + 11, RIDGE + 6, 11, 0, math.pi)
        setc(cr, shade(ROOF, 0.55)); cr.set_line_width(1.4); cr.stroke()
    pts = [(GX - 12, RIDGE - 4)]
    for k in range(13):
        pts.append((GX + 30 + k * 72, RIDGE - (2 if k % 3 else 7) + rng.uniform(0, 4)))
    pts += [(995, RIDGE - 2), (995, RIDGE - 18)]
    for k in range(12, -1, -1):
        pts.append((GX + 30 + k * 72 + rng.uniform(-10, 10), RIDGE - 26 - rng.uniform(0, 10)))
    pts.append((GX - 6, RIDGE - 24))
    # the cap's shadow falling on the first rows below it
    cr.rectangle(GX - 10, RIDGE + 2, 1010, 14)
    g = cairo.LinearGradient(0, RIDGE + 2, 0, RIDGE + 16)
    g.add_color_stop_rgba(0, 0.25, 0.3, 0.5, 0.5); g.add_color_stop_rgba(1, 0.25, 0.3, 0.5, 0.0)
    cr.set_source(g); cr.fill()
    smooth(cr, pts); fs(cr, "snow", 1.8)
    cr.move_to(GX, RIDGE - 4); cr.curve_to(300, RIDGE - 1, 600, RIDGE - 5, 990, RIDGE - 2)
    setc(cr, "snow_sh", 0.9); cr.set_line_width(4); cr.stroke()
    # the barge board and the snow along the gable edge
    limb(cr, [(GX + 4, RIDGE - 4), (barge_x(EAVE + 30) - 4, EAVE + 30)], 14, "#6a3a28", 1.6)
    limb(cr, [(GX - 2, RIDGE - 12), (barge_x(EAVE + 20) - 8, EAVE + 16)], 9, "snow", 1.2)

    # the eave: gutter, a fat cornice of snow curling over it, icicles below
    cr.rectangle(-20, EAVE, 1000, 16); fs(cr, "#6a3a28", 1.6)
    line(cr, -20, EAVE + 4, 1000, EAVE + 4, shade("#6a3a28", 0.75), 1.5)
    # the gutter along the fascia's foot, a brace now and then
    cr.rectangle(-20, EAVE + 14, 1000, 7); fs(cr, "#7c8794", 1.4)
    line(cr, -20, EAVE + 15.5, 1000, EAVE + 15.5, "#b9c4cf", 1.5)
    for bx in range(20, 1000, 120):
        cr.rectangle(bx, EAVE + 12, 4, 11); fs(cr, "#4a5260", 0.8)
    icicles(cr, rng, barge_x(EAVE) - 10, 960, EAVE + 21, 26, 24)
    # the cornice curls just over the fascia's top, so the board and gutter show beneath it
    pts = [(barge_x(EAVE) - 14, EAVE + 2)]
    for i in range(11):
        xx = barge_x(EAVE) + i * 100
        pts.append((xx + 50, EAVE + 2 + (6 if i % 2 else 2)))
    pts += [(1000, EAVE + 2), (1000, EAVE - 18)]
    for i in range(10, -1, -1):
        xx = barge_x(EAVE) + i * 100
        pts.append((xx + 50, EAVE - 14 - (6 if i % 3 == 0 else 0)))
    smooth(cr, pts); fs(cr, "snow", 1.6)
    cr.move_to(barge_x(EAVE), EAVE - 2); cr.curve_to(300, EAVE + 3, 600, EAVE, 1000, EAVE + 1)
    setc(cr, "snow_sh", 0.9); cr.set_line_width(3); cr.stroke()
    cr.restore()

    # ---------------------------------------------------------------- the sleigh and the reindeer
    sx, sy = on_roof(560, 486)
    ellipse(cr, sx, sy + 2, 120, 10); setc(cr, "snow_sh2", 0.6); cr.fill()
    # the sack stands down inside the box, the painted side hides its foot
    sack(cr, sx + 50 * 1.12, sy - 44, 0.62, col="#9a6a3a", toys=True)
    roof_sleigh(cr, sx, sy, 1.12, facing="left")
    lying_reindeer(cr, *on_roof(884, 430), 0.8, "left", "#7a5030", harness="#2f6a3c", head="nod", style=1,
                   build=1.12, antlers=0.85)
    lying_reindeer(cr, *on_roof(716, 540), 1.0, "right", "#9a6a44", red_nose=True)
    zzz(cr, 914, 404, 0.45, "#5a4a7a")

    # ---------------------------------------------------------------- the chimney
    cx0, cw, ctop, cbot = 104, 176, 178, 520
    # its side face, seen because we stand a little to the right: the foot is cut to the pitch,
    # climbing steeply back up the slope, with snow banked against it on the uphill side
    R, d = cx0 + cw, 30
    side = [(R, ctop), (R + d, ctop - 12), (R + d, cbot - 150), (R, cbot)]
    poly(cr, side); fs(cr, "#8a4438", 1.8)
    cr.save(); poly(cr, side); cr.clip()
    for j in range(18):
        yy = ctop + 4 + j * 21
        line(cr, R, yy, R + d, yy - 12, "#6e352c", 1.2)
    cr.restore()
    poly(cr, side); fs(cr, None, 1.8)
    smooth(cr, [(R - 2, cbot - 6), (R + d, cbot - 154), (R + d + 10, cbot - 146), (R + 12, cbot - 8)])
    fs(cr, "snow", 1.4)
    cr.move_to(R + 8, cbot - 8); cr.line_to(R + d + 6, cbot - 140)
    setc(cr, "snow_sh", 0.9); cr.set_line_width(2); cr.stroke()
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
    # ---------------------------------------------------------------- Santa and his rug
    ellipse(cr, 290, 590, 200, 22); setc(cr, "snow_sh2", 0.55); cr.fill()
    # the elf has come round to his feet and tucks the rug's end in over the boots
    SX, SY, SS = 190, 552, 0.92
    sa = sleeping_santa(cr, SX, SY, SS)
    # a drift banked up against the chimney foot and his coat
    smooth(cr, [(14, 604), (30, 566), (58, 540), (92, 530), (112, 546), (124, 600)])
    fs(cr, "snow", 1.4)
    cr.move_to(24, 590); cr.curve_to(36, 566, 56, 550, 84, 544)
    setc(cr, "snow_sh", 0.9); cr.set_line_width(5); cr.stroke()
    blanket(cr, sa, rng)
    # the elf has lifted the rug's corner and is drawing it over the cold boots
    ellipse(cr, 480, 578, 40, 7); setc(cr, "snow_sh2", 0.6); cr.fill()
    e = elf(cr, 480, 576, 1.12, facing="left", coat="#6d7f96", legs="walk", lean=16, tilt=-8,
            grab=((452, 470), (444, 478)), mouth="o")
    # the corner lifted from the top of the rug's end and drawn on over the boots
    corner = [(348, 462), (378, 446), (450, 460), (448, 476), (404, 470), (358, 482)]
    smooth(cr, corner); fs(cr, "#2f6a3c", 2.0)
    cr.save(); smooth(cr, corner); cr.clip()
    for k in range(4):
        line(cr, 356 + k * 24, 450, 366 + k * 24, 500, "#1e4a2b", 10)
        line(cr, 364 + k * 24, 450, 374 + k * 24, 500, "#c62f2b", 3)
    line(cr, 340, 476, 450, 482, "#c62f2b", 3)
    cr.restore()
    smooth(cr, corner); fs(cr, None, 2.0)
    grip(cr, e, "lhand"); grip(cr, e, "rhand")
    # the lantern he brought, warm on the snow, and his mug of cocoa gone cold
    smooth(cr, [(250, 414), (262, 396), (300, 390), (340, 394), (352, 412), (300, 420)]); fs(cr, "snow", 1.4)
    lantern(cr, 290, 400, 0.8, lit=True)
    light(cr, 292, 384, 120, "warm", 0.3)
    mx, my = 316, 378
    cr.arc_negative(mx + 18, my + 11, 6, -1.7, 1.7); setc(cr, "ink"); cr.set_line_width(4); cr.stroke()
    cr.arc_negative(mx + 18, my + 11, 6, -1.7, 1.7); setc(cr, "#e8e2d4"); cr.set_line_width(1.8); cr.stroke()
    cr.rectangle(mx, my, 18, 22); fs(cr, "#e8e2d4", 1.4)
    cr.rectangle(mx, my + 6, 18, 6); fs(cr, "red", 1.0)
    hx, hy = sa["head"]
    zzz(cr, hx + 16, hy - 24, 1.0)
    # his list slipped from his hands and lies open in the snow, a parcel fell off the sleigh
    scroll(cr, 548, 580, 46, 70, angle=1.2)
    present(cr, 586, 596, 34, 28, "#3a5a8c", "gold")
    # a robin has perched on the rug over his lap
    tx, ty = sa["lap"][2]
    bird(cr, tx, ty + 3, 1.2, facing="right", kind="robin")
    snowfall(cr, rng_for(5000 + 44), 70, 0, 0, 960, 360, size=(1.6, 3.0), alpha=(0.6, 0.9))
