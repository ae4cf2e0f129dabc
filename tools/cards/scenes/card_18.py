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
    wall(cr, rng, 450, col="#f2efe4", pattern=None, panel=False)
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
    elf(cr, 520, 526, 2.1, facing="front", arms=((-10, -40), (10, -40)), beard=True, coat="#7b8a9a",
        apron="white", eyes_closed=True)
    churn(cr, 520, 610, 1.4, plunge=0.0)
    # tall milk cans by the wall
    for i, mx in enumerate((660, 720)):
        poly(cr, [(mx - 22, 520), (mx + 22, 520), (mx + 22, 470), (mx + 12, 450), (mx + 12, 430), (mx - 12, 430),
                  (mx - 12, 450), (mx - 22, 470)]); fs(cr, "#b8bcc4", 1.8)
        rrect(cr, mx - 15, 420, 30, 12, 4); fs(cr, "#9a9ea8", 1.6)
        line(cr, mx - 22, 490, mx + 22, 490, "#8a8e98", 2)
        cr.rectangle(mx - 22, 472, 44, 6); setc(cr, "red" if i == 0 else "blue"); cr.fill()
    # milk buckets, butter on a board, a young elf bringing milk
    bucket(cr, 380, 620, 1.6, milk=True)
    bucket(cr, 440, 630, 1.3, milk=True)
    rrect(cr, 700, 600, 140, 16, 4); fs(cr, "wood_lt", 1.6)
    for i in range(3):
        rrect(cr, 714 + i * 40, 576, 32, 24, 4); fs(cr, "#f6e08a", 1.4)
        line(cr, 718 + i * 40, 584, 742 + i * 40, 584, "#e0c060", 1.2)
    e = elf(cr, 880, 630, 1.4, facing="left", arms=((-12, -30), (16, -30)), coat="#5a8a5a", girl=True)
    bucket(cr, e["rhand"][0] - 8, e["rhand"][1] + 22, 0.9, milk=True)
    cat(cr, 200, 630, 1.5, fur="#f2ede2")
    ellipse(cr, 250, 630, 24, 6); fs(cr, "white", 1.2)
    penguin(cr, 300, 636, 0.9, wave=True)
