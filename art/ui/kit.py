"""Buttons, boards, bars and the other surfaces that screens are made of. Most are nine-slices."""

from pen import *
from pipeline.catalog import centred

BUTTONS = {"green": GREEN, "blue": BLUE, "orange": ORANGE, "red": RED, "teal": "#267886", "grey": "#8A8E9A",
           "purple": PURPLE}
BARS = {"green": GREEN, "orange": "#F2A224", "red": "#E5484F", "blue": BLUE, "purple": PURPLE, "pale": "#A6F096"}
SHEET = gradient(CREAM, PAPER)


def button(color):
    return (rect(1, 10, 118, 110, INK, 24, opacity=.3) + rect(3, 3, 114, 109, shade(color, .52), 22, 5)
            + rect(5.5, 5.5, 109, 92, gradient(light(color, .16), color, shade(color, .1)), 19)
            + rect(13, 12, 94, 40, WHITE, 13, opacity=.14) + line("M25 10H95", light(color, .75), 3))


def board():
    corner = line("M-98-62L-62-98", GOLD, 2, .5)
    return plate(3, 3, 234, 228, 40, rim=10) + group(mirror(corner), 120, 120)


def title_plate():
    wings = "".join(plate(380 - width / 2, 65 - height / 2, width, height, 14, rim=4)
                    for width, height in ((750, 58), (670, 84)))
    face = chamfer(102, 14, 556, 102, 22)
    return (wings + plate(92, 3, 576, 124, 28, gradient(*LACQUER))
            + clip(path(face, INK), rect(92, 14, 576, 44, WHITE, opacity=.07)))


def tab(fill, trim):
    return path("M3 110V25L25 3H95L117 25V110", fill, 5) + line("M32 14H88", trim, 5)


def bar_fill(color):
    stripes = "".join(f"M{x} 40l24-40h14l-24 40z" for x in range(-18, 600, 36))
    shape = rect(0, 0, 592, 40, gradient(light(color, .25), color, shade(color, .25)), 20)
    return shape + clip(shape, path(stripes, WHITE, opacity=.13)) + rect(12, 5, 568, 7, WHITE, 3.5, opacity=.45)


def top_bar():
    pinstripes = "".join(f"M{x} 0v146" for x in range(12, 1080, 24))
    return (rect(-9, 156, 1098, 24, gradient(INK + "/.55", INK + "/0"))
            + rect(-9, -9, 1098, 160, gradient(TEAL_DARK, TEAL)) + line(pinstripes, WHITE, 2, .035)
            + rect(-9, 145, 1098, 10, BRASS, 0, 4))


def bottom_bar():
    return rect(-9, 8, 138, 180, gradient(TEAL, TEAL_DARK)) + rect(-9, 2, 138, 10, BRASS, 0, 4)


def lit_plate(width, height, cut, focus):
    """Red lacquer with a sunburst at the height `focus`."""
    shine = rays(width / 2, focus, height, 16, GOLD_LIGHT, .14) + glow(width / 2, focus, 100, 90)
    return (plate(3, 3, width - 6, height - 12, cut, gradient(*LACQUER))
            + clip(path(chamfer(13, 13, width - 26, height - 32, cut - 6), INK), shine))


def disc(radius, fill):
    return (circle(0, 3, radius, INK, opacity=.4) + circle(0, -1, radius - 2, BRASS, 4)
            + circle(0, -1, radius - 11, fill, 3))


def backdrop():
    fans = "".join(f"M{x + row % 2 * 60 - r} {row * 60}a{r} {r} 0 0 1 {2 * r} 0"
                   for row in range(34) for x in range(0, 1200, 120) for r in (60, 44, 28))
    return rect(0, 0, 1080, 1920, gradient("#16414F", "#0B1F2E")) + line(fans, GOLD, 2.5, .055)


