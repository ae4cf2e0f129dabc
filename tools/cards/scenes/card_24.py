"""At dusk Santa feeds his reindeer carrots in the forest clearing by his log cabin."""
from lib import *
from lib_extra import deer

NAME = "Santa and the reindeer"


def carrot(cr, x, y, ang=0.3, s=1.0):
    cr.save(); cr.translate(x, y); cr.rotate(ang)
    poly(cr, [(0, -5 * s), (34 * s, 0), (0, 5 * s)]); fs(cr, "#ee8a2a", 1.2)
    for a in (-0.5, 0, 0.5):
        line(cr, 0, 0, -12 * s, a * 12 * s, "green", 2.2)
    cr.restore()


def hay_patch(cr, rng, x, y, w):
    """A forkful of hay tossed down on the snow."""
    ellipse(cr, x, y, w / 2, w / 7); fs(cr, "#d9b84a", 1.4)
    for _ in range(14):
        a, b = x + rng.uniform(-w / 2, w / 2), y + rng.uniform(-w / 10, w / 12)
        line(cr, a, b, a + rng.uniform(-9, 9), b - rng.uniform(2, 7), "#b8922e", 1.3)


def draw(cr, rng):
    sky(cr, "dusk")
    stars(cr, rng, 50, y1=180, big=5)
    moon(cr, 150, 90, 30)
    hills(cr, rng, 290, 40, "#efe6ee", "#c8b8d0", bumps=2)
    far_firs(cr, rng, 320, 0, 960, (60, 120), "#4a5a7a", snow=True)
    # Santa's reindeer stable: a log barn with its hay loft open and the stalls lit inside
    barn_varied(cr, 735, 388, 250, 150, wall="#8a5a34", trim="#f0e2c8", roof="#5a3a2e", roof_kind="gambrel",
                doors="slide", hay=True, lit=True, open_door=True, lean_to="right")
    ground(cr, 380, rng=rng, wave=4)
    fence(cr, 0, 360, 430, 40)
    # a hitching post with a hook arm: the lantern hangs from it
    cr.rectangle(541, 352, 9, 96); fs(cr, "wood_dk", 1.6)
    cr.rectangle(538, 352, 40, 7); fs(cr, "wood_dk", 1.4)
    ellipse(cr, 553, 351, 16, 4); setc(cr, "snow"); cr.fill()
    line(cr, 570, 359, 570, 368, "#2e3038", 2)
    lantern(cr, 570, 368, 0.9, hanging=True)
    glow(cr, 570, 398, 70, "warm", 0.35)
    hay_bale(cr, 880, 440, 100, 50)
    # Pibbo has climbed the hay bale to watch
    penguin(cr, 902, 396, 0.5, facing="left")
    # reindeer: one grazing by the fence, one nosing at the hay, the big one stretching for a carrot
    deer(cr, 170, 468, 0.8, facing="right", head="down", legs="stand", body="#7a5030", style=1,
         build=1.1)
    hay_patch(cr, rng, 742, 512, 46)
    deer(cr, 830, 512, 1.0, facing="left", body="#b08560", legs="stamp", head="down", style=2,
         antlers=0.85, blanket="#3a6a9a", build=0.9)
    r = deer(cr, 620, 590, 1.85, facing="left", body="#8a5b36", legs="walk", head="reach", style=0,
             harness="red", build=1.05)
    nx, ny = r["nose"]
    s = santa(cr, 296, 616, 1.5, facing="right", lean=6, tilt=-6, arms=((-8, -36), (0, 0)),
              grab=(None, (nx - 30, ny + 8)))
    carrot(cr, nx - 20, ny + 6, -0.1, 1.3)
    grip(cr, s, "rhand")
    # elves: one brushing a reindeer, one bringing a bucket of carrots
    bx, by = r["rump"][0] - 14, r["rump"][1] + 20
    e = elf(cr, 720, 618, 1.3, facing="left", coat="#5a8a5a", legs="tiptoe", lean=10,
            grab=(None, (bx + 12, by + 6)))
    rrect(cr, bx - 8, by - 2, 26, 11, 3); fs(cr, "wood", 1.2)
    for k in range(5):
        line(cr, bx - 6 + k * 5, by + 9, bx - 6 + k * 5, by + 16, "#3a2a20", 1.2)
    grip(cr, e, "rhand")
    e2 = elf(cr, 130, 630, 1.4, facing="right", arms=((-12, -30), (16, -30)), coat="#8a4a5a", beard=True)
    bucket(cr, e2["rhand"][0] + 6, e2["rhand"][1] + 24, 1.0, "#8a8f98")
    for i in range(4):
        carrot(cr, e2["rhand"][0] - 6 + i * 6, e2["rhand"][1] - 8, -1.2 + i * 0.2, 0.8)
    for i in range(6):
        carrot(cr, 420 + i * 14, 630 - (i % 2) * 6, rng.uniform(-0.5, 0.5), 0.9)
    fir(cr, 30, 470, 160)
    snowfall(cr, rng, 90)
