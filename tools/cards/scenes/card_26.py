"""At dawn the elves fetch the Christmas flour from the old windmill on the hill and pull the
sacks home on a sledge: right in front of us three of them load the big sledge with the new flour."""
from lib import *
import cairo
from lib_extra import crate

NAME = "Elves by the windmill"



# each sack of its own: outline, tie, cloth and print
_SACK_SHAPES = {
    "tall": [(-20, 0), (-24, -30), (-18, -54), (-8, -60), (8, -60), (18, -54), (24, -30), (20, 0)],
    "squat": [(-28, 0), (-32, -20), (-24, -38), (-10, -44), (10, -44), (24, -38), (32, -20), (28, 0)],
    "slump": [(-26, 0), (-30, -18), (-22, -40), (-12, -50), (4, -46), (20, -36), (30, -18), (26, 0)],
    "plump": [(-24, 0), (-30, -24), (-22, -46), (-8, -52), (8, -52), (22, -46), (30, -24), (24, 0)],
}


def sack(cr, x, y, s=1.0, shape="plump", cloth="#e8dcc0", tie="ear", mark="wheat", ink="red", tilt=0.0):
    """A tied sack standing at (x, y): shape "tall", "squat", "slump" (sagging to one side) or "plump";
    tie "ear" (a gathered tuft and string), "fold" (the top folded over) or "rope" (a long knotted
    cord); mark "wheat" (printed ear), "band" (two stripes), "patch" (a darned patch), "stamp"
    (a round mill stamp) or None."""
    cr.save(); cr.translate(x, y); cr.rotate(tilt); cr.scale(s, s)
    lw = 1.8 / s
    pts = _SACK_SHAPES[shape]
    top = min(p[1] for p in pts)
    tx = 4 if shape == "slump" else 0
    smooth(cr, pts); fs(cr, cloth, lw)
    # folds of the cloth
    sh = shade(cloth, 0.82)
    cr.move_to(-14, -4); cr.curve_to(-18, top * 0.4, -12, top * 0.7, -6, top + 6)
    setc(cr, sh); cr.set_line_width(1.2 / s); cr.stroke()
    cr.move_to(16, -6); cr.curve_to(20, top * 0.5, 14, top * 0.8, 8, top + 8)
    setc(cr, sh); cr.set_line_width(1.0 / s); cr.stroke()
    if tie == "ear":
        poly(cr, [(tx - 8, top + 2), (tx - 13, top - 11), (tx, top - 6), (tx + 12, top - 12), (tx + 8, top + 2)])
        fs(cr, cloth, 1.6 / s)
        rrect(cr, tx - 9, top - 2, 18, 5, 2); fs(cr, "#a07a4a", 1.2 / s)
    elif tie == "fold":
        smooth(cr, [(tx - 14, top + 4), (tx - 12, top - 6), (tx + 14, top - 4), (tx + 16, top + 8), (tx + 2, top + 10)])
        fs(cr, shade(cloth, 0.92), 1.6 / s)
    else:
        poly(cr, [(tx - 7, top + 2), (tx - 9, top - 9), (tx + 7, top - 9), (tx + 7, top + 2)]); fs(cr, cloth, 1.6 / s)
        rrect(cr, tx - 9, top - 2, 18, 4, 2); fs(cr, "#6a4a2a", 1.0 / s)
        cr.move_to(tx + 6, top); cr.curve_to(tx + 18, top + 6, tx + 14, top + 18, tx + 20, top + 24)
        setc(cr, "#6a4a2a"); cr.set_line_width(1.6 / s); cr.stroke()
    my = top * 0.45
    if mark == "wheat":
        line(cr, 0, my + 16, 0, my - 12, ink, 1.6 / s)
        for k in range(4):
            for sx in (-1, 1):
                cr.save(); cr.translate(sx * 3.2, my + 10 - k * 6); cr.rotate(sx * 0.5)
                ellipse(cr, 0, 0, 2.2, 4.0); setc(cr, ink); cr.fill()
                cr.restore()
        ellipse(cr, 0, my - 14, 2, 4); setc(cr, ink); cr.fill()
    elif mark == "band":
        for dy in (-6, 2):
            cr.rectangle(-30, my + dy, 60, 3.2)
        cr.save(); smooth(cr, pts); cr.clip(); cr.rectangle(-30, my - 6, 60, 3.2); cr.rectangle(-30, my + 2, 60, 3.2)
        setc(cr, ink); cr.fill(); cr.restore()
        cr.new_path()
    elif mark == "patch":
        rrect(cr, 2, my - 4, 14, 12, 2); fs(cr, shade(cloth, 0.78), 1.0 / s)
        for k in range(4):
            line(cr, 3 + k * 4, my - 6, 3 + k * 4, my - 3, "ink", 0.8 / s)
    elif mark == "stamp":
        circle(cr, 0, my, 10); setc(cr, ink); cr.set_line_width(1.6 / s); cr.stroke()
        circle(cr, 0, my, 6.5); setc(cr, ink); cr.set_line_width(0.9 / s); cr.stroke()
        for k in range(4):
            a = k * math.pi / 2 + 0.4
            line(cr, 0, my, 5 * math.cos(a), my + 5 * math.sin(a), ink, 1.2 / s)
    cr.restore()

