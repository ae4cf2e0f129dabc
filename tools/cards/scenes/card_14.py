"""Hand in hand the whole family and the elves dance and sing round the lit Christmas tree,
while uncle plays the tune on his accordion and the cat keeps out of the way."""
import math

import cairo
from lib import *
from lib_extra import fir_garland, candle_arch

NAME = "Dancing round the tree"

# the ring in order round the tree: (kind, coat, base scale)
RING = [("grandpa", "#c8802e", 1.5), ("girl", "#5a7fb0", 1.58), ("elf", "#8a5a6a", 1.4),
        ("grandma", "#3a6a5a", 1.48), ("elf", "#6d7f96", 1.3), ("man", "#3a5a8c", 1.4),
        ("woman", "#8a4a7a", 1.36), ("elf", "#5a8a5a", 1.3), ("child", "#d9623a", 1.6),
        ("elf", "#b0603a", 1.42)]
CX, CY, FRONT, BACK = 480, 530, 630, 440


def unit(kind):
    return 1.0 if kind == "elf" else (0.95 if kind in ("child", "girl") else 1.35)


def depth_s(y):
    return 0.74 + 0.26 * (y - BACK) / (FRONT - BACK)


def ring_places(rx):
    """Feet points of the dancers spread round an ellipse so each gap suits the pair's arms."""
    ry = (FRONT - BACK) / 2.0
    pts = []
    th = 0.0
    for i, (kind, c, sc) in enumerate(RING):
        pts.append((CX - rx * math.sin(th), CY + ry * math.cos(th), th))
        x, y, _ = pts[-1]
        nxt = RING[(i + 1) % len(RING)]
        s0 = sc * depth_s(y) * unit(kind)
        gap = 15 * s0 + 15 * nxt[2] * depth_s(y) * unit(nxt[0]) + 0.78 * (
            (23 if kind == "elf" else 28) * s0 + (23 if nxt[0] == "elf" else 28) * nxt[2] * depth_s(y) * unit(nxt[0]))
        # walk the ellipse by the gap's length
        d = 0.0
        while d < gap:
            px, py = CX - rx * math.sin(th), CY + ry * math.cos(th)
            th += 0.002
            d += math.hypot(CX - rx * math.sin(th) - px, CY + ry * math.cos(th) - py)
    return pts, th


def accordion(cr, pa, pb, h):
    """An accordion held between two fists: the keyboard end, the bass end and the open,
    fanned bellows between them (more folds the further apart the hands are)."""
    (x0, y0), (x1, y1) = pa, pb
    ang = math.atan2(y1 - y0, x1 - x0)
    span = math.hypot(x1 - x0, y1 - y0)
    cr.save(); cr.translate(x0, y0); cr.rotate(ang)
    folds = max(4, int(span / 9))
    inner = span - 26
    for k in range(folds):
        u0 = 13 + inner * k / folds
        u1 = 13 + inner * (k + 1) / folds
        # the bellows fan: taller at the bass end
        t0, t1 = k / folds, (k + 1) / folds
        hh0, hh1 = h * (0.5 + 0.08 * t0), h * (0.5 + 0.08 * t1)
        poly(cr, [(u0, -hh0), (u1, -hh1), (u1, hh1 * 0.9), (u0, hh0 * 0.9)])
        fs(cr, "#c8402e" if k % 2 == 0 else "#f3e8cf", 1.0)
    # keyboard end (the white and black keys face us)
    rrect(cr, -14, -h * 0.55, 28, h * 1.05, 4); fs(cr, "#a02a28", 1.4)
    rrect(cr, -9, -h * 0.5, 10, h * 0.95, 2); fs(cr, "#f6f0e2", 1.0)
    for k in range(1, 8):
        line(cr, -9, -h * 0.5 + k * h * 0.95 / 8, 1, -h * 0.5 + k * h * 0.95 / 8, "ink", 0.6)
        if k % 3 != 0:
            cr.rectangle(-9, -h * 0.5 + k * h * 0.95 / 8 - 1.6, 5, 3.2); setc(cr, "ink"); cr.fill()
    # bass end with its round buttons and a gilt grille
    rrect(cr, span - 14, -h * 0.62, 28, h * 1.18, 4); fs(cr, "#a02a28", 1.4)
    for k in range(5):
        circle(cr, span - 3 + (k % 2) * 6, -h * 0.4 + k * h * 0.18, 2.4); fs(cr, "#f6f0e2", 0.7)
    line(cr, span + 10, -h * 0.5, span + 10, h * 0.45, "gold", 2.0)
    cr.restore()


