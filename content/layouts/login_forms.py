"""The two forms of the login scene, which its HUD holds on the right of the valley: the login form (name,
password, remember me, the country and the login button) and the new-account form beside the robot editor. Each
lies in a container named after the form, placed where the form rests; the form slides it out to the side. The
password reset popup asks for the account's name and e-mail address in the forms' look."""
from compiler.interface import builders, theme

FORM_WIDTH = 380
# The form's panel lies as far from the right edge as the robot editor's from the left one, which leaves the robot in
# the middle of the smallest stage, and the name tag over it, clear of the form.
FORM_EDGE = theme.SPACE_L
# The dock counts the form's whole width with its shadow, which is wider than the panel by its spread on either side.
FORM_DOCK = FORM_EDGE - 2 * builders.SHADOW_SPREAD
# On the reference screen; on any other the form is docked to the right edge.
FORM_X = 1024 - FORM_WIDTH - FORM_EDGE
FORM_Y = 112
BAND = 64
ENTRY_HEIGHT = 48
LABEL_HEIGHT = 26
BUBBLE_HEIGHT = 40
# The longest player name that the service platform takes, in UTF-16 units: the name fields stop there as the player
# types, so that a long name is not refused as a forbidden one after the form is sent.
NAME_MAX_CHARS = 20


def _entry(name: str, x: float, y: float, width: float, placeholder_key: str, max_chars: int = 0) -> list:
    """A light field with its text entry; the entry's box is where a tap gives it the focus. A field with a longest
    text takes no more as it is typed."""
    inner = width - 2 * theme.SPACE_S
    entry = {"x": theme.SPACE_S, "y": 8, "width": inner, "height": ENTRY_HEIGHT - 16, "numberOfLines": 1,
             "fontSize": theme.BODY_SIZE, "color": theme.hex_colour(theme.INK)}
    if max_chars:
        entry["maxChars"] = max_chars
    return [
        builders.panel(f"{name}_background", x, y, width, ENTRY_HEIGHT, theme.SKY_LIGHT),
        {"type": "input-text", "name": name, "x": x, "y": y, "inputText": entry,
         "defaultText": builders.text(f"{name}_default_text", placeholder_key, theme.SPACE_S, 8, inner,
                                      colour=theme.INK_SOFT, align="left")},
    ]


def _bubble(prefix: str, x: float, y: float, width: float) -> dict:
    """The coral bubble that a refused field shows just under itself."""
    return builders.container(f"{prefix}_error_container", x, y, [
        builders.panel(f"{prefix}_error_background", 0, 0, width, BUBBLE_HEIGHT, theme.CORAL, "flat_background_19"),
        builders.text(f"{prefix}_error_message", "", theme.SPACE_S, (BUBBLE_HEIGHT - 26) / 2, width - 2 * theme.SPACE_S,
                      size=theme.SMALL_SIZE, colour=theme.WHITE, font=theme.BODY_BOLD_FONT, lines=1),
    ], visible=False)


def _frame(prefix: str, title_key: str, height: float, colour: int) -> list:
    return [
        builders.shadow(f"{prefix}_shadow", 0, 0, FORM_WIDTH, height),
        builders.panel(f"{prefix}_background", 0, 0, FORM_WIDTH, height, theme.CREAM),
        builders.panel(f"{prefix}_title_band", 0, 0, FORM_WIDTH, BAND + theme.SPACE_M, colour, "flat_background_19"),
        builders.panel(f"{prefix}_body", theme.SPACE_M, BAND, FORM_WIDTH - 2 * theme.SPACE_M,
                       height - BAND - theme.SPACE_M, theme.PAPER, "flat_background_11"),
        builders.heading(f"{prefix}_title", title_key, theme.SPACE_L, (BAND - 40) / 2, FORM_WIDTH - 2 * theme.SPACE_L,
                         theme.HEADING_SIZE),
    ]


