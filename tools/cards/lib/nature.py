"""Outdoor scenery: skies, moon and stars, snowy hills and ground, trees, snowfall, snowmen."""
import math

import cairo

from .core import (PAL, W, H, circle, ellipse, fs, glow, hexc, limb, line, mix, poly, rrect,
                   lay_soft_layer, setc, shade, smooth, soft_layer, vgrad)

SKIES = {
    # name: (top, middle, horizon)
    "night": ("#0f1a36", "#22356a", "#4a5f97"),
    "deep": ("#090f24", "#15244a", "#2c4076"),
    "dusk": ("#2a2d5e", "#7a5f96", "#f0a77e"),
    "evening": ("#1d2c5a", "#45558f", "#c6a0b0"),
    "dawn": ("#5d7fb8", "#e7b3a4", "#f8dcae"),
    "day": ("#6f9fd0", "#a9c8e4", "#e4eef4"),
    "grey": ("#8d9aaf", "#b7c1cf", "#dde3ea"),
    "sunset": ("#3c3f78", "#d77a6a", "#f6c27a"),
}


def sky(cr, kind="night", y0=0, y1=H, x0=0, x1=W, band=28, cols=None):
    """Fill a rectangle (the whole card by default) with one of the SKIES gradients (or cols:
    its own top, middle and horizon colours), printed as gently waving bands of stepped colour
    like a screen-printed card (band: their height; 0 gives a smooth gradient)."""
    t, m, b = cols or SKIES.get(kind, SKIES["night"])
    vgrad(cr, x0, y0, x1 - x0, y1 - y0, [(0, t), (0.55, m), (1, b)])
    if band <= 0:
        return
    n = max(2, int((y1 - y0) / band))
    phase = (len(kind) * 0.7 + y0 * 0.013 + x0 * 0.011)
    for i in range(1, n):
        f = i / float(n)
        g = min(1.0, f + 0.5 / n)
        col = mix(t, m, g / 0.55) if g < 0.55 else mix(m, b, (g - 0.55) / 0.45)
        yy = y0 + (y1 - y0) * f
        amp = 3 + 5 * f
        cr.move_to(x0, y1)
        steps = 16
        for k in range(steps + 1):
            x = x0 + (x1 - x0) * k / steps
            cr.line_to(x, yy + amp * math.sin(k * 0.9 + phase + i * 1.9) + amp * 0.5 * math.sin(k * 2.3 + i))
        cr.line_to(x1, y1)
        cr.close_path()
        setc(cr, col)
        cr.fill()
        # pale wind streaks along the top of the band, broken into a few long strokes
        seg = 48
        for k in range(seg):
            x = x0 + (x1 - x0) * k / seg
            y = yy + amp * math.sin(k * 0.3 + phase + i * 1.9) + amp * 0.5 * math.sin(k * 0.77 + i)
            on = math.sin(k * 0.41 + i * 2.7 + phase) > -0.6
            if on:
                cr.line_to(x, y) if cr.has_current_point() else cr.move_to(x, y)
            elif cr.has_current_point():
                cr.new_sub_path()
        lum = sum(col) / 3.0
        if lum < 0.3:
            # a night sky keeps only a faint grain of streaks: its stars carry it
            setc(cr, shade(col, 1.1), 0.35)
        else:
            setc(cr, shade(col, 1.4) if lum > 0.66 else shade(col, 1.26), 0.7)
        cr.set_line_width(1.6)
        cr.set_line_cap(1)
        cr.stroke()


def stars(cr, rng, n=80, x0=0, y0=0, x1=W, y1=H * 0.55, big=6):
    """Scatter n small stars (and `big` twinkling four-point stars) in the rectangle."""
    for i in range(n):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        r = rng.choice((0.8, 1.0, 1.2, 1.5))
        circle(cr, x, y, r)
        setc(cr, "#fff8dc", rng.uniform(0.5, 1.0)); cr.fill()
    for i in range(big):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        twinkle(cr, x, y, rng.uniform(4, 8))


def twinkle(cr, x, y, r, col="#fff6d0"):
    """A four-pointed twinkling star with a soft glow."""
    glow(cr, x, y, r * 2.5, col, 0.35)
    pts = []
    for i in range(8):
        a = i * math.pi / 4
        rr = r if i % 2 == 0 else r * 0.22
        pts.append((x + math.cos(a) * rr, y + math.sin(a) * rr))
    poly(cr, pts); setc(cr, col); cr.fill()


def moon(cr, x, y, r, crescent=False, col="#fbf0c8", sky_col=None):
    """A glowing moon; crescent=True cuts a crescent out of the disc, so whatever sky lies
    behind it (a gradient, a dusk band) shows through the bite. sky_col is no longer needed."""
    glow(cr, x, y, r * 3.2, col, 0.35)
    if crescent:
        cr.push_group()
        circle(cr, x, y, r); setc(cr, col); cr.fill()
        cr.set_operator(cairo.OPERATOR_CLEAR)
        circle(cr, x + r * 0.45, y - r * 0.2, r * 0.88); cr.fill()
        cr.pop_group_to_source(); cr.paint()
        return
    circle(cr, x, y, r); setc(cr, col); cr.fill()
    for dx, dy, rr in ((-0.3, -0.2, 0.18), (0.25, 0.3, 0.12), (0.1, -0.35, 0.08)):
        circle(cr, x + dx * r, y + dy * r, rr * r); setc(cr, shade(col, 0.92)); cr.fill()


def sun(cr, x, y, r, col="#ffe3a0"):
    """A low winter sun with a wide soft glow."""
    glow(cr, x, y, r * 5, col, 0.5)
    circle(cr, x, y, r); setc(cr, col); cr.fill()


def hills(cr, rng, base_y, amp=40, col="snow", shadow="snow_sh", x0=-20, x1=W + 20,
          bumps=4, bottom=H, lw=0, ink="ink"):
    """A band of rolling snowy hills whose top wanders around base_y, filled down to bottom,
    with a soft shadow along the ridges. Returns the list of ridge points."""
    n = bumps * 2 + 1
    pts = []
    for i in range(n + 1):
        x = x0 + (x1 - x0) * i / n
        pts.append((x, base_y - amp * (0.5 + 0.5 * math.sin(i * 1.7 + rng.uniform(0, 6.28)))
                    * rng.uniform(0.5, 1.0)))
    cr.move_to(x0, bottom)
    cr.line_to(*pts[0])
    for i in range(len(pts) - 1):
        a, b = pts[i], pts[i + 1]
        mx = (a[0] + b[0]) / 2
        cr.curve_to(mx, a[1], mx, b[1], b[0], b[1])
    cr.line_to(x1, bottom)
    cr.close_path()
    fs(cr, col, lw, ink)
    # shadow strokes just under the ridge give the printed-card depth
    for i in range(len(pts) - 1):
        a, b = pts[i], pts[i + 1]
        if b[1] > a[1]:
            cr.move_to(a[0] + 10, a[1] + 8)
            cr.curve_to((a[0] + b[0]) / 2, a[1] + 10, (a[0] + b[0]) / 2, b[1] + 4, b[0], b[1] + 30)
            setc(cr, shadow, 0.5); cr.set_line_width(7); cr.stroke()
    if rng is not None and bottom - base_y > 60:
        top = max(p[1] for p in pts) + 10
        snow_texture(cr, rng, x0, top, x1, bottom, shadow)
    return pts


