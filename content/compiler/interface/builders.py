"""The layout builders: every screen of the pack is made of these, so that all share one theme and none repeats
the box arithmetic. A builder returns layout nodes (plain dicts) in reference pixels; positions are relative to
the parent node. The reader has no styles or parent-relative anchors, so the builders place everything
themselves; docks measure against the stage and are used only for nodes whose parents sit at the origin.

A text box is always at least as tall as its font, and every text is a "KT_" key.
"""
import math

from compiler.interface import theme

# Text boxes get this much height above the font size, so that descenders and outlines are not clipped.
TEXT_LEADING = 1.35
# The heading face's outline and the accents over its capitals (Ä, Ö, Ü) reach this share of the font size above
# its line, and a text drawn in the face's glyphs is shrunk until every glyph stays inside its box. Its text boxes
# get that much more room above and below, centred where they would stand without it, so that a heading starting
# with such a capital keeps its size and no text moves.
HEADING_ACCENT_ROOM = 0.2
# The shadow under popups and cards reaches this far beyond their panel.
SHADOW_SPREAD = 10
SHADOW_DROP = 6


def _text_height(size: int) -> int:
    return int(round(size * TEXT_LEADING))


def _accent_room(size: int, font: str) -> int:
    """How much a text box of the face grows above and below its lines."""
    return math.ceil(size * HEADING_ACCENT_ROOM) if font == theme.HEADING_FONT else 0


def _outlined(node: dict, strength: float = theme.OUTLINE_STRENGTH) -> dict:
    node.update({"nativeOutline": True, "nativeOutlineMultiplier": strength, "nativeOutlineAlpha": theme.OUTLINE_ALPHA})
    return node


def text(name: str, key: str, x: float, y: float, width: float, size: int = theme.BODY_SIZE,
         colour: int = theme.INK, align: str = "center", font: str = theme.BODY_FONT, lines: int = 1,
         outline: bool = False) -> dict:
    """A text field of `lines` lines; its height follows from the font size and the face, centred on the box of
    `lines` lines of the size at (x, y)."""
    if not key.startswith("KT_") and key != "":
        raise ValueError(f"{name}: a text is a localisation key, not {key!r}")
    room = _accent_room(size, font)
    node = {
        "type": "textfield", "name": name, "text": key, "x": x, "y": y - room, "width": width,
        "height": _text_height(size) * lines + 2 * room, "fontName": font, "fontSize": size,
        "color": theme.hex_colour(colour), "hAlign": align, "vAlign": "center", "autoScale": True,
    }
    if outline:
        _outlined(node)
    return node


def heading(name: str, key: str, x: float, y: float, width: float, size: int = theme.HEADING_SIZE,
            colour: int = theme.WHITE, align: str = "center") -> dict:
    """A heading in the rounded face, white with a dark outline, readable over any panel colour."""
    return text(name, key, x, y, width, size, colour, align, theme.HEADING_FONT, outline=True)


def scene_heading(name: str, key: str, x: float, y: float, width: float, size: int = theme.HEADING_SIZE) -> dict:
    """A heading straight on the 3D view, readable over a white cloud as over a dark wall."""
    node = heading(name, key, x, y, width, size)
    node.update({"nativeOutlineMultiplier": theme.SCENE_OUTLINE_STRENGTH,
                 "nativeOutlineAlpha": theme.SCENE_OUTLINE_ALPHA})
    return node


def panel(name: str, x: float, y: float, width: float, height: float, colour: int = theme.PAPER,
          texture: str = "flat_background_18") -> dict:
    """A rounded panel with its darker lower edge, tinted in one colour of the palette."""
    return {"type": "9-slice-image", "name": name, "texture": texture, "x": x, "y": y, "width": width,
            "height": height, "color": theme.hex_colour(colour)}


