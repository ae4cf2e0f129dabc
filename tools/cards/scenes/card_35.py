"""A grey snowy morning deep in the spruce wood: Father hauls the felled tree to the sledge with
his daughter lifting its top, the son holds the horse, and an old nisse pours from his thermos."""
import math
from lib import *
from lib_extra import axe, log_pile, spruce

NAME = "Into the woods for a tree"


def squirrel(cr, x, y, s=1.0, facing=1):
    cr.save(); cr.translate(x, y); cr.scale(s * facing, s)
    smooth(cr, [(-8, -4), (-22, -14), (-24, -34), (-14, -42), (-10, -26), (-4, -14)]); fs(cr, "#b5602a", 1.2)
    ellipse(cr, 2, -10, 9, 11); fs(cr, "#c8702e", 1.2)
    circle(cr, 8, -22, 7); fs(cr, "#c8702e", 1.2)
    poly(cr, [(6, -28), (8, -34), (11, -28)]); fs(cr, "#c8702e", 1.0)
    circle(cr, 11, -23, 1.2); fs(cr, "ink", 0)
    circle(cr, 12, -10, 3.5); fs(cr, "#7a4a2a", 1.0)
    cr.restore()


def fox(cr, x, y, s=1.0, facing=1):
    """A red fox trotting, nose low, brush out behind; (x, y) between its feet."""
    cr.save(); cr.translate(x, y); cr.scale(s * facing, s)
    red, dk = "#d0682a", "#8a3a1a"
    for hip, knee, foot in (((-20, -22), (-26, -10), (-30, 0)), ((16, -22), (22, -10), (26, 0))):
        limb(cr, [hip, knee, foot], 4, dk, 1.1)
    smooth(cr, [(-24, -26), (-52, -30), (-66, -22), (-60, -16), (-40, -16), (-22, -18)]); fs(cr, red, 1.3)
    ellipse(cr, -62, -20, 6, 4); fs(cr, "white", 1.0)
    smooth(cr, [(-26, -26), (0, -32), (22, -28), (26, -18), (0, -14), (-24, -16)]); fs(cr, red, 1.4)
    for hip, knee, foot in (((-14, -20), (-12, -10), (-18, 0)), ((20, -20), (14, -10), (16, 0))):
        limb(cr, [hip, knee, foot], 4, red, 1.1)
        ellipse(cr, foot[0] + 1, foot[1] - 1, 3, 2); fs(cr, "ink", 0)
    smooth(cr, [(18, -28), (34, -30), (44, -22), (36, -18), (24, -18)]); fs(cr, red, 1.3)
    poly(cr, [(30, -30), (28, -40), (36, -31)]); fs(cr, dk, 1.1)
    smooth(cr, [(34, -22), (44, -22), (38, -17)]); fs(cr, "white", 0)
    circle(cr, 45, -22, 1.6); fs(cr, "ink", 0)
    circle(cr, 36, -25, 1.3); fs(cr, "ink", 0)
    cr.restore()


def stump(cr, x, y, w, h, fresh=False):
    cr.move_to(x - w / 2, y - h); cr.line_to(x - w / 2 - 4, y); cr.line_to(x + w / 2 + 4, y)
    cr.line_to(x + w / 2, y - h); cr.close_path(); fs(cr, "#6a4a30", 1.4)
    line(cr, x - w * 0.2, y - h + 4, x - w * 0.25, y - 2, "#4a3222", 1.2)
    ellipse(cr, x, y - h, w / 2, w * 0.14); fs(cr, "#e8c48e" if fresh else "#b89a70", 1.4)
    ellipse(cr, x, y - h, w * 0.22, w * 0.06); setc(cr, shade("#e8c48e", 0.85)); cr.set_line_width(1); cr.stroke()
    if not fresh:
        ellipse(cr, x, y - h - 2, w * 0.46, w * 0.12); fs(cr, "snow", 0)
    ellipse(cr, x, y, w * 0.7, 5); setc(cr, "snow"); cr.fill()


