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
    path_track(cr, [(-20, 640), (200, 560), (420, 500), (600, 450), (640, 430)], 80, "#d8e0ec")
    # the family's own path down from the farm, trodden by their boots
    path_track(cr, [(150, 370), (120, 420), (60, 480), (0, 520)], 30, "#d8e0ec")
    # neighbours from the farm coming down their own path, a little behind
    bush(cr, rng, 340, 452, 60, kind="juniper")
    bush(cr, rng, 292, 462, 46, kind="lingonberry")
    fence(cr, 0, 110, 444, 26, gap=22)
    for k, (nx, ny, c, sk) in enumerate(((122, 452, "#6a3a4a", True), (150, 448, "#3a4a3a", False))):
        person(cr, nx, ny, depth(ny, 260, 620, 1.2), facing="right", turn="back", coat=c, skirt=sk,
               hat=("#e8dcc0", "#3a3a44")[k], legs="walk", arms="down" if k == 0 else "hold")
    lantern(cr, 160, 412, 0.4, hanging=True)
    footprints(cr, [(120 + k * 26, 500 - k * 8 + (k % 2) * 6) for k in range(6)], 0.9)
    # a couple a little way ahead on the road, arm in arm
    cp = person(cr, 626, 446, 0.5, facing="right", coat="#3a5a8c", hat="bobble", legs="walk", grab=(None, (632, 404)))
    person(cr, 608, 450, 0.48, facing="right", coat="#7a3a2e", skirt=True, hat="#e8dcc0", legs="walk",
           grab=((618, 408), None), tilt=8)
    lantern(cr, 646, 410, 0.4, hanging=True)
    # the family walking up the road to the church, backs to us: Father a few steps ahead turns
    # with the lantern to light their way, Mother leads the skipping boy by the hand, the girl
    # looks up at Grandma as they talk; a nisse trails behind with his own lantern
    p1, p2 = (400, 516), (232, 556)
    fam = [  # x, y, person kw
        (206, 616, dict(coat="#4a4050", hair="#8e8680", skirt=True, hat="#6a5a80", scarf="red", turn="back", hairstyle="bun",
                        legs="walk", lean=8, grab=(None, p2))),
        (252, 612, dict(coat="#c8802e", child=True, skirt=True, hat="#5a7fb0", turn="side", look_back=True,
                        legs="walk", tilt=-14, mouth="open", grab=(p2, None))),
        (376, 574, dict(coat="#8a3a3a", skirt=True, hat="#e8dcc0", scarf="gold", turn="back", legs="walk",
                        grab=(None, p1))),
        (424, 570, dict(coat="#5a8a5a", child=True, hat="bobble", turn="side", look_back=True, legs="jump",
                        tilt=-10, mouth="laugh", grab=(p1, None))),
        (520, 532, dict(coat="#2f4a6a", hat="#3a3a44", scarf="red", turn="three", legs="walk", facing="left",
                        mouth="smile", arms=((-6, -36), (14, -58)))),
    ]
    for i in (4, 2, 3, 0, 1):        # back to front, so the nearer ones overlap
        x, y, kw = fam[i]
        kw.setdefault("facing", "right")
        a = person(cr, x, y, depth(y, 260, 620, 1.2), **kw)
        if i == 4:
            lantern(cr, a["rhand"][0] - 2, a["rhand"][1] - 2, 0.8, hanging=True)
            grip(cr, a, "rhand")
            glow(cr, a["rhand"][0] - 2, a["rhand"][1] + 28, 60, "warm", 0.45)
        if i == 0:
            # Grandma's fringed church shawl over her hair and down her back
            hx, hy = a["head"]
            r = 11.5 * a["s"]
            smooth(cr, [(hx - r * 1.05, hy - r * 0.2), (hx, hy - r * 0.35), (hx + r * 1.05, hy - r * 0.2),
                        (hx + r * 1.25, hy + r * 1.1), (hx, hy + r * 2.6), (hx - r * 1.25, hy + r * 1.1)])
            fs(cr, "#8a3a4a", 1.6)
            for k in range(9):      # fringe along the lower edges
                t = (k - 4) / 4.0
                fx, fy = hx + t * r * 1.15, hy + r * (2.6 - 1.5 * abs(t))
                line(cr, fx, fy - 1, fx + t * 2, fy + r * 0.35, "#6a2a36", 1.3)
            for k in range(3):
                line(cr, hx - r * 0.7, hy + r * (0.3 + k * 0.5), hx + r * 0.7, hy + r * (0.3 + k * 0.5),
                     "#b8626e", 1.2)
    e = elf(cr, 130, 620, 1.2, facing="right", legs="walk", arms="reach", coat="#6d7f96")
    lantern(cr, e["rhand"][0] + 2, e["rhand"][1] - 2, 0.7, hanging=True)
    # bare trees and a lamp along the road
    bare_tree(cr, rng, 40, 520, 260, "#4a3a40")
    bare_tree(cr, rng, 250, 470, 170, "#4a3a40")
    lamp_post(cr, 660, 612, 140)
    sl = sleigh(cr, 930, 508, 0.45, col="#2f6a3c", sack=False, facing="left")
    # Pibbo keeps the sleigh seat warm; the sleigh is drawn again so he sits inside it
    penguin(cr, sl["seat"][0] + 4, sl["seat"][1] + 6, 0.5, facing="left")
    sleigh(cr, 930, 508, 0.45, col="#2f6a3c", sack=False, facing="left")
    horse(cr, 850, 500, 0.75, facing="left", body="#6a4a30", harness="red",
          trace_to=(sl["front"][0] + 2, sl["front"][1] + 4))
    # a warm blanket over its back while it waits for church to end
    smooth(cr, [(846, 437), (872, 432), (890, 438), (892, 462), (868, 464), (848, 462)]); fs(cr, "#2f4a7a", 1.4)
    line(cr, 850, 458, 890, 458, "gold", 1.6)
    # church-goers already at the gate, greeting each other
    for i, (px, c, f) in enumerate(((694, "#8a3a3a", "right"), (740, "#3a5a8c", "left"), (672, "#5a8a5a", "right"))):
        person(cr, px, 426 + i * 3, 0.56 if i < 2 else 0.42, facing=f, coat=c, hat="bobble", skirt=i == 0,
               child=i == 2, arms="wave" if i == 1 else "down")
    fence(cr, 640, 960, 610, 36)
    bush(cr, rng, 872, 642, 130, kind="rosehip")
    snowfall(cr, rng, 140)
