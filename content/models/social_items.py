"""The social items that players place in a room and use up together (a cake, a bag of gifts, bowls and boxes of
treats, a pot of beans, a fireworks battery), the sign that carries a player's message, and the party pieces that
play and sparkle while they stand. A use hides the next piece: the pieces are the bones "slice_container_1" onwards,
which the game hides in the order of their names; a bag's "content" bone is its filling, which sinks as the bag
empties. The cake's candle flames are the bones "flame_1" onwards, which the game turns. The text sign's board and
trim are the two colour slots that the game paints (white, and blue until the sign has been read). The disco ball
turns its "ball" and sweeps its "lights"; the party horn's notes rise from its "particle_emitter"; a fireworks battery
stands its next rocket on its "launch_point", and once spent it shows its empty tubes; the selfie camera turns its
"head" and flashes from its "lens". The rockets are the small
models that the game flies in one batch each."""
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


SILVER = 0xDCE3EA
STAND = 0x5E3BC2
LIGHT_COLOURS = (0xFF5C8A, 0x3FA9F5, 0xFFD23F, 0x5CCB3A)
PAPER = (0xFF6B57, 0xFFD23F, 0x3FA9F5, 0x5CCB3A, 0x9B6BFF)
TUBE = 0x3F4A66
TUBE_RIM = 0xFFC93C
ROCKET_COLOURS = (0xFF5C8A, 0x3FA9F5, 0x5CCB3A)
FIREWORK_TUBES = 5
BRASS = 0xFFC93C


def _disco_ball():
    """A mirror ball on a stand; four coloured lights on a ring below it sweep round the other way."""
    model = Model("social_item.disco_ball")
    model.add(Part("cylinder", (5.0, 1.2), (0, 0.6, 0), color=STAND),
              Part("cylinder", (0.8, 9.0), (0, 5.7, 0), color=SILVER))
    model.bone("lights", pivot=(0, 8.5, 0))
    model.add(Part("cylinder", (4.2, 0.6), (0, 0, 0), bone="lights", color=STAND))
    for index, colour in enumerate(LIGHT_COLOURS):
        angle = index * 2 * math.pi / len(LIGHT_COLOURS)
        model.add(Part("ball", (0.9,), (math.sin(angle) * 4.0, 0.6, math.cos(angle) * 4.0), bone="lights",
                       color=colour))
    model.bone("ball", pivot=(0, 14.0, 0))
    model.add(Part("ball", (4.0,), (0, 0, 0), bone="ball", color=SILVER))
    for row in (-2, 0, 2):
        for index in range(8):
            angle = index * 2 * math.pi / 8 + row * 0.2
            radius = math.sqrt(16 - row * row) + 0.1
            model.add(Part("box", (1.0, 1.0, 0.3), (math.sin(angle) * radius, row * 1.2, math.cos(angle) * radius),
                           bone="ball", color=0xFFFFFF, turn=(0, math.degrees(angle), 0)))
    return model


def _confetti_popper():
    """A striped party popper leaning on a little stand, its mouth open to the sky."""
    model = Model("social_item.confetti")
    model.add(Part("cylinder", (4.0, 1.0), (0, 0.5, 0), color=PAPER[4]))
    model.bone("popper", pivot=(0, 1.0, 0))
    for index in range(4):
        model.add(Part("cylinder", (1.6 + index * 0.6, 2.2), (0, 1.1 + index * 2.2, 0), bone="popper",
                       color=PAPER[index % 4], turn=(12, 0, 0)))
    for index, colour in enumerate(PAPER):
        angle = index * 2 * math.pi / len(PAPER)
        model.add(Part("box", (0.8, 0.8, 0.2), (math.sin(angle) * 2.0, 10.5 + (index % 2), math.cos(angle) * 2.0),
                       bone="popper", color=colour, turn=(30, math.degrees(angle), 0)))
    return model


def _party_horn():
    """A brass horn on a stand, bell upwards; its notes rise from "particle_emitter" at the bell."""
    model = Model("social_item.party_horn")
    model.add(Part("cylinder", (4.0, 1.0), (0, 0.5, 0), color=STAND),
              Part("cylinder", (0.7, 5.0), (0, 3.5, 0), color=SILVER))
    for index in range(4):
        model.add(Part("cylinder", (0.9 + index * 0.7, 1.6), (0, 6.8 + index * 1.5, 0), color=BRASS))
    model.add(Part("cylinder", (3.6, 0.4), (0, 12.4, 0), color=0xFFE082))
    model.bone("particle_emitter", pivot=(0, 13.0, 0))
    return model