def ridge_y(pts, x):
    """Height of a hills() ridge at x (approximate, for standing things on a hill)."""
    for i in range(len(pts) - 1):
        a, b = pts[i], pts[i + 1]
        if a[0] <= x <= b[0]:
            t = (x - a[0]) / (b[0] - a[0])
            t = t * t * (3 - 2 * t)
            return a[1] + (b[1] - a[1]) * t
    return pts[-1][1]


def ground(cr, y, col="snow", shadow="snow_sh", x0=0, x1=W, bottom=H, rng=None, wave=6):
    """Flat snowy ground from y down to bottom, gently waved, with a few blue shadow drifts."""
    cr.move_to(x0, bottom)
    steps = 12
    for i in range(steps + 1):
        x = x0 + (x1 - x0) * i / steps
        dy = math.sin(i * 1.3 + (rng.uniform(0, 6) if rng else 0)) * wave
        cr.line_to(x, y + dy)
    cr.line_to(x1, bottom)
    cr.close_path()
    setc(cr, col); cr.fill()
    if rng:
        for i in range(int((x1 - x0) / 90)):
            x = rng.uniform(x0, x1)
            yy = rng.uniform(y + 15, bottom - 5)
            ellipse(cr, x, yy, rng.uniform(30, 90), rng.uniform(3, 7))
            setc(cr, shadow, 0.45); cr.fill()
        snow_texture(cr, rng, x0, y + 12, x1, bottom, shadow)


def snow_texture(cr, rng, x0, y0, x1, y1, shadow="snow_sh"):
    """Wind-combed drift lines and glints on open snow, longer and firmer towards the eye,
    so a snowfield reads as ground with a surface and not as empty paper."""
    shadow = shade(shadow, 0.88)
    rows = max(1, int((y1 - y0) / 26))
    for r in range(rows):
        t = (r + 0.5) / rows
        yy = y0 + (y1 - y0) * t
        n = int((x1 - x0) / (150 - 60 * t))
        for _ in range(n):
            x = rng.uniform(x0 - 40, x1)
            ln = (50 + 120 * t) * rng.uniform(0.6, 1.3)
            y = yy + rng.uniform(-10, 10)
            sag = rng.uniform(3, 8) * (0.5 + t)
            cr.move_to(x, y)
            cr.curve_to(x + ln * 0.3, y - sag, x + ln * 0.7, y - sag, x + ln, y + rng.uniform(-2, 2))
            setc(cr, shadow, 0.55 + 0.3 * t)
            cr.set_line_width(1.2 + 1.4 * t)
            cr.set_line_cap(1)
            cr.stroke()
        for _ in range(int(n * 1.5)):
            gx, gy = rng.uniform(x0, x1), yy + rng.uniform(-12, 12)
            circle(cr, gx, gy, 0.9 + 1.2 * t)
            setc(cr, "#ffffff" if rng.random() < 0.5 else shadow, 0.9)
            cr.fill()


def fir(cr, x, y, h, col="fir", snow=True, lw=1.6, tiers=None, width=0.62, trunk=True):
    """A spruce of height h standing at (x, y): stacked drooping tiers, snow on each tier."""
    tiers = tiers or max(3, min(6, int(h / 28)))
    w = h * width
    top = y - h
    dark = shade(col, 0.72)
    if trunk:
        cr.rectangle(x - h * 0.04, y - h * 0.12, h * 0.08, h * 0.13); fs(cr, "wood_dk", lw)
    th = (h * 0.9) / tiers
    for i in range(tiers):
        t0 = top + i * th * 0.82
        t1 = top + (i + 1) * th * 1.05 + th * 0.2
        half = w / 2 * (0.35 + 0.65 * (i + 1) / tiers)
        cr.move_to(x, t0)
        cr.curve_to(x + half * 0.3, t0 + th * 0.4, x + half * 0.8, t1 - th * 0.3, x + half, t1)
        cr.curve_to(x + half * 0.5, t1 - th * 0.12, x + half * 0.2, t1 + th * 0.05, x, t1 - th * 0.06)
        cr.curve_to(x - half * 0.2, t1 + th * 0.05, x - half * 0.5, t1 - th * 0.12, x - half, t1)
        cr.curve_to(x - half * 0.8, t1 - th * 0.3, x - half * 0.3, t0 + th * 0.4, x, t0)
        cr.close_path()
        fs(cr, col, lw)
        cr.move_to(x + half * 0.05, t0 + th * 0.3)
        cr.curve_to(x + half * 0.3, t0 + th * 0.6, x + half * 0.6, t1 - th * 0.2, x + half * 0.9, t1 - 1)
        cr.line_to(x + half * 0.2, t1 - th * 0.1); cr.close_path()
        setc(cr, dark, 0.55); cr.fill()
        if snow:
            cr.move_to(x - half * 0.85, t1 - th * 0.12)
            cr.curve_to(x - half * 0.5, t1 - th * 0.35, x - half * 0.2, t1 - th * 0.22, x, t1 - th * 0.3)
            cr.curve_to(x + half * 0.2, t1 - th * 0.22, x + half * 0.5, t1 - th * 0.35, x + half * 0.85, t1 - th * 0.12)
            cr.curve_to(x + half * 0.5, t1 - th * 0.2, x, t1 - th * 0.12, x - half * 0.85, t1 - th * 0.12)
            cr.close_path()
            setc(cr, "snow"); cr.fill()
    if snow:
        ellipse(cr, x, top + th * 0.22, w * 0.06, th * 0.14); setc(cr, "snow"); cr.fill()
    return {"top": (x, top), "base": (x, y), "width": w}


def far_firs(cr, rng, y, x0=0, x1=W, h=(40, 80), col="#5e7f8f", n=None, snow=False):
    """A distant row of simple spruce silhouettes along y (flat colour, no outline)."""
    n = n or int((x1 - x0) / 22)
    for i in range(n):
        x = x0 + (x1 - x0) * (i + rng.uniform(0, 1)) / n
        hh = rng.uniform(*h)
        steps = 4
        right = []
        for k in range(steps):
            yy = y - hh + hh * (k + 1) / steps
            ww = hh * 0.24 * (k + 1) / steps + 2
            right += [(x + ww, yy), (x + ww * 0.35, yy - hh * 0.06)]
        right[-1] = (x + hh * 0.03, y)
        left = [(2 * x - px, py) for (px, py) in reversed(right)]
        poly(cr, [(x, y - hh)] + right + left)
        setc(cr, col); cr.fill()
        if snow:
            poly(cr, [(x, y - hh), (x + hh * 0.08, y - hh * 0.7), (x - hh * 0.08, y - hh * 0.7)])
            setc(cr, "snow", 0.8); cr.fill()


