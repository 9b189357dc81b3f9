"""Props that the presentation itself shows: blob shadows under robots and pets, the editors' backdrop tube, the
bobbing arrow that points the player at someone, the exclamation mark of a robot that wants attention, the
question mark of a display item with nothing to show, the photo camera that a robot holds in photo mode, the
round stage that robots and pets stand on for their pictures and the dotted ball that shows an item's range in the
editors' test play.

Shadows are soft discs and rounded squares of vertex alpha, dark in the middle and fading to nothing at the rim.
The backdrop is a half tube drawn by the client's backdrop shader, whose two colours the editors choose.
"""
import math

from compiler import modelling
from compiler.modelling import Model, Part

SHADOW_COLOR = 0x1B2A4A
BACKDROP_PROGRAM = "client/game/components/shaders/backdrop"
BACKDROP_HEIGHT = 260
RING_STEPS = 6


def _shadow(resource_id, square):
    model = Model(resource_id)
    for step in range(RING_STEPS):
        fade = 1 - step / RING_STEPS
        size = 8 + step * 2.2
        shape = "box" if square else "cylinder"
        dimensions = (size, 0.02, size) if square else (size / 2, 0.02)
        model.add(Part(shape, dimensions, (0, 0.05 + step * 0.001, 0), color=SHADOW_COLOR, alpha=0.16 * fade))
    return model


ARROW_YELLOW = 0xFFD23F
ARROW_RIM = 0xF28C28
MARK_RED = 0xF2443A
CAMERA_BODY = 0x3A4A6B
CAMERA_LENS = 0x9FE3FF


def _arrow_marker():
    """A chunky arrow pointing down at whoever stands below, its tip at the origin."""
    model = Model("mesh.arrow_marker")
    model.add(Part("box", (1.6, 2.6, 1.6), (0, 3.6, 0), color=ARROW_YELLOW),
              Part("cylinder", (2.0, 0.5), (0, 2.2, 0), color=ARROW_RIM),
              Part("wedge", (3.2, 1.1, 3.2), (0, 1.2, 0), color=ARROW_YELLOW, turn=(0, 0, 180)),
              Part("ball", (0.9,), (0, 0.5, 0), color=ARROW_RIM))
    return model


def _exclamation_mark():
    """A fat red exclamation mark standing on its dot."""
    model = Model("mesh.exclamation_mark")
    model.add(Part("box", (2.2, 5.5, 2.2), (0, 4.6, 0), color=MARK_RED),
              Part("box", (2.2, 2.0, 2.2), (0, 0.9, 0), color=MARK_RED))
    return model


QUESTION_BLUE = 0x3FA9F5


def _question_mark():
    """A chunky blue question mark standing on its dot, over a display item with nothing to show. It reads right
    from its forward side (+Z), which the item keeps turned to the camera."""
    model = Model("mesh.question_mark")
    model.add(Part("box", (5.0, 1.6, 1.6), (0, 9.2, 0), color=QUESTION_BLUE),
              Part("box", (1.6, 3.4, 1.6), (-1.8, 7.6, 0), color=QUESTION_BLUE),
              Part("box", (1.6, 1.6, 1.6), (-1.0, 5.8, 0), color=QUESTION_BLUE),
              Part("box", (1.6, 2.2, 1.6), (0, 4.4, 0), color=QUESTION_BLUE),
              Part("box", (1.6, 1.6, 1.6), (1.8, 8.0, 0), color=QUESTION_BLUE),
              Part("box", (1.8, 1.8, 1.8), (0, 1.2, 0), color=QUESTION_BLUE))
    return model


def _photo_camera():
    """A toy photo camera with a big round lens looking forward (+Z)."""
    model = Model("mesh.props.user_prop_camera")
    model.add(Part("box", (5, 3.4, 2.4), (0, 0, 0), color=CAMERA_BODY),
              Part("cylinder", (1.2, 1.6), (0, 0, 1.6), color=CAMERA_LENS, axis="z"),
              Part("box", (1.2, 0.7, 1), (-1.6, 2, 0), color=ARROW_RIM))
    return model


STAGE_TOP = 0xFFF6E3
STAGE_RIM = 0x3FA9F5
STAGE_BASE = 0x1E6FC0


def _snapshot_stage():
    """The round stage that robots and pets stand on for their pictures, its top at the origin."""
    # Each step stands clear of the one under it, and the top lies at the origin, under the shadow that the model on
    # it casts just above the origin: faces nearer than that fight in depth at the editors' distance.
    model = Model("mesh.stage_01")
    model.add(Part("cylinder", (34, 4), (0, -3, 0), color=STAGE_BASE),
              Part("cylinder", (31, 1.2), (0, -1.0, 0), color=STAGE_RIM),
              Part("cylinder", (27, 0.4), (0, -0.2, 0), color=STAGE_TOP))
    return model


def _backdrop_parts():
    parts = []
    segments = 16
    radius = 180
    for index in range(segments):
        angle = math.pi * (index + 0.5) / segments
        x, z = math.cos(angle) * radius, math.sin(angle) * radius
        width = 2 * radius * math.sin(math.pi / segments / 2) * 2.1
        parts.append(Part("box", (width, BACKDROP_HEIGHT, 2), (x, 0, z), turn=(0, 90 - math.degrees(angle), 0)))
    parts.append(Part("box", (2 * radius, 2, 2 * radius), (0, -BACKDROP_HEIGHT / 2, radius / 2)))
    return parts


RANGE_SPHERE_CYAN = 0x4DD0E1
RANGE_SPHERE_DOTS = 48
RANGE_SPHERE_DOT = 0.035


def _range_sphere():
    """Three great circles of small cubes round the origin, of radius 1: the game scales it by the item's range."""
    model = Model("mesh.debug_sphere_wireframe")
    for index in range(RANGE_SPHERE_DOTS):
        angle = 2 * math.pi * index / RANGE_SPHERE_DOTS
        c, s = math.cos(angle), math.sin(angle)
        for at in ((c, 0, s), (c, s, 0), (0, c, s)):
            model.add(Part("box", (RANGE_SPHERE_DOT,) * 3, at, color=RANGE_SPHERE_CYAN))
    return model


def models():
    return [_shadow("mesh.shadows.round", False), _shadow("mesh.shadows.square", True),
            _shadow("mesh.shadows.shadow_type_01", False), _shadow("mesh.shadows.shadow_type_npc", False),
            _arrow_marker(), _exclamation_mark(), _question_mark(), _photo_camera(), _snapshot_stage(), _range_sphere()]


def containers():
    yield ("mesh.garrage_tube_01",
           modelling.shader_model("mesh.garrage_tube_01", BACKDROP_PROGRAM, _backdrop_parts(),
                                  {"color_01": [0.54, 0.87, 1, 1], "color_02": [0.35, 0.77, 0.93, 1],
                                   "backdrop_size": [BACKDROP_HEIGHT, 0, 0, 0]}))
