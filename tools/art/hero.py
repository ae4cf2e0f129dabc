"""The large hero picture: Pibbo facing us and waving, drawn from the same definition as
the sprites, with a slightly finer outline for its bigger size."""
import pibbo
from paint import new_surface, save_rgba

W, H = 289, 300


def hero_pose():
    return pibbo.Pose(left=150, right=24, wave=1.0, wave_lines=1.0, beak_open=0.75, pompom=-4, lean=-2)


def draw_hero(ctx):
    scale = 2.42
    ctx.translate(W / 2 + 10, 5 + 62 * scale)
    ctx.scale(scale, scale)
    saved = pibbo.LW
    pibbo.LW = 2.5
    try:
        pibbo.draw_front(ctx, hero_pose())
    finally:
        pibbo.LW = saved


def make_hero(path):
    surf, ctx = new_surface(W, H)
    draw_hero(ctx)
    save_rgba(surf, path, (W, H))