def spotlight():
    """Dims the screen, except round the building that a board is about."""
    stops = "".join(f'<stop offset="{at}" stop-color="#0E0B24" stop-opacity="{alpha}"/>'
                    for at, alpha in ((.45, 0), (1, .7)))
    return (f'<radialGradient id="spot" gradientUnits="userSpaceOnUse" cx="540" cy="560" r="520">{stops}'
            "</radialGradient>" + rect(-40, -40, 1160, 2000, "url(#spot)"))


def divider():
    return (line("M2 16H290", GOLD, 3) + line("M70 5H290M70 27H290", GOLD_DARK, 2)
            + path("M302 2l14 14-14 14-14-14z", GOLD, 3))


def ribbon(color):
    tail = path("M-147-22H-100V42H-147L-130 10Z", shade(color, .4), 4)
    return group(mirror(tail) + rect(-118, -42, 236, 70, gradient(light(color, .1), shade(color, .2)), 5, 4)
                 + line("M-110-34H110M-110 20H110", GOLD, 2), 150, 45)


def publish_surfaces(catalog):
    def sliced(name, body, width, height, border, atlas="hud"):
        sides = border if isinstance(border, tuple) else (border,) * 4
        catalog.sprite(atlas, name, body, (0, 0, width, height), border=sides)

    for name, color in BUTTONS.items():
        sliced(f"button_{name}", button(color), 120, 120, (30, 42, 30, 28))
    for name, color in BARS.items():
        sliced(f"bar_{name}", bar_fill(color), 592, 40, (20, 0, 20, 0))
    sliced("bar_well", rect(2, 2, 92, 44, WELL, 22, 4), 96, 48, (24, 0, 24, 0))
    # The loading screen's bar has a small page of its own, so that the first picture waits for the screen's page alone.
    sliced("bar_loading", bar_fill(BARS["green"]), 592, 40, (20, 0, 20, 0), "loading_bar")
    sliced("bar_well_loading", rect(2, 2, 92, 44, WELL, 22, 4), 96, 48, (24, 0, 24, 0), "loading_bar")
    sliced("board", board(), 240, 240, 64)
    sliced("panel", plate(3, 3, 114, 108, 20, rim=4), 120, 120, 34)
    sliced("panel_red", plate(3, 3, 114, 108, 20, gradient(*LACQUER), 4), 120, 120, 34)
    sliced("mission_bar", plate(3, 3, 114, 108, 20, SHEET, 5), 120, 120, 34)
    sliced("paper", path(chamfer(2, 2, 116, 116, 22), SHEET, 4) + line(chamfer(14, 14, 92, 92, 16), "#D3B57C", 2),
           120, 120, 36)
    sliced("inset", path(chamfer(1, 1, 62, 62, 14), INSET, 2, 1, "#C9A868"), 64, 64, 20)
    sliced("well", path(chamfer(2, 2, 60, 60, 14), WELL, 3, 1, "#2F6B76"), 64, 64, 20)
    sliced("pill", rect(2, 2, 92, 60, "#071820", 30, 3, 1, "#2F6B76"), 96, 64, (32, 0, 32, 0))
    sliced("tag", path(chamfer(4, 4, 60, 40, 10), TEAL_DARK, 8) + line(chamfer(4, 4, 60, 40, 10), GOLD, 3), 68, 48, 18)
    sliced("income_plate", path("M2 2H98L84 42H16Z", "#0A2B26", 3, 1, "#2F8A5A"), 100, 44, (24, 0, 24, 0))
    sliced("title_plate", title_plate(), 760, 136, (130, 0, 130, 0))
    sliced("tab_on", tab(gradient(CREAM, CREAM, PAPER), GOLD), 120, 100, (38, 8, 38, 30))
    sliced("tab_off", tab(gradient(TEAL_LIGHT, TEAL), "#2F7F8C"), 120, 100, (38, 8, 38, 30))
    sliced("bottom_bar", bottom_bar(), 120, 176, (8, 8, 8, 16))
    sliced("speech_box", plate(3, 3, 154, 148, 30, SHEET), 160, 160, 46)
    sliced("bubble", rect(2, 8, 96, 72, INK, 24, opacity=.4) + rect(3, 3, 94, 69, gradient(WHITE, PAPER), 22, 5),
           100, 80, (28, 32, 28, 28))
    sliced("divider", divider(), 320, 32, (80, 0, 40, 0))
    sliced("ribbon", ribbon(RED), 300, 90, (56, 0, 56, 0))
    sliced("highlight", "".join(rect(14, 14, 92, 92, "none", 20, width, opacity, GOLD_LIGHT)
                                for width, opacity in ((26, .15), (16, .3), (8, 1))), 120, 120, 44)


