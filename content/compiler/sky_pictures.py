"""The shop pictures of the sky domes: a dome-shaped window on the sky above a strip of meadow, shaded from the sky
dome's zenith colour to its horizon colour, with what its theme's model floats in it (models/skies.py): round clouds
in the model's own colours, the moon, the stars or the ringed planet.

A sky is seen from inside, so its model cannot be turned in front of the preview camera as the other items are; the
picture draws the same elements flat, from the same descriptions and seeds, so that it changes when the sky does.
"""
import math
import random

import cairo
import numpy as np

from compiler.interface import drawing, theme
from compiler.writers import imagec

# Reference units of the drawing: a square of SIDE, scaled to the picture's size.
SIDE = 100.0
DOME_LEFT = 8.0
DOME_RIGHT = 92.0
DOME_BOTTOM = 90.0
# The dome's round top is a half circle as wide as the dome; its flank runs straight below it.
DOME_RADIUS = (DOME_RIGHT - DOME_LEFT) / 2
DOME_SHOULDER = 10.0 + DOME_RADIUS
BASE_CORNER = 8.0
OUTLINE = 3.0
MEADOW_TOP = 74.0
# Where the window's clouds float, in the order they are added (a sky of many clouds shows them all), and how
# many puffs each has.
CLOUD_SLOTS = ((32.0, 37.0, 3), (62.0, 55.0, 4), (66.0, 33.0, 3), (28.0, 62.0, 3))
CLOUDS_A_SLOT = 4
CLOUD_JITTER = 2.0
PUFF = 7.5
STAR_TOP = 16.0
STAR_BOTTOM = 64.0
MAX_STARS = 22
# Where the lights stand in the window.
SUN_GLOW = (70.0, 26.0, 26.0)
MOON = (64.0, 30.0, 9.0)
PLANET = (38.0, 36.0, 11.0)
GLOSS_ALPHA = 0.35


def _dome_path(ctx):
    """The window's outline: a half circle on straight flanks, on a base with rounded corners."""
    centre = (DOME_LEFT + DOME_RIGHT) / 2
    ctx.new_path()
    ctx.move_to(DOME_LEFT, DOME_SHOULDER)
    ctx.arc(centre, DOME_SHOULDER, DOME_RADIUS, math.pi, 2 * math.pi)
    ctx.line_to(DOME_RIGHT, DOME_BOTTOM - BASE_CORNER)
    ctx.arc(DOME_RIGHT - BASE_CORNER, DOME_BOTTOM - BASE_CORNER, BASE_CORNER, 0, math.pi / 2)
    ctx.line_to(DOME_LEFT + BASE_CORNER, DOME_BOTTOM)
    ctx.arc(DOME_LEFT + BASE_CORNER, DOME_BOTTOM - BASE_CORNER, BASE_CORNER, math.pi / 2, math.pi)
    ctx.close_path()


def _sky_gradient(zenith: int, horizon: int):
    gradient = cairo.LinearGradient(0, DOME_SHOULDER - DOME_RADIUS, 0, MEADOW_TOP)
    gradient.add_color_stop_rgb(0, *theme.channels(zenith))
    gradient.add_color_stop_rgb(1, *theme.channels(horizon))
    return gradient


def _outlined(ctx, fill: int, width: float = 1.6, alpha: float = 1.0):
    drawing.colour(ctx, theme.INK, 0.8 * alpha)
    ctx.set_line_width(width)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.stroke_preserve()
    drawing.colour(ctx, fill, alpha)
    ctx.fill()


def _sun_glow(ctx):
    x, y, radius = SUN_GLOW
    glow = cairo.RadialGradient(x, y, 0, x, y, radius)
    glow.add_color_stop_rgba(0, 1, 1, 0.92, 0.95)
    glow.add_color_stop_rgba(0.35, 1, 0.97, 0.8, 0.55)
    glow.add_color_stop_rgba(1, 1, 1, 1, 0)
    ctx.set_source(glow)
    ctx.arc(x, y, radius, 0, 2 * math.pi)
    ctx.fill()


def _cloud(ctx, x: float, y: float, puffs: int, sky):
    """A row of round puffs, the middle ones the biggest, over a flat shaded bottom, as the model's clouds are."""
    length = puffs * PUFF * 1.2
    drawing.rounded_rectangle(ctx, x - length / 2, y - PUFF * 0.4, length, PUFF * 1.1, PUFF * 0.5)
    _outlined(ctx, sky.cloud_shade)
    for index in range(puffs):
        middle = 1 - abs(index - (puffs - 1) / 2) / puffs
        radius = PUFF * (0.55 + 0.55 * middle)
        offset = (index - (puffs - 1) / 2) * length / puffs
        ctx.arc(x + offset, y - radius * 0.35, radius, 0, 2 * math.pi)
        _outlined(ctx, sky.cloud)
    # The tops of the puffs hide the outlines where they overlap, as the model's one volume does.
    for index in range(puffs):
        middle = 1 - abs(index - (puffs - 1) / 2) / puffs
        radius = PUFF * (0.55 + 0.55 * middle) - 0.8
        offset = (index - (puffs - 1) / 2) * length / puffs
        ctx.arc(x + offset, y - radius * 0.35, radius, 0, 2 * math.pi)
        drawing.colour(ctx, sky.cloud)
        ctx.fill()


