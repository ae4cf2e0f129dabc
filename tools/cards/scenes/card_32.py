"""On a bright frosty day a nisse rows across the open fjord with a little Christmas tree and
presents in his boat, while the elves on the jetty wave him in and swans glide by."""
import math
from lib import *
from lib_extra import boat, barrel

NAME = "The elf in the boat"


def swan(cr, x, y, s=1.0, facing=1):
    cr.save(); cr.translate(x, y); cr.scale(s * facing, s)
    smooth(cr, [(-26, -4), (-20, -18), (6, -20), (20, -10), (22, -2), (0, 2), (-20, 2)]); fs(cr, "white", 1.4)
    cr.move_to(14, -12); cr.curve_to(26, -24, 10, -36, 20, -46)
    setc(cr, "ink"); cr.set_line_width(6.5); cr.stroke()
    cr.move_to(14, -12); cr.curve_to(26, -24, 10, -36, 20, -46)
    setc(cr, "white"); cr.set_line_width(4); cr.stroke()
    poly(cr, [(20, -48), (30, -44), (20, -42)]); fs(cr, "ochre", 1.0)
    circle(cr, 21, -46, 1.2); fs(cr, "ink", 0)
    cr.restore()


def floe(cr, x, y, w):
    smooth(cr, [(x - w / 2, y), (x - w * 0.3, y - 7), (x + w * 0.2, y - 8), (x + w / 2, y - 2),
                (x + w * 0.3, y + 5), (x - w * 0.3, y + 4)])
    fs(cr, "#f3f7fa", 1.4)
    ellipse(cr, x, y + 6, w * 0.45, 2.5); setc(cr, "#3e6a90", 0.6); cr.fill()


def jetty(cr, x0, x1, y, h=14):
    for px in range(int(x0) + 10, int(x1), 46):
        cr.rectangle(px, y, 10, 70); fs(cr, "wood_dk", 1.4)
    cr.rectangle(x0, y - h, x1 - x0, h); fs(cr, "wood_lt", 1.8)
    for px in range(int(x0), int(x1), 22):
        line(cr, px, y - h, px, y, "ink", 0.8)
    rrect(cr, x0 - 2, y - h - 6, x1 - x0 + 4, 8, 4); fs(cr, "snow", 1.0)


