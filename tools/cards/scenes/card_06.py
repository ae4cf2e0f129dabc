"""Father drives the painted sleigh downhill at a trot through the spruce wood at sundown, his
daughter cheering beside him and the snow flying from hooves and runners."""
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
        # the rug humps over four knees, so the riders plainly sit with their legs under it
        rug = [(-108, -84), (-84, -92), (-58, -98), (-40, -92), (-16, -90), (12, -98), (38, -100),
               (62, -90), (60, -76), (52, -64), (14, -68), (-26, -60), (-66, -66), (-102, -62)]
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




def spray(cr, rng, x, y, n, spread, up, drift, r=(2.5, 7)):
    """Snow kicked up from a hoof or a runner: a puff of flakes thrown up and back (drift < 0)."""
    for _ in range(n):
        t = rng.random()
        px = x + drift * t + rng.uniform(-spread, spread) * (0.3 + t)
        py = y - up * math.sin(t * math.pi * 0.8) - rng.uniform(0, up * 0.35)
        rr = rng.uniform(*r) * (1.1 - 0.6 * t)
        circle(cr, px + 1.2, py + 1.8, rr * 1.08); setc(cr, "#8fa3c0", 0.95 * (1 - t * 0.4)); cr.fill()
        circle(cr, px, py, rr); setc(cr, "white"); cr.fill_preserve()
        setc(cr, "#7a8fae", 0.8); cr.set_line_width(0.9); cr.stroke()


