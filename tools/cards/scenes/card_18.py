"""In the farm dairy an old nisse churns butter while the cow watches over her stall partition
and the cat laps up a spilt pail."""
import math
import cairo
from lib import *
from lib_extra import strap_bell

NAME = "The elf churns butter"


def crock(cr, x, y, w=40, h=46, col="#d8c8a8", band="#4a6a9a"):
    """A salt-glazed stoneware crock standing at (x, y), with a blue band and a cloth lid."""
    smooth(cr, [(x - w * 0.42, y - h), (x - w / 2, y - h * 0.5), (x - w * 0.4, y), (x + w * 0.4, y),
                (x + w / 2, y - h * 0.5), (x + w * 0.42, y - h)]); fs(cr, col, 1.5)
    cr.rectangle(x - w * 0.47, y - h * 0.62, w * 0.94, h * 0.1); setc(cr, band); cr.fill()
    ellipse(cr, x, y - h, w * 0.44, w * 0.1); fs(cr, "#f2ede2", 1.3)
    line(cr, x - w * 0.44, y - h + 3, x + w * 0.44, y - h + 3, "red", 1.4)


def butter_mould(cr, x, y, d=30):
    """A round wooden butter stamp lying face out on its rim, carved with a star."""
    circle(cr, x, y - d / 2, d / 2); fs(cr, "#c8945a", 1.4)
    circle(cr, x, y - d / 2, d / 2 - 4); fs(cr, None, 1.0)
    star(cr, x, y - d / 2, d * 0.24, col="#a8743e", lw=0.9, shine=False)


def lapping_cat(cr, x, y, s=1.0, fur="#f2ede2"):
    """A cat crouched low with her chin down at a puddle, tongue out; nose at (x, y)."""
    cr.save(); cr.translate(x, y); cr.scale(s, s)
    limb(cr, [(-30, -4), (-16, -1)], 6, fur, 1.4)            # front legs folded under
    smooth(cr, [(-70, -26), (-100, -30), (-112, -46), (-104, -40), (-96, -30), (-78, -20)], close=False)
    setc(cr, "ink"); cr.set_line_width(9); cr.stroke()
    smooth(cr, [(-70, -26), (-100, -30), (-112, -46), (-104, -40), (-96, -30), (-78, -20)], close=False)
    setc(cr, fur); cr.set_line_width(6); cr.stroke()
    smooth(cr, [(-24, -10), (-40, -26), (-66, -28), (-80, -16), (-74, -2), (-36, 0)]); fs(cr, fur, 1.5)
    smooth(cr, [(-4, -6), (-8, -18), (-20, -22), (-30, -14), (-26, -2), (-12, 0)]); fs(cr, fur, 1.5)
    for ex in (-24, -12):
        poly(cr, [(ex - 5, -19), (ex, -28), (ex + 4, -19)]); fs(cr, fur, 1.3)
    cr.arc(-16, -12, 2.5, 0.2, math.pi - 0.2); setc(cr, "ink"); cr.set_line_width(1.2); cr.stroke()
    ellipse(cr, -5, -6, 2, 1.4); fs(cr, "#e58a8a", 0.8)
    ellipse(cr, -2, 0, 3, 2); fs(cr, "#e58a8a", 0.8)
    for dy in (-8, -5):
        line(cr, -4, dy, 8, dy - 3, "ink", 0.7)
    cr.restore()


def milking_stool(cr, x, y, s=1.0):
    """A three-legged milking stool, feet at y."""
    for lx, ex in ((-14, -22), (0, 2), (14, 22)):
        line(cr, x + lx * s, y - 30 * s, x + ex * s, y, "ink", 6 * s)
        line(cr, x + lx * s, y - 30 * s, x + ex * s, y, "wood_dk", 3.6 * s)
    ellipse(cr, x, y - 32 * s, 26 * s, 7 * s); fs(cr, "wood", 1.5)


