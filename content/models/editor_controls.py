"""The editors' own models: the camera ball and the scrolling wheel that the HUD draws into its controls, the
selection cube and its triangle that mark a picked cell, the arrow that points along an item's facing, the
white cube that marks a selected area, the rod of the line tool, which joins the line's two ends, and the soft
glow that lies under a picked item.

The ball and the wheel stand round the origin, seen from 17 units in front by the controls' cameras."""
import math

from compiler.modelling import Finish, Model, Part

BALL_BLUE = 0x3FA9F5
BALL_DEEP = 0x1E6FC0
BALL_LIGHT = 0xBFE6FF
WHEEL_PURPLE = 0x9B6BFF
WHEEL_DEEP = 0x5E3BC2
SELECT_YELLOW = 0xFFD23F
ARROW_GREEN = 0x5CCB3A
RIBS = 12
GLOW_RINGS = 6


def _rotation_ball():
    """A shiny ball with a ring round its middle and a dot on top, so that its turning shows."""
    model = Model("mesh.rotation_mesh")
    model.add(Part("ball", (5.2,), (0, 0, 0), color=BALL_BLUE),
              Part("cylinder", (5.6, 0.8), (0, 0, 0), color=BALL_DEEP),
              Part("ball", (1.2,), (0, 5.0, 0), color=BALL_LIGHT),
              Part("ball", (1.0,), (0, 0, 5.2), color=BALL_LIGHT))
    return model


def _scrolling_wheel():
    """A ribbed drum on its side: the ribs show it rolling up and down."""
    model = Model("mesh.scrolling_wheel")
    model.add(Part("cylinder", (4.6, 5.0), (0, 0, 0), color=WHEEL_PURPLE, axis="x"))
    for index in range(RIBS):
        angle = 2 * math.pi * index / RIBS
        model.add(Part("box", (5.4, 0.7, 0.7), (0, 4.7 * math.sin(angle), 4.7 * math.cos(angle)), color=WHEEL_DEEP,
                       turn=(math.degrees(angle), 0, 0)))
    return model


def _selector():
    """The frame of a picked cell: twelve thin bars along the edges of a unit cube."""
    model = Model("mesh.selector")
    bar = 0.08
    for a in (-0.5, 0.5):
        for b in (-0.5, 0.5):
            model.add(Part("box", (1 + bar, bar, bar), (0, a, b), color=SELECT_YELLOW),
                      Part("box", (bar, 1 + bar, bar), (a, 0, b), color=SELECT_YELLOW),
                      Part("box", (bar, bar, 1 + bar), (a, b, 0), color=SELECT_YELLOW))
    return model


def _selector_triangle():
    """The frame of a picked slope: the cube's bottom edges and the slanted face's rim."""
    model = Model("mesh.selector_triangle")
    bar = 0.08
    for a in (-0.5, 0.5):
        model.add(Part("box", (1 + bar, bar, bar), (0, -0.5, a), color=SELECT_YELLOW),
                  Part("box", (bar, bar, 1 + bar), (a, -0.5, 0), color=SELECT_YELLOW),
                  Part("box", (bar, 1 + bar, bar), (a, 0, -0.5), color=SELECT_YELLOW))
    model.add(Part("box", (1 + bar, bar, bar), (0, 0.5, -0.5), color=SELECT_YELLOW),
              Part("box", (bar, bar, 1.45), (-0.5, 0, 0), color=SELECT_YELLOW, turn=(45, 0, 0)),
              Part("box", (bar, bar, 1.45), (0.5, 0, 0), color=SELECT_YELLOW, turn=(45, 0, 0)))
    return model


def _arrow():
    """A flat green arrow lying on the floor, pointing forward (+Z)."""
    model = Model("mesh.arrow")
    model.add(Part("box", (1.2, 0.3, 2.6), (0, 0.15, -0.8), color=ARROW_GREEN),
              Part("wedge", (2.8, 0.3, 1.8), (0, 0.15, 1.4), color=ARROW_GREEN, turn=(90, 0, 0)))
    return model


def _cube_white():
    """The see-through white cube that marks a selected area or where a prefab will stand, with brighter edges."""
    model = Model("mesh.cube_white")
    model.add(Part("box", (1, 1, 1), (0, 0, 0), color=0xFFFFFF, alpha=0.3))
    bar = 0.03
    for a in (-0.5, 0.5):
        for b in (-0.5, 0.5):
            model.add(Part("box", (1 + bar, bar, bar), (0, a, b), color=0xFFFFFF),
                      Part("box", (bar, 1 + bar, bar), (a, 0, b), color=0xFFFFFF),
                      Part("box", (bar, bar, 1 + bar), (a, b, 0), color=0xFFFFFF))
    return model


def _line_mesh():
    """A white rod one unit thick and one long, from its node "anchor" along +Z, on the mesh "in_line": the line
    tool stretches the node from the line's start to its end and tints the rod in the line's colour."""
    model = Model("mesh.line_mesh")
    model.bone("anchor", mesh_name="in_line")
    # A layered finish of its own, which takes the game's colour stage.
    model.add(Part("box", (1, 1, 1), (0, 0, 0.5), bone="anchor", color=0xFFFFFF, finish=Finish("line_rod")))
    return model


def _gradient_circle():
    """A round glow one unit across lying on the floor: white discs stacked from wide and faint to small and
    bright, so that it fades towards its rim; the game tints it."""
    model = Model("mesh.gradient_circle")
    for index in range(GLOW_RINGS):
        fraction = (index + 1) / GLOW_RINGS
        radius = 0.5 * (1 - fraction * 0.8)
        model.add(Part("cylinder", (radius, 0.01), (0, 0.005 + index * 0.002, 0), color=0xFFFFFF,
                       alpha=0.12 + 0.1 * fraction))
    return model


def models():
    return [_rotation_ball(), _scrolling_wheel(), _selector(), _selector_triangle(), _arrow(), _cube_white(),
            _line_mesh(), _gradient_circle()]
