"""Under a big moon a team of elves hauls a huge sledge piled with presents through the forest,
an old nisse riding on top with the lantern to show the way."""
from lib import *

NAME = "The elves and the sledge"


def big_sledge(cr, x, y, w=300, col="#b5442f"):
    """A long freight sledge with curled runners, base centre (x, y); returns the deck top y."""
    h = 34
    for dx in (-w * 0.38, -w * 0.05, w * 0.3):
        limb(cr, [(x + dx, y - 6), (x + dx, y - h)], 8, "wood_dk", 1.6)
    cr.move_to(x - w / 2, y - 4); cr.line_to(x + w / 2 - 20, y - 4)
    cr.curve_to(x + w / 2 + 20, y - 4, x + w / 2 + 26, y - 44, x + w / 2 + 6, y - 50)
    setc(cr, "ink"); cr.set_line_width(9); cr.stroke()
    cr.move_to(x - w / 2, y - 4); cr.line_to(x + w / 2 - 20, y - 4)
    cr.curve_to(x + w / 2 + 20, y - 4, x + w / 2 + 26, y - 44, x + w / 2 + 6, y - 50)
    setc(cr, "gold_dk"); cr.set_line_width(5.5); cr.stroke()
    rrect(cr, x - w / 2 - 6, y - h - 16, w + 12, 18, 4); fs(cr, col, 1.8)
    for i in range(7):
        circle(cr, x - w / 2 + 20 + i * (w - 40) / 6, y - h - 7, 3); fs(cr, "gold", 0.8)
    return y - h - 16


def owl(cr, x, y, s=1.0):
    """A round snowy owl perched at (x, y)."""
    ellipse(cr, x, y - 18 * s, 14 * s, 18 * s); fs(cr, "#e8e4d8", 1.4)
    for dx in (-6, 6):
        circle(cr, x + dx * s, y - 26 * s, 5 * s); fs(cr, "#f6e6a0", 1.0)
        circle(cr, x + dx * s, y - 26 * s, 2 * s); fs(cr, "ink", 0)
    poly(cr, [(x - 2 * s, y - 22 * s), (x + 2 * s, y - 22 * s), (x, y - 18 * s)]); fs(cr, "ochre", 0.8)
    for dx in (-10, 10):
        poly(cr, [(x + dx * s * 0.9, y - 36 * s), (x + dx * s * 0.5, y - 32 * s), (x + dx * s * 1.05, y - 30 * s)])
        fs(cr, "#e8e4d8", 1.0)
    for i in range(3):
        cr.arc(x, y - 12 * s + i * 5 * s, 4 * s, 0.5, 2.6); setc(cr, "grey"); cr.set_line_width(1); cr.stroke()


