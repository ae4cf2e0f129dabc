"""On Christmas Eve the children have left a bowl of rice pudding with a knob of butter in the
whitewashed cow stable; the old nisse eats it happily on a hay bale while they peek in at the
door, and the cat and the mice hope for a spoonful."""
import math
from lib import *
from lib_extra import mouse, stool, goat, flour_sack, hen

NAME = "Rice pudding in the stable"


def draw(cr, rng):
    # whitewashed walls with a fieldstone base, heavy beams
    cr.rectangle(0, 0, 960, 470); setc(cr, "#e6e0d2"); cr.fill()
    for i in range(90):
        x, y = rng.uniform(0, 960), rng.uniform(20, 380)
        ellipse(cr, x, y, rng.uniform(10, 30), rng.uniform(4, 8)); setc(cr, "#cfc6b2", 0.7); cr.fill()
    # the fieldstones show through the whitewash here and there, with old cracks
    for i in range(26):
        x, y = rng.uniform(0, 960), rng.uniform(40, 370)
        ellipse(cr, x, y, rng.uniform(14, 26), rng.uniform(8, 13)); fs(cr, "#d8d0c0", 1.0, ink="#b8ae98")
    for i in range(12):
        x, y = rng.uniform(0, 960), rng.uniform(30, 360)
        cr.move_to(x, y)
        for k in range(4):
            x, y = x + rng.uniform(-10, 14), y + rng.uniform(6, 16)
            cr.line_to(x, y)
        setc(cr, "#a89e88"); cr.set_line_width(1.1); cr.stroke()
    for j in range(3):
        for i in range(20):
            ellipse(cr, i * 52 + (j % 2) * 26 - 10, 400 + j * 26, 26, 13)
            fs(cr, rng.choice(["#a6a39c", "#b8b4aa", "#94918a"]), 1.2)
    beams(cr, 24, "#5a3c28", posts=(300, 700))
    # the door stands open on the left with blue moonlight; the children crowd into the doorway
    cr.rectangle(14, 130, 196, 340); fs(cr, "#1d2c5a", 2)
    cr.save(); cr.rectangle(14, 130, 196, 340); cr.clip()
    vgrad(cr, 14, 130, 196, 340, [(0, "#15244a"), (1, "#4a5f97")])
    stars(cr, rng, 24, 14, 130, 210, 300, big=2)
    moon(cr, 60, 180, 16, crescent=True, sky_col="#1a2a52")
    fir(cr, 176, 392, 130, "#2f5a4a", lw=1.2)
    ground(cr, 380, "#c9d6ea", "#9fb2d0", x0=14, x1=210, wave=2)
    # the big sister holds her little brother back by the shoulder
    person(cr, 140, 478, 1.5, child=True, facing="right", coat="#3a5a8c", hat="#f3e8cf",
           pose="point", lean=18, tilt=8)
    person(cr, 62, 480, 1.6, child=True, facing="right", coat="#c8802e", hat="bobble", skirt=True,
           lean=10, tilt=14, grab=(None, (118, 380)), mouth="o")
    cr.restore()
    # the door leaf swung in against the wall, a third child peering round its edge
    poly(cr, [(210, 130), (262, 150), (262, 490), (210, 470)]); fs(cr, "#8a5a34", 2)
    for k in range(1, 4):
        line(cr, 210, 130 + k * 85, 262, 150 + k * 85, "ink", 1)
    wreath(cr, 236, 220, 18)
    person(cr, 244, 482, 1.3, child=True, facing="right", coat="#2f6a3c", hat="red", scarf="#e8c25a",
           arms="clap", lean=12, tilt=16, mouth="open")
    poly(cr, [(206, 134), (212, 134), (212, 472), (206, 472)]); fs(cr, "#6a4426", 1.2)
    # snow the children have brought in on their boots
    smooth(cr, [(10, 476), (60, 466), (140, 468), (214, 474), (250, 488), (170, 494), (70, 492)]); fs(cr, "#e8eef8", 1.2)
    smooth(cr, [(60, 484), (120, 480), (180, 486), (120, 490)]); setc(cr, "#b8c6de", 0.8); cr.fill()
    # a small window with frost flowers
    room_window(cr, rng, 420, 90, 110, 90, kind="deep", frame="#d9c8a8", curtains=None, houses=False,
                deco="star")
    # cow stalls along the right wall: two cows and a goat look on
    room_window(cr, rng, 790, 110, 100, 80, kind="deep", frame="#d9c8a8", curtains=None, houses=False, view="barn")
    cow(cr, 800, 470, 1.3, facing="left", body="#f2ede2", patches="#3a3030")
    cow(cr, 970, 470, 1.2, facing="left", body="#a8643a", patches="#f2ede2")
    stall(cr, 700, 960, 470, 64)
    # the feed chest and the sacks of oats against the wall, the milk churn beside them
    cr.rectangle(520, 392, 176, 80); fs(cr, "#9a6a3a", 1.8)
    cr.rectangle(514, 384, 188, 12); fs(cr, "#7a4e2a", 1.6)
    for bx in (540, 676):
        cr.rectangle(bx - 5, 396, 10, 76); fs(cr, "#5a5a62", 1.2)
    rrect(cr, 600, 412, 16, 12, 3); fs(cr, "#5a5a62", 1.0)
    flour_sack(cr, 566, 386, 1.3, col="#d8c8a0", mark="#7a5a2a", tilt=-0.08)
    flour_sack(cr, 640, 386, 1.15, col="#c9b890", mark=None, tilt=0.12)
    rrect(cr, 318, 380, 52, 92, 10); fs(cr, "#c8ccd4", 1.8)
    rrect(cr, 326, 366, 36, 18, 4); fs(cr, "#b0b4bc", 1.6)
    for yy in (400, 450):
        line(cr, 318, yy, 370, yy, "#8a8e98", 2)
    # the hay rack over the stalls and a shelf of tins and rope
    cr.rectangle(720, 230, 230, 10); fs(cr, "wood", 1.4)
    cr.rectangle(720, 330, 230, 10); fs(cr, "wood", 1.4)
    for k in range(16):
        line(cr, 726 + k * 14, 240, 734 + k * 14, 330, "wood_dk", 3)
    hay_pile(cr, rng, 835, 236, 200, 40)
    shelf(cr, rng, 40, 200, 110, items=("tin", "basket", "bottle"))
    cr.arc(150, 60, 18, 0, 2 * math.pi); setc(cr, "#a07a4a"); cr.set_line_width(4); cr.stroke()
    cr.arc(150, 60, 12, 0, 2 * math.pi); setc(cr, "#a07a4a"); cr.set_line_width(3); cr.stroke()
    # tools and tack on the wall: halters on pegs, a pitchfork and a rake
    for i, c in enumerate(("red", "#3a5a8c", "#8a5a34")):
        px = 560 + i * 36
        circle(cr, px, 200, 3); fs(cr, "wood_dk", 1.0)
        cr.move_to(px, 200); cr.curve_to(px - 18, 230, px - 10, 262, px, 262)
        cr.curve_to(px + 10, 262, px + 18, 230, px, 200)
        setc(cr, "ink"); cr.set_line_width(5); cr.stroke_preserve(); setc(cr, c); cr.set_line_width(3); cr.stroke()
    limb(cr, [(716, 470), (706, 250)], 4, "wood_lt", 1.2)
    for k in (-10, 0, 10):
        line(cr, 706 + k, 250, 704 + k * 1.3, 216, "#6a6e78", 2.6)
    line(cr, 696, 252, 716, 248, "#6a6e78", 3)
    limb(cr, [(354, 470), (346, 260)], 4, "wood_lt", 1.2)
    cr.rectangle(326, 250, 40, 8); fs(cr, "wood", 1.2)
    for k in range(6):
        line(cr, 329 + k * 7, 258, 329 + k * 7, 268, "wood", 2)
    # straw floor
    cr.rectangle(0, 470, 960, 170); setc(cr, "#d9b86a"); cr.fill()
    for i in range(800):
        x, y = rng.uniform(0, 960), rng.uniform(474, 640)
        a = rng.uniform(-1, 1)
        line(cr, x, y, x + 14 * a, y - 5, rng.choice(["#ecd080", "#9a7838", "#f4e0a0", "#b8954a"]), 1.5)
    # the hens are up late too, pecking at the oats spilled from the sheaf
    hen(cr, 120, 586, 1.3, 1)
    hen(cr, 196, 612, 1.1, -1, "#f2ede2")
    for i in range(14):
        circle(cr, 130 + rng.uniform(0, 80), 600 + rng.uniform(0, 20), 1.8); fs(cr, "#e0b850", 0.5)
    # the lantern on the post lights the feast
    lantern(cr, 300, 230, 1.2, hanging=True)
    glow(cr, 420, 470, 300, "warm", 0.35)
    # the nisse on his hay bale with the bowl of rice pudding on his knees
    hay_bale(cr, 424, 620, 204, 80)
    # he holds the bowl in his lap and lifts a heaped spoon, eyes shut with bliss
    e = elf(cr, 400, 552, 2.25, facing="right", legs="sit", beard=True, coat="#7b8a9a", cap="red",
            lean=-4, tilt=-8, eyes_closed=True, grab=((459, 526), (450, 466)))
    bowl(cr, 466, 531, 94, "white", "rice", "blue")
    grip(cr, e, "lhand")
    hx, hy = e["rhand"]
    limb(cr, [(hx + 2, hy + 16), (hx + 4, hy - 10)], 3.5, "wood_lt", 1.0)
    ellipse(cr, hx + 5, hy - 15, 8, 5); fs(cr, "wood_lt", 1.0)
    ellipse(cr, hx + 5, hy - 18, 6, 4); fs(cr, "#f6efe0", 0.8)
    circle(cr, hx + 6, hy - 21, 2.4); fs(cr, "#f0c040", 0.6)
    grip(cr, e, "rhand")
    for k in range(2):
        cr.move_to(462 + k * 22, 504)
        cr.curve_to(456 + k * 22, 490, 470 + k * 22, 482, 462 + k * 22, 466)
        setc(cr, "white", 0.7); cr.set_line_width(1.8); cr.stroke()
    # what the children also brought: a jug of milk and a candle on a stool
    seat = stool(cr, 590, 610, 50, 56)
    jug(cr, 574, seat[1] - 2, 38, "white", "blue")
    candle(cr, 610, seat[1] - 2, 30, 9, col="red")
    glow(cr, 610, seat[1] - 44, 70, "warm", 0.4)
    # the cat waits, mice creep up for crumbs, a hen dozes on the beam
    cat(cr, 310, 610, 1.3, facing="right", fur="#d9883c")
    mouse(cr, 660, 632, 1.1, -1)
    mouse(cr, 690, 626, 0.9, -1, "#b0aaa0")
    bird(cr, 560, 54, 1.5, kind="sparrow")
    bird(cr, 520, 54, 1.3, kind="sparrow", facing="left")
    hay_pile(cr, rng, 840, 640, 260, 80)
    bucket(cr, 760, 600, 1.1, milk=True)
    # Pibbo has burrowed into the hay in the rack, only half of him showing
    penguin(cr, 880, 232, 0.52, facing="left")
    for k in range(9):
        x = 862 + k * 4.5
        line(cr, x, 236, x + (k % 3 - 1) * 6, 222 + (k % 2) * 4, ("#ecd080", "#b8954a")[k % 2], 1.6)
    # the Christmas sheaf of oats hung from the beam for the sparrows
    line(cr, 430, 40, 430, 250, "#8a6a3a", 1.6)
    for k in range(17):
        a = -0.9 + k * 0.11
        line(cr, 430, 270, 430 + 60 * math.sin(a), 270 - 44 * math.cos(a) * 1.0 - 4, ("#e8c870", "#c8a050")[k % 2], 2.2)
        circle(cr, 430 + 62 * math.sin(a), 266 - 46 * math.cos(a), 3.2); fs(cr, "#e0b850", 0.8)
    for k in range(9):
        line(cr, 430 + (k - 4) * 2.5, 268, 430 + (k - 4) * 4.5, 330, "#c8a050", 2.4)
    rrect(cr, 420, 262, 20, 10, 3); fs(cr, "red", 1.2)
    bird(cr, 470, 226, 1.3, kind="sparrow", facing="left")
    goat(cr, 716, 566, 1.25, -1, "#b89a78")
