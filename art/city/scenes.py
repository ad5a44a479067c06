"""Whole-screen scenes: the three streets that fights are fought in, the fight tab's strip of street, the office and
the loading screen.

A fight's lanes run up and to the right, along the avenues, so each fight ground is an avenue seen from its corner:
houses close it off at the top, the fighters stand on the road, and the near pavement stays low and bare.
"""

import random

from city import furniture
from city.backdrop import HOUSES
from city.iso import *
from city.pieces import STANDING
from city.streets import DISTRICTS
from ui import things

SCREEN = 1080, 1920
NIGHT = ("#1B1740", "#2B2C5E", "#3B3070")


def sky(width, height, dice, moon=True):
    stars = each(lambda x, y, r: circle(x, y, r, CREAM, opacity=.5),
                 [(dice.uniform(0, width), dice.uniform(0, height * .5), dice.uniform(1, 2.6)) for _ in range(60)])
    lit_moon = glow(width * .78, height * .16, 220, 220, "#FFE9C8", .3) + circle(width * .78, height * .16, 62, "#FFF3D6")
    return rect(0, 0, width, height, gradient(*NIGHT)) + stars + (lit_moon if moon else "")


def skyline(width, base, dice, color="#241F4C", count=16):
    """Far towers without outlines: flat roofs with water tanks, stepped tops and spires, and a few lit windows."""
    body = ""
    x = -40
    while x < width:
        w, h = dice.uniform(70, 150), dice.uniform(160, 420)
        top = base - h
        panes = each(lambda px, py: rect(px, py, 8, 12, AMBER, opacity=dice.uniform(.35, .75)) if dice.random() < .25 else "",
                     [(px, py) for px in range(int(x) + 12, int(x + w) - 12, 20) for py in range(int(top) + 20, int(base) - 20, 28)])
        roof = dice.randrange(4)
        if roof == 1:
            crown = rect(x + w * .2, top - 34, w * .6, 36, color) + rect(x + w * .35, top - 62, w * .3, 30, color)
        elif roof == 2:
            crown = (path(f"M{x + w / 2 - 10} {top}L{x + w / 2} {top - 90}L{x + w / 2 + 10} {top}Z", color)
                     + glow(x + w / 2, top - 92, 16, 16, RED, .9))
        elif roof == 3:
            tank = x + dice.uniform(10, w - 40)
            crown = (rect(tank, top - 40, 30, 30, color, 4) + path(f"M{tank - 4} {top - 40}L{tank + 15} {top - 56}"
                                                                   f"L{tank + 34} {top - 40}Z", color)
                     + line(f"M{tank + 4} {top - 10}V{top}M{tank + 26} {top - 10}V{top}", color, 3))
        else:
            crown = ""
        body += rect(x, top, w, h + 4, color) + crown + panes
        x += w + dice.uniform(-10, 20)
    return body + rect(0, base - 30, width, 60, gradient("#3B3070/0", "#3B3070/.6"))


def pavement(a, b, length, depth, color):
    joints = each(lambda k: f"M{a + k} {b}V{b + depth}", range(40, int(length), 40)) + each(
        lambda k: f"M{a} {b + k}H{a + length}", range(40, int(depth), 40))
    return floor(rect(a, b, length, depth, color) + line(joints, INK, 1.5, .18)
                 + line(f"M{a} {b}H{a + length}M{a} {b + depth}H{a + length}", light(color, .3), 4, .6))


