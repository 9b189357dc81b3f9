"""The parkour's screens around its HUD: the choice after a fall (the checkpoint for a life, or the start again)
with the player's lives, the question before leaving, and the best times on three tabs with their rows."""
from compiler.interface import builders, theme
from compiler.interface import play_hud as hud

STAGE_WIDTH = hud.STAGE_WIDTH
STAGE_HEIGHT = hud.STAGE_HEIGHT

# The respawn choice: a card at the bottom of the stage, over which the lives show.
RESPAWN_WIDTH = 620
RESPAWN_HEIGHT = 330
CRYSTAL = 44
CRYSTALS = 5


def _lives() -> dict:
    """Five crystals, spent ones hollow, the time to the next one under them; a VIP sees the infinity sign."""
    row_width = CRYSTALS * CRYSTAL + (CRYSTALS - 1) * theme.SPACE_S
    width = RESPAWN_WIDTH - 2 * theme.SPACE_XL
    left = (width - row_width) / 2
    children = [builders.panel("parkour_lives_background", 0, 0, width, 104, theme.SKY_LIGHT, "flat_background_19")]
    for index in range(CRYSTALS):
        x = left + index * (CRYSTAL + theme.SPACE_S)
        children.append(builders.image(f"parkour_life_{index}_empty", "parkour_life_crystal_empty_icon", x, 12,
                                       CRYSTAL, CRYSTAL))
        children.append(builders.image(f"parkour_life_{index}", "parkour_life_crystal_icon", x, 12, CRYSTAL,
                                       CRYSTAL))
    children += [
        builders.image("parkour_lives_infinity_icon", "big_asset.infinity_icon", (width - 110) / 2, 6, 110, 66)
        | {"visible": False},
        builders.text("parkour_lives_timer_text", "", 0, 66, width, theme.BODY_SIZE, theme.SKY_DEEP,
                      font=theme.BODY_BOLD_FONT),
    ]
    return builders.container("parkour_lives_container", theme.SPACE_XL - theme.SPACE_M, theme.SPACE_L, children)


def respawn_popup() -> dict:
    button_width = 260
    y = RESPAWN_HEIGHT - theme.POPUP_TITLE_HEIGHT - theme.BUTTON_HEIGHT - theme.SPACE_XL
    gap = theme.SPACE_M
    left = (RESPAWN_WIDTH - 2 * theme.SPACE_M - 2 * button_width - gap) / 2
    respawn = builders.button("respawn_button_normal", "KT_PARKOUR_RESPAWN", left + button_width + gap, y,
                              button_width, role="confirm")
    respawn["children"] = [builders.container("respawn_button_icon_container", theme.SPACE_M, 8, [
        builders.image("respawn_button_crystal", "parkour_life_crystal_icon", 0, 0, 40, 40)])]
    respawn["textBounds"]["x"] = theme.SPACE_M + 48
    respawn["textBounds"]["w"] = button_width - theme.SPACE_M * 2 - 48
    content = [
        _lives(),
        builders.button("restart_button", "KT_PARKOUR_RESTART", left, y, button_width, role="warm",
                        icon="arrow_right_icon"),
        respawn,
    ]
    document = builders.popup_frame("parkour_respawn", RESPAWN_WIDTH, RESPAWN_HEIGHT, "", content, theme.SKY_DEEP,
                                    close_button=False)
    # The headline is the title the game gives the choice.
    for node in document["children"]:
        if node.get("name") == "parkour_respawn_title":
            node["name"] = "headline_headline"
    return document


# The question before leaving.
QUIT_WIDTH = 560
QUIT_HEIGHT = 360


def quit_confirmation_popup() -> dict:
    width = 400
    buttons = [
        builders.button("back_to_lobby_button", "KT_POST_ROUND_LOBBY", 0, 0, width, role="cancel",
                        icon="lobby_door_icon"),
        builders.button("play_again_button", "KT_POST_ROUND_PLAY_AGAIN", 0, 0, width, role="confirm",
                        icon="play_icon"),
        builders.button("play_again_button_with_crystal", "KT_PARKOUR_PLAY_FROM_CHECKPOINT", 0, 0, width,
                        role="confirm", icon="parkour_life_crystal_icon") | {"visible": False},
        builders.button("next_level_button", "KT_POST_ROUND_NEXT", 0, 0, width, role="special",
                        icon="arrow_right_icon"),
    ]
    actions = {"type": "list", "name": "game_actions_container", "x": (QUIT_WIDTH - 2 * theme.SPACE_M - width) / 2,
               "y": theme.SPACE_L, "horizontal": False, "padding": theme.SPACE_M, "children": buttons}
    return builders.popup_frame("parkour_quit_confirmation", QUIT_WIDTH, QUIT_HEIGHT, "KT_PARKOUR_QUIT_TITLE",
                                [actions], theme.SKY_DEEP)


# The best times.
BOARD_WIDTH = 760
BOARD_HEIGHT = 600
ROW_WIDTH = BOARD_WIDTH - 2 * theme.SPACE_M - 2 * theme.SPACE_L
ROW_HEIGHT = 52
ROWS_A_PAGE = 6
TAB_HEIGHT = 88
BEST_ROW_HEIGHT = 96
BEST_KINDS = [("all_time", "KT_PARKOUR_ALL_TIME_BEST", 0xAE78FF), ("daily", "KT_PARKOUR_DAILY_BEST", 0x5DB6F5),
              ("personal", "KT_PARKOUR_PERSONAL_BEST", 0x1AADAB)]


