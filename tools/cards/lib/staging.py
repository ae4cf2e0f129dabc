"""Staging: depth on the ground plane, foreground framing, warm light and small ground detail.

A card reads as a picture rather than a row of figures when things stand at different depths
(smaller and higher towards the horizon), something close to the eye frames the view, lamps
and fires light the people near them, and the ground itself has things to find.
"""
import math

import cairo

from .core import W, H, circle, ellipse, fs, hexc, line, poly, setc, shade, smooth


def depth(y, horizon, near_y=620.0, near_s=1.0):
    """Figure scale for feet at y on a ground plane that vanishes at horizon: near_s at near_y,
    shrinking in proportion to the distance below the horizon."""
    return max(0.08, near_s * (y - horizon) / float(near_y - horizon))


def _needles(cr, rng, x0, y0, x1, y1, n, col, length):
    """Short needle strokes along a twig from (x0, y0) to (x1, y1), on both sides."""
    dx, dy = x1 - x0, y1 - y0
    d = math.hypot(dx, dy) or 1.0
    ux, uy = dx / d, dy / d
    for i in range(n):
        t = (i + 0.5) / n
        px, py = x0 + dx * t, y0 + dy * t
        for side in (-1, 1):
            a = math.atan2(uy, ux) + side * (0.9 + rng.uniform(-0.2, 0.2))
            ln = length * (0.7 + 0.5 * rng.random()) * (1.0 - 0.35 * t)
            line(cr, px, py, px + math.cos(a) * ln, py + math.sin(a) * ln, col, 2.2)


def fg_branch(cr, rng, x, y, length=300, angle=0.35, col="fir", snow=True, hang=None, cones=2):
    """A fir bough close to the eye, growing from (x, y) (usually just outside the card) in
    direction angle (radians, 0 = to the right, y down). hang: a list of colours of baubles
    hanging from it. Returns the tip point."""
    rngl = rng
    dark = shade(col, 0.75)
    tip = (x + math.cos(angle) * length, y + math.sin(angle) * length + length * 0.12)
    mid = ((x + tip[0]) / 2, (y + tip[1]) / 2 - length * 0.04)
    # the twig itself, drooping
    cr.move_to(x, y)
    cr.curve_to(mid[0], mid[1], mid[0], mid[1], tip[0], tip[1])
    setc(cr, "#4a3222"); cr.set_line_width(6); cr.set_line_cap(1); cr.stroke()
    pts = []
    for i in range(9):
        t = i / 8.0
        a, b, c = (1 - t) ** 2, 2 * (1 - t) * t, t * t
        pts.append((a * x + b * mid[0] + c * tip[0], a * y + b * mid[1] + c * tip[1]))
    sides = []
    for i in range(1, 8):
        p = pts[i]
        for side in (-1, 1):
            a = angle + side * 0.8 + rngl.uniform(-0.15, 0.15)
            ln = length * 0.22 * (1 - i / 10.0)
            q = (p[0] + math.cos(a) * ln, p[1] + math.sin(a) * ln + ln * 0.25)
            sides.append((p, q))
    for (p, q) in sides:
        line(cr, p[0], p[1], q[0], q[1], "#4a3222", 2.4)
        _needles(cr, rngl, p[0], p[1], q[0], q[1], 9, dark, 13)
    for i in range(8):
        _needles(cr, rngl, pts[i][0], pts[i][1], pts[i + 1][0], pts[i + 1][1], 6, col, 17)
    for (p, q) in sides[::2]:
        _needles(cr, rngl, p[0], p[1], q[0], q[1], 6, shade(col, 1.2), 10)
    if snow:
        for i in range(1, 8, 2):
            p = pts[i]
            smooth(cr, [(p[0] - 20, p[1] - 2), (p[0] - 6, p[1] - 12), (p[0] + 14, p[1] - 10),
                        (p[0] + 24, p[1] - 1), (p[0], p[1] + 3)])
            fs(cr, "snow", 1.2)
    for k in range(cones):
        p = pts[3 + 2 * k]
        cr.save(); cr.translate(p[0] + 6, p[1] + 14); cr.rotate(0.15)
        ellipse(cr, 0, 8, 7, 13); fs(cr, "#7a4a2a", 1.4)
        for j in range(4):
            line(cr, -6, 2 + j * 5, 6, 4 + j * 5, "#4a2a1a", 1.0)
        cr.restore()
    for i, c in enumerate(hang or []):
        p = pts[2 + i * 2]
        line(cr, p[0], p[1], p[0], p[1] + 34 + 10 * i, "#c9a04a", 1.2)
        circle(cr, p[0], p[1] + 46 + 10 * i, 12); fs(cr, c, 1.6)
        circle(cr, p[0] - 4, p[1] + 42 + 10 * i, 3.5); fs(cr, "white", 0, a=0.6)
        cr.rectangle(p[0] - 4, p[1] + 31 + 10 * i, 8, 5); fs(cr, "gold", 1.0)
    return tip


