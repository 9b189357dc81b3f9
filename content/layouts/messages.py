"""The messages popup: a strip of three panes that slides sideways, the list of conversations (friends' chats and the
game's news), the new message with its search of friends, and the chat with its lines and the row to write in.
Rows, chat lines and the search's friend cells are layouts of their own."""
from compiler.interface import builders, theme

WIDTH = 720
HEIGHT = 560
PANE_WIDTH = WIDTH - 2 * theme.SPACE_M
PANE_HEIGHT = HEIGHT - theme.POPUP_TITLE_HEIGHT - 2 * theme.SPACE_M
HEADER = 64
LIST_TOP = HEADER + theme.SPACE_S
LIST_HEIGHT = PANE_HEIGHT - LIST_TOP - theme.SPACE_S
ROW_WIDTH = PANE_WIDTH - 2 * theme.SPACE_M - 24
ROW_HEIGHT = 84
# A chat line holds two lines of text: the longest message that may be written, or a news item's text, at the
# size of the others rather than shrunk to fit one line.
LINE_HEIGHT = 88
INPUT_ROW = 64
CHAT_LIST_HEIGHT = PANE_HEIGHT - LIST_TOP - INPUT_ROW - 2 * theme.SPACE_S
CELL = 120
ARROW_TEXTURE = "big_asset.flat_background_arrow_head_01"
ARROW_WIDTH = 18
ARROW_HEIGHT = 26
ARROW_Y = 6
PICTURE = 60
COMMENTS_BUTTON = 56
COUNT_BADGE_WIDTH = 34
COUNT_BADGE_HEIGHT = 22
# The news item's comments slide open beside the popup's body, which moves aside when the stage is too narrow; there
# the panel lies over the body's right side, so it starts at the body's top and leaves the close button free.
COMMENTS_PANEL_X = WIDTH + theme.SPACE_S
COMMENTS_PANEL_Y = theme.POPUP_TITLE_HEIGHT
COMMENTS_PANEL_HEIGHT = HEIGHT - COMMENTS_PANEL_Y - theme.SPACE_L


def _input(name: str, hint: str, x: float, y: float, width: float, max_chars: int) -> dict:
    return {"type": "input-text", "name": name, "x": x, "y": y,
            "inputText": {"x": theme.SPACE_S, "y": 12, "width": width - 2 * theme.SPACE_S, "height": 32,
                          "numberOfLines": 1, "fontSize": theme.BODY_SIZE, "color": theme.hex_colour(theme.INK),
                          "maxChars": max_chars},
            "defaultText": builders.text(f"{name}_default_text", hint, theme.SPACE_S, 14, width - 2 * theme.SPACE_S,
                                         colour=theme.INK_SOFT, align="left")}


def _list_pane() -> dict:
    return builders.container("messages_content_container", 0, 0, [
        builders.heading("messages_title", "KT_MESSAGES_TITLE", theme.SPACE_M, 12, 360, theme.HEADING_SIZE,
                         theme.INK, align="left"),
        builders.button("messages_new_button", "KT_MESSAGES_NEW", PANE_WIDTH - 240 - theme.SPACE_M, 6, 240, 52,
                        role="confirm", icon="chat_icon", size=theme.BODY_SIZE + 2),
        builders.item_list("messages_list", theme.SPACE_M, LIST_TOP, ROW_WIDTH, LIST_HEIGHT,
                           "MessagesMessageItemRenderer", cell=messages_item()),
        builders.scroll_bar("messages_scroll_bar", theme.SPACE_M + ROW_WIDTH + theme.SPACE_S, LIST_TOP, LIST_HEIGHT),
        builders.text("messages_empty_legend", "KT_MESSAGES_EMPTY", theme.SPACE_M, LIST_TOP + 120,
                      PANE_WIDTH - 2 * theme.SPACE_M, lines=2, colour=theme.INK_SOFT) | {"visible": False},
    ], forceWidth=PANE_WIDTH, forceHeight=PANE_HEIGHT)


def _new_message_pane() -> dict:
    field_width = PANE_WIDTH - 2 * theme.SPACE_M - 64 - theme.SPACE_S - 64 - theme.SPACE_S
    return builders.container("new_message_content_container", 0, 0, [
        builders.icon_button("back_from_new_message_button", "arrow_left_icon", theme.SPACE_M, 4, 56, "primary"),
        builders.container("new_message_title_container", 64 + theme.SPACE_M, 0, [
            builders.panel("new_message_search_background", 0, 4, field_width, 56, theme.PAPER, "flat_background_11"),
            _input("new_message_search_input_text_input", "KT_MESSAGES_SEARCH_HINT", 0, 4, field_width, 30),
        ]),
        builders.icon_button("new_message_execute_search_button", "search_icon",
                             64 + theme.SPACE_M + field_width + theme.SPACE_S, 4, 56, "confirm"),
        builders.item_list("new_message_search_item_list", theme.SPACE_M, LIST_TOP, ROW_WIDTH, LIST_HEIGHT,
                           "MessageNewMessageSearchItemRenderer", cell=new_message_search_item()),
        builders.scroll_bar("new_messages_scroll_bar", theme.SPACE_M + ROW_WIDTH + theme.SPACE_S, LIST_TOP,
                            LIST_HEIGHT),
        builders.text("no_friends_legend", "KT_MESSAGES_NO_FRIENDS", theme.SPACE_M, LIST_TOP + 120,
                      PANE_WIDTH - 2 * theme.SPACE_M, lines=2, colour=theme.INK_SOFT) | {"visible": False},
        builders.text("no_search_result_legend", "KT_MESSAGES_NO_RESULT", theme.SPACE_M, LIST_TOP + 120,
                      PANE_WIDTH - 2 * theme.SPACE_M, lines=2, colour=theme.INK_SOFT) | {"visible": False},
    ], forceWidth=PANE_WIDTH, forceHeight=PANE_HEIGHT)


