"""The login arena: the meadow valley behind the login screens.

The login scene's cameras and robots stand on fixed cells of this world, so those cells are kept as they are:
the robot on show stands on the round stage at cell (14, 10, 35), the row of known accounts and the guide robot on
the terrace whose top cell row is y 16 (cells x 2 to 8, z 14 and 15).
"""
import math

# The login's own layout places the valley where the scene's fixed cameras look.
LAYOUT = "login_layout_01"
RESOURCE_ID = "arena.login_01"

MEADOW_TOP = 9
TERRACE_TOP = 16
STAGE_CENTRE = (14, 35)
STAGE_RADIUS = 3.6


def _ground(x, z):
    """The valley floor, the terrace in the north-west corner and the hills that close the view."""
    if x <= 11 and 6 <= z <= 19:
        return TERRACE_TOP
    if x <= 13 and 4 <= z <= 21:
        return TERRACE_TOP - 3
    hills = max(0, int(6 - math.hypot(x - 52, z - 10) / 3))
    back = max(0, 12 - z) // 2 if x > 13 else 0
    return MEADOW_TOP + hills + back


def _tree(box, x, z, height, crown):
    top = box.height_map()[x, z]
    box.column(x, z, top + 1, top + height, "block_bark")
    box.sphere((x, top + height + 1, z), crown, "block_leaf")


def world(new_world):
    """The valley as (box, placed items); `new_world(w, h, d)` makes an empty world of whole chunks."""
    box = new_world(4, 2, 4)
    box.terrain(_ground, "block_grass", "block_dirt")
    box.smooth_steps("block_grass")

    cx, cz = STAGE_CENTRE
    for x in range(box.width):
        for z in range(box.depth):
            distance = math.hypot(x - cx, z - cz)
            if distance <= STAGE_RADIUS:
                box.set(x, MEADOW_TOP, z, "block_bright_tile")
            elif distance <= STAGE_RADIUS + 1:
                box.set(x, MEADOW_TOP, z, "block_light_gold")

    # The stone path from the stage to the terrace, and the terrace's edge of cobbles.
    for z in range(21, 33):
        box.set(13, MEADOW_TOP, z, "block_light_cobble")
        box.set(14, MEADOW_TOP, z, "block_light_cobble")
    for x in range(0, 12):
        box.set(x, TERRACE_TOP, 19, "block_light_cobble")

    for tx, tz, height, crown in ((24, 30, 5, 2.6), (30, 44, 6, 3.0), (2, 47, 5, 2.4), (20, 52, 4, 2.2),
                                  (38, 24, 6, 3.2), (3, 9, 4, 2.2), (10, 7, 5, 2.4), (48, 40, 5, 2.8)):
        _tree(box, tx, tz, height, crown)
    box.scatter("block_grass", ["block_tall_grass", "block_tall_grass", "block_flower_patch"], every=5)
    return box, []
