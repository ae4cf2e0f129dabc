"""Santa's sleigh and reindeer fly across a big moon over the roofs of the sleeping town;
down in the street, at the windows and on a balcony the town waves up at them."""
import math
from lib import *
from lib_extra import deer
from lib.figures import _Tilt

NAME = "The sleigh over the town"


def lit_window(cr, x, y, w, h, who=None, sill=True):
    """An open lit window (top-left x, y) with someone leaning out of it to wave."""
    cr.rectangle(x, y, w, h); fs(cr, "#ffd87a", 1.6)
    glow(cr, x + w / 2, y + h / 2, w * 1.3, "warm", 0.35)
    if who:
        cr.save(); cr.rectangle(x + 2, y + 2, w - 4, h - 2); cr.clip()
        who()
        cr.restore()
    cr.rectangle(x, y, w, h); fs(cr, None, 1.8)
    if sill:
        cr.rectangle(x - 5, y + h, w + 10, 6); fs(cr, "white", 1.4)
        ellipse(cr, x + w / 2, y + h - 1, w / 2 + 4, 3); setc(cr, "snow"); cr.fill()


def dress(cr, x, Y, w, h, cols, rows, door_at=None, door_col="#6a3a22", curtains=None, candles=False,
          frame="white", skip=()):
    """Windows floor by floor and a proper street door for a town house drawn bare."""
    ww, wh = 24, 30
    for r in range(rows):
        wy = Y - 78 - r * 62
        if wy < Y - h + 8:
            break
        for c in range(cols):
            cx = x - w / 2 + w * (c + 0.5) / cols
            if (r, c) in skip or (r == 0 and door_at is not None and abs(cx - door_at) < 30):
                continue
            window(cr, cx - ww / 2, wy, ww, wh, True, frame, curtains=curtains, candle=candles and r == 0)
    if door_at is not None:
        rrect(cr, door_at - 14, Y - 52, 28, 52, 10); fs(cr, door_col, 1.6)
        circle(cr, door_at + 7, Y - 24, 1.8); fs(cr, "gold", 0)
        wreath(cr, door_at, Y - 36, 7)
        poly(cr, [(door_at - 18, Y - 54), (door_at + 18, Y - 54), (door_at + 15, Y - 60), (door_at - 15, Y - 60)])
        fs(cr, "snow", 1.0)


def bakery_front(cr, rng, x, y, w):
    """The baker's big shop window with loaves and cakes, a striped awning and the pretzel sign."""
    wx, wy, ww, wh = x - w * 0.44, y - 74, w * 0.5, 50
    cr.rectangle(wx, wy, ww, wh); fs(cr, "#ffe3a0", 1.6)
    glow(cr, wx + ww / 2, wy + wh / 2, 70, "warm", 0.4)
    cr.rectangle(wx, wy + wh - 12, ww, 12); fs(cr, "wood", 1.2)
    bread(cr, wx + 16, wy + wh - 12, 24)
    cake(cr, wx + 42, wy + wh - 12, 22)
    cookies(cr, rng, wx + 62, wy + wh - 12, 20)
    line(cr, wx + ww / 2, wy, wx + ww / 2, wy + wh - 12, "white", 2)
    # awning
    ax0, ax1, ay = wx - 8, wx + ww + 8, wy - 4
    for i in range(7):
        x0 = ax0 + (ax1 - ax0) * i / 7
        poly(cr, [(x0, ay - 16), (x0 + (ax1 - ax0) / 7, ay - 16), (x0 + (ax1 - ax0) / 7 + 3, ay + 6),
                  (x0 + 3, ay + 6)])
        fs(cr, "red" if i % 2 == 0 else "white", 1.2)
    ellipse(cr, (ax0 + ax1) / 2, ay - 17, (ax1 - ax0) / 2 + 2, 4); setc(cr, "snow"); cr.fill()
    # the gilded pretzel on an iron bracket
    px, py = x + w / 2 - 4, y - 96
    line(cr, px, py, px + 30, py, "#2e3038", 2.4)
    line(cr, px + 24, py, px + 24, py + 6, "#2e3038", 1.6)
    cr.save(); cr.translate(px + 24, py + 20)
    for sx in (-1, 1):
        circle(cr, sx * 7, 0, 7); setc(cr, "ink"); cr.set_line_width(6); cr.stroke()
        circle(cr, sx * 7, 0, 7); setc(cr, "gold"); cr.set_line_width(3.6); cr.stroke()
    cr.move_to(-12, -10); cr.curve_to(-4, 6, 4, 6, 12, -10); setc(cr, "ink"); cr.set_line_width(6); cr.stroke()
    cr.move_to(-12, -10); cr.curve_to(-4, 6, 4, 6, 12, -10); setc(cr, "gold"); cr.set_line_width(3.6); cr.stroke()
    cr.restore()


