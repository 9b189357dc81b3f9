"""The detail popup of a creation: its live preview large with its name and maker, what it has earned, the like button
and the row of the actions, and the side panels that slide open beside it (its comments, with the field to write one,
and a parkour world's best times), for which the body moves aside when the stage is too narrow; the patch with a
world's own parts; a comment's row, and a room of the strip of rooms where a world is played now."""
from compiler.interface import builders, theme

WIDTH = 880
HEIGHT = 600
PICTURE_WIDTH = 420
PICTURE_HEIGHT = 280
LEFT = theme.SPACE_L
TOP = theme.POPUP_TITLE_HEIGHT + theme.SPACE_S
MAIN_WIDTH = LEFT + PICTURE_WIDTH + LEFT
PANEL_X = MAIN_WIDTH + theme.SPACE_S
PANEL_HEIGHT = HEIGHT - 2 * theme.SPACE_L
COMMENT_WIDTH = builders.COMMENT_ROW_WIDTH
BEST_TIMES_WIDTH = 360
BEST_TIME_ROW = 58
COMMENT_HEIGHT = 86
ENTRY_HEIGHT = 52
STAT_ICON = 32
ACTION_HEIGHT = 56
ACTION_WIDTH = 150
STRIP_HEIGHT = 44
ROOM_WIDTH = 84
# The games played stand in the preview's top-left corner on a pill of this width, a world's clear rate beside them.
GAMES_PILL_WIDTH = 196
CLEAR_RATE_WIDTH = 140
# The panel under the preview, with the name, the maker, what it has earned and the actions, is as wide as the
# preview and holds its content this far in from its sides.
FOOTER_PAD = theme.SPACE_S
FOOTER_LEFT = LEFT + FOOTER_PAD
FOOTER_WIDTH = PICTURE_WIDTH - 2 * FOOTER_PAD
STAT_PILL_WIDTH = 192
# The comments' count stands between what it has earned and the like button.
COMMENTS_X = FOOTER_LEFT - 4 + STAT_PILL_WIDTH + theme.SPACE_S
LIKE_WIDTH = 140
# The preview is drawn square.
PREVIEW_SIDE = PICTURE_HEIGHT - 12
# A photo shows in a white frame of the preview's size.
PHOTO_FRAME = 8
PHOTO_SIDE = PREVIEW_SIDE - 2 * PHOTO_FRAME


def _stat(prefix: str, index: int, x: float, y: float, reason_icon: str, reward_icon: str) -> list:
    """One thing a creation has earned: what for and how often, and the reward it brought its maker."""
    return [
        builders.image(f"earned_main_reason_icon_{index:02d}", reason_icon, x, y, STAT_ICON, STAT_ICON),
        builders.text(f"earned_main_reason_text_{index:02d}", "", x + STAT_ICON + 4, y + 4, 56, theme.BODY_SIZE,
                      theme.WHITE, align="left", font=theme.BODY_BOLD_FONT),
        builders.image(f"earned_reward_icon_{index:02d}", reward_icon, x + STAT_ICON + 62, y + 4, 24, 24),
        builders.text(f"earned_reward_text_{index:02d}", "", x + STAT_ICON + 90, y + 6, 60, theme.SMALL_SIZE,
                      theme.WHITE, align="left"),
    ]


def _action(name: str, key: str, role: str, icon: str = None) -> dict:
    node = builders.button(name, key, 0, 0, ACTION_WIDTH, ACTION_HEIGHT, role=role, icon=icon,
                           size=theme.SMALL_SIZE + 2) | {"visible": False}
    return node


def _select_action() -> dict:
    node = _action("select_button", "QT_ACCOUNT_SELECT", "confirm", icon="selected_icon_01")
    node["children"][0]["name"] = "select_icon"
    return node


def _social_use_action() -> dict:
    """The choice of this creation for the social item waiting for one, with that item's picture."""
    node = _action("social_use_button", "KT_USE", "confirm")
    node["children"] = node.get("children", []) + [
        {"type": "image", "name": "social_use_icon", "gameContent": True, "x": 6, "y": 6,
         "forceWidth": ACTION_HEIGHT - 12, "forceHeight": ACTION_HEIGHT - 12, "touchable": False}]
    return node


