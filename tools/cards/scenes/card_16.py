"""Seen from mouse height by the warm stove: an old nisse has made his bed in a big wooden clog,
tucked under a patchwork quilt and reading by a candle stub, while a mouse brings him a crumb
and the house cat dozes in the glow of the fire."""
import math
import cairo
from lib import *
from lib_extra import mouse

NAME = "The elf in the clog"


def yarn(cr, x, y, r, col):
    circle(cr, x, y - r, r); fs(cr, col, 1.8)
    for k in range(5):
        a = 0.5 + k * 0.5
        cr.arc(x, y - r, r * (0.35 + k * 0.12), a, a + 2.2)
        setc(cr, shade(col, 0.78)); cr.set_line_width(1.6); cr.stroke()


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
    """The bed: one carved wooden clog seen from above and to the side, heel to the left. The
    shapes that make it a clog and not a boat: the round heel standing tall with the opening
    cut into its top, the near side wall in shade, the upper sloping down from the instep to
    a toe that turns up into a point, and the posy painted on the upper."""
    cr.save(); cr.translate(x, y); cr.scale(s, s)
    hcx, hcy, hrx, hry = -96, -146, 104, 38          # the opening, near the heel

    def outline():
        cr.move_to(-196, 8)
        cr.curve_to(-226, -14, -238, -86, -212, -132)                # the round heel, standing tall
        cr.curve_to(-200, -176, -150, -188, hcx, -188)              # over the far rim
        cr.curve_to(-40, -188, -4, -182, 6, -166)
        cr.curve_to(30, -176, 70, -176, 110, -160)                  # the instep humps over the foot
        cr.curve_to(140, -148, 160, -136, 186, -124)                # and slopes down
        cr.curve_to(222, -108, 250, -106, 266, -116)                # and turns up ...
        cr.curve_to(276, -122, 286, -132, 290, -128)                # ... to the pointed toe
        cr.curve_to(288, -106, 266, -64, 236, -30)                  # under the point
        cr.curve_to(206, 0, 172, 14, 120, 20)
        cr.curve_to(40, 32, -100, 34, -196, 8)                      # the near edge of the sole
        cr.close_path()

    def side():  # the near side wall, below the carved shoulder
        cr.move_to(-230, -74)
        cr.curve_to(-150, -56, -40, -54, 60, -58)
        cr.curve_to(160, -64, 238, -90, 290, -128)
        cr.line_to(300, 60); cr.line_to(-260, 60); cr.close_path()

    ellipse(cr, 30, 14, 250, 22); setc(cr, "#2a1810", 0.4); cr.fill()
    outline(); fs(cr, col, 2.6)
    cr.save(); outline(); cr.clip()
    side(); setc(cr, shade(col, 0.74)); cr.fill()
    # the grain follows the clog's length, bending up into the toe
    for k in range(9):
        o = k * 13
        cr.move_to(-240, -150 + o); cr.curve_to(-60, -150 + o * 0.9, 120, -120 + o * 0.7, 280, -118 + o * 0.35)
        setc(cr, shade(col, 0.84), 0.7); cr.set_line_width(1.4); cr.stroke()
    # the sole strip and a sheen along the upper's ridge
    cr.move_to(-220, -6); cr.curve_to(-100, 14, 60, 12, 200, -18); cr.line_to(260, 60); cr.line_to(-260, 60)
    cr.close_path(); setc(cr, shade(col, 0.55)); cr.fill()
    cr.move_to(14, -164); cr.curve_to(60, -172, 130, -150, 210, -110)
    setc(cr, shade(col, 1.3), 0.85); cr.set_line_width(7); cr.stroke()
    cr.move_to(-214, -118); cr.curve_to(-220, -90, -214, -60, -200, -30)
    setc(cr, shade(col, 1.22), 0.7); cr.set_line_width(6); cr.stroke()
    cr.restore()
    # the carved shoulder groove with a row of chip-cut notches under it
    cr.move_to(-228, -74); cr.curve_to(-150, -56, -40, -54, 60, -58); cr.curve_to(160, -64, 238, -90, 288, -126)
    setc(cr, shade(col, 0.5)); cr.set_line_width(2.4); cr.stroke()
    for k in range(16):
        t = k / 15
        px = -200 + t * 420
        py = -54 - 3 + (t > 0.6) * (t - 0.6) * -60 + 12
        poly(cr, [(px - 5, py - 3), (px + 5, py - 3), (px, py + 5)]); fs(cr, shade(col, 0.5), 0)
    # the heel block and the toe pad under the sole, the arch hollowed between them
    cr.move_to(-120, 27); cr.curve_to(-100, 14, 10, 14, 40, 28)
    setc(cr, "ink"); cr.set_line_width(1.8); cr.stroke()
    line(cr, -120, 27, -122, 18, "ink", 1.4); line(cr, 40, 28, 42, 19, "ink", 1.4)
    # the instep rounds up towards the candle light
    cr.save(); outline(); cr.clip()
    cr.save(); cr.translate(70, -136); cr.scale(120, 40)
    g = cairo.RadialGradient(0, 0, 0, 0, 0, 1)
    r, gg, b = hexc(shade(col, 1.3)); g.add_color_stop_rgba(0, r, gg, b, 0.55); g.add_color_stop_rgba(1, r, gg, b, 0)
    cr.set_source(g); cr.arc(0, 0, 1, 0, 2 * math.pi); cr.fill(); cr.restore()
    cr.restore()
    # the painted posy on the upper: a red tulip between white and yellow flowers, leafy stems
    cr.save(); cr.translate(110, -104); cr.scale(1.3, 1.3); cr.translate(-110, 104)
    cr.move_to(10, -104); cr.curve_to(50, -92, 120, -98, 200, -96)
    setc(cr, "#3f6a3a"); cr.set_line_width(3); cr.stroke()
    for lx, ly, rot in ((32, -94, -0.4), (68, -90, 0.5), (112, -98, -0.5), (150, -92, 0.4), (186, -98, -0.3)):
        cr.save(); cr.translate(lx, ly); cr.rotate(rot)
        ellipse(cr, 0, 0, 13, 5); fs(cr, "#4f7a3a", 1.2); cr.restore()
    tx, ty = 92, -120
    line(cr, tx, ty + 10, tx, ty + 22, "#3f6a3a", 3)
    smooth(cr, [(tx - 13, ty - 6), (tx - 8, ty - 22), (tx, ty - 12), (tx + 8, ty - 22), (tx + 13, ty - 6),
                (tx, ty + 10)], t=0.3)
    fs(cr, "#c8302c", 1.5)
    line(cr, tx, ty - 10, tx, ty + 4, "#8a1e1c", 1.5)
    for fx, fy, fc, r in ((40, -116, "#f4ecdc", 9), (146, -112, "#e8b23c", 8), (200, -108, "#f4ecdc", 6)):
        for kk in range(6):
            a = kk * math.pi / 3
            ellipse(cr, fx + math.cos(a) * r * 0.75, fy + math.sin(a) * r * 0.55, r * 0.55, r * 0.45); fs(cr, fc, 1.0)
        circle(cr, fx, fy, r * 0.38); fs(cr, "#c8302c" if fc != "#c8302c" else "#e8b23c", 0.9)
    cr.restore()
    for k in range(6):
        circle(cr, 6 + k * 34, -70 - k * 3.4, 2.6); fs(cr, "#3a6a9a", 0.9)
    # the opening, seen from above: the pale cut rim, a red painted edge, the dark hollow
    cr.save(); cr.translate(hcx, hcy); cr.scale(hrx, hry); cr.arc(0, 0, 1, 0, 2 * math.pi); cr.restore()
    fs(cr, shade(col, 1.38), 2.0)
    cr.save(); cr.translate(hcx + 2, hcy + 3); cr.scale(hrx - 10, hry - 8); cr.arc(0, 0, 1, 0, 2 * math.pi); cr.restore()
    fs(cr, "#2e1a10", 1.6)
    cr.save(); cr.translate(hcx + 4, hcy + 2); cr.scale(hrx + 12, hry + 10)
    cr.arc(0, 0, 1, -0.1, math.pi + 0.35); cr.restore()
    setc(cr, shade(col, 0.55)); cr.set_line_width(2.2); cr.stroke()
    # the far inside wall catches the candle light
    cr.save(); cr.translate(hcx + 2, hcy + 3); cr.scale(hrx - 10, hry - 8); cr.arc(0, 0, 1, math.pi, 2 * math.pi)
    cr.restore(); cr.save(); cr.translate(hcx + 2, hcy - 6); cr.scale(hrx - 14, hry - 14)
    cr.arc_negative(0, 0, 1, 2 * math.pi, math.pi); cr.restore(); cr.close_path()
    setc(cr, shade(col, 0.62)); cr.fill()
    cr.save(); cr.translate(hcx, hcy); cr.scale(hrx - 3, hry - 3); cr.arc(0, 0, 1, 0.2, math.pi - 0.2); cr.restore()
    setc(cr, "#c8302c"); cr.set_line_width(3.2); cr.stroke()
    cr.restore()
    T = lambda px, py: (x + px * s, y + py * s)  # noqa: E731
    return {"inside": T(hcx, hcy), "hole": (*T(hcx + 2, hcy + 3), (hrx - 10) * s, (hry - 8) * s),
            "rim": (*T(hcx, hcy), hrx * s, hry * s), "dome": T(10, -148), "toe": T(272, -114)}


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
    # a postage stamp pinned up as his painting, and his knapsack hung on a drawing pin
    cr.save(); cr.translate(318, 262); cr.rotate(-0.06)
    cr.rectangle(-34, -40, 68, 80); fs(cr, "#f4ecdc", 0)
    for k in range(9):
        for sx, sy in ((-34 + k * 8.5, -40), (-34 + k * 8.5, 40)):
            circle(cr, sx, sy, 3); setc(cr, "#c9d3c6"); cr.fill()
    for k in range(10):
        for sx, sy in ((-34, -40 + k * 8.9), (34, -40 + k * 8.9)):
            circle(cr, sx, sy, 3); setc(cr, "#c9d3c6"); cr.fill()
    cr.rectangle(-27, -33, 54, 60); fs(cr, "#6a8fc0", 1.2)
    smooth(cr, [(-27, 6), (0, -4), (27, 8), (27, 27), (-27, 27)], t=0.3); fs(cr, "#f4f4f0", 0)
    cr.rectangle(-14, -6, 16, 12); fs(cr, "#c8402e", 1.0)
    poly(cr, [(-17, -6), (-6, -15), (5, -6)]); fs(cr, "#f4f4f0", 1.0)
    fir(cr, 14, 10, 24, lw=1.0)
    circle(cr, 16, -22, 4); fs(cr, "#f4dc8a", 0.8)
    cr.rectangle(-27, 27, 54, 7); setc(cr, "#c8402e"); cr.fill()
    circle(cr, 0, -44, 5); fs(cr, "#3a6a9a", 1.2)
    cr.restore()
    circle(cr, 452, 250, 6); fs(cr, "#c8402e", 1.4)
    cr.move_to(436, 284); cr.curve_to(440, 258, 446, 252, 452, 250); cr.curve_to(458, 252, 464, 258, 468, 284)
    setc(cr, "#5a3a22"); cr.set_line_width(3); cr.stroke()
    rrect(cr, 428, 280, 48, 50, 14); fs(cr, "#7a8a4a", 1.6)
    smooth(cr, [(426, 284), (478, 284), (474, 306), (430, 306)], t=0.3); fs(cr, "#5f6e38", 1.4)
    rrect(cr, 446, 300, 12, 8, 2); fs(cr, "#d9b456", 1.0)
    # the advent calendar pinned to the wall, eleven doors open already
    advent_calendar(cr, 514, 40, 144, 170)
    # the stove is a black cliff: its iron feet and the whole glowing door fit on the card
    stove(cr, 788, 474, 2.8)
    # the log basket by the wall, a tower of birch from down here
    cr.save(); cr.translate(36, 486); cr.scale(0.92, 0.92)
    log_basket(cr, 0, 280, 0, rng)
    cr.restore()
    # a brass towel rail across the stove front: the stocking hung to warm, the washing line tied to it
    for bx in (660, 916):
        line(cr, bx, 212, bx, 232, "ink", 7); line(cr, bx, 212, bx, 232, "#b8923e", 4)
    line(cr, 620, 230, 956, 230, "ink", 9); line(cr, 620, 230, 956, 230, "#d9b456", 6)
    line(cr, 620, 228, 956, 228, "#f4dc8a", 1.5)
    # the washing runs to a nail by the star on the wall
    washing(cr, rng, 96, 30, 640, 228, sag=70)
    # Pibbo has climbed into the stocking hung up to warm and peeps over its cuff
    penguin(cr, 100, 49, 0.8, facing="right")
    stocking(cr, 96, 34, k=0.62)
    # a rag rug in front of the stove, his whole garden
    rug(cr, 470, 604, 820, 110, "#5a7fb0", "#f0e6d6")
    # its partner clog stands empty further back, waiting for the morning
    wooden_clog(cr, 548, 500, 0.42, col="#bd8a4c")
    # the house cat asleep in the stove's glow, a furry hill beside the clog
    cr.save(); cr.translate(722, 618); cr.scale(0.74, 0.74); cr.translate(-880, -606)
    big_cat(cr, 880, 606, fur="#8e8590")
    cr.restore()
    # the bed clog: only a shoe beside the cat and the stove, a whole house to him
    K = 0.56
    cg = wooden_clog(cr, 410, 600, K)
    ox, oy = cg["inside"]
    hx, hy, hrx, hry = cg["hole"]
    # the open book he holds to the candle, its two covers in his two fists
    bk = 1.15
    bcx, bcy = ox + 40 * K, oy - 40 * K
    ca, sa = math.cos(-0.3), math.sin(-0.3)
    def bpt(px, py):
        return (bcx + (px * ca - py * sa) * bk, bcy + (px * sa + py * ca) * bk)
    # he sits up in the opening against the heel, his book held to the candle
    cr.save()
    cr.rectangle(0, 0, 960, hy); cr.new_sub_path(); ellipse(cr, hx, hy, hrx, hry); cr.clip()
    e = elf(cr, ox - 6 * K, oy - 8 * K, 3.0 * K, facing="right", legs="sit", arms="hold",
            grab=(bpt(-21, 0), bpt(21, -2)),
            beard=True, coat="#6d7f96", lean=-4, tilt=10, cap="red_dk", cap_flop=-1.1, scarf="#e6b23c",
            mouth="o", turn="three")
    cr.restore()
    # the patchwork quilt pulled up to his chest, spilling over the rim and down the side
    cr.save(); cr.translate(ox + 6 * K, oy + 4 * K); cr.scale(K, K)
    def quilt():
        cr.move_to(-60, -12); cr.curve_to(-30, -26, 40, -28, 72, -10)
        cr.curve_to(84, 14, 92, 40, 100, 62)
        for j in range(6):                                          # the hem hangs in soft waves
            xa = 100 - (j + 1) * 31
            cr.curve_to(xa + 22, 70, xa + 10, 58, xa, 64 + (j % 2) * 4)
        cr.curve_to(-84, 40, -72, 12, -60, -12); cr.close_path()
    quilt(); fs(cr, "#c6302c", 2.0)
    cr.save(); quilt(); cr.clip()
    cols = ["#f0e6d6", "#e8c25a", "#5a8a5a", "#3a5a8c", "#c6302c", "#d98a6a"]
    for r in range(5):
        for j in range(9):
            px, py = -96 + j * 22 + (r % 2) * 6, -28 + r * 20
            cr.rectangle(px, py, 22, 20); setc(cr, cols[(j * 2 + r * 3) % 6]); cr.fill_preserve()
            setc(cr, "#f4ecdc", 0.9); cr.set_line_width(1.2); cr.set_dash([3, 2]); cr.stroke(); cr.set_dash([])
            if (j + r) % 3 == 0:
                circle(cr, px + 11, py + 10, 3); setc(cr, "#f4ecdc"); cr.fill()
    cr.move_to(-96, 30); cr.curve_to(-40, 50, 40, 44, 104, 40); cr.line_to(104, 90); cr.line_to(-96, 90)
    cr.close_path(); setc(cr, "#2a1810", 0.22); cr.fill()
    cr.restore()
    quilt(); fs(cr, None, 2.0)
    # the folds where it hangs over the rim
    for fx in (-44, 6, 58):
        cr.move_to(fx, 20); cr.curve_to(fx + 4, 36, fx - 2, 50, fx + fx * 0.15, 64)
        setc(cr, "ink", 0.7); cr.set_line_width(1.5); cr.stroke()
    cr.restore()
    # the little book held open in both hands over the quilt
    cr.save(); cr.translate(bcx, bcy); cr.rotate(-0.3); cr.scale(bk, bk)
    poly(cr, [(-22, -14), (0, -8), (22, -14), (22, 10), (0, 16), (-22, 10)]); fs(cr, "#8a3a2a", 1.2)
    poly(cr, [(-20, -12), (0, -6), (20, -12), (20, 8), (0, 14), (-20, 8)]); fs(cr, "#f4ecd8", 1.0)
    line(cr, 0, -6, 0, 14, "ink", 1.0)
    for j in range(3):
        line(cr, -16, -6 + j * 5, -4, -3 + j * 5, "grey", 0.7)
        line(cr, 4, -3 + j * 5, 16, -6 + j * 5, "grey", 0.7)
    circle(cr, 10, 4, 3); fs(cr, "#5a8a5a", 0.6)
    cr.restore()
    grip(cr, e, "lhand"); grip(cr, e, "rhand")
    # his reading light: a candle stub stuck in a thimble, standing on the instep before him
    dx, dy = cg["dome"]
    dx += 40 * K; tb = dy + 14 * K
    cr.save(); cr.translate(dx, tb); cr.scale(K, K)
    glow(cr, 0, -60, 170, "warm", 0.5)
    poly(cr, [(-16, 0), (-13, -28), (13, -28), (16, 0)]); fs(cr, "#c9ccd4", 1.6)
    for r in range(4):
        for c in range(4):
            circle(cr, -9 + c * 6 + (r % 2) * 2, -6 - r * 6, 1.4); fs(cr, "#8a8e98", 0)
    ellipse(cr, 0, 0, 16, 4); fs(cr, "#b0b4bc", 1.3)
    candle(cr, 0, -26, 30, 13, "#f6e7c1", True, holder=None, glow_r=100)
    cr.restore()
    # his slippers left on the floor by the heel, and a button for a footstool
    for sx0, rot in ((236, -0.08), (254, 0.12)):
        cr.save(); cr.translate(sx0, 622); cr.rotate(rot); cr.scale(0.62, 0.62)
        smooth(cr, [(-14, 0), (-14, -8), (0, -12), (16, -10), (20, -2), (10, 2)], t=0.35); fs(cr, "#3f6a3a", 1.6)
        ellipse(cr, -4, -8, 8, 3); fs(cr, "#2a3a2a", 1.2)
        circle(cr, 14, -8, 3); fs(cr, "#e8b23c", 1.0)
        cr.restore()
    circle(cr, 300, 628, 8); fs(cr, "#c8402e", 1.4)
    for bx2, by2 in ((-3, -3), (3, -3), (-3, 3), (3, 3)):
        circle(cr, 300 + bx2, 628 + by2, 1.4); fs(cr, "#7a2420", 0)
    # the mouse brings him a crumb of gingerbread across the floor
    mouse(cr, 120, 628, 1.4, facing=1)
    smooth(cr, [(150, 614), (158, 609), (164, 615), (160, 621), (152, 620)]); fs(cr, "#b8733a", 1.3)
    # a walnut shell and a hazelnut, his larder
    ellipse(cr, 60, 596, 14, 8); fs(cr, "#a0703e", 1.4)
    for j in range(4):
        cr.arc(60 - 7 + j * 5, 596, 3.5, 3.3, 6.1); setc(cr, "#7a5030"); cr.set_line_width(1.0); cr.stroke()
    circle(cr, 84, 600, 6); fs(cr, "#9a5f2e", 1.2)
    ellipse(cr, 84, 595, 4.5, 2); fs(cr, "#d9b07a", 0.9)
    # the cotton reel by the heel is his bedside table: a thimble cup of cocoa on it
    cr.save(); cr.translate(252, 586); cr.scale(0.78, 0.78)
    ellipse(cr, 0, 2, 34, 5); setc(cr, "#2a1810", 0.35); cr.fill()
    cr.rectangle(-26, -8, 52, 8); fs(cr, "#c98a4a", 1.6)
    cr.rectangle(-19, -52, 38, 44); fs(cr, "#c8402e", 1.6)
    for j in range(7):
        line(cr, -18, -48 + j * 6, 18, -47 + j * 6, "#a02a26", 1.0)
    cr.rectangle(-26, -60, 52, 8); fs(cr, "#c98a4a", 1.6)
    ellipse(cr, 0, -60, 26, 4); fs(cr, "#d9a060", 1.3)
    poly(cr, [(-10, -60), (-8, -78), (8, -78), (10, -60)]); fs(cr, "#e0c070", 1.4)
    ellipse(cr, 0, -78, 8, 2.2); fs(cr, "#6a3a22", 1.2)
    for j in range(3):
        cr.move_to(-3 + j * 3, -84); cr.curve_to(-7 + j * 3, -90, 1 + j * 3, -94, -3 + j * 3, -100)
        setc(cr, "white", 0.6); cr.set_line_width(1.6); cr.stroke()
    cr.restore()
    # the room is dim; stove and candle give the light
    dusk(cr, [(788, 300, 360), (440, 460, 260), (300, 260, 260), (104, 40, 60)], a=0.3)
    light(cr, 788, 300, 420, "#ffb050", 0.25)
    light(cr, 440, 470, 200, "warm", 0.25)
