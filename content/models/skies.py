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


def _disc(colour, glow, centre, radius) -> list:
    """A round light of stacked slabs facing the camera, with a soft halo a little behind it.

    Nothing of the sky writes depth, so its surfaces show in the order they are drawn, which is the order in which
    a mesh's materials are first met: the halo comes first, so that its see-through surface is drawn before the
    light's own and the light shines over it."""
    x, y, z = centre
    bearing = math.degrees(math.atan2(x, z))
    distance = math.sqrt(x * x + z * z)
    behind = (x / distance * 8, 0, z / distance * 8)
    parts = [Part("box", (radius * 3.2, radius * 3.2, 4), (x + behind[0], y, z + behind[2]), color=glow,
                  turn=(0, bearing, 0), alpha=0.35)]
    for step, share in enumerate((1.0, 0.86, 0.6)):
        parts.append(Part("box", (radius * 2 * share, radius * 2 * (1.12 - share * 0.12 if step else 1), 6),
                          (x, y, z), color=colour, turn=(0, bearing, 0)))
        parts.append(Part("box", (radius * 2 * (1.12 - share * 0.12 if step else 1), radius * 2 * share, 6),
                          (x, y, z), color=colour, turn=(0, bearing, 0)))
    return parts


def _stars(rng, count) -> list:
    parts = []
    for _ in range(count):
        (x, y, z), bearing = _around(rng, CLOUD_FAR, CLOUD_FAR + 150, 90, 1100)
        size = rng.choice((5, 6, 8, 10))
        colour = rng.choice((0xFFFFFF, 0xFFF6C8, 0xCFE3FF))
        parts.append(Part("box", (size, size, size), (x, y, z), color=colour, turn=(45, bearing, 45)))
    return parts


def _planet(base, band, centre, radius) -> list:
    x, y, z = centre
    bearing = math.degrees(math.atan2(x, z))
    return [
        Part("ball", (radius,), (x, y, z), color=base),
        Part("cylinder", (radius * 1.9, 4), (x, y, z), color=band, turn=(18, bearing, 0), alpha=0.8),
    ]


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
    if sky.moon is not None:
        model.add(*_disc(sky.moon, 0x9FB4FF, (600, 640, -950), 58))
    if sky.stars:
        model.add(*_stars(rng, sky.stars))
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
