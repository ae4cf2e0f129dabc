"""Christmas Eve: the children open their presents under the tree, paper flying everywhere."""
import math
from lib import *
from lib_extra import bell_ribbon, gingerbread_heart

NAME = "Opening the presents"


def torn_paper(cr, rng, x, y, col, s=1.0):
    pts = []
    for i in range(9):
        a = i / 9 * 2 * math.pi
        r = rng.uniform(14, 30) * s
        pts.append((x + math.cos(a) * r, y + math.sin(a) * r * 0.6))
    poly(cr, pts); fs(cr, col, 1.2)
    for k in range(3):
        circle(cr, x + rng.uniform(-10, 10) * s, y + rng.uniform(-6, 6) * s, 3 * s); setc(cr, "white", 0.8); cr.fill()


def draw(cr, rng):
    wall(cr, rng, 400, col="#8a2f36", pattern="sprig", accent="gold")
    floor(cr, 400, "#9a6a40")
    room_window(cr, rng, 700, 60, 180, 200, kind="deep", curtains="#2f6a3c", frame="#f0e6d6", candle=True)
    # velvet ribbon swagged across the top, a string of bells hanging from every knot
    knots = ((-20, 0), (64, 70), (170, 54), (300, 0), (430, 62), (636, 62), (780, 0), (926, 76), (990, 0))
    for (xa, _), (xb, _) in zip(knots, knots[1:]):
        for wdt, col in ((7, "ink"), (4.5, "#2f6a3c")):
            cr.move_to(xa, 8); cr.curve_to(xa + (xb - xa) * 0.3, 40, xa + (xb - xa) * 0.7, 40, xb, 8)
            setc(cr, col); cr.set_line_width(wdt); cr.stroke()
    for bx, ln in knots:
        if ln:
            bell_ribbon(cr, bx, 8, ln, 3 if ln > 60 else 2, "#2f6a3c")
    xmas_tree(cr, rng, 300, 440, 352, shape="tall", tiers=7, deco=("lights", "tinsel", "baubles"),
              top="spire", col="#2f6a52")
    rug(cr, 480, 560, 820, 120, "#2f6a3c", "gold")
    # grandma in her rocking chair by the window
    rc = rocking_chair(cr, 800, 450, 1.2, col="#5a3a20", facing="left", style="spindle",
                       cushion="#2f6a3c")
    person(cr, rc["seat"][0], rc["seat"][1], 1.2, facing="left", legs="sit", old=True, skirt=True, coat="#4a6a9a",
           apron="white", arms="hold", glasses=True, scarf=None)
    # presents still wrapped and already opened
    present_pile(cr, rng, 280, 470, 4, 48)
    for i in range(14):
        torn_paper(cr, rng, rng.uniform(80, 900), rng.uniform(500, 630), rng.choice(["red", "gold", "blue", "green", "#8a4a9a"]))
    # a boy drumming on his new drum, a girl hugging her teddy, a toddler tearing the paper
    drum(cr, 520, 612, 1.3)
    b = person(cr, 452, 612, 1.6, child=True, facing="right", coat="#3a5a8c", scarf=None, pose="kneel",
               tilt=12, grab=((506, 546), (532, 560)))
    for (sx, sy, ex, ey) in ((506, 546, 520, 572), (532, 560, 546, 580)):
        line(cr, sx, sy, ex, ey, "wood_lt", 3)
    grip(cr, b, "lhand"); grip(cr, b, "rhand")
    for k in range(3):
        cr.arc(560, 560, 14 + k * 8, -0.9, 0.3); setc(cr, "gold_dk"); cr.set_line_width(1.6); cr.stroke()
    g = person(cr, 640, 616, 1.55, child=True, facing="left", coat="#d9623a", skirt=True, hair="#e0b860",
               scarf=None, arms="hug", tilt=-14, eyes_closed=True)
    teddy(cr, g["rhand"][0] + 4, g["rhand"][1] + 22, 1.0)
    grip(cr, g, "rhand")
    t = person(cr, 560, 470, 1.1, child=True, facing="right", coat="#4f8f50", pose="crouch",
               grab=((596, 440), (612, 430)), mouth="open")
    present(cr, 614, 470, 50, 40, "#8a4a9a", "gold", lid=False)
    poly(cr, [(596, 432), (616, 410), (634, 436)]); fs(cr, "#8a4a9a", 1.2)
    grip(cr, t, "rhand"); grip(cr, t, "lhand")
    toy_horse(cr, 150, 620, 1.2, "red")
    ball(cr, 220, 630, 18, "blue", "gold")
    # Pibbo has hidden in the empty box; only his head shows over the edge
    penguin(cr, 818, 562, 0.6, facing="left")
    rrect(cr, 720, 560, 120, 70, 4); fs(cr, "#c8a070", 1.8)
    cat(cr, 780, 560, 1.2, fur="#e0a050")
    poly(cr, [(720, 560), (700, 530), (740, 540)]); fs(cr, "#d8b080", 1.4)
    # the nisse peeking from behind the tree with a present of his own
    ne = elf(cr, 150, 470, 1.3, facing="right", legs="tiptoe", beard=True, coat="#6d7f96", look_back=True,
             grab=((168, 420), (186, 418)))
    present(cr, 177, 440, 34, 28, "gold", "red")
    grip(cr, ne, "lhand"); grip(cr, ne, "rhand")
    torn_paper(cr, rng, 382, 618, "gold", 0.8)
    for i in range(10):
        star(cr, rng.uniform(40, 920), rng.uniform(460, 630), rng.uniform(4, 7), "gold", lw=0.6, shine=False)
    # the family portrait and a gingerbread heart on the wall between the tree and the window
    frame_picture(cr, rng, 468, 112, 128, 94, kind="mother")
    line(cr, 532, 112, 532, 92, "gold_dk", 1.4)
    line(cr, 532, 206, 532, 226, "red", 1.6)
    gingerbread_heart(cr, 532, 254, 42, hang=30)
