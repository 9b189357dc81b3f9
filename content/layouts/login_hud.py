"""The login scene's HUD: the title band with the game's logo over the valley (or the confirmation title), the
welcome panel with its two big choices, the simple robot editor on the left with its colour strip beside it, the
confirm button of a first robot, the privacy link and the cross-login message. The login forms have layouts of
their own, which the HUD holds over this one. Parts that stand against the stage use docks, so every container of the HUD
sits at the screen's origin."""
from compiler.interface import builders, robot_panel, theme

LAYOUT = "jsonsprite.login.hud.login_hud_json_sprite"
ANCHOR_TOOLTIP = "jsonsprite.login.anchor_message_tooltip_json_sprite"

BAND_HEIGHT = 178
LOGO_WIDTH = 330
LOGO_HEIGHT = 158
RAYS_WIDTH = 520
RAYS_HEIGHT = 200
EDGE = 24

# Narrow enough to leave the robot on show, in the middle of the view, in sight.
PANEL_WIDTH = 430
PANEL_HEIGHT = 212

ROWS = (("body", "KT_LOGIN_EDITOR_BODY", "palette_icon"), ("chassis", "KT_LOGIN_EDITOR_CHASSIS", "palette_icon"))

# The strip stands close beside the editor on a narrow backing: on the smallest stage the sign-up's robot, between
# the editor and the form, leaves only a little more than the strip's width free on its left.
PICKER_SIDE = theme.SPACE_S
PICKER_X = EDGE + robot_panel.EDITOR_WIDTH + theme.SPACE_S + PICKER_SIDE

# In the bottom band beside the privacy link, short of the login form, which stands on the right half of the smallest
# stage.
MESSAGE_WIDTH = 340
MESSAGE_HEIGHT = 76
PRIVACY_WIDTH = 200
PRIVACY_HEIGHT = 44

CONFIRM_WIDTH = 340
ANCHOR_WIDTH = 280
ANCHOR_HEIGHT = 96


def _title_band() -> list:
    return [
        # As wide as the stage, whatever its shape; the HUD fades it out downwards, towards the valley.
        {"type": "quad", "name": "top_title_background", "color": theme.hex_colour(theme.SKY_DEEP),
         "height": BAND_HEIGHT, "alpha": 0.28, "stageWidthDiff": 0},
        # The container stays at the origin and its two pictures are centred on the stage each.
        builders.container("welcome_title_container", 0, 6, [
            builders.image("welcome_title_sunrays", "big_asset.sunrays_asset", 0, (LOGO_HEIGHT - RAYS_HEIGHT) / 2,
                           RAYS_WIDTH, RAYS_HEIGHT) | {"horizontalCenterDock": 0},
            builders.image("welcome_title_logo", "big_asset.tarnivox_medium_logo", 0, 0, LOGO_WIDTH, LOGO_HEIGHT)
            | {"horizontalCenterDock": 0},
        ]),
        builders.heading("login_confirm_action_title", "KT_LOGIN_CONFIRM_ROBOT_TITLE", 0, 0, 760, theme.TITLE_SIZE + 6)
        | {"horizontalCenterDock": 0, "y": (BAND_HEIGHT - 60) / 2},
    ]


def _presentation() -> dict:
    button_width = (PANEL_WIDTH - 3 * theme.SPACE_M) / 2
    button_y = PANEL_HEIGHT - theme.BUTTON_HEIGHT - theme.SPACE_L
    return builders.container("presentation_container", 0, 0, [
        builders.shadow("presentation_shadow", 0, 0, PANEL_WIDTH, PANEL_HEIGHT),
        builders.panel("presentation_background", 0, 0, PANEL_WIDTH, PANEL_HEIGHT, theme.CREAM),
        builders.heading("presentation_title", "KT_LOGIN_PRESENTATION_TITLE", theme.SPACE_M, theme.SPACE_M,
                         PANEL_WIDTH - 2 * theme.SPACE_M, theme.HEADING_SIZE, colour=theme.SUN),
        builders.text("presentation_text", "KT_LOGIN_PRESENTATION_TEXT", theme.SPACE_L, 62,
                      PANEL_WIDTH - 2 * theme.SPACE_L, theme.BODY_SIZE, lines=2),
        builders.button("create_account_button", "KT_LOGIN_CREATE_ACCOUNT", theme.SPACE_M, button_y, button_width,
                        role="confirm"),
        builders.button("presentation_login_button", "KT_LOGIN_HAVE_ACCOUNT", 2 * theme.SPACE_M + button_width,
                        button_y, button_width, role="primary"),
    ], leftDock=EDGE, bottomDock=-EDGE - 44 - theme.SPACE_M)


