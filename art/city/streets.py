"""The street of every rank: blocks, quay and traffic round the lots of the plan, dressed as one of six districts."""

import math
import random
from typing import NamedTuple

from city.furniture import PEOPLE
from city.pieces import BLOCK_DEPTH, BLOCK_FRONT, BLOCK_LENGTH, BLOCK_START, LOT, ROAD, Layout
from city.plan import PIXELS_PER_UNIT, SLOTS_OF_RANKS, street_plan
from pipeline.catalog import element

AVENUE_SLOPE = math.degrees(math.atan(.5))
LANE = 38  # from the middle of the road


class District(NamedTuple):
    road: str
    pavement: str
    water: str
    houses: tuple
    lamp: str
    tree: str
    clutter: tuple
    monuments: tuple
    lawn: str = "lawn"
    searchlights: bool = False


DISTRICTS = [
    District("#272748", "#706CA4", "#123A5C", ("tenement_1", "tenement_2", "tower_2"), "lamp", "tree",
             ("barrels", "bench", "hydrant"), ("fountain", "statue", "kiosk")),
    District("#1E2C42", "#5C7C98", "#0F4450", ("warehouse_1", "warehouse_2"), "lamp", "crates",
             ("barrels", "crates"), ("crane",), lawn=None),
    District("#33203F", "#946488", "#26285C", ("pagoda_1", "pagoda_2", "tenement_1"), "lantern", "cherry",
             ("barrels", "bench"), ("gate", "fountain")),
    District("#38406C", "#C0CCFF", "#2A5684", ("snowy_1", "snowy_2"), "lamp", "fir",
             ("bench", "fir"), ("snowman", "statue"), lawn="snow"),
    District("#33284E", "#B8909C", "#125A74", ("hotel_1", "hotel_2"), "globes", "palm",
             ("bench", "palm"), ("wheel", "fountain")),
    District("#20203E", "#6870B0", "#142C58", ("tower_1", "tower_2"), "globes", "maple",
             ("hydrant", "bench", "kiosk"), ("statue", "fountain"), searchlights=True),
]