def bare_tree(cr, rng, x, y, h, col="#5a4436", snow=True, spread=1.0, depth=6, lw_base=None):
    """A leafless deciduous tree (recursive branches) with snow along the upper sides."""
    lw0 = lw_base or h * 0.075

    def branch(x0, y0, ang, length, width, d):
        x1 = x0 + math.cos(ang) * length
        y1 = y0 - math.sin(ang) * length
        mx = (x0 + x1) / 2 + rng.uniform(-1, 1) * length * 0.12
        my = (y0 + y1) / 2 + rng.uniform(-1, 1) * length * 0.12
        cr.move_to(x0, y0); cr.curve_to(mx, my, mx, my, x1, y1)
        setc(cr, col); cr.set_line_width(width); cr.set_line_cap(1); cr.stroke()
        if snow and width > 1.5 and abs(math.cos(ang)) > 0.25:
            cr.move_to(x0, y0 - width * 0.45); cr.curve_to(mx, my - width * 0.45, mx, my - width * 0.45, x1, y1 - width * 0.4)
            setc(cr, "snow", 0.95); cr.set_line_width(max(1.0, width * 0.4)); cr.stroke()
        if d > 0:
            k = rng.choice((2, 2, 3))
            for i in range(k):
                na = ang + (i - (k - 1) / 2) * rng.uniform(0.35, 0.6) * spread + rng.uniform(-0.15, 0.15)
                branch(x1, y1, na, length * rng.uniform(0.62, 0.78), width * 0.66, d - 1)

    branch(x, y, math.pi / 2 + rng.uniform(-0.05, 0.05), h * 0.35, lw0, depth)


def bush(cr, rng, x, y, w, col="#3f6a48", snow=True, berries=None, kind=None):
    """A low round bush (holly with berries when berries is a colour), snow on top.
    kind draws another low plant or snowy thing in the same footprint (base centre (x, y),
    width w): see BUSH_KINDS. Without a kind the round berry bush is drawn as always."""
    if kind is not None:
        return BUSH_KINDS[kind](cr, rng, x, y, w, snow)
    n = 5
    for i in range(n):
        bx = x - w / 2 + w * (i + 0.5) / n
        r = w / n * rng.uniform(0.75, 1.0)
        circle(cr, bx, y - r * 0.8, r); fs(cr, col, 1.4)
    if snow:
        for i in range(n):
            bx = x - w / 2 + w * (i + 0.5) / n
            r = w / n * 0.8
            ellipse(cr, bx, y - r * 1.5, r * 0.8, r * 0.35); setc(cr, "snow"); cr.fill()
    if berries:
        for i in range(int(w / 10)):
            circle(cr, x + rng.uniform(-w / 2.4, w / 2.4), y - rng.uniform(4, w / n * 1.4), 2.3)
            fs(cr, berries, 0.8)


def _drift(cr, x, y, w, h, sh=True):
    """The small snow heap a low plant or stone sits in."""
    smooth(cr, [(x - w / 2, y + 2), (x - w * 0.3, y - h * 0.7), (x, y - h), (x + w * 0.32, y - h * 0.75),
                (x + w / 2, y + 2)])
    fs(cr, "snow", 1.3)
    if sh:
        smooth(cr, [(x - w * 0.3, y + 1), (x, y - h * 0.35), (x + w * 0.42, y + 1)])
        setc(cr, "snow_sh", 0.7); cr.fill()


def _snow_cap(cr, x, y, w, h):
    """A soft cushion of snow lying on something, centred at (x, y)."""
    smooth(cr, [(x - w / 2, y + h * 0.2), (x - w * 0.25, y - h * 0.6), (x + w * 0.2, y - h * 0.7),
                (x + w / 2, y + h * 0.15), (x, y + h * 0.45)])
    fs(cr, "snow", 1.1)


def _juniper(cr, rng, x, y, w, snow):
    # two or three upright flame-shaped junipers, the middle one tallest
    specs = [(-0.28, 0.78, 0.34), (0.3, 0.62, 0.32), (0.0, 1.05, 0.4)]
    for dx, hf, wf in specs:
        bx, h, bw = x + dx * w, w * hf, w * wf
        body = [(bx - bw / 2, y - 4), (bx - bw * 0.55, y - h * 0.35), (bx - bw * 0.3, y - h * 0.78),
                (bx + bw * 0.05, y - h), (bx + bw * 0.35, y - h * 0.72), (bx + bw * 0.55, y - h * 0.3),
                (bx + bw / 2, y - 4)]
        smooth(cr, body); fs(cr, "#3e6a5c", 1.5)
        # scale-like tufts, darker down the shady side
        for i in range(int(h / 7)):
            ty = y - 8 - rng.uniform(0, h * 0.85)
            k = 1 - (y - ty) / h
            tx = bx + rng.uniform(-0.4, 0.4) * bw * k
            col = "#2c5246" if tx > bx else "#5d8a78"
            cr.move_to(tx - 4, ty + 3); cr.curve_to(tx - 1, ty - 3, tx + 2, ty - 3, tx + 4, ty + 2)
            setc(cr, col); cr.set_line_width(1.6); cr.stroke()
        for i in range(int(h / 18)):
            circle(cr, bx + rng.uniform(-0.3, 0.3) * bw, y - rng.uniform(10, h * 0.8), 1.8)
            setc(cr, "#8fa8c8"); cr.fill()
        if snow:
            _snow_cap(cr, bx - bw * 0.05, y - h * 0.86, bw * 0.5, 9)
            _snow_cap(cr, bx - bw * 0.2, y - h * 0.5, bw * 0.45, 7)
    _drift(cr, x, y, w * 1.15, 16)


def _rosehip(cr, rng, x, y, w, snow):
    # arching thorny canes with orange-red hips; the snow lies along the tops of the arches
    def at(a, t, e, u):
        c1, c2 = (a[0], t[1]), (t[0], t[1] - 6)
        px = (1 - u) ** 3 * a[0] + 3 * (1 - u) ** 2 * u * c1[0] + 3 * (1 - u) * u * u * c2[0] + u ** 3 * e[0]
        py = (1 - u) ** 3 * a[1] + 3 * (1 - u) ** 2 * u * c1[1] + 3 * (1 - u) * u * u * c2[1] + u ** 3 * e[1]
        return px, py
    canes = []
    for i in range(5):
        sx = x + (i / 4 - 0.5) * w * 0.3
        ex = x + (i / 4 - 0.5) * w * 1.25 + rng.uniform(-6, 6)
        h = w * (0.95 - abs(i - 2) * 0.14) * rng.uniform(0.9, 1.05)
        top = (sx + (ex - sx) * 0.35, y - h)
        end = (ex, y - h * rng.uniform(0.3, 0.5))
        canes.append(((sx, y), top, end))
    for (a, t, e) in canes:
        for col, lw in (("ink", 4.4), ("#8a3f30", 2.4)):
            cr.move_to(*a); cr.curve_to(a[0], t[1], t[0], t[1] - 6, e[0], e[1])
            setc(cr, col); cr.set_line_width(lw); cr.set_line_cap(1); cr.stroke()
        for k in range(7):
            px, py = at(a, t, e, 0.15 + k * 0.12)
            line(cr, px, py, px + (3 if k % 2 else -3), py - 4, "#5a2a20", 1.1)
        if snow:
            px, py = at(a, t, e, 0.5)
            ellipse(cr, px, py - 3, 9, 3.2); setc(cr, "snow"); cr.fill()
    for (a, t, e) in canes:
        for u in (0.62, 0.8, 0.97):
            hx, hy = at(a, t, e, u)
            hx += rng.uniform(-3, 3)
            line(cr, hx, hy, hx, hy + 5, "#5a2a20", 1.0)
            ellipse(cr, hx, hy + 9, 4.2, 5.8); fs(cr, "#d9482a", 1.2)
            circle(cr, hx, hy + 14.5, 1.4); setc(cr, "#3a1e18"); cr.fill()
            circle(cr, hx - 1.4, hy + 7.5, 1.2); setc(cr, "#ffb08a"); cr.fill()
    _drift(cr, x, y, w * 0.9, 14)


