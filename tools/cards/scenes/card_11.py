"""Evening in the garden: an elf on a tall ladder crowns the big spruce with its star, another feeds
the string of lights up from the reel, father and son hang the low baubles, grandma watches from
the glass porch of the little blue cottage."""
import math
from lib import *
from lib_extra import ladder, crate

NAME = "The tree in the garden"

LIGHTS = ["#ffd060", "#ff7060", "#80c0ff", "#a0ff90"]


def bulbs(cr, pts, every=1, start=0):
    """Little coloured bulbs glowing along a cable."""
    for i, (x, y) in enumerate(pts[::every]):
        col = LIGHTS[(i + start) % 4]
        glow(cr, x, y, 11, col, 0.55)
        ellipse(cr, x, y + 2, 2.6, 3.4); setc(cr, col); cr.fill()


def cable(cr, pts):
    smooth(cr, pts, close=False)
    setc(cr, "#1e3a24"); cr.set_line_width(1.6); cr.stroke()


def sample(pts, n):
    """n points spaced along a polyline."""
    seg = [math.hypot(b[0] - a[0], b[1] - a[1]) for a, b in zip(pts, pts[1:])]
    total = sum(seg)
    out = []
    for k in range(n):
        d = total * (k + 0.5) / n
        for (a, b), ln in zip(zip(pts, pts[1:]), seg):
            if d <= ln:
                t = d / ln
                out.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))
                break
            d -= ln
    return out


def cottage(cr, rng, x0, x1, base, wall_h, roof_h):
    """The family's own cottage: pale blue board cladding with white corner boards, a steep dark
    roof under deep snow, a glassed porch on the front and a red door."""
    w = x1 - x0
    top = base - wall_h
    cr.rectangle(x0, top, w, wall_h); fs(cr, "#9fb8cf", 1.8)
    for k in range(int(w / 9)):
        bx = x0 + 6 + k * 9
        line(cr, bx, top + 2, bx, base - 2, "#83a0bb", 1.2)
    for bx in (x0 + 5, x1 - 5):
        cr.rectangle(bx - 5, top, 10, wall_h); fs(cr, "#f4efe4", 1.4)
    # roof: a steep pitch with a broad overhang
    ridge = ((x0 + x1) / 2, top - roof_h)
    poly(cr, [(x0 - 22, top + 6), ridge, (x1 + 22, top + 6)]); fs(cr, "#3d3a48", 1.8)
    for k in range(1, 6):
        t = k / 6
        line(cr, x0 - 22 + (ridge[0] - x0 + 22) * t, top + 6 - (roof_h + 6) * t,
             x1 + 22 - (x1 + 22 - ridge[0]) * t, top + 6 - (roof_h + 6) * t, "#514d5e", 1.4)
    # chimney through the roof, with a wisp of smoke
    cx = x0 + w * 0.72
    cr.rectangle(cx - 13, ridge[1] + roof_h * 0.25, 26, 62); fs(cr, "#a8503a", 1.6)
    for k in range(4):
        line(cr, cx - 13, ridge[1] + roof_h * 0.25 + 12 + k * 12, cx + 13,
             ridge[1] + roof_h * 0.25 + 12 + k * 12, "#7e3a2a", 1.0)
    rrect(cr, cx - 17, ridge[1] + roof_h * 0.25 - 8, 34, 10, 4); fs(cr, "snow", 1.4)
    for k in range(5):
        circle(cr, cx + 6 + k * 9, ridge[1] + roof_h * 0.25 - 22 - k * 20, 7 + k * 2.4)
        setc(cr, "#e8eaf2", 0.5 - k * 0.07); cr.fill()
    roof_snow(cr, [(x0 - 24, top + 6), ridge, (x1 + 24, top + 6)], 18, rng)
    icicles(cr, rng, x0 - 18, x1 + 18, top + 14, 14, 16)
    # gable window with a paper star
    window(cr, ridge[0] - 16, top - roof_h * 0.55, 32, 38, lit=True, frame="white")
    star(cr, ridge[0], top - roof_h * 0.55 + 20, 8, "#fff1c0", lw=1.0, shine=False)
    # side window with a candle
    window(cr, x0 + 22, top + 30, 46, 54, lit=True, frame="white", curtains="#c0392b", candle=True)
    # glassed porch in front of the door
    px0, px1 = x0 + w * 0.42, x0 + w * 0.92
    ptop = top + 18
    cr.rectangle(px0, ptop, px1 - px0, base - ptop); fs(cr, "#f4efe4", 1.8)
    cr.rectangle(px0 + 8, ptop + 14, px1 - px0 - 16, base - ptop - 46); fs(cr, "#ffd98a", 1.4)
    glow(cr, (px0 + px1) / 2, ptop + 60, 90, "warm", 0.4)
    poly(cr, [(px0 - 10, ptop + 4), (px0 + 10, ptop - 18), (px1 - 10, ptop - 18), (px1 + 10, ptop + 4)])
    fs(cr, "#3d3a48", 1.6)
    roof_snow(cr, [(px0 - 12, ptop + 4), (px0 + 10, ptop - 20), (px1 - 10, ptop - 20), (px1 + 12, ptop + 4)], 10, rng)
    return {"porch": (px0 + 8, ptop + 14, px1 - px0 - 16, base - ptop - 46), "steps": ((px0 + px1) / 2, base),
            "px0": px0, "px1": px1, "ptop": ptop}


