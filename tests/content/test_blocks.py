"""The block atlases: as tall as the rows of tiles that the recipes draw, up to a square, so that a pack with more
tiles grows the atlases by rows."""
import json
import pathlib
import struct
import tempfile
import unittest
import zlib

from compiler import blocks


def atlas_size(path: pathlib.Path):
    """The width and height of a compiled ".imageC" picture."""
    return struct.unpack(">ii", zlib.decompress(path.read_bytes())[:8])


class BlockAtlasHeightTest(unittest.TestCase):
    def test_the_atlas_holds_the_rows_down_to_the_last_tile_up_to_a_square(self):
        # (tile indices of the recipes, the atlas's height)
        cases = [([0], 128), ([15], 128), ([16], 256), (list(range(134)) + [141], 1152), ([3, 255], 2048)]
        for indices, height in cases:
            with self.subTest(last=max(indices)):
                self.assertEqual(blocks.atlas_height({str(index): "plain" for index in indices}), height)

    def test_a_tile_past_the_square_is_refused(self):
        with self.assertRaisesRegex(ValueError, "tile 256"):
            blocks.atlas_height({"0": "plain", "256": "plain"})

    def test_both_atlases_are_as_tall_as_their_rows_of_tiles(self):
        for recipes, height in (({"0": "plain", "17": "brick"}, 256), ({"0": "plain", "200": "brick"}, 1664)):
            with self.subTest(height=height), tempfile.TemporaryDirectory() as folder:
                source, out = pathlib.Path(folder) / "source", pathlib.Path(folder) / "out"
                (source / "blocks").mkdir(parents=True)
                (source / blocks.RECIPE_FILE).write_text(json.dumps({"tiles": recipes}), encoding="utf-8")
                blocks.compile_atlases(source, out)
                for resource_id in (blocks.ATLAS_ID, blocks.LIGHT_ID):
                    picture = out / blocks.ATLAS_FOLDER / f"{resource_id}.imageC"
                    self.assertEqual(atlas_size(picture), (blocks.ATLAS_SIZE, height), resource_id)


if __name__ == "__main__":
    unittest.main()
