"""Late in the night the sleigh is parked on a snowy roof above the sleeping town; Santa has nodded
off leaning on the warm chimney, the reindeer rest by the sleigh and an elf tucks a blanket over him."""
import math

import cairo
from lib import *

NAME = "Santa takes a rest"

ROOF = "#9a3f30"
RIDGE_Y = 392


def shingles(cr, x0, x1, y0, y1):
    """Scalloped shingle rows, wider and taller towards the eave so the slope reads as tilted."""
    y, j = y0 + 10, 0
    while y < y1 + 20:
        t = (y - y0) / max(1, y1 - y0)
        w = 26 + 22 * t
        off = (j % 2) * w / 2
        x = x0 - w + off
        while x < x1 + w:
            cr.arc(x + w / 2, y, w / 2, 0, math.pi)
            setc(cr, shade(ROOF, 0.78)); cr.set_line_width(1.3 + t); cr.stroke()
            x += w
        y += 18 + 16 * t
        j += 1


def zzz(cr, x, y):
    for k in range(3):
        zx, zy, zs = x + k * 34, y - k * 48, 16 + k * 8
        for col, lw in (("white", 8.0 + k), ("#3a4a7a", 3.4 + k * 0.8)):
            cr.move_to(zx, zy); cr.line_to(zx + zs, zy); cr.line_to(zx, zy + zs); cr.line_to(zx + zs, zy + zs)
            setc(cr, col); cr.set_line_width(lw); cr.set_line_join(cairo.LINE_JOIN_ROUND); cr.stroke()


