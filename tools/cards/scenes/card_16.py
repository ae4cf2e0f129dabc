"""A tiny nisse has made his bed in a wooden clog by the warm stove, with a candle and a mouse."""
import math
from lib import *

NAME = "The elf in the clog"


def draw(cr, rng):
    wall(cr, rng, 470, col="#c9d6cf", pattern="planks", panel=False)
    cr.rectangle(0, 380, 960, 90); fs(cr, "#8a6a48", 0)
    line(cr, 0, 380, 960, 380, "wood_dk", 4)
    floor(cr, 470, "#9a7048", vanish=300)
    room_window(cr, rng, 90, 60, 170, 190, kind="deep", curtains="#c8402e", frame="white", candle=True)
    # coats and a scarf on hooks, a broom
    for i, (x, c) in enumerate(((380, "#3a5a8c"), (460, "#8a3a3a"), (540, "#5a8a5a"))):
        circle(cr, x, 110, 5); fs(cr, "wood_dk", 1.2)
        smooth(cr, [(x - 30, 130), (x, 108), (x + 30, 130), (x + 38, 300), (x - 38, 300)]); fs(cr, c, 1.8)
        line(cr, x, 126, x, 296, shade(c, 0.7), 1.6)
        poly(cr, [(x - 16, 120), (x, 150), (x + 16, 120)]); fs(cr, shade(c, 0.8), 1.4)
        for k in range(4):
            circle(cr, x + 5, 170 + k * 30, 4); fs(cr, "gold", 1.0)
    smooth(cr, [(596, 110), (620, 120), (612, 260), (600, 262)]); fs(cr, "red", 1.4)
    for k in range(4):
        line(cr, 600, 140 + k * 30, 614, 140 + k * 30, "white", 3)
    broom(cr, 680, 470, 200, 0.1)
    # mittens and socks drying on a line above the stove
    cr.move_to(630, 70); cr.curve_to(680, 100, 790, 100, 838, 70)
    setc(cr, "ink"); cr.set_line_width(1.2); cr.stroke()
    for i, c in enumerate(("red", "#3a5a8c", "#e8c25a", "red", "#5a8a5a")):
        x = 652 + i * 40
        y = 86 + 4 * ((i + 0.5) / 5) * (1 - (i + 0.5) / 5) * 20
        if i % 2 == 0:
            rrect(cr, x - 12, y, 24, 30, 10); fs(cr, c, 1.4)
            ellipse(cr, x + 12, y + 12, 6, 8); fs(cr, c, 1.2)
            cr.rectangle(x - 12, y, 24, 7); fs(cr, "white", 1.0)
        else:
            poly(cr, [(x - 8, y), (x + 8, y), (x + 8, y + 30), (x + 20, y + 36), (x + 18, y + 44), (x - 8, y + 40)])
            fs(cr, c, 1.4)
            cr.rectangle(x - 8, y + 6, 16, 5); setc(cr, "white"); cr.fill()
        line(cr, x - 4, y - 4, x - 4, y + 4, "wood_lt", 3)
    s = stove(cr, 830, 470, 1.2)
    pot(cr, s["top"][0], s["top"][1], 70)
    # wet boots and a pair of clogs, the big clog bed in front
    for bx in (280, 330):
        smooth(cr, [(bx - 14, 470), (bx - 12, 390), (bx + 12, 390), (bx + 14, 450), (bx + 34, 460), (bx + 34, 472)])
        fs(cr, "#2e2e34", 1.6)
    clog(cr, 520, 500, 0.7, facing="left")
    rug(cr, 430, 590, 560, 90, "#5a7fb0", "#f0e6d6")
    c = clog(cr, 430, 610, 2.0, facing="right")
    ix, iy = c["inside"]
    # the nisse sits in his clog under a patchwork quilt, reading
    cr.save(); cr.rectangle(0, 0, 960, c["rim_y"] + 4); cr.clip()
    e = elf(cr, ix, iy + 16, 1.55, facing="right", legs="sit", arms=((12, -36), (20, -38)), beard=True,
            coat="#6d7f96")
    cr.restore()
    cr.move_to(ix - 66, iy + 2); cr.curve_to(ix - 30, iy - 16, ix + 30, iy - 16, ix + 66, iy + 2)
    cr.line_to(ix + 58, iy + 26); cr.curve_to(ix + 20, iy + 16, ix - 20, iy + 16, ix - 62, iy + 30)
    cr.close_path(); fs(cr, "red", 1.6)
    for k in range(8):
        px = ix - 52 + k * 14
        cr.rectangle(px, iy - 6 + abs(k - 3.5) * 1.6, 10, 10); setc(cr, ["#f0e6d6", "#e8c25a", "#5a8a5a"][k % 3]); cr.fill()
    hx, hy = e["rhand"]
    poly(cr, [(hx - 16, hy - 16), (hx, hy - 10), (hx + 16, hy - 16), (hx + 16, hy + 4), (hx, hy + 10), (hx - 16, hy + 4)])
    fs(cr, "#f4ecd8", 1.3)
    line(cr, hx, hy - 10, hx, hy + 10, "ink", 1.2)
    # candle stub on a saucer, a mouse friend, the cat peeking
    ellipse(cr, 690, 604, 34, 9); fs(cr, "white", 1.4)
    candle(cr, 690, 600, 34, 14, "#f6e7c1", True, holder=None, glow_r=120)
    ellipse(cr, 640, 624, 12, 8); fs(cr, "#9a9098", 1.2)
    circle(cr, 630, 616, 6); fs(cr, "#9a9098", 1.2)
    circle(cr, 628, 609, 4); fs(cr, "#e8a8b0", 1.0)
    circle(cr, 626, 616, 1.3); fs(cr, "ink", 0)
    cat(cr, 860, 640, 1.7, fur="#3a3a40", sleeping=True)
    penguin(cr, 120, 630, 1.1, wave=True)
    woven_heart(cr, 175, 90, 40, "red", "white", handle=False)
