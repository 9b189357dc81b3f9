"""Sky Steps: the public parkour course, a run of floating platforms high over the void.

The run goes east: from the start pad over a line of stepping stones to the first checkpoint's island, up a
stair of narrowing ledges to the second checkpoint's bridge, across gaps that want a jump, and up the last tower
to the end item. There is no ground below: a robot that misses a platform falls out of the world.
"""
LAYOUT = "world_layout_01"
RESOURCE_ID = "arena.course_sky_steps"

BASE = 10
START = (4, BASE + 1, 8)
FIRST_CHECKPOINT = (22, BASE + 1, 8)
SECOND_CHECKPOINT = (40, BASE + 5, 8)
END = (58, BASE + 9, 8)


def _pad(box, low, high, block, rim=None):
    """A flat platform from corner to corner on one layer, with a rim of another block when given."""
    (x0, y, z0), (x1, _, z1) = low, high
    box.fill((x0, y, z0), (x1, y, z1), block)
    if rim:
        for x in range(x0, x1 + 1):
            box.set(x, y, z0, rim)
            box.set(x, y, z1, rim)
        for z in range(z0, z1 + 1):
            box.set(x0, y, z, rim)
            box.set(x1, y, z, rim)


def world(new_world):
    """The course as (box, placed items); `new_world(w, h, d)` makes an empty world of whole chunks."""
    box = new_world(4, 2, 1)
    # The start pad, and the stepping stones to the first island.
    _pad(box, (1, BASE, 5), (8, BASE, 11), "block_bright_tile", "block_light_gold")
    for step, x in enumerate(range(10, 19, 3)):
        z = 8 + (1 if step % 2 else -1)
        _pad(box, (x, BASE, z - 1), (x + 1, BASE, z + 1), "block_light_marble")
    _pad(box, (19, BASE, 5), (25, BASE, 11), "block_grass", "block_light_gold")
    box.column(19, 5, BASE + 1, BASE + 3, "block_bark")
    box.sphere((19, BASE + 4, 5), 1.6, "block_leaf")
    # Ledges that climb and narrow to the second checkpoint's bridge.
    for index, x in enumerate(range(27, 37, 3)):
        width = 2 - index // 2
        _pad(box, (x, BASE + 1 + index, 8 - width), (x + 1, BASE + 1 + index, 8 + width), "block_light_cobble")
    _pad(box, (37, BASE + 4, 6), (44, BASE + 4, 10), "block_plank", "block_brick")
    # Gaps that want a jump, then the end tower.
    for x in (47, 51):
        _pad(box, (x, BASE + 5 + (x - 47) // 2, 7), (x + 1, BASE + 5 + (x - 47) // 2, 9), "block_light_marble")
    box.hollow_box((55, BASE, 5), (61, BASE + 7, 11), "block_brick")
    _pad(box, (55, BASE + 8, 5), (61, BASE + 8, 11), "block_bright_tile", "block_light_gold")
    box.fill((53, BASE + 7, 7), (54, BASE + 7, 9), "block_light_cobble")
    items = [("world_item_parkour_start", START, [START]),
             ("world_item_parkour_respawn_point", FIRST_CHECKPOINT, [FIRST_CHECKPOINT]),
             ("world_item_parkour_respawn_point", SECOND_CHECKPOINT, [SECOND_CHECKPOINT]),
             ("world_item_parkour_end", END, [END])]
    return box, items
