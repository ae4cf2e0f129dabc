"""Under the northern lights the reindeer leap into the sky, elves riding on their backs."""
import math
import cairo
from lib import *
from lib_extra import deer, _deer_antlers, tiered_cloud

# slate puffs with pale rims on the moon side, two puffs on top and a dark underside
MOONLIT = ("#55648e", "#a6b2d4", "#323c64")
MOON_SIDE = dict(top=(2, 0.35, 0.25, 0.14, 0.13), body=(0.1, 0.12), fold=(0.2, 0.85, 0.5), under=0.9)

NAME = "The reindeer fly"


def curtains(cr, x0, x1, y, h, col, fringe, alpha=0.5, phase=0.0):
    """Northern lights as one hanging curtain: its lower hem waves across the sky, it is
    brightest in the folds and at the hem, and it fades out at both ends and towards the top.
    Painted at quarter size and laid on smoothly."""
    k = 4.0
    top_y = y - h - 80
    small, sc = soft_layer(x0, top_y, x1 - x0, y + 120 - top_y, k)
    r, g, b = hexc(col)
    fr, fg, fb = hexc(fringe)
    step = 3.0
    for i in range(int((x1 - x0) / step) + 1):
        x = x0 + step * i
        u = (x - x0) / (x1 - x0)
        env = math.sin(math.pi * u) ** 0.8
        hem = y + 46 * math.sin(x * 0.0062 + phase) + 16 * math.sin(x * 0.021 + phase * 2)
        fold = 0.45 + 0.55 * math.sin(x * 0.045 + phase + 1.5 * math.sin(x * 0.008)) ** 2
        top = hem - h * (0.55 + 0.45 * math.sin(x * 0.0095 + phase * 1.7) ** 2)
        a = alpha * env * fold
        gr = cairo.LinearGradient(0, top - 40, 0, hem + 8)
        gr.add_color_stop_rgba(0, fr, fg, fb, 0.0)
        gr.add_color_stop_rgba(0.25, fr, fg, fb, a * 0.35)
        gr.add_color_stop_rgba(0.6, r, g, b, a * 0.55)
        gr.add_color_stop_rgba(0.92, r, g, b, a)
        gr.add_color_stop_rgba(1, r, g, b, 0.0)
        sc.set_source(gr)
        sc.rectangle(x, top - 40, step + 0.6, hem + 8 - top + 40)
        sc.fill()
    lay_soft_layer(cr, small, x0, top_y, k)
    # fine rays rising from the hem, strongest in the folds
    x = x0 + 4
    while x < x1:
        u = (x - x0) / (x1 - x0)
        env = math.sin(math.pi * u) ** 0.8
        hem = y + 46 * math.sin(x * 0.0062 + phase) + 16 * math.sin(x * 0.021 + phase * 2)
        fold = 0.45 + 0.55 * math.sin(x * 0.045 + phase + 1.5 * math.sin(x * 0.008)) ** 2
        top = hem - h * (0.55 + 0.45 * math.sin(x * 0.0095 + phase * 1.7) ** 2) * (0.6 + 0.4 * fold)
        gr = cairo.LinearGradient(0, top, 0, hem)
        gr.add_color_stop_rgba(0, r, g, b, 0.0)
        gr.add_color_stop_rgba(0.85, r * 0.5 + 0.5, g * 0.5 + 0.5, b * 0.5 + 0.5, alpha * env * fold * 0.55)
        gr.add_color_stop_rgba(1, r, g, b, 0.0)
        cr.set_source(gr)
        cr.rectangle(x, top, 1.6 + 1.2 * fold, hem - top); cr.fill()
        x += 5 + 11 * abs(math.sin(x * 0.37) * math.cos(x * 0.11))


def taper(cr, pts, widths, col, lw=1.6):
    """A limb that thins from the body to the hoof: an outline offset by widths along pts."""
    left, right = [], []
    for i, (px, py) in enumerate(pts):
        qx, qy = pts[min(i + 1, len(pts) - 1)]
        ox, oy = pts[max(i - 1, 0)]
        dx, dy = qx - ox, qy - oy
        d = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / d, dx / d
        w = widths[i] / 2
        left.append((px + nx * w, py + ny * w)); right.append((px - nx * w, py - ny * w))
    smooth(cr, left + right[::-1], t=0.35); fs(cr, col, lw)


