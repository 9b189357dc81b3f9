"""The art of the login scene: the game's logo in its large form with the sun's rays behind it, the icons of the
simple robot editor (palette, dice, reset; the arrows are the interface's own), the ring that marks the chosen colour, and the flags of the
countries a player can log in from. Drawn like the other icons: chunky shapes with a dark outline and a light top.

Flags are drawn from a table of simple designs (stripes, crosses, a canton, an emblem), each a rounded card with an
ink edge so that it reads on any panel."""
import math

from compiler.interface import drawing, theme
from compiler.interface.notice_art import loading_screen_logo

OUTLINE = 5.0
ICON = 64
FLAG_WIDTH = 64
FLAG_HEIGHT = 44
# The flags of name tags and the country choice.
SMALL_FLAG_WIDTH = 32
SMALL_FLAG_HEIGHT = 22

RED = 0xE8343B
WHITE = 0xFFFFFF
BLUE = 0x1F4FA8
NAVY = 0x14285C
YELLOW = 0xFFCC1F
GREEN = 0x17995A
BLACK = 0x222222
ORANGE = 0xFF8A2A
SKY = 0x5AAEEA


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


# The logo and its rays.

def medium_logo(ctx, width, height):
    """The game's logo as the login shows it over the valley."""
    loading_screen_logo(ctx, width, height)


def sunrays(ctx, width, height):
    """Soft golden rays fanning out from the middle, fading towards the edges."""
    import cairo

    cx, cy = width / 2, height / 2
    radius = math.hypot(cx, cy)
    rays = 16
    for index in range(rays):
        start = 2 * math.pi * index / rays
        ctx.move_to(cx, cy)
        ctx.arc(cx, cy, radius, start, start + math.pi / rays)
        ctx.close_path()
    glow = cairo.RadialGradient(cx, cy, 0, cx, cy, radius)
    glow.add_color_stop_rgba(0, *theme.channels(theme.GOLD), 0.75)
    glow.add_color_stop_rgba(0.6, *theme.channels(theme.GOLD), 0.25)
    glow.add_color_stop_rgba(1, *theme.channels(theme.GOLD), 0)
    ctx.set_source(glow)
    ctx.fill()


# The editor's icons.

def palette_icon(ctx, width, height):
    """A painter's palette with four blobs of paint."""
    ctx.scale(width / ICON, height / ICON)
    ctx.save()
    ctx.translate(32, 34)
    ctx.scale(26, 21)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    _outlined(ctx, theme.CREAM)
    ctx.arc(40, 44, 6, 0, 2 * math.pi)
    drawing.colour(ctx, theme.INK)
    ctx.fill()
    for x, y, colour_value in ((18, 30, theme.CORAL), (28, 20, theme.SUN), (41, 21, theme.GRASS), (49, 32, theme.SKY)):
        ctx.arc(x, y, 5.5, 0, 2 * math.pi)
        _outlined(ctx, colour_value, width=2.5)


def dice_icon(ctx, width, height):
    """A friendly die showing five: a random robot."""
    ctx.scale(width / ICON, height / ICON)
    drawing.rounded_rectangle(ctx, 9, 9, 46, 46, 10)
    _outlined(ctx, theme.WHITE)
    _gloss(ctx, 15, 12, 34, 9)
    for x, y in ((21, 21), (43, 21), (32, 32), (21, 43), (43, 43)):
        ctx.arc(x, y, 4.5, 0, 2 * math.pi)
        drawing.colour(ctx, theme.GRAPE_DEEP)
        ctx.fill()


def reset_icon(ctx, width, height):
    """A round arrow turning back: the colours as they came."""
    ctx.scale(width / ICON, height / ICON)
    ctx.set_line_cap(1)
    for stroke, colour_value in ((15, theme.INK), (8, theme.WHITE)):
        ctx.set_line_width(stroke)
        drawing.colour(ctx, colour_value)
        ctx.arc(32, 34, 16, math.radians(-200), math.radians(60))
        ctx.stroke()
    ctx.move_to(6, 22)
    ctx.line_to(24, 14)
    ctx.line_to(24, 32)
    ctx.close_path()
    _outlined(ctx, theme.WHITE, width=4)


def colorpicker_swatch_frame(ctx, width, height):
    """The thick gold ring around the chosen swatch."""
    drawing.rounded_rectangle(ctx, 3, 3, width - 6, height - 6, 12)
    ctx.set_line_width(7)
    drawing.colour(ctx, theme.INK)
    ctx.stroke_preserve()
    ctx.set_line_width(4)
    drawing.colour(ctx, theme.GOLD)
    ctx.stroke()


# Flags: each a list of layers drawn into a FLAG_WIDTH x FLAG_HEIGHT card.

def _rect(ctx, x, y, w, h, colour_value):
    ctx.rectangle(x, y, w, h)
    drawing.colour(ctx, colour_value)
    ctx.fill()


