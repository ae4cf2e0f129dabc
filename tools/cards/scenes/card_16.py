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


def wooden_clog(cr, x, y, s, col="#c8924e"):
    """The bed: one carved wooden clog in side view, toe to the right. A clog's own profile so
    it reads at a glance: a blunt rounded heel, the opening low over the heel, the instep
    rising in a dome to a pointed toe that turns up off the floor, a heel block and a toe pad
    with the arch between. Carved grooves follow the rim and a painted posy sits on the toe."""
    P = lambda px, py: (x + px * s, y + py * s)  # noqa: E731

    def outline():
        cr.move_to(*P(-90, 0))
        cr.curve_to(*P(-104, -6), *P(-108, -42), *P(-98, -56))      # the round heel
        cr.curve_to(*P(-84, -62), *P(-40, -62), *P(-14, -60))       # rim of the opening
        cr.curve_to(*P(6, -72), *P(40, -76), *P(66, -66))           # up over the instep
        cr.curve_to(*P(92, -56), *P(114, -40), *P(130, -30))        # down the toe cap
        cr.curve_to(*P(136, -26), *P(134, -16), *P(124, -12))       # the turned-up point
        cr.curve_to(*P(110, -4), *P(96, 0), *P(80, 0))
        cr.line_to(*P(30, 0))                                        # toe pad
        cr.curve_to(*P(20, -6), *P(-26, -6), *P(-36, 0))            # a shallow arch
        cr.close_path()
    ellipse(cr, x + 14 * s, y + 1, 122 * s, 6 * s); setc(cr, "#2a1810", 0.35); cr.fill()
    outline(); fs(cr, col, 2.4)
    cr.save(); outline(); cr.clip()
    # the grain runs along the clog, bending up over the toe
    for k in range(7):
        o = k * 9
        cr.move_to(*P(-110, -52 + o)); cr.curve_to(*P(-20, -56 + o), *P(50, -70 + o * 1.1), *P(140, -34 + o * 0.6))
        setc(cr, shade(col, 0.86 if k % 2 else 0.93)); cr.set_line_width(1.3); cr.stroke()
    # the side rounds away from the light: darker along the bottom, a sheen on the dome
    cr.move_to(*P(-120, -14)); cr.line_to(*P(140, -14)); cr.line_to(*P(140, 10)); cr.line_to(*P(-120, 10))
    cr.close_path(); setc(cr, shade(col, 0.72)); cr.fill()
    cr.move_to(*P(0, -66)); cr.curve_to(*P(30, -74), *P(64, -68), *P(96, -50))
    setc(cr, shade(col, 1.32), 0.8); cr.set_line_width(4.5 * s); cr.stroke()
    cr.restore()
    # the heel block and the toe pad, cut in with the knife
    cr.move_to(*P(-100, -14)); cr.line_to(*P(-36, -14)); cr.curve_to(*P(-26, -18), *P(20, -18), *P(30, -14))
    cr.line_to(*P(118, -14)); setc(cr, "ink"); cr.set_line_width(1.6); cr.stroke()
    line(cr, *P(-36, -14), *P(-36, 0), "ink", 1.4); line(cr, *P(30, -14), *P(30, 0), "ink", 1.4)
    # a carved groove following the rim and the dome, and a row of chip-carved notches
    cr.move_to(*P(-96, -46)); cr.curve_to(*P(-70, -52), *P(-30, -52), *P(-8, -50))
    cr.curve_to(*P(16, -60), *P(44, -62), *P(68, -54)); cr.curve_to(*P(90, -46), *P(108, -34), *P(122, -24))
    setc(cr, shade(col, 0.6)); cr.set_line_width(2.2); cr.stroke()
    for k in range(9):
        px, py = P(-92 + k * 9.5, -40)
        poly(cr, [(px, py), (px + 3.5 * s, py + 4.5 * s), (px + 7 * s, py)]); fs(cr, shade(col, 0.62), 0)
    outline(); fs(cr, None, 2.6)
    # the painted posy on the toe cap: a red tulip between two daisies on a curling stem
    cr.move_to(*P(20, -30)); cr.curve_to(*P(40, -22), *P(70, -24), *P(100, -32))
    setc(cr, "#3f6a3a"); cr.set_line_width(2.2); cr.stroke()
    for lx, ly, rot in ((36, -24, -0.5), (58, -24, 0.5), (82, -28, -0.4)):
        cr.save(); cr.translate(*P(lx, ly)); cr.rotate(rot)
        ellipse(cr, 0, 0, 7 * s, 3 * s); fs(cr, "#4f7a3a", 1.1); cr.restore()
    tx, ty = P(60, -40)
    smooth(cr, [(tx - 7 * s, ty - 4 * s), (tx - 4 * s, ty - 12 * s), (tx, ty - 7 * s), (tx + 4 * s, ty - 12 * s),
                (tx + 7 * s, ty - 4 * s), (tx, ty + 5 * s)], t=0.3)
    fs(cr, "#c8302c", 1.3)
    line(cr, tx, ty + 5 * s, tx, ty + 12 * s, "#3f6a3a", 2.0)
    for fx, fy, fc in ((32, -36, "#f0e6d6"), (90, -40, "#e8b23c")):
        px, py = P(fx, fy)
        for kk in range(6):
            a = kk * math.pi / 3
            ellipse(cr, px + math.cos(a) * 4.2 * s, py + math.sin(a) * 4.2 * s, 3.2 * s, 3.2 * s); fs(cr, fc, 1.0)
        circle(cr, px, py, 2.4 * s); fs(cr, "#c8302c" if fc != "#c8302c" else "#e8b23c", 0.9)
    for k in range(5):
        circle(cr, *P(-6 + k * 26, -16 - k * 2.2 if k < 4 else -22), 1.6 * s); fs(cr, "#3a6a9a", 0.8)
    # the opening, seen a little from above: the cut rim pale, a red painted edge, the hollow dark
    cx, cy = P(-54, -59)
    ellipse(cr, cx, cy, 44 * s, 10 * s); fs(cr, shade(col, 1.35), 2.0)
    hole = (cx + 3 * s, cy + 1.2 * s, 38 * s, 7 * s)
    ellipse(cr, *hole); fs(cr, shade(col, 0.3), 1.4)
    cr.arc(cx, cy, 1, 0, 0); cr.new_path()
    cr.save(); cr.translate(cx, cy); cr.scale(44 * s, 10 * s)
    cr.arc(0, 0, 1.0, 0.15, math.pi - 0.15); cr.restore()
    setc(cr, "#c8302c"); cr.set_line_width(2.6); cr.stroke()
    return {"inside": (cx, cy), "hole": hole, "dome": P(12, -70), "toe": P(128, -22)}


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
    # the bed clog, a clog's length from the heart on the skirting to the rug's middle
    K = 2.1
    cg = wooden_clog(cr, 322, 604, K)
    ox, oy = cg["inside"]
    hx, hy, hrx, hry = cg["hole"]
    k = K / 2.0
    # he is tucked up to the chest, sitting up against the heel with his book held to the light
    cr.save()
    cr.rectangle(0, 0, 960, hy); cr.new_sub_path(); ellipse(cr, hx, hy, hrx, hry); cr.clip()
    e = elf(cr, ox - 12, oy + 20, 2.3, facing="right", legs="sit", arms=((12, -38), (18, -40)),
            beard=True, coat="#6d7f96", lean=-6, tilt=8, cap="red_dk", cap_flop=-1.1, scarf="#e6b23c",
            mouth="smile")
    cr.restore()
    # the quilt pulled up over his knees and folded over the rim
    cr.save(); cr.translate(ox + 2, oy + 2); cr.scale(k, k)
    cr.move_to(-80, 4); cr.curve_to(-40, -20, 40, -20, 82, 2)
    cr.line_to(76, 40); cr.curve_to(30, 28, -30, 30, -78, 42)
    cr.close_path(); fs(cr, "#c6302c", 1.8 / k)
    for j in range(9):
        px = -70 + j * 16
        cr.rectangle(px, -6 + abs(j - 4) * 1.8, 12, 12)
        setc(cr, ["#f0e6d6", "#e8c25a", "#5a8a5a"][j % 3]); cr.fill()
        cr.rectangle(px + 2, 16 - abs(j - 4) * 1.2, 10, 8)
        setc(cr, ["#3a5a8c", "#f0e6d6", "#e8c25a"][j % 3]); cr.fill()
    for j in range(8):
        circle(cr, -62 + j * 17, 38 - abs(j - 3.5) * 1.5, 2.4); fs(cr, "#f0e6d6", 0)
    cr.restore()
    # the little book held open in both hands over the quilt
    bx, by = (e["lhand"][0] + e["rhand"][0]) / 2 + 2, (e["lhand"][1] + e["rhand"][1]) / 2 - 4
    cr.save(); cr.translate(bx, by); cr.rotate(-0.25); cr.scale(k * 1.1, k * 1.1)
    poly(cr, [(-22, -14), (0, -8), (22, -14), (22, 10), (0, 16), (-22, 10)]); fs(cr, "#8a3a2a", 1.4 / k)
    poly(cr, [(-20, -12), (0, -6), (20, -12), (20, 8), (0, 14), (-20, 8)]); fs(cr, "#f4ecd8", 1.2 / k)
    line(cr, 0, -6, 0, 14, "ink", 1.2 / k)
    for j in range(3):
        line(cr, -16, -6 + j * 5, -4, -3 + j * 5, "grey", 0.8 / k)
        line(cr, 4, -3 + j * 5, 16, -6 + j * 5, "grey", 0.8 / k)
    cr.restore()
    grip(cr, e, "lhand"); grip(cr, e, "rhand")
    # his reading light: a candle stub stuck in a thimble, standing on the toe cap before him
    dx, dy = cg["dome"]
    tb = dy + 4
    glow(cr, dx, tb - 60, 150, "warm", 0.5)
    poly(cr, [(dx - 14, tb), (dx - 11, tb - 24), (dx + 11, tb - 24), (dx + 14, tb)]); fs(cr, "#c9ccd4", 1.5)
    for r in range(3):
        for c in range(4):
            circle(cr, dx - 8 + c * 5.5 + (r % 2) * 2, tb - 6 - r * 6, 1.3); fs(cr, "#8a8e98", 0)
    ellipse(cr, dx, tb, 14, 3.5); fs(cr, "#b0b4bc", 1.3)
    candle(cr, dx, tb - 22, 26, 12, "#f6e7c1", True, holder=None, glow_r=90)
    # his slippers left on the floor by the bed, and a button for a footstool
    for sx0, rot in ((392, -0.08), (420, 0.12)):
        cr.save(); cr.translate(sx0, 628); cr.rotate(rot)
        smooth(cr, [(-14, 0), (-14, -8), (0, -12), (16, -10), (20, -2), (10, 2)], t=0.35); fs(cr, "#3f6a3a", 1.4)
        ellipse(cr, -4, -8, 8, 3); fs(cr, "#2a3a2a", 1.0)
        circle(cr, 14, -8, 3); fs(cr, "#e8b23c", 0.8)
        cr.restore()
    circle(cr, 470, 624, 14); fs(cr, "#c8402e", 1.6)
    for bx2, by2 in ((-4, -4), (4, -4), (-4, 4), (4, 4)):
        circle(cr, 470 + bx2, 624 + by2, 2.2); fs(cr, "#7a2420", 0)
    # the mouse brings him a crumb of the gingerbread across the rug
    mouse(cr, 640, 616, 2.0, facing=-1)
    smooth(cr, [(600, 596), (610, 590), (618, 598), (612, 606), (602, 604)]); fs(cr, "#b8733a", 1.4)
    # a walnut shell and a hazelnut, his larder
    ellipse(cr, 686, 618, 20, 12); fs(cr, "#a0703e", 1.6)
    for j in range(4):
        cr.arc(686 - 10 + j * 7, 618, 5, 3.3, 6.1); setc(cr, "#7a5030"); cr.set_line_width(1.2); cr.stroke()
    circle(cr, 714, 626, 8); fs(cr, "#9a5f2e", 1.4)
    ellipse(cr, 714, 619, 6, 2.5); fs(cr, "#d9b07a", 1.0)
    # the cotton reel by the heel is his bedside table: a thimble cup of cocoa on it
    sx, sb = 56, 630
    cr.save(); cr.translate(sx, sb); cr.scale(1.3, 1.3); sx = sb = 0
    cr.rectangle(sx - 26, sb - 8, 52, 8); fs(cr, "#c98a4a", 1.3)
    cr.rectangle(sx - 19, sb - 52, 38, 44); fs(cr, "#c8402e", 1.3)
    for j in range(7):
        line(cr, sx - 18, sb - 48 + j * 6, sx + 18, sb - 47 + j * 6, "#a02a26", 0.9)
    cr.rectangle(sx - 26, sb - 60, 52, 8); fs(cr, "#c98a4a", 1.3)
    ellipse(cr, sx, sb - 60, 26, 4); fs(cr, "#d9a060", 1.1)
    poly(cr, [(-10, -60), (-8, -78), (8, -78), (10, -60)]); fs(cr, "#e0c070", 1.2)
    ellipse(cr, 0, -78, 8, 2.2); fs(cr, "#6a3a22", 1.0)
    for j in range(3):
        cr.move_to(-3 + j * 3, -84); cr.curve_to(-7 + j * 3, -90, 1 + j * 3, -94, -3 + j * 3, -100)
        setc(cr, "white", 0.6); cr.set_line_width(1.4); cr.stroke()
    cr.restore()
    # the room is dim; stove and candle give the light
    dusk(cr, [(850, 300, 360), (330, 420, 280), (300, 260, 260), (104, 40, 60)], a=0.3)
    light(cr, 850, 300, 420, "#ffb050", 0.25)
    light(cr, 330, 420, 240, "warm", 0.25)
