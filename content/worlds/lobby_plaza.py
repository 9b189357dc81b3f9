"""The lobby plaza: the square where players meet, with its fountain, the characters' houses, a lake with a pier,
a terrace up a wide ramp where the game gates stand, a trail of jump pads to a floating cloud and woods all round.

The lobby places robots by the items of this world: the spawn point at the plaza's south edge is where a first
visit starts (facing the guide and the look-at marker in front of it), the directional spawn points around the
plaza serve later visits, and the four area markers (builders' yard 37, game gates 38, pet corner 53 and mine
entrance 83) each have a spawn point beside them for a player who comes back from that kind of scene.
"""
import math

LAYOUT = "world_layout_01"
RESOURCE_ID = "arena.lobby_plaza"
# The lake's surface, in world units: a little below the top of the ground cells.
WATER_LEVEL = 84

GROUND = 5
TERRACE = 10
# The parkour's gate: its western column and its row.
PARKOUR_GATE = 46
PARKOUR_GATE_Z = 90
LAKE_FLOOR = 2
CENTRE = (48, 46)
VIP_PORTAL = (64, 82)
PLAZA_RADIUS = 15
LAKE = (78, 30, 12, 15)  # centre x, centre z, radius x, radius z


def _in_lake(x, z):
    cx, cz, rx, rz = LAKE
    return ((x - cx) / rx) ** 2 + ((z - cz) / rz) ** 2 < 1


