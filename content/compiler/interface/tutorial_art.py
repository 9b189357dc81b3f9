"""The pictures of the hints' pointers: a pointing hand whose fingertip presses, and the ripple dot where it touches.
Each draws into a square of `ICON_SIZE` reference pixels, scaled to its own size."""
import math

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
