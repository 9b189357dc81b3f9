"""The moderation notices: the chat mute's countdown, a coral panel that says how long the player must wait."""
from compiler.interface import builders, theme

BAND = 72
CLOCK_SIZE = 48


def moderation_user_muted_popup() -> dict:
    width, height = 560, 400
    inner = width - 2 * theme.SPACE_XL
    time_top = BAND + theme.SPACE_M + 4 * 27 + theme.SPACE_M
    button_y = height - theme.SPACE_M - theme.BUTTON_HEIGHT - theme.SPACE_M
    children = [
        builders.shadow("popup_shadow", 0, 0, width, height),
        builders.panel("content_background", 0, 0, width, height, theme.CREAM),
        builders.panel("title_band", 0, 0, width, BAND + theme.SPACE_M, theme.CORAL, "flat_background_19"),
        builders.panel("body_paper", theme.SPACE_M, BAND, width - 2 * theme.SPACE_M, height - BAND - theme.SPACE_M,
                       theme.PAPER, "flat_background_11"),
        builders.heading("title_text", "", theme.SPACE_XL, (BAND - 46) / 2, inner, theme.TITLE_SIZE),
        builders.text("message_text", "", theme.SPACE_XL, BAND + theme.SPACE_M, inner, lines=4),
        builders.panel("time_background", (width - 220) / 2, time_top - theme.SPACE_XS, 220, CLOCK_SIZE + 8,
                       theme.CORAL_DEEP),
        builders.text("time_text", "", (width - 220) / 2, time_top, 220, size=theme.TITLE_SIZE, colour=theme.WHITE,
                      font=theme.HEADING_FONT, outline=True),
        builders.button("confirm_button", "KT_OKAY", (width - theme.BUTTON_MIN_WIDTH) / 2, button_y, role="confirm",
                        icon="confirm_icon"),
    ]
    return {"name": "moderation_user_muted_popup", "forceWidth": width, "forceHeight": height, "children": children}


def moderation_warning_popup() -> dict:
    """The sanction in warning colours; the popup shows only the help buttons that the sanction asks for and
    closes them up in their row."""
    width, height = 620, 420
    inner = width - 2 * theme.SPACE_XL
    button_y = height - theme.SPACE_M - theme.BUTTON_HEIGHT - theme.SPACE_M
    button_width = 180
    children = [
        builders.shadow("popup_shadow", 0, 0, width, height),
        builders.panel("content_background", 0, 0, width, height, theme.CREAM),
        builders.panel("background_top_part", 0, 0, width, BAND + theme.SPACE_M, theme.CORAL, "flat_background_19"),
        builders.panel("body_paper", theme.SPACE_M, BAND, width - 2 * theme.SPACE_M, height - BAND - theme.SPACE_M,
                       theme.PAPER, "flat_background_11"),
        builders.heading("title_text", "", theme.SPACE_XL, (BAND - 46) / 2, inner, theme.TITLE_SIZE),
        builders.text("message_text", "", theme.SPACE_XL, BAND + theme.SPACE_M, inner, lines=6),
        builders.text("html_message_text", "", theme.SPACE_XL, BAND + theme.SPACE_M, inner, lines=6),
    ]
    buttons = [builders.button(name, key, 0, 0, button_width, role=role, size=theme.SMALL_SIZE + 4)
               for name, key, role in (("cancel_button", "KT_MODERATION_RULES", "confirm"),
                                       ("confirm_button", "KT_MODERATION_HELP_CENTER", "confirm"),
                                       ("help_button", "KT_MODERATION_HELPLINE", "confirm"))]
    # The row closes up around the buttons that the sanction shows; the popup centres it.
    children.append({"type": "list", "name": "buttons_list", "x": theme.SPACE_M, "y": button_y,
                     "padding": theme.SPACE_M, "children": buttons})
    return {"name": "moderation_warning_popup", "forceWidth": width, "forceHeight": height, "children": children}


def layouts() -> dict:
    return {
        "jsonsprite.moderation.moderation_user_muted_popup_json_sprite": moderation_user_muted_popup(),
        "jsonsprite.moderation.moderation_warning_popup_json_sprite": moderation_warning_popup(),
    }
