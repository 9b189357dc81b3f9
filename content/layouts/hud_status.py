"""The corner notices and strips of the 2D root: the balances that fade in over the buy confirmation (coins and
diamonds, or the mine's tokens), and the level-up notice with its arrow rising inside the button."""
from compiler.interface import builders, theme

WIDTH = 360
HEIGHT = 56
ICON = 40
HALF = WIDTH / 2


def _balance(prefix: str, icon: str, x: float, width: float) -> list:
    return [
        builders.image(f"{prefix}_icon", icon, x + theme.SPACE_S, (HEIGHT - ICON) / 2 - 2, ICON, ICON),
        builders.heading(f"{prefix}_text", "", x + ICON + theme.SPACE_M, (HEIGHT - 38) / 2 - 2,
                         width - ICON - 2 * theme.SPACE_M, theme.HEADING_SIZE - 4, align="left"),
    ]


def _strip(name: str, children: list) -> dict:
    return {"type": "container", "name": name, "x": 0, "y": 0, "children": [
        builders.shadow(f"{name}_shadow", 0, 0, WIDTH, HEIGHT),
        builders.panel(f"{name}_background", 0, 0, WIDTH, HEIGHT, theme.SKY_DEEP, "flat_background_19"),
    ] + children}


def user_currency_displayer() -> dict:
    return {"name": "user_currency_displayer", "forceWidth": WIDTH, "forceHeight": HEIGHT, "children": [
        _strip("currency_button", _balance("soft_currency", "soft_currency_icon", 0, HALF)
               + _balance("hard_currency", "hard_currency_icon", HALF, HALF)),
        _strip("mining_currency_button", _balance("mining_currency", "mining_token_icon", 0, WIDTH)),
    ]}


LEVEL_UP_WIDTH = 280
LEVEL_UP_HEIGHT = 88
ARROW_BOX = 44


def level_up_status_displayer() -> dict:
    button_width = LEVEL_UP_WIDTH - 2 * theme.SPACE_S
    button = builders.button("level_up_button", "KT_LEVEL_UP_NOTICE", theme.SPACE_S, theme.SPACE_S, button_width,
                             LEVEL_UP_HEIGHT - 2 * theme.SPACE_S, role="special")
    arrow_y = (LEVEL_UP_HEIGHT - 2 * theme.SPACE_S - ARROW_BOX) / 2 - 2
    button["textBounds"] = {"x": theme.SPACE_M + ARROW_BOX, "y": 2,
                            "w": button_width - 2 * theme.SPACE_M - ARROW_BOX, "h": LEVEL_UP_HEIGHT - 2 * theme.SPACE_S - 8}
    button["children"] = [builders.container("arrow_container", theme.SPACE_M, arrow_y, [
        builders.image("arrow", "jump_icon", 6, 6, ARROW_BOX - 12, ARROW_BOX - 12),
    ], clipRect={"x": 0, "y": 0, "w": ARROW_BOX, "h": ARROW_BOX})]
    return {"name": "level_up_status_displayer", "forceWidth": LEVEL_UP_WIDTH, "forceHeight": LEVEL_UP_HEIGHT,
            "children": [button]}


def layouts() -> dict:
    return {"user_currency_displayer_json_sprite": user_currency_displayer(),
            "level_up_status_displayer_json_sprite": level_up_status_displayer()}
