"""Down in the vaulted pantry the elves help themselves by candlelight: one climbs the ladder
for the jam, one makes off with a string of sausages, one feasts on an apple on a barrel."""
import math
from lib import *
from lib_extra import jar, ham, sausages, onions, barrel, ladder, crate, flour_sack, mouse

NAME = "The elves' pantry"


def cheese(cr, x, y, r=30, col="#e8c25a"):
    """A wheel of cheese lying on the surface at y, with a wedge cut out."""
    ellipse(cr, x, y - r * 0.35, r, r * 0.35); fs(cr, shade(col, 0.85), 1.4)
    cr.rectangle(x - r, y - r * 0.85, 2 * r, r * 0.5); setc(cr, shade(col, 0.85)); cr.fill()
    line(cr, x - r, y - r * 0.85, x - r, y - r * 0.35, "ink", 1.4)
    line(cr, x + r, y - r * 0.85, x + r, y - r * 0.35, "ink", 1.4)
    ellipse(cr, x, y - r * 0.85, r, r * 0.35); fs(cr, col, 1.4)
    poly(cr, [(x, y - r * 0.85), (x + r * 0.9, y - r * 1.0), (x + r * 0.6, y - r * 0.6)]); fs(cr, shade(col, 1.15), 1.0)


def crock(cr, x, y, w=40, h=46, col="#d8c8a8", band="#3a5a8c"):
    """A salt-glazed stoneware crock of pickled herring or lard, a blue band round the shoulder."""
    smooth(cr, [(x - w * 0.4, y), (x - w * 0.52, y - h * 0.5), (x - w * 0.38, y - h), (x + w * 0.38, y - h),
                (x + w * 0.52, y - h * 0.5), (x + w * 0.4, y)], t=0.5)
    fs(cr, col, 1.4)
    line(cr, x - w * 0.49, y - h * 0.7, x + w * 0.49, y - h * 0.7, band, 2.4)
    ellipse(cr, x, y - h, w * 0.38, 4); fs(cr, shade(col, 0.8), 1.2)
    rrect(cr, x - w * 0.3, y - h - 8, w * 0.6, 6, 3); fs(cr, "wood", 1.0)


def bottle(cr, x, y, h=56, col="#3a6a3a", cork="#c8a070"):
    """A bottle of currant cordial with a paper label."""
    w = h * 0.36
    smooth(cr, [(x - w / 2, y), (x - w / 2, y - h * 0.55), (x - w * 0.16, y - h * 0.8), (x - w * 0.16, y - h),
                (x + w * 0.16, y - h), (x + w * 0.16, y - h * 0.8), (x + w / 2, y - h * 0.55), (x + w / 2, y)], t=0.2)
    fs(cr, col, 1.3)
    rrect(cr, x - w * 0.18, y - h - 6, w * 0.36, 7, 2); fs(cr, cork, 1.0)
    cr.rectangle(x - w * 0.4, y - h * 0.42, w * 0.8, h * 0.22); fs(cr, "#f3e8cf", 0.9)
    line(cr, x - w * 0.3, y - h * 0.3, x + w * 0.3, y - h * 0.3, "#8a5a3a", 1)


