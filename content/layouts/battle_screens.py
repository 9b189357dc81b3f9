"""The screens of the online battle around its HUD: the name tag over other players' robots, the passive skill's
cell, the scoreboard and its row, and the post-round screen with its two pages (the world played, then the
round's rewards and its experience bar). Every post-round screen of a mode shares the base's components; the
battle's adds its final place, its countdown and its play-again button."""
from compiler.interface import builders, theme
from compiler.interface import play_hud as hud

STAGE_WIDTH = hud.STAGE_WIDTH
STAGE_HEIGHT = hud.STAGE_HEIGHT

# The name tag: a dark pill with the name, a level badge on its left and the health bar under it.
def _slot(name: str, x: float, y: float, width: float, height: float) -> dict:
    """An image that the game fills: a box without a picture of its own."""
    node = builders.image(name, "", x, y, width, height)
    del node["texture"]
    return node


TAG_WIDTH = 200
TAG_HEIGHT = 64
TAG_BAR_HEIGHT = 14
LEVEL_BADGE = 32


def user_tooltip() -> dict:
    bar_width = TAG_WIDTH - 2 * theme.SPACE_S
    children = [
        _slot("actor_flag_image", (TAG_WIDTH - 44) / 2, -46, 44, 44) | {"visible": False},
        builders.panel("tag_background", 0, 0, TAG_WIDTH, 38, theme.INK, "flat_background_19") | {"alpha": 0.78},
        builders.panel("level_badge", -LEVEL_BADGE / 3, 3, LEVEL_BADGE, LEVEL_BADGE, theme.SUN, "flat_background_19"),
        builders.text("user_level_text", "", -LEVEL_BADGE / 3, 4, LEVEL_BADGE, theme.SMALL_SIZE, theme.INK,
                      font=theme.BODY_BOLD_FONT),
        _slot("user_vip_icon", LEVEL_BADGE - 4, 7, 24, 24) | {"visible": False},
        builders.text("name_text", "", LEVEL_BADGE + 20, 6, TAG_WIDTH - LEVEL_BADGE - 28, theme.SMALL_SIZE + 2,
                      theme.WHITE, align="left", font=theme.BODY_BOLD_FONT, outline=True),
        builders.panel("health_bar_track", theme.SPACE_S - 3, 42, bar_width + 6, TAG_BAR_HEIGHT + 6, theme.INK,
                       "flat_background_19"),
        {"type": "progress-bar-9-slice", "name": "health_bar", "texture": "flat_background_19",
         "color": theme.hex_colour(theme.GRASS), "x": theme.SPACE_S, "y": 45, "maxWidth": bar_width,
         "maxHeight": TAG_BAR_HEIGHT},
    ]
    for node in children:
        node.setdefault("touchable", False)
    return {"name": "battle_user_tooltip", "forceWidth": TAG_WIDTH, "forceHeight": TAG_HEIGHT, "children": children}


def passive_skill_item() -> dict:
    size = 48
    return {"name": "battle_hud_passive_skill", "forceWidth": size, "forceHeight": size, "children": [
        builders.panel("passive_skill_background", 0, 0, size, size, theme.GRAPE, "flat_background_19"),
        _slot("passive_skill_icon", 6, 4, size - 12, size - 12),
    ]}


# The scoreboard: a popup with the world's and the mode's names over the rows of the room's players.
BOARD_WIDTH = 760
BOARD_HEIGHT = 620
ROW_WIDTH = BOARD_WIDTH - 2 * theme.SPACE_M - 2 * theme.SPACE_L
ROW_HEIGHT = 46
ROWS_A_PAGE = 8
# The columns of a row: place, name, blasts, deaths, score.
COLUMNS = [("place", 0, 60), ("name", 70, 330), ("kills", 410, 90), ("deaths", 500, 90), ("score", 590, 74)]
HEADERS = {"place": "KT_SCOREBOARD_PLACE", "name": "KT_SCOREBOARD_PLAYER", "kills": "KT_SCOREBOARD_BLASTS",
           "deaths": "KT_SCOREBOARD_DEATHS", "score": "KT_SCOREBOARD_SCORE"}


# The mine's players are ranked by their score alone.
MINING_COLUMNS = [("place", 0, 60), ("name", 70, 430), ("score", 510, 154)]


