"""The kill cam's overlay: while the camera flies to whoever blasted the own robot, a pill just below the middle of
the screen counts down the seconds to the respawn, and a card on its right names the weapon that did it."""
from compiler.interface import builders, theme
from compiler.interface import play_hud as hud

CARD_WIDTH = 300
PILL_WIDTH = 260
ROW_HEIGHT = 96
TIMER_SIZE = 44
# The row lies from the top, as the own robot's damage numbers do: those start at 600 and rise 90 in the middle of the
# screen while the blast's last hit still floats, so the row ends above them, below the aim ring. The pill stays in
# the middle whether or not the card shows (a self-blast names no weapon).
ROW_TOP = 400


def _countdown() -> dict:
    return builders.container("respawn_button", 0, 0, [
        builders.shadow("respawn_button_shadow", 0, 4, PILL_WIDTH, ROW_HEIGHT),
        builders.panel("respawn_button_background", 0, 0, PILL_WIDTH, ROW_HEIGHT, theme.INK, "flat_background_19"),
        builders.text("respawn_button_text_header", "KT_BATTLE_RESPAWNING_IN", 0, theme.SPACE_S, PILL_WIDTH,
                      theme.BODY_SIZE, theme.WHITE, outline=True),
        builders.heading("respawn_button_timer", "", 0, theme.SPACE_S + 28, PILL_WIDTH, TIMER_SIZE, theme.SUN),
    ], forceWidth=PILL_WIDTH, forceHeight=ROW_HEIGHT)


def _killed_by() -> dict:
    return builders.container("killed_by_weapon_container", PILL_WIDTH + theme.SPACE_M, 0, [
        builders.shadow("killed_by_shadow", 0, 4, CARD_WIDTH, ROW_HEIGHT),
        builders.panel("killed_by_background", 0, 0, CARD_WIDTH, ROW_HEIGHT, theme.CORAL),
        builders.text("killed_by_text", "KT_BATTLE_KILLED_BY", 0, theme.SPACE_S, CARD_WIDTH, theme.BODY_SIZE,
                      theme.WHITE, outline=True),
        builders.heading("killed_by_weapon_name", "", 0, theme.SPACE_S + 32, CARD_WIDTH, theme.HEADING_SIZE),
    ], forceWidth=CARD_WIDTH, forceHeight=ROW_HEIGHT)


def layouts() -> dict:
    return {"kill_cam_hud_json_sprite": {"name": "kill_cam_hud", "children": [
        hud.centred_row("kill_cam_row", ROW_TOP, PILL_WIDTH, ROW_HEIGHT, [_countdown(), _killed_by()]),
    ]}}
