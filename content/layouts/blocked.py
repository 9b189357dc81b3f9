"""The players whom the player blocks: a list of them, each with the button that unblocks them, and a line for an
empty list. The cells are a layout of their own."""
from compiler.interface import builders, theme

WIDTH = 600
HEIGHT = 560
BODY_WIDTH = WIDTH - 2 * theme.SPACE_M
LIST_TOP = 56
ROW_WIDTH = BODY_WIDTH - 2 * theme.SPACE_M - 24
ROW_HEIGHT = 76
LIST_HEIGHT = HEIGHT - theme.POPUP_TITLE_HEIGHT - LIST_TOP - 2 * theme.SPACE_M
PICTURE = 56
UNBLOCK_WIDTH = 180


def blocked_players_popup() -> dict:
    content = [
        builders.text("blocked_legend", "KT_BLOCKED_LEGEND", theme.SPACE_M, theme.SPACE_M,
                      BODY_WIDTH - 2 * theme.SPACE_M, theme.BODY_SIZE, theme.INK),
        builders.item_list("blocked_item_list", theme.SPACE_M, LIST_TOP, ROW_WIDTH, LIST_HEIGHT,
                           "BlockedPlayerItemRenderer", cell=blocked_player_item()),
        builders.scroll_bar("blocked_scroll_bar", theme.SPACE_M + ROW_WIDTH + theme.SPACE_S, LIST_TOP, LIST_HEIGHT),
        builders.text("no_blocked_legend", "KT_BLOCKED_NONE", theme.SPACE_M, LIST_TOP + 120,
                      BODY_WIDTH - 2 * theme.SPACE_M, lines=2, colour=theme.INK_SOFT) | {"visible": False},
    ]
    return builders.popup_frame("blocked_players_popup", WIDTH, HEIGHT, "KT_BLOCKED_TITLE", content, theme.SKY_DEEP)


def blocked_player_item() -> dict:
    """A blocked player: face, name and the unblock button."""
    width = ROW_WIDTH
    button_height = 52
    return {"name": "blocked_player_item", "forceWidth": width, "forceHeight": ROW_HEIGHT, "children": [
        builders.panel("background", 0, 0, width, ROW_HEIGHT - theme.SPACE_S, theme.CREAM),
        builders.panel("picture_background", theme.SPACE_S, (ROW_HEIGHT - PICTURE) / 2 - 3, PICTURE, PICTURE,
                       theme.SKY_LIGHT, "flat_background_19"),
        {"type": "user-snapshot-displayer", "name": "user_avatar_container", "x": theme.SPACE_S + 2,
         "y": (ROW_HEIGHT - PICTURE) / 2 - 1, "width": PICTURE - 4, "height": PICTURE - 4, "touchable": False,
         "snapshotType": "face"},
        builders.text("user_name", "", PICTURE + 2 * theme.SPACE_M, (ROW_HEIGHT - 30) / 2 - 3,
                      width - PICTURE - UNBLOCK_WIDTH - 4 * theme.SPACE_M, theme.BODY_SIZE, theme.INK, align="left",
                      font=theme.BODY_BOLD_FONT),
        builders.button("unblock_button", "KT_BLOCKED_UNBLOCK", width - UNBLOCK_WIDTH - theme.SPACE_S,
                        (ROW_HEIGHT - theme.SPACE_S - button_height) / 2, UNBLOCK_WIDTH, button_height, role="warm",
                        size=theme.BODY_SIZE + 2),
    ]}


def layouts() -> dict:
    return {
        "jsonsprite.blocked.blocked_players_popup_json_sprite": blocked_players_popup(),
        "jsonsprite.blocked.blocked_player_item_renderer_json_sprite": blocked_player_item(),
    }


DEPENDENCIES = {resource: builders.textures_of(document) for resource, document in layouts().items()}