def scoreboard(name: str = "battle_finished_scoreboard", columns: list = COLUMNS,
               renderer: str = "BattleRankingItemRenderer") -> dict:
    list_height = ROWS_A_PAGE * (ROW_HEIGHT + theme.SPACE_XS)
    header_y = 86
    content = [
        builders.image("scoreboard_cup", "big_asset.cup_icon_big", theme.SPACE_L, 6, 72, 72),
        builders.heading("scoreboard_arena_name_text", "", 110, 8, ROW_WIDTH - 110, theme.HEADING_SIZE,
                         align="left") | {"color": theme.hex_colour(theme.SKY_DEEP)},
        builders.text("scoreboard_game_mode_text", "", 110, 46, ROW_WIDTH - 110, theme.BODY_SIZE, theme.INK_SOFT,
                      align="left", font=theme.BODY_BOLD_FONT),
    ]
    for column, x, width in columns:
        align = "left" if column == "name" else "center"
        content.append(builders.text(f"scoreboard_header_{column}", HEADERS[column], theme.SPACE_L + x, header_y,
                                     width, theme.SMALL_SIZE, theme.INK_SOFT, align=align,
                                     font=theme.BODY_BOLD_FONT))
    list_y = header_y + 30
    content += [
        builders.item_list("item_list_container", theme.SPACE_L, list_y, ROW_WIDTH, list_height,
                           renderer, padding=theme.SPACE_XS, cell=scoreboard_row(columns=columns)),
        {"type": "quad", "name": "ranking_top_shadow", "x": theme.SPACE_L, "y": list_y, "width": ROW_WIDTH,
         "height": 6, "color": theme.hex_colour(theme.SHADOW), "alpha": 0.15, "touchable": False},
        {"type": "quad", "name": "ranking_bottom_shadow", "x": theme.SPACE_L, "y": list_y + list_height - 6,
         "width": ROW_WIDTH, "height": 6, "color": theme.hex_colour(theme.SHADOW), "alpha": 0.15,
         "touchable": False},
    ]
    return builders.popup_frame(name, BOARD_WIDTH, BOARD_HEIGHT, "KT_SCOREBOARD_TITLE", content, theme.SUN_DEEP,
                                close_button=False)


def scoreboard_row(name: str = "battle_finished_scoreboard_item", columns: list = COLUMNS) -> dict:
    text_y = (ROW_HEIGHT - 27) / 2
    cells = [
        builders.panel("ranking_row_background", 0, 0, ROW_WIDTH, ROW_HEIGHT, theme.SKY_LIGHT, "flat_background_19"),
        builders.panel("ranking_own_highlight", 0, 0, ROW_WIDTH, ROW_HEIGHT, theme.GOLD, "flat_background_19")
        | {"visible": False},
    ]
    for column, x, width in columns:
        bold = column in ("place", "score", "name")
        cells.append(builders.text(f"ranking_{column}_text", "", x, text_y, width, theme.BODY_SIZE, theme.INK,
                                   align="left" if column == "name" else "center",
                                   font=theme.BODY_BOLD_FONT if bold else theme.BODY_FONT))
    for node in cells:
        node["touchable"] = False
    return {"name": name, "forceWidth": ROW_WIDTH, "forceHeight": ROW_HEIGHT,
            "children": [builders.container("ranking_row_content", 0, 0, cells, touchable=False)]}


# The post-round screen: a full-stage page with the title along the top and one of two pages under it.
PAGE_WIDTH = 700
PAGE_Y = 170
CARD_WIDTH = 360
CARD_HEIGHT = 250
BAR_WIDTH = 520
BAR_HEIGHT = 34


def _title_row() -> dict:
    return {"type": "list", "name": "top_title_list", "x": 0, "y": 14, "padding": theme.SPACE_M, "children": [
        builders.image("top_tile_left_icon", "big_asset.cup_icon_big", 0, 30, 96, 96),
        _slot("top_tile_center_text", 0, 0, 496, 120),
        builders.image("top_tile_right_icon", "big_asset.cup_icon_big", 0, 30, 96, 96),
    ]}


ACTIONS_Y = 40


