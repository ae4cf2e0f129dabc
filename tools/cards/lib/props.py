"""Props: presents, candles, stars, hearts, wreaths, decorated trees, sledges and sleighs,
tables and food, toys, letters, lanterns, farm things."""
import math

from .core import (PAL, circle, ellipse, fs, glow, hexc, limb, line, mix, poly, rrect, setc,
                   shade, smooth)
from .nature import fir


def present(cr, x, y, w, h, col="red", ribbon="gold", lid=True, lw=1.6):
    """A wrapped present, base centre (x, y), with a ribbon cross and bow."""
    x0 = x - w / 2
    cr.rectangle(x0, y - h, w, h); fs(cr, col, lw)
    cr.rectangle(x0 + w * 0.55, y - h, w * 0.45, h); setc(cr, shade(col, 0.82), 0.6); cr.fill()
    if lid:
        cr.rectangle(x0 - 3, y - h - 2, w + 6, min(10, h * 0.2)); fs(cr, col, lw)
    cr.rectangle(x - w * 0.07, y - h - 2, w * 0.14, h + 2); fs(cr, ribbon, lw * 0.6)
    cr.rectangle(x0, y - h * 0.55, w, h * 0.1); fs(cr, ribbon, lw * 0.6)
    for sx in (-1, 1):
        ellipse(cr, x + sx * w * 0.14, y - h - 6, w * 0.14, 5); fs(cr, ribbon, lw * 0.7)
    circle(cr, x, y - h - 4, 3.5); fs(cr, ribbon, lw * 0.7)


def present_pile(cr, rng, x, y, n=5, size=40, cols=None):
    """A heap of n presents of mixed colours around base centre (x, y)."""
    cols = cols or ["red", "green", "blue", "gold", "#8a4a9a", "cream", "#d9623a"]
    ribbons = ["gold", "white", "red", "green_lt"]
    for i in range(n):
        w = size * rng.uniform(0.7, 1.3)
        h = size * rng.uniform(0.6, 1.1)
        px = x + (i - (n - 1) / 2) * size * 0.8 + rng.uniform(-6, 6)
        c = rng.choice(cols)
        present(cr, px, y + rng.uniform(0, 6), w, h, c, rng.choice([r for r in ribbons if r != c]))


def candle(cr, x, y, h=40, w=10, col="candle", lit=True, holder="gold", glow_r=None):
    """A candle standing at (x, y) on a small holder, flame with a warm glow when lit."""
    if lit:
        glow(cr, x, y - h - 8, glow_r or h * 1.6, "warm", 0.45)
    cr.rectangle(x - w / 2, y - h, w, h); fs(cr, col, 1.4)
    cr.rectangle(x - w / 2 + w * 0.6, y - h, w * 0.4, h); setc(cr, shade(col, 0.88), 0.6); cr.fill()
    if holder:
        ellipse(cr, x, y, w * 1.3, w * 0.45); fs(cr, holder, 1.2)
    line(cr, x, y - h, x, y - h - 3, "ink", 1.2)
    if lit:
        cr.move_to(x, y - h - 16 * (w / 10) ** 0.5)
        s = (w / 10) ** 0.5
        cr.curve_to(x + 5 * s, y - h - 8 * s, x + 4 * s, y - h - 2, x, y - h - 2)
        cr.curve_to(x - 4 * s, y - h - 2, x - 5 * s, y - h - 8 * s, x, y - h - 16 * s)
        setc(cr, "#ffb640"); cr.fill()
        ellipse(cr, x, y - h - 6 * s, 1.8 * s, 3.5 * s); setc(cr, "#fff3c0"); cr.fill()


def candlestick(cr, x, y, h=60, col="gold", candle_col="candle", candle_h=40, lit=True):
    """A tall brass candlestick with one candle; foot at (x, y)."""
    ellipse(cr, x, y - 3, 14, 5); fs(cr, col, 1.4)
    cr.rectangle(x - 3, y - h, 6, h - 3); fs(cr, col, 1.4)
    ellipse(cr, x, y - h * 0.5, 6, 3); fs(cr, col, 1.2)
    ellipse(cr, x, y - h, 10, 3.5); fs(cr, col, 1.2)
    candle(cr, x, y - h - 1, candle_h, 9, candle_col, lit, holder=None)


def star(cr, x, y, r, col="gold", points=5, inner=0.45, rot=-math.pi / 2, lw=1.6, shine=True):
    """A solid star (default five-pointed, gold) centred at (x, y)."""
    pts = []
    for i in range(points * 2):
        a = rot + i * math.pi / points
        rr = r if i % 2 == 0 else r * inner
        pts.append((x + math.cos(a) * rr, y + math.sin(a) * rr))
    if shine:
        glow(cr, x, y, r * 2.4, "#fff0b0", 0.35)
    poly(cr, pts); fs(cr, col, lw)
    poly(cr, [(x, y)] + pts[0:2]); setc(cr, shade(col, 1.25), 0.5); cr.fill()


def heart(cr, x, y, size, col="red", lw=1.4):
    """A plain heart centred near (x, y), about `size` wide."""
    s = size / 2
    cr.move_to(x, y + s * 0.9)
    cr.curve_to(x - s * 1.3, y - s * 0.1, x - s * 0.7, y - s * 1.1, x, y - s * 0.45)
    cr.curve_to(x + s * 0.7, y - s * 1.1, x + s * 1.3, y - s * 0.1, x, y + s * 0.9)
    cr.close_path(); fs(cr, col, lw)


def woven_heart(cr, x, y, size, c1="red", c2="white", handle=True, rot=0.0, lw=1.4):
    """A Danish woven paper heart (two coloured lobes, chequered weave), point down at the
    bottom, centred at (x, y), about `size` wide; handle adds a paper hanging loop."""
    r = size * 0.3
    cr.save(); cr.translate(x, y); cr.rotate(math.pi / 4 + rot)
    if handle:
        cr.save(); cr.rotate(-math.pi / 4)
        cr.arc(0, -size * 0.55, size * 0.22, math.pi, 0)
        setc(cr, c1); cr.set_line_width(3); cr.stroke()
        cr.restore()
    # the square of the weave plus two half-round lobes
    sq = r * 2
    cr.rectangle(-r, -r, sq, sq); cr.new_path()
    cr.move_to(-r, r); cr.line_to(-r, -r); cr.arc(0, -r, r, math.pi, 0); cr.line_to(r, r)
    cr.close_path(); setc(cr, c1); cr.fill()
    cr.move_to(-r, -r); cr.line_to(r, -r); cr.arc(r, 0, r, -math.pi / 2, math.pi / 2); cr.line_to(-r, r)
    cr.close_path(); setc(cr, c2); cr.fill()
    n = 3
    cell = sq / n
    for i in range(n):
        for j in range(n):
            cr.rectangle(-r + i * cell, -r + j * cell, cell, cell)
            setc(cr, c1 if (i + j) % 2 == 0 else c2); cr.fill()
    cr.move_to(-r, r); cr.line_to(-r, -r); cr.arc(0, -r, r, math.pi, 0)
    cr.arc(r, 0, r, -math.pi / 2, math.pi / 2); cr.close_path()
    fs(cr, None, lw)
    cr.restore()


def paper_chain(cr, x0, y0, x1, y1, sag=30, cols=("red", "gold", "green", "white"), link=12):
    """A paper chain garland hanging from (x0, y0) to (x1, y1), sagging by `sag`."""
    n = int(math.hypot(x1 - x0, y1 - y0) / (link * 0.9))
    for i in range(n + 1):
        t = i / max(1, n)
        x = x0 + (x1 - x0) * t
        y = y0 + (y1 - y0) * t + sag * 4 * t * (1 - t)
        if i % 2 == 0:
            ellipse(cr, x, y, link * 0.55, link * 0.32)
        else:
            ellipse(cr, x, y, link * 0.2, link * 0.4)
        setc(cr, cols[i % len(cols)]); cr.set_line_width(link * 0.22); cr.stroke()


