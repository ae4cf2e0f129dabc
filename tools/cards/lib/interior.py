"""Interiors: walls, floors, windows looking out on snow, fireplace, stove, doors, shelves,
frames, rugs, beams and plank walls of barns and stables, benches and chairs."""
import math

from .core import (W, H, PAL, circle, ellipse, fs, glow, limb, line, mix, poly, rrect, setc,
                   shade, smooth, vgrad)
from .nature import bare_tree, fir, far_firs, hills, moon, sky, snowfall, stars
from .buildings import church, house, windmill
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


VIEWS = ("cottage", "church", "barn", "forest", "snowman")


def outside_view(cr, rng, x, y, w, h, kind="night", houses=True, view=None):
    """The little snowy landscape seen through a window (clipped to the rectangle). Each
    window shows its own view, chosen from where it is: a neighbour's cottage, the church, a
    barn, the moon over the forest, or a snowman in the yard (houses=False: no buildings).
    view names one of VIEWS instead, so a card can keep the snowman to itself."""
    if view is not None:
        view = VIEWS.index(view)
    else:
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
                candle=False, houses=True, deco=None, view=None):
    """A window on an inside wall (top-left (x, y)) with a snowy view, cross bars, curtains and
    a sill. deco: "heart" hangs a woven heart in it, "star" a paper star. view: as outside_view."""
    outside_view(cr, rng, x, y, w, h, kind, houses, view)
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
    """A wall shelf from x0 to x1 at height y with a row of items standing on it. Besides jar,
    plate, jug, candle, book and tin: books, pan, spice, linen, plant, toy, horse, radio, teapot,
    cups, bottle, clock and basket, so each room's shelf carries its own things."""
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
        elif it == "books":
            # a row of upright spines with one leaning against them
            cols = ("#7a2a22", "#2a4a6a", "#3a5a3a", "#8a6a2a", "#5a3a5a")
            for k in range(4):
                bh = 30 - (k % 2) * 4
                cr.rectangle(cx - 20 + k * 8, y - bh, 8, bh); fs(cr, cols[k], 1.0)
                line(cr, cx - 20 + k * 8 + 1, y - bh + 5, cx - 20 + k * 8 + 7, y - bh + 5, "gold", 1.0)
            cr.save(); cr.translate(cx + 14, y); cr.rotate(0.35)
            cr.rectangle(0, -28, 8, 28); fs(cr, cols[4], 1.0); cr.restore()
        elif it == "pan":
            # a copper saucepan with a long handle, lid knob catching the light
            line(cr, cx + 12, y - 14, cx + 30, y - 20, "ink", 5)
            line(cr, cx + 12, y - 14, cx + 30, y - 20, "#b8683a", 3)
            rrect(cr, cx - 16, y - 22, 30, 22, 4); fs(cr, "#c8743e", 1.2)
            line(cr, cx - 12, y - 18, cx - 12, y - 5, "#f0b080", 1.6)
            ellipse(cr, cx - 1, y - 23, 17, 4); fs(cr, "#a85a30", 1.1)
            circle(cr, cx - 1, y - 28, 3); fs(cr, "#e0a070", 1.0)
        elif it == "spice":
            # little labelled spice jars (cinnamon, cloves, cardamom) in a row
            for k, c in enumerate(("#8a4a24", "#4a2a1a", "#7a8a3a")):
                sx = cx - 15 + k * 11
                rrect(cr, sx - 5, y - 20, 10, 20, 2); fs(cr, "#e8eef0", 1.0)
                cr.rectangle(sx - 4, y - 14, 8, 12); setc(cr, c); cr.fill()
                cr.rectangle(sx - 4, y - 12, 8, 5); setc(cr, "cream"); cr.fill()
                cr.rectangle(sx - 5.5, y - 24, 11, 5); fs(cr, "red" if k != 1 else "gold", 0.9)
        elif it == "linen":
            # folded tea towels and cloths, red-striped, stacked
            for k, (c, st) in enumerate((("white", "red"), ("cream", "blue"), ("white", "red"), ("#e8d8c0", "green"))):
                yy = y - 7 - k * 7
                rrect(cr, cx - 18 + (k % 2) * 2, yy, 34, 7, 2.5); fs(cr, c, 1.0)
                line(cr, cx - 12 + (k % 2) * 2, yy + 1.5, cx - 12 + (k % 2) * 2, yy + 5.5, st, 1.6)
                line(cr, cx - 9 + (k % 2) * 2, yy + 1.5, cx - 9 + (k % 2) * 2, yy + 5.5, st, 1.0)
        elif it == "plant":
            # a red Christmas star (poinsettia) in a clay pot
            poly(cr, [(cx - 11, y - 20), (cx + 11, y - 20), (cx + 8, y), (cx - 8, y)]); fs(cr, "#b8643a", 1.2)
            cr.rectangle(cx - 12, y - 22, 24, 5); fs(cr, "#c87448", 1.0)
            for k in range(5):
                a = -math.pi / 2 + (k - 2) * 0.6
                lx, ly = cx + math.cos(a) * 15, y - 26 + math.sin(a) * 11
                ellipse(cr, lx, ly, 6, 4); fs(cr, "#2f6a3c", 0.9)
            for k in range(5):
                a = -math.pi / 2 + k * 2 * math.pi / 5
                ellipse(cr, cx + math.cos(a) * 7, y - 34 + math.sin(a) * 6, 5, 3.4); fs(cr, "#c62f2b", 0.9)
            circle(cr, cx, y - 34, 2.4); fs(cr, "gold", 0.6)
        elif it == "toy":
            # a painted wooden nutcracker soldier
            cr.rectangle(cx - 7, y - 12, 14, 12); fs(cr, "#2a3a6a", 1.0)
            cr.rectangle(cx - 8, y - 26, 16, 14); fs(cr, "red", 1.0)
            line(cr, cx, y - 26, cx, y - 12, "gold", 1.2)
            circle(cr, cx, y - 31, 5.5); fs(cr, "skin", 1.0)
            cr.rectangle(cx - 5, y - 30, 10, 3); setc(cr, "white"); cr.fill()
            rrect(cr, cx - 6, y - 46, 12, 12, 2); fs(cr, "black", 1.0)
            circle(cr, cx, y - 40, 1.6); fs(cr, "gold", 0)
        elif it == "horse":
            from .props import toy_horse
            toy_horse(cr, cx - 3, y, 0.52, "red")
        elif it == "radio":
            # an old wooden valve radio with a cloth speaker and a glowing dial
            cr.move_to(cx - 20, y); cr.line_to(cx - 20, y - 22)
            cr.curve_to(cx - 20, y - 40, cx + 20, y - 40, cx + 20, y - 22); cr.line_to(cx + 20, y)
            cr.close_path(); fs(cr, "#7a4a28", 1.3)
            cr.move_to(cx - 14, y - 14); cr.line_to(cx - 14, y - 22)
            cr.curve_to(cx - 14, y - 33, cx + 14, y - 33, cx + 14, y - 22); cr.line_to(cx + 14, y - 14)
            cr.close_path(); fs(cr, "#d8c49a", 0.9)
            for k in range(4):
                line(cr, cx - 9 + k * 6, y - 29 + (k in (0, 3)) * 3, cx - 9 + k * 6, y - 15, "#a08860", 1.0)
            rrect(cr, cx - 12, y - 11, 24, 6, 2); fs(cr, "#f4d890", 0.8)
            for k in (-1, 1):
                circle(cr, cx + k * 15, y - 8, 2.4); fs(cr, "#3a2a1a", 0.6)
        elif it == "teapot":
            from .props import jug
            ellipse(cr, cx, y - 12, 15, 12); fs(cr, "#3a6a8a", 1.2)
            poly(cr, [(cx + 12, y - 12), (cx + 24, y - 24), (cx + 26, y - 22), (cx + 14, y - 6)]); fs(cr, "#3a6a8a", 1.0)
            cr.arc_negative(cx - 16, y - 12, 6, 1.2, -1.2); setc(cr, "ink"); cr.set_line_width(3); cr.stroke()
            ellipse(cr, cx, y - 23, 8, 3); fs(cr, "#3a6a8a", 1.0)
            circle(cr, cx, y - 27, 2.5); fs(cr, "white", 0.8)
            for k in (-6, 0, 6):
                circle(cr, cx + k, y - 12, 2.2); fs(cr, "white", 0)
        elif it == "cups":
            for k in (-1, 1):
                ux = cx + k * 9
                poly(cr, [(ux - 7, y - 14), (ux + 7, y - 14), (ux + 5, y), (ux - 5, y)]); fs(cr, "white", 1.1)
                cr.rectangle(ux - 6, y - 10, 12, 2.5); setc(cr, "red"); cr.fill()
            cr.arc(cx + 17, y - 8, 3.5, -1.4, 1.4); setc(cr, "ink"); cr.set_line_width(1.6); cr.stroke()
        elif it == "bottle":
            # a bottle of red currant juice with a paper cap
            poly(cr, [(cx - 8, y), (cx - 8, y - 24), (cx - 3, y - 32), (cx - 3, y - 40), (cx + 3, y - 40),
                      (cx + 3, y - 32), (cx + 8, y - 24), (cx + 8, y)]); fs(cr, "#8a1e2a", 1.2)
            rrect(cr, cx - 6, y - 18, 12, 9, 1.5); fs(cr, "cream", 0.8)
            cr.rectangle(cx - 4, y - 43, 8, 4); fs(cr, "white", 0.8)
            line(cr, cx - 5, y - 22, cx - 5, y - 4, "white", 1.2, 0.5)
        elif it == "clock":
            # a small carved mantel clock standing on the shelf
            wall_clock(cr, cx, y - 22, 0.55, "wood_dk", style="mantel_stand")
        elif it == "basket":
            from .props import basket
            basket(cr, cx, y, 36, "pinecones")