def _labelled_entry(name: str, prefix: str, label_key: str, placeholder_key: str, top: float,
                    max_chars: int = 0) -> list:
    inner = FORM_WIDTH - 2 * theme.SPACE_XL
    return [
        builders.text(f"{name}_label", label_key, theme.SPACE_XL, top, inner, font=theme.BODY_BOLD_FONT, align="left"),
        *_entry(name, theme.SPACE_XL, top + LABEL_HEIGHT + theme.SPACE_XS, inner, placeholder_key, max_chars),
        _bubble(prefix, theme.SPACE_XL, top + LABEL_HEIGHT + ENTRY_HEIGHT + theme.SPACE_S, inner),
    ]


BACK_WIDTH = 120
RESET_HEIGHT = 32
COUNTRY_ROW = 44
COUNTRY_BUTTON = 124
FLAG_ICON_WIDTH = 44
FLAG_ICON_HEIGHT = 30


def _country_row(icon: str, label: str, button: str, top: float) -> list:
    """The country that the player logs in from: its flag and name, and the button that opens the choice."""
    inner = FORM_WIDTH - 2 * theme.SPACE_XL
    label_left = theme.SPACE_XL + FLAG_ICON_WIDTH + theme.SPACE_S
    return [
        builders.image(icon, "flag.small.us", theme.SPACE_XL, top + (COUNTRY_ROW - FLAG_ICON_HEIGHT) / 2,
                       FLAG_ICON_WIDTH, FLAG_ICON_HEIGHT),
        builders.text(label, "", label_left, top + 10, inner - COUNTRY_BUTTON - FLAG_ICON_WIDTH - 2 * theme.SPACE_S,
                      font=theme.BODY_BOLD_FONT, align="left"),
        builders.button(button, "KT_LOGIN_COUNTRY", FORM_WIDTH - theme.SPACE_XL - COUNTRY_BUTTON, top,
                        COUNTRY_BUTTON, COUNTRY_ROW, role="neutral", size=theme.SMALL_SIZE + 2),
    ]


def _button_pair(prefix: str, back: str, confirm: str, confirm_key: str, y: float) -> list:
    """The back button and the wider confirm button along the bottom of a form."""
    confirm_width = FORM_WIDTH - 2 * theme.SPACE_XL - BACK_WIDTH - theme.SPACE_M
    return [
        builders.button(back, "KT_BACK", theme.SPACE_XL, y, BACK_WIDTH, role="cancel"),
        builders.button(confirm, confirm_key, theme.SPACE_XL + BACK_WIDTH + theme.SPACE_M, y, confirm_width,
                        role="confirm", icon="confirm_icon"),
    ]


def login_panel() -> dict:
    height = 580
    inner = FORM_WIDTH - 2 * theme.SPACE_XL
    name_top = BAND + theme.SPACE_L
    password_top = name_top + LABEL_HEIGHT + ENTRY_HEIGHT + BUBBLE_HEIGHT + theme.SPACE_M
    remember_top = password_top + LABEL_HEIGHT + ENTRY_HEIGHT + BUBBLE_HEIGHT + theme.SPACE_M
    country_top = remember_top + 44
    button_y = height - theme.SPACE_M - theme.BUTTON_HEIGHT - theme.SPACE_M
    children = _frame("login_form", "KT_LOGIN_TITLE", height, theme.SKY) + [
        *_labelled_entry("login_top_part_user_name_text_input", "login_name", "KT_LOGIN_NAME_LABEL",
                         "KT_LOGIN_NAME_HINT", name_top, NAME_MAX_CHARS),
        *_labelled_entry("login_top_part_password_text_input", "login_password", "KT_LOGIN_PASSWORD_LABEL",
                         "KT_LOGIN_PASSWORD_HINT", password_top),
        {"type": "check-box", "name": "save_password_checkbox", "x": theme.SPACE_XL, "y": remember_top},
        *_country_row("login_account_flag_icon", "flag_text", "login_account_flag_button", country_top),
        # A small link between the country and the form's buttons.
        builders.button("reset_password_button", "KT_LOGIN_FORGOT_PASSWORD", theme.SPACE_XL, country_top + 48, inner,
                        RESET_HEIGHT, role="neutral", size=theme.SMALL_SIZE) | {"visible": False},
        *_button_pair("login", "login_top_part_cancel_button", "login_top_part_login_button", "KT_LOGIN_BUTTON",
                      button_y),
    ]
    return {"name": "login_hud_login_panel", "children": [
        builders.container("login_container", FORM_X, FORM_Y, children, rightDock=-FORM_DOCK)]}


