"""At dusk the family pulls the freshly cut Christmas tree home on the sledge; a nisse rides on
the trunk and Mother waits in the lit doorway of the half-timbered farmhouse."""
import math
from lib import *
from lib_extra import log_pile

NAME = "Bringing home the tree"


def lying_fir(cr, x0, y0, x1, y1, w=140, col="fir", under=0.55):
    """A freshly cut spruce lying on its side from the sawn trunk end (x0, y0) to the tip (x1, y1):
    tiers of drooping boughs tapering to a leader shoot, snow on the upper boughs. under
    squashes the boughs beneath the trunk (they rest on the sledge)."""
    ang = math.atan2(y1 - y0, x1 - x0)
    ln = math.hypot(x1 - x0, y1 - y0)
    cr.save(); cr.translate(x0, y0); cr.rotate(ang)
    flip = -1 if abs(ang) > math.pi / 2 else 1      # keep "up" on the canvas up
    n = 9
    u0 = 0.09 * ln
    step = (ln * 0.86) / n

    def half(u):
        t = (u - u0) / (ln - u0)
        return w / 2 * (1 - t) ** 0.85 + 5

    def side(sign, f):
        pts = []
        for i in range(n):
            u = u0 + i * step
            hw = half(u) * f
            hw *= 1 + 0.07 * ((i * 7) % 3 - 1)
            pts.append((u - step * 0.55, sign * hw * 1.02))
            pts.append((u + step * 0.35, sign * hw * 0.62))
        return pts

    up, dn = -flip, flip
    top = side(up, 1.0)
    bottom = side(dn, under)
    # the butt of the trunk: rough bark with a sawn end showing its rings, a lopped side branch
    trunk_w = 16
    cr.move_to(-4, -trunk_w / 2); cr.line_to(u0 + 12, -trunk_w / 2 + 3)
    cr.line_to(u0 + 12, trunk_w / 2 - 3); cr.line_to(-4, trunk_w / 2); cr.close_path()
    fs(cr, "#7a5236", 1.6)
    for k in range(4):
        bx = 4 + k * (u0 / 4)
        cr.move_to(bx, -trunk_w / 2 + 2); cr.curve_to(bx + 4, -2, bx - 2, 2, bx + 3, trunk_w / 2 - 2)
        setc(cr, "#4e3222"); cr.set_line_width(1.2); cr.stroke()
    limb(cr, [(u0 * 0.6, up * 6), (u0 * 0.6 + 5, up * 13)], 4, "#7a5236", 1.1)
    ellipse(cr, u0 * 0.6 + 5, up * 13, 2.4, 1.6); fs(cr, "#e8c48a", 0.8)
    ellipse(cr, -4, 0, 6, trunk_w / 2 + 1); fs(cr, "#ecc990", 1.6)
    for rr in (2.0, 4.0):
        ellipse(cr, -4, 0, rr * 0.7, rr * 1.35); fs(cr, None, 0.7, ink="#b08850")
    poly(cr, [(u0, up * 6)] + top + [(ln + 14, 0)] + bottom[::-1] + [(u0, dn * 5)])
    fs(cr, col, 1.8)
    # a lighter inner layer of boughs gives the tree some depth
    inner = side(up, 0.62)
    poly(cr, [(u0 + 6, 0)] + inner + [(ln, 0)]); fs(cr, shade(col, 1.18), 0)
    for i in range(n):
        u = u0 + i * step
        hw = half(u)
        for sign, f in ((up, 0.95), (dn, under * 0.9)):
            cr.move_to(u + step * 0.4, 0)
            cr.curve_to(u + step * 0.1, sign * hw * f * 0.4, u - step * 0.3, sign * hw * f * 0.8, u - step * 0.5, sign * hw * f)
            setc(cr, shade(col, 0.72)); cr.set_line_width(1.6); cr.stroke()
    line(cr, u0, 0, ln + 10, 0, shade(col, 0.6), 2.2)
    # snow lying on the upper boughs
    for i in range(n - 1):
        u = u0 + i * step
        hw = half(u)
        th = min(8.0, hw * 0.16)
        smooth(cr, [(u - step * 0.55, up * (hw * 1.02 + 1)), (u - step * 0.1, up * (hw * 0.86 + 2)),
                    (u + step * 0.35, up * (hw * 0.62 + 1)), (u + step * 0.1, up * (hw * 0.7 - th * 0.6)),
                    (u - step * 0.4, up * (hw * 0.94 - th))])
        fs(cr, "snow", 1.0)
    cr.restore()