def flag_garland(cr, x0, y0, x1, y1, sag=20, n=None, size=12):
    """A garland of small Danish flags on a string (a classic Scandinavian tree decoration)."""
    n = n or int(abs(x1 - x0) / (size * 1.6))
    cr.move_to(x0, y0)
    cr.curve_to(x0 + (x1 - x0) / 3, y0 + sag * 1.33, x0 + 2 * (x1 - x0) / 3, y1 + sag * 1.33, x1, y1)
    setc(cr, "#d8cfb8"); cr.set_line_width(1.0); cr.stroke()
    for i in range(1, n):
        t = i / n
        x = x0 + (x1 - x0) * t
        y = y0 + (y1 - y0) * t + sag * 4 * t * (1 - t)
        cr.rectangle(x - size * 0.5, y, size, size * 0.72); setc(cr, "#c8102e"); cr.fill()
        cr.rectangle(x - size * 0.5 + size * 0.3, y, size * 0.13, size * 0.72); setc(cr, "white"); cr.fill()
        cr.rectangle(x - size * 0.5, y + size * 0.3, size, size * 0.13); setc(cr, "white"); cr.fill()


def bauble(cr, x, y, r, col="red"):
    """A glass bauble hanging at (x, y) (the cap at the top)."""
    cr.rectangle(x - r * 0.3, y - r * 0.25, r * 0.6, r * 0.35); fs(cr, "gold", 0.8)
    circle(cr, x, y + r, r); fs(cr, col, 1.0)
    circle(cr, x - r * 0.35, y + r * 0.6, r * 0.28); setc(cr, "white", 0.6); cr.fill()


def xmas_tree(cr, rng, x, y, h, candles=True, hearts=True, flags=True, baubles=True, star_top=True,
              col="fir", snow=False, lit=True, pot=True, shape=None, tiers=None, deco=None, top=None):
    """A decorated Christmas tree standing at (x, y): live candles, woven hearts, Danish flag
    garlands, baubles and a star on top. Returns the fir anchors (top, base, width).
    Giving any of shape ("slim", "full", "tall"), tiers, deco (a tuple from TREE_DECO) or top
    ("star", "spire", "angel", "straw_star", "heart", None) dresses the tree that way instead,
    so trees in different homes need not look alike."""
    if shape is not None or tiers is not None or deco is not None or top is not None:
        return dressed_tree(cr, rng, x, y, h, shape=shape or "classic", tiers=tiers,
                            deco=deco or ("candles", "hearts", "baubles"), top=top or "star",
                            col=col, snow=snow, lit=lit, pot=pot)
    if pot:
        poly(cr, [(x - h * 0.09, y - h * 0.1), (x + h * 0.09, y - h * 0.1), (x + h * 0.07, y), (x - h * 0.07, y)])
        fs(cr, "red_dk", 1.6)
        cr.rectangle(x - h * 0.1, y - h * 0.12, h * 0.2, h * 0.03); fs(cr, "gold", 1.2)
    a = fir(cr, x, y - (h * 0.08 if pot else 0), h * (0.92 if pot else 1.0), col, snow, tiers=5, width=0.66)
    top = a["top"][1]
    base = y - h * 0.1
    if flags:
        for k in range(2):
            ty = top + (base - top) * (0.32 + k * 0.3)
            half = a["width"] / 2 * (0.35 + 0.22 * (k + 1))
            flag_garland(cr, x - half, ty, x + half * 0.9, ty + 26, sag=14, size=h * 0.045)
    spots = []
    n = int(h / 12)
    for i in range(n):
        t = 0.15 + 0.8 * (i + rng.random()) / n   # spread evenly from the top down
        yy = top + (base - top) * t
        half = a["width"] / 2 * t * 0.85
        spots.append((x + rng.uniform(-half, half), yy))
    for i, (sx, sy) in enumerate(spots):
        kind = i % 3
        if kind == 0 and hearts:
            woven_heart(cr, sx, sy, h * 0.07, "red", "white", handle=False)
        elif kind == 1 and baubles:
            bauble(cr, sx, sy, h * 0.018, rng.choice(["red", "gold", "blue_lt", "white"]))
        elif candles:
            candle(cr, sx, sy, h * 0.04, h * 0.012, "white", lit, holder="gold", glow_r=h * 0.08)
    if star_top:
        star(cr, x, top - h * 0.02, h * 0.06, "gold")
    return a


TREE_DECO = ("candles", "red_candles", "hearts", "flags", "baubles", "tinsel", "straw", "chains",
             "lights", "apples", "cookies", "bows", "cones")
TREE_SHAPES = {"classic": (0.66, 5, 1.0), "slim": (0.5, 6, 1.0), "full": (0.82, 4, 0.96),
               "tall": (0.56, 7, 1.0)}


def straw_star(cr, x, y, r, col="#e8c870", lw=1.4, points=8):
    """A Scandinavian straw star: thin straws bound crosswise, tips fanning out."""
    cr.save(); cr.translate(x, y)
    for i in range(points):
        a = i * math.pi / points
        cr.move_to(math.cos(a) * r, math.sin(a) * r); cr.line_to(-math.cos(a) * r, -math.sin(a) * r)
    setc(cr, "ink"); cr.set_line_width(lw * 2.2); cr.set_line_cap(1); cr.stroke()
    for i in range(points):
        a = i * math.pi / points
        cr.move_to(math.cos(a) * r, math.sin(a) * r); cr.line_to(-math.cos(a) * r, -math.sin(a) * r)
    setc(cr, col); cr.set_line_width(lw * 1.1); cr.stroke()
    circle(cr, 0, 0, r * 0.28); setc(cr, "red"); cr.set_line_width(lw); cr.stroke()
    cr.restore()


def tree_angel(cr, x, y, s=1.0):
    """A little paper angel for a tree top, standing on (x, y) with spread wings, about 40*s tall."""
    for sx in (-1, 1):
        smooth(cr, [(x, y - 26 * s), (x + sx * 16 * s, y - 36 * s), (x + sx * 20 * s, y - 24 * s),
                    (x + sx * 8 * s, y - 14 * s)]); fs(cr, "#f6f1e4", 1.2)
    poly(cr, [(x - 4 * s, y - 28 * s), (x + 4 * s, y - 28 * s), (x + 11 * s, y), (x - 11 * s, y)])
    fs(cr, "#f6f1e4", 1.3)
    line(cr, x - 9 * s, y - 4 * s, x + 9 * s, y - 4 * s, "gold", 1.6 * s)
    circle(cr, x, y - 33 * s, 6 * s); fs(cr, "skin", 1.2)
    cr.arc(x, y - 35 * s, 6.5 * s, math.pi * 1.05, math.pi * 1.95); setc(cr, "gold"); cr.set_line_width(3 * s)
    cr.stroke()
    ellipse(cr, x, y - 43 * s, 7 * s, 2.2 * s); setc(cr, "gold"); cr.set_line_width(1.4 * s); cr.stroke()
    glow(cr, x, y - 30 * s, 34 * s, "#fff0b0", 0.3)


def tree_spire(cr, x, y, h):
    """A glass tree-top spire: a pointed finial with two blown bulbs, standing on (x, y)."""
    glow(cr, x, y - h * 0.5, h * 0.9, "#fff0b0", 0.3)
    poly(cr, [(x - h * 0.09, y - h * 0.55), (x, y - h), (x + h * 0.09, y - h * 0.55)]); fs(cr, "#c8324a", 1.2)
    ellipse(cr, x, y - h * 0.42, h * 0.16, h * 0.15); fs(cr, "#c8324a", 1.2)
    ellipse(cr, x, y - h * 0.15, h * 0.1, h * 0.13); fs(cr, "gold", 1.2)
    line(cr, x - h * 0.03, y - h * 0.5, x - h * 0.03, y - h * 0.85, "white", 1.4, 0.7)
    circle(cr, x - h * 0.06, y - h * 0.46, h * 0.04); setc(cr, "white", 0.7); cr.fill()


