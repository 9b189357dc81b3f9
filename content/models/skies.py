"""The models of the sky domes, one a theme: what floats in front of the shaded dome that the client draws in the
sky dome's colours, turning with it: chunky round clouds of puffs, a moon, stars or a ringed planet.

The dome stays centred on the camera, so the model stands around its own origin, at the camera's height: clouds in
a ring between CLOUD_NEAR and CLOUD_FAR, from a little above the horizon up to a third of the sky. Everything is
unlit and writes no depth, so the world is drawn over it; the world's fog leaves it alone, for the sky stands beyond
the far hills that the fog hides. Units are world units (a cell is 16).
"""
import math
import random

from compiler import modelling
from compiler.modelling import Model, Part
from compiler.writers import model3d

RESOURCE_PREFIX = "world.skydome"
CLOUD_NEAR = 950
CLOUD_FAR = 1250
CLOUD_LOW = 30
CLOUD_HIGH = 420
PUFF = 46
# The clouds of each slice of the ring, as seen from the dome's centre, make a mesh of their own, so that the client
# leaves out the slices that lie outside the view; a cloud stays whole in the slice of its centre.
CLOUD_SLICE_DEGREES = 30
# The ringed planet's ring: its edges in planet radii, its segments, and how far it is tipped from edge-on towards
# the camera and rolled about the line of sight.
PLANET_RING_INNER = 1.3
PLANET_RING_OUTER = 1.95
PLANET_RING_SEGMENTS = 32
PLANET_RING_OVERLAP = 1.08
PLANET_RING_THICKNESS = 3
PLANET_RING_ALPHA = 0.8
PLANET_BALL_ALPHA = 0.99
PLANET_RING_TIP_DEGREES = 20
PLANET_RING_ROLL_DEGREES = -14
MOON_AT = (600, 640, -950)
MOON_RADIUS = 58
# The model's materials by the names the modelling gives them, renamed with the mark that adds the vertex colours.
_SKY_MATERIALS = {modelling.FIXED_MATERIAL: "sky_vertex_color_filter",
                  modelling.ALPHA_MATERIAL: "sky_glow_vertex_color_filter"}


class Sky:
    """A theme's sky: the colours of its clouds (top and shade), how many, and what shines in it. The dome itself
    draws the sun's glow, so the day skies bring clouds alone."""

    def __init__(self, cloud, cloud_shade, clouds, moon=None, stars=0, planet=None, seed=1):
        self.cloud, self.cloud_shade, self.clouds = cloud, cloud_shade, clouds
        self.moon, self.stars, self.planet, self.seed = moon, stars, planet, seed


SKIES = {
    "sunny": Sky(0xFFFFFF, 0xDCEBF7, 14, seed=3),
    "day": Sky(0xFFFFFF, 0xD6E6F5, 18, seed=5),
    "realtime": Sky(0xFFFFFF, 0xD6E6F5, 16, seed=7),
    "dawn": Sky(0xFFE1D1, 0xF2A98F, 14, seed=11),
    "evening": Sky(0xFFB59E, 0x9C6FC4, 14, seed=13),
    "night": Sky(0x5A6BA8, 0x39477E, 8, moon=0xF4F1DC, stars=140, seed=17),
    "candy": Sky(0xFFF0FA, 0xFFB8DE, 16, seed=19),
    "space": Sky(0x6B4FA8, 0x46307A, 0, stars=220, planet=(0xFF9A5C, 0xFFD9A8), seed=23),
}


def _around(rng, distance_low, distance_high, height_low, height_high):
    """A point of the ring at a random bearing and distance, and the bearing in degrees."""
    bearing = rng.uniform(0, 360)
    distance = rng.uniform(distance_low, distance_high)
    height = rng.uniform(height_low, height_high)
    rad = math.radians(bearing)
    return (math.sin(rad) * distance, height, math.cos(rad) * distance), bearing


