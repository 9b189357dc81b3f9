"""The popups of the offline battles: the weapon choice of the training and the horde, one tile a weapon with its
picture, name and a word on how it fires, and the horde's result with the attempt's numbers and its two ways on."""
from compiler.interface import builders, theme

CHOICE_WIDTH = 760
CHOICE_HEIGHT = 430
TILE_WIDTH = 220
TILE_HEIGHT = 260
PICTURE = 150
TEXT_WIDTH = TILE_WIDTH - 2 * theme.SPACE_S
TRAINING_WEAPONS = [("blaster", "blaster_blue", theme.SKY), ("cannon", "cannon_default", theme.SUN),
                    ("rocket", "rocket_purple", theme.CORAL)]


def _weapon_tile(index: int, name: str, view: str, colour: int, x: float, y: float) -> dict:
    """A big button holding the weapon's picture, its name and how it fires."""
    key = f"KT_BATTLE_TRAINING_WEAPON_{name.upper()}"
    tile = {
        "type": "composed-9-slice-button", "name": f"weapon_tile_{index}", "style": "a_4",
        "composedColor": theme.BUTTON_COLOURS["primary"], "x": x, "y": y, "width": TILE_WIDTH,
        "height": TILE_HEIGHT, "children": [
            builders.panel(f"weapon_plate_{index}", theme.SPACE_S, theme.SPACE_S, TILE_WIDTH - 2 * theme.SPACE_S,
                           PICTURE + theme.SPACE_S, colour, "flat_background_11"),
            builders.image(f"weapon_icon_{index}", f"weapon.preview.{view}", (TILE_WIDTH - PICTURE) / 2,
                           theme.SPACE_S + 4, PICTURE, PICTURE),
            # The words keep to the plate's width, so that a long name shrinks to stand clear of the tile's edges.
            builders.heading(f"weapon_name_{index}", key, theme.SPACE_S, PICTURE + 2 * theme.SPACE_S, TEXT_WIDTH,
                             theme.HEADING_SIZE),
            builders.text(f"weapon_text_{index}", f"{key}_TEXT", theme.SPACE_S, PICTURE + 2 * theme.SPACE_S + 38,
                          TEXT_WIDTH, theme.BODY_SIZE, theme.WHITE, outline=True),
        ],
    }
    return tile


def weapon_choice_popup() -> dict:
    gap = (CHOICE_WIDTH - 2 * theme.SPACE_M - 3 * TILE_WIDTH) / 4
    tiles_y = 70
    tiles = [_weapon_tile(i + 1, name, view, colour, gap + i * (TILE_WIDTH + gap), tiles_y)
             for i, (name, view, colour) in enumerate(TRAINING_WEAPONS)]
    message = builders.text("message_text", "KT_BATTLE_TRAINING_WEAPON_CHOICE_TEXT", 0, theme.SPACE_M,
                            CHOICE_WIDTH - 2 * theme.SPACE_M, theme.BODY_SIZE + 2, theme.INK)
    return builders.popup_frame("battle_tutorial_weapon_choice_popup", CHOICE_WIDTH, CHOICE_HEIGHT,
                                "KT_BATTLE_TRAINING_WEAPON_CHOICE_TITLE", [message, *tiles], close_button=False)


def weapon_choice_renderer() -> dict:
    """One weapon tile alone, for a choice that lists its weapons."""
    name, view, colour = TRAINING_WEAPONS[0]
    return {"name": "battle_tutorial_weapon_choice_renderer", "forceWidth": TILE_WIDTH, "forceHeight": TILE_HEIGHT,
            "children": [_weapon_tile(1, name, view, colour, 0, 0)]}


RESULT_WIDTH = 560
RESULT_HEIGHT = 520
ROW_HEIGHT = 48
RESULT_ROWS = [("wave", "KT_HORDE_RESULT_WAVE", theme.SKY_DEEP), ("blasts", "KT_HORDE_RESULT_BLASTS", theme.CORAL),
               ("damage_done", "KT_HORDE_RESULT_DAMAGE_DONE", theme.ORANGE),
               ("damage_taken", "KT_HORDE_RESULT_DAMAGE_TAKEN", theme.INK_SOFT),
               ("accuracy", "KT_HORDE_RESULT_ACCURACY", theme.GRASS_DEEP)]


def _result_row(index: int, name: str, key: str, colour: int) -> dict:
    width = RESULT_WIDTH - 4 * theme.SPACE_M
    y = theme.SPACE_M + index * (ROW_HEIGHT + theme.SPACE_S)
    return builders.container(f"{name}_row", theme.SPACE_M, y, [
        builders.panel(f"{name}_background", 0, 0, width, ROW_HEIGHT, colour, "flat_background_19"),
        builders.text(f"{name}_label", key, theme.SPACE_M, 10, width * 0.65, theme.BODY_SIZE + 2, theme.WHITE,
                      align="left", outline=True),
        builders.heading(f"{name}_value", "", width * 0.6, 4, width * 0.4 - theme.SPACE_M, theme.HEADING_SIZE,
                         align="right"),
    ])


def horde_complete_popup() -> dict:
    rows = [_result_row(i, name, key, colour) for i, (name, key, colour) in enumerate(RESULT_ROWS)]
    button_y = RESULT_HEIGHT - theme.SPACE_M - theme.BUTTON_HEIGHT - theme.SPACE_M
    footer = builders.button_row([("lobby_button", "KT_HORDE_RESULT_LOBBY", "cancel", "lobby_door_icon"),
                                  ("again_button", "KT_HORDE_RESULT_AGAIN", "confirm", "confirm_icon")],
                                 button_y, RESULT_WIDTH, 220)
    return builders.popup_frame("battle_tutorial_horde_complete_popup", RESULT_WIDTH, RESULT_HEIGHT,
                                "KT_HORDE_RESULT_TITLE", rows, colour=theme.CORAL, close_button=False, footer=footer)


def layouts() -> dict:
    return {
        "battle_tutorial_weapon_choice_popup_json_sprite": weapon_choice_popup(),
        "battle_tutorial_weapon_choice_renderer_json_sprite": weapon_choice_renderer(),
        "battle_tutorial_horde_complete_popup_json_sprite": horde_complete_popup(),
    }
