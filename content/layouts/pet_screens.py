"""The pet screens of the content browser: the customisation of a pet granted with a VIP package (its name, its
three paint colours, the live pet turning in them, and the claim), and the picker of the player's pets that the
accessory shop opens on."""
from compiler.interface import builders, theme

CUSTOM_WIDTH = 760
CUSTOM_HEIGHT = 560
PICTURE = 280
PICTURE_X = theme.SPACE_XL
PICTURE_Y = theme.POPUP_TITLE_HEIGHT + theme.SPACE_M
SIDE_X = PICTURE_X + PICTURE + theme.SPACE_L
SIDE_WIDTH = CUSTOM_WIDTH - SIDE_X - theme.SPACE_XL
ENTRY_HEIGHT = 52
SWATCH = 96
SWATCH_INSET = 12
CLAIM_WIDTH = 280
# The paint slots of every pet, as the pet models name them.
PAINT_SLOTS = (("color_button_1", "KT_PET_CUSTOMIZATION_COAT"), ("color_button_2", "KT_PET_CUSTOMIZATION_PATCHES"),
               ("color_button_3", "KT_PET_CUSTOMIZATION_PAWS"))

PICKER_WIDTH = 760
PICKER_HEIGHT = 380
PET_CELL_HEIGHT = 148


def _picture() -> list:
    """The pet turning as a live model on a grape ground, its kind's name below."""
    return [
        {"type": "9-slice-image", "name": "item_image_background", "texture": "flat_background_18", "x": PICTURE_X,
         "y": PICTURE_Y, "width": PICTURE, "height": PICTURE, "color": theme.hex_colour(theme.SKY_LIGHT)},
        {"type": "image", "name": "item_image", "gameContent": True, "x": PICTURE_X + 18, "y": PICTURE_Y + 18,
         "forceWidth": PICTURE - 36, "forceHeight": PICTURE - 36},
        {"type": "render-to-texture-image", "name": "item_render_to_texture",
         "image": {"type": "image", "name": "item_render_to_texture_picture", "x": PICTURE_X + 6, "y": PICTURE_Y + 6,
                   "width": PICTURE - 12, "height": PICTURE - 12, "forceWidth": PICTURE - 12,
                   "forceHeight": PICTURE - 12}},
        builders.container("texture_loading_spinner", PICTURE_X + PICTURE / 2, PICTURE_Y + PICTURE / 2, [
            {"type": "spinner", "name": "texture_loading_spinner_icon", "x": 0, "y": 0, "touchable": False},
        ], visible=False),
        builders.image("vip_badge", "big_asset.regular_vip_badge_01", PICTURE_X + PICTURE - 44, PICTURE_Y - 14, 56,
                       56),
        builders.heading("item_name", "", PICTURE_X, PICTURE_Y + PICTURE + theme.SPACE_S, PICTURE,
                         theme.HEADING_SIZE, colour=theme.GRAPE_DEEP) | {"nativeOutline": False},
    ]


def _name_field(y: float) -> list:
    """The pet's name: a label, the field, and the naming rules under it."""
    return [
        builders.text("name_label", "KT_PET_CUSTOMIZATION_NAME", SIDE_X, y, SIDE_WIDTH, theme.BODY_SIZE, theme.INK,
                      align="left", font=theme.BODY_BOLD_FONT),
        builders.panel("name_input_background", SIDE_X, y + 32, SIDE_WIDTH, ENTRY_HEIGHT + 8, theme.SKY_LIGHT),
        {"type": "input-text", "name": "name_input_text_input", "x": SIDE_X, "y": y + 32,
         "inputText": {"x": theme.SPACE_S, "y": 12, "width": SIDE_WIDTH - 2 * theme.SPACE_S, "height": 36,
                       "numberOfLines": 1, "fontSize": theme.BODY_SIZE + 2, "color": theme.hex_colour(theme.INK),
                       "maxChars": 32},
         "defaultText": builders.text("name_input_default_text", "KT_PET_CUSTOMIZATION_NAME_HINT", theme.SPACE_S, 14,
                                      SIDE_WIDTH - 2 * theme.SPACE_S, colour=theme.INK_SOFT, align="left")},
        builders.text("name_rules_text", "KT_NAME_RULES", SIDE_X, y + 32 + ENTRY_HEIGHT + 14, SIDE_WIDTH,
                      theme.SMALL_SIZE, theme.INK_SOFT, lines=2, align="left"),
    ]


