"""In the farm kitchen, by the black range, Grandma binds the advent wreath at the table while
her grandson hands her fresh spruce; baskets of greenery and ribbon wait on the floor."""
import math
from lib import *

NAME = "Grandma makes a wreath"


def spruce_twig(cr, x, y, ang, length, col="fir", needle=10):
    ex, ey = x + math.cos(ang) * length, y + math.sin(ang) * length
    line(cr, x, y, ex, ey, "wood_dk", 2)
    for k in range(9):
        t = 0.15 + k * 0.1
        px, py = x + (ex - x) * t, y + (ey - y) * t
        n = needle * (1.0 - t * 0.5)
        for sgn in (-1, 1):
            a = ang + sgn * 0.9
            line(cr, px, py, px + math.cos(a) * n, py + math.sin(a) * n, col, 2.4)


def bough(cr, x, y, hx, hy, length):
    """A spruce bough held by its cut stem at (x, y): the bare stem runs to (hx, hy), then the
    leader carries on past it with side shoots, green end first."""
    ang = math.atan2(hy - y, hx - x)
    limb(cr, [(x + math.cos(ang) * -12, y + math.sin(ang) * -12), (hx, hy)], 5, "#8a5a34", 1.4)
    for k, (t, side, ln) in enumerate(((0.25, 1, 0.42), (0.45, -1, 0.38), (0.62, 1, 0.3), (0.78, -1, 0.24))):
        px, py = hx + math.cos(ang) * length * t, hy + math.sin(ang) * length * t
        spruce_twig(cr, px, py, ang + side * 0.62, length * ln, ("fir", "green", "#4f8a5a", "fir")[k], 11)
    spruce_twig(cr, hx - math.cos(ang) * 14, hy - math.sin(ang) * 14, ang, length, "fir", 14)


