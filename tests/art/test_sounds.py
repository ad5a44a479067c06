"""Every clip that the game names, as the build made it: there, heard, clean, and level with the others."""

import array
import math
import re
import statistics
import subprocess
import unittest
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]
SOUNDS = PROJECT / "build" / "assets" / "Sounds"
NAMES = PROJECT / "src" / "game" / "core" / "config" / "ConstAudio.h"
RATE = 44100

FULL_SCALE_DB = -0.5  # A peak above this is clipped, or would be after the decoder's overshoot.
SILENT_DB = -45  # A clip whose level stays below this is not heard over a phone's speaker.
EFFECT_SECONDS = 3.0
EFFECT_SPREAD_DB = 4  # How far an effect's loudness may lie from the others' median.
TRACK_SECONDS = 90  # Shorter, and a tune heard for an hour of play repeats too often.
SEAM_SECONDS = 0.25
SEAM_DROP_DB = 15  # A rest in the tune is quieter than its bars by less; a gap in the loop by much more.


def clips():
    """The clips of ConstAudio: effects are SOUND_, tracks MUSIC_."""
    found = re.findall(r'(SOUND|MUSIC)_\w+ = "(\w+)"', NAMES.read_text())
    return [name for kind, name in found if kind == "SOUND"], [name for kind, name in found if kind == "MUSIC"]


def decode(name):
    """The clip as mono samples of -1 to 1."""
    raw = subprocess.run(["sox", str(SOUNDS / f"{name}.ogg"), "-t", "f32", "-c", "1", "-r", str(RATE), "-"],
                         capture_output=True, check=True).stdout
    return array.array("f", raw)


def decibels(level):
    return 20 * math.log10(max(level, 1e-9))


def rms(samples):
    return math.sqrt(sum(value * value for value in samples) / max(1, len(samples)))


def loudness(samples, seconds=0.1):
    """The level of the loudest moment: the RMS of the loudest window, stepping by half a window."""
    window = int(RATE * seconds)
    return max(decibels(rms(samples[at:at + window])) for at in range(0, max(1, len(samples) - window // 2), window // 2))


def largest_step(samples):
    return max(abs(b - a) for a, b in zip(samples, samples[1:]))


class SoundTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.effects, cls.tracks = clips()
        missing = [name for name in cls.effects + cls.tracks if not (SOUNDS / f"{name}.ogg").exists()]
        if missing:
            raise AssertionError(f"no clip in {SOUNDS} for {missing}: build the assets")
        cls.samples = {name: decode(name) for name in cls.effects}

    def test_the_game_names_its_effects_and_tracks(self):
        self.assertEqual(len(self.effects), 22)
        self.assertEqual(len(self.tracks), 6)

    def test_effects_are_short_heard_unclipped_and_fade_out(self):
        for name, samples in self.samples.items():
            with self.subTest(name):
                self.assertLessEqual(len(samples) / RATE, EFFECT_SECONDS)
                self.assertGreater(loudness(samples), SILENT_DB)
                self.assertLess(decibels(max(map(abs, samples))), FULL_SCALE_DB)
                # Its last hundredth of a second is far below its loudest moment: it ends, and is not cut off.
                self.assertLess(decibels(rms(samples[-RATE // 100:])), loudness(samples) - 30)

    def test_effects_are_level_with_each_other(self):
        levels = {name: loudness(samples) for name, samples in self.samples.items()}
        middle = statistics.median(levels.values())
        for name, level in levels.items():
            with self.subTest(name):
                self.assertAlmostEqual(level, middle, delta=EFFECT_SPREAD_DB)

    def test_tracks_last_loop_cleanly_and_stay_heard_unclipped(self):
        for name in self.tracks:
            with self.subTest(name):
                samples = decode(name)
                self.assertGreaterEqual(len(samples) / RATE, TRACK_SECONDS)
                self.assertLess(decibels(max(map(abs, samples))), FULL_SCALE_DB)
                # No stretch of four seconds falls silent.
                window = 4 * RATE
                quietest = min(rms(samples[at:at + window]) for at in range(0, len(samples) - window, window))
                self.assertGreater(decibels(quietest), SILENT_DB)
                # Where the end joins the start, the wave steps no further than it does just before and after, and
                # the band plays on: neither side of the seam drops out of the tune's usual level.
                seam = int(RATE * SEAM_SECONDS)
                head, tail = samples[:seam], samples[-seam:]
                around = max(largest_step(head), largest_step(tail))
                self.assertLessEqual(abs(head[0] - tail[-1]), around, "a click where the loop joins")
                usual = statistics.median(decibels(rms(samples[at:at + seam])) for at in range(0, len(samples), seam))
                for side, part in (("end", tail), ("start", head)):
                    self.assertGreater(decibels(rms(part)), usual - SEAM_DROP_DB, f"the {side} drops out")


if __name__ == "__main__":
    unittest.main()