def draw(cr, rng):
    sky(cr, "day", 0, 320)
    sun(cr, 220, 110, 34)
    for cx, cy, w in ((600, 80, 170), (860, 140, 110)):
        for dx, dy, r in ((0, 0, 1.0), (-0.35, 0.15, 0.7), (0.35, 0.12, 0.75)):
            ellipse(cr, cx + dx * w, cy + dy * w * 0.4, w * 0.45 * r, w * 0.16 * r)
            setc(cr, "white", 0.8); cr.fill()
    # far shore: mountains and a village along the fjord
    poly(cr, [(-20, 320), (120, 190), (230, 260), (380, 170), (560, 280), (700, 200), (860, 260),
              (980, 220), (980, 320)])
    fs(cr, "#e9eef5", 1.2, ink="#8fa2bb")
    poly(cr, [(120, 190), (150, 240), (170, 222), (230, 260), (180, 290), (60, 300)]); setc(cr, "#c5d3e5"); cr.fill()
    poly(cr, [(380, 170), (420, 250), (450, 230), (560, 280), (420, 300)]); setc(cr, "#c5d3e5"); cr.fill()
    # dark rock showing through the snow on the steep faces
    for (rx, ry, w) in ((112, 214, 14), (150, 250, 18), (80, 262, 12), (372, 196, 16), (420, 232, 20),
                        (340, 250, 14), (470, 262, 16), (700, 226, 14), (660, 258, 16), (750, 250, 12),
                        (250, 272, 12), (560, 292, 14)):
        poly(cr, [(rx - w, ry + w * 0.5), (rx - w * 0.2, ry - w * 0.5), (rx + w * 0.3, ry - w * 0.2),
                  (rx + w, ry + w * 0.5), (rx, ry + w * 0.25)])
        setc(cr, "#95a6bd"); cr.fill()
        cr.move_to(rx - w * 0.2, ry - w * 0.5); cr.line_to(rx + w * 0.3, ry - w * 0.2)
        setc(cr, "white", 0.9); cr.set_line_width(2); cr.stroke()
    far_firs(cr, rng, 326, 0, 960, (20, 40), "#6f8f98", snow=True)
    town(cr, rng, 560, 800, 328, 0.4, lit=False)
    # the water
    vgrad(cr, 0, 326, 960, 314, [(0, "#7aa3c8"), (1, "#2f5a80")])
    for i in range(150):
        y = rng.uniform(334, 630)
        x = rng.uniform(0, 900)
        ln = rng.uniform(20, 50) * (0.6 + (y - 330) / 300)
        line(cr, x, y, x + ln, y, "#cfe0ee" if i % 3 else "#24507a", 1.6, 0.7)
    # the sun's path on the water
    for i in range(8):
        y = 340 + i * 12
        line(cr, 190 - i * 3, y, 250 + i * 3, y, "#fff2c8", 2.2, 0.7)
    # near shore on the right with the red boathouse
    smooth(cr, [(560, 640), (600, 500), (700, 430), (820, 400), (980, 390), (980, 640)]); fs(cr, "snow", 1.8)
    snow_texture(cr, rng_for(6000 + 32), 600, 430, 960, 540)
    tufts(cr, rng_for(7000 + 32), 560, 900, 470, 600, 10)
    footprints(cr, [(800 + k * 20, 470 - k * 9) for k in range(6)], 0.9)
    tufts(cr, rng_for(7100 + 32), 600, 960, 540, 630, 8)
    barn(cr, 860, 420, 150, 80, lw=1.6)
    jetty(cr, 560, 800, 480)
    # elves waiting on the jetty
    elf(cr, 640, 466, 1.0, facing="left", arms="wave", coat="#4f8f50", girl=True, scarf="white", tilt=-8)
    elf(cr, 700, 466, 1.05, facing="left", pose="cheer", coat="#b0603a", mouth="open")
    barrel(cr, 760, 466, 36, 46)
    lantern(cr, 786, 466, 0.6)
    # swans and floes on the water
    # a fishing boat far out on the fjord, and more floes drifting
    poly(cr, [(250, 372), (312, 372), (304, 384), (258, 384)]); fs(cr, "#3a5a8c", 1.2)
    line(cr, 280, 372, 280, 334, "ink", 1.6)
    poly(cr, [(282, 336), (306, 368), (282, 368)]); fs(cr, "#f4ecdc", 1.0)
    for (fx, fy, w) in ((40, 420, 50), (300, 450, 40), (120, 470, 44)):
        floe(cr, fx, fy, w)
    swan(cr, 380, 390, 0.8, 1)
    swan(cr, 430, 400, 0.65, 1)
    for fx, fy, w in ((110, 420, 90), (300, 470, 60), (520, 380, 70), (60, 520, 120), (180, 560, 70)):
        floe(cr, fx, fy, w)
    # the boat: the nisse sits facing the stern and pulls on the oars, leaning back, the
    # tree and the presents riding with him; the boat moves right, leaving a wake
    bx, by, k = 340, 560, 1.3
    ellipse(cr, bx, by + 14 * k, 120 * k, 10 * k); setc(cr, "#234a70", 0.6); cr.fill()
    for j in range(4):
        cr.move_to(bx - 150 * k - j * 40, by + 4 + j * 6)
        cr.curve_to(bx - 170 * k - j * 40, by - 2 + j * 6, bx - 200 * k - j * 40, by + 6 + j * 6, bx - 220 * k - j * 40, by + 2 + j * 6)
        setc(cr, "#e6f0f8", 0.8 - j * 0.15); cr.set_line_width(2.2); cr.stroke()
    h = 250 * k * 0.2
    seat = (bx + 6 * k, by - h * 0.6)
    oarlock = (seat[0] + 40 * k, by - h * 0.72)
    # the far oar, behind the boat
    hands_far = (seat[0] - 10 * k, seat[1] - 36 * k)
    line(cr, hands_far[0], hands_far[1], oarlock[0] + 90 * k, by + 2, "ink", 6)
    line(cr, hands_far[0], hands_far[1], oarlock[0] + 90 * k, by + 2, "#a8824f", 3.6)
    fir(cr, bx - 86 * k, by - 26 * k, 96 * k, trunk=False)
    star(cr, bx - 86 * k, by - 126 * k, 8 * k, "gold", lw=1.2)
    e = elf(cr, seat[0], seat[1], 1.3 * k, facing="left", legs="sit", beard=True, coat="#6d7f96",
            arms=((14, -42), (20, -40)), lean=-20, tilt=6, scarf="red", mouth="open")
    present(cr, bx + 92 * k, by - 26 * k, 26 * k, 24 * k, "blue_lt", "white")
    boat(cr, bx, by, 250 * k, col="#b5442f", facing=1)
    # the near oar: from his fists over the oarlock to the blade in the water
    hx, hy = e["rhand"]
    dx, dy = oarlock[0] - hx, oarlock[1] - hy
    d = math.hypot(dx, dy)
    t = (by + 6 - oarlock[1]) / max(dy / d, 0.2)
    bxl, byl = oarlock[0] + dx / d * t, by + 6
    line(cr, hx + 6, hy, bxl, byl, "ink", 7)
    line(cr, hx + 6, hy, bxl, byl, "wood_lt", 4.4)
    cr.save(); cr.translate(bxl, byl); cr.rotate(math.atan2(dy, dx))
    ellipse(cr, 0, 0, 26 * k, 7 * k); fs(cr, "wood_lt", 1.3); cr.restore()
    for j in range(3):
        ellipse(cr, bxl, byl + 6, (22 + j * 14) * k, (4 + j * 2) * k); fs(cr, None, 1.4, ink="#e6f0f8")
    circle(cr, oarlock[0], oarlock[1], 4); fs(cr, "grey_dk", 1.0)
    grip(cr, e, "rhand")
    # a gull on a post and Pibbo fishing from the shore
    for px, py in ((60, 560), (110, 590)):
        cr.rectangle(px, py, 14, 70); fs(cr, "wood_dk", 1.4)
        ellipse(cr, px + 7, py, 7, 3); fs(cr, "snow", 1.0)
    bird(cr, 68, 560, 1.4, kind="dove", facing="right")
    duck_y = 610
    for dx in (200, 240, 270):
        ellipse(cr, dx, duck_y, 14, 7); fs(cr, "#8a6a48", 1.2)
        circle(cr, dx + 10, duck_y - 9, 6); fs(cr, "#2f6a3c", 1.2)
        poly(cr, [(dx + 15, duck_y - 9), (dx + 22, duck_y - 7), (dx + 15, duck_y - 6)]); fs(cr, "ochre", 0.8)
    smooth(cr, [(700, 640), (760, 600), (880, 590), (980, 610), (980, 640)]); fs(cr, "snow", 1.6)
    p = penguin(cr, 740, 628, 0.62, facing="left")
    cr.move_to(730, 600); cr.line_to(640, 560); setc(cr, "wood_dk"); cr.set_line_width(2.5); cr.stroke()
    line(cr, 640, 560, 636, 610, "ink", 0.8)
    for fx in (830, 870):
        fir(cr, fx, 620, 90)
    bush(cr, rng, 930, 640, 100, berries="red")
    # a flight of birds and traces in the snow
    r2 = rng_for(5000 + 32)
    flock(cr, r2, 430, 60, 7, 10, facing="right", col="#f6f8fc")
    flock(cr, r2, 760, 210, 3, 7, facing="left", col="#f6f8fc")
    cloud(cr, 100, 46, 130, a=0.8, rng=r2)
    cloud(cr, 420, 150, 140, a=0.8, rng=r2)
    cloud(cr, 330, 40, 90, a=0.75, rng=r2)
    flock(cr, r2, 900, 40, 5, 8, facing="left", col="#f6f8fc")
    flock(cr, r2, 140, 130, 4, 7, facing="right", col="#f6f8fc")
