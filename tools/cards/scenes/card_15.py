"""The postman has come up the garden path, bicycle still in his hand, and bends down from the
doorstep to give the girl her Christmas letter; grandmother watches from the warm doorway."""
import math
from lib import *

NAME = "The postman is coming"


def post_horn(cr, x, y, r, col="gold"):
    """The post horn emblem: a coiled horn with a flared bell, centred at (x, y)."""
    cr.save(); cr.translate(x, y)
    circle(cr, -r * 0.15, 0, r * 0.55); setc(cr, "ink"); cr.set_line_width(r * 0.34); cr.stroke()
    circle(cr, -r * 0.15, 0, r * 0.55); setc(cr, col); cr.set_line_width(r * 0.2); cr.stroke()
    poly(cr, [(r * 0.3, -r * 0.12), (r * 0.95, -r * 0.5), (r * 1.05, r * 0.42), (r * 0.3, r * 0.12)])
    fs(cr, col, max(1.0, r * 0.09))
    limb(cr, [(-r * 0.7, 0), (-r * 1.05, -r * 0.1)], r * 0.16, col, max(0.8, r * 0.07))
    for dx in (-r * 0.55, r * 0.25):
        line(cr, dx, r * 0.5, dx + r * 0.05, r * 0.9, "#b5442f", max(1.0, r * 0.12))
    cr.restore()


def bicycle(cr, x, y, s=1.0, col="red"):
    """The postman's bicycle on its stand, facing left, front basket and a rear rack of parcels.
    Returns the basket centre."""
    r = 34 * s
    fx, bx = x - 50 * s, x + 50 * s
    for wx in (fx, bx):
        circle(cr, wx, y - r, r); setc(cr, "ink"); cr.set_line_width(4 * s); cr.stroke()
        for i in range(8):
            a = i * math.pi / 4 + 0.2
            line(cr, wx, y - r, wx + math.cos(a) * r, y - r + math.sin(a) * r, "#9a9aa2", 1.0)
        circle(cr, wx, y - r, 3 * s); fs(cr, "#6a6a72", 1.0)
    # the stand folded down from the bottom bracket
    line(cr, x + 4 * s, y - r, x + 14 * s, y, "ink", 3.2 * s)
    line(cr, x + 4 * s, y - r, x + 14 * s, y, "#6a6a72", 1.6 * s)
    pts = [(bx, y - r), (x + 4 * s, y - r), (x - 22 * s, y - 72 * s), (x + 22 * s, y - 72 * s), (bx, y - r)]
    for w, c in ((7 * s, "ink"), (4.5 * s, col)):
        poly(cr, pts, close=False)
        cr.move_to(x + 4 * s, y - r); cr.line_to(x + 26 * s, y - 82 * s)
        cr.move_to(x - 22 * s, y - 72 * s); cr.line_to(fx, y - r)
        cr.move_to(x - 22 * s, y - 72 * s); cr.line_to(x - 18 * s, y - 94 * s)
        setc(cr, c); cr.set_line_width(w); cr.set_line_cap(1); cr.stroke()
    rrect(cr, x + 14 * s, y - 88 * s, 24 * s, 7 * s, 3 * s); fs(cr, "#3a3030", 1.2)
    line(cr, x - 30 * s, y - 96 * s, x - 10 * s, y - 94 * s, "ink", 3.4 * s)
    # rear rack with parcels tied on
    line(cr, x + 30 * s, y - 76 * s, bx + 16 * s, y - 76 * s, "ink", 3 * s)
    present(cr, bx, y - 78 * s, 40 * s, 24 * s, "#c8a070", "red")
    present(cr, bx - 2 * s, y - 102 * s, 28 * s, 22 * s, "green", "gold")
    # front basket
    poly(cr, [(fx - 24 * s, y - 104 * s), (fx + 18 * s, y - 104 * s), (fx + 14 * s, y - 78 * s),
              (fx - 20 * s, y - 78 * s)])
    fs(cr, "#c49a50", 1.4)
    for k in range(1, 4):
        line(cr, fx - 22 * s + k * 10 * s, y - 102 * s, fx - 20 * s + k * 9 * s, y - 80 * s, "#8a6a30", 1.0)
    return (fx - 3 * s, y - 104 * s)


