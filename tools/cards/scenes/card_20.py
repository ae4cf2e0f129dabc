"""Grandfather carves the Christmas ribbe at the corner of the table; the girl kneels up on
her chair and holds out her plate for the first slice, and a nisse at the far end has already
pinched a piece of the crackling."""
import math
from lib import *
from lib_extra import stool, fir_garland

NAME = "The Christmas roast"

# where grandfather's fists are: the fork (back hand) and the knife (front hand)
FORK_KNIFE = ((508, 416), (402, 412))


def ribbe(cr, x, y, w=250):
    """The Christmas ribbe on its oval platter: a long slab of pork belly roasted until the rind
    puffed into blistered crackling, scored in strips so it carves cleanly; three slices already
    cut lie fanned at the left, and prunes, baked apple halves and medisterpølse ring the rim."""
    s = w / 250.0

    def P(dx, dy):
        return (x + dx * s, y + dy * s)

    def lerp(p, q, t):
        return (p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t)

    def prune(px, py, r, a=0.0):
        cr.save(); cr.translate(px, py); cr.rotate(a)
        ellipse(cr, 0, 0, r * 1.25, r); fs(cr, "#3e1e2c", 1.2)
        cr.move_to(-r * 0.6, -r * 0.1); cr.curve_to(-r * 0.2, r * 0.4, r * 0.3, -r * 0.4, r * 0.7, r * 0.1)
        setc(cr, "#1e0e16"); cr.set_line_width(1.0); cr.stroke()
        ellipse(cr, -r * 0.4, -r * 0.45, r * 0.4, r * 0.18); setc(cr, "white", 0.5); cr.fill()
        cr.restore()

    def apple_half(px, py, r):
        # the baked half lies cut face up: red skin round the rim, a prune in the core
        cr.move_to(px - r, py); cr.curve_to(px - r, py + r * 0.9, px + r, py + r * 0.9, px + r, py)
        cr.close_path(); fs(cr, "#b8302a", 1.4)
        ellipse(cr, px - r * 0.5, py + r * 0.38, r * 0.22, r * 0.1); setc(cr, "white", 0.45); cr.fill()
        ellipse(cr, px, py, r, r * 0.45); fs(cr, "#f3dca0", 1.3)
        ellipse(cr, px, py, r * 0.66, r * 0.28); setc(cr, "#e2b060", 0.8); cr.fill()
        prune(px, py - r * 0.04, r * 0.3)

    def sausage(pts, r):
        limb(cr, pts, r * 2, "#a0522a", 1.6)
        limb(cr, [(pts[0][0] + 1, pts[0][1] - r * 0.45), (pts[-1][0] - 1, pts[-1][1] - r * 0.45)],
             r * 0.5, "#d88a4a", 0)
        for p in (pts[0], pts[-1]):
            circle(cr, p[0], p[1], r * 0.35); setc(cr, "#6a3018"); cr.fill()

    # the platter, and what peeks over the slab from its far rim
    ellipse(cr, *P(0, -8), w * 0.64, w * 0.21); fs(cr, "white", 1.8)
    ellipse(cr, *P(0, -11), w * 0.55, w * 0.165); setc(cr, "blue_lt", 0.8); cr.set_line_width(2); cr.stroke()
    sausage([P(104, -44), P(126, -46), P(146, -38)], 7 * s)
    prune(*P(128, -26), 6.5 * s, 0.3)

    # the slab: its top face is a parallelogram running with the table, the left end cut open
    BL, BR, FR, FL = P(-124, -58), P(106, -72), P(120, -45), P(-108, -30)
    H = 30 * s
    FLb, FRb, BLb = (FL[0], FL[1] + H), (FR[0], FR[1] + H), (BL[0], BL[1] + H)
    # the roasted side facing us: browned crackling rim over streaks of fat and meat
    side = [FL, FR, FRb, FLb]
    ellipse(cr, (FLb[0] + FRb[0]) / 2 + 4, (FLb[1] + FRb[1]) / 2 + 3, w * 0.5, w * 0.035)
    setc(cr, "#9aa6b8", 0.6); cr.fill()
    poly(cr, side); fs(cr, "#8a4a28", 1.8)
    cr.save(); poly(cr, side); cr.clip()
    for t0, t1, col in ((0.0, 0.32, "#c47a2c"), (0.32, 0.42, "#c89060"), (0.64, 0.7, "#a86a44")):
        top_, bot_ = [], []
        for m in range(13):
            u = m / 12.0
            wob = math.sin(u * 9 + t0 * 7) * 1.6 * s
            top_.append((lerp(lerp(FL, FLb, t0), lerp(FR, FRb, t0), u)[0], lerp(lerp(FL, FLb, t0), lerp(FR, FRb, t0), u)[1] + wob))
            bot_.append((lerp(lerp(FL, FLb, t1), lerp(FR, FRb, t1), u)[0], lerp(lerp(FL, FLb, t1), lerp(FR, FRb, t1), u)[1] - wob))
        poly(cr, top_ + bot_[::-1]); setc(cr, col); cr.fill()
    cr.restore()
    poly(cr, side); fs(cr, None, 1.8)
    # the cut end: crackling, white fat and pink meat in layers, as on every slice
    end = [BL, FL, FLb, BLb]
    poly(cr, end); fs(cr, "#e08a80", 1.6)
    cr.save(); poly(cr, end); cr.clip()
    for t0, t1, col in ((0.0, 0.26, "#d89a40"), (0.26, 0.44, "#f6eedc"), (0.62, 0.72, "#f6eedc"),
                        (0.86, 1.0, "#f0e4d0")):
        poly(cr, [lerp(BL, BLb, t0), lerp(FL, FLb, t0), lerp(FL, FLb, t1), lerp(BL, BLb, t1)])
        setc(cr, col); cr.fill()
    cr.restore()
    poly(cr, end); fs(cr, None, 1.6)
    # the crackling: scored strips, each puffed up into a blistered golden ridge
    n = 11
    poly(cr, [BL, BR, FR, FL]); fs(cr, "#b86a2a", 1.8)
    for i in range(n):
        t0, t1 = i / n, (i + 1) / n
        b0, b1, f0, f1 = lerp(BL, BR, t0), lerp(BL, BR, t1), lerp(FL, FR, t0), lerp(FL, FR, t1)
        bm, fm = lerp(b0, b1, 0.5), lerp(f0, f1, 0.5)
        ridge = [(b0[0] + 1.2, b0[1] + 1), (bm[0], bm[1] - 6 * s), (b1[0] - 1.2, b1[1] + 1),
                 (f1[0] - 1.5, f1[1] - 1), (fm[0], fm[1] + 4 * s), (f0[0] + 1.5, f0[1] - 1)]
        smooth(cr, ridge, t=0.45); fs(cr, "#d8963e", 1.3)
        cr.save(); smooth(cr, ridge, t=0.35); cr.clip()
        mid0, mid1 = lerp(b0, f0, 0.3), lerp(b1, f1, 0.3)
        limb(cr, [lerp(mid0, mid1, 0.3), lerp(mid0, mid1, 0.7)], 5 * s, "#f2c470", 0)
        f0b, f1b = lerp(b0, f0, 0.9), lerp(b1, f1, 0.9)
        limb(cr, [lerp(f0b, f1b, 0.15), lerp(f0b, f1b, 0.85)], 4 * s, "#a85a22", 0)
        for j in range(5):
            u = 0.12 + j * 0.19
            v = 0.25 + 0.5 * (0.5 + 0.5 * math.sin(i * 2.3 + j * 1.7))
            bx, by = lerp(lerp(b0, f0, u), lerp(b1, f1, u), v)
            r = (1.4 + 1.0 * (0.5 + 0.5 * math.sin(i * 1.3 + j * 2.9))) * s
            circle(cr, bx, by, r); setc(cr, "#fbe4a4" if (i + j) % 2 else "#a85a22", 0.9); cr.fill()
        cr.restore()
    # the rim of crackling on the side puffs into a notch at every score
    for i in range(1, n):
        f = lerp(FL, FR, i / n)
        line(cr, f[0], f[1] - 1, f[0] + 0.5, f[1] + H * 0.28, "#6a3014", 1.6)
    poly(cr, [BL, BR, FR, FL]); fs(cr, None, 2.0)

    # three slices already off, fanned on the platter: each one crackling, fat and pink meat
    for k, (dx, dy, a) in enumerate(((-136, 2, -0.3), (-119, 13, -0.08), (-100, 23, 0.14))):
        cr.save(); cr.translate(*P(dx, dy)); cr.rotate(a)
        sw, sh = 20 * s, 32 * s
        rrect(cr, -sw, -sh / 2, sw * 2, sh, 4 * s); fs(cr, "#e08a80", 1.5)
        cr.save(); rrect(cr, -sw, -sh / 2, sw * 2, sh, 4 * s); cr.clip()
        for t0, t1, col in ((0.0, 0.24, "#d89a40"), (0.24, 0.42, "#f6eedc"), (0.62, 0.72, "#f6eedc"),
                            (0.88, 1.0, "#f0e4d0")):
            cr.rectangle(-sw, -sh / 2 + sh * t0, sw * 2, sh * (t1 - t0)); setc(cr, col); cr.fill()
        for j in range(4):
            circle(cr, -sw * 0.7 + j * sw * 0.48, -sh / 2 + 4 * s, 1.8 * s); setc(cr, "#fbe4a4"); cr.fill()
        cr.restore()
        rrect(cr, -sw, -sh / 2, sw * 2, sh, 4 * s); fs(cr, None, 1.5)
        for j in range(5):
            circle(cr, -sw * 0.8 + j * sw * 0.4, -sh / 2 + 0.5 * s, 4.2 * s); fs(cr, "#d89a40", 1.2)
        cr.restore()

    # the garnish along the near rim
    sausage([P(-66, 12), P(-42, 20), P(-16, 18)], 8 * s)
    apple_half(*P(18, 20), 19 * s)
    prune(*P(50, 28), 6.5 * s, 0.3)
    sausage([P(66, 14), P(90, 20), P(114, 12)], 8 * s)
    apple_half(*P(136, -4), 17 * s)
    prune(*P(-86, 24), 6.5 * s, -0.2)
    prune(*P(-32, 34), 6.0 * s, 0.4)


