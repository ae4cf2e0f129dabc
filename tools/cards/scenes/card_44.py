"""Dawn after the long night: the sleigh is parked on a snowy roof above the sleeping town and
Santa has nodded off in it; the reindeer rest by the chimney and an elf tucks a blanket over him."""
import math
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
    far_firs(cr, rng, 330, 0, 960, (30, 60), "#9a8aa8", snow=True)
    church(cr, 820, 380, 100, 40, lit=False)
    town(cr, rng, -20, 960, 420, 0.55, lit=True)
    # the big roof in front, seen from the ridge, tiles in scalloped rows down to the gutter
    poly(cr, [(-20, 440), (980, 400), (980, 610), (-20, 610)]); fs(cr, "#8c3b2e", 2)
    for j in range(9):
        y0 = 450 + j * 19
        for i in range(40):
            x = -20 + i * 26 + (j % 2) * 13
            yy = y0 - (x + 20) * 0.04
            cr.arc(x + 13, yy, 13, 0, math.pi); setc(cr, shade("#8c3b2e", 0.82)); cr.set_line_width(1.4); cr.stroke()
    cr.rectangle(-20, 606, 1000, 14); fs(cr, "#6a6e78", 1.6)
    for i in range(40):
        x = i * 25 + rng.uniform(0, 10)
        ln = rng.uniform(8, 30)
        poly(cr, [(x - 4, 620), (x + 4, 620), (x, 620 + ln)]); fs(cr, "#e6f2fa", 1.0)
    cr.rectangle(-20, 620, 1000, 20); setc(cr, "#3a3450", 0.0); cr.fill()
    smooth(cr, [(-20, 430), (200, 424), (500, 414), (800, 404), (980, 398), (980, 470), (700, 480),
                (400, 500), (100, 512), (-20, 500)])
    fs(cr, "snow", 1.8)
    for i in range(5):
        ellipse(cr, rng.uniform(0, 960), rng.uniform(540, 600), rng.uniform(40, 90), 8)
        setc(cr, "snow", 0.9); cr.fill()
    # a dormer window lit by a candle
    poly(cr, [(600, 600), (600, 530), (640, 500), (680, 530), (680, 600)]); fs(cr, "#e8d4a8", 1.8)
    window(cr, 620, 536, 40, 44, lit=True, candle=True)
    poly(cr, [(590, 534), (640, 494), (690, 534), (682, 538), (640, 506), (598, 538)]); fs(cr, "snow", 1.4)
    # chimney with a wisp of smoke and a cat warming herself
    cr.rectangle(700, 330, 60, 100); fs(cr, "#a8584a", 1.8)
    for j in range(5):
        for i in range(3):
            cr.rectangle(702 + i * 20 + (j % 2) * 10, 334 + j * 18, 18, 16); fs(cr, "#b8685a", 0.6)
    rrect(cr, 694, 320, 72, 14, 3); fs(cr, "#7a3a30", 1.6)
    ellipse(cr, 730, 320, 34, 6); fs(cr, "snow", 1.0)
    for k in range(3):
        circle(cr, 740 + k * 14, 300 - k * 22, 9 + k * 3); setc(cr, "white", 0.55 - k * 0.12); cr.fill()
    cat(cr, 714, 322, 0.8, fur="#e0a050", sleeping=True)
    # two reindeer lying by the chimney, one still nibbling snow
    reindeer(cr, 860, 430, 0.95, facing="left", body="#8a5b36", harness="red", head="down")
    reindeer(cr, 620, 440, 0.9, facing="right", body="#9a6a44", harness="red")
    # the sleigh on the roof, Santa asleep with his head back
    sx, sy = 360, 520
    sant = santa(cr, sx - 28 * 1.4, sy - 50 * 1.4 - 6, 1.05, facing="right", legs="sit",
                 arms=((14, -30), (20, -32)), eyes_closed=True, glasses=False)
    sl = sleigh(cr, sx, sy, 1.4, col="#2f6a3c", trim="gold", sack=False)
    # the patchwork blanket the elf is tucking over him
    bx, by = sant["head"]
    pts = [(bx - 40, by + 36), (bx + 40, by + 30), (bx + 70, by + 60), (bx + 60, by + 92), (bx - 50, by + 96)]
    smooth(cr, pts); fs(cr, "#e8c25a", 1.6)
    cr.save(); smooth(cr, pts); cr.clip()
    for i in range(6):
        for j in range(4):
            if (i + j) % 2 == 0:
                cr.rectangle(bx - 50 + i * 22, by + 30 + j * 18, 22, 18); setc(cr, "red", 0.85); cr.fill()
    cr.restore()
    smooth(cr, pts); fs(cr, None, 1.6)
    # no more presents: the empty sack flops over the back
    smooth(cr, [(sx - 150, sy - 100), (sx - 120, sy - 118), (sx - 96, sy - 96), (sx - 110, sy - 60),
                (sx - 150, sy - 70)])
    fs(cr, "#9a6a3a", 1.6)
    # his cap has slipped; tiny stars of sleep drift up
    for k in range(3):
        twinkle(cr, bx + 20 + k * 18, by - 40 - k * 24, 5 + k * 2, "#fff4d0")
    e = elf(cr, 520, 520, 1.25, facing="left", arms="reach", coat="#6d7f96", legs="stand")
    elf(cr, 200, 540, 1.2, facing="right", arms=((10, -36), (18, -40)), coat="#8a5a6a", girl=True,
        legs="stand")
    # a thermos and a cup, steaming
    rrect(cr, 130, 520, 22, 46, 5); fs(cr, "red", 1.4)
    cr.rectangle(133, 514, 16, 8); fs(cr, "grey_lt", 1.2)
    glass(cr, 170, 566, 18, "#6a3a22")
    for k in range(2):
        cr.move_to(168 + k * 5, 542); cr.curve_to(164 + k * 5, 530, 174 + k * 5, 524, 168 + k * 5, 512)
        setc(cr, "white", 0.7); cr.set_line_width(1.6); cr.stroke()
    # birds on the ridge, a TV-free old aerial of twigs, and Pibbo on lookout
    for bx2 in (40, 70, 270):
        bird(cr, bx2, 434, 1.2, kind="sparrow", facing="right" if bx2 < 100 else "left")
    penguin(cr, 900, 580, 1.0, facing="left", wave=True)
    for i in range(3):
        present(cr, 790 + i * 30, 590, 26, 22 + (i % 2) * 6, ("gold", "blue_lt", "red")[i], "white")
