"""Everybody in the game, as one row of parts and colours each. Ids are those of the tables."""

from typing import NamedTuple

from pen import CREAM, GOLD, GREEN, RED, mix

SKINS = ("#F7CBA4", "#E8AE7E", "#C98A5A", "#96603F", "#7F5238")
BLACK, BROWN, GINGER, BLONDE, GREY, SNOW = "#322840", "#7A4526", "#C9622B", "#F0C862", "#B5B2C6", "#ECE8F0"


class Person(NamedTuple):
    head: str
    tone: int  # index into SKINS
    face: str  # eyes, nose and mouth
    wear: str
    cloth: str
    trim: str  # of the tie, collar, apron or fur
    hair: str = ""
    hair_color: str = BLACK
    hat: str = ""
    hat_color: str = "#3C4468"
    band: str = RED
    beard: str = ""
    extras: str = ""
    shirt: str = CREAM
    build: float = 1
    tilt: int = 0

    @property
    def skin(self):
        return SKINS[self.tone]

    @property
    def skin_shade(self):
        return mix(self.skin, "#8A3040", .36)

    @property
    def is_woman(self):
        return self.head in ("heart", "oval", "plump")

    def has(self, extra):
        return extra in self.extras.split()


CAPOS = {
    1: Person("chisel", 0, "glare broad smirk", "vest", "#6B4A36", RED, hair_color=GINGER, hat="cap",
              hat_color="#7E8560", extras="plaster pick", tilt=4),
    2: Person("plump", 1, "lash bulb smile", "apron", "#C9473F", CREAM, "curls", extras="earring mole",
              build=1.2),
    3: Person("long", 0, "glare hook grin", "suit", "#B9483F", "#27306B", hair_color=BROWN, hat="boater",
              hat_color="#F0D08A", band="#27306B", extras="bow pinstripes", build=.85, tilt=-4),
    4: Person("pear", 2, "glare broad snarl", "robe", "#4A3C66", "#E8A23A", beard="stubble", build=1.15, tilt=3),
    5: Person("oval", 0, "bright small smile", "robe", "#3C86B8", CREAM, "buns", extras="blossom", build=.9, tilt=-5),
    6: Person("round", 1, "wide broad grin", "robe", "#2F7A5A", CREAM, "crop", hat="headband", hat_color=CREAM,
              extras="pick", tilt=5),
    7: Person("heart", 1, "lash small smirk", "apron", "#E9DCC0", "#3562A8", "curls", GINGER, "kerchief", RED,
              extras="freckles", tilt=-3),
    8: Person("long", 1, "lid bulb frown", "apron", "#A8443C", "#4A6488", hair_color=SNOW, hat="slouch",
              hat_color="#B99456", band="#5E4636", beard="full", build=.9),
    9: Person("oval", 2, "bright small smirk", "vest", "#2F6B57", GOLD, "braids", BROWN, "cap", "#A8683C",
              extras="freckles", build=.9, tilt=5),
    10: Person("block", 1, "lid bulb frown", "vest", "#3A3A4A", RED, "crop", GREY, beard="stubble",
               extras="scar plaster", build=1.12),
    11: Person("round", 0, "happy bulb smile", "apron", "#2B4A80", CREAM, hat="toque", hat_color="#FFFBF0",
               beard="pencil", build=1.1, tilt=-3),
    12: Person("long", 3, "lid broad smirk", "vest", RED, "#27306B", "slick", beard="curl", extras="bow", build=.9),
    13: Person("heart", 0, "lash small smirk", "suit", "#C22E45", CREAM, "bob", hat="goggles", hat_color="#6B4A36",
               shirt="#2B2940", tilt=4),
    14: Person("heart", 3, "lash small lips", "gown", "#1D7A70", "#E9B6C8", "bob", hat="cloche", hat_color="#E8B23F",
               band="#8E2140", tilt=4),
    15: Person("plump", 0, "lid hook frown", "robe", "#5E3A6E", "#C9B8D8", "bun", SNOW, extras="specs wrinkles"),
    16: Person("heart", 1, "lash small lips", "suit", "#2B2940", RED, "wave", hat="fedora", hat_color="#A8263E",
               band="#2B2940", extras="pinstripes", tilt=-4),
    17: Person("round", 2, "lid bulb smirk", "vest", "#8A6A3A", GREEN, hat="slouch", hat_color="#F0DCA8",
               band="#2F6B57", beard="walrus", extras="cigar", tilt=3),
    18: Person("long", 0, "wide hook frown", "suit", "#556077", RED, "ring", BROWN, "visor", "#3FB878",
               extras="specs bow", build=.85),
    19: Person("chisel", 1, "narrow hook frown", "robe", "#7A2438", "#2B2940", "topknot", beard="stubble",
               extras="patch scar", tilt=-3),
    20: Person("oval", 0, "lash small smirk", "suit", "#EEF0F4", "#1FA79B", "bob", "#2F3260", extras="specs",
               shirt="#BFE8E0"),
    21: Person("heart", 0, "lash small lips", "robe", "#C22E45", GOLD, "pinned", extras="blossom", tilt=-4),
    22: Person("pear", 4, "lid broad frown", "suit", "#7A2438", GOLD, hat="bowler", hat_color="#2F2A44", band=GOLD,
               extras="bow earring", build=1.2),
    23: Person("oval", 0, "bright small grin", "apron", "#2F8A86", "#8A5630", "curls", BLONDE, "goggles", "#8A5630",
               tilt=-5),
    24: Person("round", 3, "lid small smirk", "suit", "#F1E6D0", "#22203A", "pomp", beard="pencil",
               extras="bow rose", shirt="#D9485A", tilt=5),
    25: Person("chisel", 1, "glare hook smirk", "suit", "#323A5E", RED, hat="fedora", beard="stubble",
               extras="pinstripes scar", tilt=4),
    26: Person("heart", 0, "lash small lips", "gown", "#8E9AC0", "#FFF6E6", "wave", "#DDE0F0", extras="mole earring",
               tilt=-5),
    27: Person("oval", 4, "lash small lips", "gown", "#27306B", "#4FC8D0", "curls", hat="feather", band="#FF4F9E",
               extras="earring", tilt=4),
    28: Person("pear", 1, "lid broad frown", "suit", "#2B2940", RED, "slick", "#DAD7E4", beard="pencil",
               extras="bow rose wrinkles", build=1.1, tilt=-3),
    29: Person("oval", 0, "lash hook lips", "gown", "#241E36", "#4A4066", "bob", GREY, "veil", "#2F2A44", "#8E2140",
               extras="mole"),
    30: Person("round", 0, "lid bulb frown", "suit", "#2F6B57", GOLD, hair_color=BROWN, hat="top",
               hat_color="#24483F", band=GOLD, beard="walrus", extras="monocle pinstripes"),
    31: Person("oval", 0, "lash small lips", "robe", "#F4ECE0", RED, "long", hat="tiara", band=RED, extras="blossom",
               tilt=3),
    32: Person("long", 1, "narrow hook frown", "robe", "#24406E", CREAM, "ring", SNOW, beard="goat", extras="wrinkles"),
    33: Person("chisel", 1, "narrow small smirk", "suit", "#F0C040", "#22203A", "pomp", extras="shades earring",
               shirt="#7A2438", tilt=-5),
    34: Person("block", 4, "lid broad grin", "suit", "#6E32A8", GOLD, "crop", hat="crown", beard="full", extras="furs",
               build=1.1, tilt=-3),
    35: Person("block", 3, "lid broad smirk", "suit", "#F1E6D0", GOLD, hat="fedora", hat_color="#F1E6D0",
               band="#3A2A55", beard="pencil", extras="cigar earring", shirt="#3A2A55"),
    36: Person("heart", 1, "lash small lips", "gown", "#B01F3D", "#FFF6E6", "wave", "#C23A2B", "tiara", band="#5FE0F0",
               extras="mole earring", tilt=5),
}
CAPO_RARITY = {capo: 1 if capo <= 15 else 2 if capo <= 27 else 3 for capo in CAPOS}

