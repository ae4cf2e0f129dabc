"""A nisse looks after the animals in the stable at night, feeding the horse by lantern light."""
import math
from lib import *

NAME = "The elf in the stable"


def stable_horse(cr, x, y, s=1.0, body="#9a5a32", mane="#4a2a1a"):
    """A horse standing in its box facing right, feet at (x, y): the legs are drawn so they stay
    whole behind the stall boards, the neck arches forward so the head can come over the door.
    Returns the muzzle point."""
    dark = shade(body, 0.74)
    cr.save(); cr.translate(x, y); cr.scale(s, s)
    lw = 1.9 / s
    cr.set_line_join(1)
    # far legs in shadow, then the near ones (only their tops show above the boards)
    for pts in (((-86, -80), (-96, -40), (-92, 0)), ((40, -80), (44, -40), (42, 0))):
        limb(cr, pts, 15, dark, lw)
    # tail, hanging in a loose switch from the dock
    smooth(cr, [(-108, -148), (-124, -138), (-134, -104), (-138, -70), (-132, -40), (-122, -52),
                (-120, -84), (-112, -112)]); fs(cr, mane, lw)
    for k in range(3):
        smooth(cr, [(-110 - k * 4, -132), (-124 - k * 3, -100), (-126 - k * 2, -60 + k * 5)], close=False)
        setc(cr, shade(mane, 1.4)); cr.set_line_width(1.1 / s * 1.6); cr.stroke()
    # neck and head in one outline: crest up to the poll, face down to the muzzle, throat back
    neck = [(18, -150), (40, -166), (66, -186), (92, -200), (110, -200), (124, -190), (150, -160),
            (166, -140), (170, -128), (162, -120), (150, -122), (136, -132), (120, -150), (104, -160),
            (92, -150), (80, -126), (74, -104), (60, -96)]
    # barrel: chest, belly, stifle, buttock, croup, loin, saddle dip, withers
    barrel = [(72, -112), (70, -84), (50, -64), (0, -58), (-50, -60), (-84, -70), (-104, -90),
              (-116, -118), (-112, -144), (-96, -160), (-72, -162), (-50, -152), (-20, -142), (6, -150),
              (30, -162), (56, -142)]
    for pts in (((-72, -80), (-70, -40), (-74, 0)), ((58, -80), (60, -40), (58, 0))):
        limb(cr, pts, 16, body, lw)
    smooth(cr, barrel); fs(cr, body, lw)
    smooth(cr, neck); fs(cr, body, lw)
    # cover the seam where neck meets the shoulder
    smooth(cr, [(20, -146), (50, -150), (76, -118), (66, -98), (40, -120)]); setc(cr, body); cr.fill()
    # muscling: shoulder blade, forearm line, hip and gaskin
    for pts in (((30, -150), (44, -124), (62, -96)), ((-60, -146), (-86, -124), (-92, -96)),
                ((-30, -70), (10, -66), (40, -72))):
        smooth(cr, list(pts), close=False); setc(cr, dark); cr.set_line_width(2.2 / s * 1.4); cr.stroke()
    cr.save(); smooth(cr, barrel); cr.clip()
    ellipse(cr, -10, -58, 110, 22); setc(cr, dark, 0.55); cr.fill()
    smooth(cr, [(-96, -156), (-70, -158), (-52, -148), (-74, -150)]); setc(cr, shade(body, 1.2), 0.7); cr.fill()
    smooth(cr, [(8, -146), (28, -156), (44, -146), (26, -150)]); setc(cr, shade(body, 1.2), 0.7); cr.fill()
    cr.restore()
    # cheek, blaze, muzzle, nostril, eye, mouth
    cr.arc(120, -160, 11, 0.2, 2.6); setc(cr, dark); cr.set_line_width(1.6 / s * 1.3); cr.stroke()
    smooth(cr, [(116, -196), (126, -188), (152, -156), (160, -140), (152, -144), (134, -166), (118, -186)])
    fs(cr, "#f4ecdc", 0)
    smooth(cr, [(156, -148), (170, -134), (166, -121), (152, -122), (146, -134)]); fs(cr, shade(body, 0.62), 0)
    ellipse(cr, 160, -132, 3, 2.2); fs(cr, "ink", 0)
    line(cr, 152, -124, 160, -123, "ink", 1.4 / s * 1.2)
    circle(cr, 112, -184, 4.2); fs(cr, "ink", 0)
    circle(cr, 113.4, -185.4, 1.3); fs(cr, "white", 0)
    cr.move_to(106, -189); cr.curve_to(110, -192, 116, -191, 119, -188)
    setc(cr, "ink"); cr.set_line_width(1.2 / s * 1.2); cr.stroke()
    # a red halter: cheek strap from behind the ear to a noseband with a brass ring
    for pts in (((96, -196), (102, -172), (120, -154), (144, -147)), ((151, -160), (144, -147), (138, -134))):
        smooth(cr, list(pts), close=False); setc(cr, "ink"); cr.set_line_width(5.2); cr.stroke()
        smooth(cr, list(pts), close=False); setc(cr, "#b23a2e"); cr.set_line_width(3.2); cr.stroke()
    circle(cr, 144, -147, 3.4); fs(cr, "#e0b040", lw * 0.8)
    # ears, pricked towards the hay
    for ex, c in ((96, dark), (104, body)):
        poly(cr, [(ex - 6, -200), (ex + 2, -224), (ex + 8, -198)]); fs(cr, c, lw)
    # mane lying along the crest and a forelock between the ears
    mane_pts = [(16, -152), (36, -170), (62, -190), (90, -204), (100, -200), (84, -188), (82, -178),
                (66, -174), (64, -164), (46, -160), (42, -150), (28, -148)]
    smooth(cr, mane_pts); fs(cr, mane, lw)
    for k in range(4):
        line(cr, 34 + k * 14, -160 - k * 9, 40 + k * 14, -157 - k * 9, shade(mane, 1.45), 1.0 / s * 1.6)
    smooth(cr, [(98, -204), (112, -200), (118, -186), (108, -192), (102, -190)]); fs(cr, mane, lw)
    cr.restore()
    return x + 168 * s, y - 128 * s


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
    cow(cr, 868, 500, 1.12, facing="left")
    stall(cr, 800, 966, 500, 48)
    hay_pile(cr, rng, 880, 508, 150, 16)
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
    cr.arc(340, 190, 16, math.pi * 0.85, math.pi * 2.15); setc(cr, "ink"); cr.set_line_width(9); cr.stroke()
    cr.arc(340, 190, 16, math.pi * 0.85, math.pi * 2.15); setc(cr, "#8a8f98"); cr.set_line_width(6); cr.stroke()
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
    mistletoe(cr, 340, 214, 0.8)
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
    h = horse(cr, 190, 566, 2.05, head="reach", body="#9a5a32", mane="#4a2a1a")
    nx, ny = h["nose"]
    # open rails of the box front and its door, the horse seen whole between them
    for px, top in ((16, 430), (410, 430), (600, 430)):
        cr.rectangle(px - 9, top, 18, 610 - top); fs(cr, "#6a4428", 1.6)
    # the horse's box is boarded up to his belly; the planks hide his legs like a real stall front
    cr.rectangle(-4, 452, 406, 160); fs(cr, "#8a5a34", 1.6)
    for k in range(1, 12):
        px = -4 + k * 406 / 12
        line(cr, px, 454, px, 610, shade("#8a5a34", 0.72), 1.4)
    for k in range(14):
        kx, ky = rng.uniform(10, 390), rng.uniform(470, 600)
        ellipse(cr, kx, ky, 3, 1.6); setc(cr, shade("#8a5a34", 0.7)); cr.fill()
    poly(cr, [(10, 590), (30, 590), (392, 472), (392, 458), (372, 458), (10, 576)]); fs(cr, "#7a4a2a", 1.4)
    cr.rectangle(0, 446, 402, 14); fs(cr, "#7a4a2a", 1.4)
    cr.rectangle(0, 596, 402, 14); fs(cr, "#7a4a2a", 1.4)
    # a straw heart hung on the box for luck, and the feed scoop on a nail
    circle(cr, 96, 478, 2.6); fs(cr, "#3a3a42", 0.8)
    line(cr, 96, 478, 96, 494, "#b23a2e", 1.6)
    for sx in (-1, 1):
        cr.move_to(96, 540); cr.curve_to(96 + sx * 40, 512, 96 + sx * 24, 484, 96, 500)
        setc(cr, "ink"); cr.set_line_width(7); cr.stroke_preserve()
        setc(cr, "#e6c46a"); cr.set_line_width(4.4); cr.stroke()
    cr.rectangle(90, 496, 12, 7); fs(cr, "#b23a2e", 1.0)
    circle(cr, 258, 484, 2.6); fs(cr, "#3a3a42", 0.8)
    poly(cr, [(244, 492), (274, 492), (280, 540), (238, 540)]); fs(cr, "#8a8f98", 1.4)
    line(cr, 258, 484, 258, 492, "#3a2418", 3)
    for ry in (446, 530):
        cr.rectangle(418, ry, 174, 14); fs(cr, "#8a5a34", 1.4)
    poly(cr, [(420, 530), (436, 530), (592, 462), (592, 446), (576, 446), (420, 514)]); fs(cr, "#8a5a34", 1.4)
    rrect(cr, 418, 486, 26, 8, 3); fs(cr, "#4a4a52", 1.2)
    bucket(cr, 470, 606, 1.2, milk=False)
    # the old nisse sits on the door rail and holds out a fistful of hay; the horse nuzzles it
    e = elf(cr, 478, 446, 1.45, facing="left", legs="sit", lean=10, tilt=-10, beard=True,
            coat="#7b8a9a", grab=((500, 448), (nx + 4, ny + 2)), mouth="open")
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
