"""The on-screen controls of the mobile play schemes: the floating joystick and the jump and shoot buttons."""
from compiler.interface import builders, theme

JOYSTICK_AREA = 200
JOYSTICK_KNOB = 76
BUTTON_SIZE = 104
SHOOT_SIZE = 128
EDGE = 36


def _round_button(name: str, colour_set: str, icon: str, size: float, **placement) -> dict:
    icon_size = size * 0.56
    node = {
        "type": "composed-button", "name": name, "style": "c_4", "composedColor": colour_set,
        "width": size, "height": size,
        "children": [builders.image(f"{name}_icon", icon, (size - icon_size) / 2, (size - icon_size) / 2 - 3,
                                    icon_size, icon_size)],
    }
    node.update(placement)
    return node


def joystick() -> dict:
    """The joystick's own layout: the movement area at the origin, the outer ring over the whole area (the press
    lands on it), and the knob, whose top-left corner the joystick places so that its centre follows the thumb."""
    knob = JOYSTICK_KNOB
    return {
        "name": "virtual_joystick_layout",
        "children": [
            {"type": "quad", "name": "hit_area", "forceWidth": JOYSTICK_AREA, "forceHeight": JOYSTICK_AREA,
             "width": JOYSTICK_AREA, "height": JOYSTICK_AREA, "color": theme.hex_colour(theme.SHADOW), "alpha": 0},
            builders.image("hit_area_circle", "joystick_ring", 0, 0, JOYSTICK_AREA, JOYSTICK_AREA),
            builders.container("hit_area_circle_container", (JOYSTICK_AREA - knob) / 2, (JOYSTICK_AREA - knob) / 2, [
                builders.image("hit_area_knob_shadow", "flat_composite_background_circle_c_4", 3, 6, knob, knob)
                | {"color": theme.hex_colour(theme.SHADOW), "alpha": 0.35},
                {"type": "composed-button", "name": "hit_area_button", "style": "c_4", "composedColor": "lightBlue",
                 "x": 0, "y": 0, "width": knob, "height": knob},
            ]),
        ],
    }


def battle_controls() -> dict:
    """The battle scheme's controls over the play scene: joystick bottom left, jump and shoot bottom right."""
    shoot_backdrop = SHOOT_SIZE + 40
    return {
        "name": "mobile_controls_layout",
        "children": [
            builders.container("controls_container", 0, 0, [
                {"type": "virtual-joystick", "name": "virtual_joystick", "leftDock": EDGE,
                 "bottomDock": -EDGE - JOYSTICK_AREA},
                {"type": "image", "name": "shoot_button_backdrop", "texture": "big_asset.battle_weapon_background",
                 "forceWidth": shoot_backdrop, "forceHeight": shoot_backdrop,
                 "rightDock": -EDGE - BUTTON_SIZE - theme.SPACE_L + 20, "bottomDock": -EDGE - BUTTON_SIZE / 2 + 20},
                _round_button("shoot_button", "btn_red", "shoot_icon", SHOOT_SIZE,
                              rightDock=-EDGE - BUTTON_SIZE - theme.SPACE_L, bottomDock=-EDGE - BUTTON_SIZE / 2),
                _round_button("jump_button", "yellow", "jump_icon", BUTTON_SIZE, rightDock=-EDGE, bottomDock=-EDGE),
            ]),
        ],
    }


def layouts() -> dict:
    return {
        "input_virtual_joystick_json_sprite": joystick(),
        "input_battle_mobile_virtual_joystick_json_sprite": battle_controls(),
    }