def millstone(cr, x, y, r):
    """A worn-out millstone set on edge in the snow, its dressing grooves and the square eye."""
    ellipse(cr, x + 6, y + 2, r * 1.1, 8); setc(cr, "snow_sh", 0.9); cr.fill()
    cr.save(); cr.translate(x, y - r); cr.scale(0.42, 1.0)
    circle(cr, r * 0.35, 0, r); fs(cr, "#9c8f7e", 1.8 / 0.42)
    cr.restore()
    ellipse(cr, x - 6, y - r, r * 0.38, r); fs(cr, "#c2b49c", 1.8)
    import math as _m
    cx, cy = x - 6, y - r
    # the dressing: straight furrows running off the eye in sectors, like a harp
    for k in range(8):
        a = k * _m.pi / 4
        for j in range(2):
            d0 = r * (0.26 + j * 0.12)
            px, py = _m.cos(a) * d0, _m.sin(a) * d0
            qx, qy = px + _m.cos(a + 1.15) * r * 0.5, py + _m.sin(a + 1.15) * r * 0.5
            if qx * qx + qy * qy > (r * 0.92) ** 2:
                f = r * 0.9 / _m.hypot(qx, qy); qx, qy = qx * f, qy * f
            line(cr, cx + px * 0.38, cy + py, cx + qx * 0.38, cy + qy, "#8a7c68", 1.3)
    sr = rng_for(8600 + 26)
    for _ in range(40):
        a, d = sr.uniform(0, 6.283), r * sr.uniform(0.1, 0.9)
        circle(cr, cx + _m.cos(a) * d * 0.38, cy + _m.sin(a) * d, sr.uniform(0.6, 1.4))
        setc(cr, sr.choice(["#8a7c68", "#e0d4bc", "#7a6e5c"])); cr.fill()
    cr.rectangle(cx - 4, cy - 8, 8, 16); fs(cr, "#3a3030", 1.2)
    # snow lying along the top of the rim
    smooth(cr, [(cx - 12, cy - r * 0.9), (cx - 4, cy - r - 3), (cx + 16, cy - r - 2), (cx + 30, cy - r * 0.86),
                (cx + 14, cy - r * 0.94), (cx, cy - r * 0.9)], t=0.4)
    fs(cr, "snow", 1.3)

