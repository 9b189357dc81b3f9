"""The toasts of play: coloured pills whose background stretches behind their content row. Side toasts slide in
from the left edge; bottom toasts grow from the middle of the screen's bottom."""
from compiler.interface import builders, theme

HEIGHT = theme.TOAST_HEIGHT
ROW_X = theme.SPACE_L
ICON = HEIGHT - 2 * theme.SPACE_M


def _toast(name: str, colour: int, row: list) -> dict:
    return {"name": name, "forceHeight": HEIGHT, "children": [
        builders.shadow(f"{name}_shadow", 0, 0, 420, HEIGHT) | {"visible": False},
        {"type": "9-slice-image", "name": "notification_background", "texture": "flat_background_19", "x": 0,
         "y": 0, "width": 420, "height": HEIGHT, "color": theme.hex_colour(colour)},
        builders.container("content_list", ROW_X, 0, row),
    ]}


def _line(name: str, x: float, width: float = 380, colour: int = theme.WHITE) -> dict:
    return builders.heading(name, "", x, (HEIGHT - 36) / 2 - 2, width, theme.BODY_SIZE + 4, colour, align="left")


def generic() -> dict:
    return _toast("battle_notification_generic", theme.SKY_DEEP, [
        {"type": "image", "name": "icon", "x": 0, "y": theme.SPACE_M - 2, "forceWidth": ICON, "forceHeight": ICON},
        _line("message_text", ICON + theme.SPACE_S),
    ])


def level_up() -> dict:
    return _toast("battle_notification_level_up", theme.GRAPE, [
        _line("user_name", 0, 240),
        builders.text("level_label", "KT_BATTLE_LEVEL_UP_TOAST", 250, (HEIGHT - 27) / 2, 130, theme.BODY_SIZE,
                      theme.WHITE, align="left"),
        _line("user_level_text", 385, 60, theme.GOLD),
    ])


def left_room() -> dict:
    return _toast("battle_notification_left_room", theme.INK_SOFT, [_line("user_name", 0)])


def layouts() -> dict:
    return {
        "jsonsprite.battle.notifications.battle_notification_generic_json_sprite": generic(),
        "jsonsprite.battle.notifications.battle_notification_level_up_json_sprite": level_up(),
        "jsonsprite.battle.notifications.battle_notification_left_room_json_sprite": left_room(),
    }
