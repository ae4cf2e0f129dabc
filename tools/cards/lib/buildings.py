"""Buildings: farmhouses, town houses, barn, church, windmill, fences and lamp posts."""
import math

from .core import PAL, circle, ellipse, fs, glow, limb, line, poly, rrect, setc, shade, smooth


def window(cr, x, y, w, h, lit=True, frame="white", lw=1.6, glow_r=None, curtains=None,
           candle=False, arch=False):
    """A small-paned window, top-left at (x, y): warm yellow when lit, dark blue otherwise.
    curtains: colour of little curtains; candle=True puts a candle in the window."""
    pane = "#ffd87a" if lit else "#2f4066"
    if lit:
        glow(cr, x + w / 2, y + h / 2, glow_r or max(w, h) * 1.4, "warm", 0.45)
    if arch:
        cr.move_to(x, y + h); cr.line_to(x, y + w / 2)
        cr.arc(x + w / 2, y + w / 2, w / 2, math.pi, 0); cr.line_to(x + w, y + h); cr.close_path()
    else:
        cr.rectangle(x, y, w, h)
    fs(cr, pane, lw + 1.2, frame)
    if lit:
        ellipse(cr, x + w / 2, y + h * 0.62, w * 0.36, h * 0.3); setc(cr, "#fff1c0", 0.8); cr.fill()
    if candle:
        cr.rectangle(x + w / 2 - 2, y + h - 13, 4, 10); fs(cr, "candle", 0.8)
        ellipse(cr, x + w / 2, y + h - 16, 2, 3.5); setc(cr, "#ff9a2a"); cr.fill()
    if curtains:
        for sx in (0, 1):
            px = x if sx == 0 else x + w
            d = w * 0.28 * (1 if sx == 0 else -1)
            poly(cr, [(px, y), (px + d, y), (px + d * 0.4, y + h * 0.7), (px, y + h)])
            fs(cr, curtains, lw * 0.7)
    setc(cr, frame); cr.set_line_width(lw + 0.6)
    cr.move_to(x + w / 2, y + (w / 2 if arch else 0)); cr.line_to(x + w / 2, y + h)
    cr.move_to(x, y + h * 0.5); cr.line_to(x + w, y + h * 0.5)
    cr.stroke()
    rrect(cr, x - 3, y + h - 1, w + 6, 4, 1.5); fs(cr, frame, lw * 0.7)
    rrect(cr, x - 2, y + h - 3, w + 4, 4, 2); setc(cr, "snow"); cr.fill()


def roof_snow(cr, pts, depth, rng=None):
    """A snow cap over a roof edge: pts is the roof's top outline left to right."""
    n = len(pts)
    cr.move_to(*pts[0])
    for p in pts[1:]:
        cr.line_to(*p)
    x_end, y_end = pts[-1]
    x0, y0 = pts[0]
    cr.line_to(x_end, y_end + depth * 0.8)
    k = 7
    for i in range(k, -1, -1):
        t = i / k
        # back along the roof edge with scalloped drips
        px = x0 + (x_end - x0) * t
        py = _edge_y(pts, px) + depth * (1.0 if i % 2 else 0.7)
        cr.line_to(px, py)
    cr.close_path()
    fs(cr, "snow", 1.4)


def _edge_y(pts, x):
    for i in range(len(pts) - 1):
        a, b = pts[i], pts[i + 1]
        lo, hi = min(a[0], b[0]), max(a[0], b[0])
        if lo <= x <= hi and hi > lo:
            return a[1] + (b[1] - a[1]) * (x - a[0]) / (b[0] - a[0])
    return pts[0][1] if abs(x - pts[0][0]) < abs(x - pts[-1][0]) else pts[-1][1]


