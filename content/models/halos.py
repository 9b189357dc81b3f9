"""The glowing halo that lies on the ground under a character whose quest is under way: two low rings of bright
segments, one inside the other, each on a bone of its own so that the game turns them opposite ways and stretches
them upwards in turn. They are white, and the game tints and adds them onto the scene as a glow.
"""
import math

from compiler.modelling import Model, Part

RING = 0xFFFFFF
SEGMENTS = 18
INNER_RADIUS = 15
OUTER_RADIUS = 19
INNER_HEIGHT = 5
OUTER_HEIGHT = 3
THICKNESS = 0.9


def _ring(model, bone, radius, height, alpha):
    length = 2 * math.pi * radius / SEGMENTS * 0.72
    for index in range(SEGMENTS):
        angle = 2 * math.pi * index / SEGMENTS
        model.add(Part("box", (length, height, THICKNESS),
                       (radius * math.cos(angle), height / 2, radius * math.sin(angle)), bone=bone, color=RING,
                       alpha=alpha, turn=(0, 90 - math.degrees(angle), 0)))


def _collectible_halo():
    model = Model("mesh.collectible_halo")
    model.bone("inner")
    model.bone("outer")
    _ring(model, "inner", INNER_RADIUS, INNER_HEIGHT, 0.9)
    _ring(model, "outer", OUTER_RADIUS, OUTER_HEIGHT, 0.7)
    return model


def models():
    return [_collectible_halo()]
