"""The horde's world: a round stone arena, wide enough for the circle of 500 units on which the enemies appear,
ringed by a low wall, with the start in its middle and the guide's spot beside it.

Cells are 16 units; the world starts at the origin.
"""
import math

LAYOUT = "world_layout_offline_battles"
RESOURCE_ID = "arena.battle_tutorial_02"

GROUND = 0
ON_GROUND = GROUND + 1
CENTRE = (48, 49)
RADIUS = 36
WALL = 2


def _disc(box):
    cx, cz = CENTRE
    for x in range(box.width):
        for z in range(box.depth):
            distance = math.hypot(x - cx, z - cz)
            if distance > RADIUS + 1:
                continue
            ring = int(distance) % 8
            block = "block_light_cobble" if ring < 6 else "block_stone"
            if distance > RADIUS - 3:
                block = "block_grass"
            box.set(x, GROUND, z, block)
            if RADIUS < distance <= RADIUS + 1:
                box.column(x, z, ON_GROUND, ON_GROUND + WALL - 1, "block_bright_marble")
    for px, pz in ((cx + 20, cz), (cx - 20, cz), (cx, cz + 20), (cx, cz - 20)):
        box.column(px, pz, ON_GROUND, ON_GROUND + 3, "block_bright_marble")
        box.set(px, ON_GROUND + 4, pz, "block_bright_gold")


def world(new_world):
    box = new_world(6, 2, 6)
    _disc(box)

    def one(catalog_id, x, z):
        return (catalog_id, (x, ON_GROUND, z), [(x, ON_GROUND, z)])

    cx, cz = CENTRE
    items = [one("world_item_lobby_directional_spawn_point", cx, cz),
             one("world_item_anchor_character_position", cx + 3, cz - 6)]
    return box, items
