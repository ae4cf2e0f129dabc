"""The cook lifts the golden Christmas roast from the oven while the elves peel and stir."""
from lib import *

NAME = "The Christmas roast"


def range_stove(cr, x, y, w=300, h=230):
    cr.rectangle(x - w / 2, y - h, w, h); fs(cr, "#2e2e34", 2)
    rrect(cr, x - w / 2 - 8, y - h - 12, w + 16, 16, 4); fs(cr, "#4a4a52", 2)
    for i in range(3):
        ellipse(cr, x - w / 3 + i * w / 3, y - h - 12, 30, 6); fs(cr, "#1a1a1e", 1.4)
    # open oven door glowing
    rrect(cr, x - w * 0.42, y - h * 0.78, w * 0.5, h * 0.5, 8); fs(cr, "#ffb050", 2)
    glow(cr, x - w * 0.17, y - h * 0.53, 200, "#ffb050", 0.5)
    for k in range(2):
        line(cr, x - w * 0.4, y - h * 0.62 + k * 36, x + w * 0.06, y - h * 0.62 + k * 36, "#6a4030", 3)
    poly(cr, [(x - w * 0.42, y - h * 0.28), (x + w * 0.08, y - h * 0.28), (x + w * 0.16, y - h * 0.08),
              (x - w * 0.5, y - h * 0.08)]); fs(cr, "#3a3a42", 2)
    rrect(cr, x + w * 0.14, y - h * 0.78, w * 0.3, h * 0.5, 8); fs(cr, "#3a3a42", 2)
    line(cr, x + w * 0.18, y - h * 0.4, x + w * 0.4, y - h * 0.4, "#9a9aa2", 4)
    cr.rectangle(x - 20, y - h - 420, 40, 408); fs(cr, "#2e2e34", 2)


def kitchen_wall(cr):
    """The tiled wall by the window: a plate rack and a rail of pans and spoons."""
    # plate rack: blue-and-white plates standing between rails
    cr.rectangle(30, 262, 210, 78); fs(cr, "#8a5a34", 1.6)
    cr.rectangle(38, 270, 194, 62); fs(cr, "#6e4628", 0)
    for k in range(6):
        px = 58 + k * 31
        ellipse(cr, px, 298, 15, 26); fs(cr, "white", 1.4)
        ellipse(cr, px, 298, 10, 18); setc(cr, "#3a6aa8"); cr.set_line_width(1.6); cr.stroke()
        circle(cr, px, 298, 4); fs(cr, "#3a6aa8", 0)
    line(cr, 32, 318, 238, 318, "#a06a3e", 5)
    rrect(cr, 26, 338, 218, 10, 2); fs(cr, "#8a5a34", 1.6)
    # a rail of copper pans, a ladle, a whisk and a sieve
    line(cr, 262, 270, 470, 270, "#6a6e78", 5)
    for x in (280, 330, 380, 430, 462):
        line(cr, x, 270, x, 286, "ink", 1.4)
    for x, r in ((280, 20), (330, 26)):
        circle(cr, x, 286 + r, r); fs(cr, "#c8743a", 1.6)
        circle(cr, x, 286 + r, r * 0.65); setc(cr, "#e09a5a"); cr.fill()
        line(cr, x, 286 + 2 * r, x, 286 + 2 * r + 34, "#7a4a2a", 5)
    line(cr, 380, 286, 380, 360, "#9a9aa2", 4); ellipse(cr, 380, 366, 14, 9); fs(cr, "#9a9aa2", 1.4)
    for k in range(5):
        cr.move_to(430, 300); cr.curve_to(430 - 12 + k * 6, 330, 430 - 12 + k * 6, 350, 430, 356)
        setc(cr, "#b8b8c0"); cr.set_line_width(1.4); cr.stroke()
    line(cr, 430, 286, 430, 300, "#7a4a2a", 5)
    circle(cr, 462, 312, 16); fs(cr, "#d8d8de", 1.4)
    for k in range(-2, 3):
        line(cr, 462 + k * 5, 298, 462 + k * 5, 326, "#9a9aa2", 0.8)
    # a stencilled calendar heart under the rack
    woven_heart(cr, 140, 392, 40, "red", "white")


