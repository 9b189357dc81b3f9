"""The mine's layer files, decoded here independently of the writer, and the layer sources as the mine needs them."""
import pathlib
import struct
import unittest
import zlib

import numpy

from compiler import mines, voxelbuild
from compiler.writers import itemlist, mininglayer

SOURCE = pathlib.Path(__file__).resolve().parents[2] / "content"


def decode(data: bytes):
    body = zlib.decompress(data)
    version, rows = body[0], struct.unpack_from(">i", body, 1)[0]
    return version, rows, body[5:]


class MiningLayerWriterTest(unittest.TestCase):
    def test_cells_run_from_the_top_row_down_then_x_then_z(self):
        box = voxelbuild.VoxelBox(2, 2, 3)
        box.set(1, 1, 2, 12)  # top row, last x, last z
        box.set(0, 0, 0, 13)  # bottom row, first cell
        crystals = numpy.zeros(box.tiles.shape, dtype=numpy.int64)
        crystals[0, 0, 0] = 7
        version, rows, cells = decode(mininglayer.encode(box, crystals, itemlist.encode([])))
        self.assertEqual((version, rows), (3, 2))
        self.assertEqual(struct.unpack_from(">hB", cells, 5 * 3), (12, 0))
        self.assertEqual(struct.unpack_from(">hB", cells, 6 * 3), (13, 7))
        (length,) = struct.unpack_from(">i", cells, 12 * 3)
        self.assertEqual(zlib.decompress(cells[12 * 3 + 4 : 12 * 3 + 4 + length])[:4], b"\0\0\0\0")

    def test_crystal_codes_outside_the_crystals_are_refused(self):
        box = voxelbuild.VoxelBox(1, 1, 1)
        with self.assertRaises(ValueError):
            mininglayer.encode(box, numpy.full((1, 1, 1), 3), itemlist.encode([]))


class MineSourcesTest(unittest.TestCase):
    def test_every_layer_record_has_a_source_and_the_surface_has_its_items(self):
        import json

        records = json.loads((SOURCE / "catalogues/miningLayers.json").read_text(encoding="utf-8"))
        sources = {path.stem for path in (SOURCE / mines.SOURCE_FOLDER).glob("*.py")}
        for record in records.values():
            self.assertIn(record["ViewId"], sources)
        blocks = voxelbuild.BlockTable(SOURCE)
        surface = mines._load(SOURCE, "mines/topsoil.py")
        dig = mines.LayerBuilder(voxelbuild.VoxelBox(64, 16, 64, blocks), numpy.random.default_rng(1))
        surface.layer(dig)
        placed = [item[0] for item in dig.items]
        for needed in ("world_item_spawn_point", "world_item_mine_extractor", "world_item_mine_upgrader",
                       "world_item_mine_area", "world_item_mine_location"):
            self.assertIn(needed, placed)
        # The pit opens onto the rock below.
        self.assertEqual(int(dig.box.tiles[32, 0, 32]), voxelbuild.EMPTY)

    def test_the_training_guide_stands_beyond_his_close_ups_from_the_arrival(self):
        # Vidor's farthest close-up puts the camera this far in front of him, towards the player who has just
        # arrived; the camera must stop short of the player's robot, which is up to a cell from its centre.
        close_up_reach = 72
        robot_half_width = 16
        cell_units = 16
        blocks = voxelbuild.BlockTable(SOURCE)
        meadow = mines._load(SOURCE, "mines/training_meadow.py")
        dig = mines.LayerBuilder(voxelbuild.VoxelBox(64, 16, 64, blocks), numpy.random.default_rng(1))
        meadow.layer(dig)
        spots = {item[0]: item[1] for item in dig.items}
        spawn = numpy.array(spots["world_item_spawn_point"][::2]) * cell_units
        guide = numpy.array(spots["world_item_anchor_character_position"][::2]) * cell_units
        self.assertGreater(numpy.linalg.norm(guide - spawn), close_up_reach + robot_half_width)


if __name__ == "__main__":
    unittest.main()