def mill(cr, x, y, s=1.0, sails_angle=0.55, body="#e2d6bf", cap="#6a4434"):
    """The old smock mill: a fieldstone base, a boarded eight-sided body (three faces show), the
    gallery round its waist, a boat-shaped cap, and four sails: two spread with cloth over their
    lattice, one reefed half-way, one bare lattice. The door stands open with the lamp lit inside."""
    lw = 1.8
    bw, bt, bh, base = 124 * s, 62 * s, 180 * s, 34 * s
    # fieldstone base
    cr.rectangle(x - bw / 2 - 6 * s, y - base, bw + 12 * s, base); fs(cr, "#a89c8c", lw)
    for r in range(3):
        for k in range(7):
            sx = x - bw / 2 - 2 * s + (k + (r % 2) * 0.5) * (bw + 4 * s) / 7
            if sx > x + bw / 2 - 8 * s:
                continue
            rrect(cr, sx, y - base + 2 * s + r * 10.5 * s, (bw + 4 * s) / 7 - 4 * s, 8.5 * s, 3 * s)
            fs(cr, ("#b8ac9a", "#9c9080", "#c4b8a6")[(r + k) % 3], 1.0)
    y0 = y - base
    top = y0 - (bh - base)
    L0, R0, Lt, Rt = x - bw / 2, x + bw / 2, x - bt / 2, x + bt / 2
    # three faces of the octagon: the two side faces in shade
    f = 0.26
    mL0, mR0, mLt, mRt = x - bw * f, x + bw * f, x - bt * f, x + bt * f
    poly(cr, [(L0, y0), (Lt, top), (mLt, top), (mL0, y0)]); fs(cr, shade(body, 0.8), lw)
    poly(cr, [(mL0, y0), (mLt, top), (mRt, top), (mR0, y0)]); fs(cr, body, lw)
    poly(cr, [(mR0, y0), (mRt, top), (Rt, top), (R0, y0)]); fs(cr, shade(body, 0.9), lw)
    # weatherboards: overlapping horizontal boards across every face
    for k in range(1, 14):
        t = k / 14
        yy = y0 + (top - y0) * t
        xl, xr = L0 + (Lt - L0) * t, R0 + (Rt - R0) * t
        line(cr, xl, yy, xr, yy, shade(body, 0.68), 1.0)
    # the gallery round the waist: deck, braces, posts and a top rail
    gy = y0 - (bh - base) * 0.34
    gw = bw * 0.98
    for sg in (-1, 1):
        line(cr, x + sg * gw * 0.36, gy + 22 * s, x + sg * gw * 0.62, gy + 4 * s, "wood_dk", 3 * s)
    rrect(cr, x - gw * 0.66, gy, gw * 1.32, 7 * s, 2); fs(cr, "wood_dk", lw)
    cr.rectangle(x - gw * 0.66, gy - 3 * s, gw * 1.32, 3.5 * s); setc(cr, "snow"); cr.fill()
    for k in range(13):
        px = x - gw * 0.64 + k * gw * 1.28 / 12
        line(cr, px, gy, px, gy - 18 * s, "wood_dk", 2.2 * s)
    rrect(cr, x - gw * 0.66, gy - 21 * s, gw * 1.32, 4.5 * s, 2); fs(cr, "wood", 1.4)
    cr.rectangle(x - gw * 0.66, gy - 23 * s, gw * 1.32, 2.5 * s); setc(cr, "snow", 0.9); cr.fill()
    # a lit window up the body
    window(cr, x - 9 * s, top + 30 * s, 18 * s, 22 * s, True)
    # the open door at the foot, lamplight spilling out over the snow
    dw, dh = 30 * s, 48 * s
    poly(cr, [(x - dw / 2, y), (x + dw / 2, y), (x + dw * 1.1, y + 30 * s), (x - dw * 1.1, y + 30 * s)])
    setc(cr, "#ffe3a0", 0.45); cr.fill()
    rrect(cr, x - dw / 2 - 4 * s, y - dh - 4 * s, dw + 8 * s, dh + 4 * s, 14 * s); fs(cr, "wood_dk", lw)
    rrect(cr, x - dw / 2, y - dh, dw, dh, 12 * s); fs(cr, "#ffd47a", 1.4)
    glow(cr, x, y - dh * 0.4, 40 * s, "warm", 0.5)
    poly(cr, [(x - dw / 2, y - dh + 10 * s), (x - dw / 2 - 14 * s, y - dh + 6 * s), (x - dw / 2 - 14 * s, y + 2 * s),
              (x - dw / 2, y)]); fs(cr, "#7a4a2a", 1.4)
    # the cap: a boarded boat shape with snow along its ridge
    smooth(cr, [(x - bt * 0.72, top + 4 * s), (x - bt * 0.6, top - 20 * s), (x, top - 32 * s),
                (x + bt * 0.6, top - 20 * s), (x + bt * 0.72, top + 4 * s)], t=0.3)
    fs(cr, cap, lw)
    for k in range(1, 4):
        cr.move_to(x - bt * 0.7 + k * 4 * s, top + 2 * s - k * 7 * s)
        cr.curve_to(x - bt * 0.3, top - 12 * s - k * 6 * s, x + bt * 0.3, top - 12 * s - k * 6 * s,
                    x + bt * 0.7 - k * 4 * s, top + 2 * s - k * 7 * s)
        setc(cr, shade(cap, 0.7)); cr.set_line_width(1.0); cr.stroke()
    smooth(cr, [(x - bt * 0.5, top - 22 * s), (x, top - 36 * s), (x + bt * 0.5, top - 22 * s), (x, top - 27 * s)], t=0.4)
    fs(cr, "snow", 1.2)
    hub = (x + 6 * s, top - 10 * s)
    # the sails: stock, lattice bars and hemlaths, cloth spread to a share of the length
    for i, cloth_to in enumerate((1.0, 0.0, 1.0, 0.55)):
        a = sails_angle + i * math.pi / 2
        ca, sa = math.cos(a), math.sin(a)
        nx, ny = -sa, ca
        L, w0, w1 = 150 * s, 22 * s, 27 * s
        p0 = (hub[0] + ca * 26 * s, hub[1] + sa * 26 * s)
        pe = (hub[0] + ca * L, hub[1] + sa * L)
        def at(t, u):
            return (p0[0] + (pe[0] - p0[0]) * t + nx * (w0 + (w1 - w0) * t) * u,
                    p0[1] + (pe[1] - p0[1]) * t + ny * (w0 + (w1 - w0) * t) * u)
        if cloth_to > 0:
            poly(cr, [at(0, 0), at(cloth_to, 0), at(cloth_to, 1), at(0, 1)]); fs(cr, "#f4ecd8", 1.2)
            for k in range(1, 4):
                q0, q1 = at(0, k / 4), at(cloth_to, k / 4)
                line(cr, q0[0], q0[1], q1[0], q1[1], "#ddd0b4", 1.0)
            if cloth_to < 1:
                # the reefed cloth bunched along the stock
                q0, q1 = at(cloth_to, 0.15), at(1.0, 0.15)
                line(cr, q0[0], q0[1], q1[0], q1[1], "ink", 5.5); line(cr, q0[0], q0[1], q1[0], q1[1], "#e8dcc0", 3.5)
        for k in range(11):
            q0, q1 = at(k / 10, 0), at(k / 10, 1)
            line(cr, q0[0], q0[1], q1[0], q1[1], "wood_dk", 1.5)
        for u in (0.5, 1.0):
            q0, q1 = at(0, u), at(1, u)
            line(cr, q0[0], q0[1], q1[0], q1[1], "wood_dk", 1.8 if u == 1 else 1.2)
        line(cr, hub[0], hub[1], pe[0], pe[1], "wood_dk", 5 * s)
    circle(cr, hub[0], hub[1], 8 * s); fs(cr, "wood_dk", lw)
    circle(cr, hub[0], hub[1], 3 * s); fs(cr, "grey_dk", 1)
    return hub

