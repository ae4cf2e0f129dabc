"""As the polar sun sinks, Santa takes the reins of his old carved sleigh outside his log
house; the reindeer stamp in their harness while the elves load the very last parcels."""
import math
from lib import *
from lib_extra import string_lights, log_pile, stepladder
from lib_extra import deer

NAME = "Santa's sleigh"


def rose(cr, x, y, r, col="red"):
    """A painted rose in the old folk style: petals round a gold heart, two leaves."""
    for k in range(2):
        a = math.pi * (0.15 + k * 0.7)
        ellipse(cr, x + math.cos(a) * r * 1.4, y + math.sin(a) * r * 0.6, r * 0.8, r * 0.35)
        fs(cr, "green", 0.8)
    for k in range(5):
        a = k * 2 * math.pi / 5
        circle(cr, x + math.cos(a) * r * 0.55, y + math.sin(a) * r * 0.55, r * 0.55); fs(cr, col, 0.8)
    circle(cr, x, y, r * 0.4); fs(cr, "gold", 0.8)


def carved_sleigh(cr, x, y, s=1.0, body="#2f6a4a", trim="red"):
    """Santa's old carved sleigh, facing right: a cargo bed behind, the driving bench in
    front under a tall scroll dash, painted roses, iron runners curling up at the front.
    Returns anchors seat, bed (top of the cargo bed, left and right), front (trace hook)."""
    P = lambda px, py: (x + px * s, y + py * s)
    cr.save(); cr.translate(x, y); cr.scale(s, s)
    # runners
    for extra, col in ((3, "ink"), (0, "#3a3a44")):
        cr.move_to(-150, -4); cr.line_to(110, -4)
        cr.curve_to(150, -4, 168, -40, 150, -62); cr.curve_to(140, -74, 124, -64, 134, -54)
        setc(cr, col); cr.set_line_width(6 + extra); cr.set_line_cap(1); cr.stroke()
    for px in (-120, -60, 0, 60):
        cr.rectangle(px - 4, -30, 8, 26); fs(cr, "#5a3a20", 1.4)
    # cargo bed
    poly(cr, [(-146, -26), (-150, -86), (-20, -86), (-16, -26)]); fs(cr, shade(body, 0.85), 1.8)
    for k in range(1, 4):
        line(cr, -148, -26 - k * 15, -18, -26 - k * 15, shade(body, 0.7), 1.2)
    cr.rectangle(-152, -92, 136, 8); fs(cr, trim, 1.6)
    # seat box with the tall scrolled dash
    smooth(cr, [(-24, -26), (-30, -120), (-12, -132), (0, -112), (10, -72), (70, -72), (100, -100),
                (112, -138), (136, -146), (142, -124), (126, -118), (120, -92), (104, -46), (80, -26)],
           t=0.4)
    fs(cr, body, 1.8)
    cr.move_to(-22, -36); cr.curve_to(20, -32, 70, -32, 96, -40)
    setc(cr, "gold"); cr.set_line_width(4); cr.stroke()
    cr.move_to(116, -136); cr.curve_to(130, -144, 138, -132, 128, -126)
    setc(cr, "gold"); cr.set_line_width(3); cr.stroke()
    rose(cr, 40, -52, 9, trim)
    rose(cr, 104, -86, 6, "#e8c25a")
    rose(cr, -84, -52, 10, trim)
    for px in (-130, -40):
        circle(cr, px, -52, 4); fs(cr, "gold", 1.0)
    cr.restore()
    return {"seat": P(30, -72), "bed": (P(-146, -92), P(-20, -92)), "front": P(120, -40)}


def traces(cr, p, q):
    """A harness trace sagging from the sleigh's hook p to a reindeer's collar q."""
    (fx, fy), (cx, cy) = p, q
    cr.move_to(fx, fy); cr.curve_to(fx + 40, fy + 12, cx - 60, cy + 14, cx, cy)
    setc(cr, "gold_dk"); cr.set_line_width(2.4); cr.stroke()


def _bit(a):
    """Where the rein buckles on: the corner of the mouth, between the head and the nose."""
    (hx, hy), (nx, ny) = a["head"], a["nose"]
    return (hx + (nx - hx) * 0.55, hy + (ny - hy) * 0.55 + 4)


def _ring(a, s):
    """The rein ring on top of the belly band behind the shoulders."""
    bx, by = a["back"]
    return (bx - 14 * s, by + 1)


def lead_traces(cr, wheel, lead, s):
    """The leader's trace: from its collar back along its flank to the wheeler's breast."""
    cx, cy = lead["collar"]
    rx, ry = lead["rump"]
    wx, wy = wheel["chest"]
    mid = (rx + 16 * s, ry + 6 * s)
    cr.move_to(cx, cy); cr.curve_to(cx - 20 * s, cy + 10 * s, mid[0] + 30 * s, mid[1], *mid)
    cr.curve_to(mid[0] - 30 * s, mid[1], wx + 30, wy + 6, wx, wy)
    setc(cr, "gold_dk"); cr.set_line_width(2.4); cr.stroke()


