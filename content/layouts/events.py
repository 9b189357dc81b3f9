"""The events popup: the timed events that run or are to come, each a row in its event's colour with its time."""
from compiler.interface import builders, theme

WIDTH = 720
HEIGHT = 560
LIST_WIDTH = WIDTH - 4 * theme.SPACE_M - 24
LIST_HEIGHT = HEIGHT - theme.POPUP_TITLE_HEIGHT - 3 * theme.SPACE_M
ROW_HEIGHT = 150
ICON = 88
BUTTON_WIDTH = 160
BUTTON_HEIGHT = 52
TEXT_X = ICON + 2 * theme.SPACE_M
TEXT_WIDTH = LIST_WIDTH - TEXT_X - BUTTON_WIDTH - 2 * theme.SPACE_M


def events_popup() -> dict:
    content = [
        builders.item_list("events_list", theme.SPACE_M, theme.SPACE_M, LIST_WIDTH, LIST_HEIGHT, "EventItemRenderer",
                           cell=event_item()),
        builders.scroll_bar("events_scroll_bar", theme.SPACE_M + LIST_WIDTH + theme.SPACE_S, theme.SPACE_M,
                            LIST_HEIGHT),
        builders.text("no_events_legend", "KT_EVENTS_NONE", theme.SPACE_M, LIST_HEIGHT / 2 - 20, LIST_WIDTH,
                      theme.BODY_SIZE, theme.INK_SOFT, lines=2) | {"visible": False},
    ]
    return builders.popup_frame("events_popup", WIDTH, HEIGHT, "KT_EVENTS_TITLE", content, theme.GRAPE)


def event_item() -> dict:
    """An event: a band in its colour, its picture, title, text and time, and the button that leads to it."""
    inner = ROW_HEIGHT - theme.SPACE_S
    return {"name": "event_item", "forceWidth": LIST_WIDTH, "forceHeight": ROW_HEIGHT, "children": [
        builders.panel("event_band", 0, 0, LIST_WIDTH, inner, theme.SKY),
        builders.panel("event_paper", TEXT_X - theme.SPACE_S, theme.SPACE_S, LIST_WIDTH - TEXT_X,
                       inner - 2 * theme.SPACE_S, theme.CREAM, "flat_background_11"),
        builders.image("event_icon", "empty_background", theme.SPACE_M, (inner - ICON) / 2, ICON, ICON),
        builders.text("event_title", "", TEXT_X, 14, TEXT_WIDTH, theme.BODY_SIZE + 2, theme.INK, align="left",
                      font=theme.BODY_BOLD_FONT),
        builders.text("event_text", "", TEXT_X, 46, TEXT_WIDTH, theme.SMALL_SIZE, theme.INK_SOFT, align="left",
                      lines=2),
        builders.text("event_time", "", TEXT_X, inner - 40, TEXT_WIDTH, theme.SMALL_SIZE + 1, theme.SKY_DEEP,
                      align="left", font=theme.BODY_BOLD_FONT),
        builders.button("action_button", "KT_QUEST_GO", LIST_WIDTH - BUTTON_WIDTH - theme.SPACE_M,
                        (inner - BUTTON_HEIGHT) / 2, BUTTON_WIDTH, BUTTON_HEIGHT, role="confirm",
                        size=theme.BUTTON_SIZE - 4) | {"visible": False},
    ]}


def layouts() -> dict:
    return {
        "jsonsprite.events.events_popup_json_sprite": events_popup(),
        "jsonsprite.events.event_item_renderer_json_sprite": event_item(),
    }
