"""The full loading screen (a sky in the season's colours with drifting clouds, the logo or the area of what is being
opened, the progress bar and a hint) and the small busy overlay (a spinner over a rounded pill). Parts that must stand
against the stage use docks, so every container here sits at the origin of the screen."""
from compiler.interface import builders, theme

BAR_WIDTH = 560
BAR_HEIGHT = 34
LOGO_WIDTH = 460
LOGO_HEIGHT = 220
# Share of the reference width, height and size of each cloud; they keep clear of the logo and the texts.
CLOUDS = ((0.04, 36, 1.0), (0.62, 64, 0.8), (0.0, 300, 0.7), (0.8, 330, 0.9))
CLOUD_WIDTH = 240
CLOUD_HEIGHT = 120
AREA_WIDTH = 620
AREA_HEIGHT = 330


def _cloud(index: int, share: float, y: float, size: float) -> dict:
    width = CLOUD_WIDTH * size
    height = CLOUD_HEIGHT * size
    return {"type": "LoadingScreenCloud", "name": f"cloud_{index}", "x": share * 1024, "y": y, "alpha": 0.9,
            "forceWidth": width, "forceHeight": height}


def _sky_text(name: str, key: str, x: float, y: float, width: float, size: int, align: str = "center") -> dict:
    """A line that stands on the sky itself, whose lower part is pale: dark ink in the heading face, which a white
    heading's outline leaves too faint to read there."""
    return builders.text(name, key, x, y, width, size, theme.INK, align, theme.HEADING_FONT)


def _progress() -> list:
    return [
        builders.container("progress_bar_container", 0, 0, [
            builders.panel("progress_bar_track", 0, 0, BAR_WIDTH, BAR_HEIGHT, theme.SKY_DEEP, "flat_background_19"),
            {"type": "progress-bar-9-slice", "name": "progress_bar", "texture": "flat_background_19",
             "color": theme.hex_colour(theme.SUN), "x": 4, "y": 4, "maxWidth": BAR_WIDTH - 8,
             "maxHeight": BAR_HEIGHT - 8},
            _sky_text("progress_bar_message", "", 0, BAR_HEIGHT + theme.SPACE_XS, BAR_WIDTH, theme.BODY_SIZE + 4),
        ], horizontalCenterDock=0, bottomDock=-130),
        builders.container("pre_downloading_container", 0, 0, [
            _sky_text("pre_downloading_message", "KT_LOADING_SCREEN_WAIT", 0, 0, BAR_WIDTH - 60, theme.HEADING_SIZE,
                      align="right"),
            _sky_text("pre_downloading_fake_dots", "", BAR_WIDTH - 56, 0, 56, theme.HEADING_SIZE, align="left"),
        ], horizontalCenterDock=0, bottomDock=-210),
        builders.container("tip_container", 0, 0, [
            builders.panel("tip_background", 0, 0, 760, 64, theme.SKY_DEEP, "flat_background_19"),
            builders.heading("tip_message", "", theme.SPACE_M, 9, 760 - 2 * theme.SPACE_M, theme.BODY_SIZE + 2),
        ], horizontalCenterDock=0, bottomDock=-40),
    ]


INFORMATION_HEIGHT = 70
INFORMATION_ICON = 56


def _information(name: str, icon: str) -> dict:
    return builders.container(name, 0, AREA_HEIGHT - 90, [
        builders.panel(f"{name}_background", 0, 0, AREA_WIDTH, INFORMATION_HEIGHT, theme.SKY_LIGHT),
        builders.image(f"{name}_icon", icon, theme.SPACE_M, (INFORMATION_HEIGHT - INFORMATION_ICON) / 2,
                       INFORMATION_ICON, INFORMATION_ICON),
    ])