def _ground(x, z):
    """Flat meadow, the lake's basin, the terrace in the north and low hills at the edges."""
    if _in_lake(x, z):
        return LAKE_FLOOR
    if 30 <= x <= 66 and z >= 76:
        return TERRACE
    edge = min(x, z, 95 - x, 95 - z)
    return GROUND + max(0, 4 - edge // 2)


def _plaza(box):
    cx, cz = CENTRE
    for x in range(box.width):
        for z in range(box.depth):
            distance = math.hypot(x - cx, z - cz)
            if distance <= PLAZA_RADIUS:
                ring = int(distance) % 4 == 0
                box.set(x, GROUND, z, "block_bright_tile" if ring else "block_light_tile")
            elif distance <= PLAZA_RADIUS + 1:
                box.set(x, GROUND, z, "block_light_gold")
    # The fountain: a stone basin with a column of falling water in the middle.
    for x in range(cx - 3, cx + 4):
        for z in range(cz - 3, cz + 4):
            distance = math.hypot(x - cx, z - cz)
            if 2.2 <= distance <= 3.4:
                box.set(x, GROUND + 1, z, "block_light_marble")
            elif distance < 2.2:
                box.set(x, GROUND, z, "block_coral", 0x4FC3F7)
    box.column(cx, cz, GROUND + 1, GROUND + 4, "block_waterfall")
    box.set(cx, GROUND + 5, cz, "block_bright_gold")
    # Paths from the plaza to each corner of the world.
    for step in range(PLAZA_RADIUS, 44):
        for dx, dz in ((1, 1), (-1, 1), (1, -1), (-1, -1)):
            x, z = cx + int(dx * step * 0.7), cz + int(dz * step * 0.7)
            for w in (0, 1):
                if box.inside(x + w, GROUND, z) and not _in_lake(x + w, z) and _ground(x + w, z) == GROUND:
                    box.set(x + w, GROUND, z, "block_light_cobble")


def _house(box, low, high, wall, roof, door_side):
    """Walls with a door and two windows, and a flat roof that overhangs by one cell."""
    (x0, y0, z0), (x1, y1, z1) = low, high
    box.hollow_box((x0, y0, z0), (x1, y1, z1), wall)
    box.fill((x0 - 1, y1 + 1, z0 - 1), (x1 + 1, y1 + 1, z1 + 1), roof)
    box.fill((x0 + 1, y1 + 2, z0 + 1), (x1 - 1, y1 + 2, z1 - 1), roof)
    mx, mz = (x0 + x1) // 2, (z0 + z1) // 2
    door = {"front": (mx, z1), "back": (mx, z0), "left": (x0, mz), "right": (x1, mz)}[door_side]
    box.fill((door[0], y0, door[1]), (door[0] + (1 if door_side in ("front", "back") else 0), y0 + 2,
                                      door[1] + (1 if door_side in ("left", "right") else 0)), 0)
    for wx in (x0 + 2, x1 - 2):
        box.set(wx, y0 + 2, z0, "block_glass")
        box.set(wx, y0 + 2, z1, "block_glass")


def _terrace(box):
    """The terrace's face in stone, and a wide ramp of slopes up from the plaza to its top."""
    for x in range(30, 67):
        for y in range(GROUND + 1, TERRACE + 1):
            box.set(x, y, 76, "block_stone")
    for x in range(44, 53):
        for step in range(TERRACE - GROUND):
            z = 70 + step
            box.fill((x, GROUND + 1, z), (x, GROUND + step, z), "block_stone")
            box.ramp((x, GROUND + 1 + step, z), "front", "block_light_cobble")
        box.fill((x, GROUND + 1, 75), (x, TERRACE, 76), "block_stone")
    # Two stone gates on the terrace, where the game modes begin.
    for gx in (36, 58):
        box.column(gx, 84, TERRACE + 1, TERRACE + 6, "block_bright_marble")
        box.column(gx + 4, 84, TERRACE + 1, TERRACE + 6, "block_bright_marble")
        box.fill((gx, TERRACE + 7, 84), (gx + 4, TERRACE + 7, 84), "block_bright_gold")
    # A third gate at the back of the terrace, between the other two, for the parkour.
    box.column(PARKOUR_GATE, PARKOUR_GATE_Z, TERRACE + 1, TERRACE + 6, "block_bright_marble")
    box.column(PARKOUR_GATE + 4, PARKOUR_GATE_Z, TERRACE + 1, TERRACE + 6, "block_bright_marble")
    box.fill((PARKOUR_GATE, TERRACE + 7, PARKOUR_GATE_Z), (PARKOUR_GATE + 4, TERRACE + 7, PARKOUR_GATE_Z),
             "block_bright_gold")


def _pier(box):
    cx, cz, rx, _ = LAKE
    for x in range(cx - rx - 1, cx + 1):
        box.set(x, GROUND, cz, "block_plank")
        box.set(x, GROUND, cz + 1, "block_plank")
    for x in range(cx - rx, cx + 1, 3):
        box.column(x, cz + 2, LAKE_FLOOR + 1, GROUND, "block_dark_wood")


def _jump_trail(box):
    """Jump pads across the west meadow up to a floating cloud with a golden rim."""
    for index, (x, z) in enumerate(((10, 40), (10, 46), (10, 52))):
        box.set(x, GROUND, z, "block_jump_pad")
        box.set(x + 1, GROUND, z, "block_jump_pad")
        box.fill((x - 1, GROUND, z - 1), (x + 2, GROUND, z - 1), "block_light_metal")
    box.fill((6, 15, 56), (14, 15, 64), "block_cloud")
    for x in range(6, 15):
        box.set(x, 16, 56, "block_light_gold")
        box.set(x, 16, 64, "block_light_gold")


def _tree(box, x, z, height, crown):
    top = int(box.height_map()[x, z])
    box.column(x, z, top + 1, top + height, "block_bark")
    box.sphere((x, top + height + 1, z), crown, "block_leaf")


TREES = ((6, 8, 5, 2.6), (16, 6, 6, 3.0), (88, 88, 6, 3.0), (6, 88, 5, 2.6), (90, 60, 5, 2.4), (24, 70, 5, 2.4),
         (70, 70, 6, 2.8), (28, 10, 4, 2.2), (60, 8, 5, 2.6), (4, 28, 5, 2.4), (92, 8, 4, 2.2), (78, 84, 5, 2.6),
         (20, 88, 6, 3.0), (36, 28, 4, 2.0), (62, 62, 4, 2.0))


def world(new_world):
    """The plaza as (box, placed items); `new_world(w, h, d)` makes an empty world of whole chunks."""
    box = new_world(6, 2, 6)
    box.terrain(_ground, "block_grass", "block_dirt")
    box.smooth_steps("block_grass")
    for x in range(box.width):
        for z in range(box.depth):
            if not _in_lake(x, z) and any(_in_lake(x + dx, z + dz) for dx, dz in ((2, 0), (-2, 0), (0, 2), (0, -2))):
                box.set(x, _ground(x, z), z, "block_sand")
    _plaza(box)
    _terrace(box)
    _pier(box)
    _jump_trail(box)
    # The builders' yard in the west, the shop in the south-east, the collector's hut by the lake and the VIP
    # pavilion in gold in the south-west.
    _house(box, (16, GROUND + 1, 24), (26, GROUND + 5, 34), "block_brick", "block_plank", "right")
    _house(box, (62, GROUND + 1, 60), (72, GROUND + 5, 68), "block_soft_candy", "block_bright_coral", "left")
    _house(box, (58, GROUND + 1, 12), (66, GROUND + 4, 20), "block_wood", "block_dark_leaf", "front")
    _house(box, (26, GROUND + 1, 60), (34, GROUND + 4, 68), "block_bright_gold", "block_bright_marble", "right")
    for tx, tz, height, crown in TREES:
        _tree(box, tx, tz, height, crown)
    box.scatter("block_grass", ["block_tall_grass", "block_tall_grass", "block_flower_patch"], every=5)

    cx, cz = CENTRE
    on_ground = GROUND + 1
    on_terrace = TERRACE + 1

    def one(catalog_id, x, y, z):
        return (catalog_id, (x, y, z), [(x, y, z)])

    def tall(catalog_id, x, y, z):
        return (catalog_id, (x, y, z), [(x, y, z), (x, y + 1, z)])

    def block(catalog_id, x, y, z, width, height, depth):
        cells = [(x + dx, y + dy, z + dz) for dx in range(width) for dy in range(height) for dz in range(depth)]
        return (catalog_id, (x, y, z), cells)

    items = [
        # The first visit's spawn point comes first: it is the world's "default" trigger.
        one("world_item_spawn_point", cx, on_ground, cz + 11),
        one("world_item_look_at", cx, on_ground, cz - 6),
        tall("world_item_lobby_robot_npc", cx, on_ground, cz - 7),
        # Later visits start at one of these, around the plaza.
        one("world_item_lobby_directional_spawn_point", cx - 10, on_ground, cz),
        one("world_item_lobby_directional_spawn_point", cx + 10, on_ground, cz),
        one("world_item_lobby_directional_spawn_point", cx, on_ground, cz + 10),
        one("world_item_lobby_directional_spawn_point", cx - 7, on_ground, cz + 7),
        # The four areas that returning players come back to, each with its spawn point.
        one("world_item_lobby_builders_yard", 28, on_ground, 29),
        one("world_item_spawn_point", 30, on_ground, 33),
        tall("world_item_lobby_robot_harvald", 29, on_ground, 26),
        one("world_item_lobby_game_gates", 48, on_terrace, 84),
        # The battle's portal stands in the western gate.
        tall("world_item_lobby_battle_portal", 38, on_terrace, 84),
        # The chat rooms' portal, to the hazard park, stands in the eastern gate.
        tall("world_item_lobby_chat_portal", 60, on_terrace, 84),
        # The parkour's portal stands in the gate at the back of the terrace.
        tall("world_item_lobby_parkour_portal", PARKOUR_GATE + 2, on_terrace, PARKOUR_GATE_Z),
        # The prize wheel, a jukebox and a little windmill by the plaza.
        ("world_item_wheel", (22, on_ground, 40), [(22 + dx, on_ground + dy, 40) for dx in range(4) for dy in range(4)]),
        one("world_item_music_player", 60, on_ground, 40),
        one("world_item_simple_mesh", 36, on_ground, 60),
        # The homes' portal stands at the terrace's western end.
        tall("world_item_lobby_home_portal", 32, on_terrace, 82),
        one("world_item_spawn_point", 48, on_terrace, 80),
        tall("world_item_lobby_robot_vuve", 52, on_terrace, 82),
        one("world_item_lobby_mine_entrance", 64, on_ground, 24),
        # The mine's quick-play portals stand either side of the way to the mine entrance.
        tall("world_item_lobby_mining_portal", 57, on_ground, 21),
        tall("world_item_lobby_mining_portal", 57, on_ground, 27),
        one("world_item_spawn_point", 60, on_ground, 26),
        tall("world_item_lobby_robot_vidor", 62, on_ground, 22),
        one("world_item_lobby_pet_corner", 20, on_ground, 50),
        one("world_item_spawn_point", 22, on_ground, 46),
        # The other characters at their houses.
        tall("world_item_lobby_robot_vired", 60, on_ground, 64),
        tall("world_item_lobby_robot_vivero", 36, on_ground, 64),
        tall("world_item_lobby_robot_zoriru", cx + 6, on_ground, cz + 12),
        tall("world_item_lobby_robot_photographer", cx - 6, on_ground, cz + 12),
        # Penny stands aside of the first visit's spawn point, out of the line of the camera that follows a newcomer.
        tall("world_item_lobby_robot_coins", cx + 3, on_ground, cz + 15),
        # The displays along the plaza's southern edge: the latest creation and the creation of the day, the block
        # on sale, the weapon the server recommends and the hovercraft chassis.
        block("world_item_lobby_user_content_preview", 36, on_ground, 31, 2, 2, 2),
        block("world_item_lobby_user_content_of_the_day", 41, on_ground, 29, 2, 2, 2),
        block("world_item_lobby_game_content_on_sale", 47, on_ground, 28, 2, 2, 2),
        block("world_item_lobby_game_content_recommended", 53, on_ground, 29, 2, 2, 2),
        one("world_item_shop_content_preview", 59, on_ground, 32),
        # North of the plaza, facing it: the portal to the featured world and the teaser of the coming season, west
        # of the terrace's ramp, so that a robot driving up the ramp does not run into the featured world.
        block("world_item_lobby_daily_featured_arena", 38, on_ground, 66, 3, 3, 3),
        one("world_item_fake_portal", 42, on_ground, 67),
        # Fun by the lake and on the meadow.
        one("world_item_trampoline", 14, on_ground, 70),
        one("world_item_lobby_area_trigger", cx + 8, on_ground, cz - 8),
        # The VIP garden's golden portal stands at the terrace's eastern end, across from the homes' portal.
        tall("world_item_lobby_vip_portal", VIP_PORTAL[0], on_terrace, VIP_PORTAL[1]),
    ]
    return box, items
