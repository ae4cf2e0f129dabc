"""At dusk the family pulls the freshly cut Christmas tree home on the sledge; a nisse rides on
the trunk and Mother waits in the lit doorway of the half-timbered farmhouse."""
import math
from lib import *
from lib_extra import log_pile

NAME = "Bringing home the tree"


def lying_fir(cr, x0, y0, x1, y1, w=70, col="fir"):
    """A cut spruce lying on its side from trunk end (x0, y0) to tip (x1, y1)."""
    import math
    ang = math.atan2(y1 - y0, x1 - x0)
    ln = math.hypot(x1 - x0, y1 - y0)
    cr.save(); cr.translate(x0, y0); cr.rotate(ang)
    cr.rectangle(-16, -6, 40, 12); fs(cr, "wood", 1.6)
    ellipse(cr, -16, 0, 4, 6); fs(cr, "#d9b07a", 1.2)
    n = 6
    for i in range(n):
        t0 = 0.12 + i * 0.88 / n
        t1 = t0 + 0.88 / n + 0.06
        half = w / 2 * (1 - t0 * 0.85)
        poly(cr, [(t0 * ln, -half), (t1 * ln, -half * 0.35), (t1 * ln, half * 0.35), (t0 * ln, half)])
        fs(cr, col if i % 2 == 0 else shade(col, 1.12), 1.6)
        smooth(cr, [(t0 * ln, -half), (t0 * ln + 12, -half - 4), (t1 * ln, -half * 0.38),
                    (t1 * ln - 8, -half * 0.3)]); fs(cr, "snow", 0)
    line(cr, 0, 0, ln, 0, shade(col, 0.7), 2)
    cr.restore()


def draw(cr, rng):
    sky(cr, "dusk", 0, 330)
    cr.rectangle(0, 329, 960, 311); setc(cr, "#f0a77e"); cr.fill()
    stars(cr, rng, 50, y1=160, big=4)
    moon(cr, 820, 80, 20, crescent=True, sky_col=(0.2, 0.2, 0.42))
    hills(cr, rng, 300, 30, "#f0dde0", "#cdb4c8", bumps=3)
    far_firs(cr, rng, 300, 0, 960, (40, 90), "#4a4a78", snow=True)
    church(cr, 700, 305, 110, 44, lit=True)
    hills(cr, rng, 340, 24, "#f7eeee", "#d6c6d6", bumps=2)
    # the farmhouse on the left, door open and lit
    h = house(cr, 200, 400, 330, 140, "#efe3c8", "#6a4a40", windows=3, beams=True, smoke=True,
              wreath=False, curtains="red", candles=True)
    dx, dy = h["door"]
    cr.rectangle(dx - 24, dy - 70, 48, 70); fs(cr, "#ffd98a", 1.8)
    glow(cr, dx, dy - 30, 120, "warm", 0.5)
    mom = person(cr, dx, dy - 2, 0.62, facing="right", coat="#7a3a5a", skirt=True, apron="white",
                 arms="wave", scarf=None)
    fir(cr, 410, 400, 120)
    bare_tree(cr, rng, 560, 390, 200, "#4a3a48")
    ground(cr, 400, rng=rng, wave=4)
    fence(cr, 420, 980, 440, 34, "#6a4a38")
    path_track(cr, [(dx, 400), (260, 460), (500, 540), (800, 580), (980, 600)], 100, "#d8d0e0")
    # lamps along the path
    limb(cr, [(440, 470), (440, 400)], 5, "wood_dk", 1.4)
    lantern(cr, 450, 404, 0.8, hanging=True)
    glow(cr, 450, 420, 70, "warm", 0.45)
    # the tree on the sledge, father pulling, children pushing
    sl = sledge(cr, 560, 570, 1.5, col="#b5442f", facing="left")
    lying_fir(cr, 730, 516, 410, 540, 150)
    f = person(cr, 340, 560, 1.2, facing="left", coat="#2f4a6a", hat="#b5442f", arms=((-14, -34), (-8, -36)),
               legs="walk", scarf="gold")
    rx, ry = sl["rope"]
    cr.move_to(rx, ry); cr.curve_to(rx - 40, ry + 14, f["lhand"][0] + 20, f["lhand"][1] + 10, *f["lhand"])
    setc(cr, "ink"); cr.set_line_width(2.2); cr.stroke()
    axe_x, axe_y = f["rhand"]
    limb(cr, [(axe_x + 20, axe_y - 50), (axe_x, axe_y + 10)], 4, "wood_lt", 1.2)
    poly(cr, [(axe_x + 16, axe_y - 56), (axe_x + 32, axe_y - 48), (axe_x + 26, axe_y - 36), (axe_x + 16, axe_y - 42)])
    fs(cr, "#9aa3ad", 1.2)
    person(cr, 780, 600, 1.0, child=True, facing="left", coat="#c8802e", hat="bobble", arms="push",
           legs="walk", skirt=True)
    person(cr, 710, 610, 0.95, child=True, facing="left", coat="#4f8f50", hat="#3a5a8c", arms="push",
           legs="run")
    elf(cr, 600, 520, 1.0, facing="left", legs="sit", arms="up", coat="#6d7f96", mouth="open")
    # the Christmas sheaf for the birds on its pole
    px = 36
    limb(cr, [(px, 560), (px, 440)], 5, "wood_dk", 1.4)
    for k in range(-6, 7):
        ang = k * 0.09
        line(cr, px, 470, px + math.sin(ang) * 60, 470 - math.cos(ang) * 60, "ink", 3.2)
        line(cr, px, 470, px + math.sin(ang) * 60, 470 - math.cos(ang) * 60, "ochre", 1.8)
        ellipse(cr, px + math.sin(ang) * 62, 470 - math.cos(ang) * 62, 2.5, 5); fs(cr, "#e0b050", 0.8)
    rrect(cr, px - 10, 462, 20, 8, 3); fs(cr, "red", 1.2)
    for bx, by, k in ((px - 20, 414, "sparrow"), (px + 22, 414, "bullfinch"), (px + 40, 470, "bluetit")):
        bird(cr, bx, by, 1.0, kind=k, facing="left" if bx > px else "right")
    log_pile(cr, 230, 470, 3, r=11)
    dog(cr, 200, 600, 1.0, facing="left", fur="#c8a070")
    # foreground: a snowy stump with the saw, birds, a lantern and Pibbo
    ellipse(cr, 880, 620, 40, 12); fs(cr, "#c89a62", 1.6)
    cr.rectangle(840, 620, 80, 30); fs(cr, "wood", 1.6)
    ellipse(cr, 880, 620, 40, 12); fs(cr, "#e0b880", 1.6)
    circle(cr, 880, 620, 18); fs(cr, None, 0.8, ink="#a07a4a")
    bird(cr, 900, 612, 1.3, kind="bullfinch", facing="left")
    for x, h2 in ((930, 150),):
        fir(cr, x, 470, h2)
    penguin(cr, 460, 630, 0.62, facing="left")
    snowfall(cr, rng, 70, alpha=(0.4, 0.8))