def _confirm() -> dict:
    return builders.container("login_confirm_action_container", 0, 0, [
        builders.button("login_confirm_action_button", "KT_LOGIN_CONFIRM_ROBOT", 0, 0, CONFIRM_WIDTH,
                        theme.BUTTON_HEIGHT + 8, role="confirm", icon="confirm_icon", size=theme.BUTTON_SIZE + 2),
    ], horizontalCenterDock=0, bottomDock=-40)


def _cross_login_message() -> dict:
    """The message rests in the bottom band, beside the privacy button and short of the login form. It waits for
    its slide one message height and 50 units lower than where it rests, so it must rest less than that above the
    stage's lower edge, or it would peek over the edge while it waits."""
    text_lines = 2
    text_height = MESSAGE_HEIGHT - 2 * theme.SPACE_S
    return builders.container("main_login_message", 0, 0, [
        builders.shadow("main_login_message_shadow", 0, 0, MESSAGE_WIDTH, MESSAGE_HEIGHT),
        builders.panel("main_login_message_background", 0, 0, MESSAGE_WIDTH, MESSAGE_HEIGHT, theme.SKY,
                       "flat_background_19"),
        builders.text("main_login_message_text", "KT_LOGIN_CROSS_LOGIN_MESSAGE", theme.SPACE_M, theme.SPACE_S,
                      MESSAGE_WIDTH - 2 * theme.SPACE_M, theme.BODY_SIZE, theme.WHITE, font=theme.HEADING_FONT,
                      lines=text_lines, outline=True) | {"height": text_height},
    ], leftDock=EDGE + PRIVACY_WIDTH + theme.SPACE_M, bottomDock=-EDGE)


def login_hud() -> dict:
    children = _title_band()
    children += [
        _presentation(),
        robot_panel.simple_robot_panel(ROWS, "KT_LOGIN_EDITOR_TITLE", EDGE, verticalCenterDock=30),
        robot_panel.small_picker("", PICKER_X, PICKER_SIDE),
        _confirm(),
        _cross_login_message(),
        builders.button("privacy_policy_button", "KT_LOGIN_PRIVACY_POLICY", 0, 0, PRIVACY_WIDTH, PRIVACY_HEIGHT, role="neutral",
                        size=theme.SMALL_SIZE + 2) | {"leftDock": EDGE, "bottomDock": -EDGE},
    ]
    return {"name": "login_hud", "children": children}


def anchor_message_tooltip() -> dict:
    """The guide's greeting over its head: a speech bubble with the country's flag, in the look of the robots' own
    speech bubbles, its tail tucked under its lower rim."""
    flag_width = 48
    return {"name": "anchor_message_tooltip", "children": [
        builders.container("anchor_message_container", -ANCHOR_WIDTH / 2, -ANCHOR_HEIGHT - 18, [
            {"type": "9-slice-image", "name": "anchor_message_background", "texture": "speech_bubble_blue", "x": 0,
             "y": 0, "width": ANCHOR_WIDTH, "height": ANCHOR_HEIGHT},
            builders.image("anchor_message_arrow", "speech_bubble_blue_arrow", ANCHOR_WIDTH / 2 - 14,
                           ANCHOR_HEIGHT - 2, 28, 18),
            builders.image("anchor_message_flag", "flag.us", theme.SPACE_M, (ANCHOR_HEIGHT - 34) / 2, flag_width,
                           34),
            builders.text("anchor_message_text", "KT_LOGIN_ANCHOR_MESSAGE", theme.SPACE_M * 2 + flag_width,
                          theme.SPACE_S, ANCHOR_WIDTH - 3 * theme.SPACE_M - flag_width, theme.BODY_SIZE - 2,
                          lines=3, align="left"),
        ]),
    ]}


def layouts() -> dict:
    return {
        LAYOUT: login_hud(),
        ANCHOR_TOOLTIP: anchor_message_tooltip(),
    }
