"""Lists of friends to tick, for sharing a creation with them or inviting them into the room: the friends, each with
a tick, how many are ticked, and the buttons to send or cancel. The friend cells are a layout of their own."""
from compiler.interface import builders, theme

WIDTH = 640
HEIGHT = 560
BODY_WIDTH = WIDTH - 2 * theme.SPACE_M
LIST_TOP = 56
ROW_WIDTH = BODY_WIDTH - 2 * theme.SPACE_M - 24
ROW_HEIGHT = 76
BUTTON_ROW_Y = HEIGHT - theme.POPUP_TITLE_HEIGHT - theme.SPACE_M - theme.BUTTON_HEIGHT - theme.SPACE_M
LIST_HEIGHT = BUTTON_ROW_Y - LIST_TOP - theme.SPACE_M
PICTURE = 56
TICK = 40


def friends_popup(name: str, title: str, none_key: str, send_key: str, colour: int) -> dict:
    content = [
        builders.text("ticked_count_text", "", theme.SPACE_M, theme.SPACE_M, BODY_WIDTH - 2 * theme.SPACE_M,
                      theme.BODY_SIZE, theme.INK),
        builders.item_list("friends_item_list", theme.SPACE_M, LIST_TOP, ROW_WIDTH, LIST_HEIGHT,
                           "FriendTickItemRenderer", cell=share_with_friends_item()),
        builders.scroll_bar("friends_scroll_bar", theme.SPACE_M + ROW_WIDTH + theme.SPACE_S, LIST_TOP, LIST_HEIGHT),
        builders.text("no_friends_legend", none_key, theme.SPACE_M, LIST_TOP + 120,
                      BODY_WIDTH - 2 * theme.SPACE_M, lines=2, colour=theme.INK_SOFT) | {"visible": False},
    ]
    content += builders.button_row([("cancel_button", "KT_SHARE_FRIENDS_CANCEL", "cancel", "close_icon"),
                                    ("send_button", send_key, "confirm", "chat_icon")],
                                   BUTTON_ROW_Y, BODY_WIDTH, 220)
    return builders.popup_frame(name, WIDTH, HEIGHT, title, content, colour)


def share_with_friends_item() -> dict:
    """A friend to send the creation to: face, name and the tick."""
    width = ROW_WIDTH
    return {"name": "share_with_friends_item", "forceWidth": width, "forceHeight": ROW_HEIGHT, "children": [
        builders.panel("background", 0, 0, width, ROW_HEIGHT - theme.SPACE_S, theme.CREAM),
        builders.panel("picture_background", theme.SPACE_S, (ROW_HEIGHT - PICTURE) / 2 - 3, PICTURE, PICTURE,
                       theme.SKY_LIGHT, "flat_background_19"),
        {"type": "user-snapshot-displayer", "name": "user_avatar_container", "x": theme.SPACE_S + 2,
         "y": (ROW_HEIGHT - PICTURE) / 2 - 1, "width": PICTURE - 4, "height": PICTURE - 4, "touchable": False},
        builders.text("user_name", "", PICTURE + 2 * theme.SPACE_M, (ROW_HEIGHT - 30) / 2 - 3,
                      width - PICTURE - TICK - 4 * theme.SPACE_M, theme.BODY_SIZE, theme.INK, align="left",
                      font=theme.BODY_BOLD_FONT),
        builders.panel("tick_background", width - TICK - theme.SPACE_M, (ROW_HEIGHT - TICK) / 2 - 3, TICK, TICK,
                       theme.PAPER, "flat_background_11"),
        # A picture shows itself once loaded, so the code hides and shows its container.
        builders.container("tick_mark", width - TICK - theme.SPACE_M, (ROW_HEIGHT - TICK) / 2 - 3, [
            builders.image("tick_mark_icon", "confirm_icon", 2, 2, TICK - 4, TICK - 4),
        ], visible=False),
    ]}


def layouts() -> dict:
    return {
        "jsonsprite.share.share_with_friends_popup_json_sprite": friends_popup(
            "share_with_friends_popup", "KT_SHARE_FRIENDS_TITLE", "KT_SHARE_FRIENDS_NONE", "KT_SHARE_FRIENDS_SEND",
            theme.GRASS),
        "jsonsprite.share.invite_friends_popup_json_sprite": friends_popup(
            "invite_friends_popup", "KT_INVITE_FRIENDS_TITLE", "KT_INVITE_FRIENDS_NONE", "KT_INVITE_FRIENDS_SEND",
            theme.SKY),
        "jsonsprite.share.share_with_friends_item_renderer_json_sprite": share_with_friends_item(),
    }
