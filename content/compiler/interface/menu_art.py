"""The art of the menus: each tile's picture (a chunky motif on the tile's colour, drawn like the other icons),
the game modes' previews and training backgrounds, the characters' quest buttons and a few small icons.

Pictures draw into a square of `ICON_SIZE` units (or a wide scene for the previews), scaled to their size."""
import math

from compiler.interface import drawing, theme
from compiler.interface.icons import BIG_ICON_SIZE, ICON_SIZE, _gloss, _guide_face, _outlined

TILE_PICTURE = 160


def _star(ctx, cx, cy, outer, inner, points=5, turn=-math.pi / 2):
    for index in range(points * 2):
        radius = outer if index % 2 == 0 else inner
        angle = turn + index * math.pi / points
        (ctx.move_to if index == 0 else ctx.line_to)(cx + radius * math.cos(angle), cy + radius * math.sin(angle))
    ctx.close_path()


def _plus_badge(ctx):
    """The little green plus of a new creation, at the picture's lower right."""
    ctx.arc(50, 50, 11, 0, 2 * math.pi)
    _outlined(ctx, theme.GRASS, width=3.5)
    drawing.colour(ctx, theme.WHITE)
    ctx.rectangle(44, 48, 12, 4)
    ctx.rectangle(48, 44, 4, 12)
    ctx.fill()


# Motifs, each filling most of a 64 square.

def robot(ctx):
    drawing.rounded_rectangle(ctx, 30, 6, 4, 8, 2)
    _outlined(ctx, theme.INK_SOFT, width=3)
    ctx.arc(32, 6, 4, 0, 2 * math.pi)
    _outlined(ctx, theme.CORAL, width=3)
    drawing.rounded_rectangle(ctx, 14, 14, 36, 28, 10)
    _outlined(ctx, theme.SKY)
    drawing.rounded_rectangle(ctx, 20, 20, 24, 14, 6)
    _outlined(ctx, theme.CREAM, width=3)
    for x in (27, 37):
        ctx.arc(x, 27, 3, 0, 2 * math.pi)
        drawing.colour(ctx, theme.INK)
        ctx.fill()
    drawing.rounded_rectangle(ctx, 12, 44, 40, 12, 6)
    _outlined(ctx, theme.INK_SOFT, width=3.5)
    for x in (20, 32, 44):
        ctx.arc(x, 50, 3.5, 0, 2 * math.pi)
        _outlined(ctx, theme.SUN, width=2.5)
    _gloss(ctx, 18, 16, 12, 5)


def globe(ctx):
    ctx.arc(32, 32, 24, 0, 2 * math.pi)
    _outlined(ctx, theme.SKY)
    drawing.colour(ctx, theme.GRASS)
    ctx.move_to(18, 20)
    ctx.curve_to(26, 14, 34, 22, 30, 30)
    ctx.curve_to(24, 36, 14, 32, 18, 20)
    ctx.fill()
    ctx.move_to(36, 36)
    ctx.curve_to(46, 32, 52, 40, 44, 50)
    ctx.curve_to(38, 52, 32, 44, 36, 36)
    ctx.fill()
    ctx.arc(32, 32, 24, 0, 2 * math.pi)
    drawing.colour(ctx, theme.INK)
    ctx.set_line_width(4)
    ctx.stroke()
    _gloss(ctx, 18, 14, 14, 7)


def house(ctx):
    ctx.move_to(8, 30)
    ctx.line_to(32, 8)
    ctx.line_to(56, 30)
    ctx.close_path()
    _outlined(ctx, theme.CORAL)
    drawing.rounded_rectangle(ctx, 14, 28, 36, 28, 4)
    _outlined(ctx, theme.CREAM)
    drawing.rounded_rectangle(ctx, 27, 38, 11, 18, 3)
    _outlined(ctx, theme.SUN_DEEP, width=3)
    drawing.rounded_rectangle(ctx, 17, 33, 8, 8, 2)
    _outlined(ctx, theme.SKY_LIGHT, width=3)


def cube(ctx, colour_value=theme.GRASS):
    top, left, right = drawing.shade(colour_value, 1.15), colour_value, drawing.shade(colour_value, 0.78)
    for points, shade in (([(32, 8), (54, 19), (32, 30), (10, 19)], top),
                          ([(10, 19), (32, 30), (32, 56), (10, 45)], left),
                          ([(32, 30), (54, 19), (54, 45), (32, 56)], right)):
        ctx.move_to(*points[0])
        for point in points[1:]:
            ctx.line_to(*point)
        ctx.close_path()
        _outlined(ctx, shade, width=3.5)


def blocks(ctx):
    ctx.save()
    ctx.translate(-8, 8)
    ctx.scale(0.62, 0.62)
    cube(ctx, theme.CORAL)
    ctx.restore()
    ctx.save()
    ctx.translate(32, 8)
    ctx.scale(0.62, 0.62)
    cube(ctx, theme.SKY)
    ctx.restore()
    ctx.save()
    ctx.translate(12, -6)
    ctx.scale(0.62, 0.62)
    cube(ctx, theme.SUN)
    ctx.restore()


def gear(ctx, colour_value=theme.INK_SOFT):
    teeth = 8
    for index in range(teeth * 2):
        radius = 24 if index % 2 == 0 else 18
        for step in (0, 1):
            angle = (index + step) * math.pi / teeth
            (ctx.move_to if index == 0 and step == 0 else ctx.line_to)(32 + radius * math.cos(angle),
                                                                      32 + radius * math.sin(angle))
    ctx.close_path()
    _outlined(ctx, colour_value)
    ctx.arc(32, 32, 8, 0, 2 * math.pi)
    _outlined(ctx, theme.CREAM, width=3.5)


