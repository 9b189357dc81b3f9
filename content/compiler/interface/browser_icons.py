"""The content browser's icons: its tabs (new, best, friends, mine, search, all, VIP, diamonds), likes, comments,
plays, share, best times, the create tile, the online dot, the prices' coins and diamonds at the tiles' sizes, and
the friendly picture that stands in for one that could not be loaded."""
import math

from compiler.interface import drawing, theme
from compiler.interface.icons import ICON_SIZE, BIG_ICON_SIZE, _gloss, _outlined, confirm_icon, hard_currency_icon, \
    soft_currency_icon, xp_icon
from compiler.interface.lobby_icons import globe_icon, robot_icon, vip_icon
from compiler.interface.login_art import palette_icon
from compiler.interface.menu_art import share as share_icon
from compiler.interface.toast_icons import stopwatch_icon


def _star_path(ctx, cx: float, cy: float, outer: float, inner: float, points: int = 5):
    for point in range(points * 2):
        angle = -math.pi / 2 + point * math.pi / points
        radius = outer if point % 2 == 0 else inner
        x, y = cx + radius * math.cos(angle), cy + radius * math.sin(angle)
        ctx.line_to(x, y) if point else ctx.move_to(x, y)
    ctx.close_path()


def _heart_path(ctx, cx: float, cy: float, size: float):
    ctx.move_to(cx, cy + size * 0.42)
    ctx.curve_to(cx - size * 0.9, cy - size * 0.2, cx - size * 0.45, cy - size * 0.85, cx, cy - size * 0.35)
    ctx.curve_to(cx + size * 0.45, cy - size * 0.85, cx + size * 0.9, cy - size * 0.2, cx, cy + size * 0.42)
    ctx.close_path()


def like_icon(ctx):
    """A red heart: the likes of a creation."""
    _heart_path(ctx, 32, 34, 30)
    _outlined(ctx, theme.CORAL)
    _gloss(ctx, 16, 18, 12, 9)


def comment_icon(ctx):
    """A speech bubble: the comments of a creation."""
    drawing.rounded_rectangle(ctx, 8, 10, 48, 34, 12)
    ctx.move_to(18, 42)
    ctx.line_to(14, 56)
    ctx.line_to(30, 43)
    _outlined(ctx, theme.SKY)
    for x in (22, 32, 42):
        ctx.arc(x, 27, 3.5, 0, 2 * math.pi)
        drawing.colour(ctx, theme.WHITE)
        ctx.fill()


def respawn_points_icon(ctx):
    """A flag on a white disc with an arrow turning round it: a parkour world whose runs start again at the last flag
    reached."""
    ctx.arc(32, 32, 27, 0, 2 * math.pi)
    _outlined(ctx, theme.WHITE)
    # The arrow round the flag, open at the top right, with its head there.
    ctx.set_line_cap(1)
    ctx.arc(32, 32, 20, -math.pi * 0.3, math.pi * 1.35)
    drawing.colour(ctx, theme.SKY_DEEP)
    ctx.set_line_width(4)
    ctx.stroke()
    head_x, head_y = 32 + 20 * math.cos(-math.pi * 0.3), 32 + 20 * math.sin(-math.pi * 0.3)
    ctx.move_to(head_x + 7, head_y - 3)
    ctx.line_to(head_x - 1, head_y + 8)
    ctx.line_to(head_x - 6, head_y - 5)
    ctx.close_path()
    ctx.fill()
    # The pole and its flag.
    ctx.move_to(27, 44)
    ctx.line_to(27, 19)
    drawing.colour(ctx, theme.INK)
    ctx.set_line_width(3.5)
    ctx.stroke()
    ctx.move_to(28, 19)
    ctx.line_to(42, 24)
    ctx.line_to(28, 30)
    ctx.close_path()
    _outlined(ctx, theme.CORAL, width=2.5)


def plays_icon(ctx):
    """A green play arrow in a circle: how often a world was played."""
    ctx.arc(32, 32, 24, 0, 2 * math.pi)
    _outlined(ctx, theme.GRASS)
    ctx.move_to(26, 20)
    ctx.line_to(44, 32)
    ctx.line_to(26, 44)
    ctx.close_path()
    drawing.colour(ctx, theme.WHITE)
    ctx.fill()


def new_tab_icon(ctx):
    """A sparkling star: what is new."""
    _star_path(ctx, 32, 33, 26, 12)
    _outlined(ctx, theme.SUN)
    _gloss(ctx, 22, 18, 10, 7)


def top_tab_icon(ctx):
    """A trophy: the best."""
    ctx.move_to(16, 12)
    ctx.line_to(48, 12)
    ctx.curve_to(48, 34, 40, 40, 32, 40)
    ctx.curve_to(24, 40, 16, 34, 16, 12)
    ctx.close_path()
    _outlined(ctx, theme.GOLD)
    drawing.rounded_rectangle(ctx, 22, 44, 20, 10, 3)
    _outlined(ctx, theme.GOLD_DEEP)
    _gloss(ctx, 22, 16, 8, 10)


def friends_tab_icon(ctx):
    """Two smiling heads: friends."""
    for cx, colour_value in ((22, theme.SKY), (42, theme.GRASS)):
        ctx.arc(cx, 26, 11, 0, 2 * math.pi)
        _outlined(ctx, colour_value)
        ctx.arc(cx, 54, 16, math.pi, 2 * math.pi)
        ctx.close_path()
        _outlined(ctx, colour_value)


def mine_tab_icon(ctx):
    """A house with a heart: the player's own."""
    ctx.move_to(10, 30)
    ctx.line_to(32, 10)
    ctx.line_to(54, 30)
    ctx.line_to(48, 30)
    ctx.line_to(48, 54)
    ctx.line_to(16, 54)
    ctx.line_to(16, 30)
    ctx.close_path()
    _outlined(ctx, theme.ORANGE)
    _heart_path(ctx, 32, 40, 14)
    drawing.colour(ctx, theme.WHITE)
    ctx.fill()


