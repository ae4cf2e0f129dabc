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
    ch = church(cr, 740, 400, 320, 132, lit=True)
    moon(cr, 420, 96, 30, crescent=True)
    dx, dy = ch["door"]
    cr.move_to(dx - 16, dy); cr.line_to(dx - 16, dy - 40); cr.arc(dx, dy - 40, 16, math.pi, 0); cr.line_to(dx + 16, dy)
    cr.close_path(); fs(cr, "#ffd27a", 1.6)
    glow(cr, dx, dy - 30, 90, "warm", 0.5)
    stone_wall(cr, rng, 420, 960, 420)
    for x, h in ((440, 150), (950, 190)):
        fir(cr, x, 420, h)
    # the farm the family set out from, its windows left lit for their return
    house(cr, 150, 356, 110, 46, "#c8583a", "#4a3a40", lit=True, windows=2, chimney_over=True, smoke=True)
    ground(cr, 430, rng=rng, wave=3)
    path_track(cr, [(-20, 640), (200, 560), (420, 500), (600, 450), (640, 430)], 80, "#d8e0ec")
    # the family's own path down from the farm, trodden by their boots
    path_track(cr, [(150, 370), (120, 420), (60, 480), (0, 520)], 30, "#d8e0ec")
    footprints(cr, [(120 + k * 26, 500 - k * 8 + (k % 2) * 6) for k in range(6)], 0.9)
    # a couple a little way ahead on the road, arm in arm
    cp = person(cr, 626, 446, 0.5, facing="right", coat="#3a5a8c", hat="bobble", legs="walk", grab=(None, (632, 404)))
    person(cr, 608, 450, 0.48, facing="right", coat="#7a3a2e", skirt=True, hat="#e8dcc0", legs="walk",
           grab=((618, 408), None), tilt=8)
    lantern(cr, 646, 410, 0.4, hanging=True)
    # the family in front: father with a lantern, mother, two children, grandma; a nisse trailing behind
    walkers = [(590, 556, dict(coat="#2f4a6a", hat="#3a3a44", arms="reach", scarf="red")),
               (496, 574, dict(coat="#8a3a3a", skirt=True, hat="#e8dcc0", arms="hold", scarf="gold")),
               (444, 612, dict(coat="#5a8a5a", child=True, hat="bobble", arms="up")),
               (318, 620, dict(coat="#c8802e", child=True, skirt=True, hat="#5a7fb0", arms="down")),
               (262, 588, dict(coat="#4a4050", old=True, skirt=True, hat="#6a5a80", arms="hold", scarf="red"))]
    # hand in hand: Mother with the boy skipping beside her, the girl with Grandma just behind
    p1, p2 = (466, 510), (288, 546)
    grabs = [None, (p1, None), (None, p1), (p2, None), (None, p2)]
    poses = [dict(legs="walk", lean=4, look_back=True), dict(legs="walk", tilt=8), dict(legs="jump", tilt=-10),
             dict(legs="walk", tilt=-12), dict(legs="walk", lean=8, tilt=10)]
    order = [4, 0, 1, 3, 2]            # back to front, so the nearer ones overlap
    for i in order:
        x, y, kw = walkers[i]
        kw = dict(kw)
        if grabs[i]:
            kw.pop("arms", None)
        sc = 1.25 * (1.0 + (y - 580) / 300)
        a = person(cr, x, y, sc, facing="right", grab=grabs[i], **poses[i], **kw)
        if i == 0:
            lantern(cr, a["rhand"][0] + 4, a["rhand"][1] - 2, 0.9, hanging=True)
            grip(cr, a, "rhand")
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
