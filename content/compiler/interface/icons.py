"""The icons of the interface: chunky shapes with a dark outline and a light top, drawn in the palette's colours.
Each icon is a function that draws into a square of `ICON_SIZE` reference pixels."""
import math

from compiler.interface import drawing, theme

ICON_SIZE = 64
# Pictures that stand for a whole item in shops and rewards.
BIG_ICON_SIZE = 128
OUTLINE = 5.0


def _outlined(ctx, fill: int, outline: int = theme.INK, width: float = OUTLINE):
    """Strokes the current path thick and dark, then fills it, so that the shape reads on any ground."""
    drawing.colour(ctx, outline)
    ctx.set_line_width(width)
    ctx.set_line_join(1)
    ctx.set_line_cap(1)
    ctx.stroke_preserve()
    drawing.colour(ctx, fill)
    ctx.fill()


def _gloss(ctx, x: float, y: float, width: float, height: float):
    ctx.save()
    ctx.translate(x + width / 2, y + height / 2)
    ctx.scale(width / 2, height / 2)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    ctx.set_source_rgba(1, 1, 1, 0.45)
    ctx.fill()


def close_icon(ctx):
    """A white cross: the close button of popups."""
    ctx.set_line_cap(1)
    for stroke, colour_value in ((17, theme.INK), (10, theme.WHITE)):
        ctx.set_line_width(stroke)
        drawing.colour(ctx, colour_value)
        ctx.move_to(18, 18)
        ctx.line_to(46, 46)
        ctx.move_to(46, 18)
        ctx.line_to(18, 46)
        ctx.stroke()


def confirm_icon(ctx):
    """A white tick."""
    ctx.set_line_cap(1)
    ctx.set_line_join(1)
    for stroke, colour_value in ((17, theme.INK), (10, theme.WHITE)):
        ctx.set_line_width(stroke)
        drawing.colour(ctx, colour_value)
        ctx.move_to(14, 34)
        ctx.line_to(27, 47)
        ctx.line_to(50, 18)
        ctx.stroke()


def plus_icon(ctx):
    """A white plus: a free place that something can be put in."""
    ctx.set_line_cap(1)
    for stroke, colour_value in ((17, theme.INK), (10, theme.WHITE)):
        ctx.set_line_width(stroke)
        drawing.colour(ctx, colour_value)
        ctx.move_to(32, 14)
        ctx.line_to(32, 50)
        ctx.move_to(14, 32)
        ctx.line_to(50, 32)
        ctx.stroke()


def jump_icon(ctx):
    """A bold arrow pointing up, over a little ground line: the jump button."""
    ctx.move_to(32, 7)
    ctx.line_to(55, 31)
    ctx.line_to(41, 31)
    ctx.line_to(41, 47)
    ctx.line_to(23, 47)
    ctx.line_to(23, 31)
    ctx.line_to(9, 31)
    ctx.close_path()
    _outlined(ctx, theme.SUN)
    _gloss(ctx, 25, 14, 14, 8)
    drawing.rounded_rectangle(ctx, 12, 52, 40, 6, 3)
    _outlined(ctx, theme.GRASS, width=3.5)


def shoot_icon(ctx):
    """A crosshair with a red centre: the shoot button."""
    ctx.arc(32, 32, 20, 0, 2 * math.pi)
    drawing.colour(ctx, theme.INK)
    ctx.set_line_width(11)
    ctx.stroke()
    ctx.arc(32, 32, 20, 0, 2 * math.pi)
    drawing.colour(ctx, theme.WHITE)
    ctx.set_line_width(5)
    ctx.stroke()
    ctx.set_line_cap(1)
    for x1, y1, x2, y2 in ((32, 4, 32, 18), (32, 46, 32, 60), (4, 32, 18, 32), (46, 32, 60, 32)):
        for stroke, colour_value in ((10, theme.INK), (4.5, theme.WHITE)):
            ctx.set_line_width(stroke)
            drawing.colour(ctx, colour_value)
            ctx.move_to(x1, y1)
            ctx.line_to(x2, y2)
            ctx.stroke()
    ctx.arc(32, 32, 7, 0, 2 * math.pi)
    _outlined(ctx, theme.CORAL, width=4)


