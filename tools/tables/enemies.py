"""Gangs of a given strength."""

from typing import NamedTuple

from curves import SQUAD_QUALITY, at

THUGS = range(101, 113)
BOSSES = range(113, 119)
LANES = 5
MINI_BOSS, BOSS = 1, 2
LEADER_SHARE = {0: 1, MINI_BOSS: 1.3, BOSS: 1.6}


class Enemy(NamedTuple):
    id: int
    level: float
    star: int
    rarity: int
    boss: int = 0


def fight_power(level, star=1, rarity=1):
    """As EnemyCalculator has it: every ten levels, a level adds one step more."""
    step, first_star = {1: (10, 1), 2: (15, 3), 3: (25, 5)}[rarity]
    tens = int(level // 10)
    steps = 9 + 5 * tens * (tens + 1) + (level - 10 * tens) * (tens + 1)
    return step * steps * 1.2 ** (star - first_star)


def squad_power(level):
    return LANES * fight_power(level) * at(SQUAD_QUALITY, level)


def grade(level):
    """The star and the rarity of a capo who can reach that level."""
    if level > 100:
        return min(20, 6 + int(level - 101) // 40), 3
    star = 1 + int(level - 1) // 20
    return star, 1 if star < 3 else 2 if star < 5 else 3


def enemy(enemy_id, power, boss=0):
    level = 1
    while fight_power(level + 1, *grade(level + 1)) <= power:
        level += 1
    star, rarity = grade(level)
    tenths = level * 10
    while fight_power((tenths + 1) / 10, star, rarity) <= power:
        tenths += 1
    return Enemy(enemy_id, tenths / 10, star, rarity, boss)


def gang(power, seed, count=LANES, boss=0, boss_id=BOSSES[0]):
    """Enemies who share `power`, their leader in the middle lane. `seed` picks the faces."""
    leader = count // 2
    share = power / (count - 1 + LEADER_SHARE[boss])
    members = [enemy(THUGS[(seed * 7 + lane * 5) % len(THUGS)], share) for lane in range(count)]
    if boss:
        members[leader] = enemy(boss_id, share * LEADER_SHARE[boss], boss)
    return members
