"""The mine's own pictures of its loading: a cut through the ground where the bot digs down to its crystals, a cave
with a treasure chest over the lava, and the strip of the mine's ground layers from the meadow to the magma. Drawn
like the notices' art: chunky shapes with a dark outline in the mine's colours."""
import math

from compiler.interface import drawing, theme

OUTLINE = 4.0

# The layers top down, as the mine's layer records paint them: meadow, clay, stone, crystal caves and magma.
LAYERS = [
    (0x6CC04A, 0x4E9A33),
    (0xB9824F, 0x8F5F34),
    (0x8C8F99, 0x6A6D77),
    (0x5B5F8C, 0x41446B),
    (0x6B2A1E, 0x4A1B12),
]
CRYSTAL = 0x7CF0FF
CRYSTAL_DEEP = 0x26A6D9
LAVA = 0xFF7200
LAVA_GLOW = 0xFFD640
BOT_SHELL = 0x3C8CE6
BOT_EMITTER = 0xFFB830
LASER = 0xFF4A6A
CHEST_WOOD = 0xB0652B
CHEST_BAND = 0xF2C230


def _outlined(ctx, fill: int, outline: int = theme.INK, width: float = OUTLINE):
    drawing.colour(ctx, outline)
    ctx.set_line_width(width)
    ctx.set_line_join(1)
    ctx.set_line_cap(1)
    ctx.stroke_preserve()
    drawing.colour(ctx, fill)
    ctx.fill()


def _bands(ctx, x: float, y: float, width: float, heights: list):
    """The ground's layers as bands one under the other, each with a darker lip at its bottom."""
    top = y
    for (colour, deep), height in zip(LAYERS, heights):
        ctx.rectangle(x, top, width, height)
        drawing.colour(ctx, colour)
        ctx.fill()
        ctx.rectangle(x, top + height - 4, width, 4)
        drawing.colour(ctx, deep)
        ctx.fill()
        top += height
    ctx.rectangle(x, y, width, top - y)
    drawing.colour(ctx, theme.INK)
    ctx.set_line_width(OUTLINE)
    ctx.stroke()


def _crystal(ctx, x: float, y: float, size: float):
    ctx.move_to(x, y - size)
    ctx.line_to(x + size * 0.6, y)
    ctx.line_to(x, y + size)
    ctx.line_to(x - size * 0.6, y)
    ctx.close_path()
    _outlined(ctx, CRYSTAL, width=2.5)
    ctx.move_to(x, y - size)
    ctx.line_to(x, y + size)
    drawing.colour(ctx, CRYSTAL_DEEP)
    ctx.set_line_width(1.5)
    ctx.stroke()


def _bot(ctx, x: float, y: float):
    """The bot from the side: a round shell under its propeller, its emitter on its right."""
    drawing.rounded_rectangle(ctx, x - 12, y - 22, 24, 4, 2)
    _outlined(ctx, theme.WHITE, width=2.5)
    ctx.arc(x, y, 14, 0, 2 * math.pi)
    _outlined(ctx, BOT_SHELL)
    drawing.rounded_rectangle(ctx, x + 8, y + 4, 12, 9, 3)
    _outlined(ctx, BOT_EMITTER, width=3)
    for eye in (-5, 5):
        ctx.arc(x + eye, y - 3, 2.5, 0, 2 * math.pi)
        drawing.colour(ctx, theme.WHITE)
        ctx.fill()


def _laser(ctx, x0: float, y0: float, x1: float, y1: float):
    for colour, alpha, width in ((LASER, 1.0, 5), (theme.WHITE, 0.85, 2)):
        ctx.move_to(x0, y0)
        ctx.line_to(x1, y1)
        drawing.colour(ctx, colour, alpha)
        ctx.set_line_width(width)
        ctx.set_line_cap(1)
        ctx.stroke()


def loading_mining_digging(ctx, width, height):
    """A cut through the ground: a shaft from the meadow down into the stone, the bot at its foot lasering a block
    with a crystal in it, and crystals in the walls."""
    ctx.scale(width / 300, height / 180)
    ctx.rectangle(0, 0, 300, 40)
    drawing.colour(ctx, theme.SKY)
    ctx.fill()
    _bands(ctx, 4, 36, 292, [26, 40, 40, 34])
    # The shaft and the dug chamber at its foot.
    ctx.rectangle(118, 36, 44, 96)
    ctx.rectangle(118, 104, 104, 36)
    drawing.colour(ctx, 0x2A2036)
    ctx.fill()
    ctx.rectangle(222, 104, 22, 22)
    _outlined(ctx, LAYERS[2][0], width=3)
    _crystal(ctx, 233, 115, 7)
    _laser(ctx, 166, 126, 224, 115)
    _bot(ctx, 150, 118)
    for x, y, size in ((40, 82, 8), (78, 122, 7), (262, 72, 8), (54, 150, 9), (198, 160, 7), (280, 150, 8)):
        _crystal(ctx, x, y, size)


def loading_mining_treasure(ctx, width, height):
    """A cave deep in the mine: a treasure chest on a ledge, glowing lava below and crystals in the ceiling."""
    ctx.scale(width / 300, height / 180)
    ctx.rectangle(0, 0, 300, 180)
    drawing.colour(ctx, LAYERS[3][1])
    ctx.fill()
    # The cave's hollow.
    ctx.move_to(20, 150)
    ctx.curve_to(10, 30, 290, 20, 284, 150)
    ctx.close_path()
    _outlined(ctx, 0x2A2036)
    # The lava at the bottom, with its bright seams.
    ctx.rectangle(0, 146, 300, 34)
    _outlined(ctx, LAVA)
    for x in range(10, 300, 46):
        ctx.move_to(x, 160)
        ctx.curve_to(x + 10, 152, x + 22, 168, x + 32, 158)
        drawing.colour(ctx, LAVA_GLOW)
        ctx.set_line_width(3)
        ctx.stroke()
    # A ledge with the chest on it.
    drawing.rounded_rectangle(ctx, 84, 112, 132, 20, 5)
    _outlined(ctx, LAYERS[2][0])
    drawing.rounded_rectangle(ctx, 120, 76, 60, 38, 5)
    _outlined(ctx, CHEST_WOOD)
    ctx.move_to(120, 90)
    ctx.line_to(180, 90)
    drawing.colour(ctx, theme.INK)
    ctx.set_line_width(3)
    ctx.stroke()
    for x in (130, 166):
        ctx.rectangle(x, 76, 5, 38)
        _outlined(ctx, CHEST_BAND, width=2)
    drawing.rounded_rectangle(ctx, 144, 86, 12, 12, 3)
    _outlined(ctx, CHEST_BAND, width=2.5)
    for x, y, size in ((70, 52, 9), (112, 40, 7), (196, 44, 8), (236, 60, 9), (150, 34, 6)):
        _crystal(ctx, x, y, size)


def ground_layers(ctx, width, height):
    """The mine's ground from the meadow to the magma, each layer a band, the deeper ones taller."""
    ctx.scale(width / 96, height / 320)
    _bands(ctx, 4, 4, 88, [36, 64, 72, 72, 72])
    for x, y, size in ((30, 150, 6), (64, 196, 7), (26, 236, 7), (70, 268, 6)):
        _crystal(ctx, x, y, size)


# Name, size in reference pixels and painter of each picture.
MINE_PICTURES = [
    ("big_asset.loading_mining_02", 300, 180, loading_mining_digging),
    ("big_asset.loading_mining_03", 300, 180, loading_mining_treasure),
    ("big_asset.ground_layers", 96, 320, ground_layers),
]