def _best_time_row(kind: str, key: str, y: float) -> list:
    """One best time of a parkour world: what it is, who holds it with their level and flag, and the time."""
    width = BEST_TIMES_WIDTH - 2 * theme.SPACE_S
    return [
        builders.panel(f"{kind}_best_background", 0, y, width, BEST_TIME_ROW - 6, theme.PAPER, "flat_background_19"),
        builders.text(f"{kind}_best_label", key, theme.SPACE_S, y + 4, width - 130, theme.SMALL_SIZE - 2,
                      theme.INK_SOFT, align="left"),
        builders.text(f"{kind}_best_name_text", "", theme.SPACE_S, y + 24, width - 170, theme.SMALL_SIZE, theme.INK,
                      align="left", font=theme.BODY_BOLD_FONT),
        {"type": "image", "name": f"{kind}_best_flag_image", "x": width - 160, "y": y + 26, "forceWidth": 27,
         "forceHeight": 18},
        builders.text(f"{kind}_best_level_text", "", width - 128, y + 24, 30, theme.SMALL_SIZE - 2, theme.INK_SOFT,
                      align="left"),
        builders.heading(f"{kind}_best_time_text", "", width - 98, y + 12, 92, theme.BODY_SIZE, theme.SKY_DEEP,
                         align="right") | {"nativeOutline": False},
    ]


def _best_times_panel() -> dict:
    """A parkour world's best times beside the popup: the world's all-time and daily bests and the player's own,
    then the friends' bests."""
    width = BEST_TIMES_WIDTH
    inner = width - 2 * theme.SPACE_S
    friends_y = 40 + 3 * BEST_TIME_ROW + theme.SPACE_M
    content = [
        builders.panel("best_times_panel_background", 0, 0, width, PANEL_HEIGHT, theme.CREAM, "flat_background_18"),
        builders.text("best_times_panel_title", "KT_CATEGORY_BEST_TIMES", theme.SPACE_S, 6, inner, theme.BODY_SIZE,
                      theme.INK, align="left", font=theme.BODY_BOLD_FONT),
        builders.container("best_times_rows", theme.SPACE_S, 40,
                           _best_time_row("all_time", "KT_PARKOUR_ALL_TIME_BEST", 0)
                           + _best_time_row("daily", "KT_PARKOUR_DAILY_BEST", BEST_TIME_ROW)
                           + _best_time_row("personal", "KT_PARKOUR_PERSONAL_BEST", 2 * BEST_TIME_ROW)),
        builders.text("best_times_friends_title", "KT_CATEGORY_FRIENDS_TIMES", theme.SPACE_S, friends_y, inner,
                      theme.BODY_SIZE, theme.INK, align="left", font=theme.BODY_BOLD_FONT),
        # One line a friend, best first: the name and the time.
        builders.text("best_times_friends_text", "KT_PARKOUR_NO_FRIENDS_TIMES", theme.SPACE_S, friends_y + 34, inner,
                      theme.SMALL_SIZE, theme.INK, align="left", lines=6),
    ]
    return builders.container("best_times_container", PANEL_X, theme.SPACE_L,
                              [builders.container("best_times_panel_content", 0, 0, content)], visible=False)


def _icon_action(name: str, icon: str, role: str = "primary") -> dict:
    return builders.icon_button(name, icon, 0, 0, ACTION_HEIGHT, role) | {"visible": False}