def _comments_button(x: float, y: float) -> dict:
    """The news item's comments button, with the count of its comments on a badge at its lower right."""
    button = builders.icon_button("comments_button", "comment_icon", x, y, COMMENTS_BUTTON, "warm")
    badge_x = COMMENTS_BUTTON - COUNT_BADGE_WIDTH + theme.SPACE_XS
    badge_y = COMMENTS_BUTTON - COUNT_BADGE_HEIGHT + theme.SPACE_XS
    button["children"] += [
        builders.panel("comments_count_background", badge_x, badge_y, COUNT_BADGE_WIDTH, COUNT_BADGE_HEIGHT,
                       theme.CORAL, "flat_background_19"),
        builders.text("comments_button_text", "", badge_x, badge_y + 2, COUNT_BADGE_WIDTH, theme.SMALL_SIZE - 2,
                      theme.WHITE, font=theme.BODY_BOLD_FONT),
    ]
    return button


def _chat_pane() -> dict:
    field_width = PANE_WIDTH - 2 * theme.SPACE_M - 64 - theme.SPACE_S
    bar_y = PANE_HEIGHT - INPUT_ROW - theme.SPACE_S
    return builders.container("chat_content_container", 0, 0, [
        builders.icon_button("back_from_chat_button", "arrow_left_icon", theme.SPACE_M, 4, 56, "primary"),
        builders.heading("chat_title_text", "", 64 + 2 * theme.SPACE_M, 12, PANE_WIDTH - 64 - 4 * theme.SPACE_M - 64,
                         theme.HEADING_SIZE, theme.INK, align="left"),
        _comments_button(PANE_WIDTH - COMMENTS_BUTTON - theme.SPACE_M, 4) | {"visible": False},
        builders.panel("no_comment_background", theme.SPACE_M, LIST_TOP, PANE_WIDTH - 2 * theme.SPACE_M,
                       CHAT_LIST_HEIGHT, theme.CREAM, "flat_background_11") | {"visible": False},
        builders.item_list("chat_list", theme.SPACE_M, LIST_TOP, ROW_WIDTH, CHAT_LIST_HEIGHT, "ChatItemRenderer",
                           cell=chat_item()),
        builders.text("chat_read_only_legend", "KT_MESSAGES_LOADING_CHAT", theme.SPACE_M, bar_y + 14,
                      PANE_WIDTH - 2 * theme.SPACE_M, colour=theme.INK_SOFT) | {"visible": False},
        builders.container("chat_content_bottom_bar", 0, bar_y, [
            builders.panel("chat_input_background", theme.SPACE_M, 0, field_width, INPUT_ROW, theme.PAPER,
                           "flat_background_11"),
            _input("chat_input_text_input", "KT_MESSAGES_WRITE_HINT", theme.SPACE_M, 4, field_width, 120),
            builders.icon_button("chat_send_button", "send_icon", theme.SPACE_M + field_width + theme.SPACE_S, 0,
                                 INPUT_ROW, "confirm"),
        ]),
    ], forceWidth=PANE_WIDTH, forceHeight=PANE_HEIGHT)


def messages_main_popup() -> dict:
    # The code places the panes side by side and slides the strip between them.
    strip = builders.container("main_content_container", 0, 0, [_list_pane(), _new_message_pane(), _chat_pane()])
    frame = builders.popup_frame("messages_frame", WIDTH, HEIGHT, "KT_MESSAGES_HEADER", [
        builders.container("messages_window", 0, 0, [strip], forceWidth=PANE_WIDTH, forceHeight=PANE_HEIGHT,
                           clipRect={"x": 0, "y": 0, "w": PANE_WIDTH, "h": PANE_HEIGHT}),
    ], theme.ORANGE)
    # While the comments are open, a tap on the body closes them.
    close_area = {"type": "quad", "name": "right_side_panel_close_area", "x": 0, "y": 0, "width": WIDTH,
                  "height": HEIGHT, "color": theme.hex_colour(theme.SHADOW), "alpha": 0.01, "visible": False}
    comments = builders.comments_side_panel(COMMENTS_PANEL_X, COMMENTS_PANEL_Y, COMMENTS_PANEL_HEIGHT)
    main = builders.container("main_popup", 0, 0, frame["children"] + [close_area, comments], forceWidth=WIDTH,
                              forceHeight=HEIGHT)
    return {"name": "messages_main_popup", "forceWidth": WIDTH, "forceHeight": HEIGHT, "children": [main]}


