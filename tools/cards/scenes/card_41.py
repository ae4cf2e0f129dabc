"""Christmas morning in the sunny sheep stable: the elves tie red bows on the sheep and the goat,
fill the racks with extra hay and scatter corn for the hens, while the sun shines in at the
half-door."""
from lib import *
from lib_extra import goat, hen, ladder, stool

NAME = "The elves in the stable"


def hay_rack(cr, rng, x0, x1, y, h=70):
    """A slatted hay rack on the wall, stuffed with hay, bottom at y."""
    hay_pile(cr, rng, (x0 + x1) / 2, y - 6, x1 - x0 - 10, h + 10)
    line(cr, x0, y, x1, y, "wood_dk", 6)
    line(cr, x0, y - h, x1, y - h, "wood_dk", 6)
    for x in range(int(x0), int(x1) + 1, 18):
        line(cr, x, y, x - 8, y - h, "wood", 4)


def draw(cr, rng):
    wall(cr, rng, 460, col="#d9b47a", pattern="planks", panel=False)
    beams(cr, 20, "#7a4e2c", posts=(60, 900))
    # the half-door open on a sunny snowy yard
    cr.rectangle(380, 150, 170, 310); fs(cr, "#6a4428", 2)
    cr.save(); cr.rectangle(388, 158, 154, 160); cr.clip()
    sky(cr, "day", 158, 318, 388, 542)
    sun(cr, 500, 190, 16)
    hills(cr, rng, 270, 10, x0=380, x1=560, bumps=2)
    fir(cr, 420, 300, 70)
    barn(cr, 500, 318, 70, 40)
    cr.restore()
    cr.rectangle(388, 318, 154, 142); fs(cr, "#8a5a34", 1.8)
    for k in range(1, 4):
        line(cr, 388 + k * 38, 318, 388 + k * 38, 460, "ink", 1)
    line(cr, 388, 318, 542, 460, "wood_dk", 5)
    poly(cr, [(388, 318), (542, 318), (700, 640), (230, 640)]); setc(cr, "#fff2c0", 0.22); cr.fill()
    wreath(cr, 465, 120, 24)
    # hay racks and a small window
    hay_rack(cr, rng, 90, 340, 250)
    hay_rack(cr, rng, 600, 880, 250)
    room_window(cr, rng, 700, 60, 110, 90, kind="day", frame="#f3e8cf", curtains=None, houses=False)
    # straw floor
    cr.rectangle(0, 460, 960, 180); setc(cr, "#e2c27a"); cr.fill()
    for i in range(220):
        x, y = rng.uniform(0, 960), rng.uniform(464, 640)
        a = rng.uniform(-1, 1)
        line(cr, x, y, x + 14 * a, y - 5, rng.choice(["#f0d890", "#c8a060", "#f6e4a8"]), 1.4)
    poly(cr, [(388, 460), (542, 460), (700, 640), (230, 640)]); setc(cr, "#fff6d0", 0.3); cr.fill()
    # sheep getting their bows, the goat being brushed
    for sx, sy, sc, f, bow in ((150, 480, 1.5, "right", "red"), (290, 500, 1.3, "left", None),
                               (80, 540, 1.4, "right", None)):
        sheep(cr, sx, sy, sc, facing=f)
        if bow:
            hx = sx + (30 if f == "right" else -30) * sc
            heart(cr, hx, sy - 40 * sc, 14, bow, 1.0)
    # one kneels to tie a paper heart round a sheep's neck
    e1 = elf(cr, 196, 594, 1.3, facing="right", pose="kneel", coat="#4f8f50", tilt=-10,
             grab=((246, 494), (258, 478)))
    heart(cr, 266, 476, 18, "red", 1.0)
    grip(cr, e1, "rhand")
    goat(cr, 720, 470, 1.3, -1, "#a88a6a")
    heart(cr, 700, 420, 14, "red", 1.0)
    # one brushes the goat
    e2 = elf(cr, 800, 480, 1.2, facing="left", coat="#b0603a", girl=True, lean=12,
             grab=((742, 440), (728, 430)), hair="#b0643a")
    rrect(cr, 712, 424, 24, 9, 3); fs(cr, "wood", 1.2)
    for k in range(5):
        line(cr, 714 + k * 5, 433, 714 + k * 5, 440, "#3a2a20", 1.2)
    grip(cr, e2, "rhand")
    # an elf up a ladder stuffing hay into the rack
    ladder(cr, 560, 460, 610, 220, 40)
    e3 = elf(cr, 590, 380, 1.1, facing="right", legs="walk", lean=-6, tilt=-14, coat="#6d7f96",
             grab=((612, 300), (632, 292)))
    hay_pile(cr, rng, 640, 296, 60, 28)
    grip(cr, e3, "lhand"); grip(cr, e3, "rhand")
    # the old nisse scattering corn for the hens
    e4 = elf(cr, 460, 600, 1.35, facing="right", beard=True, pose="throw", arms=((-12, -40), (30, -50)),
             coat="#8a5a6a", cap="red_dk")
    hx, hy = e4["rhand"]
    for i in range(24):
        circle(cr, hx + rng.uniform(10, 120), hy + rng.uniform(0, 110), 2); fs(cr, "#f0c040", 0)
    for hx2, hy2, f, c in ((560, 620, -1, "#b5602a"), (620, 600, -1, "#f2ede2"), (660, 630, 1, "#3a3030"),
                           (520, 636, 1, "#b5602a")):
        hen(cr, hx2, hy2, 1.0, f, c)
    # the lamb asleep by the bucket, the cat and a kitten, Pibbo in the hay
    sheep(cr, 330, 630, 0.9, facing="right", wool="#f6f2ea")
    bucket(cr, 860, 600, 1.0)
    cat(cr, 920, 630, 1.0, facing="left", fur="#3a3a40")
    cat(cr, 880, 636, 0.6, facing="left", fur="#e0a050")
    hay_bale(cr, 60, 640, 120, 50)
    penguin(cr, 96, 614, 0.55, facing="right")
    for bx in (200, 260, 740):
        bird(cr, bx, 20, 1.2, kind="sparrow", facing="left" if bx > 230 else "right")
