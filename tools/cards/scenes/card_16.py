"""Seen from mouse height by the warm stove: an old nisse has made his bed in a big wooden clog,
tucked under a patchwork quilt and reading by a candle stub, while a mouse brings him a crumb
and the house cat dozes in the glow of the fire."""
import math
from lib import *
from lib_extra import mouse

NAME = "The elf in the clog"


def yarn(cr, x, y, r, col):
    circle(cr, x, y - r, r); fs(cr, col, 1.8)
    for k in range(5):
        a = 0.5 + k * 0.5
        cr.arc(x, y - r, r * (0.35 + k * 0.12), a, a + 2.2)
        setc(cr, shade(col, 0.78)); cr.set_line_width(1.6); cr.stroke()


def heart_cookie(cr, x, y, w):
    """A gingerbread heart with white piping, a bite gone from one lobe, leaning at (x, y)."""
    cr.save(); cr.translate(x, y - w * 0.45); cr.rotate(-0.12)
    heart(cr, 0, 0, w, col="#b8733a", lw=1.8)
    cr.new_path()
    setc(cr, "white"); cr.set_line_width(2.2); cr.set_dash([5, 4])
    cr.arc(-w * 0.2, -w * 0.12, w * 0.15, 3.3, 6.0); cr.stroke()
    cr.arc(w * 0.2, -w * 0.12, w * 0.15, 3.4, 6.1); cr.stroke()
    cr.set_dash([])
    for k in range(3):
        circle(cr, (k - 1) * w * 0.14, w * 0.1, 3); fs(cr, "#e03a3a", 0.8)
    # the bite
    for bx, by in ((w * 0.4, -w * 0.3), (w * 0.47, -w * 0.14)):
        circle(cr, bx, by, w * 0.1); setc(cr, "#7d6046"); cr.fill()
        cr.arc(bx, by, w * 0.1, 1.7, 3.9); setc(cr, "ink"); cr.set_line_width(1.6); cr.stroke()
        cr.arc(bx, by, w * 0.1 + 2.5, 2.0, 3.6); setc(cr, "#d9a060"); cr.set_line_width(2); cr.stroke()
    cr.restore()


def log_basket(cr, x0, x1, y, rng):
    """A wicker basket of birch logs by the stove, big from down here: the woven side, and the
    logs piled above the rim lying back into the basket, bark and cut ends."""
    logs = [(x0 + 52, y - 176, 44, 0.0), (x0 + 140, y - 184, 42, 0.15), (x0 + 224, y - 172, 40, -0.1),
            (x0 + 96, y - 236, 40, 0.1), (x0 + 182, y - 240, 38, -0.05)]
    for lx, ly, r, tw in logs:
        # the bark runs back and up into the basket: a birch cylinder seen end-on at an angle
        bx, by = lx + 26 + tw * 60, ly - 30
        cr.move_to(lx, ly - r); cr.line_to(bx, by - r * 0.9)
        cr.arc(bx, by, r * 0.9, -math.pi / 2, math.pi / 2)
        cr.line_to(lx, ly + r); cr.close_path(); fs(cr, "#eee9dc", 2.0)
        for k in range(4):
            t = 0.25 + k * 0.18
            px, py = lx + (bx - lx) * t, ly - r * 0.6 + k * r * 0.4
            line(cr, px - 6, py, px + 8, py - 3, "#3a3030", 2.4)
        cr.move_to(lx + 6, ly + r * 0.7); cr.line_to(bx + 6, by + r * 0.6)
        setc(cr, "#c9c2b4"); cr.set_line_width(5); cr.stroke()
        circle(cr, lx, ly, r); fs(cr, "#f0ece2", 2.0)
        circle(cr, lx, ly, r * 0.84); fs(cr, "#e2c08a", 1.2)
        for rr in (0.6, 0.38, 0.16):
            cr.arc(lx + 2, ly + 1, r * rr, 0, 2 * math.pi); setc(cr, "#c89a60"); cr.set_line_width(1.5); cr.stroke()
        line(cr, lx, ly, lx + r * 0.62, ly - r * 0.32, "#a06a3a", 1.4)
        line(cr, lx, ly, lx - r * 0.3, ly + r * 0.5, "#a06a3a", 1.2)
    rrect(cr, x0, y - 160, x1 - x0, 160, 18); fs(cr, "#b98a4e", 2.2)
    for r in range(5):
        yy = y - 150 + r * 30
        for k in range(int((x1 - x0) / 34) + 1):
            xx = x0 + 8 + k * 34 + (r % 2) * 17
            if xx + 26 < x1:
                rrect(cr, xx, yy, 26, 21, 9); fs(cr, "#caa062" if (k + r) % 2 else "#a87a42", 1.1)
    rrect(cr, x0 - 8, y - 170, x1 - x0 + 16, 22, 10); fs(cr, "#9a6a38", 2.0)
    # shadow of the basket's belly on the floor
    ellipse(cr, (x0 + x1) / 2, y + 2, (x1 - x0) / 2 + 10, 8); setc(cr, "#3a2418", 0.25); cr.fill()


