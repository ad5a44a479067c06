"""What stands between the buildings: lamps, trees, monuments, people and boats. Each is drawn from its foot."""

from city.iso import *

STONE = "#A9A6C8"
POST = "#39405E"


def foot_shadow(radius):
    return ellipse(-radius / 4, 2, radius, radius * .45, INK, opacity=.3)


def lamp():
    return (wire("M0 0V-84", POST, 4, 2) + path("M-7 2L-4-16h8L7 2Z", POST, 2) + glow(0, -96, 52, 52, AMBER, .85)
            + path("M-6-84L-10-104H10L6-84Z", "#FFF6CC", 2.5) + path("M-13-104L0-115 13-104Z", POST, 2.5))


def paper_lantern():
    lantern = (glow(17, -80, 36, 40, "#FF6A4A", .85) + line("M17-108v14M17-66v10", GOLD, 2)
               + ellipse(17, -80, 14, 15, gradient("#FFB070", "#E8323A"), 2.5) + ellipse(17, -80, 6, 15, "none", 1, .5))
    return wire("M0 0V-110M-22-106H22", "#7A2430", 4, 2) + mirror(lantern)


def globe_lamp():
    globe = lambda x, y: glow(x, y, 36, 36, "#FFE9C8", .8) + circle(x, y, 9, "#FFFBEA", 2.5)
    return (wire("M0 0V-98M-17-86q0 12 17 12t17-12", GOLD_DARK, 4, 2) + path("M-7 2L-4-16h8L7 2Z", GOLD_DARK, 2)
            + each(globe, [(-17, -92), (17, -92), (0, -108)]))


def tree(leaves="#2C8070"):
    crown = [(-18, -48, 21), (18, -50, 21), (0, -72, 25)]
    tones = [shade(leaves, .35), shade(leaves, .15), shade(leaves, .15), leaves, leaves, light(leaves, .25)]
    clumps = crown + [(6, -75, 18), (22, -54, 14), (11, -81, 8)]
    return (foot_shadow(34) + ellipse(0, 0, 17, 8, "#2A2440", 2) + wire("M0 0V-34", "#6A4535", 6, 2.5)
            + each(lambda x, y, r: circle(x, y, r, leaves, 6), crown)
            + "".join(circle(*clump, tone) for clump, tone in zip(clumps, tones)))


def fir():
    def tier(y, half):
        return (path(f"M{-half} {y}L0 {y - 44}L{half} {y}Q0 {y + 14} {-half} {y}Z", rounded("#2A7064"), 3)
                + path(f"M{-half * .6} {y - 17}L0 {y - 43}L{half * .6} {y - 17}q-8 8-{half * .6} 0q-6 9-{half * .6} 0Z",
                       "#E8F0FF"))
    return foot_shadow(32) + wire("M0 0V-20", "#6A4535", 7, 2.5) + each(tier, [(-18, 36), (-44, 28), (-68, 20)])


def palm():
    def frond(angle):
        return group(path("M0 0Q22-24 50 2Q24-6 0 0Z", "#35A878" if angle > -90 else "#23795F", 2.5), rotation=angle)
    half = each(frond, (28, -8, -48))
    return (foot_shadow(28) + wire("M0 0Q-10-50 4-96", "#A4763F", 8, 2.5) + line("M-7-20h8M-8-42h8M-6-64h8", INK, 1.5)
            + group(mirror(half) + circle(-4, 5, 5, "#6A4535", 2) + circle(5, 6, 5, "#6A4535", 2), 4, -98))


def barrels():
    return foot_shadow(44) + each(lambda x, y: group(barrel(), x, y), [(2, -12), (-20, 2), (16, 8)])


def crates():
    return foot_shadow(48) + crate(4, -14) + crate(-28, -14, color="#A4663F") + crate(-12, -12, 30, 26)


def bench():
    return (foot_shadow(30) + box(-24, -6, 0, 4, 12, 10, POST, outline=2) + box(20, -6, 0, 4, 12, 10, POST, outline=2)
            + box(-28, -8, 10, 56, 16, 4, "#B9783F", outline=2) + box(-28, 8, 16, 56, 3, 13, "#B9783F", outline=2))


def hydrant():
    return (foot_shadow(12) + wire("M-9-14H9", RED, 4, 2) + cylinder(6, 20, RED, outline=2.5)
            + circle(0, -23, 5, light(RED, .2), 2.5))


def news_stand():
    papers = each(lambda x: rect(x, 30, 10, 13, CREAM, 0, 1.5), (5, 20, 35))
    return (foot_shadow(50) + box(-25, -18, 0, 50, 36, 50, "#2E7A62", showcase(5, 8, 40, 18) + papers)
            + box(-30, -26, 50, 60, 48, 7, RED))


def lawn(grass="#27605A"):
    """Lies flat, under a monument."""
    flowers = each(lambda i: circle(-80 + i * 53 % 160, -95 + i * 89 % 190, 3.5, (GOLD, NEON_PINK, CREAM)[i % 3], 0, .6),
                   range(22))
    return floor(rect(-95, -112, 190, 224, grass, 26, 4, 1, "#8583B0") + flowers)


def fountain():
    return (glow(0, -10, 84, 50, "#6FE3FF", .4) + cylinder(50, 14, STONE) + ellipse(0, -14, 41, 20, "#3FB4D8", 2)
            + group(cylinder(7, 30, STONE), 0, -14) + ellipse(0, -46, 22, 10, "#C9C6E0", 2.5)
            + ellipse(0, -47, 16, 6, "#7FE2FF"))


