"""The wheel of fortune: the season's normal or VIP wheel with each slice's reward around it, the spin and what it
won on one side; the prizes paid in the season's tickets, the tickets held and one more to buy on the other."""
import math

from compiler.interface import builders, theme

WIDTH = 1000
HEIGHT = 640
BODY_WIDTH = WIDTH - 2 * theme.SPACE_M
WHEEL = 340
WHEEL_X = theme.SPACE_L
WHEEL_Y = 64
SLICES = 8
# The slices' pictures stand on this share of the wheel's radius; the plate's slices reach to 25/32 of it.
SLICE_RADIUS = 0.52
SLICE_ICON = 44
TAB_WIDTH = (WHEEL - theme.SPACE_S) / 2
TAB_HEIGHT = 44
RIGHT_X = WHEEL_X + WHEEL + theme.SPACE_XL
RIGHT_WIDTH = BODY_WIDTH - RIGHT_X - theme.SPACE_M
CELL_WIDTH = 168
CELL_HEIGHT = 172
PRIZES_Y = 56
TICKETS_Y = PRIZES_Y + CELL_HEIGHT + 52
TICKETS_HEIGHT = 150
TICKET = 96


def _tab(name: str, key: str, x: float, role: str) -> list:
    return [
        builders.button(f"{name}_button", key, x, theme.SPACE_S, TAB_WIDTH, TAB_HEIGHT, role=role,
                        size=theme.BODY_SIZE + 2),
        builders.panel(f"{name}_selected", x + theme.SPACE_M, theme.SPACE_S + TAB_HEIGHT + 2,
                       TAB_WIDTH - 2 * theme.SPACE_M, 8, theme.SUN_DEEP, "flat_background_19") | {"visible": False},
    ]


def _slices() -> list:
    """A picture and an amount on each slice, clockwise from the top as the plate draws them."""
    nodes = []
    centre_x, centre_y = WHEEL_X + WHEEL / 2, WHEEL_Y + WHEEL / 2
    radius = SLICE_RADIUS * WHEEL / 2
    for index in range(SLICES):
        angle = (index + 0.5) * 2 * math.pi / SLICES
        x = centre_x + radius * math.sin(angle)
        y = centre_y - radius * math.cos(angle)
        nodes.append(builders.image(f"slice_icon_{index}", "empty_background", x - SLICE_ICON / 2,
                                    y - SLICE_ICON / 2 - 10, SLICE_ICON, SLICE_ICON) | {"touchable": False})
        nodes.append(builders.heading(f"slice_amount_{index}", "", x - 36, y + SLICE_ICON / 2 - 14, 72,
                                      theme.SMALL_SIZE) | {"touchable": False})
    return nodes


EXTRA_SPIN_WIDTH = 230
EXTRA_SPIN_HEIGHT = 48
EXTRA_PRICE_WIDTH = 90


def _extra_spin() -> list:
    """Today's one more spin of the normal wheel once its spins are used up, with its price in diamonds beside it,
    where the count of spins left stands otherwise."""
    x = WHEEL_X + (WHEEL - EXTRA_SPIN_WIDTH - theme.SPACE_S - EXTRA_PRICE_WIDTH) / 2
    y = WHEEL_Y + WHEEL + 76
    return [
        builders.button("extra_spin_button", "KT_WHEEL_EXTRA_SPIN", x, y, EXTRA_SPIN_WIDTH, EXTRA_SPIN_HEIGHT,
                        role="special", size=theme.BODY_SIZE) | {"visible": False},
        builders.container("extra_spin_price_container", x + EXTRA_SPIN_WIDTH + theme.SPACE_S,
                           y + (EXTRA_SPIN_HEIGHT - 32) / 2, [
                               builders.image("extra_spin_price_icon", "icon_diamond_medium", 0, 0, 32, 32),
                               builders.heading("extra_spin_price_text", "", 40, 0, EXTRA_PRICE_WIDTH - 40,
                                                theme.BODY_SIZE + 2, colour=theme.SKY_DEEP, align="left")
                               | {"nativeOutline": False},
                           ], visible=False, touchable=False),
    ]


