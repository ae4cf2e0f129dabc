"""A nisse looks after the animals in the stable at night, feeding the horse by lantern light."""
import math
from lib import *
from lib_extra import stool, mouse

NAME = "The elf in the stable"


# lantern light along the horse's back, warm brown shade under his barrel
LANTERN_HIDE = ((0.0, 1.0, 0.9, 0.65, 0.0), (0.16, 1.0, 0.9, 0.65, 0.3), (0.36, 1.0, 0.9, 0.7, 0.0),
                (0.62, 0.25, 0.12, 0.06, 0.0), (0.9, 0.25, 0.12, 0.06, 0.4), (1.0, 0.25, 0.12, 0.06, 0.0))


def draw(cr, rng):
    wall(cr, rng, 480, col="#9b6b42", pattern="planks", panel=False)
    # the big stable door stands open on the snowy yard behind the aisle
    dx, dy, dw, dh = 560, 230, 150, 250
    cr.rectangle(dx - 12, dy - 14, dw + 24, dh + 14); fs(cr, "#5a3820", 1.8)
    outside_view(cr, rng, dx, dy, dw, dh, kind="night", houses=True)
    cr.rectangle(dx, dy, dw, dh); fs(cr, None, 1.8)
    # the door leaf swung in against the wall, braced planks
    leaf = [(dx + dw + 12, dy - 6), (dx + dw + 70, dy + 14), (dx + dw + 70, dy + dh + 6), (dx + dw + 12, dy + dh)]
    poly(cr, leaf); fs(cr, "#7a4a2a", 1.8)
    for k in range(1, 4):
        t = k / 4
        line(cr, dx + dw + 12 + 58 * t, dy - 6 + 20 * t, dx + dw + 12 + 58 * t, dy + dh + 6 * t, shade("#7a4a2a", 0.7), 1.4)
    line(cr, dx + dw + 16, dy + dh - 10, dx + dw + 66, dy + 24, shade("#7a4a2a", 0.7), 5)
    beams(cr, 30, "#5a3820", posts=(90, 870))
    wreath(cr, dx + dw / 2, dy - 50, 26)
    # straw floor
    cr.rectangle(0, 480, 960, 160); setc(cr, "#c9a25a"); cr.fill()
    # snow blown in over the threshold
    smooth(cr, [(dx + 4, 480), (dx + dw - 4, 480), (dx + dw - 30, 492), (dx + 60, 500), (dx + 14, 490)])
    fs(cr, "#e6ecf2", 1.2)
    for i in range(300):
        x, y = rng.uniform(0, 960), rng.uniform(484, 640)
        a = rng.uniform(-1, 1)
        line(cr, x, y, x + 14 * a, y - 5, rng.choice(["#e6c46a", "#a98440", "#f0d890"]), 1.4)
    # hay loft on the right with a ladder up to it
    cr.rectangle(730, 150, 230, 18); fs(cr, "#6a4428", 1.8)
    hay_pile(cr, rng, 850, 150, 220, 70)
    basket(cr, 770, 150, 56, "eggs")
    penguin(cr, 808, 136, 0.55, facing="left")
    for sx in (770, 818):
        line(cr, sx, 500, sx + 18, 150, "wood_dk", 8)
    for k in range(8):
        y = 470 - k * 40
        t = (500 - y) / 350
        line(cr, 770 + 18 * t, y, 818 + 18 * t, y, "wood_dk", 5)
    # the cow looks over from the next box, behind the ladder
    cow(cr, 858, 504, 0.98, facing="left")
    hay_pile(cr, rng, 872, 512, 130, 16)
    # her box is only railed, so she stands whole in her straw between the posts
    cr.rectangle(796, 486, 152, 12); fs(cr, "#7a4a2a", 1.4)
    cr.rectangle(936, 380, 16, 134); fs(cr, "#6a4428", 1.6)
    cr.rectangle(788, 440, 14, 72); fs(cr, "#6a4428", 1.4)
    # the horse's box: hay rack on the back wall, the horse whole behind open rails
    cr.rectangle(40, 250, 130, 16); fs(cr, "#6a4428", 1.6)
    for k in range(9):
        line(cr, 46 + k * 15, 266, 54 + k * 15, 330, "#5a3820", 3)
    line(cr, 40, 330, 170, 330, "#5a3820", 5)
    hay_pile(cr, rng, 105, 266, 130, 34)
    # the horse's collar on its peg, a horseshoe for luck, and the Christmas sheaf for the birds
    circle(cr, 262, 196, 5); fs(cr, "#3a3a42", 1)
    ellipse(cr, 262, 250, 34, 48); fs(cr, "#3a2418", 1.8)
    ellipse(cr, 262, 256, 18, 32); fs(cr, "#9b6b42", 1.6)
    for side in (-1, 1):
        smooth(cr, [(262 + side * 30, 214), (262 + side * 40, 250), (262 + side * 32, 292)], close=False)
        setc(cr, "ink"); cr.set_line_width(7); cr.stroke()
        smooth(cr, [(262 + side * 30, 214), (262 + side * 40, 250), (262 + side * 32, 292)], close=False)
        setc(cr, "#e0b040"); cr.set_line_width(4.5); cr.stroke()
    for k in range(3):
        circle(cr, 262 - 24 + k * 24, 206 + (0 if k == 1 else 8), 3.5); fs(cr, "#e0b040", 1)
    # the lucky horseshoe nailed over his collar, the tack and the luck hung together by his box
    cr.arc(262, 172, 15, math.pi * 0.85, math.pi * 2.15); setc(cr, "ink"); cr.set_line_width(9); cr.stroke()
    cr.arc(262, 172, 15, math.pi * 0.85, math.pi * 2.15); setc(cr, "#8a8f98"); cr.set_line_width(6); cr.stroke()
    # the bridle on the same peg, its reins looped down beside the collar
    cr.move_to(266, 198); cr.curve_to(300, 214, 312, 280, 296, 318); cr.curve_to(286, 300, 284, 240, 266, 198)
    setc(cr, "ink"); cr.set_line_width(5.5); cr.stroke_preserve(); setc(cr, "#5a3420"); cr.set_line_width(3); cr.stroke()
    circle(cr, 298, 316, 5); fs(cr, None, 1.0); circle(cr, 298, 316, 5); setc(cr, "#c8ccd4"); cr.set_line_width(2); cr.stroke()
    # oat sheaf tied to the post: ears fanning out on top, stalks below a red band
    px, py = 118, 150
    for i in range(26):
        a = -math.pi / 2 + rng.uniform(-0.9, 0.9)
        ex, ey = px + 46 * math.cos(a), py + 46 * math.sin(a) + 10
        line(cr, px + rng.uniform(-4, 4), py + 12, ex, ey, "#b8893a", 1.6)
        ellipse(cr, ex, ey, 3.2, 2.0); fs(cr, "#e6c46a", 0.8)
    for i in range(16):
        sx = rng.uniform(-9, 9)
        line(cr, px + sx * 0.4, py + 10, px + sx, py + 70, rng.choice(["#d9b050", "#b8893a"]), 2.2)
    cr.rectangle(px - 8, py + 14, 16, 8); fs(cr, "#b23a2e", 1.2)
    bird(cr, px - 26, py - 24, 1.3, kind="bullfinch", facing="right")
    bird(cr, px + 30, py - 30, 1.3, kind="sparrow", facing="left")
    mistletoe(cr, 216, 206, 0.8)
    # a little four-pane window high in the wall lets the moonlight in over the box
    cr.rectangle(402, 78, 124, 104); fs(cr, "#5a3820", 1.8)
    outside_view(cr, rng, 412, 88, 104, 84, kind="night", view="forest")
    cr.rectangle(412, 88, 104, 84); fs(cr, None, 1.6)
    for a, b, c, d in ((464, 88, 464, 172), (412, 130, 516, 130)):
        line(cr, a, b, c, d, "ink", 6); line(cr, a, b, c, d, "#6a4428", 3.6)
    smooth(cr, [(412, 172), (440, 164), (480, 166), (516, 172)]); fs(cr, "#eef3f8", 1.0)
    cr.rectangle(396, 182, 136, 10); fs(cr, "#6a4428", 1.6)
    shelf(cr, rng, 384, 540, 296, items=("tin", "bottle", "basket", "candle"), col="wood_dk")
    # the grooming brush and curry comb on their nails below it
    for kx in (420, 492):
        circle(cr, kx, 318, 3); fs(cr, "#3a3a42", 0.8)
    rrect(cr, 404, 322, 34, 16, 5); fs(cr, "#8a5a34", 1.4)
    for k in range(7):
        line(cr, 407 + k * 4.6, 338, 407 + k * 4.6, 346, "#3a2418", 1.6)
    rrect(cr, 478, 322, 30, 22, 4); fs(cr, "#8a8f98", 1.4)
    for k in range(4):
        line(cr, 481, 326 + k * 5, 505, 326 + k * 5, "#5a5e66", 1.0)
    nx, ny = modelled(cr, lambda: horse(cr, 236, 588, 1.95, head="up", body="#9a5a32", mane="#4a2a1a", socks=True),
                      366, 512, LANTERN_HIDE)["nose"]
    # open rails of the box front and its door, the horse seen whole between them
    for px, top in ((16, 430), (410, 430), (600, 430)):
        cr.rectangle(px - 9, top, 18, 610 - top); fs(cr, "#6a4428", 1.6)
    # the box front is only two rails and a brace, so the horse stands whole behind them
    top = 490
    for ry in (top, 560):
        cr.rectangle(0, ry, 402, 14); fs(cr, "#7a4a2a", 1.4)
        for k in range(5):
            kx = rng.uniform(10, 390)
            line(cr, kx, ry + 4, kx + 18, ry + 4, shade("#7a4a2a", 0.75), 1.0)
    poly(cr, [(10, 590), (30, 590), (392, top + 18), (392, top + 4), (372, top + 4), (10, 576)]); fs(cr, "#7a4a2a", 1.4)
    cr.rectangle(0, 596, 402, 14); fs(cr, "#7a4a2a", 1.4)
    # the horse's red rug thrown over the top rail behind him, warm for the night
    RX = -70
    smooth(cr, [(150 + RX, top - 4), (232 + RX, top - 8), (240 + RX, top + 10), (236 + RX, 560), (220 + RX, 572),
                (186 + RX, 566), (160 + RX, 572), (146 + RX, 560), (150 + RX, top + 10)]); fs(cr, "#a8382e", 1.6)
    for yy in (top + 30, top + 38):
        line(cr, 150 + RX, yy, 237 + RX, yy, "#e6c46a", 2.2)
    for xx in (172, 198, 220):
        line(cr, xx + RX, top + 12, xx + RX, 560, shade("#a8382e", 0.78), 2.4)
    for k in range(6):
        line(cr, 152 + RX + k * 15, 566 + (k % 2) * 3, 152 + RX + k * 15, 578 + (k % 2) * 3, "#e6c46a", 2)
    # a straw heart hung for luck from the rail between his legs
    HX = 222
    line(cr, HX, top + 12, HX, top + 22, "#b23a2e", 1.6)
    for sx in (-1, 1):
        cr.move_to(HX, top + 62); cr.curve_to(HX + sx * 30, top + 42, HX + sx * 18, top + 20, HX, top + 32)
        setc(cr, "ink"); cr.set_line_width(6); cr.stroke_preserve()
        setc(cr, "#e6c46a"); cr.set_line_width(3.8); cr.stroke()
    cr.rectangle(HX - 5, top + 28, 10, 6); fs(cr, "#b23a2e", 1.0)
    # the Christmas porridge left out for the nisse on a milking stool, and a sack of oats
    st = stool(cr, 60, 636, 42, 52, "wood_lt")
    bowl(cr, st[0], st[1] - 2, 50, "#e8e0cc", "rice", "blue")
    line(cr, st[0] + 8, st[1] - 22, st[0] + 26, st[1] - 40, "wood_dk", 3)
    SK = -40
    sack(cr, 262 + SK, 638, 0.8, col="#c8a878", toys=False)
    smooth(cr, [(236 + SK, 578), (262 + SK, 568), (288 + SK, 578), (262 + SK, 586)]); fs(cr, "#e6c46a", 1.2)
    for k in range(7):
        ellipse(cr, 244 + SK + k * 6, 576 + (k % 2) * 3, 2.6, 1.6); fs(cr, "#d9b050", 0.6)
    mouse(cr, 318, 632, 0.9, facing=-1)
    for ry in (446, 530):
        cr.rectangle(418, ry, 174, 14); fs(cr, "#8a5a34", 1.4)
    poly(cr, [(420, 530), (436, 530), (592, 462), (592, 446), (576, 446), (420, 514)]); fs(cr, "#8a5a34", 1.4)
    rrect(cr, 418, 486, 26, 8, 3); fs(cr, "#4a4a52", 1.2)
    bucket(cr, 470, 606, 1.2, milk=False)
    # the old nisse sits on the door rail and holds out a fistful of hay; the horse nuzzles it
    e = elf(cr, 466, 446, 1.45, facing="left", legs="sit", lean=10, tilt=-10, beard=True,
            coat="#7b8a9a", grab=((488, 448), (nx + 4, ny + 2)), mouth="open")
    hx, hy = e["rhand"]
    for i in range(16):
        a = rng.uniform(-0.9, 0.9)
        line(cr, hx + 8, hy + 4, hx - 24 * math.cos(a) + 4, hy - 20 * math.sin(a), "#e6c46a", 1.6)
    grip(cr, e, "rhand")
    # the stable lantern on an iron bracket on the door post
    line(cr, 600, 300, 640, 300, "#3a3a42", 4); line(cr, 606, 300, 624, 318, "#3a3a42", 3)
    line(cr, 600, 300, 600, 430, "#6a4428", 0)
    cr.rectangle(592, 296, 16, 134); fs(cr, "#6a4428", 1.6)
    lantern(cr, 636, 300, 1.1, hanging=True)
    # a young nisse comes up the aisle with a forkful of fresh straw for the box
    y2 = elf(cr, 690, 612, 1.5, facing="left", legs="walk", lean=12, tilt=-4, coat="#8a4a5a",
             girl=True, hair="#c98a4a", grab=((712, 520), (668, 540)))
    line(cr, 740, 500, 600, 566, "ink", 6); line(cr, 740, 500, 600, 566, "wood_lt", 3.6)
    for k in (-8, 0, 8):
        line(cr, 600, 566 + k * 0.3, 568, 556 + k, "#6a6e78", 3)
    hay_pile(cr, rng, 578, 560, 70, 30)
    grip(cr, y2, "lhand"); grip(cr, y2, "rhand")
    ellipse(cr, 782, 562, 30, 5); setc(cr, "#5a3a20", 0.3); cr.fill()
    goose(cr, 784, 562, 0.78, facing="left", walk=True, head="down")
    for i in range(8):
        cx, cy = 745 + rng.uniform(-22, 22), 564 + rng.uniform(-4, 4)
        ellipse(cr, cx, cy, 2.2, 1.4); fs(cr, "#e6c46a", 0.6)
    # a bale close in the corner with the cat keeping watch on it
    hay_bale(cr, 884, 628, 132, 74)
    cat(cr, 884, 556, 1.1, fur="#4a4a50", facing="left")
    for i, (bx, by) in enumerate(((330, 56), (470, 56), (640, 56))):
        bird(cr, bx, by, 1.4, kind="sparrow", facing="left" if i % 2 else "right")
    lantern(cr, 870, 230, 1.2, hanging=True)
    dusk(cr, [(636, 360, 300), (870, 260, 260), (470, 400, 220)], a=0.26)
    light(cr, 636, 360, 260, "warm", 0.22)
    light(cr, 870, 270, 220, "warm", 0.18)
