"""Power-ups that lie in play worlds until a robot takes them: a blue lightning bolt for speed, a red cross for
health and a stack of gold coins. Each floats on a soft glowing disc, its middle at the origin, small enough to be
drawn many at a time in the scene's batches. Beside them the intro island's coin: one big gold coin standing on its
rim, a star on both faces, a cell high, on its origin.
"""
import math

from compiler.modelling import Model, Part

SPEED_BLUE = 0x3FA9F5
HEALTH_RED = 0xF2443A
COIN_GOLD = 0xFFC93C
COIN_RIM = 0xE59A1E
GLOW = 0xFFFFFF


def _glow(model, color):
    model.add(Part("cylinder", (4.2, 0.3), (0, -3.6, 0), color=color, alpha=0.35),
              Part("cylinder", (3.0, 0.32), (0, -3.58, 0), color=GLOW, alpha=0.5))


def _speed():
    """A zig-zag lightning bolt."""
    model = Model("powerup.powerup_speed")
    model.add(Part("box", (1.4, 3.2, 1.4), (0.7, 1.6, 0), color=SPEED_BLUE, turn=(0, 0, -20)),
              Part("box", (3.0, 1.2, 1.4), (0, 0, 0), color=SPEED_BLUE),
              Part("box", (1.4, 3.2, 1.4), (-0.7, -1.6, 0), color=SPEED_BLUE, turn=(0, 0, -20)))
    _glow(model, SPEED_BLUE)
    return model


def _health():
    """A plump red cross with a white rim."""
    model = Model("powerup.powerup_health")
    model.add(Part("box", (1.8, 5.0, 1.8), (0, 0, 0), color=HEALTH_RED),
              Part("box", (5.0, 1.8, 1.8), (0, 0, 0), color=HEALTH_RED),
              Part("box", (5.4, 2.2, 1.2), (0, 0, 0), color=GLOW),
              Part("box", (2.2, 5.4, 1.2), (0, 0, 0), color=GLOW))
    _glow(model, HEALTH_RED)
    return model


def _coins():
    """Three gold coins stacked a little askew."""
    model = Model("powerup.powerup_coins")
    for index, (x, z) in enumerate(((0, 0), (0.4, 0.3), (-0.3, 0.2))):
        y = -1.6 + index * 1.1
        model.add(Part("cylinder", (2.2, 0.9), (x, y, z), color=COIN_RIM),
                  Part("cylinder", (1.7, 0.95), (x, y, z), color=COIN_GOLD))
    _glow(model, COIN_GOLD)
    return model


STAR_POINTS = 5
STAR = 0xFFF1A8


def _intro_coin():
    """A big gold coin standing on its rim, facing along Z, with a raised star on each face."""
    model = Model("world.item.intro_coin")
    radius = 6.5
    middle = radius + 1
    model.add(Part("cylinder", (radius, 1.6), (0, middle, 0), color=COIN_RIM, axis="z"),
              Part("cylinder", (radius - 1, 1.9), (0, middle, 0), color=COIN_GOLD, axis="z"))
    arm = 3.4
    for point in range(STAR_POINTS):
        angle = point * 2 * math.pi / STAR_POINTS
        at = (math.sin(angle) * arm / 2, middle + math.cos(angle) * arm / 2, 0)
        model.add(Part("box", (1.3, arm, 2.3), at, color=STAR, turn=(0, 0, -math.degrees(angle))))
    return model


def models():
    return [_speed(), _health(), _coins(), _intro_coin()]