LANDSCAPES = {"farm": 0, "ship": 1, "birches": 2, "flowers": 3}


PORTRAITS = {
    # bg, coat, hair, lady, beard, extra
    "grandpa": ("#6a8a7a", "#3a3a50", "#d9d6d0", False, True, "bald"),
    "grandma": ("#8a6a6a", "#4a3a5a", "#e2ded6", True, False, "glasses"),
    "girl": ("#7a8aa8", "#b03a30", "#d9a84a", True, False, "plaits"),
    "sailor": ("#5a7a9a", "#24395e", "#5a3a24", False, False, "cap"),
    "bride": ("#8a8a6a", "#f3ecd8", "#7a4a2a", True, False, "veil"),
    "mother": ("#7a5a5a", "#2a5a4a", "#5a3a24", True, False, "pearls"),
    "boy": ("#6a8a9a", "#24395e", "#c98a4a", False, False, "collar"),
}


def _portrait(cr, ix, iy, iw, ih, who):
    bg, coat, hair, lady, beard, extra = PORTRAITS[who]
    vgrad(cr, ix, iy, iw, ih, [(0, bg), (1, shade(bg, 0.6))])
    cx, cy, r = ix + iw / 2, iy + ih * 0.42, min(iw, ih) * 0.2
    if extra == "veil":
        ellipse(cr, cx, cy + r * 0.6, r * 1.7, r * 2.2); fs(cr, "#fbfaf5", 0.6)
    if extra == "plaits":
        for k in (-1, 1):
            limb(cr, [(cx + k * r * 0.85, cy), (cx + k * r * 1.05, cy + r * 1.6)], r * 0.32, hair, 0.7)
            circle(cr, cx + k * r * 1.05, cy + r * 1.7, r * 0.2); fs(cr, "red", 0.5)
    if lady and extra in ("glasses", "veil", "pearls"):
        circle(cr, cx, cy - r * 0.95, r * 0.5); fs(cr, hair, 0.8)
    ellipse(cr, cx, iy + ih, iw * 0.4, ih * 0.4); fs(cr, coat, 1.0)
    if extra == "cap":
        poly(cr, [(cx - iw * 0.1, iy + ih * 0.64), (cx + iw * 0.1, iy + ih * 0.64), (cx, iy + ih * 0.82)])
        fs(cr, "white", 0.6)
        for k in (-1, 1):
            circle(cr, cx + k * iw * 0.14, iy + ih * 0.86, max(1.0, r * 0.1)); fs(cr, "gold", 0)
    elif extra == "collar":
        poly(cr, [(cx - iw * 0.22, iy + ih * 0.66), (cx, iy + ih * 0.86), (cx + iw * 0.22, iy + ih * 0.66),
                  (cx + iw * 0.1, iy + ih * 0.64), (cx, iy + ih * 0.74), (cx - iw * 0.1, iy + ih * 0.64)])
        fs(cr, "white", 0.6)
        poly(cr, [(cx - iw * 0.04, iy + ih * 0.76), (cx + iw * 0.04, iy + ih * 0.76), (cx, iy + ih * 0.84)])
        fs(cr, "red", 0.5)
    elif extra == "pearls":
        for k in range(7):
            a = math.pi * (0.15 + k * 0.7 / 6)
            circle(cr, cx + math.cos(a) * iw * 0.13, iy + ih * 0.6 + math.sin(a) * ih * 0.09, max(0.8, r * 0.09))
            fs(cr, "#f6f2e8", 0.4)
    elif lady:
        cr.arc(cx, iy + ih * 0.63, iw * 0.1, 0, math.pi); fs(cr, "white", 0.6)
    circle(cr, cx, cy, r); fs(cr, "skin", 1.0)
    circle(cr, cx - r * 0.5, cy + r * 0.3, r * 0.18); setc(cr, "cheek", 0.6); cr.fill()
    circle(cr, cx + r * 0.5, cy + r * 0.3, r * 0.18); setc(cr, "cheek", 0.6); cr.fill()
    if extra == "bald":
        for k in (-1, 1):
            ellipse(cr, cx + k * r * 0.9, cy - r * 0.1, r * 0.22, r * 0.4); fs(cr, hair, 0.5)
    elif extra == "cap":
        ellipse(cr, cx, cy - r * 0.75, r * 1.1, r * 0.45); fs(cr, "#24395e", 0.8)
        cr.rectangle(cx - r * 1.1, cy - r * 0.72, r * 2.2, r * 0.2); fs(cr, "#1a2440", 0.6)
        circle(cr, cx, cy - r * 0.82, max(1.0, r * 0.14)); fs(cr, "gold", 0)
        smooth(cr, [(cx - r * 0.5, cy + r * 0.42), (cx, cy + r * 0.3), (cx + r * 0.5, cy + r * 0.42),
                    (cx, cy + r * 0.56)]); fs(cr, hair, 0)
    else:
        ellipse(cr, cx, cy - r * 0.7, r * 1.05, r * 0.5); fs(cr, hair, 0)
    if beard:
        smooth(cr, [(cx - r * 0.85, cy + r * 0.1), (cx - r * 0.3, cy + r * 0.55), (cx + r * 0.3, cy + r * 0.55),
                    (cx + r * 0.85, cy + r * 0.1), (cx + r * 0.6, cy + r * 1.3), (cx, cy + r * 1.7),
                    (cx - r * 0.6, cy + r * 1.3)]); fs(cr, hair, 0.6)
    for dx in (-r * 0.35, r * 0.35):
        circle(cr, cx + dx, cy - r * 0.05, max(0.8, r * 0.08)); fs(cr, "ink", 0)
    if extra == "glasses":
        for dx in (-r * 0.35, r * 0.35):
            circle(cr, cx + dx, cy - r * 0.05, r * 0.24); setc(cr, "ink"); cr.set_line_width(max(0.6, r * 0.06))
            cr.stroke()
    if extra == "veil":
        for k in range(5):
            circle(cr, cx - r * 0.8 + k * r * 0.4, cy - r * 0.95, r * 0.16); fs(cr, ("red", "white")[k % 2], 0.4)


