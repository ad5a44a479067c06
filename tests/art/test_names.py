"""Every picture, skeleton and animation that the prefabs, the tables and the code ask for is one that art/ draws.

Names come from three places: sprite attributes of the prefabs (with the parameters of the kit's templates followed
through), names that the tables hold, and string literals of the code, where a name that is put together from a
prefix and a number is checked for every number that the tables give. The art is collected, not rendered.
"""

import re
import sys
import unittest
from collections import defaultdict
from pathlib import Path
from xml.etree import ElementTree

PROJECT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(PROJECT / "art"))

from pipeline.catalog import collect

CODE = PROJECT / "src" / "game"
PREFABS = PROJECT / "resources" / "Prefabs"
TABLES = PROJECT / "resources" / "XmlConfigs"
SPRITE_ATTRIBUTES = {"sprite", "icon", "iconOff", "sprites"}
PLACEHOLDER = re.compile(r"\{(\w+)\}")


def table_ids(table, tag, attribute="ID"):
    return sorted({row.get(attribute) for row in ElementTree.parse(TABLES / table).iter(tag)})


def numbered(*ranges):
    return [str(number) for numbers in ranges for number in numbers]


def code_text():
    return {file: file.read_text(encoding="utf-8") for file in sorted(CODE.rglob("*.[ch]*"))}


def drawn_elsewhere():
    """Names that docs/art.md lists as being drawn on another branch right now."""
    text = (PROJECT / "docs" / "art.md").read_text(encoding="utf-8")
    section = text.split("## Being drawn", 1)[1].split("\n## ", 1)[0] if "## Being drawn" in text else ""
    return set(re.findall(r"`([a-z][\w]*)`", section))


class Art:
    """What the art pipeline makes, collected once for all the tests."""
    catalog = None

    @classmethod
    def get(cls):
        if cls.catalog is None:
            catalog = collect()
            cls.catalog = catalog
            cls.sprites = {sprite.name for atlas in catalog.atlases.values() for sprite in atlas}
            cls.skeletons = {file[len("Skeletons/"):-4]: ElementTree.fromstring(xml)
                             for file, xml in catalog.documents.items() if file.startswith("Skeletons/")}
            cls.prefabs = {file[len("Prefabs/"):-4]: ElementTree.fromstring(xml)
                           for file, xml in catalog.documents.items() if file.startswith("Prefabs/")}
        return cls


def prefab_sprites(prefabs):
    """Maps each sprite name to the prefabs that use it. A template's parameters take every value that a use of the
    template passes, or its default; a value that is itself a parameter is followed up to the prefab that fills it."""
    templates = {}  # tag -> {parameter: default}
    uses = []  # (file, tag, attributes, parameters of the file's root)
    for file, root in prefabs.items():
        parameters = {key[6:]: value for key, value in root.attrib.items() if key.startswith("param.")}
        if parameters:
            templates[file.replace("/", ".")] = parameters
        for node in root.iter():
            uses.append((file, node.tag, node.attrib, parameters))

    values = defaultdict(set)  # (template tag, parameter) -> values
    for tag, parameters in templates.items():
        for name, default in parameters.items():
            values[tag, name].add(default)
    for _ in range(4):  # templates pass their parameters on to templates at most this deep
        for file, tag, attributes, _ in uses:
            for name in templates.get(tag, ()):
                if name in attributes:
                    values[tag, name] |= expand(attributes[name], file.replace("/", "."), values)

    used = defaultdict(set)
    for file, tag, attributes, _ in uses:
        for key, value in attributes.items():
            if key in SPRITE_ATTRIBUTES:
                for name in expand(value, file.replace("/", "."), values):
                    for sprite in name.split():
                        used[sprite].add(file)
    return used


def expand(value, template, values):
    """Every text that `value` can become in the prefab `template`; empty texts, which name nothing, are left out."""
    results = {value}
    for name in set(PLACEHOLDER.findall(value)):
        results = {result.replace("{%s}" % name, filled) for result in results
                   for filled in values.get((template, name), {""})}
    return {result for result in results if result and not PLACEHOLDER.search(result)}


