"""The collectibles screen: a band of tabs over one panel a tab (trading collectibles for materials, crafting, the
mine's upgrades and its tools), the player's balances in the corner, and the cells of each tab. The screen fills the
stage below the activity bar; its patch stretches it over the stage when the bar is hidden, as in the mine."""
from compiler.interface import builders, theme

WIDTH = 1024
FULL_HEIGHT = 768
BAR_HEIGHT = 84
HEIGHT = FULL_HEIGHT - BAR_HEIGHT
TOP = 96
TAB_WIDTH = 210
TAB_GAP = 12
BODY_Y = TOP + theme.SPACE_M
LEGEND_SIZE = theme.BODY_SIZE

COLLECTIBLE_CELL = "CollectiblesItemRenderer"
MATERIAL_CELL = "CraftingMaterialItemRenderer"
CRAFTING_CELL = "CraftingItemRenderer"
UPGRADING_CELL = "UpgradingItemRenderer"

KIND_WIDTH = 176
KIND_HEIGHT = 288
MATERIAL_WIDTH = 136
MATERIAL_HEIGHT = 112
MATERIAL_COLUMNS = 5
MACHINE = 184
RECIPE_WIDTH = 296
RECIPE_HEIGHT = 392
STEP_WIDTH = 176
STEP_HEIGHT = 212
PICTURE = 96
INGREDIENT = 48

NO_ACTIVITY_BAR_PATCH = "collectibles_base_screen_json_sprite_no_activity_bar_patch"
UNSUFFIXED = (NO_ACTIVITY_BAR_PATCH,)


def _list_width(cell_width: float, count: int) -> float:
    return count * (cell_width + theme.SPACE_S)


def _legend(name: str, key: str, y: float) -> dict:
    return builders.text(name, key, theme.SPACE_L, y, WIDTH - 2 * theme.SPACE_L, LEGEND_SIZE, theme.INK,
                         font=theme.BODY_BOLD_FONT)


def _empty_legend(container: str, key: str, y: float) -> dict:
    return builders.text(f"{container}_empty_legend", key, theme.SPACE_XL, y, WIDTH - 2 * theme.SPACE_XL,
                         theme.BODY_SIZE, theme.INK_SOFT, lines=2) | {"visible": False}


def _centred_list(name: str, y: float, cell_width: float, cell_height: float, count: int, renderer: str) -> dict:
    width = _list_width(cell_width, count)
    return builders.item_list(name, (WIDTH - width) / 2, y, width, cell_height + theme.SPACE_S, renderer,
                              horizontal=True)


def _tab(name: str, key: str, icon: str) -> dict:
    tab = builders.button(name, key, 0, 0, TAB_WIDTH, role="primary", icon=icon)
    tab["selectable"] = True
    tab["lockAtSelected"] = False
    return tab


def _balances() -> list:
    def amount(prefix: str, icon: str, y: float) -> list:
        return [
            builders.panel(f"{prefix}_background", 0, y, 150, 40, theme.SKY_DEEP, "flat_background_19"),
            builders.image(f"{prefix}_icon", icon, 4, y + 4, 32, 32),
            builders.heading(f"{prefix}_text", "", 40, y + 4, 104, theme.BODY_SIZE, align="left"),
        ]
    return [
        builders.container("currency_button", theme.SPACE_M, 6,
                           amount("soft_currency", "icon_coin_medium", 0) +
                           amount("hard_currency", "icon_diamond_medium", 44)),
        builders.container("mining_currency_button", theme.SPACE_M, 22,
                           amount("mining_currency", "mining_token_icon", 0), visible=False),
    ]


def _collector_machine(y: float) -> dict:
    """The machine that turns collectibles into materials, drawn live from its model beside the materials."""
    return builders.container("collector_machine_container", theme.SPACE_M, y, [
        builders.panel("collector_machine_background", 0, 0, MACHINE, MACHINE, theme.SKY, "flat_background_19")
        | {"alpha": 0.5},
        {"type": "render-to-texture-image", "name": "collector_machine_render_to_texture",
         "image": {"type": "image", "name": "collector_machine_render_to_texture_image", "x": 0, "y": 0,
                   "width": MACHINE, "height": MACHINE, "forceWidth": MACHINE, "forceHeight": MACHINE}},
    ], touchable=False)


