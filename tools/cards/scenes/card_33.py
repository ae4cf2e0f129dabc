"""The Christmas market on the town square: wooden stalls with gingerbread hearts, candles,
toys and hot gløgg, a big lit tree in the middle and the townsfolk strolling between."""
from lib import *
import cairo
from lib_extra import string_lights, bunting

NAME = "The Christmas market"


def hut(cr, x, y, w, h, roof="#8a4a2e", side=40):
    """Peaked wooden hut seen a little from the side: a side wall recedes to the left."""
    top = y - h
    poly(cr, [(x - w / 2 - side, top + 18), (x - w / 2, top), (x - w / 2, y), (x - w / 2 - side, y - 14)])
    fs(cr, shade("wood", 0.8), 1.6)
    for k in range(1, 6):
        yy = top + k * h / 6
        line(cr, x - w / 2 - side, yy + 14 - k * 2, x - w / 2, yy, "ink", 0.8)
    cr.rectangle(x - w / 2, top, w, h); fs(cr, "#4a2e24", 1.6)
    for px in (x - w / 2, x + w / 2 - 12):
        cr.rectangle(px, top, 12, h); fs(cr, "wood", 1.6)
    return top


def hut_roof(cr, x, top, w, roof, side=40):
    poly(cr, [(x - w / 2 - side - 14, top + 26), (x - w / 2 - 14, top + 8), (x - 20, top - 56),
              (x - side - 20, top - 44)]); fs(cr, shade(roof, 0.8), 1.6)
    poly(cr, [(x - w / 2 - 14, top + 8), (x - 20, top - 56), (x + w / 2 + 20, top + 8)]); fs(cr, roof, 1.8)
    for k in range(1, 5):
        t = k / 5
        line(cr, x - w / 2 - 14 + t * (w / 2 - 6), top + 8 - t * 64, x + w / 2 + 20 - t * (w / 2 + 40),
             top + 8 - t * 64, "ink", 0.8)
    poly(cr, [(x - w / 2 - 14, top + 8), (x - 20, top - 56), (x + w / 2 + 20, top + 8), (x + w / 2 + 8, top - 2),
              (x - 20, top - 46), (x - w / 2 - 4, top - 2)]); fs(cr, "snow", 1.2)
    string_lights(cr, x - w / 2 - 8, top + 12, x + w / 2 + 14, top + 12, 12, int(w / 22))


def counter(cr, x, y, w, h, col="wood_lt"):
    cr.rectangle(x - w / 2, y - h, w, h); fs(cr, col, 1.8)
    for k in range(1, 4):
        line(cr, x - w / 2, y - h + k * h / 4, x + w / 2, y - h + k * h / 4, "ink", 0.8)
    rrect(cr, x - w / 2 - 6, y - h - 8, w + 12, 10, 2); fs(cr, "wood", 1.6)
    return y - h - 8


def awning_cart(cr, x, y, w, h):
    """A handcart with a striped awning on two poles, big spoked wheels."""
    top = y - h
    for px in (x - w / 2 + 4, x + w / 2 - 12):
        cr.rectangle(px, top, 8, h - 20); fs(cr, "wood", 1.4)
    n = 7
    sw = (w + 30) / n
    for i in range(n):
        x0 = x - w / 2 - 15 + i * sw
        poly(cr, [(x0, top - 10), (x0 + sw, top - 10), (x0 + sw, top + 14), (x0, top + 14)])
        fs(cr, ("#c23a30", "#f4ece0")[i % 2], 1.2)
        cr.arc(x0 + sw / 2, top + 14, sw / 2, 0, 3.1416); fs(cr, ("#c23a30", "#f4ece0")[i % 2], 1.2)
    poly(cr, [(x - w / 2 - 15, top - 10), (x - w / 2 + 5, top - 28), (x + w / 2 - 5, top - 28),
              (x + w / 2 + 15, top - 10)]); fs(cr, "snow", 1.2)


def cart_base(cr, x, y, w, h):
    cr.rectangle(x - w / 2, y - h - 20, w, h); fs(cr, "#6a8a5a", 1.6)
    for k in range(1, 3):
        line(cr, x - w / 2 + k * w / 3, y - h - 20, x - w / 2 + k * w / 3, y - 20, "ink", 0.8)
    for wx in (x - w / 3, x + w / 3):
        circle(cr, wx, y - 16, 16); fs(cr, "#7a4a2a", 1.6)
        for a in range(6):
            import math
            line(cr, wx, y - 16, wx + 14 * math.cos(a * 1.047), y - 16 + 14 * math.sin(a * 1.047), "ink", 1)
        circle(cr, wx, y - 16, 3); fs(cr, "gold", 1)
    line(cr, x + w / 2, y - h, x + w / 2 + 40, y - 4, "wood", 4)
    return y - h - 20


