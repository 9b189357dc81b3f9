"""The ready-made prefabs that every player may place: trees, bushes and cacti, fences and straw, a canyon bridge
and bones, city roads, sidewalks and walls, parkour platforms and nine numbered builds. Each is built in a box of
its own; the compiler keeps the box around its blocks."""
import math

# Colours of painted cells, 0xRRGGBB.
ROAD_GREY = 0x6E7681
ROAD_LINE = 0xF4F1E8
KERB = 0xC9CDD3
STRAW = 0xE8C65A
BONE = 0xF3EEDD
CACTUS = 0x4FA34A
PALM_LEAF = 0x3DBB5A
FENCE_PAINT = 0xF7F2E9
BRIDGE_ROPE = 0xB98B52


def _tree(box, trunk_height, crown_radius, leaf="block_leaf", bark="block_bark"):
    cx, cz = box.width // 2, box.depth // 2
    box.column(cx, cz, 0, trunk_height, bark)
    box.sphere((cx, int(trunk_height + crown_radius - 1), cz), crown_radius + 0.4, leaf)
    box.column(cx, cz, 0, trunk_height, bark)


def _palm(box, height, lean):
    x, z = 2, box.depth // 2
    for y in range(height):
        box.set(x + (y * lean) // height, y, z, "block_bark")
    top_x = x + lean
    for dx, dz in ((1, 0), (-1, 0), (0, 1), (0, -1), (2, 0), (-2, 0), (0, 2), (0, -2)):
        box.set(top_x + dx, height - (1 if abs(dx) + abs(dz) > 1 else 0), z + dz, "block_leaf", PALM_LEAF)
    box.set(top_x, height, z, "block_leaf", PALM_LEAF)


def _bush(box, radius):
    box.sphere((box.width // 2, int(radius) - 1, box.depth // 2), radius, "block_leaf")
    box.set(box.width // 2, int(radius * 2) - 1, box.depth // 2, "block_flower_patch")


def _cactus(box, height, arms):
    cx, cz = box.width // 2, box.depth // 2
    box.column(cx, cz, 0, height, "block_leaf", CACTUS)
    for side, arm_y in arms:
        dx = 1 if side > 0 else -1
        box.set(cx + dx, arm_y, cz, "block_leaf", CACTUS)
        box.column(cx + 2 * dx, cz, arm_y, arm_y + 2, "block_leaf", CACTUS)


def _bones(box, span, height):
    for i in range(span):
        arch = int(round(math.sin(math.pi * i / (span - 1)) * height)) if span > 1 else height
        box.column(i, 0, 0, arch, "block_marble", BONE)
        box.column(i, 2, 0, arch, "block_marble", BONE)
        box.set(i, arch, 1, "block_marble", BONE)


def _fence(box, length, posts_every=2):
    for x in range(length):
        if x % posts_every == 0:
            box.column(x, 0, 0, 2, "block_wood", FENCE_PAINT)
        box.set(x, 1, 0, "block_plank", FENCE_PAINT)
        box.set(x, 2, 0, "block_plank", FENCE_PAINT)


def _road(box, length, width, line=True):
    box.fill((0, 0, 0), (length - 1, 0, width - 1), "block_stone", ROAD_GREY)
    if line:
        middle = width // 2
        for x in range(0, length, 3):
            box.fill((x, 0, middle), (min(x + 1, length - 1), 0, middle), "block_stone", ROAD_LINE)


def _platform(box, size, height, block="block_cobble"):
    box.fill((0, height, 0), (size - 1, height, size - 1), block)
    box.fill((1, height - 1, 1), (size - 2, height - 1, size - 2), block)


def prefabs(new_box):
    """Every ready-made prefab as (name, box); `new_box(w, h, d)` makes an empty box that knows the blocks."""
    built = []

    def add(name, size, build):
        box = new_box(*size)
        build(box)
        built.append((name, box))

    add("ktz_prefab_01", (5, 4, 5), lambda b: b.hollow_box((0, 0, 0), (4, 3, 4), "block_brick", roof=True))
    add("ktz_prefab_02", (7, 4, 7), lambda b: [b.fill((i, i, i), (6 - i, i, 6 - i), "block_sand") for i in range(4)])
    add("ktz_prefab_03", (5, 5, 1), lambda b: [b.fill((0, y, 0), (4 - y, y, 0), "block_cobble") for y in range(5)])
    add("ktz_prefab_04", (3, 8, 3), lambda b: (b.hollow_box((0, 0, 0), (2, 6, 2), "block_stone"),
                                                b.fill((0, 7, 0), (2, 7, 2), "block_brick")))
    add("ktz_prefab_05", (5, 5, 5), lambda b: (b.hollow_box((0, 0, 0), (4, 2, 4), "block_plank", floor=True),
                                                [b.fill((i, 3 + i, 0), (4 - i, 3 + i, 4), "block_brick")
                                                 for i in range(2)]))
    add("ktz_prefab_06", (5, 2, 5), lambda b: (b.hollow_box((0, 0, 0), (4, 1, 4), "block_cobble"),
                                                b.fill((1, 0, 1), (3, 0, 3), "block_glass", 0x4FC3F7)))
    add("ktz_prefab_07", (4, 4, 4), lambda b: [b.fill((0, y, y), (3, y, 3), "block_plank") for y in range(4)])
    add("ktz_prefab_08", (1, 6, 1), lambda b: b.column(0, 0, 0, 5, "block_marble"))
    add("ktz_prefab_09", (5, 5, 1), lambda b: [b.set(x, y, 0, "block_tile")
                                                for x in range(5) for y in range(5)
                                                if abs(math.hypot(x - 2, y - 2) - 2) < 0.6])
    add("ktz_prefab_canyon_bridge", (9, 3, 3), lambda b: (b.fill((0, 0, 0), (8, 0, 2), "block_plank"),
                                                         [b.set(x, 1, z, "block_wood", BRIDGE_ROPE)
                                                          for x in range(0, 9, 2) for z in (0, 2)]))
    add("ktz_prefab_farm_fence", (5, 3, 1), lambda b: _fence(b, 5))
    add("ktz_prefab_farm_fence_big", (9, 3, 1), lambda b: _fence(b, 9, 4))
    add("ktz_prefab_farm_bale_of_straw", (3, 2, 2), lambda b: b.fill((0, 0, 0), (2, 1, 1), "block_sand", STRAW))
    add("ktz_prefab_canyon_bones_small", (4, 3, 3), lambda b: _bones(b, 4, 2))
    add("ktz_prefab_canyon_bones_big", (7, 5, 3), lambda b: _bones(b, 7, 4))
    add("ktz_prefab_canyon_bush", (3, 2, 3), lambda b: _bush(b, 1.3))
    add("ktz_prefab_canyon_cactus_small", (3, 4, 1), lambda b: _cactus(b, 3, [(1, 1)]))
    add("ktz_prefab_canyon_cactus_big", (5, 7, 1), lambda b: _cactus(b, 6, [(1, 2), (-1, 3)]))
    add("ktz_prefab_city_road_crossing", (7, 1, 7), lambda b: (_road(b, 7, 7, False),
                                                              [b.set(x, 0, z, "block_stone", ROAD_LINE)
                                                               for x in range(7) for z in range(7)
                                                               if (x in (0, 6) and z % 2 == 0)]))
    add("ktz_prefab_island_palm_1", (6, 7, 5), lambda b: _palm(b, 6, 2))
    add("ktz_prefab_island_palm_2", (6, 8, 5), lambda b: _palm(b, 7, 1))
    add("ktz_prefab_island_palm_3", (6, 6, 5), lambda b: _palm(b, 5, 3))
    add("ktz_prefab_island_bush", (5, 3, 5), lambda b: _bush(b, 1.8))
    for level in range(1, 5):
        add(f"ktz_prefab_parkour_platform_{level}", (2 + level, 2, 2 + level),
            lambda b, size=2 + level: _platform(b, size, 1, ("block_cobble", "block_tile", "block_metal",
                                                              "block_marble")[size - 3]))
    add("ktz_prefab_city_sidewalk_small", (3, 1, 3), lambda b: b.fill((0, 0, 0), (2, 0, 2), "block_tile", KERB))
    add("ktz_prefab_city_sidewalk_big", (6, 1, 6), lambda b: b.fill((0, 0, 0), (5, 0, 5), "block_tile", KERB))
    add("ktz_prefab_city_tree", (5, 7, 5), lambda b: (b.fill((1, 0, 1), (3, 0, 3), "block_tile", KERB),
                                                     _tree(b, 4, 2)))
    add("ktz_prefab_city_palm", (6, 7, 5), lambda b: (_palm(b, 6, 1), b.set(2, 0, 2, "block_tile", KERB)))
    add("ktz_prefab_city_road_corner", (7, 1, 7), lambda b: [b.set(x, 0, z, "block_stone", ROAD_GREY)
                                                            for x in range(7) for z in range(7) if min(x, z) < 5])
    add("ktz_prefab_city_wall", (7, 3, 1), lambda b: b.fill((0, 0, 0), (6, 2, 0), "block_brick"))
    add("ktz_prefab_city_road", (7, 1, 5), lambda b: _road(b, 7, 5))
    add("ktz_prefab_forest_fallen_tree_1", (6, 1, 1), lambda b: b.fill((0, 0, 0), (5, 0, 0), "block_bark"))
    add("ktz_prefab_forest_fallen_tree_2", (8, 2, 3), lambda b: (b.fill((0, 0, 1), (7, 0, 1), "block_bark"),
                                                               b.set(6, 1, 1, "block_leaf"),
                                                               b.set(7, 1, 0, "block_leaf")))
    for number, (height, radius) in enumerate(((4, 2), (5, 2), (6, 3), (3, 1.5), (7, 3)), start=1):
        add(f"ktz_prefab_forest_tree_{number}", (7, height + int(2 * radius) + 2, 7),
            lambda b, h=height, r=radius: _tree(b, h, r))
    return built
