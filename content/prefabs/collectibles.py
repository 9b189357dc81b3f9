"""The stage that the collector machine of the collectibles screen's trades stands on ("world.prefab.redeem_prefab"):
a low square plinth of painted tiles with a golden rim, a chequered top and a step down at the front, where the
machine's chute gives out the materials. Twelve cells wide, two high and twelve deep; the machine stands on the
middle of its top."""

TOP_LIGHT = 0xE6DBFF
TOP_DARK = 0xC9B6F7
RIM = 0xFFC83D
BASE = 0x5B3FA0
WIDTH = 12
DEPTH = 12
STEP_DEPTH = 2


def _plinth(box):
    box.fill((0, 0, 0), (WIDTH - 1, 0, DEPTH - 1), "block_tile", BASE)
    # The top stands back from the front by the step.
    for x in range(WIDTH):
        for z in range(STEP_DEPTH, DEPTH):
            rim = x in (0, WIDTH - 1) or z in (STEP_DEPTH, DEPTH - 1)
            colour = RIM if rim else TOP_LIGHT if (x + z) % 2 == 0 else TOP_DARK
            box.set(x, 1, z, "block_tile", colour)
    box.fill((0, 0, 0), (WIDTH - 1, 0, STEP_DEPTH - 1), "block_tile", RIM)


def prefabs(new_box):
    """The screen's prefab as (name, box); `new_box(w, h, d)` makes an empty box that knows the blocks."""
    box = new_box(WIDTH, 2, DEPTH)
    _plinth(box)
    return [("redeem_prefab", box)]
