"""A little red steam train full of elves and presents comes puffing round the bend towards
us at dusk; the village waits on the snowy platform, waving."""
import math
import cairo
from lib import *

NAME = "The Christmas train"

# the line runs level along the foot of the village; every vehicle shares the one rail height and
# scale, so all wheels stand on the same rail
SLOPE = 0.0
UX, UY = 1.0, 0.0
RAIL = 556
SCALE = 0.88


def rail_y(x):
    return RAIL


def scale_at(x):
    return SCALE


class Car:
    """Local units of one railway vehicle: x runs from its front end back along the track,
    y up from the rails (negative); drawn sideways in perspective by a shear."""

    def __init__(self, x):
        self.x0, self.y0, self.s = x, rail_y(x), scale_at(x)

    def __call__(self, px, py):
        return (self.x0 + px * self.s * UX, self.y0 + px * self.s * UY + py * self.s)

    def enter(self, cr):
        cr.save()
        cr.transform(cairo.Matrix(self.s * UX, self.s * UY, 0, self.s, self.x0, self.y0))

    def clip_quad(self, cr, x0, y0, x1, y1):
        poly(cr, [self(x0, y0), self(x1, y0), self(x1, y1), self(x0, y1)]); cr.clip()


def wheel(cr, x, y, r, col="red_dk"):
    circle(cr, x, y, r); fs(cr, col, 1.8)
    circle(cr, x, y, r * 0.3); fs(cr, "gold", 1.2)
    for i in range(6):
        a = i * math.pi / 3
        line(cr, x, y, x + math.cos(a) * r * 0.85, y + math.sin(a) * r * 0.85, "gold", 1.6)


def track(cr, rng):
    # ballast bank, sleepers seen a little from above, the far rail and the near rail the wheels run on
    y = RAIL
    poly(cr, [(-10, y - 10), (970, y - 10), (970, y + 24), (-10, y + 24)]); fs(cr, "#8a7a6a", 1.6)
    for _ in range(90):
        bx, by = rng.uniform(0, 960), rng.uniform(y + 6, y + 22)
        ellipse(cr, bx, by, rng.uniform(2, 4), rng.uniform(1.2, 2.2)); setc(cr, "#6e6054"); cr.fill()
    for x in range(-10, 970, 24):
        poly(cr, [(x, y - 9), (x + 12, y - 9), (x + 16, y + 9), (x - 4, y + 9)]); fs(cr, "wood_dk", 1)
    line(cr, -10, y - 6, 970, y - 6, "#4a4a52", 3)
    cr.rectangle(-10, y, 980, 5); fs(cr, "#7a7a84", 1.4)
    line(cr, -10, y + 1, 970, y + 1, "#b8b8c4", 1.2)


def locomotive(cr, c):
    """The engine in side view, front end at the car origin; returns the chimney top."""
    c.enter(cr)
    # the cowcatcher and buffer beam lead, then the smokebox with its wreath
    poly(cr, [(20, -44), (-26, -1), (30, -1), (30, -44)]); fs(cr, "#2e3038", 1.8)
    for k in range(4):
        line(cr, 16 - k * 4, -40 + k * 2, -16 + k * 12, -4, "#6a6a72", 2)
    rrect(cr, -6, -62, 24, 16, 3); fs(cr, "red_dk", 1.6)
    rrect(cr, 10, -122, 160, 72, 30); fs(cr, "red", 2)
    for k in range(3):
        cr.rectangle(64 + k * 34, -123, 8, 74); fs(cr, "gold", 1.2)
    rrect(cr, 2, -128, 44, 82, 10); fs(cr, "#2e3038", 2)
    ellipse(cr, 3, -87, 7, 38); fs(cr, "red_dk", 1.6)
    wreath(cr, 26, -84, 16)
    ellipse(cr, 128, -130, 16, 12); fs(cr, "gold", 1.6)
    cr.rectangle(166, -176, 96, 126); fs(cr, "green", 2)
    rrect(cr, 156, -192, 116, 20, 6); fs(cr, "red_dk", 2)
    cr.rectangle(182, -160, 60, 50); fs(cr, "#ffd87a", 2)
    cr.rectangle(4, -52, 262, 18); fs(cr, "#2e3038", 1.8)
    # a steam cylinder low at the front, where the puffs come from
    rrect(cr, 36, -58, 44, 26, 6); fs(cr, "#4a4c56", 1.6)
    for wx, r in ((92, 27), (152, 27), (226, 21)):
        wheel(cr, wx, -r, r)
    line(cr, 58, -34, 92, -27, "#9a9aa2", 4)
    line(cr, 92, -27, 152, -27, "#9a9aa2", 4)
    # the chimney and the headlamp
    poly(cr, [(32, -126), (26, -182), (64, -182), (56, -126)]); fs(cr, "#2e3038", 2)
    rrect(cr, 20, -194, 50, 14, 4); fs(cr, "#2e3038", 2)
    cr.restore()
    lx, ly = c(8, -140)
    s = c.s
    glow(cr, lx - 20 * s, ly, 120 * s, "warm", 0.55)
    rrect(cr, lx - 12 * s, ly - 12 * s, 24 * s, 22 * s, 4); fs(cr, "#2e3038", 1.6)
    circle(cr, lx - 3 * s, ly - 1 * s, 8 * s); fs(cr, "#fff0b0", 1.2)
    return c(45, -194)


