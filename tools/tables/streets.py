"""The streets after the tutorial: prices and goals follow from what an ordinary player earns at each point."""

import math
from typing import NamedTuple

import curves
from curves import RANKS, at, squad_level
from enemies import gang, squad_power
from rows import Business, Goal, Mission, Pay, Slot, Street, TakenBy

# Business ids in the order of purchase.
MIXES = {
    4: [2, 5, 9, 8, 17],
    5: [1, 4, 12, 13, 19],
    6: [8, 9, 5, 15, 17, 20],
    7: [4, 2, 13, 1, 12, 19],
    8: [9, 1, 8, 5, 15, 12, 20],
    9: [5, 4, 2, 17, 9, 13, 19],
    10: [2, 15, 1, 8, 13, 12, 17, 20],
    11: [13, 8, 4, 5, 9, 17, 20, 19],
    12: [1, 9, 2, 15, 5, 12, 13, 19, 20],
    13: [8, 5, 4, 1, 12, 15, 17, 20, 19],
    14: [4, 1, 2, 9, 13, 8, 15, 12, 19, 17],
    15: [15, 2, 5, 8, 4, 17, 9, 13, 20, 12],
    16: [9, 8, 1, 4, 12, 5, 15, 17, 19, 13, 20],
    17: [12, 5, 2, 15, 1, 8, 9, 13, 20, 17, 19],
    18: [17, 4, 8, 1, 9, 2, 5, 15, 12, 20, 13, 19],
    19: [5, 2, 9, 13, 8, 4, 1, 12, 15, 19, 17, 20],
    20: [2, 1, 4, 8, 5, 9, 12, 15, 13, 17, 20, 19],
}
RANK_MULTIPLIERS = [1, 2, 4, 8, 12, 20, 50, 80, 120, 200, 400, 800, 1600, 3200]
# The first ranks whose missions ask for these: the feature is open by then, and there are cards to spare.
INSTANT_FIGHT_RANK, EVOLVE_RANK, EXCHANGE_RANK = 5, 7, 12
# A player stops upgrading a business when one level costs this share of what they are saving for.
UPGRADE_SHARE = 0.02
# The share of the street's modelled total level that the mission after its last business asks for.
LAST_TOTAL_SHARE = 0.8


class Takings(NamedTuple):
    per_second: float
    levels: list  # of each business owned


def rounded(value):
    """To two significant digits."""
    return float(f"{value:.2g}")


def rank_multiplier(rank):
    return RANK_MULTIPLIERS[rank - 1] if rank <= 14 else 3200 * 1.804 ** (rank - 14)


def slot_income(slot, level):
    """Cash a second before the rank and the capo, as BusinessCalculator has it."""
    milestones = (level >= 25) + level // 50
    return 2.5 * 125 ** (min(slot, 10) - 1) * 50 ** max(slot - 10, 0) * level * 2**milestones


def level_costing(slot, cash):
    first_cost = 5 * 300 ** (min(slot, 10) - 1) * 75 ** max(slot - 10, 0)
    return max(1, int(math.log(cash / first_cost, 1.09 + 0.01 * slot)))


def progress(rank, slot):
    """The share of the rank that is over when the slot is taken: the first few go in one sitting."""
    return ((slot - 1) / RANKS[rank].slots) ** 2 if slot <= RANKS[rank].slots else 1


def wait(rank, slot):
    """Seconds of income that the slot costs."""
    climb = min(1, (slot - 2) / (RANKS[rank].slots - 2))
    return curves.SHORTEST_WAIT * (RANKS[rank].longest_wait * 60 / curves.SHORTEST_WAIT) ** climb


def takings(rank, owned):
    """The street with `owned` businesses, just before the next is taken. The best capo runs the newest."""
    level = squad_level(rank, progress(rank, owned + 1))
    multiplier = rank_multiplier(rank) * 2 * 1.2503 ** (level + 2) * at(curves.EARNER_QUALITY, level)
    levels = [1]
    for _ in range(20):  # income buys levels and levels bring income: this settles in a few rounds
        per_second = multiplier * slot_income(owned, levels[-1])
        budget = per_second * wait(rank, owned + 1) * UPGRADE_SHARE
        levels = [level_costing(slot, budget) for slot in range(1, owned + 1)]
    return Takings(per_second, levels)


