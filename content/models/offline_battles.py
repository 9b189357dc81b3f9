"""The models of the offline battles: the horde enemies' frontal shield and the stars over a stunned bull, the
burst of a landing and the effect of a blast in the training, with its small twin for the editors whose cells are
small (robots, prefabs and pets).
"""
import math

from compiler.modelling import Model, Part

SHIELD_BLUE = 0x6EC6FF
SHIELD_RIM = 0xE0F7FF
STAR = 0xFFD23F
BURST = 0xFFB23F
SMOKE = 0xF5F7FA


def _frontal_shield():
    """A curved wall of light in front of an enemy, a quarter circle of panels facing +z."""
    model = Model("mesh.horde_mode.shield")
    radius = 20
    for index in range(7):
        angle = math.radians(-45 + index * 15)
        at = (radius * math.sin(angle), 12, radius * math.cos(angle))
        model.add(Part("box", (5.4, 22, 1.2), at, color=SHIELD_BLUE, alpha=0.5, turn=(0, math.degrees(angle), 0)),
                  Part("box", (5.4, 1.4, 1.6), (at[0], 23, at[2]), color=SHIELD_RIM, alpha=0.8,
                       turn=(0, math.degrees(angle), 0)))
    return model


def _stars():
    """Three little stars in a ring, the daze of a bull that ran into something."""
    model = Model("mesh.horde_mode.stars")
    for index in range(3):
        angle = 2 * math.pi * index / 3
        at = (8 * math.cos(angle), 0, 8 * math.sin(angle))
        model.add(Part("box", (3.2, 3.2, 1.0), at, color=STAR, turn=(0, 0, 45)),
                  Part("box", (1.6, 4.6, 1.0), at, color=STAR))
    return model


def _landing_burst():
    """Dust thrown out in a ring where something heavy lands."""
    model = Model("mesh.jump_block_secondary_effect")
    for index in range(10):
        angle = 2 * math.pi * index / 10
        model.add(Part("box", (4, 3, 4), (14 * math.cos(angle), 1.5, 14 * math.sin(angle)), color=SMOKE, alpha=0.7,
                       turn=(0, math.degrees(angle), 0)))
    return model


def _blast():
    """A star of flame, the effect of a blast in the training."""
    model = Model("effect.editor_explosion_tool_effect_01")
    for index in range(8):
        angle = 2 * math.pi * index / 8
        model.add(Part("box", (3, 3, 14), (6 * math.cos(angle), 8, 6 * math.sin(angle)), color=BURST, alpha=0.85,
                       turn=(0, 90 - math.degrees(angle), 0)))
    model.add(Part("box", (9, 9, 9), (0, 8, 0), color=STAR, alpha=0.9))
    return model


def _small_blast():
    """The blast at the scale of a robot's cells, an eighth of the world's."""
    model = Model("effect.editor_explosion_tool_effect_02")
    for index in range(8):
        angle = 2 * math.pi * index / 8
        model.add(Part("box", (0.4, 0.4, 1.8), (0.8 * math.cos(angle), 1, 0.8 * math.sin(angle)), color=BURST,
                       alpha=0.85, turn=(0, 90 - math.degrees(angle), 0)))
    model.add(Part("box", (1.1, 1.1, 1.1), (0, 1, 0), color=STAR, alpha=0.9))
    return model


def models():
    return [_frontal_shield(), _stars(), _landing_burst(), _blast(), _small_blast()]
