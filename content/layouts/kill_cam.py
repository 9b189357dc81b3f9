"""The kill cam's overlay: while the camera flies to whoever blasted the own robot, a card low in the middle names
the weapon that did it, and a pill above counts down the seconds to the respawn."""
from compiler.interface import builders, theme
from compiler.interface import play_hud as hud

CARD_WIDTH = 300
CARD_HEIGHT = 92
PILL_WIDTH = 260
PILL_HEIGHT = 96
TIMER_SIZE = 44
BOTTOM = 170


def _countdown() -> dict:
    return hud.centred_row("respawn_button", 0, PILL_WIDTH, PILL_HEIGHT, [
        builders.shadow("respawn_button_shadow", 0, 4, PILL_WIDTH, PILL_HEIGHT),
        builders.panel("respawn_button_background", 0, 0, PILL_WIDTH, PILL_HEIGHT, theme.INK, "flat_background_19"),
        builders.text("respawn_button_text_header", "KT_BATTLE_RESPAWNING_IN", 0, theme.SPACE_S, PILL_WIDTH,
                      theme.BODY_SIZE, theme.WHITE, outline=True),
        builders.heading("respawn_button_timer", "", 0, theme.SPACE_S + 28, PILL_WIDTH, TIMER_SIZE, theme.SUN),
    ], bottomDock=-(BOTTOM + CARD_HEIGHT + theme.SPACE_M))


def _killed_by() -> dict:
    return hud.centred_row("killed_by_weapon_container", 0, CARD_WIDTH, CARD_HEIGHT, [
        builders.shadow("killed_by_shadow", 0, 4, CARD_WIDTH, CARD_HEIGHT),
        builders.panel("killed_by_background", 0, 0, CARD_WIDTH, CARD_HEIGHT, theme.CORAL),
        builders.text("killed_by_text", "KT_BATTLE_KILLED_BY", 0, theme.SPACE_S, CARD_WIDTH, theme.BODY_SIZE,
                      theme.WHITE, outline=True),
        builders.heading("killed_by_weapon_name", "", 0, theme.SPACE_S + 30, CARD_WIDTH, theme.HEADING_SIZE),
    ], bottomDock=-BOTTOM)


def layouts() -> dict:
    return {"kill_cam_hud_json_sprite": {"name": "kill_cam_hud", "children": [_countdown(), _killed_by()]}}
