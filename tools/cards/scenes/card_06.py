"""A family's horse-drawn sleigh jingles past the farm: children race alongside, Mother waves
from the gate and the tracks curve away back home."""
import math
from lib import *
from lib_extra import tiered_cloud

# white puffs with warm rims on the sun side
SUNLIT = ("#ffffff", "#fff0c4", "#c9d6e6")

NAME = "The sleigh ride"


def hare(cr, x, y, s=1.0):
    """A white mountain hare in mid-leap to the right, (x, y) under its belly."""
    cr.save(); cr.translate(x, y); cr.scale(s, s)
    limb(cr, [(-12, -10), (-26, -2), (-36, 0)], 6, "#eef0f2", 1.2)
    limb(cr, [(12, -10), (24, -6), (32, -10)], 5, "#eef0f2", 1.2)
    ellipse(cr, 0, -16, 18, 10); fs(cr, "#f4f5f7", 1.4)
    circle(cr, -18, -18, 5); fs(cr, "white", 1.2)
    circle(cr, 18, -22, 8); fs(cr, "#f4f5f7", 1.4)
    for a, c in ((-0.5, "#f4f5f7"), (-0.25, "#e8eaee")):
        cr.save(); cr.translate(16, -28); cr.rotate(a - 0.6)
        ellipse(cr, 0, -10, 3.5, 11); fs(cr, c, 1.2)
        ellipse(cr, 0, -18, 3, 3); setc(cr, "ink"); cr.fill()
        cr.restore()
    circle(cr, 21, -23, 1.6); setc(cr, "ink"); cr.fill()
    circle(cr, 26, -20, 1.4); setc(cr, "#d88a8a"); cr.fill()
    cr.restore()


def kicksled(cr, x, y, s=1.0):
    """A kicksled gliding right: a child on the seat, a bigger sister kicking off behind."""
    P = lambda px, py: (x + px * s, y + py * s)
    rider = person(cr, *P(18, -34), s * 0.62, child=True, facing="right", legs="sit", arms="hold",
                   coat="#e0a23a", hat="#b5442f")
    for w, c in ((6 * s + 2, "ink"), (6 * s, "#5a5a66")):
        cr.move_to(*P(-80, 0)); cr.line_to(*P(44, 0))
        cr.curve_to(*P(60, 0), *P(64, -10), *P(56, -16))
        setc(cr, c); cr.set_line_width(w); cr.set_line_cap(1); cr.stroke()
    for px in (2, 34):
        limb(cr, [P(px, -2), P(px, -34)], 5 * s, "#8a5a32", 1.2)
    rrect(cr, *P(-4, -38), 44 * s, 8 * s, 2 * s); fs(cr, "#b5442f", 1.4)
    limb(cr, [P(0, -36), P(-8, -70)], 5 * s, "#8a5a32", 1.2)
    limb(cr, [P(-16, -72), P(0, -70)], 5 * s, "#8a5a32", 1.2)
    kick = {"back": ((-12, -14), (-28, -12)), "front": (None, (2, 0)), "lean": 8}
    d = person(cr, *P(-46, -4), s * 0.95, child=True, facing="right", legs=kick, lean=12, coat="#3a7a8a",
               hat="#f2e6d2", scarf="red", grab=(P(-12, -71), P(-4, -71)))
    grip(cr, d, "lhand"); grip(cr, d, "rhand")
    return rider


