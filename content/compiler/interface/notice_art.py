"""The art of the notices and loading screens: the warning mark, the lock pictures, the spinner and a few icons, the
game's logo, the sky's clouds and the mine's mouth. Drawn like the other icons: chunky shapes with a dark outline and
a light top, in the palette's colours."""
import math

import cairo

from compiler.interface import drawing, theme

OUTLINE = 5.0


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


def exclamation_icon(ctx, width, height):
    """A white exclamation mark: the warning mark of the message popups."""
    ctx.scale(width / 64, height / 64)
    drawing.rounded_rectangle(ctx, 25, 8, 14, 32, 7)
    _outlined(ctx, theme.WHITE)
    ctx.arc(32, 51, 7, 0, 2 * math.pi)
    _outlined(ctx, theme.WHITE)


def _padlock(ctx, body: int, shackle: int):
    """A padlock in a 128 square: the body leaves room in its middle for the level written over it."""
    ctx.set_line_cap(1)
    for stroke, colour_value in ((22, theme.INK), (12, shackle)):
        ctx.set_line_width(stroke)
        drawing.colour(ctx, colour_value)
        ctx.arc(64, 52, 26, math.pi, 2 * math.pi)
        ctx.move_to(38, 52)
        ctx.line_to(38, 66)
        ctx.move_to(90, 52)
        ctx.line_to(90, 66)
        ctx.stroke()
    drawing.rounded_rectangle(ctx, 20, 58, 88, 62, 16)
    _outlined(ctx, body, width=6)
    drawing.rounded_rectangle(ctx, 20, 106, 88, 14, 8)
    drawing.colour(ctx, drawing.shade(body, 0.8))
    ctx.fill()
    _gloss(ctx, 30, 62, 40, 12, 0.5)


def level_lock_icon_medium(ctx, width, height):
    ctx.scale(width / 128, height / 128)
    _padlock(ctx, theme.SUN, 0xB9C6D8)


def pet_level_lock_icon_medium(ctx, width, height):
    ctx.scale(width / 128, height / 128)
    _padlock(ctx, theme.PINK, 0xB9C6D8)
    # A paw print on the shackle's left shoulder: the pet's lock.
    for dx, dy, radius in ((14, 36, 6), (24, 28, 6), (36, 28, 6), (46, 36, 6)):
        ctx.arc(dx, dy, radius, 0, 2 * math.pi)
        _outlined(ctx, theme.WHITE, width=3)
    ctx.arc(30, 46, 9, 0, 2 * math.pi)
    _outlined(ctx, theme.WHITE, width=3)


def _tick(ctx, fill: int):
    ctx.set_line_cap(1)
    ctx.set_line_join(1)
    for stroke, colour_value in ((17, theme.INK), (10, fill)):
        ctx.set_line_width(stroke)
        drawing.colour(ctx, colour_value)
        ctx.move_to(14, 34)
        ctx.line_to(27, 47)
        ctx.line_to(50, 18)
        ctx.stroke()


def icon_ok_mark(ctx, width, height):
    """A white tick: the terms may be accepted."""
    ctx.scale(width / 64, height / 64)
    _tick(ctx, theme.WHITE)


def icon_ok_mark_deselected(ctx, width, height):
    """A pale grey tick: the box is not ticked yet."""
    ctx.scale(width / 64, height / 64)
    _tick(ctx, 0xC9D2DE)


def icon_lock_background(ctx, width, height):
    """A padlock on a soft round: a feature that the parents did not allow."""
    ctx.scale(width / 128, height / 128)
    ctx.arc(64, 64, 62, 0, 2 * math.pi)
    drawing.colour(ctx, 0xE6ECFA)
    ctx.fill()
    ctx.translate(16, 14)
    ctx.scale(0.75, 0.75)
    _padlock(ctx, theme.GRAPE, 0xB9C6D8)


def quests_icon(ctx, width, height):
    """A gold star: the quests."""
    ctx.scale(width / 64, height / 64)
    points = []
    for index in range(10):
        radius = 26 if index % 2 == 0 else 11
        angle = -math.pi / 2 + index * math.pi / 5
        points.append((32 + radius * math.cos(angle), 34 + radius * math.sin(angle)))
    ctx.move_to(*points[0])
    for point in points[1:]:
        ctx.line_to(*point)
    ctx.close_path()
    _outlined(ctx, theme.GOLD)
    _gloss(ctx, 24, 18, 14, 8)


def download_icon(ctx, width, height):
    """An arrow down into a tray."""
    ctx.scale(width / 64, height / 64)
    ctx.move_to(26, 8)
    ctx.line_to(38, 8)
    ctx.line_to(38, 28)
    ctx.line_to(50, 28)
    ctx.line_to(32, 46)
    ctx.line_to(14, 28)
    ctx.line_to(26, 28)
    ctx.close_path()
    _outlined(ctx, theme.WHITE)
    drawing.rounded_rectangle(ctx, 8, 50, 48, 8, 4)
    _outlined(ctx, theme.WHITE, width=3.5)


