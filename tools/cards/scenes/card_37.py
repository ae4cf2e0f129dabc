"""As the polar sun sinks, Santa loads his old carved sleigh himself outside the log house: an
elf brings the parcels out of the door, Santa swings each one up, and the elf girl up on the load
stows it, under the new moon and the last geese going south, while the team already stands harnessed in front, stamping to be off."""
import math
from lib import *
from lib_extra import string_lights, log_pile, tiered_cloud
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


def carved_sleigh(cr, x, y, s=1.0, body="#d9a23a", trim="#c0392b"):
    """Santa's old carved sleigh, ochre paint worn soft, facing right: a cargo bed behind, the driving bench in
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
    # a rounded high back behind the bench, the dash sweeping up in front into a scroll that
    # curls back towards the driver, as the old carvers did
    cr.move_to(-24, -26); cr.curve_to(-30, -50, -36, -80, -36, -110)
    cr.curve_to(-40, -140, -10, -154, 2, -134)
    cr.curve_to(8, -114, 10, -90, 16, -72); cr.line_to(64, -72)
    cr.curve_to(92, -74, 112, -96, 120, -122)
    cr.curve_to(124, -142, 150, -142, 148, -120)
    cr.curve_to(146, -88, 128, -50, 100, -30); cr.line_to(84, -26); cr.close_path()
    fs(cr, body, 1.8)
    # the worn red cushions on the bench and against the back
    rrect(cr, 10, -86, 60, 15, 6); fs(cr, trim, 1.4)
    cr.move_to(6, -128); cr.curve_to(18, -120, 18, -96, 14, -84); cr.line_to(4, -84)
    cr.curve_to(6, -100, 4, -118, -2, -130); cr.close_path(); fs(cr, shade(trim, 0.85), 1.4)
    # carved scrolls on the dash and the back, picked out in gold
    for cx_, cy_, r_ in ((134, -124, 8), (-18, -134, 8)):
        cr.move_to(cx_ + r_, cy_)
        for k in range(1, 30):
            t = k * 0.36
            rr = r_ * (1 - k / 34.0)
            cr.line_to(cx_ + rr * math.cos(t), cy_ + rr * math.sin(t))
        setc(cr, "gold"); cr.set_line_width(2.6); cr.stroke()
    cr.move_to(-4, -62); cr.curve_to(30, -58, 90, -62, 118, -86)
    setc(cr, shade(body, 0.75)); cr.set_line_width(1.6); cr.stroke()
    cr.move_to(-22, -36); cr.curve_to(20, -32, 70, -32, 96, -40)
    setc(cr, "gold"); cr.set_line_width(4); cr.stroke()

    rose(cr, 40, -52, 9, trim)
    rose(cr, 104, -58, 7, "#e8c25a")
    rose(cr, -84, -52, 10, trim)
    for px in (-130, -40):
        circle(cr, px, -52, 4); fs(cr, "gold", 1.0)
    cr.restore()
    return {"seat": P(30, -72), "bed": (P(-146, -92), P(-20, -92)), "front": P(120, -40)}


def draw(cr, rng):
    set_light("left")
    # the last of the polar sun: a huge orange disc sinking behind the fells
    sky(cr, "polar", 0, 420, cols=("#233766", "#c0687a", "#f6c070"))
    stars(cr, rng, 120, y1=200, big=7)
    # the evening star, first and brightest, low in the west over the team
    twinkle(cr, 404, 44, 10, "#fffbe8")
    # long dusk clouds, lit gold and rose from underneath by the sinking sun
    tiered_cloud(cr, rng_for(3701), 190, 120, 250, "#f6d8c8", "#ffc890", "#8a6a8a", a=0.85)
    tiered_cloud(cr, rng_for(3702), 640, 70, 210, "#f2d2cc", "#ffc08a", "#7a5e88", a=0.8)
    tiered_cloud(cr, rng_for(3703), 560, 214, 150, "#fbdcc4", "#ffd08a", "#a8708a", a=0.85)
    sun(cr, 560, 352, 84, "#ffc070")
    # wild geese flying south over the fells, one skein near and one far
    flock(cr, rng_for(3704), 250, 176, n=9, size=19, col="#3a2a3a", facing="left")
    flock(cr, rng_for(3706), 520, 132, n=6, size=9, col="#4a3a4a", facing="left")
    poly(cr, [(-20, 350), (160, 290), (300, 318), (460, 282), (640, 330), (800, 288), (980, 326), (980, 400),
              (-20, 400)])
    fs(cr, "#f2d6c8", 1.2, ink="#b07868")
    hills(cr, rng, 380, 26, "#fbeee4", "#e6c4b4", bumps=2)
    far_firs(cr, rng, 396, 0, 960, (30, 64), "#7a4a5a", snow=True)
    # Santa's log house on the right, its door open and lit
    house(cr, 830, 452, 260, 160, "#8a5a34", "#5a3a2a", windows=2, smoke=True, wreath=True,
          curtains="red", candles=True, door_col="#2f6a3c", chimney_over=True)
    string_lights(cr, 702, 292, 958, 292, 11, 12)
    fir(cr, 30, 446, 230)
    fir(cr, 640, 430, 210)
    fir(cr, 102, 430, 150)
    ground(cr, 430, "#fdf4ec", "#e8cfc0", rng=rng, wave=4)
    # the trodden path from the door, the sleigh's old track, and the long shadows of the low sun
    path_track(cr, [(840, 478), (780, 540), (700, 600), (640, 640)], 56, "#ecd2c4")
    for x in range(-40, 960, 70):
        poly(cr, [(x, 476), (x + 16, 476), (x + 150, 546), (x + 120, 546)]); setc(cr, "#e0bcb0", 0.3); cr.fill()
    for dy in (0, 26):
        cr.move_to(620, 600 + dy * 0.3); cr.curve_to(500, 604 + dy, 300, 606 + dy, 0, 612 + dy)
        setc(cr, "#e6c6b8", 0.8); cr.set_line_width(4); cr.stroke()
    footprints(cr, [(800, 512), (772, 534), (742, 554), (712, 572), (682, 590)], 1.4, "#e0bcb0")
    log_pile(cr, 672, 458, 3, r=11)

    # the sleigh, side on, bound for the left; its cargo bed towards the house
    SX, SY, SS = 476, 598, 1.0
    ellipse(cr, SX, SY + 4, 168 * SS, 11); setc(cr, "#d9b4a6", 0.75); cr.fill()
    cr.save(); cr.translate(SX, 0); cr.scale(-1, 1); cr.translate(-SX, 0)
    sl = carved_sleigh(cr, SX, SY, SS)
    cr.restore()
    # mirrored: the bed now lies on the right of the seat, the trace hook on the left
    (b0x, b0y), (b1x, b1y) = sl["bed"]
    bed_l, bed_r, bed_y = 2 * SX - b1x, 2 * SX - b0x, b0y
    seat = (2 * SX - sl["seat"][0], sl["seat"][1])
    hook = (2 * SX - sl["front"][0], sl["front"][1])
    dash = (SX - 128 * SS, SY - 120 * SS)

    # the team stands harnessed in front, facing the road: the far one stamping to be off, the near
    # one with its head down in the tub of moss set out for them
    def trace(a, col, s_):
        """A trace from the collar along the near flank, past the rump and on to the sleigh's hook."""
        (cx, cy), (rx, ry) = a["collar"], a["rump"]
        fy = ry + 12 * s_
        cr.move_to(cx - 2 * s_, cy + 8 * s_)
        cr.curve_to(cx + (rx - cx) * 0.3, fy + 2 * s_, cx + (rx - cx) * 0.7, fy, rx + 4 * s_, fy + 1 * s_)
        cr.curve_to(rx + (hook[0] - rx) * 0.4, fy + 14, hook[0] - 30, hook[1] + 4, *hook)
        setc(cr, "ink"); cr.set_line_width(4.4); cr.set_line_cap(1); cr.stroke_preserve()
        setc(cr, col); cr.set_line_width(2.6); cr.stroke()
        circle(cr, cx + (rx - cx) * 0.5, fy + 1.5 * s_, 2.6); fs(cr, "gold", 0.9)

    FX, FY, FS = 244, 566, 1.34
    ellipse(cr, FX, FY + 2, 92, 8); setc(cr, "#d9b4a6", 0.6); cr.fill()
    far = deer(cr, FX, FY, FS, facing="left", body="#a8784e", legs="stamp", head="up", style=2,
               antlers=0.9, harness="#2f6a3c", build=0.95)
    trace(far, "#2f6a3c", FS)
    NX, NY, NS = 178, 624, 1.5
    ellipse(cr, NX, NY + 2, 110, 10); setc(cr, "#d9b4a6", 0.75); cr.fill()
    near = deer(cr, NX, NY, NS, facing="left", body="#7a5030", legs="walk", head="down", style=1,
                antlers=1.0, harness="red", build=1.05)
    trace(near, "#9a2a22", NS)
    # the tub of reindeer moss set down for the team, the near one's muzzle deep in it
    TX = near["nose"][0] + 6
    ellipse(cr, TX, 640, 40, 6); setc(cr, "#d9b4a6", 0.75); cr.fill()
    poly(cr, [(TX - 30, 606), (TX + 30, 606), (TX + 24, 638), (TX - 24, 638)]); fs(cr, "#8a5a34", 1.6)
    for yy in (614, 628):
        line(cr, TX - 28, yy, TX + 28, yy, "#3a3a44", 2.2)
    smooth(cr, [(TX - 30, 606), (TX - 22, 594), (TX - 8, 596), (TX + 10, 590), (TX + 26, 596), (TX + 32, 606)])
    fs(cr, "#b4bf98", 1.2)
    for k in range(26):
        mx, my = rng.uniform(TX - 24, TX + 26), rng.uniform(582, 606)
        for j in range(3):
            a_ = -math.pi / 2 + (j - 1) * 0.6
            line(cr, mx, my, mx + 5 * math.cos(a_), my + 5 * math.sin(a_), ("#dfe6cc", "#8f9f78")[k % 2], 1.1)
    for (mx, my) in ((150, 630), (364, 630)):
        smooth(cr, [(mx - 8, my), (mx - 4, my - 6), (mx + 4, my - 7), (mx + 9, my)]); fs(cr, "#b4bf98", 0.9)
        for j in range(4):
            line(cr, mx - 5 + j * 3.5, my - 2, mx - 6 + j * 4, my - 8, "#dfe6cc", 1.0)
    # one rein from each bridle runs back through the ring on its saddle pad and on to the dash,
    # sagging a little, where it is knotted while Santa loads
    for a, tie in ((far, 6), (near, 40)):
        (nx, ny), (bx, by) = a["nose"], a["back"]
        ry = by - 4
        tx, ty = dash[0] + 2 + tie * 0.2, dash[1] + tie
        cr.move_to(nx + 6, ny + 1)
        sag = 26 if a is near else 6     # the grazer's rein hangs slack along its neck
        cr.curve_to(nx + (bx - nx) * 0.4, ny + (ry - ny) * 0.6 + sag, bx - 20 - sag, ry + sag, bx, ry)
        cr.curve_to(bx + (tx - bx) * 0.35, ry + 8, tx - 30, ty + 6, tx, ty)
        setc(cr, "ink"); cr.set_line_width(3.4); cr.set_line_cap(1); cr.stroke_preserve()
        setc(cr, "#7a4a2a"); cr.set_line_width(1.8); cr.stroke()
        circle(cr, bx, ry, 3.2); fs(cr, "gold", 1.0)
    circle(cr, *hook, 4); fs(cr, "gold", 1.0)
    # Pibbo has claimed the driving bench and peeks over the dash
    penguin(cr, seat[0] - 10, seat[1] + 4, 0.6, facing="left")
    # the load: a little spruce lashed upright behind the bench, sacks and parcels heaped high
    fir(cr, bed_l + 22, bed_y + 6, 136, lw=1.4, width=0.55)
    sack(cr, bed_l + 56, bed_y + 12, 0.72, col="#9a6a3a", toys=True)
    present(cr, bed_l + 104, bed_y + 4, 44, 38, "#3a6aa8", "gold")
    sack(cr, bed_l + 118, bed_y + 10, 0.5, col="#c8b48a")
    present(cr, bed_l + 84, bed_y - 30, 34, 30, "#5a9a5a", "red")
    present(cr, bed_l + 34, bed_y - 2, 30, 26, "#c0392b", "#f2e6d2")
    present(cr, bed_l + 112, bed_y - 32, 26, 22, "#e8c25a", "#3a6aa8")
    # the cords that hold the load down
    for t in (0.3, 0.7):
        cr.move_to(bed_l + 6, bed_y + 4); cr.curve_to(bed_l + 40, bed_y - 40 * t - 20, bed_r - 40, bed_y - 40 * t - 10, bed_r - 4, bed_y + 4)
        setc(cr, "#8a6a48"); cr.set_line_width(1.6); cr.stroke()

    # the last parcels waiting on the path for Santa to swing them up
    ellipse(cr, 668, 632, 46, 6); setc(cr, "#d9b4a6", 0.75); cr.fill()
    present(cr, 656, 632, 42, 32, "white", "red")
    present(cr, 694, 633, 26, 20, "#e8c25a", "#3a6aa8")

    # Santa has carried the next parcel over from the path, held at his chest in both hands, and
    # the elf girl up on the load leans out to take it from him
    px, py = bed_r + 58, 494
    eg = elf(cr, bed_r - 12, bed_y + 2, 1.42, facing="right", girl=True, coat="#b0603a", cap="#2f6a3c",
             lean=24, tilt=12, mouth="laugh", hair="#c8843a", scarf="#f2e6d2",
             grab=((px - 30, py + 6), (px - 20, py - 4)))
    ellipse(cr, px + 74, 614, 70, 8); setc(cr, "#d9b4a6", 0.7); cr.fill()
    cr.save(); cr.translate(px + 74, 0); cr.scale(0.88, 1); cr.translate(-(px + 74), 0)
    sa = santa(cr, px + 74, 612, 1.4, facing="left", legs="walk", lean=22, tilt=-14, turn="side",
               grab=((px + 22, py + 26), (px - 12, py + 20)))
    cr.restore()
    present(cr, px, py + 30, 62, 50, "red", "gold")
    for f, h in ((eg, "lhand"), (eg, "rhand"), (sa, "lhand"), (sa, "rhand")):
        grip(cr, f, h)

    # an elf trots out from the house with the next parcels in his arms
    cx, cy = 846, 572
    ellipse(cr, 866, 622, 44, 6); setc(cr, "#d9b4a6", 0.7); cr.fill()
    e2 = elf(cr, 866, 620, 1.6, facing="left", legs="walk", coat="#4f7f9a", cap="red_dk", beard=True,
             lean=4, tilt=-8, grab=((cx - 20, cy - 26), (cx + 22, cy - 24)))
    present(cr, cx, cy - 6, 46, 36, "gold", "#c0392b")
    grip(cr, e2, "lhand"); grip(cr, e2, "rhand")
    # the near snow by the team: a drift with lingonberry sprigs and a spare sack of hay for the road
    fg_snowbank(cr, rng, -30, 250, 626)
    bush(cr, rng, 14, 640, 70, kind="lingonberry")
    sack(cr, 236, 640, 0.62, col="#c8a868")
    bird(cr, 262, 602, 1.0, facing="left", kind="bullfinch")
    snowfall(cr, rng, 200, size=(1.2, 3.2), alpha=(0.5, 0.9))
