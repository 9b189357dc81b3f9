"""The hazards and movers that a world's builder places: the tesla tower with its lightning point on top, the fan
whose blades turn on their own node and the wisp of air it blows, the trampoline, the low-gravity spot with its halo
and floating feather icon, the flame thrower that sits on a block's face, the arrow that points the way and the
portal whose two ends send robots to each other, with its one-way kin that sends them from its way in to its way
out and never back.

Every item stands on its origin at the centre of its footprint, facing along Z; one cell is 16 units.
"""
import math

from compiler.modelling import Model, Part

CELL = 16

METAL = 0x8FA3BF
METAL_DARK = 0x4E5D78
COPPER = 0xE08A3C
SPARK_BLUE = 0x7FE8FF
FAN_BODY = 0x3FA9F5
FAN_BLADE = 0xFFFFFF
TRAMPOLINE_RIM = 0xFF5C8A
TRAMPOLINE_MAT = 0x2E3A59
TRAMPOLINE_LEG = 0xFFD23F
GRAVITY_BASE = 0x7E57C2
GRAVITY_GLOW = 0xD1B3FF
FEATHER = 0xFFFFFF
FEATHER_QUILL = 0xB39DDB
FLAME_NOZZLE = 0xD84315
FLAME_BODY = 0x5D4037
ARROW_GREEN = 0x4CD964
ARROW_RIM = 0x1E9E48
PORTAL_STONE = (0x4FC3F7, 0x29B6F6)
PORTAL_GLOW = 0x84FFFF
ONE_WAY_STONE = (0x2CD3C4, 0x1FB5A8)
ONE_WAY_GLOW = 0xC6FFF8
ONE_WAY_ARROW = 0xFFD23F


def _tesla_tower():
    """A copper coil on a steel foot, crowned by a glowing ball: lightning leaves from the node "point_lighting"."""
    model = Model("world.item.tesla_tower")
    model.bone("point_lighting", pivot=(0, CELL * 1.05, 0))
    model.add(Part("cylinder", (6.5, 2.5), (0, 1.25, 0), color=METAL_DARK),
              Part("cylinder", (3.0, 9), (0, 7, 0), color=METAL))
    for ring in range(4):
        model.add(Part("cylinder", (4.2 - ring * 0.4, 1.2), (0, 3.8 + ring * 2.3, 0), color=COPPER))
    model.add(Part("ball", (3.4,), (0, 0, 0), bone="point_lighting", color=SPARK_BLUE),
              Part("ball", (4.6,), (0, 0, 0), bone="point_lighting", color=SPARK_BLUE, alpha=0.35))
    return model


def _fan():
    """A round fan housing looking up, its four blades on the node "fan_rotation_dummy"."""
    model = Model("world.item.fan")
    model.bone("fan_rotation_dummy", pivot=(0, 4.2, 0))
    model.add(Part("cylinder", (7.6, 3.4), (0, 1.7, 0), color=FAN_BODY),
              Part("cylinder", (6.4, 0.6), (0, 3.6, 0), color=METAL_DARK))
    for blade in range(4):
        angle = blade * 90
        model.add(Part("box", (2.4, 0.5, 5.6), (2.9 * math.sin(math.radians(angle)), 0,
                                                2.9 * math.cos(math.radians(angle))),
                       bone="fan_rotation_dummy", color=FAN_BLADE, turn=(12, angle, 0)))
    model.add(Part("cylinder", (1.2, 1.0), (0, 0.3, 0), bone="fan_rotation_dummy", color=METAL))
    return model


def _fan_cloud():
    """A soft white wisp of air, drawn as a billboard puff."""
    model = Model("mesh.fan_cloud")
    model.add(Part("ball", (2.2,), (0, 0, 0), color=0xFFFFFF, alpha=0.55),
              Part("ball", (1.5,), (1.6, 0.6, 0), color=0xFFFFFF, alpha=0.5),
              Part("ball", (1.4,), (-1.5, 0.4, 0), color=0xFFFFFF, alpha=0.5))
    return model


def _trampoline():
    """A dark springy mat in a pink rim on four yellow legs."""
    model = Model("world.item.trampoline")
    model.add(Part("cylinder", (7.6, 1.4), (0, 4.3, 0), color=TRAMPOLINE_RIM),
              Part("cylinder", (6.4, 0.5), (0, 4.8, 0), color=TRAMPOLINE_MAT))
    for x, z in ((-5, -5), (5, -5), (-5, 5), (5, 5)):
        model.add(Part("cylinder", (0.8, 3.6), (x, 1.8, z), color=TRAMPOLINE_LEG))
    return model


