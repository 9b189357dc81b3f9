"""The themes picker: the full-screen row of the themes that a new creation starts from, with its title and back
button, and the theme's cell. The code centres a row narrower than the stage."""
from compiler.interface import builders, theme

SCREEN_WIDTH = 1024
SCREEN_HEIGHT = 768
CELL_WIDTH = 208
CELL_HEIGHT = 264
CELL_GAP = 24
BORDER = 6
PICTURE = 168
LABEL_HEIGHT = 52
LOCK = 88
VIP = 44
# Below the activity bar, over the middle of the stage.
TITLE_Y = 120
LIST_Y = 230
# Room below the cells for their shadows.
LIST_HEIGHT = CELL_HEIGHT + 24


def _sky(name: str) -> dict:
    """A plain sky over the whole stage, whatever its shape."""
    return {"type": "quad", "name": name, "x": -SCREEN_WIDTH, "y": -SCREEN_HEIGHT, "width": 3 * SCREEN_WIDTH,
            "height": 3 * SCREEN_HEIGHT, "color": theme.hex_colour(theme.SKY), "touchable": False}


def themes_list() -> dict:
    return {"name": "themes_list", "forceWidth": SCREEN_WIDTH, "forceHeight": SCREEN_HEIGHT, "children": [
        # The editor behind has no world yet: a sky of its own, under the row's deeper band.
        _sky("themes_backdrop"),
        builders.container("themes_container", 0, 0, [
            builders.panel("themes_band", -SCREEN_WIDTH, LIST_Y - theme.SPACE_L, 3 * SCREEN_WIDTH,
                           LIST_HEIGHT + 2 * theme.SPACE_L, theme.SKY_DEEP, "flat_background_19") | {"alpha": 0.45},
            builders.heading("title_text", "KT_THEMES_PICKER_TITLE", (SCREEN_WIDTH - 640) / 2, TITLE_Y, 640,
                             theme.TITLE_SIZE + 10),
            builders.icon_button("back_button", "arrow_left_icon", theme.SPACE_L, theme.SPACE_L + 80,
                                 theme.BUTTON_HEIGHT, "cancel"),
            builders.item_list("themes_item_list", 0, LIST_Y, SCREEN_WIDTH, LIST_HEIGHT, "ThemesItemRenderer",
                               horizontal=True, padding=CELL_GAP),
        ]),
    ]}


def themes_item_renderer() -> dict:
    inner_width = CELL_WIDTH - 2 * BORDER
    label_y = CELL_HEIGHT - BORDER - LABEL_HEIGHT - theme.SPACE_S
    picture_x = (CELL_WIDTH - PICTURE) / 2
    picture_y = BORDER + theme.SPACE_M
    return {"name": "themes_item_renderer", "forceWidth": CELL_WIDTH, "forceHeight": CELL_HEIGHT, "children": [
        builders.shadow("theme_shadow", 0, 0, CELL_WIDTH, CELL_HEIGHT),
        builders.panel("theme_border", 0, 0, CELL_WIDTH, CELL_HEIGHT, theme.WHITE, "flat_background_19"),
        builders.panel("theme_background", BORDER, BORDER, inner_width, CELL_HEIGHT - 2 * BORDER, theme.SKY_LIGHT,
                       "flat_background_18"),
        builders.image("theme_light", "tile_light", picture_x - 18, picture_y - 14, PICTURE + 36, PICTURE + 28)
        | {"color": theme.hex_colour(theme.WHITE), "touchable": False},
        builders.image("theme_picture", "empty_background", picture_x, picture_y, PICTURE, PICTURE),
        builders.panel("theme_label_background", BORDER + theme.SPACE_S, label_y, inner_width - 2 * theme.SPACE_S,
                       LABEL_HEIGHT, theme.SKY, "flat_background_11"),
        builders.heading("theme_name", "", BORDER + theme.SPACE_M, label_y + (LABEL_HEIGHT - 30) / 2 - 3,
                         inner_width - 2 * theme.SPACE_M, theme.BODY_SIZE + 2),
        builders.container("theme_lock_container", (CELL_WIDTH - LOCK) / 2, picture_y + (PICTURE - LOCK) / 2, [
            builders.image("theme_lock_icon", "level_lock_icon_medium", 0, 0, LOCK, LOCK),
            builders.heading("theme_lock_level", "", 0, LOCK * 0.5, LOCK, theme.BODY_SIZE + 2),
        ], visible=False),
        builders.image("theme_vip_icon", "tooltip_icon_vip", BORDER + 2, BORDER + 2, VIP, VIP) | {"visible": False},
    ]}


def editor_waiting_sky() -> dict:
    """What an editor shows behind the choice of a new creation's size, before the creation has a world: the sky of
    the themes picker, which the size overlay dims like any scene behind it."""
    return {"name": "editor_waiting_sky", "children": [_sky("waiting_sky")]}


def layouts() -> dict:
    return {
        "themes_list_json_sprite": themes_list(),
        "editor_waiting_sky_json_sprite": editor_waiting_sky(),
        "themes_item_renderer_json_sprite": themes_item_renderer(),
    }


DEPENDENCIES = {
    "themes_list_json_sprite": ["themes_item_renderer_json_sprite", *builders.textures_of(themes_list())],
    "themes_item_renderer_json_sprite": builders.textures_of(themes_item_renderer()),
    "editor_waiting_sky_json_sprite": [],
}