def search_icon(ctx):
    """A magnifying glass."""
    ctx.set_line_cap(1)
    for stroke, colour_value in ((16, theme.INK), (9, theme.SUN_DEEP)):
        ctx.set_line_width(stroke)
        drawing.colour(ctx, colour_value)
        ctx.move_to(38, 38)
        ctx.line_to(54, 54)
        ctx.stroke()
    ctx.arc(27, 27, 17, 0, 2 * math.pi)
    _outlined(ctx, theme.SKY_LIGHT)
    _gloss(ctx, 17, 17, 10, 8)


def all_tab_icon(ctx):
    """Four coloured squares: everything."""
    for index, colour_value in enumerate((theme.CORAL, theme.SKY, theme.GRASS, theme.SUN)):
        x = 10 + (index % 2) * 24
        y = 10 + (index // 2) * 24
        drawing.rounded_rectangle(ctx, x, y, 20, 20, 5)
        _outlined(ctx, colour_value, width=4)


def diamond_tab_icon(ctx):
    hard_currency_icon(ctx)


def create_icon(ctx):
    """A big white plus on green: make something new."""
    ctx.arc(32, 32, 26, 0, 2 * math.pi)
    _outlined(ctx, theme.GRASS)
    ctx.set_line_cap(1)
    ctx.set_line_width(9)
    drawing.colour(ctx, theme.WHITE)
    ctx.move_to(32, 18)
    ctx.line_to(32, 46)
    ctx.move_to(18, 32)
    ctx.line_to(46, 32)
    ctx.stroke()


def online_dot(ctx):
    """The green dot of a player who is online."""
    ctx.arc(32, 32, 20, 0, 2 * math.pi)
    _outlined(ctx, theme.GRASS, width=6)
    _gloss(ctx, 22, 20, 10, 7)


def offline_dot(ctx):
    """The grey dot of a player who is away."""
    ctx.arc(32, 32, 20, 0, 2 * math.pi)
    _outlined(ctx, 0xB7C3D0, width=6)


def missing_asset(ctx):
    """A cheerful box with a question mark, for a picture that could not be had."""
    drawing.rounded_rectangle(ctx, 8, 8, 48, 48, 10)
    _outlined(ctx, theme.SKY_LIGHT)
    ctx.select_font_face("DejaVu Sans", 0, 1)
    ctx.set_font_size(34)
    extents = ctx.text_extents("?")
    ctx.move_to(32 - extents.width / 2 - extents.x_bearing, 32 - extents.height / 2 - extents.y_bearing)
    drawing.colour(ctx, theme.SKY_DEEP)
    ctx.show_text("?")


def colour_picker_icon(ctx):
    """A painter's palette: an item that the player can colour."""
    palette_icon(ctx, ICON_SIZE, ICON_SIZE)


BROWSER_ICONS = [
    ("like_icon", like_icon, ICON_SIZE),
    ("comment_icon", comment_icon, ICON_SIZE),
    ("plays_icon", plays_icon, ICON_SIZE),
    ("search_icon", search_icon, ICON_SIZE),
    ("create_icon", create_icon, BIG_ICON_SIZE),
    ("online_icon", online_dot, ICON_SIZE),
    ("offline_icon", offline_dot, ICON_SIZE),
    ("missing_asset", missing_asset, BIG_ICON_SIZE),
    ("icon_coin_medium", soft_currency_icon, ICON_SIZE),
    ("icon_diamond_medium", hard_currency_icon, ICON_SIZE),
    ("big_asset.icon_coin_big", soft_currency_icon, BIG_ICON_SIZE),
    ("big_asset.icon_diamond_big", hard_currency_icon, BIG_ICON_SIZE),
    ("browser.tab.new", new_tab_icon, ICON_SIZE),
    ("browser.tab.top", top_tab_icon, ICON_SIZE),
    ("browser.tab.friends", friends_tab_icon, ICON_SIZE),
    ("browser.tab.mine", mine_tab_icon, ICON_SIZE),
    ("browser.tab.search", search_icon, ICON_SIZE),
    ("browser.tab.all", all_tab_icon, ICON_SIZE),
    ("browser.tab.vip", vip_icon, ICON_SIZE),
    ("browser.tab.diamond", diamond_tab_icon, ICON_SIZE),
    ("browser.tab.robots", robot_icon, ICON_SIZE),
    ("browser.tab.met", globe_icon, ICON_SIZE),
    # The detail popup of a creation: what it earned, and the select button's two states.
    ("big_asset.like_it_icon_01", like_icon, BIG_ICON_SIZE),
    ("game_icon", plays_icon, ICON_SIZE),
    ("icon_xp_flat_small", xp_icon, ICON_SIZE),
    ("icon_coin_flat_small", soft_currency_icon, ICON_SIZE),
    ("selected_icon_01", robot_icon, ICON_SIZE),
    ("selected_icon_02", confirm_icon, ICON_SIZE),
    ("color_picker_icon_01", colour_picker_icon, ICON_SIZE),
    # What a pet has earned: the times it was petted or played with.
    ("heart_icon_02", like_icon, ICON_SIZE),
    # The detail popup's actions that show as icons alone, so that an own creation's row fits under its preview.
    ("share_icon", share_icon, ICON_SIZE),
    ("stopwatch_icon", stopwatch_icon, ICON_SIZE),
    # A parkour world's badge over its preview: runs start again at the last flag reached.
    ("respawn_points_icon", respawn_points_icon, ICON_SIZE),
]
