"""Mining layer files, version 3: one zlib stream of a version byte, the int32 number of rows, then for each row from
the top down, each x and each z, the int16 tile code and the byte crystal code of the cell (0 none, else 5 to 20),
then the int32 length of the layer's placed-item list and the list itself. The items' rows count from the layer's
bottom row, so that one layer file can lie at any depth of the mine.
"""
import struct
import zlib

import numpy as np

VERSION = 3
FIRST_CRYSTAL_CODE = 5
LAST_CRYSTAL_CODE = 20


def encode(box, crystals, item_list: bytes) -> bytes:
    """A layer of a voxel box and its crystal codes (an array of the box's shape, indexed x, y, z)."""
    crystals = np.asarray(crystals, dtype=np.int64)
    if crystals.shape != box.tiles.shape:
        raise ValueError("the crystals need one code a cell")
    placed = crystals[crystals != 0]
    if placed.size and (placed.min() < FIRST_CRYSTAL_CODE or placed.max() > LAST_CRYSTAL_CODE):
        raise ValueError("crystal codes lie from 5 to 20")
    if box.tiles.min() < 0 or box.tiles.max() > 0x7FFF:
        raise ValueError("tile codes are positive int16")
    # Rows from the top down, then x, then z.
    tiles = box.tiles[:, ::-1, :].transpose(1, 0, 2)
    codes = crystals[:, ::-1, :].transpose(1, 0, 2)
    cells = np.zeros(tiles.shape, dtype=[("tile", ">i2"), ("crystal", "u1")])
    cells["tile"] = tiles
    cells["crystal"] = codes
    body = bytes([VERSION]) + struct.pack(">i", box.height) + cells.tobytes()
    body += struct.pack(">i", len(item_list)) + item_list
    return zlib.compress(body)
