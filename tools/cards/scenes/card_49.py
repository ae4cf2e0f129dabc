"""A bright, cold afternoon, the sledging hill seen side on: the run drops steeply off the
summit, swings round the shoulder and comes out at us, and the elves' toboggan shoots off the
bottom past the grandmother cheering them in."""
import math
import cairo
from lib import *

NAME = "The sledging hill"


def toboggan(cr, x, y, ang, w=200, col="#b5442f"):
    """A long curled toboggan at (x, y) (its middle, on the slope), tilted by ang."""
    cr.save(); cr.translate(x, y); cr.rotate(ang)
    cr.move_to(-w / 2, -6); cr.line_to(w / 2 - 10, -6)
    cr.curve_to(w / 2 + 20, -6, w / 2 + 22, -40, w / 2 + 2, -40)
    cr.curve_to(w / 2 - 8, -40, w / 2 - 8, -30, w / 2 + 2, -28)
    cr.line_to(w / 2 + 6, -14); cr.line_to(-w / 2, -14); cr.close_path()
    fs(cr, col, 1.8)
    for k in range(5):
        line(cr, -w / 2 + 10 + k * w / 5, -14, -w / 2 + 10 + k * w / 5, -6, "ink", 1)
    cr.restore()


def kick_sled(cr, x, y, s=1.0):
    """A kicksled (sparkstøtting): a little wooden chair on two long steel runners with a tall
    handlebar at the back; (x, y) is the seat's foot on the snow."""
    cr.save(); cr.translate(x, y); cr.scale(s, s)
    for dy, a in ((-3, 0.7), (0, 1.0)):
        cr.move_to(-78, dy); cr.line_to(56, dy); cr.curve_to(74, dy, 78, dy - 16, 66, dy - 18)
        setc(cr, "ink"); cr.set_line_width(4.2); cr.stroke()
        cr.move_to(-78, dy); cr.line_to(56, dy); cr.curve_to(74, dy, 78, dy - 16, 66, dy - 18)
        setc(cr, "#9aa2ac", a); cr.set_line_width(2.2); cr.stroke()
    # the uprights and the handlebar
    for px in (-8, 38):
        line(cr, px, 0, px - 2, -32, "ink", 5); line(cr, px, 0, px - 2, -32, "#a8743e", 3)
    line(cr, -8, -34, -4, -64, "ink", 5); line(cr, -8, -34, -4, -64, "#a8743e", 3)
    line(cr, -4, -62, -26, -66, "ink", 5); line(cr, -4, -62, -26, -66, "#a8743e", 3)
    rrect(cr, -12, -38, 56, 8, 3); fs(cr, "#b5442f", 1.6)
    poly(cr, [(-10, -36), (-7, -60), (3, -60), (4, -36)]); fs(cr, "#b5442f", 1.4)
    cr.restore()


