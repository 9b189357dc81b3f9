"""The icons of the play scenes' HUDs beyond the lobby's: the way back to the lobby, inviting friends, the home's
lock and information, the best times and the crosshair, in the same chunky style as the others."""
import math

from compiler.interface import drawing, theme
from compiler.interface.icons import ICON_SIZE, _gloss, _outlined


def lobby_door_icon(ctx):
    """A little house with an arrow going in: back to the lobby."""
    ctx.move_to(8, 30)
    ctx.line_to(32, 8)
    ctx.line_to(56, 30)
    ctx.close_path()
    _outlined(ctx, theme.CORAL)
    drawing.rounded_rectangle(ctx, 14, 28, 36, 28, 3)
    _outlined(ctx, theme.CREAM)
    drawing.rounded_rectangle(ctx, 26, 38, 12, 18, 2)
    _outlined(ctx, theme.SKY_DEEP, width=3.5)
    _gloss(ctx, 18, 31, 10, 5)


def invite_icon(ctx):
    """A robot's head with a plus: bring a friend."""
    drawing.rounded_rectangle(ctx, 6, 16, 36, 32, 9)
    _outlined(ctx, theme.SKY)
    for side in (-1, 1):
        ctx.arc(24 + side * 7, 31, 3.5, 0, 2 * math.pi)
        drawing.colour(ctx, theme.WHITE)
        ctx.fill()
    ctx.arc(46, 42, 13, 0, 2 * math.pi)
    _outlined(ctx, theme.GRASS, width=4)
    ctx.set_line_cap(1)
    drawing.colour(ctx, theme.WHITE)
    ctx.set_line_width(5)
    ctx.move_to(46, 35)
    ctx.line_to(46, 49)
    ctx.move_to(39, 42)
    ctx.line_to(53, 42)
    ctx.stroke()
    _gloss(ctx, 10, 19, 12, 6)


def _padlock(ctx, open_shackle: bool):
    ctx.set_line_cap(1)
    ctx.new_path()
    if open_shackle:
        ctx.arc(22, 24, 11, math.pi, 2 * math.pi)
        ctx.line_to(33, 20)
    else:
        ctx.arc(32, 26, 12, math.pi, 2 * math.pi)
        ctx.line_to(44, 32)
        ctx.move_to(20, 26)
        ctx.line_to(20, 32)
    for stroke, colour_value in ((11, theme.INK), (5, theme.CREAM_DEEP)):
        ctx.set_line_width(stroke)
        drawing.colour(ctx, colour_value)
        ctx.stroke_preserve()
    ctx.new_path()
    drawing.rounded_rectangle(ctx, 14, 30, 36, 26, 6)
    _outlined(ctx, theme.SUN if open_shackle else theme.GOLD)
    ctx.arc(32, 41, 4, 0, 2 * math.pi)
    drawing.colour(ctx, theme.INK)
    ctx.fill()
    _gloss(ctx, 18, 33, 12, 5)


def lock_icon(ctx):
    """A closed padlock: close the home to visitors."""
    _padlock(ctx, False)


def unlock_icon(ctx):
    """An open padlock: let visitors in again."""
    _padlock(ctx, True)


def gate_key_icon(ctx):
    """A chunky golden key: the key of a gate, found and carried."""
    ctx.set_line_cap(1)
    ctx.new_path()
    ctx.move_to(28, 32)
    ctx.line_to(56, 32)
    ctx.move_to(50, 32)
    ctx.line_to(50, 44)
    ctx.move_to(41, 32)
    ctx.line_to(41, 41)
    for stroke, colour_value in ((12, theme.INK), (6, theme.GOLD)):
        ctx.set_line_width(stroke)
        drawing.colour(ctx, colour_value)
        ctx.stroke_preserve()
    ctx.new_path()
    ctx.arc(20, 32, 13, 0, 2 * math.pi)
    _outlined(ctx, theme.GOLD)
    ctx.arc(20, 32, 5, 0, 2 * math.pi)
    drawing.colour(ctx, theme.INK)
    ctx.fill()
    _gloss(ctx, 11, 22, 10, 5)


