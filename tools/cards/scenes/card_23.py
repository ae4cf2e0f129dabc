"""Christmas Eve: the children open their presents under the tree, paper flying everywhere."""
import math
from lib import *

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
    paper_chain(cr, 0, 20, 960, 30, 40, ("gold", "green", "white"))
    xmas_tree(cr, rng, 300, 440, 380)
    rug(cr, 480, 560, 820, 120, "#2f6a3c", "gold")
    # grandma in her rocking chair by the window
    rc = rocking_chair(cr, 800, 450, 1.2, col="#5a3a20", facing="left")
    person(cr, rc["seat"][0], rc["seat"][1], 1.2, facing="left", legs="sit", old=True, skirt=True, coat="#4a6a9a",
           apron="white", arms="hold", glasses=True, scarf=None)
    # presents still wrapped and already opened
    present_pile(cr, rng, 280, 470, 4, 48)
    for i in range(14):
        torn_paper(cr, rng, rng.uniform(80, 900), rng.uniform(500, 630), rng.choice(["red", "gold", "blue", "green", "#8a4a9a"]))
    # a boy with a new drum, a girl hugging a teddy, a toddler in a box
    b = person(cr, 470, 600, 1.35, child=True, facing="right", coat="#3a5a8c", arms=((10, -40), (24, -46)), scarf=None,
               legs="dance")
    drum(cr, b["rhand"][0] - 6, b["rhand"][1] + 40, 0.9)
    g = person(cr, 620, 610, 1.35, child=True, facing="left", coat="#d9623a", skirt=True, hair="#e0b860",
               arms="hold", scarf=None)
    teddy(cr, g["rhand"][0] - 4, g["rhand"][1] + 26, 0.9)
    toy_horse(cr, 150, 620, 1.2, "red")
    ball(cr, 220, 630, 18, "blue", "gold")
    rrect(cr, 720, 560, 120, 70, 4); fs(cr, "#c8a070", 1.8)
    cat(cr, 780, 560, 1.2, fur="#e0a050")
    poly(cr, [(720, 560), (700, 530), (740, 540)]); fs(cr, "#d8b080", 1.4)
    # the nisse peeking from behind the tree with a present of his own
    elf(cr, 140, 470, 1.2, facing="right", arms="hold", beard=True, coat="#6d7f96")
    present(cr, 162, 432, 32, 26, "gold", "red")
    penguin(cr, 380, 630, 0.62)
    for i in range(10):
        star(cr, rng.uniform(40, 920), rng.uniform(460, 630), rng.uniform(4, 7), "gold", lw=0.6, shine=False)
