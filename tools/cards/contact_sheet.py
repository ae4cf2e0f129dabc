#!/usr/bin/python3
"""Review sheets of the card pictures (out/ is not committed):

- out/review/cards_contact.png: every card as a numbered, named thumbnail in a 10 x 5 grid,
  each with its blank share (the part of the card with almost no edges; red above 1/5);
- out/review/cards_review_1.png .. _5.png: ten cards per sheet at half size (480 x 320),
  large enough to judge figures and faces;
- the blank share of every card printed as a table.
"""
import os
import re

import cairo

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
CARDS = os.environ.get("CARDS_DIR", os.path.join(ROOT, "assets", "cards"))
OUT = os.path.join(ROOT, "out", "review", "cards_contact.png")
TW, TH, LABEL, GAP = 192, 128, 30, 6
BLOCK = 32          # blank measure: the card in 30 x 20 blocks of 32 x 32 pixels
EDGE = 24           # a pixel is an edge when the blurred grey gradient exceeds this
BUSY = 0.04         # a block is blank when fewer than this share of its pixels are edges
LIMIT = 0.2


def card_name(n):
    path = os.path.join(HERE, "scenes", "card_%02d.py" % n)
    if not os.path.exists(path):
        return ""
    m = re.search(r'^NAME\s*=\s*"(.*)"', open(path, encoding="utf-8").read(), re.M)
    return m.group(1) if m else ""


def thumbnail(n):
    """The card as a cairo surface scaled to TW x TH, or None when it is missing."""
    from PIL import Image
    path = os.path.join(CARDS, "card%02d.jpg" % n)
    if not os.path.exists(path):
        return None
    img = Image.open(path).convert("RGB").resize((TW, TH), Image.LANCZOS).convert("RGBA")
    r, g, b, a = img.split()
    data = bytearray(Image.merge("RGBA", (b, g, r, a)).tobytes())
    return cairo.ImageSurface.create_for_data(data, cairo.FORMAT_RGB24, TW, TH, TW * 4)


def blank_measure(n):
    """(share of blank blocks, share of the largest connected blank region) of card n."""
    from PIL import Image, ImageFilter
    path = os.path.join(CARDS, "card%02d.jpg" % n)
    grey = Image.open(path).convert("L").filter(ImageFilter.GaussianBlur(1.5))
    gx = grey.filter(ImageFilter.Kernel((3, 3), (-1, 0, 1, -2, 0, 2, -1, 0, 1), 1, 128))
    gy = grey.filter(ImageFilter.Kernel((3, 3), (-1, -2, -1, 0, 0, 0, 1, 2, 1), 1, 128))
    edges = Image.eval(gx, lambda v: abs(v - 128)).point(lambda v: 255 if v > EDGE else 0)
    edges_y = Image.eval(gy, lambda v: abs(v - 128)).point(lambda v: 255 if v > EDGE else 0)
    from PIL import ImageChops
    edges = ImageChops.lighter(edges, edges_y)
    cols, rows = grey.size[0] // BLOCK, grey.size[1] // BLOCK
    frac = edges.resize((cols, rows), Image.BOX).load()
    blank = {(c, r) for r in range(rows) for c in range(cols) if frac[c, r] < BUSY * 255}
    best, seen = 0, set()
    for start in blank:
        if start in seen:
            continue
        stack, size = [start], 0
        seen.add(start)
        while stack:
            c, r = stack.pop()
            size += 1
            for q in ((c + 1, r), (c - 1, r), (c, r + 1), (c, r - 1)):
                if q in blank and q not in seen:
                    seen.add(q)
                    stack.append(q)
        best = max(best, size)
    return len(blank) / float(cols * rows), best / float(cols * rows)


def review_sheets(measures):
    """Ten cards per sheet at half size with their names and blank shares."""
    from PIL import Image, ImageDraw
    cw, ch, lab = 480, 320, 26
    for page in range(5):
        sheet = Image.new("RGB", (2 * cw + 3 * GAP, 5 * (ch + lab + GAP) + GAP), (40, 43, 51))
        draw = ImageDraw.Draw(sheet)
        for i in range(10):
            n = page * 10 + i
            x = GAP + (i % 2) * (cw + GAP)
            y = GAP + (i // 2) * (ch + lab + GAP)
            path = os.path.join(CARDS, "card%02d.jpg" % n)
            if os.path.exists(path):
                sheet.paste(Image.open(path).convert("RGB").resize((cw, ch), Image.LANCZOS), (x, y))
            share = measures.get(n, (0, 0))[0]
            draw.text((x + 2, y + ch + 6), "%02d  %s   blank %.0f %%" % (n, card_name(n), share * 100),
                      fill=(255, 120, 110) if share > LIMIT else (255, 255, 255))
        out = OUT.replace("cards_contact.png", "cards_review_%d.png" % (page + 1))
        sheet.save(out)
        print(out)


def main():
    cols, rows = 10, 5
    w = cols * (TW + GAP) + GAP
    h = rows * (TH + LABEL + GAP) + GAP
    surf = cairo.ImageSurface(cairo.FORMAT_RGB24, w, h)
    cr = cairo.Context(surf)
    cr.set_source_rgb(0.16, 0.17, 0.2)
    cr.paint()
    cr.select_font_face("DejaVu Sans", 0, 0)
    measures = {}
    for n in range(50):
        if os.path.exists(os.path.join(CARDS, "card%02d.jpg" % n)):
            measures[n] = blank_measure(n)
    for n in range(50):
        x = GAP + (n % cols) * (TW + GAP)
        y = GAP + (n // cols) * (TH + LABEL + GAP)
        t = thumbnail(n)
        if t:
            cr.set_source_surface(t, x, y)
            cr.paint()
        else:
            cr.rectangle(x, y, TW, TH)
            cr.set_source_rgb(0.3, 0.3, 0.34)
            cr.fill()
        cr.set_source_rgb(1, 1, 1)
        cr.set_font_size(11)
        cr.move_to(x + 2, y + TH + 12)
        cr.show_text("%02d" % n)
        share = measures.get(n, (0, 0))[0]
        if share > LIMIT:
            cr.set_source_rgb(1, 0.45, 0.42)
        cr.move_to(x + 24, y + TH + 12)
        cr.show_text("blank %.0f %%" % (share * 100))
        cr.set_source_rgb(1, 1, 1)
        cr.set_font_size(10)
        name = card_name(n)
        cr.move_to(x + 2, y + TH + 25)
        cr.show_text(name[:34])
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    surf.write_to_png(OUT)
    print(OUT)
    review_sheets(measures)
    print("card  blank  largest")
    for n in sorted(measures):
        print("%02d    %4.1f %%  %4.1f %%" % (n, measures[n][0] * 100, measures[n][1] * 100))
    worst = max(measures.values())[0] if measures else 0
    print("cards above %.0f %%: %s" % (LIMIT * 100, " ".join("%02d" % n for n in sorted(measures)
                                                           if measures[n][0] > LIMIT) or "none"))
    print("mean blank %.1f %%, worst %.1f %%" % (
        100 * sum(m[0] for m in measures.values()) / max(1, len(measures)), 100 * worst))


if __name__ == "__main__":
    main()