def house(cr, x, y, w, h, wall="#e9d7b0", roof="#8c3b2e", roof_h=None, windows=2, door=True,
          lit=True, snow=True, chimney=True, smoke=False, door_col="#6a3a22", wreath=False,
          beams=False, frame="white", gable=False, curtains=None, candles=False, lw=1.8,
          chimney_over=False):
    """A house with its base centre at (x, y), walls w x h and a pitched roof of height roof_h.
    gable=True turns the gable (a pointed front, town style). beams=True adds half-timbering.
    Returns anchors: door (bottom centre), roof_top, chimney_top, left, right.
    chimney_over=True stands the chimney up through the roof (drawn over it, rising above the
    ridge) so that its smoke visibly comes out of it."""
    roof_h = roof_h or h * 0.8
    x0, x1, top = x - w / 2, x + w / 2, y - h
    ch = None
    if chimney and not chimney_over:
        cx = x + (w * 0.22 if not gable else w * 0.25)
        cy = top - roof_h * (0.55 if not gable else 0.45)
        cr.rectangle(cx - w * 0.05, cy - roof_h * 0.2, w * 0.1, roof_h * 0.6); fs(cr, "#9a4a3a", lw)
        cr.rectangle(cx - w * 0.065, cy - roof_h * 0.25, w * 0.13, roof_h * 0.07); fs(cr, "#7a3a2e", lw)
        ellipse(cr, cx, cy - roof_h * 0.26, w * 0.07, roof_h * 0.04); setc(cr, "snow"); cr.fill()
        ch = (cx, cy - roof_h * 0.27)
        if smoke:
            for i in range(5):
                circle(cr, cx + i * 6 + math.sin(i) * 6, ch[1] - 12 - i * 16, 6 + i * 2.5)
                setc(cr, "#e8e8f0", 0.5 - i * 0.08); cr.fill()
    cr.rectangle(x0, top, w, h); fs(cr, wall, lw)
    # a few clapboard/plank lines for texture
    for i in range(1, int(h / 14)):
        line(cr, x0 + 2, top + i * 14, x1 - 2, top + i * 14, shade(wall, 0.8), 1.2)
    if beams:
        for bx in (x0 + w * 0.02, x - w * 0.02, x1 - w * 0.06):
            cr.rectangle(bx, top, w * 0.04, h); fs(cr, "#4a3020", 0)
        cr.rectangle(x0, top + h * 0.45, w, h * 0.04); fs(cr, "#4a3020", 0)
    # roof
    ov = w * 0.08
    if gable:
        rp = [(x0 - ov, top + 4), (x, top - roof_h), (x1 + ov, top + 4)]
        poly(cr, rp); fs(cr, roof, lw)
        poly(cr, [(x, top - roof_h + 10), (x1 + ov - 8, top + 2), (x1 + ov, top + 4)])
        setc(cr, shade(roof, 0.75), 0.5); cr.fill()
        if snow:
            roof_snow(cr, [(x0 - ov, top + 4), (x, top - roof_h), (x1 + ov, top + 4)], 9)
        rt = (x, top - roof_h)
    else:
        rp = [(x0 - ov, top + 4), (x0 + w * 0.12, top - roof_h), (x1 - w * 0.12, top - roof_h), (x1 + ov, top + 4)]
        poly(cr, rp); fs(cr, roof, lw)
        for i in range(1, 5):
            yy = top - roof_h + roof_h * i / 5
            line(cr, x0 - ov * i / 5 + w * 0.12 * (1 - i / 5), yy, x1 + ov * i / 5 - w * 0.12 * (1 - i / 5), yy,
                 shade(roof, 0.8), 1.0)
        if snow:
            sy = top - roof_h
            cr.move_to(x0 + w * 0.12 - 4, sy - 3); cr.line_to(x1 - w * 0.12 + 4, sy - 3)
            cr.line_to(x1 - w * 0.02, top - roof_h * 0.3)
            k = 10
            for i in range(k, -1, -1):
                px = x0 + w * 0.02 + (w * 0.96) * i / k
                cr.line_to(px, top - roof_h * (0.38 if i % 2 else 0.3))
            cr.close_path(); fs(cr, "snow", 1.4)
        rt = (x, top - roof_h)
    if chimney and chimney_over:
        cx = x + (w * 0.22 if not gable else w * 0.25)
        if gable:
            foot = top - roof_h + roof_h * (cx - x) / (w / 2 + ov) + 6
        else:
            foot = top - roof_h * 0.72
        ctop = top - roof_h - roof_h * 0.26
        cw = w * 0.075
        cr.rectangle(cx - cw / 2, ctop, cw, foot - ctop); fs(cr, "#9a4a3a", lw)
        for k in range(1, int((foot - ctop) / 9)):
            line(cr, cx - cw / 2 + 1, ctop + k * 9, cx + cw / 2 - 1, ctop + k * 9, "#7a3a2e", 1.0)
        cr.rectangle(cx - cw * 0.65, ctop - roof_h * 0.06, cw * 1.3, roof_h * 0.07); fs(cr, "#7a3a2e", lw)
        ellipse(cr, cx, ctop - roof_h * 0.06, cw * 0.6, roof_h * 0.035); setc(cr, "snow"); cr.fill()
        if snow:
            ellipse(cr, cx, foot, cw * 0.75, roof_h * 0.05); fs(cr, "snow", 1.2)
        ch = (cx, ctop - roof_h * 0.07)
        if smoke:
            for i in range(5):
                circle(cr, cx + i * 6 + math.sin(i) * 6, ch[1] - 12 - i * 16, 6 + i * 2.5)
                setc(cr, "#e8e8f0", 0.5 - i * 0.08); cr.fill()
    # windows and door
    dw, dh = w * 0.14, h * 0.55
    doorx = x if windows % 2 == 0 else x0 + w * 0.18
    slots = []
    if windows:
        ww, wh = min(w * 0.16, h * 0.35), min(w * 0.16, h * 0.35) * 1.1
        for i in range(windows):
            cx = x0 + w * (i + 0.5) / windows
            if door and abs(cx - doorx) < dw:
                cx += w / windows * 0.3 * (1 if cx >= doorx else -1)
            slots.append(cx)
        for cx in slots:
            wy = top + h * 0.22
            if door and abs(cx - doorx) < dw + ww / 2 + 4:
                continue
            window(cr, cx - ww / 2, wy, ww, wh, lit, frame, curtains=curtains, candle=candles)
    if door:
        rrect(cr, doorx - dw / 2, y - dh, dw, dh, dw * 0.4); fs(cr, door_col, lw)
        circle(cr, doorx + dw * 0.28, y - dh * 0.45, 1.8); fs(cr, "gold", 0)
        if wreath:
            circle(cr, doorx, y - dh * 0.7, dw * 0.3); setc(cr, "green_dk"); cr.set_line_width(dw * 0.14); cr.stroke()
            circle(cr, doorx, y - dh * 0.7 + dw * 0.3, dw * 0.07); fs(cr, "red", 0)
        poly(cr, [(doorx - dw / 2 - 3, y - dh - 2), (doorx + dw / 2 + 3, y - dh - 2),
                  (doorx + dw / 2, y - dh - 7), (doorx - dw / 2, y - dh - 7)]); fs(cr, "snow", 1.0)
    return {"door": (doorx, y), "roof_top": rt, "chimney_top": ch, "left": (x0, y), "right": (x1, y)}


