"""The introduction's HUD: the cut-scenes' black bars, the skip button in the top-right corner between them, and,
during a cut-scene, the blocker over the whole screen that catches the taps that skip it, with the hint that says
how, on the lower bar."""
from compiler.interface import builders, play_hud, theme

SKIP_WIDTH = 200
HINT_WIDTH = 720


def intro_scene() -> dict:
    return {
        "name": "intro_scene",
        "children": [
            *play_hud.cinematic_bars(),
            {"type": "quad", "name": "skip_cutscene_blocker", "percentWidth": 1, "percentHeight": 1,
             "color": "0x000000", "alpha": 0, "visible": False},
            builders.text("skip_cutscene_message", "KT_SKIP_CUTSCENE_MESSAGE_CLICK", 0, 0, HINT_WIDTH,
                          theme.BODY_SIZE + 4, theme.WHITE, outline=True) | play_hud.centred() | {
                              "bottomDock": -theme.SPACE_L, "visible": False, "alpha": 0, "touchable": False},
            builders.button("skip_button", "KT_INTRO_SKIP", 0, theme.SPACE_L, width=SKIP_WIDTH, role="primary",
                            icon="confirm_icon") | play_hud.from_right(theme.SPACE_L) | {"alpha": 0},
        ],
    }


def layouts() -> dict:
    return {"jsonsprite.intro.intro_scene_json_sprite": intro_scene()}