def porch_inside(cr, rng, p, base):
    """What shows through the porch glass: the red door, grandma with her cup, a wreath."""
    x, y, w, h = p["porch"]
    cr.save(); cr.rectangle(x, y, w, h); cr.clip()
    rrect(cr, x + w * 0.58, y + 8, 40, h + 10, 4); fs(cr, "#a8382c", 1.4)
    wreath(cr, x + w * 0.58 + 20, y + 30, 11)
    person(cr, x + w * 0.3, y + h + 42, 0.84, facing="right", coat="#7a5a8c", old=True, skirt=True,
           arms="wave", scarf="#e0b040", glasses=True, apron="#f3e8cf")
    cr.restore()
    # glazing bars over everything inside
    for k in range(1, 4):
        line(cr, x + w * k / 4, y, x + w * k / 4, y + h, "#f4efe4", 4)
    line(cr, x, y + h * 0.45, x + w, y + h * 0.45, "#f4efe4", 4)
    cr.rectangle(x, y, w, h); setc(cr, "ink"); cr.set_line_width(1.4); cr.stroke()
    # steps down to the garden
    sx, sy = p["steps"]
    for k in range(3):
        rrect(cr, sx - 34 - k * 8, sy - 26 + k * 10, 68 + k * 16, 10, 2); fs(cr, "#cfc2aa", 1.3)
        ellipse(cr, sx - 16 - k * 6, sy - 26 + k * 10, 14 + k * 3, 2.6); setc(cr, "snow"); cr.fill()


def bird_feeder(cr, x, y, h):
    """A little bird table on a post, roofed like a tiny house."""
    limb(cr, [(x, y), (x, y - h)], 7, "wood_dk", 1.4)
    rrect(cr, x - 30, y - h - 4, 60, 8, 2); fs(cr, "wood", 1.4)
    for sx in (-24, 24):
        line(cr, x + sx, y - h - 4, x + sx, y - h - 34, "wood_dk", 3)
    poly(cr, [(x - 36, y - h - 30), (x, y - h - 56), (x + 36, y - h - 30)]); fs(cr, "#a8382c", 1.4)
    roof_snow(cr, [(x - 38, y - h - 30), (x, y - h - 58), (x + 38, y - h - 30)], 8)
    for k in range(8):
        circle(cr, x - 16 + k * 4.4, y - h - 6 - (k % 2), 1.6); setc(cr, "#b08a40"); cr.fill()


