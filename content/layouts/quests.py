"""The quest banner: the corner strip that announces a completed quest with its claim button, and then the path's
next quest with the button that opens it. Its background is tinted in code, green or light blue."""
from compiler.interface import builders, theme

# Narrow enough to rest beside what the play HUDs show in the middle under their clocks (the battle's places, the
# course's best time, 260 wide) on the narrowest stage.
WIDTH = 360
HEIGHT = 132
HEAD_SIZE = 88
HEAD_X = 10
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




# The quests popup: a guide on the left with a speech bubble, the quests of its paths on the right.
POPUP_WIDTH = 860
POPUP_HEIGHT = 580
BODY_HEIGHT = POPUP_HEIGHT - theme.POPUP_TITLE_HEIGHT - theme.SPACE_M
GUIDE_WIDTH = 230
GUIDE_PICTURE = 190
LIST_X = GUIDE_WIDTH + theme.SPACE_M
LIST_WIDTH = POPUP_WIDTH - 2 * theme.SPACE_M - LIST_X - theme.SPACE_M - 24
LIST_HEIGHT = BODY_HEIGHT - 2 * theme.SPACE_M
ROW_HEIGHT = 156
ROW_ICON = 72
ROW_BUTTON_WIDTH = 150
ROW_BUTTON_HEIGHT = 52
ROW_TEXT_X = ROW_ICON + 2 * theme.SPACE_M
ROW_TEXT_WIDTH = LIST_WIDTH - ROW_TEXT_X - ROW_BUTTON_WIDTH - 2 * theme.SPACE_M
REWARD_ICON = 26


def quests_popup() -> dict:
    bubble_height = 150
    bubble_y = GUIDE_PICTURE + theme.SPACE_L
    guide = builders.container("guide_column", theme.SPACE_M, theme.SPACE_M, [
        builders.panel("guide_background", 0, 0, GUIDE_WIDTH - theme.SPACE_M, GUIDE_PICTURE + theme.SPACE_S,
                       theme.SKY_LIGHT, "flat_background_19"),
        builders.image("guide_picture", "big_asset.tutorial_thumb_vuz", (GUIDE_WIDTH - theme.SPACE_M - GUIDE_PICTURE) / 2,
                       theme.SPACE_XS, GUIDE_PICTURE, GUIDE_PICTURE),
        builders.container("guide_bubble", 0, bubble_y, [
            builders.image("guide_bubble_tail", "activity_bubble_tail", 40, -22, 32, 24),
            builders.panel("guide_bubble_background", 0, 0, GUIDE_WIDTH - theme.SPACE_M, bubble_height, theme.CREAM),
            builders.text("guide_message", "", theme.SPACE_S, theme.SPACE_S, GUIDE_WIDTH - theme.SPACE_M - 2 * theme.SPACE_S,
                          theme.SMALL_SIZE + 1, theme.INK, lines=4),
        ]),
    ])
    content = [
        guide,
        builders.item_list("quests_list", LIST_X, theme.SPACE_M, LIST_WIDTH, LIST_HEIGHT, "QuestItemRenderer",
                           padding=theme.SPACE_S, cell=quest_item()),
        builders.scroll_bar("quests_scroll_bar", LIST_X + LIST_WIDTH + theme.SPACE_S, theme.SPACE_M, LIST_HEIGHT),
        builders.text("no_quests_legend", "KT_QUEST_COMING_SOON_DESCRIPTION", LIST_X, LIST_HEIGHT / 2 - 20, LIST_WIDTH,
                      theme.BODY_SIZE, theme.INK_SOFT, lines=2) | {"visible": False},
    ]
    frame = builders.popup_frame("quests_popup", POPUP_WIDTH, POPUP_HEIGHT, "KT_QUESTS", content, theme.GRASS)
    # The title names the guide's quests; the code writes it.
    for node in frame["children"]:
        if node.get("name") == "quests_popup_title":
            node["name"] = "quests_title"
    return frame


def _reward(name: str, icon: str, x: float, y: float) -> dict:
    """A reward's icon and amount; the code hides the container of a reward of nothing."""
    return builders.container(name, x, y, [
        builders.image(f"{name}_icon", icon, 0, 0, REWARD_ICON, REWARD_ICON),
        builders.text(f"{name}_text", "", REWARD_ICON + theme.SPACE_XS, -2, 60, theme.SMALL_SIZE + 2, theme.INK,
                      align="left", font=theme.BODY_BOLD_FONT),
    ])


