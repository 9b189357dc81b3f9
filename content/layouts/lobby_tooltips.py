"""The tooltips of the lobby's display items: a small rounded title panel that pops open above an item while the
player's robot stands near it. The panel stands on the tooltip's anchor: its content grows upwards and to both
sides from the origin, so that it scales open from the point it hangs on."""
from compiler.interface import builders, theme

TITLE_WIDTH = 240
TITLE_HEIGHT = 48
TRIGGER_WIDTH = 280
TRIGGER_HEIGHT = 56


def _title_panel(layout_name: str, width: float, height: float, colour: int) -> dict:
    left = -width / 2
    top = -height
    text_size = theme.BODY_SIZE
    return {
        "name": layout_name,
        "children": [
            builders.container("content_button", 0, 0, [
                builders.shadow("title_shadow", left, top, width, height),
                builders.panel("title_background", left, top, width, height, colour),
                builders.text("title_text", "", left + theme.SPACE_M, top + (height - 28) / 2 - 2,
                              width - 2 * theme.SPACE_M, text_size, theme.WHITE, font=theme.BODY_BOLD_FONT,
                              outline=True) | {"touchable": False},
            ]),
        ],
    }


PREVIEW_WIDTH = 256
PREVIEW_HEIGHT = 116
TILE_WIDTH = 236
TILE_HEIGHT = 96
PRICE_ICON = 28


def _content_tile(layout_name: str, colour: int, with_price: bool) -> dict:
    """A tile of the content browser: a coloured card with the name, a line under it and, for catalogue items, the
    price with its currency or the word that the player owns it."""
    inner = TILE_WIDTH - 2 * theme.SPACE_M
    children = [
        builders.panel("tile_background", 0, 0, TILE_WIDTH, TILE_HEIGHT, colour),
        builders.text("item_name_text", "", theme.SPACE_M, theme.SPACE_S, inner, theme.BODY_SIZE, theme.WHITE,
                      font=theme.BODY_BOLD_FONT, outline=True),
        builders.text("item_info_text", "", theme.SPACE_M, theme.SPACE_S + 30, inner, theme.SMALL_SIZE,
                      theme.CREAM),
    ]
    if with_price:
        children += [
            builders.image("price_icon", "soft_currency_icon", (TILE_WIDTH - 110) / 2, TILE_HEIGHT - PRICE_ICON - 10,
                           PRICE_ICON, PRICE_ICON),
            builders.text("price_text", "", (TILE_WIDTH - 110) / 2 + PRICE_ICON + theme.SPACE_S,
                          TILE_HEIGHT - PRICE_ICON - 10, 80, theme.BODY_SIZE, theme.WHITE, align="left",
                          font=theme.BODY_BOLD_FONT, outline=True),
            builders.text("owned_text", "KT_LOBBY_CONTENT_OWNED", theme.SPACE_M, TILE_HEIGHT - PRICE_ICON - 10, inner,
                          theme.BODY_SIZE, theme.SUN, font=theme.BODY_BOLD_FONT, outline=True),
        ]
    for node in children:
        node.setdefault("touchable", False)
    return {"name": layout_name, "forceWidth": TILE_WIDTH, "forceHeight": TILE_HEIGHT, "children": children}


def _preview_panel(layout_name: str, tile: dict, colour: int) -> dict:
    """A preview over a display item: a rounded panel with the item's browser tile inside, standing on the anchor
    and opening from it; a tap on it acts on the item."""
    left = -PREVIEW_WIDTH / 2
    top = -PREVIEW_HEIGHT
    inset = (PREVIEW_WIDTH - TILE_WIDTH) / 2
    tile_node = builders.container("tile_container", left + inset, top + inset, tile["children"])
    return {
        "name": layout_name,
        "children": [
            builders.container("content_button", 0, 0, [
                builders.shadow("preview_shadow", left, top, PREVIEW_WIDTH, PREVIEW_HEIGHT),
                builders.panel("preview_background", left, top, PREVIEW_WIDTH, PREVIEW_HEIGHT, colour),
                tile_node,
            ]),
        ],
    }


