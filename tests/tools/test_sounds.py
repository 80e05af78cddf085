"""The game's baked sounds, and the faults that their sources can have."""

import re
import unittest
from pathlib import Path

from baking.fault import Fault
from baking.kinds import sounds
from baking.plan import SEARCH_PATHS
from baking.studio import measure

ROOT = Path(__file__).parents[2]
BAKED = ROOT / "build/assets"
SCORE = "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n"


class BakedSounds(unittest.TestCase):
    def test_each_decodes_and_is_neither_silent_nor_clipped(self):
        files = sorted(BAKED.rglob("*.mp3"))
        self.assertTrue(files)
        for file in files:
            with self.subTest(file.relative_to(BAKED)):
                levels = measure(file)
                self.assertLess(levels.peak, -1)
                self.assertGreater(levels.loudest, -36)
                if file.parent.name == "bg" or file.stem.endswith("_bg"):
                    self.assertGreater(levels.seconds, 30)
                    self.assertLess(levels.loudest, sounds.VOICE_LOUDEST_DB - 4)

    def test_each_that_the_game_names_is_baked(self):
        sources = [*(ROOT / "Classes").rglob("*.[hc]*"), *BAKED.rglob("*.csv")]
        texts = "\n".join(source.read_text() for source in sources)
        for name in set(re.findall(r'[",]([^",\n]*\w\.mp3)', texts)):
            with self.subTest(name):
                first = name.replace("%d", "1")
                self.assertTrue(any((BAKED / folder / first).is_file() for folder in SEARCH_PATHS))


class Sources(unittest.TestCase):
    def test_noise_is_the_same_every_time(self):
        recipe = {"synth": "0.1 whitenoise", "notes": "c"}
        self.assertEqual(sounds.make_effect(recipe), sounds.make_effect(recipe))

    def test_faults_are_reported(self):
        cases = [
            (sounds.make_tune, SCORE + "CDEF|GAB|c4|\n", "Bar"),
            (sounds.make_tune, SCORE.replace("Q:1/4=120\n", "") + "C4|\n", "tempo"),
            (sounds.make_effect, {"notes": "z4"}, "silent"),
            (sounds.make_effect, {"synth": "0.1 trumpet"}, "sox"),
            (sounds.make_effect, {}, "needs"),
        ]
        for make, source, expected in cases:
            with self.subTest(expected), self.assertRaisesRegex(Fault, expected):
                make(source)
