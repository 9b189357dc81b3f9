"""The VIP shop: a card for each VIP tier, in its own colour, with its badge, name, what it gives and the buttons of
its memberships; a ribbon marks the player's own tier, and a line under the cards says where VIP is bought."""
from compiler.interface import builders, theme

WIDTH = 1000
HEIGHT = 600
BODY_WIDTH = WIDTH - 2 * theme.SPACE_M
TIERS = 4
GAP = theme.SPACE_M
CARD_WIDTH = (BODY_WIDTH - (TIERS + 1) * GAP) / TIERS
CARD_HEIGHT = 420
CARD_Y = theme.SPACE_M
BAND = 104
BADGE_WIDTH = 128
BADGE_HEIGHT = 64
PRODUCTS = 2
PRODUCT_HEIGHT = 52
# The tiers in the order of the cards: their colour and their badge.
TIER_LOOKS = [(theme.SKY, "regular_vip_button"), (theme.GOLD_DEEP, "star_vip_button"),
              (theme.GRAPE, "super_vip_button"), (theme.CORAL, "elite_vip_button")]


def _card(index: int, colour: int, badge: str) -> dict:
    products = []
    for slot in range(PRODUCTS):
        y = CARD_HEIGHT - (PRODUCTS - slot) * (PRODUCT_HEIGHT + theme.SPACE_S) - theme.SPACE_XS
        products.append(builders.button(f"tier_product_button_{index}_{slot}", "", theme.SPACE_S, y,
                                        CARD_WIDTH - 2 * theme.SPACE_S, PRODUCT_HEIGHT, role="confirm"))
        products.append(builders.heading(f"tier_product_text_{index}_{slot}", "", theme.SPACE_S, y + 8,
                                         CARD_WIDTH - 2 * theme.SPACE_S, theme.BODY_SIZE + 2)
                        | {"touchable": False})
    perks_top = BAND + theme.SPACE_S
    perks_lines = 7
    return builders.container(f"tier_card_{index}", GAP + index * (CARD_WIDTH + GAP), CARD_Y, [
        builders.shadow(f"tier_card_shadow_{index}", 0, 0, CARD_WIDTH, CARD_HEIGHT),
        builders.panel(f"tier_card_background_{index}", 0, 0, CARD_WIDTH, CARD_HEIGHT, theme.CREAM),
        builders.panel(f"tier_card_band_{index}", 0, 0, CARD_WIDTH, BAND, colour, "flat_background_19"),
        builders.image(f"tier_badge_{index}", badge, (CARD_WIDTH - BADGE_WIDTH) / 2, theme.SPACE_XS, BADGE_WIDTH,
                       BADGE_HEIGHT),
        builders.heading(f"tier_name_{index}", "", theme.SPACE_XS, BADGE_HEIGHT + 4, CARD_WIDTH - 2 * theme.SPACE_XS,
                         theme.BODY_SIZE + 4),
        builders.text(f"tier_perks_{index}", "", theme.SPACE_S, perks_top, CARD_WIDTH - 2 * theme.SPACE_S,
                      theme.SMALL_SIZE + 2, theme.INK, align="left", lines=perks_lines) | {"vAlign": "top"},
        builders.container(f"tier_yours_{index}", CARD_WIDTH - 96, -12, [
            builders.panel(f"tier_yours_background_{index}", 0, 0, 100, 28, theme.GRASS, "flat_background_19"),
            builders.heading(f"tier_yours_text_{index}", "KT_VIP_SHOP_YOURS", 2, 2, 96, theme.SMALL_SIZE - 2),
        ], visible=False, touchable=False),
    ] + products)


def vip_shop_popup() -> dict:
    content = [_card(index, colour, badge) for index, (colour, badge) in enumerate(TIER_LOOKS)]
    content.append(builders.text("note_text", "KT_VIP_SHOP_NOTE", theme.SPACE_M, CARD_Y + CARD_HEIGHT + theme.SPACE_M,
                                 BODY_WIDTH - 2 * theme.SPACE_M, theme.BODY_SIZE, theme.INK_SOFT, lines=2))
    return builders.popup_frame("vip_shop_popup", WIDTH, HEIGHT, "KT_TILE_VIP_SHOP", content, theme.GOLD_DEEP)


def layouts() -> dict:
    return {"vip_shop_popup_json_sprite": vip_shop_popup()}


DEPENDENCIES = {"vip_shop_popup_json_sprite": builders.textures_of(vip_shop_popup())}