def battle_weapon_background(ctx):
    """The round backdrop of the weapon under the shoot button: a soft dark disc with a light rim."""
    ctx.arc(32, 32, 30, 0, 2 * math.pi)
    drawing.colour(ctx, theme.SHADOW, 0.45)
    ctx.fill_preserve()
    ctx.set_source_rgba(1, 1, 1, 0.7)
    ctx.set_line_width(3)
    ctx.stroke()


def preview_world_icon(ctx):
    """A little floating island of blocks with a tree: a world without a picture of its own."""
    for x, y, top, side in ((10, 30, theme.GRASS, 0x9A6B3F), (32, 30, theme.GRASS, 0x8A5E35), (21, 38, theme.GRASS, 0x7B5230)):
        ctx.move_to(x, y)
        ctx.line_to(x + 11, y - 6)
        ctx.line_to(x + 22, y)
        ctx.line_to(x + 11, y + 6)
        ctx.close_path()
        _outlined(ctx, top, width=2.5)
        ctx.move_to(x, y)
        ctx.line_to(x + 11, y + 6)
        ctx.line_to(x + 22, y)
        ctx.line_to(x + 22, y + 12)
        ctx.line_to(x + 11, y + 18)
        ctx.line_to(x, y + 12)
        ctx.close_path()
        _outlined(ctx, side, width=2.5)
    drawing.rounded_rectangle(ctx, 41, 14, 4, 14, 1.5)
    _outlined(ctx, 0x7B5230, width=2.5)
    ctx.arc(43, 12, 9, 0, 2 * math.pi)
    _outlined(ctx, theme.GRASS_DEEP, width=2.5)
    _gloss(ctx, 38, 6, 7, 4)


def preview_music_icon(ctx):
    """A pair of joined notes: a piece of music."""
    ctx.move_to(24, 14)
    ctx.line_to(52, 8)
    ctx.line_to(52, 16)
    ctx.line_to(24, 22)
    ctx.close_path()
    _outlined(ctx, theme.GRAPE)
    for x in (24, 52):
        drawing.rounded_rectangle(ctx, x - 3, 12 if x == 24 else 8, 5, 34, 2)
        _outlined(ctx, theme.GRAPE)
    for x, y in ((17, 47), (45, 43)):
        ctx.save()
        ctx.translate(x, y)
        ctx.scale(1.25, 1)
        ctx.arc(0, 0, 7, 0, 2 * math.pi)
        ctx.restore()
        _outlined(ctx, theme.GRAPE)
    _gloss(ctx, 12, 42, 6, 3)


def reward_diamond_bag(ctx):
    """A sack tied with a ribbon, a blue diamond peeking out."""
    ctx.move_to(20, 22)
    ctx.curve_to(6, 34, 6, 58, 32, 58)
    ctx.curve_to(58, 58, 58, 34, 44, 22)
    ctx.close_path()
    _outlined(ctx, theme.SUN_DEEP)
    _gloss(ctx, 18, 30, 12, 8)
    drawing.rounded_rectangle(ctx, 19, 18, 26, 7, 3)
    _outlined(ctx, theme.CORAL, width=3.5)
    ctx.move_to(24, 12)
    ctx.line_to(32, 4)
    ctx.line_to(40, 12)
    ctx.line_to(32, 20)
    ctx.close_path()
    _outlined(ctx, theme.SKY, width=3.5)
    _gloss(ctx, 28, 7, 5, 3)