def _actions(x: float, y: float) -> dict:
    """The row of the kind's own actions; the popup shows those that apply and closes the gaps. At most two of them
    are worded (select and publish or share of an own robot, fetch and best times never together), the rest are icons,
    so that the longest row, an own public robot's or pet's, fits under the preview."""
    return {"type": "list", "name": "actions_buttons_list", "x": x, "y": y, "padding": theme.SPACE_S,
            "children": [
                _action("join_button", "KT_JOIN", "confirm", icon="play_icon"),
                _action("play_button", "KT_PLAY", "confirm", icon="play_icon"),
                _select_action(),
                _icon_action("edit_button", "build_icon"),
                _icon_action("clone_button", "create_icon"),
                _action("publish_button", "KT_PUBLISH", "primary"),
                _icon_action("comments_button", "comment_icon"),
                _icon_action("share_button", "share_icon"),
                _action("moderator_actions_button", "KT_MODERATOR_ACTIONS", "warm"),
                _social_use_action(),
                _action("fetch_pet_button", "KT_PET_FETCH", "confirm", icon="paw_icon"),
                _action("fetch_dismiss_pet_button", "KT_PET_DISMISS", "cancel", icon="paw_icon"),
                _icon_action("pet_shop_button", "shop_icon"),
                _action("filter_button", "KT_FILTER", "primary", icon="camera_icon"),
            ]}


def _playing_now() -> dict:
    """The strip over the bottom of the preview with the rooms where the world is played now."""
    width = PICTURE_WIDTH - 12
    return builders.container("playing_users_container", LEFT + 6, TOP + PICTURE_HEIGHT - STRIP_HEIGHT - 6, [
        builders.panel("playings_users_background", 0, 0, width, STRIP_HEIGHT, theme.SKY_DEEP, "flat_background_19"),
        builders.container("playing_now_container", theme.SPACE_S, 0, [
            builders.text("playing_users_text", "KT_PLAYING_NOW", 0, 10, 130, theme.SMALL_SIZE, theme.WHITE,
                          align="left", font=theme.BODY_BOLD_FONT),
            builders.item_list("playing_item_list", 136, 2, 4 * ROOM_WIDTH, STRIP_HEIGHT - 4,
                               "BrowserPlayingRoomItemRenderer", horizontal=True),
        ]),
    ], visible=False)


def _photo() -> dict:
    """A photo's popup shows the photo itself, framed, in the preview's place."""
    x = LEFT + (PICTURE_WIDTH - PREVIEW_SIDE) / 2
    return builders.container("snapshot_frame_container", x, TOP + 6, [
        builders.panel("snapshot_frame", 0, 0, PREVIEW_SIDE, PREVIEW_SIDE, theme.WHITE, "flat_background_19"),
        {"type": "image", "name": "content_image", "x": PHOTO_FRAME, "y": PHOTO_FRAME, "forceWidth": PHOTO_SIDE,
         "forceHeight": PHOTO_SIDE, "visible": False},
    ], visible=False)


PET_LEVEL_WIDTH = 190
PET_LEVEL_HEIGHT = 56
PET_BAR_WIDTH = PET_LEVEL_WIDTH - 2 * theme.SPACE_S
PET_NEED_WIDTH = 170
PET_NEED_HEIGHT = 44


def _pet_parts() -> list:
    """A pet's popup: a soft light behind the pet; at the preview's top its level with the bar of its experience and
    the help on levels; at the preview's foot the bubble of what it needs now. All hidden but for a pet."""
    light = PICTURE_HEIGHT - 40
    level = builders.container("pet_level_container", LEFT + 12, TOP + 12, [
        builders.panel("pet_level_background", 0, 0, PET_LEVEL_WIDTH, PET_LEVEL_HEIGHT, theme.GRAPE_DEEP,
                       "flat_background_19") | {"alpha": 0.85},
        builders.text("pet_level_text", "", theme.SPACE_S, 4, 90, theme.SMALL_SIZE + 2, theme.WHITE, align="left",
                      font=theme.BODY_BOLD_FONT),
        builders.text("pet_xp_text", "", 96, 6, PET_LEVEL_WIDTH - 96 - theme.SPACE_S, theme.SMALL_SIZE - 2,
                      theme.WHITE, align="right"),
        builders.panel("pet_xp_track", theme.SPACE_S, 32, PET_BAR_WIDTH, 16, theme.SHADOW, "flat_background_19"),
        {"type": "progress-bar-9-slice", "name": "pet_xp_bar", "texture": "flat_background_19",
         "color": theme.hex_colour(theme.GRASS), "x": theme.SPACE_S + 2, "y": 34, "maxWidth": PET_BAR_WIDTH - 4,
         "maxHeight": 12},
        builders.icon_button("xp_help", "info_icon", PET_LEVEL_WIDTH + theme.SPACE_XS, 4, 48, "primary"),
    ], visible=False)
    need = builders.container("pet_need_container", LEFT + 12, TOP + PICTURE_HEIGHT - PET_NEED_HEIGHT - 14, [
        builders.panel("pet_need_background", 0, 0, PET_NEED_WIDTH, PET_NEED_HEIGHT, theme.WHITE, "flat_background_19"),
        {"type": "image", "name": "pet_need_icon", "gameContent": True, "x": 6, "y": 4, "forceWidth": 36,
         "forceHeight": 36},
        builders.text("pet_need_text", "", 46, 10, PET_NEED_WIDTH - 52, theme.SMALL_SIZE, theme.INK, align="left",
                      font=theme.BODY_BOLD_FONT),
    ], visible=False)
    return [
        builders.image("pet_light", "big_asset.badge_lights", LEFT + (PICTURE_WIDTH - light) / 2, TOP + 20, light,
                       light) | {"alpha": 0.6, "touchable": False, "visible": False},
        level,
        need,
    ]


