"""Interiors: walls, floors, windows looking out on snow, fireplace, stove, doors, shelves,
frames, rugs, beams and plank walls of barns and stables, benches and chairs."""
import math

from .core import (W, H, PAL, circle, ellipse, fs, glow, limb, line, mix, poly, rrect, setc,
                   shade, smooth, vgrad)
from .nature import bare_tree, fir, far_firs, hills, moon, sky, snowfall, stars
from .buildings import church, house
from .rig import vary


def wall(cr, rng, y1=None, col="#e8d4a8", pattern="sprig", accent="red", x0=0, y0=0, x1=W,
         panel=True):
    """Back wall from y0 to y1 (default: the top 70 % of the card). pattern: "sprig" (little
    flowers), "stripes", "hearts", "logs" (timber), "planks" or None; panel adds wainscot."""
    y1 = y1 if y1 is not None else H * 0.7
    cr.rectangle(x0, y0, x1 - x0, y1 - y0); setc(cr, col); cr.fill()
    dark = shade(col, 0.85)
    if pattern == "stripes":
        for x in range(int(x0), int(x1), 36):
            cr.rectangle(x, y0, 12, y1 - y0); setc(cr, dark, 0.5); cr.fill()
            for lx in (x - 1, x + 13):
                line(cr, lx, y0, lx, y1, shade(col, 0.72), 1.0, 0.7)
            for yy in range(int(y0) + 18 + (x // 36 % 2) * 24, int(y1), 48):
                circle(cr, x + 24, yy, 2.4); setc(cr, mix(col, accent, 0.55)); cr.fill()
    elif pattern in ("sprig", "hearts"):
        for j, yy in enumerate(range(int(y0) + 24, int(y1) - 10, 44)):
            for xx in range(int(x0) + 16 + (22 if j % 2 else 0), int(x1), 44):
                if pattern == "hearts":
                    from .props import heart
                    heart(cr, xx, yy, 9, mix(col, accent, 0.45), 0)
                else:
                    circle(cr, xx, yy, 2.6); setc(cr, mix(col, accent, 0.5)); cr.fill()
                    for a in (0.5, 2.6):
                        ellipse(cr, xx + math.cos(a) * 6, yy + math.sin(a) * 3, 3.5, 1.8)
                        setc(cr, mix(col, "green", 0.45)); cr.fill()
    elif pattern == "logs":
        for i, yy in enumerate(range(int(y0), int(y1), 34)):
            rrect(cr, x0 - 10, yy, x1 - x0 + 20, 32, 15); fs(cr, shade(col, 0.95 + 0.08 * (i % 2)), 1.4)
            line(cr, x0, yy + 22, x1, yy + 22, dark, 1.0, 0.5)
    elif pattern == "planks":
        for x in range(int(x0), int(x1), 42):
            cr.rectangle(x, y0, 42, y1 - y0); fs(cr, shade(col, 0.92 + 0.1 * rng.random()), 1.2)
            for k in range(2):
                ky = rng.uniform(y0, y1)
                ellipse(cr, x + rng.uniform(10, 32), ky, 3, 5); setc(cr, dark, 0.6); cr.fill()
    if panel:
        cr.rectangle(x0, y1 - 70, x1 - x0, 70); fs(cr, shade(col, 0.75), 0)
        line(cr, x0, y1 - 70, x1, y1 - 70, shade(col, 0.55), 4)
        for x in range(int(x0) + 20, int(x1) - 40, 90):
            rrect(cr, x, y1 - 58, 70, 48, 4); setc(cr, shade(col, 0.68)); cr.set_line_width(2); cr.stroke()


def floor(cr, y0, col="#a8744a", y1=H, x0=0, x1=W, vanish=None):
    """A wooden plank floor from y0 down, planks converging gently towards vanish (x)."""
    vanish = vanish if vanish is not None else (x0 + x1) / 2
    cr.rectangle(x0, y0, x1 - x0, y1 - y0); setc(cr, col); cr.fill()
    import random
    grain = random.Random(int(y0) * 31 + int(x0) * 7 + int(vanish))
    rows = (0.0, 0.18, 0.42, 0.72, 1.0)
    for i in range(-14, 15):
        bx = vanish + i * 80
        tx = vanish + i * 40
        line(cr, tx, y0, bx, y1, shade(col, 0.7), 1.8)
        # the grain of each board and the butt joints where one board ends and the next begins
        for r in range(len(rows) - 1):
            ta, tb = rows[r], rows[r + 1]
            for g in range(2):
                u = grain.uniform(0.2, 0.8)
                f0, f1 = ta + (tb - ta) * grain.uniform(0.05, 0.4), ta + (tb - ta) * grain.uniform(0.6, 0.95)
                ax0, ax1 = tx + (bx - tx) * f0 + u * (40 + 40 * f0), tx + (bx - tx) * f1 + u * (40 + 40 * f1)
                line(cr, ax0, y0 + (y1 - y0) * f0, ax1, y0 + (y1 - y0) * f1, shade(col, 0.86), 1.1, 0.8)
            if grain.random() < 0.5:
                f = ta + (tb - ta) * grain.uniform(0.2, 0.8)
                jx = tx + (bx - tx) * f
                line(cr, jx, y0 + (y1 - y0) * f, jx + 40 + 40 * f, y0 + (y1 - y0) * f, shade(col, 0.7), 1.4)
    line(cr, x0, y0, x1, y0, shade(col, 0.55), 3)


def rug(cr, x, y, w, h, col="red", border="cream", pattern=True):
    """An oval rag rug lying on the floor, centred at (x, y)."""
    ellipse(cr, x, y, w / 2, h / 2); fs(cr, col, 1.6)
    ellipse(cr, x, y, w / 2 * 0.82, h / 2 * 0.72); setc(cr, border); cr.set_line_width(4); cr.stroke()
    if pattern:
        ellipse(cr, x, y, w / 2 * 0.55, h / 2 * 0.42); setc(cr, shade(col, 0.8)); cr.set_line_width(4); cr.stroke()


def outside_view(cr, rng, x, y, w, h, kind="night", houses=True):
    """The little snowy landscape seen through a window (clipped to the rectangle). Each
    window shows its own view, chosen from where it is: a neighbour's cottage, the church, a
    barn, the moon over the forest, or a snowman in the yard (houses=False: no buildings)."""
    view = int(vary(x, y, 7)[0] * 5)
    if not houses:
        view = 3 if view < 3 else 4
    cr.save(); cr.rectangle(x, y, w, h); cr.clip()
    sky(cr, kind, y, y + h, x, x + w)
    if kind in ("night", "deep", "evening"):
        stars(cr, rng, int(w * h / 900), x, y, x + w, y + h * 0.6, big=1)
    if view == 3 and kind != "day":
        moon(cr, x + w * 0.7, y + h * 0.25, h * 0.09)
    hills(cr, rng, y + h * 0.72, h * 0.12, "snow", "snow_sh", x - 10, x + w + 10, bumps=2)
    far_firs(cr, rng, y + h * 0.8, x, x + w, (h * 0.15, h * 0.3), "#4a6a70", n=max(2, int(w / 30)))
    lit = kind != "day"
    if view == 0:
        house(cr, x + w * 0.65, y + h * 0.86, w * 0.26, h * 0.14, "#c25a48", "#5a4a4a", lw=1.0,
              windows=1, door=False, chimney=False, lit=lit)
    elif view == 1:
        church(cr, x + w * 0.6, y + h * 0.86, w * 0.3, h * 0.1, lit=lit, lw=1.0)
    elif view == 2:
        house(cr, x + w * 0.35, y + h * 0.88, w * 0.34, h * 0.16, "barn", "#4a4650", lw=1.0,
              windows=1, door=True, chimney=False, lit=lit)
        fir(cr, x + w * 0.8, y + h * 0.9, h * 0.3, lw=0.8)
    elif view == 3:
        for k in range(3):
            fir(cr, x + w * (0.2 + 0.3 * k), y + h * (0.92 + 0.02 * k), h * (0.34 - 0.06 * k), lw=0.8)
    else:
        bx, by, r = x + w * 0.55, y + h * 0.9, h * 0.07
        for k, rr in enumerate((r, r * 0.75, r * 0.55)):
            circle(cr, bx, by - r - (r * 1.7 if k == 1 else 0) - (r * 3.0 if k == 2 else 0), rr)
            fs(cr, "snow", 0.8)
        cr.rectangle(bx - r * 0.5, by - r * 4.3, r, r * 0.6); fs(cr, "black", 0.6)
        bare_tree(cr, rng, x + w * 0.2, y + h * 0.92, h * 0.4, lw_base=1.6)
    snowfall(cr, rng, int(w * h / 700), x, y, x + w, y + h, (0.8, 2.0))
    cr.restore()


def room_window(cr, rng, x, y, w, h, kind="night", frame="white", curtains="red", sill=True,
                candle=False, houses=True, deco=None):
    """A window on an inside wall (top-left (x, y)) with a snowy view, cross bars, curtains and
    a sill. deco: "heart" hangs a woven heart in it, "star" a paper star."""
    outside_view(cr, rng, x, y, w, h, kind, houses)
    cr.rectangle(x, y, w, h); fs(cr, None, 8, frame)
    line(cr, x + w / 2, y, x + w / 2, y + h, frame, 6)
    line(cr, x, y + h * 0.45, x + w, y + h * 0.45, frame, 6)
    cr.rectangle(x - 5, y - 5, w + 10, h + 10); fs(cr, None, 1.5)
    if sill:
        rrect(cr, x - 16, y + h, w + 32, 12, 3); fs(cr, frame, 1.6)
    if curtains:
        for sx in (0, 1):
            px = x - 26 if sx == 0 else x + w + 26
            d = (w * 0.3) * (1 if sx == 0 else -1)
            cr.move_to(px, y - 16); cr.line_to(px + d, y - 16)
            cr.curve_to(px + d * 0.5, y + h * 0.3, px + d * 0.2, y + h * 0.5, px + d * 0.35, y + h * 0.62)
            cr.curve_to(px + d * 0.1, y + h * 0.75, px + d * 0.15, y + h, px, y + h + 10)
            cr.close_path(); fs(cr, curtains, 1.6)
            for k in range(3):
                cr.move_to(px + d * (0.2 + k * 0.25), y - 14); cr.line_to(px + d * (0.08 + k * 0.1), y + h * 0.6)
                setc(cr, shade(curtains, 0.8)); cr.set_line_width(1.4); cr.stroke()
        rrect(cr, x - 36, y - 22, w + 72, 8, 4); fs(cr, "wood", 1.4)
    if candle:
        from .props import candle as cndl
        cndl(cr, x + w * 0.25, y + h, 30, 8, "white", True)
    if deco == "heart":
        from .props import woven_heart
        line(cr, x + w * 0.75, y, x + w * 0.75, y + h * 0.25, "ink", 1.0)
        woven_heart(cr, x + w * 0.75, y + h * 0.3, 28, "red", "white", handle=False)
    elif deco == "star":
        from .props import star
        line(cr, x + w * 0.75, y, x + w * 0.75, y + h * 0.2, "ink", 1.0)
        star(cr, x + w * 0.75, y + h * 0.3, 14, "#f2e6c8", lw=1.0)


def fireplace(cr, x, y, w=220, h=200, col="#d8c8b0", fire=True, mantle="wood_dk"):
    """A brick/plaster fireplace standing on the floor at base centre (x, y) with a fire.
    Returns anchors mantle (top centre of the shelf) and hearth."""
    x0 = x - w / 2
    cr.rectangle(x0, y - h, w, h); fs(cr, col, 1.8)
    for i in range(int(h / 16)):
        for j in range(int(w / 34) + 1):
            bx = x0 + j * 34 + (17 if i % 2 else 0)
            if bx + 30 > x0 + w:
                continue
            cr.rectangle(bx + 2, y - h + i * 16 + 2, 30, 12); setc(cr, shade(col, 0.9)); cr.fill()
    ow, oh = w * 0.56, h * 0.58
    cr.move_to(x - ow / 2, y); cr.line_to(x - ow / 2, y - oh + ow / 2)
    cr.arc(x, y - oh + ow / 2, ow / 2, math.pi, 0); cr.line_to(x + ow / 2, y); cr.close_path()
    fs(cr, "#2a1a16", 1.8)
    if fire:
        fire_flames(cr, x, y - 6, ow * 0.7, oh * 0.6)
    rrect(cr, x0 - 18, y - h - 14, w + 36, 16, 3); fs(cr, mantle, 1.8)
    return {"mantle": (x, y - h - 14), "hearth": (x, y)}


def fire_flames(cr, x, y, w, h):
    """Logs and a bright layered fire with glow, base centre (x, y)."""
    glow(cr, x, y - h * 0.4, w * 1.6, "#ffb050", 0.6)
    for sx in (-1, 1):
        cr.save(); cr.translate(x, y - 6); cr.rotate(sx * 0.15)
        rrect(cr, -w * 0.45, -6, w * 0.9, 12, 6); fs(cr, "wood_dk", 1.4)
        cr.restore()
    for scale, col in ((1.0, "#e8542a"), (0.72, "#f59a2a"), (0.45, "#ffe08a")):
        ww, hh = w * 0.5 * scale, h * scale
        cr.move_to(x - ww, y - 8)
        cr.curve_to(x - ww * 1.1, y - hh * 0.5, x - ww * 0.4, y - hh * 0.6, x - ww * 0.3, y - hh)
        cr.curve_to(x - ww * 0.1, y - hh * 0.6, x + ww * 0.1, y - hh * 0.7, x + ww * 0.2, y - hh * 0.85)
        cr.curve_to(x + ww * 0.4, y - hh * 0.5, x + ww * 0.7, y - hh * 0.7, x + ww * 0.6, y - hh * 0.55)
        cr.curve_to(x + ww * 1.1, y - hh * 0.3, x + ww, y - 8, x + ww * 0.8, y - 8)
        cr.close_path(); setc(cr, col); cr.fill()


def stove(cr, x, y, s=1.0, col="#2e2e34", fire=True):
    """A cast-iron wood stove with a pipe going up, feet at (x, y). Returns anchor top."""
    w, h = 110 * s, 130 * s
    for sx in (-1, 1):
        cr.rectangle(x + sx * w * 0.38 - 4 * s, y - 14 * s, 8 * s, 14 * s); fs(cr, col, 1.4)
    rrect(cr, x - w / 2, y - h, w, h - 12 * s, 8 * s); fs(cr, col, 1.8)
    rrect(cr, x - w * 0.32, y - h * 0.6, w * 0.64, h * 0.36, 6 * s); fs(cr, "#1a1214", 1.4)
    if fire:
        fire_flames(cr, x, y - h * 0.26, w * 0.5, h * 0.28)
    for i in range(4):
        line(cr, x - w * 0.28 + i * w * 0.19, y - h * 0.6, x - w * 0.28 + i * w * 0.19, y - h * 0.25, "#4a4a52", 2.5)
    rrect(cr, x - w / 2 - 6 * s, y - h - 6 * s, w + 12 * s, 10 * s, 3 * s); fs(cr, shade(col, 1.2), 1.4)
    cr.rectangle(x + w * 0.1, y - h - 400 * s, 22 * s, 400 * s - 6 * s); fs(cr, col, 1.6)
    return {"top": (x, y - h - 6 * s)}


def door(cr, x, y, w=110, h=210, col="#6a3a22", open_=False, wreath_=True, inside=True):
    """A door in a wall, base centre (x, y); wreath_ hangs a wreath on it. open_=True shows
    the snowy night outside."""
    cr.rectangle(x - w / 2 - 10, y - h - 10, w + 20, h + 10); fs(cr, shade(col, 1.2), 1.8)
    if open_:
        from .core import rng_for
        outside_view(cr, rng_for(int(x * 7 + y)), x - w / 2, y - h, w, h, "night", houses=False)
        cr.rectangle(x - w / 2, y - h, w, h); fs(cr, None, 1.8)
        return
    cr.rectangle(x - w / 2, y - h, w, h); fs(cr, col, 1.8)
    for (px, py, pw, ph) in ((0.12, 0.06, 0.76, 0.38), (0.12, 0.52, 0.76, 0.42)):
        cr.rectangle(x - w / 2 + w * px, y - h + h * py, w * pw, h * ph); fs(cr, shade(col, 0.85), 1.2)
    circle(cr, x + w * 0.36, y - h * 0.48, 4); fs(cr, "gold", 1.0)
    if wreath_:
        from .props import wreath
        wreath(cr, x, y - h * 0.72, w * 0.2)


def shelf(cr, rng, x0, x1, y, items=("jar", "jar", "plate", "jug", "jar"), col="wood"):
    """A wall shelf from x0 to x1 at height y with a row of items standing on it."""
    cr.rectangle(x0, y, x1 - x0, 8); fs(cr, col, 1.6)
    for bx in (x0 + 14, x1 - 22):
        poly(cr, [(bx, y + 8), (bx + 8, y + 8), (bx + 8, y + 28)]); fs(cr, shade(col, 0.8), 1.2)
    n = len(items)
    for i, it in enumerate(items):
        cx = x0 + (x1 - x0) * (i + 0.5) / n
        if it == "jar":
            c = rng.choice(["#c8402e", "#e0a030", "#7a4a8a", "#5a8a3a"])
            rrect(cr, cx - 11, y - 32, 22, 32, 4); fs(cr, "#e8eef0", 1.2)
            rrect(cr, cx - 9, y - 24, 18, 22, 3); setc(cr, c); cr.fill()
            rrect(cr, cx - 12, y - 38, 24, 8, 2); fs(cr, "red" if c != "#c8402e" else "white", 1.0)
        elif it == "plate":
            circle(cr, cx, y - 24, 22); fs(cr, "white", 1.2)
            circle(cr, cx, y - 24, 15); setc(cr, "blue"); cr.set_line_width(2); cr.stroke()
            circle(cr, cx, y - 24, 5); setc(cr, "blue"); cr.fill()
        elif it == "jug":
            from .props import jug
            jug(cr, cx, y, 32)
        elif it == "candle":
            from .props import candle
            candle(cr, cx, y, 28, 8, "white", True)
        elif it == "book":
            for k in range(3):
                cr.rectangle(cx - 14 + k * 9, y - 30 + k * 2, 8, 30 - k * 2)
                fs(cr, rng.choice(["red", "blue", "green", "ochre"]), 1.0)
        elif it == "tin":
            rrect(cr, cx - 14, y - 24, 28, 24, 3); fs(cr, "red", 1.2)
            cr.rectangle(cx - 14, y - 16, 28, 5); setc(cr, "gold"); cr.fill()


def frame_picture(cr, rng, x, y, w, h, kind="landscape", frame="gold_dk"):
    """A framed picture on the wall (top-left (x, y)): a small landscape or a portrait. Which
    landscape (a summer farm, a ship at sea, a lake under birches, flowers in a jug) and whose
    portrait follows from where it hangs, so the walls of the set are not all alike."""
    v = vary(x, y, 11)
    cr.rectangle(x, y, w, h); fs(cr, frame, 1.6)
    ix, iy, iw, ih = x + 6, y + 6, w - 12, h - 12
    cr.save(); cr.rectangle(ix, iy, iw, ih); cr.clip()
    if kind == "portrait":
        bg = ["#6a8a7a", "#7a5a5a", "#5a6a8a", "#8a7a5a"][int(v[0] * 4)]
        vgrad(cr, ix, iy, iw, ih, [(0, bg), (1, shade(bg, 0.6))])
        coat = ["#3a3a50", "#5a2a2a", "#2a4a3a", "#4a3a5a"][int(v[1] * 4)]
        hair = ["#d9d6d0", "#5a3a24", "#b0643a", "#2a2220"][int(v[2] * 4)]
        lady = v[3] < 0.5
        cx, cy, r = ix + iw / 2, iy + ih * 0.4, iw * 0.2
        if lady:
            circle(cr, cx, cy - r * 0.9, r * 0.55); fs(cr, hair, 0.8)
        ellipse(cr, cx, iy + ih, iw * 0.4, ih * 0.4); fs(cr, coat, 1.0)
        if lady:
            poly(cr, [(cx - iw * 0.12, iy + ih * 0.62), (cx + iw * 0.12, iy + ih * 0.62), (cx, iy + ih * 0.8)])
            fs(cr, "white", 0.6)
        circle(cr, cx, cy, r); fs(cr, "skin", 1.0)
        ellipse(cr, cx, cy - r * 0.7, r * 1.05, r * 0.5); fs(cr, hair, 0)
        if not lady and v[4] < 0.6:
            smooth(cr, [(cx - r * 0.8, cy + r * 0.2), (cx + r * 0.8, cy + r * 0.2), (cx + r * 0.5, cy + r * 1.2),
                        (cx, cy + r * 1.5), (cx - r * 0.5, cy + r * 1.2)])
            fs(cr, hair, 0.6)
        for dx in (-r * 0.35, r * 0.35):
            circle(cr, cx + dx, cy - r * 0.05, max(0.8, r * 0.08)); fs(cr, "ink", 0)
    else:
        scene = int(v[0] * 4)
        if scene == 0:
            sky(cr, "day", iy, iy + ih, ix, ix + iw, band=0)
            hills(cr, rng, iy + ih * 0.65, ih * 0.2, "#7aa06a", "#5a8050", ix - 5, ix + iw + 5, bumps=2)
            house(cr, ix + iw * 0.6, iy + ih * 0.8, iw * 0.25, ih * 0.2, "barn", "#4a4650", lw=0.8,
                  windows=1, door=False, snow=False, chimney=False, lit=False)
        elif scene == 1:
            sky(cr, "dawn", iy, iy + ih, ix, ix + iw, band=0)
            vgrad(cr, ix, iy + ih * 0.62, iw, ih * 0.38, [(0, "#5a8ab8"), (1, "#2a4a70")])
            sx, sy = ix + iw * 0.5, iy + ih * 0.66
            poly(cr, [(sx - iw * 0.22, sy), (sx + iw * 0.22, sy), (sx + iw * 0.16, sy + ih * 0.1),
                      (sx - iw * 0.16, sy + ih * 0.1)]); fs(cr, "#7a3a2a", 0.8)
            line(cr, sx, sy, sx, iy + ih * 0.2, "#4a3020", 1.2)
            poly(cr, [(sx + 1, iy + ih * 0.22), (sx + iw * 0.18, sy - ih * 0.06), (sx + 1, sy - ih * 0.06)])
            fs(cr, "#f3ecd8", 0.6)
            poly(cr, [(sx - 1, iy + ih * 0.3), (sx - iw * 0.14, sy - ih * 0.06), (sx - 1, sy - ih * 0.06)])
            fs(cr, "#f3ecd8", 0.6)
        elif scene == 2:
            sky(cr, "day", iy, iy + ih, ix, ix + iw, band=0)
            hills(cr, rng, iy + ih * 0.55, ih * 0.1, "#6a8f6a", "#4a704a", ix - 5, ix + iw + 5, bumps=2)
            ellipse(cr, ix + iw * 0.5, iy + ih * 0.82, iw * 0.42, ih * 0.1); fs(cr, "#6a9ac8", 0.6)
            for k in range(3):
                bx = ix + iw * (0.15 + 0.32 * k)
                line(cr, bx, iy + ih, bx + 1, iy + ih * 0.3, "#f2efe6", 2.0)
                for j in range(3):
                    line(cr, bx - 1, iy + ih * (0.45 + 0.15 * j), bx + 1, iy + ih * (0.45 + 0.15 * j), "#3a3a3a", 1.0)
                circle(cr, bx, iy + ih * 0.32, iw * 0.09); fs(cr, "#8ab86a", 0)
        else:
            vgrad(cr, ix, iy, iw, ih, [(0, "#3a4a5a"), (1, "#2a3440")])
            jx, jy = ix + iw * 0.5, iy + ih * 0.9
            poly(cr, [(jx - iw * 0.12, jy), (jx + iw * 0.12, jy), (jx + iw * 0.09, jy - ih * 0.3),
                      (jx - iw * 0.09, jy - ih * 0.3)]); fs(cr, "#e8e0d0", 0.8)
            for k, c in enumerate(("red", "gold", "#f3e8cf", "red", "#7a9ad0")):
                a = -2.4 + k * 0.4
                fx, fy = jx + math.cos(a) * iw * 0.22, jy - ih * 0.4 + math.sin(a) * ih * 0.22
                line(cr, jx, jy - ih * 0.3, fx, fy, "#4a7a3a", 1.0)
                circle(cr, fx, fy, iw * 0.06); fs(cr, c, 0.6)
    cr.restore()
    cr.rectangle(ix, iy, iw, ih); fs(cr, None, 1.0)


def wall_clock(cr, x, y, s=1.0, col="wood"):
    """A Bornholm-style wall clock with a round face, hanging centred at (x, y)."""
    rrect(cr, x - 26 * s, y - 30 * s, 52 * s, 120 * s, 10 * s); fs(cr, col, 1.6)
    circle(cr, x, y, 20 * s); fs(cr, "cream", 1.4)
    for i in range(12):
        a = i * math.pi / 6
        circle(cr, x + math.cos(a) * 15 * s, y + math.sin(a) * 15 * s, 1.2 * s); setc(cr, "ink"); cr.fill()
    line(cr, x, y, x + 8 * s, y - 8 * s, "ink", 2)
    line(cr, x, y, x, y - 14 * s, "ink", 1.5)
    cr.rectangle(x - 10 * s, y + 30 * s, 20 * s, 50 * s); fs(cr, "#3a2a20", 1.2)
    line(cr, x, y + 30 * s, x + 4 * s, y + 66 * s, "gold", 1.5)
    circle(cr, x + 4 * s, y + 70 * s, 6 * s); fs(cr, "gold", 1.2)


def beams(cr, y=40, col="#5e3a20", posts=(120, 840), bottom=H):
    """Heavy roof beams and posts of a barn or stable interior."""
    cr.rectangle(0, y, W, 26); fs(cr, col, 1.8)
    for px in posts:
        cr.rectangle(px - 14, y, 28, bottom - y); fs(cr, col, 1.8)
        poly(cr, [(px - 14, y + 26), (px - 60, y + 26), (px - 14, y + 72)]); fs(cr, col, 1.6)
        poly(cr, [(px + 14, y + 26), (px + 60, y + 26), (px + 14, y + 72)]); fs(cr, col, 1.6)


def stall(cr, x0, x1, y, h=110, col="wood"):
    """A wooden stall partition (low plank wall with a top rail) from x0 to x1 on floor y."""
    for x in range(int(x0), int(x1), 30):
        cr.rectangle(x, y - h, 30, h); fs(cr, shade(col, 0.9 + 0.1 * ((x // 30) % 2)), 1.2)
    cr.rectangle(x0 - 6, y - h - 10, x1 - x0 + 12, 12); fs(cr, shade(col, 0.75), 1.6)


def bench(cr, x0, x1, y, h=46, col="wood"):
    """A simple wooden bench whose seat top is at y - h above the floor y."""
    for lx in (x0 + 12, x1 - 22):
        cr.rectangle(lx, y - h, 10, h); fs(cr, shade(col, 0.8), 1.4)
    rrect(cr, x0, y - h - 8, x1 - x0, 10, 3); fs(cr, col, 1.6)
    return y - h - 8


def chair(cr, x, y, s=1.0, col="wood", facing="right"):
    """A wooden chair in side view, feet at (x, y); returns the seat anchor."""
    f = -1 if facing == "left" else 1
    lw = 1.6
    sh = 48 * s
    for lx in (-16, 16):
        cr.rectangle(x + lx * s * f - 3 * s, y - sh, 6 * s, sh); fs(cr, shade(col, 0.85), lw)
    cr.rectangle(x - 20 * s * f - 4 * s, y - sh - 56 * s, 8 * s, 56 * s + sh); fs(cr, col, lw)
    for k in range(3):
        cr.rectangle(min(x - 20 * s * f, x - 20 * s * f + 4 * s * f) - 3 * s, y - sh - 50 * s + k * 16 * s, 7 * s, 6 * s)
    rrect(cr, x - 22 * s, y - sh - 6 * s, 44 * s, 8 * s, 2 * s); fs(cr, col, lw)
    return {"seat": (x, y - sh - 6 * s)}


def rocking_chair(cr, x, y, s=1.0, col="wood_dk", facing="right", style=None, cushion=None):
    """A rocking chair in side view (feet/rockers at y); returns the seat anchor.
    style "spindle" (turned spindles under a curved top rail) or "slats" (wide bent slats)
    draws a proper joined chair seen a little from the front: two rockers, turned legs, arm
    rests, a raked back; cushion puts a flat seat cushion of that colour on it."""
    f = -1 if facing == "left" else 1
    if style is not None:
        return _joined_rocker(cr, x, y, s, col, f, style, cushion)
    cr.move_to(x - 40 * s, y - 10 * s); cr.curve_to(x - 10 * s, y + 4 * s, x + 10 * s, y + 4 * s, x + 40 * s, y - 10 * s)
    setc(cr, col); cr.set_line_width(6 * s); cr.set_line_cap(1); cr.stroke()
    for lx in (-22, 22):
        line(cr, x + lx * s, y - 2 * s, x + lx * s * 0.9, y - 50 * s, col, 5 * s)
    line(cr, x - 26 * s * f, y - 50 * s, x - 34 * s * f, y - 130 * s, col, 6 * s)
    for k in range(4):
        line(cr, x - 28 * s * f, y - 70 * s - k * 16 * s, x - 34 * s * f, y - 70 * s - k * 16 * s, col, 0)
    rrect(cr, x - 30 * s, y - 56 * s, 60 * s, 9 * s, 3 * s); fs(cr, col, 1.6)
    rrect(cr, x - 30 * s * f - 6 * s, y - 126 * s, 12 * s, 76 * s, 4 * s); fs(cr, "red", 1.4)
    return {"seat": (x, y - 50 * s)}


def _joined_rocker(cr, x, y, s, col, f, style, cushion):
    lw = 1.6
    lt = shade(col, 1.25)
    dk = shade(col, 0.8)

    def P(px, py):
        return (x + px * s * f, y + py * s)

    def rocker(dx, c):
        pts = [P(-48 + dx, -14), P(-20 + dx, 0), P(20 + dx, 1), P(44 + dx, -8)]
        cr.move_to(*pts[0]); cr.curve_to(*pts[1], *pts[2], *pts[3])
        setc(cr, "ink"); cr.set_line_width(7 * s + 2.4); cr.set_line_cap(1); cr.stroke()
        cr.move_to(*pts[0]); cr.curve_to(*pts[1], *pts[2], *pts[3])
        setc(cr, c); cr.set_line_width(7 * s); cr.stroke()

    # far side of the chair first (offset up and back), then the near side over it
    back_far = [P(-24 + 16, -54 - 6), P(-40 + 16, -150 - 8)]
    rocker(8, dk)
    for lx in (-22, 22):
        limb(cr, [P(lx + 8, -6), P(lx * 0.92 + 8, -56)], 5 * s, dk, 1.3)
    limb(cr, back_far, 6 * s, dk, 1.3)
    # the back: spindles or slats between the seat's back rail and the curved top rail
    if style == "slats":
        for k in range(3):
            yy = -80 - k * 24
            t = (-yy - 54) / 96
            xa, xb = -24 - 16 * t, -24 - 16 * t + 16
            poly(cr, [P(xa, yy), P(xb, yy - 8), P(xb, yy - 20), P(xa, yy - 12)]); fs(cr, lt, 1.3)
    else:
        for k in range(5):
            u = k / 4
            xa, ya = -24 + 16 * u, -56 - 6 * u
            xb, yb = -40 + 16 * u, -148 - 10 * u
            limb(cr, [(P(xa, ya)), P((xa + xb) / 2 - 1, (ya + yb) / 2), P(xb, yb)], 2.8 * s, lt, 1.1)
    # the curved crest rail across the top
    cr.move_to(*P(-44, -148)); cr.curve_to(*P(-40, -162), *P(-28, -168), *P(-22, -160))
    setc(cr, "ink"); cr.set_line_width(9 * s + 2.4); cr.set_line_cap(1); cr.stroke()
    cr.move_to(*P(-44, -148)); cr.curve_to(*P(-40, -162), *P(-28, -168), *P(-22, -160))
    setc(cr, col); cr.set_line_width(9 * s); cr.stroke()
    # near rocker, legs, seat, arm rest and the near back post with a knob
    rocker(0, col)
    for lx in (-22, 22):
        limb(cr, [P(lx, -4), P(lx * 0.92, -54)], 5.5 * s, col, lw)
        circle(cr, *P(lx * 0.96, -28), 3.6 * s); fs(cr, lt, 1.1)
    poly(cr, [P(-30, -58), P(30, -58), P(36, -50), P(-26, -48)]); fs(cr, col, lw)
    poly(cr, [P(-26, -48), P(36, -50), P(36, -46), P(-26, -44)]); fs(cr, dk, 1.2)
    if cushion:
        smooth(cr, [P(-26, -58), P(0, -64), P(28, -62), P(30, -57), P(0, -56), P(-26, -55)]); fs(cr, cushion, 1.3)
    limb(cr, [P(-24, -54), P(-32, -104), P(-40, -150)], 6 * s, col, lw)
    circle(cr, *P(-41, -153), 4.2 * s); fs(cr, lt, 1.2)
    # arm rest on a turned support
    limb(cr, [P(22, -56), P(24, -80)], 4 * s, col, 1.3)
    limb(cr, [P(-28, -90), P(8, -86), P(30, -84)], 5 * s, col, lw)
    circle(cr, *P(31, -84), 3.6 * s); fs(cr, lt, 1.1)
    return {"seat": (x, y - 58 * s)}
