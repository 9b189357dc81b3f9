"""The buy and use confirmations of the shops: the item large on the colour of its kind with its name, marks and
price, the row of its skins or the entries of its bundle, its description, and the buttons that buy, use, claim or
close. Both popups hold the components of the big tile and of every kind's part; the code shows what the item
needs."""
from compiler.interface import builders, theme

WIDTH = 760
HEIGHT = 560
PICTURE = 260
PICTURE_X = theme.SPACE_XL
PICTURE_Y = theme.POPUP_TITLE_HEIGHT + theme.SPACE_M
SIDE_X = PICTURE_X + PICTURE + theme.SPACE_L
SIDE_WIDTH = WIDTH - SIDE_X - theme.SPACE_XL
BUTTON_WIDTH = 240
BUTTON_Y = HEIGHT - theme.BUTTON_HEIGHT - theme.SPACE_L
SMALL_CELL = 84


def _big_button(name: str, key: str, x: float, role: str, icon: str = None) -> dict:
    return builders.button(name, key, x, 0, BUTTON_WIDTH, role=role, icon=icon)


def _tile() -> list:
    """The big tile: the picture on its coloured ground, its marks, and the buy, owned and claim buttons."""
    price = builders.container("item_currency_container", 0, 0, [
        {"type": "composed-9-slice-button", "name": "currency_button", "style": "a_4",
         "composedColor": theme.BUTTON_COLOURS["confirm"], "x": 0, "y": 0, "width": BUTTON_WIDTH,
         "height": theme.BUTTON_HEIGHT},
        # The code centres the icon and the price together in the button.
        builders.container("item_currency_data_container", 0, 0, [
            builders.image("item_currency_icon", "big_asset.icon_coin_big", 0, 10, 44, 44),
            builders.heading("item_currency_text", "", 54, 12, BUTTON_WIDTH - 92, theme.HEADING_SIZE, align="left"),
        ], touchable=False, forceWidth=BUTTON_WIDTH, forceHeight=theme.BUTTON_HEIGHT),
        builders.heading("item_locked_buy_text", "KT_LOCKED", 0, 12, BUTTON_WIDTH, theme.HEADING_SIZE)
        | {"visible": False, "touchable": False},
        builders.text("item_currency_text_not_available", "KT_NOT_FOR_SALE", 0, 18, BUTTON_WIDTH, theme.BODY_SIZE,
                      theme.INK_SOFT) | {"visible": False},
    ])
    owned = builders.container("item_owned_container", 0, 0, [
        builders.button("owned_button", "KT_USE", 0, 0, BUTTON_WIDTH, role="neutral", icon="confirm_icon"),
    ], visible=False)
    buttons = builders.container("confirmation_buttons", WIDTH - theme.SPACE_XL - BUTTON_WIDTH, BUTTON_Y, [
        price, owned,
        builders.button("item_bundle_claim_button", "KT_FREE", 0, 0, BUTTON_WIDTH, role="confirm",
                        icon="confirm_icon") | {"visible": False},
        builders.container("item_remove_container", 0, 0, [
            builders.button("remove_button", "KT_REMOVE", 0, 0, BUTTON_WIDTH, role="cancel"),
            builders.heading("item_remove_text", "", 0, 12, BUTTON_WIDTH, theme.BODY_SIZE) | {"touchable": False},
        ], visible=False),
    ])
    picture = [
        {"type": "9-slice-image", "name": "item_image_background", "texture": "flat_background_18", "x": PICTURE_X,
         "y": PICTURE_Y, "width": PICTURE, "height": PICTURE, "color": theme.hex_colour(0x5DB6F5)},
        builders.container("bundle_image_container", PICTURE_X, PICTURE_Y, [
            builders.image("bundle_image_glow", "big_asset.effect_gradient_background_01", 0, 0, PICTURE, PICTURE)
            | {"alpha": 0.6},
        ], visible=False, touchable=False),
        {"type": "image", "name": "item_image", "gameContent": True, "x": PICTURE_X + 18, "y": PICTURE_Y + 18,
         "forceWidth": PICTURE - 36, "forceHeight": PICTURE - 36},
        # A landscape turns before its sky's two colours.
        {"type": "quad", "name": "gradient_background", "x": PICTURE_X + 6, "y": PICTURE_Y + 6,
         "width": PICTURE - 12, "height": PICTURE - 12, "color": theme.hex_colour(theme.WHITE), "visible": False},
        # The item turning as a live model, or the player's robot wearing it while the switch says so.
        {"type": "render-to-texture-image", "name": "item_render_to_texture",
         "image": {"type": "image", "name": "item_render_to_texture_picture", "x": PICTURE_X + 6, "y": PICTURE_Y + 6,
                   "width": PICTURE - 12, "height": PICTURE - 12, "forceWidth": PICTURE - 12,
                   "forceHeight": PICTURE - 12}},
        builders.container("texture_loading_spinner", PICTURE_X + PICTURE / 2, PICTURE_Y + PICTURE / 2, [
            {"type": "spinner", "name": "texture_loading_spinner_icon", "x": 0, "y": 0, "touchable": False},
        ], visible=False),
        builders.heading("item_image_text", "", PICTURE_X, PICTURE_Y + PICTURE - 70, PICTURE, theme.TITLE_SIZE),
        builders.panel("item_border", PICTURE_X - 4, PICTURE_Y - 4, PICTURE + 8, PICTURE + 8, theme.GOLD,
                       "flat_background_frame_18") | {"visible": False},
        builders.vip_badge("item_vip_icon", PICTURE_X + 10, PICTURE_Y + 10, 72),
        builders.image("gameplay_icon", "empty_background", PICTURE_X + PICTURE - 48, PICTURE_Y + 8, 40, 40),
        builders.container("item_tier_holder", PICTURE_X + 8, PICTURE_Y + PICTURE - 38, [
            builders.panel("item_tier_background", 0, 0, 96, 30, theme.WHITE, "flat_background_19"),
            builders.text("item_tier", "", 0, 2, 96, theme.SMALL_SIZE, theme.INK, font=theme.BODY_BOLD_FONT),
        ]),
        # The ribbon keeps to the lower right corner: the top edge carries the tag, the top corners the VIP badge
        # and the gameplay icon.
        builders.container("item_bundle_container", PICTURE_X + PICTURE - 110, PICTURE_Y + PICTURE - 40, [
            builders.panel("item_bundle_ribbon", 0, 0, 102, 32, theme.CORAL, "flat_background_19"),
            builders.heading("item_bundle_text", "KT_BUNDLE", 0, 2, 102, theme.BODY_SIZE),
        ], visible=False),
        builders.container("tag_container", PICTURE_X + (PICTURE - 120) / 2, PICTURE_Y - 14, [
            builders.panel("tag_background", 0, 0, 120, 32, theme.CORAL, "flat_background_19"),
            builders.heading("tag_text", "", 6, 3, 108, theme.BODY_SIZE),
        ], visible=False, touchable=False),
        builders.container("item_exclusive_container", PICTURE_X + 8, PICTURE_Y + 8, [
            builders.panel("item_exclusive_background", 0, 0, 96, 34, theme.GRAPE, "flat_background_19"),
            builders.heading("item_exclusive_text", "KT_FREE", 0, 2, 96, theme.BODY_SIZE),
        ], visible=False),
        # The switch between the item alone and the item on the player's robot, in the picture's lower right.
        builders.icon_button("toggle_preview_button_on", "robot_icon", PICTURE_X + PICTURE - 58,
                             PICTURE_Y + PICTURE - 58, 50, "primary") | {"visible": False},
        builders.icon_button("toggle_preview_button_off", "close_icon", PICTURE_X + PICTURE - 58,
                             PICTURE_Y + PICTURE - 58, 50, "neutral") | {"visible": False},
        builders.container("locked_container", PICTURE_X, PICTURE_Y, [
            {"type": "quad", "name": "locked_shade", "width": PICTURE, "height": PICTURE,
             "color": theme.hex_colour(theme.SHADOW), "alpha": 0.35},
            builders.image("locked_background", "level_lock_icon_medium", (PICTURE - 96) / 2, 56, 96, 96),
            builders.heading("locked_label", "", (PICTURE - 96) / 2, 150, 96, theme.TITLE_SIZE),
        ], visible=False),
    ]
    return picture + [buttons]


