"""Writes the versioning data of every compiled file: content path, etag and size.

The host field is left empty; the backend, which knows its own address, fills it in when it serves the file.
"""
from compiler.writers import versioning

VERSIONING_FILE = "versioning.bin"


def stage(build):
    entries = []
    for relative in sorted(build.etags):
        if relative == VERSIONING_FILE:
            continue
        entries.append((relative, build.etags[relative], (build.out / relative).stat().st_size))
    build.write_file(VERSIONING_FILE, versioning.encode("", entries))
