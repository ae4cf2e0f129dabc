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


def load(cr, rng, x0, x1, y):
    """Presents stacked two and three high on the deck, the upper tier stepped in, a rope
    lashed over the lot."""
    cols = ["red", "green", "blue", "gold", "#8a4a9a", "cream", "#d9623a", "#2f6a8a"]
    ribbons = ["gold", "white", "red", "green_lt"]
    tops = []
    for tier, (a, b, hmin, hmax) in enumerate(((x0, x1, 40, 58), (x0 + 40, x1 - 50, 34, 50),
                                              (x0 + 110, x1 - 150, 30, 40))):
        x = a
        base = y if tier == 0 else None
        row = []
        while x < b - 20:
            w = rng.uniform(38, 62)
            w = min(w, b - x)
            h = rng.uniform(hmin, hmax) * (1.25 if tier == 0 and rng.random() < 0.3 else 1.0)
            yy = y if tier == 0 else min(t for (tx0, tx1, t) in tops if tx1 > x and tx0 < x + w) + 1
            c = rng.choice(cols)
            cr.save()
            if tier:   # the upper tiers sit a little askew after the bumpy road
                cr.translate(x + w / 2, yy); cr.rotate(rng.uniform(-0.08, 0.08)); cr.translate(-x - w / 2, -yy)
            present(cr, x + w / 2, yy, w - 3, h, c, rng.choice([r for r in ribbons if r != c]))
            cr.restore()
            row.append((x, x + w, yy - h))
            x += w
        tops = row
    return tops


def waypost(cr, x, y, h):
    """A tarred waymark pole with a crossbar, snow cap on top; returns the top point."""
    limb(cr, [(x, y), (x + 2, y - h)], 12, "#4a3428", 1.6)
    limb(cr, [(x + 4, y - h + 24), (x + 40, y - h + 30)], 6, "#4a3428", 1.4)
    ellipse(cr, x + 2, y - h - 2, 9, 4); fs(cr, "snow", 1.2)
    ellipse(cr, x, y - 2, 22, 6); setc(cr, "#aebfd8", 0.8); cr.fill()
    return (x + 2, y - h - 4), (x + 34, y - h + 30)


