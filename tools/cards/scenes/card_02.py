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
    # the horse in its box, head over the door towards the hay
    cr.save(); cr.rectangle(0, 0, W, 482); cr.clip()
    nx, ny = stable_horse(cr, 204, 484, 1.38)
    cr.restore()
    stall(cr, 16, 560, 490, 110)
    # the box door: braced planks between two posts, a latch
    for px in (340, 560):
        cr.rectangle(px - 8, 250 if px == 560 else 368, 16, 240 if px == 560 else 122); fs(cr, "#6a4428", 1.6)
    for ly in (392, 462):
        cr.rectangle(348, ly, 204, 14); fs(cr, "#8a5a34", 1.4)
    poly(cr, [(350, 462), (364, 462), (552, 406), (552, 392), (538, 392), (350, 448)]); fs(cr, "#8a5a34", 1.4)
    rrect(cr, 520, 420, 28, 8, 3); fs(cr, "#4a4a52", 1.2)
    circle(cr, 534, 424, 3); fs(cr, "#7a7a84", 1)
    cow(cr, 640, 560, 1.05, facing="left", lying=True)
    # the old nisse sits on the door rail holding out a fistful of hay
    e = elf(cr, 512, 372, 1.4, facing="left", legs="sit", lean=6, tilt=-6, beard=True,
            coat="#7b8a9a", grab=((nx + 52, ny + 30), (nx + 18, ny + 4)), mouth="open")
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
    wreath(cr, 604, 156, 28)
    # the stable lantern hangs from an iron bracket on the door post
    line(cr, 560, 262, 604, 262, "#3a3a42", 4); line(cr, 566, 262, 586, 282, "#3a3a42", 3)
    lantern(cr, 598, 262, 1.1, hanging=True)
    # pitchfork leaning on the wall
    line(cr, 700, 470, 650, 250, "wood_lt", 5)
    for k in (-8, 0, 8):
        line(cr, 650 + k, 250, 646 + k * 1.4, 214, "#6a6e78", 3)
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
    dusk(cr, [(598, 330, 300), (870, 260, 300), (465, 160, 200)], a=0.28)
    light(cr, 598, 330, 240, "warm", 0.22)
    light(cr, 870, 270, 240, "warm", 0.2)
    basket(cr, 40, 640, 80, "eggs")
