"""A bright, cold day on the big sledging hill: children and elves whizz down on sledges and a
long toboggan, one tumbles head first into a drift, others trudge back up with their sledges."""
import math
from lib import *

NAME = "The sledging hill"


def toboggan(cr, x, y, ang, w=200, col="#b5442f"):
    """A long curled toboggan at (x, y) (its middle, on the slope), tilted by ang."""
    cr.save(); cr.translate(x, y); cr.rotate(ang)
    cr.move_to(-w / 2, -6); cr.line_to(w / 2 - 10, -6)
    cr.curve_to(w / 2 + 20, -6, w / 2 + 22, -40, w / 2 + 2, -40)
    cr.curve_to(w / 2 - 8, -40, w / 2 - 8, -30, w / 2 + 2, -28)
    cr.line_to(w / 2 + 6, -14); cr.line_to(-w / 2, -14); cr.close_path()
    fs(cr, col, 1.8)
    for k in range(5):
        line(cr, -w / 2 + 10 + k * w / 5, -14, -w / 2 + 10 + k * w / 5, -6, "ink", 1)
    cr.restore()


def kick_sled(cr, x, y, s=1.0):
    """A kicksled (sparkstøtting): a little wooden chair on two long steel runners with a tall
    handlebar at the back; (x, y) is the seat's foot on the snow."""
    cr.save(); cr.translate(x, y); cr.scale(s, s)
    for dy, a in ((-3, 0.7), (0, 1.0)):
        cr.move_to(-78, dy); cr.line_to(56, dy); cr.curve_to(74, dy, 78, dy - 16, 66, dy - 18)
        setc(cr, "ink"); cr.set_line_width(4.2); cr.stroke()
        cr.move_to(-78, dy); cr.line_to(56, dy); cr.curve_to(74, dy, 78, dy - 16, 66, dy - 18)
        setc(cr, "#9aa2ac", a); cr.set_line_width(2.2); cr.stroke()
    # the uprights and the handlebar
    for px in (-8, 38):
        line(cr, px, 0, px - 2, -32, "ink", 5); line(cr, px, 0, px - 2, -32, "#a8743e", 3)
    line(cr, -8, -34, -4, -64, "ink", 5); line(cr, -8, -34, -4, -64, "#a8743e", 3)
    line(cr, -4, -62, -26, -66, "ink", 5); line(cr, -4, -62, -26, -66, "#a8743e", 3)
    rrect(cr, -12, -38, 56, 8, 3); fs(cr, "#b5442f", 1.6)
    poly(cr, [(-10, -36), (-7, -60), (3, -60), (4, -36)]); fs(cr, "#b5442f", 1.4)
    cr.restore()


