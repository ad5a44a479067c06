"""Every icon, by name: things, signs, and the emblems of types, families, skills and boosters."""

from pen import *
from pipeline.catalog import centred
from ui import things

ICON_SIZE = 128
STAR_TIERS = ((GOLD, "#F29B1D"), ("#6FE3FF", "#2FA8E8"), ("#E29BFF", "#A64FE8"), ("#FF7F7A", "#DB2F45"),
              ("#9CF58A", "#2FB45A"), ("#FFFFFF", "#B9C2E0"))
DURATIONS = ("30m", "1h", "2h", "4h", "6h", "12h", "24h")


def sign(d, color=CREAM, width=15):
    return wire(d, color, width, 6)


def arrow(*colors):
    return path("M0-44L40 2H18V42H-18V2H-40Z", gradient(*colors), 7) + line("M0-29L20-6", WHITE, 5, .7)


def upgrade():
    return arrow("#B8F57E", GREEN, "#259447")


def roundel(glyph, color):
    return circle(0, 0, 45, gradient(light(color), color), 5) + text(glyph, 0, 22, 64)


def marked(main, mark):
    """A picture with a smaller one at its lower right."""
    return group(main, -6, -6, .88) + group(mark, 24, 24, .54)


def hexagon(color, emblem):
    return path(polygon(polar(48, i / 6) for i in range(6)), gradient(light(color, .15), shade(color, .2)), 7) + emblem


def shield(color, emblem):
    return group(path("M-40-42H40V6Q40 34 0 50Q-40 34-40 6Z", color, 8)
                 + line("M-32-34H32V5Q32 28 0 41Q-32 28-32 5Z", GOLD, 4) + emblem, 0, -3)


def medallion(color, picture):
    face = circle(0, 0, 42, gradient(light(color, .1), shade(color, .45)), 3)
    return circle(0, 0, 49, BRASS, 4) + face + clip(face, rays(0, 0, 50, 10)) + group(picture, scale=.66)


def timed(picture, duration):
    return (group(picture, 4, -10, .86) + group(things.clock(), -30, -26, .42)
            + rect(-8, 20, 58, 29, TEAL_DARK, 9, 3, 1, GOLD) + text(duration, 21, 43, 23))


EMBLEMS = {
    "force": hexagon("#E2503F", group(things.bolt(CREAM, 0), scale=.68)),
    "gangstar": shield("#27306B", path("M0-27Q26-6 23 7Q18 20 4 11L9 25H-9L-4 11Q-18 20-23 7Q-26-6 0-27Z", CREAM)),
    "mafia": shield("#9C1F35", path("M-22 16L-25-16-11-4 0-23 11-4 25-16 22 16Z", CREAM)),
    "maker": hexagon("#E59422", group(rect(-5, -12, 10, 44, CREAM, 3) + rect(-22, -27, 44, 20, CREAM, 4), rotation=35)),
    "trader": hexagon("#2BA876", text("$", 0, 21, 60)),
    "yakuza": shield(CREAM, around(path("M0 0Q-17-14-7-27L0-22 7-27Q17-14 0 0", RED), 5) + circle(0, 0, 5, GOLD)),
}  # in the order of the inline text sprites


def street_icons():
    """Those that can show over the street, and so share its page."""
    return {
        **EMBLEMS, "cash": things.cash(), "cigar": things.cigar(), "diamond": things.diamond(), "safe": things.safe(),
        "capo": things.hat(), "street": things.skyline(), "office": things.briefcase(),
        "fight": group(things.drum_gun(), 0, -2, .9, -22), "contract": things.contract(), "gift": things.gift(),
        "spin": things.wheel(), "piggy": things.piggy(), "money": things.money_bag(), "broom": things.broom(),
        "sale": things.price_tag(), "developer": things.wrench(), "lock": things.padlock(), "clock": things.clock(),
        "auto": things.gear(), "upgrade": upgrade(), "power": things.fist(), "instant": things.bolt(),
        "gold_star": star(0, 4, 48), "video": things.film(), "info": roundel("i", BLUE),
        "check": sign("M-32 2L-10 26 34-26", "#6BE86F"), "plus": sign("M-32 0H32M0-32V32"),
        "close": sign("M-27-27L27 27M27-27L-27 27"), "arrow_left": sign("M14-32L-20 0 14 32"),
        "arrow_right": sign("M-14-32L20 0-14 32"),
        "exchange": sign("M-32-20H30M14-38l20 18-20 16", CREAM, 10) + sign("M32 22H-30M-14 6l-20 16 20 18", GOLD, 10),
        "multiplier": marked(things.money_bag(), upgrade()),
        "key_golden": things.key(BRASS, RED), "key_mystery": things.key(gradient("#E3B0FF", "#7A3CC8"), "#4FE8E0"),
    }


