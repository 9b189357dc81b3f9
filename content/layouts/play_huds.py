"""The HUDs of the play scenes other than the lobby: the battles, the social rooms, the mine, the parkour and the
editors. Each takes the shared play controls and adds its own: the way back to the lobby, the invitation of
friends, the crosshair, the round's clock and what belongs to its mode."""
from compiler.interface import builders, theme
from compiler.interface import play_hud as hud
from compiler.interface import robot_panel

TOP_TEXT_Y = 24
CLOCK_WIDTH = 180
# The place rows fit between the chat log's panel and the quest banner's rest in the top-right corner.
PLACE_WIDTH = 216
SCORE_WIDTH = 48
# The strip of the items carried for the life or the round, such as a world's keys, in the play HUDs of players'
# worlds and hubs.
INVENTORY_STRIP = {"type": "inventory-hud", "name": "inventory_hud"}
# The social actions panel, sliding up from the bottom edge with its open button in the bottom-left corner, where the
# scene's players choose a pet, use their social items and take photos.
SOCIAL_ACTIONS = {"type": "social-item-hud", "name": "social_items_hud"}


def _clock(name: str, y: float = TOP_TEXT_Y, off_centre: float = 0) -> dict:
    """A clock on a dark pill, in the middle of the top edge, or `off_centre` right of it."""
    return hud.centred_row(f"{name}_pill", y, CLOCK_WIDTH, hud.SIDE, [
        builders.panel(f"{name}_background", 0, 0, CLOCK_WIDTH, hud.SIDE, theme.INK, "flat_background_19"),
        builders.heading(name, "", 0, (hud.SIDE - 38) / 2 - 2, CLOCK_WIDTH, theme.HEADING_SIZE),
    ], off_centre=off_centre)


def _place_row(prefix: str, y: float, colour: int) -> dict:
    return builders.container(f"{prefix}_container", 0, y, [
        builders.panel(f"{prefix}_background", 0, 0, PLACE_WIDTH, 40, colour, "flat_background_19"),
        builders.text(f"{prefix}_text", "", theme.SPACE_M, 4, PLACE_WIDTH - 2 * theme.SPACE_M - SCORE_WIDTH
                      - theme.SPACE_S, theme.BODY_SIZE, theme.WHITE, align="left", outline=True),
        builders.heading(f"{prefix}_score_text", "", PLACE_WIDTH - theme.SPACE_M - SCORE_WIDTH, 2, SCORE_WIDTH,
                         theme.BODY_SIZE + 4, theme.GOLD, align="right"),
    ])


def _document(name: str, children: list) -> dict:
    return {"name": name, "children": children}


def _hit_side() -> dict:
    """The middle of the screen, round which the game turns the marks of the side the own robot is hit from."""
    return builders.container("damage_notification_circle_container", 0, 0, [], touchable=False, forceWidth=0,
                              forceHeight=0, verticalCenterDock=0, **hud.centred())


def _passive_skills(x: float = hud.EDGE) -> dict:
    """The own robot's passive skills, in a row above its health bar."""
    return builders.item_list("passive_skills_list", x, hud.STAGE_HEIGHT - hud.HEALTH_BAR_HEIGHT - 2 * hud.EDGE
                              - 48, 4 * 56, 48, "BattleHUDPassiveSkillItemRenderer", horizontal=True) \
        | {"touchable": False}


# The clock and the place rows stand together a little right of the stage's middle, so that on the 1024-wide
# stage the rows start just right of the chat log's panel, which a line in the log shows.
PLACES_OFF_CENTRE = hud.CHAT_RIGHT + theme.SPACE_S + PLACE_WIDTH / 2 - hud.STAGE_WIDTH / 2


