"""The pack's clay layer for two players who meet in the surface's pit: a crystal in every solid cell of the pit's
floor and the two rows under it, so that each block dug there fills the bot; a patch of obsidian in the floor for the
dynamite; and a chest a few cells into the pit from each of its corners, where a robot that drives over the edge
from a spawn point lands, so that the one who comes later finds one before it."""

from compiler import voxelbuild

VIEW_ID = "clay"

TOP = 15
CRYSTAL_ROWS = 3
BLUE_CRYSTAL = 5
# Three by three cells of the floor's top two rows, under the pit's middle towards its far side.
OBSIDIAN_MIDDLE = (32, 36)
OBSIDIAN_ROWS = 2
CHESTS = ((23, TOP, 23), (40, TOP, 23), (23, TOP, 40), (40, TOP, 40))


def layer(dig):
    dig.rock(["block_clay", "block_dark_clay", "block_mud"], [0.6, 0.25, 0.15])
    top = dig.crystals[:, -CRYSTAL_ROWS:, :]
    top[dig.box.tiles[:, -CRYSTAL_ROWS:, :] >= voxelbuild.FIRST_BLOCK_TILE] = BLUE_CRYSTAL
    x, z = OBSIDIAN_MIDDLE
    for cx in range(x - 1, x + 2):
        for cy in range(TOP - OBSIDIAN_ROWS + 1, TOP + 1):
            for cz in range(z - 1, z + 2):
                dig.box.set(cx, cy, cz, "block_obsidian")
                dig.crystals[cx, cy, cz] = 0
    for cell in CHESTS:
        dig.chest(cell)
    dig.teleport((32, 1, 32))