def create_account_panel() -> dict:
    height = 624
    inner = FORM_WIDTH - 2 * theme.SPACE_XL
    rules_top = BAND + theme.SPACE_M
    name_top = rules_top + 2 * 24 + theme.SPACE_S
    password_top = name_top + LABEL_HEIGHT + ENTRY_HEIGHT + BUBBLE_HEIGHT + theme.SPACE_M
    remember_top = password_top + LABEL_HEIGHT + ENTRY_HEIGHT + BUBBLE_HEIGHT + theme.SPACE_M
    country_top = remember_top + COUNTRY_ROW + theme.SPACE_XS
    button_y = height - theme.SPACE_M - theme.BUTTON_HEIGHT - theme.SPACE_M
    children = _frame("create_account_form", "KT_NEW_ACCOUNT_TITLE", height, theme.GRASS) + [
        builders.text("create_account_rules_text", "KT_NEW_ACCOUNT_RULES", theme.SPACE_XL, rules_top, inner,
                      size=theme.SMALL_SIZE, colour=theme.INK_SOFT, lines=2),
        *_labelled_entry("create_account_user_name_text_input", "create_account_name", "KT_NEW_ACCOUNT_NAME_LABEL",
                         "KT_LOGIN_NAME_HINT", name_top, NAME_MAX_CHARS),
        *_labelled_entry("create_account_password_text_input", "create_account_password",
                         "KT_NEW_ACCOUNT_PASSWORD_LABEL", "KT_NEW_ACCOUNT_PASSWORD_HINT", password_top),
        {"type": "check-box", "name": "create_account_save_password_checkbox", "x": theme.SPACE_XL,
         "y": remember_top},
        *_country_row("create_account_flag_icon", "create_account_flag_text", "create_account_flag_button",
                      country_top),
        *_button_pair("create_account", "create_account_cancel_button", "create_account_confirm_button",
                      "KT_NEW_ACCOUNT_BUTTON", button_y),
    ]
    return {"name": "login_hud_create_account_panel", "children": [
        builders.container("create_account_container", FORM_X, FORM_Y, children, rightDock=-FORM_DOCK)]}


def reset_password_popup() -> dict:
    height = 470
    inner = FORM_WIDTH - 2 * theme.SPACE_XL
    message_top = BAND + theme.SPACE_M
    name_top = message_top + 3 * 24 + theme.SPACE_S
    email_top = name_top + LABEL_HEIGHT + ENTRY_HEIGHT + theme.SPACE_M
    button_y = height - theme.SPACE_M - theme.BUTTON_HEIGHT - theme.SPACE_M
    children = _frame("reset_password", "KT_RESET_PASSWORD_TITLE", height, theme.SKY) + [
        builders.text("reset_password_message", "KT_RESET_PASSWORD_MESSAGE", theme.SPACE_XL, message_top, inner,
                      size=theme.SMALL_SIZE, colour=theme.INK_SOFT, lines=3),
        builders.text("reset_password_name_label", "KT_LOGIN_NAME_LABEL", theme.SPACE_XL, name_top, inner,
                      font=theme.BODY_BOLD_FONT, align="left"),
        *_entry("reset_password_name_input_text", theme.SPACE_XL, name_top + LABEL_HEIGHT + theme.SPACE_XS, inner,
                "KT_LOGIN_NAME_HINT", NAME_MAX_CHARS),
        builders.text("reset_password_email_label", "KT_RESET_PASSWORD_EMAIL_LABEL", theme.SPACE_XL, email_top, inner,
                      font=theme.BODY_BOLD_FONT, align="left"),
        # The e-mail popups' entry name, which their common base looks for.
        *_entry("parent_email_input_text", theme.SPACE_XL, email_top + LABEL_HEIGHT + theme.SPACE_XS, inner,
                "KT_RESET_PASSWORD_EMAIL_HINT"),
        *_button_pair("reset_password", "reset_password_cancel_button", "confirm_button", "KT_RESET_PASSWORD_BUTTON",
                      button_y),
    ]
    return {"name": "reset_password_popup", "forceWidth": FORM_WIDTH, "forceHeight": height, "children": children}


