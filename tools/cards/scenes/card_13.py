"""Christmas Eve in the old farmhouse: the family round the long table under the beams, Mother
carrying in the roast duck, the rice pudding waiting with its almond, and the nisse on the
cupboard top with his own bowl of porridge."""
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
    poly(cr, [bl, fl, (fl[0] - 3, fl[1] + drop), (bl[0] - 2, bl[1] + drop * 0.6)]); fs(cr, shade(cloth, 0.84), 1.6)
    poly(cr, [br, fr, (fr[0] + 3, fr[1] + drop), (br[0] + 2, br[1] + drop * 0.6)]); fs(cr, shade(cloth, 0.84), 1.6)
    poly(cr, [fl, fr, (fr[0] + 3, fr[1] + drop), (fl[0] - 3, fl[1] + drop)]); fs(cr, shade(cloth, 0.94), 2)
    line(cr, fl[0], fl[1] + drop - 9, fr[0], fr[1] + drop - 9, hem, 3)
    n = int((fr[0] - fl[0]) / 28)
    for k in range(n):
        heart(cr, fl[0] + 14 + k * (fr[0] - fl[0] - 28) / (n - 1), fl[1] + drop - 20, 8, hem, 0)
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
    room_window(cr, rng, 76, 70, 150, 150, kind="deep", curtains="#f3eee2", frame="#f0e6d6", candle=True)
    advent_star(cr, 186, 122, 21, "#c8302c", cord=52)
    penguin(cr, 200, 234, 0.48, facing="left", pose="front")
    # a spruce garland with cut paper snowflakes along the top beam
    cr.move_to(60, 30); cr.curve_to(300, 80, 660, 80, 900, 30)
    setc(cr, "green_dk"); cr.set_line_width(10); cr.stroke()
    for k in range(24):
        t = k / 23
        x = 60 + 840 * t
        y = 30 + 4 * t * (1 - t) * 42
        spruce = rng.choice(["fir", "green", "green_dk"])
        line(cr, x, y, x + rng.uniform(-12, 12), y + rng.uniform(6, 12), spruce, 3)
        if k % 4 == 2:
            paper_snowflake(cr, x, y + 34, 13 + (k // 4) % 2 * 3, hang=14, rot=k * 0.2)
    # a framed embroidery and a plate rail on the back wall, the painted cupboard on the right
    frame_picture(cr, rng, 270, 110, 110, 86, kind="sunset", frame="#7a3a22")
    cr.rectangle(420, 176, 250, 8); fs(cr, "#6a4428", 1.4)
    for k in range(5):
        px = 444 + k * 50
        circle(cr, px, 158, 19); fs(cr, ["white", "#f3e2b0"][k % 2], 1.3)
        circle(cr, px, 158, 11); setc(cr, ["blue", "red"][k % 2]); cr.set_line_width(2); cr.stroke()
        heart(cr, px, 158, 9, ["red", "blue"][k % 2], 0)
    wall_hanging(cr, 700, 130, 0.9, "barometer", col="wood_dk")
    ctop = cupboard(cr, 820, 392, 150, 250)
    # the nisse on the cupboard top with his Christmas porridge and a pat of butter
    bowl(cr, 784, ctop[1], 40, "#e8c25a", "porridge", "red")
    n = elf(cr, 838, ctop[1] - 2, 1.0, facing="left", legs="sit", beard=True, coat="#6d7f96",
            cap="red_dk", grab=((806, ctop[1] - 20), (800, ctop[1] - 26)), mouth="open", tilt=8)
    line(cr, 800, ctop[1] - 26, 788, ctop[1] - 14, "#c8c8d0", 3)
    grip(cr, n, "rhand")
    lamp_hanging(cr, 470, 0, 1.15, col="#b23a2e")
    # Mother carries in the roast duck from the kitchen doorway behind the cupboard's side
    cr.rectangle(630, 200, 100, 182); fs(cr, "#6a4428", 1.8)
    rrect(cr, 640, 210, 80, 172, 3); fs(cr, "#ffd98a", 1.8)
    poly(cr, [(640, 210), (618, 196), (618, 396), (640, 382)]); fs(cr, "#8a5a34", 1.6)
    circle(cr, 624, 300, 3); fs(cr, "gold", 0.8)
    glow(cr, 680, 300, 110, "warm", 0.35)
    m = person(cr, 676, 420, 1.22, facing="left", legs="walk", coat="#8a3a4a", skirt=True, apron="white",
               hair="#6a3a20", scarf=None, grab=((652, 330), (636, 334)), lean=-4)
    roast(cr, 632, 334, 96, "duck")
    grip(cr, m, "lhand"); grip(cr, m, "rhand")
    for k in range(3):
        x0 = 610 + k * 14
        cr.move_to(x0, 296); cr.curve_to(x0 - 8, 282, x0 + 8, 270, x0, 256)
        setc(cr, "white", 0.6); cr.set_line_width(2.4); cr.stroke()
    # the far side: Grandpa lifts his glass, the girl leans in to look for the almond; both on
    # chairs pulled up to the cloth
    bl, br, fr, fl = (232, 412), (640, 412), (700, 474), (168, 474)
    chair(cr, 318, 468, 1.15, col="#6a4428", facing="right")
    person(cr, 330, 404, 1.42, facing="right", legs="sit", old=True, glasses=True, coat="#5a3a2a",
           turn="three", grab=(None, (384, 300)), scarf=None, mouth="open")
    glass(cr, 386, 308, 24, "#b02a3a")
    chair(cr, 532, 468, 1.15, col="#7a4a2a", facing="left")
    person(cr, 520, 404, 1.85, child=True, facing="left", legs="sit", coat="#3f7a5a", hair="#e2c48e",
           lean=18, tilt=-10, arms="hold", scarf="#e8c25a", mouth="o")
    # the table, cloth, runner and candles
    persp_top(cr, bl, br, fr, fl, drop=46)
    for t in range(200):
        x = rng.uniform(210, 660)
        y = 440 + rng.uniform(-3, 3)
        a = rng.uniform(0, math.pi)
        line(cr, x, y, x + math.cos(a) * 16, y + math.sin(a) * 5, rng.choice(["fir", "green", "green_dk"]), 2.4)
    for t in range(16):
        circle(cr, rng.uniform(214, 656), 440 + rng.uniform(-3, 3), 3.2); fs(cr, "red", 0.8)
    for (x, y, w) in ((300, 424, 48), (560, 424, 48), (236, 462, 58), (646, 462, 58)):
        plate_p(cr, x, y, w)
    candlestick(cr, 430, 422, 34, candle_h=40, candle_col="white")
    candlestick(cr, 576, 422, 34, candle_h=40, candle_col="white")
    bowl(cr, 330, 446, 76, "white", "cabbage", "blue")
    bowl(cr, 540, 446, 64, "#e8c25a", "potatoes", "red")
    jug(cr, 486, 432, 36, "#b02a3a", "white")
    bowl(cr, 400, 474, 116, "white", "rice", "blue")
    marzipan_pig(cr, 588, 472, 1.0)
    for x, y in ((262, 466), (660, 430)):
        glass(cr, x, y, 24, "#b02a3a")
    candlestick(cr, 190, 478, 44, candle_h=48, candle_col="#c8302e")
    candlestick(cr, 680, 478, 44, candle_h=48, candle_col="#c8302e")
    # Grandma on her chair at the near-left end of the table, clapping for the duck
    ch = chair(cr, 118, 586, 1.3, col="#6a4428", facing="right")
    ellipse(cr, 118, 588, 40, 7); setc(cr, "#2a1a10", 0.3); cr.fill()
    person(cr, 124, ch["seat"][1], 1.45, facing="right", legs="sit", old=True, skirt=True, coat="#6a4a7a",
           glasses=True, scarf=None, arms="clap", lean=6)
    # the bench pushed up against our side of the table: the little one kneels up on it to dig
    # for the almond in the rice pudding, and a nisse climbs onto its end for the marzipan pig
    bench_top = 536
    ellipse(cr, 450, 626, 250, 9); setc(cr, "#2a1a10", 0.3); cr.fill()
    for x in (252, 648):
        poly(cr, [(x - 7, 552), (x + 7, 552), (x + 10, 626), (x - 10, 626)])
        fs(cr, "#6a4428", 1.4)
    poly(cr, [(238, 522), (662, 522), (672, 542), (228, 542)]); fs(cr, "#a06a3e", 1.8)
    line(cr, 240, 532, 660, 532, "#8a5a34", 1.0)
    cr.rectangle(228, 542, 444, 12); fs(cr, "#7a4a2a", 1.6)
    # the cat sits under the bench, waiting for a taste of duck
    cat(cr, 470, 624, 1.05, fur="#e0a050", facing="right")
    g = person(cr, 450, 534, 1.7, child=True, facing="left", legs="kneel", coat="#c8402e",
               hair="#a8602e", turn="back", skirt=True, scarf=None, lean=8, mouth="laugh",
               grab=((486, 478), (416, 470)))
    line(cr, 416, 470, 404, 478, "#c8c8d0", 3)
    grip(cr, g, "rhand")
    ellipse(cr, 650, bench_top + 2, 20, 4); setc(cr, "#2a1a10", 0.3); cr.fill()
    e = elf(cr, 650, bench_top + 1, 1.25, facing="left", legs="tiptoe", turn="three", coat="#4f8f50",
            cap="#d2452f", grab=((630, 486), (606, 468)), lean=20)
    grip(cr, e, "rhand")
    # Father on his chair at the right end, turned up to hail the duck as it comes in
    ch2 = chair(cr, 768, 596, 1.35, col="#7a4a2a", facing="left")
    ellipse(cr, 768, 598, 42, 7); setc(cr, "#2a1a10", 0.3); cr.fill()
    person(cr, 760, ch2["seat"][1], 1.6, facing="left", legs="sit", coat="#3a5a8c", hair="#7a5230",
           turn="three", build=1.15, arms="wave", scarf=None, mouth="open", tilt=-12)
    # the presents wait by the cupboard, the little one's new wooden horse in front of them
    present_pile(cr, rng, 884, 560, 4, 40)
    toy_horse(cr, 860, 628, 1.0, "red")
    light(cr, 470, 420, 300, "warm", 0.2)
    dusk(cr, [(470, 420, 380), (150, 150, 150), (680, 300, 200)], a=0.18)
