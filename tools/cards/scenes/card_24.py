"""At dusk Santa feeds his reindeer carrots in the forest clearing by his log cabin."""
from lib import *
from lib_extra import deer, stool

NAME = "Santa and the reindeer"


def carrot(cr, x, y, ang=0.3, s=1.0):
    cr.save(); cr.translate(x, y); cr.rotate(ang)
    poly(cr, [(0, -5 * s), (34 * s, 0), (0, 5 * s)]); fs(cr, "#ee8a2a", 1.2)
    for a in (-0.5, 0, 0.5):
        line(cr, 0, 0, -12 * s, a * 12 * s, "green", 2.2)
    cr.restore()


def hay_patch(cr, rng, x, y, w):
    """A forkful of hay tossed down on the snow."""
    ellipse(cr, x, y, w / 2, w / 7); fs(cr, "#d9b84a", 1.4)
    for _ in range(14):
        a, b = x + rng.uniform(-w / 2, w / 2), y + rng.uniform(-w / 10, w / 12)
        line(cr, a, b, a + rng.uniform(-9, 9), b - rng.uniform(2, 7), "#b8922e", 1.3)


# moonlight along the reindeer's back, a cold shade under the barrel
MOON_HIDE = ((0.0, 0.9, 0.9, 1.0, 0.0), (0.14, 0.92, 0.92, 1.0, 0.28), (0.38, 0.9, 0.9, 1.0, 0.0),
             (0.62, 0.16, 0.12, 0.22, 0.0), (0.9, 0.16, 0.12, 0.22, 0.42), (1.0, 0.16, 0.12, 0.22, 0.0))


def hoof_prints(cr, pts, s=1.0):
    """Cloven slots pressed into the snow along a path, alternating left and right."""
    for i, (x, y) in enumerate(pts):
        off = 5 * s if i % 2 else -5 * s
        for dx in (-2.2 * s, 2.2 * s):
            ellipse(cr, x + dx, y + off, 1.9 * s, 3.2 * s)
            setc(cr, "#9aa6c4", 0.75); cr.fill()