def wild_fir(cr, rng, x, y, h, col="#3f6e4e", lean=0.0, width=0.58, kind="spruce", snow=True, lw=1.3):
    """A fir grown in the wood rather than planted: uneven drooping boughs at irregular
    heights, each with its own snow load, a slight lean; kind "pine" has a tall bare trunk
    and clumps of needles up top."""
    top = (x + lean * h, y - h)
    def axis(t):      # t 0 at the foot, 1 at the tip
        return (x + lean * h * t, y - h * t)
    dark, lite = shade(col, 0.72), shade(col, 1.18)
    if kind == "pine":
        bx, by = axis(0.0)
        tx, ty = axis(0.86)
        cr.move_to(bx - h * 0.035, by); cr.line_to(tx - h * 0.012, ty); cr.line_to(tx + h * 0.012, ty)
        cr.line_to(bx + h * 0.035, by); cr.close_path(); fs(cr, "#8a5238", lw)
        for k in range(4):
            line(cr, bx - h * 0.01 + k * 3, by - h * 0.1 - k * h * 0.12, bx + k * 3, by - h * 0.16 - k * h * 0.12,
                 "#5a3424", 1.0)
        clumps = [(0.6, -0.15, 0.08), (0.68, 0.16, 0.09), (0.78, -0.1, 0.1), (0.84, 0.12, 0.09),
                  (0.92, -0.04, 0.1), (0.98, 0.06, 0.08)]
        for t, off, r in clumps:
            ax, ay = axis(t)
            cx = ax + off * h
            limb(cr, [(ax, ay + 6), (cx, ay)], max(2, h * 0.015), "#8a5238", 1.0)
            rx, ry = r * h * rng.uniform(1.0, 1.3), r * h * rng.uniform(0.7, 0.85)
            smooth(cr, [(cx - rx, ay + ry * 0.3), (cx - rx * 0.6, ay - ry * 0.7), (cx, ay - ry),
                        (cx + rx * 0.7, ay - ry * 0.6), (cx + rx, ay + ry * 0.3), (cx + rx * 0.4, ay + ry * 0.8),
                        (cx - rx * 0.4, ay + ry * 0.75)])
            fs(cr, col, lw)
            ellipse(cr, cx + rx * 0.2, ay + ry * 0.35, rx * 0.7, ry * 0.35); setc(cr, dark, 0.5); cr.fill()
            if snow:
                smooth(cr, [(cx - rx * 0.85, ay - ry * 0.1), (cx - rx * 0.3, ay - ry * 0.95), (cx + rx * 0.4, ay - ry * 0.85),
                            (cx + rx * 0.8, ay - ry * 0.15), (cx, ay - ry * 0.45)])
                setc(cr, "snow"); cr.fill()
        return {"top": top}
    # spruce: a thin trunk foot, then boughs from the bottom up so each upper bough's fringe
    # hangs over the snow on the one below
    bx, by = axis(0.0)
    cr.rectangle(bx - h * 0.03, by - h * 0.1, h * 0.06, h * 0.11); fs(cr, "wood_dk", lw)
    n = max(6, int(h / 22))
    levels = []
    for i in range(n):
        t = 0.08 + 0.86 * i / (n - 1) + rng.uniform(-0.02, 0.02)
        for side in (-1, 1):
            L = h * width * 0.5 * (1.0 - t) ** 0.85 * rng.uniform(0.7, 1.2) + h * 0.03
            levels.append((t + (0.03 if side > 0 else 0) * rng.random(), side, L))
    levels.sort(key=lambda v: v[0])
    for t, side, L in levels:
        ax, ay = axis(t)
        droop = L * rng.uniform(0.35, 0.6)
        thick = h * 0.05 + L * 0.18
        tipx, tipy = ax + side * L, ay + droop
        # upper edge from the trunk out to the tip, lower edge back in ragged tufts of needles
        cr.move_to(ax, ay - thick * 0.5)
        cr.curve_to(ax + side * L * 0.4, ay - thick * 0.4, ax + side * L * 0.8, ay + droop * 0.4, tipx, tipy)
        k = 4
        for j in range(1, k + 1):
            u = j / k
            px = tipx - side * L * u
            py = tipy + thick * (0.55 - 0.2 * u) - droop * u * 0.65
            mx = px + side * L / k * 0.5
            cr.curve_to(mx, py + thick * 0.45, mx, py + thick * 0.1, px, py)
        cr.line_to(ax, ay + thick * 0.3)
        cr.close_path()
        fs(cr, mix(col, dark, rng.uniform(0, 0.35)), lw)
        # needle strokes along the bough
        for j in range(3):
            u = 0.3 + j * 0.22
            px, py = ax + side * L * u, ay + droop * u * u
            line(cr, px, py + thick * 0.15, px - side * 6, py + thick * 0.45, dark, 1.0)
        if snow:
            sl = rng.uniform(0.55, 0.9)
            cr.move_to(ax + side * 2, ay - thick * 0.55)
            cr.curve_to(ax + side * L * 0.35, ay - thick * 0.95, ax + side * L * 0.7 * sl, ay + droop * 0.1,
                        ax + side * L * 0.92 * sl, ay + droop * 0.62 * sl)
            cr.curve_to(ax + side * L * 0.6 * sl, ay + droop * 0.35, ax + side * L * 0.3, ay - thick * 0.25,
                        ax + side * 2, ay - thick * 0.2)
            cr.close_path(); setc(cr, "snow"); cr.fill()
    # the leader shoot
    tx, ty = axis(0.94)
    poly(cr, [(tx - h * 0.03, ty + 6), (top[0], top[1]), (tx + h * 0.03, ty + 6)]); fs(cr, col, lw)
    if snow:
        ellipse(cr, top[0], top[1] + h * 0.05, h * 0.02, h * 0.03); setc(cr, "snow"); cr.fill()
    return {"top": top}


