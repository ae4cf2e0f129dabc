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
    rrect(cr, x + 10, y - 30, 70, 30, 6); fs(cr, "wood", 1.6)
    ellipse(cr, x + 45, y - 30, 35, 5); fs(cr, "#a9cde6", 1.2)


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
    church(cr, 470, 262, 70, 30, lit=True)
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
    for i, (hx, hy) in enumerate(((600, 452), (640, 440), (676, 462), (560, 430))):
        circle(cr, hx, hy, 6); fs(cr, "#b0603a", 1.0)
        circle(cr, hx + 5, hy - 6, 3.5); fs(cr, "#b0603a", 1.0)
        poly(cr, [(hx + 8, hy - 6), (hx + 12, hy - 5), (hx + 8, hy - 3)]); fs(cr, "gold", 0.6)
    # the watchers: one on the fence laughing, one with a basket of eggs
    elf(cr, 150, 440, 1.1, facing="right", legs="sit", arms="up", lean=-10, tilt=-12, coat="#5a8a5a",
        mouth="open", beard=True, eyes_closed=True)
    w = elf(cr, 880, 530, 1.2, facing="left", arms="hold", coat="#8a4a5a", girl=True, mouth="open",
            hair="#b0643a", tilt=10)
    basket(cr, w["rhand"][0] + 2, w["rhand"][1] + 22, 50, "eggs")
    grip(cr, w, "rhand")
    # the chase
    e = elf(cr, 640, 608, 1.6, facing="right", pose="run", arms="up", lean=18, coat="#6d7f96",
            mouth="open", look_back=True, hair="#c98a4a", cap=None)
    # his cap flies off behind him
    cx, cy = e["head"][0] - 70, e["head"][1] - 40
    elf_cap(cr, cx, cy, 1.6, -0.9, "red")
    for k in range(3):
        line(cr, cx - 30 - k * 8, cy + 20 + k * 10, cx - 60 - k * 8, cy + 24 + k * 10, "ink", 1.4, 0.5)
    goose(cr, 430, 622, 2.6, facing="right", charge=True)
    for k in range(4):
        line(cr, 310 - k * 8, 560 + k * 14, 260 - k * 8, 560 + k * 14, "ink", 1.8, 0.45)
    # a second goose only watching, and the cat safe on the woodpile
    goose(cr, 150, 610, 1.4, facing="right", head="up")
    cat(cr, 375, 318, 1.1, fur="#3a3a40")
    penguin(cr, 232, 402, 0.6, facing="right")
    fg_branch(cr, rng, -30, -20, 330, 0.25, col="fir", hang=None, cones=2)
    snowfall(cr, rng, 90)