def draw(cr, rng):
    sky(cr, "dawn")
    sun(cr, 800, 260, 34, "#ffe8b8")
    rc = rng_for(5100 + 26)
    # long dawn cloud banks lit pink from below, thinning into streaks
    for cx, cy, w in ((140, 96, 200), (610, 64, 260), (880, 150, 130)):
        cloud(cr, cx, cy, w, "#fbe6dc", a=0.8, rng=rc)
        for k in range(3):
            line(cr, cx - w * (0.55 - k * 0.12), cy + 7 + k * 7, cx + w * (0.45 - k * 0.1), cy + 7 + k * 7,
                 "#f7d3c8", 3 - k * 0.6, 0.6)
    hills(cr, rng, 270, 30, "#eef0f6", "#c9c9dc", bumps=3)
    far_firs(cr, rng, 300, 500, 960, (30, 60), "#8a8aa8", snow=True)
    # over the fields, the farm the flour goes to and the bell frame of the little church
    church(cr, 700, 298, 90, 34, lit=True, style="belltower", lw=1.2)
    house(cr, 880, 300, 100, 40, "#b8423a", "#3f4a5a", roof_h=30, windows=2, lit=True, smoke=True, lw=1.2)
    # the mill's own hill
    pts = hills(cr, rng, 400, 60, "snow", "snow_sh", x0=-40, x1=700, bumps=2)
    hills(cr, rng, 440, 20, "snow", "snow_sh", x0=600, x1=1000, bumps=2)
    mx = 300
    my = ridge_y(pts, mx) + 10
    # the sails sweep round in the dawn wind
    hub = (mx + 6 * 1.2, my - 190 * 1.2)
    for k in range(3):
        cr.arc(hub[0], hub[1], 150 + k * 16, 0.9 + k * 0.35, 1.35 + k * 0.35)
        setc(cr, "white", 0.7 - k * 0.18); cr.set_line_width(3); cr.stroke()
        cr.arc(hub[0], hub[1], 150 + k * 16, 4.05 + k * 0.35, 4.5 + k * 0.35)
        setc(cr, "white", 0.7 - k * 0.18); cr.set_line_width(3); cr.stroke()
    hub = mill(cr, mx, my, 1.2, sails_angle=0.55)
    # the hoist: a beam out of the loft door, a sack coming down on the rope
    lx, ly = mx + 32, my - 150
    rrect(cr, lx - 12, ly, 22, 30, 6); fs(cr, "#3a2a28", 1.6)
    glow(cr, lx - 1, ly + 15, 22, "warm", 0.5)
    line(cr, lx, ly - 4, lx + 58, ly - 10, "wood_dk", 6)
    circle(cr, lx + 54, ly - 8, 5); fs(cr, "grey_dk", 1.2)
    line(cr, lx + 56, ly - 4, lx + 56, my - 112, "#d9c8a0", 1.8)
    sack(cr, lx + 56, my - 72, 0.56, "tall", "#e0d2b0", "rope", "band", "#b04a3a", tilt=0.08)
    # a little miller's house and shed beside it
    house(cr, 520, ridge_y(pts, 520) + 14, 120, 60, "#f0e4cc", "#5a6a80", windows=1, smoke=True)
    # a few firs of their own shapes: a tall dark one, a squat bushy one, a young thin one
    for x, h, kw in ((66, 176, dict(width=0.5, tiers=6, col="#2f5a46")),
                     (138, 116, dict(width=0.8, tiers=4, col="#3f6e4a")),
                     (200, 74, dict(width=0.55, tiers=3, col="#4f7a56", snow=False)),
                     (636, 132, dict(width=0.66, tiers=5, col="#365e50")),
                     (598, 84, dict(width=0.74, tiers=3, col="#466e58"))):
        fir(cr, x, ridge_y(pts, x) + 20, h, **kw)
    ground(cr, 500, rng=rng, wave=4)
    # over on the right a bare apple tree full of birds and a farm fence
    bare_tree(cr, rng, 850, 470, 180, "#5a4450")
    fence(cr, 660, 980, 480, 30, "#7a5a40")
    for bx, by, k in ((800, 378, "bullfinch"), (884, 350, "bluetit"), (830, 410, "sparrow")):
        bird(cr, bx, by, 1.1, kind=k, facing="left")
    sheep(cr, 740, 470, 0.7, facing="left")
    path_track(cr, [(mx + 6, my + 40), (380, 476), (520, 540), (700, 600), (980, 620)], 70, "#d6dcea")
    path_track(cr, [(mx - 10, my + 40), (250, 500), (170, 560), (60, 600)], 40, "#d6dcea")
    footprints(cr, [(mx - 20 - k * 18, my + 60 + k * 16) for k in range(8)], 0.8)
    snow_texture(cr, rng_for(6000 + 26), 280, 420, 800, 520)
    snow_texture(cr, rng_for(6000 + 26), 0, 440, 240, 540)
    footprints(cr, [(420 + k * 24, 478 + k * 7) for k in range(9)], 0.9)
    tufts(cr, rng_for(7000 + 26), 300, 720, 440, 520, 10)
    # up at the mill door the old miller hands the sacks out of the store
    sack(cr, mx - 62, my + 30, 0.6, "plump", "#c8a878", "fold", "stamp", "#6a3a22", tilt=-0.06)
    m = elf(cr, mx + 2, my + 4, 0.8, facing="left", beard=True, pose="kneel", coat="#ece6da", cap="#b8b2a6",
            apron="#f6f2ea", trousers="#8a8f98", mouth="laugh", tilt=-8, lean=18)
    mh = m["rhand"]
    sack(cr, mh[0] - 4, mh[1] + 16, 0.48, "tall", "#ece2c8", "rope", "patch", tilt=-0.3)
    grip(cr, m, "rhand"); grip(cr, m, "lhand")
    # down the trodden path from the mill the next two come with their loads: a thin one with a
    # small sack on his shoulder, then a broad one bent under a big sack on his back
    path_track(cr, [(mx + 10, my + 36), (350, 436), (440, 450), (520, 470)], 30, "#c4cbdd")
    footprints(cr, [(330 + k * 24, 424 + k * 5) for k in range(8)], 0.7)
    e1 = elf(cr, 368, 436, 0.7, facing="right", legs="walk", coat="#8a5a9a", build=0.85, cap="#3f7a4a",
             arms=((6, -52), (14, -50)), lean=8, mouth="smile", cap_flop=0.8, trousers="#4a4a5a")
    sack(cr, e1["rhand"][0] - 6, e1["rhand"][1] + 8, 0.42, "squat", "#b89a6a", "fold", "patch", tilt=0.5)
    grip(cr, e1, "rhand"); grip(cr, e1, "lhand")
    e2 = elf(cr, 508, 440, 0.8, facing="right", legs="walk", coat="#c8463a", build=1.15, cap="#e8c25a",
             arms=((12, -40), (20, -44)), lean=20, mouth="o", cap_flop=0.3, trousers="#3a5a6a", beard=False)
    eh = ((e2["lhand"][0] + e2["rhand"][0]) / 2, (e2["lhand"][1] + e2["rhand"][1]) / 2)
    sack(cr, eh[0] + 2, eh[1] + 20, 0.52, "slump", "#dcd2b8", "rope", "stamp", "#3a5a9a", tilt=-0.25)
    grip(cr, e2, "rhand"); grip(cr, e2, "lhand")
    # the sacks come down the slope and the whole job of the morning is right here in front:
    # loading the big sledge for home
    probe_cr = cairo.Context(cairo.ImageSurface(cairo.FORMAT_A8, 1, 1))
    sx, sy = 500, 606
    # the helper up behind the sledge, leaning over to tug the rope tight across the load
    c_kw = dict(facing="left", legs="stand", coat="#3f7a4a", build=0.95, cap="#c8463a", arms=((16, -40), (26, -44)),
                lean=22, mouth="smile", scarf="#e8c25a", cap_flop=0.6)
    c = elf(cr, sx + 104, sy - 40, 1.3, **c_kw)
    contact_shadow(cr, sx, sy + 2, 170)
    sl = sledge(cr, sx, sy, 2.5, col="#b5442f", facing="left")
    for i, dx in enumerate((-78, -22, 36)):
        sack(cr, sx + dx, sy - 46, (1.05, 0.92, 1.0)[i], ("plump", "tall", "slump")[i],
             ("#e8dcc0", "#c8a878", "#dcd8cc")[i], ("ear", "rope", "fold")[i], ("wheat", "stamp", "band")[i],
             ("red", "#6a3a22", "#3a5a9a")[i], tilt=(-0.14, 0.03, 0.2)[i])
    sack(cr, sx - 48, sy - 100, 0.8, "squat", "#ece2c8", "ear", "patch", tilt=-0.22)
    # the lashing rope from the helper's fists over the pile
    ch = c["lhand"]
    cr.move_to(ch[0], ch[1]); cr.curve_to(ch[0] - 40, ch[1] - 30, sx - 60, sy - 120, sx - 96, sy - 52)
    setc(cr, "ink"); cr.set_line_width(4.4); cr.stroke()
    cr.move_to(ch[0], ch[1]); cr.curve_to(ch[0] - 40, ch[1] - 30, sx - 60, sy - 120, sx - 96, sy - 52)
    setc(cr, "#c8a868"); cr.set_line_width(2.6); cr.stroke()
    grip(cr, c, "lhand"); grip(cr, c, "rhand")
    # Pibbo gets a ride home on top of the flour
    penguin(cr, sx - 12, sy - 100, 0.5, facing="right")
    # the sacks the miller sent down, waiting at the foot of the slope for their turn
    for dx, dy, sc, shp, cl, ti, mk, ik, tl in ((112, 590, 0.9, "plump", "#e8dcc0", "fold", "stamp", "#6a3a22", -0.1),
                                                (166, 604, 0.74, "tall", "#a8865a", "rope", "band", "#f0e6d0", 1.35),
                                                (62, 602, 0.62, "squat", "#dfe3ea", "ear", "wheat", "#3a5a9a", 0.05)):
        ellipse(cr, dx, dy + 2, 34 * sc, 6); setc(cr, "snow_sh", 0.8); cr.fill()
        sack(cr, dx, dy, sc, shp, cl, ti, mk, ik, tilt=tl)
    # sledge-runner marks and boots, back up the slope to the mill
    path_track(cr, [(mx - 20, my + 50), (260, 470), (300, 530), (380, 590)], 5, "snow_sh2")
    path_track(cr, [(mx - 2, my + 50), (282, 470), (322, 530), (402, 590)], 5, "snow_sh2")
    # the stout lad hurries the next sack down from the mill hugged to his chest, puffing
    lx0, ly0, ls = 262, 628, 1.55
    lad = elf(cr, lx0, ly0, ls, facing="right", legs="walk", coat="#6d7f96", build=1.25, arms=((12, -38), (22, -42)),
              mouth="o", cap="#2f6a8a", lean=12, cap_flop=0.4, trousers="#5a4a3a")
    lh = ((lad["lhand"][0] + lad["rhand"][0]) / 2, (lad["lhand"][1] + lad["rhand"][1]) / 2)
    sack(cr, lh[0] + 6, lh[1] + 30, 0.86, "tall", "#ece2c8", "ear", "wheat", "red", tilt=-0.2)
    grip(cr, lad, "lhand"); grip(cr, lad, "rhand")
    footprints(cr, [(lx0 - 40 - k * 20, ly0 - 30 - k * 14) for k in range(5)], 0.9)
    # the girl heaves her sack up onto the pile, little and determined
    g = elf(cr, sx + 196, sy + 26, 1.45, facing="left", legs="walk", lean=26, arms=((10, -40), (20, -44)),
            coat="#b0603a", girl=True, build=0.85, cap="#d9a23a", hair="#c98a4a", scarf="#7a5a9a", mouth="o")
    gh = ((g["lhand"][0] + g["rhand"][0]) / 2, (g["lhand"][1] + g["rhand"][1]) / 2)
    sack(cr, gh[0] - 2, gh[1] + 24, 0.8, "plump", "#d8ccb0", "fold", "band", "#b04a3a", tilt=0.3)
    grip(cr, g, "lhand"); grip(cr, g, "rhand")
    # foreground: fence, crates of flour, a robin and the penguin
    crate(cr, 880, 560, 80, 60, snow=True)
    sack(cr, 900, 508, 0.58, "slump", "#c8a878", "rope", "wheat", "#3a5a9a", tilt=-0.08)
    millstone(cr, 810, 626, 52)
    bird(cr, 826, 520, 1.3, kind="robin", facing="left")
    fg_snowbank(cr, rng_for(8800 + 26), 820, 990, 618)
    snowfall(cr, rng, 40, size=(1, 2.2), alpha=(0.35, 0.7))
    # a flight of birds and traces in the snow
    r2 = rng_for(5000 + 26)
    flock(cr, r2, 230, 140, 9, 10, facing="right", col="#4a4250")
    flock(cr, r2, 700, 70, 5, 7, facing="left", col="#4a4250")
