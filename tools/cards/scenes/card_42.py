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
    for x, y, h in ((120, 420, 260), (230, 380, 180), (860, 470, 260), (760, 420, 170)):
        bare_tree(cr, rng, x, y, h, "#e8e4da", spread=0.75)
        for i in range(5):
            yy = y - 20 - i * h * 0.12
            line(cr, x - 3, yy, x + 3, yy - 2, "ink", 2)
    # the family walking along the left bank towards the bridge: Father lifts the lantern to
    # show the way, Mother holds the little one's hand, the boy points at the nisse on the bridge
    path_track(cr, [(-20, 600), (90, 560), (200, 526), (330, 508), (450, 488)], 56, "#c6d2e6")
    footprints(cr, [(40 + k * 26, 586 - k * 8 + (k % 2) * 6) for k in range(9)], 0.9)
    for fx, fy, r in ((238, 512, 22), (296, 516, 30), (374, 508, 32), (444, 498, 22)):
        ellipse(cr, fx, fy + 1, r, 5); setc(cr, "#8e9cbc", 0.45); cr.fill()
    dog(cr, 444, 498, 0.62, facing="right", fur="#3a2e2a")
    ch = person(cr, 238, 512, 0.9, child=True, facing="right", coat="#c8802e", hat="bobble", pose="point",
                legs="walk", mouth="open", tilt=-10)
    mo = person(cr, 296, 516, 1.0, facing="right", coat="#7a3a5a", skirt=True, hat="#e8dcc0", scarf="gold",
                legs="walk", arms="down", tilt=6, look_back=True,
                grab=((ch["rhand"][0] + 2, ch["rhand"][1] + 2), None))
    grip(cr, ch, "rhand")
    f = person(cr, 374, 508, 1.06, facing="right", coat="#2f4a6a", hat="#3a3a44", legs="walk", build=1.12,
               arms=((-4, -22), (26, -76)))
    lantern(cr, f["rhand"][0] + 2, f["rhand"][1] - 2, 0.7, hanging=True)
    glow(cr, f["rhand"][0], f["rhand"][1] + 20, 150, "warm", 0.45)
    # on the right bank, under the lamp, Grandpa has stopped on the bench to feed the
    # bullfinches from his mitten; Pibbo watches from among the reeds
    ellipse(cr, 850, 602, 78, 7); setc(cr, "#8e9cbc", 0.45); cr.fill()
    for i in range(7):
        tx, ty = 620 + i * 26, 620 - i * 6
        ellipse(cr, tx, ty, 3, 5); setc(cr, "snow_sh2", 0.8); cr.fill()
    cr.rectangle(790, 560, 120, 10); fs(cr, "wood", 1.4)
    for lx in (800, 890):
        cr.rectangle(lx, 570, 8, 30); fs(cr, "wood_dk", 1.2)
    rrect(cr, 786, 552, 128, 10, 5); fs(cr, "snow", 1.0)
    lamp_post(cr, 940, 610, 170)
    gp = person(cr, 872, 556, 0.78, facing="left", old=True, coat="#6a4a2e", hat="#3f6a48", scarf="#c8802e",
                legs="sit", arms=((14, -30), (24, -40)), glasses=True, tilt=8)
    bird(cr, gp["rhand"][0] - 4, gp["rhand"][1] - 2, 1.0, kind="bullfinch", facing="right")
    bird(cr, 806, 552, 1.1, kind="bullfinch", facing="right")
    penguin(cr, 772, 616, 0.56, facing="left")
    bush(cr, rng, 720, 642, 130, kind="reeds")
    # the near bank: a briar of rose hips in the snow, a robin on it
    bush(cr, rng, 150, 662, 200, kind="rosehip")
    bird(cr, 176, 590, 1.1, kind="robin", facing="right")
    bush(cr, rng, 282, 630, 70, kind="stump")
    bird(cr, 290, 606, 0.9, kind="sparrow", facing="left")
    fir(cr, 40, 660, 150, col="#2a5a40")
    snowfall(cr, rng, 80, alpha=(0.4, 0.8))