def _skins() -> dict:
    width = SIDE_WIDTH
    return builders.container("base_category_item_renderer_skin_container", SIDE_X, PICTURE_Y + 120, [
        builders.text("skins_title", "KT_SKINS", 0, 0, width, theme.BODY_SIZE, theme.INK, align="left",
                      font=theme.BODY_BOLD_FONT),
        builders.item_list("skins_item_list", 0, 34, width, SMALL_CELL + 8, "BrowserSkinItemRenderer",
                           horizontal=True),
        builders.panel("skins_text_background", 0, SMALL_CELL + 48, width, 56, theme.SUN, "flat_background_19"),
        builders.text("skins_requirement_text", "", theme.SPACE_S, SMALL_CELL + 52, width - 2 * theme.SPACE_S,
                      theme.SMALL_SIZE, theme.INK, lines=2),
    ], visible=False)


def _bundle() -> dict:
    width = SIDE_WIDTH
    return builders.container("base_category_item_renderer_bundle_container", SIDE_X, PICTURE_Y + 120, [
        builders.text("bundle_title", "KT_BUNDLE_HOLDS", 0, 0, width, theme.BODY_SIZE, theme.INK, align="left",
                      font=theme.BODY_BOLD_FONT),
        builders.item_list("bundle_item_list", 0, 34, width, SMALL_CELL + 30, "BrowserBundleItemRenderer",
                           horizontal=True),
        builders.icon_button("item_bundle_claim_small_button", "confirm_icon", width - 56, -8, 48, "confirm")
        | {"visible": False},
    ], visible=False)