def battle_hud() -> dict:
    """The battle's HUD; the health bar and the skills stand right of the social actions panel's open button."""
    return _document("battle_hud", [
        _hit_side(), hud.crosshair_area(), hud.health_bar(hud.BESIDE_SOCIAL_TOGGLE),
        _passive_skills(hud.BESIDE_SOCIAL_TOGGLE),
        builders.container("left_top_content", 0, 0, [_clock("remain_time_text", off_centre=PLACES_OFF_CENTRE)]),
        # The own row's names and score turn yellow (the HUD's highlight): both rows are deep enough to carry it.
        hud.centred_row("center_top_content", TOP_TEXT_Y + hud.SIDE + theme.SPACE_S, PLACE_WIDTH, 84, [
            _place_row("first_place", 0, theme.GRAPE_DEEP), _place_row("your_place", 44, theme.SKY_DEEP)],
            off_centre=PLACES_OFF_CENTRE),
        builders.container("right_top_corner_container", 0, 0, hud.corner_buttons([
            ("lobby_button", "lobby_door_icon", "cancel"),
            ("ranking_button", "toast_trophy_icon", "warm"),
            ("battle_invite_friends_button", "invite_icon", "confirm")])),
        *hud.shared_play_controls(), SOCIAL_ACTIONS,
    ])


OBJECTIVE_WIDTH = 640


def battle_tutorial_hud() -> dict:
    """The training's HUD: the objective line under the top edge, besides what every battle shows."""
    objective = builders.scene_heading("objective_textfield", "", 0, 110, OBJECTIVE_WIDTH) | hud.centred() \
        | {"visible": False}
    return _document("battle_tutorial_hud", [
        hud.crosshair_area(), hud.health_bar(), *hud.cinematic_bars(), objective,
        *hud.corner_buttons([("lobby_button", "lobby_door_icon", "cancel")]), *hud.shared_play_controls(),
        SOCIAL_ACTIONS,
    ])


def _wave_pill(name: str, x: float, width: float, colour: int) -> dict:
    return builders.container(f"{name}_pill", x, 0, [
        builders.panel(f"{name}_background", 0, 0, width, hud.SIDE, colour, "flat_background_19"),
        builders.heading(name, "", 0, (hud.SIDE - 38) / 2 - 2, width, theme.HEADING_SIZE),
    ])


# The horde's row along the top starts right of the chat log's panel and ends before the corner buttons.
HORDE_ROW_X = hud.CHAT_RIGHT + hud.CHAT_X
HORDE_COUNTER_WIDTH = 130
HORDE_CLOCK_WIDTH = 160


def horde_hud() -> dict:
    """The horde's HUD: the wave, the clock and the enemies left along the top, the cut-scene bars."""
    top = builders.container("horde_top_content", HORDE_ROW_X, TOP_TEXT_Y, [
        _wave_pill("current_wave_text", 0, HORDE_COUNTER_WIDTH, theme.SKY_DEEP),
        _wave_pill("remain_time_text", HORDE_COUNTER_WIDTH + theme.SPACE_S, HORDE_CLOCK_WIDTH, theme.INK),
        _wave_pill("enemy_counter_text", HORDE_COUNTER_WIDTH + HORDE_CLOCK_WIDTH + 2 * theme.SPACE_S,
                   HORDE_COUNTER_WIDTH, theme.CORAL),
    ])
    return _document("horde_mode_hud", [
        hud.crosshair_area(), hud.health_bar(), top, *hud.cinematic_bars(),
        *hud.corner_buttons([("lobby_button", "lobby_door_icon", "cancel")]), *hud.shared_play_controls(),
        SOCIAL_ACTIONS,
    ])


def _top_corner(buttons: list) -> dict:
    """The buttons left of the options button, in a row that follows the activity bar down as the options do."""
    return builders.container("right_top_corner_container", 0, 0, hud.corner_buttons(buttons))




def social_room_hud(name: str, buttons: list) -> dict:
    return _document(name, [_top_corner(buttons), *hud.shared_play_controls(), INVENTORY_STRIP, SOCIAL_ACTIONS])


def home_hud() -> dict:
    """The home: beside the way out and the invitation, the owner's lock and the information, in a row that
    closes up behind the button that does not apply, right of the social actions panel's open button."""
    size = hud.SIDE
    actions = {"type": "list", "name": "actions_list", "x": hud.BESIDE_SOCIAL_TOGGLE, "bottomDock": -theme.SPACE_L,
               "padding": theme.SPACE_S, "children": [
                   hud.round_button("lock_home_button", "lock_icon", 0, 0, size, "warm"),
                   hud.round_button("unlock_home_button", "unlock_icon", 0, 0, size, "confirm") | {"visible": False},
                   hud.round_button("preview_button", "info_icon", 0, 0, size, "primary"),
               ]}
    return _document("home_hud", [
        _top_corner([("lobby_button", "lobby_door_icon", "cancel"),
                     ("invite_friends_button", "invite_icon", "confirm")]),
        actions, *hud.shared_play_controls(), INVENTORY_STRIP, SOCIAL_ACTIONS,
    ])


