"""The parkour course's items and their halos.

The start and the end are round stone pads, a cell wide, with a white disc set into their top ("disc_node") that
the game colours: red while a countdown holds the runner, green for go, blue for the end. The end carries a
chequered banner on a pole ("banner_node"), which the game turns slowly. A checkpoint is a white base
("parkour_base") under a floating diamond ("parkour_diamond") whose mesh the game bobs and spins around its own
middle; the game greens the base once the checkpoint is saved. Each item stands on its origin at the bottom middle
of its cell.

The halos are two low rings of bright segments, one inside the other, each a mesh of its own so that the game turns
them opposite ways and stretches them upwards in turn. They are white in a layered material of their own: the game
tints them and adds them onto the scene as a glow.
"""
import math

from compiler.modelling import Finish, Model, Part

PAD = 0x8A97A8
PAD_RIM = 0x5F6C80
DISC_FINISH = Finish("parkour_disc")
BASE_FINISH = Finish("parkour_checkpoint_base")
# The rings' own layered material, which the game tints and adds onto the scene.
HALO_FINISH = Finish("parkour_halo")
POLE = 0xE6EDF5
BANNER_LIGHT = 0xFFFFFF
BANNER_DARK = 0x1F3552
DIAMOND = 0x6FE3FF
DIAMOND_DEEP = 0x2FA8E0

PAD_RADIUS = 7.5
PAD_HEIGHT = 2
DISC_RADIUS = 5.5
POLE_HEIGHT = 30
BANNER_WIDTH = 12
BANNER_HEIGHT = 8
CHECKS = 4
DIAMOND_SIZE = 5

SEGMENTS = 16
INNER_RADIUS = 9
OUTER_RADIUS = 12
INNER_HEIGHT = 4
OUTER_HEIGHT = 2.5
THICKNESS = 0.9


def _pad(model: Model):
    model.add(Part("cylinder", (PAD_RADIUS, PAD_HEIGHT), (0, PAD_HEIGHT / 2, 0), color=PAD),
              Part("cylinder", (PAD_RADIUS + 0.5, 0.6), (0, 0.3, 0), color=PAD_RIM))
    model.bone("disc_node")
    model.add(Part("cylinder", (DISC_RADIUS, 0.4), (0, PAD_HEIGHT + 0.2, 0), bone="disc_node", finish=DISC_FINISH))


def _start():
    model = Model("world.item.parkour_start")
    _pad(model)
    return model


def _banner(model: Model):
    """A chequered flag on the pole's top, on its own node so that it turns about the pole."""
    model.bone("banner_node", pivot=(0, PAD_HEIGHT, 0))
    model.add(Part("cylinder", (0.6, POLE_HEIGHT), (0, POLE_HEIGHT / 2, 0), bone="banner_node", color=POLE),
              Part("ball", (1.2,), (0, POLE_HEIGHT + 0.6, 0), bone="banner_node", color=0xFFD23F))
    cell = BANNER_WIDTH / CHECKS
    rows = 2
    for column in range(CHECKS):
        for row in range(rows):
            colour = BANNER_DARK if (column + row) % 2 else BANNER_LIGHT
            model.add(Part("box", (cell, BANNER_HEIGHT / rows, 0.5),
                           (0.6 + cell * (column + 0.5), POLE_HEIGHT - 1 - BANNER_HEIGHT / rows * (row + 0.5), 0),
                           bone="banner_node", color=colour))


def _end():
    model = Model("world.item.parkour_end")
    _pad(model)
    _banner(model)
    return model


def _diamond(model: Model, bone: str):
    """An octahedron of two four-sided cones, built from turned boxes' halves: a faceted crystal."""
    model.add(Part("box", (DIAMOND_SIZE, DIAMOND_SIZE, DIAMOND_SIZE), (0, 0, 0), bone=bone, color=DIAMOND,
                   turn=(45, 45, 0)),
              Part("box", (DIAMOND_SIZE * 0.8, DIAMOND_SIZE * 0.8, DIAMOND_SIZE * 0.8), (0, 0, 0), bone=bone,
                   color=DIAMOND_DEEP, turn=(0, 45, 45)))


def _checkpoint():
    model = Model("world.item.parkour_respawn_point")
    model.bone("parkour_base")
    model.add(Part("cylinder", (PAD_RADIUS, PAD_HEIGHT), (0, PAD_HEIGHT / 2, 0), bone="parkour_base",
                   finish=BASE_FINISH),
              Part("cylinder", (PAD_RADIUS * 0.55, 1), (0, PAD_HEIGHT + 0.5, 0), bone="parkour_base",
                   finish=BASE_FINISH))
    model.add(Part("cylinder", (PAD_RADIUS + 0.5, 0.6), (0, 0.3, 0), color=PAD_RIM))
    model.bone("parkour_diamond")
    _diamond(model, "parkour_diamond")
    return model


def _ring(model: Model, bone: str, radius: float, height: float, alpha: float):
    length = 2 * math.pi * radius / SEGMENTS * 0.72
    for index in range(SEGMENTS):
        angle = 2 * math.pi * index / SEGMENTS
        model.add(Part("box", (length, height, THICKNESS),
                       (radius * math.cos(angle), height / 2, radius * math.sin(angle)), bone=bone,
                       color=0xFFFFFF, alpha=alpha, turn=(0, 90 - math.degrees(angle), 0), finish=HALO_FINISH))


def _halo(resource_id: str, scale: float):
    model = Model(resource_id)
    model.bone("inner")
    model.bone("outer")
    _ring(model, "inner", INNER_RADIUS * scale, INNER_HEIGHT, 0.85)
    _ring(model, "outer", OUTER_RADIUS * scale, OUTER_HEIGHT, 0.65)
    return model


def models():
    return [_start(), _end(), _checkpoint(), _halo("world.item.parkour_halo", 1.0),
            _halo("world.item.parkour_respawn_point_halo", 0.9)]