def cheese(cr, x, y, w=70, col="#f0c860"):
    ellipse(cr, x, y - w * 0.32, w / 2, w * 0.12); fs(cr, shade(col, 1.1), 1.4)
    cr.rectangle(x - w / 2, y - w * 0.32, w, w * 0.3); fs(cr, col, 1.4)
    ellipse(cr, x, y - w * 0.02, w / 2, w * 0.12); fs(cr, col, 1.4)
    cr.rectangle(x - w / 2 + 1.5, y - w * 0.32, w - 3, w * 0.3); setc(cr, col); cr.fill()
    line(cr, x - w / 2, y - w * 0.32, x - w / 2, y - w * 0.02, "ink", 1.4)
    line(cr, x + w / 2, y - w * 0.32, x + w / 2, y - w * 0.02, "ink", 1.4)


def cheese_shelf(cr, y):
    """The ripening shelf: each cheese at its own stage, not four of the same."""
    # a big wheel, and a wedge cut from it lying in front
    cheese(cr, 654, y, 84, "#f0c860")
    poly(cr, [(612, y), (664, y), (664, y - 22)]); fs(cr, "#f8dc80", 1.4)
    line(cr, 664, y, 664, y - 22, "#e0a838", 3)
    for hx, hy, r in ((640, y - 5, 2.4), (652, y - 10, 1.8), (656, y - 3, 1.4)):
        circle(cr, hx, hy, r); fs(cr, "#d8a838", 0.6)
    # a block of brown whey cheese with the slicer left on top
    rrect(cr, 782, y - 40, 58, 40, 4); fs(cr, "#b0703a", 1.5)
    poly(cr, [(782, y - 40), (792, y - 48), (848, y - 48), (840, y - 40)]); fs(cr, "#c8844a", 1.3)
    poly(cr, [(840, y - 40), (848, y - 48), (848, y - 8), (840, y)]); fs(cr, "#94582c", 1.3)
    poly(cr, [(798, y - 46), (822, y - 46), (818, y - 42), (802, y - 42)]); fs(cr, "#d8dce2", 1.0)
    limb(cr, [(810, y - 44), (806, y - 60), (804, y - 70)], 4, "wood_dk", 1.1)


