"""The icons of the editors' tools and brush sizes: a chunky block, or the tool itself, with a badge that says what
the tool does, in the same outlined style as the other icons."""
import math

from compiler.interface import drawing, theme
from compiler.interface.icons import BIG_ICON_SIZE, ICON_SIZE, _gloss, _outlined


def _block(ctx, x: float, y: float, size: float, colour_value: int):
    """A little cube seen from above and the side: top, left and right faces."""
    half = size / 2
    quarter = size / 4
    top = ((x, y + quarter), (x + half, y), (x + size, y + quarter), (x + half, y + half))
    left = ((x, y + quarter), (x + half, y + half), (x + half, y + size), (x, y + size - quarter))
    right = ((x + half, y + half), (x + size, y + quarter), (x + size, y + size - quarter), (x + half, y + size))
    for face, factor in ((left, 0.82), (right, 0.66), (top, 1.12)):
        ctx.new_path()
        ctx.move_to(*face[0])
        for point in face[1:]:
            ctx.line_to(*point)
        ctx.close_path()
        _outlined(ctx, drawing.shade(colour_value, factor), width=3.5)


def _badge(ctx, colour_value: int, glyph):
    """A round badge at the lower right with a white glyph."""
    ctx.new_path()
    ctx.arc(46, 46, 13, 0, 2 * math.pi)
    _outlined(ctx, colour_value, width=4)
    ctx.set_line_cap(1)
    ctx.set_line_join(1)
    drawing.colour(ctx, theme.WHITE)
    ctx.set_line_width(4.5)
    glyph(ctx)


def _plus(ctx):
    ctx.move_to(46, 39)
    ctx.line_to(46, 53)
    ctx.move_to(39, 46)
    ctx.line_to(53, 46)
    ctx.stroke()


def _minus(ctx):
    ctx.move_to(39, 46)
    ctx.line_to(53, 46)
    ctx.stroke()


def _swap(ctx):
    ctx.arc(46, 46, 6, math.pi * 1.1, math.pi * 2.2)
    ctx.stroke()
    ctx.move_to(50, 38)
    ctx.line_to(53, 43)
    ctx.line_to(47, 44)
    ctx.stroke()


def _cross(ctx):
    ctx.move_to(41, 41)
    ctx.line_to(51, 51)
    ctx.move_to(51, 41)
    ctx.line_to(41, 51)
    ctx.stroke()


def _turn(ctx):
    ctx.arc(46, 46, 6, -math.pi * 0.2, math.pi * 1.3)
    ctx.stroke()
    ctx.move_to(52, 38)
    ctx.line_to(52, 44)
    ctx.line_to(46, 43)
    ctx.stroke()


def _fill_dot(ctx):
    ctx.arc(46, 46, 4.5, 0, 2 * math.pi)
    ctx.fill()


def _up_down(ctx):
    for tip, base in ((38, 44), (54, 48)):
        ctx.move_to(42, base)
        ctx.line_to(46, tip)
        ctx.line_to(50, base)
    ctx.stroke()


def tool_add_icon(ctx):
    """A block with a plus: place blocks."""
    _block(ctx, 6, 6, 40, theme.GRASS)
    _badge(ctx, theme.GRASS_DEEP, _plus)


def tool_remove_icon(ctx):
    """A block with a minus: take blocks away."""
    _block(ctx, 6, 6, 40, theme.CORAL)
    _badge(ctx, theme.CORAL_DEEP, _minus)


def tool_replace_icon(ctx):
    """A block with turning arrows: swap a block for another."""
    _block(ctx, 6, 6, 40, theme.GRAPE)
    _badge(ctx, theme.GRAPE_DEEP, _swap)


def tool_paint_bucket_icon(ctx):
    """A tipped bucket pouring paint."""
    ctx.save()
    ctx.translate(30, 30)
    ctx.rotate(-0.5)
    drawing.rounded_rectangle(ctx, -16, -14, 32, 30, 6)
    _outlined(ctx, theme.SKY)
    drawing.rounded_rectangle(ctx, -18, -18, 36, 8, 4)
    _outlined(ctx, theme.SKY_DEEP)
    ctx.restore()
    ctx.new_path()
    ctx.move_to(44, 30)
    ctx.curve_to(56, 36, 58, 48, 50, 56)
    ctx.curve_to(44, 52, 42, 40, 44, 30)
    _outlined(ctx, theme.PINK)
    _gloss(ctx, 18, 16, 10, 5)