def coach(cr, c, L, col, roof="red_dk", wins=3):
    c.enter(cr)
    cr.rectangle(0, -52, L, 16); fs(cr, "#2e3038", 1.8)
    wheel(cr, 32, -18, 18); wheel(cr, L - 32, -18, 18)
    rrect(cr, 0, -150, L, 100, 6); fs(cr, col, 2)
    line(cr, 6, -70, L - 6, -70, "gold", 3)
    rrect(cr, -8, -162, L + 16, 18, 8); fs(cr, roof, 2)
    cr.rectangle(-6, -168, L + 12, 8); setc(cr, "snow"); cr.fill()
    ww = (L - 24) / wins - 10
    slots = []
    for i in range(wins):
        x = 16 + i * (ww + 10)
        cr.rectangle(x, -138, ww, 52); fs(cr, "#ffd87a", 1.8)
        slots.append((x, -138, x + ww, -86))
    cr.restore()
    return slots


def flat(cr, c, L, col, h=22):
    c.enter(cr)
    cr.rectangle(0, -52, L, 16); fs(cr, "#2e3038", 1.8)
    wheel(cr, 30, -18, 18); wheel(cr, L - 30, -18, 18)
    cr.rectangle(0, -52 - h, L, h); fs(cr, col, 2)
    cr.restore()


def passenger(cr, c, slot, who):
    """Someone at a coach window, drawn upright and clipped to the window."""
    x0, y0, x1, y1 = slot
    cr.save(); c.clip_quad(cr, x0, y0, x1, y1)
    glow(cr, *c((x0 + x1) / 2, (y0 + y1) / 2), 40 * c.s, "warm", 0.4)
    bx, by = c((x0 + x1) / 2, y1)
    who(bx, by, c.s)
    cr.restore()
    poly(cr, [c(x0, y0), c(x1, y0), c(x1, y1), c(x0, y1)]); fs(cr, None, 1.8)
    line(cr, *c(x0 - 3, y1 + 2), *c(x1 + 3, y1 + 2), "white", 4 * c.s)


def puff(cr, rng, x, y, r, n=4):
    """One opaque steam puff: a lumpy outline of overlapping balls, a grey-lilac underside and a
    moonlit top."""
    balls = [(x, y, r)]
    for i in range(n):
        a = math.pi * (1.1 + 0.8 * i / max(n - 1, 1)) + rng.uniform(-0.2, 0.2)
        rr = r * rng.uniform(0.55, 0.8)
        balls.append((x + math.cos(a) * r * 0.8, y + math.sin(a) * r * 0.55 + r * 0.1, rr))
    for i in range(max(n - 1, 1)):
        a = rng.uniform(-0.3, 0.3) + math.pi * 0.5
        balls.append((x + rng.uniform(-0.7, 0.7) * r, y + r * 0.35, r * rng.uniform(0.5, 0.7)))
    for bx, by, br in balls:
        cr.new_sub_path(); cr.arc(bx, by, br, 0, 2 * math.pi)
    setc(cr, "ink"); cr.set_line_width(3.2); cr.stroke()
    for bx, by, br in balls:
        circle(cr, bx, by, br); setc(cr, "#b4acc8"); cr.fill()
    for bx, by, br in balls:
        circle(cr, bx - br * 0.12, by - br * 0.2, br * 0.86); setc(cr, "#e6e2ee"); cr.fill()
    for bx, by, br in balls:
        circle(cr, bx - br * 0.25, by - br * 0.38, br * 0.5); setc(cr, "#fdfbff"); cr.fill()


