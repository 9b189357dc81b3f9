"""The profile popup: a person's robot turning in its own light (or their picture), name, level star, flag, member
since, online state and VIP badge, the own robots' stepping and edit buttons, the line of social actions, the
report buttons in the corner and where the person plays now. The code colours the background by whose it is."""
from compiler.interface import builders, theme

WIDTH = 780
HEIGHT = 500
PREVIEW = 300
PREVIEW_X = theme.SPACE_L
PREVIEW_Y = theme.SPACE_L
INFO_X = PREVIEW_X + PREVIEW + theme.SPACE_L
INFO_WIDTH = WIDTH - INFO_X - theme.SPACE_L
# The line of social actions fits the information column with every button that a player may see shown.
ACTION = 56
STAR = 52
# The star's middle lies below the middle of its box, as its top point reaches further out than its lower ones.
STAR_MIDDLE = STAR * 34 / 64
# The level's digits stand in the upper part of their line, above the room that it keeps for descenders: at the body
# size the box given to the heading face starts this far above the digits' middle.
LEVEL_DIGITS_MIDDLE = 10
FLAG_WIDTH = 42
FLAG_HEIGHT = 28
STEP = 56


def _preview() -> list:
    """The robot, or the picture that stands in for it, on a light disc, with the stepping arrows under it."""
    picture = {"x": PREVIEW_X + 20, "y": PREVIEW_Y + 20, "width": PREVIEW - 40, "height": PREVIEW - 40,
               "touchable": False}
    # Over the preview's foot, short of the popup's lower edge, to which the code draws the popup up when the person
    # plays nowhere, and of where the person plays, below the preview.
    arrows_y = PREVIEW_Y + PREVIEW - STEP + theme.SPACE_S
    return [
        builders.panel("preview_background", PREVIEW_X, PREVIEW_Y, PREVIEW, PREVIEW, theme.SKY_LIGHT,
                       "flat_background_19") | {"alpha": 0.6},
        {"type": "render-to-texture-image", "name": "ktz_render_to_texture_image",
         "image": {"type": "image", "name": "ktz_render_to_texture_image_picture", "x": PREVIEW_X, "y": PREVIEW_Y,
                   "width": PREVIEW, "height": PREVIEW, "forceWidth": PREVIEW, "forceHeight": PREVIEW}},
        {"type": "user-snapshot-displayer", "name": "dlv_avatar_container", **picture},
        {"type": "user-snapshot-displayer", "name": "merrin_avatar_container", **picture},
        builders.container("robot_change_container", 0, 0, [
            builders.icon_button("prev_robot_button", "arrow_left_icon", PREVIEW_X + theme.SPACE_S, arrows_y, STEP,
                                 "primary"),
            builders.icon_button("next_robot_button", "arrow_right_icon", PREVIEW_X + PREVIEW - STEP - theme.SPACE_S,
                                 arrows_y, STEP, "primary"),
        ], visible=False),
        builders.icon_button("edit_robot_button", "robot_icon", PREVIEW_X + (PREVIEW - STEP) / 2, arrows_y, STEP,
                             "warm"),
        {"type": "notification-icon", "name": "edit_robot_notification_icon",
         "x": PREVIEW_X + (PREVIEW + STEP) / 2 - 14, "y": arrows_y - 10, "visible": False},
    ]


