"""The content browser: the full-screen popup with its tabs over the rows of cells, one layout a kind of browser
(players' creations, shops, weapons, pet accessories, friends), the rows' view that they share, the tab, the cells of
creations, catalogue items and players, and a recent search. The rows' view holds every row container; the popup
shows as many as the open tab has rows."""
from compiler.interface import builders, theme

WIDTH = 1024
# The browser stands below the activity bar; where there is none, it grows by the bar's height (in code).
HEIGHT = 768 - theme.ACTIVITY_BAR_HEIGHT
TOP = 104
TAB_WIDTH = 150
TAB_HEIGHT = 88
TAB_GAP = 8
MAX_TABS = 6

ROWS_X = 16
ROWS_Y = 8
ROWS_WIDTH = WIDTH - 2 * ROWS_X
ROWS_HEIGHT = HEIGHT - TOP - ROWS_Y - 16
ROW_COUNT = 4
ROW_GAP = 12
ROW_TITLE = 44
ARROW = 44
CELL_WIDTH = 168
CELL_HEIGHT = 172
CELL_GAP = 8
LIST_X = ARROW + 8
LIST_WIDTH = 5 * (CELL_WIDTH + CELL_GAP)
# The cells start a gap below the list's top and keep a gap below them, inside the list's clip, where a chosen
# cell's gold frame reaches past its edges.
LIST_HEIGHT = CELL_HEIGHT + 2 * CELL_GAP
# The row's own scroll bar lies in the margin under its list.
ROW_SCROLL_BAR = 16
ROW_BAR_BOTTOM = 2
ROW_MARGIN = ROW_SCROLL_BAR + ROW_BAR_BOTTOM
ROW_HEIGHT = ROW_TITLE + LIST_HEIGHT + ROW_MARGIN
TWO_ROWS_HEIGHT = ROW_TITLE + 2 * LIST_HEIGHT + ROW_MARGIN
ROW_WIDTH = ROWS_WIDTH - 2 * theme.SPACE_S
ROWS_VIEW = "browser_rows_view_json_sprite"

USER_CONTENT_CELL = "BrowserUserContentItemRenderer"
GAME_CONTENT_CELL = "BrowserGameContentItemRenderer"
FRIENDS_CELL = "BrowserFriendsItemRenderer"
PET_CELL = "BrowserPetItemRenderer"

ROW_COLOURS = (theme.PAPER, 0xF3FAFF)


def _row(key: str, height: float, colour: int, double: bool) -> dict:
    """One row container: its title over a list of cells, which a drag moves as well as the arrows on both sides,
    the bar under the cells that shows how much of the row is in view, and the legend of an empty row."""
    list_node = {"type": "item-list", "name": f"category_list_{key}", "x": LIST_X, "y": ROW_TITLE,
                 "horizontal": True, "padding": CELL_GAP}
    if double:
        list_node["extra_data"] = {"double_height": True}
    arrow_y = ROW_TITLE + (height - ROW_TITLE - ROW_MARGIN - ARROW) / 2
    return builders.container(f"category_container_{key}", 0, 0, [
        builders.panel(f"category_background_{key}", 0, 0, ROW_WIDTH, height, colour, "flat_background_18"),
        {"type": "list", "name": f"category_title_list_{key}", "x": theme.SPACE_M, "y": 6, "horizontal": True,
         "padding": theme.SPACE_S, "children": [
             builders.heading(f"category_title_{key}", "", 0, 0, ROW_WIDTH - 2 * theme.SPACE_M,
                              theme.HEADING_SIZE - 4, colour=theme.SKY_DEEP, align="left") | {"nativeOutline": False},
         ]},
        builders.image(f"category_title_icon_{key}", "empty_background", ROW_WIDTH - 48, 6, 32, 32),
        builders.text(f"category_title_icon_text_{key}", "", ROW_WIDTH - 160, 10, 100, theme.SMALL_SIZE,
                      theme.INK_SOFT, align="right"),
        list_node,
        builders.icon_button(f"category_container_left_arrow_{key}", "arrow_left_icon", 4, arrow_y, ARROW, "primary"),
        builders.icon_button(f"category_container_right_arrow_{key}", "arrow_right_icon", ROW_WIDTH - ARROW - 4,
                             arrow_y, ARROW, "primary"),
        builders.horizontal_scroll_bar(f"scroll_bar_list_{key}", LIST_X, height - ROW_SCROLL_BAR - ROW_BAR_BOTTOM,
                                       LIST_WIDTH, ROW_SCROLL_BAR),
        builders.text(f"category_empty_legend_{key}", "KT_BROWSER_EMPTY", LIST_X, ROW_TITLE + (height - ROW_TITLE) / 2 - 30,
                      LIST_WIDTH, theme.BODY_SIZE, theme.INK_SOFT, lines=2) | {"visible": False},
    ])


