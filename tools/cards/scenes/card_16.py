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


def wooden_clog(cr, x, y, s, col="#b07a40"):
    """The bed: one big wooden clog on its side view, toe to the right. A real clog's profile so
    it cannot be taken for a boat: a high rounded toe cap over the foot, a squared heel that
    stands on its own block, a toe pad on the floor and the hollow of the arch between, the
    carved opening on top, and a painted posy on the toe cap."""
    P = lambda px, py: (x + px * s, y + py * s)  # noqa: E731

    def outline():
        cr.move_to(*P(-94, -4))
        cr.curve_to(*P(-100, -24), *P(-100, -52), *P(-92, -64))     # the heel's back, a little rounded
        cr.curve_to(*P(-80, -70), *P(-40, -68), *P(-10, -64))       # rim of the opening
        cr.curve_to(*P(10, -80), *P(50, -86), *P(80, -70))         # up over the instep: the toe cap
        cr.curve_to(*P(104, -58), *P(112, -30), *P(104, -10))      # the round nose
        cr.curve_to(*P(100, -2), *P(90, 0), *P(76, 0))
        cr.line_to(*P(34, 0))                                       # toe pad on the floor
        cr.curve_to(*P(24, -12), *P(-20, -14), *P(-36, -2))        # the arch lifts off the floor
        cr.line_to(*P(-38, 0)); cr.line_to(*P(-88, 0))               # the heel block
        cr.close_path()
    ellipse(cr, x + 4 * s, y + 2, 106 * s, 7 * s); setc(cr, "#2a1810", 0.3); cr.fill()
    outline(); fs(cr, col, 2.4)
    cr.save(); outline(); cr.clip()
    for k in range(8):
        o = k * 8.5
        cr.move_to(*P(-104, -60 + o)); cr.curve_to(*P(-30, -64 + o), *P(30, -78 + o * 1.08), *P(112, -56 + o * 0.85))
        setc(cr, shade(col, 0.82 if k % 2 else 0.9)); cr.set_line_width(1.6 * s / 2); cr.stroke()
    # the sole band and heel block, darker and worn
    cr.move_to(*P(-110, -12)); cr.line_to(*P(-36, -12)); cr.curve_to(*P(-16, -24), *P(22, -22), *P(36, -10))
    cr.line_to(*P(120, -10)); cr.line_to(*P(120, 10)); cr.line_to(*P(-110, 10)); cr.close_path()
    setc(cr, shade(col, 0.62)); cr.fill()
    # the rounded toe cap catches the stove light
    cr.move_to(*P(8, -74)); cr.curve_to(*P(40, -84), *P(76, -74), *P(98, -48))
    setc(cr, shade(col, 1.3), 0.75); cr.set_line_width(5 * s); cr.stroke()
    # shading under the cap where the side curves in
    cr.move_to(*P(-60, -30)); cr.curve_to(*P(0, -36), *P(60, -34), *P(106, -24))
    setc(cr, shade(col, 0.85), 0.6); cr.set_line_width(7 * s); cr.stroke()
    cr.restore()
    cr.move_to(*P(-90, -12)); cr.line_to(*P(-36, -12)); cr.curve_to(*P(-16, -24), *P(22, -22), *P(36, -10))
    cr.line_to(*P(98, -10)); setc(cr, "ink"); cr.set_line_width(1.6); cr.stroke()
    outline(); fs(cr, None, 2.6)
    # a painted posy on the toe cap: three flowers and their leaves, and a painted band
    cr.move_to(*P(-4, -60)); cr.curve_to(*P(30, -72), *P(70, -66), *P(96, -44))
    setc(cr, "#3a6a9a"); cr.set_line_width(2.2 * s); cr.stroke()
    for fx, fy, fr, fc in ((44, -50, 7.5, "#c8302c"), (62, -42, 6, "#f0e6d6"), (28, -42, 6, "#e8b23c")):
        px, py = P(fx, fy)
        for lx in (-1, 1):
            ellipse(cr, px + lx * fr * 1.5 * s, py + fr * 1.3 * s, fr * 0.9 * s, fr * 0.4 * s); fs(cr, "#4f7a3a", 1.2)
        for kk in range(5):
            a = kk * 2 * math.pi / 5
            circle(cr, px + math.cos(a) * fr * 0.62 * s, py + math.sin(a) * fr * 0.62 * s, fr * 0.48 * s)
            fs(cr, fc, 1.2)
        circle(cr, px, py, fr * 0.32 * s); fs(cr, "#e8b23c" if fc != "#e8b23c" else "#c8302c", 1.0)
    # the carved opening: a pale cut rim round the dark hollow, seen a little from above
    cx, cy = P(-50, -66)
    ellipse(cr, cx, cy, 46 * s, 11 * s); fs(cr, shade(col, 1.4), 2.0)
    hole = (cx + 2 * s, cy + 1.5 * s, 40 * s, 8 * s)
    ellipse(cr, *hole); fs(cr, shade(col, 0.3), 1.6)
    return {"inside": (cx, cy), "hole": hole, "slope": (P(-8, -66), P(40, -82))}


