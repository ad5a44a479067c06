"""The twelve businesses. Each has a hue of its own and one oversized prop that tells its trade.

A building is drawn from its front corner. The left of its roof stays low, because the widget hovers there.
"""

from typing import NamedTuple

from city.iso import *

WIDTH, DEPTH = 220, 170


class Prop(NamedTuple):
    """A moving part, drawn round its pivot."""
    picture: str
    bounds: tuple  # left, top, right, bottom
    place: tuple  # a, b, z
    motion: str  # one of figures.MOTIONS
    on_facade: bool = False  # drawn flat, and sheared by its bones, so that it can turn in the facade's plane


class Business(NamedTuple):
    body: str
    top: int  # how far the body reaches above the front corner
    props: list
    smoke: tuple = None  # a, b, z
    glow: str = AMBER


def shell(color, height, front, side, cornice, felt="#3A3558", brick=True, carpet=False):
    """The four walls and, given a cornice, the flat roof."""
    front = weathering(WIDTH, height, light(color, .4) if brick else None) + front
    side = weathering(DEPTH, height, color if brick else None) + side
    return (cast_shadow(WIDTH, DEPTH) + (floor(rect(84, -52, 52, 52, CARPET, 0, 2)) if carpet else "")
            + box(0, 0, 0, WIDTH, DEPTH, height, color, front, side, outline=4)
            + (flat_roof(0, 0, height, WIDTH, DEPTH, cornice, felt) if cornice else ""))


def trestle(a, b, z, height=40):
    return facade(wire(f"M-26 0V{-height}M26 0V{-height}M-26 0L26 {-height}", IRON, 5, 2), a, b, z)


def posters(y, colors):
    def poster(i):
        x = 18 + i * 48
        return (rect(x, y, 38, 54, colors[i], 0, 2.5) + circle(x + 19, y + 19, 11, CREAM)
                + line(f"M{x + 7} {y + 38}h24M{x + 11} {y + 46}h16", INK, 3))
    return each(poster, range(len(colors)))


def trattoria():
    green = "#2E9E62"
    front = (signboard("TRATTORIA", 20, 8, 180, 38, "#17503F") + windows((14, 136), 72, 70, 46)
             + door(94, 70, 32, 68, "#17503F"))
    side = windows((22, 96), 70, 52, 46, sill="#A88F98") + porthole(48, 28, 12) + porthole(122, 28, 12)
    body = (shell("#C9573F", 138, front, side, "#F0DDB4", "#4A3A55") + awning(6, 208, 86, green, 11)
            + awning(14, 142, 84, green, 7, on_side=True, reach=22)
            + box(22, 112, 152, 28, 28, 36, "#B4534B", top="#2A1F35") + trestle(150, 40, 152)
            + facade(circle(-6, -74, 56, "#9A5A2A", 4), 150, 40, 152))
    salami = [(-20, -16), (6, -26), (-22, 14), (4, 24), (25, 10), (0, -1)]
    basil = [(22, -14), (-8, 12), (-30, -2), (20, 26), (-8, -28)]
    pizza = (circle(0, 0, 56, "#EBA953", 4) + circle(0, 0, 46, "#D9402F") + circle(0, 0, 41, "#FFD766")
             + line("M0-44V44M-38-22L38 22M-38 22L38-22", GOLD_DARK, 1.8)
             + each(lambda x, y: circle(x, y, 8, "#CE3338", 1.5), salami)
             + each(lambda x, y: ellipse(x, y, 5, 3, green), basil))
    return Business(body, 360, [Prop(pizza, (-60, -60, 60, 60), (150, 40, 220), "spin", True)], (36, 126, 190))


