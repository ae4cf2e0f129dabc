"""On a bright frosty day a nisse rows across the open fjord with a little Christmas tree and
presents in his boat, while the elves on the jetty wave him in and swans glide by."""
import math
from lib import *
from lib_extra import barrel

NAME = "The elf in the boat"


def swan(cr, x, y, s=1.0, facing=1):
    cr.save(); cr.translate(x, y); cr.scale(s * facing, s)
    smooth(cr, [(-26, -4), (-20, -18), (6, -20), (20, -10), (22, -2), (0, 2), (-20, 2)]); fs(cr, "white", 1.4)
    cr.move_to(14, -12); cr.curve_to(26, -24, 10, -36, 20, -46)
    setc(cr, "ink"); cr.set_line_width(6.5); cr.stroke()
    cr.move_to(14, -12); cr.curve_to(26, -24, 10, -36, 20, -46)
    setc(cr, "white"); cr.set_line_width(4); cr.stroke()
    poly(cr, [(20, -48), (30, -44), (20, -42)]); fs(cr, "ochre", 1.0)
    circle(cr, 21, -46, 1.2); fs(cr, "ink", 0)
    cr.restore()


def floe(cr, x, y, w):
    smooth(cr, [(x - w / 2, y), (x - w * 0.3, y - 7), (x + w * 0.2, y - 8), (x + w / 2, y - 2),
                (x + w * 0.3, y + 5), (x - w * 0.3, y + 4)])
    fs(cr, "#f3f7fa", 1.4)
    ellipse(cr, x, y + 6, w * 0.45, 2.5); setc(cr, "#3e6a90", 0.6); cr.fill()


def jetty(cr, x0, x1, y, h=14):
    for px in range(int(x0) + 10, int(x1), 46):
        cr.rectangle(px, y, 10, 70); fs(cr, "wood_dk", 1.4)
    cr.rectangle(x0, y - h, x1 - x0, h); fs(cr, "wood_lt", 1.8)
    for px in range(int(x0), int(x1), 22):
        line(cr, px, y - h, px, y, "ink", 0.8)
    rrect(cr, x0 - 2, y - h - 6, x1 - x0 + 4, 8, 4); fs(cr, "snow", 1.0)


def rowboat_shape(x, y, L, h):
    """Outline points of a clinker rowing boat seen a little from above, bow to the right,
    waterline at y."""
    def near_y(px):
        t = (px - (x - L / 2)) / L
        return y - h * (0.95 - 0.55 * math.sin(t * math.pi) ** 0.8 + 0.35 * max(0.0, t - 0.6) ** 1.5 * 4)
    stern_n, stern_f = (x - L / 2, y - h * 0.95), (x - L / 2 + 14, y - h * 1.28)
    stem = (x + L / 2 + 8, y - h * 1.5)
    near = [(x - L / 2 + L * i / 12, near_y(x - L / 2 + L * i / 12)) for i in range(12)] + [stem]
    far = [(x - L / 2 + 14 + (L - 6) * i / 12, y - h * (1.28 - 0.3 * math.sin(i / 12 * math.pi)) - h * 0.25 *
            max(0, i / 12 - 0.6)) for i in range(12)] + [stem]
    keel = [stem, (x + L * 0.44, y - h * 0.2), (x + L * 0.3, y + h * 0.28), (x - L * 0.3, y + h * 0.3),
            (x - L / 2 + 6, y + h * 0.05), stern_n]
    return {"near": near, "far": far, "keel": keel, "near_y": near_y, "x": x, "y": y, "L": L, "h": h,
            "stern_f": stern_f}


def hull_path(cr, B):
    cr.move_to(*B["near"][0])
    for p in B["near"][1:]:
        cr.line_to(*p)
    for p in B["keel"][1:]:
        cr.line_to(*p)
    cr.close_path()