def _sapling(cr, rng, x, y, w, snow):
    # a young spruce and a smaller one beside it, up to their knees in snow
    fir(cr, x - w * 0.12, y - 4, w * 1.05, "#2f6a44", snow=snow, width=0.58, lw=1.5)
    fir(cr, x + w * 0.3, y - 2, w * 0.55, "#3a7650", snow=snow, width=0.62, lw=1.4)
    _drift(cr, x, y, w * 1.2, 18)


def _birch(cr, rng, x, y, w, snow):
    # a clump of young birch shoots: white stems with dark marks and fine reddish twigs
    n = 6
    for i in range(n):
        bx = x + (i / (n - 1) - 0.5) * w * 0.55 + rng.uniform(-5, 5)
        h = w * rng.uniform(0.8, 1.35)
        lean = (i / (n - 1) - 0.5) * w * 0.35
        top = (bx + lean, y - h)
        limb(cr, [(bx, y), (bx + lean * 0.5, y - h * 0.55), top], 4.2 - i % 2, "#f1eee6", 1.2)
        for k in range(4):
            u = rng.uniform(0.1, 0.8)
            mx, my = bx + lean * u * 0.9, y - h * u
            line(cr, mx - 2, my, mx + 2, my - 1, "#2a2420", 1.8)
        for k in range(3):
            u = 0.55 + k * 0.15
            mx, my = bx + lean * u, y - h * u
            side = 1 if (k + i) % 2 else -1
            line(cr, mx, my, mx + side * w * 0.12, my - w * 0.1, "#7a3e2e", 1.2)
            line(cr, mx + side * w * 0.06, my - w * 0.05, mx + side * w * 0.07, my - w * 0.13, "#7a3e2e", 0.9)
        line(cr, top[0], top[1], top[0] + lean * 0.15, top[1] - 10, "#7a3e2e", 1.0)
        if snow:
            ellipse(cr, bx + lean * 0.6 + 2, y - h * 0.6, 5, 2.2); setc(cr, "snow"); cr.fill()
    # a few dry grass blades at the foot
    for i in range(8):
        gx = x + rng.uniform(-0.45, 0.45) * w
        line(cr, gx, y - 6, gx + rng.uniform(-8, 8), y - 6 - rng.uniform(10, 22), "#b89a5a", 1.3)
    _drift(cr, x, y, w * 1.1, 15)


def _tub(cr, rng, x, y, w, snow):
    # a clipped box ball in a wooden tub with a red bow: a shop front's doorstep plant
    tw, th = w * 0.7, w * 0.5
    poly(cr, [(x - tw / 2, y - th), (x + tw / 2, y - th), (x + tw * 0.4, y), (x - tw * 0.4, y)])
    fs(cr, "#8a5a34", 1.5)
    for k in (1, 2, 3):
        xx = x - tw / 2 + tw * k / 4
        line(cr, xx, y - th + 2, xx - (xx - x) * 0.18, y - 1, "#6a4226", 1.0)
    for yy in (y - th * 0.78, y - th * 0.25):
        f = (yy - (y - th)) / th
        hw = tw / 2 - tw * 0.1 * f
        cr.rectangle(x - hw, yy - 2.5, hw * 2, 5); fs(cr, "#4a4a52", 1.0)
    r = w * 0.42
    circle(cr, x, y - th - r * 0.85, r); fs(cr, "#356b45", 1.5)
    for i in range(26):
        a = rng.uniform(0, math.tau); d = r * math.sqrt(rng.random()) * 0.85
        px, py = x + math.cos(a) * d, y - th - r * 0.85 + math.sin(a) * d
        circle(cr, px, py, 2.2); setc(cr, "#2a5538" if px > x else "#4f8a5c"); cr.fill()
    if snow:
        _snow_cap(cr, x - r * 0.1, y - th - r * 1.6, r * 1.3, 10)
    # the ribbon bow tied round the tub
    bx, by = x, y - th * 0.55
    for s in (-1, 1):
        poly(cr, [(bx, by), (bx + s * 12, by - 8), (bx + s * 12, by + 7)]); fs(cr, "red", 1.2)
        poly(cr, [(bx, by), (bx + s * 6, by + 14), (bx + s * 2, by + 15)]); fs(cr, "red", 1.0)
    circle(cr, bx, by, 3.5); fs(cr, shade("red", 0.8), 1.0)


def _hedge(cr, rng, x, y, w, snow):
    # a clipped garden hedge: a squared block of small leaves under a slab of snow
    h = w * 0.34
    x0, x1, top = x - w / 2, x + w / 2, y - h
    # a leafy, slightly bulging outline rather than a box
    pts = [(x0 + 2, y + 2)]
    for i in range(5):
        pts.append((x0 - 3 + rng.uniform(-1.5, 1.5), y - h * (i + 0.5) / 5))
    for i in range(int(w / 14) + 1):
        pts.append((x0 + 4 + (w - 8) * i / int(w / 14), top - rng.uniform(0, 3)))
    for i in range(4, -1, -1):
        pts.append((x1 + 3 + rng.uniform(-1.5, 1.5), y - h * (i + 0.5) / 5))
    pts.append((x1 - 2, y + 2))
    smooth(cr, pts); fs(cr, "#2f6140", 1.6)
    smooth(cr, [(x0, y + 2), (x0 - 2, y - h * 0.35), (x, y - h * 0.42), (x1 + 2, y - h * 0.35), (x1, y + 2)])
    setc(cr, "#24503a", 0.55); cr.fill()
    for i in range(int(w * h / 55)):
        px, py = rng.uniform(x0 + 4, x1 - 4), rng.uniform(top + 6, y - 3)
        col = "#24503a" if (py - top) / h > 0.55 else "#4a8258"
        ellipse(cr, px, py, 2.6, 1.8); setc(cr, col); cr.fill()
    line(cr, x0 + 3, y - h * 0.45, x1 - 3, y - h * 0.45, "#24503a", 0.8, 0.5)
    if snow:
        k = max(6, int(w / 16))
        pts = [(x0 - 4, top + 4)]
        for i in range(k + 1):
            pts.append((x0 + w * i / k, top - 4 - (3 if i % 2 else 0) - rng.uniform(0, 2)))
        pts += [(x1 + 4, top + 4)]
        for i in range(k, -1, -1):
            pts.append((x0 + w * i / k, top + 3 + (6 if i % 3 == 1 else 1)))
        smooth(cr, pts); fs(cr, "snow", 1.3)
    _drift(cr, x, y + 2, w * 1.08, 8)