def advent_calendar(cr, x, y, w, h):
    """The paper advent calendar pinned to the wall, as big as a barn door to the nisse: a snowy
    village, numbered doors, the ones up to today opened on little pictures."""
    line(cr, x + w / 2, y - 26, x + 8, y, "#c8402e", 2.5); line(cr, x + w / 2, y - 26, x + w - 8, y, "#c8402e", 2.5)
    circle(cr, x + w / 2, y - 26, 5); fs(cr, "#8a8e98", 1.2)
    rrect(cr, x, y, w, h, 4); fs(cr, "#243a6a", 2.0)
    cr.save(); rrect(cr, x, y, w, h, 4); cr.clip()
    smooth(cr, [(x - 10, y + h * 0.7), (x + w * 0.4, y + h * 0.6), (x + w + 10, y + h * 0.72), (x + w + 10, y + h + 10),
                (x - 10, y + h + 10)], t=0.3)
    fs(cr, "snow", 1.2)
    for hx, hw, col in ((0.08, 0.26, "#c8402e"), (0.4, 0.22, "#e8b23c"), (0.68, 0.26, "#5a8a5a")):
        bx, bw = x + w * hx, w * hw
        by = y + h * 0.66
        cr.rectangle(bx, by - bw * 0.7, bw, bw * 0.7); fs(cr, col, 1.2)
        poly(cr, [(bx - 4, by - bw * 0.7), (bx + bw / 2, by - bw * 1.15), (bx + bw + 4, by - bw * 0.7)]); fs(cr, "snow", 1.2)
    star(cr, x + w * 0.8, y + h * 0.14, 9, "gold", lw=1.0)
    cr.restore()
    n = 0
    pics = ("#c8402e", "#e8b23c", "#5a8a5a", "#3a6a9a")
    for r in range(4):
        for c in range(4):
            n += 1
            dx, dy = x + 10 + c * (w - 20) / 4 + (r % 2) * 4, y + 12 + r * (h - 24) / 4
            dw, dh = (w - 20) / 4 - 8, (h - 24) / 4 - 10
            if n <= 11:
                cr.rectangle(dx, dy, dw, dh); fs(cr, "#fbf5e6", 1.2)
                circle(cr, dx + dw / 2, dy + dh / 2, min(dw, dh) * 0.28); fs(cr, pics[n % 4], 1.0)
                poly(cr, [(dx, dy), (dx - dw * 0.45, dy + 3), (dx - dw * 0.45, dy + dh + 3), (dx, dy + dh)])
                fs(cr, "#e8dcc0", 1.2)
            else:
                cr.rectangle(dx, dy, dw, dh); fs(cr, None, 1.0, "#f0e6d6")
                circle(cr, dx + dw - 5, dy + dh / 2, 2); fs(cr, "#f0e6d6", 0)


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
    line(cr, 392, 0, 392, 40, "#c8402e", 4)
    straw_star(cr, 392, 136, 90, lw=2.2)
    for sx in (-1, 1):
        poly(cr, [(392, 40), (392 + sx * 24, 27), (392 + sx * 24, 53)]); fs(cr, "#c8402e", 1.6)
    circle(cr, 392, 40, 7); fs(cr, "#a02a26", 1.4)
    # the advent calendar pinned to the wall, eleven doors open already
    advent_calendar(cr, 514, 40, 144, 170)
    # the stove is a black cliff: its iron foot and the whole glowing door fit on the card
    stove(cr, 850, 480, 3.0)
    # the log basket by the stove, a wall of birch from down here
    cr.save(); cr.translate(492, 470); cr.scale(0.66, 0.66)
    log_basket(cr, 0, 280, 0, rng)
    cr.restore()
    # a brass towel rail across the stove front: the stocking hung to warm, the washing line tied to it
    for bx in (720, 980):
        line(cr, bx, 212, bx, 232, "ink", 7); line(cr, bx, 212, bx, 232, "#b8923e", 4)
    line(cr, 690, 230, 1000, 230, "ink", 9); line(cr, 690, 230, 1000, 230, "#d9b456", 6)
    line(cr, 690, 228, 1000, 228, "#f4dc8a", 1.5)
    # the washing runs to a nail by the star on the wall
    washing(cr, rng, 96, 30, 700, 228, sag=70)
    # Pibbo has climbed into the stocking hung up to warm and peeps over its cuff
    penguin(cr, 100, 49, 0.8, facing="right")
    stocking(cr, 96, 34, k=0.62)
    # the other clog of the pair, on its side by the wall: his cupboard, a sock hanging out
    rug(cr, 470, 604, 820, 110, "#5a7fb0", "#f0e6d6")
    # the house cat asleep in the stove's glow, smaller for being further off
    cr.save(); cr.translate(800, 612); cr.scale(0.5, 0.5); cr.translate(-880, -606)
    big_cat(cr, 880, 606, fur="#8e8590")
    cr.restore()
    # a gingerbread heart the mouse has been at, leaning on the skirting
    heart_cookie(cr, 46, 470, 80)
    # the bed clog, close enough to fill the card
    K = 3.0
    cg = wooden_clog(cr, 420, 622, K)
    ox, oy = cg["inside"]
    hx, hy, hrx, hry = cg["hole"]
    k = K / 2.0
    # the mouse has climbed over the toe cap and comes down it to him with a crumb in its mouth
    (ax, ay), (bx2, by2) = cg["slope"]
    mx, my = ax + (bx2 - ax) * 0.19, ay + (by2 - ay) * 0.19
    cr.save(); cr.translate(mx, my); cr.rotate(math.atan2(by2 - ay, bx2 - ax) * 0.8)
    mouse(cr, 0, 2, 2.2, facing=-1)
    smooth(cr, [(-44, -30), (-34, -36), (-26, -28), (-30, -18), (-42, -20)]); fs(cr, "#c98a4a", 1.5)
    circle(cr, -37, -29, 2.2); fs(cr, "white", 0)
    cr.restore()
    cr.save()
    cr.rectangle(0, 0, 960, hy); cr.new_sub_path(); ellipse(cr, hx, hy, hrx, hry); cr.clip()
    e = elf(cr, ox - 14, oy + 24, 3.2, facing="right", legs="sit", arms=((6, -34), (32, -46)),
            beard=True, coat="#6d7f96", lean=14, tilt=10, cap="red_dk", cap_flop=-1.1, scarf="#e6b23c",
            mouth="o")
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
    # the little book kept open on the quilt under one hand, while the other reaches for the crumb
    bx, by = e["lhand"][0] + 6, e["lhand"][1] + 8
    cr.save(); cr.translate(bx, by); cr.scale(k, k)
    poly(cr, [(-20, -12), (0, -6), (20, -12), (20, 10), (0, 16), (-20, 10)])
    fs(cr, "#f4ecd8", 1.4 / k)
    line(cr, 0, -6, 0, 16, "ink", 1.2 / k)
    for j in range(3):
        line(cr, -16, -4 + j * 5, -4, -1 + j * 5, "grey", 0.8 / k)
        line(cr, 4, -1 + j * 5, 16, -4 + j * 5, "grey", 0.8 / k)
    cr.restore()
    grip(cr, e, "lhand")
    # a cotton reel for a bedside table, the candle stub on it lighting his page
    sx, sb = 60, 628
    cr.save(); cr.translate(sx, sb); cr.scale(1.4, 1.4); sx = sb = 0
    cr.rectangle(sx - 26, sb - 8, 52, 8); fs(cr, "#c98a4a", 1.3)
    cr.rectangle(sx - 19, sb - 52, 38, 44); fs(cr, "#c8402e", 1.3)
    for j in range(7):
        line(cr, sx - 18, sb - 48 + j * 6, sx + 18, sb - 47 + j * 6, "#a02a26", 0.9)
    cr.rectangle(sx - 26, sb - 60, 52, 8); fs(cr, "#c98a4a", 1.3)
    ellipse(cr, sx, sb - 60, 26, 4); fs(cr, "#d9a060", 1.1)
    cr.restore()
    candle(cr, 60, 542, 50, 18, "#f6e7c1", True, holder=None, glow_r=170)
    # the room is dim; stove and candle give the light
    dusk(cr, [(850, 300, 360), (60, 480, 260), (300, 260, 260), (104, 40, 60)], a=0.3)
    light(cr, 850, 300, 420, "#ffb050", 0.25)
    light(cr, 120, 480, 260, "warm", 0.25)
