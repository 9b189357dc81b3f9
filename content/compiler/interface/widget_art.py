"""The art of the play and picture widgets: the placeholders of players without a picture, the segments of the health
and shield bars, and the on-screen joystick's ring and knob. Chunky shapes with a dark outline and a light top, in the
palette's colours; the segments are white, for the bars to tint."""
import math

from compiler.interface import drawing, theme

OUTLINE = 4.0


def _outlined(ctx, fill: int, outline: int = theme.INK, width: float = OUTLINE, alpha: float = 1.0):
    drawing.colour(ctx, outline, alpha)
    ctx.set_line_width(width)
    ctx.set_line_join(1)
    ctx.set_line_cap(1)
    ctx.stroke_preserve()
    drawing.colour(ctx, fill, alpha)
    ctx.fill()


def _robot_head(ctx, cx: float, cy: float, size: float):
    """A friendly robot head: a rounded box with an antenna, two round eyes and a smile."""
    half = size / 2
    ctx.move_to(cx, cy - half - size * 0.08)
    ctx.line_to(cx, cy - half - size * 0.22)
    drawing.colour(ctx, theme.INK)
    ctx.set_line_width(size * 0.05)
    ctx.stroke()
    ctx.arc(cx, cy - half - size * 0.25, size * 0.07, 0, 2 * math.pi)
    _outlined(ctx, theme.CORAL, width=size * 0.03)
    drawing.rounded_rectangle(ctx, cx - half, cy - half, size, size * 0.9, size * 0.22)
    _outlined(ctx, theme.SKY_LIGHT, width=size * 0.04)
    drawing.rounded_rectangle(ctx, cx - half * 0.72, cy - half * 0.62, size * 0.72, size * 0.5, size * 0.14)
    _outlined(ctx, theme.INK_SOFT, width=size * 0.03)
    for side in (-1, 1):
        ctx.arc(cx + side * size * 0.17, cy - half * 0.2, size * 0.08, 0, 2 * math.pi)
        drawing.colour(ctx, theme.WHITE)
        ctx.fill()
    ctx.arc(cx, cy + size * 0.14, size * 0.14, 0.15 * math.pi, 0.85 * math.pi)
    drawing.colour(ctx, theme.INK)
    ctx.set_line_width(size * 0.04)
    ctx.stroke()
    ctx.arc(cx - size * 0.22, cy - half * 0.75, size * 0.08, 0, 2 * math.pi)
    ctx.set_source_rgba(1, 1, 1, 0.55)
    ctx.fill()


def missing_avatar_face(ctx, width, height):
    """The face of a player without a picture: the robot head on a soft sky disc."""
    ctx.arc(width / 2, height / 2, width * 0.47, 0, 2 * math.pi)
    _outlined(ctx, theme.SKY, width=OUTLINE)
    _robot_head(ctx, width / 2, height * 0.56, width * 0.5)


def missing_avatar_full(ctx, width, height):
    """The whole robot of a player without a picture, standing on its shadow."""
    cx = width / 2
    ctx.save()
    ctx.translate(cx, height * 0.92)
    ctx.scale(width * 0.3, height * 0.04)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    drawing.colour(ctx, theme.SHADOW, 0.25)
    ctx.fill()
    drawing.rounded_rectangle(ctx, cx - width * 0.2, height * 0.5, width * 0.4, height * 0.3, width * 0.06)
    _outlined(ctx, theme.SKY, width=OUTLINE)
    for side in (-1, 1):
        drawing.rounded_rectangle(ctx, cx + side * width * 0.13 - width * 0.06, height * 0.78, width * 0.12,
                                  height * 0.12, width * 0.04)
        _outlined(ctx, theme.INK_SOFT, width=OUTLINE)
        drawing.rounded_rectangle(ctx, cx + side * width * 0.26 - width * 0.05, height * 0.52, width * 0.1,
                                  height * 0.22, width * 0.05)
        _outlined(ctx, theme.SKY_DEEP, width=OUTLINE)
    ctx.arc(cx, height * 0.62, width * 0.06, 0, 2 * math.pi)
    _outlined(ctx, theme.SUN, width=OUTLINE * 0.6)
    _robot_head(ctx, cx, height * 0.33, width * 0.36)


def unit_bar_segment(ctx, width, height):
    """One white segment of the health and shield bars: a rounded pill with a lighter top."""
    drawing.rounded_rectangle(ctx, 2, 2, width - 4, height - 4, (height - 4) * 0.35)
    drawing.colour(ctx, theme.SHADOW, 0.9)
    ctx.set_line_width(3)
    ctx.stroke_preserve()
    drawing.colour(ctx, theme.WHITE)
    ctx.fill()
    drawing.rounded_rectangle(ctx, 5, 4, width - 10, (height - 8) * 0.4, (height - 8) * 0.2)
    ctx.set_source_rgba(1, 1, 1, 0.6)
    ctx.fill()


def unit_bar_background(ctx, width, height):
    """The dark tray the segments of a bar sit in."""
    drawing.rounded_rectangle(ctx, 1, 1, width - 2, height - 2, (height - 2) / 2)
    drawing.colour(ctx, theme.SHADOW, 0.55)
    ctx.fill()


def joystick_ring(ctx, width, height):
    """The joystick's outer ring: a translucent disc with a thick light rim."""
    ctx.arc(width / 2, height / 2, width / 2 - 6, 0, 2 * math.pi)
    drawing.colour(ctx, theme.SHADOW, 0.3)
    ctx.fill_preserve()
    drawing.colour(ctx, theme.WHITE, 0.85)
    ctx.set_line_width(6)
    ctx.stroke()


def joystick_knob(ctx, width, height):
    """The joystick's knob: a glossy sky-blue ball."""
    ctx.arc(width / 2, height / 2, width / 2 - 4, 0, 2 * math.pi)
    _outlined(ctx, theme.SKY, width=OUTLINE)
    ctx.arc(width * 0.4, height * 0.36, width * 0.16, 0, 2 * math.pi)
    ctx.set_source_rgba(1, 1, 1, 0.5)
    ctx.fill()


def chat_arrow_head(ctx, width, height):
    """The tail of a chat line's bubble, pointing left at the writer from under its name; white, tinted as its bubble
    is."""
    ctx.move_to(width, height * 0.15)
    ctx.line_to(1, height * 0.3)
    ctx.curve_to(width * 0.45, height * 0.55, width * 0.75, height * 0.75, width, height * 0.9)
    ctx.close_path()
    drawing.colour(ctx, theme.WHITE)
    ctx.fill()


# Name, size in reference pixels and painter of each picture.
PICTURES = [
    ("debug_avatar.missing_avatar_vmr_face", 128, 128, missing_avatar_face),
    ("debug_avatar.missing_avatar_vmr_full", 256, 256, missing_avatar_full),
    ("unit_bar_segment", 24, 16, unit_bar_segment),
    ("unit_bar_background", 64, 24, unit_bar_background),
    ("joystick_ring", 200, 200, joystick_ring),
    ("joystick_knob", 80, 80, joystick_knob),
    ("big_asset.flat_background_arrow_head_01", 18, 26, chat_arrow_head),
]


def picture_names() -> list:
    return [name for name, _, _, _ in PICTURES]


def draw(name: str, factor: int):
    for picture_name, width, height, painter in PICTURES:
        if picture_name == name:
            surface, ctx = drawing.canvas(width, height, factor)
            painter(ctx, width, height)
            return surface
    raise KeyError(name)