def _kind_parts() -> list:
    """What a world's music, a crafting recipe and a pet's accessory add beside the tile, in the skins' place."""
    width = SIDE_WIDTH
    top = PICTURE_Y + 120
    return [
        builders.container("music_container", SIDE_X, top, [
            builders.text("music_title", "KT_MUSIC_PREVIEW_TITLE", 0, 0, width, theme.BODY_SIZE, theme.INK,
                          align="left", font=theme.BODY_BOLD_FONT),
            builders.button("music_listen_button", "KT_MUSIC_LISTEN", 0, 40, BUTTON_WIDTH - 40, role="primary",
                            icon="play_icon"),
        ], visible=False),
        builders.container("crafting_container", SIDE_X, top, [
            builders.text("crafting_title", "KT_CRAFTING_INGREDIENTS", 0, 0, width, theme.BODY_SIZE, theme.INK,
                          align="left", font=theme.BODY_BOLD_FONT),
            builders.panel("crafting_background", 0, 34, width, 3 * 30 + theme.SPACE_M, theme.CREAM,
                           "flat_background_19"),
            builders.text("crafting_ingredients_text", "", theme.SPACE_S, 34 + theme.SPACE_S, width - 2 * theme.SPACE_S,
                          theme.BODY_SIZE, theme.INK, align="left", lines=3),
        ], visible=False),
        # A social item's own look: its big picture with the button that plays its video, and how long it lasts.
        builders.container("social_item_description_container", SIDE_X, top - 60, [
            builders.text("social_item_description_text", "", 0, 0, width, theme.BODY_SIZE, theme.INK_SOFT,
                          align="left", lines=2),
        ], visible=False),
        {"type": "image", "name": "social_item_preview_icon", "gameContent": True, "x": SIDE_X, "y": top + 10,
         "forceWidth": 150, "forceHeight": 150, "visible": False},
        builders.icon_button("social_item_preview_button", "play_icon", SIDE_X + 170, top + 50, theme.BUTTON_HEIGHT,
                             "primary") | {"visible": False},
        builders.image("social_item_preview_play_icon", "play_icon", SIDE_X + 170 + theme.BUTTON_HEIGHT + 8,
                       top + 62, 40, 40) | {"touchable": False, "visible": False},
        builders.container("social_item_duration_container", SIDE_X + 170, top + 130, [
            builders.image("social_item_duration_icon", "toast_stopwatch_icon", 0, 0, 36, 36),
            builders.heading("social_item_duration_text", "", 44, 2, width - 214, theme.BODY_SIZE + 2,
                             theme.SKY_DEEP, align="left") | {"nativeOutline": False},
        ], visible=False),
        builders.container("pet_accessory_container", SIDE_X, top, [
            builders.panel("pet_accessory_background", 0, 0, width, 64, theme.CREAM, "flat_background_19"),
            builders.text("pet_accessory_attach_text", "", theme.SPACE_S, 8, width - 2 * theme.SPACE_S,
                          theme.BODY_SIZE, theme.INK, lines=2),
        ], visible=False),
    ]


def buy_confirmation() -> dict:
    content = [
        builders.heading("item_name", "", SIDE_X - theme.SPACE_M, PICTURE_Y - theme.POPUP_TITLE_HEIGHT + 4,
                         SIDE_WIDTH, theme.TITLE_SIZE, colour=theme.SKY_DEEP, align="left") | {"nativeOutline": False},
        builders.container("description_container", SIDE_X - theme.SPACE_M, PICTURE_Y - theme.POPUP_TITLE_HEIGHT + 56, [
            builders.text("description_text", "", 0, 0, SIDE_WIDTH, theme.BODY_SIZE, theme.INK_SOFT, align="left",
                          lines=2),
        ], visible=False),
    ]
    frame = builders.popup_frame("browser_buy_content_confirmation_popup", WIDTH, HEIGHT, "KT_SHOP", content,
                                 footer=_tile() + [_skins(), _bundle()] + _kind_parts())
    return frame


