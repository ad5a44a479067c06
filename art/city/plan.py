"""Where the businesses of a street stand. The rank table and the street's picture are both made from this.

The city is a lattice of lots. A lot is (column, step): its neighbours along the roads are one column aside and one
step up or down. A street climbs the two middle columns, then winds round them, clockwise on odd ranks.
"""

from typing import NamedTuple

PIXELS_PER_UNIT = 100
COLUMN_PITCH, STEP_PITCH = 540, 270
# A little right of the middle, away from the side buttons.
LEFT_COLUMN_X = -210
SLOTS_OF_RANKS = [2, 3, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 12]
ROUTE = [(0, 0), (1, 1), (0, 2), (1, 3), (0, 4), (1, 5), (2, 4), (2, 2), (2, 0), (1, -1), (0, -2), (-1, -1)]

# From a slot to the map's edge, in pixels: the building, its widget, and the bars and buttons that they must clear.
ROOM_LEFT, ROOM_RIGHT, ROOM_ABOVE, ROOM_BELOW = 440, 300, 800, 420
SMALLEST_MAP = (1300, 2100)

# The middle of the widget's ring, from the slot, in world units. Every roof keeps its sign and its prop clear of it.
WIDGET_POSITION = (-1.8, 3.1)


class StreetPlan(NamedTuple):
    width: int  # pixels
    height: int
    positions: list  # (x, y) of each slot in world units: the middle of the building's footprint
    lots: list  # (column, step) of each slot


def street_plan(rank, slots):
    if not 1 <= slots <= len(ROUTE):
        raise ValueError(f"a street has 1 to {len(ROUTE)} slots, not {slots}")
    turn = 1 if rank % 2 else -1
    lots = [(column * turn, step) for column, step in ROUTE[:slots]]
    first_x = LEFT_COLUMN_X if turn > 0 else LEFT_COLUMN_X + COLUMN_PITCH
    first_y = max(-600, -170 - (slots - 1) * STEP_PITCH // 2)
    points = [(first_x + column * COLUMN_PITCH, first_y + step * STEP_PITCH) for column, step in lots]

    # The camera's travel is centred on the origin.
    width = 2 * max(max(ROOM_LEFT - x, x + ROOM_RIGHT) for x, _ in points)
    height = 2 * max(max(ROOM_BELOW - y, y + ROOM_ABOVE) for _, y in points)
    positions = [(x / PIXELS_PER_UNIT, y / PIXELS_PER_UNIT) for x, y in points]
    return StreetPlan(max(width, SMALLEST_MAP[0]), max(height, SMALLEST_MAP[1]), positions, lots)
