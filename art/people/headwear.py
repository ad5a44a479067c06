"""Hair and hats, drawn round the point between the eyes."""

from pen import *

BRIMMED = ("fedora", "bowler", "top", "cap", "boater", "cloche", "slouch", "visor", "veil")  # these shade the brow
COVERS_EARS = ("bob", "wave", "long", "curls")


def symmetric(*numbers):
    """A closed shape from the cubic curves of its right half, which run from the top to the bottom."""
    right = list(zip(numbers[::2], numbers[1::2]))
    start, *rest = right + [(-x, y) for x, y in right[-2::-1]]
    return "M%g %gC" % start + " ".join("%g %g" % point for point in rest) + "Z"


def cloud(points, radius, color):
    """Overlapping balls in one outline: curls or fur."""
    return ("".join(circle(x, y, radius, color, 9) for x, y in points)
            + "".join(circle(x, y, radius, color) for x, y in points)
            + line("".join(f"M{x - 8:.0f} {y + 4:.0f}q8 8 16 0" for x, y in points), shade(color, .35), 3))


def hair_behind(person):
    color = person.hair_color
    match person.hair:
        case "bob":
            return cel(symmetric(0, -84, 46, -84, 68, -56, 68, -14, 68, 10, 76, 34, 66, 52, 50, 64, 20, 56, 0, 56),
                       color)
        case "wave":
            return cel(symmetric(0, -84, 40, -88, 66, -64, 66, -30, 82, -10, 66, 8, 78, 28, 92, 52, 76, 80, 50, 80,
                                 30, 80, 10, 70, 0, 70), color)
        case "long":
            return cel(symmetric(0, -84, 46, -84, 66, -56, 66, -14, 66, 30, 78, 80, 72, 112, 50, 118, 20, 116, 0, 116),
                       color)
        case "curls":
            return cloud([polar(58, i / 11, 0, -16) for i in range(-4, 5)], 23, color)
        case "bun":
            return circle(0, -86, 27, color, 5) + line("M-12-98q14-8 26 6", shade(color, .3), 3)
        case "buns":
            return mirror(circle(48, -68, 25, color, 5) + wire("M30-72L52-46", RED, 6, 2))
        case "braids":
            return mirror(cloud([(52, 22), (57, 42), (60, 62)], 11, color) + circle(61, 78, 6, RED, 3))
        case "pinned":
            return (wire("M-58-104L44-76M56-110L-36-72", GOLD, 5, 3) + circle(58, -110, 7, RED, 3)
                    + circle(0, -88, 27, color, 5)
                    + cel(symmetric(0, -82, 44, -84, 70, -60, 68, -22, 66, 4, 54, 18, 40, 24, 20, 24, 10, 24, 0, 24),
                          color))
        case "topknot":
            return cel("M-10-72L-22-108Q0-122 22-108L10-72Z", color, 6) + rect(-13, -92, 26, 10, RED, 3, 3)
    return ""


