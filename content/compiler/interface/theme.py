"""The one theme of the interface: palette, type scale, spacing and shapes. Layout builders and the drawn art both
read it, so that every screen shares one look: bright, rounded, friendly and readable for children.

Lengths are pixels of the 1024 x 768 reference screen; the client scales them to the player's screen.
"""

# ---- Palette -------------------------------------------------------------------------------------------------
# Saturated toy colours over a cream paper, with one deep ink for text on light ground.
SKY = 0x3FA9F5
SKY_DEEP = 0x1E6FC0
SKY_LIGHT = 0xBFE6FF
GRASS = 0x5CCB3A
GRASS_DEEP = 0x2F8A1E
SUN = 0xFFC93C
SUN_DEEP = 0xE08A12
CORAL = 0xFF6B57
CORAL_DEEP = 0xC23A2B
GRAPE = 0x9B6BFF
GRAPE_DEEP = 0x5E3BC2
ORANGE = 0xFF9A3C
PINK = 0xFF8AC8
CREAM = 0xFFF6E3
CREAM_DEEP = 0xF2DFB6
PAPER = 0xFFFFFF
INK = 0x1F3552
INK_SOFT = 0x4F6785
SHADOW = 0x0B1F3A
WHITE = 0xFFFFFF
GOLD = 0xFFD23F
GOLD_DEEP = 0xD8961A

# The colours that art named after a colour is drawn in.
NAMED_COLOURS = {
    "blue": SKY,
    "green": GRASS,
    "yellow": SUN,
    "purple": GRAPE,
    "red": CORAL,
    "orange": ORANGE,
    "pink": PINK,
    "vip": GOLD,
}

# ---- Type ----------------------------------------------------------------------------------------------------
# Headings use the rounded display face; body text the plain one. Sizes above 36 switch the bitmap font to its
# native face, so headings stay at or below it.
HEADING_FONT = "titan_bitmap_font"
BODY_FONT = "verdana_bitmap_font"
BODY_BOLD_FONT = "verdana_bold_bitmap_font"
TITLE_SIZE = 34
HEADING_SIZE = 28
BUTTON_SIZE = 26
BODY_SIZE = 20
SMALL_SIZE = 16
# The darker outline around headings and button texts, as a multiple of the reader's default.
OUTLINE_STRENGTH = 1.25
OUTLINE_ALPHA = 0.55
# A line that stands on the world's sky and clouds, with no panel behind it, takes a fuller outline.
SCENE_OUTLINE_STRENGTH = 2.0
SCENE_OUTLINE_ALPHA = 0.85

# ---- Spacing and shapes --------------------------------------------------------------------------------------
SPACE_XS = 4
SPACE_S = 8
SPACE_M = 16
SPACE_L = 24
SPACE_XL = 32
CORNER_S = 8
CORNER_M = 14
CORNER_L = 22
# The darker lower edge of panels and buttons, as a share of the border below the stretching centre.
LIP_SHARE = 0.38
# How much darker the lower edge is than the face, as the grey it is drawn in (tints multiply).
LIP_GREY = 0.74
BUTTON_HEIGHT = 64
# A notification badge, as the badge's own layout draws it.
BADGE_SIZE = 36
# How far a badge on a button's corner reaches past the button: a quarter of itself, so that it stays clear of the
# next button and of the stage's edge.
BADGE_OVERHANG = BADGE_SIZE / 4
BUTTON_MIN_WIDTH = 180
BUTTON_ICON_SIZE = 36
POPUP_TITLE_HEIGHT = 64
TOAST_HEIGHT = 72
# The activity bar across the top of the social scenes, below which the stage-filling popups stand.
ACTIVITY_BAR_HEIGHT = 84

# The composed-button colour sets that the builders choose by role.
BUTTON_COLOURS = {
    "confirm": "btn_green",
    "primary": "btn_blue",
    "cancel": "btn_red",
    "neutral": "btn_light_blue",
    "special": "btn_purple",
    "warm": "btn_orange",
    "disabled": "gray",
}


def hex_colour(value: int) -> str:
    """Colours as layouts write them."""
    return f"0x{value:06x}"


def channels(value: int) -> tuple:
    """A colour's red, green and blue as 0..1."""
    return ((value >> 16) & 0xFF) / 255.0, ((value >> 8) & 0xFF) / 255.0, (value & 0xFF) / 255.0