def steam(cr, rng, x, y):
    # the cloud grows as it rises, then drifts back with the wind and comes apart into wisps
    path = [(6, -20, 20), (22, -52, 28), (52, -90, 38), (96, -124, 46), (152, -150, 52),
            (222, -168, 48), (292, -176, 40), (356, -188, 30), (412, -190, 22), (456, -198, 16),
            (490, -206, 10), (516, -214, 7)]
    # the puffs that have risen furthest are drawn first, so the fresh steam rolls over them
    for i, (dx, dy, r) in reversed(list(enumerate(path))):
        n = 5 if i < 7 else 3 if i < 9 else 2
        if 2 <= i <= 7:
            # a second billow heaped on top of the big middle of the cloud
            puff(cr, rng, x + dx + r * 0.35, y + dy - r * 0.7, r * 0.72, 3)
        puff(cr, rng, x + dx, y + dy + math.sin(i * 1.3) * 8, r, n)


def draw(cr, rng):
    sky(cr, "sunset")
    stars(cr, rng, 70, y1=200, big=8)
    moon(cr, 120, 80, 30, crescent=True, sky_col="#403f78")
    hills(cr, rng, 300, 44, "#e9e4f0", "#b8b0d0", bumps=3)
    far_firs(cr, rng, 318, 0, 960, (30, 60), "#6a6a8a")
    hill_town(cr, rng, 380, 770, 324, 0.48)
    church(cr, 800, 326, 60, 36, style="red")
    hills(cr, rng, 360, 20, "snow", "snow_sh", bumps=4)
    ground(cr, 380, rng=rng, wave=3)
    # a signal at the bend, cleared green, and a fir plantation behind the line
    fir(cr, 200, 470, 140)
    fir(cr, 20, 540, 190)
    sx, sy = 52, 548
    cr.rectangle(sx - 4, sy - 190, 8, 190); fs(cr, "#3a3a44", 1.6)
    cr.save(); cr.translate(sx, sy - 176); cr.rotate(-0.6)
    rrect(cr, 0, -6, 54, 12, 3); fs(cr, "red", 1.6)
    cr.rectangle(34, -5, 8, 10); setc(cr, "white"); cr.fill()
    cr.restore()
    circle(cr, sx - 12, sy - 150, 7); fs(cr, "#7af07a", 1.4)
    glow(cr, sx - 12, sy - 150, 30, "#7af07a", 0.6)
    for k in range(5):
        cr.rectangle(sx - 10, sy - 120 + k * 22, 20, 3); fs(cr, "#3a3a44", 0.8)
    track(cr, rng)
    # the train, back to front so the engine overlaps its coaches
    cars = []
    x = 120
    # short couplings and a short parcels wagon: the whole train, guard's elf included, fits the view
    specs = [("loco", 266), ("coach", 190), ("tree", 124), ("coach2", 160), ("gifts", 112)]
    for kind, L in specs:
        c = Car(x)
        cars.append((kind, L, c))
        x += (L + 14) * c.s
    # couplings between the vehicles, behind their buffers
    for (k0, L0, c0), (k1, L1, c1) in zip(cars, cars[1:]):
        line(cr, *c0(L0 - 4, -44), *c1(4, -44), "#2e3038", 4)
    smoke_from = None
    for kind, L, c in reversed(cars):
        if kind == "gifts":
            flat(cr, c, L, "green", 30)
            present_pile(cr, rng, *c(L * 0.36, -82), 4, 36 * c.s)
            elf(cr, *c(L * 0.74, -104), 0.7 * c.s, facing="left", legs="sit", arms="wave", coat="#5a8a5a",
                girl=True, cap="#e8c25a")
        elif kind == "coach2":
            slots = coach(cr, c, L, "#8a4a7a", wins=3)
            whos = [
                lambda bx, by, s: elf(cr, bx, by + 24 * s, 0.8 * s, facing="left", coat="#6d7f96", beard=True,
                                      arms="down", cap="red_dk"),
                lambda bx, by, s: person(cr, bx, by + 36 * s, 0.72 * s, child=True, facing="left", coat="red",
                                         hat="#3a6a9a", arms="wave"),
                lambda bx, by, s: elf(cr, bx, by + 24 * s, 0.8 * s, facing="left", coat="#b0603a", girl=True,
                                      arms="wave"),
            ]
            for sl, who in zip(slots, whos):
                passenger(cr, c, sl, who)
        elif kind == "tree":
            flat(cr, c, L, "ochre", 20)
            tx, ty = c(L / 2, -72)
            xmas_tree(cr, rng, tx, ty, 190 * c.s, candles=False, pot=False, snow=True)
        elif kind == "coach":
            slots = coach(cr, c, L, "#3a5a8c", wins=4)
            whos = [
                lambda bx, by, s: person(cr, bx, by + 37 * s, 0.74 * s, child=True, facing="left",
                                         coat="#e8c25a", hat="bobble", arms="up"),
                lambda bx, by, s: reindeer(cr, bx + 40 * s, by + 46 * s, 0.7 * s, facing="left", body="#9a6a40"),
                lambda bx, by, s: elf(cr, bx, by + 25 * s, 0.82 * s, facing="left", coat="#5a8a5a", arms="hold",
                                      cap="#2f6a3c", mouth="o"),
                lambda bx, by, s: person(cr, bx, by + 44 * s, 0.6 * s, facing="left", coat="#7a4a6a", old=True,
                                         glasses=True, hat=None, arms="down"),
            ]
            for sl, who in zip(slots, whos):
                passenger(cr, c, sl, who)
        else:
            smoke_from = locomotive(cr, c)
            # Santa drives, waving from the lit cab; the stoker elf leans out behind him
            cr.save(); c.clip_quad(cr, 182, -160, 242, -110)
            glow(cr, *c(212, -135), 60, "warm", 0.5)
            santa(cr, *c(200, -62), 0.72 * c.s, facing="left", arms="wave", tilt=-6)
            cr.restore()
            poly(cr, [c(182, -160), c(242, -160), c(242, -110), c(182, -110)]); fs(cr, None, 2)
            elf(cr, *c(258, -90), 0.7 * c.s, facing="left", arms="wave", coat="#3a3a44", cap="red",
                mouth="open")
            c.enter(cr)
            cr.rectangle(246, -110, 20, 60); fs(cr, "green", 1.8)
            cr.restore()
    # steam: a billowing cloud pours from the chimney, rises over the church and drifts back
    # behind the train, breaking into smaller puffs as it thins
    cx, cy = smoke_from
    steam(cr, rng, cx, cy)
    # and low clouds hissing from the cylinder along the rails
    for k in range(3):
        puff(cr, rng, *cars[0][2](34 - k * 24, -16 - k * 4), 10 + k * 5, 3 - k // 2)
    # the platform along the near side of the line, with its little station
    px0, px1 = 440, 980
    top0, top1 = rail_y(px0) + 30, rail_y(px1) + 24
    poly(cr, [(px0 + 20, top0 - 12), (px1, top1 - 10), (px1, top1 + 22), (px0, top0 + 22)]); fs(cr, "#b8a898", 1.6)
    poly(cr, [(px0, top0 + 22), (px1, top1 + 22), (px1, top1 + 48), (px0, top0 + 48)]); fs(cr, "#7a6a5e", 1.6)
    for k in range(12):
        x = px0 + 8 + k * 46
        yy = top0 + 22 + (top1 - top0) * (x - px0) / (px1 - px0)
        line(cr, x, yy, x, yy + 26, "#5e5046", 1.2)
    py = rail_y(850) + 40
    # a bench with luggage: Pibbo has found a seat among the parcels
    bench(cr, 800, 870, py + 4, 30, "wood")
    present(cr, 818, py - 26, 28, 22, "blue_lt", "red")
    penguin(cr, 848, py - 26, 0.46, facing="left")
    lamp_post(cr, 770, py + 8, 170, wreath=True)
    # the village waves: the station master with his lantern, a family, a dog that barks
    # they stand on the platform top, staggered in depth, each with a soft shadow under the boots
    def contact(x, y, rx):
        contact_shadow(cr, x, y, rx, "#5e5046", 0.35)
    contact(700, 592, 16)
    person(cr, 700, 592, 0.62, child=True, facing="left", coat="#3a6a9a", hat="bobble", pose="cheer")
    contact(904, 596, 24)
    person(cr, 904, 596, 0.7, facing="left", coat="#5a6a3a", old=True, hat="#7a3328", arms="wave",
           scarf="#e8c25a")
    contact(640, 602, 26)
    person(cr, 640, 602, 0.74, facing="left", coat="#8a4a5a", hair="#6a4024", skirt=True, arms="wave",
           hat="#e8c25a", scarf="white")
    contact(560, 608, 26)
    sm = person(cr, 560, 608, 0.78, facing="left", coat="#2f4a6a", hat="cap", scarf="red",
                arms=((-12, -30), (24, -70)), tilt=-8)
    lantern(cr, sm["rhand"][0], sm["rhand"][1], 0.55, hanging=True)
    grip(cr, sm, "rhand")
    contact(488, 600, 24)
    dog(cr, 488, 600, 0.8, facing="left")
    fir(cr, 380, 660, 110)
    snowfall(cr, rng, 90)
