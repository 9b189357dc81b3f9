"""The battle arena: the starter world of the online deathmatch, an island of grass and stone that floats in the sky,
so that a robot that drives off its edge falls out of the world. Low walls, crates and pillars give cover across the
middle; two raised decks at opposite corners, each reached by a ramp, look over it. Eight respawn points stand round
the island, a little in from its edge, so that a robot that comes back has room to get its bearings.
"""
import math

LAYOUT = "world_layout_03"
RESOURCE_ID = "arena.battle_arena"

# The island's rounded square, in cells, and the height of its top.
ISLAND_LOW = 10
ISLAND_HIGH = 86
CORNER = 12
GROUND = 8
DECK = GROUND + 5
CENTRE = (48, 48)


def _on_island(x, z):
    """Inside the rounded square."""
    cx = min(max(x, ISLAND_LOW + CORNER), ISLAND_HIGH - CORNER)
    cz = min(max(z, ISLAND_LOW + CORNER), ISLAND_HIGH - CORNER)
    return math.hypot(x - cx, z - cz) <= CORNER


def _ground(x, z):
    return GROUND if _on_island(x, z) else 0


def _underside(box):
    """The island thins towards its middle below, like a floating rock."""
    for x in range(box.width):
        for z in range(box.depth):
            if not _on_island(x, z):
                continue
            edge = min(x - ISLAND_LOW, ISLAND_HIGH - x, z - ISLAND_LOW, ISLAND_HIGH - z)
            bottom = max(1, GROUND - 1 - edge // 3)
            box.fill((x, bottom, z), (x, GROUND - 2, z), "block_stone")
            box.set(x, GROUND - 1, z, "block_dirt")
            box.set(x, GROUND, z, "block_grass")


def _deck(box, low, high, ramp_x, ramp_z, rises_toward):
    """A raised stone deck with a rim, and a ramp of slopes up to it."""
    (x0, z0), (x1, z1) = low, high
    box.fill((x0, GROUND + 1, z0), (x1, DECK - 1, z1), "block_stone")
    box.fill((x0, DECK, z0), (x1, DECK, z1), "block_light_cobble")
    for x in range(x0, x1 + 1):
        for z in (z0, z1):
            if (x + z) % 3:
                box.set(x, DECK + 1, z, "block_brick")
    for step in range(DECK - GROUND):
        dx, dz = {"front": (0, 1), "back": (0, -1), "right": (1, 0), "left": (-1, 0)}[rises_toward]
        for width in range(3):
            x = ramp_x + dx * step + (width if dz else 0)
            z = ramp_z + dz * step + (width if dx else 0)
            box.fill((x, GROUND + 1, z), (x, GROUND + step, z), "block_stone")
            box.ramp((x, GROUND + 1 + step, z), rises_toward, "block_light_cobble")


def _cover(box):
    """Walls, crates and pillars across the middle, in the palette's bright colours."""
    walls = [((30, 40), (30, 46), "block_brick"), ((66, 50), (66, 56), "block_brick"),
             ((40, 66), (46, 66), "block_bright_coral"), ((50, 30), (56, 30), "block_bright_coral")]
    for (x0, z0), (x1, z1), block in walls:
        box.fill((x0, GROUND + 1, z0), (x1, GROUND + 2, z1), block)
    for cx, cz in ((40, 40), (56, 56), (40, 56), (56, 40)):
        box.fill((cx, GROUND + 1, cz), (cx + 1, GROUND + 1, cz + 1), "block_plank")
        box.set(cx, GROUND + 2, cz, "block_plank")
    for px, pz in ((48, 36), (48, 60), (36, 48), (60, 48)):
        box.column(px, pz, GROUND + 1, GROUND + 4, "block_bright_marble")
        box.set(px, GROUND + 5, pz, "block_bright_gold")
    # A low round bank in the very middle, with a tree that can be seen from every spawn.
    for x in range(42, 55):
        for z in range(42, 55):
            if math.hypot(x - 48, z - 48) <= 5.5:
                box.set(x, GROUND + 1, z, "block_grass")
    box.column(48, 48, GROUND + 2, GROUND + 6, "block_bark")
    box.sphere((48, GROUND + 8, 48), 3.2, "block_leaf")


def world(new_world):
    """The island as (box, placed items); `new_world(w, h, d)` makes an empty world of whole chunks."""
    box = new_world(6, 3, 6)
    _underside(box)
    _deck(box, (16, 16), (26, 26), 27, 19, "left")
    _deck(box, (70, 70), (80, 80), 67, 75, "right")
    _cover(box)
    box.scatter("block_grass", ["block_tall_grass", "block_flower_patch"], every=9)

    on_ground = GROUND + 1

    def one(catalog_id, x, y, z):
        return (catalog_id, (x, y, z), [(x, y, z)])

    # Eight respawn points round the island, between the edge and the cover.
    spots = [(20, 48), (76, 48), (48, 20), (48, 76), (30, 30), (66, 66), (30, 66), (66, 30)]
    items = [one("world_item_respawn_point", x, on_ground, z) for x, z in spots]
    items.append(one("world_item_spawn_point", CENTRE[0] - 10, on_ground, CENTRE[1]))
    return box, items