def part(ctx):
    """A robot part: a wheel on an arm."""
    drawing.rounded_rectangle(ctx, 10, 14, 30, 14, 6)
    _outlined(ctx, theme.GRAPE)
    ctx.arc(42, 40, 14, 0, 2 * math.pi)
    _outlined(ctx, theme.INK_SOFT)
    ctx.arc(42, 40, 6, 0, 2 * math.pi)
    _outlined(ctx, theme.SUN, width=3)
    _gloss(ctx, 14, 16, 12, 4)


def camera(ctx):
    drawing.rounded_rectangle(ctx, 8, 18, 48, 34, 8)
    _outlined(ctx, theme.SKY_DEEP)
    drawing.rounded_rectangle(ctx, 20, 12, 14, 8, 3)
    _outlined(ctx, theme.SKY_DEEP, width=3.5)
    ctx.arc(32, 35, 11, 0, 2 * math.pi)
    _outlined(ctx, theme.SKY_LIGHT, width=4)
    ctx.arc(32, 35, 5, 0, 2 * math.pi)
    drawing.colour(ctx, theme.INK)
    ctx.fill()
    _gloss(ctx, 12, 21, 10, 4)


def shield(ctx, colour_value=theme.GRASS):
    ctx.move_to(32, 6)
    ctx.line_to(54, 14)
    ctx.curve_to(54, 36, 46, 50, 32, 58)
    ctx.curve_to(18, 50, 10, 36, 10, 14)
    ctx.close_path()
    _outlined(ctx, colour_value)
    _gloss(ctx, 16, 14, 12, 8)


def tick_shield(ctx):
    shield(ctx)
    ctx.move_to(21, 31)
    ctx.line_to(29, 40)
    ctx.line_to(44, 22)
    ctx.set_line_cap(1)
    ctx.set_line_join(1)
    drawing.colour(ctx, theme.WHITE)
    ctx.set_line_width(6)
    ctx.stroke()


def trophy(ctx):
    ctx.move_to(16, 10)
    ctx.line_to(48, 10)
    ctx.curve_to(48, 30, 42, 38, 32, 38)
    ctx.curve_to(22, 38, 16, 30, 16, 10)
    ctx.close_path()
    _outlined(ctx, theme.GOLD)
    drawing.rounded_rectangle(ctx, 28, 36, 8, 10, 2)
    _outlined(ctx, theme.GOLD_DEEP, width=3)
    drawing.rounded_rectangle(ctx, 18, 46, 28, 10, 4)
    _outlined(ctx, theme.SUN_DEEP)
    _star(ctx, 32, 22, 8, 3.5)
    _outlined(ctx, theme.WHITE, width=2.5)


def scroll(ctx):
    drawing.rounded_rectangle(ctx, 14, 8, 36, 48, 6)
    _outlined(ctx, theme.CREAM)
    for y in (20, 28, 36):
        drawing.rounded_rectangle(ctx, 21, y, 22, 4, 2)
        drawing.colour(ctx, theme.INK_SOFT)
        ctx.fill()
    ctx.arc(44, 46, 10, 0, 2 * math.pi)
    _outlined(ctx, theme.CORAL, width=3.5)
    drawing.colour(ctx, theme.WHITE)
    drawing.rounded_rectangle(ctx, 42, 39, 4, 8, 2)
    ctx.fill()
    ctx.arc(44, 51, 2.2, 0, 2 * math.pi)
    ctx.fill()


def calendar(ctx):
    drawing.rounded_rectangle(ctx, 10, 12, 44, 42, 8)
    _outlined(ctx, theme.CREAM)
    drawing.rounded_rectangle(ctx, 10, 12, 44, 13, 6)
    _outlined(ctx, theme.CORAL)
    for x in (20, 44):
        drawing.rounded_rectangle(ctx, x - 2, 6, 4, 12, 2)
        _outlined(ctx, theme.INK_SOFT, width=2.5)
    _star(ctx, 32, 40, 10, 4.5)
    _outlined(ctx, theme.SUN, width=3)


def gift(ctx):
    drawing.rounded_rectangle(ctx, 10, 26, 44, 30, 5)
    _outlined(ctx, theme.CORAL)
    drawing.rounded_rectangle(ctx, 7, 18, 50, 12, 4)
    _outlined(ctx, theme.CORAL_DEEP)
    drawing.colour(ctx, theme.SUN)
    ctx.rectangle(28, 18, 8, 38)
    ctx.fill()
    for sign in (-1, 1):
        ctx.move_to(32, 18)
        ctx.curve_to(32 + sign * 4, 4, 32 + sign * 18, 6, 32 + sign * 10, 18)
        ctx.close_path()
        _outlined(ctx, theme.SUN, width=3)


def hammer(ctx):
    ctx.save()
    ctx.translate(32, 32)
    ctx.rotate(-math.pi / 4)
    drawing.rounded_rectangle(ctx, -4, -8, 8, 36, 3)
    _outlined(ctx, theme.SUN_DEEP, width=3.5)
    drawing.rounded_rectangle(ctx, -16, -22, 32, 16, 4)
    _outlined(ctx, theme.INK_SOFT)
    ctx.restore()
    _star(ctx, 48, 48, 8, 3.5)
    _outlined(ctx, theme.GOLD, width=2.5)


