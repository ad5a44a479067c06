"""Busts: the capos' portraits, everybody's avatar, and the tutorial's speakers."""

from pen import *
from people.cast import CAPO_RARITY, CAPOS, ENEMIES, FIRST_BOSS, PLAYER, SPEAKERS
from people.clothes import dressed, neck_width, shoulder_width
from people.head import HEADS, face
from people.headwear import hair_behind, hat, symmetric
from pipeline.catalog import centred
from ui.cards import CARD, CARD_WINDOW, RARITY_COLORS

AVATAR_SIZE = 144


def bust_outline(person):
    n, w = neck_width(person), shoulder_width(person)
    return symmetric(0, 66, 10, 66, n, 66, n + 10, 72, w - 30, 84, w - 8, 86, w, 112, w + 6, 140, w + 8, 170,
                     w + 10, 212, 60, 212, 30, 212, 0, 212)


def bust(person):
    return (group(hair_behind(person), rotation=person.tilt)
            + dressed(person, bust_outline(person), shoulder_width(person)) + group(face(person), rotation=person.tilt))


def avatar(figure, color):
    disc = circle(0, 0, 69, gradient(light(color, .35), shade(color, .15)))
    return disc + clip(disc, rays(0, 0, 80, 10) + group(figure, 0, 3, .66)) + circle(0, 0, 69, "none", 5)


def stranger():
    """The silhouette that stands where nobody has been chosen."""
    shadow = "#1B2B40"
    return (path(bust_outline(PLAYER), shadow) + path(HEADS["chisel"][0], shadow)
            + hat(PLAYER._replace(hat_color=shadow, band="#4F7385")) + text("?", 0, 56, 84, "#8FB4C0"))


def publish(catalog):
    for capo, person in CAPOS.items():
        drawing = bust(person)
        catalog.sprite("cards", f"manager_{capo}", clip(path(CARD_WINDOW, INK), group(drawing, 120, 120, .88)), CARD)
        catalog.sprite("hud", f"avatar_{capo}", avatar(drawing, RARITY_COLORS[CAPO_RARITY[capo]]), centred(AVATAR_SIZE))
    for enemy, person in ENEMIES.items():
        color = RED if enemy >= FIRST_BOSS else "#8A7A9A"
        catalog.sprite("icons", f"avatar_{enemy}", avatar(bust(person), color), centred(AVATAR_SIZE))
    for rarity, color in RARITY_COLORS.items():
        catalog.sprite("icons", f"avatar_default_{rarity}", avatar(stranger(), color), centred(AVATAR_SIZE))
    catalog.sprite("hud", "avatar_0", avatar(stranger(), "#4F7385"), centred(AVATAR_SIZE))
    catalog.sprite("hud", "avatar_player", avatar(bust(PLAYER), LACQUER[0]), centred(AVATAR_SIZE))
    for role, person in SPEAKERS.items():
        drawing = group(bust(person), scale=2)
        catalog.sprite("speakers", f"tutorial_{role}", flip(drawing) if role == "player" else drawing,
                       (-290, -260, 290, 420))
