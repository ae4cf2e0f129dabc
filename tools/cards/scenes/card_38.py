"""On a golden winter afternoon the family arrives at Grandma's little red cottage with a
kick-sled full of presents; Grandma opens her arms in the doorway and her nisse waves from
the roof."""
import math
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


def sheaf(cr, x, y, h):
    """A sheaf of oats bound to the top of a pole: the birds' Christmas dinner."""
    limb(cr, [(x, y), (x, y - h)], 6, "wood_dk", 1.3)
    top = y - h
    for k in range(-6, 7):
        a = k * 0.11
        x1, y1 = x + math.sin(a) * 54, top - 40 * math.cos(a) + abs(k) * 2
        cr.move_to(x + k * 1.5, top + 30); cr.curve_to(x + k * 2, top, x1, y1 + 10, x1, y1)
        setc(cr, "ink"); cr.set_line_width(3.4); cr.stroke_preserve()
        setc(cr, "#e0b860" if k % 2 else "#c99a48"); cr.set_line_width(2); cr.stroke()
        ellipse(cr, x1, y1 - 2, 3, 6); fs(cr, "#e8c878", 0.9)
    for k in range(-3, 4):
        line(cr, x + k * 3, top + 8, x + k * 4, top + 40, "#c99a48", 2.4)
    rrect(cr, x - 10, top + 4, 20, 9, 3); fs(cr, "#c62f2b", 1.2)
    poly(cr, [(x - 2, top + 10), (x - 14, top + 26), (x - 6, top + 26)]); fs(cr, "#c62f2b", 1.0)
    poly(cr, [(x + 2, top + 10), (x + 14, top + 26), (x + 6, top + 26)]); fs(cr, "#c62f2b", 1.0)


def snow_lantern(cr, x, y, s=1.0):
    """A little pyramid of snowballs with a candle glowing in the gaps."""
    glow(cr, x, y - 34 * s, 70 * s, "warm", 0.5)
    rows = ((4, 0), (3, 1), (2, 2), (1, 3))
    r = 11 * s
    for n, j in rows:
        for i in range(n):
            cx = x + (i - (n - 1) / 2) * r * 2.05
            cy = y - r - j * r * 1.75
            circle(cr, cx, cy, r); fs(cr, "#f8f4ee", 1.2)
            cr.arc(cx, cy, r * 0.8, 0.4, 2.0); setc(cr, "#d4c0ae"); cr.set_line_width(2); cr.stroke()
    # candlelight in the gaps between the balls of the lower rows
    for n, j in rows[:3]:
        for i in range(n - 1):
            cx = x + (i - (n - 1) / 2) * r * 2.05 + r * 1.02
            cy = y - r - j * r * 1.75 + r * 0.1
            poly(cr, [(cx - r * 0.3, cy - r * 0.7), (cx + r * 0.3, cy - r * 0.7), (cx + r * 0.36, cy + r * 0.5),
                      (cx - r * 0.36, cy + r * 0.5)]); fs(cr, "#ffc850", 1.0)
    glow(cr, x, y - 30 * s, 46 * s, "#ffd070", 0.45)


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
    # a lit dormer in the roof, a fieldstone plinth, shutters and a stone step to the door
    poly(cr, [(212, 236), (212, 196), (250, 168), (288, 196), (288, 236)]); fs(cr, "#a8322b", 1.6)
    poly(cr, [(202, 200), (250, 160), (298, 200), (290, 204), (250, 172), (210, 204)]); fs(cr, "#3a3a44", 1.5)
    roof_snow(cr, [(202, 200), (250, 160), (298, 200)], 8)
    window(cr, 232, 196, 36, 34, lit=True, frame="white", curtains="#f3e8cf")
    cr.rectangle(206, 234, 88, 6); fs(cr, "#fbf7f0", 1.2)
    for i in range(9):
        cr.rectangle(152 + i * 36 - (i % 2) * 8, 404, 38, 16); fs(cr, ("#9a948a", "#b8b0a4")[i % 2], 1.1)
    for wx in (198, 262, 358, 422):
        poly(cr, [(wx - 10, 294), (wx + 10, 294), (wx + 10, 364), (wx - 10, 364)]); fs(cr, "#2f6a3c", 1.4)
        heart(cr, wx, 314, 9, "#f3e8cf", 0.8)
        line(cr, wx - 6, 340, wx + 6, 340, "#1f4a2a", 1.2)
    rrect(cr, dx - 54, dy - 6, 108, 14, 3); fs(cr, "#b8b0a4", 1.4)
    rrect(cr, dx - 64, dy + 6, 128, 12, 3); fs(cr, "#9a948a", 1.4)
    ellipse(cr, dx - 40, dy - 6, 16, 3); setc(cr, "snow"); cr.fill()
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
    dog(cr, 660, 572, 0.95, facing="left", fur="#c8a070")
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
    # the Christmas sheaf on its pole for the birds, and a shovel stuck in the drift
    sheaf(cr, 104, 612, 150)
    for bx, by, k2, fc in ((82, 470, "bullfinch", "right"), (128, 476, "bluetit", "left"),
                           (100, 452, "sparrow", "right")):
        bird(cr, bx, by, 1.1, kind=k2, facing=fc)
    smooth(cr, [(150, 640), (170, 596), (220, 578), (290, 584), (340, 606), (360, 640)]); fs(cr, "#fbf7f0", 1.6)
    smooth(cr, [(190, 612), (240, 596), (300, 602), (330, 624)], close=False)
    setc(cr, "#d4c0ae"); cr.set_line_width(6); cr.stroke()
    limb(cr, [(268, 596), (300, 500)], 5, "wood", 1.2)
    limb(cr, [(292, 500), (310, 506)], 5, "wood_dk", 1.2)
    poly(cr, [(252, 606), (262, 580), (282, 586), (276, 612)]); fs(cr, "#8a8f98", 1.4)
    bird(cr, 302, 500, 1.3, kind="robin", facing="left")
    # Pibbo keeps watch on top of the letterbox for Grandma's post
    penguin(cr, 702, 373, 0.5, facing="left")
    # a snowball lantern built by the path for the visitors, a candle glowing inside
    snow_lantern(cr, 572, 512, 1.0)
    bush(cr, rng, 772, 492, 60, kind="stump")
    limb(cr, [(754, 466), (792, 442)], 3.5, "wood", 1.1)
    poly(cr, [(784, 434), (800, 442), (798, 454), (788, 448)]); fs(cr, "#8a8f98", 1.2)
    for lx, ly in ((728, 494), (700, 500)):
        cr.save(); cr.translate(lx, ly); cr.rotate(0.3 if lx > 770 else -0.2)
        rrect(cr, -14, -8, 28, 9, 3); fs(cr, "#c8a070", 1.1); cr.restore()
    dog_trail = [(560 + k * 22, 600 - k * 6 + (k % 2) * 5) for k in range(7)]
    for tx, ty in dog_trail:
        ellipse(cr, tx, ty, 3, 2); setc(cr, "#c8b4a4"); cr.fill()
    snowfall(cr, rng, 300, size=(1.2, 3.2), alpha=(0.55, 0.95))
    # a flight of birds and traces in the snow
    r2 = rng_for(5000 + 38)
    flock(cr, r2, 300, 60, 7, 8, facing="right")
