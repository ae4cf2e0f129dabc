"""Everybody trims the tree: an elf up the step ladder drapes the flag garland while grandma hands
him a heart, the girl hooks her bauble on a low branch with an elf passing baubles from the box,
and grandpa in his rocking chair glues the paper chain that already loops along the wall."""
import math
from lib import *
from lib_extra import step_ladder

NAME = "Trimming the tree"

TX, TY, TH = 470, 540, 420          # the tree: centre, foot of the trunk, height


def tier_edge(i, side):
    """The tip of tier i of the tree on side -1 (left) or +1 (right), as fir() builds it."""
    tiers, w = 5, TH * 0.68
    base = TY - 38                    # the fir stands on the pot
    top = base - TH
    th = TH * 0.9 / tiers
    t1 = top + (i + 1) * th * 1.05 + th * 0.2
    half = w / 2 * (0.35 + 0.65 * (i + 1) / tiers)
    return (TX + side * half, t1)


def spruce(cr, rng, x, y, h, tiers=5, width=0.68, col="#2f6a44"):
    """The living-room spruce: the same tier outline as fir(), but every tier hangs in ragged
    branch tips, lit from the window on the left, with needle strokes and a shadow under each hem."""
    w = h * width
    top = y - h
    th = (h * 0.9) / tiers
    cr.rectangle(x - h * 0.04, y - h * 0.12, h * 0.08, h * 0.13); fs(cr, "wood_dk", 1.6)
    for i in range(tiers):
        t0 = top + i * th * 0.82
        t1 = top + (i + 1) * th * 1.05 + th * 0.2
        half = w / 2 * (0.35 + 0.65 * (i + 1) / tiers)
        n = 5 + i * 2
        pts = [(x, t0)]
        pts.append((x + half * 0.45, t0 + th * 0.55))
        for k in range(n + 1):
            u = 1 - 2 * k / float(n)
            droop = (1 - abs(u)) * th * 0.1
            tip = (x + u * half, t1 + droop + (rng.uniform(-3, 3) if 0 < k < n else 0))
            pts.append(tip)
            if k < n:
                um = 1 - (2 * k + 1) / float(n)
                pts.append((x + um * half * 0.97, t1 + (1 - abs(um)) * th * 0.1 - th * 0.16))
        pts.append((x - half * 0.45, t0 + th * 0.55))
        cr.move_to(*pts[0])
        for (px, py) in pts[1:]:
            cr.line_to(px, py)
        cr.close_path()
        cr.save(); cr.clip_preserve()
        fs(cr, col, 0)
        # shade: the right side away from the window, lit edge on the left
        poly(cr, [(x + half * 0.05, t0 + th * 0.2), (x + half * 1.1, t1 + 6), (x + half * 0.1, t1 + 6)])
        setc(cr, shade(col, 0.72), 0.7); cr.fill()
        poly(cr, [(x - half * 0.05, t0 + th * 0.15), (x - half * 0.6, t1), (x - half * 1.1, t1 + 6), (x - half * 0.3, t0 + th * 0.6)])
        setc(cr, shade(col, 1.3), 0.45); cr.fill()
        # the shadow of the tier above lying over this one
        if i:
            pt1 = top + i * th * 1.05 + th * 0.2
            phalf = w / 2 * (0.35 + 0.65 * i / tiers)
            ellipse(cr, x, pt1 + 8, phalf * 1.02, 12); setc(cr, shade(col, 0.6), 0.6); cr.fill()
        # needles along the branches
        for k in range(n + 1):
            u = 1 - 2 * k / float(n)
            bx, by = x + u * half * 0.92, t1 - 4
            for m in range(3):
                fx = bx - u * (10 + m * 9)
                fy = by - (6 + m * 7)
                line(cr, fx, fy, fx + (6 if u >= 0 else -6), fy + 5, shade(col, 0.62 if u >= 0 else 1.35), 1.2)
        cr.restore()
        cr.move_to(*pts[0])
        for (px, py) in pts[1:]:
            cr.line_to(px, py)
        cr.close_path()
        setc(cr, "ink"); cr.set_line_width(1.7); cr.set_line_join(1); cr.stroke()
    return {"top": (x, top), "base": (x, y), "width": w}


