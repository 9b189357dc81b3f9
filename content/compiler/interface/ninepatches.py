"""The nine-slice art of the interface, one picture for each name of the client's table of default grids.

Pictures are white, or grey where they should come out darker, so that a layout tints them in any colour of the
palette; art named after a colour is drawn in it. Each picture is as large as its grid needs: the grid's borders
on every side around the stretching centre, so that corners keep their shape at any size.
"""
import math

from compiler.interface import drawing, theme

# The default grids by name, in reference pixels: left border, top border, centre width, centre height. The same
# table is the client's; art drawn for a name fits the grid that the client gives it.
GRIDS = [
    (
        (
            'a_1', 'a_2', 'a_3', 'a_4', 'a_5', 'a_6', 'a_7', 'b_1', 'b_1_stroke', 'flat_composite_button_fill_a_1',
            'flat_composite_button_fill_a_2', 'flat_composite_button_fill_a_3', 'flat_composite_button_fill_a_4',
            'flat_composite_button_fill_a_5', 'flat_composite_button_fill_a_6', 'flat_composite_button_fill_a_7',
            'flat_composite_button_fill_b_1', 'flat_composite_button_inner_a_1', 'flat_composite_button_inner_a_2',
            'flat_composite_button_inner_a_3', 'flat_composite_button_inner_a_4', 'flat_composite_button_inner_a_5',
            'flat_composite_button_inner_a_6', 'flat_composite_button_inner_a_7', 'flat_composite_button_inner_b_1',
            'flat_composite_button_outer_a_1', 'flat_composite_button_outer_a_2', 'flat_composite_button_outer_a_3',
            'flat_composite_button_outer_a_4', 'flat_composite_button_outer_a_5', 'flat_composite_button_outer_a_6',
            'flat_composite_button_outer_a_7', 'flat_composite_button_outer_b_1', 'flat_composite_button_stroke_b_1',
        ),
        (19, 19, 2, 2),
    ),
    (
        (
            'background_input_field_01', 'bar_display_01', 'battle_messages_background', 'empty_background',
            'flat_background_05', 'flat_background_21', 'flat_background_frame_01', 'flat_background_frame_02',
            'flat_background_frame_05', 'vip_currency_display',
        ),
        (8, 8, 4, 4),
    ),
    (
        (
            'background_vip', 'flat_background_03', 'flat_background_frame_03', 'flat_frame_display_front',
            'glare_display_background',
        ),
        (15, 19, 10, 8),
    ),
    (
        (
            'bar_loading_background_01', 'bar_loading_foreground_01', 'bar_loading_foreground_02',
            'bar_loading_foreground_03', 'bar_loading_foreground_04', 'bar_loading_foreground_05',
            'big_asset.create_loading_bar',
        ),
        (16, 17, 8, 6),
    ),
    (('bar_nexus_buttom', 'bar_nexus_top'), (12, 13, 5, 5)),
    (('bar_nexus_loading_asset',), (1, 4, 3, 4)),
    (('bar_quest_buttom', 'bar_quest_top'), (10, 10, 9, 9)),
    (('bar_xp',), (23, 18, 5, 6)),
    (
        (
            'colorpicker_background_01', 'colorpicker_tab_deselected', 'colorpicker_tab_selected', 'highlight_button',
        ),
        (20, 25, 5, 5),
    ),
    (('colorpicker_border', 'colorpicker_border_02'), (25, 20, 3, 3)),
    (('countdown_display',), (16, 39, 28, 5)),
    (('display_mining_bottom',), (10, 5, 2, 2)),
    (('flat_background_01', 'flat_background_13'), (3, 3, 4, 4)),
    (('flat_background_02',), (17, 15, 6, 3)),
    (
        (
            'flat_background_04', 'flat_composite_background_01', 'flat_composite_background_inner_frame_01',
            'flat_composite_background_outer_frame_01',
        ),
        (16, 16, 8, 8),
    ),
    (('flat_background_06', 'flat_round_vip_background'), (6, 6, 3, 3)),
    (('flat_background_07',), (11, 10, 6, 3)),
    (('flat_background_08',), (9, 9, 3, 3)),
    (('flat_background_09',), (15, 2, 2, 2)),
    (('flat_background_10',), (12, 11, 6, 6)),
    (('flat_background_11',), (12, 12, 6, 6)),
    (('flat_background_12',), (16, 4, 6, 3)),
    (('flat_background_15', 'flat_background_frame_16'), (30, 29, 9, 12)),
    (('flat_background_16',), (18, 15, 4, 4)),
    (('flat_background_17', 'flat_background_frame_04'), (10, 7, 1, 1)),
    (
        (
            'flat_background_18', 'flat_background_frame_18', 'flat_background_frame_thin_18',
            'flat_background_shadow_18',
        ),
        (23, 23, 7, 7),
    ),
    (('flat_background_19', 'flat_background_frame_19', 'flat_background_frame_2_19'), (11, 11, 3, 3)),
    (('flat_background_20',), (1, 10, 2, 2)),
    (('flat_background_22',), (2, 2, 2, 2)),
    (('flat_background_23',), (2, 11, 3, 4)),
    (('flat_background_24',), (31, 1, 11, 5)),
    (('flat_background_display_layer_01',), (263, 33, 8, 5)),
    (('flat_background_display_layer_02',), (46, 1, 12, 5)),
    (('flat_background_fill_25', 'flat_background_frame_25'), (15, 15, 10, 10)),
    (('flat_background_frame',), (8, 18, 3, 7)),
    (('flat_background_glow_01', 'flat_background_shadow_03', 'flat_background_shadow_04'), (22, 23, 7, 7)),
    (('flat_background_shadow_05',), (9, 8, 2, 3)),
    (('flat_button_choice_overlay_universal', 'flat_button_choice_overlay_universal_frame'), (20, 108, 10, 10)),
    (('flat_button_round_50_purple',), (27, 27, 6, 6)),
    (('flat_button_square_universal',), (7, 40, 5, 4)),
    (('flat_chat_history', 'flat_chat_input_field'), (14, 16, 12, 8)),
    (
        (
            'flat_composite_background_02', 'flat_composite_background_03', 'flat_composite_background_inner_frame_02',
            'flat_composite_background_inner_frame_03', 'flat_composite_background_outer_frame_02',
            'flat_composite_background_outer_frame_03',
        ),
        (12, 6, 8, 8),
    ),
    (('flat_composite_background_long_01', 'flat_composite_background_long_outer_frame_01'), (15, 15, 4, 4)),
    (('flat_composite_bar_01', 'flat_composite_bar_outer_frame_01', 'flat_composite_bar_shadow_01'), (4, 4, 7, 7)),
    (('flat_dashed_frame',), (26, 30, 13, 12)),
    (('nametag_blue_normal',), (14, 12, 4, 9)),
    (('notification_background',), (15, 15, 12, 12)),
    (('picture_frame',), (29, 33, 15, 15)),
    (('pm_background_fill_state_1', 'pm_background_outline_state_1'), (64, 30, 13, 11)),
    (('pm_background_fill_state_2', 'pm_background_outline_state_2'), (66, 68, 14, 9)),
    (
        (
            'render_background_row_blue', 'render_background_row_blue_02', 'render_background_row_green',
            'render_background_row_green_02', 'render_background_row_yellow',
        ),
        (5, 30, 5, 14),
    ),
    (('score_display_01',), (12, 7, 4, 5)),
    (
        (
            'speech_bubble_blue', 'speech_bubble_green', 'speech_bubble_green_02', 'speech_bubble_purple',
            'speech_bubble_yellow',
        ),
        (16, 14, 8, 12),
    ),
    (('stat_label_background',), (5, 13, 3, 3)),
    (('vertical_move_button', 'vertical_move_down_button'), (18, 18, 6, 6)),
    (('vip_top_bar',), (1, 0, 2, 76)),
]

