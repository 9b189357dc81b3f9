"""The editors' popups and widgets: the leave question, the tools grid and its cell, a tool's description, the
picture that the photo mode took, the item bar, the colour picker, the change buttons' row, and the robot's skill
slots with the choice of a skill."""
from compiler.interface import builders, theme
from compiler.interface import play_hud as hud

BAND = theme.POPUP_TITLE_HEIGHT
TOOL_CELL = 106
TOOL_ICON = 64
# A row of the tools grid holds the most tools that one editor shows of a kind (the world editor's eight), so that
# none hides past the right edge.
TOOLS_PER_ROW = 8
BAR_CELL = 96


def _body_top() -> float:
    return BAND + theme.SPACE_M


def quit_confirmation() -> dict:
    width, height = 600, 420
    art = 150
    button_y = height - 2 * theme.SPACE_M - theme.BUTTON_HEIGHT
    content = [
        builders.image("sunrays", "big_asset.sunrays_asset", (width - 2 * theme.SPACE_M - art * 1.6) / 2,
                       theme.SPACE_S, art * 1.6, art),
        builders.image("explosion_icon", "big_asset.explosion_icon", (width - 2 * theme.SPACE_M - art) / 2,
                       theme.SPACE_S, art, art),
        builders.text("message_text", "KT_EDITOR_QUIT_TEXT", theme.SPACE_L, art + theme.SPACE_S,
                      width - 2 * theme.SPACE_M - 2 * theme.SPACE_L, lines=2),
    ]
    footer = builders.button_row([("exit_button", "KT_EDITOR_LEAVE", "cancel", "lobby_door_icon"),
                                  ("save_button", "KT_EDITOR_SAVE", "confirm", "confirm_icon")], button_y, width)
    return builders.popup_frame("editor_base_quit_confirmation_popup", width, height, "KT_EDITOR_QUIT_TITLE",
                                content, theme.SUN_DEEP, footer=footer)


def tools_popup() -> dict:
    pad = theme.SPACE_S
    list_width = TOOLS_PER_ROW * (TOOL_CELL + pad)
    width = list_width + 4 * theme.SPACE_M
    row_height = TOOL_CELL + pad
    title_gap = 36
    rows_height = theme.SPACE_S + 3 * (row_height + title_gap)
    height = BAND + rows_height + 2 * theme.SPACE_M
    content = []
    for index, (key, colour) in enumerate((("KT_EDITOR_TOOLS_EASY", theme.GRASS_DEEP),
                                           ("KT_EDITOR_TOOLS_MEDIUM", theme.SKY_DEEP),
                                           ("KT_EDITOR_TOOLS_VIP", theme.GOLD_DEEP))):
        top = theme.SPACE_S + index * (row_height + title_gap)
        content.append(builders.text(f"category_0{index + 1}_title", key, theme.SPACE_L, top, 300, theme.BODY_SIZE,
                                     colour, align="left", font=theme.BODY_BOLD_FONT))
        content.append(builders.item_list(f"category_0{index + 1}_item_list", theme.SPACE_M, top + 30, list_width,
                                          row_height, "EditorToolsPopupItemRenderer", horizontal=True, padding=pad))
    return builders.popup_frame("editor_tools_popup", width, height, "KT_EDITOR_TOOLS", content, theme.SKY)


def tools_popup_item() -> dict:
    size = TOOL_CELL
    return {"name": "editor_tools_popup_item", "forceWidth": size, "forceHeight": size, "children": [
        builders.panel("cell_background", 0, 0, size, size, theme.SKY_LIGHT),
        builders.image("tool_icon", "editor_tool.tool_add_icon", (size - TOOL_ICON) / 2, theme.SPACE_S, TOOL_ICON,
                       TOOL_ICON),
        builders.text("tool_name", "", theme.SPACE_XS, TOOL_ICON + theme.SPACE_S, size - 2 * theme.SPACE_XS,
                      theme.BODY_SIZE - 4, theme.INK, font=theme.BODY_BOLD_FONT),
        builders.panel("hot_key_background", size - 34, theme.SPACE_XS, 30, 30, theme.INK, "flat_background_19"),
        builders.text("hot_key_text", "", size - 34, theme.SPACE_XS + 2, 30, theme.BODY_SIZE - 4, theme.WHITE),
        builders.image("lock_icon", "lock_icon", theme.SPACE_XS, theme.SPACE_XS, 36, 36),
    ]}


