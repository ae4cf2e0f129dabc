"""At dusk Santa feeds his reindeer carrots in the forest clearing by his log cabin."""
import math
from lib import *
from lib_extra import deer, stool

NAME = "Santa and the reindeer"


def carrot(cr, x, y, ang=0.3, s=1.0):
    cr.save(); cr.translate(x, y); cr.rotate(ang)
    poly(cr, [(0, -5 * s), (34 * s, 0), (0, 5 * s)]); fs(cr, "#ee8a2a", 1.2)
    for a in (-0.5, 0, 0.5):
        line(cr, 0, 0, -12 * s, a * 12 * s, "green", 2.2)
    cr.restore()


def hay_patch(cr, rng, x, y, w):
    """A forkful of hay tossed down on the snow."""
    ellipse(cr, x, y, w / 2, w / 7); fs(cr, "#d9b84a", 1.4)
    for _ in range(14):
        a, b = x + rng.uniform(-w / 2, w / 2), y + rng.uniform(-w / 10, w / 12)
        line(cr, a, b, a + rng.uniform(-9, 9), b - rng.uniform(2, 7), "#b8922e", 1.3)


def _cubic(p, t):
    u = 1 - t
    return (u ** 3 * p[0][0] + 3 * u * u * t * p[1][0] + 3 * u * t * t * p[2][0] + t ** 3 * p[3][0],
            u ** 3 * p[0][1] + 3 * u * u * t * p[1][1] + 3 * u * t * t * p[2][1] + t ** 3 * p[3][1])


def _tube(cr, p, w0, w1, n=24):
    """Outline of a tapering tube along a cubic curve."""
    left, right = [], []
    for i in range(n + 1):
        t = i / n
        a, b = _cubic(p, max(t - 0.01, 0)), _cubic(p, min(t + 0.01, 1))
        x, y = _cubic(p, t)
        dx, dy = b[0] - a[0], b[1] - a[1]
        d = math.hypot(dx, dy) or 1
        w = (w0 + (w1 - w0) * t) / 2
        left.append((x - dy / d * w, y + dx / d * w))
        right.append((x + dy / d * w, y - dx / d * w))
    poly(cr, left + right[::-1])


def _ink_fill(cr, paths, col, lw):
    """Stroke every path wide in ink, then fill them all: one seamless silhouette."""
    for pth in paths:
        pth(); setc(cr, "ink"); cr.set_line_width(lw * 2); cr.set_line_join(1); cr.stroke()
    for pth in paths:
        pth(); setc(cr, col); cr.fill()


def _spline(pts, n=10):
    """Catmull-Rom through the joints, so knees and hocks are soft bends, not hinges."""
    ext = [pts[0]] + list(pts) + [pts[-1]]
    out = []
    for i in range(1, len(ext) - 2):
        p0, p1, p2, p3 = ext[i - 1], ext[i], ext[i + 1], ext[i + 2]
        for k in range(n):
            t = k / n
            out.append(tuple(0.5 * (2 * p1[j] + (-p0[j] + p2[j]) * t + (2 * p0[j] - 5 * p1[j] + 4 * p2[j] - p3[j]) * t * t
                                    + (-p0[j] + 3 * p1[j] - 3 * p2[j] + p3[j]) * t ** 3) for j in (0, 1)))
    out.append(pts[-1])
    return out


