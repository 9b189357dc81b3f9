"""The end of a training: a sunny popup that frames the photo of the player beside the guide like a snapshot pinned
to the page, a cheering title, a line of praise and one big button that leads back to the lobby."""
from compiler.interface import builders, theme

WIDTH = 600
HEIGHT = 600
BAND = 72
PHOTO_WIDTH = 448
PHOTO_HEIGHT = 336
FRAME = 12


def training_complete_popup() -> dict:
    photo_x = (WIDTH - PHOTO_WIDTH) / 2
    photo_y = BAND + theme.SPACE_L
    text_y = photo_y + PHOTO_HEIGHT + FRAME + theme.SPACE_M
    button_width = 240
    button_y = HEIGHT - theme.SPACE_M - theme.BUTTON_HEIGHT - theme.SPACE_M
    return {"name": "training_complete_popup", "forceWidth": WIDTH, "forceHeight": HEIGHT, "children": [
        builders.shadow("popup_shadow", 0, 0, WIDTH, HEIGHT),
        builders.panel("content_background", 0, 0, WIDTH, HEIGHT, theme.CREAM),
        builders.panel("title_band", 0, 0, WIDTH, BAND + theme.SPACE_M, theme.SUN, "flat_background_19"),
        builders.panel("body_paper", theme.SPACE_M, BAND, WIDTH - 2 * theme.SPACE_M, HEIGHT - BAND - theme.SPACE_M,
                       theme.PAPER, "flat_background_11"),
        builders.heading("title_text", "KT_TRAINING_COMPLETE_TITLE", theme.SPACE_XL, (BAND - 46) / 2,
                         WIDTH - 2 * theme.SPACE_XL, theme.TITLE_SIZE),
        builders.panel("photo_frame", photo_x - FRAME, photo_y - FRAME, PHOTO_WIDTH + 2 * FRAME,
                       PHOTO_HEIGHT + 2 * FRAME, theme.SKY_LIGHT),
        builders.image("photo_image", "empty_background", photo_x, photo_y, PHOTO_WIDTH, PHOTO_HEIGHT),
        builders.text("message_text", "KT_TRAINING_COMPLETE_TEXT", theme.SPACE_XL, text_y, WIDTH - 2 * theme.SPACE_XL,
                      colour=theme.INK),
        builders.button("continue_button", "KT_TRAINING_COMPLETE_CONTINUE", (WIDTH - button_width) / 2, button_y,
                        width=button_width, role="confirm", icon="confirm_icon"),
    ]}


def layouts() -> dict:
    return {"jsonsprite.training_complete_popup_json_sprite": training_complete_popup()}
