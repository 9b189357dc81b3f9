"""The social actions panel at the bottom of the play scenes, its pages of pets and social items with their cells,
and the strip of the items carried in the current play.

The panel is built at the origin of its HUD and slides down by the height of its "list_background" to hide, so its
parts stand where the open panel shows them; the open button sits just above the panel, and so at the bottom
corner once the panel has slid away.
"""
from compiler.interface import builders, play_hud, theme

PANEL_WIDTH = 880
PANEL_HEIGHT = 216
# The panel's rounded lower corners stay below the stage's edge.
PANEL_OVERHANG = 16
TOGGLE = play_hud.SOCIAL_TOGGLE
ACTION_WIDTH = 196
ACTION_HEIGHT = 112
TAB_WIDTH = 164
TAB_HEIGHT = 48
LIST_TOP = 68
ITEM_WIDTH = 124
ITEM_HEIGHT = 132
PET_WIDTH = 136
PET_HEIGHT = 148
INVENTORY_CELL = 64
INVENTORY_STRIP = 6


def _panel_children() -> list:
    """What the open panel holds, in the panel's box: the back button, and each page's lists."""
    list_width = PANEL_WIDTH - 2 * theme.SPACE_L - TOGGLE
    list_left = theme.SPACE_L + TOGGLE
    return [
        builders.panel("list_background", 0, 0, PANEL_WIDTH, PANEL_HEIGHT + PANEL_OVERHANG, theme.CREAM),
        builders.icon_button("back_button", "arrow_left_icon", theme.SPACE_M, theme.SPACE_M, 56, "primary"),
        builders.container("social_items_container", 0, 0, [
            builders.item_list("social_items_list_categories", list_left, theme.SPACE_S, list_width, TAB_HEIGHT + 8,
                               "ZozozaVadmsCategoryItemRenderer", horizontal=True),
            builders.item_list("social_items_list", list_left, LIST_TOP, list_width, ITEM_HEIGHT + 8,
                               "ZozozaVadmsItemRenderer", horizontal=True),
        ], visible=False),
        builders.container("pets_container", 0, 0, [
            builders.heading("pets_title", "KT_PETS_BAR_TITLE", list_left, theme.SPACE_S, list_width,
                             theme.BODY_SIZE + 2, theme.INK, align="left"),
            builders.item_list("pets_list", list_left, 44, list_width, PET_HEIGHT + 8, "PetsItemRenderer",
                               horizontal=True),
        ], visible=False),
        builders.container("mining_tools_container", 0, 0, [
            builders.heading("mining_tools_title", "KT_MINING_TOOLS_TITLE", list_left, theme.SPACE_S, list_width,
                             theme.BODY_SIZE + 2, theme.INK, align="left"),
            builders.item_list("mining_tools_list", list_left, LIST_TOP, list_width, ITEM_HEIGHT + 8,
                               "MiningToolsBackpackItemRenderer", horizontal=True),
            builders.text("mining_tools_empty", "KT_MINING_TOOLS_EMPTY", list_left, LIST_TOP + ITEM_HEIGHT / 2 - 16,
                          list_width, theme.BODY_SIZE, theme.INK_SOFT) | {"visible": False},
        ], visible=False),
    ]


def _actions() -> dict:
    """The four action buttons in a line that the panel centres; each shows only where the scene allows it."""
    actions = [("pets_button", "KT_SOCIAL_ACTIONS_PETS", "warm", "paw_icon"),
               ("social_items_button", "KT_SOCIAL_ACTIONS_ITEMS", "primary", "gadget_icon"),
               ("camera_mode_button", "KT_SOCIAL_ACTIONS_CAMERA", "confirm", "camera_icon"),
               ("mining_tools_button", "KT_SOCIAL_ACTIONS_MINING", "warm", "pickaxe_icon")]
    buttons = [builders.button(name, key, 0, 0, ACTION_WIDTH, ACTION_HEIGHT, role=role, icon=icon)
               for name, key, role, icon in actions]
    top = (PANEL_HEIGHT - ACTION_HEIGHT) / 2
    return {"type": "list", "name": "options_container", "x": 0, "y": 0, "padding": theme.SPACE_M,
            "children": buttons, "bottomDock": -top}