def avenue(a, b, length, width, road):
    """A road along the avenues from (a, b), `width` across, with its lane dashes."""
    dashes = each(lambda k: rect(a + k, b + width / 2 - 3, 44, 6, "#E9C873", opacity=.6), range(20, int(length), 90))
    cobbles = each(lambda i: rect(a + i * 137 % length, b + 10 + i * 61 % (width - 30), 18, 9, "#8C8CD0", 3, opacity=.12),
                   range(int(length) // 14))
    return floor(rect(a, b, length, width, road) + cobbles + dashes)


def crossing(a, b, width, stripes):
    return floor(each(lambda k: rect(a, b + k, width, 14, "#D9D6F0", opacity=.5), range(10, stripes * 28, 28)))


def stand(picture, a, b, scale=1):
    return at(picture, a, b, 0, scale)


def fight_ground(district, variant, margin=(0, 0), earth=None):
    """A fight's street, laid out round the screen's middle, where the two lines meet. `margin` is drawn beyond each
    edge of the screen, for a ground that is shifted a little from fight to fight. `earth` colours road and pavement."""
    dice = random.Random(f"fight {variant}")
    width, height = SCREEN
    left, top = margin
    houses = district.houses
    # The fighters' suits are dark, so the road they stand on is paler than a street's.
    road = mix(district.road, district.pavement, .5)
    if earth:
        road, district = mix(road, earth, .35), district._replace(pavement=mix(district.pavement, earth, .35))
    lamp = STANDING[district.lamp][0]

    # Far to near: the houses across the avenue, the far pavement, the road, the near pavement.
    row = []
    for a in range(-1500, 1600, 250):
        row.append((a, 420, houses[dice.randrange(len(houses))]))
    for b in range(-1300, 420, 230):
        row.append((1250, b, houses[dice.randrange(len(houses))]))
    row.sort(key=lambda house: -(house[0] + house[1]))
    buildings = "".join(at(HOUSES[name], a, b) for a, b, name in row)
    ground = (floor(rect(-2400, -2400, 4800, 4800, shade(district.pavement, .55)))
              + pavement(-2000, 240, 3250, 180, district.pavement)
              + pavement(1060, -2000, 190, 2420, district.pavement)
              + avenue(-2000, -420, 3060, 660, road)
              + avenue(-2000, -640, 3060, 220, shade(road, .15))
              + floor(rect(880, -2000, 180, 2240, road))
              + crossing(880, -400, 180, 22)
              + pavement(-2000, -900, 2880, 260, shade(district.pavement, .25)))
    pools = each(lambda a, b: at(glow(0, 0, 130, 70, AMBER, .45), a, b), [(a, 300) for a in range(-1200, 1000, 420)])
    lamps = each(lambda a, b: stand(lamp, a, b, 1.6), [(a, 300) for a in range(-1200, 1000, 420)])
    clutter = each(lambda a, b, kind: stand(STANDING[kind][0], a, b, 1.5),
                   [(a, 330, district.clutter[i % len(district.clutter)]) for i, a in enumerate(range(-1000, 900, 420))])
    # The fighters stand on the road, so it holds only what lies flat: manholes and the lamps' light.
    manholes = each(lambda a, b: floor(ellipse(a, b, 30, 30, "#1D1C3A", 3, 1, "#4B4A78")), [(-500, -250), (300, -60)])
    spill = each(lambda a: at(glow(0, 0, 160, 60, AMBER, .16), a, 180), range(-1200, 1000, 420))
    full = width + 2 * left, height + 2 * top
    haze = rect(-left, -top, *full, gradient("#2B2C5E/0", "#2B2C5E/0", "#120E2C/.55"))
    scene = group(ground + manholes + spill + pools + buildings + clutter + lamps, width / 2 - 60, height * .56)
    return group(sky(*full, dice) + skyline(full[0], height * .42 + top, dice), -left, -top) + scene + haze


def fight_street():
    """The fight tab's strip: the avenue seen from its corner, made of one stretch that repeats every `PERIOD` along
    it, so that two copies laid one period apart join."""
    district, stretch = DISTRICTS[0], PERIOD
    dice = random.Random("strip")
    body = ""
    for copy in range(-3, 4):
        a0 = copy * stretch
        house = "".join(at(HOUSES[name], a0 + a, 260) for a, name in ((0, "tenement_1"), (260, "tower_2")))
        # One pixel more each way, so that no seam shows between neighbouring stretches.
        body += (pavement(a0 - 1, 110, stretch + 2, 150, district.pavement)
                 + avenue(a0 - 1, -210, stretch + 2, 320, mix(district.road, district.pavement, .5))
                 + pavement(a0 - 1, -330, stretch + 2, 120, shade(district.pavement, .25)))
        body += house + at(glow(0, 0, 110, 60, AMBER, .45), a0 + 120, 170) + stand(furniture.lamp(), a0 + 120, 170, 1.3)
        body += stand(furniture.barrels(), a0 + 400, 200, 1.2)
    width, height = 1200, 600
    # Squashed a little, so that the avenue climbs at the lanes' slope and not at the city's.
    lane = f'<g transform="scale(1 {LANE_SLOPE * 2:.4f})">{body}</g>'
    return sky(width, height, dice, moon=False) + group(lane, width / 2, height * .62)


# Continent id: the district that its streets look like, the seed of its houses, and the colour of its earth.
WORLD_GROUNDS = {1: (4, 11, "#C8843A"), 2: (1, 12, None), 3: (2, 13, None), 4: (0, 14, None), 5: (4, 15, "#3FA06A"),
                 6: (5, 16, None), 7: (3, 17, None)}
PERIOD = 520  # along the avenue, in the strip's drawing: it repeats every (520, -520 * LANE_SLOPE) of it
STRIP_SCALE = 1.6  # of the strip on the fight tab, to its drawing
RISE = 300  # of a fight's ground above the screen, in pixels: more than the camera's rise of 2 units as a fight starts
LANE_SLOPE = .84 / 1.73  # of a fight's lanes, up and to the right


def office():
    """The boss's office at night: panelled walls, the city through a tall window, and a desk in front of it."""
    width, height = SCREEN
    dice = random.Random("office")
    wall = rect(0, 0, width, height, gradient("#5A2E3A", "#3A1D2E"))
    stripes = each(lambda x: rect(x, 0, 36, 1150, "#FFFFFF", opacity=.035), range(0, width, 72))
    panels = each(lambda x: rect(x, 1170, 190, 300, "none", 8, 5, .6, "#2A1424")
                  + rect(x + 12, 1182, 166, 276, gradient("#7A4430", "#5A2E24"), 6), range(40, width - 100, 210))
    wainscot = rect(0, 1140, width, 360, gradient("#8A5034", "#5E3222")) + panels + rect(0, 1130, width, 22, BRASS, 0, 4)
    floor_ = rect(0, 1500, width, 420, gradient("#3A2028", "#1C0F1C")) + each(
        lambda y: line(f"M0 {y}H{width}", "#000000", 2, .25), range(1540, height, 60))
    rug = path("M140 1580H940L1040 1900H40Z", gradient("#9C1F35", "#5E1024"), 5) + path(
        "M190 1610H890L970 1870H110Z", "none", 4, .8, GOLD)

    # The window: the city at night, in a brass frame, between red curtains.
    view = sky(560, 860, dice) + skyline(560, 860, dice, "#2E2760") + group(skyline(560, 860, random.Random(3), "#3B2F70"), 0, 120)
    neon = lettering("HOTEL", 140, 520, 60, "none", NEON_PINK, 4) + lettering("BAR", 430, 640, 54, "none", NEON_CYAN, 4)
    pane = clip(rect(260, 200, 560, 860, INK), group(view + neon, 260, 200))
    frame = (rect(244, 184, 592, 892, "none", 14, 20, 1, GOLD_DARK) + rect(244, 184, 592, 892, "none", 14, 8, 1, GOLD)
             + line("M540 200V1060M260 560H820", GOLD_DARK, 12) + line("M540 200V1060M260 560H820", GOLD, 5))
    curtain = lambda x, sign: path(f"M{x} 120Q{x + sign * 170} 500 {x + sign * 60} 1120H{x - sign * 60}V120Z",
                                   gradient("#D23A48", "#6E1634"), 5) + line(
        f"M{x + sign * 30} 150Q{x + sign * 110} 560 {x + sign * 20} 1100", "#4A0E22", 4, .5)
    rail = rect(150, 100, 780, 26, BRASS, 12, 5)

    # The desk, a lamp, a telephone and a stack of bills; a painting and a safe on the walls.
    desk = (rect(170, 1230, 740, 60, gradient("#8A4E2E", "#5A2E1E"), 8, 5)
            + rect(200, 1290, 680, 230, gradient("#6E3A22", "#42200F"), 6, 5)
            + each(lambda x: rect(x, 1320, 180, 170, "none", 6, 4, .7, "#2A140C"), (240, 660))
            + each(lambda x: circle(x, 1405, 9, GOLD, 3), (330, 750)))
    lamp = (glow(270, 1200, 170, 90, AMBER, .55) + wire("M270 1224V1150", GOLD_DARK, 6, 3)
            + path("M200 1160Q200 1112 270 1112T340 1160Z", gradient("#3FB07A", "#1E6A48"), 5)
            + rect(232, 1216, 76, 16, BRASS, 6, 4))
    phone = (rect(720, 1190, 110, 46, "#1E1A2A", 12, 5) + path("M700 1190q5-30 30-30h80q25 0 30 30z", "#2A2438", 5)
             + circle(775, 1212, 14, CREAM, 3))
    money = group(things.cash(), 560, 1200, 1.2) + group(things.cigar(), 460, 1214, .9, 10)
    painting = (rect(40, 300, 170, 220, GOLD, 6, 6) + rect(56, 316, 138, 188, gradient("#2B3C5E", "#1A1F3A"))
                + group(things.hat(), 125, 420, 1.1))
    safe = group(things.safe(), 960, 700, 1.6)
    chair = path("M420 1230V1080Q420 1000 540 1000T660 1080V1230Z", gradient("#3A2438", "#1E1220"), 5) + line(
        "M450 1060Q540 1020 630 1060", "#5A3A58", 4)
    return (wall + stripes + glow(540, 620, 520, 560, "#6A74B8", .25) + pane + frame + curtain(150, 1) + curtain(930, -1)
            + rail + painting + safe + wainscot + floor_ + rug + chair + desk + lamp + phone + money)


def loading():
    """The city under a sunburst, with the family's hat over the title."""
    width, height = SCREEN
    dice = random.Random("loading")
    burst = rays(540, 440, 1400, 24, GOLD_LIGHT, .07) + glow(540, 440, 620, 620, "#9A4FDC", .45)
    city = skyline(width, 1500, dice, "#2A2558", 20) + group(skyline(width, 1500, random.Random(9), "#352D68"), 0, 200)
    signs = (glow(200, 1360, 120, 50, NEON_PINK, .35) + lettering("CLUB", 200, 1380, 64, "none", NEON_PINK, 5)
             + glow(850, 1450, 120, 50, NEON_CYAN, .35) + lettering("HOTEL", 850, 1470, 58, "none", NEON_CYAN, 5))
    street = rect(0, 1660, width, 260, gradient("#272748", "#140F2A")) + each(
        lambda x: rect(x, 1740, 80, 12, "#E9C873", opacity=.5), range(20, width, 160))
    emblem = (glow(540, 440, 300, 260, AMBER, .5) + circle(540, 440, 230, BRASS, 8)
              + circle(540, 440, 204, gradient(*LACQUER), 6) + clip(circle(540, 440, 204, INK),
                                                                    rays(540, 440, 260, 16, GOLD_LIGHT, .18))
              + group(things.hat(), 540, 440, 3.4, -6))
    return sky(width, height, dice) + burst + city + signs + street + emblem


def publish(catalog):
    whole = (0, 0, *SCREEN)
    # Once a fight starts the camera rises over the street, so each ground goes on above the screen in a piece of its
    # own, `_top`, cut from the same drawing so that the two join.
    for variant, district in enumerate(DISTRICTS[:3]):
        ground = fight_ground(district, variant, (0, RISE))
        catalog.sprite(f"fight_{variant}", f"fight_bg_{variant}", ground, whole, opaque=True)
        catalog.sprite(f"fight_{variant}", f"fight_bg_{variant}_top", ground, (0, -RISE, SCREEN[0], 0), opaque=True)
    # A world fight's ground is shifted by up to 0.7 units down and to the left, as the campaign advances.
    margin = 80, 60
    for continent, (district, variant, earth) in WORLD_GROUNDS.items():
        ground = fight_ground(DISTRICTS[district], variant, (margin[0], margin[1] + RISE), earth)
        left, right = -margin[0], SCREEN[0] + margin[0]
        catalog.sprite(f"fight_world_{continent}", f"fight_bg_world_{continent}", ground,
                       (left, -margin[1], right, SCREEN[1] + margin[1]), opaque=True)
        catalog.sprite(f"fight_world_{continent}", f"fight_bg_world_{continent}_top", ground,
                       (left, -margin[1] - RISE, right, -margin[1]), opaque=True)
    # The fight tab lays the strip out larger than its drawing: it is stored at that size, so that it stays sharp.
    shown = STRIP_SCALE * 1200, STRIP_SCALE * 600
    catalog.sprite("fight_street", "fight_street", group(fight_street(), scale=STRIP_SCALE), (0, 0, *shown),
                   opaque=True)
    catalog.sprite("office", "office_backdrop", office(), whole, opaque=True)
    catalog.sprite("loading", "loading_screen", loading(), whole, opaque=True)