def board_icons():
    struck = sign("M-36 36L36-36", RED, 8)
    return {
        "minus": sign("M-32 0H32"), "arrow_up": sign("M-32 14L0-20 32 14"),
        "arrow_down": sign("M-32-14L0 20 32-14"),
        "arrow": group(arrow(GOLD_LIGHT, GOLD, ORANGE), rotation=90), "question": roundel("?", ORANGE),
        "back": sign("M34 0H-30M-6-28L-34 0-6 28"), "skip": sign("M-34-28L-6 0-34 28M6-28L34 0 6 28", CREAM, 13),
        "refresh": sign("M30 14A33 33 0 1 1 24-24M32-40V-14H6", CREAM, 11), "gear": things.gear(),
        "sound": things.loudspeaker(), "sound_off": things.loudspeaker() + struck, "music": things.notes(),
        "music_off": things.notes() + struck, "home": things.house(), "heart": things.heart(),
        "skull": things.skull(), "crown": things.crown(), "world": things.globe(), "trophy": things.trophy(),
        "boss": group(things.skull(), 0, 14, .8) + group(things.crown(), 0, -27, .54), "heal": things.first_aid(),
        "tasks": things.checklist(), "calendar": things.calendar(), "stash": things.crate(), "cards": things.cards(),
        "shop": marked(things.diamond(), things.coin()), "shard": things.shard(), "coin": things.coin(),
        "evolve": marked(star(0, 4, 48), upgrade()), "blitz_coin": things.coin(group(things.bolt(RED, 5), scale=.6)),
        "family": group(EMBLEMS["yakuza"], -25, -18, .56, -14) + group(EMBLEMS["gangstar"], 25, -18, .56, 14)
        + group(EMBLEMS["mafia"], 0, 14, .72),
        "star": star(0, 4, 48, "#1C2440", "#2B3558"),
        **{f"star_{tier}": star(0, 4, 46, *colors, 12) for tier, colors in enumerate(STAR_TIERS, 1)},
        **{f"timed_cash_{duration}": timed(things.cash(), duration) for duration in DURATIONS},
        **{f"timed_cigar_{duration}": timed(things.cigar(), duration) for duration in DURATIONS},
    }


def publish(catalog):
    def add(atlas, name, picture, size=ICON_SIZE):
        catalog.sprite(atlas, name, group(picture, scale=size / 108), centred(size))

    for name, picture in street_icons().items():
        add("hud", f"icon_{name}", picture, 176 if name in ("cash", "cigar", "diamond") else ICON_SIZE)
    for name, picture in board_icons().items():
        add("icons", f"icon_{name}", picture, 160)
    for index, emblem in enumerate(EMBLEMS.values()):
        add("icons", f"inline_{index}", emblem, 64)
    skills = ((GREEN, things.cash()), (BLUE, things.price_tag()), (PURPLE, marked(things.clock(), things.bolt())))
    for skill, (color, picture) in enumerate(skills, 1):
        add("icons", f"skill_{skill}", medallion(color, picture), 160)
    for kind, draw in enumerate((things.heart, things.fist, things.crosshair, things.winged_shoe), 1):
        add("icons", f"booster_{kind}", draw(), 160)
    # The clock of the cycle times on the upgrade board and its detail panel, under the name that they ask for.
    add("hud", "clock", things.clock())
    add("hud", "particle_coin", things.coin(), 48)
    add("hud", "particle_bill", things.banknote(), 64)
