"""The six cars. A body is its side profile, stacked across the car's width one pixel at a time."""

from typing import NamedTuple

from city.iso import *


class Model(NamedTuple):
    paint: str
    roof: str
    cabin: str  # saloon, coupe or van
    beacon: str = None  # the colour of a light on the roof


MODELS = [Model("#C22E45", "#F1E6D0", "saloon"), Model("#2A9A98", "#7FD0C0", "coupe"),
          Model("#EDE4D4", "#2A2545", "saloon"), Model("#5C9A48", "#E8D8B0", "van"),
          Model("#F0B82E", "#FFD766", "saloon", CREAM), Model("#3A4AA0", "#EDE4D4", "saloon", "#FF4040")]

CABINS = {"saloon": "M-14-38L-10-60Q-9-64-3-64H34Q46-62 48-38Z", "coupe": "M-14-38L-10-58Q-9-62-3-62H14Q28-60 34-38Z",
          "van": "M-14-38L-11-68H54V-38Z"}
REAR_PANES = {"saloon": rect(16, -58, 21, 16, "#FFDF8E", 3, 2), "coupe": "", "van": rect(18, -60, 30, 19, CREAM, 2, 1.5)}
BACK_OF_CABIN = {"saloon": 45, "coupe": 28, "van": 54}
FENDERS = "M-58-10Q-56-30-38-30Q-24-30-14-13H18Q24-30 38-30Q54-30 60-9Z"
HULL = "M-54-12V-34Q-54-40-46-40H48Q56-34 56-12Z"
GLASS = "#9FD4F0"


def car(model, approaching):
    """Heads down and left when it approaches, else up and right."""
    def profile(picture, b):
        return facade(picture if approaching else flip(picture), 0, b)

    def extrude(outline, near, far, side, top):
        layers = range(far, near - 1, -1)
        return (each(lambda b: profile(path(outline, INK, 5), b), [*layers[::2], near])
                + each(lambda b: profile(path(outline, top), b), layers)
                + profile(path(outline, side, 1.2, 1, shade(side, .4)), near))

    def wheels(b):
        return profile(each(lambda x: circle(x, -11, 12, "#1C1830", 2.5) + circle(x, -11, 7.5, CREAM)
                            + circle(x, -11, 4, model.paint, 1), (-38, 38)), b)

    trim = (rect(-7, -58, 19, 16, "#FFDF8E", 2, 2) + REAR_PANES[model.cabin] + circle(3, -47, 4.5, INK)
            + line("M-4-51h14", INK, 2.5) + line("M-50-34H52", GOLD_LIGHT, 1.6)
            + line("M-42-30v7M-36-30v7M-30-30v7", INK, 1.5))
    beacon = at(glow(0, -4, 20, 20, model.beacon, .9) + rect(-7, -10, 14, 11, model.beacon, 4, 2),
                10 if approaching else -10, 0, 64) if model.beacon else ""
    return (floor(rect(-64, -24, 128, 58, INK, 18, opacity=.42)) + wheels(22)
            + extrude(FENDERS, 14, 24, "#2A2545", "#4B4670") + extrude(HULL, -15, 15, model.paint, light(model.paint, .3))
            + extrude(CABINS[model.cabin], -17, 17, model.paint, model.roof) + profile(trim, -17) + beacon
            + (_nose() if approaching else _tail(model)) + extrude(FENDERS, -24, -16, "#2A2545", "#4B4670") + wheels(-25)
            + side_wall(wire("M-23-9H23", STEEL, 3, 1.5), -62) + _lights(approaching))


def _nose():
    grille = rect(-10, -38, 20, 26, STEEL, 6, 2) + line("M-4-35v20M0-35v20M4-35v20", INK, 1.2)
    return solid([(-14, -13, 42), (-14, 13, 42), (-11, 13, 58), (-11, -13, 58)], GLASS, 2) + side_wall(grille, -55)


def _tail(model):
    spare = circle(0, -24, 12, "#1C1830", 2) + circle(0, -24, 6, CREAM)
    return side_wall(rect(-10, -56, 20, 11, GLASS, 3, 2), -BACK_OF_CABIN[model.cabin]) + side_wall(spare, -59)


def _lights(approaching):
    if approaching:
        bulb, height = glow(0, 0, 18, 18, "#FFF0B0", .9) + circle(0, 0, 5.5, "#FFFBE0", 2), 30
    else:
        bulb, height = glow(0, 0, 12, 12, "#FF4040", .9) + circle(0, 0, 3, "#FF6B62", 1.5), 20
    return each(lambda b: at(bulb, -57, b, height), (-17, 17))


BEAM = ((58, -20), (220, -52), (220, 52), (58, 20))  # on the ground, before it is laid down


def headlight_beam():
    """Of a car that heads up and right."""
    return floor(path(polygon(BEAM), gradient("#FFD98A/.38", "#FFE9A3/0", horizontal=True)))


def headlight_reach():
    """The corners of the beam as it lies on the ground in the picture."""
    return tuple(on_floor(x, y) for x, y in BEAM)