def draw(cr, rng):
    sky(cr, "deep")
    stars(cr, rng, 260, y1=330, big=10)
    moon(cr, 170, 120, 70)
    far_firs(cr, rng, 300, 0, 960, (70, 140), "#24386a")
    hills(cr, rng, 330, 22, "#c9d6ea", "#9fb2d0", bumps=3)
    far_firs(cr, rng, 350, 0, 960, (50, 100), "#1c3a4a", snow=True)
    ground(cr, 365, "#dde6f2", "#aebfd8", rng=rng, wave=4)
    # the forest road climbing away to the right, the team already on the rise
    path_track(cr, [(-20, 650), (280, 612), (560, 560), (760, 480), (900, 420), (990, 392)], 150, "#c2cfe3")
    path_track(cr, [(-20, 628), (300, 594), (560, 540), (760, 462), (990, 380)], 5, "#aebfd8")
    path_track(cr, [(-20, 668), (300, 634), (560, 580), (760, 500), (990, 404)], 5, "#aebfd8")
    footprints(cr, [(600 + k * 30, 590 - k * 19) for k in range(10)], 0.9)
    # firs along the roadside, far ones small, and a birch the owl has chosen
    for x, y, h in ((470, 390, 120), (610, 380, 100), (700, 388, 90), (960, 380, 170)):
        fir(cr, x, y, h, col="#1f4a34")
    bare_tree(cr, rng, 800, 400, 200, "#3a3040")
    owl(cr, 776, 300, 0.9)
    # the lead elf far up the road with the lantern, calling the way
    lead = elf(cr, 922, 398, 0.5, facing="right", arms="wave", legs="walk", coat="#c8802e", cap="#2f6a8a",
               look_back=True, mouth="open")
    lantern(cr, lead["rhand"][0], lead["rhand"][1] - 2, 0.55, hanging=True)
    glow(cr, lead["rhand"][0], lead["rhand"][1] + 14, 70, "warm", 0.5)
    # the freight sledge, big in front of us, heaped with presents
    top = big_sledge(cr, 300, 604, 400)
    tops = load(cr, rng, 108, 492, top + 2)
    sack(cr, 170, top - 48, 0.85, col="#9a6a3a", toys=True)
    # the old nisse riding high on the load, swinging his lantern and shouting them on
    st = min(t for (_, _, t) in tops)
    e0 = elf(cr, 318, st + 2, 1.2, facing="right", beard=True, arms="wave", legs="sit", coat="#8a5a6a",
             cap="red_dk", mouth="open", lean=-6)
    lantern(cr, e0["rhand"][0] + 2, e0["rhand"][1] - 2, 0.85, hanging=True)
    glow(cr, e0["rhand"][0], e0["rhand"][1] + 20, 140, "warm", 0.4)
    # Pibbo rides in the mouth of the sack, the only one not working
    penguin(cr, 206, top - 104, 0.5, facing="right", pose="wave")
    rope = (506, 556)
    # the team on the rope, strung out up the rise: each pulls his own way, one has lost his footing
    dig = {"back": (None, (-24, 0)), "front": ((12, -14), (14, 0)), "drop": 4, "lean": 14}
    slip = {"back": ((4, -10), (-8, 0)), "front": ((18, -20), (34, -24)), "drop": 9, "lean": -8}
    stride = {"back": ((-10, -12), (-22, -4)), "front": ((12, -14), (16, 0)), "drop": 2, "lean": 10}
    team = [  # far to near: x, y, scale, coat, legs, lean, extras
        (812, 466, 0.88, "#3a5a8c", stride, 24, dict(beard=True, scarf="gold", look_back=True,
                                                     build=1.15, cap="red_dk", mouth="open")),
        (742, 500, 1.02, "#b0603a", slip, -12, dict(mouth="open", tilt=12, cap_flop=-1.0, cap="#3f7a4a")),
        (668, 540, 1.18, "#4f8f50", "walk", 20, dict(girl=True, scarf="white", build=0.9, cap="#c8402e", hair="#b5602a")),
        (588, 586, 1.38, "#6d7f96", dig, 30, dict(scarf="red", mouth="open")),
    ]
    hands = []
    for x, y, sc, coat, legs, lean, extra in team:
        grab = ((x + 8 * sc, y - 34 * sc), (x + 20 * sc, y - 38 * sc))
        if legs is slip:   # flung back on his heels, arms straight out to the rope
            grab = ((x + 20 * sc, y - 36 * sc), (x + 29 * sc, y - 39 * sc))
        a = elf(cr, x, y, sc, facing="right", coat=coat, legs=legs, lean=lean, grab=grab, **extra)
        hands.append(a)
        if legs is slip:
            for k in range(5):   # snow kicked up where his heel skids
                circle(cr, x + 30 * sc + k * 7, y - 14 * sc + (k % 2) * 4, 2.4 + k % 3)
                setc(cr, "white", 0.85); cr.fill()
    order = hands[::-1]
    cr.move_to(*rope)
    for a in order:
        cr.line_to(*a["lhand"]); cr.line_to(*a["rhand"])
    cr.line_to(order[-1]["rhand"][0] + 16, order[-1]["rhand"][1] - 6)
    setc(cr, "ink"); cr.set_line_width(2.8); cr.stroke()
    for a in hands:
        grip(cr, a, "lhand"); grip(cr, a, "rhand")
    # a pusher at the back, shoulder to the tail of the sledge
    elf(cr, 62, 640, 1.45, facing="right", pose="push", legs="run", lean=30, coat="#7a3a5a", mittens="red",
        grab=((104, 560), (110, 556)), cap_flop=-1.2)
    # the waymark pole by the roadside in front, a spare lantern left on it for the way home
    tp, arm = waypost(cr, 890, 640, 170)
    lantern(cr, arm[0], arm[1], 0.7, hanging=True)
    glow(cr, arm[0], arm[1] + 24, 90, "warm", 0.45)
    bird(cr, tp[0], tp[1] + 2, 1.3, kind="bullfinch", facing="left")
    fg_snowbank(cr, rng, 700, 980, 600)
    snowfall(cr, rng, 200, alpha=(0.5, 0.9))
