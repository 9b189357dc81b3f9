"""Power-ups that lie in play worlds until a robot takes them: a blue lightning bolt for speed, a red cross for
health and a stack of gold coins. Each floats on a soft glowing disc, its middle at the origin, small enough to be
drawn many at a time in the scene's batches.
"""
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


def models():
    return [_speed(), _health(), _coins()]
