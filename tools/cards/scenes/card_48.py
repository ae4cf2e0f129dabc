"""Evening in Grandma's yellow kitchen: she stands at the range turning the round pancake puffs
in their dimpled iron pan with a knitting needle, a grandson brings his plate, a granddaughter
on a stool reaches for a puff, another dusts them with sugar and the cat plays with the yarn."""
import math
from lib import *
from lib_extra import flour_sack, jar, stool

NAME = "Pancake puffs at Grandma's"


def puff(cr, x, y, r=9, sugar=True):
    circle(cr, x, y, r); fs(cr, "#d99a4a", 1.2)
    ellipse(cr, x - r * 0.2, y - r * 0.3, r * 0.6, r * 0.45); setc(cr, "#f0c070"); cr.fill()
    if sugar:
        for k in range(5):
            a = k * 1.3
            circle(cr, x + math.cos(a) * r * 0.5, y - r * 0.4 + math.sin(a) * r * 0.3, 1.4)
            setc(cr, "white"); cr.fill()


def puff_pan(cr, x, y, w=70):
    """The round cast-iron pan with seven hollows, seen a little from above, resting on the
    range top at y; its handle points away from the cook. Returns the hollow centres."""
    limb(cr, [(x - w / 2 + 2, y - 8), (x - w / 2 - 40, y - 16)], 6, "#2e2e34", 1.4)
    ellipse(cr, x, y - 4, w / 2, 6); fs(cr, "#222228", 1.4)
    ellipse(cr, x, y - 8, w / 2, w * 0.2); fs(cr, "#34343c", 1.6)
    hollows = [(-0.6, 0.0), (-0.3, -0.5), (0.3, -0.5), (0.6, 0.0), (-0.3, 0.5), (0.3, 0.5), (0.0, 0.0)]
    pts = []
    for i, (dx, dy) in enumerate(hollows):
        cx, cy = x + dx * w * 0.36, y - 8 + dy * w * 0.11
        ellipse(cr, cx, cy, 7, 3.6); fs(cr, "#141418", 0.9)
        circle(cr, cx, cy - 2.2, 5.2); fs(cr, "#d99a4a" if i % 3 else "#f3ddb0", 0.9)
        if i % 3:
            ellipse(cr, cx - 1.2, cy - 3.6, 2.6, 1.6); setc(cr, "#f0c070"); cr.fill()
        pts.append((cx, cy - 2))
    return pts


def shaker(cr, x, y, angle=0.5):
    """A tin sugar shaker held at (x, y), tipped towards the plates, sugar falling."""
    cr.save(); cr.translate(x, y); cr.rotate(angle)
    rrect(cr, -6, -10, 12, 20, 3); fs(cr, "#c8ccd2", 1.2)
    cr.arc(0, -10, 6, math.pi, 0); fs(cr, "#dfe2e6", 1.2)
    for k in range(3):
        circle(cr, -3 + k * 3, -13, 0.8); fs(cr, "ink", 0)
    cr.restore()


def yarn(cr, x, y, r, col):
    circle(cr, x, y - r, r); fs(cr, col, 1.2)
    for k in range(3):
        cr.arc(x - r * 0.3 + k * r * 0.3, y - r, r * 0.8, -0.6, 0.9)
        setc(cr, shade(col, 0.75)); cr.set_line_width(1.0); cr.stroke()


