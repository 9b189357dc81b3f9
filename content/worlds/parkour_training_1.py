"""Parkour practice course 1: a straight runway over the void, a checkpoint half-way and the end. The guide waits
beside the runway near the start to explain the run."""
LAYOUT = "world_layout_01"
RESOURCE_ID = "arena.parkour_training_1"

BASE = 10
X = 16
START = (X, BASE + 1, 3)
ADVICE_START = (X - 2, BASE + 1, 7)
CHECKPOINT = (X, BASE + 1, 14)
END = (X, BASE + 1, 24)


def world(new_world):
    box = new_world(2, 2, 2)
    box.fill((X - 2, BASE, 1), (X + 2, BASE, 26), "block_light_marble")
    for z in range(1, 27):
        box.set(X - 2, BASE, z, "block_light_gold")
        box.set(X + 2, BASE, z, "block_light_gold")
    box.fill((X - 1, BASE, 13), (X + 1, BASE, 15), "block_grass")
    box.fill((X - 1, BASE, 23), (X + 1, BASE, 25), "block_bright_tile")
    items = [("world_item_parkour_start", START, [START]),
             ("world_item_vuve_parkour_advice", ADVICE_START, [ADVICE_START]),
             ("world_item_parkour_respawn_point", CHECKPOINT, [CHECKPOINT]),
             ("world_item_parkour_end", END, [END])]
    return box, items