def _stripes(ctx, colours, vertical, shares=None):
    shares = shares or [1] * len(colours)
    total = sum(shares)
    at = 0.0
    for colour_value, share in zip(colours, shares):
        size = (FLAG_WIDTH if vertical else FLAG_HEIGHT) * share / total
        if vertical:
            _rect(ctx, at, 0, size + 0.5, FLAG_HEIGHT, colour_value)
        else:
            _rect(ctx, 0, at, FLAG_WIDTH, size + 0.5, colour_value)
        at += size


def _nordic(ctx, ground, cross, inner=None):
    _rect(ctx, 0, 0, FLAG_WIDTH, FLAG_HEIGHT, ground)
    arm = 9 if inner else 8
    _rect(ctx, 18, 0, arm, FLAG_HEIGHT, cross)
    _rect(ctx, 0, (FLAG_HEIGHT - arm) / 2, FLAG_WIDTH, arm, cross)
    if inner:
        _rect(ctx, 20.5, 0, arm - 5, FLAG_HEIGHT, inner)
        _rect(ctx, 0, (FLAG_HEIGHT - arm) / 2 + 2.5, FLAG_WIDTH, arm - 5, inner)


def _star(ctx, cx, cy, radius, points=5, colour_value=WHITE):
    for index in range(points * 2):
        r = radius if index % 2 == 0 else radius * 0.45
        angle = -math.pi / 2 + math.pi * index / points
        (ctx.line_to if index else ctx.move_to)(cx + r * math.cos(angle), cy + r * math.sin(angle))
    ctx.close_path()
    drawing.colour(ctx, colour_value)
    ctx.fill()


def _union(ctx, x, y, w, h):
    """The crosses of the union flag inside a box."""
    ctx.save()
    ctx.rectangle(x, y, w, h)
    ctx.clip()
    _rect(ctx, x, y, w, h, NAVY)
    ctx.set_line_cap(0)
    for width, colour_value in ((h * 0.28, WHITE), (h * 0.1, RED)):
        ctx.set_line_width(width)
        drawing.colour(ctx, colour_value)
        ctx.move_to(x, y)
        ctx.line_to(x + w, y + h)
        ctx.move_to(x + w, y)
        ctx.line_to(x, y + h)
        ctx.stroke()
    _rect(ctx, x + w / 2 - h * 0.17, y, h * 0.34, h, WHITE)
    _rect(ctx, x, y + h / 2 - h * 0.17, w, h * 0.34, WHITE)
    _rect(ctx, x + w / 2 - h * 0.1, y, h * 0.2, h, RED)
    _rect(ctx, x, y + h / 2 - h * 0.1, w, h * 0.2, RED)
    ctx.restore()


def _maple(ctx, cx, cy, size):
    points = [(0, -1), (0.18, -0.6), (0.45, -0.72), (0.36, -0.2), (0.8, -0.35), (0.62, 0.05), (0.9, 0.2),
              (0.35, 0.42), (0.08, 0.45), (0.08, 0.9), (-0.08, 0.9), (-0.08, 0.45), (-0.35, 0.42), (-0.9, 0.2),
              (-0.62, 0.05), (-0.8, -0.35), (-0.36, -0.2), (-0.45, -0.72), (-0.18, -0.6)]
    for index, (px, py) in enumerate(points):
        (ctx.line_to if index else ctx.move_to)(cx + px * size, cy + py * size)
    ctx.close_path()
    drawing.colour(ctx, RED)
    ctx.fill()


def _us(ctx):
    _stripes(ctx, [RED, WHITE] * 6 + [RED], False)
    _rect(ctx, 0, 0, 28, FLAG_HEIGHT * 7 / 13, NAVY)
    for row in range(4):
        for column in range(5):
            ctx.arc(3.5 + column * 5.2 + (row % 2) * 2.6, 3.5 + row * 5.5, 1.1, 0, 2 * math.pi)
            drawing.colour(ctx, WHITE)
            ctx.fill()


def _ca(ctx):
    _stripes(ctx, [RED, WHITE, RED], True, [1, 2, 1])
    _maple(ctx, 32, 22, 13)


def _southern(ctx, star_colour):
    _rect(ctx, 0, 0, FLAG_WIDTH, FLAG_HEIGHT, NAVY)
    _union(ctx, 0, 0, 32, 22)
    for x, y, r in ((46, 10, 3.5), (52, 22, 3.5), (40, 24, 3), (46, 36, 4)):
        _star(ctx, x, y, r, colour_value=star_colour)
    if star_colour == WHITE:
        _star(ctx, 16, 33, 5.5)


def _tr(ctx):
    _rect(ctx, 0, 0, FLAG_WIDTH, FLAG_HEIGHT, RED)
    ctx.arc(26, 22, 12, 0, 2 * math.pi)
    drawing.colour(ctx, WHITE)
    ctx.fill()
    ctx.arc(29.5, 22, 9.6, 0, 2 * math.pi)
    drawing.colour(ctx, RED)
    ctx.fill()
    _star(ctx, 41, 22, 5.5)


