"""The pack's surface with its extractor and upgrader on the pit's floor, either side of the pit's middle, so that a
robot that has filled its canister in the pit drives on to them without climbing out: robots arrive facing the pit's
middle, and a drive on from its floor takes them there. Everything else stands where the pack's own surface puts it."""

VIEW_ID = "topsoil"

GRASS_ROW = 3
ON_GRASS = GRASS_ROW + 1
PIT_LOW, PIT_HIGH = 20, 43
ON_THE_PIT_FLOOR = 0


def layer(dig):
    box = dig.box
    box.fill((0, 0, 0), (box.width - 1, GRASS_ROW - 1, box.depth - 1), "block_dirt")
    box.fill((0, GRASS_ROW, 0), (box.width - 1, GRASS_ROW, box.depth - 1), "block_grass")
    box.fill((PIT_LOW - 1, GRASS_ROW, PIT_LOW - 1), (PIT_HIGH + 1, GRASS_ROW, PIT_HIGH + 1), "block_cobble")
    for x in range(PIT_LOW, PIT_HIGH + 1):
        for z in range(PIT_LOW, PIT_HIGH + 1):
            for y in range(0, GRASS_ROW + 1):
                box.clear(x, y, z)
    for cell in ((10, ON_GRASS, 10), (53, ON_GRASS, 10), (10, ON_GRASS, 53), (53, ON_GRASS, 53)):
        dig.item("world_item_spawn_point", cell)
    dig.item("world_item_mine_area", (32, ON_GRASS, 32))
    dig.item("world_item_mine_extractor", (32, ON_THE_PIT_FLOOR, 32))
    dig.item("world_item_mine_upgrader", (35, ON_THE_PIT_FLOOR, 29))
    dig.item("world_item_mining_info_sign", (32, ON_GRASS, 12))
    dig.item("world_item_mining_extractor_teleport", (32, ON_GRASS, 45))
    dig.item("world_item_mine_location", (32, ON_GRASS, 49))
    dig.item("world_item_mine_pet_portal", (20, ON_GRASS, 52))
