"""Late in the afternoon the family and two elves build a big snowman in the front garden:
father and an elf on a crate heave the head on, a girl waits with the carrot nose, a boy rolls
the next ball across the lawn, the snow balling up on it and a green track left behind."""
import math
import cairo
from lib import *
from lib_extra import stepladder

NAME = "The snowman"


def rolled_ball(cr, rng, x, y, r, light=-0.6, seams=5, stacked=False):
    """A rolled snowball resting at (x, y): not a disc but a lumpy wad of packed snow, wound
    round in layers, with clumps stuck on, bits of grass and leaf rolled in, shaded away from
    the low sun and sitting in its own blue shadow."""
    if not stacked:
        ellipse(cr, x + r * 0.25, y - 2, r * 1.15, r * 0.22); setc(cr, "snow_sh2", 0.6); cr.fill()
    cx, cy = x, y - r * 0.96
    pts = []
    n = 22
    for k in range(n):
        a = k / n * 2 * math.pi
        rr = r * (1 + rng.uniform(-0.035, 0.045))
        pts.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr * 0.97))
    smooth(cr, pts, t=0.45)
    g = cairo.RadialGradient(cx + r * light * 0.45, cy - r * 0.45, r * 0.1, cx, cy, r * 1.05)
    for t, c in ((0, "#ffffff"), (0.55, "#eef2f8"), (1.0, "#b9c6dc")):
        rr_, gg, bb = hexc(c); g.add_color_stop_rgb(t, rr_, gg, bb)
    cr.set_source(g); cr.fill_preserve()
    setc(cr, "ink"); cr.set_line_width(max(1.6, r * 0.028)); cr.stroke()
    cr.save(); smooth(cr, pts, t=0.45); cr.clip()
    # the layers it picked up as it turned: curved seams wound round the ball
    for k in range(seams):
        o = -0.7 + k * 1.4 / max(1, seams - 1)
        cr.save(); cr.translate(cx + o * r * 0.5, cy); cr.scale(r * (0.35 + abs(o) * 0.3), r * 1.02)
        cr.arc(0, 0, 1, -1.2, 1.2); cr.restore()
        setc(cr, "#9fb0cc", 0.7); cr.set_line_width(2.2); cr.stroke()
    # rolled-in grass and a leaf or two, where it went over the lawn
    for _ in range(int(r / 7)):
        a = rng.uniform(0, 2 * math.pi); d = rng.uniform(0.2, 0.9) * r
        px, py = cx + math.cos(a) * d, cy + math.sin(a) * d
        line(cr, px, py, px + rng.uniform(-6, 6), py - rng.uniform(3, 8), rng.choice(("#7a8a4a", "#8a6a3a")), 1.6)
    for _ in range(int(r / 25)):
        a = rng.uniform(0.3, 2.8); d = rng.uniform(0.3, 0.8) * r
        cr.save(); cr.translate(cx + math.cos(a) * d, cy + math.sin(a) * d); cr.rotate(rng.uniform(0, 3))
        ellipse(cr, 0, 0, 6, 3); fs(cr, "#a8642e", 1.0); cr.restore()
    cr.restore()
    # clumps of fresh snow stuck on the outside, each with a lit top and a blue underside
    for _ in range(int(r / 9)):
        a = rng.uniform(0, 2 * math.pi); d = rng.uniform(0.55, 0.98) * r
        px, py = cx + math.cos(a) * d, cy + math.sin(a) * d
        cr_ = rng.uniform(0.07, 0.13) * r
        smooth(cr, [(px - cr_, py + cr_ * 0.3), (px - cr_ * 0.5, py - cr_ * 0.8), (px + cr_ * 0.4, py - cr_),
                    (px + cr_, py), (px + cr_ * 0.2, py + cr_ * 0.7)], t=0.4)
        fs(cr, "#f8fbff", 1.3)
        cr.arc(px, py, cr_ * 0.7, 0.3, 2.6); setc(cr, "#b9c6dc"); cr.set_line_width(2); cr.stroke()
    return cx, cy