def _search_panel() -> dict:
    """The search tab: the field with its buttons, the recent searches, and the results in one row."""
    field_width = 520
    field_x = (ROWS_WIDTH - field_width - 2 * (theme.BUTTON_HEIGHT + theme.SPACE_S)) / 2
    results_y = 120
    children = [
        builders.panel("search_field_background", field_x, 24, field_width, 56, theme.SKY_LIGHT),
        {"type": "input-text", "name": "search_input_text_input", "x": field_x, "y": 24,
         "inputText": {"x": theme.SPACE_S, "y": 12, "width": field_width - 2 * theme.SPACE_S, "height": 32,
                       "numberOfLines": 1, "fontSize": theme.BODY_SIZE, "color": theme.hex_colour(theme.INK),
                       "maxChars": 30},
         "defaultText": builders.text("search_input_default_text", "KT_BROWSER_SEARCH_HINT", theme.SPACE_S, 14,
                                      field_width - 2 * theme.SPACE_S, colour=theme.INK_SOFT, align="left")},
        builders.icon_button("execute_search_button", "search_icon", field_x + field_width + theme.SPACE_S, 20, 64,
                             "confirm"),
        builders.icon_button("clear_search_button", "close_icon", field_x + field_width + 2 * theme.SPACE_S + 64, 20,
                             64, "cancel"),
        builders.container("search_action_latest_search", field_x, 88, [
            builders.text("search_latest_title", "KT_BROWSER_RECENT_SEARCHES", 0, 0, 200, theme.SMALL_SIZE,
                          theme.INK_SOFT, align="left"),
            {"type": "item-list", "name": "search_action_latest_search_list", "x": 208, "y": -4, "width": 560,
             "height": 32, "horizontal": True, "padding": theme.SPACE_S,
             "itemRenderer": "BrowserLatestSearchItemRenderer"},
        ], visible=False),
        builders.panel("search_results_background", 0, results_y, ROWS_WIDTH - 2 * theme.SPACE_S, LIST_HEIGHT * 2 + 24,
                       theme.PAPER, "flat_background_18"),
        {"type": "item-list", "name": "search_action_item_list", "x": LIST_X, "y": results_y + 12,
         "horizontal": True, "padding": CELL_GAP, "snapToPage": True, "extra_data": {"double_height": True}},
        builders.icon_button("search_action_prev_button", "arrow_left_icon", 4, results_y + LIST_HEIGHT - ARROW / 2,
                             ARROW, "primary"),
        builders.icon_button("search_action_next_button", "arrow_right_icon", ROWS_WIDTH - 2 * theme.SPACE_S - ARROW - 4,
                             results_y + LIST_HEIGHT - ARROW / 2, ARROW, "primary"),
        builders.text("search_empty_text", "KT_BROWSER_SEARCH_EMPTY", LIST_X, results_y + LIST_HEIGHT - 16,
                      LIST_WIDTH, theme.BODY_SIZE, theme.INK_SOFT),
        builders.image("search_loading_spinner", "loading_spinner_icon", ROWS_WIDTH / 2 - 32,
                       results_y + LIST_HEIGHT - 32, 64, 64),
    ]
    return builders.container("search_action_clip", theme.SPACE_S, theme.SPACE_S, children, visible=False)