def door(ctx):
    drawing.rounded_rectangle(ctx, 14, 8, 28, 48, 5)
    _outlined(ctx, theme.SUN_DEEP)
    ctx.arc(35, 33, 2.8, 0, 2 * math.pi)
    _outlined(ctx, theme.GOLD, width=2)
    ctx.move_to(40, 32)
    ctx.line_to(56, 32)
    ctx.move_to(50, 25)
    ctx.line_to(57, 32)
    ctx.line_to(50, 39)
    ctx.set_line_cap(1)
    ctx.set_line_join(1)
    for width, colour_value in ((10, theme.INK), (5, theme.WHITE)):
        ctx.set_line_width(width)
        drawing.colour(ctx, colour_value)
        ctx.stroke_preserve()
    ctx.new_path()


def bag(ctx):
    drawing.rounded_rectangle(ctx, 12, 22, 40, 34, 8)
    _outlined(ctx, theme.SUN)
    ctx.arc(32, 22, 10, math.pi, 2 * math.pi)
    drawing.colour(ctx, theme.INK)
    ctx.set_line_width(8)
    ctx.stroke()
    ctx.arc(32, 22, 10, math.pi, 2 * math.pi)
    drawing.colour(ctx, theme.SUN_DEEP)
    ctx.set_line_width(4)
    ctx.stroke()
    _star(ctx, 32, 39, 9, 4)
    _outlined(ctx, theme.WHITE, width=2.5)
    _gloss(ctx, 16, 25, 12, 5)


def paw(ctx, colour_value=theme.PINK):
    ctx.save()
    ctx.translate(32, 40)
    ctx.scale(1.3, 1.1)
    ctx.arc(0, 0, 11, 0, 2 * math.pi)
    ctx.restore()
    _outlined(ctx, colour_value)
    for x, y in ((14, 22), (25, 13), (39, 13), (50, 22)):
        ctx.arc(x, y, 6.5, 0, 2 * math.pi)
        _outlined(ctx, colour_value, width=3.5)


def pet(ctx):
    """A round pet face with ears."""
    for x in (16, 48):
        ctx.move_to(x - 9, 26)
        ctx.line_to(x, 6)
        ctx.line_to(x + 9, 26)
        ctx.close_path()
        _outlined(ctx, theme.ORANGE, width=3.5)
    ctx.arc(32, 36, 21, 0, 2 * math.pi)
    _outlined(ctx, theme.ORANGE)
    for x in (24, 40):
        ctx.arc(x, 34, 3.5, 0, 2 * math.pi)
        drawing.colour(ctx, theme.INK)
        ctx.fill()
    ctx.arc(32, 42, 3, 0, 2 * math.pi)
    drawing.colour(ctx, theme.PINK)
    ctx.fill()
    _gloss(ctx, 18, 20, 12, 6)


def bow(ctx):
    for sign in (-1, 1):
        ctx.move_to(32, 32)
        ctx.curve_to(32 + sign * 10, 12, 32 + sign * 28, 14, 32 + sign * 24, 34)
        ctx.curve_to(32 + sign * 22, 48, 32 + sign * 10, 46, 32, 32)
        ctx.close_path()
        _outlined(ctx, theme.PINK)
    ctx.arc(32, 32, 7, 0, 2 * math.pi)
    _outlined(ctx, theme.CORAL, width=3.5)


def crown(ctx):
    ctx.move_to(10, 44)
    ctx.line_to(8, 18)
    ctx.line_to(22, 30)
    ctx.line_to(32, 12)
    ctx.line_to(42, 30)
    ctx.line_to(56, 18)
    ctx.line_to(54, 44)
    ctx.close_path()
    _outlined(ctx, theme.GOLD)
    drawing.rounded_rectangle(ctx, 10, 44, 44, 10, 3)
    _outlined(ctx, theme.GOLD_DEEP)
    for x in (20, 32, 44):
        ctx.arc(x, 49, 3, 0, 2 * math.pi)
        _outlined(ctx, theme.CORAL, width=2)
    _gloss(ctx, 18, 30, 10, 5)


def lightning(ctx):
    ctx.move_to(36, 4)
    ctx.line_to(14, 36)
    ctx.line_to(30, 36)
    ctx.line_to(24, 60)
    ctx.line_to(50, 24)
    ctx.line_to(34, 24)
    ctx.close_path()
    _outlined(ctx, theme.SUN)
    _gloss(ctx, 26, 14, 8, 8)


def map_picture(ctx):
    ctx.move_to(8, 14)
    ctx.line_to(24, 8)
    ctx.line_to(40, 14)
    ctx.line_to(56, 8)
    ctx.line_to(56, 50)
    ctx.line_to(40, 56)
    ctx.line_to(24, 50)
    ctx.line_to(8, 56)
    ctx.close_path()
    _outlined(ctx, theme.CREAM)
    drawing.colour(ctx, theme.GRASS)
    ctx.arc(22, 30, 7, 0, 2 * math.pi)
    ctx.fill()
    ctx.arc(42, 36, 6, 0, 2 * math.pi)
    ctx.fill()
    ctx.move_to(44, 16)
    ctx.curve_to(44, 10, 52, 10, 52, 16)
    ctx.curve_to(52, 22, 48, 26, 48, 30)
    ctx.curve_to(48, 26, 44, 22, 44, 16)
    _outlined(ctx, theme.CORAL, width=3)


def target(ctx):
    for radius, colour_value in ((25, theme.CORAL), (17, theme.WHITE), (9, theme.CORAL)):
        ctx.arc(32, 32, radius, 0, 2 * math.pi)
        _outlined(ctx, colour_value, width=3.5)


def sword(ctx):
    ctx.save()
    ctx.translate(32, 32)
    ctx.rotate(math.pi / 4)
    drawing.rounded_rectangle(ctx, -5, -28, 10, 36, 4)
    _outlined(ctx, theme.SKY_LIGHT)
    drawing.rounded_rectangle(ctx, -14, 8, 28, 7, 3)
    _outlined(ctx, theme.SUN_DEEP, width=3.5)
    drawing.rounded_rectangle(ctx, -4, 15, 8, 12, 3)
    _outlined(ctx, theme.CORAL_DEEP, width=3.5)
    ctx.restore()