def draw(cr, rng):
    set_light("right")
    sky(cr, "dusk", 0, 330)
    cr.rectangle(0, 329, 960, 311); setc(cr, "#f0a77e"); cr.fill()
    stars(cr, rng, 50, y1=160, big=4)
    moon(cr, 820, 80, 20, crescent=True, sky_col=(0.2, 0.2, 0.42))
    hills(cr, rng, 300, 30, "#f0dde0", "#cdb4c8", bumps=3)
    far_firs(cr, rng, 300, 0, 960, (40, 90), "#4a4a78", snow=True)
    church(cr, 700, 305, 110, 44, lit=True, style="red", wall="#d9a84a")
    hills(cr, rng, 340, 24, "#f7eeee", "#d6c6d6", bumps=2)
    # the farmhouse on the left, door open and lit
    h = house(cr, 200, 400, 330, 140, "#efe3c8", "#6a4a40", windows=3, beams=True, smoke=True,
              wreath=False, curtains="red", candles=True)
    dx, dy = h["door"]
    cr.rectangle(dx - 24, dy - 70, 48, 70); fs(cr, "#ffd98a", 1.8)
    glow(cr, dx, dy - 30, 120, "warm", 0.5)
    mom = person(cr, dx, dy - 2, 0.62, facing="right", coat="#7a3a5a", skirt=True, apron="white",
                 arms="wave", scarf=None)
    fir(cr, 410, 400, 120)
    bare_tree(cr, rng, 560, 390, 200, "#4a3a48")
    ground(cr, 400, rng=rng, wave=4)
    # the middle ground: the clearing where the tree was cut, with a trodden track coming down
    # from the wood and a neighbour and her lad hauling their own little tree home behind
    path_track(cr, [(980, 352), (860, 372), (720, 396), (600, 420), (500, 436)], 40, "#d8cade")
    footprints(cr, [(940, 356), (860, 368), (780, 380), (700, 396), (620, 414)], 0.6)
    for sx, sy, sw in ((640, 380, 30), (800, 414, 26), (905, 388, 22)):
        bush(cr, rng, sx, sy, sw, kind="stump")
    bush(cr, rng, 700, 360, 36, kind="sapling")
    bush(cr, rng, 500, 410, 40, kind="birch")
    nsl = sledge(cr, 838, 384, 0.45, col="#3a5a8c", facing="left")
    lying_fir(cr, 872, 370, 812, 374, 26)
    nb = person(cr, 796, 392, 0.42, child=True, facing="left", coat="#b5442f", hat="#f2c23a", legs="walk",
                lean=14, arms="pull")
    nm = person(cr, 770, 386, 0.5, facing="left", coat="#4a6a4a", hat="bobble", skirt=True, legs="walk",
                lean=10, arms="pull", look_back=True)
    line(cr, nsl["rope"][0], nsl["rope"][1], *nb["rhand"], "ink", 1.2)
    line(cr, nb["lhand"][0], nb["lhand"][1], *nm["rhand"], "ink", 1.2)
    fence(cr, 420, 980, 440, 34, "#6a4a38")
    path_track(cr, [(dx, 400), (260, 460), (500, 540), (800, 580), (980, 600)], 100, "#d8d0e0")
    # lamps along the path
    limb(cr, [(440, 470), (440, 400)], 5, "wood_dk", 1.4)
    lantern(cr, 450, 404, 0.8, hanging=True)
    glow(cr, 450, 420, 70, "warm", 0.45)
    # the tree lashed on the sledge: father and a boy on the rope, the big sister shoving the
    # trunk end, a nisse riding on top
    sl = sledge(cr, 590, 574, 1.5, col="#b5442f", facing="left")
    lying_fir(cr, 772, 522, 404, 552, 150)
    for lx in (546, 650):   # the lashing
        cr.move_to(lx, 494); cr.curve_to(lx + 8, 510, lx + 8, 540, lx + 4, 560)
        setc(cr, "ink"); cr.set_line_width(4.2); cr.stroke()
        cr.move_to(lx, 494); cr.curve_to(lx + 8, 510, lx + 8, 540, lx + 4, 560)
        setc(cr, "#c8a070"); cr.set_line_width(2.2); cr.stroke()
    f = person(cr, 318, 566, 1.2, facing="left", coat="#2f4a6a", hat="#b5442f", legs="walk", lean=14,
               scarf="gold", grab=((352, 520), (300, 492)))
    rx, ry = sl["rope"]
    boy = person(cr, 446, 614, 1.15, child=True, facing="left", coat="#4f8f50", hat="#3a5a8c", legs="walk",
                 lean=18, grab=((452, 548), (438, 546)))
    cr.move_to(rx, ry); cr.curve_to(rx - 20, ry + 6, 470, 550, *boy["lhand"])
    cr.line_to(*boy["rhand"])
    cr.curve_to(410, 546, 380, 530, *f["lhand"])
    setc(cr, "ink"); cr.set_line_width(2.2); cr.stroke()
    grip(cr, boy, "lhand"); grip(cr, boy, "rhand"); grip(cr, f, "lhand")
    # father's axe over his shoulder
    axe_x, axe_y = f["rhand"]
    limb(cr, [(axe_x + 26, axe_y + 40), (axe_x - 6, axe_y - 20)], 4, "wood_lt", 1.2)
    poly(cr, [(axe_x - 4, axe_y - 20), (axe_x - 20, axe_y - 30), (axe_x - 22, axe_y - 14), (axe_x - 10, axe_y - 12)])
    fs(cr, "#9aa3ad", 1.2)
    grip(cr, f, "rhand")
    sis = person(cr, 816, 604, 1.2, child=True, facing="left", coat="#c8802e", hat="bobble", legs="walk",
                 lean=22, skirt=True, grab=((790, 526), (776, 520)))
    grip(cr, sis, "lhand"); grip(cr, sis, "rhand")
    elf(cr, 668, 482, 0.95, facing="left", legs="sit", arms="up", coat="#6d7f96", mouth="open")
    # the Christmas sheaf for the birds on its pole
    px = 36
    limb(cr, [(px, 560), (px, 440)], 5, "wood_dk", 1.4)
    for k in range(-6, 7):
        ang = k * 0.09
        line(cr, px, 470, px + math.sin(ang) * 60, 470 - math.cos(ang) * 60, "ink", 3.2)
        line(cr, px, 470, px + math.sin(ang) * 60, 470 - math.cos(ang) * 60, "ochre", 1.8)
        ellipse(cr, px + math.sin(ang) * 62, 470 - math.cos(ang) * 62, 2.5, 5); fs(cr, "#e0b050", 0.8)
    rrect(cr, px - 10, 462, 20, 8, 3); fs(cr, "red", 1.2)
    for bx, by, k in ((px - 20, 414, "sparrow"), (px + 22, 414, "bullfinch"), (px + 40, 470, "bluetit")):
        bird(cr, bx, by, 1.0, kind=k, facing="left" if bx > px else "right")
    penguin(cr, 262, 468, 0.6, facing="right")
    log_pile(cr, 230, 470, 3, r=11)
    dog(cr, 200, 600, 1.0, facing="left", fur="#c8a070")
    # foreground: a snowy stump with the saw, birds, a lantern and Pibbo
    ellipse(cr, 880, 620, 40, 12); fs(cr, "#c89a62", 1.6)
    cr.rectangle(840, 620, 80, 30); fs(cr, "wood", 1.6)
    ellipse(cr, 880, 620, 40, 12); fs(cr, "#e0b880", 1.6)
    circle(cr, 880, 620, 18); fs(cr, None, 0.8, ink="#a07a4a")
    bird(cr, 900, 612, 1.3, kind="bullfinch", facing="left")
    for x, h2 in ((930, 150),):
        fir(cr, x, 470, h2)
    snowfall(cr, rng, 70, alpha=(0.4, 0.8))