def draw(cr, rng):
    set_light("right")
    sky(cr, "deep")
    stars(cr, rng, 320, y1=380, big=12)
    moon(cr, 600, 150, 95)
    cloud(cr, 140, 210, 170, col="#34406a", a=0.8, rng=rng)
    cloud(cr, 880, 110, 140, col="#34406a", a=0.7, rng=rng)
    # the team climbs away up to the left across the moon in one rising line, each deer a step
    # higher than the one behind it, all leaping in the same rhythm but never in step
    team = [
        dict(x=212, y=136, s=0.78, legs="stretch", head="high", body="#8a5b36", style=0, red_nose=True, build=0.95,
             pitch=-9),
        dict(x=364, y=168, s=0.77, legs="leap", head="reach", body="#5e3c24", style=1, antlers=0.8, build=1.1,
             pitch=-6, blanket="#2f6a3c"),
        dict(x=514, y=200, s=0.8, legs="fly", head="high", body="#b58a5e", style=2, antlers=0.8,
             pitch=-8),
        dict(x=660, y=232, s=0.8, legs="leap", head="nod", body="#7a5030", style=0, antlers=1.0, build=1.05,
             pitch=-5),
    ]
    SX, SY, SA = 790, 258, 0.1
    cr.save(); cr.translate(SX, SY); cr.rotate(SA)
    sl = sleigh(cr, 0, 0, 0.72, facing="left")
    st = santa(cr, sl["seat"][0] + 6, sl["seat"][1] + 4, 0.55, facing="left", legs="sit",
               arms=((20, -40), (16, -72)))
    cr.restore()

    def on_sleigh(p):
        return (SX + p[0] * math.cos(SA) - p[1] * math.sin(SA), SY + p[0] * math.sin(SA) + p[1] * math.cos(SA))

    hand, front = on_sleigh(st["lhand"]), on_sleigh(sl["front"])
    # the trace runs from the sleigh's nose to each deer's breast strap in turn and the reins
    # from Santa's fist to the wheel deer; all of it sits behind the bodies, so the lines meet
    # the harness instead of crossing the animals
    rigs = [_Tilt(d["x"], d["y"], d["s"], True, d["pitch"]) for d in team]
    breast = [P(47, -50) for P in rigs]
    girth = [P(-18, -40) for P in rigs]
    cr.move_to(*front)
    for k in (3, 2, 1, 0):
        if k < 3:
            cr.line_to(*girth[k])
        cr.line_to(*breast[k])
    setc(cr, "ink", 0.8); cr.set_line_width(3.4); cr.stroke_preserve()
    setc(cr, "gold"); cr.set_line_width(1.8); cr.stroke()
    cr.move_to(*hand); cr.curve_to(hand[0] - 40, hand[1] - 4, girth[3][0] + 30, girth[3][1] - 30, *rigs[3](20, -62))
    setc(cr, "#5a2a1a", 0.95); cr.set_line_width(1.3); cr.stroke()
    for d in team[::-1]:
        deer(cr, facing="left", harness="red", **d)
    for i in range(26):
        twinkle(cr, 800 + i * 8 + rng.uniform(-6, 6), 250 + i * 4 + rng.uniform(-10, 10), rng.uniform(2, 4), "#fff2b0")
    # the town: the old quarter behind, then the street's front row
    hills(cr, rng, 372, 26, "#d8e0ee", "#aab8d0", bumps=3)
    town(cr, rng, 330, 980, 396, 0.55)
    town(cr, rng, -40, 150, 396, 0.55)
    church(cr, 220, 398, 150, 84, style="stone")
    ground(cr, 396, rng=rng, wave=2)
    Y = 548
    house(cr, 72, Y, 124, 172, "#e8c25a", "#7a3328", roof_h=84, windows=0, door=False, gable=True, smoke=True)
    dress(cr, 72, Y, 124, 172, 2, 3, door_at=98, door_col="#7a3328", curtains="red", candles=True)
    house(cr, 218, Y, 150, 112, "#f0e6d6", "#5a3a2e", roof_h=72, windows=0, door=False, smoke=True)
    bakery_front(cr, rng, 218, Y, 150)
    dress(cr, 218, Y, 150, 112, 1, 0, door_at=262, door_col="#2f6a3c")
    house(cr, 366, Y, 118, 214, "#9bb0c4", "#4a4650", roof_h=70, windows=0, door=False, gable=True)
    dress(cr, 366, Y, 118, 214, 2, 3, door_at=340, door_col="#4a2a5a", curtains="green", candles=True,
          skip=((1, 0), (1, 1)))
    house(cr, 522, Y, 162, 128, "#f3ead8", "#8c3b2e", roof_h=118, windows=0, door=False, beams=True,
          chimney=True, smoke=True)
    dress(cr, 522, Y, 162, 128, 3, 1, door_at=522, door_col="#6a3a22", curtains="red", frame="#5e3a20")
    house(cr, 684, Y, 122, 176, "#9bb08a", "#5a3a2e", roof_h=92, windows=0, door=False, gable=True)
    dress(cr, 684, Y, 122, 176, 2, 3, door_at=656, door_col="#8c3b2e", candles=True)
    house(cr, 838, Y, 176, 120, "#d98f6a", "#4a4650", roof_h=64, windows=0, door=False)
    dress(cr, 838, Y, 176, 120, 3, 1, door_at=838, door_col="#2f4a6a", curtains="green")
    # a dormer in the half-timbered roof: a small boy leans out and waves
    dx, dy = 522, Y - 128 - 58
    poly(cr, [(dx - 26, dy + 40), (dx - 26, dy), (dx, dy - 24), (dx + 26, dy), (dx + 26, dy + 40)])
    fs(cr, "#f3ead8", 1.6)
    poly(cr, [(dx - 32, dy + 4), (dx, dy - 28), (dx + 32, dy + 4)], close=False); setc(cr, "ink")
    cr.set_line_width(7); cr.stroke()
    poly(cr, [(dx - 32, dy + 4), (dx, dy - 28), (dx + 32, dy + 4)], close=False); setc(cr, "snow")
    cr.set_line_width(4.5); cr.stroke()
    lit_window(cr, dx - 16, dy + 2, 32, 32,
               lambda: person(cr, dx + 2, dy + 46, 0.55, child=True, facing="right", coat="#3a6a9a",
                              hat="bobble", arms="wave"))
    # a balcony on the tall house: mother and daughter wave, and Pibbo has found the rail
    bx, by = 366, Y - 112
    cr.rectangle(bx - 20, by - 56, 40, 56); fs(cr, "#ffd87a", 1.6)
    glow(cr, bx, by - 28, 60, "warm", 0.35)
    person(cr, bx - 4, by + 4, 0.46, facing="right", coat="#8a4a7a", hair="#6a4024", skirt=True, arms="wave")
    person(cr, bx + 16, by + 2, 0.42, child=True, facing="right", coat="red", hat="#e8c25a", arms="up")
    cr.rectangle(bx - 40, by, 80, 8); fs(cr, "#2e3038", 1.4)
    for k in (-30, 30):
        poly(cr, [(bx + k - 3, by + 8), (bx + k + 3, by + 8), (bx + k, by + 22)]); fs(cr, "#2e3038", 1.2)
    for k in range(9):
        line(cr, bx - 36 + k * 9, by - 26, bx - 36 + k * 9, by, "#2e3038", 1.8)
    line(cr, bx - 40, by - 26, bx + 40, by - 26, "#2e3038", 3)
    ellipse(cr, bx, by - 28, 42, 3); setc(cr, "snow"); cr.fill()
    penguin(cr, bx - 28, by - 28, 0.42, facing="right")
    # the street
    cr.rectangle(0, Y, 960, 640 - Y); setc(cr, "snow"); cr.fill()
    ground(cr, Y + 2, rng=rng, wave=2)
    path_track(cr, [(0, 612), (480, 604), (960, 614)], 40)
    # the sledge's twin runner tracks and the dog's prints back along the street, and the
    # trodden snow where the neighbours came out to look
    for dy in (0, 9):
        path_track(cr, [(300, 626 + dy), (420, 622 + dy), (520, 618 + dy)], 3, "snow_sh")
    footprints(cr, [(330 + k * 40, 632 - k * 2 - (k % 2) * 5) for k in range(8)], 0.8)
    tufts(cr, rng_for(4404), 0, 960, 622, 640, 10)
    lamp_post(cr, 300, 596, 140, wreath=True)
    lamp_post(cr, 760, 600, 140, wreath=True)
    # back of the street, by the doors: a neighbour calls her husband out to see
    person(cr, 640, 566, 0.5, facing="right", coat="#2f4a6a", hair="#8a5a30", skirt=True, apron="white",
           arms="wave", tilt=-12)
    person(cr, 612, 564, 0.52, facing="right", coat="#7a4a2a", old=True, hat=None, arms="point", tilt=-16,
           glasses=True)
    # mid-street the old nisse lifts his lantern towards the sky as he goes
    e = elf(cr, 452, 596, 0.82, facing="right", coat="#b0603a", arms=((-12, -30), (22, -68)), tilt=-14,
            legs="walk", beard=True)
    lantern(cr, e["rhand"][0], e["rhand"][1], 0.55, hanging=True)
    grip(cr, e, "rhand")
    # the dog tows the little girl's sledge after the sleigh
    sl2 = sledge(cr, 560, 614, 0.72, col="#7a3328")
    person(cr, sl2["seat"][0] - 4, sl2["seat"][1] + 2, 0.6, child=True, facing="right", coat="red",
           hat="#e8c25a", skirt=True, legs="sit", arms="wave", tilt=-12)
    rx, ry = sl2["rope"]
    cr.move_to(rx, ry); cr.curve_to(rx + 20, ry + 4, 630, 598, 668, 588)
    setc(cr, "#7a3328"); cr.set_line_width(1.8); cr.stroke()
    dog(cr, 664, 612, 0.78, facing="right")
    # his harness band, where the tow rope is tied
    cr.save(); cr.translate(676, 588); cr.rotate(0.15)
    rrect(cr, -3, -12, 6, 22, 2); fs(cr, "red", 1.2)
    cr.restore()
    # close in front: grandpa points the sleigh out to the boy, who jumps and cheers; both stand
    # well inside the card, each on his own soft shadow
    contact_shadow(cr, 236, 598, 16)
    person(cr, 236, 596, 0.66, child=True, facing="right", coat="#3a6a9a", hat="bobble", pose="cheer")
    contact_shadow(cr, 150, 618, 30)
    person(cr, 150, 616, 0.9, facing="right", coat="#5a6a3a", old=True, hat="#7a3328", scarf="#e8c25a",
           pose="point", tilt=-18)
    contact_shadow(cr, 884, 594, 22)
    snowman(cr, 884, 594, 0.6, scarf="green", hat="#8a8f98", hat_kind="bucket", pipe=True, lumpy=0.7)
    contact_shadow(cr, 812, 618, 28)
    person(cr, 812, 616, 0.9, facing="left", coat="#8a4a7a", hair="#3a2418", skirt=True, hat="#2f6a3c",
           scarf="white", pose="clap", tilt=-16)
    snowfall(cr, rng, 120, size=(1, 2.8))