def _reeds(cr, rng, x, y, w, snow):
    # dry grass and reeds at the water's edge: bent pale blades and brown cattail heads
    for i in range(22):
        gx = x + rng.uniform(-0.45, 0.45) * w
        h = w * rng.uniform(0.35, 0.75)
        bend = rng.uniform(-0.35, 0.35) * h
        cr.move_to(gx, y - 4); cr.curve_to(gx, y - h * 0.5, gx + bend * 0.4, y - h * 0.8, gx + bend, y - h)
        setc(cr, "#6e5634"); cr.set_line_width(3.0); cr.set_line_cap(1); cr.stroke()
        cr.move_to(gx, y - 4); cr.curve_to(gx, y - h * 0.5, gx + bend * 0.4, y - h * 0.8, gx + bend, y - h)
        setc(cr, rng.choice(("#d9bd7a", "#c9a660", "#e3cf96"))); cr.set_line_width(1.6); cr.stroke()
    for i in range(5):
        gx = x + (i / 4 - 0.5) * w * 0.7 + rng.uniform(-6, 6)
        h = w * rng.uniform(0.8, 1.1)
        tx = gx + rng.uniform(-8, 8)
        line(cr, gx, y - 4, tx, y - h, "#7a6a40", 2.0)
        rrect(cr, tx - 4, y - h + 8, 8, 24, 4); fs(cr, "#6a3e22", 1.3)
        line(cr, tx, y - h + 8, tx, y - h - 4, "#7a6a40", 1.4)
        if snow:
            ellipse(cr, tx - 1, y - h + 8, 5, 2.4); setc(cr, "snow"); cr.fill()
    _drift(cr, x, y, w * 1.05, 12)


def _stump(cr, rng, x, y, w, snow):
    # an old sawn stump with its growth rings under a cushion of snow, dry grass around it
    sw, sh = w * 0.55, w * 0.42
    top = y - sh
    cr.move_to(x - sw / 2 - 8, y); cr.curve_to(x - sw / 2, y - 6, x - sw / 2, top + 8, x - sw / 2, top)
    cr.line_to(x + sw / 2, top); cr.curve_to(x + sw / 2, top + 8, x + sw / 2 + 2, y - 6, x + sw / 2 + 10, y)
    cr.close_path(); fs(cr, "#7a5236", 1.6)
    for k in range(5):
        bx = x - sw / 2 + sw * (k + 0.5) / 5
        line(cr, bx, top + 8, bx + rng.uniform(-3, 3), y - 4, "#5a3a24", 1.2)
    ellipse(cr, x, top, sw / 2, sw * 0.16); fs(cr, "#d8b27a", 1.4)
    for rr in (0.7, 0.45, 0.2):
        ellipse(cr, x + 2, top, sw / 2 * rr, sw * 0.16 * rr); setc(cr, "#a97e4e"); cr.set_line_width(0.9); cr.stroke()
    if snow:
        _snow_cap(cr, x - sw * 0.12, top - 2, sw * 0.85, 10)
    for i in range(9):
        gx = x + rng.uniform(-0.5, 0.5) * w
        line(cr, gx, y - 4, gx + rng.uniform(-7, 7), y - 4 - rng.uniform(8, 20), "#c9a660", 1.3)
    _drift(cr, x, y + 2, w * 1.1, 9)


def _rock(cr, rng, x, y, w, snow):
    # two grey boulders, the big one wearing a thick cap of snow
    for i in range(7):
        gx = x + rng.uniform(-0.55, 0.55) * w
        line(cr, gx, y - 3, gx + rng.uniform(-6, 6), y - 3 - rng.uniform(8, 16), "#b89a5a", 1.2)
    for (dx, rw, rh, col) in ((0.26, 0.32, 0.3, "#7f8a96"), (-0.08, 0.5, 0.48, "#8e98a4")):
        bx, rx, ry = x + dx * w, w * rw, w * rh
        smooth(cr, [(bx - rx, y), (bx - rx * 0.9, y - ry * 0.6), (bx - rx * 0.4, y - ry),
                    (bx + rx * 0.35, y - ry * 0.95), (bx + rx * 0.95, y - ry * 0.45), (bx + rx, y)])
        fs(cr, col, 1.6)
        smooth(cr, [(bx + rx * 0.2, y - 2), (bx + rx * 0.6, y - ry * 0.45), (bx + rx * 0.92, y - 2)])
        setc(cr, shade(col, 0.8)); cr.fill()
        line(cr, bx - rx * 0.3, y - ry * 0.5, bx - rx * 0.05, y - ry * 0.3, shade(col, 0.7), 1.1)
        if snow:
            _snow_cap(cr, bx - rx * 0.05, y - ry * 0.95, rx * 1.5, ry * 0.35)
    _drift(cr, x, y + 3, w * 1.2, 8)


def _lingonberry(cr, rng, x, y, w, snow):
    # a low lingonberry clump: glossy small leaves and red berries poking out of the snow
    _drift(cr, x, y, w, w * 0.22)
    for i in range(int(w / 2.5)):
        px = x + rng.uniform(-0.42, 0.42) * w
        py = y - w * 0.22 * (1 - abs(px - x) / (w / 2)) * rng.uniform(0.4, 1.05) - 2
        a = rng.uniform(-0.8, 0.8)
        cr.save(); cr.translate(px, py); cr.rotate(a)
        ellipse(cr, 0, 0, 4.2, 2.6); fs(cr, rng.choice(("#2c5a3a", "#3c6e46")), 0.9)
        cr.restore()
    for i in range(int(w / 9)):
        px = x + rng.uniform(-0.35, 0.35) * w
        py = y - w * 0.2 * (1 - abs(px - x) / (w / 2)) * rng.uniform(0.5, 1.0) - 4
        circle(cr, px, py, 2.6); fs(cr, "#c8262e", 0.8)
        circle(cr, px - 0.8, py - 0.9, 0.8); setc(cr, "#ff9a9a"); cr.fill()


def _woodpile(cr, rng, x, y, w, snow):
    # split logs stacked end-on, snow on the top of the pile
    r = w / 10
    rows = 3
    for row in range(rows):
        n = 5 - row
        for i in range(n):
            lx = x + (i - (n - 1) / 2) * r * 2.05 + (row % 2) * 0.0
            ly = y - r - row * r * 1.8
            circle(cr, lx, ly, r); fs(cr, "#c99a62", 1.4)
            circle(cr, lx, ly, r * 0.55); setc(cr, "#a8784a"); cr.set_line_width(0.9); cr.stroke()
    if snow:
        _snow_cap(cr, x, y - r * 2 - (rows - 1) * r * 1.8, r * 2.6 * 2, 10)
    _drift(cr, x, y + 2, w * 1.1, 6)


BUSH_KINDS = {"juniper": _juniper, "rosehip": _rosehip, "sapling": _sapling, "birch": _birch,
              "tub": _tub, "hedge": _hedge, "reeds": _reeds, "stump": _stump, "rock": _rock,
              "lingonberry": _lingonberry, "woodpile": _woodpile}


def _bez(p0, p1, p2, t):
    return ((1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0],
            (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1])


