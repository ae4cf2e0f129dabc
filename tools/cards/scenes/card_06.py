"""A family's horse-drawn sleigh with jingling bells glides through the sunny winter forest."""
from lib import *

NAME = "The sleigh ride"


def hare(cr, x, y, s=1.0):
    """A white mountain hare in mid-leap to the right, (x, y) under its belly."""
    cr.save(); cr.translate(x, y); cr.scale(s, s)
    limb(cr, [(-12, -10), (-26, -2), (-36, 0)], 6, "#eef0f2", 1.2)
    limb(cr, [(12, -10), (24, -6), (32, -10)], 5, "#eef0f2", 1.2)
    ellipse(cr, 0, -16, 18, 10); fs(cr, "#f4f5f7", 1.4)
    circle(cr, -18, -18, 5); fs(cr, "white", 1.2)
    circle(cr, 18, -22, 8); fs(cr, "#f4f5f7", 1.4)
    for a, c in ((-0.5, "#f4f5f7"), (-0.25, "#e8eaee")):
        cr.save(); cr.translate(16, -28); cr.rotate(a - 0.6)
        ellipse(cr, 0, -10, 3.5, 11); fs(cr, c, 1.2)
        ellipse(cr, 0, -18, 3, 3); setc(cr, "ink"); cr.fill()
        cr.restore()
    circle(cr, 21, -23, 1.6); setc(cr, "ink"); cr.fill()
    circle(cr, 26, -20, 1.4); setc(cr, "#d88a8a"); cr.fill()
    cr.restore()


def kicksled(cr, x, y, s=1.0):
    """A kicksled gliding right: a child on the seat, a bigger sister kicking off behind."""
    P = lambda px, py: (x + px * s, y + py * s)
    rider = person(cr, *P(18, -34), s * 0.62, child=True, facing="right", legs="sit", arms="hold",
                   coat="#e0a23a", hat="#b5442f")
    for w, c in ((6 * s + 2, "ink"), (6 * s, "#5a5a66")):
        cr.move_to(*P(-80, 0)); cr.line_to(*P(44, 0))
        cr.curve_to(*P(60, 0), *P(64, -10), *P(56, -16))
        setc(cr, c); cr.set_line_width(w); cr.set_line_cap(1); cr.stroke()
    for px in (2, 34):
        limb(cr, [P(px, -2), P(px, -34)], 5 * s, "#8a5a32", 1.2)
    rrect(cr, *P(-4, -38), 44 * s, 8 * s, 2 * s); fs(cr, "#b5442f", 1.4)
    limb(cr, [P(0, -36), P(-8, -70)], 5 * s, "#8a5a32", 1.2)
    limb(cr, [P(-16, -72), P(0, -70)], 5 * s, "#8a5a32", 1.2)
    kick = {"back": ((-12, -14), (-28, -12)), "front": (None, (2, 0)), "lean": 8}
    d = person(cr, *P(-46, -4), s * 0.95, child=True, facing="right", legs=kick, lean=12, coat="#3a7a8a",
               hat="#f2e6d2", scarf="red", grab=(P(-12, -71), P(-4, -71)))
    grip(cr, d, "lhand"); grip(cr, d, "rhand")
    return rider