class Street:
    """Lot (i, j) is the i-th along avenue j; the first business is on (0, 0)."""

    def __init__(self, rank, slots):
        plan = street_plan(rank, slots)
        self.district = DISTRICTS[(rank - 1) % len(DISTRICTS)]
        self.dice = random.Random(rank)
        self.businesses = {((step + column) // 2, (step - column) // 2) for column, step in plan.lots}
        self.rows = range(min(j for _, j in self.businesses), 9)
        # The camera centres on a building even at the map's edge, and a wide screen shows more.
        reach = plan.width / 2 + 420, plan.height / 2 + 360
        self.layout = Layout([value * PIXELS_PER_UNIT for value in plan.positions[0]], reach)

    def prefab(self, name):
        self.layout.fill(self.district.road)
        self._waterfront()
        for j in self.rows:
            for i in range(-8, 10, 2):
                self._block(i, j)
        ground = element("Node", self.layout.flat, name="Ground", layer="Ground")
        town = element("Node", self.layout.far_to_near(), name="Town", layer="Building")
        traffic = element("Node", self._traffic(), name="Traffic", layer="Building")
        return element("Node", [element("Node", [ground, town, traffic], name="Tilemap")], name=name)

    def _waterfront(self):
        layout, shore = self.layout, self.rows[0] * LOT + BLOCK_FRONT - ROAD
        # A sheet 20 units across, whose far edge lies under the quay.
        across = 20
        layout.fill(self.district.water, 0, shore - 40 - across * 50 * math.sqrt(1.25), (90, across), AVENUE_SLOPE)
        for a in range(-8 * LOT, 8 * LOT, LOT):
            layout.lay("quay", a, shore, 640, color=self.district.pavement)
        for a in range(-8 * LOT, 8 * LOT, LOT // 2):
            for out in range(200, 1700, 300):
                if layout.sees(a + out // 3, shore - out, 100):
                    layout.flat.append(element("SkeletonAnimation", skeleton="Ripples", animation="idle",
                                               pos=layout.position(a + out // 3, shore - out), timeScale=self._pace()))
        for a in range(-8 * LOT, 8 * LOT, LOT):
            layout.lamp(self.district.lamp, a + 20, shore - 24)
            self._person(a + 260, shore - 24, "stroll")
            if a % (2 * LOT) == 0:
                layout.animate("Boat", a + 130, shore - 190, timeScale=self._pace())
            else:
                layout.animate("Boat", a, shore - self.dice.randrange(480, 900), timeScale=self._pace(), scale=(-1, 1))

    def _block(self, i, j):
        a, b = i * LOT, j * LOT
        if not self.layout.sees(a + LOT / 2, b, 760):
            return
        self.layout.lay("block", a + BLOCK_START, b + BLOCK_FRONT, 2000, color=self.district.pavement)
        self.layout.lay("markings", a + BLOCK_START, b + BLOCK_FRONT, 2000)
        for lot in (i, i + 1):
            self._lot(lot, j)
        if self._near_business(a + LOT / 2, b):
            self._square(a + LOT / 2, b + 30)
        else:
            self._house(a + LOT / 2, b + 30)

    def _near_business(self, a, b):
        """Whether a house here would crowd a business or hide it."""
        x, y = self.layout.pixels(a, b)
        places = [self.layout.pixels(i * LOT, j * LOT) for i, j in self.businesses]
        return any(abs(other_x - x) < 440 and -200 < other_y - y < 560 for other_x, other_y in places)

    def _lot(self, i, j):
        layout, a, b = self.layout, i * LOT, j * LOT
        layout.lamp(self.district.lamp, a - 158, b - 128)
        if (i, j) not in self.businesses:
            self._house(a, b + 20)
            layout.stand(self.district.tree, a + 40, b - 118)
            if self.dice.random() < .5:
                self._person(a - 60, b - 122, "stroll")
            return
        layout.lamp(self.district.lamp, a + 166, b - 128)
        layout.stand(self.district.tree, a - 156, b + 170)
        # Beside the building, and behind its front, so that it never stands before the building's face and sign.
        layout.stand(self.dice.choice(self.district.clutter), a - 156, b + 130)
        self._person(a - 150, b - 50, "chat")
        self._person(a - 30, b - 136, "stroll")

    def _house(self, a, b):
        name = self.dice.choice(self.district.houses)
        self.layout.stand(name, a, b, 400, color=self.dice.choice((None, "#D8D8F0", "#E8DCEC")))

    def _square(self, a, b):
        layout = self.layout
        if self.district.lawn:
            layout.lay(self.district.lawn, a, b)
        layout.monument(self.dice.choice(self.district.monuments), a, b - 24)
        for along in (-62, 66):
            layout.stand(self.district.tree, a + along, b + 92)
        self._person(a - 16, b - 142, "chat")
        self._person(a + 10, b - 150, "chat")
        if self.district.searchlights:
            layout.animate("Searchlight", a, b + 170, margin=600, timeScale=self._pace())

    def _person(self, a, b, doing):
        self.layout.animate(f"Passerby_{self.dice.randrange(len(PEOPLE))}", a, b, doing, timeScale=self._pace())

    def _pace(self):
        """Keeps copies of one animation out of step."""
        return round(self.dice.uniform(.8, 1.25), 2)

    def _lane(self, places):
        """Drives the visible stretch of a line of places along an avenue, from and to just out of sight."""
        seen = [place for place in places if self.layout.sees(*place, 160)]
        if len(seen) < 20:
            return []
        ends = ", ".join("%g %g" % self.layout.position(*place) for place in (seen[0], seen[-1]))
        return [element("MoveCar", path=ends, speed=2, orderInLayer=self.layout.depth(*seen[0]))]

    def _traffic(self):
        groups = []
        for j in self.rows:
            middle, along = j * LOT + BLOCK_FRONT - ROAD / 2, range(-6000, 6000, 50)
            lanes = self._lane([(a, middle - LANE) for a in along]) + self._lane([(-a, middle + LANE) for a in along])
            if lanes:
                groups.append(element("GroupCar", lanes * 2))
        return groups + self._quay_traffic()

    def _quay_traffic(self):
        """One car each way along the quay, from and to far out of sight. Every car keeps to one avenue, since a lane
        is drawn at one depth: one that turned down a cross street would pass before some buildings and behind
        others."""
        middle = BLOCK_START + BLOCK_LENGTH + ROAD / 2
        shore = self.rows[0] * LOT + BLOCK_FRONT - ROAD / 2
        far = max(self.layout.reach) + BLOCK_DEPTH + LOT
        # The far end lies a cross street's length beyond the corner of the quay.
        inbound, outbound = shore + LANE, shore - LANE
        routes = [[(middle - LANE + far - inbound, inbound), (middle - LANE, inbound), (-far, inbound)],
                  [(-far, outbound), (middle + LANE, outbound), (middle + LANE + far - outbound, outbound)]]
        return [element("GroupCar", [element("MoveCar", speed=2, orderInLayer=self.layout.depth(*route[0]), path=", ".join(
            "%g %g" % self.layout.position(*place) for place in route)) for route in routes])]


def publish(catalog):
    for rank, slots in enumerate(SLOTS_OF_RANKS, 1):
        catalog.prefab(f"Map/Map{rank}", Street(rank, slots).prefab(f"Map{rank}"))