def _swag(cr, pts_at, y0, y1, sag):
    """The points of a garland hung across the tree front from its left edge at y0 to its right
    edge at y1; pts_at(y) gives the tree's half width there."""
    xl, xr = pts_at(y0), pts_at(y1)
    # tucked in from the silhouette so the ends never hang in the air beside a tier
    mid_l, mid_r = (xl[0] + xl[1]) / 2, (xr[0] + xr[1]) / 2
    xl = (mid_l + (xl[0] - mid_l) * 0.8, 0)
    xr = (0, mid_r + (xr[1] - mid_r) * 0.8)
    out = []
    n = 24
    for i in range(n + 1):
        t = i / n
        out.append((xl[0] + (xr[1] - xl[0]) * t, y0 + (y1 - y0) * t + sag * 4 * t * (1 - t)))
    return out


def dressed_tree(cr, rng, x, y, h, shape="classic", tiers=None, deco=("candles", "hearts", "baubles"),
                 top="star", col="fir", snow=False, lit=True, pot=True):
    """A Christmas tree of a chosen build (shape "classic", "slim", "full", "tall"; tiers)
    dressed with a chosen set of decorations (names from TREE_DECO: live white or red candles,
    woven hearts, flag garlands, baubles, gold tinsel swags, straw stars, paper chains, coloured
    lights, red apples, gingerbread, red ribbon bows, gilded cones) and a chosen top ("star",
    "spire", "angel", "straw_star", "heart" or None). Returns the fir anchors."""
    width, ntiers, _ = TREE_SHAPES.get(shape, TREE_SHAPES["classic"])
    ntiers = tiers or ntiers
    if pot:
        poly(cr, [(x - h * 0.09, y - h * 0.1), (x + h * 0.09, y - h * 0.1), (x + h * 0.07, y), (x - h * 0.07, y)])
        fs(cr, "red_dk", 1.6)
        cr.rectangle(x - h * 0.1, y - h * 0.12, h * 0.2, h * 0.03); fs(cr, "gold", 1.2)
    a = fir(cr, x, y - (h * 0.08 if pot else 0), h * (0.92 if pot else 1.0), col, snow, tiers=ntiers,
            width=width)
    tp = a["top"][1]
    base = y - h * 0.1
    hw = a["width"] / 2

    def half_at(yy):
        # the tiers flare out from a third of the full width just under the top
        t = max(0.0, min(1.0, (yy - tp) / (base - tp)))
        half = hw * min(t * 2.4, 0.38 + 0.6 * t)
        return (x - half, x + half)

    deco = tuple(deco)
    # garlands first, hung in a loose spiral down the tree
    swags = [d for d in deco if d in ("flags", "tinsel", "chains", "lights")]
    nsw = 2 + (1 if h > 300 else 0)
    for k in range(nsw):
        y0 = tp + (base - tp) * (0.26 + k * 0.62 / nsw)
        y1 = y0 + (base - tp) * 0.1
        kind = swags[k % len(swags)] if swags else None
        if kind is None:
            break
        pts = _swag(cr, half_at, y0, y1, h * 0.035)
        if kind == "flags":
            flag_garland(cr, pts[0][0], pts[0][1], pts[-1][0], pts[-1][1], sag=h * 0.035, size=h * 0.045)
        elif kind == "chains":
            paper_chain(cr, pts[0][0], pts[0][1], pts[-1][0], pts[-1][1], sag=h * 0.05, link=max(6, h * 0.028))
        elif kind == "tinsel":
            for off, c, wdt in ((0, "gold_dk", 4.2), (0, "gold", 2.6)):
                cr.move_to(*pts[0])
                for (px, py) in pts[1:]:
                    cr.line_to(px, py)
                setc(cr, c); cr.set_line_width(wdt); cr.set_line_cap(1); cr.stroke()
            for i, (px, py) in enumerate(pts[1:-1]):
                if i % 2 == 0:
                    line(cr, px - 2, py - 2, px + 2, py + 3, "#fff0b0", 1.2, 0.9)
        else:
            cr.move_to(*pts[0])
            for (px, py) in pts[1:]:
                cr.line_to(px, py)
            setc(cr, "#1e3a24"); cr.set_line_width(1.3); cr.stroke()
            for i, (px, py) in enumerate(pts[1:-1:2]):
                c = ("#ffd060", "#ff6a5a", "#80c0ff", "#a0ff90", "#ffa0e0")[i % 5]
                if lit:
                    glow(cr, px, py + 2, h * 0.035, c, 0.55)
                ellipse(cr, px, py + 3, 2.4, 3.2); fs(cr, c, 0.8)
    hangers = [d for d in deco if d not in ("flags", "tinsel", "chains", "lights")]
    spots = []
    n = int(h / (11 if len(hangers) > 2 else 13))
    for i in range(n):
        t = 0.13 + 0.82 * (i + rng.random()) / n
        yy = tp + (base - tp) * t
        xl, xr = half_at(yy)
        u = rng.uniform(-1, 1)   # pushed out towards the tips, where ornaments hang
        spots.append((x + math.copysign(abs(u) ** 0.6, u) * (xr - x) * 0.86, yy))
    for i, (sx, sy) in enumerate(spots):
        if not hangers:
            break
        kind = hangers[i % len(hangers)]
        if kind in ("candles", "red_candles"):
            candle(cr, sx, sy, h * 0.04, h * 0.012, "white" if kind == "candles" else "red", lit,
                   holder="gold", glow_r=h * 0.08)
        elif kind == "hearts":
            woven_heart(cr, sx, sy, h * 0.065, "red", rng.choice(["white", "white", "green"]), handle=False)
        elif kind == "baubles":
            bauble(cr, sx, sy, h * 0.02, rng.choice(["red", "gold", "blue_lt", "white", "#8a4a9a"]))
        elif kind == "straw":
            line(cr, sx, sy - h * 0.02, sx, sy, "#c8a050", 1.0)
            straw_star(cr, sx, sy + h * 0.025, h * 0.028, lw=1.0)
        elif kind == "apples":
            line(cr, sx, sy - h * 0.012, sx, sy, "ink", 1.0)
            circle(cr, sx, sy + h * 0.014, h * 0.016); fs(cr, rng.choice(["red", "#b5281f", "#d9472a"]), 1.1)
            circle(cr, sx - h * 0.005, sy + h * 0.009, h * 0.005); setc(cr, "white", 0.6); cr.fill()
            line(cr, sx, sy - h * 0.002, sx + h * 0.006, sy - h * 0.008, "green_dk", 1.4)
        elif kind == "cookies":
            line(cr, sx, sy - h * 0.015, sx, sy, "white", 1.0)
            if i % 2:
                heart(cr, sx, sy + h * 0.015, h * 0.04, "#b06a32", 1.1)
            else:
                star(cr, sx, sy + h * 0.015, h * 0.022, "#b06a32", lw=1.1, shine=False)
            cr.arc(sx, sy + h * 0.012, h * 0.009, 0.2, math.pi - 0.2); setc(cr, "white"); cr.set_line_width(1.2)
            cr.stroke()
        elif kind == "bows":
            for sgn in (-1, 1):
                poly(cr, [(sx, sy), (sx + sgn * h * 0.022, sy - h * 0.012), (sx + sgn * h * 0.022, sy + h * 0.012)])
                fs(cr, "red", 1.0)
                poly(cr, [(sx, sy), (sx + sgn * h * 0.014, sy + h * 0.03), (sx + sgn * h * 0.004, sy + h * 0.032)])
                fs(cr, "red", 1.0)
            circle(cr, sx, sy, h * 0.006); fs(cr, "red_dk", 1.0)
        elif kind == "cones":
            line(cr, sx, sy - h * 0.01, sx, sy, "gold_dk", 1.0)
            ellipse(cr, sx, sy + h * 0.018, h * 0.01, h * 0.019); fs(cr, "gold", 1.1)
            for k in range(3):
                line(cr, sx - h * 0.008, sy + h * (0.01 + k * 0.008), sx + h * 0.008, sy + h * (0.012 + k * 0.008),
                     "gold_dk", 0.9)
    tx, ty = x, tp - h * 0.01
    if top == "star":
        star(cr, tx, ty - h * 0.01, h * 0.06, "gold")
    elif top == "spire":
        tree_spire(cr, tx, ty + h * 0.04, h * 0.19)
    elif top == "angel":
        tree_angel(cr, tx, ty + h * 0.03, h / 300)
    elif top == "straw_star":
        glow(cr, tx, ty - h * 0.03, h * 0.12, "#fff0b0", 0.35)
        straw_star(cr, tx, ty - h * 0.03, h * 0.055, lw=1.6)
    elif top == "heart":
        woven_heart(cr, tx, ty - h * 0.03, h * 0.09, "red", "white", handle=False)
    return a


