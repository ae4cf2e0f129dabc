"""In the lamplit workshop the elves saw, hammer and paint the toys; finished ones wait on the
shelves and a rocking horse gets its last coat of red."""
import math
from lib import *
from lib_extra import (toy_train, saw, crate, rocking_horse, doll, jack_in_box, spinning_top, blocks,
                       sail_boat, soldier)

NAME = "The elves' workshop"


def hammer(cr, x, y, angle=0.0, s=1.0):
    cr.save(); cr.translate(x, y); cr.rotate(angle); cr.scale(s, s)
    limb(cr, [(0, 8), (0, -30)], 4, "wood_lt", 1.2)
    rrect(cr, -10, -38, 20, 9, 2); fs(cr, "#6a6e76", 1.3)
    cr.restore()


def duck_on_wheels(cr, x, y, s=1.0, col="#edc64a"):
    """A wooden pull-along duck on red wheels, string trailing, facing right."""
    cr.save(); cr.translate(x, y); cr.scale(s, s)
    cr.move_to(-22, -14); cr.curve_to(-34, -12, -40, -2, -46, 0)
    setc(cr, "ink"); cr.set_line_width(1.2); cr.stroke()
    cr.rectangle(-20, -16, 40, 6); fs(cr, "wood_lt", 1.2)
    for wx in (-13, 13):
        circle(cr, wx, -7, 7); fs(cr, "red", 1.3)
        circle(cr, wx, -7, 2); fs(cr, "gold", 0)
    smooth(cr, [(-20, -22), (-26, -34), (-10, -30), (10, -28), (16, -20), (6, -14), (-14, -14)]); fs(cr, col, 1.4)
    circle(cr, 16, -38, 9); fs(cr, col, 1.4)
    limb(cr, [(12, -30), (14, -24)], 7, col, 0)
    poly(cr, [(24, -40), (33, -37), (24, -34)]); fs(cr, "#e8742a", 1.1)
    circle(cr, 18, -40, 1.6); fs(cr, "ink", 0)
    cr.move_to(-10, -24); cr.curve_to(-4, -18, 4, -20, 6, -26); setc(cr, shade(col, 0.75)); cr.set_line_width(1.6); cr.stroke()
    cr.restore()


def toy_cart(cr, x, y, s=1.0, col="#d9b88a"):
    """An unpainted toy cart still being built, base centre (x, y): three wheels on, the
    fourth lying beside it."""
    cr.save(); cr.translate(x, y); cr.scale(s, s)
    cr.rectangle(-26, -30, 52, 18); fs(cr, col, 1.5)
    line(cr, -26, -22, 26, -22, shade(col, 0.8), 1)
    poly(cr, [(26, -28), (40, -20), (40, -16), (26, -16)]); fs(cr, shade(col, 0.9), 1.2)
    for wx in (-16, 16):
        circle(cr, wx, -9, 9); fs(cr, shade(col, 0.85), 1.4)
        circle(cr, wx, -9, 2.5); fs(cr, "wood_dk", 0)
    ellipse(cr, 52, -3, 9, 3.5); fs(cr, shade(col, 0.85), 1.2)
    cr.restore()


def boat_hull(cr, x, y, s=1.0, col="#d9b88a"):
    """A boat hull fresh from the plane, no paint or sail yet; its mast lies beside it."""
    cr.save(); cr.translate(x, y); cr.scale(s, s)
    smooth(cr, [(-34, -22), (30, -22), (38, -28), (28, -6), (-26, -4), (-36, -14)]); fs(cr, col, 1.5)
    for k in range(2):
        cr.move_to(-30, -16 + k * 6); cr.curve_to(-10, -12 + k * 5, 14, -12 + k * 5, 32, -17 + k * 6)
        setc(cr, shade(col, 0.8)); cr.set_line_width(1); cr.stroke()
    limb(cr, [(-40, -2), (20, -3)], 3, "wood_lt", 1.0)
    cr.restore()


