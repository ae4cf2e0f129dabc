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
    # the team on the rope, leaning forward
    team = [(680, 520, "#6d7f96", False), (745, 504, "#4f8f50", True), (810, 488, "#b0603a", False),
            (872, 474, "#3a5a8c", True)]
    hands = []
    for x, y, coat, girl in team:
        a = elf(cr, x, y, 0.95, facing="right", pose="haul", legs="walk" if girl else "run", coat=coat,
                girl=girl, scarf="white" if girl else "red", lean=24, tilt=-6)
        hands.append(a["rhand"])
    cr.move_to(*rope)
    for hx, hy in hands:
        cr.line_to(hx, hy)
    cr.line_to(hands[-1][0] + 20, hands[-1][1] - 4)
    setc(cr, "ink"); cr.set_line_width(2.4); cr.stroke()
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
    for bx, w in ((760, 130), (400, 110)):
        bush(cr, rng, bx, 650, w, col="#2a4a40", berries="red")
    for rx, ry, r in ((560, 640, 22), (590, 636, 14)):
        ellipse(cr, rx, ry, r * 1.3, r * 0.8); fs(cr, "#7a8090", 1.4)
        ellipse(cr, rx, ry - r * 0.6, r * 1.1, r * 0.35); fs(cr, "snow", 0)
    for i in range(10):
        tx, ty = 470 + i * 40, 598 - i * 4 + (i % 2) * 8
        ellipse(cr, tx, ty, 4, 6); setc(cr, "snow_sh2", 0.8); cr.fill()
        ellipse(cr, tx + 8, ty + 2, 3, 4); setc(cr, "snow_sh2", 0.8); cr.fill()
    penguin(cr, 640, 606, 0.62, facing="right")
    snowfall(cr, rng, 200, alpha=(0.5, 0.9))
