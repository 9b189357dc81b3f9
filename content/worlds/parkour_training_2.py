"""Parkour practice course 2: a stair of wide steps that climbs to a checkpoint, then a narrow ledge to the end.
The guide explains the checkpoint on the way up."""
LAYOUT = "world_layout_01"
RESOURCE_ID = "arena.parkour_training_2"

BASE = 10
X = 16
# The course starts this many cells in from the world's edge: the camera that follows the robot stops at the world's
# walls, and from closer in it would come so near the robot that the robot fades.
BEHIND = 8
STEPS = 4
START = (X, BASE + 1, BEHIND + 3)
ADVICE_STEPS = (X - 2, BASE + 1, BEHIND + 6)
CHECKPOINT = (X, BASE + 1 + STEPS, BEHIND + 15)
END = (X, BASE + 1 + STEPS, BEHIND + 26)


def world(new_world):
    box = new_world(2, 2, 3)
    box.fill((X - 2, BASE, BEHIND + 1), (X + 2, BASE, BEHIND + 7), "block_light_marble")
    for step in range(1, STEPS + 1):
        z = BEHIND + 7 + step * 2
        box.fill((X - 2, BASE, z - 1), (X + 2, BASE + step, z), "block_light_cobble")
    top = BASE + STEPS
    box.fill((X - 2, top, BEHIND + 15), (X + 2, top, BEHIND + 17), "block_grass")
    box.fill((X - 1, top, BEHIND + 18), (X + 1, top, BEHIND + 27), "block_plank")
    box.fill((X - 1, top, BEHIND + 25), (X + 1, top, BEHIND + 27), "block_bright_tile")
    items = [("world_item_parkour_start", START, [START]),
             ("world_item_vuve_parkour_advice", ADVICE_STEPS, [ADVICE_STEPS]),
             ("world_item_parkour_respawn_point", CHECKPOINT, [CHECKPOINT]),
             ("world_item_parkour_end", END, [END])]
    return box, items