# The mine's read-outs along the bottom: what the bot carries, the tokens and the own rank.
MINING_PILL_WIDTH = 170
MINING_ICON = 40
# The depth gauge down the left edge, under the chat button: the surface at its top, the mine's bottom at its foot.
# Each kind of marker has a column of its own, so that markers at nearby depths never cover each other: the deepest
# depth dug at the gauge's left, the own robot's badge over the gauge, then the chests and then the other players at
# its right. Every marker is centred on its depth.
DEPTH_TEXT_WIDTH = 38
GAUGE_X = hud.EDGE + DEPTH_TEXT_WIDTH + 8
GAUGE_Y = 300
GAUGE_WIDTH = 40
GAUGE_HEIGHT = 380
MARKER_HEIGHT = 30
MARKER_OVERHANG = 6
GAUGE_FRAME = 3
COLUMN_GAP = 4
# The chests' markers beside the gauge, and the giant chest's, larger.
CHEST_MARKERS = 8
OTHER_PLAYER_MARKERS = 7
OTHER_PLAYER_MARKER = 24
CHEST_MARKER_SIZE = 26
BIG_CHEST_MARKER_SIZE = 34
CHESTS_X = GAUGE_WIDTH + MARKER_OVERHANG + COLUMN_GAP
OTHER_PLAYERS_X = CHESTS_X + BIG_CHEST_MARKER_SIZE + COLUMN_GAP


def _mining_pill(name: str, icon: str, x: float, colour: int) -> dict:
    """A read-out on a coloured pill: its icon at the left, its figure beside it."""
    return builders.container(f"{name}_container", x, 0, [
        builders.panel(f"{name}_background", 0, 0, MINING_PILL_WIDTH, hud.SIDE, colour, "flat_background_19"),
        builders.image(f"{name}_icon", icon, theme.SPACE_S, (hud.SIDE - MINING_ICON) / 2, MINING_ICON, MINING_ICON),
        builders.heading(f"{name}_amount", "", MINING_ICON + theme.SPACE_S, (hud.SIDE - 38) / 2 - 2,
                         MINING_PILL_WIDTH - MINING_ICON - 2 * theme.SPACE_S, theme.HEADING_SIZE),
    ], forceWidth=MINING_PILL_WIDTH, forceHeight=hud.SIDE)


MINING_PILLS = [("loot", "parkour_life_crystal_icon", theme.GRAPE_DEEP),
                ("token", "mining_token_icon", theme.GRASS_DEEP), ("score", "toast_trophy_icon", theme.SUN_DEEP)]


def _mining_readouts(pills=None, hidden: bool = False) -> dict:
    """The read-outs along the bottom; the training's come one by one, as its guide explains them."""
    pills = pills or MINING_PILLS
    width = len(pills) * MINING_PILL_WIDTH + (len(pills) - 1) * theme.SPACE_S
    return hud.centred_row("mining_readouts", 0, width, hud.SIDE, [
        _mining_pill(name, icon, index * (MINING_PILL_WIDTH + theme.SPACE_S), colour) | ({"visible": False} if hidden else {})
        for index, (name, icon, colour) in enumerate(pills)], bottomDock=-hud.EDGE)