def _gravity_modifier():
    """A low violet plinth with a glowing top: the halo and the feather icon float over it."""
    model = Model("world.item.gravity_modifier")
    model.add(Part("cylinder", (7.0, 1.6), (0, 0.8, 0), color=GRAVITY_BASE),
              Part("cylinder", (5.6, 0.4), (0, 1.8, 0), color=GRAVITY_GLOW))
    return model


def _gravity_halo():
    """Two rings of soft segments on bones of their own, white so that the game tints them."""
    model = Model("world.item.base_gravity_modifier_halo")
    model.bone("inner")
    model.bone("outer")
    for bone, radius, height, alpha in (("inner", 18, 6, 0.85), ("outer", 23, 4, 0.65)):
        segments = 20
        length = 2 * math.pi * radius / segments * 0.7
        for index in range(segments):
            angle = 2 * math.pi * index / segments
            model.add(Part("box", (length, height, 0.9), (radius * math.cos(angle), height / 2,
                                                          radius * math.sin(angle)),
                           bone=bone, color=0xFFFFFF, alpha=alpha, turn=(0, 90 - math.degrees(angle), 0)))
    return model


def _low_gravity_icon():
    """A floating feather: a quill with soft vanes, tilted as if it drifts."""
    model = Model("world.item.low_gravity_modifier_icon")
    model.add(Part("box", (0.5, 9, 0.5), (0, 4.5, 0), color=FEATHER_QUILL, turn=(0, 0, 18)))
    for step in range(6):
        y = 2.2 + step * 1.2
        width = 3.2 - abs(step - 2.5) * 0.5
        for side in (-1, 1):
            model.add(Part("box", (width, 1.0, 0.4), (side * width / 2 + (y * 0.32), y, 0), color=FEATHER,
                           turn=(0, 0, 18 + side * 24)))
    return model


def _fire_emitter():
    """A squat nozzle on a plate that faces out of the block it sits on, along +Y."""
    model = Model("world.item.fire_emitter")
    model.add(Part("box", (12, 2, 12), (0, 1, 0), color=FLAME_BODY),
              Part("cylinder", (4, 5), (0, 4.5, 0), color=METAL_DARK),
              Part("cylinder", (3, 1.6), (0, 7.6, 0), color=FLAME_NOZZLE))
    return model


def _direction_arrow():
    """A fat green arrow lying flat, pointing along +Z."""
    model = Model("world.item.direction_arrow")
    model.add(Part("box", (4, 2, 8), (0, 1.5, -2), color=ARROW_GREEN),
              Part("wedge", (10, 2, 6), (0, 1.5, 5), color=ARROW_GREEN, turn=(-90, 0, 0)),
              Part("box", (5, 0.6, 9), (0, 0.3, -2), color=ARROW_RIM))
    return model


def _arch(resource_id, stones, glow):
    """A stone arch two cells wide and three tall around a sheet of light on the node "portal"."""
    model = Model(resource_id)
    model.bone("portal", pivot=(0, 24, 0))
    width, height = 2 * CELL, 3 * CELL
    for side in (-1, 1):
        for level in range(5):
            model.add(Part("box", (5, 8.6, 6), (side * (width / 2 - 2.5), 4.3 + level * 8.6, 0),
                           color=stones[(level + (side > 0)) % 2]))
    model.add(Part("box", (width, 5, 6), (0, height - 2.5, 0), color=stones[0]),
              Part("box", (width - 10, height - 6, 1.2), (0, 0, 0), bone="portal", color=glow, alpha=0.6))
    return model


def _portal():
    return _arch("world.item.portal", PORTAL_STONE, PORTAL_GLOW)


def _one_way_portal():
    """The portal's arch in teal, with an arrow on its lintel pointing through it."""
    model = _arch("world.item.one_way_portal", ONE_WAY_STONE, ONE_WAY_GLOW)
    top = 3 * CELL + 1.5
    model.add(Part("box", (3, 3, 6), (0, top, -2), color=ONE_WAY_ARROW),
              Part("wedge", (8, 3, 5), (0, top, 3.5), color=ONE_WAY_ARROW, turn=(-90, 0, 0)))
    return model


def models():
    return [_tesla_tower(), _fan(), _fan_cloud(), _trampoline(), _gravity_modifier(), _gravity_halo(),
            _low_gravity_icon(), _fire_emitter(), _direction_arrow(), _portal(), _one_way_portal()]