def draw(cr, rng):
    wall(cr, rng, 400, col="#e6d2a0", pattern="stripes")
    floor(cr, 400, "#a06a40")
    # a night window on the left, a dresser with the plates and a framed picture on the right
    room_window(cr, rng, 40, 70, 150, 180, kind="night", curtains="green", candle=True, houses=True, view="church")
    room_window(cr, rng, 780, 90, 130, 150, kind="dusk", curtains="#b23a2e", deco="star", houses=False)
    frame_picture(cr, rng, 660, 120, 80, 64, kind="sailor")
    frame_picture(cr, rng, 230, 110, 70, 90, kind="winter")
    fir_garland(cr, 0, 14, 480, 26, 54, thick=13)
    fir_garland(cr, 480, 26, 960, 14, 54, thick=13)
    candle_arch(cr, 150, 250, 74, 7)
    wall_hanging(cr, 690, 300, 0.7, "tapestry")
    rug(cr, 480, 540, 640, 150, "#b23a2e", "gold")
    # find the ring size that closes the circle
    lo, hi = 120.0, 420.0
    for _ in range(30):
        mid = (lo + hi) / 2
        _, th = ring_places(mid)
        if th > 2 * math.pi:
            lo = mid
        else:
            hi = mid
    places, _ = ring_places(lo)
    dancers = []
    for i, ((x, y, th), (kind, c, sc)) in enumerate(zip(places, RING)):
        s = sc * depth_s(y)
        h = 46 * unit(kind) * s if kind != "elf" else 44 * s
        sn = math.sin(th)
        back = math.cos(th) < -0.45
        side = abs(sn) > 0.75 and not back
        facing = "front" if not side else ("right" if sn > 0 else "left")
        dancers.append(dict(x=x, y=y, kind=kind, coat=c, s=s, sh=(x, y - h - 10 * s), back=back, facing=facing, i=i))
    n = len(dancers)
    for d in dancers:
        pa, pb = dancers[d["i"] - 1]["sh"], dancers[(d["i"] + 1) % n]["sh"]
        ends = [((d["sh"][0] + q[0]) / 2, (d["sh"][1] + q[1]) / 2 + 10 * d["s"]) for q in (pa, pb)]
        ends.sort()
        d["grab"] = (ends[0], ends[1]) if d["facing"] != "left" else (ends[1], ends[0])

    def dancer(d):
        i, kind, s = d["i"], d["kind"], d["s"]
        turn = "back" if d["back"] else None
        tilt = 8 if i % 2 else -8
        if kind == "elf":
            elf(cr, d["x"], d["y"], s, facing=d["facing"], coat=d["coat"], turn=turn,
                legs="dance" if i % 2 else "tiptoe", mouth="open", girl=i in (2, 9), beard=i == 7,
                cap=("red", "#d2452f", "red_dk", "green")[i % 4], grab=d["grab"], tilt=tilt,
                cap_flop=-0.9 if i == 4 else 1.0)
        elif kind in ("child", "girl"):
            person(cr, d["x"], d["y"], s, child=True, facing=d["facing"], coat=d["coat"], turn=turn,
                   skirt=kind == "girl", grab=d["grab"], hair="#e0b860" if kind == "girl" else "#7a5230",
                   scarf=None, legs="dance" if kind == "child" else "tiptoe", tilt=tilt, mouth="open")
        else:
            person(cr, d["x"], d["y"], s, facing=d["facing"], coat=d["coat"], turn=turn,
                   old=kind in ("grandpa", "grandma"), skirt=kind in ("grandma", "woman"),
                   grab=d["grab"], glasses=kind == "grandpa", scarf=None, hat=None,
                   legs="walk" if i % 2 else "dance", tilt=tilt, mouth="open" if i % 2 else "smile",
                   hair={"man": "#5a3a24", "woman": "#b0643a"}.get(kind))

    order = sorted(dancers, key=lambda d: d["y"])
    for d in order:
        if d["y"] < CY - 10:
            dancer(d)
    xmas_tree(cr, rng, CX, CY - 4, 380, shape="full", tiers=4, deco=("candles", "bows", "chains"),
              top="angel")
    present_pile(cr, rng, CX, CY + 4, 4, 34)
    for d in order:
        if d["y"] >= CY - 10:
            dancer(d)
    # uncle squeezes the accordion at the left, swaying back with it and stamping the beat
    ax, ay, asc = 110, 618, 1.62
    kw = dict(facing="right", turn="three", coat="#2f4a6a", hair="#8a5a34", scarf="#c8402e",
              legs="dance", lean=-10, tilt=14, mouth="open", eyes_closed=True, trousers="#3a3440")
    # measure him first on scratch paper, so the bellows sit across his chest, under his chin
    probe = person(cairo.Context(cairo.ImageSurface(cairo.FORMAT_A8, 4, 4)), ax, ay, asc, **kw)
    hx, hy = probe["head"]
    cy = hy + (ay - hy) * 0.4
    uncle = person(cr, ax, ay, asc, grab=((hx - 24, cy + 6), (hx + 52, cy - 4)), **kw)
    accordion(cr, uncle["lhand"], uncle["rhand"], 50)
    grip(cr, uncle, "lhand")
    grip(cr, uncle, "rhand")
    # music notes rising from the bellows
    for i in range(6):
        nx, ny = 196 + i * 34 + (i % 2) * 10, 466 - i * 40
        ellipse(cr, nx, ny, 6, 4.5); fs(cr, "gold", 1.0)
        line(cr, nx + 6, ny, nx + 6, ny - 20, "gold", 2)
    # the cat keeps out of it on the rocking chair, and Pibbo sits it out beside her
    rocking_chair(cr, 880, 600, 1.2, facing="left", style="spindle", cushion="#c8402e")
    cat(cr, 862, 530, 1.0, fur="#e0a050", facing="left", sleeping=True)
    penguin(cr, 897, 532, 0.5, facing="left")
    present(cr, 770, 632, 56, 40, "#3a6a5a", "red")
    present(cr, 830, 636, 40, 30, "gold", "red")
    basket(cr, 180, 634, 60, "apples")
