"""The houses that nobody can buy. They have no outlines and stay dim, so that the businesses stand out."""

import random

from city.iso import *

WIDTH, DEPTH = 230, 200
HAZE = "#6A74B8"


def _panes(width, height, dice, brightness, size):
    def pane(x, y):
        if dice.random() < .32:
            return rect(x, y, *size, AMBER, opacity=.68 * brightness)
        return rect(x, y, *size, "#151636", opacity=.6)
    columns = range(14, width - size[0] - 5, size[0] + 15)
    return (each(pane, [(x, y) for x in columns for y in range(16, height - size[1] - 6, size[1] + 18)])
            + each(lambda x: rect(x - 9, 0, 3, height, "#FFFFFF", opacity=.05), columns))


def _storeys(inset, z, height, color, size=(15, 23)):
    dice = random.Random(f"{inset} {height} {color}")
    width, depth = WIDTH - 2 * inset, DEPTH - 2 * inset
    return box(inset, inset, z, width, depth, height, color, _panes(width, height, dice, 1, size),
               _panes(depth, height, dice, .7, size), mix(color, HAZE, .3), 0)


def _cornice(inset, z, color, top=None):
    width, depth = WIDTH - 2 * inset, DEPTH - 2 * inset
    return (box(inset - 4, inset - 4, z, width + 8, depth + 8, 9, mix(color, HAZE, .3), top=top or mix(color, HAZE, .5),
                outline=0) + floor(rect(inset + 6, inset + 6, width - 12, depth - 12, top or shade(color, .25)), z + 9))


def _faded(picture, opacity=.55):
    return group(picture, opacity=opacity)


def tower(color, height, steps, spire=False):
    body = _storeys(0, 0, height, color) + _cornice(0, height, color)
    for step in range(steps):
        body += _storeys(24 + step * 22, height + 9 + step * 40, 40, color, (7, 14))
    tip = line("M0 0V-60", HAZE, 4) + glow(0, -62, 18, 18, RED, .9) + circle(0, -62, 3, "#FF8F84")
    return body + (at(tip, WIDTH / 2, DEPTH / 2, height + 9 + steps * 40) if spire else "")


def tenement(color, height):
    escape = each(lambda y: f"M70 {y}h76v-12h-76zm10 0l50 30", range(44, height - 40, 41))
    washing = line("M0 0V-34M90-45V-79M0-32Q45-44 90-77", HAZE, 2) + each(
        lambda x, y, cloth: rect(x, y, 13, 17, cloth, opacity=.5), [(16, -39, CREAM), (38, -48, RED), (60, -60, CREAM)])
    return (_storeys(0, 0, height, color) + facade(line(escape, "#151230", 3, .8), 0, 0, height)
            + _cornice(0, height, color) + at(_faded(water_tank()), 60, 140, height + 9, .85)
            + at(washing, 90, 40, height + 9))


def _gabled(color, height, rise, tiles, front=""):
    ridge, far = DEPTH / 2, WIDTH + 6
    return (_storeys(0, 0, height, color, (22, 26)) + facade(front, 0, 0, height)
            + solid([(-6, DEPTH + 6, height), (far, DEPTH + 6, height), (far, ridge, height + rise),
                     (-6, ridge, height + rise)], shade(tiles, .35), 0)
            + solid([(0, 0, height), (0, DEPTH, height), (0, ridge, height + rise)], shade(color, .42), 0)
            + solid([(-6, -6, height), (far, -6, height), (far, ridge, height + rise), (-6, ridge, height + rise)], tiles, 0)
            + line(each(lambda a: "M%g %gL%g %g" % (*project(a, -6, height), *project(a, ridge, height + rise)),
                        range(14, WIDTH, 20)), INK, 2, .16))


def warehouse(color, tiles):
    gate = rect(70, 50, 90, 70, shade(color, .5)) + line("M70 50l45 70V50l45 70M115 50L70 120M160 50l-45 70", HAZE, 2, .4)
    return _gabled(color, 120, 44, tiles, gate + glow(115, 44, 50, 36) + circle(115, 42, 4, "#FFF0B0"))


def town_house(color, tiles):
    return _gabled(color, 150, 70, tiles) + box(160, 50, 186, 24, 24, 56, color, top=tiles, outline=0)


def pagoda(color, tiles, tiers):
    body = ""
    for tier in range(tiers):
        inset, z = tier * 26, tier * 74
        near, far_a, far_b, rise = inset - 14, WIDTH - inset + 14, DEPTH - inset + 14, 40
        if tier == tiers - 1:
            rise = DEPTH / 2 - inset + 14
        eave, top = z + 62, z + 62 + rise * .45
        corners = [(near, near), (far_a, near), (far_a, far_b), (near, far_b)]
        inner = [(near + rise, near + rise), (far_a - rise, near + rise), (far_a - rise, far_b - rise),
                 (near + rise, far_b - rise)]
        slope = lambda i, tone: solid([(*corners[i], eave), (*corners[(i + 1) % 4], eave), (*inner[(i + 1) % 4], top),
                                       (*inner[i], top)], shade(tiles, tone), 0)
        lanterns = each(lambda a, b: at(glow(0, 0, 22, 22, "#FF6A4A", .8) + circle(0, 0, 6, "#FF8F5A"), a, b, eave - 10),
                        [corners[0], corners[1], corners[3]])
        body += (_storeys(inset, z, 66, color, (22, 26)) + each(slope, [(1, .2), (2, .3), (3, .4), (0, 0)]) + lanterns)
    return body


def hotel(color, height, tube):
    band = lambda z: _faded(floor(neon(f"M0 {DEPTH}V0H{WIDTH}", tube, 2.5), z), .6)
    return (_storeys(0, 0, height, color, (34, 18)) + _cornice(0, height, color) + band(height) + band(46)
            + floor(rect(50, 46, 130, 100, "#3F94B8", 24, 5, .8, HAZE), height + 9))


HOUSES = {
    "tower_1": tower("#2F3068", 230, 2, spire=True),
    "tower_2": tower("#3A3168", 190, 1),
    "tenement_1": tenement("#553560", 170),
    "tenement_2": tenement("#43356A", 210),
    "warehouse_1": warehouse("#2F4668", "#3F5C78"),
    "warehouse_2": warehouse("#4A3A58", "#68485A"),
    "pagoda_1": pagoda("#682C50", "#2C5C68", 3),
    "pagoda_2": pagoda("#55305C", "#7A4050", 2),
    "snowy_1": town_house("#44487E", "#98A4D4"),
    "snowy_2": town_house("#5A4070", "#8C9ACC"),
    "hotel_1": hotel("#70467E", 180, NEON_CYAN),
    "hotel_2": hotel("#35627E", 140, NEON_PINK),
}
