"""Seen from mouse height by the warm stove: an old nisse has made his bed in a big wooden clog,
tucked under a patchwork quilt and reading by a candle stub, while a mouse brings him a crumb
and the house cat dozes in the glow of the fire."""
import math
from lib import *
from lib_extra import mouse

NAME = "The elf in the clog"


def yarn(cr, x, y, r, col):
    circle(cr, x, y - r, r); fs(cr, col, 1.8)
    for k in range(5):
        a = 0.5 + k * 0.5
        cr.arc(x, y - r, r * (0.35 + k * 0.12), a, a + 2.2)
        setc(cr, shade(col, 0.78)); cr.set_line_width(1.6); cr.stroke()


def heart_cookie(cr, x, y, w):
    """A gingerbread heart with white piping, a bite gone from one lobe, leaning at (x, y)."""
    cr.save(); cr.translate(x, y - w * 0.45); cr.rotate(-0.12)
    heart(cr, 0, 0, w, col="#b8733a", lw=1.8)
    cr.new_path()
    setc(cr, "white"); cr.set_line_width(2.2); cr.set_dash([5, 4])
    cr.arc(-w * 0.2, -w * 0.12, w * 0.15, 3.3, 6.0); cr.stroke()
    cr.arc(w * 0.2, -w * 0.12, w * 0.15, 3.4, 6.1); cr.stroke()
    cr.set_dash([])
    for k in range(3):
        circle(cr, (k - 1) * w * 0.14, w * 0.1, 3); fs(cr, "#e03a3a", 0.8)
    # the bite
    for bx, by in ((w * 0.4, -w * 0.3), (w * 0.47, -w * 0.14)):
        circle(cr, bx, by, w * 0.1); setc(cr, "#7d6046"); cr.fill()
        cr.arc(bx, by, w * 0.1, 1.7, 3.9); setc(cr, "ink"); cr.set_line_width(1.6); cr.stroke()
        cr.arc(bx, by, w * 0.1 + 2.5, 2.0, 3.6); setc(cr, "#d9a060"); cr.set_line_width(2); cr.stroke()
    cr.restore()


def wall_shelf_small(cr, x0, x1, y):
    """A little shelf by the stove: a candle stub in a saucer, a matchbox and a sock on a nail."""
    cr.rectangle(x0, y, x1 - x0, 8); fs(cr, "wood", 1.5)
    for bx in (x0 + 12, x1 - 12):
        poly(cr, [(bx - 4, y + 8), (bx + 4, y + 8), (bx, y + 24)]); fs(cr, "wood_dk", 1.2)
    ellipse(cr, x0 + 30, y - 2, 20, 4); fs(cr, "#f0e6d6", 1.2)
    rrect(cr, x0 + 23, y - 22, 14, 20, 3); fs(cr, "#f6e7c1", 1.2)
    line(cr, x0 + 30, y - 22, x0 + 30, y - 27, "ink", 1.2)
    # the matchbox, drawer half out
    cr.rectangle(x0 + 58, y - 16, 40, 16); fs(cr, "#3a6aa8", 1.3)
    cr.rectangle(x0 + 64, y - 12, 26, 8); fs(cr, "#f2e6d2", 0.9)
    cr.rectangle(x0 + 92, y - 20, 20, 6); fs(cr, "#e8c890", 1.1)
    for k in range(3):
        line(cr, x0 + 92, y - 22 - k * 1.5, x0 + 112, y - 22 - k * 1.5, "#e8c890", 1.6)
        circle(cr, x0 + 113, y - 22 - k * 1.5, 1.8); fs(cr, "#c0392b", 0)
    # a sock drying on a nail under the shelf
    sx = x1 - 34
    circle(cr, sx, y + 14, 2); fs(cr, "ink", 0)
    poly(cr, [(sx - 8, y + 14), (sx + 8, y + 14), (sx + 8, y + 48), (sx + 20, y + 54), (sx + 18, y + 64), (sx - 8, y + 60)])
    fs(cr, "#5a8a5a", 1.3)
    cr.rectangle(sx - 8, y + 14, 16, 6); setc(cr, "white"); cr.fill()
    for k in range(3):
        line(cr, sx - 8, y + 28 + k * 8, sx + 8, y + 28 + k * 8, "#e6b23c", 1.6)


