"""The terms and permission popups: accepting the terms with a tick, the terms of a player who has come of age, the
changed terms to confirm, the parents' refusal, the date of birth, the parents' e-mail address, and the waiting for
the parents or their failed message. Sky-blue panels under a grape title band; the confirm buttons are grey until
what they send is complete."""
from compiler.interface import builders, theme

BAND = 72
WIDTH = 600
CHECK_ROW = 48
LOCK_SIZE = 120


def _frame(title_key: str, height: float) -> list:
    return [
        builders.shadow("popup_shadow", 0, 0, WIDTH, height),
        builders.panel("content_background", 0, 0, WIDTH, height, theme.CREAM),
        builders.panel("title_band", 0, 0, WIDTH, BAND + theme.SPACE_M, theme.GRAPE, "flat_background_19"),
        builders.panel("body_paper", theme.SPACE_M, BAND, WIDTH - 2 * theme.SPACE_M, height - BAND - theme.SPACE_M,
                       theme.PAPER, "flat_background_11"),
        builders.heading("title_text", title_key, theme.SPACE_XL, (BAND - 46) / 2, WIDTH - 2 * theme.SPACE_XL,
                         theme.TITLE_SIZE),
    ]


def _document(name: str, height: float, children: list) -> dict:
    return {"name": name, "forceWidth": WIDTH, "forceHeight": height, "children": children}


def _accept_popup(name: str, title_key: str, body_key: str, check_key: str) -> dict:
    """The terms to accept: a body, the link to the terms, the tick and the confirm and cancel buttons."""
    height = 470
    inner = WIDTH - 2 * theme.SPACE_XL
    body_top = BAND + theme.SPACE_M
    terms_top = body_top + 4 * 30 + theme.SPACE_S
    check_top = terms_top + theme.BUTTON_HEIGHT + theme.SPACE_M
    button_y = height - theme.SPACE_M - theme.BUTTON_HEIGHT - theme.SPACE_M
    gap = theme.SPACE_L
    button_width = 200
    left = (WIDTH - 2 * button_width - gap) / 2
    return _document(name, height, _frame(title_key, height) + [
        builders.text("message_text", body_key, theme.SPACE_XL, body_top, inner, lines=4),
        builders.button("terms_button", "KT_TERMS_READ", (WIDTH - 280) / 2, terms_top, 280, role="neutral",
                        size=theme.SMALL_SIZE + 4),
        {"type": "check-box", "name": "check_box", "x": theme.SPACE_XL + 40, "y": check_top, "label": check_key},
        builders.button("cancel_button", "KT_CANCEL", left, button_y, button_width, role="cancel",
                        icon="close_icon"),
        builders.button("confirm_button", "KT_TERMS_ACCEPT", left + button_width + gap, button_y, button_width,
                        role="disabled", icon="icon_ok_mark_deselected")
        | {"children": [builders.image("confirm_icon", "icon_ok_mark_deselected", theme.SPACE_M,
                                       (theme.BUTTON_HEIGHT - theme.BUTTON_ICON_SIZE) / 2 - 2,
                                       theme.BUTTON_ICON_SIZE, theme.BUTTON_ICON_SIZE)]},
    ])


def permissions_t_c() -> dict:
    return _accept_popup("permissions_t_c", "KT_TERMS_TITLE", "KT_TERMS_BODY", "KT_TERMS_CHECK")


def permissions_user_age_t_c() -> dict:
    return _accept_popup("permissions_user_age_t_c", "KT_COMING_OF_AGE_TITLE", "", "KT_TERMS_CHECK")


def permissions_t_c_updated() -> dict:
    height = 400
    inner = WIDTH - 2 * theme.SPACE_XL
    body_top = BAND + theme.SPACE_M
    terms_top = body_top + 4 * 30 + theme.SPACE_S
    button_y = height - theme.SPACE_M - theme.BUTTON_HEIGHT - theme.SPACE_M
    return _document("permissions_t_c_updated", height, _frame("KT_TERMS_UPDATED_TITLE", height) + [
        builders.text("message_text", "KT_TERMS_UPDATED_BODY", theme.SPACE_XL, body_top, inner, lines=4),
        builders.button("terms_button", "KT_TERMS_READ", (WIDTH - 280) / 2, terms_top, 280, role="neutral",
                        size=theme.SMALL_SIZE + 4),
        builders.button("confirm_button", "KT_TERMS_SEEN", (WIDTH - 260) / 2, button_y, 260, role="confirm",
                        icon="confirm_icon"),
    ])


