"""The social items that players place in a room and use up together (a cake, a bag of gifts, bowls and boxes of
treats, a pot of beans), and the sign that carries a player's message. A use hides the next piece: the pieces are
the bones "slice_container_1" onwards, which the game hides in the order of their names; a bag's "content" bone is
its filling, which sinks as the bag empties. The cake's candle flames are the bones "flame_1" onwards, which the game
turns. The text sign's board and trim are the two colour slots that the game paints (white, and blue until the sign
has been read)."""
import math

from compiler.modelling import Model, Part

CELL = 16
PLATE = 0xF4F7FB
SPONGE = 0xF6C68A
FROSTING = 0xFF8AC8
CREAM = 0xFFF6E3
CANDLE = 0x7FD3FF
FLAME = 0xFFC93C
CAKE_SLICES = 8
CAKE_RADIUS = 6.5
CAKE_HEIGHT = 6
SACK = 0xC98A4B
SACK_DEEP = 0x8D5A2B
RIBBON = 0xFF5C8A
GIFT_COLOURS = (0xFF6B57, 0x5CCB3A, 0x3FA9F5, 0xFFC93C, 0x9B6BFF, 0xFF9A3C)
POST = 0x8D6E63


def _birthday_cake():
    """A round cake on a plate, cut into eight slices round its middle, with three candles that stand on the plate
    between the slices' tips, so that they stay while the slices go."""
    model = Model("social_item.birthday_cake")
    model.add(Part("cylinder", (CAKE_RADIUS + 1.5, 0.8), (0, 0.4, 0), color=PLATE))
    for index in range(CAKE_SLICES):
        angle = (index + 0.5) * 2 * math.pi / CAKE_SLICES
        distance = CAKE_RADIUS * 0.55
        name = f"slice_container_{index + 1}"
        model.bone(name, pivot=(math.sin(angle) * distance, 0.8, math.cos(angle) * distance))
        turn = (0, math.degrees(angle), 0)
        model.add(Part("wedge", (2.6, CAKE_HEIGHT, 3.4), (0, CAKE_HEIGHT / 2, 0), bone=name, color=SPONGE,
                       turn=turn),
                  Part("box", (2.7, 1.0, 3.5), (0, CAKE_HEIGHT - 0.2, 0), bone=name, color=FROSTING, turn=turn),
                  Part("ball", (0.55,), (0, CAKE_HEIGHT + 0.5, 0), bone=name, color=CREAM))
    for index in range(3):
        angle = index * 2 * math.pi / 3
        x, z = math.sin(angle) * 1.2, math.cos(angle) * 1.2
        model.add(Part("cylinder", (0.35, CAKE_HEIGHT + 2.2), (x, 0.8 + (CAKE_HEIGHT + 2.2) / 2, z), color=CANDLE))
        flame = f"flame_{index + 1}"
        model.bone(flame, pivot=(x, CAKE_HEIGHT + 3.6, z))
        model.add(Part("wedge", (0.9, 1.4, 0.5), (0, 0, 0), bone=flame, color=FLAME))
    return model


def _bag_of_gifts():
    """A round sack tied with a ribbon, with six wrapped gifts on top; each take lifts one gift out, and the sack's
    filling sinks."""
    model = Model("social_item.bag_of_gifts")
    model.add(Part("cylinder", (6.0, 7.0), (0, 3.5, 0), color=SACK),
              Part("cylinder", (6.2, 1.0), (0, 0.5, 0), color=SACK_DEEP),
              Part("cylinder", (6.1, 0.8), (0, 6.2, 0), color=RIBBON))
    model.bone("content", pivot=(0, 14, 0))
    model.add(Part("cylinder", (5.4, 1.0), (0, -6.5, 0), bone="content", color=SACK_DEEP))
    for index, colour in enumerate(GIFT_COLOURS):
        angle = index * 2 * math.pi / len(GIFT_COLOURS)
        name = f"slice_container_{index + 1}"
        model.bone(name, pivot=(math.sin(angle) * 3.0, 8.6, math.cos(angle) * 3.0))
        model.add(Part("box", (2.6, 2.6, 2.6), (0, 0, 0), bone=name, color=colour,
                       turn=(0, math.degrees(angle), 0)),
                  Part("box", (2.7, 0.6, 0.7), (0, 0.2, 0), bone=name, color=0xFFFFFF,
                       turn=(0, math.degrees(angle), 0)))
    return model


def _container_of_treats(resource_id, body, rim, treats, pieces, width=6.0, height=5.0):
    """A round container with its treats heaped on top, one bone "slice_container_N" each, and a filling ("content")
    that sinks as the treats go."""
    model = Model(resource_id)
    model.add(Part("cylinder", (width, height), (0, height / 2, 0), color=body),
              Part("cylinder", (width + 0.4, 0.8), (0, height - 0.2, 0), color=rim))
    model.bone("content", pivot=(0, 14, 0))
    model.add(Part("cylinder", (width - 0.6, 1.0), (0, height - 14.6, 0), bone="content", color=rim))
    for index in range(pieces):
        ring = 0 if index == 0 else 1 + (index - 1) // 6
        step = 0 if index == 0 else (index - 1) % 6
        angle = step * 2 * math.pi / 6 + ring * 0.5
        distance = ring * width * 0.45
        name = f"slice_container_{index + 1}"
        model.bone(name, pivot=(math.sin(angle) * distance, height + 1.0 + (1 - ring) * 0.8,
                                math.cos(angle) * distance))
        model.add(Part("ball", (1.3,), (0, 0, 0), bone=name, color=treats[index % len(treats)]))
    return model


def _text_sign():
    """A round-cornered board on a post: the board takes the first colour slot, its trim the second."""
    model = Model("social_item.text_sign")
    model.add(Part("box", (1.2, 9, 1.2), (0, 4.5, 0), color=POST),
              Part("box", (12, 7, 0.8), (0, 10.5, 0), paint=1),
              Part("box", (13, 1, 1.0), (0, 14.3, 0), paint=2),
              Part("box", (13, 1, 1.0), (0, 6.7, 0), paint=2),
              Part("ball", (0.9,), (0, 15.3, 0), paint=2))
    return model


def models():
    return [_birthday_cake(), _bag_of_gifts(), _text_sign(),
            _container_of_treats("social_item.pot_o_beans", 0x4F6785, 0x1F3552, (0xC23A2B, 0xFF6B57), 6, 6.0, 6.0),
            _container_of_treats("social_item.snack_bowl", 0x3FA9F5, 0xBFE6FF, (0xFFC93C, 0xFF9A3C, 0xE08A12), 10),
            _container_of_treats("social_item.mystery_box", 0x9B6BFF, 0xFFD23F, (0xFF8AC8, 0x5CCB3A), 4, 5.0, 6.0),
            _container_of_treats("social_item.bag_of_collectibles", SACK, RIBBON, GIFT_COLOURS, 5),
            _container_of_treats("social_item.pet_snack", 0xFF6B57, 0xFFF6E3, (0xC98A4B, 0x8D5A2B), 3, 4.0, 3.0),
            _container_of_treats("social_item.pet_glow_treat", 0x5E3BC2, 0xBFE6FF, (0x7FD3FF, 0xFFD23F), 3, 4.0,
                                 3.0)]
