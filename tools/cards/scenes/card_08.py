"""Mother carries the glazed Christmas ham to the table; Grandpa claps, the girl kneels up on her
chair to see it come in and a nisse watches from the window sill."""
import math
from lib import *
from lib_extra import straw_ornaments, straw_goat

NAME = "Christmas dinner"


def ham(cr, x, y, w=190):
    """A baked Christmas ham with a mustard and breadcrumb crust, scored in diamonds and studded with
    cloves, a paper frill on the bone, on an oval platter with prunes and kale; (x, y) is the
    platter's centre."""
    s = w / 190
    cr.save(); cr.translate(x, y); cr.scale(s, s)
    ellipse(cr, 0, 8, 112, 30); fs(cr, "#f4f1e8", 2.0)
    ellipse(cr, 0, 6, 96, 22); setc(cr, "#dfe4ea"); cr.fill()
    ellipse(cr, 0, 8, 106, 26); setc(cr, "#3a6ab0"); cr.set_line_width(2.2); cr.stroke()
    # curly kale and prunes round the ham
    for k in range(9):
        a = math.pi * (0.1 + 0.8 * k / 8)
        px, py = -88 * math.cos(a), 10 + 14 * math.sin(a)
        circle(cr, px, py, 11); fs(cr, "#4f7a3a" if k % 2 else "#3f6a30", 1.2)
    for px in (-60, -20, 30, 66):
        ellipse(cr, px, 22, 8, 5.5); fs(cr, "#3a1f2a", 1.0)
    # the ham: a domed joint, crust darker on top, the pink cut face at the bone end
    smooth(cr, [(-82, 8), (-86, -22), (-60, -58), (-6, -72), (48, -60), (74, -34), (78, 2), (30, 14), (-40, 14)])
    fs(cr, "#d89a3c", 2.0)
    cr.save()
    smooth(cr, [(-82, 8), (-86, -22), (-60, -58), (-6, -72), (48, -60), (74, -34), (78, 2), (30, 14), (-40, 14)])
    cr.clip()
    ellipse(cr, -4, -56, 70, 22); setc(cr, "#e9b44c", 0.9); cr.fill()
    for k in range(-8, 9):
        line(cr, k * 18 - 60, -80, k * 18 + 20, 20, "#a8682a", 1.3, 0.75)
        line(cr, k * 18 + 60, -80, k * 18 - 20, 20, "#a8682a", 1.3, 0.75)
    for i in range(-4, 5):
        for j in range(4):
            cx, cy = i * 18 + (9 if j % 2 else 0), -58 + j * 18
            circle(cr, cx, cy, 2.2); setc(cr, "#4a2a1a"); cr.fill()
    ellipse(cr, -28, -46, 26, 8); setc(cr, "#fff3c8", 0.45); cr.fill()
    cr.restore()
    # cut face and bone with its paper frill
    ellipse(cr, 72, -18, 14, 22); fs(cr, "#e89a9a", 1.6)
    ellipse(cr, 72, -18, 8, 14); setc(cr, "#f4c0b8"); cr.fill()
    limb(cr, [(80, -22), (100, -34)], 9, "#f2e8d2", 1.4)
    for k in range(7):
        a = -0.6 + k * 0.2
        cx, cy = 104 + 10 * math.cos(a), -36 + 10 * math.sin(a)
        poly(cr, [(100, -34), (cx, cy - 5), (cx + 4, cy)]); fs(cr, "white", 1.0)
    cr.restore()


