"""Under a big moon a team of elves hauls a huge sledge piled with presents through the forest,
an old nisse riding on top with the lantern to show the way."""
import math
from lib import *
from lib_extra import spruce, barrel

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


def parcel(cr, x, y, w, h, col, ribbon, pattern=None, d=14, rot=0.0, bow=True):
    """A parcel seen a little from above and to the side (front, top and end faces), base
    centre (x, y), with its own paper: plain, "stripes", "dots" or "stars"; rot tips it."""
    cr.save(); cr.translate(x, y); cr.rotate(rot)
    x0 = -w / 2
    front = [(x0, 0), (x0 + w, 0), (x0 + w, -h), (x0, -h)]
    top = [(x0, -h), (x0 + w, -h), (x0 + w + d, -h - d * 0.6), (x0 + d, -h - d * 0.6)]
    side = [(x0 + w, 0), (x0 + w + d, -d * 0.6), (x0 + w + d, -h - d * 0.6), (x0 + w, -h)]
    poly(cr, side); fs(cr, shade(col, 0.72), 1.5)
    poly(cr, top); fs(cr, shade(col, 1.18), 1.5)
    poly(cr, front); fs(cr, col, 1.5)
    cr.save(); poly(cr, front); cr.clip()
    lite = shade(col, 1.35)
    if pattern == "stripes":
        for k in range(-6, 12):
            line(cr, x0 + k * 14, 0, x0 + k * 14 + h * 0.6, -h, lite, 4)
    elif pattern == "dots":
        for r_ in range(0, int(h / 12) + 1):
            for c_ in range(0, int(w / 12) + 1):
                circle(cr, x0 + 6 + c_ * 12 + (r_ % 2) * 6, -6 - r_ * 12, 2.2); setc(cr, lite); cr.fill()
    elif pattern == "stars":
        for r_ in range(0, int(h / 18) + 1):
            for c_ in range(0, int(w / 18) + 1):
                star(cr, x0 + 9 + c_ * 18 + (r_ % 2) * 9, -9 - r_ * 18, 3.6, lite, lw=0, shine=False)
    cr.restore()
    # the ribbon runs round the front, over the top and down the end
    cr.rectangle(-w * 0.06, -h, w * 0.12, h); fs(cr, ribbon, 1.0)
    poly(cr, [(-w * 0.06, -h), (w * 0.06, -h), (w * 0.06 + d, -h - d * 0.6), (-w * 0.06 + d, -h - d * 0.6)])
    fs(cr, ribbon, 1.0)
    poly(cr, [(x0 + w, -h * 0.56), (x0 + w + d, -h * 0.56 - d * 0.6), (x0 + w + d, -h * 0.44 - d * 0.6),
              (x0 + w, -h * 0.44)]); fs(cr, ribbon, 1.0)
    cr.rectangle(x0, -h * 0.56, w, h * 0.12); fs(cr, ribbon, 1.0)
    if bow:
        bx, by = d * 0.5, -h - d * 0.3
        for sx in (-1, 1):
            smooth(cr, [(bx, by), (bx + sx * 14, by - 10), (bx + sx * 16, by - 2)]); fs(cr, ribbon, 1.1)
        for sx in (-1, 1):
            poly(cr, [(bx, by), (bx + sx * 7, by + 12), (bx + sx * 3, by + 11)]); fs(cr, ribbon, 1.0)
        circle(cr, bx, by, 3.6); fs(cr, ribbon, 1.1)
    cr.restore()


def hatbox(cr, x, y, w, h, col, band):
    """A round hatbox with a lid and a band, base centre (x, y)."""
    ry = w * 0.16
    cr.move_to(x - w / 2, y - h); cr.line_to(x - w / 2, y)
    cr.curve_to(x - w / 2, y + ry * 1.3, x + w / 2, y + ry * 1.3, x + w / 2, y)
    cr.line_to(x + w / 2, y - h); cr.close_path(); fs(cr, col, 1.5)
    cr.rectangle(x - w / 2, y - h * 0.62, w, h * 0.16); fs(cr, band, 1.0)
    ellipse(cr, x, y - h, w / 2 + 3, ry); fs(cr, shade(col, 1.2), 1.5)
    ellipse(cr, x, y - h - 3, w / 2 + 3, ry); fs(cr, shade(col, 1.1), 1.5)
    for sx in (-1, 1):
        ellipse(cr, x + sx * 8, y - h - 8, 9, 5); fs(cr, band, 1.1)


def soft_parcel(cr, x, y, w, h):
    """A soft parcel in brown paper tied with red string: a knitted jumper, most likely."""
    smooth(cr, [(x - w / 2, y), (x - w / 2 - 4, y - h * 0.6), (x - w * 0.3, y - h), (x + w * 0.2, y - h * 1.04),
                (x + w / 2 + 2, y - h * 0.7), (x + w / 2, y)], t=0.45)
    fs(cr, "#c9a06a", 1.5)
    smooth(cr, [(x - w * 0.2, y - h * 0.8), (x, y - h * 0.6), (x + w * 0.25, y - h * 0.75)], close=False)
    setc(cr, "#a67c48"); cr.set_line_width(1.4); cr.stroke()
    line(cr, x - w / 2 - 3, y - h * 0.45, x + w / 2 + 1, y - h * 0.5, "#c62f2b", 2.4)
    line(cr, x + 2, y, x - 2, y - h * 1.02, "#c62f2b", 2.4)
    for sx in (-1, 1):
        ellipse(cr, x + sx * 7, y - h - 4, 7, 4); fs(cr, "#c62f2b", 1.0)
    # a luggage label on a string
    rrect(cr, x + w * 0.28, y - h * 0.38, 18, 12, 2); fs(cr, "cream", 1.0)


