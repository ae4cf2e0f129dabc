"""At dawn the elves fetch the Christmas flour from the old windmill on the hill and pull the
sacks home on a sledge, the geese waddling after them."""
from lib import *
from lib_extra import flour_sack, crate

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
    hub = (mx + 6 * 1.2, my - 184 * 1.2)
    for k in range(3):
        cr.arc(hub[0], hub[1], 150 + k * 16, 0.9 + k * 0.35, 1.35 + k * 0.35)
        setc(cr, "white", 0.7 - k * 0.18); cr.set_line_width(3); cr.stroke()
        cr.arc(hub[0], hub[1], 150 + k * 16, 4.05 + k * 0.35, 4.5 + k * 0.35)
        setc(cr, "white", 0.7 - k * 0.18); cr.set_line_width(3); cr.stroke()
    windmill(cr, mx, my, 1.2, sails_angle=0.55, lit=True, body="#e2d6bf", cap="#6a4434")
    # the hoist: a beam out of the loft door, a sack coming down on the rope
    lx, ly = mx + 32, my - 150
    rrect(cr, lx - 12, ly, 22, 30, 6); fs(cr, "#3a2a28", 1.6)
    glow(cr, lx - 1, ly + 15, 22, "warm", 0.5)
    line(cr, lx, ly - 4, lx + 58, ly - 10, "wood_dk", 6)
    circle(cr, lx + 54, ly - 8, 5); fs(cr, "grey_dk", 1.2)
    line(cr, lx + 56, ly - 4, lx + 56, my - 112, "#d9c8a0", 1.8)
    sack(cr, lx + 56, my - 72, 0.56, "tall", "#e0d2b0", "rope", "band", "#b04a3a", tilt=0.08)
    # the old miller in his floury smock stands in his doorway and calls down the orders
    elf(cr, mx + 4, my + 4, 0.82, facing="right", beard=True, arms="point", coat="#ece6da", cap="#b8b2a6",
        apron="#f6f2ea", trousers="#8a8f98", mouth="open", tilt=-6)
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
    snow_texture(cr, rng_for(6000 + 26), 280, 420, 800, 520)
    snow_texture(cr, rng_for(6000 + 26), 0, 440, 240, 540)
    footprints(cr, [(420 + k * 24, 478 + k * 7) for k in range(9)], 0.9)
    tufts(cr, rng_for(7000 + 26), 300, 720, 440, 520, 10)
    # elves at the door: one carries a sack on his head, an old one counts them
    e = elf(cr, mx + 96, my + 44, 1.1, facing="right", arms="carry", legs="walk", coat="#6d7f96")
    sack(cr, e["rhand"][0] - 4, e["rhand"][1] + 4, 0.72, "squat", "#ece2c8", "ear", "wheat", "red", tilt=0.2)
    sack(cr, mx - 82, my + 32, 0.78, "plump", "#c8a878", "fold", "stamp", "#6a3a22", tilt=-0.06)
    sack(cr, mx - 48, my + 38, 0.62, "slump", "#e8dcc0", "ear", "wheat", "#3a5a9a", tilt=0.22)
    sack(cr, mx - 68, my + 6, 0.7, "tall", "#ded6c4", "rope", "patch", tilt=0.05)
    # up the slope a little nisse girl scatters grain from her apron for the rest of the flock
    gx, gy = 236, 488
    for i in range(22):
        circle(cr, gx + 40 + rng.uniform(-30, 50), gy + rng.uniform(-6, 16), rng.uniform(1.2, 2.2))
        setc(cr, "#d9b860"); cr.fill()
    goose(cr, gx + 70, gy + 8, 0.62, facing="left", head="down")
    goose(cr, gx + 112, gy - 6, 0.55, facing="left", walk=True)
    elf(cr, gx, gy, 0.78, facing="right", arms=((4, -34), (26, -40)), legs="stand", coat="#7a5a9a",
        girl=True, apron="#f0e6d0", cap="#c8463a", scarf="gold", tilt=10)
    for k in range(6):
        circle(cr, gx + 26 + k * 6, gy - 30 + k * k * 1.3, 1.6); setc(cr, "#d9b860"); cr.fill()
    goose(cr, gx + 40, gy + 22, 0.6, facing="left", head="down", bow="green")
    # the miller's lad trundles a barrow of sacks down the track
    wx, wy = 470, 478
    wb = elf(cr, wx - 52, wy, 0.85, facing="right", pose="push", lean=16, coat="#c08a3a", cap="#2f6a8a",
             trousers="#4a4050")
    hx, hy = wb["rhand"]
    line(cr, hx, hy, wx + 6, wy - 22, "ink", 6); line(cr, hx, hy, wx + 6, wy - 22, "wood", 3.6)
    poly(cr, [(wx - 14, wy - 34), (wx + 40, wy - 40), (wx + 36, wy - 16), (wx - 4, wy - 16)])
    fs(cr, "#5f7f6a", 1.6)
    line(cr, wx - 2, wy - 16, wx - 6, wy - 2, "ink", 2.2)
    sack(cr, wx + 8, wy - 30, 0.44, "squat", "#c8a878", "fold", "band", "#3a5a9a", tilt=-0.25)
    sack(cr, wx + 28, wy - 34, 0.38, "tall", "#ece2c8", "ear", "wheat", "red", tilt=0.3)
    circle(cr, wx + 30, wy - 9, 10); fs(cr, "wood_dk", 1.6)
    circle(cr, wx + 30, wy - 9, 3); fs(cr, "grey_dk", 1.0)
    grip(cr, wb, "rhand")
    # the loaded sledge on its way down, pulled and pushed
    sl = sledge(cr, 600, 574, 1.3, col="#b5442f")
    for i, dx in enumerate((-36, -4, 28)):
        sack(cr, 600 + dx, 548, (0.74, 0.62, 0.7)[i], ("plump", "tall", "slump")[i],
             ("#e8dcc0", "#c8a878", "#dcd8cc")[i], ("ear", "rope", "fold")[i], ("wheat", "stamp", "band")[i],
             ("red", "#6a3a22", "#3a5a9a")[i], tilt=(-0.14, 0.03, 0.2)[i])
    sack(cr, 588, 512, 0.52, "squat", "#ece2c8", "ear", "patch", tilt=-0.22)
    # Pibbo gets a ride home on top of the flour
    penguin(cr, 624, 512, 0.5, facing="right")
    rx, ry = sl["rope"]
    front = elf(cr, 790, 620, 1.7, facing="right", pose="haul", lean=24, coat="#4f8f50", scarf="red",
                build=1.15, look_back=True, mouth="open")
    cr.move_to(rx, ry); cr.curve_to(rx + 40, ry + 20, front["lhand"][0] - 30, front["lhand"][1] + 10,
                                    *front["lhand"])
    setc(cr, "ink"); cr.set_line_width(2.2); cr.stroke()
    elf(cr, 492, 600, 1.55, facing="right", pose="push", lean=28, coat="#b0603a", girl=True, build=0.9, cap="#d9a23a",
        grab=(None, (530, 540)), hair="#c98a4a")
    # the geese follow the flour, hoping for a spill
    goose(cr, 380, 560, 0.9, facing="right", walk=True, bow="red")
    goose(cr, 316, 590, 0.85, facing="right", walk=True, head="down")
    for i in range(14):
        circle(cr, rng.uniform(330, 500), rng.uniform(565, 610), rng.uniform(1.5, 2.8))
        setc(cr, "#efe3c8", 0.95); cr.fill()
    # foreground: fence, crates of flour, a robin and the penguin
    fence(cr, -10, 200, 640, 40, "#7a5a40")
    crate(cr, 880, 560, 80, 60, snow=True)
    sack(cr, 900, 508, 0.58, "slump", "#c8a878", "rope", "wheat", "#3a5a9a", tilt=-0.08)
    millstone(cr, 70, 600, 62)
    bird(cr, 150, 600, 1.4, kind="robin", facing="right")
    fg_snowbank(cr, rng_for(8800 + 26), 820, 990, 618)
    snowfall(cr, rng, 40, size=(1, 2.2), alpha=(0.35, 0.7))
    # a flight of birds and traces in the snow
    r2 = rng_for(5000 + 26)
    flock(cr, r2, 230, 140, 9, 10, facing="right", col="#4a4250")
    flock(cr, r2, 700, 70, 5, 7, facing="left", col="#4a4250")