def frame_picture(cr, rng, x, y, w, h, kind="landscape", frame="gold_dk"):
    """A framed picture on the wall (top-left (x, y)): a small landscape or a portrait. Which
    landscape (a summer farm, a ship at sea, a lake under birches, flowers in a jug) and whose
    portrait follows from where it hangs, so the walls of the set are not all alike. kind may
    also name the picture: "farm", "ship", "birches", "flowers", "horse", "village", "sunset",
    "winter", "mill", or a sitter: "grandpa", "grandma", "girl", "sailor", "bride", "mother", "boy"."""
    v = vary(x, y, 11)
    cr.rectangle(x, y, w, h); fs(cr, frame, 1.6)
    ix, iy, iw, ih = x + 6, y + 6, w - 12, h - 12
    cr.save(); cr.rectangle(ix, iy, iw, ih); cr.clip()
    if kind in PORTRAITS:
        _portrait(cr, ix, iy, iw, ih, kind)
    elif kind == "portrait":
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
        scene = int(v[0] * 4) if kind == "landscape" else LANDSCAPES.get(kind, kind)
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
        elif scene == "horse":
            # a chestnut horse in a summer paddock
            sky(cr, "day", iy, iy + ih, ix, ix + iw, band=0)
            vgrad(cr, ix, iy + ih * 0.6, iw, ih * 0.4, [(0, "#8ab06a"), (1, "#5a8048")])
            far_firs(cr, rng, iy + ih * 0.62, ix - 4, ix + iw + 4, (ih * 0.1, ih * 0.2), "#4a6a50")
            from .figures import horse
            horse(cr, ix + iw * 0.46, iy + ih * 0.92, min(iw, ih) * 0.0062, body="#9a5a2e", head="down")
            for k in range(5):
                line(cr, ix + iw * (0.05 + k * 0.2), iy + ih * 0.72, ix + iw * (0.05 + k * 0.2), iy + ih * 0.86,
                     "#f2efe6", 1.6)
            line(cr, ix, iy + ih * 0.76, ix + iw, iy + ih * 0.76, "#f2efe6", 1.2)
        elif scene == "village":
            # a snowy village with a church spire under a night sky
            sky(cr, "night", iy, iy + ih, ix, ix + iw, band=0)
            stars(cr, rng, 14, ix, iy, ix + iw, iy + ih * 0.5, big=1)
            hills(cr, rng, iy + ih * 0.72, ih * 0.06, "snow", "snow_sh", ix - 5, ix + iw + 5, bumps=2)
            church(cr, ix + iw * 0.7, iy + ih * 0.74, iw * 0.2, ih * 0.1, lit=True, lw=0.7)
            for k, (c, rf) in enumerate((("#c8503a", "#4a4650"), ("#e0c890", "#8c3b2e"), ("#7a9ab0", "#5a3a2a"))):
                house(cr, ix + iw * (0.14 + 0.2 * k), iy + ih * (0.86 + 0.03 * (k % 2)), iw * 0.15, ih * 0.13, c,
                      rf, lw=0.7, windows=1, door=False, chimney=False, lit=True, snow=False)
        elif scene == "sunset":
            # a frozen lake at a winter sunset, pink sky and a dark line of firs
            vgrad(cr, ix, iy, iw, ih * 0.62, [(0, "#5a5a8e"), (0.55, "#e49a7a"), (1, "#f6d08a")])
            circle(cr, ix + iw * 0.6, iy + ih * 0.56, ih * 0.1); setc(cr, "#fbe3a0"); cr.fill()
            far_firs(cr, rng, iy + ih * 0.62, ix - 4, ix + iw + 4, (ih * 0.12, ih * 0.28), "#3a3a5a")
            vgrad(cr, ix, iy + ih * 0.62, iw, ih * 0.38, [(0, "#c8b0c8"), (1, "#8a9ac0")])
            line(cr, ix + iw * 0.45, iy + ih * 0.7, ix + iw * 0.75, iy + ih * 0.7, "#fbe3a0", 1.5, 0.8)
            line(cr, ix + iw * 0.52, iy + ih * 0.78, ix + iw * 0.68, iy + ih * 0.78, "#fbe3a0", 1.2, 0.6)
        elif scene == "mill":
            # a white mill on a green rise in high summer
            sky(cr, "day", iy, iy + ih, ix, ix + iw, band=0)
            hills(cr, rng, iy + ih * 0.72, ih * 0.08, "#8ab06a", "#6a9050", ix - 5, ix + iw + 5, bumps=2)
            windmill(cr, ix + iw * 0.58, iy + ih * 0.8, min(iw, ih) * 0.0027, body="#efe8da", snow=False, lit=False,
                     sails_angle=0.6)
            for k in range(3):
                circle(cr, ix + iw * (0.12 + k * 0.08), iy + ih * 0.8, iw * 0.06); fs(cr, "#4a7a3a", 0.6)
        elif scene == "winter":
            # a snowy fir wood by moonlight
            sky(cr, "dusk", iy, iy + ih, ix, ix + iw, band=0)
            circle(cr, ix + iw * 0.75, iy + ih * 0.22, ih * 0.08); setc(cr, "#fbf0c8"); cr.fill()
            hills(cr, rng, iy + ih * 0.7, ih * 0.08, "snow", "snow_sh", ix - 5, ix + iw + 5, bumps=2)
            for k, (fx, fh) in enumerate(((0.2, 0.5), (0.38, 0.38), (0.56, 0.3))):
                fir(cr, ix + iw * fx, iy + ih * 0.84, ih * fh, lw=0.6, tiers=4)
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


