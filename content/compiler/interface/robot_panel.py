"""The simple robot editor's panel and the strip of colour swatches beside it, which the login scene and the robot
editor share. The game finds the panel's parts by their names: a row "editor_action_<part>_..." a part."""
from compiler.interface import builders, theme

EDITOR_WIDTH = 312
ROW_HEIGHT = 64
# The arrows leave the colours button between them room for its word beside its icon at the labels' size.
ARROW_SIZE = 48
ARROW_GAP = theme.SPACE_XS
LABEL_SIZE = theme.BODY_SIZE
EDITOR_TITLE_HEIGHT = 52

SWATCH = 44
SWATCHES = 14
PICKER_GAP = 6


def _row(part: str, key: str, icon: str, y: float) -> list:
    middle = EDITOR_WIDTH - 2 * (ARROW_SIZE + theme.SPACE_M + ARROW_GAP)
    arrow_y = y + 34 + (ROW_HEIGHT - ARROW_SIZE) / 2
    return [
        builders.text(f"editor_action_{part}_label", key, theme.SPACE_M, y, EDITOR_WIDTH - 2 * theme.SPACE_M,
                      LABEL_SIZE, font=theme.BODY_BOLD_FONT),
        builders.icon_button(f"editor_action_{part}_prev_button", "arrow_left_icon", theme.SPACE_M, arrow_y,
                             ARROW_SIZE, "neutral"),
        builders.button(f"editor_action_{part}_button", "KT_LOGIN_EDITOR_COLOURS",
                        theme.SPACE_M + ARROW_SIZE + ARROW_GAP, y + 34, middle, ROW_HEIGHT, role="warm",
                        icon=icon, size=LABEL_SIZE),
        builders.icon_button(f"editor_action_{part}_next_button", "arrow_right_icon",
                             EDITOR_WIDTH - theme.SPACE_M - ARROW_SIZE, arrow_y, ARROW_SIZE, "neutral"),
    ]


def simple_robot_panel(rows: tuple, title_key: str, x: float, **docks) -> dict:
    """The simple robot editor: a row of previous, colours and next buttons a part, and the dice below them."""
    row_pitch = ROW_HEIGHT + 34 + theme.SPACE_S
    height = EDITOR_TITLE_HEIGHT + len(rows) * row_pitch + ROW_HEIGHT + 3 * theme.SPACE_M - 2 * theme.SPACE_S
    children = [
        builders.shadow("editor_action_shadow", 0, 0, EDITOR_WIDTH, height),
        builders.panel("editor_action_background", 0, 0, EDITOR_WIDTH, height, theme.CREAM),
        builders.panel("editor_action_title_band", 0, 0, EDITOR_WIDTH, EDITOR_TITLE_HEIGHT + theme.SPACE_S,
                       theme.GRAPE, "flat_background_19"),
        builders.heading("editor_action_title", title_key, 0, 8, EDITOR_WIDTH, theme.HEADING_SIZE),
    ]
    y = EDITOR_TITLE_HEIGHT + theme.SPACE_M
    for part, key, icon in rows:
        children += _row(part, key, icon, y)
        y += row_pitch
    children.append(builders.button("editor_action_randomize_button", "KT_LOGIN_EDITOR_RANDOM", theme.SPACE_M,
                                    y + theme.SPACE_XS, EDITOR_WIDTH - 2 * theme.SPACE_M, role="special",
                                    icon="dice_icon"))
    return builders.container("editor_action_container", x, 0, children, **docks)


# The editors' strip leaves this much of its backing on either side of its swatches, as the game sizes it.
ITEM_BAR_PICKER_MARGIN = 25
ITEM_BAR_PICKER_PADDING = 10


def _swatches(prefix: str) -> list:
    cells = []
    for index in range(1, SWATCHES + 1):
        cell = f"{prefix}small_picker_{index}_"
        cells.append(builders.container(f"{cell}container", 0, 0, [
            builders.image(f"{cell}icon", "colorpicker_swatch", 0, 0, SWATCH, SWATCH),
            builders.image(f"{cell}frame", "colorpicker_swatch_frame", -4, -4, SWATCH + 8, SWATCH + 8)
            | {"visible": False},
        ]))
    return cells


def item_bar_picker() -> dict:
    """The strip of swatches that opens over the editors' item bar, above the entry it belongs to: one row, on a
    backing that the game sizes to the swatches shown, with the reset button at its left."""
    cells = _swatches("")
    return builders.container("small_picker", 0, 0, [
        {"type": "9-slice-image", "name": "small_picker_background", "texture": "colorpicker_background_01",
         "x": 0, "y": 0, "width": 400, "height": SWATCH + 2 * ITEM_BAR_PICKER_PADDING,
         "color": theme.hex_colour(theme.PAPER)},
        {"type": "list", "name": "small_picker_actions_list", "x": ITEM_BAR_PICKER_MARGIN / 2,
         "y": ITEM_BAR_PICKER_PADDING, "horizontal": True, "padding": PICKER_GAP, "children": cells},
        builders.icon_button("small_picker_reset_button", "reset_icon", -SWATCH - theme.SPACE_S,
                             ITEM_BAR_PICKER_PADDING, SWATCH, "cancel"),
    ], visible=False)


def small_picker(prefix: str, x: float, side: float = theme.SPACE_M) -> dict:
    """The strip of colour swatches beside the simple editor; its names start with the prefix. Its backing reaches
    the side's width past the swatches to the left and right."""
    cells = _swatches(prefix)
    width = SWATCH + 2 * side
    return builders.container(f"{prefix}small_picker", x, 0, [
        {"type": "9-slice-image", "name": f"{prefix}small_picker_background", "texture": "colorpicker_background_01",
         "x": -side, "y": -theme.SPACE_M, "width": width, "height": 400,
         "color": theme.hex_colour(theme.PAPER)},
        {"type": "list", "name": f"{prefix}small_picker_actions_list", "horizontal": False, "padding": PICKER_GAP,
         "children": cells},
        builders.icon_button(f"{prefix}small_picker_reset_button", "reset_icon", 0, -SWATCH - theme.SPACE_L, SWATCH,
                             "cancel"),
    ])
