"""The photo camera's pictures: the glitter behind the photos-used-up notice, the filter and shutter icons and a
bin, in the chunky style of the other icons."""
import math

from compiler.interface import drawing, theme
from compiler.interface.icons import BIG_ICON_SIZE, ICON_SIZE, _gloss, _outlined

GLITTER_SIZE = 256


def _sparkle(ctx, x: float, y: float, radius: float, colour: int):
    """A four-pointed star with pinched sides."""
    ctx.move_to(x, y - radius)
    for step in range(1, 8):
        angle = step * math.pi / 4
        reach = radius if step % 2 == 0 else radius * 0.28
        ctx.line_to(x + reach * math.sin(angle), y - reach * math.cos(angle))
    ctx.close_path()
    drawing.colour(ctx, colour)
    ctx.fill()


def background_glitter(ctx):
    """Golden rays and sparkles on a clear ground: the shine behind a pack of extra photos."""
    # Drawn on its own size's grid, as painters draw on the icons' grid.
    ctx.scale(ICON_SIZE / GLITTER_SIZE, ICON_SIZE / GLITTER_SIZE)
    centre = GLITTER_SIZE / 2
    for ray in range(12):
        angle = ray * math.pi / 6
        ctx.move_to(centre, centre)
        ctx.arc(centre, centre, centre, angle - 0.13, angle + 0.13)
        ctx.close_path()
        ctx.set_source_rgba(1.0, 0.82, 0.25, 0.35)
        ctx.fill()
    for x, y, radius in ((60, 58, 18), (196, 70, 14), (210, 186, 20), (52, 196, 12), (128, 26, 10), (128, 232, 12)):
        _sparkle(ctx, x, y, radius, theme.GOLD)
        _sparkle(ctx, x, y, radius * 0.45, theme.WHITE)


def shutter_icon(ctx):
    """A round shutter: the white ring of the camera's release."""
    ctx.arc(32, 32, 24, 0, 2 * math.pi)
    _outlined(ctx, theme.WHITE)
    ctx.arc(32, 32, 15, 0, 2 * math.pi)
    _outlined(ctx, theme.CORAL, width=4)
    _gloss(ctx, 20, 16, 12, 7)


def filter_icon(ctx):
    """Three overlapping coloured circles: the filters that tint a photo."""
    for x, y, colour in ((24, 26, theme.CORAL), (40, 26, theme.SKY), (32, 40, theme.GRASS)):
        ctx.arc(x, y, 14, 0, 2 * math.pi)
        _outlined(ctx, colour, width=4)
    _gloss(ctx, 16, 18, 8, 5)


def bin_icon(ctx):
    """A bin with a lid: throws a photo away."""
    drawing.rounded_rectangle(ctx, 15, 22, 34, 34, 5)
    _outlined(ctx, theme.WHITE)
    drawing.rounded_rectangle(ctx, 10, 13, 44, 9, 3)
    _outlined(ctx, theme.WHITE, width=4)
    ctx.set_line_width(4)
    drawing.colour(ctx, theme.INK_SOFT)
    for x in (25, 32, 39):
        ctx.move_to(x, 29)
        ctx.line_to(x, 49)
        ctx.stroke()


def photo_pack_icon(ctx):
    """A stack of three photos: a pack of extra photos."""
    ctx.scale(ICON_SIZE / BIG_ICON_SIZE, ICON_SIZE / BIG_ICON_SIZE)
    for offset, colour in ((10, theme.SKY_LIGHT), (5, theme.CREAM), (0, theme.PAPER)):
        drawing.rounded_rectangle(ctx, 30 + offset, 24 - offset, 64, 56, 6)
        _outlined(ctx, colour)
    drawing.rounded_rectangle(ctx, 36, 30, 52, 36, 3)
    drawing.colour(ctx, theme.SKY)
    ctx.fill()
    ctx.move_to(36, 66)
    ctx.line_to(52, 48)
    ctx.line_to(64, 58)
    ctx.line_to(74, 50)
    ctx.line_to(88, 66)
    ctx.close_path()
    drawing.colour(ctx, theme.GRASS)
    ctx.fill()
    ctx.arc(76, 38, 5, 0, 2 * math.pi)
    drawing.colour(ctx, theme.SUN)
    ctx.fill()


CAMERA_ICONS = [
    ("big_asset.background_glitter", background_glitter, GLITTER_SIZE),
    ("big_asset.photo_pack_icon", photo_pack_icon, BIG_ICON_SIZE),
    ("shutter_icon", shutter_icon, ICON_SIZE),
    ("filter_icon", filter_icon, ICON_SIZE),
    ("bin_icon", bin_icon, ICON_SIZE),
]
