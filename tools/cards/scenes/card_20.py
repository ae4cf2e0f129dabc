"""The cook turns from the oven with the roast goose, brown and glossy, while a nisse
brings the red cabbage, the old one whets the carving knife, the smallest waits at the table with
knife and fork up and the dog sits up to beg."""
from lib import *
from lib_extra import flour_sack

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


def roast_goose(cr, x, y, w):
    """The Christmas goose, roasted brown and glossy, legs up in paper frills, on its platter with
    apple halves filled with redcurrant jelly, prunes and parsley."""
    ellipse(cr, x, y - 4, w * 0.52, w * 0.11); fs(cr, "white", 1.6)
    ellipse(cr, x, y - 6, w * 0.44, w * 0.075); setc(cr, "blue_lt"); cr.set_line_width(1.4); cr.stroke()
    base = y - 10
    # the far drumstick first, then the plump body
    limb(cr, [(x + w * 0.16, base - w * 0.16), (x + w * 0.3, base - w * 0.3)], w * 0.09, "#b8692c", 1.5)
    body = [(x - w * 0.36, base), (x - w * 0.4, base - w * 0.12), (x - w * 0.28, base - w * 0.26),
            (x - w * 0.02, base - w * 0.31), (x + w * 0.24, base - w * 0.24), (x + w * 0.34, base - w * 0.1),
            (x + w * 0.3, base)]
    smooth(cr, body, t=0.4); fs(cr, "#c07030", 1.8)
    cr.save(); smooth(cr, body, t=0.4); cr.clip()
    ellipse(cr, x + w * 0.02, base + w * 0.02, w * 0.4, w * 0.1); setc(cr, "#8a4a1e", 0.55); cr.fill()
    ellipse(cr, x - w * 0.08, base - w * 0.2, w * 0.22, w * 0.07); setc(cr, "#e8a050", 0.8); cr.fill()
    ellipse(cr, x - w * 0.12, base - w * 0.23, w * 0.09, w * 0.025); setc(cr, "#fbe0a0", 0.9); cr.fill()
    cr.restore()
    # the breastbone ridge and the tucked wing
    cr.move_to(x - w * 0.3, base - w * 0.2); cr.curve_to(x - w * 0.14, base - w * 0.3, x + w * 0.06, base - w * 0.3, x + w * 0.2, base - w * 0.22)
    setc(cr, "#8a4a1e"); cr.set_line_width(1.3); cr.stroke()
    smooth(cr, [(x - w * 0.3, base - w * 0.06), (x - w * 0.16, base - w * 0.14), (x - w * 0.04, base - w * 0.1),
                (x - w * 0.12, base - w * 0.03)]); fs(cr, "#b0622a", 1.4)
    # the near drumstick and both paper frills
    limb(cr, [(x + w * 0.06, base - w * 0.12), (x + w * 0.2, base - w * 0.28)], w * 0.1, "#c07030", 1.6)
    for fx, fy in ((x + w * 0.21, base - w * 0.3), (x + w * 0.31, base - w * 0.32)):
        cr.save(); cr.translate(fx, fy); cr.rotate(-0.7)
        rrect(cr, -w * 0.03, -w * 0.07, w * 0.06, w * 0.07, 2); fs(cr, "white", 1.2)
        for k in range(4):
            line(cr, -w * 0.03 + k * w * 0.02, -w * 0.07, -w * 0.03 + k * w * 0.02, -w * 0.1, "white", 1.6)
        cr.restore()
    # garnish round the bird
    for gx in (x - w * 0.44, x + w * 0.4):
        smooth(cr, [(gx - 8, base + 2), (gx - 12, base - 6), (gx - 4, base - 12), (gx + 6, base - 10), (gx + 10, base - 2)])
        fs(cr, "#4e8a3a", 1.2)
    for gx in (x - w * 0.3, x - w * 0.08, x + w * 0.18):
        cr.arc(gx, base + 2, 10, 3.14159, 0); cr.close_path(); fs(cr, "#f4e8b8", 1.3)
        circle(cr, gx, base - 2, 4.2); fs(cr, "#c0222e", 0.8)
    for gx in (x - w * 0.2, x + w * 0.05, x + w * 0.3):
        ellipse(cr, gx, base + 3, 5, 3.5); fs(cr, "#3a2030", 1.0)


