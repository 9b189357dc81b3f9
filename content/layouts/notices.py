"""The message and question popups, the lock and download notices and the option list: small rounded panels
under a coloured title band. The message and question popups colour their band and background by their style in
code, so the colours here are the normal style's."""
from compiler.interface import builders, theme

NORMAL_TITLE_BAR = 0x47A7FA
NORMAL_BACKGROUND = 0x97C9F3
BAND = 72
MARK_SIZE = 64


def _frame(width: float, height: float, title_key: str = "") -> list:
    """The shared frame: shadow, the coloured background, the title band with the warning mark and the heading."""
    return [
        builders.shadow("popup_shadow", 0, 0, width, height),
        builders.panel("content_background", 0, 0, width, height, NORMAL_BACKGROUND),
        builders.panel("background_top_part", 0, 0, width, BAND + theme.SPACE_M, NORMAL_TITLE_BAR,
                       "flat_background_19"),
        builders.panel("body_paper", theme.SPACE_M, BAND, width - 2 * theme.SPACE_M,
                       height - BAND - theme.SPACE_M, theme.PAPER, "flat_background_11"),
        builders.image("exclamation_mark_background", "flat_composite_background_circle_c_4", theme.SPACE_M,
                       (BAND - MARK_SIZE) / 2 + 2, MARK_SIZE, MARK_SIZE) | {"color": theme.hex_colour(NORMAL_TITLE_BAR)},
        builders.image("exclamation_mark", "exclamation_icon", theme.SPACE_M + 8, (BAND - MARK_SIZE) / 2 + 8,
                       MARK_SIZE - 16, MARK_SIZE - 16),
        builders.heading("title_text", title_key, MARK_SIZE + theme.SPACE_L, (BAND - 46) / 2,
                         width - 2 * (MARK_SIZE + theme.SPACE_L), theme.TITLE_SIZE),
    ]


def _document(name: str, width: float, height: float, children: list) -> dict:
    return {"name": name, "forceWidth": width, "forceHeight": height, "children": children}


def simple_text_popup() -> dict:
    width, height = 560, 360
    button_y = height - theme.SPACE_M - theme.BUTTON_HEIGHT - theme.SPACE_M
    return _document("simple_text_popup", width, height, _frame(width, height) + [
        builders.text("message_text", "", theme.SPACE_XL, BAND + theme.SPACE_M, width - 2 * theme.SPACE_XL,
                      lines=5),
        builders.button("ok_button", "KT_OKAY", (width - theme.BUTTON_MIN_WIDTH) / 2, button_y, role="confirm",
                        icon="confirm_icon"),
    ])


def _question(name: str, width: float, height: float, text_left: float, extra: list) -> dict:
    button_y = height - theme.SPACE_M - theme.BUTTON_HEIGHT - theme.SPACE_M
    text_width = width - text_left - theme.SPACE_XL
    children = _frame(width, height) + extra + [
        builders.text("message_text", "", text_left, BAND + theme.SPACE_M, text_width, lines=5),
        builders.text("html_message_text", "", text_left, BAND + theme.SPACE_M, text_width, lines=5),
    ]
    children += builders.button_row([("cancel_button", "KT_NO", "cancel", "close_icon"),
                                     ("confirm_button", "KT_YES", "confirm", "confirm_icon")], button_y, width)
    return _document(name, width, height, children)


def simple_yes_no_popup() -> dict:
    return _question("simple_yes_no_popup", 560, 360, theme.SPACE_XL, [])


def simple_yes_no_with_icon_popup() -> dict:
    icon = 120
    top = BAND + theme.SPACE_L
    return _question("simple_yes_no_with_icon_popup", 620, 380, theme.SPACE_XL * 2 + icon,
                     [builders.image("icon_image", "empty_background", theme.SPACE_XL, top, icon, icon)])


def not_enough_level() -> dict:
    width, height = 580, 420
    lock = 150
    lock_x = (width - lock) / 2
    button_y = height - theme.SPACE_M - theme.BUTTON_HEIGHT - theme.SPACE_M
    gap = theme.SPACE_M
    row_width = 2 * theme.BUTTON_MIN_WIDTH + gap
    return _document("not_enough_level", width, height, [
        builders.shadow("popup_shadow", 0, 0, width, height),
        builders.panel("content_background", 0, 0, width, height, theme.CREAM),
        builders.panel("title_band", 0, 0, width, BAND + theme.SPACE_M, theme.GRAPE, "flat_background_19"),
        builders.panel("body_paper", theme.SPACE_M, BAND, width - 2 * theme.SPACE_M,
                       height - BAND - theme.SPACE_M, theme.PAPER, "flat_background_11"),
        builders.heading("title_text", "", theme.SPACE_XL, (BAND - 46) / 2, width - 2 * theme.SPACE_XL,
                         theme.TITLE_SIZE),
        builders.image("locked_background", "level_lock_icon_medium", lock_x, BAND + theme.SPACE_S, lock, lock),
        builders.heading("lock_label", "", lock_x, BAND + theme.SPACE_S + lock * 0.52, lock, theme.HEADING_SIZE),
        builders.text("html_message_text", "", theme.SPACE_XL, BAND + lock + theme.SPACE_S,
                      width - 2 * theme.SPACE_XL, lines=2),
        builders.button("okay_button_center", "KT_OKAY", (width - theme.BUTTON_MIN_WIDTH) / 2, button_y,
                        role="confirm", icon="confirm_icon"),
        {"type": "list", "name": "buttons_list", "x": (width - row_width) / 2, "y": button_y, "padding": gap,
         "children": [
             builders.button("okay_button", "KT_OKAY", 0, 0, role="confirm", icon="confirm_icon"),
             builders.button("quests_button", "KT_QUESTS", 0, 0, role="special", icon="quests_icon"),
         ]},
    ])


