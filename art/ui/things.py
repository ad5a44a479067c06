"""Pictures of things, each drawn round the origin to fill a square of about 100."""

from pen import *

STEEL = gradient("#DDE3F2", "#8793B8")
WOOD, DOLLAR = "#B9703A", "#1F7A45"


def banknote():
    return (rect(-46, -24, 92, 48, "#6FD873", 5, 5) + rect(-37, -16, 74, 32, "none", 8, 3, 1, "#2E9E52")
            + rect(-13, -24, 26, 48, CREAM, 0, 4) + text("$", 0, 11, 31, DOLLAR))


def cash():
    pile = rect(-46, -10, 92, 48, DOLLAR, 5, 5) + rect(-46, -19, 92, 48, "#2E9E52", 5, 5)
    return group(pile + group(banknote(), 0, -5), 0, -3, .96, -14)


def cigar():
    body = (path("M-52 0Q-52-15-32-15H40V15H-32Q-52 15-52 0Z", gradient("#D89656", "#A05A2C", "#74391F"), 5)
            + line("M-34-13l8 26M10-13l8 26M24-13l8 26", "#5A2C1A", 2.5) + rect(-20, -16, 22, 32, RED, 2, 4)
            + circle(-9, 0, 7, GOLD) + path("M38-15h8q10 15 0 30h-8z", "#D9D2CF", 5) + rect(35, -12, 7, 24, "#FF7A2E"))
    return group(body, 0, 10, 1, -32) + line("M40-30q-10-5-2-10t0-9", "#E8E2F0", 5, .8)


def diamond():
    rim = "M-26-34H26L47-9 0 44-47-9Z"
    return (path(rim, "#3FC8F4") + path("M-26-34L-47-9H-18Z", "#7FE2FF") + path("M-26-34H26L18-9H-18Z", "#D5F7FF")
            + path("M-47-9H-18L0 44Z", "#2380D0") + path("M18-9H47L0 44Z", "#8CE8FF") + line(rim, INK, 5)
            + spark(26, -30, 15))


def safe():
    return (mirror(rect(20, 36, 16, 12, "#39415C", 3, 5))
            + rect(-44, -44, 88, 84, gradient("#8FA3C4", "#55638A"), 12, 5)
            + rect(-33, -33, 66, 62, "#3F4B70", 6, 3) + rect(-40, -22, 10, 14, GOLD, 2, 3)
            + rect(-40, 6, 10, 14, GOLD, 2, 3)
            + group(around(wire("M0-21V0", GOLD, 4, 2.5), 6)
                    + circle(0, 0, 14, BRASS, 4) + circle(0, 0, 5, INK), 3, -2))


def hat():
    return (path("M-50 16Q-30 2 0 4T50 8Q46 36 0 36Q-42 36-50 16Z", "#C9B48E", 5)
            + path("M-33 14L-27-26Q-22-40-8-34Q0-29 9-35Q24-40 28-26L34 12Q0 28-33 14Z",
                   gradient("#C9B48E", CREAM, horizontal=True), 5)
            + path("M-31-2Q0 10 32-4L34 12Q0 28-33 14Z", RED, 4) + line("M-8-24q-4 8-3 16", "#A8926E", 4))


def skyline():
    return group(rect(-46, -4, 30, 48, "#B4534B", 2, 5) + rect(16, -12, 30, 56, "#4FA3A5", 2, 5)
                 + path("M-22 44V-22h7v-12h8L0-54l7 20h8v12h7V44Z", gradient(CREAM, "#D9B67E"), 5)
                 + mirror(rect(5, -16, 7, 11, "#7A4A55") + rect(5, 2, 7, 11, "#7A4A55") + rect(30, 6, 8, 9, AMBER)
                          + rect(30, 23, 8, 9, AMBER)) + path("M-7 42V30a7 7 0 0 1 14 0V42Z", INK), 0, 4)


def briefcase():
    return (wire("M-16-24v-12h32v12", "#B9783F", 6) + rect(-47, -24, 94, 66, gradient("#B9783F", "#7C4526"), 9, 5)
            + path("M-47-15q0-9 9-9h76q9 0 9 9V2Q0 20-47 2Z", "#CF9050", 4) + rect(-9, 2, 18, 19, BRASS, 3, 4)
            + mirror(rect(24, -23, 9, 64, "#5E311F", opacity=.55)))