def _guide_face(ctx, body: int, visor: int, antenna: int, mouth_up: bool = True, tall: bool = False):
    """A guide robot's friendly face: a rounded head of its colour, a visor with two shiny eyes, an antenna."""
    top = 12 if not tall else 8
    antenna_top = max(top - 10, 4)
    drawing.rounded_rectangle(ctx, 30, antenna_top, 4, top - antenna_top, 2)
    _outlined(ctx, theme.INK_SOFT, width=3)
    ctx.arc(32, antenna_top + 1, 3.5 if tall else 4, 0, 2 * math.pi)
    _outlined(ctx, antenna, width=3)
    drawing.rounded_rectangle(ctx, 8, top, 48, 56 - top, 14)
    _outlined(ctx, body)
    drawing.rounded_rectangle(ctx, 15, top + 8, 34, 24, 9)
    _outlined(ctx, visor, width=3.5)
    eye_y = top + 19
    for x in (24, 40):
        ctx.arc(x, eye_y, 4.5, 0, 2 * math.pi)
        drawing.colour(ctx, theme.INK)
        ctx.fill()
        ctx.arc(x + 1.5, eye_y - 1.5, 1.5, 0, 2 * math.pi)
        ctx.set_source_rgba(1, 1, 1, 1)
        ctx.fill()
    if mouth_up:
        ctx.arc(32, eye_y + 5, 7, 0.2 * math.pi, 0.8 * math.pi)
    else:
        ctx.move_to(26, eye_y + 10)
        ctx.line_to(38, eye_y + 10)
    drawing.colour(ctx, theme.INK)
    ctx.set_line_width(3)
    ctx.set_line_cap(1)
    ctx.stroke()
    _gloss(ctx, 14, top + 3, 12, 5)


def tutorial_thumb_vuz(ctx):
    """The guide robot's friendly face, who points the way to quests."""
    _guide_face(ctx, theme.SKY, theme.CREAM, theme.CORAL)


def tutorial_thumb_vuve(ctx):
    """Vuve, the battle trainer: a coral head with a sunny antenna."""
    _guide_face(ctx, theme.CORAL, theme.CREAM, theme.SUN)


def tutorial_thumb_vald(ctx):
    """Harvald the builder: a tall golden head."""
    _guide_face(ctx, theme.GOLD, theme.CREAM, theme.SKY, tall=True)


def tutorial_thumb_zuded(ctx):
    """Vired of the gadget shop: a grape head with a sky visor."""
    _guide_face(ctx, theme.GRAPE, theme.SKY_LIGHT, theme.GRASS)


def tutorial_thumb_vidor(ctx):
    """Vidor the collector: a green head."""
    _guide_face(ctx, theme.GRASS, theme.CREAM, theme.GOLD)


def tutorial_thumb_vivero(ctx):
    """Vivero the pet keeper: a pink head."""
    _guide_face(ctx, theme.PINK, theme.CREAM, theme.GRASS)


def tutorial_thumb_zoriru(ctx):
    """Zoriru the guard: an orange head with a level mouth."""
    _guide_face(ctx, theme.ORANGE, theme.SKY_LIGHT, theme.CORAL, mouth_up=False)


def soft_currency_icon(ctx):
    """A gold coin with a star stamped in it: the soft currency."""
    ctx.arc(32, 32, 24, 0, 2 * math.pi)
    _outlined(ctx, theme.GOLD)
    ctx.arc(32, 32, 16, 0, 2 * math.pi)
    _outlined(ctx, theme.SUN, theme.GOLD_DEEP, width=3)
    for point in range(10):
        angle = -math.pi / 2 + point * math.pi / 5
        radius = 10 if point % 2 == 0 else 4.5
        x, y = 32 + radius * math.cos(angle), 32 + radius * math.sin(angle)
        ctx.line_to(x, y) if point else ctx.move_to(x, y)
    ctx.close_path()
    drawing.colour(ctx, theme.GOLD_DEEP)
    ctx.fill()
    _gloss(ctx, 20, 14, 14, 6)


def xp_icon(ctx):
    """A five-pointed green star with a gold rim: experience."""
    for point in range(10):
        angle = -math.pi / 2 + point * math.pi / 5
        radius = 26 if point % 2 == 0 else 12
        x, y = 32 + radius * math.cos(angle), 34 + radius * math.sin(angle)
        ctx.line_to(x, y) if point else ctx.move_to(x, y)
    ctx.close_path()
    _outlined(ctx, theme.GRASS)
    _gloss(ctx, 24, 20, 10, 5)


