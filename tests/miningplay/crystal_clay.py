"""The pack's clay layer, with a crystal in every solid cell of its top rows: the floor of the surface's pit, so that
the first block dug there carries one into the bot's canister."""

from compiler import voxelbuild

VIEW_ID = "clay"

PIT_FLOOR_CHEST = (36, 15, 36)
# The pit's floor and the two rows under it.
CRYSTAL_ROWS = 3
BLUE_CRYSTAL = 5


def layer(dig):
    dig.rock(["block_clay", "block_dark_clay", "block_mud"], [0.6, 0.25, 0.15])
    dig.caves(3, 3)
    dig.crystals_in_rock([5, 6], 0.03)
    top = dig.crystals[:, -CRYSTAL_ROWS:, :]
    top[dig.box.tiles[:, -CRYSTAL_ROWS:, :] >= voxelbuild.FIRST_BLOCK_TILE] = BLUE_CRYSTAL
    dig.chests(2)
    dig.chest(PIT_FLOOR_CHEST)
    dig.teleport((32, 1, 32))
