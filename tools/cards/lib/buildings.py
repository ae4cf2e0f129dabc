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


def _open_doors(cr, x, y, dw, dh, leaf, leaf_col, trim, lw, brace=False):
    """A barn's double doors swung open on a lit inside, centred on x on the ground y; each
    leaf (a share leaf of the opening wide) stands folded back beside it, braced if asked."""
    dx = x - dw / 2
    cr.rectangle(dx, y - dh, dw, dh); fs(cr, "#ffcf70", lw)
    glow(cr, x, y - dh / 2, dw, "warm", 0.5)
    for sx in (dx - dw * leaf, dx + dw):
        cr.rectangle(sx, y - dh, dw * leaf, dh); fs(cr, leaf_col, lw + 0.5, trim)
        if brace:
            line(cr, sx, y - dh, sx + dw * leaf, y, trim, 2.2)


def _braced_doors(cr, x, y, dw, dh, wall, trim, lw):
    """A barn's closed double doors centred on x on the ground y, each leaf crossed by an X brace."""
    dx = x - dw / 2
    cr.rectangle(dx, y - dh, dw, dh); fs(cr, shade(wall, 0.9), lw + 1, trim)
    setc(cr, trim); cr.set_line_width(3)
    for hx in (dx, dx + dw / 2):
        cr.move_to(hx, y - dh); cr.line_to(hx + dw / 2, y)
        cr.move_to(hx + dw / 2, y - dh); cr.line_to(hx, y)
    cr.move_to(x, y - dh); cr.line_to(x, y)
    cr.stroke()


def barn(cr, x, y, w, h, wall="barn", trim="white", roof="#4a4650", lit=False, snow=True,
         open_door=False, lw=1.8, style=None, **kw):
    """A red farm barn with white trim, a gambrel roof and big cross-braced doors.
    Base centre at (x, y). open_door=True shows a warm lit inside. Returns anchors.
    style: a BARN_STYLES name (its own roof, colour, doors, hay hatch, lean-to) drawn by
    barn_varied; extra keywords override that style's choices."""
    if style is not None:
        opts = dict(BARN_STYLES.get(style, BARN_STYLES["gambrel_red"]))
        opts.update(kw)
        return barn_varied(cr, x, y, w, h, lit=lit, snow=snow, lw=lw, open_door=open_door, **opts)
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
        _open_doors(cr, x, y, dw, dh, 0.32, wall, trim, lw)
    else:
        _braced_doors(cr, x, y, dw, dh, wall, trim, lw)
    for sx in (x0 + w * 0.12, x1 - w * 0.2):
        window(cr, sx, top + h * 0.16, w * 0.08, w * 0.08, lit, trim)
    return {"door": (x, y), "top": (x, top - rh), "door_w": dw, "door_h": dh}


def _cross(cr, cx, cy, size=18):
    line(cr, cx, cy, cx, cy - size, "gold_dk", 2.5)
    line(cr, cx - size / 3, cy - size * 0.67, cx + size / 3, cy - size * 0.67, "gold_dk", 2.5)