def hard_currency_icon(ctx):
    """A faceted blue diamond: the hard currency."""
    ctx.move_to(14, 24)
    ctx.line_to(22, 12)
    ctx.line_to(42, 12)
    ctx.line_to(50, 24)
    ctx.line_to(32, 54)
    ctx.close_path()
    _outlined(ctx, theme.SKY)
    ctx.move_to(14, 24)
    ctx.line_to(50, 24)
    ctx.move_to(26, 24)
    ctx.line_to(32, 54)
    ctx.line_to(38, 24)
    drawing.colour(ctx, theme.SKY_DEEP)
    ctx.set_line_width(2)
    ctx.stroke()
    _gloss(ctx, 22, 14, 10, 5)


def mining_token_icon(ctx):
    """A green hexagonal token with a pick: what the mine pays."""
    for corner in range(6):
        angle = corner * math.pi / 3
        x, y = 32 + 24 * math.cos(angle), 32 + 24 * math.sin(angle)
        ctx.line_to(x, y) if corner else ctx.move_to(x, y)
    ctx.close_path()
    _outlined(ctx, theme.GRASS)
    ctx.move_to(22, 42)
    ctx.line_to(40, 24)
    drawing.colour(ctx, theme.INK)
    ctx.set_line_width(5)
    ctx.set_line_cap(1)
    ctx.stroke()
    ctx.arc(40, 24, 9, math.pi * 1.1, math.pi * 1.9)
    ctx.stroke()
    _gloss(ctx, 20, 14, 14, 6)


def mining_icon_outline(ctx):
    """A white pick with its ink outline, the mine's mark on a coloured ring."""
    ctx.save()
    ctx.translate(32, 32)
    ctx.rotate(math.pi / 4)
    drawing.rounded_rectangle(ctx, -4, -18, 8, 44, 3)
    _outlined(ctx, theme.CREAM_DEEP, width=3.5)
    ctx.move_to(-24, -12)
    ctx.curve_to(-10, -26, 10, -26, 24, -12)
    ctx.line_to(20, -8)
    ctx.curve_to(8, -18, -8, -18, -20, -8)
    ctx.close_path()
    _outlined(ctx, theme.WHITE)
    ctx.restore()


def mining_chest_icon(ctx):
    """A small treasure chest with a golden lock: where a chest lies on the mine's depth gauge."""
    ctx.rectangle(10, 28, 44, 26)
    _outlined(ctx, 0xC98B4A)
    ctx.move_to(10, 28)
    ctx.line_to(10, 20)
    ctx.curve_to(10, 8, 54, 8, 54, 20)
    ctx.line_to(54, 28)
    ctx.close_path()
    _outlined(ctx, 0xE0A45E)
    for x in (18, 42):
        ctx.rectangle(x, 14, 4, 40)
        drawing.colour(ctx, 0x7A4A22)
        ctx.fill()
    ctx.rectangle(27, 24, 10, 12)
    _outlined(ctx, theme.GOLD, width=3)
    _gloss(ctx, 16, 12, 18, 5)


# The wheel of fortune's plate, the quarter that marks the slice won and the dots around the rim, in a normal and
# a golden VIP colouring.
WHEEL_SIZE = 256
WHEEL_SLICES = 8


def _wheel_plate(ctx, rim: int, slices: tuple):
    ctx.arc(32, 32, 30, 0, 2 * math.pi)
    _outlined(ctx, rim, width=3)
    for index in range(WHEEL_SLICES):
        start = index * 2 * math.pi / WHEEL_SLICES - math.pi / 2
        ctx.move_to(32, 32)
        ctx.arc(32, 32, 25, start, start + 2 * math.pi / WHEEL_SLICES)
        ctx.close_path()
        _outlined(ctx, slices[index % len(slices)], width=1.5)
    ctx.arc(32, 32, 6, 0, 2 * math.pi)
    _outlined(ctx, rim, width=2)
    _gloss(ctx, 18, 10, 16, 6)


def wheel_background(ctx):
    _wheel_plate(ctx, theme.SKY_DEEP, (theme.SKY, theme.CREAM, theme.GRASS, theme.CREAM))


