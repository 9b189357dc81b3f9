"""The play scenes' widgets: the own robot's health and shield as rows of units, and the cut scenes' black bars."""
from compiler.interface import builders, theme

UNITS = 10
UNIT_WIDTH = 24
UNIT_HEIGHT = 16
UNIT_GAP = 3
TRAY_PADDING = 5
ROW_GAP = 6
SEGMENT = "unit_bar_segment"


def _units(name: str, y: float) -> dict:
    """A dark tray with its white segments, which the bar tints and lights."""
    tray_width = UNITS * UNIT_WIDTH + (UNITS - 1) * UNIT_GAP + 2 * TRAY_PADDING
    tray_height = UNIT_HEIGHT + 2 * TRAY_PADDING
    segments = [builders.image(f"{name}_{index}", SEGMENT, TRAY_PADDING + index * (UNIT_WIDTH + UNIT_GAP),
                               TRAY_PADDING, UNIT_WIDTH, UNIT_HEIGHT) for index in range(UNITS)]
    return builders.container(f"{name}_row", 0, y, [
        {"type": "quad", "name": f"{name}_tray", "width": tray_width, "height": tray_height,
         "color": theme.hex_colour(theme.SHADOW), "alpha": 0.5},
        builders.container(name, 0, 0, segments),
    ])


def health_bar() -> dict:
    """Health above shield; the units light from the left."""
    row_height = UNIT_HEIGHT + 2 * TRAY_PADDING
    return {
        "name": "unit_progress_health_bar_layout",
        "children": [
            _units("health_bar_content_units", 0),
            _units("armor_bar_content_units", row_height + ROW_GAP),
        ],
    }


def layouts() -> dict:
    return {"unit_progress_health_bar_json_sprite": health_bar()}