def stocking(cr, x, y, col="#c8302c", k=0.75):
    """A knitted Christmas stocking hung from a nail, a house-high thing from down here."""
    cr.save(); cr.translate(x, y); cr.scale(k, k); x = y = 0
    line(cr, x, y - 18, x, y + 4, "ink", 1.6)
    circle(cr, x, y - 20, 4); fs(cr, "#8a8e98", 1.2)
    smooth(cr, [(x - 44, y + 10), (x + 44, y + 10), (x + 48, y + 150), (x + 104, y + 196), (x + 90, y + 240),
                (x + 10, y + 232), (x - 40, y + 180)], t=0.35)
    fs(cr, col, 2.0)
    for k in range(5):
        yy = y + 60 + k * 26
        for j in range(7):
            xx = x - 32 + j * 12
            cr.move_to(xx, yy); cr.line_to(xx + 5, yy + 7); cr.line_to(xx + 10, yy)
            setc(cr, "#f0e6d6"); cr.set_line_width(2); cr.stroke()
    smooth(cr, [(x + 62, y + 206), (x + 100, y + 200), (x + 90, y + 238), (x + 40, y + 234)], t=0.35)
    fs(cr, "#f0e6d6", 1.6)
    rrect(cr, x - 52, y, 104, 44, 10); fs(cr, "#f4efe6", 2.0)
    for k in range(9):
        circle(cr, x - 40 + k * 10, y + 22, 3); fs(cr, "#d8cfc0", 0)
    cr.restore()


def washing(cr, rng, x0, y0, x1, y1, sag=40):
    """The nisse's own washing strung across to the stove rail: tiny socks, a shirt and mittens
    pegged out to dry in the warmth."""
    pts = []
    for k in range(41):
        t = k / 40
        pts.append((x0 + (x1 - x0) * t, y0 + (y1 - y0) * t + 4 * t * (1 - t) * sag))
    cr.move_to(*pts[0])
    for p in pts[1:]:
        cr.line_to(*p)
    setc(cr, "#e8dcc0"); cr.set_line_width(1.6); cr.stroke()
    things = [(0.16, "sock", "#c8402e"), (0.3, "shirt", "#5a8a5a"), (0.46, "sock", "#e8c25a"),
              (0.6, "mitten", "#3f6a8c"), (0.72, "mitten", "#c8402e"), (0.86, "sock", "#f0e6d6")]
    for t, kind, col in things:
        x, y = pts[int(t * 40)]
        if kind == "sock":
            smooth(cr, [(x - 7, y), (x + 7, y), (x + 7, y + 30), (x + 18, y + 38), (x + 14, y + 46), (x - 6, y + 42)], t=0.3)
            fs(cr, col, 1.4)
            line(cr, x - 7, y + 8, x + 7, y + 8, shade(col, 0.7), 2)
        elif kind == "shirt":
            poly(cr, [(x - 26, y), (x + 26, y), (x + 34, y + 16), (x + 22, y + 20), (x + 20, y + 52), (x - 20, y + 52),
                      (x - 22, y + 20), (x - 34, y + 16)])
            fs(cr, col, 1.5)
            for k in range(3):
                circle(cr, x, y + 14 + k * 12, 2); fs(cr, "#f0e6d6", 0.6)
            line(cr, x - 20, y + 44, x + 20, y + 44, shade(col, 0.75), 2)
        else:
            smooth(cr, [(x - 9, y), (x + 9, y), (x + 10, y + 28), (x, y + 36), (x - 10, y + 28)], t=0.35)
            fs(cr, col, 1.4)
            ellipse(cr, x + 12, y + 20, 5, 8); fs(cr, col, 1.2)
            line(cr, x - 9, y + 6, x + 9, y + 6, "#f0e6d6", 2.5)
        for dx in ((-5, 5) if kind != "shirt" else (-20, 20)):
            rrect(cr, x + dx - 2, y - 6, 4, 11, 1.5); fs(cr, "#c9a04a", 0.9)