def team_reins(cr, wheel, lead, scales, hand, which=("lead", "wheel")):
    """A pair of reins: each from its deer's bit back through the ring on its belly band; the
    leader's runs on through the wheeler's ring, and both go back side by side to Santa's fist."""
    col = "#5a2a1a"
    ws, ls = scales
    wr, lr = _ring(wheel, ws), _ring(lead, ls)
    hx, hy = hand
    runs = {"lead": (-2.0, [_bit(lead), lr, wr]), "wheel": (2.0, [_bit(wheel), wr])}
    for off, pts in (runs[w] for w in which):
        # the ring-to-hand run: a gentle sag, the two reins kept a hair apart
        (ex, ey) = pts[-1]
        ex, ey = ex, ey + off
        cr.move_to(*pts[0])
        for px, py in pts[1:-1]:
            cr.line_to(px, py + off * 0.5)
        cr.line_to(ex, ey)
        cr.curve_to(ex - (ex - hx) * 0.35, ey + 8, hx + (ex - hx) * 0.3, hy + off + 6, hx + 2, hy + off)
        setc(cr, col); cr.set_line_width(1.9); cr.set_line_cap(1); cr.set_line_join(1); cr.stroke()
    for (rx, ry) in ([wr, lr] if "lead" in which else [wr]):
        circle(cr, rx, ry - 1, 3.2); setc(cr, "ink"); cr.set_line_width(2.6); cr.stroke()
        circle(cr, rx, ry - 1, 3.2); setc(cr, "gold"); cr.set_line_width(1.4); cr.stroke()


