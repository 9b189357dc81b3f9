"""The lobby's HUD and what every play HUD shares (the chat log, the robot-change arrows, the edit-robot and
clear-effects buttons, the options button and the centre banner), the chat log's panel and line, the name tags over
players and characters, and the settings popup.

The chat panel hangs from the top-left corner: collapsing slides it up until only its last lines show, so its input
row sits under the list and travels with it.
"""
from compiler.interface import builders, theme
from compiler.interface import play_hud
from compiler.interface.play_hud import badge as _badge
from compiler.interface.play_hud import round_button as _round_button
from compiler.interface.play_hud import shared_play_controls as _shared_play_controls

CHAT_WIDTH = play_hud.CHAT_WIDTH
CHAT_LIST_HEIGHT = 210
CHAT_LINE_HEIGHT = 24
CHAT_ROW_HEIGHT = 52
# Dark enough under the lines that the players' light name colours stand out over a bright sky.
CHAT_BACKING_ALPHA = 0.6
CHAT_BACKING_OVERHANG = 24

MAIN_BUTTON = 84
MAIN_GAP = 18
BADGE = theme.BADGE_SIZE

TAG_HEIGHT = 34
# The collects list's rows, and its scroll bar beside them.
COLLECT_ROW_WIDTH = 552
SCROLL_WIDTH = 16
SCROLL_GAP = 8
TAG_WIDTH = 200
LEVEL_BADGE = 22


def _picture(name: str, x: float, y: float, width: float, height: float) -> dict:
    """An image that the code fills (a flag, an icon, a title); empty until then."""
    return {"type": "image", "name": name, "x": x, "y": y, "forceWidth": width, "forceHeight": height}


def chat_log() -> dict:
    """The panel: a tinted backing, the list of lines, the unread-lines pill and the input row."""
    row_y = CHAT_LIST_HEIGHT + theme.SPACE_S
    entry_width = CHAT_WIDTH - 2 * CHAT_ROW_HEIGHT - 3 * theme.SPACE_S
    entry = {
        "type": "input-text", "name": "chat_input_text_input", "x": theme.SPACE_S, "y": 6,
        "inputText": {"x": theme.SPACE_S, "y": 8, "width": entry_width - 2 * theme.SPACE_S,
                      "height": CHAT_ROW_HEIGHT - 28, "numberOfLines": 1, "fontSize": theme.SMALL_SIZE + 2,
                      "maxChars": 120, "color": theme.hex_colour(theme.INK)},
        "defaultText": builders.text("chat_input_default_text", "", theme.SPACE_S, 8, entry_width - 2 * theme.SPACE_S,
                                     theme.SMALL_SIZE + 2, theme.INK_SOFT, align="left"),
    }
    return {
        "name": "chat_log_layout",
        "children": [
            # Rounded below; its upper corners lie above the stage, since the panel hangs from the top.
            builders.panel("chat_backing", 0, -CHAT_BACKING_OVERHANG, CHAT_WIDTH,
                           CHAT_LIST_HEIGHT + CHAT_BACKING_OVERHANG, theme.SHADOW, "flat_background_11")
            | {"alpha": CHAT_BACKING_ALPHA, "touchable": False},
            builders.item_list("messages_list", theme.SPACE_S, 0, CHAT_WIDTH - 2 * theme.SPACE_S, CHAT_LIST_HEIGHT,
                               "ChatLogItemRenderer", padding=0),
            builders.button("pending_message_bubble_button", "KT_CHATLOG_NEW_MESSAGE", (CHAT_WIDTH - 200) / 2,
                            CHAT_LIST_HEIGHT - 40, 200, 36, role="primary", size=theme.SMALL_SIZE),
            builders.icon_button("chat_button", "chat_icon", theme.SPACE_S, row_y, CHAT_ROW_HEIGHT, "primary"),
            builders.container("chat_input_container", 0, row_y, [
                builders.panel("chat_input_background", 0, 0, entry_width + theme.SPACE_S, CHAT_ROW_HEIGHT,
                               theme.PAPER, "flat_background_11"),
                entry,
                builders.icon_button("send_button", "send_icon", entry_width + 2 * theme.SPACE_S, 0,
                                     CHAT_ROW_HEIGHT, "confirm"),
            ]),
            builders.icon_button("cancel_chat_button", "close_icon", CHAT_WIDTH - CHAT_ROW_HEIGHT, row_y,
                                 CHAT_ROW_HEIGHT, "cancel"),
        ],
    }