def detail_popup() -> dict:
    name_y = TOP + PICTURE_HEIGHT + 8
    owner_y = name_y + 38
    stats_y = TOP + PICTURE_HEIGHT + 84
    picture = {"type": "render-to-texture-image", "name": "render_to_texture_image",
               "image": {"type": "image", "name": "render_to_texture_image_picture",
                         "x": LEFT + (PICTURE_WIDTH - PREVIEW_SIDE) / 2, "y": TOP + 6, "forceWidth": PREVIEW_SIDE,
                         "forceHeight": PREVIEW_SIDE}}
    inside = {"x": LEFT + 6, "y": TOP + 6, "width": PICTURE_WIDTH - 12, "height": PICTURE_HEIGHT - 12}
    corner_x = LEFT + PICTURE_WIDTH - ACTION_HEIGHT - 6
    pet_light, pet_level, pet_need = _pet_parts()
    footer = [
        builders.panel("ugc_background", LEFT, name_y - 8, PICTURE_WIDTH, HEIGHT - name_y - theme.SPACE_M,
                       theme.SKY_LIGHT, "flat_background_18") | {"alpha": 0.35},
        builders.panel("content_background", LEFT, TOP, PICTURE_WIDTH, PICTURE_HEIGHT, theme.SKY_LIGHT,
                       "flat_background_18"),
        # The preview's sky, tinted by the palette at its four corners, and a robot's or prefab's own two colours.
        {"type": "quad", "name": "top_content_background", **inside, "color": theme.hex_colour(theme.SKY_LIGHT)},
        {"type": "quad", "name": "render_to_texture_background", **inside, "color": theme.hex_colour(theme.WHITE),
         "visible": False},
        builders.image("item_image_light", "big_asset.sunrays_asset", LEFT + (PICTURE_WIDTH - PICTURE_HEIGHT) / 2,
                       TOP, PICTURE_HEIGHT, PICTURE_HEIGHT) | {"alpha": 0.4, "touchable": False},
        pet_light,
        picture,
        _photo(),
        pet_level,
        pet_need,
        {"type": "spinner", "name": "loading_spinner", "x": LEFT + PICTURE_WIDTH / 2, "y": TOP + PICTURE_HEIGHT / 2,
         "touchable": False},
        builders.container("bottom_corner_action_back", corner_x, TOP + 6, [
            builders.icon_button("botton_corner_delete_button", "big_asset.trashcan_icon_03", 0, 0, ACTION_HEIGHT,
                                 "cancel") | {"visible": False},
            builders.icon_button("botton_corner_report_button", "exclamation_icon", 0, 0, ACTION_HEIGHT, "warm")
            | {"visible": False},
        ], visible=False),
        {"type": "composed-9-slice-button", "name": "edit_name_button", "style": "a_4",
         "composedColor": theme.BUTTON_COLOURS["neutral"], "x": FOOTER_LEFT, "y": name_y, "width": FOOTER_WIDTH - 48,
         "height": 36, "alpha": 0.01},
        builders.heading("content_name", "", FOOTER_LEFT, name_y, FOOTER_WIDTH - 48, theme.HEADING_SIZE,
                         colour=theme.SKY_DEEP, align="left") | {"nativeOutline": False, "touchable": False},
        builders.icon_button("edit_name_button_2", "build_icon", FOOTER_LEFT + FOOTER_WIDTH - 40, name_y, 40, "primary")
        | {"visible": False},
        {"type": "user-snapshot-displayer", "name": "owner_avatar_container", "x": FOOTER_LEFT, "y": owner_y - 6,
         "width": 36, "height": 36},
        builders.text("creator_name_by_text", "", FOOTER_LEFT + 42, owner_y, 118, theme.BODY_SIZE, theme.INK_SOFT,
                      align="left"),
        # A tap on the maker's face or name opens the maker's profile.
        {"type": "quad", "name": "owner_avatar_hit_area", "x": FOOTER_LEFT, "y": owner_y - 6, "width": 160,
         "height": 36, "color": theme.hex_colour(theme.WHITE), "alpha": 0.01},
        {"type": "image", "name": "owner_country", "x": FOOTER_LEFT + 162, "y": owner_y + 2, "forceWidth": 30,
         "forceHeight": 20},
        builders.vip_badge("owner_vip", FOOTER_LEFT + 196, owner_y + 6, 26),
        builders.image("owner_level_icon", "xp_icon", FOOTER_LEFT + 224, owner_y - 2, 26, 26),
        builders.text("owner_level_text", "", FOOTER_LEFT + 252, owner_y + 2, 30, theme.SMALL_SIZE, theme.INK_SOFT,
                      align="left"),
        builders.text("creation_days_text", "", FOOTER_LEFT + 282, owner_y + 2, FOOTER_WIDTH - 282, theme.SMALL_SIZE,
                      theme.INK_SOFT, align="right"),
        # What the date is of, where the kind says so (a pet's adoption).
        builders.text("created_by_text", "", FOOTER_LEFT + 282, owner_y - 16, FOOTER_WIDTH - 282 - 44,
                      theme.SMALL_SIZE - 4, theme.INK_SOFT, align="right") | {"visible": False},
        builders.panel("stat_01_background", FOOTER_LEFT - 4, stats_y - 6, STAT_PILL_WIDTH, STAT_ICON + 12,
                       theme.SKY_DEEP, "flat_background_19"),
        builders.panel("stat_01_background_2", FOOTER_LEFT - 4, stats_y + STAT_ICON - 2, STAT_PILL_WIDTH, 8,
                       theme.SKY_DEEP, "flat_background_19"),
        *_stat("earned", 1, FOOTER_LEFT + 4, stats_y, "big_asset.like_it_icon_01", "icon_xp_flat_small"),
        builders.image("comments_icon", "comment_icon", COMMENTS_X, stats_y, STAT_ICON, STAT_ICON),
        builders.text("comments_button_text", "", COMMENTS_X + STAT_ICON + 2, stats_y + 4, 30, theme.BODY_SIZE,
                      theme.INK, align="left", font=theme.BODY_BOLD_FONT),
        builders.container("stat_02_container", LEFT + 6, TOP + 6, [
            builders.panel("stat_02_background", 0, 0, GAMES_PILL_WIDTH, STAT_ICON + 12, theme.SKY_DEEP,
                           "flat_background_19"),
            builders.panel("stat_02_background_2", 0, STAT_ICON + 4, GAMES_PILL_WIDTH, 8, theme.SKY_DEEP,
                           "flat_background_19"),
            *_stat("earned", 2, 6, 6, "game_icon", "icon_coin_flat_small"),
        ], visible=False),
        builders.button("like_button", "KT_LIKE", FOOTER_LEFT + FOOTER_WIDTH - LIKE_WIDTH, stats_y - 10, LIKE_WIDTH,
                        role="cancel",
                        icon="like_icon"),
        _actions(FOOTER_LEFT, stats_y + 56),
        # While a side panel is open, a tap on the body closes it.
        {"type": "quad", "name": "right_side_panel_close_area", "x": 0, "y": 0, "width": MAIN_WIDTH, "height": HEIGHT,
         "color": theme.hex_colour(theme.SHADOW), "alpha": 0.01, "visible": False},
        builders.comments_side_panel(PANEL_X, theme.SPACE_L, PANEL_HEIGHT),
    ]
    frame = builders.popup_frame("generic_user_content_popup", MAIN_WIDTH, HEIGHT, "KT_CREATION", [], footer=footer)
    main = builders.container("main_popup", 0, 0, frame["children"], forceWidth=MAIN_WIDTH, forceHeight=HEIGHT)
    return {"name": "generic_user_content_popup", "forceWidth": MAIN_WIDTH, "forceHeight": HEIGHT,
            "children": [main]}


