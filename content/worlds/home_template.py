"""The home that every new player is given: a small garden on a grassy plot with a cottage, a sandpit, a fence round it
and a door mat where visitors arrive. It lies apart from the worlds that the house features."""
import math

LAYOUT = "home_layout_01"
RESOURCE_ID = "arena.home_template"
FOLDER = "assets/homes"

SIZE = 64
GROUND = 5
ON_GROUND = GROUND + 1


def world(new_world):
    box = new_world(4, 2, 4)
    for x in range(SIZE):
        for z in range(SIZE):
            box.fill((x, 0, z), (x, GROUND - 2, z), "block_stone")
            box.set(x, GROUND - 1, z, "block_dirt")
            box.set(x, GROUND, z, "block_grass")
    for i in range(8, SIZE - 8):
        for x, z in ((i, 8), (i, SIZE - 9), (8, i), (SIZE - 9, i)):
            if i % 2 == 0 and abs(i - SIZE // 2) > 2:
                box.set(x, ON_GROUND, z, "block_plank")
    # The cottage with its open doorway towards the garden.
    box.hollow_box((24, ON_GROUND, 36), (38, ON_GROUND + 4, 46), "block_brick")
    box.fill((23, ON_GROUND + 5, 35), (39, ON_GROUND + 5, 47), "block_bright_coral")
    box.fill((30, ON_GROUND, 36), (31, ON_GROUND + 2, 36), 0)
    for x in range(18, 24):
        for z in range(18, 24):
            if math.hypot(x - 20.5, z - 20.5) <= 3:
                box.set(x, GROUND, z, "block_sand")
    for x in range(29, 33):
        for z in range(22, 36):
            box.set(x, GROUND, z, "block_light_cobble")
    box.scatter("block_grass", ["block_tall_grass", "block_flower_patch"], every=8)
    items = [("world_item_home_marker", (30, ON_GROUND, 24), [(30, ON_GROUND, 24)])]
    return box, items
