"""Hand in hand the whole family and the elves dance and sing round the lit Christmas tree."""
from lib import *

NAME = "Dancing round the tree"


def draw(cr, rng):
    wall(cr, rng, 400, col="#e6d2a0", pattern="stripes")
    floor(cr, 400, "#a06a40")
    room_window(cr, rng, 40, 70, 150, 180, kind="night", curtains="green", candle=True)
    room_window(cr, rng, 770, 70, 150, 180, kind="night", curtains="green", candle=True)
    paper_chain(cr, 0, 20, 960, 20, 60, ("red", "gold", "green"))
    rug(cr, 480, 520, 760, 170, "#b23a2e", "gold")
    # back half of the ring (behind the tree)
    back = [(300, 420, "#5a8a5a", "elf", "right"), (390, 400, "#3a5a8c", "man", "front"),
            (570, 400, "#8a4a7a", "woman", "front"), (660, 420, "#6d7f96", "elf", "left")]
    hands = []
    for x, y, c, kind, f in back:
        if kind == "elf":
            a = elf(cr, x, y, 1.05, facing=f, coat=c, arms=((-32, -38), (32, -38)), legs="dance", mouth="open")
        else:
            a = person(cr, x, y, 0.8, facing=f, coat=c, skirt=kind == "woman", arms=((-30, -40), (30, -40)),
                       hat=None, scarf=None)
        hands.append(a)
    for a, b in zip(hands, hands[1:]):
        line(cr, a["rhand"][0], a["rhand"][1], b["lhand"][0], b["lhand"][1], "ink", 2)
    xmas_tree(cr, rng, 480, 520, 420)
    present_pile(cr, rng, 480, 530, 5, 40)
    # front half of the ring
    front = [(170, 560, "#c8802e", "grandpa", "right"), (290, 610, "#d9623a", "child", "front"),
             (420, 630, "#b0603a", "elf", "front"), (545, 630, "#5a7fb0", "girl", "front"),
             (670, 610, "#8a5a6a", "elf", "front"), (790, 560, "#3a6a5a", "grandma", "left")]
    fh = []
    for x, y, c, kind, f in front:
        if kind == "elf":
            a = elf(cr, x, y, 1.4, facing=f, coat=c, arms=((-32, -38), (32, -38)), legs="dance", mouth="open",
                    girl=x > 600)
        elif kind in ("child", "girl"):
            a = person(cr, x, y, 1.2, child=True, facing=f, coat=c, skirt=kind == "girl", arms=((-30, -40), (30, -40)),
                       hair="#e0b860" if kind == "girl" else "#7a5230", scarf=None, legs="dance" if kind == "child" else "stand")
        else:
            a = person(cr, x, y, 1.05, facing=f, coat=c, old=True, skirt=kind == "grandma",
                       arms=((-30, -40), (30, -40)), glasses=kind == "grandpa", scarf=None)
        fh.append(a)
    # front dancers face us, so their right hand is on our left: join neighbours across
    for a, b in zip(fh, fh[1:]):
        line(cr, a["rhand"][0], a["rhand"][1], b["lhand"][0], b["lhand"][1], "ink", 2)
    line(cr, fh[0]["lhand"][0], fh[0]["lhand"][1], hands[0]["lhand"][0], hands[0]["lhand"][1], "ink", 2)
    line(cr, fh[-1]["rhand"][0], fh[-1]["rhand"][1], hands[-1]["rhand"][0], hands[-1]["rhand"][1], "ink", 2)
    # music notes rising, cat and penguin watching
    for i in range(6):
        nx, ny = 180 + i * 120, 300 - (i % 2) * 40
        ellipse(cr, nx, ny, 6, 4.5); fs(cr, "gold", 1.0)
        line(cr, nx + 6, ny, nx + 6, ny - 20, "gold", 2)
    cat(cr, 900, 630, 1.3, fur="#e0a050", facing="left")
    penguin(cr, 60, 630, 0.62)