TAG_WIDTH = 200
TAG_HEIGHT = 44
TAG_FLAG = 28
TAG_BADGE = 48
TAG_SNAPSHOT = 56
# The tag's resting offset drops it this far below its anchor, the top of its robot (the tooltip's REST_OFFSET); its
# parts stand this much higher, and a gap more, so that the resting tag floats over the robot's head, not on its face.
TAG_REST_DROP = 60
TAG_LIFT = TAG_REST_DROP + TAG_HEIGHT + theme.SPACE_M


def _tag_variant(prefix: str, container: str, with_flag: bool) -> dict:
    """One look of a known account's name tag: a gradient pill in a frame, the name and the VIP badge; the small
    look carries the account's flag, the big one does not."""
    name_left = theme.SPACE_S + (TAG_FLAG + theme.SPACE_S if with_flag else 0)
    nodes = [
        {"type": "9-slice-image", "name": f"{prefix}background_frame", "texture": "flat_background_18", "x": -4,
         "y": -4, "width": TAG_WIDTH + 8, "height": TAG_HEIGHT + 8, "color": theme.hex_colour(0x1F6FB4)},
        {"type": "9-slice-image", "name": f"{prefix}background_image", "texture": "flat_background_11", "x": 0,
         "y": 0, "width": TAG_WIDTH, "height": TAG_HEIGHT, "color": theme.hex_colour(0x359EF8)},
        builders.text(f"{prefix}item_name", "", name_left, (TAG_HEIGHT - 28) / 2,
                      TAG_WIDTH - name_left - TAG_BADGE - theme.SPACE_M, theme.BODY_SIZE, theme.WHITE,
                      font=theme.BODY_BOLD_FONT, outline=True),
        builders.vip_badge(f"{prefix}vip_icon", TAG_WIDTH - TAG_BADGE - theme.SPACE_S,
                           (TAG_HEIGHT - TAG_BADGE / builders.VIP_BADGE_RATIO) / 2, TAG_BADGE),
    ]
    if with_flag:
        nodes.append({"type": "image", "name": "flag", "x": theme.SPACE_S, "y": (TAG_HEIGHT - 20) / 2,
                      "forceWidth": TAG_FLAG, "forceHeight": 20})
    for node in nodes:
        node.setdefault("touchable", False)
    return builders.container(container, 0, -TAG_LIFT, nodes)


def active_user_name_tooltip() -> dict:
    """The name tag over a known account's robot; the whole tag is its button."""
    snapshot = builders.container("snapshot_container", (TAG_WIDTH - TAG_SNAPSHOT) / 2,
                                  -TAG_LIFT - TAG_SNAPSHOT - theme.SPACE_XS,
                                  [{"type": "user-snapshot-displayer", "name": "user_snapshot", "x": 0, "y": 0,
                                    "width": TAG_SNAPSHOT, "height": TAG_SNAPSHOT, "touchable": False}],
                                  visible=False)
    button = {"type": "button", "name": "tooltip_button", "x": 0, "y": -TAG_LIFT, "width": TAG_WIDTH,
              "height": TAG_HEIGHT, "texture": "empty_background", "downTexture": "empty_background"}
    # The names of the big look's parts: "big_" before the small look's.
    big = _tag_variant("big_", "big_item_name_container", False)
    small = _tag_variant("", "small_item_name_container", True)
    return {"name": "active_user_name_tooltip", "forceWidth": TAG_WIDTH, "forceHeight": TAG_HEIGHT,
            "children": [big, small, snapshot, button]}


FLAG_COLUMNS = 6
FLAG_ROWS = 4
FLAG_CELL_WIDTH = 112
FLAG_CELL_HEIGHT = 108
FLAG_PICTURE_WIDTH = 72
FLAG_PICTURE_HEIGHT = 50
FLAG_GAP = theme.SPACE_S
POPUP_BAND = 72
CLOSE_SIZE = 52