def draw(cr, rng):
    sky(cr, "night")
    moon(cr, 820, 96, 50)
    stars(cr, rng, 90, y1=300, big=6)
    # the sleeping town far below, only its roofs and chimneys show over our ridge
    far_firs(cr, rng, 318, 0, 960, (26, 48), "#3e5a78", snow=True)
    hills(cr, rng_for(7000 + 44), 330, 14, "#c9d6e6", bumps=5, bottom=420)
    church(cr, 560, 372, 120, 60, lit=True)
    town(cr, rng, -30, 990, 430, 0.72, lit=True)
    for k, (x, y) in enumerate(((470, 300), (640, 292), (930, 300))):
        for i in range(3):
            circle(cr, x + i * 9, y - i * 20, 6 + i * 3); setc(cr, "white", 0.35 - i * 0.08); cr.fill()
    # the gable end of our roof on the left, so the slope reads as a pitched roof
    gx, gy = 70, RIDGE_Y
    poly(cr, [(gx, gy), (-40, gy + 200), (-40, 660), (gx, 660)]); fs(cr, "#e2cfa4", 1.8)
    window(cr, -4, gy + 120, 44, 54, lit=True, candle=True)
    # the front slope: ridge to the bottom of the card
    poly(cr, [(gx, gy), (980, gy), (980, 660), (gx + 40, 660)]); fs(cr, ROOF, 2)
    cr.save(); poly(cr, [(gx, gy), (980, gy), (980, 660), (gx + 40, 660)]); cr.clip()
    shingles(cr, gx, 980, gy, 640)
    # snow lying in drifts down the slope
    for (x, y, rx, ry) in ((300, 470, 150, 16), (700, 500, 220, 20), (180, 600, 170, 22), (620, 628, 260, 26),
                           (900, 430, 90, 12)):
        ellipse(cr, x, y, rx, ry); fs(cr, "snow", 1.2)
    snow_texture(cr, rng_for(6000 + 44), gx, 600, 980, 640)
    cr.restore()
    # barge board with snow along the gable edge
    limb(cr, [(gx + 4, gy - 4), (-40, gy + 204)], 14, "#6a3a28", 1.6)
    limb(cr, [(gx - 4, gy - 12), (-40, gy + 190)], 9, "snow", 1.2)
    # ridge cap with its snow line
    rrect(cr, gx - 6, gy - 10, 1000, 16, 4); fs(cr, shade(ROOF, 0.6), 1.8)
    smooth(cr, [(gx - 10, gy - 8), (400, gy - 14), (980, gy - 10), (980, gy - 22), (500, gy - 26), (gx - 8, gy - 20)])
    fs(cr, "snow", 1.4)

    # the reindeer resting up by the ridge, the sleigh parked below them
    reindeer(cr, 690, 486, 0.95, facing="right", body="#9a6a44", harness="red", head="down")
    reindeer(cr, 860, 500, 1.0, facing="left", body="#8a5b36", harness="red", red_nose=True)
    sleigh(cr, 790, 610, 1.05, col="#2f6a3c", trim="gold", facing="left", sack=True)

    # the big brick chimney Santa leans on, warm from the stove below
    cx0, cw, ctop, cbot = 120, 150, 190, 560
    cr.rectangle(cx0, ctop, cw, cbot - ctop); fs(cr, "#a8584a", 1.8)
    cr.save(); cr.rectangle(cx0, ctop, cw, cbot - ctop); cr.clip()
    for j in range(20):
        for i in range(7):
            cr.rectangle(cx0 + 2 + i * 26 - (j % 2) * 13, ctop + 4 + j * 21, 23, 17)
            setc(cr, "#bd6c5c"); cr.fill()
    cr.restore()
    cr.rectangle(cx0, ctop, cw, cbot - ctop); fs(cr, None, 1.8)
    rrect(cr, cx0 - 10, ctop - 16, cw + 20, 20, 3); fs(cr, "#7a3a30", 1.6)
    smooth(cr, [(cx0 - 12, ctop - 12), (cx0 + cw / 2, ctop - 22), (cx0 + cw + 12, ctop - 12), (cx0 + cw + 8, ctop - 26),
                (cx0 + cw / 2, ctop - 34), (cx0 - 8, ctop - 26)])
    fs(cr, "snow", 1.2)
    for k in range(4):
        circle(cr, cx0 + 40 - k * 14, ctop - 50 - k * 30, 12 + k * 5); setc(cr, "white", 0.5 - k * 0.1); cr.fill()
    # Pibbo has climbed up and peeks over the chimney pot
    penguin(cr, cx0 + cw - 26, ctop - 24, 0.55, facing="left")

    # Santa sits against the chimney, asleep, legs stretched out under the blanket
    sant = santa(cr, 318, 596, 2.5, facing="right", legs="sled", arms="rest", lean=-16, tilt=-8,
                 eyes_closed=True)
    sx0, sy0 = sant["seat"]
    pts = [(sx0 - 20, sy0 + 14), (sx0 - 6, sy0 - 34), (sx0 + 80, sy0 - 44), (sx0 + 190, sy0 - 40),
           (sx0 + 236, sy0 - 12), (sx0 + 240, sy0 + 22), (sx0 + 100, sy0 + 28)]
    smooth(cr, pts); fs(cr, "#e8c25a", 1.8)
    cr.save(); smooth(cr, pts); cr.clip()
    for i in range(14):
        for j in range(7):
            if (i + j) % 2 == 0:
                cr.rectangle(sx0 - 40 + i * 22, sy0 - 80 + j * 20, 22, 20); setc(cr, "red", 0.85); cr.fill()
    cr.restore()
    smooth(cr, pts); fs(cr, None, 1.8)
    for k in range(2):
        bx = sx0 + 60 + k * 80
        cr.move_to(bx, sy0 - 42); cr.curve_to(bx + 4, sy0 - 30, bx, sy0, bx - 8, sy0 + 20)
        setc(cr, "ink", 0.45); cr.set_line_width(1.4); cr.stroke()
    hx, hy = sant["head"]
    zzz(cr, hx + 40, hy - 90)

    # an elf tucks the blanket round his boots
    t = elf(cr, sx0 + 300, 630, 1.35, facing="left", pose="crouch", grab=(None, (sx0 + 236, sy0 - 4)),
            coat="#6d7f96", tilt=8)
    grip(cr, t, "rhand")
    snowfall(cr, rng_for(5000 + 44), 60, 0, 0, 960, 380, size=(1.6, 3.0), alpha=(0.6, 0.9))