def _cloud(rng, centre, bearing, sky: Sky) -> list:
    """A cloud of round puffs in a row across the line of sight, the middle ones the biggest, over a flat slab in
    the shade colour that gives it a bottom. Puffs are few and low in faces: the sky is drawn on every frame."""
    parts = []
    puffs = rng.randint(3, 5)
    length = puffs * PUFF * 0.9
    rad = math.radians(bearing)
    along = (math.cos(rad), 0, -math.sin(rad))
    for index in range(puffs):
        offset = (index - (puffs - 1) / 2) * length / puffs + rng.uniform(-8, 8)
        middle = 1 - abs(index - (puffs - 1) / 2) / puffs
        radius = PUFF * (0.45 + 0.5 * middle) * rng.uniform(0.9, 1.1)
        x = centre[0] + along[0] * offset
        z = centre[2] + along[2] * offset
        parts.append(Part("ball", (radius,), (x, centre[1] + radius * 0.8, z), color=sky.cloud))
    parts.append(Part("box", (length, PUFF * 0.35, PUFF * 0.8), (centre[0], centre[1] + PUFF * 0.2, centre[2]),
                      color=sky.cloud_shade, turn=(0, bearing, 0)))
    return parts


def _disc(colour, glow, centre, radius) -> tuple:
    """A round light of stacked slabs facing the camera, and a soft halo a little behind it: the halo's parts and
    the light's, apart, so that the sky can put what shines behind the light between the two.

    Nothing of the sky writes depth, so its surfaces show in the order they are drawn, which is the order in which
    a mesh's materials are first met, and a surface's triangles in the order of its parts: the halo comes first, so
    that its see-through surface is drawn before the light's own and the light shines over it."""
    x, y, z = centre
    bearing = math.degrees(math.atan2(x, z))
    distance = math.sqrt(x * x + z * z)
    behind = (x / distance * 8, 0, z / distance * 8)
    halo = [Part("box", (radius * 3.2, radius * 3.2, 4), (x + behind[0], y, z + behind[2]), color=glow,
                 turn=(0, bearing, 0), alpha=0.35)]
    parts = []
    for step, share in enumerate((1.0, 0.86, 0.6)):
        parts.append(Part("box", (radius * 2 * share, radius * 2 * (1.12 - share * 0.12 if step else 1), 6),
                          (x, y, z), color=colour, turn=(0, bearing, 0)))
        parts.append(Part("box", (radius * 2 * (1.12 - share * 0.12 if step else 1), radius * 2 * share, 6),
                          (x, y, z), color=colour, turn=(0, bearing, 0)))
    return halo, parts


def _stars(rng, count) -> list:
    parts = []
    for _ in range(count):
        (x, y, z), bearing = _around(rng, CLOUD_FAR, CLOUD_FAR + 150, 90, 1100)
        size = rng.choice((5, 6, 8, 10))
        colour = rng.choice((0xFFFFFF, 0xFFF6C8, 0xCFE3FF))
        parts.append(Part("box", (size, size, size), (x, y, z), color=colour, turn=(45, bearing, 45)))
    return parts


def _unit(v):
    length = math.sqrt(sum(c * c for c in v))
    return tuple(c / length for c in v)


def _cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def _along(*terms):
    """The sum of vectors each times its weight, given as (weight, vector) pairs."""
    return tuple(sum(weight * vector[axis] for weight, vector in terms) for axis in range(3))


def _turn_of(x_axis, y_axis, z_axis):
    """The part's turn, in degrees, that carries its own axes onto these three (unit, at right angles, right-handed):
    the angles of R = Rz . Ry . Rx whose columns they are."""
    ry = math.asin(max(-1.0, min(1.0, -x_axis[2])))
    rx = math.atan2(y_axis[2], z_axis[2])
    rz = math.atan2(x_axis[1], x_axis[0])
    return math.degrees(rx), math.degrees(ry), math.degrees(rz)


