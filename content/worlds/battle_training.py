"""The battle training's world: a walled meadow where the guide Vuve waits for the new player. Three target spots
stand in a row in front of the start, five more round the meadow for the walking ducks, with a loop of walk nodes
for them and a wider one for the guide; Duckie's spot lies at the far end, the re-entry spot behind the start.

Cells are 16 units; the world starts at the origin, so that a cell's corner is its coordinates times 16.
"""
import math

LAYOUT = "world_layout_offline_battles"
RESOURCE_ID = "arena.battle_training_01"

GROUND = 0
ON_GROUND = GROUND + 1
LOW, HIGH = 20, 78
WALL = 3


def _meadow(box):
    """Grass over dirt inside a low brick wall, a sandy path and a few flowers."""
    for x in range(LOW, HIGH + 1):
        for z in range(LOW - 6, HIGH + 6):
            box.set(x, GROUND, z, "block_grass")
    for x in range(LOW, HIGH + 1):
        for z in (LOW - 6, HIGH + 5):
            box.column(x, z, ON_GROUND, ON_GROUND + WALL - 1, "block_brick")
    for z in range(LOW - 6, HIGH + 6):
        for x in (LOW, HIGH):
            box.column(x, z, ON_GROUND, ON_GROUND + WALL - 1, "block_brick")
    for z in range(30, 76):
        for x in (49, 50, 51):
            box.set(x, GROUND, z, "block_sand")
    box.scatter("block_grass", ["block_tall_grass", "block_flower_patch"], every=11)


def _cover(box):
    """Crates and a few trees to drive round."""
    for cx, cz in ((36, 40), (64, 40), (36, 64), (64, 64)):
        box.fill((cx, ON_GROUND, cz), (cx + 1, ON_GROUND + 1, cz + 1), "block_plank")
    for tx, tz in ((28, 28), (72, 30), (26, 70), (74, 72)):
        box.column(tx, tz, ON_GROUND, ON_GROUND + 4, "block_bark")
        box.sphere((tx, ON_GROUND + 6, tz), 2.6, "block_leaf")


def _ring(centre, radius, count):
    cx, cz = centre
    return [(round(cx + radius * math.cos(2 * math.pi * i / count)), round(cz + radius * math.sin(2 * math.pi * i / count)))
            for i in range(count)]


def world(new_world):
    box = new_world(6, 2, 6)
    _meadow(box)
    _cover(box)

    def one(catalog_id, x, z):
        return (catalog_id, (x, ON_GROUND, z), [(x, ON_GROUND, z)])

    items = [one("world_item_lobby_directional_spawn_point", 50, 46),
             one("world_item_anchor_character_position", 49, 34),
             one("world_item_respawn_point", 54, 30),
             one("world_item_attack_target", 50, 75)]
    items += [one("world_item_static_target", x, z) for x, z in ((45, 57), (50, 58), (55, 57))]
    items += [one("world_item_moving_target", x, z) for x, z in ((34, 52), (66, 52), (40, 68), (60, 68), (50, 64))]
    items += [one("world_item_npc_walk_node", x, z) for x, z in _ring((50, 58), 14, 8)]
    items += [one("world_item_anchor_walk_node", x, z) for x, z in _ring((50, 50), 22, 10)]
    return box, items
