"""The art of the common controls: the check box and its tick, the slider's track and knob, the scroll bar's track
and thumb, the small picker's colour swatch, the progress bar's fill, the four VIP badges, the tails of the speech
bubbles and the tape of the world editor's test-mode frame. Chunky shapes with a dark outline and a light top, in the
palette's colours; the fills that layouts tint are white."""
import math

from compiler.interface import drawing, theme

OUTLINE = 3.0


def _outlined(ctx, fill: int, outline: int = theme.INK, width: float = OUTLINE):
    drawing.colour(ctx, outline)
    ctx.set_line_width(width)
    ctx.set_line_join(1)
    ctx.set_line_cap(1)
    ctx.stroke_preserve()
    drawing.colour(ctx, fill)
    ctx.fill()


def _gloss(ctx, x: float, y: float, width: float, height: float, radius: float, alpha: float = 0.4):
    drawing.rounded_rectangle(ctx, x, y, width, height, radius)
    ctx.set_source_rgba(1, 1, 1, alpha)
    ctx.fill()


def check_box_frame(ctx, width, height):
    """The box: a white rounded square with the ink outline and a darker lower lip."""
    drawing.rounded_rectangle(ctx, 3, 3, width - 6, height - 6, 9)
    _outlined(ctx, theme.PAPER)
    drawing.rounded_rectangle(ctx, 6, height - 13, width - 12, 7, 4)
    drawing.colour(ctx, theme.CREAM_DEEP)
    ctx.fill()


def check_box_tick(ctx, width, height):
    """The tick: a fat green check mark with an outline, drawn over the box."""
    ctx.scale(width / 48, height / 48)
    ctx.set_line_cap(1)
    ctx.set_line_join(1)
    for stroke, colour_value in ((13, theme.INK), (7, theme.GRASS)):
        ctx.set_line_width(stroke)
        drawing.colour(ctx, colour_value)
        ctx.move_to(12, 25)
        ctx.line_to(21, 34)
        ctx.line_to(37, 13)
        ctx.stroke()


def slider_track(ctx, width, height):
    """The groove a slider's knob runs in: a deep pill with a light inner edge."""
    drawing.rounded_rectangle(ctx, 2, height * 0.25, width - 4, height * 0.5, height * 0.25)
    _outlined(ctx, theme.SKY_DEEP)
    drawing.rounded_rectangle(ctx, 6, height * 0.3, width - 12, height * 0.12, height * 0.06)
    ctx.set_source_rgba(1, 1, 1, 0.3)
    ctx.fill()


def slider_thumb(ctx, width, height):
    """The knob: a sunny ball with a gloss."""
    ctx.arc(width / 2, height / 2, width / 2 - 2.5, 0, 2 * math.pi)
    _outlined(ctx, theme.SUN)
    ctx.arc(width / 2, height / 2 + 3, width / 2 - 7, 0.1 * math.pi, 0.9 * math.pi)
    drawing.colour(ctx, theme.SUN_DEEP)
    ctx.set_line_width(3)
    ctx.stroke()
    _gloss(ctx, width * 0.28, height * 0.18, width * 0.36, height * 0.2, height * 0.1, 0.6)


def scroll_bar_track(ctx, width, height):
    """The scroll bar's track: a soft translucent groove, stretched by its grid."""
    drawing.rounded_rectangle(ctx, 1, 1, width - 2, height - 2, width / 2 - 1)
    drawing.colour(ctx, theme.SHADOW, 0.22)
    ctx.fill()


def scroll_bar_thumb(ctx, width, height):
    """The scroll bar's thumb: a white pill with an ink edge, tinted by layouts."""
    drawing.rounded_rectangle(ctx, 2, 2, width - 4, height - 4, width / 2 - 2)
    _outlined(ctx, theme.PAPER, width=2.5)


def progress_bar_fill(ctx, width, height):
    """A progress bar's fill: white with a light band on top, for the bar's colours to tint; its ends are square so
    that a part of it shows undistorted."""
    ctx.rectangle(0, 2, width, height - 4)
    drawing.grey(ctx, 1.0)
    ctx.fill()
    ctx.rectangle(0, 4, width, (height - 8) * 0.35)
    drawing.grey(ctx, 1.0, 0.0)
    ctx.fill()
    ctx.rectangle(0, height * 0.62, width, height * 0.3)
    drawing.grey(ctx, theme.LIP_GREY)
    ctx.fill()


def _crown(ctx, cx: float, cy: float, size: float, fill: int):
    ctx.move_to(cx - size, cy + size * 0.55)
    ctx.line_to(cx - size, cy - size * 0.35)
    ctx.line_to(cx - size * 0.5, cy + size * 0.05)
    ctx.line_to(cx, cy - size * 0.7)
    ctx.line_to(cx + size * 0.5, cy + size * 0.05)
    ctx.line_to(cx + size, cy - size * 0.35)
    ctx.line_to(cx + size, cy + size * 0.55)
    ctx.close_path()
    _outlined(ctx, fill, width=2.5)


def _star(ctx, cx: float, cy: float, radius: float, fill: int):
    for point in range(10):
        angle = -math.pi / 2 + point * math.pi / 5
        reach = radius if point % 2 == 0 else radius * 0.45
        x = cx + reach * math.cos(angle)
        y = cy + reach * math.sin(angle)
        if point == 0:
            ctx.move_to(x, y)
        else:
            ctx.line_to(x, y)
    ctx.close_path()
    _outlined(ctx, fill, width=2)