def leaping_reindeer(cr, x, y, s, body="#8a5b36", harness="#2f6a3c", blanket="#b04a3a", pitch=-16):
    """A big reindeer springing off the snow: hind hooves still down, forelegs folded high, a deep
    chest, a thick neck thrown up and a rounded haunch. (x, y) is the hind hooves."""
    dark, belly = shade(body, 0.72), shade(body, 1.35)
    cr.save(); cr.translate(x, y); cr.rotate(math.radians(pitch)); cr.scale(s, s); cr.translate(60, 0)
    lw = 1.6 / s * 1.2
    # far legs first, darker
    taper(cr, [(-40, -70), (-30, -44), (-54, -26), (-52, -2)], [22, 13, 8, 7], dark, lw)
    taper(cr, [(34, -74), (42, -50), (68, -64), (66, -44)], [18, 11, 8, 7], dark, lw)
    for hx, hy in ((-52, 0), (67, -40)):
        ellipse(cr, hx, hy, 6, 4); fs(cr, "#3b2a22", lw * 0.7)
    ellipse(cr, -72, -96, 8, 6); fs(cr, "white", lw)      # tail flicked up
    # body: rounded haunch behind, deep chest in front
    smooth(cr, [(-74, -84), (-56, -104), (-20, -100), (20, -108), (48, -108), (64, -92), (62, -66),
                (48, -50), (20, -52), (-14, -58), (-44, -56), (-70, -64)], t=0.45)
    fs(cr, body, lw)
    smooth(cr, [(-30, -62), (0, -60), (30, -56), (50, -56), (30, -66), (0, -68)]); fs(cr, belly, 0)
    cr.arc(-44, -82, 24, math.pi * 0.6, math.pi * 1.55); setc(cr, dark); cr.set_line_width(1.6); cr.stroke()
    cr.arc(36, -82, 20, -math.pi * 0.45, math.pi * 0.4); setc(cr, dark); cr.set_line_width(1.4); cr.stroke()
    if blanket:
        smooth(cr, [(-22, -104), (14, -108), (20, -80), (-18, -76)]); fs(cr, blanket, lw * 0.8)
        for k in range(4):
            circle(cr, -16 + k * 10, -80, 2); fs(cr, "gold", 0)
    # neck, thick at the shoulders, with the pale ruff under it
    smooth(cr, [(24, -104), (42, -128), (60, -146), (82, -150), (84, -130), (72, -106), (62, -80)], t=0.45)
    fs(cr, body, lw)
    smooth(cr, [(66, -84), (76, -108), (84, -130), (78, -124), (66, -102), (58, -86)]); fs(cr, "#efe2c8", 0)
    for k in range(4):
        line(cr, 66 + k * 4, -92 - k * 11, 72 + k * 4, -88 - k * 11, shade("#efe2c8", 0.82), 1.2)
    if harness:
        limb(cr, [(46, -118), (68, -100)], 7, harness, lw * 0.8)
        for k in range(4):
            circle(cr, 50 + k * 6, -112 + k * 4.6, 3.6); fs(cr, "gold", lw * 0.6)
        limb(cr, [(-26, -102), (-30, -58)], 6, harness, lw * 0.8)
    # near legs: hind leg driving off the snow, foreleg folded under the chest
    taper(cr, [(-48, -78), (-36, -46), (-62, -26), (-66, 0)], [30, 16, 9, 8], body, lw)
    taper(cr, [(40, -72), (50, -46), (78, -58), (78, -36)], [22, 13, 9, 8], body, lw)
    for hx, hy, ang in ((-66, 2, 0.0), (78, -32, 0.2)):
        cr.save(); cr.translate(hx, hy); cr.rotate(ang)
        ellipse(cr, 0, 0, 6.5, 4.2); fs(cr, "#3b2a22", lw * 0.7)
        cr.restore()
    # head thrown up, calling, seen in true profile: long muzzle, eye high under the antlers
    cr.save(); cr.translate(74, -146); cr.rotate(-0.45); cr.scale(1.3, 1.3)
    # the ear laid back along the neck
    smooth(cr, [(-8, -9), (-20, -17), (-30, -16), (-18, -8)]); fs(cr, dark, lw * 0.8)
    smooth(cr, [(-10, -10), (-20, -14.5), (-26, -14.5), (-17, -10)]); fs(cr, "#c89a8a", 0)
    smooth(cr, [(-14, 4), (-12, -8), (-2, -13), (10, -11), (22, -6), (33, -2), (36, 4), (32, 10),
                (20, 12), (6, 13), (-6, 14)], t=0.42)
    fs(cr, body, lw)
    smooth(cr, [(20, -3), (33, -1), (35, 5), (30, 10), (19, 10), (15, 4)]); fs(cr, shade(body, 1.3), 0)
    smooth(cr, [(29, -3), (35, -1), (37, 4), (32, 4)]); fs(cr, "#3b2a22", lw * 0.6)  # nose pad
    ellipse(cr, 31, 1.5, 1.6, 1.1); fs(cr, "ink", 0)
    cr.move_to(34, 8); cr.curve_to(30, 11, 24, 11, 19, 9)  # mouth a little open, calling
    setc(cr, "ink"); cr.set_line_width(1.2); cr.stroke()
    smooth(cr, [(31, 8.5), (26, 10.5), (22, 9.5), (27, 9)]); fs(cr, "#8a3030", 0)
    # almond eye with a lid line, set high and back
    smooth(cr, [(1, -4), (5, -6.5), (9, -4.5), (5, -2.5)]); fs(cr, "ink", 0)
    circle(cr, 6, -5, 0.8); fs(cr, "white", 0)
    cr.move_to(0, -6.5); cr.curve_to(3, -9, 7, -9, 10, -6.5); setc(cr, "ink"); cr.set_line_width(1.0); cr.stroke()
    # jaw line down to the throat
    cr.move_to(-4, 2); cr.curve_to(2, 8, 8, 10, 14, 10); setc(cr, dark); cr.set_line_width(1.2); cr.stroke()
    cr.save(); cr.translate(0, -3)
    _deer_antlers(cr, 1.1, 0, lw)
    cr.restore()
    cr.restore()
    cr.restore()
    ca, sa = math.cos(math.radians(pitch)), math.sin(math.radians(pitch))
    def P(px, py):
        px, py = (px + 60) * s, py * s
        return (x + px * ca - py * sa, y + px * sa + py * ca)
    return {"back": P(-2, -104), "head": P(76, -148), "chest": P(60, -70)}