def snowy_spruce(cr, r, x, y, h, col, wide=1.0, snow="#eef2f7", ink=None, lw=1.2):
    """A full forest spruce seen from afar: stacked skirts of boughs, each wider than the one
    above and hanging over it, thick snow on every skirt and a snow-capped tip."""
    ink = ink or shade(col, 0.62)
    n = 5 if h > 110 else 4
    w0 = h * 0.36 * wide
    tiers = []
    for i in range(n):                      # 0 is the lowest skirt
        f = 1.0 - i / n
        yb = y - h * 0.04 - i * h * 0.8 / n + r.uniform(-2, 2)
        tiers.append((yb, w0 * (0.3 + 0.7 * f) * r.uniform(0.9, 1.1), h * 0.3 * (0.6 + 0.4 * f)))
    cx = x
    for yb, wi, th in tiers:
        top = yb - th
        pts = [(cx, top), (cx - wi * 0.5, yb - th * 0.45), (cx - wi, yb + 2)]
        k = 4 + int(wi / 18)
        for m in range(1, k):
            u = m / k
            pts.append((cx - wi + 2 * wi * u, yb + (5 if m % 2 else -1) * (0.6 + wi / 60) + r.uniform(-1, 1)))
        pts += [(cx + wi, yb + 2), (cx + wi * 0.5, yb - th * 0.45)]
        poly(cr, pts); setc(cr, mix(col, shade(col, 0.82), r.uniform(0, 0.6))); cr.fill_preserve()
        setc(cr, ink); cr.set_line_width(lw); cr.stroke()
        # the snow load: a thick cap down the shoulders, dripping in lobes
        sl, sr_ = r.uniform(0.6, 0.85), r.uniform(0.6, 0.85)
        sp = [(cx, top - 1), (cx - wi * sl, yb - th * (1 - sl) * 0.9)]
        for m in range(1, 4):
            u = m / 4
            sp.append((cx - wi * sl * (1 - u), yb - th * (1 - sl * (1 - u)) * 0.9 + th * (0.22 if m % 2 else 0.1)))
        sp.append((cx + wi * sr_ * 0.33, yb - th * 0.7 + th * 0.2))
        sp.append((cx + wi * sr_, yb - th * (1 - sr_) * 0.9))
        smooth(cr, sp, t=0.3); setc(cr, snow); cr.fill()
    # snow-capped leader
    yb, wi, th = tiers[-1]
    poly(cr, [(cx - wi * 0.35, yb - th * 0.75), (cx, yb - th - h * 0.12), (cx + wi * 0.35, yb - th * 0.75)])
    setc(cr, snow); cr.fill_preserve(); setc(cr, ink); cr.set_line_width(lw); cr.stroke()


