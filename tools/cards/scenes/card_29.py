"""By the tiled stove Grandpa leans out of his rocker and tells the old tale of the Christmas nisse;
the children at his knee listen wide-eyed while the tale floats up over their heads like a dream."""
import math
from lib import *
from lib_extra import deer, log_pile

NAME = "Grandpa tells a story"


def tiled_stove(cr, rng, x, y, w=170, h=330):
    """A tall white-and-blue tiled stove (kakkelovn) with a brass door and a glowing grate."""
    cr.rectangle(x - w / 2, y - h, w, h); fs(cr, "#f1ece2", 2)
    rows, cols = 10, 5
    tw, th = w / cols, (h - 40) / rows
    for i in range(rows):
        for j in range(cols):
            tx, ty = x - w / 2 + j * tw, y - h + 20 + i * th
            cr.rectangle(tx + 1, ty + 1, tw - 2, th - 2); setc(cr, "#e6e0d2"); cr.fill()
            if (i + j) % 2 == 0:
                circle(cr, tx + tw / 2, ty + th / 2, 5); setc(cr, "#5a7fb0", 0.85); cr.fill()
                for k in range(4):
                    a = k * 1.5708 + 0.785
                    circle(cr, tx + tw / 2 + 8 * math.cos(a), ty + th / 2 + 8 * math.sin(a), 2)
                    setc(cr, "#5a7fb0", 0.6); cr.fill()
    rrect(cr, x - w / 2 - 10, y - h - 14, w + 20, 18, 4); fs(cr, "#e6e0d2", 1.8)
    rrect(cr, x - w / 2 - 4, y - h - 40, w + 8, 28, 10); fs(cr, "#f1ece2", 1.8)
    rrect(cr, x - 36, y - 130, 72, 60, 6); fs(cr, "gold_dk", 1.6)
    rrect(cr, x - 28, y - 122, 56, 44, 4); fs(cr, "#3a1a10", 1.2)
    fire_flames(cr, x, y - 80, 44, 34)
    cr.rectangle(x - w / 2, y - 20, w, 20); fs(cr, "#d9d2c2", 1.6)


def open_hand(cr, p, el, r, col="skin", lw=1.8):
    """Grandpa's telling hand, turned up and open as if holding the tale out to the children:
    a palm with the fingers fanned a little and the thumb spread, set on the end of the forearm."""
    ux, uy = p[0] - el[0], p[1] - el[1]
    d = math.hypot(ux, uy) or 1.0
    cr.save(); cr.translate(*p); cr.rotate(math.atan2(uy, ux))
    # fingers first so the palm covers their roots: four, fanned, the middle longest
    for k, (ang, ln) in enumerate(((-0.42, 1.25), (-0.14, 1.45), (0.14, 1.4), (0.42, 1.15))):
        cr.save(); cr.translate(r * 0.55, 0); cr.rotate(ang)
        rrect(cr, 0, -r * 0.2, r * ln + r * 0.3, r * 0.4, r * 0.2); fs(cr, col, lw * 0.8)
        cr.restore()
    # the thumb stands off to the upper side
    cr.save(); cr.translate(r * 0.1, -r * 0.55); cr.rotate(-1.0)
    rrect(cr, 0, -r * 0.21, r * 1.0, r * 0.42, r * 0.2); fs(cr, col, lw * 0.8)
    cr.restore()
    ellipse(cr, r * 0.25, 0, r * 0.85, r * 0.72); fs(cr, col, lw)
    cr.arc(r * 0.3, r * 0.1, r * 0.45, 0.5, 2.2); setc(cr, shade(col, 0.8)); cr.set_line_width(lw * 0.6); cr.stroke()
    cr.restore()


