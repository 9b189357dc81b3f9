"""Locale files: zlib over little-endian (int32 length, UTF-8 key, int32 length, UTF-8 text) records, no header."""
from compiler.writers import binary


def encode(texts: dict) -> bytes:
    """Writes the pairs sorted by key, so that one table always gives the same file."""
    body = b"".join(binary.text_le(key) + binary.text_le(texts[key]) for key in sorted(texts))
    return binary.deflate(body)
