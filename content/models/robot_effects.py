"""Little models that the own robot's movement shows: the dust puff thrown up by a hard landing, the two rings of
stars that turn over a confused robot, the chains around a robot on no-jump blocks, and the ripples a robot leaves on water (a ring where it touches the surface
and a wake behind it as it moves).

Puffs and ripples are drawn in instanced batches, so each is one small model around its origin; the ripples lie flat
at height 0 and are grown and faded by the client.
"""
import math

from compiler.modelling import Model, Part

DUST = 0xF4EBDD
DUST_SHADE = 0xD9CDB8
STAR = 0xFFD23F
STAR_RIM = 0xFF8A3D
RIPPLE = 0xE8FBFF

STARS = 5
STAR_RING_RADIUS = 6
RIPPLE_SEGMENTS = 12
RIPPLE_RADIUS = 5


def _dust_puff():
    """A soft cluster of three balls, the largest in the middle."""
    model = Model("mesh.cloud")
    model.add(Part("ball", (1.4,), (0, 1.2, 0), color=DUST, alpha=0.85),
              Part("ball", (1.0,), (1.1, 0.9, 0.3), color=DUST_SHADE, alpha=0.8),
              Part("ball", (0.9,), (-1.0, 0.8, -0.4), color=DUST, alpha=0.8))
    return model


def _smoke_trail_puff():
    """One puff of the smoke that a rocket or a cannon ball leaves behind: a soft light-grey ball with a lighter top."""
    model = Model("mesh.smoke_trail_mesh")
    model.add(Part("ball", (1.5,), (0, 0, 0), color=0xE6E6E6, alpha=0.75),
              Part("ball", (0.9,), (0.4, 0.6, 0.2), color=0xFFFFFF, alpha=0.7))
    return model


RING_SEGMENTS = 16
RING_RADIUS = 5.6


def _floor_ring(resource_id, colour, rim):
    """A flat ring of chunky segments with a bright rim inside, lying at height 0; the client scales it by the
    skill's reach."""
    model = Model(resource_id)
    length = 2 * math.pi * RING_RADIUS / RING_SEGMENTS * 1.05
    for index in range(RING_SEGMENTS):
        angle = 2 * math.pi * index / RING_SEGMENTS
        turn = (0, 90 - math.degrees(angle), 0)
        model.add(Part("box", (length, 0.3, 0.8), (RING_RADIUS * math.cos(angle), 0.15, RING_RADIUS * math.sin(angle)),
                       color=colour, alpha=0.8, turn=turn))
        inner = RING_RADIUS - 0.7
        model.add(Part("box", (length * 0.8, 0.2, 0.3), (inner * math.cos(angle), 0.1, inner * math.sin(angle)),
                       color=rim, alpha=0.6, turn=turn))
    return model


def _confused_stars():
    """Five chunky stars in a ring around the vertical axis, each a turned box with a bright tip."""
    model = Model("mesh.confused_stars_01")
    for index in range(STARS):
        angle = 2 * math.pi * index / STARS
        x = STAR_RING_RADIUS * math.cos(angle)
        z = STAR_RING_RADIUS * math.sin(angle)
        model.add(Part("box", (2.4, 2.4, 0.8), (x, 0, z), color=STAR, turn=(0, -math.degrees(angle), 45)),
                  Part("ball", (0.7,), (x, 1.3, z), color=STAR_RIM))
    return model


def _ring_ripple():
    """A flat ring of thin segments."""
    model = Model("mesh.water_circle_ripple")
    for index in range(RIPPLE_SEGMENTS):
        angle = 2 * math.pi * index / RIPPLE_SEGMENTS
        length = 2 * math.pi * RIPPLE_RADIUS / RIPPLE_SEGMENTS
        model.add(Part("box", (length, 0.05, 0.5), (RIPPLE_RADIUS * math.cos(angle), 0, RIPPLE_RADIUS * math.sin(angle)),
                       color=RIPPLE, alpha=0.7, turn=(0, 90 - math.degrees(angle), 0)))
    return model


def _wake_ripple():
    """Two flat strokes opening backwards from the robot's path, like a V on the water."""
    model = Model("mesh.water_triangle_ripple")
    for side in (-1, 1):
        model.add(Part("box", (0.5, 0.05, 6), (side * 1.5, 0, -2.5), color=RIPPLE, alpha=0.7, turn=(0, side * 25, 0)))
    return model


CHAIN = 0x8A94A6
CHAIN_LINKS = 10
CHAIN_RADIUS = 7


def _chains():
    """A ring of grey links around a robot held to the ground, upright and flat in turn."""
    model = Model("mesh.chains")
    for index in range(CHAIN_LINKS):
        angle = 2 * math.pi * index / CHAIN_LINKS
        upright = index % 2 == 0
        size = (2.2, 1.2, 0.5) if upright else (2.2, 0.5, 1.2)
        model.add(Part("box", size, (CHAIN_RADIUS * math.cos(angle), 0, CHAIN_RADIUS * math.sin(angle)), color=CHAIN,
                       turn=(0, 90 - math.degrees(angle), 0)))
    return model


def models():
    return [_dust_puff(), _smoke_trail_puff(), _confused_stars(), _ring_ripple(), _wake_ripple(), _chains(),
            _floor_ring("mesh.circle_selector", 0xFF3B30, 0xFFD0C8), _floor_ring("mesh.virus_circle", 0xFFE14D, 0xFFFFFF)]
