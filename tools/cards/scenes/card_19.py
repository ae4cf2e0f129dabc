"""At dusk in the farmyard the big white goose, wings up and hissing, chases a nisse round the
water pump; he runs for his life looking back, his cap flying, while the others laugh."""
import math
from lib import *

NAME = "The elf and the goose"


def pump(cr, x, y):
    cr.rectangle(x - 14, y - 120, 28, 120); fs(cr, "#4a6a5a", 1.8)
    ellipse(cr, x, y - 122, 18, 6); fs(cr, "#3a5a4a", 1.6)
    line(cr, x - 10, y - 110, x - 50, y - 140, "#3a5a4a", 6)
    poly(cr, [(x + 14, y - 80), (x + 40, y - 80), (x + 40, y - 70), (x + 14, y - 68)]); fs(cr, "#3a5a4a", 1.6)
    for i in range(4):
        poly(cr, [(x + 34 + i * 2, y - 68), (x + 38 + i * 2, y - 48), (x + 30 + i * 2, y - 68)])
        setc(cr, "#d8eef8"); cr.fill()
    # no trough: the spill has frozen into a glassy patch the chase skids round
    ellipse(cr, x + 40, y - 6, 44, 9); fs(cr, "#cfe4f2", 1.0, ink="#9ab8cc")
    for k in range(3):
        line(cr, x + 18 + k * 16, y - 9 + k, x + 28 + k * 16, y - 11 + k, "white", 1.6, 0.9)


def _tube(cr, pts, w0, w1, n=24):
    """Outline of a tapering tube along a cubic curve (a neck that is thick at the base)."""
    (x0, y0), (x1, y1), (x2, y2), (x3, y3) = pts
    left, right = [], []
    for i in range(n + 1):
        t = i / n
        u = 1 - t
        px = u ** 3 * x0 + 3 * u * u * t * x1 + 3 * u * t * t * x2 + t ** 3 * x3
        py = u ** 3 * y0 + 3 * u * u * t * y1 + 3 * u * t * t * y2 + t ** 3 * y3
        dx = 3 * u * u * (x1 - x0) + 6 * u * t * (x2 - x1) + 3 * t * t * (x3 - x2)
        dy = 3 * u * u * (y1 - y0) + 6 * u * t * (y2 - y1) + 3 * t * t * (y3 - y2)
        d = math.hypot(dx, dy) or 1
        w = (w0 + (w1 - w0) * t ** 0.8) / 2
        left.append((px - dy / d * w, py + dx / d * w))
        right.append((px + dy / d * w, py - dx / d * w))
    poly(cr, left + right[::-1])


def _feather(cr, x, y, ang, ln, wd, col, lw):
    """One long flight feather from its root at (x, y): a rounded finger."""
    cr.save(); cr.translate(x, y); cr.rotate(ang)
    cr.move_to(0, -wd / 2)
    cr.curve_to(ln * 0.5, -wd * 0.7, ln * 0.95, -wd * 0.5, ln, 0)
    cr.curve_to(ln * 0.96, wd * 0.5, ln * 0.5, wd * 0.6, 0, wd / 2)
    cr.close_path(); fs(cr, col, lw)
    line(cr, ln * 0.1, 0, ln * 0.8, 0, shade(col, 0.78), lw * 0.5)
    cr.restore()


def _wing(cr, sx, sy, wx, wy, spread, col, lw):
    """A raised wing: coverts from shoulder to wrist, primaries fanned from the wrist as separate
    fingers, secondaries layered along the trailing edge."""
    base = math.atan2(wy - sy, wx - sx)
    # secondaries along the arm, pointing back and up
    for k in range(5):
        t = k / 5
        _feather(cr, sx + (wx - sx) * t, sy + (wy - sy) * t, base - 1.9 - k * 0.08, 58 - k * 3, 16, shade(col, 0.92), lw)
    # primaries: the fingers, outermost drawn first
    for k in range(6):
        _feather(cr, wx, wy, base - 0.15 - spread * (k / 5), 86 - k * 9, 15, col, lw)
    # the covert shoulder patch over the roots
    smooth(cr, [(sx - 10, sy + 8), (sx + 14, sy - 4), (wx + 10, wy + 4), (wx - 6, wy - 8),
                ((sx + wx) / 2 - 24, (sy + wy) / 2 + 2)])
    fs(cr, col, lw)
    for k in range(3):
        t = 0.25 + k * 0.22
        mx, my = sx + (wx - sx) * t, sy + (wy - sy) * t
        cr.move_to(mx - 14, my + 6); cr.curve_to(mx - 8, my - 2, mx - 2, my - 2, mx + 4, my + 4)
        setc(cr, shade(col, 0.8)); cr.set_line_width(lw * 0.5); cr.stroke()


