"""Gathers what the drawing modules publish. A module takes part by defining `publish(catalog)`."""

import importlib
from collections import defaultdict
from pathlib import Path
from typing import NamedTuple
from xml.sax.saxutils import quoteattr

ART = Path(__file__).resolve().parent.parent


class Sprite(NamedTuple):
    name: str
    body: str
    bounds: tuple  # left, top, right, bottom, in the drawing's own coordinates
    anchored: bool = False  # the drawing's origin is the pivot, instead of the middle of the bounds
    border: tuple = None  # left, bottom, right, top of a nine-slice
    scale: float = 1  # drawing units per stored pixel: soft pictures are stored small
    opaque: bool = False  # fills its bounds, so its edges are carried on into the padding
    pale: bool = False  # white without an outline, so the clear pixels around it must be white too
    # A convex polygon, in the drawing's own coordinates, outside which the drawing is clear: a beam of light that
    # fills a small part of its bounds. What lies outside it does not change when the sprite moves.
    reach: tuple = None


def centred(width, height=None):
    height = height or width
    return -width / 2, -height / 2, width / 2, height / 2


def element(tag, children=(), **attributes):
    """An XML element. Tuples become lists of numbers, None is left out, and `with_` is written `with`."""
    def spell(value):
        if isinstance(value, (tuple, list)):
            return " ".join(map(spell, value))
        if isinstance(value, bool):
            return str(value).lower()
        return value if isinstance(value, str) else f"{round(value, 5):g}"

    head = tag + "".join(f" {key.rstrip('_')}={quoteattr(spell(value))}"
                         for key, value in attributes.items() if value is not None)
    inside = "".join(f"  {row}\n" for child in children for row in child.splitlines())
    return f"<{head}>\n{inside}</{tag}>" if inside else f"<{head}/>"


def bone(name, parent=None, **pose):
    """As everywhere in the scene, y points up and angles turn counter-clockwise."""
    return element("Bone", name=name, parent=parent, **pose)


def channel(bone_name, moved, keys, ease="InOutSine"):
    """`keys` maps seconds to values."""
    spelt = " ".join(f"{round(time, 3):g}:{round(value, 3):g}" for time, value in sorted(dict(keys).items()))
    return element("Channel", bone=bone_name, property=moved, ease=ease, keys=spelt)


def animation(name, duration, channels):
    return element("Animation", channels, name=name, duration=duration)


class Catalog:
    def __init__(self):
        self.atlases = defaultdict(list)
        self.documents = {}
        self.pictures = {}
        self._names = set()

    def sprite(self, atlas, name, body, bounds, **options):
        """Adds a sprite, with the options of `Sprite`, and returns its name."""
        if name in self._names:
            raise ValueError(f"two sprites are named {name}")
        self._names.add(name)
        self.atlases[atlas].append(Sprite(name, body, bounds, **options))
        return name

    def skeleton(self, name, bones, animations):
        self.documents[f"Skeletons/{name}.xml"] = element("Skeleton", [*bones, *animations])

    def prefab(self, name, root):
        self.documents[f"Prefabs/{name}.xml"] = root

    def picture(self, file, svg):
        """A PNG of its own, outside the atlases."""
        self.pictures[file] = svg


def sources():
    return sorted(file for file in ART.rglob("*.py") if file.relative_to(ART).parts[0] != "sound")


def collect():
    catalog = Catalog()
    for file in sources():
        if "\ndef publish(" in file.read_text(encoding="utf-8"):
            importlib.import_module(".".join(file.relative_to(ART).with_suffix("").parts)).publish(catalog)
    return catalog
