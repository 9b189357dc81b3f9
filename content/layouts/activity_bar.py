"""The activity bar across the top of the social scenes: the player's face, name and VIP badge, the friends and
messages buttons with their counters, the row of friends online, and the bubble that points at a friend who sent
something. The bar's background is drawn in code across the whole stage; the layout holds what lies on it."""
from compiler.interface import builders, theme

BAR_HEIGHT = theme.ACTIVITY_BAR_HEIGHT
AVATAR = 68
AVATAR_X = theme.SPACE_S
NAME_X = AVATAR_X + AVATAR + theme.SPACE_S
NAME_WIDTH = 168
BUTTON = 60
FRIENDS_X = NAME_X + NAME_WIDTH + theme.SPACE_S
MESSAGES_X = FRIENDS_X + BUTTON + theme.SPACE_M
ROW_X = MESSAGES_X + BUTTON + theme.SPACE_L
COUNTER = 30
VIP_BADGE = 52

CELL_WIDTH = 76
CELL_PICTURE = 54
CELL_ICON = 26

BUBBLE_WIDTH = 300
BUBBLE_HEIGHT = 96
BUBBLE_ARROW = 20
JOIN_WIDTH = 140
JOIN_HEIGHT = 42
JOIN_ROW = JOIN_HEIGHT + 8


def _counter(name: str, text_name: str, x: float, y: float, colour: int = theme.CORAL) -> dict:
    """A round red counter with a white number, hidden until there is something to count."""
    return builders.container(name, x, y, [
        builders.panel(f"{name}_background", 0, 0, COUNTER, COUNTER, colour, "flat_background_19"),
        builders.heading(text_name, "", 0, (COUNTER - 24) / 2 - 1, COUNTER, theme.SMALL_SIZE),
    ], visible=False, touchable=False)


def _own_player() -> list:
    """The player's face (its container is the tap area), name, moderator label and VIP badge."""
    top = (BAR_HEIGHT - AVATAR) / 2
    return [
        builders.container("user_avatar_container", AVATAR_X, top, [
            builders.panel("user_avatar_background", 0, 0, AVATAR, AVATAR, theme.SKY_LIGHT, "flat_background_19"),
            {"type": "user-snapshot-displayer", "name": "user_avatar_image", "snapshotType": "face", "x": 2, "y": 2,
             "width": AVATAR - 4, "height": AVATAR - 4, "touchable": False},
        ], forceWidth=AVATAR, forceHeight=AVATAR),
        builders.text("user_avatar_name", "", NAME_X, 16, NAME_WIDTH - 40, theme.BODY_SIZE, theme.WHITE,
                      align="left", font=theme.BODY_BOLD_FONT, outline=True),
        # The tier's badge hangs on the face picture's lower edge.
        builders.vip_badge("user_vip_icon", AVATAR_X + (AVATAR - VIP_BADGE) / 2, top + AVATAR - 14, VIP_BADGE),
        builders.text("user_moderator_text", "KT_ACTIVITY_MODERATOR", NAME_X, 46, NAME_WIDTH, theme.SMALL_SIZE,
                      theme.SUN, align="left", font=theme.BODY_BOLD_FONT, outline=True) | {"visible": False},
    ]


def _buttons() -> list:
    top = (BAR_HEIGHT - BUTTON) / 2
    return [
        builders.icon_button("friends_button", "friends_icon", FRIENDS_X, top, BUTTON, "confirm"),
        _counter("friends_request_icon_container", "friends_requests_text", FRIENDS_X + BUTTON - COUNTER / 2 - 4,
                 top - 6),
        builders.icon_button("messages_button", "activity_messages_icon", MESSAGES_X, top, BUTTON, "warm"),
        _counter("new_messages_icon_container", "new_messages_requests_text", MESSAGES_X + BUTTON - COUNTER / 2 - 4,
                 top - 6),
    ]


def activity_bar() -> dict:
    return {
        "name": "activity_bar",
        "children": [
            builders.container("connected_to_dlv_state", 0, 0, _own_player() + _buttons()),
            builders.container("friend_list_container", ROW_X, 0, []),
            builders.container("notification_container", 0, 0, []),
        ],
    }


