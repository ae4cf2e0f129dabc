"""In the lamplit workshop the elves saw, hammer and paint the toys; finished ones wait on the
shelves and a rocking horse gets its last coat of red."""
import math
from lib import *
from lib_extra import saw, crate

NAME = "The elves' workshop"


def rocking_horse(cr, x, y, s=1.0, col="red", mane="#f3e8cf"):
    """A wooden rocking horse on curved rockers, feet of the rockers at y."""
    cr.save(); cr.translate(x, y); cr.scale(s, s)
    cr.move_to(-80, -22); cr.curve_to(-40, 6, 40, 6, 80, -22)
    setc(cr, "ink"); cr.set_line_width(9); cr.stroke()
    cr.move_to(-80, -22); cr.curve_to(-40, 6, 40, 6, 80, -22)
    setc(cr, "wood_dk"); cr.set_line_width(6); cr.stroke()
    for lx, ly in ((-42, -6), (-24, -4), (26, -4), (44, -6)):
        limb(cr, [(lx * 0.8, -62), (lx, ly)], 8, col, 1.6)
    smooth(cr, [(-48, -70), (-30, -84), (30, -84), (48, -74), (44, -56), (-44, -56)]); fs(cr, col, 1.8)
    poly(cr, [(34, -78), (52, -120), (70, -124), (84, -104), (78, -98), (60, -102), (50, -70)])
    fs(cr, col, 1.8)
    circle(cr, 64, -112, 2.5); fs(cr, "ink", 0)
    for i in range(5):
        ellipse(cr, 46 + i * 3, -118 + i * 10, 6, 8); fs(cr, mane, 1.2)
    poly(cr, [(-48, -74), (-70, -60), (-66, -44), (-50, -64)]); fs(cr, mane, 1.2)
    rrect(cr, -14, -92, 30, 12, 4); fs(cr, "#2f6a3c", 1.4)
    for i in range(4):
        circle(cr, -30 + i * 20, -68, 3.5); fs(cr, "gold", 0.8)
    cr.restore()


def hammer(cr, x, y, angle=0.0, s=1.0):
    cr.save(); cr.translate(x, y); cr.rotate(angle); cr.scale(s, s)
    limb(cr, [(0, 8), (0, -30)], 4, "wood_lt", 1.2)
    rrect(cr, -10, -38, 20, 9, 2); fs(cr, "#6a6e76", 1.3)
    cr.restore()


def toy_train(cr, x, y, s=1.0):
    """A small wooden toy train (engine and one wagon) standing at (x, y), engine on the right."""
    cr.save(); cr.translate(x, y); cr.scale(s, s)
    cr.rectangle(-60, -26, 44, 20); fs(cr, "blue", 1.4)
    cr.rectangle(-56, -36, 36, 10); fs(cr, "gold", 1.2)
    cr.rectangle(-10, -30, 52, 24); fs(cr, "red", 1.4)
    cr.rectangle(-10, -50, 22, 22); fs(cr, "red", 1.4)
    cr.rectangle(-6, -46, 14, 10); fs(cr, "warm", 1.0)
    cr.rectangle(26, -44, 9, 14); fs(cr, "black", 1.2)
    for wx in (-50, -26, 0, 30):
        circle(cr, wx, -6, 7); fs(cr, "black", 1.2)
        circle(cr, wx, -6, 2.5); fs(cr, "gold", 0)
    line(cr, -16, -14, -10, -14, "ink", 2)
    cr.restore()