def _web_foot(cr, x, y, ang, lw, col="#e98a2a"):
    cr.save(); cr.translate(x, y); cr.rotate(ang)
    poly(cr, [(-4, 0), (22, -7), (18, 0), (24, 3), (16, 5), (20, 10), (-4, 4)]); fs(cr, col, lw * 0.8)
    for a, b in ((22, -7), (24, 3), (20, 10)):
        line(cr, -2, 2, a * 0.85, b * 0.85, shade(col, 0.7), lw * 0.5)
    cr.restore()


def _shank(cr, pts, col, lw):
    """A goose's bare lower leg: a shank that thins from the feathered knee to the ankle, with the
    scaled joint of the hock showing."""
    (x0, y0), (x1, y1), (x2, y2) = pts
    left, right = [], []
    for (px, py), (qx, qy), w in (((x0, y0), (x1, y1), 11), ((x1, y1), (x2, y2), 8), ((x2, y2), (x1, y1), 5.5)):
        dx, dy = qx - px, qy - py
        d = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / d * w / 2, dx / d * w / 2
        if (px, py) == (x2, y2):
            nx, ny = -nx, -ny
        left.append((px + nx, py + ny)); right.append((px - nx, py - ny))
    smooth(cr, left + right[::-1], t=0.3); fs(cr, col, lw * 0.8)
    ellipse(cr, x1, y1, 4.2, 3.8); fs(cr, col, lw * 0.5)
    for k in (0.45, 0.7):
        qx, qy = x1 + (x2 - x1) * k, y1 + (y2 - y1) * k
        line(cr, qx - 3, qy - 1, qx + 3, qy + 1, shade(col, 0.72), lw * 0.45)


def _thigh(cr, hip, knee, body, lw):
    """The feathered thigh: a plump drumstick hanging out of the belly down to the knee, its top
    melting into the body, soft feather scallops along its lower edge."""
    hx, hy = hip
    kx, ky = knee
    ang = math.atan2(ky - hy, kx - hx)
    ln = math.hypot(kx - hx, ky - hy)
    cr.save(); cr.translate(hx, hy); cr.rotate(ang)
    smooth(cr, [(-6, -15), (ln * 0.5, -13), (ln + 2, -6), (ln + 4, 0), (ln + 2, 6), (ln * 0.5, 12), (-6, 14)], t=0.4)
    fs(cr, body, lw)
    for k in range(3):
        cr.arc(ln * 0.35 + k * ln * 0.22, 8 - k * 2, 5, 0.2, math.pi * 0.9)
        setc(cr, shade(body, 0.8)); cr.set_line_width(lw * 0.5); cr.stroke()
    # no seam where it leaves the belly
    ellipse(cr, -2, 0, 9, 13); setc(cr, body); cr.fill()
    cr.restore()


