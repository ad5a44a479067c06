"""Where a continent's fights stand on its picture: spread over its land, clear of the coast, and joined in the order
that they are fought as a trail without long jumps. The continent board draws the picture in a box of BOX pixels
(resources/Prefabs/World/Details.xml), so positions are pixels from the box's middle, y up."""

import math
import sys
from pathlib import Path

sys.path.append(str(Path(__file__).resolve().parents[2] / "art" / "world"))

from geography import CONTINENTS, PAD, SCALE, projected

BOX = (860, 760)
STEP = 8  # pixels between the places tried
MARGIN = 60  # pixels from a marker to the box's edge, so that its number shows
CLEARANCES = range(96, 31, -8)  # how far inside the coast a marker stands: the farthest that leaves room
ROOM = 110  # between two markers, where the land allows
ISLAND = .15  # land smaller than this share of the largest shore is left to the sea


def _inside(x, y, coast):
    inside = False
    for (x1, y1), (x2, y2) in zip(coast, coast[1:] + coast[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            inside = not inside
    return inside


def _to_coast(x, y, coasts):
    best = math.inf
    for coast in coasts:
        for (x1, y1), (x2, y2) in zip(coast, coast[1:] + coast[:1]):
            dx, dy = x2 - x1, y2 - y1
            t = max(0, min(1, ((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy or 1)))
            best = min(best, math.hypot(x - x1 - t * dx, y - y1 - t * dy))
    return best


def board_coasts(continent_id, box):
    """The coasts as the picture shows them fitted into a box, in pixels from its middle, y up."""
    drawn = projected(CONTINENTS[continent_id][1], SCALE)
    width = max(x for coast in drawn for x, _ in coast) + 2 * PAD
    height = max(y for coast in drawn for _, y in coast) + 2 * PAD
    fit = min(box[0] / width, box[1] / height)
    return [[(fit * (x + PAD - width / 2), fit * (height / 2 - y - PAD)) for x, y in coast] for coast in drawn]


def _area(coast):
    return abs(sum(x1 * y2 - x2 * y1 for (x1, y1), (x2, y2) in zip(coast, coast[1:] + coast[:1]))) / 2


def inland(continent_id):
    """Each place on the board's picture that lies on the continent or one of its large islands, with its distance
    from the nearest coast."""
    coasts = board_coasts(continent_id, BOX)
    largest = max(map(_area, coasts))
    lands = [coast for coast in coasts if _area(coast) >= ISLAND * largest]
    places = []
    for x in range(-BOX[0] // 2 + MARGIN, BOX[0] // 2 - MARGIN + 1, STEP):
        for y in range(-BOX[1] // 2 + MARGIN, BOX[1] // 2 - MARGIN + 1, STEP):
            if any(_inside(x, y, coast) for coast in lands):
                places.append(((x, y), _to_coast(x, y, coasts)))
    return places


def _spread(places, count):
    """Each next place the farthest from those chosen, starting at the one farthest south-west."""
    chosen = [min(places, key=lambda p: (p[0] + p[1], p))]
    gaps = [math.dist(p, chosen[0]) for p in places]
    while len(chosen) < count:
        far = max(range(len(places)), key=lambda i: (gaps[i], places[i]))
        chosen.append(places[far])
        gaps = [min(gap, math.dist(p, places[far])) for gap, p in zip(gaps, places)]
    return chosen


def _length(path):
    return sum(math.dist(a, b) for a, b in zip(path, path[1:]))


def _walk(points):
    """An open path through every point: nearest neighbours from the south-west, then untangled."""
    path = [min(points, key=lambda p: (p[0] + p[1], p))]
    rest = [p for p in points if p != path[0]]
    while rest:
        near = min(rest, key=lambda p: (math.dist(p, path[-1]), p))
        path.append(near)
        rest.remove(near)
    better = True
    while better:
        better = False
        for i in range(1, len(path) - 1):
            for j in range(i + 1, len(path)):
                turned = path[:i] + path[i:j + 1][::-1] + path[j + 1:]
                if _length(turned) < _length(path) - 1e-6:
                    path, better = turned, True
    return path


def fight_places(continent_id, count):
    """The board positions of fights 1 to count, in order."""
    def room(points):
        return min(math.dist(a, b) for i, a in enumerate(points) for b in points[i + 1:])

    places = inland(continent_id)
    tries = [_spread([p for p, reach in places if reach >= clearance], count) for clearance in CLEARANCES]
    roomy = [points for points in tries if room(points) >= ROOM]
    points = roomy[0] if roomy else max(tries, key=room)
    return [(round(x), round(y)) for x, y in _walk(points)]