LEVEL_PATCH = "generic_user_content_popup_level_patch_json_sprite"
RESPAWN_BADGE = 44


def _clear_rate() -> dict:
    """The share of the players who ran a parkour world's course that reached its end, on a pill beside the games it
    was played."""
    height = STAT_ICON + 12
    return builders.container("clear_rate_container", LEFT + 6 + GAMES_PILL_WIDTH + theme.SPACE_S, TOP + 6, [
        builders.panel("clear_rate_background", 0, 0, CLEAR_RATE_WIDTH, height, theme.GRASS_DEEP, "flat_background_19"),
        builders.image("clear_rate_icon", "toast_trophy_icon", 6, 6, STAT_ICON, STAT_ICON),
        builders.text("clear_rate_label", "KT_CLEAR_RATE", STAT_ICON + 10, 3, CLEAR_RATE_WIDTH - STAT_ICON - 14,
                      theme.SMALL_SIZE - 4, theme.WHITE, align="left", font=theme.BODY_BOLD_FONT),
        builders.heading("clear_rate_text", "", STAT_ICON + 10, 15, CLEAR_RATE_WIDTH - STAT_ICON - 14,
                         theme.BODY_SIZE, align="left"),
    ], visible=False, touchable=False)


def level_patch() -> dict:
    """What a world's popup lays over the generic one: the strip of the rooms where it is played now over the foot of
    the preview, the badge of a parkour world's respawn points under the games it was played and its clear rate beside
    them, the best times' button at the end of the actions and their side panel."""
    respawn = builders.image("parkour_respawn_points_icon", "respawn_points_icon", LEFT + 12, TOP + STAT_ICON + 30,
                             RESPAWN_BADGE, RESPAWN_BADGE) | {"visible": False, "touchable": False}
    return {"main_popup": {
        "actions_buttons_list": {"children": [_icon_action("best_times_button", "stopwatch_icon")]},
        "children": [respawn, _clear_rate(), _playing_now(), _best_times_panel()],
    }}