def forest_row(cr, r, y, hs, step, col, snow, ink, lw, haze=None):
    """A continuous forest edge: spruces packed so their skirts overlap, tall and short mixed,
    with a band of the same tone behind their feet so no sky shows between the trunks."""
    if haze:
        cr.rectangle(0, y - hs[0] * 0.45, 960, hs[0] * 0.5); setc(cr, haze); cr.fill()
    x = -30 + r.uniform(0, step[0])
    while x < 1000:
        snowy_spruce(cr, r, x, y + r.uniform(-6, 6), r.uniform(*hs), mix(col, "#ffffff", r.uniform(0, 0.08)),
                     wide=r.uniform(0.9, 1.2), snow=snow, ink=ink, lw=lw)
        x += r.uniform(*step)


def birch(cr, rng, x, y, h, lean=0.0):
    """A tall birch at the wood's edge: white stem with black bark marks, bare reddish crown."""
    top = (x + lean * h, y - h)
    w0 = max(5, h * 0.035)
    cr.move_to(x - w0, y); cr.curve_to(x - w0 * 0.8, y - h * 0.5, top[0] - 1.5, top[1] + h * 0.2, top[0], top[1])
    cr.curve_to(top[0] + 1.5, top[1] + h * 0.2, x + w0 * 0.8, y - h * 0.5, x + w0, y); cr.close_path()
    fs(cr, "#f1eee6", 1.3)
    for k in range(int(h / 16)):
        u = rng.uniform(0.05, 0.8)
        mx, my = x + lean * h * u, y - h * u
        ww = w0 * (1 - u * 0.7)
        line(cr, mx - ww * 0.9, my, mx + ww * rng.uniform(-0.2, 0.7), my - 1.5, "#2a2420", 1.8)
    for k in range(6):
        u = 0.5 + k * 0.07 + rng.uniform(-0.03, 0.03)
        mx, my = x + lean * h * u, y - h * u
        side = 1 if k % 2 else -1
        L = h * (0.24 - k * 0.025) * rng.uniform(0.8, 1.15)
        ex, ey = mx + side * L * 0.7, my - L * rng.uniform(0.8, 1.1)
        limb(cr, [(mx, my), (mx + side * L * 0.45, my - L * 0.35), (ex, ey)], 1.3, "#6a3a2e", 0.5)
        for j in range(3):
            v = 0.4 + j * 0.25
            px, py = mx + side * L * 0.7 * v, my - L * 0.9 * v
            line(cr, px, py, px + side * L * 0.2, py - L * 0.15, "#8a4e3e", 0.8)
        ellipse(cr, mx + side * L * 0.35, my - L * 0.12 - 2, L * 0.12, 1.8); setc(cr, "snow"); cr.fill()


