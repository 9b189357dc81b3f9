"""The icons of the lobby's HUD, its chat and the characters' name tags, in the same chunky style as the others."""
import math

from compiler.interface import drawing, theme
from compiler.interface.icons import ICON_SIZE, _gloss, _outlined


def _round_rect(ctx, x, y, w, h, r):
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 1.5 * math.pi)
    ctx.close_path()


def explore_icon(ctx):
    """A compass with a red and white needle."""
    ctx.arc(32, 32, 24, 0, 2 * math.pi)
    _outlined(ctx, theme.CREAM)
    ctx.move_to(32, 12)
    ctx.line_to(39, 32)
    ctx.line_to(25, 32)
    ctx.close_path()
    _outlined(ctx, theme.CORAL, width=3)
    ctx.move_to(32, 52)
    ctx.line_to(39, 32)
    ctx.line_to(25, 32)
    ctx.close_path()
    _outlined(ctx, theme.WHITE, width=3)
    _gloss(ctx, 18, 14, 14, 6)


def play_icon(ctx):
    """A fat play triangle."""
    ctx.move_to(20, 12)
    ctx.line_to(52, 32)
    ctx.line_to(20, 52)
    ctx.close_path()
    _outlined(ctx, theme.WHITE)
    _gloss(ctx, 22, 20, 10, 8)


def build_icon(ctx):
    """A hammer over a block."""
    _round_rect(ctx, 10, 34, 24, 20, 3)
    _outlined(ctx, theme.ORANGE)
    ctx.save()
    ctx.translate(38, 28)
    ctx.rotate(-0.7)
    _round_rect(ctx, -4, -4, 8, 30, 2)
    _outlined(ctx, theme.CREAM_DEEP)
    _round_rect(ctx, -13, -12, 26, 12, 3)
    _outlined(ctx, theme.INK_SOFT)
    ctx.restore()


def shop_icon(ctx):
    """A shopping bag with two handles."""
    ctx.set_line_width(6)
    drawing.colour(ctx, theme.INK)
    ctx.arc(32, 24, 10, math.pi, 2 * math.pi)
    ctx.stroke()
    _round_rect(ctx, 12, 22, 40, 32, 5)
    _outlined(ctx, theme.GRAPE)
    _gloss(ctx, 18, 26, 14, 6)


def menu_icon(ctx):
    """Three rounded bars."""
    for y in (16, 30, 44):
        _round_rect(ctx, 12, y, 40, 8, 4)
        _outlined(ctx, theme.WHITE, width=4)


def options_icon(ctx):
    """A cog wheel."""
    teeth = 8
    for index in range(teeth):
        angle = index * 2 * math.pi / teeth
        ctx.save()
        ctx.translate(32, 32)
        ctx.rotate(angle)
        _round_rect(ctx, -5, -26, 10, 12, 2)
        _outlined(ctx, theme.WHITE, width=4)
        ctx.restore()
    ctx.arc(32, 32, 17, 0, 2 * math.pi)
    _outlined(ctx, theme.WHITE)
    ctx.arc(32, 32, 7, 0, 2 * math.pi)
    _outlined(ctx, theme.SKY_DEEP, width=3)


def chat_icon(ctx):
    """A speech bubble with three dots."""
    _round_rect(ctx, 8, 12, 48, 32, 10)
    ctx.move_to(18, 42)
    ctx.line_to(14, 54)
    ctx.line_to(28, 44)
    _outlined(ctx, theme.WHITE)
    drawing.colour(ctx, theme.INK)
    for x in (22, 32, 42):
        ctx.arc(x, 28, 3.5, 0, 2 * math.pi)
        ctx.fill()


def send_icon(ctx):
    """A paper plane."""
    ctx.move_to(8, 30)
    ctx.line_to(56, 10)
    ctx.line_to(40, 54)
    ctx.line_to(30, 36)
    ctx.close_path()
    _outlined(ctx, theme.WHITE)
    ctx.move_to(30, 36)
    ctx.line_to(56, 10)
    drawing.colour(ctx, theme.INK)
    ctx.set_line_width(3)
    ctx.stroke()


