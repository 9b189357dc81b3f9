"""The mine's surface: a grassy meadow over the top chunk layer, which nobody digs, with a wide pit in the middle
that opens onto the first layer of rock. Robots arrive on the spawn points round the pit; the extractor, the
upgrader, the info sign and the teleport stand on the grass between them."""

VIEW_ID = "topsoil"

GRASS_ROW = 3
ON_GRASS = GRASS_ROW + 1
PIT_LOW, PIT_HIGH = 20, 43


def layer(dig):
    box = dig.box
    box.fill((0, 0, 0), (box.width - 1, GRASS_ROW - 1, box.depth - 1), "block_dirt")
    box.fill((0, GRASS_ROW, 0), (box.width - 1, GRASS_ROW, box.depth - 1), "block_grass")
    # The pit down into the mine, rimmed with cobble.
    box.fill((PIT_LOW - 1, GRASS_ROW, PIT_LOW - 1), (PIT_HIGH + 1, GRASS_ROW, PIT_HIGH + 1), "block_cobble")
    for x in range(PIT_LOW, PIT_HIGH + 1):
        for z in range(PIT_LOW, PIT_HIGH + 1):
            for y in range(0, GRASS_ROW + 1):
                box.clear(x, y, z)
    for cell in ((10, ON_GRASS, 10), (53, ON_GRASS, 10), (10, ON_GRASS, 53), (53, ON_GRASS, 53)):
        dig.item("world_item_spawn_point", cell)
    # The robots face the pit when they arrive.
    dig.item("world_item_mine_area", (32, ON_GRASS, 32))
    dig.item("world_item_mine_extractor", (14, ON_GRASS, 32))
    dig.item("world_item_mine_upgrader", (49, ON_GRASS, 32))
    dig.item("world_item_mining_info_sign", (32, ON_GRASS, 12))
    # The teleport at the pit's edge, and the place on the grass where it brings robots up.
    dig.item("world_item_mining_extractor_teleport", (32, ON_GRASS, 45))
    dig.item("world_item_mine_location", (32, ON_GRASS, 49))
    dig.item("world_item_mine_pet_portal", (20, ON_GRASS, 52))