def _clouds(ctx, rng, sky):
    """A cloud for every few of the model's, in the window's slots."""
    count = min(len(CLOUD_SLOTS), max(1, sky.clouds // CLOUDS_A_SLOT)) if sky.clouds else 0
    for x, y, puffs in CLOUD_SLOTS[:count]:
        _cloud(ctx, x + rng.uniform(-CLOUD_JITTER, CLOUD_JITTER), y + rng.uniform(-CLOUD_JITTER, CLOUD_JITTER), puffs,
               sky)


def _star(ctx, x: float, y: float, radius: float):
    ctx.new_path()
    for point in range(8):
        angle = point * math.pi / 4
        reach = radius if point % 2 == 0 else radius * 0.38
        ctx.line_to(x + math.sin(angle) * reach, y - math.cos(angle) * reach)
    ctx.close_path()


def _stars(ctx, rng, count: int):
    for _ in range(min(MAX_STARS, max(6, count // 8))):
        x = rng.uniform(DOME_LEFT + 8, DOME_RIGHT - 8)
        y = rng.uniform(STAR_TOP, STAR_BOTTOM)
        _star(ctx, x, y, rng.choice((1.6, 2.0, 2.6, 3.2)))
        drawing.colour(ctx, rng.choice((0xFFFFFF, 0xFFF6C8, 0xCFE3FF)))
        ctx.fill()


def _moon(ctx, colour: int):
    x, y, radius = MOON
    halo = cairo.RadialGradient(x, y, radius, x, y, radius * 2.2)
    halo.add_color_stop_rgba(0, *theme.channels(0x9FB4FF), 0.45)
    halo.add_color_stop_rgba(1, *theme.channels(0x9FB4FF), 0)
    ctx.set_source(halo)
    ctx.arc(x, y, radius * 2.2, 0, 2 * math.pi)
    ctx.fill()
    ctx.arc(x, y, radius, 0, 2 * math.pi)
    _outlined(ctx, colour)
    for dx, dy, r in ((-3, -2, 2.0), (3, 3, 1.4), (1, -4.5, 1.0)):
        ctx.arc(x + dx, y + dy, r, 0, 2 * math.pi)
        drawing.colour(ctx, drawing.shade(colour, 0.88))
        ctx.fill()


def _planet(ctx, base: int, band: int):
    x, y, radius = PLANET

    def ring(front: bool):
        ctx.save()
        ctx.translate(x, y)
        ctx.rotate(math.radians(-18))
        ctx.scale(1, 0.3)
        ctx.new_path()
        if front:
            ctx.arc(0, 0, radius * 1.75, 0, math.pi)
        else:
            ctx.arc(0, 0, radius * 1.75, math.pi, 2 * math.pi)
        ctx.restore()
        drawing.colour(ctx, theme.INK, 0.8)
        ctx.set_line_width(4.2)
        ctx.stroke_preserve()
        drawing.colour(ctx, band)
        ctx.set_line_width(2.4)
        ctx.stroke()

    ring(front=False)
    ctx.arc(x, y, radius, 0, 2 * math.pi)
    _outlined(ctx, base)
    ctx.arc(x - radius * 0.3, y - radius * 0.3, radius * 0.45, 0, 2 * math.pi)
    drawing.colour(ctx, 0xFFFFFF, 0.25)
    ctx.fill()
    ring(front=True)


def _meadow(ctx):
    """A rolling strip of grass along the window's bottom, where the world would stand."""
    ctx.new_path()
    ctx.move_to(0, MEADOW_TOP + 4)
    ctx.curve_to(SIDE * 0.25, MEADOW_TOP - 4, SIDE * 0.45, MEADOW_TOP + 6, SIDE * 0.65, MEADOW_TOP)
    ctx.curve_to(SIDE * 0.8, MEADOW_TOP - 4, SIDE * 0.9, MEADOW_TOP + 1, SIDE, MEADOW_TOP - 1)
    ctx.line_to(SIDE, SIDE)
    ctx.line_to(0, SIDE)
    ctx.close_path()
    drawing.colour(ctx, theme.INK, 0.8)
    ctx.set_line_width(1.6)
    ctx.stroke_preserve()
    gradient = cairo.LinearGradient(0, MEADOW_TOP - 4, 0, DOME_BOTTOM)
    gradient.add_color_stop_rgb(0, *theme.channels(theme.GRASS))
    gradient.add_color_stop_rgb(1, *theme.channels(theme.GRASS_DEEP))
    ctx.set_source(gradient)
    ctx.fill()


def _gloss(ctx):
    """The light on the window's glass, along its upper left."""
    centre = (DOME_LEFT + DOME_RIGHT) / 2
    ctx.new_path()
    ctx.arc(centre, DOME_SHOULDER, DOME_RADIUS - 6, math.radians(200), math.radians(250))
    drawing.colour(ctx, 0xFFFFFF, GLOSS_ALPHA)
    ctx.set_line_width(3.2)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.stroke()


def picture(sky, zenith: int, horizon: int, size: int) -> np.ndarray:
    """The straight-alpha RGBA pixels of a sky's picture of `size` pixels a side."""
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, size, size)
    ctx = cairo.Context(surface)
    ctx.scale(size / SIDE, size / SIDE)
    ctx.set_antialias(cairo.ANTIALIAS_BEST)
    rng = random.Random(sky.seed)
    ctx.save()
    _dome_path(ctx)
    ctx.clip()
    ctx.set_source(_sky_gradient(zenith, horizon))
    ctx.paint()
    if sky.stars:
        _stars(ctx, rng, sky.stars)
    if sky.moon is None and sky.planet is None and not sky.stars:
        _sun_glow(ctx)
    if sky.moon is not None:
        _moon(ctx, sky.moon)
    if sky.planet is not None:
        _planet(ctx, *sky.planet)
    _clouds(ctx, rng, sky)
    _meadow(ctx)
    _gloss(ctx)
    ctx.restore()
    _dome_path(ctx)
    drawing.colour(ctx, theme.INK)
    ctx.set_line_width(OUTLINE)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.stroke()
    return imagec.rgba_from_cairo(surface)
