"""On Christmas Eve the children have left a bowl of rice pudding with a knob of butter in the
whitewashed cow stable; the old nisse eats it happily on a hay bale while they peek in at the
door, and the cat and the mice hope for a spoonful."""
import math
from lib import *
from lib_extra import mouse, stool, goat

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
    # the door ajar on the left with blue moonlight and the children peeking in
    cr.rectangle(20, 150, 150, 320); fs(cr, "#1d2c5a", 2)
    cr.save(); cr.rectangle(20, 150, 150, 320); cr.clip()
    vgrad(cr, 20, 150, 150, 320, [(0, "#15244a"), (1, "#4a5f97")])
    stars(cr, rng, 20, 20, 150, 170, 300, big=2)
    ground(cr, 380, "#c9d6ea", "#9fb2d0", x0=20, x1=170, wave=2)
    person(cr, 70, 470, 1.0, child=True, facing="right", coat="#c8802e", hat="bobble", skirt=True,
           arms=((6, -58), (12, -54)), lean=8, tilt=12)
    person(cr, 124, 462, 0.95, child=True, facing="right", coat="#3a5a8c", hat="#f3e8cf",
           pose="point", lean=14, tilt=6)
    cr.restore()
    poly(cr, [(170, 150), (220, 170), (220, 490), (170, 470)]); fs(cr, "#8a5a34", 2)
    for k in range(1, 4):
        line(cr, 170, 150 + k * 80, 220, 170 + k * 80, "ink", 1)
    poly(cr, [(20, 470), (170, 470), (240, 560), (-40, 560)]); setc(cr, "#9fb2d0", 0.35); cr.fill()
    # a small window with frost flowers
    room_window(cr, rng, 420, 90, 110, 90, kind="deep", frame="#d9c8a8", curtains=None, houses=False,
                deco="star")
    # cow stalls along the right wall: two cows and a goat look on
    room_window(cr, rng, 790, 110, 100, 80, kind="deep", frame="#d9c8a8", curtains=None, houses=False)
    cow(cr, 800, 470, 1.3, facing="left", body="#f2ede2", patches="#3a3030")
    cow(cr, 970, 470, 1.2, facing="left", body="#a8643a", patches="#f2ede2")
    stall(cr, 700, 960, 470, 64)
    goat(cr, 640, 470, 1.1, -1, "#b89a78")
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
    limb(cr, [(250, 470), (262, 250)], 4, "wood_lt", 1.2)
    for k in (-10, 0, 10):
        line(cr, 262 + k, 250, 264 + k * 1.3, 216, "#6a6e78", 2.6)
    line(cr, 252, 252, 272, 248, "#6a6e78", 3)
    limb(cr, [(354, 470), (346, 260)], 4, "wood_lt", 1.2)
    cr.rectangle(326, 250, 40, 8); fs(cr, "wood", 1.2)
    for k in range(6):
        line(cr, 329 + k * 7, 258, 329 + k * 7, 268, "wood", 2)
    # a horseshoe over the door for luck
    cr.arc(95, 128, 16, 0.3, math.pi - 0.3); setc(cr, "#6a6e78"); cr.set_line_width(6); cr.stroke()
    # straw floor
    cr.rectangle(0, 470, 960, 170); setc(cr, "#d9b86a"); cr.fill()
    for i in range(800):
        x, y = rng.uniform(0, 960), rng.uniform(474, 640)
        a = rng.uniform(-1, 1)
        line(cr, x, y, x + 14 * a, y - 5, rng.choice(["#ecd080", "#9a7838", "#f4e0a0", "#b8954a"]), 1.5)
    poly(cr, [(20, 470), (170, 470), (240, 560), (-40, 560)]); setc(cr, "#9fb2d0", 0.3); cr.fill()
    # the lantern on the post lights the feast
    lantern(cr, 300, 230, 1.2, hanging=True)
    glow(cr, 420, 470, 300, "warm", 0.35)
    # the nisse on his hay bale with the bowl of rice pudding on his knees
    hay_bale(cr, 440, 590, 170, 70)
    # he holds the bowl in his lap and lifts a heaped spoon, eyes shut with bliss
    e = elf(cr, 420, 530, 1.9, facing="right", legs="sit", beard=True, coat="#7b8a9a", cap="red",
            lean=-4, tilt=-8, eyes_closed=True, grab=((470, 508), (462, 456)))
    bowl(cr, 476, 512, 80, "white", "rice", "blue")
    grip(cr, e, "lhand")
    hx, hy = e["rhand"]
    limb(cr, [(hx + 2, hy + 16), (hx + 4, hy - 10)], 3.5, "wood_lt", 1.0)
    ellipse(cr, hx + 5, hy - 15, 8, 5); fs(cr, "wood_lt", 1.0)
    ellipse(cr, hx + 5, hy - 18, 6, 4); fs(cr, "#f6efe0", 0.8)
    circle(cr, hx + 6, hy - 21, 2.4); fs(cr, "#f0c040", 0.6)
    grip(cr, e, "rhand")
    for k in range(2):
        cr.move_to(470 + k * 20, 490)
        cr.curve_to(464 + k * 20, 476, 478 + k * 20, 470, 470 + k * 20, 456)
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
    wreath(cr, 500, 300, 28)