def log_stable(cr, rng, x0, x1, base, wall_h, roof_h):
    """Santa's reindeer stable: a low timber house of round logs notched at the corners, a deep
    snow-laden turf roof, antlers over the wide lit door and a hay hatch in the gable."""
    w = x1 - x0
    top = base - wall_h
    ridge = ((x0 + x1) / 2, top - roof_h)
    # gable end of logs
    poly(cr, [(x0 + 10, top), ridge, (x1 - 10, top)]); fs(cr, "#7a4e2e", 1.8)
    cr.rectangle(x0, top, w, wall_h); fs(cr, "#8a5a34", 1.8)
    n = int(wall_h / 15)
    for k in range(n + 1):
        ly = top + k * wall_h / n
        line(cr, x0, ly, x1, ly, "#5e3a22", 1.4)
        line(cr, x0 + 4, ly + 3, x1 - 4, ly + 3, "#a87448", 1.2)
    for k in range(1, 7):
        ly = top - k * 15
        half = (w / 2 - 10) * (1 - k * 15 / roof_h)
        if half > 8:
            line(cr, ridge[0] - half, ly, ridge[0] + half, ly, "#5e3a22", 1.3)
    # log ends sticking out at both corners
    for cx in (x0 - 6, x1 + 6):
        for k in range(n):
            ly = top + (k + 0.5) * wall_h / n
            circle(cr, cx, ly, 7.5); fs(cr, "#d8b080", 1.2)
            circle(cr, cx, ly, 3); setc(cr, "#a87448"); cr.stroke()
    # the roof seen end-on: a thick turf band along both slopes under a deep cap of snow
    poly(cr, [(x0 - 30, top + 10), (ridge[0], ridge[1] - 8), (x1 + 30, top + 10),
              (x1 + 4, top + 10), (ridge[0], ridge[1] + 18), (x0 - 4, top + 10)]); fs(cr, "#4a3a2e", 1.8)
    for t in (0.3, 0.6):
        line(cr, x0 - 30 + (ridge[0] - x0 + 30) * t, top + 10 - (top + 18 - ridge[1]) * t,
             x0 - 4 + (ridge[0] - x0 + 4) * t, top + 10 - (top - 8 - ridge[1]) * t, "#6a5440", 1.4)
        line(cr, x1 + 30 - (x1 + 30 - ridge[0]) * t, top + 10 - (top + 18 - ridge[1]) * t,
             x1 + 4 - (x1 + 4 - ridge[0]) * t, top + 10 - (top - 8 - ridge[1]) * t, "#6a5440", 1.4)
    roof_snow(cr, [(x0 - 34, top + 10), (ridge[0], ridge[1] - 12), (x1 + 34, top + 10)], 26, rng)
    icicles(cr, rng, x0 - 20, x1 + 20, top + 18, 16, 18)
    # hay hatch in the gable
    hx, hy = ridge[0], top - roof_h * 0.42
    rrect(cr, hx - 26, hy - 22, 52, 40, 3); fs(cr, "#3a2418", 1.6)
    hay_pile(cr, rng, hx, hy + 18, 52, 22)
    rrect(cr, hx + 26, hy - 22, 18, 40, 2); fs(cr, "#9a6a40", 1.4)  # the hatch door swung open
    # wide door, open and lit, with a stall and a manger of hay inside
    dx0, dx1 = ridge[0] - 62, ridge[0] + 62
    cr.rectangle(dx0, top + 22, dx1 - dx0, wall_h - 22); fs(cr, "#ffd98a", 1.8)
    glow(cr, ridge[0], base - 40, 120, "warm", 0.45)
    cr.rectangle(dx0 + 6, base - 60, dx1 - dx0 - 12, 14); fs(cr, "#b0804a", 1.2)
    for k in range(5):
        line(cr, dx0 + 14 + k * 22, base - 60, dx0 + 14 + k * 22, base - 8, "#8a5a34", 3)
    hay_pile(cr, rng, ridge[0], base - 60, 90, 20)
    rrect(cr, dx0 - 18, top + 22, 18, wall_h - 22, 2); fs(cr, "#6a4228", 1.6)  # door leaves folded back
    rrect(cr, dx1, top + 22, 18, wall_h - 22, 2); fs(cr, "#6a4228", 1.6)
    # antlers over the door, and a wreath
    for sx in (-1, 1):
        cr.move_to(ridge[0], top + 8)
        cr.curve_to(ridge[0] + sx * 16, top - 6, ridge[0] + sx * 34, top - 4, ridge[0] + sx * 44, top - 24)
        setc(cr, "ink"); cr.set_line_width(7); cr.stroke()
        cr.move_to(ridge[0], top + 8)
        cr.curve_to(ridge[0] + sx * 16, top - 6, ridge[0] + sx * 34, top - 4, ridge[0] + sx * 44, top - 24)
        setc(cr, "#e0cca0"); cr.set_line_width(4); cr.stroke()
        for t in (18, 32):
            line(cr, ridge[0] + sx * t, top - 2, ridge[0] + sx * (t + 4), top - 18, "#e0cca0", 3)
    circle(cr, ridge[0], top + 6, 7); fs(cr, "wood_lt", 1.2)
    # small window with a candle on the left, a hay rack on the right wall
    window(cr, x0 + 26, top + 34, 40, 40, lit=True, frame="#f0e2c8", candle=True)
    rack_x = x1 - 58
    poly(cr, [(rack_x - 30, top + 40), (rack_x + 30, top + 40), (rack_x + 22, top + 82), (rack_x - 22, top + 82)])
    fs(cr, "#c9a44a", 1.4)
    for k in range(7):
        line(cr, rack_x - 28 + k * 9, top + 40, rack_x - 20 + k * 7, top + 82, "#6a4228", 2)
    return {"hatch": (hx, hy + 10), "door": (ridge[0], base)}