def social_items_hud() -> dict:
    toggle_bottom = PANEL_HEIGHT + theme.SPACE_M
    return {"name": "social_items_hud", "children": [
        play_hud.centred_row("social_items_panel", 0, PANEL_WIDTH, PANEL_HEIGHT + PANEL_OVERHANG, _panel_children(),
                             bottomDock=PANEL_OVERHANG),
        _actions(),
        play_hud.round_button("open_button", "paw_icon", play_hud.EDGE, 0, TOGGLE, "warm")
        | {"bottomDock": -toggle_bottom},
        play_hud.round_button("close_button", "close_icon", play_hud.EDGE, 0, TOGGLE, "cancel")
        | {"bottomDock": -toggle_bottom, "visible": False},
    ]}


def category_item() -> dict:
    """A category tab: its icon and name on a pill, with a bright rim while chosen."""
    return {"name": "social_items_category_item", "forceWidth": TAB_WIDTH, "forceHeight": TAB_HEIGHT, "children": [
        builders.panel("category_selected", -3, -3, TAB_WIDTH + 6, TAB_HEIGHT + 6, theme.SUN) | {"visible": False},
        builders.panel("category_background", 0, 0, TAB_WIDTH, TAB_HEIGHT, theme.SKY),
        {"type": "image", "name": "category_icon", "x": theme.SPACE_S, "y": 6, "forceWidth": 36, "forceHeight": 36},
        builders.heading("category_name", "", 48, (TAB_HEIGHT - 30) / 2, TAB_WIDTH - 56, theme.SMALL_SIZE + 2,
                         align="left"),
    ]}


def social_item() -> dict:
    """A social item: its picture and name, and below them how many the player holds or its price; over the
    picture, the time left of the player's running use."""
    picture = 72
    return {"name": "social_items_item", "forceWidth": ITEM_WIDTH, "forceHeight": ITEM_HEIGHT, "children": [
        builders.panel("item_background", 0, 0, ITEM_WIDTH, ITEM_HEIGHT, theme.PAPER),
        {"type": "image", "name": "item_icon", "x": (ITEM_WIDTH - picture) / 2, "y": 6, "forceWidth": picture,
         "forceHeight": picture},
        builders.text("item_name", "", 4, 80, ITEM_WIDTH - 8, theme.SMALL_SIZE, theme.INK,
                      font=theme.BODY_BOLD_FONT),
        builders.container("held_container", 0, 0, [
            builders.text("held_text", "", 4, 104, ITEM_WIDTH - 8, theme.SMALL_SIZE, theme.GRASS_DEEP,
                          font=theme.BODY_BOLD_FONT),
        ]),
        builders.container("price_container", 0, 0, [
            builders.image("price_soft_icon", "soft_currency_icon", 24, 102, 22, 22),
            builders.image("price_hard_icon", "hard_currency_icon", 24, 102, 22, 22),
            builders.text("price_text", "", 50, 104, ITEM_WIDTH - 58, theme.SMALL_SIZE, theme.INK, align="left"),
        ]),
        builders.container("cooldown_container", 0, 0, [
            builders.panel("cooldown_background", 14, 28, ITEM_WIDTH - 28, 28, theme.SHADOW, "flat_background_11")
            | {"alpha": 0.7},
            builders.text("cooldown_text", "", 14, 30, ITEM_WIDTH - 28, theme.SMALL_SIZE, theme.WHITE),
        ], visible=False),
    ]}