def _clock_face(cr, x, y, r, face="cream", roman=False, lw=1.4):
    circle(cr, x, y, r); fs(cr, face, lw)
    for i in range(12):
        a = i * math.pi / 6
        if roman and i % 3 == 0:
            line(cr, x + math.cos(a) * r * 0.62, y + math.sin(a) * r * 0.62,
                 x + math.cos(a) * r * 0.85, y + math.sin(a) * r * 0.85, "ink", max(1.0, r * 0.09))
        else:
            circle(cr, x + math.cos(a) * r * 0.75, y + math.sin(a) * r * 0.75, max(0.7, r * 0.06))
            setc(cr, "ink"); cr.fill()
    line(cr, x, y, x + r * 0.4, y - r * 0.4, "ink", max(1.2, r * 0.1))
    line(cr, x, y, x, y - r * 0.7, "ink", max(1.0, r * 0.075))
    circle(cr, x, y, max(1.0, r * 0.08)); fs(cr, "ink", 0)


def _pendulum(cr, x, y0, length, s, col="gold", bob=6.0):
    line(cr, x, y0, x + 3 * s, y0 + length, col, 1.5)
    circle(cr, x + 3 * s, y0 + length + bob * s * 0.7, bob * s); fs(cr, col, 1.2)


def _chain_weight(cr, x, y0, length, s, kind="cone"):
    """A clock weight hanging on its chain: a pine cone, or a plain brass cylinder."""
    setc(cr, "gold_dk"); cr.set_line_width(1.1); cr.set_dash([2.2 * s, 1.4 * s])
    cr.move_to(x, y0); cr.line_to(x, y0 + length); cr.stroke(); cr.set_dash([])
    wy = y0 + length
    if kind == "cone":
        ellipse(cr, x, wy + 13 * s, 6.5 * s, 13 * s); fs(cr, "#7a4a26", 1.1)
        for k in range(4):
            yy = wy + 4 * s + k * 5.5 * s
            cr.move_to(x - 5.5 * s, yy); cr.curve_to(x - 2 * s, yy + 3 * s, x + 2 * s, yy + 3 * s, x + 5.5 * s, yy)
            setc(cr, "#4a2a16"); cr.set_line_width(1.0); cr.stroke()
    else:
        rrect(cr, x - 4.5 * s, wy, 9 * s, 26 * s, 2 * s); fs(cr, "gold", 1.1)


