"""The plaza's lamp post: a chrome pole that mirrors the sky round it, a glass globe that mirrors a cube of the plaza's
sky and lights what stands near with a warm point light, a base striped in overlay over its paint, and a garland
drooping from the globe.

The reflections' pictures are drawn here: a cube's six faces (+X, -X, +Y, -Y, +Z, -Z) three by two, and one picture
of the whole sky round a sphere, longitude across and latitude down.
"""
import numpy

from compiler.modelling import Finish, Light, Model, Part, Reflection, Spline
from compiler.writers import imagec

SKY_TOP = (0x4F, 0xA3, 0xFF)
SKY_HORIZON = (0xE8, 0xF6, 0xFF)
GRASS = (0x9C, 0xD0, 0x86)
FACE_EDGE = 32
SPHERE_WIDTH = 64
SPHERE_HEIGHT = 32

POLE_CHROME = 0x8C9BB5
GLOBE_GLASS = 0xFFF1C9
BASE_PAINT = 0x3FA9F5
STRIPE_LIGHT = 0xF2F2F2
STRIPE_DARK = 0x1B2A4A
LAMP_LIGHT = 0xFFD98C
GARLAND = 0xF2443A


def _blend(a, b, t):
    return [round(x + (y - x) * t) for x, y in zip(a, b)]


def _sky_column(height, top_share=0.5):
    """Colours down one column of the sky: blue at the top, pale at the horizon, grass below it."""
    rows = []
    for row in range(height):
        t = row / max(height - 1, 1)
        if t < top_share:
            rows.append(_blend(SKY_TOP, SKY_HORIZON, t / top_share))
        else:
            rows.append(_blend(GRASS, _blend(GRASS, (0, 0, 0), 0.2), (t - top_share) / (1 - top_share)))
    return rows


def _cube_faces() -> bytes:
    rgba = numpy.zeros((FACE_EDGE * 2, FACE_EDGE * 3, 4), dtype=numpy.uint8)
    rgba[:, :, 3] = 255
    side = numpy.array(_sky_column(FACE_EDGE), dtype=numpy.uint8)
    for face in range(6):
        x, y = (face % 3) * FACE_EDGE, (face // 3) * FACE_EDGE
        block = rgba[y:y + FACE_EDGE, x:x + FACE_EDGE, :3]
        if face == 2:
            block[:] = SKY_TOP
        elif face == 3:
            block[:] = GRASS
        else:
            block[:] = side[:, None, :]
    return imagec.encode_rgba(rgba)


def _sky_sphere() -> bytes:
    rgba = numpy.zeros((SPHERE_HEIGHT, SPHERE_WIDTH, 4), dtype=numpy.uint8)
    rgba[:, :, 3] = 255
    rgba[:, :, :3] = numpy.array(_sky_column(SPHERE_HEIGHT), dtype=numpy.uint8)[:, None, :]
    # A few soft clouds round the horizon, so that the chrome shows the sky turning.
    for cloud in range(4):
        centre = cloud * SPHERE_WIDTH // 4 + 6
        rgba[9:13, centre:centre + 8, :3] = 255
    return imagec.encode_rgba(rgba)


def _stripes(base_color, count, height, radius):
    """Alternating light and dark rings that the overlay finish blends over its paint."""
    parts = []
    for index in range(count):
        color = STRIPE_LIGHT if index % 2 == 0 else STRIPE_DARK
        parts.append(Part("cylinder", (radius, height / count), (0, height / count * (index + 0.5), 0),
                          color=color, finish=base_color))
    return parts


def _plaza_lamp():
    model = Model("mesh.props.plaza_lamp")
    chrome = Finish("lamp_pole", POLE_CHROME, Reflection("lamp_sky_sphere.imageC", _sky_sphere(), cube=False,
                                                         level=55), specular=60)
    glass = Finish("lamp_globe", GLOBE_GLASS, Reflection("lamp_sky_cube.imageC", _cube_faces(), cube=True, level=35))
    base = Finish("lamp_base", BASE_PAINT, overlay=True)
    model.add(*_stripes(base, 4, 3.2, 2.6))
    model.add(Part("cylinder", (0.7, 13), (0, 9.6, 0), finish=chrome),
              Part("cylinder", (1.4, 0.8), (0, 16.2, 0), finish=chrome),
              Part("ball", (2.4,), (0, 18.6, 0), finish=glass),
              Part("cylinder", (1.0, 0.8), (0, 21.2, 0), finish=chrome))
    model.light(Light("lamp_light", "root", (0, 18.6, 0), LAMP_LIGHT, radius=40, attenuation=0.6, multiplier=1.2))
    model.spline(Spline("lamp_garland", "root", GARLAND, [
        ((0, 16.2, 0), (0, 0, 0), (3, -3, 0)),
        ((9, 13.5, 0), (-3, 0, 0), (3, 0, 0)),
        ((16, 15.5, 0), (-2, -2, 0), (0, 0, 0)),
    ]))
    return model


def models():
    return [_plaza_lamp()]
