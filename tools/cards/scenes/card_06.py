"""A family's horse-drawn sleigh with jingling bells glides through the sunny winter forest."""
from lib import *

NAME = "The sleigh ride"


def draw(cr, rng):
    sky(cr, "day")
    sun(cr, 790, 120, 36)
    cloud(cr, 200, 90, 220, rng=rng)
    cloud(cr, 520, 150, 160, a=0.7, rng=rng)
    cloud(cr, 930, 60, 140, a=0.7, rng=rng)
    for i in range(5):
        bird(cr, 360 + i * 26, 70 + (i % 2) * 12, 0.9, kind="crow", flying=True)
    hills(cr, rng, 260, 60, "#eef2f6", "#c0cfe0", bumps=2)
    far_firs(cr, rng, 290, 0, 960, (40, 90), "#6f8f98", snow=True)
    barn(cr, 160, 300, 120, 60)
    house(cr, 290, 300, 110, 55, "#e8c25a", "#7a3328", smoke=True, lit=False)
    hills(cr, rng, 360, 40, "snow", "snow_sh", bumps=3)
    for x, h in ((60, 200), (880, 230), (760, 160)):
        fir(cr, x, 420, h)
    for x in (560, 640):
        bare_tree(cr, rng, x, 410, 150, "#6a5040")
    ground(cr, 420, rng=rng)
    path_track(cr, [(-20, 560), (300, 520), (600, 500), (980, 470)], 90, "#dfe6ef")
    path_track(cr, [(-20, 575), (300, 535), (600, 515), (980, 485)], 6, "snow_sh2")
    snow_texture(cr, rng_for(6000 + 6), 60, 330, 640, 470)
    footprints(cr, [(150 + k * 22, 478 - k * 4) for k in range(8)], 0.9)
    tufts(cr, rng_for(7000 + 6), 380, 640, 440, 495, 9)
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
    horse(cr, 745, 540, 1.22, facing="right", body="#5a3a28", mane="#2a1a14", legs="trot",
          head="proud", harness="#b8342a", trace_to=(sl["front"][0] + 6, sl["front"][1] + 8),
          reins_to=gp["rhand"], socks=True)
    elf(cr, 352, 556, 1.0, facing="right", arms="up", coat="#6d7f96", legs="dance")
    # foreground firs and a robin watching from a branch
    fir(cr, 920, 700, 260)
    fir(cr, 30, 690, 220)
    bush(cr, rng, 200, 640, 160, berries="red")
    bird(cr, 250, 602, 1.6, kind="robin", facing="right")
    bird(cr, 170, 600, 1.4, kind="bullfinch", facing="left")
    penguin(cr, 790, 630, 0.62, facing="left")
    for i in range(60):
        circle(cr, rng.uniform(600, 668), rng.uniform(515, 560), rng.uniform(1.5, 3)); setc(cr, "white", 0.8); cr.fill()
    snowfall(cr, rng, 60, size=(1, 2.4), alpha=(0.4, 0.8))
    # a flight of birds and traces in the snow
    r2 = rng_for(5000 + 6)
    flock(cr, r2, 650, 70, 7, 8, facing="left")
