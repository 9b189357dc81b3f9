"""The popup that lists the effects on the player's robot, each with the time it has left and a button that clears
it, or a friendly line when there is none."""
from compiler.interface import builders, theme

POPUP_WIDTH = 600
LIST_TOP = 48
LIST_HEIGHT = 264
LIST_WIDTH = POPUP_WIDTH - 4 * theme.SPACE_M
# The list keeps its padding on both sides of a row.
ROW_WIDTH = LIST_WIDTH - 2 * theme.SPACE_S
ROW_HEIGHT = 80
ICON = 56
CLEAR_WIDTH = 150
CLEAR_HEIGHT = 52


def _popup_height() -> int:
    """The title band, the hint, the list and the bottom margin."""
    return theme.POPUP_TITLE_HEIGHT + LIST_TOP + LIST_HEIGHT + 2 * theme.SPACE_M


def clearing_popup() -> dict:
    width, height = POPUP_WIDTH, _popup_height()
    inner = width - 2 * theme.SPACE_M
    content = [
        builders.container("effects_state", 0, 0, [
            builders.text("effects_hint", "KT_SOCIAL_CLEAR_HINT", theme.SPACE_M, theme.SPACE_S,
                          inner - 2 * theme.SPACE_M, theme.SMALL_SIZE, theme.INK_SOFT),
            builders.item_list("item_list", theme.SPACE_M, LIST_TOP, LIST_WIDTH, LIST_HEIGHT,
                               "ZozozaVadmsClearingItemRenderer"),
        ]),
        builders.container("no_effects_state", 0, 0, [
            builders.image("no_effects_icon", "sparkle_off_icon", (inner - 96) / 2, 48, 96, 96),
            builders.text("no_effects_text", "KT_SOCIAL_CLEAR_EMPTY", theme.SPACE_L, 168, inner - 2 * theme.SPACE_L,
                          lines=2),
        ]),
    ]
    return builders.popup_frame("zozoza_vadms_clearing_popup", width, height, "KT_SOCIAL_CLEAR_TITLE", content,
                                theme.GRAPE)


def clearing_item() -> dict:
    """A row: the social item's picture, its name and time left, and the clear button."""
    width, height = ROW_WIDTH, ROW_HEIGHT
    panel_height = height - theme.SPACE_S
    text_left = theme.SPACE_M + ICON + theme.SPACE_M
    text_width = width - text_left - CLEAR_WIDTH - 2 * theme.SPACE_M
    return {"name": "zozoza_vadms_clearing_item", "forceWidth": width, "forceHeight": height, "children": [
        builders.panel("effect_background", 0, 0, width, panel_height, theme.CREAM),
        {"type": "image", "name": "effect_icon", "x": theme.SPACE_M, "y": (panel_height - ICON) / 2,
         "forceWidth": ICON, "forceHeight": ICON},
        builders.text("effect_name", "", text_left, 10, text_width, align="left", font=theme.BODY_BOLD_FONT),
        builders.text("effect_time_left", "", text_left, 40, text_width, theme.SMALL_SIZE, theme.INK_SOFT,
                      align="left"),
        builders.button("clear_button", "KT_SOCIAL_CLEAR_BUTTON", width - CLEAR_WIDTH - theme.SPACE_M,
                        (panel_height - CLEAR_HEIGHT) / 2, CLEAR_WIDTH, CLEAR_HEIGHT, role="warm",
                        size=theme.BODY_SIZE + 2),
    ]}


def layouts() -> dict:
    return {
        "jsonsprite.socialitems.zozoza_vadms_clearing_popup_json_sprite": clearing_popup(),
        "jsonsprite.socialitems.zozoza_vadms_clearing_item_json_sprite": clearing_item(),
    }


DEPENDENCIES = {
    "jsonsprite.socialitems.zozoza_vadms_clearing_popup_json_sprite": [
        "jsonsprite.socialitems.zozoza_vadms_clearing_item_json_sprite"],
}