def _redeem() -> dict:
    materials_y = 60 + KIND_HEIGHT + theme.SPACE_L
    materials_x = theme.SPACE_M + MACHINE + theme.SPACE_S
    materials_width = _list_width(MATERIAL_WIDTH, MATERIAL_COLUMNS)
    return builders.container("redeem_container", 0, BODY_Y, [
        _legend("redeem_legend", "KT_COLLECTIBLES_REDEEM_LEGEND", 8),
        _centred_list("collectibles_item_list", 52, KIND_WIDTH, KIND_HEIGHT, 5, COLLECTIBLE_CELL),
        _empty_legend("redeem_container", "KT_COLLECTIBLES_REDEEM_NONE", 140),
        _collector_machine(materials_y),
        builders.text("materials_legend", "KT_COLLECTIBLES_MATERIALS", materials_x, materials_y, materials_width,
                      LEGEND_SIZE, theme.INK, font=theme.BODY_BOLD_FONT),
        builders.item_list("crafting_material_item_list", materials_x, materials_y + 40, materials_width,
                           MATERIAL_HEIGHT + theme.SPACE_S, MATERIAL_CELL, horizontal=True),
    ])


def _recipes(container: str, list_name: str, legend: str, empty: str) -> dict:
    return builders.container(container, 0, BODY_Y, [
        _legend(f"{container}_legend", legend, 8),
        _centred_list(list_name, 52, RECIPE_WIDTH, RECIPE_HEIGHT, 3, CRAFTING_CELL),
        _empty_legend(container, empty, 160),
    ])


def _upgrades() -> dict:
    storage_y = 44 + STEP_HEIGHT + theme.SPACE_M
    return builders.container("upgrading_container", 0, BODY_Y, [
        _legend("upgrading_laser_legend", "KT_MINING_UPGRADE_LASER", 4),
        _centred_list("upgrading_item_list_laser", 40, STEP_WIDTH, STEP_HEIGHT, 5, UPGRADING_CELL),
        _legend("upgrading_storage_legend", "KT_MINING_UPGRADE_STORAGE", storage_y),
        _centred_list("upgrading_item_list_storage", storage_y + 36, STEP_WIDTH, STEP_HEIGHT, 5, UPGRADING_CELL),
    ])


def base_screen() -> dict:
    tabs = {"type": "list", "name": "categories_tab_list_container", "x": 0, "y": (TOP - theme.BUTTON_HEIGHT) / 2,
            "padding": TAB_GAP, "children": [
                _tab("redeem_button", "KT_COLLECTIBLES_TAB_REDEEM", "collectible.preview.collectible_star"),
                _tab("craft_button", "KT_COLLECTIBLES_TAB_CRAFT", "tooltip_icon_craft"),
                _tab("upgrading_button", "KT_COLLECTIBLES_TAB_UPGRADES", "mining.preview.laser_2"),
                _tab("tool_button", "KT_COLLECTIBLES_TAB_TOOLS", "social_item.preview.dynamite"),
            ]}
    # The screen is as wide as the reference stage and stands in the middle of a wider one; its backdrop and its band
    # of tabs reach a reference width out on both sides, so that a wide stage shows them from edge to edge.
    children = [
        {"type": "quad", "name": "collectibles_backdrop", "x": -WIDTH, "width": 3 * WIDTH, "height": HEIGHT,
         "color": theme.hex_colour(theme.SKY_LIGHT)},
        builders.panel("collectibles_top_band", -WIDTH, -16, 3 * WIDTH, TOP + 16, theme.SKY, "flat_background_19"),
        tabs,
        builders.icon_button("close_button", "close_icon", WIDTH - 76, (TOP - 60) / 2, 60, "cancel"),
        _redeem(),
        _recipes("crafting_container", "crafting_item_list", "KT_CRAFTING_LEGEND", "KT_CRAFTING_NONE"),
        _recipes("tools_container", "tools_item_list", "KT_MINING_TOOLS_LEGEND", "KT_MINING_TOOLS_NONE"),
        _upgrades(),
    ] + _balances()
    return {"name": "collectibles_base_screen", "forceWidth": WIDTH, "forceHeight": HEIGHT, "children": children}


def no_activity_bar_patch() -> dict:
    """With the bar hidden the screen takes the whole stage; the tabs keep their place at its top."""
    return {"forceHeight": FULL_HEIGHT, "collectibles_backdrop": {"height": FULL_HEIGHT}}