def waves(ctx):
    """The horde: three little robots in a row."""
    for x, scale in ((6, 0.45), (34, 0.45), (18, 0.55)):
        ctx.save()
        ctx.translate(x, 64 - 64 * scale - (4 if scale > 0.5 else 10))
        ctx.scale(scale, scale)
        robot(ctx)
        ctx.restore()


def question(ctx):
    ctx.arc(32, 32, 25, 0, 2 * math.pi)
    _outlined(ctx, theme.SKY)
    ctx.arc(32, 25, 9, math.pi, 2.3 * math.pi)
    ctx.line_to(32, 38)
    ctx.set_line_cap(1)
    for width, colour_value in ((10, theme.INK), (5, theme.WHITE)):
        ctx.set_line_width(width)
        drawing.colour(ctx, colour_value)
        ctx.stroke_preserve()
    ctx.new_path()
    ctx.arc(32, 47, 4.5, 0, 2 * math.pi)
    _outlined(ctx, theme.WHITE, width=3)


def book(ctx):
    for sign in (-1, 1):
        ctx.move_to(32, 14)
        ctx.curve_to(32 + sign * 10, 8, 32 + sign * 20, 10, 32 + sign * 24, 12)
        ctx.line_to(32 + sign * 24, 52)
        ctx.curve_to(32 + sign * 18, 50, 32 + sign * 10, 50, 32, 56)
        ctx.close_path()
        _outlined(ctx, theme.CREAM if sign < 0 else theme.WHITE)
    for y in (22, 30, 38):
        for sign in (-1, 1):
            drawing.rounded_rectangle(ctx, 32 + (6 if sign > 0 else -20), y, 14, 3, 1.5)
            drawing.colour(ctx, theme.INK_SOFT)
            ctx.fill()


def family(ctx):
    for x, y, r, colour_value in ((20, 20, 9, theme.SKY), (44, 20, 9, theme.CORAL), (32, 34, 7, theme.SUN)):
        ctx.arc(x, y, r, 0, 2 * math.pi)
        _outlined(ctx, colour_value, width=3.5)
    for x, w, h, colour_value in ((9, 22, 26, theme.SKY), (33, 22, 26, theme.CORAL), (24, 16, 18, theme.SUN)):
        top = 58 - h
        drawing.rounded_rectangle(ctx, x, top, w, h, 8)
        _outlined(ctx, colour_value, width=3.5)


def padlock(ctx):
    ctx.arc(32, 26, 12, math.pi, 2 * math.pi)
    ctx.line_to(44, 32)
    ctx.move_to(20, 32)
    ctx.line_to(20, 26)
    ctx.set_line_cap(1)
    for width, colour_value in ((11, theme.INK), (6, theme.INK_SOFT)):
        ctx.set_line_width(width)
        drawing.colour(ctx, colour_value)
        ctx.stroke_preserve()
    ctx.new_path()
    drawing.rounded_rectangle(ctx, 12, 30, 40, 28, 7)
    _outlined(ctx, theme.SUN)
    ctx.arc(32, 42, 4, 0, 2 * math.pi)
    drawing.colour(ctx, theme.INK)
    ctx.fill()


def blocked(ctx):
    ctx.arc(32, 26, 10, 0, 2 * math.pi)
    _outlined(ctx, theme.SKY_LIGHT, width=3.5)
    drawing.rounded_rectangle(ctx, 14, 38, 36, 18, 9)
    _outlined(ctx, theme.SKY_LIGHT, width=3.5)
    ctx.arc(32, 32, 26, 0, 2 * math.pi)
    ctx.move_to(14, 50)
    ctx.line_to(50, 14)
    for width, colour_value in ((10, theme.INK), (6, theme.CORAL)):
        ctx.set_line_width(width)
        drawing.colour(ctx, colour_value)
        ctx.stroke_preserve()
    ctx.new_path()


def share(ctx):
    for x, y in ((16, 32), (46, 14), (46, 50)):
        ctx.move_to(16, 32)
        ctx.line_to(x, y)
    ctx.set_line_width(9)
    drawing.colour(ctx, theme.INK)
    ctx.stroke_preserve()
    ctx.set_line_width(4)
    drawing.colour(ctx, theme.WHITE)
    ctx.stroke()
    for x, y, colour_value in ((16, 32, theme.SKY), (46, 14, theme.CORAL), (46, 50, theme.GRASS)):
        ctx.arc(x, y, 9, 0, 2 * math.pi)
        _outlined(ctx, colour_value, width=3.5)


def picture(ctx):
    drawing.rounded_rectangle(ctx, 8, 12, 48, 40, 6)
    _outlined(ctx, theme.SKY_LIGHT)
    ctx.move_to(12, 48)
    ctx.line_to(26, 28)
    ctx.line_to(36, 40)
    ctx.line_to(42, 32)
    ctx.line_to(52, 48)
    ctx.close_path()
    drawing.colour(ctx, theme.GRASS)
    ctx.fill()
    ctx.arc(44, 22, 5, 0, 2 * math.pi)
    drawing.colour(ctx, theme.SUN)
    ctx.fill()


def friends(ctx):
    for x, colour_value in ((22, theme.SKY), (42, theme.GRASS)):
        ctx.arc(x, 22, 10, 0, 2 * math.pi)
        _outlined(ctx, colour_value, width=3.5)
        drawing.rounded_rectangle(ctx, x - 14, 36, 28, 20, 10)
        _outlined(ctx, colour_value, width=3.5)
    ctx.move_to(32, 10)
    ctx.curve_to(28, 2, 20, 8, 32, 16)
    ctx.curve_to(44, 8, 36, 2, 32, 10)
    _outlined(ctx, theme.CORAL, width=2.5)