def rows_view() -> dict:
    """The rows of every browser, in the view that carries the browser's flags and the cells' defaults."""
    rows = [_row(str(index + 1), ROW_HEIGHT, ROW_COLOURS[index % 2], False) for index in range(ROW_COUNT)]
    rows.append(_row("two_rows", TWO_ROWS_HEIGHT, theme.PAPER, True))
    return {"name": "browser_rows_view", "children": [
        builders.panel("bottom_part_background", ROWS_X, ROWS_Y, ROWS_WIDTH, ROWS_HEIGHT, theme.CREAM,
                       "flat_background_18"),
        builders.container("sub_categories_clip", ROWS_X + theme.SPACE_S, ROWS_Y + theme.SPACE_S, [
            {"type": "list", "name": "sub_categories_list", "horizontal": False, "padding": ROW_GAP,
             "children": rows},
        ]),
        builders.container("search_panel_holder", ROWS_X, ROWS_Y, [_search_panel()]),
        builders.scroll_bar("scroll_bar", WIDTH - ROWS_X - 14, ROWS_Y + 24, ROWS_HEIGHT - 48, 12),
    ]}


COLLECTIBLES_ROWS = 4
WALL_ROWS_VIEW = "browser_user_wall_rows_view_json_sprite"
COLLECTIBLE_CELL = "BrowserCollectibleItemRenderer"


def _collectibles_row(index: int) -> dict:
    """A row of a player's collectibles: the row's own cells, whatever the browser's cell is."""
    row = _row(f"collectibles_{index}", ROW_HEIGHT, ROW_COLOURS[index % 2], False)
    for child in row["children"]:
        if child.get("type") == "item-list":
            child["itemRenderer"] = COLLECTIBLE_CELL
    return row


def wall_rows_view() -> dict:
    """The rows of a player's wall: the photos in two rows, and the collectibles by group."""
    rows = [_row(str(index + 1), ROW_HEIGHT, ROW_COLOURS[index % 2], False) for index in range(2)]
    rows.append(_row("two_rows", TWO_ROWS_HEIGHT, theme.PAPER, True))
    rows += [_collectibles_row(index + 1) for index in range(COLLECTIBLES_ROWS)]
    return {"name": "browser_user_wall_rows_view", "children": [
        builders.panel("bottom_part_background", ROWS_X, ROWS_Y, ROWS_WIDTH, ROWS_HEIGHT, theme.CREAM,
                       "flat_background_18"),
        builders.container("sub_categories_clip", ROWS_X + theme.SPACE_S, ROWS_Y + theme.SPACE_S, [
            {"type": "list", "name": "sub_categories_list", "horizontal": False, "padding": ROW_GAP,
             "children": rows},
        ]),
        builders.scroll_bar("scroll_bar", WIDTH - ROWS_X - 14, ROWS_Y + 24, ROWS_HEIGHT - 48, 12),
    ]}


def wall_popup() -> dict:
    """A player's wall: a browser of the player's photos and collectibles, titled with the player's name."""
    popup = browser_popup("browser_user_wall_popup", USER_CONTENT_CELL, False)
    for child in popup["children"]:
        if child.get("type") == "browser-dynamic-view":
            child["resourceId"] = WALL_ROWS_VIEW
        if child.get("name") == "categories_tab_list_container":
            child["x"] = WIDTH - 16 - 2 * TAB_WIDTH - TAB_GAP - 88
    popup["children"].append(builders.heading("user_name_text", "", 24, 28, 420, theme.HEADING_SIZE, align="left"))
    return popup