def tool_draw_icon(ctx):
    """A brush with a dab of paint."""
    ctx.save()
    ctx.translate(32, 32)
    ctx.rotate(math.pi / 4)
    drawing.rounded_rectangle(ctx, -5, -26, 10, 30, 4)
    _outlined(ctx, theme.SUN)
    drawing.rounded_rectangle(ctx, -7, 2, 14, 8, 2)
    _outlined(ctx, theme.INK_SOFT)
    ctx.new_path()
    ctx.move_to(-7, 10)
    ctx.curve_to(-8, 20, 8, 20, 7, 10)
    ctx.close_path()
    _outlined(ctx, theme.CORAL)
    ctx.restore()


def tool_change_icon(ctx):
    """A block with a turning arrow: turn, reshape or recolour one block."""
    _block(ctx, 6, 6, 40, theme.ORANGE)
    _badge(ctx, theme.SUN_DEEP, _turn)


def tool_delete_all_icon(ctx):
    """A bin with a cross: clear everything."""
    drawing.rounded_rectangle(ctx, 14, 20, 30, 34, 5)
    _outlined(ctx, theme.CREAM_DEEP)
    drawing.rounded_rectangle(ctx, 10, 12, 38, 9, 4)
    _outlined(ctx, theme.INK_SOFT)
    _badge(ctx, theme.CORAL_DEEP, _cross)


def tool_line_icon(ctx):
    """Three blocks in a row along a dashed line."""
    for index in range(3):
        _block(ctx, 4 + index * 16, 30 - index * 10, 22, theme.SKY)
    _gloss(ctx, 8, 36, 8, 4)


def tool_eyedrop_icon(ctx):
    """A dropper with a drop."""
    ctx.save()
    ctx.translate(30, 30)
    ctx.rotate(math.pi / 4)
    drawing.rounded_rectangle(ctx, -5, -22, 10, 34, 4)
    _outlined(ctx, theme.SKY_LIGHT)
    drawing.rounded_rectangle(ctx, -8, -28, 16, 10, 4)
    _outlined(ctx, theme.GRAPE)
    ctx.restore()
    ctx.new_path()
    ctx.move_to(48, 40)
    ctx.curve_to(56, 50, 52, 58, 46, 58)
    ctx.curve_to(40, 58, 38, 50, 48, 40)
    _outlined(ctx, theme.GRASS)


def tool_fill_all_icon(ctx):
    """A big block filled to the brim."""
    _block(ctx, 4, 4, 48, theme.GRASS)
    _badge(ctx, theme.SKY_DEEP, _fill_dot)


def tool_explosive_icon(ctx):
    """A round bomb with a lit fuse."""
    ctx.new_path()
    ctx.arc(28, 38, 18, 0, 2 * math.pi)
    _outlined(ctx, theme.INK_SOFT)
    drawing.rounded_rectangle(ctx, 34, 14, 10, 8, 2)
    _outlined(ctx, theme.INK)
    ctx.set_line_width(3)
    drawing.colour(ctx, theme.SUN_DEEP)
    ctx.move_to(40, 14)
    ctx.curve_to(44, 6, 50, 10, 52, 6)
    ctx.stroke()
    for angle in range(0, 360, 60):
        radians = math.radians(angle)
        ctx.move_to(53 + 3 * math.cos(radians), 6 + 3 * math.sin(radians))
        ctx.line_to(53 + 7 * math.cos(radians), 6 + 7 * math.sin(radians))
    drawing.colour(ctx, theme.SUN)
    ctx.stroke()
    _gloss(ctx, 16, 26, 10, 6)


def tool_background_colors_icon(ctx):
    """Two colour swatches behind a little robot's block."""
    drawing.rounded_rectangle(ctx, 6, 6, 40, 30, 7)
    _outlined(ctx, theme.SKY_LIGHT)
    drawing.rounded_rectangle(ctx, 6, 30, 40, 22, 7)
    _outlined(ctx, theme.PINK)
    _block(ctx, 30, 28, 28, theme.SUN)


def tool_flip_icon(ctx):
    """Two mirrored halves with arrows between them."""
    ctx.new_path()
    ctx.move_to(28, 8)
    ctx.line_to(8, 52)
    ctx.line_to(28, 52)
    ctx.close_path()
    _outlined(ctx, theme.SKY)
    ctx.new_path()
    ctx.move_to(36, 8)
    ctx.line_to(56, 52)
    ctx.line_to(36, 52)
    ctx.close_path()
    _outlined(ctx, theme.SKY_LIGHT)
    ctx.set_line_width(3)
    drawing.colour(ctx, theme.INK)
    for y in range(6, 58, 8):
        ctx.move_to(32, y)
        ctx.line_to(32, y + 4)
    ctx.stroke()


