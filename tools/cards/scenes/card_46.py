"""In the green winter twilight the whole village skates on the frozen lake between lantern
poles: children hand in hand, an elf pushing a chair sled, another wobbling on his first skates."""
from lib import *
from lib_extra import skates, string_lights

NAME = "Skating on the lake"


def skater(fig, cr, x, y, s, **kw):
    """Any figure on skates."""
    return fig(cr, x, y, s, skates=True, **kw)


def draw(cr, rng):
    sky(cr, "green twilight", 0, 330, cols=("#1f4a5a", "#6a9a9a", "#f0e0a0"))
    stars(cr, rng, 90, y1=200, big=5)
    aurora(cr, rng, 0, 960, 170, 150)
    moon(cr, 840, 80, 20, col="#fff6d8")
    hills(cr, rng, 280, 40, "#e6eef0", "#a8c4cc", bumps=3)
    far_firs(cr, rng, 300, 0, 960, (40, 80), "#2e5a5a", snow=True)
    house(cr, 120, 320, 100, 50, "#c9664a", "#3a3a44", windows=1, lit=True, smoke=True)
    church(cr, 300, 318, 90, 36, lit=True)
    ground(cr, 320, "#f2f6f6", "#b8d0d6", rng=rng, wave=3)
    # the frozen lake
    ellipse(cr, 480, 480, 560, 140); fs(cr, "#b8dce8", 1.8)
    ellipse(cr, 480, 480, 540, 126); setc(cr, "#cfe8f0"); cr.fill()
    # skate tracks: loops and long curves cut into the ice, pale and blue
    for i in range(120):
        x = rng.uniform(60, 900)
        y = rng.uniform(380, 600)
        if ((x - 480) / 530) ** 2 + ((y - 480) / 124) ** 2 < 1:
            rx = rng.uniform(20, 90)
            cr.save(); cr.translate(x, y); cr.scale(1, 0.3 + 0.2 * rng.random())
            cr.arc(0, 0, rx, rng.uniform(0, 3), rng.uniform(3, 6)); cr.restore()
            setc(cr, "white" if i % 3 else "#8fb8cc", 0.85); cr.set_line_width(1.4); cr.stroke()
    # reflections of the sky glow
    ellipse(cr, 480, 420, 300, 16); setc(cr, "#f6ecc0", 0.35); cr.fill()
    # lantern poles with lights strung between them round the rink
    poles = [(160, 400), (360, 360), (600, 360), (800, 400)]
    for i in range(len(poles) - 1):
        (x0, y0), (x1, y1) = poles[i], poles[i + 1]
        string_lights(cr, x0, y0 - 100, x1, y1 - 100, 16, 10)
    for px, py in poles:
        limb(cr, [(px, py), (px, py - 104)], 4, "wood_dk", 1.2)
        lantern(cr, px, py - 100, 0.6, hanging=True)
        glow(cr, px, py - 80, 70, "warm", 0.45)
    # far skaters, smaller towards the far shore
    for i, (x, y, c) in enumerate(((300, 408, "#c62f2b"), (340, 412, "#3a5a8c"), (640, 404, "#e8c25a"),
                                   (180, 430, "#5a8a5a"), (760, 426, "#7a3a5a"))):
        k = depth(y, 330, 600, 1.0)
        skater(person, cr, x, y, k, facing="right" if i % 2 == 0 else "left", coat=c, hat="bobble",
               pose="skate" if i % 2 else "glide", child=i == 1, skirt=i == 4)
    # a couple gliding hand in hand
    skater(person, cr, 590, 500, 1.0, facing="right", coat="#2f4a6a", hat="#3a3a44", pose="glide",
           arms=((-22, -44), (26, -42)), scarf="red")
    skater(person, cr, 520, 494, 0.98, facing="right", coat="#7a3a5a", skirt=True, hat="#f3e8cf",
           pose="skate", arms=((-20, -52), (34, -40)), scarf="gold")
    # children in a chain, each holding the next one's coat
    for i, (x, c) in enumerate(((200, "#c8802e"), (262, "#4f8f50"), (324, "#3a5a8c"))):
        skater(person, cr, x, 548 + i * 6, 0.95, child=True, facing="right", coat=c, hat="bobble",
               pose="skate" if i != 1 else "glide", arms=((-22, -44), (30, -40)), skirt=i == 0)
    # the elf on his first skates, arms flailing and about to sit down hard; his friend helps
    skater(elf, cr, 680, 566, 1.25, facing="left", arms="up", legs="crouch", lean=-22, tilt=-14,
           coat="#6d7f96", mouth="open", cap_flop=-1.0)
    h = skater(elf, cr, 790, 570, 1.2, facing="left", arms=((10, -40), (40, -50)), pose="glide",
               coat="#b0603a", girl=True)
    # the snowy near shore: a bench, boots and skates, a cocoa stand, the dog
    smooth(cr, [(-20, 600), (200, 590), (500, 610), (800, 596), (980, 604), (980, 640), (-20, 640)])
    fs(cr, "snow", 1.6)
    cr.rectangle(40, 584, 140, 10); fs(cr, "wood", 1.4)
    for lx in (50, 160):
        cr.rectangle(lx, 594, 8, 30); fs(cr, "wood_dk", 1.2)
    e = elf(cr, 100, 584, 1.0, facing="right", legs="sit", arms="hold", coat="#8a5a6a", beard=True,
            tilt=16, lean=8)
    skates(cr, e["rhand"][0] - 4, e["rhand"][1] + 4, 0.8)
    for bx in (200, 226):
        rrect(cr, bx, 612, 22, 18, 4); fs(cr, "#5a3a28", 1.2)
    skates(cr, 270, 630, 1.0)
    cr.rectangle(840, 520, 110, 80); fs(cr, "#a8322b", 1.6)
    poly(cr, [(830, 524), (895, 490), (960, 524)]); fs(cr, "snow", 1.6)
    cr.rectangle(850, 540, 90, 30); fs(cr, "#ffd98a", 1.2)
    pot(cr, 880, 570, 40, steam=True)
    for i in range(3):
        glass(cr, 910 + i * 12, 570, 12, "#6a3a22")
    dog(cr, 420, 634, 0.9, facing="left", fur="#c8a070")
    penguin(cr, 662, 612, 0.6, facing="left")
    bush(cr, rng, 720, 640, 110, berries="red")
    for (lx, ly) in ((160, 320), (360, 280), (600, 280), (800, 320)):
        light(cr, lx, ly, 160, "warm", 0.18)
    snowfall(cr, rng, 300, alpha=(0.5, 0.9))
