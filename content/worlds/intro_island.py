"""The intro island, where a new player meets the guide Vuz: a meadow path from the welcome spot over a ledge that
takes a jump, then across a gap over a stream that takes a double jump, to the portal that leads to the plaza. An
anchor spot stands beside each event item, where the guide waits for the player; two pairs of robots, builders and
blasters, show what the game holds along the way."""
import math

LAYOUT = "world_layout_01"
RESOURCE_ID = "arena.intro_island"
# The sea round the island, in world units: below the top of the shore cells.
WATER_LEVEL = 44
STREAM = 0x4FC3F7

GROUND = 4
LEDGE = GROUND + 1
PATH_X = 32
START_Z = 14
LEDGE_Z = 24
GAP_Z = (34, 36)
END_Z = 48
TREES = ((22, 18), (43, 20), (21, 38), (44, 42), (24, 52), (42, 54))
# The two robot groups stand beside the path, near enough that a robot driving along it comes within their range:
# the builders before the ledge at its left, the blasters past the gap at its right, so that from the path to the
# ledge they stand aside from the guide waiting on it, and their bubbles beside hers.
BUILDERS = (PATH_X - 5, 17)
BLASTERS = (PATH_X + 5, 40)


def _ground(x, z):
    """A round island: flat in the middle, rising to low hills at its shore."""
    distance = math.hypot(x - 32, z - 32)
    if distance > 30:
        return 1
    return GROUND + max(0, int((distance - 25) // 2))


def world(new_world):
    box = new_world(4, 2, 4)
    box.terrain(_ground, "block_grass", "block_dirt")
    box.smooth_steps("block_grass")
    # The path, in sand, from the welcome spot to the portal.
    for z in range(START_Z - 2, END_Z + 4):
        for x in range(PATH_X - 2, PATH_X + 3):
            box.set(x, GROUND, z, "block_sand")
    # The ledge: the path rises by one cell, the height of one jump.
    box.fill((PATH_X - 2, LEDGE, LEDGE_Z), (PATH_X + 2, LEDGE, GAP_Z[0] - 1), "block_plank")
    # The gap: a little stream two cells wide across the raised path, level with the meadow, so that a robot that
    # falls in jumps out at any bank, the one ahead too: from a stream a cell lower, the path ahead stood two cells
    # high, and a robot that drove on into it stayed there.
    box.fill((PATH_X - 4, LEDGE, GAP_Z[0]), (PATH_X + 4, LEDGE, GAP_Z[1] - 1), 0)
    box.fill((PATH_X - 4, GROUND, GAP_Z[0]), (PATH_X + 4, GROUND, GAP_Z[1] - 1), "block_coral", STREAM)
    box.fill((PATH_X - 2, LEDGE, GAP_Z[1]), (PATH_X + 2, LEDGE, GAP_Z[1] + 3), "block_plank")
    for tx, tz in TREES:
        box.column(tx, tz, _ground(tx, tz) + 1, _ground(tx, tz) + 4, "block_bark")
        box.sphere((tx, _ground(tx, tz) + 6, tz), 2.4, "block_leaf")
    box.scatter("block_grass", ["block_tall_grass", "block_tall_grass", "block_flower_patch"], every=14)

    on_ground = GROUND + 1
    on_ledge = LEDGE + 1

    def one(catalog_id, x, y, z):
        return (catalog_id, (x, y, z), [(x, y, z)])

    # Each anchor spot stands up the path from its event item, so that the player, who faces the guide after each
    # cut-scene, drives on along the path; the guide waits at the spot nearest the item, so each item's own spot
    # lies nearer to it than the one before (the spots on the ledge are a cell higher, which counts too). The last
    # stands on the path before the portal, so that the player who faces her faces the portal as well.
    items = [
        one("world_item_anchor_intro_event", PATH_X, on_ground, START_Z),
        one("world_item_anchor_character_position", PATH_X, on_ground, START_Z + 3),
        one("world_item_intro_event_single_jump", PATH_X, on_ground, LEDGE_Z - 3),
        one("world_item_anchor_character_position", PATH_X, on_ledge, LEDGE_Z),
        one("world_item_intro_event_double_jump", PATH_X, on_ledge, GAP_Z[0] - 3),
        one("world_item_anchor_character_position", PATH_X, on_ledge, GAP_Z[1] + 1),
        one("world_item_intro_event_end", PATH_X, on_ground, END_Z - 5),
        one("world_item_anchor_character_position", PATH_X, on_ground, END_Z - 2),
        one("world_item_builders_group", BUILDERS[0], on_ground, BUILDERS[1]),
        one("world_item_blasters_group", BLASTERS[0], on_ground, BLASTERS[1]),
        ("world_item_portal_to_nexus", (PATH_X, on_ground, END_Z + 1),
         [(PATH_X + dx, on_ground + dy, END_Z + 1) for dx in range(2) for dy in range(3)]),
    ]
    return box, items
