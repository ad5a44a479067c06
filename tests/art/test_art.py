"""The picture pipeline, and the cast against the tables."""

import itertools
import random
import sys
import unittest
from pathlib import Path
from xml.etree import ElementTree

PROJECT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(PROJECT / "art"))

from people.cast import CAPO_RARITY, CAPOS, ENEMIES
from pipeline.atlas import entry, pack
from pipeline.catalog import Catalog, Sprite, collect

TABLES = PROJECT / "resources" / "XmlConfigs"


def numbers(node, attribute):
    return [float(number) for number in node.get(attribute).split()]


class AtlasTest(unittest.TestCase):
    def test_sprites_keep_apart_and_on_even_pixels_within_their_pages(self):
        dice = random.Random(1)
        sprites = [Sprite(str(i), "", (0, 0, dice.randint(1, 700), dice.randint(1, 700))) for i in range(150)]
        pages = [ElementTree.fromstring(page.listing()) for page in pack("test", sprites)]
        self.assertCountEqual([node.get("name") for page in pages for node in page], [s.name for s in sprites])
        for page in pages:
            width, height = numbers(page, "size")
            self.assertLessEqual(max(width, height), 2048)
            rects = [numbers(node, "rect") for node in page]
            for x, y, w, h in rects:
                self.assertTrue(4 <= x <= width - w - 4 and 4 <= y <= height - h - 4)
                self.assertEqual([x % 2, y % 2, w % 2, h % 2], [0, 0, 0, 0])
            for (x1, y1, w1, h1), (x2, y2, w2, h2) in itertools.combinations(rects, 2):
                self.assertGreaterEqual(max(x2 - x1 - w1, x1 - x2 - w2, y2 - y1 - h1, y1 - y2 - h2), 8)

    def test_pivot_counts_from_the_bottom_and_borders_in_stored_pixels(self):
        sprite = Sprite("a", "", (-20, -90, 60, 10), anchored=True, border=(8, 4, 12, 16), scale=2)
        node = ElementTree.fromstring(entry(sprite, 0, 0))
        self.assertEqual(numbers(node, "rect")[2:], [40, 50])
        self.assertEqual(numbers(node, "pivot"), [.25, .1])
        self.assertEqual(numbers(node, "border"), [4, 2, 6, 8])

    def test_a_reach_stands_its_margin_out_from_the_outline_as_a_share_of_the_stored_size(self):
        for corners in (((10, 5), (30, 5), (30, 15), (10, 15)), ((10, 15), (30, 15), (30, 5), (10, 5))):
            sprite = Sprite("r", "", (0, 0, 40, 20), scale=2, reach=corners)
            shares = numbers(ElementTree.fromstring(entry(sprite, 0, 0)), "reach")
            # Five stored pixels of two units each, out from every side; the stored size is 20 by 10.
            self.assertEqual(len(shares), 8)
            for index, (x, y) in enumerate(corners):
                self.assertAlmostEqual(shares[2 * index], (x + (10 if x > 20 else -10)) / 40)
                self.assertAlmostEqual(shares[2 * index + 1], (y + (10 if y > 10 else -10)) / 20)

    def test_oversized_sprites_and_names_used_twice_are_refused(self):
        self.assertRaises(ValueError, pack, "test", [Sprite("wide", "", (0, 0, 2048, 10))])
        catalog = Catalog()
        catalog.sprite("one", "twin", "", (0, 0, 2, 2))
        self.assertRaises(ValueError, catalog.sprite, "other", "twin", "", (0, 0, 2, 2))


class CastTest(unittest.TestCase):
    def test_the_cast_is_that_of_the_tables(self):
        managers = ElementTree.parse(TABLES / "ManagerConfig.xml").iter("Manager")
        self.assertEqual({int(row.get("ManagerID")): int(row.get("RarityType")) for row in managers}, CAPO_RARITY)
        tables = map(ElementTree.parse, TABLES.glob("*Config.xml"))
        fought = {int(enemy.get("ID")) for table in tables for enemy in table.iter("Enemy")}
        self.assertTrue(fought)
        self.assertLessEqual(fought, set(ENEMIES))

    def test_any_two_capos_can_be_told_apart(self):
        for (first, a), (second, b) in itertools.combinations(CAPOS.items(), 2):
            self.assertNotEqual((a.head, a.hair, a.hat), (b.head, b.hair, b.hat), f"capos {first} and {second}")


class SkeletonTest(unittest.TestCase):
    def test_skeletons_name_only_sprites_and_bones_that_exist(self):
        catalog = collect()
        sprites = {sprite.name for atlas in catalog.atlases.values() for sprite in atlas}
        skeletons = {file: xml for file, xml in catalog.documents.items() if file.startswith("Skeletons/")}
        self.assertTrue(skeletons)
        for file, xml in skeletons.items():
            root = ElementTree.fromstring(xml)
            bones = root.findall("Bone")
            named = {bone.get("parent") for bone in bones} | {channel.get("bone") for channel in root.iter("Channel")}
            self.assertLessEqual(named - {None}, {bone.get("name") for bone in bones}, file)
            self.assertEqual({bone.get("sprite") for bone in bones} - {None} - sprites, set(), file)


if __name__ == "__main__":
    unittest.main()