def _depth_gauge() -> dict:
    """The mine's depth: the layers from the surface down, a fog over what nobody has dug yet with the deepest depth
    at its edge, and the own robot's marker with its depth."""
    return builders.container("depth_container", GAUGE_X, GAUGE_Y, [
        # White round the gauge; the game flashes it red while the lava surges.
        builders.panel("depth_container_outer_frame", -GAUGE_FRAME, -GAUGE_FRAME, GAUGE_WIDTH + 2 * GAUGE_FRAME,
                       GAUGE_HEIGHT + 2 * GAUGE_FRAME, theme.WHITE, "flat_background_19"),
        builders.panel("depth_layers", 0, 0, GAUGE_WIDTH, GAUGE_HEIGHT, theme.SUN_DEEP, "flat_background_19"),
        builders.panel("depth_container_lava_surges", 0, GAUGE_HEIGHT - 12, GAUGE_WIDTH, 12, theme.CORAL,
                       "flat_background_19"),
        builders.panel("fog_of_war_indicator", 0, 0, GAUGE_WIDTH, GAUGE_HEIGHT, theme.SHADOW, "flat_background_19")
        | {"alpha": 0.75},
        builders.heading("depth_indicator_text", "", -DEPTH_TEXT_WIDTH - MARKER_OVERHANG - COLUMN_GAP, -14,
                         DEPTH_TEXT_WIDTH, theme.BODY_SIZE, align="right"),
        *_other_player_markers(),
        *_chest_markers(),
        builders.container("player_depth_indicator_container", -MARKER_OVERHANG, 0, [
            builders.panel("player_depth_indicator_background", 0, -MARKER_HEIGHT / 2,
                           GAUGE_WIDTH + 2 * MARKER_OVERHANG, MARKER_HEIGHT, theme.SKY_DEEP, "flat_background_19"),
            builders.heading("player_depth_indicator_text", "", 0, -MARKER_HEIGHT / 2,
                             GAUGE_WIDTH + 2 * MARKER_OVERHANG, theme.BODY_SIZE),
        ]),
    ], touchable=False)


def _other_player_markers() -> list:
    """The other players beside the gauge, right of the chests: a green dot with the player's initial, which the game
    moves to the player's depth."""
    size = OTHER_PLAYER_MARKER
    return [builders.container(f"players_indicator_container_0{index}", OTHER_PLAYERS_X, 0, [
        builders.panel(f"players_indicator_background_0{index}", 0, -size / 2, size, size, theme.GRASS_DEEP,
                       "flat_background_19"),
        builders.text(f"players_indicator_text_0{index}", "", 0, -size / 2 + 1, size, theme.SMALL_SIZE, theme.WHITE,
                      font=theme.BODY_BOLD_FONT),
    ]) | {"visible": False} for index in range(1, OTHER_PLAYER_MARKERS + 1)]


def _chest_markers() -> list:
    """The chests' markers right of the own robot's badge: the game sets each one at its chest's depth and shows
    those that have been reached."""
    inset = (BIG_CHEST_MARKER_SIZE - CHEST_MARKER_SIZE) / 2
    markers = [builders.container(f"chest_indicator_container_0{index}", CHESTS_X, 0, [
        builders.image(f"chest_indicator_icon_0{index}", "mining_chest_icon", inset, -CHEST_MARKER_SIZE / 2,
                       CHEST_MARKER_SIZE, CHEST_MARKER_SIZE),
    ]) | {"visible": False} for index in range(1, CHEST_MARKERS + 1)]
    markers.append(builders.container("big_chest_indicator_container", CHESTS_X, 0, [
        builders.image("big_chest_indicator_icon", "mining_chest_icon", 0, -BIG_CHEST_MARKER_SIZE / 2,
                       BIG_CHEST_MARKER_SIZE, BIG_CHEST_MARKER_SIZE),
    ]) | {"visible": False})
    return markers


PROGRESS_WIDTH = 360
PROGRESS_HEIGHT = 64
PROGRESS_BAR_HEIGHT = 16
PROGRESS_ICON = 32


def _mining_progress() -> dict:
    """What the own laser works on, above the read-outs: its name over a bar that fills as the block gives way; or a
    line of news beside its icon (the pet back from its search, the bot full or emptied), over a bar that runs out the
    time it shows."""
    bar_width = PROGRESS_WIDTH - 2 * theme.SPACE_M
    bar_y = PROGRESS_HEIGHT - PROGRESS_BAR_HEIGHT - theme.SPACE_S
    return hud.centred_row("mining_progress_container", 0, PROGRESS_WIDTH, PROGRESS_HEIGHT, [
        builders.panel("mining_progress_background", 0, 0, PROGRESS_WIDTH, PROGRESS_HEIGHT, theme.INK,
                       "flat_background_19") | {"alpha": 0.85},
        builders.image("mining_progress_pet_icon", "pet_icon", theme.SPACE_M, 2, PROGRESS_ICON, PROGRESS_ICON)
        | {"visible": False},
        # The bot full, and emptied into tokens, for the short info lines that follow its help.
        builders.image("mining_progress_info_mining_01", "big_asset.info_mining_01", theme.SPACE_M, 2, PROGRESS_ICON,
                       PROGRESS_ICON) | {"visible": False},
        builders.image("mining_progress_info_mining_02", "big_asset.info_mining_02", theme.SPACE_M, 2, PROGRESS_ICON,
                       PROGRESS_ICON) | {"visible": False},
        builders.text("mining_progress_text", "", theme.SPACE_M, 4, bar_width, theme.BODY_SIZE, theme.WHITE,
                      font=theme.BODY_BOLD_FONT),
        builders.panel("mining_progress_track", theme.SPACE_M, bar_y, bar_width, PROGRESS_BAR_HEIGHT, theme.SHADOW,
                       "flat_background_19"),
        builders.panel("mining_progress_fill", theme.SPACE_M, bar_y, bar_width, PROGRESS_BAR_HEIGHT, theme.SUN,
                       "flat_background_19"),
    ], bottomDock=-(hud.EDGE + hud.SIDE + theme.SPACE_M)) | {"visible": False, "touchable": False}


