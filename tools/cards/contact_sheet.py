#!/usr/bin/python3
"""Review sheet of the card pictures: every existing card as a numbered, named thumbnail in a
10 x 5 grid, written to out/review/cards_contact.png (out/ is not committed)."""
import os
import re

import cairo

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
CARDS = os.path.join(ROOT, "assets", "cards")
OUT = os.path.join(ROOT, "out", "review", "cards_contact.png")
TW, TH, LABEL, GAP = 192, 128, 30, 6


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


def main():
    cols, rows = 10, 5
    w = cols * (TW + GAP) + GAP
    h = rows * (TH + LABEL + GAP) + GAP
    surf = cairo.ImageSurface(cairo.FORMAT_RGB24, w, h)
    cr = cairo.Context(surf)
    cr.set_source_rgb(0.16, 0.17, 0.2)
    cr.paint()
    cr.select_font_face("DejaVu Sans", 0, 0)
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
        cr.set_font_size(10)
        name = card_name(n)
        cr.move_to(x + 2, y + TH + 25)
        cr.show_text(name[:34])
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    surf.write_to_png(OUT)
    print(OUT)


if __name__ == "__main__":
    main()
