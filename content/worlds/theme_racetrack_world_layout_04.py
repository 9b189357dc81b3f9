"""The racetrack theme's starting world of layout 04: a meadow with an oval track of stone, a chequered start line
and a few trees in the infield, ready for the player's jumps and boosts."""
import math

LAYOUT = "world_layout_04"
RESOURCE_ID = "theme.arena.theme_racetrack.theme_racetrack_world_layout_04"
# Apart from the worlds that the house features: a theme's template is only ever a new world's start.
FOLDER = "assets/themes"
CHUNKS = (8, 6, 8)
GROUND = 2
TRACK_WIDTH = 5


def world(new_world):
    box = new_world(*CHUNKS)
    middle = box.width / 2
    outer_x, outer_z = box.width * 0.42, box.depth * 0.3

    def on_track(x, z):
        # The distance to the oval, in cells, measured along the radius.
        dx, dz = (x + 0.5 - middle) / outer_x, (z + 0.5 - middle) / outer_z
        reach = math.hypot(dx, dz)
        return reach and (1 - reach) * min(outer_x, outer_z) < TRACK_WIDTH and reach <= 1

    box.terrain(lambda x, z: GROUND, "block_grass", "block_dirt")
    for x in range(box.width):
        for z in range(box.depth):
            if on_track(x, z):
                box.set(x, GROUND, z, "block_stone")
    start_x = int(middle)
    for z in range(box.depth):
        if on_track(start_x, z):
            box.set(start_x, GROUND, z, "block_chalk" if z % 2 else "block_basalt")
    for tx in (int(middle - outer_x / 3), int(middle), int(middle + outer_x / 3)):
        box.column(tx, int(middle), GROUND + 1, GROUND + 4, "block_bark")
        box.sphere((tx, GROUND + 5, int(middle)), 2.0, "block_leaf")
    box.scatter("block_grass", ["block_tall_grass", "block_flower_patch"], every=9)
    spawn = (start_x + 2, GROUND + 1, int(middle + outer_z - TRACK_WIDTH / 2))
    return box, [("world_item_spawn_point", spawn, [spawn])]
