"""The live notices of the lobby's start-up queue: the promotion carousel with its two page cells, the wheel's
season reminder and spin information, and the event announcement in the event's own colours."""
from compiler.interface import builders, theme

MAX_PAGES = 13

PROMO_WIDTH = 760
PROMO_HEIGHT = 580
PAGE_WIDTH = PROMO_WIDTH - 2 * theme.SPACE_M
PAGE_HEIGHT = 360
PAGE_Y = theme.POPUP_TITLE_HEIGHT + theme.SPACE_S
ARROW = 64
DOT = 18
LOGO_BIG = 240
LOGO_MEDIUM = 180
LOGO_SMALL = 64
PAGE_PICTURE = 250
# The action's label is a promotion's own or an item kind's "find more in the shop", the longest on one line.
PROMO_BUTTON_WIDTH = 560
PROMO_BUTTON_SIZE = theme.BUTTON_SIZE - 4

WHEEL_WIDTH = 540
WHEEL_HEIGHT = 440
TICKET = 150

EVENT_WIDTH = 620
EVENT_HEIGHT = 420
EVENT_ICON = 128

# The outer colour of the VIP celebration's glow.
GLOW_EDGE = 0x8C61F2


def _band(name: str, width: float, colour: int) -> dict:
    return builders.panel(name, 0, 0, width, theme.POPUP_TITLE_HEIGHT + theme.SPACE_M, colour, "flat_background_19")


def _title(name: str, key: str, width: float) -> dict:
    return builders.heading(name, key, theme.SPACE_XL, (theme.POPUP_TITLE_HEIGHT - 46) / 2, width - 2 * theme.SPACE_XL,
                            theme.TITLE_SIZE)


def content_promotion_popup() -> dict:
    """The carousel: the pages in a list one page wide, arrows either side, dots under it and the action below."""
    width, height = PROMO_WIDTH, PROMO_HEIGHT
    dots_y = PAGE_Y + PAGE_HEIGHT + theme.SPACE_S
    button_y = height - theme.BUTTON_HEIGHT - theme.SPACE_L
    dots = [builders.image(f"set_dot_{index}", "big_asset.dot_icon", (index - 1) * (DOT + theme.SPACE_S), 0, DOT, DOT)
            for index in range(1, MAX_PAGES + 1)]
    return {"name": "content_promotion_popup", "forceWidth": width, "forceHeight": height, "children": [
        builders.shadow("popup_shadow", 0, 0, width, height),
        builders.panel("content_background", 0, 0, width, height, theme.CREAM),
        builders.image("background_image", "empty_background", 0, 0, width, height),
        # White, so that the promotion's corner colours show as they are.
        _band("background_top_part", width, theme.WHITE),
        _title("title_text", "", width),
        builders.panel("pages_paper", theme.SPACE_M - theme.SPACE_XS, PAGE_Y - theme.SPACE_XS,
                       PAGE_WIDTH + 2 * theme.SPACE_XS, PAGE_HEIGHT + 2 * theme.SPACE_XS, theme.PAPER,
                       "flat_background_11"),
        builders.item_list("item_list", theme.SPACE_M, PAGE_Y, PAGE_WIDTH, PAGE_HEIGHT,
                           "ContentPromotionPageRenderer", horizontal=True, padding=0, snap_to_page=True),
        {"type": "quad", "name": "gesture_quad", "x": theme.SPACE_M, "y": PAGE_Y, "width": PAGE_WIDTH,
         "height": PAGE_HEIGHT, "alpha": 0.01},
        builders.image("content_main_title_image", "empty_background", (width - LOGO_MEDIUM) / 2,
                       PAGE_Y + theme.SPACE_XL, LOGO_MEDIUM, LOGO_MEDIUM) | {"visible": False, "touchable": False},
        builders.container("item_promo_logo_container", theme.SPACE_L, PAGE_Y + theme.SPACE_S, [
            builders.image("item_promo_logo", "empty_background", 0, 0, LOGO_SMALL, LOGO_SMALL)]),
        builders.icon_button("left_arrow_button", "arrow_left_icon", theme.SPACE_XS,
                             PAGE_Y + (PAGE_HEIGHT - ARROW) / 2, ARROW, "primary"),
        builders.icon_button("right_arrow_button", "arrow_right_icon", width - ARROW - theme.SPACE_XS,
                             PAGE_Y + (PAGE_HEIGHT - ARROW) / 2, ARROW, "primary"),
        builders.container("dots_list", 0, dots_y, dots),
        builders.button("action_button", "", (width - PROMO_BUTTON_WIDTH) / 2, button_y, PROMO_BUTTON_WIDTH,
                        role="confirm", size=PROMO_BUTTON_SIZE),
    ]}


