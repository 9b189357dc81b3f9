"""A small vocabulary for building voxel worlds, robots and prefabs in Python, for the compiler's writers.

A `VoxelBox` is a box of cells, each with a tile code (0 empty, 1 to 3 cells of placed items, 10 and above a block's
tile id), a colour (0xRRGGBB, or -1 for the block's own), a rotation code 0 to 63 and a shape (0 cube, 1 slope, 2
and 3 billboards). Cells outside the box are ignored, as the client's chunk manager ignores them. Builders take
blocks by catalogue id ("block_grass") or tile id, so that sources read as what they build:

    world = VoxelBox.of_chunks(4, 2, 4)
    world.fill((0, 0, 0), (63, 0, 63), "block_grass")
    world.hollow_box((10, 1, 10), (16, 4, 16), "block_brick")
    world.ramp((20, 1, 5), "front", "block_stone")

Directions are "left" (-x), "right" (+x), "back" (-z) and "front" (+z), the sides of the grid; a ramp rises toward
the direction it is given, with the upright rotation codes 0, 4, 34 and 31 that the client turns prefabs with.
"""
import json
import math
import pathlib

import numpy as np

CHUNK_SIZE = 16
EMPTY = 0
ITEM_CELL = 1
NO_COLOR = -1
SHAPE_CUBE = 0
SHAPE_SLOPE = 1
SHAPE_DOUBLE_BILLBOARD = 2
SHAPE_BILLBOARD = 3
ROTATION_CODES = 64
FIRST_BLOCK_TILE = 10

# The upright turn whose slope rises toward each side (its high edge lies there).
RAMP_ROTATIONS = {"back": 0, "left": 4, "front": 34, "right": 31}
SIDE_OFFSETS = {"left": (-1, 0), "right": (1, 0), "back": (0, -1), "front": (0, 1)}

_BLOCK_CATALOGUE = "catalogues/gameBlocks.json"


class BlockTable:
    """The starter blocks by id, read from the catalogue source: tile ids, forced shapes, height-map flags."""

    def __init__(self, source: pathlib.Path):
        rows = json.loads((pathlib.Path(source) / _BLOCK_CATALOGUE).read_text(encoding="utf-8"))
        self.tile_by_id = {block_id: row["TileId"] for block_id, row in rows.items()}
        self.forced_shape = {row["TileId"]: row.get("ForcedShape", -1) for row in rows.values()}
        self.flat = {row["TileId"] for row in rows.values() if not row.get("AffectsHeightmap", True)}

    def tile(self, block) -> int:
        if isinstance(block, int):
            return block
        if block not in self.tile_by_id:
            raise KeyError(f"no block {block!r} in the block catalogue")
        return self.tile_by_id[block]

    def affects_height(self, tile: int) -> bool:
        return tile >= FIRST_BLOCK_TILE and tile not in self.flat


