"""Christmas morning in the old stone sheepfold: one elf gives the orphan lamb its bottle, one
pulls hay down from the loft, one brushes the goat and the old nisse scatters corn for the hens,
while the low sun shines in through the arched window."""
import math
from lib import *
from lib_extra import goat, hen, ladder, strap_bell

NAME = "The elves in the stable"


def stone_wall(cr, rng, y0, y1, base="#b9ad98"):
    """Whitewashed fieldstone: rows of rounded stones of mixed size and tint in pale mortar."""
    cr.rectangle(0, y0, W, y1 - y0); setc(cr, "#e6dccb"); cr.fill()
    y = y0 + 4
    while y < y1:
        h = rng.uniform(26, 38)
        x = rng.uniform(-30, 0)
        while x < W:
            w = rng.uniform(34, 70)
            col = mix(base, rng.choice(["#d8cdb8", "#a89a86", "#c7b497", "#b8b4aa"]), rng.uniform(0.2, 0.7))
            dy, dh = rng.uniform(-1.5, 1.5), rng.uniform(-5, 0)
            rrect(cr, x + 2, y + 2 + dy, w - 4, h - 4 + dh, min(w, h) * rng.uniform(0.3, 0.5)); fs(cr, col, 1.0)
            # a light top edge gives each stone a little roundness
            cr.move_to(x + 8, y + 6); cr.line_to(x + w - 10, y + 6)
            setc(cr, shade(col, 1.15)); cr.set_line_width(2); cr.stroke()
            x += w
        y += h