def draw(cr, rng):
    set_light("left")
    # the dining room: a green panelled wall, window at the far end
    wall(cr, rng, 330, col="#3f5f4f", pattern="sprig", accent="#e8c25a")
    floor(cr, 330, "#8a5a38", vanish=600)
    room_window(cr, rng, 700, 40, 170, 220, kind="deep", curtains="#c8402e", frame="#f0e6d6", candle=False,
                view="church")
    straw_goat(cr, 742, 262, 0.7, facing=-1)
    frame_picture(cr, rng, 250, 70, 120, 92, "sunset")
    wall_hanging(cr, 580, 120, 0.8, kind="plates")
    straw_ornaments(cr, 400, 560, 40, n=3, drop=(14, 30))
    rug(cr, 480, 610, 900, 90, "#2f4a7a", "gold")
    # the tree stands in the corner behind Mother, the lamp hangs low over the table
    xmas_tree(cr, rng, 110, 372, 360, pot=True, shape="full", tiers=5, deco=("candles", "straw", "apples"),
              top="straw_star")
    # the table runs across the room; we look down onto the cloth
    top_far, top_near = 350, 478
    # Grandpa behind the table, clapping as the ham comes in
    gp = person(cr, 610, 366, 2.5, facing="left", legs="sit", old=True, coat="#4a4058", glasses=True,
                scarf=None, pose="clap", tilt=-8, mouth="laugh", build=1.1)
    poly(cr, [(214, top_near), (990, top_near), (990, 566), (214, 566)]); fs(cr, "#f6f2ea", 2.0)
    for x in range(230, 980, 34):
        line(cr, x, top_near + 6, x - 4, 560, "#d8d4cc", 1.2)
    line(cr, 214, 540, 990, 540, "#c8402e", 3)
    for x in range(236, 980, 44):
        heart(cr, x, 522, 11, "#c8402e", 0.8)
    for x in range(214, 990, 16):
        cr.arc(x + 8, 566, 8, 0, math.pi); fs(cr, "#f6f2ea", 1.2)
    poly(cr, [(316, top_far), (980, top_far), (990, top_near), (214, top_near)]); fs(cr, "#fbf8f2", 2.0)
    # a red runner down the middle
    poly(cr, [(470, top_far), (560, top_far), (600, top_near), (440, top_near)]); fs(cr, "#b8342a", 1.4)
    for k in range(5):
        yy = top_far + 12 + k * 26
        heart(cr, 515 + (k * 2), yy, 9 + k * 1.2, "#f2e6d2", 0.8)
    # dishes, set out with their feet on the cloth
    plate(cr, 640, 400, 72); plate(cr, 390, 386, 66)
    bowl(cr, 760, 420, 84, "white", "cabbage", "blue")
    bowl(cr, 460, 470, 90, "white", "potatoes", "blue")
    glass(cr, 690, 392, 28, "#b02a3a"); glass(cr, 420, 372, 26, "#e89a3a")
    jug(cr, 870, 430, 58, "white", "blue")
    bread(cr, 640, 462, 76)
    plate(cr, 730, 472, 70)
    candlestick(cr, 770, 384, 50, candle_h=42); candlestick(cr, 880, 360, 44, candle_h=40)
    # a little pot of mustard with its spoon, Pibbo peeping round the jug behind it
    penguin(cr, 912, 420, 0.62, facing="left")
    cr.rectangle(832, 440, 26, 24); fs(cr, "#e8c25a", 1.4)
    ellipse(cr, 845, 440, 13, 4); fs(cr, "#c99a2a", 1.2)
    line(cr, 848, 440, 858, 420, "#9a9aa4", 2)
    # the girl kneels up on her chair at the near side, leaning in to look
    chair(cr, 820, 640, 1.7, facing="left")
    gl = person(cr, 826, 566, 2.6, child=True, facing="left", legs="kneel", coat="#d9623a", skirt=True,
                hair="#e0b860", scarf=None, lean=14, tilt=-10, mouth="o", arms="point")
    # Mother carries the ham in, both hands under the platter, close in front of her
    mx = 150
    ham_c = (mx + 118, 432)
    mo = person(cr, mx, 636, 2.6, facing="right", coat="#2f5a8a", skirt=True, apron="white", hair="#7a4a2a",
                scarf=None, legs="walk", lean=4, tilt=8, mouth="smile",
                grab=((mx + 66, ham_c[1] + 22), (mx + 112, ham_c[1] + 28)))
    ham(cr, ham_c[0], ham_c[1], 180)
    grip(cr, mo, "lhand"); grip(cr, mo, "rhand")
    for k in range(3):
        smooth(cr, [(ham_c[0] - 20 + k * 22, ham_c[1] - 70), (ham_c[0] - 30 + k * 22, ham_c[1] - 96),
                    (ham_c[0] - 14 + k * 22, ham_c[1] - 122)], close=False)
        setc(cr, "white", 0.55); cr.set_line_width(3); cr.stroke()
    lamp_hanging(cr, 470, 0, 1.3, col="#c8902e")
    light(cr, 420, 300, 360, "warm", 0.18)