def draw(cr, rng):
    """The hill side on: the run drops steeply from the summit on the left and curves down
    towards us, and the big toboggan comes racing off the bottom of it right at the viewer."""
    set_light("right")
    sky(cr, "dawn")
    sun(cr, 800, 250, 46)
    rc = rng_for(5300 + 49)
    cloud(cr, 560, 90, 260, a=0.85, rng=rc)
    cloud(cr, 850, 60, 190, a=0.8, rng=rc)
    cloud(cr, 330, 40, 150, a=0.7, rng=rc)
    cloud(cr, 700, 170, 120, a=0.7, rng=rc)
    cloud(cr, 430, 196, 150, a=0.75, rng=rc)
    cloud(cr, 920, 190, 110, a=0.7, rng=rc)
    cloud(cr, 150, 40, 140, a=0.7, rng=rc)
    # the valley far below the summit: blue hills, a frozen lake, a red church among the woods
    hills(cr, rng, 318, 22, "#dfe6f2", "#bccbe0", x0=300, bumps=3)
    far_firs(cr, rng, 344, 300, 960, (18, 38), "#7f9aab", snow=True)
    ground(cr, 356, "#eef3f8", "#c8d4e2", x0=300, rng=rng, wave=2)
    ice(cr, 760, 372, 110, 9)
    church(cr, 600, 366, 50, 20, lit=False, style="red")
    for hx, hw, wall in ((880, 40, "#c9a35a"), (930, 32, "#b5442f")):
        house(cr, hx, 370, hw, 16, wall=wall, roof="#5a4a3e", windows=1, lit=False, lw=1.1)
    flock(cr, rng_for(5000 + 49), 610, 210, 6, 9, facing="left")
    # the flat below, beyond the hill's flank: a cooler, bluer snow than the sunlit face, with a
    # line of firs at the hill foot that the flank cuts across, so the hill stands in front
    vgrad(cr, 300, 372, 700, 300, [(0, "#d6e0ec"), (1, "#e6edf5")])
    snow_texture(cr, rng_for(6100 + 49), 420, 380, 960, 520)
    for k in range(3):
        smooth(cr, [(420, 420 + k * 22), (640, 410 + k * 30), (980, 430 + k * 26)], close=False)
        setc(cr, "#b9c8da", 0.9); cr.set_line_width(2.0); cr.stroke()
    for i, fx in enumerate((330, 372, 420, 456, 505, 540)):
        fir(cr, fx, 392 + (i % 2) * 6, 46 + (i * 13) % 22, col="#4f7a62")
    fence(cr, 560, 980, 448, h=28, col="#8a6a48", gap=30)
    # the hill itself, side on: a steep concave face from the summit down to the run-out
    prof = [(-30, 150), (40, 128), (120, 122), (190, 140), (270, 196), (350, 270), (430, 346),
            (510, 416), (600, 478), (720, 528), (860, 552), (990, 560)]
    smooth(cr, prof + [(990, 700), (-30, 700)]); fs(cr, "snow", 0)
    cr.save(); smooth(cr, prof + [(990, 700), (-30, 700)]); cr.clip()
    # soft blue hollows following the face, deeper towards the shady foot on the left
    for k, (dx, dy, a) in enumerate(((-60, 60, 0.22), (-130, 130, 0.18), (-210, 210, 0.14))):
        smooth(cr, [(x + dx, y + dy) for x, y in prof[:10]], close=False)
        setc(cr, "snow_sh", a); cr.set_line_width(34 - k * 6); cr.stroke()
    snow_texture(cr, rng_for(6000 + 49), 0, 140, 960, 640)
    # the run: it drops off the summit, swings left round the shoulder of the hill and then
    # sweeps out towards us, wider as it nears
    run = [(130, 124), (230, 176), (296, 250), (300, 320), (262, 390), (232, 448), (262, 500),
           (360, 540), (500, 578), (650, 614), (800, 652)]
    for k in range(len(run) - 1):
        w = 14 + k * 9
        path_track(cr, run[max(0, k - 1):k + 3], w, "#cfdbe9")
    for side in (-1, 1):
        pts = [(x + side * (4 + i * 4), y - side * (1 + i * 2)) for i, (x, y) in enumerate(run)]
        smooth(cr, pts, close=False); setc(cr, "#9fb2c8", 0.9); cr.set_line_width(2.2); cr.stroke()
    # the footpath back up the left of the face, trodden into steps
    footprints(cr, [(26 + k * 9, 560 - k * 40 + (k % 2) * 8) for k in range(10)], 1.0)
    cr.restore()
    # the flank turns away from the sun: a blue band just inside its edge gives it a body
    cr.save(); smooth(cr, prof + [(990, 700), (-30, 700)]); cr.clip()
    smooth(cr, [(x - 14, y + 16) for x, y in prof[2:10]], close=False)
    setc(cr, "snow_sh", 0.6); cr.set_line_width(30); cr.stroke()
    smooth(cr, [(x - 4, y + 5) for x, y in prof[2:10]], close=False)
    setc(cr, "#a9bcd3", 0.6); cr.set_line_width(8); cr.stroke()
    cr.restore()
    # the outline of the face, strong along the flank, melting into the run-out at its foot
    ink = hexc("ink")
    fade = cairo.LinearGradient(640, 0, 880, 0)
    fade.add_color_stop_rgba(0, ink[0], ink[1], ink[2], 1)
    fade.add_color_stop_rgba(1, ink[0], ink[1], ink[2], 0)
    smooth(cr, prof, close=False); cr.set_source(fade); cr.set_line_width(2.8); cr.stroke()
    # firs on the summit and down the far edge of the face
    fir(cr, 22, 132, 150, col="#2f5e40")
    fir(cr, 196, 146, 70, col="#3f6e4e")
    fir(cr, 238, 176, 56, col="#3f6e4e")
    fir(cr, 400, 330, 44, col="#3f6e4e")
    fir(cr, 140, 330, 90, col="#3f6e4e")
    fir(cr, 52, 420, 150, col="#2f5e40")
    bare_tree(cr, rng, 56, 300, 130, spread=0.8, depth=5)
    bush(cr, rng, 200, 276, 70, kind="sapling")
    bush(cr, rng, 190, 352, 70, kind="rock")
    # at the top: a boy waiting his turn with his sledge, waving the girl off, Pibbo beside him
    b = person(cr, 104, 128, 0.5, child=True, facing="right", coat="#c8802e", hat="#3f7fb0",
               arms="wave", scarf="white", mouth="open")
    sledge(cr, 66, 132, 0.34, col="#2f6a3c", facing="right")
    penguin(cr, 150, 128, 0.42, facing="right", pose="wave")
    # halfway down the drop: a girl on her sledge, nose down, plait and scarf streaming
    cx, cy = 246, 192
    for k in range(10):
        circle(cr, cx - 34 - rng.uniform(0, 30), cy - 26 - rng.uniform(0, 24), rng.uniform(1.5, 3.5))
        setc(cr, "white", 0.9); cr.fill()
    cr.save(); cr.translate(cx, cy); cr.rotate(0.62)
    person(cr, -4, -12, 0.62, child=True, facing="right", legs="sled", coat="#c62f2b", hat="#e8c25a",
           arms="hold", scarf="green", lean=-18, skirt=True, mouth="open", tilt=-20)
    sledge(cr, 0, 0, 0.6, col="#3f7fb0")
    cr.restore()
    # on the face beside the run, a little one rolls the base of a snowman up the slope
    ellipse(cr, 150, 478, 42, 6); setc(cr, "snow_sh", 0.5); cr.fill()
    smooth(cr, [(96, 486), (130, 480), (166, 474)], close=False)
    setc(cr, "#c6d3e3", 0.9); cr.set_line_width(9); cr.stroke()
    circle(cr, 178, 462, 20); fs(cr, "snow", 1.6)
    ellipse(cr, 184, 470, 12, 6); setc(cr, "snow_sh", 0.5); cr.fill()
    person(cr, 138, 484, 0.62, child=True, facing="right", coat="#8a5a9a", hat="#4f8f50", scarf="#e8c25a",
           legs="walk", lean=22, grab=((160, 458), (162, 468)), mouth="o")
    # lower on the bend, a lad hauling his sledge back up the footpath at the hill foot
    g = person(cr, 92, 604, 0.95, child=True, facing="left", coat="#4f8f50", hat="#c62f2b", pose="haul",
               scarf="#e8c25a", turn="three", look_back=True)
    s2 = sledge(cr, 170, 614, 0.66, col="#b5442f", facing="left")
    cr.move_to(*g["lhand"]); cr.line_to(*s2["rope"])
    setc(cr, "ink"); cr.set_line_width(1.6); cr.stroke()
    grip(cr, g, "lhand")
    # the toboggan crew racing off the bottom of the drop at us, snow flying off the curl
    tx, ty, ts, ta = 362, 546, 1.7, 0.265
    ca, sa = math.cos(ta), math.sin(ta)
    fx, fy = tx + ca * 190, ty + sa * 190      # the curled nose, throwing up snow
    ellipse(cr, tx + 20, ty + 4, 200, 12); setc(cr, "snow_sh", 0.35); cr.fill()
    for i in range(30):
        a = rng.uniform(-2.9, -1.2)
        r = rng.uniform(20, 90)
        circle(cr, fx + math.cos(a) * r * 0.8, fy - 6 + math.sin(a) * r * 0.7, rng.uniform(2, 6))
        setc(cr, "white", 0.92); cr.fill()
    for k in range(4):   # speed lines trailing back up the run
        bx, by = tx - ca * 200, ty - sa * 200 - 20 - k * 22
        line(cr, bx - ca * 70, by - sa * 70, bx, by, "snow_sh2", 2.4)
    cr.save(); cr.translate(tx, ty); cr.rotate(ta); cr.scale(ts, ts)
    elf(cr, -52, -14, 1.0, facing="right", legs="sled", grab=((-8, -44), (0, -40)), coat="#6d7f96",
        cap="#2f6a8a", cap_flop=-0.8, mouth="open", lean=14, tilt=-6, scarf="gold", build=1.25, beard=True)
    elf(cr, 0, -14, 0.86, facing="right", legs="sled", arms="up", coat="#8a5a6a",
        cap="red", cap_flop=-0.9, girl=True, lean=-14, tilt=-12, mouth="open", scarf="white")
    elf(cr, 58, -14, 0.74, facing="right", legs="sled", grab=((104, -30), (110, -36)), coat="#4f8f50",
        cap="#e8c25a", cap_flop=-0.8, mouth="o", lean=18, build=0.85, tilt=8)
    toboggan(cr, 14, 0, 0, 206)
    cr.restore()
    # out on the flat, two small ones finishing a snowman, and one trudging over with a sledge
    ellipse(cr, 880, 482, 48, 5); setc(cr, "snow_sh", 0.5); cr.fill()
    snowman(cr, 884, 482, 0.42, scarf="#3f7fb0", hat_kind="top", broom=False)
    person(cr, 926, 484, 0.44, child=True, facing="left", coat="#c62f2b", hat="#e8c25a", scarf="white",
           arms="reach", mouth="laugh")
    person(cr, 838, 486, 0.42, child=True, facing="right", coat="#4f8f50", hat="#8a5a9a", scarf="#c62f2b",
           arms="up", mouth="smile", skirt=True)
    ellipse(cr, 716, 472, 22, 3.5); setc(cr, "snow_sh", 0.5); cr.fill()
    w = person(cr, 710, 472, 0.42, child=True, facing="left", coat="#3f7fb0", hat="#c62f2b", pose="haul",
               scarf="#e8c25a", mouth="smile")
    s3 = sledge(cr, 752, 476, 0.3, col="#2f6a3c", facing="left")
    cr.move_to(*w["lhand"]); cr.line_to(*s3["rope"]); setc(cr, "ink"); cr.set_line_width(1.2); cr.stroke()
    grip(cr, w, "lhand")
    # a grandad has pushed his kicksled out on the run-out to watch, his grandchild in the seat
    kx, ky, ks = 690, 602, 0.9
    ellipse(cr, kx - 6, ky + 2, 96, 7); setc(cr, "snow_sh", 0.5); cr.fill()
    cr.save(); cr.translate(kx, 0); cr.scale(-1, 1); cr.translate(-kx, 0)
    kick_sled(cr, kx, ky, ks)
    person(cr, kx + 12 * ks, ky - 37 * ks, 0.62 * ks / 0.95, child=True, facing="right", legs="sit",
           coat="#3f7fb0", hat="#c62f2b", arms="up", scarf="white", mouth="open")
    person(cr, kx - 46 * ks, ky + 4 * ks, 0.72 * ks / 0.95, facing="right", old=True, coat="#5a4a3e",
           hat="bobble", legs="walk", lean=14, grab=((kx - 26 * ks, ky - 62 * ks), (kx - 20 * ks, ky - 62 * ks)),
           scarf="#b5442f", turn="three", mouth="open")
    cr.restore()
    # at the bottom, the grandmother who came to watch, cheering them in
    ellipse(cr, 862, 606, 34, 5); setc(cr, "snow_sh", 0.5); cr.fill()
    dog(cr, 800, 606, 0.55, facing="left", fur="#3a3a40", patch="#f2e6d2")
    person(cr, 862, 606, 0.8, facing="left", old=True, coat="#5a4a7e", hat="#c62f2b", pose="cheer",
           scarf="#e8c25a", skirt=True, mouth="open", turn="three")
    snowfall(cr, rng, 90, size=(1.2, 3), alpha=(0.5, 0.9))
