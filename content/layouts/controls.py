"""The common controls that screens place by component type and that carry a layout of their own: the check box,
the notification badge and the chat speech bubble."""
from compiler.interface import builders, theme

CHECK_SIZE = 48
BADGE_SIZE = theme.BADGE_SIZE
BUBBLE_WIDTH = 260
BUBBLE_TEXT_INSET = 16
ARROW_WIDTH = 28
ARROW_HEIGHT = 18


def check_box() -> dict:
    """The box, its tick over it and the label beside it, vertically centred on the box."""
    return {
        "name": "base_check_box_layout",
        "children": [
            {"type": "button", "name": "button", "texture": "check_box_frame", "downTexture": "check_box_frame",
             "width": CHECK_SIZE, "height": CHECK_SIZE, "selectable": True, "lockAtSelected": False},
            builders.image("tick", "check_box_tick", 0, 0, CHECK_SIZE, CHECK_SIZE) | {"touchable": False},
            builders.text("label", "", CHECK_SIZE + theme.SPACE_S, (CHECK_SIZE - 28) / 2, 320, align="left")
            | {"touchable": False},
        ],
    }


def notification_icon() -> dict:
    """A red badge with its count, or a mark while it counts nothing; the content is placed at the badge's centre,
    so that it bounces about it."""
    half = BADGE_SIZE / 2
    return {
        "name": "notification_icon_layout",
        "children": [
            builders.container("content", half, half, [
                {"type": "9-slice-image", "name": "icon_image", "texture": "notification_background",
                 "x": -half, "y": -half, "width": BADGE_SIZE, "height": BADGE_SIZE,
                 "color": theme.hex_colour(theme.CORAL)},
                builders.text("icon_text", "KT_CONTROLS_BADGE_MARK", -half, -half + 4, BADGE_SIZE, theme.SMALL_SIZE, theme.WHITE,
                              font=theme.BODY_BOLD_FONT) | {"touchable": False},
            ]),
        ],
    }


def speech_bubble() -> dict:
    """The bubble stands on its tail: the tail's tip is the bubble's origin, the body grows upwards from it."""
    return {
        "name": "chat_room_text_bubble_extra_layout",
        "children": [
            builders.container("content", 0, 0, [
                {"type": "9-slice-image", "name": "color_background", "texture": "speech_bubble_blue",
                 "x": -BUBBLE_WIDTH / 2, "y": -ARROW_HEIGHT - 60, "width": BUBBLE_WIDTH, "height": 60},
                builders.image("arrow", "speech_bubble_blue_arrow", -ARROW_WIDTH / 2, -ARROW_HEIGHT, ARROW_WIDTH,
                               ARROW_HEIGHT),
                {"type": "textfield", "name": "message_text", "x": -BUBBLE_WIDTH / 2 + BUBBLE_TEXT_INSET,
                 "y": -ARROW_HEIGHT - 50, "width": BUBBLE_WIDTH - 2 * BUBBLE_TEXT_INSET, "height": 28,
                 "fontName": theme.BODY_FONT, "fontSize": theme.BODY_SIZE, "color": theme.hex_colour(theme.INK),
                 "hAlign": "center", "vAlign": "top", "autoSize": "vertical", "touchable": False},
            ]),
        ],
    }


def layouts() -> dict:
    return {
        "base_check_box_json_sprite": check_box(),
        "notification_icon_json_sprite": notification_icon(),
        "chat_room_text_bubble_extra_json_sprite": speech_bubble(),
    }