def draw(cr, rng):
    set_light("right")
    # the last of the polar sun: a huge orange disc sinking behind the fells
    sky(cr, "polar", 0, 400, cols=("#233766", "#c0687a", "#f6c070"))
    stars(cr, rng, 140, y1=200, big=8)
    aurora(cr, rng, 0, 960, 130, 120, cols=("#7ef0b0", "#c890f0"))
    sun(cr, 700, 330, 80, "#ffc070")
    # a skein of geese flying home over the fells into the last light
    for k, (gx, gy) in enumerate([(560, 190), (586, 202), (612, 214), (586, 180), (612, 170), (640, 226)]):
        sz = 10 - k * 0.4
        cr.move_to(gx - sz, gy - sz * 0.4); cr.curve_to(gx - sz * 0.5, gy - sz * 0.8, gx - 1, gy - 2, gx, gy)
        cr.curve_to(gx + 1, gy - 2, gx + sz * 0.5, gy - sz * 0.8, gx + sz, gy - sz * 0.4)
        setc(cr, "#3a2a3a"); cr.set_line_width(2); cr.set_line_cap(1); cr.stroke()
    poly(cr, [(-20, 360), (140, 300), (260, 330), (420, 290), (600, 340), (760, 300), (980, 340), (980, 380),
              (-20, 380)])
    fs(cr, "#f2d6c8", 1.2, ink="#b07868")
    hills(cr, rng, 360, 40, "#fbeee4", "#e6c4b4", bumps=2)
    far_firs(cr, rng, 370, 0, 960, (30, 70), "#7a4a5a", snow=True)
    # Santa's log house with a lit porch on the left
    house(cr, 150, 420, 260, 130, "#8a5a34", "#5a3a2a", windows=2, smoke=True, wreath=True,
          curtains="red", candles=True, door_col="#2f6a3c", chimney_over=True)
    string_lights(cr, 20, 300, 280, 300, 12, 14)
    ground(cr, 420, "#fdf4ec", "#e8cfc0", rng=rng, wave=4)
    for x in range(560, 960, 60):
        poly(cr, [(x, 440), (x + 16, 440), (x - 120, 500), (x - 150, 500)]); setc(cr, "#e0bcb0", 0.35); cr.fill()
    log_pile(cr, 320, 444, 3, r=12)
    penguin(cr, 322, 386, 0.46, facing="right")
    # the old elf at the door ticks the last names off the list
    e0 = elf(cr, 92, 444, 0.9, facing="right", arms="read", coat="#8a5a6a", beard=True, cap="red_dk",
             tilt=10)
    scroll(cr, e0["rhand"][0] + 4, e0["rhand"][1] + 14, 20, 32, 0.15)
    grip(cr, e0, "rhand")
    fir(cr, 950, 440, 160)
    # the team stands in two pairs abreast, the way a sleigh is really put to: the wheelers
    # right at the dash, the leaders in front of them, each far deer half a step up the slope
    # behind its partner so every head and every trace can be followed
    far = [dict(x=668, y=556, s=0.84, legs="walk", head="up", body="#7a4e30", style=1, antlers=0.95,
                build=1.05),
           dict(x=846, y=552, s=0.8, legs="stamp", head="call", body="#b88a60", style=2, antlers=1.1,
                mouth=True, build=0.9)]
    near = [dict(x=604, y=610, s=1.04, legs="stand", head="nod", body="#8a5b36", style=0, antlers=0.85,
                 blanket="#3a6a9a", build=1.15),
            dict(x=792, y=606, s=0.98, legs="walk", head="reach", body="#5e3c24", style=0, antlers=0.8,
                 red_nose=True, build=0.95)]
    fa = [deer(cr, facing="right", harness="red", **d) for d in far]
    sl_x, sl_y = 372, 586
    hook = (sl_x + 120, sl_y - 40)
    traces(cr, (hook[0], hook[1] - 6), fa[0]["collar"])
    lead_traces(cr, fa[0], fa[1], far[1]["s"])
    sl = carved_sleigh(cr, sl_x, sl_y, 1.0)
    bl, br = sl["bed"]
    # the load: sacks and parcels heaped on the cargo bed
    sack(cr, bl[0] + 30, bl[1] + 6, 0.7, col="#9a6a3a", toys=True)
    sack(cr, bl[0] + 88, bl[1] + 6, 0.62, col="#b0825a", toys=False)
    present(cr, bl[0] + 60, bl[1] - 40, 40, 32, "blue_lt", "red")
    present(cr, bl[0] + 104, bl[1] - 52, 30, 26, "gold", "green")
    # Santa on his bench, reins in hand
    s = santa(cr, sl["seat"][0], sl["seat"][1], 1.0, facing="right", legs="sit", arms=((22, -36), (30, -40)),
              tilt=-6)
    # the far pair's reins run just above the near pair's, into Santa's back fist
    team_reins(cr, fa[0], fa[1], [d["s"] for d in far], s["lhand"], ("lead",))
    deer(cr, facing="right", harness="red", **far[0])
    team_reins(cr, fa[0], fa[1], [d["s"] for d in far], s["lhand"], ("wheel",))
    grip(cr, s, "lhand")
    na = [deer(cr, facing="right", harness="red", **d) for d in near]
    traces(cr, sl["front"], na[0]["collar"])
    lead_traces(cr, na[0], na[1], near[1]["s"])
    team_reins(cr, na[0], na[1], [d["s"] for d in near], s["rhand"], ("lead",))
    deer(cr, facing="right", harness="red", **near[0])
    team_reins(cr, na[0], na[1], [d["s"] for d in near], s["rhand"], ("wheel",))
    grip(cr, s, "rhand")
    # an elf up on the load takes the last parcel handed up from a stepladder
    stepladder(cr, 194, 612, 548, 60)
    px, py = 238, 478
    e_low = elf(cr, 192, 546, 1.0, facing="right", tilt=-18, coat="#4f8f50", mouth="o", lean=-6,
                grab=((px - 12, py - 6), (px - 4, py)))
    e_top = elf(cr, bl[0] + 66, bl[1] + 2, 0.86, facing="left", lean=8, coat="#b0603a", girl=True,
                grab=((px + 20, py - 30), (px + 16, py - 38)))
    present(cr, px, py, 42, 38, "red", "gold")
    for e, h in ((e_top, "lhand"), (e_top, "rhand"), (e_low, "lhand"), (e_low, "rhand")):
        grip(cr, e, h)
    # another elf hauls a sledge full of parcels over from the house
    sd = sledge(cr, 58, 628, 0.9, col="#7a3328", load=["gold", "blue_lt", "green", "red"])
    eh = elf(cr, 150, 632, 1.08, facing="right", pose="haul", coat="#6d7f96", cap="#2f6a3c")
    cr.move_to(*sd["rope"]); cr.curve_to(sd["rope"][0] + 20, sd["rope"][1] + 10, eh["lhand"][0] - 20,
                                         eh["lhand"][1] + 8, *eh["lhand"])
    setc(cr, "#6a4a2a"); cr.set_line_width(2); cr.stroke()
    grip(cr, eh, "lhand"); grip(cr, eh, "rhand")
    # the harness elf with a lantern buckles the lead reindeer's belly band
    e2 = elf(cr, 716, 638, 1.06, facing="right", legs="kneel", arms=((12, -40), (24, -54)), coat="#8a4a5a",
             lean=8)
    lantern(cr, e2["lhand"][0], e2["lhand"][1] + 4, 0.6)
    glow(cr, e2["lhand"][0], e2["lhand"][1], 80, "warm", 0.4)
    present_pile(cr, rng, 920, 636, n=3, size=34)
    snowfall(cr, rng, 320, size=(1.2, 3.4), alpha=(0.5, 0.95))
