"""In the blue evening a family strolls with a lantern along the snowy bank of the stream; the
lit farm twinkles behind the birches, a nisse waves from the little bridge and the lights
shimmer in the dark water."""
import math
import cairo
from lib import *

NAME = "An evening walk by the stream"


def open_stream(cr, pts, w0, w1, col="#27476e", bank="#b8c8de"):
    """A stream widening from w0 (far end, first point) to w1 (near end), with snowy edges."""
    n = len(pts)
    left, right = [], []
    for i, (x, y) in enumerate(pts):
        t = i / (n - 1)
        w = w0 + (w1 - w0) * t * t
        if i < n - 1:
            dx, dy = pts[i + 1][0] - x, pts[i + 1][1] - y
        else:
            dx, dy = x - pts[i - 1][0], y - pts[i - 1][1]
        ln = math.hypot(dx, dy)
        nx, ny = -dy / ln, dx / ln
        left.append((x + nx * w / 2, y + ny * w / 2))
        right.append((x - nx * w / 2, y - ny * w / 2))
    outline = left + list(reversed(right))
    smooth(cr, [(x, y + 4) for x, y in outline]); setc(cr, bank); cr.fill()
    smooth(cr, outline); fs(cr, col, 1.6)
    return left, right


def draw(cr, rng):
    set_light("right")
    sky(cr, "evening", 0, 330)
    stars(cr, rng, 70, y1=200, big=5)
    moon(cr, 760, 90, 24, crescent=True, sky_col=(0.13, 0.19, 0.38))
    hills(cr, rng, 270, 40, "#d8e0ee", "#a8b6d2", bumps=3)
    far_firs(cr, rng, 300, 0, 960, (40, 80), "#2e4468", snow=True)
    # the farm on the far bank, lit up
    house(cr, 700, 320, 160, 70, "#e8d4a8", "#7a3328", windows=2, smoke=True, candles=True)
    barn(cr, 860, 320, 130, 70, lit=True, style="gambrel_green")
    ground(cr, 320, "#e6ecf5", "#b4c2da", rng=rng, wave=3)
    # the stream winding down towards us
    pts = [(640, 326), (560, 332), (480, 342), (470, 356), (540, 376), (630, 404), (650, 440),
           (600, 490), (500, 550), (440, 620), (420, 700)]
    left, right = open_stream(cr, pts, 10, 300)
    # the water takes the glow of the horizon far away and darkens towards us
    cr.save(); smooth(cr, left + list(reversed(right))); cr.clip()
    g = cairo.LinearGradient(0, 320, 0, 640)
    g.add_color_stop_rgb(0, 0.62, 0.64, 0.80)
    g.add_color_stop_rgb(0.25, 0.36, 0.45, 0.66)
    g.add_color_stop_rgb(1, 0.13, 0.25, 0.42)
    cr.set_source(g); cr.paint()
    # the moon's broken path across the water, and ripples drawn in perspective
    for i in range(26):
        yy = 380 + i * 10
        ww = 6 + i * 1.3
        xx = 600 - i * 4 + rng.uniform(-6, 6)
        line(cr, xx - ww, yy, xx + ww, yy, "#fbf0c8", 1.2 + i * 0.08, 0.55)
    for i in range(30):
        yy = rng.uniform(340, 640)
        ln = 6 + (yy - 330) * 0.12
        xx = rng.uniform(380, 680)
        line(cr, xx, yy, xx + ln, yy, "#8fb0d4", 1.0 + (yy - 330) * 0.004, 0.6)
    cr.restore()
    smooth(cr, left + list(reversed(right))); fs(cr, None, 1.6)
    # thin shelves of ice along both banks
    for side in (left, right):
        for (x0, y0), (x1, y1) in zip(side[3:-1], side[4:]):
            cr.move_to(x0, y0); cr.line_to(x1, y1)
            setc(cr, "#e6f0fa", 0.9); cr.set_line_width(2 + (y0 - 330) * 0.02); cr.stroke()
    # reflections of the farm lights
    for rx, ry in ((500, 350), (560, 372)):
        for k in range(3):
            line(cr, rx - 8 + k * 2, ry + k * 5, rx + 9 - k * 2, ry + k * 5, "warm", 1.6, 0.7)
    # ice rims and stones
    for sx, sy, r in ((462, 600, 16), (610, 512, 12), (600, 420, 8), (330, 640, 22)):
        ellipse(cr, sx, sy, r * 1.4, r * 0.8); fs(cr, "#7a8090", 1.2)
        ellipse(cr, sx, sy - r * 0.4, r * 1.2, r * 0.4); fs(cr, "snow", 0)
    # reeds along the banks
    for rx, ry in ((420, 600), (436, 596), (640, 560), (656, 548), (450, 350), (545, 330), (690, 470)):
        for k in range(4):
            x = rx + k * 5
            line(cr, x, ry, x - 4 + k * 2, ry - 30 - k * 5, "#8a7a5a", 1.6)
        ellipse(cr, rx + 7, ry - 34, 2.5, 7); fs(cr, "#6a4a2a", 0.8)
    # a fence running down to the water behind the path
    fence(cr, 280, 440, 330, 28, "#6a5a50", rails=1)
    # the little wooden footbridge across the middle
    bx0, bx1, by = 470, 690, 450
    cr.move_to(bx0, by); cr.curve_to(bx0 + 60, by - 30, bx1 - 60, by - 30, bx1, by)
    cr.line_to(bx1, by + 14); cr.curve_to(bx1 - 60, by - 16, bx0 + 60, by - 16, bx0, by + 14); cr.close_path()
    fs(cr, "#8a5a34", 1.6)
    for k in range(9):
        t = k / 8
        x = bx0 + (bx1 - bx0) * t
        y = by - 22 * math.sin(math.pi * t)
        line(cr, x, y, x, y - 30, "wood_dk", 3)
    cr.move_to(bx0, by - 30); cr.curve_to(bx0 + 60, by - 60, bx1 - 60, by - 60, bx1, by - 30)
    setc(cr, "ink"); cr.set_line_width(5); cr.stroke()
    cr.move_to(bx0, by - 30); cr.curve_to(bx0 + 60, by - 60, bx1 - 60, by - 60, bx1, by - 30)
    setc(cr, "wood_lt"); cr.set_line_width(3); cr.stroke()
    cr.move_to(bx0, by - 34); cr.curve_to(bx0 + 60, by - 64, bx1 - 60, by - 64, bx1, by - 34)
    setc(cr, "snow"); cr.set_line_width(3); cr.stroke()
    elf(cr, 600, by - 18, 0.8, facing="left", arms="wave", coat="#6d7f96")
    # birches along the bank
    for x, y, h in ((150, 430, 240), (250, 372, 170), (700, 400, 190), (960, 420, 230)):
        bare_tree(cr, rng, x, y, h, "#e8e4da", spread=0.75)
        for i in range(5):
            yy = y - 20 - i * h * 0.12
            line(cr, x - 3, yy, x + 3, yy - 2, "ink", 2)
    # on the far bank, by the farm's hay rack, two deer have come down to feed in the dusk
    # a haystack on its pole, snow-capped, nibbled round the bottom
    line(cr, 850, 458, 850, 360, "ink", 5); line(cr, 850, 458, 850, 360, "wood_dk", 3)
    smooth(cr, [(800, 460), (806, 420), (826, 392), (850, 384), (874, 392), (894, 420), (900, 460)])
    fs(cr, "#c8a050", 1.6)
    for k in range(7):
        line(cr, 812 + k * 13, 454, 816 + k * 11, 414 + abs(3 - k) * 4, "#a07a36", 1.4)
    smooth(cr, [(814, 404), (832, 388), (850, 382), (870, 388), (888, 404), (868, 398), (850, 402), (830, 398)])
    fs(cr, "snow", 1.2)
    ellipse(cr, 850, 462, 96, 7); setc(cr, "#8e9cbc", 0.45); cr.fill()
    reindeer(cr, 770, 466, 0.5, facing="right", body="#8a5b36", head="up")
    reindeer(cr, 912, 472, 0.44, facing="left", body="#7a5030", head="down", antlers=False)
    # the family walking along the left bank: Grandpa has stopped on the bench under the lamp
    # to feed the bullfinches from his mitten, the little one pulls Mother back to look, and
    # Father lifts the lantern and turns to call them on towards the bridge
    path_track(cr, [(-20, 600), (100, 566), (250, 552), (380, 540), (480, 516)], 64, "#c6d2e6")
    footprints(cr, [(180 + k * 30, 566 - k * 4 + (k % 2) * 6) for k in range(9)], 0.9)
    lamp_post(cr, 34, 534, 200)
    glow(cr, 34, 340, 80, "warm", 0.4)
    # the bench
    ellipse(cr, 110, 540, 80, 7); setc(cr, "#8e9cbc", 0.45); cr.fill()
    cr.rectangle(50, 500, 130, 10); fs(cr, "wood", 1.4)
    for lx in (60, 162):
        cr.rectangle(lx, 510, 8, 30); fs(cr, "wood_dk", 1.2)
    cr.rectangle(56, 468, 120, 8); fs(cr, "wood", 1.4)
    for lx in (62, 166):
        cr.rectangle(lx, 468, 6, 34); fs(cr, "wood_dk", 1.0)
    rrect(cr, 46, 492, 138, 10, 5); fs(cr, "snow", 1.0)
    gp = person(cr, 128, 500, 0.95, facing="right", old=True, coat="#6a4a2e", hat="#3f6a48", scarf="#c8802e",
                legs="sit", arms=((12, -30), (26, -44)), glasses=True, tilt=10, mouth="smile", build=1.14)
    bird(cr, gp["rhand"][0] + 2, gp["rhand"][1] - 4, 1.2, kind="bullfinch", facing="left")
    bird(cr, 70, 490, 1.2, kind="bullfinch", facing="right")
    bird(cr, 200, 430, 1.1, kind="bullfinch", facing="left", flying=True)
    for k in range(6):
        circle(cr, 60 + k * 14 + rng.uniform(-4, 4), 538 + rng.uniform(-3, 3), 1.6); fs(cr, "#c8a060", 0)
    for fx, fy, r in ((268, 562, 24), (318, 560, 34), (402, 544, 38), (466, 528, 26)):
        ellipse(cr, fx, fy + 1, r, 6); setc(cr, "#8e9cbc", 0.45); cr.fill()
    dog(cr, 466, 528, 0.72, facing="left", fur="#3a2e2a")
    ch = person(cr, 268, 562, 1.12, child=True, facing="left", coat="#c8802e", hat="bobble", pose="point",
                legs="walk", mouth="o", tilt=-8)
    mo = person(cr, 318, 560, 1.18, facing="right", coat="#7a3a5a", skirt=True, hat="#e8dcc0", scarf="gold",
                legs="walk", arms="down", tilt=6, look_back=True, turn="three", mouth="laugh",
                grab=((ch["lhand"][0] + 2, ch["lhand"][1] + 2), None))
    grip(cr, ch, "lhand")
    f = person(cr, 402, 544, 1.24, facing="right", coat="#2f4a6a", hat=None, hair="#4a3020", legs="walk", build=1.12,
               turn="three", look_back=True, mouth="open", arms=((-4, -22), (24, -74)))
    S = f["s"]
    hx, hy = f["head"]     # Father's fur hat with its flaps tied up
    rrect(cr, hx - 13 * S, hy - 21 * S, 26 * S, 14 * S, 6 * S); fs(cr, "#5a3e2c", 1.4)
    for k in range(6):
        circle(cr, hx - 10 * S + k * 4 * S, hy - 9 * S, 2.6 * S); fs(cr, "#7a5a40", 0)
    lantern(cr, f["rhand"][0] + 2, f["rhand"][1] - 2, 0.8, hanging=True)
    glow(cr, f["rhand"][0], f["rhand"][1] + 20, 170, "warm", 0.45)
    # the near bank: reeds where Pibbo hides, a briar of rose hips with a robin, a stump
    penguin(cr, 772, 616, 0.56, facing="left")
    bush(cr, rng, 720, 642, 130, kind="reeds")
    bush(cr, rng, 870, 662, 200, kind="rosehip")
    bird(cr, 884, 588, 1.1, kind="robin", facing="left")
    bush(cr, rng, 140, 640, 110, kind="stump")
    bird(cr, 146, 614, 0.9, kind="sparrow", facing="left")
    bush(cr, rng, 290, 664, 140, kind="lingonberry")
    fir(cr, 960, 660, 150, col="#2a5a40")
    snowfall(cr, rng, 80, alpha=(0.4, 0.8))