def _arrow(ctx, pointing_right: bool):
    ctx.save()
    if not pointing_right:
        ctx.translate(ICON_SIZE, 0)
        ctx.scale(-1, 1)
    ctx.move_to(14, 24)
    ctx.line_to(34, 24)
    ctx.line_to(34, 12)
    ctx.line_to(54, 32)
    ctx.line_to(34, 52)
    ctx.line_to(34, 40)
    ctx.line_to(14, 40)
    ctx.close_path()
    _outlined(ctx, theme.WHITE)
    ctx.restore()


def arrow_right_icon(ctx):
    _arrow(ctx, True)


def arrow_left_icon(ctx):
    _arrow(ctx, False)


def arrow_up_down_icon(ctx):
    """A double-headed arrow standing upright: the control that moves a placement up and down."""
    ctx.move_to(32, 6)
    ctx.line_to(50, 24)
    ctx.line_to(38, 24)
    ctx.line_to(38, 40)
    ctx.line_to(50, 40)
    ctx.line_to(32, 58)
    ctx.line_to(14, 40)
    ctx.line_to(26, 40)
    ctx.line_to(26, 24)
    ctx.line_to(14, 24)
    ctx.close_path()
    _outlined(ctx, theme.WHITE)


def robot_icon(ctx):
    """A little robot head: the edit-robot button."""
    _round_rect(ctx, 12, 16, 40, 34, 8)
    _outlined(ctx, theme.SKY)
    for x in (24, 40):
        ctx.arc(x, 32, 5, 0, 2 * math.pi)
        _outlined(ctx, theme.WHITE, width=3)
    ctx.move_to(32, 16)
    ctx.line_to(32, 8)
    drawing.colour(ctx, theme.INK)
    ctx.set_line_width(4)
    ctx.stroke()
    ctx.arc(32, 7, 4, 0, 2 * math.pi)
    _outlined(ctx, theme.CORAL, width=3)


def sparkle_off_icon(ctx):
    """A sparkle crossed out: clear the effects on the own robot."""
    ctx.move_to(32, 8)
    for index in range(1, 8):
        radius = 24 if index % 2 == 0 else 9
        angle = -math.pi / 2 + index * math.pi / 4
        ctx.line_to(32 + radius * math.cos(angle), 32 + radius * math.sin(angle))
    ctx.close_path()
    _outlined(ctx, theme.GOLD)
    ctx.set_line_cap(1)
    for stroke, colour_value in ((12, theme.INK), (6, theme.CORAL)):
        ctx.set_line_width(stroke)
        drawing.colour(ctx, colour_value)
        ctx.move_to(12, 12)
        ctx.line_to(52, 52)
        ctx.stroke()


def globe_icon(ctx):
    ctx.arc(32, 32, 22, 0, 2 * math.pi)
    _outlined(ctx, theme.SKY)
    drawing.colour(ctx, theme.GRASS)
    ctx.arc(26, 26, 8, 0, 2 * math.pi)
    ctx.fill()
    ctx.arc(40, 40, 6, 0, 2 * math.pi)
    ctx.fill()
    _gloss(ctx, 20, 14, 14, 6)


def vip_icon(ctx):
    """A golden crown."""
    ctx.move_to(10, 46)
    ctx.line_to(12, 18)
    ctx.line_to(24, 32)
    ctx.line_to(32, 14)
    ctx.line_to(40, 32)
    ctx.line_to(52, 18)
    ctx.line_to(54, 46)
    ctx.close_path()
    _outlined(ctx, theme.GOLD)
    _gloss(ctx, 18, 32, 14, 5)


def craft_icon(ctx):
    """A sparkling gem: collecting and crafting."""
    ctx.move_to(32, 10)
    ctx.line_to(52, 28)
    ctx.line_to(32, 54)
    ctx.line_to(12, 28)
    ctx.close_path()
    _outlined(ctx, theme.GRASS)
    _gloss(ctx, 22, 18, 14, 7)


def report_icon(ctx):
    """A shield: playing safely."""
    ctx.move_to(32, 8)
    ctx.line_to(52, 16)
    ctx.curve_to(52, 36, 44, 48, 32, 56)
    ctx.curve_to(20, 48, 12, 36, 12, 16)
    ctx.close_path()
    _outlined(ctx, theme.GRASS)
    drawing.colour(ctx, theme.WHITE)
    ctx.rectangle(29, 20, 6, 24)
    ctx.rectangle(20, 29, 24, 6)
    ctx.fill()