def content_promotion_content_item() -> dict:
    """A page of the carousel: an item's or a picture's page, with the promotion's own page drawn over it."""
    picture_y = (PAGE_HEIGHT - PAGE_PICTURE) / 2 - theme.SPACE_M
    band_y = PAGE_HEIGHT - 64
    return {"name": "content_promotion_content_item", "forceWidth": PAGE_WIDTH, "forceHeight": PAGE_HEIGHT,
            "children": [
                builders.image("page_picture", "empty_background", (PAGE_WIDTH - PAGE_PICTURE) / 2, picture_y,
                               PAGE_PICTURE, PAGE_PICTURE),
                builders.container("page_name_band", 0, band_y, [
                    builders.panel("page_name_background", (PAGE_WIDTH - 420) / 2, 0, 420, 52, theme.SKY,
                                   "flat_background_19"),
                    builders.heading("page_name", "", (PAGE_WIDTH - 420) / 2, 6, 420, theme.HEADING_SIZE - 4),
                ]),
                builders.container("highlights_container", 0, 0, []),
            ]}


def content_promotion_highlights_item() -> dict:
    """The promotion's own page: its big logo and its line."""
    return {"name": "content_promotion_highlights_item", "forceWidth": PAGE_WIDTH, "forceHeight": PAGE_HEIGHT,
            "children": [
                builders.image("promotion_big_logo", "empty_background", (PAGE_WIDTH - LOGO_BIG) / 2, theme.SPACE_M,
                               LOGO_BIG, LOGO_BIG),
                builders.text("promotion_text", "", theme.SPACE_XL, LOGO_BIG + theme.SPACE_L,
                              PAGE_WIDTH - 2 * theme.SPACE_XL, theme.BODY_SIZE + 4, theme.INK,
                              font=theme.BODY_BOLD_FONT, lines=2),
            ]}


def wheel_reminder() -> dict:
    """The season ends soon: the ticket on the wheel's rays, how long is left, and OK."""
    width, height = WHEEL_WIDTH, WHEEL_HEIGHT
    body_y = theme.POPUP_TITLE_HEIGHT
    return {"name": "wheel_of_fortune_reminder_popup", "forceWidth": width, "forceHeight": height, "children": [
        builders.shadow("popup_shadow", 0, 0, width, height),
        builders.panel("content_background", 0, 0, width, height, theme.SUN_DEEP),
        builders.backdrop("wheel_stripes", "wheel_bg_striped", theme.SPACE_M, body_y, width - 2 * theme.SPACE_M,
                       height - body_y - theme.SPACE_M),
        _band("background_top_part", width, theme.CORAL),
        _title("title_text", "KT_WHEEL_SEASON_ENDING_TITLE", width),
        builders.image("content_icon", "empty_background", (width - TICKET) / 2, body_y + theme.SPACE_M, TICKET,
                       TICKET),
        builders.panel("message_paper", theme.SPACE_XL, body_y + TICKET + theme.SPACE_L, width - 2 * theme.SPACE_XL,
                       80, theme.PAPER, "flat_background_11"),
        builders.text("message_text", "", theme.SPACE_XL + theme.SPACE_S, body_y + TICKET + theme.SPACE_L + 12,
                      width - 2 * (theme.SPACE_XL + theme.SPACE_S), theme.BODY_SIZE, theme.INK, lines=2),
        builders.button("ok_btn", "KT_OKAY", (width - theme.BUTTON_MIN_WIDTH) / 2,
                        height - theme.BUTTON_HEIGHT - theme.SPACE_L, role="confirm", icon="confirm_icon"),
    ]}


