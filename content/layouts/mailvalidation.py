"""The e-mail popup: a sky-blue panel that asks for the player's address, with one entry field and a confirm
button that the popup turns green only while the address is well formed."""
from compiler.interface import builders, theme

BAND = 72
ENTRY_HEIGHT = 48


def enter_mail_popup() -> dict:
    width, height = 600, 500
    inner = width - 2 * theme.SPACE_XL
    message_top = BAND + theme.SPACE_M
    entry_title_top = message_top + 3 * 27 + theme.SPACE_S
    entry_top = entry_title_top + 27 + theme.SPACE_S
    second_top = entry_top + ENTRY_HEIGHT + theme.SPACE_M
    button_y = height - theme.SPACE_M - theme.BUTTON_HEIGHT - theme.SPACE_M
    entry = {
        "type": "input-text", "name": "parent_email_input_text", "x": theme.SPACE_XL, "y": entry_top,
        "inputText": {"x": theme.SPACE_S, "y": 8, "width": inner - 2 * theme.SPACE_S, "height": ENTRY_HEIGHT - 16,
                      "numberOfLines": 1, "fontSize": theme.BODY_SIZE, "color": theme.hex_colour(theme.INK)},
        "defaultText": builders.text("parent_email_default_text", "", theme.SPACE_S, 8, inner - 2 * theme.SPACE_S,
                                     colour=theme.INK_SOFT, align="left"),
    }
    children = [
        builders.shadow("popup_shadow", 0, 0, width, height),
        builders.panel("content_background", 0, 0, width, height, theme.CREAM),
        builders.panel("title_band", 0, 0, width, BAND + theme.SPACE_M, theme.SKY, "flat_background_19"),
        builders.panel("body_paper", theme.SPACE_M, BAND, width - 2 * theme.SPACE_M, height - BAND - theme.SPACE_M,
                       theme.PAPER, "flat_background_11"),
        builders.heading("title_text", "", theme.SPACE_XL, (BAND - 46) / 2, inner, theme.TITLE_SIZE),
        builders.text("message_text", "", theme.SPACE_XL, message_top, inner, lines=3),
        builders.text("email_title", "", theme.SPACE_XL, entry_title_top, inner, font=theme.BODY_BOLD_FONT,
                      align="left"),
        builders.panel("email_background", theme.SPACE_XL, entry_top, inner, ENTRY_HEIGHT, theme.SKY_LIGHT),
        entry,
        builders.text("second_message_text", "", theme.SPACE_XL, second_top, inner, size=theme.SMALL_SIZE,
                      colour=theme.INK_SOFT, lines=2),
        # The game writes the address in a pale cyan of its own, which reads on the pale paper only outlined.
        builders.text("personal_email_text", "", theme.SPACE_XL, second_top + 2 * 22, inner, size=theme.SMALL_SIZE,
                      colour=theme.SKY_DEEP, font=theme.BODY_BOLD_FONT, outline=True),
        builders.button("confirm_button", "KT_OKAY", (width - theme.BUTTON_MIN_WIDTH) / 2, button_y,
                        role="confirm", icon="confirm_icon"),
    ]
    return {"name": "enter_mail_popup", "forceWidth": width, "forceHeight": height, "children": children}


def layouts() -> dict:
    return {
        "jsonsprite.mailvalidation.enter_mail_popup_json_sprite": enter_mail_popup(),
    }