def draw(cr, rng):
    sky(cr, "day")
    sun(cr, 790, 120, 36)
    cloud(cr, 200, 90, 220, rng=rng)
    cloud(cr, 520, 150, 160, a=0.7, rng=rng)
    cloud(cr, 930, 60, 140, a=0.7, rng=rng)
    cloud(cr, 650, 46, 150, a=0.6, rng=rng_for(4100 + 6))
    hills(cr, rng, 260, 60, "#eef2f6", "#c0cfe0", bumps=2)
    far_firs(cr, rng, 290, 0, 960, (40, 90), "#6f8f98", snow=True)
    barn(cr, 160, 300, 120, 60)
    house(cr, 290, 300, 110, 55, "#e8c25a", "#7a3328", smoke=True, lit=False)
    hills(cr, rng, 360, 40, "snow", "snow_sh", bumps=3)
    # no two firs alike: a broad old spruce, a slim young one, a dark windswept one
    fir(cr, 60, 420, 200, col="#2f6a48", width=0.72, tiers=6)
    fir(cr, 880, 420, 230, col="#3a7a52", width=0.52, tiers=5)
    fir(cr, 760, 420, 160, col="#24573e", width=0.66, tiers=4, snow=False)
    fir(cr, 366, 304, 74, col="#4a8a5a", width=0.58, tiers=3)
    for x in (560, 640):
        bare_tree(cr, rng, x, 410, 150, "#6a5040")
    ground(cr, 420, rng=rng)
    path_track(cr, [(-20, 560), (300, 520), (600, 500), (980, 470)], 90, "#dfe6ef")
    path_track(cr, [(-20, 575), (300, 535), (600, 515), (980, 485)], 6, "snow_sh2")
    snow_texture(cr, rng_for(6000 + 6), 60, 330, 640, 470)
    footprints(cr, [(150 + k * 22, 478 - k * 4) for k in range(8)], 0.9)
    tufts(cr, rng_for(7000 + 6), 380, 640, 440, 495, 9)
    # a hare leaping across the field, its tracks behind it
    for k in range(6):
        tx, ty = 120 + k * 22, 384 - k * 2
        for ddx, ddy, rr in ((0, 0, 3), (5, 4, 3), (13, -2, 4.5), (13, 6, 4.5)):
            ellipse(cr, tx + ddx, ty + ddy, rr, rr * 0.7); setc(cr, "snow_sh2", 0.75); cr.fill()
    hare(cr, 268, 366, 0.9)
    # two children on a kicksled further up the field
    kicksled(cr, 215, 352, 0.55)
    snowman(cr, 330, 430, 0.55, scarf="blue", hat="#5a3a28", broom=False)
    person(cr, 380, 432, 0.45, child=True, facing="left", coat="#8a4a7a", hat="bobble", arms="reach")
    sl2 = sledge(cr, 150, 480, 0.6, col="#c8402e", facing="left")
    person(cr, 200, 480, 0.55, child=True, facing="right", coat="#3a6a9a", hat="bobble", arms="push")
    line(cr, sl2["rope"][0], sl2["rope"][1], 214, 458, "ink", 1.2)
    dog(cr, 640, 615, 1.1, facing="right", fur="#c89a60")
    # horse pulling the sleigh, bells on the harness
    # riders (drawn first so the sleigh body hides their laps): grandpa with the reins, children, an elf
    gp = person(cr, 520, 490, 0.85, facing="right", legs="sit", arms="push", old=True, coat="#7a3a2e",
           hat="#3a5a8c", scarf="gold")
    person(cr, 462, 490, 0.75, child=True, facing="right", legs="sit", arms="wave", coat="#d9623a", hat="bobble")
    person(cr, 420, 490, 0.75, child=True, facing="front", legs="sit", arms="up", coat="#5a7fb0",
           hat="#e8c25a", skirt=True)
    sl = sleigh(cr, 470, 560, 1.15, col="#2f6a3c", trim="gold", sack=False)
    # the horse trots ahead, traces from its collar to the sleigh, reins back to grandpa
    hs = horse(cr, 745, 540, 1.22, facing="right", body="#5a3a28", mane="#2a1a14", legs="trot",
          head="proud", harness="#b8342a", trace_to=(sl["front"][0] + 6, sl["front"][1] + 8),
          reins_to=gp["rhand"], socks=True)
    # the elf rides on the runner tails, holding the back of the sleigh and kicking off
    for w, c in ((8, "ink"), (5, "gold")):
        cr.move_to(sl["back"][0] + 14, 556); cr.line_to(318, 556)
        cr.curve_to(306, 556, 302, 546, 308, 540)
        setc(cr, c); cr.set_line_width(w); cr.set_line_cap(1); cr.stroke()
    kick = {"back": ((-12, -14), (-30, -10)), "front": (None, (3, 0)), "lean": 10}
    ea = elf(cr, 332, 552, 0.95, facing="right", coat="#6d7f96", legs=kick, lean=14, scarf="red",
             mouth="open", grab=((366, 500), (372, 494)))
    grip(cr, ea, "lhand"); grip(cr, ea, "rhand")
    # foreground firs and a robin watching from a branch
    fir(cr, 920, 700, 260)
    fir(cr, 30, 690, 220)
    bush(cr, rng, 200, 640, 160, berries="red")
    bird(cr, 250, 602, 1.6, kind="robin", facing="right")
    bird(cr, 170, 600, 1.4, kind="bullfinch", facing="left")
    penguin(cr, hs["back"][0] - 6, hs["back"][1] + 2, 0.42, facing="left")   # stealing a ride
    for i in range(60):
        circle(cr, rng.uniform(600, 668), rng.uniform(515, 560), rng.uniform(1.5, 3)); setc(cr, "white", 0.8); cr.fill()
    snowfall(cr, rng, 60, size=(1, 2.4), alpha=(0.4, 0.8))
    # a flight of birds and traces in the snow
    r2 = rng_for(5000 + 6)
    flock(cr, r2, 650, 70, 7, 8, facing="left")
    flock(cr, r2, 470, 40, 5, 11, col="#4a4450", facing="right", spread=1.3)