def draw(cr, rng):
    sky(cr, "sunset")
    sun(cr, 150, 232, 42, "#ffd9a0")
    moon(cr, 430, 64, 20, crescent=True, sky_col=(0.25, 0.25, 0.5))
    stars(cr, rng, 30, y1=130, big=3)
    cloud(cr, 620, 70, 170, col="#f4d8d8", a=0.7, rng=rng)
    flock(cr, rng, 300, 60, n=6, size=11, col="#3a3040", facing="left", spread=1.0)
    hills(cr, rng, 238, 36, "#f4e6e0", "#d8bcc4", bumps=3)
    far_firs(cr, rng, 262, 0, 960, (34, 66), "#7a6a8a", snow=True)
    church(cr, 300, 268, 90, 36, lit=True, style="belltower")
    hills(cr, rng, 292, 26, "#fbf3ee", "#d9c6d2", bumps=2)
    # the family's yellow house, close: the gate open and the windows lit
    house(cr, 790, 370, 330, 150, "#e8c25a", "#7a3328", windows=3, smoke=True, wreath=True,
          curtains="red", candles=True)
    fir(cr, 590, 372, 200)
    bare_tree(cr, rng, 92, 396, 330, "#5a4450", spread=1.1)
    ground(cr, 368, rng=rng, wave=4)
    # grandfather comes along the lane to the gate with the snowman's finishing touches: the
    # little one on the sledge holds up Grandpa's old top hat, a broom rides along behind her
    sl = sledge(cr, 236, 390, 0.75, col="#2f6a3c", facing="right")
    line(cr, sl["seat"][0] - 40, sl["seat"][1] - 4, sl["seat"][0] - 4, sl["seat"][1] - 40, "wood_dk", 3)
    for k in range(6):
        line(cr, sl["seat"][0] - 40, sl["seat"][1] - 4, sl["seat"][0] - 56 + k * 4, sl["seat"][1] + 6, "#b8943a", 1.6)
    kid = person(cr, sl["seat"][0] - 2, sl["seat"][1], 0.85, child=True, pose="sled", facing="right",
                 coat="#d2452f", hat="#f0e6d6", scarf="#3f7ac8", mouth="laugh")
    tx, ty = kid["rhand"]
    rrect(cr, tx - 9, ty - 24, 18, 20, 2); fs(cr, "#2a2428", 1.2)
    rrect(cr, tx - 14, ty - 6, 28, 5, 2); fs(cr, "#2a2428", 1.2)
    line(cr, tx - 9, ty - 10, tx + 9, ty - 10, "red", 2.4)
    grip(cr, kid, "rhand")
    gp = person(cr, 340, 388, 0.95, facing="right", old=True, coat="#5a4a3a", hat="#3f6a3a", scarf="#c8402e",
                pose="haul", mouth="smile")
    rx, ry = sl["rope"]
    cr.move_to(rx, ry); cr.curve_to(rx + 20, ry + 6, gp["lhand"][0] - 20, gp["lhand"][1] + 8, *gp["lhand"])
    setc(cr, "#7a5a40"); cr.set_line_width(1.6); cr.stroke()
    grip(cr, gp, "lhand")
    fence(cr, -10, 560, 404, 40, "#7a5a40")
    fence(cr, 650, 970, 404, 40, "#7a5a40")
    bird(cr, 38, 366, 1.5, kind="robin")
    # the track of the ball that became the snowman's belly, and the one rolling now
    path_track(cr, [(980, 470), (860, 480), (720, 520), (600, 560)], 60, "#c8d2e2")
    path_track(cr, [(-30, 460), (30, 490), (90, 540), (150, 600)], 84, "#b8c4da")
    path_track(cr, [(-30, 466), (30, 496), (90, 546), (150, 604)], 34, "#a9b79a")
    for px, py in ((20, 478), (70, 512), (120, 552)):        # grass showing where the snow came up
        for k in range(4):
            line(cr, px - 14 + k * 9, py + rng.uniform(-6, 6), px - 12 + k * 9, py - 6, "#7a8a4a", 1.6)
    footprints = [(40, 520), (66, 540), (96, 566), (124, 590)]
    for fx, fy in footprints:
        ellipse(cr, fx, fy, 8, 4); setc(cr, "snow_sh2", 0.7); cr.fill()
    # the snowman: belly and chest stacked, buttons of coal pressed in
    sx = 478
    bx, by = rolled_ball(cr, rng, sx, 614, 74, seams=0)
    mx, my = rolled_ball(cr, rng, sx + 4, by - 74 - 50 * 0.62 + 50 * 0.96, 50, seams=0, stacked=True)
    for k in range(3):
        circle(cr, mx - 8 + k * 2, my - 22 + k * 20, 5.5); fs(cr, "#2a2224", 1.0)
    for ax, d in ((mx - 52, -1), (mx + 54, 1)):
        limb(cr, [(ax, my - 6), (ax + d * 40, my - 30), (ax + d * 70, my - 44)], 6, "#5a3a22", 1.2)
        limb(cr, [(ax + d * 42, my - 30), (ax + d * 50, my - 58)], 4, "#5a3a22", 1.0)
    # father heaves the head up from the left, the elf on the crate steadies it from the right
    hr = 36
    hx, hy = mx + 2, my - 50 - hr * 1.05
    # each stands up on something so the head comes to chest height: the elf on the stepladder,
    # father on the step of packed snow the children stamped out beside the snowman
    stepladder(cr, 560, 614, 468, 64)
    e = elf(cr, 552, 468, 1.9, facing="left", coat="#8a5a6a", cap="red", scarf="white",
            grab=((hx + 34, hy + 22), (hx + 38, hy + 4)), lean=10, mouth="grin", mittens="red")
    smooth(cr, [(340, 626), (338, 566), (350, 552), (434, 550), (446, 564), (444, 628)], t=0.3)
    fs(cr, "#f4f7fc", 1.8)
    line(cr, 344, 564, 442, 564, "#b9c6dc", 2.2)
    cr.rectangle(342, 566, 100, 60); setc(cr, "#c8d2e2", 0.5); cr.fill()
    f = person(cr, 398, 560, 2.05, facing="right", coat="#3a5a7c", hat="#c8402e", scarf="#e8b23c",
               grab=((hx - 36, hy + 30), (hx - 40, hy + 8)), legs="stand", lean=6, mouth="open",
               turn="front", tilt=-4)
    # crumbs of snow dropping from under it as it comes down on the chest
    for k, (cx0, cy0) in enumerate(((hx - 20, hy + hr + 10), (hx + 6, hy + hr + 16), (hx + 24, hy + hr + 6))):
        circle(cr, cx0, cy0, 3.5 - k * 0.6); fs(cr, "#f8fbff", 1.0)
    rolled_ball(cr, rng, hx, hy + hr * 0.96, hr, seams=0, stacked=True)
    grip(cr, f, "rhand"); grip(cr, e, "rhand")
    # coal eyes already in, a smile of pebbles
    for ex in (-12, 10):
        circle(cr, hx + ex, hy - 8, 4.5); fs(cr, "#2a2224", 1.0)
    for k in range(5):
        circle(cr, hx - 14 + k * 7, hy + 15 - abs(k - 2) * 2.4, 2.6); fs(cr, "#2a2224", 0.8)
    # the girl waits with the carrot nose held up, ready
    g = person(cr, 704, 632, 1.75, child=True, facing="left", coat="#c8802e", hat="bobble", skirt=True,
               scarf="#3f7a4a", arms="reach", mouth="laugh")
    cx_, cy_ = g["rhand"]
    cr.save(); cr.translate(cx_, cy_); cr.rotate(-2.9)
    poly(cr, [(-4, -7), (42, 0), (-4, 7)]); fs(cr, "#ee8a2a", 1.4)
    for k in range(3):
        line(cr, 6 + k * 10, -4, 8 + k * 10, 2, "#b8601e", 1.2)
    for k in range(3):
        line(cr, -4, 0, -14, -8 + k * 8, "#4f8a3a", 2.2)
    cr.restore()
    grip(cr, g, "rhand")
    # the dog wants to help
    dog(cr, 880, 630, 1.25, facing="left", fur="#3a2e2a", patch="#f2e6d2", collar="red")
    # the boy rolls the next ball in from the corner of the garden, bent right over it
    bx2, by2 = rolled_ball(cr, rng, 200, 634, 74)
    person(cr, 82, 636, 1.7, child=True, facing="right", coat="#8a4a9a", hat="#3f7ac8", scarf="#e6b23c",
           legs="run", lean=32, grab=((bx2 - 70, by2 - 10), (bx2 - 64, by2 + 20)), mouth="grin")
    # Pibbo rides on top of the rolling ball, stepping backwards to stay up
    penguin(cr, bx2 + 6, by2 - 72, 0.6, facing="left", pose="walk")
    # a bucket of coal and a lost mitten in the snow
    bucket(cr, 560, 636, 1.0, "#a83a32")
    for i in range(4):
        circle(cr, 550 + i * 7, 600 - (i % 2) * 3, 4.5); fs(cr, "#2a2224", 0.8)
    cr.save(); cr.translate(340, 630); cr.rotate(0.4)
    rrect(cr, -9, -12, 18, 22, 8); fs(cr, "red", 1.4)
    ellipse(cr, -10, -2, 5, 7); fs(cr, "red", 1.2)
    rrect(cr, -10, 8, 20, 6, 2); fs(cr, "white", 1.2)
    cr.restore()
    snowfall(cr, rng, 50, size=(1, 2.4), alpha=(0.35, 0.7))
