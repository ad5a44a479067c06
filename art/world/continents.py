"""The world campaign's map: a violet night sea in a brass frame, and each continent as it is locked, fought over and
held as a colony. The continent boards show the same pictures larger."""

import random

from pen import *
from pipeline.catalog import centred

from world.geography import CONTINENTS, PAD, SCALE, projected

SEA, SEA_DEEP = "#2B2C5E", "#17183A"

# Land colours of the three states: locked, fought over, a colony.
LOCKED = "#3E3A78"
FOUGHT = "#2E9C86"
HELD = GOLD


def _coast_path(coasts):
    return "".join(polygon(coast) for coast in coasts)


def _size(coasts):
    return (max(x for coast in coasts for x, _ in coast), max(y for coast in coasts for _, y in coast))


def _hatch(width, height, color, opacity):
    strokes = "".join(f"M{x} 0l{-height} {height}" for x in range(0, int(width + height), 22))
    return line(strokes, color, 3, opacity)


def land(coasts, state):
    d = _coast_path(coasts)
    width, height = _size(coasts)
    if state == 0:
        detail = _hatch(width, height, "#8C86D8", .22)
        return path(d, INK, 9, .35) + cel(d, LOCKED, detail=detail, depth=.25) + line(d, "#6F69B8", 2, .6)
    color = FOUGHT if state == 1 else HELD
    light_pool = glow(width * .62, height * .38, width * .5, height * .5, CREAM, .28)
    shore = line(d, light(color, .45), 3, .8)
    body = path(d, INK, 10, .4) + cel(d, color, detail=light_pool) + group(shore, 0, 0)
    return body


def _grid():
    meridians = "".join(f"M{x} 200V1800" for x in range(60, 1080, 120))
    parallels = "".join(f"M40 {y}H1040" for y in range(260, 1800, 120))
    return line(meridians + parallels, GOLD_LIGHT, 2, .07)


def _compass(x, y, radius):
    points = spiked(radius, radius * .28, 8)
    return group(path(points, GOLD, 4) + path(spiked(radius * .55, radius * .2, 4), GOLD_LIGHT)
                 + circle(0, 0, radius * .16, INK), x, y, 1, 22.5) + group(text("N", 0, 0, 34, GOLD_LIGHT, 0), x - 9,
                                                                        y - radius - 12)


def _stars():
    dice = random.Random("world stars")
    return "".join(circle(dice.uniform(40, 1040), dice.uniform(170, 1760), dice.uniform(1, 2.6), CREAM,
                          opacity=dice.uniform(.15, .5)) for _ in range(90))


def sea():
    """The whole screen: night water, a faint graticule, the frame and the compass."""
    frame = (rect(20, 196, 1040, 1604, "none", 22, 12, stroke=GOLD_DARK) + rect(20, 196, 1040, 1604, "none", 22, 5, stroke=GOLD)
             + rect(40, 216, 1000, 1564, "none", 12, 2, .5, GOLD_LIGHT))
    corners = "".join(group(path("M0 0h60l-60 60z", GOLD, 4), x, y, 1, turn)
                      for x, y, turn in ((26, 202, 0), (1054, 202, 90), (1054, 1794, 180), (26, 1794, 270)))
    return (rect(0, 0, 1080, 1920, gradient(SEA, SEA_DEEP)) + glow(540, 900, 700, 700, "#5B4FC8", .35)
            + rays(540, 960, 1400, 28, GOLD_LIGHT, .025) + _grid() + _stars() + _compass(120, 1190, 56)
            + frame + corners)


def marker():
    """Rings round the place of the next fight, turned by code."""
    return (circle(0, 0, 52, "none", 0) + line("M0-50A50 50 0 0 1 50 0M0 50A50 50 0 0 1-50 0", GOLD, 8)
            + line("M-50 0A50 50 0 0 1 0-50M50 0A50 50 0 0 1 0 50", RED, 8) + circle(0, 0, 16, RED, 5))


def revival():
    return glow(0, 0, 220, 220, "#B8F5A0", .9) + rays(0, 0, 260, 16, CREAM, .2)


def publish(catalog):
    catalog.sprite("world", "world_sea", sea(), (0, 0, 1080, 1920), opaque=True)
    catalog.sprite("world", "world_marker", marker(), centred(120))
    catalog.sprite("world", "world_revival", revival(), centred(520))
    for picture, coasts in CONTINENTS.values():
        drawn = projected(coasts, SCALE)
        width, height = _size(drawn)
        bounds = (-PAD, -PAD, width + PAD, height + PAD)
        for state in range(3):
            catalog.sprite("world", f"{picture}_{state}", land(drawn, state), bounds)