def collectible_cell() -> dict:
    """A collectible that a player holds: its picture, its name and how many."""
    picture = CELL_WIDTH - 16
    return {"name": "browser_collectible_item_renderer", "forceWidth": CELL_WIDTH, "forceHeight": CELL_HEIGHT,
            "children": _card("cell") + [
                {"type": "9-slice-image", "name": "collectible_image_background", "texture": "flat_background_11",
                 "x": 8, "y": 8, "width": picture, "height": 104, "color": theme.hex_colour(theme.SKY_LIGHT)},
                {"type": "image", "name": "collectible_image", "gameContent": True, "x": 8 + (picture - 96) / 2,
                 "y": 12, "forceWidth": 96, "forceHeight": 96},
                builders.text("collectible_name", "", 6, 116, CELL_WIDTH - 12, theme.SMALL_SIZE, theme.INK,
                              font=theme.BODY_BOLD_FONT),
                builders.heading("collectible_amount", "", 6, 138, CELL_WIDTH - 12, theme.BODY_SIZE,
                                 colour=theme.SKY_DEEP) | {"nativeOutline": False},
            ]}


LEADERBOARD_CELL = "BrowserLeaderboardItemRenderer"


def leaderboard_cell() -> dict:
    """A player's place on a leaderboard: the place large, the name, the level and the score."""
    return {"name": "browser_leaderboard_item_renderer", "forceWidth": CELL_WIDTH, "forceHeight": CELL_HEIGHT,
            "children": _card("cell") + [
                builders.panel("leaderboard_own_background", 0, 0, CELL_WIDTH, CELL_HEIGHT, theme.SUN,
                               "flat_background_18") | {"visible": False},
                builders.panel("leaderboard_position_background", (CELL_WIDTH - 72) / 2, 10, 72, 56, theme.SKY,
                               "flat_background_19"),
                builders.heading("leaderboard_position_text", "", (CELL_WIDTH - 72) / 2, 18, 72, theme.HEADING_SIZE),
                builders.text("leaderboard_name_text", "", 6, 74, CELL_WIDTH - 12, theme.BODY_SIZE - 2, theme.INK,
                              font=theme.BODY_BOLD_FONT),
                builders.image("leaderboard_level_icon", "xp_icon", 12, 104, 26, 26),
                builders.text("leaderboard_level_text", "", 40, 106, CELL_WIDTH - 52, theme.SMALL_SIZE,
                              theme.INK_SOFT, align="left"),
                builders.heading("leaderboard_value_text", "", 6, 134, CELL_WIDTH - 12, theme.BODY_SIZE,
                                 colour=theme.SKY_DEEP) | {"nativeOutline": False},
            ]}


def _currency_display() -> dict:
    """The player's coins and diamonds, one over the other in the top corner of the shops, clear of the tabs."""
    return builders.balance_pills("currency_button",
                                  [("soft_currency", "icon_coin_medium"), ("hard_currency", "icon_diamond_medium")])


def browser_popup(name: str, cell: str, currency: bool) -> dict:
    """A browser: the band of tabs, the close button and the rows' view with its cells."""
    tabs_width = MAX_TABS * TAB_WIDTH + (MAX_TABS - 1) * TAB_GAP
    children = [
        {"type": "quad", "name": "browser_backdrop", "width": WIDTH, "height": HEIGHT + theme.ACTIVITY_BAR_HEIGHT,
         "color": theme.hex_colour(theme.SKY_LIGHT)},
        builders.panel("browser_top_band", -16, -16, WIDTH + 32, TOP + 16, theme.SKY, "flat_background_19"),
        builders.container("categories_tab_list_container", (WIDTH - tabs_width) / 2, 8, [
            {"type": "item-list", "name": "categories_tab_list", "x": 0, "y": 0, "width": tabs_width,
             "height": TAB_HEIGHT, "horizontal": True, "padding": TAB_GAP,
             "itemRenderer": "BrowserTopCategoryItemRenderer"},
        ]),
        builders.icon_button("close_button", "close_icon", WIDTH - 72, 20, 60, "cancel"),
        {"type": "browser-dynamic-view", "name": "base_ui", "resourceId": ROWS_VIEW, "y": TOP,
         "itemRenderer": cell, "itemListWidth": LIST_WIDTH, "itemListHeight": LIST_HEIGHT,
         "searchItemRenderer": cell, "searchItemListWidth": LIST_WIDTH, "searchItemListHeight": LIST_HEIGHT},
    ]
    if currency:
        children.append(_currency_display())
    return {"name": name, "forceWidth": WIDTH, "forceHeight": HEIGHT, "children": children}