def flag_select_popup() -> dict:
    """The country choice: every country on offer as a flag card in a grid that scrolls when it outgrows four
    rows, under a title band with a close button."""
    # The list keeps its gap before the first cell and after the last, on both axes.
    list_width = FLAG_COLUMNS * FLAG_CELL_WIDTH + (FLAG_COLUMNS + 1) * FLAG_GAP
    list_height = FLAG_ROWS * FLAG_CELL_HEIGHT + (FLAG_ROWS + 1) * FLAG_GAP
    list_left = theme.SPACE_XL - FLAG_GAP
    width = list_width + 2 * list_left
    list_top = POPUP_BAND + theme.SPACE_S
    height = list_top + list_height + theme.SPACE_M
    return {"name": "flag_select_popup", "forceWidth": width, "forceHeight": height, "children": [
        builders.shadow("flag_select_shadow", 0, 0, width, height),
        builders.panel("flag_select_background", 0, 0, width, height, theme.CREAM),
        builders.panel("flag_select_title_band", 0, 0, width, POPUP_BAND + theme.SPACE_M, theme.SKY,
                       "flat_background_19"),
        builders.panel("flag_select_body", theme.SPACE_M, POPUP_BAND, width - 2 * theme.SPACE_M,
                       height - POPUP_BAND - theme.SPACE_M, theme.PAPER, "flat_background_11"),
        builders.heading("flag_select_title", "KT_FLAG_SELECT_TITLE", theme.SPACE_XL + CLOSE_SIZE,
                         (POPUP_BAND - 46) / 2, width - 2 * (theme.SPACE_XL + CLOSE_SIZE), theme.TITLE_SIZE),
        builders.icon_button("flag_select_close_button", "close_icon", width - theme.SPACE_M - CLOSE_SIZE,
                             (POPUP_BAND - CLOSE_SIZE) / 2, CLOSE_SIZE, role="cancel"),
        builders.item_list("flags_list", list_left, list_top, list_width, list_height, "FlagItemRenderer",
                           padding=FLAG_GAP),
    ]}


def flag_item_renderer() -> dict:
    """One country of the choice: a light card with the flag and the country's name; the country of the login
    wears a gold frame."""
    name_top = theme.SPACE_S + FLAG_PICTURE_HEIGHT + theme.SPACE_XS
    return {"name": "flag_item_renderer", "forceWidth": FLAG_CELL_WIDTH, "forceHeight": FLAG_CELL_HEIGHT, "children": [
        builders.panel("flag_item_chosen_frame", 0, 0, FLAG_CELL_WIDTH, FLAG_CELL_HEIGHT, theme.GOLD) |
        {"visible": False},
        builders.panel("flag_item_background", 4, 4, FLAG_CELL_WIDTH - 8, FLAG_CELL_HEIGHT - 8, theme.SKY_LIGHT),
        builders.image("flag_item_icon", "flag.us", (FLAG_CELL_WIDTH - FLAG_PICTURE_WIDTH) / 2, theme.SPACE_S + 2,
                       FLAG_PICTURE_WIDTH, FLAG_PICTURE_HEIGHT),
        builders.text("flag_item_name", "", theme.SPACE_S, name_top, FLAG_CELL_WIDTH - 2 * theme.SPACE_S,
                      size=theme.SMALL_SIZE - 1, font=theme.BODY_BOLD_FONT, lines=2),
    ]}


def layouts() -> dict:
    return {
        "jsonsprite.login.hud.login_hud_login_panel_json_sprite": login_panel(),
        "jsonsprite.login.hud.login_hud_create_account_panel_json_sprite": create_account_panel(),
        "jsonsprite.login.active_user_name_tooltip_json_sprite": active_user_name_tooltip(),
        "jsonsprite.login.reset_password_popup_json_sprite": reset_password_popup(),
        "jsonsprite.login.flag_select_popup_json_sprite": flag_select_popup(),
        "jsonsprite.flag_item_renderer_json_sprite": flag_item_renderer(),
    }


# The country choice builds its cells from their own layout.
DEPENDENCIES = {"jsonsprite.login.flag_select_popup_json_sprite": ["jsonsprite.flag_item_renderer_json_sprite"]}
