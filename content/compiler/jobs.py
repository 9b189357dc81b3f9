"""What a stage hands the build: jobs, and the one way to write an output file."""
import pathlib
from dataclasses import dataclass, field


@dataclass
class Job:
    """One unit of work. `function(source, out, **params)` must be a module-level function (it runs in a worker
    process); it returns a dict with "files" (paths below out that it wrote) and, optionally, "resources" and
    "rules" (manifest entries and rules made with writers/manifest.py)."""

    key: str
    function: object
    inputs: list = field(default_factory=list)  # source files, relative to the source folder, or absolute
    params: dict = field(default_factory=dict)  # JSON-able settings


def write_output(out: pathlib.Path, relative: str, content: bytes) -> str:
    """Writes a file below out, leaving an unchanged one untouched, and returns its relative path."""
    if relative.startswith("/") or ".." in pathlib.PurePosixPath(relative).parts:
        raise ValueError(f"{relative!r} is not a path below the output folder")
    path = out / relative
    if not (path.is_file() and path.stat().st_size == len(content) and path.read_bytes() == content):
        path.parent.mkdir(parents=True, exist_ok=True)
        temporary = path.with_name(path.name + ".part")
        temporary.write_bytes(content)
        temporary.replace(path)
    return relative