def big_goose(cr, x, y, s, body="#f6f3ec", cap_col="red"):
    """The title goose, running flat out at the elf, wings spread, his cap in her bill."""
    lw = 2.4
    orange = "#ec8a28"
    cr.save(); cr.translate(x, y); cr.scale(s, s)
    # far wing, behind everything, in shadow
    _wing(cr, 16, -100, 40, -186, 1.1, shade(body, 0.84), lw)
    # legs: the back one pushing off, the front one reaching
    _shank(cr, [(-26, -34), (-38, -24), (-52, -14)], shade(orange, 0.88), lw)
    _web_foot(cr, -52, -14, 0.9, lw)
    _shank(cr, [(32, -38), (44, -26), (54, -8)], orange, lw)
    _web_foot(cr, 52, -6, 0.05, lw)
    # tail, fanned and cocked up
    for k in range(4):
        _feather(cr, -70, -86, math.pi + 0.55 - k * 0.16, 36 - k * 3, 14, shade(body, 0.95 - k * 0.02), lw)
    # the plump body and the neck share one outline: stroke both wide, then fill, so the
    # neck grows out of the shoulders with no seam
    def body_path():
        cr.move_to(-92, -102)
        cr.curve_to(-60, -118, 10, -120, 46, -102)
        cr.curve_to(82, -86, 78, -52, 44, -44)
        cr.curve_to(10, -34, -40, -38, -62, -58)
        cr.curve_to(-78, -72, -88, -88, -92, -102)
        cr.close_path()
    neck = [(34, -90), (100, -100), (92, -154), (146, -160)]
    for pth in (body_path, lambda: _tube(cr, neck, 42, 14)):
        pth(); setc(cr, "ink"); cr.set_line_width(lw * 2); cr.set_line_join(1); cr.stroke()
    body_path(); setc(cr, body); cr.fill()
    _tube(cr, neck, 42, 14); setc(cr, body); cr.fill()
    smooth(cr, [(-50, -60), (0, -52), (40, -52), (10, -44), (-30, -46)]); fs(cr, shade(body, 0.9), 0)
    # head: a wedge, brow over the eye
    smooth(cr, [(130, -162), (142, -176), (160, -172), (170, -160), (158, -150), (140, -150)])
    fs(cr, body, lw)
    # bill open on the cap: upper mandible, knob, lower mandible
    poly(cr, [(162, -170), (196, -160), (194, -156), (164, -156)]); fs(cr, orange, lw * 0.8)
    poly(cr, [(164, -152), (190, -146), (188, -142), (160, -146)]); fs(cr, orange, lw * 0.8)
    ellipse(cr, 162, -170, 7, 6); fs(cr, "#d96a1a", lw * 0.8)
    line(cr, 178, -156, 182, -148, "#7a1e16", 2)  # the tongue of the hiss
    circle(cr, 150, -164, 3.4); fs(cr, "ink", 0)
    circle(cr, 151, -165, 1.1); setc(cr, "white"); cr.fill()
    line(cr, 143, -170, 156, -171, "ink", 1.8)
    # the feathered thighs, pushing off behind and reaching forward
    _thigh(cr, (-10, -56), (-26, -34), shade(body, 0.9), lw)
    _thigh(cr, (16, -56), (32, -38), body, lw)
    # near wing, raised high and spread
    _wing(cr, -4, -96, -44, -184, 1.25, body, lw)
    cr.restore()
    # the stolen cap, gripped in the bill and dangling
    bx, by = x + 184 * s, y - 152 * s
    elf_cap(cr, bx + 6, by + 8, 1.4, 2.3, cap_col)
    # her bill closes over the brim
    cr.save(); cr.translate(x, y); cr.scale(s, s)
    poly(cr, [(164, -152), (190, -146), (188, -142), (160, -146)]); fs(cr, orange, lw * 0.8)
    cr.restore()
    return {"bill": (bx, by)}


