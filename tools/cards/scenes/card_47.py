"""The elves' secret den in the attic under the sloping roof: beds made of shoe boxes, a spool
for a table, a thimble stool and a candle stub; the elves get ready for bed while a mouse
friend reads along and the moon looks in at the round window."""
import math
from lib import *
from lib_extra import mouse

NAME = "The elves' den"


def spool(cr, x, y, w=70, h=60, thread="red"):
    """A wooden cotton reel standing at (x, y), used as a table."""
    ellipse(cr, x, y - 4, w / 2, 8); fs(cr, "wood_lt", 1.4)
    cr.rectangle(x - w * 0.36, y - h + 8, w * 0.72, h - 12); fs(cr, thread, 1.4)
    for k in range(6):
        yy = y - h + 14 + k * (h - 22) / 5
        line(cr, x - w * 0.36, yy, x + w * 0.36, yy, shade(thread, 0.8), 1)
    ellipse(cr, x, y - h + 6, w / 2, 8); fs(cr, "wood_lt", 1.4)
    return y - h + 2


def box_bed(cr, x, y, w=160, h=50, col="#d9623a", quilt="#3a5a8c"):
    """A shoe box turned into a bed, base centre (x, y); returns the pillow point."""
    cr.rectangle(x - w / 2, y - h, w, h); fs(cr, col, 1.8)
    cr.rectangle(x - w / 2, y - h - 4, w, 8); fs(cr, shade(col, 1.2), 1.4)
    return (x - w / 2 + 30, y - h - 4)


def quilt(cr, x0, x1, y, col="#3a5a8c"):
    smooth(cr, [(x0, y), (x0 + 10, y - 22), ((x0 + x1) / 2, y - 30), (x1 - 6, y - 20), (x1 + 4, y + 10),
                (x0 - 4, y + 10)])
    fs(cr, col, 1.6)
    for i in range(int((x1 - x0) / 20)):
        circle(cr, x0 + 14 + i * 20, y - 8, 2.5); fs(cr, "white", 0)


