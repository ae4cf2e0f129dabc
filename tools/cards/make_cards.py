#!/usr/bin/python3
"""Draws the 50 Christmas card pictures (assets/cards/cardNN.jpg) from the scene files.

  tools/cards/make_cards.py [--only N ...] [--out DIR]

Each card is tools/cards/scenes/card_NN.py with NAME and draw(cr, rng), drawn with the shared
library in tools/cards/lib/ on a 960 x 640 canvas, given the shared printed-card finish and
saved as a baseline JPEG (one scan, quality 90, 4:2:0, no metadata) so the bytes repeat.
"""
import argparse
import importlib.util
import io
import os
import sys

import cairo
from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True

from lib import W, H, finish, new_card, rng_for  # noqa: E402


def scene_path(n):
    return os.path.join(HERE, "scenes", "card_%02d.py" % n)


def load_scene(n):
    spec = importlib.util.spec_from_file_location("card_%02d" % n, scene_path(n))
    mod = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(mod)
    return mod


def render(n):
    """The finished RGB picture of card n."""
    mod = load_scene(n)
    surf = cairo.ImageSurface(cairo.FORMAT_RGB24, W, H)
    cr = cairo.Context(surf)
    cr.set_source_rgb(1, 1, 1)
    cr.paint()
    new_card()
    mod.draw(cr, rng_for(1000 + n))
    surf.flush()
    img = Image.frombuffer("RGBA", (W, H), bytes(surf.get_data()), "raw", "BGRA", 0, 1).convert("RGB")
    return finish(img, n)


def save_jpeg(img, path):
    buf = io.BytesIO()
    img.save(buf, "JPEG", quality=90, optimize=False, progressive=False, subsampling=2)
    with open(path, "wb") as f:
        f.write(buf.getvalue())


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--only", type=int, nargs="*")
    ap.add_argument("--out", default=os.path.join(ROOT, "assets", "cards"))
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    numbers = args.only if args.only else range(50)
    for n in numbers:
        if not os.path.exists(scene_path(n)):
            print("card %02d: no scene yet" % n)
            continue
        save_jpeg(render(n), os.path.join(args.out, "card%02d.jpg" % n))
        print("card %02d done" % n)


if __name__ == "__main__":
    main()
