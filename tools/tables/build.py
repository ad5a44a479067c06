#!/usr/bin/env python3
"""Rewrites the four long tables of resources/XmlConfigs from curves.py. The other five are edited by hand.

With --check it writes nothing, and fails when a shipped table is not what the curves give."""

import math
import sys
from pathlib import Path
from xml.etree import ElementTree

ROOT = Path(__file__).resolve().parents[2]
sys.dont_write_bytecode = True
sys.path.append(str(ROOT / "art" / "city"))

import curves
import rows
from curves import RANKS, at
from enemies import BOSS, BOSSES, LANES, MINI_BOSS, gang, squad_power
from opening import OPENING
from plan import street_plan
from rows import Goal
from streets import make_street
from trail import fight_places

# Name, the rank that opens it, fights, hours of tribute that it stores.
CONTINENTS = [
    ("Africa", 6, 8, 6),
    ("Oceania", 8, 9, 6),
    ("Asia", 10, 10, 8),
    ("Europe", 12, 12, 8),
    ("South America", 14, 13, 10),
    ("North America", 16, 14, 10),
    ("The Risen Land", 18, 16, 12),  # Our own: it came up out of the sea.
]

# Missions about one business show its icon instead.
MISSION_ICONS = {
    Goal.COLLECT_CASH: "icon_cash",
    Goal.COLLECT_CIGARS: "icon_cigar",
    Goal.SPEND_CIGARS: "icon_cigar",
    Goal.TOTAL_LEVEL: "icon_upgrade",
    Goal.WIN_FIGHTS: "icon_power",
    Goal.OPEN_SAFES: "icon_key_golden",
    Goal.INSTANT_FIGHTS: "icon_instant",
    Goal.UPGRADE_CAPOS: "icon_capo",
    Goal.EXCHANGE: "icon_exchange",
    Goal.OWN_CAPOS: "icon_capo",
    Goal.EVOLVE: "icon_gold_star",
    Goal.CLAIM_CIGARS: "icon_cigar",
    Goal.OPEN_FREE_SAFES: "icon_safe",
}


def element(tag, children=(), **attributes):
    texts = {name: value if isinstance(value, str) else f"{value:.7g}" for name, value in attributes.items()}
    node = ElementTree.Element(tag, texts)
    node.extend(children)
    return node


def enemy_rows(enemies):
    return [
        element("Enemy", ID=e.id, Level=e.level, Star=e.star, Rarity=e.rarity, **({"Boss": e.boss} if e.boss else {}))
        for e in enemies
    ]


def rank_row(rank, street):
    plan = street_plan(rank, len(street.slots))
    slots = [
        element("Business", [element("Fight", enemy_rows(slot.defenders))], Id=number, BusinessId=slot.business,
                RewardId=rows.TAKE_OVER_REWARDS + slot.business, BuyCost=slot.price, BuyOption=slot.taken_by,
                AutoReqManagerLevel=slot.automation_level, PosX=x, PosY=y)
        for number, (slot, (x, y)) in enumerate(zip(street.slots, plan.positions), 1)
    ]
    return element("Rank", slots, ID=rank, RewardId=rows.RANK_REWARDS + rank, MapWidth=plan.width,
                   MapHeight=plan.height)


def mission_list(rank, street):
    missions = [
        element("Mission", ID=number, EventID=mission.goal, BindParam=mission.subject, FinishParam=mission.amount,
                RewardID=mission.pay,
                MissionIcon=MISSION_ICONS.get(mission.goal, f"icon_building_{mission.subject:d}"))
        for number, mission in enumerate(street.missions, 1)
    ]
    return element("Rank", missions, ID=rank, MaxJoinMissionSum=street.missions_at_once, MinMissionID=1,
                   MaxMissionID=len(missions), MinCapoLevel=RANKS[max(1, rank - 1)].squad_level,
                   MaxCapoLevel=RANKS[rank].squad_level)