def info_icon(ctx):
    """A round "i": about this home."""
    ctx.arc(32, 32, 24, 0, 2 * math.pi)
    _outlined(ctx, theme.SKY)
    ctx.arc(32, 19, 4.5, 0, 2 * math.pi)
    drawing.colour(ctx, theme.WHITE)
    ctx.fill()
    drawing.rounded_rectangle(ctx, 28, 27, 8, 20, 3)
    ctx.fill()
    _gloss(ctx, 18, 14, 14, 6)


def crosshair_icon(ctx):
    """Four short white ticks round a dot: where the weapon aims."""
    ctx.set_line_cap(1)
    for x1, y1, x2, y2 in ((32, 10, 32, 22), (32, 42, 32, 54), (10, 32, 22, 32), (42, 32, 54, 32)):
        for stroke, colour_value in ((8, theme.INK), (4, theme.WHITE)):
            ctx.set_line_width(stroke)
            drawing.colour(ctx, colour_value)
            ctx.move_to(x1, y1)
            ctx.line_to(x2, y2)
            ctx.stroke()
    ctx.arc(32, 32, 4, 0, 2 * math.pi)
    _outlined(ctx, theme.CORAL, width=3)


# The weapon crosshair is built from four small pictures, white so that the game can tint them: arms that stand
# round the centre, a centre dot, corner brackets and hit marks that each fill one quarter around the aim.
CROSSHAIR_ARM_SIZE = 16
CROSSHAIR_CENTRE_SIZE = 12
CROSSHAIR_QUARTER_SIZE = 24


def _white_stroke(ctx, points, width):
    """A white stroke with a dark rim along the points."""
    ctx.set_line_cap(1)
    ctx.set_line_join(1)
    for stroke, colour_value in ((width + 5, theme.INK), (width, theme.WHITE)):
        ctx.set_line_width(stroke)
        drawing.colour(ctx, colour_value)
        ctx.move_to(*points[0])
        for point in points[1:]:
            ctx.line_to(*point)
        ctx.stroke()


def crosshair_corner_icon(ctx):
    """A bracket in the far corner of its quarter: the brackets spread out after each shot."""
    _white_stroke(ctx, ((56, 30), (56, 56), (30, 56)), 9)


def crosshair_hit_mark_icon(ctx):
    """A short slash across its quarter that flashes when a shot hits."""
    _white_stroke(ctx, ((22, 22), (50, 50)), 10)


def crosshair_centre_icon(ctx):
    """The dot in the middle of the cross."""
    ctx.arc(32, 32, 18, 0, 2 * math.pi)
    _outlined(ctx, theme.WHITE, width=10)


def crosshair_arm_icon(ctx):
    """One arm of the cross, lying across its picture."""
    _white_stroke(ctx, ((12, 32), (52, 32)), 16)


# The picture of a question popup's icon.
POPUP_ICON_SIZE = 128

HUD_ICONS = [
    ("crosshair_icon_01", crosshair_corner_icon, CROSSHAIR_QUARTER_SIZE),
    ("crosshair_icon_02", crosshair_hit_mark_icon, CROSSHAIR_QUARTER_SIZE),
    ("crosshair_icon_03", crosshair_centre_icon, CROSSHAIR_CENTRE_SIZE),
    ("crosshair_icon_04", crosshair_arm_icon, CROSSHAIR_ARM_SIZE),
    ("lobby_door_icon", lobby_door_icon, ICON_SIZE),
    ("invite_icon", invite_icon, ICON_SIZE),
    ("lock_icon", lock_icon, ICON_SIZE),
    ("unlock_icon", unlock_icon, ICON_SIZE),
    # The padlock above the home's lock and unlock questions.
    ("icon_lock", lock_icon, POPUP_ICON_SIZE),
    ("info_icon", info_icon, ICON_SIZE),
    # A carried gate key on the play HUD's strip of items.
    ("gate_key_icon", gate_key_icon, ICON_SIZE),
    ("crosshair_icon", crosshair_icon, ICON_SIZE),
]


