"""Compiles the starter pack's sources into the client's formats: python3 -m compiler --source DIR --out DIR."""
import argparse
import pathlib
import sys
import time

from compiler import pipeline


def main() -> int:
    parser = argparse.ArgumentParser(prog="compiler", description=__doc__)
    parser.add_argument("--source", type=pathlib.Path, required=True, help="the content/ folder")
    parser.add_argument("--out", type=pathlib.Path, required=True, help="where the compiled files go")
    parser.add_argument("--jobs", type=int, default=None, help="worker processes (default: one a core, at most 8)")
    arguments = parser.parse_args()
    started = time.monotonic()
    build = pipeline.run(arguments.source, arguments.out, arguments.jobs)
    seconds = time.monotonic() - started
    print(f"content: {len(build.etags)} files in {arguments.out}, {build.ran} jobs run, {seconds:.2f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
