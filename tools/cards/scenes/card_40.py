"""Down in the vaulted pantry the elves help themselves by candlelight: one climbs the ladder
for the jam, one makes off with a string of sausages, one feasts on an apple on a barrel."""
import math
from lib import *
from lib_extra import jar, ham, sausages, onions, barrel, ladder, crate, flour_sack, mouse

NAME = "The elves' pantry"


def cheese(cr, x, y, r=30, col="#e8c25a"):
    """A wheel of cheese lying on the surface at y, with a wedge cut out."""
    ellipse(cr, x, y - r * 0.35, r, r * 0.35); fs(cr, shade(col, 0.85), 1.4)
    cr.rectangle(x - r, y - r * 0.85, 2 * r, r * 0.5); setc(cr, shade(col, 0.85)); cr.fill()
    line(cr, x - r, y - r * 0.85, x - r, y - r * 0.35, "ink", 1.4)
    line(cr, x + r, y - r * 0.85, x + r, y - r * 0.35, "ink", 1.4)
    ellipse(cr, x, y - r * 0.85, r, r * 0.35); fs(cr, col, 1.4)
    poly(cr, [(x, y - r * 0.85), (x + r * 0.9, y - r * 1.0), (x + r * 0.6, y - r * 0.6)]); fs(cr, shade(col, 1.15), 1.0)


def draw(cr, rng):
    # stone vaulted cellar
    cr.rectangle(0, 0, 960, 640); setc(cr, "#6a6458"); cr.fill()
    for j in range(16):
        for i in range(22):
            x = i * 48 + (j % 2) * 24 - 20
            y = j * 28
            rrect(cr, x + 2, y + 2, 44, 24, 6)
            fs(cr, rng.choice(["#8a8272", "#7e7766", "#958d7c", "#847c6c"]), 0.8)
    # arches
    for ax in (240, 720):
        cr.arc(ax, 200, 230, math.pi, 2 * math.pi)
        setc(cr, "#4a463e"); cr.set_line_width(22); cr.stroke()
        cr.arc(ax, 200, 230, math.pi, 2 * math.pi)
        setc(cr, "ink"); cr.set_line_width(1.4); cr.stroke()
    # floor of flags
    cr.rectangle(0, 470, 960, 170); setc(cr, "#4a3c30"); cr.fill()
    for j in range(4):
        for i in range(9):
            rrect(cr, i * 120 + (j % 2) * 60 - 40, 476 + j * 42, 114, 38, 6)
            fs(cr, rng.choice(["#7a6450", "#6e5a48", "#846c56"]), 0.8)
    # tall shelves of jars along the back
    for sy in (150, 250, 350):
        cr.rectangle(20, sy, 440, 12); fs(cr, "wood", 1.6)
        cols = ["#c0392b", "#e6b23c", "#7a3a5a", "#4f8f50", "#d9623a", "#8a1a2a", "#e8c25a"]
        n = 9
        for i in range(n):
            jar(cr, 44 + i * 48, sy, 30, 40 + (i % 3) * 6, cols[(i + sy // 50) % len(cols)])
    for px in (20, 450):
        cr.rectangle(px, 100, 12, 370); fs(cr, "wood_dk", 1.4)
    # hams, sausages and onions hanging from the beam
    cr.rectangle(480, 40, 480, 16); fs(cr, "wood_dk", 1.6)
    for hx in (540, 640, 880):
        ham(cr, hx, 56, 1.1)
    sausages(cr, 700, 840, 70, 5)
    onions(cr, 940, 56, 5)
    # the candle in a niche and its glow
    glow(cr, 560, 330, 300, "warm", 0.35)
    # barrels, crates of apples, cheese on a board, flour sacks
    barrel(cr, 560, 480, 90, 120)
    barrel(cr, 660, 470, 80, 104, "#8a5a34")
    cr.rectangle(740, 400, 200, 10); fs(cr, "wood", 1.6)
    for k in (760, 920):
        cr.rectangle(k, 410, 10, 60); fs(cr, "wood_dk", 1.2)
    cheese(cr, 790, 400, 30)
    cheese(cr, 860, 400, 26, "#f0d070")
    bread(cr, 910, 400, 44)
    crate(cr, 820, 560, 120, 70)
    for i in range(9):
        circle(cr, 772 + (i % 5) * 22 + (i // 5) * 10, 486 - (i // 5) * 12, 11)
        fs(cr, ("red", "#d9623a", "#9ab040")[i % 3], 1.2)
    # Pibbo has climbed into the apple crate, an apple tucked under his flipper
    penguin(cr, 868, 486, 0.55, facing="left")
    circle(cr, 858, 486, 10); fs(cr, "#d9623a", 1.2)
    circle(cr, 876, 490, 9); fs(cr, "red", 1.2)
    flour_sack(cr, 930, 600, 0.9)
    candle(cr, 600, 360, 30, 10, col="candle", holder="gold", glow_r=50)
    # elf up the ladder reaching for the top shelf jam
    ladder(cr, 300, 560, 250, 120, 44)
    e1 = elf(cr, 292, 400, 1.2, facing="left", arms=((-10, -40), (18, -104)), coat="#4f8f50", girl=True)
    jar(cr, e1["rhand"][0] - 4, e1["rhand"][1] + 4, 26, 34, "#c0392b")
    # elf on the barrel with an apple
    e2 = elf(cr, 560, 362, 1.15, facing="front", legs="sit", arms=((-14, -30), (16, -44)), coat="#b0603a",
             mouth="open")
    circle(cr, e2["rhand"][0], e2["rhand"][1] - 6, 10); fs(cr, "red", 1.2)
    limb(cr, [(e2["rhand"][0], e2["rhand"][1] - 16), (e2["rhand"][0] + 2, e2["rhand"][1] - 22)], 2, "brown", 0.6)
    # elf hurrying off with a string of sausages over his shoulder
    e3 = elf(cr, 700, 620, 1.3, facing="left", arms=((-22, -50), (20, -40)), legs="run", coat="#6d7f96",
             mouth="open")
    hx, hy = e3["lhand"]
    for k in range(4):
        cx = hx + k * 24
        cr.move_to(cx, hy + k * 10); cr.curve_to(cx - 4, hy + 34 + k * 10, cx + 22, hy + 38 + k * 10, cx + 24, hy + (k + 1) * 10)
        setc(cr, "ink"); cr.set_line_width(7); cr.stroke_preserve(); setc(cr, "#8a3a2a"); cr.set_line_width(4.5); cr.stroke()
    # an old nisse keeps lookout at the foot of the ladder, the cat is on to them
    elf(cr, 170, 600, 1.3, facing="right", beard=True, arms="hips", coat="#8a5a6a", cap="red_dk")
    cat(cr, 420, 630, 1.2, facing="left", fur="#e0a050")
    mouse(cr, 620, 630, 1.0, -1)
    for i in range(3):
        circle(cr, 600 + i * 8, 632, 3); fs(cr, "#f0d070", 0.6)
    basket(cr, 60, 630, 90, "eggs")
    for ax, ay, c in ((498, 624, "red"), (520, 630, "#9ab040")):   # apples rolled off the crate
        circle(cr, ax, ay, 9); fs(cr, c, 1.2)
        line(cr, ax, ay - 9, ax + 2, ay - 13, "brown", 1.4)