def tab_renderer() -> dict:
    """A tab: its icon over its name; the open tab stands out in white."""
    return {"name": "browser_category_item_renderer", "forceWidth": TAB_WIDTH, "forceHeight": TAB_HEIGHT,
            "children": [
                builders.panel("tab_background", 0, 0, TAB_WIDTH, TAB_HEIGHT, theme.SKY_DEEP, "flat_background_19"),
                {"type": "9-slice-image", "name": "selected_back", "texture": "flat_background_19", "x": 0, "y": 0,
                 "width": TAB_WIDTH, "height": TAB_HEIGHT, "color": theme.hex_colour(theme.SUN)},
                builders.image("icon", "empty_background", (TAB_WIDTH - 44) / 2, 6, 44, 44),
                builders.image("sub_icon", "empty_background", TAB_WIDTH - 40, 4, 28, 28),
                builders.heading("label", "", 4, 52, TAB_WIDTH - 8, theme.SMALL_SIZE + 2),
                {"type": "notification-icon", "name": "notification_icon", "x": TAB_WIDTH - theme.BADGE_SIZE + 6,
                 "y": -6, "visible": False},
            ]}


def _card(name: str) -> list:
    return [builders.shadow(f"{name}_shadow", 0, 0, CELL_WIDTH, CELL_HEIGHT),
            builders.panel(f"{name}_background", 0, 0, CELL_WIDTH, CELL_HEIGHT, theme.PAPER)]


def user_content_cell() -> dict:
    """A creation: its picture, name, maker and likes; or the tile that makes a new one."""
    picture_width = CELL_WIDTH - 16
    content = builders.container("content_view", 0, 0, [
        builders.panel("content_picture_background", 8, 8, picture_width, 100, theme.SKY_LIGHT, "flat_background_11"),
        builders.creation_picture("content_picture", 8, 8, picture_width, 100),
        builders.text("content_name", "", 8, 112, picture_width, theme.BODY_SIZE - 2, theme.INK,
                      font=theme.BODY_BOLD_FONT),
        builders.text("owner_name", "", 8, 138, picture_width - 56, theme.SMALL_SIZE - 2, theme.INK_SOFT,
                      align="left"),
        builders.image("likes_icon", "like_icon", CELL_WIDTH - 60, 138, 22, 22),
        builders.text("likes_text", "", CELL_WIDTH - 36, 138, 32, theme.SMALL_SIZE - 2, theme.INK, align="left"),
    ])
    shortcut = builders.container("shortcut_view", 0, 0, [
        builders.panel("shortcut_background", 0, 0, CELL_WIDTH, CELL_HEIGHT, theme.GRASS, "flat_background_18"),
        builders.image("shortcut_icon", "create_icon", (CELL_WIDTH - 80) / 2, 18, 80, 80),
        builders.heading("shortcut_title", "", 6, 112, CELL_WIDTH - 12, theme.BODY_SIZE),
    ], visible=False)
    return {"name": "browser_user_content_item_renderer", "forceWidth": CELL_WIDTH, "forceHeight": CELL_HEIGHT,
            "children": _card("cell") + [content, shortcut]}


