"""The choice overlay: the game's menu of big tiles over the dimmed scene, with its title, back button, quest
shortcut and the public/private play switch; its tile; and the switch itself.

The popup covers the reference screen; the code centres the tiles on the stage, one or two rows of them."""
from compiler.interface import builders, theme
from compiler.interface.play_hud import badge as _badge

SCREEN_WIDTH = 1024
SCREEN_HEIGHT = 768
# Two rows of tiles, centred on the stage, stand clear of the lobby's balances and settings button above them and of
# the quest shortcut in the corner below them.
TILE_WIDTH = 160
TILE_HEIGHT = 196
TILE_GAP = 14
TILES_PER_ROW = 4
# Four tiles make a row; nine make an upper row of five, which the list's window must hold too.
LIST_WIDTH = (TILES_PER_ROW + 1) * (TILE_WIDTH + TILE_GAP)
# Room below the lower row for the tiles' shadows.
LIST_HEIGHT = 2 * TILE_HEIGHT + TILE_GAP + 24
BORDER = 6
PICTURE = 108
LABEL_HEIGHT = 46
SHORTCUT = 112
TITLE_Y = 84
SWITCH_WIDTH = 300
SWITCH_HEIGHT = 64


def choice_overlay_popup() -> dict:
    # The title stands between the activity bar and the tiles, beside the lobby's balances on the right: at this size
    # the longest title of a two-row menu ("Let's build!") ends before them.
    title_size = theme.TITLE_SIZE + 4
    shortcut_x = SCREEN_WIDTH - SHORTCUT - theme.SPACE_XL
    shortcut_y = SCREEN_HEIGHT - SHORTCUT - 2 * theme.SPACE_XL - theme.SPACE_L
    return {"name": "choice_overlay_popup", "forceWidth": SCREEN_WIDTH, "forceHeight": SCREEN_HEIGHT, "children": [
        builders.heading("title_text", "", (SCREEN_WIDTH - 640) / 2, TITLE_Y, 640, title_size),
        # Level with the title, so that under the activity bar it stands clear of the player's face and badge.
        builders.icon_button("back_button", "arrow_left_icon", theme.SPACE_L, TITLE_Y, theme.BUTTON_HEIGHT, "cancel"),
        builders.item_list("choices_list", (SCREEN_WIDTH - LIST_WIDTH) / 2, 150, LIST_WIDTH, LIST_HEIGHT,
                           "ChoiceOverlayItemRenderer", horizontal=True, padding=TILE_GAP),
        builders.container("shortcut_container", shortcut_x, shortcut_y, [
            {"type": "composed-9-slice-button", "name": "shortcut_button", "style": "a_5",
             "composedColor": theme.BUTTON_COLOURS["special"], "x": 0, "y": 0, "width": SHORTCUT,
             "height": SHORTCUT, "children": [
                 builders.image("shortcut_avatar", "empty_background", 12, 6, SHORTCUT - 24, SHORTCUT - 24)]},
            builders.heading("shortcut_text", "KT_QUESTS", -theme.SPACE_L, SHORTCUT - 6, SHORTCUT + 2 * theme.SPACE_L,
                             theme.BODY_SIZE + 2),
            _badge("shortcut_notification", SHORTCUT - theme.BADGE_SIZE / 2 - 4, -theme.BADGE_SIZE / 4),
        ]),
        builders.container("private_mode_container", (SCREEN_WIDTH - SWITCH_WIDTH) / 2,
                           SCREEN_HEIGHT - SWITCH_HEIGHT - theme.SPACE_XL - theme.SPACE_M, []),
    ]}