def barn(cr, x, y, w, h, wall="barn", trim="white", roof="#4a4650", lit=False, snow=True,
         open_door=False, lw=1.8):
    """A red farm barn with white trim, a gambrel roof and big cross-braced doors.
    Base centre at (x, y). open_door=True shows a warm lit inside. Returns anchors."""
    x0, x1, top = x - w / 2, x + w / 2, y - h
    rh = h * 0.75
    rp = [(x0 - 8, top + 2), (x0 + w * 0.12, top - rh * 0.55), (x, top - rh), (x1 - w * 0.12, top - rh * 0.55),
          (x1 + 8, top + 2)]
    poly(cr, rp); fs(cr, roof, lw)
    cr.rectangle(x0, top, w, h); fs(cr, wall, lw)
    for i in range(1, int(w / 12)):
        line(cr, x0 + i * 12, top + 2, x0 + i * 12, y - 2, shade(wall, 0.82), 1.0)
    if snow:
        roof_snow(cr, rp, 10)
    # gable window/hay door
    cr.rectangle(x - w * 0.1, top - rh * 0.5, w * 0.2, rh * 0.35)
    fs(cr, "#ffd87a" if lit else "#3a2a28", lw + 1, trim)
    dw, dh = w * 0.44, h * 0.66
    dx = x - dw / 2
    if open_door:
        cr.rectangle(dx, y - dh, dw, dh); fs(cr, "#ffcf70", lw)
        glow(cr, x, y - dh / 2, dw, "warm", 0.5)
        for sx in (dx - dw * 0.32, dx + dw):
            cr.rectangle(sx, y - dh, dw * 0.32, dh); fs(cr, wall, lw + 0.5, trim)
    else:
        cr.rectangle(dx, y - dh, dw, dh); fs(cr, shade(wall, 0.9), lw + 1, trim)
        setc(cr, trim); cr.set_line_width(3)
        for hx in (dx, dx + dw / 2):
            cr.move_to(hx, y - dh); cr.line_to(hx + dw / 2, y)
            cr.move_to(hx + dw / 2, y - dh); cr.line_to(hx, y)
        cr.move_to(x, y - dh); cr.line_to(x, y)
        cr.stroke()
    for sx in (x0 + w * 0.12, x1 - w * 0.2):
        window(cr, sx, top + h * 0.16, w * 0.08, w * 0.08, lit, trim)
    return {"door": (x, y), "top": (x, top - rh), "door_w": dw, "door_h": dh}


