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


def draw(cr, rng):
    sky(cr, "dusk")
    stars(cr, rng, 50, y1=180, big=5)
    moon(cr, 150, 90, 30)
    hills(cr, rng, 290, 40, "#efe6ee", "#c8b8d0", bumps=2)
    far_firs(cr, rng, 320, 0, 960, (60, 120), "#4a5a7a", snow=True)
    # Santa's log cabin
    house(cr, 720, 380, 280, 130, "#8a5a34", "#6a3328", roof_h=90, windows=2, lit=True, smoke=True,
          wreath=True, curtains="red", door_col="#5a3018")
    for i in range(1, 9):
        line(cr, 580, 380 - i * 14, 860, 380 - i * 14, "#6a4424", 2)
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
    # reindeer: one lying, one grazing, the big one taking a carrot
    reindeer(cr, 150, 470, 0.9, facing="right", head="down", body="#7a5030")
    deer(cr, 872, 560, 0.95, facing="left", body="#b08560", legs="stamp", head="nod", style=1,
         antlers=0.85, blanket="#3a6a9a")
    r = reindeer(cr, 560, 600, 1.6, facing="left", body="#8a5b36", harness="red")
    nx, ny = r["nose"]
    s = santa(cr, 280, 610, 1.5, facing="right", lean=4, tilt=-6, arms=((-8, -36), (0, 0)),
              grab=(None, (nx - 36, ny + 22)))
    carrot(cr, nx - 22, ny + 20, -0.2, 1.3)
    grip(cr, s, "rhand")
    # elves: one brushing a reindeer, one bringing a bucket of carrots
    e = elf(cr, 690, 606, 1.3, facing="left", coat="#5a8a5a", legs="tiptoe", lean=10,
            grab=(None, (626, 520)))
    rrect(cr, 606, 512, 26, 11, 3); fs(cr, "wood", 1.2)
    for k in range(5):
        line(cr, 608 + k * 5, 523, 608 + k * 5, 530, "#3a2a20", 1.2)
    grip(cr, e, "rhand")
    e2 = elf(cr, 130, 630, 1.4, facing="right", arms=((-12, -30), (16, -30)), coat="#8a4a5a", beard=True)
    bucket(cr, e2["rhand"][0] + 6, e2["rhand"][1] + 24, 1.0, "#8a8f98")
    for i in range(4):
        carrot(cr, e2["rhand"][0] - 6 + i * 6, e2["rhand"][1] - 8, -1.2 + i * 0.2, 0.8)
    for i in range(6):
        carrot(cr, 420 + i * 14, 630 - (i % 2) * 6, rng.uniform(-0.5, 0.5), 0.9)
    penguin(cr, 905, 630, 0.62, facing="left")
    fir(cr, 30, 470, 160)
    snowfall(cr, rng, 90)
