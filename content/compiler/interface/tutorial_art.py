"""The pictures of the hints' pointers: a pointing hand whose fingertip presses, and the ripple dot where it touches.
Each draws into a square of `ICON_SIZE` reference pixels, scaled to its own size."""
import math

import cairo

from compiler.interface import drawing, theme
from compiler.interface.icons import ICON_SIZE, _gloss, _outlined

# The hand is drawn larger than an icon, and its fingertip sits at this point of its square (in icon units), which
# the pointer puts on the spot it points at.
HAND_SIZE = 96
HAND_TIP = (27, 4)
# The dot is 78 reference pixels across, so that its centre lies 39 pixels in from its corner.
DOT_SIZE = 78


def hand_pointing(ctx):
    """A white glove with its index finger up and the other fingers curled into the palm."""
    tip_x, tip_y = HAND_TIP
    # The palm with the curled fingers along its right side and the thumb across its front.
    drawing.rounded_rectangle(ctx, 18, 26, 34, 32, 11)
    _outlined(ctx, theme.WHITE, width=4.5)
    for index in range(3):
        drawing.rounded_rectangle(ctx, 33 + index * 6.5, 24 + index * 1.5, 9, 16, 4.5)
        _outlined(ctx, theme.WHITE, width=4)
    # The index finger, upright, its tip on the point the hand shows.
    drawing.rounded_rectangle(ctx, tip_x - 5, tip_y, 11, 34, 5.5)
    _outlined(ctx, theme.WHITE, width=4.5)
    ctx.move_to(16, 44)
    ctx.curve_to(8, 40, 6, 32, 14, 30)
    ctx.curve_to(20, 30, 24, 36, 28, 42)
    ctx.close_path()
    _outlined(ctx, theme.WHITE, width=4)
    # The cuff.
    drawing.rounded_rectangle(ctx, 17, 54, 36, 9, 3)
    _outlined(ctx, theme.SKY, width=4)
    _gloss(ctx, tip_x - 3, tip_y + 4, 4, 10)
    _gloss(ctx, 24, 30, 12, 5)


def dot(ctx):
    """A soft round ripple: a bright ring round a paler middle."""
    ctx.arc(32, 32, 29, 0, 2 * math.pi)
    drawing.colour(ctx, theme.WHITE, 0.35)
    ctx.fill_preserve()
    ctx.set_line_width(5)
    drawing.colour(ctx, theme.WHITE, 0.95)
    ctx.stroke()
    ctx.arc(32, 32, 12, 0, 2 * math.pi)
    drawing.colour(ctx, theme.SUN, 0.9)
    ctx.fill()


TUTORIAL_ART = [
    ("big_asset.hand_pointing_01", hand_pointing, HAND_SIZE),
    ("big_asset.dot_icon", dot, DOT_SIZE),
]


# ---- The pinching hand, the navigation arrow and ring --------------------------------------------------------------

PINCH_SIZE = 110
ARROW_SIZE = 48
# The ring is as wide as the circular swipe's radius, in reference pixels.
CIRCLE_SIZE = 123


def _pinching_hand(ctx, index_angle: float, thumb_angle: float):
    """A white glove seen from the back, its index finger and thumb reaching up and left from the palm at the given
    angles (radians, 0 pointing right), the other fingers curled."""
    for pivot, length, angle in (((36, 30), 27, index_angle), ((28, 40), 22, thumb_angle)):
        ctx.save()
        ctx.translate(*pivot)
        ctx.rotate(angle)
        drawing.rounded_rectangle(ctx, -5, -5.25, length, 10.5, 5.25)
        _outlined(ctx, theme.WHITE, width=4.5)
        ctx.restore()
    drawing.rounded_rectangle(ctx, 26, 26, 28, 28, 10)
    _outlined(ctx, theme.WHITE, width=4.5)
    for index in range(3):
        drawing.rounded_rectangle(ctx, 40 + index * 1.5, 24 + index * 7, 14, 8.5, 4.25)
        _outlined(ctx, theme.WHITE, width=4)
    drawing.rounded_rectangle(ctx, 27, 52, 27, 8, 3)
    _outlined(ctx, theme.SKY, width=4)
    _gloss(ctx, 30, 30, 10, 5)


def pinching_hand_open(ctx):
    _pinching_hand(ctx, -math.pi * 0.58, math.pi * 0.98)


def pinching_hand_closed(ctx):
    _pinching_hand(ctx, -math.pi * 0.78, -math.pi * 0.86)


def navigation_arrow(ctx):
    """A fat sunny arrow pointing right, for the motion of a swipe or a pinch."""
    ctx.move_to(6, 24)
    ctx.line_to(34, 24)
    ctx.line_to(34, 12)
    ctx.line_to(58, 32)
    ctx.line_to(34, 52)
    ctx.line_to(34, 40)
    ctx.line_to(6, 40)
    ctx.close_path()
    _outlined(ctx, theme.SUN, width=5)
    _gloss(ctx, 12, 27, 18, 4)


def navigation_circle(ctx):
    """A ring of dashes with arrowheads on it, round which the hand circles."""
    ctx.set_line_cap(1)
    for width, colour_value, alpha in ((11, theme.INK, 0.55), (6, theme.WHITE, 0.95)):
        ctx.set_line_width(width)
        drawing.colour(ctx, colour_value, alpha)
        for index in range(8):
            start = index * math.pi / 4 + 0.12
            ctx.arc(32, 32, 26, start, start + math.pi / 4 - 0.3)
            ctx.stroke()
    for angle in (0.0, math.pi):
        ctx.save()
        ctx.translate(32 + 26 * math.cos(angle), 32 + 26 * math.sin(angle))
        ctx.rotate(angle + math.pi / 2)
        ctx.move_to(-7, -4)
        ctx.line_to(7, 0)
        ctx.line_to(-7, 4)
        ctx.close_path()
        _outlined(ctx, theme.SUN, width=3)
        ctx.restore()