# Below the round's clock.
SURGE_TOP = TOP_TEXT_Y + hud.SIDE + theme.SPACE_M
# In the training the objective stands where the round's warning would: the warning comes under it.
TRAINING_OBJECTIVE_TOP = 130
TRAINING_SURGE_TOP = TRAINING_OBJECTIVE_TOP + theme.HEADING_SIZE + 2 * theme.SPACE_M
SURGE_WIDTH = 420
# The warning stands a little right of the stage's middle, so that on the 1024-wide stage it starts just right of the
# chat log's panel, which would otherwise lie over its start; its left edge then lines up with the round's clock's
# over it at every width.
SURGE_OFF_CENTRE = hud.CHAT_RIGHT + theme.SPACE_S + SURGE_WIDTH / 2 - hud.STAGE_WIDTH / 2


def _surge_warning(top: float = SURGE_TOP) -> dict:
    width = SURGE_WIDTH
    return hud.centred_row("surge_container", top, width, hud.SIDE, [
        builders.panel("surge_background", 0, 0, width, hud.SIDE, theme.CORAL_DEEP, "flat_background_19"),
        builders.heading("surge_text", "KT_MINING_LAVA_SURGE", 0, (hud.SIDE - 38) / 2 - 2, width, theme.HEADING_SIZE),
    ], off_centre=SURGE_OFF_CENTRE) | {"visible": False, "touchable": False}


def mining_hud() -> dict:
    """The round's HUD. The clock with the surge warning under it and the corner buttons stand in the top parts'
    containers, which the game moves down under the activity bar while it shows, as it does in a round."""
    return _document("mining_hud", [
        builders.container("top_bar_container", 0, 0, [_clock("remain_time_text"), _surge_warning()]),
        _mining_readouts(), _mining_progress(), _depth_gauge(),
        builders.container("right_top_corner_container", 0, 0, hud.corner_buttons([
            ("lobby_button", "lobby_door_icon", "cancel"),
            ("invite_friends_button", "invite_icon", "confirm"),
            ("ranking_button", "toast_trophy_icon", "warm")])),
        *hud.shared_play_controls(),
        # The backpack with the round's mining tools slides up over the read-outs at the bottom.
        SOCIAL_ACTIONS,
    ])


def mining_tutorial_hud() -> dict:
    """The mine's HUD for the training, without a round's clock or a score: the crystals carried, the tokens and the
    depth gauge show as the guide comes to them, the objective stands below the top."""
    objective = builders.scene_heading("objective_textfield", "", 0, TRAINING_OBJECTIVE_TOP, 640) | hud.centred()
    return _document("mining_tutorial_hud", [
        *hud.cinematic_bars(), objective,
        _mining_readouts(MINING_PILLS[:2], hidden=True), _mining_progress(), _depth_gauge() | {"visible": False},
        _surge_warning(TRAINING_SURGE_TOP),
        *hud.corner_buttons([("lobby_button", "lobby_door_icon", "cancel")]), *hud.shared_play_controls(),
        SOCIAL_ACTIONS,
    ])