def wall_clock(cr, x, y, s=1.0, col="wood", style=None):
    """A Bornholm-style wall clock with a round face, hanging centred at (x, y).
    style picks another clock with its face centred at (x, y): "mora" (a painted long-case
    clock with a round belly, standing on the floor about 250*s below the face), "cuckoo"
    (carved chalet with a bird door, leaves and pine-cone weights), "kitchen" (a round enamel
    clock in a red rim), "mantel" (a carved arched clock on a small wall bracket), "plate" (a
    painted plate with the dial in it and brass weights on chains). col tints the wood."""
    if style == "mora":
        _mora_clock(cr, x, y, s, col)
        return
    if style == "cuckoo":
        _cuckoo_clock(cr, x, y, s, col)
        return
    if style == "kitchen":
        circle(cr, x + 2 * s, y + 3 * s, 27 * s); setc(cr, "ink", 0.18); cr.fill()
        circle(cr, x, y, 26 * s); fs(cr, col if col != "wood" else "red", 1.8)
        circle(cr, x - 7 * s, y - 9 * s, 18 * s); setc(cr, "white", 0.18); cr.fill()
        _clock_face(cr, x, y, 20 * s, "white")
        line(cr, x, y, x - 10 * s, y + 11 * s, "red", 1.0)
        return
    if style in ("mantel", "mantel_stand"):
        if style == "mantel":
            # the little carved bracket it stands on
            cr.rectangle(x - 34 * s, y + 30 * s, 68 * s, 7 * s); fs(cr, shade(col, 0.85), 1.5)
            poly(cr, [(x - 16 * s, y + 37 * s), (x + 16 * s, y + 37 * s), (x + 4 * s, y + 58 * s),
                      (x - 4 * s, y + 58 * s)]); fs(cr, shade(col, 0.75), 1.3)
        # a gently arched case with carved shoulders and little ball feet
        for fx in (-22, 22):
            circle(cr, x + fx * s, y + 27 * s, 4 * s); fs(cr, "gold", 1.0)
        cr.move_to(x - 26 * s, y + 26 * s); cr.line_to(x - 26 * s, y - 6 * s)
        cr.curve_to(x - 34 * s, y - 14 * s, x - 22 * s, y - 26 * s, x - 14 * s, y - 24 * s)
        cr.curve_to(x - 10 * s, y - 38 * s, x + 10 * s, y - 38 * s, x + 14 * s, y - 24 * s)
        cr.curve_to(x + 22 * s, y - 26 * s, x + 34 * s, y - 14 * s, x + 26 * s, y - 6 * s)
        cr.line_to(x + 26 * s, y + 26 * s); cr.close_path(); fs(cr, col, 1.6)
        circle(cr, x, y - 30 * s, 3.5 * s); fs(cr, "gold", 1.0)
        cr.rectangle(x - 22 * s, y + 16 * s, 44 * s, 5 * s); fs(cr, shade(col, 1.25), 1.0)
        circle(cr, x, y - 1 * s, 19 * s); fs(cr, "gold", 1.3)
        _clock_face(cr, x, y - 1 * s, 15.5 * s, "cream", roman=True, lw=1.0)
        return
    if style == "plate":
        # a painted plate clock: blue rim with flowers, dial in the middle, weights below
        for k, dx in enumerate((-7, 7)):
            _chain_weight(cr, x + dx * s, y + 20 * s, (46 + 14 * k) * s, s, "brass")
        circle(cr, x, y, 34 * s); fs(cr, "white", 1.6)
        circle(cr, x, y, 30 * s); setc(cr, "blue"); cr.set_line_width(3 * s); cr.stroke()
        for i in range(8):
            a = i * math.pi / 4 + math.pi / 8
            fx, fy = x + math.cos(a) * 26 * s, y + math.sin(a) * 26 * s
            for j in range(4):
                b = j * math.pi / 2 + a
                circle(cr, fx + math.cos(b) * 2.2 * s, fy + math.sin(b) * 2.2 * s, 1.8 * s)
                setc(cr, "red" if i % 2 else "blue"); cr.fill()
        _clock_face(cr, x, y, 17 * s, "cream", lw=1.0)
        return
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


