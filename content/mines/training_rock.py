"""The training mine's first rock, under the meadow's pit: crystals close under the pit's floor for the first digs;
at the bottom of the carved staircase a corridor that ends at a wall of obsidian, which only dynamite breaks; beyond
it a cave with the treasure chest that Vidor and the player open together. Rows count from the layer's bottom, the
mine's row 96."""

VIEW_ID = "training_rock"

PIT_LOW, PIT_HIGH = 20, 43
# The staircase ends at row 6 (the mine's row 102), x 30 to 33, z 26 and 27.
CORRIDOR = ((31, 6, 20), (35, 8, 27))
WALL = ((30, 5, 18), (36, 9, 19))
CAVE = ((24, 2, 8), (37, 8, 17))
# The training's chest record names the mine's cell (28, 98, 12).
CHEST = (28, 2, 12)


def _empty(dig, low, high):
    for x in range(low[0], high[0] + 1):
        for y in range(low[1], high[1] + 1):
            for z in range(low[2], high[2] + 1):
                dig.box.clear(x, y, z)
                dig.crystals[x, y, z] = 0


def layer(dig):
    dig.rock(["block_clay", "block_dark_clay", "block_stone"], [0.55, 0.25, 0.2])
    dig.crystals_in_rock([5, 6], 0.04)
    # Plenty of crystals in the pit's floor, where the first digs go.
    floor = dig.crystals[PIT_LOW:PIT_HIGH + 1, 13:16, PIT_LOW:PIT_HIGH + 1]
    floor[dig.rng.random(floor.shape) < 0.25] = 5
    _empty(dig, *CORRIDOR)
    dig.box.fill(WALL[0], WALL[1], "block_obsidian")
    dig.crystals[WALL[0][0]:WALL[1][0] + 1, WALL[0][1]:WALL[1][1] + 1, WALL[0][2]:WALL[1][2] + 1] = 0
    _empty(dig, *CAVE)
    dig.item("world_item_training_vidor_obsidian", (33, 6, 23))
    dig.item("world_item_training_obsidian_arrow", (33, 7, 20))
    dig.item("world_item_training_vidor_chest", (31, 2, 14))
    dig.chest(CHEST)