def tool_description_popup() -> dict:
    width, height = 640, 520
    preview_w, preview_h = 360, 220
    left = (width - 2 * theme.SPACE_M - preview_w) / 2
    content = [
        builders.button("preview_button", "", left, theme.SPACE_M, preview_w, preview_h, role="neutral"),
        # The tool's large picture, loaded when the popup knows its tool.
        builders.image("preview_icon", "editor_tool.tool_add_icon_big", left + (preview_w - 160) / 2,
                       theme.SPACE_M + 20, 160, 160) | {"gameContent": True},
        builders.image("preview_play_icon", "arrow_right_icon", left + preview_w - 72, theme.SPACE_M + preview_h - 72,
                       56, 56),
        builders.text("description_text", "", theme.SPACE_L, preview_h + 2 * theme.SPACE_M,
                      width - 2 * theme.SPACE_M - 2 * theme.SPACE_L, lines=3),
    ]
    frame = builders.popup_frame("editor_base_tool_description_popup", width, height, "", content, theme.GRAPE)
    # The code writes the tool's name into the band's heading.
    for child in frame["children"]:
        if child.get("name") == "editor_base_tool_description_popup_title":
            child["name"] = "title_text"
    return frame


def picture_update_popup() -> dict:
    width, height = 820, 520
    picture = 360
    right = theme.SPACE_L + picture + theme.SPACE_L
    button_width = width - 2 * theme.SPACE_M - right - theme.SPACE_L
    content = [
        builders.panel("snapshot_alpha_underlay", theme.SPACE_L, theme.SPACE_L, picture, picture, theme.CREAM_DEEP),
        builders.image("left_snapshot", "empty_background", theme.SPACE_L, theme.SPACE_L, picture, picture),
        builders.panel("left_foreground", theme.SPACE_L, theme.SPACE_L, picture, picture, theme.WHITE),
        # The hidden buttons leave no gap: the popup lays the list out again once it knows which it shows.
        {"type": "list", "name": "actions_list", "x": right, "y": theme.SPACE_L, "horizontal": False,
         "padding": theme.SPACE_M, "children": [
             builders.button("save_content_snapshot_button", "KT_SNAPSHOT_WORLD", 0, 0, button_width,
                             role="confirm", icon="confirm_icon"),
             builders.button("share_content_snapshot", "KT_EDITOR_SHARE", 0, 0, button_width, role="primary",
                             icon="invite_icon"),
             builders.button("cancel_snapshot_button", "KT_CANCEL", 0, 0, button_width, role="cancel",
                             icon="close_icon"),
         ]},
    ]
    frame = builders.popup_frame("editor_picture_update_popup", width, height, "KT_EDITOR_PICTURE_TITLE", content,
                                 theme.SKY, close_button=False)
    for child in frame["children"]:
        if child.get("name") == "editor_picture_update_popup_title":
            child["name"] = "popup_title"
    return frame


SUGGESTION_PICTURE = 240


def snapshot_suggestion_popup() -> dict:
    """Three pictures of the content from suggested camera places, side by side; a tap on one chooses it."""
    count = 3
    gap = theme.SPACE_L
    picture = SUGGESTION_PICTURE
    width = count * picture + (count + 1) * gap + 2 * theme.SPACE_M
    height = BAND + picture + 2 * gap + 2 * theme.SPACE_M
    content = []
    for index in range(count):
        left = gap + index * (picture + gap)
        content.append(builders.button(f"suggestion_button_{index}", "", left, gap, picture, picture, role="neutral"))
        content.append(builders.image(f"suggestion_image_{index}", "empty_background", left + theme.SPACE_S,
                                      gap + theme.SPACE_S, picture - 2 * theme.SPACE_S, picture - 2 * theme.SPACE_S))
    return builders.popup_frame("editor_snapshot_suggestion_popup", width, height, "KT_EDITOR_SUGGESTIONS_TITLE",
                                content, theme.SKY)


