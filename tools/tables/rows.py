"""The rows of the rank and mission tables, and the ids that they take from the tables written by hand."""

from enum import IntEnum
from typing import NamedTuple


class Business(IntEnum):
    TRATTORIA = 1
    BARBER_SHOP = 2
    BOXING_GYM = 4
    DISTILLERY = 5
    PAWN_SHOP = 8
    CAB_COMPANY = 9
    JAZZ_CLUB = 12
    CIGAR_FACTORY = 13
    GUN_SHOP = 15
    CINEMA = 17
    CASINO = 19
    BANK = 20


class TakenBy(IntEnum):
    CASH = 1
    FIGHT = 2
    EITHER = 3


class Goal(IntEnum):
    COLLECT_CASH = 1
    COLLECT_CIGARS = 2
    SPEND_CIGARS = 3
    UPGRADE = 4
    TOTAL_LEVEL = 5
    WIN_FIGHTS = 6
    OPEN_SAFES = 7
    INSTANT_FIGHTS = 8
    TAKE = 9
    AUTOMATE = 10
    UPGRADE_CAPOS = 11
    EXCHANGE = 12
    OWN_CAPOS = 13
    EVOLVE = 14
    CLAIM_CIGARS = 15
    OPEN_FREE_SAFES = 16


class Pay(IntEnum):
    """Mission rewards of CommonConfig.xml."""

    CASH = 1  # ten seconds of income
    CIGARS = 2  # about one capo level
    FEW_DIAMONDS = 3
    DIAMONDS = 4
    GOLDEN_KEY = 5
    SHARDS = 6
    HALF_HOUR_OF_CASH = 7
    CASH_10 = 11
    CASH_50 = 12
    CASH_500 = 13
    CIGARS_25 = 21
    CIGARS_50 = 22
    CIGARS_150 = 23


# Other rewards of CommonConfig.xml. The rank's or the business's id is added to the first two.
RANK_REWARDS, TAKE_OVER_REWARDS = 1000, 1100
FIGHT_REWARD, MINI_BOSS_REWARD, BOSS_REWARD, GREAT_BOSS_REWARD = 2001, 2002, 2003, 2004
WORLD_FIGHT_REWARD, WORLD_BOSS_REWARD = 2101, 2102


class Slot(NamedTuple):
    business: Business
    taken_by: TakenBy
    price: float
    automation_level: int
    defenders: list = []


class Mission(NamedTuple):
    goal: Goal
    subject: int  # a business or a capo level, where the goal has one
    amount: float  # 0 leaves a goal in cigars to the game
    pay: Pay


class Street(NamedTuple):
    slots: list
    missions: list
    missions_at_once: int
