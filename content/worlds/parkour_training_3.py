"""Parkour practice course 3: stepping stones over two gaps to a first checkpoint, a climb to a second one, and a
last jump up to the end. The guide reminds the player of the double jump before the climb."""
LAYOUT = "world_layout_01"
RESOURCE_ID = "arena.parkour_training_3"

BASE = 10
X = 16
# The course starts this many cells in from the world's edge: the camera that follows the robot stops at the world's
# walls, and from closer in it would come so near the robot that the robot fades.
BEHIND = 8
START = (X, BASE + 1, BEHIND + 2)
FIRST_CHECKPOINT = (X, BASE + 1, BEHIND + 12)
ADVICE_CLIMB = (X - 2, BASE + 1, BEHIND + 13)
SECOND_CHECKPOINT = (X, BASE + 3, BEHIND + 20)
END = (X, BASE + 4, BEHIND + 28)


def world(new_world):
    box = new_world(2, 2, 3)
    box.fill((X - 2, BASE, BEHIND + 1), (X + 2, BASE, BEHIND + 4), "block_light_marble")
    box.fill((X - 1, BASE, BEHIND + 6), (X + 1, BASE, BEHIND + 7), "block_light_marble")
    box.fill((X - 2, BASE, BEHIND + 9), (X + 2, BASE, BEHIND + 14), "block_grass")
    box.fill((X - 2, BASE, BEHIND + 15), (X + 2, BASE + 1, BEHIND + 16), "block_light_cobble")
    box.fill((X - 2, BASE, BEHIND + 17), (X + 2, BASE + 2, BEHIND + 22), "block_brick")
    box.fill((X - 1, BASE + 2, BEHIND + 25), (X + 1, BASE + 3, BEHIND + 29), "block_bright_tile")
    items = [("world_item_parkour_start", START, [START]),
             ("world_item_parkour_respawn_point", FIRST_CHECKPOINT, [FIRST_CHECKPOINT]),
             ("world_item_vuve_parkour_advice", ADVICE_CLIMB, [ADVICE_CLIMB]),
             ("world_item_parkour_respawn_point", SECOND_CHECKPOINT, [SECOND_CHECKPOINT]),
             ("world_item_parkour_end", END, [END])]
    return box, items