def activity_bar_item() -> dict:
    """A friend of the row: face, name, and the shaking icons of a friend request or of unread chat."""
    picture_x = (CELL_WIDTH - CELL_PICTURE) / 2
    return {"name": "activity_bar_item", "forceWidth": CELL_WIDTH, "forceHeight": BAR_HEIGHT, "children": [
        builders.panel("user_avatar_background", picture_x, 4, CELL_PICTURE, CELL_PICTURE, theme.SKY_LIGHT,
                       "flat_background_19"),
        {"type": "user-snapshot-displayer", "name": "user_avatar_container", "snapshotType": "face",
         "x": picture_x + 2, "y": 6, "width": CELL_PICTURE - 4, "height": CELL_PICTURE - 4, "touchable": False},
        builders.text("user_name", "", 0, 60, CELL_WIDTH, theme.SMALL_SIZE - 2, theme.WHITE,
                      font=theme.BODY_BOLD_FONT, outline=True),
        builders.container("icons_container", CELL_WIDTH - CELL_ICON - 2, 0, [
            builders.container("chat_icon_container", 0, 0, [
                builders.panel("chat_icon_background", 0, 0, CELL_ICON, CELL_ICON, theme.CORAL, "flat_background_19"),
                builders.heading("chat_icon_text", "", 0, (CELL_ICON - 24) / 2 - 1, CELL_ICON, theme.SMALL_SIZE - 2),
            ], visible=False),
            builders.container("friend_request_icon_container", 0, 0, [
                builders.panel("friend_request_icon_background", 0, 0, CELL_ICON, CELL_ICON, theme.GRASS,
                               "flat_background_19"),
                builders.image("friend_request_icon", "friends_icon", 2, 2, CELL_ICON - 4, CELL_ICON - 4),
            ], visible=False),
        ], forceWidth=CELL_ICON, forceHeight=CELL_ICON, touchable=False),
    ]}


def activity_bar_notification(with_join: bool) -> dict:
    """The bubble under a friend's face: a cream panel with its tail on top and the friend's news in one or two
    lines; a room invitation's bubble is taller, with its join button under the lines. Its origin is the tail's
    tip."""
    left = -BUBBLE_WIDTH / 2
    height = BUBBLE_HEIGHT + (JOIN_ROW if with_join else 0)
    children = [
        builders.shadow("notification_shadow", left, BUBBLE_ARROW, BUBBLE_WIDTH, height),
        builders.panel("notification_background", left, BUBBLE_ARROW, BUBBLE_WIDTH, height, theme.CREAM),
        builders.image("notification_arrow", "activity_bubble_tail", -BUBBLE_ARROW, 2, 2 * BUBBLE_ARROW,
                       BUBBLE_ARROW),
        builders.text("notification_text", "", left + theme.SPACE_M, BUBBLE_ARROW + theme.SPACE_S,
                      BUBBLE_WIDTH - 2 * theme.SPACE_M, theme.BODY_SIZE - 2, theme.INK, lines=2),
    ]
    if with_join:
        children.append(builders.button("join_button", "KT_ACTIVITY_JOIN", -JOIN_WIDTH / 2,
                                        BUBBLE_ARROW + height - JOIN_HEIGHT - theme.SPACE_S, JOIN_WIDTH, JOIN_HEIGHT,
                                        role="confirm", size=theme.BODY_SIZE))
    return {"name": "activity_bar_notification", "children": children}


def layouts() -> dict:
    return {
        "activity_bar_json_sprite": activity_bar(),
        "activity_bar_item_renderer_json_sprite": activity_bar_item(),
        "activity_bar_notification_json_sprite": activity_bar_notification(False),
        "activity_bar_invite_notification_json_sprite": activity_bar_notification(True),
    }


DEPENDENCIES = {
    "activity_bar_json_sprite": ["activity_bar_item_renderer_json_sprite", "activity_bar_notification_json_sprite",
                                 "activity_bar_invite_notification_json_sprite"],
}
