"""The popup that lists the effects on the player's robot, each with the time it has left and a button that clears
it, or a friendly line when there is none; and the tooltips over the items that players place in a room: the button
that uses one, with a polaroid's photo over it, and the speech bubble of a text sign; and the popup in which a player
writes a text sign's message."""
from compiler.interface import builders, theme

POPUP_WIDTH = 600
LIST_TOP = 48
LIST_HEIGHT = 264
LIST_WIDTH = POPUP_WIDTH - 4 * theme.SPACE_M
# The list keeps its padding on both sides of a row.
ROW_WIDTH = LIST_WIDTH - 2 * theme.SPACE_S
ROW_HEIGHT = 80
ICON = 56
CLEAR_WIDTH = 150
CLEAR_HEIGHT = 52


def _popup_height() -> int:
    """The title band, the hint, the list and the bottom margin."""
    return theme.POPUP_TITLE_HEIGHT + LIST_TOP + LIST_HEIGHT + 2 * theme.SPACE_M


def clearing_popup() -> dict:
    width, height = POPUP_WIDTH, _popup_height()
    inner = width - 2 * theme.SPACE_M
    content = [
        builders.container("effects_state", 0, 0, [
            builders.text("effects_hint", "KT_SOCIAL_CLEAR_HINT", theme.SPACE_M, theme.SPACE_S,
                          inner - 2 * theme.SPACE_M, theme.SMALL_SIZE, theme.INK_SOFT),
            builders.item_list("item_list", theme.SPACE_M, LIST_TOP, LIST_WIDTH, LIST_HEIGHT,
                               "ZozozaVadmsClearingItemRenderer"),
        ]),
        builders.container("no_effects_state", 0, 0, [
            builders.image("no_effects_icon", "sparkle_off_icon", (inner - 96) / 2, 48, 96, 96),
            builders.text("no_effects_text", "KT_SOCIAL_CLEAR_EMPTY", theme.SPACE_L, 168, inner - 2 * theme.SPACE_L,
                          lines=2),
        ]),
    ]
    return builders.popup_frame("zozoza_vadms_clearing_popup", width, height, "KT_SOCIAL_CLEAR_TITLE", content,
                                theme.GRAPE)


def clearing_item() -> dict:
    """A row: the social item's picture, its name and time left, and the clear button."""
    width, height = ROW_WIDTH, ROW_HEIGHT
    panel_height = height - theme.SPACE_S
    text_left = theme.SPACE_M + ICON + theme.SPACE_M
    text_width = width - text_left - CLEAR_WIDTH - 2 * theme.SPACE_M
    return {"name": "zozoza_vadms_clearing_item", "forceWidth": width, "forceHeight": height, "children": [
        builders.panel("effect_background", 0, 0, width, panel_height, theme.CREAM),
        {"type": "image", "name": "effect_icon", "x": theme.SPACE_M, "y": (panel_height - ICON) / 2,
         "forceWidth": ICON, "forceHeight": ICON},
        builders.text("effect_name", "", text_left, 10, text_width, align="left", font=theme.BODY_BOLD_FONT),
        builders.text("effect_time_left", "", text_left, 40, text_width, theme.SMALL_SIZE, theme.INK_SOFT,
                      align="left"),
        builders.button("clear_button", "KT_SOCIAL_CLEAR_BUTTON", width - CLEAR_WIDTH - theme.SPACE_M,
                        (panel_height - CLEAR_HEIGHT) / 2, CLEAR_WIDTH, CLEAR_HEIGHT, role="warm",
                        size=theme.BODY_SIZE + 2),
    ]}


INTERACTION_WIDTH = 200
INTERACTION_HEIGHT = 56
BUBBLE_WIDTH = 280
BUBBLE_HEIGHT = 112
BUBBLE_TAIL = 14


# The picture over a world portal's button: its game mode's.
BUTTON_PICTURE = 72
# A polaroid's tooltip shows its photo in a white frame, wider at the bottom, over the button.
PHOTO = 176
PHOTO_RIM = 8
PHOTO_CHIN = 28


def _interaction_button() -> dict:
    """The button that uses a placed item: it stands on the tooltip's anchor and opens from it; the game writes the
    item's action on it."""
    node = builders.button("content_button", "KT_SOCIAL_INTERACT", 0, 0, INTERACTION_WIDTH, INTERACTION_HEIGHT,
                           role="confirm", size=theme.BODY_SIZE + 2)
    node.update({"pivotX": INTERACTION_WIDTH / 2, "pivotY": INTERACTION_HEIGHT})
    return node


def interaction_tooltip() -> dict:
    """The button over a placed item that players use, and above it the picture that a world portal gives it (empty
    for every other item)."""
    picture = {"type": "image", "name": "button_image", "x": -BUTTON_PICTURE / 2,
               "y": -INTERACTION_HEIGHT - theme.SPACE_S - BUTTON_PICTURE, "forceWidth": BUTTON_PICTURE,
               "forceHeight": BUTTON_PICTURE, "touchable": False}
    return {"name": "social_items_interaction_tooltip", "children": [picture, _interaction_button()]}