def wheel_popup() -> dict:
    spin_width = 240
    content = _tab("normal_wheel", "KT_WHEEL_NORMAL", WHEEL_X, "primary") + _tab(
        "vip_wheel", "KT_WHEEL_VIP", WHEEL_X + TAB_WIDTH + theme.SPACE_S, "special") + [
        builders.image("vip_wheel_lock", "level_lock_icon_medium", WHEEL_X + WHEEL - 22, -6, 30, 30)
        | {"touchable": False},
        builders.image("wheel_plate", "big_asset.wheel_background", WHEEL_X, WHEEL_Y, WHEEL, WHEEL),
        builders.image("wheel_marker", "big_asset.wheel_normal_quarter", WHEEL_X, WHEEL_Y, WHEEL, WHEEL)
        | {"touchable": False, "visible": False},
    ] + _slices() + [
        builders.button("spin_button", "KT_WHEEL_SPIN", WHEEL_X + (WHEEL - spin_width) / 2, WHEEL_Y + WHEEL + 10,
                        spin_width, role="confirm"),
        builders.text("spins_left_text", "", WHEEL_X, WHEEL_Y + WHEEL + 80, WHEEL, theme.BODY_SIZE, theme.INK_SOFT),
        *_extra_spin(),
        builders.heading("result_text", "", RIGHT_X, TICKETS_Y + TICKETS_HEIGHT + theme.SPACE_M, RIGHT_WIDTH,
                         theme.HEADING_SIZE, colour=theme.CORAL),
        builders.text("days_text", "", RIGHT_X, TICKETS_Y + TICKETS_HEIGHT + 76, RIGHT_WIDTH, theme.BODY_SIZE,
                      theme.INK_SOFT),
        builders.heading("prizes_title", "KT_WHEEL_PRIZES", RIGHT_X, PRIZES_Y - 40, RIGHT_WIDTH, theme.HEADING_SIZE - 4,
                         colour=theme.SKY_DEEP, align="left") | {"nativeOutline": False},
        builders.item_list("prizes_list", RIGHT_X, PRIZES_Y, RIGHT_WIDTH, CELL_HEIGHT + 8,
                           "BrowserGameContentItemRenderer", horizontal=True),
        builders.horizontal_scroll_bar("prizes_scroll_bar", RIGHT_X, PRIZES_Y + CELL_HEIGHT + 12, RIGHT_WIDTH, 12),
        builders.panel("tickets_background", RIGHT_X, TICKETS_Y, RIGHT_WIDTH, TICKETS_HEIGHT, theme.SUN,
                       "flat_background_11"),
        builders.image("tickets_icon", "big_asset.ticket_1_wheel_ticket_icon", RIGHT_X + theme.SPACE_M,
                       TICKETS_Y + (TICKETS_HEIGHT - TICKET) / 2, TICKET, TICKET),
        builders.heading("tickets_title", "KT_WHEEL_TICKETS", RIGHT_X + TICKET + 2 * theme.SPACE_M,
                         TICKETS_Y + theme.SPACE_M, 200, theme.BODY_SIZE + 2, align="left"),
        builders.heading("tickets_text", "", RIGHT_X + TICKET + 2 * theme.SPACE_M, TICKETS_Y + 56, 200,
                         theme.TITLE_SIZE, align="left"),
        builders.button("buy_ticket_button", "KT_WHEEL_BUY_TICKET", RIGHT_X + RIGHT_WIDTH - 230 - theme.SPACE_M,
                        TICKETS_Y + theme.SPACE_M, 230, role="warm", size=theme.BODY_SIZE + 2),
        builders.container("ticket_price_container", RIGHT_X + RIGHT_WIDTH - 230 - theme.SPACE_M,
                           TICKETS_Y + theme.SPACE_M + theme.BUTTON_HEIGHT + theme.SPACE_S, [
                               builders.image("ticket_price_icon", "icon_coin_medium", 60, 0, 32, 32),
                               builders.heading("ticket_price_text", "", 100, 0, 110, theme.BODY_SIZE + 2,
                                                align="left"),
                           ], touchable=False),
    ]
    return builders.popup_frame("wheel_of_fortune_popup", WIDTH, HEIGHT, "KT_WHEEL_TITLE", content, theme.GRAPE)


def layouts() -> dict:
    return {"wheel_of_fortune_popup_json_sprite": wheel_popup()}


# The wheel shows whole from its first frame: its layout loads the plates, markers and pictures it names.
DEPENDENCIES = {"wheel_of_fortune_popup_json_sprite": builders.textures_of(wheel_popup()) + [
    "big_asset.wheel_vip_background", "big_asset.wheel_vip_quarter"]}
