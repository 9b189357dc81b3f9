"""The machines that stand on the mine's surface, each on its origin, centred, facing along +Z.

The extractor is two models: the item itself ("world.item.mining_extractor"), a sturdy plinth, and the collector
that the game sets on it ("mesh.mining.mine_collector"), a hopper whose lid ("lid") opens while a bot docks at
"bit_dummy" above it and empties its canister. The upgrader is a workbench whose gear turns at rest; the info sign
is a board on a post that folds open while a robot stands near. The teleport's pad under its arch of light beams
robots up to the surface's pad ("world.item.mining_location") and back; a flag marks the middle of the pit, and a
ring of stone is the pets' portal. A frame of earth, the chunk hider, rings the mine under its top layer. Their clips
are laid end to end in the order of their `CLIPS`, which the animation catalogue's groups list frame for frame.
"""
import math

from compiler.modelling import Model, Part

METAL = 0x5F6C80
METAL_DARK = 0x3B4454
STEEL = 0xB8C4D6
WOOD = 0xC98B4A
WOOD_DARK = 0x8D5A2B
GOLD = 0xFFC83D
CRYSTAL = 0x4DE8FF
LIGHT_ON = 0x7CFF6B
ORANGE = 0xFF8A3D
PAPER = 0xFFF6E0

COLLECTOR_CLIPS = (("open", 12), ("close", 12))
UPGRADER_CLIPS = (("idle", 60),)
SIGN_CLIPS = (("idle_closed", 40), ("open", 12), ("close", 12), ("idle_open", 40))

PLINTH_HEIGHT = 3
HOPPER_TOP = 15


def _clips(model, clips):
    for name, length in clips:
        model.clip(name, length)


def _extractor():
    """A wide steel plinth with hazard stripes round its edge and four bolts."""
    model = Model("world.item.mining_extractor")
    model.add(Part("box", (16, PLINTH_HEIGHT, 16), (0, PLINTH_HEIGHT / 2, 0), color=METAL_DARK),
              Part("box", (14, 0.6, 14), (0, PLINTH_HEIGHT + 0.3, 0), color=STEEL))
    for index in range(8):
        along = -7 + index * 2
        for side in (-1, 1):
            stripe = GOLD if index % 2 == 0 else METAL_DARK
            model.add(Part("box", (1.9, 1.2, 0.4), (along + 1, PLINTH_HEIGHT / 2, side * 8.1), color=stripe),
                      Part("box", (0.4, 1.2, 1.9), (side * 8.1, PLINTH_HEIGHT / 2, along + 1), color=stripe))
    for x, z in ((-6, -6), (6, -6), (-6, 6), (6, 6)):
        model.add(Part("cylinder", (0.7, 0.5), (x, PLINTH_HEIGHT + 0.8, z), color=STEEL))
    return model


def _collector():
    """The hopper: a tapered bin with a glowing crystal window and a green light, under a lid hinged at its back."""
    model = Model("mesh.mining.mine_collector")
    _clips(model, COLLECTOR_CLIPS)
    base = PLINTH_HEIGHT + 0.6
    model.add(Part("box", (12, 7, 12), (0, base + 3.5, 0), color=ORANGE),
              Part("box", (13, 1, 13), (0, base + 7.5, 0), color=METAL),
              Part("box", (6, 3.4, 0.6), (0, base + 3.6, 6.1), color=CRYSTAL),
              Part("box", (7, 4.4, 0.4), (0, base + 3.6, 5.9), color=METAL_DARK),
              Part("ball", (0.9,), (4.4, base + 6, 6.2), color=LIGHT_ON))
    # A funnel of four slanted walls on the bin, open at the top.
    for side in (-1, 1):
        model.add(Part("box", (12, 4.6, 0.8), (0, base + 10.2, side * 5.4), color=STEEL, turn=(side * 18, 0, 0)),
                  Part("box", (0.8, 4.6, 12), (side * 5.4, base + 10.2, 0), color=STEEL, turn=(0, 0, -side * 18)))
    lid = model.bone("lid", "root", (0, HOPPER_TOP, -6.5))
    model.add(Part("box", (13, 0.9, 13), (0, 0.4, 6.5), "lid", color=METAL),
              Part("box", (4, 1, 2), (0, 1.2, 11), "lid", color=GOLD))
    lid.key("open", 0).key("open", 11, (-100, 0, 0))
    lid.key("close", 0, (-100, 0, 0)).key("close", 11)
    # Where a bot docks: over the open funnel.
    model.bone("bit_dummy", "root", (0, HOPPER_TOP + 9, 0))
    return model