def draw(cr, rng):
    wall(cr, rng, 440, col="#c7a57a", pattern="planks", panel=False)
    floor(cr, 440, "#8a6040", vanish=480)
    # window on the night, with snow falling outside
    room_window(cr, rng, 40, 70, 150, 180, kind="night", curtains="#2f6a3c", deco="star")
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
    toy_horse(cr, 500, 170, 0.9, "red")
    teddy(cr, 570, 170, 0.9)
    drum(cr, 640, 170, 0.9, "blue")
    for i, c in enumerate(("red", "green", "gold")):
        present(cr, 710 + i * 42, 170, 36, 30 + (i % 2) * 10, c, "white" if c != "gold" else "red")
    toy_horse(cr, 880, 170, 0.9, "blue")
    toy_train(cr, 560, 280, 0.9)
    for i, (c1, c2) in enumerate((("red", "white"), ("blue", "gold"), ("green", "white"))):
        ball(cr, 640 + i * 36, 280, 15, c1, c2)
    teddy(cr, 790, 280, 0.9, "#d9a55a")
    drum(cr, 860, 280, 0.9, "red")
    for i in range(5):
        x = 500 + i * 80
        bauble(cr, x, 70, 9, ("red", "gold", "green", "blue_lt", "red")[i])
    wall_clock(cr, 435, 250, 0.7)
    lamp_hanging(cr, 430, 0, 1.3, "#2f6a3c")
    glow(cr, 430, 360, 320, "warm", 0.25)
    # the big workbench
    e0 = elf(cr, 540, 470, 1.4, facing="front", arms=((-20, -44), (24, -70)), coat="#6d7f96", apron="#e8dcc0")
    cr.rectangle(230, 420, 520, 22); fs(cr, "wood_lt", 2)
    for lx in (250, 710):
        cr.rectangle(lx, 442, 18, 120); fs(cr, "wood", 1.8)
    cr.rectangle(250, 520, 478, 12); fs(cr, "wood", 1.6)
    # on the bench: a horse being hammered, paint pots, planks and a half-built train
    toy_horse(cr, 620, 420, 1.0, "#e8dcc0")
    hammer(cr, e0["rhand"][0], e0["rhand"][1] + 6, 1.2, 1.2)
    for i, c in enumerate(("red", "blue", "gold", "green")):
        cx = 672 + i * 22
        ellipse(cr, cx, 412, 10, 4); fs(cr, c, 1.2)
        cr.rectangle(cx - 10, 400, 20, 12); fs(cr, shade(c, 0.9), 1.2)
        ellipse(cr, cx, 400, 10, 4); fs(cr, c, 1.2)
    limb(cr, [(680, 394), (692, 370)], 3, "wood_lt", 1.0)
    toy_train(cr, 330, 420, 0.8)
    for i in range(3):
        rrect(cr, 400 + i * 4, 408 - i * 8, 90, 8, 1); fs(cr, "#d9b88a", 1.2)
    # sawing elf at a trestle on the left
    for lx in (50, 150):
        limb(cr, [(lx - 16, 580), (lx, 512), (lx + 16, 580)], 5, "wood", 1.2)
    rrect(cr, 10, 500, 200, 14, 2); fs(cr, "#d9b88a", 1.6)
    ellipse(cr, 10, 507, 3, 7); fs(cr, "#c8a070", 1.0)
    e = elf(cr, 250, 590, 1.45, facing="left", arms=((-4, -36), (20, -40)), coat="#b0603a",
            legs="walk", mouth="open")
    hx, hy = e["rhand"]
    poly(cr, [(hx - 6, hy - 4), (hx - 70, hy + 8), (hx - 68, hy + 18), (hx - 4, hy + 12)]); fs(cr, "#b9c0c8", 1.4)
    for k in range(9):
        tx = hx - 66 + k * 7
        line(cr, tx, hy + 18 - k * 0.4, tx + 3, hy + 21 - k * 0.4, "ink", 1.0)
    rrect(cr, hx - 8, hy - 8, 16, 22, 5); fs(cr, "red", 1.4)
    line(cr, 170, 500, 170, 514, "ink", 1.4)
    for i in range(30):
        x, y = 120 + rng.uniform(0, 100), 550 + rng.uniform(0, 70)
        cr.arc(x, y, rng.uniform(3, 6), 0, 4); setc(cr, "#e3c28e"); cr.set_line_width(1.6); cr.stroke()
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
    ball(cr, 520, 626, 16, "blue", "white")
    penguin(cr, 560, 628, 0.62, facing="left")
    cat(cr, 300, 630, 1.0, fur="#3a3a40", sleeping=True)