def shadow(name: str, x: float, y: float, width: float, height: float) -> dict:
    """The soft shadow under a panel of that box."""
    return {"type": "9-slice-image", "name": name, "texture": "flat_background_shadow_18",
            "x": x - SHADOW_SPREAD, "y": y - SHADOW_SPREAD + SHADOW_DROP, "width": width + 2 * SHADOW_SPREAD,
            "height": height + 2 * SHADOW_SPREAD, "color": theme.hex_colour(theme.SHADOW), "alpha": 0.45}


def image(name: str, texture: str, x: float, y: float, width: float, height: float) -> dict:
    """A picture fitted into its box."""
    return {"type": "image", "name": name, "texture": texture, "x": x, "y": y, "forceWidth": width,
            "forceHeight": height}


def backdrop(name: str, texture: str, x: float, y: float, width: float, height: float) -> dict:
    """A picture stretched over the whole of its box, whatever its own shape, as a background behind a panel's body."""
    return image(name, texture, x, y, width, height) | {"scaleAfterTexture": False}


def creation_picture(name: str, x: float, y: float, width: float, height: float) -> dict:
    """The picture of a player's creation, loaded from its address and fitted into its box."""
    return {"type": "image", "name": name, "userContent": True, "x": x, "y": y, "forceWidth": width,
            "forceHeight": height}


# The VIP tiers' badges are pills of this width for a height of one (control_art.py draws them 96 x 40).
VIP_BADGE_RATIO = 96 / 40


def vip_badge(name: str, x: float, y: float, width: float) -> dict:
    """The badge of a VIP tier, or of an item only VIP members may buy, `width` wide and as tall as its pill's
    shape allows: hidden until it has one to show."""
    return {"type": "vip-badge", "name": name, "x": x, "y": y,
            "fitOn": {"x": 0, "y": 0, "w": width, "h": round(width / VIP_BADGE_RATIO)}, "visible": False}


def button(name: str, key: str, x: float, y: float, width: float = theme.BUTTON_MIN_WIDTH,
           height: float = theme.BUTTON_HEIGHT, role: str = "confirm", style: str = "a_4", icon: str = None,
           size: int = theme.BUTTON_SIZE) -> dict:
    """A large composed button of a role's colours, with an outlined label and an optional icon on its left."""
    text_left = theme.SPACE_M
    node = {
        "type": "composed-9-slice-button", "name": name, "style": style,
        "composedColor": theme.BUTTON_COLOURS[role], "x": x, "y": y, "width": width, "height": height,
        "fontName": theme.HEADING_FONT, "fontSize": size, "fontColor": theme.hex_colour(theme.WHITE),
    }
    if icon:
        icon_size = min(theme.BUTTON_ICON_SIZE, height - 2 * theme.SPACE_S)
        node["children"] = [image(f"{name}_icon", icon, theme.SPACE_M, (height - icon_size) / 2 - 2, icon_size,
                                  icon_size)]
        text_left += icon_size + theme.SPACE_S
    # The label sits above the lip, which takes the bottom few pixels of the button.
    node["textBounds"] = {"x": text_left, "y": 2, "w": width - text_left - theme.SPACE_M, "h": height - 8}
    node["text"] = key
    return _outlined(node)


def icon_button(name: str, icon: str, x: float, y: float, size: float = theme.BUTTON_HEIGHT,
                role: str = "primary") -> dict:
    """A square button that shows only an icon, such as the close button of a popup."""
    icon_size = size * 0.56
    return {
        "type": "composed-9-slice-button", "name": name, "style": "a_5", "composedColor": theme.BUTTON_COLOURS[role],
        "x": x, "y": y, "width": size, "height": size,
        "children": [image(f"{name}_icon", icon, (size - icon_size) / 2, (size - icon_size) / 2 - 2, icon_size,
                           icon_size)],
    }


def button_row(buttons: list, y: float, width: float, button_width: float = theme.BUTTON_MIN_WIDTH,
               gap: float = theme.SPACE_M) -> list:
    """Buttons side by side, centred in a width: each entry is (name, key, role) or (name, key, role, icon)."""
    total = len(buttons) * button_width + (len(buttons) - 1) * gap
    x = (width - total) / 2
    nodes = []
    for entry in buttons:
        name, key, role = entry[:3]
        nodes.append(button(name, key, x, y, button_width, role=role, icon=entry[3] if len(entry) > 3 else None))
        x += button_width + gap
    return nodes