def game_content_cell() -> dict:
    """A catalogue item: its picture on the colour of its kind, its name, and its price, owned mark or lock."""
    picture_width = CELL_WIDTH - 16
    button_width = CELL_WIDTH - 24
    button = {"type": "composed-9-slice-button", "name": "currency_button", "style": "a_4",
              "composedColor": theme.BUTTON_COLOURS["confirm"], "x": 0, "y": 0, "width": button_width, "height": 36}
    price = builders.heading("item_currency_text", "", 38, 4, button_width - 48, theme.BODY_SIZE, align="left")
    # The owned mark stands on the line of the prices beside it, in their size.
    owned_line = builders.heading("owned_text", "", 8, 4, button_width - 16, theme.BODY_SIZE)
    return {"name": "browser_game_content_item_renderer", "forceWidth": CELL_WIDTH, "forceHeight": CELL_HEIGHT,
            "children": _card("cell") + [
                builders.panel("item_border", -3, -3, CELL_WIDTH + 6, CELL_HEIGHT + 6, theme.GOLD,
                               "flat_background_frame_18") | {"visible": False},
                {"type": "9-slice-image", "name": "item_image_background", "texture": "flat_background_11", "x": 8,
                 "y": 8, "width": picture_width, "height": 96, "color": theme.hex_colour(0x5DB6F5)},
                # A bundle glows behind its picture and carries a golden band behind its name.
                builders.container("bundle_image_container", 8, 8, [
                    builders.image("bundle_image_glow", "big_asset.effect_gradient_background_01", 0, 0,
                                   picture_width, 96) | {"alpha": 0.6},
                ], visible=False, touchable=False),
                builders.panel("vip_headline_background", 4, 104, CELL_WIDTH - 8, 24, theme.GOLD, "flat_background_19")
                | {"visible": False, "touchable": False},
                {"type": "image", "name": "item_image", "gameContent": True, "x": 8 + (picture_width - 96) / 2,
                 "y": 8, "forceWidth": 96, "forceHeight": 96},
                # A block without a picture of its own shows as a flat cube of its tiles.
                {"type": "fake-cube", "name": "item_fake_cube", "x": 8 + (picture_width - 96) / 2, "y": 8,
                 "size": 96, "visible": False},
                builders.heading("item_image_text", "", 8, 70, picture_width, theme.BODY_SIZE),
                builders.vip_badge("item_vip_icon", 12, 12, 52),
                builders.image("gameplay_icon", "empty_background", CELL_WIDTH - 38, 10, 28, 28),
                builders.container("item_tier_container", 0, 0, [
                    builders.panel("item_tier_background", 8, 80, 64, 22, theme.WHITE, "flat_background_19"),
                    builders.text("item_tier", "", 8, 80, 64, theme.SMALL_SIZE - 4, theme.INK,
                                  font=theme.BODY_BOLD_FONT),
                ]),
                builders.text("item_name", "", 6, 106, CELL_WIDTH - 12, theme.SMALL_SIZE, theme.INK,
                              font=theme.BODY_BOLD_FONT),
                builders.container("item_currency_container", 12, 130, [
                    button,
                    # The code centres the icon and the price together in the button.
                    builders.container("item_currency_data_container", 0, 0, [
                        builders.image("item_currency_icon", "icon_coin_medium", 0, 4, 28, 28),
                        price,
                    ], touchable=False, forceWidth=button_width, forceHeight=36),
                    builders.heading("item_locked_buy_text", "KT_LOCKED", 0, 4, button_width, theme.BODY_SIZE)
                    | {"visible": False, "touchable": False},
                    builders.text("item_currency_text_not_available", "KT_NOT_FOR_SALE", 0, 6, button_width,
                                  theme.SMALL_SIZE, theme.INK_SOFT) | {"visible": False},
                ]),
                builders.container("item_owned_container", 12, 130, [
                    {"type": "composed-9-slice-button", "name": "owned_button", "style": "a_4",
                     "composedColor": theme.BUTTON_COLOURS["neutral"], "x": 0, "y": 0, "width": button_width,
                     "height": 36, "text": "KT_OWNED", "fontName": theme.HEADING_FONT, "fontSize": owned_line["fontSize"],
                     "fontColor": theme.hex_colour(theme.WHITE),
                     "textBounds": {"x": owned_line["x"], "y": owned_line["y"], "w": owned_line["width"],
                                    "h": owned_line["height"]}},
                ], visible=False),
                builders.container("item_exclusive_container", 12, 130, [
                    builders.panel("item_exclusive_background", 0, 0, button_width, 36, theme.GRAPE,
                                   "flat_background_19"),
                    builders.heading("item_exclusive_text", "KT_FREE", 0, 4, button_width, theme.BODY_SIZE),
                ], visible=False),
                builders.container("item_remove_container", 12, 130, [
                    builders.panel("item_remove_background", 0, 0, button_width, 36, theme.CORAL, "flat_background_19"),
                    builders.heading("item_remove_text", "", 0, 6, button_width, theme.SMALL_SIZE),
                ], visible=False),
                # The item's own tag over the card's top edge, and the strongest tag of its skins on the picture.
                builders.container("tag_container", (CELL_WIDTH - 84) / 2, -10, [
                    builders.panel("tag_background", 0, 0, 84, 24, theme.CORAL, "flat_background_19"),
                    builders.heading("tag_text", "", 4, 2, 76, theme.SMALL_SIZE - 4),
                ], visible=False, touchable=False),
                builders.container("skins_tag_container", CELL_WIDTH - 8 - 70, 80, [
                    builders.panel("skins_tag_background", 0, 0, 66, 22, theme.CORAL, "flat_background_19"),
                    builders.image("skins_tag_icon", "color_picker_icon_01", 2, 1, 20, 20),
                    builders.heading("skins_tag_text", "", 22, 1, 42, theme.SMALL_SIZE - 6),
                ], visible=False, touchable=False),
                # The ribbon keeps to the picture's lower right corner, as on the buy confirmation: the top edge
                # carries the tag, the top corners the VIP badge and the gameplay icon, and a bundle has no skins'
                # tag there.
                builders.container("item_bundle_container", CELL_WIDTH - 76, 8 + 96 - 28, [
                    builders.panel("item_bundle_ribbon", 0, 0, 68, 24, theme.CORAL, "flat_background_19"),
                    builders.heading("item_bundle_text", "KT_BUNDLE", 0, 0, 68, theme.SMALL_SIZE - 4),
                ], visible=False),
                builders.container("locked_container", 8, 8, [
                    {"type": "quad", "name": "locked_shade", "width": picture_width, "height": 96,
                     "color": theme.hex_colour(theme.SHADOW), "alpha": 0.35},
                    builders.image("locked_background", "level_lock_icon_medium", (picture_width - 56) / 2, 12, 56, 56),
                    builders.heading("locked_label", "", (picture_width - 56) / 2, 66, 56, theme.BODY_SIZE),
                ], visible=False),
            ]}