def _game_mode() -> dict:
    """The mode being joined: its title over a card with the world's square picture in the middle, the world's name
    under it beside the clear rate, and a band with the mode's icon and a line on what it is about."""
    picture_height = 190
    picture_left = (AREA_WIDTH - picture_height) / 2
    clear_rate_width = 134
    name_inset = clear_rate_width + 2 * theme.SPACE_M
    band_top = AREA_HEIGHT - 90
    description_left = 2 * theme.SPACE_M + INFORMATION_ICON
    return builders.container("game_mode", 0, 0, [
        builders.shadow("game_mode_shadow", 0, 0, AREA_WIDTH, AREA_HEIGHT),
        builders.panel("game_mode_background", 0, 0, AREA_WIDTH, AREA_HEIGHT, theme.CREAM),
        builders.heading("game_mode_title", "", 0, -64, AREA_WIDTH, theme.TITLE_SIZE),
        builders.image("item_image_background", "empty_background", picture_left, theme.SPACE_M, picture_height,
                       picture_height),
        builders.creation_picture("item_image", picture_left, theme.SPACE_M, picture_height, picture_height),
        builders.text("arena_name", "", name_inset, picture_height + theme.SPACE_M + 4, AREA_WIDTH - 2 * name_inset,
                      theme.HEADING_SIZE - 4, font=theme.BODY_BOLD_FONT),
        builders.panel("extra_data_background", AREA_WIDTH - clear_rate_width - theme.SPACE_M,
                       picture_height + theme.SPACE_M, clear_rate_width, 44, theme.GRASS, "flat_background_19"),
        builders.heading("clear_rate_text", "", AREA_WIDTH - clear_rate_width - theme.SPACE_M,
                         picture_height + theme.SPACE_M + 5, clear_rate_width, theme.BODY_SIZE + 4),
        _information("death_match_information", "shoot_icon"),
        _information("chat_mode_information", "chat_mode_icon"),
        _information("parkour_mode_information", "jump_icon"),
        builders.text("game_mode_description", "", description_left,
                      band_top + (INFORMATION_HEIGHT - theme.BODY_SIZE - 6) / 2,
                      AREA_WIDTH - description_left - theme.SPACE_M, theme.BODY_SIZE + 2,
                      font=theme.BODY_BOLD_FONT, align="left") | {"touchable": False},
    ], horizontalCenterDock=0, verticalCenterDock=-40)


def _editor() -> dict:
    return builders.container("editor_container", 0, 0, [
        builders.heading("editor_title", "", 0, 0, AREA_WIDTH, theme.TITLE_SIZE),
        builders.heading("editor_content_name", "", 0, 56, AREA_WIDTH, theme.HEADING_SIZE),
        builders.image("mine_view", "big_asset.loading_screen_mine", (AREA_WIDTH - 300) / 2, 110, 300, 180),
    ], horizontalCenterDock=0, verticalCenterDock=-60)


def loading_screen_complex() -> dict:
    children = [{"type": "quad", "name": "background", "color": theme.hex_colour(theme.SKY), "width": 1024,
                 "height": 768, "percentWidth": 1, "percentHeight": 1}]
    children += [_cloud(index, share, y, size) for index, (share, y, size) in enumerate(CLOUDS)]
    children.append(builders.container("logo_container", 0, 0, [
        builders.image("logo_image", "big_asset.loading_screen_logo", 0, 0, LOGO_WIDTH, LOGO_HEIGHT),
    ], horizontalCenterDock=0, verticalCenterDock=-90))
    children += [_game_mode(), _editor()]
    children += _progress()
    return {"name": "loading_screen_complex", "children": children}


def loading_screen_simple() -> dict:
    pill_width = 360
    pill_height = 96
    spinner = 64
    return {"name": "loading_screen_simple", "children": [
        builders.container("loading_pill", 0, 0, [
            builders.shadow("loading_shadow", 0, 0, pill_width, pill_height),
            builders.panel("loading_background", 0, 0, pill_width, pill_height, theme.SKY, "flat_background_19"),
            builders.image("spinner", "loading_spinner_icon", theme.SPACE_M, (pill_height - spinner) / 2, spinner,
                           spinner),
            builders.heading("loading_text", "", spinner + theme.SPACE_L, (pill_height - 40) / 2,
                             pill_width - spinner - theme.SPACE_L - theme.SPACE_M, theme.HEADING_SIZE, align="left"),
        ], horizontalCenterDock=0, verticalCenterDock=0),
    ]}


def layouts() -> dict:
    return {
        "loading_screen_complex_json_sprite": loading_screen_complex(),
        "loading_screen_simple_json_sprite": loading_screen_simple(),
    }


# Both screens show before anything else could load them.
ALWAYS_LOADED = ("loading_screen_complex_json_sprite", "loading_screen_simple_json_sprite")
# Its pictures come with the full screen, so that its first showing is whole.
DEPENDENCIES = {
    "loading_screen_complex_json_sprite": ["big_asset.loading_screen_logo", "big_asset.loading_screen_cloud",
                                           "big_asset.loading_screen_mine", "flat_background_19"],
}
