"""The photo camera: its HUD (the viewfinder with its shutter, the back button and the thumbnail of the last photo),
the popup of the photo just taken, the filter choice with its cells, and the notice that today's photos are used up
with its offer of a pack of extra photos."""
from compiler.interface import builders, theme
from compiler.interface.play_hud import EDGE, SIDE, round_button

# Square, as the photo is: its picture fills the whole square of the stored photo.
VIEWFINDER_WIDTH = 480
VIEWFINDER_HEIGHT = 480
BRACKET = 56
BRACKET_THICKNESS = 8
SHUTTER = 88
THUMBNAIL = 112
# Below the activity bar along the stage's top.
BACK_Y = 104

PICTURE = 360
FILTER_CELL_WIDTH = 150
FILTER_CELL_HEIGHT = 184
FILTER_PREVIEW = 130
FILTER_COLUMNS = 4


def camera_mode_hud() -> dict:
    """The viewfinder in the middle of the stage, its shutter on its lower edge; back at the top left and the last
    photo's thumbnail at the bottom right."""
    # The shot takes the frame's square alone: the shutter reaches out below it.
    frame = {"type": "quad", "name": "snapshot_ui_frame", "x": 0, "y": 0, "width": VIEWFINDER_WIDTH,
             "height": VIEWFINDER_HEIGHT, "color": theme.hex_colour(theme.WHITE), "alpha": 0, "touchable": False}
    viewfinder = builders.container("snapshot_ui", 0, 0, [frame] + builders.viewfinder_corners(
        "snapshot_corner", VIEWFINDER_WIDTH, VIEWFINDER_HEIGHT, BRACKET, BRACKET_THICKNESS) + [
        builders.icon_button("snapshot_ui_center", "shutter_icon", (VIEWFINDER_WIDTH - SHUTTER) / 2,
                             VIEWFINDER_HEIGHT - SHUTTER / 2 - theme.SPACE_L, SHUTTER, "cancel")
        | {"forceWidth": SHUTTER, "forceHeight": SHUTTER},
    ], forceWidth=VIEWFINDER_WIDTH, forceHeight=VIEWFINDER_HEIGHT, horizontalCenterDock=0, verticalCenterDock=0)
    thumbnail = builders.container("last_snapshot_group", 0, 0, [
        {"type": "composed-9-slice-button", "name": "last_snapshot_button", "style": "a_5",
         "composedColor": theme.BUTTON_COLOURS["primary"], "x": 0, "y": 0, "width": THUMBNAIL, "height": THUMBNAIL,
         "forceWidth": THUMBNAIL, "forceHeight": THUMBNAIL, "children": [
             builders.creation_picture("last_snapshot_image", theme.SPACE_S, theme.SPACE_S,
                                       THUMBNAIL - 2 * theme.SPACE_S, THUMBNAIL - 2 * theme.SPACE_S - 6),
         ]},
        builders.container("loading_spinner_group", THUMBNAIL / 2, THUMBNAIL / 2, [
            {"type": "spinner", "name": "loading_spinner", "x": 0, "y": 0, "touchable": False},
        ]),
    ], forceWidth=THUMBNAIL, forceHeight=THUMBNAIL, rightDock=-EDGE, bottomDock=-EDGE)
    return {"name": "camera_mode_hud", "children": [
        viewfinder,
        round_button("default_back_button", "arrow_left_icon", EDGE, BACK_Y, SIDE, "primary"),
        thumbnail,
    ]}