def pantry_row(cr, rng, x0, x1, y, gap=None, cols=None):
    """One shelf's worth of preserves, each kind its own shape: tall and squat jars with different
    covers, crocks, bottles and a honey pot; gap leaves the place of the jar just taken."""
    cols = cols or ["#c0392b", "#e6b23c", "#7a3a5a", "#4f8f50", "#d9623a", "#8a1a2a", "#e8c25a", "#b04a6a"]
    covers = ["#f3e8cf", "#e04040", "#6a8ab8", "#f3e8cf", "#9ab060", "#f0d8a0"]
    x = x0
    i = 0
    while x < x1 - 30:
        kind = rng.choice(("jar", "jar", "tall", "squat", "crock", "bottle", "jar", "honey"))
        w = {"jar": rng.uniform(28, 34), "tall": 26, "squat": rng.uniform(40, 46), "crock": rng.uniform(40, 50),
             "bottle": 22, "honey": 36}[kind]
        cx = x + w / 2 + 4
        if cx + w / 2 > x1:
            break
        if gap is not None and abs(cx - gap) < 22:
            # a clean ring in the dust where the jar stood
            ellipse(cr, cx, y - 2, 14, 3); setc(cr, "#c8a878", 0.9); cr.fill()
            x += 34
            continue
        col = cols[(i * 3 + rng.randrange(3)) % len(cols)]
        if kind in ("jar", "tall", "squat"):
            h = {"jar": rng.uniform(38, 46), "tall": rng.uniform(54, 62), "squat": rng.uniform(26, 30)}[kind]
            jar(cr, cx, y, w, h, col, lid=rng.choice(covers), check=rng.random() < 0.4)
            if rng.random() < 0.5:
                cr.rectangle(cx - w * 0.32, y - h * 0.5, w * 0.64, h * 0.22); fs(cr, "#f6efdc", 0.8)
        elif kind == "crock":
            crock(cr, cx, y, w, rng.uniform(40, 50), rng.choice(("#d8c8a8", "#c89a6a", "#e0d8c8")),
                  rng.choice(("#3a5a8c", "#8a3a2a")))
        elif kind == "bottle":
            bottle(cr, cx, y, rng.uniform(52, 62), rng.choice(("#3a6a3a", "#6a1a2a", "#2a4a6a")))
        else:
            smooth(cr, [(cx - 16, y), (cx - 19, y - 18), (cx - 12, y - 32), (cx + 12, y - 32), (cx + 19, y - 18),
                        (cx + 16, y)]); fs(cr, "#e8a838", 1.4)
            for k in range(3):
                line(cr, cx - 17, y - 8 - k * 8, cx + 17, y - 8 - k * 8, "#b87820", 1.2)
            line(cr, cx + 4, y - 32, cx + 10, y - 46, "wood", 3)
        x += w + rng.uniform(5, 12)
        i += 1