def big_cat(cr, x, y, fur="#8e8590"):
    """The house cat asleep by the stove, seen from mouse height: one furry flank going off the
    card, the head tucked on a paw and the tail curled round towards us."""
    dk, lt = shade(fur, 0.72), shade(fur, 1.35)
    smooth(cr, [(x - 120, y), (x - 100, y - 150), (x + 20, y - 250), (x + 200, y - 270), (x + 300, y - 200),
                (x + 300, y + 20)], t=0.4)
    fs(cr, fur, 2.4)
    for k in range(5):
        cr.arc(x + 150, y + 40, 120 + k * 34, math.pi * 1.05, math.pi * 1.45)
        setc(cr, dk); cr.set_line_width(6); cr.stroke()
    # the tail curled round the front
    cr.move_to(x + 200, y - 12); cr.curve_to(x + 60, y + 14, x - 80, y + 10, x - 150, y - 30)
    setc(cr, "ink"); cr.set_line_width(50); cr.stroke()
    cr.move_to(x + 200, y - 12); cr.curve_to(x + 60, y + 14, x - 80, y + 10, x - 150, y - 30)
    setc(cr, fur); cr.set_line_width(45); cr.stroke()
    circle(cr, x - 150, y - 30, 22); fs(cr, lt, 2.0)
    # the head resting on a front paw
    ellipse(cr, x - 40, y - 24, 60, 28); fs(cr, fur, 2.2)
    for k in range(3):
        line(cr, x - 92 + k * 12, y - 8, x - 86 + k * 12, y - 2, "ink", 1.6)
    hx, hy = x - 60, y - 110
    for ex in (-1, 1):
        poly(cr, [(hx + ex * 58, hy - 30), (hx + ex * 50, hy - 104), (hx + ex * 8, hy - 58)]); fs(cr, fur, 2.2)
        poly(cr, [(hx + ex * 48, hy - 40), (hx + ex * 46, hy - 86), (hx + ex * 18, hy - 56)]); fs(cr, "#c98a8a", 0)
    ellipse(cr, hx, hy, 80, 64); fs(cr, fur, 2.4)
    ellipse(cr, hx, hy + 26, 40, 26); fs(cr, lt, 0)
    for ex in (-1, 1):
        cr.arc(hx + ex * 30, hy - 8, 14, 0.3, math.pi - 0.3); setc(cr, "ink"); cr.set_line_width(3); cr.stroke()
        for dy in (-6, 4):
            line(cr, hx + ex * 30, hy + 22, hx + ex * 96, hy + 16 + dy * 2, "#e8e0d0", 1.4)
    poly(cr, [(hx - 9, hy + 10), (hx + 9, hy + 10), (hx, hy + 20)]); fs(cr, "#e58a8a", 1.4)
    cr.move_to(hx - 12, hy + 30); cr.curve_to(hx - 6, hy + 36, hx, hy + 30, hx, hy + 24)
    cr.curve_to(hx, hy + 30, hx + 6, hy + 36, hx + 12, hy + 30)
    setc(cr, "ink"); cr.set_line_width(2); cr.stroke()
    # a snore of z's
    for zx, zy, zs in ((hx + 70, hy - 100, 14), (hx + 96, hy - 130, 18)):
        cr.move_to(zx, zy); cr.line_to(zx + zs, zy); cr.line_to(zx, zy + zs); cr.line_to(zx + zs, zy + zs)
        setc(cr, "white", 0.85); cr.set_line_width(3); cr.stroke()