def _fireworks(resource_id, with_rockets):
    """A crate of five launch tubes; the rocket waiting to go stands on "launch_point" over the middle tube. The
    spent battery shows its tubes empty and sooty."""
    model = Model(resource_id)
    model.add(Part("box", (11, 3, 11), (0, 1.5, 0), color=0xC23A2B),
              Part("box", (11.4, 0.8, 11.4), (0, 3.2, 0), color=TUBE_RIM))
    spots = [(0, 0)] + [(math.sin(i * math.pi / 2 + math.pi / 4) * 3.4, math.cos(i * math.pi / 2 + math.pi / 4) * 3.4)
                        for i in range(FIREWORK_TUBES - 1)]
    for x, z in spots:
        model.add(Part("cylinder", (1.3, 5.0), (x, 6.0, z), color=TUBE),
                  Part("cylinder", (1.5, 0.5), (x, 8.5, z), color=TUBE_RIM if with_rockets else 0x2A2A2A))
    if with_rockets:
        model.bone("launch_point", pivot=(0, 8.8, 0))
    return model


def _rocket(index):
    """A rocket of the battery: a coloured body with a cone and fins, pointing up from its foot."""
    colour = ROCKET_COLOURS[index - 1]
    model = Model(f"mesh.fireworks.rocket{index}")
    model.add(Part("cylinder", (0.9, 4.0), (0, 2.0, 0), color=colour),
              Part("cylinder", (0.5, 1.2), (0, 4.6, 0), color=0xFFFFFF),
              Part("ball", (0.5,), (0, 5.3, 0), color=0xFFFFFF))
    for fin in range(3):
        angle = fin * 2 * math.pi / 3
        model.add(Part("box", (0.2, 1.4, 1.0), (math.sin(angle) * 1.0, 0.7, math.cos(angle) * 1.0), color=TUBE_RIM,
                       turn=(0, math.degrees(angle), 0)))
    return model


def _selfie_camera():
    """A camera on a tripod; its "head" turns to whoever stands near, and its flash fires from the "lens". The lens
    is on the head's front (+z), and a photo looks out of it that way. The tripod holds the head above the tall
    grass and flowers of the cell it stands in, which would fill the photo."""
    model = Model("social_item.selfie_camera")
    for leg in range(3):
        angle = leg * 2 * math.pi / 3
        model.add(Part("box", (0.8, 19.5, 0.8), (math.sin(angle) * 2.2, 9.6, math.cos(angle) * 2.2), color=TUBE,
                       turn=(math.cos(angle) * 8, 0, -math.sin(angle) * 8)))
    model.bone("head", pivot=(0, 20.0, 0))
    model.add(Part("box", (6.0, 4.2, 3.6), (0, 1.6, 0), bone="head", color=0x3FA9F5),
              Part("box", (2.0, 1.0, 1.6), (-1.6, 4.0, 0), bone="head", color=0x2A2A2A),
              Part("box", (1.2, 0.8, 0.4), (2.0, 3.1, 1.9), bone="head", color=0xFFF6E3))
    model.bone("lens", parent="head", pivot=(0.3, 1.6, 1.8))
    model.add(Part("cylinder", (1.5, 1.6), (0, 0, 0.6), bone="lens", color=0x2A2A2A, axis="z"),
              Part("cylinder", (1.0, 0.3), (0, 0, 1.45), bone="lens", color=0x7FD3FF, axis="z"))
    return model


def _flying_disc():
    """The disc that a robot rides: a wide silver saucer with a blue glowing rim and a ring of lights underneath.
    The robot stands on its top, so its top is at the model's origin."""
    model = Model("mesh.flying_disc")
    model.add(Part("cylinder", (15.0, 1.6), (0, -0.8, 0), color=SILVER),
              Part("cylinder", (15.8, 0.7), (0, -1.2, 0), color=0x3FA9F5),
              Part("cylinder", (8.0, 1.2), (0, -2.2, 0), color=TUBE))
    for index, colour in enumerate(LIGHT_COLOURS):
        angle = index * 2 * math.pi / len(LIGHT_COLOURS)
        model.add(Part("ball", (0.9,), (math.sin(angle) * 12.0, -1.8, math.cos(angle) * 12.0), color=colour))
    return model


def models():
    return [_birthday_cake(), _flying_disc(), _selfie_camera(), _bag_of_gifts(), _text_sign(), _disco_ball(), _confetti_popper(), _party_horn(),
            _fireworks("social_item.fireworks", True), _fireworks("social_item.social_item_fireworks_empty", False),
            _rocket(1), _rocket(2), _rocket(3),
            _container_of_treats("social_item.pot_o_beans", 0x4F6785, 0x1F3552, (0xC23A2B, 0xFF6B57), 6, 6.0, 6.0),
            _container_of_treats("social_item.snack_bowl", 0x3FA9F5, 0xBFE6FF, (0xFFC93C, 0xFF9A3C, 0xE08A12), 10),
            _container_of_treats("social_item.mystery_box", 0x9B6BFF, 0xFFD23F, (0xFF8AC8, 0x5CCB3A), 4, 5.0, 6.0),
            _container_of_treats("social_item.bag_of_collectibles", SACK, RIBBON, GIFT_COLOURS, 5),
            _container_of_treats("social_item.pet_snack", 0xFF6B57, 0xFFF6E3, (0xC98A4B, 0x8D5A2B), 3, 4.0, 3.0),
            _container_of_treats("social_item.pet_glow_treat", 0x5E3BC2, 0xBFE6FF, (0x7FD3FF, 0xFFD23F), 3, 4.0,
                                 3.0)]