def hen(cr, x, y, s, col="#b0603a", facing=1, pose="flap", speckle=None, comb=1.0, tail="up"):
    """A farm hen, feet at (x, y): pose "flap" (scattering, wings up, one foot off the ground),
    "peck" (bent to the grain), "run" (neck stretched, legs going) or "stand" (head up, staring);
    speckle a colour for a speckled hen, comb a size factor, tail "up" (a cocked fan) or "low"."""
    cr.save(); cr.translate(x, y); cr.scale(s * facing, s)
    leg = "#d9a02a"
    if pose == "flap":
        line(cr, -3, -10, -6, 0, leg, 2.2); line(cr, 4, -10, 10, -4, leg, 2.2)
    elif pose == "run":
        line(cr, -3, -10, -10, -2, leg, 2.2); line(cr, 4, -10, 8, 0, leg, 2.2)
        line(cr, 8, 0, 12, 0, leg, 1.6)
    else:
        line(cr, -3, -10, -3, 0, leg, 2.2); line(cr, 4, -10, 5, 0, leg, 2.2)
        line(cr, -7, 0, 1, 0, leg, 1.6); line(cr, 1, 0, 9, 0, leg, 1.6)
    tail_pts = [(-20, -24), (-14, -34), (-24, -40), (-8, -30)] if tail == "up" else \
        [(-20, -20), (-24, -28), (-30, -26), (-10, -30)]
    if pose == "peck":
        cr.save(); cr.rotate(0.35)
    smooth(cr, tail_pts + [(8, -30), (16, -24), (10, -12), (-12, -10)])
    fs(cr, col, 1.6)
    if speckle:
        for sx, sy in ((-10, -20), (-4, -16), (2, -22), (6, -15), (-14, -26), (-2, -26)):
            circle(cr, sx, sy, 1.3); setc(cr, speckle); cr.fill()
    if pose == "flap":
        for k in range(3):
            _feather(cr, -6, -26, -1.9 - k * 0.3, 20 - k * 3, 7, shade(col, 1.12), 1.2)
    else:
        smooth(cr, [(-12, -24), (4, -26), (8, -19), (-8, -16)]); fs(cr, shade(col, 0.88), 1.2)
    hx, hy = {"peck": (20, -14), "run": (20, -30), "stand": (12, -36)}.get(pose, (14, -32))
    if pose == "peck":
        cr.restore()
        hx, hy = 18, -8
    circle(cr, hx, hy, 6); fs(cr, col, 1.4)
    c = comb
    poly(cr, [(hx - 2 * c, hy - 8 * c), (hx + 1 * c, hy - 11 * c), (hx + 3 * c, hy - 7 * c),
              (hx + 6 * c, hy - 9 * c), (hx + 5 * c, hy - 4)]); fs(cr, "#c8302a", 1.0)
    poly(cr, [(hx + 5, hy - 1), (hx + 11, hy + 1), (hx + 5, hy + 3)]); fs(cr, "gold", 0.8)
    ellipse(cr, hx + 5, hy + 5, 1.6 * c, 2.4 * c); fs(cr, "#c8302a", 0.6)
    circle(cr, hx + 1.5, hy - 1, 1.2); fs(cr, "ink", 0)
    cr.restore()


def spilled_bucket(cr, rng, x, y):
    """A grain pail knocked over in the chase, the grain fanned out on the snow."""
    for _ in range(60):
        gx = x + rng.uniform(10, 90); gy = y + rng.uniform(-6, 8) * (0.4 + (gx - x) / 90)
        circle(cr, gx, gy, rng.uniform(1.2, 2.0)); setc(cr, rng.choice(["#d9b84a", "#c89a3a", "#e8c860"])); cr.fill()
    cr.save(); cr.translate(x, y); cr.rotate(-1.45)
    bucket(cr, 0, 0, 1.1, "#7f8a96")
    cr.restore()