def church(cr, x, y, w, h, wall="#f3efe6", roof="#a5442f", lit=True, snow=True, lw=1.8):
    """A white village church: nave with arched lit windows and a tower with a spire on the
    left. Base centre of the nave at (x, y). Returns anchors door and spire_top."""
    x0, x1, top = x - w / 2, x + w / 2, y - h
    tw = w * 0.3
    tx = x0 - tw * 0.4
    rh = h * 0.55
    rp = [(x0, top + 2), (x0 + w * 0.1, top - rh), (x1 - w * 0.1, top - rh), (x1 + 8, top + 2)]
    poly(cr, rp); fs(cr, roof, lw)
    if snow:
        roof_snow(cr, [(x0 + w * 0.1, top - rh), (x1 - w * 0.1, top - rh), (x1 + 8, top + 2)], 10)
    cr.rectangle(x0, top, w, h); fs(cr, wall, lw)
    for i in range(4):
        wx = x0 + w * (0.32 + i * 0.17)
        window(cr, wx, top + h * 0.25, w * 0.07, h * 0.42, lit, "#dcd6c8", arch=True)
    # tower
    th = h * 1.6
    cr.rectangle(tx, y - th, tw, th); fs(cr, wall, lw)
    # the tower's top differs from village to village: a tall spire, crow-stepped gables
    # with a saddle roof, or a low pyramid with a little lantern turret
    from .rig import vary
    kind = int(vary(x, y, 5)[0] * 3)
    if kind == 1:
        steps, sh = 4, th * 0.5
        pts = [(tx, y - th)]
        for k in range(steps):
            xa = tx + tw * 0.5 * k / steps
            ya = y - th - sh * (k + 1) / steps
            pts += [(xa, ya), (xa + tw * 0.5 / steps, ya)]
        pts += [(tx + tw / 2, y - th - sh - 6)]
        for k in range(steps - 1, -1, -1):
            xa = tx + tw - tw * 0.5 * k / steps
            ya = y - th - sh * (k + 1) / steps
            pts += [(xa - tw * 0.5 / steps, ya), (xa, ya)]
        pts += [(tx + tw, y - th)]
        poly(cr, pts); fs(cr, wall, lw)
        line(cr, tx + tw * 0.2, y - th - sh * 0.3, tx + tw * 0.8, y - th - sh * 0.3, roof, 3)
        ctop = (tx + tw / 2, y - th - sh - 6)
    elif kind == 2:
        ph = th * 0.35
        poly(cr, [(tx - 5, y - th), (tx + tw / 2, y - th - ph), (tx + tw + 5, y - th)]); fs(cr, roof, lw)
        if snow:
            roof_snow(cr, [(tx - 5, y - th), (tx + tw / 2, y - th - ph), (tx + tw + 5, y - th)], 6)
        cr.rectangle(tx + tw * 0.35, y - th - ph - th * 0.16, tw * 0.3, th * 0.16); fs(cr, wall, lw)
        poly(cr, [(tx + tw * 0.3, y - th - ph - th * 0.16), (tx + tw / 2, y - th - ph - th * 0.3),
                  (tx + tw * 0.7, y - th - ph - th * 0.16)]); fs(cr, roof, lw)
        ctop = (tx + tw / 2, y - th - ph - th * 0.3)
    else:
        sp = [(tx - 4, y - th), (tx + tw / 2, y - th - th * 0.75), (tx + tw + 4, y - th)]
        poly(cr, sp); fs(cr, roof, lw)
        if snow:
            roof_snow(cr, [(tx - 4, y - th), (tx + tw / 2, y - th - th * 0.75), (tx + tw + 4, y - th)], 7)
        ctop = (tx + tw / 2, y - th - th * 0.75)
    window(cr, tx + tw * 0.3, y - th * 0.82, tw * 0.4, th * 0.17, lit, "#dcd6c8", arch=True)
    line(cr, ctop[0], ctop[1], ctop[0], ctop[1] - 18, "gold_dk", 2.5)
    line(cr, ctop[0] - 6, ctop[1] - 12, ctop[0] + 6, ctop[1] - 12, "gold_dk", 2.5)
    dw, dh = tw * 0.45, h * 0.5
    cr.move_to(tx + tw / 2 - dw / 2, y); cr.line_to(tx + tw / 2 - dw / 2, y - dh + dw / 2)
    cr.arc(tx + tw / 2, y - dh + dw / 2, dw / 2, math.pi, 0); cr.line_to(tx + tw / 2 + dw / 2, y)
    cr.close_path(); fs(cr, "#6a3a22", lw)
    glow(cr, tx + tw / 2, y - dh, dw * 1.2, "warm", 0.25)
    return {"door": (tx + tw / 2, y), "spire_top": ctop}