def hair_in_front(person, w):
    """`w` is half the width of the head."""
    color = person.hair_color
    sheen = light(color, .35)
    match person.hair:
        case "slick" | "topknot":
            return cel(f"M{-w - 2}-4Q{-w - 12}-60-30-78Q10-98 44-74Q{w + 12}-54 {w + 2}-4L{w - 8}-16 {w - 12}-46"
                       f"Q16-54 2-40Q-14-54 {12 - w}-46L{8 - w}-16Z", color,
                       detail=line("M-22-62Q-14-78 4-82M0-56Q8-74 24-76M22-60q6-8 14-8", sheen, 3.5))
        case "pomp":
            return cel(f"M{-w - 1} 0Q{-w - 10}-50-44-72Q-44-108 6-110Q70-112 64-70Q{w + 8}-40 {w + 1} 0L{w - 8}-14 "
                       f"{w - 10}-44Q10-34-12-50L{10 - w}-44 {8 - w}-14Z", color,
                       detail=line("M-20-66Q-22-94 14-98M2-58Q0-84 36-90M26-56q2-18 22-22", sheen, 4))
        case "crop":
            return cel(f"M{-w - 1}-8L{-w - 1}-62Q-40-84 0-84T{w + 1}-62L{w + 1}-8 {w - 9}-18 {w - 12}-48H{12 - w}"
                       f"L{9 - w}-18Z", color, detail=line("M-24-72v10M-6-75v10M12-75v10M30-71v10", sheen, 3))
        case "ring":
            return mirror(path(f"M{w - 10}-44Q{w + 16}-48 {w + 12}-24Q{w + 14}-8 {w - 4}-4Z", color, 4))
        case "bob" | "long":
            fringe = "42 36Q50 0 44-30H-40Q-48 0-40 36"
            return (path(f"M-56 30Q-72-78 0-80Q72-78 56 30L{fringe}Z", color) + line(f"M{fringe}", INK, 3.5)
                    + line("M8-68Q34-66 44-46", sheen, 5))
        case "wave":
            fringe = "56 16Q44-6 46-22Q28-30 22-52Q10-30-16-32Q-44-28-42-4Q-40 14-56 24"
            return (path(f"M{fringe}Q-72-76 0-80Q70-78 56 16Z", color) + line(f"M{fringe}")
                    + line("M8-66Q-4-48-26-48T-54-22M36-62q6 18 20 24M64 24q12 20-2 38", sheen, 4))
        case "curls":
            return cloud([(-42, -42), (-22, -56), (2, -60), (26, -56), (44, -42)], 16, color)
        case "bun" | "buns" | "pinned" | "braids":
            return (path(f"M{-w - 3} 2Q{-w - 15}-76 0-77T{w + 3} 2Q{w - 9}-34 0-48Q{9 - w}-34 {-w - 3} 2Z", color, 4)
                    + line("M14-66Q42-62 48-40", sheen, 4))
    return ""