def tent(cr, x, y, w, h):
    """A canvas market tent: ridged peak, scalloped valance, tied-back flaps."""
    top = y - h
    poly(cr, [(x - w / 2, top + 20), (x + w / 2, top + 20), (x + w / 2, y), (x - w / 2, y)])
    fs(cr, "#3a2a30", 1.4)
    return top


def tent_front(cr, x, y, w, h):
    top = y - h
    poly(cr, [(x - w / 2 - 10, top + 22), (x, top - 50), (x + w / 2 + 10, top + 22)]); fs(cr, "#efe6d2", 1.8)
    for k in (-0.5, 0, 0.5):
        line(cr, x, top - 50, x + k * w * 0.9, top + 22, shade("#efe6d2", 0.8), 1.2)
    for i in range(8):
        x0 = x - w / 2 - 10 + i * (w + 20) / 8
        cr.arc(x0 + (w + 20) / 16, top + 22, (w + 20) / 16, 0, 3.1416); fs(cr, "#2f6a3c", 1.2)
    # flaps tied back
    poly(cr, [(x - w / 2 - 10, top + 22), (x - w / 2 + 14, top + 30), (x - w / 2 + 2, y - 40), (x - w / 2 - 10, y)])
    fs(cr, "#e3d8c0", 1.4)
    poly(cr, [(x + w / 2 + 10, top + 22), (x + w / 2 - 14, top + 30), (x + w / 2 - 2, y - 40), (x + w / 2 + 10, y)])
    fs(cr, "#e3d8c0", 1.4)
    poly(cr, [(x - 14, top - 40), (x, top - 50), (x + 14, top - 40), (x, top - 44)]); fs(cr, "snow", 1)
    line(cr, x, top - 50, x, top - 70, "ink", 2)
    poly(cr, [(x, top - 70), (x + 18, top - 64), (x, top - 58)]); fs(cr, "red", 1.2)


def mitten(cr, x, y, col, s=1.0):
    smooth(cr, [(x - 6 * s, y), (x + 6 * s, y), (x + 7 * s, y + 14 * s), (x, y + 20 * s), (x - 7 * s, y + 14 * s)])
    fs(cr, col, 1.2)
    ellipse(cr, x - 8 * s, y + 9 * s, 3.5 * s, 5 * s); fs(cr, col, 1.0)
    cr.rectangle(x - 6 * s, y, 12 * s, 4 * s); fs(cr, "white", 1.0)


def barrel(cr, x, y, w, h, col="#8a5a34"):
    smooth(cr, [(x - w / 2, y - h), (x + w / 2, y - h), (x + w / 2 + 5, y - h / 2), (x + w / 2, y),
                (x - w / 2, y), (x - w / 2 - 5, y - h / 2)]); fs(cr, col, 1.6)
    for f in (0.2, 0.8):
        line(cr, x - w / 2 - 3, y - h * f, x + w / 2 + 3, y - h * f, "#4a4a55", 2.4)
    ellipse(cr, x, y - h, w / 2, 6); fs(cr, shade(col, 1.15), 1.4)


def tray(cr, a, w=56):
    hx, hy = a["rhand"]
    rrect(cr, hx - w / 2, hy - 6, w, 7, 2); fs(cr, "wood_lt", 1.4)
    for i in range(4):
        heart(cr, hx - w / 2 + 9 + i * 13, hy - 13, 13, "#b87238", 1.0)


