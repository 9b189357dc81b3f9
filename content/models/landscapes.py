"""The models of the landscapes, one a theme: the scenery around a world, standing on the flat ground that the
client lays out in the landscape's colours. Stepped voxel hills close the horizon; nearer, the theme's own things
stand about: trees on the meadow, palms and rocks on the beach, pines and snowy peaks in the mountains, lollipops
and gumdrops in the candy land, smoking cones in the volcano's land, glittering spires in the crystal land.

The model leaves a circle of CLEARANCE around its origin free for the world (the client scales it up for bigger
worlds); its ground is y 0. Units are world units (a cell is 16).
"""
import math
import random

from compiler.modelling import Model, Part

RESOURCE_PREFIX = "world.landscape"
# The client's ArenaBackgroundRenderer::MODEL_CLEARANCE.
CLEARANCE = 800
NEAR = CLEARANCE + 40
MIDDLE = 1300
FAR = 2050
STEP = 16
# Each hill and peak makes a mesh of its own, and the things of each slice of the ring one together, so that the
# client leaves out what lies outside the view or behind the world's own edge.
THINGS_SLICE_DEGREES = 30


class Land:
    """A theme's scenery: the colours of its hills (top, side), how many of its things, which maker draws them, and
    its far peaks."""

    def __init__(self, hill_top, hill_side, things, maker, peak_top=None, peak_side=None, seed=1):
        self.hill_top, self.hill_side, self.things, self.maker = hill_top, hill_side, things, maker
        self.peak_top, self.peak_side, self.seed = peak_top, peak_side, seed


def _ring(rng, low, high):
    bearing = rng.uniform(0, 2 * math.pi)
    distance = rng.uniform(low, high)
    return math.sin(bearing) * distance, math.cos(bearing) * distance


def _hill(rng, x, z, top, side, width, height) -> list:
    """A stepped mound of boxes, wider at the foot, with a top of the lighter colour."""
    parts = []
    steps = max(2, int(height / (STEP * 2)))
    for step in range(steps):
        share = 1 - step / steps
        w = width * (0.35 + 0.65 * share) * rng.uniform(0.92, 1.08)
        d = width * (0.35 + 0.65 * share) * rng.uniform(0.8, 1.1)
        layer = height / steps
        y = step * layer
        parts.append(Part("box", (w, layer, d), (x, y + layer / 2, z), color=side))
        parts.append(Part("box", (w - 2, 3, d - 2), (x, y + layer + 1, z), color=top))
    return parts


def _peak(rng, x, z, top, side, snow, width, height) -> list:
    """A tall stepped peak, its upper steps capped in snow (or glowing rock)."""
    parts = []
    steps = max(4, int(height / (STEP * 3)))
    for step in range(steps):
        share = 1 - step / steps
        w = width * (0.18 + 0.82 * share)
        layer = height / steps
        colour = snow if step >= steps - 2 else side
        parts.append(Part("box", (w, layer, w * rng.uniform(0.85, 1.1)), (x, step * layer + layer / 2, z),
                          color=colour, turn=(0, rng.uniform(-12, 12), 0)))
    parts.append(Part("box", (width * 0.9, 3, width * 0.9), (x, 1.5, z), color=top))
    return parts


def _tree(rng, x, z) -> list:
    height = rng.uniform(56, 88)
    canopy = rng.uniform(44, 64)
    green = rng.choice((0x3E9B3A, 0x4FB043, 0x2F8A34))
    return [
        Part("box", (12, height * 0.55, 12), (x, height * 0.275, z), color=0x7A4E2D),
        Part("box", (canopy, canopy * 0.7, canopy), (x, height * 0.55 + canopy * 0.35, z), color=green),
        Part("box", (canopy * 0.62, canopy * 0.4, canopy * 0.62), (x, height * 0.55 + canopy * 0.86, z),
             color=green),
    ]


def _palm(rng, x, z) -> list:
    height = rng.uniform(70, 100)
    lean = rng.uniform(-8, 8)
    parts = [Part("box", (9, height / 3, 9), (x + lean * i / 3, height / 6 + i * height / 3, z), color=0xA8793F)
             for i in range(3)]
    top = (x + lean, height, z)
    for index in range(5):
        angle = index * 72 + rng.uniform(-10, 10)
        rad = math.radians(angle)
        parts.append(Part("box", (44, 5, 14), (top[0] + math.cos(rad) * 20, top[1] - 4, top[2] + math.sin(rad) * 20),
                          color=0x3FAE4A, turn=(0, -angle, -14)))
    return parts


def _rock(rng, x, z, colour) -> list:
    size = rng.uniform(18, 40)
    return [Part("box", (size, size * 0.6, size * 0.8), (x, size * 0.3, z), color=colour,
                 turn=(0, rng.uniform(0, 90), 0))]


def _pine(rng, x, z) -> list:
    height = rng.uniform(70, 110)
    green = rng.choice((0x2E7D4F, 0x256B43))
    parts = [Part("box", (10, height * 0.25, 10), (x, height * 0.125, z), color=0x6B4428)]
    for index, share in enumerate((1.0, 0.72, 0.46)):
        width = 46 * share
        parts.append(Part("box", (width, height * 0.25, width), (x, height * (0.3 + index * 0.22), z), color=green))
    parts.append(Part("box", (12, 10, 12), (x, height * 0.97, z), color=0xF4F8FF))
    return parts


def _lollipop(rng, x, z) -> list:
    height = rng.uniform(60, 96)
    sweet = rng.choice((0xFF5FA8, 0x7FE0C8, 0xFFD23F, 0xB388FF))
    return [
        Part("cylinder", (3, height), (x, height / 2, z), color=0xFFFFFF),
        Part("ball", (rng.uniform(18, 26),), (x, height + 12, z), color=sweet),
    ]


