"""The pictures of the mining bot's help: the bot with its canister full of crystals and the way up to the
extractor, the bot with an empty canister and its laser on a block, and a token paying for a bigger laser. Drawn in
the icons' chunky style on a square of 64 reference pixels."""
import math

from compiler.interface import drawing, theme
from compiler.interface.icons import BIG_ICON_SIZE, _gloss, _outlined

# The bot's paint, as its model's slots show it in the mine.
SHELL = 0x3C8CE6
SHELL_DEEP = 0x1F5FAF
EMITTER = 0xFFB830
CANISTER_GLASS = 0xDDF3FF
CRYSTAL = 0x7CF0FF
CRYSTAL_DEEP = 0x26A6D9
BLOCK = 0xA0703F
BLOCK_DEEP = 0x6E4A26
LASER = 0xFF4A6A


def _bot(ctx, x: float, y: float, fill: float):
    """The bot, its body round under a propeller, its emitter on the left and its glass canister on its back filled
    to `fill` (0 to 1) with crystals."""
    # Propeller.
    ctx.rectangle(x - 2, y - 20, 4, 7)
    _outlined(ctx, theme.INK, width=2)
    drawing.rounded_rectangle(ctx, x - 13, y - 23, 26, 5, 2.5)
    _outlined(ctx, theme.WHITE, width=3)
    # Canister behind the body, right.
    drawing.rounded_rectangle(ctx, x + 9, y - 12, 14, 22, 5)
    _outlined(ctx, CANISTER_GLASS, width=3.5)
    if fill > 0:
        height = 18 * fill
        drawing.rounded_rectangle(ctx, x + 11, y + 8 - height, 10, height, 3)
        drawing.colour(ctx, CRYSTAL)
        ctx.fill()
        for row in range(int(fill * 3)):
            ctx.move_to(x + 13, y + 5 - row * 6)
            ctx.line_to(x + 17, y + 1 - row * 6)
            ctx.line_to(x + 21, y + 5 - row * 6)
            drawing.colour(ctx, CRYSTAL_DEEP)
            ctx.set_line_width(1.5)
            ctx.stroke()
    # Body.
    ctx.arc(x, y, 14, 0, 2 * math.pi)
    _outlined(ctx, SHELL, width=3.5)
    # Face: two eyes in a dark visor.
    drawing.rounded_rectangle(ctx, x - 10, y - 6, 18, 9, 4.5)
    drawing.colour(ctx, SHELL_DEEP)
    ctx.fill()
    for eye in (-5, 3):
        ctx.arc(x + eye, y - 1.5, 2.2, 0, 2 * math.pi)
        drawing.colour(ctx, theme.WHITE)
        ctx.fill()
    # Emitter, left.
    drawing.rounded_rectangle(ctx, x - 21, y + 2, 10, 7, 3)
    _outlined(ctx, EMITTER, width=3)
    _gloss(ctx, x - 8, y - 12, 9, 4)


def _arrow_up(ctx, x: float, y: float, colour: int):
    ctx.move_to(x, y)
    ctx.line_to(x + 9, y + 10)
    ctx.line_to(x + 4, y + 10)
    ctx.line_to(x + 4, y + 20)
    ctx.line_to(x - 4, y + 20)
    ctx.line_to(x - 4, y + 10)
    ctx.line_to(x - 9, y + 10)
    ctx.close_path()
    _outlined(ctx, colour, width=3)


def bit_full(ctx):
    """The bot with its canister brimming and shining, and an arrow up: empty it at the extractor."""
    for ray in range(8):
        angle = ray * math.pi / 4
        ctx.move_to(42 + 15 * math.cos(angle), 37 + 15 * math.sin(angle))
        ctx.line_to(42 + 21 * math.cos(angle), 37 + 21 * math.sin(angle))
    drawing.colour(ctx, theme.SUN, 0.9)
    ctx.set_line_width(2.5)
    ctx.set_line_cap(1)
    ctx.stroke()
    _bot(ctx, 28, 38, 1.0)
    _arrow_up(ctx, 52, 6, theme.GRASS)


def _block(ctx, x: float, y: float, size: float):
    ctx.rectangle(x, y, size, size)
    _outlined(ctx, BLOCK, width=3.5)
    ctx.move_to(x + 4, y + size * 0.4)
    ctx.line_to(x + size - 5, y + size * 0.4)
    ctx.move_to(x + size * 0.55, y + size * 0.4)
    ctx.line_to(x + size * 0.55, y + size - 3)
    drawing.colour(ctx, BLOCK_DEEP)
    ctx.set_line_width(2)
    ctx.stroke()
    # A crystal peeking out of it.
    ctx.move_to(x + 6, y + size - 4)
    ctx.line_to(x + 10, y + size - 14)
    ctx.line_to(x + 14, y + size - 4)
    ctx.close_path()
    _outlined(ctx, CRYSTAL, width=2)


def bit_empty(ctx):
    """The bot with an empty canister, its laser on a block with a crystal in it: go and dig again."""
    _block(ctx, 4, 40, 20)
    for colour, alpha, width in ((LASER, 1.0, 4), (theme.WHITE, 0.8, 1.5)):
        ctx.move_to(22, 31)
        ctx.line_to(15, 47)
        drawing.colour(ctx, colour, alpha)
        ctx.set_line_width(width)
        ctx.set_line_cap(1)
        ctx.stroke()
    _bot(ctx, 36, 24, 0.0)


def bit_upgrade(ctx):
    """A mining token and a bigger, brighter emitter with an arrow up: the tokens buy an upgrade."""
    for corner in range(6):
        angle = corner * math.pi / 3
        x, y = 22 + 16 * math.cos(angle), 40 + 16 * math.sin(angle)
        ctx.line_to(x, y) if corner else ctx.move_to(x, y)
    ctx.close_path()
    _outlined(ctx, theme.GRASS, width=3.5)
    ctx.move_to(16, 47)
    ctx.line_to(27, 35)
    drawing.colour(ctx, theme.INK)
    ctx.set_line_width(3.5)
    ctx.set_line_cap(1)
    ctx.stroke()
    _gloss(ctx, 14, 28, 10, 4)
    drawing.rounded_rectangle(ctx, 38, 34, 20, 14, 5)
    _outlined(ctx, EMITTER, width=3.5)
    ctx.arc(48, 41, 4, 0, 2 * math.pi)
    drawing.colour(ctx, theme.WHITE)
    ctx.fill()
    _arrow_up(ctx, 48, 6, theme.SUN)


MINING_ICONS = [
    ("big_asset.info_mining_01", bit_full, BIG_ICON_SIZE),
    ("big_asset.info_mining_02", bit_empty, BIG_ICON_SIZE),
    ("big_asset.info_mining_03", bit_upgrade, BIG_ICON_SIZE),
]