def publish_fixtures(catalog):
    def add(name, body, bounds, **options):
        catalog.sprite("hud", name, body, bounds, **options)

    add("top_bar", top_bar(), (0, 0, 1080, 180), border=(0, 40, 0, 8))
    add("bottom_tab_on", lit_plate(224, 270, 34, 84), (0, 0, 224, 216))
    add("bottom_divider", line("M2 2v120", INK, 4, .6) + line("M5 2v120", "#2F6B76", 2), (0, 0, 8, 124))
    add("rank_plate", lit_plate(156, 180, 28, 80) + path("M13 124H143V147L125 161H31L13 147Z", TEAL_DARK)
        + line("M13 124H143", GOLD, 3), (0, 0, 156, 180))
    add("side_button", disc(56, gradient(TEAL_LIGHT, TEAL_DARK)), centred(118))
    add("badge", circle(0, 0, 23, gradient("#FF6B62", RED), 4) + circle(0, 0, 19, "none", 2, .6, CREAM), centred(50))
    add("ring_base", circle(0, 0, 62, BRASS, 4) + circle(0, 0, 58, WELL) + circle(0, 0, 51, "none", 11, 1, "#2C4A58"),
        centred(128))
    for name, color in (("ring", WHITE), ("ring_green", "#6BE86F"), ("ring_gold", GOLD)):
        add(name, circle(0, 0, 51, "none", 12, 1, color), centred(128), pale=color == WHITE)
    add("bubble_tail", path("M-15-7L0 11 15-7", PAPER, 5) + path("M-16-14H16L0 7Z", PAPER), centred(44, 28))
    add("white", rect(0, 0, 8, 8, WHITE), (0, 0, 8, 8), opaque=True)
    add("disc", circle(0, 0, 63, WHITE), centred(128), pale=True)
    add("rounded", rect(0, 0, 64, 64, WHITE, 20), (0, 0, 64, 64), border=(22,) * 4, pale=True)
    add("fade", rect(-8, 0, 32, 128, gradient(WHITE, WHITE + "/0")), (0, 0, 16, 128), pale=True)
    add("spotlight", spotlight(), (0, 0, 1080, 1920), scale=8)
    catalog.sprite("backdrop", "backdrop", backdrop(), (0, 0, 1080, 1920), opaque=True)


def publish_effects(catalog):
    def add(name, body, size, **options):
        catalog.sprite("hud", name, body, centred(size), **options)

    beams = clip(rays(0, 0, 480, 14, INK, 1), glow(0, 0, 450, 450, WHITE, 1) * 2)
    add("sunburst", beams, 900, scale=3, pale=True)
    add("glow", glow(0, 0, 256, 256, WHITE, 1), 512, scale=4, pale=True)
    add("sparkle", glow(0, 0, 22, 22, WHITE, .7) + spark(0, 0, 31), 64, pale=True)
    add("shockwave", circle(0, 0, 112, "none", 26, .25, WHITE) + circle(0, 0, 118, "none", 10, 1, WHITE), 256,
        scale=2, pale=True)
    add("confetti", path("M-13-8Q0-13 13-6V8Q0 2-13 7Z", WHITE), 32, pale=True)
    puffs = ((-16, 6, 20), (14, 8, 22), (0, -12, 22))
    add("puff", "".join(circle(x, y, radius, WHITE) for x, y, radius in puffs), 80, pale=True)


def publish(catalog):
    publish_surfaces(catalog)
    publish_fixtures(catalog)
    publish_effects(catalog)