def _world_page(battle: bool, information: list = (), with_world: bool = True, panel: int = theme.SKY_DEEP) -> dict:
    """The world played: its card, the like and comments buttons, and what the player did in it. A screen that shows
    no world (the practice courses' hides its card) has what the player did in the middle of the page instead."""
    left = (STAGE_WIDTH - PAGE_WIDTH) / 2
    actions = {"type": "list", "name": "level_actions_list", "x": CARD_WIDTH + theme.SPACE_L, "y": ACTIONS_Y,
               "horizontal": False, "padding": theme.SPACE_M, "children": [
                   builders.button("like_button", "KT_POST_ROUND_LIKE", 0, 0, 240, role="warm"),
                   builders.button("comments_button", "KT_POST_ROUND_COMMENTS", 0, 0, 240, role="primary",
                                   icon="chat_icon"),
               ]}
    # The count sits on the comments button's top right corner, the second button of the actions' list.
    comments_top = ACTIONS_Y + theme.BUTTON_HEIGHT + theme.SPACE_M
    comment_count = builders.heading("comments_button_text", "", CARD_WIDTH + theme.SPACE_L + 200, comments_top - 10,
                                     56, theme.BODY_SIZE)
    world = builders.container("level_interaction_container", left, PAGE_Y, [
        builders.shadow("level_card_shadow", 0, 0, CARD_WIDTH, CARD_HEIGHT),
        builders.panel("level_card_background", 0, 0, CARD_WIDTH, CARD_HEIGHT, theme.PAPER),
        builders.container("level_item_view", theme.SPACE_S, theme.SPACE_S, [
            builders.creation_picture("level_item_picture", 0, 0, CARD_WIDTH - 2 * theme.SPACE_S, 170),
            builders.text("level_item_name_text", "", 0, 180, CARD_WIDTH - 2 * theme.SPACE_S, theme.BODY_SIZE + 2,
                          theme.INK, font=theme.BODY_BOLD_FONT),
            builders.text("level_item_owner_text", "", 0, 210, CARD_WIDTH - 2 * theme.SPACE_S, theme.SMALL_SIZE,
                          theme.INK_SOFT),
        ]),
        actions, comment_count,
    ])
    info = [builders.panel("game_information_background", 0, 0, PAGE_WIDTH, 120, panel, "flat_background_19")]
    if battle:
        info += [
            builders.text("user_final_position_label", "KT_POST_ROUND_YOUR_PLACE", theme.SPACE_L, 18, 300,
                          theme.BODY_SIZE, theme.CREAM, align="left", font=theme.BODY_BOLD_FONT),
            builders.heading("user_final_position_text", "", theme.SPACE_L, 46, 300, theme.TITLE_SIZE + 6,
                             align="left") | {"color": theme.hex_colour(theme.GOLD)},
            builders.text("game_restarting_text", "", 330, 46, PAGE_WIDTH - 330 - theme.SPACE_L, theme.BODY_SIZE,
                          theme.WHITE, align="right", font=theme.BODY_BOLD_FONT, outline=True),
        ]
    info += list(information)
    information_y = PAGE_Y + CARD_HEIGHT + theme.SPACE_L if with_world else PAGE_Y + (CARD_HEIGHT + theme.SPACE_L) / 2
    information = builders.container("game_information_container", left, information_y, info)
    return [world, information]


def _rewards_row(name: str, label_key: str, colour: int, label_colour: int) -> dict:
    width = PAGE_WIDTH - 2 * theme.SPACE_L
    return builders.container(name, 0, 0, [
        builders.panel(f"{name}_background", 0, 0, width, 64, colour, "flat_background_19"),
        builders.heading(f"{name}_label", label_key, theme.SPACE_M, 14, 220, theme.BODY_SIZE + 2, label_colour,
                         align="left"),
        builders.image(f"{name}_soft_reward_icon", "soft_currency_icon", 260, 12, 40, 40),
        builders.heading(f"{name}_soft_reward_text", "", 306, 14, 130, theme.BODY_SIZE + 4, align="left"),
        builders.image(f"{name}_xp_icon", "xp_icon", 440, 12, 40, 40),
        builders.heading(f"{name}_xp_reward_text", "", 486, 14, 150, theme.BODY_SIZE + 4, align="left"),
    ], forceWidth=width, forceHeight=64)


def _bar(name: str, colour: int, left: float, top: float) -> dict:
    return {"type": "progress-bar-9-slice", "name": name, "texture": "flat_background_19",
            "color": theme.hex_colour(colour), "x": left, "y": top, "maxWidth": BAR_WIDTH - 8,
            "maxHeight": BAR_HEIGHT - 8, "visible": False}