def typing_dot(ctx):
    """One of the three dots of the typing indicator."""
    ctx.arc(32, 32, 22, 0, 2 * math.pi)
    drawing.colour(ctx, theme.WHITE)
    ctx.fill()


def sleeping_icon(ctx):
    """Two sleepy "z"s, big and small."""
    ctx.set_line_cap(1)
    ctx.set_line_join(1)
    for x, y, size in ((10, 26, 26), (38, 8, 16)):
        for stroke, colour_value in ((9, theme.INK), (4.5, theme.WHITE)):
            ctx.set_line_width(stroke)
            drawing.colour(ctx, colour_value)
            ctx.move_to(x, y)
            ctx.line_to(x + size, y)
            ctx.line_to(x, y + size)
            ctx.line_to(x + size, y + size)
            ctx.stroke()


def browsing_icon(ctx):
    """A magnifying glass: looking through the game's screens."""
    ctx.set_line_cap(1)
    for stroke, colour_value in ((14, theme.INK), (8, theme.CREAM_DEEP)):
        ctx.set_line_width(stroke)
        drawing.colour(ctx, colour_value)
        ctx.move_to(38, 38)
        ctx.line_to(54, 54)
        ctx.stroke()
    ctx.arc(27, 27, 17, 0, 2 * math.pi)
    _outlined(ctx, theme.SKY_LIGHT)
    _gloss(ctx, 17, 16, 12, 6)


def messages_icon(ctx):
    """An envelope: reading messages."""
    drawing.rounded_rectangle(ctx, 8, 16, 48, 34, 5)
    _outlined(ctx, theme.CREAM)
    ctx.move_to(10, 19)
    ctx.line_to(32, 36)
    ctx.line_to(54, 19)
    drawing.colour(ctx, theme.INK)
    ctx.set_line_width(4)
    ctx.stroke()


def voting_icon(ctx):
    """A star: voting on creations."""
    for point in range(10):
        angle = -math.pi / 2 + point * math.pi / 5
        radius = 24 if point % 2 == 0 else 11
        x, y = 32 + radius * math.cos(angle), 33 + radius * math.sin(angle)
        ctx.line_to(x, y) if point else ctx.move_to(x, y)
    ctx.close_path()
    _outlined(ctx, theme.SUN)
    _gloss(ctx, 24, 18, 10, 5)


def wheel_icon(ctx):
    """A prize wheel of four colours."""
    colours = (theme.CORAL, theme.SUN, theme.GRASS, theme.SKY)
    for index, colour_value in enumerate(colours):
        ctx.move_to(32, 32)
        ctx.arc(32, 32, 24, index * math.pi / 2, (index + 1) * math.pi / 2)
        ctx.close_path()
        drawing.colour(ctx, colour_value)
        ctx.fill()
    ctx.arc(32, 32, 24, 0, 2 * math.pi)
    drawing.colour(ctx, theme.INK)
    ctx.set_line_width(5)
    ctx.stroke()
    ctx.arc(32, 32, 5, 0, 2 * math.pi)
    _outlined(ctx, theme.WHITE, width=3)


HUD_ICONS += [
    ("activity_typing_dot", typing_dot, ICON_SIZE),
    ("activity_sleeping_icon", sleeping_icon, ICON_SIZE),
    ("activity_browsing_icon", browsing_icon, ICON_SIZE),
    ("activity_messages_icon", messages_icon, ICON_SIZE),
    ("activity_voting_icon", voting_icon, ICON_SIZE),
    ("activity_wheel_icon", wheel_icon, ICON_SIZE),
]