def chat_log_item() -> dict:
    """One line: markup wrapped to the list's width, as tall as it needs."""
    width = CHAT_WIDTH - 2 * theme.SPACE_S
    line = builders.text("message_text", "", 0, 0, width, theme.SMALL_SIZE, theme.WHITE, align="left", outline=True)
    line.update({"height": CHAT_LINE_HEIGHT, "multiline": True, "wordWrap": True, "autoScale": False,
                 "vAlign": "top", "autoSize": "vertical", "touchable": False})
    return {"name": "chat_log_item", "forceWidth": width, "children": [line]}


def lobby_hud() -> dict:
    """The lobby: the five main buttons along the bottom with their badges, the title of the cut-scene, the
    currency bar and the cinematic bars."""
    labels = [("explore_button", "explore_icon", "primary", None), ("play_button", "play_icon", "confirm",
                                                                       "play_notification"),
              ("edit_button", "build_icon", "warm", "edit_notification"),
              ("shop_button", "shop_icon", "primary", "shop_notification"),
              ("menu_button", "menu_icon", "warm", "menu_notification")]
    total = len(labels) * MAIN_BUTTON + (len(labels) - 1) * MAIN_GAP
    x = 0
    main = []
    for name, icon, role, badge in labels:
        main.append(_round_button(name, icon, x, 0, MAIN_BUTTON, role))
        if badge:
            main.append(_badge(badge, x + MAIN_BUTTON + theme.BADGE_OVERHANG - BADGE, -theme.BADGE_OVERHANG))
        x += MAIN_BUTTON + MAIN_GAP
    return {
        "name": "lobby_hud",
        "children": [
            *play_hud.cinematic_bars(),
            _picture("nexus_title", 0, 120, 520, 200) | {"visible": False} | play_hud.centred(),
            builders.container("top_bar_container", 0, 0, []),
            *_shared_play_controls(),
            play_hud.centred_row("main_ui_container", 0, total, MAIN_BUTTON, main, bottomDock=-theme.SPACE_L),
            # The social actions panel slides up over the main buttons; the carried items' strip stands above it.
            {"type": "inventory-hud", "name": "inventory_hud"},
            {"type": "social-item-hud", "name": "social_items_hud"},
        ],
    }


CURRENCY_WIDTH = 300
CURRENCY_HEIGHT = 48
CURRENCY_ICON = 36


def lobby_currency_hud() -> dict:
    """The top bar: the player's coins and diamonds side by side on one rounded strip in the top-right corner, left
    of the options button and level with it, clear of the chat panel at the left at every width."""
    half = CURRENCY_WIDTH / 2
    icon_y = (CURRENCY_HEIGHT - CURRENCY_ICON) / 2 - 2
    children = [
        builders.shadow("currency_shadow", 0, 0, CURRENCY_WIDTH, CURRENCY_HEIGHT),
        builders.panel("currency_background", 0, 0, CURRENCY_WIDTH, CURRENCY_HEIGHT, theme.SKY_DEEP,
                       "flat_background_19"),
    ]
    for index, (prefix, icon) in enumerate((("soft_currency", "soft_currency_icon"),
                                            ("hard_currency", "hard_currency_icon"))):
        x = index * half
        children += [
            builders.image(f"{prefix}_icon", icon, x + theme.SPACE_S, icon_y, CURRENCY_ICON, CURRENCY_ICON),
            builders.heading(f"{prefix}_text", "", x + CURRENCY_ICON + theme.SPACE_M, (CURRENCY_HEIGHT - 34) / 2 - 2,
                             half - CURRENCY_ICON - 2 * theme.SPACE_M, theme.HEADING_SIZE - 6, align="left"),
        ]
    inset = play_hud.EDGE + play_hud.SIDE + theme.SPACE_M
    top = play_hud.OPTIONS_Y + (play_hud.SIDE - CURRENCY_HEIGHT) / 2
    return {"name": "lobby_currency_hud", "children": [
        builders.container("currency_bar", 0, top, children, forceWidth=CURRENCY_WIDTH, forceHeight=CURRENCY_HEIGHT,
                           **play_hud.from_right(inset))]}


NPC_DEFAULT_ICON = "tooltip_icon_talk"