def satchel(cr, anchors, hip, s=1.0, col="#7a4a26"):
    """A leather post satchel hanging at the hip on a strap across the chest."""
    hx, hy = anchors["head"]
    sx, sy = hx - 2 * s, hy + 34 * s          # where the strap crosses the far shoulder
    cr.move_to(sx, sy); cr.curve_to(sx + 12 * s, sy + 30 * s, hip[0] + 4 * s, hip[1] - 40 * s, hip[0] + 10 * s, hip[1] - 6 * s)
    setc(cr, "ink"); cr.set_line_width(7 * s); cr.stroke()
    cr.move_to(sx, sy); cr.curve_to(sx + 12 * s, sy + 30 * s, hip[0] + 4 * s, hip[1] - 40 * s, hip[0] + 10 * s, hip[1] - 6 * s)
    setc(cr, "#5a3418"); cr.set_line_width(4.4 * s); cr.stroke()
    bx, by = hip
    rrect(cr, bx - 22 * s, by - 8 * s, 46 * s, 38 * s, 7 * s); fs(cr, col, 1.6)
    for i in range(3):
        letter(cr, bx - 12 * s + i * 9 * s, by - 10 * s, 16 * s, 12 * s, -0.25 + i * 0.25, lines=False)
    smooth(cr, [(bx - 23 * s, by - 8 * s), (bx + 25 * s, by - 8 * s), (bx + 23 * s, by + 12 * s),
                (bx, by + 16 * s), (bx - 21 * s, by + 12 * s)])
    fs(cr, shade(col, 1.15), 1.6)
    post_horn(cr, bx + 1 * s, by + 3 * s, 7 * s)


def gate(cr, x0, x1, y, h=46, col="#6a8a9a"):
    """A garden gate with a Z brace, hung between two square posts."""
    for px in (x0 - 5, x1 + 5):
        cr.rectangle(px - 5, y - h - 14, 10, h + 14); fs(cr, shade(col, 0.85), 1.4)
        ellipse(cr, px, y - h - 15, 7, 4); setc(cr, "snow"); cr.fill()
    for k in range(5):
        px = x0 + 4 + k * (x1 - x0 - 8) / 4
        poly(cr, [(px - 4, y - 2), (px - 4, y - h), (px, y - h - 5), (px + 4, y - h), (px + 4, y - 2)])
        fs(cr, col, 1.3)
    for ry in (y - h * 0.25, y - h * 0.8):
        cr.rectangle(x0, ry - 3, x1 - x0, 6); fs(cr, shade(col, 0.9), 1.3)
    line(cr, x0 + 4, y - h * 0.25, x1 - 4, y - h * 0.8, "ink", 6)
    line(cr, x0 + 4, y - h * 0.25, x1 - 4, y - h * 0.8, shade(col, 0.9), 3.6)


def open_gate(cr, px, y, col="#6a8a9a"):
    """The garden gate swung open towards the path: a square post at px with the leaf hanging
    on two iron strap hinges, seen edge-on in perspective as it opens out to us."""
    cr.rectangle(px - 6, y - 62, 12, 66); fs(cr, shade(col, 0.8), 1.5)
    ellipse(cr, px, y - 63, 8, 4); setc(cr, "snow"); cr.fill()
    # the leaf: its hinge edge against the post, the latch edge nearer and lower
    x0, x1 = px + 6, px + 50
    top0, bot0, top1, bot1 = y - 50, y - 6, y - 30, y + 30
    ellipse(cr, (x0 + x1) / 2 + 4, bot1 - 6, 26, 4); setc(cr, "#d2cadb", 0.9); cr.fill()
    for k in range(4):
        t = (k + 0.5) / 4
        x = x0 + (x1 - x0) * t
        yt, yb = top0 + (top1 - top0) * t, bot0 + (bot1 - bot0) * t
        poly(cr, [(x - 3.5, yb), (x - 3.5, yt), (x, yt - 5), (x + 3.5, yt), (x + 3.5, yb)]); fs(cr, col, 1.2)
    for f in (0.22, 0.78):
        ya, yb = top0 + (bot0 - top0) * f, top1 + (bot1 - top1) * f
        poly(cr, [(x0, ya - 3), (x1, yb - 3), (x1, yb + 3), (x0, ya + 3)]); fs(cr, shade(col, 0.9), 1.2)
    ya, yb = top0 + (bot0 - top0) * 0.78, top1 + (bot1 - top1) * 0.22
    line(cr, x0 + 2, ya, x1 - 2, yb, "ink", 5.5); line(cr, x0 + 2, ya, x1 - 2, yb, shade(col, 0.9), 3.2)
    # strap hinges bolted through the post, and the latch on the free edge
    for f in (0.22, 0.78):
        hy = top0 + (bot0 - top0) * f
        rrect(cr, px - 4, hy - 3, 24, 6, 2); fs(cr, "#3a3438", 1.0)
        circle(cr, px, hy, 2.2); fs(cr, "#6a6a72", 0.8)
    rrect(cr, x1 - 3, top1 + 12, 7, 5, 1.5); fs(cr, "#3a3438", 0.8)