def tool_fog_icon(ctx):
    """Soft bands of mist."""
    for index, colour_value in enumerate((theme.SKY_LIGHT, theme.CREAM, theme.SKY_LIGHT)):
        drawing.rounded_rectangle(ctx, 6 + (index % 2) * 8, 12 + index * 14, 44, 11, 5.5)
        _outlined(ctx, colour_value, width=4)


def tool_area_selection_icon(ctx):
    """A see-through cube marked out by its corners."""
    drawing.rounded_rectangle(ctx, 10, 10, 44, 44, 6)
    drawing.colour(ctx, theme.SKY_LIGHT, 0.6)
    ctx.fill()
    ctx.set_line_cap(1)
    for stroke, colour_value in ((8, theme.INK), (4, theme.SUN)):
        ctx.set_line_width(stroke)
        drawing.colour(ctx, colour_value)
        for cx, cy, dx, dy in ((10, 10, 1, 1), (54, 10, -1, 1), (10, 54, 1, -1), (54, 54, -1, -1)):
            ctx.move_to(cx, cy + dy * 12)
            ctx.line_to(cx, cy)
            ctx.line_to(cx + dx * 12, cy)
        ctx.stroke()


def tool_fill_layer_icon(ctx):
    """A flat slab of blocks: one layer filled."""
    for index in range(3):
        _block(ctx, 2 + index * 14, 24 + (index % 2) * 2, 26, theme.GRASS)
    _gloss(ctx, 8, 30, 8, 4)


def tool_water_level_icon(ctx):
    """Waves with an up and down arrow."""
    for row, colour_value in ((30, theme.SKY), (42, theme.SKY_DEEP)):
        ctx.new_path()
        ctx.move_to(4, row)
        for step in range(4):
            ctx.curve_to(4 + step * 14 + 4, row - 6, 4 + step * 14 + 10, row - 6, 4 + step * 14 + 14, row)
        ctx.line_to(60, 60)
        ctx.line_to(4, 60)
        ctx.close_path()
        _outlined(ctx, colour_value, width=4)
    _badge(ctx, theme.SKY_DEEP, _up_down)


