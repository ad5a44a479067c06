"""What the shop and its offers sell: cash and diamond packs, the piggy bank, the two packs, the free gift, and the
lucky spin's wheel with its three kinds of reel.

Packs grow with their price, so that a row tells its worth before its number is read.
"""

import math

from pen import *
from pipeline.catalog import animation, bone, centred, channel
from ui import things

PACK = 220
WHEEL = 420  # the radius of the wheel, to the outside of its rim
REEL = 360  # the radius that the reels fill
REEL_COLORS = {0: ("#3C9AA6", "#1B4E5E"), 1: (PURPLE, "#4A2586"), 2: ("#F2A224", "#A8501E")}


def pile(picture, spots, scale=1):
    """Copies of a picture at (x, y, turn), back to front."""
    return "".join(group(picture, x, y, scale, turn) for x, y, turn in spots)


def cash_pack(size):
    """A bundle, a stack and a case of banknotes."""
    glow_ = glow(0, 10, 100, 80, "#6FD873", .35)
    if size == 1:
        return glow_ + pile(things.cash(), [(-14, 8, -8), (14, -10, 10)], .9)
    if size == 2:
        return glow_ + pile(things.cash(), [(-36, 24, -6), (34, 24, 8), (-20, -10, -14), (22, -14, 12), (0, -40, -4)], .82)
    case = (rect(-88, -10, 176, 84, gradient("#6A4A3A", "#3A241C"), 12, 5) + rect(-88, -10, 176, 20, "#8A5E44", 6, 4)
            + mirror(rect(46, -4, 16, 14, BRASS, 3, 3)) + wire("M-26-10v-16h52v16", "#3A241C", 8, 4))
    notes = pile(things.cash(), [(-50, -24, -10), (50, -26, 12), (-20, -52, -4), (26, -56, 8), (0, -84, 2)], .8)
    return glow_ + group(notes + case, 0, 14) + spark(70, -80, 16) + spark(-76, -60, 11)


def diamond_pack(size):
    """From a few loose stones to a sack, a chest and a safe full of them."""
    stone = things.diamond()
    light_ = glow(0, 0, 110, 100, "#8CE8FF", .4) + rays(0, 0, 120, 10, "#D5F7FF", .18)
    if size == 1:
        return light_ + pile(stone, [(-22, 12, -12), (22, 4, 10)], .72)
    if size == 2:
        return light_ + pile(stone, [(-40, 24, -14), (38, 22, 12), (0, 26, 0), (-16, -18, -6), (20, -22, 8)], .66)
    if size == 3:
        heap = pile(stone, [(-56, 40, -14), (54, 40, 14), (-18, 42, -4), (20, 44, 6), (-36, 4, -10), (36, 2, 10),
                            (0, 0, 0), (-14, -36, -8), (18, -38, 8)], .6)
        return light_ + ellipse(0, 66, 90, 18, INK, opacity=.3) + heap
    if size == 4:
        sack = (path("M-20-30L-38-60Q-14-50 0-58Q14-50 38-60L20-30Q84 0 78 44Q72 78 0 78T-78 44Q-84 0-20-30Z",
                     gradient("#7A5AC8", "#4A2A86"), 5) + rect(-28, -38, 56, 14, GOLD, 6, 4))
        return light_ + sack + pile(stone, [(-40, -48, -16), (0, -62, 0), (40, -50, 16)], .55)
    if size == 5:
        chest = (rect(-90, -6, 180, 86, gradient("#B9703A", "#6E3A1E"), 10, 5) + mirror(rect(56, -6, 16, 86, BRASS, 0, 4))
                 + rect(-14, 14, 28, 30, BRASS, 4, 4) + circle(0, 28, 5, INK))
        lid = path("M-94-4Q-94-56 0-60Q94-56 94-4Z", gradient("#C98048", "#8A4A26"), 5)
        inside = pile(stone, [(-52, -12, -12), (-16, -24, -4), (20, -26, 6), (56, -14, 14), (0, -48, 0)], .6)
        return light_ + group(lid, 0, -50, 1, -8) + inside + chest
    vault = (mirror(rect(52, 78, 22, 16, "#39415C", 4, 5)) + rect(-92, -88, 184, 172, gradient("#8FA3C4", "#55638A"), 18, 6)
             + rect(-76, -72, 152, 140, "#2A3050", 10, 4))
    dial = group(around(wire("M0-26V0", GOLD, 6, 3), 6) + circle(0, 0, 20, BRASS, 5), 62, -54, .8)
    return (light_ + vault + pile(stone, [(-46, 40, -12), (-4, 40, 4), (38, 42, 10), (-30, 2, -8), (14, -2, 8),
                                          (-10, -40, 0)], .62) + dial + spark(-80, -90, 18))


def piggy_bank():
    """Bigger than its icon, with a diamond halfway into its slot."""
    return (glow(0, 0, 190, 170, "#FFC0CE", .35) + group(things.piggy(), 0, 10, 2.1)
            + group(things.diamond(), -16, -90, .7, -10) + spark(92, -70, 18))


