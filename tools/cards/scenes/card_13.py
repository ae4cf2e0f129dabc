"""Christmas Eve in the old farmhouse: the family round the rice porridge, the girl who found the
hidden almond holding it up to win the marzipan pig, and the nisse on the cupboard top with his
own bowl of porridge."""
import math
from lib import *
from lib_extra import advent_star, paper_snowflake

NAME = "The Christmas Eve table"

def marzipan_pig(cr, x, y, s=1.0):
    ellipse(cr, x, y - 12 * s, 18 * s, 12 * s); fs(cr, "#f2b0b8", 1.4)
    circle(cr, x + 16 * s, y - 16 * s, 9 * s); fs(cr, "#f2b0b8", 1.4)
    ellipse(cr, x + 24 * s, y - 15 * s, 4 * s, 5 * s); fs(cr, "#e890a0", 1.2)
    circle(cr, x + 16 * s, y - 19 * s, 1.3 * s); fs(cr, "ink", 0)
    poly(cr, [(x + 10 * s, y - 23 * s), (x + 14 * s, y - 30 * s), (x + 17 * s, y - 24 * s)]); fs(cr, "#f2b0b8", 1.2)
    for lx in (-10, -2, 6, 12):
        cr.rectangle(x + lx * s, y - 4 * s, 4 * s, 5 * s); fs(cr, "#f2b0b8", 1.0)
    poly(cr, [(x - 6 * s, y - 22 * s), (x + 4 * s, y - 30 * s), (x + 2 * s, y - 20 * s)]); fs(cr, "red", 1.0)



def cupboard(cr, x, y, w=150, h=250, col="#3f6a7a"):
    """A painted farmhouse cupboard with flowers on the doors, feet at y, base centre x."""
    rrect(cr, x - w / 2, y - h, w, h - 8, 4); fs(cr, col, 2)
    rrect(cr, x - w / 2 - 8, y - h - 10, w + 16, 14, 3); fs(cr, shade(col, 0.85), 1.8)
    for k in range(2):
        ox = x - w / 2 + 10 + k * (w / 2 - 5)
        rrect(cr, ox, y - h + 12, w / 2 - 15, h - 40, 4); fs(cr, shade(col, 1.12), 1.4)
        fx, fy = ox + (w / 2 - 15) / 2, y - h / 2 - 10
        for a in range(5):
            ang = a * 2 * math.pi / 5
            ellipse(cr, fx + math.cos(ang) * 8, fy + math.sin(ang) * 8, 6, 6); fs(cr, ["red", "#e8c25a"][a % 2], 0.8)
        circle(cr, fx, fy, 4); fs(cr, "white", 0.8)
        for sg in (-1, 1):
            ellipse(cr, fx + sg * 14, fy + 22, 8, 4); fs(cr, "green", 0.8)
        circle(cr, ox + (w / 2 - 15) - 6 + k * -((w / 2 - 15) - 12), y - h / 2 + 10, 3); fs(cr, "gold", 0.8)
    for fx in (x - w / 2 + 6, x + w / 2 - 6):
        cr.rectangle(fx - 5, y - 10, 10, 10); fs(cr, shade(col, 0.7), 1.2)
    return (x, y - h - 10)


def persp_top(cr, bl, br, fr, fl, drop=40, cloth="#f4ecdc", hem="red"):
    """The table top in perspective and the near cloth hanging down with a heart border."""
    poly(cr, [bl, br, fr, fl]); fs(cr, cloth, 2)
    # turned legs stand straight down from under the corners of the cloth to the floor
    for lx, ly, ln in ((bl[0] + 14, fl[1] + drop, 44), (br[0] - 14, fl[1] + drop, 44),
                       (fl[0] + 12, fl[1] + drop, 62), (fr[0] - 12, fl[1] + drop, 62)):
        cr.rectangle(lx - 6, ly - 4, 12, ln); fs(cr, "#6a4428", 1.6)
        ellipse(cr, lx, ly + ln * 0.45, 8, 4); fs(cr, "#7a5232", 1.2)
    poly(cr, [fl, fr, (fr[0], fr[1] + drop), (fl[0], fl[1] + drop)]); fs(cr, shade(cloth, 0.94), 2)
    line(cr, fl[0], fl[1] + drop - 9, fr[0], fr[1] + drop - 9, hem, 3)
    n = int((fr[0] - fl[0]) / 28)
    for k in range(n):
        heart(cr, fl[0] + 14 + k * (fr[0] - fl[0] - 28) / (n - 1), fl[1] + drop - 20, 8, hem, 0)
    # a cross-stitched band of green zigzag with little red stars above the hearts
    zz = []
    for k in range(int((fr[0] - fl[0]) / 7) + 1):
        zz.append((fl[0] + 4 + k * 7, fl[1] + drop - 33 + (3 if k % 2 else -3)))
    cr.move_to(*zz[0])
    for p_ in zz[1:]:
        if p_[0] < fr[0] - 2:
            cr.line_to(*p_)
    setc(cr, "#3f7a4a"); cr.set_line_width(1.6); cr.stroke()
    for k in range(n - 1):
        star(cr, fl[0] + 28 + k * (fr[0] - fl[0] - 28) / (n - 1), fl[1] + drop - 20, 2.6, hem, lw=0, shine=False)
    # a red stripe woven along the cloth's length
    for t in (0.08, 0.92):
        line(cr, bl[0] + (fl[0] - bl[0]) * t + 0, bl[1] + (fl[1] - bl[1]) * t,
             br[0] + (fr[0] - br[0]) * t, br[1] + (fr[1] - br[1]) * t, hem, 2.2)


