#!/usr/bin/python3
"""Contact sheets of the game's pictures for a human to look over, written to out/review/.

  tools/review.py            make every sheet
  tools/review.py NAME ...   make only the named sheets (see REVIEWS below)

Sprites are shown enlarged with their cell ids, and at the sizes the screens draw them,
sampled the way the renderer's linear filter does (one bilinear tap per screen pixel, no
mipmaps), over a dark and a frosty background. Each sheet is one function in REVIEWS.
"""
import math
import os
import sys

from PIL import Image, ImageDraw, ImageFont

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "out", "review")
ASSETS = os.path.join(ROOT, "assets")

DARK = (22, 14, 24, 255)
CELL = 96

# name, first id, frame count, size the screens draw it at
SPRITE_GROUPS = [
    ("PlayerIdle", 0, 4, 44),
    ("PlayerWalk", 4, 8, 44),
    ("PlayerTumble", 12, 8, 46),
    ("PlayerWave", 20, 4, 70),
    ("PlayerHead", 24, 1, 32),
    ("Star", 25, 4, 58),
    ("Star (fuse)", 25, 4, 26),
    ("SnowPuff", 29, 6, 60),
    ("Snowflake", 35, 4, 34),
    ("Snowflake (small)", 35, 4, 22),
    ("Bell", 39, 1, 48),
]


