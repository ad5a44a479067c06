"""The pace of the game. Every number worth tuning is here; docs/balance.md says what each one does.

The clock of the game is the *squad level*: the level of the five best capos of an ordinary player.
A curve is a list of (x, y) points joined by straight lines.
"""

from typing import NamedTuple


class Rank(NamedTuple):
    slots: int
    squad_level: int  # on leaving the rank
    longest_wait: int  # minutes of the street's income that its last business costs
    free_safes: int  # asked for by one mission; one comes every three hours, so this is the rank's shortest stay


RANKS = {
    # The first three streets are laid out by hand, in opening.py.
    1: Rank(2, 1, 0, 0),
    2: Rank(3, 4, 0, 0),
    3: Rank(4, 8, 0, 0),
    4: Rank(5, 14, 30, 1),
    5: Rank(5, 22, 60, 2),
    6: Rank(6, 30, 90, 3),
    7: Rank(6, 38, 120, 3),
    8: Rank(7, 45, 180, 3),
    9: Rank(7, 52, 240, 3),
    10: Rank(8, 59, 300, 5),
    11: Rank(8, 66, 360, 9),
    12: Rank(9, 74, 420, 11),
    13: Rank(9, 82, 480, 13),
    14: Rank(10, 90, 540, 14),
    15: Rank(10, 98, 600, 16),
    16: Rank(11, 104, 660, 19),
    17: Rank(11, 108, 720, 21),
    18: Rank(12, 112, 780, 22),
    19: Rank(12, 117, 840, 25),
    20: Rank(12, 124, 900, 28),
}

# Seconds of income that the second business of a street costs; later ones climb from here to longest_wait.
SHORTEST_WAIT = 45

# Squad level -> the campaign's cigar income level (LCI). Ten more give 2.6 times the cigars: the main brake.
CIGAR_LEVEL = [(1, 1), (10, 6), (20, 13), (30, 21), (50, 34), (100, 72), (140, 104), (500, 500)]

# Squad level -> fight power that rarity and stars add, as a multiple of five one-star rare capos.
SQUAD_QUALITY = [(1, 1), (10, 1.05), (30, 1.2), (50, 1.35), (60, 1.41), (90, 3.0), (140, 4.2), (180, 5.2), (500, 22)]

# Squad level -> income that rarity, stars and skills add to the best capo, as a multiple of a one-star rare one.
EARNER_QUALITY = [(1, 1), (15, 2), (30, 6), (50, 20), (100, 100), (160, 250)]

# Campaign fight, counted from 1 -> the squad level that wins it. The far end is there so that it never runs out.
CAMPAIGN_LEVEL = [(1, 1), (20, 10), (120, 50), (420, 140), (540, 260), (600, 500)]
FIGHTS_PER_STAGE = 20

# The power of a street's defenders, as a share of the squad's at that point of the street.
DEFENDERS_WITH_NO_PRICE = 0.85
DEFENDERS_WITH_A_PRICE = 1.05

# The share of its health that a squad spends on a whole continent, one rank after it opens and with no boosters.
CONTINENT_TOLL = 0.9
# How far the cigar level of a continent's fights and tribute lies below the campaign's.
WORLD_CIGAR_LAG = 15


def at(curve, x):
    """The curve's value at x; it is flat beyond its ends."""
    if x <= curve[0][0]:
        return curve[0][1]
    for (x0, y0), (x1, y1) in zip(curve, curve[1:]):
        if x <= x1:
            return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
    return curve[-1][1]


def squad_level(rank, progress):
    """The squad level when a share `progress` (0 to 1) of the rank is done."""
    return at([(0, RANKS[rank - 1].squad_level), (1, RANKS[rank].squad_level)], progress)
