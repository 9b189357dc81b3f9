"""The hot bottom of the mine: dark basalt veined with obsidian, where the green crystals hide and the lava rests."""

VIEW_ID = "magma"


def layer(dig):
    dig.rock(["block_basalt", "block_dark_basalt"], [0.7, 0.3])
    dig.pockets("block_obsidian", 6, 2)
    dig.caves(3, 3)
    dig.crystals_in_rock([7, 8], 0.06)
    dig.chests(3)
    # Under the pit's middle, a way back up for those who dig straight down.
    dig.teleport((32, 1, 32))
