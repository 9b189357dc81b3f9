"""The models that the online battle shows beside its robots: the flat chip that a robot's voxel debris is made of
(white, tinted by the game to each chip's colour), the tesla tower's bolt, the rings that rise round a robot that
levels up, the auras of the speed and health boosts, and the globe that previews a sky dome.
"""
import math

from compiler.modelling import Model, Part

WHITE = 0xFFFFFF
BOLT_CORE = 0xE0FFFF
BOLT_GLOW = 0x40C4FF
RING_GOLD = 0xFFD23F
SPEED_BLUE = 0x3FA9F5
HEALTH_RED = 0xF2443A
SKY = 0x6EC6FF
SEA = 0x2E86DE
LAND = 0x5CCB3A


def _small_plane():
    """One chip of debris: a small flat square, white so that the game's tint is its colour."""
    model = Model("mesh.small_plane")
    model.add(Part("box", (2.4, 2.4, 0.6), (0, 0, 0), color=WHITE))
    return model


def _lightning_bolt():
    """A zig-zag bolt 50 units long along +Z from its origin: a tesla tower stretches and turns it to its target."""
    model = Model("mesh.lightning_bolt")
    points = [(0, 0), (3.5, 9), (-3, 18), (3.2, 27.5), (-2.5, 37), (1.6, 44), (0, 50)]
    for (x1, z1), (x2, z2) in zip(points, points[1:]):
        length = math.hypot(x2 - x1, z2 - z1)
        tilt = math.degrees(math.atan2(x2 - x1, z2 - z1))
        at = ((x1 + x2) / 2, 0, (z1 + z2) / 2)
        model.add(Part("box", (0.9, 0.9, length), at, color=BOLT_CORE, turn=(0, tilt, 0)),
                  Part("box", (2.4, 2.4, length), at, color=BOLT_GLOW, alpha=0.45, turn=(0, tilt, 0)))
    return model


def _ring(model, radius, height, color, alpha, segments=20, thickness=0.8, y=0.0):
    length = 2 * math.pi * radius / segments * 0.8
    for index in range(segments):
        angle = 2 * math.pi * index / segments
        model.add(Part("box", (length, height, thickness), (radius * math.cos(angle), y, radius * math.sin(angle)),
                       color=color, alpha=alpha, turn=(0, 90 - math.degrees(angle), 0)))


def _level_rings():
    """Three golden rings stacked round a robot, the top one widest."""
    model = Model("level_effect_rings")
    for index, radius in enumerate((14, 17, 20)):
        _ring(model, radius, 1.6, RING_GOLD, 0.85 - index * 0.15, y=4 + index * 8)
    return model


def _aura(name, color):
    """A boost's glow round a robot: a ring on the ground and a fainter one above."""
    model = Model(name)
    _ring(model, 16, 1.2, color, 0.8, y=0.5)
    _ring(model, 13, 1.0, WHITE, 0.5, y=10)
    return model


def _skydome_globe():
    """A small round world: blue sea and sky in slices with a green land on top."""
    model = Model("mesh.skydome_globe")
    slices = 8
    for index in range(slices):
        y = -1 + (index + 0.5) * 2 / slices
        radius = math.sqrt(max(0.0, 1 - y * y))
        color = LAND if index == slices - 1 else SEA if index < 3 else SKY
        model.add(Part("cylinder", (radius * 8, 2.0 / slices * 8), (0, y * 8, 0), color=color))
    return model


def models():
    return [_small_plane(), _lightning_bolt(), _level_rings(), _aura("powerup.speed_boost_01", SPEED_BLUE),
            _aura("powerup.health_boost_01", HEALTH_RED), _skydome_globe()]