def draw(cr, rng):
    sky(cr, "day")
    sun(cr, 860, 90, 40)
    rc = rng_for(5300 + 49)
    cloud(cr, 250, 92, 240, a=0.85, rng=rc)
    cloud(cr, 700, 150, 150, a=0.8, rng=rc)
    # far valley with the village on the right
    hills(cr, rng, 330, 30, "#eef3f8", "#c0d0e2", bumps=3)
    far_firs(cr, rng, 350, 400, 960, (30, 60), "#6f8f98", snow=True)
    town(cr, rng, 610, 960, 380, 0.52, lit=False, style="hamlet")
    church(cr, 520, 380, 80, 34, lit=False)
    # the big hill sloping down from top left
    slope = [(-20, 170), (120, 160), (260, 200), (420, 290), (600, 390), (780, 470), (980, 520)]
    smooth(cr, slope + [(980, 640), (-20, 640)]); fs(cr, "snow", 1.8)
    smooth(cr, [(120, 175), (260, 214), (420, 305), (600, 404), (780, 486), (980, 536), (980, 560),
                (600, 430), (300, 250)])
    setc(cr, "snow_sh", 0.7); cr.fill()
    cr.save(); smooth(cr, slope + [(980, 640), (-20, 640)]); cr.clip()
    snow_texture(cr, rng, -20, 170, 980, 640)
    cr.restore()

    def on_slope(x):
        for (x0, y0), (x1, y1) in zip(slope, slope[1:]):
            if x0 <= x <= x1:
                return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
        return slope[-1][1]

    def ang_at(x):
        return math.atan2(on_slope(x + 10) - on_slope(x - 10), 20)

    # sledge tracks running down
    for off in (40, 70, 110):
        pts = [(x, on_slope(x) + off) for x in range(60, 980, 80)]
        path_track(cr, pts, 6, "snow_sh2")
    snow_texture(cr, rng_for(6000 + 49), 0, 420, 420, 560)
    footprints(cr, [(300 + k * 22, 470 - k * 3) for k in range(8)], 0.9)
    # firs at the top and along the side
    for x, h in ((40, 160), (110, 120), (200, 90)):
        fir(cr, x, on_slope(x) + 10, h)
    # an elf and a child already at the top, waving
    elf(cr, 150, on_slope(150) + 30, 0.6, facing="right", pose="cheer", coat="#4f8f50", mouth="open")
    # a child on a sledge further back up the hill, small with the distance, runners on the snow
    sx = 372
    sy = on_slope(sx) + 34
    cr.save(); cr.translate(sx, sy); cr.rotate(ang_at(sx))
    person(cr, 0, -20, 0.62, child=True, facing="right", legs="sled", coat="#c62f2b", hat="bobble",
           arms="hold", scarf="gold", lean=18, tilt=-8)
    sledge(cr, 0, 0, 0.7, col="#2f6a3c")
    cr.restore()
    for i in range(7):
        circle(cr, sx - 40 - rng.uniform(0, 40), sy - 16 - rng.uniform(0, 20), rng.uniform(1.5, 3.5))
        setc(cr, "white", 0.9); cr.fill()
    # one has tumbled head first into a drift: only legs and sledge show
    cx, cy = 860, 600
    ellipse(cr, cx, cy, 70, 26); fs(cr, "snow", 1.6)
    for k, lx in enumerate((-12, 12)):
        limb(cr, [(cx + lx, cy - 10), (cx + lx * 1.6, cy - 50)], 8, "#4a4050", 1.6)
        ellipse(cr, cx + lx * 1.6, cy - 54, 7, 5); fs(cr, "#3a2a22", 1.4)
    cr.save(); cr.translate(cx - 100, cy + 20); cr.rotate(0.5)
    sledge(cr, 0, 0, 0.8, col="#e6b23c"); cr.restore()
    circle(cr, cx + 40, cy - 10, 7); fs(cr, "white", 1.2)
    person(cr, 818, 634, 0.95, child=True, facing="right", coat="#3a5a8c", hat="#e8c25a", pose="flee",
           arms="up", skirt=True)
    # trudging back up with sledges
    for x, coat, kind in ((200, "#c8802e", "child"), (262, "#4f8f50", "elf")):
        y = on_slope(x) + 150
        if kind == "child":
            a2 = person(cr, x, y, 0.8, child=True, facing="left", coat=coat, hat="bobble", pose="haul")
        else:
            a2 = elf(cr, x, y, 0.85, facing="left", coat=coat, pose="haul")
        s2 = sledge(cr, x + 64, y + 12, 0.65, col="#b5442f", facing="left")
        cr.move_to(*a2["lhand"]); cr.line_to(*s2["rope"])
        setc(cr, "ink"); cr.set_line_width(1.6); cr.stroke()
    # a kicksled: a grandad pushes, his grandchild in the seat in front
    kx, ky = 96, 470
    kick_sled(cr, kx, ky, 0.95)
    person(cr, kx + 12, ky - 37, 0.62, child=True, facing="right", legs="sit", coat="#3f7fb0", hat="#c62f2b",
           arms="hold", scarf="white")
    gp = person(cr, kx - 46, ky + 4, 0.72, facing="right", old=True, coat="#5a4a3e", hat="bobble",
                legs="walk", lean=14, grab=((kx - 26, ky - 60), (kx - 18, ky - 60)), scarf="#b5442f",
                turn="three", mouth="open")
    # a little one spins down on a tin tray, arms out, whoops
    tx2, ty2 = 330, 476
    for k in range(3):
        cr.arc(tx2, ty2 - 8, 44 + k * 8, 3.4 + k * 0.3, 4.4 + k * 0.3)
        setc(cr, "snow_sh2", 0.9); cr.set_line_width(2.2); cr.stroke()
    ellipse(cr, tx2, ty2, 34, 10); fs(cr, "#3f7fb0", 1.6)
    ellipse(cr, tx2, ty2 - 2, 28, 7); fs(cr, "#5f9fd0", 1.0)
    person(cr, tx2 - 4, ty2 - 4, 0.7, child=True, facing="left", legs="sled", coat="#e8c25a", hat="#4f8f50",
           arms="skate", mouth="open", tilt=10, scarf="red")
    for k in range(6):
        circle(cr, tx2 + 30 + k * 7, ty2 - 2 - (k % 2) * 6, 2.4); setc(cr, "white", 0.9); cr.fill()
    # a small elf tows an even smaller brother up the hill on a sledge
    ux, uy = 410, 410
    s3 = sledge(cr, ux + 40, uy + 4, 0.55, col="#e6b23c", facing="left")
    elf(cr, ux + 44, uy - 4, 0.55, facing="left", legs="sit", arms="hold", coat="#c8802e", cap="#3f7fb0",
        mouth="open")
    up = elf(cr, ux - 20, uy, 0.72, facing="left", pose="haul", coat="#7a3a5a", cap="red_dk", scarf="white")
    cr.move_to(*up["lhand"]); cr.line_to(*s3["rope"])
    setc(cr, "ink"); cr.set_line_width(1.4); cr.stroke()
    # a snow fort down on the flat with a snowball fight going on
    e = elf(cr, 180, 556, 1.1, facing="right", pose="throw", coat="#6d7f96", girl=True)
    circle(cr, e["rhand"][0] + 4, e["rhand"][1] - 6, 7); fs(cr, "snow", 1.2)
    for row in range(2):
        for i in range(6 - row):
            rrect(cr, 110 + i * 34 + row * 17, 560 - row * 22, 34, 22, 4); fs(cr, "snow", 1.4)
    for k in range(4):
        circle(cr, 240 + k * 60, 500 - k * 14 + (k % 2) * 10, 5); fs(cr, "snow", 1.0)
    person(cr, 466, 566, 0.92, child=True, facing="left", coat="#7a3a5a", hat="#f3e8cf", pose="throw",
           legs="run")
    for k in range(5):
        circle(cr, 130 + k * 14, 570 + (k % 2) * 3, 6); fs(cr, "snow", 1.0)
    # the long toboggan with three elves whizzing down, the nearest and biggest group, lying on
    # the slope at its own angle (drawn in the slope's tilted frame)
    tx = 622
    ty = on_slope(tx) + 74
    for i in range(16):
        circle(cr, tx - 150 - rng.uniform(0, 70), ty - 70 - rng.uniform(-10, 40), rng.uniform(2, 5.5))
        setc(cr, "white", 0.9); cr.fill()
    cr.save(); cr.translate(tx, ty); cr.rotate(ang_at(tx)); cr.scale(1.25, 1.25)
    elf(cr, -62, -14, 1.08, facing="right", legs="sled", arms="hold", coat="#6d7f96", cap="#2f6a8a",
        cap_flop=-1.6, mouth="open", look_back=True, lean=-6, scarf="gold", build=1.15)
    elf(cr, -12, -14, 0.9, facing="right", legs="sled", arms="hug", coat="#8a5a6a", cap="red",
        cap_flop=-1.2, girl=True, lean=14, tilt=8, eyes_closed=True, mouth="open", scarf="white")
    elf(cr, 36, -14, 0.8, facing="right", legs="sled", arms="up", coat="#4f8f50", cap="#e8c25a",
        cap_flop=-1.0, mouth="open", lean=-12, tilt=-12, pompom=False)
    toboggan(cr, 0, 0, 0, 220)
    cr.restore()
    # foreground: a snowman at the foot, a dog chasing, Pibbo sliding on his belly
    snowman(cr, 60, 630, 0.8, scarf="green", hat="#8a8f98", broom=False, hat_kind="bucket", balls=2, lumpy=0.8, arms="twig")
    dog(cr, 560, 626, 1.0, facing="right", fur="#3a2e2a")
    cr.save(); cr.translate(430, 620); cr.rotate(-1.3)
    penguin(cr, 0, 0, 0.62, facing="right")
    cr.restore()
    line(cr, 370, 628, 410, 624, "snow_sh2", 3)
    bird(cr, 880, 140, 1.2, kind="crow", flying=True, facing="left")
    bird(cr, 920, 170, 1.0, kind="crow", flying=True, facing="left")
    for k in range(6):
        bx, by = 380 + k * 30 + (k % 2) * 12, 60 + abs(k - 2.5) * 10
        cr.move_to(bx - 7, by - 3); cr.curve_to(bx - 3, by - 6, bx, by - 3, bx, by)
        cr.curve_to(bx, by - 3, bx + 3, by - 6, bx + 7, by - 3)
        setc(cr, "#3a4a5a"); cr.set_line_width(1.6); cr.stroke()
    snowfall(cr, rng, 120, size=(1.2, 3), alpha=(0.5, 0.9))
    # a flight of birds and traces in the snow
    r2 = rng_for(5000 + 49)
    flock(cr, r2, 300, 120, 7, 9, facing="left")
    cloud(cr, 590, 120, 140, a=0.8, rng=r2)
    cloud(cr, 380, 40, 100, a=0.75, rng=r2)
    snowfall(cr, r2, 70, 0, 0, 960, 640, size=(2.0, 3.4), alpha=(0.75, 1.0))