def fg_snowbank(cr, rng, x0, x1, top, bottom=H + 10, col="snow", shadow="snow_sh", tufts=True):
    """A snow drift close to the eye along the bottom of the card, with blue hollows and a few
    dry grass tufts and twigs poking through."""
    pts = [(x0, bottom)]
    n = 7
    for i in range(n + 1):
        t = i / float(n)
        pts.append((x0 + (x1 - x0) * t, top + math.sin(t * 5.2 + x0 * 0.01) * 14 + rng.uniform(-6, 6)))
    pts.append((x1, bottom))
    smooth(cr, pts[1:-1] + [(x1 + 40, bottom), (x0 - 40, bottom)])
    fs(cr, col, 1.8)
    for i in range(4):
        cx = x0 + (x1 - x0) * (0.15 + 0.22 * i) + rng.uniform(-20, 20)
        cy = top + 30 + rng.uniform(0, 30)
        ellipse(cr, cx, cy, (x1 - x0) * 0.09, 7); setc(cr, shadow, 0.7); cr.fill()
    if tufts:
        for i in range(5):
            tx = x0 + (x1 - x0) * (0.1 + 0.2 * i) + rng.uniform(-15, 15)
            ty = top + 6 + rng.uniform(0, 20)
            for k in range(5):
                a = -math.pi / 2 + (k - 2) * 0.28 + rng.uniform(-0.1, 0.1)
                ln = rng.uniform(14, 28)
                line(cr, tx, ty, tx + math.cos(a) * ln, ty + math.sin(a) * ln, "#9a7a4a", 1.6)


def fg_frame(cr, rng, col="#f2ede2", width=34, snow=True, inner=None):
    """A window frame around the whole card, as if the scene is seen through a window:
    cross bars are left to the scene; snow gathers on the sill."""
    cr.rectangle(0, 0, W, H)
    cr.rectangle(width, width, W - 2 * width, H - 2 * width)
    cr.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    setc(cr, col); cr.fill()
    cr.set_fill_rule(cairo.FILL_RULE_WINDING)
    cr.rectangle(width, width, W - 2 * width, H - 2 * width)
    fs(cr, None, 2.4)
    cr.rectangle(width - 8, width - 8, W - 2 * width + 16, H - 2 * width + 16)
    setc(cr, shade(col, 0.8)); cr.set_line_width(1.2); cr.stroke()
    if snow:
        pts = [(width, H - width)]
        for i in range(13):
            x = width + (W - 2 * width) * i / 12.0
            pts.append((x, H - width - 10 - rng.uniform(0, 12)))
        pts.append((W - width, H - width))
        smooth(cr, pts); fs(cr, "snow", 1.6)


def fg_table(cr, y, cloth="white", hem="red", wood="wood", lace=True):
    """The near edge of a table across the bottom of the card (things stand on y)."""
    cr.rectangle(-5, y, W + 10, H - y + 5)
    fs(cr, cloth if cloth else wood, 2.0)
    if cloth and lace:
        for x in range(0, W + 20, 24):
            cr.arc(x, H - 8, 12, 0, math.pi)
            setc(cr, hem); cr.set_line_width(2); cr.stroke()
        line(cr, 0, y + 10, W, y + 10, shade(cloth, 0.85), 2)
    elif not cloth:
        for k in range(3):
            line(cr, 0, y + 12 + k * 14, W, y + 12 + k * 14, shade(wood, 0.8), 1.2)


def light(cr, x, y, r, col="warm", a=0.35):
    """Warm light cast on whatever is near (x, y): added over figures after they are drawn."""
    rr, gg, bb = hexc(col)
    g = cairo.RadialGradient(x, y, 0, x, y, r)
    g.add_color_stop_rgba(0, rr, gg, bb, a)
    g.add_color_stop_rgba(0.5, rr, gg, bb, a * 0.35)
    g.add_color_stop_rgba(1, rr, gg, bb, 0)
    cr.save()
    cr.set_operator(cairo.OPERATOR_ADD)
    cr.set_source(g)
    cr.arc(x, y, r, 0, 2 * math.pi)
    cr.fill()
    cr.restore()


def dusk(cr, lights, a=0.35, col="#1a1430"):
    """Darken the whole card except round pools around the lights ((x, y, r) each), so lamps,
    fires and windows read as the sources of the light in a dim room or a winter night."""
    rr, gg, bb = hexc(col)
    cr.push_group()
    cr.set_source_rgba(rr, gg, bb, a)
    cr.paint()
    cr.set_operator(cairo.OPERATOR_DEST_OUT)
    for (x, y, r) in lights:
        g = cairo.RadialGradient(x, y, 0, x, y, r)
        g.add_color_stop_rgba(0, 0, 0, 0, 1)
        g.add_color_stop_rgba(0.55, 0, 0, 0, 0.6)
        g.add_color_stop_rgba(1, 0, 0, 0, 0)
        cr.set_source(g)
        cr.arc(x, y, r, 0, 2 * math.pi)
        cr.fill()
    cr.pop_group_to_source()
    cr.paint()