TUTORIAL_ART += [
    ("big_asset.pinching_hand_01", pinching_hand_open, PINCH_SIZE),
    ("big_asset.pinching_hand_02", pinching_hand_closed, PINCH_SIZE),
    ("big_asset.navigation_arrow", navigation_arrow, ARROW_SIZE),
    ("big_asset.navigation_circle", navigation_circle, CIRCLE_SIZE),
]


# ---- Keyboard keys --------------------------------------------------------------------------------------------------
# Keycaps drawn at their own width and height (reference pixels): a cream cap with a darker lower edge, its label or
# arrow in ink. Letter and arrow keys are 80 square; Enter and Space are wider.

KEY_SIZE = 80
KEY_LIP = 9
KEY_CORNER = 14
KEY_CAP = 0xFFF6E3
KEY_LIP_COLOUR = 0xC9B48A


def _keycap(ctx, width: float, height: float):
    drawing.rounded_rectangle(ctx, 3, 5, width - 6, height - 8, KEY_CORNER)
    drawing.colour(ctx, theme.SHADOW, 0.35)
    ctx.fill()
    drawing.rounded_rectangle(ctx, 3, 2, width - 6, height - 6, KEY_CORNER)
    drawing.colour(ctx, theme.INK)
    ctx.set_line_width(4)
    ctx.stroke_preserve()
    drawing.colour(ctx, KEY_LIP_COLOUR)
    ctx.fill()
    drawing.rounded_rectangle(ctx, 7, 5, width - 14, height - 6 - KEY_LIP - 4, KEY_CORNER - 4)
    drawing.colour(ctx, KEY_CAP)
    ctx.fill()
    drawing.rounded_rectangle(ctx, 12, 9, width - 24, 8, 4)
    drawing.colour(ctx, theme.WHITE, 0.7)
    ctx.fill()


def _label(ctx, word: str, width: float, height: float, size: float):
    ctx.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(size)
    extents = ctx.text_extents(word)
    face_height = height - 6 - KEY_LIP - 4
    ctx.move_to((width - extents.width) / 2 - extents.x_bearing,
                5 + (face_height - extents.height) / 2 - extents.y_bearing)
    ctx.text_path(word)
    drawing.colour(ctx, theme.INK)
    ctx.fill()


def _arrow(ctx, angle: float):
    face_height = KEY_SIZE - 6 - KEY_LIP - 4
    ctx.save()
    ctx.translate(KEY_SIZE / 2, 5 + face_height / 2)
    ctx.rotate(angle)
    ctx.move_to(-16, -6)
    ctx.line_to(2, -6)
    ctx.line_to(2, -16)
    ctx.line_to(18, 0)
    ctx.line_to(2, 16)
    ctx.line_to(2, 6)
    ctx.line_to(-16, 6)
    ctx.close_path()
    drawing.colour(ctx, theme.INK)
    ctx.fill()
    ctx.restore()


def _letter_key(letter: str):
    def paint(ctx, width, height):
        _keycap(ctx, width, height)
        _label(ctx, letter, width, height, 36)
    return paint


def _arrow_key(angle: float):
    def paint(ctx, width, height):
        _keycap(ctx, width, height)
        _arrow(ctx, angle)
    return paint


def _word_key(word: str, size: float):
    def paint(ctx, width, height):
        _keycap(ctx, width, height)
        _label(ctx, word, width, height, size)
    return paint


KEY_ART = [
    ("big_asset.left_button", _arrow_key(math.pi), KEY_SIZE, KEY_SIZE),
    ("big_asset.down_button", _arrow_key(math.pi / 2), KEY_SIZE, KEY_SIZE),
    ("big_asset.right_button", _arrow_key(0), KEY_SIZE, KEY_SIZE),
    ("big_asset.up_button", _arrow_key(-math.pi / 2), KEY_SIZE, KEY_SIZE),
    ("big_asset.a_button", _letter_key("A"), KEY_SIZE, KEY_SIZE),
    ("big_asset.s_button", _letter_key("S"), KEY_SIZE, KEY_SIZE),
    ("big_asset.d_button", _letter_key("D"), KEY_SIZE, KEY_SIZE),
    ("big_asset.w_button", _letter_key("W"), KEY_SIZE, KEY_SIZE),
    ("big_asset.q_button", _letter_key("Q"), KEY_SIZE, KEY_SIZE),
    ("big_asset.z_button", _letter_key("Z"), KEY_SIZE, KEY_SIZE),
    ("big_asset.e_button", _letter_key("E"), KEY_SIZE, KEY_SIZE),
    ("big_asset.enter_button", _word_key("Enter", 24), 130, KEY_SIZE),
    ("big_asset.space_button", _word_key("Space", 24), 220, KEY_SIZE),
]


def key_picture_names() -> list:
    return [name for name, _, _, _ in KEY_ART]


def draw_key(name: str, factor: int):
    for key_name, painter, width, height in KEY_ART:
        if key_name == name:
            surface, ctx = drawing.canvas(width, height, factor)
            painter(ctx, width, height)
            return surface
    raise KeyError(name)
