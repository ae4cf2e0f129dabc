"""The elves dance a ring dance in the hayloft by lantern light while an old nisse fiddles."""
import math
from lib import *
from lib_extra import straw_heart

NAME = "Elf dance in the hayloft"


def fiddle(cr, x, y, ang=-0.6):
    cr.save(); cr.translate(x, y); cr.rotate(ang)
    smooth(cr, [(-16, -8), (-6, -10), (0, -6), (8, -10), (18, -8), (18, 8), (8, 10), (0, 6), (-6, 10), (-16, 8)])
    fs(cr, "#a0521e", 1.4)
    cr.rectangle(18, -2.5, 26, 5); fs(cr, "#2a1a14", 1.2)
    circle(cr, 46, 0, 3.5); fs(cr, "#2a1a14", 1.0)
    cr.restore()


def mouse(cr, x, y, facing=1):
    ellipse(cr, x, y - 6, 9, 6); fs(cr, "#9a9098", 1.2)
    circle(cr, x + 8 * facing, y - 10, 4); fs(cr, "#9a9098", 1.2)
    circle(cr, x + 6 * facing, y - 15, 3); fs(cr, "#e8a8b0", 1.0)
    circle(cr, x + 10 * facing, y - 10, 1); fs(cr, "ink", 0)
    cr.move_to(x - 9 * facing, y - 4); cr.curve_to(x - 20 * facing, y, x - 22 * facing, y - 10, x - 28 * facing, y - 8)
    setc(cr, "#9a9098"); cr.set_line_width(1.4); cr.stroke()


def mouse_band(cr, x, y):
    """Three loft mice marching to the fiddle: a drummer, a piper and one with cymbals."""
    # the drummer
    mouse(cr, x, y, 1)
    rrect(cr, x - 4, y - 22, 14, 10, 2); fs(cr, "red", 1.0)
    line(cr, x - 4, y - 17, x + 10, y - 17, "gold", 1.0)
    line(cr, x + 6, y - 26, x + 14, y - 34, "wood_lt", 1.4)
    # the piper, a straw for a flute
    mouse(cr, x + 44, y - 2, 1)
    line(cr, x + 52, y - 14, x + 70, y - 18, "#e6c46a", 2.2)
    # cymbals: two brass buttons
    mouse(cr, x + 88, y + 2, 1)
    ellipse(cr, x + 92, y - 16, 5, 2); fs(cr, "gold", 0.8)
    ellipse(cr, x + 100, y - 20, 5, 2); fs(cr, "gold", 0.8)
    for k in range(3):
        ellipse(cr, x + 20 + k * 40, y - 36 - (k % 2) * 6, 3, 2.4); fs(cr, "gold", 0.8)
        line(cr, x + 23 + k * 40, y - 36 - (k % 2) * 6, x + 23 + k * 40, y - 46 - (k % 2) * 6, "gold", 1.2)


def sheaf(cr, rng, x, y, h=90):
    """A Christmas sheaf of oats hung from a rafter for the birds, tied with a red band."""
    line(cr, x, y - 40, x, y, "ink", 1.2)
    for k in range(15):
        a = (k - 7) * 0.05
        line(cr, x + a * 10, y + h * 0.4, x + a * h * 0.9, y + h, "#c99a48", 2.2)
    for k in range(13):
        a = (k - 6) * 0.16
        x1, y1 = x + math.sin(a) * 30, y - math.cos(a) * 22 + 26
        cr.move_to(x, y + 34); cr.curve_to(x + math.sin(a) * 10, y + 10, x1, y1 - 6, x1, y1 + 6)
        setc(cr, "#e0b860"); cr.set_line_width(2.0); cr.stroke()
        for j in range(3):
            ellipse(cr, x1 + (j - 1) * 2.5, y1 + 8 + j * 4, 2.2, 3.2); fs(cr, "#f0d080", 0.7)
    rrect(cr, x - 9, y + 34, 18, 8, 2); fs(cr, "red", 1.2)


def web(cr, x, y, sx, sy, r=90):
    """A cobweb spun across a roof corner."""
    for k in range(6):
        a = k / 5.0 * math.pi / 2
        line(cr, x, y, x + sx * r * math.cos(a), y + sy * r * math.sin(a), "#e8dcc0", 0.9, 0.55)
    for rr in (25, 45, 65, 85):
        cr.move_to(x + sx * rr, y)
        for k in range(1, 6):
            a = k / 5.0 * math.pi / 2
            cr.line_to(x + sx * rr * math.cos(a), y + sy * rr * math.sin(a))
        setc(cr, "#e8dcc0", 0.5); cr.set_line_width(0.8); cr.stroke()


