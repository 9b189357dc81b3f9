"""Parkour practice course 1: a straight runway over the void, a checkpoint half-way and the end. The guide waits
beside the runway near the start to explain the run."""
LAYOUT = "world_layout_01"
RESOURCE_ID = "arena.parkour_training_1"

BASE = 10
X = 16
# The course starts this many cells in from the world's edge: the camera that follows the robot stops at the world's
# walls, and from closer in it would come so near the robot that the robot fades.
BEHIND = 8
START = (X, BASE + 1, BEHIND + 3)
ADVICE_START = (X - 2, BASE + 1, BEHIND + 7)
CHECKPOINT = (X, BASE + 1, BEHIND + 14)
END = (X, BASE + 1, BEHIND + 24)


def world(new_world):
    box = new_world(2, 2, 3)
    box.fill((X - 2, BASE, BEHIND + 1), (X + 2, BASE, BEHIND + 26), "block_light_marble")
    for z in range(BEHIND + 1, BEHIND + 27):
        box.set(X - 2, BASE, z, "block_light_gold")
        box.set(X + 2, BASE, z, "block_light_gold")
    box.fill((X - 1, BASE, BEHIND + 13), (X + 1, BASE, BEHIND + 15), "block_grass")
    box.fill((X - 1, BASE, BEHIND + 23), (X + 1, BASE, BEHIND + 25), "block_bright_tile")
    items = [("world_item_parkour_start", START, [START]),
             ("world_item_vuve_parkour_advice", ADVICE_START, [ADVICE_START]),
             ("world_item_parkour_respawn_point", CHECKPOINT, [CHECKPOINT]),
             ("world_item_parkour_end", END, [END])]
    return box, items