def range_cooker(cr, rng, x0, x1, y):
    """The black kitchen range: oven doors, brass rail, a hood and a row of copper pans."""
    # tiled chimney breast behind it
    cr.rectangle(x0 - 14, 0, x1 - x0 + 28, y); fs(cr, "#e9e2d2", 1.6)
    for j, ty in enumerate(range(150, int(y) - 100, 26)):
        for tx in range(int(x0) - 14 + (13 if j % 2 else 0), int(x1) + 14, 26):
            cr.rectangle(tx, ty, 26, 26); fs(cr, "#f3eee2" if (tx // 26 + j) % 2 else "#dfe8ee", 0.6)
    # hood
    poly(cr, [(x0 - 20, 150), (x1 + 20, 150), (x1 - 10, 80), (x0 + 10, 80)]); fs(cr, "#3a3a42", 1.8)
    cr.rectangle(x0 + 20, 0, x1 - x0 - 40, 80); fs(cr, "#e9e2d2", 1.6)
    rrect(cr, x0 - 24, 146, x1 - x0 + 48, 10, 3); fs(cr, "gold_dk", 1.4)
    # copper pans hanging from the hood rail
    for i, px in enumerate(range(int(x0) + 18, int(x1) - 10, 52)):
        r = 16 + (i % 2) * 5
        line(cr, px, 156, px, 170, "ink", 1.4)
        limb(cr, [(px, 170), (px, 182)], 5, "#b8693a", 1.2)
        circle(cr, px, 182 + r, r); fs(cr, "#c8783f", 1.6)
        circle(cr, px - r * 0.3, 182 + r * 0.7, r * 0.3); setc(cr, "#f0b07a", 0.7); cr.fill()
    # the range body
    h = 150
    rrect(cr, x0, y - h, x1 - x0, h - 10, 6); fs(cr, "#2e2e34", 2)
    rrect(cr, x0 - 8, y - h - 8, x1 - x0 + 16, 14, 3); fs(cr, "#4a4a52", 1.6)
    w = (x1 - x0 - 36) / 2
    for k in range(2):
        ox = x0 + 12 + k * (w + 12)
        rrect(cr, ox, y - h + 24, w, 70, 5); fs(cr, "#3a3a42", 1.4)
        rrect(cr, ox + w / 2 - 14, y - h + 34, 28, 8, 3); fs(cr, "gold", 1.2)
    rrect(cr, x0 + 14, y - 48, x1 - x0 - 28, 26, 4); fs(cr, "#1a1214", 1.2)
    fire_flames(cr, (x0 + x1) / 2, y - 24, 50, 18)
    line(cr, x0 - 4, y - h + 12, x1 + 4, y - h + 12, "gold_dk", 3)
    for fx in (x0 + 8, x1 - 8):
        cr.rectangle(fx - 5, y - 12, 10, 12); fs(cr, "#2e2e34", 1.2)
    # kettle and a steaming pot on the hotplates
    pot(cr, x0 + 50, y - h - 2, 62, "#3a3a42", steam=True)
    kx = x1 - 48
    ellipse(cr, kx, y - h - 22, 26, 20); fs(cr, "#c8783f", 1.6)
    poly(cr, [(kx + 18, y - h - 26), (kx + 40, y - h - 44), (kx + 42, y - h - 40), (kx + 24, y - h - 16)])
    fs(cr, "#c8783f", 1.4)
    cr.arc(kx, y - h - 36, 18, math.pi, 2 * math.pi); setc(cr, "ink"); cr.set_line_width(3); cr.stroke()
    glow(cr, (x0 + x1) / 2, y - 30, 90, "warm", 0.35)


def persp_table(cr, bl, br, fl, fr, drop=44, leg=60, cloth="#f3e8cf", hem="green"):
    """A table seen from a little above: back edge bl-br, front edge fl-fr, cloth hanging down."""
    for (lx, ly) in ((bl[0] + 16, bl[1]), (br[0] - 16, br[1])):
        cr.rectangle(lx - 6, ly, 12, leg + (fl[1] - bl[1]) * 0.6); fs(cr, "wood_dk", 1.4)
    poly(cr, [bl, br, fr, fl]); fs(cr, cloth, 2)
    poly(cr, [fl, fr, (fr[0] + 4, fr[1] + drop), (fl[0] - 4, fl[1] + drop)]); fs(cr, shade(cloth, 0.93), 2)
    # the side drop of the cloth on the right end
    poly(cr, [br, fr, (fr[0] + 4, fr[1] + drop), (br[0] + 3, br[1] + drop * 0.7)]); fs(cr, shade(cloth, 0.82), 1.6)
    line(cr, fl[0] - 2, fl[1] + drop - 10, fr[0] + 2, fr[1] + drop - 10, hem, 3)
    n = int((fr[0] - fl[0]) / 30)
    for k in range(n):
        heart(cr, fl[0] + 15 + k * (fr[0] - fl[0] - 30) / max(1, n - 1), fl[1] + drop - 20, 8, hem, 0)
    for (lx, ly) in ((fl[0] + 14, fl[1] + drop), (fr[0] - 14, fr[1] + drop)):
        cr.rectangle(lx - 7, ly, 14, leg); fs(cr, "wood_dk", 1.6)


def wreath_persp(cr, rng, cx, cy, rx, ry, ribbon_upto=0.65):
    """The advent wreath lying flat: a ring of spruce seen from above-front, four candles
    standing on the ring and a red ribbon wound round part of it."""
    inner = 0.52
    ellipse(cr, cx, cy + 6, rx + 8, ry + 6); setc(cr, "ink", 0.15); cr.fill()
    # the ring body: outer ellipse minus the hole
    cr.save()
    ellipse(cr, cx, cy, rx, ry); cr.new_sub_path(); ellipse(cr, cx, cy + 2, rx * inner, ry * inner)
    cr.set_fill_rule(1); setc(cr, "green_dk"); cr.fill_preserve(); setc(cr, "ink"); cr.set_line_width(1.8); cr.stroke()
    cr.restore()
    # needles laid round the ring, back half first so the front overlaps it
    twigs = []
    for i in range(84):
        a = i / 84 * 2 * math.pi + rng.uniform(-0.03, 0.03)
        rr = rng.uniform(inner + 0.08, 0.95)
        twigs.append((math.sin(a), a, rr))
    twigs.sort()
    for _, a, rr in twigs:
        px, py = cx + math.cos(a) * rx * rr, cy + math.sin(a) * ry * rr
        ta = math.atan2(math.cos(a) * ry, -math.sin(a) * rx) + rng.uniform(-0.3, 0.3)
        spruce_twig(cr, px, py, ta, rng.uniform(22, 32), rng.choice(["fir", "green", "green_dk", "#4f8a5a"]), 7)
    # cones and berries
    for i in range(7):
        a = i / 7 * 2 * math.pi + 0.4
        px, py = cx + math.cos(a) * rx * 0.78, cy + math.sin(a) * ry * 0.78
        ellipse(cr, px, py, 7, 9); fs(cr, "#7a5030", 1.2)
        for j in range(3):
            circle(cr, px + 10 + j * 5, py - 3 + (j % 2) * 5, 3.4); fs(cr, "red", 0.9)
    # candles on the ring (back ones first)
    cands = sorted([0.4 + math.pi * 0.5 * k for k in range(4)], key=lambda a: math.sin(a))
    for a in cands:
        px, py = cx + math.cos(a) * rx * 0.76, cy + math.sin(a) * ry * 0.76
        ellipse(cr, px, py + 2, 13, 5); fs(cr, "gold_dk", 1.2)
        rrect(cr, px - 8, py - 52, 16, 54, 3); fs(cr, "#c8302e", 1.6)
        ellipse(cr, px, py - 52, 8, 3); fs(cr, "#e0504a", 1.0)
        line(cr, px - 4, py - 46, px - 4, py - 10, "#e86a60", 2)
        line(cr, px, py - 55, px, py - 61, "ink", 1.4)
    # a red bow tied on the front of the ring, its ends trailing over the cloth
    bx, by = cx + 18, cy + ry * 0.86
    for sg in (-1, 1):
        poly(cr, [(bx, by), (bx + sg * 22, by - 12), (bx + sg * 24, by + 6)]); fs(cr, "red", 1.4)
        poly(cr, [(bx, by), (bx + sg * 10, by + 26), (bx + sg * 18, by + 22)]); fs(cr, "#b02a2a", 1.2)
    circle(cr, bx, by, 5); fs(cr, "#d83a34", 1.2)


def draw(cr, rng):
    wall(cr, rng, 400, col="#efe3c6", pattern="stripes", accent="green", panel=False)
    # a plank dado with a rail
    cr.rectangle(0, 330, 960, 70); fs(cr, "#c99a62", 0)
    for x in range(0, 960, 32):
        line(cr, x, 330, x, 400, "#a87a48", 1.2)
    line(cr, 0, 330, 960, 330, "#7a5030", 5)
    floor(cr, 400, "#9a6a42", vanish=480)
    range_cooker(cr, rng, 30, 250, 410)
    # the rag rug the table stands on, its stripes of old shirts and aprons
    ellipse(cr, 560, 606, 400, 52); fs(cr, "#5a7a98", 1.8)
    for k, (f, col) in enumerate(((0.86, "#e8d6a8"), (0.72, "#b8463a"), (0.58, "#e8d6a8"), (0.44, "#6a8a4a"))):
        ellipse(cr, 560, 606, 400 * f, 52 * f); setc(cr, col); cr.set_line_width(6); cr.stroke()
    for k in range(40):
        a = k / 40 * 2 * math.pi
        line(cr, 560 + math.cos(a) * 392, 606 + math.sin(a) * 50, 560 + math.cos(a) * 404, 606 + math.sin(a) * 54,
             "#3a4a62", 1.4)
    # window on the right with a geranium on the sill, Pibbo peeking round the pot
    room_window(cr, rng, 700, 60, 200, 190, kind="day", curtains="#c8402e", frame="white", deco="star")
    penguin(cr, 864, 258, 0.5, facing="left")
    rrect(cr, 800, 224, 36, 32, 4); fs(cr, "#b8623a", 1.4)
    for i in range(6):
        a = -math.pi / 2 + (i - 2.5) * 0.45
        ellipse(cr, 818 + math.cos(a) * 16, 218 + math.sin(a) * 14, 9, 6); fs(cr, "green", 1.0)
    for dx, dy in ((-8, -18), (6, -26), (14, -14)):
        circle(cr, 818 + dx, 218 + dy, 6); fs(cr, "red", 1.0)
    # the peg rail where the finished wreaths wait for the neighbours to fetch them
    cr.rectangle(318, 50, 250, 14); fs(cr, "wood", 1.6)
    for px, r, bow in ((370, 44, "red"), (500, 38, "#e8c25a")):
        line(cr, px, 64, px, 84, "ink", 2.2)
        circle(cr, px, 60, 5); fs(cr, "wood_dk", 1.2)
        cr.move_to(px, 64); cr.line_to(px - 10, 84 + 4); cr.move_to(px, 64); cr.line_to(px + 10, 84 + 4)
        setc(cr, bow); cr.set_line_width(4); cr.stroke()
        wreath(cr, px, 84 + r, r, bow=bow, berries=True)
    # a bare straw ring and a hank of ribbon on the last peg, for the next one
    circle(cr, 552, 60, 5); fs(cr, "wood_dk", 1.2)
    cr.arc(552, 104, 26, 0, 2 * math.pi); setc(cr, "ink"); cr.set_line_width(12); cr.stroke()
    cr.arc(552, 104, 26, 0, 2 * math.pi); setc(cr, "#d9b860"); cr.set_line_width(9); cr.stroke()
    for k in range(10):
        t = k / 10 * 2 * math.pi
        line(cr, 552 + 22 * math.cos(t), 104 + 22 * math.sin(t), 552 + 30 * math.cos(t + 0.3),
             104 + 30 * math.sin(t + 0.3), "#b8943a", 1.2)
    line(cr, 552, 64, 552, 78, "ink", 1.6)
    wall_clock(cr, 620, 150, 0.75, style="mantel")
    line(cr, 290, 30, 290, 60, "ink", 1.2)
    for i in range(5):
        spruce_twig(cr, 290, 60, math.pi / 2 + (i - 2) * 0.18, 50, "#7a9a5a", 7)
    line(cr, 282, 62, 298, 62, "red", 4)
    # hanging lamp over the table
    shelf(cr, rng, 320, 560, 258, ("basket", "plant", "linen", "jar", "bottle"))
    # a hand-drawn advent calendar pinned by the clock
    rrect(cr, 580, 236, 70, 60, 3); fs(cr, "#f6efe0", 1.4)
    for k in range(12):
        cr.rectangle(586 + (k % 4) * 15, 242 + (k // 4) * 16, 12, 12)
        fs(cr, "red" if k < 9 else "#f6efe0", 0.8)
    star(cr, 615, 236, 7, "gold", lw=1.0, shine=False)
    # the table in perspective with the wreath being bound
    persp_table(cr, (340, 410), (700, 410), (290, 500), (740, 500), drop=46, leg=64)
    cx, cy = 572, 456
    wreath_persp(cr, rng, cx, cy, 132, 42)
    # Grandma on her chair at the left end, leaning in: one hand presses a sprig onto the ring,
    # the other winds the binding wire round it off its reel
    ch = chair(cr, 298, 600, 2.05, col="#8a5a34", facing="right")
    g = person(cr, ch["seat"][0] + 6, ch["seat"][1], 2.15, facing="right", legs="sit", old=True, skirt=True,
               apron="white", coat="#4a6a9a", glasses=True, scarf=None, lean=12, tilt=6, mouth="smile",
               grab=((392, 488), (380, 476)), turn="three")
    # the binding wire on its reel under her other hand on the cloth
    ellipse(cr, 388, 484, 10, 6); fs(cr, "#9a9aa2", 1.2); ellipse(cr, 388, 483, 4, 2); fs(cr, "#6a6a72", 0.8)
    grip(cr, g, "lhand")
    # the grandson has come round to her end of the table and hands her a fresh bough, stem
    # first; she takes it by the stem just in front of her, ready to lay it on the ring
    b = person(cr, 486, 624, 2.75, child=True, facing="left", coat="#3f7a5a", hair="#c07a3a",
               scarf="#e8c25a", lean=6, tilt=4, legs="walk", grab=((432, 500), (446, 506)),
               trousers="#3a4a6a", mouth="laugh", turn="three", garment="knit")
    bough(cr, 382, 486, 406, 492, 96)
    grip(cr, b, "rhand"); grip(cr, b, "lhand"); grip(cr, g, "rhand")
    # scissors, a spool of ribbon and loose greenery on the table
    line(cr, 620, 490, 648, 480, "#8a8a92", 3); line(cr, 620, 480, 648, 490, "#8a8a92", 3)
    circle(cr, 616, 490, 4); fs(cr, "red", 1.2); circle(cr, 616, 480, 4); fs(cr, "red", 1.2)
    for i in range(4):
        spruce_twig(cr, 668 + i * 10, 470 + i * 6, -0.3 - i * 0.12, 40, rng.choice(["fir", "green"]))
    # a twig broom against the wall and a crate of apples by the window corner
    broom(cr, 936, 500, 150, 0.12)
    from lib_extra import crate
    crate(cr, 870, 500, 80, 50, "wood_lt")
    for i in range(5):
        circle(cr, 846 + i * 12, 452 - (i % 2) * 5, 8); fs(cr, ["red", "#c8302e", "#e0a030"][i % 3], 1.1)
    # the floor tells the rest: the lad's basket of cut spruce at his end of the table, a bough
    # dragged out of it, and the ribbon reel rolled off the table for the cat to play with
    basket(cr, 110, 626, 150, "pinecones")
    for i in range(6):
        spruce_twig(cr, 80 + i * 12, 590, -1.9 + i * 0.28, 62, rng.choice(["fir", "green"]))
    basket(cr, 700, 636, 170, None)
    for i in range(9):
        spruce_twig(cr, 640 + i * 14, 592, -2.3 + i * 0.24, 74 + (i % 3) * 8, ("fir", "green_dk", "green")[i % 3], 13)
    # the reel lies on its side; the ribbon runs off it in loops to the cat, who bats at the end
    ellipse(cr, 560, 628, 34, 6); setc(cr, "ink", 0.15); cr.fill()
    rrect(cr, 536, 590, 46, 36, 8); fs(cr, "#e8c25a", 1.6)
    ellipse(cr, 559, 590, 23, 7); fs(cr, "#f0d27a", 1.2)
    circle(cr, 559, 590, 5); fs(cr, "wood", 1.0)
    rib = [(540, 612), (500, 640, 480, 578, 440, 600), (420, 612, 436, 632, 412, 624), (388, 616, 380, 592, 360, 604)]
    for col, w in (("ink", 7.4), ("red", 4.6)):
        cr.move_to(*rib[0])
        for c in rib[1:]:
            cr.curve_to(*c)
        setc(cr, col); cr.set_line_width(w); cr.stroke()
    cat(cr, 330, 630, 1.3, fur="#e0a050", facing="right")
    # one forepaw up, patting the ribbon end
    limb(cr, [(334, 606), (348, 596), (358, 602)], 6.5, "#e0a050", 1.6)
    circle(cr, 359, 602, 4.4); fs(cr, "#e0a050", 1.4)
    light(cr, 500, 420, 260, "warm", 0.18)
