"""Markers of a world that someone has to see: the spawn point, which play never draws but which the builder of a
world finds in the editor where a robot will start, pointing the way it will face; and the sign that names an area
of the lobby, with its shadow at its foot, under the title that opens when a robot comes near. Each stands on one
cell of 16 units, round its origin."""
from compiler.modelling import Model, Part

PAD_BLUE = 0x3FA9F5
PAD_RIM = 0x1F6FB2
PAD_LIGHT = 0xD8F1FF
BEACON = 0xFFD23F
POST_WOOD = 0xA8703F
POST_DARK = 0x7A4E2A
BOARD_FRAME = 0xFF8A3D
BOARD_FACE = 0xFFF4D6
BOARD_STRIPE = 0x4CB944
# The arrow's two barbs meet at its tip: half their length along the turned bar, across.
ARROW_HALF_SPREAD = 2.1 * 0.7071


def _spawn_point():
    """A round blue pad with a light ring, an arrow of a shaft and two barbs along +Z, the way the robot will face,
    and a little yellow beacon on a short pole at its side, clear of the arrow, so that the spot shows from across
    the world."""
    model = Model("world.item.spawn_point")
    model.add(Part("cylinder", (7.2, 0.8), (0, 0.4, 0), color=PAD_RIM),
              Part("cylinder", (6.4, 1.0), (0, 0.6, 0), color=PAD_BLUE),
              Part("cylinder", (4.2, 1.1), (0, 0.65, 0), color=PAD_LIGHT),
              Part("box", (1.4, 0.6, 3.6), (0, 1.4, -1.2), color=PAD_BLUE),
              Part("box", (1.4, 0.6, 4.2), (-ARROW_HALF_SPREAD, 1.4, 0.4), color=PAD_BLUE, turn=(0, 45, 0)),
              Part("box", (1.4, 0.6, 4.2), (ARROW_HALF_SPREAD, 1.4, 0.4), color=PAD_BLUE, turn=(0, -45, 0)),
              Part("cylinder", (0.5, 6.0), (-5.4, 3.0, 0), color=PAD_RIM),
              Part("ball", (1.3,), (-5.4, 6.6, 0), color=BEACON))
    return model


def _area_sign():
    """A wooden post with a board that faces the way the item is turned: an orange frame round a cream face with a
    green stripe, like the signs of a park."""
    model = Model("world.item.lobby_area_trigger")
    model.add(Part("box", (3.2, 1.0, 3.2), (0, 0.5, 0), color=POST_DARK),
              Part("box", (1.6, 13.0, 1.6), (0, 6.5, 0), color=POST_WOOD),
              Part("box", (12.0, 7.0, 1.2), (0, 12.0, -1.2), color=BOARD_FRAME),
              Part("box", (10.6, 5.6, 1.4), (0, 12.0, -1.2), color=BOARD_FACE),
              Part("box", (8.0, 1.2, 1.6), (0, 12.8, -1.2), color=BOARD_STRIPE),
              Part("box", (5.2, 1.0, 1.6), (-1.4, 10.8, -1.2), color=BOARD_STRIPE),
              Part("ball", (0.9,), (0, 16.0, 0), color=BOARD_FRAME))
    return model


def models():
    return [_spawn_point(), _area_sign()]