def sign(ctx):
    drawing.rounded_rectangle(ctx, 29, 30, 6, 28, 2)
    _outlined(ctx, theme.SUN_DEEP, width=3.5)
    drawing.rounded_rectangle(ctx, 8, 8, 48, 28, 5)
    _outlined(ctx, theme.CREAM)
    ctx.save()
    ctx.translate(18, 12)
    ctx.scale(0.45, 0.33)
    picture(ctx)
    ctx.restore()


def chip(ctx):
    drawing.rounded_rectangle(ctx, 14, 14, 36, 36, 6)
    _outlined(ctx, theme.GRASS_DEEP)
    for index in range(4):
        offset = 19 + index * 8
        for x, y, w, h in ((offset, 6, 3, 8), (offset, 50, 3, 8), (6, offset, 8, 3), (50, offset, 8, 3)):
            drawing.rounded_rectangle(ctx, x, y, w, h, 1.5)
            drawing.colour(ctx, theme.GOLD)
            ctx.fill()
    drawing.rounded_rectangle(ctx, 22, 22, 20, 20, 4)
    _outlined(ctx, theme.GRASS, width=3)


def music(ctx):
    for x in (18, 42):
        ctx.arc(x, 46, 8, 0, 2 * math.pi)
        _outlined(ctx, theme.GRAPE, width=3.5)
    ctx.move_to(24, 46)
    ctx.line_to(24, 14)
    ctx.line_to(48, 8)
    ctx.line_to(48, 46)
    ctx.set_line_join(1)
    for width, colour_value in ((9, theme.INK), (4.5, theme.GRAPE)):
        ctx.set_line_width(width)
        drawing.colour(ctx, colour_value)
        ctx.stroke_preserve()
    ctx.new_path()


def hills(ctx):
    drawing.rounded_rectangle(ctx, 6, 10, 52, 44, 8)
    _outlined(ctx, theme.SKY_LIGHT)
    ctx.move_to(8, 50)
    ctx.line_to(24, 26)
    ctx.line_to(34, 38)
    ctx.line_to(44, 22)
    ctx.line_to(56, 40)
    ctx.line_to(56, 52)
    ctx.line_to(8, 52)
    ctx.close_path()
    _outlined(ctx, theme.GRASS, width=3.5)


def sky(ctx):
    ctx.arc(40, 24, 13, 0, 2 * math.pi)
    _outlined(ctx, theme.SUN)
    for x, y, r in ((16, 42, 10), (28, 36, 13), (42, 42, 10)):
        ctx.arc(x, y, r, 0, 2 * math.pi)
        _outlined(ctx, theme.WHITE, width=3.5)
    drawing.colour(ctx, theme.WHITE)
    ctx.rectangle(14, 40, 30, 12)
    ctx.fill()


def sparkle(ctx):
    _star(ctx, 30, 34, 22, 7, 4)
    _outlined(ctx, theme.SUN)
    _star(ctx, 48, 14, 9, 3, 4)
    _outlined(ctx, theme.WHITE, width=3)


def palette(ctx):
    ctx.move_to(32, 8)
    ctx.curve_to(52, 8, 58, 26, 54, 38)
    ctx.curve_to(50, 48, 40, 40, 36, 48)
    ctx.curve_to(32, 58, 10, 54, 8, 36)
    ctx.curve_to(6, 20, 18, 8, 32, 8)
    _outlined(ctx, theme.CREAM)
    for x, y, colour_value in ((20, 22, theme.CORAL), (33, 17, theme.SUN), (45, 24, theme.SKY), (18, 36, theme.GRASS)):
        ctx.arc(x, y, 5, 0, 2 * math.pi)
        _outlined(ctx, colour_value, width=2.5)


def pickaxe(ctx):
    ctx.save()
    ctx.translate(32, 32)
    ctx.rotate(math.pi / 4)
    drawing.rounded_rectangle(ctx, -4, -18, 8, 44, 3)
    _outlined(ctx, theme.SUN_DEEP, width=3.5)
    ctx.move_to(-24, -12)
    ctx.curve_to(-10, -26, 10, -26, 24, -12)
    ctx.line_to(20, -8)
    ctx.curve_to(8, -18, -8, -18, -20, -8)
    ctx.close_path()
    _outlined(ctx, theme.SKY_LIGHT)
    ctx.restore()
    _star(ctx, 50, 50, 8, 3, 4)
    _outlined(ctx, theme.SKY, width=2.5)


def chat(ctx):
    drawing.rounded_rectangle(ctx, 6, 10, 40, 28, 10)
    _outlined(ctx, theme.WHITE)
    drawing.rounded_rectangle(ctx, 20, 26, 38, 26, 10)
    _outlined(ctx, theme.SKY_LIGHT)
    for x in (31, 39, 47):
        ctx.arc(x, 39, 2.8, 0, 2 * math.pi)
        drawing.colour(ctx, theme.INK_SOFT)
        ctx.fill()


def flag(ctx):
    drawing.rounded_rectangle(ctx, 14, 8, 5, 50, 2)
    _outlined(ctx, theme.INK_SOFT, width=3)
    ctx.move_to(19, 10)
    ctx.curve_to(32, 4, 40, 16, 52, 10)
    ctx.line_to(52, 32)
    ctx.curve_to(40, 38, 32, 26, 19, 32)
    ctx.close_path()
    _outlined(ctx, theme.CORAL)


def cog_settings(ctx):
    gear(ctx, theme.SKY)