def _identity() -> list:
    """Name, level star, flag, VIP badge, member since, online state and the blocked notes."""
    return [
        builders.heading("user_name_text", "", INFO_X, PREVIEW_Y + 4, INFO_WIDTH - STAR - theme.SPACE_S,
                         theme.TITLE_SIZE, align="left"),
        builders.container("xp_star_content", INFO_X + INFO_WIDTH - STAR, PREVIEW_Y, [
            builders.image("xp_star_icon", "xp_icon", 0, 0, STAR, STAR),
            builders.heading("xp_star_text", "", 0, round(STAR_MIDDLE - LEVEL_DIGITS_MIDDLE), STAR, theme.BODY_SIZE),
        ]),
        {"type": "image", "name": "user_country_flag", "x": INFO_X, "y": PREVIEW_Y + 62, "forceWidth": FLAG_WIDTH,
         "forceHeight": FLAG_HEIGHT},
        builders.vip_badge("user_vip_badge", INFO_X + FLAG_WIDTH + theme.SPACE_S, PREVIEW_Y + 66, 44),
        # A picture shows itself once loaded, so the code hides and shows the containers of the two marks.
        builders.container("online_status_online_icon", INFO_X + FLAG_WIDTH + 56, PREVIEW_Y + 60, [
            builders.image("online_status_online_picture", "online_icon", 0, 0, 32, 32),
        ], visible=False),
        builders.container("online_status_offline_icon", INFO_X + FLAG_WIDTH + 56, PREVIEW_Y + 60, [
            builders.image("online_status_offline_picture", "offline_icon", 0, 0, 32, 32),
        ], visible=False),
        builders.text("online_status_text", "", INFO_X + FLAG_WIDTH + 94, PREVIEW_Y + 62, 180, theme.BODY_SIZE - 2,
                      theme.WHITE, align="left", font=theme.BODY_BOLD_FONT, outline=True),
        builders.text("member_since_text", "", INFO_X, PREVIEW_Y + 104, INFO_WIDTH, theme.BODY_SIZE - 2, theme.WHITE,
                      align="left", outline=True) | {"visible": False},
        builders.text("has_blocked_text", "KT_PROFILE_YOU_BLOCKED", INFO_X, PREVIEW_Y + 140, INFO_WIDTH,
                      theme.BODY_SIZE - 2, theme.WHITE, align="left", lines=2, outline=True) | {"visible": False},
        builders.text("is_blocking_text", "KT_PROFILE_BLOCKS_YOU", INFO_X, PREVIEW_Y + 140, INFO_WIDTH,
                      theme.BODY_SIZE - 2, theme.WHITE, align="left", lines=2, outline=True) | {"visible": False},
        builders.container("social_content", INFO_X, PREVIEW_Y + 140, []),
    ]


def _friend_button() -> dict:
    icon = ACTION * 0.56
    spot = (ACTION - icon) / 2
    return {
        "type": "composed-9-slice-button", "name": "friend_request_button", "style": "a_5",
        "composedColor": theme.BUTTON_COLOURS["confirm"], "x": 0, "y": 0, "width": ACTION, "height": ACTION,
        "children": [
            builders.image("friend_request_add_icon", "friends_icon", spot, spot - 2, icon, icon),
            builders.image("friend_request_pending_icon", "toast_stopwatch_icon", spot, spot - 2, icon, icon),
            builders.image("friend_request_accepted_icon", "confirm_icon", spot, spot - 2, icon, icon),
        ],
    }


def _actions() -> dict:
    """The line of social actions; the code shows the ones that apply and packs them without gaps."""
    buttons = [
        _friend_button(),
        builders.icon_button("action_chat_button", "chat_icon", 0, 0, ACTION, "primary"),
        builders.icon_button("action_x_gift_button", "xp_icon", 0, 0, ACTION, "special"),
        {"type": "composed-9-slice-button", "name": "invite_button", "style": "a_5",
         "composedColor": theme.BUTTON_COLOURS["warm"], "x": 0, "y": 0, "width": ACTION, "height": ACTION,
         "children": [{"type": "image", "name": "invite_button_icon", "texture": "invite_icon", "x": 14, "y": 12,
                       "forceWidth": ACTION - 28, "forceHeight": ACTION - 28}]},
        builders.icon_button("action_wall_button", "comment_icon", 0, 0, ACTION, "neutral"),
        builders.icon_button("home_button", "lobby_door_icon", 0, 0, ACTION, "confirm"),
        builders.icon_button("moderator_actions_button", "options_icon", 0, 0, ACTION, "cancel"),
    ]
    return {"type": "list", "name": "actions_list", "x": INFO_X, "y": PREVIEW_Y + 196, "padding": theme.SPACE_S,
            "children": buttons}


