"""Late in the afternoon the children and two elves build a big snowman in the front garden."""
from lib import *
from lib_extra import stepladder

NAME = "The snowman"


def snowball(cr, x, y, r):
    """A rolled snowball lying on the ground at (x, y) with a soft shadow side."""
    ellipse(cr, x, y - 2, r * 1.1, r * 0.25); setc(cr, "snow_sh2", 0.5); cr.fill()
    circle(cr, x, y - r, r); fs(cr, "snow", 1.8)
    ellipse(cr, x + r * 0.3, y - r * 0.62, r * 0.6, r * 0.42); setc(cr, "snow_sh", 0.6); cr.fill()


def draw(cr, rng):
    sky(cr, "sunset")
    sun(cr, 180, 250, 40, "#ffd9a0")
    moon(cr, 420, 70, 18, crescent=True, sky_col=(0.25, 0.25, 0.5))
    stars(cr, rng, 30, y1=140, big=3)
    for i, (bx, by) in enumerate(((560, 90), (600, 70), (630, 100), (500, 120))):
        bird(cr, bx, by, 1.0, kind="crow", flying=True, facing="left")
    hills(cr, rng, 250, 40, "#f4e6e0", "#d8bcc4", bumps=3)
    far_firs(cr, rng, 285, 0, 960, (36, 70), "#7a6a8a", snow=True)
    church(cr, 120, 300, 110, 44, lit=True, style="belltower")
    hills(cr, rng, 320, 30, "#fbf3ee", "#d9c6d2", bumps=2)
    # the family's yellow house on the right with the gate open
    house(cr, 760, 380, 300, 130, "#e8c25a", "#7a3328", windows=3, smoke=True, wreath=True,
          curtains="red", candles=True)
    fir(cr, 570, 390, 150)
    bare_tree(cr, rng, 300, 385, 190, "#5a4450")
    ground(cr, 380, rng=rng, wave=4)
    fence(cr, -10, 420, 420, 34, "#7a5a40")
    fence(cr, 560, 970, 420, 34, "#7a5a40")
    # the snowball track that rolled across the lawn
    path_track(cr, [(980, 600), (800, 580), (660, 560), (560, 548)], 46, "#d4dcea")
    # the snowman, almost done: an elf on a crate lifts the hat onto his head
    a = snowman(cr, 450, 580, 1.6, scarf="red", hat=None, broom=False, buttons="#3a2a22")
    hat_x, hat_y = a["head"][0] - 4, a["head"][1] - 25.6 * 0.85 - 12
    feet = hat_y + 14 + 80 * 1.4
    ex = hat_x - 24 - 26 * 1.4
    stepladder(cr, ex - 4, 600, feet + 4, 70)
    e = elf(cr, ex, feet, 1.4, facing="right", arms=((14, -80), (26, -80)),
            coat="#6d7f96", legs="stand")
    cr.save(); cr.translate(hat_x, hat_y); cr.rotate(0.12)
    rrect(cr, -22, 0, 44, 7, 3); fs(cr, "black", 1.8)
    rrect(cr, -14, -27, 28, 29, 3); fs(cr, "black", 1.8)
    cr.rectangle(-14, -8, 28, 5); fs(cr, "red", 0)
    cr.restore()
    sledge(cr, 230, 604, 0.9, col="#2f6a3c")
    c = person(cr, 545, 590, 1.0, child=True, facing="left", coat="#3a5a8c", hat="#e8c25a",
               arms="wave", legs="stand", scarf="gold")
    circle(cr, c["rhand"][0] - 2, c["rhand"][1] - 8, 8); fs(cr, "snow", 1.4)
    person(cr, 610, 600, 1.05, child=True, facing="left", coat="#c8802e", hat="bobble", skirt=True,
           arms="up", scarf="green")
    # a second elf pushes another huge ball for the snowman's little brother
    elf(cr, 800, 598, 1.3, facing="left", arms="push", legs="walk", coat="#8a5a6a", girl=True,
        mittens="red", scarf="white")
    snowball(cr, 720, 606, 48)
    # Pibbo rides the rolling ball, stepping backwards to stay on top
    penguin(cr, 722, 512, 0.55, facing="right", pose="walk")
    # the little brother lies in the snow making an angel, sweeping his arms up and down
    cr.save(); cr.translate(150, 520)
    ellipse(cr, 0, 0, 84, 16); setc(cr, "snow_sh", 0.9); cr.fill()
    for sx in (-1, 1):
        cr.move_to(-62, -2); cr.curve_to(-80, -44 * sx, -24, -60 * sx, -4, -14 * sx)
        cr.curve_to(10, -52 * sx, 56, -40 * sx, 36, -2)
        cr.close_path(); fs(cr, "snow_sh", 1.5, ink="snow_sh2")
    ellipse(cr, 0, 0, 80, 12); fs(cr, shade("snow_sh", 0.95), 1.2, ink="snow_sh2")
    for k in range(3):
        cr.arc(-46, -6, 26 + k * 8, -2.4, -1.5); setc(cr, "snow_sh2", 0.9); cr.set_line_width(1.4); cr.stroke()
    cr.restore()
    person(cr, 206, 522, 1.15, child=True, pose="sleep", facing="right", coat="#4f8f50", hat="#d2452f",
           scarf="white", arms="up")
    # a boy rolls the snowman's next ball in from the corner of the garden
    path_track(cr, [(-20, 640), (60, 634), (150, 628)], 40, "#d4dcea")
    snowball(cr, 172, 628, 38)
    person(cr, 106, 630, 1.05, child=True, pose="push", facing="right", coat="#8a4a9a", hat="bobble",
           scarf="#e6b23c", lean=18)
    limb(cr, [(40, 560), (40, 470)], 5, "wood_dk", 1.4)
    poly(cr, [(20, 470), (60, 470), (60, 440), (40, 424), (20, 440)]); fs(cr, "barn", 1.6)
    circle(cr, 40, 452, 6); fs(cr, "ink", 0)
    poly(cr, [(14, 442), (40, 418), (66, 442), (62, 446), (40, 426), (18, 446)]); fs(cr, "snow", 1.2)
    bird(cr, 62, 470, 1.0, kind="bluetit", facing="left")
    # a pile of snowballs, a bucket of coal buttons and the dog
    bucket(cr, 300, 628, 0.9, "#a83a32")
    for i in range(4):
        circle(cr, 290 + i * 6, 594 - (i % 2) * 3, 4); fs(cr, "#2a2224", 0.8)
    dog(cr, 900, 630, 1.0, facing="left", fur="#3a2e2a", patch="#f2e6d2", collar="red")
    bird(cr, a["rhand"][0] - 14, a["rhand"][1] + 8, 1.4, kind="bullfinch", facing="left")
    bird(cr, 80, 419, 1.3, kind="robin")
    bird(cr, 260, 419, 1.2, kind="sparrow", facing="left")
    # carrots waiting in the snow and the penguin admiring the work
    for cx in (330, 348):
        poly(cr, [(cx, 630), (cx + 24, 624), (cx + 2, 622)]); fs(cr, "#ee8a2a", 1.2)
    # a mitten lost in the work
    cr.save(); cr.translate(486, 626); cr.rotate(0.4)
    rrect(cr, -9, -12, 18, 22, 8); fs(cr, "red", 1.4)
    ellipse(cr, -10, -2, 5, 7); fs(cr, "red", 1.2)
    rrect(cr, -10, 8, 20, 6, 2); fs(cr, "white", 1.2)
    cr.restore()
    snowfall(cr, rng, 50, size=(1, 2.4), alpha=(0.35, 0.7))