def _upgrader():
    """A workbench with an anvil and a big golden gear that turns slowly at rest."""
    model = Model("world.item.mining_upgrader")
    _clips(model, UPGRADER_CLIPS)
    model.add(Part("box", (15, 1.6, 10), (0, 8, 0), color=WOOD),
              Part("box", (15.6, 0.6, 10.6), (0, 8.9, 0), color=WOOD_DARK))
    for x, z in ((-6.5, -4), (6.5, -4), (-6.5, 4), (6.5, 4)):
        model.add(Part("box", (1.6, 7.2, 1.6), (x, 3.6, z), color=WOOD_DARK))
    model.add(Part("box", (5, 2.2, 3), (-3.5, 10.3, 0), color=METAL_DARK),
              Part("box", (7, 1.4, 3.4), (-3.5, 12, 0), color=METAL),
              Part("wedge", (2.4, 1.4, 3.4), (0.9, 12, 0), color=METAL, turn=(0, 90, 0)))
    gear = model.bone("gear", "root", (4, 15, -2))
    teeth = 10
    model.add(Part("cylinder", (3.6, 1.2), (0, 0, 0), "gear", color=GOLD, axis="z"),
              Part("cylinder", (1.2, 1.6), (0, 0, 0), "gear", color=METAL_DARK, axis="z"))
    for index in range(teeth):
        angle = 2 * math.pi * index / teeth
        model.add(Part("box", (1.4, 1.4, 1.2), (4.1 * math.cos(angle), 4.1 * math.sin(angle), 0), "gear",
                       color=GOLD, turn=(0, 0, math.degrees(angle))))
    model.add(Part("box", (1, 6, 1), (4, 12, -2), color=METAL_DARK))
    gear.key("idle", 0).key("idle", 59, (0, 0, 354))
    # A crystal on the bench, a promise of what upgrades are bought with.
    model.add(Part("ball", (1.3,), (-3.5, 13.4, 0), color=CRYSTAL))
    return model


def _info_sign():
    """A post with a board that hangs folded down while closed and swings up, face forward, when it opens."""
    model = Model("world.item.mining_info_sign")
    _clips(model, SIGN_CLIPS)
    model.add(Part("box", (1.6, 22, 1.6), (0, 11, -1.5), color=WOOD_DARK),
              Part("box", (6, 1.2, 6), (0, 0.6, -1.5), color=METAL_DARK))
    board = model.bone("board", "root", (0, 22, -0.5))
    model.add(Part("box", (13, 9, 0.8), (0, -4.5, 0.4), "board", color=WOOD),
              Part("box", (11, 7, 0.3), (0, -4.5, 0.9), "board", color=PAPER))
    # A pickaxe and a crystal drawn on the board.
    model.add(Part("box", (0.6, 5.6, 0.2), (-2.5, -4.6, 1.1), "board", color=WOOD_DARK, turn=(0, 0, 35)),
              Part("box", (4.2, 0.8, 0.2), (-1.2, -2.6, 1.1), "board", color=METAL, turn=(0, 0, 35)),
              Part("ball", (1.4,), (3, -4.8, 1.0), "board", color=CRYSTAL))
    closed = (-80, 0, 0)
    board.key("idle_closed", 0, closed).key("idle_closed", 20, (-76, 0, 0)).key("idle_closed", 39, closed)
    board.key("open", 0, closed).key("open", 8, (8, 0, 0)).key("open", 11)
    board.key("close", 0).key("close", 11, closed)
    board.key("idle_open", 0).key("idle_open", 20, (0, 0, 3)).key("idle_open", 39)
    return model


TELEPORT = 0x7C4DFF
TELEPORT_GLOW = 0x84FFFF


def _teleport_pad(resource_id, ring_colour, arch):
    """A round pad with a glowing disc; the teleport's pad also has an arch of light over it."""
    model = Model(resource_id)
    model.add(Part("cylinder", (7.5, 1.4), (0, 0.7, 0), color=METAL_DARK),
              Part("cylinder", (6.4, 0.4), (0, 1.5, 0), color=ring_colour),
              Part("cylinder", (4.2, 0.5), (0, 1.7, 0), color=TELEPORT_GLOW, alpha=0.8))
    if arch:
        for side in (-1, 1):
            model.add(Part("box", (1.4, 18, 1.4), (side * 6.5, 9, 0), color=METAL),
                      Part("ball", (1.2,), (side * 6.5, 18.6, 0), color=TELEPORT_GLOW))
        model.add(Part("box", (14.4, 1.4, 1.4), (0, 18, 0), color=METAL),
                  Part("box", (11.6, 16, 0.3), (0, 9.5, 0), color=TELEPORT_GLOW, alpha=0.35))
    return model