def wheel_information() -> dict:
    """The spins' state, in one of three kinds: each kind its background, its line, and the button's label."""
    width, height = WHEEL_WIDTH, WHEEL_HEIGHT - 40
    body_y = theme.POPUP_TITLE_HEIGHT
    button_x = (width - 260) / 2
    button_y = height - theme.BUTTON_HEIGHT - theme.SPACE_L
    lines = {"container_non_vip_done": "KT_WHEEL_INFO_NON_VIP_DONE", "container_vip_done": "KT_WHEEL_INFO_VIP_DONE",
             "container_vip_not_done": "KT_WHEEL_INFO_VIP_NOT_DONE"}
    containers = [builders.container(name, 0, 0, [
        builders.image(f"{name}_ticket", "big_asset.ticket_1_wheel_ticket_icon", (width - 120) / 2,
                       body_y + theme.SPACE_M, 120, 120),
        builders.text(f"{name}_text", key, theme.SPACE_XL, body_y + 150, width - 2 * theme.SPACE_XL, theme.BODY_SIZE,
                      theme.INK, lines=3),
    ], visible=False) for name, key in lines.items()]
    return {"name": "wheel_of_fortune_spin_popup", "forceWidth": width, "forceHeight": height, "children": [
        builders.shadow("popup_shadow", 0, 0, width, height),
        builders.panel("content_background_yellow", 0, 0, width, height, theme.SUN),
        builders.panel("content_background_blue", 0, 0, width, height, theme.SKY) | {"visible": False},
        builders.backdrop("wheel_stripes", "wheel_bg_striped", theme.SPACE_M, body_y, width - 2 * theme.SPACE_M,
                       height - body_y - theme.SPACE_M) | {"alpha": 0.35},
        _title("title_text", "", width),
        builders.panel("body_paper", theme.SPACE_L, body_y + 140, width - 2 * theme.SPACE_L, 96, theme.PAPER,
                       "flat_background_11"),
    ] + containers + [
        builders.button("ok_btn", "", button_x, button_y, 260, role="confirm"),
        builders.heading("ok_text", "", button_x, button_y + 10, 260, theme.BUTTON_SIZE) | {"touchable": False},
    ]}


def event_communication() -> dict:
    """An event's announcement: bordered and banded in its colours, its picture beside its text, and its button."""
    width, height = EVENT_WIDTH, EVENT_HEIGHT
    border = theme.SPACE_S
    body_y = theme.POPUP_TITLE_HEIGHT + theme.SPACE_S
    text_x = EVENT_ICON + 2 * theme.SPACE_L
    return {"name": "event_communication_popup", "forceWidth": width, "forceHeight": height, "children": [
        builders.shadow("popup_shadow", 0, 0, width, height),
        builders.panel("background_border", 0, 0, width, height, theme.WHITE),
        builders.panel("content_background", border, border, width - 2 * border, height - 2 * border, theme.WHITE,
                       "flat_background_11"),
        builders.panel("background_top_part", 0, 0, width, theme.POPUP_TITLE_HEIGHT + theme.SPACE_M, theme.WHITE,
                       "flat_background_19"),
        builders.heading("title_text", "", theme.SPACE_XL, (theme.POPUP_TITLE_HEIGHT - 46) / 2,
                         width - 2 * theme.SPACE_XL, theme.TITLE_SIZE),
        builders.image("event_icon", "empty_background", theme.SPACE_L, body_y + theme.SPACE_L, EVENT_ICON,
                       EVENT_ICON),
        builders.panel("message_paper", text_x - theme.SPACE_S, body_y + theme.SPACE_M,
                       width - text_x - theme.SPACE_L + theme.SPACE_S, 180, theme.PAPER, "flat_background_11"),
        builders.text("message_text", "", text_x, body_y + theme.SPACE_L, width - text_x - theme.SPACE_XL,
                      theme.BODY_SIZE, theme.INK, align="left", lines=6),
        builders.button("action_button", "KT_EVENT_NOTICE_GO", (width - 240) / 2,
                        height - theme.BUTTON_HEIGHT - theme.SPACE_L, 240, role="confirm"),
    ]}


