"""In the green winter twilight the whole village skates on the frozen lake between lantern
poles: a mother skating backwards teaches her little one, a boy sits down hard and laughs,
a couple glides arm in arm, a girl sails on one leg with her arms out and Grandpa pushes
the kick-sled with Grandma on the seat."""
import math
from lib import *
from lib_extra import skates, string_lights

NAME = "Skating on the lake"

# a leg pose for a skater sailing on one blade with the other leg lifted out behind
ONE_LEG = {"back": ((-9, -13), (-27, -19)), "front": ((5, -11), (4, 0)), "drop": 3, "lean": 24}
# knees knocked together, feet apart: the first wobbly steps on skates
WOBBLE = {"back": ((2, -12), (-9, 0)), "front": ((3, -12), (12, 0)), "drop": 4, "lean": 10}
# sat down on the ice, legs out in front
SAT = {"back": ((12, -9), (25, -3)), "front": ((15, -13), (29, -8)), "drop": 24, "lean": 0}
# a long pushing stride
STRIDE = {"back": (None, (-24, -7)), "front": ((9, -13), (6, 0)), "drop": 5, "lean": 26}
# standing on one runner of the kick-sled, the other foot kicking back
KICK = {"back": (None, (-20, -4)), "front": ((6, -12), (3, 0)), "drop": 3, "lean": 20}


def skater(fig, cr, x, y, s, **kw):
    """Any figure on skates."""
    return fig(cr, x, y, s, skates=True, **kw)


def track(cr, pts, a=0.9):
    """A skate track cut into the ice behind a skater: a pale groove with a blue edge."""
    smooth(cr, pts, close=False)
    setc(cr, "#8fb8cc", a); cr.set_line_width(2.2); cr.stroke()
    smooth(cr, [(x + 1, y - 1) for x, y in pts], close=False)
    setc(cr, "white", a); cr.set_line_width(1.3); cr.stroke()


def kick_sled(cr, x, y, s=1.0, col="#b5442f"):
    """A Nordic kick-sled facing left: long steel runners, a chair seat at the front and the
    tall handlebar at the back. Returns the seat point and the handlebar grip."""
    rx0, rx1 = x - 70 * s, x + 80 * s
    for dy, a in ((0, 1.0), (-5 * s, 0.8)):
        cr.move_to(rx1, y + dy)
        cr.line_to(rx0, y + dy)
        cr.curve_to(rx0 - 14 * s, y + dy, rx0 - 16 * s, y + dy - 14 * s, rx0 - 6 * s, y + dy - 16 * s)
        setc(cr, "ink"); cr.set_line_width(4.2 * s); cr.stroke_preserve()
        setc(cr, shade("#9aa0a8", a)); cr.set_line_width(2.2 * s); cr.stroke()
    # the frame: uprights from the runners to the seat, the handlebar rising from its back
    sx0, sx1, sy = x - 44 * s, x - 4 * s, y - 44 * s
    gx, gy = x + 16 * s, y - 100 * s
    limb(cr, [(x + 40 * s, y - 2 * s), (sx1 + 6 * s, sy + 8 * s)], 3.5 * s, shade(col, 0.8), 1.2)
    for px in (sx0 + 4 * s, sx1 - 4 * s):
        limb(cr, [(px, y - 2 * s), (px, sy)], 4 * s, shade(col, 0.8), 1.2)
    limb(cr, [(sx1 - 2 * s, sy), (gx, gy)], 5 * s, col, 1.4)
    limb(cr, [(sx0 + 2 * s, sy - 4 * s), (sx0 - 4 * s, sy - 30 * s)], 4 * s, col, 1.2)
    limb(cr, [(sx0 - 4 * s, sy - 30 * s), (sx1 - 6 * s + (gx - sx1) * 0.4, sy - 26 * s - (sy - gy) * 0.3)],
         3.5 * s, col, 1.2)
    rrect(cr, sx0 - 4 * s, sy - 6 * s, sx1 - sx0 + 8 * s, 8 * s, 2 * s); fs(cr, col, 1.4)
    limb(cr, [(gx - 4 * s, gy + 1 * s), (gx + 14 * s, gy - 1 * s)], 5 * s, "#3a2a22", 1.2)
    return {"seat": ((sx0 + sx1) / 2, sy - 6 * s), "grip": (gx + 6 * s, gy)}