def wreath(cr, x, y, r, bow="red", berries=True, candles=0, col="green_dk"):
    """A round evergreen wreath (door wreath) centred at (x, y), radius r, with a bow."""
    for i in range(28):
        a = i / 28 * 2 * math.pi
        ellipse(cr, x + math.cos(a) * r, y + math.sin(a) * r, r * 0.28, r * 0.2)
        setc(cr, shade(col, 1.0 + (i % 3) * 0.15)); cr.fill()
    circle(cr, x, y, r * 1.22); circle(cr, x, y, r * 0.72)
    setc(cr, "ink"); cr.set_line_width(1.0); cr.stroke()
    if berries:
        for i in range(9):
            a = i / 9 * 2 * math.pi + 0.3
            circle(cr, x + math.cos(a) * r * 1.02, y + math.sin(a) * r * 1.02, r * 0.08); fs(cr, "red", 0.8)
    by = y + r
    for sx in (-1, 1):
        poly(cr, [(x, by), (x + sx * r * 0.5, by - r * 0.25), (x + sx * r * 0.5, by + r * 0.25)]); fs(cr, bow, 1.2)
        poly(cr, [(x, by), (x + sx * r * 0.3, by + r * 0.7), (x + sx * r * 0.12, by + r * 0.75)]); fs(cr, bow, 1.2)
    circle(cr, x, by, r * 0.12); fs(cr, bow, 1.2)


def advent_wreath(cr, x, y, w, lit=4, ribbon="red"):
    """A table advent wreath in side view (base centre (x, y), width w) with four candles,
    the first `lit` of them burning."""
    for i in range(22):
        t = i / 21
        ellipse(cr, x - w / 2 + w * t, y - 6 + math.sin(t * math.pi * 6) * 2, w * 0.07, w * 0.05)
        setc(cr, "green_dk" if i % 2 else "green"); cr.fill()
    for i in range(4):
        cx = x - w * 0.36 + i * w * 0.24
        candle(cr, cx, y - 8 - (i % 2) * 4, w * 0.28, w * 0.07, "white" if ribbon == "red" else "red", i < lit, holder=None)
    for i in range(5):
        circle(cr, x - w * 0.4 + i * w * 0.2, y - 4, w * 0.03); fs(cr, "red", 0.8)
    ellipse(cr, x, y, w * 0.55, w * 0.08); setc(cr, "green_dk"); cr.set_line_width(1.0); cr.stroke()


def sledge(cr, x, y, s=1.0, col="red", runners="#4a4a55", load=None, facing="right"):
    """A child's wooden sledge (about 110*s long), base centre (x, y). load: None or a colour
    list for a few presents on it. Returns anchors seat and rope (front end)."""
    f = -1 if facing == "left" else 1
    lw = 1.6
    cr.move_to(x - 50 * s * f, y - 2)
    cr.line_to(x + 42 * s * f, y - 2)
    cr.curve_to(x + 58 * s * f, y - 2, x + 60 * s * f, y - 18 * s, x + 50 * s * f, y - 20 * s)
    setc(cr, "ink"); cr.set_line_width(5 * s + 2); cr.set_line_cap(1); cr.stroke()
    cr.move_to(x - 50 * s * f, y - 2); cr.line_to(x + 42 * s * f, y - 2)
    cr.curve_to(x + 58 * s * f, y - 2, x + 60 * s * f, y - 18 * s, x + 50 * s * f, y - 20 * s)
    setc(cr, runners); cr.set_line_width(5 * s); cr.stroke()
    for px in (-36, -6, 26):
        cr.rectangle(x + px * s * f - 3 * s, y - 20 * s, 6 * s, 18 * s); fs(cr, shade(col, 0.8), lw)
    rrect(cr, x - 54 * s, y - 26 * s, 104 * s, 9 * s, 3 * s); fs(cr, col, lw)
    if load:
        for i, c in enumerate(load):
            present(cr, x + (-30 + i * 28) * s * f, y - 26 * s, 24 * s, 22 * s, c, "gold")
    return {"seat": (x, y - 26 * s), "rope": (x + 50 * s * f, y - 20 * s)}


def sleigh(cr, x, y, s=1.0, col="red", trim="gold", facing="right", sack=True, runners="gold"):
    """Santa's sleigh: curled runners, a high curved back, gold trim (about 190*s long).
    Base centre (x, y). Returns anchors seat (where Santa sits), front, sack, back."""
    P = (lambda px, py: (x + (px if facing != "left" else -px) * s, y + py * s))
    lw = 1.8
    cr.save(); cr.translate(x, y); cr.scale(s if facing != "left" else -s, s)
    cr.move_to(-95, -4); cr.line_to(70, -4)
    cr.curve_to(100, -4, 108, -30, 90, -36); cr.curve_to(80, -40, 74, -30, 84, -26)
    setc(cr, "ink"); cr.set_line_width(8); cr.set_line_cap(1); cr.stroke()
    cr.move_to(-95, -4); cr.line_to(70, -4)
    cr.curve_to(100, -4, 108, -30, 90, -36); cr.curve_to(80, -40, 74, -30, 84, -26)
    setc(cr, runners); cr.set_line_width(5); cr.stroke()
    for px in (-60, 0, 50):
        cr.rectangle(px - 3, -24, 6, 20); fs(cr, "#6a5020", 1.4)
    if sack:
        smooth(cr, [(-80, -60), (-60, -110), (-36, -100), (-30, -64)])
        fs(cr, "#9a6a3a", lw)
        for c, px, py in (("green", -66, -108), ("gold", -48, -112), ("blue", -58, -118)):
            present(cr, px, py + 12, 16, 14, c, "red")
    smooth(cr, [(-82, -24), (-88, -60), (-100, -90), (-90, -106), (-74, -98), (-72, -80),
                (-66, -62), (-20, -56), (30, -56), (60, -64), (74, -84), (92, -84), (90, -62),
                (72, -36), (56, -24)], t=0.45)
    fs(cr, col, lw)
    cr.move_to(-88, -96); cr.curve_to(-82, -94, -80, -86, -86, -82)
    setc(cr, trim); cr.set_line_width(3); cr.stroke()
    cr.move_to(84, -78); cr.curve_to(90, -74, 86, -66, 80, -68)
    setc(cr, trim); cr.set_line_width(3); cr.stroke()
    cr.move_to(-76, -30); cr.curve_to(-40, -26, 30, -26, 62, -30)
    setc(cr, trim); cr.set_line_width(3.5); cr.stroke()
    for px in (-40, 0, 40):
        circle(cr, px, -40, 5); fs(cr, trim, 1.2)
    cr.restore()
    return {"seat": P(-30, -50), "front": P(70, -50), "sack": P(-60, -100), "back": P(-95, -60)}


