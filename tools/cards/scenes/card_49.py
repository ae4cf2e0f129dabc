"""A bright, cold day, seen from the top of the sledging hill: an elf gives the loaded toboggan
its shove over the brow, and below us the run falls away to the frozen lake, dotted with
sledges, a spinning tray, a kicksled and one elf spilled in the snow."""
import math
from lib import *

NAME = "The sledging hill"


def toboggan(cr, x, y, ang, w=200, col="#b5442f"):
    """A long curled toboggan at (x, y) (its middle, on the slope), tilted by ang."""
    cr.save(); cr.translate(x, y); cr.rotate(ang)
    cr.move_to(-w / 2, -6); cr.line_to(w / 2 - 10, -6)
    cr.curve_to(w / 2 + 20, -6, w / 2 + 22, -40, w / 2 + 2, -40)
    cr.curve_to(w / 2 - 8, -40, w / 2 - 8, -30, w / 2 + 2, -28)
    cr.line_to(w / 2 + 6, -14); cr.line_to(-w / 2, -14); cr.close_path()
    fs(cr, col, 1.8)
    for k in range(5):
        line(cr, -w / 2 + 10 + k * w / 5, -14, -w / 2 + 10 + k * w / 5, -6, "ink", 1)
    cr.restore()


def kick_sled(cr, x, y, s=1.0):
    """A kicksled (sparkstøtting): a little wooden chair on two long steel runners with a tall
    handlebar at the back; (x, y) is the seat's foot on the snow."""
    cr.save(); cr.translate(x, y); cr.scale(s, s)
    for dy, a in ((-3, 0.7), (0, 1.0)):
        cr.move_to(-78, dy); cr.line_to(56, dy); cr.curve_to(74, dy, 78, dy - 16, 66, dy - 18)
        setc(cr, "ink"); cr.set_line_width(4.2); cr.stroke()
        cr.move_to(-78, dy); cr.line_to(56, dy); cr.curve_to(74, dy, 78, dy - 16, 66, dy - 18)
        setc(cr, "#9aa2ac", a); cr.set_line_width(2.2); cr.stroke()
    # the uprights and the handlebar
    for px in (-8, 38):
        line(cr, px, 0, px - 2, -32, "ink", 5); line(cr, px, 0, px - 2, -32, "#a8743e", 3)
    line(cr, -8, -34, -4, -64, "ink", 5); line(cr, -8, -34, -4, -64, "#a8743e", 3)
    line(cr, -4, -62, -26, -66, "ink", 5); line(cr, -4, -62, -26, -66, "#a8743e", 3)
    rrect(cr, -12, -38, 56, 8, 3); fs(cr, "#b5442f", 1.6)
    poly(cr, [(-10, -36), (-7, -60), (3, -60), (4, -36)]); fs(cr, "#b5442f", 1.4)
    cr.restore()


