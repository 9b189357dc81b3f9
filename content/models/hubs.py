"""The meeting places' own items: the door mat on which visitors to a home arrive."""
from compiler.modelling import Model, Part

MAT = 0xC0504D
MAT_RIM = 0x8E3A38
MAT_STRIPE = 0xFFD23F


def _home_marker():
    """A thick round door mat with a yellow stripe, lying flat on its cell."""
    model = Model("world.item.home_marker")
    model.add(Part("cylinder", (7.2, 0.8), (0, 0.4, 0), color=MAT_RIM),
              Part("cylinder", (6.4, 0.9), (0, 0.5, 0), color=MAT),
              Part("box", (10, 0.2, 1.6), (0, 1.0, 0), color=MAT_STRIPE))
    return model


def models():
    return [_home_marker()]
