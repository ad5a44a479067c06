"""Capo cards, and the frames of items and boosters.

A card is a stack of three sprites of one size: the theme, the portrait and the frame.
"""

from pen import *
from pipeline.catalog import centred

CARD = (0, 0, 240, 312)
CARD_WINDOW = chamfer(12, 12, 216, 288, 14)
RARITY_COLORS = {1: "#2F8FD8", 2: PURPLE, 3: "#F2A224"}
_DEEP_COLORS = {1: "#1F549E", 2: "#5A2AA0", 3: "#C8561E"}
_FOOTERS = {1: ("#1C3F80", "#16244E"), 2: ("#4A2586", "#2A1650"), 3: ("#8A2A24", "#4A1424")}


def metal(color):
    return BRASS if color == RARITY_COLORS[3] else gradient(light(color, .6), light(color, .2), shade(color, .2))


def rim(rarity):
    outer = chamfer(3, 3, 234, 306, 20)
    return f'<g fill-rule="evenodd">{path(outer + CARD_WINDOW, metal(RARITY_COLORS[rarity]))}</g>' + (
        line(outer, INK, 5) + line(CARD_WINDOW, INK, 3))


def theme(rarity):
    color = RARITY_COLORS[rarity]
    lit = (rect(*CARD, gradient(_DEEP_COLORS[rarity], color, color)) + rays(120, 140, 260, 6 + 4 * rarity)
           + glow(120, 120, 130, 130, light(color, .7), .8))
    glints = spark(30, 110, 11) + spark(212, 92, 8) if rarity == 3 else ""
    return clip(path(CARD_WINDOW, INK), lit + glints) + rim(rarity)


def frame(rarity):
    edge = "M0 250H70l10-8h80l10 8H240"
    footer = path(edge + "V312H0Z", gradient(*_FOOTERS[rarity])) + wire(edge, light(RARITY_COLORS[rarity], .4), 3, 2.5)
    return clip(path(CARD_WINDOW, INK), footer) + rim(rarity)


def tile(color, width, height):
    window = chamfer(11, 11, width - 22, height - 22, 13)
    x, y = width / 2, height * .46
    lit = rays(x, y, height, 12, opacity=.09) + glow(x, y, x, x, light(color, .6), .6)
    return (path(chamfer(3, 3, width - 6, height - 6, 18), metal(color), 5)
            + path(window, gradient(shade(color, .2), shade(color, .6)), 3) + clip(path(window, INK), lit))


def publish(catalog):
    for rarity, color in RARITY_COLORS.items():
        catalog.sprite("cards", f"capo_theme_{rarity}", theme(rarity), CARD)
        catalog.sprite("cards", f"capo_frame_{rarity}", frame(rarity), CARD)
        ring = circle(0, 0, 73, "none", 14) + circle(0, 0, 73, "none", 8, 1, metal(color))
        catalog.sprite("icons", f"capo_frame_evolve_{rarity}", ring, centred(160))
        catalog.sprite("icons", f"frame_booster_{rarity}", tile(color, 220, 220), (0, 0, 220, 220))
        stars = "".join(star((i - (rarity - 1) / 2) * 42, 2, 19) for i in range(rarity))
        catalog.sprite("icons", f"booster_tier_{rarity}", stars, centred(132, 48))
    for rarity, color in {0: "#3C9AA6", **RARITY_COLORS, 4: RED}.items():
        catalog.sprite("icons", f"frame_item_{rarity}", tile(color, 160, 160), (0, 0, 160, 160))
    catalog.sprite("cards", "card_crown", path("M0-15l9 10 17-5-8 24h-36l-8-24 17 5z", BRASS, 4), centred(60, 36))
    vacant = (path(chamfer(3, 3, 234, 306, 20), gradient(TEAL, TEAL_DARK), 5)
              + f'<g stroke-dasharray="14 12">{line(chamfer(16, 16, 208, 280, 14), "#4F929C", 4)}</g>')
    catalog.sprite("cards", "card_empty", vacant, CARD)