def felled_spruce(cr, rng, cut, tip, col="#2f6a48"):
    """A felled spruce lying on its side: a bare brown butt with a pale cut end, then drooping
    snowy boughs shortening toward the tip. Boughs hang down under gravity, not round the axis."""
    (cx, cy), (tx, ty) = cut, tip
    L = math.hypot(tx - cx, ty - cy)
    ux, uy = (tx - cx) / L, (ty - cy) / L
    P = lambda t: (cx + ux * L * t, cy + uy * L * t)
    dark = shade(col, 0.7)
    # the trunk, tapering to the leader
    b0, b1 = P(0.0), P(1.0)
    nx, ny = -uy, ux
    r0, r1 = 8, 1.5
    poly(cr, [(b0[0] + nx * r0, b0[1] + ny * r0), (b1[0] + nx * r1, b1[1] + ny * r1),
              (b1[0] - nx * r1, b1[1] - ny * r1), (b0[0] - nx * r0, b0[1] - ny * r0)])
    fs(cr, "#7a5236", 1.4)
    # boughs from the tip back to the butt so each nearer, longer bough lies over the last
    n = 13
    for i in reversed(range(n)):
        t = 0.2 + 0.78 * i / (n - 1)
        ax, ay = P(t)
        Lb = 92 * (1.0 - t) ** 0.9 + 14
        for side, lift, k in ((-1, -0.62, 0.0), (1, 0.3, 0.05), (0, -0.15, 0.1)):
            jit = rng.uniform(0.85, 1.1)
            ex = ax + ux * Lb * 0.85 * jit + (side * 0.1) * Lb
            ey = ay + lift * Lb * jit + Lb * 0.25
            thick = 6 + Lb * 0.16
            cr.move_to(ax - ux * 4, ay - thick * 0.5)
            cr.curve_to(ax + ux * Lb * 0.3, ay + lift * Lb * 0.9 - thick * 0.3,
                        ex - ux * Lb * 0.2, ey - Lb * 0.25, ex, ey)
            # ragged underside of needles back to the trunk
            m = 4
            for j in range(1, m + 1):
                v = j / m
                px = ex + (ax - ex) * v; py = ey + (ay - ey) * v + thick * 0.4 * (1 - v)
                cr.line_to(px + ux * 3 + 2, py + thick * 0.55 * (1 - v * 0.5))
                cr.line_to(px, py)
            cr.close_path()
            fs(cr, mix(col, dark, rng.uniform(0, 0.45) + k), 1.2)
            if lift < 0:
                # snow lying along the top of the upturned bough
                cr.move_to(ax, ay - thick * 0.55)
                cr.curve_to(ax + ux * Lb * 0.3, ay + lift * Lb * 0.9 - thick * 0.55,
                            ex - ux * Lb * 0.25, ey - Lb * 0.3, ex - ux * 3, ey - 2)
                cr.curve_to(ex - ux * Lb * 0.3, ey - Lb * 0.12, ax + ux * Lb * 0.3, ay + lift * Lb * 0.7,
                            ax + 2, ay - thick * 0.1)
                cr.close_path(); setc(cr, "snow"); cr.fill()
    # the leader shoot
    poly(cr, [(b1[0] - ux * 16 + nx * 3, b1[1] - uy * 16 + ny * 3), (b1[0] + ux * 6, b1[1] + uy * 6),
              (b1[0] - ux * 16 - nx * 3, b1[1] - uy * 16 - ny * 3)]); fs(cr, col, 1.1)
    butt_end(cr, cut, tip)


def butt_end(cr, cut, tip, stub=0):
    """The sawn butt: a stub of bark-brown trunk reaching stub px past cut, and its pale face."""
    (cx, cy), (tx, ty) = cut, tip
    L = math.hypot(tx - cx, ty - cy)
    ux, uy = (tx - cx) / L, (ty - cy) / L
    nx, ny = -uy, ux
    if stub:
        ex, ey = cx - ux * stub, cy - uy * stub
        poly(cr, [(cx + nx * 8, cy + ny * 8), (ex + nx * 8, ey + ny * 8), (ex - nx * 8, ey - ny * 8),
                  (cx - nx * 8, cy - ny * 8)]); fs(cr, "#7a5236", 1.4)
        line(cr, ex + ux * 6 + nx * 6, ey + uy * 6 + ny * 6, ex + ux * 10 - nx * 5, ey + uy * 10 - ny * 5, "#4a3222", 1.1)
        cx, cy = ex, ey
    cr.save(); cr.translate(cx, cy); cr.rotate(math.atan2(uy, ux))
    ellipse(cr, 0, 0, 4, 8.5); fs(cr, "#f0d6a6", 1.4)
    ellipse(cr, 0, 0, 1.8, 4); setc(cr, "#c8a474"); cr.set_line_width(0.9); cr.stroke()
    cr.restore()