def vip_claim_item() -> dict:
    """A granted VIP item: its picture over turning sun rays on a soft gradient, its name and description, and
    the one button that claims it."""
    width, height = 620, 540
    picture = 220
    x = (width - picture) / 2
    y = theme.POPUP_TITLE_HEIGHT + theme.SPACE_L
    body_width = width - 2 * theme.SPACE_M
    body_height = height - theme.POPUP_TITLE_HEIGHT - theme.SPACE_M
    content = [
        # The glow is square: centred on a panel of its edge's colour, it fills the body.
        builders.panel("vip_glow_edge", 0, 0, body_width, body_height, GLOW_EDGE, "flat_background_11"),
        builders.image("vip_gradient", "big_asset.effect_gradient_background_01", (body_width - body_height) / 2, 0,
                       body_height, body_height),
        builders.image("item_sunrays", "big_asset.sunrays_asset", width / 2 - theme.SPACE_M - 220, y - 110, 440, 440)
        | {"alpha": 0.6},
    ]
    footer = [
        {"type": "9-slice-image", "name": "item_image_background", "texture": "flat_background_18", "x": x, "y": y,
         "width": picture, "height": picture, "color": theme.hex_colour(theme.GRAPE)},
        {"type": "image", "name": "item_image", "gameContent": True, "x": x + 14, "y": y + 14,
         "forceWidth": picture - 28, "forceHeight": picture - 28},
        builders.image("vip_badge", "big_asset.regular_vip_badge_01", x + picture - 40, y - 16, 56, 56),
        builders.heading("item_name", "", theme.SPACE_L, y + picture + theme.SPACE_S, width - 2 * theme.SPACE_L,
                         theme.HEADING_SIZE, colour=theme.GRAPE_DEEP) | {"nativeOutline": False},
        builders.container("description_container", theme.SPACE_XL, y + picture + 48, [
            builders.text("description_text", "", 0, 0, width - 2 * theme.SPACE_XL, theme.BODY_SIZE, theme.INK,
                          lines=2),
        ], visible=False),
        builders.button("yay_button", "KT_VIP_CLAIM_BUTTON", (width - 240) / 2,
                        height - theme.BUTTON_HEIGHT - theme.SPACE_L, 240, role="confirm", icon="confirm_icon"),
    ]
    return builders.popup_frame("vip_claim_item_popup", width, height, "KT_VIP_CLAIM_TITLE", content,
                                theme.GRAPE, close_button=False, footer=footer)


WEEKLY_ROWS = (2, 3, 4, 5, 6)
WEEKLY_PLACES = {2: "KT_WEEKLY_TIER_TOP1", 3: "KT_WEEKLY_TIER_TOP5", 4: "KT_WEEKLY_TIER_TOP10",
                 5: "KT_WEEKLY_TIER_TOP25", 6: "KT_WEEKLY_TIER_TOP100"}


def _weekly_row(row: int, y: float, width: float) -> dict:
    """One winner tier: its places, its coins and, when it gives any, its diamonds."""
    icon = 32
    return builders.container(f"weekly_row_{row}", theme.SPACE_L, y, [
        builders.panel(f"weekly_row_background_{row}", 0, 0, width, 48, theme.CREAM, "flat_background_11"),
        builders.text(f"weekly_row_places_{row}", WEEKLY_PLACES[row], theme.SPACE_M, 10, 160, theme.BODY_SIZE,
                      theme.INK, align="left", font=theme.BODY_BOLD_FONT),
        builders.image(f"soft_currency_icon_0{row}", "soft_currency_icon", 200, 8, icon, icon),
        builders.text(f"soft_currency_text_0{row}", "", 240, 10, 90, theme.BODY_SIZE, theme.INK, align="left"),
        builders.container(f"hard_currency_container_0{row}", 340, 0, [
            builders.image(f"hard_currency_icon_0{row}", "hard_currency_icon", 0, 8, icon, icon),
            builders.text(f"hard_currency_text_0{row}", "", 40, 10, 80, theme.BODY_SIZE, theme.INK, align="left"),
        ]),
    ])


