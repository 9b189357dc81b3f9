"""Chunk data, the stored form of a whole voxel world, in the layout the client reads as version 3.

One zlib stream over: the chunk counts along x, y and z and the cells a chunk edge, one byte each; the height block
(its int32 length, then int32 n and n signed 16-bit column heights, column x * depth + z); a signed 16-bit chunk
count; then per chunk, in the order cz * W * H + cy * W + cx, four blocks each preceded by its int32 length:
tiles (int32 cell count, then 16-bit codes), rotations (bytes), shapes (bytes) and colours (int32), cell
z * S * S + y * S + x. Every chunk and every cell is written, empty ones included. The version travels beside the
bytes: `VERSION`.
"""
import struct

import numpy as np

from compiler.writers import binary

VERSION = 3
_MAX_SIZE_BYTE = 127
_MAX_CHUNKS = 32767
_MAX_SHORT = 32767


def _block(body: bytes) -> bytes:
    return struct.pack(">i", len(body)) + body


def encode(box) -> bytes:
    """The chunk data of a `voxelbuild.VoxelBox` whose sides are whole chunks."""
    size = box.chunk_size
    chunks_x, chunks_y, chunks_z = box.chunks
    if (box.width, box.height, box.depth) != (chunks_x * size, chunks_y * size, chunks_z * size):
        raise ValueError("chunk data holds whole chunks: the box's sides must be multiples of its chunk edge")
    if max(chunks_x, chunks_y, chunks_z, size) > _MAX_SIZE_BYTE or chunks_x * chunks_y * chunks_z > _MAX_CHUNKS:
        raise ValueError("the world is larger than chunk data can say")
    if int(box.tiles.max(initial=0)) > _MAX_SHORT or int(box.tiles.min(initial=0)) < 0:
        raise ValueError("a tile code does not fit chunk data")
    heights = box.height_map()
    height_body = struct.pack(">i", heights.size) + heights.astype(">i2").tobytes()
    out = bytearray(bytes([chunks_x, chunks_y, chunks_z, size]))
    out += _block(height_body)
    out += struct.pack(">h", chunks_x * chunks_y * chunks_z)
    cells = size * size * size
    for cz in range(chunks_z):
        for cy in range(chunks_y):
            for cx in range(chunks_x):
                area = (slice(cx * size, (cx + 1) * size), slice(cy * size, (cy + 1) * size),
                        slice(cz * size, (cz + 1) * size))
                # Cell order x fastest, then y, then z: the transpose of the box's x, y, z axes.
                def ordered(channel, dtype):
                    return np.ascontiguousarray(channel[area].transpose(2, 1, 0)).astype(dtype).tobytes()
                out += _block(struct.pack(">i", cells) + ordered(box.tiles, ">i2"))
                out += _block(ordered(box.rotations, "i1"))
                out += _block(ordered(box.shapes, "i1"))
                out += _block(ordered(box.colors, ">i4"))
    return binary.deflate(bytes(out))
