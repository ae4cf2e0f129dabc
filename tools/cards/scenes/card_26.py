"""At dawn the elves fetch the Christmas flour from the old windmill on the hill and pull the
sacks home on a sledge, the geese waddling after them."""
from lib import *
from lib_extra import flour_sack, crate

NAME = "Elves by the windmill"


def draw(cr, rng):
    sky(cr, "dawn")
    sun(cr, 800, 260, 34, "#ffe8b8")
    for cx, cy, w in ((160, 90, 120), (560, 60, 160), (860, 130, 90)):
        for dx, dy, r in ((0, 0, 1.0), (-0.35, 0.15, 0.7), (0.35, 0.12, 0.75)):
            ellipse(cr, cx + dx * w, cy + dy * w * 0.4, w * 0.45 * r, w * 0.16 * r)
            setc(cr, "#fbe9dc", 0.7); cr.fill()
    hills(cr, rng, 270, 30, "#eef0f6", "#c9c9dc", bumps=3)
    far_firs(cr, rng, 300, 500, 960, (30, 60), "#8a8aa8", snow=True)
    town(cr, rng, 640, 900, 300, 0.45, lit=True)
    # the mill's own hill
    pts = hills(cr, rng, 400, 60, "snow", "snow_sh", x0=-40, x1=700, bumps=2)
    hills(cr, rng, 440, 20, "snow", "snow_sh", x0=600, x1=1000, bumps=2)
    mx = 300
    my = ridge_y(pts, mx) + 10
    windmill(cr, mx, my, 1.2, sails_angle=0.55, lit=True)
    # a little miller's house and shed beside it
    house(cr, 520, ridge_y(pts, 520) + 14, 120, 60, "#f0e4cc", "#5a6a80", windows=1, smoke=True)
    for x, h in ((70, 170), (130, 120), (640, 130)):
        fir(cr, x, ridge_y(pts, x) + 20, h)
    ground(cr, 500, rng=rng, wave=4)
    # over on the right a bare apple tree full of birds and a farm fence
    bare_tree(cr, rng, 850, 470, 180, "#5a4450")
    fence(cr, 660, 980, 480, 30, "#7a5a40")
    for bx, by, k in ((800, 378, "bullfinch"), (884, 350, "bluetit"), (830, 410, "sparrow")):
        bird(cr, bx, by, 1.1, kind=k, facing="left")
    sheep(cr, 740, 470, 0.7, facing="left")
    path_track(cr, [(mx + 6, my + 40), (380, 476), (520, 540), (700, 600), (980, 620)], 70, "#d6dcea")
    snow_texture(cr, rng_for(6000 + 26), 280, 420, 800, 520)
    snow_texture(cr, rng_for(6000 + 26), 0, 440, 240, 540)
    footprints(cr, [(420 + k * 24, 478 + k * 7) for k in range(9)], 0.9)
    tufts(cr, rng_for(7000 + 26), 300, 720, 440, 520, 10)
    # elves at the door: one carries a sack on his head, an old one counts them
    e = elf(cr, mx + 70, my + 40, 1.1, facing="right", arms="carry", legs="walk", coat="#6d7f96")
    flour_sack(cr, e["rhand"][0] - 4, e["rhand"][1] + 4, 0.7, tilt=0.2)
    for i, (sx, sy) in enumerate(((mx - 80, my + 32), (mx - 50, my + 36), (mx - 66, my + 8))):
        flour_sack(cr, sx, sy, 0.75, mark="red" if i % 2 else "blue")
    elf(cr, mx - 120, my + 44, 1.05, facing="right", beard=True, arms="hips", coat="#8a5a6a", cap="red_dk")
    # the loaded sledge on its way down, pulled and pushed
    sl = sledge(cr, 600, 574, 1.3, col="#b5442f")
    for i, dx in enumerate((-36, -4, 28)):
        flour_sack(cr, 600 + dx, 548, 0.7, mark=("red", "blue", "red")[i], tilt=(-0.1, 0.05, 0.12)[i])
    flour_sack(cr, 590, 514, 0.6, tilt=-0.1)
    rx, ry = sl["rope"]
    front = elf(cr, 760, 604, 1.35, facing="right", pose="haul", lean=22, coat="#4f8f50", scarf="red")
    cr.move_to(rx, ry); cr.curve_to(rx + 40, ry + 20, front["lhand"][0] - 30, front["lhand"][1] + 10,
                                    *front["lhand"])
    setc(cr, "ink"); cr.set_line_width(2.2); cr.stroke()
    elf(cr, 500, 580, 1.3, facing="right", pose="push", lean=26, coat="#b0603a", girl=True)
    # the geese follow the flour, hoping for a spill
    goose(cr, 380, 560, 0.9, facing="right", walk=True, bow="red")
    goose(cr, 320, 585, 0.85, facing="right", walk=True, head="down")
    goose(cr, 250, 600, 0.8, facing="right", walk=True)
    for i in range(14):
        circle(cr, rng.uniform(330, 500), rng.uniform(565, 610), rng.uniform(1.5, 2.8))
        setc(cr, "#efe3c8", 0.95); cr.fill()
    # foreground: fence, crates of flour, a robin and the penguin
    fence(cr, -10, 200, 640, 40, "#7a5a40")
    crate(cr, 880, 560, 80, 60, snow=True)
    flour_sack(cr, 900, 508, 0.6, mark="blue")
    bush(cr, rng, 60, 560, 140, berries="red")
    bird(cr, 150, 600, 1.4, kind="robin", facing="right")
    bush(cr, rng, 920, 650, 150)
    penguin(cr, 840, 630, 0.62, facing="left")
    snowfall(cr, rng, 40, size=(1, 2.2), alpha=(0.35, 0.7))
    # a flight of birds and traces in the snow
    r2 = rng_for(5000 + 26)
    flock(cr, r2, 230, 140, 9, 10, facing="right", col="#4a4250")
    flock(cr, r2, 700, 70, 5, 7, facing="left", col="#4a4250")