def sauce_boat(cr, x, y, w=60, col="white", band="blue_lt"):
    """The gravy boat on its saucer: a low jug with a long lip at the left and a loop handle."""
    ellipse(cr, x, y, w * 0.62, w * 0.12); fs(cr, col, 1.3)
    body = [(x - w * 0.58, y - w * 0.42), (x - w * 0.2, y - w * 0.3), (x + w * 0.36, y - w * 0.36),
            (x + w * 0.3, y - w * 0.12), (x, y - w * 0.04), (x - w * 0.26, y - w * 0.12)]
    smooth(cr, body); fs(cr, col, 1.5)
    ellipse(cr, x - w * 0.04, y - w * 0.34, w * 0.32, w * 0.06); fs(cr, "#7a4a22", 1.2)
    cr.move_to(x + w * 0.32, y - w * 0.3)
    cr.curve_to(x + w * 0.6, y - w * 0.36, x + w * 0.56, y - w * 0.1, x + w * 0.26, y - w * 0.14)
    setc(cr, "ink"); cr.set_line_width(5); cr.stroke()
    cr.move_to(x + w * 0.32, y - w * 0.3)
    cr.curve_to(x + w * 0.6, y - w * 0.36, x + w * 0.56, y - w * 0.1, x + w * 0.26, y - w * 0.14)
    setc(cr, col); cr.set_line_width(2.6); cr.stroke()
    line(cr, x - w * 0.24, y - w * 0.2, x + w * 0.28, y - w * 0.22, band, 2.4)