def code_names(files):
    """Literal names that code passes to a sprite lookup, with the place of each."""
    found = {}
    calls = re.compile(r"(?:SetSprite|Sprites::Get|Sprites::Find)\(([^;]*)\)")
    for file, text in files.items():
        for number, row in enumerate(text.splitlines(), 1):
            argument = " ".join(calls.findall(row))
            for literal in re.findall(r'"(\w+)"', argument) + re.findall(r'"(icon_\w+)"', row):
                if not literal.endswith("_"):
                    found.setdefault(literal, f"{file.relative_to(PROJECT)}:{number}")
    return found


def code_prefixes(files):
    """Prefixes that code completes with a number: "avatar_" + std::to_string(id). Names of scene objects and text
    keys are no pictures."""
    pattern = re.compile(r'"([\w/]+_)"\s*\+\s*(?:std::to_string|rarity|holder->Name)')
    return {prefix for text in files.values() for row in text.splitlines() if not re.search(r"SetName\(|Localize", row)
            for prefix in pattern.findall(row)}


def animation_names(files):
    """The default animation names of each kind of animated figure, as the controllers spell them."""
    names = defaultdict(set)
    for file, text in files.items():
        for name in re.findall(r'\w+AnimationName = "(\w+)"', text):
            names[file.stem].add(name)
    return names


def moves(animation):
    """Whether some channel of the animation takes more than one value."""
    return any(len({key.split(":")[1] for key in channel.get("keys").split()}) > 1 for channel in animation.iter("Channel"))


class NamesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.art = Art.get()
        cls.code = code_text()
        cls.elsewhere = drawn_elsewhere()
        capos = table_ids("ManagerConfig.xml", "Manager", "ManagerID")
        enemies = sorted({enemy.get("ID") for table in TABLES.glob("*Config.xml")
                          for enemy in ElementTree.parse(table).iter("Enemy")})
        skills = sorted({skill.get("ID") for skill in ElementTree.parse(TABLES / "ManagerConfig.xml").iter("Skill")})
        businesses = table_ids("BusinessConfig.xml", "Business")
        cars = int(re.search(r"CAR_MODELS = (\d+)", cls.code[CODE / "city" / "Traffic.cpp"]).group(1))
        rarities = numbered(range(1, 4))
        # What each prefix is completed with. Code that puts together a new kind of name must be taught here.
        cls.completions = {
            "avatar_": capos + enemies, "manager_": capos, "skill_": skills, "icon_building_": businesses,
            "capo_theme_": rarities, "capo_frame_": rarities, "capo_frame_evolve_": rarities,
            "avatar_default_": rarities, "icon_star_": numbered(range(1, 7)), "frame_item_": numbered(range(5)),
            "frame_booster_": rarities, "booster_tier_": rarities, "booster_": numbered(range(1, 5)),
            "Prefabs/Building/Building_": businesses, "Prefabs/Car/Car_": numbered(range(1, cars + 1)),
            "Prefabs/Capo/FullCapo/FullCapo_": capos, "Prefabs/Capo/CapoFightBack_": capos,
            "Prefabs/Capo/CapoFightFront_": enemies, "CapoFightBack_": capos, "CapoFightFront_": enemies,
            "frame_open_safe_": rarities,
        }

    def missing(self, names, exists):
        return {name: where for name, where in names.items() if not exists(name) and name not in self.elsewhere}

    def test_prefabs_name_only_drawn_sprites(self):
        prefabs = {str(file.relative_to(PREFABS).with_suffix("")): ElementTree.parse(file).getroot()
                   for file in PREFABS.rglob("*.xml")}
        used = prefab_sprites({**prefabs, **self.art.prefabs})
        self.assertIn("button_green", used, "the kit's templates were not followed")
        self.assertEqual(self.missing(used, self.art.sprites.__contains__), {})

    def test_tables_name_only_drawn_sprites(self):
        used = {}
        for table in TABLES.glob("*Config.xml"):
            for row in ElementTree.parse(table).iter():
                for key, value in row.attrib.items():
                    if key.endswith("Icon") or key == "ImageName":
                        used.setdefault(value, f"{table.name} {row.tag} {key}")
        self.assertIn("icon_cash", used)
        self.assertEqual(self.missing(used, self.art.sprites.__contains__), {})

    def test_code_names_only_drawn_sprites(self):
        used = code_names(self.code)
        self.assertIn("txt_headshot", used)
        self.assertEqual(self.missing(used, self.art.sprites.__contains__), {})

    def test_every_name_that_code_puts_together_is_drawn(self):
        prefixes = code_prefixes(self.code)
        self.assertIn("avatar_", prefixes)
        self.assertLessEqual(prefixes, set(self.completions),
                             "a new kind of name: say here which numbers complete it")
        wanted = {prefix + suffix: prefix for prefix in prefixes & set(self.completions)
                  for suffix in self.completions[prefix]}
        def exists(name):
            if name.startswith("Prefabs/"):
                return name[len("Prefabs/"):] in self.art.prefabs
            if name.startswith("CapoFight"):
                return name in self.art.skeletons
            return name in self.art.sprites
        self.assertEqual(self.missing(wanted, exists), {})

    def test_figures_play_the_animations_that_code_names_and_they_move(self):
        names = animation_names(self.code)
        kinds = {"BuildingAnimationController": "Building_", "Traffic": "Car_",
                 "FighterAnimationController": "CapoFight", "SafeOpenAnimationController": "Safe"}
        self.assertEqual(set(names), set(kinds), "a new animated figure: say here which skeletons it drives")
        for controller, prefix in kinds.items():
            skeletons = {name: root for name, root in self.art.skeletons.items() if name.startswith(prefix)}
            self.assertTrue(skeletons, prefix)
            for skeleton, root in skeletons.items():
                played = {node.get("name"): node for node in root.iter("Animation")}
                self.assertLessEqual(names[controller], set(played), skeleton)
                for name in names[controller] - {"lock"}:  # a locked building stands still
                    self.assertTrue(moves(played[name]), f"{skeleton} {name} is still")

    def test_every_animation_moves_but_a_locked_building(self):
        still = {f"{name} {played.get('name')}" for name, root in self.art.skeletons.items()
                 for played in root.iter("Animation") if not moves(played)}
        self.assertEqual({entry for entry in still if not re.fullmatch(r"Building_\d+ lock", entry)}, set())

    def test_generated_prefabs_play_what_their_skeletons_hold(self):
        for file, root in self.art.prefabs.items():
            for node in root.iter():
                skeleton = node.get("skeleton")
                if skeleton is None:
                    continue
                self.assertIn(skeleton, self.art.skeletons, file)
                animation = node.get("animation")
                if animation:
                    held = {played.get("name"): played for played in self.art.skeletons[skeleton].iter("Animation")}
                    self.assertIn(animation, held, f"{file}: {skeleton}")
                    self.assertTrue(moves(held[animation]), f"{file}: {skeleton} {animation} is still")