def draw(cr, rng):
    sky(cr, "sunset")
    cloud(cr, 250, 90, 220, col="#f3d6d0", a=0.7, rng=rng)
    cloud(cr, 620, 60, 160, col="#f3d6d0", a=0.6, rng=rng)
    moon(cr, 470, 120, 20, crescent=True, sky_col="#5a4a7a")
    for k in range(7):
        bx, by = 560 + k * 26 + (k % 2) * 10, 150 + abs(k - 3) * 10
        cr.move_to(bx - 7, by - 3); cr.curve_to(bx - 3, by - 6, bx, by - 3, bx, by)
        cr.curve_to(bx, by - 3, bx + 3, by - 6, bx + 7, by - 3)
        setc(cr, "#3a2f4a"); cr.set_line_width(1.6); cr.stroke()
    hills(cr, rng, 250, 40, "#f4e4e4", "#d8b8c8", bumps=3)
    far_firs(cr, rng, 270, 0, 960, (30, 60), "#7a6a8a", snow=True)
    # the old ash by the farmhouse gable reaches over the yard
    bare_tree(cr, rng_for(1900 + 19), 40, 372, 360, "#5a4450", spread=1.3)
    barn(cr, 760, 380, 300, 150, lit=True, open_door=True, style="straight_ochre")
    hay_pile(cr, rng, 730, 380, 90, 50)
    lantern(cr, 800, 290, 0.8, hanging=True)
    cow(cr, 800, 382, 0.55, facing="left", body="#8a5a3a")
    house(cr, 200, 370, 170, 80, "#d8a050", "#5a4a4a", roof_h=50, windows=1, lit=True, chimney=True,
          smoke=True, door=True, door_col="#8a5a38")
    for i in range(3):
        for j in range(5 - i):
            circle(cr, 330 + j * 22 + i * 11, 372 - i * 20, 10); fs(cr, "#a87a4a", 1.4)
            circle(cr, 330 + j * 22 + i * 11, 372 - i * 20, 5); setc(cr, "#d8b080"); cr.fill()
    ground(cr, 380, rng=rng, wave=3)
    fence(cr, 0, 420, 440, 40)
    tufts(cr, rng, 20, 940, 400, 470, 14)
    pump(cr, 470, 500)
    # the loop of footprints round the pump: they have been at it for a while
    footprints(cr, [(300 + 190 * math.cos(t * 0.4), 520 + 50 * math.sin(t * 0.4)) for t in range(16)], 1.3)
    # the hens scatter
    for i, (hx, hy) in enumerate(((606, 452), (650, 440), (690, 464), (566, 432))):
        hen(cr, hx, hy, (0.55, 0.5, 0.6, 0.48)[i], ("#b0603a", "#e8e0d0", "#3a3a40", "#c8803a")[i],
            1 if i % 2 else -1, ("run", "flap", "stand", "peck")[i],
            speckle=(None, None, "#e8e0d0", "#7a4a2a")[i], comb=(1.0, 0.8, 1.2, 0.7)[i],
            tail=("up", "low", "up", "low")[i])
    # the watchers: one on the fence laughing, one with a basket of eggs
    elf(cr, 150, 440, 1.1, facing="right", legs="sit", arms="up", lean=-10, tilt=-12, coat="#5a8a5a",
        mouth="open", beard=True, eyes_closed=True)
    w = elf(cr, 880, 530, 1.2, facing="left", arms="hold", coat="#8a4a5a", girl=True, mouth="open",
            hair="#b0643a", tilt=10)
    basket(cr, w["rhand"][0] + 2, w["rhand"][1] + 22, 50, "eggs")
    grip(cr, w, "rhand")
    # the chase
    e = elf(cr, 650, 614, 1.9, facing="right", pose="run", arms="up", lean=18, coat="#6d7f96",
            mouth="open", look_back=True, hair="#c98a4a", cap=None)
    big_goose(cr, 385, 618, 0.95)
    for k in range(4):
        line(cr, 310 - k * 8, 560 + k * 14, 260 - k * 8, 560 + k * 14, "ink", 1.8, 0.45)
    # a second goose only watching, and the cat safe on the woodpile
    # the spilled grain, a hen flapping off from it, and the goose family come to eat it
    spilled_bucket(cr, rng, 70, 506)
    hen(cr, 230, 488, 1.0, "#b0603a", 1)
    hen(cr, 150, 528, 0.8, "#e8e0d0", 1, "peck", comb=0.8, tail="low")
    goose(cr, 110, 612, 1.5, facing="right", walk=True)
    for i, (gx, gy, gs) in enumerate(((182, 600, 0.8), (230, 620, 0.72), (262, 592, 0.68))):
        goose(cr, gx, gy, gs, facing="right", body="#f0d860", walk=i % 2 == 0)
    footprints(cr, [(20 + k * 34, 632 - (k % 2) * 4) for k in range(4)], 1.0)
    cat(cr, 375, 318, 1.1, fur="#3a3a40")
    penguin(cr, 232, 402, 0.6, facing="right")
    snowfall(cr, rng, 90)