def fallen_hat(cr, x, y, s, col, band):
    """A bobble hat lying on the ice where it flew off."""
    cr.save(); cr.translate(x, y); cr.rotate(-0.4)
    cr.move_to(-12 * s, 0); cr.curve_to(-12 * s, -16 * s, 12 * s, -16 * s, 12 * s, 0)
    cr.close_path(); fs(cr, col, 1.4)
    rrect(cr, -13 * s, -4 * s, 26 * s, 7 * s, 3 * s); fs(cr, band, 1.2)
    circle(cr, 0, -15 * s, 5 * s); fs(cr, "white", 1.2)
    cr.restore()


def snowbank(cr, rng):
    """The snow shovelled off the ice, heaped in a lumpy bank round the far edge of the rink:
    one outline round all the lumps, bigger lumps nearer to us."""
    lumps = []
    t = math.pi * 0.70
    while t < math.pi * 2.30:
        x, y = 480 + 560 * math.cos(t), 480 + 140 * math.sin(t)
        near = (y - 340) / 140
        r = (7 + 11 * near) * rng.uniform(0.8, 1.25)
        if -40 < x < 1000 and y < 612:
            lumps.append((x, y - r * 0.45, r))
        t += (r * 1.3) / 560 / max(0.25, abs(math.sin(t)) + 0.3 * near)
    for width, col in ((3.2, "ink"),):
        for x, y, r in lumps:
            ellipse(cr, x, y, r * 1.5, r)
        setc(cr, col); cr.set_line_width(width); cr.stroke()
    for x, y, r in lumps:
        ellipse(cr, x, y, r * 1.5, r)
    setc(cr, "#f6fafa"); cr.fill()
    for x, y, r in lumps:
        ellipse(cr, x + r * 0.3, y + r * 0.35, r * 1.1, r * 0.5); setc(cr, "#b8d0d6", 0.8); cr.fill()
    # the ice's shadowed edge under the bank
    cr.save(); cr.translate(480, 480); cr.scale(1, 0.25)
    cr.arc(0, 0, 552, math.pi * 1.05, math.pi * 1.95); cr.restore()
    setc(cr, "#8fb8cc", 0.8); cr.set_line_width(3); cr.stroke()
    # shovels stuck in the bank where the sweepers left them
    for x, y, a in ((420, 330, -0.15), (944, 398, 0.25)):
        cr.save(); cr.translate(x, y); cr.rotate(a)
        limb(cr, [(0, 0), (0, -40)], 3, "wood", 1.0)
        limb(cr, [(-6, -40), (6, -40)], 3, "wood_dk", 1.0)
        poly(cr, [(-8, 0), (8, 0), (7, 16), (-7, 16)]); fs(cr, "#c62f2b", 1.1)
        cr.restore()


def stall(cr, x0, y0, w=96):
    """The cocoa stand on the shore: falu-red booth, striped awning, a steaming pot and mugs."""
    cr.rectangle(x0, y0, w, 80); fs(cr, "#a8322b", 1.6)
    poly(cr, [(x0 - 10, y0 + 4), (x0 + w / 2, y0 - 30), (x0 + w + 10, y0 + 4)]); fs(cr, "#5a3a44", 1.6)
    roof_snow(cr, [(x0 - 10, y0 + 4), (x0 + w / 2, y0 - 30), (x0 + w + 10, y0 + 4)], 8)
    cr.rectangle(x0 + 10, y0 + 20, w - 20, 30); fs(cr, "#ffd98a", 1.2)
    glow(cr, x0 + w / 2, y0 + 36, 60, "warm", 0.4)
    for i in range(6):
        poly(cr, [(x0 - 4 + i * (w + 8) / 6, y0 + 6), (x0 - 4 + (i + 1) * (w + 8) / 6, y0 + 6),
                  (x0 - 4 + (i + 1) * (w + 8) / 6, y0 + 20),
                  (x0 - 4 + (i + 0.5) * (w + 8) / 6, y0 + 24), (x0 - 4 + i * (w + 8) / 6, y0 + 20)])
        fs(cr, ("#f3efe6", "#c62f2b")[i % 2], 1.0)
    rrect(cr, x0 - 4, y0 + 48, w + 8, 8, 2); fs(cr, "wood", 1.2)
    pot(cr, x0 + 30, y0 + 48, 34, steam=True)
    for i in range(3):
        glass(cr, x0 + 58 + i * 11, y0 + 48, 11, "#6a3a22")
    for i in range(3):
        line(cr, x0 + 16 + i * 30, y0 + 62, x0 + 16 + i * 30, y0 + 78, "#7a2420", 1.2)


