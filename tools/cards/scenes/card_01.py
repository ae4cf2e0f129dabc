"""Santa has come to the farmhouse door with his sack; the children open it in the warm light."""
import math
from lib import *
from lib_extra import fir_garland, bell_ribbon

NAME = "Santa at the door"


def shooting_star(cr, x0, y0, x1, y1):
    """A falling star from (x0, y0) to its bright head at (x1, y1): a tail that fades and
    thins behind it, a few sparks shed along the way."""
    import cairo
    n = 24
    for k in range(n):
        t0, t1 = k / n, (k + 1) / n
        cr.move_to(x0 + (x1 - x0) * t0, y0 + (y1 - y0) * t0)
        cr.line_to(x0 + (x1 - x0) * t1, y0 + (y1 - y0) * t1)
        setc(cr, "#fff6d0", 0.05 + 0.8 * t1 ** 1.6); cr.set_line_width(0.8 + 4.2 * t1)
        cr.set_line_cap(1); cr.stroke()
    for t, off in ((0.35, 6), (0.55, -7), (0.7, 5), (0.82, -4)):
        circle(cr, x0 + (x1 - x0) * t + off * 0.5, y0 + (y1 - y0) * t + off, 1.3 + t)
        setc(cr, "#fff6d0", 0.4 + 0.5 * t); cr.fill()
    glow(cr, x1, y1, 26, "#fff6d0", 0.6)
    twinkle(cr, x1, y1, 11)


def kicksled(cr, x, y, s=1.0, col="#b5442f", facing="left"):
    """The elves' kicksled: a painted chair on two long steel runners with the push handles
    rising behind it, a wicker basket of parcels on the seat. Base centre (x, y), about 120*s
    long and 100*s tall; facing is where the seat (the front) points."""
    cr.save(); cr.translate(x, y); cr.scale(s if facing == "right" else -s, s)
    wood, wood_dk = col, shade(col, 0.72)
    # runners: the far one a touch higher and paler, both curling up at the front
    for dy, c in ((-5, "#6a6a76"), (0, "#8a8a96")):
        cr.move_to(-78, dy - 1); cr.line_to(50, dy - 1)
        cr.curve_to(64, dy - 1, 70, dy - 10, 66, dy - 18)
        setc(cr, "ink"); cr.set_line_width(5.2); cr.set_line_cap(1); cr.stroke()
        cr.move_to(-78, dy - 1); cr.line_to(50, dy - 1)
        cr.curve_to(64, dy - 1, 70, dy - 10, 66, dy - 18)
        setc(cr, c); cr.set_line_width(2.8); cr.stroke()
    # the chair: front legs, the handle posts that run down through the back of the seat
    limb(cr, [(42, -2), (40, -40)], 4.4, wood_dk, 1.2)
    limb(cr, [(-8, -3), (-14, -104)], 5.2, wood_dk, 1.3)
    limb(cr, [(4, -2), (-2, -104)], 5.2, wood, 1.3)
    rrect(cr, -8, -46, 60, 7, 2.5); fs(cr, wood, 1.5)
    limb(cr, [(48, -2), (46, -40)], 4.4, wood, 1.2)
    # the backrest board with a painted flower, and the crossbar to push on
    rrect(cr, -10, -80, 16, 28, 3); fs(cr, wood, 1.4)
    for k in range(5):
        a = k * 1.2566
        circle(cr, -2 + 4 * math.cos(a), -66 + 4 * math.sin(a), 2.6); fs(cr, "#f3d890", 0.8)
    circle(cr, -2, -66, 1.8); fs(cr, "#3f7ac8", 0.6)
    limb(cr, [(-24, -106), (8, -106)], 5.4, "#3a3a44", 1.2)
    # a wicker basket on the front of the seat with the last parcels and a sprig of fir
    bx = 12
    present(cr, bx + 5, -66, 18, 22, "#3f9a5a", "gold")
    present(cr, bx + 23, -62, 16, 18, "red", "white")
    poly(cr, [(bx, -46), (bx - 2, -68), (bx + 38, -68), (bx + 36, -46)]); fs(cr, "#c8924a", 1.5)
    for k in range(4):
        line(cr, bx - 1, -50 - k * 5, bx + 37, -50 - k * 5, "#9a6a34", 1.0)
    for k in range(7):
        line(cr, bx + 3 + k * 5, -47, bx + 2 + k * 5.3, -67, "#a8783c", 0.8)
    rrect(cr, bx - 3, -71, 42, 5, 2); fs(cr, "#b0783a", 1.2)
    for c, w in (("ink", 4.2), ("#c8924a", 2.2)):
        cr.move_to(bx, -71); cr.curve_to(bx + 4, -94, bx + 32, -94, bx + 36, -71)
        setc(cr, c); cr.set_line_width(w); cr.stroke()
    smooth(cr, [(bx + 28, -72), (bx + 38, -84), (bx + 46, -80), (bx + 38, -70)]); fs(cr, "fir", 1.0)
    circle(cr, bx + 38, -76, 2.2); fs(cr, "red", 0.6)
    # snow caught on the seat and the crossbar
    ellipse(cr, 4, -47, 6, 1.8); setc(cr, "snow"); cr.fill()
    ellipse(cr, -8, -108, 10, 2.2); setc(cr, "snow"); cr.fill()
    cr.restore()


