"""A nisse looks after the animals in the stable at night, feeding the horse by lantern light."""
import math
from lib import *

NAME = "The elf in the stable"


def draw(cr, rng):
    wall(cr, rng, 470, col="#9b6b42", pattern="planks", panel=False)
    room_window(cr, rng, 400, 100, 130, 110, kind="night", frame="#d9c8a8", curtains=None, houses=False)
    beams(cr, 30, "#5a3820", posts=(90, 870))
    # straw floor
    cr.rectangle(0, 470, 960, 170); setc(cr, "#c9a25a"); cr.fill()
    for i in range(260):
        x, y = rng.uniform(0, 960), rng.uniform(475, 640)
        a = rng.uniform(-1, 1)
        line(cr, x, y, x + 14 * a, y - 5, rng.choice(["#e6c46a", "#a98440", "#f0d890"]), 1.4)
    # hay loft with a ladder on the right
    cr.rectangle(640, 150, 320, 18); fs(cr, "#6a4428", 1.8)
    hay_pile(cr, rng, 800, 150, 300, 80)
    for sx in (690, 740):
        line(cr, sx, 470, sx + 20, 150, "wood_dk", 8)
    for k in range(8):
        y = 440 - k * 38
        t = (470 - y) / 320
        line(cr, 690 + 20 * t, y, 740 + 20 * t, y, "wood_dk", 5)
    # horse looking over its stall, cow resting in straw
    horse(cr, 215, 482, 1.9, facing="right", body="#9a5a32", mane="#e8dcc0")
    stall(cr, 130, 440, 490, 110)
    cow(cr, 640, 560, 1.05, facing="left", lying=True)
    # the elf on a stool holding out hay, lantern hanging on the post
    rrect(cr, 470, 520, 54, 12, 3); fs(cr, "wood", 1.6)
    for lx in (476, 510):
        line(cr, lx, 530, lx - 4 + (lx - 476) * 0.4, 580, "wood_dk", 6)
    e = elf(cr, 495, 520, 1.5, facing="left", arms=((-15, -30), (30, -66)), beard=True, coat="#7b8a9a")
    hx, hy = e["rhand"]
    for i in range(14):
        a = rng.uniform(-0.9, 0.9)
        line(cr, hx, hy, hx - 24 * math.cos(a), hy - 20 * math.sin(a), "#e6c46a", 1.6)
    lantern(cr, 870, 230, 1.3, hanging=True)
    wreath(cr, 580, 170, 30)
    cr.arc(610, 300, 22, 0.3, math.pi - 0.3); setc(cr, "#6a6e78"); cr.set_line_width(7); cr.stroke()
    line(cr, 610, 250, 610, 262, "ink", 2)
    line(cr, 640, 470, 600, 250, "wood_lt", 5)
    for k in (-8, 0, 8):
        line(cr, 600 + k, 250, 596 + k * 1.4, 214, "#6a6e78", 3)
    lantern(cr, 110, 300, 1.0, hanging=True)
    bucket(cr, 560, 600, 1.2, milk=True)
    cat(cr, 140, 620, 1.3, fur="#4a4a50")
    for i, (bx, by) in enumerate(((330, 56), (380, 56), (610, 56))):
        bird(cr, bx, by, 1.4, kind="sparrow", facing="left" if i % 2 else "right")
    hay_bale(cr, 880, 630, 130, 60)
    penguin(cr, 850, 572, 0.8, facing="left")
    basket(cr, 40, 640, 80, "eggs")