def family_sleigh(cr, x, y, s=1.0, col="#2f6a3c", trim="gold", part="back"):
    """A farm sleigh facing right, base (x, y): part "back" draws runners, stanchions and the high
    seat back (behind the riders), part "front" the side panel with its curled dash, the rug over
    the riders' laps and the painted flowers."""
    P = lambda px, py: (x + px * s, y + py * s)
    lw = 1.8
    cr.save(); cr.translate(x, y); cr.scale(s, s)
    if part == "back":
        for w, c in ((9, "ink"), (5.5, "#3a3a44")):
            cr.move_to(-132, -14); cr.curve_to(-130, -2, -124, 0, -112, 0); cr.line_to(92, 0)
            cr.curve_to(132, 0, 146, -30, 134, -58); cr.curve_to(126, -74, 106, -68, 112, -54)
            setc(cr, c); cr.set_line_width(w); cr.set_line_cap(1); cr.stroke()
        for px in (-96, -40, 16, 70):
            cr.rectangle(px - 3.5, -34, 7, 32); fs(cr, "#5a4028", 1.4)
        # the tall curved seat back
        smooth(cr, [(-118, -40), (-126, -90), (-122, -132), (-104, -144), (-90, -132), (-98, -116),
                    (-92, -80), (-70, -70), (-80, -40)], t=0.45)
        fs(cr, shade(col, 0.85), lw)
        smooth(cr, [(-116, -100), (-112, -128), (-100, -136)], close=False)
        setc(cr, trim); cr.set_line_width(3); cr.stroke()
        rrect(cr, -112, -92, 120, 14, 5); fs(cr, "#9a3a2e", 1.4)          # the seat cushion behind
    else:
        # side panel: low in the middle, rising at the back and sweeping up into the dash
        smooth(cr, [(-120, -40), (-118, -74), (-100, -84), (-40, -74), (20, -72), (64, -80), (92, -108),
                    (100, -136), (120, -140), (124, -120), (110, -112), (104, -84), (90, -52), (70, -34),
                    (-100, -32)], t=0.42)
        fs(cr, col, lw)
        cr.move_to(-108, -42); cr.curve_to(-40, -38, 40, -38, 84, -46)
        setc(cr, trim); cr.set_line_width(3.5); cr.stroke()
        cr.move_to(98, -132); cr.curve_to(112, -140, 118, -124, 108, -120)
        setc(cr, trim); cr.set_line_width(3); cr.stroke()
        # painted flowers along the panel
        for fx in (-80, 36, 80):
            fy = -54 if fx < 60 else -66
            for k in range(5):
                a = k * 2 * math.pi / 5
                ellipse(cr, fx + 5 * math.cos(a), fy + 5 * math.sin(a), 3.6, 3.6); fs(cr, "#e8c25a", 0.8)
            circle(cr, fx, fy, 2.6); fs(cr, "red", 0.8)
            for dx in (-1, 1):
                smooth(cr, [(fx + dx * 8, fy + 2), (fx + dx * 18, fy - 4), (fx + dx * 26, fy + 2)], close=False)
                setc(cr, trim); cr.set_line_width(1.6); cr.stroke()
        # the checked rug over the riders' laps, hanging down over the side
        rug = [(-108, -84), (-60, -90), (0, -86), (40, -88), (62, -86), (60, -76), (52, -64), (14, -68),
               (-26, -60), (-66, -66), (-102, -62)]
        smooth(cr, rug, t=0.4); fs(cr, "#b8342a", lw)
        cr.save(); smooth(cr, rug, t=0.4); cr.clip()
        for gx in range(-116, 70, 14):
            line(cr, gx, -100, gx - 4, -40, "#f2e6d2", 2.2, 0.7)
        for gy in range(-92, -40, 14):
            line(cr, -120, gy, 70, gy + 2, "#2a3a5a", 2.4, 0.55)
        cr.restore()
        for k in range(15):
            fx = -98 + k * 10
            fy = -64 + 3 * math.sin(k * 1.3)
            line(cr, fx, fy, fx - 1, fy + 8, "#b8342a", 1.6)
        # a lantern on the dash
        limb(cr, [(84, -84), (84, -108)], 3, "#3a3a44", 1.0)
    cr.restore()
    return {"seat": P(-60, -88), "front_seat": P(8, -88), "front": P(112, -70), "back": P(-124, -40),
            "dash": P(84, -108), "tail": P(-128, -8)}


def bells(cr, pts, r=4.2):
    for bx, by in pts:
        circle(cr, bx, by, r); fs(cr, "gold", 1.1)
        circle(cr, bx - r * 0.3, by - r * 0.3, r * 0.3); setc(cr, "white", 0.8); cr.fill()
        line(cr, bx - r * 0.5, by + r * 0.3, bx + r * 0.5, by + r * 0.3, "ink", 1.0)