ENEMIES = {
    101: Person("block", 0, "glare bulb snarl", "vest", "#5E4636", RED, hair_color=GINGER, hat="cap",
                hat_color="#5E6650", beard="full", build=1.1),
    102: Person("long", 1, "narrow hook snarl", "suit", "#55506A", "#C9A23A", hat="fedora", hat_color="#4A4560",
                band="#22203A", extras="pick", build=.85),
    103: Person("pear", 0, "lid bulb snarl", "apron", "#6E7486", "#8A3A34", beard="stubble", extras="plaster",
                build=1.15),
    104: Person("chisel", 2, "glare broad frown", "vest", "#2B2940", RED, hat="kerchief", hat_color="#3562A8",
                extras="earring scar"),
    105: Person("round", 1, "glare bulb frown", "suit", "#6A4A36", GREEN, hat="bowler", hat_color="#4A3A36",
                beard="walrus"),
    106: Person("oval", 1, "lash small snarl", "vest", "#7A2438", GOLD, "bob", GINGER, "cap", "#3A3A4A"),
    107: Person("block", 3, "narrow broad snarl", "suit", "#3A4A44", "#E8A23A", "crop", extras="shades"),
    108: Person("long", 0, "wide hook grin", "vest", "#4A3C66", RED, "pomp", BLONDE, extras="scar", build=.85),
    109: Person("chisel", 1, "glare small snarl", "robe", "#3A3A4A", RED, "crop", hat="headband", hat_color=RED),
    110: Person("round", 2, "lid broad frown", "apron", "#8A6A3A", "#3A4A66", hat="slouch", hat_color="#5E4636",
                beard="stubble", extras="patch"),
    111: Person("heart", 3, "lash small smirk", "suit", "#3B2E66", CREAM, "curls", hat="bowler", hat_color="#2B2940"),
    112: Person("pear", 1, "glare broad snarl", "suit", "#24406E", RED, hat="boater", hat_color="#D8BC80",
                beard="pencil", extras="pinstripes", build=1.1),
    113: Person("pear", 0, "glare bulb grin", "suit", "#8E2140", GOLD, hat="fedora", hat_color="#2B2940", band=GOLD,
                extras="cigar furs scar", build=1.2),
    114: Person("long", 0, "narrow hook grin", "suit", "#2B2940", "#9A4FDC", hat="top", hat_color="#2F2A44",
                band="#9A4FDC", beard="curl", extras="monocle bow"),
    115: Person("heart", 0, "lash small lips", "gown", "#1F6B45", "#3A3050", "long", SNOW, "feather", band=GREEN,
                extras="patch"),
    116: Person("block", 1, "glare broad snarl", "robe", "#22203A", GOLD, "topknot", GREY, beard="full", extras="scar",
                build=1.2),
    117: Person("chisel", 4, "narrow broad smirk", "suit", "#C22E45", "#22203A", hair_color=GREY, hat="fedora",
                hat_color="#C22E45", band=CREAM, beard="goat", extras="shades furs", build=1.1),
    118: Person("block", 0, "glare hook frown", "suit", "#EDE4D4", RED, "slick", SNOW, beard="walrus",
                extras="patch rose wrinkles", shirt="#22203A", build=1.2),
}
FIRST_BOSS = 113

PLAYER = Person("chisel", 1, "glare small smirk", "suit", "#2F4A7A", GOLD, hair_color=BROWN, hat="fedora",
                hat_color="#35507F", band=GOLD, extras="pinstripes", tilt=3)
SPEAKERS = {
    "boss": Person("pear", 1, "lid bulb smirk", "suit", "#3A2A55", RED, "ring", GREY, beard="walrus",
                   extras="cigar rose pinstripes wrinkles", build=1.1, tilt=-3),
    "capo": CAPOS[1],
    "player": PLAYER,
}
