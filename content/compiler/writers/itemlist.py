"""Placed-item lists, version 2: one zlib stream of an int32 count, the int32 length of the record area, then the
records, each an int32 length and its tagged entries (a tag byte and its value). The version travels beside.
"""
import struct
import zlib

VERSION = 2

_CATALOG = 0
_UNIQUE_ID = 1
_ROTATION = 2
_GRID_POS = 3
_FACE = 4
_TILE_COUNT = 5
_CONNECTED_POS = 6
_SKIN = 7


def _text(value: str) -> bytes:
    raw = value.encode("utf-8")
    return struct.pack(">H", len(raw)) + raw


def record(catalog_id: str, unique_id: int, cell, cells, face: int = 32, rotation: int = 0, skin: int = -1,
           connected_to=None) -> bytes:
    """One placed item: its anchor cell and the cells it takes, absolute."""
    out = bytearray()
    out += bytes([_CATALOG]) + _text(catalog_id)
    out += bytes([_UNIQUE_ID]) + struct.pack(">i", unique_id)
    out += bytes([_SKIN]) + struct.pack(">i", skin)
    out += bytes([_ROTATION]) + struct.pack(">i", rotation)
    out += bytes([_GRID_POS]) + struct.pack(">iii", *cell)
    out += bytes([_FACE]) + struct.pack(">i", face)
    if cells:
        out += bytes([_TILE_COUNT]) + struct.pack(">i", len(cells))
        for taken in cells:
            out += struct.pack(">iii", *taken)
    if connected_to is not None and -1 not in connected_to:
        out += bytes([_CONNECTED_POS]) + struct.pack(">iii", *connected_to)
    return bytes(out)


def encode(records) -> bytes:
    area = b"".join(struct.pack(">i", len(item)) + item for item in records)
    return zlib.compress(struct.pack(">ii", len(records), len(area)) + area)
