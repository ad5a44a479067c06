"""Marks that are laid over a scene: seats and cries in a fight, and the tutorial's pointers."""

from pen import *
from pipeline.catalog import centred
from ui import icons, things


def seat(color, emblem=""):
    return (glow(0, 0, 84, 48, color, .7) + ellipse(0, 0, 66, 34, INK, opacity=.4) + ellipse(0, 0, 66, 34, "none", 11)
            + ellipse(0, 0, 66, 34, "none", 6, 1, color) + ellipse(0, 0, 52, 25, "none", 2, .6, color) + emblem)


def headshot():
    return (path(spiked(62, 42, 11), gradient("#FF8A3C", RED), 4) + path(spiked(46, 34, 11), AMBER)
            + group(things.skull(), scale=.66) + circle(5, -17, 5, RED, 2))


def dodge():
    return (wire("M-58-14H-30M-62 6H-36M-54 26H-32", "#8CE8FF", 5, 3) + circle(8, 0, 46, gradient("#6FD0FF", BLUE), 4)
            + group(things.winged_shoe(), 8, -2, .84, -12))


def hand():
    """A white glove, with the tip of its finger at the origin."""
    glove = ("M-13 12a13 13 0 0 1 26 0V52q12-12 23 2q14-8 22 6q18-4 19 14V104Q76 128 62 140H2Q-16 126-40 88"
             "Q-46 72-32 70Q-22 70-13 86Z")
    return (cel(glove, WHITE, -8, 5, 6, line("M13 52v24M36 54v24M58 60v20"), .2) + rect(-4, 136, 72, 24, RED, 6, 6)
            + circle(50, 148, 6, GOLD, 3))


def publish(catalog):
    plus = wire("M-24 0H24M0-14V14", CREAM, 8, 3)
    for name, body in (("seat_add", seat("#7FD6E0", plus)), ("seat_add_choose", seat(GOLD, plus)),
                       ("seat_capo", seat("#6BE86F"))):
        catalog.sprite("icons", name, body, centred(168, 96))
    catalog.sprite("icons", "txt_headshot", headshot(), centred(136))
    catalog.sprite("icons", "txt_dodge", dodge(), centred(136))
    catalog.sprite("hud", "guide_arrow", group(icons.arrow(ORANGE, GOLD, GOLD_LIGHT), 0, 0, 1.5, 180), centred(144))
    catalog.sprite("hud", "guide_hand", group(hand(), 16, 80, 1, 180), centred(136, 172))

    face = chamfer(22, 22, 212, 206, 36)
    emblem = (plate(6, 6, 244, 238, 46, gradient(*LACQUER), 12)
              + clip(path(face, INK), rays(128, 128, 200, 14, GOLD_LIGHT, .18) + glow(128, 120, 110, 110))
              + group(things.hat(), 128, 124, 1.85, -6))
    catalog.sprite("icons", "window_icon", emblem, (0, 0, 256, 256))
    catalog.picture("icon.png", document(emblem, 256, 256))
