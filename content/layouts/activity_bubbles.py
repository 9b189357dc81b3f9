"""The tooltip over every robot: the stack of speech bubbles (each one its own layout, the text bubble of the
controls) and, while no bubble is up, the small bubble of what the player does: three bouncing dots while they
type, a "z" while they sleep, or the picture of the screen they look at. Like the speech bubbles, each indicator
stands on its tail, whose tip is the tooltip's origin."""
from compiler.interface import builders

ARROW_WIDTH = 28
ARROW_HEIGHT = 18
INDICATOR_WIDTH = 76
INDICATOR_HEIGHT = 40
DOT = 12
DOT_GAP = 8
ICON = 30


def _indicator(kind: str, inner: list) -> dict:
    """A small bubble over its tail; the code colours both for the player."""
    return builders.container(f"{kind}_container", 0, 0, [
        {"type": "9-slice-image", "name": f"{kind}_color_background", "texture": "speech_bubble_blue",
         "x": -INDICATOR_WIDTH / 2, "y": -ARROW_HEIGHT - INDICATOR_HEIGHT + 2, "width": INDICATOR_WIDTH,
         "height": INDICATOR_HEIGHT},
        builders.image(f"{kind}_arrow", "speech_bubble_blue_arrow", -ARROW_WIDTH / 2, -ARROW_HEIGHT, ARROW_WIDTH,
                       ARROW_HEIGHT),
        *inner,
    ], visible=False)


def _typing_dots() -> list:
    total = 3 * DOT + 2 * DOT_GAP
    y = -ARROW_HEIGHT - INDICATOR_HEIGHT / 2 - DOT / 2 - 3
    names = ("activity_typing", "activity_typing_1", "activity_typing_2")
    return [builders.image(name, "activity_typing_dot", -total / 2 + index * (DOT + DOT_GAP), y, DOT, DOT)
            for index, name in enumerate(names)]


def _icon(name: str, texture: str) -> dict:
    return builders.image(name, texture, -ICON / 2, -ARROW_HEIGHT - INDICATOR_HEIGHT / 2 - ICON / 2 - 1, ICON, ICON)


def activity_tooltip() -> dict:
    return {
        "name": "chat_room_text_bubble",
        "children": [
            builders.container("messages_container", 0, 0, []),
            builders.container("content", 0, 0, [
                _indicator("typing", _typing_dots()),
                _indicator("sleeping", [_icon("sleeping_icon", "activity_sleeping_icon")]),
                _indicator("browsing", [_icon("browsing_icon", "activity_browsing_icon")]),
            ]),
        ],
    }


def layouts() -> dict:
    return {"chat_room_text_bubble_json_sprite": activity_tooltip()}


DEPENDENCIES = {"chat_room_text_bubble_json_sprite": ["chat_room_text_bubble_extra_json_sprite"]}
