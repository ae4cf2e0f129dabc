#!/usr/bin/env python3
"""Writes the script of the random_long regression case: a long run of random
held controls, made reproducible by a fixed seed.

    python3 tests/regress/make_random_script.py > tests/regress/random_long.script

The input is random in its details but shaped like play: the controls are held
for a while, mostly one or two arrows with a draw button, with short rests, so
lines get drawn and closed, Pibbo is caught now and then, and levels change.
Only random() of the standard generator is used, whose sequence for a given
seed does not change between Python versions.
"""
import argparse
import random

MOVES = [1, 2, 4, 8, 1 | 4, 1 | 8, 2 | 4, 2 | 8]  # right, left, up, down and diagonal pairs
DRAW_SLOW, DRAW_FAST = 16, 32


def pick(rng, items):
    return items[int(rng.random() * len(items))]


def held_bits(rng):
    """One stretch of held controls."""
    r = rng.random()
    if r < 0.08:
        return 0  # rest
    bits = pick(rng, MOVES)
    r = rng.random()
    if r < 0.55:
        bits |= DRAW_FAST
    elif r < 0.75:
        bits |= DRAW_SLOW
    elif r < 0.80:
        bits |= DRAW_FAST | DRAW_SLOW
    return bits


def generate(seed, steps, save_every, save_until):
    rng = random.Random(seed)
    lines = []
    step = 0
    while step < steps:
        bits = held_bits(rng)
        length = 4 + int(rng.random() * rng.random() * 160)
        lines.append("%d %d" % (step, bits))
        step += length
    saves = set(range(save_every, min(steps, save_until), save_every))
    out = []
    held = {}
    for line in lines:
        s, b = line.split()
        held[int(s)] = int(b)
    current = 0
    for s in range(steps):
        if s in held:
            current = held[s]
        if s in held or s in saves:
            out.append("%d %d%s" % (s, current, " s" if s in saves else ""))
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seed", type=int, default=SEED)
    parser.add_argument("--steps", type=int, default=STEPS)
    parser.add_argument("--save-every", type=int, default=SAVE_EVERY)
    parser.add_argument("--save-until", type=int, default=SAVE_UNTIL)
    args = parser.parse_args()
    print("# Random held controls for %d steps (seed %d, made by make_random_script.py): "
          "lines, claims, catches and level changes in unplanned order." % (args.steps, args.seed))
    for line in generate(args.seed, args.steps, args.save_every, args.save_until):
        print(line)


# Random play rarely survives long. Of the first 200 seeds, seed 3 keeps a game
# going longest: Pibbo completes level 1, earns an extra life, is caught by
# sparks and storms, and the game ends at step 9299 in level 2. The steps after
# that pin that a finished game stays finished. Frames are saved while it runs.
SEED = 3
STEPS = 24000
SAVE_EVERY = 1500
SAVE_UNTIL = 10500

if __name__ == "__main__":
    main()