def quest_item() -> dict:
    """A quest: its icon on a coloured disc, name, what it asks, a bar of how far, its rewards and one button."""
    inner = ROW_HEIGHT - theme.SPACE_S
    bar_y = 90
    bar_width = ROW_TEXT_WIDTH - 64
    button_x = LIST_WIDTH - ROW_BUTTON_WIDTH - theme.SPACE_M
    button_y = (inner - ROW_BUTTON_HEIGHT) / 2
    reward_y = inner - REWARD_ICON - 10
    children = [
        builders.panel("background", 0, 0, LIST_WIDTH, inner, theme.CREAM),
        builders.panel("quest_icon_background", theme.SPACE_M, (inner - ROW_ICON) / 2, ROW_ICON, ROW_ICON, theme.SKY,
                       "flat_background_19"),
        builders.image("quest_icon", "empty_background", theme.SPACE_M + 8, (inner - ROW_ICON) / 2 + 6, ROW_ICON - 16,
                       ROW_ICON - 16),
        builders.text("quest_name", "", ROW_TEXT_X, 8, ROW_TEXT_WIDTH, theme.BODY_SIZE, theme.INK, align="left",
                      font=theme.BODY_BOLD_FONT),
        builders.text("quest_description", "", ROW_TEXT_X, 38, ROW_TEXT_WIDTH, theme.SMALL_SIZE, theme.INK_SOFT,
                      align="left", lines=2),
        builders.panel("progress_background", ROW_TEXT_X, bar_y, bar_width, 18, theme.CREAM_DEEP, "flat_background_19")
        | {"visible": False},
        {"type": "progress-bar-9-slice", "name": "progress_bar", "texture": "flat_background_19",
         "color": theme.hex_colour(theme.GRASS), "x": ROW_TEXT_X + 3, "y": bar_y + 3, "maxWidth": bar_width - 6,
         "maxHeight": 12, "visible": False},
        builders.text("progress_text", "", ROW_TEXT_X + bar_width + theme.SPACE_S, bar_y - 4, 60, theme.SMALL_SIZE,
                      theme.INK, align="left", font=theme.BODY_BOLD_FONT) | {"visible": False},
    ]
    children += [
        _reward("reward_coins", "soft_currency_icon", ROW_TEXT_X, reward_y),
        _reward("reward_diamonds", "hard_currency_icon", ROW_TEXT_X + 90, reward_y),
        _reward("reward_xp", "xp_icon", ROW_TEXT_X + 180, reward_y),
    ]
    children += [
        builders.button("claim_button", "KT_QUEST_CLAIM", button_x, button_y, ROW_BUTTON_WIDTH, ROW_BUTTON_HEIGHT,
                        role="confirm", icon="confirm_icon", size=theme.BUTTON_SIZE - 4) | {"visible": False},
        builders.button("go_button", "KT_QUEST_GO", button_x, button_y, ROW_BUTTON_WIDTH, ROW_BUTTON_HEIGHT,
                        role="primary", icon="arrow_right_icon", size=theme.BUTTON_SIZE - 4) | {"visible": False},
        # A picture shows itself once loaded, so the code hides and shows its container.
        builders.container("claimed_mark", button_x + (ROW_BUTTON_WIDTH - 48) / 2, button_y + 2, [
            builders.image("claimed_mark_icon", "confirm_icon", 0, 0, 48, 48),
        ], visible=False),
    ]
    return {"name": "quest_item", "forceWidth": LIST_WIDTH, "forceHeight": ROW_HEIGHT, "children": children}

CARD_WIDTH = 960
CARD_HEIGHT = 280
CARD_EDGE = 6
BAND_HEIGHT = 64
PORTRAIT = 248
PORTRAIT_X = theme.SPACE_L
PORTRAIT_Y = (CARD_HEIGHT - PORTRAIT) / 2 - 4
ICON_RING = 76
PORTRAIT_ICON = 150
CARD_TEXT_X = PORTRAIT_X + PORTRAIT + theme.SPACE_L
CARD_TEXT_WIDTH = CARD_WIDTH - CARD_TEXT_X - theme.SPACE_L
# A title picture is drawn 520 x 200 and stands on the card's upper edge.
TITLE_PICTURE_WIDTH = 312
TITLE_PICTURE_HEIGHT = 120