def parkour_hud() -> dict:
    best_width = 240
    best = hud.centred_row("personal_best_container", TOP_TEXT_Y + hud.SIDE + theme.SPACE_S, best_width, 40, [
        builders.panel("personal_best_background", 0, 0, best_width, 40, theme.SUN_DEEP, "flat_background_19"),
        builders.image("personal_best_icon", "toast_trophy_icon", theme.SPACE_S, 4, 32, 32),
        builders.heading("personal_best", "", 48, 2, best_width - 60, theme.BODY_SIZE + 4, align="left"),
    ])
    return _document("parkour_hud", [
        _clock("timer_text"), best,
        *hud.corner_buttons([("lobby_button", "lobby_door_icon", "cancel"),
                             ("invite_friends_button", "invite_icon", "confirm"),
                             ("best_times_button", "toast_trophy_icon", "warm"),
                             ("next_level_button", "arrow_right_icon", "special")]),
        *hud.shared_play_controls(), INVENTORY_STRIP, SOCIAL_ACTIONS,
    ])


EDITOR_CONTROL = 150
EDITOR_TOOL_BUTTON = 76


def _tool_button(name: str, icon_name: str, icon: str, x: float, role: str) -> dict:
    """A round button whose icon the editor changes: its icon child carries the name the code looks up."""
    button = hud.round_button(name, icon, x, 0, hud.SIDE, role)
    button["children"][0]["name"] = icon_name
    return button


def _editor_tools() -> dict:
    """The tool, brush and undo buttons in a row beside the top-left buttons, the undo key's letter on its corner."""
    step = hud.SIDE + theme.SPACE_S
    label = 28
    return builders.container("tools_container", hud.EDGE + 3 * step + theme.SPACE_L, OPTIONS_BACK_Y, [
        _tool_button("selected_tool_button", "selected_tool_icon", "editor_tool.tool_add_icon", 0, "neutral"),
        _tool_button("selected_brush_button", "selected_brush_icon", "size_icon_01", step, "neutral"),
        hud.round_button("undo_tool_button", "arrow_left_icon", 2 * step, 0, hud.SIDE, "warm"),
        builders.panel("undo_key_background", 2 * step + hud.SIDE - label + 4, hud.SIDE - label + 4, label, label,
                       theme.INK, "flat_background_19"),
        builders.text("undo_key_label", "", 2 * step + hud.SIDE - label + 4, hud.SIDE - label + 5, label,
                      theme.BODY_SIZE - 4, theme.WHITE),
    ])


def _camera_control(prefix: str, fallback: str, x: float, dock: dict) -> dict:
    """A camera control drawn from its model, over the touch area that takes its drags."""
    size = EDITOR_CONTROL
    return builders.container(f"{prefix}_holder", x, 0, [
        {"type": "render-to-texture-image", "name": f"{prefix}_render_to_texture",
         "image": {"type": "image", "name": f"{prefix}_render_to_texture_image", "texture": fallback, "x": 0, "y": 0,
                   "forceWidth": size, "forceHeight": size}},
        builders.panel(f"{prefix.replace('rotation_ball', 'scroll')}_render_to_texture_hit_area", 0, 0, size, size,
                       theme.WHITE) | {"alpha": 0.01},
    ], forceWidth=size, forceHeight=size, bottomDock=-(BAR_CLEARANCE), **dock)


BAR_CLEARANCE = 140


def _snapshot_frame() -> dict:
    """The photo mode's frame, the button in its middle that takes the picture, and the way back."""
    side = 420
    bracket = 48
    thickness = 8
    corners = builders.viewfinder_corners("snapshot_corner", side, side, bracket, thickness)
    frame = hud.centred_row("snapshot_ui", 0, side, side, corners + [
        hud.round_button("snapshot_ui_center", "confirm_icon", (side - 96) / 2, side - 96 - theme.SPACE_M, 96,
                         "confirm"),
    ], visible=False, verticalCenterDock=0)
    back = builders.container("default_back_button_container", hud.EDGE, OPTIONS_BACK_Y, [
        hud.round_button("default_back_button", "arrow_left_icon", 0, 0, hud.SIDE, "cancel"),
    ], visible=False)
    return [frame, back]


OPTIONS_BACK_Y = 24
# Between the editors' top row of buttons and the chat log below it.
EDITOR_CHAT_GAP = 40


# The editors' change buttons after the vertical control, in the order of their row.
CHANGE_BUTTONS = [("change_color_button", "palette_icon", "warm"), ("change_shape_button", "size_icon_01", "primary"),
                  ("change_rotate_x_button", "arrow_right_icon", "primary"),
                  ("change_rotate_y_button", "arrow_right_icon", "primary"),
                  ("change_confirm_button", "confirm_icon", "confirm"), ("change_cancel_button", "close_icon", "cancel"),
                  ("copy_button", "editor_tool.tool_area_selection_icon", "primary"),
                  ("delete_button", "editor_tool.tool_delete_all_icon", "cancel"),
                  ("cut_button", "editor_tool.tool_remove_icon", "warm")]
