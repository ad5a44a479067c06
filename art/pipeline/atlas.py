"""Packs sprites into pages, and describes the pages as SVG and as entries of Sprites.xml."""

import math
from typing import NamedTuple

from pen import WHITE, document, group, rect
from pipeline.catalog import element

PAGE_LIMIT = 2048
PADDING = 4  # on every side of every sprite; even, like all positions, so that the half-size page lines up
# In stored pixels, how far a sprite's reach lies out from its drawing's outline: the edge's smoothing and the filtering
# of the half-size page, which reach two of them, and as many again to spare.
REACH_MARGIN = 5


def stored_size(sprite):
    left, top, right, bottom = sprite.bounds
    return tuple(2 * math.ceil(extent / sprite.scale / 2) for extent in (right - left, bottom - top))


def cell_size(sprite):
    return tuple(extent + 2 * PADDING for extent in stored_size(sprite))


def cell(sprite, x, y):
    """The sprite and its padding, with the top left corner at x, y."""
    width, height = cell_size(sprite)
    drawing = group(group(sprite.body, -sprite.bounds[0], -sprite.bounds[1]), scale=1 / sprite.scale)
    under = ""
    if sprite.opaque:
        stretch = f"scale({width / (width - 2 * PADDING)} {height / (height - 2 * PADDING)})"
        under = f'<g transform="{stretch}">{drawing}</g>'
    elif sprite.pale:
        # Fully clear pixels come out black, and filtering would mix that into the edge.
        under = rect(0, 0, width, height, WHITE, opacity=.004)
    return f'<svg x="{x}" y="{y}" width="{width}" height="{height}">{under}{group(drawing, PADDING, PADDING)}</svg>'


def widened(polygon, distance):
    """The convex polygon with each side moved out by the distance."""
    count = len(polygon)
    turn = sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(polygon, polygon[1:] + polygon[:1]))
    sides = []
    for (x0, y0), (x1, y1) in zip(polygon, polygon[1:] + polygon[:1]):
        dx, dy = x1 - x0, y1 - y0
        length = math.hypot(dx, dy)
        out = (dy / length, -dx / length) if turn > 0 else (-dy / length, dx / length)
        sides.append(((x0 + out[0] * distance, y0 + out[1] * distance), (dx, dy)))
    corners = []
    for index in range(count):
        (px, py), (dx, dy) = sides[index - 1]
        (qx, qy), (ex, ey) = sides[index]
        along = ((qx - px) * ey - (qy - py) * ex) / (dx * ey - dy * ex)
        corners.append((px + dx * along, py + dy * along))
    return corners


def reach(sprite):
    """The sprite's reach, from its top left corner as a share of its stored size across and down."""
    width, height = (extent * sprite.scale for extent in stored_size(sprite))
    left, top = sprite.bounds[:2]
    return [((x - left) / width, (y - top) / height)
            for x, y in widened(list(sprite.reach), REACH_MARGIN * sprite.scale)]


def entry(sprite, x, y):
    width, height = stored_size(sprite)
    left, top = (edge / sprite.scale for edge in sprite.bounds[:2])
    return element("Sprite", name=sprite.name, rect=(x + PADDING, y + PADDING, width, height),
                   pivot=(-left / width, 1 + top / height) if sprite.anchored else None,
                   border=sprite.border and [side / sprite.scale for side in sprite.border],
                   scale=sprite.scale if sprite.scale != 1 else None, opaque=sprite.opaque or None,
                   reach=sprite.reach and [share for corner in reach(sprite) for share in corner])


class Page(NamedTuple):
    file: str
    placed: list  # sprite, x, y

    def size(self):
        return (max(x + cell_size(sprite)[0] for sprite, x, _ in self.placed),
                max(y + cell_size(sprite)[1] for sprite, _, y in self.placed))

    def svg(self):
        return document("".join(cell(*place) for place in self.placed), *self.size())

    def listing(self):
        return element("Atlas", [entry(*place) for place in self.placed], file=self.file, size=self.size())


def _take(free, width, height):
    """Cuts a cell out of the highest free rectangle that holds it, and returns its corner."""
    fitting = [space for space in free if space[2] >= width and space[3] >= height]
    if not fitting:
        return None
    x, y, room_x, room_y = space = min(fitting, key=lambda candidate: (candidate[1], candidate[0]))
    free.remove(space)
    free += [(x + width, y, room_x - width, height), (x, y + height, room_x, room_y - height)]
    return x, y


def pack(name, sprites):
    pages, spaces = [], []
    for sprite in sorted(sprites, key=lambda sprite: cell_size(sprite)[::-1], reverse=True):
        if max(cell_size(sprite)) > PAGE_LIMIT:
            raise ValueError(f"{sprite.name} is larger than a page: split it, or give it a scale")
        for page, free in zip(pages, spaces):
            if corner := _take(free, *cell_size(sprite)):
                page.placed.append((sprite, *corner))
                break
        else:
            spaces.append([(0, 0, PAGE_LIMIT, PAGE_LIMIT)])
            pages.append(Page(f"Atlases/{name}_{len(pages)}", [(sprite, *_take(spaces[-1], *cell_size(sprite)))]))
    return pages