def draw(cr, rng):
    set_light("right")
    sky(cr, "day")
    sun(cr, 800, 110, 36)
    tiered_cloud(cr, rng_for(606), 230, 108, 280, *SUNLIT)
    tiered_cloud(cr, rng_for(607), 560, 70, 190, *SUNLIT, a=0.85)
    tiered_cloud(cr, rng_for(608), 870, 196, 150, *SUNLIT, a=0.8)
    hills(cr, rng, 222, 50, "#eef2f6", "#c0cfe0", bumps=3)
    far_firs(cr, rng, 262, 0, 960, (50, 110), "#8aa4ae", snow=True)
    far_firs(cr, rng, 286, 0, 960, (40, 90), "#6f8f98", snow=True)
    r2 = rng_for(5000 + 6)
    flock(cr, r2, 690, 60, 7, 8, facing="left")
    flock(cr, r2, 420, 170, 5, 10, col="#4a4450", facing="right", spread=1.3)
    hills(cr, rng, 330, 30, "snow", "snow_sh", bumps=3)
    # the farm the sleigh has just left: barn, house and the gate where Mother waves
    barn(cr, 170, 330, 130, 66)
    house(cr, 430, 350, 150, 70, "#e8c25a", "#7a3328", smoke=True, lit=True, wreath=True)
    fir(cr, 560, 356, 120, col="#3f7a52", width=0.55, tiers=4)
    fir(cr, 40, 350, 150, col="#2f6a48", width=0.68, tiers=5)
    for x in (700, 790):
        bare_tree(cr, rng, x, 390, 150 if x == 700 else 120, "#6a5040")
    fir(cr, 900, 400, 200, col="#3a7a52", width=0.55, tiers=5)
    ground(cr, 400, rng=rng)
    snow_texture(cr, rng_for(6000 + 6), 0, 410, 960, 500)
    # the sleigh tracks curve from the gate down across the field to the sleigh
    trk = [(470, 372), (400, 400), (250, 440), (140, 500), (170, 560), (330, 606), (980, 606)]
    path_track(cr, trk, 120, "#dfe6ef")
    for dy in (-22, 22):
        path_track(cr, [(px, py + dy * (0.3 + py / 640)) for px, py in trk], 5, "snow_sh2")
    fence(cr, 300, 420, 386, 34)
    fence(cr, 520, 660, 386, 34)
    for gx in (420, 520):
        cr.rectangle(gx - 5, 340, 10, 48); fs(cr, "#8a6a48", 1.4)
        ellipse(cr, gx, 340, 7, 4); setc(cr, "snow"); cr.fill()
    # the gate swung open
    poly(cr, [(515, 352), (560, 362), (560, 394), (515, 386)]); fs(cr, "#9a7a58", 1.4)
    line(cr, 515, 370, 560, 378, "#6a4a30", 1.6)
    person(cr, 470, 388, 0.62, facing="right", coat="#a5442f", skirt=True, hat="#f2e6d2", scarf="#2f6a3c",
           arms="wave", apron="#f2e6d2")
    # a row of snowy fence posts running off across the field
    for k in range(8):
        px, py = 700 + k * 24, 414 + k * 1.5
        cr.rectangle(px - 3, py - 22 + k * 0.8, 6, 22 - k * 0.8); fs(cr, "#8a6a48", 1.2)
        ellipse(cr, px, py - 22 + k * 0.8, 5, 3); setc(cr, "snow"); cr.fill()
    line(cr, 700, 402, 868, 414, "#8a6a48", 1.6)
    # a far-off sledge with its little horse, crossing the field towards the woods
    horse(cr, 812, 396, 0.3, facing="right", body="#3a2a20", mane="#1a1410", legs="trot")
    cr.move_to(760, 396); cr.line_to(788, 396); cr.curve_to(794, 396, 796, 390, 792, 386)
    setc(cr, "ink"); cr.set_line_width(2); cr.stroke()
    rrect(cr, 762, 382, 24, 12, 3); fs(cr, "#b5442f", 1.0)
    circle(cr, 772, 376, 4); fs(cr, "#3a5a8c", 1.0)
    # a girl waving from a snowbank, well clear of the horse, her dog bounding round her
    smooth(cr, [(600, 470), (630, 446), (680, 440), (720, 452), (736, 474)]); fs(cr, "snow", 1.4)
    person(cr, 668, 448, 0.62, child=True, facing="right", arms="wave", coat="#d9623a", hat="#f2e6d2",
           scarf="#2f6a3c", skirt=True, mouth="open", tilt=-6)
    dog(cr, 608, 452, 0.55, facing="right", fur="#c89a60")
    # the hare, startled, leaping off across the field
    hare(cr, 262, 420, 0.8)
    for k in range(5):
        tx, ty = 120 + k * 24, 430 - k * 2
        for ddx, ddy, rr in ((0, 0, 3), (5, 4, 3), (13, -2, 4.5), (13, 6, 4.5)):
            ellipse(cr, tx + ddx, ty + ddy, rr, rr * 0.7); setc(cr, "snow_sh2", 0.75); cr.fill()
    snowman(cr, 60, 500, 0.7, scarf="blue", hat="#3a3a42", broom=False, hat_kind="pot", balls=2, arms="twig")
    tufts(cr, rng_for(7000 + 6), 0, 960, 430, 520, 9)
    # a boy running behind, trying to catch up
    footprints(cr, [(40 + k * 22, 560 + (k % 2) * 6) for k in range(5)], 1.0)
    person(cr, 150, 580, 0.95, child=True, facing="right", pose="chase", coat="#3a6a9a", hat="#e8c25a",
           scarf="red", mouth="open")
    # the sleigh: seat back, riders, panel and rug over their laps
    sx, sy, ss = 400, 612, 1.3
    family_sleigh(cr, sx, sy, ss, part="back")
    seat = (sx - 50 * ss, sy - 86 * ss - 30)      # on a plumped cushion, so they ride waist-up
    person(cr, seat[0] - 18, seat[1] + 4, 0.95, child=True, facing="right", legs="sit", arms="up",
           coat="#5a7fb0", hat="#e8c25a", mouth="open", tilt=-8)
    gm_args = dict(facing="right", legs="sit", coat="#2f4a7a", hat="#b8342a", scarf="#f2e6d2", skirt=True,
                   old=True, tilt=6)
    cr.push_group()
    g0 = person(cr, seat[0] + 40, seat[1], 1.05, arms="hold", **gm_args)
    cr.pop_group()
    # Grandma keeps her bobble hat on against the wind with one hand, the other on the rail
    hx, hy = g0["top"] if "top" in g0 else (g0["head"][0], g0["head"][1] - 14)
    person(cr, seat[0] + 40, seat[1], 1.05, grab=(None, (hx + 12, hy + 4)), arms="hold", **gm_args)
    gp = person(cr, sx + 38 * ss, sy - 84 * ss - 24, 1.15, facing="right", legs="sit", arms="hold",
                coat="#7a3a2e", hat="#3a5a8c", scarf="gold", lean=4)
    sa = family_sleigh(cr, sx, sy, ss, part="front")
    lantern(cr, sa["dash"][0], sa["dash"][1] - 2, 0.5, lit=True, hanging=True)
    penguin(cr, sa["tail"][0] + 6, sa["tail"][1] + 4, 0.5, facing="right")   # stealing a ride on the runner
    # the horse trots ahead with a strap of bells, traces back to the dash, reins to Grandpa
    hs = horse(cr, 740, 600, 1.45, facing="right", body="#5a3a28", mane="#2a1a14", legs="trot",
               head="proud", harness="#b8342a", trace_to=(sa["front"][0], sa["front"][1] + 8),
               reins_to=gp["rhand"], socks=True)
    cx, cy = hs["collar"]
    bells(cr, [(cx - 10 - k * 20, cy + 16 + k * 2.4) for k in range(6)])
    grip(cr, gp, "rhand"); grip(cr, gp, "lhand")
    fir(cr, 945, 700, 240)
    bird(cr, 905, 470, 1.3, kind="robin", facing="left")
    bush(cr, rng, 70, 646, 120, kind="birch")
    bird(cr, 84, 600, 1.4, kind="bullfinch", facing="right")
    snowfall(cr, rng, 50, size=(1, 2.4), alpha=(0.4, 0.8))