def edit_robot(ctx):
    robot(ctx)
    ctx.save()
    ctx.translate(26, 24)
    ctx.scale(0.55, 0.55)
    hammer(ctx)
    ctx.restore()


# What each tile shows: a motif, and whether it makes something new (the plus badge).
TILES = {
    "explore_robots": robot, "explore_worlds": globe, "explore_homes": house, "explore_robot_parts": part,
    "explore_prefabs": cube, "explore_photos": camera, "explore_moderator": tick_shield,
    "lobby_quests": scroll, "lobby_events": calendar, "lobby_collects": gift, "collect_craft": hammer,
    "lobby_highscores": trophy, "lobby_shop": bag, "safety": shield, "lobby_settings": cog_settings,
    "lobby_logout": door,
    "shop_blocks": blocks, "shop_weapons": sword, "shop_chassis": part, "shop_world_specials": sparkle,
    "shop_world_landscapes": hills, "shop_world_skydomes": sky, "shop_world_music": music, "shop_pets": paw,
    "build_new_world": (globe, True), "build_new_robot": (robot, True), "build_new_prefab": (cube, True),
    "build_new_robot_part": (part, True), "build_edit_robot": edit_robot, "build_my_worlds": map_picture,
    "build_pet": pet,
    "safety_rules": book, "safety_help": question, "safety_parents": family, "safety_privacy": padlock,
    "safety_blocked": blocked,
    "moderator_user_inventory": bag, "moderator_user_pictures": camera, "moderator_user_delete": blocked,
    "moderator_user_review": tick_shield,
    "moderator_content_notes": book, "moderator_content_name": sign, "moderator_content_picture": picture,
    "moderator_content_delete": blocked, "moderator_content_offender": target,
    "pet_shop_pets": pet, "pet_shop_accessories": bow, "pet_shop_my_pets": paw,
    "vip_lobby": crown, "vip_shop": bag,
    "crafting_mining": pickaxe, "crafting_collectibles": hammer,
    "battle_training_1": target, "battle_training_2": waves,
    "share_outside": picture, "share_with_friends": friends, "share_in_game": sign,
    "vehicle_shop_blocks": blocks, "vehicle_shop_robot_parts": part, "vehicle_shop_weapons": sword,
    "vehicle_shop_chassis": part, "vehicle_shop_microchips": chip,
    "world_shop_blocks": blocks, "world_shop_prefabs": cube, "world_shop_specials": sparkle,
    "world_shop_landscapes": hills, "world_shop_music": music, "world_shop_skydomes": sky,
    "world_shop_terrain_colors": palette,
    "play_quick": lightning, "play_worlds": map_picture, "play_my_worlds": (map_picture, True),
    "play_training": target,
    "game_content_use_robot": robot, "game_content_use_world": globe, "game_content_use_prefab": cube,
    "game_content_use_robot_part": part, "game_content_use_new_robot": (robot, True),
    "game_content_use_new_world": (globe, True), "game_content_use_new_prefab": (cube, True),
    "game_content_use_new_robot_part": (part, True),
    "editor_options_snapshot_mode": camera, "editor_options_suggestions": picture,
    "editor_options_use_now": lightning,
}


# The world sizes of the size overlay: a grassy platform split into its chunks, the larger worlds finer.

WORLD_SIZES = {"world_layout_01": 2, "world_layout_02": 4, "world_layout_03": 6, "world_layout_04": 8,
               "world_layout_05": 10, "world_layout_14": 12, "world_layout_15": 12, "world_layout_16": 14,
               "world_layout_17": 16}


def _world_size(chunks: int):
    def paint(ctx):
        north, east, south, west = (32, 12), (58, 26), (32, 40), (6, 26)
        depth = 10
        for points, shade in (([west, south, (south[0], south[1] + depth), (west[0], west[1] + depth)],
                               drawing.shade(theme.SUN_DEEP, 0.85)),
                              ([south, east, (east[0], east[1] + depth), (south[0], south[1] + depth)],
                               drawing.shade(theme.SUN_DEEP, 0.65))):
            ctx.move_to(*points[0])
            for point in points[1:]:
                ctx.line_to(*point)
            ctx.close_path()
            _outlined(ctx, shade, width=3)
        ctx.move_to(*north)
        for point in (east, south, west):
            ctx.line_to(*point)
        ctx.close_path()
        _outlined(ctx, theme.GRASS, width=3)
        ctx.set_line_width(1.2)
        drawing.colour(ctx, drawing.shade(theme.GRASS, 0.75))
        for step in range(1, chunks):
            t = step / chunks
            ctx.move_to(west[0] + (north[0] - west[0]) * t, west[1] + (north[1] - west[1]) * t)
            ctx.line_to(south[0] + (east[0] - south[0]) * t, south[1] + (east[1] - south[1]) * t)
            ctx.move_to(west[0] + (south[0] - west[0]) * t, west[1] + (south[1] - west[1]) * t)
            ctx.line_to(north[0] + (east[0] - north[0]) * t, north[1] + (east[1] - north[1]) * t)
        ctx.stroke()
        _gloss(ctx, 20, 18, 12, 4)
    return paint


# The boxes of new prefabs (world models) and robot parts: a block of the box's colour, with the cells of its top.
PREFAB_SIZES = {"prefab_layout_01": theme.SUN, "prefab_layout_02": theme.GRASS, "prefab_layout_03": theme.CORAL,
                "prefab_layout_04": theme.SKY, "prefab_layout_05": theme.GRAPE, "prefab_layout_06": theme.PINK,
                "robot_part_layout_01": theme.SKY, "robot_part_layout_02": theme.ORANGE,
                "robot_part_layout_03": theme.GRAPE}
