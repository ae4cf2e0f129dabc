"""The postman comes pushing his red bicycle up the snowy lane, laden with Christmas parcels;
the elves wait by the letterbox."""
import math
from lib import *

NAME = "The postman is coming"


def bicycle(cr, x, y, s=1.0, col="red"):
    r = 34 * s
    for wx in (x - 50 * s, x + 50 * s):
        circle(cr, wx, y - r, r); setc(cr, "ink"); cr.set_line_width(4 * s); cr.stroke()
        for i in range(8):
            a = i * math.pi / 4
            line(cr, wx, y - r, wx + math.cos(a) * r, y - r + math.sin(a) * r, "#9a9aa2", 1.0)
    pts = [(x - 50 * s, y - r), (x - 8 * s, y - r), (x + 20 * s, y - 70 * s), (x - 20 * s, y - 70 * s), (x - 50 * s, y - r)]
    for w, c in ((7 * s, "ink"), (4.5 * s, col)):
        poly(cr, pts, close=False)
        cr.move_to(x - 8 * s, y - r); cr.line_to(x - 24 * s, y - 80 * s)
        cr.move_to(x + 20 * s, y - 70 * s); cr.line_to(x + 50 * s, y - r)
        cr.move_to(x + 20 * s, y - 70 * s); cr.line_to(x + 16 * s, y - 92 * s)
        setc(cr, c); cr.set_line_width(w); cr.set_line_cap(1); cr.stroke()
    rrect(cr, x - 34 * s, y - 86 * s, 22 * s, 7 * s, 3 * s); fs(cr, "black", 1.2)
    line(cr, x + 8 * s, y - 94 * s, x + 26 * s, y - 92 * s, "ink", 3 * s)
    # basket on the front and parcels on the rack
    rrect(cr, x + 24 * s, y - 100 * s, 44 * s, 30 * s, 4 * s); fs(cr, "#c49a50", 1.4)
    for i in range(3):
        letter(cr, x + 34 * s + i * 10 * s, y - 104 * s, 18 * s, 14 * s, -0.3 + i * 0.3)
    present(cr, x - 56 * s, y - 76 * s, 36 * s, 22 * s, "#c8a070", "red")
    present(cr, x - 52 * s, y - 98 * s, 26 * s, 20 * s, "green", "gold")


def draw(cr, rng):
    sky(cr, "grey")
    hills(cr, rng, 250, 50, "#f0f2f5", "#c8d0dc", bumps=3)
    far_firs(cr, rng, 270, 0, 960, (40, 80), "#7a8a96", snow=True)
    church(cr, 780, 300, 120, 60, lit=False)
    house(cr, 560, 310, 110, 60, "#e8c25a", "#5a4a4a", lit=False, smoke=True)
    hills(cr, rng, 330, 20, "snow", "snow_sh", bumps=3)
    # the farm on the left behind the gate
    house(cr, 170, 400, 300, 140, "#c25a48", "#3f4a5a", roof_h=90, windows=3, lit=True, wreath=True,
          curtains="white", smoke=True)
    ground(cr, 400, rng=rng, wave=3)
    path_track(cr, [(980, 420), (700, 470), (500, 540), (420, 660)], 110, "#dfe5ee")
    snow_texture(cr, rng_for(6000 + 15), 380, 440, 900, 540)
    snow_texture(cr, rng_for(6000 + 15), 0, 560, 400, 630)
    tufts(cr, rng_for(7000 + 15), 0, 960, 470, 600, 12)
    fence(cr, 0, 330, 470, 40)
    fence(cr, 530, 960, 450, 34)
    # letterbox on its post with a flag, elves waiting (one on the post)
    line(cr, 380, 600, 380, 470, "wood_dk", 10)
    rrect(cr, 340, 420, 86, 56, 24); fs(cr, "red", 2)
    cr.rectangle(352, 436, 40, 6); fs(cr, "ink", 0)
    ellipse(cr, 383, 418, 42, 9); setc(cr, "snow"); cr.fill()
    line(cr, 426, 470, 426, 420, "ink", 3)
    cr.rectangle(426, 420, 24, 14); fs(cr, "gold", 1.2)
    elf(cr, 372, 414, 0.8, facing="right", legs="sit", arms="wave", coat="#5a8a5a")
    r = elf(cr, 470, 612, 1.4, facing="right", pose="run", arms=((-16, -36), (26, -58)),
            coat="#6d7f96", scarf="red", mouth="open")
    letter(cr, r["rhand"][0] + 8, r["rhand"][1] - 10, 34, 26, 0.3, heart_mark=True)
    grip(cr, r, "rhand")
    elf(cr, 240, 620, 1.25, facing="right", pose="cheer", girl=True, coat="#8a4a7a", mouth="open")
    # the postman pushing his bicycle up the lane
    bicycle(cr, 640, 580, 1.3)
    smooth(cr, [(748, 470), (774, 466), (796, 540), (764, 552)]); fs(cr, "#6a3a22", 1.6)
    line(cr, 752, 474, 726, 470, "#4a2a1a", 3)
    pm = person(cr, 730, 604, 1.25, facing="left", coat="#c8282a", hat="cap", legs="walk", lean=14,
                tilt=-6, scarf="gold", grab=((680, 462), (668, 464)))
    grip(cr, pm, "lhand"); grip(cr, pm, "rhand")
    # a dog bouncing along, footprints, birds on the fence
    dog(cr, 860, 620, 1.1, facing="left", fur="#2e2a28", patch="#f2e6d2")
    for i in range(8):
        ellipse(cr, 800 + i * 22, 560 - i * 14 + (i % 2) * 6, 5, 3); setc(cr, "snow_sh2", 0.7); cr.fill()
    for x in (600, 700, 860):
        bird(cr, x, 412, 1.3, kind=rng.choice(["bullfinch", "sparrow"]))
    bare_tree(cr, rng, 480, 430, 200, "#5a4a48")
    fir(cr, 940, 560, 200)
    penguin(cr, 905, 466, 0.55, facing="left")
    tufts(cr, rng, 20, 940, 470, 630, 12)
    snowfall(cr, rng, 130, alpha=(0.6, 1.0))
    # a flight of birds and traces in the snow
    r2 = rng_for(5000 + 15)
    flock(cr, r2, 330, 70, 7, 9, facing="right")
    snowfall(cr, r2, 110, 0, 0, 960, 300, size=(2.0, 3.6), alpha=(0.75, 1.0))