def packs():
    weekend = (glow(0, 0, 160, 140, GOLD_LIGHT, .35) + group(things.crate(), 0, 20, 1.6)
               + rect(-12, -44, 24, 128, RED, 0, 4) + mirror(path("M0-46Q30-96 60-70Q70-44 0-46Z", RED, 5))
               + group(things.calendar(), 70, -50, .8, 12) + group(things.diamond(), -74, -40, .6, -12))
    clean = (glow(0, 0, 160, 140, "#6FD873", .3) + group(things.crate(), 0, 24, 1.5)
             + group(things.broom(), -48, -40, 1.3, -10) + group(things.cash(), 56, -26, .9, 12))
    return {"pack_weekend": weekend, "pack_clean_street": clean}


def gift_box():
    return glow(0, 0, 170, 150, GOLD_LIGHT, .4) + group(things.gift(), 0, 10, 2) + spark(-84, -60, 16) + spark(88, 40, 12)


def wedge():
    """One eighth of the wheel, pointing up from the wheel's middle."""
    x, y = REEL * math.sin(math.pi / 8), -REEL * math.cos(math.pi / 8)
    return f"M0 0L{-x:.1f} {y:.1f}A{REEL} {REEL} 0 0 1 {x:.1f} {y:.1f}Z"


def reel(rarity):
    face, deep = REEL_COLORS[rarity]
    body = path(wedge(), gradient(light(face, .25), face, deep), 5) + clip(path(wedge(), INK), rays(0, -REEL, 300, 6))
    if rarity == 2:
        body += mirror(spark(54, -REEL + 40, 12))
    return body


def wheel_rim():
    """The brass rim with its bulbs and the hub; the reels lie between them."""
    bulbs = around(circle(0, -WHEEL + 26, 11, GOLD_LIGHT, 3), 24)
    return (circle(0, 10, WHEEL, INK, opacity=.4) + f'<g fill-rule="evenodd">'
            + path(f"M{-WHEEL} 0a{WHEEL} {WHEEL} 0 1 0 {2 * WHEEL} 0a{WHEEL} {WHEEL} 0 1 0 {-2 * WHEEL} 0Z"
                   f"M{-REEL} 0a{REEL} {REEL} 0 1 0 {2 * REEL} 0a{REEL} {REEL} 0 1 0 {-2 * REEL} 0Z", BRASS, 6)
            + "</g>" + circle(0, 0, REEL + 4, "none", 6) + bulbs)


def wheel_hub():
    return circle(0, 0, 74, BRASS, 6) + circle(0, 0, 54, gradient(*LACQUER), 4) + star(0, 2, 34, GOLD_LIGHT, GOLD, 4)


def wheel_lights():
    """Every other bulb lit; turned by one bulb's step it blinks the ring."""
    return around(glow(0, -WHEEL + 26, 30, 30, GOLD_LIGHT, .9) + circle(0, -WHEEL + 26, 9, WHITE), 12)


def pointer():
    return (path("M-44-40H44L0 56Z", gradient(GOLD_LIGHT, GOLD, GOLD_DARK), 6) + circle(0, -36, 26, RED, 5)
            + circle(0, -36, 10, GOLD_LIGHT, 3))


def reel_skeleton(catalog, rarity):
    """Rests with a slow shimmer, blinks while the wheel turns, pulses when it wins and dims when it loses."""
    bones = [bone("reel", sprite=f"spin_reel_{rarity}"),
             bone("shine", "reel", sprite=f"spin_reel_{rarity}", alpha=0, additive=True),
             bone("dim", "reel", sprite="spin_reel_shade", alpha=0)]
    catalog.skeleton(f"SpinReel_{rarity}", bones, [
        animation("idle", 2.4, [channel("shine", "alpha", {0: 0, 1.2: .18 + .08 * rarity, 2.4: 0})]),
        animation("spin", .3, [channel("shine", "alpha", {0: 0, .15: .5, .3: 0}, "Linear")]),
        animation("win", 1, [channel("shine", "alpha", {0: .2, .5: .8, 1: .2}),
                             channel("reel", "scale", {0: 1, .5: 1.06, 1: 1})]),
        animation("lose", .4, [channel("dim", "alpha", {0: 0, .4: .55})]),
    ])


def publish(catalog):
    for hours, size in (("1h", 1), ("4h", 2), ("24h", 3)):
        catalog.sprite("shop", f"cash_{hours}", cash_pack(size), centred(PACK))
    for size in range(1, 7):
        catalog.sprite("shop", f"diamond_pack_{size}", diamond_pack(size), centred(PACK))
    catalog.sprite("shop", "piggy_bank", piggy_bank(), centred(360))
    for name, picture in packs().items():
        catalog.sprite("shop", name, picture, centred(320))
    catalog.sprite("shop", "gift_box", gift_box(), centred(340))

    reach = (-REEL * math.sin(math.pi / 8) - 4, -REEL - 4, REEL * math.sin(math.pi / 8) + 4, 4)
    for rarity in REEL_COLORS:
        catalog.sprite("spin", f"spin_reel_{rarity}", reel(rarity), reach, anchored=True)
        reel_skeleton(catalog, rarity)
    catalog.sprite("spin", "spin_reel_shade", path(wedge(), INK), reach, anchored=True)
    catalog.sprite("spin", "spin_wheel", wheel_rim(), centred(2 * WHEEL + 12, 2 * WHEEL + 24))
    catalog.sprite("spin", "spin_lights", wheel_lights(), centred(2 * WHEEL))
    catalog.sprite("spin", "spin_hub", wheel_hub(), centred(160))
    catalog.sprite("spin", "spin_pointer", pointer(), centred(100, 120))