def plate_p(cr, x, y, w=54, food=True):
    ellipse(cr, x, y, w / 2, w / 7); fs(cr, "white", 1.3)
    ellipse(cr, x, y, w / 3.2, w / 11); fs(cr, None, 0.8, ink="blue_lt")
    if food:
        ellipse(cr, x - 4, y - 1, w / 6, w / 18); setc(cr, "#f0d890"); cr.fill()
        ellipse(cr, x + 7, y, w / 8, w / 20); setc(cr, "#8a2a4a"); cr.fill()


def draw(cr, rng):
    # seen from close by: the room is laid out in its own units and the card shows the table
    # with the family round it, so the girl with the almond and the faces round her read
    Z, VX, VY = 1.42, 140, 162
    cr.save(); cr.scale(Z, Z); cr.translate(-VX, -VY)
    # log walls and a low beamed ceiling
    wall(cr, rng, 380, col="#c8945a", pattern="logs", panel=False)
    floor(cr, 380, "#7a5436", vanish=480)
    cr.rectangle(0, 0, 960, 26); fs(cr, "#5e3a20", 1.8)
    for x in (40, 920):
        cr.rectangle(x - 16, 26, 32, 354); fs(cr, "#6a4428", 1.8)
        line(cr, x - 8, 40, x - 8, 370, "#5a3820", 1.2)
    for x in range(100, 900, 160):
        rrect(cr, x - 14, 0, 28, 34, 3); fs(cr, "#5e3a20", 1.6)
    # the deep little window on the left with a candle, Pibbo on its sill
    room_window(cr, rng, 150, 196, 124, 124, kind="deep", curtains="#f3eee2", frame="#f0e6d6", candle=True)
    advent_star(cr, 240, 236, 17, "#c8302c", cord=40)
    penguin(cr, 252, 334, 0.44, facing="left", pose="front")
    # a spruce garland with cut paper snowflakes along the top beam
    cr.move_to(100, 184); cr.curve_to(300, 226, 660, 226, 860, 184)
    setc(cr, "green_dk"); cr.set_line_width(10); cr.stroke()
    for k in range(24):
        t = k / 23
        x = 100 + 760 * t
        y = 184 + 4 * t * (1 - t) * 32
        spruce = rng.choice(["fir", "green", "green_dk"])
        line(cr, x, y, x + rng.uniform(-12, 12), y + rng.uniform(6, 12), spruce, 3)
        if k % 4 == 2:
            paper_snowflake(cr, x, y + 26, 11 + (k // 4) % 2 * 3, hang=10, rot=k * 0.2)
    # a framed embroidery and a plate rail on the back wall, the painted cupboard on the right
    frame_picture(cr, rng, 300, 226, 84, 64, kind="sunset", frame="#7a3a22")
    cr.rectangle(420, 264, 170, 7); fs(cr, "#6a4428", 1.4)
    for k in range(4):
        px = 444 + k * 40
        py = 248
        circle(cr, px, py, 16); fs(cr, ["white", "#f3e2b0"][k % 2], 1.3)
        circle(cr, px, py, 9); setc(cr, ["blue", "red"][k % 2]); cr.set_line_width(2); cr.stroke()
        heart(cr, px, py, 7, ["red", "blue"][k % 2], 0)
    ctop = cupboard(cr, 812, 392, 150, 112)
    # the nisse on the cupboard top with his Christmas porridge and a pat of butter
    bowl(cr, 744, ctop[1], 40, "#e8c25a", "porridge", "red")
    n = elf(cr, 780, ctop[1] - 2, 0.92, facing="left", legs="sit", beard=True, coat="#6d7f96",
            cap="red_dk", grab=((762, ctop[1] - 18), (758, ctop[1] - 24)), mouth="o", tilt=14, cap_flop=0.6)
    line(cr, 758, ctop[1] - 24, 746, ctop[1] - 12, "#c8c8d0", 3)
    grip(cr, n, "rhand")
    lamp_hanging(cr, 470, 120, 1.0, col="#b23a2e")
    # the kitchen door stands open behind Mother: the porridge pot has just come through it
    cr.rectangle(630, 200, 100, 182); fs(cr, "#6a4428", 1.8)
    rrect(cr, 640, 210, 80, 172, 3); fs(cr, "#ffd98a", 1.8)
    poly(cr, [(640, 210), (618, 196), (618, 396), (640, 382)]); fs(cr, "#8a5a34", 1.6)
    circle(cr, 624, 300, 3); fs(cr, "gold", 0.8)
    glow(cr, 680, 300, 110, "warm", 0.35)
    shelf(cr, rng, 648, 712, 270, ("jar", "jug"))
    # a short table seen a little from above, the family drawn close round the rice porridge:
    # whoever finds the one almond in their bowl wins the marzipan pig
    bl, br, fr, fl = (318, 396), (634, 396), (668, 486), (284, 486)
    # the far side: Grandpa bent over his bowl, Mother standing with the ladle
    rug(cr, 476, 596, 520, 84, col="#3f6a8a", border="cream")
    m = person(cr, 562, 428, 1.24, facing="left", coat="#8a3a4a", skirt=True, apron="white",
               hair="#6a3a20", scarf=None, turn="three", lean=10, tilt=-8, mouth="laugh",
               grab=((540, 412), (506, 398)))
    persp_top(cr, bl, br, fr, fl, drop=44)
    # spruce sprigs and lingonberries round the candles at the back of the cloth
    for t in range(70):
        x = rng.uniform(360, 590)
        y = 408 + rng.uniform(-3, 3)
        a = rng.uniform(0, math.pi)
        line(cr, x, y, x + math.cos(a) * 14, y + math.sin(a) * 4, rng.choice(["fir", "green", "green_dk"]), 2.2)
    for t in range(8):
        circle(cr, rng.uniform(364, 586), 408 + rng.uniform(-3, 3), 3.0); fs(cr, "red", 0.8)
    # a woven red runner down the middle of the cloth
    poly(cr, [(456, 398), (500, 398), (520, 491), (436, 491)]); fs(cr, "#b8342a", 1.4)
    for k in range(4):
        yy = 412 + k * 22
        star(cr, 478, yy, 4 + k * 0.8, "#f2e6d2", lw=0, shine=False)
    line(cr, 462, 400, 444, 489, "#f2e6d2", 1.2); line(cr, 494, 400, 512, 489, "#f2e6d2", 1.2)
    # Grandpa sits back on his chair behind the table, relaxed, elbows bent: one hand rests on
    # the cloth by his bowl, the other holds his spoon in the porridge
    cr.save(); cr.rectangle(300, 0, 240, 397)
    # his forearms come over the far edge of the cloth to the bowl; the rest of him is behind it
    poly(cr, [(374, 396), (406, 396), (406, 414), (380, 414)])
    poly(cr, [(424, 396), (452, 396), (448, 416), (426, 416)]); cr.clip()
    chair(cr, 420, 432, 1.05, col="#6a4428", facing="right")
    gp = person(cr, 420, 428, 1.3, facing="right", legs="sit", old=True, glasses=True, coat="#5a3a2a",
                scarf=None, mouth="laugh", lean=2, tilt=6, turn="three", build=1.12,
                grab=((394, 404), (436, 406)))
    cr.restore()
    candlestick(cr, 372, 410, 30, candle_h=38, candle_col="white")
    candlestick(cr, 588, 410, 30, candle_h=38, candle_col="white")
    # the big porridge pot in the middle, the ladle still in it, and each one's own bowl
    pot(cr, 478, 444, 58, "#2f5a7a", steam=True, content="#f4ecd8")
    line(cr, 500, 410, 510, 394, "#c8c8d0", 3.5)
    grip(cr, m, "rhand")
    for (x, y, w) in ((418, 412, 46), (330, 470, 50), (620, 470, 50), (372, 490, 52), (590, 490, 52)):
        plate_p(cr, x, y + 4, w * 1.2, food=False)
        bowl(cr, x, y + 4, w, "white", "rice", "blue")
    # bread, butter, the cinnamon sugar and a dish of ginger biscuits for after
    bread(cr, 384, 452, 44)
    ellipse(cr, 556, 440, 20, 5); fs(cr, "#e8eef4", 1.2)
    rrect(cr, 546, 430, 20, 9, 2); fs(cr, "#f6dc80", 1.1)
    cookies(cr, rng, 476, 488, 56)
    cr.rectangle(420, 448, 16, 18); fs(cr, "#3f6a9a", 1.2); ellipse(cr, 428, 448, 8, 3); fs(cr, "#f3e6c8", 1.0)
    jug(cr, 532, 474, 34, "#b02a3a", "white")
    glass(cr, 552, 486, 20, "#b02a3a")
    glass(cr, 408, 500, 20, "#b02a3a")
    # the prize waits on its own little dish in front of the winner
    ellipse(cr, 640, 498, 24, 6); fs(cr, "#f3e2b0", 1.2)
    marzipan_pig(cr, 632, 500, 0.95)
    grip(cr, gp, "lhand"); grip(cr, gp, "rhand")
    line(cr, 436, 406, 426, 416, "#c8c8d0", 3)
    # Father at the left end, leaning in over his bowl and laughing
    chair(cr, 232, 560, 1.3, col="#6a4428", facing="right")
    person(cr, 240, 488, 1.42, facing="right", legs="sit", coat="#3a5a8c", hair="#7a5230",
           turn="three", build=1.15, scarf=None, mouth="open", lean=16, tilt=4,
           grab=((300, 470), (316, 462)))
    line(cr, 316, 462, 326, 470, "#c8c8d0", 3)
    # the winner kneels up on her chair at the right end and holds the almond high
    gch = chair(cr, 712, 560, 1.3, col="#7a4a2a", facing="left")
    g = person(cr, gch["seat"][0] - 4, gch["seat"][1], 1.62, child=True, facing="left", legs="kneel", coat="#3f7a5a",
               hair="#e2c48e", scarf="#e8c25a", mouth="laugh", tilt=-14, turn="three", hairstyle="plaits",
               grab=((664, 478), (700, 376)))
    grip(cr, g, "rhand")
    # the almond itself, blanched white and drawn large so it reads above her fingers
    cr.save(); cr.translate(701, 362); cr.rotate(0.35)
    smooth(cr, [(0, -11), (4, -5), (6, 3), (3, 8), (-3, 8), (-6, 3), (-4, -5)], t=0.35)
    fs(cr, "#fffaf0", 1.6)
    line(cr, -1, -9, -2, 7, "#e6dcc6", 1.4)
    ellipse(cr, 3, -3, 1.8, 4); setc(cr, "white"); cr.fill()
    cr.restore()
    glow(cr, 701, 362, 26, "warm", 0.35)
    twinkle(cr, 714, 356, 9)
    twinkle(cr, 686, 354, 6)
    # the near side, at the corners so the middle stays open: Grandma clapping, the little
    # brother on his stool looking up at his sister with his spoon still in his mouth
    ch = chair(cr, 202, 610, 1.35, col="#6a4428", facing="right")
    ellipse(cr, 202, 612, 40, 6); setc(cr, "#2a1a10", 0.3); cr.fill()
    person(cr, 210, ch["seat"][1], 1.48, facing="right", legs="sit", old=True, skirt=True, coat="#6a4a7a",
           glasses=True, scarf=None, arms="clap", lean=8, mouth="o", turn="three")
    # the cat sits under the table, waiting for a taste of the porridge
    cat(cr, 440, 592, 1.05, fur="#e0a050", facing="right")
    ellipse(cr, 724, 612, 34, 6); setc(cr, "#2a1a10", 0.3); cr.fill()
    poly(cr, [(694, 566), (754, 566), (748, 610), (700, 610)]); fs(cr, "#7a4a2a", 1.6)
    ellipse(cr, 724, 566, 32, 7); fs(cr, "#a06a3e", 1.6)
    b = person(cr, 724, 562, 1.38, child=True, facing="left", legs="sit", coat="#c8402e", hair="#a8602e",
               scarf=None, turn="three", mouth="o", tilt=-22, grab=((700, 540), (694, 516)))
    bowl(cr, 698, 542, 30, "white", "rice", "red")
    grip(cr, b, "lhand")
    line(cr, 694, 516, 688, 506, "#c8c8d0", 3)
    # the presents wait by the cupboard, the little one's new wooden horse in front of them
    present_pile(cr, rng, 884, 560, 4, 40)
    toy_horse(cr, 560, 606, 0.8, "red")
    light(cr, 470, 420, 300, "warm", 0.2)
    dusk(cr, [(470, 420, 380), (210, 250, 120), (656, 300, 160)], a=0.18)
    cr.restore()