def _paint_buttons(y: float) -> list:
    """One button a paint slot, its face tinted with the slot's colour by the code, its part named below it."""
    step = (SIDE_WIDTH - SWATCH) / (len(PAINT_SLOTS) - 1)
    nodes = [builders.text("colors_label", "KT_PET_CUSTOMIZATION_COLORS", SIDE_X, y, SIDE_WIDTH, theme.BODY_SIZE,
                           theme.INK, align="left", font=theme.BODY_BOLD_FONT)]
    for index, (name, key) in enumerate(PAINT_SLOTS):
        x = SIDE_X + index * step
        swatch = builders.button(name, "", x, y + 34, SWATCH, SWATCH, role="neutral", style="a_5")
        swatch["children"] = [
            builders.panel(f"color_swatch_{index + 1}", SWATCH_INSET, SWATCH_INSET - 2, SWATCH - 2 * SWATCH_INSET,
                           SWATCH - 2 * SWATCH_INSET, theme.WHITE) | {"touchable": False},
        ]
        nodes.append(swatch)
        nodes.append(builders.text(f"{name}_label", key, x - theme.SPACE_S, y + 34 + SWATCH + theme.SPACE_XS,
                                   SWATCH + 2 * theme.SPACE_S, theme.SMALL_SIZE, theme.INK_SOFT))
    return nodes


def customization_popup() -> dict:
    """A granted pet: the live pet on the left; its name and its three colours on the right; the claim below."""
    button_y = CUSTOM_HEIGHT - theme.BUTTON_HEIGHT - theme.SPACE_L
    footer = _picture() + _name_field(PICTURE_Y) + _paint_buttons(PICTURE_Y + 150) + [
        builders.button("claim_button", "KT_PET_CUSTOMIZATION_CLAIM", CUSTOM_WIDTH - theme.SPACE_XL - CLAIM_WIDTH,
                        button_y, CLAIM_WIDTH, role="confirm", icon="confirm_icon"),
    ]
    return builders.popup_frame("pet_customization_popup", CUSTOM_WIDTH, CUSTOM_HEIGHT, "KT_PET_CUSTOMIZATION_TITLE",
                                [], theme.GRAPE, close_button=False, footer=footer)


def accessory_list_picker() -> dict:
    """The player's pets in a scrolling row: a tap on one opens the accessory shop for it."""
    inner = PICKER_WIDTH - 2 * theme.SPACE_XL
    list_y = theme.POPUP_TITLE_HEIGHT + 64
    footer = [
        builders.text("picker_text", "KT_PET_ACCESSORY_PICKER_TEXT", theme.SPACE_XL,
                      theme.POPUP_TITLE_HEIGHT + theme.SPACE_M, inner, theme.BODY_SIZE, theme.INK, lines=2),
        builders.item_list("pets_list", theme.SPACE_XL, list_y, inner, PET_CELL_HEIGHT + 8, "PetsItemRenderer",
                           horizontal=True),
        builders.text("picker_level_text", "", theme.SPACE_XL, list_y + PET_CELL_HEIGHT + 20, inner,
                      theme.SMALL_SIZE, theme.INK_SOFT),
    ]
    return builders.popup_frame("pet_accessory_list_picker", PICKER_WIDTH, PICKER_HEIGHT,
                                "KT_PET_ACCESSORY_PICKER_TITLE", [], theme.ORANGE, footer=footer)


def layouts() -> dict:
    return {
        "pet_customization_popup_json_sprite": customization_popup(),
        "pet_accessory_list_picker_json_sprite": accessory_list_picker(),
    }


# Each screen shows whole from its first frame: its layout loads the pictures it names, and the picker its cells.
DEPENDENCIES = {
    "pet_customization_popup_json_sprite": builders.textures_of(customization_popup()),
    "pet_accessory_list_picker_json_sprite": ["pets_item_renderer_json_sprite",
                                              *builders.textures_of(accessory_list_picker())],
}