def _planet(base, band, centre, radius) -> list:
    """A ball with a see-through ring of flat segments round it, tipped towards the camera at the dome's centre so
    that the ring shows as a band across the ball, and rolled a little.

    Nothing of the sky writes depth, so what shows is the order of the draws. The ball takes the ring's see-through
    material, all but opaque, so that the three share one surface, whose triangles are drawn in the order of the
    parts: the ring's far half, the ball, the ring's near half. The ring passes behind the ball and in front of it,
    whatever order the scene gives the model's meshes."""
    tip, roll = math.radians(PLANET_RING_TIP_DEGREES), math.radians(PLANET_RING_ROLL_DEGREES)
    inner, outer = radius * PLANET_RING_INNER, radius * PLANET_RING_OUTER
    middle, width = (inner + outer) / 2, outer - inner
    # From the camera to the planet, and the picture's up and side there.
    forward = _unit(centre)
    up = _unit(_along((1, (0, 1, 0)), (-forward[1], forward)))
    side = _cross(up, forward)
    rolled_side = _along((math.cos(roll), side), (math.sin(roll), up))
    rolled_up = _along((-math.sin(roll), side), (math.cos(roll), up))
    # The ring's plane holds the rolled side and the line of sight tipped up; the far half lies along +across.
    across = _along((math.cos(tip), forward), (math.sin(tip), rolled_up))
    normal = _cross(across, rolled_side)
    far, near = [], []
    for index in range(PLANET_RING_SEGMENTS):
        angle = 2 * math.pi * (index + 0.5) / PLANET_RING_SEGMENTS
        outwards = _along((math.cos(angle), rolled_side), (math.sin(angle), across))
        onwards = _cross(normal, outwards)
        at = _along((1, centre), (middle, outwards))
        length = 2 * math.pi * middle / PLANET_RING_SEGMENTS * PLANET_RING_OVERLAP
        segment = Part("box", (length, PLANET_RING_THICKNESS, width), at, color=band,
                       turn=_turn_of(onwards, normal, outwards), alpha=PLANET_RING_ALPHA)
        (far if math.sin(angle) > 0 else near).append(segment)
    return far + [Part("ball", (radius,), centre, color=base, alpha=PLANET_BALL_ALPHA)] + near


def sky_model(theme: str, sky: Sky) -> bytes:
    rng = random.Random(sky.seed)
    model = Model(f"{RESOURCE_PREFIX}.{theme}.skydome_{theme}")
    for _ in range(sky.clouds):
        centre, bearing = _around(rng, CLOUD_NEAR, CLOUD_FAR, CLOUD_LOW, CLOUD_HIGH)
        bone = f"clouds_{int((bearing % 360) / CLOUD_SLICE_DEGREES):02d}"
        if bone not in model.bones:
            model.bone(bone)
        parts = _cloud(rng, centre, bearing, sky)
        for part in parts:
            part.bone = bone
        model.add(*parts)
    # The stars share the moon's fixed-colour surface: they come before its light, so that a star behind the moon
    # is drawn under it.
    moon_halo, moon = _disc(sky.moon, 0x9FB4FF, MOON_AT, MOON_RADIUS) if sky.moon is not None else ([], [])
    model.add(*moon_halo)
    if sky.stars:
        model.add(*_stars(rng, sky.stars))
    model.add(*moon)
    if sky.planet is not None:
        model.add(*_planet(*sky.planet, (-520, 560, -1000), 120))
    tree, vertices, frames, images = modelling.build_tree(model)
    for material in tree["materials"]["material"]:
        # The sky is its own light, behind everything: its materials keep the model's unlit ones, with the vertex
        # colours, instead of taking the game's shared lit ones.
        material["name"] = _SKY_MATERIALS[material["name"]]
        material.setdefault("shader", {}).update({"enableLights": False, "depthWrite": False})
        material["twoSided"] = True
    return model3d.encode(tree, vertices, frames, images=images)


def models():
    return []


def containers():
    for theme, sky in SKIES.items():
        yield f"{RESOURCE_PREFIX}.{theme}.skydome_{theme}", sky_model(theme, sky)
