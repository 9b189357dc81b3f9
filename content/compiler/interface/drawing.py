"""Cairo drawing helpers of the interface art. Every picture is drawn twice from the same code: at the reference
size for standard screens and at twice that for large ones, so that both resolutions show the same shapes."""
import math

import cairo
import numpy

from compiler.interface import theme
from compiler.writers import imagec

# The two resolutions: file suffix and pixels per reference pixel.
RESOLUTIONS = (("_sd", 1), ("_hd", 2))


def canvas(width: float, height: float, factor: int):
    """A transparent surface of the reference size at a resolution, with its context scaled to reference pixels."""
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, max(1, round(width * factor)), max(1, round(height * factor)))
    ctx = cairo.Context(surface)
    ctx.scale(factor, factor)
    ctx.set_antialias(cairo.ANTIALIAS_BEST)
    return surface, ctx


def rounded_rectangle(ctx, x: float, y: float, width: float, height: float, radius: float):
    radius = max(0.0, min(radius, width / 2, height / 2))
    ctx.new_sub_path()
    ctx.arc(x + width - radius, y + radius, radius, -math.pi / 2, 0)
    ctx.arc(x + width - radius, y + height - radius, radius, 0, math.pi / 2)
    ctx.arc(x + radius, y + height - radius, radius, math.pi / 2, math.pi)
    ctx.arc(x + radius, y + radius, radius, math.pi, 3 * math.pi / 2)
    ctx.close_path()


def grey(ctx, level: float, alpha: float = 1.0):
    ctx.set_source_rgba(level, level, level, alpha)


def colour(ctx, value: int, alpha: float = 1.0):
    red, green, blue = theme.channels(value)
    ctx.set_source_rgba(red, green, blue, alpha)


def shade(value: int, factor: float) -> int:
    """A colour darkened (factor below 1) or lightened towards white (factor above 1)."""
    red, green, blue = theme.channels(value)
    if factor <= 1:
        mixed = [channel * factor for channel in (red, green, blue)]
    else:
        lift = factor - 1
        mixed = [channel + (1 - channel) * lift for channel in (red, green, blue)]
    return (round(mixed[0] * 255) << 16) | (round(mixed[1] * 255) << 8) | round(mixed[2] * 255)


def soft_blur(surface, radius_pixels: float):
    """Blurs a surface's pixels in place with three box passes, which approach a Gaussian."""
    if radius_pixels < 1:
        return
    surface.flush()
    width, height, stride = surface.get_width(), surface.get_height(), surface.get_stride()
    data = numpy.frombuffer(surface.get_data(), dtype=numpy.uint8).reshape(height, stride)
    pixels = data[:, : width * 4].reshape(height, width, 4).astype(numpy.float64)
    box = max(1, int(radius_pixels / 1.7))
    for _ in range(3):
        for axis in (0, 1):
            padded = numpy.pad(pixels, [(box, box) if index == axis else (0, 0) for index in range(3)], mode="constant")
            summed = numpy.cumsum(padded, axis=axis)
            summed = numpy.insert(summed, 0, 0, axis=axis)
            length = pixels.shape[axis]
            upper = numpy.take(summed, range(2 * box + 1, 2 * box + 1 + length), axis=axis)
            lower = numpy.take(summed, range(0, length), axis=axis)
            pixels = (upper - lower) / (2 * box + 1)
    data[:, : width * 4] = numpy.clip(pixels.reshape(height, width * 4) + 0.5, 0, 255).astype(numpy.uint8)
    surface.mark_dirty()


def encoded(surface) -> bytes:
    return imagec.encode_rgba(imagec.rgba_from_cairo(surface))
