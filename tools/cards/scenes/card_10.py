"""On Christmas Eve the family walks with lanterns up the snowy road to the lit village church."""
import math
from lib import *

NAME = "On the way to church"


def stone_wall(cr, rng, x0, x1, y, h=34):
    cr.rectangle(x0, y - h, x1 - x0, h); fs(cr, "#8a8a92", 1.6)
    x = x0
    while x < x1:
        w = rng.uniform(20, 36)
        for row in range(2):
            ellipse(cr, x + w / 2 + row * 8, y - h * (0.27 + 0.5 * row), w / 2 - 1, h * 0.22)
            fs(cr, rng.choice(["#9a9aa2", "#7a7a84", "#a8a4a0"]), 1.0)
        x += w
    rrect(cr, x0 - 4, y - h - 8, x1 - x0 + 8, 12, 6); fs(cr, "snow", 1.2)


def draw(cr, rng):
    sky(cr, "evening")
    stars(cr, rng, 90, y1=260, big=6)
    star(cr, 140, 70, 16, "#fff4c0", lw=0)
    pts = hills(cr, rng, 300, 50, "#e4e8f2", "#b8c4da", bumps=2)
    far_firs(cr, rng, 320, 0, 960, (40, 70), "#566a88", snow=True)
    # the church on its hill with a glowing doorway
    hills(cr, rng, 350, 30, "snow", "snow_sh", x0=420, x1=1000, bumps=2)
    # an old fieldstone parish church: the bells ring in the squat tower, the door stands open
    cw, chh = 320, 132
    ch = church(cr, 740, 400, cw, chh, lit=True, style="stone", roof="#a8462f")
    moon(cr, 420, 96, 30, crescent=True)
    tx, tw, th = 740 - cw / 2 - cw * 0.2, cw * 0.4, chh * 1.35
    for k in range(3):
        bx = tx + tw * (0.28 + k * 0.24)
        by = 400 - th * 0.8
        cr.move_to(bx - 5, by + 5); cr.curve_to(bx - 5, by - 4, bx - 3, by - 7, bx, by - 7)
        cr.curve_to(bx + 3, by - 7, bx + 5, by - 4, bx + 5, by + 5); cr.close_path(); fs(cr, "gold", 1.0)
        glow(cr, bx, by, 14, "warm", 0.35)
    dx, dy = ch["door"]
    cr.move_to(dx - 18, dy); cr.line_to(dx - 18, dy - 40); cr.arc(dx, dy - 40, 18, math.pi, 0); cr.line_to(dx + 18, dy)
    cr.close_path(); fs(cr, "#ffd27a", 1.6)
    # candle-lit aisle seen through the open door, and the door leaf swung inwards
    for k in range(3):
        line(cr, dx - 8 + k * 8, dy - 4, dx - 6 + k * 6, dy - 30, "#e0a84a", 2.0)
    poly(cr, [(dx + 18, dy), (dx + 18, dy - 40), (dx + 8, dy - 46), (dx + 8, dy - 4)]); fs(cr, "#5a3a24", 1.2)
    wreath(cr, dx - 30, dy - 46, 8, bow="red", berries=True)
    glow(cr, dx, dy - 30, 100, "warm", 0.55)
    # a churchyard lantern each side of the steps
    for lx in (dx - 34, dx + 34):
        lantern(cr, lx, dy, 0.5)
    stone_wall(cr, rng, 420, 960, 420)
    for x, h in ((440, 150), (950, 190)):
        fir(cr, x, 420, h)
    # the farm the family set out from, its windows left lit for their return
    house(cr, 150, 356, 110, 46, "#c8583a", "#4a3a40", lit=True, windows=2, chimney_over=True, smoke=True)
    ground(cr, 430, rng=rng, wave=3)
    path_track(cr, [(-20, 660), (220, 616), (430, 552), (560, 484), (620, 436)], 90, "#d8e0ec")
    # the family's own path down from the farm, trodden by their boots
    path_track(cr, [(150, 370), (120, 420), (60, 480), (0, 520)], 30, "#d8e0ec")
    # neighbours from the farm coming down their own path, a little behind
    bush(cr, rng, 340, 452, 60, kind="juniper")
    bush(cr, rng, 292, 462, 46, kind="lingonberry")
    fence(cr, 0, 110, 444, 26, gap=22)
    for k, (nx, ny, c, sk) in enumerate(((122, 452, "#6a3a4a", True), (150, 448, "#3a4a3a", False))):
        person(cr, nx, ny, depth(ny, 260, 620, 1.2), facing="right", turn="three", coat=c, skirt=sk,
               hat=("#e8dcc0", "#3a3a44")[k], legs="walk", arms="down" if k == 0 else "hold")
    lantern(cr, 160, 412, 0.4, hanging=True)
    # the family climbing the road in twos, seen from behind as they go up to the door: Father
    # and the boy lead with the lantern, Mother and Grandma follow arm in arm deep in talk,
    # Grandpa brings up the rear with the girl; a nisse trails them with his own lantern
    footprints(cr, [(150 + k * 30, 628 - k * 13 + (k % 2) * 8) for k in range(12)], 0.9)
    # the trail the family has trodden up from the lane behind them
    footprints(cr, [(20 + k * 26, 600 + k * 2 + (k % 2) * 9) for k in range(14)], 0.9)
    tufts(cr, rng, 0, 360, 560, 634, n=10)
    bare_tree(cr, rng, 250, 470, 170, "#4a3a40")
    lamp_post(cr, 352, 540, 150)
    glow(cr, 352, 404, 60, "warm", 0.4)
    # bare trees and a lamp along the road
    bare_tree(cr, rng, 40, 520, 260, "#4a3a40")
    sl = sleigh(cr, 898, 508, 0.42, col="#2f6a3c", sack=False, facing="left")
    # Pibbo keeps the sleigh seat warm; the sleigh is drawn again so he sits inside it
    penguin(cr, sl["seat"][0] + 4, sl["seat"][1] + 6, 0.5, facing="left")
    sleigh(cr, 898, 508, 0.42, col="#2f6a3c", sack=False, facing="left")
    horse(cr, 826, 500, 0.68, facing="left", body="#6a4a30", harness="red",
          trace_to=(sl["front"][0] + 2, sl["front"][1] + 4))
    # a warm blanket over its back while it waits for church to end
    smooth(cr, [(824, 443), (848, 438), (864, 444), (866, 466), (844, 468), (826, 466)]); fs(cr, "#2f4a7a", 1.4)
    line(cr, 828, 462, 864, 462, "gold", 1.6)
    # the parish gathered at the churchyard wall before the bells stop: neighbours shake hands,
    # a mother waves the family on, children run about, an old man leans on his stick
    goers = [  # x, y, kw (back to front), in three little knots
        (716, 428, dict(coat="#3a5a8c", hat="cap", facing="right", arms="hold", mouth="smile", build=0.9)),
        (748, 430, dict(coat="#6a7a4a", skirt=True, hat="#c8582e", facing="left", arms="hold",
                        mouth="laugh")),
        (604, 452, dict(coat="#b8643a", child=True, hat="cap", scarf=None, facing="right", legs="run", arms="up",
                        mouth="laugh")),
        (646, 440, dict(coat="#3a3a44", hat="#3a3a44", old=True, facing="left", arms="hold", mouth="smile")),
        (676, 462, dict(coat="#7a4a6a", child=True, skirt=True, hat=None, hair="#c8902e", facing="left",
                        legs="walk", arms="wave", mouth="open")),
    ]
    for k, (px, py, kw) in enumerate(goers):
        sc2 = depth(py, 260, 620, 1.2) * 1.12
        contact_shadow(cr, px, py, 16 * sc2 / 0.6)
        if k == 1:      # the two neighbours shake hands
            kw["grab"] = (None, shake)
        if k == 0:
            shake = (px + 16, py - 62 * sc2)
            kw["grab"] = (None, shake)
        a = person(cr, px, py, sc2, turn="three", **kw)
        if k == 1:
            grip(cr, a, "rhand")
        if k == 3:      # the old man's walking stick
            hx, hy = a["rhand"]
            line(cr, hx, hy, hx - 4, py, "ink", 3.4); line(cr, hx, hy, hx - 4, py, "wood_dk", 2)
            grip(cr, a, "rhand")
    sc = lambda y: depth(y, 260, 620, 1.2)
    pairs = [  # back to front
        # up the road the boy runs on ahead to the friends at the wall
        (704, 522, dict(coat="#5a8a5a", child=True, hat=None, hair="#c8902e", hairstyle="crop",
                        scarf="#3a6a9a", turn="three", legs="run", tilt=-10, mouth="laugh", arms="up"),
         None, None),
        # close in front the family walk together: Father lights the way with the lantern, the
        # little girl holds his other hand, Mother and Grandma follow arm in arm deep in talk
        (584, 588, dict(coat="#2f4a6a", hat=None, hair="#4a3020", scarf="red", turn="three", legs="walk",
                        build=1.1, arms=((-12, -26), (22, -36)), hairstyle="crop", mouth="laugh", tilt=12),
         "felt", "#3a3a44"),
        (478, 596, dict(coat="#8a3a3a", skirt=True, hat=None, hair="#8a5a30", scarf="gold", turn="three",
                        legs="walk", look_back=True, mouth="laugh", arms="hold", hairstyle="bun"),
         "fur", "#6a4a3a"),
        (652, 604, dict(coat="#c8802e", child=True, skirt=True, hat="#5a7fb0", scarf=None, hair="#e0b060",
                        hairstyle="plaits", turn="three", legs="walk", tilt=-18, lean=6, arms=((-13, -30), (24, -72)),
                        mouth="open"), "hand", None),
        (426, 608, dict(coat="#3a5a6a", old=True, skirt=True, hat=None, scarf="#e8dcc0", turn="three",
                        legs="walk", lean=4, glasses=True, mouth="open", tilt=10),
         "kerchief", "#a04858"),
        # Grandpa stumps along behind with his stick, chatting to the nisse with the lantern
        (284, 566, dict(coat="#6a5a3e", old=True, hat="cap", scarf=None, turn="three", legs="walk",
                        build=1.14, lean=8, mouth="laugh", arms="down", look_back=True), "stick", None),
    ]
    pairs.sort(key=lambda p: p[1])
    for x, y, kw, extra, hc in pairs:
        contact_shadow(cr, x, y, 18 * sc(y) / 0.6)
    for i, (x, y, kw, extra, hc) in enumerate(pairs):
        kw.setdefault("facing", "right")
        if extra == "hand":     # she tugs Father on by the hand and points up at the bells
            gh = fam_fa["rhand"]
            kw["grab"] = ((gh[0] + 2, gh[1] - 2), None)
        if extra == "kerchief":     # Grandma's arm through Mother's
            kw["grab"] = (None, (fam_mo["head"][0] - 10 * fam_mo["s"], fam_mo["head"][1] + 62 * fam_mo["s"]))
        a = person(cr, x, y, sc(y), **kw)
        S = a["s"]
        hx, hy = a["head"]
        if extra == "felt":      # Father's black church-going hat
            ellipse(cr, hx, hy - 6 * S, 17 * S, 4 * S); fs(cr, hc, 1.4)
            rrect(cr, hx - 10 * S, hy - 22 * S, 20 * S, 17 * S, 5 * S); fs(cr, hc, 1.4)
            cr.rectangle(hx - 10 * S, hy - 10 * S, 20 * S, 3 * S); setc(cr, "#7a2a22"); cr.fill()
        elif extra == "fur":     # Mother's round fur hat
            rrect(cr, hx - 13 * S, hy - 21 * S, 26 * S, 14 * S, 6 * S); fs(cr, hc, 1.4)
            for k in range(6):
                circle(cr, hx - 10 * S + k * 4 * S, hy - 9 * S, 2.6 * S); fs(cr, shade(hc, 1.2), 0)
        elif extra == "kerchief":   # Grandma's woollen shawl over her hair, its point down her back
            smooth(cr, [(hx + 11 * S, hy - 4 * S), (hx + 6 * S, hy - 14 * S), (hx - 5 * S, hy - 15 * S),
                        (hx - 13 * S, hy - 7 * S), (hx - 15 * S, hy + 6 * S), (hx - 11 * S, hy + 20 * S),
                        (hx - 6 * S, hy + 8 * S), (hx - 2 * S, hy - 6 * S), (hx + 8 * S, hy - 5 * S)])
            fs(cr, hc, 1.4)
            cr.move_to(hx + 9 * S, hy - 7 * S); cr.curve_to(hx + 2 * S, hy - 10 * S, hx - 6 * S, hy - 10 * S,
                                                           hx - 11 * S, hy - 3 * S)
            setc(cr, "#f0e0b0"); cr.set_line_width(max(1.2, 1.4 * S)); cr.stroke()
            for k in range(3):
                circle(cr, hx - 9 * S + k * 3 * S, hy + 2 * S + k * 3 * S, 1.4 * S); fs(cr, "#f0e0b0", 0)
        if extra == "fur":
            fam_mo = a
        if extra == "felt":
            fam_fa = a
            lantern(cr, a["lhand"][0] - 2, a["lhand"][1] - 2, 0.7, hanging=True)
            grip(cr, a, "lhand")
            glow(cr, a["lhand"][0] - 2, a["lhand"][1] + 26, 70, "warm", 0.45)
        if extra == "stick":
            # his stick, planted ahead on the trodden snow
            hx2, hy2 = a["rhand"]
            line(cr, hx2, hy2, hx2 + 8, y, "ink", 3.6); line(cr, hx2, hy2, hx2 + 8, y, "wood_dk", 2.2)
            grip(cr, a, "rhand")
        if extra == "hand":
            grip(cr, a, "lhand")
        if extra == "kerchief":
            grip(cr, a, "rhand")
    e = elf(cr, 190, 612, 1.0, facing="right", legs="walk", arms="reach", coat="#6d7f96", mouth="open")
    lantern(cr, e["rhand"][0] + 2, e["rhand"][1] - 2, 0.7, hanging=True)
    bush(cr, rng, 730, 632, 60, kind="lingonberry")
    bush(cr, rng, 64, 628, 96, kind="rock")
    # the farm dog bounds down after the family, nose in the snow
    contact_shadow(cr, 150, 540, 26)
    dog(cr, 150, 540, 0.8, facing="right", fur="#3a3030", patch="#e8dcc0")
    bird(cr, 712, 604, 1.0, kind="robin", facing="left")
    fence(cr, 712, 960, 610, 36)
    bush(cr, rng, 880, 628, 110, kind="rosehip")
    snowfall(cr, rng, 140)