def make_slot(rank, slot):
    count = RANKS[rank].slots
    business = Business(MIXES[rank][slot - 1])
    automation = max(1, round(squad_level(rank, 0) * (0.2 + 0.7 * (slot - 1) / (count - 1))))
    if slot == 1:
        return Slot(business, TakenBy.CASH, 50, automation)
    price = rounded(takings(rank, slot - 1).per_second * wait(rank, slot))
    # Counted from the end, so that every street ends in a fight.
    taken_by = (TakenBy.FIGHT, TakenBy.CASH, TakenBy.EITHER)[(count - slot) % 3]
    if taken_by == TakenBy.CASH:
        return Slot(business, taken_by, price, automation)
    share = curves.DEFENDERS_WITH_NO_PRICE if taken_by == TakenBy.FIGHT else curves.DEFENDERS_WITH_A_PRICE
    power = share * squad_power(squad_level(rank, progress(rank, slot)))
    return Slot(business, taken_by, price, automation, gang(power, rank * 5 + slot))


def round_down(level):
    step = 25 if level >= 100 else 5
    return max(step, level // step * step)


def street_job(rank, slot, business):
    """What is asked between taking this slot and the next."""
    street = takings(rank, slot)
    turn = (rank + slot) % 4
    if turn == 0:
        cash = rounded(street.per_second * wait(rank, slot + 1) / 2)
        return Mission(Goal.COLLECT_CASH, 0, cash, Pay.CIGARS)
    if turn == 2 and slot > 1:
        # After the last business there is nothing left to save for, and every level of the street counts, even
        # those of businesses whose capos earn little: that total asks for somewhat less.
        share = LAST_TOTAL_SHARE if slot == RANKS[rank].slots else 1
        return Mission(Goal.TOTAL_LEVEL, 0, round_down(share * sum(street.levels)), Pay.FEW_DIAMONDS)
    return Mission(Goal.UPGRADE, business, round_down(street.levels[-1]), Pay.CIGARS if turn == 1 else Pay.CASH)


def family_jobs(rank):
    """What is asked away from the street, slowest first so that it runs alongside the rest."""
    first, last = RANKS[rank - 1].squad_level, RANKS[rank].squad_level
    odd = rank % 2
    jobs = [
        Mission(Goal.OPEN_FREE_SAFES, 0, RANKS[rank].free_safes, Pay.GOLDEN_KEY),
        Mission(Goal.UPGRADE_CAPOS, 0, 2 * (last - first), Pay.FEW_DIAMONDS),
        Mission(Goal.WIN_FIGHTS, 0, min(1 + rank // 2, 6), Pay.DIAMONDS),
        Mission(Goal.SPEND_CIGARS if odd else Goal.COLLECT_CIGARS, first, 0, Pay.HALF_HOUR_OF_CASH),
        Mission(Goal.CLAIM_CIGARS if odd else Goal.OPEN_SAFES, 0, rank // 3, Pay.CIGARS),
    ]
    if rank >= INSTANT_FIGHT_RANK and rank % 3 == 2:
        jobs.insert(2, Mission(Goal.INSTANT_FIGHTS, 0, 1 + rank // 12, Pay.SHARDS))
    if rank >= EXCHANGE_RANK and rank % 3 == 0:
        jobs.insert(2, Mission(Goal.EXCHANGE, 0, 1, Pay.SHARDS))
    if rank >= EVOLVE_RANK and rank % 3 == 1:
        jobs.insert(2, Mission(Goal.EVOLVE, 0, 1, Pay.SHARDS))
    return jobs


def make_missions(rank, slots):
    jobs = family_jobs(rank)
    missions = []
    for number, slot in enumerate(slots, 1):
        missions.append(Mission(Goal.TAKE, slot.business, 1, Pay.CASH if number < len(slots) else Pay.GOLDEN_KEY))
        missions.append(street_job(rank, number, slot.business))
        if (rank + number) % 3 == 0:
            missions.append(Mission(Goal.AUTOMATE, slot.business, 1, Pay.FEW_DIAMONDS))
        if jobs:
            missions.append(jobs.pop(0))
    return missions + jobs + [Mission(Goal.OWN_CAPOS, RANKS[rank].squad_level, 2, Pay.DIAMONDS)]


def make_street(rank):
    slots = [make_slot(rank, slot) for slot in range(1, RANKS[rank].slots + 1)]
    return Street(slots, make_missions(rank, slots), 3)