def _rewards_page() -> dict:
    """What the round earned: the regular and the VIP row, then the experience bar between two levels."""
    left = (STAGE_WIDTH - PAGE_WIDTH) / 2
    bar_left = (PAGE_WIDTH - BAR_WIDTH) / 2
    bar_top = 200
    rows = {"type": "list", "name": "game_rewards_data_container", "x": theme.SPACE_L, "y": theme.SPACE_L,
            "horizontal": False, "padding": theme.SPACE_S, "children": [
                _rewards_row("game_rewards_regular_data", "KT_POST_ROUND_REWARDS", theme.SKY_DEEP, theme.WHITE),
                _rewards_row("game_rewards_vip_data", "KT_POST_ROUND_VIP_REWARDS", theme.GOLD_DEEP, theme.CREAM),
            ]}
    badge = 56
    return builders.container("game_rewards_information_container", left, PAGE_Y, [
        builders.shadow("game_rewards_shadow", 0, 0, PAGE_WIDTH, 300),
        builders.panel("game_rewards_background", 0, 0, PAGE_WIDTH, 300, theme.CREAM),
        rows,
        builders.panel("level_xp_bar_track", bar_left, bar_top, BAR_WIDTH, BAR_HEIGHT, theme.INK, "flat_background_19"),
        _bar("level_xp_bar_vip", theme.GOLD, bar_left + 4, bar_top + 4),
        _bar("level_xp_bar_earning_back", theme.SKY_LIGHT, bar_left + 4, bar_top + 4),
        _bar("level_xp_bar_current", theme.GRASS, bar_left + 4, bar_top + 4) | {"visible": True},
        _bar("level_xp_bar_earning", theme.SUN, bar_left + 4, bar_top + 4),
        builders.panel("previous_level_badge", bar_left - badge - 4, bar_top - 11, badge, badge, theme.SKY,
                       "flat_background_19"),
        builders.heading("previous_level_text", "", bar_left - badge - 4, bar_top - 2, badge, theme.HEADING_SIZE),
        builders.panel("next_level_badge", bar_left + BAR_WIDTH + 4, bar_top - 11, badge, badge, theme.GRAPE,
                       "flat_background_19"),
        builders.heading("next_level_text", "", bar_left + BAR_WIDTH + 4, bar_top - 2, badge, theme.HEADING_SIZE),
        builders.heading("level_current_xp_text", "", bar_left, bar_top + BAR_HEIGHT + theme.SPACE_S, BAR_WIDTH,
                         theme.BODY_SIZE + 2) | {"visible": False},
    ], alpha=0)


def _bottom_buttons(play_again: bool, next_name: str = "next_level_button") -> list:
    y = STAGE_HEIGHT - theme.BUTTON_HEIGHT - theme.SPACE_XL
    width = 230
    actions = [
        builders.button("back_to_lobby_button", "KT_POST_ROUND_LOBBY", 0, 0, width, role="cancel",
                        icon="lobby_door_icon"),
        builders.button(next_name, "KT_POST_ROUND_NEXT", 0, 0, width, role="special", icon="arrow_right_icon"),
    ]
    if play_again:
        actions.append(builders.button("play_again_button", "KT_POST_ROUND_PLAY_AGAIN", 0, 0, width,
                                       role="confirm", icon="play_icon"))
    total = len(actions) * width + (len(actions) - 1) * theme.SPACE_M
    return [
        builders.button("continue_to_game_information_button", "KT_POST_ROUND_CONTINUE",
                        (STAGE_WIDTH - 300) / 2, y, 300, role="confirm", icon="arrow_right_icon"),
        {"type": "container", "name": "game_actions_container", "x": (STAGE_WIDTH - total) / 2, "y": y,
         "alpha": 0, "children": [{"type": "list", "name": "game_actions_list", "padding": theme.SPACE_M,
                                   "children": actions}]},
    ]


def post_round_screen(name: str, battle: bool, play_again: bool = None, information: list = (),
                      next_name: str = "next_level_button", with_world: bool = True,
                      panel: int = theme.SKY_DEEP) -> dict:
    """The base screen; a mode adds its own parts to the game information panel, and the play-again button, which
    the battle has, when it offers one."""
    children = [
        {"type": "quad", "name": "post_round_background", "width": STAGE_WIDTH, "height": STAGE_HEIGHT,
         "color": theme.hex_colour(theme.SKY), "alpha": 0.92},
        {"type": "quad", "name": "comments_back_quad", "width": STAGE_WIDTH, "height": STAGE_HEIGHT,
         "color": theme.hex_colour(theme.SHADOW), "alpha": 0.01, "touchable": False},
        _title_row(),
        *_world_page(battle, information, with_world, panel),
        _rewards_page(),
        *_bottom_buttons(battle if play_again is None else play_again, next_name),
    ]
    return {"name": name, "forceWidth": STAGE_WIDTH, "forceHeight": STAGE_HEIGHT, "children": children}


