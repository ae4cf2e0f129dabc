"""As the polar sun sinks, Santa takes the reins in his loaded sleigh outside his log house;
the reindeer stamp in their harness and the elves hand up the very last sack."""
from lib import *
from lib_extra import string_lights, log_pile

NAME = "Santa's sleigh"


def draw(cr, rng):
    # the last of the polar sun: a huge orange disc sinking behind the fells
    sky(cr, "polar", 0, 400, cols=("#233766", "#c0687a", "#f6c070"))
    stars(cr, rng, 140, y1=200, big=8)
    aurora(cr, rng, 0, 960, 130, 120, cols=("#7ef0b0", "#c890f0"))
    sun(cr, 700, 330, 80, "#ffc070")
    poly(cr, [(-20, 360), (140, 300), (260, 330), (420, 290), (600, 340), (760, 300), (980, 340), (980, 380),
              (-20, 380)])
    fs(cr, "#f2d6c8", 1.2, ink="#b07868")
    hills(cr, rng, 360, 40, "#fbeee4", "#e6c4b4", bumps=2)
    far_firs(cr, rng, 370, 0, 960, (30, 70), "#7a4a5a", snow=True)
    # Santa's log house with a lit porch on the left
    h = house(cr, 150, 420, 260, 130, "#8a5a34", "#5a3a2a", windows=2, smoke=True, wreath=True,
              curtains="red", candles=True, door_col="#2f6a3c")
    string_lights(cr, 20, 300, 280, 300, 12, 14)
    ground(cr, 420, "#fdf4ec", "#e8cfc0", rng=rng, wave=4)
    # long sunset shadows across the snow
    for x in range(560, 960, 60):
        poly(cr, [(x, 440), (x + 16, 440), (x - 120, 500), (x - 150, 500)]); setc(cr, "#e0bcb0", 0.35); cr.fill()
    log_pile(cr, 320, 440, 3, r=12)
    # the sleigh with its big sack and Santa at the reins
    sx, sy = 420, 560
    sack(cr, sx - 96, sy - 70, 0.8, col="#9a6a3a", toys=True)
    present_pile(cr, rng, sx - 130, sy - 96, n=3, size=34)
    s = santa(cr, sx - 24 * 1.4, sy - 50 * 1.4 - 14, 1.05, facing="right", legs="sit",
              arms=((18, -34), (30, -38)))
    sl = sleigh(cr, sx, sy, 1.4, col="red", trim="gold", sack=False)
    # reindeer team, two pairs in harness
    team = [(640, 548, "#8a5b36"), (830, 540, "#7a4e30"), (680, 520, "#9a6a44"), (870, 512, "#a57650")]
    for i, (rx, ry, col) in enumerate(reversed(team)):
        reindeer(cr, rx, ry, 1.0 if ry > 530 else 0.9, facing="right", body=col, harness="red",
                 legs="walk" if i % 2 else "stand")
    rx, ry = s["rhand"]
    for tx, ty in ((700, 470), (880, 462)):
        cr.move_to(rx, ry); cr.curve_to(rx + 80, ry - 10, tx - 60, ty + 20, tx, ty)
        setc(cr, "#5a2a1a"); cr.set_line_width(2); cr.stroke()
    limb(cr, [(sl["front"][0] - 10, sl["front"][1] + 50), (900, 520)], 4, "gold_dk", 1.0)
    # elves: one hands up the last sack, one checks the harness with a lantern, one waves goodbye
    # the last present heaved up over the side of the sleigh
    e1 = elf(cr, 250, 606, 1.35, facing="right", legs="walk", lean=-8, tilt=-16, coat="#4f8f50",
             mouth="o", grab=((262, 470), (300, 478)))
    present(cr, 282, 494, 64, 52, "blue_lt", "red")
    grip(cr, e1, "lhand"); grip(cr, e1, "rhand")
    e2 = elf(cr, 760, 612, 1.2, facing="left", arms="reach", coat="#6d7f96")
    lantern(cr, e2["rhand"][0] - 2, e2["rhand"][1] - 2, 0.7, hanging=True)
    glow(cr, e2["rhand"][0], e2["rhand"][1] + 10, 90, "warm", 0.4)
    elf(cr, 120, 520, 1.1, facing="right", arms="wave", coat="#8a5a6a", beard=True, cap="red_dk",
        tilt=-8)
    elf(cr, 556, 622, 1.0, facing="right", pose="cheer", coat="#b0603a", girl=True, mouth="open")
    # spare presents waiting and the list pinned to the sleigh
    present_pile(cr, rng, 120, 630, n=5, size=42)
    scroll(cr, 930, 600, 40, 70, 0.2)
    penguin(cr, 38, 420, 0.55, facing="right")
    fir(cr, 950, 440, 160)
    snowfall(cr, rng, 320, size=(1.2, 3.4), alpha=(0.5, 0.95))