def _ch(ctx):
    _rect(ctx, 0, 0, FLAG_WIDTH, FLAG_HEIGHT, RED)
    _rect(ctx, 28, 10, 8, 24, WHITE)
    _rect(ctx, 20, 18, 24, 8, WHITE)


def _pt(ctx):
    _stripes(ctx, [GREEN, RED], True, [2, 3])
    ctx.arc(25.6, 22, 8, 0, 2 * math.pi)
    drawing.colour(ctx, YELLOW)
    ctx.fill()
    drawing.rounded_rectangle(ctx, 21.6, 17, 8, 10, 3)
    drawing.colour(ctx, WHITE)
    ctx.fill()


def _br(ctx):
    _rect(ctx, 0, 0, FLAG_WIDTH, FLAG_HEIGHT, GREEN)
    ctx.move_to(32, 5)
    ctx.line_to(58, 22)
    ctx.line_to(32, 39)
    ctx.line_to(6, 22)
    ctx.close_path()
    drawing.colour(ctx, YELLOW)
    ctx.fill()
    ctx.arc(32, 22, 9, 0, 2 * math.pi)
    drawing.colour(ctx, BLUE)
    ctx.fill()


def _gb(ctx):
    _union(ctx, 0, 0, FLAG_WIDTH, FLAG_HEIGHT)


FLAGS = {
    "ca": _ca, "us": _us, "gb": _gb,
    "ie": lambda ctx: _stripes(ctx, [GREEN, WHITE, ORANGE], True),
    "de": lambda ctx: _stripes(ctx, [BLACK, RED, YELLOW], False),
    "at": lambda ctx: _stripes(ctx, [RED, WHITE, RED], False),
    "ch": _ch,
    "fr": lambda ctx: _stripes(ctx, [BLUE, WHITE, RED], True),
    "be": lambda ctx: _stripes(ctx, [BLACK, YELLOW, RED], True),
    "es": lambda ctx: _stripes(ctx, [RED, YELLOW, RED], False, [1, 2, 1]),
    "pt": _pt, "br": _br,
    "it": lambda ctx: _stripes(ctx, [GREEN, WHITE, RED], True),
    "nl": lambda ctx: _stripes(ctx, [RED, WHITE, BLUE], False),
    "tr": _tr,
    "pl": lambda ctx: _stripes(ctx, [WHITE, RED], False),
    "se": lambda ctx: _nordic(ctx, BLUE, YELLOW),
    "dk": lambda ctx: _nordic(ctx, RED, WHITE),
    "no": lambda ctx: _nordic(ctx, RED, WHITE, NAVY),
    "fi": lambda ctx: _nordic(ctx, WHITE, BLUE),
    "au": lambda ctx: _southern(ctx, WHITE),
    "nz": lambda ctx: _southern(ctx, RED),
}


def _flag_painter(country: str):
    def paint(ctx, width, height):
        ctx.scale(width / FLAG_WIDTH, height / FLAG_HEIGHT)
        ctx.save()
        drawing.rounded_rectangle(ctx, 2, 2, FLAG_WIDTH - 4, FLAG_HEIGHT - 4, 6)
        ctx.clip()
        FLAGS[country](ctx)
        ctx.restore()
        _gloss(ctx, 8, 5, FLAG_WIDTH - 16, 8, 0.25)
        drawing.rounded_rectangle(ctx, 2, 2, FLAG_WIDTH - 4, FLAG_HEIGHT - 4, 6)
        ctx.set_line_width(3)
        drawing.colour(ctx, theme.INK)
        ctx.stroke()
    return paint


PICTURES = [
    ("big_asset.tarnivox_medium_logo", 460, 220, medium_logo),
    ("big_asset.sunrays_asset", 512, 256, sunrays),
    # The rays behind a celebration, which turn, so they are square.
    ("big_asset.level_up_background_sunrays", 512, 512, sunrays),
    ("palette_icon", 64, 64, palette_icon),
    ("dice_icon", 64, 64, dice_icon),
    ("reset_icon", 64, 64, reset_icon),
    ("colorpicker_swatch_frame", 52, 52, colorpicker_swatch_frame),
] + [(f"flag.{country}", FLAG_WIDTH, FLAG_HEIGHT, _flag_painter(country)) for country in FLAGS] + [
    (f"flag.small.{country}", SMALL_FLAG_WIDTH, SMALL_FLAG_HEIGHT, _flag_painter(country)) for country in FLAGS]


def picture_names() -> list:
    return [name for name, _, _, _ in PICTURES]


def draw(name: str, factor: int):
    for picture_name, width, height, painter in PICTURES:
        if picture_name == name:
            surface, ctx = drawing.canvas(width, height, factor)
            painter(ctx, width, height)
            return surface
    raise KeyError(name)