def font(size):
    for path in ("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                 "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"):
        if os.path.exists(path):
            return ImageFont.truetype(path, size)
    return ImageFont.load_default()


def load(name):
    path = os.path.join(ASSETS, name)
    return Image.open(path) if os.path.exists(path) else None


def cell_box(cell_id):
    if cell_id <= 20:
        return (96 * cell_id, 0, 96 * cell_id + 96, 96)
    return (96 * (cell_id - 21), 96, 96 * (cell_id - 21) + 96, 192)


def block_colours(card):
    """The card's mean colour per 32 x 32 block, from every second pixel of every second row,
    as a 30 x 20 picture."""
    return card.convert("RGB").resize((480, 320), Image.NEAREST, box=(0, 0, 960, 640)) \
               .resize((30, 20), Image.BOX)


def real_frost(level):
    """The frost overlay the game builds for a level: the frost pattern v pressed into a pale
    tint of the card's blended block colours m, per channel
    (m * 0.28 + base) * (0.84 + 0.08 v) + glint * v."""
    from PIL import ImageChops
    card = load(os.path.join("cards", f"card{level % 50:02d}.jpg"))
    pattern = load("frost.png")
    if card is None or pattern is None:
        return None
    v = pattern.convert("L")
    blocks = block_colours(card).resize((960, 640), Image.BILINEAR)
    channels = []
    for m, base, glint in zip(blocks.split(), (158.4, 169.92, 181.44), (80.75, 80.75, 95.0)):
        tint = m.point(lambda c, b=base: min(255, int(c * 0.28 + b + 0.5)))
        steady = tint.point(lambda c: int(c * 0.84 + 0.5))
        pressed = ImageChops.multiply(tint, v).point(lambda c: int(c * 0.08 + 0.5))
        shine = v.point(lambda c, g=glint: int(c * g / 255 + 0.5))
        channels.append(ImageChops.add(ImageChops.add(steady, pressed), shine))
    return Image.merge("RGB", channels).convert("RGBA")


def luminance(picture):
    r, g, b = [sum(i * n for i, n in enumerate(c.histogram())) / (c.width * c.height)
               for c in picture.convert("RGB").split()]
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def palest_card(darkest=False):
    """The level whose frost is palest on average, where pale sprites are hardest to see (or
    the darkest, where dark outlines are)."""
    lums = []
    for level in range(50):
        card = load(os.path.join("cards", f"card{level:02d}.jpg"))
        if card is not None:
            lums.append((luminance(block_colours(card)), level))
    if not lums:
        return 0
    return (min(lums) if darkest else max(lums))[1]


def frost_background(w, h, level=None):
    """A piece of a level's real frost (the palest by default), or plain frost-grey while the
    pictures are missing."""
    frost = real_frost(palest_card() if level is None else level)
    if frost is None:
        return Image.new("RGBA", (w, h), (190, 200, 214, 255))
    piece = frost.crop((120, 80, 120 + min(w, 840), 80 + min(h, 560)))
    return piece.resize((w, h)) if piece.size != (w, h) else piece


def sample_linear(src, size):
    """The cell scaled to size x size as the renderer's linear filter samples it."""
    w, h = src.size
    sp = src.load()
    out = Image.new("RGBA", (size, size))
    op = out.load()
    for j in range(size):
        v = (j + 0.5) * h / size - 0.5
        y0 = max(0, min(h - 1, math.floor(v)))
        y1 = min(h - 1, y0 + 1)
        fy = min(1.0, max(0.0, v - y0))
        for i in range(size):
            u = (i + 0.5) * w / size - 0.5
            x0 = max(0, min(w - 1, math.floor(u)))
            x1 = min(w - 1, x0 + 1)
            fx = min(1.0, max(0.0, u - x0))
            a, b, c, d = sp[x0, y0], sp[x1, y0], sp[x0, y1], sp[x1, y1]
            op[i, j] = tuple(int(round((a[k] * (1 - fx) + b[k] * fx) * (1 - fy)
                                       + (c[k] * (1 - fx) + d[k] * fx) * fy)) for k in range(4))
    return out


def over(base, pic, x, y):
    layer = Image.new("RGBA", base.size)
    layer.paste(pic, (x, y))
    base.alpha_composite(layer)


def review_sprite_cells():
    """All 40 cells, enlarged twice, with their ids, on a checker to show transparency."""
    sheet = load("sprites.png")
    if sheet is None:
        return None
    sheet = sheet.convert("RGBA")
    cols, zoom, pad = 8, 2, 26
    tile = CELL * zoom
    out = Image.new("RGBA", (cols * (tile + 8) + 8, 5 * (tile + pad + 8) + 8), DARK)
    d = ImageDraw.Draw(out)
    for cell_id in range(40):
        x = 8 + (cell_id % cols) * (tile + 8)
        y = 8 + (cell_id // cols) * (tile + pad + 8)
        checker = Image.new("RGBA", (tile, tile))
        cd = ImageDraw.Draw(checker)
        for cy in range(0, tile, 16):
            for cx in range(0, tile, 16):
                shade = 70 if (cx // 16 + cy // 16) % 2 else 95
                cd.rectangle((cx, cy, cx + 15, cy + 15), fill=(shade, shade, shade + 10, 255))
        checker.alpha_composite(sheet.crop(cell_box(cell_id)).resize((tile, tile), Image.NEAREST))
        out.paste(checker, (x, y + pad))
        name = next(n for n, first, count, _ in SPRITE_GROUPS if first <= cell_id < first + count)
        d.text((x, y + 4), f"{cell_id}  {name}", fill=(255, 230, 190, 255), font=font(14))
    return out


def review_sprites_in_game():
    """Every animation at its drawing size over a dark band and over frost, then 3x enlarged
    (pixel for pixel, so the filtering the game does is what you see)."""
    sheet = load("sprites.png")
    if sheet is None:
        return None
    sheet = sheet.convert("RGBA")
    gap, label_w, zoom = 8, 180, 3
    rows = []
    for name, first, count, size in SPRITE_GROUPS:
        frames = [sample_linear(sheet.crop(cell_box(first + k)), size) for k in range(count)]
        rows.append((name, first, size, frames))
    width = label_w + max(len(f) * (s * zoom + gap) for _, _, s, f in rows) + gap
    height = sum(s + 2 * gap + s * zoom + 3 * gap for _, _, s, _ in rows)
    out = Image.new("RGBA", (width, height), (40, 40, 48, 255))
    d = ImageDraw.Draw(out)
    frost = frost_background(width, 3 * 70 + 30)
    y = gap
    for name, first, size, frames in rows:
        d.text((10, y + 4), f"{name}\n{first}..{first + len(frames) - 1}\n@ {size} px",
               fill=(255, 230, 190, 255), font=font(15))
        strip_w = len(frames) * (size + gap) + gap
        x0 = label_w
        out.paste(Image.new("RGBA", (strip_w, size + 2 * gap), DARK), (x0, y))
        out.paste(frost.crop((0, 0, strip_w, size + 2 * gap)), (x0 + strip_w + gap, y))
        for k, f in enumerate(frames):
            over(out, f, x0 + gap + k * (size + gap), y + gap)
            over(out, f, x0 + strip_w + 2 * gap + k * (size + gap), y + gap)
        y += size + 3 * gap
        for k, f in enumerate(frames):
            tile = frost.crop((k * 37, 0, k * 37 + size * zoom, size * zoom))
            tile.alpha_composite(f.resize((size * zoom, size * zoom), Image.NEAREST))
            out.paste(tile, (x0 + k * (size * zoom + gap), y))
        y += size * zoom + 2 * gap
    return out


def card_backdrop(w, h):
    """The first card as the title screen shows it (enlarged 1.15, cut at the sides), or
    colourful stripes while there are no cards yet."""
    card = load(os.path.join("cards", "card00.jpg"))
    if card is not None:
        big = card.convert("RGBA").resize((1104, 736), Image.BILINEAR)
        out = Image.new("RGBA", (w, h), DARK)
        out.paste(big.crop((0, 0, min(1104, w), h)), ((w - 1104) // 2, 0))
        return out
    out = Image.new("RGBA", (w, h), DARK)
    d = ImageDraw.Draw(out)
    colours = [(170, 40, 50), (40, 110, 70), (230, 200, 140), (60, 90, 170), (240, 240, 240)]
    for i in range(-40, 80):
        d.polygon([(i * 30, 0), (i * 30 + 30, 0), (i * 30 + h + 30, h), (i * 30 + h, h)],
                  fill=colours[i % 5] + (255,))
    return out


def review_logo():
    """The logo as the title screen draws it (height 210 over a card under the dark top
    gradient), and at full size over a checker."""
    logo = load("logo.png")
    if logo is None:
        return None
    logo = logo.convert("RGBA")
    out = Image.new("RGBA", (1160, 320 + 400), DARK)
    out.paste(card_backdrop(1160, 300), (0, 0))
    for k in range(26):
        band = Image.new("RGBA", (1160, 8), (20, 4, 6, 190 - 7 * k))
        out.alpha_composite(band, (0, 8 * k))
    small = logo.resize((1103 * 210 // 360, 210), Image.BILINEAR)
    over(out, small, 580 - small.width // 2, 12)
    checker = Image.new("RGBA", (1103, 360), (150, 160, 175, 255))
    cd = ImageDraw.Draw(checker)
    for cy in range(0, 360, 20):
        for cx in range(0, 1103, 20):
            if (cx // 20 + cy // 20) % 2:
                cd.rectangle((cx, cy, cx + 19, cy + 19), fill=(110, 118, 130, 255))
    checker.alpha_composite(logo)
    out.paste(checker, (28, 330))
    return out


def review_hero():
    """The hero picture at full size over checker and dark, and at the title size of 160."""
    hero = load("hero.png")
    if hero is None:
        return None
    hero = hero.convert("RGBA")
    out = Image.new("RGBA", (289 * 2 + 200, 320), DARK)
    bright = Image.new("RGBA", hero.size, (150, 160, 175, 255))
    bright.alpha_composite(hero)
    out.paste(bright, (10, 10))
    over(out, hero, 309, 10)
    small = sample_linear(hero.resize((300, 300)), 160)
    small = small.resize((160 * 289 // 300, 160), Image.BILINEAR)
    over(out, small, 608, 10)
    return out


def review_frost():
    """The grey frost pattern, and the frost as tinted over a card colour."""
    pattern = load("frost.png")
    if pattern is None:
        return None
    out = Image.new("RGBA", (960, 640 + 330), DARK)
    out.paste(pattern.convert("RGBA"), (0, 0))
    out.paste(frost_background(960, 320), (0, 650))
    return out


REVIEWS = [
    ("sprite_cells", review_sprite_cells),
    ("sprites_in_game", review_sprites_in_game),
    ("logo", review_logo),
    ("hero", review_hero),
    ("frost", review_frost),
]


def main(argv):
    os.makedirs(OUT, exist_ok=True)
    wanted = argv[1:] or [name for name, _ in REVIEWS]
    for name, fn in REVIEWS:
        if name not in wanted:
            continue
        picture = fn()
        if picture is None:
            print(f"{name}: nothing to show yet")
            continue
        path = os.path.join(OUT, name + ".png")
        picture.save(path)
        print(path)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
