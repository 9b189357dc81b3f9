"""The toasts of play: coloured pills whose background stretches behind their content row. Side toasts slide in
from the left edge; bottom toasts grow from the middle of the screen's bottom. The row is a list that closes up
up behind texts sized to what they say (the toast places the row's items), so names of any length sit snugly
between the pictures."""
from compiler.interface import builders, theme

HEIGHT = theme.TOAST_HEIGHT
# The row starts this far in; the toast stops half of it short of the list, whose edge is off the screen.
ROW_X = 2 * theme.SPACE_L
ICON = HEIGHT - 2 * theme.SPACE_M
LINE_SIZE = theme.BODY_SIZE + 4
LINE_Y = (HEIGHT - round(LINE_SIZE * builders.TEXT_LEADING)) / 2 - 2
ICON_Y = (HEIGHT - ICON) / 2 - 2
BATTLE = "jsonsprite.battle.notifications."
PARKOUR = "jsonsprite.parkour.notifications."


def _toast(name: str, colour: int, row: list) -> dict:
    return {"name": name, "forceHeight": HEIGHT, "children": [
        {"type": "9-slice-image", "name": "notification_background", "texture": "flat_background_19", "x": 0,
         "y": 0, "width": 420, "height": HEIGHT, "color": theme.hex_colour(colour)},
        builders.container("content_list", ROW_X, 0, row),
    ]}


def _line(name: str, key: str = "", colour: int = theme.WHITE) -> dict:
    """A line of outlined text; the toast sizes it to what it says."""
    return builders.heading(name, key, 0, LINE_Y, 60, LINE_SIZE, colour, align="left")


def _label(name: str, key: str) -> dict:
    """The plain words between names, lighter than the names."""
    return builders.text(name, key, 0, LINE_Y + 2, 60, theme.BODY_SIZE, theme.CREAM, align="left")


def _picture(name: str, texture: str = None) -> dict:
    node = {"type": "image", "name": name, "x": 0, "y": ICON_Y, "forceWidth": ICON, "forceHeight": ICON}
    if texture:
        node["texture"] = texture
    return node


# ---- Side toasts ---------------------------------------------------------------------------------------------

def level_up() -> dict:
    return _toast("battle_notification_level_up", theme.GRAPE, [
        _line("user_name"), _label("level_label", "KT_BATTLE_LEVEL_UP_TOAST"),
        _line("user_level_text", colour=theme.GOLD),
    ])


def left_room() -> dict:
    return _toast("battle_notification_left_room", theme.INK_SOFT, [_line("user_name")])


def kill() -> dict:
    return _toast("battle_notification_kill", theme.CORAL_DEEP, [
        _line("killer_name"), _picture("weapon_snapshot"), _line("target_name"),
    ])


def kill_himself() -> dict:
    return _toast("battle_notification_kill_himself", theme.INK_SOFT, [
        _picture("self_blast_icon", "toast_self_blast_icon"), _line("killer_name"),
        _label("self_blast_label", "KT_BATTLE_BLASTED_SELF_TOAST"),
    ])


def nemesis() -> dict:
    return _toast("battle_notification_nemesis", theme.GRAPE_DEEP, [
        _picture("nemesis_icon", "toast_nemesis_icon"), _line("killer_name"),
        _label("nemesis_label", "KT_BATTLE_NEMESIS_TOAST"), _line("target_name"), _picture("weapon_snapshot"),
    ])


def revenge() -> dict:
    return _toast("battle_notification_revenge", theme.CORAL, [
        _picture("revenge_icon", "toast_revenge_icon"), _line("killer_name"),
        _label("revenge_label", "KT_BATTLE_REVENGE_TOAST"), _line("target_name"), _picture("weapon_snapshot"),
    ])


def social_item_placed() -> dict:
    return _toast("battle_notification_social_item_placed", theme.SKY_DEEP, [
        _line("user_name"), _label("social_item_label", "KT_SOCIAL_ITEM_PLACED_TOAST"),
        _picture("social_item_icon"), _line("remaining_time", colour=theme.GOLD),
    ])


def parkour_time(name: str, colour: int, icon: str, key: str) -> dict:
    return _toast(name, colour, [
        _picture(f"{name}_icon", icon), _line("user_name"), _label(f"{name}_label", key),
        _line("time_value", colour=theme.GOLD),
    ])


# ---- Bottom toasts -------------------------------------------------------------------------------------------

def bottom(name: str, colour: int, icon: str = None) -> dict:
    """A picture (the item's, loaded by the toast, or a fixed one) and one line."""
    return _toast(name, colour, [_picture("icon", icon), _line("message_text")])


def score_changed() -> dict:
    return _toast("battle_notification_score_changed", theme.GRASS_DEEP, [_line("message_text", colour=theme.WHITE)])


def layouts() -> dict:
    return {
        BATTLE + "battle_notification_generic_json_sprite": bottom("battle_notification_generic", theme.SKY_DEEP),
        BATTLE + "battle_notification_level_up_json_sprite": level_up(),
        BATTLE + "battle_notification_left_room_json_sprite": left_room(),
        BATTLE + "battle_notification_kill_json_sprite": kill(),
        BATTLE + "battle_notification_kill_himself_json_sprite": kill_himself(),
        BATTLE + "battle_notification_nemesis_json_sprite": nemesis(),
        BATTLE + "battle_notification_revenge_json_sprite": revenge(),
        BATTLE + "battle_notification_score_changed_json_sprite": score_changed(),
        BATTLE + "battle_notification_coins_pickup_json_sprite":
            bottom("battle_notification_coins_pickup", theme.SUN_DEEP, "soft_currency_icon"),
        BATTLE + "battle_notification_social_item_placed_json_sprite": social_item_placed(),
        BATTLE + "battle_notification_collectible_pickup_json_sprite":
            bottom("battle_notification_collectible_pickup", theme.GRAPE),
        BATTLE + "battle_notification_collectible_threshold_json_sprite":
            bottom("battle_notification_collectible_threshold", theme.GRASS_DEEP),
        BATTLE + "battle_notification_material_pickup_json_sprite":
            bottom("battle_notification_material_pickup", theme.ORANGE),
        PARKOUR + "parkour_notification_new_record_json_sprite":
            parkour_time("parkour_notification_new_record", theme.SUN_DEEP, "toast_trophy_icon",
                         "KT_PARKOUR_NEW_RECORD_TOAST"),
        PARKOUR + "parkour_notification_round_completed_json_sprite":
            parkour_time("parkour_notification_round_completed", theme.SKY_DEEP, "toast_stopwatch_icon",
                         "KT_PARKOUR_ROUND_COMPLETED_TOAST"),
    }