def ewe(cr, x, y, s=1.0, facing="right", wool="#efe9dc", face="#3a3030", head="up", lying=False,
        lamb=False, bow=None):
    """A fleecy sheep, feet at (x, y), about 58*s tall: head "up", "down" (grazing) or "turn"
    (looking round at the viewer), lying in the straw, or a leggy lamb. Returns the mouth."""
    f = -1 if facing == "left" else 1
    cr.save(); cr.translate(x, y); cr.scale(s * f, s)
    lw = 1.5 / s
    cr.set_line_join(1)
    by = -18 if lying else (-40 if lamb else -34)
    brx, bry = (24, 14) if lamb else (31, 18)
    leg = "#3a3030" if face != "#3a3030" else "#2e2626"
    if not lying:
        spread = (-18, -9, 12, 20) if not lamb else (-14, -7, 10, 16)
        for i, lx in enumerate(spread):
            kick = 3 if (lamb and i == 3) else 0
            limb(cr, [(lx, by + 6), (lx + kick, -2)], 4.4 if not lamb else 3.6, shade(face, 0.9), lw)
    else:
        limb(cr, [(14, -6), (30, -3)], 4.4, shade(face, 0.9), lw)
    # the fleece: a ring of curls round an oval, outlined once
    curls = []
    n = 13 if not lamb else 10
    for i in range(n):
        a = i / n * 2 * math.pi
        curls.append((math.cos(a) * brx, by + math.sin(a) * bry, 8.5 if not lamb else 6.5))
    for cx, cy, r in curls:
        circle(cr, cx, cy, r); setc(cr, "ink"); cr.set_line_width(lw * 2); cr.stroke()
    ellipse(cr, 0, by, brx, bry); setc(cr, "ink"); cr.set_line_width(lw * 2); cr.stroke()
    for cx, cy, r in curls:
        circle(cr, cx, cy, r); setc(cr, wool); cr.fill()
    ellipse(cr, 0, by, brx, bry); setc(cr, wool); cr.fill()
    for i in range(5 if not lamb else 3):
        cx = -brx * 0.6 + i * brx * 0.3
        cr.arc(cx, by - 2 + (i % 2) * 6, 4, math.pi * 0.9, math.pi * 2.1)
        setc(cr, shade(wool, 0.86)); cr.set_line_width(1.2 / s * 1.2); cr.stroke()
    # tail (a lamb's wags)
    tx = -brx - 4
    smooth(cr, [(tx + 4, by - 8), (tx - 6, by - 10 - (6 if lamb else 0)), (tx - 4, by - 2), (tx + 4, by)])
    fs(cr, wool, lw)
    if lamb:
        for k in range(2):
            cr.arc(tx - 4, by - 10, 9 + k * 5, math.pi * 0.9, math.pi * 1.4)
            setc(cr, "ink"); cr.set_line_width(1.0 / s * 1.2); cr.stroke()
    # head
    hs = 0.85 if lamb else 1.0
    if head == "down":
        hx, hy, ang = brx + 6, by + 14, 1.1
    elif head == "turn":
        hx, hy, ang = brx - 2, by - 14, 0.0
    else:
        hx, hy, ang = brx + 4, by - 16, 0.45
    if lamb and head == "up":
        hx, hy, ang = brx + 4, by - 18, -0.35      # stretched up to the bottle
    cr.save(); cr.translate(hx, hy); cr.rotate(ang); cr.scale(hs, hs)
    ellipse(cr, -10, -4, 6, 4); fs(cr, face, lw)          # far ear
    if head == "turn":
        ellipse(cr, 0, 2, 9, 12); fs(cr, face, lw)
        ellipse(cr, 11, -4, 7, 3.5); fs(cr, face, lw)
        ellipse(cr, -11, -4, 7, 3.5); fs(cr, face, lw)
        for ex in (-3.5, 3.5):
            circle(cr, ex, 0, 1.6); fs(cr, "white" if face == "#3a3030" else "ink", 0)
        cr.arc(0, 8, 2.5, 0.3, math.pi - 0.3); setc(cr, "white" if face == "#3a3030" else "ink")
        cr.set_line_width(1.0); cr.stroke()
        mouth = (hx, hy + 12)
    else:
        smooth(cr, [(-6, -8), (6, -9), (14, -2), (13, 6), (6, 8), (-6, 4)]); fs(cr, face, lw)
        ellipse(cr, -2, -10, 7, 3.4); fs(cr, face, lw)     # near ear
        circle(cr, 4, -3, 1.6); fs(cr, "white" if face == "#3a3030" else "ink", 0)
        line(cr, 11, 4, 14, 3, "white" if face == "#3a3030" else "ink", 0.9)
        mouth = None
    # a curl of wool on the crown
    for cx in (-6, -1):
        circle(cr, cx, -9, 4.2); fs(cr, wool, 0.8 / s)
    if mouth is None:
        mx, my = 14, 3
        mouth = (mx * math.cos(ang) - my * math.sin(ang), mx * math.sin(ang) + my * math.cos(ang))
        mouth = (hx + mouth[0] * hs, hy + mouth[1] * hs)
    cr.restore()
    if bow:
        cx, cy = brx - 4, by - 12
        poly(cr, [(cx, cy), (cx - 9, cy - 6), (cx - 9, cy + 6)]); fs(cr, bow, lw)
        poly(cr, [(cx, cy), (cx + 9, cy - 6), (cx + 9, cy + 6)]); fs(cr, bow, lw)
        circle(cr, cx, cy, 2.6); fs(cr, shade(bow, 0.8), lw)
    cr.restore()
    return x + mouth[0] * s * f, y + mouth[1] * s


def milk_bottle(cr, tip, base, w=12):
    """A glass feeding bottle with a red teat, the teat at tip, the bottom at base."""
    (tx, ty), (bx, by) = tip, base
    a = math.atan2(by - ty, bx - tx)
    L = math.hypot(bx - tx, by - ty)
    cr.save(); cr.translate(tx, ty); cr.rotate(a)
    smooth(cr, [(0, 0), (6, -3), (10, -4), (10, 4), (6, 3)]); fs(cr, "#c0392b", 1.2)
    rrect(cr, 9, -w * 0.35, 6, w * 0.7, 2); fs(cr, "#d8dde4", 1.2)
    rrect(cr, 14, -w / 2, L - 14, w, 4); fs(cr, "#f8f6ee", 1.4)
    cr.rectangle(L * 0.45, -w / 2 + 2, L * 0.5, w - 4); setc(cr, "#ffffff"); cr.fill()
    line(cr, 20, -w / 2 + 2, L - 6, -w / 2 + 2, "#ffffff", 1.5)
    cr.restore()