def _mining_area():
    """A little flag at the middle of the pit, where the digging starts."""
    model = Model("world.item.mining_area")
    model.add(Part("box", (0.8, 12, 0.8), (0, 6, 0), color=WOOD_DARK),
              Part("wedge", (6, 4, 0.4), (3, 10, 0), color=ORANGE, turn=(0, 90, 0)),
              Part("cylinder", (2.2, 0.6), (0, 0.3, 0), color=METAL_DARK))
    return model


def _pet_portal():
    """A stone ring on its edge, swirling violet inside, where pets go looking for treasure."""
    model = Model("world.item.mining_pet_portal")
    segments = 12
    for index in range(segments):
        angle = 2 * math.pi * index / segments
        model.add(Part("box", (3.2, 3.2, 2.4), (7 * math.cos(angle), 9 + 7 * math.sin(angle), 0), color=STEEL,
                       turn=(0, 0, math.degrees(angle))))
    model.add(Part("cylinder", (6, 0.5), (0, 9, 0), color=TELEPORT, axis="z", alpha=0.75),
              Part("box", (10, 1.6, 4), (0, 0.8, 0), color=METAL_DARK))
    return model


DYNAMITE_RED = 0xE53935
CLOCK_FACE = 0xFFF6E0


def _dynamite():
    """Three red sticks bound with tape, an alarm clock strapped on front whose two hands ("pointer_right" and
    "pointer_left") the game turns as the fuse ("fuse", on top) burns down into the sticks."""
    model = Model("social_item.dynamite")
    for x in (-2.2, 0, 2.2):
        model.add(Part("cylinder", (1.2, 8), (x, 4, 0), color=DYNAMITE_RED),
                  Part("cylinder", (1.25, 0.5), (x, 8, 0), color=PAPER))
    for y in (2.2, 5.8):
        model.add(Part("box", (7, 0.9, 2.8), (0, y, 0), color=METAL_DARK))
    model.add(Part("cylinder", (2.4, 1), (0, 4.2, 1.6), color=GOLD, axis="z"),
              Part("cylinder", (2.0, 0.3), (0, 4.2, 2.2), color=CLOCK_FACE, axis="z"),
              Part("ball", (0.7,), (-1.4, 6.6, 1.6), color=GOLD),
              Part("ball", (0.7,), (1.4, 6.6, 1.6), color=GOLD))
    model.bone("pointer_right", "root", (0, 4.2, 2.45))
    model.add(Part("box", (0.3, 1.6, 0.1), (0, 0.8, 0), "pointer_right", color=METAL_DARK))
    model.bone("pointer_left", "root", (0, 4.2, 2.5))
    model.add(Part("box", (0.3, 1.1, 0.1), (0, 0.55, 0), "pointer_left", color=DYNAMITE_RED))
    model.bone("fuse", "root", (0, 8, 0))
    model.add(Part("cylinder", (0.25, 3.2), (0, 1.6, 0), "fuse", color=WOOD_DARK),
              Part("ball", (0.6,), (0, 3.3, 0), "fuse", color=ORANGE))
    return model


def _tutorial_arrow():
    """The training's marker: a bright arrow standing over where to go next, its point down, which the game bobs."""
    model = Model("mesh.mining.tutorial_arrow")
    model.add(Part("box", (2.4, 7, 2.4), (0, 11, 0), color=ORANGE),
              Part("box", (5.2, 5.2, 2.4), (0, 6.2, 0), color=ORANGE, turn=(0, 0, 45)),
              Part("box", (1.2, 5, 2.6), (0, 11.4, 0), color=GOLD))
    return model


# The mine is 64 cells of 16 units across; the chunk hider frames it with a band of earth this wide.
MINE_WIDTH = 1024
HIDER_BAND = 192
HIDER_DEPTH = 16
EARTH = 0x5A3E2B


def _chunk_hider():
    """A square frame of dark earth round the mine's outline, its top at the model's origin: it sits at the bottom of
    the mine's top layer and closes the gap between the world's edge and the ground beyond it."""
    model = Model("mesh.mining.chunk_hider")
    reach = MINE_WIDTH / 2 + HIDER_BAND / 2
    long_side = MINE_WIDTH + 2 * HIDER_BAND
    for side in (-1, 1):
        model.add(Part("box", (long_side, HIDER_DEPTH, HIDER_BAND), (0, -HIDER_DEPTH / 2, side * reach), color=EARTH),
                  Part("box", (HIDER_BAND, HIDER_DEPTH, MINE_WIDTH), (side * reach, -HIDER_DEPTH / 2, 0), color=EARTH))
    return model


def models():
    return [_chunk_hider(), _tutorial_arrow(), _dynamite(), _extractor(), _collector(), _upgrader(), _info_sign(),
            _teleport_pad("world.item.mining_extractor_teleport", TELEPORT, True),
            _teleport_pad("world.item.mining_location", GOLD, False), _mining_area(), _pet_portal()]