def fountain_jet():
    return mirror(line("M0-32Q4-70 18-48T30-2M0-32Q1-76 8-60", "#CFF6FF", 3, .8))


def statue():
    plaque = rect(10, 10, 24, 14, GOLD, 0, 1.5)
    return (foot_shadow(54) + box(-30, -30, 0, 60, 60, 9, STONE) + box(-22, -22, 9, 44, 44, 34, STONE, plaque)
            + group(person("#D9A53F", skin="#F6C453"), 0, -44, 1.5))


def moon_gate():
    lintel = path("M-62-100Q0-84 62-100L54-82H-54Z", "#2A4A50", 3) + rect(-48, -72, 96, 9, RED, 0, 2.5)
    return foot_shadow(50) + facade(wire("M-36 0V-84M36 0V-84", RED, 9, 2.5) + lintel + glow(0, -48, 36, 36)
                                    + circle(0, -48, 13, rounded(GOLD), 2.5))


def snowman():
    snow = rounded("#F0F4FF")
    return (foot_shadow(34) + wire("M-16-50L-36-64M16-50L36-60", "#6A4535", 2, 1.5) + circle(0, -20, 25, snow, 3)
            + circle(0, -52, 18, snow, 3) + circle(0, -76, 13, snow, 3) + wire("M-11-65H11l3 14", RED, 4, 1.5)
            + line("M-3-78h.1M6-78h.1M2-52h.1M2-42h.1", INK, 4) + ellipse(0, -86, 19, 5, POST, 2.5)
            + path("M-11-87l3-14h16l3 14z", POST, 2.5))


def crane():
    lattice = "M-16 0L-10-130H10L16 0M-16 0L14-44-13-44 11-88-11-88 10-130"
    return (foot_shadow(40) + wire(lattice, "#E8A23A", 3, 2) + wire("M-30-124L76-160 0-176Z", "#E8A23A", 3, 2)
            + box(-14, -14, 112, 28, 28, 24, RED, rect(6, 5, 16, 10, AMBER, 0, 1.5), outline=2.5)
            + line("M74-158V-96", INK, 2) + group(crate(0, 0, 0, 24), 74, -52))


def wheel_stand():
    return foot_shadow(60) + wire("M-44 0L0-104 44 0", CREAM, 6, 2.5) + rect(-56, -8, 112, 14, RED, 4, 3)


def big_wheel():
    def spoke(i):
        car = glow(0, -78, 22, 22) + circle(0, -78, 11, (NEON_PINK, GOLD, NEON_CYAN, RED)[i % 4], 2.5)
        return group(line("M0 0V-78", CREAM, 2.5) + car, rotation=i * 45)
    rims = circle(0, 0, 78, "none", 8) + circle(0, 0, 78, "none", 4, 1, CREAM) + circle(0, 0, 46, "none", 2.5, 1, GOLD)
    return rims + each(spoke, range(8)) + circle(0, 0, 10, GOLD, 3)


def person(clothes, hat=None, skin="#E8AE7E", gown=False):
    hat = hat or clothes
    legs = ellipse(-3, 0, 15, 6, INK, opacity=.4) + wire("M-4-14V-2M5-14V0", shade(clothes, .5), 4, 2)
    head = circle(0, -44, 8.5, skin, 2.5)
    if gown:
        return legs + path("M-6-36H6L12-11H-12Z", clothes, 2.5) + head + path("M-10-39Q-12-56 0-56T10-46Q-2-49-5-39Z", hat, 2)
    return (legs + path("M-11-34Q0-40 11-34L10-12H-10Z", clothes, 2.5) + path("M-3-36h8L1-24Z", CREAM) + head
            + ellipse(0, -49, 14, 4.5, hat, 2.5) + path("M-8-50l2-10h12l2 10z", hat, 2.5))


PEOPLE = [person("#2B2940"), person("#E8485F", "#F0C862", gown=True), person("#EDE4D4", skin="#96603F"),
          person("#A31E3A"), person("#2A9A98", "#2A2030", "#C98A5A", gown=True), person("#556077", skin="#F7CBA4"),
          person("#E8B23F", "#7A2F25", gown=True), person("#27306B")]


def boat():
    hull = "M-70-24H30Q70-20 88 0Q70 20 30 24H-70Z"
    planks = each(lambda z: floor(path(hull, CREAM if z < 5 else "#A8323E"), z), range(18))
    ports = rect(6, 6, 12, 10, AMBER, 0, 1.5) + rect(24, 6, 12, 10, AMBER, 0, 1.5)
    return (floor(ellipse(0, 0, 104, 42, "#6FC3E8", opacity=.15)) + each(lambda z: floor(path(hull, INK, 6), z), (0, 8, 18))
            + planks + floor(path(hull, "#D9A566", 2), 18)
            + box(-12, -15, 18, 42, 30, 26, CREAM, ports, rect(6, 6, 18, 10, AMBER, 0, 1.5), "#2A9A98")
            + at(barrel(), -36, 4, 18, .7) + at(barrel(), -56, -4, 18, .7))


def ripples():
    return each(lambda i: line(f"M{i * 97 % 240 - 140} {i * 41 % 130 - 65}h{14 + i * 13 % 32}",
                               AMBER if i % 4 == 0 else "#5FA6D0", 3, .5), range(9))


SEARCHLIGHT = ((0, 0), (-62, -620), (62, -620))  # its beam's corners


def searchlight():
    return path(polygon(SEARCHLIGHT), gradient("#BFD8FF/0", "#BFD8FF/.16", "#BFD8FF/.36"))