def popup_frame(name: str, width: float, height: float, title_key: str, content: list, colour: int = theme.SKY,
                close_button: bool = True, footer: list = ()) -> dict:
    """A popup's document: a shadowed cream panel under a coloured title band with its heading, an optional close
    button in the corner, the content nodes (placed inside the body, below the band) and footer nodes. Popups force
    their size, so the frame's size is the popup's."""
    band = theme.POPUP_TITLE_HEIGHT
    children = [
        shadow(f"{name}_shadow", 0, 0, width, height),
        panel(f"{name}_background", 0, 0, width, height, theme.CREAM),
        panel(f"{name}_title_band", 0, 0, width, band + theme.SPACE_M, colour, "flat_background_19"),
        panel(f"{name}_body", theme.SPACE_M, band, width - 2 * theme.SPACE_M,
              height - band - theme.SPACE_M, theme.PAPER, "flat_background_11"),
        heading(f"{name}_title", title_key, theme.SPACE_XL + theme.SPACE_L, (band - _text_height(theme.TITLE_SIZE)) / 2,
                width - 2 * (theme.SPACE_XL + theme.SPACE_L), theme.TITLE_SIZE),
    ]
    if close_button:
        size = band - theme.SPACE_M
        children.append(icon_button("close_button", "close_icon", width - size - theme.SPACE_S, theme.SPACE_S, size,
                                    "cancel"))
    body = {"type": "container", "name": f"{name}_content", "x": theme.SPACE_M, "y": band,
            "children": list(content)}
    children.append(body)
    children.extend(footer)
    return {"name": name, "forceWidth": width, "forceHeight": height, "children": children}


def card(name: str, x: float, y: float, width: float, height: float, title_key: str = None,
         colour: int = theme.PAPER, content: list = ()) -> dict:
    """A small raised panel for one item: its picture, title and a button are the content."""
    children = [shadow(f"{name}_shadow", 0, 0, width, height), panel(f"{name}_background", 0, 0, width, height, colour)]
    if title_key:
        children.append(text(f"{name}_title", title_key, theme.SPACE_S, theme.SPACE_S, width - 2 * theme.SPACE_S,
                             theme.BODY_SIZE, theme.INK, font=theme.BODY_BOLD_FONT))
    children.extend(content)
    return {"type": "container", "name": name, "x": x, "y": y, "children": children}


def toast(name: str, width: float, key: str, icon: str = None, colour: int = theme.SKY) -> dict:
    """A notification strip: a coloured pill with an icon and one line of outlined text."""
    height = theme.TOAST_HEIGHT
    children = [shadow(f"{name}_shadow", 0, 0, width, height),
                panel(f"{name}_background", 0, 0, width, height, colour, "flat_background_19")]
    text_left = theme.SPACE_L
    if icon:
        icon_size = height - 2 * theme.SPACE_M
        children.append(image(f"{name}_icon", icon, theme.SPACE_M, theme.SPACE_M - 2, icon_size, icon_size))
        text_left = theme.SPACE_M * 2 + icon_size
    children.append(heading(f"{name}_text", key, text_left, (height - _text_height(theme.BODY_SIZE + 4)) / 2 - 2,
                            width - text_left - theme.SPACE_L, theme.BODY_SIZE + 4, align="left"))
    return {"name": name, "forceWidth": width, "forceHeight": height, "children": children}