def contact_shadow(cr, x, y, rx, col="snow_sh", a=0.9):
    """The soft flat shadow where a figure or a thing meets the ground at (x, y): it stands
    instead of floating."""
    ellipse(cr, x, y, rx, rx * 0.2); setc(cr, col, a); cr.fill()


def modelled(cr, draw_fn, y0, y1, stops, pad=False):
    """Draw an animal with draw_fn, then round its flat hide with a vertical gradient masked to
    its own shape (light along the back, shade under the barrel); stops are (offset, r, g, b, a)
    from y0 down to y1, and pad carries the end colours beyond them. Returns draw_fn's result."""
    cr.push_group()
    out = draw_fn()
    shape = cr.pop_group()
    cr.set_source(shape); cr.paint()
    g = cairo.LinearGradient(0, y0, 0, y1)
    if not pad:
        g.set_extend(cairo.EXTEND_NONE)
    for stop in stops:
        g.add_color_stop_rgba(*stop)
    cr.set_source(g); cr.mask(shape)
    return out


def footprints(cr, pts, size=1.0, col="snow_sh"):
    """A line of small footprints in the snow through the points (left, right, left ...)."""
    for i in range(len(pts) - 1):
        (x0, y0), (x1, y1) = pts[i], pts[i + 1]
        a = math.atan2(y1 - y0, x1 - x0)
        nx, ny = -math.sin(a), math.cos(a)
        side = 1 if i % 2 else -1
        s = size * (0.6 + 0.4 * min(1.0, max(0.0, (y0 - 300) / 300.0)))
        ellipse(cr, x0 + nx * 5 * side * s, y0 + ny * 5 * side * s, 5 * s, 2.6 * s)
        setc(cr, col); cr.fill()


def tufts(cr, rng, x0, x1, y0, y1, n=10, col="#8a6a44"):
    """Dry grass stalks, twigs and small stones poking through the snow in a rectangle."""
    for _ in range(n):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        s = 0.5 + 0.5 * (y - y0) / max(1.0, y1 - y0)
        kind = rng.random()
        if kind < 0.55:
            for k in range(4):
                a = -math.pi / 2 + (k - 1.5) * 0.3
                ln = rng.uniform(8, 18) * s
                line(cr, x, y, x + math.cos(a) * ln, y + math.sin(a) * ln, col, 1.3)
        elif kind < 0.8:
            ellipse(cr, x, y, 7 * s, 4 * s); fs(cr, "#8a8a90", 1.0)
            ellipse(cr, x, y - 3 * s, 6 * s, 2 * s); fs(cr, "snow", 0)
        else:
            line(cr, x - 10 * s, y, x + 10 * s, y - 4 * s, "#5a4030", 2.0)
            line(cr, x + 2 * s, y - 2 * s, x + 8 * s, y - 9 * s, "#5a4030", 1.4)


def icicles(cr, rng, x0, x1, y, n=10, length=22):
    """Icicles hanging from an edge at y."""
    for i in range(n):
        x = x0 + (x1 - x0) * (i + rng.uniform(0.2, 0.8)) / n
        ln = length * rng.uniform(0.4, 1.0)
        poly(cr, [(x - 3, y), (x + 3, y), (x, y + ln)])
        fs(cr, "#dcecf6", 1.0)


def flock(cr, rng, x, y, n=7, size=10, col="#3a3440", facing="right", spread=1.0):
    """A distant skein of birds in a loose V across the sky, the leader at (x, y): each bird
    two curved wing strokes, a few caught mid-beat."""
    f = 1 if facing == "right" else -1
    for i in range(n):
        k = (i + 1) // 2
        side = 1 if i % 2 else -1
        bx = x - f * k * size * 2.4 * spread + rng.uniform(-3, 3)
        by = y + side * k * size * 1.1 * spread + rng.uniform(-3, 3)
        w = size * rng.uniform(0.8, 1.1)
        lift = rng.choice((0.6, 0.6, 0.2, -0.2))
        cr.move_to(bx - w, by - w * lift * 0.4)
        cr.curve_to(bx - w * 0.5, by - w * lift, bx - w * 0.15, by - w * 0.3, bx, by)
        cr.curve_to(bx + w * 0.15, by - w * 0.3, bx + w * 0.5, by - w * lift, bx + w, by - w * lift * 0.4)
        setc(cr, col); cr.set_line_width(max(1.4, size * 0.2)); cr.set_line_cap(1); cr.stroke()