def open_box(cr, rng, x, y, w=110, h=52, col="#c8a070", fill=True, star_=False):
    """A cardboard box of decorations with its flaps open; base centre (x, y). Returns its
    rim height so things can poke out of it."""
    poly(cr, [(x - w / 2, y - h), (x - w / 2 - 22, y - h - 26), (x - w / 2 + 26, y - h - 20), (x - w / 2 + 40, y - h)])
    fs(cr, shade(col, 0.9), 1.5)
    poly(cr, [(x + w / 2, y - h), (x + w / 2 + 18, y - h - 28), (x + w / 2 - 24, y - h - 22), (x + w / 2 - 36, y - h)])
    fs(cr, shade(col, 0.85), 1.5)
    if fill:
        for k in range(6):
            bx = x - w / 2 + 12 + k * (w - 24) / 5.0
            if k % 3 == 1:
                woven_heart(cr, bx, y - h - 2, 22, rng.choice(["red", "green"]), "white", handle=False)
            else:
                bauble(cr, bx, y - h - 12 + (k % 2) * 4, 8, rng.choice(["red", "gold", "blue_lt", "white", "#8a4a9a"]))
    if star_:
        star(cr, x + w * 0.28, y - h - 18, 15, "gold", lw=1.4)
    return y - h


def box_front(cr, x, y, w=110, h=52, col="#c8a070"):
    rrect(cr, x - w / 2, y - h, w, h, 4); fs(cr, col, 1.8)
    line(cr, x - w / 2 + 6, y - h + 14, x + w / 2 - 6, y - h + 14, shade(col, 0.8), 1.2)
    cr.rectangle(x - 16, y - h + 22, 32, 18); fs(cr, "cream", 1.0)
    line(cr, x - 10, y - h + 29, x + 10, y - h + 29, "ink", 1.0)
    line(cr, x - 10, y - h + 34, x + 6, y - h + 34, "ink", 1.0)


def chest(cr, x0, x1, y, h=80, col="#3f6a8a"):
    """A painted wooden chest against the wall, floral panel on the front."""
    rrect(cr, x0, y - h, x1 - x0, h, 4); fs(cr, col, 1.8)
    rrect(cr, x0 - 6, y - h - 10, x1 - x0 + 12, 14, 4); fs(cr, shade(col, 0.8), 1.6)
    for cx in (x0 + (x1 - x0) * 0.28, x0 + (x1 - x0) * 0.72):
        rrect(cr, cx - 34, y - h + 16, 68, h - 30, 8); fs(cr, shade(col, 1.25), 1.2)
        for a in range(5):
            an = a * 2 * math.pi / 5
            circle(cr, cx + math.cos(an) * 7, y - h / 2 + math.sin(an) * 7, 5); fs(cr, "#d8503a", 0.8)
        circle(cr, cx, y - h / 2, 4); fs(cr, "gold", 0.8)
        for sgn in (-1, 1):
            ellipse(cr, cx + sgn * 19, y - h / 2 + 4, 7, 3); fs(cr, "green", 0.8)
    for fx in (x0 + 8, x1 - 20):
        cr.rectangle(fx, y - 4, 12, 6); fs(cr, shade(col, 0.6), 1.0)


def loose_chain(cr, pts, link=12, cols=("red", "gold", "green", "white")):
    """A paper chain lying loose along a smooth path of points."""
    seg = []
    for a, b in zip(pts, pts[1:]):
        n = max(1, int(math.hypot(b[0] - a[0], b[1] - a[1]) / (link * 0.9)))
        for i in range(n):
            t = i / float(n)
            seg.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))
    for i, (x, y) in enumerate(seg):
        if i % 2 == 0:
            ellipse(cr, x, y, link * 0.55, link * 0.32)
        else:
            ellipse(cr, x, y, link * 0.2, link * 0.4)
        setc(cr, cols[i % len(cols)]); cr.set_line_width(link * 0.22); cr.stroke()


