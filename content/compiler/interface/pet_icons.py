"""The icons of the social actions panel: a paw for the pets, a gift box of gadgets, a camera and a pickaxe, in the
same chunky style as the other buttons' icons; and the pet editor's two empty-slot entries, a hat and a pair of
glasses crossed out."""
import math

from compiler.interface import drawing, theme
from compiler.interface.icons import ICON_SIZE, _gloss, _outlined


def paw_icon(ctx):
    """A pet's paw: a round pad and four toes."""
    ctx.save()
    ctx.translate(32, 38)
    ctx.scale(1.15, 1.0)
    ctx.arc(0, 0, 13, 0, 2 * math.pi)
    ctx.restore()
    _outlined(ctx, theme.PINK)
    for x, y, radius in ((-17, -12, 6.5), (-6, -22, 7), (6, -22, 7), (17, -12, 6.5)):
        ctx.arc(32 + x, 38 + y, radius, 0, 2 * math.pi)
        _outlined(ctx, theme.PINK, width=4)
    _gloss(ctx, 24, 30, 10, 5)


def gadget_icon(ctx):
    """A gift box with a bow: the gadgets that players give each other's rooms."""
    drawing.rounded_rectangle(ctx, 10, 26, 44, 30, 5)
    _outlined(ctx, theme.GRAPE)
    drawing.rounded_rectangle(ctx, 7, 18, 50, 12, 4)
    _outlined(ctx, theme.GRAPE)
    ctx.rectangle(28, 18, 8, 38)
    drawing.colour(ctx, theme.SUN)
    ctx.fill()
    for side in (-1, 1):
        ctx.save()
        ctx.translate(32 + side * 8, 13)
        ctx.scale(1.3, 0.8)
        ctx.arc(0, 0, 6, 0, 2 * math.pi)
        ctx.restore()
        _outlined(ctx, theme.SUN, width=3.5)
    _gloss(ctx, 14, 29, 10, 5)


def camera_icon(ctx):
    """A photo camera with a big lens."""
    drawing.rounded_rectangle(ctx, 6, 20, 52, 34, 8)
    _outlined(ctx, theme.SKY)
    drawing.rounded_rectangle(ctx, 20, 12, 18, 10, 3)
    _outlined(ctx, theme.SKY, width=4)
    ctx.arc(32, 37, 11, 0, 2 * math.pi)
    _outlined(ctx, theme.WHITE, width=4)
    ctx.arc(32, 37, 5.5, 0, 2 * math.pi)
    drawing.colour(ctx, theme.SKY_DEEP)
    ctx.fill()
    ctx.arc(49, 27, 3, 0, 2 * math.pi)
    drawing.colour(ctx, theme.SUN)
    ctx.fill()
    _gloss(ctx, 12, 24, 10, 5)


def pickaxe_icon(ctx):
    """A pickaxe: a wooden handle and a curved steel head."""
    ctx.set_line_cap(1)
    ctx.move_to(18, 54)
    ctx.line_to(42, 18)
    drawing.colour(ctx, theme.INK)
    ctx.set_line_width(11)
    ctx.stroke()
    ctx.move_to(18, 54)
    ctx.line_to(42, 18)
    drawing.colour(ctx, theme.SUN_DEEP)
    ctx.set_line_width(6)
    ctx.stroke()
    ctx.move_to(14, 20)
    ctx.curve_to(26, 6, 48, 6, 58, 22)
    ctx.curve_to(48, 14, 30, 14, 14, 20)
    ctx.close_path()
    _outlined(ctx, theme.SKY_LIGHT, width=4)


def _crossed_out(ctx):
    """A red stroke across the icon: this slot stays empty."""
    ctx.set_line_cap(1)
    ctx.move_to(12, 52)
    ctx.line_to(52, 12)
    drawing.colour(ctx, theme.INK)
    ctx.set_line_width(10)
    ctx.stroke_preserve()
    drawing.colour(ctx, theme.CORAL)
    ctx.set_line_width(6)
    ctx.stroke()


def no_hat_icon(ctx):
    """A party hat, crossed out: the pet takes its hat off."""
    ctx.move_to(32, 8)
    ctx.line_to(48, 50)
    ctx.line_to(16, 50)
    ctx.close_path()
    _outlined(ctx, theme.SUN)
    ctx.arc(32, 8, 5, 0, 2 * math.pi)
    _outlined(ctx, theme.CORAL, width=3)
    _crossed_out(ctx)


def no_glasses_icon(ctx):
    """A pair of round glasses, crossed out: the pet takes its glasses off."""
    for x in (20, 44):
        ctx.new_path()
        ctx.arc(x, 34, 11, 0, 2 * math.pi)
        _outlined(ctx, theme.SKY_LIGHT, width=4)
    ctx.new_path()
    ctx.move_to(29, 32)
    ctx.line_to(35, 32)
    drawing.colour(ctx, theme.INK)
    ctx.set_line_width(4)
    ctx.stroke()
    _crossed_out(ctx)


PET_ICONS = [
    ("paw_icon", paw_icon, ICON_SIZE),
    # The mine's news of a pet back from its search.
    ("pet_icon", paw_icon, ICON_SIZE),
    ("gadget_icon", gadget_icon, ICON_SIZE),
    ("camera_icon", camera_icon, ICON_SIZE),
    ("pickaxe_icon", pickaxe_icon, ICON_SIZE),
    # The pictures of the pet editor's empty-slot accessories, under the ids that accessory pictures have.
    ("pet.accessory.preview.no_hat", no_hat_icon, ICON_SIZE),
    ("pet.accessory.preview.no_glasses", no_glasses_icon, ICON_SIZE),
]
