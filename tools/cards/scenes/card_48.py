"""Evening in Grandma's yellow kitchen: she stands close at the big black range turning the round
pancake puffs in their dimpled iron pan with a knitting needle, a grandson holds out his plate,
a granddaughter on a stool reaches for a puff, another dusts them with sugar and the cat plays
with the yarn."""
import math
from lib import *
from lib_extra import tomte_row, advent_star
from lib_extra import flour_sack, jar, onions

NAME = "Pancake puffs at Grandma's"


def puff(cr, x, y, r=9, sugar=True):
    circle(cr, x, y, r); fs(cr, "#d99a4a", 1.2)
    ellipse(cr, x - r * 0.2, y - r * 0.3, r * 0.6, r * 0.45); setc(cr, "#f0c070"); cr.fill()
    if sugar:
        for k in range(5):
            a = k * 1.3
            circle(cr, x + math.cos(a) * r * 0.5, y - r * 0.4 + math.sin(a) * r * 0.3, 1.4)
            setc(cr, "white"); cr.fill()


def puff_pan(cr, x, y, w=70):
    """The round cast-iron pan with seven hollows, seen a little from above, resting on the
    range top at y; its handle points away from the cook. Returns the hollow centres."""
    limb(cr, [(x - w / 2 + 2, y - 8), (x - w / 2 - 40, y - 16)], 6, "#2e2e34", 1.4)
    ellipse(cr, x, y - 4, w / 2, 6); fs(cr, "#222228", 1.4)
    ellipse(cr, x, y - 8, w / 2, w * 0.2); fs(cr, "#34343c", 1.6)
    hollows = [(-0.6, 0.0), (-0.3, -0.5), (0.3, -0.5), (0.6, 0.0), (-0.3, 0.5), (0.3, 0.5), (0.0, 0.0)]
    pts = []
    for i, (dx, dy) in enumerate(hollows):
        cx, cy = x + dx * w * 0.36, y - 8 + dy * w * 0.11
        ellipse(cr, cx, cy, 7, 3.6); fs(cr, "#141418", 0.9)
        circle(cr, cx, cy - 2.2, 5.2); fs(cr, "#d99a4a" if i % 3 else "#f3ddb0", 0.9)
        if i % 3:
            ellipse(cr, cx - 1.2, cy - 3.6, 2.6, 1.6); setc(cr, "#f0c070"); cr.fill()
        pts.append((cx, cy - 2))
    return pts


def shaker(cr, x, y, angle=0.5):
    """A tin sugar shaker held at (x, y), tipped towards the plates, sugar falling."""
    cr.save(); cr.translate(x, y); cr.rotate(angle)
    rrect(cr, -6, -10, 12, 20, 3); fs(cr, "#c8ccd2", 1.2)
    cr.arc(0, -10, 6, math.pi, 0); fs(cr, "#dfe2e6", 1.2)
    for k in range(3):
        circle(cr, -3 + k * 3, -13, 0.8); fs(cr, "ink", 0)
    cr.restore()


def yarn(cr, x, y, r, col):
    circle(cr, x, y - r, r); fs(cr, col, 1.2)
    for k in range(3):
        cr.arc(x - r * 0.3 + k * r * 0.3, y - r, r * 0.8, -0.6, 0.9)
        setc(cr, shade(col, 0.75)); cr.set_line_width(1.0); cr.stroke()