def draw(cr, rng):
    set_light("right")
    # the wall and the floor from a doll's-eye view: the skirting is as tall as the elf
    wall(cr, rng, 430, col="#c9d3c6", pattern="planks", panel=False)
    cr.rectangle(0, 330, 960, 100); fs(cr, "#7d6046", 0)
    for x in range(0, 960, 48):
        line(cr, x, 332, x, 428, "#6a4e38", 1.4)
    line(cr, 0, 330, 960, 330, "wood_dk", 4)
    line(cr, 0, 428, 960, 428, "wood_dk", 3)
    floor(cr, 430, "#93683f", vanish=430)
    # a straw star hung on the wall on a red ribbon, as big as a cartwheel to the elf
    line(cr, 560, 0, 560, 40, "#c8402e", 4)
    straw_star(cr, 560, 136, 90, lw=2.2)
    for sx in (-1, 1):
        poly(cr, [(560, 40), (560 + sx * 24, 27), (560 + sx * 24, 53)]); fs(cr, "#c8402e", 1.6)
    circle(cr, 560, 40, 7); fs(cr, "#a02a26", 1.4)
    # the stove is a black cliff: an iron foot and a glowing door are all that fit on the card
    stove(cr, 1010, 480, 4.6)
    # the log basket by the stove, a wall of birch from down here
    cr.save(); cr.translate(600, 470); cr.scale(0.78, 0.78)
    log_basket(cr, 0, 280, 0, rng)
    cr.restore()
    # the mouse's own door in the skirting, lamplight inside, and Pibbo peeking out of it
    cr.move_to(412, 430); cr.line_to(412, 396); cr.arc(438, 396, 26, math.pi, 2 * math.pi); cr.line_to(464, 430)
    cr.close_path(); fs(cr, "#2a1c16", 2.0)
    glow(cr, 438, 412, 30, "warm", 0.35)
    cr.save()
    cr.move_to(412, 430); cr.line_to(412, 396); cr.arc(438, 396, 26, math.pi, 2 * math.pi); cr.line_to(464, 430)
    cr.close_path(); cr.clip()
    penguin(cr, 444, 432, 0.78, facing="left")
    cr.restore()
    # a brass towel rail across the stove front: the stocking hung to warm, the washing line tied to it
    for bx in (800, 940):
        line(cr, bx, 262, bx, 282, "ink", 7); line(cr, bx, 262, bx, 282, "#b8923e", 4)
    line(cr, 760, 280, 960, 280, "ink", 9); line(cr, 760, 280, 960, 280, "#d9b456", 6)
    line(cr, 760, 278, 960, 278, "#f4dc8a", 1.5)
    # the washing runs to a nail by the star on the wall
    washing(cr, rng, 96, 30, 770, 276, sag=70)
    stocking(cr, 96, 34, k=0.62)
    # the other clog of the pair, on its side by the wall: his cupboard, a sock hanging out
    rug(cr, 470, 604, 820, 110, "#5a7fb0", "#f0e6d6")
    # the house cat asleep in the stove's glow, smaller for being further off
    cr.save(); cr.translate(942, 604); cr.scale(0.66, 0.66); cr.translate(-880, -606)
    big_cat(cr, 880, 606, fur="#8e8590")
    cr.restore()
    # a gingerbread heart the mouse has been at, leaning on the skirting
    heart_cookie(cr, 46, 470, 80)
    # the bed clog, close enough to fill the card
    K = 3.3
    cg = clog(cr, 404, 622, K)
    ox, oy = cg["inside"]
    hx, hy, hrx, hry = cg["hole"]
    k = K / 2.0
    cr.save()
    cr.rectangle(0, 0, 960, hy); cr.new_sub_path(); ellipse(cr, hx, hy, hrx, hry); cr.clip()
    e = elf(cr, ox - 10, oy + 24, 3.2, facing="right", legs="sit", arms=((8, -40), (30, -54)),
            beard=True, coat="#6d7f96", lean=-10, tilt=18, cap="red_dk", cap_flop=-1.1, scarf="#e6b23c")
    cr.restore()
    # the quilt over his knees, folded over the rim
    cr.save(); cr.translate(ox, oy); cr.scale(k, k)
    cr.move_to(-76, 4); cr.curve_to(-40, -16, 40, -16, 80, 2)
    cr.line_to(72, 46); cr.curve_to(30, 30, -30, 32, -74, 46)
    cr.close_path(); fs(cr, "#c6302c", 1.8 / k)
    for j in range(9):
        px = -66 + j * 16
        cr.rectangle(px, -4 + abs(j - 4) * 1.6, 12, 12)
        setc(cr, ["#f0e6d6", "#e8c25a", "#5a8a5a"][j % 3]); cr.fill()
        cr.rectangle(px + 2, 18 - abs(j - 4) * 1.2, 10, 8)
        setc(cr, ["#3a5a8c", "#f0e6d6", "#e8c25a"][j % 3]); cr.fill()
    cr.restore()
    # the little book, held open in the left hand while the right turns a page
    bx, by = e["lhand"][0] + 18, e["lhand"][1] - 8
    cr.save(); cr.translate(bx, by); cr.scale(k, k)
    poly(cr, [(-20, -12), (0, -6), (20, -12), (20, 10), (0, 16), (-20, 10)])
    fs(cr, "#f4ecd8", 1.4 / k)
    line(cr, 0, -6, 0, 16, "ink", 1.2 / k)
    for j in range(3):
        line(cr, -16, -4 + j * 5, -4, -1 + j * 5, "grey", 0.8 / k)
        line(cr, 4, -1 + j * 5, 16, -4 + j * 5, "grey", 0.8 / k)
    cr.restore()
    rx, ry = e["rhand"]
    cr.move_to(bx, by - 6 * k); cr.curve_to(bx + 4 * k, by - 20 * k, rx - 6, ry - 6, rx, ry - 2)
    cr.line_to(rx + 2, ry + 16 * k); cr.curve_to(rx - 6, ry + 10, bx + 4, by + 2, bx, by + 16 * k); cr.close_path()
    fs(cr, "#fbf5e6", 1.3)
    grip(cr, e, "rhand")
    grip(cr, e, "lhand")
    # his spectacles pushed up, a thimble of tea on a cotton reel for a bedside table
    sx, sb = 60, 628
    cr.save(); cr.translate(sx, sb); cr.scale(1.4, 1.4); sx = sb = 0
    cr.rectangle(sx - 26, sb - 8, 52, 8); fs(cr, "#c98a4a", 1.3)
    cr.rectangle(sx - 19, sb - 52, 38, 44); fs(cr, "#c8402e", 1.3)
    for j in range(7):
        line(cr, sx - 18, sb - 48 + j * 6, sx + 18, sb - 47 + j * 6, "#a02a26", 0.9)
    cr.rectangle(sx - 26, sb - 60, 52, 8); fs(cr, "#c98a4a", 1.3)
    ellipse(cr, sx, sb - 60, 26, 4); fs(cr, "#d9a060", 1.1)
    poly(cr, [(sx - 11, sb - 61), (sx + 11, sb - 61), (sx + 8, sb - 82), (sx - 8, sb - 82)]); fs(cr, "#c0c4cc", 1.2)
    for r in range(3):
        for j in range(3):
            circle(cr, sx - 5 + j * 5, sb - 77 + r * 5, 1.0); fs(cr, "#8a8e98", 0)
    for j in range(2):
        cr.move_to(sx - 3 + j * 6, sb - 86); cr.curve_to(sx - 7 + j * 6, sb - 96, sx + 1 + j * 6, sb - 102, sx - 3 + j * 6, sb - 112)
        setc(cr, "white", 0.6); cr.set_line_width(1.3); cr.stroke()
    cr.restore()
    # the candle stub on a saucer by the toe of the clog, lighting his page
    ellipse(cr, 800, 614, 46, 11); fs(cr, "white", 1.6)
    candle(cr, 800, 610, 56, 20, "#f6e7c1", True, holder=None, glow_r=170)
    # the mouse trots in with a crumb of the gingerbread held up for him
    mouse(cr, 700, 634, 2.2, facing=-1)
    smooth(cr, [(644, 604), (654, 599), (664, 605), (661, 617), (646, 616)]); fs(cr, "#c98a4a", 1.5)
    circle(cr, 651, 605, 2.2); fs(cr, "white", 0)
    # the room is dim; stove and candle give the light
    dusk(cr, [(960, 230, 360), (800, 560, 260), (300, 260, 260), (438, 412, 60)], a=0.3)
    light(cr, 960, 230, 420, "#ffb050", 0.25)
    light(cr, 760, 540, 260, "warm", 0.25)