def corner_branch(cr, rng, x, y, length=280, angle=0.35, kind="rowan", snow=True):
    """A bare winter branch close to the eye, reaching into the card from (x, y) (usually just
    outside a top corner) in direction angle (radians, 0 = right, y down); a frame that is not
    the fir bough. kind: "rowan" (grey twigs with hanging clusters of orange-red berries and a
    few dry leaves) or "birch" (white bark with dark marks and long weeping reddish twigs with
    catkins). Returns the tip point."""
    tip = (x + math.cos(angle) * length, y + math.sin(angle) * length + length * 0.1)
    mid = ((x + tip[0]) / 2 - math.sin(angle) * length * 0.06, (y + tip[1]) / 2 - length * 0.05)
    birch = kind == "birch"
    bark, bark_dk = ("#eeebe2", "#2a2420") if birch else ("#6e6258", "#4a3e36")
    # side twigs first, so the main limb covers their roots
    forks = []
    for i in range(5):
        t = 0.2 + i * 0.17
        p = _bez((x, y), mid, tip, t)
        side = 1 if i % 2 else -1
        a = angle + side * rng.uniform(0.45, 0.75)
        ln = length * (0.32 - 0.04 * i)
        q = (p[0] + math.cos(a) * ln, p[1] + math.sin(a) * ln + ln * 0.2)
        forks.append((p, q, t))
    twig = "#6a3a2c" if birch else bark
    for (p, q, t) in forks:
        if not birch:
            for u in (0.45, 0.75):
                r0 = (p[0] + (q[0] - p[0]) * u, p[1] + (q[1] - p[1]) * u)
                limb(cr, [r0, (r0[0] + rng.uniform(-18, 18), r0[1] - rng.uniform(10, 22))], 2.2, bark, 1.0)
        limb(cr, [p, ((p[0] + q[0]) / 2, (p[1] + q[1]) / 2 - 4), q], max(1.8, (4 if birch else 7) * (1 - t)), twig, 1.0)
    w0 = 21 if birch else 13
    # the limb as one tapered outline
    left, right = [], []
    for k in range(13):
        t = k / 12
        p0 = _bez((x, y), mid, tip, max(0.0, t - 0.01)); p1 = _bez((x, y), mid, tip, min(1.0, t + 0.01))
        dx, dy = p1[0] - p0[0], p1[1] - p0[1]
        dl = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / dl, dx / dl
        c = _bez((x, y), mid, tip, t)
        hw = w0 / 2 * (1 - t * 0.78)
        left.append((c[0] + nx * hw, c[1] + ny * hw)); right.append((c[0] - nx * hw, c[1] - ny * hw))
    cr.move_to(*left[0])
    for q in left[1:]:
        cr.line_to(*q)
    for q in reversed(right):
        cr.line_to(*q)
    cr.close_path(); fs(cr, bark, 1.6)
    if not birch:
        for k in range(5):
            t = rng.uniform(0.05, 0.7)
            c = _bez((x, y), mid, tip, t)
            line(cr, c[0] - 5, c[1] + 1, c[0] + 5, c[1] - 1, bark_dk, 1.0)
    if birch:
        for k in range(11):
            t = rng.uniform(0.03, 0.75)
            p = _bez((x, y), mid, tip, t)
            wd = w0 * (1 - t * 0.7) * 0.45
            line(cr, p[0] - wd * 0.5, p[1] - wd * 0.8, p[0] + wd * 0.7, p[1] - wd * 0.1, bark_dk, 3.2)
        # fine weeping twigs fall from the branch in soft arcs, catkins at a few ends
        ca, sa = math.cos(angle), math.sin(angle)
        for k in range(48):
            t = rng.uniform(0.1, 1.0)
            p = _bez((x, y), mid, tip, t)
            hl = length * rng.uniform(0.1, 0.36) * (1.15 - t * 0.5)
            out = rng.uniform(8, 26)
            ex, ey = p[0] + ca * out * 1.4 + rng.uniform(-6, 6), p[1] + hl
            cr.move_to(*p); cr.curve_to(p[0] + ca * out, p[1] - 6, ex, ey - hl * 0.6, ex, ey)
            setc(cr, rng.choice(("#6a3426", "#7a4030", "#5a2c22"))); cr.set_line_width(rng.uniform(0.9, 1.5)); cr.stroke()
            for m in range(2):
                u = rng.uniform(0.45, 0.85)
                qx, qy = ex - (ex - p[0]) * (1 - u) * 0.3, p[1] + hl * u
                line(cr, qx, qy, qx + rng.choice((-1, 1)) * 6, qy + 7, "#6a3426", 0.8)
            if k % 4 == 0:
                rrect(cr, ex - 1.8, ey - 1, 3.6, 9, 1.8); fs(cr, "#9a7a44", 0.7)
    else:
        # clusters of rowan berries hanging from the fork tips, a dry leaf here and there
        for j, (p, q, t) in enumerate(forks + [(tip, tip, 1.0)]):
            cx, cy = q[0], q[1] + 10
            for k in range(13):
                a = rng.uniform(0, math.tau); d = 14 * math.sqrt(rng.random())
                bx, by = cx + math.cos(a) * d, cy + math.sin(a) * d * 0.75 + 6
                line(cr, cx, cy - 6, bx, by, "#5a3a2a", 0.9)
            for k in range(13):
                a = rng.uniform(0, math.tau); d = 14 * math.sqrt(rng.random())
                bx, by = cx + math.cos(a) * d, cy + math.sin(a) * d * 0.75 + 6
                circle(cr, bx, by, 4.3); fs(cr, rng.choice(("#e2542a", "#d9402a", "#ee6a30")), 1.1)
                circle(cr, bx - 1.3, by - 1.4, 1.1); setc(cr, "#ffc09a"); cr.fill()
    if snow:
        for t in (0.1, 0.3, 0.52, 0.72):
            p = _bez((x, y), mid, tip, t)
            wd = w0 * (1 - t * 0.7)
            smooth(cr, [(p[0] - wd * 1.9, p[1] - wd * 0.25), (p[0] - wd * 0.6, p[1] - wd * 1.05),
                        (p[0] + wd * 1.2, p[1] - wd * 0.95), (p[0] + wd * 2.0, p[1] - wd * 0.2),
                        (p[0], p[1] - wd * 0.35)])
            fs(cr, "snow", 1.2)
    return tip


def snowfall(cr, rng, n=150, x0=0, y0=0, x1=W, y1=H, size=(1.2, 3.6), alpha=(0.55, 0.95)):
    """Falling snowflakes as soft dots scattered over the rectangle."""
    for i in range(n):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        r = rng.uniform(*size)
        circle(cr, x, y, r); setc(cr, "white", rng.uniform(*alpha)); cr.fill()


def snowflake(cr, x, y, r, col="white", lw=1.6):
    """A drawn six-armed snowflake crystal (decoration or a big foreground flake)."""
    setc(cr, col); cr.set_line_width(lw); cr.set_line_cap(1)
    for i in range(6):
        a = i * math.pi / 3
        ex, ey = x + math.cos(a) * r, y + math.sin(a) * r
        cr.move_to(x, y); cr.line_to(ex, ey)
        for t in (0.5, 0.75):
            bx, by = x + math.cos(a) * r * t, y + math.sin(a) * r * t
            for d in (-0.6, 0.6):
                cr.move_to(bx, by)
                cr.line_to(bx + math.cos(a + d) * r * 0.25, by + math.sin(a + d) * r * 0.25)
    cr.stroke()