def tiles(cr, x0, y0, x1, y1, size=30):
    """Blue-and-white glazed tiles behind the range, each with a little painted flower."""
    cr.save(); cr.rectangle(x0, y0, x1 - x0, y1 - y0); cr.clip()
    setc(cr, "#eef0ea"); cr.paint()
    j = 0
    y = y0
    while y < y1:
        x = x0
        while x < x1:
            cx, cy = x + size / 2, y + size / 2
            for k in range(4):
                a = k * math.pi / 2 + math.pi / 4
                ellipse(cr, cx + math.cos(a) * 5, cy + math.sin(a) * 5, 3, 3); setc(cr, "#3a6a9c"); cr.fill()
            circle(cr, cx, cy, 2); setc(cr, "#c8803e"); cr.fill()
            for c in ((x, y), (x + size, y), (x, y + size), (x + size, y + size)):
                cr.move_to(c[0] - 4, c[1]); cr.line_to(c[0], c[1] - 4); cr.line_to(c[0] + 4, c[1])
                cr.line_to(c[0], c[1] + 4); cr.close_path(); setc(cr, "#8ab0d0"); cr.fill()
            x += size
        y += size
        j += 1
    cr.restore()
    for y in range(int(y0), int(y1) + 1, size):
        line(cr, x0, y, x1, y, "#b8bfc4", 1.0)
    for x in range(int(x0), int(x1) + 1, size):
        line(cr, x, y0, x, y1, "#b8bfc4", 1.0)
    cr.rectangle(x0, y0, x1 - x0, y1 - y0); fs(cr, None, 1.6)


def kitchen_range(cr, x0, x1, y, top):
    """Grandma's black cast-iron range: firebox with a glowing grate, two oven doors with brass
    knobs, a brass towel rail, a hob with rings and a back panel with a warming shelf.
    Returns the hob line and the back shelf height."""
    col, dk = "#2e2e34", "#1c1c22"
    w = x1 - x0
    for lx in (x0 + 14, x1 - 24):
        rrect(cr, lx, y - 16, 12, 16, 3); fs(cr, dk, 1.4)
    # back panel with the warming shelf and its brass edge
    bt = top - 80
    cr.rectangle(x0 + 8, bt, w - 16, 80); fs(cr, col, 1.8)
    cr.rectangle(x0 + 20, bt + 12, w - 40, 22); fs(cr, dk, 1.2)
    rrect(cr, x0 + 2, bt - 8, w - 4, 10, 3); fs(cr, "#4a4a54", 1.6)
    line(cr, x0 + 4, bt + 2, x1 - 4, bt + 2, "#d8a850", 2)
    # the body
    rrect(cr, x0, top, w, y - 16 - top, 6); fs(cr, col, 2.0)
    rrect(cr, x0 - 6, top - 10, w + 12, 14, 4); fs(cr, "#44444e", 1.8)
    # firebox door, open a crack onto the glowing grate
    fx, fw = x0 + 16, w * 0.34
    rrect(cr, fx, top + 26, fw, 56, 6); fs(cr, dk, 1.6)
    cr.save(); rrect(cr, fx + 6, top + 34, fw - 12, 40, 4); cr.clip()
    vgrad(cr, fx, top + 34, fw, 40, [(0, "#ffd86a"), (0.6, "#f08a2a"), (1, "#a8321e")])
    for i in range(5):
        line(cr, fx + 8 + i * (fw - 16) / 4, top + 34, fx + 8 + i * (fw - 16) / 4, top + 74, dk, 2.4)
    cr.restore()
    rrect(cr, fx + 6, top + 34, fw - 12, 40, 4); fs(cr, None, 1.4)
    glow(cr, fx + fw / 2, top + 60, 90, "warm", 0.4)
    # ash door beneath
    rrect(cr, fx, top + 92, fw, 24, 4); fs(cr, col, 1.4)
    circle(cr, fx + fw / 2, top + 104, 3.5); fs(cr, "#d8a850", 1.0)
    # two oven doors
    ox = fx + fw + 12
    ow = (x1 - 16 - ox - 8) / 2
    for k in range(2):
        dx = ox + k * (ow + 8)
        rrect(cr, dx, top + 26, ow, y - 16 - top - 40, 6); fs(cr, "#3a3a44", 1.6)
        rrect(cr, dx + 8, top + 36, ow - 16, 26, 4); fs(cr, col, 1.0)
        line(cr, dx + 12, top + 80, dx + ow - 12, top + 80, "#d8a850", 3)
        circle(cr, dx + ow / 2, top + 49, 4); fs(cr, "#d8a850", 1.0)
    # the brass towel rail with a red-checked cloth over it
    line(cr, x0 - 4, top + 16, x1 + 4, top + 16, "ink", 5)
    line(cr, x0 - 4, top + 16, x1 + 4, top + 16, "#d8a850", 3)
    cx = x1 - 60
    poly(cr, [(cx, top + 14), (cx + 34, top + 14), (cx + 38, top + 62), (cx - 2, top + 66)]); fs(cr, "#f3e8cf", 1.2)
    for i in range(3):
        line(cr, cx + 5 + i * 11, top + 16, cx + 6 + i * 11, top + 62, "#c62f2b", 3)
    return top - 10, bt