def barber_pole(radius, height):
    def stripe(i):
        return line(f"M{-radius - 6} {24 - i * radius * 1.2}l{2 * radius + 12} {-radius * 1.5}",
                    "#3C6FD8" if i % 2 else RED, radius * .55)
    tube = f"M{-radius} {-height}V0a{radius} {radius / 2} 0 0 0 {2 * radius} 0V{-height}Z"
    return (cylinder(radius + 4, 6, GOLD) + group(
        path(tube, CREAM) + clip(path(tube, INK), each(stripe, range(int(height / radius) + 3)))
        + path(tube, gradient(INK + "/.45", INK + "/0", INK + "/0", horizontal=True), 3)
        + group(cylinder(radius + 4, 6, GOLD), 0, -height) + circle(0, -height - radius, radius * .8, "#FFF6CC", 3),
        0, -6))


def barber_shop():
    chairs = each(lambda x: path(f"M{x} 92v20h18v6h-8v10h-6v-10h-9V92z", "#A82438", 2), (32, 76))
    front = (signboard("BARBER", 24, 10, 172, 40, "#27306B", CREAM) + showcase(14, 76, 112, 54, chairs)
             + door(146, 74, 36, 72, RED))
    side = windows((20, 70, 120), 24, 30, 42, sill="#A8B8C8") + windows((30, 100), 88, 42, 36, sill="#A8B8C8")
    body = (shell("#58B8B0", 146, front, side, CREAM, "#2F4560") + awning(8, 124, 88, RED, 7)
            + at(barber_pole(8, 44), 204, -12, 30) + at(barber_pole(20, 84), 186, 34, 160))
    blade = (path("M-7 8L-9-16Q-6-60 6-84L9 8Z", gradient("#FFFFFF", "#9AA6C8", horizontal=True), 3.5)
             + wire("M0 8L4 26", GOLD, 8, 3) + circle(9, 42, 15, "none", 13) + circle(9, 42, 15, "none", 7, 1, GOLD))
    bounds, pivot = (-34, -90, 34, 66), (92, 36, 226)
    return Business(body, 410, [Prop(blade, bounds, pivot, "snip_left"),
                                Prop(flip(blade) + circle(0, 0, 5, GOLD, 2.5), bounds, pivot, "snip_right")],
                    glow="#9FE8FF")


def boxing_gym():
    bag = lambda x: line(f"M{x} 84v10", INK, 2) + rect(x - 7, 94, 14, 28, "#8A3028", 6, 2)
    front = (signboard("BOXING", 30, 12, 160, 44, "#8E1F30", CREAM) + showcase(14, 82, 56, 48, bag(32) + bag(54))
             + showcase(150, 82, 56, 48, bag(178)) + door(84, 78, 26, 72, "#8E1F30") + door(110, 78, 26, 72, "#8E1F30"))
    side = windows((18, 68, 118), 22, 34, 34, sill="#A88F98") + posters(76, ("#D9485A", "#3C6FD8", "#D9485A"))
    post = lambda a, b: at(wire("M0 0V-34", CREAM, 5, 2), a, b, 174)
    ropes = each(lambda z, color: floor(rect(34, 26, 156, 118, "none", 0, 3, 1, color), z), [(188, BLUE), (202, RED)])
    body = (shell("#C8924A", 150, front, side, "#7A4A3A") + box(28, 20, 164, 168, 130, 10, "#2F55A8", top="#DCE2F0")
            + post(190, 144) + post(34, 144) + post(190, 26) + ropes + post(34, 26)
            + box(76, -20, 76, 68, 20, 7, "#8E1F30", outline=2))
    glove = (path("M-26-26Q-52-48-46-82Q-40-116 0-116Q42-116 44-76Q60-80 60-60Q58-40 26-26Z", rounded("#E83A3F"), 4)
             + line("M44-76Q28-70 26-52", INK, 3) + line("M-8-102Q14-106 26-92", "#FFB8A8", 6)
             + rect(-28, -30, 56, 30, CREAM, 6, 4) + line("M-9-24L9-8M9-24L-9-8", RED, 3))
    return Business(body, 380, [Prop(glove, (-52, -120, 66, 4), (140, 66, 176), "punch")])