def permissions_parents_denied() -> dict:
    height = 440
    inner = WIDTH - 2 * theme.SPACE_XL
    lock_top = BAND + theme.SPACE_M
    button_y = height - theme.SPACE_M - theme.BUTTON_HEIGHT - theme.SPACE_M
    return _document("permissions_parents_denied", height, _frame("KT_PARENTS_DENIED_TITLE", height) + [
        builders.image("lock_image", "big_asset.icon_lock_background", (WIDTH - LOCK_SIZE) / 2, lock_top, LOCK_SIZE,
                       LOCK_SIZE),
        builders.text("message_text", "KT_PARENTS_DENIED_BODY", theme.SPACE_XL, lock_top + LOCK_SIZE + theme.SPACE_S,
                      inner, lines=3),
        builders.button("confirm_button", "KT_OKAY", (WIDTH - theme.BUTTON_MIN_WIDTH) / 2, button_y, role="confirm",
                        icon="confirm_icon"),
    ])


ENTRY_HEIGHT = 48
DATE_ENTRY_WIDTH = 110
YEAR_ENTRY_WIDTH = 150


def _entry(name: str, x: float, y: float, width: float) -> list:
    """A one-line entry field on its light panel."""
    return [
        builders.panel(name.replace("_input_text", "_background"), x, y, width, ENTRY_HEIGHT, theme.SKY_LIGHT),
        {
            "type": "input-text", "name": name, "x": x, "y": y,
            "inputText": {"x": theme.SPACE_S, "y": 8, "width": width - 2 * theme.SPACE_S, "height": ENTRY_HEIGHT - 16,
                          "numberOfLines": 1, "fontSize": theme.BODY_SIZE, "color": theme.hex_colour(theme.INK)},
            "defaultText": builders.text(name.replace("_input_text", "_default_text"), "", theme.SPACE_S, 8,
                                         width - 2 * theme.SPACE_S, colour=theme.INK_SOFT, align="left"),
        },
    ]


def _confirm_row(height: float, confirm_key: str, with_cancel: bool) -> list:
    button_y = height - theme.SPACE_M - theme.BUTTON_HEIGHT - theme.SPACE_M
    if not with_cancel:
        return [builders.button("confirm_button", confirm_key, (WIDTH - 260) / 2, button_y, 260, role="confirm",
                                icon="confirm_icon")]
    gap = theme.SPACE_L
    button_width = 220
    left = (WIDTH - 2 * button_width - gap) / 2
    return [
        builders.button("cancel_button", "KT_CANCEL", left, button_y, button_width, role="cancel", icon="close_icon"),
        builders.button("confirm_button", confirm_key, left + button_width + gap, button_y, button_width,
                        role="confirm", icon="confirm_icon"),
    ]


def permissions_user_birth() -> dict:
    """The date of birth: day, month and year, each in its own field under its label."""
    height = 430
    inner = WIDTH - 2 * theme.SPACE_XL
    body_top = BAND + theme.SPACE_M
    label_top = body_top + 3 * 30 + theme.SPACE_S
    entry_top = label_top + 27 + theme.SPACE_S
    gap = theme.SPACE_L
    row_width = 2 * DATE_ENTRY_WIDTH + YEAR_ENTRY_WIDTH + 2 * gap
    day_x = (WIDTH - row_width) / 2
    month_x = day_x + DATE_ENTRY_WIDTH + gap
    year_x = month_x + DATE_ENTRY_WIDTH + gap
    children = _frame("KT_BIRTH_TITLE", height) + [
        builders.text("message_text", "KT_BIRTH_BODY", theme.SPACE_XL, body_top, inner, lines=3),
    ]
    for name, key, x, width in (("day", "KT_BIRTH_DAY", day_x, DATE_ENTRY_WIDTH),
                                ("month", "KT_BIRTH_MONTH", month_x, DATE_ENTRY_WIDTH),
                                ("year", "KT_BIRTH_YEAR", year_x, YEAR_ENTRY_WIDTH)):
        children.append(builders.text(name + "_title", key, x, label_top, width, font=theme.BODY_BOLD_FONT,
                                      align="left"))
        children.extend(_entry(name + "_input_text", x, entry_top, width))
    return _document("permissions_user_birth", height, children + _confirm_row(height, "KT_OKAY", False))


