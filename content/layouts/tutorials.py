"""The tutorial's text bubble, in which a guide character says the hint, and the end of a training: a sunny popup
that frames the photo of the player beside the guide like a snapshot pinned to the page, a cheering title, a line of
praise and one big button that leads back to the lobby."""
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
    button_width = 320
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


BUBBLE_WIDTH = 640
BUBBLE_HEIGHT = 124
TAIL_WIDTH = 28
TAIL_HEIGHT = 18
PICTURE = 92


def tutorial_text_bubble() -> dict:
    """The bubble of a hint: the sender's picture in a round frame on the left, the sender's name and the message
    beside it, and the tail in the middle of the lower edge. The code puts "content" 50 units above the bubble's
    origin and its pivot at its bottom centre."""
    text_x = theme.SPACE_M + PICTURE + theme.SPACE_M
    text_width = BUBBLE_WIDTH - text_x - theme.SPACE_L
    picture_y = (BUBBLE_HEIGHT - PICTURE) / 2
    return {"name": "tutorial_text_bubble", "children": [
        builders.container("content", 0, 0, [
            builders.shadow("bubble_shadow", 0, 0, BUBBLE_WIDTH, BUBBLE_HEIGHT),
            {"type": "9-slice-image", "name": "bubble_background", "texture": "speech_bubble_yellow", "x": 0, "y": 0,
             "width": BUBBLE_WIDTH, "height": BUBBLE_HEIGHT},
            builders.image("bubble_tail", "speech_bubble_yellow_arrow", (BUBBLE_WIDTH - TAIL_WIDTH) / 2,
                           BUBBLE_HEIGHT - 2, TAIL_WIDTH, TAIL_HEIGHT),
            builders.image("anchor_snapshot_frame", "flat_composite_background_circle_c_4", theme.SPACE_M - 4,
                           picture_y - 4, PICTURE + 8, PICTURE + 8) | {"color": theme.hex_colour(theme.SKY)},
            builders.image("anchor_snapshot", "empty_background", theme.SPACE_M, picture_y, PICTURE, PICTURE),
            # On the bubble's pale yellow a white heading fades away: the name is in the deep blue of the frame.
            builders.heading("anchor_name_text", "", text_x, theme.SPACE_S + 2, text_width, theme.HEADING_SIZE - 6,
                             colour=theme.SKY_DEEP, align="left") | {"nativeOutline": False},
            builders.text("anchor_message_text", "", text_x, theme.SPACE_S + 40, text_width, theme.BODY_SIZE + 2,
                          theme.INK, align="left", lines=2),
        ]),
    ]}


def layouts() -> dict:
    return {
        "jsonsprite.training_complete_popup_json_sprite": training_complete_popup(),
        "tutorial_text_bubble_json_sprite": tutorial_text_bubble(),
    }
