"""The tooltips of the lobby's display items: a small rounded title panel that pops open above an item while the
player's robot stands near it. The panel stands on the tooltip's anchor: its content grows upwards and to both
sides from the origin, so that it scales open from the point it hangs on."""
from compiler.interface import builders, theme

TITLE_WIDTH = 240
TITLE_HEIGHT = 48
TRIGGER_WIDTH = 280
TRIGGER_HEIGHT = 56


def _title_panel(layout_name: str, width: float, height: float, colour: int) -> dict:
    left = -width / 2
    top = -height
    text_size = theme.BODY_SIZE
    return {
        "name": layout_name,
        "children": [
            builders.container("content_button", 0, 0, [
                builders.shadow("title_shadow", left, top, width, height),
                builders.panel("title_background", left, top, width, height, colour),
                builders.text("title_text", "", left + theme.SPACE_M, top + (height - 28) / 2 - 2,
                              width - 2 * theme.SPACE_M, text_size, theme.WHITE, font=theme.BODY_BOLD_FONT,
                              outline=True) | {"touchable": False},
            ]),
        ],
    }


def layouts() -> dict:
    return {
        "lobby_ui_trigger_tooltip_json_sprite": _title_panel("lobby_ui_trigger_tooltip_layout", TRIGGER_WIDTH,
                                                             TRIGGER_HEIGHT, theme.SKY),
        "lobby_ui_simple_title_tooltip_json_sprite": _title_panel("lobby_ui_simple_title_tooltip_layout",
                                                                  TITLE_WIDTH, TITLE_HEIGHT, theme.GRAPE),
    }