def picture_tooltip() -> dict:
    """A polaroid's tooltip: its photo, larger than the polaroid shows it, in a white frame over the button."""
    frame_width = PHOTO + 2 * PHOTO_RIM
    frame_height = PHOTO + PHOTO_RIM + PHOTO_CHIN
    left, top = -frame_width / 2, -INTERACTION_HEIGHT - theme.SPACE_S - frame_height
    return {"name": "social_items_picture_tooltip", "children": [
        builders.shadow("photo_shadow", left, top, frame_width, frame_height) | {"touchable": False},
        builders.panel("photo_frame", left, top, frame_width, frame_height, theme.PAPER) | {"touchable": False},
        {"type": "image", "name": "button_image", "x": left + PHOTO_RIM, "y": top + PHOTO_RIM, "forceWidth": PHOTO,
         "forceHeight": PHOTO, "touchable": False},
        _interaction_button(),
    ]}


def text_bubble_tooltip() -> dict:
    """A speech bubble over a text sign: who put it up, and the message, on white with a small tail to the sign."""
    left, top = -BUBBLE_WIDTH / 2, -BUBBLE_HEIGHT - BUBBLE_TAIL
    inner = BUBBLE_WIDTH - 2 * theme.SPACE_M
    return {
        "name": "social_items_text_bubble_tooltip",
        "children": [
            builders.container("content_button", 0, 0, [
                builders.shadow("bubble_shadow", left, top, BUBBLE_WIDTH, BUBBLE_HEIGHT),
                builders.panel("bubble_background", left, top, BUBBLE_WIDTH, BUBBLE_HEIGHT, theme.PAPER),
                builders.panel("bubble_tail", -BUBBLE_TAIL / 2, top + BUBBLE_HEIGHT - BUBBLE_TAIL / 2, BUBBLE_TAIL,
                               BUBBLE_TAIL + BUBBLE_TAIL / 2, theme.PAPER),
                builders.text("username_text", "", left + theme.SPACE_M, top + theme.SPACE_S, inner, theme.SMALL_SIZE,
                              theme.SKY_DEEP, font=theme.BODY_BOLD_FONT) | {"touchable": False},
                builders.text("message_text", "", left + theme.SPACE_M, top + theme.SPACE_S + 28, inner,
                              theme.BODY_SIZE, theme.INK, lines=2) | {"touchable": False, "multiline": True,
                                                                      "wordWrap": True},
            ]),
        ],
    }


TEXT_POPUP_HEIGHT = 360
# A sign's bubble shows a short message.
TEXT_SIGN_MAX_CHARS = 80
TEXT_ENTRY_HEIGHT = 96


def text_popup() -> dict:
    """The message of a text sign: what to write, a two-line entry field, and the buttons that put the sign up or
    give it up."""
    width, height = POPUP_WIDTH, TEXT_POPUP_HEIGHT
    inner = width - 4 * theme.SPACE_M
    entry_top = theme.SPACE_M + 27 + theme.SPACE_S
    entry = {
        "type": "input-text", "name": "message_input_text", "x": theme.SPACE_M, "y": entry_top,
        "inputText": {"x": theme.SPACE_S, "y": 8, "width": inner - 2 * theme.SPACE_S,
                      "height": TEXT_ENTRY_HEIGHT - 16, "numberOfLines": 2, "fontSize": theme.BODY_SIZE,
                      "color": theme.hex_colour(theme.INK), "maxChars": TEXT_SIGN_MAX_CHARS},
        "defaultText": builders.text("message_default_text", "KT_SOCIAL_TEXT_SIGN_DEFAULT", theme.SPACE_S, 8,
                                     inner - 2 * theme.SPACE_S, colour=theme.INK_SOFT, align="left"),
    }
    content = [
        builders.text("message_title", "KT_SOCIAL_TEXT_SIGN_ASK", theme.SPACE_M, theme.SPACE_M, inner,
                      font=theme.BODY_BOLD_FONT, align="left"),
        builders.panel("message_background", theme.SPACE_M, entry_top, inner, TEXT_ENTRY_HEIGHT, theme.SKY_LIGHT),
        entry,
    ]
    button_y = height - theme.POPUP_TITLE_HEIGHT - theme.BUTTON_HEIGHT - 2 * theme.SPACE_M
    content.extend(builders.button_row([("cancel_button", "KT_CANCEL", "cancel", "close_icon"),
                                        ("confirm_button", "KT_OKAY", "confirm", "confirm_icon")],
                                       button_y, width - 2 * theme.SPACE_M))
    return builders.popup_frame("social_item_text_popup", width, height, "KT_SOCIAL_TEXT_SIGN_TITLE", content,
                                theme.SKY)


def layouts() -> dict:
    return {
        "jsonsprite.socialitems.social_item_text_popup_json_sprite": text_popup(),
        "social_items_interaction_tooltip_json_sprite": interaction_tooltip(),
        "social_items_picture_tooltip_json_sprite": picture_tooltip(),
        "social_items_text_bubble_tooltip_json_sprite": text_bubble_tooltip(),
        "jsonsprite.socialitems.zozoza_vadms_clearing_popup_json_sprite": clearing_popup(),
        "jsonsprite.socialitems.zozoza_vadms_clearing_item_json_sprite": clearing_item(),
    }


DEPENDENCIES = {
    "jsonsprite.socialitems.zozoza_vadms_clearing_popup_json_sprite": [
        "jsonsprite.socialitems.zozoza_vadms_clearing_item_json_sprite"],
}