def pet_item() -> dict:
    """A pet of the player's: its picture, name and level, with a green rim while it walks with the robot."""
    picture = 88
    return {"name": "pets_item", "forceWidth": PET_WIDTH, "forceHeight": PET_HEIGHT, "children": [
        builders.panel("pet_selected", -3, -3, PET_WIDTH + 6, PET_HEIGHT + 6, theme.GRASS) | {"visible": False},
        builders.panel("pet_background", 0, 0, PET_WIDTH, PET_HEIGHT, theme.PAPER),
        {"type": "image", "name": "pet_picture", "x": (PET_WIDTH - picture) / 2, "y": 6, "forceWidth": picture,
         "forceHeight": picture},
        builders.text("pet_name", "", 4, 98, PET_WIDTH - 8, theme.SMALL_SIZE + 2, theme.INK,
                      font=theme.BODY_BOLD_FONT),
        builders.text("pet_level", "", 4, 122, PET_WIDTH - 8, theme.SMALL_SIZE, theme.INK_SOFT),
    ]}


def mining_tool_item() -> dict:
    """A mining tool of the backpack: its picture and how many are left."""
    return {"name": "mining_tools_backpack_item", "forceWidth": ITEM_WIDTH, "forceHeight": ITEM_HEIGHT, "children": [
        builders.panel("tool_background", 0, 0, ITEM_WIDTH, ITEM_HEIGHT, theme.PAPER),
        {"type": "image", "name": "tool_icon", "x": (ITEM_WIDTH - 72) / 2, "y": 6, "forceWidth": 72,
         "forceHeight": 72},
        builders.text("tool_amount", "", 4, 96, ITEM_WIDTH - 8, theme.SMALL_SIZE, theme.INK),
    ]}


def inventory_hud() -> dict:
    """The strip of carried items, its right end a little left of the robot-change buttons. It only shows: the list's
    window reaches a strip's width right of its first cell, over the robot-change arrows, so the strip takes no taps
    and those on the arrows reach them."""
    width = INVENTORY_STRIP * INVENTORY_CELL
    right = play_hud.EDGE + play_hud.SIDE + theme.SPACE_L
    return {"name": "inventory_hud", "children": [
        builders.container("inventory_strip", 0, 0, [
            builders.item_list("inventory_item_list", width - INVENTORY_CELL, 0, width, INVENTORY_CELL,
                               "InventoryHudItemRenderer", horizontal=True, padding=0),
        ], forceWidth=width, forceHeight=INVENTORY_CELL, rightDock=-right, bottomDock=-(PANEL_HEIGHT + 120),
            touchable=False),
    ]}


def inventory_item() -> dict:
    return {"name": "inventory_hud_item", "forceWidth": INVENTORY_CELL, "forceHeight": INVENTORY_CELL, "children": [
        builders.panel("inventory_item_background", 4, 4, INVENTORY_CELL - 8, INVENTORY_CELL - 8, theme.PAPER),
        {"type": "image", "name": "item_icon", "x": 10, "y": 10, "forceWidth": INVENTORY_CELL - 20,
         "forceHeight": INVENTORY_CELL - 20},
    ]}


def layouts() -> dict:
    return {
        "social_items_hud_json_sprite": social_items_hud(),
        "social_items_category_item_renderer_json_sprite": category_item(),
        "social_items_item_renderer_json_sprite": social_item(),
        "pets_item_renderer_json_sprite": pet_item(),
        "mining_tools_backpack_item_renderer_json_sprite": mining_tool_item(),
        "inventory_hud_json_sprite": inventory_hud(),
        "inventory_hud_renderer_json_sprite": inventory_item(),
    }


# The panel shows whole from its first frame: its icons and its cells' textures load with it.
DEPENDENCIES = {
    "social_items_hud_json_sprite": [*builders.textures_of(social_items_hud(), category_item(), social_item(),
                                                            pet_item())],
    "inventory_hud_json_sprite": ["inventory_hud_renderer_json_sprite", *builders.textures_of(inventory_item())],
}