# How far the vertical control's arrows stand above and below it while it is held.
VERTICAL_ARROW = 40
# A light laid over half of the vertical control, which lets the touches through to the button below.
HIGHLIGHT = {"alpha": 0.35, "touchable": False}


def _vertical_move_control(size: float) -> dict:
    """The button that a drag up or down moves a placement with, lit on the half that points the way, and the
    arrows above and below it that open while it is held."""
    half = size / 2
    arrow = VERTICAL_ARROW
    return builders.container("change_vertical_move_container", 0, 0, [
        builders.container("change_vertical_move_up_container", 0, 0, [
            builders.image("change_vertical_move_up_arrow", "arrow_up_down_icon", (size - arrow) / 2, -arrow, arrow,
                           arrow)]),
        builders.container("change_vertical_move_down_container", 0, 0, [
            builders.image("change_vertical_move_down_arrow", "arrow_up_down_icon", (size - arrow) / 2, size, arrow,
                           arrow)]),
        hud.round_button("change_vertical_move_button", "arrow_up_down_icon", 0, 0, size, "primary"),
        builders.panel("change_vertical_move_button_background_up_highlight", 0, 0, size, half, theme.WHITE,
                       "flat_background_19") | HIGHLIGHT,
        builders.panel("change_vertical_move_button_background_down_highlight", 0, half, size, half, theme.WHITE,
                       "flat_background_19") | HIGHLIGHT,
    ], forceWidth=size, forceHeight=size)


def editor_hud(name: str, try_out: bool = False) -> dict:
    """The editors: the way back to the lobby, saving and inviting at the top left, the options and the editing
    mode at the right (and, in the world editor, the way into trying the world out), the tools at the left edge, the
    camera's wheel and ball in the lower corners, the photo mode's frame, and the row of change buttons and the item
    bar's strip of swatches, hidden until a tool or an entry shows them."""
    size = hud.SIDE
    # The tools show the buttons they need, side by side; the row follows what they place.
    buttons = [_vertical_move_control(size)] + [hud.round_button(name, icon, 0, 0, size, role)
                                                for name, icon, role in CHANGE_BUTTONS]
    change = hud.centred_row("change_voxel_ui", 0, len(buttons) * (size + theme.SPACE_S) - theme.SPACE_S, size,
                             buttons, visible=False, bottomDock=-theme.SPACE_L)
    top_left = {"type": "list", "name": "top_left_buttons_container", "x": hud.EDGE, "y": OPTIONS_BACK_Y,
                "horizontal": True, "padding": theme.SPACE_S, "children": [
                    hud.round_button("lobby_button", "lobby_door_icon", 0, 0, size, "cancel"),
                    hud.round_button("editor_save_button", "confirm_icon", 0, 0, size, "confirm"),
                    hud.round_button("invite_friends_button", "invite_icon", 0, 0, size, "confirm"),
                ]}
    right = {"type": "list", "name": "right_side_container", "x": 0, "y": OPTIONS_BACK_Y + size + theme.SPACE_S,
             "horizontal": False, "padding": theme.SPACE_S, "children": [
                 builders.button("mode_change_button", "KT_EASY_EDITOR", 0, 0, 180, size, role="special"),
             ] + ([builders.button("test_world_button", "KT_TEST_WORLD", 0, 0, 180, size, role="confirm")]
                  if try_out else [])} | hud.from_right(hud.EDGE)
    shared = hud.shared_play_controls("editor_options_button", robot_controls=False)
    # The chat log's collapsed lines rise above the container, so it hangs low enough to leave the buttons free.
    for node in shared:
        if node.get("name") == "chat_log_container":
            node["y"] = OPTIONS_BACK_Y + 2 * size + EDITOR_CHAT_GAP
    # The row follows what it changes anywhere on the stage, so it lies over the buttons that it may come to; the
    # item bar's strip of swatches, placed by the game over the entry it belongs to, lies over everything.
    return _document(name, [
        top_left, right, _editor_tools(),
        _camera_control("left_scroll", "big_asset.scroll_wheel_fallback", hud.EDGE, {}),
        _camera_control("right_rotation_ball", "big_asset.rotation_ball_fallback", 0, hud.from_right(hud.EDGE)),
        *_snapshot_frame(), *shared, change, robot_panel.item_bar_picker(),
    ])


