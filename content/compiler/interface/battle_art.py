"""The art of the online battle: the aim ring (white, tinted by the game), the red arc that shows the side a hit came
from, the scoreboard's cup, the nemesis mark over a rival's name tag and the localised title of the post-round
screen. Drawn like the other icons: chunky shapes with a dark outline and a light top, in the palette's colours."""
import math

import cairo

from compiler.interface import drawing, theme

OUTLINE = 5.0
# The title's words in each shipped language, by language code.
TITLE_WORDS = {"en": "Round over!", "de": "Runde vorbei!"}
TITLE_WIDTH = 620
TITLE_HEIGHT = 150


def _outlined(ctx, fill: int, outline: int = theme.INK, width: float = OUTLINE):
    drawing.colour(ctx, outline)
    ctx.set_line_width(width)
    ctx.set_line_join(1)
    ctx.set_line_cap(1)
    ctx.stroke_preserve()
    drawing.colour(ctx, fill)
    ctx.fill()


def _gloss(ctx, x: float, y: float, width: float, height: float, alpha: float = 0.45):
    ctx.save()
    ctx.translate(x + width / 2, y + height / 2)
    ctx.scale(width / 2, height / 2)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    ctx.set_source_rgba(1, 1, 1, alpha)
    ctx.fill()


def reticule_ring(ctx, width, height):
    """A white ring of four arcs with a dot in the middle; the game tints it green over an enemy. Its dark rim
    keeps it readable over a bright sky."""
    ctx.scale(width / 112, height / 112)
    ctx.set_line_cap(1)
    for stroke, grey_level, alpha in ((11, 0.0, 0.35), (6, 1.0, 1.0)):
        ctx.set_line_width(stroke)
        drawing.grey(ctx, grey_level, alpha)
        for quarter in range(4):
            start = quarter * math.pi / 2 + 0.28
            ctx.new_sub_path()
            ctx.arc(56, 56, 40, start, start + math.pi / 2 - 0.56)
        ctx.stroke()
    for radius, grey_level, alpha in ((6, 0.0, 0.35), (3.5, 1.0, 1.0)):
        ctx.arc(56, 56, radius, 0, 2 * math.pi)
        drawing.grey(ctx, grey_level, alpha)
        ctx.fill()


def hit_side_arc(ctx, width, height):
    """A red arc along the top of a large circle, fading to its ends: turned by the game towards the attacker."""
    ctx.scale(width / 360, height / 360)
    centre = 180
    radius = 160
    spread = 0.55
    steps = 24
    for index in range(steps):
        share = index / (steps - 1)
        # Strongest in the middle, fading towards both ends.
        alpha = 0.15 + 0.85 * math.sin(share * math.pi)
        start = -math.pi / 2 - spread + share * 2 * spread
        ctx.new_path()
        ctx.arc(centre, centre, radius, start, start + 2 * spread / steps + 0.01)
        ctx.set_line_width(22)
        ctx.set_line_cap(0)
        drawing.colour(ctx, theme.CORAL_DEEP, alpha * 0.6)
        ctx.stroke()
        ctx.new_path()
        ctx.arc(centre, centre, radius, start, start + 2 * spread / steps + 0.01)
        ctx.set_line_width(12)
        drawing.colour(ctx, theme.CORAL, alpha)
        ctx.stroke()


def cup_icon_big(ctx, width, height):
    """A golden cup with two handles on a small plinth: the scoreboard's and the winner's mark."""
    ctx.scale(width / 128, height / 128)
    ctx.set_line_join(1)
    for side in (-1, 1):
        ctx.new_path()
        ctx.arc(64 + side * 38, 44, 16, 0, 2 * math.pi)
        drawing.colour(ctx, theme.INK)
        ctx.set_line_width(14)
        ctx.stroke_preserve()
        ctx.set_line_width(7)
        drawing.colour(ctx, theme.GOLD_DEEP)
        ctx.stroke()
        ctx.new_path()
    ctx.move_to(30, 22)
    ctx.line_to(98, 22)
    ctx.curve_to(98, 70, 82, 84, 64, 86)
    ctx.curve_to(46, 84, 30, 70, 30, 22)
    ctx.close_path()
    _outlined(ctx, theme.GOLD)
    drawing.rounded_rectangle(ctx, 56, 84, 16, 14, 3)
    _outlined(ctx, theme.GOLD_DEEP)
    drawing.rounded_rectangle(ctx, 36, 96, 56, 18, 6)
    _outlined(ctx, theme.CORAL)
    # A star on the bowl.
    ctx.new_path()
    for point in range(10):
        angle = -math.pi / 2 + point * math.pi / 5
        reach = 14 if point % 2 == 0 else 6
        ctx.line_to(64 + math.cos(angle) * reach, 48 + math.sin(angle) * reach)
    ctx.close_path()
    _outlined(ctx, theme.WHITE, width=3)
    _gloss(ctx, 38, 28, 14, 26, 0.5)