def reel(cr, x, y, r):
    """A wooden cable reel standing on its rims, the green light cable wound round its drum."""
    d = r * 0.8  # depth between the two rims
    ellipse(cr, x + d, y - r, r * 0.38, r); fs(cr, "wood_dk", 1.6)
    cr.rectangle(x, y - r * 0.62 * 2 + r * 0.24, d, r * 1.0); fs(cr, "#2e5a34", 1.4)
    for k in range(6):
        yy = y - r * 1.5 + k * r * 0.2
        line(cr, x + 2, yy, x + d - 2, yy + 3, "#1e3a24", 1.2)
    for k in range(4):
        cx = x + 4 + k * d / 3.4
        glow(cr, cx, y - r - 6 + (k % 2) * 12, 7, LIGHTS[k], 0.6)
    ellipse(cr, x, y - r, r * 0.38, r); fs(cr, "wood", 1.6)
    ellipse(cr, x, y - r, r * 0.26, r * 0.72); fs(cr, None, 1.0)
    circle(cr, x, y - r, r * 0.12); fs(cr, "wood_dk", 1.0)


def draw(cr, rng):
    sky(cr, "evening")
    stars(cr, rng, 60, y1=220, big=5)
    moon(cr, 420, 74, 26, crescent=True)
    flock(cr, rng, 300, 150, 5, 8, col="#2e3050", facing="left")
    hills(cr, rng, 300, 26, "#e0e6f2", "#b4c0d8", bumps=3)
    far_firs(cr, rng, 318, 0, 960, (34, 70), "#56688a", snow=True)
    # a neighbour's lit window far off over the fields
    poly(cr, [(846, 320), (846, 300), (866, 286), (886, 300), (886, 320)]); fs(cr, "#6a7490", 1.0)
    cr.rectangle(860, 304, 9, 9); setc(cr, "#ffd98a"); cr.fill()
    glow(cr, 864, 308, 16, "warm", 0.5)
    ground(cr, 350, rng=rng, wave=4)
    path_track(cr, [(260, 440), (236, 500), (180, 560), (90, 650)], 46)
    footprints(cr, [(250 - k * 17, 450 + k * 20) for k in range(9)], 0.9)
    p = cottage(cr, rng, 20, 330, 430, 120, 128)
    porch_inside(cr, rng, p, 430)
    # a low fence behind the garden, the far firs showing over it
    fence(cr, 330, 960, 400, 34)
    bush(cr, rng, 900, 420, 70, kind="sapling")
    # the big garden spruce, its top half already wound with lights
    tx, tb, th = 648, 574, 406
    a = fir(cr, tx, tb, th, snow=True)
    top = a["top"][1]
    half_w = a["width"] / 2

    def spiral(t0, t1, turns, n=80):
        pts = []
        for i in range(n + 1):
            t = t0 + (t1 - t0) * i / n
            yy = top + th * 0.86 * t
            ph = turns * 2 * math.pi * i / n
            xx = tx + math.sin(ph) * half_w * t * 0.86
            if math.cos(ph) > -0.25:  # the front of each turn; the back is behind the needles
                pts.append((xx, yy + 10 * t))
            elif len(pts) > 1:
                yield pts; pts = []
            else:
                pts = []
        if len(pts) > 1:
            yield pts

    for run in spiral(0.1, 0.56, 3.2):
        cable(cr, run)
        bulbs(cr, sample(run, max(2, int(len(run) / 4))), 1, len(run))
    for i in range(16):
        t = rng.uniform(0.18, 0.55)
        yy = top + th * t * 0.86
        bauble(cr, tx + rng.uniform(-1, 1) * half_w * t * 0.7, yy, 7, rng.choice(["red", "gold", "blue_lt", "white"]))
    # lower boughs: father's baubles so far, and straw hearts
    for bx, by, col in ((556, 500, "gold"), (600, 456, "#c060a0"), (736, 512, "blue_lt"), (690, 470, "red")):
        bauble(cr, bx, by, 8, col)
    # the loose end of the lights drops from the tree to the reel
    cable_pts = [(tx + half_w * 0.46, top + th * 0.5), (778, 420), (800, 500), (800, 556)]
    cable(cr, cable_pts)
    bulbs(cr, sample(cable_pts, 7), 1, 1)
    # the ladder leans into the top boughs; the elf crowns the tree
    ladder(cr, 778, 592, 676, 188, 36, "wood_lt")
    up = elf(cr, 686, 238, 1.35, facing="left", coat="#6d7f96", cap="#d2452f", lean=6, tilt=-18,
             legs="tiptoe", grab=((668, 166), (652, 160)))
    star(cr, tx + 1, top - 14, 24, "gold")
    grip(cr, up, "rhand"); grip(cr, up, "lhand")
    # the second elf sits by the reel and pays the lights out hand over hand
    reel(cr, 870, 620, 34)
    cable(cr, [(806, 562), (836, 604), (862, 596), (874, 578)])
    e = elf(cr, 826, 616, 1.32, facing="left", coat="#4f8f50", cap="#c62f2b", girl=True,
            scarf="#e0b040", lean=8, tilt=-12, legs="walk", grab=((818, 566), (802, 556)))
    grip(cr, e, "rhand"); grip(cr, e, "lhand")
    # father on tiptoe hangs a bauble on a high bough; the boy hands him the next one
    f = person(cr, 510, 598, 1.12, facing="right", coat="#3a5a8c", hat="#e8dcc0", scarf="gold",
               legs="tiptoe", tilt=-14, grab=((476, 536), (542, 478)))
    bauble(cr, 542, 480, 9, "red")
    line(cr, 548, 466, 542, 480, "ink", 1.0)
    grip(cr, f, "rhand")
    # a paper chain spills out of the decoration crate across the snow
    paper_chain(cr, 318, 596, 214, 600, sag=10, link=10)
    crate(cr, 344, 624, 74, 44, "#c8a070")
    for i, col in enumerate(["gold", "blue_lt", "white", "red", "#c060a0"]):
        bauble(cr, 316 + i * 14, 576 - (i % 2) * 4, 7, col)
    b = person(cr, 456, 618, 1.05, child=True, facing="right", coat="#d9623a", hat="bobble",
               scarf="#3a6a9a", tilt=-18, legs="tiptoe", grab=(None, (475, 540)))
    bauble(cr, 475, 542, 8, "gold")
    grip(cr, b, "rhand")
    # the little sister runs down from the porch with a woven heart for the tree
    g = person(cr, 318, 508, 0.8, child=True, facing="right", coat="#4f8f50", hat="#c62f2b", scarf="#f3e8cf",
               skirt=True, hair="#c88a3a", pose="run", lean=10, grab=(None, (346, 452)))
    woven_heart(cr, 348, 440, 24, "red", "white", handle=True)
    grip(cr, g, "rhand")
    footprints(cr, [(300 - k * 14, 504 - k * 10) for k in range(4)], 0.7)
    # a lantern set in the snow to work by, and a robin waiting on the fence post
    lantern(cr, 928, 560, 1.0)
    glow(cr, 928, 530, 60, "warm", 0.35)
    bird(cr, 852, 388, 1.1, kind="robin", facing="left")
    # the dog has made off with a strand of tinsel
    dog(cr, 176, 512, 0.78, facing="left", fur="#c08a4a")
    strand = [(146, 484), (164, 500), (192, 494), (222, 512), (250, 508), (276, 522)]
    smooth(cr, strand, close=False)
    setc(cr, "ink"); cr.set_line_width(5); cr.stroke()
    smooth(cr, strand, close=False)
    setc(cr, "gold"); cr.set_line_width(3); cr.stroke()
    for (px, py) in strand[1:]:
        twinkle(cr, px, py - 2, 2.6, "#fff3b0")
    # bird table by the path: Pibbo has tucked himself in among the seed with a bullfinch
    bird_feeder(cr, 92, 600, 120)
    penguin(cr, 100, 476, 0.46, facing="left", pose="front")
    bird(cr, 72, 476, 1.2, kind="bullfinch", facing="right")
    bird(cr, 120, 412, 1.0, kind="bluetit", facing="left", flying=True)
    # near the eye: a snowdrift bottom left and the porch eave with icicles and lights top right
    fg_snowbank(cr, rng, -20, 250, 612)
    sledge(cr, 214, 628, 0.8, col="#3a6a9a", load=["red", "gold"])
    eave(cr, rng, 745, -8, 975, 66)
    snowfall(cr, rng, 110)