def item_list(name: str, x: float, y: float, width: float, height: float, renderer: str, horizontal: bool = False,
              padding: float = theme.SPACE_S, snap_to_page: bool = False, cell: dict | None = None) -> dict:
    """A virtualised list of cells of a renderer class, registered under that alias.

    An upright list given its cell's layout keeps the cell within its width: the reader starts the cells after the
    padding, so a cell that leaves no room for it starts at the list's left edge instead of being cut on the right."""
    node = {"type": "item-list", "name": name, "x": x, "y": y, "width": width, "height": height,
            "itemRenderer": renderer, "horizontal": horizontal, "padding": padding, "snapToPage": snap_to_page}
    if cell is not None and not horizontal:
        room = width - cell["forceWidth"]
        if room < 0:
            raise ValueError(f"{name}: cells of {cell['forceWidth']} do not fit a list of {width}")
        node["leftPadding"] = min(padding, room)
    return node


def scroll_bar(name: str, x: float, y: float, height: float, width: float = 16,
               colour: int = theme.SKY_DEEP) -> dict:
    """An upright scroll bar: a pale track and a thumb in a colour of the palette, which the code sizes to the
    share of the list in view."""
    return {"type": "scroll-bar", "name": name, "x": x, "y": y, "horizontal": False,
            "scrollBarBackground": {"name": f"{name}_track", "texture": "scroll_bar_track",
                                    "grid": {"x": 8, "y": 8, "w": 1, "h": 48}, "width": width, "height": height},
            "scrollBarButton": {"name": f"{name}_thumb", "texture": "scroll_bar_thumb",
                                "grid": {"x": 8, "y": 8, "w": 1, "h": 32}, "width": width, "height": 48,
                                "color": theme.hex_colour(colour)}}


def horizontal_scroll_bar(name: str, x: float, y: float, width: float, height: float = 16,
                          colour: int = theme.SKY_DEEP) -> dict:
    """A scroll bar lying along a row: the same track and thumb as the upright one, which the code sizes to the
    share of the row in view."""
    return {"type": "scroll-bar", "name": name, "x": x, "y": y, "horizontal": True,
            "scrollBarBackground": {"name": f"{name}_track", "texture": "scroll_bar_track",
                                    "grid": {"x": 8, "y": 8, "w": 1, "h": 48}, "width": width, "height": height},
            "scrollBarButton": {"name": f"{name}_thumb", "texture": "scroll_bar_thumb",
                                "grid": {"x": 8, "y": 8, "w": 1, "h": 32}, "width": 48, "height": height,
                                "color": theme.hex_colour(colour)}}


def viewfinder_corners(name: str, width: float, height: float, length: float, thickness: float,
                       colour: int = theme.WHITE) -> list:
    """The four corners of a camera's frame of `width` by `height`, each a bracket of two bars `length` long that
    meet at the frame's corner: "<name>_<corner>_across" and "<name>_<corner>_down", corners in reading order."""
    nodes = []
    for corner, (x, y) in enumerate(((0, 0), (width - length, 0), (0, height - length),
                                     (width - length, height - length))):
        across_y = y if y == 0 else y + length - thickness
        down_x = x if x == 0 else x + length - thickness
        nodes += [
            {"type": "quad", "name": f"{name}_{corner}_across", "x": x, "y": across_y, "width": length,
             "height": thickness, "color": theme.hex_colour(colour), "touchable": False},
            {"type": "quad", "name": f"{name}_{corner}_down", "x": down_x, "y": y, "width": thickness,
             "height": length, "color": theme.hex_colour(colour), "touchable": False},
        ]
    return nodes


def container(name: str, x: float, y: float, children: list, **keys) -> dict:
    node = {"type": "container", "name": name, "x": x, "y": y, "children": list(children)}
    node.update(keys)
    return node


# The player's balances as the shops show them: a pill a currency, one over the other, in the top left corner of
# the browser's band; the strip over a buy confirmation stands its own in the same place, so that one set shows.
BALANCES_X = 16
BALANCES_Y = 10
BALANCE_WIDTH = 150
BALANCE_HEIGHT = 40
BALANCE_STEP = 46