def draw(cr, rng):
    sky(cr, "dusk")
    stars(cr, rng, 50, y1=180, big=5)
    moon(cr, 470, 70, 28)
    flock(cr, rng, 330, 120, 5, 8, col="#3a3050", facing="right")
    hills(cr, rng, 290, 40, "#efe6ee", "#c8b8d0", bumps=2)
    far_firs(cr, rng, 320, 0, 960, (60, 120), "#4a5a7a", snow=True)
    st = log_stable(cr, rng, 630, 900, 392, 124, 120)
    ground(cr, 380, rng=rng, wave=4)
    path_track(cr, [(765, 400), (720, 470), (560, 560), (420, 650)], 60)
    fence(cr, 0, 150, 430, 40)
    # Pibbo has climbed into the hay loft and peers out of the hatch
    hx, hy = st["hatch"]
    penguin(cr, hx - 6, hy + 2, 0.56, facing="left", pose="front")
    hay_pile(cr, rng, hx - 6, hy + 10, 46, 9)
    # the sleigh waits unhitched by the fence for tomorrow night
    # parked out in the open snow, runners down, so nothing of it hides behind the big deer's back
    ellipse(cr, 282, 408, 62, 7); setc(cr, "snow_sh", 0.7); cr.fill()
    sleigh(cr, 282, 406, 0.52, facing="right", sack=True)
    ellipse(cr, 282, 408, 58, 3); setc(cr, "snow"); cr.fill()
    # a hitching post with a hook arm: the lantern hangs from it
    cr.rectangle(499, 352, 9, 96); fs(cr, "wood_dk", 1.6)
    cr.rectangle(496, 352, 40, 7); fs(cr, "wood_dk", 1.4)
    ellipse(cr, 511, 351, 16, 4); setc(cr, "snow"); cr.fill()
    line(cr, 528, 359, 528, 368, "#2e3038", 2)
    lantern(cr, 528, 368, 0.9, hanging=True)
    glow(cr, 528, 398, 70, "warm", 0.35)
    hay_bale(cr, 930, 440, 100, 50)
    # reindeer: one grazing by the fence, one nosing at the hay, the big one bowing for a carrot
    deer(cr, 96, 470, 1.0, facing="right", head="down", legs="stand", body="#7a5030", style=1,
         build=1.15)
    hoof_prints(cr, [(770 + k * 17, 612 - k * 13 + (k % 2) * 3) for k in range(10)], 1.2)
    hoof_prints(cr, [(380 + k * 24, 520 + k * 2) for k in range(9)], 1.0)
    hay_patch(cr, rng, 842, 484, 50)
    deer(cr, 900, 482, 0.92, facing="left", body="#b08560", legs="walk", head="down", style=2,
         antlers=0.85, blanket="#3a6a9a", build=1.05)
    # an elf on a milking stool brushes the big one's winter coat while it stretches for a carrot
    RS = 2.55
    r = modelled(cr, lambda: reindeer(cr, 640, 598, RS, facing="left", head="down", legs="stand",
                                      harness="#b23a2e", build=1.18, body="#8a5b36", antler_style=2, antlers=0.78),
                 380, 500, MOON_HIDE)
    nx, ny = r["nose"]
    bx = r["back"][0] + 30
    # his pale rump round a short tail clamped down against it, so the tuft grows out of the hide
    tx, ty = 640 + 45 * RS, 598 - (52 + 12 * 1.18) * RS
    smooth(cr, [(tx - 22, ty + 4), (tx - 4, ty - 4), (tx + 8, ty + 12), (tx + 6, ty + 40), (tx - 14, ty + 36)])
    setc(cr, "#eadfca"); cr.fill()
    smooth(cr, [(tx - 6, ty - 4), (tx + 8, ty - 14), (tx + 22, ty - 10), (tx + 24, ty + 2), (tx + 17, ty + 18),
                (tx + 8, ty + 30), (tx + 2, ty + 14)]); fs(cr, "#f6f1e4", 1.6)
    for k in range(3):
        line(cr, tx + 8 + k * 4, ty - 4 + k * 2, tx + 6 + k * 3, ty + 16 + k * 2, "#cfc4ac", 1.1)
    stool(cr, 704, 600, 30, 44, "wood_lt")
    e = elf(cr, 706, 572, 1.25, facing="left", coat="#5a8a5a", legs="tiptoe", lean=8, tilt=-10,
            grab=((712, 528), (bx + 2, 516)))
    rrect(cr, bx - 12, 512, 26, 11, 3); fs(cr, "wood", 1.2)
    for k in range(5):
        line(cr, bx - 10 + k * 5, 523, bx - 10 + k * 5, 530, "#3a2a20", 1.2)
    grip(cr, e, "rhand")
    # Santa steps in and bends low to the lowered head, the carrot held out flat at its lips
    sx = nx - 146
    # his basket stands on the snow in front of him
    basket(cr, sx + 70, 630, 56)
    for i in range(5):
        carrot(cr, sx + 52 + i * 9, 606 - (i % 2) * 4, -1.1 + i * 0.25, 0.8)
    s = santa(cr, sx, 624, 1.58, facing="right", legs="stand", turn="three", lean=34, tilt=16, build=0.9,
              grab=((sx + 30, ny + 30), (nx - 14, ny + 44)))
    # the carrot's tip already between his lips
    carrot(cr, nx - 16, ny + 42, -0.2, 1.3)
    grip(cr, s, "rhand")
    # a spare bunch ready in the other mitten
    for i in range(3):
        carrot(cr, sx + 24 + i * 5, ny + 26, 1.2 + i * 0.2, 0.75)
    grip(cr, s, "lhand")
    # the old elf trudges over with a full bucket of carrots, a step behind and clear of him
    e2 = elf(cr, 168, 600, 1.2, facing="right", legs="walk", lean=12, coat="#8a4a5a", beard=True,
             scarf="#e0b040", mouth="open", grab=((192, 562), (200, 562)))
    bucket(cr, 196, 588, 0.9, "#8a8f98")
    for i in range(4):
        carrot(cr, 184 + i * 6, 560, -1.2 + i * 0.2, 0.8)
    grip(cr, e2, "rhand")
    footprints(cr, [(132 - k * 20, 604 + k * 8) for k in range(5)], 0.8)
    bird(cr, 500, 612, 0.9, facing="right", kind="sparrow")
    for k in range(4):
        circle(cr, 518 + k * 6, 612 + (k % 2) * 2, 1.4); setc(cr, "#b08a40"); cr.fill()
    # near the eye: a hay sledge bottom left, a drift bottom right
    fir(cr, 30, 470, 160)
    sledge(cr, 92, 634, 1.5, col="#7a4a2a")
    hay_bale(cr, 80, 610, 96, 40)
    hay_bale(cr, 100, 572, 80, 36)
    cat(cr, 118, 536, 0.8, fur="#d9883c", sleeping=True)
    fg_snowbank(cr, rng, 760, 990, 606)
    bucket(cr, 880, 630, 1.1, "#7a8fa8")
    ellipse(cr, 880, 630 - 33, 16, 4.4); fs(cr, "#d8b86a", 1.0)
    for k in range(7):
        circle(cr, 870 + k * 3.3, 596 + (k % 2), 1.3); setc(cr, "#b08a40"); cr.fill()
    bird(cr, 894, 594, 1.1, facing="left", kind="bullfinch")
    for i in range(5):
        carrot(cr, 380 + i * 16, 632 - (i % 2) * 6, rng.uniform(-0.5, 0.5), 0.9)
    # up in the sky a slow night cloud drifts towards the moon, its edge silvered by it
    from lib_extra import tiered_cloud
    tiered_cloud(cr, rng_for(2424), 200, 86, 250, "#4a4478", "#e8e2f6", "#2e2a58", a=0.92)
    snowfall(cr, rng, 90)