def distillery():
    copper = "#E8843C"
    casks = each(lambda x, y: circle(x, y, 11, "#8A5028", 2) + circle(x, y, 3, INK), [(98, 118), (122, 118), (110, 99)])
    front = (signboard("DISTILLERY", 20, 8, 180, 36, "#2A1F35") + glow(110, 100, 80, 60)
             + path("M74 130V84Q110 36 146 84V130Z", gradient(*DOORWAY), 3) + casks
             + windows((18, 166), 58, 36, 50, arched=True))
    side = windows((18, 68, 118), 36, 32, 62, arched=True, sill="#8F95B8")
    body = (shell("#4F7FA8", 130, front, side, "#C9C2D0", "#37405F") + at(chimney(96), 200, 110, 144)
            + at(cylinder(28, 56, copper) + hoop(28, -16, GOLD_LIGHT) + hoop(28, -40, GOLD_LIGHT), 180, 42, 144)
            + each(lambda a, b: at(barrel(), a, b), [(196, -22), (168, -24), (26, -22)]))
    still = (wire("M0-96Q0-128 30-128L84-122Q96-120 96-102", copper, 9, 3) + cylinder(46, 34, copper)
             + path("M-46-34Q-46-66-14-78L-9-102H9L14-78Q46-66 46-34a46 23 0 0 1-92 0Z", rounded(copper), 3)
             + hoop(46, -30, GOLD_LIGHT, 4) + circle(10, -42, 11, CREAM, 3) + line("M10-42l5-6", RED, 2.5))
    return Business(body, 412, [Prop(still, (-50, -138, 106, 28), (88, 46, 144), "boil")], (200, 110, 244))


def pawn_shop():
    goods = (circle(36, 122, 11, CREAM, 2) + line("M36 115v7h6", INK, 2) + path("M58 134l4-22h12l4 22z", "#2A9A98", 2)
             + circle(100, 124, 9, "#A4552E", 2) + wire("M100 118V98", "#A4552E", 3, 1.5))
    bars = line(each(lambda x: f"M{x} 92v46", range(28, 122, 14)), INK, 1.5, .6)
    front = (windows((22, 72, 122, 172), 14, 26, 30) + signboard("PAWN", 14, 54, 110, 34, "#2A1F35")
             + showcase(14, 92, 110, 46, goods + bars) + door(150, 90, 38, 70, "#5E311F")
             + neon_words("$", 170, 84, 36, "#5CE87A"))
    side = (windows((22, 72, 122), 20, 26, 38, sill="#8FA890") + rect(20, 80, 130, 46, "#D9C9A0", 0, 2, .75)
            + lettering("LOANS", 85, 118, 42, "#5E311F"))
    body = (shell("#4C9A5A", 160, front, side, "#E3B866", "#33404F") + crate(26, 100, 174) + crate(60, 116, 174, 24)
            + at(wire("M0 0V-150M0-140H-96M0-104Q-8-136-44-140", IRON, 7, 3) + circle(0, -154, 8, GOLD, 3),
                 196, 20, 174))
    ball = lambda x, y: (line(f"M{x} 0V{y}", INK, 3) + circle(x, y, 23, rounded(GOLD), 3.5)
                         + circle(x + 7, y - 8, 5, "#FFFFFF"))
    balls = wire("M-30 0H30", GOLD, 5, 2.5) + each(ball, [(-28, 38), (28, 38), (0, 76)])
    return Business(body, 450, [Prop(balls, (-56, -8, 56, 104), (160, 50, 312), "swing")])


