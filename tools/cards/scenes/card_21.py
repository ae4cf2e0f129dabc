"""Under the northern lights Santa's sleigh lifts off behind its three pairs of reindeer, and the elves
left on the ground wave them away."""
import math
import cairo
from lib import *
from lib_extra import deer, tiered_cloud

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
    # the team: three pairs in harness, climbing away in one curve from the sleigh. Each pair is a
    # near deer and its partner a little behind and above it, and the pairs shrink only as much as
    # their distance asks, so the whole hitch reads as one team.
    pairs = [
        # (x, y, s, pitch, legs, head) of the near deer; the leaders are highest and furthest
        dict(x=730, y=214, s=0.84, pitch=-20, near=dict(legs="stretch", head="high", body="#9a6a40", style=1,
             antlers=0.9, red_nose=True), far=dict(legs="fly", head="call", body="#6a4528", style=2, antlers=0.8)),
        dict(x=566, y=316, s=0.94, pitch=-20, near=dict(legs="tuck", head="reach", body="#a57650", style=0,
             antlers=1.0, build=1.1), far=dict(legs="stretch", head="up", body="#7a5030", style=1, antlers=0.9)),
        dict(x=386, y=430, s=1.04, pitch=-15, near=dict(legs="leap", head="up", body="#8a5b36", style=1,
             antlers=1.0, build=1.15, blanket="#3a6a9a"),
             far=dict(legs="takeoff", head="nod", body="#5e3e24", style=0, antlers=0.85, build=1.05)),
    ]
    harn = ["#c8402e", "#2f6a3c", "red"]
    # sparkle trails under the climbing team
    for d in pairs:
        for k in range(8):
            twinkle(cr, d["x"] - (40 + k * 18) * d["s"] + rng.uniform(-5, 5),
                    d["y"] + 6 + k * 7 * d["s"] + rng.uniform(-6, 6), 1.6 + rng.random() * 2.2)
    # the wheel pair has just left the snow: its shadow lies on the drift below it and the snow it
    # kicked up still hangs where its hind hooves pushed off
    ellipse(cr, 420, 606, 80, 9); setc(cr, "snow_sh", 0.8); cr.fill()
    for k in range(12):
        a = math.pi * (1.05 + 0.9 * k / 11)
        d = rng.uniform(12, 38)
        circle(cr, 372 + math.cos(a) * d * 1.1, 600 + math.sin(a) * d * 0.8, 4 + rng.uniform(0, 6))
        setc(cr, "white", 0.8); cr.fill()
    # the sleigh has just lifted off behind its team: its shadow stays on the snow, with the runner
    # tracks ending under it and snow still dropping from the runners
    ellipse(cr, 176, 598, 110, 9); setc(cr, "snow_sh", 0.8); cr.fill()
    for k in range(6):
        ellipse(cr, 20 + k * 18, 604 - k * 1.5, 12, 2.2); setc(cr, "snow_sh", 0.7); cr.fill()
    for k in range(12):
        circle(cr, 120 + rng.uniform(0, 140), 530 + rng.uniform(0, 50), 1.4 + rng.uniform(0, 2.4))
        setc(cr, "white", 0.9); cr.fill()
    ang = -0.2
    cr.save(); cr.translate(176, 522); cr.rotate(ang)
    sl = sleigh(cr, 0, 0, 1.0, col="red", trim="gold", facing="right", sack=True)
    cr.restore()
    ca, sa_ = math.cos(ang), math.sin(ang)
    def rot(p):
        return (176 + p[0] * ca - p[1] * sa_, 522 + p[0] * sa_ + p[1] * ca)
    fx, fy = rot(sl["front"])
    def trace(a, b, sag=10, w=1.8):
        (ax, ay), (bx, by) = a, b
        cr.move_to(ax, ay)
        cr.curve_to(ax + (bx - ax) * 0.35, ay + (by - ay) * 0.35 + sag, ax + (bx - ax) * 0.7,
                    ay + (by - ay) * 0.7 + sag * 0.6, bx, by)
        setc(cr, "ink", 0.85); cr.set_line_width(w + 1.4); cr.stroke_preserve()
        setc(cr, "gold"); cr.set_line_width(w); cr.stroke()
    # traces run along each deer's flank from its collar back to the pair behind (or the sleigh);
    # the far partner and its traces go down first so the near deer covers them
    back = (fx, fy)
    for i in (2, 1, 0):
        d = pairs[i]
        f = dict(d["far"]); f.setdefault("build", 1.0)
        fa = deer(cr, d["x"] + 34 * d["s"], d["y"] - 40 * d["s"], d["s"] * 0.95, facing="right",
                  pitch=d["pitch"] - 3, harness=shade(harn[i], 0.8), **f)
        trace(back, fa["collar"], 8, 1.5)
        na = deer(cr, d["x"], d["y"], d["s"], facing="right", pitch=d["pitch"], harness=harn[i], **d["near"])
        trace(back, na["collar"], 12, 1.9)
        # the pair ahead is hitched between this pair's hindquarters
        back = ((na["rump"][0] + fa["rump"][0]) / 2 + 10 * d["s"], (na["rump"][1] + fa["rump"][1]) / 2)
    sx, sy = rot(sl["seat"])
    santa(cr, sx, sy, 0.84, facing="right", legs="sit", arms="wave", turn="three", lean=-6)
    # the loading place: the sledge with the rest of the parcels, one tumbled off into the snow,
    # and an elf holding up the lantern to light the way
    for k in range(7):
        ellipse(cr, 330 + k * 30, 612 - (k % 2) * 6, 6, 2.6); setc(cr, "snow_sh"); cr.fill()
    sledge(cr, 470, 628, 0.9, col="#3a6a9a", load=["gold", "red", "#5a8a5a"])
    # one parcel tumbled off the sledge and stuck corner-first in the drift
    ellipse(cr, 400, 612, 30, 6); setc(cr, "snow_sh", 0.9); cr.fill()
    cr.save(); cr.translate(400, 616); cr.rotate(-0.18)
    present(cr, 0, 0, 34, 28, "#5a8a5a", "red")
    cr.restore()
    smooth(cr, [(370, 618), (384, 606), (402, 610), (420, 604), (432, 616), (400, 622)]); fs(cr, "snow", 0)
    # the elves left on the ground wave the team off
    ellipse(cr, 300, 628, 26, 5); setc(cr, "snow_sh", 0.9); cr.fill()
    elf(cr, 300, 626, 1.1, facing="right", arms="wave", coat="#8a4a5a", cap="#2f6a3c", mouth="laugh",
        scarf="white", tilt=-10)
    ellipse(cr, 92, 630, 22, 4); setc(cr, "snow_sh", 0.9); cr.fill()
    elf(cr, 92, 628, 1.04, facing="right", arms="up", coat="#5a8a5a", beard=True, mouth="open", tilt=8)
    le = elf(cr, 548, 574, 0.92, facing="left", arms=((-4, -44), (22, -104)), coat="#b0603a", cap="#2f6a3c",
             girl=True, mouth="open", tilt=-12)
    lantern(cr, le["rhand"][0], le["rhand"][1], 0.6, lit=True, hanging=True)
    grip(cr, le, "rhand")
    glow(cr, le["rhand"][0], le["rhand"][1] + 20, 70, "warm", 0.35)
    fir(cr, 636, 668, 120)
    bush(cr, rng_for(2121), 36, 640, 110, kind="sapling")
    fir(cr, 940, 660, 200)
    snowfall(cr, rng, 60, size=(0.8, 2.2))