def snowman(cr, x, y, s=1.0, scarf="red", hat="black", broom=True, arms=True, buttons="black",
            smile=True, hat_kind="top", pipe=False, lumpy=0.0, balls=3):
    """A three-ball snowman about 120*s tall with a carrot nose, hat (colour or None), scarf
    and stick arms. Returns anchors head and hands.
    hat_kind: "top" (top hat), "cap" (knitted bobble cap in the hat colour), "bucket" (an
    upturned pail) or "pot" (a saucepan with its handle); arms="twig" gives long forked
    twigs raised in a wave; pipe=True a clay pipe; lumpy 0..1 rolls the balls less round;
    balls=2 makes a squat two-ball snowman."""
    lw = max(1.2, 2.0 * s)
    r1, r2, r3 = 32 * s, 23 * s, 16 * s
    y1 = y - r1
    y2 = y1 - r1 - r2 * 0.7
    y3 = y2 - r2 - r3 * 0.75
    if balls == 2:
        r1, r2 = 36 * s, 36 * s
        y1 = y2 = y - r1
        y3 = y1 - r1 - r3 * 0.7
    hands = ((x - 50 * s, y2 - 25 * s), (x + 50 * s, y2 - 20 * s))
    if arms == "twig":
        hands = ((x - 58 * s, y2 - 44 * s), (x + 56 * s, y2 - 30 * s))
        for (hx, hy), sx in zip(hands, (-1, 1)):
            bx, by = x + sx * r2 * 0.8, y2 - r2 * 0.1
            limb(cr, [(bx, by), ((bx + hx) / 2, (by + hy) / 2 + 4 * s), (hx, hy)], 2.6 * s, "#5a3e28", lw * 0.5)
            for t, d in ((0.55, -1), (0.8, 1)):
                px, py = bx + (hx - bx) * t, by + (hy - by) * t
                limb(cr, [(px, py), (px + sx * 8 * s, py - 10 * s * (1 if d < 0 else 0.4) - 4 * s)],
                     1.7 * s, "#5a3e28", lw * 0.35)
            for d in (-0.5, 0.5):
                limb(cr, [(hx, hy), (hx + sx * 7 * s, hy - 7 * s + d * 12 * s)], 1.5 * s, "#5a3e28", lw * 0.3)
    elif arms:
        for (hx, hy), sx in zip(hands, (-1, 1)):
            limb(cr, [(x + sx * r2 * 0.8, y2), (hx, hy)], 2.5 * s, "#6a4a2e", lw * 0.5)
            limb(cr, [(x + sx * r2 * 0.8 + (hx - x - sx * r2 * 0.8) * 0.7, hy + (y2 - hy) * 0.3),
                      (hx + sx * 2 * s, hy + (y2 - hy) * 0.3 - 9 * s)], 2 * s, "#6a4a2e", lw * 0.4)
    if broom:
        bx, by = hands[1]
        limb(cr, [(bx + 4 * s, by - 30 * s), (bx - 8 * s, y)], 3 * s, "wood_lt", lw * 0.5)
        poly(cr, [(bx - 20 * s, y), (bx - 8 * s, y - 28 * s), (bx + 2 * s, y - 26 * s), (bx + 6 * s, y)])
        fs(cr, "ochre", lw * 0.7)
    for i, (cy, r) in enumerate(((y1, r1), (y2, r2), (y3, r3))):
        if balls == 2 and i == 1:
            continue
        if lumpy:
            from .rig import vary
            v = vary(x + i * 13, cy, 7) + vary(x, cy + i * 11, 9)
            pts = []
            for k in range(12):
                a = k * math.pi / 6
                rr = r * (1 + lumpy * 0.12 * (v[k] - 0.5) * 2) * (1.06 if k in (2, 3, 4) and i == 0 else 1)
                pts.append((x + math.cos(a) * rr * (1 + lumpy * 0.08), cy + math.sin(a) * rr))
            smooth(cr, pts)
        else:
            circle(cr, x, cy, r)
        fs(cr, "snow", lw)
        ellipse(cr, x + r * 0.3, cy + r * 0.35, r * 0.6, r * 0.45); setc(cr, "snow_sh", 0.55); cr.fill()
    if buttons:
        for by in ((y1 - r1 * 0.6, y1 - r1 * 0.1, y1 + r1 * 0.4) if balls == 2 else
                   (y2 - r2 * 0.3, y2 + r2 * 0.3, y1 - r1 * 0.45)):
            circle(cr, x, by, 3 * s); fs(cr, buttons, 0)
    for ex in (-5, 5):
        circle(cr, x + ex * s, y3 - 3 * s, 2.2 * s); fs(cr, "ink", 0)
    poly(cr, [(x, y3), (x + 17 * s, y3 + 3 * s), (x, y3 + 5 * s)]); fs(cr, "#ee8a2a", lw * 0.6)
    if smile:
        for i in range(5):
            a = math.pi * (0.25 + 0.5 * i / 4)
            circle(cr, x + math.cos(a) * 9 * s, y3 + 2 * s + math.sin(a) * 7 * s, 1.2 * s)
            fs(cr, "ink", 0)
    if pipe:
        line(cr, x + 6 * s, y3 + 7 * s, x - 10 * s, y3 + 11 * s, "ink", 3.2 * s)
        line(cr, x + 6 * s, y3 + 7 * s, x - 10 * s, y3 + 11 * s, "#8a5a34", 1.8 * s)
        rrect(cr, x - 15 * s, y3 + 2 * s, 7 * s, 10 * s, 2 * s); fs(cr, "#6a3e22", lw * 0.5)
        for k in range(3):
            circle(cr, x - 13 * s - k * 3 * s, y3 - 4 * s - k * 6 * s, (1.6 + k) * s); setc(cr, "white", 0.5 - k * 0.12)
            cr.fill()
    if scarf:
        sy = y3 + r3 * 0.85 if balls == 2 else y2 - r2 * 0.85
        ellipse(cr, x, sy, r3 * 1.18 if balls == 2 else r2 * 0.85, 6 * s); fs(cr, scarf, lw)
        poly(cr, [(x + 6 * s, sy + r2 * 0.05), (x + 14 * s, sy + r2 * 0.05), (x + 18 * s, sy + r2 * 0.85 + 8 * s),
                  (x + 9 * s, sy + r2 * 0.85 + 9 * s)]); fs(cr, scarf, lw)
        if balls == 2 or lumpy:
            for k in range(3):
                line(cr, x + (10 + k * 3) * s, sy + r2 * 0.85 + 8 * s, x + (10 + k * 3) * s, sy + r2 * 0.85 + 13 * s,
                     scarf, 1.4 * s)
    if hat and hat_kind == "cap":
        ht = y3 - r3 * 0.55
        cr.move_to(x - r3 * 1.02, ht); cr.curve_to(x - r3 * 1.0, ht - r3 * 1.3, x + r3 * 0.9, ht - r3 * 1.4,
                                                 x + r3 * 1.02, ht)
        cr.close_path(); fs(cr, hat, lw)
        for k in range(5):
            kx = x - r3 * 0.7 + k * r3 * 0.35
            line(cr, kx, ht - r3 * 0.3, kx, ht - r3 * 0.95 + abs(k - 2) * r3 * 0.12, shade(hat, 0.78), 1.0 * s)
        rrect(cr, x - r3 * 1.1, ht - 6 * s, r3 * 2.2, 8 * s, 3 * s); fs(cr, shade(hat, 1.3), lw)
        circle(cr, x + r3 * 0.15, ht - r3 * 1.35, 6 * s); fs(cr, "white", lw * 0.8)
        return {"head": (x, y3), "lhand": hands[0], "rhand": hands[1], "top": (x, ht - r3 * 1.35 - 6 * s)}
    if hat and hat_kind == "bucket":
        ht = y3 - r3 * 0.7
        poly(cr, [(x - 15 * s, ht), (x + 15 * s, ht), (x + 11 * s, ht - 22 * s), (x - 11 * s, ht - 22 * s)])
        fs(cr, hat, lw)
        for k in (0.3, 0.75):
            line(cr, x - 15 * s + 4 * s * k, ht - 22 * s * k, x + 15 * s - 4 * s * k, ht - 22 * s * k, shade(hat, 0.75), 1.0 * s)
        ellipse(cr, x, ht - 22 * s, 11 * s, 2.5 * s); fs(cr, "snow", lw * 0.6)
        return {"head": (x, y3), "lhand": hands[0], "rhand": hands[1], "top": (x, ht - 24 * s)}
    if hat and hat_kind == "pot":
        ht = y3 - r3 * 0.75
        line(cr, x + 12 * s, ht - 8 * s, x + 34 * s, ht - 14 * s, "ink", 4.5 * s)
        line(cr, x + 12 * s, ht - 8 * s, x + 34 * s, ht - 14 * s, "#3a3a42", 2.6 * s)
        rrect(cr, x - 15 * s, ht - 16 * s, 30 * s, 16 * s, 3 * s); fs(cr, hat, lw)
        ellipse(cr, x, ht - 16 * s, 15 * s, 3 * s); fs(cr, shade(hat, 1.2), lw * 0.7)
        line(cr, x - 11 * s, ht - 12 * s, x - 11 * s, ht - 3 * s, "white", 1.4 * s, 0.6)
        return {"head": (x, y3), "lhand": hands[0], "rhand": hands[1], "top": (x, ht - 18 * s)}
    if hat:
        rrect(cr, x - 17 * s, y3 - r3 * 0.85 - 3 * s, 34 * s, 6 * s, 3 * s); fs(cr, hat, lw)
        rrect(cr, x - 11 * s, y3 - r3 * 0.85 - 24 * s, 22 * s, 23 * s, 3 * s); fs(cr, hat, lw)
        cr.rectangle(x - 11 * s, y3 - r3 * 0.85 - 8 * s, 22 * s, 4 * s); fs(cr, "red", 0)
    return {"head": (x, y3), "lhand": hands[0], "rhand": hands[1], "top": (x, y3 - r3 - 24 * s)}