def draw(cr, rng):
    sky(cr, "deep")
    stars(cr, rng, 170, y1=460, big=12)
    stars(cr, rng_for(2121), 90, y1=380, big=8)
    curtains(cr, -40, 1000, 120, 110, "#7cf2b4", "#b488f0", 0.42, phase=0.4)
    curtains(cr, 300, 1000, 210, 130, "#5ad8c0", "#6a8af0", 0.34, phase=2.1)
    curtains(cr, -40, 520, 60, 60, "#a0f0a8", "#c090f0", 0.26, phase=4.0)
    moon(cr, 130, 110, 44, crescent=False)
    tiered_cloud(cr, rng_for(2101), 250, 262, 220, *MOONLIT, a=0.92, **MOON_SIDE)
    tiered_cloud(cr, rng_for(2102), 890, 312, 170, *MOONLIT, a=0.85, **MOON_SIDE)
    tiered_cloud(cr, rng_for(2103), 110, 360, 150, *MOONLIT, a=0.8, **MOON_SIDE)
    twinkle(cr, 330, 330, 5); twinkle(cr, 60, 250, 4); twinkle(cr, 560, 470, 3)
    # snowy fells and the forest below
    cr.move_to(0, 640)
    for (x, y) in ((0, 470), (120, 400), (220, 450), (360, 380), (500, 460), (640, 400), (780, 450),
                   (900, 385), (960, 420)):
        cr.line_to(x, y)
    cr.line_to(960, 640); cr.close_path(); fs(cr, "#dfe6f2", 0)
    for (x, y) in ((120, 400), (360, 380), (640, 400), (900, 385)):
        poly(cr, [(x, y), (x + 40, y + 40), (x + 10, y + 30), (x - 20, y + 50)]); setc(cr, "#b8c4da"); cr.fill()
    far_firs(cr, rng, 500, 0, 960, (40, 80), "#3a5068", snow=True)
    hills(cr, rng, 530, 16, "snow", "snow_sh", bumps=3)
    # the hoof prints of the run-up, ending where the first one leaves the ground
    for k in range(9):
        px, py = 70 + k * 26, 606 - k * 4
        ellipse(cr, px, py + (k % 2) * 6, 5, 2.4); setc(cr, "snow_sh"); cr.fill()
    path_track(cr, [(0, 612), (120, 600), (250, 578)], 26)
    # the elves' cabin with its fence; one elf cheers from the top rail
    house(cr, 800, 548, 130, 70, "#c25a48", "#3f4a5a", roof_h=46, windows=1, lit=True, smoke=True,
          wreath=True, curtains="red")
    penguin(cr, 742, 548, 0.5, facing="right")
    fence(cr, 600, 960, 596, 40, rails=2)
    e3 = elf(cr, 690, 572, 1.05, facing="left", legs="sit", arms="up", coat="#3a6a9a", mouth="open",
             cap="#e8c25a", tilt=8)
    # the team climbs away in an arc: take-off, leap, tuck, stretch, far away
    team = [
        dict(x=846, y=104, s=0.56, legs="fly", head="call", pitch=-2, body="#6a4528", style=2, antlers=0.8,
             harness="#c8402e"),
        dict(x=744, y=188, s=0.72, legs="stretch", head="reach", pitch=-6, body="#9a6a40", style=1, build=0.9,
             antlers=0.9, harness="#2f6a3c"),
        dict(x=630, y=288, s=0.86, legs="tuck", head="nod", pitch=-24, build=1.15, body="#7a5030", style=0, antlers=0.8,
             harness="red", blanket="#3a6a9a"),
        dict(x=486, y=392, s=1.02, legs="leap", head="up", pitch=-12, body="#a57650", style=1, antlers=1.0,
             harness="red", red_nose=True),
    ]
    # sparkle trails behind each one
    for d in team:
        for k in range(8):
            twinkle(cr, d["x"] - (50 + k * 20) * d["s"] + rng.uniform(-5, 5),
                    d["y"] - 30 * d["s"] + k * 9 * d["s"] + rng.uniform(-8, 8), 1.6 + rng.random() * 2.2)
    # the big one has just left the snow: its shadow lies on the drift below it and the snow it
    # kicked up still hangs where its hind hooves pushed off
    ellipse(cr, 364, 604, 92, 11); setc(cr, "snow_sh", 0.85); cr.fill()
    ellipse(cr, 364, 604, 62, 7); setc(cr, "#8e9cbc", 0.5); cr.fill()
    for k in range(14):
        a = math.pi * (1.05 + 0.9 * k / 13)
        d = rng.uniform(14, 46)
        circle(cr, 326 + math.cos(a) * d * 1.1, 598 + math.sin(a) * d * 0.9, 5 + rng.uniform(0, 8))
        setc(cr, "white", 0.8); cr.fill()
    for k in range(10):
        circle(cr, 259 + rng.uniform(-40, 60), 560 - rng.uniform(0, 50), 1.5 + rng.uniform(0, 2.5))
        setc(cr, "white", 0.9); cr.fill()
    anchors = [deer(cr, facing="right", **d) for d in team]
    # one long pair of golden traces ties the team together, nose to tail, as it climbs
    for i in range(len(team) - 1):
        (ax, ay), (bx, by) = anchors[i + 1]["collar"], anchors[i]["rump"]
        cr.move_to(ax, ay); cr.curve_to(ax + (bx - ax) * 0.4, ay + 14, bx - (bx - ax) * 0.3, by + 14, bx, by)
        setc(cr, "gold", 0.85); cr.set_line_width(2.2); cr.stroke()
    # drawn at the size of a reindeer at its depth, so the sleigh behind it is in scale
    anchors.append(leaping_reindeer(cr, 318, 530, 0.96, pitch=-20))
    # the team's last deer pulls the big leaper on by gold traces, and he pulls Santa's sleigh
    (ax, ay), (bx, by) = anchors[4]["chest"], anchors[3]["rump"]
    cr.move_to(ax, ay); cr.curve_to(ax + 60, ay + 10, bx - 40, by + 16, bx, by)
    setc(cr, "gold", 0.9); cr.set_line_width(2.4); cr.stroke()
    # the sleigh has just lifted off behind its team: its shadow stays on the snow, with the runner
    # tracks ending under it and snow still dropping from the runners
    ellipse(cr, 150, 590, 112, 9); setc(cr, "snow_sh", 0.8); cr.fill()
    for k in range(6):
        ellipse(cr, 30 + k * 18, 592 - k * 1.5, 12, 2.2); setc(cr, "snow_sh", 0.7); cr.fill()
    for k in range(12):
        circle(cr, 120 + rng.uniform(0, 140), 522 + rng.uniform(0, 50), 1.4 + rng.uniform(0, 2.4))
        setc(cr, "white", 0.9); cr.fill()
    cr.save(); cr.translate(150, 512); cr.rotate(-0.22)
    sl = sleigh(cr, 0, 0, 1.12, col="red", trim="gold", facing="right", sack=True)
    cr.restore()
    ca, sa_ = math.cos(-0.22), math.sin(-0.22)
    def rot(p):
        return (150 + p[0] * ca - p[1] * sa_, 512 + p[0] * sa_ + p[1] * ca)
    fx, fy = rot(sl["front"])
    cx, cy = anchors[4]["chest"]
    cr.move_to(fx, fy); cr.curve_to(fx + 50, fy + 6, cx - 50, cy + 20, cx, cy)
    setc(cr, "gold", 0.95); cr.set_line_width(2.6); cr.stroke()
    sx, sy = rot(sl["seat"])
    santa(cr, sx, sy, 0.9, facing="right", legs="sit", arms="wave", turn="three", lean=-6)
    # riders: a small elf clinging on, an elf waving his cap from the take-off deer
    bx, by = anchors[2]["back"]
    elf(cr, bx, by + 6, 0.62, facing="right", legs="sit", arms=((6, -40), (20, -38)), coat="#b0603a",
        lean=18, girl=True)
    bx, by = anchors[4]["back"]
    elf(cr, bx - 2, by + 6, 0.86, facing="right", legs="sit", arms="wave", coat="#5a8a5a", beard=True,
        lean=-14, tilt=-10, mouth="open")
    # the forgotten parcel: an elf runs after the team with it held high
    ellipse(cr, 232, 622, 30, 5); setc(cr, "snow_sh", 0.9); cr.fill()
    e1 = elf(cr, 232, 620, 1.15, facing="right", pose="run", coat="#8a4a5a", mouth="open",
             arms=((16, -44), (26, -48)), lean=14)
    present(cr, e1["rhand"][0] - 2, e1["rhand"][1] + 18, 40, 34, "red", "gold")
    grip(cr, e1, "lhand"); grip(cr, e1, "rhand")
    footprints = [(150 + k * 22, 632 - (k % 2) * 5) for k in range(3)]
    for fx, fy in footprints:
        ellipse(cr, fx, fy, 6, 2.6); setc(cr, "snow_sh"); cr.fill()
    # the loading place: the sledge with the rest of the parcels, one tumbled off into the snow,
    # and an elf holding up the lantern to light the way
    for k in range(7):
        ellipse(cr, 330 + k * 30, 612 - (k % 2) * 6, 6, 2.6); setc(cr, "snow_sh"); cr.fill()
    sledge(cr, 470, 628, 0.9, col="#3a6a9a", load=["gold", "red", "#5a8a5a"])
    cr.save(); cr.translate(392, 586); cr.rotate(-0.35)
    present(cr, 0, 0, 34, 28, "#5a8a5a", "red")
    cr.restore()
    ellipse(cr, 392, 590, 26, 5); setc(cr, "snow"); cr.fill()
    le = elf(cr, 548, 574, 0.92, facing="left", arms=((-4, -44), (22, -104)), coat="#b0603a", cap="#2f6a3c",
             girl=True, mouth="open", tilt=-12)
    lantern(cr, le["rhand"][0], le["rhand"][1], 0.6, lit=True, hanging=True)
    grip(cr, le, "rhand")
    glow(cr, le["rhand"][0], le["rhand"][1] + 20, 70, "warm", 0.35)
    fir(cr, 636, 668, 120)
    bush(cr, rng_for(2121), 36, 640, 110, kind="sapling")
    fir(cr, 940, 660, 200)
    snowfall(cr, rng, 60, size=(0.8, 2.2))