# The parkour's times: the run's, the course's bests beside it and a record's badge at the right end.
PARKOUR_BESTS = [("all_time_best", "KT_PARKOUR_ALL_TIME_BEST"), ("daily_best", "KT_PARKOUR_DAILY_BEST"),
                 ("personal_best", "KT_PARKOUR_PERSONAL_BEST")]
PARKOUR_BADGE = 132
# The run's time takes the colour of the record it sets (purple, sky blue or teal), which reads on a dark panel.
PARKOUR_PANEL = theme.INK
# The bests' labels and values, which end well left of the badge and its ribbons.
PARKOUR_LABEL_X = 240
PARKOUR_VALUE_X = 385
PARKOUR_VALUE_WIDTH = 125


def _parkour_times(bests: bool = True) -> list:
    nodes = [
        builders.text("last_round_label", "KT_PARKOUR_YOUR_TIME", theme.SPACE_L, 10, 220, theme.BODY_SIZE,
                      theme.CREAM, align="left", font=theme.BODY_BOLD_FONT),
        builders.heading("last_round_text", "", theme.SPACE_L, 36, 220, theme.TITLE_SIZE + 4, align="left"),
        builders.heading("last_round_record_title", "", theme.SPACE_L, 84, 300, theme.BODY_SIZE, align="left")
        | {"visible": False},
    ]
    for index, (kind, key) in enumerate(PARKOUR_BESTS if bests else ()):
        y = 10 + index * 34
        nodes.append(builders.text(f"{kind}_label", key, PARKOUR_LABEL_X, y, PARKOUR_VALUE_X - PARKOUR_LABEL_X,
                                   theme.BODY_SIZE, theme.CREAM, align="left", font=theme.BODY_BOLD_FONT))
        nodes.append(builders.heading(f"{kind}_value_text", "", PARKOUR_VALUE_X, y, PARKOUR_VALUE_WIDTH,
                                      theme.BODY_SIZE + 2, align="right"))
    half = PARKOUR_BADGE / 2
    rays = PARKOUR_BADGE * 1.5
    nodes.append(builders.container("record_badge_container", PAGE_WIDTH - half - theme.SPACE_M, 60, [
        builders.container("record_badge_lights_pivot", 0, 0, [
            builders.image("record_badge_lights", "big_asset.badge_lights", 0, 0, rays, rays)
            | {"pivotX": rays / 2, "pivotY": rays / 2},
        ]),
        builders.container("record_badge_data", 0, 0, [
            builders.image("record_badge_image", "big_asset.badge_personal_best", -half, -half, PARKOUR_BADGE,
                           PARKOUR_BADGE),
        ]),
    ], visible=False))
    return nodes


def _mining_results() -> list:
    """The own place and score of the round, and the countdown to the next one."""
    return [
        builders.text("user_final_position_label", "KT_POST_ROUND_YOUR_PLACE", theme.SPACE_L, 18, 220,
                      theme.BODY_SIZE, theme.CREAM, align="left", font=theme.BODY_BOLD_FONT),
        builders.heading("user_final_position_text", "", theme.SPACE_L, 46, 220, theme.TITLE_SIZE + 6, align="left")
        | {"color": theme.hex_colour(theme.GOLD)},
        builders.text("mining_score_label", "KT_MINING_YOUR_SCORE", 250, 18, 200, theme.BODY_SIZE, theme.CREAM,
                      align="left", font=theme.BODY_BOLD_FONT),
        builders.heading("mining_score_text", "", 250, 46, 200, theme.TITLE_SIZE + 6, align="left"),
        builders.text("game_restarting_text", "", 460, 46, PAGE_WIDTH - 460 - theme.SPACE_L, theme.BODY_SIZE,
                      theme.WHITE, align="right", font=theme.BODY_BOLD_FONT, outline=True),
    ]


# The mine's crystals on its post-round screen, where the world's card stands on the others': each crystal that the
# mine hides, with the tokens it is worth.
CRYSTAL_ROW_HEIGHT = 52
CRYSTAL_PICTURE = 44