def draw(cr, rng):
    sky(cr, "night", 0, 300)
    stars(cr, rng, 60, y1=160, big=4)
    church(cr, 520, 250, 180, 70, lit=True, style="stone", roof="#8c3b2e")
    town(cr, rng, -20, 380, 300, 1.25, lit=True, style="market")
    town(cr, rng, 640, 990, 300, 1.25, lit=True, style="harbour")
    cr.rectangle(0, 296, 960, 344); setc(cr, "#d9dce4"); cr.fill()
    for j in range(14):
        yy = 300 + j * 26
        off = (j % 2) * 20
        for i in range(-1, 26):
            ellipse(cr, i * 40 + off, yy, 17, 10); setc(cr, "#c4c8d2"); cr.fill()
    ground(cr, 300, "#eef0f5", rng=rng, wave=2, bottom=318)
    bunting(cr, 0, 150, 480, 120, 40, 16)
    bunting(cr, 480, 120, 960, 150, 40, 16)
    xmas_tree(cr, rng, 480, 370, 260, pot=False, shape="full", tiers=5, snow=True,
              deco=("lights", "bows", "cones"), top="star")

    # back left: the toy cart under its striped awning
    awning_cart(cr, 285, 395, 150, 120)
    elf(cr, 300, 352, 0.7, facing="left", beard=True, arms="wave", coat="#8a5a6a")
    ct = cart_base(cr, 285, 395, 150, 40)
    toy_horse(cr, 240, ct, 0.45, "red"); teddy(cr, 275, ct, 0.5); drum(cr, 305, ct, 0.45, "green")
    # Pibbo has hopped up among the toys and stands as still as one of them
    penguin(cr, 336, ct, 0.42, facing="left")
    # back right: the canvas tent with candles and woollen mittens
    tent(cr, 690, 392, 150, 120)
    
    person(cr, 738, 372, 0.55, facing="left", arms="hold", coat="#7a3a5a", skirt=True, apron="white",
           hat="#e8dcc0")
    tt = counter(cr, 690, 392, 150, 24, "#b0603a")
    for i in range(6):
        candle(cr, 630 + i * 23, tt, 14 + (i % 3) * 4, 7, col=("red", "candle", "gold", "green")[i % 4],
               lit=i % 2 == 0, holder=None, glow_r=14)
    tent_front(cr, 690, 392, 150, 120)
    for i in range(4):
        mitten(cr, 636 + i * 24, 316, ("#b5442f", "#e8dcc0", "#2f6a3c", "#3a5a8c", "gold")[i], 0.8)

    # middle distance: strollers overlapping around the tree
    mids = [(560, 436, "right", "#4a6a4a", "bobble", False), (600, 440, "left", "#c8802e", "#3a3a44", True)]
    for i, (mx, my, fc, co, ht, sk) in enumerate(mids):
        person(cr, mx, my, 0.55 + 0.02 * i, facing=fc, coat=co, hat=ht, skirt=sk,
               arms=("wave", "hold", "hips")[i], legs=("walk", "stand")[i % 2],
               build=0.9 + 0.05 * i)
    person(cr, 520, 452, 0.4, child=True, facing="right", coat="#b5442f", hat="bobble", arms="up", legs="run")

    # right: the hot-almond stand, a plank over two barrels, the copper pot steaming in the middle
    bx = 830
    # the almond man stands behind his plank, stirring the sugar as it crackles
    person(cr, bx + 64, 448, 0.98, facing="left", coat="#2f6a3c", apron="#e8dcc0", hat="#b5442f", old=True,
           scarf=None, build=1.2, lean=6, grab=(None, (bx + 14, 380)))
    line(cr, bx + 14, 380, bx - 12, 404, "wood_dk", 3)
    barrel(cr, bx - 60, 478, 50, 70); barrel(cr, bx + 60, 478, 50, 70)
    rrect(cr, bx - 100, 400, 200, 12, 2); fs(cr, "wood_lt", 1.6)
    pot(cr, bx - 24, 400, 60, col="#b0603a", steam=True)
    # paper cones of almonds stand ready in a little rack at the near end
    cr.rectangle(bx - 94, 388, 34, 12); fs(cr, "wood_dk", 1.2)
    for i in range(3):
        cx = bx - 88 + i * 11
        cr.move_to(cx - 5, 390); cr.line_to(cx, 376); cr.line_to(cx + 5, 390); cr.close_path()
        fs(cr, "#f4ece0", 1.0)
        circle(cr, cx, 376, 2.4); fs(cr, "#a0643a", 0.8)

    # queueing for hot almonds, and more strollers in the middle of the square
    person(cr, 735, 482, 0.68, facing="right", coat="#5a3a6a", hat="#e8dcc0", arms="hold", build=1.1)
    person(cr, 700, 488, 0.5, child=True, facing="right", coat="#3a8a8a", hat="bobble", arms="reach")
    person(cr, 488, 478, 0.62, facing="right", coat="#9a5a3a", hair="#3a2a22", arms="hold", legs="walk",
           build=0.9)
    person(cr, 645, 470, 0.6, facing="left", coat="#4a4a5a", old=True, arms="down", legs="walk", glasses=True)
    # a boy tugging his mum towards the toy cart
    person(cr, 400, 466, 0.66, facing="left", coat="#3a5a8c", skirt=True, hat="#b5442f", legs="walk",
           arms=((-4, -30), (16, -36)))
    person(cr, 372, 470, 0.6, child=True, facing="left", coat="#c8802e", hat="bobble", legs="run",
           arms=((-14, -36), (14, -30)), lean=0.25)

    # front left: the gingerbread hut, nearest the viewer, with a queue
    top = hut(cr, 150, 525, 220, 200)
    for i in range(7):
        hx = 65 + i * 28
        line(cr, hx, top + 10, hx, top + 22 + (i % 2) * 12, "ink", 1)
        heart(cr, hx, top + 32 + (i % 2) * 12, 24, "#b87238", 1.2)
        cr.move_to(hx - 6, top + 30 + (i % 2) * 12); cr.line_to(hx + 6, top + 30 + (i % 2) * 12)
        setc(cr, "white"); cr.set_line_width(1.4); cr.stroke()
    elf(cr, 130, 470, 1.0, facing="right", arms="hold", coat="#6d7f96", apron="white")
    t1 = counter(cr, 150, 525, 220, 80)
    cookies(cr, rng, 200, t1, 80)
    cake(cr, 90, t1, 44, kind="ring")
    hut_roof(cr, 150, top, 220, "#8a4a2e")
    person(cr, 395, 560, 0.95, facing="left", coat="#4a5a4a", old=True, arms="hold", build=1.2)
    person(cr, 340, 556, 0.9, facing="left", coat="#7a3a5a", skirt=True, hat="#e8dcc0", arms="hold",
           scarf="gold", look_back=True)
    c = person(cr, 288, 560, 0.68, child=True, facing="left", coat="#4f8f50", hat="#b5442f", arms="reach")

    # father with his daughter on his shoulders
    fa = person(cr, 560, 605, 1.1, facing="front", coat="#2f4a6a", hat="#3a3a44", arms=((-12, -68), (12, -68)),
           build=1.15)
    # she sits astride his neck: his head stays in front of her, her boots dangle on his chest
    hx, hy = fa["head"]
    cr.save()
    cr.rectangle(0, 0, W, H)
    ellipse(cr, hx, hy + 4, 22, 26)
    cr.set_fill_rule(cairo.FILL_RULE_EVEN_ODD); cr.clip()
    person(cr, hx, hy - 2, 0.95, child=True, facing="front", coat="#e06a7a", hat="bobble", legs="sit",
           arms="up", mouth="open")
    cr.restore()
    # a couple clinking cups of mulled wine, glasses meeting between them
    g = person(cr, 672, 600, 1.05, facing="right", coat="#7a3a3a", skirt=True, hat="#e8dcc0", tilt=-6,
               grab=(None, (704, 500)))
    h2 = person(cr, 746, 604, 1.12, facing="left", coat="#5a4a3a", legs="stand", scarf="green", tilt=6,
                grab=(None, (716, 498)))
    glass(cr, 702, 512, 18, "#8a1a2a"); glass(cr, 718, 510, 18, "#8a1a2a")
    grip(cr, g, "rhand"); grip(cr, h2, "rhand")
    # an elf holding his tray of ginger hearts up to the little girl on her father's shoulders
    e = elf(cr, 446, 626, 1.0, facing="right", coat="#b5442f", cap="green", legs="tiptoe", tilt=-14,
            grab=((470, 552), (484, 548)))
    tray(cr, e)
    grip(cr, e, "rhand")
    # a shopper passing close by with her basket of bread; the dog has found its smell
    b = person(cr, 104, 632, 1.08, facing="right", coat="#6a3a5a", hat="#2f6a3c", skirt=True, legs="walk",
               arms="hold", scarf="white", look_back=True)
    basket(cr, b["rhand"][0] + 6, b["rhand"][1] + 24, 56, content="bread")
    grip(cr, b, "rhand")
    lamp_post(cr, 30, 630, 190, wreath=True)
    lamp_post(cr, 935, 630, 190, wreath=True)
    dog(cr, 214, 634, 0.85, facing="left", fur="#3a2e2a")
    sledge(cr, 860, 634, 0.85, col="#b5442f", load=["green", "red"])
    snowfall(cr, rng, 140)