def draw(cr, rng):
    """Seen from the top of the hill: the toboggan crew tipping over the brow in front of us,
    the slope falling away below with smaller sledgers on it, the valley far down."""
    set_light("right")
    sky(cr, "day")
    sun(cr, 830, 80, 38)
    rc = rng_for(5300 + 49)
    cloud(cr, 220, 80, 230, a=0.85, rng=rc)
    cloud(cr, 600, 130, 150, a=0.8, rng=rc)
    cloud(cr, 420, 48, 120, a=0.75, rng=rc)
    cloud(cr, 930, 190, 110, a=0.75, rng=rc)
    cloud(cr, 90, 180, 120, a=0.7, rng=rc)
    # the valley far below: a frozen lake, a red church and two farms among the woods
    hills(cr, rng, 232, 18, "#e4ecf4", "#c0d0e2", bumps=4)
    far_firs(cr, rng, 258, 0, 960, (22, 44), "#6f8f98", snow=True)
    ground(cr, 272, "#eef3f8", "#c8d4e2", rng=rng, wave=2)
    ice(cr, 470, 286, 150, 11)
    church(cr, 700, 282, 56, 22, lit=False, style="red")
    for hx, hw, wall in ((250, 44, "#c9a35a"), (318, 36, "#b5442f")):
        house(cr, hx, 284, hw, 18, wall=wall, roof="#5a4a3e", windows=1, lit=False, lw=1.1)
    bird(cr, 860, 150, 1.2, kind="crow", flying=True, facing="left")
    flock(cr, rng_for(5000 + 49), 380, 170, 7, 8, facing="left")
    # the long slope falling away from us, sledge runs converging down towards the valley
    vgrad(cr, 0, 292, 960, 360, [(0, "#e6edf5"), (1, "#f6f8fb")])
    snow_texture(cr, rng_for(6000 + 49), 0, 300, 960, 640)
    for pts, w in (([(300, 660), (380, 480), (450, 360), (492, 296)], 34),
                   ([(700, 660), (640, 480), (560, 360), (512, 296)], 30),
                   ([(120, 600), (230, 470), (350, 370), (470, 300)], 20)):
        path_track(cr, pts, w, "#d6e0ec")
        path_track(cr, [(x - w * 0.25, y) for x, y in pts], 3, "snow_sh2")
        path_track(cr, [(x + w * 0.25, y) for x, y in pts], 3, "snow_sh2")
    # firs down both sides of the run, smaller the further down they stand
    for x, y, h in ((215, 318, 60), (160, 352, 96), (80, 410, 160), (790, 322, 56), (850, 360, 100),
                    (920, 420, 170)):
        fir(cr, x, y, h, col="#3f6e4e")
    # far down: a boy trudging back up with his sledge, an elf at the very bottom
    b = person(cr, 600, 336, 0.32, child=True, facing="left", coat="#c8802e", hat="#3f7fb0", pose="haul")
    s1 = sledge(cr, 626, 340, 0.26, col="#b5442f", facing="left")
    line(cr, b["lhand"][0], b["lhand"][1], s1["rope"][0], s1["rope"][1], "ink", 1.0)
    elf(cr, 410, 318, 0.26, facing="right", pose="cheer", coat="#4f8f50")
    # two brothers on one sledge, the little one clinging on behind
    bx2, by2 = 330, 392
    cr.save(); cr.translate(bx2, by2); cr.rotate(-0.3)
    person(cr, 10, -9, 0.4, child=True, facing="right", legs="sled", coat="#3f7fb0", hat="#c62f2b",
           arms="up", mouth="open", scarf="white")
    person(cr, -14, -9, 0.36, child=True, facing="right", legs="sled", coat="#8a5a6a", hat="#e8c25a",
           arms="hug", scarf="green", lean=14)
    sledge(cr, 0, 0, 0.42, col="#b5442f")
    cr.restore()
    # a lumpy snowman someone built halfway down, pot on his head, cheering them on
    snowman(cr, 676, 396, 0.5, scarf="#3f7fb0", hat="#8a8f98", hat_kind="pot", arms="twig", balls=2,
            lumpy=0.7, broom=False)
    # halfway down: a girl on her sledge shooting away, snow spraying
    cx, cy = 560, 418
    cr.save(); cr.translate(cx, cy); cr.rotate(-0.18)
    person(cr, -4, -12, 0.5, child=True, facing="right", legs="sled", coat="#c62f2b", hat="bobble",
           arms="hold", scarf="gold", lean=20, skirt=True)
    sledge(cr, 0, 0, 0.5, col="#2f6a3c")
    cr.restore()
    for k in range(9):
        circle(cr, cx - 36 - rng.uniform(0, 34), cy + 2 - rng.uniform(0, 18), rng.uniform(1.5, 3.5))
        setc(cr, "white", 0.9); cr.fill()
    # a little one spinning down on a tin tray, arms out
    tx2, ty2 = 236, 452
    for k in range(3):
        cr.arc(tx2, ty2 - 6, 36 + k * 7, 3.4 + k * 0.3, 4.4 + k * 0.3)
        setc(cr, "snow_sh2", 0.9); cr.set_line_width(2.0); cr.stroke()
    ellipse(cr, tx2, ty2, 28, 8); fs(cr, "#3f7fb0", 1.4)
    ellipse(cr, tx2, ty2 - 2, 23, 5.5); fs(cr, "#5f9fd0", 1.0)
    person(cr, tx2 - 4, ty2 - 4, 0.56, child=True, facing="left", legs="sled", coat="#e8c25a", hat="#4f8f50",
           arms="skate", mouth="open", tilt=10, scarf="red")
    # a tumble: an elf spilled off in a burst of snow, sledge upside down, cap flying
    ux, uy = 742, 476
    ellipse(cr, ux, uy + 4, 58, 12); setc(cr, "snow_sh", 0.8); cr.fill()
    cr.save(); cr.translate(ux + 58, uy - 2); cr.rotate(math.pi * 0.94)
    sledge(cr, 0, 0, 0.5, col="#e6b23c")
    cr.restore()
    cr.save(); cr.translate(ux, uy); cr.rotate(-0.35)
    elf(cr, 0, 0, 0.62, facing="left", pose="sleep", coat="#7a3a5a", cap=None, mouth="open",
        arms="up", scarf="white")
    cr.restore()
    elf_cap(cr, ux - 40, uy - 40, 0.6, angle=-0.9, col="red_dk")
    for k in range(12):
        a = rng.uniform(-2.8, -0.3)
        r = rng.uniform(20, 48)
        circle(cr, ux + math.cos(a) * r, uy - 10 + math.sin(a) * r * 0.7, rng.uniform(2, 4.5))
        setc(cr, "white", 0.9); cr.fill()
    # Pibbo, belly-sliding down the run after the girl
    cr.save(); cr.translate(606, 478); cr.rotate(-1.25)
    penguin(cr, 0, 0, 0.5, facing="right")
    cr.restore()
    for k in range(3):
        line(cr, 558 - k * 16, 496 + k * 6, 572 - k * 16, 492 + k * 6, "snow_sh2", 2)
    # a grandad on his kicksled taking the gentle line across, his grandchild in the seat
    kx, ky, ks = 700, 536, 0.62
    kick_sled(cr, kx, ky, ks)
    person(cr, kx + 12 * ks, ky - 37 * ks, 0.62 * ks / 0.95, child=True, facing="right", legs="sit",
           coat="#3f7fb0", hat="#c62f2b", arms="up", scarf="white", mouth="open")
    person(cr, kx - 46 * ks, ky + 4 * ks, 0.72 * ks / 0.95, facing="right", old=True, coat="#5a4a3e",
           hat="bobble", legs="walk", lean=14, grab=((kx - 26 * ks, ky - 62 * ks), (kx - 20 * ks, ky - 62 * ks)),
           scarf="#b5442f", turn="three", mouth="open")
    # the brow of the hill right under our feet
    brow = [(-30, 500), (150, 498), (330, 520), (520, 552), (690, 584), (830, 596), (990, 586)]
    smooth(cr, brow + [(990, 660), (-30, 660)]); fs(cr, "snow", 1.8)
    smooth(cr, [(-30, 508), (150, 506), (330, 528), (520, 560), (690, 592), (830, 604), (990, 594),
                (990, 612), (520, 580), (150, 526), (-30, 530)])
    setc(cr, "snow_sh", 0.55); cr.fill()
    snow_texture(cr, rng_for(7049), 0, 540, 960, 640)
    footprints(cr, [(40 + k * 24, 610 - (k % 2) * 8 - k * 2) for k in range(7)], 1.1)
    fir(cr, 30, 560, 290, col="#2f5e40")
    # the toboggan crew right in front of us, tipping over the brow, a fourth elf giving the push
    tx, ty = 430, 574
    for i in range(14):
        circle(cr, tx - 140 - rng.uniform(0, 60), ty - rng.uniform(0, 40), rng.uniform(2, 5))
        setc(cr, "white", 0.9); cr.fill()
    cr.save(); cr.translate(tx, ty); cr.rotate(0.13); cr.scale(1.3, 1.3)
    tail = cr.user_to_device(-112, -16)
    elf(cr, -50, -14, 1.0, facing="right", legs="sled", arms="up", coat="#6d7f96", cap="#2f6a8a",
        cap_flop=-0.5, mouth="open", lean=-10, tilt=-8, scarf="gold", build=1.2, beard=True)
    elf(cr, 2, -14, 0.9, facing="right", legs="sled", grab=((28, -40), (33, -43)), coat="#8a5a6a",
        cap="red", cap_flop=-0.6, girl=True, lean=10, tilt=8, eyes_closed=True, mouth="open", scarf="white")
    f3 = elf(cr, 46, -14, 0.82, facing="right", legs="sled", arms="push", coat="#4f8f50", cap="#e8c25a",
             cap_flop=-0.5, mouth="open", lean=16, build=0.85)
    toboggan(cr, 0, 0, 0, 230)
    cr.restore()
    pusher = elf(cr, tail[0] - 60, tail[1] + 76, 1.3, facing="right", pose="push", legs="run", lean=34,
                 coat="#b0603a", cap="#c8402e", mittens="#3f7fb0", cap_flop=-1.0, scarf="green",
                 grab=((tail[0] - 4, tail[1] - 2), (tail[0] + 4, tail[1] - 4)))
    grip(cr, pusher, "lhand"); grip(cr, pusher, "rhand")
    # a girl hauling her sledge up over the brow, turning to watch them go
    g = person(cr, 846, 618, 1.08, child=True, facing="left", coat="#3a5a8c", hat="#e8c25a", pose="haul",
               scarf="red", mouth="open")
    s2 = sledge(cr, 922, 622, 0.8, col="#b5442f", facing="left")
    cr.move_to(*g["lhand"]); cr.line_to(*s2["rope"])
    setc(cr, "ink"); cr.set_line_width(1.8); cr.stroke()
    grip(cr, g, "lhand")
    snowfall(cr, rng, 110, size=(1.2, 3), alpha=(0.5, 0.9))