class ReadingTest(unittest.TestCase):
    """The readers above, on small examples, so that a check that finds nothing cannot pass for one that passes."""

    def test_template_parameters_are_followed_through_two_templates(self):
        prefabs = {
            "Kit/Base": ElementTree.fromstring('<Button param.tint="green" sprite="button_{tint}"/>'),
            "Kit/Button": ElementTree.fromstring('<Kit.Base param.tint="blue" param.icon="" tint="{tint}">'
                                                 '<Image sprite="{icon}"/></Kit.Base>'),
            "Screen": ElementTree.fromstring('<Node><Kit.Button tint="red" icon="icon_gift"/><Kit.Base/></Node>'),
        }
        self.assertEqual(set(prefab_sprites(prefabs)), {"button_green", "button_blue", "button_red", "icon_gift"})

    def test_code_literals_and_prefixes(self):
        files = {PROJECT / "a.cpp": 'mark.SetSprite(b ? "txt_dodge" : "seat_capo");\n'
                                    'Find<Image>("Face").SetSprite("manager_" + std::to_string(id));\n'
                                    'AddLine("Cash", "icon_cash");\n'
                                    'row.SetName("Capo_" + std::to_string(id));\n'}
        self.assertEqual(set(code_names(files)), {"txt_dodge", "seat_capo", "icon_cash"})
        self.assertEqual(code_prefixes(files), {"manager_"})


if __name__ == "__main__":
    unittest.main()
