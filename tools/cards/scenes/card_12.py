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
    # the ring dance: hand in hand close round, the far side facing us and the near side
    # with their backs to us, arms swinging, everyone a little different
    cx, cy, rx, ry = 470, 500, 138, 84
    ring = []
    for i in range(8):
        th = math.radians(112.5 + i * 45)
        x, y = cx + rx * math.cos(th), cy + ry * math.sin(th)
        ring.append((x, y, depth(y, 120, 620, 1.85), th))
    looks = [look(rng, "elf", beard=False) for _ in ring]
    shoulder = [(x, y - 46 * s) for (x, y, s, th) in ring]
    order = sorted(range(8), key=lambda i: ring[i][1])
    for i in order:
        x, y, s, th = ring[i]
        near = math.sin(th) > 0
        left = (i + 1) % 8 if not near else (i - 1) % 8
        right = (i - 1) % 8 if not near else (i + 1) % 8
        if shoulder[left][0] > shoulder[right][0]:
            left, right = right, left
        hands = []
        for j in (left, right):
            mx = (shoulder[i][0] + shoulder[j][0]) / 2
            my = (shoulder[i][1] + shoulder[j][1]) / 2 + 10 * s
            hands.append(((mx - x) / s, (my - y) / s))
        kw = dict(looks[i])
        if near:
            kw.update(hair=["#8a5a34", "#5a3a24", "#b0643a", "#3a2a22"][i % 4], beard=False)
        kw.update(facing="front", arms=(hands[0], hands[1]), legs="dance" if i % 2 else "tiptoe",
                  turn="back" if near else "front", tilt=12 if i % 2 else -12, lean=(-6 if i % 2 else 5),
                  mouth=["laugh", "open", "grin"][i % 3])
        elf(cr, x, y, s, **kw)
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
    mouse(cr, 560, 625)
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
