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


S_HOUSE = 1.38


def house_space(cr):
    """Draw the cottage group nearer to the eye: its old ground line y=420 now meets the yard at y=452."""
    cr.save(); cr.translate(316, 452); cr.scale(S_HOUSE, S_HOUSE); cr.translate(-310, -420)


def to_card(x, y):
    return 316 + (x - 310) * S_HOUSE, 452 + (y - 420) * S_HOUSE


def draw(cr, rng):
    set_light("right")
    sky(cr, "winter afternoon", 0, 380, cols=("#8fb0d4", "#dcd0b8", "#f7e0a8"))
    sun(cr, 780, 236, 46, "#fff0c0")
    for cx, cy, w in ((640, 70, 170), (880, 130, 120)):
        for ddx, ddy, r in ((0, 0, 1.0), (-0.35, 0.15, 0.7), (0.35, 0.12, 0.75)):
            ellipse(cr, cx + ddx * w, cy + ddy * w * 0.4, w * 0.45 * r, w * 0.16 * r)
            setc(cr, "#fff6e6", 0.75); cr.fill()
    hills(cr, rng, 300, 30, "#f6efe2", "#e0cdb8", bumps=3)
    far_firs(cr, rng, 322, 0, 960, (40, 74), "#7a8a8a", snow=True)
    hills(cr, rng, 362, 18, "#fbf6ee", "#e6d6c4", bumps=2)
    # the birch behind the cottage's gable end and the spruce by the gate stand back in the yard
    birch(cr, rng, 586, 452, 300)
    # Grandma's cottage, close enough that its snowy roof fills the top of the card
    house_space(cr)
    h = house(cr, 310, 420, 320, 150, "#a8322b", "#3a3a44", windows=2, frame="white", wreath=True,
              smoke=True, curtains="#f3e8cf", candles=True, door_col="#2f6a3c")
    for cx in (150, 470):
        cr.rectangle(cx, 270, 10, 150); fs(cr, "white", 1.2)
    string_lights(cr, 160, 286, 460, 286, 10, 14)
    cr.save(); cr.rectangle(180, 150, 270, 68); cr.clip()
    snow_texture(cr, rng, 170, 156, 460, 224, "#d8ccc0")
    cr.restore()
    icicles(cr, rng, 140, 480, 262, 16, 20)
    dx, dy = h["door"]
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
    elf(cr, 400, 228, 0.8, facing="left", legs="sit", arms="wave", coat="#6d7f96", mouth="laugh")
    cr.restore()
    fir(cr, 700, 470, 176)
    ground(cr, 452, "#fbf7f0", "#d4c0ae", rng=rng, wave=4)
    gx, gy = to_card(dx, dy)
    fence(cr, -10, 150, 486, 38, "white")
    fence(cr, 640, 800, 486, 38, "white")
    path_track(cr, [(gx, 456), (gx + 40, 500), (gx + 130, 560), (560, 620), (620, 650)], 100, "#eadccc")
    footprints(cr, [(gx + 70 + k * 22, 500 + k * 11) for k in range(9)], 1.1)
    tufts(cr, rng, 20, 940, 500, 630, 14)
    # the doorstep and Grandma in the doorway with open arms, laughing, the cat on the step
    house_space(cr)
    rrect(cr, dx - 54, dy - 6, 108, 14, 3); fs(cr, "#b8b0a4", 1.4)
    rrect(cr, dx - 64, dy + 6, 128, 12, 3); fs(cr, "#9a948a", 1.4)
    ellipse(cr, dx - 40, dy - 6, 16, 3); setc(cr, "snow"); cr.fill()
    person(cr, dx, dy + 4, 1.0, facing="front", skirt=True, old=True, coat="#5a7fb0", apron="white",
           arms="up", scarf=None, glasses=True, mouth="laugh")
    cat(cr, dx + 44, dy + 10, 0.8, fur="#3a3a40")
    cr.restore()
    # the little letterbox at the gate: Pibbo keeps watch on it for Grandma's post
    limb(cr, [(610, 500), (610, 430)], 5, "wood_dk", 1.2)
    rrect(cr, 590, 402, 40, 30, 8); fs(cr, "red", 1.6)
    ellipse(cr, 610, 402, 22, 5); fs(cr, "snow", 0)
    penguin(cr, 612, 403, 0.5, facing="left")
    # a snowball lantern built by the path for the visitors, a candle glowing inside
    snow_lantern(cr, 196, 540, 1.05)
    # the Christmas sheaf on its pole for the birds, in the near corner
    sheaf(cr, 70, 628, 170)
    for bx, by, k2, fc in ((48, 466, "bullfinch", "right"), (94, 472, "bluetit", "left"),
                           (66, 446, "sparrow", "right")):
        bird(cr, bx, by, 1.2, kind=k2, facing=fc)
    # a tall birch close to the eye frames the right of the card and reaches over the sky
    birch(cr, rng, 944, 640, 560)
    bush(cr, rng, 190, 640, 120, kind="rosehip")
    # the family arriving: the girl has run ahead and flings herself up the path to Grandma,
    # Father follows with the presents, Mother kicks the sled with the little one on the seat
    contact_shadow(cr, 438, 560, 40)
    person(cr, 436, 560, 1.35, child=True, facing="left", coat="#c8802e", hat="bobble", pose="run",
           arms="up", skirt=True, mouth="laugh")
    dog(cr, 330, 600, 1.15, facing="left", fur="#c8a070")
    contact_shadow(cr, 560, 612, 54)
    f = person(cr, 560, 612, 1.42, facing="left", coat="#2f4a6a", hat="#b5442f", arms="hold", legs="walk",
               mouth="smile")
    present(cr, f["rhand"][0] - 4, f["rhand"][1] + 16, 52, 40, "gold", "red")
    present(cr, f["rhand"][0] - 2, f["rhand"][1] - 22, 36, 28, "green", "white")
    import cairo
    probe = cairo.Context(cairo.ImageSurface(cairo.FORMAT_RGB24, 4, 4))
    ks = 1.5
    hx, hy = kicksled(probe, 846, 626, ks, "#b5442f")["handle"]
    contact_shadow(cr, 886, 630, 50)
    m = person(cr, 890, 632, 1.4, facing="left", coat="#7a3a5a", skirt=True, hat="#2f6a3c", scarf="cream",
               legs="walk", lean=14, grab=((hx + 10, hy + 2), (hx - 4, hy)), mouth="smile")
    k = kicksled(cr, 846, 626, ks, "#b5442f")
    grip(cr, m, "lhand"); grip(cr, m, "rhand")
    sx, sy = k["seat"]
    c = person(cr, sx + 4, sy + 2, 1.05, child=True, facing="left", legs="sit", coat="#4f8f50", hat="#f3e8cf",
               arms="hold", mouth="o")
    cake(cr, c["rhand"][0] - 6, c["rhand"][1] + 4, 40, kind="round")
    snowfall(cr, rng, 260, size=(1.2, 3.2), alpha=(0.55, 0.95))
    r2 = rng_for(5000 + 38)
    flock(cr, r2, 560, 40, 7, 8, facing="right")