def item_selector() -> dict:
    cells = 8
    width = cells * (BAR_CELL + theme.SPACE_S) + 2 * theme.SPACE_M + BAR_CELL
    height = BAR_CELL + 2 * theme.SPACE_M
    return {"name": "editor_base_item_selector", "forceWidth": width, "forceHeight": height,
            "bottomDock": theme.SPACE_S, "children": [
                builders.shadow("bar_shadow", 0, 0, width, height),
                builders.panel("background", 0, 0, width, height, theme.SKY_DEEP, "flat_background_19"),
                builders.icon_button("shop_button", "editor_tool.tool_add_icon", theme.SPACE_M, theme.SPACE_M, BAR_CELL, "confirm"),
                builders.item_list("item_list", 2 * theme.SPACE_M + BAR_CELL, theme.SPACE_M,
                                   cells * (BAR_CELL + theme.SPACE_S), BAR_CELL, "EditorBaseItemSelectorItemRenderer",
                                   horizontal=True),
            ]}


BAR_PREVIEW = 72
BAR_SELECTED_RISE = 6
BAR_BADGE = 28
BAR_COUNTER_HEIGHT = 26


def item_selector_item() -> dict:
    """A cell of the item bar: the preview over a pale tile, raised and framed while selected, with the gameplay
    badge in its upper left, the palette badge of a colourable selected item in its upper right, and the count of
    world items still allowed along its foot."""
    centre = BAR_CELL / 2
    half = BAR_PREVIEW / 2
    counter_y = BAR_CELL - BAR_COUNTER_HEIGHT - theme.SPACE_XS
    return {"name": "editor_base_item_selector_item", "forceWidth": BAR_CELL, "forceHeight": BAR_CELL, "children": [
        builders.panel("cell_background", 0, 0, BAR_CELL, BAR_CELL, theme.SKY_LIGHT, "flat_background_18"),
        # The container turns about its middle, so the pop of a new entry grows from there; its pivot is also the
        # height it rises to while selected.
        builders.container("image_container", centre, centre, [
            {"type": "image", "name": "preview_image", "gameContent": True, "x": 0, "y": 0,
             "forceWidth": BAR_PREVIEW, "forceHeight": BAR_PREVIEW},
            {"type": "fake-cube", "name": "fake_cube", "x": 0, "y": 0, "size": BAR_PREVIEW},
            {"type": "render-to-texture-image", "name": "render_to_texture_image",
             "image": {"type": "image", "name": "render_to_texture_image_picture", "x": 0, "y": 0,
                       "forceWidth": BAR_PREVIEW, "forceHeight": BAR_PREVIEW}},
        ], pivotX=half, pivotY=centre - BAR_SELECTED_RISE, touchable=False),
        {"type": "image", "name": "gameplay_image", "gameContent": True, "x": theme.SPACE_XS, "y": theme.SPACE_XS,
         "forceWidth": BAR_BADGE, "forceHeight": BAR_BADGE, "touchable": False},
        builders.image("color_picker_image", "palette_icon", BAR_CELL - BAR_BADGE - theme.SPACE_XS, theme.SPACE_XS,
                       BAR_BADGE, BAR_BADGE) | {"touchable": False},
        builders.panel("selector_image", 0, 0, BAR_CELL, BAR_CELL, theme.GOLD, "flat_background_frame_18")
        | {"touchable": False},
        builders.panel("limit_counter_background", theme.SPACE_S, counter_y, BAR_CELL - 2 * theme.SPACE_S,
                       BAR_COUNTER_HEIGHT, theme.SKY, "flat_background_19") | {"touchable": False},
        builders.panel("limit_counter_background_frame", theme.SPACE_S, counter_y, BAR_CELL - 2 * theme.SPACE_S,
                       BAR_COUNTER_HEIGHT, theme.WHITE, "flat_background_frame_19") | {"touchable": False},
        builders.heading("limit_counter", "", theme.SPACE_XS, counter_y + 1, BAR_CELL - 2 * theme.SPACE_XS,
                         theme.SMALL_SIZE) | {"touchable": False},
        builders.text("debug_name", "", 0, BAR_CELL - theme.SMALL_SIZE - theme.SPACE_XS, BAR_CELL, theme.SMALL_SIZE)
        | {"visible": False, "touchable": False},
    ]}