def camera_mode_picture_popup() -> dict:
    """The photo large in a white frame, the photos left under the title, and the filter and delete buttons."""
    width = PICTURE + 2 * theme.SPACE_XL + 2 * theme.SPACE_M
    button_y = theme.SPACE_M + 40 + PICTURE + theme.SPACE_L
    height = theme.POPUP_TITLE_HEIGHT + button_y + theme.BUTTON_HEIGHT + theme.SPACE_XL + 30
    inner = width - 2 * theme.SPACE_M
    picture_x = (inner - PICTURE) / 2
    content = [
        builders.text("sub_title_text", "", 0, theme.SPACE_S, inner, theme.BODY_SIZE, theme.INK_SOFT,
                      font=theme.BODY_BOLD_FONT),
        builders.panel("snapshot_frame", picture_x - theme.SPACE_S, 40 + theme.SPACE_M - theme.SPACE_S,
                       PICTURE + 2 * theme.SPACE_S, PICTURE + 2 * theme.SPACE_S, theme.SKY_LIGHT, "flat_background_11"),
        builders.image("snapshot", "empty_background", picture_x, 40 + theme.SPACE_M, PICTURE, PICTURE),
        *builders.button_row([("filter_button", "KT_PHOTO_FILTER", "primary", "filter_icon"),
                              ("delete_button", "KT_PHOTO_DELETE", "cancel", "bin_icon")], button_y, inner),
        builders.text("keep_hint_text", "KT_PHOTO_KEEP_HINT", 0, button_y + theme.BUTTON_HEIGHT + theme.SPACE_S,
                      inner, theme.SMALL_SIZE, theme.INK_SOFT),
    ]
    return builders.popup_frame("camera_mode_picture_popup", width, height, "KT_PHOTO_TAKEN_TITLE", content,
                                theme.SKY, close_button=False)


def picture_filter_effects_popup() -> dict:
    """The filters in a grid of four columns, each cell the photo seen through its filter."""
    padding = theme.SPACE_M
    # The list keeps its padding before the first cell and after each one.
    list_width = FILTER_COLUMNS * (FILTER_CELL_WIDTH + padding) + padding
    list_height = 2 * (FILTER_CELL_HEIGHT + padding) + padding
    width = list_width + 2 * theme.SPACE_M + 2 * theme.SPACE_S
    height = theme.POPUP_TITLE_HEIGHT + list_height + 2 * theme.SPACE_S + theme.SPACE_M
    content = [
        builders.item_list("filters_item_list", theme.SPACE_S, theme.SPACE_S, list_width, list_height,
                           "PictureFilterItemRenderer", padding=padding),
    ]
    return builders.popup_frame("picture_filter_effects_popup", width, height, "KT_PHOTO_FILTERS_TITLE", content,
                                theme.GRAPE)


def picture_filter_item_renderer() -> dict:
    """A filter's cell: the selection's golden ring behind a white card, the preview, the name and a VIP lock."""
    inset = (FILTER_CELL_WIDTH - FILTER_PREVIEW) / 2
    return {"name": "picture_filter_item_renderer", "forceWidth": FILTER_CELL_WIDTH,
            "forceHeight": FILTER_CELL_HEIGHT, "children": [
                builders.panel("filter_selected", 0, 0, FILTER_CELL_WIDTH, FILTER_CELL_HEIGHT, theme.GOLD,
                               "flat_background_19") | {"visible": False},
                builders.panel("filter_background", theme.SPACE_XS, theme.SPACE_XS,
                               FILTER_CELL_WIDTH - 2 * theme.SPACE_XS, FILTER_CELL_HEIGHT - 2 * theme.SPACE_XS,
                               theme.PAPER, "flat_background_11"),
                builders.image("filter_preview", "empty_background", inset, inset, FILTER_PREVIEW, FILTER_PREVIEW),
                builders.text("filter_name", "", theme.SPACE_XS, inset + FILTER_PREVIEW + 6,
                              FILTER_CELL_WIDTH - 2 * theme.SPACE_XS, theme.SMALL_SIZE, theme.INK,
                              font=theme.BODY_BOLD_FONT),
                builders.image("filter_lock", "lock_icon", FILTER_CELL_WIDTH - inset - 40, inset + 4, 36, 36)
                | {"visible": False},
            ]}


