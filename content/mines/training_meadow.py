"""The training mine's surface: a meadow with a pit in its middle, where Vidor greets a newcomer. The player arrives
on the one spawn point north of the pit, by the guide's spot; the extractor stands west of the pit, the upgrader east,
and in the pit's floor the staircase's mark, where the training carves its way down."""

VIEW_ID = "training_meadow"

GRASS_ROW = 3
ON_GRASS = GRASS_ROW + 1
PIT_LOW, PIT_HIGH = 20, 43
PIT_FLOOR = 0
GUIDE_SPOT = (32, ON_GRASS, 18)


def layer(dig):
    box = dig.box
    box.fill((0, 0, 0), (box.width - 1, GRASS_ROW - 1, box.depth - 1), "block_dirt")
    box.fill((0, GRASS_ROW, 0), (box.width - 1, GRASS_ROW, box.depth - 1), "block_grass")
    box.fill((PIT_LOW - 1, GRASS_ROW, PIT_LOW - 1), (PIT_HIGH + 1, GRASS_ROW, PIT_HIGH + 1), "block_cobble")
    for x in range(PIT_LOW, PIT_HIGH + 1):
        for z in range(PIT_LOW, PIT_HIGH + 1):
            for y in range(0, GRASS_ROW + 1):
                box.clear(x, y, z)
    dig.item("world_item_spawn_point", (26, ON_GRASS, 14))
    # Vidor's close-ups put the camera up to 72 units in front of him, towards the player: he stands farther off, so
    # that the camera never ends inside the player's robot.
    dig.item("world_item_anchor_character_position", GUIDE_SPOT)
    dig.item("world_item_mine_area", (32, PIT_FLOOR, 32))
    dig.item("world_item_training_vidor_area", (24, ON_GRASS, 18))
    dig.item("world_item_mine_extractor", (14, ON_GRASS, 32))
    dig.item("world_item_training_vidor_extractor", (16, ON_GRASS, 28))
    dig.item("world_item_mine_upgrader", (49, ON_GRASS, 32))
    # The staircase goes down along x from here, under the pit's floor, and Vidor waits beside its top.
    dig.item("world_item_training_staircase", (26, PIT_FLOOR, 26))
    dig.item("world_item_training_vidor_staircase", (24, PIT_FLOOR, 24))