def inside(cr, B):
    """The boat's inside between the far and the near gunwale, with ribs and the thwart."""
    cr.move_to(*B["near"][0]); cr.line_to(*B["stern_f"])
    for p in B["far"][1:]:
        cr.line_to(*p)
    for p in reversed(B["near"][:-1]):
        cr.line_to(*p)
    cr.close_path(); fs(cr, "#8a5a36", 1.6)
    for p, q in zip(B["far"][1:-1:1], B["near"][1:-1:1]):
        line(cr, p[0], p[1] + 3, q[0] + 2, q[1] - 2, "#6a4026", 2.0)
    # the far gunwale's inner board, lighter in the sun
    cr.move_to(*B["far"][0])
    for p in B["far"][1:]:
        cr.line_to(*p)
    setc(cr, "#d9a56a"); cr.set_line_width(4); cr.stroke()
    x, y, h = B["x"], B["y"], B["h"]
    poly(cr, [(x - 8, B["near_y"](x - 8) - 2), (x + 2, y - h * 1.25), (x + 24, y - h * 1.25),
              (x + 24, B["near_y"](x + 24) - 2)]); fs(cr, "#c98a4a", 1.4)
    poly(cr, [(x - B["L"] * 0.42, B["near_y"](x - B["L"] * 0.42) - 2), (x - B["L"] * 0.4, y - h * 1.2),
              (x - B["L"] * 0.34, y - h * 1.2), (x - B["L"] * 0.35, B["near_y"](x - B["L"] * 0.35) - 2)])
    fs(cr, "#c98a4a", 1.2)


def hull(cr, B):
    """The near side: red planks overlapping like clapboards, a cream gunwale and a dark keel."""
    hull_path(cr, B); fs(cr, "#b5442f", 1.8)
    cr.save(); hull_path(cr, B); cr.clip()
    kl = B["keel"]
    for s_ in (0.3, 0.52, 0.74):
        pts = []
        for (px, py) in B["near"][:-1]:
            ky = B["y"] + B["h"] * 0.3
            pts.append((px, py + (ky - py) * s_))
        pts.append((B["near"][-1][0] - 18 * (1 - s_), B["near"][-1][1] + (1 + s_) * B["h"] * 0.5))
        cr.move_to(*pts[0])
        for p in pts[1:]:
            cr.line_to(*p)
        setc(cr, "#7e2c22"); cr.set_line_width(1.6); cr.stroke()
        cr.move_to(pts[0][0], pts[0][1] + 2.5)
        for p in pts[1:]:
            cr.line_to(p[0], p[1] + 2.5)
        setc(cr, "#cf6a4e", 0.8); cr.set_line_width(1.4); cr.stroke()
    # the waterline: the hull sinks into the fjord
    cr.rectangle(0, B["y"] - 2, 960, 100); setc(cr, "#2f5a80", 0.55); cr.fill()
    cr.restore()
    cr.move_to(*B["near"][0])
    for p in B["near"][1:]:
        cr.line_to(*p)
    setc(cr, "ink"); cr.set_line_width(8); cr.stroke()
    cr.move_to(*B["near"][0])
    for p in B["near"][1:]:
        cr.line_to(*p)
    setc(cr, "#f0e2c0"); cr.set_line_width(5); cr.stroke()
    ellipse(cr, B["x"], B["y"] + 1, B["L"] * 0.46, 4); fs(cr, None, 1.6, ink="#e6f0f8")


def oar(cr, a, b, behind=False):
    """An oar from the handle at a to the blade at b."""
    col = "#c9a06a" if not behind else "#a8824f"
    line(cr, a[0], a[1], b[0], b[1], "ink", 6.5)
    line(cr, a[0], a[1], b[0], b[1], col, 4)
    ang = math.atan2(b[1] - a[1], b[0] - a[0])
    cr.save(); cr.translate(b[0], b[1]); cr.rotate(ang)
    smooth(cr, [(-30, 0), (-6, -8), (8, -6), (8, 6), (-6, 8)], t=0.4); fs(cr, col, 1.4)
    cr.restore()


def splash(cr, x, y, s=1.0):
    """White water thrown up by an oar blade, with ripples spreading."""
    for j in range(3):
        ellipse(cr, x, y + 4, (16 + j * 14) * s, (3 + j * 2) * s); fs(cr, None, 1.4, ink="#e6f0f8")
    for k in range(7):
        a = math.pi * (0.15 + 0.7 * k / 6)
        cx, cy = x - math.cos(a) * 14 * s, y - math.sin(a) * 14 * s
        circle(cr, cx, cy, (2.6 - abs(k - 3) * 0.4) * s); fs(cr, "white", 0.8)


