"""The detail popup of a creation: its picture large with its name and maker, its likes with the button to like it,
and the comments beside it, newest first, with the field to write one; and a comment's row."""
from compiler.interface import builders, theme

WIDTH = 880
HEIGHT = 600
PICTURE_WIDTH = 420
PICTURE_HEIGHT = 300
LEFT = theme.SPACE_L
TOP = theme.POPUP_TITLE_HEIGHT + theme.SPACE_S
COMMENTS_X = LEFT + PICTURE_WIDTH + theme.SPACE_L
COMMENTS_WIDTH = WIDTH - COMMENTS_X - theme.SPACE_L
COMMENT_WIDTH = COMMENTS_WIDTH - 2 * theme.SPACE_S
COMMENT_HEIGHT = 86
ENTRY_HEIGHT = 52


def detail_popup() -> dict:
    stats_y = TOP + PICTURE_HEIGHT + 84
    footer = [
        builders.panel("content_picture_background", LEFT, TOP, PICTURE_WIDTH, PICTURE_HEIGHT, theme.SKY_LIGHT,
                       "flat_background_18"),
        builders.creation_picture("content_picture", LEFT + 6, TOP + 6, PICTURE_WIDTH - 12, PICTURE_HEIGHT - 12),
        builders.heading("content_name", "", LEFT, TOP + PICTURE_HEIGHT + 8, PICTURE_WIDTH, theme.HEADING_SIZE,
                         colour=theme.SKY_DEEP, align="left") | {"nativeOutline": False},
        builders.text("owner_name", "", LEFT, TOP + PICTURE_HEIGHT + 46, PICTURE_WIDTH, theme.BODY_SIZE,
                      theme.INK_SOFT, align="left"),
        builders.image("likes_icon", "like_icon", LEFT, stats_y, 40, 40),
        builders.heading("likes_text", "", LEFT + 46, stats_y + 2, 80, theme.HEADING_SIZE, colour=theme.CORAL_DEEP,
                         align="left") | {"nativeOutline": False},
        builders.image("comments_icon", "comment_icon", LEFT + 130, stats_y, 40, 40),
        builders.heading("comments_text", "", LEFT + 176, stats_y + 2, 80, theme.HEADING_SIZE,
                         colour=theme.SKY_DEEP, align="left") | {"nativeOutline": False},
        builders.button("like_button", "KT_LIKE", LEFT + PICTURE_WIDTH - 180, stats_y - 10, 180, role="cancel",
                        icon="like_icon"),
        builders.panel("comments_background", COMMENTS_X, TOP, COMMENTS_WIDTH, HEIGHT - TOP - theme.SPACE_L,
                       theme.CREAM, "flat_background_18"),
        builders.text("comments_title", "KT_COMMENTS", COMMENTS_X + theme.SPACE_S, TOP + 6,
                      COMMENTS_WIDTH - 2 * theme.SPACE_S, theme.BODY_SIZE, theme.INK, align="left",
                      font=theme.BODY_BOLD_FONT),
        builders.item_list("comments_item_list", COMMENTS_X + theme.SPACE_S, TOP + 40, COMMENT_WIDTH,
                           HEIGHT - TOP - 40 - ENTRY_HEIGHT - 3 * theme.SPACE_L, "BrowserUserContentCommentItemRenderer"),
        builders.text("no_comments_text", "KT_NO_COMMENTS_YET", COMMENTS_X + theme.SPACE_S, TOP + 120,
                      COMMENT_WIDTH, theme.BODY_SIZE, theme.INK_SOFT, lines=2),
        builders.panel("comment_input_background", COMMENTS_X + theme.SPACE_S,
                       HEIGHT - ENTRY_HEIGHT - 2 * theme.SPACE_L, COMMENT_WIDTH - 64, ENTRY_HEIGHT, theme.PAPER,
                       "flat_background_19"),
        {"type": "input-text", "name": "comment_input_text_input", "x": COMMENTS_X + theme.SPACE_S,
         "y": HEIGHT - ENTRY_HEIGHT - 2 * theme.SPACE_L,
         "inputText": {"x": theme.SPACE_S, "y": 10, "width": COMMENT_WIDTH - 64 - 2 * theme.SPACE_S, "height": 32,
                       "numberOfLines": 1, "fontSize": theme.BODY_SIZE, "color": theme.hex_colour(theme.INK),
                       "maxChars": 120},
         "defaultText": builders.text("comment_input_default_text", "KT_WRITE_A_COMMENT", theme.SPACE_S, 12,
                                      COMMENT_WIDTH - 64 - 2 * theme.SPACE_S, colour=theme.INK_SOFT, align="left")},
        builders.icon_button("send_comment_button", "send_icon", COMMENTS_X + COMMENTS_WIDTH - theme.SPACE_S - 56,
                             HEIGHT - ENTRY_HEIGHT - 2 * theme.SPACE_L - 2, 56, "confirm"),
    ]
    return builders.popup_frame("generic_user_content_popup", WIDTH, HEIGHT, "KT_CREATION", [], footer=footer)


def comment_cell() -> dict:
    return {"name": "browser_user_content_comment_item_renderer", "forceWidth": COMMENT_WIDTH,
            "forceHeight": COMMENT_HEIGHT, "children": [
                builders.panel("comment_background", 0, 0, COMMENT_WIDTH, COMMENT_HEIGHT - 6, theme.PAPER,
                               "flat_background_19"),
                builders.text("comment_name", "", theme.SPACE_S, 4, COMMENT_WIDTH - 130, theme.SMALL_SIZE,
                              theme.SKY_DEEP, align="left", font=theme.BODY_BOLD_FONT),
                builders.text("comment_age", "", COMMENT_WIDTH - 150, 4, 110, theme.SMALL_SIZE - 2, theme.INK_SOFT,
                              align="right"),
                builders.text("comment_message", "", theme.SPACE_S, 28, COMMENT_WIDTH - 2 * theme.SPACE_S,
                              theme.SMALL_SIZE, theme.INK, align="left", lines=2),
                builders.icon_button("comment_remove_button", "close_icon", COMMENT_WIDTH - 36, 4, 30, "cancel")
                | {"visible": False},
            ]}


def layouts() -> dict:
    return {
        "generic_user_content_popup_json_sprite": detail_popup(),
        "browser_user_content_comment_item_renderer_json_sprite": comment_cell(),
    }


DEPENDENCIES = {
    "generic_user_content_popup_json_sprite": ["browser_user_content_comment_item_renderer_json_sprite",
                                               *builders.textures_of(detail_popup())],
    "browser_user_content_comment_item_renderer_json_sprite": builders.textures_of(comment_cell()),
}