def _mora_clock(cr, x, y, s, col):
    # a painted long-case clock: crown, round-shouldered head, a waist and a full belly, all in
    # soft painted colour with flower garlands
    paint = "#6f8fa0" if col == "wood" else col
    dk, lt = shade(paint, 0.78), shade(paint, 1.22)
    sh = lambda a, b: (x + a * s, y + b * s)
    # belly and foot
    cr.move_to(*sh(-14, 34)); cr.curve_to(*sh(-16, 90), *sh(-36, 150), *sh(-34, 200))
    cr.curve_to(*sh(-34, 226), *sh(-26, 240), *sh(-28, 252)); cr.line_to(*sh(28, 252))
    cr.curve_to(*sh(26, 240), *sh(34, 226), *sh(34, 200)); cr.curve_to(*sh(36, 150), *sh(16, 90), *sh(14, 34))
    cr.close_path(); fs(cr, paint, 1.7)
    rrect(cr, *sh(-32, 248), 64 * s, 10 * s, 2 * s); fs(cr, dk, 1.5)
    # the little pendulum window and painted garland on the belly
    ellipse(cr, *sh(0, 120), 8 * s, 26 * s); fs(cr, "#2e2420", 1.2)
    _pendulum(cr, x, y + 98 * s, 34 * s, s, "gold", 5)
    for k in range(5):
        fx, fy = sh(-16 + k * 8, 178 + (k % 2) * 8 - abs(k - 2) * 4)
        circle(cr, fx, fy, 3.6 * s); fs(cr, "red" if k % 2 == 0 else "cream", 0.7)
        circle(cr, fx, fy, 1.2 * s); fs(cr, "gold", 0)
    for k in (-1, 1):
        ellipse(cr, *sh(k * 10, 196), 5 * s, 2.6 * s); fs(cr, "green_lt", 0.6)
    # head with curved crown and finials
    rrect(cr, *sh(-30, -32), 60 * s, 68 * s, 6 * s); fs(cr, paint, 1.7)
    cr.move_to(*sh(-32, -30)); cr.curve_to(*sh(-26, -52), *sh(-10, -42), *sh(0, -58))
    cr.curve_to(*sh(10, -42), *sh(26, -52), *sh(32, -30)); cr.close_path(); fs(cr, lt, 1.6)
    for k in (-1, 0, 1):
        circle(cr, *sh(k * 28, -58 if k == 0 else -40), 4 * s); fs(cr, "gold", 1.1)
    circle(cr, x, y, 24 * s); fs(cr, dk, 1.4)
    _clock_face(cr, x, y, 20 * s, "white", roman=True)
    for k in (-1, 1):
        circle(cr, *sh(k * 24, 26), 3 * s); fs(cr, "red", 0.8)


