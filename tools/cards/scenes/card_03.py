"""A little red steam train full of elves and presents puffs through the snowy hills at dusk."""
import math
from lib import *

NAME = "The Christmas train"


def wheel(cr, x, y, r, col="red_dk"):
    circle(cr, x, y, r); fs(cr, col, 1.8)
    circle(cr, x, y, r * 0.3); fs(cr, "gold", 1.2)
    for i in range(6):
        a = i * math.pi / 3
        line(cr, x, y, x + math.cos(a) * r * 0.85, y + math.sin(a) * r * 0.85, "gold", 1.6)


def locomotive(cr, x, y):
    """Engine facing left, rails at y, front at x."""
    # smoke puffs trailing back over the train
    for i in range(9):
        circle(cr, x + 60 + i * 48, y - 210 - i * 10 + math.sin(i) * 10, 20 + i * 4)
        setc(cr, "#f2eef0", 0.85 - i * 0.07); cr.fill()
    rrect(cr, x + 10, y - 120, 150, 70, 30); fs(cr, "red", 2)
    for k in range(3):
        cr.rectangle(x + 40 + k * 40, y - 121, 8, 72); fs(cr, "gold", 1.2)
    poly(cr, [(x + 40, y - 120), (x + 34, y - 180), (x + 76, y - 180), (x + 64, y - 120)]); fs(cr, "#2e3038", 2)
    rrect(cr, x + 26, y - 190, 58, 14, 4); fs(cr, "#2e3038", 2)
    ellipse(cr, x + 110, y - 128, 16, 12); fs(cr, "gold", 1.6)
    cr.rectangle(x + 160, y - 170, 90, 120); fs(cr, "green", 2)
    rrect(cr, x + 150, y - 186, 110, 20, 6); fs(cr, "red_dk", 2)
    cr.rectangle(x + 176, y - 154, 56, 46); fs(cr, "#ffd87a", 2)
    circle(cr, x + 12, y - 86, 14); fs(cr, "#ffe9a0", 1.8)
    glow(cr, x + 12, y - 86, 80, "warm", 0.45)
    poly(cr, [(x - 6, y - 20), (x + 30, y - 50), (x + 30, y - 20)]); fs(cr, "#2e3038", 1.8)
    cr.rectangle(x + 6, y - 52, 250, 18); fs(cr, "#2e3038", 1.8)
    for wx, r in ((x + 60, 26), (x + 120, 26), (x + 210, 20)):
        wheel(cr, wx, y - 22, r)
    line(cr, x + 60, y - 22, x + 120, y - 22, "#9a9aa2", 4)
    wreath(cr, x + 100, y - 86, 14)
    return (x + 204, y - 130)


def wagon(cr, rng, x, y, w, kind, col):
    cr.rectangle(x, y - 52, w, 16); fs(cr, "#2e3038", 1.8)
    wheel(cr, x + 30, y - 18, 18); wheel(cr, x + w - 30, y - 18, 18)
    line(cr, x - 16, y - 42, x, y - 42, "#2e3038", 5)
    if kind == "coach":
        rrect(cr, x, y - 150, w, 100, 6); fs(cr, col, 2)
        rrect(cr, x - 8, y - 162, w + 16, 18, 8); fs(cr, "red_dk", 2)
        cr.rectangle(x - 6, y - 168, w + 12, 8); setc(cr, "snow"); cr.fill()
        return [(x + 20 + i * (w - 40) / 2, y - 136) for i in range(3)]
    if kind == "tree":
        cr.rectangle(x, y - 70, w, 20); fs(cr, col, 2)
        xmas_tree(cr, rng, x + w / 2, y - 70, 160, candles=False, pot=False, snow=True)
    if kind == "gifts":
        cr.rectangle(x, y - 90, w, 40); fs(cr, col, 2)
        present_pile(cr, rng, x + w / 2, y - 90, 4, 34)
    return []


def draw(cr, rng):
    sky(cr, "sunset")
    stars(cr, rng, 70, y1=190, big=8)
    moon(cr, 820, 80, 28, crescent=True, sky_col="#403f78")
    hills(cr, rng, 280, 50, "#e9e4f0", "#b8b0d0", bumps=3)
    far_firs(cr, rng, 300, 0, 960, (30, 60), "#6a6a8a")
    town(cr, rng, 560, 900, 300, 0.45, lit=True)
    church(cr, 470, 300, 70, 40)
    hills(cr, rng, 380, 30, "snow", "snow_sh", bumps=4)
    # embankment and rails
    cr.rectangle(0, 486, 960, 20); fs(cr, "#8a7a6a", 0)
    for x in range(0, 960, 26):
        cr.rectangle(x, 486, 14, 8); setc(cr, "wood_dk"); cr.fill()
    line(cr, 0, 486, 960, 486, "#5a5a62", 4)
    ground(cr, 500, rng=rng)
    cab = locomotive(cr, 40, 486)
    # the driver: Santa in the cab, an elf stoking
    cr.save(); cr.rectangle(216, 332, 56, 46); cr.clip()
    santa(cr, 240, 436, 0.8, facing="left", arms="wave")
    cr.restore()
    wagon(cr, rng, 316, 486, 170, "coach", "#3a5a8c")
    wins = [(346, 350), (401, 350), (456, 350)]
    wagon(cr, rng, 500, 486, 150, "tree", "ochre")
    wagon(cr, rng, 666, 486, 160, "coach", "#8a4a7a")
    wins += [(696, 350), (746, 350), (796, 350)]
    wagon(cr, rng, 842, 486, 140, "gifts", "green")
    for i, (wx, wy) in enumerate(wins):
        window(cr, wx - 18, wy - 14, 40, 44, True, "white")
        cols = ["#6d7f96", "#5a8a5a", "#b0603a", "#7a6aa0"]
        cr.save(); cr.rectangle(wx - 18, wy - 40, 40, 70); cr.clip()
        elf(cr, wx + 2, wy + 58, 0.72, facing="left", arms="wave" if i % 2 == 0 else "down",
            coat=cols[i % 4], beard=i == 4, girl=i == 1)
        cr.restore()
    # foreground: firs, children waving by the fence
    fir(cr, 30, 640, 170)
    fence(cr, 120, 520, 600, 34)
    person(cr, 330, 620, 0.8, child=True, facing="left", coat="red", hat="#3a6a9a", arms="wave")
    person(cr, 390, 622, 0.7, child=True, facing="left", coat="#3a6a9a", hat="bobble", arms="up", skirt=True)
    dog(cr, 460, 628, 0.9, facing="left")
    fir(cr, 620, 650, 120)
    snowman(cr, 760, 630, 0.7, scarf="blue", hat="red")
    fir(cr, 930, 660, 190)
    penguin(cr, 560, 626, 0.62, facing="left")
    snowfall(cr, rng, 90)