def drum_gun(outline=5):
    """Level, with its muzzle at 58, -8."""
    return (path("M-54-2L-24-10V8L-50 24Z", WOOD, outline) + path("M-16 4h13l-5 26h-13z", WOOD, outline)
            + path("M28-3h12l-2 27h-11z", WOOD, outline) + rect(20, -13, 38, 10, "#AAB4CE", 2, outline)
            + rect(-26, -17, 54, 21, "#7E8AAD", 3, outline) + circle(11, 15, 17, "#5A658A", outline)
            + circle(11, 15, 6, GOLD, outline * .6) + line("M-18-11H20", "#D0D8EC", 3))


def shotgun(outline=5):
    """Level, with its muzzle at 58, -8."""
    return (path("M-54-2L-22-12-12 2-24 8-50 22Z", WOOD, outline) + rect(-8, -15, 66, 7, "#AAB4CE", 2, outline)
            + rect(-8, -8, 66, 7, "#7E8AAD", 2, outline) + rect(-24, -16, 24, 19, BRASS, 3, outline)
            + rect(12, -3, 32, 10, WOOD, 4, outline))


def gift():
    return (rect(-36, -8, 72, 52, gradient("#E5505A", "#A82438"), 4, 5)
            + mirror(path("M0-24Q14-54 30-42Q40-26 0-24Z", GOLD, 5)) + rect(-43, -24, 86, 22, "#F06A6A", 4, 5)
            + rect(-9, -24, 18, 68, BRASS, 0, 4))


def wheel():
    return (circle(0, 3, 45, BRASS, 5) + circle(0, 3, 35, CREAM, 3) + rays(0, 3, 35, 5, RED, 1)
            + circle(0, 3, 10, GOLD, 4) + path("M-10-49h20L0-25Z", BLUE, 4))


def piggy():
    return (mirror(rect(12, 22, 15, 20, "#E07A96", 4, 5)) + path("M8-26L28-42 32-14Z", "#E07A96", 5)
            + circle(-8, -34, 13, BRASS, 4) + ellipse(-2, 4, 43, 33, gradient("#FFC0CE", "#F08CA6"), 5)
            + rect(32, -6, 18, 22, "#F59BB2", 7, 5) + circle(20, -6, 4, INK) + line("M-20-17h22", INK, 5))


def _sheet():
    return rect(-33, -43, 66, 86, gradient(CREAM, "#E5CB98"), 5, 5)


def contract():
    return group(_sheet() + line("M-19-26H19M-19-12H19M-19 2H4", "#8A6A4A", 5)
                 + path("M10 26l-5 24 12-6 11 6-4-24", RED, 4) + circle(17, 22, 14, RED, 4)
                 + circle(17, 22, 6, "#FF8F84"), rotation=-8)


def checklist():
    rows = "".join(line(f"M-22 {y}l6 6 9-13", DOLLAR, 5) + line(f"M2 {y}h20", "#8A6A4A", 5) for y in (-16, 5, 26))
    return rect(-40, -42, 80, 90, WOOD, 8, 5) + group(_sheet(), 0, 3, .9) + rows + rect(-16, -49, 32, 16, BRASS, 5, 4)


def calendar():
    return (rect(-42, -36, 84, 80, gradient(CREAM, "#E5CB98"), 9, 5)
            + path("M-42-12V-27q0-9 9-9h66q9 0 9 9V-12Z", RED, 5) + mirror(wire("M21-44v14", GOLD, 6, 3))
            + text("7", 0, 34, 52, PAPER_TEXT))


def money_bag():
    return (path("M-12-22L-24-44Q-8-38 0-44Q8-38 24-44L12-22Q46 0 43 26Q40 45 0 45T-43 26Q-46 0-12-22Z",
                 gradient("#EBCB8F", "#BC8B4E"), 5) + rect(-17, -26, 34, 9, RED, 4, 4) + text("$", 0, 31, 48, DOLLAR))


