"""The packed model container (".3d"): zlib over typed, named records; the main record is zlib over one AMF3 object
whose "km3" holds the scene tree.

A record is a signed byte of type, a big-endian 16-bit name length and the UTF-8 name, a big-endian 32-bit payload
length and the payload. Vertex and animation payloads are little-endian 32-bit floats; animation frames are twelve
floats each (the images of the x, y and z axes, then the translation).
"""
import struct

from compiler.writers import amf3, binary

RECORD_VERTEX = 0
RECORD_BIN = 1
RECORD_IMAGE_C = 2
RECORD_ANIMATION = 3
RECORD_MAIN = 4
MAIN_RECORD_NAME = "main.jsonC"


def _record(record_type: int, name: str, payload: bytes) -> bytes:
    encoded = name.encode("utf-8")
    if len(encoded) > 0xFFFF:
        raise ValueError(f"record name {name[:40]!r}... is too long")
    return struct.pack(">bH", record_type, len(encoded)) + encoded + struct.pack(">i", len(payload)) + payload


def floats_le(values) -> bytes:
    return struct.pack(f"<{len(values)}f", *values)


def encode(tree: dict, vertices: dict, animations: dict = None, images: dict = None, files: dict = None) -> bytes:
    """One container: the scene tree (the value of "km3"), vertex payloads by surface source, frame lists by
    animation source, imageC files by texture source and opaque files by source."""
    stream = bytearray()
    for name, values in vertices.items():
        stream += _record(RECORD_VERTEX, name + ".vertex", floats_le(values))
    for name, frames in (animations or {}).items():
        flat = [number for frame in frames for number in frame]
        stream += _record(RECORD_ANIMATION, name + ".animation", floats_le(flat))
    for name, payload in (images or {}).items():
        stream += _record(RECORD_IMAGE_C, name, payload)
    for name, payload in (files or {}).items():
        stream += _record(RECORD_BIN, name, payload)
    stream += _record(RECORD_MAIN, MAIN_RECORD_NAME, binary.deflate(amf3.encode({"km3": tree})))
    return binary.deflate(bytes(stream))