def permissions_parents_email_required() -> dict:
    """The parents' address: why it is asked, one entry field, and a confirm button."""
    height = 470
    inner = WIDTH - 2 * theme.SPACE_XL
    body_top = BAND + theme.SPACE_M
    label_top = body_top + 4 * 30 + theme.SPACE_S
    entry_top = label_top + 27 + theme.SPACE_S
    return _document("permissions_parents_email_required", height, _frame("KT_PARENTS_EMAIL_TITLE", height) + [
        builders.text("message_text", "KT_PARENTS_EMAIL_BODY", theme.SPACE_XL, body_top, inner, lines=4),
        builders.text("email_title", "KT_PARENTS_EMAIL_LABEL", theme.SPACE_XL, label_top, inner,
                      font=theme.BODY_BOLD_FONT, align="left"),
    ] + _entry("parent_email_input_text", theme.SPACE_XL, entry_top, inner) + _confirm_row(height, "KT_PARENTS_EMAIL_SEND",
                                                                                          True))


def _parents_notice(name: str, title_key: str, body_key: str, confirm_key: str, with_cancel: bool) -> dict:
    """A notice about the parents' approval: the lock picture, a text and its buttons."""
    height = 440
    inner = WIDTH - 2 * theme.SPACE_XL
    lock_top = BAND + theme.SPACE_M
    return _document(name, height, _frame(title_key, height) + [
        builders.image("lock_image", "big_asset.icon_lock_background", (WIDTH - LOCK_SIZE) / 2, lock_top, LOCK_SIZE,
                       LOCK_SIZE),
        builders.text("message_text", body_key, theme.SPACE_XL, lock_top + LOCK_SIZE + theme.SPACE_S, inner, lines=3),
    ] + _confirm_row(height, confirm_key, with_cancel))


def permissions_parents_email_sent() -> dict:
    return _parents_notice("permissions_parents_email_sent", "KT_PARENTS_WAIT_TITLE", "KT_PARENTS_WAIT_BODY", "KT_OKAY",
                           False)


def permissions_parents_email_failed() -> dict:
    return _parents_notice("permissions_parents_email_failed", "KT_PARENTS_FAILED_TITLE", "KT_PARENTS_FAILED_BODY",
                           "KT_PARENTS_FAILED_RETRY", True)


DEPENDENCIES = {
    "jsonsprite.permissions.permissions_t_c_json_sprite": ["base_check_box_json_sprite"],
    "jsonsprite.permissions.permissions_user_age_t_c_json_sprite": ["base_check_box_json_sprite"],
    "jsonsprite.permissions.permissions_t_c_updated_json_sprite": ["base_check_box_json_sprite"],
    "jsonsprite.permissions.permissions_parents_denied_json_sprite": ["big_asset.icon_lock_background"],
    "jsonsprite.permissions.permissions_parents_email_sent_json_sprite": ["big_asset.icon_lock_background"],
    "jsonsprite.permissions.permissions_parents_email_failed_json_sprite": ["big_asset.icon_lock_background"],
}


def layouts() -> dict:
    return {
        "jsonsprite.permissions.permissions_t_c_json_sprite": permissions_t_c(),
        "jsonsprite.permissions.permissions_user_age_t_c_json_sprite": permissions_user_age_t_c(),
        "jsonsprite.permissions.permissions_t_c_updated_json_sprite": permissions_t_c_updated(),
        "jsonsprite.permissions.permissions_parents_denied_json_sprite": permissions_parents_denied(),
        "jsonsprite.permissions.permissions_user_birth_json_sprite": permissions_user_birth(),
        "jsonsprite.permissions.permissions_parents_email_required_json_sprite": permissions_parents_email_required(),
        "jsonsprite.permissions.permissions_parents_email_sent_json_sprite": permissions_parents_email_sent(),
        "jsonsprite.permissions.permissions_parents_email_failed_json_sprite": permissions_parents_email_failed(),
    }
