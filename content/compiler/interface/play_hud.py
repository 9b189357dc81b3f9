"""What every play scene's HUD takes by name (the chat, the robot-change arrows, the edit-robot and clear-effects
buttons, the options button and the centre banner), and the pieces that the scenes' own HUDs add: the buttons of
the top-right corner, the cut-scene bars and the crosshair area."""
from compiler.interface import builders, theme

STAGE_WIDTH = 1024
STAGE_HEIGHT = 768
CHAT_X = 12
CHAT_Y = 12
BADGE = 28
SIDE = theme.BUTTON_HEIGHT
RIGHT = STAGE_WIDTH - theme.SPACE_M
OPTIONS_Y = 24
BANNER_WIDTH = 700
CINEMATIC_BAR_HEIGHT = 90
CROSSHAIR_SIZE = 64


def round_button(name: str, icon: str, x: float, y: float, size: float, role: str) -> dict:
    return builders.icon_button(name, icon, x, y, size, role)


def badge(name: str, x: float, y: float) -> dict:
    return {"type": "notification-icon", "name": name, "x": x, "y": y, "visible": False}


def banner() -> dict:
    """The centre banner: a title line over a message line."""
    return builders.container("messages_container", (STAGE_WIDTH - BANNER_WIDTH) / 2, 220, [
        builders.heading("super_message_text", "", 0, 0, BANNER_WIDTH, theme.TITLE_SIZE + 12),
        builders.heading("message_text", "", 0, 64, BANNER_WIDTH, theme.HEADING_SIZE),
    ])


def shared_play_controls(options_button: str = "options_button", robot_controls: bool = True) -> list:
    """The play HUD's shared parts; the editors name their own options button and have no robot to change."""
    nodes = [
        builders.container("chat_log_container", 0, 0, [
            {"type": "chat-log", "name": "chat_log_displayer", "x": CHAT_X, "y": CHAT_Y + 52},
        ]),
    ]
    if robot_controls:
        nodes += [
            builders.container("robot_change_container", 0, STAGE_HEIGHT / 2 - SIDE / 2, [
                round_button("prev_robot_button", "arrow_left_icon", theme.SPACE_M, 0, SIDE, "primary"),
                round_button("next_robot_button", "arrow_right_icon", STAGE_WIDTH - theme.SPACE_M - SIDE, 0, SIDE,
                             "primary"),
            ]),
            round_button("edit_robot_button", "robot_icon", RIGHT - SIDE, 96 + SIDE + theme.SPACE_S, SIDE, "warm"),
            badge("edit_robot_notification_icon", RIGHT - BADGE / 2, 96 + SIDE + theme.SPACE_S - BADGE / 2),
            round_button("remove_user_effects_button", "sparkle_off_icon", RIGHT - SIDE,
                         96 + 2 * (SIDE + theme.SPACE_S), SIDE, "warm"),
        ]
    nodes += [round_button(options_button, "options_icon", RIGHT - SIDE, OPTIONS_Y, SIDE, "primary"), banner()]
    return nodes


def corner_buttons(buttons: list) -> list:
    """Buttons in a row to the left of the options button, from right to left: (name, icon, role) each."""
    nodes = []
    x = RIGHT - SIDE
    for name, icon, role in buttons:
        x -= SIDE + theme.SPACE_S
        nodes.append(round_button(name, icon, x, OPTIONS_Y, SIDE, role))
    return nodes


def cinematic_bars() -> list:
    """The cut-scene's black bars, transparent and hidden until a scene shows them."""
    return [
        {"type": "quad", "name": "black_bar_top", "width": STAGE_WIDTH, "height": CINEMATIC_BAR_HEIGHT,
         "color": "0x000000", "alpha": 0, "visible": False, "touchable": False},
        {"type": "quad", "name": "black_bar_bottom", "y": STAGE_HEIGHT - CINEMATIC_BAR_HEIGHT, "width": STAGE_WIDTH,
         "height": CINEMATIC_BAR_HEIGHT, "color": "0x000000", "alpha": 0, "visible": False, "touchable": False},
    ]


def crosshair_area() -> dict:
    """The centre of the screen, where the weapons put their crosshairs; it starts with a plain one."""
    return builders.container("crosshair_container", (STAGE_WIDTH - CROSSHAIR_SIZE) / 2,
                              (STAGE_HEIGHT - CROSSHAIR_SIZE) / 2, [
                                  builders.image("crosshair_image", "crosshair_icon", 0, 0, CROSSHAIR_SIZE,
                                                 CROSSHAIR_SIZE) | {"touchable": False},
                              ], touchable=False)
