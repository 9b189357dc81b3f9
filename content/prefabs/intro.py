"""The prefab that the builders of the intro island place and take away again: a little arch in bright bricks,
three cells wide and high, one deep, that stands in front of the two of them."""

ARCH_YELLOW = 0xFFD23F
ARCH_BLUE = 0x359EF8


def _arch(box):
    for y in range(3):
        box.set(0, y, 0, "block_brick", ARCH_YELLOW)
        box.set(2, y, 0, "block_brick", ARCH_YELLOW)
    box.set(1, 2, 0, "block_brick", ARCH_BLUE)


def prefabs(new_box):
    """The intro's prefabs as (name, box); `new_box(w, h, d)` makes an empty box that knows the blocks."""
    box = new_box(3, 3, 1)
    _arch(box)
    return [("world_prefab_09", box)]
