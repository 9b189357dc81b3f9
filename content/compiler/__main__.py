"""Compiles the starter pack's sources into the client's formats: python3 -m compiler --source DIR --out DIR."""
import argparse
import pathlib
import sys

from compiler import pipeline


def main() -> int:
    parser = argparse.ArgumentParser(prog="compiler", description=__doc__)
    parser.add_argument("--source", type=pathlib.Path, required=True, help="the content/ folder")
    parser.add_argument("--out", type=pathlib.Path, required=True, help="where the compiled files go")
    arguments = parser.parse_args()
    written = pipeline.run(arguments.source, arguments.out)
    print(f"content: {written} files written to {arguments.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