def _card(width: float, height: float) -> list:
    return [builders.shadow("cell_shadow", 0, 0, width, height),
            builders.panel("cell_background", 0, 0, width, height, theme.PAPER)]


def _picture(name: str, x: float, y: float, size: float) -> dict:
    return {"type": "image", "name": name, "gameContent": True, "x": x, "y": y, "forceWidth": size,
            "forceHeight": size}


def collectible_cell() -> dict:
    """A kind of collectible: its picture, how much of a batch is held, the material a batch gives and the button."""
    width, inner = KIND_WIDTH, KIND_WIDTH - 2 * theme.SPACE_S
    bar_y = 152
    return {"name": "collectibles_item", "forceWidth": width, "forceHeight": KIND_HEIGHT, "children": _card(
        width, KIND_HEIGHT) + [
        builders.panel("collectible_image_background", theme.SPACE_S, theme.SPACE_S, inner, 104, theme.SKY_LIGHT,
                       "flat_background_11"),
        _picture("collectible_image", (width - PICTURE) / 2, 12, PICTURE),
        builders.text("collectible_name", "", 6, 116, width - 12, theme.SMALL_SIZE, theme.INK,
                      font=theme.BODY_BOLD_FONT),
        builders.panel("collectible_progress_track", theme.SPACE_M, bar_y, width - 2 * theme.SPACE_M, 24,
                       theme.CREAM_DEEP, "flat_background_11"),
        builders.panel("collectible_progress_fill", theme.SPACE_M, bar_y, width - 2 * theme.SPACE_M, 24,
                       theme.GRASS, "flat_background_11"),
        builders.heading("collectible_amount_text", "", theme.SPACE_M, bar_y - 2, width - 2 * theme.SPACE_M,
                         theme.SMALL_SIZE),
        builders.image("redeem_arrow", "arrow_right_icon", 28, 186, 32, 32),
        _picture("reward_image", 76, 180, 44),
        builders.button("redeem_item_button", "KT_COLLECTIBLES_REDEEM_BUTTON", theme.SPACE_S,
                        KIND_HEIGHT - 52 - theme.SPACE_S, inner, 52, role="confirm", size=theme.BODY_SIZE + 2),
    ]}


def material_cell() -> dict:
    """A crafting material held: its picture, its name and the amount."""
    width = MATERIAL_WIDTH
    return {"name": "crafting_material_item", "forceWidth": width, "forceHeight": MATERIAL_HEIGHT,
            "children": _card(width, MATERIAL_HEIGHT) + [
                _picture("material_image", 8, 8, 56),
                builders.heading("material_amount_text", "", 68, 20, width - 76, theme.BODY_SIZE + 4,
                                 colour=theme.SKY_DEEP, align="left") | {"nativeOutline": False},
                builders.text("material_name", "", 6, 74, width - 12, theme.SMALL_SIZE - 2, theme.INK_SOFT,
                              lines=1),
            ]}


def _ingredient(slot: int, x: float, y: float) -> dict:
    prefix = f"ingredient_0{slot}"
    return builders.container(f"{prefix}_container", x, y, [
        builders.panel(f"{prefix}_background", 0, 0, 128, INGREDIENT + 8, theme.CREAM, "flat_background_11"),
        _picture(f"{prefix}_image", 4, 4, INGREDIENT),
        builders.text(f"{prefix}_text", "", INGREDIENT + 8, (INGREDIENT + 8 - 27) / 2, 128 - INGREDIENT - 12,
                      theme.SMALL_SIZE + 2, theme.INK, align="left", font=theme.BODY_BOLD_FONT),
    ])


def crafting_cell() -> dict:
    """A recipe: the picture of what it makes and how many, its name, its ingredients two by two and the button."""
    width = RECIPE_WIDTH
    picture = 120
    ingredients_y = 190
    return {"name": "crafting_item", "forceWidth": width, "forceHeight": RECIPE_HEIGHT, "children": _card(
        width, RECIPE_HEIGHT) + [
        builders.panel("recipe_image_background", theme.SPACE_S, theme.SPACE_S, width - 2 * theme.SPACE_S,
                       picture + 12, theme.SKY_LIGHT, "flat_background_11"),
        _picture("recipe_image", (width - picture) / 2, 14, picture),
        builders.heading("recipe_amount_text", "", width - 96, 104, 80, theme.HEADING_SIZE, align="right"),
        builders.text("recipe_name", "", 8, 146, width - 16, theme.BODY_SIZE, theme.INK, font=theme.BODY_BOLD_FONT),
        _ingredient(1, 12, ingredients_y),
        _ingredient(2, width - 140, ingredients_y),
        _ingredient(3, 12, ingredients_y + INGREDIENT + 16),
        _ingredient(4, width - 140, ingredients_y + INGREDIENT + 16),
        builders.button("craft_item_button", "KT_CRAFTING_BUTTON", (width - 200) / 2, RECIPE_HEIGHT - 64 - 12, 200,
                        role="confirm", icon="tooltip_icon_craft"),
    ]}


