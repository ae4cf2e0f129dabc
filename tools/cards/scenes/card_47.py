"""The elves' secret den in the attic under the sloping roof, furnished with what the house
lost: matchbox bunks, a cotton-reel table with a candle stub, a thimble stool and button rugs.
Bedtime: one elf already snores, one stretches and yawns, two play cards by the candle, the
old nisse knits, and the moon looks in at the round window."""
import math
from lib import *
from lib_extra import mouse, ladder

NAME = "The elves' den"


def spool(cr, x, y, w=70, h=60, thread="red"):
    """A wooden cotton reel standing at (x, y), used as a table."""
    ellipse(cr, x, y - 4, w / 2, 8); fs(cr, "wood_lt", 1.4)
    cr.rectangle(x - w * 0.36, y - h + 8, w * 0.72, h - 12); fs(cr, thread, 1.4)
    for k in range(6):
        yy = y - h + 14 + k * (h - 22) / 5
        line(cr, x - w * 0.36, yy, x + w * 0.36, yy, shade(thread, 0.8), 1)
    ellipse(cr, x, y - h + 6, w / 2, 8); fs(cr, "wood_lt", 1.4)
    return y - h + 2


def box_bed(cr, x, y, w=160, h=50, col="#d9623a", quilt="#3a5a8c"):
    """A shoe box turned into a bed, base centre (x, y); returns the pillow point."""
    cr.rectangle(x - w / 2, y - h, w, h); fs(cr, col, 1.8)
    cr.rectangle(x - w / 2, y - h - 4, w, 8); fs(cr, shade(col, 1.2), 1.4)
    return (x - w / 2 + 30, y - h - 4)


def quilt(cr, x0, x1, y, col="#3a5a8c"):
    smooth(cr, [(x0, y), (x0 + 10, y - 22), ((x0 + x1) / 2, y - 30), (x1 - 6, y - 20), (x1 + 4, y + 10),
                (x0 - 4, y + 10)])
    fs(cr, col, 1.6)
    for i in range(int((x1 - x0) / 20)):
        circle(cr, x0 + 14 + i * 20, y - 8, 2.5); fs(cr, "white", 0)


def playing_card(cr, x, y, a, col="red"):
    cr.save(); cr.translate(x, y); cr.rotate(a)
    rrect(cr, -7, -10, 14, 20, 2); fs(cr, "white", 1.0)
    heart(cr, 0, 0, 7, col, 0)
    cr.restore()


def hammock_cloth(cr, sag, lip, stripes):
    """One side of the handkerchief hammock hung from (652, 318) to (796, 322): sag holds the
    control heights of its lower edge, lip the controls of its upper edge, stripes the red check
    lines as (top, top sag, bottom, bottom sag)."""
    cr.move_to(652, 318); cr.curve_to(690, sag[0], 770, sag[1], 796, 322)
    cr.curve_to(*lip, 652, 318); cr.close_path(); fs(cr, "#f3efe6", 1.6)
    for k in range(4):
        t = (k + 1) / 5
        xa = 652 + 144 * t
        cr.move_to(xa, stripes[0] + stripes[1] * math.sin(math.pi * t))
        cr.line_to(xa, stripes[2] + stripes[3] * math.sin(math.pi * t))
        setc(cr, "#c62f2b"); cr.set_line_width(3); cr.stroke()