def pet_cell() -> dict:
    """A kind of pet to adopt, as a catalogue item's cell; or one of the player's own pets: its picture, name and
    level, and a ribbon while it walks with the player."""
    kind = game_content_cell()
    picture_width = CELL_WIDTH - 16
    own = builders.container("own_pet_view", 0, 0, [
        builders.panel("own_pet_picture_background", 8, 8, picture_width, 100, theme.SKY_LIGHT, "flat_background_11"),
        builders.image("own_pet_picture", "empty_background", 8 + (picture_width - 100) / 2, 8, 100, 100),
        builders.text("own_pet_name", "", 8, 112, picture_width, theme.BODY_SIZE - 2, theme.INK,
                      font=theme.BODY_BOLD_FONT),
        builders.text("own_pet_level", "", 8, 140, picture_width, theme.SMALL_SIZE - 2, theme.INK_SOFT),
        builders.container("own_pet_selected", CELL_WIDTH - 8 - 84, 12, [
            builders.panel("own_pet_selected_background", 0, 0, 84, 24, theme.GRASS, "flat_background_19"),
            builders.heading("own_pet_selected_text", "KT_PETS_WITH_YOU", 2, 2, 80, theme.SMALL_SIZE - 4),
        ], visible=False, touchable=False),
    ], visible=False)
    return {"name": "browser_pet_item_renderer", "forceWidth": CELL_WIDTH, "forceHeight": CELL_HEIGHT,
            "children": _card("pet_cell") + [builders.container("kind_view", 0, 0, kind["children"]), own]}