def plate_rack(cr, x0, x1, y0, y1):
    """A wooden plate rack: blue-painted plates stood on edge, cups on hooks beneath."""
    cr.rectangle(x0, y0, x1 - x0, 8); fs(cr, "wood", 1.4)
    cr.rectangle(x0, y1 - 40, x1 - x0, 8); fs(cr, "wood", 1.4)
    for bx in (x0, x1 - 8):
        cr.rectangle(bx, y0, 8, y1 - y0); fs(cr, "wood_dk", 1.2)
    n = int((x1 - x0 - 20) // 34)
    for i in range(n):
        px = x0 + 24 + i * 34
        circle(cr, px, y1 - 62, 20); fs(cr, "white", 1.4)
        circle(cr, px, y1 - 62, 14); fs(cr, None, 1.0)
        heart(cr, px, y1 - 62, 10, ("#3a6a9c", "#c62f2b")[i % 2], 0.8)
    line(cr, x0 + 8, y1 - 46, x1 - 8, y1 - 46, "wood_dk", 3)
    line(cr, x0 + 4, y1 - 4, x1 - 4, y1 - 4, "wood_dk", 4)
    for i in range(4):
        hx = x0 + 26 + i * (x1 - x0 - 40) / 3
        line(cr, hx, y1 - 4, hx, y1 + 4, "ink", 1.4)
        rrect(cr, hx - 9, y1 + 4, 18, 16, 3); fs(cr, ("#c62f2b", "#3a6a9c", "#e8c25a", "#4f8f50")[i], 1.2)
        cr.arc(hx + 11, y1 + 12, 4, -1.5, 1.5); fs(cr, None, 1.2)


def calendar(cr, x, y, w=80, h=110):
    """A paper wall calendar on a nail: a winter picture and the month's grid of days."""
    line(cr, x + w / 2, y - 10, x + w / 2, y, "ink", 1.2)
    circle(cr, x + w / 2, y - 10, 2); fs(cr, "ink", 0)
    cr.rectangle(x, y, w, h); fs(cr, "paper", 1.4)
    cr.rectangle(x + 6, y + 6, w - 12, h * 0.42); fs(cr, "#3a5a8c", 1.0)
    poly(cr, [(x + 6, y + 6 + h * 0.42), (x + 6, y + 6 + h * 0.32), (x + w * 0.45, y + 6 + h * 0.22),
              (x + w - 6, y + 6 + h * 0.34), (x + w - 6, y + 6 + h * 0.42)]); fs(cr, "snow", 0.8)
    fir(cr, x + w * 0.3, y + 6 + h * 0.36, 22, lw=0.8)
    star(cr, x + w * 0.7, y + 16, 5, lw=0.6, shine=False)
    cr.rectangle(x, y, w, 5); fs(cr, "#c62f2b", 1.0)
    for r in range(4):
        for c in range(6):
            cx, cy = x + 10 + c * (w - 20) / 5, y + h * 0.58 + r * 11
            if r == 3 and c == 5:
                circle(cr, cx, cy, 5); fs(cr, None, 1.2, "#c62f2b")
            line(cr, cx - 2, cy, cx + 2, cy, "ink" if c < 5 else "#c62f2b", 1.6)


def herbs(cr, x, y, col):
    """A bunch of dried herbs hanging head down from a string."""
    line(cr, x, y, x, y + 10, "ink", 1.2)
    rrect(cr, x - 4, y + 8, 8, 8, 2); fs(cr, "#c62f2b", 1.0)
    for k in range(5):
        a = -0.5 + k * 0.25
        ex, ey = x + math.sin(a) * 26, y + 14 + math.cos(a) * 36
        line(cr, x, y + 14, ex, ey, "#7a6a3a", 1.2)
        for j in range(3):
            t = 0.45 + j * 0.22
            ellipse(cr, x + (ex - x) * t, y + 14 + (ey - y - 14) * t, 4, 2.2); fs(cr, col, 0.8)

def draw(cr, rng):
    # seen from close by: the kitchen is laid out in its own units and the card shows the part
    # from the range to the table, so Grandma and the children are big
    Z, VX, VY = 1.55, 136, 228
    cr.save(); cr.scale(Z, Z); cr.translate(-VX, -VY)
    wall(cr, rng, 440, col="#efd28a", pattern="stripes", panel=True)
    floor(cr, 440, "#9a5a3a", vanish=420)
    # the chimney breast, the tiles behind the range and its hood
    cr.rectangle(40, 0, 230, 160); fs(cr, "#e8dcc4", 1.6)
    tiles(cr, 0, 250, 300, 440, 30)
    poly(cr, [(0, 160), (300, 160), (300, 198), (0, 198)]); fs(cr, "#8a4a2a", 1.8)
    line(cr, 0, 164, 300, 164, "#d8a850", 2)
    poly(cr, [(0, 198), (300, 198), (284, 236), (0, 236)]); fs(cr, "#a8603a", 1.6)
    # the window on the blue evening with the paper star lit in it
    room_window(cr, rng, 404, 236, 160, 150, kind="night", curtains="#c62f2b", view="forest")
    advent_star(cr, 520, 282, 20, "#f3e6c4", cord=44)
    # dried herbs and onions from the pole over the table
    line(cr, 590, 236, 880, 236, "wood_dk", 6)
    for i, c in enumerate(("#7a8a4a", "#9a8a5a", "#6a7a4a")):
        herbs(cr, 612 + i * 48, 236, c)
    onions(cr, 736, 236, 3)
    # Grandma's little ledge of wooden tomtar on the tiles, Pibbo hiding at its end
    rrect(cr, 150, 336, 150, 8, 2); fs(cr, "wood_dk", 1.4)
    for bx in (162, 288):
        poly(cr, [(bx - 4, 344), (bx + 4, 344), (bx, 360)]); fs(cr, "wood_dk", 1.2)
    tomte_row(cr, 156, 250, 336, n=3, h=40, caps=("#c62f2b", "#2f6a3c", "#3a5a8c"))
    penguin(cr, 276, 336, 0.46, facing="left")
    # spoon, sieve and spatula on hooks under the hood
    for i, hx in enumerate((40, 200, 266)):
        line(cr, hx, 236, hx, 246, "ink", 1.4)
        if i == 1:
            line(cr, hx, 246, hx, 262, "wood", 4)
            circle(cr, hx, 278, 16); fs(cr, "#c8ccd2", 1.6)
            for k in range(-2, 3):
                line(cr, hx + k * 5, 266, hx + k * 5, 290, "#8a8f98", 0.8)
        else:
            line(cr, hx, 246, hx, 280, "wood", 4)
            ellipse(cr, hx, 290, 7 if i == 0 else 9, 11); fs(cr, "wood_lt", 1.4)
    line(cr, 690, 200, 690, 300, "ink", 1.4)
    lamp_hanging(cr, 690, 300, 1.0, "#c62f2b")
    glow(cr, 520, 460, 340, "warm", 0.25)
    # the rag rug in the middle of the floor
    rug(cr, 520, 604, 400, 72, "#3a6a8c", "cream")
    # the big black range, the kettle at the back and the puff pan on the front ring
    hob, shelf_y = kitchen_range(cr, 14, 290, 628, 492)
    for cx in (70, 240):
        ellipse(cr, cx, hob + 3, 34, 5); fs(cr, "#1c1c22", 1.2)
    jar(cr, 50, shelf_y - 8, 20, 26, "#e8c25a")
    jug(cr, 96, shelf_y - 8, 30, "#3a6a9c", "white")
    bowl(cr, 250, shelf_y - 8, 44, "#f3efe6", None, "blue")
    for k in range(3):
        puff(cr, 238 + k * 12, shelf_y - 20 - (k % 2) * 5, 7)
    pot(cr, 70, hob, 62, steam=True)
    holes = puff_pan(cr, 212, hob + 2, 96)
    for k in range(3):
        sx = 190 + k * 22
        cr.move_to(sx, hob - 20)
        cr.curve_to(sx - 6, hob - 36, sx + 8, hob - 48, sx, hob - 66)
        setc(cr, "white", 0.6); cr.set_line_width(2); cr.stroke()
    # Grandma close at the range, the knitting needle turning a puff
    tip = holes[3]
    g = person(cr, 336, 632, 1.86, facing="left", old=True, skirt=True, glasses=True, coat="#3a5a8c",
               apron="white", scarf=None, lean=8, tilt=12, arms=((-12, -32), (22, -46)),
               grab=((296, 520), (tip[0] + 26, tip[1] - 16)))
    hx, hy = g["rhand"]
    line(cr, hx + 4, hy - 4, tip[0], tip[1], "ink", 3.6)
    line(cr, hx + 4, hy - 4, tip[0], tip[1], "#d4d8de", 1.8)
    circle(cr, hx + 6, hy - 6, 2.8); fs(cr, "#c62f2b", 0.8)
    grip(cr, g, "rhand")
    # the back hand steadies a plate of finished puffs at her hip
    plate(cr, 296, 524, 54)
    for k in range(3):
        puff(cr, 284 + k * 12, 514 - (k % 2) * 6, 7)
    grip(cr, g, "lhand")
    top = 512
    # the low bench under the window, Grandma's knitting basket on it
    bseat = bench(cr, 446, 600, 452, h=44)
    rrect(cr, 566, bseat - 26, 30, 26, 6); fs(cr, "#b5834f", 1.4)
    for k in range(3):
        line(cr, 568, bseat - 20 + k * 7, 594, bseat - 20 + k * 7, "#8a5a30", 1.0)
    yarn(cr, 574, bseat - 22, 8, "#c62f2b"); yarn(cr, 588, bseat - 24, 7, "#3a6a9c")
    line(cr, 593, bseat - 30, 604, bseat - 52, "#d4d8de", 1.6)
    # the elf has settled on the bench with a jammy puff
    e = elf(cr, 512, bseat, 1.0, facing="right", legs="sit", coat="#6d7f96", cap_flop=0.9,
            mouth="open", arms=((-10, -36), (12, -52)))
    puff(cr, e["rhand"][0], e["rhand"][1] - 6, 7, False)
    ellipse(cr, e["rhand"][0] - 1, e["rhand"][1] - 12, 5, 2.5); fs(cr, "#a01e2e", 0.8)
    grip(cr, e, "rhand")
    # the eldest stands at the far end of the table dusting the puffs with sugar
    sx_, sy_ = 640, top - 50
    sg = person(cr, 686, 574, 1.78, child=True, facing="left", turn="three", skirt=True, hair="#b0643a",
                coat="#8a4a7a", scarf=None, arms=((-16, -34), (20, -52)), grab=(None, (sx_ + 4, sy_)))
    # the table with its red-checked cloth
    top = table(cr, 570, 820, 512, 90, cloth="#f3e8cf", cloth_hem="#c62f2b", drape=50)
    cr.save(); cr.rectangle(574, top, 242, 50); cr.clip()
    for i in range(22):
        for j in range(4):
            if (i + j) % 2 == 0:
                cr.rectangle(568 + i * 16, top + j * 16, 16, 16); setc(cr, "#c62f2b", 0.5); cr.fill()
    cr.restore()
    shaker(cr, sx_, sy_, -0.6)
    grip(cr, sg, "rhand")
    for k in range(14):
        circle(cr, sx_ - 10 + rng.uniform(-6, 8), sy_ + 10 + rng.uniform(0, 30), 1.1)
        setc(cr, "white", 0.9); cr.fill()
    for px, n in ((664, 4), (736, 3)):
        plate(cr, px, top, 66)
        for k in range(n):
            puff(cr, px - 18 + k * 12, top - 10 - (k % 2) * 6, 8)
    jar(cr, 788, top, 24, 32, "#c0392b")
    candle(cr, 760, top, 30, 8, col="red")
    # the little one on her chair at the table, reaching over for a puff
    seat = chair(cr, 562, 622, 1.35, facing="right")["seat"]
    kid = person(cr, seat[0] + 2, seat[1] - 3, 1.5, child=True, facing="right", turn="three", legs="sit",
                 hair="#e0b040", skirt=True, coat="#c8802e", scarf=None, lean=14, tilt=0, mouth="laugh",
                 grab=((600, top - 4), (640, top - 14)))
    puff(cr, kid["rhand"][0] + 2, kid["rhand"][1] - 2, 7)
    grip(cr, kid, "rhand"); grip(cr, kid, "lhand")
    # the seat shows under her: her skirt rests on the board, her knees bend over its front edge
    sx0, sy0 = seat
    for lx in (-22, 22):
        cr.rectangle(sx0 + lx - 4, sy0 + 12, 8, 14); fs(cr, shade("wood", 0.85), 1.4)
    rrect(cr, sx0 - 30, sy0 + 4, 58, 10, 2); fs(cr, shade("wood", 0.9), 1.4)
    rrect(cr, sx0 - 32, sy0 - 2, 62, 8, 2.5); fs(cr, "wood", 1.6)
    line(cr, sx0 - 28, sy0 + 1, sx0 + 26, sy0 + 1, "wood_lt", 1.4)
    # the rung her shoes rest on
    rrect(cr, sx0 - 24, sy0 + 30, 50, 6, 2); fs(cr, shade("wood", 0.9), 1.2)
    # the grandson holds his plate out to Grandma for more
    boy = person(cr, 444, 636, 1.8, child=True, facing="left", legs="walk", hair="#7a5230", coat="#4f8f50",
                 scarf="#e6b23c", trousers="#3a4a6a", lean=6, mouth="open",
                 grab=((406, 566), (394, 568)))
    plate(cr, 390, 572, 60)
    for k in range(2):
        puff(cr, 382 + k * 14, 562, 7)
    grip(cr, boy, "rhand"); grip(cr, boy, "lhand")
    flour_sack(cr, 500, 640, 0.8)
    # Grandma's knitting basket; the cat has the yarn out across the rug
    puff(cr, 410, 634, 8, False)
    # a puff has rolled off the little one's plate onto the rug, and the cat has her eye on it
    for k in range(6):
        circle(cr, 640 + k * 5 + rng.uniform(-2, 2), 636 + rng.uniform(-2, 2), 1.2); setc(cr, "white", 0.9); cr.fill()
    ellipse(cr, 662, 637, 11, 2.5); setc(cr, "#1e3e5a", 0.5); cr.fill()
    puff(cr, 662, 628, 9)
    cat(cr, 616, 640, 1.1, facing="right", fur="#e0a050")
    # the yarn she was playing with, unwound across the rug
    yarn(cr, 560, 640, 7, "#c62f2b")
    cr.move_to(566, 634); cr.curve_to(580, 644, 592, 628, 600, 638)
    setc(cr, "#c62f2b"); cr.set_line_width(1.4); cr.stroke()
    # the flour sack and the batter bowl waiting by the table
    bowl(cr, 720, 634, 58, "#f3efe6", "porridge", "blue")
    line(cr, 730, 612, 752, 588, "wood_lt", 4)
    cr.restore()
