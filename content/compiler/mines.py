"""Compiles the mine's layers of mines/*.py into mining layer files below assets/mining/, one a layer record of the
catalogue "miningLayers" (and the training's), named by the record's view id.

Each source module names its `VIEW_ID` and has a `layer(dig)` function that fills a `LayerBuilder`: a box of the
mine's footprint and one chunk of rows, the crystal code of each cell and the placed items, whose rows count from the
layer's bottom. The builder's `rng` is a NumPy generator seeded by the view id, so that a layer compiles alike every
time.
"""
import hashlib
import importlib.util
import json
import pathlib

import numpy as np

from compiler import jobs, voxelbuild
from compiler.writers import itemlist, manifest, mininglayer

SOURCE_FOLDER = "mines"
OUT_FOLDER = "assets/mining"
EXTENSION = ".layer"
RESOURCE_PREFIX = "mining_layer."
MINE_LAYOUT = "world_layout_08"


CHEST_ITEM = "world_item_mine_chest"
TELEPORT_ITEM = "world_item_mining_extractor_teleport"


class LayerBuilder:
    """One layer of the mine being built: rock, crystals hidden in it, caves, pockets and placed items."""

    def __init__(self, box, rng):
        self.box, self.rng = box, rng
        self.crystals = np.zeros(box.tiles.shape, dtype=np.int64)
        self.items = []

    def rock(self, blocks, weights=None):
        """Every cell solid, each a block drawn from `blocks` (ids) by weight."""
        tiles = [self.box.blocks.tile(block) for block in blocks]
        drawn = self.rng.choice(len(tiles), size=self.box.tiles.shape, p=weights)
        self.box.tiles[...] = np.asarray(tiles)[drawn]

    def _ball(self, centre, radius):
        x, y, z = np.ogrid[:self.box.width, :self.box.height, :self.box.depth]
        return (x - centre[0]) ** 2 + (y - centre[1]) ** 2 + (z - centre[2]) ** 2 <= radius * radius

    def pockets(self, block, count, radius):
        """Balls of one block (obsidian, say) at random places."""
        tile = self.box.blocks.tile(block)
        for _ in range(count):
            ball = self._ball(self._somewhere(), radius)
            self.box.tiles[ball] = tile
            self.crystals[ball] = 0

    def caves(self, count, radius):
        """Empty balls, never breaking the layer's top or bottom row."""
        for _ in range(count):
            centre = self._somewhere(margin=radius + 1)
            ball = self._ball(centre, radius)
            ball[:, 0, :] = False
            ball[:, -1, :] = False
            self.box.tiles[ball] = voxelbuild.EMPTY
            self.crystals[ball] = 0

    def crystals_in_rock(self, codes, share):
        """Crystal codes hidden in that share of the solid cells."""
        solid = self.box.tiles >= voxelbuild.FIRST_BLOCK_TILE
        chosen = solid & (self.rng.random(self.box.tiles.shape) < share)
        self.crystals[chosen] = self.rng.choice(codes, size=int(chosen.sum()))

    def chests(self, count, margin=4):
        """Chests in the rock: their cells empty, the chest item standing in each."""
        for _ in range(count):
            self.chest(self._somewhere(margin=margin))

    def chest(self, cell):
        """A chest at a chosen cell."""
        self.item(CHEST_ITEM, cell)

    def teleport(self, cell):
        """A small chamber with a teleport pad on its floor, which beams the robots that find it up to the surface."""
        x, y, z = cell
        for cx in range(x - 1, x + 2):
            for cy in range(y, y + 3):
                for cz in range(z - 1, z + 2):
                    self.box.clear(cx, cy, cz)
                    self.crystals[cx, cy, cz] = 0
        self.item(TELEPORT_ITEM, cell)

    def item(self, catalog_id, cell, size=(1, 1, 1)):
        """A placed item at a cell, its cells emptied for it."""
        cells = [(cell[0] + x, cell[1] + y, cell[2] + z)
                 for x in range(size[0]) for y in range(size[1]) for z in range(size[2])]
        for taken in cells:
            self.box.tiles[taken] = voxelbuild.EMPTY
            self.crystals[taken] = 0
        self.items.append((catalog_id, tuple(cell), cells))

    def _somewhere(self, margin=2):
        return (int(self.rng.integers(margin, self.box.width - margin)),
                int(self.rng.integers(1, self.box.height - 1)),
                int(self.rng.integers(margin, self.box.depth - margin)))


def _load(source: pathlib.Path, relative: str):
    spec = importlib.util.spec_from_file_location(f"tessaloom_mines_{pathlib.Path(relative).stem}", source / relative)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def _footprint(source: pathlib.Path):
    layouts = json.loads((source / "catalogues/voxelLayouts.json").read_text(encoding="utf-8"))
    layout = layouts[MINE_LAYOUT]
    return layout["TotalVoxelsPerWidth"], layout["ChunkSize"], layout["TotalVoxelsPerDepth"]


def compile_module(source: pathlib.Path, out: pathlib.Path, relative: str) -> dict:
    module = _load(source, relative)
    blocks = voxelbuild.BlockTable(source)
    width, rows, depth = _footprint(source)
    seed = int.from_bytes(hashlib.sha256(module.VIEW_ID.encode("utf-8")).digest()[:8], "big")
    dig = LayerBuilder(voxelbuild.VoxelBox(width, rows, depth, blocks), np.random.default_rng(seed))
    module.layer(dig)
    records = [itemlist.record(item[0], unique_id, item[1], item[2])
               for unique_id, item in enumerate(dig.items, start=1)]
    data = mininglayer.encode(dig.box, dig.crystals, itemlist.encode(records))
    path = f"{OUT_FOLDER}/{module.VIEW_ID}{EXTENSION}"
    return {"files": [jobs.write_output(out, path, data)],
            "resources": [manifest.entry(RESOURCE_PREFIX + module.VIEW_ID, path, "byte-array")]}


def stage(build):
    folder = build.source / SOURCE_FOLDER
    if not folder.is_dir():
        return
    sources = sorted(path.relative_to(build.source).as_posix() for path in folder.glob("*.py"))
    build.run_jobs([jobs.Job(key=f"mines:{relative}", function=compile_module,
                             inputs=[relative, "catalogues/gameBlocks.json", "catalogues/voxelLayouts.json"],
                             params={"relative": relative})
                    for relative in sources])
