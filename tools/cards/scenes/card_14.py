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
    # the ring, in order round the tree: every dancer's hands meet the neighbours' hands
    ring = [(170, 560, "#c8802e", "grandpa", "right", 1.05), (300, 420, "#5a8a5a", "elf", "right", 1.05),
            (390, 400, "#3a5a8c", "man", "front", 0.8), (570, 400, "#8a4a7a", "woman", "front", 0.8),
            (660, 420, "#6d7f96", "elf", "left", 1.05), (790, 560, "#3a6a5a", "grandma", "left", 1.05),
            (670, 610, "#8a5a6a", "elf", "front", 1.4), (545, 630, "#5a7fb0", "girl", "front", 1.2),
            (420, 630, "#b0603a", "elf", "front", 1.4), (290, 610, "#d9623a", "child", "front", 1.2)]

    def shoulder(d):
        x, y, c, kind, f, sc = d
        h = 44 * sc if kind == "elf" else (56 * 0.95 * sc if kind in ("child", "girl") else 56 * 1.35 * sc)
        return (x, y - h)

    def dancer(i):
        x, y, c, kind, f, sc = ring[i]
        pa, pb = shoulder(ring[i - 1]), shoulder(ring[(i + 1) % len(ring)])
        me = shoulder(ring[i])
        ends = sorted([((me[0] + q[0]) / 2, (me[1] + q[1]) / 2 + 8) for q in (pa, pb)])
        grab = (ends[0], ends[1]) if f != "left" else (ends[1], ends[0])
        tilt = 10 if i % 2 else -10
        if kind == "elf":
            elf(cr, x, y, sc, facing=f, coat=c, legs="dance" if i % 2 else "tiptoe", mouth="open",
                girl=x > 600 and y > 500, grab=grab, tilt=tilt)
        elif kind in ("child", "girl"):
            person(cr, x, y, sc, child=True, facing=f, coat=c, skirt=kind == "girl", grab=grab,
                   hair="#e0b860" if kind == "girl" else "#7a5230", scarf=None,
                   legs="dance" if kind == "child" else "tiptoe", tilt=tilt)
        else:
            person(cr, x, y, sc, facing=f, coat=c, old=kind in ("grandpa", "grandma"),
                   skirt=kind in ("grandma", "woman"), grab=grab, glasses=kind == "grandpa",
                   scarf=None, hat=None, legs="walk", tilt=tilt)

    for i in (1, 2, 3, 4):
        dancer(i)
    xmas_tree(cr, rng, 480, 520, 420)
    present_pile(cr, rng, 480, 530, 5, 40)
    for i in (0, 5, 9, 6, 8, 7):
        dancer(i)
    # music notes rising, cat and penguin watching
    for i in range(6):
        nx, ny = 180 + i * 120, 300 - (i % 2) * 40
        ellipse(cr, nx, ny, 6, 4.5); fs(cr, "gold", 1.0)
        line(cr, nx + 6, ny, nx + 6, ny - 20, "gold", 2)
    cat(cr, 900, 630, 1.3, fur="#e0a050", facing="left")
    penguin(cr, 60, 630, 0.62)