def not_enough_photos_available() -> dict:
    """The pack of extra photos shines on its glitter over the message, and its button shows the price."""
    width, height = 600, 520
    band = theme.POPUP_TITLE_HEIGHT
    glitter = 200
    pack = 120
    button_width = 240
    button_y = height - theme.SPACE_L - theme.BUTTON_HEIGHT - theme.SPACE_M
    body_x = theme.SPACE_M
    return {"name": "not_enough_photos_available", "forceWidth": width, "forceHeight": height, "children": [
        builders.shadow("popup_shadow", 0, 0, width, height),
        builders.panel("content_background", 0, 0, width, height, theme.CREAM),
        builders.panel("title_band", 0, 0, width, band + theme.SPACE_M, theme.GRAPE, "flat_background_19"),
        builders.panel("body_paper", body_x, band, width - 2 * body_x, height - band - theme.SPACE_M, theme.PAPER,
                       "flat_background_11"),
        builders.heading("title_text", "KT_PHOTOS_OUT_OF_FREE_TITLE", theme.SPACE_XL, (band - 46) / 2,
                         width - 2 * theme.SPACE_XL, theme.TITLE_SIZE),
        builders.image("glitter_image", "big_asset.background_glitter", (width - glitter) / 2, band - 20, glitter,
                       glitter) | {"touchable": False},
        builders.image("photo_pack_image", "big_asset.photo_pack_icon", (width - pack) / 2, band + 20, pack, pack),
        builders.heading("more_photos_quantity_text", "", (width + pack) / 2 - 30, band + pack - 10, 110,
                         theme.HEADING_SIZE, theme.SUN, align="left"),
        builders.text("message_text", "", theme.SPACE_XL, band + glitter - 24, width - 2 * theme.SPACE_XL, lines=2),
        builders.text("sub_message_text", "KT_PHOTOS_MORE_OFFER", theme.SPACE_XL, band + glitter + 44,
                      width - 2 * theme.SPACE_XL, theme.BODY_SIZE, theme.INK_SOFT, font=theme.BODY_BOLD_FONT),
        {"type": "list", "name": "buttons_list", "x": (width - button_width) / 2, "y": button_y,
         "padding": theme.SPACE_M, "children": [
             builders.button("more_photos_button", "", 0, 0, button_width, role="confirm", icon="hard_currency_icon")
             | {"children": [
                 builders.image("more_photos_button_icon", "hard_currency_icon", theme.SPACE_M,
                                (theme.BUTTON_HEIGHT - theme.BUTTON_ICON_SIZE) / 2 - 2, theme.BUTTON_ICON_SIZE,
                                theme.BUTTON_ICON_SIZE),
                 builders.heading("more_photos_currency_text", "", theme.SPACE_M + theme.BUTTON_ICON_SIZE,
                                  (theme.BUTTON_HEIGHT - 8 - 36) / 2, button_width - 2 * theme.SPACE_M -
                                  theme.BUTTON_ICON_SIZE, theme.BUTTON_SIZE),
             ]},
         ]},
    ]}


def layouts() -> dict:
    return {
        "camera_mode_hud_json_sprite": camera_mode_hud(),
        "camera_mode_picture_popup_json_sprite": camera_mode_picture_popup(),
        "picture_filter_effects_popup_json_sprite": picture_filter_effects_popup(),
        "picture_filter_item_renderer_json_sprite": picture_filter_item_renderer(),
        "not_enough_photos_available_json_sprite": not_enough_photos_available(),
    }


DEPENDENCIES = {
    "camera_mode_hud_json_sprite": builders.textures_of(camera_mode_hud()) + ["spinner"],
    "camera_mode_picture_popup_json_sprite": builders.textures_of(camera_mode_picture_popup()),
    "picture_filter_effects_popup_json_sprite": ["picture_filter_item_renderer_json_sprite",
                                                 *builders.textures_of(picture_filter_effects_popup())],
    "picture_filter_item_renderer_json_sprite": builders.textures_of(picture_filter_item_renderer()),
    "not_enough_photos_available_json_sprite": builders.textures_of(not_enough_photos_available()),
}
