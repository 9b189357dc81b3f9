"""The celebration of a bought bundle, over the whole screen: the congratulation, the bundle's box in the middle,
the list of its entries under a title, the button that shows them in the shop, and behind it all a glow with
turning rays and falling confetti."""
from compiler.interface import builders, theme

LAYOUT = "jsonsprite.bundle.bundle_purchased_popup_json_sprite"
BOX = 260
GLOW = 1400
RAYS = 820
ENTRY = 84
# An entry is its picture with its name under it, and the list starts its cells after its padding, across and down.
LIST_WIDTH = theme.SPACE_S + 5 * ENTRY + 4 * theme.SPACE_S
LIST_HEIGHT = theme.SPACE_S + ENTRY + 22
BUTTON_WIDTH = 320
# The outer colour of the glow, which the backdrop carries on to the screen's edges.
BACKDROP = 0x8C61F2


def _centred(node: dict, y_offset: float = 0) -> dict:
    """Hangs a node's middle on the stage's middle, `y_offset` below it."""
    return node | {"horizontalCenterDock": 0, "verticalCenterDock": y_offset}


def bundle_purchased_popup() -> dict:
    back = builders.container("back_container", 0, 0, [
        {"type": "quad", "name": "bundle_backdrop", "x": 0, "y": 0, "percentWidth": 1, "percentHeight": 1,
         "color": theme.hex_colour(BACKDROP)},
        _centred(builders.image("bundle_glow", "big_asset.effect_gradient_background_01", 0, 0, GLOW, GLOW)),
        # The rays turn about the container's pivot, its middle, which the docks hang on the stage's middle.
        builders.container("beams_container", 0, 0, [
            builders.image("bundle_rays_wide", "big_asset.level_up_background_sunrays", 0, 0, RAYS, RAYS)
            | {"alpha": 0.55},
            builders.image("bundle_rays_near", "big_asset.level_up_background_sunrays", RAYS / 6, RAYS / 6,
                           RAYS * 2 / 3, RAYS * 2 / 3) | {"alpha": 0.8},
        ], touchable=False, pivotX=RAYS / 2, pivotY=RAYS / 2, horizontalCenterDock=RAYS / 2,
            verticalCenterDock=RAYS / 2),
        {"type": "particle-2d", "name": "confeti_particle", "resourceId": "confeti_rain_particle",
         "texture": "flat_confetti", "horizontalCenterDock": 0, "y": -20, "percentWidth": 0.5},
    ])
    return {"name": "bundle_purchased_popup", "children": [
        back,
        builders.heading("congrats_title", "KT_BUNDLE_PURCHASED_CONGRATS", 0, 70, 800, theme.TITLE_SIZE + 14)
        | {"horizontalCenterDock": 0},
        {"type": "image", "name": "bundle_icon", "x": 0, "y": 0, "forceWidth": BOX, "forceHeight": BOX,
         "visible": False},
        # The title stands on the glow's pale middle: deep violet, where white would barely show.
        _centred(builders.heading("title", "KT_BUNDLE_PURCHASED_TITLE", 0, 0, 700, theme.TITLE_SIZE + 4,
                                  theme.GRAPE_DEEP), -110),
        builders.container("bundle_item_list_container", 0, 0, [
            builders.item_list("bundle_item_list", 0, 0, LIST_WIDTH, LIST_HEIGHT, "BrowserBundleItemRenderer",
                               horizontal=True),
        ], verticalCenterDock=-40),
        builders.button("action_button", "KT_BUNDLE_PURCHASED_CHECK", 0, 0, BUTTON_WIDTH, role="confirm",
                        icon="confirm_icon") | {"horizontalCenterDock": 0, "bottomDock": -110},
    ]}


def layouts() -> dict:
    return {LAYOUT: bundle_purchased_popup()}


# The celebration never waits for a picture: the layout loads what it names.
DEPENDENCIES = {LAYOUT: builders.textures_of(bundle_purchased_popup()) + ["confeti_rain_particle"]}