def draw(cr, rng):
    set_light("right")
    sky(cr, "green twilight", 0, 330, cols=("#1f4a5a", "#6a9a9a", "#f0e0a0"))
    stars(cr, rng, 90, y1=200, big=5)
    aurora(cr, rng, 0, 960, 170, 150)
    moon(cr, 840, 80, 20, col="#fff6d8")
    cloud(cr, 560, 120, 150, a=0.35, rng=rng)
    flock(cr, rng, 420, 70, n=5, size=8, col="#1f3a44", facing="left")
    hills(cr, rng, 280, 40, "#e6eef0", "#a8c4cc", bumps=3)
    far_firs(cr, rng, 300, 0, 960, (40, 80), "#2e5a5a", snow=True)
    house(cr, 120, 320, 100, 50, "#c9664a", "#3a3a44", windows=1, lit=True, smoke=True)
    church(cr, 300, 318, 90, 36, lit=True, style="red", wall="#f6f2ea")
    house(cr, 700, 318, 70, 38, "#e8c25a", "#5a3a44", windows=1, lit=True, chimney=True)
    ground(cr, 320, "#f2f6f6", "#b8d0d6", rng=rng, wave=3)
    # the frozen lake
    ellipse(cr, 480, 480, 560, 140); fs(cr, "#b8dce8", 1.8)
    ellipse(cr, 480, 480, 540, 126); setc(cr, "#cfe8f0"); cr.fill()
    # old skate tracks: loops and long curves cut into the ice, pale and blue
    for i in range(90):
        x = rng.uniform(60, 900)
        y = rng.uniform(380, 600)
        if ((x - 480) / 530) ** 2 + ((y - 480) / 124) ** 2 < 1:
            rx = rng.uniform(20, 90)
            cr.save(); cr.translate(x, y); cr.scale(1, 0.3 + 0.2 * rng.random())
            cr.arc(0, 0, rx, rng.uniform(0, 3), rng.uniform(3, 6)); cr.restore()
            setc(cr, "white" if i % 3 else "#8fb8cc", 0.7); cr.set_line_width(1.2); cr.stroke()
    snowbank(cr, rng)
    # reflections of the sky glow
    ellipse(cr, 480, 420, 300, 16); setc(cr, "#f6ecc0", 0.35); cr.fill()
    # the fresh tracks each skater leaves behind
    track(cr, [(60, 540), (130, 520), (200, 540), (250, 566)])            # teaching pair
    track(cr, [(70, 552), (140, 536), (196, 556), (238, 574)], 0.7)
    track(cr, [(180, 520), (260, 556), (330, 586), (380, 590)])            # the tumble
    track(cr, [(780, 470), (720, 500), (660, 520), (600, 540)])            # the one-leg glide
    track(cr, [(260, 470), (340, 486), (420, 494)], 0.7)                  # the couple
    track(cr, [(268, 478), (346, 492), (430, 500)], 0.7)
    track(cr, [(930, 520), (880, 560), (840, 586)], 0.8)                  # kick-sled runners
    track(cr, [(940, 528), (892, 566), (856, 592)], 0.8)
    # lantern poles with lights strung between them round the rink
    poles = [(160, 368), (360, 352), (600, 352), (800, 368)]
    for i in range(len(poles) - 1):
        (x0, y0), (x1, y1) = poles[i], poles[i + 1]
        string_lights(cr, x0, y0 - 100, x1, y1 - 100, 16, 10)
    for px, py in poles:
        limb(cr, [(px, py), (px, py - 104)], 4, "wood_dk", 1.2)
        lantern(cr, px, py - 100, 0.6, hanging=True)
        glow(cr, px, py - 80, 70, "warm", 0.45)
    # far skaters, each doing something of their own
    # a small pair hand in hand
    k = depth(404, 330, 600, 1.55)
    a = skater(person, cr, 290, 404, k, facing="right", coat="#c62f2b", hat="#f3e8cf", pose="glide",
               arms=((-20, -40), (22, -36)), scarf="#3a5a8c")
    skater(person, cr, 312, 406, k * 0.8, child=True, facing="right", coat="#e8c25a", hat="#c62f2b",
           pose="skate", grab=(a["rhand"], None), scarf="white", build=1.15)
    # a racer bent low with one arm swinging behind
    skater(person, cr, 650, 402, depth(402, 330, 600, 1.55), facing="left", coat="#2f4a6a", hat="#e8c25a",
           legs=STRIDE, arms=((-30, -30), (10, -34)), lean=34, scarf="#c8802e", build=0.85)
    # an elf sweeping snow off the ice with a twig broom
    k = depth(430, 330, 600, 1.55)
    e = skater(elf, cr, 176, 430, k * 1.1, facing="right", coat="#5a8a5a", pose="sweep", cap="red")
    bx, by = e["rhand"][0] + 16, 430
    line(cr, e["lhand"][0] - 6, e["lhand"][1] - 6, bx, by - 4, "wood", 2.4)
    poly(cr, [(bx - 3, by - 6), (bx + 12, by - 2), (bx + 14, by + 1), (bx - 4, by + 1)])
    fs(cr, "#c8a060", 1.0)
    for i in range(4):
        circle(cr, bx + 16 + i * 5, by - 3 - (i % 2) * 3, 1.4); setc(cr, "white"); cr.fill()
    # a lady turning a pirouette, arms high, skirt flying
    k = depth(424, 330, 600, 1.55)
    skater(person, cr, 764, 424, k, facing="front", coat="#7a3a5a", skirt=True, hat="#f3efe6",
           arms="up", legs="tiptoe", scarf="#e8c25a", tilt=-8, build=1.2)
    snowman(cr, 52, 384, 0.42, scarf="#3a5a8c", hat="#c62f2b", broom=False)
    # a big sister hauls the littlest across the ice on a sledge
    k = depth(466, 330, 600, 1.55)
    sl = sledge(cr, 900, 468, 0.5, col="#3a6a8c", facing="left")
    person(cr, sl["seat"][0] + 4, sl["seat"][1], k * 0.8, child=True, facing="left", legs="sled",
           coat="#c62f2b", hat="#f3efe6", scarf="#e8c25a", arms="up", mouth="open")
    hz = skater(person, cr, 826, 468, k * 0.95, child=True, facing="left", coat="#6a5a8c", hat="#4f8f50",
                scarf="#c62f2b", pose="haul", build=0.9, turn="three")
    cr.move_to(*sl["rope"])
    cr.curve_to(sl["rope"][0] - 10, sl["rope"][1] + 2, hz["rhand"][0] + 10, hz["rhand"][1] + 6, *hz["rhand"])
    setc(cr, "ink"); cr.set_line_width(1.3); cr.stroke()
    grip(cr, hz, "rhand")
    # mid ground: a couple gliding arm in arm, his arm hooked through hers
    m = skater(person, cr, 492, 500, 0.86, facing="right", coat="#2f4a6a", hat="#3a3a44", pose="glide",
               arms=((-8, -36), (22, -44)), scarf="red", build=1.1, tilt=-8)
    skater(person, cr, 446, 494, 0.82, facing="right", coat="#8a4a7a", skirt=True, hat="#f3e8cf",
           legs="skate", arms=((-24, -44), (16, -40)), lean=12, scarf="gold", tilt=10,
           grab=(None, (m["lhand"][0] - 2, m["lhand"][1] - 6)))
    grip(cr, m, "lhand")
    # a lad whacking a ball along with a bent stick
    b = skater(person, cr, 600, 470, 0.62, child=True, facing="left", coat="#4f8f50", hat="#c62f2b",
               legs="skate", lean=28, arms=((4, -34), (16, -26)), scarf="white")
    line(cr, b["lhand"][0], b["lhand"][1], b["rhand"][0] - 16, 468, "wood_dk", 3)
    line(cr, b["rhand"][0] - 16, 468, b["rhand"][0] - 28, 470, "wood_dk", 4)
    circle(cr, b["rhand"][0] - 42, 466, 4); fs(cr, "#e86a2a", 1.0)
    # foreground: a mother skating backwards, holding her little one's hands for the first steps
    mom = skater(person, cr, 176, 568, 1.12, facing="right", coat="#b5442f", hat="#f3efe6",
                 scarf="#3a5a8c", legs="glide", lean=-4, arms=((18, -40), (26, -40)), tilt=10,
                 build=1.05)
    kid = skater(person, cr, 262, 574, 0.98, child=True, facing="left", coat="#e8c25a", hat="#3a6a8c",
                 scarf="#c62f2b", legs=WOBBLE, lean=14, mouth="o",
                 grab=((mom["rhand"][0] + 4, mom["rhand"][1] + 2), (mom["lhand"][0] + 10, mom["lhand"][1] + 4)))
    grip(cr, mom, "rhand")
    # a boy has sat down hard on the ice and laughs; his hat has flown off
    fallen_hat(cr, 334, 600, 1.0, "#5a8a5a", "white")
    skater(person, cr, 404, 588, 1.05, child=True, facing="right", coat="#3a5a8c", hair="#c98a4a",
           hat=None, scarf="#e8c25a", legs=SAT, lean=-22, tilt=-12, mouth="open",
           arms=((-26, -12), (18, -62)))
    for i in range(7):
        circle(cr, 380 + i * 9, 596 - (i % 3) * 4 - abs(i - 3) * 2, 1.8); setc(cr, "white"); cr.fill()
    # a girl sails past on one leg, arms out wide like wings
    skater(person, cr, 618, 556, 1.08, child=True, facing="left", coat="#c8802e", hat="#7a3a5a",
           scarf="#f3efe6", skirt=False, trousers="#5a3a5a", legs=ONE_LEG, arms=((-30, -52), (30, -54)),
           lean=20, tilt=-6, build=0.85, turn="three")
    stall(cr, 850, 520)
    # Grandpa pushes the kick-sled with Grandma on the seat, a rug over her knees
    ks = kick_sled(cr, 760, 596, 1.05)
    sx, sy = ks["seat"]
    gm = person(cr, sx + 2, sy, 0.94, facing="left", old=True, skirt=True, coat="#3a6a5a", hat="#c62f2b",
                scarf="#f3e8cf", legs="sit", arms=((6, -38), (14, -44)), glasses=True, mouth="open")
    poly(cr, [(sx + 10, sy - 12), (sx - 24, sy - 14), (sx - 30, sy - 8), (sx - 32, sy + 24),
              (sx - 8, sy + 22), (sx + 12, sy + 4)])
    fs(cr, "#c62f2b", 1.4)
    for i in range(3):
        line(cr, sx - 26 + i * 12, sy - 12, sx - 26 + i * 12, sy + 22, "#f3e8cf", 2)
    line(cr, sx - 30, sy + 2, sx + 10, sy - 2, "#f3e8cf", 2)
    for i in range(5):
        line(cr, sx - 30 + i * 5, sy + 23, sx - 31 + i * 5, sy + 29, "#c62f2b", 1.6)
    gx, gy = ks["grip"]
    gp = skater(person, cr, gx + 52, 598, 1.08, facing="left", old=True, coat="#5a4a3e", hat="#3a3a44",
                scarf="#c62f2b", legs=KICK, lean=16, glasses=False, build=1.15,
                grab=((gx + 2, gy + 2), (gx - 4, gy + 1)))
    grip(cr, gp, "lhand"); grip(cr, gp, "rhand")
    # the snowy near shore: a bench, boots and skates, a cocoa stand, the dog
    smooth(cr, [(-20, 608), (200, 600), (500, 618), (800, 606), (980, 612), (980, 640), (-20, 640)])
    fs(cr, "snow", 1.6)
    footprints = [(200 + i * 22, 626 + (i % 2) * 6) for i in range(6)]
    for fx, fy in footprints:
        ellipse(cr, fx, fy, 5, 2.2); setc(cr, "#b8d0d6"); cr.fill()
    cr.rectangle(30, 592, 140, 10); fs(cr, "wood", 1.4)
    for lx in (40, 150):
        cr.rectangle(lx, 602, 8, 30); fs(cr, "wood_dk", 1.2)
    e = elf(cr, 80, 592, 0.95, facing="right", legs="sit", arms="hold", coat="#8a5a6a", beard=True,
            tilt=16, lean=8)
    skates(cr, e["rhand"][0] - 4, e["rhand"][1] + 4, 0.8)
    penguin(cr, 146, 592, 0.5, facing="left")
    # the elf's own boots wait under the bench; the dog runs out along the shore to the fallen boy
    for bx in (84, 106):
        rrect(cr, bx, 606, 20, 18, 4); fs(cr, "#5a3a28", 1.2)
    ellipse(cr, 520, 621, 30, 4); setc(cr, "snow_sh", 0.7); cr.fill()
    dog(cr, 520, 620, 0.78, facing="left", fur="#c8a070")
    for (lx, ly) in ((160, 320), (360, 280), (600, 280), (800, 320)):
        light(cr, lx, ly, 160, "warm", 0.18)
    snowfall(cr, rng, 260, alpha=(0.5, 0.9))