def bow_saw(cr, x, y, angle, s=1.0):
    """A wooden frame saw: two cheeks joined by a stretcher, the twisted cord and toggle on top,
    the toothed blade pulled taut along the bottom; (x, y) is the foot of the lower cheek."""
    cr.save(); cr.translate(x, y); cr.rotate(angle); cr.scale(s, s)
    # the blade with its teeth along the lower edge
    cr.rectangle(-4, -10, 96, 7); fs(cr, "#c8ccd2", 1.3)
    cr.move_to(-2, -3)
    for k in range(24):
        cr.line_to(k * 4 + 2, 1); cr.line_to(k * 4 + 4, -3)
    setc(cr, "#7a8088"); cr.set_line_width(1.1); cr.stroke()
    # the cheeks, the stretcher between them and the cord twisted tight with a toggle
    for cx in (0, 88):
        rrect(cr, cx - 3, -56, 7, 54, 2); fs(cr, "#b07a44", 1.3)
    cr.rectangle(2, -34, 84, 6); fs(cr, "#c08a50", 1.2)
    for k in range(6):
        line(cr, 2 + k * 14, -52, 10 + k * 14, -50, "#e8dcc0", 2.2)
    line(cr, 2, -51, 86, -51, "#8a7a60", 0.9)
    line(cr, 44, -58, 46, -40, "#8a5a30", 3)
    rrect(cr, -6, -4, 12, 16, 3); fs(cr, "#8a4e2a", 1.2)
    cr.restore()


def thermos(cr, x, y, s=1.0):
    rrect(cr, x - 8 * s, y - 40 * s, 16 * s, 40 * s, 4 * s); fs(cr, "#2f6a3c", 1.4)
    cr.rectangle(x - 8 * s, y - 30 * s, 16 * s, 5 * s); setc(cr, "#e8c25a"); cr.fill()
    rrect(cr, x - 7 * s, y - 48 * s, 14 * s, 9 * s, 2 * s); fs(cr, "#c62f2b", 1.3)