def crate():
    return (rect(-44, -36, 88, 78, gradient("#D29A58", "#9A6234"), 4, 5) + line("M-44-10h88M-44 16h88", "#74431F", 3)
            + wire("M-32 30L32-24", "#E2B070", 10, 3) + mirror(rect(30, -36, 14, 78, "#C2884A", 3, 4)))


def padlock():
    return (wire("M-20-4V-20a20 20 0 0 1 40 0V-4", "#C3CBE0", 9, 5) + rect(-35, -8, 70, 54, BRASS, 10, 5)
            + circle(0, 13, 8, INK) + rect(-4, 14, 8, 18, INK, 3))


def clock():
    return (rect(-10, -50, 20, 14, GOLD, 4, 5) + circle(0, 6, 42, BRASS, 5) + circle(0, 6, 31, CREAM, 3)
            + line("M0-14V6L15 15", INK, 6))


def gear():
    teeth = polygon(polar(45 if i % 4 < 2 else 33, (i - .5) / 32) for i in range(32))
    return path(teeth, BRASS, 5) + circle(0, 0, 14, TEAL_DARK, 5)


def key(metal, jewel):
    return group(path("M-10-7H50V7H46V23H36V15H30V23H20V7H-10Z", metal, 5) + circle(-28, 0, 25, metal, 5)
                 + circle(-28, 0, 11, jewel, 4) + spark(-38, -14, 9), 2, 0, 1, 45)


def shard():
    rim = "M6-48L32-14 22 30-8 48-32 12-22-24Z"
    return (path(rim, "#B45CF0") + path("M6-48L32-14 22 30 4 8Z", "#E3B0FF") + path("M-32 12L4 8-8 48Z", "#6E32B8")
            + path("M4 8L22 30-8 48Z", "#8F46D8") + line(rim, INK, 5) + spark(26, -26, 15))


def bolt(fill=gradient(GOLD_LIGHT, "#F5A623"), outline=5):
    return path("M14-48L-30 9H-4L-14 48 30-12H4Z", fill, outline)


def coin(emblem=text("$", 0, 18, 52, "#9A5F14")):
    return circle(0, 0, 45, BRASS, 5) + circle(0, 0, 34, GOLD, 3, 1, GOLD_DARK) + emblem + spark(27, -29, 11)


def heart():
    return (cel("M0 44Q-50 8-46-18Q-42-42-20-40Q-6-39 0-24Q6-39 20-40Q42-42 46-18Q50 8 0 44Z", "#F0485A", 7, -6)
            + line("M20-28q13 1 14 13", WHITE, 5, .7))


def fist():
    fingers = "".join(rect(x, y, 19, 42, "#F7CBA4", 9, 4.5) for x, y in ((-38, -36), (-19, -43), (0, -45), (19, -40)))
    return (cel("M-38-12H38V10Q36 26 22 32H-22Q-38 24-38 6Z", "#F0B888", 8, -4) + fingers
            + rect(-42, -27, 84, 13, BRASS, 6, 4) + path("M40-2H4Q-6 6 4 16H32Q42 12 40-2Z", "#F7CBA4", 4.5)
            + rect(-27, 30, 54, 18, RED, 4, 5))


def skull():
    return (cel("M0-44Q42-44 42-6Q42 14 25 21V42H-25V21Q-42 14-42-6Q-42-44 0-44Z", CREAM, 7, -4)
            + mirror(path("M7-6L30-14Q33 8 18 8Q8 8 7-6Z", INK) + line("M9 30v11")) + path("M0 10l7 13h-14z", INK))


def crown():
    return (path("M-38 32L-46-22-20 0 0-36 20 0 46-22 38 32Z", BRASS, 5) + rect(-40, 24, 80, 14, GOLD, 4, 4)
            + circle(0, 7, 8, RED, 3) + circle(0, -37, 7, GOLD_LIGHT, 4) + mirror(circle(44, -24, 6, GOLD_LIGHT, 4)))


def trophy():
    return (mirror(wire("M26-32h16q2 30-22 32", GOLD, 5)) + rect(-7, 8, 14, 24, GOLD_DARK, 0, 4)
            + path("M-30-44H30Q32 14 0 16Q-32 14-30-44Z", BRASS, 5) + rect(-27, 30, 54, 16, WOOD, 4, 5)
            + star(0, -17, 15, CREAM, CREAM, 0))