PREFAB_CELLS = 4


def _prefab_size(colour: int):
    def paint(ctx):
        north, east, south, west = (32, 8), (56, 20), (32, 32), (8, 20)
        depth = 22
        for points, shade in (([west, south, (south[0], south[1] + depth), (west[0], west[1] + depth)],
                               drawing.shade(colour, 0.8)),
                              ([south, east, (east[0], east[1] + depth), (south[0], south[1] + depth)],
                               drawing.shade(colour, 0.6))):
            ctx.move_to(*points[0])
            for point in points[1:]:
                ctx.line_to(*point)
            ctx.close_path()
            _outlined(ctx, shade, width=3)
        ctx.move_to(*north)
        for point in (east, south, west):
            ctx.line_to(*point)
        ctx.close_path()
        _outlined(ctx, colour, width=3)
        ctx.set_line_width(1.2)
        drawing.colour(ctx, drawing.shade(colour, 0.75))
        for step in range(1, PREFAB_CELLS):
            t = step / PREFAB_CELLS
            ctx.move_to(west[0] + (north[0] - west[0]) * t, west[1] + (north[1] - west[1]) * t)
            ctx.line_to(south[0] + (east[0] - south[0]) * t, south[1] + (east[1] - south[1]) * t)
            ctx.move_to(west[0] + (south[0] - west[0]) * t, west[1] + (south[1] - west[1]) * t)
            ctx.line_to(north[0] + (east[0] - north[0]) * t, north[1] + (east[1] - north[1]) * t)
        ctx.stroke()
        _gloss(ctx, 22, 14, 10, 3)
    return paint


def _tile_painter(motif, new: bool):
    def paint(ctx):
        motif(ctx)
        if new:
            _plus_badge(ctx)
    return paint


def _silhouette_painter(motif):
    """The locked tile's picture: the motif's shape in one dark grey, so that what is locked stays guessable."""
    def paint(ctx):
        ctx.push_group()
        motif(ctx)
        pattern = ctx.pop_group()
        drawing.colour(ctx, 0x3C4654, 0.85)
        ctx.mask(pattern)
    return paint


# The game modes' previews: a bright little scene for each mode, wider than a tile's picture.

def _scene(ctx, ground: int, sky_top: int = 0x6EC6FF, sky_bottom: int = 0xCDEFFF):
    import cairo
    gradient = cairo.LinearGradient(0, 0, 0, 64)
    gradient.add_color_stop_rgb(0, *theme.channels(sky_top))
    gradient.add_color_stop_rgb(1, *theme.channels(sky_bottom))
    drawing.rounded_rectangle(ctx, 2, 2, 60, 60, 12)
    ctx.set_source(gradient)
    ctx.fill_preserve()
    drawing.colour(ctx, theme.INK)
    ctx.set_line_width(3)
    ctx.stroke()
    ctx.save()
    drawing.rounded_rectangle(ctx, 2, 2, 60, 60, 12)
    ctx.clip()
    ctx.move_to(0, 46)
    ctx.curve_to(16, 40, 30, 48, 64, 42)
    ctx.line_to(64, 64)
    ctx.line_to(0, 64)
    ctx.close_path()
    drawing.colour(ctx, ground)
    ctx.fill()
    for x, y, r in ((14, 14, 5), (20, 12, 6), (26, 14, 5)):
        ctx.arc(x, y, r, 0, 2 * math.pi)
        ctx.set_source_rgba(1, 1, 1, 0.9)
        ctx.fill()
    ctx.restore()


def _with_motif(ground, motif, scale=0.62, x=12, y=10, sky_top=0x6EC6FF, sky_bottom=0xCDEFFF):
    def paint(ctx):
        _scene(ctx, ground, sky_top, sky_bottom)
        ctx.save()
        ctx.translate(x, y)
        ctx.scale(scale, scale)
        motif(ctx)
        ctx.restore()
    return paint


MODE_PREVIEWS = {
    "deathmatch": _with_motif(theme.GRASS, sword, 0.66, 11, 8),
    "coop": _with_motif(theme.GRASS, blocks, 0.7, 10, 10),
    "chat": _with_motif(theme.GRASS, chat, 0.66, 11, 10),
    "parkour": _with_motif(0x7FD65B, flag, 0.66, 12, 8, 0xFF9A6E, 0xFFE3B0),
    "mining": _with_motif(0x8C6A4A, pickaxe, 0.66, 11, 8, 0x7A86B8, 0xC8D0F0),
    "createrate": _with_motif(theme.GRASS, trophy, 0.66, 11, 8),
}

# Each game mode's own small icon under its catalogue view id: a world's join button, a room of the strip of rooms
# played now and a profile's last game show it.
MODE_ICONS = {
    "deathmatch": sword,
    "team": sword,
    "coop": blocks,
    "chat": chat,
    "lobby": chat,
    "viplobby": chat,
    "parkour": flag,
    "parkourtraining": flag,
    "mining": pickaxe,
    "createrate": trophy,
}

TRAINING_BACKGROUNDS = {
    "battle_training": (theme.GRASS, target),
    "parkour_training": (0x7FD65B, flag),
    "mining_training": (0x8C6A4A, pickaxe),
}