def friends_icon(ctx):
    """Two friendly heads side by side, the front one a little bigger."""
    for cx, cy, head, body in ((40, 24, 9, 15), (24, 28, 11, 18)):
        ctx.new_sub_path()
        ctx.arc(cx, cy, head, 0, 2 * math.pi)
        ctx.new_sub_path()
        ctx.arc(cx, cy + head + body + 2, body, math.pi, 2 * math.pi)
        ctx.close_path()
        _outlined(ctx, theme.WHITE)


def bubble_tail(ctx):
    """The cream tail on top of a bubble, pointing up at whom it is about."""
    ctx.move_to(4, 62)
    ctx.line_to(32, 6)
    ctx.line_to(60, 62)
    ctx.close_path()
    drawing.colour(ctx, theme.CREAM)
    ctx.fill()


def flag_placeholder(ctx):
    _round_rect(ctx, 8, 16, 48, 32, 4)
    _outlined(ctx, theme.WHITE, width=3)


def quest_battle_icon(ctx):
    """A target of coral and white rings: the battle quests."""
    for radius, colour in ((24, theme.CORAL), (16, theme.WHITE), (8, theme.CORAL)):
        ctx.arc(32, 32, radius, 0, 2 * math.pi)
        _outlined(ctx, colour, width=3)
    _gloss(ctx, 18, 14, 12, 5)


def quest_parkour_icon(ctx):
    """A finish flag on its pole: the parkour quests."""
    _round_rect(ctx, 14, 8, 6, 48, 3)
    _outlined(ctx, theme.CREAM_DEEP, width=3)
    ctx.move_to(20, 10)
    ctx.line_to(52, 18)
    ctx.line_to(20, 30)
    ctx.close_path()
    _outlined(ctx, theme.CORAL)
    _gloss(ctx, 24, 14, 10, 4)


LOBBY_ICONS = [
    ("explore_icon", explore_icon, ICON_SIZE),
    ("play_icon", play_icon, ICON_SIZE),
    ("build_icon", build_icon, ICON_SIZE),
    ("shop_icon", shop_icon, ICON_SIZE),
    ("menu_icon", menu_icon, ICON_SIZE),
    ("options_icon", options_icon, ICON_SIZE),
    ("chat_icon", chat_icon, ICON_SIZE),
    ("friends_icon", friends_icon, ICON_SIZE),
    ("icon_quest_world", build_icon, ICON_SIZE),
    ("icon_quest_battle", quest_battle_icon, ICON_SIZE),
    ("icon_quest_parkour", quest_parkour_icon, ICON_SIZE),
    ("icon_quest_friends", friends_icon, ICON_SIZE),
    ("icon_quest_kestrimo", robot_icon, ICON_SIZE),
    ("icon_quest_gadget", options_icon, ICON_SIZE),
    ("activity_bubble_tail", bubble_tail, ICON_SIZE),
    ("send_icon", send_icon, ICON_SIZE),
    ("arrow_right_icon", arrow_right_icon, ICON_SIZE),
    ("arrow_left_icon", arrow_left_icon, ICON_SIZE),
    ("arrow_up_down_icon", arrow_up_down_icon, ICON_SIZE),
    ("robot_icon", robot_icon, ICON_SIZE),
    ("sparkle_off_icon", sparkle_off_icon, ICON_SIZE),
    ("tooltip_icon_play", play_icon, ICON_SIZE),
    ("tooltip_icon_build", build_icon, ICON_SIZE),
    ("tooltip_icon_globe", globe_icon, ICON_SIZE),
    ("tooltip_icon_shop", shop_icon, ICON_SIZE),
    ("tooltip_icon_vip", vip_icon, ICON_SIZE),
    ("tooltip_icon_craft", craft_icon, ICON_SIZE),
    ("tooltip_icon_report", report_icon, ICON_SIZE),
    # A character whose code has no icon of its own: one to talk to.
    ("tooltip_icon_talk", chat_icon, ICON_SIZE),
]