def duck(cr, x, y, s=1.0, drake=True):
    """A duck swimming right with its ripple ring, waterline at y."""
    cr.save(); cr.translate(x, y); cr.scale(s, s)
    ellipse(cr, 0, 3, 26, 4); fs(cr, None, 1.2 / s, ink="#e6f0f8")
    smooth(cr, [(-18, -2), (-22, -12), (-8, -12), (10, -10), (16, -2), (0, 2)], t=0.45)
    fs(cr, "#b9a58a" if drake else "#a07a52", 1.3 / s)
    cr.move_to(-10, -7); cr.curve_to(-2, -11, 6, -9, 10, -5); setc(cr, "#6a4a32"); cr.set_line_width(1.4 / s); cr.stroke()
    cr.move_to(9, -9); cr.curve_to(10, -16, 12, -20, 14, -22); setc(cr, "ink"); cr.set_line_width(8.5 / s); cr.stroke()
    cr.move_to(9, -9); cr.curve_to(10, -16, 12, -20, 14, -22)
    setc(cr, "#2f6a3c" if drake else "#a07a52"); cr.set_line_width(6 / s); cr.stroke()
    circle(cr, 15, -23, 6); fs(cr, "#2f6a3c" if drake else "#a07a52", 1.3 / s)
    if drake:
        line(cr, 8, -11, 14, -13, "white", 1.6 / s)
    poly(cr, [(19, -25), (27, -22), (19, -20)]); fs(cr, "ochre", 0.9 / s)
    circle(cr, 16, -25, 1.3); setc(cr, "ink"); cr.fill()
    cr.restore()


def seal(cr, x, y, s=1.0):
    """A grey seal lying along an ice floe, head up, flippers crossed."""
    cr.save(); cr.translate(x, y); cr.scale(s, s)
    smooth(cr, [(-40, -2), (-30, -14), (0, -18), (22, -22), (34, -30), (42, -24), (40, -12), (20, -2)], t=0.45)
    fs(cr, "#8a8f98", 1.6 / s)
    for k in range(6):
        circle(cr, -24 + k * 9, -10 - (k % 2) * 3, 1.6); setc(cr, "#6a707a"); cr.fill()
    poly(cr, [(-40, -4), (-52, -12), (-48, -2), (-54, 4), (-38, 0)]); fs(cr, "#7a7f88", 1.2 / s)
    smooth(cr, [(8, -4), (16, 2), (4, 2)], t=0.4); fs(cr, "#7a7f88", 1.0 / s)
    circle(cr, 36, -26, 1.8); setc(cr, "ink"); cr.fill()
    circle(cr, 42, -21, 1.6); setc(cr, "ink"); cr.fill()
    for k in (-1, 1):
        line(cr, 42, -20, 50, -20 + k * 3, "ink", 0.6)
    cr.restore()


def naust(cr, x, y, w, h, wall="#9a3a2c"):
    """A tarred-red boathouse on the shore, gable to the water, its big doors to the fjord."""
    rh = h * 0.75
    poly(cr, [(x - w / 2, y), (x - w / 2, y - h), (x, y - h - rh), (x + w / 2, y - h), (x + w / 2, y)])
    fs(cr, wall, 1.2)
    for k in range(1, 6):
        px = x - w / 2 + k * w / 6
        line(cr, px, y - 1, px, y - h - rh * (1 - abs(px - x) / (w / 2)) + 2, shade(wall, 0.8), 0.8)
    rrect(cr, x - w * 0.26, y - h * 0.78, w * 0.52, h * 0.78, 1); fs(cr, "#3a2a28", 1.0)
    line(cr, x, y - h * 0.78, x, y, "#6a4030", 0.8)
    poly(cr, [(x - w / 2 - 3, y - h + 1), (x, y - h - rh - 3), (x + w / 2 + 3, y - h + 1), (x + w / 2 - 2, y - h + 4),
              (x, y - h - rh + 3), (x - w / 2 + 2, y - h + 4)])
    fs(cr, "snow", 0.9)


def shore_hamlet(cr):
    """The fishing hamlet across the fjord: boathouses on the waterline, a white church with a
    lit window on the knoll behind, one farm up the slope."""
    smooth(cr, [(600, 332), (640, 318), (700, 300), (760, 306), (800, 332)], t=0.4)
    fs(cr, "#f4f6fa", 1.0, ink="#8fa2bb")
    house(cr, 760, 296, 44, 22, "#e8c25a", "#4a4a55", windows=1, door=False, lit=True, smoke=True, lw=1.0)
    church(cr, 672, 306, 58, 26, lit=True, style="red", wall="#f3efe6", lw=1.1)
    for i, (nx, nw, col) in enumerate(((560, 34, "#9a3a2c"), (600, 28, "#b8503a"), (720, 36, "#8a3428"),
                                       (790, 30, "#c8a050"))):
        naust(cr, nx, 332, nw, 16 + (i % 2) * 3, col)