def windmill(cr, x, y, s=1.0, body="#d9cfbd", cap="#5a4a3e", sails_angle=0.3, snow=True, lit=True):
    """A Danish-style smock windmill with four lattice sails, base centre (x, y), ~300*s tall."""
    lw = 1.8
    bw, bt, bh = 120 * s, 60 * s, 180 * s
    poly(cr, [(x - bw / 2, y), (x - bt / 2, y - bh), (x + bt / 2, y - bh), (x + bw / 2, y)])
    fs(cr, body, lw)
    cr.rectangle(x - bw * 0.58, y - bh * 0.3, bw * 1.16, 8 * s); fs(cr, "wood_dk", lw)
    ellipse(cr, x, y - bh - 4 * s, bt * 0.62, 26 * s); fs(cr, cap, lw)
    if snow:
        ellipse(cr, x, y - bh - 16 * s, bt * 0.5, 11 * s); setc(cr, "snow"); cr.fill()
    window(cr, x - 9 * s, y - bh * 0.7, 18 * s, 22 * s, lit)
    rrect(cr, x - 14 * s, y - 46 * s, 28 * s, 46 * s, 12 * s); fs(cr, "#6a3a22", lw)
    hub = (x + 6 * s, y - bh - 4 * s)
    for i in range(4):
        a = sails_angle + i * math.pi / 2
        ex, ey = hub[0] + math.cos(a) * 150 * s, hub[1] + math.sin(a) * 150 * s
        line(cr, hub[0], hub[1], ex, ey, "wood_dk", 5 * s)
        nx, ny = -math.sin(a), math.cos(a)
        p0 = (hub[0] + math.cos(a) * 30 * s, hub[1] + math.sin(a) * 30 * s)
        pts = [p0, (ex, ey), (ex + nx * 26 * s, ey + ny * 26 * s), (p0[0] + nx * 22 * s, p0[1] + ny * 22 * s)]
        poly(cr, pts); fs(cr, "#efe6d2", 1.4)
        for k in range(1, 6):
            t = k / 6
            ax, ay = p0[0] + (ex - p0[0]) * t, p0[1] + (ey - p0[1]) * t
            line(cr, ax, ay, ax + nx * 24 * s, ay + ny * 24 * s, "wood", 1.2)
    circle(cr, hub[0], hub[1], 7 * s); fs(cr, "wood_dk", lw)
    return {"door": (x, y), "hub": hub}


