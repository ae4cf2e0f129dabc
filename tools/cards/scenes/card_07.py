"""Morning in the garden: one elf up a step ladder hangs a suet ball from the old birch, a girl
elf scatters seed for the landing birds, grandfather nisse fills the bird table by the house and
a child watches it all from the window."""
import math
from lib import *
from lib_extra import step_ladder

NAME = "Food for the birds"

BIRCH = "#f1ebdf"
TWIG = "#5a4436"


def taper(cr, pts, w0, w1, col, ink_lw=1.6):
    """A branch along pts that thins from w0 to w1, outlined in ink (round joints)."""
    n = len(pts) - 1
    for pass_ in (0, 1):
        for i in range(n):
            w = w0 + (w1 - w0) * i / max(1, n - 1)
            cr.move_to(*pts[i]); cr.line_to(*pts[i + 1])
            setc(cr, "ink" if pass_ == 0 else col)
            cr.set_line_width(w + (2 * ink_lw if pass_ == 0 else 0))
            cr.set_line_cap(1); cr.set_line_join(1); cr.stroke()


def curve_pts(p0, p1, p2, n=10):
    return [((1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0],
             (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1])
            for t in (i / float(n) for i in range(n + 1))]


def at(pts, x):
    """Height of a branch polyline at x."""
    for a, b in zip(pts, pts[1:]):
        if min(a[0], b[0]) <= x <= max(a[0], b[0]) and a[0] != b[0]:
            t = (x - a[0]) / (b[0] - a[0])
            return a[1] + (b[1] - a[1]) * t
    return pts[-1][1]


def twigs(cr, rng, pts, n, ln, up=True):
    """Fine dark twigs sprouting from a branch, a little snow on the upper ones."""
    for i in range(n):
        p = pts[int((i + 0.5) / n * (len(pts) - 1))]
        a = (-math.pi / 2 if up else math.pi / 2) + rng.uniform(-0.9, 0.9)
        l = ln * rng.uniform(0.6, 1.1)
        q = (p[0] + math.cos(a) * l, p[1] + math.sin(a) * l)
        m = ((p[0] + q[0]) / 2 + rng.uniform(-6, 6), (p[1] + q[1]) / 2)
        cr.move_to(*p); cr.curve_to(m[0], m[1], m[0], m[1], *q)
        setc(cr, TWIG); cr.set_line_width(2.0); cr.stroke()


def hanging_twigs(cr, rng, pts, n, ln):
    """The long thin hanging twigs a birch lets fall from its branches."""
    for i in range(n):
        p = pts[int(rng.uniform(0.2, 1.0) * (len(pts) - 1))]
        l = ln * rng.uniform(0.5, 1.1)
        dx = rng.uniform(-10, 14)
        cr.move_to(*p); cr.curve_to(p[0] + dx * 0.3, p[1] + l * 0.2, p[0] + dx, p[1] + l * 0.5, p[0] + dx * 0.8, p[1] + l)
        setc(cr, "#6a5040", 0.85); cr.set_line_width(1.1); cr.stroke()


def snow_on(cr, pts, w, skip=0):
    """A thin cap of snow lying along the top of a branch."""
    for a, b in list(zip(pts, pts[1:]))[skip:]:
        cr.move_to(a[0], a[1] - w * 0.42); cr.line_to(b[0], b[1] - w * 0.42)
    setc(cr, "snow"); cr.set_line_width(max(2.0, w * 0.35)); cr.set_line_cap(1); cr.stroke()