def draw(cr, rng):
    sky(cr, "deep")
    stars(cr, rng, 300, y1=340, big=10)
    moon(cr, 650, 150, 80)
    far_firs(cr, rng, 330, 0, 960, (70, 140), "#24386a")
    pts = hills(cr, rng, 360, 24, "#c9d6ea", "#9fb2d0", bumps=3)
    far_firs(cr, rng, 380, 0, 960, (50, 100), "#1c3a4a", snow=True)
    ground(cr, 400, "#dde6f2", "#aebfd8", rng=rng, wave=4)
    # the forest road winding towards the viewer
    path_track(cr, [(980, 420), (700, 450), (420, 500), (160, 560), (-20, 600)], 120, "#c2cfe3")
    # moonlight shadows of trees on the snow
    for x in (140, 860):
        fir(cr, x, 440, 260, col="#1f4a34")
    # the sledge and its load of presents
    top = big_sledge(cr, 470, 540, 300)
    present_pile(cr, rng, 450, top + 2, n=9, size=46)
    sack(cr, 340, top + 2, 0.8, col="#9a6a3a", toys=True)
    rope = (630, 500)
    # the old nisse riding on top with the lantern
    e0 = elf(cr, 470, top - 44, 1.1, facing="right", beard=True, arms="wave", legs="sit", coat="#8a5a6a",
             cap="red_dk")
    lantern(cr, e0["rhand"][0] + 2, e0["rhand"][1] - 2, 0.8, hanging=True)
    glow(cr, e0["rhand"][0], e0["rhand"][1] + 20, 120, "warm", 0.4)
    # the team on the rope: each elf pulls his own way, and one has lost his footing
    dig = {"back": (None, (-24, 0)), "front": ((12, -14), (14, 0)), "drop": 4, "lean": 14}
    slip = {"back": ((4, -10), (-8, 0)), "front": ((18, -20), (34, -24)), "drop": 9, "lean": -8}
    stride = {"back": ((-10, -12), (-22, -4)), "front": ((12, -14), (16, 0)), "drop": 2, "lean": 10}
    team = [  # x, y, scale, coat, legs, lean, extras
        (676, 524, 0.92, "#6d7f96", dig, 30, dict(scarf="red", mouth="open")),
        (746, 508, 1.0, "#4f8f50", "walk", 20, dict(girl=True, scarf="white", build=0.9)),
        (818, 494, 0.86, "#b0603a", slip, -12, dict(mouth="open", tilt=12, cap_flop=-1.0)),
        (890, 476, 1.06, "#3a5a8c", stride, 24, dict(beard=True, scarf="gold", look_back=True,
                                                      build=1.15, cap="red_dk")),
    ]
    hands = []
    for x, y, sc, coat, legs, lean, extra in team:
        grab = ((x + 8 * sc, y - 34 * sc), (x + 20 * sc, y - 38 * sc))
        if legs is slip:   # flung back on his heels, arms straight out to the rope
            grab = ((x + 20 * sc, y - 36 * sc), (x + 29 * sc, y - 39 * sc))
        a = elf(cr, x, y, sc, facing="right", coat=coat, legs=legs, lean=lean, grab=grab, **extra)
        hands.append(a)
    cr.move_to(*rope)
    for a in hands:
        cr.line_to(*a["lhand"]); cr.line_to(*a["rhand"])
    cr.line_to(hands[-1]["rhand"][0] + 26, hands[-1]["rhand"][1] - 2)
    setc(cr, "ink"); cr.set_line_width(2.4); cr.stroke()
    for a in hands:
        grip(cr, a, "lhand"); grip(cr, a, "rhand")
    for k in range(5):   # snow kicked up where the slipping elf's heel skids
        circle(cr, 850 + k * 7, 486 + (k % 2) * 4, 2.4 + k % 3); setc(cr, "white", 0.85); cr.fill()
    # a pusher at the back and one carrying a spare present
    elf(cr, 290, 560, 1.15, facing="right", pose="push", legs="run", lean=28, coat="#7a3a5a", mittens="red")
    e2 = elf(cr, 180, 600, 1.0, facing="right", legs="walk", coat="#6a8a6a", girl=True, tilt=-8,
             grab=((166, 586), (200, 584)))
    present(cr, 184, 604, 40, 30, "gold", "red")
    grip(cr, e2, "lhand"); grip(cr, e2, "rhand")
    # foreground: big dark firs framing the scene, an owl watching, a hare's tracks
    fir(cr, 40, 700, 300, col="#1a3e2c")
    fir(cr, 990, 720, 300, col="#1a3e2c")
    bare_tree(cr, rng, 260, 430, 170, "#3a3040")
    owl(cr, 240, 330, 1.0)
    for bx, by, w in ((770, 614, 120), (400, 618, 100)):
        ellipse(cr, bx, by + 2, w * 0.62, 7); setc(cr, "#aebfd8", 0.8); cr.fill()
        bush(cr, rng, bx, by, w, col="#2a4a40", berries="red")
    for rx, ry, r in ((560, 616, 22), (590, 614, 14)):
        ellipse(cr, rx + 4, ry + r * 0.7, r * 1.5, 5); setc(cr, "#aebfd8", 0.8); cr.fill()
        ellipse(cr, rx, ry, r * 1.3, r * 0.8); fs(cr, "#7a8090", 1.4)
        ellipse(cr, rx, ry - r * 0.6, r * 1.1, r * 0.35); fs(cr, "snow", 0)
    for i in range(10):
        tx, ty = 470 + i * 40, 598 - i * 4 + (i % 2) * 8
        ellipse(cr, tx, ty, 4, 6); setc(cr, "snow_sh2", 0.8); cr.fill()
        ellipse(cr, tx + 8, ty + 2, 3, 4); setc(cr, "snow_sh2", 0.8); cr.fill()
    # Pibbo rides on top of the load, the only one not working
    penguin(cr, 600, 466, 0.5, facing="right", pose="wave")
    snowfall(cr, rng, 200, alpha=(0.5, 0.9))