def table(cr, x0, x1, y, h=90, cloth="white", cloth_hem="red", wood="wood", legs=True, drape=40):
    """A table whose top surface is the line y from x0 to x1, with a hanging tablecloth
    (cloth=None for bare wood). Returns the top y so food can be put on it."""
    lw = 1.8
    if legs:
        for lx in (x0 + 18, x1 - 30):
            cr.rectangle(lx, y, 12, h); fs(cr, shade(wood, 0.8), lw)
    cr.rectangle(x0 - 6, y - 8, x1 - x0 + 12, 12); fs(cr, wood, lw)
    if cloth:
        cr.move_to(x0 - 10, y - 6); cr.line_to(x1 + 10, y - 6); cr.line_to(x1 + 14, y + drape)
        k = 16
        for i in range(k, -1, -1):
            px = x0 - 14 + (x1 - x0 + 28) * i / k
            cr.line_to(px, y + drape + (4 if i % 2 else 0))
        cr.close_path(); fs(cr, cloth, lw)
        # the soft folds of the hanging cloth
        for i in range(1, int((x1 - x0) / 46) + 1):
            fx = x0 + i * 46 - 10
            line(cr, fx, y + 2, fx - 3, y + drape - 2, shade(cloth, 0.86), 1.4)
        if cloth_hem:
            cr.rectangle(x0 - 12, y + drape - 12, x1 - x0 + 24, 5); setc(cr, cloth_hem); cr.fill()
            for i in range(int((x1 - x0) / 24)):
                heart(cr, x0 + 10 + i * 24, y + drape - 20, 7, cloth_hem, 0)
    return y - 6


def plate(cr, x, y, w=50, col="white", rim="blue_lt"):
    """An empty plate seen from the side, on the surface at y."""
    ellipse(cr, x, y - 3, w / 2, w * 0.12); fs(cr, col, 1.2)
    ellipse(cr, x, y - 4, w * 0.34, w * 0.07); setc(cr, rim, 0.8); cr.set_line_width(1.2); cr.stroke()


def roast(cr, x, y, w=120, kind="duck"):
    """A golden roast on a platter (kind "duck"/"goose" or "pork" with crackling stripes)."""
    ellipse(cr, x, y - 4, w * 0.62, w * 0.12); fs(cr, "white", 1.4)
    ellipse(cr, x, y - 6, w * 0.5, w * 0.08); setc(cr, "blue_lt", 0.7); cr.set_line_width(1.2); cr.stroke()
    if kind == "pork":
        rrect(cr, x - w * 0.4, y - w * 0.32, w * 0.8, w * 0.3, w * 0.1); fs(cr, "#c8803e", 1.6)
        for i in range(8):
            px = x - w * 0.35 + i * w * 0.1
            line(cr, px, y - w * 0.32, px + 4, y - w * 0.04, "#8a4a1e", 1.6)
    else:
        smooth(cr, [(x - w * 0.42, y - w * 0.12), (x - w * 0.3, y - w * 0.36), (x + w * 0.1, y - w * 0.42),
                    (x + w * 0.4, y - w * 0.26), (x + w * 0.38, y - w * 0.08), (x, y - w * 0.05)])
        fs(cr, "#c98038", 1.6)
        ellipse(cr, x - w * 0.06, y - w * 0.3, w * 0.2, w * 0.07); setc(cr, "#e8b060", 0.7); cr.fill()
        for sx in (-1, 1):
            limb(cr, [(x + sx * w * 0.3, y - w * 0.18), (x + sx * w * 0.48, y - w * 0.3)], w * 0.06, "#c98038", 1.2)
            circle(cr, x + sx * w * 0.5, y - w * 0.31, w * 0.035); fs(cr, "white", 1.0)
    for i in range(5):
        circle(cr, x - w * 0.5 + i * w * 0.25, y - w * 0.08, w * 0.035); fs(cr, "green_lt", 0.8)


def bowl(cr, x, y, w=60, col="white", content="rice", pattern="blue"):
    """A bowl on the surface at y; content "rice" (rice pudding with cinnamon and butter),
    "potatoes", "cabbage" (red cabbage), "porridge", "apples" or None."""
    if content:
        fill = {"rice": "#f4ecd8", "porridge": "#e9d4a4", "potatoes": "#f0d890",
                "cabbage": "#8a2a5a", "apples": "red", "nuts": "#a0703a"}.get(content, content)
        if content in ("potatoes", "apples", "nuts"):
            for i in range(5):
                circle(cr, x - w * 0.28 + i * w * 0.14, y - w * 0.38 - (i % 2) * w * 0.06, w * 0.11)
                fs(cr, fill, 1.0)
        else:
            ellipse(cr, x, y - w * 0.38, w * 0.44, w * 0.12); fs(cr, fill, 1.0)
            if content == "rice":
                ellipse(cr, x, y - w * 0.4, w * 0.08, w * 0.04); setc(cr, "#f2c94c"); cr.fill()
                for i in range(6):
                    circle(cr, x - w * 0.25 + i * w * 0.1, y - w * 0.37 - (i % 2) * 2, 1.2)
                    setc(cr, "#8a4a1e"); cr.fill()
    cr.move_to(x - w / 2, y - w * 0.38)
    cr.curve_to(x - w / 2, y, x + w / 2, y, x + w / 2, y - w * 0.38)
    cr.close_path(); fs(cr, col, 1.4)
    if pattern:
        cr.move_to(x - w * 0.42, y - w * 0.24); cr.curve_to(x - w * 0.2, y - w * 0.16, x + w * 0.2, y - w * 0.16, x + w * 0.42, y - w * 0.24)
        setc(cr, pattern); cr.set_line_width(2); cr.stroke()


def pot(cr, x, y, w=70, col="#3a3a42", steam=True, content=None):
    """A cooking pot with two handles on the surface at y, optional steam."""
    for sx in (-1, 1):
        ellipse(cr, x + sx * w * 0.52, y - w * 0.45, w * 0.1, w * 0.05); fs(cr, col, 1.2)
    rrect(cr, x - w / 2, y - w * 0.6, w, w * 0.6, w * 0.08); fs(cr, col, 1.6)
    ellipse(cr, x, y - w * 0.6, w / 2, w * 0.1); fs(cr, content or shade(col, 0.7), 1.4)
    if steam:
        for i in range(3):
            cr.move_to(x - w * 0.2 + i * w * 0.2, y - w * 0.7)
            cr.curve_to(x - w * 0.3 + i * w * 0.2, y - w * 0.9, x - w * 0.1 + i * w * 0.2, y - w, x - w * 0.2 + i * w * 0.2, y - w * 1.2)
            setc(cr, "white", 0.55); cr.set_line_width(3); cr.stroke()


def jug(cr, x, y, h=50, col="white", band="blue"):
    """A milk/juice jug on the surface at y."""
    cr.move_to(x + h * 0.25, y - h * 0.75); cr.curve_to(x + h * 0.55, y - h * 0.75, x + h * 0.55, y - h * 0.3, x + h * 0.25, y - h * 0.3)
    setc(cr, "ink"); cr.set_line_width(h * 0.08 + 2); cr.stroke()
    cr.move_to(x + h * 0.25, y - h * 0.75); cr.curve_to(x + h * 0.55, y - h * 0.75, x + h * 0.55, y - h * 0.3, x + h * 0.25, y - h * 0.3)
    setc(cr, col); cr.set_line_width(h * 0.08); cr.stroke()
    poly(cr, [(x - h * 0.3, y - h), (x + h * 0.25, y - h), (x + h * 0.3, y), (x - h * 0.3, y), (x - h * 0.38, y - h * 1.02)])
    fs(cr, col, 1.4)
    cr.rectangle(x - h * 0.29, y - h * 0.55, h * 0.57, h * 0.1); setc(cr, band); cr.fill()


