"""The mining bot's help: a card above the read-outs and the bottom toasts that shows a newcomer what to do when the
bot's canister is full, when it is empty again, and when the tokens pay for an upgrade. Its picture, heading and text
change with the case; a tap on its button puts it away."""
from compiler.interface import builders, theme
from compiler.interface import play_hud as hud

WIDTH = 560
HEIGHT = 212
PICTURE = 128
BUTTON_WIDTH = 160
# Above the bottom toasts, which stand over the read-outs and would cover the card's button: the tokens that the
# card speaks of come with a toast.
BOTTOM = hud.BOTTOM_TOASTS_RISE + theme.SPACE_M
# The cases, by the names that the view gives its picture, heading and text.
CASES = {
    "full": ("big_asset.info_mining_01", "KT_MINING_BIT_HELP_FULL_TITLE", "KT_MINING_BIT_HELP_FULL"),
    "empty": ("big_asset.info_mining_02", "KT_MINING_BIT_HELP_EMPTY_TITLE", "KT_MINING_BIT_HELP_EMPTY"),
    "upgrades": ("big_asset.info_mining_03", "KT_MINING_BIT_HELP_UPGRADES_TITLE", "KT_MINING_BIT_HELP_UPGRADES"),
}


def bit_help() -> dict:
    text_x = theme.SPACE_L + PICTURE + theme.SPACE_L
    text_width = WIDTH - text_x - theme.SPACE_L
    children = [builders.shadow("mining_bit_help_shadow", 0, 0, WIDTH, HEIGHT),
                builders.panel("mining_bit_help_background", 0, 0, WIDTH, HEIGHT, theme.CREAM)]
    # The view shows one case at a time, by its container; the layout shows the first.
    for case, (picture, title, text) in CASES.items():
        children.append(builders.container(f"mining_bit_help_case_{case}", 0, 0, [
            builders.image(f"mining_bit_help_picture_{case}", picture, theme.SPACE_L, (HEIGHT - PICTURE) / 2, PICTURE,
                           PICTURE),
            builders.heading(f"mining_bit_help_title_{case}", title, text_x, theme.SPACE_M, text_width,
                             theme.HEADING_SIZE, theme.SKY, align="left"),
            builders.text(f"mining_bit_help_text_{case}", text, text_x, theme.SPACE_M + 44, text_width,
                          theme.BODY_SIZE, theme.INK, align="left", lines=2),
        ], visible=case == "full"))
    children.append(builders.button("mining_bit_help_button", "KT_OK", WIDTH - BUTTON_WIDTH - theme.SPACE_L,
                                    HEIGHT - theme.BUTTON_HEIGHT - theme.SPACE_M, BUTTON_WIDTH))
    return {"name": "mining_bit_help",
            "children": [hud.centred_row("mining_bit_help_container", 0, WIDTH, HEIGHT, children, bottomDock=-BOTTOM)]}


def layouts() -> dict:
    return {"mining_bit_help_json_sprite": bit_help()}