def _cuckoo_clock(cr, x, y, s, col):
    # carved chalet-shaped cuckoo clock; weights on long chains so it reads from far off
    wood = "#7a4a28" if col == "wood" else col
    dk = shade(wood, 0.7)
    sh = lambda a, b: (x + a * s, y + b * s)
    for dx, ln in ((-10, 70), (10, 52)):
        _chain_weight(cr, x + dx * s, y + 30 * s, ln * s, s, "cone")
    _pendulum(cr, x, y + 30 * s, 44 * s, s, "gold", 5)
    poly(cr, [sh(-26, 32), sh(26, 32), sh(26, -12), sh(-26, -12)]); fs(cr, wood, 1.6)
    # the carved leaves and a bird on the gable, a little door with the cuckoo peeping
    for k in range(5):
        lx, ly = sh(-28 + k * 14, 34)
        ellipse(cr, lx, ly + 2 * s, 7 * s, 4 * s); fs(cr, shade(wood, 1.15), 1.0)
    poly(cr, [sh(-36, -8), sh(0, -42), sh(36, -8), sh(30, -4), sh(0, -34), sh(-30, -4)]); fs(cr, dk, 1.6)
    poly(cr, [sh(-30, -10), sh(0, -36), sh(30, -10)]); fs(cr, wood, 1.3)
    rrect(cr, *sh(-6, -30), 12 * s, 14 * s, 2 * s); fs(cr, "#2e2420", 1.0)
    circle(cr, *sh(0, -24), 3.6 * s); fs(cr, "#c8a070", 0.9)
    poly(cr, [sh(3, -25), sh(8, -24), sh(3, -22)]); fs(cr, "ochre", 0.6)
    for k in (-1, 1):
        ellipse(cr, *sh(k * 18, -16), 9 * s, 4 * s); fs(cr, "green_dk", 1.0)
    circle(cr, x, y + 8 * s, 17 * s); fs(cr, dk, 1.2)
    _clock_face(cr, x, y + 8 * s, 14 * s, "cream", lw=1.0)
    circle(cr, *sh(0, -44), 5 * s); fs(cr, dk, 1.0)
    poly(cr, [sh(4, -46), sh(10, -44), sh(4, -42)]); fs(cr, "ochre", 0.6)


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