def nemesis_icon(ctx, width, height):
    """An angry little robot face on a red badge: this player keeps blasting you."""
    ctx.scale(width / 128, height / 128)
    ctx.arc(64, 64, 52, 0, 2 * math.pi)
    _outlined(ctx, theme.CORAL, width=7)
    drawing.rounded_rectangle(ctx, 30, 38, 68, 54, 14)
    _outlined(ctx, theme.CREAM, width=6)
    for side in (-1, 1):
        # Frowning brows over round eyes.
        ctx.new_path()
        ctx.move_to(64 + side * 28, 50)
        ctx.line_to(64 + side * 8, 58)
        ctx.set_line_width(7)
        ctx.set_line_cap(1)
        drawing.colour(ctx, theme.INK)
        ctx.stroke()
        ctx.arc(64 + side * 16, 66, 6, 0, 2 * math.pi)
        drawing.colour(ctx, theme.INK)
        ctx.fill()
    ctx.new_path()
    ctx.move_to(50, 82)
    ctx.curve_to(56, 76, 72, 76, 78, 82)
    ctx.set_line_width(6)
    drawing.colour(ctx, theme.INK)
    ctx.stroke()
    ctx.new_path()
    ctx.move_to(64, 38)
    ctx.line_to(64, 22)
    ctx.set_line_width(6)
    drawing.colour(ctx, theme.INK)
    ctx.stroke()
    ctx.arc(64, 20, 7, 0, 2 * math.pi)
    _outlined(ctx, theme.SUN, width=4)
    _gloss(ctx, 36, 22, 24, 12, 0.4)


def _title(word: str):
    def paint(ctx, width, height):
        """The post-round title: chunky outlined letters in a sunny gradient over a ribbon of voxels."""
        ctx.scale(width / TITLE_WIDTH, height / TITLE_HEIGHT)
        colours = (theme.CORAL, theme.SUN, theme.GRASS, theme.SKY, theme.GRAPE, theme.PINK, theme.ORANGE)
        for index, colour_value in enumerate(colours):
            x = TITLE_WIDTH / 2 - len(colours) * 23 + index * 46
            drawing.rounded_rectangle(ctx, x, 104 + (8 if index % 2 else 0), 40, 30, 6)
            _outlined(ctx, colour_value, width=4)
        ctx.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
        size = 88
        ctx.set_font_size(size)
        extents = ctx.text_extents(word)
        while extents.width > TITLE_WIDTH - 40 and size > 20:
            size -= 2
            ctx.set_font_size(size)
            extents = ctx.text_extents(word)
        x = (TITLE_WIDTH - extents.width) / 2 - extents.x_bearing
        baseline = 96
        ctx.move_to(x, baseline + 6)
        ctx.text_path(word)
        drawing.colour(ctx, theme.SHADOW, 0.35)
        ctx.fill()
        ctx.move_to(x, baseline)
        ctx.text_path(word)
        ctx.set_line_join(1)
        ctx.set_line_width(12)
        drawing.colour(ctx, theme.INK)
        ctx.stroke_preserve()
        gradient = cairo.LinearGradient(0, baseline - 66, 0, baseline)
        gradient.add_color_stop_rgb(0, *theme.channels(theme.GOLD))
        gradient.add_color_stop_rgb(1, *theme.channels(theme.SUN_DEEP))
        ctx.set_source(gradient)
        ctx.fill()
    return paint


# Name, size in reference pixels and painter of each picture.
PICTURES = [
    ("battle_reticule_ring", 112, 112, reticule_ring),
    ("battle_hit_side_arc", 360, 360, hit_side_arc),
    ("big_asset.cup_icon_big", 128, 128, cup_icon_big),
    ("big_asset.nemesis_icon_02", 128, 128, nemesis_icon),
] + [(f"big_asset.titles.post_battle_text_effect_finish_{language}", TITLE_WIDTH, TITLE_HEIGHT, _title(word))
     for language, word in TITLE_WORDS.items()]


def picture_names() -> list:
    return [name for name, _, _, _ in PICTURES]


def draw(name: str, factor: int):
    for picture_name, width, height, painter in PICTURES:
        if picture_name == name:
            surface, ctx = drawing.canvas(width, height, factor)
            painter(ctx, width, height)
            return surface
    raise KeyError(name)