def chat_mode_icon(ctx, width, height):
    """A speech bubble with three dots: the chat rooms and homes."""
    ctx.scale(width / 64, height / 64)
    drawing.rounded_rectangle(ctx, 6, 8, 52, 36, 12)
    ctx.move_to(18, 42)
    ctx.line_to(14, 56)
    ctx.line_to(30, 43)
    _outlined(ctx, theme.WHITE)
    for x in (20, 32, 44):
        ctx.arc(x, 26, 4, 0, 2 * math.pi)
        drawing.colour(ctx, theme.SKY)
        ctx.fill()


def loading_spinner_icon(ctx, width, height):
    """Eight dots round a ring, fading behind the brightest: it turns while the game is busy."""
    ctx.scale(width / 64, height / 64)
    for index in range(8):
        angle = index * math.pi / 4
        x = 32 + 22 * math.cos(angle)
        y = 32 + 22 * math.sin(angle)
        ctx.arc(x, y, 6.5, 0, 2 * math.pi)
        drawing.colour(ctx, theme.INK, 0.35 + 0.65 * index / 7)
        ctx.fill()
        ctx.arc(x, y, 4.5, 0, 2 * math.pi)
        drawing.colour(ctx, theme.WHITE, 0.35 + 0.65 * index / 7)
        ctx.fill()


def _cube(ctx, x: float, y: float, size: float, colour_value: int):
    """A voxel seen from above and the front: a light top, a face and a darker side."""
    half = size / 2
    quarter = size / 4
    top = ((x, y + quarter), (x + half, y), (x + size, y + quarter), (x + half, y + half))
    left = ((x, y + quarter), (x + half, y + half), (x + half, y + size), (x, y + size - quarter))
    right = ((x + half, y + half), (x + size, y + quarter), (x + size, y + size - quarter), (x + half, y + size))
    for face, factor in ((top, 1.25), (left, 1.0), (right, 0.75)):
        ctx.move_to(*face[0])
        for point in face[1:]:
            ctx.line_to(*point)
        ctx.close_path()
        _outlined(ctx, drawing.shade(colour_value, factor), width=3)


def loading_screen_logo(ctx, width, height):
    """The game's name in chunky outlined letters over a little stack of voxels."""
    ctx.scale(width / 460, height / 220)
    for x, y, colour_value in ((170, 28, theme.GRASS), (214, 28, theme.SKY), (258, 28, theme.CORAL),
                               (192, 6, theme.SUN), (236, 6, theme.GRAPE)):
        _cube(ctx, x, y, 44, colour_value)
    ctx.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    word = "Tessaloom"
    size = 86
    ctx.set_font_size(size)
    extents = ctx.text_extents(word)
    while extents.width > 460 - 40 and size > 20:
        size -= 2
        ctx.set_font_size(size)
        extents = ctx.text_extents(word)
    x = (460 - extents.width) / 2 - extents.x_bearing
    baseline = 170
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
    gradient = cairo.LinearGradient(0, baseline - 64, 0, baseline)
    gradient.add_color_stop_rgb(0, *theme.channels(theme.GOLD))
    gradient.add_color_stop_rgb(1, *theme.channels(theme.ORANGE))
    ctx.set_source(gradient)
    ctx.fill()


def lobby_title(ctx, width, height):
    """The plaza's name for the first visit's welcome: chunky outlined letters on a ribbon of coloured voxels."""
    _voxel_ribbon_title(ctx, width, height, "The Plaza")


def bit_title(ctx, width, height):
    """The mining bot's name as the mine's training introduces it, in the plaza's lettering."""
    _voxel_ribbon_title(ctx, width, height, "Bit")


def _voxel_ribbon_title(ctx, width, height, word):
    ctx.scale(width / 520, height / 200)
    for index, colour_value in enumerate((theme.CORAL, theme.SUN, theme.GRASS, theme.SKY, theme.GRAPE, theme.PINK)):
        _cube(ctx, 122 + index * 46, 138 + (12 if index % 2 else 0), 40, colour_value)
    ctx.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    size = 92
    ctx.set_font_size(size)
    extents = ctx.text_extents(word)
    while extents.width > 520 - 40 and size > 20:
        size -= 2
        ctx.set_font_size(size)
        extents = ctx.text_extents(word)
    x = (520 - extents.width) / 2 - extents.x_bearing
    baseline = 118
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
    gradient = cairo.LinearGradient(0, baseline - 70, 0, baseline)
    gradient.add_color_stop_rgb(0, *theme.channels(theme.SKY_LIGHT))
    gradient.add_color_stop_rgb(1, *theme.channels(theme.SKY))
    ctx.set_source(gradient)
    ctx.fill()