ROBOT_PANEL_ROWS = (("body", "KT_LOGIN_EDITOR_BODY", "palette_icon"),
                    ("chassis", "KT_LOGIN_EDITOR_CHASSIS", "palette_icon"),
                    ("weapon", "KT_SIMPLE_EDITOR_WEAPON", "palette_icon"))
ROBOT_SHOP_WIDTH = 220
ROBOT_PANEL_DROP = 44
# From the panel's right edge to the colour strip's swatches; the strip's backing reaches 16 further left.
ROBOT_PICKER_GAP = 24


def vehicle_creator_hud() -> dict:
    """The robot editor: the editors' HUD, with the simple editor's panel on the left, its colour strip beside it
    (its names start with "editor_simple_") and its shop button below, each hidden until the simple editor shows."""
    document = editor_hud("vehicle_creator_hud")
    # Low enough to leave the lobby and save buttons above it free.
    panel = robot_panel.simple_robot_panel(ROBOT_PANEL_ROWS, "KT_LOGIN_EDITOR_TITLE", hud.EDGE,
                                           verticalCenterDock=ROBOT_PANEL_DROP)
    panel["visible"] = False
    # Close beside the panel: the robot stands in the middle of the stage, and the strip must not lie over its face.
    picker = robot_panel.small_picker("editor_simple_", hud.EDGE + robot_panel.EDITOR_WIDTH + ROBOT_PICKER_GAP)
    picker["visible"] = False
    shop = builders.container("simple_editor_shop_container", hud.EDGE, 0, [
        builders.button("simple_editor_shop_button", "KT_SHOP", 0, 0, ROBOT_SHOP_WIDTH, role="primary",
                        icon="shop_icon"),
        {"type": "notification-icon", "name": "simple_editor_shop_notification_icon",
         "x": ROBOT_SHOP_WIDTH - theme.BADGE_SIZE + 6, "y": -theme.BADGE_SIZE / 3, "visible": False},
    ], leftDock=hud.EDGE, bottomDock=-hud.EDGE)
    document["children"] += [panel, picker, shop]
    return document


def layouts() -> dict:
    return {
        "battle_hud_json_sprite": battle_hud(),
        "battle_tutorial_hud_json_sprite": battle_tutorial_hud(),
        "horde_mode_hud_json_sprite": horde_hud(),
        "vip_lobby_hud_json_sprite": social_room_hud("vip_lobby_hud", [("lobby_button", "lobby_door_icon", "cancel")]),
        "chat_room_hud_json_sprite": social_room_hud("chat_room_hud", [
            ("lobby_button", "lobby_door_icon", "cancel"), ("invite_friends_button", "invite_icon", "confirm")]),
        "home_hud_json_sprite": home_hud(),
        "mining_hud_json_sprite": mining_hud(),
        "mining_tutorial_hud_json_sprite": mining_tutorial_hud(),
        "parkour_hud_json_sprite": parkour_hud(),
        "editor_base_hud_json_sprite": editor_hud("editor_base_hud"),
        "arena_creator_hud_json_sprite": editor_hud("arena_creator_hud", try_out=True),
        "prefab_creator_hud_json_sprite": editor_hud("prefab_creator_hud"),
        "vehicle_creator_hud_json_sprite": vehicle_creator_hud(),
    }


# Each HUD loads the icons and panels that it shows with its layout, so that no button stands without its icon when
# the scene opens; the parkour's countdown starts as its scene does.
DEPENDENCIES = {name: ["jsonsprite.chatlog.chat_log_json_sprite", "notification_icon_json_sprite",
                       *builders.textures_of(document)]
                for name, document in layouts().items()}
# The fighting modes show the own robot's health.
for _fighting in ("battle_hud_json_sprite", "battle_tutorial_hud_json_sprite", "horde_mode_hud_json_sprite"):
    DEPENDENCIES[_fighting] = DEPENDENCIES[_fighting] + [hud.HEALTH_BAR_LAYOUT]
DEPENDENCIES["battle_hud_json_sprite"] += ["battle_hud_passive_skill_item_renderer"]