def draw(cr, rng):
    stone_wall(cr, rng, 0, 470)
    # the timber ceiling: joists running back, their square ends along a plate
    cr.rectangle(0, 0, W, 46); fs(cr, "#6a4428", 0)
    for jx in range(-10, W, 80):
        cr.rectangle(jx, 0, 34, 34); fs(cr, "#7e5230", 1.4)
        cr.rectangle(jx + 6, 6, 22, 22); setc(cr, "#8e6038"); cr.fill()
    cr.rectangle(0, 34, W, 16); fs(cr, "#5a3820", 1.6)
    # the deep arched window, its sill splayed in the thick wall
    wx, wy, ww, wh = 330, 110, 170, 210
    poly(cr, [(wx - 18, wy + wh + 16), (wx + ww + 18, wy + wh + 16), (wx + ww, wy + wh), (wx, wy + wh)])
    fs(cr, "#f0e8da", 1.6)
    cr.new_path(); cr.arc(wx + ww / 2, wy + ww / 2, ww / 2 + 14, math.pi, 0)
    cr.line_to(wx + ww + 14, wy + wh); cr.line_to(wx - 14, wy + wh); cr.close_path(); fs(cr, "#f0e8da", 1.6)
    cr.save()
    cr.new_path(); cr.arc(wx + ww / 2, wy + ww / 2, ww / 2, math.pi, 0)
    cr.line_to(wx + ww, wy + wh); cr.line_to(wx, wy + wh); cr.close_path(); cr.clip()
    sky(cr, "day", wy, wy + wh, wx, wx + ww)
    sun(cr, wx + 120, wy + 70, 16)
    cloud(cr, wx + 50, wy + 60, 60, rng=rng)
    far_firs(cr, rng, wy + 150, wx, wx + ww, h=(20, 40), col="#7f9fb0")
    church(cr, wx + 60, wy + 160, 60, 26)
    hills(cr, rng, wy + 165, 10, x0=wx - 10, x1=wx + ww + 10, bumps=2)
    fir(cr, wx + 140, wy + 205, 70)
    fence(cr, wx, wx + 110, wy + 200, 18, gap=16)
    cr.restore()
    # lead bars
    line(cr, wx + ww / 2, wy + 8, wx + ww / 2, wy + wh, "#3a3a42", 4)
    for ly in (wy + 90, wy + 150):
        line(cr, wx, ly, wx + ww, ly, "#3a3a42", 4)
    cr.new_path(); cr.arc(wx + ww / 2, wy + ww / 2, ww / 2, math.pi, 0)
    cr.line_to(wx + ww, wy + wh); cr.line_to(wx, wy + wh); cr.close_path(); fs(cr, None, 2.0)
    wreath(cr, wx + ww / 2, wy - 6, 24)
    woven_heart(cr, wx + ww / 2 + 44, wy + 108, 24)
    # the loft on the right: a plank floor on posts, a railing, sacks and a heap of hay
    for px in (632, 930):
        cr.rectangle(px - 10, 200, 20, 272); fs(cr, "#6a4428", 1.6)
    hay_pile(cr, rng, 760, 204, 220, 80)
    for i, (sx, c) in enumerate(((880, "#d8c8a0"), (920, "#c8b488"))):
        sack(cr, sx, 206, 0.62, col=c, toys=False)
    penguin(cr, 850, 200, 0.5, facing="left")
    cr.rectangle(600, 200, 360, 22); fs(cr, "#7e5230", 1.8)
    for bx in range(660, 960, 34):
        line(cr, bx, 200, bx, 160, "#7e5230", 6); line(cr, bx, 200, bx, 160, "ink", 0.0)
    cr.rectangle(640, 156, 320, 8); fs(cr, "#7e5230", 1.4)
    for k in range(14):
        a = rng.uniform(0.4, 1.2)
        hx0 = 610 + rng.uniform(0, 50)
        line(cr, hx0, 222, hx0 + 6 * math.cos(a), 222 + rng.uniform(8, 22), "#e6c46a", 1.6)
    # the lantern hangs from a joist; on the peg rail the crook lies across two pegs, with the
    # shears, a coil of rope and the bell-wether's bell hung below it
    line(cr, 60, 50, 60, 150, "ink", 1.6)
    lantern(cr, 60, 150, 1.1, hanging=True)
    cr.rectangle(24, 236, 296, 12); fs(cr, "wood_dk", 1.5)
    for px in (70, 130, 190, 250, 300):
        limb(cr, [(px, 242), (px + 4, 230)], 6, "wood", 1.2)
    shaft = [(40, 226), (160, 224), (300, 222)]
    smooth(cr, shaft, close=False); setc(cr, "ink"); cr.set_line_width(7); cr.stroke()
    smooth(cr, shaft, close=False); setc(cr, "wood"); cr.set_line_width(4); cr.stroke()
    for col, lw in (("ink", 7), ("wood", 4)):
        cr.new_path(); cr.arc_negative(40, 238, 12, -math.pi / 2, math.pi * 0.35)
        setc(cr, col); cr.set_line_width(lw); cr.stroke()
    # the sheep shears on their peg
    line(cr, 130, 242, 130, 256, "ink", 1.6)
    for dx in (-5, 5):
        poly(cr, [(130, 262), (130 + dx, 302), (130 + dx * 2, 298)]); fs(cr, "#9aa0aa", 1.2)
    circle(cr, 125, 258, 5); fs(cr, None, 1.6); circle(cr, 135, 258, 5); fs(cr, None, 1.6)
    # a coil of rope
    for k in range(4):
        ellipse(cr, 190, 276 + k * 2, 20 - k, 26 - k * 2); setc(cr, "ink"); cr.set_line_width(5); cr.stroke()
        ellipse(cr, 190, 276 + k * 2, 20 - k, 26 - k * 2); setc(cr, "#c8a870"); cr.set_line_width(3); cr.stroke()
    line(cr, 190, 244, 190, 252, "#c8a870", 3)
    # the bell on its red leather strap
    strap_bell(cr, (244, 244, 236, 270, 264, 270, 256, 244), 250, 266)
    circle(cr, 250, 292, 3); fs(cr, "#8a6a2a", 1.0)
    # the Christmas sheaf for the birds, hung from a joist until it goes out on its pole
    line(cr, 200, 50, 200, 74, "ink", 1.4)
    for k in range(9):
        a = (k - 4) * 0.05
        line(cr, 200 + k - 4, 76, 200 + 40 * math.sin(a), 76 + 40 * math.cos(a), "#c89a40", 2.2)
    for layer in range(2):
        for k in range(13):
            a = (k - 6) * 0.085 + layer * 0.04
            ln = 30 + (k * 7 % 5) * 4 - layer * 6
            sx, sy = 200 + 4 * math.sin(a), 104
            ex, ey = sx + ln * math.sin(a), sy + ln * math.cos(a)
            line(cr, sx, sy, ex, ey, "#b8882e", 1.2)
            cr.save(); cr.translate(ex, ey); cr.rotate(-a)
            ellipse(cr, 0, 3, 2.6, 8); fs(cr, "#e8c060" if layer else "#d8a848", 0.9)
            for j in (-4, 1, 6):
                line(cr, 0, 3 + j, 0, 12 + j, "#c89a40", 0.6)
            cr.restore()
    rrect(cr, 190, 96, 20, 9, 3); fs(cr, "red", 1.2)
    bird(cr, 214, 130, 1.0, facing="left", kind="sparrow")
    # a horse collar hung up by the ladder, from the days when the fold kept a horse
    line(cr, 548, 50, 548, 92, "ink", 1.4)
    ellipse(cr, 548, 128, 28, 38); fs(cr, "#6a3a22", 1.6)
    ellipse(cr, 548, 132, 15, 24); fs(cr, "#c8b8a0", 1.4)
    for hx in (-30, 30):
        limb(cr, [(548 + hx * 0.7, 96), (548 + hx, 130), (548 + hx * 0.7, 164)], 5, "gold_dk", 1.2)
    # the wool of the autumn shearing hangs in skeins to dry under the loft
    line(cr, 662, 222, 662, 258, "ink", 1.2); line(cr, 902, 222, 902, 258, "ink", 1.2)
    line(cr, 650, 258, 914, 258, "ink", 6); line(cr, 650, 258, 914, 258, "wood", 3.5)
    for i, col in enumerate(("#f2ece0", "#8a8a92", "#a8744a", "#c8402e", "#e8dcc4", "#4a6a8a", "#f2ece0")):
        sx = 676 + i * 34
        ln = 58 + (i * 37 % 5) * 6
        smooth(cr, [(sx - 9, 258), (sx - 11, 258 + ln * 0.5), (sx - 4, 258 + ln), (sx + 4, 258 + ln),
                    (sx + 11, 258 + ln * 0.5), (sx + 9, 258)]); fs(cr, col, 1.3)
        # the twist of the hank, and the tie near its foot
        cr.save()
        smooth(cr, [(sx - 9, 258), (sx - 11, 258 + ln * 0.5), (sx - 4, 258 + ln), (sx + 4, 258 + ln),
                    (sx + 11, 258 + ln * 0.5), (sx + 9, 258)]); cr.clip()
        for k in range(int(ln / 9) + 2):
            cr.move_to(sx - 14, 262 + k * 9); cr.curve_to(sx - 4, 256 + k * 9, sx + 4, 266 + k * 9, sx + 14, 258 + k * 9)
            setc(cr, shade(col, 0.78)); cr.set_line_width(1.3); cr.stroke()
        cr.restore()
        rrect(cr, sx - 9, 258 + ln * 0.78, 18, 5, 2); fs(cr, shade(col, 0.7), 1.0)
        ellipse(cr, sx, 258, 9, 4); fs(cr, shade(col, 0.9), 1.1)
    # a hay fork leans on the loft post
    line(cr, 896, 470, 926, 280, "ink", 5.5); line(cr, 896, 470, 926, 280, "wood_lt", 3)
    for dx in (-6, 0, 6):
        limb(cr, [(926 + dx * 0.4, 282), (928 + dx, 262), (930 + dx * 1.2, 244)], 2.2, "#8a8e98", 1.0)
    # the slatted hay rack over the manger, stuffed full
    hay_pile(cr, rng, 110, 410, 196, 96)
    for k in range(9):
        x0 = 20 + k * 22
        line(cr, x0, 330, x0 + 2, 410, "ink", 5.5); line(cr, x0, 330, x0 + 2, 410, "#8a5a34", 3)
    cr.rectangle(8, 322, 204, 12); fs(cr, "#6a4428", 1.6)
    for k in range(12):
        hx0 = 20 + k * 16 + rng.uniform(-4, 4)
        line(cr, hx0, 324, hx0 + rng.uniform(-10, 10), 300 + rng.uniform(-6, 8), "#e6c46a", 1.8)
    # straw floor
    cr.rectangle(0, 470, W, 170); fs(cr, "#e2c27a", 0)
    line(cr, 0, 470, W, 470, "ink", 1.6)
    for i in range(240):
        x, y = rng.uniform(0, W), rng.uniform(474, 640)
        a = rng.uniform(-1, 1)
        line(cr, x, y, x + 14 * a, y - 5, rng.choice(["#f0d890", "#c8a060", "#f6e4a8"]), 1.4)
    # the sunbeam from the window across the straw
    poly(cr, [(wx, wy + wh + 16), (wx + ww, wy + wh + 16), (wx + ww + 200, 640), (wx + 60, 640)])
    setc(cr, "#fff6d0", 0.28); cr.fill()
    # a slatted manger on legs along the left wall, a ewe grazing at it
    for lx in (24, 196):
        cr.rectangle(lx - 5, 416, 10, 70); fs(cr, "wood_dk", 1.4)
    hay_pile(cr, rng, 110, 430, 190, 40)
    poly(cr, [(14, 420), (206, 420), (194, 470), (26, 470)]); fs(cr, "#8a5a34", 1.6)
    for k in range(1, 8):
        line(cr, 14 + k * 24, 420, 26 + k * 21, 470, "#6a4428", 3)
    # the flock: a grazing ewe, a big ram-ish ewe looking round, one lying with a bow
    gmx, gmy = ewe(cr, 290, 506, 1.25, facing="left", head="down", wool="#e9e2d2", face="#e2d6c2")
    hay_pile(cr, rng, gmx + 4, 510, 60, 18)
    ewe(cr, 120, 540, 1.5, facing="right", head="turn", wool="#f3eee4", bow="red")
    ewe(cr, 610, 548, 1.05, facing="left", lying=True, head="up", wool="#d8ccb8", face="#6a4a3a")
    # the green elf kneels to give the orphan lamb its bottle
    hay_bale(cr, 40, 596, 100, 40)
    lmx, lmy = ewe(cr, 262, 616, 1.3, facing="left", lamb=True, head="up", wool="#fbf8f0",
                   face="#f0e2d2")
    tip = (lmx + 2, lmy - 2)
    base = (tip[0] - 46, tip[1] - 14)
    e1 = elf(cr, 152, 626, 1.22, facing="right", pose="kneel", coat="#4f8f50", tilt=-8, lean=6,
             grab=((base[0] + 6, base[1] + 2), (tip[0] - 22, tip[1] - 5)), mittens="red")
    milk_bottle(cr, tip, base, 13)
    grip(cr, e1, "rhand")
    # the goat being brushed under the loft, the hay the ladder elf drops landing at her nose
    hay_pile(cr, rng, 650, 474, 90, 30)
    goat(cr, 720, 470, 1.3, -1, "#a88a6a")
    heart(cr, 700, 420, 14, "red", 1.0)
    e2 = elf(cr, 800, 480, 1.2, facing="left", coat="#b0603a", girl=True, lean=12,
             grab=((742, 440), (728, 430)), hair="#b0643a", tilt=-18, mouth="o")
    rrect(cr, 712, 424, 24, 9, 3); fs(cr, "wood", 1.2)
    for k in range(5):
        line(cr, 714 + k * 5, 433, 714 + k * 5, 440, "#3a2a20", 1.2)
    grip(cr, e2, "rhand")
    # an elf up the ladder pulls an armful of hay down off the loft
    ladder(cr, 560, 460, 610, 212, 40)
    e3 = elf(cr, 590, 380, 1.1, facing="right", legs="walk", lean=-6, tilt=-14, coat="#6d7f96",
             grab=((612, 262), (630, 252)))
    hay_pile(cr, rng, 630, 262, 64, 30)
    grip(cr, e3, "lhand"); grip(cr, e3, "rhand")
    # wisps tumbling down past the post onto the goat's heap
    for k in range(16):
        fx, fy = 640 + rng.uniform(-6, 40), 290 + k * 10 + rng.uniform(-4, 4)
        a = rng.uniform(0, math.pi)
        line(cr, fx, fy, fx + 12 * math.cos(a), fy + 12 * math.sin(a), "#e6c46a", 1.8)
    # the old nisse scattering corn for the hens
    e4 = elf(cr, 480, 604, 1.35, facing="left", beard=True, pose="throw", arms=((-12, -40), (30, -50)),
             coat="#8a5a6a", cap="red_dk")
    hx, hy = e4["rhand"]
    for i in range(24):
        circle(cr, hx - rng.uniform(10, 130), hy + rng.uniform(20, 110), 2); fs(cr, "#f0c040", 0)
    for hx2, hy2, f, c in ((340, 626, 1, "#b5602a"), (396, 598, -1, "#f2ede2"), (430, 636, -1, "#3a3030"),
                           (560, 632, -1, "#b5602a")):
        hen(cr, hx2, hy2, 1.0, f, c)
    # water trough, the cat and her kitten by the bucket
    # the water trough, hollowed from one log and bound with iron
    poly(cr, [(736, 556), (876, 556), (866, 596), (746, 596)]); fs(cr, "#8a5a34", 1.6)
    for k in range(1, 3):
        line(cr, 740 + k * 2, 556 + k * 13, 872 - k * 2, 556 + k * 13, "#6a4428", 1.3)
    for bx in (766, 846):
        line(cr, bx, 556, bx - 2 if bx < 800 else bx + 2, 596, "#3a3a42", 4)
    ellipse(cr, 806, 558, 68, 9); fs(cr, "#6a4428", 1.4)
    ellipse(cr, 806, 559, 60, 6); fs(cr, "#5f8fb8", 1.0)
    for rx in (780, 822):
        ellipse(cr, rx, 559, 10, 1.6); setc(cr, "#d8ecf8"); cr.fill()
    ewe(cr, 900, 540, 0.8, facing="left", lying=True, lamb=True, head="turn", wool="#f6f2ea",
        face="#3a3030")
    bucket(cr, 890, 610, 1.0)
    cat(cr, 930, 632, 1.0, facing="left", fur="#3a3a40")
    cat(cr, 870, 636, 0.6, facing="left", fur="#e0a050")
    bird(cr, wx + 30, wy + wh + 16, 1.2, kind="robin", facing="right")
    light(cr, wx + ww / 2, wy + wh, 320, "#fff2d0", 0.16)