def _wide_scene(ground: int, motif, factor: int, width: float = 520, height: float = 200):
    import cairo
    surface, ctx = drawing.canvas(width, height, factor)
    gradient = cairo.LinearGradient(0, 0, 0, height)
    gradient.add_color_stop_rgb(0, *theme.channels(0x6EC6FF))
    gradient.add_color_stop_rgb(1, *theme.channels(0xD9F3FF))
    drawing.rounded_rectangle(ctx, 0, 0, width, height, 18)
    ctx.set_source(gradient)
    ctx.fill()
    ctx.save()
    drawing.rounded_rectangle(ctx, 0, 0, width, height, 18)
    ctx.clip()
    for x, y, r in ((80, 40, 16), (100, 34, 20), (122, 42, 15), (380, 54, 13), (398, 48, 17), (416, 56, 12)):
        ctx.arc(x, y, r, 0, 2 * math.pi)
        ctx.set_source_rgba(1, 1, 1, 0.9)
        ctx.fill()
    ctx.move_to(0, height * 0.7)
    ctx.curve_to(width * 0.3, height * 0.58, width * 0.6, height * 0.78, width, height * 0.64)
    ctx.line_to(width, height)
    ctx.line_to(0, height)
    ctx.close_path()
    drawing.colour(ctx, ground)
    ctx.fill()
    ctx.restore()
    for index, x in enumerate((width / 2 - 150, width / 2 - 48, width / 2 + 54)):
        ctx.save()
        size = 96 if index == 1 else 80
        ctx.translate(x, height * 0.62 - size * 0.75)
        ctx.scale(size / ICON_SIZE, size / ICON_SIZE)
        (motif if index == 1 else robot)(ctx)
        ctx.restore()
    return surface


def infinity_icon(ctx):
    ctx.move_to(32, 32)
    ctx.curve_to(24, 18, 8, 20, 8, 32)
    ctx.curve_to(8, 44, 24, 46, 32, 32)
    ctx.curve_to(40, 18, 56, 20, 56, 32)
    ctx.curve_to(56, 44, 40, 46, 32, 32)
    ctx.set_line_join(1)
    for width, colour_value in ((12, theme.INK), (6, theme.WHITE)):
        ctx.set_line_width(width)
        drawing.colour(ctx, colour_value)
        ctx.stroke_preserve()
    ctx.new_path()


def heart_icon(ctx):
    ctx.move_to(32, 54)
    ctx.curve_to(8, 38, 6, 22, 16, 14)
    ctx.curve_to(24, 8, 30, 14, 32, 20)
    ctx.curve_to(34, 14, 40, 8, 48, 14)
    ctx.curve_to(58, 22, 56, 38, 32, 54)
    _outlined(ctx, theme.CORAL)
    _gloss(ctx, 16, 18, 10, 6)


def tile_light(ctx):
    """A soft white glow behind a tile's picture, tinted by the tile's light colour."""
    import cairo
    glow = cairo.RadialGradient(32, 32, 2, 32, 32, 32)
    glow.add_color_stop_rgba(0, 1, 1, 1, 0.95)
    glow.add_color_stop_rgba(0.55, 1, 1, 1, 0.55)
    glow.add_color_stop_rgba(1, 1, 1, 1, 0)
    ctx.arc(32, 32, 32, 0, 2 * math.pi)
    ctx.set_source(glow)
    ctx.fill()


def _quest_button(face):
    """A character's quest button: the character's face over a scroll."""
    def paint(ctx):
        ctx.save()
        ctx.translate(24, 24)
        ctx.scale(0.6, 0.6)
        scroll(ctx)
        ctx.restore()
        ctx.save()
        ctx.scale(0.8, 0.8)
        face(ctx)
        ctx.restore()
    return paint


QUEST_FACES = {
    "vuve": lambda ctx: _guide_face(ctx, theme.CORAL, theme.CREAM, theme.SUN),
    "zuded": lambda ctx: _guide_face(ctx, theme.GRAPE, theme.SKY_LIGHT, theme.GRASS),
    "vidor": lambda ctx: _guide_face(ctx, theme.GRASS, theme.CREAM, theme.GOLD),
    "harvald": lambda ctx: _guide_face(ctx, theme.GOLD, theme.CREAM, theme.SKY, tall=True),
}


def _entries():
    entries = []
    for tile, entry in TILES.items():
        motif, new = entry if isinstance(entry, tuple) else (entry, False)
        entries.append((f"big_asset.tile_{tile}", _tile_painter(motif, new), TILE_PICTURE))
        entries.append((f"big_asset.tile_{tile}_silhouette", _silhouette_painter(_tile_painter(motif, new)),
                        TILE_PICTURE))
    for layout, chunks in WORLD_SIZES.items():
        entries.append((f"arena.layout.{layout}", _world_size(chunks), TILE_PICTURE))
    for layout, colour in PREFAB_SIZES.items():
        entries.append((f"prefab.layout.{layout}", _prefab_size(colour), TILE_PICTURE))
    for mode, painter in MODE_PREVIEWS.items():
        entries.append((f"big_asset.preview_game_mode.{mode}", painter, BIG_ICON_SIZE * 2))
    for mode, motif in MODE_ICONS.items():
        entries.append((f"game_mode.{mode}", motif, ICON_SIZE))
    for name, face in QUEST_FACES.items():
        entries.append((f"big_asset.quest_icon_{name}", _quest_button(face), BIG_ICON_SIZE))
    entries.append(("big_asset.tutorial_thumb_harvald", QUEST_FACES["harvald"], BIG_ICON_SIZE))
    entries += [("big_asset.infinity_icon", infinity_icon, ICON_SIZE), ("heart_icon", heart_icon, ICON_SIZE),
                ("tile_light", tile_light, BIG_ICON_SIZE)]
    return entries


MENU_ICONS = _entries()


def picture_names() -> list:
    return [f"big_asset.{name}_bg" for name in TRAINING_BACKGROUNDS]


def draw(name: str, factor: int):
    key = name[len("big_asset."):-len("_bg")]
    ground, motif = TRAINING_BACKGROUNDS[key]
    return _wide_scene(ground, motif, factor)