def draw(cr, rng):
    # the wall and the floor, seen from low down
    wall(cr, rng, 430, col="#c9d3c6", pattern="planks", panel=False)
    cr.rectangle(0, 330, 960, 100); fs(cr, "#7d6046", 0)
    for x in range(0, 960, 48):
        line(cr, x, 332, x, 428, "#6a4e38", 1.4)
    line(cr, 0, 330, 960, 330, "wood_dk", 4)
    line(cr, 0, 428, 960, 428, "wood_dk", 3)
    floor(cr, 430, "#93683f", vanish=430)
    room_window(cr, rng, 40, 40, 180, 190, kind="deep", curtains="#c8402e", frame="white", deco="heart")
    # a shelf of jars and a clock
    shelf(cr, rng, 270, 560, 150, items=("jar", "jug", "plate", "jar", "jar"))
    wall_clock(cr, 330, 250, 0.8)
    frame_picture(cr, rng, 420, 200, 90, 70, kind="portrait")
    wall_shelf_small(cr, 560, 690, 240)
    # socks and mittens drying on a line from the stove pipe
    cr.move_to(520, 40); cr.curve_to(580, 80, 700, 80, 770, 44)
    setc(cr, "ink"); cr.set_line_width(1.3); cr.stroke()
    for i, c in enumerate(("red", "#3a5a8c", "#e8c25a", "red")):
        x = 560 + i * 50
        y = 60 + 14 * math.sin((i + 0.5) / 4 * math.pi)
        line(cr, x - 4, y - 6, x - 4, y + 4, "wood_lt", 3)
        if i % 2 == 0:
            rrect(cr, x - 13, y, 26, 32, 10); fs(cr, c, 1.4)
            ellipse(cr, x + 13, y + 13, 6, 8); fs(cr, c, 1.2)
            cr.rectangle(x - 13, y, 26, 7); fs(cr, "white", 1.0)
        else:
            poly(cr, [(x - 9, y), (x + 9, y), (x + 9, y + 32), (x + 22, y + 38), (x + 20, y + 47), (x - 9, y + 43)])
            fs(cr, c, 1.4)
            cr.rectangle(x - 9, y + 6, 18, 5); setc(cr, "white"); cr.fill()
    # the stove, big because we are small
    st = stove(cr, 830, 470, 1.9)
    kettle_x, kettle_y = st["top"]
    pot(cr, kettle_x - 20, kettle_y, 90, steam=True)
    rug(cr, 470, 590, 760, 120, "#5a7fb0", "#f0e6d6")
    # the other clog of the pair, standing empty a little further back, Pibbo peeking out of it
    c2 = clog(cr, 178, 492, 1.8, col="#a8743e")
    qx, qy, qrx, qry = c2["hole"]
    cr.save()
    cr.rectangle(0, 0, 960, qy); cr.new_sub_path(); ellipse(cr, qx, qy, qrx, qry); cr.clip()
    penguin(cr, qx + 4, qy + 30, 0.95, facing="right")
    cr.restore()
    # a gingerbread heart the mouse has been at, leaning on the skirting
    heart_cookie(cr, 640, 470, 96)
    # the bed clog
    cg = clog(cr, 440, 586, 2.1)
    ox, oy = cg["inside"]
    hx, hy, hrx, hry = cg["hole"]
    cr.save()
    cr.rectangle(0, 0, 960, hy); cr.new_sub_path(); ellipse(cr, hx, hy, hrx, hry); cr.clip()
    e = elf(cr, ox - 10, oy + 14, 1.5, facing="right", legs="sit", arms=((10, -42), (27, -43)),
            beard=True, coat="#6d7f96", lean=-10, tilt=22, cap="red_dk", cap_flop=-1.1, scarf="#e6b23c")
    cr.restore()
    # the quilt over his knees, folded over the rim
    cr.move_to(ox - 76, oy + 4); cr.curve_to(ox - 40, oy - 16, ox + 40, oy - 16, ox + 80, oy + 2)
    cr.line_to(ox + 72, oy + 46); cr.curve_to(ox + 30, oy + 30, ox - 30, oy + 32, ox - 74, oy + 46)
    cr.close_path(); fs(cr, "#c6302c", 1.8)
    for k in range(9):
        px = ox - 66 + k * 16
        cr.rectangle(px, oy - 4 + abs(k - 4) * 1.6, 12, 12)
        setc(cr, ["#f0e6d6", "#e8c25a", "#5a8a5a"][k % 3]); cr.fill()
        cr.rectangle(px + 2, oy + 18 - abs(k - 4) * 1.2, 10, 8)
        setc(cr, ["#3a5a8c", "#f0e6d6", "#e8c25a"][k % 3]); cr.fill()
    # the little book
    bx = (e["rhand"][0] + e["lhand"][0]) / 2
    by = (e["rhand"][1] + e["lhand"][1]) / 2 - 8
    poly(cr, [(bx - 20, by - 12), (bx, by - 6), (bx + 20, by - 12), (bx + 20, by + 10), (bx, by + 16), (bx - 20, by + 10)])
    fs(cr, "#f4ecd8", 1.4)
    line(cr, bx, by - 6, bx, by + 16, "ink", 1.2)
    for k in range(3):
        line(cr, bx - 16, by - 4 + k * 5, bx - 4, by - 1 + k * 5, "grey", 0.8)
        line(cr, bx + 4, by - 1 + k * 5, bx + 16, by - 4 + k * 5, "grey", 0.8)
    grip(cr, e, "rhand")
    grip(cr, e, "lhand")
    # a cotton reel for a bedside table, with a thimble of tea on it (true size beside the clog)
    sx, sb = 236, 596
    cr.rectangle(sx - 26, sb - 8, 52, 8); fs(cr, "#c98a4a", 1.3)
    cr.rectangle(sx - 19, sb - 52, 38, 44); fs(cr, "#c8402e", 1.3)
    for k in range(7):
        line(cr, sx - 18, sb - 48 + k * 6, sx + 18, sb - 47 + k * 6, "#a02a26", 0.9)
    cr.rectangle(sx - 26, sb - 60, 52, 8); fs(cr, "#c98a4a", 1.3)
    ellipse(cr, sx, sb - 60, 26, 4); fs(cr, "#d9a060", 1.1)
    poly(cr, [(sx - 11, sb - 61), (sx + 11, sb - 61), (sx + 8, sb - 82), (sx - 8, sb - 82)]); fs(cr, "#c0c4cc", 1.2)
    for r in range(3):
        for k in range(3):
            circle(cr, sx - 5 + k * 5, sb - 77 + r * 5, 1.0); fs(cr, "#8a8e98", 0)
    for k in range(2):
        cr.move_to(sx - 3 + k * 6, sb - 86); cr.curve_to(sx - 7 + k * 6, sb - 96, sx + 1 + k * 6, sb - 102, sx - 3 + k * 6, sb - 112)
        setc(cr, "white", 0.6); cr.set_line_width(1.3); cr.stroke()
    ellipse(cr, 665, 600, 40, 10); fs(cr, "white", 1.6)
    candle(cr, 665, 596, 40, 16, "#f6e7c1", True, holder=None, glow_r=150)
    # the mouse brings a crumb
    mouse(cr, 745, 612, 1.5, facing=-1)
    circle(cr, 722, 612, 6); fs(cr, "#d9a05a", 1.2)
    # knitting in the foreground
    yarn(cr, 70, 630, 44, "#3f6a8c")
    line(cr, 40, 560, 110, 640, "#c9a04a", 3)
    line(cr, 90, 556, 60, 640, "#c9a04a", 3)
    cr.move_to(110, 612); cr.curve_to(200, 640, 280, 600, 340, 640)
    setc(cr, "#3f6a8c"); cr.set_line_width(3); cr.stroke()
    # the house cat is a mountain from down here, asleep in the stove's glow
    cat(cr, 872, 634, 3.2, fur="#4a4048", sleeping=True)
    # the room is dim; stove, candle and window give the light
    dusk(cr, [(830, 420, 330), (665, 570, 230), (130, 140, 200), (430, 380, 200), (620, 230, 120)], a=0.3)
    light(cr, 830, 420, 260, "#ffb050", 0.22)
    light(cr, 665, 560, 180, "warm", 0.25)
