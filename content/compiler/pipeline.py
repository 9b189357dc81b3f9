"""Runs every stage of the compiler in order. A stage is a function (source, out) -> number of files written."""
import pathlib

# Stages, in order; each later kind of content adds its own.
STAGES = []


def run(source: pathlib.Path, out: pathlib.Path) -> int:
    out.mkdir(parents=True, exist_ok=True)
    return sum(stage(source, out) for stage in STAGES)
