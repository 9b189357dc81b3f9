"""Compiled layouts (".jsonC"): zlib over one AMF3 object holding the layout document's tree."""
from compiler.writers import amf3, binary


def encode(document: dict) -> bytes:
    if not isinstance(document, dict):
        raise TypeError("a layout document is one object")
    return binary.deflate(amf3.encode(document))
