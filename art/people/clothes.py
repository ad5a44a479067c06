"""What people wear, in the coordinates of the head. It is cut to fit a bust or a standing figure."""

from pen import *
from people.headwear import cloud


def neck_width(person):
    return 17 if person.is_woman else 25 if person.head == "long" else 34


def shoulder_width(person):
    return round((88 if person.is_woman else 112) * person.build)


def sleeve_color(person):
    return {"vest": person.shirt, "gown": person.skin}.get(person.wear, person.cloth)


def _pattern(person):
    if person.wear == "robe":
        scales = "".join(f"M{x + row % 2 * 14} {100 + row * 15}a14 12 0 0 1 28 0"
                         for x in range(-140, 130, 28) for row in range(13))
        return line(scales, mix(person.cloth, person.trim, .4), 2.5)
    if person.has("pinstripes"):
        return line("".join(f"M{x} 60V290" for x in range(-135, 136, 15)), light(person.cloth, .4), 1.6, .6)
    return ""


def _bow(color):
    return mirror(path("M0 104L24 92V118Z", color, 4)) + circle(0, 104, 6, color, 4)


def _suit(person, n):
    shirt = path(f"M{-n - 4} 76L0 96 {n + 4} 76 16 196H-16Z", person.shirt, 4)
    tie = _bow(person.trim) if person.has("bow") else (
        path("M-6 110L-13 150 0 172 13 150 6 110Z", person.trim, 4)
        + path("M-10 96H10L6 112H-6Z", light(person.trim, .15), 4)
        + mirror(path(f"M0 95L{n + 2} 72 {n + 5} 88 19 114Z", person.shirt, 4)))
    lapels = mirror(path(f"M{n + 6} 72L{n + 32} 100 {n + 16} 110 {n + 29} 119 0 200Q22 140 {n + 6} 72Z",
                         light(person.cloth, .13), 4))
    pocket = path("M-8 16l7-14 7 8 7-7 3 13z", person.trim, 3)
    rose = (path("M4 6l16 8-16 6z", GREEN, 3) + circle(0, 0, 12, RED, 4)
            + line("M-5 0q5-8 10 0q-3 6-6 2", "#7A1428", 2.5))
    buttons = line("M0 200V290") + circle(9, 216, 4.5, GOLD, 2.5) + circle(9, 242, 4.5, GOLD, 2.5)
    return shirt + tie + lapels + buttons + group(rose if person.has("rose") else pocket, n + 28, 128)


def _vest(person, n):
    panels = mirror(path(f"M{n + 10} 76L{n + 38} 84Q{n + 34} 150 130 230V290H0V160Z", person.cloth, 4)
                    + path(f"M{n} 70L{n + 14} 80 28 116 4 118Z", person.shirt, 4))
    buttons = "".join(circle(8, y, 4.5, GOLD, 2.5) for y in (182, 210, 238))
    return path(f"M{-n} 84L0 120 {n} 84Z", person.skin_shade) + panels + buttons + _bow(person.trim) * person.has("bow")


def _robe(person, n):
    return (path(f"M{-n - 2} 78L0 146 {n + 2} 78Z", person.skin) + path(f"M{-n} 76Q0 112 {n} 76Z", person.skin_shade)
            + path(f"M{-n} 68l-17 8L4 170l14-20Z", person.trim, 4) + path(f"M{n} 68l17 8L-30 216h-22Z", person.trim, 4)
            + rect(-140, 214, 280, 34, person.trim, 0, 4))


def _apron(person, n):
    return (path(f"M{-n - 3} 74Q0 122 {n + 3} 74Z", person.skin_shade, 4)
            + mirror(wire(f"M{n + 18} 80L40 136", person.trim, 10, 3))
            + cel("M-50 130H50V190Q60 216 130 220V290H-130V220Q-60 216-50 190Z", person.trim, 10, 0, 4, depth=.18)
            + mirror(circle(38, 142, 5, GOLD, 2.5)) + rect(-22, 164, 44, 32, "none", 6, 2.5))


def _gown(person, _):
    pearls = "".join(circle(*polar(32, .5 + step * .042, 0, 82), 5, WHITE, 2) for step in range(-6, 7))
    return (path("M-130 290V134Q-30 118 0 146Q30 118 130 134V290Z", person.cloth, 4) + pearls
            + line("M-130 226H130", GOLD, 7))


def _furs(person, width):
    if person.wear != "gown" and not person.has("furs"):
        return ""
    tufts = [(.6, 88), (.82, 98), (1, 116), (.8, 124), (1, 144), (.8, 152), (.96, 176), (.72, 178)]
    reach = min(width, 98)
    return mirror(cloud([(x * reach, y) for x, y in tufts], 19, person.trim if person.wear == "gown" else "#F4ECE0"))


def _neck(person, n):
    return rect(-n, 30, 2 * n, 52, person.skin_shade) + mirror(line(f"M{n} 40V72", INK, 5))


def dressed(person, outline, width):
    """The body within `outline`, seen from the front. `width` is half of it."""
    n = neck_width(person)
    garment = {"suit": _suit, "vest": _vest, "robe": _robe, "apron": _apron, "gown": _gown}[person.wear](person, n)
    throat = path(f"M{-n} 66V80Q0 {98 if person.is_woman else 116} {n} 80V66Z", person.skin_shade)
    below_the_neck = rect(-200, 80, 400, 300, INK)
    return (cel(outline, sleeve_color(person), 18, 4, 5, _pattern(person), .24) + _neck(person, n) + throat
            + clip(path(outline, INK), garment) + clip(below_the_neck, line(outline, INK, 5)) + _furs(person, width))


def dressed_back(person, outline, width):
    n = neck_width(person)
    seams = {
        "suit": line("M0 100V290M-40 216H40", shade(person.cloth, .5), 5),
        "vest": path(f"M{-n - 30} 70H{n + 30}Q60 150 130 220V290H-130V220Q-60 150 {-n - 30} 70Z", person.cloth, 5),
        "robe": rect(-140, 206, 280, 38, person.trim, 0, 5) + group(_bow(person.trim), 0, 37, 1.8),
        "apron": wire("M-44 84L44 220M44 84L-44 220M-130 222H130", person.trim, 11, 3),
        "gown": path("M-130 290V140Q-40 140 0 196Q40 140 130 140V290Z", person.cloth, 5),
    }[person.wear]
    collar = path(f"M{-n - 6} 66Q0 80 {n + 6} 66L{n + 12} 90Q0 106 {-n - 12} 90Z", light(sleeve_color(person), .13), 5)
    return (_neck(person, n) + cel(outline, sleeve_color(person), 18, 4, 6, _pattern(person) + seams)
            + collar * (person.wear != "gown") + _furs(person, width))