def glass(cr, x, y, h=26, drink="#b02a3a"):
    """A drinking glass (of juice or gløgg) on the surface at y."""
    poly(cr, [(x - h * 0.28, y - h), (x + h * 0.28, y - h), (x + h * 0.22, y), (x - h * 0.22, y)])
    setc(cr, "white", 0.4); cr.fill_preserve()
    setc(cr, "ink"); cr.set_line_width(1.1); cr.stroke()
    poly(cr, [(x - h * 0.26, y - h * 0.6), (x + h * 0.26, y - h * 0.6), (x + h * 0.22, y - 1), (x - h * 0.22, y - 1)])
    setc(cr, drink, 0.85); cr.fill()


def cake(cr, x, y, w=70, col="#f4d9b0", icing="white", berries="red", kind="round"):
    """A cake or a tall layered kransekage-style cake (kind "ring") on the surface at y."""
    if kind == "ring":
        for i in range(7):
            ww = w * (1 - i * 0.12)
            ellipse(cr, x, y - i * w * 0.1 - w * 0.05, ww / 2, w * 0.06); fs(cr, "#c98a4a", 1.2)
            cr.move_to(x - ww / 2, y - i * w * 0.1 - w * 0.05)
            for k in range(6):
                cr.line_to(x - ww / 2 + ww * (k + 0.5) / 6, y - i * w * 0.1 - w * (0.02 if k % 2 else 0.08))
            setc(cr, "white"); cr.set_line_width(1.5); cr.stroke()
        return
    ellipse(cr, x, y - 2, w * 0.62, w * 0.1); fs(cr, "white", 1.2)
    cr.rectangle(x - w / 2, y - w * 0.45, w, w * 0.42); fs(cr, col, 1.4)
    ellipse(cr, x, y - w * 0.45, w / 2, w * 0.1); fs(cr, icing, 1.4)
    for i in range(7):
        dx = x - w / 2 + w * (i + 0.5) / 7
        ellipse(cr, dx, y - w * 0.38 + (i % 2) * 3, w * 0.045, w * 0.06); setc(cr, icing); cr.fill()
    if berries:
        for i in range(5):
            circle(cr, x - w * 0.3 + i * w * 0.15, y - w * 0.49, w * 0.04); fs(cr, berries, 0.8)


def cookies(cr, rng, x, y, w=70, kind="mixed"):
    """A plate of Christmas biscuits (ginger hearts, stars, round ones) on the surface at y."""
    ellipse(cr, x, y - 3, w / 2, w * 0.11); fs(cr, "white", 1.2)
    for i in range(7):
        cx = x - w * 0.35 + i * w * 0.115
        cy = y - 8 - (i % 3) * 5
        k = i % 3
        if k == 0:
            heart(cr, cx, cy, w * 0.17, "#b87238", 1.0)
        elif k == 1:
            star(cr, cx, cy, w * 0.09, "#d8a050", lw=1.0, shine=False)
        else:
            circle(cr, cx, cy, w * 0.07); fs(cr, "#c98a4a", 1.0)
        circle(cr, cx, cy, w * 0.015); setc(cr, "white"); cr.fill()


def bread(cr, x, y, w=70, col="#c98a4a"):
    """A loaf of bread (plaited top) on the surface at y."""
    smooth(cr, [(x - w / 2, y), (x - w * 0.45, y - w * 0.25), (x, y - w * 0.4), (x + w * 0.45, y - w * 0.25), (x + w / 2, y)])
    fs(cr, col, 1.4)
    for i in range(4):
        cr.arc(x - w * 0.3 + i * w * 0.2, y - w * 0.2, w * 0.1, math.pi * 1.1, math.pi * 1.9)
        setc(cr, shade(col, 0.7)); cr.set_line_width(1.4); cr.stroke()


def letter(cr, x, y, w=60, h=80, angle=0.0, col="paper", lines=True, heart_mark=False, rng=None):
    """A handwritten wish-list letter (a sheet with scribbled lines), centred at (x, y)."""
    cr.save(); cr.translate(x, y); cr.rotate(angle)
    poly(cr, [(-w / 2, -h / 2), (w / 2 - 8, -h / 2), (w / 2, -h / 2 + 8), (w / 2, h / 2), (-w / 2, h / 2)])
    fs(cr, col, 1.3)
    poly(cr, [(w / 2 - 8, -h / 2), (w / 2 - 8, -h / 2 + 8), (w / 2, -h / 2 + 8)]); fs(cr, shade(col, 0.85), 1.0)
    if lines:
        for i in range(int(h / 11) - 1):
            yy = -h / 2 + 10 + i * 10
            ln = w * (0.55 + 0.3 * ((i * 7) % 5) / 5)
            cr.move_to(-w / 2 + 6, yy)
            k = int(ln / 5)
            for j in range(k):
                cr.line_to(-w / 2 + 6 + j * 5 + 2.5, yy - 1.6 * (1 if j % 2 else -1))
            setc(cr, "blue_dk", 0.75); cr.set_line_width(1.0); cr.stroke()
    if heart_mark:
        heart(cr, w * 0.25, h * 0.32, 10, "red", 0.8)
    cr.restore()


def scroll(cr, x, y, w=70, h=110, angle=0.0):
    """Santa's long list: a paper scroll with rolled ends and lines of names."""
    cr.save(); cr.translate(x, y); cr.rotate(angle)
    cr.rectangle(-w / 2, -h / 2, w, h); fs(cr, "paper", 1.4)
    for yy in (-h / 2, h / 2):
        rrect(cr, -w / 2 - 4, yy - 6, w + 8, 12, 6); fs(cr, shade("paper", 0.9), 1.4)
    for i in range(int(h / 10) - 2):
        yy = -h / 2 + 12 + i * 10
        line(cr, -w / 2 + 8, yy, w / 2 - 8 - (i * 13 % 20), yy, "ink", 1.0, 0.55)
        circle(cr, w / 2 - 8, yy, 1.8); setc(cr, "red" if i % 3 else "green"); cr.fill()
    cr.restore()


def sack(cr, x, y, s=1.0, col="#9a6a3a", toys=True):
    """A big sack of gifts standing at (x, y), toys peeking out when toys=True."""
    lw = 1.8
    if toys:
        present(cr, x - 14 * s, y - 78 * s, 22 * s, 20 * s, "red", "gold")
        teddy(cr, x + 12 * s, y - 72 * s, 0.5 * s)
    smooth(cr, [(x - 40 * s, y), (x - 44 * s, y - 40 * s), (x - 24 * s, y - 78 * s), (x + 24 * s, y - 80 * s),
                (x + 44 * s, y - 40 * s), (x + 40 * s, y)])
    fs(cr, col, lw)
    cr.move_to(x - 26 * s, y - 70 * s); cr.curve_to(x - 8 * s, y - 62 * s, x + 8 * s, y - 62 * s, x + 26 * s, y - 72 * s)
    setc(cr, "red"); cr.set_line_width(4 * s); cr.stroke()
    for i in range(3):
        cr.move_to(x - 30 * s + i * 22 * s, y - 10 * s); cr.line_to(x - 20 * s + i * 22 * s, y - 50 * s)
        setc(cr, shade(col, 0.8)); cr.set_line_width(1.2); cr.stroke()