def _name_tag(name: str, with_flag: bool, with_icon: bool) -> dict:
    """A rounded pill: a frame and a gradient fill behind the name, the level in a darker disc on its left (characters
    carry an icon there, and a badge). What shows only when the player's robot is near lies over the pill itself: a
    bright rim round the frame that says the tag can be tapped, and the name again in its very place, so that the tag
    stays one. Only the clear area over the name takes touches."""
    name_text = dict(x=40, y=3, width=TAG_WIDTH - 48, size=theme.SMALL_SIZE + 2, colour=theme.WHITE,
                     font=theme.BODY_BOLD_FONT, outline=True)
    inner = [
        builders.container("near_info_container", 0, 0, [
            {"type": "9-slice-image", "name": "near_info_frame", "texture": "flat_background_18", "x": -7, "y": -7,
             "width": TAG_WIDTH + 14, "height": TAG_HEIGHT + 14, "color": theme.hex_colour(theme.CREAM)},
        ], alpha=0),
        {"type": "9-slice-image", "name": "background_frame", "texture": "flat_background_18", "x": -4, "y": -4,
         "width": TAG_WIDTH + 8, "height": TAG_HEIGHT + 8, "color": theme.hex_colour(0x1F6FB4)},
        {"type": "9-slice-image", "name": "background_fill", "texture": "flat_background_11", "x": 0, "y": 0,
         "width": TAG_WIDTH, "height": TAG_HEIGHT, "color": theme.hex_colour(0x359EF8)},
        # The tap area over the name: clear, but it takes the touches of a far tag.
        {"type": "quad", "name": "far_info_hit", "x": 0, "y": 0, "width": TAG_WIDTH, "height": TAG_HEIGHT,
         "alpha": 0, "touchable": True},
    ]
    if with_icon:
        # The code loads the icon of what the character offers; a character with none keeps this one.
        inner.append(builders.image("icon", NPC_DEFAULT_ICON, 6, 3, 28, 28))
    else:
        inner += [
            {"type": "9-slice-image", "name": "user_level_badge", "texture": "flat_background_11", "x": 6,
             "y": (TAG_HEIGHT - LEVEL_BADGE) / 2, "width": LEVEL_BADGE, "height": LEVEL_BADGE,
             "color": theme.hex_colour(theme.SHADOW), "alpha": 0.4},
            builders.text("user_level_text", "", 6, (TAG_HEIGHT - LEVEL_BADGE) / 2 + 2, LEVEL_BADGE,
                          theme.SMALL_SIZE - 2, theme.WHITE, font=theme.BODY_BOLD_FONT, outline=True),
        ]
    inner += [
        builders.text("info_text", "", **name_text),
        builders.text("near_info_text", "", **name_text) | {"alpha": 0},
    ]
    if with_flag:
        inner.append(_picture("user_country_flag", TAG_WIDTH - 30, 7, 24, 20))
    if with_icon:
        inner.append(_badge("notification_icon", TAG_WIDTH, -BADGE / 2))
    for node in inner:
        node.setdefault("touchable", False)
    return {"name": name, "forceWidth": TAG_WIDTH, "forceHeight": TAG_HEIGHT,
            "children": [builders.container("scale_container", 0, 0, inner)]}


def pause_popup() -> dict:
    """The settings: how the camera follows the robot, and back to play under the camera choices, as far below them
    as they are from the body's edges; the popup is as tall as its rows."""
    width = 520
    row = theme.SPACE_M
    choices_top = row + 40
    footer_top = theme.POPUP_TITLE_HEIGHT + choices_top + theme.BUTTON_HEIGHT + theme.SPACE_M
    height = footer_top + theme.BUTTON_HEIGHT + 2 * theme.SPACE_M
    content = [
        builders.text("camera_label", "KT_PAUSE_CAMERA", theme.SPACE_M, row, width - 4 * theme.SPACE_M,
                      align="left", font=theme.BODY_BOLD_FONT),
        builders.button("third_person_button", "KT_PAUSE_CAMERA_THIRD", theme.SPACE_M, choices_top, 200,
                        role="primary"),
        # One colour for both choices: the one not chosen is faded, so the pair reads as a switch.
        builders.button("first_person_button", "KT_PAUSE_CAMERA_FIRST", width - 2 * theme.SPACE_M - 200 - theme.SPACE_M,
                        choices_top, 200, role="primary"),
    ]
    # Wide enough for its label on one line beside the icon.
    footer = builders.button_row([("resume_button", "KT_PAUSE_RESUME", "confirm", "play_icon")],
                                 footer_top, width, 300)
    return builders.popup_frame("pause_popup", width, height, "KT_PAUSE_TITLE", content, footer=footer)




COLLECTS_LIST_TOP = 56
COLLECTS_LIST_HEIGHT = 300


def _collects_comment_top() -> float:
    """The comment line sits under the list, in the body's coordinates."""
    return COLLECTS_LIST_TOP + COLLECTS_LIST_HEIGHT + theme.SPACE_S


def _collects_comment(width: float) -> dict:
    return builders.text("chest_comment_text", "", theme.SPACE_M, _collects_comment_top(), width, theme.SMALL_SIZE,
                         theme.INK_SOFT)


def _collects_footer_top() -> float:
    """The claim-all button sits under the comment line, in the popup's coordinates."""
    comment = _collects_comment(0)
    return theme.POPUP_TITLE_HEIGHT + comment["y"] + comment["height"] + theme.SPACE_M