def corners(cr, rng):
    web(cr, 0, 0, 1, 1, 110)
    web(cr, 960, 0, -1, 1, 100)
    sheaf(cr, rng, 60, 200)
    sheaf(cr, rng, 905, 210)
    for (bx, by, f) in ((40, 226, "right"), (82, 232, "left"), (880, 238, "right")):
        bird(cr, bx, by + 30, 1.3, kind="sparrow", facing=f)
    # an old pair of skis and a rake hung on pegs under the eaves
    for k in range(2):
        line(cr, 240 + k * 14, 250, 320 + k * 14, 60, "ink", 8)
        line(cr, 240 + k * 14, 250, 320 + k * 14, 60, "#b0643a", 5.5)
    line(cr, 700, 150, 760, 330, "ink", 5); line(cr, 700, 150, 760, 330, "wood_lt", 3)
    for k in range(7):
        line(cr, 676 + k * 8, 154 - k * 3, 678 + k * 8, 140 - k * 3, "#6a6e78", 2.2)
    line(cr, 670, 156, 726, 134, "#6a6e78", 3)


def draw(cr, rng):
    # sloping roof planks of the loft
    cr.rectangle(0, 0, 960, 640); setc(cr, "#6e4628"); cr.fill()
    for i in range(24):
        x = i * 42
        poly(cr, [(480 + (x - 480) * 0.2, 0), (480 + (x + 42 - 480) * 0.2, 0), (x + 42, 420), (x, 420)])
        fs(cr, "#7e5232" if i % 2 else "#744a2c", 1.0)
    # rafters
    for sx in (-1, 1):
        for k in range(3):
            x0 = 480 + sx * (120 + k * 170)
            line(cr, 480, -40, x0 + sx * 200, 420, "#4a2e18", 14)
    # the gable hatch with moonlight
    outside_view(cr, rng, 400, 60, 160, 130, "night", houses=False)
    cr.rectangle(400, 60, 160, 130); fs(cr, None, 8, "#4a2e18")
    glow(cr, 480, 130, 180, "#c8d8ff", 0.2)
    cr.rectangle(0, 420, 960, 220); setc(cr, "#d8b060"); cr.fill()
    hay_pile(cr, rng, 120, 440, 320, 140)
    hay_pile(cr, rng, 850, 440, 300, 160)
    for i in range(900):
        x, y = rng.uniform(0, 960), rng.uniform(425, 640)
        a = rng.uniform(-1, 1)
        ln = 8 + 14 * (y - 420) / 220
        line(cr, x, y, x + ln * a, y - 5, rng.choice(["#e6c46a", "#97733a", "#f0d890", "#b8923e"]), 1.5)
    glow(cr, 480, 430, 340, "warm", 0.3)
    # an old nisse on the left hay sits out this round, clapping the beat for the dancers
    elf(cr, 214, 452, 1.25, facing="right", legs="sit", arms="clap", beard=True, coat="#7a5a8a",
        cap="#b8302a", mouth="laugh", tilt=8, lean=6)
    # the fiddler stands up on a bale at the right, stamping the time with one clog
    hay_bale(cr, 846, 612, 120, 56)
    # the fiddle under his chin, its neck out towards the front hand, the bow across in the back one
    hx, hy = 842, 556 - 1.55 * 62
    fx, fy = hx - 10, hy + 30
    neck = (fx + 46 * math.cos(2.75), fy + 46 * math.sin(2.75))
    bow_hand = (fx + 30, fy + 26)
    f = elf(cr, 846, 564, 1.55, facing="left", legs="dance", coat="#3f5f8a", cap="#2f6a3c", hair="#c8783a",
            mouth="open", tilt=-16, lean=-4, scarf="#e8c25a", grab=(bow_hand, neck))
    fiddle(cr, fx, fy, 2.75)
    grip(cr, f, "rhand")
    line(cr, bow_hand[0] + 10, bow_hand[1] + 8, fx - 40, fy - 34, "#f0e2c0", 2.4)
    line(cr, bow_hand[0] + 10, bow_hand[1] + 8, fx - 40, fy - 34, "ink", 0.6)
    grip(cr, f, "lhand")
    # the ring dance: hand in hand round an open front, so the ring turns towards us. The far
    # dancers face us; the side and near ones are seen three-quarter, turned into the ring.
    cx, cy, rx, ry = 480, 486, 142, 78
    angles = (66, 114, 176, 230, 270, 310, 4)
    ring = []
    for deg in angles:
        th = math.radians(deg)
        x, y = cx + rx * math.cos(th), cy + ry * math.sin(th)
        ring.append((x, y, depth(y, 120, 620, 1.75), th))
    looks = [look(rng, "elf", beard=False) for _ in ring]
    n = len(ring)
    shoulder = [(x, y - 50 * s) for (x, y, s, th) in ring]
    # hands meet half way between neighbours; the two near dancers reach across the open front
    nb = {i: [(i - 1) % n, (i + 1) % n] for i in range(n)}
    meet = {}
    for i in range(n):
        for j in nb[i]:
            k = (min(i, j), max(i, j))
            if k not in meet:
                si, sj = ring[i][2], ring[j][2]
                meet[k] = ((shoulder[i][0] + shoulder[j][0]) / 2,
                           (shoulder[i][1] + shoulder[j][1]) / 2 + 16 * (si + sj) / 2)
    mouths = ["laugh", "grin", "open", "laugh", "smile", "laugh", "grin"]
    order = sorted(range(n), key=lambda i: ring[i][1])
    for i in order:
        x, y, s, th = ring[i]
        c = math.cos(th)
        if math.sin(th) > 0.3:
            turn, facing = "three", ("left" if c > 0 else "right")
        elif abs(c) > 0.5:
            turn, facing = "three", ("left" if c > 0 else "right")
        else:
            turn, facing = "front", "front"
        pts = [meet[(min(i, j), max(i, j))] for j in nb[i]]
        fwd = -1 if facing == "left" else 1
        pts.sort(key=lambda p: (p[0] - x) * fwd)
        if facing == "front":
            pts.sort(key=lambda p: p[0])
        kw = dict(looks[i])
        kw.update(facing=facing, turn=turn, legs="dance" if i % 2 else "tiptoe", grab=(pts[0], pts[1]),
                  tilt=(10 if i % 2 else -10), lean=(-4 if i % 2 else 4), mouth=mouths[i],
                  eyes_closed=(i == 4))
        if i == 2:
            kw.update(girl=True)
        f = elf(cr, x, y, s, **kw)
    # the floor in front: a cap flung off in the whirl, a lantern set down on the boards and the
    # loft's mice striking up a band of their own
    elf_cap(cr, 320, 612, 1.1, angle=-0.4, col="#c8302c")
    contact_shadow(cr, 640, 628, 26, col="#a88040", a=0.6)
    lantern(cr, 640, 628, 1.0)
    glow(cr, 640, 600, 90, "warm", 0.35)
    cr.save(); cr.translate(420, 626); cr.scale(1.5, 1.5)
    mouse_band(cr, 0, 0)
    cr.restore()
    # a little one late up the ladder runs in to join, reaching for a free hand
    elf(cr, 214, 612, 1.45, facing="right", pose="chase", girl=True, coat="#c8783a", cap="#3f6a8c",
        hair="#e0b860", mouth="laugh", scarf="#c8302c", look_back=False)
    # Pibbo dances along up on the hay, his feet sunk in the straw
    penguin(cr, 782, 330, 0.55, facing="left", pose="wave")
    for k in range(9):
        x = 766 + k * 4
        line(cr, x, 332, x + rng.uniform(-8, 8), 320 + rng.uniform(-4, 4), ["#e6c46a", "#b8923e"][k % 2], 1.6)
    mouse(cr, 936, 622, -1)
    # music notes and mice
    for i in range(4):
        nx, ny = 770 - i * 36, 380 - (i % 2) * 22 - i * 8
        ellipse(cr, nx, ny, 5, 4); fs(cr, "gold", 1.0)
        line(cr, nx + 5, ny, nx + 5, ny - 18, "gold", 2)
    mouse(cr, 90, 610); mouse(cr, 130, 618, -1)
    lantern(cr, 300, 40, 1.1, hanging=True)
    lantern(cr, 660, 40, 1.1, hanging=True)
    line(cr, 300, 0, 300, 40, "ink", 1.2); line(cr, 660, 0, 660, 40, "ink", 1.2)
    cr.move_to(180, 200); cr.curve_to(330, 250, 630, 250, 780, 200)
    setc(cr, "ink"); cr.set_line_width(1.0); cr.stroke()
    for i in range(9):
        tt = (i + 0.5) / 9
        sx = 180 + 600 * tt
        sy = 200 + 4 * tt * (1 - tt) * 37
        if 380 < sx < 580:
            continue
        star(cr, sx, sy + 12, 10, ["#f2e6c8", "red", "gold"][i % 3], lw=1.0, shine=False)
    cat(cr, 150, 318, 1.3, fur="#e0a050", sleeping=True)
    for i, (sx, c) in enumerate(((40, "#e8dcc0"), (936, "#d8c8a0"))):
        smooth(cr, [(sx - 26, 470), (sx - 30, 430), (sx - 16, 400), (sx + 16, 400), (sx + 30, 430), (sx + 26, 470)])
        fs(cr, c, 1.6)
        # the tied neck of the sack and a stencilled mark
        smooth(cr, [(sx - 12, 404), (sx, 392), (sx + 12, 404), (sx, 410)]); fs(cr, shade(c, 0.85), 1.2)
        line(cr, sx - 14, 410, sx + 14, 410, "#8a5a34", 3)
        star(cr, sx, 440, 9, "#b0643a", lw=0, shine=False)
    corners(cr, rng)
    straw_heart(cr, 160, 118, 54)
    straw_heart(cr, 800, 108, 48)
    line(cr, 160, 0, 160, 90, "ink", 1.2); line(cr, 800, 0, 800, 84, "ink", 1.2)