def teddy(cr, x, y, s=1.0, col="#b07a44"):
    """A teddy bear sitting at (x, y), about 60*s tall."""
    lw = max(1.0, 1.6 * s)
    for sx in (-1, 1):
        ellipse(cr, x + sx * 12 * s, y - 5 * s, 9 * s, 6 * s); fs(cr, col, lw)
        ellipse(cr, x + sx * 18 * s, y - 26 * s, 6 * s, 10 * s); fs(cr, col, lw)
    ellipse(cr, x, y - 20 * s, 16 * s, 19 * s); fs(cr, col, lw)
    ellipse(cr, x, y - 16 * s, 9 * s, 11 * s); setc(cr, shade(col, 1.3)); cr.fill()
    for sx in (-1, 1):
        circle(cr, x + sx * 11 * s, y - 57 * s, 6 * s); fs(cr, col, lw)
    circle(cr, x, y - 46 * s, 15 * s); fs(cr, col, lw)
    ellipse(cr, x, y - 41 * s, 6 * s, 4.5 * s); setc(cr, shade(col, 1.3)); cr.fill()
    circle(cr, x, y - 43 * s, 2 * s); fs(cr, "ink", 0)
    for sx in (-1, 1):
        circle(cr, x + sx * 6 * s, y - 49 * s, 1.6 * s); fs(cr, "ink", 0)
    poly(cr, [(x, y - 32 * s), (x - 9 * s, y - 36 * s), (x - 9 * s, y - 28 * s)]); fs(cr, "red", lw * 0.6)
    poly(cr, [(x, y - 32 * s), (x + 9 * s, y - 36 * s), (x + 9 * s, y - 28 * s)]); fs(cr, "red", lw * 0.6)


def drum(cr, x, y, s=1.0, col="red"):
    """A toy drum standing at (x, y)."""
    w, h = 44 * s, 30 * s
    cr.rectangle(x - w / 2, y - h, w, h); fs(cr, col, 1.5)
    for i in range(5):
        px = x - w / 2 + i * w / 4
        line(cr, px, y - h, px + w / 8, y, "gold", 1.6)
    ellipse(cr, x, y - h, w / 2, 6 * s); fs(cr, "cream", 1.5)
    ellipse(cr, x, y, w / 2, 5 * s); fs(cr, None, 1.5)
    for sx in (-1, 1):
        line(cr, x + sx * 6 * s, y - h - 4 * s, x + sx * 22 * s, y - h - 22 * s, "wood_lt", 3 * s)


def toy_horse(cr, x, y, s=1.0, col="red"):
    """A Dala-style painted wooden toy horse standing at (x, y), about 60*s tall."""
    lw = 1.5
    poly(cr, [(x - 22 * s, y), (x - 18 * s, y - 22 * s), (x - 20 * s, y - 34 * s), (x + 12 * s, y - 36 * s),
              (x + 14 * s, y - 52 * s), (x + 20 * s, y - 60 * s), (x + 30 * s, y - 50 * s), (x + 26 * s, y - 44 * s),
              (x + 20 * s, y - 44 * s), (x + 18 * s, y - 22 * s), (x + 22 * s, y), (x + 10 * s, y),
              (x + 8 * s, y - 18 * s), (x - 8 * s, y - 18 * s), (x - 10 * s, y)])
    fs(cr, col, lw)
    cr.move_to(x - 12 * s, y - 28 * s); cr.curve_to(x - 4 * s, y - 24 * s, x + 4 * s, y - 24 * s, x + 10 * s, y - 30 * s)
    setc(cr, "white"); cr.set_line_width(2); cr.stroke()
    for i in range(3):
        circle(cr, x - 8 * s + i * 8 * s, y - 30 * s, 2 * s); fs(cr, "gold", 0)
    line(cr, x + 16 * s, y - 52 * s, x + 12 * s, y - 40 * s, "gold", 2.0)


def ball(cr, x, y, r=14, c1="red", c2="white"):
    """A striped toy ball resting on y."""
    circle(cr, x, y - r, r); fs(cr, c1, 1.4)
    cr.save(); circle(cr, x, y - r, r); cr.clip()
    cr.rectangle(x - r, y - r * 1.3, r * 2, r * 0.6); setc(cr, c2); cr.fill()
    cr.restore()
    circle(cr, x, y - r, r); fs(cr, None, 1.4)


def lantern(cr, x, y, s=1.0, lit=True, col="#2e3038", hanging=False):
    """A storm lantern standing at (x, y) (or hanging from (x, y) when hanging=True)."""
    if hanging:
        y = y + 58 * s
        line(cr, x, y - 58 * s, x, y - 48 * s, "ink", 1.2)
    if lit:
        glow(cr, x, y - 24 * s, 55 * s, "warm", 0.55)
    cr.arc(x, y - 44 * s, 8 * s, math.pi, 0); setc(cr, "ink"); cr.set_line_width(1.5); cr.stroke()
    rrect(cr, x - 12 * s, y - 6 * s, 24 * s, 6 * s, 2 * s); fs(cr, col, 1.4)
    rrect(cr, x - 10 * s, y - 36 * s, 20 * s, 30 * s, 4 * s); fs(cr, "#ffd87a" if lit else "#7a8090", 1.4)
    if lit:
        ellipse(cr, x, y - 20 * s, 3 * s, 6 * s); setc(cr, "#ff9a2a"); cr.fill()
    poly(cr, [(x - 13 * s, y - 36 * s), (x, y - 46 * s), (x + 13 * s, y - 36 * s)]); fs(cr, col, 1.4)
    for sx in (-8, 8):
        line(cr, x + sx * s, y - 36 * s, x + sx * s, y - 6 * s, col, 1.5)


def hay_bale(cr, x, y, w=90, h=50):
    """A rectangular straw bale standing at (x, y)."""
    rrect(cr, x - w / 2, y - h, w, h, 6); fs(cr, "#e3c068", 1.6)
    for i in range(12):
        px = x - w / 2 + 4 + i * (w - 8) / 11
        line(cr, px, y - h + 4, px + 3, y - 4, "#c49a40", 1.0)
    for px in (x - w * 0.25, x + w * 0.25):
        line(cr, px, y - h, px, y, "#8a6a30", 2.0)


def hay_pile(cr, rng, x, y, w=200, h=70):
    """A loose heap of hay or straw with stray stalks; base centre (x, y)."""
    smooth(cr, [(x - w / 2, y), (x - w * 0.4, y - h * 0.6), (x - w * 0.1, y - h), (x + w * 0.2, y - h * 0.9),
                (x + w * 0.45, y - h * 0.4), (x + w / 2, y)])
    fs(cr, "#e0bc60", 1.6)
    for i in range(int(w * 0.9)):
        px = x + rng.uniform(-w * 0.45, w * 0.45)
        py = y - rng.uniform(2, h * 0.8 * (1 - abs(px - x) / (w * 0.6)))
        a = rng.uniform(-0.8, 0.8)
        line(cr, px, py, px + math.sin(a) * 12, py - math.cos(a) * 10,
             rng.choice(["#b08a38", "#f2d88a", "#9a7430", "#fff0b0"]), 1.3)


def bucket(cr, x, y, s=1.0, col="#8a8f98", milk=False):
    """A pail standing at (x, y)."""
    poly(cr, [(x - 16 * s, y - 30 * s), (x + 16 * s, y - 30 * s), (x + 12 * s, y), (x - 12 * s, y)]); fs(cr, col, 1.4)
    ellipse(cr, x, y - 30 * s, 16 * s, 4 * s); fs(cr, "white" if milk else shade(col, 0.7), 1.2)
    cr.arc(x, y - 30 * s, 16 * s, math.pi, 0); setc(cr, "ink"); cr.set_line_width(1.2); cr.stroke()


def basket(cr, x, y, w=70, content=None):
    """A woven basket at (x, y), content: None, "apples", "eggs", "pinecones", "bread"."""
    cr.arc(x, y - w * 0.35, w * 0.4, math.pi, 0); setc(cr, "ink"); cr.set_line_width(5); cr.stroke()
    cr.arc(x, y - w * 0.35, w * 0.4, math.pi, 0); setc(cr, "#b8893a"); cr.set_line_width(3); cr.stroke()
    if content:
        col = {"apples": "red", "eggs": "#f2ead8", "pinecones": "#7a5030", "bread": "#c98a4a"}.get(content, content)
        for i in range(4):
            circle(cr, x - w * 0.27 + i * w * 0.18, y - w * 0.36, w * 0.11); fs(cr, col, 1.0)
    poly(cr, [(x - w / 2, y - w * 0.36), (x + w / 2, y - w * 0.36), (x + w * 0.4, y), (x - w * 0.4, y)])
    fs(cr, "#c49a50", 1.5)
    for i in range(1, 4):
        yy = y - w * 0.36 * i / 4
        line(cr, x - w * 0.42, yy, x + w * 0.42, yy, "#8a6a30", 1.0)