def balance_pills(name: str, balances: list, **keys) -> dict:
    """A container of balance pills, each (prefix, icon) giving "<prefix>_background", "_icon" and "_text"."""
    children = []
    for index, (prefix, icon) in enumerate(balances):
        top = index * BALANCE_STEP
        children += [
            panel(f"{prefix}_background", 0, top, BALANCE_WIDTH, BALANCE_HEIGHT, theme.SKY_DEEP, "flat_background_19"),
            image(f"{prefix}_icon", icon, 4, top + 4, 32, 32),
            heading(f"{prefix}_text", "", 40, top + 4, BALANCE_WIDTH - 46, theme.BODY_SIZE, align="left"),
        ]
    return container(name, BALANCES_X, BALANCES_Y, children, **keys)


# The keys under which a layout node names a texture.
TEXTURE_KEYS = ("texture", "downTexture")


def textures_of(*documents: dict) -> list:
    """Every texture that the layouts name, in order and once each: a screen that must show whole from its first
    frame lists them among its layout's dependencies, so that they load with it."""
    found = []

    def visit(value):
        if isinstance(value, dict):
            for key, item in value.items():
                if key in TEXTURE_KEYS and isinstance(item, str) and item and item not in found:
                    found.append(item)
                else:
                    visit(item)
        elif isinstance(value, list):
            for item in value:
                visit(item)

    for document in documents:
        visit(document)
    return found


# The comments' side panel of a creation's popups, whose rows are the detail popup's comment cells.
COMMENT_ROW_WIDTH = 372
COMMENTS_PANEL_WIDTH = COMMENT_ROW_WIDTH + 2 * theme.SPACE_S + 24
COMMENTS_ENTRY_HEIGHT = 52


def comments_side_panel(x: float, y: float, height: float) -> dict:
    """The side panel of comments that slides open beside a popup's main body: the list of comments over its
    background with a scroll bar, the loading spinner's place, and the line to write one with its send button."""
    width = COMMENTS_PANEL_WIDTH
    list_height = height - COMMENTS_ENTRY_HEIGHT - 3 * theme.SPACE_S - 40
    entry_y = height - COMMENTS_ENTRY_HEIGHT - theme.SPACE_S
    entry_width = width - 2 * theme.SPACE_S - 64
    content = [
        panel("comments_panel_background", 0, 0, width, height, theme.CREAM, "flat_background_18"),
        text("comments_panel_title", "KT_COMMENTS", theme.SPACE_S, 6, width - 2 * theme.SPACE_S, theme.BODY_SIZE,
             theme.INK, align="left", font=theme.BODY_BOLD_FONT),
        # A comment's cell is a row of the list's width.
        item_list("comments_panel_item_list", theme.SPACE_S, 40, COMMENT_ROW_WIDTH, list_height,
                  "BrowserUserContentCommentItemRenderer", cell={"forceWidth": COMMENT_ROW_WIDTH}),
        scroll_bar("comments_scroll_bar", width - 20, 40, list_height),
        container("comments_loading_container", width / 2 - 24, 40 + list_height / 2 - 24, [
            image("comments_loading_icon", "loading_spinner_icon", 0, 0, 48, 48)]),
        panel("comments_input_background", theme.SPACE_S, entry_y, entry_width, COMMENTS_ENTRY_HEIGHT, theme.PAPER,
              "flat_background_19"),
        {"type": "input-text", "name": "comments_text_input", "x": theme.SPACE_S, "y": entry_y,
         "inputText": {"x": theme.SPACE_S, "y": 10, "width": entry_width - 2 * theme.SPACE_S, "height": 32,
                       "numberOfLines": 1, "fontSize": theme.BODY_SIZE, "color": theme.hex_colour(theme.INK),
                       "maxChars": 120},
         "defaultText": text("comments_default_text", "KT_WRITE_A_COMMENT", theme.SPACE_S, 12,
                             entry_width - 2 * theme.SPACE_S, colour=theme.INK_SOFT, align="left")},
        icon_button("comments_send_button", "send_icon", width - theme.SPACE_S - 56, entry_y - 2, 56, "confirm"),
    ]
    return container("comments_container", x, y, [container("comments_panel_content", 0, 0, content)])