def checkers(width, y):
    return rect(0, y, width, 16, CREAM, 0, 2) + each(lambda i: rect(i * 10, y + i % 2 * 8, 10, 8, INK), range(width // 10))


def cab_company():
    cab = (path("M34 100l5-18h34l5 18z", "#2A2545", 2) + rect(28, 98, 56, 20, GOLD, 5, 2.5)
           + each(lambda x: rect(x - 5, 116, 10, 10, INK) + circle(x, 106, 5, "#FFFFFF", 1.5), (37, 75)))
    shutter = rect(116, 68, 84, 58, "#8A90B0", 0, 3) + line(each(lambda y: f"M116 {y}h84", range(76, 126, 8)), INK, 1.5, .5)
    front = signboard("TAXI", 56, 5, 108, 38, "#2A1F35") + checkers(220, 46) + showcase(14, 68, 84, 58, cab) + shutter
    side = checkers(170, 46) + rect(0, 46, 170, 16, INK, opacity=.35) + windows((18, 96), 72, 54, 32, sill="#A88F68")
    pump = box(0, 0, 0, 16, 14, 40, RED, rect(3, 6, 10, 10, CREAM, 0, 1.5), outline=2.5) + circle(1, -56, 9, "#FFF6CC", 2.5)
    tyres = each(lambda y: group(cylinder(20, 9, "#3A3558") + ellipse(0, -9, 9, 4.5, INK), 0, y), (0, -10, -20))
    body = (shell("#F0B82E", 126, front, side, "#3A3558", "#4A4668") + at(pump, 196, -34) + at(tyres, 40, 120, 140)
            + at(cylinder(46, 12, "#8A90B0", STEEL) + bulbs(-36, 10, 72, 2), 142, 62, 140))
    wheel = lambda x: circle(x, -16, 17, "#1C1830", 3) + circle(x, -16, 10, CREAM) + circle(x, -16, 5, GOLD, 1.5)
    taxi = (rect(-6, -96, 36, 16, CREAM, 4, 3) + path("M-28-50L-20-78Q-19-82-12-82H42Q56-80 60-50Z", "#FFD23F", 4)
            + rect(-14, -74, 27, 22, "#9FD4F0", 3, 2.5) + rect(19, -74, 28, 22, "#9FD4F0", 3, 2.5)
            + path("M-72-16V-44Q-72-52-62-52H62Q74-44 74-16Z", "#FFD23F", 4) + group(checkers(80, 0), -26, -46, .9)
            + path("M-78-14Q-74-40-48-40Q-30-40-20-18H22Q30-40 48-40Q72-40 80-14Z", "#2A2545", 3)
            + wheel(-48) + wheel(48) + circle(-72, -44, 7, "#FFFBE0", 2.5))
    return Business(body, 350, [Prop(taxi, (-84, -100, 84, 6), (142, 62, 152), "rev", True)])


def jazz_club():
    keys = rect(0, 76, 220, 18, CREAM, 0, 2) + each(lambda i: rect(6 + i * 10, 76, 5, 11, INK),
                                                    [i for i in range(21) if i % 7 not in (2, 6)])
    front = (windows((24, 71, 118, 165), 16, 30, 50, arched=True) + keys + porthole(36, 138, 18) + porthole(184, 138, 18)
             + showcase(83, 114, 54, 64, line("M110 114v64M83 142l27-22 27 22", INK, 2.5)))
    side = (windows((18, 70, 122), 20, 28, 44, arched=True, sill="#A88FA8") + rect(0, 80, 170, 8, GOLD_DARK, 0, 1.5)
            + posters(102, ("#D9485A", "#2A9A98", "#E8A23A")))
    board = "M10 0V-38H26V-56H46Q105-122 164-56H184V-38H200V0Z"
    sign = (group(path(board, "#6A4A8A", 4), -6, -6) + path(board, "#2A1745", 4)
            + clip(path(board, INK), rays(105, 0, 130, 20, NEON_PINK, .2)) + lettering("JAZZ", 105, -14, 66, "#7A3A78"))
    body = (shell("#8A3E86", 178, front, side, "#E3B866", carpet=True)
            + box(65, -32, 66, 90, 32, 18, "#3A2450", bulbs(6, 9, 78, 7), bulbs(6, 9, 20, 3), GOLD)
            + box(30, 110, 192, 44, 36, 18, "#6C6A94") + facade(sign, 8, 6, 192))
    tubes = facade(neon("M18-6V-31H33V-49H50Q105-110 160-49H177V-31H192V-6", NEON_CYAN)
                   + neon_words("JAZZ", 105, -14, 66, NEON_PINK))
    notes = neon("M-8 10V-18L16-24V4M-8-10L16-16M-8 10a6 5 0 1 1 0-1M16 4a6 5 0 1 1 0-1", NEON_CYAN)
    return Business(body, 400, [Prop(tubes, (6, -168, 204, 0), (8, 6, 192), "flicker"),
                                Prop(notes, (-30, -34, 26, 24), (130, 70, 270), "drift")], glow="#FF5FA8")


def cigar_factory():
    brick = "#9A5A3C"
    front = (signboard("CIGARS", 34, 8, 152, 38, "#6E1634") + windows((14, 50, 144, 180), 60, 26, 50, arched=True)
             + showcase(88, 62, 44, 70, line("M110 62v70M88 90h44", INK, 2)))
    leaf = lambda x: path(f"M{x} 44q-13 16 0 40q13-24 0-40", "#8A6A28", 1.5)
    side = showcase(22, 40, 126, 58, each(leaf, range(38, 140, 19)))
    body = (shell(brick, 132, front, side, None) + pitched_roof(-6, -8, 132, 232, 186, 46, "#3F7A6A", brick)
            + side_wall(porthole(0, 0, 10), -6, 85, 150) + trestle(126, 44, 158, 44)
            + crate(176, -36) + crate(180, -33, 30, 24) + crate(14, -34, 0, 26))
    cigar = (path("M-96 0Q-96-23-62-23H78V23H-62Q-96 23-96 0Z", gradient("#D8975A", "#8F4F28", "#66331F"), 4)
             + line("M-66-21l12 42M10-21l12 42M36-21l12 42", "#5A2C1A", 2.5) + rect(-40, -25, 34, 50, RED, 2, 3.5)
             + circle(-23, 0, 12, GOLD, 2) + glow(80, 0, 40, 40, "#FF7A2E", .9)
             + path("M78-23h12q14 23 0 46h-12z", "#D9D2CF", 4) + rect(72, -20, 10, 40, "#FF7A2E"))
    return Business(body, 310, [Prop(cigar, (-100, -42, 122, 42), (126, 44, 218), "nod", True)], (216, 44, 232))


def gun_shop():
    rifle = lambda x: line(f"M{x} 84v26", INK, 3) + path(f"M{x - 3} 106h6l3 18h-10z", "#8A4A28", 1.5)
    front = (signboard("GUNS &amp; AMMO", 14, 14, 192, 38, "#2A1F35", "#FF8F6A")
             + showcase(14, 76, 120, 52, each(rifle, range(30, 130, 22))) + door(158, 74, 38, 70, "#39405E"))
    target = each(lambda r, color: circle(56, 72, r, color, 2), [(40, "#C9BCC8"), (29, "#A82438"), (18, "#C9BCC8"),
                                                                 (8, "#A82438")])
    body = (shell("#77808F", 144, front, target + window(116, 50, 32, 48, sill="#8F95B8"), "#B4534B", "#35384F")
            + awning(8, 132, 86, "#39405E", 7) + crate(24, 108, 158, 28, "#6A7A48") + trestle(136, 44, 158, 48))
    wood = "#C97A3A"
    gun = (path("M-54-2L-24-10V8L-50 24Z", wood, 2.4) + path("M-16 4h13l-5 26h-13z", wood, 2.4)
           + path("M28 0h12l-2 24h-11z", wood, 2.4) + rect(20, -13, 42, 10, "#C3CBE0", 2, 2.4)
           + line("M32-13v10M37-13v10M42-13v10", INK, 1.2) + rect(-26, -17, 54, 21, "#8E9ABD", 3, 2.4)
           + circle(11, 15, 17, "#5A658A", 2.4) + circle(11, 15, 6, GOLD, 1.6) + line("M-18-11H20", "#E8ECF8", 2.5))
    flash = glow(14, 0, 34, 30, AMBER, .9) + path("M0 0L14-18 16-7 38 0 16 7 14 18Z", "#FFF0B0", 2, 1, "#F58E35")
    return Business(body, 372, [Prop(group(gun, scale=1.6), (-92, -32, 104, 56), (130, 44, 226), "recoil", True),
                                Prop(flash, (-22, -32, 50, 32), (232, 44, 239), "muzzle", True)], glow="#FF9A5A")


def cinema():
    fins = each(lambda x: rect(x, 0, 9, 78, GOLD, 0, 1.5), (8, 56, 155, 203))
    front = (fins + windows((25, 172), 14, 23, 48) + path("M74 66a36 44 0 0 1 72 0Z", gradient(*DOORWAY), 3)
             + line("M110 66V22M110 66L84 36M110 66L136 36", INK, 2) + showcase(70, 122, 80, 54, line("M97 122v54M123 122v54", INK, 2))
             + each(lambda x, color: rect(x, 126, 30, 38, color, 0, 2.5) + spark(x + 15, 145, 11, CREAM),
                    [(14, RED), (176, "#2A9A98")]))
    side = (rect(0, 26, 170, 34, INK) + each(lambda x: rect(x, 33, 24, 20, "#E8B85A", 2), range(6, 160, 33))
            + posters(92, ("#E8A23A", "#D9485A", "#9A4FDC")))
    marquee = lettering("CINEMA", 85, 32, 35, "#A82438")
    camera = (wire("M0-40L-28 6M0-40L28 6M0-40V14", "#A4663F", 5, 2.5) + path("M34-74L70-90V-40L34-56Z", "#5A658A", 3.5)
              + ellipse(70, -65, 7, 25, "#CFF6FF", 3) + rect(-44, -90, 82, 52, rounded("#4A5278"), 7, 4)
              + circle(-4, -64, 11, GOLD, 3))
    body = (shell("#3F55B8", 176, front, side, "#F0DDB4", "#2A2C58", brick=False, carpet=True)
            + box(25, -32, 62, 170, 32, 40, CREAM, marquee, bulbs(6, 12, 20, 3) + bulbs(6, 28, 20, 3), RED)
            + at(camera, 140, 44, 190))
    holes = each(lambda i: group(circle(0, -16, 6.5, INK), rotation=i * 72), range(5))
    reel = circle(0, 0, 28, STEEL, 3.5) + holes + circle(0, 0, 4, GOLD, 2)
    chaser = facade(bulbs(4, 0, 162, 14) + bulbs(4, 40, 162, 14))
    return Business(body, 388, [Prop(reel, (-32, -32, 32, 32), (126, 58, 304), "spin"),
                                Prop(reel, (-32, -32, 32, 32), (154, 30, 304), "spin"),
                                Prop(chaser, (-4, -92, 174, 48), (25, -32, 102), "flicker")])


def die(size):
    def pips(spots, color):
        return each(lambda x, y: circle(size * x, size * y, size * .095, color), spots)
    five = pips([(.26, .26), (.74, .26), (.5, .5), (.26, .74), (.74, .74)], RED)
    three = pips([(.28, .28), (.5, .5), (.72, .72)], "#7A1F40")
    return box(0, 0, 0, size, size, size, "#FFF6E6", five, three, "#FFFFFF") + floor(pips([(.5, .5)], RED), size)


def casino():
    stone, jade = "#E6CB9C", "#1D7A78"

    def bays(width, count, storeys):
        pitch = width / count
        return each(lambda i: rect(pitch * (i + .2), 8, pitch * .6, storeys * 40 + 2, shade(jade, .2), 0, 2) + each(
            lambda j: window(pitch * (i + .26), 13 + j * 40, pitch * .48, 26, (i + j * 2) % 5 != 3, sill=GOLD),
            range(storeys)), range(count))

    front = (bays(220, 5, 2) + rect(0, 100, 220, 72, jade) + line("M0 100H220", GOLD, 4)
             + windows((10, 180), 116, 30, 42, arched=True, sill=GOLD)
             + showcase(80, 114, 60, 58, line("M110 114v58M95 114v58M125 114v58", INK, 2)))
    side = (bays(170, 4, 2) + rect(0, 100, 170, 72, shade(jade, .4)) + line("M0 100H170", GOLD_DARK, 4)
            + windows((16, 69, 122), 114, 32, 42, arched=True, sill=GOLD_DARK))
    fan = path("M38 0a34 34 0 0 1 68 0Z", GOLD, 3) + clip(path("M41 0a31 31 0 0 1 62 0Z", INK),
                                                         rays(72, 0, 40, 18, "#B4541F", 1))
    name = rect(3, 3, 138, 38, "none", 0, 2, 1, GOLD) + neon_words("CASINO", 72, 35, 37, "#E8442A")
    body = (shell(stone, 172, front, side, GOLD, "#28505E", brick=False, carpet=True)
            + box(84, 26, 186, 120, 90, 46, stone, bays(120, 3, 1), bays(90, 2, 1))
            + flat_roof(84, 26, 232, 120, 90, GOLD, "#28505E")
            + each(lambda a, height: box(a, -7, 100, 8, 7, height, GOLD, outline=2),
                   [(40, 92), (84, 104), (128, 104), (172, 92)])
            + each(lambda a: at(wire("M0 0V-58", GOLD, 3.5, 2), a, -33), (42, 178))
            + box(38, -36, 58, 144, 36, 44, "#4A1030", name, bulbs(7, 12, 22, 3) + bulbs(7, 32, 22, 3), "#D9485A")
            + facade(fan, 38, -36, 102))
    return Business(body, 420, [Prop(die(40), (-44, -84, 44, 4), (156, 40, 246), "hop_late"),
                                Prop(die(46), (-50, -96, 50, 4), (98, 40, 246), "hop"),
                                Prop(facade(bulbs(4, 0, 136, 12)), (-4, -78, 148, 6), (38, -36, 58), "flicker")])


def bank():
    marble = "#D8D4E8"
    vault = circle(110, 112, 26, rounded(GOLD), 3) + line("M110 94v36M94 103l32 18M94 121l32-18", INK, 3)
    front = windows((42, 152), 60, 26, 70, arched=True) + showcase(80, 70, 60, 86, vault)
    side = (line(each(lambda y: f"M0 {y}h170", range(26, 156, 26)), INK, 1.5, .25)
            + windows((20, 71, 122), 40, 28, 80, arched=True, sill=GOLD_DARK))
    column = cylinder(10, 104, "#F4F0FA", outline=2.5) + hoop(10, -8, GOLD, 4)
    pediment = path("M-8 0L102-44 212 0Z", "#F4F0FA", 3.5) + path("M32-7L102-34 172-7Z", "#27306B") + circle(102, -18, 8, GOLD)
    dome = (cylinder(50, 16, marble) + path("M-46-18a46 50 0 0 1 92 0a46 22 0 0 1-92 0Z", rounded("#3FAE96"), 3.5)
            + line("M0-68Q-30-44-24 0M0-68Q30-44 24 0M0-68V4", INK, 1.5, .4))
    body = (shell(marble, 156, front, side, "#F4F0FA", "#474C78", brick=False) + at(dome, 156, 72, 170)
            + box(0, -44, 0, 220, 44, 7, marble, outline=2) + box(6, -32, 7, 208, 32, 7, marble, outline=2)
            + each(lambda a: at(column, a, -18, 14), (198, 142, 78, 22))
            + box(8, -30, 116, 204, 30, 34, marble, lettering("BANK", 102, 30, 37, "#27306B")) + facade(pediment, 8, -30, 150))
    coin = (circle(0, 0, 40, gradient(GOLD_LIGHT, GOLD, GOLD_DARK), 4) + circle(0, 0, 31, "none", 2.5, 1, GOLD_DARK)
            + lettering("$", 2, 20, 60, "#8A5214"))
    return Business(body, 360, [Prop(coin, (-44, -44, 44, 44), (156, 72, 280), "twirl")], glow="#FFE9A3")


# By the ID of the business table.
BUSINESSES = {1: trattoria, 2: barber_shop, 4: boxing_gym, 5: distillery, 8: pawn_shop, 9: cab_company, 12: jazz_club,
              13: cigar_factory, 15: gun_shop, 17: cinema, 19: casino, 20: bank}
