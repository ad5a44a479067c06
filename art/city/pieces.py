"""The sprites and small skeletons that streets are put together from, and the means to place them."""

from city import furniture
from city.backdrop import HOUSES
from city.iso import *
from city.plan import COLUMN_PITCH, PIXELS_PER_UNIT
from pipeline.catalog import animation, bone, centred, channel, element

# Everything that is sorted by depth shares one page, so that it draws in one call.
PAGE, GROUND_PAGE = "street", "ground"
LOT = COLUMN_PITCH
ROAD = 170
# A block holds two lots. Its edges, from the middle of the first:
BLOCK_START, BLOCK_FRONT = -185, -145
BLOCK_LENGTH, BLOCK_DEPTH = 2 * LOT - ROAD, LOT - ROAD

STANDING = {
    "lamp": (furniture.lamp(), (-52, -148, 52, 8)),
    "lantern": (furniture.paper_lantern(), (-54, -122, 54, 8)),
    "globes": (furniture.globe_lamp(), (-54, -144, 54, 8)),
    "tree": (furniture.tree(), (-46, -102, 46, 20)),
    "maple": (furniture.tree("#D9803A"), (-46, -102, 46, 20)),
    "cherry": (furniture.tree("#F08CB8"), (-46, -102, 46, 20)),
    "fir": (furniture.fir(), (-44, -116, 42, 20)),
    "palm": (furniture.palm(), (-52, -144, 60, 18)),
    "barrels": (furniture.barrels(), (-58, -56, 38, 24)),
    "crates": (furniture.crates(), (-62, -82, 54, 28)),
    "bench": (furniture.bench(), (-44, -54, 42, 22)),
    "hydrant": (furniture.hydrant(), (-18, -32, 16, 10)),
    "kiosk": (furniture.news_stand(), (-64, -88, 62, 28)),
    "fountain": (furniture.fountain(), (-84, -62, 84, 42)),
    "jet": (furniture.fountain_jet(), (-36, -72, 36, 4)),
    "statue": (furniture.statue(), (-70, -140, 64, 36)),
    "gate": (furniture.moon_gate(), (-68, -136, 68, 30)),
    "snowman": (furniture.snowman(), (-46, -106, 42, 20)),
    "crane": (furniture.crane(), (-52, -184, 104, 22)),
    "wheel_stand": (furniture.wheel_stand(), (-78, -112, 62, 32)),
    "wheel": (furniture.big_wheel(), centred(204)),
    "boat": (furniture.boat(), (-116, -88, 116, 60)),
}


