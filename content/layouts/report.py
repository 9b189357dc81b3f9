"""The reports of a player and of a player's creation: six reasons to choose from, a comment and the buttons to send
or cancel."""
from compiler.interface import builders, theme

WIDTH = 680
HEIGHT = 600
BODY_WIDTH = WIDTH - 2 * theme.SPACE_M
REASON_WIDTH = (BODY_WIDTH - 3 * theme.SPACE_M) / 2
REASON_HEIGHT = 56
MARK = 36
COMMENT_HEIGHT = 96
USER_REASONS = ("KT_REPORT_REASON_BULLYING", "KT_REPORT_REASON_LANGUAGE", "KT_REPORT_REASON_PERSONAL",
                "KT_REPORT_REASON_NAME", "KT_REPORT_REASON_CHEATING", "KT_REPORT_REASON_OTHER")
CONTENT_REASONS = ("KT_REPORT_REASON_CONTENT_RUDE", "KT_REPORT_REASON_LANGUAGE", "KT_REPORT_REASON_PERSONAL",
                   "KT_REPORT_REASON_CONTENT_NAME", "KT_REPORT_REASON_CONTENT_COPIED", "KT_REPORT_REASON_OTHER")


def _reason(index: int, key: str, x: float, y: float) -> list:
    number = index + 1
    return [
        builders.button(f"reason_button_{number}", key, x, y, REASON_WIDTH, REASON_HEIGHT, role="neutral",
                        size=theme.BODY_SIZE),
        # A picture shows itself once loaded, so the code hides and shows its container.
        builders.container(f"reason_mark_{number}", x + REASON_WIDTH - MARK - theme.SPACE_S,
                           y + (REASON_HEIGHT - MARK) / 2 - 3, [
                               builders.image(f"reason_mark_{number}_icon", "confirm_icon", 0, 0, MARK, MARK),
                           ], visible=False),
    ]


def report_popup(name: str, title: str, question: str, reasons: tuple) -> dict:
    content = [
        builders.text("question_text", question, theme.SPACE_M, theme.SPACE_M,
                      BODY_WIDTH - 2 * theme.SPACE_M, theme.BODY_SIZE, theme.INK),
    ]
    top = theme.SPACE_M + 40
    for index, key in enumerate(reasons):
        column, row = index % 2, index // 2
        content += _reason(index, key, theme.SPACE_M + column * (REASON_WIDTH + theme.SPACE_M),
                           top + row * (REASON_HEIGHT + theme.SPACE_S))
    comment_y = top + 3 * (REASON_HEIGHT + theme.SPACE_S) + theme.SPACE_S
    field_width = BODY_WIDTH - 2 * theme.SPACE_M
    content += [
        builders.panel("comment_background", theme.SPACE_M, comment_y, field_width, COMMENT_HEIGHT, theme.CREAM,
                       "flat_background_11"),
        {"type": "input-text", "name": "comment_input", "x": theme.SPACE_M, "y": comment_y,
         "inputText": {"x": theme.SPACE_S, "y": theme.SPACE_S, "width": field_width - 2 * theme.SPACE_S,
                       "height": COMMENT_HEIGHT - 2 * theme.SPACE_S, "numberOfLines": 3, "fontSize": theme.BODY_SIZE,
                       "color": theme.hex_colour(theme.INK), "maxChars": 200},
         "defaultText": builders.text("comment_input_default_text", "KT_REPORT_COMMENT_HINT", theme.SPACE_S,
                                      theme.SPACE_S + 4, field_width - 2 * theme.SPACE_S, colour=theme.INK_SOFT,
                                      align="left")},
    ]
    button_y = HEIGHT - theme.POPUP_TITLE_HEIGHT - theme.SPACE_M - theme.BUTTON_HEIGHT - theme.SPACE_M
    content += builders.button_row([("cancel_button", "KT_REPORT_CANCEL", "cancel", "close_icon"),
                                    ("send_button", "KT_REPORT_SEND", "confirm", "confirm_icon")],
                                   button_y, BODY_WIDTH, 220)
    frame = builders.popup_frame(name, WIDTH, HEIGHT, title, content, theme.CORAL)
    # The title names whom or what the report is about; the code writes it.
    for node in frame["children"]:
        if node.get("name") == f"{name}_title":
            node["name"] = "title_text"
    return frame


def layouts() -> dict:
    return {
        "jsonsprite.report.report_user_popup_json_sprite": report_popup(
            "report_user_popup", "KT_REPORT_USER_TITLE", "KT_REPORT_USER_QUESTION", USER_REASONS),
        "jsonsprite.report.report_content_popup_json_sprite": report_popup(
            "report_content_popup", "KT_REPORT_CONTENT_TITLE", "KT_REPORT_CONTENT_QUESTION", CONTENT_REASONS),
    }