NAME_TAG_WIDTH = 220
NAME_TAG_HEIGHT = 44


def item_name_tooltip() -> dict:
    """The name tag over a placed world item: a small panel standing above its anchor, which the code centres."""
    top = -NAME_TAG_HEIGHT - theme.SPACE_S
    return {"name": "editor_item_name_tooltip", "forceWidth": NAME_TAG_WIDTH, "forceHeight": NAME_TAG_HEIGHT,
            "children": [
                builders.shadow("item_name_shadow", 0, top, NAME_TAG_WIDTH, NAME_TAG_HEIGHT),
                builders.panel("item_name_background", 0, top, NAME_TAG_WIDTH, NAME_TAG_HEIGHT, theme.GRAPE),
                builders.text("item_name", "", theme.SPACE_M, top + (NAME_TAG_HEIGHT - 28) / 2 - 2,
                              NAME_TAG_WIDTH - 2 * theme.SPACE_M, theme.BODY_SIZE, theme.WHITE,
                              font=theme.BODY_BOLD_FONT, outline=True) | {"touchable": False},
            ]}


COLOR_TABS = 6
COLOR_TAB_WIDTH = 96
COLOR_TAB_HEIGHT = 52
COLOR_SWATCH = 72
COLOR_COLUMNS = 6
COLOR_CHIP_INSET = 10


def _colour_chip(name: str, width: float, height: float) -> dict:
    """The white face of a tab or swatch that the picker tints with the colour it stands for."""
    return builders.panel(name, COLOR_CHIP_INSET, COLOR_CHIP_INSET - 2, width - 2 * COLOR_CHIP_INSET,
                          height - 2 * COLOR_CHIP_INSET, theme.WHITE) | {"touchable": False}


def color_picker_popup() -> dict:
    """The palette's groups as tabs along the top, each showing its main colour, over the group's 24 swatches."""
    width, height = 700, 560
    tab_step = COLOR_TAB_WIDTH + theme.SPACE_S
    tabs = []
    for index in range(COLOR_TABS):
        tab = builders.button(f"tab_button_{index}", "", index * tab_step, 0, COLOR_TAB_WIDTH, COLOR_TAB_HEIGHT,
                              role="neutral", style="a_2")
        tab["children"] = [_colour_chip(f"tab_button_{index}_color", COLOR_TAB_WIDTH, COLOR_TAB_HEIGHT)]
        tabs.append(tab)
    tabs_width = COLOR_TABS * tab_step - theme.SPACE_S
    content = [builders.container("tabs_list", (width - 2 * theme.SPACE_M - tabs_width) / 2, theme.SPACE_S, tabs)]
    swatches = []
    for index in range(24):
        row, column = divmod(index, COLOR_COLUMNS)
        swatch = builders.button(f"swatch_{index}", "", column * (COLOR_SWATCH + theme.SPACE_M),
                                 row * (COLOR_SWATCH + theme.SPACE_M), COLOR_SWATCH, COLOR_SWATCH, role="neutral",
                                 style="a_5")
        swatch["children"] = [_colour_chip(f"swatch_{index}_color", COLOR_SWATCH, COLOR_SWATCH)]
        swatches.append(swatch)
    swatches_width = COLOR_COLUMNS * (COLOR_SWATCH + theme.SPACE_M) - theme.SPACE_M
    content.append(builders.container("swatches_container", (width - 2 * theme.SPACE_M - swatches_width) / 2,
                                      COLOR_TAB_HEIGHT + theme.SPACE_L, swatches))
    return builders.popup_frame("color_picker_popup", width, height, "KT_EDITOR_COLOURS", content, theme.PINK)


def change_actions_displayer() -> dict:
    size = hud.SIDE
    names = [("change_color_button", "palette_icon", "warm"), ("change_shape_button", "size_icon_01", "primary"),
             ("change_rotate_x_button", "arrow_right_icon", "primary"),
             ("change_rotate_y_button", "arrow_right_icon", "primary"),
             ("change_confirm_button", "confirm_icon", "confirm"), ("change_cancel_button", "close_icon", "cancel"),
             ("copy_button", "editor_tool.tool_area_selection_icon", "primary"), ("delete_button", "close_icon", "cancel"),
             ("cut_button", "editor_tool.tool_remove_icon", "warm")]
    buttons = [hud.round_button(name, icon, index * (size + theme.SPACE_S), 0, size, role)
               for index, (name, icon, role) in enumerate(names)]
    return {"name": "change_actions_displayer", "children": [
        builders.container("change_voxel_ui", 0, 0, buttons, visible=False)]}