def paving(length, depth):
    """Pale, to be tinted."""
    joints = each(lambda a: f"M{a} 3V{depth - 3}", range(40, length - 10, 40)) + each(
        lambda b: f"M3 {b}H{length - 3}", range(40, depth - 10, 40))
    worn = each(lambda i: rect(40 + i * 7 % (length // 40 - 2) * 40, i * i % (depth // 40) * 40, 40, 40, INK, opacity=.06),
                range(length // 30))
    return floor(rect(-7, -7, length + 7, depth + 7, "#3A3658", 20) + rect(-5, -5, length + 5, depth + 5, "#8886A0", 20)
                 + rect(0, 0, length, depth, "#C8C8D0", 18, 3, 1, WHITE) + worn + line(joints, INK, 1.3, .2))


def road_markings():
    """Of the avenue along the front of a block."""
    cobbles = each(lambda i: rect(i * 137 % BLOCK_LENGTH, -ROAD + 8 + i * 61 % (ROAD - 34), 18, 9, "#8C8CD0", 3, opacity=.13),
                   range(70))
    dashes = each(lambda a: rect(a, -ROAD / 2 - 4, 38, 5, "#E9C873", opacity=.65), range(94, BLOCK_LENGTH - 100, 76))
    zebras = each(lambda a, b: rect(a, b, 42, 11, "#D9D6F0", opacity=.55),
                  [(a, b) for a in (14, BLOCK_LENGTH - 56) for b in range(-ROAD + 14, -20, 23)])
    return floor(cobbles + dashes + zebras + circle(560, -126, 15, "#1D1C3A", 2, 1, "#4B4A78"))


def quay():
    """One lot's length of it, with the road on its far side."""
    bollards = each(lambda a: at(cylinder(6, 12, "#39405E", outline=2), a, -44), range(45, LOT, 90))
    return floor(rect(0, -84, LOT + 2, 30, "#4A4A70") + rect(0, -58, LOT + 2, 58, "#C8C8D0")
                 + line(f"M0 0H{LOT}M0-58H{LOT}", INK, 3)
                 + line(each(lambda a: f"M{a} -58V0", range(0, LOT, 45)), INK, 1.5, .25)) + bollards


def publish_ground(catalog):
    def flat(name, body, bounds, **options):
        catalog.sprite(GROUND_PAGE, f"street_{name}", body, bounds, anchored=True, **options)

    flat("fill", rect(-50, -50, 100, 100, WHITE), centred(100), opaque=True)
    flat("block", paving(BLOCK_LENGTH, BLOCK_DEPTH), (-376, -644, 916, 12))
    flat("markings", road_markings(), (0, -460, 1084, 90))
    flat("quay", quay(), (-6, -278, 632, 48))
    flat("lawn", furniture.lawn(), centred(410, 210))
    flat("snow", furniture.lawn("#B8C4EC"), centred(410, 210))
    flat("pool", glow(0, 0, 100, 52, AMBER, .5), centred(200, 104), scale=2)
    flat("ripples", furniture.ripples(), centred(300, 140))


def publish_life(catalog):
    for number, figure in enumerate(furniture.PEOPLE):
        sprite = catalog.sprite(PAGE, f"street_person_{number}", figure, (-20, -64, 18, 8), anchored=True)
        steps = {i / 4: 3 * (i % 2) for i in range(49)}
        catalog.skeleton(f"Passerby_{number}", [bone("walker"), bone("body", "walker", sprite=sprite)], [
            animation("chat", 3, [channel("body", "rotation", {0: -3, 1.5: 3, 3: -3}),
                                  channel("body", "y", {0: 0, .2: 3, .4: 0, .6: 3, .8: 0, 3: 0})]),
            animation("stroll", 12, [channel("walker", "x", {0: -60, 6: 60, 12: -60}, "Linear"),
                                     channel("walker", "y", {0: -30, 6: 30, 12: -30}, "Linear"),
                                     channel("walker", "scaleX", {0: 1, 6: -1, 12: 1}, "Step"),
                                     channel("body", "y", steps)])])
    catalog.sprite(PAGE, "street_searchlight", furniture.searchlight(), (-64, -620, 64, 0), anchored=True, scale=3,
                   reach=furniture.SEARCHLIGHT)
    swaying = {
        "Fountain": ([bone("basin", sprite="street_fountain"), bone("jet", pos=(0, 16), sprite="street_jet")],
                     1, [channel("jet", "scaleY", {0: 1, .5: 1.15, 1: 1})]),
        "Boat": ([bone("hull", sprite="street_boat")],
                 4, [channel("hull", "rotation", {0: -2, 2: 2, 4: -2}), channel("hull", "y", {0: 0, 1: 4, 3: -4, 4: 0})]),
        "Ripples": ([bone("crests", sprite="street_ripples")],
                    5, [channel("crests", "x", {0: -12, 2.5: 12, 5: -12}), channel("crests", "alpha", {0: 1, 2: .4, 5: 1})]),
        "Searchlight": ([bone("beam", sprite="street_searchlight")], 9, [channel("beam", "rotation", {0: -24, 4.5: 24, 9: -24})]),
    }
    for name, (bones, seconds, channels) in swaying.items():
        catalog.skeleton(name, bones, [animation("idle", seconds, channels)])


def publish(catalog):
    publish_ground(catalog)
    publish_life(catalog)
    for name, (body, bounds) in STANDING.items():
        catalog.sprite(PAGE, f"street_{name}", body, bounds, anchored=True)
    for name, body in HOUSES.items():
        top = -510 if name == "tower_1" else -440
        catalog.sprite(PAGE, f"street_{name}", group(body, -15, 107), (-234, top + 107, 234, 122), anchored=True, scale=1.3)


class Layout:
    """Collects a scene's pieces by their place on the ground, and leaves out those that nobody can see."""

    def __init__(self, origin, reach):
        self.origin, self.reach = origin, reach  # pixels: where (0, 0) of the ground is; the half size of the view
        self.flat, self.standing = [], []

    def pixels(self, a, b):
        return self.origin[0] + a - b, self.origin[1] + (a + b) / 2

    def position(self, a, b):
        return tuple(value / PIXELS_PER_UNIT for value in self.pixels(a, b))

    def sees(self, a, b, margin):
        return all(abs(value) < reach + margin for value, reach in zip(self.pixels(a, b), self.reach))

    def fill(self, color, a=0, b=0, size=(60, 60), rotation=None):
        self.flat.append(element("SpriteRenderer", sprite="street_fill", color=color, pos=self.position(a, b), scale=size,
                                 rotation=rotation))

    def lay(self, name, a, b, margin=220, **attributes):
        if self.sees(a, b, margin):
            self.flat.append(element("SpriteRenderer", sprite=f"street_{name}", pos=self.position(a, b), **attributes))

    def depth(self, a, b):
        """The drawing order of what stands at (a, b): by the distance across the avenues, further off first.

        The buildings of the street take theirs by the same rule from their place, y - x / 2 in pixels, and each lane
        of cars from the line that it drives along, so that the three sort among each other."""
        x, y = self.pixels(a, b)
        return -round(y - x / 2)

    def add(self, tag, a, b, margin=160, children=(), **attributes):
        if self.sees(a, b, margin):
            self.standing.append((self.depth(a, b), tag, children, {"pos": self.position(a, b), **attributes}))

    def stand(self, name, a, b, margin=160, **attributes):
        self.add("SpriteRenderer", a, b, margin, sprite=f"street_{name}", **attributes)

    def animate(self, skeleton, a, b, playing="idle", margin=160, **attributes):
        self.add("SkeletonAnimation", a, b, margin, skeleton=skeleton, animation=playing, **attributes)

    def lamp(self, name, a, b, scale=None):
        self.lay("pool", a, b, scale=scale)
        self.stand(name, a, b, scale=scale)

    def monument(self, name, a, b):
        if name == "fountain":
            self.animate("Fountain", a, b)
        elif name == "crane":
            # Smaller, and a little to the left, so that its jib keeps within the gap between the buildings either side.
            self.stand(name, a - 8, b + 8, 260, scale=(.8, .8))
        elif name == "wheel":
            wheel = element("SpriteRenderer", sprite="street_wheel", pos=(0, 1.04), with_="BallRotate")
            self.add("Node", a, b, 260, [wheel, element("SpriteRenderer", sprite="street_wheel_stand")])
        else:
            self.stand(name, a, b, 260)

    def far_to_near(self):
        """Each piece carries its depth, so that buildings and cars are sorted among them."""
        return [element(tag, children, **attributes, order=order)
                for order, tag, children, attributes in sorted(self.standing, key=lambda piece: piece[0])]