def draw(cr, rng):
    # stone vaulted cellar
    cr.rectangle(0, 0, 960, 640); setc(cr, "#6a6458"); cr.fill()
    for j in range(16):
        for i in range(22):
            x = i * 48 + (j % 2) * 24 - 20
            y = j * 28
            rrect(cr, x + 2, y + 2, 44, 24, 6)
            fs(cr, rng.choice(["#8a8272", "#7e7766", "#958d7c", "#847c6c"]), 0.8)
    # arches
    for ax in (240, 720):
        cr.arc(ax, 200, 230, math.pi, 2 * math.pi)
        setc(cr, "#4a463e"); cr.set_line_width(22); cr.stroke()
        cr.arc(ax, 200, 230, math.pi, 2 * math.pi)
        setc(cr, "ink"); cr.set_line_width(1.4); cr.stroke()
    # floor of flags
    cr.rectangle(0, 470, 960, 170); setc(cr, "#4a3c30"); cr.fill()
    for j in range(4):
        for i in range(9):
            rrect(cr, i * 120 + (j % 2) * 60 - 40, 476 + j * 42, 114, 38, 6)
            fs(cr, rng.choice(["#7a6450", "#6e5a48", "#846c56"]), 0.8)
    # tall shelves of jars along the back
    for sy in (150, 250, 350):
        cr.rectangle(20, sy, 440, 12); fs(cr, "wood", 1.6)
        pantry_row(cr, rng, 34, 448, sy, gap=226 if sy == 150 else None)
    for px in (20, 450):
        cr.rectangle(px, 100, 12, 370); fs(cr, "wood_dk", 1.4)
    # hams, sausages and onions hanging from the beam
    cr.rectangle(480, 40, 480, 16); fs(cr, "wood_dk", 1.6)
    ham(cr, 540, 56, 1.15)
    ham(cr, 880, 56, 0.9)
    # bunches of dill and thyme drying upside down
    for k, hx in enumerate((622, 652)):
        line(cr, hx, 56, hx, 76, "#c9a060", 1.6)
        for j in range(9):
            a = -0.5 + j * 0.125
            line(cr, hx, 78, hx + 40 * math.sin(a), 78 + 46 * math.cos(a), ("#5a7a3a", "#7a9a4a")[(j + k) % 2], 2.2)
            circle(cr, hx + 42 * math.sin(a), 78 + 48 * math.cos(a), 3); fs(cr, ("#c8d070", "#9ab060")[k], 0.6)
        rrect(cr, hx - 6, 72, 12, 8, 2); fs(cr, "red", 1.0)
    # the little barred cellar window up at street level, snow piled against the glass
    cr.rectangle(770, 170, 140, 80); fs(cr, "#4a463e", 2)
    cr.save(); cr.rectangle(776, 176, 128, 68); cr.clip()
    vgrad(cr, 776, 176, 128, 68, [(0, "#1d2c5a"), (1, "#4a5f97")])
    stars(cr, rng, 8, 776, 176, 904, 220, big=1)
    smooth(cr, [(770, 250), (790, 226), (830, 220), (870, 230), (910, 222), (910, 250)]); fs(cr, "#e8eef8", 1.2)
    cr.restore()
    for bx in range(0, 5):
        line(cr, 790 + bx * 25, 176, 790 + bx * 25, 244, "#3a3a42", 4)
    cr.rectangle(764, 250, 152, 10); fs(cr, "#8a8272", 1.4)
    light(cr, 840, 300, 130, "#9fb2e0", 0.18)
    sausages(cr, 700, 840, 70, 5)
    onions(cr, 940, 56, 5)
    # the candle in a niche and its glow
    glow(cr, 560, 330, 300, "warm", 0.35)
    # barrels, crates of apples, cheese on a board, flour sacks
    barrel(cr, 560, 480, 90, 120)
    barrel(cr, 668, 520, 84, 108, "#8a5a34")
    cr.rectangle(740, 400, 200, 10); fs(cr, "wood", 1.6)
    for k in (760, 920):
        cr.rectangle(k, 410, 10, 60); fs(cr, "wood_dk", 1.2)
    cheese(cr, 790, 400, 30)
    cheese(cr, 860, 400, 26, "#f0d070")
    bread(cr, 910, 400, 44)
    crate(cr, 820, 566, 120, 70)
    for i in range(9):
        circle(cr, 772 + (i % 5) * 22 + (i // 5) * 10, 492 - (i // 5) * 12, 11)
        fs(cr, ("red", "#d9623a", "#9ab040")[i % 3], 1.2)
    # Pibbo has climbed into the apple crate, an apple tucked under his flipper
    penguin(cr, 868, 492, 0.55, facing="left")
    circle(cr, 858, 492, 10); fs(cr, "#d9623a", 1.2)
    circle(cr, 876, 496, 9); fs(cr, "red", 1.2)
    flour_sack(cr, 930, 600, 0.9)
    glow(cr, 600, 560, 180, "warm", 0.18)
    basket(cr, 846, 640, 104, "eggs")
    candle(cr, 600, 360, 30, 10, col="candle", holder="gold", glow_r=50)
    # elf up the ladder reaching for the top shelf jam
    ladder(cr, 300, 560, 250, 120, 44)
    e1 = elf(cr, 266, 246, 1.3, facing="left", coat="#4f8f50", girl=True, turn="three", tilt=-10,
             grab=((280, 196), (232, 142)), mouth="o")
    jar(cr, 230, 160, 30, 42, "#c0392b", check=True)
    grip(cr, e1, "rhand")
    # elf on the barrel with an apple
    e2 = elf(cr, 560, 362, 1.15, facing="front", legs="sit", arms=((-14, -30), (16, -44)), coat="#b0603a",
             mouth="open", cap="#c8802e")
    circle(cr, e2["rhand"][0], e2["rhand"][1] - 6, 10); fs(cr, "red", 1.2)
    limb(cr, [(e2["rhand"][0], e2["rhand"][1] - 16), (e2["rhand"][0] + 2, e2["rhand"][1] - 22)], 2, "brown", 0.6)
    # elf hurrying off with a string of sausages over his shoulder
    e3 = elf(cr, 700, 620, 1.3, facing="left", arms=((-22, -50), (20, -40)), legs="run", coat="#6d7f96",
             mouth="open", cap="#2f6a3c", tilt=8)
    hx, hy = e3["lhand"]
    for k in range(4):
        cx = hx + k * 24
        cr.move_to(cx, hy + k * 10); cr.curve_to(cx - 4, hy + 34 + k * 10, cx + 22, hy + 38 + k * 10, cx + 24, hy + (k + 1) * 10)
        setc(cr, "ink"); cr.set_line_width(7); cr.stroke_preserve(); setc(cr, "#8a3a2a"); cr.set_line_width(4.5); cr.stroke()
    # grandfather steadies the ladder and looks up at her; the cat is on to the sausage thief
    e0 = elf(cr, 262, 586, 1.45, facing="right", beard=True, coat="#8a5a6a", cap="red_dk", tilt=-22,
             turn="three", grab=((276, 506), (314, 498)), mouth="o")
    cat(cr, 560, 632, 1.2, facing="right", fur="#e0a050")
    mouse(cr, 620, 630, 1.0, -1)
    for i in range(3):
        circle(cr, 600 + i * 8, 632, 3); fs(cr, "#f0d070", 0.6)
    # a keg of cordial lies on its stand, the tap left dripping into a mug
    cr.rectangle(362, 566, 10, 40); fs(cr, "wood_dk", 1.2)
    cr.rectangle(458, 566, 10, 40); fs(cr, "wood_dk", 1.2)
    cr.rectangle(350, 566, 130, 10); fs(cr, "wood", 1.4)
    smooth(cr, [(360, 520), (415, 506), (470, 520), (470, 566), (415, 578), (360, 566)], t=0.35)
    fs(cr, "#9a6a3a", 1.8)
    for hx in (378, 452):
        line(cr, hx, 512, hx, 574, "#4a4a52", 5)
    ellipse(cr, 356, 543, 10, 24); fs(cr, "#b8804a", 1.6)
    rrect(cr, 336, 538, 16, 8, 2); fs(cr, "gold", 1.2)
    line(cr, 338, 548, 338, 560, "#8a1a2a", 2.2)
    rrect(cr, 326, 566, 24, 24, 4); fs(cr, "#e8e2d6", 1.4)
    cr.arc(352, 578, 7, -1.4, 1.4); setc(cr, "ink"); cr.set_line_width(2.4); cr.stroke()
    # a sack of potatoes slumped open in the near corner, a few rolled out
    smooth(cr, [(-20, 650), (-10, 560), (40, 520), (110, 530), (150, 580), (160, 650)]); fs(cr, "#b8925a", 2)
    for k in range(7):
        line(cr, 10 + k * 18, 560 - (k % 2) * 6, 20 + k * 18, 640, "#9a7a48", 1.2)
    ellipse(cr, 80, 530, 52, 14); fs(cr, "#6a4e2e", 1.6)
    for px, py in ((60, 526), (86, 522), (104, 530), (74, 534), (170, 624), (196, 632), (150, 612)):
        ellipse(cr, px, py, 13, 9); fs(cr, "#c8a060", 1.2)
        circle(cr, px - 3, py - 2, 1.2); setc(cr, "#7a5a30"); cr.fill()
    line(cr, 40, 522, 30, 504, "#a07a4a", 3)
    # straw and crumbs on the flags
    for i in range(60):
        x, y = rng.uniform(0, 960), rng.uniform(480, 640)
        a = rng.uniform(-1, 1)
        line(cr, x, y, x + 10 * a, y - 3, rng.choice(["#c9a860", "#a8884a"]), 1.2)
    for ax, ay, c in ((498, 624, "red"), (520, 630, "#9ab040")):   # apples rolled off the crate
        circle(cr, ax, ay, 9); fs(cr, c, 1.2)
        line(cr, ax, ay - 9, ax + 2, ay - 13, "brown", 1.4)