def house_front(cr, rng, x1, floor_y):
    """The yellow timber front of the house on the left: plank wall, open door with warm light
    and a stone step, so the meeting happens on its threshold."""
    cr.rectangle(-10, 0, x1 + 10, floor_y); fs(cr, "#e6c46a", 1.8)
    for k in range(0, int(x1), 22):
        line(cr, k, 0, k, floor_y, shade("#e6c46a", 0.8), 1.2)
    # the corner board where the wall ends
    cr.rectangle(x1 - 16, 0, 16, floor_y); fs(cr, "#f3ead8", 1.6)
    # door frame and the open door swung inwards: the warm hall behind
    cr.rectangle(40, 150, 190, floor_y - 150); fs(cr, "#f3ead8", 1.8)
    cr.rectangle(56, 166, 158, floor_y - 166); fs(cr, "#f6d98a", 1.4)
    glow(cr, 135, 330, 180, "warm", 0.5)
    # the hall: a rag runner and a coat on its peg
    poly(cr, [(80, floor_y), (190, floor_y), (172, floor_y - 40), (98, floor_y - 40)]); fs(cr, "#c8603a", 1.0)
    poly(cr, [(56, 166), (92, 180), (92, floor_y - 14), (56, floor_y)]); fs(cr, "#2f5a4a", 1.6)
    circle(cr, 84, 350, 4); fs(cr, "gold", 1.0)
    wreath(cr, 74, 260, 16)
    # lintel with a carved heart
    cr.rectangle(30, 136, 210, 18); fs(cr, "#f3ead8", 1.6)
    heart(cr, 135, 145, 14, "red", 1.2)


def snow_hare(cr, x, y, s=1.0, facing=-1):
    """A mountain hare in its white winter coat sitting up in the snow, black ear tips; feet at
    (x, y), about 46*s tall, facing -1 (left) or 1 (right)."""
    cr.save(); cr.translate(x, y); cr.scale(s * facing, s)
    ellipse(cr, 4, 2, 20, 4); setc(cr, "snow_sh", 0.7); cr.fill()
    for ex, ang in ((3, -0.25), (-3, -0.05)):
        cr.save(); cr.translate(10 + ex, -34); cr.rotate(ang)
        ellipse(cr, 0, -12, 4.2, 13); fs(cr, "#f6f4f0", 1.3)
        ellipse(cr, 0, -21, 3.4, 4.5); setc(cr, "#3a3030"); cr.fill()
        cr.restore()
    ellipse(cr, 0, -14, 15, 15); fs(cr, "#f6f4f0", 1.4)
    circle(cr, -14, -8, 5); fs(cr, "white", 1.1)
    ellipse(cr, 10, -30, 10, 9); fs(cr, "#f6f4f0", 1.4)
    ellipse(cr, 4, -2, 9, 3.5); fs(cr, "#ece8e2", 1.1)
    circle(cr, 14, -32, 1.8); setc(cr, "ink"); cr.fill()
    circle(cr, 19.4, -28.5, 1.3); setc(cr, "#d88a8a"); cr.fill()
    cr.restore()