GRID_OF = {name: grid for names, grid in GRIDS for name in names}
# The stretching centre of a name outside the table (a picture drawn for it only needs some border).
FALLBACK_GRID = (0, 0, 10, 10)
# Pictures with these parts in their names are drawn by the composed-button art instead.
COMPOSED_PREFIXES = ("flat_composite_button_",)
# Composed-button style names stand in the table only for their grid; they name no picture.
STYLE_NAMES = {"a_1", "a_2", "a_3", "a_4", "a_5", "a_6", "a_7", "b_1", "b_1_stroke"}


def picture_names() -> list:
    return sorted(name for name in GRID_OF if name not in STYLE_NAMES and not name.startswith(COMPOSED_PREFIXES))


def picture_size(name: str) -> tuple:
    left, top, width, height = GRID_OF.get(name, FALLBACK_GRID)
    # A border of at least two pixels keeps a rounded corner inside the picture even where the grid gives none.
    horizontal = max(left, 2)
    vertical = max(top, 2)
    return horizontal * 2 + width, vertical * 2 + height


def named_colour(name: str):
    for word, value in theme.NAMED_COLOURS.items():
        if word in name.split("_"):
            return value
    return None


def kind_of(name: str) -> str:
    parts = name.split("_")
    if name == "empty_background":
        return "empty"
    if "shadow" in parts:
        return "shadow"
    if "glow" in parts or "glare" in parts:
        return "glow"
    if "dashed" in parts:
        return "dashed"
    if "speech" in parts:
        return "bubble"
    if "frame" in parts or "outline" in parts or "border" in parts:
        return "ring"
    if "bar" in parts or "nametag" in parts:
        return "pill"
    if "fill" in parts or "display" in parts:
        return "fill"
    return "panel"


def draw(name: str, factor: int):
    """The picture of a name at a resolution, as a cairo surface."""
    width, height = picture_size(name)
    left, top, _, _ = GRID_OF.get(name, FALLBACK_GRID)
    surface, ctx = drawing.canvas(width, height, factor)
    painter = _PAINTERS[kind_of(name)]
    painter(ctx, surface, width, height, max(left, 2), max(top, 2), named_colour(name), factor)
    return surface


def _corner(width, height, left, top) -> float:
    return max(2.0, min(left, top, width / 2, height / 2) * 0.9)