def _featured_arena_title() -> dict:
    """A portal's title: the featured world's description above the name of the game mode it is played in. It is as
    narrow as the other titles, so that from close by it stays clear of the balances in the top corner."""
    width, height = TITLE_WIDTH, 72
    left, top = -width / 2, -height
    return {
        "name": "lobby_ui_featured_arena_title_tooltip_layout",
        "children": [
            builders.container("content_button", 0, 0, [
                builders.shadow("title_shadow", left, top, width, height),
                builders.panel("title_background", left, top, width, height, theme.CORAL),
                builders.text("title_text", "", left + theme.SPACE_M, top + theme.SPACE_S, width - 2 * theme.SPACE_M,
                              theme.BODY_SIZE, theme.WHITE, font=theme.BODY_BOLD_FONT, outline=True)
                | {"touchable": False},
                builders.text("game_mode_text", "", left + theme.SPACE_M, top + 40, width - 2 * theme.SPACE_M,
                              theme.SMALL_SIZE, theme.CREAM) | {"touchable": False},
            ]),
        ],
    }


def _interaction_message() -> dict:
    """An invitation to use an item: a round button with a pointing hand and its caption. The whole panel is the
    button, hanging from its bottom middle over the item, so that a tap anywhere on it reaches the item."""
    width, height = 240, 56
    button = {
        "type": "button", "name": "content_button", "x": 0, "y": 0, "width": width, "height": height,
        "pivotX": width / 2, "pivotY": height, "texture": "empty_background", "downTexture": "empty_background",
        "children": [
            builders.shadow("message_shadow", 0, 0, width, height),
            builders.panel("message_background", 0, 0, width, height, theme.GRASS),
            builders.image("message_icon", "play_icon", theme.SPACE_S, (height - 36) / 2, 36, 36),
            builders.text("title_text", "", 52, (height - 28) / 2 - 2, width - 52 - theme.SPACE_M, theme.BODY_SIZE,
                          theme.WHITE, font=theme.BODY_BOLD_FONT, outline=True)
            | {"touchable": False},
        ],
    }
    return {"name": "lobby_ui_simple_message_tooltip_layout", "children": [button]}


TILES = {
    "lobby_ui_game_content_tile_json_sprite": _content_tile("lobby_ui_game_content_tile",
                                                                    theme.SKY_DEEP, True),
    "lobby_ui_game_weapon_content_tile_json_sprite": _content_tile("lobby_ui_game_weapon_content_tile", theme.CORAL_DEEP,
                                                               True),
    "lobby_ui_user_content_tile_json_sprite": _content_tile("lobby_ui_user_content_tile", theme.GRAPE_DEEP,
                                                            False),
}


def layouts() -> dict:
    return {
        **TILES,
        "lobby_ui_game_content_preview_tooltip_json_sprite": _preview_panel(
            "lobby_ui_game_content_preview_tooltip_layout",
            TILES["lobby_ui_game_content_tile_json_sprite"], theme.SKY),
        "lobby_ui_game_weapon_content_preview_tooltip_json_sprite": _preview_panel(
            "lobby_ui_game_weapon_content_preview_tooltip_layout", TILES["lobby_ui_game_weapon_content_tile_json_sprite"],
            theme.CORAL),
        "lobby_ui_user_content_preview_tooltip_json_sprite": _preview_panel(
            "lobby_ui_user_content_preview_tooltip_layout", TILES["lobby_ui_user_content_tile_json_sprite"],
            theme.GRAPE),
        "lobby_ui_featured_arena_title_tooltip_json_sprite": _featured_arena_title(),
        "lobby_ui_simple_message_tooltip_json_sprite": _interaction_message(),
        "lobby_ui_trigger_tooltip_json_sprite": _title_panel("lobby_ui_trigger_tooltip_layout", TRIGGER_WIDTH,
                                                             TRIGGER_HEIGHT, theme.SKY),
        "lobby_ui_simple_title_tooltip_json_sprite": _title_panel("lobby_ui_simple_title_tooltip_layout",
                                                                  TITLE_WIDTH, TITLE_HEIGHT, theme.GRAPE),
    }


DEPENDENCIES = {
    "lobby_ui_game_content_preview_tooltip_json_sprite": ["lobby_ui_game_content_tile_json_sprite"],
    "lobby_ui_game_weapon_content_preview_tooltip_json_sprite": ["lobby_ui_game_weapon_content_tile_json_sprite"],
    "lobby_ui_user_content_preview_tooltip_json_sprite": ["lobby_ui_user_content_tile_json_sprite"],
}
