"""Byte-level helpers shared by the writers: deterministic zlib and length-prefixed texts."""
import struct
import zlib

# The best compression; zlib's output for one input and one level is the same on every run.
ZLIB_LEVEL = 9


def deflate(body: bytes) -> bytes:
    """One zlib stream (RFC 1950) over the body."""
    return zlib.compress(body, ZLIB_LEVEL)


def int32_le(value: int) -> bytes:
    return struct.pack("<i", value)


def int32_be(value: int) -> bytes:
    return struct.pack(">i", value)


def text_le(text: str) -> bytes:
    """A little-endian int32 byte count followed by the UTF-8 bytes, no terminator."""
    encoded = text.encode("utf-8")
    return int32_le(len(encoded)) + encoded