def ice(cr, x, y, rx, ry, col="#a9cde6"):
    """A frozen pond (ellipse) with pale glints."""
    ellipse(cr, x, y, rx, ry); fs(cr, col, 2.0, shade(col, 0.7))
    ellipse(cr, x, y + ry * 0.1, rx * 0.92, ry * 0.8); setc(cr, shade(col, 1.15), 0.7); cr.fill()
    for i in range(5):
        gx = x - rx * 0.6 + i * rx * 0.3
        line(cr, gx, y - ry * 0.3, gx + rx * 0.12, y - ry * 0.45, "white", 2.0, 0.8)


def stream(cr, pts, width=30, col="#5f87ad", bank="snow"):
    """A winding open stream along the points (drawn as a thick curve with snow banks)."""
    for w, c, a in ((width + 10, "snow_sh", 0.8), (width, col, 1.0), (width * 0.35, shade(col, 1.3), 0.6)):
        smooth(cr, pts, close=False)
        setc(cr, c, a); cr.set_line_width(w); cr.set_line_cap(1); cr.stroke()


def path_track(cr, pts, width=40, col="snow_sh"):
    """A trodden path or sledge track in the snow along the points (soft blue-grey)."""
    smooth(cr, pts, close=False)
    setc(cr, col, 0.7); cr.set_line_width(width); cr.set_line_cap(1); cr.stroke()


def cloud(cr, x, y, w, col="white", a=0.85, rng=None):
    """A soft flat-bottomed winter cloud about w wide centred at (x, y)."""
    n = 5
    cr.save()
    cr.rectangle(x - w, y - w, 2 * w, w); cr.clip()    # the puffs sit on a flat base at y
    for i in range(n):
        t = (i + 0.5) / n
        r = w * (0.13 + 0.1 * math.sin(t * math.pi)) * (rng.uniform(0.85, 1.15) if rng else 1.0)
        circle(cr, x - w / 2 + w * t, y - r * 0.5, r)
    cr.push_group()
    setc(cr, col); cr.fill()    # one fill for all puffs, so overlaps show no seams
    # the shaded underside and the curl of each puff, as a printed cloud has them
    base = w * 0.045
    for k in range(6):
        rrect(cr, x - w / 2 + 8, y - base * (1 - k / 6.0), w - 16, base * (1 - k / 6.0) + 2, base * 0.5)
        setc(cr, shade(col, 0.97), 0.4); cr.fill()
    for i in range(1, n - 1):
        t = (i + 0.5) / n
        r = w * (0.13 + 0.1 * math.sin(t * math.pi)) * 0.55
        cr.arc(x - w / 2 + w * t, y - r * 0.9, r, math.pi * 0.2, math.pi * 0.8)
        setc(cr, shade(col, 0.84)); cr.set_line_width(1.8); cr.stroke()
    cr.pop_group_to_source(); cr.paint_with_alpha(a)
    cr.restore()


def aurora(cr, rng, x0, x1, y, h, cols=("#7ef0b0", "#5ad0c8", "#b0f0a0")):
    """Northern lights: soft curtains of light hanging in folds across the sky above y.
    Painted at a quarter of the size and laid on smoothly, so the folds glow without the
    hard lines of single strokes."""
    import cairo
    k = 4.0
    top_y = y - h - 20
    small, sc = soft_layer(x0, top_y, x1 - x0, y + 26 * len(cols) + 50 - top_y, k)
    step = 4.0
    n = int((x1 - x0) / step) + 1
    for band, col in enumerate(cols):
        r, g, b = hexc(col)
        phase = rng.uniform(0, 6.28)
        for i in range(n):
            x = x0 + step * i
            base = y + band * 26 + 26 * math.sin(x * 0.008 + phase) + 10 * math.sin(x * 0.023 + band)
            top = base - h * (0.5 + 0.5 * abs(math.sin(x * 0.011 + phase * 1.3)))
            gr = cairo.LinearGradient(0, top, 0, base)
            gr.add_color_stop_rgba(0, r, g, b, 0.0)
            gr.add_color_stop_rgba(0.7, r, g, b, 0.28)
            gr.add_color_stop_rgba(1, r, g, b, 0.0)
            sc.set_source(gr)
            sc.rectangle(x, top, step + 0.5, base - top)
            sc.fill()
    lay_soft_layer(cr, small, x0, top_y, k)