def character_cinematic_intro_popup() -> dict:
    """A character's scene: a card at the foot of the screen, in the character's colours (the code tints the band,
    the face and the edge), with the character turning large in its round picture and its icon on a ring, its title
    as a picture over the card's edge or as a heading on the band, what it says, and the button to go on."""
    inner_width = CARD_WIDTH - 2 * CARD_EDGE
    button_x = CARD_WIDTH - theme.SPACE_L - theme.BUTTON_MIN_WIDTH
    button_y = CARD_HEIGHT - theme.SPACE_L - theme.BUTTON_HEIGHT
    return {"name": "character_cinematic_intro_popup", "forceWidth": CARD_WIDTH, "forceHeight": CARD_HEIGHT,
            "children": [
        builders.shadow("card_shadow", 0, 0, CARD_WIDTH, CARD_HEIGHT),
        builders.panel("card_edge", 0, 0, CARD_WIDTH, CARD_HEIGHT, theme.SKY_DEEP, "flat_background_19"),
        builders.panel("card_background", CARD_EDGE, CARD_EDGE, inner_width, CARD_HEIGHT - 2 * CARD_EDGE - 4,
                       theme.SKY_LIGHT, "flat_background_19"),
        builders.panel("card_band", CARD_EDGE, CARD_EDGE, inner_width, BAND_HEIGHT, theme.SKY, "flat_background_19"),
        builders.panel("preview_background", PORTRAIT_X, PORTRAIT_Y, PORTRAIT, PORTRAIT, theme.SKY,
                       "flat_background_19"),
        {"type": "render-to-texture-image", "name": "character_preview",
         "image": {"type": "image", "name": "character_preview_picture", "x": PORTRAIT_X + 4, "y": PORTRAIT_Y + 4,
                   "width": PORTRAIT - 8, "height": PORTRAIT - 8, "forceWidth": PORTRAIT - 8,
                   "forceHeight": PORTRAIT - 8}},
        builders.panel("icon_background", PORTRAIT_X + PORTRAIT - ICON_RING + theme.SPACE_S,
                       PORTRAIT_Y + PORTRAIT - ICON_RING + theme.SPACE_S, ICON_RING, ICON_RING, theme.SKY_DEEP,
                       "flat_background_19"),
        builders.image("icon", "icon_quest_world", PORTRAIT_X + PORTRAIT - ICON_RING + theme.SPACE_S + 12,
                       PORTRAIT_Y + PORTRAIT - ICON_RING + theme.SPACE_S + 12, ICON_RING - 24, ICON_RING - 24),
        # A character that does not turn in the picture shows its icon there, large.
        builders.image("portrait_icon", "icon_quest_world", PORTRAIT_X + (PORTRAIT - PORTRAIT_ICON) / 2,
                       PORTRAIT_Y + (PORTRAIT - PORTRAIT_ICON) / 2, PORTRAIT_ICON, PORTRAIT_ICON)
        | {"visible": False},
        builders.image("title_image", "big_asset.titles.bit", CARD_TEXT_X, -TITLE_PICTURE_HEIGHT / 2,
                       TITLE_PICTURE_WIDTH, TITLE_PICTURE_HEIGHT) | {"visible": False},
        builders.heading("title_text", "", CARD_TEXT_X, CARD_EDGE + (BAND_HEIGHT - 44) / 2, CARD_TEXT_WIDTH,
                         theme.TITLE_SIZE, align="left"),
        builders.text("description_text", "", CARD_TEXT_X, CARD_EDGE + BAND_HEIGHT + theme.SPACE_M, CARD_TEXT_WIDTH,
                      theme.BODY_SIZE + 2, theme.INK, align="left", lines=3),
        builders.button("continue_button", "KT_CHARACTER_SCENE_CONTINUE", button_x, button_y, role="confirm"),
    ]}


def layouts() -> dict:
    return {
        "jsonsprite.quests.character_cinematic_intro_popup_json_sprite": character_cinematic_intro_popup(),
        "quests_status_displayer_json_sprite": quest_status_displayer(),
        "jsonsprite.quests.quests_popup_json_sprite": quests_popup(),
        "jsonsprite.quests.quest_item_renderer_json_sprite": quest_item(),
    }


DEPENDENCIES = {
    "jsonsprite.quests.character_cinematic_intro_popup_json_sprite":
        builders.textures_of(character_cinematic_intro_popup()),
}