SLOT_CELL_WIDTH = 150
SLOT_CELL_HEIGHT = 190
SLOT_PICTURE = 96
SLOTS_SHOWN = 4
SKILL_ROW_WIDTH = 340
SKILL_ROW_HEIGHT = 84
SKILL_ROW_PICTURE = 64


def passive_skills_popup() -> dict:
    """The robot's skill slots in a row; a free slot opens the choice of a skill for it."""
    width = SLOTS_SHOWN * (SLOT_CELL_WIDTH + theme.SPACE_S) + 3 * theme.SPACE_M
    # The list is as tall as a cell and its button's lower edge.
    list_height = SLOT_CELL_HEIGHT + theme.SPACE_M
    height = BAND + list_height + 3 * theme.SPACE_L
    content = [
        builders.item_list("passive_skills_in_use_list", theme.SPACE_M, theme.SPACE_L,
                           width - 3 * theme.SPACE_M, list_height, "VehicleCreatorPassiveSkillInUseItemRenderer",
                           horizontal=True),
    ]
    return builders.popup_frame("vehicle_creator_passive_skills_popup", width, height, "KT_PASSIVE_SKILLS_TITLE",
                                content, theme.GRAPE)


def passive_skill_slot() -> dict:
    """One slot: the skill in it with its name, a plus on a free slot, a lock on a slot of a higher level."""
    width, height = SLOT_CELL_WIDTH, SLOT_CELL_HEIGHT
    picture_x = (width - SLOT_PICTURE) / 2
    return {"name": "vehicle_creator_in_use_skills_item_renderer", "forceWidth": width, "forceHeight": height,
            "children": [
                builders.button("empty_slot_button", "", 0, 0, width, height, role="neutral"),
                builders.image("skill_image", "empty_background", picture_x, theme.SPACE_M, SLOT_PICTURE,
                               SLOT_PICTURE),
                builders.image("empty_slot_icon", "plus_icon", (width - 56) / 2, theme.SPACE_M + 20, 56, 56),
                builders.image("lock_icon", "lock_icon", (width - 56) / 2, theme.SPACE_M + 20, 56, 56),
                builders.text("skill_name", "KT_PASSIVE_SKILLS_EMPTY_SLOT", theme.SPACE_XS,
                              SLOT_PICTURE + 2 * theme.SPACE_M, width - 2 * theme.SPACE_XS, theme.BODY_SIZE - 2,
                              theme.INK, font=theme.BODY_BOLD_FONT, lines=2),
            ]}


def passive_skills_selector_popup() -> dict:
    """The skills on offer in a list, the chosen one's picture and description beside it, and Use."""
    width, height = 860, 560
    list_height = height - BAND - 2 * theme.SPACE_L
    detail_x = theme.SPACE_M + SKILL_ROW_WIDTH + theme.SPACE_XL
    detail_width = width - 2 * theme.SPACE_M - detail_x - theme.SPACE_L
    picture = 160
    content = [
        builders.item_list("item_list", theme.SPACE_M, theme.SPACE_M, SKILL_ROW_WIDTH + theme.SPACE_S, list_height,
                           "VehicleCreatorPassiveSkillsItemRenderer"),
        builders.scroll_bar("scroll_bar", theme.SPACE_M + SKILL_ROW_WIDTH + 2 * theme.SPACE_S, theme.SPACE_M,
                            list_height, 12),
        builders.panel("selected_background", detail_x - theme.SPACE_M, theme.SPACE_M, detail_width + 2 * theme.SPACE_M,
                       list_height, theme.CREAM),
        builders.image("selected_image", "empty_background", detail_x + (detail_width - picture) / 2,
                       2 * theme.SPACE_M, picture, picture) | {"gameContent": True},
        builders.text("selected_title", "", detail_x, picture + 3 * theme.SPACE_M, detail_width,
                      theme.HEADING_SIZE - 4, theme.INK, font=theme.BODY_BOLD_FONT),
        builders.text("selected_description", "", detail_x, picture + 4 * theme.SPACE_M + 30, detail_width,
                      theme.BODY_SIZE, theme.INK, lines=4),
        builders.button("use_button", "KT_USE", detail_x + (detail_width - 220) / 2,
                        list_height - theme.BUTTON_HEIGHT, 220, role="confirm", icon="confirm_icon"),
    ]
    frame = builders.popup_frame("vehicle_creator_passive_skills_selector_popup", width, height, "", content,
                                 theme.GRAPE)
    # The code writes the slot's title into the band's heading.
    for child in frame["children"]:
        if child.get("name") == "vehicle_creator_passive_skills_selector_popup_title":
            child["name"] = "panel_title"
    return frame