def use_confirmation() -> dict:
    width, height = 620, 520
    picture = 220
    x = (width - picture) / 2
    y = theme.POPUP_TITLE_HEIGHT + theme.SPACE_L
    content = [
        builders.image("item_sunrays", "big_asset.sunrays_asset", width / 2 - theme.SPACE_M - 220, y - 110, 440, 440)
        | {"alpha": 0.5},
    ]
    footer = [
        {"type": "9-slice-image", "name": "item_image_background", "texture": "flat_background_18", "x": x, "y": y,
         "width": picture, "height": picture, "color": theme.hex_colour(0x5DB6F5)},
        {"type": "image", "name": "item_image", "gameContent": True, "x": x + 14, "y": y + 14,
         "forceWidth": picture - 28, "forceHeight": picture - 28},
        builders.heading("item_name", "", theme.SPACE_L, y + picture + theme.SPACE_S, width - 2 * theme.SPACE_L,
                         theme.HEADING_SIZE, colour=theme.SKY_DEEP) | {"nativeOutline": False},
        builders.text("use_question", "KT_USE_NOW_QUESTION", theme.SPACE_L, y + picture + 48, width - 2 * theme.SPACE_L,
                      theme.BODY_SIZE, theme.INK),
        *builders.button_row([("later_button", "KT_LATER", "neutral"),
                              ("owned_button", "KT_USE_NOW", "confirm", "confirm_icon")],
                             height - theme.BUTTON_HEIGHT - theme.SPACE_L, width, 220),
    ]
    return builders.popup_frame("browser_use_content_confirmation_popup", width, height, "KT_YOURS_NOW", content,
                                footer=footer)


def skin_cell() -> dict:
    size = SMALL_CELL
    return {"name": "browser_skin_item_renderer", "forceWidth": size, "forceHeight": size, "children": [
        builders.panel("skin_background", 0, 0, size, size, theme.SKY_LIGHT, "flat_background_18"),
        {"type": "image", "name": "skin_image", "gameContent": True, "x": 6, "y": 6, "forceWidth": size - 12,
         "forceHeight": size - 12},
        builders.image("skin_lock", "lock_icon", size - 30, 4, 26, 26) | {"visible": False},
        builders.image("skin_owned", "confirm_icon", 4, 4, 24, 24) | {"visible": False},
        builders.panel("skin_selected", -3, -3, size + 6, size + 6, theme.SUN, "flat_background_frame_18")
        | {"visible": False},
    ]}


def bundle_cell() -> dict:
    size = SMALL_CELL
    return {"name": "browser_bundle_item_renderer", "forceWidth": size, "forceHeight": size + 22, "children": [
        builders.panel("bundle_entry_background", 0, 0, size, size, theme.SKY_LIGHT, "flat_background_18"),
        {"type": "image", "name": "bundle_entry_image", "gameContent": True, "x": 6, "y": 6,
         "forceWidth": size - 12, "forceHeight": size - 12},
        builders.image("bundle_entry_owned", "confirm_icon", 4, 4, 24, 24) | {"visible": False},
        builders.text("bundle_entry_name", "", 0, size, size, theme.SMALL_SIZE, theme.INK),
    ]}


def layouts() -> dict:
    return {
        "browser_buy_content_confirmation_popup_json_sprite": buy_confirmation(),
        "browser_use_content_confirmation_popup_json_sprite": use_confirmation(),
        "browser_skin_item_renderer_json_sprite": skin_cell(),
        "browser_bundle_item_renderer_json_sprite": bundle_cell(),
    }


DEPENDENCIES = {
    "browser_buy_content_confirmation_popup_json_sprite": [
        "browser_skin_item_renderer_json_sprite", "browser_bundle_item_renderer_json_sprite",
        *builders.textures_of(buy_confirmation()), "spinner"],
    "browser_use_content_confirmation_popup_json_sprite": builders.textures_of(use_confirmation()),
    "browser_skin_item_renderer_json_sprite": builders.textures_of(skin_cell()),
    "browser_bundle_item_renderer_json_sprite": builders.textures_of(bundle_cell()),
}