def _face(ctx, face_colour):
    if face_colour is None:
        drawing.grey(ctx, 1.0)
    else:
        drawing.colour(ctx, face_colour)


def _paint_empty(ctx, surface, width, height, left, top, face_colour, factor):
    """Nothing at all: the look of buttons without art and the hit area of sliders."""


def _paint_panel(ctx, surface, width, height, left, top, face_colour, factor):
    """A rounded panel whose lower edge is a darker lip, with a soft light line along its top."""
    radius = _corner(width, height, left, top)
    lip = max(1.5, top * theme.LIP_SHARE)
    drawing.rounded_rectangle(ctx, 0, 0, width, height, radius)
    if face_colour is None:
        drawing.grey(ctx, theme.LIP_GREY)
    else:
        drawing.colour(ctx, drawing.shade(face_colour, 0.72))
    ctx.fill()
    drawing.rounded_rectangle(ctx, 0, 0, width, height - lip, radius)
    _face(ctx, face_colour)
    ctx.fill()
    drawing.rounded_rectangle(ctx, 1.2, 1.0, width - 2.4, min(height - lip, radius * 1.4), radius * 0.9)
    ctx.set_source_rgba(1, 1, 1, 0.35)
    ctx.set_line_width(1.0)
    ctx.stroke()


def _paint_fill(ctx, surface, width, height, left, top, face_colour, factor):
    drawing.rounded_rectangle(ctx, 0, 0, width, height, _corner(width, height, left, top))
    _face(ctx, face_colour)
    ctx.fill()


def _paint_ring(ctx, surface, width, height, left, top, face_colour, factor):
    thickness = max(1.5, min(left, top) * 0.35)
    radius = _corner(width, height, left, top)
    drawing.rounded_rectangle(ctx, thickness / 2, thickness / 2, width - thickness, height - thickness,
                              max(1.0, radius - thickness / 2))
    _face(ctx, face_colour)
    ctx.set_line_width(thickness)
    ctx.stroke()


def _paint_dashed(ctx, surface, width, height, left, top, face_colour, factor):
    thickness = max(2.0, min(left, top) * 0.2)
    radius = _corner(width, height, left, top)
    drawing.rounded_rectangle(ctx, thickness, thickness, width - 2 * thickness, height - 2 * thickness, radius)
    _face(ctx, face_colour)
    ctx.set_line_width(thickness)
    ctx.set_dash([thickness * 2.5, thickness * 1.8])
    ctx.set_line_cap(1)
    ctx.stroke()


def _paint_pill(ctx, surface, width, height, left, top, face_colour, factor):
    """A bar: fully rounded ends, a darker lower half and a light gloss along the top."""
    radius = min(height / 2, left)
    drawing.rounded_rectangle(ctx, 0, 0, width, height, radius)
    if face_colour is None:
        drawing.grey(ctx, theme.LIP_GREY + 0.1)
    else:
        drawing.colour(ctx, drawing.shade(face_colour, 0.8))
    ctx.fill()
    drawing.rounded_rectangle(ctx, 0, 0, width, height * 0.82, radius)
    _face(ctx, face_colour)
    ctx.fill()
    drawing.rounded_rectangle(ctx, radius * 0.5, height * 0.12, width - radius, height * 0.22, height * 0.11)
    ctx.set_source_rgba(1, 1, 1, 0.45)
    ctx.fill()


def _paint_soft(ctx, surface, width, height, left, top, alpha, factor):
    inset = min(left, top) * 0.45
    radius = _corner(width, height, left, top)
    drawing.rounded_rectangle(ctx, inset, inset, width - 2 * inset, height - 2 * inset, radius)
    drawing.grey(ctx, 1.0, alpha)
    ctx.fill()
    drawing.soft_blur(surface, inset * factor)


def _paint_shadow(ctx, surface, width, height, left, top, face_colour, factor):
    """A soft shadow, white so that a layout darkens it with its own colour."""
    _paint_soft(ctx, surface, width, height, left, top, 0.55, factor)


def _paint_glow(ctx, surface, width, height, left, top, face_colour, factor):
    _paint_soft(ctx, surface, width, height, left, top, 0.85, factor)


def _paint_bubble(ctx, surface, width, height, left, top, face_colour, factor):
    """A speech bubble: a rounded body with a darker rim; the tail is a separate picture over its lower edge."""
    radius = _corner(width, height, left, top)
    drawing.rounded_rectangle(ctx, 0, 0, width, height, radius)
    drawing.colour(ctx, drawing.shade(face_colour or theme.PAPER, 0.7))
    ctx.fill()
    drawing.rounded_rectangle(ctx, 2, 2, width - 4, height - 5, max(1.0, radius - 2))
    drawing.colour(ctx, drawing.shade(face_colour or theme.PAPER, 1.55))
    ctx.fill()


_PAINTERS = {
    "empty": _paint_empty,
    "panel": _paint_panel,
    "fill": _paint_fill,
    "ring": _paint_ring,
    "dashed": _paint_dashed,
    "pill": _paint_pill,
    "shadow": _paint_shadow,
    "glow": _paint_glow,
    "bubble": _paint_bubble,
}