def collects_popup() -> dict:
    """The rewards waiting: a list of rows, or a friendly empty state, a comment line and the claim-all button."""
    width = 640
    height = _collects_footer_top() + theme.BUTTON_HEIGHT + 2 * theme.SPACE_M
    inner = width - 2 * theme.SPACE_M
    list_height = COLLECTS_LIST_HEIGHT
    content = [
        builders.container("collects_state", 0, 0, [
            builders.heading("collects_title", "", theme.SPACE_M, theme.SPACE_S, inner - 2 * theme.SPACE_M,
                             theme.HEADING_SIZE, theme.INK),
            builders.item_list("item_list", theme.SPACE_M, COLLECTS_LIST_TOP, COLLECT_ROW_WIDTH, list_height,
                               "CollectsItemRenderer", cell=collects_item()),
            builders.scroll_bar("scroll_bar", theme.SPACE_M + COLLECT_ROW_WIDTH + SCROLL_GAP, COLLECTS_LIST_TOP,
                                list_height, SCROLL_WIDTH),
        ]),
        builders.container("no_collects_state", 0, 0, [
            builders.text("no_collects_text", "KT_COLLECTS_EMPTY", theme.SPACE_M, 120, inner - 2 * theme.SPACE_M,
                          lines=2),
        ]),
        _collects_comment(inner - 2 * theme.SPACE_M),
    ]
    footer = builders.button_row([("claim_all_button", "KT_COLLECTS_CLAIM_ALL", "confirm", "confirm_icon")],
                                 _collects_footer_top(), width, 240)
    return builders.popup_frame("collects_popup", width, height, "KT_COLLECTS_TITLE", content, theme.SUN, footer=footer)


def collects_item() -> dict:
    """A row of the collects list: what is waiting, and its experience, coins and diamonds; as wide as the list
    beside its scroll bar."""
    width, height = COLLECT_ROW_WIDTH, 64
    return {"name": "collects_item", "forceWidth": width, "forceHeight": height, "children": [
        builders.panel("collect_background", 0, 0, width, height - theme.SPACE_S, theme.CREAM),
        builders.text("collect_title", "", theme.SPACE_M, 14, 240, align="left", font=theme.BODY_BOLD_FONT),
        builders.image("xp_icon", "confirm_icon", 270, 12, 32, 32),
        builders.text("xp_text", "", 306, 14, 70, align="left"),
        builders.image("soft_icon", "soft_currency_icon", 380, 12, 32, 32),
        builders.text("soft_text", "", 416, 14, 56, align="left"),
        builders.image("hard_icon", "hard_currency_icon", 474, 12, 32, 32),
        builders.text("hard_text", "", 508, 14, 44, align="left"),
    ]}


def collects_sender_item() -> dict:
    return {"name": "collects_sender_item", "forceWidth": 200, "forceHeight": 40, "children": [
        builders.text("sender_name", "", 0, 4, 200, theme.SMALL_SIZE, align="left"),
    ]}


def layouts() -> dict:
    return {
        "jsonsprite.chatlog.chat_log_json_sprite": chat_log(),
        "jsonsprite.chatlog.chat_log_item_json_sprite": chat_log_item(),
        "lobby_hud_json_sprite": lobby_hud(),
        "lobby_currency_hud_json_sprite": lobby_currency_hud(),
        "chat_room_username_json_sprite": _name_tag("chat_room_username", True, False),
        "chat_room_npc_username_json_sprite": _name_tag("chat_room_npc_username", False, True),
        "jsonsprite.pause_popup_json_sprite": pause_popup(),
        "jsonsprite.mainmenu.collects.collects_popup_json_sprite": collects_popup(),
        "jsonsprite.mainmenu.collects.collects_item_json_sprite": collects_item(),
        "jsonsprite.mainmenu.collects.collects_sender_item_json_sprite": collects_sender_item(),
    }


# The lobby's HUD, its balances and the chat panel load their icons with them, so that no button shows without its
# icon when the lobby opens.
DEPENDENCIES = {
    "jsonsprite.chatlog.chat_log_json_sprite": ["jsonsprite.chatlog.chat_log_item_json_sprite",
                                                *builders.textures_of(chat_log())],
    "lobby_hud_json_sprite": ["jsonsprite.chatlog.chat_log_json_sprite", "notification_icon_json_sprite",
                              "lobby_currency_hud_json_sprite", *builders.textures_of(lobby_hud())],
    "lobby_currency_hud_json_sprite": builders.textures_of(lobby_currency_hud()),
    "chat_room_npc_username_json_sprite": ["notification_icon_json_sprite",
                                           *builders.textures_of(_name_tag("chat_room_npc_username", False, True))],
    "jsonsprite.mainmenu.collects.collects_popup_json_sprite": ["jsonsprite.mainmenu.collects.collects_item_json_sprite"],
}