def broom(cr, x, y, h=110, angle=0.15):
    """A twig broom leaning with its bristles at (x, y)."""
    tx, ty = x + math.sin(angle) * h, y - math.cos(angle) * h
    line(cr, x, y - 20, tx, ty, "wood_lt", 4)
    poly(cr, [(x - 14, y), (x - 4, y - 26), (x + 6, y - 26), (x + 14, y)]); fs(cr, "ochre", 1.2)


def churn(cr, x, y, s=1.0, col="#b5834f", plunge=0.0):
    """A wooden butter churn (tall tub with a dasher) standing at (x, y); plunge 0..1 moves
    the dasher. Returns the handle top anchor."""
    w, h = 46 * s, 80 * s
    poly(cr, [(x - w * 0.4, y - h), (x + w * 0.4, y - h), (x + w / 2, y), (x - w / 2, y)]); fs(cr, col, 1.6)
    for k in range(1, 4):
        px = x - w / 2 + w * k / 4
        line(cr, px - (k - 2) * 2, y - h, px, y, shade(col, 0.75), 1.0)
    for t in (0.15, 0.8):
        yy = y - h * (1 - t)
        cr.rectangle(x - w * (0.4 + 0.1 * t) - 1, yy - 3, w * (0.8 + 0.2 * t) + 2, 6); fs(cr, "#5a5a60", 1.2)
    ellipse(cr, x, y - h, w * 0.42, 5 * s); fs(cr, shade(col, 0.8), 1.2)
    top = y - h - 40 * s + plunge * 20 * s
    line(cr, x, y - h, x, top, "wood_dk", 4 * s + 2)
    line(cr, x, y - h, x, top, "wood_lt", 4 * s)
    line(cr, x - 10 * s, top, x + 10 * s, top, "wood_lt", 4 * s)
    return {"handle": (x, top)}


def clog(cr, x, y, s=1.0, col="#a8743e", facing="right", flowers=True):
    """A big wooden clog (træsko) standing on its sole at (x, y), ~200*s long, toe pointing
    the way it faces and turned up at the tip, a darker sole and heel block under it, the
    wood's grain following its shape and the opening at the back seen a little from above.
    Returns anchors `inside` (centre of the opening), `rim_y` (its top edge) and `hole`
    (cx, cy, rx, ry of the dark opening: clip a small elf to it and to y < rim_y so he sits
    *in* the clog)."""
    f = -1 if facing == "left" else 1
    P = lambda px, py: (x + px * s * f, y + py * s)  # noqa: E731

    def outline():
        cr.move_to(*P(-78, -4))
        cr.curve_to(*P(-90, -20), *P(-92, -52), *P(-84, -66))
        cr.curve_to(*P(-70, -76), *P(-20, -76), *P(0, -68))
        cr.curve_to(*P(26, -58), *P(60, -42), *P(84, -34))
        cr.curve_to(*P(96, -32), *P(104, -38), *P(110, -48))
        cr.curve_to(*P(116, -34), *P(108, -14), *P(94, -6))
        cr.curve_to(*P(60, 0), *P(-20, 0), *P(-78, -4))
        cr.close_path()
    outline(); fs(cr, col, 2.2)
    cr.save(); outline(); cr.clip()
    # grain: long lines that follow the clog from heel to toe
    for k in range(7):
        o = k * 8
        cr.move_to(*P(-92, -60 + o)); cr.curve_to(*P(-30, -66 + o * 1.05), *P(40, -48 + o * 0.7), *P(112, -40 + o * 0.55))
        setc(cr, shade(col, 0.8 if k % 2 else 0.88)); cr.set_line_width(1.4 * s); cr.stroke()
    ellipse(cr, *P(-60, -30), 6 * s, 3 * s); fs(cr, shade(col, 0.7), 1.0)   # a knot in the wood
    # shine along the top of the toe
    cr.move_to(*P(10, -60)); cr.curve_to(*P(40, -50), *P(70, -40), *P(96, -36))
    setc(cr, shade(col, 1.3), 0.7); cr.set_line_width(4 * s); cr.stroke()
    # the sole and the heel block, darker and worn
    cr.rectangle(x - 200 * s, y - 11 * s, 400 * s, 20 * s); setc(cr, shade(col, 0.55)); cr.fill()
    heel = [P(-92, -22), P(-40, -22), P(-36, 2), P(-92, 2)]
    poly(cr, heel); setc(cr, shade(col, 0.48)); cr.fill()
    cr.restore()
    cr.move_to(*P(-86, -11)); cr.line_to(*P(100, -11)); setc(cr, "ink"); cr.set_line_width(1.4); cr.stroke()
    cr.move_to(*P(-40, -22)); cr.line_to(*P(-36, -2)); setc(cr, "ink"); cr.set_line_width(1.4); cr.stroke()
    cr.move_to(*P(-87, -22)); cr.line_to(*P(-40, -22)); setc(cr, "ink"); cr.set_line_width(1.2); cr.stroke()
    outline(); fs(cr, None, 2.2)
    if flowers:
        for i in range(3):
            px, py = P(22 + i * 20, -44 + i * 5)
            for k in range(5):
                a = k * 2 * math.pi / 5
                circle(cr, px + math.cos(a) * 4.2 * s, py + math.sin(a) * 4.2 * s, 2.8 * s); fs(cr, "red", 0.8)
            circle(cr, px, py, 2 * s); fs(cr, "gold", 0.6)
            line(cr, px - 8 * s * f, py + 7 * s, px + 2 * s * f, py + 5 * s, "green", 1.6)
    # the opening: a pale cut rim round a dark hollow
    cx, cy = P(-42, -68)
    ellipse(cr, cx, cy, 44 * s, 12 * s); fs(cr, shade(col, 1.35), 1.8)
    hole = (cx + 2 * s * f, cy + 2 * s, 37 * s, 8.5 * s)
    ellipse(cr, *hole); fs(cr, shade(col, 0.32), 1.4)
    return {"inside": (cx, cy), "rim_y": cy - 12 * s, "hole": hole}


def lamp_hanging(cr, x, y, s=1.0, col="#b23a2e", lit=True):
    """A hanging ceiling lamp with a round shade, cord from (x, y); light pools beneath."""
    line(cr, x, y, x, y + 60 * s, "ink", 1.4)
    if lit:
        glow(cr, x, y + 90 * s, 160 * s, "warm", 0.3)
    cr.move_to(x - 40 * s, y + 90 * s); cr.curve_to(x - 34 * s, y + 58 * s, x + 34 * s, y + 58 * s, x + 40 * s, y + 90 * s)
    cr.close_path(); fs(cr, col, 1.6)
    ellipse(cr, x, y + 90 * s, 14 * s, 5 * s); setc(cr, "#fff1c0" if lit else "#888"); cr.fill()


def mistletoe(cr, x, y, s=1.0):
    """A sprig of mistletoe or holly with red ribbon hanging at (x, y)."""
    for a in (-0.6, 0, 0.6, 2.5, 3.1, 3.7):
        ellipse(cr, x + math.cos(a - 1.57) * 14 * s, y + 16 * s + math.sin(a - 1.57) * 10 * s, 9 * s, 4 * s)
        fs(cr, "green", 1.0)
    for i in range(3):
        circle(cr, x - 4 * s + i * 4 * s, y + 18 * s, 3 * s); fs(cr, "red", 0.8)
    poly(cr, [(x, y + 8 * s), (x - 8 * s, y), (x + 8 * s, y)]); fs(cr, "red", 1.0)
