"""A grey snowy morning deep in the spruce wood: Father saws down the chosen tree while the
children hold it and point out others, the horse waits with the sledge and an elf keeps watch."""
from lib import *
from lib_extra import saw

NAME = "Into the woods for a tree"


def squirrel(cr, x, y, s=1.0, facing=1):
    cr.save(); cr.translate(x, y); cr.scale(s * facing, s)
    smooth(cr, [(-8, -4), (-22, -14), (-24, -34), (-14, -42), (-10, -26), (-4, -14)]); fs(cr, "#b5602a", 1.2)
    ellipse(cr, 2, -10, 9, 11); fs(cr, "#c8702e", 1.2)
    circle(cr, 8, -22, 7); fs(cr, "#c8702e", 1.2)
    poly(cr, [(6, -28), (8, -34), (11, -28)]); fs(cr, "#c8702e", 1.0)
    circle(cr, 11, -23, 1.2); fs(cr, "ink", 0)
    circle(cr, 12, -10, 3.5); fs(cr, "#7a4a2a", 1.0)
    cr.restore()


def draw(cr, rng):
    sky(cr, "grey")
    # layers of forest fading into the snowy haze
    far_firs(cr, rng, 200, 0, 960, (80, 140), "#a9b6c4")
    far_firs(cr, rng, 260, 0, 960, (90, 160), "#8798aa", snow=True)
    ground(cr, 300, "#e9edf2", "#c8d2de", rng=rng, wave=3)
    for i, x in enumerate(range(-20, 980, 90)):
        if i in (4, 8):
            bare_tree(cr, rng, x + 10, 350, 200, "#8a8090", spread=0.8)
            continue
        fir(cr, x + rng.uniform(-20, 20), 336 + rng.uniform(-10, 10), rng.uniform(120, 220),
            col=rng.choice(["#4f7a62", "#46705a", "#5a8068"]), lw=1.2)
    ground(cr, 380, rng=rng, wave=4)
    path_track(cr, [(980, 420), (760, 450), (540, 520), (300, 620), (200, 660)], 90, "#d4dce8")
    path_track(cr, [(980, 430), (760, 462), (540, 532), (300, 632)], 4, "snow_sh2")
    # the horse with the sledge, waiting on the track
    sl = sledge(cr, 910, 486, 1.2, col="#2f6a3c", facing="left")
    horse(cr, 790, 480, 1.3, facing="left", body="#c8a070", mane="#f3e8cf", harness="#b8342a",
          head="up", trace_to=(sl["rope"][0] + 4, sl["rope"][1] - 2))
    saw_pt = (420, 600)
    # the chosen tree, leaning as it is cut, held by the daughter
    cr.save(); cr.translate(saw_pt[0], saw_pt[1]); cr.rotate(0.12)
    fir(cr, 0, 0, 300, trunk=True)
    cr.restore()
    person(cr, 530, 596, 1.35, child=True, facing="left", coat="#c62f2b", hat="#f3e8cf", skirt=True,
           arms=((24, -48), (30, -52)), scarf="green")
    # Father kneeling with the bow saw
    f = person(cr, 300, 626, 1.4, facing="right", legs="kneel", coat="#5a3a28", hat="#2f6a3c",
               arms=((20, -26), (30, -24)), scarf="red")
    saw(cr, f["rhand"][0] - 14, f["rhand"][1] + 4, 0.05, 1.25)
    for i in range(16):
        circle(cr, 430 + rng.uniform(-16, 36), 606 + rng.uniform(-6, 14), rng.uniform(1.2, 2.6))
        setc(cr, "#e3c28e"); cr.fill()
    # the son, feet in the snow behind the log, points at an even bigger tree
    person(cr, 792, 568, 1.3, child=True, facing="right", coat="#3a5a8c", hat="bobble", arms="wave",
           legs="stand", scarf="gold")
    # a big spruce on the left and a snowy stump where the elf sits with his cup
    fir(cr, 60, 500, 380, col="#285c3a")
    cr.rectangle(110, 560, 80, 44); fs(cr, "wood", 1.6)
    ellipse(cr, 150, 560, 40, 10); fs(cr, "#e0b880", 1.6)
    ellipse(cr, 150, 556, 34, 6); fs(cr, "snow", 0)
    e = elf(cr, 150, 562, 1.35, facing="right", legs="sit", arms="hold", coat="#6d7f96", beard=True)
    cr.rectangle(e["rhand"][0] - 4, e["rhand"][1] - 12, 10, 12); fs(cr, "red", 1.2)
    for k in range(2):
        cr.move_to(e["rhand"][0] + k * 4, e["rhand"][1] - 16)
        cr.curve_to(e["rhand"][0] - 4 + k * 4, e["rhand"][1] - 24, e["rhand"][0] + 6 + k * 4,
                    e["rhand"][1] - 28, e["rhand"][0] + k * 4, e["rhand"][1] - 36)
        setc(cr, "white", 0.7); cr.set_line_width(1.6); cr.stroke()
    # foreground: the axe in a log, a basket of pine cones, a squirrel and Pibbo
    cr.rectangle(640, 600, 120, 26); fs(cr, "#8a5a34", 1.6)
    ellipse(cr, 760, 613, 6, 13); fs(cr, "#e0b880", 1.4)
    ellipse(cr, 700, 600, 54, 5); fs(cr, "snow", 0)
    from lib_extra import axe
    axe(cr, 690, 600, -0.5, 1.0)
    basket(cr, 860, 620, 100, "pinecones")
    squirrel(cr, 742, 600, 1.1, -1)
    fir(cr, 985, 600, 200)
    bird(cr, 600, 632, 1.3, kind="bullfinch", facing="left")
    penguin(cr, 60, 634, 0.62, facing="right")
    snowfall(cr, rng, 160, alpha=(0.5, 0.9))