def passive_skill_row() -> dict:
    """One skill on offer: its picture and name; a frame while it is chosen, a tick while a slot holds it."""
    width, height = SKILL_ROW_WIDTH, SKILL_ROW_HEIGHT
    inset = (height - SKILL_ROW_PICTURE) / 2
    return {"name": "vehicle_creator_passive_skills_item_renderer", "forceWidth": width, "forceHeight": height,
            "children": [
                builders.panel("row_background", 0, 0, width, height, theme.SKY_LIGHT),
                builders.panel("selected_frame", 0, 0, width, height, theme.SUN, "flat_background_19")
                | {"visible": False},
                builders.image("skill_image", "empty_background", inset, inset, SKILL_ROW_PICTURE,
                               SKILL_ROW_PICTURE),
                builders.text("skill_name", "", SKILL_ROW_PICTURE + 2 * inset, (height - 30) / 2,
                              width - SKILL_ROW_PICTURE - 3 * inset - 40, theme.BODY_SIZE, theme.INK,
                              align="left", font=theme.BODY_BOLD_FONT),
                builders.image("in_use_icon", "confirm_icon", width - 44, (height - 32) / 2, 32, 32)
                | {"visible": False},
            ]}


def layouts() -> dict:
    return {
        "editor_base_quit_confirmation_popup_json_sprite": quit_confirmation(),
        "editor_tools_popup_json_sprite": tools_popup(),
        "editor_tools_popup_item_json_sprite": tools_popup_item(),
        "editor_base_tool_description_popup_json_sprite": tool_description_popup(),
        "editor_picture_update_popup_json_sprite": picture_update_popup(),
        "editor_snapshot_suggestion_popup_json_sprite": snapshot_suggestion_popup(),
        "editor_base_item_selector_json_sprite": item_selector(),
        "editor_base_item_selector_item_json_sprite": item_selector_item(),
        "editor_item_name_tooltip_json_sprite": item_name_tooltip(),
        # The world editor's bar is the editors' bar; on phones and tablets too.
        "arena_creator_base_item_selector_json_sprite": item_selector(),
        "arena_creator_item_selector_json_sprite": item_selector(),
        "prefab_creator_item_selector_json_sprite": item_selector(),
        "color_picker_popup_json_sprite": color_picker_popup(),
        "change_actions_displayer_json_sprite": change_actions_displayer(),
        "vehicle_creator_passive_skills_popup_json_sprite": passive_skills_popup(),
        "vehicle_creator_in_use_skills_item_renderer_json_sprite": passive_skill_slot(),
        "vehicle_creator_passive_skills_selector_popup_json_sprite": passive_skills_selector_popup(),
        "vehicle_creator_passive_skills_item_renderer_json_sprite": passive_skill_row(),
    }


# The bars build their cells as they fill, so the cell's layout and pictures come with them.
_BAR_CELL_NEEDS = ["editor_base_item_selector_item_json_sprite", *builders.textures_of(item_selector_item())]
DEPENDENCIES = {name: _BAR_CELL_NEEDS for name in (
    "editor_base_item_selector_json_sprite", "arena_creator_base_item_selector_json_sprite",
    "arena_creator_item_selector_json_sprite", "prefab_creator_item_selector_json_sprite")}
