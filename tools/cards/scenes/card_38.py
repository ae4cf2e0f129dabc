"""On a golden winter afternoon the family arrives at Grandma's little red cottage with a
kick-sled full of presents; Grandma opens her arms in the doorway and her nisse waves from
the roof."""
from lib import *
from lib_extra import string_lights, log_pile

NAME = "Visiting Grandma"


def kicksled(cr, x, y, s=1.0, col="#2f6a3c", facing=-1):
    """A Nordic kick-sled: a chair on long runners, runners' rear end at x, base y; returns the
    seat point and the handle top."""
    cr.save(); cr.translate(x, y); cr.scale(s * facing, s)
    cr.move_to(-10, -3); cr.line_to(120, -3); cr.curve_to(140, -3, 142, -18, 130, -20)
    setc(cr, "ink"); cr.set_line_width(5); cr.stroke()
    cr.move_to(-10, -3); cr.line_to(120, -3); cr.curve_to(140, -3, 142, -18, 130, -20)
    setc(cr, "#8a8f98"); cr.set_line_width(3); cr.stroke()
    limb(cr, [(20, -4), (12, -104)], 4, col, 1.2)
    limb(cr, [(66, -4), (64, -42)], 4, col, 1.2)
    for yy in (-66, -86):
        limb(cr, [(16, yy), (36, yy + 2)], 3, col, 1.0)
    rrect(cr, 14, -48, 58, 8, 3); fs(cr, "wood_lt", 1.2)
    limb(cr, [(0, -104), (26, -104)], 4, col, 1.2)
    cr.restore()
    return {"seat": (x + 44 * s * facing, y - 48 * s), "handle": (x + 12 * s * facing, y - 100 * s)}


def birch(cr, rng, x, y, h):
    """A slim white birch with black marks and fine drooping twigs."""
    bare_tree(cr, rng, x, y, h, "#e8e4da", spread=0.7)
    for i in range(6):
        yy = y - 20 - i * h * 0.12
        line(cr, x - 4, yy, x + 3, yy - 2, "ink", 2)


