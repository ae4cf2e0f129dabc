"""Seen from mouse height by the warm stove: an old nisse has made his bed in a big wooden clog,
tucked under a patchwork quilt and reading by a candle stub, while a mouse brings him a crumb
and the house cat dozes in the glow of the fire."""
import math
from lib import *
from lib_extra import mouse, stool

NAME = "The elf in the clog"


def yarn(cr, x, y, r, col):
    circle(cr, x, y - r, r); fs(cr, col, 1.8)
    for k in range(5):
        a = 0.5 + k * 0.5
        cr.arc(x, y - r, r * (0.35 + k * 0.12), a, a + 2.2)
        setc(cr, shade(col, 0.78)); cr.set_line_width(1.6); cr.stroke()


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
    basket(cr, 700, 440, 90, content="pinecones")
    # a pair of grown-up boots drying by the wall: soles, heels, knitted cuffs
    for k, bx in enumerate((140, 205)):
        col = "#3a3238"
        smooth(cr, [(bx - 20, 452), (bx - 19, 372), (bx + 17, 372), (bx + 19, 428), (bx + 40, 436),
                    (bx + 50, 446), (bx + 50, 456)])
        fs(cr, col, 1.8)
        line(cr, bx - 6, 380, bx - 4, 440, shade(col, 1.5), 2.5)
        rrect(cr, bx - 22, 452, 74, 9, 3); fs(cr, "#1e1a1e", 1.6)
        rrect(cr, bx - 22, 446, 20, 15, 2); fs(cr, "#1e1a1e", 1.4)
        rrect(cr, bx - 24, 354, 46, 22, 6); fs(cr, ["#c8402e", "#e6b23c"][k], 1.6)
        for j in range(5):
            line(cr, bx - 18 + j * 9, 358, bx - 18 + j * 9, 372, shade(["#c8402e", "#e6b23c"][k], 0.75), 1.6)
    rug(cr, 470, 590, 760, 120, "#5a7fb0", "#f0e6d6")
    # the other clog of the pair, standing empty behind
    clog(cr, 600, 474, 1.0, col="#9a6a38")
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
    # a thimble of tea on a spool table, the candle stub
    # a cotton reel for a table, with a thimble of tea on it
    cr.rectangle(222, 520, 56, 10); fs(cr, "#c98a4a", 1.4)
    cr.rectangle(230, 530, 40, 52); fs(cr, "#c8402e", 1.4)
    for k in range(8):
        line(cr, 231, 535 + k * 6, 269, 536 + k * 6, "#a02a26", 1.0)
    cr.rectangle(222, 582, 56, 10); fs(cr, "#c98a4a", 1.4)
    poly(cr, [(236, 520), (264, 520), (260, 494), (240, 494)]); fs(cr, "#c0c4cc", 1.4)
    for r in range(3):
        for k in range(4):
            circle(cr, 243 + k * 5, 500 + r * 6, 1.2); fs(cr, "#8a8e98", 0)
    for k in range(3):
        cr.move_to(246 + k * 5, 490); cr.curve_to(242 + k * 5, 480, 252 + k * 5, 474, 248 + k * 5, 464)
        setc(cr, "white", 0.6); cr.set_line_width(1.5); cr.stroke()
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
    cat(cr, 880, 640, 1.8, fur="#4a4048", sleeping=True)
    # Pibbo, peeking out behind the drying boots
    penguin(cr, 112, 466, 0.62, facing="right")
    # the room is dim; stove, candle and window give the light
    dusk(cr, [(830, 420, 330), (665, 570, 230), (130, 140, 200), (430, 380, 200)], a=0.3)
    light(cr, 830, 420, 260, "#ffb050", 0.22)
    light(cr, 665, 560, 180, "warm", 0.25)