def ads_loading_bar(ctx, width, height):
    """The filling of an advert's bar: a golden pill with pale diagonal stripes and a shine along its top."""
    radius = height / 2
    drawing.rounded_rectangle(ctx, 0, 0, width, height, radius)
    ctx.save()
    ctx.clip()
    drawing.colour(ctx, theme.SUN)
    ctx.paint()
    stripe = height
    for left in range(-height, int(width) + height, 2 * stripe):
        ctx.move_to(left, height)
        ctx.line_to(left + stripe, height)
        ctx.line_to(left + 2 * stripe, 0)
        ctx.line_to(left + stripe, 0)
        ctx.close_path()
    drawing.colour(ctx, theme.GOLD, 0.8)
    ctx.fill()
    ctx.rectangle(0, height * 0.62, width, height * 0.38)
    drawing.colour(ctx, theme.SUN_DEEP, 0.55)
    ctx.fill()
    ctx.rectangle(0, height * 0.12, width, height * 0.18)
    drawing.colour(ctx, theme.WHITE, 0.45)
    ctx.fill()
    ctx.restore()


def loading_screen_cloud(ctx, width, height):
    """A fluffy cloud with a soft shadowed belly."""
    ctx.scale(width / 240, height / 120)
    puffs = ((62, 72, 36), (112, 54, 46), (166, 66, 38), (200, 82, 24), (38, 86, 22))
    for dx, dy, radius in puffs:
        ctx.arc(dx, dy + 6, radius, 0, 2 * math.pi)
        ctx.new_sub_path()
    ctx.set_source_rgba(0.72, 0.84, 0.95, 1)
    ctx.fill()
    for dx, dy, radius in puffs:
        ctx.arc(dx, dy, radius, 0, 2 * math.pi)
        ctx.new_sub_path()
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.fill()


def loading_screen_mine(ctx, width, height):
    """The mouth of the mine: a rocky arch with timber, rails leading in and crystals in the walls."""
    ctx.scale(width / 300, height / 180)
    ctx.move_to(20, 176)
    ctx.curve_to(10, 40, 290, 40, 280, 176)
    ctx.close_path()
    _outlined(ctx, 0x8A6A4F)
    ctx.move_to(70, 176)
    ctx.curve_to(66, 80, 234, 80, 230, 176)
    ctx.close_path()
    drawing.colour(ctx, 0x2A2036)
    ctx.fill()
    for x in (74, 214):
        drawing.rounded_rectangle(ctx, x, 98, 12, 78, 3)
        _outlined(ctx, 0xC78A48, width=3)
    drawing.rounded_rectangle(ctx, 70, 90, 160, 14, 4)
    _outlined(ctx, 0xC78A48, width=3)
    ctx.set_line_width(4)
    drawing.colour(ctx, 0xB9C6D8)
    ctx.move_to(112, 176)
    ctx.line_to(136, 126)
    ctx.move_to(188, 176)
    ctx.line_to(164, 126)
    ctx.stroke()
    for x, y, colour_value in ((44, 120, theme.SKY), (252, 110, theme.GRAPE), (36, 150, theme.PINK),
                               (260, 150, theme.GRASS)):
        ctx.move_to(x, y - 14)
        ctx.line_to(x + 9, y)
        ctx.line_to(x, y + 14)
        ctx.line_to(x - 9, y)
        ctx.close_path()
        _outlined(ctx, colour_value, width=3)


# Name, size in reference pixels and painter of each picture.
PICTURES = [
    ("exclamation_icon", 64, 64, exclamation_icon),
    ("level_lock_icon_medium", 128, 128, level_lock_icon_medium),
    ("pet_level_lock_icon_medium", 128, 128, pet_level_lock_icon_medium),
    ("quests_icon", 64, 64, quests_icon),
    ("icon_ok_mark", 64, 64, icon_ok_mark),
    ("icon_ok_mark_deselected", 64, 64, icon_ok_mark_deselected),
    ("big_asset.icon_lock_background", 128, 128, icon_lock_background),
    ("download_icon", 64, 64, download_icon),
    ("chat_mode_icon", 64, 64, chat_mode_icon),
    ("loading_spinner_icon", 64, 64, loading_spinner_icon),
    ("spinner", 64, 64, loading_spinner_icon),
    ("big_asset.loading_screen_logo", 460, 220, loading_screen_logo),
    ("big_asset.titles.nexus_text", 520, 200, lobby_title),
    ("big_asset.titles.bit", 520, 200, bit_title),
    ("big_asset.loading_screen_cloud", 240, 120, loading_screen_cloud),
    ("big_asset.loading_screen_mine", 300, 180, loading_screen_mine),
    ("big_asset.ads_loading_bar", 560, 28, ads_loading_bar),
]

from compiler.interface.mine_pictures import MINE_PICTURES  # noqa: E402

PICTURES += MINE_PICTURES


def picture_names() -> list:
    return [name for name, _, _, _ in PICTURES]


def draw(name: str, factor: int):
    for picture_name, width, height, painter in PICTURES:
        if picture_name == name:
            surface, ctx = drawing.canvas(width, height, factor)
            painter(ctx, width, height)
            return surface
    raise KeyError(name)