def christmas_plate(cr, x, y, r, motif, year_mark=True):
    """A blue-and-white Christmas plate hung on the wall, one of the family's yearly set."""
    line(cr, x, y - r - 8, x, y - r + 2, "ink", 1.2)
    circle(cr, x, y - r - 9, 2); fs(cr, "#8a8e98", 0.8)
    circle(cr, x, y, r); fs(cr, "#f6f4ee", 1.5)
    circle(cr, x, y, r - 3); setc(cr, "#2e5a9a"); cr.set_line_width(2.2); cr.stroke()
    cr.save(); circle(cr, x, y, r - 6); cr.clip()
    col = "#3a6aa8"
    if motif == "church":
        cr.rectangle(x - r, y + r * 0.35, 2 * r, r); setc(cr, col); cr.fill()
        cr.rectangle(x - 8, y - 4, 16, 16); setc(cr, col); cr.fill()
        poly(cr, [(x - 10, y - 4), (x, y - r * 0.6), (x + 10, y - 4)]); setc(cr, col); cr.fill()
        for k in range(6):
            circle(cr, x - r * 0.6 + k * r * 0.25, y - r * 0.5 + (k % 2) * 6, 1.2); setc(cr, col); cr.fill()
    elif motif == "sleigh":
        cr.rectangle(x - r, y + r * 0.3, 2 * r, r); setc(cr, col); cr.fill()
        for k in range(3):
            poly(cr, [(x - r * 0.6 + k * 12, y + r * 0.3), (x - r * 0.52 + k * 12, y), (x - r * 0.44 + k * 12, y + r * 0.3)])
            setc(cr, col); cr.fill()
        ellipse(cr, x + 8, y + 6, 10, 5); setc(cr, col); cr.fill()
        circle(cr, x + r * 0.1, y - r * 0.45, r * 0.16); setc(cr, col); cr.fill()
    else:
        for k in range(3):
            poly(cr, [(x - 14 + k * 14, y + r * 0.5), (x - 7 + k * 14, y - r * 0.3 + (k % 2) * 8),
                      (x + k * 14, y + r * 0.5)]); setc(cr, col); cr.fill()
        star(cr, x, y - r * 0.5, 5, col=col, lw=0, shine=False)
    cr.restore()
    if year_mark:
        cr.arc(x, y, r - 9, 3.6, 5.8); setc(cr, "#2e5a9a", 0.6); cr.set_line_width(1.0); cr.stroke()


def begging_dog(cr, x, y, s=1.0, fur="#c89a60", patch="#f2e6d2"):
    """A small dog sitting up on his haunches, front paws up, nose towards the roast (facing right)."""
    cr.save(); cr.translate(x, y); cr.scale(s, s)
    cr.move_to(-12, -6); cr.curve_to(-26, -4, -34, -10, -38, -22)
    setc(cr, "ink"); cr.set_line_width(7); cr.stroke()
    cr.move_to(-12, -6); cr.curve_to(-26, -4, -34, -10, -38, -22)
    setc(cr, fur); cr.set_line_width(4.2); cr.stroke()
    cr.save(); cr.translate(6, -38); cr.rotate(0.22); ellipse(cr, 0, 0, 13, 25); fs(cr, fur, 1.6); cr.restore()
    ellipse(cr, -2, -14, 17, 13); fs(cr, fur, 1.6)
    ellipse(cr, 10, -3, 11, 4); fs(cr, fur, 1.4)
    cr.save(); cr.translate(12, -40); cr.rotate(0.22); ellipse(cr, 0, 0, 6, 15); fs(cr, patch, 0); cr.restore()
    for dx in (0, 6):
        limb(cr, [(12 + dx, -52), (22 + dx, -50), (24 + dx, -42)], 5, fur, 1.3)
    circle(cr, 16, -72, 13); fs(cr, fur, 1.6)
    ellipse(cr, 29, -68, 10, 6.5); fs(cr, patch, 1.4)
    circle(cr, 38, -70, 3); fs(cr, "ink", 0)
    ellipse(cr, 32, -60, 3, 5); fs(cr, "#e07a7a", 1.0)
    smooth(cr, [(6, -82), (0, -78), (-2, -64), (4, -60), (10, -70)]); fs(cr, shade(fur, 0.75), 1.4)
    circle(cr, 21, -76, 2.4); fs(cr, "ink", 0)
    circle(cr, 21.8, -77, 0.8); fs(cr, "white", 0)
    cr.move_to(4, -58); cr.curve_to(12, -54, 22, -56, 26, -60); setc(cr, "red"); cr.set_line_width(3); cr.stroke()
    cr.restore()