def tool_floor_colors_icon(ctx):
    """A patchwork of floor tiles."""
    colours = (theme.GRASS, theme.SUN, theme.SKY, theme.PINK)
    for index, colour_value in enumerate(colours):
        drawing.rounded_rectangle(ctx, 8 + (index % 2) * 24, 8 + (index // 2) * 24, 24, 24, 4)
        _outlined(ctx, colour_value, width=4)


def tool_terrain_icon(ctx):
    """Green hills under a sun."""
    ctx.new_path()
    ctx.arc(46, 16, 8, 0, 2 * math.pi)
    _outlined(ctx, theme.SUN, width=4)
    ctx.new_path()
    ctx.move_to(4, 56)
    ctx.curve_to(14, 20, 26, 20, 34, 44)
    ctx.curve_to(40, 28, 54, 28, 60, 56)
    ctx.close_path()
    _outlined(ctx, theme.GRASS)
    _gloss(ctx, 14, 30, 10, 5)


def _size_icon(cubes: int):
    def draw(ctx):
        """Blocks of the brush: one, a little cube of them, a big cube of them."""
        size = 44 / cubes if cubes > 1 else 36
        for row in range(cubes):
            for column in range(cubes):
                _block(ctx, 8 + column * size * 0.9 + (0 if cubes > 1 else 6), 8 + row * size * 0.9, size,
                       theme.SUN)
    return draw


EDITOR_ICONS = [(f"editor_tool.{name}_icon", globals()[f"{name}_icon"], ICON_SIZE) for name in (
    "tool_add", "tool_remove", "tool_replace", "tool_paint_bucket", "tool_draw", "tool_change", "tool_delete_all",
    "tool_line", "tool_eyedrop", "tool_fill_all", "tool_explosive", "tool_background_colors", "tool_flip", "tool_fog",
    "tool_area_selection", "tool_fill_layer", "tool_water_level", "tool_floor_colors", "tool_terrain")]
# The tools' pictures in their description, drawn large.
EDITOR_ICONS += [(f"{name}_big", painter, BIG_ICON_SIZE) for name, painter, _ in list(EDITOR_ICONS)]
# What the world's fog, water and background tools put in the item bar shows the tool's own picture.
EDITOR_ICONS += [("editor_tool.fog_icon", tool_fog_icon, ICON_SIZE),
                 ("editor_tool.water_tool_icon", tool_water_level_icon, ICON_SIZE),
                 ("editor_tool.editor_background_icon", tool_background_colors_icon, ICON_SIZE)]
EDITOR_ICONS += [("size_icon_01", _size_icon(1), ICON_SIZE), ("size_icon_02", _size_icon(2), ICON_SIZE),
                 ("size_icon_03", _size_icon(3), ICON_SIZE)]


def _big(ctx, draw):
    """Draws a 64-pixel picture at twice its size."""
    ctx.save()
    ctx.scale(2, 2)
    draw(ctx)
    ctx.restore()


def explosion_icon(ctx):
    """A burst of a block breaking apart: what leaving without saving would do."""
    ctx.scale(0.5, 0.5)
    points = 12
    ctx.new_path()
    for index in range(points * 2):
        radius = 56 if index % 2 == 0 else 30
        angle = math.pi * index / points
        ctx.line_to(64 + radius * math.cos(angle), 64 + radius * math.sin(angle))
    ctx.close_path()
    _outlined(ctx, theme.SUN)
    ctx.new_path()
    ctx.arc(64, 64, 24, 0, 2 * math.pi)
    _outlined(ctx, theme.ORANGE)
    for dx, dy in ((-36, -30), (34, -36), (30, 34)):
        _block(ctx, 64 + dx - 10, 64 + dy - 10, 20, theme.CORAL)
    _gloss(ctx, 48, 46, 16, 8)


def rotation_ball_fallback(ctx):
    """The camera ball: a shiny sphere with a ring round it."""
    ctx.scale(0.5, 0.5)
    ctx.new_path()
    ctx.arc(64, 64, 52, 0, 2 * math.pi)
    _outlined(ctx, theme.SKY)
    ctx.save()
    ctx.translate(64, 64)
    ctx.scale(1, 0.35)
    ctx.arc(0, 0, 52, 0, 2 * math.pi)
    ctx.restore()
    drawing.colour(ctx, theme.SKY_DEEP)
    ctx.set_line_width(6)
    ctx.stroke()
    _gloss(ctx, 36, 26, 28, 14)


def scroll_wheel_fallback(ctx):
    """The wheel that raises the camera: a ribbed drum seen from the front."""
    ctx.scale(0.5, 0.5)
    drawing.rounded_rectangle(ctx, 34, 10, 60, 108, 26)
    _outlined(ctx, theme.GRAPE)
    ctx.set_line_width(5)
    drawing.colour(ctx, theme.GRAPE_DEEP)
    for y in range(26, 110, 14):
        ctx.move_to(42, y)
        ctx.line_to(86, y)
    ctx.stroke()
    _gloss(ctx, 44, 16, 20, 10)



EDITOR_ICONS += [("big_asset.explosion_icon", explosion_icon, BIG_ICON_SIZE),
                 ("big_asset.rotation_ball_fallback", rotation_ball_fallback, BIG_ICON_SIZE),
                 ("big_asset.scroll_wheel_fallback", scroll_wheel_fallback, BIG_ICON_SIZE)]


def _trashcan(lid_colour: int, content_colour: int):
    def draw(ctx):
        """A bin with its lid lifted and what would be thrown away peeking out: the question before emptying."""
        ctx.scale(0.5, 0.5)
        _block(ctx, 40, 14, 30, content_colour)
        _block(ctx, 62, 22, 24, drawing.shade(content_colour, 0.85))
        ctx.new_path()
        ctx.move_to(30, 48)
        ctx.line_to(98, 48)
        ctx.line_to(90, 118)
        ctx.line_to(38, 118)
        ctx.close_path()
        _outlined(ctx, theme.SKY)
        ctx.set_line_width(5)
        drawing.colour(ctx, theme.SKY_DEEP)
        for x in (52, 64, 76):
            ctx.move_to(x, 60)
            ctx.line_to(x, 106)
        ctx.stroke()
        ctx.save()
        ctx.translate(64, 40)
        ctx.rotate(-0.35)
        drawing.rounded_rectangle(ctx, -40, -8, 80, 14, 6)
        _outlined(ctx, lid_colour)
        drawing.rounded_rectangle(ctx, -10, -16, 20, 10, 4)
        _outlined(ctx, lid_colour)
        ctx.restore()
        _gloss(ctx, 44, 56, 10, 20)
    return draw


# The bins of the delete-all and fill-all questions: a world's, a robot's, a world prefab's and a robot part's.
EDITOR_ICONS += [("big_asset.trashcan_icon_03", _trashcan(theme.CORAL, theme.GRASS), BIG_ICON_SIZE),
                 ("big_asset.trashcan_icon_robot", _trashcan(theme.CORAL, theme.SUN), BIG_ICON_SIZE),
                 ("big_asset.trashcan_icon_prefab", _trashcan(theme.ORANGE, theme.GRASS), BIG_ICON_SIZE),
                 ("big_asset.trashcan_icon_robotpart", _trashcan(theme.ORANGE, theme.GRAPE), BIG_ICON_SIZE)]