def _currently_playing() -> dict:
    """Where the person plays now: a room of this game with its picture, or another of the maker's apps."""
    y = PREVIEW_Y + PREVIEW + theme.SPACE_M
    width = WIDTH - 2 * theme.SPACE_L
    height = HEIGHT - y - theme.SPACE_L
    return builders.container("currently_playing_container", PREVIEW_X, y, [
        builders.panel("currently_playing_background", 0, 0, width, height, theme.SHADOW, "flat_background_19")
        | {"alpha": 0.25},
        builders.text("currently_playing_container_title", "KT_PROFILE_PLAYING_NOW", theme.SPACE_M, theme.SPACE_S,
                      260, theme.BODY_SIZE - 2, theme.WHITE, align="left", font=theme.BODY_BOLD_FONT, outline=True),
        builders.container("currently_playing_ktz_container", 0, 0, [
            {"type": "composed-9-slice-button", "name": "currently_playing_ktz_button", "style": "a_4",
             "composedColor": theme.BUTTON_COLOURS["confirm"], "x": 280, "y": theme.SPACE_S, "width": width - 290,
             "height": height - 2 * theme.SPACE_S, "children": [
                 {"type": "image", "name": "currently_playing_ktz_button_icon", "x": theme.SPACE_S, "y": 8,
                  "forceWidth": 48, "forceHeight": 48},
                 builders.creation_picture("currently_playing_ktz_button_snapshot", width - 290 - 110, 6, 100, 56),
                 {"type": "image", "name": "currently_playing_ktz_button_game_mode_snapshot",
                  "x": width - 290 - 110, "y": 6, "forceWidth": 100, "forceHeight": 56},
                 builders.heading("currently_playing_ktz_button_name", "", 64, 18, width - 290 - 184,
                                  theme.BODY_SIZE, align="left"),
             ]},
        ], visible=False),
        builders.container("currently_playing_dlv_container", 0, 0, [
            builders.text("currently_playing_dlv_container_title", "", theme.SPACE_M, 40, 260, theme.SMALL_SIZE,
                          theme.WHITE, align="left", outline=True),
            {"type": "image", "name": "currently_playing_dlv_icon", "x": 300, "y": theme.SPACE_S, "forceWidth": 120,
             "forceHeight": height - 2 * theme.SPACE_S},
            builders.button("currently_playing_dlv_button", "KT_ACTIVITY_JOIN", width - 200, (height - 52) / 2, 180,
                            52, role="confirm"),
        ], visible=False),
        builders.container("currently_playing_pw_container", 0, 0, [
            builders.text("currently_playing_pw_container_title", "", theme.SPACE_M, 40, 260, theme.SMALL_SIZE,
                          theme.WHITE, align="left", outline=True),
            builders.button("currently_playing_pw_button", "KT_ACTIVITY_JOIN", width - 200, (height - 52) / 2, 180, 52,
                            role="confirm"),
        ], visible=False),
    ], visible=False)


def user_profile_popup() -> dict:
    corner = 48
    children = [
        builders.shadow("profile_shadow", 0, 0, WIDTH, HEIGHT),
        builders.panel("background_blocker", 0, 0, WIDTH, HEIGHT, theme.WHITE, "flat_background_18"),
        *_preview(),
        *_identity(),
        _actions(),
        _currently_playing(),
        builders.icon_button("botton_corner_report_button", "tooltip_icon_report", WIDTH - corner - theme.SPACE_S,
                             HEIGHT - corner - theme.SPACE_S, corner, "cancel"),
        builders.icon_button("bottom_corner_action_back", "tooltip_icon_report", theme.SPACE_S,
                             HEIGHT - corner - theme.SPACE_S, corner, "cancel") | {"visible": False},
    ]
    return {"name": "user_profile_popup", "forceWidth": WIDTH, "forceHeight": HEIGHT, "children": children}


def layouts() -> dict:
    return {"jsonsprite.profile.user_profile_popup_json_sprite": user_profile_popup()}
