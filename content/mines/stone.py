"""Grey stone with seams of cobble: blue and red crystals, a vein of obsidian that only dynamite breaks, chests, and
in the middle the giant chest that several miners must open together."""

VIEW_ID = "stone"


def layer(dig):
    dig.rock(["block_stone", "block_cobble", "block_chalk"], [0.65, 0.25, 0.1])
    dig.pockets("block_obsidian", 3, 2)
    dig.caves(2, 3)
    dig.crystals_in_rock([5, 6, 7], 0.04)
    dig.chests(2)
    dig.item("world_item_mine_giant_chest", (30, 6, 30), (3, 2, 3))
    # Under the pit's middle, a way back up for those who dig straight down.
    dig.teleport((32, 1, 32))