def playing_room_cell() -> dict:
    """One room where a world is played now: its game mode and its players."""
    return {"name": "browser_playing_room_item_renderer", "forceWidth": ROOM_WIDTH, "forceHeight": STRIP_HEIGHT - 4,
            "children": [
                builders.image("room_mode_icon", "play_icon", 0, 4, 32, 32),
                builders.image("room_players_icon", "robot_icon", 34, 10, 20, 20),
                builders.text("room_players_text", "", 56, 10, ROOM_WIDTH - 58, theme.SMALL_SIZE, theme.WHITE,
                              align="left", font=theme.BODY_BOLD_FONT),
            ]}


COMMENT_PICTURE = 56


def comment_cell() -> dict:
    """One comment: its author's face on the left, then the name, how long ago, and the message."""
    picture_y = (COMMENT_HEIGHT - 6 - COMMENT_PICTURE) / 2
    text_x = COMMENT_PICTURE + 2 * theme.SPACE_S
    return {"name": "browser_user_content_comment_item_renderer", "forceWidth": COMMENT_WIDTH,
            "forceHeight": COMMENT_HEIGHT, "children": [
                builders.panel("comment_background", 0, 0, COMMENT_WIDTH, COMMENT_HEIGHT - 6, theme.PAPER,
                               "flat_background_19"),
                builders.panel("comment_avatar_background", theme.SPACE_S, picture_y, COMMENT_PICTURE,
                               COMMENT_PICTURE, theme.SKY_LIGHT, "flat_background_19"),
                {"type": "user-snapshot-displayer", "name": "comment_avatar_container", "x": theme.SPACE_S + 2,
                 "y": picture_y + 2, "width": COMMENT_PICTURE - 4, "height": COMMENT_PICTURE - 4, "touchable": False,
                 "snapshotType": "face"},
                builders.text("comment_name", "", text_x, 4, COMMENT_WIDTH - text_x - 150, theme.SMALL_SIZE,
                              theme.SKY_DEEP, align="left", font=theme.BODY_BOLD_FONT),
                builders.text("comment_age", "", COMMENT_WIDTH - 150, 4, 110, theme.SMALL_SIZE - 2, theme.INK_SOFT,
                              align="right"),
                builders.text("comment_message", "", text_x, 28, COMMENT_WIDTH - text_x - theme.SPACE_S,
                              theme.SMALL_SIZE, theme.INK, align="left", lines=2),
                builders.icon_button("comment_remove_button", "close_icon", COMMENT_WIDTH - 36, 4, 30, "cancel")
                | {"visible": False},
            ]}


