"""In the farm dairy an old nisse churns butter while the cow looks in over the half door."""
from lib import *

NAME = "The elf churns butter"


def cheese(cr, x, y, w=70, col="#f0c860"):
    ellipse(cr, x, y - w * 0.32, w / 2, w * 0.12); fs(cr, shade(col, 1.1), 1.4)
    cr.rectangle(x - w / 2, y - w * 0.32, w, w * 0.3); fs(cr, col, 1.4)
    ellipse(cr, x, y - w * 0.02, w / 2, w * 0.12); fs(cr, col, 1.4)
    cr.rectangle(x - w / 2 + 1.5, y - w * 0.32, w - 3, w * 0.3); setc(cr, col); cr.fill()
    line(cr, x - w / 2, y - w * 0.32, x - w / 2, y - w * 0.02, "ink", 1.4)
    line(cr, x + w / 2, y - w * 0.32, x + w / 2, y - w * 0.02, "ink", 1.4)


def draw(cr, rng):
    wall(cr, rng, 450, col="#f2efe4", pattern="sprig", accent="blue", panel=False)
    cr.rectangle(0, 360, 960, 90); fs(cr, "#5a7fb0", 0)
    line(cr, 0, 360, 960, 360, "blue_dk", 3)
    floor(cr, 450, "#a49a8e", vanish=600)
    beams(cr, 0, "#6a4a30", posts=())
    # half door on the left with the cow looking in, snow outside
    outside_view(cr, rng, 40, 90, 200, 360, "day", houses=False)
    cr.rectangle(40, 90, 200, 360); fs(cr, None, 10, "#7a4a2a")
    cr.save(); cr.rectangle(40, 90, 200, 360); cr.clip()
    cow(cr, 80, 362, 1.4, facing="right", body="#8a5a3a", patches="#f2ede2")
    cr.restore()
    cr.rectangle(30, 290, 220, 160); fs(cr, "#8a5a38", 2)
    for k in range(1, 5):
        line(cr, 30, 290 + k * 32, 250, 290 + k * 32, "wood_dk", 1.4)
    wreath(cr, 140, 360, 30)
    # shelves with cheeses and jugs, a window
    shelf(cr, rng, 600, 920, 150, ("jug", "plate", "jug", "jar"))
    cr.rectangle(600, 270, 320, 8); fs(cr, "wood", 1.6)
    for i, x in enumerate((640, 720, 800, 880)):
        cheese(cr, x, 270, 66, ["#f0c860", "#e8b040", "#f4d890", "#e0a838"][i])
    paper_chain(cr, 250, 40, 960, 30, 30, ("red", "white", "green"))
    frame_picture(cr, rng, 560, 40, 80, 60)
    for i, px in enumerate((300, 560)):
        pass
    line(cr, 300, 40, 300, 50, "ink", 1)
    # copper pans hanging on a rail
    line(cr, 548, 175, 600, 175, "wood_dk", 4)
    for i, px in enumerate((556, 586)):
        line(cr, px, 175, px, 190, "ink", 1.2)
        circle(cr, px, 210, 18 - i * 4); fs(cr, "#c8783a", 1.4)
        line(cr, px, 192, px, 180, "#8a4a2a", 3)
    room_window(cr, rng, 340, 80, 160, 150, kind="day", curtains="#5a8a5a", houses=True, deco="heart")
    # the churn and the nisse working the dasher
    # the old nisse churns: both fists round the dasher, leaning into the work
    import cairo
    probe = cairo.Context(cairo.ImageSurface(cairo.FORMAT_RGB24, 4, 4))
    hx, hy = churn(probe, 590, 614, 1.15, plunge=0.3)["handle"]
    e = elf(cr, 500, 614, 1.9, facing="right", legs="walk", lean=14, tilt=12, beard=True,
            coat="#7b8a9a", apron="white", mouth="o", grab=((hx - 2, hy + 16), (hx, hy + 2)))
    churn(cr, 590, 614, 1.15, plunge=0.3)
    grip(cr, e, "lhand"); grip(cr, e, "rhand")
    # flecks of cream and a drop of sweat
    for (fx, fy) in ((hx + 30, hy + 80), (hx + 40, hy + 66), (hx - 30, hy + 74), (hx + 24, hy + 56)):
        circle(cr, fx, fy, 3.2); fs(cr, "#fbf4dc", 1.0)
    hdx, hdy = e["head"]
    smooth(cr, [(hdx - 30, hdy - 18), (hdx - 26, hdy - 8), (hdx - 30, hdy - 4), (hdx - 34, hdy - 8)])
    fs(cr, "#cfe6f6", 1.0)
    # tall milk cans by the wall
    for i, mx in enumerate((660, 720)):
        poly(cr, [(mx - 22, 520), (mx + 22, 520), (mx + 22, 470), (mx + 12, 450), (mx + 12, 430), (mx - 12, 430),
                  (mx - 12, 450), (mx - 22, 470)]); fs(cr, "#b8bcc4", 1.8)
        rrect(cr, mx - 15, 420, 30, 12, 4); fs(cr, "#9a9ea8", 1.6)
        line(cr, mx - 22, 490, mx + 22, 490, "#8a8e98", 2)
        cr.rectangle(mx - 22, 472, 44, 6); setc(cr, "red" if i == 0 else "blue"); cr.fill()
    # milk buckets, butter on a board, a young elf bringing milk
    bucket(cr, 330, 620, 1.6, milk=True)
    bucket(cr, 400, 634, 1.3, milk=True)
    rrect(cr, 700, 600, 140, 16, 4); fs(cr, "wood_lt", 1.6)
    for i in range(3):
        rrect(cr, 714 + i * 40, 576, 32, 24, 4); fs(cr, "#f6e08a", 1.4)
        line(cr, 718 + i * 40, 584, 742 + i * 40, 584, "#e0c060", 1.2)
    e = elf(cr, 880, 630, 1.4, facing="left", arms=((-12, -30), (12, -22)), legs="walk", lean=-6,
            coat="#5a8a5a", girl=True, hair="#b0643a")
    bucket(cr, e["rhand"][0], e["rhand"][1] + 34, 0.9, milk=True)
    line(cr, e["rhand"][0] - 12, e["rhand"][1] + 14, e["rhand"][0], e["rhand"][1], "ink", 1.6)
    line(cr, e["rhand"][0] + 12, e["rhand"][1] + 14, e["rhand"][0], e["rhand"][1], "ink", 1.6)
    grip(cr, e, "rhand")
    cat(cr, 200, 630, 1.5, fur="#f2ede2")
    ellipse(cr, 250, 630, 24, 6); fs(cr, "white", 1.2)
    penguin(cr, 276, 450, 0.55, facing="right")
    light(cr, 420, 170, 300, "#fff2d0", 0.18)
