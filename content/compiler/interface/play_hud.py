"""What every play scene's HUD takes by name (the chat, the robot-change arrows, the edit-robot and clear-effects
buttons, the options button and the centre banner), and the pieces that the scenes' own HUDs add: the buttons of
the top-right corner, the cut-scene bars and the crosshair area.

Lengths are those of the 1024 x 768 reference screen, scaled by the height on a wider one; so whatever belongs to
the right edge or the middle hangs from the stage's own edges by a dock, and only what sits at the left or the top
is placed by plain coordinates."""
from compiler.interface import builders, theme

STAGE_WIDTH = 1024
STAGE_HEIGHT = 768
CHAT_X = 12
CHAT_Y = 12
# The chat log's panel, and the stage's left strip that it takes; whatever sits along the top keeps right of it.
CHAT_WIDTH = 400
CHAT_RIGHT = CHAT_X + CHAT_WIDTH
BADGE = theme.BADGE_SIZE
SIDE = theme.BUTTON_HEIGHT
EDGE = theme.SPACE_M
OPTIONS_Y = 24
BANNER_WIDTH = 700
CINEMATIC_BAR_HEIGHT = 90
CROSSHAIR_SIZE = 64
# The own robot's health over its shield, two rows of units in the bottom-left corner.
HEALTH_BAR_HEIGHT = 58
# The social actions panel's open button takes the bottom-left corner; what else stands on the bottom edge of a HUD
# that has the panel starts right of it.
SOCIAL_TOGGLE = 72
BESIDE_SOCIAL_TOGGLE = EDGE + SOCIAL_TOGGLE + theme.SPACE_M
HEALTH_BAR_LAYOUT = "unit_progress_health_bar_json_sprite"
# The client's root shows the bottom toasts from this far above the stage's lower edge down, over the HUD: a card
# of a HUD that a player must tap keeps above it.
BOTTOM_TOASTS_RISE = 250


def round_button(name: str, icon: str, x: float, y: float, size: float, role: str) -> dict:
    """A square icon button; its size is forced, so that a dock measures its face and not the glow around it."""
    return builders.icon_button(name, icon, x, y, size, role) | {"forceWidth": size, "forceHeight": size}


def from_right(inset: float) -> dict:
    """The keys that put a node's right edge `inset` reference pixels inside the stage's right edge."""
    return {"rightDock": -inset}


def centred() -> dict:
    """The keys that centre a node on the stage's width."""
    return {"horizontalCenterDock": 0}


def centred_row(name: str, y: float, width: float, height: float, children: list, off_centre: float = 0,
                **keys) -> dict:
    """A container of a fixed size centred on the stage's width, or `off_centre` reference pixels right of that;
    its children are placed inside it. The size is forced, so that a shadow or a badge that reaches past the
    children does not move the centre."""
    return builders.container(name, 0, y, children, forceWidth=width, forceHeight=height,
                              horizontalCenterDock=off_centre, **keys)


def right_button(name: str, icon: str, inset: float, y: float, size: float, role: str) -> dict:
    """A round button whose right edge lies `inset` inside the stage's right edge."""
    return round_button(name, icon, 0, y, size, role) | from_right(inset)


def right_button_with_badge(name: str, icon: str, badge_name: str, inset: float, y: float, size: float,
                            role: str) -> dict:
    """A round button at the right edge with its badge on its top-right corner; the two travel together."""
    return builders.container(f"{name}_group", 0, y, [
        round_button(name, icon, 0, 0, size, role),
        badge(badge_name, size + theme.BADGE_OVERHANG - BADGE, -theme.BADGE_OVERHANG),
    ], forceWidth=size, forceHeight=size, **from_right(inset))


def badge(name: str, x: float, y: float) -> dict:
    return {"type": "notification-icon", "name": name, "x": x, "y": y, "visible": False}


def banner() -> dict:
    """The centre banner: a title line over a message line, both on the 3D view."""
    return centred_row("messages_container", 220, BANNER_WIDTH, 64 + theme.HEADING_SIZE + 12, [
        builders.scene_heading("super_message_text", "", 0, 0, BANNER_WIDTH, theme.TITLE_SIZE + 12),
        builders.scene_heading("message_text", "", 0, 64, BANNER_WIDTH),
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
            builders.container("robot_change_container", 0, 0, [
                round_button("prev_robot_button", "arrow_left_icon", EDGE, 0, SIDE, "primary"),
                right_button("next_robot_button", "arrow_right_icon", EDGE, 0, SIDE, "primary"),
            ], forceHeight=SIDE, verticalCenterDock=0),
            # Under the options button, one a row; with it they hang from the top and follow the activity bar down.
            right_button_with_badge("edit_robot_button", "robot_icon", "edit_robot_notification_icon", EDGE,
                                    OPTIONS_Y + SIDE + theme.SPACE_S, SIDE, "warm"),
            right_button("remove_user_effects_button", "sparkle_off_icon", EDGE,
                         OPTIONS_Y + 2 * (SIDE + theme.SPACE_S), SIDE, "warm"),
        ]
    nodes += [right_button(options_button, "options_icon", EDGE, OPTIONS_Y, SIDE, "primary"), banner()]
    return nodes


def corner_buttons(buttons: list) -> list:
    """Buttons in a row to the left of the options button, from right to left: (name, icon, role) each."""
    nodes = []
    inset = EDGE
    for name, icon, role in buttons:
        inset += SIDE + theme.SPACE_S
        nodes.append(right_button(name, icon, inset, OPTIONS_Y, SIDE, role))
    return nodes


def cinematic_bars() -> list:
    """The cut-scene's black bars, transparent and hidden until a scene shows them."""
    return [
        {"type": "quad", "name": "black_bar_top", "percentWidth": 1, "height": CINEMATIC_BAR_HEIGHT,
         "color": "0x000000", "alpha": 0, "visible": False, "touchable": False},
        {"type": "quad", "name": "black_bar_bottom", "bottomDock": 0, "percentWidth": 1,
         "height": CINEMATIC_BAR_HEIGHT, "color": "0x000000", "alpha": 0, "visible": False, "touchable": False},
    ]


def crosshair_area() -> dict:
    """The centre of the screen, where the weapons put their crosshairs; it starts with a plain one."""
    return builders.container("crosshair_container", 0, 0, [
        builders.image("crosshair_image", "crosshair_icon", 0, 0, CROSSHAIR_SIZE, CROSSHAIR_SIZE) | {"touchable": False},
    ], touchable=False, forceWidth=CROSSHAIR_SIZE, forceHeight=CROSSHAIR_SIZE, verticalCenterDock=0, **centred())


def health_bar(x: float = EDGE) -> dict:
    """The own robot's health and shield at the bottom-left corner, or `x` from the left edge; its rows are a layout
    of their own, which the HUD needs loaded."""
    return {"type": "unit-health-bar", "name": "user_health_bar", "x": x,
            "y": STAGE_HEIGHT - HEALTH_BAR_HEIGHT - EDGE, "touchable": False}