def draw(cr, rng):
    # the dining room: deep red striped paper, the lamp low over the ribbe
    wall(cr, rng, 430, "#b8423a", pattern="sprig", accent="#f2c86a", panel=False)
    cr.rectangle(0, 330, 960, 100); fs(cr, "#5a3a26", 1.6)
    for k in range(0, 960, 80):
        cr.rectangle(k + 10, 342, 60, 76); fs(cr, "#6a4630", 1.0)
    line(cr, 0, 330, 960, 330, "ink", 3)
    floor(cr, 430, "#8a5a36", vanish=480)
    # the dresser behind grandfather with its plates and the tureen
    cr.rectangle(620, 120, 300, 310); fs(cr, "#3f5a4a", 1.8)
    cr.rectangle(634, 136, 272, 160); fs(cr, "#2c4034", 1.4)
    for sy in (186, 246):
        cr.rectangle(634, sy, 272, 8); fs(cr, "#5a7a62", 1.2)
    for i in range(6):
        px = 660 + i * 44
        ellipse(cr, px, 164, 18, 20); fs(cr, "white", 1.4)
        ellipse(cr, px, 164, 10, 12); setc(cr, "#3a6ab0"); cr.set_line_width(2); cr.stroke()
    for i in range(5):
        jug(cr, 664 + i * 54, 244, 30 + (i % 2) * 8, ("white", "#e8c25a", "white", "#c8603a", "white")[i], "blue")
    # the dresser's cupboard doors with painted tulips and brass knobs
    for dx in (636, 774):
        rrect(cr, dx, 308, 130, 112, 6); fs(cr, "#4a6a56", 1.4)
        rrect(cr, dx + 12, 320, 106, 88, 4); fs(cr, "#3f5a4a", 1.0)
        tx, ty = dx + 65, 372
        limb(cr, [(tx, ty + 30), (tx, ty - 6)], 3, "#6a9a5a", 0.8)
        for lx in (-1, 1):
            ellipse(cr, tx + lx * 12, ty + 16, 10, 4); fs(cr, "#6a9a5a", 0.9)
        poly(cr, [(tx - 10, ty - 4), (tx - 12, ty - 22), (tx - 4, ty - 14), (tx, ty - 26), (tx + 4, ty - 14),
                  (tx + 12, ty - 22), (tx + 10, ty - 4)]); fs(cr, "#d8603a", 1.0)
        circle(cr, dx + (118 if dx == 636 else 12), 364, 4.5); fs(cr, "gold", 1.0)
    # Pibbo has climbed the dresser shelf between the jugs
    penguin(cr, 852, 244, 0.9, facing="left")
    cr.rectangle(620, 100, 300, 22); fs(cr, "#2c4034", 1.8)
    frame_picture(cr, rng, 40, 60, 120, 96, kind="ship")
    frame_picture(cr, rng, 190, 90, 80, 104, kind="grandma")
    wall_hanging(cr, 110, 250, 0.9, kind="sampler")
    fir_garland(cr, 170, 30, 610, 30, sag=60)
    lamp_hanging(cr, 400, -10, 1.7, col="#d8a040")
    # grandfather stands square behind the ribbe, leaning over it a little: the fork pinning it
    # from above, the knife drawing the first slice off the cut end, his eyes on the girl
    gp = person(cr, 440, 512, 2.3, facing="left", turn="three", coat="#34507a", garment="knit",
                old=True, glasses=True, scarf=None, apron="#f3ead8", lean=10, tilt=12,
                hair="#dcdcdc", hairstyle="bald", build=1.3, mouth="grin", grab=FORK_KNIFE)
    # the table corner coming at us on the diagonal, the ribbe at its far edge so his arms reach over it
    BL, BR, FR, FL = (-20, 470), (680, 432), (860, 480), (100, 612)
    top = [BL, BR, FR, FL]
    poly(cr, [FL, FR, (860, 570), (110, 690)]); fs(cr, "#f3ead8", 1.8)
    for k in range(16):
        t = k / 15
        x0 = 100 + 760 * t
        line(cr, x0, 612 - 132 * t + 6, x0 + 3, 690 - 120 * t, shade("#f3ead8", 0.85), 1.0)
    limb(cr, [(106, 660), (860, 540)], 10, "red", 1.4)
    # the cross-stitched border of the best cloth hanging down at the front
    for k in range(22):
        t = (k + 0.5) / 22
        cx, cy = 104 + 752 * t, 636 - 126 * t
        heart(cr, cx, cy, 9, "red", 0.8)
        for dx in (-13, 13):
            line(cr, cx + dx - 3, cy - 3, cx + dx + 3, cy + 3, "#3f7a3a", 1.4)
            line(cr, cx + dx - 3, cy + 3, cx + dx + 3, cy - 3, "#3f7a3a", 1.4)
    poly(cr, top); fs(cr, "white", 1.8)
    cr.save(); poly(cr, top); cr.clip()

    def lerp(p, q, t):
        return (p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t)
    # the damask weave of the best cloth: a fine checked grid in the table's perspective
    for k in range(1, 28):
        t = k / 28
        line(cr, *lerp(BL, BR, t), *lerp(FL, FR, t), "#ddd0c4", 1.1)
    for k in range(1, 8):
        t = k / 8
        line(cr, *lerp(BL, FL, t), *lerp(BR, FR, t), "#ddd0c4", 1.1)
    cr.restore()
    # the runner down the middle
    poly(cr, [lerp(BL, FL, 0.3), lerp(BR, FR, 0.3), lerp(BR, FR, 0.62), lerp(BL, FL, 0.62)])
    fs(cr, "#c8282a", 1.2)
    for k in range(10):
        hx, hy = lerp(lerp(BL, FL, 0.46), lerp(BR, FR, 0.46), 0.06 + k * 0.1)
        heart(cr, hx, hy, 10, "white", 0.8)
    # the far side of the spread, behind the ribbe
    candlestick(cr, 590, 452, 74, candle_col="red", candle_h=48)
    bowl(cr, 650, 466, 78, "white", "cabbage")
    glass(cr, 548, 458, 28)
    ribbe(cr, 425, 510, 250)
    # carving fork and knife in his fists
    (fx, fy), (kx, ky) = FORK_KNIFE
    line(cr, fx + 3, fy - 6, fx + 8, fy - 30, "ink", 6); line(cr, fx + 3, fy - 6, fx + 8, fy - 30, "#5a3a26", 3.5)
    for dx in (-4, 4):
        line(cr, fx + dx * 0.5, fy + 4, fx - 12 + dx, fy + 48, "#9aa0aa", 2.4)
    # the blade runs from his fist down into the cut end, a slice curling off it
    poly(cr, [(kx - 8, ky + 4), (kx - 66, ky + 58), (kx - 76, ky + 66), (kx - 62, ky + 46), (kx - 12, ky - 4)])
    fs(cr, "#d8dce4", 1.6)
    line(cr, kx - 6, ky - 2, kx + 20, ky - 16, "ink", 7); line(cr, kx - 6, ky - 2, kx + 20, ky - 16, "#5a3a26", 4.5)
    grip(cr, gp, "lhand"); grip(cr, gp, "rhand")
    # grandmother's chair waiting at the end of the table
    chair(cr, 912, 650, 1.7, col="#6a4630", facing="left")
    # the near side of the spread: potatoes, the gravy boat, bread, juice and gløgg
    bread(cr, 724, 478, 72)
    bowl(cr, 622, 514, 84, "#f3ead8", "potatoes")
    sauce_boat(cr, 712, 520, 62)
    glass(cr, 800, 494, 30, "#6a2a4a")
    candlestick(cr, 30, 486, 64, candle_col="red", candle_h=42)
    glass(cr, 70, 548, 26)
    # the girl kneeling up on her chair, plate held out for the first slice
    chair(cr, 150, 670, 1.6, col="#6a4630", facing="right")
    girl = person(cr, 150, 580, 2.4, child=True, facing="right", coat="#3a6a9a", hair="#c8843a",
                  skirt=True, scarf=None, legs="kneel", lean=16, tilt=-14, mouth="laugh",
                  grab=((222, 500), (240, 506)))
    plate(cr, 236, 508, 64)
    grip(cr, girl, "lhand"); grip(cr, girl, "rhand")
    # the nisse has climbed a stool at the far end: one hand on the cloth, crackling at his mouth
    stool(cr, 822, 640, 70, 70, "#6a4630")
    nis = elf(cr, 822, 572, 2.0, facing="left", coat="#b0703a", cap="red", legs="stand",
              lean=8, grab=((768, 494), (784, 416)), mouth="open")
    poly(cr, [(774, 410), (798, 404), (796, 420), (776, 424)]); fs(cr, "#d8903e", 1.3)
    grip(cr, nis, "rhand"); grip(cr, nis, "lhand")
    light(cr, 400, 300, 420, "warm", 0.25)
