"""The printed-card finish shared by every card: a faint paper grain and a soft vignette."""
import random

from PIL import Image, ImageChops, ImageFilter

from .core import W, H


def finish(img, seed):
    """Return the RGB picture with a soft vignette and fine paper grain (seeded, repeatable)."""
    # vignette: darken the corners a little, as ink does towards a card's edge
    mask = Image.new("L", (W // 8, H // 8), 0)
    px = mask.load()
    cx, cy = W / 16, H / 16
    for y in range(H // 8):
        for x in range(W // 8):
            d = ((x - cx) / cx) ** 2 + ((y - cy) / cy) ** 2
            px[x, y] = int(max(0.0, min(1.0, (d - 0.55) / 1.4)) * 70)
    mask = mask.resize((W, H), Image.BILINEAR)
    dark = Image.new("RGB", (W, H), (40, 24, 30))
    img = Image.composite(dark, img, mask)
    # grain: coarse noise (every 2 pixels) so it survives JPEG without bloating it
    rnd = random.Random(seed * 7919 + 13)
    noise = Image.frombytes("L", (W // 2, H // 2), rnd.randbytes((W // 2) * (H // 2)))
    noise = noise.resize((W, H), Image.BILINEAR).filter(ImageFilter.GaussianBlur(0.6))
    noise = noise.point(lambda v: 128 + (v - 128) * 10 // 128)
    grain = Image.merge("RGB", (noise, noise, noise))
    return ImageChops.add(img, grain, 1.0, -128)