def _badge(ctx, width, height, body: int, lip: int, marks: int, mark_colour: int, star: bool = False):
    """A VIP badge: a rounded pill in the tier's colours with a crown and its marks."""
    drawing.rounded_rectangle(ctx, 2, 2, width - 4, height - 4, (height - 4) / 2)
    _outlined(ctx, body)
    drawing.rounded_rectangle(ctx, 5, height * 0.58, width - 10, height * 0.3, height * 0.15)
    drawing.colour(ctx, lip)
    ctx.fill()
    _gloss(ctx, 9, 5, width - 18, height * 0.22, height * 0.11, 0.45)
    _crown(ctx, width / 2, height / 2 + 1, height * 0.28, theme.GOLD)
    for index in range(marks):
        side = -1 if index % 2 == 0 else 1
        cx = width / 2 + side * (height * 0.58 + (index // 2) * height * 0.36)
        if star:
            _star(ctx, cx, height / 2, height * 0.16, mark_colour)
        else:
            ctx.arc(cx, height / 2, height * 0.1, 0, 2 * math.pi)
            _outlined(ctx, mark_colour, width=2)


def regular_vip_button(ctx, width, height):
    _badge(ctx, width, height, theme.SKY, theme.SKY_DEEP, 2, theme.PAPER)


def star_vip_button(ctx, width, height):
    _badge(ctx, width, height, theme.GRAPE, theme.GRAPE_DEEP, 2, theme.GOLD, star=True)


def super_vip_button(ctx, width, height):
    _badge(ctx, width, height, theme.CORAL, theme.CORAL_DEEP, 4, theme.GOLD, star=True)


def elite_vip_button(ctx, width, height):
    _badge(ctx, width, height, theme.INK, theme.SHADOW, 4, theme.GOLD, star=True)


def _arrow(ctx, width, height, colour_value: int):
    """A speech bubble's tail, pointing down at the speaker, in the face and rim of the bubble of that colour; its
    top edge tucks under the bubble."""
    ctx.move_to(2, 0)
    ctx.line_to(width - 2, 0)
    ctx.line_to(width / 2, height - 2)
    ctx.close_path()
    _outlined(ctx, drawing.shade(colour_value, 1.55), drawing.shade(colour_value, 0.7))
    ctx.rectangle(3, 0, width - 6, 3)
    drawing.colour(ctx, drawing.shade(colour_value, 1.55))
    ctx.fill()


def speech_bubble_blue_arrow(ctx, width, height):
    _arrow(ctx, width, height, theme.NAMED_COLOURS["blue"])


def speech_bubble_green_arrow(ctx, width, height):
    _arrow(ctx, width, height, theme.NAMED_COLOURS["green"])


def speech_bubble_yellow_arrow(ctx, width, height):
    _arrow(ctx, width, height, theme.NAMED_COLOURS["yellow"])


def colorpicker_swatch(ctx, width, height):
    """A colour swatch of the small picker: a white rounded square, tinted in its colour, with an ink edge and a
    gloss that keeps it looking like a button in any colour."""
    drawing.rounded_rectangle(ctx, 3, 3, width - 6, height - 6, 9)
    _outlined(ctx, theme.PAPER)
    _gloss(ctx, 8, 7, width - 16, height * 0.22, height * 0.1, 0.5)


def frame_creator(ctx, width, height):
    """The tape round the screen while a world is tried out: sunny and coral stripes on the slant, one pair to a
    square, so that the square repeats seamlessly along the tape."""
    drawing.colour(ctx, theme.CORAL)
    ctx.rectangle(0, 0, width, height)
    ctx.fill()
    drawing.colour(ctx, theme.SUN)
    for step in range(-2, 3):
        start = step * height
        ctx.move_to(0, start)
        ctx.line_to(0, start + height / 2)
        ctx.line_to(width, start + height / 2 - width)
        ctx.line_to(width, start - width)
        ctx.close_path()
    ctx.fill()


# The test-mode frame reaches 9 pixels into the screen at the screen's scale of 1: one square across.
FRAME_TAPE = 9

# Name, size in reference pixels and painter of each picture.
PICTURES = [
    ("check_box_frame", 48, 48, check_box_frame),
    ("colorpicker_swatch", 44, 44, colorpicker_swatch),
    ("check_box_tick", 48, 48, check_box_tick),
    ("slider_track", 240, 32, slider_track),
    ("slider_thumb", 36, 36, slider_thumb),
    ("scroll_bar_track", 16, 64, scroll_bar_track),
    ("scroll_bar_thumb", 16, 48, scroll_bar_thumb),
    ("progress_bar_fill", 256, 24, progress_bar_fill),
    ("regular_vip_button", 96, 40, regular_vip_button),
    ("star_vip_button", 96, 40, star_vip_button),
    ("super_vip_button", 96, 40, super_vip_button),
    ("elite_vip_button", 96, 40, elite_vip_button),
    ("speech_bubble_blue_arrow", 28, 18, speech_bubble_blue_arrow),
    ("speech_bubble_green_arrow", 28, 18, speech_bubble_green_arrow),
    ("speech_bubble_yellow_arrow", 28, 18, speech_bubble_yellow_arrow),
    ("frame_creator", FRAME_TAPE, FRAME_TAPE, frame_creator),
]


# Pictures that their images tile, so that they get a texture of their own that repeats instead of a place in the
# shared atlas.
REPEATED_PICTURES = {"frame_creator"}


def picture_names() -> list:
    return [name for name, _, _, _ in PICTURES]


def draw(name: str, factor: int):
    for picture_name, width, height, painter in PICTURES:
        if picture_name == name:
            surface, ctx = drawing.canvas(width, height, factor)
            painter(ctx, width, height)
            return surface
    raise KeyError(name)