def upgrading_cell() -> dict:
    """A step of the laser or the storage: its colour, picture, name and gain, then its state: in use, passed, its
    price, or the depth it waits for. The next step for sale stands in a golden frame."""
    width = STEP_WIDTH
    state_y = 164
    state_width = width - 2 * theme.SPACE_S
    return {"name": "upgrading_item", "forceWidth": width, "forceHeight": STEP_HEIGHT, "children": [
        builders.shadow("cell_shadow", 0, 0, width, STEP_HEIGHT),
        builders.panel("next_mark", -6, -6, width + 12, STEP_HEIGHT + 12, theme.SUN) | {"visible": False},
        builders.panel("cell_background", 0, 0, width, STEP_HEIGHT, theme.PAPER),
        builders.panel("upgrade_image_background", theme.SPACE_S, theme.SPACE_S, width - 2 * theme.SPACE_S, 104,
                       theme.SKY_LIGHT, "flat_background_11"),
        builders.panel("upgrade_colour_band", theme.SPACE_M, 100, width - 2 * theme.SPACE_M, 10, theme.WHITE,
                       "flat_background_11"),
        _picture("upgrade_image", (width - PICTURE) / 2, 12, PICTURE),
        builders.text("upgrade_name", "", 6, 116, width - 12, theme.SMALL_SIZE, theme.INK, font=theme.BODY_BOLD_FONT),
        builders.text("upgrade_value_text", "", 6, 138, width - 12, theme.SMALL_SIZE, theme.INK_SOFT),
        builders.container("in_use_container", theme.SPACE_S, state_y, [
            builders.panel("in_use_background", 0, 0, state_width, 40, theme.GRASS, "flat_background_19"),
            builders.image("in_use_icon", "confirm_icon", 6, 4, 32, 32),
            builders.heading("in_use_text", "KT_MINING_UPGRADE_IN_USE", 40, 6, state_width - 46, theme.SMALL_SIZE + 2,
                             align="left"),
        ], visible=False),
        builders.container("passed_container", theme.SPACE_S, state_y, [
            builders.panel("passed_background", 0, 0, state_width, 40, theme.CREAM_DEEP, "flat_background_19"),
            builders.image("passed_icon", "confirm_icon", (state_width - 32) / 2, 4, 32, 32),
        ], visible=False),
        builders.container("price_container", theme.SPACE_S, state_y, [
            builders.panel("price_background", 0, 0, state_width, 40, theme.CREAM, "flat_background_19"),
            _picture("price_icon", 10, 4, 32),
            builders.text("price_text", "", 48, 6, state_width - 58, theme.BODY_SIZE, theme.INK, align="left",
                          font=theme.BODY_BOLD_FONT),
        ], visible=False),
        builders.container("locked_container", theme.SPACE_S, state_y, [
            builders.panel("locked_background", 0, 0, state_width, 40, theme.INK_SOFT, "flat_background_19"),
            builders.image("locked_icon", "lock_icon", 4, 4, 32, 32),
            builders.heading("locked_text", "", 38, 6, state_width - 42, theme.SMALL_SIZE, align="left"),
        ], visible=False),
    ]}


def layouts() -> dict:
    return {
        "collectibles_base_screen_json_sprite": base_screen(),
        NO_ACTIVITY_BAR_PATCH: no_activity_bar_patch(),
        "collectibles_item_renderer_json_sprite": collectible_cell(),
        "crafting_material_item_renderer_json_sprite": material_cell(),
        "crafting_item_renderer_json_sprite": crafting_cell(),
        "upgrading_item_renderer_json_sprite": upgrading_cell(),
    }


# Each layout loads the drawn art that it names; the pictures of items load themselves into their cells.
DEPENDENCIES = {resource: builders.textures_of(document) for resource, document in layouts().items()}