def _church_styled(cr, x, y, w, h, style, wall, roof, lit, snow, lw):
    x0, x1, top = x - w / 2, x + w / 2, y - h
    cs = max(8.0, min(18.0, w * 0.12))     # the cross scales with the church
    if style == "belltower":
        # a white church with no tower of its own; the bells hang in a wooden frame beside it
        bx, bw, bh = x0 - w * 0.28, w * 0.26, h * 1.2
        for k in (0, 1):
            poly(cr, [(bx - bw / 2 + k * bw * 0.85, y), (bx - bw * 0.32 + k * bw * 0.5, y - bh),
                      (bx - bw * 0.32 + k * bw * 0.5 + bw * 0.14, y - bh), (bx - bw / 2 + k * bw * 0.85 + bw * 0.15, y)])
            fs(cr, "#5e3a20", lw)
        line(cr, bx - bw * 0.42, y - bh * 0.3, bx + bw * 0.42, y - bh * 0.3, "#5e3a20", 3)
        cr.rectangle(bx - bw * 0.34, y - bh - h * 0.3, bw * 0.68, h * 0.3); fs(cr, "#7a4a28", lw)
        cr.move_to(bx - bw * 0.12, y - bh - h * 0.04); cr.curve_to(bx - bw * 0.12, y - bh - h * 0.26,
                                                                  bx + bw * 0.12, y - bh - h * 0.26, bx + bw * 0.12, y - bh - h * 0.04)
        cr.close_path(); fs(cr, "gold", 1.0)
        rp = [(bx - bw * 0.55, y - bh - h * 0.28), (bx, y - bh - h * 0.75), (bx + bw * 0.55, y - bh - h * 0.28)]
        poly(cr, rp); fs(cr, "#3a3a42", lw)
        if snow:
            roof_snow(cr, rp, 5)
        ctop = (bx, y - bh - h * 0.75)
        _cross(cr, ctop[0], ctop[1], cs * 0.8)
        rh = h * 0.7
        rp = [(x0 - 6, top + 2), (x0 + w * 0.08, top - rh), (x1 - w * 0.08, top - rh), (x1 + 6, top + 2)]
        poly(cr, rp); fs(cr, roof, lw)
        if snow:
            roof_snow(cr, rp[1:], 10)
        cr.rectangle(x0, top, w, h); fs(cr, wall, lw)
        poly(cr, [(x1 - w * 0.12, top - rh * 0.2), (x1 + w * 0.02, top - rh * 0.2),
                  (x1 - w * 0.05, top - rh * 0.2 - h * 0.5)]); fs(cr, wall, lw)
        for i in range(3):
            window(cr, x0 + w * (0.42 + i * 0.18), top + h * 0.22, w * 0.08, h * 0.45, lit, "#dcd6c8", arch=True)
        dw, dh, dx = w * 0.14, h * 0.62, x0 + w * 0.2
        cr.move_to(dx - dw / 2, y); cr.line_to(dx - dw / 2, y - dh + dw / 2)
        cr.arc(dx, y - dh + dw / 2, dw / 2, math.pi, 0); cr.line_to(dx + dw / 2, y); cr.close_path()
        fs(cr, "#4a6a8a", lw)
        glow(cr, dx, y - dh / 2, dw * 1.4, "warm", 0.25)
        return {"door": (dx, y), "spire_top": ctop}
    if style == "stave":
        # a tarred stave church: stacked shingle roofs, dragon heads at the gable ends, a ridge turret
        tar, shing = "#4a3022", "#6a4630"
        cr.rectangle(x0 - w * 0.06, y - h * 0.45, w * 1.12, h * 0.45); fs(cr, tar, lw)
        for k in range(int(w * 1.12 / 7)):
            xx = x0 - w * 0.06 + k * 7
            line(cr, xx, y - h * 0.45, xx, y, shade(tar, 0.8), 1.0)
        tiers = [(w * 1.3, h * 0.45, h * 0.28), (w * 0.95, h * 0.95, h * 0.32), (w * 0.55, h * 1.45, h * 0.32)]
        for i, (tw, ty, trh) in enumerate(tiers):
            if i:
                cr.rectangle(x - tw * 0.42, y - ty - h * 0.02, tw * 0.84, ty - tiers[i - 1][1] + h * 0.04)
                fs(cr, tar, lw)
                if lit:
                    rrect(cr, x - tw * 0.08, y - ty + h * 0.08, tw * 0.16, h * 0.14, 3); fs(cr, "warm", 1.0)
            rp = [(x - tw / 2, y - ty), (x - tw * 0.32, y - ty - trh), (x + tw * 0.32, y - ty - trh), (x + tw / 2, y - ty)]
            poly(cr, rp); fs(cr, shing, lw)
            for j in range(1, 3):
                yy = y - ty - trh * j / 3
                line(cr, x - tw / 2 + tw * 0.18 * j / 3, yy, x + tw / 2 - tw * 0.18 * j / 3, yy, shade(shing, 0.75), 1.0)
            if snow:
                roof_snow(cr, rp[1:3], 5 + 2 * i)
            if i >= 1:
                # dragon heads curling off the gable ends
                for sgn in (-1, 1):
                    gx, gy = x + sgn * tw * 0.32, y - ty - trh
                    cr.move_to(gx, gy); cr.curve_to(gx + sgn * tw * 0.08, gy - h * 0.18, gx + sgn * tw * 0.2,
                                                    gy - h * 0.12, gx + sgn * tw * 0.2, gy - h * 0.02)
                    setc(cr, "ink"); cr.set_line_width(max(3.5, w * 0.035)); cr.set_line_cap(1); cr.stroke()
                    circle(cr, gx + sgn * tw * 0.2, gy - h * 0.02, max(1.8, w * 0.02)); fs(cr, "ink", 0)
        ty = y - tiers[-1][1] - tiers[-1][2]
        spire = [(x - w * 0.09, ty + 2), (x, ty - h * 0.75), (x + w * 0.09, ty + 2)]
        cr.rectangle(x - w * 0.07, ty - h * 0.06, w * 0.14, h * 0.1); fs(cr, tar, lw)
        poly(cr, spire); fs(cr, shing, lw)
        ctop = (x, ty - h * 0.75)
        _cross(cr, ctop[0], ctop[1], cs * 0.8)
        dw, dh = w * 0.14, h * 0.36
        cr.move_to(x - dw / 2, y); cr.line_to(x - dw / 2, y - dh + dw / 2)
        cr.arc(x, y - dh + dw / 2, dw / 2, math.pi, 0); cr.line_to(x + dw / 2, y); cr.close_path()
        fs(cr, "#2a1a12", lw)
        glow(cr, x, y - dh / 2, dw * 1.6, "warm", 0.3 if lit else 0.0)
        return {"door": (x, y), "spire_top": ctop}
    # "red" (a falu-red wooden church with white trim) or "stone" (grey fieldstone, squat tower)
    stone = style == "stone"
    body = wall if wall != "#f3efe6" else ("#a9a49a" if stone else "#a8322b")
    rf = roof if roof != "#a5442f" else ("#54565e" if stone else "#3a3a42")
    trim = "#dcd6c8" if stone else "white"
    rh = h * (0.5 if stone else 0.65)
    rp = [(x0 - 6, top + 2), (x0 + w * 0.08, top - rh), (x1 - w * 0.08, top - rh), (x1 + 8, top + 2)]
    poly(cr, rp); fs(cr, rf, lw)
    if snow:
        roof_snow(cr, rp[1:], 10)
    cr.rectangle(x0, top, w, h); fs(cr, body, lw)
    if stone:
        for row in range(int(h // 9)):
            yy = top + 4 + row * 9
            for k in range(int(w // 16) + 1):
                sx = x0 + 3 + k * 16 + (row % 2) * 8
                if sx + 10 < x1:
                    rrect(cr, sx, yy, 11, 6, 2.5); setc(cr, shade(body, 0.86)); cr.fill()
    else:
        for k in range(int(w // 8)):
            line(cr, x0 + k * 8, top + 1, x0 + k * 8, y - 1, shade(body, 0.82), 1.0)
        for xx in (x0 + 2, x1 - 2):
            line(cr, xx, top, xx, y, trim, 3.5)
        line(cr, x0, top + 2, x1, top + 2, trim, 3.5)
    for i in range(3 if stone else 4):
        wx = x0 + w * ((0.36 + i * 0.2) if stone else (0.32 + i * 0.17))
        window(cr, wx, top + h * 0.25, w * 0.07, h * 0.42, lit, trim, arch=stone)
    tw = w * (0.4 if stone else 0.28)
    tx = x0 - tw * (0.5 if stone else 0.4)
    th = h * (1.35 if stone else 1.7)
    cr.rectangle(tx, y - th, tw, th); fs(cr, body, lw)
    if stone:
        for row in range(int(th // 9)):
            yy = y - th + 4 + row * 9
            for k in range(int(tw // 16) + 1):
                sx = tx + 3 + k * 16 + (row % 2) * 8
                if sx + 10 < tx + tw:
                    rrect(cr, sx, yy, 11, 6, 2.5); setc(cr, shade(body, 0.86)); cr.fill()
        for k in range(3):     # louvred belfry openings
            poly(cr, [(tx + tw * (0.2 + k * 0.24), y - th * 0.72), (tx + tw * (0.2 + k * 0.24), y - th * 0.86),
                      (tx + tw * (0.28 + k * 0.24), y - th * 0.9), (tx + tw * (0.36 + k * 0.24), y - th * 0.86),
                      (tx + tw * (0.36 + k * 0.24), y - th * 0.72)]); fs(cr, "#2e2a30", 1.2)
        ph = th * 0.32
        sp = [(tx - 6, y - th), (tx + tw / 2, y - th - ph), (tx + tw + 6, y - th)]
    else:
        for xx in (tx + 2, tx + tw - 2):
            line(cr, xx, y - th, xx, y, trim, 3.5)
        window(cr, tx + tw * 0.3, y - th * 0.82, tw * 0.4, th * 0.17, lit, trim)
        # a black shingled lantern and a tall needle spire
        cr.rectangle(tx + tw * 0.15, y - th - th * 0.16, tw * 0.7, th * 0.16); fs(cr, body, lw)
        for k in range(2):
            cr.rectangle(tx + tw * (0.24 + k * 0.3), y - th - th * 0.13, tw * 0.18, th * 0.1); fs(cr, "#2e2a30", 1.0)
        ph = th * 0.8
        poly(cr, [(tx - 4, y - th), (tx + tw / 2, y - th - th * 0.06), (tx + tw + 4, y - th)]); fs(cr, rf, lw)
        sp = [(tx + tw * 0.1, y - th - th * 0.16), (tx + tw / 2, y - th - ph), (tx + tw * 0.9, y - th - th * 0.16)]
    poly(cr, sp); fs(cr, rf, lw)
    if snow:
        roof_snow(cr, sp, 6)
    ctop = sp[1]
    _cross(cr, ctop[0], ctop[1], cs)
    dw, dh = tw * 0.45, h * 0.5
    cr.move_to(tx + tw / 2 - dw / 2, y); cr.line_to(tx + tw / 2 - dw / 2, y - dh + dw / 2)
    cr.arc(tx + tw / 2, y - dh + dw / 2, dw / 2, math.pi, 0); cr.line_to(tx + tw / 2 + dw / 2, y)
    cr.close_path(); fs(cr, "#4a3a2a" if stone else "#f3efe6", lw)
    glow(cr, tx + tw / 2, y - dh, dw * 1.2, "warm", 0.25)
    return {"door": (tx + tw / 2, y), "spire_top": ctop}


def church(cr, x, y, w, h, wall="#f3efe6", roof="#a5442f", lit=True, snow=True, lw=1.8, style=None):
    """A white village church: nave with arched lit windows and a tower with a spire on the
    left. Base centre of the nave at (x, y). Returns anchors door and spire_top.
    style gives another parish: "red" (falu-red timber, white trim, needle spire), "stone"
    (grey fieldstone with a squat tower and low pyramid roof), "stave" (tarred stave church,
    stacked roofs with dragon heads; the nave is centred on x) or "belltower" (white church
    with no tower and a wooden bell frame standing beside it on the left)."""
    if style:
        return _church_styled(cr, x, y, w, h, style, wall, roof, lit, snow, lw)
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


def town(cr, rng, x0, x1, y, scale=1.0, lit=True, snow=True, walls=None, roofs=None, style=None):
    """A row of varied gabled town houses between x0 and x1 standing on y, lit windows.
    style: a TOWN_STYLES name for a village of its own character (see town_row)."""
    if style is not None:
        return town_row(cr, rng, x0, x1, y, scale, lit, snow, walls, roofs, style)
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


# ---------------------------------------------------------------------------------------------
# Villages and barns that differ from card to card. Reached through town(style=...) and
# barn(style=...); without a style both draw exactly as before.

TOWN_STYLES = {
    # walls, roofs, (width range), (height range), gable kinds, share of half-timbering, shops, tower
    "harbour": (["#c9443a", "#e8b84a", "#3f6f8f", "#f1e6d0", "#5f8f6a", "#d9774a"],
                ["#3a3a44", "#5a3a30", "#2f4050"], (46, 70), (100, 150), ("step", "point", "bell"), 0.0, 1, False),
    "market": (["#f0e2c4", "#e9d3a6", "#f4ead8", "#e2c79a"], ["#9a3e2c", "#7a3428", "#a8522e"],
               (70, 120), (80, 115), ("point", "hip", "point"), 0.7, 2, True),
    "hamlet": (["#c25a48", "#e8c25a", "#f0e6d6", "#b9a07a"], ["#6a5a4a", "#4a4a50", "#7a6a50"],
               (100, 150), (55, 75), ("hip", "hip", "point"), 0.2, 0, False),
    "pastel": (["#b9c7cf", "#e3b7b0", "#c9d6b3", "#efe0b8", "#c6b6d6"], ["#4f5a6a", "#6a4f4a", "#3f4a5a"],
               (60, 95), (85, 130), ("bell", "point", "step", "round"), 0.15, 1, True),
}


def town_house(cr, x, y, w, h, wall="#e9d7b0", roof="#8c3b2e", gable="point", beams=False, shop=None,
               chimney=True, lit=True, snow=True, lw=1.5, door_col="#5a3422", windows=None):
    """One town house, base centre (x, y), walls w x h, front gable of the given kind: "point",
    "step" (crow-stepped), "bell" (curved Baroque), "round", or "hip" (eaves to the front).
    beams adds half-timbering; shop "bakery", "shop" or "toys" gives a shop window with an awning
    and a hanging sign. Returns anchors like house()."""
    x0, x1, top = x - w / 2, x + w / 2, y - h
    rh = w * (0.62 if gable != "hip" else 0.42)
    if chimney:
        cx = x + w * (0.24 if gable != "hip" else 0.3)
        cr.rectangle(cx - w * 0.05, top - rh * 0.95, w * 0.1, rh * 0.8); fs(cr, "#9a4a3a", lw)
        cr.rectangle(cx - w * 0.065, top - rh * 0.98, w * 0.13, 5); fs(cr, "#7a3a2e", lw)
    ch = (x + w * 0.24, top - rh)
    if gable == "hip":
        ov = w * 0.07
        rp = [(x0 - ov, top + 3), (x0 + w * 0.16, top - rh), (x1 - w * 0.16, top - rh), (x1 + ov, top + 3)]
        poly(cr, rp); fs(cr, roof, lw)
        for i in range(1, 4):
            yy = top - rh + rh * i / 4
            line(cr, x0 - ov * i / 4 + w * 0.16 * (1 - i / 4) + 2, yy, x1 + ov * i / 4 - w * 0.16 * (1 - i / 4) - 2,
                 yy, shade(roof, 0.8), 1.0)
        if snow:
            roof_snow(cr, [(x0 - ov + 3, top + 1), (x0 + w * 0.16, top - rh - 2), (x1 - w * 0.16, top - rh - 2),
                           (x1 + ov - 3, top + 1)], 7)
        cr.rectangle(x0, top, w, h); fs(cr, wall, lw)
        outline = None
    else:
        if gable == "step":
            n = 4
            pts = [(x0, top)]
            for k in range(n):
                xa = x0 + (w / 2) * k / n
                ya = top - rh * (k + 1) / n
                pts += [(xa, ya), (xa + w / 2 / n, ya)]
            pts += [(x - w / 2 / n * 0.5, top - rh - 6), (x + w / 2 / n * 0.5, top - rh - 6)]
            for k in range(n - 1, -1, -1):
                xa = x1 - (w / 2) * k / n
                ya = top - rh * (k + 1) / n
                pts += [(xa - w / 2 / n, ya), (xa, ya)]
            pts += [(x1, top)]
            outline = pts
            # the roof slope shows behind the steps
            poly(cr, [(x0 + 4, top), (x, top - rh + 2), (x1 - 4, top)]); fs(cr, roof, lw)
            cr.move_to(x0, y); [cr.line_to(*p) for p in pts]; cr.line_to(x1, y); cr.close_path()
            fs(cr, wall, lw)
        elif gable in ("bell", "round"):
            cr.move_to(x0, y); cr.line_to(x0, top)
            if gable == "bell":
                cr.curve_to(x0 + w * 0.22, top, x0 + w * 0.08, top - rh * 0.6, x - w * 0.18, top - rh * 0.7)
                cr.line_to(x - w * 0.18, top - rh); cr.line_to(x + w * 0.18, top - rh)
                cr.line_to(x + w * 0.18, top - rh * 0.7)
                cr.curve_to(x1 - w * 0.08, top - rh * 0.6, x1 - w * 0.22, top, x1, top)
            else:
                cr.curve_to(x0, top - rh * 0.7, x - w * 0.3, top - rh, x, top - rh)
                cr.curve_to(x + w * 0.3, top - rh, x1, top - rh * 0.7, x1, top)
            cr.line_to(x1, y); cr.close_path(); fs(cr, wall, lw)
            outline = None
            if snow:
                if gable == "bell":
                    rrect(cr, x - w * 0.2, top - rh - 5, w * 0.4, 8, 4); fs(cr, "snow", 1.2)
                else:
                    ellipse(cr, x, top - rh + 1, w * 0.2, 4.5); fs(cr, "snow", 1.2)
            # a round attic window in the gable
            circle(cr, x, top - rh * 0.42, w * 0.08)
            fs(cr, "#ffd87a" if lit else "#2f4066", lw + 0.6, "white")
        else:
            ov = w * 0.08
            poly(cr, [(x0 - ov, top + 4), (x, top - rh), (x1 + ov, top + 4)]); fs(cr, roof, lw)
            poly(cr, [(x, top - rh + 10), (x1 + ov - 8, top + 2), (x1 + ov, top + 4)])
            setc(cr, shade(roof, 0.75), 0.5); cr.fill()
            # a plastered gable face under the barge boards
            poly(cr, [(x0 + 5, top), (x, top - rh + 11), (x1 - 5, top)]); fs(cr, shade(wall, 0.95), 0)
            cr.rectangle(x0, top, w, h); fs(cr, wall, lw)
            if snow:
                roof_snow(cr, [(x0 - ov, top + 4), (x, top - rh), (x1 + ov, top + 4)], 8)
            window(cr, x - w * 0.06, top - rh * 0.45, w * 0.12, rh * 0.24, lit, "white", lw=1.2)
            outline = None
        if gable == "step":
            window(cr, x - w * 0.07, top - rh * 0.5, w * 0.14, rh * 0.28, lit, "white", lw=1.2)
            if snow:
                for k in range(len(outline) - 1):
                    (ax, ay), (bx, by) = outline[k], outline[k + 1]
                    if abs(ay - by) < 0.5 and bx - ax > 3:
                        rrect(cr, ax - 1, ay - 3.5, bx - ax + 2, 5, 2.5); fs(cr, "snow", 1.0)
    # half-timbering: posts, a rail and braces in dark oak
    if beams:
        oak = "#4a3020"
        for bx in (x0 + 2, x - 2.5, x1 - 7):
            cr.rectangle(bx, top, 5, h); fs(cr, oak, 0)
        cr.rectangle(x0, top + h * 0.5, w, 4.5); fs(cr, oak, 0)
        for (ax, bx) in ((x0 + 5, x - 3), (x1 - 5, x + 3)):
            line(cr, ax, top + h * 0.5, bx, top + 3, oak, 3.5)
    # storey lines of plaster or boards
    elif gable != "hip":
        line(cr, x0 + 2, top + h * 0.5, x1 - 2, top + h * 0.5, shade(wall, 0.82), 1.2)
    # upper windows
    nwin = windows or (2 if w < 90 else 3)
    ww, wh = min(w * 0.17, 18), min(w * 0.17, 18) * 1.25
    upper_y = top + h * 0.12 if h > 80 else top + h * 0.14
    for i in range(nwin):
        cx = x0 + w * (i + 0.5) / nwin
        window(cr, cx - ww / 2, upper_y, ww, wh, lit, "white", lw=1.3)
    if h > 110:
        for i in range(nwin):
            cx = x0 + w * (i + 0.5) / nwin
            window(cr, cx - ww / 2, top + h * 0.34, ww, wh * 0.9, lit, "white", lw=1.3)
    # ground floor: a shop front or door and windows
    dw, dh = max(12, w * 0.16), min(h * 0.38, 34)
    if shop:
        sx0, sx1 = x0 + w * 0.08, x0 + w * 0.62
        sy = y - dh * 0.95
        cr.rectangle(sx0, sy, sx1 - sx0, dh * 0.7); fs(cr, "#ffd87a" if lit else "#3f5070", lw + 0.6, "white")
        if lit:
            glow(cr, (sx0 + sx1) / 2, sy + dh * 0.35, w * 0.4, "warm", 0.35)
        for k in range(1, 3):
            line(cr, sx0 + (sx1 - sx0) * k / 3, sy, sx0 + (sx1 - sx0) * k / 3, sy + dh * 0.7, "white", 1.4)
        # what the shop shows in its window
        goods = {"bakery": "#c98a4a", "shop": "#b5442f", "toys": "#3f7fb0"}.get(shop, "#c98a4a")
        for k in range(3):
            gx = sx0 + (sx1 - sx0) * (k + 0.5) / 3
            if shop == "bakery":
                ellipse(cr, gx, sy + dh * 0.55, (sx1 - sx0) / 9, dh * 0.09); fs(cr, goods, 0.9)
            else:
                cr.rectangle(gx - (sx1 - sx0) / 12, sy + dh * 0.4, (sx1 - sx0) / 6, dh * 0.22)
                fs(cr, (goods, "#e8c25a", "#4f8f50")[k], 0.9)
        # a striped awning
        stripes = 6
        aw = (sx1 - sx0 + 8) / stripes
        for k in range(stripes):
            ax = sx0 - 4 + k * aw
            poly(cr, [(ax, sy - 8), (ax + aw, sy - 8), (ax + aw + 1.5, sy + 2), (ax - 1.5, sy + 2)])
            fs(cr, ("red", "white")[k % 2] if shop != "toys" else ("#3f7fb0", "white")[k % 2], 0.9)
        if snow:
            rrect(cr, sx0 - 5, sy - 11, sx1 - sx0 + 10, 4, 2); fs(cr, "snow", 0.9)
        # a hanging sign on a bracket: a pretzel for the baker, a star for the rest
        bx = x1 - 2
        line(cr, bx, sy - 14, bx + 14, sy - 14, "#2e3038", 1.6)
        if shop == "bakery":
            cr.save(); cr.translate(bx + 10, sy - 4)
            for sgn in (-1, 1):
                circle(cr, sgn * 4, 0, 4.5); setc(cr, "gold_dk"); cr.set_line_width(2.6); cr.stroke()
            cr.restore()
        else:
            from .props import star
            star(cr, bx + 10, sy - 4, 6, "gold", lw=1.0, shine=False)
        doorx = x0 + w * 0.8
    else:
        doorx = x
        for sx in (x0 + w * 0.2, x1 - w * 0.2):
            if w > 80:
                window(cr, sx - ww / 2, y - dh * 0.95, ww, wh * 0.9, lit, "white", lw=1.3)
    rrect(cr, doorx - dw / 2, y - dh, dw, dh, dw * 0.45); fs(cr, door_col, lw)
    circle(cr, doorx + dw * 0.25, y - dh * 0.45, 1.5); fs(cr, "gold", 0)
    poly(cr, [(doorx - dw / 2 - 3, y - dh - 2), (doorx + dw / 2 + 3, y - dh - 2),
              (doorx + dw / 2, y - dh - 6), (doorx - dw / 2, y - dh - 6)]); fs(cr, "snow", 1.0)
    return {"door": (doorx, y), "roof_top": (x, top - rh), "chimney_top": ch, "left": (x0, y), "right": (x1, y)}


def _town_tower(cr, x, y, w, h, wall, roof, lit, snow, lw):
    """A slim town-hall or gate tower with a clock and an onion-ish spire."""
    x0 = x - w / 2
    cr.rectangle(x0, y - h, w, h); fs(cr, wall, lw)
    for k in range(1, int(h / 16)):
        line(cr, x0 + 2, y - h + k * 16, x0 + w - 2, y - h + k * 16, shade(wall, 0.85), 1.0)
    circle(cr, x, y - h * 0.8, w * 0.28); fs(cr, "#f6f0e0", lw)
    line(cr, x, y - h * 0.8, x, y - h * 0.8 - w * 0.2, "ink", 1.4)
    line(cr, x, y - h * 0.8, x + w * 0.13, y - h * 0.8, "ink", 1.4)
    window(cr, x - w * 0.15, y - h * 0.55, w * 0.3, h * 0.16, lit, "white", arch=True, lw=1.2)
    sh = w * 1.5
    cr.move_to(x0 - 4, y - h)
    cr.curve_to(x0 - 6, y - h - sh * 0.35, x - w * 0.1, y - h - sh * 0.45, x, y - h - sh)
    cr.curve_to(x + w * 0.1, y - h - sh * 0.45, x0 + w + 6, y - h - sh * 0.35, x0 + w + 4, y - h)
    cr.close_path(); fs(cr, roof, lw)
    if snow:
        ellipse(cr, x, y - h - sh * 0.2, w * 0.42, sh * 0.08); fs(cr, "snow", 1.0)
    line(cr, x, y - h - sh, x, y - h - sh - 14, "gold_dk", 2.2)
    circle(cr, x, y - h - sh - 15, 3); fs(cr, "gold", 1.0)


def town_row(cr, rng, x0, x1, y, scale=1.0, lit=True, snow=True, walls=None, roofs=None, style="harbour"):
    """A village of its own character between x0 and x1 on y: style "harbour" (tall narrow
    gables in strong colours), "market" (half-timbered houses, a bakery and a town-hall tower),
    "hamlet" (low wide cottages under hipped roofs) or "pastel" (curved gables, a toy shop)."""
    pal_w, pal_r, wr, hr, kinds, timber, shops, tower = TOWN_STYLES.get(style, TOWN_STYLES["harbour"])
    walls, roofs = walls or pal_w, roofs or pal_r
    x = x0
    out = []
    shop_kinds = ["bakery", "shop", "toys"]
    rng.shuffle(shop_kinds)
    n = 0
    tower_at = rng.randint(1, 2) if tower else -1
    last_wall = None
    while x < x1:
        if n == tower_at:
            tw = 26 * scale
            _town_tower(cr, x + tw / 2, y, tw, hr[1] * 1.25 * scale, rng.choice(walls), rng.choice(roofs),
                        lit, snow, 1.5 * min(1.0, scale + 0.2))
            x += tw + 3 * scale
            n += 1
            continue
        w = rng.uniform(*wr) * scale
        h = rng.uniform(*hr) * scale
        wall = rng.choice([c for c in walls if c != last_wall])
        last_wall = wall
        shop = shop_kinds.pop() if shops and rng.random() < 0.45 and len(shop_kinds) > 3 - shops else None
        a = town_house(cr, x + w / 2, y, w, h, wall, rng.choice(roofs), gable=rng.choice(kinds),
                       beams=rng.random() < timber, shop=shop, chimney=rng.random() < 0.6, lit=lit,
                       snow=snow, lw=1.5 * min(1.0, scale + 0.2))
        out.append(a)
        x += w + rng.uniform(1, 8) * scale
        n += 1
    return out


def barn_varied(cr, x, y, w, h, wall="#b5442f", trim="white", roof="#4a4650", lit=False, snow=True,
                roof_kind="gambrel", doors="cross", hay=True, lean_to=None, lw=1.8, open_door=False):
    """A barn with its own build: roof_kind "gambrel" or "straight"; doors "cross"
    (cross-braced), "slide" (boards on a rail) or "arch"; hay=True opens the hay hatch with straw
    and a hoist beam; lean_to "left"/"right" adds a low shed. Base centre (x, y)."""
    x0, x1, top = x - w / 2, x + w / 2, y - h
    if lean_to:
        lw_ = w * 0.34
        sx0 = x0 - lw_ if lean_to == "left" else x1
        sx1 = sx0 + lw_
        hi, lo = top + h * 0.2, y - h * 0.62
        near, far = (sx1, sx0) if lean_to == "left" else (sx0, sx1)
        poly(cr, [(near, hi - 6), (far + (6 if far > near else -6), lo - 6), (far + (6 if far > near else -6), lo),
                  (near, hi)]); fs(cr, shade(roof, 1.1), lw)
        cr.rectangle(sx0, lo, lw_, y - lo); fs(cr, shade(wall, 0.88), lw)
        for i in range(1, int(lw_ / 11)):
            line(cr, sx0 + i * 11, lo + 2, sx0 + i * 11, y - 2, shade(wall, 0.72), 1.0)
        if snow:
            roof_snow(cr, [(min(near, far) - 6, (hi if near < far else lo) - 6),
                           (max(near, far) + 6, (lo if near < far else hi) - 6)], 7)
        # an open woodshed front with stacked logs
        lx0, lx1 = sx0 + lw_ * 0.15, sx1 - lw_ * 0.15
        cr.rectangle(lx0, y - (y - lo) * 0.6, lx1 - lx0, (y - lo) * 0.6); fs(cr, "#3a2a28", lw * 0.8)
        r = max(3.0, (lx1 - lx0) / 10)
        yy = y - r
        row = 0
        while yy > y - (y - lo) * 0.55:
            xx = lx0 + r + (r if row % 2 else 0)
            while xx < lx1 - r * 0.8:
                circle(cr, xx, yy, r); fs(cr, "#c9955a", 0.9)
                circle(cr, xx, yy, r * 0.4); fs(cr, None, 0.7, ink="#8a5a30")
                xx += 2 * r
            yy -= 1.8 * r
            row += 1
    rh = h * (0.75 if roof_kind == "gambrel" else 0.62)
    if roof_kind == "gambrel":
        rp = [(x0 - 8, top + 2), (x0 + w * 0.12, top - rh * 0.55), (x, top - rh), (x1 - w * 0.12, top - rh * 0.55),
              (x1 + 8, top + 2)]
    else:
        rp = [(x0 - 10, top + 2), (x, top - rh), (x1 + 10, top + 2)]
    poly(cr, rp); fs(cr, roof, lw)
    gp = [(x0, top)] + [(px, py + 6) for px, py in rp[1:-1]] + [(x1, top)]
    cr.move_to(x0, y); [cr.line_to(*p) for p in gp]; cr.line_to(x1, y); cr.close_path(); fs(cr, wall, lw)
    cr.save(); cr.move_to(x0, y); [cr.line_to(*p) for p in gp]; cr.line_to(x1, y); cr.close_path(); cr.clip()
    for i in range(1, int(w / 11)):
        line(cr, x0 + i * 11, top - rh, x0 + i * 11, y - 2, shade(wall, 0.82), 1.0)
    cr.restore()
    # trim boards along the corners and the gable
    for px in (x0 + 3, x1 - 3):
        line(cr, px, top, px, y, trim, 4)
    setc(cr, trim); cr.set_line_width(3.5)
    cr.move_to(*gp[0]); [cr.line_to(*p) for p in gp[1:]]; cr.stroke()
    if snow:
        roof_snow(cr, rp, 10)
    # the hay hatch high in the gable
    hw, hh = w * 0.18, rh * 0.36
    hx, hy = x - hw / 2, top - rh * 0.52
    if hay:
        cr.rectangle(hx, hy, hw, hh); fs(cr, "#3a2a28", lw + 1, trim)
        for k in range(7):
            px = hx + 3 + (hw - 6) * k / 6
            poly(cr, [(px - 3, hy + hh), (px + 2, hy + hh * 0.45 + (k % 3) * 3), (px + 5, hy + hh)])
            fs(cr, "#e2bf5e", 0.8)
        # the hatch door swung open and the hoist beam with its rope
        cr.rectangle(hx + hw + 1, hy, hw * 0.45, hh); fs(cr, shade(wall, 0.9), lw, trim)
        line(cr, x, hy - 10, x, hy - 3, "wood_dk", 4)
        line(cr, x - 2, hy - 9, x + w * 0.2, hy - 9, "wood_dk", 4)
        line(cr, x + w * 0.19, hy - 8, x + w * 0.19, hy + hh * 1.6, "#d9c8a0", 1.4)
        circle(cr, x + w * 0.19, hy - 6, 3); fs(cr, "grey_dk", 0.8)
    else:
        circle(cr, x, hy + hh * 0.5, hh * 0.42)
        fs(cr, "#ffd87a" if lit else "#2f4066", lw + 1, trim)
        line(cr, x - hh * 0.42, hy + hh * 0.5, x + hh * 0.42, hy + hh * 0.5, trim, 1.6)
        line(cr, x, hy + hh * 0.08, x, hy + hh * 0.92, trim, 1.6)
    dw, dh = w * 0.4, h * 0.7
    dx = x - dw / 2
    if open_door:
        _open_doors(cr, x, y, dw, dh, 0.3, shade(wall, 0.92), trim, lw, brace=True)
    elif doors == "slide":
        line(cr, dx - dw * 0.3, y - dh - 4, dx + dw + 4, y - dh - 4, "#2e3038", 3)
        cr.rectangle(dx, y - dh, dw, dh); fs(cr, "#3a2a28", lw)
        if lit:
            cr.rectangle(dx + dw * 0.45, y - dh, dw * 0.55, dh); fs(cr, "#ffcf70", 0)
            glow(cr, dx + dw * 0.72, y - dh / 2, dw * 0.7, "warm", 0.45)
        cr.rectangle(dx - dw * 0.25, y - dh, dw * 0.7, dh); fs(cr, shade(wall, 0.92), lw + 0.5, trim)
        for k in range(1, 5):
            line(cr, dx - dw * 0.25 + dw * 0.7 * k / 5, y - dh + 3, dx - dw * 0.25 + dw * 0.7 * k / 5, y - 3,
                 shade(wall, 0.7), 1.0)
        line(cr, dx - dw * 0.25, y - dh, dx + dw * 0.45, y, trim, 2.6)
        circle(cr, dx - dw * 0.1, y - dh - 4, 3); fs(cr, "grey_dk", 0.8)
        circle(cr, dx + dw * 0.3, y - dh - 4, 3); fs(cr, "grey_dk", 0.8)
    elif doors == "arch":
        cr.move_to(dx, y); cr.line_to(dx, y - dh + dw / 2)
        cr.arc(x, y - dh + dw / 2, dw / 2, math.pi, 0); cr.line_to(dx + dw, y); cr.close_path()
        fs(cr, shade(wall, 0.7) if not lit else "#ffcf70", lw + 1, trim)
        if lit:
            glow(cr, x, y - dh / 2, dw, "warm", 0.45)
        else:
            for k in range(1, 6):
                line(cr, dx + dw * k / 6, y - dh + 6, dx + dw * k / 6, y - 2, shade(wall, 0.55), 1.0)
            line(cr, x, y - dh, x, y, trim, 2.2)
            for sgn in (-1, 1):
                circle(cr, x + sgn * 6, y - dh * 0.45, 2.5); fs(cr, "gold_dk", 0.8)
    else:
        _braced_doors(cr, x, y, dw, dh, wall, trim, lw)
    # a small stable door and a window in the side bays
    sdw = w * 0.11
    cr.rectangle(x0 + w * 0.09, y - h * 0.52, sdw, h * 0.52); fs(cr, shade(wall, 0.85), lw, trim)
    line(cr, x0 + w * 0.09, y - h * 0.26, x0 + w * 0.09 + sdw, y - h * 0.26, trim, 1.6)
    window(cr, x1 - w * 0.2, top + h * 0.2, w * 0.09, w * 0.09, lit, trim)
    return {"door": (x, y), "top": (x, top - rh), "door_w": dw, "door_h": dh, "hatch": (x, hy + hh)}


BARN_STYLES = {
    "gambrel_red": dict(wall="#b5442f", trim="white", roof="#4a4650", roof_kind="gambrel", doors="slide",
                        hay=True, lean_to="right"),
    "straight_ochre": dict(wall="#d69a3a", trim="#f4ecdc", roof="#5a4a3e", roof_kind="straight", doors="arch",
                           hay=False, lean_to="left"),
    "straight_grey": dict(wall="#7f8a92", trim="#f0ebe0", roof="#8c3b2e", roof_kind="straight", doors="cross",
                          hay=True, lean_to=None),
    "gambrel_green": dict(wall="#4f7a5a", trim="#f4ecdc", roof="#3f3a40", roof_kind="gambrel", doors="arch",
                          hay=True, lean_to="left"),
    "straight_wine": dict(wall="#7a2e2e", trim="#f0e2c8", roof="#3f4a5a", roof_kind="straight", doors="slide",
                          hay=False, lean_to="right"),
}


def eave(cr, rng, x0, y0, x1, y1, col="#7a4e34", lights=("red", "#f2c23a", "#3f9a5a", "#3f7ac8"),
         icicles=True, snow=True, swag=16):
    """The snowy eave of the porch we stand under, close to the eye: its edge runs from (x0, y0) to
    (x1, y1) (a top corner), the roof's underside fills above it to the top of the card, with
    icicles and a string of coloured lights (lights=None: none) hanging in swags from it."""
    d = math.hypot(x1 - x0, y1 - y0)
    ux, uy = (x1 - x0) / d, (y1 - y0) / d
    # underside boards up to the card top
    poly(cr, [(x0, y0), (x1, y1), (x1, -10), (x0, -10)]); fs(cr, shade(col, 0.62), 1.6)
    n = int(d / 34)
    for i in range(1, n):
        px, py = x0 + ux * d * i / n, y0 + uy * d * i / n
        line(cr, px, py, px - 30 * uy * 0 + (x1 - x0) * 0.02, -10, shade(col, 0.5), 1.0)
    # the fascia board along the edge
    fw = 15
    poly(cr, [(x0, y0 - fw * 0.4), (x1, y1 - fw * 0.4), (x1, y1 + fw * 0.6), (x0, y0 + fw * 0.6)])
    fs(cr, col, 1.8)
    line(cr, x0, y0 + fw * 0.1, x1, y1 + fw * 0.1, shade(col, 1.25), 1.2)
    if snow:
        pts = [(x0, y0 - fw * 0.3)]
        k = max(3, int(d / 40))
        for i in range(k + 1):
            t = i / k
            pts.append((x0 + (x1 - x0) * t, y0 + (y1 - y0) * t - fw * 0.4 - rng.uniform(8, 13)))
        pts.append((x1, y1 - fw * 0.3))
        smooth(cr, pts + [(x1, y1 - 2), (x0, y0 - 2)]); fs(cr, "snow", 1.4)
    base = lambda t: (x0 + (x1 - x0) * t, y0 + (y1 - y0) * t + fw * 0.6)
    if icicles:
        m = int(d / 16)
        for i in range(m):
            t = (i + rng.uniform(0.2, 0.8)) / m
            bx, by = base(t)
            ln = rng.uniform(8, 34) if i % 3 else rng.uniform(30, 52)
            poly(cr, [(bx - 4, by - 1), (bx + 4, by - 1), (bx + 0.5, by + ln)]); fs(cr, "#dcecf6", 1.1)
            line(cr, bx - 1.2, by + 2, bx - 0.4, by + ln * 0.6, "white", 1.2)
    if lights:
        hooks = max(2, int(d / 110))
        for h in range(hooks):
            ta, tb = h / hooks, (h + 1) / hooks
            pa, pb = base(ta), base(tb)
            mx, my = (pa[0] + pb[0]) / 2, (pa[1] + pb[1]) / 2 + swag * 2
            cr.move_to(*pa); cr.curve_to(mx, my, mx, my, *pb)
            setc(cr, "#1f2a24"); cr.set_line_width(1.6); cr.stroke()
            for j in range(1, 6):
                u = j / 6
                bx = (1 - u) ** 2 * pa[0] + 2 * (1 - u) * u * mx + u * u * pb[0]
                by = (1 - u) ** 2 * pa[1] + 2 * (1 - u) * u * my + u * u * pb[1]
                c = lights[(h * 5 + j) % len(lights)]
                glow(cr, bx, by + 6, 16, c, 0.45)
                cr.rectangle(bx - 2, by, 4, 3); fs(cr, "#2a2a2a", 0.6)
                ellipse(cr, bx, by + 7, 3.6, 5.2); fs(cr, c, 1.1)
                circle(cr, bx - 1, by + 5.5, 1.2); setc(cr, "white", 0.8); cr.fill()


def _water_tower(cr, x, y, w, h, lit, snow, lw):
    """The railway's water tower: a brick drum carrying a boarded tank under a pointed roof."""
    bw, bh = w * 0.62, h * 0.55
    cr.rectangle(x - bw / 2, y - bh, bw, bh); fs(cr, "#a9553c", lw)
    for k in range(1, int(bh / 6)):
        line(cr, x - bw / 2 + 1, y - k * 6, x + bw / 2 - 1, y - k * 6, "#8a4230", 0.6)
    window(cr, x - bw * 0.16, y - bh * 0.75, bw * 0.32, bh * 0.3, lit, "white", lw=0.9, arch=True)
    ty, th = y - bh, h * 0.28
    cr.rectangle(x - w / 2, ty - th, w, th); fs(cr, "#6f7f6a", lw)
    for k in range(1, 6):
        line(cr, x - w / 2 + w * k / 6, ty - th + 1, x - w / 2 + w * k / 6, ty - 1, "#55634f", 0.7)
    line(cr, x - w / 2, ty - th * 0.5, x + w / 2, ty - th * 0.5, "#3a3a40", 1.0)
    rh = h - bh - th
    poly(cr, [(x - w / 2 - 2, ty - th + 1), (x, ty - th - rh), (x + w / 2 + 2, ty - th + 1)]); fs(cr, "#4a4650", lw)
    if snow:
        roof_snow(cr, [(x - w / 2 - 2, ty - th + 1), (x, ty - th - rh), (x + w / 2 + 2, ty - th + 1)], 4)


def _station(cr, x, y, w, h, lit, snow, lw, wall="#e6c36e", roof="#8c3b2e"):
    """A small-town railway station: long and low under a hipped roof, a clock gable in the
    middle, tall arched windows and a platform canopy on posts."""
    x0, x1, top = x - w / 2, x + w / 2, y - h
    rh, ov = h * 0.55, w * 0.04
    rp = [(x0 - ov, top + 2), (x0 + w * 0.14, top - rh), (x1 - w * 0.14, top - rh), (x1 + ov, top + 2)]
    poly(cr, rp); fs(cr, roof, lw)
    if snow:
        roof_snow(cr, rp, 5)
    for cx in (x0 + w * 0.2, x1 - w * 0.25):
        cr.rectangle(cx - 2.5, top - rh - 6, 5, 10); fs(cr, "#9a4a3a", lw * 0.8)
    cr.rectangle(x0, top, w, h); fs(cr, wall, lw)
    line(cr, x0, top + h * 0.18, x1, top + h * 0.18, shade(wall, 0.75), 1.0)
    # the clock gable
    gw = w * 0.26
    poly(cr, [(x - gw / 2 - 2, top + 1), (x, top - rh * 1.15), (x + gw / 2 + 2, top + 1)]); fs(cr, roof, lw)
    poly(cr, [(x - gw / 2 + 2, top + 1), (x, top - rh * 0.95), (x + gw / 2 - 2, top + 1)]); fs(cr, wall, lw * 0.8)
    if snow:
        roof_snow(cr, [(x - gw / 2 - 2, top + 1), (x, top - rh * 1.15), (x + gw / 2 + 2, top + 1)], 3)
    circle(cr, x, top - rh * 0.35, rh * 0.22); fs(cr, "#f6f0e0", lw * 0.8)
    line(cr, x, top - rh * 0.35, x, top - rh * 0.5, "ink", 0.9)
    line(cr, x, top - rh * 0.35, x + rh * 0.1, top - rh * 0.33, "ink", 0.9)
    n = max(3, int(w / 16))
    ww = w / n * 0.42
    for i in range(n):
        cx = x0 + w * (i + 0.5) / n
        if abs(cx - x) < w / n * 0.4:
            rrect(cr, cx - ww * 0.6, y - h * 0.72, ww * 1.2, h * 0.72, ww * 0.5); fs(cr, "#5a3422", lw * 0.8)
        else:
            window(cr, cx - ww / 2, top + h * 0.3, ww, h * 0.45, lit, "white", lw=0.9, arch=True)
    # the platform canopy in front
    cy = top + h * 0.22
    poly(cr, [(x0 - w * 0.08, cy + 4), (x0 - w * 0.02, cy - 3), (x1 + w * 0.02, cy - 3), (x1 + w * 0.08, cy + 4)])
    fs(cr, "#5f6f5a", lw)
    if snow:
        rrect(cr, x0 - w * 0.04, cy - 6, w * 1.08, 4, 2); fs(cr, "snow", 0.8)
    for k in range(6):
        px = x0 - w * 0.05 + w * 1.1 * k / 5
        line(cr, px, cy + 4, px, y, "#3a4038", 1.4)


def _goods_shed(cr, x, y, w, h, lit, snow, lw, wall="#a8432f"):
    """A boarded goods shed with a shallow roof, a big sliding door and a loading ramp."""
    x0, top = x - w / 2, y - h
    rh = h * 0.38
    rp = [(x0 - 4, top + 2), (x, top - rh), (x0 + w + 4, top + 2)]
    poly(cr, rp); fs(cr, "#4a4650", lw)
    if snow:
        roof_snow(cr, rp, 5)
    cr.rectangle(x0, top, w, h); fs(cr, wall, lw)
    for k in range(1, int(w / 5)):
        line(cr, x0 + k * 5, top + 2, x0 + k * 5, y - 1, shade(wall, 0.82), 0.6)
    dw = w * 0.34
    cr.rectangle(x - dw / 2, y - h * 0.78, dw, h * 0.78); fs(cr, shade(wall, 0.8), lw * 0.8)
    line(cr, x - dw / 2, y - h * 0.78, x + dw / 2, y, "white", 1.0)
    line(cr, x + dw / 2, y - h * 0.78, x - dw / 2, y, "white", 1.0)
    line(cr, x - dw / 2 - 3, y - h * 0.82, x + dw / 2 + 8, y - h * 0.82, "#2e3038", 1.2)
    window(cr, x0 + w * 0.1, top + h * 0.25, w * 0.14, h * 0.25, lit, "white", lw=0.8)
    cr.rectangle(x0 - w * 0.12, y - h * 0.22, w * 0.12, h * 0.22); fs(cr, "#8a6a48", lw * 0.8)


def hill_town(cr, rng, x0, x1, y, scale=1.0, lit=True, snow=True):
    """A little railway town of mixed buildings climbing a low rise between x0 and x1 (ground
    line y at the front): behind, on the slope, a brick warehouse with a crow-stepped gable, the
    town-hall tower, a curved-gable house and a broad merchant's house; in front the station
    with its clock gable and platform canopy, the water tower, a red goods shed and low
    cottages, with small snowy spruces between. Not a row: every building is a different kind.
    Sized for the far distance (scale 0.4..0.7)."""
    from .nature import fir
    s = scale
    sw = x1 - x0
    lw = 1.3 * min(1.0, s + 0.4)
    at = lambda f: x0 + sw * f + rng.uniform(-4, 4) * s
    # the rise the upper town stands on
    yb = y - 30 * s
    smooth(cr, [(x0 - 30 * s, y + 2), (x0 + sw * 0.08, yb + 4), (x0 + sw * 0.45, yb - 6), (x0 + sw * 0.8, yb),
                (x1 + 20 * s, y + 2)], close=True)
    fs(cr, "snow", 0)
    # upper town, back to front
    town_house(cr, at(0.16), yb + 4, 58 * s, 112 * s, "#b0523a", "#5a3a30", gable="step", chimney=False,
               lit=lit, snow=snow, lw=lw)
    _town_tower(cr, at(0.3), yb, 24 * s, 150 * s, "#efe4cc", "#3f6a5a", lit, snow, lw)
    town_house(cr, at(0.42), yb, 54 * s, 96 * s, "#c6b6d6", "#4f5a6a", gable="bell", lit=lit, snow=snow, lw=lw)
    town_house(cr, at(0.6), yb - 2, 112 * s, 78 * s, "#e8c25a", "#7a3428", gable="hip", windows=4,
               lit=lit, snow=snow, lw=lw)
    town_house(cr, at(0.8), yb + 2, 50 * s, 92 * s, "#b9c7cf", "#3f4a5a", gable="round", chimney=False,
               lit=lit, snow=snow, lw=lw)
    town_house(cr, at(0.93), yb + 6, 62 * s, 70 * s, "#f0e6d6", "#8c3b2e", gable="point", beams=True,
               lit=lit, snow=snow, lw=lw)
    for f, hh in ((0.05, 60), (0.23, 48), (0.51, 54), (0.71, 44)):
        fir(cr, at(f), yb + 14 * s, hh * s, "#3f6a58", lw=lw * 0.8)
    # the lower town along the line
    _water_tower(cr, at(0.04), y, 40 * s, 128 * s, lit, snow, lw)
    _station(cr, at(0.27), y, 170 * s, 56 * s, lit, snow, lw)
    _goods_shed(cr, at(0.52), y, 84 * s, 48 * s, lit, snow, lw)
    house(cr, at(0.7), y, 76 * s, 40 * s, "#f3efe6", "#4a4a50", roof_h=30 * s, windows=2, lit=lit, snow=snow,
          chimney=True, lw=lw)
    house(cr, at(0.88), y, 64 * s, 44 * s, "#d98f6a", "#5a4a4a", roof_h=36 * s, windows=1, lit=lit, snow=snow,
          chimney=False, gable=True, lw=lw)
    for f, hh in ((0.615, 40), (0.8, 50), (0.99, 36)):
        fir(cr, at(f), y + 2, hh * s, "#2f5e44", lw=lw * 0.8)
