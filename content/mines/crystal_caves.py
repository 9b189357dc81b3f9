"""Glittering caves of crystal rock and basalt, rich in crystals of every colour, with chests in the walls."""

VIEW_ID = "crystal_caves"


def layer(dig):
    dig.rock(["block_crystal", "block_basalt", "block_light_crystal"], [0.5, 0.35, 0.15])
    dig.caves(6, 4)
    dig.pockets("block_obsidian", 2, 2)
    dig.crystals_in_rock([5, 6, 7, 8], 0.08)
    dig.chests(3)
    # Under the pit's middle, a way back up for those who dig straight down.
    dig.teleport((32, 1, 32))
