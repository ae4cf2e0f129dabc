#!/usr/bin/python3
"""Makes the game's fixed pictures from the drawing code in this folder.

  assets/sprites.png  2048 x 192 RGBA  the 40 sprite cells (sprites.py, pibbo.py)
  assets/logo.png     1103 x 360 RGBA  the title lettering (logo.py)
  assets/hero.png      289 x 300 RGBA  Pibbo waving, large (pibbo.py)
  assets/frost.png     960 x 640 grey  frost ferns under the frost overlay (frost.py)

Run through tools/assets.py regen art. Everything is seeded, so the same sources always
give the same bytes.
"""
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import frost      # noqa: E402
import hero       # noqa: E402
import logo       # noqa: E402
import sprites    # noqa: E402

ROOT = os.path.dirname(os.path.dirname(HERE))
ASSETS = os.path.join(ROOT, "assets")

PICTURES = {
    "sprites": lambda: sprites.make_sheet(os.path.join(ASSETS, "sprites.png")),
    "logo": lambda: logo.make_logo(os.path.join(ASSETS, "logo.png")),
    "hero": lambda: hero.make_hero(os.path.join(ASSETS, "hero.png")),
    "frost": lambda: frost.make_frost(os.path.join(ASSETS, "frost.png")),
}


def main(argv):
    names = argv[1:] or list(PICTURES)
    for name in names:
        PICTURES[name]()
        print("made", name)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