def draw(cr, rng):
    sky(cr, "grey")
    fr = rng_for(3536)
    # the far wood in the haze, row behind row, each a little nearer, greener and bluer-dark
    forest_row(cr, fr, 214, (80, 140), (26, 44), "#b4c4c8", "#e4eaf0", "#93a5ae", 0.9, haze="#b4c4c8")
    forest_row(cr, fr, 262, (100, 170), (30, 52), "#8fa8ac", "#e8eef3", "#6e8790", 1.0, haze="#8fa8ac")
    forest_row(cr, fr, 304, (110, 180), (36, 60), "#6d8f8a", "#edf1f5", "#4e6a68", 1.1)
    ground(cr, 300, "#e9edf2", "#c8d2de", rng=rng, wave=3)
    # the wood behind the clearing: a few nearer spruces of every size standing out of the edge
    cols = ["#4f7a62", "#46705a", "#5a8068", "#3f6a52", "#557a5e"]
    # uneven: a giant, a gap of snow, a clump of youngsters, two birches showing white against the dark
    back = [(90, 322, 96), (470, 330, 74), (800, 318, 130), (-10, 356, 250), (205, 346, 176), (300, 352, 120),
            (340, 350, 96), (620, 340, 210), (700, 358, 140), (900, 362, 236), (975, 344, 150)]
    br = rng_for(3539)
    for i, (x, y, h) in enumerate(back):
        dx, dy, hf = rng.uniform(-12, 12), rng.uniform(-6, 6), rng.uniform(0.9, 1.1)
        snowy_spruce(cr, br, x + dx, y + dy, h * hf * 0.9, cols[i % len(cols)], wide=br.uniform(0.8, 1.25),
                     ink=shade(cols[i % len(cols)], 0.5), lw=1.3)
    birch(cr, rng_for(3540), 530, 372, 200, lean=0.03)
    birch(cr, rng_for(3541), 566, 366, 150, lean=-0.05)
    birch(cr, rng_for(3542), 760, 370, 176, lean=0.02)
    ground(cr, 380, rng=rng, wave=4)
    snow_texture(cr, rng_for(6035), 0, 390, 960, 470)
    # the track the horse came in by, and the drag mark of the tree
    path_track(cr, [(980, 420), (820, 470), (660, 520), (520, 540)], 70, "#d4dce8")
    path_track(cr, [(980, 428), (820, 478), (660, 528)], 4, "snow_sh2")
    path_track(cr, [(520, 480), (440, 540), (300, 600), (130, 650)], 34, "#d4dce8")
    footprints(cr, [(520 - k * 14, 486 + k * 12) for k in range(8)], 0.9)
    # fox prints across the clearing and the fox itself, nose down
    for k in range(12):
        ellipse(cr, 130 + k * 24, 428 + (k % 2) * 5 - k * 0.8, 2.6, 1.8); setc(cr, "snow_sh"); cr.fill()
    fox(cr, 236, 410, 0.8, facing=1)
    # older stumps in the clearing; the fresh one where the tree came down
    stump(cr, 110, 470, 46, 22)
    stump(cr, 590, 412, 34, 16)
    squirrel(cr, 590, 396, 0.8, -1)
    # a thicket of young spruce left standing for next year, in the middle of the clearing
    for (yx, yy, yh) in ((648, 452, 92), (690, 462, 70), (614, 466, 58)):
        wild_fir(cr, rng, yx, yy, yh, "#3a6c4a", width=0.62, lw=1.1)
    bush(cr, rng, 720, 474, 50, col="#4a6a50", kind="juniper")
    footprints(cr, [(560 + k * 20, 482 + k * 4 + (k % 2) * 5) for k in range(5)], 0.65)

    penguin(cr, 132, 450, 0.46, facing="left")      # perched on the old stump by the axe
    # the old nisse resting on a stump at the edge of the clearing, pouring from his thermos
    wild_fir(cr, rng, 985, 560, 300, "#2d5e40", lean=-0.04, width=0.5)
    # the whole party stands together in the middle of the clearing, a little way off
    cr.save(); cr.translate(54, -30); cr.scale(0.9, 0.9)
    # the horse, harnessed to the sledge, with the son holding its bridle
    sl = sledge(cr, 536, 590, 1.7, col="#2f6a3c", facing="right")
    # a folded horse blanket and a coil of rope ready to lash the tree down
    sx, sy = sl["seat"]
    rrect(cr, sx - 78, sy - 13, 68, 14, 4); fs(cr, "#b8342a", 1.4)
    for k in range(4):
        line(cr, sx - 72 + k * 17, sy - 13, sx - 72 + k * 17, sy + 1, "#f2e6d2", 1.6, 0.8)
    for k in range(3):
        ellipse(cr, sx + 34, sy - 8, 22 - k * 4, 8 - k * 1.5); setc(cr, "ink"); cr.set_line_width(4.2); cr.stroke()
        ellipse(cr, sx + 34, sy - 8, 22 - k * 4, 8 - k * 1.5); setc(cr, "#c8a868"); cr.set_line_width(2.4); cr.stroke()
    # and a little one already aboard, for Grandmother's window
    cr.save(); cr.translate(sx - 60, sy - 10); cr.rotate(1.62)
    spruce(cr, rng_for(3537), 0, 0, 120, "#3a7a50", snow=True, wide=0.9)
    cr.restore()
    # the shafts: a pair of poles bolted to the sledge's nose, carried in the saddle loops
    shaft_far = [(626, 548), (796, 497)]
    limb(cr, shaft_far, 6, shade("#9a6a3a", 0.8), 1.4)
    hs = horse(cr, 720, 588, 1.36, facing="right", body="#c8a070", mane="#f3e8cf", harness="#b8342a",
               head="down", legs="stand", trace_to=(sl["rope"][0] - 4, sl["rope"][1]))
    bit = hs.get("bit", hs["nose"])
    shaft = [(614, 556), (800, 502)]
    limb(cr, shaft, 7, "#9a6a3a", 1.5)
    circle(cr, 618, 555, 5); fs(cr, "#4a4a55", 1.3)
    rrect(cr, 729, 508, 12, 22, 3); fs(cr, "#b8342a", 1.3)
    circle(cr, 735, 519, 2.4); fs(cr, "gold", 0.8)
    son = person(cr, 862, 628, 1.2, child=True, facing="left", coat="#3a5a8c", hat="bobble", scarf="gold",
                 arms=((-6, -40), (20, -38)), lean=6, grab=(None, (bit[0] + 4, bit[1] + 2)), look_back=False)
    grip(cr, son, "rhand")
    # the felled spruce, butt end in Father's hands, its top dragging through the snow
    fx, fy = 430, 626
    cut = (fx - 40, fy - 90)
    tip = (170, 600)
    ang = math.atan2(tip[1] - cut[1], tip[0] - cut[0]) + math.pi / 2
    felled_spruce(cr, rng_for(3535), cut, tip)
    # Mother takes the middle so the three of them can swing it up onto the sledge
    mo = person(cr, 326, 642, 1.3, facing="right", coat="#2f5a7a", hat="#e8d8b8", scarf="#c8463a", skirt=True,
                lean=8, grab=((296, 562), (318, 556)), mouth="open")
    grip(cr, mo, "lhand"); grip(cr, mo, "rhand")
    # the daughter lifts the top half so it does not snag
    d = person(cr, 234, 638, 1.2, child=True, facing="right", coat="#c62f2b", hat="#f3e8cf", skirt=True,
               scarf="green", lean=10, grab=((242, 580), (258, 577)))
    grip(cr, d, "lhand"); grip(cr, d, "rhand")
    f = person(cr, fx, fy, 1.45, facing="right", pose="haul", coat="#5a3a28", hat="#2f6a3c", scarf="red",
               grab=(cut, (cut[0] + 10, cut[1] - 4)))
    # the butt sticks out just past his fists, the fresh sawn face showing pale
    butt_end(cr, cut, tip, stub=24)
    grip(cr, f, "lhand"); grip(cr, f, "rhand")
    cr.restore()
    cr.save(); cr.translate(-60, 140)
    stump(cr, 300, 478, 52, 24)
    e = elf(cr, 300, 456, 0.85, facing="right", legs="sit", arms="hold", coat="#6d7f96", beard=True, cap="red",
            tilt=-6)
    cr.rectangle(e["rhand"][0] - 4, e["rhand"][1] - 9, 8, 9); fs(cr, "red", 1.1)
    for k in range(2):
        hx, hy = e["rhand"]
        cr.move_to(hx + k * 4, hy - 12)
        cr.curve_to(hx - 4 + k * 4, hy - 20, hx + 6 + k * 4, hy - 24, hx + k * 4, hy - 32)
        setc(cr, "white", 0.7); cr.set_line_width(1.4); cr.stroke()
    thermos(cr, 342, 484, 0.8)
    basket(cr, 258, 484, 46, "bread")
    bird(cr, 372, 486, 1.0, kind="bullfinch", facing="left")
    cr.restore()
    # the fresh stump in the foreground, sawdust round it, the axe bitten in and the saw leant on it
    stump(cr, 600, 612, 62, 22, fresh=True)
    for i in range(22):
        circle(cr, 600 + rng.uniform(-44, 44), 616 + rng.uniform(-3, 10), rng.uniform(1.2, 2.8))
        setc(cr, "#e3c28e"); cr.fill()
    axe(cr, 618, 560, 0.5 + math.pi, 1.0)
    bow_saw(cr, 560, 630, -1.25, 1.0)
    log_pile(cr, 842, 628, n=3, w=150, r=12)
    wild_fir(cr, rng, -5, 520, 300, "#285c3a", lean=0.03, width=0.5)
    snowfall(cr, rng, 140, alpha=(0.5, 0.9))