def draw(cr, rng):
    wall(cr, rng, 430, col="#dfe6ee", pattern="sprig", accent="blue")
    floor(cr, 430, "#b08458", vanish=480)
    room_window(cr, rng, 50, 56, 190, 200, kind="day", curtains="#e8c25a", frame="white", deco="star")
    # the oval mirror between its sconces
    ellipse(cr, 330, 150, 40, 56); fs(cr, "gold_dk", 1.8)
    ellipse(cr, 330, 150, 32, 48); fs(cr, "#c8d8e8", 1.2)
    line(cr, 310, 122, 322, 104, "white", 3)
    for sx in (276, 384):
        rrect(cr, sx - 8, 196, 16, 8, 3); fs(cr, "gold", 1.2)
        candle(cr, sx, 196, 26, 7, "white", True, holder=None)
    # the right wall: a picture, the long paper chain grandpa has glued so far, a shelf
    frame_picture(cr, rng, 700, 34, 120, 92, "horse")
    wall_clock(cr, 890, 80, 0.8)
    for (px, py) in ((640, 150), (790, 176), (950, 140)):
        circle(cr, px, py, 3); fs(cr, "gold", 1.0)
    paper_chain(cr, 640, 150, 790, 176, sag=44, link=13)
    paper_chain(cr, 790, 176, 950, 140, sag=50, link=13)
    shelf(cr, rng, 660, 930, 262, items=("toy", "books", "plant", "candle", "tin"))
    # chest under the window with the empty boxes on it
    chest(cr, 30, 250, 470, 78)
    present(cr, 80, 382, 54, 40, "#b8322e", "gold")
    cookies(cr, rng, 190, 382, 70)
    rug(cr, 470, 575, 560, 100, "#3a6a9a", "#f0e6d6")
    # grandpa in his rocking chair at the back, gluing paper strips into a chain
    ch = rocking_chair(cr, 856, 486, 1.0, facing="left")
    gp = person(cr, ch["seat"][0], ch["seat"][1], 0.98, facing="left", legs="sit", old=True, glasses=True,
                coat="#7a3a2e", scarf=None, arms=((12, -40), (20, -44)), tilt=12, build=1.12)
    loose_chain(cr, [gp["rhand"], (gp["rhand"][0] - 6, gp["rhand"][1] + 26), (826, 500), (836, 548),
                     (866, 590), (890, 606)], link=12, cols=("red", "gold"))
    for k, c in enumerate(("red", "gold", "green")):
        cr.save(); cr.translate(gp["lhand"][0] - 2 + k * 4, gp["lhand"][1] - 4 - k * 2); cr.rotate(-0.6 + k * 0.3)
        cr.rectangle(-2, -12, 4, 24); fs(cr, c, 0.8); cr.restore()
    grip(cr, gp, "lhand")
    # the tree, half trimmed, in its red pot
    poly(cr, [(TX - 54, TY - 40), (TX + 54, TY - 40), (TX + 44, TY), (TX - 44, TY)]); fs(cr, "red_dk", 1.8)
    cr.rectangle(TX - 58, TY - 46, 116, 10); fs(cr, "gold", 1.2)
    spruce(cr, rng, TX, TY - 38, TH, tiers=5, width=0.68)
    flag_garland(cr, TX - 48, 190, TX + 52, 204, sag=12, size=12)
    flag_garland(cr, TX - 86, 262, TX + 78, 282, sag=16, size=13)
    for (x, y, kind) in ((TX - 2, 160, "b"), (TX - 30, 215, "h"), (TX + 34, 226, "c"), (TX - 62, 250, "c"),
                         (TX + 10, 252, "b"), (TX - 80, 300, "h"), (TX - 20, 310, "b"), (TX + 44, 300, "h"),
                         (TX - 104, 356, "b"), (TX - 50, 368, "c"), (TX + 10, 356, "h"), (TX - 70, 420, "h"),
                         (TX - 120, 430, "c"), (TX - 14, 410, "b"), (TX + 70, 250, "b"), (TX - 60, 180, "c"),
                         (TX + 22, 190, "h"), (TX - 40, 130, "h"), (TX - 128, 378, "h"), (TX - 46, 440, "b")):
        if kind == "h":
            woven_heart(cr, x, y, 28, rng.choice(["red", "green"]), "white", handle=False)
        elif kind == "b":
            bauble(cr, x, y, 10, rng.choice(["red", "gold", "blue_lt", "#8a4a9a"]))
        else:
            candle(cr, x, y, 16, 5, "white", False, holder="gold")
    # the bare top: the star is still waiting in the box
    # the elf up the step ladder draping the third loop of the garland
    top = step_ladder(cr, 636, 572, 100, spread=(34, 44), tops=(-4, 6), steps=3, cap=(-22, 44),
                      rear_shade=0.82, rear_first=True)
    e = elf(cr, top[0] - 2, top[1] - 2, 1.12, facing="left", coat="#5a8a5a", cap="#d2452f", hair="#c98a4a",
            scarf="#e6b23c", grab=((670, 452), (600, 408)), lean=6, tilt=6)
    lx, ly = tier_edge(2, -1)
    flag_garland(cr, lx + 8, ly - 6, e["rhand"][0], e["rhand"][1], sag=40, size=13)
    grip(cr, e, "rhand")
    # grandma hands him up a heart from her box
    gm = person(cr, 728, 592, 1.02, facing="left", old=True, skirt=True, glasses=True, coat="#6a4a7a",
                hair="#d9d6d0", scarf=None, apron="white", grab=(None, (688, 476)), tilt=-14, lean=-4)
    woven_heart(cr, 678, 466, 26, "red", "white")
    grip(cr, e, "lhand")
    grip(cr, gm, "rhand")
    open_box(cr, rng, 800, 634, 104, 50, "#d8b080", star_=True)
    box_front(cr, 800, 634, 104, 50, "#d8b080")
    # the girl hooks her bauble on a low branch, an elf kneeling by the other box passes her the next
    bx, byy = tier_edge(4, -1)
    hook = (bx + 34, byy - 6)
    open_box(cr, rng, 190, 632, 118, 54, "#c8a070")
    penguin(cr, 216, 588, 0.54, facing="right")
    box_front(cr, 190, 632, 118, 54, "#c8a070")
    d = elf(cr, 262, 596, 1.1, facing="right", legs="kneel", coat="#8a6a4a", cap="red", beard=True,
            grab=(None, (292, 542)), tilt=-10, lean=2)
    bauble(cr, 298, 530, 8, "blue_lt")
    grip(cr, d, "rhand")
    c = person(cr, 334, 598, 1.34, child=True, facing="right", skirt=True, coat="#b8322e", hair="#e0b860",
               scarf="white", legs="tiptoe", grab=((306, 532), (hook[0] - 2, hook[1] + 8)), tilt=-22, lean=-6)
    line(cr, hook[0], hook[1], hook[0] - 1, hook[1] + 8, "gold_dk", 1.2)
    bauble(cr, hook[0] - 1, hook[1] + 12, 10, "gold")
    grip(cr, c, "rhand")
    grip(cr, c, "lhand")
    # things on the rug: scissors, paper strips for the chain, a bauble that rolled away
    for k in range(7):
        cr.save(); cr.translate(536 + k * 9, 604 + (k % 3) * 4); cr.rotate(-0.8 + k * 0.35)
        cr.rectangle(-2.5, -13, 5, 26); fs(cr, ("red", "gold", "green", "white")[k % 4], 0.8); cr.restore()
    for sgn in (-1, 1):
        circle(cr, 600 + sgn * 7, 620, 6); fs(cr, None, 2.4, "red")
    line(cr, 596, 614, 624, 590, "#8a8f98", 3); line(cr, 604, 614, 618, 588, "#8a8f98", 3)
    bauble(cr, 566, 560, 9, "#8a4a9a")
    basket(cr, 64, 600, 80, content="pinecones")
    # a kitten has found the end of the paper chain
    cat(cr, 910, 632, 1.1, fur="#8a8a90", facing="left")