def draw(cr, rng):
    set_light("right")
    # the sloping roof boards over the knee wall, the floorboards
    cr.rectangle(0, 0, 960, 640); setc(cr, "#8a6440"); cr.fill()
    for i in range(24):
        x = -200 + i * 60
        line(cr, x, 0, x + 300, 380, "#6e4c30", 3)
    cr.rectangle(0, 300, 960, 150); fs(cr, "#b08258", 0)
    for x in range(0, 960, 56):
        line(cr, x, 300, x, 450, "#94683f", 2)
    line(cr, 0, 300, 960, 300, "#4a2e1a", 6)
    for rx in (-60, 300, 660):
        poly(cr, [(rx, 0), (rx + 44, 0), (rx + 284, 300), (rx + 240, 300)]); fs(cr, "#4a2e1a", 1.6)
    floor(cr, 450, "#9a6a42", vanish=480)
    # the round window and its moonbeam
    circle(cr, 610, 140, 84); fs(cr, "#e8d4a8", 2.2)
    circle(cr, 610, 140, 70); setc(cr, "#14203d"); cr.fill()
    cr.save(); circle(cr, 610, 140, 70); cr.clip()
    stars(cr, rng, 24, 540, 70, 680, 210, big=2)
    moon(cr, 632, 118, 22)
    fir(cr, 570, 226, 60, col="#1e3a4a", snow=True)
    fir(cr, 660, 230, 80, col="#1e3a4a", snow=True)
    cr.restore()
    line(cr, 540, 140, 680, 140, "#e8d4a8", 5)
    line(cr, 610, 70, 610, 210, "#e8d4a8", 5)
    circle(cr, 610, 140, 70); fs(cr, None, 1.6)
    poly(cr, [(550, 196), (670, 196), (780, 520), (470, 520)]); setc(cr, "#c8d6f0", 0.13); cr.fill()
    # socks and a nightcap drying on a thread under the rafters
    cr.move_to(250, 70); cr.curve_to(330, 120, 440, 120, 520, 70)
    setc(cr, "ink"); cr.set_line_width(1.2); cr.stroke()
    for i, c in enumerate(("red", "green", "white", "gold", "blue")):
        t = (i + 0.7) / 5.4
        x = 250 + 270 * t
        y = 70 + 38 * 4 * t * (1 - t)
        poly(cr, [(x - 6, y), (x + 6, y), (x + 6, y + 20), (x + 13, y + 26), (x + 11, y + 32), (x - 6, y + 28)])
        fs(cr, c, 1.2)
    # postage stamps for pictures
    for i, (sx, sy, c) in enumerate(((330, 190, "#c62f2b"), (394, 206, "#3a5a8c"), (458, 186, "#2f6a3c"))):
        cr.rectangle(sx, sy, 46, 56); fs(cr, "white", 1.2)
        cr.rectangle(sx + 5, sy + 5, 36, 46); setc(cr, c); cr.fill()
        if i == 0:
            heart(cr, sx + 23, sy + 29, 18, "white", 0.8)
        elif i == 1:
            star(cr, sx + 23, sy + 27, 10, "gold", lw=0.8, shine=False)
        else:
            fir(cr, sx + 23, sy + 46, 32, col="#8fc08a", lw=0.8, trunk=False, snow=False)
        circle(cr, sx + 23, sy + 2, 2.5); fs(cr, "red", 0.6)
    # the hatch and the ladder they came up by
    cr.rectangle(60, 0, 110, 26); setc(cr, "#2a1a10"); cr.fill()
    for sx in (86, 136):
        line(cr, sx, 14, sx, 300, "#c9a060", 2.4)
    for k in range(9):
        line(cr, 86, 40 + k * 30, 136, 40 + k * 30, "#8a5a34", 3.5)
    e = elf(cr, 111, 172, 1.3, facing="front", arms=((-12, -58), (12, -62)), legs="walk",
            coat="#9a4a3a", turn="back", cap="green")
    lantern(cr, e["rhand"][0] + 8, e["rhand"][1] - 2, 0.4, hanging=True)
    # the matchbox bunks
    for (bx, by, bw, bh, col) in ((60, 470, 270, 96, "#d9623a"), (60, 352, 270, 90, "#3a6a9a")):
        cr.rectangle(bx, by - bh, bw, bh); fs(cr, col, 2)
        cr.rectangle(bx + 16, by - bh + 16, bw - 32, bh - 30); fs(cr, shade(col, 1.25), 1.2)
        star(cr, bx + bw / 2, by - bh / 2 + 2, 14, "gold", lw=1.0, shine=False)
    for px in (70, 316):
        cr.rectangle(px, 236, 10, 240); fs(cr, "#c8a070", 1.4)
    # top bunk: fast asleep
    ellipse(cr, 110, 256, 30, 14); fs(cr, "white", 1.2)
    circle(cr, 118, 248, 14); fs(cr, "skin", 1.3)
    for dx in (-4, 5):
        cr.arc(118 + dx, 248, 2.4, 0.2, 2.9); setc(cr, "ink"); cr.set_line_width(1.2); cr.stroke()
    circle(cr, 122, 254, 2.5); fs(cr, "cheek", 0, a=0.6)
    # his cap has slid off and flopped down over the pillow behind his head
    poly(cr, [(106, 240), (130, 236), (96, 250), (86, 262)]); fs(cr, "red", 1.2)
    circle(cr, 86, 264, 5); fs(cr, "white", 1.0)
    limb(cr, [(166, 258), (176, 284), (168, 306)], 9, "#9a4a3a", 1.4)  # an arm flopped out of bed
    circle(cr, 168, 310, 5.5); fs(cr, "skin", 1.2)
    quilt(cr, 136, 304, 262, "#e8c25a")
    # one arm flopped out over the edge of the box, a sock half off the foot at the far end
    poly(cr, [(306, 246), (326, 240), (334, 252), (314, 258)]); fs(cr, "#2f6a3c", 1.2)
    line(cr, 312, 246, 318, 256, "white", 2)
    # the snores rise straight off the sleeper's face, well below the climber's boots
    for k, (zx, zy) in enumerate(((136, 224), (154, 208), (176, 190))):
        d = 7 + k * 3
        for w_, c_ in ((4.2, "ink"), (2.2, "white")):
            cr.move_to(zx, zy); cr.line_to(zx + d, zy); cr.line_to(zx, zy + d); cr.line_to(zx + d, zy + d)
            setc(cr, c_); cr.set_line_width(w_); cr.set_line_cap(1); cr.set_line_join(1); cr.stroke()
    # bottom bunk: sitting up, stretching and yawning
    elf(cr, 130, 380, 1.0, facing="right", legs="sit", arms=((-22, -64), (24, -74)), lean=-14, tilt=-20,
        eyes_closed=True, mouth="o", coat="#6d7f96", cap_flop=-1.0, build=1.1)
    quilt(cr, 100, 304, 392, "#3a5a8c")
    # the bedposts stand in front of both quilts, so the covers stay tucked inside the boxes
    for px in (70, 316):
        cr.rectangle(px, 236, 10, 240); fs(cr, "#c8a070", 1.4)
    # dressing pins stuck in the knee wall: day clothes hung up for the night
    for i, (px, kind, col) in enumerate(((352, "cap", "#2f6a3c"), (398, "coat", "#c62f2b"),
                                         (552, "scarf", "#e8c25a"), (598, "mitts", "#3a6a9a"))):
        py = 318 + (i % 2) * 8
        line(cr, px - 10, py + 2, px + 2, py, "#c9c9d0", 2)
        circle(cr, px + 3, py, 4); fs(cr, ("red", "gold", "#3a6a9a", "white")[i], 1.0)
        if kind == "cap":
            poly(cr, [(px - 14, py + 44), (px + 12, py + 44), (px + 2, py + 2), (px - 6, py + 4)]); fs(cr, col, 1.3)
            rrect(cr, px - 16, py + 40, 30, 9, 3); fs(cr, "white", 1.1)
            circle(cr, px - 8, py + 2, 5); fs(cr, "white", 1.0)
        elif kind == "coat":
            poly(cr, [(px - 10, py + 4), (px + 10, py + 4), (px + 22, py + 14), (px + 18, py + 58), (px - 18, py + 58),
                      (px - 22, py + 14)]); fs(cr, col, 1.3)
            line(cr, px, py + 6, px, py + 58, shade(col, 0.7), 1.2)
            cr.rectangle(px - 19, py + 38, 38, 5); setc(cr, "brown"); cr.fill()
            for k in range(3):
                circle(cr, px + 4, py + 16 + k * 12, 1.8); fs(cr, "gold", 0.6)
        elif kind == "scarf":
            for dx, ln in ((-4, 64), (6, 52)):
                rrect(cr, px + dx - 5, py + 2, 10, ln, 3); fs(cr, col, 1.2)
                for k in range(2):
                    line(cr, px + dx - 5, py + 14 + k * 16, px + dx + 5, py + 14 + k * 16, "#c62f2b", 2.2)
        else:
            for dx, dy in ((-10, 24), (10, 30)):
                line(cr, px, py, px + dx, py + dy - 12, "#d8c8a0", 1.2)
                smooth(cr, [(px + dx - 7, py + dy - 12), (px + dx + 7, py + dy - 12), (px + dx + 8, py + dy + 8),
                            (px + dx, py + dy + 12), (px + dx - 8, py + dy + 8)]); fs(cr, col, 1.2)
                rrect(cr, px + dx - 8, py + dy - 14, 16, 5, 2); fs(cr, "white", 0.9)
    # a handkerchief hammock slung between two nails on the rafter: the youngest is reading in it
    for nx_, ny_, ex_, ey_ in ((640, 236, 652, 318), (812, 250, 796, 322)):
        line(cr, nx_, ny_, ex_, ey_, "#d8c8a0", 1.6)
        circle(cr, nx_, ny_, 3); fs(cr, "#8a8f98", 1)
    hammock_cloth(cr, (392, 396), (760, 346, 690, 344), (318, 26, 320, 60))
    hk = elf(cr, 724, 344, 0.9, facing="left", legs="sit", lean=-30, tilt=-8, arms="read",
             coat="#d9a43a", cap="#3a6a9a", cap_flop=-1.0)
    bkx, bky = hk["rhand"][0] - 6, hk["rhand"][1] - 8
    poly(cr, [(bkx - 14, bky - 6), (bkx, bky), (bkx + 14, bky - 6), (bkx + 14, bky + 10), (bkx, bky + 16),
              (bkx - 14, bky + 10)]); fs(cr, "#2f6a3c", 1.2)
    poly(cr, [(bkx - 12, bky - 4), (bkx, bky + 2), (bkx + 12, bky - 4), (bkx + 12, bky + 8), (bkx, bky + 13),
              (bkx - 12, bky + 8)]); fs(cr, "paper", 0.8)
    line(cr, bkx, bky + 2, bkx, bky + 13, "ink", 0.8)
    grip(cr, hk, "rhand")
    hammock_cloth(cr, (370, 372), (780, 378, 670, 384), (320, 40, 320, 62))
    # two old books stacked against the knee wall as a staircase up to the hammock
    for k, (bx0, bw_, col) in enumerate(((600, 170, "#3a5a8c"), (620, 130, "#8a3a2a"))):
        by0 = 452 - 24 * (k + 1)
        rrect(cr, bx0, by0, bw_, 24, 3); fs(cr, col, 1.6)
        cr.rectangle(bx0 + 6, by0 + 4, bw_ - 12, 4); setc(cr, "#f0e2c0"); cr.fill()
        line(cr, bx0 + 20, by0 + 14, bx0 + 50, by0 + 14, "gold", 2)
    # the cotton-reel table with the candle, two elves at cards
    top = spool(cr, 560, 600, 120, 96, "#2f6a3c")
    candle(cr, 540, top, 30, 14, col="candle", holder=None, glow_r=140)
    for k in range(4):
        playing_card(cr, 566 + k * 12, top - 4, -0.3 + k * 0.2, "red" if k % 2 else "ink")
    a1 = elf(cr, 440, 606, 1.3, facing="right", pose="kneel", arms=((14, -44), (20, -50)),
             coat="#4f8f50", girl=True, hair="#b0643a", tilt=-6)
    playing_card(cr, a1["rhand"][0] + 4, a1["rhand"][1] - 10, 0.2)
    playing_card(cr, a1["rhand"][0] + 12, a1["rhand"][1] - 8, 0.5, "red")
    grip(cr, a1, "rhand")
    cr.rectangle(652, 560, 44, 44); fs(cr, "#c0c4ca", 1.4)
    for k in range(4):
        for j in range(3):
            circle(cr, 658 + k * 11, 570 + j * 11, 1.6); fs(cr, "#8a8f98", 0)
    ellipse(cr, 674, 560, 22, 7); fs(cr, "#d8dce0", 1.2)
    a2 = elf(cr, 676, 560, 1.3, facing="left", legs="sit", arms=((16, -40), (26, -52)),
             coat="#9a5aa0", mouth="open", tilt=8, cap="red_dk")
    playing_card(cr, a2["rhand"][0] - 4, a2["rhand"][1] - 10, -0.3, "red")
    grip(cr, a2, "rhand")
    # the old nisse knitting on his button
    circle(cr, 840, 470, 44); fs(cr, "#3a5a8c", 1.8)
    for dx, dy in ((-10, -10), (10, -10), (-10, 10), (10, 10)):
        circle(cr, 840 + dx, 470 + dy, 5); fs(cr, "#24395e", 1.0)
    old = elf(cr, 840, 440, 1.25, facing="left", legs="sit", arms="stir", beard=True,
              coat="#f3efe6", cap="red_dk", tilt=14, eyes_closed=True)
    hx, hy = old["rhand"]
    line(cr, hx - 16, hy - 16, hx + 10, hy + 6, "#c9c9d0", 2.2)
    line(cr, hx - 10, hy + 10, hx + 12, hy - 14, "#c9c9d0", 2.2)
    rrect(cr, hx - 8, hy - 2, 22, 14, 5); fs(cr, "red", 1.2)
    cr.move_to(hx + 6, hy + 12); cr.curve_to(hx + 20, hy + 60, 900, 600, 880, 620)
    setc(cr, "red"); cr.set_line_width(2); cr.stroke()
    circle(cr, 880, 612, 18); fs(cr, "red", 1.4)
    for k in range(4):
        cr.arc(880, 612, 6 + k * 3, 0.4 + k, 2 + k); setc(cr, "red_dk"); cr.set_line_width(1.2); cr.stroke()
    grip(cr, old, "rhand")
    # the little fir in a nutshell, candles on it
    ellipse(cr, 900, 330, 30, 12); fs(cr, "#8a5a30", 1.4)
    fir(cr, 900, 326, 110, snow=False, trunk=False)
    for k, (dx, dy) in enumerate(((-14, -30), (12, -50), (-6, -72), (8, -20))):
        candle(cr, 900 + dx, 326 + dy, 8, 3, col="red" if k % 2 else "candle", holder=None, glow_r=16)
    star(cr, 900, 212, 9, "gold", lw=1.0)
    # matchbox dresser with Pibbo peeking round it
    penguin(cr, 404, 456, 0.62, facing="right")
    dx0, dw, dh = 414, 122, 30
    ellipse(cr, dx0 + dw / 2, 472, dw * 0.56, 5); setc(cr, "ink", 0.18); cr.fill()
    for j in range(4):
        ty = 470 - (j + 1) * dh
        cr.rectangle(dx0, ty, dw, dh); fs(cr, ("#d9623a", "#3a6a9a", "#e8c25a", "#4f8f50")[j], 1.4)
        # each box still wears its striker strip and a little printed label
        cr.rectangle(dx0, ty + 2, 7, dh - 4); fs(cr, "#6a3a24", 0.8)
        cr.rectangle(dx0 + dw - 7, ty + 2, 7, dh - 4); fs(cr, "#6a3a24", 0.8)
        rrect(cr, dx0 + 16, ty + 7, 26, dh - 14, 2); fs(cr, "#f3e8cf", 0.9)
        star(cr, dx0 + 29, ty + dh / 2, 5, ("red", "gold", "red", "gold")[j], lw=0.6, shine=False)
        circle(cr, dx0 + dw / 2 + 14, ty + dh / 2, 4); fs(cr, "gold", 1.0)
    # on top: a button mirror, a cotton reel, a thimble of holly and a folded stocking
    top_y = 470 - 4 * dh
    cr.rectangle(dx0 - 4, top_y - 5, dw + 8, 6); fs(cr, "#8a5a34", 1.2)
    limb(cr, [(dx0 + 26, top_y - 5), (dx0 + 26, top_y - 22)], 3, "#8a5a34", 1.0)
    circle(cr, dx0 + 26, top_y - 36, 16); fs(cr, "gold", 1.4)
    circle(cr, dx0 + 26, top_y - 36, 11); fs(cr, "#cfe0ee", 1.0)
    line(cr, dx0 + 20, top_y - 42, dx0 + 28, top_y - 32, "white", 2.0)
    spool(cr, dx0 + 62, top_y - 5, 24, 22, thread="#3a6a9a")
    poly(cr, [(dx0 + 84, top_y - 5), (dx0 + 104, top_y - 5), (dx0 + 101, top_y - 26), (dx0 + 87, top_y - 26)])
    fs(cr, "#b8bcc4", 1.2)
    for k in range(3):
        ellipse(cr, dx0 + 88 + k * 6, top_y - 32 - (k % 2) * 3, 5, 3); fs(cr, "#2f6a3c", 0.8)
    for k in range(2):
        circle(cr, dx0 + 92 + k * 5, top_y - 30, 2.2); fs(cr, "red", 0.6)
    poly(cr, [(dx0 + 104, top_y - 5), (dx0 + 126, top_y - 5), (dx0 + 126, top_y - 12), (dx0 + 106, top_y - 13)])
    fs(cr, "#c62f2b", 1.1)
    line(cr, dx0 + 108, top_y - 9, dx0 + 124, top_y - 9, "white", 1.6)
    # a thimble stool with a half-knitted sock, and a walnut-shell cradle with the littlest doll
    poly(cr, [(350, 556), (394, 556), (388, 510), (356, 510)]); fs(cr, "#b8bcc4", 1.5)
    ellipse(cr, 372, 510, 16, 5); fs(cr, "#d0d4da", 1.2)
    for k in range(3):
        for j in range(4):
            circle(cr, 360 + j * 8 + k, 522 + k * 11, 1.5); fs(cr, "#8a8f98", 0)
    ellipse(cr, 372, 557, 26, 4); setc(cr, "ink", 0.18); cr.fill()
    smooth(cr, [(362, 508), (384, 506), (390, 486), (380, 478), (370, 494), (362, 500)]); fs(cr, "#c62f2b", 1.2)
    line(cr, 366, 470, 378, 504, "#c9c9d0", 1.8); line(cr, 388, 472, 374, 504, "#c9c9d0", 1.8)
    ellipse(cr, 760, 566, 30, 4); setc(cr, "ink", 0.18); cr.fill()
    cr.move_to(732, 546); cr.curve_to(734, 572, 786, 572, 788, 546); cr.close_path(); fs(cr, "#8a5a30", 1.5)
    for k in range(3):
        cr.move_to(740 + k * 14, 552); cr.curve_to(744 + k * 14, 560, 748 + k * 14, 562, 752 + k * 14, 556)
        setc(cr, "#5a3a20"); cr.set_line_width(1.0); cr.stroke()
    circle(cr, 748, 540, 7); fs(cr, "skin", 1.1)
    ellipse(cr, 766, 544, 16, 5); fs(cr, "#f3e8cf", 1.1)
    # button rugs, a pencil stub and the mouse reading along
    for i in range(4):
        circle(cr, 130 + i * 52, 600, 24); fs(cr, ("red", "#e8c25a", "green", "white")[i], 1.4)
        for dx, dy in ((-5, -5), (5, -5), (-5, 5), (5, 5)):
            circle(cr, 130 + i * 52 + dx, 600 + dy, 2.4); fs(cr, "ink", 0)
    poly(cr, [(250, 636), (420, 612), (428, 622), (258, 646)]); fs(cr, "#e8b83a", 1.4)
    poly(cr, [(420, 612), (448, 614), (428, 622)]); fs(cr, "#f0d8b0", 1.2)
    poly(cr, [(790, 636), (830, 624), (870, 636), (870, 644), (830, 632), (790, 644)]); fs(cr, "paper", 1.4)
    mouse(cr, 770, 628, 1.3, 1)
    dusk(cr, [(545, 520, 300), (610, 160, 190), (900, 280, 140), (120, 140, 120)], a=0.2)
    light(cr, 545, 500, 240, "warm", 0.28)
