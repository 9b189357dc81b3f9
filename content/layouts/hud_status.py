"""The corner notices and strips of the 2D root: the balances that fade in over the buy confirmation (coins and
diamonds, or the mine's tokens), and the level-up notice with its arrow rising inside the button."""
from compiler.interface import builders, theme

WIDTH = builders.BALANCES_X + builders.BALANCE_WIDTH
HEIGHT = builders.BALANCES_Y + builders.BALANCE_STEP + builders.BALANCE_HEIGHT


def user_currency_displayer() -> dict:
    """The pills of the shops' balances, in the place where a browser has its own: over a browser they stand on
    its counters, which the confirmation's blocker dims."""
    return {"name": "user_currency_displayer", "forceWidth": WIDTH, "forceHeight": HEIGHT, "children": [
        builders.balance_pills("currency_button",
                               [("soft_currency", "icon_coin_medium"), ("hard_currency", "icon_diamond_medium")]),
        builders.balance_pills("mining_currency_button", [("mining_currency", "mining_token_icon")]),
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