def byre_cow(cr):
    """The red-and-white cow in her stall, standing on the byre floor behind the partition: only
    her rump, back, neck and head show above the boards, turned towards the churning."""
    body = "#9a5a36"
    pts = [(14, 450), (10, 384), (16, 352), (34, 334), (70, 326), (128, 332), (172, 328),
           (206, 318), (236, 312), (262, 330), (258, 372), (244, 396), (230, 420), (224, 450)]
    smooth(cr, pts, t=0.35); fs(cr, body, 1.8)
    # white patches, kept on the hide
    cr.save(); smooth(cr, pts, t=0.35); cr.clip()
    smooth(cr, [(76, 346), (98, 338), (112, 350), (132, 348), (128, 372), (108, 390), (92, 378), (74, 382), (70, 362)])
    setc(cr, "#f2ede2"); cr.fill()
    smooth(cr, [(152, 366), (170, 356), (190, 372), (184, 396), (194, 420), (168, 440), (150, 420), (158, 400)])
    setc(cr, "#f2ede2"); cr.fill()
    smooth(cr, [(0, 392), (20, 384), (40, 398), (34, 420), (46, 440), (0, 440)]); setc(cr, "#f2ede2"); cr.fill()
    # round of the belly in shadow
    ellipse(cr, 110, 452, 140, 40); setc(cr, "#3a2418", 0.18); cr.fill()
    cr.restore()
    # bony hips and pin bone, ribs, the shoulder blade, the loose dewlap under the throat
    cr.move_to(52, 338); cr.curve_to(60, 346, 72, 346, 82, 340); setc(cr, "ink"); cr.set_line_width(1.3); cr.stroke()
    for k in range(3):
        cr.move_to(104 + k * 16, 396); cr.curve_to(108 + k * 16, 410, 110 + k * 16, 420, 108 + k * 16, 430)
        setc(cr, shade(body, 0.72)); cr.set_line_width(1.3); cr.stroke()
    cr.move_to(190, 336); cr.curve_to(198, 360, 200, 384, 192, 404); setc(cr, "ink"); cr.set_line_width(1.3); cr.stroke()
    smooth(cr, [(238, 392), (246, 404), (240, 424), (228, 446), (214, 446), (222, 420)]); fs(cr, body, 1.5)
    # the tail, hanging past the rump with a tuft
    cr.move_to(18, 344); cr.curve_to(6, 370, 14, 398, 8, 424)
    setc(cr, "ink"); cr.set_line_width(4.5); cr.stroke()
    cr.move_to(18, 344); cr.curve_to(6, 370, 14, 398, 8, 424)
    setc(cr, body); cr.set_line_width(2.4); cr.stroke()
    smooth(cr, [(8, 418), (2, 428), (6, 440), (12, 440), (14, 428)]); fs(cr, "#5a3420", 1.2)
    # the head, long and turned a little down towards the churn
    for hx, tx, ty in ((236, 224, 290), (262, 276, 288)):
        cr.move_to(hx - 5, 316); cr.curve_to(hx - 4, 300, tx - 4, ty + 8, tx, ty)
        cr.curve_to(tx + 4, ty + 10, hx + 5, 304, hx + 5, 318); cr.close_path(); fs(cr, "#efe4c8", 1.3)
    hd = [(232, 318), (250, 306), (270, 318), (300, 376), (304, 398), (286, 410), (268, 404), (254, 372)]
    smooth(cr, hd); fs(cr, body, 1.8)
    smooth(cr, [(248, 312), (258, 316), (280, 366), (276, 382), (266, 370)]); fs(cr, "#f2ede2", 0)
    ellipse(cr, 288, 396, 18, 15); fs(cr, "#e8a2a0", 1.5)
    for nx in (282, 296):
        ellipse(cr, nx, 398, 2.6, 3.6); fs(cr, "#6a3a3a", 0)
    cr.move_to(276, 408); cr.curve_to(284, 412, 294, 412, 300, 406); setc(cr, "ink"); cr.set_line_width(1.1); cr.stroke()
    # ears out sideways, the eye looking at the elf
    cr.move_to(238, 328); cr.curve_to(226, 322, 208, 326, 202, 336); cr.curve_to(212, 344, 228, 342, 240, 338)
    cr.close_path(); fs(cr, body, 1.4)
    cr.move_to(266, 326); cr.curve_to(278, 316, 294, 316, 300, 324); cr.curve_to(292, 334, 278, 336, 268, 336)
    cr.close_path(); fs(cr, body, 1.4)
    ellipse(cr, 286, 326, 8, 3.5); fs(cr, "#e8a2a0", 0)
    ellipse(cr, 262, 346, 5.5, 6.5); fs(cr, "white", 1.2)
    circle(cr, 264, 347, 3.2); fs(cr, "ink", 0)
    circle(cr, 265, 345.5, 1.1); fs(cr, "white", 0)
    line(cr, 256, 338, 266, 338, "ink", 1.0)
    # a bell on a strap round her neck, for Christmas
    strap_bell(cr, (224, 372, 236, 392, 250, 394, 262, 378), 244, 392, (12, 20), 16)