def _leg(cr, pts, widths, col, hoof, lw, muscle=1.7):
    """One smooth leg: a thick muscled thigh or forearm tapering into a slim cannon bone."""
    c = _spline(pts)
    w_top, w_low = widths[0][0], widths[-1][1]
    n = len(c) - 1
    left, right = [], []
    for i, (x, y) in enumerate(c):
        a, b = c[max(i - 1, 0)], c[min(i + 1, n)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        d = math.hypot(dx, dy) or 1
        t = i / n
        # the muscle fills the upper third, then the leg runs slim down to the fetlock
        w = (w_low + (w_top - w_low) * max(0.0, 1 - t * muscle) ** 1.3) / 2
        if t < 0.12:  # round the top over like a muscle, no sawn-off stump on the body
            w *= math.sqrt(max(0.0, 1 - ((0.12 - t) / 0.13) ** 2)) * 0.6 + 0.4
        left.append((x - dy / d * w, y + dx / d * w))
        right.append((x + dy / d * w, y - dx / d * w))
    shape = lambda: poly(cr, left + right[::-1])
    _ink_fill(cr, [shape], col, lw)
    fx, fy = pts[-1]
    ellipse(cr, fx, fy - 5, 9, 5); fs(cr, "#e8dcc4", lw * 0.6)  # the pale fetlock tuft
    poly(cr, [(fx - 8, fy - 2), (fx + 10, fy - 2), (fx + 13, fy + 8), (fx - 9, fy + 8)]); fs(cr, hoof, lw)
    line(cr, fx + 2, fy - 1, fx + 3, fy + 8, "ink", lw * 0.6)


def _antler(cr, root, beam, tines, col, lw):
    """A curved beam with tines branching off it, each tine a small curve of its own."""
    def strokes(width, c):
        setc(cr, c); cr.set_line_cap(1); cr.set_line_join(1)
        cr.move_to(*root); cr.curve_to(*beam[0], *beam[1], *beam[2])
        cr.set_line_width(width); cr.stroke()
        full = [root] + beam
        for t, dx, dy in tines:
            x, y = _cubic(full, t)
            cr.move_to(x, y); cr.curve_to(x + dx * 0.2, y + dy * 0.6, x + dx * 0.6, y + dy, x + dx, y + dy)
            cr.set_line_width(width * 0.75); cr.stroke()
    strokes(9 + lw * 2, "ink")
    strokes(9, col)


def big_reindeer(cr, x, y, s, body="#8a5b36", harness="red", dip=22):
    """The big reindeer stretching for Santa's carrot, facing left: deep chest, a neck thick at
    the shoulders curving up to the head, jointed legs, branching antlers."""
    lw = 2.2 / s
    dark, pale, hoof = shade(body, 0.78), "#eadfca", "#3a2a22"
    antler_c = "#dcc79c"
    HD = dip  # the head dipped towards the carrot
    cr.save(); cr.translate(x, y); cr.scale(-s, s)
    # far legs, in shadow: front planted, hind pushing
    _leg(cr, [(56, -112), (66, -80), (64, -44), (70, -12), (72, 0)], [(34, 16), (12, 11), (10, 11)], dark, hoof, lw, 2.1)
    _leg(cr, [(-100, -120), (-92, -88), (-124, -52), (-108, -12), (-104, 0)], [(42, 16), (12, 11), (10, 11)], dark, hoof, lw, 1.9)
    # far antler behind the head
    cr.save(); cr.translate(0, HD)
    _antler(cr, (178, -226), [(176, -262), (140, -270), (150, -316)],
            [(0.15, 22, -18), (0.5, -20, -22), (0.72, 18, -20), (1.0, 14, -10)], shade(antler_c, 0.82), lw)
    cr.restore()
    neck = [(40, -120), (118, -140), (130, -172 + (HD - 22) * 0.6), (176, -186 + (HD - 22))]

    def body_path():
        # a barrel of a winter body: high withers, a dip behind them, a round rump, a deep belly
        cr.move_to(-100, -158)
        cr.curve_to(-60, -166, -10, -158, 36, -176)
        cr.curve_to(70, -190, 104, -160, 106, -124)
        cr.curve_to(108, -92, 90, -72, 60, -70)
        cr.curve_to(20, -68, -30, -80, -64, -96)
        cr.curve_to(-90, -108, -116, -104, -128, -124)
        cr.curve_to(-136, -144, -122, -160, -100, -158)
        cr.close_path()

    def head_path():
        cr.save(); cr.translate(0, HD)
        smooth(cr, [(160, -216), (184, -234), (206, -222), (236, -200), (238, -188), (214, -182),
                    (184, -186), (164, -196)])
        cr.restore()

    # near legs go under the body, so thigh and forearm swell out of it with no seam
    _leg(cr, [(60, -130), (82, -84), (88, -46), (96, -14), (100, 0)], [(50, 16), (12, 12), (10, 12)], body, hoof, lw, 2.0)
    _leg(cr, [(-82, -136), (-64, -92), (-98, -54), (-84, -14), (-80, 0)], [(62, 16), (13, 12), (10, 12)], body, hoof, lw, 1.8)
    _ink_fill(cr, [body_path, lambda: _tube(cr, neck, 84, 34), head_path], body, lw)
    # winter coat: a shaggy pale ruff down the throat
    for k in range(12):
        mx, my = _cubic([(90, -100), (116, -124), (128, -150), (152, -166)], k / 11)
        ellipse(cr, mx + 2, my + 4, 13 - k * 0.6, 10 - k * 0.4); fs(cr, pale, 0)
    for k in range(6):
        mx, my = _cubic([(90, -100), (116, -124), (128, -150), (152, -166)], k / 5)
        line(cr, mx + 6, my + 4, mx + 4, my + 16 - k, shade(pale, 0.8), lw * 0.7)
    smooth(cr, [(-50, -90), (0, -76), (56, -76), (0, -78)]); fs(cr, shade(body, 1.25), 0)
    smooth(cr, [(-30, -164), (20, -172), (50, -180), (20, -166)]); fs(cr, shade(body, 1.12), 0)  # light along the back
    ellipse(cr, -118, -134, 13, 18); fs(cr, pale, 0)
    smooth(cr, [(-124, -156), (-140, -152), (-130, -140)]); fs(cr, pale, lw * 0.8)  # tail
    # the haunch and shoulder lines, so the legs grow out of the body
    for pts in (((-60, -150), (-54, -110), (-78, -92)), ((40, -150), (52, -110), (60, -90))):
        cr.move_to(*pts[0]); cr.curve_to(*pts[0], *pts[1], *pts[2])
        setc(cr, shade(body, 0.85)); cr.set_line_width(lw); cr.stroke()
    # harness collar with bells across the neck
    a, b = _cubic(neck, 0.3), _cubic(neck, 0.38)
    cr.save(); cr.translate(*a); cr.rotate(math.atan2(b[1] - a[1], b[0] - a[0]) + math.pi / 2)
    rrect(cr, -40, -6, 80, 12, 5); fs(cr, harness, lw)
    for k in (-22, 0, 22):
        circle(cr, k, 8, 5); fs(cr, "gold", lw * 0.7)
    cr.restore()
    cr.save(); cr.translate(0, HD)
    # face: eye, ear, nostril, a mouth opening for the carrot
    smooth(cr, [(170, -222), (152, -240), (132, -250), (148, -226)]); fs(cr, body, lw)
    smooth(cr, [(164, -226), (146, -240), (154, -230)]); fs(cr, "#c89a8a", 0)
    circle(cr, 192, -212, 4); fs(cr, "ink", 0)
    circle(cr, 193.5, -213.5, 1.3); setc(cr, "white"); cr.fill()
    line(cr, 184, -219, 198, -220, "ink", lw * 0.8)
    ellipse(cr, 234, -195, 6, 5); fs(cr, "#3a2a22", 0)
    line(cr, 214, -186, 236, -184, "ink", lw)
    # near antler
    _antler(cr, (188, -228), [(196, -268), (158, -282), (176, -330)],
            [(0.12, 26, -12), (0.45, -26, -20), (0.65, 24, -22), (0.85, -18, -16), (1.0, 16, -6)], antler_c, lw)
    cr.restore()
    cr.restore()

    def C(px, py):
        return (x - px * s, y + py * s)
    return {"nose": C(238, -190 + HD), "rump": C(-100, -120), "back": C(0, -162), "flank": C(-20, -116)}


def hoof_prints(cr, pts, s=1.0):
    """Cloven slots pressed into the snow along a path, alternating left and right."""
    for i, (x, y) in enumerate(pts):
        off = 5 * s if i % 2 else -5 * s
        for dx in (-2.2 * s, 2.2 * s):
            ellipse(cr, x + dx, y + off, 1.9 * s, 3.2 * s)
            setc(cr, "#9aa6c4", 0.75); cr.fill()


def log_stable(cr, rng, x0, x1, base, wall_h, roof_h):
    """Santa's reindeer stable: a low timber house of round logs notched at the corners, a deep
    snow-laden turf roof, antlers over the wide lit door and a hay hatch in the gable."""
    w = x1 - x0
    top = base - wall_h
    ridge = ((x0 + x1) / 2, top - roof_h)
    # gable end of logs
    poly(cr, [(x0 + 10, top), ridge, (x1 - 10, top)]); fs(cr, "#7a4e2e", 1.8)
    cr.rectangle(x0, top, w, wall_h); fs(cr, "#8a5a34", 1.8)
    n = int(wall_h / 15)
    for k in range(n + 1):
        ly = top + k * wall_h / n
        line(cr, x0, ly, x1, ly, "#5e3a22", 1.4)
        line(cr, x0 + 4, ly + 3, x1 - 4, ly + 3, "#a87448", 1.2)
    for k in range(1, 7):
        ly = top - k * 15
        half = (w / 2 - 10) * (1 - k * 15 / roof_h)
        if half > 8:
            line(cr, ridge[0] - half, ly, ridge[0] + half, ly, "#5e3a22", 1.3)
    # log ends sticking out at both corners
    for cx in (x0 - 6, x1 + 6):
        for k in range(n):
            ly = top + (k + 0.5) * wall_h / n
            circle(cr, cx, ly, 7.5); fs(cr, "#d8b080", 1.2)
            circle(cr, cx, ly, 3); setc(cr, "#a87448"); cr.stroke()
    # the roof seen end-on: a thick turf band along both slopes under a deep cap of snow
    poly(cr, [(x0 - 30, top + 10), (ridge[0], ridge[1] - 8), (x1 + 30, top + 10),
              (x1 + 4, top + 10), (ridge[0], ridge[1] + 18), (x0 - 4, top + 10)]); fs(cr, "#4a3a2e", 1.8)
    for t in (0.3, 0.6):
        line(cr, x0 - 30 + (ridge[0] - x0 + 30) * t, top + 10 - (top + 18 - ridge[1]) * t,
             x0 - 4 + (ridge[0] - x0 + 4) * t, top + 10 - (top - 8 - ridge[1]) * t, "#6a5440", 1.4)
        line(cr, x1 + 30 - (x1 + 30 - ridge[0]) * t, top + 10 - (top + 18 - ridge[1]) * t,
             x1 + 4 - (x1 + 4 - ridge[0]) * t, top + 10 - (top - 8 - ridge[1]) * t, "#6a5440", 1.4)
    roof_snow(cr, [(x0 - 34, top + 10), (ridge[0], ridge[1] - 12), (x1 + 34, top + 10)], 26, rng)
    icicles(cr, rng, x0 - 20, x1 + 20, top + 18, 16, 18)
    # hay hatch in the gable
    hx, hy = ridge[0], top - roof_h * 0.42
    rrect(cr, hx - 26, hy - 22, 52, 40, 3); fs(cr, "#3a2418", 1.6)
    hay_pile(cr, rng, hx, hy + 18, 52, 22)
    rrect(cr, hx + 26, hy - 22, 18, 40, 2); fs(cr, "#9a6a40", 1.4)  # the hatch door swung open
    # wide door, open and lit, with a stall and a manger of hay inside
    dx0, dx1 = ridge[0] - 62, ridge[0] + 62
    cr.rectangle(dx0, top + 22, dx1 - dx0, wall_h - 22); fs(cr, "#ffd98a", 1.8)
    glow(cr, ridge[0], base - 40, 120, "warm", 0.45)
    cr.rectangle(dx0 + 6, base - 60, dx1 - dx0 - 12, 14); fs(cr, "#b0804a", 1.2)
    for k in range(5):
        line(cr, dx0 + 14 + k * 22, base - 60, dx0 + 14 + k * 22, base - 8, "#8a5a34", 3)
    hay_pile(cr, rng, ridge[0], base - 60, 90, 20)
    rrect(cr, dx0 - 18, top + 22, 18, wall_h - 22, 2); fs(cr, "#6a4228", 1.6)  # door leaves folded back
    rrect(cr, dx1, top + 22, 18, wall_h - 22, 2); fs(cr, "#6a4228", 1.6)
    # antlers over the door, and a wreath
    for sx in (-1, 1):
        cr.move_to(ridge[0], top + 8)
        cr.curve_to(ridge[0] + sx * 16, top - 6, ridge[0] + sx * 34, top - 4, ridge[0] + sx * 44, top - 24)
        setc(cr, "ink"); cr.set_line_width(7); cr.stroke()
        cr.move_to(ridge[0], top + 8)
        cr.curve_to(ridge[0] + sx * 16, top - 6, ridge[0] + sx * 34, top - 4, ridge[0] + sx * 44, top - 24)
        setc(cr, "#e0cca0"); cr.set_line_width(4); cr.stroke()
        for t in (18, 32):
            line(cr, ridge[0] + sx * t, top - 2, ridge[0] + sx * (t + 4), top - 18, "#e0cca0", 3)
    circle(cr, ridge[0], top + 6, 7); fs(cr, "wood_lt", 1.2)
    # small window with a candle on the left, a hay rack on the right wall
    window(cr, x0 + 26, top + 34, 40, 40, lit=True, frame="#f0e2c8", candle=True)
    rack_x = x1 - 58
    poly(cr, [(rack_x - 30, top + 40), (rack_x + 30, top + 40), (rack_x + 22, top + 82), (rack_x - 22, top + 82)])
    fs(cr, "#c9a44a", 1.4)
    for k in range(7):
        line(cr, rack_x - 28 + k * 9, top + 40, rack_x - 20 + k * 7, top + 82, "#6a4228", 2)
    return {"hatch": (hx, hy + 10), "door": (ridge[0], base)}


def draw(cr, rng):
    sky(cr, "dusk")
    stars(cr, rng, 50, y1=180, big=5)
    moon(cr, 470, 70, 28)
    flock(cr, rng, 330, 120, 5, 8, col="#3a3050", facing="right")
    hills(cr, rng, 290, 40, "#efe6ee", "#c8b8d0", bumps=2)
    far_firs(cr, rng, 320, 0, 960, (60, 120), "#4a5a7a", snow=True)
    st = log_stable(cr, rng, 630, 900, 392, 124, 120)
    ground(cr, 380, rng=rng, wave=4)
    path_track(cr, [(765, 400), (720, 470), (560, 560), (420, 650)], 60)
    fence(cr, 0, 330, 430, 40)
    # Pibbo has climbed into the hay loft and peers out of the hatch
    hx, hy = st["hatch"]
    penguin(cr, hx - 6, hy + 2, 0.56, facing="left", pose="front")
    hay_pile(cr, rng, hx - 6, hy + 10, 46, 9)
    # the sleigh waits unhitched by the fence for tomorrow night
    sleigh(cr, 420, 404, 0.62, facing="right", sack=True)
    ellipse(cr, 420, 406, 70, 6); setc(cr, "snow_sh", 0.6); cr.fill()
    # a hitching post with a hook arm: the lantern hangs from it
    cr.rectangle(541, 352, 9, 96); fs(cr, "wood_dk", 1.6)
    cr.rectangle(538, 352, 40, 7); fs(cr, "wood_dk", 1.4)
    ellipse(cr, 553, 351, 16, 4); setc(cr, "snow"); cr.fill()
    line(cr, 570, 359, 570, 368, "#2e3038", 2)
    lantern(cr, 570, 368, 0.9, hanging=True)
    glow(cr, 570, 398, 70, "warm", 0.35)
    hay_bale(cr, 930, 440, 100, 50)
    # reindeer: one grazing by the fence, one nosing at the hay, the big one bowing for a carrot
    deer(cr, 146, 474, 1.06, facing="right", head="down", legs="stand", body="#7a5030", style=1,
         build=1.15)
    hoof_prints(cr, [(770 + k * 17, 612 - k * 13 + (k % 2) * 3) for k in range(10)], 1.2)
    hoof_prints(cr, [(380 + k * 24, 520 + k * 2) for k in range(9)], 1.0)
    hay_patch(cr, rng, 842, 484, 50)
    deer(cr, 900, 482, 0.92, facing="left", body="#b08560", legs="walk", head="down", style=2,
         antlers=0.85, blanket="#3a6a9a", build=1.05)
    # an elf on a milking stool brushes the big one's winter coat
    r = big_reindeer(cr, 660, 596, 1.05, dip=84)
    nx, ny = r["nose"]
    bx, by = r["flank"]
    stool(cr, 704, 600, 30, 44, "wood_lt")
    e = elf(cr, 706, 572, 1.25, facing="left", coat="#5a8a5a", legs="tiptoe", lean=8, tilt=-10,
            grab=((712, 528), (bx + 2, 516)))
    rrect(cr, bx - 12, 512, 26, 11, 3); fs(cr, "wood", 1.2)
    for k in range(5):
        line(cr, bx - 10 + k * 5, 523, bx - 10 + k * 5, 530, "#3a2a20", 1.2)
    grip(cr, e, "rhand")
    # Santa steps in, bends to the lowered head and offers a carrot from his basket
    sx = nx - 104
    s = santa(cr, sx, 614, 1.45, facing="right", legs="walk", turn="three", lean=14, tilt=8,
              grab=((sx - 18, 556), (nx - 26, ny + 12)))
    carrot(cr, nx - 26, ny + 8, -0.1, 1.3)
    grip(cr, s, "rhand")
    basket(cr, sx - 18, 598, 64)
    for i in range(5):
        carrot(cr, sx - 40 + i * 9, 574 - (i % 2) * 4, -1.1 + i * 0.25, 0.8)
    grip(cr, s, "lhand")
    # the old elf trudges over with a full bucket of carrots
    e2 = elf(cr, 196, 590, 1.2, facing="right", legs="walk", lean=12, coat="#8a4a5a", beard=True,
             scarf="#e0b040", grab=((220, 552), (228, 552)))
    bucket(cr, 224, 578, 0.9, "#8a8f98")
    for i in range(4):
        carrot(cr, 212 + i * 6, 550, -1.2 + i * 0.2, 0.8)
    grip(cr, e2, "rhand")
    footprints(cr, [(160 - k * 20, 594 + k * 8) for k in range(5)], 0.8)
    bird(cr, 470, 560, 0.9, facing="right", kind="sparrow")
    for k in range(4):
        circle(cr, 488 + k * 6, 560 + (k % 2) * 2, 1.4); setc(cr, "#b08a40"); cr.fill()
    # near the eye: a hay sledge bottom left, a drift bottom right, a weeping birch over the top left
    fir(cr, 30, 470, 160)
    sledge(cr, 92, 634, 1.5, col="#7a4a2a")
    hay_bale(cr, 80, 610, 96, 40)
    hay_bale(cr, 100, 572, 80, 36)
    cat(cr, 118, 536, 0.8, fur="#d9883c", sleeping=True)
    fg_snowbank(cr, rng, 760, 990, 606)
    bucket(cr, 880, 630, 1.1, "#7a8fa8")
    ellipse(cr, 880, 630 - 33, 16, 4.4); fs(cr, "#d8b86a", 1.0)
    for k in range(7):
        circle(cr, 870 + k * 3.3, 596 + (k % 2), 1.3); setc(cr, "#b08a40"); cr.fill()
    bird(cr, 894, 594, 1.1, facing="left", kind="bullfinch")
    for i in range(5):
        carrot(cr, 380 + i * 16, 632 - (i % 2) * 6, rng.uniform(-0.5, 0.5), 0.9)
    corner_branch(cr, rng, -30, 4, 330, 0.1, kind="birch")
    snowfall(cr, rng, 90)