def birch(cr, rng):
    """The old garden birch close to the eye on the left: white bark with dark marks, one long
    low branch reaching over the garden and a crown of fine twigs against the sky."""
    # crown branches first (behind the trunk top), each with a couple of upturned side shoots
    crown = [curve_pts((96, 210), (200, 190), (300, 86), 9),
             curve_pts((92, 120), (170, 100), (230, 10), 8),
             curve_pts((80, 170), (30, 150), (-10, 70), 7),
             curve_pts((84, 60), (50, 30), (30, -10), 5)]
    perches = []
    for k, c in enumerate(crown):
        w0 = 12 - 2 * k
        taper(cr, c, w0, 3, BIRCH, 1.3)
        for j in (len(c) // 3, 2 * len(c) // 3):
            p = c[j]
            d = 1 if c[-1][0] > c[0][0] else -1
            sub = curve_pts(p, (p[0] + d * 40, p[1] - 6), (p[0] + d * 62, p[1] - 50 + j * 3), 5)
            taper(cr, sub, 4, 1.6, TWIG, 1.0)
            twigs(cr, rng, sub, 4, 20)
            hanging_twigs(cr, rng, sub, 5, 36)
        twigs(cr, rng, c, 8, 30)
        hanging_twigs(cr, rng, c, 14, 50)
        snow_on(cr, c, w0, 1)
        perches.append(c)
    # the trunk
    trunk = [(58, 660), (64, 520), (70, 380), (74, 240), (80, 100), (86, -10)]
    right = [(120, 660), (116, 520), (112, 380), (106, 240), (100, 100), (98, -10)]
    poly(cr, trunk + right[::-1]); fs(cr, BIRCH, 2.0)
    poly(cr, [(96, 660), (120, 660), (116, 520), (112, 380), (106, 240), (100, 100), (98, -10), (92, -10),
              (96, 100), (100, 240), (104, 380), (106, 520)]); setc(cr, "#d6cfc6", 0.8); cr.fill()
    for i in range(16):
        y = 20 + i * 40 + rng.uniform(-10, 10)
        xl = 60 + (660 - y) * 0.0 + 20 * (1 - y / 660)
        x0 = 64 + 14 * (1 - y / 660) + rng.uniform(0, 14)
        wdt = rng.uniform(10, 26)
        ellipse(cr, x0 + wdt / 2, y, wdt / 2, rng.uniform(2, 3.5)); setc(cr, "#2e2622"); cr.fill()
    for (y, x0, x1) in ((560, 60, 90), (300, 71, 96), (150, 78, 92)):
        poly(cr, [(x0, y), (x1, y - 6), (x1 + 4, y + 16), (x0, y + 22)]); setc(cr, "#2e2622"); cr.fill()
    # the long low branch over the garden
    low = curve_pts((104, 376), (236, 296), (392, 262), 12)
    taper(cr, low, 22, 5, BIRCH, 1.7)
    for i in range(3, 12, 2):
        p = low[i]
        ellipse(cr, p[0], p[1] + 1, 5, 1.6); setc(cr, "#2e2622"); cr.fill()
    tip = curve_pts(low[-1], (420, 256), (448, 262), 4)
    taper(cr, tip, 5, 2, TWIG, 1.2)
    twigs(cr, rng, low[4:] + tip, 14, 30)
    twigs(cr, rng, low[6:] + tip, 8, 34, up=False)
    hanging_twigs(cr, rng, low[7:] + tip, 14, 44)
    side = curve_pts(low[5], (280, 250), (310, 206), 5)
    taper(cr, side, 7, 2.5, TWIG, 1.2)
    twigs(cr, rng, side, 6, 26)
    hanging_twigs(cr, rng, side, 6, 40)
    snow_on(cr, low, 18, 1)
    return low, perches


def bird_at(cr, x, y, s, facing, kind, ang=0.0, flying=False):
    """A bird turned about its feet: ang > 0 tips it forward (pecking), < 0 back (landing)."""
    cr.save(); cr.translate(x, y); cr.rotate(ang if facing == "right" else -ang)
    bird(cr, 0, 0, s, facing=facing, kind=kind, flying=flying)
    cr.restore()


# each kind: back, breast, wing, head, cheek, and a mark (None, "cap", "mask", "bib", "crest")
_BIRDS = {
    "bullfinch": ("#5a5e6a", "#e0524a", "#2a2a30", "#1e1e24", "#e0524a", "cap"),
    "robin": ("#8a6a4a", "#ea7c3a", "#5a4030", "#8a6a4a", "#ea7c3a", None),
    "sparrow": ("#9a7650", "#d9c7a5", "#5b4330", "#7a6a5a", "#e0dccf", "bib"),
    "bluetit": ("#6f9a5a", "#f0d34a", "#3a64a8", "#4f86c2", "#ffffff", "mask"),
    "greattit": ("#6f8a4a", "#f2c83a", "#4a5a6a", "#1e1e24", "#ffffff", "stripe"),
    "waxwing": ("#b89a88", "#d8b8a4", "#6a5a5a", "#b08878", "#b89a88", "crest"),
    "crow": ("#2b2b33", "#3a3a44", "#1a1a20", "#2b2b33", "#2b2b33", None),
    "dove": ("#d8d8e0", "#eeeef2", "#9898a8", "#c8c8d4", "#d8d8e0", None),
}


def songbird(cr, x, y, s, facing="right", kind="sparrow", pose="perch"):
    """A small garden bird, feet at (x, y), about 16*s tall, in a pose of its own: "perch" (upright),
    "peck" (tipped over the seed, tail up), "hop" (both feet off the snow), "fluff" (puffed round
    against the cold), "look" (head turned back over its shoulder), "fly" (wings up) or "glide"
    (wings down and out)."""
    back, breast, wing, head, cheek, mark = _BIRDS.get(kind, _BIRDS["sparrow"])
    lw = 1.1
    cr.save(); cr.translate(x, y); cr.scale(s if facing == "right" else -s, s)
    flying = pose in ("fly", "glide")
    rot = {"perch": -0.15, "peck": 0.75, "hop": -0.35, "fluff": 0.0, "look": -0.1, "fly": 0.1,
           "glide": -0.05}[pose]
    if pose == "hop":
        cr.translate(0, -6)
    cr.rotate(rot)
    fat = 1.3 if pose == "fluff" else 1.0
    # feet, tucked when in the air
    if not flying:
        for fx in (-1.5, 2):
            if pose == "hop":
                cr.move_to(fx, -3); cr.line_to(fx - 3, 1)
            else:
                cr.move_to(fx, -3 * fat); cr.line_to(fx, 0); cr.move_to(fx - 2, 0); cr.line_to(fx + 3, 0)
            setc(cr, "#3a2a20"); cr.set_line_width(0.9); cr.set_line_cap(1); cr.stroke()
    # far wing when flying
    if pose == "fly":
        poly(cr, [(-4, -10), (-8, -26), (2, -14)]); fs(cr, shade(wing, 0.8), lw)
    # tail
    tail = {"peck": [(-6, -8), (-15, -16), (-13, -10)], "hop": [(-6, -7), (-15, -6), (-14, -10)],
            "fluff": [(-8, -6), (-14, -2), (-14, -6)]}.get(pose, [(-6, -7), (-15, -3), (-14, -8)])
    if kind == "waxwing":
        poly(cr, tail); fs(cr, "#5a4a4a", lw)
        line(cr, tail[1][0], tail[1][1], tail[2][0], tail[2][1], "#f2c83a", 1.8)
    else:
        poly(cr, tail); fs(cr, wing, lw)
    # body and breast
    ellipse(cr, 0, -8 * fat, 8 * fat, 6 * fat); fs(cr, back, lw)
    ellipse(cr, 2, -6 * fat, 5.5 * fat, 4 * fat); fs(cr, breast, 0)
    if mark == "stripe":
        line(cr, 4, -10 * fat, 3, -2 * fat, "#1e1e24", 1.6)
    # head: sunk into the feathers when fluffed, turned back when looking, low when pecking
    hx, hy, hr = {"fluff": (6, -15, 4.6), "look": (4, -14.5, 4.4), "peck": (7, -12, 4.4)}.get(pose, (6, -13.5, 4.5))
    circle(cr, hx, hy, hr); fs(cr, head, lw)
    d = -1 if pose == "look" else 1
    if mark in ("mask", "stripe"):
        circle(cr, hx + 0.5 * d, hy + 1, 2.6); fs(cr, cheek, 0)
    if mark == "mask":
        line(cr, hx - 3 * d, hy - 0.5, hx + 4 * d, hy - 1, "#1e2a4a", 1.1)
        cr.arc(hx, hy, hr, math.pi * 1.15, math.pi * 1.85); setc(cr, "#4f86c2"); cr.set_line_width(2.2); cr.stroke()
    if mark == "cap":
        cr.arc(hx, hy, hr, math.pi * 1.0, math.pi * 2.05); fs(cr, "#1e1e24", 0)
        circle(cr, hx + 1 * d, hy + 1.6, 2.6); fs(cr, cheek, 0)
    if mark == "bib":
        circle(cr, hx + 0.5 * d, hy + 1, 2.2); fs(cr, cheek, 0)
        ellipse(cr, hx + 2 * d, hy + 4, 2, 1.6); fs(cr, "#2a2a30", 0)
    if mark == "crest":
        poly(cr, [(hx - 1, hy - 3), (hx - 7, hy - 8), (hx - 3, hy - 2)]); fs(cr, head, lw * 0.8)
        line(cr, hx - 2 * d, hy - 0.5, hx + 4 * d, hy, "#1e1e24", 1.4)
    if pose == "fluff":
        circle(cr, hx + 1.2, hy - 0.5, 0.8); fs(cr, "ink", 0)
    else:
        circle(cr, hx + 1.6 * d, hy - 0.5, 1.0); fs(cr, "ink", 0)
        circle(cr, hx + 1.9 * d, hy - 0.9, 0.35); fs(cr, "white", 0)
    bx = hx + (hr - 0.5) * d
    if pose == "peck":
        poly(cr, [(bx - 1, hy - 1), (bx + 4, hy + 3), (bx - 1, hy + 2)]); fs(cr, "#3a2a20", 0.6)
    else:
        poly(cr, [(bx, hy - 1.5), (bx + 3.5 * d, hy + 0.2), (bx, hy + 1.5)]); fs(cr, "#3a2a20", 0.6)
    # near wing: folded, raised or held out
    if pose == "fly":
        poly(cr, [(-4, -9), (-2, -28), (6, -20), (5, -9)]); fs(cr, wing, lw)
        for k in range(3):
            line(cr, -1 + k * 2, -12, -2 + k * 3, -22 + k * 2, shade(wing, 0.75), 0.6)
    elif pose == "glide":
        poly(cr, [(-5, -9), (-14, 1), (-4, -1), (5, -7)]); fs(cr, wing, lw)
    elif pose == "hop":
        poly(cr, [(-6, -9), (-10, -15), (3, -11)]); fs(cr, wing, lw)
    else:
        ellipse(cr, -2, -9 * fat, 5 * fat, 3 * fat); fs(cr, wing, lw)
        line(cr, -5 * fat, -8.5 * fat, 1 * fat, -8 * fat, "#f4f0ea" if kind in ("bullfinch", "bluetit", "greattit") else shade(wing, 0.7), 0.8)
    cr.restore()


def seeds(cr, rng, x0, y0, x1, y1, n, r=1.7):
    for _ in range(n):
        circle(cr, rng.uniform(x0, x1), rng.uniform(y0, y1), r * rng.uniform(0.7, 1.2))
        setc(cr, rng.choice(["#a87a3a", "#6a4a2a", "#d8b060"])); cr.fill()


def suet_ball(cr, x, y, r=13):
    circle(cr, x, y, r); fs(cr, "#d8b878", 1.5)
    for k in range(12):
        a = k * 2.4
        circle(cr, x + math.cos(a) * r * 0.55, y + math.sin(a) * r * 0.55, 1.7); setc(cr, "#6a4a2a"); cr.fill()
    poly(cr, [(x - 4, y - r + 1), (x + 4, y - r + 1), (x, y - r - 7)]); fs(cr, "red", 1.0)


def hanging_feeder(cr, x, y_branch, y):
    """A little wooden seed house hung from the branch on a string."""
    line(cr, x, y_branch, x, y - 30, "ink", 1.2)
    cr.rectangle(x - 20, y - 22, 40, 26); fs(cr, "#e8e0cc", 1.4)
    cr.rectangle(x - 17, y - 14, 34, 14); fs(cr, "#c89a4a", 1.0)
    for k in range(9):
        circle(cr, x - 14 + k * 3.5, y - 12 + (k % 3) * 3, 1.4); setc(cr, "#6a4a2a"); cr.fill()
    poly(cr, [(x - 28, y - 20), (x, y - 34), (x + 28, y - 20)]); fs(cr, "red", 1.5)
    roof_snow(cr, [(x - 28, y - 20), (x, y - 34), (x + 28, y - 20)], 5)
    line(cr, x - 30, y + 8, x + 30, y + 8, "wood_dk", 3)


def child_window(cr, rng, x, y, w, h):
    """A lit cottage window with a child waving behind the glass."""
    window(cr, x, y, w, h, True, "white", curtains="white")
    cr.save(); cr.rectangle(x + 3, y + 3, w - 6, h - 6); cr.clip()
    person(cr, x + w / 2 - 2, y + h + 38, 0.95, child=True, facing="front", coat="#2f6a8a", hair="#d9b46a",
           arms=((-8, -30), (16, -66)), scarf="red", mouth="open")
    cr.restore()
    line(cr, x + w / 2, y + 2, x + w / 2, y + h - 2, "white", 2.4)
    line(cr, x + 2, y + h * 0.45, x + w - 2, y + h * 0.45, "white", 2.4)
    cr.rectangle(x, y, w, h); fs(cr, None, 2.4, "white")
    cr.rectangle(x - 1, y - 1, w + 2, h + 2); fs(cr, None, 1.2)
    cr.rectangle(x - 5, y + h, w + 10, 6); fs(cr, "white", 1.2)


def sheaf(cr, x, y, s=1.0):
    """A Christmas sheaf of oats on top of a pole, tied with a red ribbon."""
    for i in range(19):
        a = -1.0 + i * 2.0 / 18
        cx, cy = x + math.sin(a) * 30 * s, y - 95 * s
        ex, ey = x + math.sin(a) * 80 * s, y - 50 * s + abs(a) * 30 * s
        cr.move_to(x, y + 20 * s); cr.curve_to(cx, cy, cx + (ex - cx) * 0.5, cy, ex, ey)
        setc(cr, "#b88a34"); cr.set_line_width(1.6); cr.stroke()
        ellipse(cr, ex, ey + 4 * s, 3 * s, 5.5 * s); fs(cr, "#ecc85a", 0.8)
    poly(cr, [(x - 12 * s, y), (x + 12 * s, y), (x + 8 * s, y + 50 * s), (x - 8 * s, y + 50 * s)]); fs(cr, "#d8b050", 1.2)
    cr.rectangle(x - 13 * s, y + 4 * s, 26 * s, 8 * s); fs(cr, "red", 1.0)


def draw(cr, rng):
    sky(cr, "dawn")
    sun(cr, 540, 222, 26, "#ffd9a0")
    cloud(cr, 420, 150, 150, rng=rng, a=0.6)
    cloud(cr, 660, 96, 120, rng=rng, a=0.45)
    hills(cr, rng, 236, 34, "#f4ece6", "#d8c4c8", bumps=3)
    far_firs(cr, rng, 262, 0, 960, (26, 60), "#8a8aa0", snow=True)
    ground(cr, 296, rng=None, wave=3)
    # the path from the door down through the garden
    path_track(cr, [(770, 346), (724, 390), (650, 440), (626, 520), (652, 600), (700, 660)], 46)
    snow_texture(cr, rng_for(6000 + 7), 300, 330, 620, 420)
    snow_texture(cr, rng_for(6100 + 7), 640, 470, 960, 560)
    footprints(cr, [(760 - k * 20, 356 + k * 12) for k in range(8)], 0.55)
    footprints(cr, [(636 + k * 2, 470 + k * 22) for k in range(6)], 0.8)
    tufts(cr, rng_for(7000 + 7), 300, 440, 540, 560, 10)
    footprints(cr, [(330 + k * 22, 640 - k * 9) for k in range(5)], 0.9)
    for k in range(10):
        bx, by = 470 + k * 14, 626 + (k % 2) * 6
        for a in (-0.5, 0, 0.5):
            line(cr, bx, by, bx + 6 * math.sin(a), by - 6 * math.cos(a), "snow_sh", 1.4)
    # hopping birds have left their little forked tracks all over the snow
    for (x0, y0, dx, dy, n) in ((700, 548, 16, -5, 9), (196, 500, 14, 6, 6), (880, 470, -15, 4, 5)):
        for k in range(n):
            bx, by = x0 + k * dx + (k % 2) * 4, y0 + k * dy + (k % 2) * 5
            for a in (-0.5, 0, 0.5):
                line(cr, bx, by, bx + 5 * math.sin(a) * (1 if dx > 0 else -1), by - 5 * math.cos(a), "snow_sh", 1.3)
    # the cottage further back, with firs behind it and a bit of garden fence
    for (fx, fh) in ((905, 150), (948, 120), (640, 96)):
        fir(cr, fx, 318, fh)
    house(cr, 770, 340, 250, 118, "#c25a48", "#4a4650", roof_h=84, windows=0, lit=True, smoke=True,
          wreath=True)
    window(cr, 812, 252, 44, 46, True, "white", curtains="white")
    child_window(cr, rng, 682, 246, 56, 56)
    fence(cr, 300, 500, 350, 34)
    fence(cr, 880, 960, 352, 34)
    # the bird table by the house: grandfather nisse tips a scoop of seed on it
    line(cr, 520, 434, 520, 388, "wood_dk", 6)
    cr.rectangle(486, 382, 70, 8); fs(cr, "wood", 1.3)
    for px in (490, 552):
        line(cr, px, 382, px, 352, "wood", 3.5)
    poly(cr, [(480, 354), (521, 328), (562, 354)]); fs(cr, "red", 1.5)
    roof_snow(cr, [(480, 354), (521, 328), (562, 354)], 6)
    seeds(cr, rng, 494, 376, 548, 381, 20, 1.4)
    songbird(cr, 500, 382, 0.85, "right", "greattit", "perch")
    songbird(cr, 540, 382, 0.95, "left", "sparrow", "peck")
    songbird(cr, 521, 328, 0.95, "left", "bullfinch", "fluff")
    bucket(cr, 440, 438, 0.55, "#8a8f98")
    seeds(cr, rng, 432, 418, 448, 422, 8, 1.2)
    g = elf(cr, 468, 440, 0.72, facing="right", beard=True, coat="#7a5a7a", cap="red_dk",
            arms=((14, -46), (26, -60)), lean=-4, build=1.1)
    sx, sy = g["rhand"]
    poly(cr, [(sx - 2, sy + 2), (sx + 14, sy - 8), (sx + 20, sy - 2), (sx + 6, sy + 8)]); fs(cr, "#c0c4cc", 1.0)
    line(cr, g["lhand"][0], g["lhand"][1], sx - 2, sy + 2, "wood", 2.5)
    grip(cr, g, "rhand")
    for k in range(6):
        circle(cr, sx + 20 + k * 2, sy + 2 + k * 4, 1.3); setc(cr, "#a87a3a"); cr.fill()
    # the sheaf of oats on its pole by the gable
    line(cr, 922, 408, 922, 300, "wood_dk", 5)
    sheaf(cr, 922, 282, 0.55)
    songbird(cr, 904, 256, 0.8, "right", "sparrow", "peck")
    songbird(cr, 940, 258, 1.0, "left", "waxwing", "perch")
    songbird(cr, 870, 224, 0.9, "right", "sparrow", "glide")
    # the sledge that brought the feed out: sacks of grain with a sparrow helping itself
    sl = sledge(cr, 800, 470, 0.95, col="#3f6a8a", facing="left")
    for (sx, c) in ((776, "#d8c0a0"), (822, "#c8a878")):
        smooth(cr, [(sx - 22, 446), (sx - 24, 416), (sx - 12, 400), (sx + 12, 400), (sx + 24, 416), (sx + 22, 446)])
        fs(cr, c, 1.5)
        line(cr, sx - 10, 406, sx + 10, 406, "#8a5a34", 2.5)
    seeds(cr, rng, 790, 440, 812, 448, 10)
    songbird(cr, 776, 400, 1.0, "right", "sparrow", "peck")
    songbird(cr, 822, 400, 0.9, "left", "bullfinch", "look")
    lantern(cr, 850, 444, 0.7, lit=False)
    cr.move_to(*sl["rope"]); cr.curve_to(720, 472, 700, 480, 680, 474)
    setc(cr, "#8a5a34"); cr.set_line_width(1.6); cr.stroke()
    # the snowman the children built by the path serves the birds too: apples and seed rings on his arms
    sm = snowman(cr, 556, 516, 0.92, scarf="#3a6a9a", hat="#8a8f98", hat_kind="pot", broom=False, lumpy=0.3,
                 balls=2, buttons="#3a2a22")
    for (hx, hy) in (sm["lhand"], sm["rhand"]):
        line(cr, hx, hy, hx, hy + 22, "ink", 1.1)
        circle(cr, hx, hy + 28, 7); fs(cr, "#d8b878", 1.2)
        circle(cr, hx, hy + 28, 2.6); fs(cr, "#f4f0ea", 0.8)
    songbird(cr, sm["top"][0] + 2, sm["top"][1] + 2, 1.0, "left", "bluetit", "fluff")

    # the girl elf scattering seed: a fan of grain in the air and birds coming down to it
    seeds(cr, rng, 520, 560, 700, 600, 70)
    gl = elf(cr, 440, 582, 1.2, facing="right", girl=True, coat="#4f8a5a", cap="#d2452f", hair="#b0643a",
             scarf="#e6b23c", arms=((8, -32), (25, -58)), legs="walk", lean=2, tilt=-8, mouth="open")
    bowl(cr, gl["lhand"][0] + 2, gl["lhand"][1] + 12, 40, "#e8c25a", None, "red")
    seeds(cr, rng, gl["lhand"][0] - 12, gl["lhand"][1] + 2, gl["lhand"][0] + 14, gl["lhand"][1] + 6, 14)
    grip(cr, gl, "lhand")
    hx, hy = gl["rhand"]
    for k in range(44):
        t = k / 44.0
        px = hx + 6 + t * 200 + rng.uniform(-6, 6) * (0.3 + t)
        py = hy - 4 - 90 * t * (1 - t) + t * t * 110 + rng.uniform(-6, 6) * (0.3 + t)
        circle(cr, px, py, 1.6); setc(cr, rng.choice(["#a87a3a", "#6a4a2a", "#d8b060"])); cr.fill()
    for (bx, by, k, f, pz, sz) in ((560, 598, "sparrow", "right", "peck", 1.25),
                                   (604, 588, "bullfinch", "left", "perch", 1.45),
                                   (650, 596, "greattit", "right", "hop", 1.15),
                                   (520, 614, "dove", "right", "peck", 1.7),
                                   (726, 606, "sparrow", "left", "look", 1.1)):
        songbird(cr, bx, by, sz, f, k, pz)
    songbird(cr, 664, 520, 1.3, "left", "bullfinch", "glide")
    songbird(cr, 720, 468, 1.1, "left", "sparrow", "fly")
    songbird(cr, 772, 522, 1.55, "left", "dove", "fly")
    # the birch close to the eye, with its feeder and the elf up the step ladder
    low, crown = birch(cr, rng)
    rrect(cr, 76, 452, 44, 56, 3); fs(cr, "#5a8a5a", 1.6)
    poly(cr, [(70, 456), (98, 434), (126, 456)]); fs(cr, "red", 1.6)
    roof_snow(cr, [(70, 456), (98, 434), (126, 456)], 6)
    circle(cr, 98, 474, 8); fs(cr, "#2a1a14", 1.2)
    line(cr, 98, 490, 98, 498, "wood_dk", 3)
    hanging_feeder(cr, 196, at(low, 196), 418)
    songbird(cr, 180, 426, 1.1, "right", "bluetit", "peck")
    songbird(cr, 214, 426, 0.95, "left", "sparrow", "perch")
    top = step_ladder(cr, 300, 620, 168)
    e = elf(cr, top[0], top[1] - 2, 1.3, facing="right", coat="#3f5f8a", cap="red", hair="#8a5a34",
            scarf="white", arms=((-14, -34), (18, -70)), lean=-6, tilt=-14, build=1.05)
    grip(cr, e, "lhand")
    hx, hy = e["rhand"]
    by = at(low, hx + 4)
    line(cr, hx + 2, hy, hx + 4, by, "ink", 1.2)
    circle(cr, hx + 4, by, 3); fs(cr, None, 1.2)
    line(cr, hx + 1, hy, hx + 3, hy + 18, "ink", 1.2)
    suet_ball(cr, hx + 3, hy + 31)
    grip(cr, e, "rhand")
    songbird(cr, hx + 34, hy + 40, 1.1, "left", "bluetit", "fly")
    # birds along the low branch, one little penguin among them
    for (bx, k, f) in ((262, "bullfinch", "left"), (352, "robin", "right")):
        songbird(cr, bx, at(low, bx) - 8, 1.3 if k == "bullfinch" else 1.15, f, k,
                 "perch" if k == "bullfinch" else "fluff")
    penguin(cr, 388, at(low, 388) - 3, 0.42, facing="left")
    for (ci, j, k, f, pz, sz) in ((0, 5, "bullfinch", "right", "fluff", 1.2), (2, 5, "waxwing", "left", "perch", 1.25),
                                  (1, 3, "sparrow", "right", "look", 1.05), (0, 8, "greattit", "left", "perch", 1.0)):
        bx, by = crown[ci][j]
        songbird(cr, bx, by - 4, sz, f, k, pz)
    songbird(cr, 330, 150, 1.5, "left", "crow", "glide")
    # foreground: a drift with an open seed sack, birds pecking, the cat lying in wait on the right
    fg_snowbank(cr, rng, -20, 280, 598)
    smooth(cr, [(140, 626), (132, 580), (150, 556), (196, 552), (214, 578), (206, 626)]); fs(cr, "#c8a878", 1.6)
    ellipse(cr, 173, 558, 24, 7); fs(cr, "#6a4a2a", 1.0)
    seeds(cr, rng, 154, 552, 192, 560, 16)
    songbird(cr, 196, 556, 1.2, "left", "sparrow", "peck")
    seeds(cr, rng, 220, 612, 300, 630, 30)
    songbird(cr, 242, 626, 1.35, "right", "robin", "hop")
    songbird(cr, 30, 622, 1.15, "right", "bullfinch", "peck")
    fg_snowbank(cr, rng, 780, 980, 588)
    bush(cr, rng, 924, 562, 80, kind="stump")
    cat(cr, 846, 616, 1.4, fur="#e0a050", facing="left")
    r2 = rng_for(5000 + 7)
    flock(cr, r2, 700, 60, 9, 9, facing="left")
    corner_branch(cr, rng, 990, -30, 250, 2.45, kind="rowan")
