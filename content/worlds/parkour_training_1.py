"""Parkour practice course 1: a straight runway over the void with one gap to jump, a checkpoint after it, and the
end. The guide waits at the start and before the gap to explain the run and the jump."""
LAYOUT = "world_layout_01"
RESOURCE_ID = "arena.parkour_training_1"

BASE = 10
X = 16
START = (X, BASE + 1, 3)
ADVICE_START = (X - 2, BASE + 1, 5)
ADVICE_GAP = (X - 2, BASE + 1, 9)
GAP = (11, 12)
CHECKPOINT = (X, BASE + 1, 15)
END = (X, BASE + 1, 24)


def world(new_world):
    box = new_world(2, 2, 2)
    for z0, z1 in ((1, GAP[0] - 1), (GAP[1] + 1, 26)):
        box.fill((X - 2, BASE, z0), (X + 2, BASE, z1), "block_light_marble")
        for z in range(z0, z1 + 1):
            box.set(X - 2, BASE, z, "block_light_gold")
            box.set(X + 2, BASE, z, "block_light_gold")
    box.fill((X - 1, BASE, 14), (X + 1, BASE, 16), "block_grass")
    box.fill((X - 1, BASE, 23), (X + 1, BASE, 25), "block_bright_tile")
    items = [("world_item_parkour_start", START, [START]),
             ("world_item_vuve_parkour_advice", ADVICE_START, [ADVICE_START]),
             ("world_item_vuve_parkour_advice", ADVICE_GAP, [ADVICE_GAP]),
             ("world_item_parkour_respawn_point", CHECKPOINT, [CHECKPOINT]),
             ("world_item_parkour_end", END, [END])]
    return box, items