def draw(cr, rng):
    set_light("left")
    # sundown: a warm low sky behind the wood
    sky(cr, "day", cols=("#7390c0", "#c9bfd6", "#f6d2a2"))
    sun(cr, 130, 150, 42, "#ffe0a0")
    # the first star is out in the blue, and a wisp of sunlit cloud drifts between the big ones
    tiered_cloud(cr, rng_for(608), 636, 44, 130, "#fff4e0", "#ffd9a8", "#b9a8c8", a=0.8)
    twinkle(cr, 905, 28, 7, "#fffbe8")
    tiered_cloud(cr, rng_for(606), 420, 70, 260, "#fff4e0", "#ffd9a8", "#b9a8c8", a=0.9)
    tiered_cloud(cr, rng_for(607), 820, 110, 200, "#fff4e0", "#ffd9a8", "#b9a8c8", a=0.85)
    flock(cr, rng_for(5006), 300, 150, 5, 9, col="#5a4a58", facing="left")
    cr.save()
    # the whole run is tilted: the sleigh comes down the slope towards the right
    cr.translate(480, 520); cr.rotate(0.11); cr.translate(-480, -520)
    hills(cr, rng, 250, 30, "#eef0f6", "#c8cfe2", bumps=3)
    far_firs(cr, rng, 300, -100, 1100, (70, 130), "#8a93b0", snow=True)
    far_firs(cr, rng, 340, -100, 1100, (60, 120), "#5f7a86", snow=True)
    ground(cr, 380, x0=-200, x1=1200, bottom=900, rng=rng)
    for x, h in ((-10, 250), (120, 190), (880, 240), (1010, 280)):
        fir(cr, x, 400, h, col="#2f5e44", width=0.6, tiers=5)
    bare_tree(cr, rng, 610, 398, 170, "#6a5448", spread=0.8)
    bare_tree(cr, rng, 720, 396, 120, "#6a5448", spread=0.7)
    # the sleigh's twin tracks running back up the hill, churned snow on either side
    for dy in (0, 26):
        path_track(cr, [(-200, 586 + dy), (100, 586 + dy), (140, 586 + dy)], 8, "snow_sh")
    tufts(cr, rng_for(7006), -100, 1100, 420, 520, 8)
    # runners, seat back and the riders
    sx, sy, ss = 262, 574, 1.55
    # the sleigh and the horse throw soft blue shadows on the snow, cast away from the low sun
    for rx_, ry_, a_ in ((236, 22, 0.55), (190, 14, 0.5)):
        ellipse(cr, sx + 30, sy + 12, rx_, ry_); setc(cr, "#7f92ba", a_); cr.fill()
    for rx_, ry_, a_ in ((150, 16, 0.55), (104, 10, 0.5)):
        ellipse(cr, 740, 586, rx_, ry_); setc(cr, "#7f92ba", a_); cr.fill()
    family_sleigh(cr, sx, sy, ss, col="#2a4778", trim="#f0d9a0", part="back")
    seat = (sx - 50 * ss, sy - 84 * ss)
    kid = person(cr, seat[0] - 10, seat[1], 2.0, child=True, facing="right", legs="sit", arms="up",
                 coat="#d9623a", hat="#f2e6d2", scarf=None, mouth="laugh", tilt=-12, lean=-8,
                 hair="#c8843a", mittens="#2a4778")
    drv = (sx + 22 * ss, sy - 82 * ss)
    fa_args = dict(facing="right", legs="sit", coat="#5a3a2e", hat="#2f5a3a", scarf="#c8402e", lean=-10,
                   tilt=-6, mouth="grin", build=1.15)
    cr.push_group()
    f0 = person(cr, drv[0], drv[1], 1.9, arms="hold", **fa_args)
    cr.pop_group()
    # both fists a little forward of the resting hold, elbows bent, taking the reins
    (bx, by), (fx, fy) = f0["lhand"], f0["rhand"]
    rein_pts = ((bx + 14, by - 10), (fx + 14, fy - 8))
    fa = person(cr, drv[0], drv[1], 1.9, grab=rein_pts, **fa_args)
    # snow thrown up where the runners bite, half hidden by the side panel
    sr = rng_for(6106)
    spray(cr, sr, sx + 104 * ss, sy - 4, 70, 16, 80, -150, r=(3, 9))
    sa = family_sleigh(cr, sx, sy, ss, col="#2a4778", trim="#f0d9a0", part="front")
    lantern(cr, sa["dash"][0], sa["dash"][1] - 2, 0.7, lit=True, hanging=True)
    # Pibbo hitching a ride on the back of the runners
    penguin(cr, sa["tail"][0] + 16, sa["tail"][1] - 2, 0.75, facing="right")
    # and trailing behind along the tracks
    spray(cr, sr, sx + 60, sy + 6, 70, 10, 16, -420, r=(2.5, 7))
    spray(cr, sr, sx - 150, sy + 8, 40, 12, 12, -200, r=(2, 5))
    # the hooves throw snow back
    spray(cr, sr, 716 + 14 * 2.3, 578 - 2, 60, 14, 80, -130, r=(3, 9))
    spray(cr, sr, 716 - 60 * 2.3, 578 - 2, 60, 16, 84, -150, r=(3, 9))
    spray(cr, sr, 716 + 42 * 2.3, 578 - 14 * 2.3, 24, 8, 30, -60, r=(2.5, 6))
    # the horse at a trot, collar bells ringing
    hxx, hyy, hsc = 716, 578, 2.3
    hs = horse(cr, hxx, hyy, hsc, facing="right", body="#8a5a32", mane="#efe2c8", legs="trot",
               head="proud", harness="#b8342a", trace_to=(sa["front"][0], sa["front"][1] + 10),
               reins_to=rein_pts[1], socks=True)
    if "bit" in hs:     # the second rein, to Father's other fist
        line(cr, hs["bit"][0], hs["bit"][1], rein_pts[0][0], rein_pts[0][1], "#3a2418", 2.6)
    # a bow wave of snow off the runner tips, and the clods flung up from the hooves
    spray(cr, sr, sx + 136 * ss, sy + 2, 60, 10, 40, -90, r=(3.5, 9))
    for hx0, up in ((716 - 60 * 2.3, 44), (716 + 14 * 2.3, 38)):
        spray(cr, sr, hx0, 582, 34, 8, up, -80, r=(3.5, 8.5))
    # wind streaks past the riders
    for k in range(4):
        y0 = 300 + k * 34
        smooth(cr, [(70 - k * 10, y0), (20 - k * 10, y0 + 4), (-30, y0 + 2)], close=False)
        setc(cr, "white", 0.8); cr.set_line_width(2.4); cr.set_line_cap(1); cr.stroke()
    cx, cy = hs["collar"]
    bells(cr, [(cx - 14 - k * 26, cy + 22 + k * 3.0) for k in range(6)], r=5.5)
    grip(cr, fa, "rhand"); grip(cr, fa, "lhand")
    cr.restore()
    # close to the eye: a drift along the bottom
    fg_snowbank(cr, rng, -20, 980, 622)
    bush(cr, rng, 40, 660, 170, kind="sapling")
    bird(cr, 150, 628, 1.5, kind="bullfinch", facing="left")
    # a hare startled out of the drift bolts away from the runners, and its bounding prints
    for k in range(5):
        px, py = 200 + k * 46, 626 - (k % 2) * 4
        for dx, dy in ((0, 0), (9, -3), (22, 1), (22, -6)):
            ellipse(cr, px + dx, py + dy, 4, 2); setc(cr, "#9fb0cc", 0.9); cr.fill()
    ellipse(cr, 452, 630, 26, 4); setc(cr, "#9fb0cc", 0.7); cr.fill()
    hare(cr, 452, 612, 1.4)
    bird(cr, 880, 624, 1.3, kind="sparrow", facing="left")
    ellipse(cr, 880, 626, 9, 2); setc(cr, "#9fb0cc", 0.9); cr.fill()
    snowfall(cr, rng, 40, size=(1, 2.4), alpha=(0.4, 0.8))
