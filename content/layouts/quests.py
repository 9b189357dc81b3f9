"""The quest banner: the corner strip that announces a completed quest with its claim button, and then the path's
next quest with the button that opens it. Its background is tinted in code, green or light blue."""
from compiler.interface import builders, theme

WIDTH = 440
HEIGHT = 132
HEAD_SIZE = 104
HEAD_X = 12
TEXT_X = HEAD_X + HEAD_SIZE + theme.SPACE_M
TEXT_WIDTH = WIDTH - TEXT_X - theme.SPACE_M
MARK_SIZE = 44
COMPLETED_GREEN = 0x81D858
HEADS = ("vuz", "zuded", "vuve", "hv")
HEAD_PICTURES = {"vuz": "vuz", "zuded": "zuded", "vuve": "vuve", "hv": "vald"}


def _title_and_text(title: str, message: str) -> list:
    return [
        builders.heading(title, "", 0, 14, TEXT_WIDTH, theme.HEADING_SIZE - 4, align="left"),
        builders.text(message, "", 0, 56, TEXT_WIDTH, theme.BODY_SIZE, theme.WHITE, align="left", lines=2,
                      outline=True),
    ]


def quest_status_displayer() -> dict:
    button_x = TEXT_X + (TEXT_WIDTH - theme.BUTTON_MIN_WIDTH) / 2
    button_y = (HEIGHT - theme.BUTTON_HEIGHT) / 2
    children = [
        builders.shadow("banner_shadow", 0, 0, WIDTH, HEIGHT),
        builders.panel("background", 0, 0, WIDTH, HEIGHT, COMPLETED_GREEN, "flat_background_19"),
    ]
    children += [builders.image(f"background_avatar_head_{head}", f"big_asset.tutorial_thumb_{HEAD_PICTURES[head]}",
                                HEAD_X, (HEIGHT - HEAD_SIZE) / 2, HEAD_SIZE, HEAD_SIZE) for head in HEADS]
    children += [
        builders.image("quest_exclamation", "exclamation_icon", HEAD_X + HEAD_SIZE - MARK_SIZE + 6, 2, MARK_SIZE,
                       MARK_SIZE),
        builders.container("quest_complete_view", TEXT_X, 0, [
            builders.heading("quest_complete_title", "KT_QUEST_COMPLETED", 0, (HEIGHT - 46) / 2, TEXT_WIDTH,
                             theme.TITLE_SIZE),
        ]),
        builders.container("quest_complete_description_view", TEXT_X, 0,
                           _title_and_text("quest_completed_description_title",
                                           "quest_completed_description_message")),
        builders.container("new_quest_available_view", TEXT_X, 0, _title_and_text("quest_name", "quest_description")),
        builders.button("claim_button", "KT_QUEST_CLAIM", button_x, button_y, role="confirm", icon="confirm_icon"),
        builders.button("view_button", "KT_QUEST_VIEW", button_x, button_y, role="primary"),
        {"type": "quad", "name": "blocking_quad", "width": WIDTH, "height": HEIGHT,
         "color": theme.hex_colour(theme.WHITE), "alpha": 0},
    ]
    return {"name": "quests_status_displayer", "forceWidth": WIDTH, "forceHeight": HEIGHT, "children": children}


def layouts() -> dict:
    return {"quests_status_displayer_json_sprite": quest_status_displayer()}
