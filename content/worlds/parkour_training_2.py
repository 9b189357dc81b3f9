"""Parkour practice course 2: a stair of wide steps that climbs to a checkpoint, then a narrow ledge to the end.
The guide explains the checkpoint on the way up."""
LAYOUT = "world_layout_01"
RESOURCE_ID = "arena.parkour_training_2"

BASE = 10
X = 16
STEPS = 4
START = (X, BASE + 1, 3)
ADVICE_STEPS = (X - 2, BASE + 1, 6)
CHECKPOINT = (X, BASE + 1 + STEPS, 15)
END = (X, BASE + 1 + STEPS, 26)


def world(new_world):
    box = new_world(2, 2, 2)
    box.fill((X - 2, BASE, 1), (X + 2, BASE, 7), "block_light_marble")
    for step in range(1, STEPS + 1):
        z = 7 + step * 2
        box.fill((X - 2, BASE, z - 1), (X + 2, BASE + step, z), "block_light_cobble")
    top = BASE + STEPS
    box.fill((X - 2, top, 15), (X + 2, top, 17), "block_grass")
    box.fill((X - 1, top, 18), (X + 1, top, 27), "block_plank")
    box.fill((X - 1, top, 25), (X + 1, top, 27), "block_bright_tile")
    items = [("world_item_parkour_start", START, [START]),
             ("world_item_vuve_parkour_advice", ADVICE_STEPS, [ADVICE_STEPS]),
             ("world_item_parkour_respawn_point", CHECKPOINT, [CHECKPOINT]),
             ("world_item_parkour_end", END, [END])]
    return box, items
