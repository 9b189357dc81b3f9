"""Prefab data: the smallest box around the blocks of a `voxelbuild.VoxelBox` with every cell's channels and an
anchor cell, one zlib stream.

Three int32 words pack eight bits a field: the box's width, height and depth; the anchor relative to the built
box's origin; the anchor relative to the box's minimum corner. Then the tile codes of the box's cells (16 bits each
in version 3, one byte in the older layout of versions 0 to 2), their shapes (bytes), rotations (bytes) and colours
(int32), cells listed with y outermost, then x, then z. The anchor is the first block met scanning y, then x, then
z upward. Cells that hold no block are written empty. The version travels beside the bytes.
"""
import struct
import zlib

import numpy as np

VERSION = 3
LEGACY_VERSION = 1
_FIELD_MAX = 255
_FIRST_BLOCK_TILE = 10
_MAX_TILE = {VERSION: 32767, LEGACY_VERSION: 255}


def _pack(x: int, y: int, z: int) -> int:
    return x | y << 8 | z << 16


def encode(box, version: int = VERSION) -> bytes:
    """The prefab data of the box's blocks; the anchor's base is relative to the box's own origin."""
    if version not in _MAX_TILE:
        raise ValueError(f"no prefab data writer for version {version}")
    blocks = np.argwhere(box.tiles >= _FIRST_BLOCK_TILE)
    if blocks.size == 0:
        return b""
    # The anchor: lowest y, then lowest x, then lowest z.
    anchor = tuple(int(v) for v in min(blocks.tolist(), key=lambda cell: (cell[1], cell[0], cell[2])))
    low = blocks.min(axis=0)
    high = blocks.max(axis=0)
    size = high - low + 1
    corrected = tuple(anchor[axis] - int(low[axis]) for axis in range(3))
    if max(size) > _FIELD_MAX or max(anchor) > _FIELD_MAX:
        raise ValueError("the prefab is larger than its header fields hold")
    sl = np.s_[low[0]:high[0] + 1, low[1]:high[1] + 1, low[2]:high[2] + 1]
    tiles = box.tiles[sl].copy()
    if int(tiles.max()) > _MAX_TILE[version]:
        raise ValueError("a tile code does not fit this version of prefab data")
    empty = tiles < _FIRST_BLOCK_TILE
    tiles[empty] = 0
    shapes = np.where(empty, 0, box.shapes[sl])
    rotations = np.where(empty, 0, box.rotations[sl])
    colors = np.where(empty, -1, box.colors[sl])
    # Cell order: y outermost, then x, then z.
    order = (1, 0, 2)
    out = bytearray(struct.pack(">iii", _pack(*(int(v) for v in size)), _pack(*anchor), _pack(*corrected)))
    tile_type = ">i2" if version == VERSION else "u1"
    out += tiles.transpose(order).astype(tile_type).tobytes()
    out += shapes.transpose(order).astype("i1").tobytes()
    out += rotations.transpose(order).astype("i1").tobytes()
    out += colors.transpose(order).astype(">i4").tobytes()
    return zlib.compress(bytes(out))