def hat(person):
    color, band = person.hat_color, person.band
    crease = shade(color, .45)
    match person.hat:
        case "fedora":
            trim = path("M-60-68Q0-58 60-70V-30H-60Z", band, 4) + line("M-14-98q-7 10-6 22", crease)
            return group(cel("M-54-44L-46-96Q-40-114-16-107Q0-100 16-108Q42-114 47-96L55-44Z", color, 16, 0, 5, trim)
                         + cel("M-92-44Q-70-58-50-50Q0-42 52-52Q78-62 94-52Q72-24 6-25Q-64-22-92-44Z", color, 4, -7),
                         0, -2, 1, -5)
        case "bowler":
            trim = rect(-60, -64, 120, 24, band, 0, 4) + line("M16-98q18 6 22 22", WHITE, 5, .3)
            return (cel("M-50-42Q-56-112 0-112T50-42Z", color, 14, 0, 5, trim)
                    + cel("M-72-54Q0-36 72-54Q76-30 0-29Q-76-30-72-54Z", color, 0, -6))
        case "top":
            trim = rect(-60, -70, 120, 30, band, 0, 4) + line("M32-110l-3 32", WHITE, 6, .25)
            return (cel("M-46-42L-54-114Q0-126 54-114L46-42Z", color, 16, 0, 5, trim)
                    + cel("M-78-56Q0-36 78-56Q78-29 0-29T-78-56Z", color, 0, -6))
        case "cap":
            seams = line("M4-92Q-30-76-38-40M4-92Q12-66 10-40M4-92Q46-78 54-44", crease, 3)
            return (cel("M-56-32Q-84-50-62-74Q-30-100 22-92Q80-82 74-52Q70-38 54-32Z", color, 12, -7, 5, seams)
                    + ellipse(4, -93, 8, 5, color, 4)
                    + cel("M-52-36Q6-58 62-36Q66-22 44-23Q6-32-34-23Q-54-22-52-36Z", shade(color, .15), 0, -4))
        case "boater":
            trim = rect(-60, -70, 120, 26, band, 0, 4) + line("M-60-58H60", CREAM)
            return group(cel("M-50-42V-88Q0-98 50-88V-42Z", color, 14, 0, 5, trim)
                         + cel("M-88-44Q0-58 88-44Q88-29 0-29T-88-44Z", color, 0, -5), rotation=6)
        case "cloche":
            return (cel("M-62-14Q-72-96 0-96Q68-96 62-36L76-20Q20-42-30-26Q-56-16-72 2Z", color, 14, -3, 5,
                        line("M-70-34Q0-66 70-48", band, 14)) + circle(42, -52, 13, band, 4) + circle(42, -52, 5, GOLD))
        case "slouch":
            return (cel("M-50-44Q-52-104-8-106Q44-112 52-44Z", color, 14, 0, 5, rect(-60, -66, 120, 26, band, 0, 4))
                    + cel("M-98-18Q-70-58 0-54T98-22Q60-36 2-29Q-56-36-98-18Z", color, 4, -5))
        case "veil":
            net = "".join(f"M{x}-40l50 50M{x + 50}-40l-50 50" for x in range(-100, 70, 14))
            return (clip(path("M-62-40H62V-10Q0 4-62-18Z", INK), line(net, INK, 1.2, .55))
                    + group(cel("M-46-48Q-46-100 0-100T46-48Z", color, detail=rect(-50, -70, 100, 18, band, 0, 3))
                            + cel("M-98-44Q0-72 98-44Q60-30 0-34Q-60-30-98-44Z", color, 0, -5)
                            + circle(36, -66, 14, band, 4), rotation=-7))
        case "toque":
            return (cloud([(-40, -88), (-14, -98), (16, -98), (42, -88)], 22, color)
                    + cel("M-54-40L-50-78Q0-86 50-78L54-40Q0-50-54-40Z", color, depth=.18))
        case "headband":
            return (path("M52-46l28-20 2 20-24 4 22 14-14 12z", color, 4)
                    + cel("M-57-54Q0-66 57-54V-34Q0-46-57-34Z", color, 8, -3, 4))
        case "kerchief":
            dots = "".join(circle(x, y, 4, CREAM) for x, y in ((-36, -52), (-14, -68), (8, -54), (28, -68), (42, -48)))
            return (group(mirror(path("M0 0Q10-30 34-22Q30 2 0 0Z", color, 4)), 16, -82, 1, 12)
                    + cel("M-58-26Q-64-86 0-86T58-26Q0-58-58-26Z", color, detail=dots))
        case "goggles":
            lens = circle(23, -58, 19, BRASS, 4) + circle(23, -58, 12, "#8CE8FF", 3) + line("M20-54l8-8", WHITE, 3)
            return wire("M-58-44Q0-68 58-44", color, 11, 3.5) + mirror(lens)
        case "visor":
            return (wire("M-48-48Q0-60 48-48", "#3A2A30", 7, 3)
                    + cel("M-50-46Q0-58 50-46L68-24Q0-38-64-24Z", color, 0, -5))
        case "feather":
            return (path("M38-48Q30-96 76-118Q86-72 38-48Z", band, 4)
                    + line("M40-50Q52-84 72-110", light(band, .5), 2.5)
                    + wire("M-60-38Q0-58 60-42", GOLD, 8, 3) + circle(40, -47, 10, "#5FE0D0", 4))
        case "tiara":
            return (path("M-42-60L-46-84-24-76 0-108 24-76 46-84 42-60Q0-76-42-60Z", BRASS, 4)
                    + path("M0-94l8 10-8 10-8-10z", band, 2.5))
        case "crown":
            return group(path("M-48-50L-58-104-28-80 0-114 28-80 58-104 48-50Q0-60-48-50Z", BRASS, 5)
                         + circle(0, -74, 8, band, 3) + mirror(circle(32, -66, 5, BLUE, 3)), rotation=-6)
    return ""
