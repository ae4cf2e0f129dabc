"""By the tiled stove Grandpa rocks in his chair and tells the old tale of the Christmas elves;
the children and a nisse listen wide-eyed while the tale floats up like a dream."""
from lib import *
from lib_extra import stool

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


import math  # noqa: E402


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
    house(cr, x - w * 0.28, y + h * 0.22, 60, 30, "#c9664a", "#5a4a50", windows=1, lit=True)
    fir(cr, x - w * 0.06, y + h * 0.26, 50)
    reindeer(cr, x + w * 0.2, y + h * 0.36, 0.45, facing="left", legs="walk")
    elf(cr, x + w * 0.02, y + h * 0.38, 0.45, facing="left", legs="walk", arms="reach")
    cr.restore()
    smooth(cr, pts); fs(cr, None, 1.6)
    for k, (dx, dy, r) in enumerate(((0.3, 0.58, 9), (0.38, 0.72, 6), (0.45, 0.84, 4))):
        circle(cr, x + dx * w, y + dy * h, r); fs(cr, "#eef0fa", 1.2)


def draw(cr, rng):
    wall(cr, rng, 450, col="#9cb5b0", pattern="stripes", panel=True)
    floor(cr, 450, "#a37448", vanish=400)
    tiled_stove(cr, rng, 150, 470)
    # window with the blue night, a shelf of books and a framed portrait
    room_window(cr, rng, 330, 80, 130, 160, kind="deep", curtains="#e8c25a", candle=True, houses=False, view="forest")
    frame_picture(cr, rng, 490, 70, 76, 96, kind="grandpa")
    shelf(cr, rng, 700, 930, 130, ("books", "radio", "teapot", "candle"))
    wall_clock(cr, 880, 260, 0.85, style="mora")
    lamp_hanging(cr, 620, 0, 1.2, "#b23a2e")
    glow(cr, 560, 420, 330, "warm", 0.3)
    rug(cr, 560, 560, 620, 120, "#3a5a8c", "cream")
    dream_cloud(cr, rng, 600, 250, 250, 160)
    # Grandpa in his rocking chair, book on his knee, hand raised as the tale gets exciting
    ch = rocking_chair(cr, 740, 560, 1.4, facing="left", style="slats", cushion="#b23a2e")
    g = person(cr, ch["seat"][0], ch["seat"][1], 1.15, facing="left", legs="sit", old=True,
               glasses=True, coat="#6a5040", scarf=None, arms=((8, -30), (26, -80)))
    lx, ly = g["lhand"]
    poly(cr, [(lx - 18, ly - 4), (lx, ly + 2), (lx + 16, ly - 6), (lx + 14, ly + 6), (lx, ly + 12),
              (lx - 18, ly + 6)]); fs(cr, "#7a3328", 1.4)
    cat(cr, 850, 600, 1.1, facing="left", fur="#d9883c", sleeping=True)
    # the listeners: two children and an elf on a stool, another elf peeking round the stove
    person(cr, 470, 590, 1.05, child=True, facing="right", legs="kneel", coat="#c8802e", skirt=True,
           arms="hold", scarf=None)
    seat = stool(cr, 560, 600, 36, 44)
    elf(cr, seat[0], seat[1] + 2, 1.1, facing="right", legs="sit", arms="hold", coat="#4f8f50",
        mouth="open")
    # the boy sits on a fat floor cushion, hugging his knees
    ellipse(cr, 398, 604, 40, 11); setc(cr, "ink", 0.18); cr.fill()
    rrect(cr, 360, 572, 76, 30, 13); fs(cr, "#c8402e", 1.6)
    ellipse(cr, 398, 574, 38, 9); fs(cr, "#d85a44", 1.4)
    circle(cr, 398, 574, 3); fs(cr, "gold", 1.0)
    for dx in (-30, 30):
        line(cr, 398 + dx, 584, 398 + dx, 598, "#a83424", 1.2)
    person(cr, 392, 576, 1.0, child=True, facing="right", legs="sit", coat="#3a5a8c",
           arms="hold", scarf="red")
    elf(cr, 262, 470, 0.9, facing="right", beard=True, arms="hips", coat="#8a5a6a", cap="red_dk")
    # a basket of apples and the coffee tray on the floor, Pibbo under the chair
    basket(cr, 320, 630, 90, "apples")
    from lib_extra import log_pile
    log_pile(cr, 250, 540, 3, r=12)
    for i in range(2):
        ellipse(cr, 60 + i * 30, 520 + i * 6, 14, 7); fs(cr, "#8a3a3a", 1.4)
        ellipse(cr, 56 + i * 30, 518 + i * 6, 7, 4); fs(cr, "#f3e8cf", 1.0)
    dog(cr, 180, 600, 0.9, facing="right", fur="#6a4a30")
    cr.rectangle(610, 616, 90, 8); fs(cr, "wood_lt", 1.4)
    jug(cr, 630, 616, 32, "white", "blue")
    glass(cr, 670, 616, 20, "#8a4a2a")
    cookies(cr, rng, 100, 630, 90)
    # Pibbo has climbed up on the warm stove top to hear the story from the best seat
    penguin(cr, 206, 101, 0.55, facing="left")
    circle(cr, 772, 620, 11); fs(cr, "#5a7fb0", 1.2)
    for k in (-5, 0, 5):
        cr.arc(772 + k, 620, 9, 4.2, 5.4); setc(cr, "#3e5f8c"); cr.set_line_width(1.0); cr.stroke()
    cr.move_to(782, 624); cr.curve_to(800, 636, 812, 622, 826, 630)
    setc(cr, "#5a7fb0"); cr.set_line_width(1.6); cr.stroke()
    # a stocking of wool and knitting needles on the floor
    for i in range(3):
        circle(cr, 880 + i * 18, 520 + i * 6, 10); fs(cr, ("red", "white", "green")[i], 1.2)