def painted_chest(cr, x0, x1, y, h=74, col="#3f6a6a"):
    """The old painted dowry chest under the window wall, roses on its front."""
    w = x1 - x0
    rrect(cr, x0, y - h, w, h, 4); fs(cr, col, 2.0)
    rrect(cr, x0 - 6, y - h - 14, w + 12, 18, 5); fs(cr, shade(col, 0.85), 1.8)
    for fx in (x0 + 12, x1 - 26):
        cr.rectangle(fx, y, 14, 8); fs(cr, "wood_dk", 1.4)
    rrect(cr, x0 + 14, y - h + 12, w - 28, h - 24, 10); fs(cr, "#e8d6a8", 1.4)
    cx, cy = (x0 + x1) / 2, y - h / 2
    for k in range(-2, 3):
        ellipse(cr, cx + k * 30, cy + (6 if k % 2 else -2), 9, 4.5); fs(cr, "#4f7a3a", 1.0)
    for k, fc in zip((-1, 0, 1), ("#c8402e", "#c8402e", "#3a5a8c")):
        fx = cx + k * 40
        for j in range(6):
            a = j * math.pi / 3
            circle(cr, fx + 6 * math.cos(a), cy + 6 * math.sin(a), 5); fs(cr, fc, 1.0)
        circle(cr, fx, cy, 4); fs(cr, "#e8b23c", 1.0)
    cr.rectangle(cx - 8, y - h - 2, 16, 16); fs(cr, "gold_dk", 1.2)


def oil_lamp(cr, x, y, s=1.0):
    """A brass paraffin lamp with a glass chimney, lit: the lamp he reads the tale by."""
    glow(cr, x, y - 60 * s, 120 * s, "warm", 0.45)
    ellipse(cr, x, y - 4 * s, 22 * s, 6 * s); fs(cr, "gold_dk", 1.4)
    smooth(cr, [(x - 8 * s, y - 6 * s), (x - 5 * s, y - 22 * s), (x - 20 * s, y - 38 * s), (x, y - 50 * s),
                (x + 20 * s, y - 38 * s), (x + 5 * s, y - 22 * s), (x + 8 * s, y - 6 * s)], t=0.35)
    fs(cr, "#d9a83c", 1.5)
    ellipse(cr, x - 6 * s, y - 40 * s, 4 * s, 6 * s); setc(cr, "#f6e0a0", 0.8); cr.fill()
    rrect(cr, x - 9 * s, y - 58 * s, 18 * s, 8 * s, 2); fs(cr, "gold_dk", 1.2)
    smooth(cr, [(x - 7 * s, y - 58 * s), (x - 12 * s, y - 74 * s), (x - 6 * s, y - 100 * s), (x + 6 * s, y - 100 * s),
                (x + 12 * s, y - 74 * s), (x + 7 * s, y - 58 * s)], t=0.35)
    fs(cr, "#fff4d6", 1.3, a=0.85)
    smooth(cr, [(x, y - 62 * s), (x - 5 * s, y - 72 * s), (x, y - 84 * s), (x + 5 * s, y - 72 * s)]); fs(cr, "#ffb43a", 0)


def dream_cloud(cr, rng, x, y, w, h):
    """The tale as a soft cloud: elves leading a reindeer past a little farm under the stars."""
    pts = []
    for i in range(14):
        a = i / 14 * 2 * math.pi
        r = 1.0 + 0.12 * (1 if i % 2 else -1)
        pts.append((x + math.cos(a) * w / 2 * r, y + math.sin(a) * h / 2 * r))
    smooth(cr, pts); fs(cr, "#eef0fa", 1.6, a=0.92)
    cr.save(); smooth(cr, pts); cr.clip()
    vgrad(cr, x - w / 2, y - h / 2, w, h, [(0, "#35477e"), (0.7, "#6a7fb8"), (1, "#9aaad0")])
    stars(cr, rng, 20, x - w / 2, y - h / 2, x + w / 2, y, big=2)
    moon(cr, x + w * 0.3, y - h * 0.22, 12)
    hills(cr, rng, y + h * 0.18, 10, "snow", "snow_sh", x0=x - w / 2 - 10, x1=x + w / 2 + 10, bumps=2)
    house(cr, x - w * 0.3, y + h * 0.2, 96, 50, "#c9664a", "#5a4a50", windows=2, lit=True)
    fir(cr, x - w * 0.12, y + h * 0.28, 80)
    fir(cr, x + w * 0.42, y + h * 0.2, 64)
    # the tale's nisse leads the reindeer home by the halter
    rd = deer(cr, x + w * 0.2, y + h * 0.44, 0.85, facing="left", legs="walk", head="nod", style=1)
    ne = elf(cr, rd["nose"][0] - 40, y + h * 0.46, 0.85, facing="left", legs="walk", look_back=True,
             grab=(None, (rd["nose"][0] - 6, rd["nose"][1] + 8)))
    line(cr, rd["nose"][0], rd["nose"][1] + 2, ne["rhand"][0], ne["rhand"][1], "red_dk", 1.6)
    cr.restore()
    smooth(cr, pts); fs(cr, None, 1.6)
    for k, (dx, dy, r) in enumerate(((0.3, 0.58, 9), (0.38, 0.72, 6), (0.45, 0.84, 4))):
        circle(cr, x + dx * w, y + dy * h, r); fs(cr, "#eef0fa", 1.2)