def load(cr, rng, x0, x1, y):
    """The load heaped as it came out of the workshop: a sack, boxes of every size and paper,
    a hatbox, a soft parcel, a drum and toys that would not fit, all under a lashing rope;
    returns the seat height on the big box in the middle."""
    # back of the heap: the little spruce for the church, lashed upright to the tail
    spruce(cr, rng_for(3031), x0 + 16, y + 6, 190, "#4a8a5a", snow=True, wide=0.75, sway=0.3)
    sack(cr, x0 + 64, y, 1.0, col="#9a6a3a", toys=True)
    parcel(cr, x0 + 190, y, 78, 96, "#2f6a8a", "gold", "stars", d=16)
    hatbox(cr, x0 + 300, y - 2, 62, 62, "#d97a9a", "white")
    barrel(cr, x0 + 364, y, 44, 56, "#9a6a3a")
    # the middle tier, stepping up to the old nisse's perch
    parcel(cr, x0 + 250, y - 96, 70, 40, "gold", "red", None, d=12, rot=-0.06, bow=False)
    toy_horse(cr, x0 + 172, y - 100, 0.7, "red")
    # a sheaf of oats for the birds' Christmas, bound tight in the waist with a red band
    bx, by = x0 + 322, y - 62
    for k in range(11):
        u = k / 10 - 0.5
        line(cr, bx + u * 22, by, bx + u * 6, by - 34, "#b88a3a", 2.0)
        line(cr, bx + u * 6, by - 34, bx + u * 40, by - 70 + abs(u) * 14, "#c89a4a", 2.0)
        cr.save(); cr.translate(bx + u * 40, by - 70 + abs(u) * 14); cr.rotate(u * 2.2)
        ellipse(cr, 0, -4, 2.6, 6); fs(cr, "#e0b860", 0.8); cr.restore()
    rrect(cr, bx - 8, by - 38, 16, 7, 2); fs(cr, "red", 1.0)
    # the front row, nearest us, leaning every way after the bumpy road
    parcel(cr, x0 + 46, y, 92, 34, "#8a4a9a", "white", "stripes", d=8, rot=0.02)
    drum(cr, x0 + 128, y, 0.9, "red")
    soft_parcel(cr, x0 + 210, y, 70, 44)
    parcel(cr, x0 + 296, y, 54, 40, "#d9623a", "green_lt", "dots", d=8, rot=-0.05)
    teddy(cr, x0 + 350, y, 0.6, "#b07a44")
    # short lashings knotted to the deck rail hold the front row on, so the only long rope in
    # sight is the tow line the team is hauling
    for lx in (x0 + 20, x0 + 168, x0 + 262, x1 - 30):
        smooth(cr, [(lx - 6, y + 2), (lx, y - 16), (lx + 8, y - 22)], close=False, t=0.4)
        setc(cr, "ink"); cr.set_line_width(4.2); cr.stroke_preserve()
        setc(cr, "#d8c08a"); cr.set_line_width(2.4); cr.stroke()
    return y - 136


