"""The editors' markers: what the world editor floats over the first item of a pair while it waits for its partner
(a ring for the portal, a beam stub for the laser, a ring with an arrow for the one-way portal), and the anchor that
a floating robot weapon holds on to. They are one cell across and stand round the origin; the editors scale them to
the grid."""
from compiler.modelling import Model, Part

PORTAL_PURPLE = 0xB05CFF
PORTAL_LIGHT = 0xE4C8FF
LASER_RED = 0xFF4A4A
LASER_LIGHT = 0xFFC2C2
ONE_WAY_TEAL = 0x2CD3C4
ONE_WAY_LIGHT = 0xC6FFF8
ANCHOR_ORANGE = 0xFF9A2E
ANCHOR_LIGHT = 0xFFE0B8


def _ring(model, color, light):
    """A flat ring with a glowing centre dot, lying on the floor."""
    model.add(Part("cylinder", (0.45, 0.08), (0, 0, 0), color=color),
              Part("cylinder", (0.3, 0.1), (0, 0, 0), color=light),
              Part("ball", (0.12,), (0, 0.15, 0), color=color))


def _telepad():
    model = Model("mesh.worlditems.telepad")
    _ring(model, PORTAL_PURPLE, PORTAL_LIGHT)
    return model


def _laser_emitter():
    model = Model("mesh.worlditems.laser_emitter")
    model.add(Part("cylinder", (0.3, 0.12), (0, 0, 0), color=LASER_RED),
              Part("box", (0.12, 0.7, 0.12), (0, 0.4, 0), color=LASER_LIGHT),
              Part("ball", (0.14,), (0, 0.8, 0), color=LASER_RED))
    return model


def _one_way_telepad():
    model = Model("mesh.worlditems.one_way_telepad")
    _ring(model, ONE_WAY_TEAL, ONE_WAY_LIGHT)
    model.add(Part("wedge", (0.5, 0.1, 0.4), (0, 0.2, 0.35), color=ONE_WAY_TEAL, turn=(90, 0, 0)))
    return model


def _robot_builder_icon():
    """The anchor of a floating robot weapon: a small bracket standing out of the face it holds on to, with the node
    "tip_anchor" at its knob, where the line to the weapon starts."""
    model = Model("mesh.robot_builder_icon")
    model.bone("tip_anchor", "root", (0, 0.65, 0))
    model.add(Part("box", (0.6, 0.12, 0.6), (0, 0.06, 0), color=ANCHOR_ORANGE),
              Part("box", (0.16, 0.5, 0.16), (0, 0.35, 0), color=ANCHOR_LIGHT),
              Part("ball", (0.14,), (0, 0.65, 0), color=ANCHOR_ORANGE))
    return model


def models():
    return [_telepad(), _laser_emitter(), _one_way_telepad(), _robot_builder_icon()]