def draw(cr, rng):
    wall(cr, rng, 430, col="#cfe0cc", pattern=None, panel=False)
    for i in range(12):
        for j in range(24):
            cr.rectangle(j * 40 + (i % 2) * 20, 250 + i * 15, 38, 13)
            setc(cr, "#f4f6f2" if (i + j) % 5 else "#bcd4e6"); cr.fill()
    floor(cr, 430, "#8a6a4a")
    for i in range(12):
        for j in range(8):
            pass
    line(cr, 830, 90, 950, 90, "wood_dk", 6)
    for i, x in enumerate((845, 870, 895, 920, 940)):
        line(cr, x, 90, x, 104, "ink", 1.2)
        if i % 2 == 0:
            rrect(cr, x - 7, 104, 14, 60, 7); fs(cr, "#9a3a2a", 1.4)
            line(cr, x - 7, 124, x + 7, 124, "#6a2a1a", 1.2)
        else:
            for k in range(5):
                line(cr, x, 104, x - 10 + k * 5, 150, "#5a7a3a", 2)
    paper_chain(cr, 250, 20, 960, 10, 40, ("red", "white"))
    room_window(cr, rng, 40, 50, 170, 150, kind="evening", curtains="#c8402e", candle=True)
    kitchen_wall(cr)
    range_stove(cr, 660, 440)
    pot(cr, 600, 208, 70, steam=True)
    pot(cr, 740, 208, 60, "#8a3a2a", steam=True)
    shelf(cr, rng, 250, 480, 130, ("jar", "plate", "jar", "tin"))
    for i, x in enumerate((870, 900, 930)):
        line(cr, x, 230, x, 260, "ink", 1.2)
    ellipse(cr, 880, 290, 26, 30); fs(cr, "#c88a3a", 1.4)
    line(cr, 880, 260, 880, 320, "wood_dk", 3)
    ellipse(cr, 930, 300, 16, 36); fs(cr, "#9a9aa2", 1.4)
    # the cook with oven gloves carrying the roast pork on its tray
    # the cook bends to lift the roast pork out of the oven on its tray
    tx, ty = 540, 508
    c = person(cr, 440, 625, 1.8, facing="right", coat="#4a6a9a", skirt=True, apron="white", hair="#8a5a30",
               lean=4, tilt=-4, scarf=None, grab=((tx - 44, ty + 2), (tx + 40, ty + 4)))
    hx, hy = tx, ty
    rrect(cr, hx - 80, hy - 4, 160, 12, 4); fs(cr, "#9a9aa2", 1.6)
    roast(cr, hx, hy - 4, 130, "pork")
    for k in range(3):
        cr.move_to(hx - 10 + k * 30, hy - 50); cr.curve_to(hx - 70 + k * 30, hy - 80, hx - 50 + k * 30, hy - 90, hx - 60 + k * 30, hy - 120)
        setc(cr, "white", 0.6); cr.set_line_width(4); cr.stroke()
    for hpos in (c["lhand"], c["rhand"]):
        circle(cr, hpos[0], hpos[1], 8); fs(cr, "red", 1.4)
    # worktable with potatoes and red cabbage, elves helping
    top = table(cr, 20, 300, 520, 100, cloth=None, wood="wood_lt")
    bowl(cr, 90, top, 80, "white", "potatoes", "blue")
    bowl(cr, 200, top, 80, "white", "cabbage", "blue")
    # a little elf peels potatoes into a pail, the peel curling down
    pe = elf(cr, 150, 620, 1.5, facing="right", coat="#5a8a5a", apron="white", tilt=16,
             grab=((176, 556), (190, 548)))
    circle(cr, 180, 552, 10); fs(cr, "#f0d890", 1.2)
    line(cr, 190, 548, 204, 536, "#b8b8c0", 2.4)
    cr.move_to(182, 562); cr.curve_to(196, 580, 176, 592, 196, 604)
    setc(cr, "#c8a060"); cr.set_line_width(3); cr.stroke()
    grip(cr, pe, "lhand"); grip(cr, pe, "rhand")
    bucket(cr, 214, 628, 0.8)
    # the old one smells it coming, eyes shut, hands clasped
    e = elf(cr, 830, 622, 1.6, facing="left", pose="clap", tilt=-16, beard=True, coat="#8a5a6a",
            apron="cream", eyes_closed=True)
    for k in range(3):
        cr.move_to(600 + k * 10, 420 - k * 16)
        cr.curve_to(660 + k * 10, 380 - k * 16, 700 + k * 10, 460 - k * 16, 770, 420 - k * 14)
        setc(cr, "white", 0.6); cr.set_line_width(2.4); cr.stroke()
    basket(cr, 620, 630, 90, "#f0d890")
    dog(cr, 720, 636, 1.1, facing="left", fur="#c89a60")
    penguin(cr, 300, 128, 0.5, facing="left")
    light(cr, 610, 330, 300, "#ffb050", 0.22)