def _gumdrop(rng, x, z) -> list:
    size = rng.uniform(26, 44)
    sweet = rng.choice((0xFF8FC8, 0x9FF0D8, 0xFFE27A, 0xC9A8FF))
    return [Part("box", (size, size * 0.5, size), (x, size * 0.25, z), color=sweet),
            Part("box", (size * 0.64, size * 0.3, size * 0.64), (x, size * 0.62, z), color=sweet)]


def _cinder(rng, x, z) -> list:
    """A small cone of dark rock with a glowing mouth."""
    size = rng.uniform(40, 70)
    return [Part("box", (size, size * 0.4, size), (x, size * 0.2, z), color=0x3A2418),
            Part("box", (size * 0.6, size * 0.3, size * 0.6), (x, size * 0.55, z), color=0x4B2E1E),
            Part("box", (size * 0.3, 4, size * 0.3), (x, size * 0.72, z), color=0xFF7A1A)]


def _crystal_spire(rng, x, z) -> list:
    """A cluster of tall glassy spires, the middle one the tallest, each capped with a lighter tip."""
    colour = rng.choice((0x9FE8FF, 0xC9A8FF, 0xFFB8E6))
    tip = 0xFFFFFF
    parts = []
    for dx, dz, share in ((0, 0, 1.0), (-14, 8, 0.62), (12, -10, 0.5)):
        height = rng.uniform(70, 120) * share
        width = 16 * share + 6
        parts += [Part("box", (width, height, width), (x + dx, height / 2, z + dz), color=colour,
                       turn=(0, 45, 0)),
                  Part("box", (width * 0.6, width * 0.6, width * 0.6), (x + dx, height + width * 0.2, z + dz),
                       color=tip, turn=(45, 45, 0))]
    return parts


def _meadow(rng, x, z):
    return _tree(rng, x, z) if rng.random() < 0.8 else _rock(rng, x, z, 0x9AA3A8)


def _beach(rng, x, z):
    return _palm(rng, x, z) if rng.random() < 0.65 else _rock(rng, x, z, 0xB9A27A)


def _mountains(rng, x, z):
    return _pine(rng, x, z) if rng.random() < 0.75 else _rock(rng, x, z, 0x7E8790)


def _candy(rng, x, z):
    return _lollipop(rng, x, z) if rng.random() < 0.6 else _gumdrop(rng, x, z)


def _crystal(rng, x, z):
    return _crystal_spire(rng, x, z) if rng.random() < 0.7 else _rock(rng, x, z, 0x8C86B8)


def _volcano(rng, x, z):
    return _cinder(rng, x, z) if rng.random() < 0.5 else _rock(rng, x, z, 0x2E1D14)


LANDS = {
    "meadow": Land(0x6FD05A, 0x4E9E3C, 70, _meadow, peak_top=0x8FB7D9, peak_side=0x7B9EC4, seed=3),
    "beach": Land(0xF6E3A4, 0xD9BF78, 55, _beach, peak_top=0x8ED1A0, peak_side=0x5FA873, seed=5),
    "mountains": Land(0x9AA1A8, 0x747C85, 60, _mountains, peak_top=0x8A9099, peak_side=0x69717A, seed=7),
    "candy": Land(0xFFB3DA, 0xF27DB8, 60, _candy, peak_top=0xC9A8FF, peak_side=0xA884F0, seed=11),
    "volcano": Land(0x5E3A26, 0x3F2619, 45, _volcano, peak_top=0x4B2A1A, peak_side=0x33190E, seed=13),
    "crystal": Land(0xC7C2F2, 0x9D95D6, 55, _crystal, peak_top=0xB7E6FF, peak_side=0x8EC2E8, seed=17),
}
SNOW = {"volcano": 0xFF6A1A, "candy": 0xFFFFFF, "crystal": 0xFFFFFF}


def _on_bone(model: Model, bone: str, parts: list) -> list:
    if bone not in model.bones:
        model.bone(bone)
    for part in parts:
        part.bone = bone
    return parts


def land_model(theme: str, land: Land) -> Model:
    rng = random.Random(land.seed)
    model = Model(f"{RESOURCE_PREFIX}.{theme}.level_{theme}")
    for _ in range(land.things):
        x, z = _ring(rng, NEAR, MIDDLE)
        bearing = math.degrees(math.atan2(x, z)) % 360
        model.add(*_on_bone(model, f"things_{int(bearing / THINGS_SLICE_DEGREES):02d}", land.maker(rng, x, z)))
    # Hills all round close the nearer horizon, overlapping so that no gap shows the sky below it; far peaks,
    # taller than a camera stands, stand over them.
    hills = 40
    for index in range(hills):
        bearing = 2 * math.pi * (index + rng.uniform(-0.25, 0.25)) / hills
        distance = rng.uniform(MIDDLE, MIDDLE + 300)
        model.add(*_on_bone(model, f"hill_{index:02d}",
                            _hill(rng, math.sin(bearing) * distance, math.cos(bearing) * distance, land.hill_top,
                                  land.hill_side, rng.uniform(320, 460), rng.uniform(90, 200))))
    peaks = 26
    for index in range(peaks):
        bearing = 2 * math.pi * (index + rng.uniform(-0.3, 0.3)) / peaks
        distance = rng.uniform(FAR - 250, FAR)
        snow = SNOW.get(theme, 0xF4F8FF)
        model.add(*_on_bone(model, f"peak_{index:02d}",
                            _peak(rng, math.sin(bearing) * distance, math.cos(bearing) * distance, land.peak_top,
                                  land.peak_side, snow, rng.uniform(420, 620), rng.uniform(360, 620))))
    return model


def models():
    return [land_model(theme, land) for theme, land in LANDS.items()]