def draw(cr, rng):
    # close in at the rocker: the wall and the stove fill the back, the tale fills the air
    wall(cr, rng, 440, col="#9cb5b0", pattern="stripes", panel=True)
    floor(cr, 440, "#a37448", vanish=620)
    room_window(cr, rng, 800, 30, 200, 230, kind="deep", curtains="#e8c25a", candle=True, houses=False,
                view="forest")
    tiled_stove(cr, rng, 60, 470, w=210, h=390)
    glow(cr, 60, 400, 260, "warm", 0.35)
    # the wood for the stove, and the sheepskin where the children sat before the tale began
    log_pile(cr, 120, 520, 3, w=140, r=16)
    rug(cr, 560, 590, 980, 150, "#3a5a8c", "cream")
    pts = []
    for i in range(22):
        a = i / 22 * 2 * math.pi
        r = 1.0 + (0.1 if i % 2 else -0.04)
        pts.append((110 + math.cos(a) * 120 * r, 590 + math.sin(a) * 36 * r))
    smooth(cr, pts); fs(cr, "#efe6d2", 1.6)
    for i in range(14):
        cx, cy = 110 + rng.uniform(-96, 96), 590 + rng.uniform(-22, 22)
        cr.arc(cx, cy, 6, 3.4, 6.0); setc(cr, "#cfc3a8"); cr.set_line_width(1.2); cr.stroke()
    # the cat has the sheepskin to itself now, curled up asleep, and grandma's knitting basket
    # stands by with the yarn rolled out over the floor
    cat(cr, 96, 606, 2.3, facing="right", fur="#6a6470", sleeping=True)
    cr.move_to(232, 592); cr.curve_to(250, 620, 196, 628, 168, 636)
    setc(cr, "ink"); cr.set_line_width(3.4); cr.stroke_preserve(); setc(cr, "#d9623a"); cr.set_line_width(1.8); cr.stroke()
    basket(cr, 232, 606, 80)
    for k, (yx, col) in enumerate(((210, "#d9623a"), (236, "#e8c25a"), (258, "#3a5a8c"))):
        circle(cr, yx, 576 - (k % 2) * 4, 13); fs(cr, col, 1.4)
        cr.arc(yx, 576 - (k % 2) * 4, 8, 3.6, 5.6); setc(cr, shade(col, 0.7)); cr.set_line_width(1.4); cr.stroke()
    for k in range(2):
        line(cr, 226 + k * 14, 584, 214 + k * 30, 540, "wood_dk", 3)
    # the painted chest under the wall, with the lamp he reads by and the plate of biscuits
    painted_chest(cr, 372, 612, 486, h=78)
    oil_lamp(cr, 536, 394, 0.85)
    plate(cr, 444, 392, 64)
    cookies(cr, rng, 444, 388, 50)
    for k, col in enumerate(("#7a3328", "#3a5a8c", "#5a8a5a")):
        rrect(cr, 380 + k * 3, 392 - 12 * (k + 1), 48, 12, 2); fs(cr, col, 1.3)
    dream_cloud(cr, rng, 420, 170, 480, 280)
    # Grandpa leans forward in his rocker, one hand up to paint the tale in the air,
    # the book open on his knee
    # the padded footstool his slippers rest on
    fx, fy = 700, 612
    for lx in (fx - 40, fx + 34):
        limb(cr, [(lx + 3, fy - 20), (lx + (-2 if lx < fx else 8), fy)], 8, "wood_dk", 1.4)
    rrect(cr, fx - 50, fy - 58, 100, 40, 12); fs(cr, "#b23a2e", 1.8)
    for k in range(4):
        circle(cr, fx - 30 + k * 20, fy - 40, 3); fs(cr, "gold", 1.0)
    ellipse(cr, fx, fy - 56, 48, 8); fs(cr, shade("#b23a2e", 1.2), 1.4)
    ch = rocking_chair(cr, 800, 612, 2.3, facing="left", style="slats", cushion="#b23a2e")
    sx, sy = ch["seat"]
    g = person(cr, sx, sy, 2.9, facing="left", legs="sit", old=True, glasses=True, coat="#6a5040",
               scarf=None, arms=((12, -30), (27, -58)), lean=12, tilt=-6, mouth="open")
    # the telling hand: the elbow bent, the palm open and turned up towards the children
    hb = (g.get("_hand_big") or {}).get("rhand")
    ax, ay = (hb[1] if hb else (0.4, -1.0))
    if hb and hb[2]:
        ax = -ax
    open_hand(cr, g["rhand"], (g["rhand"][0] - ax, g["rhand"][1] - ay), g["_hand"][1] * 1.05,
              g["_hand"][0], g["_hand"][2])
    bx, by = g["lhand"]
    # the story book lies open on his knee under his hand
    poly(cr, [(bx - 34, by + 2), (bx, by + 10), (bx + 30, by - 2), (bx + 30, by + 8), (bx, by + 20),
              (bx - 34, by + 12)]); fs(cr, "#7a3328", 1.6)
    poly(cr, [(bx - 30, by - 2), (bx, by + 6), (bx + 26, by - 6), (bx + 26, by + 2), (bx, by + 12),
              (bx - 30, by + 4)]); fs(cr, "paper", 1.2)
    grip(cr, g, "lhand")
    # the girl has sat back on her heels at his feet, hands folded in her lap, gazing up at him
    # with her mouth open at the best part
    ellipse(cr, 580, 628, 70, 10); setc(cr, "ink", 0.16); cr.fill()
    person(cr, 572, 630, 2.5, child=True, facing="right", legs="kneel", coat="#c8802e", skirt=True,
           scarf=None, hair="#b0643a", lean=16, tilt=-14, mouth="smile", arms=((7, -47), (11, -48)), build=0.9)
    # her wooden horse, forgotten beside her since the tale began
    cr.save(); cr.translate(500, 628); cr.rotate(-0.08); toy_horse(cr, 0, 0, 0.9, "red"); cr.restore()
    # the little brother sits hugging his knees on a fat cushion
    ellipse(cr, 330, 600, 80, 16); setc(cr, "ink", 0.18); cr.fill()
    rrect(cr, 260, 548, 140, 52, 22); fs(cr, "#4f8f50", 1.8)
    ellipse(cr, 330, 552, 68, 12); fs(cr, "#6aa866", 1.4)
    b = person(cr, 320, 556, 2.3, child=True, facing="right", legs="sit", coat="#3a5a8c",
           arms="hold", scarf="red", tilt=-12, lean=10, mouth="o")
    hx, hy = b["rhand"]
    # his cocoa cup, going cold in both hands
    rrect(cr, hx - 10, hy - 22, 24, 28, 5); fs(cr, "white", 1.6)
    cr.arc(hx + 16, hy - 9, 7, -1.4, 1.4); setc(cr, "ink"); cr.set_line_width(2.4); cr.stroke()
    ellipse(cr, hx + 2, hy - 22, 12, 3.5); fs(cr, "#6a3a22", 1.2)
    for k in range(3):
        circle(cr, hx - 6 + k * 8, hy - 8, 2.2); fs(cr, "red", 0.8)
    grip(cr, b, "rhand"); grip(cr, b, "lhand")
    # Pibbo has climbed up on the warm stove top to hear the tale from the best seat
    penguin(cr, 112, 80, 0.7, facing="right")
