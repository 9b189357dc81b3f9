"""The meadow island: the starter world shown behind the login, a small meadow with a pond, trees and a hut."""
import math

LAYOUT = "world_layout_01"
RESOURCE_ID = "world.template.meadow_island"


def world(new_world):
    """The island as (box, placed items); `new_world(w, h, d)` makes an empty world of whole chunks."""
    box = new_world(2, 2, 2)

    def ground(x, z):
        pond = (x - 22) ** 2 + (z - 10) ** 2 < 30
        hill = max(0, 3 - int(math.hypot(x - 8, z - 21) / 2))
        return 0 if pond else 2 + hill

    box.terrain(ground, "block_grass", "block_dirt")
    for x in range(box.width):
        for z in range(box.depth):
            if 30 <= (x - 22) ** 2 + (z - 10) ** 2 < 48:
                box.set(x, 2, z, "block_sand")
    box.smooth_steps("block_grass")
    box.hollow_box((14, 3, 20), (18, 5, 24), "block_brick")
    box.fill((16, 3, 20), (16, 4, 20), 0)
    box.fill((13, 6, 19), (19, 6, 25), "block_plank")
    for tx, tz in ((26, 24), (5, 6)):
        box.column(tx, tz, 3, 6, "block_bark")
        box.sphere((tx, 8, tz), 2.4, "block_leaf")
    box.scatter("block_grass", ["block_tall_grass", "block_tall_grass", "block_flower_patch"], every=6)
    items = [("world_item_spawn_point", (4, 3, 26), [(4, 3, 26)]),
             ("world_item_trampoline", (27, 3, 5), [(27, 3, 5)])]
    return box, items
