"""In the green winter twilight the whole village skates on the frozen lake between lantern
poles: a family skates out in a chain with the littlest wobbling in the middle, a boy sits
down hard and laughs, a couple glides arm in arm, two lads knock a ball about and Grandma
watches from the cocoa stand."""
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
def skater(fig, cr, x, y, s, **kw):
    """Any figure on skates."""
    return fig(cr, x, y, s, skates=True, **kw)


def track(cr, pts, a=0.9):
    """A skate track cut into the ice behind a skater: a pale groove with a blue edge."""
    smooth(cr, pts, close=False)
    setc(cr, "#8fb8cc", a); cr.set_line_width(2.2); cr.stroke()
    smooth(cr, [(x + 1, y - 1) for x, y in pts], close=False)
    setc(cr, "white", a); cr.set_line_width(1.3); cr.stroke()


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
    track(cr, [(40, 540), (110, 530), (180, 556), (240, 578)])            # the family chain
    track(cr, [(60, 556), (130, 548), (190, 566), (236, 584)], 0.7)
    track(cr, [(780, 470), (720, 500), (660, 520), (600, 540)])            # the one-leg glide
    track(cr, [(260, 470), (340, 486), (420, 494)], 0.7)                  # the couple
    track(cr, [(268, 478), (346, 492), (430, 500)], 0.7)
    # lantern poles with lights strung between them round the rink
    poles = [(160, 368), (360, 352), (600, 352), (800, 368)]
    for i in range(len(poles) - 1):
        (x0, y0), (x1, y1) = poles[i], poles[i + 1]
        string_lights(cr, x0, y0 - 100, x1, y1 - 100, 16, 10)
    for px, py in poles:
        limb(cr, [(px, py), (px, py - 104)], 4, "wood_dk", 1.2)
        lantern(cr, px, py - 100, 0.6, hanging=True)
        glow(cr, px, py - 80, 70, "warm", 0.45)
    # far off on the left, by the sweeper: a lady turns a pirouette and a mother and her
    # little one stop hand in hand to watch her
    k = depth(416, 330, 600, 1.55)
    e = skater(elf, cr, 92, 424, k * 1.05, facing="right", coat="#5a8a5a", pose="sweep", cap="red")
    bx, by = e["rhand"][0] + 16, 424
    line(cr, e["lhand"][0] - 6, e["lhand"][1] - 6, bx, by - 4, "wood", 2.4)
    poly(cr, [(bx - 3, by - 6), (bx + 12, by - 2), (bx + 14, by + 1), (bx - 4, by + 1)])
    fs(cr, "#c8a060", 1.0)
    for i in range(4):
        circle(cr, bx + 16 + i * 5, by - 3 - (i % 2) * 3, 1.4); setc(cr, "white"); cr.fill()
    a = skater(person, cr, 214, 410, k, facing="right", coat="#2f5a4a", hat=None, hair="#3a2a22",
               hairstyle="bun", pose="glide", arms=((-20, -40), (22, -36)), scarf="#e8c25a", mouth="smile")
    skater(person, cr, 238, 414, k * 0.8, child=True, facing="right", coat="#e8c25a", hat="cap",
           pose="skate", grab=(a["rhand"], None), scarf=None, build=1.15, mouth="o")
    skater(person, cr, 316, 418, k * 1.02, facing="front", coat="#7a3a5a", skirt=True, hat="#f3efe6",
           arms="up", legs="tiptoe", scarf=None, tilt=-8, build=1.2, mouth="laugh")
    snowman(cr, 52, 384, 0.42, scarf="#3a5a8c", hat="#c62f2b", broom=False)
    # far right: a big sister hauls the littlest across the ice on a sledge
    k = depth(456, 330, 600, 1.55)
    sl = sledge(cr, 900, 458, 0.5, col="#3a6a8c", facing="left")
    person(cr, sl["seat"][0] + 4, sl["seat"][1], k * 0.8, child=True, facing="left", legs="sled",
           coat="#c62f2b", hat=None, hair="#e8c070", hairstyle="plaits", scarf="#e8c25a", arms="up",
           mouth="open")
    hz = skater(person, cr, 826, 458, k * 0.95, child=True, facing="left", coat="#6a5a8c", hat="#4f8f50",
                scarf=None, pose="haul", build=0.9, turn="three")
    cr.move_to(*sl["rope"])
    cr.curve_to(sl["rope"][0] - 10, sl["rope"][1] + 2, hz["rhand"][0] + 10, hz["rhand"][1] + 6, *hz["rhand"])
    setc(cr, "ink"); cr.set_line_width(1.3); cr.stroke()
    grip(cr, hz, "rhand")
    # mid ground: a couple gliding arm in arm, his arm hooked through hers; two lads knock a
    # ball between them with bent sticks just past them
    m = skater(person, cr, 650, 490, 0.8, facing="left", coat="#3a3a44", hat="cap", pose="glide",
               arms=((-8, -36), (22, -44)), scarf="red", build=1.1, tilt=8)
    skater(person, cr, 694, 484, 0.76, facing="left", coat="#8a4a7a", skirt=True, hat="#f3e8cf",
           legs="skate", arms=((-24, -44), (16, -40)), lean=12, scarf=None, tilt=-10,
           grab=(None, (m["lhand"][0] + 2, m["lhand"][1] - 6)))
    grip(cr, m, "lhand")
    for bxx, by0, fc, col, hat, hr in ((590, 420, "left", "#4f8f50", "#c62f2b", None),
                                        (470, 414, "right", "#c8802e", None, "#2a2220")):
        b = skater(person, cr, bxx, by0, 0.6, child=True, facing=fc, coat=col, hat=hat, hair=hr,
                   hairstyle="crop", legs="skate", lean=28, arms=((4, -34), (16, -26)),
                   scarf="white" if hat else "#3a5a8c", mouth="grin")
        dx = -1 if fc == "left" else 1
        line(cr, b["lhand"][0], b["lhand"][1], b["rhand"][0] + 16 * dx, by0 - 2, "wood_dk", 3)
        line(cr, b["rhand"][0] + 16 * dx, by0 - 2, b["rhand"][0] + 28 * dx, by0, "wood_dk", 4)
    circle(cr, 530, 418, 4); fs(cr, "#e86a2a", 1.0)
    # the heart of the picture, close in front: the family skates out in a chain, Mother at the
    # tail, the littlest on his first skates wobbling between her and his sister, Father leading
    # with his free arm swung out to keep them all in balance
    mum = skater(person, cr, 250, 574, 1.08, facing="right", coat="#b5442f", hat=None, hair="#7a4a28",
                 hairstyle="bun", scarf="#3a5a8c", pose="glide", arms=((-20, -40), (24, -36)),
                 build=1.05, mouth="laugh", tilt=6)
    kid = skater(person, cr, 326, 582, 0.95, child=True, facing="right", coat="#e8c25a", hat="#3a6a8c",
                 scarf="#c62f2b", legs=WOBBLE, lean=12, mouth="o", arms=((-22, -36), (22, -36)),
                 grab=((mum["rhand"][0] + 2, mum["rhand"][1] + 2), None))
    grip(cr, mum, "rhand")
    sis = skater(person, cr, 414, 578, 1.0, child=True, facing="right", coat="#3f7a6a", hat=None,
                 hair="#c98a4a", hairstyle="plaits", scarf="#f3efe6", skirt=True, pose="skate",
                 arms=((-22, -36), (24, -40)), look_back=True, mouth="smile", build=0.85,
                 grab=((kid["rhand"][0] + 2, kid["rhand"][1]), None))
    grip(cr, kid, "rhand")
    dad = skater(person, cr, 506, 572, 1.14, facing="right", coat="#2f4a6a", hat="#3a3a44", scarf="#c8802e",
                 pose="skate", lean=10, arms=((-26, -34), (30, -60)), build=1.12, mouth="grin",
                 grab=((sis["rhand"][0] + 2, sis["rhand"][1]), None))
    grip(cr, sis, "rhand")
    # on the right a boy has sat down hard on the ice and laughs; his hat has flown off
    fallen_hat(cr, 700, 604, 1.0, "#5a8a5a", "white")
    track(cr, [(560, 560), (640, 580), (720, 592)], 0.8)
    skater(person, cr, 770, 594, 1.0, child=True, facing="left", coat="#3a5a8c", hair="#c98a4a",
           hat=None, scarf="#e8c25a", legs=SAT, lean=-22, tilt=12, mouth="laugh",
           arms=((-26, -12), (18, -62)))
    for i in range(7):
        circle(cr, 730 + i * 9, 600 - (i % 3) * 4 - abs(i - 3) * 2, 1.8); setc(cr, "white"); cr.fill()
    stall(cr, 850, 520)
    # Grandma has bought a cocoa and watches the fun from beside the stand
    gm = person(cr, 836, 604, 0.86, facing="left", old=True, skirt=True, coat="#3a6a5a", hat=None,
                scarf="#c62f2b", arms="hold", glasses=True, mouth="smile", turn="three")
    glass(cr, gm["rhand"][0], gm["rhand"][1] + 4, 12, "#6a3a22")
    grip(cr, gm, "rhand")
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
