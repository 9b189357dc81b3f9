"""Content blobs of worlds, prefabs and robots, version 1: one zlib stream of a version byte and tagged entries."""
import struct
import zlib

from compiler.writers import itemlist

VERSION = 1
_CHUNK_DATA_VERSION = 3
_PREFAB_DATA_VERSION = 3


def _text(value: str) -> bytes:
    raw = value.encode("utf-8")
    return struct.pack(">H", len(raw)) + raw


def _field(raw: bytes) -> bytes:
    return struct.pack(">i", len(raw)) + raw


def _colors(colors) -> bytes:
    if colors is None:
        return _field(b"")
    return _field(zlib.compress(struct.pack(">i", len(colors)) + b"".join(struct.pack(">I", c) for c in colors)))


def world(chunk_data: bytes, items: bytes, layout_id: str, floor_colors=None, sky_colors=None, skydome_id=0,
          landscape_id=0, fog_intensity=0, water_level=0, water_fog_color=0x00FFFF, music_id=0) -> bytes:
    """A world blob in the order the client's writer uses."""
    out = bytearray([VERSION])
    out += bytes([0]) + _field(chunk_data)
    out += bytes([1]) + struct.pack(">i", _CHUNK_DATA_VERSION)
    out += bytes([2]) + _field(items)
    out += bytes([3]) + struct.pack(">i", itemlist.VERSION)
    out += bytes([4]) + _text(layout_id)
    out += bytes([5]) + _colors(floor_colors)
    out += bytes([6]) + _colors(sky_colors)
    out += bytes([7]) + struct.pack(">i", skydome_id)
    out += bytes([11]) + struct.pack(">i", fog_intensity)
    out += bytes([12]) + struct.pack(">i", water_level)
    out += bytes([13]) + struct.pack(">i", water_fog_color)
    out += bytes([8]) + struct.pack(">i", landscape_id)
    out += bytes([9]) + _field(b"")
    out += bytes([10]) + _field(b"")
    out += bytes([15]) + struct.pack(">i", music_id)
    return zlib.compress(bytes(out))


def prefab(prefab_data: bytes, layout_id: str) -> bytes:
    out = bytearray([VERSION])
    out += bytes([0]) + _field(prefab_data)
    out += bytes([1]) + struct.pack(">i", _PREFAB_DATA_VERSION)
    out += bytes([2]) + _text(layout_id)
    return zlib.compress(bytes(out))


def vehicle(chunk_data: bytes, items: bytes, layout_id: str, chassis_id: str, chassis_skin_id: int,
            body_colors=None, weapon_colors=None) -> bytes:
    """A robot blob in the order the client's writer uses."""
    out = bytearray([VERSION])
    out += bytes([0]) + _field(chunk_data)
    out += bytes([1]) + struct.pack(">i", _CHUNK_DATA_VERSION)
    out += bytes([2]) + _field(items)
    out += bytes([3]) + struct.pack(">i", itemlist.VERSION)
    out += bytes([4]) + _text(layout_id)
    out += bytes([5]) + _colors(weapon_colors)
    out += bytes([6]) + _colors(body_colors)
    out += bytes([9]) + _field(b"")
    out += bytes([10]) + _field(b"")
    out += bytes([7]) + _text(chassis_id)
    out += bytes([8]) + struct.pack(">i", chassis_skin_id)
    return zlib.compress(bytes(out))
