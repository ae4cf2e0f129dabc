"""Under the northern lights the reindeer leap into the sky, elves riding on their backs."""
import math
import cairo
from lib import *
from lib_extra import deer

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
    stars(cr, rng, 170, y1=460, big=12)
    aurora(cr, rng, 150, 50, "#5cf0a0", 0.30)
    aurora(cr, rng, 90, 40, "#b070f0", 0.16)
    moon(cr, 130, 110, 44, crescent=False)
    cloud(cr, 250, 250, 190, col="#5a6a94", a=0.75, rng=rng)
    cloud(cr, 900, 300, 150, col="#56658e", a=0.7, rng=rng)
    cloud(cr, 470, 150, 120, col="#4e5c86", a=0.55, rng=rng)
    cloud(cr, 120, 350, 140, col="#5a6a94", a=0.6, rng=rng)
    twinkle(cr, 330, 330, 5); twinkle(cr, 60, 250, 4); twinkle(cr, 560, 470, 3)
    # snowy fells and the forest below
    cr.move_to(0, 640)
    for (x, y) in ((0, 470), (120, 400), (220, 450), (360, 380), (500, 460), (640, 400), (780, 450),
                   (900, 385), (960, 420)):
        cr.line_to(x, y)
    cr.line_to(960, 640); cr.close_path(); fs(cr, "#dfe6f2", 0)
    for (x, y) in ((120, 400), (360, 380), (640, 400), (900, 385)):
        poly(cr, [(x, y), (x + 40, y + 40), (x + 10, y + 30), (x - 20, y + 50)]); setc(cr, "#b8c4da"); cr.fill()
    far_firs(cr, rng, 500, 0, 960, (40, 80), "#3a5068", snow=True)
    hills(cr, rng, 530, 16, "snow", "snow_sh", bumps=3)
    # the hoof prints of the run-up, ending where the first one leaves the ground
    for k in range(9):
        px, py = 70 + k * 26, 606 - k * 4
        ellipse(cr, px, py + (k % 2) * 6, 5, 2.4); setc(cr, "snow_sh"); cr.fill()
    path_track(cr, [(0, 612), (120, 600), (250, 578)], 26)
    # the elves' cabin with its fence; one elf cheers from the top rail
    house(cr, 800, 548, 130, 70, "#c25a48", "#3f4a5a", roof_h=46, windows=1, lit=True, smoke=True,
          wreath=True, curtains="red")
    penguin(cr, 742, 548, 0.5, facing="right")
    fence(cr, 600, 960, 596, 40, rails=2)
    e3 = elf(cr, 690, 572, 1.05, facing="left", legs="sit", arms="up", coat="#3a6a9a", mouth="open",
             cap="#e8c25a", tilt=8)
    # the team climbs away in an arc: take-off, leap, tuck, stretch, far away
    team = [
        dict(x=880, y=112, s=0.42, legs="stretch", head="high", pitch=-6, body="#6a4528", style=2, antlers=0.8),
        dict(x=760, y=190, s=0.58, legs="stretch", head="high", pitch=-12, body="#9a6a40", style=1,
             antlers=0.9, harness="#2f6a3c"),
        dict(x=615, y=285, s=0.78, legs="tuck", head="nod", pitch=-16, body="#7a5030", style=0, antlers=0.8,
             harness="red", blanket="#3a6a9a"),
        dict(x=455, y=412, s=1.0, legs="leap", head="high", pitch=-22, body="#a57650", style=1, antlers=1.0,
             harness="red", red_nose=True),
        dict(x=290, y=584, s=1.22, legs="takeoff", head="call", pitch=-14, body="#8a5b36", style=0,
             antlers=1.1, harness="#2f6a3c", blanket="#b04a3a", mouth=True),
    ]
    # sparkle trails behind each one
    for d in team[:-1]:
        for k in range(8):
            twinkle(cr, d["x"] - (50 + k * 20) * d["s"] + rng.uniform(-5, 5),
                    d["y"] - 30 * d["s"] + k * 9 * d["s"] + rng.uniform(-8, 8), 1.6 + rng.random() * 2.2)
    # puffs of snow kicked up by the take-off
    for k in range(8):
        circle(cr, 200 + k * 14 + rng.uniform(-6, 6), 594 - rng.uniform(0, 20), 7 + rng.uniform(0, 8))
        setc(cr, "white", 0.75); cr.fill()
    anchors = [deer(cr, facing="right", **d) for d in team]
    # riders: a small elf clinging on, an elf waving his cap from the take-off deer
    bx, by = anchors[2]["back"]
    elf(cr, bx, by + 6, 0.62, facing="right", legs="sit", arms=((6, -40), (20, -38)), coat="#b0603a",
        lean=18, girl=True)
    bx, by = anchors[4]["back"]
    elf(cr, bx - 2, by + 8, 1.0, facing="right", legs="sit", arms="wave", coat="#5a8a5a", beard=True,
        lean=-14, tilt=-10, mouth="open")
    # the forgotten parcel: an elf runs after the team with it held high
    e1 = elf(cr, 110, 626, 1.25, facing="right", pose="run", coat="#8a4a5a", mouth="open",
             arms=((16, -44), (26, -48)), lean=14)
    present(cr, e1["rhand"][0] - 2, e1["rhand"][1] + 18, 40, 34, "red", "gold")
    grip(cr, e1, "lhand"); grip(cr, e1, "rhand")
    footprints = [(40 + k * 22, 632 - (k % 2) * 5) for k in range(3)]
    for fx, fy in footprints:
        ellipse(cr, fx, fy, 6, 2.6); setc(cr, "snow_sh"); cr.fill()
    fir(cr, 30, 520, 150)
    sledge(cr, 470, 628, 0.9, col="#3a6a9a", load=["gold", "red", "#5a8a5a"])
    fir(cr, 565, 664, 120)
    fir(cr, 940, 660, 200)
    snowfall(cr, rng, 60, size=(0.8, 2.2))
