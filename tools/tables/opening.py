"""The three streets of the tutorial. Its talks go by mission number: change a mission and its talk together."""

from enemies import gang
from rows import Business as B, Goal, Mission, Pay, Slot, Street, TakenBy

OPENING = {
    1: Street(
        [
            Slot(B.BARBER_SHOP, TakenBy.CASH, 50, 1),
            Slot(B.TRATTORIA, TakenBy.CASH, 300, 1),
        ],
        [
            Mission(Goal.TAKE, B.BARBER_SHOP, 1, Pay.CASH_10),
            Mission(Goal.COLLECT_CASH, 0, 15, Pay.CASH_10),
            Mission(Goal.UPGRADE, B.BARBER_SHOP, 5, Pay.CASH_50),
            Mission(Goal.TAKE, B.TRATTORIA, 1, Pay.CASH_50),
            Mission(Goal.UPGRADE, B.BARBER_SHOP, 25, Pay.CASH_500),
            Mission(Goal.COLLECT_CASH, 0, 8000, Pay.FEW_DIAMONDS),
        ],
        1,
    ),
    2: Street(
        [
            Slot(B.BOXING_GYM, TakenBy.CASH, 50, 1),
            Slot(B.PAWN_SHOP, TakenBy.CASH, 5000, 3),
            Slot(B.DISTILLERY, TakenBy.CASH, 1.5e6, 4),
        ],
        [
            Mission(Goal.TAKE, B.BOXING_GYM, 1, Pay.CASH_50),
            Mission(Goal.UPGRADE, B.BOXING_GYM, 10, Pay.CASH_50),
            Mission(Goal.AUTOMATE, B.BOXING_GYM, 1, Pay.CASH_500),
            Mission(Goal.TAKE, B.PAWN_SHOP, 1, Pay.CASH_500),
            # The game's first cigars come just before the mission that spends them: they cannot be gone too early.
            Mission(Goal.UPGRADE, B.BOXING_GYM, 50, Pay.CIGARS_25),
            Mission(Goal.UPGRADE_CAPOS, 0, 1, Pay.CIGARS_50),
            Mission(Goal.UPGRADE, B.PAWN_SHOP, 25, Pay.CASH),
            Mission(Goal.COLLECT_CASH, 0, 750e3, Pay.FEW_DIAMONDS),
            Mission(Goal.TAKE, B.DISTILLERY, 1, Pay.CASH),
            Mission(Goal.UPGRADE, B.DISTILLERY, 10, Pay.CIGARS_25),
        ],
        1,
    ),
    3: Street(
        [
            Slot(B.GUN_SHOP, TakenBy.FIGHT, 50, 1, gang(200, 0, count=2)),
            Slot(B.CAB_COMPANY, TakenBy.CASH, 25e3, 2),
            Slot(B.TRATTORIA, TakenBy.FIGHT, 20e6, 4, gang(390, 1, count=3)),
            Slot(B.JAZZ_CLUB, TakenBy.CASH, 15e9, 6),
        ],
        [
            Mission(Goal.TAKE, B.GUN_SHOP, 1, Pay.CASH_500),
            Mission(Goal.UPGRADE, B.GUN_SHOP, 50, Pay.CIGARS_25),
            Mission(Goal.TAKE, B.CAB_COMPANY, 1, Pay.CIGARS_25),
            Mission(Goal.AUTOMATE, B.CAB_COMPANY, 1, Pay.CASH),
            Mission(Goal.COLLECT_CASH, 0, 5e6, Pay.CIGARS_50),
            # A key, in case the free safe that this win brings is opened before the next mission counts it.
            Mission(Goal.WIN_FIGHTS, 0, 1, Pay.GOLDEN_KEY),
            Mission(Goal.OPEN_SAFES, 0, 1, Pay.CIGARS_150),
            Mission(Goal.UPGRADE, B.CAB_COMPANY, 50, Pay.CIGARS_150),
            Mission(Goal.TAKE, B.TRATTORIA, 1, Pay.CIGARS_150),
            Mission(Goal.OWN_CAPOS, 5, 2, Pay.FEW_DIAMONDS),
            Mission(Goal.UPGRADE, B.TRATTORIA, 50, Pay.CASH),
            Mission(Goal.CLAIM_CIGARS, 0, 1, Pay.CASH),
            Mission(Goal.TAKE, B.JAZZ_CLUB, 1, Pay.DIAMONDS),
        ],
        1,
    ),
}
