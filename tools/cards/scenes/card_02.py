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
    hh = horse(cr, 200, 490, 2.25, facing="right", body="#9a5a32", mane="#6a3a22", head="up")
    stall(cr, 30, 440, 490, 110)
    cow(cr, 640, 560, 1.05, facing="left", lying=True)
    # the elf on a stool holding out hay, lantern hanging on the post
    nx, ny = hh["nose"]
    e = elf(cr, 478, 380, 1.4, facing="left", legs="sit", lean=4, tilt=-6, beard=True,
            coat="#7b8a9a", grab=((nx + 64, ny + 56), (nx + 36, ny + 20)), mouth="open")
    hx, hy = e["rhand"]
    for i in range(16):
        a = rng.uniform(-0.9, 0.9)
        line(cr, hx + 8, hy + 4, hx - 26 * math.cos(a) + 4, hy - 22 * math.sin(a), "#e6c46a", 1.6)
    grip(cr, e, "rhand")
    # a young elf forks fresh straw into the stall
    y2 = elf(cr, 300, 624, 1.35, facing="right", legs="walk", lean=16, tilt=8, coat="#8a4a5a",
             girl=True, hair="#c98a4a", grab=((262, 548), (318, 576)))
    line(cr, 230, 520, 392, 604, "ink", 6); line(cr, 230, 520, 392, 604, "wood_lt", 3.6)
    for k in (-8, 0, 8):
        line(cr, 392, 604 + k * 0.3, 428, 598 + k, "#6a6e78", 3)
    hay_pile(cr, rng, 426, 598, 70, 26)
    grip(cr, y2, "lhand"); grip(cr, y2, "rhand")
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
    hay_bale(cr, 880, 560, 130, 60)
    hay_bale(cr, 900, 632, 120, 56)
    sack(cr, 790, 626, 0.8, col="#a8824e", toys=False)
    goose(cr, 700, 628, 1.0, facing="left", walk=True, head="down")
    for i in range(9):
        cx, cy = 640 + rng.uniform(-40, 30), 632 + rng.uniform(-6, 4)
        ellipse(cr, cx, cy, 2.2, 1.4); fs(cr, "#e6c46a", 0.6)
    penguin(cr, 770, 140, 0.5, facing="left")
    dusk(cr, [(110, 320, 260), (870, 260, 300), (465, 160, 200)], a=0.28)
    light(cr, 110, 320, 200, "warm", 0.2)
    light(cr, 870, 270, 240, "warm", 0.2)
    basket(cr, 40, 640, 80, "eggs")