def draw(cr, rng):
    sky(cr, "night")
    stars(cr, rng, 260, y1=300, big=9)
    moon(cr, 120, 90, 34, crescent=True, sky_col="#15224a")
    # northern lights over the hills where the sleigh came down
    aurora(cr, rng, 272, 980, 290, 230)
    stars(cr, rng, 40, x0=560, y1=160, big=3)
    hills(cr, rng, 300, 40, bumps=3)
    far_firs(cr, rng, 318, 0, 960, (30, 70), "#3f5d72", snow=True)
    # sleigh and reindeer waiting on the hill behind
    sl = sleigh(cr, 880, 372, 0.5, facing="left")
    r1 = reindeer(cr, 812, 368, 0.55, facing="left", harness="red")
    r2 = reindeer(cr, 738, 364, 0.55, facing="left", harness="red", head="down")
    # the traces: the pair harnessed one behind the other to the sleigh's front
    fx, fy = sl["front"]
    for (ax, ay), (bx, by) in ((r2["chest"], r1["chest"]), (r1["chest"], (fx + 4, fy + 4))):
        cr.move_to(ax, ay); cr.curve_to(ax + 20, ay + 6, bx - 20, by + 4, bx, by)
        for w, c in ((3.4, "ink"), (1.8, "red")):
            setc(cr, c); cr.set_line_width(w); cr.stroke_preserve()
        cr.new_path()
    for (ax, ay) in (r2["chest"], r1["chest"]):
        circle(cr, ax, ay, 2.2); fs(cr, "gold", 0.8)
    ground(cr, 380, rng=rng)
    # the trodden way from the sleigh down to the door, Santa's boot prints fresh in it
    path_track(cr, [(760, 384), (700, 420), (640, 470), (600, 530), (540, 566), (450, 610), (380, 660)], 34)
    tufts(cr, rng, 190, 430, 580, 630, n=9)
    tufts(cr, rng, 700, 960, 600, 636, n=6)
    footprints(cr, [(730, 400), (700, 420), (672, 442), (646, 466), (628, 490), (614, 512), (600, 532)], 1.2)
    # the farmhouse, big, seen close: wall with door on the left half
    x0, x1, top, base = -20, 560, 150, 520
    poly(cr, [(x0 - 30, top + 10), (270, top - 130), (x1 + 40, top + 10)]); fs(cr, "#7a3328", 2)
    roof_snow(cr, [(x0 - 30, top + 10), (270, top - 130), (x1 + 40, top + 10)], 16)
    cr.rectangle(x0, top, x1 - x0, base - top); fs(cr, "#e3c99a", 2)
    for i in range(1, 13):
        line(cr, x0, top + i * 28, x1, top + i * 28, "#cbb080", 1.2)
    window(cr, 220, 40, 90, 70, True, curtains="red")
    # open door with light pouring out
    dx, dw, dh = 300, 130, 250
    glow(cr, dx + dw / 2, base - dh / 2, 260, "warm", 0.55)
    cr.rectangle(dx - 12, base - dh - 12, dw + 24, dh + 12); fs(cr, "white", 2)
    cr.rectangle(dx, base - dh, dw, dh); fs(cr, "#ffcf72", 2)
    # hall inside: a little tree and a lamp
    xmas_tree(cr, rng, dx + 96, base - 4, 120, flags=False, hearts=False, pot=True)
    cr.rectangle(dx, base - 60, dw, 60); setc(cr, "#b8864e", 0.8); cr.fill()
    # door leaf swung open
    poly(cr, [(dx, base - dh), (dx - 60, base - dh + 20), (dx - 60, base + 10), (dx, base)]); fs(cr, "#6a3a22", 2)
    wreath(cr, dx - 30, base - dh + 70, 18)
    # two children in the doorway, turned out to Santa: the boy reaches for the parcel, his
    # little sister peeps round him
    person(cr, dx + 34, base, 1.22, child=True, facing="right", coat="#5a7fb0", hair="#7a5230", skirt=True,
           arms="wave", lean=-4, tilt=-6)
    kid = person(cr, dx + 78, base, 1.36, child=True, facing="right", coat="#d9623a", hair="#e0b860",
                 lean=10, tilt=-8, grab=((dx + 112, base - 96), (dx + 120, base - 104)))
    window(cr, 70, 250, 90, 90, True, curtains="green", candle=True)
    # firewood stacked under the eaves, a string of hearts along the gutter
    for r in range(4):
        for k in range(9 - (r % 2)):
            cx = 22 + k * 22 + (r % 2) * 11
            circle(cr, cx, 508 - r * 20, 10); fs(cr, "#a87a4a", 1.3)
            circle(cr, cx, 508 - r * 20, 5); setc(cr, "#d8b080"); cr.fill()
    rrect(cr, 10, 430, 206, 9, 4); setc(cr, "snow"); cr.fill()
    fir_garland(cr, 0, 160, 560, 160, 26, thick=15)
    bell_ribbon(cr, 200, 178, 56, 3)
    bell_ribbon(cr, 470, 178, 56, 3)
    # the steps run wide along the wall so Santa can stand beside the doorway with his sack
    rrect(cr, dx - 40, base, dw + 150, 18, 4); fs(cr, "#b9b2a8", 1.8)
    rrect(cr, dx - 60, base + 16, dw + 190, 18, 4); fs(cr, "#a9a298", 1.8)
    ellipse(cr, dx + dw / 2 - 10, base + 2, 100, 5); setc(cr, "snow"); cr.fill()
    ellipse(cr, dx + dw + 112, base + 18, 34, 3.5); setc(cr, "snow"); cr.fill()
    lantern(cr, dx - 90, base + 16, 1.2)
    # Santa on the top step, turned to the children, his sack leaning on the wall behind him
    sx, sy, ss = 552, base, 0.92
    ellipse(cr, sx, sy + 1, 46 * ss, 5); setc(cr, "#5a5a66", 0.35); cr.fill()
    sack(cr, sx, sy, ss)
    # Pibbo rode along in the sack: drawn between the toys and the sack's front
    penguin(cr, sx - 2, sy - 82 * ss, 0.5 * ss, facing="left")
    sack(cr, sx, sy, ss, toys=False)
    # Santa stoops to the boy, weight on his front boot, and holds the parcel out to him
    ellipse(cr, 492, base + 1, 44, 5); setc(cr, "#5a5a66", 0.4); cr.fill()
    gx, gy = dx + 126, base - 100
    cr.save(); cr.translate(492, 0); cr.scale(0.88, 1); cr.translate(-492, 0)
    sn = santa(cr, 492, base + 1, 1.42, facing="left", turn="side", legs="stand", lean=20, tilt=-10,
               grab=((gx + 30, gy + 10), (gx + 8, gy - 2)))
    cr.restore()
    present(cr, gx + 4, gy + 22, 46, 36, "#3f9a5a", "gold")
    # his knitted green mittens, thumbs round the parcel (redrawn in the same squeeze as Santa)
    cr.save(); cr.translate(492, 0); cr.scale(0.88, 1); cr.translate(-492, 0)
    sn["_hand"] = ("#8a5432",) + tuple(sn["_hand"][1:])
    grip(cr, sn, "lhand"); grip(cr, sn, "rhand")
    cr.restore()
    grip(cr, kid, "lhand"); grip(cr, kid, "rhand")
    # the elves bring the last parcels up the trodden path: one hurries ahead with a parcel in
    # her arms, the other pushes the kicksled with the basket behind her
    fence(cr, 700, 960, 566, 46)
    footprints(cr, [(520, 628), (548, 618), (572, 612), (640, 634), (668, 630)], 0.9)
    ellipse(cr, 596, 607, 30, 4.5); setc(cr, "#5a6a86", 0.3); cr.fill()
    e = elf(cr, 594, 606, 1.12, facing="left", legs="walk", girl=True, coat="#5a8a5a", lean=14, tilt=-6,
            mouth="laugh", grab=((566, 546), (548, 544)))
    present(cr, 556, 566, 38, 30, "blue", "gold")
    grip(cr, e, "lhand"); grip(cr, e, "rhand")
    ellipse(cr, 730, 624, 58, 5); setc(cr, "#5a6a86", 0.3); cr.fill()
    kicksled(cr, 730, 623, 0.8, facing="left")
    e2 = elf(cr, 792, 626, 1.08, facing="left", legs="walk", coat="#6d7f96", cap="red_dk", beard=True,
             lean=22, tilt=-4, grab=((752, 540), (742, 541)))
    grip(cr, e2, "lhand"); grip(cr, e2, "rhand")
    snowman(cr, 900, 566, 0.74, scarf="green", hat="red", hat_kind="cap", arms="twig", broom=False)
    # the children's sledge propped by the woodpile, a snow-filled pail on it
    ellipse(cr, 120, 612, 70, 6); setc(cr, "#5a6a86", 0.3); cr.fill()
    sledge(cr, 120, 610, 1.0, col="#3f7ac8", load=["red", "#e8c25a"], facing="right")
    # open sky over the roof: a falling star streaks down towards the hill where the sleigh landed
    shooting_star(cr, 900, 44, 700, 150)
    snowfall(cr, rng, 160)
