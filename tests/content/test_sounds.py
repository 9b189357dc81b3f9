"""The synthesised sounds: gentle edges, no clipping, and loops that repeat without a click."""
import io
import json
import pathlib
import unittest
import wave

import numpy

from compiler import sounds

RECIPES = json.loads((pathlib.Path(__file__).parents[2] / "content" / sounds.RECIPE_FILE).read_text())["sounds"]
LOOPING = ("music",) + sounds.LOOPING_FAMILIES


class SoundRecipesTest(unittest.TestCase):
    def test_every_recipe_makes_a_gentle_sound_below_full_scale(self):
        for resource_id, recipe in RECIPES.items():
            samples = sounds.synthesise(resource_id, recipe)
            with self.subTest(resource_id):
                self.assertTrue(numpy.all(numpy.isfinite(samples)))
                self.assertLessEqual(numpy.max(numpy.abs(samples)), sounds.PEAK + 1e-9)
                self.assertGreater(numpy.sqrt(numpy.mean(samples**2)), 0.02, "audible")
                if recipe["family"] not in LOOPING:
                    self.assertLess(abs(samples[0]), 0.01, "a soft attack")
                    self.assertLess(abs(samples[-1]), 0.01, "a soft release")

    def test_loops_join_their_end_to_their_start(self):
        for resource_id, recipe in RECIPES.items():
            if recipe["family"] not in LOOPING:
                continue
            samples = sounds.synthesise(resource_id, recipe)
            usual_step = numpy.percentile(numpy.abs(numpy.diff(samples)), 99)
            with self.subTest(resource_id):
                self.assertLessEqual(abs(samples[0] - samples[-1]), usual_step)

    def test_siblings_differ_and_a_sound_is_the_same_every_build(self):
        first = sounds.synthesise("sound.mining.laser_1", RECIPES["sound.mining.laser_1"])
        again = sounds.synthesise("sound.mining.laser_1", RECIPES["sound.mining.laser_1"])
        sibling = sounds.synthesise("sound.mining.laser_2", RECIPES["sound.mining.laser_2"])
        self.assertTrue(numpy.array_equal(first, again))
        self.assertFalse(len(first) == len(sibling) and numpy.allclose(first, sibling))

    def test_the_file_is_16_bit_mono_wav(self):
        data = sounds.wav_bytes(numpy.array([0.0, 0.5, -0.5]))
        with wave.open(io.BytesIO(data)) as reader:
            self.assertEqual((reader.getnchannels(), reader.getsampwidth(), reader.getframerate()), (1, 2, sounds.RATE))
            self.assertEqual(numpy.frombuffer(reader.readframes(3), "<i2").tolist(), [0, 16384, -16384])


if __name__ == "__main__":
    unittest.main()
