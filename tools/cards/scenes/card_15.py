"""Morning on the village street: the postman has leant his bicycle on the garden fence and
hands a Christmas letter over the gate to a girl; the post office with its horn sign behind."""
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


def draw(cr, rng):
    sky(cr, "dawn")
    sun(cr, 560, 200, 26, col="#ffe0b0")
    cloud(cr, 150, 110, 200, a=0.8, rng=rng)
    cloud(cr, 470, 70, 150, a=0.7, rng=rng)
    cloud(cr, 880, 130, 170, a=0.75, rng=rng)
    far_firs(cr, rng, 330, 0, 960, (40, 80), "#8a8fa6", snow=True)
    # the rest of the village street running away behind
    bare_tree(cr, rng_for(1400 + 15), 560, 352, 270, "#6a5060", spread=1.2)
    # the village thins out up the hill: the fieldstone church, a farm and the schoolhouse
    hr = rng_for(1500 + 15)
    hills(cr, hr, 318, 26, "#f4f2f0", "#d2cadb", x0=280, x1=990, bumps=3)
    church(cr, 640, 330, 150, 66, lit=False, style="stone", roof="#8c3b2e")
    house(cr, 860, 326, 110, 46, "#e8c25a", "#4a4a55", roof_h=34, windows=2, lit=False, smoke=True, lw=1.4)
    house(cr, 470, 338, 90, 40, "#9bb08a", "#5a4a4a", roof_h=28, windows=1, lit=False, door=False, lw=1.3)
    for fx, fh in ((520, 60), (548, 44), (760, 70), (790, 52), (940, 64)):
        fir(cr, fx, 346, fh, col="#4f6a66", lw=1.2)
    ground(cr, 350, "#f4f2f0", "#d2cadb", rng=rng, wave=2)
    # the street with its wheel ruts
    path_track(cr, [(-20, 500), (300, 470), (600, 470), (980, 430)], 100, "#e4e0ea")
    for dy2 in (-8, 8):
        path_track(cr, [(-20, 500 + dy2), (300, 470 + dy2), (600, 470 + dy2), (980, 430 + dy2)], 4, "snow_sh")
    snow_texture(cr, rng_for(6000 + 15), 0, 440, 960, 630)
    tufts(cr, rng_for(7000 + 15), 0, 960, 520, 630, 12)
    # the postman's own tracks up from the post office door
    footprints(cr, [(260 + k * 40, 520 + k * 10) for k in range(8)], 1.0)
    # grandmother's trail across the street
    footprints(cr, [(372 + k * 26, 516 - k * 6) for k in range(4)], 0.8)
    # the post office: red timber house, horn sign over the door and a post box on the wall
    po = house(cr, 175, 440, 310, 150, "#b8423a", "#3f4a5a", roof_h=92, windows=2, lit=True,
               curtains="white", smoke=True, door_col="#2f4a6a", frame="#f2e6d2")
    dx, dy = po["door"]
    rrect(cr, dx - 58, dy - 112, 116, 30, 5); fs(cr, "#1f3a5a", 1.6)
    post_horn(cr, dx, dy - 97, 12)
    for ox in (-44, 44):
        star(cr, dx + ox, dy - 97, 5, "gold", shine=False, lw=0.8)
    # the bracket sign sticking out from the corner
    line(cr, 320, 350, 350, 350, "ink", 3)
    circle(cr, 352, 372, 18); fs(cr, "gold", 1.6)
    line(cr, 344, 350, 344, 355, "ink", 1.5); line(cr, 360, 350, 360, 355, "ink", 1.5)
    post_horn(cr, 352, 372, 10, col="#b5442f")
    # wall post box
    rrect(cr, 264, 376, 30, 40, 6); fs(cr, "#c8282a", 1.6)
    cr.rectangle(270, 386, 18, 4); fs(cr, "ink", 0)
    post_horn(cr, 279, 402, 5, col="gold")
    wreath(cr, 86, 366, 14)
    # the child's garden on the right
    home = house(cr, 820, 520, 250, 120, "#e9d7b0", "#8c3b2e", roof_h=70, windows=3, lit=True,
                 wreath=True, curtains="red", candles=True, smoke=True)
    # the girl leaning over the gate for her letter
    # the meeting at the gate, seen close: the whole group drawn larger about the near corner
    cr.save(); cr.translate(640, 640); cr.scale(1.2, 1.2); cr.translate(-640, -640)
    girl = person(cr, 712, 548, 1.2, child=True, facing="left", coat="#d9623a", hat="#3a6a9a",
                  skirt=True, scarf="white", grab=(None, (694, 496)), lean=10, arms="reach")
    fence(cr, 470, 672, 556, 42, "#8a6a48")
    fence(cr, 742, 980, 556, 42, "#8a6a48")
    gate(cr, 678, 736, 556, 46)
    # bicycle on its stand against the fence, Pibbo riding in the basket
    bk = bicycle(cr, 540, 600, 1.15)
    penguin(cr, bk[0], bk[1] + 4, 0.5, facing="left")
    poly(cr, [(bk[0] - 28, bk[1] - 1), (bk[0] + 22, bk[1] - 1), (bk[0] + 20, bk[1] + 12),
              (bk[0] - 26, bk[1] + 12)])
    fs(cr, "#c49a50", 1.4)
    # the postman hands the letter over the gate, satchel at his hip
    pm = person(cr, 626, 612, 1.45, facing="right", coat="#b5442f", hat="cap", legs="walk", lean=6,
                scarf="gold", grab=((574, 502), (667, 497)))
    satchel(cr, pm, (610, 556), 0.8)
    grip(cr, pm, "lhand")
    letter(cr, 680, 499, 32, 22, -0.15, heart_mark=True)
    grip(cr, pm, "rhand"); grip(cr, girl, "rhand")
    # the dog from the house barks hello at the postman
    dog(cr, 790, 612, 1.05, facing="left", fur="#2e2a28", patch="#f2e6d2")
    for k in range(3):
        cr.arc(756, 566, 8 + k * 7, math.pi * 0.9, math.pi * 1.25)
        setc(cr, "ink", 0.7); cr.set_line_width(1.6); cr.stroke()
    for x, k, f in ((780, "bullfinch", "left"), (880, "sparrow", "right"), (520, "bluetit", "left")):
        bird(cr, x, 510 if x != 520 else 512, 1.2, kind=k, facing=f)
    cr.restore()
    # an elf posting a wish list at the post office, birds on the fence
    e = elf(cr, 250, 458, 0.8, facing="right", coat="#4f8f50", legs="tiptoe", girl=True,
            grab=(None, (270, 396)))
    letter(cr, 274, 392, 16, 20, 0.2)
    grip(cr, e, "rhand")
    # grandmother crossing the street with her parcel for the post, the lamp post behind her
    gm = person(cr, 350, 520, 0.95, facing="left", coat="#6a4a7a", old=True, skirt=True, hat="#b5442f",
                scarf="#e8c25a", legs="walk", arms="hold", lean=8, glasses=True)
    present(cr, gm["rhand"][0] - 4, gm["rhand"][1] + 10, 30, 24, "#c8a070", "red")
    grip(cr, gm, "rhand")
    # a boy hurrying his parcel to the post office on a sledge
    sl = sledge(cr, 190, 596, 0.9, col="#3a6a9a", load=["gold", "red"], facing="left")
    boy = person(cr, 112, 606, 1.1, child=True, facing="left", coat="#4f8f50", hat="#e8c25a", legs="walk",
                 lean=12, look_back=True, grab=((128, 566), None))
    rx, ry = sl["rope"]
    cr.move_to(rx, ry); cr.curve_to(rx - 8, ry + 6, 132, 574, 128, 566)
    setc(cr, "ink"); cr.set_line_width(2); cr.stroke()
    grip(cr, boy, "lhand")
    # a mail sack slipped off the rack on the way: letters in the snow, a robin inspecting them
    ellipse(cr, 330, 628, 80, 8); setc(cr, "snow_sh", 0.8); cr.fill()
    sack(cr, 300, 628, 0.8, col="#c8b080", toys=False)
    post_horn(cr, 300, 596, 9, col="#b5442f")
    for i, (lx, ly, la) in enumerate(((350, 622, 0.3), (378, 630, -0.4), (398, 614, 0.9), (340, 604, -0.2))):
        letter(cr, lx, ly, 26, 18, la, col=("paper", "#f2e0c0", "#dfe8f2", "paper")[i], lines=False,
               heart_mark=i == 1)
    bird(cr, 372, 612, 1.3, kind="robin", facing="left")
    lamp_post(cr, 420, 470, 130, lit=False, wreath=True)
    snowfall(cr, rng, 90, size=(1, 2.6), alpha=(0.5, 0.9))
    flock(cr, rng_for(5000 + 15), 330, 60, 5, 9, facing="right")
