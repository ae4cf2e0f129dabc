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


def D(y):
    """One scale for every grown-up on the square, from where their feet stand."""
    return depth(y, 312, 620, 1.08)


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

    # middle distance, by the tree: two neighbours stop to chat, a grandfather gives a boy a heart
    person(cr, 566, 446, D(446) * 1.05, facing="right", coat="#4a6a4a", hat="cap", scarf=None, arms="hold",
           tilt=6, mouth="laugh", build=0.9)
    person(cr, 612, 450, D(450) * 1.05, facing="left", coat="#c8802e", hat=None, hair="#3a2a22",
           hairstyle="bun", scarf="#3a5a8c", skirt=True, arms="point", mouth="open", turn="three")
    gp = person(cr, 440, 470, D(470) * 1.05, facing="right", coat="#9a5a3a", old=True, arms="hold", lean=14,
                hat="#3a3a44", scarf="#e8dcc0", grab=(None, (468, 422)), mouth="smile", build=1.15)
    kid = person(cr, 484, 474, D(474) * 1.05, child=True, facing="left", coat="#b5442f", hat=None,
                 hair="#e0b060", hairstyle="curls", scarf="#3a6a9a", grab=(None, (472, 426)), tilt=-12,
                 mouth="o")
    heart(cr, 470, 428, 14, "#b87238", 1.0)
    grip(cr, gp, "rhand"); grip(cr, kid, "rhand")

    # right: the hot-almond stand, a plank over two barrels, the copper pot steaming in the middle
    bx, py = 830, 426
    # the almond man stands behind his plank, stirring the sugar as it crackles
    person(cr, bx + 34, 448, D(448) * 1.15, facing="left", coat="#2f6a3c", apron="#e8dcc0", hat="#b5442f",
           old=True, scarf=None, build=1.2, lean=6, grab=(None, (bx + 8, py - 14)), mouth="smile")
    line(cr, bx + 8, py - 14, bx - 16, py + 4, "wood_dk", 3)
    barrel(cr, bx - 70, 478, 40, 48); barrel(cr, bx + 70, 478, 40, 48)
    rrect(cr, bx - 100, py, 200, 10, 2); fs(cr, "wood_lt", 1.6)
    pot(cr, bx - 28, py, 48, col="#b0603a", steam=True)
    # paper cones of almonds stand ready in a little rack at the near end
    cr.rectangle(bx - 94, py - 10, 30, 10); fs(cr, "wood_dk", 1.2)
    for i in range(3):
        cx = bx - 88 + i * 10
        cr.move_to(cx - 4, py - 8); cr.line_to(cx, py - 20); cr.line_to(cx + 4, py - 8); cr.close_path()
        fs(cr, "#f4ece0", 1.0)
        circle(cr, cx, py - 20, 2.2); fs(cr, "#a0643a", 0.8)

    # buying hot almonds: the almond man leans over with a cone, a woman holds out her coins,
    # her son tugs at her coat to hurry
    person(cr, 700, 478, D(478), facing="right", coat="#5a3a6a", hat=None, hair="#8a5a30", hairstyle="ponytail", skirt=True, lean=10,
           grab=(None, (734, 424)), mouth="smile")
    circle(cr, 734, 426, 3); fs(cr, "gold", 0.8)
    person(cr, 668, 482, D(482), child=True, facing="right", coat="#3a8a8a", hat="cap", scarf=None, legs="walk",
           grab=(None, (684, 432)), tilt=-10, mouth="open")
    # a boy pulls his mum by the hand towards the toy cart; she laughs and lets herself be pulled
    mum = person(cr, 412, 486, D(486), facing="left", coat="#3a5a8c", skirt=True, hat="#b5442f", legs="walk",
                 lean=-6, grab=(None, (382, 446)), mouth="laugh")
    boy = person(cr, 366, 488, D(488), child=True, facing="left", coat="#c8802e", hat="#2f6a3c", scarf=None, legs="run",
                 lean=16, grab=((384, 448), None), arms="point", look_back=True, mouth="grin")

    # front left: the gingerbread hut, nearest the viewer, with a queue
    top = hut(cr, 150, 525, 220, 200)
    for i in range(7):
        hx = 65 + i * 28
        line(cr, hx, top + 10, hx, top + 22 + (i % 2) * 12, "ink", 1)
        heart(cr, hx, top + 32 + (i % 2) * 12, 24, "#b87238", 1.2)
        cr.move_to(hx - 6, top + 30 + (i % 2) * 12); cr.line_to(hx + 6, top + 30 + (i % 2) * 12)
        setc(cr, "white"); cr.set_line_width(1.4); cr.stroke()
    # the gingerbread nisse leans over his counter with a bag of hearts for the lady paying
    ge = elf(cr, 196, 470, 0.95, facing="right", coat="#6d7f96", apron="white", lean=10,
             grab=(None, (246, 428)), mouth="smile")
    t1 = counter(cr, 150, 525, 220, 80)
    cookies(cr, rng, 190, t1, 60)
    cake(cr, 90, t1, 44, kind="ring")
    hut_roof(cr, 150, top, 220, "#8a4a2e")
    cr.move_to(238, 428); cr.line_to(254, 428); cr.line_to(252, 452); cr.line_to(240, 452); cr.close_path()
    fs(cr, "#f4ece0", 1.2)
    heart(cr, 246, 446, 9, "#b87238", 0.8)
    grip(cr, ge, "rhand")
    # she holds out her coins; her little girl on tiptoe points at the biggest heart
    pay = person(cr, 292, 560, D(560), facing="left", coat="#7a3a5a", skirt=True, hat=None, hair="#5a3a22",
                 hairstyle="bun", scarf="gold",
                 lean=8, grab=(None, (266, 448)), mouth="smile")
    circle(cr, 264, 450, 3.4); fs(cr, "gold", 0.9)
    grip(cr, pay, "rhand")
    person(cr, 338, 580, D(580), child=True, facing="left", coat="#4f8f50", hat=None, hair="#b8602e",
           hairstyle="plaits", scarf="#e8dcc0", skirt=True, legs="tiptoe",
           arms="point", tilt=-14, mouth="o")

    # a father and his daughter at the elf's tray: she points out her heart, he holds her other hand
    fa = person(cr, 596, 610, D(610), facing="left", turn="three", coat="#2f4a6a", hat="cap", scarf="#c8802e",
                build=1.15,
                grab=(None, (556, 552)), mouth="smile")
    girl = person(cr, 530, 612, D(612), child=True, facing="left", coat="#e06a7a", hat="#f3ece0",
                  scarf=None, hair="#c8902e", hairstyle="plaits",
                  grab=((554, 552), (504, 536)), tilt=-8, mouth="laugh")
    # her little brother squeezes in behind, up on his toes to see which one she takes
    person(cr, 488, 566, D(566) * 0.95, child=True, facing="right", coat="#3a6a9a", hat=None, hair="#3a2a22",
           hairstyle="fringe", scarf="#e8c25a", legs="tiptoe", arms="point", tilt=-10, mouth="grin", build=1.1)
    e = elf(cr, 442, 628, 1.0, facing="right", coat="#b5442f", cap="green", legs="tiptoe", tilt=-10,
            grab=((466, 560), (480, 556)), mouth="smile")
    tray(cr, e)
    grip(cr, e, "rhand"); grip(cr, girl, "rhand"); grip(cr, fa, "rhand")
    # a couple clinking cups of mulled wine, glasses meeting between them
    g = person(cr, 690, 600, D(600), facing="right", coat="#7a3a3a", skirt=True, hat="#6a8ab0", tilt=-6,
               grab=(None, (718, 506)), mouth="laugh")
    h2 = person(cr, 762, 604, D(604), facing="left", coat="#5a4a3a", legs="stand", scarf="green", tilt=6,
                hair="#2a2220", hairstyle="crop", build=1.14,
                grab=(None, (732, 504)), mouth="open")
    glass(cr, 716, 518, 18, "#8a1a2a"); glass(cr, 734, 516, 18, "#8a1a2a")
    grip(cr, g, "rhand"); grip(cr, h2, "rhand")
    # a shopper passing close by with her basket of bread; the dog has found its smell
    b = person(cr, 104, 632, D(632), facing="right", coat="#6a3a5a", hat="#2f6a3c", skirt=True, legs="walk",
               arms="hold", scarf="white", look_back=True, mouth="o")
    basket(cr, b["rhand"][0] + 6, b["rhand"][1] + 24, 56, content="bread")
    grip(cr, b, "rhand")
    lamp_post(cr, 30, 630, 190, wreath=True)
    lamp_post(cr, 935, 630, 190, wreath=True)
    dog(cr, 214, 634, 0.85, facing="left", fur="#3a2e2a")
    # a barrel of door wreaths for sale by the lamp post, stood upright in it
    for wx, wy, bw in ((852, 566, "red"), (894, 562, "gold"), (872, 556, "#3a5a8c")):
        wreath(cr, wx, wy, 19, bow=bw, berries=True)
    barrel(cr, 872, 632, 62, 58, "#7a4a2a")
    snowfall(cr, rng, 140)
