"""The offer of a game mode's training: a picture of the training under the question, and the two answers."""
from compiler.interface import builders, theme

WIDTH = 600
HEIGHT = 470
BAND = 72
PICTURE_WIDTH = 520
PICTURE_HEIGHT = 200


def training_popup() -> dict:
    button_y = HEIGHT - theme.SPACE_M - theme.BUTTON_HEIGHT - theme.SPACE_M
    picture_y = BAND + theme.SPACE_S
    children = [
        builders.shadow("popup_shadow", 0, 0, WIDTH, HEIGHT),
        builders.panel("content_background", 0, 0, WIDTH, HEIGHT, 0x97C9F3),
        builders.panel("background_top_part", 0, 0, WIDTH, BAND + theme.SPACE_M, 0x47A7FA, "flat_background_19"),
        builders.panel("body_paper", theme.SPACE_M, BAND, WIDTH - 2 * theme.SPACE_M, HEIGHT - BAND - theme.SPACE_M,
                       theme.PAPER, "flat_background_11"),
        builders.heading("title_text", "", theme.SPACE_XL, (BAND - 46) / 2, WIDTH - 2 * theme.SPACE_XL,
                         theme.TITLE_SIZE),
        builders.heading("html_message_text", "", theme.SPACE_XL, (BAND - 46) / 2, WIDTH - 2 * theme.SPACE_XL,
                         theme.TITLE_SIZE),
        builders.image("training_background", "empty_background", (WIDTH - PICTURE_WIDTH) / 2, picture_y,
                       PICTURE_WIDTH, PICTURE_HEIGHT),
        builders.text("message_text", "", theme.SPACE_XL, picture_y + PICTURE_HEIGHT + theme.SPACE_S,
                      WIDTH - 2 * theme.SPACE_XL, theme.BODY_SIZE + 2, lines=2),
    ]
    children += builders.button_row([("cancel_button", "KT_TRAINING_FIRST_TIME_REJECT", "cancel", "close_icon"),
                                     ("confirm_button", "KT_TRAINING_FIRST_TIME_CONFIRM", "confirm", "confirm_icon")],
                                    button_y, WIDTH, 220)
    return {"name": "training_popup", "forceWidth": WIDTH, "forceHeight": HEIGHT, "children": children}


def layouts() -> dict:
    return {"training_popup_json_sprite": training_popup()}
