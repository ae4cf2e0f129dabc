"""In a clearing deep in the night forest the elves sit on logs round a crackling fire, roasting
chestnuts in a long-handled pan; one plays the fiddle and the forest animals creep closer."""
import math
from lib import *
from lib_extra import spruce

NAME = "Chestnuts over the fire"


def chestnut(cr, x, y, r=6):
    smooth(cr, [(x - r, y), (x - r * 0.6, y - r), (x, y - r * 1.3), (x + r * 0.6, y - r), (x + r, y),
                (x, y + r * 0.5)])
    fs(cr, "#7a3a1a", 1.0)
    ellipse(cr, x, y + r * 0.1, r * 0.7, r * 0.35); setc(cr, "#d9b07a"); cr.fill()


def fox(cr, x, y, s=1.0, facing=1):
    cr.save(); cr.translate(x, y); cr.scale(s * facing, s)
    smooth(cr, [(-20, -10), (-44, -8), (-50, -22), (-36, -24), (-20, -18)]); fs(cr, "#d9703a", 1.3)
    ellipse(cr, -48, -16, 5, 4); fs(cr, "white", 0)
    smooth(cr, [(-20, -6), (-22, -26), (-4, -32), (12, -28), (14, -6)]); fs(cr, "#d9703a", 1.4)
    for lx in (-14, 8):
        limb(cr, [(lx, -8), (lx, 0)], 4, "#3a2a22", 1.0)
    poly(cr, [(6, -30), (14, -46), (28, -40), (34, -34), (24, -28), (12, -24)]); fs(cr, "#d9703a", 1.3)
    poly(cr, [(10, -40), (10, -52), (18, -44)]); fs(cr, "#d9703a", 1.2)
    poly(cr, [(24, -32), (34, -34), (26, -28)]); fs(cr, "white", 0.8)
    circle(cr, 34, -34, 1.8); fs(cr, "ink", 0)
    circle(cr, 20, -38, 1.4); fs(cr, "ink", 0)
    cr.restore()


def hedgehog(cr, x, y, s=1.0, facing=1):
    cr.save(); cr.translate(x, y); cr.scale(s * facing, s)
    for k in range(9):
        a = math.pi + k * math.pi / 8
        line(cr, 0, -8, math.cos(a) * 20, -8 + math.sin(a) * 16, "#5a4030", 3)
    ellipse(cr, 0, -8, 16, 10); fs(cr, "#7a5a40", 1.2)
    poly(cr, [(12, -10), (24, -4), (12, -2)]); fs(cr, "#d9b07a", 1.0)
    circle(cr, 24, -4, 1.8); fs(cr, "ink", 0)
    circle(cr, 15, -8, 1.2); fs(cr, "ink", 0)
    cr.restore()


def fiddle(cr, x, y, ang=-0.6, s=1.0):
    cr.save(); cr.translate(x, y); cr.rotate(ang); cr.scale(s, s)
    smooth(cr, [(-10, -14), (-6, -4), (-10, 6), (0, 16), (10, 6), (6, -4), (10, -14), (0, -20)])
    fs(cr, "#b5602a", 1.2)
    cr.rectangle(-2, -40, 4, 22); fs(cr, "#3a2a22", 1.0)
    cr.restore()


def paper_cone(cr, x, y, ang=0.6, s=1.0):
    """A rolled newspaper cone of roasted chestnuts lying on its side, mouth towards the viewer."""
    cr.save(); cr.translate(x, y); cr.rotate(ang); cr.scale(s, s)
    # the body of the cone: a soft taper to the twisted tip, a fold running down its side
    smooth(cr, [(0, -24), (60, -8), (78, 0), (60, 8), (0, 24)], close=False, t=0.3)
    cr.line_to(0, -24); fs(cr, "#efe6d0", 1.5)
    smooth(cr, [(8, -12), (40, -4), (74, 0)], close=False); setc(cr, "#c8bca0"); cr.set_line_width(2); cr.stroke()
    for k in range(4):
        line(cr, 12 + k * 10, 12 - k * 2, 30 + k * 10, 8 - k * 2, "#9a9080", 1.1)
    ellipse(cr, 0, 0, 9, 24); fs(cr, "#5a3a22", 1.5)
    cr.restore()
    for i, (dx, dy) in enumerate(((-4, -6), (-10, 6), (4, 10), (-18, 14), (-28, 20))):
        chestnut(cr, x + dx, y + dy, 6 - (i > 2))