def draw(cr, rng):
    wall(cr, rng, 430, col="#efd28a", pattern="stripes", panel=True)
    floor(cr, 430, "#9a5a3a", vanish=420)
    # the window on the blue evening, gingham curtains
    room_window(cr, rng, 390, 60, 170, 170, kind="night", curtains="#c62f2b", deco="heart")
    frame_picture(cr, rng, 250, 150, 90, 70, kind="landscape")
    woven_heart(cr, 80, 170, 36, "red", "white")
    shelf(cr, rng, 760, 940, 140, ("jug", "plate", "jar", "candle"))
    wall_clock(cr, 890, 290, 0.8)
    # a rail of copper pans and ladles on the wall beside the range
    line(cr, 300, 270, 560, 270, "wood_dk", 5)
    for i, kind in enumerate(("ladle", "pan", "whisk", "pan", "ladle")):
        hx = 320 + i * 56
        line(cr, hx, 270, hx, 282, "ink", 1.4)
        if kind == "pan":
            line(cr, hx, 282, hx, 318, "#b87238", 5)
            circle(cr, hx, 338, 22); fs(cr, "#c8803e", 1.6)
            circle(cr, hx, 338, 15); fs(cr, "#b06a30", 0.8)
        elif kind == "ladle":
            line(cr, hx, 282, hx, 330, "#8a8f98", 3)
            cr.arc(hx, 330, 9, 0, math.pi); fs(cr, "#9aa0a8", 1.4)
        else:
            line(cr, hx, 282, hx, 300, "wood", 4)
            smooth(cr, [(hx, 300), (hx - 9, 322), (hx, 340), (hx + 9, 322)]); fs(cr, None, 1.4)
            smooth(cr, [(hx, 300), (hx - 4, 322), (hx, 340), (hx + 4, 322)]); fs(cr, None, 1.0)
    # tins on the high shelf, Pibbo hiding between them
    cr.rectangle(20, 66, 300, 10); fs(cr, "wood", 1.4)
    for i, c in enumerate(("#c87a3a", "#3a5a8c", "#c62f2b")):
        cx = 52 + i * 62
        if i == 2:
            cx = 290
        ellipse(cr, cx, 62, 22, 7); fs(cr, c, 1.4)
        cr.rectangle(cx - 22, 36, 44, 26); fs(cr, c, 1.4)
        ellipse(cr, cx, 36, 22, 7); fs(cr, shade(c, 1.2), 1.4)
    penguin(cr, 236, 67, 0.5, facing="right")
    lamp_hanging(cr, 690, 0, 1.3, "#c62f2b")
    glow(cr, 700, 440, 320, "warm", 0.28)
    # the rag rug in front of the range
    rug(cr, 520, 598, 380, 74, "#3a6a8c", "cream")
    # the range and the pan of puffs on it
    # the stove pipe runs up into the chimney through a sooty collar in the wall
    sw = 110 * 0.74
    cr.rectangle(166 + sw * 0.1, 110, 22 * 0.74, 200); fs(cr, "#3a3a44", 1.6)
    ellipse(cr, 166 + sw * 0.1 + 8, 110, 16, 6); fs(cr, "#2a2a30", 1.6)
    st = stove(cr, 166, 614, 0.74, "#3a3a44", fire=True)
    glow(cr, 168, 560, 90, "warm", 0.35)
    ty = st["top"][1] + 4
    holes = puff_pan(cr, 160, ty, 64)
    for k in range(3):
        sx = 140 + k * 20
        cr.move_to(sx, ty - 20)
        cr.curve_to(sx - 6, ty - 34, sx + 8, ty - 44, sx, ty - 60)
        setc(cr, "white", 0.6); cr.set_line_width(2); cr.stroke()
    # Grandma close at the range, the knitting needle turning a puff
    tip = holes[3]
    g = person(cr, 236, 632, 1.68, facing="left", old=True, skirt=True, glasses=True, coat="#3a5a8c",
               apron="white", scarf=None, lean=2, tilt=10, arms=((-17, -34), (22, -50)),
               grab=(None, (tip[0] + 14, tip[1] - 6)))
    hx, hy = g["rhand"]
    line(cr, hx + 10, hy - 10, tip[0], tip[1], "ink", 3.6)
    line(cr, hx + 10, hy - 10, tip[0], tip[1], "#d4d8de", 1.8)
    circle(cr, hx + 11, hy - 11, 2.6); fs(cr, "#c62f2b", 0.8)
    grip(cr, g, "rhand")
    top = 502
    # the eldest, behind the table, dusts the puffs with sugar
    sx_, sy_ = 752, top - 40
    sg = person(cr, 782, 538, 1.3, child=True, facing="left", turn="three", skirt=True, hair="#b0643a",
                coat="#8a4a7a", scarf=None, arms=((-16, -34), (20, -52)), grab=(None, (sx_ + 4, sy_)))
    # the table with its red-checked cloth in front of her
    top = table(cr, 620, 900, 502, 80, cloth="#f3e8cf", cloth_hem="#c62f2b", drape=46)
    cr.save(); cr.rectangle(620, top, 280, 46); cr.clip()
    for i in range(20):
        for j in range(3):
            if (i + j) % 2 == 0:
                cr.rectangle(614 + i * 16, top + j * 16, 16, 16); setc(cr, "#c62f2b", 0.5); cr.fill()
    cr.restore()
    shaker(cr, sx_, sy_, -0.6)
    grip(cr, sg, "rhand")
    for k in range(14):
        circle(cr, sx_ - 10 + rng.uniform(-6, 8), sy_ + 10 + rng.uniform(0, 24), 1.1)
        setc(cr, "white", 0.9); cr.fill()
    for px, n in ((690, 4), (760, 3)):
        plate(cr, px, top, 64)
        for k in range(n):
            puff(cr, px - 18 + k * 12, top - 10 - (k % 2) * 6, 8)
    jar(cr, 832, top, 24, 32, "#c0392b")
    bowl(cr, 872, top, 40, "white", None, "blue")
    ellipse(cr, 872, top - 15, 16, 4); fs(cr, "white", 1.0)
    candle(cr, 640, top, 30, 8, col="red")
    # the little one on a stool reaching over for a puff
    stool(cr, 660, 600, 50, 46)
    kid = person(cr, 660, 550, 1.1, child=True, facing="right", legs="tiptoe", hair="#e0b040", skirt=True,
                 coat="#c8802e", scarf=None, lean=12, arms=((-14, -30), (24, -50)),
                 grab=(None, (684, top - 14)))
    puff(cr, kid["rhand"][0] + 2, kid["rhand"][1] - 2, 7)
    grip(cr, kid, "rhand")
    # the grandson comes over with his plate held out for more
    boy = person(cr, 392, 606, 1.2, child=True, facing="left", legs="walk", hair="#7a5230", coat="#4f8f50",
                 scarf="#e6b23c", trousers="#3a4a6a", arms="hold", grab=((366, 546), (356, 548)))
    plate(cr, 352, 551, 50)
    for k in range(2):
        puff(cr, 346 + k * 13, 542, 7)
    grip(cr, boy, "rhand"); grip(cr, boy, "lhand")
    # the elf sits on the table's end with a jammy puff
    e = elf(cr, 902, top, 0.95, facing="left", legs="sit", coat="#6d7f96", cap_flop=-0.9,
            mouth="open", arms=((-10, -36), (12, -52)))
    puff(cr, e["rhand"][0], e["rhand"][1] - 6, 7, False)
    ellipse(cr, e["rhand"][0] - 1, e["rhand"][1] - 12, 5, 2.5); fs(cr, "#a01e2e", 0.8)
    grip(cr, e, "rhand")
    # Grandma's knitting basket; the cat has the yarn out across the rug
    basket(cr, 470, 636, 64, None)
    for k, c in enumerate(("#c62f2b", "#3a5a8c", "#f3efe6")):
        yarn(cr, 452 + k * 18, 614, 9, c)
    cr.move_to(488, 606); cr.curve_to(520, 640, 560, 600, 596, 626)
    setc(cr, "#c62f2b"); cr.set_line_width(1.6); cr.stroke()
    yarn(cr, 600, 634, 10, "#c62f2b")
    cat(cr, 560, 634, 1.1, facing="right", fur="#e0a050")
    puff(cr, 300, 632, 8, False)
    # the flour sack and the batter bowl waiting by the table
    flour_sack(cr, 872, 630, 0.9)
    bowl(cr, 790, 628, 58, "#f3efe6", "porridge", "blue")
    line(cr, 800, 606, 822, 582, "wood_lt", 4)
