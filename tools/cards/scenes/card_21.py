"""Under the northern lights the reindeer leap into the sky, elves riding on their backs."""
import math
import cairo
from lib import *

NAME = "The reindeer fly"


def aurora(cr, rng, y, amp, col, alpha=0.35):
    r, g, b = hexc(col)
    for k in range(3):
        pts = [(x, y + k * 24 + amp * math.sin(x / 130 + k + rng.uniform(0, 0.6))) for x in range(-40, 1000, 40)]
        for x, yy in pts:
            grad = cairo.LinearGradient(0, yy - 120, 0, yy + 10)
            grad.add_color_stop_rgba(0, r, g, b, 0)
            grad.add_color_stop_rgba(0.8, r, g, b, alpha * rng.uniform(0.5, 1.0))
            grad.add_color_stop_rgba(1, r, g, b, 0)
            cr.rectangle(x, yy - 120, 42, 130)
            cr.set_source(grad); cr.fill()


def draw(cr, rng):
    sky(cr, "deep")
    stars(cr, rng, 160, y1=420, big=10)
    aurora(cr, rng, 170, 50, "#5cf0a0", 0.32)
    aurora(cr, rng, 110, 40, "#b070f0", 0.18)
    moon(cr, 860, 70, 22, crescent=True, sky_col="#0b1228")
    # snowy mountains and forest below
    pts = []
    cr.move_to(0, 640)
    for i, (x, y) in enumerate(((0, 470), (120, 400), (220, 450), (360, 370), (500, 460), (640, 390), (780, 450),
                                (900, 380), (960, 420))):
        cr.line_to(x, y)
    cr.line_to(960, 640); cr.close_path(); fs(cr, "#dfe6f2", 0)
    for (x, y) in ((120, 400), (360, 370), (640, 390), (900, 380)):
        poly(cr, [(x, y), (x + 40, y + 40), (x + 10, y + 30), (x - 20, y + 50)]); setc(cr, "#b8c4da"); cr.fill()
    far_firs(cr, rng, 500, 0, 960, (40, 80), "#3a5068", snow=True)
    hills(cr, rng, 540, 20, "snow", "snow_sh", bumps=3)
    house(cr, 780, 560, 110, 60, "#c25a48", "#3f4a5a", roof_h=40, windows=1, lit=True, smoke=True)
    for x, h in ((40, 200), (150, 150), (880, 170), (950, 220)):
        fir(cr, x, 650, h)
    # the flying herd, big ones near, small ones far
    herd = [(230, 250, 1.3, True, "#6a4a5a"), (470, 170, 1.0, False, None), (640, 110, 0.75, True, "#3a6a9a"),
            (780, 70, 0.55, False, None), (420, 330, 0.9, False, None)]
    for i, (x, y, s, rider, coat) in enumerate(herd):
        a = reindeer(cr, x, y, s, facing="right", legs="fly", harness="red", red_nose=i == 0,
                     body=["#8a5b36", "#7a5030", "#9a6a40", "#8a5b36", "#6a4528"][i])
        if rider:
            bx, by = a["back"]
            elf(cr, bx + 4 * s, by + 4 * s, 0.9 * s, facing="right", legs="sit", arms="wave", coat=coat)
        for k in range(6):
            twinkle(cr, x - 60 * s - k * 18 * s + rng.uniform(-6, 6), y - 20 * s + rng.uniform(-12, 12), 2 + rng.random() * 2)
    # someone waving from below
    elf(cr, 560, 630, 1.2, facing="right", arms="up", coat="#5a8a5a", girl=True)
    penguin(cr, 630, 634, 0.62)
    snowfall(cr, rng, 60, size=(0.8, 2.2))