def wheel_vip_background(ctx):
    _wheel_plate(ctx, theme.GOLD_DEEP, (theme.GOLD, theme.CREAM, theme.GRAPE, theme.CREAM))


def _wheel_quarter(ctx, fill: int):
    ctx.move_to(32, 32)
    ctx.arc(32, 32, 28, -math.pi / 2 - math.pi / WHEEL_SLICES, -math.pi / 2 + math.pi / WHEEL_SLICES)
    ctx.close_path()
    ctx.set_source_rgba(*[((fill >> shift) & 0xFF) / 255 for shift in (16, 8, 0)], 0.55)
    ctx.fill_preserve()
    drawing.colour(ctx, theme.WHITE)
    ctx.set_line_width(2.5)
    ctx.stroke()


def wheel_normal_quarter(ctx):
    _wheel_quarter(ctx, theme.SUN)


def wheel_vip_quarter(ctx):
    _wheel_quarter(ctx, theme.WHITE)


def wheel_dot(ctx):
    ctx.arc(32, 32, 20, 0, 2 * math.pi)
    _outlined(ctx, theme.SUN)
    _gloss(ctx, 24, 20, 12, 6)


def wheel_dot_vip(ctx):
    ctx.arc(32, 32, 20, 0, 2 * math.pi)
    _outlined(ctx, theme.GOLD)
    _gloss(ctx, 24, 20, 12, 6)


# The pointer is drawn at the size the system shows cursors at; its tip is the picture's top left corner, the
# cursor's hot spot.
CURSOR_SIZE = 32


def mouse_cursor(ctx):
    """A chunky arrow in the palette: a cream body with a sky-blue tail, outlined dark so that it reads on any ground."""
    ctx.move_to(6, 4)
    ctx.line_to(6, 50)
    ctx.line_to(18, 39)
    ctx.line_to(27, 58)
    ctx.line_to(37, 53)
    ctx.line_to(28, 35)
    ctx.line_to(44, 34)
    ctx.close_path()
    _outlined(ctx, theme.CREAM, width=4.5)
    ctx.move_to(20, 41)
    ctx.line_to(27, 56)
    ctx.line_to(35, 52)
    ctx.line_to(28, 37)
    ctx.close_path()
    drawing.colour(ctx, theme.SKY)
    ctx.fill()
    _gloss(ctx, 9, 12, 6, 12)


# Resource id, drawing function, size in reference pixels.
ICONS = [
    ("mouse_cursor_01", mouse_cursor, CURSOR_SIZE),
    ("close_icon", close_icon, ICON_SIZE),
    ("confirm_icon", confirm_icon, ICON_SIZE),
    ("plus_icon", plus_icon, ICON_SIZE),
    ("jump_icon", jump_icon, ICON_SIZE),
    ("shoot_icon", shoot_icon, ICON_SIZE),
    ("big_asset.battle_weapon_background", battle_weapon_background, ICON_SIZE),
    ("big_asset.preview_world_icon", preview_world_icon, BIG_ICON_SIZE),
    ("big_asset.preview_music_icon", preview_music_icon, BIG_ICON_SIZE),
    ("big_asset.reward_diamond_bag", reward_diamond_bag, BIG_ICON_SIZE),
    ("big_asset.tutorial_thumb_vuz", tutorial_thumb_vuz, BIG_ICON_SIZE),
    # Harvald the builder hosts create-and-rate.
    ("big_asset.avatar_harvald", tutorial_thumb_vald, BIG_ICON_SIZE),
    ("big_asset.tutorial_thumb_vuve", tutorial_thumb_vuve, BIG_ICON_SIZE),
    ("soft_currency_icon", soft_currency_icon, ICON_SIZE),
    ("hard_currency_icon", hard_currency_icon, ICON_SIZE),
    ("xp_icon", xp_icon, ICON_SIZE),
    # The reward fly-up's rows.
    ("icon_coin_small", soft_currency_icon, ICON_SIZE),
    ("icon_diamond_medium_outlined", hard_currency_icon, ICON_SIZE),
    ("xp_star_small_outlined", xp_icon, ICON_SIZE),
    ("mining_token_icon", mining_token_icon, ICON_SIZE),
    ("mining_chest_icon", mining_chest_icon, ICON_SIZE),
    ("mining_icon_outline", mining_icon_outline, ICON_SIZE),
    ("big_asset.wheel_background", wheel_background, WHEEL_SIZE),
    ("big_asset.wheel_vip_background", wheel_vip_background, WHEEL_SIZE),
    ("big_asset.wheel_normal_quarter", wheel_normal_quarter, WHEEL_SIZE),
    ("big_asset.wheel_vip_quarter", wheel_vip_quarter, WHEEL_SIZE),
    ("big_asset.wheel_dot", wheel_dot, ICON_SIZE),
    ("big_asset.wheel_dot_vip", wheel_dot_vip, ICON_SIZE),
    ("big_asset.tutorial_thumb_vald", tutorial_thumb_vald, BIG_ICON_SIZE),
    ("big_asset.tutorial_thumb_zuded", tutorial_thumb_zuded, BIG_ICON_SIZE),
    ("big_asset.tutorial_thumb_vidor", tutorial_thumb_vidor, BIG_ICON_SIZE),
    ("big_asset.tutorial_thumb_vivero", tutorial_thumb_vivero, BIG_ICON_SIZE),
    ("big_asset.tutorial_thumb_zoriru", tutorial_thumb_zoriru, BIG_ICON_SIZE),
]

