"""The VIP garden: the VIP players' lobby, a walled garden of clipped hedges and golden paths. Robots arrive on a
marble terrace in the south, where the butler waits, and look north along the main path to a fountain; behind it a
dance floor of bright tiles glows round a jukebox. The bouncer keeps the VIP gate in the garden's western wall, past
which a little pavilion stands, and a portal by the terrace leads back to the plaza.

The scene places the arriving robot on the spawn point and turns it towards the look-at marker.
"""
import math

LAYOUT = "world_layout_02"
RESOURCE_ID = "arena.lobby_vip_garden"

SIZE = 64
GROUND = 5
ON_GROUND = GROUND + 1
CENTRE = (32, 34)
SPAWN = (32, ON_GROUND, 12)
DANCE_FLOOR = (32, 48)
GATE = (6, ON_GROUND, 30)
DANCE_COLOURS = ("block_bright_candy", "block_bright_crystal", "block_bright_gold", "block_bright_coral")


def _ground(box):
    for x in range(SIZE):
        for z in range(SIZE):
            box.fill((x, 0, z), (x, GROUND - 2, z), "block_stone")
            box.set(x, GROUND - 1, z, "block_dirt")
            box.set(x, GROUND, z, "block_grass")


def _walls(box):
    """A hedge two cells high all round, with gold caps on its corners, and an opening in the west for the gate."""
    for i in range(SIZE):
        for x, z in ((i, 0), (i, SIZE - 1), (0, i), (SIZE - 1, i)):
            box.fill((x, ON_GROUND, z), (x, ON_GROUND + 1, z), "block_dark_leaf")
    for x, z in ((0, 0), (0, SIZE - 1), (SIZE - 1, 0), (SIZE - 1, SIZE - 1)):
        box.set(x, ON_GROUND + 2, z, "block_bright_gold")
    # The inner wall that the VIP gate closes, with the pavilion's lawn behind it.
    for z in range(16, 46):
        if not GATE[2] <= z < GATE[2] + 3:
            box.fill((GATE[0], ON_GROUND, z), (GATE[0], ON_GROUND + 2, z), "block_light_marble")


def _paths(box):
    """Golden paths from the terrace to the fountain and the dance floor, and across to the gate."""
    cx, cz = CENTRE
    for z in range(8, 56):
        for w in (-1, 0, 1):
            box.set(cx + w, GROUND, z, "block_light_gold")
    for x in range(GATE[0], cx):
        for w in (0, 1, 2):
            box.set(x, GROUND, GATE[2] + w, "block_light_gold")


def _terrace(box):
    sx, _, sz = SPAWN
    for x in range(sx - 6, sx + 7):
        for z in range(sz - 5, sz + 4):
            box.set(x, GROUND, z, "block_bright_marble")
    for x in (sx - 6, sx + 6):
        box.column(x, sz - 5, ON_GROUND, ON_GROUND + 2, "block_light_marble")
        box.set(x, ON_GROUND + 3, sz - 5, "block_bright_gold")


def _fountain(box):
    cx, cz = CENTRE
    for x in range(cx - 4, cx + 5):
        for z in range(cz - 4, cz + 5):
            distance = math.hypot(x - cx, z - cz)
            if 3 <= distance <= 4.2:
                box.set(x, ON_GROUND, z, "block_bright_marble")
            elif distance < 3:
                box.set(x, GROUND, z, "block_coral", 0x4FC3F7)
    box.column(cx, cz, ON_GROUND, ON_GROUND + 3, "block_waterfall")
    box.set(cx, ON_GROUND + 4, cz, "block_bright_gold")


def _dance_floor(box):
    dx, dz = DANCE_FLOOR
    for x in range(dx - 5, dx + 6):
        for z in range(dz - 4, dz + 5):
            box.set(x, GROUND, z, DANCE_COLOURS[(x + z) % len(DANCE_COLOURS)])


def _flower_beds(box):
    for bx, bz in ((14, 14), (50, 14), (50, 34), (14, 50), (50, 52)):
        for x in range(bx - 3, bx + 4):
            for z in range(bz - 3, bz + 4):
                if math.hypot(x - bx, z - bz) <= 3.2:
                    box.set(x, ON_GROUND, z, "block_flower_patch")


def _pavilion(box):
    """A small open pavilion on the lawn past the VIP gate: four posts and a golden roof."""
    x0, z0, x1, z1 = 1, 26, 4, 37
    for x, z in ((x0, z0), (x1, z0), (x0, z1), (x1, z1)):
        box.column(x, z, ON_GROUND, ON_GROUND + 3, "block_light_marble")
    box.fill((x0, ON_GROUND + 4, z0), (x1, ON_GROUND + 4, z1), "block_gold")


def world(new_world):
    box = new_world(4, 2, 4)
    _ground(box)
    _paths(box)
    _walls(box)
    _terrace(box)
    _fountain(box)
    _dance_floor(box)
    _flower_beds(box)
    _pavilion(box)
    box.scatter("block_grass", ["block_tall_grass"], every=13)

    def one(catalog_id, x, y, z, **extras):
        return (catalog_id, (x, y, z), [(x, y, z)], extras)

    def tall(catalog_id, x, y, z, **extras):
        return (catalog_id, (x, y, z), [(x, y, z), (x, y + 1, z)], extras)

    sx, sy, sz = SPAWN
    cx, cz = CENTRE
    gx, gy, gz = GATE
    items = [
        one("world_item_spawn_point", sx, sy, sz),
        one("world_item_look_at", cx, ON_GROUND, cz - 6),
        tall("world_item_lobby_robot_butler", sx + 3, sy, sz + 2, rotation=2),
        tall("world_item_lobby_robot_bouncer", gx + 2, gy, gz - 2, rotation=1),
        (
            "world_item_vip_gate",
            (gx, gy, gz),
            [(gx, gy + dy, gz + dz) for dy in range(3) for dz in range(3)],
            {"rotation": 1},
        ),
        (
            "world_item_portal_to_nexus",
            (sx - 6, sy, sz - 2),
            [(sx - 6 + dx, sy + dy, sz - 2) for dx in range(2) for dy in range(3)],
        ),
        one("world_item_music_player", DANCE_FLOOR[0], ON_GROUND, DANCE_FLOOR[1]),
    ]
    return box, items