def draw(cr, rng):
    wall(cr, rng, 430, col="#cfe0cc", pattern=None, panel=False)
    for i in range(12):
        for j in range(24):
            cr.rectangle(j * 40 + (i % 2) * 20, 250 + i * 15, 38, 13)
            setc(cr, "#f4f6f2" if (i + j) % 5 else "#bcd4e6"); cr.fill()
    floor(cr, 430, "#8a6a4a")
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
    range_stove(cr, 680, 440, 250, 196)
    pot(cr, 622, 244, 66, steam=True)
    pot(cr, 736, 244, 54, "#8a3a2a", steam=True)
    # a checked towel drying on the oven-door rail
    rrect(cr, 752, 352, 34, 56, 3); fs(cr, "#f2ede2", 1.3)
    for k in range(1, 4):
        line(cr, 752 + k * 8.5, 352, 752 + k * 8.5, 408, "#c8402e", 1.6)
        line(cr, 752, 352 + k * 14, 786, 352 + k * 14, "#c8402e", 1.6)
    # the family's Christmas plates, one for each year, between the shelf and the pans
    for i, (cx, cy, m) in enumerate(((300, 200, "church"), (372, 188, "sleigh"), (444, 200, "firs"))):
        christmas_plate(cr, cx, cy, 30 if i != 1 else 34, m)
    shelf(cr, rng, 250, 480, 130, ("pan", "spice", "pan", "bottle"))
    for i, x in enumerate((870, 900, 930)):
        line(cr, x, 230, x, 260, "ink", 1.2)
    ellipse(cr, 880, 290, 26, 30); fs(cr, "#c88a3a", 1.4)
    line(cr, 880, 260, 880, 320, "wood_dk", 3)
    ellipse(cr, 930, 300, 16, 36); fs(cr, "#9a9aa2", 1.4)
    # the carving table, a little back on the left, laid for the feast
    top = table(cr, 170, 450, 488, 92, cloth="white", cloth_hem="red", drape=34)
    for px in (214, 404):
        plate(cr, px, top, 46)
    bowl(cr, 262, top, 70, "white", "potatoes", "blue")
    candlestick(cr, 330, top, 46)
    glass(cr, 372, top, 24)
    jug(cr, 430, top, 40, "white", "blue")
    # the old nisse by the wall sharpens the carving knife on the steel, ready for the roast
    oe = elf(cr, 846, 566, 1.35, facing="left", beard=True, coat="#8a5a6a", apron="cream", tilt=-8,
             grab=((826, 506), (806, 518)), mouth="o")
    line(cr, 826, 506, 778, 520, "ink", 4.4); line(cr, 826, 506, 778, 520, "#b8bcc4", 2.6)
    poly(cr, [(806, 518), (772, 486), (768, 480), (778, 484), (810, 514)]); fs(cr, "#e0e2e8", 1.2)
    line(cr, 806, 518, 816, 528, "wood_dk", 4)
    for k in range(3):
        line(cr, 784 + k * 4, 498 - k * 5, 790 + k * 4, 494 - k * 5, "#fff6d0", 1.2)
    grip(cr, oe, "lhand"); grip(cr, oe, "rhand")
    # a crate of apples and a sack of potatoes by the stove
    flour_sack(cr, 772, 560, 0.8, col="#c8b490", mark="#8a5a34")
    rug(cr, 330, 616, 300, 44, "#b8402e", "cream")
    # the house cat keeps out of the way under the table
    cat(cr, 300, 586, 1.25, fur="#5a5058", sleeping=True)
    # the smallest sits on his chair at the end of the table, knife and fork up, turning to look
    ch = chair(cr, 486, 586, 1.0, facing="left")
    kid = person(cr, ch["seat"][0] + 4, ch["seat"][1], 1.15, facing="left", child=True, legs="sit",
                 coat="#c8402e", hair="#e0b860", look_back=True, scarf=None,
                 arms=((14, -40), (18, -44)))
    for hand, tool in (("lhand", "fork"), ("rhand", "knife")):
        hx, hy = kid[hand]
        line(cr, hx, hy + 4, hx, hy - 24, "#b8bcc4", 2.4)
        if tool == "fork":
            for k in (-3, 0, 3):
                line(cr, hx + k, hy - 24, hx + k, hy - 32, "#b8bcc4", 1.2)
        else:
            ellipse(cr, hx + 1, hy - 28, 2.6, 7); fs(cr, "#d8dae0", 0.9)
        grip(cr, kid, hand)
    # the cook turns from the oven with the pork roast on its platter
    px, py = 606, 520
    c = person(cr, 710, 626, 1.8, facing="left", coat="#4a6a9a", skirt=True, apron="white", hair="#8a5a30",
               lean=6, tilt=6, scarf=None, grab=((px + 66, py + 2), (px - 58, py + 4)))
    roast_goose(cr, px, py + 8, 160)
    for k in range(3):
        cr.move_to(px - 30 + k * 30, py - 50); cr.curve_to(px - 60 + k * 30, py - 80, px - 20 + k * 30, py - 96, px - 46 + k * 30, py - 124)
        setc(cr, "white", 0.55); cr.set_line_width(3.4); cr.stroke()
    for hpos in (c["lhand"], c["rhand"]):
        smooth(cr, [(hpos[0] - 10, hpos[1] + 6), (hpos[0] - 11, hpos[1] - 6), (hpos[0] - 2, hpos[1] - 12),
                    (hpos[0] + 9, hpos[1] - 8), (hpos[0] + 10, hpos[1] + 6)]); fs(cr, "#3a6aa8", 1.4)
        for k in (-4, 2):
            line(cr, hpos[0] + k, hpos[1] - 8, hpos[0] + k + 3, hpos[1] + 5, "#f2e6d2", 1.2)
        cr.rectangle(hpos[0] - 11, hpos[1] + 4, 22, 6); fs(cr, "#f2e6d2", 1.2)
    # the dog sits up and begs under the platter
    begging_dog(cr, 512, 634, 1.2)
    # a nisse brings the bowl of red cabbage to the table, steaming
    bx, by = 166, 588
    pe = elf(cr, 118, 628, 1.45, facing="right", coat="#5a8a5a", apron="white", legs="walk", tilt=-6,
             lean=-4, grab=((bx - 26, by - 10), (bx + 26, by - 10)), girl=True, hair="#b0643a")
    bowl(cr, bx, by, 70, "white", "cabbage", "blue")
    for k in range(2):
        cr.move_to(bx - 10 + k * 18, by - 34); cr.curve_to(bx - 18 + k * 18, by - 48, bx - 2 + k * 18, by - 56, bx - 10 + k * 18, by - 70)
        setc(cr, "white", 0.6); cr.set_line_width(2.4); cr.stroke()
    grip(cr, pe, "lhand"); grip(cr, pe, "rhand")
    # a crate of apples in the near corner, the pail by the door
    cr.rectangle(850, 584, 96, 54); fs(cr, "wood_lt", 1.6)
    for k in range(1, 3):
        line(cr, 850, 584 + k * 18, 946, 584 + k * 18, "wood", 1.2)
    for k in range(6):
        circle(cr, 860 + k * 15, 580 - (k % 2) * 4, 9); fs(cr, "red" if k % 2 else "#d4402e", 1.2)
    bucket(cr, 30, 636, 0.9)
    penguin(cr, 300, 128, 0.5, facing="left")
    light(cr, 610, 330, 300, "#ffb050", 0.22)