class VoxelBox:
    """A box of cells with the four channels of the client's chunks."""

    def __init__(self, width: int, height: int, depth: int, blocks: BlockTable = None, chunk_size: int = CHUNK_SIZE):
        if min(width, height, depth) < 1:
            raise ValueError("a voxel box needs at least one cell a side")
        self.width, self.height, self.depth = width, height, depth
        self.chunk_size = chunk_size
        self.blocks = blocks
        shape = (width, height, depth)
        self.tiles = np.zeros(shape, dtype=np.int32)
        self.colors = np.full(shape, NO_COLOR, dtype=np.int64)
        self.rotations = np.zeros(shape, dtype=np.int32)
        self.shapes = np.zeros(shape, dtype=np.int32)

    @classmethod
    def of_chunks(cls, width: int, height: int, depth: int, blocks: BlockTable = None, chunk_size: int = CHUNK_SIZE):
        """A world of whole chunks."""
        return cls(width * chunk_size, height * chunk_size, depth * chunk_size, blocks, chunk_size)

    @property
    def chunks(self):
        """The box in chunks, each side rounded up."""
        return tuple(-(-size // self.chunk_size) for size in (self.width, self.height, self.depth))

    def inside(self, x: int, y: int, z: int) -> bool:
        return 0 <= x < self.width and 0 <= y < self.height and 0 <= z < self.depth

    def _tile(self, block) -> int:
        if isinstance(block, int):
            return block
        if self.blocks is None:
            raise ValueError("blocks named by id need a block table")
        return self.blocks.tile(block)

    def set(self, x: int, y: int, z: int, block, color: int = NO_COLOR, rotation: int = 0, shape: int = SHAPE_CUBE):
        """One cell; a block with a forced shape takes it, with rotation 0, as the client's chunk manager does."""
        if not self.inside(x, y, z):
            return
        tile = self._tile(block)
        if not 0 <= rotation < ROTATION_CODES or shape not in (0, 1, 2, 3):
            raise ValueError(f"rotation {rotation} or shape {shape} out of range")
        if self.blocks is not None and self.blocks.forced_shape.get(tile, -1) != -1:
            shape, rotation = self.blocks.forced_shape[tile], 0
        self.tiles[x, y, z] = tile
        self.colors[x, y, z] = color if tile != EMPTY else NO_COLOR
        self.rotations[x, y, z] = rotation if tile != EMPTY else 0
        self.shapes[x, y, z] = shape if tile != EMPTY else 0

    def clear(self, x: int, y: int, z: int):
        self.set(x, y, z, EMPTY)

    def get(self, x: int, y: int, z: int):
        """(tile, colour, rotation, shape) of a cell; empty outside the box."""
        if not self.inside(x, y, z):
            return EMPTY, NO_COLOR, 0, 0
        return (int(self.tiles[x, y, z]), int(self.colors[x, y, z]), int(self.rotations[x, y, z]),
                int(self.shapes[x, y, z]))

    def _cells(self, low, high):
        (x0, y0, z0), (x1, y1, z1) = low, high
        for x in range(min(x0, x1), max(x0, x1) + 1):
            for y in range(min(y0, y1), max(y0, y1) + 1):
                for z in range(min(z0, z1), max(z0, z1) + 1):
                    yield x, y, z

    def fill(self, low, high, block, color: int = NO_COLOR):
        """Every cell of the box between two corners, both included."""
        for cell in self._cells(low, high):
            self.set(*cell, block, color)

    def hollow_box(self, low, high, block, color: int = NO_COLOR, floor: bool = False, roof: bool = False):
        """The walls of a box; its floor and roof only when asked."""
        (x0, y0, z0), (x1, y1, z1) = low, high
        for x, y, z in self._cells(low, high):
            wall = x in (x0, x1) or z in (z0, z1)
            if wall or (floor and y == y0) or (roof and y == y1):
                self.set(x, y, z, block, color)

    def sphere(self, centre, radius: float, block, color: int = NO_COLOR):
        cx, cy, cz = centre
        r = int(math.ceil(radius))
        for x, y, z in self._cells((cx - r, cy - r, cz - r), (cx + r, cy + r, cz + r)):
            if (x - cx) ** 2 + (y - cy) ** 2 + (z - cz) ** 2 <= radius * radius:
                self.set(x, y, z, block, color)

    def column(self, x: int, z: int, bottom: int, top: int, block, color: int = NO_COLOR):
        for y in range(bottom, top + 1):
            self.set(x, y, z, block, color)

    def ramp(self, cell, rises_toward: str, block, color: int = NO_COLOR):
        """A slope in one cell that rises toward a side of the grid."""
        self.set(*cell, block, color, RAMP_ROTATIONS[rises_toward], SHAPE_SLOPE)

    def terrain(self, height_of, top_block, below_block=None, color: int = NO_COLOR):
        """Columns up to `height_of(x, z)`, the top cell of `top_block`, the ones under it of `below_block`."""
        below = top_block if below_block is None else below_block
        for x in range(self.width):
            for z in range(self.depth):
                top = min(int(height_of(x, z)), self.height - 1)
                for y in range(top + 1):
                    self.set(x, y, z, top_block if y == top else below, color)

    def smooth_steps(self, block, color: int = NO_COLOR):
        """Ramps in front of every step of one cell, read from the heights as they stand, not from new ramps."""
        heights = self.height_map()
        for x in range(self.width):
            for z in range(self.depth):
                low = heights[x, z]
                if self.tiles[x, low, z] == EMPTY or low + 1 >= self.height or self.tiles[x, low + 1, z] != EMPTY:
                    continue
                for side, (dx, dz) in SIDE_OFFSETS.items():
                    nx, nz = x + dx, z + dz
                    if 0 <= nx < self.width and 0 <= nz < self.depth and heights[nx, nz] == low + 1:
                        self.ramp((x, low + 1, z), side, block, color)
                        break

    def scatter(self, on_block, plants, every: int = 7, seed: int = 1):
        """Plants on the top cells of one block, spread by a fixed hash of the column."""
        on_tile = self._tile(on_block)
        heights = self.height_map()
        for x in range(self.width):
            for z in range(self.depth):
                top = heights[x, z]
                if self.tiles[x, top, z] != on_tile or top + 1 >= self.height or self.tiles[x, top + 1, z]:
                    continue
                chosen = (x * 73856093 ^ z * 19349663 ^ seed * 83492791) & 0x7FFFFFFF
                if chosen % every == 0:
                    self.set(x, top + 1, z, plants[(chosen // every) % len(plants)])

    def stamp(self, other: "VoxelBox", at):
        """Copies another box's non-empty cells with their channels, its cell (0, 0, 0) at `at`."""
        ax, ay, az = at
        for x, y, z in zip(*np.nonzero(other.tiles)):
            tile, color, rotation, shape = other.get(int(x), int(y), int(z))
            if self.inside(ax + x, ay + y, az + z):
                self.tiles[ax + x, ay + y, az + z] = tile
                self.colors[ax + x, ay + y, az + z] = color
                self.rotations[ax + x, ay + y, az + z] = rotation
                self.shapes[ax + x, ay + y, az + z] = shape

    def turn_half(self):
        """Turns the box's cells half a turn about the vertical axis, in place: (x, z) goes to the opposite corner.
        Only unturned cells without a slope may be turned, since the other rotation codes would need turning too."""
        if np.any(self.rotations != 0) or np.any(self.shapes == SHAPE_SLOPE):
            raise ValueError("only unturned cells without slopes can be turned half a turn")
        for channel in ("tiles", "colors", "rotations", "shapes"):
            setattr(self, channel, np.ascontiguousarray(getattr(self, channel)[::-1, :, ::-1]))
        return self

    def height_map(self) -> np.ndarray:
        """Per column the row of its highest block that affects the height map, 0 when there is none."""
        heights = np.zeros((self.width, self.depth), dtype=np.int32)
        for x in range(self.width):
            for z in range(self.depth):
                for y in range(self.height - 1, -1, -1):
                    tile = int(self.tiles[x, y, z])
                    counts = tile >= FIRST_BLOCK_TILE and (self.blocks is None or self.blocks.affects_height(tile))
                    if counts:
                        heights[x, z] = y
                        break
        return heights

    def count(self) -> int:
        """Non-empty cells."""
        return int(np.count_nonzero(self.tiles))