def draw(cr, rng):
    wall(cr, rng, 450, col="#f2efe4", pattern="sprig", accent="blue", panel=False)
    cr.rectangle(0, 360, 960, 90); fs(cr, "#5a7fb0", 0)
    line(cr, 0, 360, 960, 360, "blue_dk", 3)
    floor(cr, 450, "#b8946a", vanish=600)
    # a scatter of clean straw carried in from the stall
    for k in range(70):
        sx, sy = rng.uniform(0, 330), rng.uniform(512, 560) + rng.uniform(0, 1) ** 2 * 60
        a = rng.uniform(-0.6, 0.6)
        line(cr, sx, sy, sx + 16 * math.cos(a), sy + 6 * math.sin(a), rng.choice(["#e6c46a", "#d4a850", "#f0d890"]), 1.4)
    beams(cr, 0, "#6a4a30", posts=())
    # the byre end of the dairy: a small window, the yoke on its pegs, and the cow standing in
    # her stall behind a low plank partition, head over the top to see what the churning is about
    room_window(cr, rng, 40, 96, 120, 110, kind="day", frame="#f3e8cf", curtains=None, houses=False)
    # a peg rail on the wall; the yoke rests across two pegs and hangs from a nail by a cord
    cr.rectangle(164, 252, 156, 12); fs(cr, "wood_dk", 1.5)
    for nx in (172, 312):
        circle(cr, nx, 258, 1.8); fs(cr, "ink", 0)
    line(cr, 244, 190, 230, 226, "#8a6a48", 1.6); line(cr, 244, 190, 260, 224, "#8a6a48", 1.6)
    circle(cr, 244, 189, 3); fs(cr, "#6a6e78", 1.0)
    yoke = [(176, 236), (210, 224), (250, 222), (290, 226), (312, 240)]
    smooth(cr, yoke, close=False); setc(cr, "ink"); cr.set_line_width(11); cr.stroke()
    smooth(cr, yoke, close=False); setc(cr, "wood_lt"); cr.set_line_width(8); cr.stroke()
    for px, tip in ((206, (212, 236)), (286, (292, 238))):
        limb(cr, [(px, 258), tip], 6, "wood", 1.3)
        circle(cr, tip[0] + 1, tip[1] - 1, 4.2); fs(cr, "wood", 1.2)
    for cx in (184, 304):
        line(cr, cx, 240, cx, 272, "#6a6e78", 1.8)
        bucket(cr, cx, 306, 0.9, col="#a8744a")
    # the whole cow inside her stall: drawn a little smaller, anchored at the stall post
    cr.save(); cr.translate(300, 450); cr.scale(0.87, 0.87); cr.translate(-300, -450)
    byre_cow(cr)
    cr.restore()
    cr.rectangle(0, 440, 300, 66); fs(cr, "#8a5a38", 2)
    line(cr, 0, 472, 300, 472, "wood_dk", 1.4)
    cr.rectangle(-4, 432, 312, 12); fs(cr, "#6a4428", 1.8)
    cr.rectangle(292, 426, 16, 82); fs(cr, "#6a4428", 1.6)
    wreath(cr, 160, 474, 20)
    # shelves with cheeses and jugs, a window
    shelf(cr, rng, 700, 880, 150, ("pan", "basket"))
    cr.rectangle(600, 270, 260, 8); fs(cr, "wood", 1.6)
    for bx in (614, 846):
        poly(cr, [(bx - 4, 278), (bx + 4, 278), (bx, 296)]); fs(cr, "wood_dk", 1.2)
    cheese_shelf(cr, 270)
    paper_chain(cr, 250, 40, 960, 30, 30, ("red", "white", "green"))
    frame_picture(cr, rng, 560, 40, 80, 60, "ship")
    line(cr, 300, 40, 300, 50, "ink", 1)
    # copper pans hanging on a rail
    line(cr, 548, 175, 600, 175, "wood_dk", 4)
    for i, px in enumerate((556, 586)):
        line(cr, px, 175, px, 190, "ink", 1.2)
        circle(cr, px, 210, 18 - i * 4); fs(cr, "#c8783a", 1.4)
        line(cr, px, 192, px, 180, "#8a4a2a", 3)
    room_window(cr, rng, 340, 80, 160, 150, kind="day", curtains="#5a8a5a", houses=True, deco="heart")
    # low shelves along the panel: butter stamps and moulds, crocks, a round of new cheese
    cr.rectangle(340, 404, 170, 8); fs(cr, "wood", 1.5)
    for bx in (354, 496):
        poly(cr, [(bx - 4, 412), (bx + 4, 412), (bx, 430)]); fs(cr, "wood_dk", 1.2)
    butter_mould(cr, 376, 404, 30)
    crock(cr, 460, 404, 34, 38)
    cr.rectangle(800, 404, 150, 8); fs(cr, "wood", 1.5)
    for bx in (814, 936):
        poly(cr, [(bx - 4, 412), (bx + 4, 412), (bx, 430)]); fs(cr, "wood_dk", 1.2)
    jug(cr, 900, 404, 40, "white", "blue")
    # the churn and the nisse working the dasher
    # the old nisse churns: both fists round the dasher, leaning into the work
    probe = cairo.Context(cairo.ImageSurface(cairo.FORMAT_RGB24, 4, 4))
    hx, hy = churn(probe, 590, 614, 1.15, plunge=0.3)["handle"]
    e = elf(cr, 500, 614, 1.9, facing="right", legs="walk", lean=14, tilt=12, beard=True,
            coat="#7b8a9a", apron="white", mouth="o", grab=((hx - 2, hy + 16), (hx, hy + 2)))
    churn(cr, 590, 614, 1.15, plunge=0.3)
    grip(cr, e, "lhand"); grip(cr, e, "rhand")
    # flecks of cream and a drop of sweat
    for (fx, fy) in ((hx + 30, hy + 80), (hx + 40, hy + 66), (hx - 30, hy + 74), (hx + 24, hy + 56)):
        circle(cr, fx, fy, 3.2); fs(cr, "#fbf4dc", 1.0)
    hdx, hdy = e["head"]
    smooth(cr, [(hdx - 30, hdy - 18), (hdx - 26, hdy - 8), (hdx - 30, hdy - 4), (hdx - 34, hdy - 8)])
    fs(cr, "#cfe6f6", 1.0)
    # tall milk cans by the wall
    for i, (mx, k) in enumerate(((660, 1.0), (722, 0.78))):
        top = 520 - 100 * k
        poly(cr, [(mx - 22 * k, 520), (mx + 22 * k, 520), (mx + 22 * k, 520 - 50 * k), (mx + 12 * k, 520 - 70 * k),
                  (mx + 12 * k, top), (mx - 12 * k, top), (mx - 12 * k, 520 - 70 * k), (mx - 22 * k, 520 - 50 * k)])
        fs(cr, "#b8bcc4" if i == 0 else "#c8ccd0", 1.8)
        line(cr, mx - 22 * k, 520 - 30 * k, mx + 22 * k, 520 - 30 * k, "#8a8e98", 2)
        if i == 0:
            rrect(cr, mx - 15, top - 10, 30, 12, 4); fs(cr, "#9a9ea8", 1.6)
            cr.rectangle(mx - 22, 472, 44, 6); setc(cr, "red"); cr.fill()
        else:
            # lid off and a long-handled ladle hooked over the rim
            ellipse(cr, mx, top, 12 * k + 1, 3); fs(cr, "#fbf8ee", 1.3)
            limb(cr, [(mx + 4, top + 2), (mx + 18, top - 30), (mx + 24, top - 44)], 3, "#8a8e98", 1.0)
            cr.arc(mx + 26, top - 44, 5, math.pi, 2 * math.pi); fs(cr, None, 1.4)
            cr.rectangle(mx - 17, 482, 34, 5); setc(cr, "blue"); cr.fill()
    # the spilt pail and the cat making the most of it, the milking stool, crocks of cream
    milking_stool(cr, 60, 560, 1.1)
    bucket(cr, 60, 520, 0.9, milk=True)
    crock(cr, 330, 540, 40, 46, col="#cbb892", band="#7a3a2a")
    smooth(cr, [(150, 612), (190, 600), (248, 604), (270, 614), (240, 626), (180, 628)]); fs(cr, "#fbf8ee", 1.2)
    cr.save(); cr.translate(262, 598); cr.rotate(-1.35)
    bucket(cr, 0, 0, 1.3, milk=True)
    cr.restore()
    lapping_cat(cr, 166, 616, 1.1, fur="#d9883c")
    # a young helper hurries the next pail of cream to the churn, both hands on the bail
    pcx, pcy = 430, 598
    hp = elf(cr, 392, 632, 1.3, facing="right", legs="walk", lean=8, tilt=4, coat="#b8583a",
             cap="#3f6a48", grab=((pcx - 8, pcy - 30), (pcx + 6, pcy - 32)), mouth="o", beard=False)
    line(cr, pcx - 14, pcy - 8, pcx - 2, pcy - 32, "ink", 1.6); line(cr, pcx + 14, pcy - 8, pcx + 2, pcy - 32, "ink", 1.6)
    bucket(cr, pcx, pcy + 22, 1.0, milk=True)
    grip(cr, hp, "lhand"); grip(cr, hp, "rhand")
    # and a third kneels at the board patting the new butter into shape with two wooden paddles
    kp = elf(cr, 800, 598, 1.2, facing="left", legs="kneel", lean=18, tilt=10, coat="#6a5a8a",
             cap="#c8a040", grab=((744, 570), (720, 574)), mouth="smile", apron="#f0e6d6")
    rrect(cr, 700, 600, 140, 16, 4); fs(cr, "wood_lt", 1.6)
    # today's butter: a stamped pat, a tall block half wrapped in paper, a round with a curl cut off
    rrect(cr, 712, 578, 36, 22, 4); fs(cr, "#f6e08a", 1.4)
    star(cr, 730, 589, 7, col="#e8c860", lw=0.9, shine=False)
    rrect(cr, 760, 566, 30, 34, 4); fs(cr, "#f6e08a", 1.4)
    poly(cr, [(758, 584), (792, 580), (792, 600), (758, 600)]); fs(cr, "#f4f0e4", 1.3)
    line(cr, 758, 592, 792, 590, "#c8c0b0", 1.0)
    cr.arc(822, 590, 16, math.pi, 2 * math.pi); cr.line_to(838, 600); cr.line_to(806, 600); cr.close_path()
    fs(cr, "#f8e69a", 1.4)
    cr.move_to(808, 580); cr.curve_to(800, 572, 792, 580, 800, 586); setc(cr, "ink"); cr.set_line_width(4); cr.stroke()
    cr.move_to(808, 580); cr.curve_to(800, 572, 792, 580, 800, 586); setc(cr, "#f8e69a"); cr.set_line_width(2.4); cr.stroke()
    for (px, py), ang in ((kp["lhand"], 0.5), (kp["rhand"], -0.3)):
        cr.save(); cr.translate(px, py); cr.rotate(ang)
        rrect(cr, -4, -2, 8, 16, 3); fs(cr, "wood", 1.2)
        rrect(cr, -9, 12, 18, 14, 3); fs(cr, "wood_lt", 1.2)
        cr.restore()
    grip(cr, kp, "lhand"); grip(cr, kp, "rhand")
    e = elf(cr, 880, 630, 1.4, facing="left", arms=((-12, -30), (12, -22)), legs="walk", lean=-6,
            coat="#5a8a5a", girl=True, hair="#b0643a")
    bucket(cr, e["rhand"][0], e["rhand"][1] + 34, 0.9, milk=True)
    line(cr, e["rhand"][0] - 12, e["rhand"][1] + 14, e["rhand"][0], e["rhand"][1], "ink", 1.6)
    line(cr, e["rhand"][0] + 12, e["rhand"][1] + 14, e["rhand"][0], e["rhand"][1], "ink", 1.6)
    grip(cr, e, "rhand")
    penguin(cr, 110, 432, 0.5, facing="right")
    light(cr, 420, 170, 300, "#fff2d0", 0.18)