def rope_coil(cr, x, y, r=22, col="#c8a870"):
    """A coil of mooring rope lying on the snow, seen from a little above."""
    for k in range(4):
        ellipse(cr, x, y - k * 3, r - k * 4, (r - k * 4) * 0.42)
        setc(cr, "ink"); cr.set_line_width(6); cr.stroke()
        ellipse(cr, x, y - k * 3, r - k * 4, (r - k * 4) * 0.42)
        setc(cr, col); cr.set_line_width(3.6); cr.stroke()
    cr.move_to(x + r, y); cr.curve_to(x + r + 20, y + 6, x + r + 34, y - 4, x + r + 50, y + 2)
    setc(cr, "ink"); cr.set_line_width(6); cr.stroke()
    cr.move_to(x + r, y); cr.curve_to(x + r + 20, y + 6, x + r + 34, y - 4, x + r + 50, y + 2)
    setc(cr, col); cr.set_line_width(3.6); cr.stroke()


def draw(cr, rng):
    sky(cr, "day", 0, 320)
    sun(cr, 220, 110, 34)
    rc = rng_for(5200 + 32)
    cloud(cr, 640, 86, 230, a=0.85, rng=rc)
    cloud(cr, 870, 150, 120, a=0.8, rng=rc)
    # the fjord: a far range of peaks at its end, steep wooded sides closing in from both banks
    far = [(-20, 300), (60, 250), (130, 212), (170, 222), (250, 168), (300, 186), (350, 150), (420, 196),
           (470, 226), (540, 178), (600, 206), (680, 232), (980, 300)]
    smooth(cr, far + [(980, 330), (-20, 330)], t=0.35); fs(cr, "#eef2f8", 1.3, ink="#8fa2bb")
    # shadowed faces down the right flank of each peak, with dark rock ribs in the gullies
    for (px, py), dx in (((250, 168), 48), ((350, 150), 66), ((540, 178), 56), ((130, 212), 36)):
        poly(cr, [(px, py + 1), (px + dx * 0.55, py + dx * 0.5), (px + dx, py + dx * 0.62),
                  (px + dx * 1.2, 330), (px + dx * 0.2, 330), (px + dx * 0.18, py + dx * 0.9),
                  (px - 2, py + dx * 0.5)])
        setc(cr, "#c9d5e8"); cr.fill()
        for k, (fx_, fl) in enumerate(((0.25, 0.7), (0.55, 1.0), (0.8, 0.5))):
            ax = px + dx * fx_
            ay = py + dx * (0.3 + fx_ * 0.35)
            cr.move_to(ax, ay); cr.curve_to(ax + 4, ay + dx * 0.3 * fl, ax - 3, ay + dx * 0.5 * fl,
                                            ax + 2, ay + dx * 0.8 * fl)
            setc(cr, "#95a6bd", 0.9); cr.set_line_width(2.6 - k * 0.5); cr.stroke()
    far_firs(cr, rng, 318, 120, 560, (14, 26), "#7d98a8", snow=True)
    # the left fjord side: a steep snowy slope with forest down to the water and a red cabin
    left = [(-20, 118), (60, 140), (150, 190), (230, 250), (300, 300), (360, 332)]
    smooth(cr, left + [(-20, 332)], t=0.4); fs(cr, "#f4f6fa", 1.6)
    smooth(cr, [(60, 140), (150, 190), (230, 250), (300, 300), (250, 306), (150, 260), (70, 200)], t=0.4)
    setc(cr, "#d4deeb"); cr.fill()
    rf = rng_for(3300 + 32)
    for i in range(30):
        fx = rf.uniform(0, 330)
        top_y = 118 + (fx + 20) / 380 * 214
        fy = rf.uniform(top_y + 30, 334)
        if fy > 334 or fy < top_y + 18:
            continue
        hh = 20 + (fy - 150) * 0.12
        fir(cr, fx, fy, hh, col=("#2f5a46", "#3f6e4a", "#365e50")[i % 3], lw=1.0, width=rf.uniform(0.45, 0.7))
    house(cr, 118, 232, 44, 24, "#b5442f", "#3a3a44", windows=1, door=False, lit=True, smoke=True, lw=1.2)
    # the right side rises behind the village
    smooth(cr, [(500, 332), (640, 290), (780, 240), (900, 200), (980, 186), (980, 332)], t=0.4)
    fs(cr, "#e9eef5", 1.4, ink="#8fa2bb")
    far_firs(cr, rng, 300, 720, 980, (24, 44), "#5f7f8a", snow=True)
    shore_hamlet(cr)
    # the water
    vgrad(cr, 0, 326, 960, 314, [(0, "#7aa3c8"), (1, "#2f5a80")])
    # the village and the slopes mirrored in the still water near the far shore
    cr.save(); cr.rectangle(0, 330, 960, 90); cr.clip()
    cr.push_group()
    cr.translate(0, 660); cr.scale(1, -1)
    smooth(cr, [(-20, 118), (60, 140), (150, 190), (230, 250), (300, 300), (360, 332), (-20, 332)], t=0.4)
    setc(cr, "#dfe8f2"); cr.fill()
    shore_hamlet(cr)
    cr.pop_group_to_source(); cr.paint_with_alpha(0.28)
    cr.restore()
    for i in range(150):
        y = rng.uniform(334, 630)
        x = rng.uniform(0, 900)
        ln = rng.uniform(20, 50) * (0.6 + (y - 330) / 300)
        line(cr, x, y, x + ln, y, "#cfe0ee" if i % 3 else "#24507a", 1.6, 0.7)
    # the sun's path on the water
    for i in range(8):
        y = 340 + i * 12
        line(cr, 190 - i * 3, y, 250 + i * 3, y, "#fff2c8", 2.2, 0.7)
    # near shore on the right with the red boathouse
    smooth(cr, [(560, 640), (600, 500), (700, 430), (820, 400), (980, 390), (980, 640)]); fs(cr, "snow", 1.8)
    snow_texture(cr, rng_for(6000 + 32), 600, 430, 960, 540)
    tufts(cr, rng_for(7000 + 32), 560, 900, 470, 600, 10)
    footprints(cr, [(800 + k * 20, 470 - k * 9) for k in range(6)], 0.9)
    tufts(cr, rng_for(7100 + 32), 600, 960, 540, 630, 8)
    barn(cr, 860, 420, 150, 80, lw=1.6, style="straight_wine")
    jetty(cr, 560, 800, 480)
    # elves waiting on the jetty
    # she has the mooring line ready and swings the loose end out to the boat; a coil at her feet
    rope_coil(cr, 664, 470, 12)
    girl = elf(cr, 640, 466, 1.0, facing="left", coat="#4f8f50", girl=True, scarf="white", tilt=-8, lean=10,
               grab=((628, 428), (612, 418)))
    elf(cr, 700, 466, 1.05, facing="left", pose="cheer", coat="#b0603a", mouth="open")
    barrel(cr, 760, 466, 36, 46)
    lantern(cr, 786, 466, 0.6)
    # swans and floes on the water
    # a fishing boat far out on the fjord, and more floes drifting
    poly(cr, [(250, 372), (312, 372), (304, 384), (258, 384)]); fs(cr, "#3a5a8c", 1.2)
    line(cr, 280, 372, 280, 334, "ink", 1.6)
    poly(cr, [(282, 336), (306, 368), (282, 368)]); fs(cr, "#f4ecdc", 1.0)
    for (fx, fy, w) in ((40, 420, 50), (300, 450, 40), (120, 470, 44)):
        floe(cr, fx, fy, w)
    swan(cr, 380, 390, 0.8, 1)
    swan(cr, 430, 400, 0.65, 1)
    for fx, fy, w in ((110, 420, 90), (300, 470, 60), (520, 380, 70), (60, 520, 120), (180, 560, 70)):
        floe(cr, fx, fy, w)
    # the boat: the nisse sits on the thwart facing the stern and pulls both oars, leaning
    # back; the little tree and the presents ride in the bow; the boat moves right
    # seen close: the boat fills the near water, drawn larger about a point at its bow
    cr.save(); cr.translate(500, 612); cr.scale(1.28, 1.28); cr.translate(-500, -612)
    bx, by = 330, 566
    B = rowboat_shape(bx, by, 320, 52)
    # its reflection: the red hull broken up by the ripples into short horizontal strokes
    rr = rng_for(8800 + 32)
    for j in range(9):
        yy = by + 8 + j * 5.5
        half = B["L"] * (0.46 - j * 0.035)
        x = bx - half + rr.uniform(0, 10)
        while x < bx + half:
            ln = rr.uniform(14, 40)
            line(cr, x, yy, min(x + ln, bx + half), yy, "#b5442f" if j % 3 else "#8e3424", 3.2 - j * 0.2, 0.8 - j * 0.05)
            x += ln + rr.uniform(6, 16)
    for j in range(4):
        yy = by + 11 + j * 11
        line(cr, bx - 120 + j * 14, yy, bx + 100 - j * 18, yy, "#e6f0f8", 1.4, 0.5)
    for j in range(4):
        cr.move_to(bx - 170 - j * 34, by + 2 + j * 7)
        cr.curve_to(bx - 190 - j * 34, by - 4 + j * 7, bx - 220 - j * 34, by + 6 + j * 7, bx - 250 - j * 34, by + j * 7)
        setc(cr, "#e6f0f8", 0.85 - j * 0.17); cr.set_line_width(2.4); cr.stroke()
    e_seat = (bx + 8, by - 38)
    # the far oar: its rowlock sits on the far gunwale, the loom crosses the boat to his hands and
    # the blade pulls through the water beyond the boat, so only what shows over the gunwale is seen
    fr = B["far"]
    def far_y(px):
        for p, q in zip(fr, fr[1:]):
            if p[0] <= px <= q[0]:
                return p[1] + (q[1] - p[1]) * (px - p[0]) / (q[0] - p[0])
        return fr[0][1]
    frx = bx - 54
    frl = (frx, far_y(frx) - 3)
    far_blade = (bx - 128, far_y(bx - 128) - 14)
    hands_far = (frl[0] + (frl[0] - far_blade[0]) * 0.5, frl[1] + (frl[1] - far_blade[1]) * 0.5)
    oar(cr, hands_far, far_blade, behind=True)
    ellipse(cr, far_blade[0] - 4, far_blade[1] + 5, 22, 5); setc(cr, "#3f6f98", 0.85); cr.fill()
    for j in range(2):
        ellipse(cr, far_blade[0] - 4, far_blade[1] + 5, 28 + j * 14, 5 + j * 2)
        setc(cr, "#e6f0f8", 0.8 - j * 0.3); cr.set_line_width(1.4); cr.stroke()
    inside(cr, B)
    # the loom over the boat, and its rowlock on the far gunwale
    line(cr, hands_far[0], hands_far[1], frl[0], frl[1], "ink", 6.5)
    line(cr, hands_far[0], hands_far[1], frl[0] - 2, frl[1] - 0.6, "#a8824f", 4)
    fx_, fy_ = frl[0], frl[1] + 3
    for w, c in ((4, "ink"), (2.2, "#7a8088")):
        cr.move_to(fx_ - 5, fy_ - 8); cr.line_to(fx_ - 4, fy_ + 1); cr.line_to(fx_ + 4, fy_ + 1); cr.line_to(fx_ + 5, fy_ - 8)
        setc(cr, c); cr.set_line_width(w); cr.stroke()
    # the bow load: a little fir with a star, presents tied up
    fir(cr, bx + 104, by - 50, 84, trunk=False, width=0.58, col="#2f6a46")
    star(cr, bx + 104, by - 138, 8, "gold", lw=1.2)
    present(cr, bx + 66, by - 40, 28, 24, "blue_lt", "white")
    present(cr, bx + 138, by - 46, 22, 20, "gold", "red")
    e = elf(cr, e_seat[0], e_seat[1], 1.1, facing="left", legs="sit", pose="row", beard=True,
            coat="#6d7f96", lean=-22, tilt=6, scarf="red", mouth="open",
            grab=(hands_far, (e_seat[0] - 30, e_seat[1] - 28)))
    hull(cr, B)
    # the near oar: from his fists over the rowlock to the blade pulling through the water
    hx, hy = e["rhand"]
    rx = bx - 62
    rl = B["near_y"](rx) - 4
    # the blade bites the water well out in front of the hull, below its keel line
    t = (by + 44 - hy) / (rl - hy)
    blade = (hx + (rx - hx) * t, by + 44)
    # the loom's shadow across the planks shows it passes outside the near side
    cr.save(); hull_path(cr, B); cr.clip()
    line(cr, rx + 4, rl + 8, blade[0] + 8, blade[1] + 8, "#5a1e16", 5, 0.45)
    cr.restore()
    oar(cr, (hx, hy), blade)
    # the rowlock: an iron fork on the gunwale holding the loom
    cr.move_to(rx - 6, rl - 6); cr.line_to(rx - 5, rl + 2); cr.line_to(rx + 5, rl + 2); cr.line_to(rx + 6, rl - 6)
    setc(cr, "ink"); cr.set_line_width(4.5); cr.stroke()
    cr.move_to(rx - 6, rl - 6); cr.line_to(rx - 5, rl + 2); cr.line_to(rx + 5, rl + 2); cr.line_to(rx + 6, rl - 6)
    setc(cr, "#7a8088"); cr.set_line_width(2.4); cr.stroke()
    grip(cr, e, "rhand")
    splash(cr, blade[0], blade[1] + 2, 1.0)
    cr.restore()
    # the line is already made fast at the bow: she hauls the boat in to the jetty hand over hand
    gx, gy = girl["rhand"]
    for w, c in ((3.6, "ink"), (2, "#c8a870")):
        cr.move_to(494, 456); cr.curve_to(520, 486, 566, 478, gx, gy)
        setc(cr, c); cr.set_line_width(w); cr.stroke()
    gx2, gy2 = girl["lhand"]
    cr.move_to(gx2, gy2); cr.curve_to(gx2 + 10, gy2 + 30, 650, 470, 660, 466)
    setc(cr, "ink"); cr.set_line_width(3.6); cr.stroke()
    cr.move_to(gx2, gy2); cr.curve_to(gx2 + 10, gy2 + 30, 650, 470, 660, 466)
    setc(cr, "#c8a870"); cr.set_line_width(2); cr.stroke()
    grip(cr, girl, "rhand"); grip(cr, girl, "lhand")
    # a gull on a post and Pibbo fishing from the shore
    for px, py in ((26, 572), (58, 600)):
        cr.rectangle(px, py, 14, 70); fs(cr, "wood_dk", 1.4)
        ellipse(cr, px + 7, py, 7, 3); fs(cr, "snow", 1.0)
    bird(cr, 34, 572, 1.4, kind="dove", facing="right")
    # a mallard pair and their late brood paddling after the boat, a seal dozing on a floe
    for dx, dy, sz, drake in ((196, 612, 1.0, True), (240, 606, 0.92, False), (272, 616, 0.55, False),
                              (296, 610, 0.5, False), (318, 618, 0.5, False)):
        duck(cr, dx, dy, sz, drake)
    floe(cr, 452, 614, 140)
    seal(cr, 450, 610, 0.85)
    smooth(cr, [(700, 640), (760, 600), (880, 590), (980, 610), (980, 640)]); fs(cr, "snow", 1.6)
    # Pibbo fishes off the end of the pier, his catch bucket waiting on the shore below
    p = penguin(cr, 578, 466, 0.5, facing="left")
    cr.move_to(572, 454); cr.line_to(542, 494); setc(cr, "wood_dk"); cr.set_line_width(2.2); cr.stroke()
    line(cr, 542, 494, 540, 546, "ink", 0.8)
    ellipse(cr, 540, 548, 6, 2); setc(cr, "#e6f0f8", 0.8); cr.fill()
    bucket(cr, 742, 626, 0.7, col="#6a8aa0")
    for k in range(2):
        ellipse(cr, 736 + k * 12, 598 - k * 3, 8, 3.5); fs(cr, "#9aa8b8", 1.0)
    for fx in (830, 870):
        fir(cr, fx, 620, 90)
    # the mooring gear: a bollard with the boat's rope coiled beside it
    rrect(cr, 900, 574, 26, 50, 6); fs(cr, "wood_dk", 1.6)
    ellipse(cr, 913, 574, 15, 6); fs(cr, "snow", 1.2)
    rope_coil(cr, 930, 628, 24)
    # a flight of birds and traces in the snow
    r2 = rng_for(5000 + 32)
    flock(cr, r2, 430, 60, 7, 10, facing="right", col="#f6f8fc")
    flock(cr, r2, 760, 210, 3, 7, facing="left", col="#f6f8fc")
    cloud(cr, 100, 46, 130, a=0.8, rng=r2)
    cloud(cr, 420, 150, 140, a=0.8, rng=r2)
    cloud(cr, 330, 40, 90, a=0.75, rng=r2)
    flock(cr, r2, 900, 40, 5, 8, facing="left", col="#f6f8fc")
    flock(cr, r2, 140, 130, 4, 7, facing="right", col="#f6f8fc")