def draw(cr, rng):
    wall(cr, rng, 440, col="#c7a57a", pattern="planks", panel=False)
    floor(cr, 440, "#8a6040", vanish=480)
    # window on the night, with snow falling outside
    room_window(cr, rng, 40, 70, 150, 180, kind="night", curtains="#2f6a3c", deco="star", view="forest")
    # tool board: outlines of the tools on a pegboard
    rrect(cr, 230, 60, 200, 150, 4); fs(cr, "#d9c29a", 1.8)
    for i in range(6):
        for j in range(4):
            circle(cr, 246 + i * 34, 76 + j * 36, 1.6); fs(cr, "#8a6a48", 0)
    saw(cr, 250, 110, 0.0, 1.1)
    hammer(cr, 352, 150, 0.2, 1.1)
    hammer(cr, 390, 150, -0.1, 0.9)
    for k, (px, py) in enumerate(((260, 170), (290, 176))):
        limb(cr, [(px, py), (px + 6, py + 26)], 3, ("#b5442f", "#3a5a8c")[k], 1.0)
    # shelves of finished toys
    cr.rectangle(470, 60, 470, 10); fs(cr, "wood_dk", 1.6)
    cr.rectangle(470, 170, 470, 10); fs(cr, "wood_dk", 1.6)
    cr.rectangle(470, 280, 470, 10); fs(cr, "wood_dk", 1.6)
    # top shelf: every finished toy a different one
    toy_horse(cr, 500, 170, 0.95, "red")
    doll(cr, 556, 170, 1.05, "#3a5a8c", "#e0b040")
    jack_in_box(cr, 612, 170, 0.9, "#2f6a3c")
    spinning_top(cr, 672, 170, 1.0, "red", "gold")
    blocks(cr, 720, 170, 1.0)
    teddy(cr, 806, 170, 0.95, "#c8904a")
    rocking_horse(cr, 868, 170, 0.36, "#3a5a8c", "white")
    soldier(cr, 918, 170, 0.95)
    # lower shelf: a train, boat, duck and drum, and one toy that is not a toy at all
    toy_train(cr, 545, 280, 0.85)
    ball(cr, 628, 280, 17, "blue", "gold")
    sail_boat(cr, 690, 280, 1.0)
    duck_on_wheels(cr, 775, 280, 1.0)
    penguin(cr, 836, 282, 0.66, facing="left")
    drum(cr, 895, 280, 0.7, "#2f6a3c")
    for i in range(5):
        x = 500 + i * 80
        bauble(cr, x, 70, 9, ("red", "gold", "green", "blue_lt", "red")[i])
    wall_hanging(cr, 435, 250, 0.75, "calendar")
    lamp_hanging(cr, 430, 0, 1.3, "#2f6a3c")
    glow(cr, 430, 360, 320, "warm", 0.25)
    # the big workbench: the carpenter nails the last wheel on a cart, holding it steady
    e0 = elf(cr, 562, 470, 1.4, facing="right", turn="three", coat="#6d7f96", apron="#e8dcc0",
             lean=6, tilt=4, grab=((590, 410), (600, 384)), build=1.12, cap_flop=0.7)
    cr.rectangle(230, 420, 520, 22); fs(cr, "wood_lt", 2)
    for lx in (250, 710):
        cr.rectangle(lx, 442, 18, 120); fs(cr, "wood", 1.8)
    # a closed front of tool drawers under the top, so the carpenter stands behind the bench
    cr.rectangle(246, 442, 482, 84); fs(cr, "wood", 1.8)
    for i in range(4):
        dx = 262 + i * 116
        for j in range(2):
            rrect(cr, dx, 450 + j * 36, 104, 30, 3); fs(cr, shade("wood", 1.12), 1.3)
            rrect(cr, dx + 40, 462 + j * 36, 24, 6, 3); fs(cr, "gold_dk", 1.0)
    rrect(cr, 262 + 2 * 116 + 8, 454, 34, 14, 1); fs(cr, "paper", 1.0)
    line(cr, 262 + 2 * 116 + 13, 461, 262 + 2 * 116 + 36, 461, "ink", 1.0)
    cr.rectangle(250, 520, 478, 12); fs(cr, "wood_dk", 1.6)
    toy_cart(cr, 614, 420, 1.0)
    grip(cr, e0, "lhand")
    hammer(cr, e0["rhand"][0], e0["rhand"][1] + 4, 0.7, 1.2)
    grip(cr, e0, "rhand")
    for k in range(3):
        line(cr, 620 + k * 8, 378 - k * 6, 626 + k * 9, 372 - k * 7, "ink", 1.2)
    for i, c in enumerate(("red", "blue", "gold", "green")):
        cx = 672 + i * 22
        ellipse(cr, cx, 412, 10, 4); fs(cr, c, 1.2)
        cr.rectangle(cx - 10, 400, 20, 12); fs(cr, shade(c, 0.9), 1.2)
        ellipse(cr, cx, 400, 10, 4); fs(cr, c, 1.2)
    limb(cr, [(680, 394), (692, 370)], 3, "wood_lt", 1.0)
    boat_hull(cr, 318, 420, 1.1)
    for i in range(3):
        rrect(cr, 400 + i * 4, 408 - i * 8, 90, 8, 1); fs(cr, "#d9b88a", 1.2)
    for k, (nx, ny) in enumerate(((500, 416), (508, 414), (514, 417))):
        line(cr, nx, ny, nx + 6, ny - 2, "#6a6e76", 1.6)
    # sawing elf kneeling on his plank: one hand holds it down, the other drives the saw
    # through the overhanging end, and the sawdust drifts down from the cut
    top, front, bot = 540, 548, 564
    for lx in (44, 150):
        limb(cr, [(lx + 6, bot), (lx + 18, 604)], 6, shade("wood", 0.8), 1.3)
    poly(cr, [(4, top), (300, top), (296, front), (0, front)]); fs(cr, "#e6c896", 1.4)
    cr.rectangle(0, front, 296, bot - front); fs(cr, "#d9b88a", 1.6)
    for gx, gy in ((20, 554), (96, 558), (176, 553), (250, 558)):
        cr.move_to(gx, gy); cr.curve_to(gx + 14, gy - 3, gx + 26, gy + 3, gx + 40, gy)
        setc(cr, "#b8905e"); cr.set_line_width(1.0); cr.stroke()
    ellipse(cr, 296, (front + bot) / 2, 3, (bot - front) / 2); fs(cr, "#c8a070", 1.0)
    e = elf(cr, 104, top, 1.4, facing="right", pose="kneel", coat="#b0603a", lean=14,
            grab=((146, 537), (157, 506)), mouth="o", tilt=14, cap_flop=1.1, apron="#e8dcc0", cap="#2f6a3c")
    hx, hy = e["rhand"]
    cut_x = 222
    ang = math.atan2(top - hy, cut_x - hx)

    def blade():
        poly(cr, [(4, -6), (148, -2), (148, 5), (4, 9)]); fs(cr, "#c3cad2", 1.4)
        for k in range(20):
            tx = 8 + k * 7
            poly(cr, [(tx, 9 - k * 0.2), (tx + 3.5, 12.5 - k * 0.2), (tx + 7, 9 - k * 0.2)], close=False)
            setc(cr, "ink"); cr.set_line_width(1.0); cr.stroke()

    # the blade runs in the plank's own plane, so the plank hides it where it cuts
    for clip in ((0, 0, 960, top + 0.5), (0, bot, 960, 200)):
        cr.save(); cr.rectangle(*clip); cr.clip()
        cr.translate(hx, hy); cr.rotate(ang); blade()
        if clip[1] == 0:
            line(cr, 14, -1, 60, 1, "white", 1.4, 0.7)
        cr.restore()
    cr.save(); cr.translate(hx, hy); cr.rotate(ang)
    rrect(cr, -12, -10, 20, 22, 6); fs(cr, "red", 1.4)
    rrect(cr, -7, -4, 8, 9, 3); fs(cr, shade("red", 0.7), 0.8)
    cr.restore()
    grip(cr, e, "rhand")
    grip(cr, e, "lhand")
    # the kerf: a dark slit across the top and down the face
    poly(cr, [(cut_x - 1, top), (cut_x + 5, top), (cut_x + 2, front + 1), (cut_x - 2, front + 1)])
    fs(cr, "#5a3a20", 0.8)
    line(cr, cut_x, front, cut_x + 1, bot - 5, "#5a3a20", 2)
    # the trestle's near legs and its beam under the plank
    cr.rectangle(24, bot, 160, 10); fs(cr, "wood", 1.5)
    for (lx, fx) in ((36, 16), (170, 192)):
        limb(cr, [(lx, bot + 4), (fx, 618)], 7, "wood", 1.4)
    # sawdust streaming from the cut and heaping on the floor
    for i in range(46):
        t = rng.random()
        x = cut_x + rng.uniform(-5, 5) + t * rng.uniform(-8, 16)
        y = bot + 4 + t * 56
        circle(cr, x, y, rng.uniform(1.2, 2.6)); fs(cr, "#f0d7a4", 0.6, ink="#b8905e")
    smooth(cr, [(196, 630), (212, 619), (232, 614), (252, 620), (268, 630)]); fs(cr, "#ecd09a", 1.2, ink="#b8905e")
    for i in range(14):
        x, y = 10 + rng.uniform(0, 250), 596 + rng.uniform(0, 36)
        cr.arc(x, y, rng.uniform(3, 5), 0, 4); setc(cr, "#e3c28e"); cr.set_line_width(1.6); cr.stroke()
    rrect(cr, 286, 608, 52, 13, 2); fs(cr, "#d9b88a", 1.3)
    # the rocking horse being painted, by a girl elf on a stool
    rocking_horse(cr, 830, 610, 1.2, "red")
    e2 = elf(cr, 700, 620, 1.35, facing="right", arms="reach", coat="#4f8f50", girl=True, apron="white")
    hx, hy = e2["rhand"]
    limb(cr, [(hx - 8, hy + 8), (hx + 22, hy - 14)], 3, "wood_lt", 1.0)
    ellipse(cr, hx + 24, hy - 16, 4, 3); fs(cr, "red", 1.0)
    cr.rectangle(620, 604, 30, 24); fs(cr, "red", 1.4)
    ellipse(cr, 635, 604, 15, 5); fs(cr, "red_dk", 1.2)
    # an old elf checking the list, the cat and Pibbo testing a toy
    e3 = elf(cr, 420, 612, 1.3, facing="right", beard=True, arms="hold", coat="#8a5a6a", cap="red_dk")
    scroll(cr, e3["rhand"][0] + 8, e3["rhand"][1] + 6, 40, 60, 0.1)
    ball(cr, 520, 626, 16, "red", "white")
    cat(cr, 300, 630, 1.0, fur="#3a3a40", sleeping=True)
