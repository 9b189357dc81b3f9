"""The training mine's deepest rock, below the cave: stone with a few crystals, and nothing more to find."""

VIEW_ID = "training_depths"


def layer(dig):
    dig.rock(["block_stone", "block_cobble"], [0.75, 0.25])
    dig.crystals_in_rock([5, 6, 7], 0.03)