def wall_hanging(cr, x, y, s=1.0, kind="calendar", col="wood"):
    """Something else for a wall, centred at (x, y) like wall_clock: "calendar" (a paper
    Christmas calendar with the days to the 24th), "pans" (copper pans on a rail), "plates"
    (a plate rack), "tapestry" (a woven Christmas hanging on a rod), "sampler" (a framed
    cross-stitch), "barometer" (a carved
    banjo barometer) or "mirror" (an oval mirror in a carved frame)."""
    sh = lambda a, b: (x + a * s, y + b * s)
    if kind == "calendar":
        line(cr, *sh(0, -44), *sh(0, -34), "red", 1.5)
        rrect(cr, *sh(-32, -36), 64 * s, 86 * s, 3 * s); fs(cr, "paper", 1.5)
        rrect(cr, *sh(-32, -36), 64 * s, 28 * s, 3 * s); fs(cr, "red", 1.4)
        from .props import star
        star(cr, *sh(0, -22), 8 * s, "gold", lw=0.8, shine=False)
        for d in range(24):
            cx, cy = sh(-24 + (d % 6) * 9.6, -1 + (d // 6) * 11)
            cr.rectangle(cx - 3.2 * s, cy - 3.2 * s, 6.4 * s, 6.4 * s)
            fs(cr, "red" if d == 23 else ("#c8d6e6" if d < 14 else "white"), 0.6)
            if d < 14:
                line(cr, cx - 2.6 * s, cy + 2.6 * s, cx + 2.6 * s, cy - 2.6 * s, "red", 1.0)
        return
    if kind == "pans":
        line(cr, *sh(-70, -40), *sh(70, -40), "ink", 5)
        line(cr, *sh(-70, -40), *sh(70, -40), "#6a6a72", 3)
        for k, (r, dx) in enumerate(((20, -46), (26, 0), (17, 44))):
            px, py = sh(dx, -40 + 34 + r * 0.8)
            line(cr, px, py - r * s - 30 * s, px, py - r * s, "ink", 5 * s)
            line(cr, px, py - r * s - 30 * s, px, py - r * s, "#b8683a", 3 * s)
            circle(cr, px, sh(0, -36)[1], 3 * s); fs(cr, "#6a6a72", 1.0)
            circle(cr, px, py, r * s); fs(cr, "#c8743e", 1.6)
            circle(cr, px, py, r * s * 0.72); setc(cr, "#a85a30"); cr.set_line_width(1.5); cr.stroke()
            ellipse(cr, px - r * s * 0.35, py - r * s * 0.35, r * s * 0.22, r * s * 0.12); setc(cr, "#f6c8a0"); cr.fill()
        return
    if kind == "plates":
        cr.rectangle(*sh(-70, -44), 140 * s, 8 * s); fs(cr, col, 1.5)
        cr.rectangle(*sh(-70, 30), 140 * s, 10 * s); fs(cr, col, 1.5)
        for k, pc in enumerate(("blue", "red", "blue", "green", "blue")):
            px = x + (-52 + k * 26) * s
            circle(cr, px, y - 2 * s, 17 * s); fs(cr, "white", 1.3)
            circle(cr, px, y - 2 * s, 12 * s); setc(cr, pc); cr.set_line_width(1.6); cr.stroke()
            circle(cr, px, y - 2 * s, 4 * s); setc(cr, pc); cr.fill()
        line(cr, *sh(-70, 16), *sh(70, 16), shade(col, 0.8), 3)
        for bx in (-64, 56):
            poly(cr, [sh(bx, 40), sh(bx + 8, 40), sh(bx + 8, 58)]); fs(cr, shade(col, 0.8), 1.2)
        return
    if kind == "tapestry":
        # a woven hanging: red ground, a Christmas goat and stars, fringe at the bottom
        line(cr, *sh(-52, -46), *sh(52, -46), "ink", 5)
        line(cr, *sh(-52, -46), *sh(52, -46), "wood_lt", 3)
        rrect(cr, *sh(-42, -44), 84 * s, 110 * s, 2 * s); fs(cr, "#b03a2e", 1.5)
        cr.rectangle(*sh(-36, -38), 72 * s, 98 * s); setc(cr, "#f3e8cf"); cr.set_line_width(2 * s); cr.stroke()
        from .props import star, heart
        for k in range(3):
            star(cr, *sh(-22 + k * 22, -24), 6 * s, "#f3e8cf", lw=0.6, shine=False)
        # straw goat
        gc = "#e8c870"
        limb(cr, [sh(-16, 22), sh(14, 22)], 10 * s, gc, 1.0)
        for lx in (-14, -6, 6, 12):
            limb(cr, [sh(lx, 26), sh(lx + 1, 42)], 3 * s, gc, 0.8)
        limb(cr, [sh(14, 20), sh(20, 6)], 6 * s, gc, 0.8)
        ellipse(cr, *sh(23, 6), 6 * s, 4 * s); fs(cr, gc, 0.8)
        cr.move_to(*sh(19, 2)); cr.curve_to(*sh(14, -10), *sh(4, -8), *sh(8, 2))
        setc(cr, gc); cr.set_line_width(2.2 * s); cr.stroke()
        heart(cr, *sh(-22, 0), 9 * s, "#f3e8cf", 0.6)
        for k in range(15):
            fx = x + (-40 + k * 5.7) * s
            line(cr, fx, y + 66 * s, fx, y + 74 * s, "#b03a2e", 1.6)
        return
    if kind == "sampler":
        # a cross-stitch sampler in a plain frame: a house between two firs, hearts above
        rows = ["...............",
                ".r...r...r...r.",
                "...............",
                "..g....r....g..",
                ".ggg..rrr..ggg.",
                "ggggg.rwr.ggggg",
                ".ggg..rrr..ggg.",
                "..b...rbr...b..",
                "...............",
                "rr.rr.rr.rr.rr.",
                ]
        cw = 5.2 * s
        fw, fh = cw * 15 + 12 * s, cw * 10 + 12 * s
        cr.rectangle(x - fw / 2 - 5 * s, y - fh / 2 - 5 * s, fw + 10 * s, fh + 10 * s); fs(cr, col, 1.5)
        cr.rectangle(x - fw / 2, y - fh / 2, fw, fh); fs(cr, "#efe6d0", 1.0)
        cols = {"r": "#b8302a", "g": "#2f6a3c", "b": "#6e4a2e", "w": "#edc64a"}
        for j, row in enumerate(rows):
            for i, ch in enumerate(row):
                if ch == ".":
                    continue
                cx = x - fw / 2 + 6 * s + (i + 0.5) * cw
                cy = y - fh / 2 + 6 * s + (j + 0.5) * cw
                d = cw * 0.38
                line(cr, cx - d, cy - d, cx + d, cy + d, cols[ch], max(1.0, 1.5 * s))
                line(cr, cx - d, cy + d, cx + d, cy - d, cols[ch], max(1.0, 1.5 * s))
        return
    if kind == "barometer":
        # a carved banjo barometer: thermometer in the neck, weather dial in the round body
        rrect(cr, *sh(-9, -60), 18 * s, 62 * s, 8 * s); fs(cr, col, 1.5)
        circle(cr, *sh(0, -62), 10 * s); fs(cr, col, 1.5)
        rrect(cr, *sh(-3, -52), 6 * s, 48 * s, 3 * s); fs(cr, "cream", 1.0)
        line(cr, *sh(0, -30), *sh(0, -7), "red", 2.2 * s)
        circle(cr, *sh(0, -8), 3 * s); fs(cr, "red", 0.8)
        circle(cr, *sh(0, 26), 30 * s); fs(cr, col, 1.6)
        circle(cr, *sh(0, 26), 21 * s); fs(cr, "gold", 1.2)
        circle(cr, *sh(0, 26), 18 * s); fs(cr, "cream", 1.0)
        for k in range(9):
            a = math.pi * (0.85 + k * 0.1625)
            line(cr, x + math.cos(a) * 13 * s, y + 26 * s + math.sin(a) * 13 * s,
                 x + math.cos(a) * 16 * s, y + 26 * s + math.sin(a) * 16 * s, "ink", 1.0)
        line(cr, *sh(0, 26), *sh(9, 16), "ink", 1.6)
        circle(cr, *sh(0, 26), 2 * s); fs(cr, "gold_dk", 0.6)
        return
    if kind == "mirror":
        ellipse(cr, x, y, 36 * s, 48 * s); fs(cr, "gold_dk", 1.6)
        ellipse(cr, x, y, 29 * s, 41 * s); fs(cr, "#b8ccd8", 1.2)
        cr.save(); ellipse(cr, x, y, 29 * s, 41 * s); cr.clip()
        vgrad(cr, x - 30 * s, y - 42 * s, 60 * s, 84 * s, [(0, "#d8e4ec"), (1, "#90a8b8")])
        poly(cr, [sh(-30, 10), sh(10, -42), sh(22, -42), sh(-30, 26)]); setc(cr, "white", 0.35); cr.fill()
        cr.restore()
        ellipse(cr, x, y, 29 * s, 41 * s); fs(cr, None, 1.2)
        for k in range(3):
            ellipse(cr, x + (k - 1) * 10 * s, y - 50 * s + abs(k - 1) * 3 * s, 6 * s, 4 * s); fs(cr, "gold", 1.0)
        from .props import wreath
        return