def not_on_web() -> dict:
    width, height = 600, 430
    picture = 150
    button_y = height - theme.SPACE_M - theme.BUTTON_HEIGHT - theme.SPACE_M
    return _document("not_on_web", width, height, [
        builders.shadow("popup_shadow", 0, 0, width, height),
        builders.panel("content_background", 0, 0, width, height, theme.CREAM),
        builders.panel("title_band", 0, 0, width, BAND + theme.SPACE_M, theme.SKY, "flat_background_19"),
        builders.panel("body_paper", theme.SPACE_M, BAND, width - 2 * theme.SPACE_M,
                       height - BAND - theme.SPACE_M, theme.PAPER, "flat_background_11"),
        builders.heading("title_text", "KT_NOT_ON_WEB_TITLE", theme.SPACE_XL, (BAND - 46) / 2,
                         width - 2 * theme.SPACE_XL, theme.TITLE_SIZE),
        builders.image("content_image", "empty_background", (width - picture) / 2, BAND + theme.SPACE_S, picture,
                       picture),
        builders.text("message_text", "", theme.SPACE_XL, BAND + picture + theme.SPACE_S,
                      width - 2 * theme.SPACE_XL, lines=2),
        builders.button("download_button", "KT_DOWNLOAD", (width - 240) / 2, button_y, width=240, role="primary",
                        icon="download_icon"),
    ])


ROW_WIDTH = 440
ROW_HEIGHT = 60


def drop_down_base_popup() -> dict:
    width, height = 520, 460
    list_top = BAND + theme.SPACE_S
    list_height = height - list_top - theme.SPACE_L
    return _document("drop_down_base_popup", width, height, [
        builders.shadow("popup_shadow", 0, 0, width, height),
        builders.panel("content_background", 0, 0, width, height, theme.CREAM),
        builders.panel("title_band", 0, 0, width, BAND + theme.SPACE_M, theme.SKY, "flat_background_19"),
        builders.panel("body_paper", theme.SPACE_M, BAND, width - 2 * theme.SPACE_M,
                       height - BAND - theme.SPACE_M, theme.PAPER, "flat_background_11"),
        builders.heading("title_text", "", theme.SPACE_XL, (BAND - 46) / 2, width - 2 * theme.SPACE_XL,
                         theme.TITLE_SIZE),
        builders.text("empty_list_legend_text", "", theme.SPACE_XL, list_top + list_height / 2 - 30,
                      width - 2 * theme.SPACE_XL, colour=theme.INK_SOFT, lines=2),
        builders.item_list("item_list", (width - ROW_WIDTH) / 2, list_top, ROW_WIDTH, list_height,
                           "DropDownBaseItemRenderer", cell=drop_down_base_item_renderer()),
    ])


def drop_down_base_item_renderer() -> dict:
    return _document("drop_down_base_item_renderer", ROW_WIDTH, ROW_HEIGHT, [
        builders.panel("row_background", 0, 0, ROW_WIDTH, ROW_HEIGHT - theme.SPACE_S, theme.SKY_LIGHT),
        builders.text("option_text", "", theme.SPACE_M, (ROW_HEIGHT - theme.SPACE_S - 27) / 2,
                      ROW_WIDTH - 2 * theme.SPACE_M, font=theme.BODY_BOLD_FONT),
    ])


def layouts() -> dict:
    return {
        "jsonsprite.simple_text_popup_json_sprite": simple_text_popup(),
        "jsonsprite.simple_yes_no_popup_json_sprite": simple_yes_no_popup(),
        "jsonsprite.simple_yes_no_with_icon_popup_json_sprite": simple_yes_no_with_icon_popup(),
        "jsonsprite.not_enough_level_json_sprite": not_enough_level(),
        "jsonsprite.not_on_web_json_sprite": not_on_web(),
        "jsonsprite.drop_down_base_popup_json_sprite": drop_down_base_popup(),
        "jsonsprite.drop_down_base_item_renderer_json_sprite": drop_down_base_item_renderer(),
    }


# The message popup tells of failures, also of failed loads, so it is in memory from the start; the option list
# builds its rows from their own layout.
ALWAYS_LOADED = ("jsonsprite.simple_text_popup_json_sprite",)
DEPENDENCIES = {
    "jsonsprite.drop_down_base_popup_json_sprite": ["jsonsprite.drop_down_base_item_renderer_json_sprite"],
}
