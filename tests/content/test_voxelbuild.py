"""The voxel-building vocabulary and the chunk-data writer, checked against the layout the client reads."""
import pathlib
import struct
import unittest
import zlib

from compiler.voxelbuild import BlockTable, VoxelBox
from compiler.writers import chunkdata

SOURCE = pathlib.Path("content")


def read_chunk_data(data: bytes):
    """An independent reader of the written layout: sizes, heights and per chunk its four channels."""
    raw = zlib.decompress(data)
    width, height, depth, size = raw[0], raw[1], raw[2], raw[3]
    position = 4
    (length,) = struct.unpack_from(">i", raw, position)
    position += 4
    (count,) = struct.unpack_from(">i", raw, position)
    heights = list(struct.unpack_from(f">{count}h", raw, position + 4))
    position += length
    (chunks,) = struct.unpack_from(">h", raw, position)
    position += 2
    records = []
    for _ in range(chunks):
        blocks = []
        for _block in range(4):
            (length,) = struct.unpack_from(">i", raw, position)
            blocks.append(raw[position + 4 : position + 4 + length])
            position += 4 + length
        (cells,) = struct.unpack_from(">i", blocks[0], 0)
        tiles = struct.unpack_from(f">{cells}h", blocks[0], 4)
        colors = struct.unpack_from(f">{cells}i", blocks[3], 0)
        records.append((tiles, blocks[1], blocks[2], colors))
    return (width, height, depth, size), heights, records


class VoxelBuildTest(unittest.TestCase):
    def setUp(self):
        self.blocks = BlockTable(SOURCE)

    def test_written_cells_land_where_the_client_reads_them(self):
        world = VoxelBox.of_chunks(2, 1, 2, self.blocks)
        world.set(17, 3, 2, "block_brick", color=0xFF8800)
        world.ramp((1, 2, 30), "front", "block_stone")
        world.set(5, 9, 5, "block_flower_patch", rotation=7)
        (sizes, heights, records) = read_chunk_data(chunkdata.encode(world))
        self.assertEqual(sizes, (2, 1, 2, 16))
        self.assertEqual(len(records), 4)
        brick = records[1]  # chunk (1, 0, 0)
        cell = 2 * 256 + 3 * 16 + 1
        self.assertEqual(brick[0][cell], self.blocks.tile("block_brick"))
        self.assertEqual(brick[3][cell], 0xFF8800)
        ramp = records[2]  # chunk (0, 0, 1)
        cell = 14 * 256 + 2 * 16 + 1
        self.assertEqual((ramp[1][cell], ramp[2][cell]), (34, 1))
        # The flower's forced billboard shape comes with rotation 0, and it leaves the height map alone.
        flower = records[0][0][5 * 256 + 9 * 16 + 5]
        self.assertEqual(records[0][1][5 * 256 + 9 * 16 + 5], 0)
        self.assertEqual(records[0][2][5 * 256 + 9 * 16 + 5], 3)
        self.assertEqual(flower, self.blocks.tile("block_flower_patch"))
        self.assertEqual(heights[5 * 32 + 5], 0)
        self.assertEqual(heights[17 * 32 + 2], 3)

    def test_builders_and_the_height_map(self):
        world = VoxelBox.of_chunks(1, 1, 1, self.blocks)
        world.terrain(lambda x, z: 2 + (x > 7), "block_grass", "block_dirt")
        world.smooth_steps("block_grass")
        self.assertEqual(world.get(7, 3, 4)[2:], (31, 1))  # rises toward +x, the higher side
        world.hollow_box((1, 3, 1), (4, 5, 4), "block_brick")
        self.assertEqual(world.get(2, 4, 2)[0], 0)
        self.assertEqual(world.height_map()[1, 1], 5)
        self.assertGreater(world.count(), 16 * 16 * 3)

    def test_data_it_cannot_hold_is_refused(self):
        with self.assertRaises(ValueError):
            chunkdata.encode(VoxelBox(10, 16, 16, self.blocks))
        big = VoxelBox.of_chunks(1, 1, 1, self.blocks)
        big.tiles[0, 0, 0] = 40000
        with self.assertRaises(ValueError):
            chunkdata.encode(big)
        with self.assertRaises(KeyError):
            big.set(0, 0, 0, "block_that_is_not")


if __name__ == "__main__":
    unittest.main()


class PrefabAndBlobWritersTest(unittest.TestCase):
    def test_prefab_data_keeps_the_box_around_the_blocks_and_its_anchor(self):
        from compiler.writers import prefabdata
        blocks = BlockTable(pathlib.Path("content"))
        box = VoxelBox(8, 8, 8, blocks)
        box.set(1, 0, 4, "block_plain")
        box.set(0, 2, 0, "block_stone", rotation=4)
        raw = zlib.decompress(prefabdata.encode(box, prefabdata.LEGACY_VERSION))
        size, base, corrected = struct.unpack(">iii", raw[:12])
        self.assertEqual((size & 0xFF, size >> 8 & 0xFF, size >> 16 & 0xFF), (2, 3, 5))
        self.assertEqual((base & 0xFF, base >> 8 & 0xFF, base >> 16 & 0xFF), (1, 0, 4))
        self.assertEqual(corrected, base)
        self.assertEqual(len(raw), 12 + 30 * (1 + 1 + 1 + 4))
        self.assertEqual(prefabdata.encode(VoxelBox(2, 2, 2, blocks)), b"")

    def test_item_lists_and_world_blobs_frame_their_records(self):
        from compiler.writers import contentblob, itemlist
        records = [itemlist.record("world_item_spawn_point", 1, (4, 3, 26), [(4, 3, 26)])]
        raw = zlib.decompress(itemlist.encode(records))
        count, total = struct.unpack(">ii", raw[:8])
        self.assertEqual(count, 1)
        self.assertEqual(total, len(raw) - 8)
        blob = zlib.decompress(contentblob.world(b"chunks", itemlist.encode(records), "world_layout_01"))
        self.assertEqual(blob[0], contentblob.VERSION)
        self.assertEqual(blob[1], 0)
        self.assertEqual(struct.unpack(">i", blob[2:6])[0], len(b"chunks"))