def _best_row(kind: str, label: str, colour: int, y: float) -> dict:
    prefix = f"{kind}_best_"
    return builders.container(f"{prefix}row", 0, y, [
        builders.panel(f"{prefix}background", 0, 0, ROW_WIDTH, BEST_ROW_HEIGHT - theme.SPACE_S, colour,
                       "flat_background_19"),
        builders.heading(f"{prefix}label", label, theme.SPACE_L, 8, 300, theme.BODY_SIZE + 2, align="left"),
        builders.image(f"{prefix}flag_image", "flag.ca", theme.SPACE_L, 50, 36, 24),
        builders.text(f"{prefix}name_text", "", theme.SPACE_L + 46, 48, 300, theme.BODY_SIZE, theme.WHITE,
                      align="left", font=theme.BODY_BOLD_FONT, outline=True),
        builders.text(f"{prefix}level_text", "", 360, 48, 60, theme.BODY_SIZE, theme.GOLD, font=theme.BODY_BOLD_FONT,
                      outline=True),
        builders.heading(f"{prefix}time_text", "", ROW_WIDTH - 240, 18, 220, theme.TITLE_SIZE, align="right"),
    ], forceWidth=ROW_WIDTH, forceHeight=BEST_ROW_HEIGHT)


def ranking_popup() -> dict:
    panel_y = 80 + TAB_HEIGHT + theme.SPACE_M
    list_height = ROWS_A_PAGE * (ROW_HEIGHT + theme.SPACE_XS)
    left = theme.SPACE_L
    content = [
        builders.image("scoreboard_stopwatch", "toast_stopwatch_icon", left, 8, 64, 64),
        builders.heading("scoreboard_arena_name_text", "", left + 80, 20, ROW_WIDTH - 80, theme.HEADING_SIZE,
                         align="left") | {"color": theme.hex_colour(theme.SKY_DEEP)},
        builders.item_list("categories_tab_list", left, 80, ROW_WIDTH, TAB_HEIGHT, "BrowserTopCategoryItemRenderer",
                           horizontal=True),
        builders.container("best_times_displayer", left, panel_y,
                           [_best_row(kind, label, colour, index * BEST_ROW_HEIGHT)
                            for index, (kind, label, colour) in enumerate(BEST_KINDS)]),
        builders.container("friends_tab_container", left, panel_y, [
            builders.item_list("friends_item_list_container", 0, 0, ROW_WIDTH, list_height,
                               "ParkourFriendTimeItemRenderer", padding=theme.SPACE_XS,
                               cell=_time_row("best_times_panel_friend_item", theme.CREAM)),
            builders.text("friends_tab_empty_textfield", "KT_PARKOUR_NO_FRIENDS_TIMES", 0, 100, ROW_WIDTH,
                          theme.BODY_SIZE + 2, theme.INK_SOFT, lines=2),
        ]),
        builders.container("currently_playing_container", left, panel_y, [
            builders.item_list("item_list_container", 0, 0, ROW_WIDTH, list_height, "ParkourPlayerTimeItemRenderer",
                               padding=theme.SPACE_XS,
                               cell=_time_row("parkour_finished_scoreboard_item", theme.SKY_LIGHT)),
        ]),
    ]
    return builders.popup_frame("parkour_finished_scoreboard", BOARD_WIDTH, BOARD_HEIGHT, "KT_PARKOUR_BEST_TIMES",
                                content, theme.GRAPE_DEEP, close_button=False)


def _time_row(name: str, colour: int) -> dict:
    text_y = (ROW_HEIGHT - 27) / 2
    cells = [
        builders.panel("row_background", 0, 0, ROW_WIDTH, ROW_HEIGHT, colour, "flat_background_19"),
        builders.panel("row_own_highlight", 0, 0, ROW_WIDTH, ROW_HEIGHT, theme.GOLD, "flat_background_19")
        | {"visible": False},
        builders.image("row_flag_image", "flag.ca", theme.SPACE_M, (ROW_HEIGHT - 24) / 2, 36, 24),
        builders.text("row_name_text", "", theme.SPACE_M + 46, text_y, 330, theme.BODY_SIZE, theme.INK, align="left",
                      font=theme.BODY_BOLD_FONT),
        builders.text("row_level_text", "", 400, text_y, 60, theme.BODY_SIZE, theme.SKY_DEEP,
                      font=theme.BODY_BOLD_FONT),
        builders.text("row_time_text", "", ROW_WIDTH - 200, text_y, 180, theme.BODY_SIZE + 2, theme.INK,
                      align="right", font=theme.BODY_BOLD_FONT),
    ]
    for node in cells:
        node["touchable"] = False
    return {"name": name, "forceWidth": ROW_WIDTH, "forceHeight": ROW_HEIGHT, "children": cells}


def layouts() -> dict:
    return {
        "parkour_respawn_json_sprite": respawn_popup(),
        "parkour_quit_confirmation_json_sprite": quit_confirmation_popup(),
        "parkour_finished_scoreboard_json_sprite": ranking_popup(),
        "parkour_finished_scoreboard_item_json_sprite": _time_row("parkour_finished_scoreboard_item", theme.SKY_LIGHT),
        "best_times_panel_friend_item_json_sprite": _time_row("best_times_panel_friend_item", theme.CREAM),
    }


DEPENDENCIES = {
    "parkour_finished_scoreboard_json_sprite": ["parkour_finished_scoreboard_item_json_sprite",
                                                "best_times_panel_friend_item_json_sprite",
                                                "browser_category_item_renderer_json_sprite"],
}
