"""Soft clay under the meadow: quick to dig, with blue crystals here and there and a few small chests."""

VIEW_ID = "clay"

# In the layer's top row, which is the floor of the surface's pit.
PIT_FLOOR_CHEST = (36, 15, 36)


def layer(dig):
    dig.rock(["block_clay", "block_dark_clay", "block_mud"], [0.6, 0.25, 0.15])
    dig.caves(3, 3)
    dig.crystals_in_rock([5, 6], 0.03)
    dig.chests(2)
    # One in the pit's floor, where a newcomer finds it on the first dig.
    dig.chest(PIT_FLOOR_CHEST)
    # Under the pit's middle, a way back up for those who dig straight down.
    dig.teleport((32, 1, 32))