def _mining_crystals() -> dict:
    left = (STAGE_WIDTH - PAGE_WIDTH) / 2
    list_y = 52
    return builders.container("mining_results", left, PAGE_Y, [
        builders.shadow("mining_results_shadow", 0, 0, PAGE_WIDTH, CARD_HEIGHT),
        builders.panel("mining_results_background", 0, 0, PAGE_WIDTH, CARD_HEIGHT, theme.PAPER),
        builders.text("mining_results_title", "KT_MINING_RESULTS_TITLE", theme.SPACE_L, 14,
                      PAGE_WIDTH - 2 * theme.SPACE_L, theme.BODY_SIZE + 2, theme.INK, font=theme.BODY_BOLD_FONT),
        builders.container("mining_left_container", 0, 0, []),
        builders.item_list("mining_results_list", theme.SPACE_M, list_y, PAGE_WIDTH - 2 * theme.SPACE_M,
                           CARD_HEIGHT - list_y - theme.SPACE_M, "MiningPostRoundItemRenderer",
                           cell=mining_crystal_row()),
    ])


def mining_crystal_row() -> dict:
    width = PAGE_WIDTH - 2 * theme.SPACE_M
    text_x = CRYSTAL_PICTURE + 2 * theme.SPACE_S
    return {"name": "mining_post_round_item_renderer", "forceWidth": width, "forceHeight": CRYSTAL_ROW_HEIGHT,
            "children": [
                builders.panel("crystal_row_background", 0, 0, width, CRYSTAL_ROW_HEIGHT - 4, theme.SKY_LIGHT,
                               "flat_background_19"),
                {"type": "image", "name": "crystal_image", "gameContent": True, "x": theme.SPACE_S, "y": 2,
                 "forceWidth": CRYSTAL_PICTURE, "forceHeight": CRYSTAL_PICTURE},
                builders.text("crystal_name", "", text_x, 12, width - text_x - 90, theme.BODY_SIZE, theme.INK,
                              align="left", font=theme.BODY_BOLD_FONT),
                builders.image("crystal_token_icon", "mining_token_icon", width - 84, 10, 28, 28),
                builders.text("crystal_tokens", "", width - 52, 12, 46, theme.BODY_SIZE, theme.INK, align="left",
                              font=theme.BODY_BOLD_FONT),
            ]}


def _with(screen: dict, *nodes) -> dict:
    screen["children"] = screen["children"] + list(nodes)
    return screen


def comment_row() -> dict:
    width = 300
    return {"name": "generic_user_content_comment_item", "forceWidth": width, "forceHeight": 72, "children": [
        builders.panel("comment_background", 0, 0, width, 68, theme.PAPER, "flat_background_19"),
        builders.text("comment_user_name_text", "", theme.SPACE_S, 4, width - 16, theme.SMALL_SIZE, theme.SKY_DEEP,
                      align="left", font=theme.BODY_BOLD_FONT),
        builders.text("comment_text", "", theme.SPACE_S, 30, width - 16, theme.SMALL_SIZE, theme.INK, align="left"),
    ]}


def layouts() -> dict:
    return {
        "battle_user_tooltip_json_sprite": user_tooltip(),
        "battle_hud_passive_skill_item_renderer": passive_skill_item(),
        "battle_finished_scoreboard_json_sprite": scoreboard(),
        "battle_finished_scoreboard_item_json_sprite": scoreboard_row(),
        "post_battle_screen_json_sprite": post_round_screen("post_battle_screen", True),
        "game_post_round_screen_json_sprite": post_round_screen("game_post_round_screen", False),
        "mining_finished_scoreboard_json_sprite": scoreboard("mining_finished_scoreboard", MINING_COLUMNS,
                                                             "MiningRankingItemRenderer"),
        "mining_ranking_item_json_sprite": scoreboard_row("mining_ranking_item", MINING_COLUMNS),
        "post_mining_screen_json_sprite": _with(post_round_screen("post_mining_screen", False, True, _mining_results()),
                                                _mining_crystals()),
        "mining_post_round_item_renderer_json_sprite": mining_crystal_row(),
        "parkour_post_round_json_sprite": post_round_screen("parkour_post_round", False, True, _parkour_times(),
                                                            panel=PARKOUR_PANEL),
        # The training's next button leads to the next practice course, not into a room.
        "parkour_training_post_round_json_sprite": post_round_screen(
            "parkour_training_post_round", False, True, _parkour_times(bests=False), "training_next_level_button",
            with_world=False, panel=PARKOUR_PANEL),
        "generic_user_content_comment_item_renderer_json_sprite": comment_row(),
    }


# The battle HUD's passive skill cell is named without the layouts' suffix.
UNSUFFIXED = ("battle_hud_passive_skill_item_renderer",)

DEPENDENCIES = {
    "battle_finished_scoreboard_json_sprite": ["battle_finished_scoreboard_item_json_sprite"],
}