# The faces of the news' senders, beside their messages.
ICONS += [
    ("icons.thumb_vuz", tutorial_thumb_vuz, ICON_SIZE),
    ("icons.thumb_zuded", tutorial_thumb_zuded, ICON_SIZE),
    ("icons.thumb_vuve", tutorial_thumb_vuve, ICON_SIZE),
    ("icons.thumb_harvald", tutorial_thumb_vald, ICON_SIZE),
    ("icons.thumb_vidor", tutorial_thumb_vidor, ICON_SIZE),
    ("icons.thumb_vivero", tutorial_thumb_vivero, ICON_SIZE),
    ("icons.thumb_zoriru", tutorial_thumb_zoriru, ICON_SIZE),
    ("icons.thumb_vmr_logo", xp_icon, ICON_SIZE),
]


def _event_disc(ctx, fill: int):
    ctx.arc(32, 32, 28, 0, 2 * math.pi)
    _outlined(ctx, fill)


def winter_sale_motif(ctx):
    """A chunky snowflake: the winter sale's."""
    ctx.save()
    ctx.translate(32, 32)
    for _ in range(6):
        ctx.move_to(0, 0)
        ctx.line_to(0, -20)
        ctx.move_to(0, -12)
        ctx.line_to(-6, -18)
        ctx.move_to(0, -12)
        ctx.line_to(6, -18)
        ctx.rotate(math.pi / 3)
    drawing.colour(ctx, theme.SKY_DEEP)
    ctx.set_line_width(7)
    ctx.set_line_cap(1)
    ctx.stroke_preserve()
    drawing.colour(ctx, theme.WHITE)
    ctx.set_line_width(3.5)
    ctx.stroke()
    ctx.restore()


def walker_week_motif(ctx):
    """A springy leg with its boot: the walker weeks'."""
    ctx.move_to(30, 10)
    for step, x in enumerate((40, 24, 40, 24, 36)):
        ctx.line_to(x, 15 + step * 5)
    drawing.colour(ctx, theme.INK)
    ctx.set_line_width(7)
    ctx.set_line_cap(1)
    ctx.set_line_join(1)
    ctx.stroke_preserve()
    drawing.colour(ctx, theme.SUN)
    ctx.set_line_width(3.5)
    ctx.stroke()
    ctx.arc(30, 10, 5, 0, 2 * math.pi)
    _outlined(ctx, theme.SKY_DEEP, width=3)
    drawing.rounded_rectangle(ctx, 20, 40, 28, 12, 5)
    _outlined(ctx, theme.CORAL)