def globe():
    land = ("M-40-24Q-20-44-6-30Q-14-18-8-10Q-24-6-18 4Q-2 8-8 24L-18 40Q-26 20-28 6Q-44-4-40-24Z"
            "M12-38Q40-36 46-8Q34-12 34 4Q32 24 20 26Q20 8 8 2Q2-12 16-16Q6-26 12-38Z")
    return cel("M-45 0a45 45 0 0 1 90 0a45 45 0 0 1-90 0Z", BLUE, 7, -5, detail=path(land, "#7FD66E", 3))


def house():
    return (path("M-32-6V42H32V-6L0-32Z", gradient(CREAM, "#E5CB98"), 5) + wire("M-42 0L0-38 42 0", RED, 11, 5)
            + rect(-10, 12, 20, 30, WOOD, 3, 4))


def film():
    holes = "".join(rect(38 * side - 4, y, 8, 9, CREAM, 2) for side in (-1, 1) for y in (-28, -12, 4, 20))
    return (rect(-48, -36, 96, 72, "#3A2A55", 9, 5) + holes + rect(-28, -28, 56, 56, gradient("#FF6B62", RED), 6)
            + path("M-10-16L18 0-10 16Z", WHITE, 3.5))


def loudspeaker():
    return (path("M-44-16H-24L2-38V38L-24 16H-44Z", BRASS, 5)
            + wire("M17-14q10 14 0 28M31-29q22 29 0 58", CREAM, 6))


def notes():
    return (wire("M-14 28V-30L34-40V18", GOLD, 7) + path("M-18-34L38-46V-24L-18-12Z", BRASS, 4)
            + ellipse(-27, 30, 17, 14, BRASS, 5) + ellipse(21, 20, 17, 14, BRASS, 5))


def crosshair():
    return (circle(0, 0, 34, CREAM, 18) + circle(0, 0, 34, CREAM, 9, 1, RED)
            + around(wire("M0-44V-22", RED, 7, 3.5), 4) + circle(0, 0, 8, RED, 4))


def winged_shoe():
    return (path("M-14-8Q-46-6-48-44Q-38-32-30-34Q-26-24-16-26Z", WHITE, 4)
            + path("M-26-16H2Q8 4 34 10Q48 14 47 30H-28Z", gradient(CREAM, "#E5CB98"), 5)
            + path("M22 7Q48 12 47 30H14Z", "#8A4A28", 4) + path("M-29 30H48v8H-2l-4-3v7H-29Z", "#3A2A30", 4))


def price_tag(color=RED):
    return group(path("M-50 0L-26-27H44V27H-26Z", gradient(light(color, .15), shade(color, .15)), 5)
                 + circle(-28, 0, 6, CREAM, 3) + text("%", 12, 17, 48), 0, 0, .96, -30)


def broom():
    return group(wire("M0-50V6", WOOD, 8) + path("M-13 6H13L28 48H-28Z", gradient(GOLD_LIGHT, ORANGE), 5)
                 + line("M-10 28l-4 18M0 28v18M10 28l4 18", GOLD_DARK, 3) + rect(-16, 2, 32, 13, RED, 4, 4),
                 4, -2, 1, 32) + spark(-28, -24, 16) + spark(34, 28, 11)


def first_aid():
    return (wire("M-15-26v-12h30v12", "#C3CBE0", 5) + rect(-46, -26, 92, 68, gradient(WHITE, "#D5D0E0"), 10, 5)
            + path("M-8-14H8V0H22V16H8V30H-8V16H-22V0H-8Z", GREEN, 3))


def wrench():
    return group(path("M-8 48V-6Q-26-14-24-32Q-22-46-10-50V-28H10V-50Q22-46 24-32Q26-14 8-6V48Z", STEEL, 5),
                 rotation=40)


def cards():
    def card(color):
        return rect(-28, -39, 56, 78, gradient(light(color, .3), shade(color, .2)), 7, 5)
    return group(card(BLUE), -15, 2, 1, -14) + group(card(PURPLE) + group(hat(), 0, 0, .46), 14, 0, 1, 10)