def draw(cr, rng):
    # sloping attic roof boards and a plank floor
    cr.rectangle(0, 0, 960, 640); setc(cr, "#a07850"); cr.fill()
    for i in range(-10, 30):
        x = i * 48
        line(cr, x, 0, x + 200, 480, "#8a6440", 3)
    # rafters
    for rx in (80, 420, 760):
        poly(cr, [(rx, 0), (rx + 40, 0), (rx + 260, 480), (rx + 220, 480)]); fs(cr, "#4a2e1a", 1.6)
    # the round window with the moon
    circle(cr, 600, 150, 80); fs(cr, "#e8d4a8", 2)
    circle(cr, 600, 150, 68); setc(cr, "#14203d"); cr.fill()
    cr.save(); circle(cr, 600, 150, 68); cr.clip()
    stars(cr, rng, 20, 530, 80, 670, 220, big=2)
    moon(cr, 620, 130, 22)
    cr.restore()
    line(cr, 532, 150, 668, 150, "#e8d4a8", 5)
    line(cr, 600, 82, 600, 218, "#e8d4a8", 5)
    circle(cr, 600, 150, 68); fs(cr, None, 1.6)
    poly(cr, [(540, 200), (660, 200), (760, 480), (440, 480)]); setc(cr, "#c8d6f0", 0.12); cr.fill()
    # floor
    cr.rectangle(0, 470, 960, 170); setc(cr, "#9a6a42"); cr.fill()
    for i in range(5):
        line(cr, 0, 470 + i * 36, 960, 470 + i * 36, "#7a4e2c", 1.6)
    # a washing line with tiny socks and mittens
    cr.move_to(40, 120); cr.curve_to(200, 170, 300, 170, 420, 120)
    setc(cr, "ink"); cr.set_line_width(1.2); cr.stroke()
    for i, c in enumerate(("red", "green", "white", "red", "gold", "blue")):
        t = (i + 1) / 7
        x = 40 + 380 * t
        y = 120 + 50 * 4 * t * (1 - t) * 0.9
        poly(cr, [(x - 6, y), (x + 6, y), (x + 6, y + 20), (x + 12, y + 26), (x + 10, y + 32), (x - 6, y + 28)])
        fs(cr, c, 1.2)
    # a big old trunk and a giant boot give the scale
    cr.rectangle(700, 300, 260, 180); fs(cr, "#3a5a6a", 2)
    for k in (720, 930):
        cr.rectangle(k, 300, 14, 180); fs(cr, "gold_dk", 1.4)
    rrect(cr, 800, 380, 30, 36, 4); fs(cr, "gold", 1.4)
    smooth(cr, [(20, 480), (20, 260), (70, 240), (130, 260), (140, 420), (260, 430), (270, 480)])
    fs(cr, "#6a4430", 2)
    for k in range(5):
        line(cr, 34, 280 + k * 26, 126, 280 + k * 26, "#8a6a48", 2)
    # postage stamps pinned up as pictures, a paper star and a sprig of spruce as their tree
    for i, (sx, sy, c) in enumerate(((300, 250, "#c62f2b"), (360, 270, "#3a5a8c"), (420, 240, "#2f6a3c"))):
        cr.rectangle(sx, sy, 44, 54); fs(cr, "white", 1.2)
        cr.rectangle(sx + 5, sy + 5, 34, 44); setc(cr, c); cr.fill()
        if i == 0:
            heart(cr, sx + 22, sy + 28, 18, "white", 0.8)
        elif i == 1:
            star(cr, sx + 22, sy + 26, 10, "gold", lw=0.8, shine=False)
        else:
            fir(cr, sx + 22, sy + 44, 30, col="#8fc08a", lw=0.8, trunk=False, snow=False)
        circle(cr, sx + 22, sy + 2, 2.5); fs(cr, "red", 0.6)
    line(cr, 520, 0, 520, 60, "ink", 1)
    star(cr, 520, 76, 16, "gold", lw=1.2)
    glow(cr, 690, 520, 360, "warm", 0.35)
    ellipse(cr, 880, 470, 34, 14); fs(cr, "#8a5a30", 1.4)
    ellipse(cr, 880, 466, 28, 8); fs(cr, "#5a3a20", 1.0)
    fir(cr, 880, 462, 110, snow=False, trunk=True)
    for k, (dx, dy) in enumerate(((-14, -30), (12, -50), (-6, -70), (8, -20))):
        candle(cr, 880 + dx, 462 + dy, 8, 3, col="red" if k % 2 else "candle", holder=None, glow_r=14)
    # the beds along the floor with sleepy elves
    box_bed(cr, 290, 590, 250, 76, "#d9623a")
    elf(cr, 206, 526, 1.1, facing="right", eyes_closed=True, arms=((10, -36), (24, -70)), legs="sit",
        coat="#6d7f96", cap_flop=-1.0, mouth="open")
    quilt(cr, 196, 404, 532, "#3a5a8c")
    box_bed(cr, 530, 630, 210, 64, "#e8c25a")
    quilt(cr, 452, 620, 576, "#c62f2b")
    ellipse(cr, 458, 552, 28, 15); fs(cr, "white", 1.2)
    circle(cr, 466, 546, 13); fs(cr, "skin", 1.2)
    poly(cr, [(452, 538), (478, 534), (492, 504), (504, 516)]); fs(cr, "red", 1.2)
    circle(cr, 504, 516, 5); fs(cr, "white", 1.0)
    for dx in (-4, 5):
        cr.arc(466 + dx, 546, 2.4, 0.2, 2.9); setc(cr, "ink"); cr.set_line_width(1.2); cr.stroke()
    circle(cr, 470, 551, 2.5); fs(cr, "cheek", 0, a=0.6)
    # the spool table with a candle stub and a thimble cup, elves chatting
    glow(cr, 700, 540, 260, "warm", 0.35)
    top = spool(cr, 720, 620, 100, 84, "#2f6a3c")
    candle(cr, 704, top, 26, 13, col="candle", holder=None, glow_r=110)
    cr.rectangle(730, top - 20, 18, 20); fs(cr, "#c0c4ca", 1.2)
    for k in range(3):
        circle(cr, 735 + (k % 2) * 6, top - 15 + k * 5, 1.4); fs(cr, "#8a8f98", 0)
    e = elf(cr, 640, 626, 1.2, facing="right", arms="hold", coat="#4f8f50", girl=True, legs="stand")
    glass(cr, e["rhand"][0] + 4, e["rhand"][1] + 8, 14, "#c8c0b0")
    # a thimble stool and an old nisse in his nightshirt
    cr.rectangle(810, 582, 46, 44); fs(cr, "#c0c4ca", 1.4)
    for k in range(4):
        for j in range(3):
            circle(cr, 816 + k * 11, 592 + j * 11, 1.6); fs(cr, "#8a8f98", 0)
    ellipse(cr, 833, 582, 23, 7); fs(cr, "#d8dce0", 1.2)
    elf(cr, 833, 582, 1.2, facing="left", legs="sit", beard=True, arms="hold", coat="#f3efe6", cap="red_dk")
    # a book open on the floor and the mouse reading with them
    poly(cr, [(840, 630), (880, 620), (920, 630), (920, 640), (880, 632), (840, 640)]); fs(cr, "paper", 1.4)
    for k in range(3):
        line(cr, 846, 630 + k * 2, 874, 624 + k * 2, "ink", 0.6)
    mouse(cr, 900, 620, 1.1, -1)
    # button rug, a matchbox dresser and a pine-cone lamp
    for i in range(4):
        circle(cr, 120 + i * 34, 610, 14); fs(cr, ("red", "blue", "gold", "green")[i], 1.2)
        for dx, dy in ((-3, -3), (3, -3), (-3, 3), (3, 3)):
            circle(cr, 120 + i * 34 + dx, 610 + dy, 1.4); fs(cr, "ink", 0)
    for j in range(3):
        cr.rectangle(370, 420 - j * 24, 70, 22); fs(cr, "#c8a070", 1.2)
        rrect(cr, 398, 428 - j * 24, 14, 5, 2); fs(cr, "wood_dk", 0.8)
    penguin(cr, 410, 470, 0.7, facing="right")
    # a rope ladder down from a hole in the floorboards above
    cr.rectangle(180, 0, 70, 20); setc(cr, "#2a1a10"); cr.fill()
    for sx in (196, 234):
        line(cr, sx, 10, sx, 200, "#c9a060", 2.2)
    for k in range(6):
        line(cr, 196, 30 + k * 30, 234, 30 + k * 30, "#8a5a34", 3)
