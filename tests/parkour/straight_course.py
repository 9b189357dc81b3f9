"""A straight parkour course for the played scenarios, in place of the public one: a narrow runway over the void
that runs along +Z from the start, past one checkpoint, to the end, so that a robot that drives straight ahead
runs the whole course and one that turns aside falls off it.
"""
LAYOUT = "world_layout_01"
RESOURCE_ID = "arena.course_sky_steps"

BASE = 10
START = (8, BASE + 1, 3)
CHECKPOINT = (8, BASE + 1, 12)
END = (8, BASE + 1, 26)


def world(new_world):
    """The course as (box, placed items); `new_world(w, h, d)` makes an empty world of whole chunks."""
    box = new_world(1, 2, 2)
    box.fill((6, BASE, 1), (10, BASE, 28), "block_light_marble")
    for z in range(1, 29):
        box.set(6, BASE, z, "block_light_gold")
        box.set(10, BASE, z, "block_light_gold")
    box.fill((7, BASE, 11), (9, BASE, 13), "block_grass")
    box.fill((7, BASE, 25), (9, BASE, 27), "block_bright_tile")
    items = [("world_item_parkour_start", START, [START]),
             ("world_item_parkour_respawn_point", CHECKPOINT, [CHECKPOINT]),
             ("world_item_parkour_end", END, [END])]
    return box, items