def draw(cr, rng):
    sky(cr, "deep")
    stars(cr, rng, 220, y1=300, big=8)
    # the moon over the old nisse's lantern, the road climbing into the forest under it
    moon(cr, 318, 112, 74)
    far_firs(cr, rng, 300, 0, 960, (80, 150), "#24386a")
    hills(cr, rng, 330, 22, "#c9d6ea", "#9fb2d0", bumps=3)
    far_firs(cr, rng, 350, 0, 960, (50, 100), "#1c3a4a", snow=True)
    ground(cr, 365, "#dde6f2", "#aebfd8", rng=rng, wave=4)
    path_track(cr, [(-20, 660), (300, 630), (600, 590), (760, 520), (860, 440), (930, 370), (990, 340)], 170,
               "#c2cfe3")
    path_track(cr, [(-20, 636), (300, 606), (600, 566), (760, 500), (990, 326)], 5, "#aebfd8")
    path_track(cr, [(-20, 680), (300, 652), (600, 612), (760, 540), (990, 354)], 5, "#aebfd8")
    footprints(cr, [(640 + k * 28, 600 - k * 24) for k in range(10)], 1.0)
    # the forest round the road, every spruce its own: a broad old one and a slim young one in the
    # distance, the birch the owl has chosen, and two tall ones framing the card close to us
    tr = rng_for(3030)
    spruce(cr, tr, 520, 372, 150, "#1f4a34", sway=0.4, wide=1.0)
    spruce(cr, tr, 612, 366, 110, "#244e3a", sway=-0.5, bare=0.3, wide=0.7)
    spruce(cr, tr, 440, 380, 96, "#1a4030", sway=0.2, wide=1.2)
    bare_tree(cr, rng, 740, 420, 300, "#3a3040", spread=0.9)
    owl(cr, 712, 262, 1.0)
    # the right-hand spruce stands back behind the road, so the lead nisse walks in front of it
    spruce(cr, tr, 960, 396, 430, "#1c4432", sway=-0.6, bare=0.2, wide=0.7)
    spruce(cr, tr, 26, 460, 470, "#1f4a34", sway=0.7, bare=0.1, wide=0.85)
    # the sledge and its team, a step nearer than the forest
    cr.save(); cr.translate(440, 650); cr.scale(1.2, 1.2); cr.translate(-400, -650)
    top = big_sledge(cr, 300, 604, 400)
    st = load(cr, rng, 108, 492, top + 2)
    e0 = elf(cr, 358, st + 2, 1.2, facing="right", beard=True, arms="wave", legs="sit", coat="#8a5a6a",
             cap="red_dk", mouth="laugh", lean=-6)
    lantern(cr, e0["rhand"][0] + 2, e0["rhand"][1] - 2, 0.85, hanging=True)
    glow(cr, e0["rhand"][0], e0["rhand"][1] + 20, 140, "warm", 0.4)
    # Pibbo rides in the mouth of the sack, the only one not working
    penguin(cr, 186, top - 64, 0.5, facing="right", pose="wave")
    rope = (506, 556)
    dig = {"back": (None, (-24, 0)), "front": ((12, -14), (14, 0)), "drop": 4, "lean": 14}
    slip = {"back": ((4, -10), (-8, 0)), "front": ((18, -20), (34, -24)), "drop": 9, "lean": -8}
    stride = {"back": ((-10, -12), (-22, -4)), "front": ((12, -14), (16, 0)), "drop": 2, "lean": 10}
    team = [  # far to near: x, y, scale, coat, legs, lean, extras
        (760, 444, 0.82, "#3a5a8c", stride, 24, dict(beard=True, scarf="gold", look_back=True,
                                                     build=1.15, cap="red_dk", mouth="open")),
        (708, 488, 0.96, "#b0603a", slip, -12, dict(mouth="o", tilt=12, cap_flop=-1.0, cap="#3f7a4a")),
        (648, 534, 1.12, "#4f8f50", "walk", 20, dict(girl=True, scarf="white", build=0.9, cap="#c8402e",
                                                    hair="#b5602a", mouth="laugh")),
        (580, 584, 1.3, "#6d7f96", dig, 30, dict(scarf="red", mouth="open")),
    ]
    hands = []
    for x, y, sc, coat, legs, lean, extra in team:
        grab = ((x + 8 * sc, y - 34 * sc), (x + 20 * sc, y - 38 * sc))
        if legs is slip:
            grab = ((x + 20 * sc, y - 36 * sc), (x + 29 * sc, y - 39 * sc))
        contact_shadow(cr, x, y, 22 * sc)
        a = elf(cr, x, y, sc, facing="right", coat=coat, legs=legs, lean=lean, grab=grab, **extra)
        hands.append(a)
        if legs is slip:
            for k in range(5):
                circle(cr, x + 30 * sc + k * 7, y - 14 * sc + (k % 2) * 4, 2.4 + k % 3)
                setc(cr, "white", 0.85); cr.fill()
    order = hands[::-1]
    cr.move_to(*rope)
    for a in order:
        cr.line_to(*a["lhand"]); cr.line_to(*a["rhand"])
    cr.line_to(order[-1]["rhand"][0] + 16, order[-1]["rhand"][1] - 6)
    setc(cr, "ink"); cr.set_line_width(5.2); cr.stroke()
    cr.move_to(*rope)
    for a in order:
        cr.line_to(*a["lhand"]); cr.line_to(*a["rhand"])
    cr.line_to(order[-1]["rhand"][0] + 16, order[-1]["rhand"][1] - 6)
    setc(cr, "#d8c08a"); cr.set_line_width(3.0); cr.stroke()
    # the tow line is made fast to an iron ring in the curl of the runner
    cr.arc(rope[0], rope[1], 5, 0, 6.3); setc(cr, "ink"); cr.set_line_width(4.4); cr.stroke()
    cr.arc(rope[0], rope[1], 5, 0, 6.3); setc(cr, "#8a8f98"); cr.set_line_width(2.4); cr.stroke()
    for a in hands:
        grip(cr, a, "lhand"); grip(cr, a, "rhand")
    elf(cr, 88, 636, 1.3, facing="right", pose="push", legs="run", lean=30, coat="#7a3a5a", mittens="red",
        grab=((106, 560), (112, 556)), cap_flop=-1.2, mouth="open")
    cr.restore()
    fg_snowbank(cr, rng, 760, 980, 612)
    bird(cr, 880, 590, 1.3, kind="bullfinch", facing="left")
    snowfall(cr, rng, 180, alpha=(0.5, 0.9))
