"""The editors' grid: a box the size of the edited world whose faces show one cell outline per repeat, and a mark
at the middle of its floor. The game scales both to the world and repeats their pictures once per cell."""
import numpy

from compiler import modelling
from compiler.modelling import Part
from compiler.writers import imagec

CELL_EDGE = 64
LINE_WIDTH = 2
LINE_ALPHA = 150
MARK_EDGE = 64
MARK_RING = (0.55, 0.8)
GRID_COLOR = (255, 255, 255)
MARK_COLOR = (255, 214, 64)
# The centre mark is a flat square one unit wide; the game doubles it.
MARK_THICKNESS = 0.02


def _cell_outline() -> bytes:
    """One cell: a thin light line along its four edges, the inside clear."""
    rgba = numpy.zeros((CELL_EDGE, CELL_EDGE, 4), dtype=numpy.uint8)
    rgba[:, :, 0:3] = GRID_COLOR
    half = LINE_WIDTH // 2
    for band in (slice(0, half), slice(CELL_EDGE - half, CELL_EDGE)):
        rgba[band, :, 3] = LINE_ALPHA
        rgba[:, band, 3] = LINE_ALPHA
    return imagec.encode_rgba(rgba)


def _centre_mark() -> bytes:
    """A ring with a dot, soft-edged, that marks the middle of the floor."""
    y, x = numpy.mgrid[0:MARK_EDGE, 0:MARK_EDGE].astype(numpy.float64)
    centre = (MARK_EDGE - 1) / 2
    radius = numpy.sqrt((x - centre) ** 2 + (y - centre) ** 2) / (MARK_EDGE / 2)
    inner, outer = MARK_RING
    ring = numpy.clip(numpy.minimum(radius - inner, outer - radius) * 24, 0, 1)
    dot = numpy.clip((0.2 - radius) * 24, 0, 1)
    rgba = numpy.zeros((MARK_EDGE, MARK_EDGE, 4), dtype=numpy.uint8)
    rgba[:, :, 0:3] = MARK_COLOR
    rgba[:, :, 3] = (numpy.maximum(ring, dot) * 230).astype(numpy.uint8)
    return imagec.encode_rgba(rgba)


def models():
    return []


def containers():
    yield ("mesh.cube",
           modelling.textured_model("mesh.cube", [Part("box", (1, 1, 1))], _cell_outline(), two_sided=True, lit=False))
    yield ("mesh.grid_center",
           modelling.textured_model("mesh.grid_center", [Part("box", (1, MARK_THICKNESS, 1))], _centre_mark(),
                                    two_sided=True, lit=False))
