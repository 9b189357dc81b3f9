"""The portal that opens in the login valley for a new player: a ring of chunky stones on two feet, around a swirl
of light on its own node ("portal_mesh"), whose picture a season may replace. It stands on its origin, facing
along Z, about three cells wide."""
import math

import numpy

from compiler import modelling
from compiler.modelling import Model, Part
from compiler.writers import imagec, model3d

RESOURCE_ID = "world.item.intro_portal"
RADIUS = 24
CENTRE_Y = 28
STONES = 18
STONE = (9, 7, 8)
STONE_COLOURS = (0x8E7CC3, 0x7A68B0)
GLOW = 0xB388FF
FOOT = 0x5E4B8B
SWIRL_EDGE = 128
SWIRL_SIZE = 2 * RADIUS - 4
# The swirl is drawn a little in front of and behind the stones' middle, so both faces show it.
SWIRL_DEPTH = 1.5


def _frame() -> list:
    parts = []
    for index in range(STONES):
        angle = 2 * math.pi * index / STONES
        x, y = math.sin(angle) * RADIUS, CENTRE_Y + math.cos(angle) * RADIUS
        parts.append(Part("box", STONE, (x, y, 0), color=STONE_COLOURS[index % 2], turn=(0, 0, -math.degrees(angle))))
    for side in (-1, 1):
        parts.append(Part("box", (10, 6, 12), (side * 15, 2, 0), color=FOOT))
        parts.append(Part("ball", (2.6,), (side * RADIUS * 0.72, CENTRE_Y + RADIUS * 0.72, 4.5), color=GLOW))
    return parts


def _swirl() -> bytes:
    """A spiral of violet and sky blue light in a soft-edged disc, bright in the middle."""
    y, x = numpy.mgrid[0:SWIRL_EDGE, 0:SWIRL_EDGE].astype(numpy.float64)
    centre = (SWIRL_EDGE - 1) / 2
    dx, dy = (x - centre) / centre, (y - centre) / centre
    radius = numpy.sqrt(dx * dx + dy * dy)
    angle = numpy.arctan2(dy, dx)
    arms = 0.5 + 0.5 * numpy.sin(3 * angle + 9 * radius)
    violet = numpy.array([179, 136, 255], dtype=numpy.float64)
    sky = numpy.array([64, 196, 255], dtype=numpy.float64)
    white = numpy.array([255, 255, 255], dtype=numpy.float64)
    mix = arms[..., None]
    colour = violet * mix + sky * (1 - mix)
    core = numpy.clip(1 - radius * 2.2, 0, 1)[..., None]
    colour = colour * (1 - core) + white * core
    alpha = numpy.clip((1 - radius) * 10, 0, 1) * (0.78 + 0.22 * arms)
    rgba = numpy.zeros((SWIRL_EDGE, SWIRL_EDGE, 4), dtype=numpy.uint8)
    rgba[..., 0:3] = numpy.clip(colour, 0, 255).astype(numpy.uint8)
    rgba[..., 3] = (alpha * 255).astype(numpy.uint8)
    return imagec.encode_rgba(rgba)


def _portal() -> bytes:
    model = Model(RESOURCE_ID)
    model.bone("portal", pivot=(0, CENTRE_Y, 0))
    model.add(*_frame())
    # Alpha below one gives the swirl a material of its own, which becomes its textured material below.
    model.add(Part("box", (SWIRL_SIZE, SWIRL_SIZE, SWIRL_DEPTH), bone="portal", alpha=0.99))
    tree, vertices, frames, images = modelling.build_tree(model)
    source = "intro_portal_swirl.imageC"
    maps = tree.setdefault("maps", {"map": []})["map"]
    # A map's id is also its place in the list, which is how a diffuse channel names it.
    swirl_map = len(maps)
    maps.append({"id": swirl_map, "source": source})
    for material in tree["materials"]["material"]:
        if material["name"] == modelling.ALPHA_MATERIAL:
            material.update({"name": "intro_portal_material", "diffuse": {"map": swirl_map}, "opacity": 100,
                             "twoSided": True, "shader": {"enableLights": False, "depthWrite": False}})
    images[source] = _swirl()
    return model3d.encode(tree, vertices, frames, images=images)


def models():
    return []


def containers():
    yield RESOURCE_ID, _portal()
