"""The banners of the weekly contract: its basic look, and the look once the premium track is bought."""

from pen import *
from ui import things

WIDTH, HEIGHT = 900, 260


def banner(fill, light_color, light_opacity, emblem):
    face = chamfer(6, 6, WIDTH - 12, HEIGHT - 12, 34)
    inner = chamfer(22, 22, WIDTH - 44, HEIGHT - 44, 24)
    return (path(face, INK, opacity=.4) + plate(6, 6, WIDTH - 12, HEIGHT - 18, 34, fill, 8)
            + clip(path(face, INK), rays(190, 130, 560, 22, light_color, light_opacity) + glow(190, 124, 170, 130))
            + line(inner, GOLD, 3, .8)
            + group(things.contract(), 190, 128, 1.7, -8) + emblem)


def publish(catalog):
    seal = circle(262, 178, 34, gradient(*LACQUER), 5) + star(262, 176, 20, GOLD_LIGHT, GOLD, 3)
    crown = group(things.crown(), 262, 70, .9, 8)
    catalog.sprite("contract", "ec_title_basic", banner(gradient(TEAL_LIGHT, TEAL_DARK), WHITE, .1, seal),
                   (0, 0, WIDTH, HEIGHT))
    catalog.sprite("contract", "ec_title_premium", banner(gradient(*LACQUER), GOLD_LIGHT, .2, seal + crown),
                   (0, 0, WIDTH, HEIGHT))