def campaign_fight(stage, fight):
    number = (stage - 1) * curves.FIGHTS_PER_STAGE + fight
    level = at(curves.CAMPAIGN_LEVEL, number)
    boss, reward = 0, rows.FIGHT_REWARD
    if fight == curves.FIGHTS_PER_STAGE:
        boss, reward = BOSS, rows.BOSS_REWARD if stage % 2 else rows.GREAT_BOSS_REWARD
    elif fight % 5 == 0:
        boss, reward = MINI_BOSS, rows.MINI_BOSS_REWARD
    # The first gangs are small, as the player's is.
    count = min(LANES, 2 + number // 4)
    power = squad_power(level) * count / LANES
    enemies = gang(power, number, count, boss, BOSSES[(stage - 1 + fight // 5) % len(BOSSES)])
    return element("Fight", enemy_rows(enemies), ID=fight, RewardID=reward, LCI=round(at(curves.CIGAR_LEVEL, level), 2))


def campaign():
    fights = range(1, curves.FIGHTS_PER_STAGE + 1)
    stages = range(1, curves.CAMPAIGN_LEVEL[-1][0] // len(fights) + 1)
    return [
        element("State", [campaign_fight(stage, fight) for fight in fights], ID=stage, MaxFightID=len(fights))
        for stage in stages
    ]


def continent_row(continent, name, rank, count, hours):
    cigar_level = round(max(1, at(curves.CIGAR_LEVEL, RANKS[rank].squad_level) - curves.WORLD_CIGAR_LAG))
    # A gang with a share s of the squad's power takes s * s of its health. The last is twice as strong as the first.
    shares = [1 + index / (count - 1) for index in range(count)]
    scale = math.sqrt(curves.CONTINENT_TOLL / sum(share**2 for share in shares))
    fights = []
    places = fight_places(continent, count)
    for index, share in enumerate(shares):
        boss = BOSS if index == count - 1 else MINI_BOSS if index % 4 == 3 else 0
        enemies = gang(squad_power(RANKS[rank].squad_level) * share * scale, continent * 3 + index, LANES, boss,
                       BOSSES[(continent + index // 4) % len(BOSSES)])
        shift = round(0.5 - index / (count - 1), 2)
        fights.append(element("Fight", enemy_rows(enemies), ID=index + 1,
                              RewardID=rows.WORLD_BOSS_REWARD if boss == BOSS else rows.WORLD_FIGHT_REWARD,
                              LCI=cigar_level, PosX=2 * shift, PosY=shift, PosUIX=places[index][0], PosUIY=places[index][1]))
    return element("Continent", fights, ID=continent, MaxFightID=count, Name=name, LevelIncomeTribute=cigar_level,
                   MaxIdleTimeInHourTribute=hours, RankUnlock=rank)


def write(table, check):
    """Writes the table, or with check only says whether the shipped file differs from what the curves give."""
    ElementTree.indent(table)
    path = ROOT / "resources" / "XmlConfigs" / f"{table.tag}.xml"
    text = ('<?xml version="1.0" encoding="utf-8"?>\n'
            "<!-- tools/tables/build.py writes this table: an edit made here lasts until it is next run. -->\n"
            + ElementTree.tostring(table, encoding="unicode").replace(" />", "/>") + "\n")
    if not check:
        path.write_text(text)
    elif path.read_text() != text:
        print(f"{path.relative_to(ROOT)} differs from what tools/tables/build.py writes", file=sys.stderr)
        return False
    return True


def main():
    check = "--check" in sys.argv[1:]
    streets = {rank: OPENING.get(rank) or make_street(rank) for rank in RANKS}
    tables = [
        element("RankConfig", [rank_row(*street) for street in streets.items()], MaxRank=len(streets)),
        element("MissionConfig", [mission_list(*street) for street in streets.items()]),
        element("CigarFightConfig", campaign()),
        element("ConquerTheWorldConfig", [continent_row(i, *row) for i, row in enumerate(CONTINENTS, 1)]),
    ]
    written = [write(table, check) for table in tables]
    sys.exit(0 if all(written) else 1)


if __name__ == "__main__":
    main()