def weekly_reset() -> dict:
    """The weekly high scores start again: the five winner tiers and what each receives."""
    width, height = 560, 520
    row_width = width - 2 * theme.SPACE_L
    rows = [_weekly_row(row, theme.POPUP_TITLE_HEIGHT + 70 + index * 56, row_width)
            for index, row in enumerate(WEEKLY_ROWS)]
    button_y = height - theme.BUTTON_HEIGHT - theme.SPACE_L
    return {"name": "weekly_reset_information_popup", "forceWidth": width, "forceHeight": height, "children": [
        builders.shadow("popup_shadow", 0, 0, width, height),
        builders.panel("content_background", 0, 0, width, height, theme.PAPER),
        _band("background_top_part", width, theme.SUN_DEEP),
        _title("title_text", "KT_WEEKLY_RESET_TITLE", width),
        builders.text("message_text", "KT_WEEKLY_RESET_TEXT", theme.SPACE_L, theme.POPUP_TITLE_HEIGHT + theme.SPACE_M,
                      width - 2 * theme.SPACE_L, theme.BODY_SIZE, theme.INK, lines=2),
    ] + rows + builders.button_row([("help_button", "KT_WEEKLY_RESET_HELP", "neutral"),
                                    ("ok_button", "KT_WEEKLY_RESET_SHOW", "confirm", "confirm_icon")],
                                   button_y, width, 220)}


def weekly_winner() -> dict:
    """A weekly win: the leaderboard, the place and the score, under a gold band."""
    width, height = 520, 400
    return {"name": "weekly_winners_information_popup", "forceWidth": width, "forceHeight": height, "children": [
        builders.shadow("popup_shadow", 0, 0, width, height),
        builders.panel("content_background", 0, 0, width, height, theme.SUN),
        _band("background_top_part", width, theme.GOLD_DEEP),
        _title("title_text", "KT_WEEKLY_WINNER_TITLE", width),
        builders.image("winner_icon", "xp_icon", (width - 96) / 2, theme.POPUP_TITLE_HEIGHT + theme.SPACE_M, 96, 96),
        builders.panel("winner_paper", theme.SPACE_L, theme.POPUP_TITLE_HEIGHT + 124, width - 2 * theme.SPACE_L, 118,
                       theme.PAPER, "flat_background_11"),
        builders.text("category_text", "", theme.SPACE_L, theme.POPUP_TITLE_HEIGHT + 134, width - 2 * theme.SPACE_L,
                      theme.BODY_SIZE + 2, theme.INK, font=theme.BODY_BOLD_FONT),
        builders.text("rank_text", "", theme.SPACE_L, theme.POPUP_TITLE_HEIGHT + 170, width - 2 * theme.SPACE_L,
                      theme.BODY_SIZE, theme.INK),
        builders.text("score_text", "", theme.SPACE_L, theme.POPUP_TITLE_HEIGHT + 202, width - 2 * theme.SPACE_L,
                      theme.BODY_SIZE, theme.INK_SOFT),
        builders.button("ok_button", "KT_INTRO_CHEER_01", (width - theme.BUTTON_MIN_WIDTH) / 2,
                        height - theme.BUTTON_HEIGHT - theme.SPACE_L, role="confirm", icon="confirm_icon"),
    ]}


def layouts() -> dict:
    return {
        "content_promotion_popup_json_sprite": content_promotion_popup(),
        "content_promotion_content_item_renderer_json_sprite": content_promotion_content_item(),
        "content_promotion_highlights_item_renderer_json_sprite": content_promotion_highlights_item(),
        "wheel_of_fortune_reminder_popup_json_sprite": wheel_reminder(),
        "wheel_of_fortune_spin_popup_json_sprite": wheel_information(),
        "event_communication_popup_json_sprite": event_communication(),
        "vip_claim_item_popup_json_sprite": vip_claim_item(),
        "weekly_reset_information_popup_json_sprite": weekly_reset(),
        "weekly_winners_information_popup_json_sprite": weekly_winner(),
    }


# Each notice shows whole from its first frame: its layout loads the pictures it names, and the carousel its cells.
DEPENDENCIES = {
    "content_promotion_popup_json_sprite": builders.textures_of(content_promotion_popup(),
                                                                content_promotion_content_item(),
                                                                content_promotion_highlights_item()),
    "wheel_of_fortune_reminder_popup_json_sprite": builders.textures_of(wheel_reminder()),
    "wheel_of_fortune_spin_popup_json_sprite": builders.textures_of(wheel_information()),
    "event_communication_popup_json_sprite": builders.textures_of(event_communication()),
    "vip_claim_item_popup_json_sprite": builders.textures_of(vip_claim_item()),
    "weekly_reset_information_popup_json_sprite": builders.textures_of(weekly_reset()),
    "weekly_winners_information_popup_json_sprite": builders.textures_of(weekly_winner()),
}