def draw(cr, rng):
    sky(cr, "dawn")
    sun(cr, 800, 150, 30, col="#ffe0b0")
    cloud(cr, 620, 80, 190, a=0.8, rng=rng)
    cloud(cr, 900, 60, 140, a=0.7, rng=rng)
    # across the lane: the neighbours' houses and the church, low under the morning sky
    far_firs(cr, rng, 300, 300, 960, (40, 80), "#8a8fa6", snow=True)
    hr = rng_for(1500 + 15)
    hills(cr, hr, 290, 20, "#f4f2f0", "#d2cadb", x0=300, x1=990, bumps=3)
    church(cr, 560, 300, 120, 54, lit=False, style="red")
    house(cr, 880, 318, 150, 60, "#9bb08a", "#5a4a4a", roof_h=40, windows=2, lit=True, smoke=True, lw=1.4)
    house(cr, 720, 330, 110, 50, "#e9d7b0", "#4a4a55", roof_h=34, windows=2, lit=False, lw=1.4)
    ground(cr, 330, "#f4f2f0", "#d2cadb", rng=rng, wave=2)
    # the lane and the trodden garden path up to the step
    path_track(cr, [(300, 380), (600, 372), (980, 380)], 50, "#e4e0ea")
    path_track(cr, [(980, 470), (760, 520), (560, 600), (420, 660)], 120, "#e4e0ea")
    snow_texture(cr, rng_for(6000 + 15), 300, 380, 960, 630)
    tufts(cr, rng_for(7000 + 15), 640, 960, 540, 630, 8)
    footprints(cr, [(940 - k * 52, 480 + k * 20) for k in range(7)], 1.4)
    wheel_y = [(960 - k * 60, 470 + k * 22) for k in range(6)]
    path_track(cr, wheel_y, 5, "snow_sh")
    # garden fence with the gate swung open to the path
    for x0, x1 in ((300, 560), (830, 980)):
        fence(cr, x0, x1, 420, 46, "#8a6a48")
    open_gate(cr, 826, 420)
    bush(cr, rng_for(3100 + 15), 360, 440, 120, kind="juniper")
    house_front(cr, rng, 300, 520)
    # stone steps out of the door
    poly(cr, [(-10, 520), (318, 520), (336, 560), (-10, 560)]); fs(cr, "#b8b4bc", 1.6)
    poly(cr, [(-10, 560), (350, 560), (372, 610), (-10, 610)]); fs(cr, "#a8a4ae", 1.6)
    poly(cr, [(-10, 610), (390, 610), (404, 650), (-10, 650)]); fs(cr, "#9a96a2", 1.6)
    for sx, sy, w in ((20, 520, 90), (250, 560, 110), (310, 610, 80)):
        ellipse(cr, sx + w / 2, sy + 2, w / 2, 5); setc(cr, "snow"); cr.fill()
    # grandmother in the doorway, a hand on the frame
    gm = person(cr, 150, 520, 2.05, facing="right", coat="#6a4a7a", old=True, skirt=True, scarf="#e8c25a",
                apron="#f3ead8", glasses=True, turn="three", grab=((222, 318), None), arms="hips", tilt=8)
    grip(cr, gm, "lhand")
    # the eave over the door, icicles dripping in the sun
    eave(cr, rng_for(800 + 15), -10, 96, 420, 44, lights=None)
    # the girl on the step stretches up for her letter
    girl = person(cr, 322, 612, 2.45, child=True, facing="right", coat="#d9623a", hat="#3a6a9a",
                  skirt=True, scarf="white", lean=8, tilt=-14, legs="tiptoe",
                  grab=((412, 432), (420, 422)), mouth="laugh")
    # a white hare has come out from under the juniper to see what the fuss is about
    footprints(cr, [(360 + k * 22, 470 + k * 8) for k in range(4)], 0.7)
    snow_hare(cr, 468, 512, 0.9, facing=-1)
    # the bicycle he pushed up the path
    # its shadow on the path, under both tyres and the stand
    ellipse(cr, 692, 618, 118, 10); setc(cr, "#b8b0c8", 0.8); cr.fill()
    bk = bicycle(cr, 690, 616, 1.75)
    # Pibbo has hitched a ride on top of the parcels on the rack
    penguin(cr, 782, 400, 0.8, facing="left")
    # the postman stands square in front of his bicycle, one fist on the handlebar, and leans
    # down to put the letter into her hands
    ellipse(cr, 566, 604, 70, 9); setc(cr, "#b8b0c8", 0.85); cr.fill()
    pm = person(cr, 566, 604, 2.5, facing="left", turn="three", coat="#b5442f", hat="cap", legs="stand",
                lean=8, scarf="gold", tilt=12, arms="down", grab=((646, 450), (474, 422)), build=1.0, mouth="open")
    satchel(cr, pm, (574, 510), 1.2)
    # the letter held between them by its two ends: his fingers on the right, hers on the left
    letter(cr, 446, 420, 66, 44, -0.15, heart_mark=True)
    grip(cr, pm, "rhand"); grip(cr, pm, "lhand"); grip(cr, girl, "rhand"); grip(cr, girl, "lhand")
    bird(cr, 332, 378, 1.4, kind="bullfinch", facing="right")
    bird(cr, 930, 372, 1.2, kind="sparrow", facing="left")
    snowfall(cr, rng, 70, size=(1, 2.6), alpha=(0.5, 0.9))