NAME_WIDTH = 560
NAME_HEIGHT = 300


def name_update_popup() -> dict:
    """The naming of a creation: the field with its name, and the buttons that keep it or share it too."""
    inner = NAME_WIDTH - 2 * theme.SPACE_XL
    field_y = theme.POPUP_TITLE_HEIGHT + theme.SPACE_L
    buttons_y = NAME_HEIGHT - theme.BUTTON_HEIGHT - theme.SPACE_L
    footer = [
        builders.panel("name_input_background", theme.SPACE_XL, field_y, inner, ENTRY_HEIGHT + 8, theme.SKY_LIGHT),
        {"type": "input-text", "name": "name_input_text_input", "x": theme.SPACE_XL, "y": field_y,
         "inputText": {"x": theme.SPACE_S, "y": 12, "width": inner - 2 * theme.SPACE_S, "height": 36,
                       "numberOfLines": 1, "fontSize": theme.BODY_SIZE + 2, "color": theme.hex_colour(theme.INK),
                       "maxChars": 32},
         "defaultText": builders.text("name_input_default_text", "KT_NAME_YOUR_CREATION_HINT", theme.SPACE_S, 14,
                                      inner - 2 * theme.SPACE_S, colour=theme.INK_SOFT, align="left")},
        builders.text("name_rules_text", "KT_NAME_RULES", theme.SPACE_XL, field_y + ENTRY_HEIGHT + 16, inner,
                      theme.SMALL_SIZE, theme.INK_SOFT, lines=2),
        *builders.button_row([("share_button", "KT_EDITOR_SHARE", "primary"), ("confirm_button", "KT_OK", "confirm")],
                             buttons_y, NAME_WIDTH),
    ]
    return builders.popup_frame("editor_name_update_popup", NAME_WIDTH, NAME_HEIGHT, "KT_NAME_YOUR_CREATION", [],
                                footer=footer)


def layouts() -> dict:
    return {
        "generic_user_content_popup_json_sprite": detail_popup(),
        LEVEL_PATCH: level_patch(),
        "browser_user_content_comment_item_renderer_json_sprite": comment_cell(),
        "browser_playing_room_item_renderer_json_sprite": playing_room_cell(),
        "editor_name_update_popup_json_sprite": name_update_popup(),
    }


DEPENDENCIES = {
    "generic_user_content_popup_json_sprite": ["browser_user_content_comment_item_renderer_json_sprite",
                                               *builders.textures_of(detail_popup()), "spinner"],
    LEVEL_PATCH: ["browser_playing_room_item_renderer_json_sprite", *builders.textures_of(level_patch())],
    "browser_playing_room_item_renderer_json_sprite": builders.textures_of(playing_room_cell()),
    "editor_name_update_popup_json_sprite": builders.textures_of(name_update_popup()),
    "browser_user_content_comment_item_renderer_json_sprite": builders.textures_of(comment_cell()),
}
