"""Content versioning data: zlib over a little-endian host text, an entry count, and per path its etag and size."""
import hashlib

from compiler.writers import binary

# Etags are the first hex digits of the content's SHA-1: stable for one content, new for any change.
ETAG_DIGITS = 16


def etag_of(content: bytes) -> str:
    return hashlib.sha1(content).hexdigest()[:ETAG_DIGITS]


def encode(host: str, entries) -> bytes:
    """entries: (content path, etag, size) triples, written in path order."""
    ordered = sorted(entries)
    parts = [binary.text_le(host), binary.int32_le(len(ordered))]
    for path, etag, size in ordered:
        parts += [binary.text_le(path), binary.text_le(etag), binary.int32_le(size)]
    return binary.deflate(b"".join(parts))