def sky_week_motif(ctx):
    """A jetpack on two flames: the sky weeks'."""
    for x in (22, 42):
        ctx.move_to(x - 4, 40)
        ctx.line_to(x, 54)
        ctx.line_to(x + 4, 40)
        ctx.close_path()
        _outlined(ctx, theme.CORAL, width=3)
    for x in (18, 36):
        drawing.rounded_rectangle(ctx, x, 14, 10, 28, 5)
        _outlined(ctx, theme.SKY_LIGHT, width=3.5)
    drawing.rounded_rectangle(ctx, 26, 20, 12, 18, 3)
    _outlined(ctx, theme.SKY_DEEP, width=3.5)


def event_icon(fill: int, motif):
    """An event's picture: its motif on a disc of its colour, glossed."""
    def paint(ctx):
        _event_disc(ctx, fill)
        motif(ctx)
        _gloss(ctx, 16, 10, 14, 6)
    return paint


# The events' pictures, as their catalogue rows name them: a disc of the event's colour and its motif.
EVENT_ICONS = [
    ("event.preview.event_winter_sale_icon", theme.SKY_LIGHT, winter_sale_motif),
    ("event.preview.event_walker_week_icon", theme.GRASS, walker_week_motif),
    ("event.preview.event_sky_week_icon", theme.SUN, sky_week_motif),
]
ICONS += [(name, event_icon(fill, motif), BIG_ICON_SIZE) for name, fill, motif in EVENT_ICONS]


def draw(name: str, factor: int):
    for icon_name, painter, size in ICONS:
        if icon_name == name:
            surface, ctx = drawing.canvas(size, size, factor)
            ctx.scale(size / ICON_SIZE, size / ICON_SIZE)
            painter(ctx)
            return surface
    raise KeyError(name)


# The lobby's icons live in a module of their own; they draw with the helpers above.
from compiler.interface.lobby_icons import LOBBY_ICONS  # noqa: E402

ICONS += LOBBY_ICONS

# The toasts' icons and the item previews that toasts show, likewise.
from compiler.interface.toast_icons import TOAST_ICONS  # noqa: E402

ICONS += TOAST_ICONS

# The events to come, drawn with the silhouettes' helper.
from compiler.interface.toast_icons import silhouette  # noqa: E402

def _event_to_come(motif):
    """An event to come: the shape of its motif, dark on a pale disc, so that it stays guessable."""
    shape = silhouette(motif)

    def paint(ctx):
        _event_disc(ctx, theme.PAPER)
        shape(ctx)
    return paint


ICONS += [(name + "_silhouette", _event_to_come(motif), BIG_ICON_SIZE) for name, _, motif in EVENT_ICONS]

# The play scenes' HUD icons, likewise.
from compiler.interface.hud_icons import HUD_ICONS  # noqa: E402

ICONS += HUD_ICONS

# The social actions panel's icons, likewise.
from compiler.interface.pet_icons import PET_ICONS  # noqa: E402

ICONS += PET_ICONS

# The pointers of the hints, likewise.
from compiler.interface.tutorial_art import TUTORIAL_ART  # noqa: E402

ICONS += TUTORIAL_ART

# The content browser's icons, likewise.
from compiler.interface.browser_icons import BROWSER_ICONS  # noqa: E402

ICONS += BROWSER_ICONS

# The menus' tiles, the game modes' previews and the characters' quest buttons, likewise.
from compiler.interface.menu_art import MENU_ICONS  # noqa: E402

ICONS += MENU_ICONS

# The editors' tools and brush sizes, likewise.
from compiler.interface.editor_icons import EDITOR_ICONS  # noqa: E402

ICONS += EDITOR_ICONS

# The photo camera's icons, likewise.
from compiler.interface.camera_icons import CAMERA_ICONS  # noqa: E402

ICONS += CAMERA_ICONS

# The live notices' pictures and the promotions' logos, likewise.
from compiler.interface.notice_icons import NOTICE_ICONS  # noqa: E402

ICONS += NOTICE_ICONS

# The mining bot's help pictures, likewise.
from compiler.interface.mining_icons import MINING_ICONS  # noqa: E402

ICONS += MINING_ICONS