def choice_overlay_item_renderer() -> dict:
    inner_width = TILE_WIDTH - 2 * BORDER
    label_y = TILE_HEIGHT - BORDER - LABEL_HEIGHT - theme.SPACE_S
    picture_x = (TILE_WIDTH - PICTURE) / 2
    picture_y = BORDER + theme.SPACE_M
    lock = 76
    quantity_width = 76
    return {"name": "choice_overlay_item_renderer", "forceWidth": TILE_WIDTH, "forceHeight": TILE_HEIGHT,
            "children": [
        builders.container("main_container", 0, 0, [
            builders.shadow("tile_shadow", 0, 0, TILE_WIDTH, TILE_HEIGHT),
            builders.panel("background_border", 0, 0, TILE_WIDTH, TILE_HEIGHT, theme.WHITE, "flat_background_19"),
            builders.panel("background", BORDER, BORDER, inner_width, TILE_HEIGHT - 2 * BORDER, theme.WHITE,
                           "flat_background_18"),
            builders.image("item_image_light", "tile_light", picture_x - 18, picture_y - 14, PICTURE + 36,
                           PICTURE + 28) | {"color": theme.hex_colour(theme.WHITE)},
            builders.image("icon", "empty_background", picture_x, picture_y, PICTURE, PICTURE),
            builders.image("sub_icon", "empty_background", TILE_WIDTH - BORDER - 48, BORDER + 4, 44, 44),
            builders.panel("label_background", BORDER + theme.SPACE_S, label_y, inner_width - 2 * theme.SPACE_S,
                           LABEL_HEIGHT, theme.WHITE, "flat_background_11"),
            builders.heading("label", "", BORDER + theme.SPACE_S + theme.SPACE_XS,
                             label_y + (LABEL_HEIGHT - 30) / 2 - 3, inner_width - 2 * (theme.SPACE_S + theme.SPACE_XS),
                             theme.BODY_SIZE + 2),
            # The count of created content stands at the picture's lower left, clear of the plus that the
            # creation tiles' pictures carry at their lower right.
            builders.container("item_quantity_container", BORDER + 4, label_y - 36, [
                builders.panel("item_quantity_background", 0, 0, quantity_width, 34, theme.WHITE, "flat_background_11"),
                builders.heading("item_quantity_text", "", 4, 3, quantity_width - 8, theme.BODY_SIZE),
            ], visible=False),
            builders.container("locked_container", (TILE_WIDTH - lock) / 2, picture_y + (PICTURE - lock) / 2, [
                builders.image("locked_icon", "level_lock_icon_medium", 0, 0, lock, lock),
                builders.heading("locked_label", "", 0, lock * 0.5, lock, theme.BODY_SIZE + 2),
            ], visible=False),
            builders.image("item_vip_icon", "tooltip_icon_vip", BORDER + 2, BORDER + 2, 44, 44) | {"visible": False},
            builders.container("check_mark_container", TILE_WIDTH - 52, label_y - 46, [
                builders.image("check_mark", "icon_ok_mark", 0, 0, 48, 48),
            ], visible=False),
            builders.container("parkour_lives_container", BORDER + 4, label_y - 40, [
                builders.panel("parkour_lives_background", 0, 0, 72, 36, theme.CORAL_DEEP, "flat_background_11"),
                builders.image("parkour_lives_icon", "heart_icon", 4, 3, 30, 30),
                builders.heading("parkour_lives_text", "", 34, 4, 34, theme.BODY_SIZE),
            ], visible=False),
            builders.container("tag_container", (TILE_WIDTH - 120) / 2, -14, [
                builders.panel("tag_background", 0, 0, 120, 34, theme.CORAL, "flat_background_19"),
                builders.heading("tag_text", "", 6, 3, 108, theme.SMALL_SIZE + 2),
            ], visible=False),
            _badge("notification_icon", TILE_WIDTH - theme.BADGE_SIZE + 6, -theme.BADGE_SIZE / 3),
        ]),
        builders.panel("unlock_background", 0, 0, TILE_WIDTH, TILE_HEIGHT, theme.WHITE, "flat_background_19")
        | {"visible": False, "touchable": False},
    ]}


def private_mode_hud() -> dict:
    return {"name": "private_mode_hud", "forceWidth": SWITCH_WIDTH, "forceHeight": SWITCH_HEIGHT, "children": [
        builders.panel("mode_background", 0, 0, SWITCH_WIDTH, SWITCH_HEIGHT, theme.SHADOW, "flat_background_19")
        | {"alpha": 0.55},
        builders.heading("mode_text", "", theme.SPACE_M, (SWITCH_HEIGHT - 30) / 2 - 2, 150, theme.BODY_SIZE + 2,
                         align="left"),
        builders.button("public_button", "KT_PLAY_SWITCH_PUBLIC", SWITCH_WIDTH - 132, 6, width=126,
                        height=SWITCH_HEIGHT - 12, role="primary", size=theme.BODY_SIZE),
        builders.button("private_button", "KT_PLAY_SWITCH_PRIVATE", SWITCH_WIDTH - 132, 6, width=126,
                        height=SWITCH_HEIGHT - 12, role="special", size=theme.BODY_SIZE),
    ]}


def layouts() -> dict:
    return {
        "jsonsprite.choiceoverlay.choice_overlay_popup_json_sprite": choice_overlay_popup(),
        "jsonsprite.choiceoverlay.choice_overlay_item_renderer_json_sprite": choice_overlay_item_renderer(),
        "jsonsprite.game.private_mode_hud_json_sprite": private_mode_hud(),
    }


DEPENDENCIES = {
    "jsonsprite.choiceoverlay.choice_overlay_popup_json_sprite": [
        "jsonsprite.choiceoverlay.choice_overlay_item_renderer_json_sprite", "notification_icon_json_sprite"],
    "jsonsprite.choiceoverlay.choice_overlay_item_renderer_json_sprite": ["notification_icon_json_sprite"],
}
