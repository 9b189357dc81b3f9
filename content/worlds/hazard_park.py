"""The hazard park: the chat rooms' meeting place, a grassy square walled with hedges where every moving hazard of
the world's toolbox stands in a corner of its own, so that friends can try them together. A tesla tower crackles
on a stone plinth, two flame throwers guard a sandy lane, a fan blows a column of air beside a ledge and a
trampoline bounces up onto a roof; a spot of low gravity glows in a ring of flowers, two portal arches send robots
across the park, and a little hut has a door that anyone can open. A key hidden by the hedge opens the gate of a
walled pen, and two open gates across the main path change a robot's gravity or only glow. Arrows point the way.
"""
import math

LAYOUT = "world_layout_02"
RESOURCE_ID = "arena.hazard_park"

SIZE = 64
GROUND = 6
ON_GROUND = GROUND + 1
CENTRE = (32, 32)
PORTAL_A = (12, ON_GROUND, 20)
PORTAL_B = (50, ON_GROUND, 44)


def _ground(box):
    for x in range(SIZE):
        for z in range(SIZE):
            box.fill((x, 0, z), (x, GROUND - 2, z), "block_stone")
            box.set(x, GROUND - 1, z, "block_dirt")
            box.set(x, GROUND, z, "block_grass")
    # Hedges round the park, with a gap on each side.
    for i in range(SIZE):
        for x, z in ((i, 0), (i, SIZE - 1), (0, i), (SIZE - 1, i)):
            if abs(i - SIZE // 2) > 2:
                box.fill((x, ON_GROUND, z), (x, ON_GROUND + 1, z), "block_leaf")


def _paths(box):
    """Cobbled paths from the middle to each corner's hazard."""
    cx, cz = CENTRE
    for step in range(-24, 25):
        for w in (-1, 0, 1):
            box.set(cx + step, GROUND, cz + w, "block_light_cobble")
            box.set(cx + w, GROUND, cz + step, "block_light_cobble")
    for x in range(cx - 3, cx + 4):
        for z in range(cz - 3, cz + 4):
            if math.hypot(x - cx, z - cz) <= 3.5:
                box.set(x, GROUND, z, "block_bright_marble")


def _tesla_plinth(box):
    box.fill((42, ON_GROUND - 1, 14), (46, ON_GROUND - 1, 18), "block_stone")


def _flame_lane(box):
    for x in range(16, 25):
        for z in range(33, 36):
            box.set(x, GROUND, z, "block_sand")


def _ledge_and_roof(box):
    """A high ledge beside the fan, and a shed whose roof the trampoline reaches."""
    box.fill((27, ON_GROUND, 22), (29, ON_GROUND + 4, 26), "block_brick")
    box.hollow_box((40, ON_GROUND, 27), (44, ON_GROUND + 3, 29), "block_plank")
    box.fill((40, ON_GROUND + 4, 27), (44, ON_GROUND + 4, 29), "block_bright_coral")


def _flower_ring(box):
    cx, cz = 30, 40
    for x in range(cx - 5, cx + 6):
        for z in range(cz - 5, cz + 6):
            if 3.5 <= math.hypot(x - cx, z - cz) <= 4.5:
                box.set(x, ON_GROUND, z, "block_flower_patch")


def _hut(box):
    """A hut with a doorway two cells wide and three tall in its south wall, where the door stands."""
    box.hollow_box((29, ON_GROUND, 50), (35, ON_GROUND + 3, 56), "block_wood")
    box.fill((28, ON_GROUND + 4, 49), (36, ON_GROUND + 4, 57), "block_bright_coral")
    box.fill((31, ON_GROUND, 50), (32, ON_GROUND + 2, 50), 0)


def _treasure_pen(box):
    """A walled pen in the north-east corner whose only way in, three cells wide, the key gate closes."""
    box.hollow_box((48, ON_GROUND, 48), (58, ON_GROUND + 3, 58), "block_stone")
    box.fill((52, ON_GROUND, 48), (54, ON_GROUND + 2, 48), 0)
    box.set(53, ON_GROUND, 53, "block_bright_gold")


def world(new_world):
    box = new_world(4, 3, 4)
    _ground(box)
    _paths(box)
    _tesla_plinth(box)
    _flame_lane(box)
    _ledge_and_roof(box)
    _flower_ring(box)
    _hut(box)
    _treasure_pen(box)
    box.scatter("block_grass", ["block_tall_grass"], every=11)

    def one(catalog_id, x, y, z, **extras):
        return (catalog_id, (x, y, z), [(x, y, z)], extras)

    def block_of(catalog_id, cell, width, height, depth=1, **extras):
        x, y, z = cell
        cells = [(x + dx, y + dy, z + dz) for dx in range(width) for dy in range(height) for dz in range(depth)]
        return (catalog_id, cell, cells, extras)

    items = [
        one("world_item_spawn_point", 32, ON_GROUND, 8),
        one("world_item_tesla_tower", 44, ON_GROUND, 16),
        one("world_item_fire_emitter", 18, ON_GROUND, 33),
        one("world_item_fire_emitter", 22, ON_GROUND, 35),
        one("world_item_fan", 26, ON_GROUND, 24),
        one("world_item_trampoline", 38, ON_GROUND, 30),
        one("world_item_gravity_modifier", 30, ON_GROUND, 40),
        block_of("world_item_portal", PORTAL_A, 2, 3, connected_to=PORTAL_B),
        block_of("world_item_portal", PORTAL_B, 2, 3, connected_to=PORTAL_A),
        block_of("world_item_door", (31, ON_GROUND, 50), 2, 3),
        one("world_item_key_for_gate", 10, ON_GROUND, 50),
        block_of("world_item_key_enabled_gate", (52, ON_GROUND, 48), 3, 3),
        block_of("world_item_gravity_gate", (31, ON_GROUND, 26), 3, 3),
        block_of("world_item_server_effect_gate", (31, ON_GROUND, 44), 3, 3),
        one("world_item_direction_arrow", 32, ON_GROUND, 14),
        one("world_item_direction_arrow", 38, ON_GROUND, 32, rotation=1),
        one("world_item_direction_arrow", 32, ON_GROUND, 46),
    ]
    return box, items