def draw(cr, rng):
    set_light("right")
    sky(cr, "winter afternoon", 0, 360, cols=("#8fb0d4", "#dcd0b8", "#f7e0a8"))
    sun(cr, 820, 250, 44, "#fff0c0")
    hills(cr, rng, 280, 30, "#f6efe2", "#e0cdb8", bumps=3)
    far_firs(cr, rng, 300, 0, 960, (40, 70), "#7a8a8a", snow=True)
    hills(cr, rng, 340, 20, "#fbf6ee", "#e6d6c4", bumps=2)
    # Grandma's cottage: falu red with white corners
    h = house(cr, 310, 420, 320, 150, "#a8322b", "#3a3a44", windows=2, frame="white", wreath=True,
              smoke=True, curtains="#f3e8cf", candles=True, door_col="#2f6a3c")
    for cx in (150, 470):
        cr.rectangle(cx, 270, 10, 150); fs(cr, "white", 1.2)
    string_lights(cr, 160, 286, 460, 286, 10, 14)
    # the deep snow on the roof, combed by the wind, and icicles along the eaves
    cr.save(); cr.rectangle(180, 150, 270, 68); cr.clip()
    snow_texture(cr, rng, 170, 156, 460, 224, "#d8ccc0")
    cr.restore()
    icicles(cr, rng, 140, 480, 262, 16, 20)
    dx, dy = h["door"]
    # an elf sits on the roof ridge next to the chimney, waving
    elf(cr, 400, 228, 0.8, facing="left", legs="sit", arms="wave", coat="#6d7f96")
    birch(cr, rng, 560, 420, 240)
    birch(cr, rng, 40, 430, 200)
    ground(cr, 420, "#fbf7f0", "#d4c0ae", rng=rng, wave=4)
    fence(cr, -10, 190, 460, 36, "white")
    fence(cr, 380, 640, 460, 36, "white")
    path_track(cr, [(dx, 424), (dx + 20, 470), (dx + 80, 540), (700, 620), (980, 640)], 80, "#eadccc")
    # Grandma in the doorway with open arms, the cat on the step
    person(cr, dx, dy + 4, 1.0, facing="front", skirt=True, old=True, coat="#5a7fb0", apron="white",
           arms="up", scarf=None, glasses=True)
    cat(cr, dx + 40, dy + 10, 0.8, fur="#3a3a40")
    # the family coming up the path: a child running ahead, Father with presents, Mother pushing
    # the kick-sled with the little one on the seat
    person(cr, 360, 520, 1.05, child=True, facing="left", coat="#c8802e", hat="bobble", pose="run",
           arms="up", skirt=True)
    footprints(cr, [(380 + k * 26, 530 + k * 8) for k in range(12)], 1.0)
    tufts(cr, rng, 20, 940, 470, 630, 16)
    f = person(cr, 470, 560, 1.2, facing="left", coat="#2f4a6a", hat="#b5442f", arms="hold", legs="walk")
    present(cr, f["rhand"][0] - 4, f["rhand"][1] + 14, 44, 34, "gold", "red")
    present(cr, f["rhand"][0] - 2, f["rhand"][1] - 18, 30, 24, "green", "white")
    import cairo
    probe = cairo.Context(cairo.ImageSurface(cairo.FORMAT_RGB24, 4, 4))
    hx, hy = kicksled(probe, 840, 616, 1.3, "#b5442f")["handle"]
    m = person(cr, 890, 622, 1.2, facing="left", coat="#7a3a5a", skirt=True, hat="#2f6a3c", scarf="cream",
               legs="walk", lean=14, grab=((hx + 10, hy + 2), (hx - 4, hy)))
    k = kicksled(cr, 840, 616, 1.3, "#b5442f")
    grip(cr, m, "lhand"); grip(cr, m, "rhand")
    sx, sy = k["seat"]
    c = person(cr, sx + 4, sy + 2, 0.9, child=True, facing="left", legs="sit", coat="#4f8f50", hat="#f3e8cf",
               arms="hold")
    cake(cr, c["rhand"][0] - 6, c["rhand"][1] + 4, 36, kind="round")
    dog(cr, 620, 560, 0.9, facing="left", fur="#c8a070")
    # the woodshed and a spruce across the yard, clouds and a flock of birds in the sky
    cr.rectangle(780, 380, 120, 80); fs(cr, "#8a5a34", 1.6)
    poly(cr, [(770, 384), (840, 340), (910, 384)]); fs(cr, "#3a3a44", 1.6)
    poly(cr, [(770, 384), (840, 340), (910, 384), (900, 378), (840, 350), (780, 378)]); fs(cr, "snow", 1.0)
    cr.rectangle(822, 410, 30, 50); fs(cr, "#5a3a20", 1.2)
    log_pile(cr, 930, 460, 2, r=10)
    fir(cr, 640, 430, 130)
    for cx, cy, w in ((200, 70, 150), (600, 110, 120)):
        for ddx, ddy, r in ((0, 0, 1.0), (-0.35, 0.15, 0.7), (0.35, 0.12, 0.75)):
            ellipse(cr, cx + ddx * w, cy + ddy * w * 0.4, w * 0.45 * r, w * 0.16 * r)
            setc(cr, "#fff6e6", 0.75); cr.fill()
    for i in range(6):
        bx, by = 380 + i * 26, 60 + (i % 3) * 12
        cr.move_to(bx - 7, by); cr.curve_to(bx - 3, by - 5, bx - 1, by - 4, bx, by)
        cr.curve_to(bx + 1, by - 4, bx + 3, by - 5, bx + 7, by)
        setc(cr, "ink"); cr.set_line_width(1.4); cr.stroke()
    # letterbox, bird table and garden birds
    limb(cr, [(700, 470), (700, 400)], 5, "wood_dk", 1.2)
    rrect(cr, 680, 372, 40, 30, 8); fs(cr, "red", 1.6)
    ellipse(cr, 700, 372, 22, 5); fs(cr, "snow", 0)
    limb(cr, [(110, 600), (110, 510)], 5, "wood_dk", 1.2)
    cr.rectangle(80, 500, 60, 10); fs(cr, "wood", 1.4)
    poly(cr, [(74, 480), (110, 462), (146, 480)]); fs(cr, "#a8322b", 1.4)
    for bx, k2 in ((92, "bullfinch"), (126, "bluetit")):
        bird(cr, bx, 500, 1.1, kind=k2, facing="left" if bx > 110 else "right")
    bird(cr, 140, 600, 1.3, kind="robin")
    bush(cr, rng, 262, 636, 170, kind="hedge")
    # Pibbo keeps watch on top of the letterbox for Grandma's post
    penguin(cr, 702, 373, 0.5, facing="left")
    # a red mitten somebody dropped on the path
    smooth(cr, [(552, 626), (550, 610), (556, 600), (566, 602), (570, 614), (568, 626)]); fs(cr, "red", 1.2)
    ellipse(cr, 548, 610, 4, 6); fs(cr, "red", 1.0)
    cr.rectangle(550, 624, 20, 6); fs(cr, "cream", 1.0)
    snowfall(cr, rng, 300, size=(1.2, 3.2), alpha=(0.55, 0.95))
    # a flight of birds and traces in the snow
    r2 = rng_for(5000 + 38)
    flock(cr, r2, 300, 60, 7, 8, facing="right")
