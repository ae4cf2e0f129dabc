"""Dawn after the long night: the sleigh is parked on a snowy roof above the sleeping town and
Santa has nodded off leaning on the chimney; the reindeer rest by the sleigh and an elf tucks a blanket over him."""
import math

import cairo
from lib import *

NAME = "Santa takes a rest"


def draw(cr, rng):
    sky(cr, "dawn")
    sun(cr, 140, 300, 50, "#ffe2b0")
    for cx, cy, w in ((300, 90, 180), (720, 60, 220), (560, 170, 120)):
        for dx, dy, r in ((0, 0, 1.0), (-0.35, 0.15, 0.7), (0.35, 0.12, 0.75)):
            ellipse(cr, cx + dx * w, cy + dy * w * 0.4, w * 0.45 * r, w * 0.16 * r)
            setc(cr, "#fce6dc", 0.75); cr.fill()
    stars(cr, rng, 12, y1=80, big=2)
    # the town below, still asleep
    far_firs(cr, rng, 350, 0, 960, (30, 60), "#9a8aa8", snow=True)
    church(cr, 820, 404, 100, 40, lit=False)
    town(cr, rng, -20, 960, 452, 0.55, lit=True)
    # the big roof in front: one plain slope from a snowy ridge down to the gutter
    ridge = lambda x: 428 - x * 0.02
    poly(cr, [(-20, ridge(-20)), (980, ridge(980)), (980, 610), (-20, 610)]); fs(cr, "#8c3b2e", 2)
    for j in range(9):
        for i in range(40):
            x = -20 + i * 26 + (j % 2) * 13
            yy = ridge(x) + 22 + j * 19
            cr.arc(x + 13, yy, 13, 0, math.pi); setc(cr, shade("#8c3b2e", 0.82)); cr.set_line_width(1.4); cr.stroke()
    cr.rectangle(-20, 606, 1000, 14); fs(cr, "#6a6e78", 1.6)
    for i in range(40):
        x = i * 25 + rng.uniform(0, 10)
        ln = rng.uniform(8, 30)
        poly(cr, [(x - 4, 620), (x + 4, 620), (x, 620 + ln)]); fs(cr, "#e6f2fa", 1.0)
    # snow lying down the slope under the ridge cap
    smooth(cr, [(-20, ridge(-20) + 4), (300, ridge(300) + 4), (980, ridge(980) + 4), (980, ridge(980) + 40),
                (700, ridge(700) + 52), (420, ridge(420) + 34), (120, ridge(120) + 48), (-20, ridge(-20) + 40)])
    fs(cr, "snow", 1.6)
    for i in range(5):
        ellipse(cr, rng.uniform(0, 960), rng.uniform(540, 600), rng.uniform(40, 90), 8)
        setc(cr, "snow", 0.9); cr.fill()
    snow_texture(cr, rng_for(6000 + 44), 0, 432, 960, 472)
    # the ridge cap: a clear line the whole width of the card
    poly(cr, [(-20, ridge(-20) - 8), (980, ridge(980) - 8), (980, ridge(980) + 4), (-20, ridge(-20) + 4)])
    fs(cr, "#5a2a22", 1.8)
    smooth(cr, [(-20, ridge(-20) - 7), (480, ridge(480) - 9), (980, ridge(980) - 7), (980, ridge(980) - 14),
                (480, ridge(480) - 16), (-20, ridge(-20) - 13)])
    fs(cr, "snow", 1.2)
    # a dormer window lit by a candle
    poly(cr, [(60, 600), (60, 530), (100, 500), (140, 530), (140, 600)]); fs(cr, "#e8d4a8", 1.8)
    window(cr, 80, 536, 40, 44, lit=True, candle=True)
    poly(cr, [(50, 534), (100, 494), (150, 534), (142, 538), (100, 506), (58, 538)]); fs(cr, "snow", 1.4)
    # the sleigh parked on the slope with the reindeer resting in front of it, all on this roof
    reindeer(cr, 940, 530, 0.7, facing="left", body="#9a6a44", harness="red", head="down")
    sleigh(cr, 752, 572, 0.86, col="#2f6a3c", trim="gold", facing="right", sack=True)
    reindeer(cr, 880, 586, 0.78, facing="right", body="#8a5b36", harness="red")
    # the big chimney Santa leans on, warm from the stove below
    cx0, cw, ctop = 330, 120, 300
    cr.rectangle(cx0, ctop, cw, 260); fs(cr, "#a8584a", 1.8)
    cr.save(); cr.rectangle(cx0, ctop, cw, 260); cr.clip()
    for j in range(13):
        for i in range(6):
            cr.rectangle(cx0 + 2 + i * 24 - (j % 2) * 12, ctop + 4 + j * 20, 22, 17)
            setc(cr, "#b8685a"); cr.fill()
    cr.restore()
    cr.rectangle(cx0, ctop, cw, 260); fs(cr, None, 1.8)
    rrect(cr, cx0 - 8, ctop - 14, cw + 16, 18, 3); fs(cr, "#7a3a30", 1.6)
    ellipse(cr, cx0 + cw / 2, ctop - 14, cw / 2 + 6, 8); fs(cr, "snow", 1.2)
    for k in range(4):
        circle(cr, cx0 + 70 + k * 16, ctop - 40 - k * 26, 10 + k * 4); setc(cr, "white", 0.55 - k * 0.11); cr.fill()
    cat(cr, cx0 + 30, ctop - 12, 0.8, fur="#e0a050", sleeping=True)
    # Santa leaning back against it, asleep, the blanket over his legs
    sant = santa(cr, 514, 594, 1.45, facing="right", legs="sled", arms="rest", lean=-30, tilt=-22,
                 eyes_closed=True)
    sx0, sy0 = sant["seat"]
    pts = [(sx0 - 16, sy0 + 8), (sx0 - 12, sy0 - 34), (sx0 + 50, sy0 - 44), (sx0 + 110, sy0 - 36),
           (sx0 + 134, sy0 - 10), (sx0 + 140, sy0 + 12), (sx0 + 60, sy0 + 16)]
    smooth(cr, pts); fs(cr, "#e8c25a", 1.6)
    cr.save(); smooth(cr, pts); cr.clip()
    for i in range(10):
        for j in range(5):
            if (i + j) % 2 == 0:
                cr.rectangle(sx0 - 20 + i * 18, sy0 - 50 + j * 16, 18, 16); setc(cr, "red", 0.85); cr.fill()
    cr.restore()
    smooth(cr, pts); fs(cr, None, 1.6)
    for k in range(2):
        cr.move_to(sx0 + 30 + k * 50, sy0 - 40); cr.curve_to(sx0 + 30 + k * 50, sy0 - 20, sx0 + 30 + k * 50, sy0, sx0 + 24 + k * 50, sy0 + 12)
        setc(cr, "ink", 0.45); cr.set_line_width(1.2); cr.stroke()
    for h_ in ("lhand", "rhand"):
        grip(cr, sant, h_)
    hx, hy = sant["head"]
    for k in range(3):
        zx, zy, zs = hx + 44 + k * 30, hy - 76 - k * 40, 13 + k * 6
        for col, lw in (("white", 7.0 + k), ("#3a4a7a", 3.0 + k * 0.8)):
            cr.move_to(zx, zy); cr.line_to(zx + zs, zy); cr.line_to(zx, zy + zs); cr.line_to(zx + zs, zy + zs)
            setc(cr, col); cr.set_line_width(lw); cr.set_line_join(cairo.LINE_JOIN_ROUND); cr.stroke()
    # an elf tucks the blanket round his boots; another tiptoes up with cocoa
    t = elf(cr, sx0 + 186, 606, 1.2, facing="left", pose="crouch", grab=(None, (sx0 + 138, sy0 - 2)),
            coat="#6d7f96", tilt=8)
    grip(cr, t, "rhand")
    c = elf(cr, 240, 596, 1.3, facing="right", legs="tiptoe", lean=8, coat="#8a5a6a", girl=True,
            arms=((6, -56), (22, -40)), hair="#b0643a")
    cx_, cy_ = c["rhand"]
    glass(cr, cx_ + 2, cy_ + 14, 18, "#6a3a22")
    grip(cr, c, "rhand")
    for k in range(2):
        cr.move_to(cx_ + k * 5, cy_ - 6); cr.curve_to(cx_ - 4 + k * 5, cy_ - 18, cx_ + 6 + k * 5, cy_ - 24, cx_ + k * 5, cy_ - 36)
        setc(cr, "white", 0.7); cr.set_line_width(1.6); cr.stroke()
    rrect(cr, 170, 548, 22, 46, 5); fs(cr, "red", 1.4)
    cr.rectangle(173, 542, 16, 8); fs(cr, "grey_lt", 1.2)
    # birds on the ridge and Pibbo peeking over it
    for bx2 in (40, 70, 640):
        bird(cr, bx2, ridge(bx2) - 8, 1.2, kind="sparrow", facing="right" if bx2 < 100 else "left")
    penguin(cr, 168, ridge(168) - 6, 0.55, facing="right")
    light(cr, 140, 300, 420, "#ffcf9a", 0.18)
    # a flight of birds and traces in the snow
    r2 = rng_for(5000 + 44)
    flock(cr, r2, 420, 80, 9, 9, facing="right")
    flock(cr, r2, 820, 50, 5, 7, facing="left")
    cloud(cr, 470, 40, 120, a=0.75, rng=r2)
    snowfall(cr, r2, 70, 0, 0, 960, 330, size=(2.0, 3.4), alpha=(0.7, 0.95))