def draw(cr, rng):
    sky(cr, "deep")
    stars(cr, rng, 260, y1=330, big=8)
    # the northern lights hang in rose and green folds over the clearing
    for k in range(2):
        aurora(cr, rng, 120, 860, 220 - k * 20, 170, cols=("#8ef0b8", "#e69ad0", "#7ad8c8"))
    far_firs(cr, rng, 300, 0, 960, (90, 170), "#142848")
    ground(cr, 330, "#c8d4e8", "#98a8c8", rng=rng, wave=4)
    snow_texture(cr, rng_for(6000 + 43), 0, 380, 960, 640)
    for k in range(9):
        px, py = 958 - k * 26, 560 - k * 10 + (k % 2) * 5
        ellipse(cr, px, py, 3.4, 2.0); setc(cr, "#8a98ba", 0.8); cr.fill()
    # the spruces round the clearing, each grown its own way; the two nearest stand tall at the
    # card's sides and reach up into the northern lights
    tr = rng_for(4343)
    for x, y, h, col, sway, bare, wide in ((300, 338, 130, "#18382e", 0.4, 0.0, 0.9),
                                           (640, 334, 150, "#1e4034", -0.6, 0.3, 0.8),
                                           (226, 372, 230, "#24473a", -0.3, 0.0, 1.15),
                                           (738, 360, 200, "#1a3c34", 0.5, 0.4, 0.75)):
        spruce(cr, tr, x, y, h, col, sway=sway, bare=bare, wide=wide)
    bush(cr, rng_for(4300), 690, 352, 70, kind="sapling")
    spruce(cr, tr, 58, 560, 600, "#1c3e30", sway=0.8, bare=0.15, wide=0.9)
    spruce(cr, tr, 912, 570, 560, "#20423a", sway=-0.9, bare=0.25, wide=0.95)
    bird(cr, 150, 290, 1.5, kind="robin", facing="right")
    # the fox creeps in from under the left-hand spruce towards the smell of the chestnuts
    fox(cr, 168, 428, 1.25, 1)
    # the fire circle, drawn a step nearer than the forest
    cr.save(); cr.translate(480, 640); cr.scale(1.22, 1.22); cr.translate(-480, -640)
    fx, fy = 480, 500
    # the firelight on the snow
    fx, fy = 480, 500
    glow(cr, fx, fy - 40, 420, "#ffb050", 0.35)
    glow(cr, fx, fy - 30, 200, "#ffd27a", 0.4)
    ellipse(cr, fx, fy + 6, 150, 34); setc(cr, "#f0c890", 0.5); cr.fill()
    # trodden snow round the fire, and the blue shadows the logs cast on it so they lie heavy
    path_track(cr, [(60, 640), (200, 590), (340, 560), (470, 545)], 46, "#aebbd6")
    footprints(cr, [(250 + k * 34, 600 - k * 10 + (k % 2) * 8) for k in range(5)], size=0.9)
    for lx0, ly, lw in ((180, 520, 200), (640, 530, 200), (360, 430, 240)):
        ellipse(cr, lx0 + lw / 2 + 10, ly + 4, lw / 2 + 18, 11); setc(cr, "#8a98ba", 0.75); cr.fill()
    # logs to sit on
    for lx0, ly, lw in ((180, 520, 200), (640, 530, 200), (360, 430, 240)):
        rrect(cr, lx0, ly - 22, lw, 26, 12); fs(cr, "#6a4428", 1.6)
        ellipse(cr, lx0 + lw, ly - 9, 7, 13); fs(cr, "#d9b07a", 1.2)
        rrect(cr, lx0 + 4, ly - 28, lw - 8, 8, 4); fs(cr, "snow", 0)
        # snow drifted against the foot of the log
        for bx in (lx0 + 6, lx0 + lw * 0.45, lx0 + lw - 14):
            ellipse(cr, bx, ly + 3, 26, 6); fs(cr, "#c8d4e8", 0)
        smooth(cr, [(lx0 - 6, ly + 4), (lx0 + 20, ly - 4), (lx0 + lw * 0.5, ly + 1), (lx0 + lw - 10, ly - 3),
                    (lx0 + lw + 8, ly + 4)], close=False)
        setc(cr, "ink"); cr.set_line_width(1.2); cr.stroke()
    # elves on the back log
    elf(cr, 400, 410, 1.0, facing="front", legs="sit", arms="hold", coat="#6d7f96", mouth="open")
    # the old nisse turns to share a roasted chestnut with Pibbo on the end of the log
    e_f = elf(cr, 548, 410, 1.0, facing="right", legs="sit", arms=((-6, -30), (22, -38)), coat="#8a5a6a",
              beard=True, cap="red_dk", tilt=10, lean=10)
    penguin(cr, 592, 404, 0.55, facing="left")
    chestnut(cr, e_f["rhand"][0] + 3, e_f["rhand"][1] - 3, 5)
    grip(cr, e_f, "rhand")
    # the fire with stones round it
    for k in range(10):
        a = k * math.pi / 5
        ellipse(cr, fx + math.cos(a) * 60, fy + 4 + math.sin(a) * 16, 14, 9); fs(cr, "#6a6e78", 1.2)
    fire_flames(cr, fx, fy, 90, 90)
    for i in range(12):
        x = fx + rng.uniform(-50, 50)
        y = fy - 100 - rng.uniform(0, 140)
        circle(cr, x, y, rng.uniform(1.2, 2.4)); setc(cr, "#ffc060", 0.8); cr.fill()
    # the elf holding the pan of chestnuts over the flames
    e1 = elf(cr, 280, 520, 1.3, facing="right", legs="sit", arms=((20, -34), (30, -36)), coat="#4f8f50",
             scarf="red")
    hx, hy = e1["rhand"]
    line(cr, hx - 10, hy + 4, fx - 20, fy - 60, "ink", 6)
    line(cr, hx - 10, hy + 4, fx - 20, fy - 60, "#3a3a40", 4)
    ellipse(cr, fx, fy - 62, 36, 10); fs(cr, "#2e2e34", 1.6)
    for i in range(7):
        chestnut(cr, fx - 22 + i * 7, fy - 68 + (i % 2) * 2, 5)
    # an elf girl on the right log peeling a hot chestnut, blowing on her fingers
    e2 = elf(cr, 700, 530, 1.3, facing="left", legs="sit", arms="hold", coat="#b0603a", girl=True,
             mouth="open")
    chestnut(cr, e2["rhand"][0] - 2, e2["rhand"][1] - 2, 7)
    for k in range(3):
        cr.move_to(e2["rhand"][0] + 4 + k * 5, e2["rhand"][1] - 12)
        cr.curve_to(e2["rhand"][0] + k * 5, e2["rhand"][1] - 20, e2["rhand"][0] + 8 + k * 5,
                    e2["rhand"][1] - 26, e2["rhand"][0] + 4 + k * 5, e2["rhand"][1] - 34)
        setc(cr, "white", 0.6); cr.set_line_width(1.4); cr.stroke()
    # a sack of chestnuts, a paper cone of roasted ones, the kettle
    smooth(cr, [(120, 620), (110, 580), (130, 550), (170, 548), (186, 580), (180, 620)]); fs(cr, "#b08a5a", 1.6)
    for i in range(6):
        chestnut(cr, 130 + i * 9, 552 - (i % 2) * 4, 6)
    paper_cone(cr, 790, 590, -0.25)
    pot(cr, 600, 560, 44, steam=True)
    hedgehog(cr, 250, 628, 1.1, 1)
    # the youngest kneels close to the fire and pokes the embers together with a stick
    k = elf(cr, 386, 630, 1.5, facing="right", legs="kneel", lean=8, tilt=4, coat="#3a6a9a", cap="#e8c25a",
            scarf="#b23a2e", grab=((414, 548), (436, 540)))
    line(cr, k["lhand"][0] - 14, k["lhand"][1] + 8, 452, 514, "ink", 5.5)
    line(cr, k["lhand"][0] - 14, k["lhand"][1] + 8, 452, 514, "#7a5030", 3.2)
    circle(cr, 454, 513, 4); setc(cr, "#ff9a40"); cr.fill()
    grip(cr, k, "lhand"); grip(cr, k, "rhand")
    # the near snow: lingonberry sprigs and a snowy boulder poking through, dry grass and twigs
    bush(cr, rng_for(4303), 690, 652, 120, kind="rock")
    for cx, cy in ((552, 624), (566, 628)):   # chestnuts he dropped on the way
        chestnut(cr, cx, cy, 6)
    cr.restore()
    tufts(cr, rng_for(7000 + 43), 20, 940, 590, 636, 10)
    bush(cr, rng_for(4302), 40, 640, 110, kind="lingonberry")
    snowfall(cr, rng, 160, alpha=(0.5, 0.9))