def friends_cell() -> dict:
    """A player: face, name and whether online."""
    return {"name": "browser_friends_item_renderer", "forceWidth": CELL_WIDTH, "forceHeight": CELL_HEIGHT,
            "children": _card("cell") + [
                builders.panel("friend_snapshot_background", (CELL_WIDTH - 104) / 2, 8, 104, 104, theme.SKY_LIGHT,
                               "flat_background_11"),
                {"type": "user-snapshot-displayer", "name": "friend_snapshot", "x": (CELL_WIDTH - 104) / 2, "y": 8,
                 "width": 104, "height": 104, "touchable": False},
                builders.image("online_icon", "online_icon", CELL_WIDTH - 40, 10, 28, 28) | {"visible": False},
                builders.image("offline_icon", "offline_icon", CELL_WIDTH - 40, 10, 28, 28) | {"visible": False},
                builders.text("friend_name", "", 6, 122, CELL_WIDTH - 12, theme.BODY_SIZE - 2, theme.INK,
                              font=theme.BODY_BOLD_FONT),
            ]}


def latest_search_cell() -> dict:
    width = 128
    return {"name": "browser_latest_search_item_renderer", "forceWidth": width, "forceHeight": 32, "children": [
        builders.panel("latest_search_background", 0, 0, width, 32, theme.SKY_LIGHT, "flat_background_19"),
        builders.text("label", "", 6, 2, width - 12, theme.SMALL_SIZE, theme.INK),
    ]}


POPUPS = {
    "browser_user_content_popup_json_sprite": ("browser_user_content_popup", USER_CONTENT_CELL, False),
    "browser_game_content_popup_json_sprite": ("browser_game_content_popup", GAME_CONTENT_CELL, True),
    "browser_weapons_popup_json_sprite": ("browser_weapons_popup", GAME_CONTENT_CELL, True),
    "browser_pet_accessories_items_popup_json_sprite": ("browser_pet_accessories_popup", GAME_CONTENT_CELL, True),
    "browser_friends_popup_json_sprite": ("browser_friends_popup", FRIENDS_CELL, False),
    "browser_pets_popup_json_sprite": ("browser_pets_popup", PET_CELL, True),
    "browser_leaderboard_popup_json_sprite": ("browser_leaderboard_popup", LEADERBOARD_CELL, False),
}

CELLS = {
    "browser_user_content_item_renderer_json_sprite": user_content_cell,
    "browser_game_content_item_renderer_json_sprite": game_content_cell,
    "browser_weapons_item_renderer_json_sprite": game_content_cell,
    "browser_friends_item_renderer_json_sprite": friends_cell,
    "browser_pet_item_renderer_json_sprite": pet_cell,
    "browser_latest_search_item_renderer_json_sprite": latest_search_cell,
    "browser_category_item_renderer_json_sprite": tab_renderer,
    "browser_collectible_item_renderer_json_sprite": collectible_cell,
    "browser_leaderboard_item_renderer_json_sprite": leaderboard_cell,
}


def layouts() -> dict:
    documents = {resource: browser_popup(name, cell, currency) for resource, (name, cell, currency) in POPUPS.items()}
    documents.update({resource: build() for resource, build in CELLS.items()})
    documents[ROWS_VIEW] = rows_view()
    documents[WALL_ROWS_VIEW] = wall_rows_view()
    documents["browser_user_wall_popup_json_sprite"] = wall_popup()
    return documents


# A browser loads its rows' view, its tab, its recent searches and the pictures they name with it, so that it opens
# whole; each cell loads its own pictures.
DEPENDENCIES = {
    resource: [ROWS_VIEW, "browser_category_item_renderer_json_sprite",
               "browser_latest_search_item_renderer_json_sprite", "notification_icon_json_sprite",
               *builders.textures_of(browser_popup(*spec), rows_view(), tab_renderer())]
    for resource, spec in POPUPS.items()
}
DEPENDENCIES.update({resource: builders.textures_of(build()) for resource, build in CELLS.items()})
DEPENDENCIES["browser_user_wall_popup_json_sprite"] = [
    WALL_ROWS_VIEW, "browser_category_item_renderer_json_sprite", "notification_icon_json_sprite",
    *builders.textures_of(wall_popup(), wall_rows_view(), tab_renderer())]