def fence(cr, x0, x1, y, h=36, col="#8a6a48", snow=True, gap=26, lw=1.4, rails=2):
    """A wooden picket fence from x0 to x1 with its foot on y; snow caps on the posts."""
    for r in range(rails):
        ry = y - h * (0.3 + 0.4 * r)
        cr.rectangle(x0, ry - 3, x1 - x0, 6); fs(cr, shade(col, 0.9), lw)
    x = x0
    while x <= x1:
        poly(cr, [(x - 4, y), (x - 4, y - h), (x, y - h - 6), (x + 4, y - h), (x + 4, y)]); fs(cr, col, lw)
        if snow:
            ellipse(cr, x, y - h - 4, 5.5, 3.5); setc(cr, "snow"); cr.fill()
        x += gap
    if snow:
        for r in range(rails):
            ry = y - h * (0.3 + 0.4 * r)
            cr.rectangle(x0, ry - 5, x1 - x0, 2.5); setc(cr, "snow", 0.9); cr.fill()


def lamp_post(cr, x, y, h=150, lit=True, wreath=False):
    """A town street lamp with a warm glow; (x, y) is its foot."""
    lw = 1.6
    cr.rectangle(x - 3, y - h, 6, h); fs(cr, "#2e3038", lw)
    cr.rectangle(x - 7, y - 8, 14, 8); fs(cr, "#2e3038", lw)
    if lit:
        glow(cr, x, y - h - 14, 70, "warm", 0.5)
    poly(cr, [(x - 11, y - h - 28), (x + 11, y - h - 28), (x + 8, y - h), (x - 8, y - h)])
    fs(cr, "#ffd87a" if lit else "#6a7080", lw)
    poly(cr, [(x - 14, y - h - 28), (x, y - h - 40), (x + 14, y - h - 28)]); fs(cr, "#2e3038", lw)
    ellipse(cr, x, y - h - 33, 9, 4); setc(cr, "snow"); cr.fill()
    if wreath:
        circle(cr, x, y - h * 0.6, 10); setc(cr, "green_dk"); cr.set_line_width(5); cr.stroke()
        circle(cr, x, y - h * 0.6 + 10, 3); fs(cr, "red", 0)


def town(cr, rng, x0, x1, y, scale=1.0, lit=True, snow=True, walls=None, roofs=None):
    """A row of varied gabled town houses between x0 and x1 standing on y, lit windows."""
    walls = walls or ["#e9d7b0", "#d98f6a", "#e8c25a", "#b9c7cf", "#f0e6d6", "#c25a48", "#9bb08a"]
    roofs = roofs or ["#8c3b2e", "#5a4a4a", "#6b3b2e", "#3f4a5a"]
    x = x0
    out = []
    while x < x1:
        w = rng.uniform(70, 110) * scale
        h = rng.uniform(70, 120) * scale
        a = house(cr, x + w / 2, y, w, h, rng.choice(walls), rng.choice(roofs), roof_h=h * rng.uniform(0.5, 0.8),
                  windows=rng.choice((2, 2, 3)), door=rng.random() < 0.7, lit=lit, snow=snow,
                  chimney=rng.random() < 0.6, gable=rng.random() < 0.6, lw=1.5 * min(1.0, scale + 0.2))
        out.append(a)
        x += w + rng.uniform(4, 14) * scale
    return out
