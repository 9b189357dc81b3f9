"""The island theme's starting world of layout 03: a sunny island of grass and sand in the sea, with palms of bark
and leaves, for the player to build on."""
import math

LAYOUT = "world_layout_03"
RESOURCE_ID = "theme.arena.theme_island.theme_island_world_layout_03"
# Apart from the worlds that the house features: a theme's template is only ever a new world's start.
FOLDER = "assets/themes"
CHUNKS = (6, 4, 6)
GROUND = 3
# The sea, in world units: just below the top of the shore cells.
WATER_LEVEL = 44


def world(new_world):
    box = new_world(*CHUNKS)
    middle = box.width / 2
    radius = box.width * 0.4

    def ground(x, z):
        distance = math.hypot(x + 0.5 - middle, z + 0.5 - middle)
        if distance > radius:
            return 1
        return GROUND + min(3, int((radius - distance) / (radius / 4)))

    box.terrain(ground, "block_grass", "block_dirt")
    for x in range(box.width):
        for z in range(box.depth):
            distance = math.hypot(x + 0.5 - middle, z + 0.5 - middle)
            if distance > radius:
                box.set(x, 1, z, "block_sand")
            elif distance > radius - 2:
                box.set(x, GROUND, z, "block_sand")
    box.smooth_steps("block_grass")
    for angle in range(0, 360, 72):
        tx = int(middle + math.cos(math.radians(angle)) * radius * 0.55)
        tz = int(middle + math.sin(math.radians(angle)) * radius * 0.55)
        top = ground(tx, tz) + 5
        box.column(tx, tz, ground(tx, tz) + 1, top, "block_bark")
        box.sphere((tx, top + 1, tz), 2.2, "block_leaf")
    box.scatter("block_grass", ["block_tall_grass", "block_flower_patch"], every=7)
    spawn = (int(middle), ground(int(middle), int(middle)) + 1, int(middle))
    return box, [("world_item_spawn_point", spawn, [spawn])]