def messages_item() -> dict:
    """A conversation: the friend's face or the news sender's picture, the name, the latest line and a dot while
    unread."""
    return {"name": "messages_item", "forceWidth": ROW_WIDTH, "forceHeight": ROW_HEIGHT, "children": [
        builders.panel("background", 0, 0, ROW_WIDTH, ROW_HEIGHT - theme.SPACE_S, theme.CREAM),
        builders.panel("picture_background", theme.SPACE_S, (ROW_HEIGHT - PICTURE) / 2 - 3, PICTURE, PICTURE,
                       theme.SKY_LIGHT, "flat_background_19"),
        {"type": "user-snapshot-displayer", "name": "user_avatar_container", "x": theme.SPACE_S + 2,
         "y": (ROW_HEIGHT - PICTURE) / 2 - 1, "width": PICTURE - 4, "height": PICTURE - 4, "touchable": False},
        {"type": "image", "name": "sender_thumbnail", "x": theme.SPACE_S, "y": (ROW_HEIGHT - PICTURE) / 2 - 3,
         "forceWidth": PICTURE, "forceHeight": PICTURE, "visible": False},
        builders.text("user_name", "", PICTURE + 2 * theme.SPACE_M, 8, ROW_WIDTH - PICTURE - 80, theme.BODY_SIZE,
                      theme.INK, align="left", font=theme.BODY_BOLD_FONT),
        builders.text("last_message", "", PICTURE + 2 * theme.SPACE_M, 40, ROW_WIDTH - PICTURE - 80,
                      theme.SMALL_SIZE, theme.INK_SOFT, align="left"),
        builders.panel("unread_icon", ROW_WIDTH - 36, (ROW_HEIGHT - 24) / 2 - 3, 24, 24, theme.CORAL,
                       "flat_background_19") | {"visible": False},
    ]}


def chat_item() -> dict:
    """A line of the chat: who wrote it and what, on a bubble whose tail points at the writer's side (the code turns
    it to the right for the player's own lines)."""
    bubble_x = ARROW_WIDTH - 4
    bubble_width = ROW_WIDTH - 2 * bubble_x
    text_x = bubble_x + theme.SPACE_M
    text_width = bubble_width - 2 * theme.SPACE_M
    return {"name": "chat_item", "forceWidth": ROW_WIDTH, "forceHeight": LINE_HEIGHT, "children": [
        builders.panel("line_background", bubble_x, 0, bubble_width, LINE_HEIGHT - theme.SPACE_S, theme.SKY_LIGHT,
                       "flat_background_11"),
        builders.image("line_arrow_head", ARROW_TEXTURE, 0, ARROW_Y, ARROW_WIDTH, ARROW_HEIGHT)
        | {"color": theme.hex_colour(theme.SKY_LIGHT)},
        builders.text("line_author", "", text_x, 4, text_width, theme.SMALL_SIZE, theme.INK_SOFT, align="left",
                      font=theme.BODY_BOLD_FONT),
        builders.text("line_text", "", text_x, 26, text_width, theme.BODY_SIZE - 2, theme.INK, align="left",
                      lines=2) | {"vAlign": "top"},
    ]}


def new_message_search_item() -> dict:
    """A friend to write to: face and name."""
    width = ROW_WIDTH
    return {"name": "new_message_search_item", "forceWidth": width, "forceHeight": ROW_HEIGHT, "children": [
        builders.panel("background", 0, 0, width, ROW_HEIGHT - theme.SPACE_S, theme.CREAM),
        builders.panel("picture_background", theme.SPACE_S, (ROW_HEIGHT - PICTURE) / 2 - 3, PICTURE, PICTURE,
                       theme.SKY_LIGHT, "flat_background_19"),
        {"type": "user-snapshot-displayer", "name": "user_avatar_container", "x": theme.SPACE_S + 2,
         "y": (ROW_HEIGHT - PICTURE) / 2 - 1, "width": PICTURE - 4, "height": PICTURE - 4, "touchable": False},
        builders.text("user_name", "", PICTURE + 2 * theme.SPACE_M, (ROW_HEIGHT - 30) / 2 - 3, width - PICTURE - 40,
                      theme.BODY_SIZE, theme.INK, align="left", font=theme.BODY_BOLD_FONT),
    ]}


def layouts() -> dict:
    return {
        "jsonsprite.messages.messages_main_popup_json_sprite": messages_main_popup(),
        "jsonsprite.messages.messages_item_renderer_json_sprite": messages_item(),
        "jsonsprite.messages.chat_item_renderer_json_sprite": chat_item(),
        "jsonsprite.messages.new_message_search_item_renderer_json_sprite": new_message_search_item(),
    }
