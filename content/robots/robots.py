"""The built-in robots: a dozen characterful bodies that players meet first, the computer-controlled robots (the
guide, the duck of the battle training and two horde enemies) and the plain robot shown in place of a blocked
player's.

A body is built in one chunk of 16 cells from its floor up, centred on x and z, and drawn here with its front, where
its face goes, at low z; it is turned half a turn when it is stored, so that it faces +z, the robot's forward. Paint
uses the plain colourable block; eyes, visors and trims use a few fixed blocks.
"""

PAINT = "block_plain"
GLASS = "block_glass"
METAL = "block_metal"
GOLD = "block_gold"
EYE_WHITE = 0xFFFFFF
PUPIL = 0x1E2A4A
CHEEK = 0xFF8FA3
MOUTH = 0x3A2440
CENTRE = 8

# Chassis unique ids of the body-skin catalogue: default, red and gold of each body.
SKINS = {"body_wheels": (101, 102, 103), "body_treads": (104, 105, 106), "body_legs": (107, 108, 109),
         "body_hover": (110, 111, 112), "body_jetpack": (113, 114, 115)}


def _block(box, x0, x1, y0, y1, z0, z1, color, block=PAINT):
    box.fill((x0, y0, z0), (x1, y1, z1), block, color)


def _head(box, half_width, height, half_depth, color, bottom=0):
    """A box head centred on the grid, its front at the lowest z; returns (front z, top y)."""
    x0, x1 = CENTRE - half_width, CENTRE + half_width - 1
    z0, z1 = CENTRE - half_depth, CENTRE + half_depth - 1
    _block(box, x0, x1, bottom, bottom + height - 1, z0, z1, color)
    return z0, bottom + height - 1


def _eyes(box, y, front, spread=2, big=False, white=EYE_WHITE, pupil=PUPIL):
    for side in (-1, 1):
        x = CENTRE + (spread if side > 0 else -spread - 1)
        box.set(x, y, front, PAINT, white)
        box.set(x, y + 1, front, PAINT, white)
        if big:
            box.set(x + side, y, front, PAINT, white)
            box.set(x + side, y + 1, front, PAINT, white)
        box.set(x, y, front - 1, PAINT, pupil)


def _smile(box, y, front, color=MOUTH, width=2):
    for x in range(CENTRE - width, CENTRE + width):
        box.set(x, y, front, PAINT, color)
    box.set(CENTRE - width - 1, y + 1, front, PAINT, color)
    box.set(CENTRE + width, y + 1, front, PAINT, color)


def _cheeks(box, y, front, spread=4):
    box.set(CENTRE - spread - 1, y, front, PAINT, CHEEK)
    box.set(CENTRE + spread, y, front, PAINT, CHEEK)


def _antenna(box, top, color, tip=0xFF5252, height=3, x=CENTRE):
    box.column(x, CENTRE, top + 1, top + height, METAL)
    box.set(x, top + height + 1, CENTRE, PAINT, tip)


def bolt(box):
    """A cheerful blue cube with an antenna and a bolt on its chest."""
    front, top = _head(box, 4, 8, 4, 0x3D8BFF)
    _eyes(box, 5, front)
    _smile(box, 3, front)
    _block(box, CENTRE - 1, CENTRE, 1, 2, front, front, 0xFFC93C, GOLD)
    _antenna(box, top, 0x3D8BFF)
    return {"chassis": "body_wheels", "skin": 101, "colors": [0x3D8BFF, 0x23315C]}


def sunny(box):
    """A round yellow head with an orange visor and sun rays."""
    box.sphere((CENTRE, 4, CENTRE), 4.2, PAINT, 0xFFD23F)
    _block(box, CENTRE - 3, CENTRE + 2, 4, 5, CENTRE - 5, CENTRE - 5, 0xFF8A3D, GLASS)
    _smile(box, 2, CENTRE - 4)
    for x, z in ((CENTRE - 6, CENTRE), (CENTRE + 5, CENTRE), (CENTRE, CENTRE + 5)):
        box.set(x, 4, z, PAINT, 0xFF8A3D)
    box.set(CENTRE, 9, CENTRE, PAINT, 0xFF8A3D)
    return {"chassis": "body_hover", "skin": 110, "colors": [0xFFD23F, 0xFF8A3D]}


def chomp(box):
    """A red box that is mostly mouth, with two teeth."""
    front, top = _head(box, 4, 7, 4, 0xFF5252)
    _eyes(box, 5, front, spread=1)
    _block(box, CENTRE - 3, CENTRE + 2, 1, 2, front, front, MOUTH)
    box.set(CENTRE - 2, 2, front - 1, PAINT, EYE_WHITE)
    box.set(CENTRE + 1, 2, front - 1, PAINT, EYE_WHITE)
    return {"chassis": "body_treads", "skin": 105, "colors": [0xFF5252, 0x7A1F1F]}


def frosty(box):
    """A snow-white robot in two balls, with a carrot nose and a scarf."""
    box.sphere((CENTRE, 3, CENTRE), 3.4, PAINT, 0xF4F8FF)
    box.sphere((CENTRE, 8, CENTRE), 2.6, PAINT, 0xF4F8FF)
    _block(box, CENTRE - 3, CENTRE + 2, 5, 5, CENTRE - 3, CENTRE + 2, 0x2EC4B6)
    _eyes(box, 8, CENTRE - 3, spread=1)
    box.set(CENTRE, 8, CENTRE - 4, PAINT, 0xFF8A3D)
    box.set(CENTRE, 8, CENTRE - 5, PAINT, 0xFF8A3D)
    return {"chassis": "body_legs", "skin": 107, "colors": [0xF4F8FF, 0x2EC4B6]}


def tinker(box):
    """A green workshop robot with a gear on its head and goggles."""
    front, top = _head(box, 4, 7, 4, 0x4CC36E)
    _block(box, CENTRE - 4, CENTRE + 3, 5, 5, front - 1, front - 1, 0x5B4636)
    _eyes(box, 4, front - 1, white=0xB3E5FC)
    _smile(box, 2, front)
    for dx, dz in ((0, 0), (-1, 0), (1, 0), (0, -1), (0, 1), (-2, 0), (2, 0), (0, -2), (0, 2)):
        box.set(CENTRE + dx, top + 1, CENTRE + dz, METAL)
    box.set(CENTRE, top + 2, CENTRE, GOLD, 0xFFC93C)
    return {"chassis": "body_wheels", "skin": 102, "colors": [0x4CC36E, 0x2B6E3F]}


def owlbot(box):
    """A brown owl with huge round eyes and ear tufts."""
    front, top = _head(box, 4, 9, 4, 0x9C6B43)
    _eyes(box, 5, front, spread=1, big=True, white=0xFFF3C4)
    box.set(CENTRE - 1, 3, front - 1, PAINT, 0xFFB23F)
    box.set(CENTRE, 3, front - 1, PAINT, 0xFFB23F)
    _block(box, CENTRE - 3, CENTRE + 2, 0, 2, front, front, 0xE8D2B0)
    for x in (CENTRE - 4, CENTRE + 3):
        box.column(x, CENTRE - 2, top + 1, top + 2, PAINT, 0x6E4A2E)
    return {"chassis": "body_hover", "skin": 111, "colors": [0x9C6B43, 0x6E4A2E]}


def cubcat(box):
    """An orange cat with pointy ears and whiskers."""
    front, top = _head(box, 4, 7, 4, 0xFF9F45)
    _eyes(box, 4, front, white=0xC5F277)
    box.set(CENTRE - 1, 2, front - 1, PAINT, CHEEK)
    box.set(CENTRE, 2, front - 1, PAINT, CHEEK)
    for side in (-1, 1):
        box.set(CENTRE + side * 5 - (1 if side < 0 else 0), 2, front, PAINT, PUPIL)
        x = CENTRE + (2 if side > 0 else -3)
        _block(box, x, x + 1, top + 1, top + 1, CENTRE - 3, CENTRE - 2, 0xFF9F45)
        box.set(x if side < 0 else x + 1, top + 2, CENTRE - 3, PAINT, 0xFF9F45)
    return {"chassis": "body_legs", "skin": 108, "colors": [0xFF9F45, 0x8A4B16]}


def pengu(box):
    """A penguin: black back, white belly, orange beak."""
    front, top = _head(box, 4, 9, 4, 0x26303F)
    _block(box, CENTRE - 3, CENTRE + 2, 0, 5, front, front, 0xF7F9FC)
    _eyes(box, 6, front, spread=1)
    box.set(CENTRE - 1, 5, front - 1, PAINT, 0xFFA53D)
    box.set(CENTRE, 5, front - 1, PAINT, 0xFFA53D)
    return {"chassis": "body_treads", "skin": 104, "colors": [0x26303F, 0xFFA53D]}


def mossy(box):
    """A garden robot with a leafy crown and a flower."""
    front, top = _head(box, 4, 6, 4, 0x8FB96A)
    _eyes(box, 3, front)
    _cheeks(box, 2, front)
    box.sphere((CENTRE, top + 2, CENTRE), 3.0, "block_leaf")
    box.set(CENTRE + 2, top + 4, CENTRE - 1, "block_flower_patch")
    return {"chassis": "body_wheels", "skin": 101, "colors": [0x8FB96A, 0x5E7F3F]}


def rocket(box):
    """A tall rocket with fins, a round window and a red nose cone."""
    _block(box, CENTRE - 2, CENTRE + 1, 0, 9, CENTRE - 2, CENTRE + 1, 0xE9EEF5)
    _block(box, CENTRE - 1, CENTRE, 10, 11, CENTRE - 1, CENTRE, 0xFF5252)
    box.set(CENTRE - 1, 12, CENTRE - 1, PAINT, 0xFF5252)
    _block(box, CENTRE - 1, CENTRE, 6, 7, CENTRE - 3, CENTRE - 3, 0x7FD6FF, GLASS)
    _smile(box, 3, CENTRE - 3, width=1)
    for dx, dz in ((-3, 0), (2, 0), (0, 2)):
        _block(box, CENTRE + dx, CENTRE + dx, 0, 2, CENTRE + dz - 1, CENTRE + dz, 0xFF5252)
    return {"chassis": "body_jetpack", "skin": 113, "colors": [0xE9EEF5, 0xFF5252]}


def bubbles(box):
    """A pink robot with a glass dome on top."""
    front, top = _head(box, 4, 5, 4, 0xFF7EB6)
    _eyes(box, 2, front)
    _cheeks(box, 1, front)
    box.sphere((CENTRE, top + 1, CENTRE), 3.2, GLASS, 0xBFEFFF)
    _block(box, CENTRE - 4, CENTRE + 3, 0, 0, CENTRE - 4, CENTRE + 3, 0xC94F8A)
    return {"chassis": "body_hover", "skin": 112, "colors": [0xFF7EB6, 0xC94F8A]}


def buzzy(box):
    """A bee: yellow and black stripes, glassy wings and feelers."""
    front, top = _head(box, 4, 8, 4, 0xFFD23F)
    for y in (1, 4):
        _block(box, CENTRE - 4, CENTRE + 3, y, y, CENTRE - 4, CENTRE + 3, 0x26303F)
    _eyes(box, 5, front)
    for side in (-1, 1):
        x = CENTRE + (4 if side > 0 else -5)
        _block(box, x, x, 4, 7, CENTRE, CENTRE + 2, 0xE1F5FE, GLASS)
        _antenna(box, top, 0xFFD23F, tip=0x26303F, height=2, x=CENTRE + (2 if side > 0 else -3))
    return {"chassis": "body_jetpack", "skin": 115, "colors": [0xFFD23F, 0x26303F]}


def sparky(box):
    """A golden robot with a crown and a bow tie."""
    front, top = _head(box, 4, 7, 4, 0xFFC93C)
    _eyes(box, 4, front)
    _smile(box, 2, front)
    for x in range(CENTRE - 4, CENTRE + 4, 2):
        box.set(x, top + 1, CENTRE - 4, GOLD, 0xFFE082)
    _block(box, CENTRE - 2, CENTRE + 1, 0, 0, front - 1, front - 1, 0x7C4DFF)
    return {"chassis": "body_wheels", "skin": 103, "colors": [0xFFC93C, 0x7C4DFF]}


def guide(box):
    """The guide: a friendly teal robot with a cap and a badge."""
    front, top = _head(box, 4, 8, 4, 0x2EC4B6)
    _eyes(box, 4, front)
    _smile(box, 2, front)
    _block(box, CENTRE - 4, CENTRE + 3, top, top, CENTRE - 6, CENTRE + 3, 0xFF8A3D)
    box.set(CENTRE + 2, 6, front - 1, GOLD, 0xFFC93C)
    _antenna(box, top, 0x2EC4B6, tip=0xFFC93C)
    return {"chassis": "body_hover", "skin": 110, "colors": [0x2EC4B6, 0x1B7F76]}


def duck(box):
    """The training duck: yellow, round, with an orange beak."""
    box.sphere((CENTRE, 3, CENTRE + 1), 3.4, PAINT, 0xFFE14D)
    box.sphere((CENTRE, 7, CENTRE - 1), 2.4, PAINT, 0xFFE14D)
    _block(box, CENTRE - 1, CENTRE, 6, 6, CENTRE - 5, CENTRE - 4, 0xFF8A3D)
    box.set(CENTRE - 2, 8, CENTRE - 3, PAINT, PUPIL)
    box.set(CENTRE + 1, 8, CENTRE - 3, PAINT, PUPIL)
    return {"chassis": "body_wheels", "skin": 101, "colors": [0xFFE14D, 0xFF8A3D]}


def horde_grunt(box):
    """A small grumpy purple enemy with frowning brows."""
    front, top = _head(box, 3, 6, 3, 0x8E5BD8)
    _eyes(box, 3, front, spread=1, white=0xFFEB3B)
    _block(box, CENTRE - 3, CENTRE - 1, 5, 5, front, front, PUPIL)
    _block(box, CENTRE, CENTRE + 2, 5, 5, front, front, PUPIL)
    box.set(CENTRE - 3, top + 1, CENTRE, METAL)
    box.set(CENTRE + 2, top + 1, CENTRE, METAL)
    return {"chassis": "body_treads", "skin": 106, "colors": [0x8E5BD8, 0x3E2A63]}


def horde_brute(box):
    """A big horned enemy in dark red."""
    front, top = _head(box, 5, 8, 5, 0xB23A48)
    _eyes(box, 5, front, spread=2, white=0xFFEB3B)
    _block(box, CENTRE - 3, CENTRE + 2, 2, 2, front, front, PUPIL)
    for x in (CENTRE - 5, CENTRE + 4):
        box.column(x, CENTRE, top + 1, top + 3, PAINT, 0xF5E6C8)
    return {"chassis": "body_legs", "skin": 109, "colors": [0xB23A48, 0x4A1820]}


def blocked(box):
    """A plain grey robot that stands in for a blocked player's, with no design of its own."""
    front, top = _head(box, 4, 7, 4, 0xA7B0BE)
    _eyes(box, 4, front, white=0xE3E8EF, pupil=0x6B7585)
    _block(box, CENTRE - 2, CENTRE + 1, 2, 2, front, front, 0x6B7585)
    return {"chassis": "body_wheels", "skin": 101, "colors": [0xA7B0BE, 0x6B7585]}


# The lobby's characters, one robot file each, named as the season manager looks them up when no season has its own.

def vuz(box):
    """Vuz, the lobby's guide: a sky-blue robot with a big smile, a scarf and a tall antenna."""
    front, top = _head(box, 4, 8, 4, 0x3FA9F5)
    _eyes(box, 5, front, big=True)
    _smile(box, 2, front, width=3)
    _cheeks(box, 3, front)
    _block(box, CENTRE - 4, CENTRE + 3, 0, 0, CENTRE - 4, CENTRE + 3, 0xFF5A5F)
    _antenna(box, top, 0x3FA9F5, tip=0xFFD23F, height=4)
    return {"chassis": "body_hover", "skin": 110, "colors": [0x3FA9F5, 0x1D5F9E]}


def vuve(box):
    """Vuve, who knows every game: a red racer with a visor."""
    front, top = _head(box, 4, 7, 4, 0xFF5252)
    _block(box, CENTRE - 3, CENTRE + 2, 4, 5, front, front, 0x1E2A4A, GLASS)
    _smile(box, 2, front)
    _block(box, CENTRE - 4, CENTRE + 3, top, top, CENTRE - 4, CENTRE - 1, 0xFFFFFF)
    return {"chassis": "body_wheels", "skin": 102, "colors": [0xFF5252, 0xFFFFFF]}


def harvald(box):
    """Harvald the builder: an orange robot in a yellow hard hat."""
    front, top = _head(box, 4, 7, 4, 0xFF9F43)
    _eyes(box, 4, front)
    _smile(box, 2, front)
    _block(box, CENTRE - 5, CENTRE + 4, top, top, CENTRE - 5, CENTRE + 4, 0xFFD23F)
    _block(box, CENTRE - 3, CENTRE + 2, top + 1, top + 1, CENTRE - 3, CENTRE + 2, 0xFFD23F)
    return {"chassis": "body_treads", "skin": 104, "colors": [0xFF9F43, 0x6B4226]}


def vired(box):
    """Vired the shopkeeper: a purple robot with a golden coin badge and a bow tie."""
    front, top = _head(box, 4, 7, 4, 0x9B5DE5)
    _eyes(box, 4, front)
    _smile(box, 2, front)
    box.set(CENTRE + 2, 6, front - 1, GOLD, 0xFFC93C)
    _block(box, CENTRE - 2, CENTRE + 1, 0, 0, front - 1, front - 1, 0x00BBF9)
    _antenna(box, top, 0x9B5DE5, tip=0xFFC93C)
    return {"chassis": "body_wheels", "skin": 103, "colors": [0x9B5DE5, 0xFFC93C]}


def vidor(box):
    """Vidor the collector: a green robot with goggles and a backpack."""
    front, top = _head(box, 4, 7, 4, 0x06D6A0)
    _eyes(box, 4, front, white=0xFFF3B0)
    _block(box, CENTRE - 4, CENTRE + 3, 5, 5, front, front, 0x6B4226)
    _smile(box, 2, front)
    _block(box, CENTRE - 3, CENTRE + 2, 1, 5, CENTRE + 4, CENTRE + 5, 0x8D6E63)
    return {"chassis": "body_legs", "skin": 107, "colors": [0x06D6A0, 0x8D6E63]}


def vivero(box):
    """Vivero of the VIP club: a golden robot with a star on its crown."""
    front, top = _head(box, 4, 7, 4, 0xFFD23F)
    _eyes(box, 4, front)
    _smile(box, 2, front)
    for x in range(CENTRE - 4, CENTRE + 4, 2):
        box.set(x, top + 1, CENTRE - 4, GOLD, 0xFFE082)
    _block(box, CENTRE - 1, CENTRE, top + 1, top + 2, CENTRE, CENTRE, 0xFF5A5F)
    return {"chassis": "body_jetpack", "skin": 115, "colors": [0xFFD23F, 0xFF5A5F]}


def zoriru(box):
    """Zoriru, who keeps players safe: a white robot with a green cross."""
    front, top = _head(box, 4, 7, 4, 0xF5F7FA)
    _eyes(box, 4, front)
    _smile(box, 2, front)
    _block(box, CENTRE - 1, CENTRE, top, top, CENTRE - 3, CENTRE + 2, 0x2ECC71)
    _block(box, CENTRE - 3, CENTRE + 2, top, top, CENTRE - 1, CENTRE, 0x2ECC71)
    return {"chassis": "body_hover", "skin": 110, "colors": [0xF5F7FA, 0x2ECC71]}


def photographer(box):
    """Snappy the photographer: a teal robot with a camera lens for a nose and a red beret."""
    front, top = _head(box, 4, 7, 4, 0x2EC4B6)
    _eyes(box, 5, front)
    _block(box, CENTRE - 1, CENTRE, 2, 3, front, front, 0x1E2A4A, GLASS)
    _smile(box, 1, front)
    _block(box, CENTRE - 4, CENTRE + 3, top, top, CENTRE - 4, CENTRE + 3, 0xE63946)
    box.set(CENTRE, top + 1, CENTRE, PAINT, 0xE63946)
    return {"chassis": "body_wheels", "skin": 102, "colors": [0x2EC4B6, 0xE63946]}


def coin_robot(box):
    """Penny the coin robot: a golden robot with a coin slot on its head and a coin on its chest."""
    front, top = _head(box, 4, 7, 4, 0xFFC93C)
    _eyes(box, 5, front)
    _smile(box, 2, front)
    _block(box, CENTRE - 2, CENTRE + 1, top, top, CENTRE, CENTRE, 0x1E2A4A)
    _block(box, CENTRE - 1, CENTRE, 0, 1, front, front, 0xE08A12)
    return {"chassis": "body_wheels", "skin": 102, "colors": [0xFFC93C, 0xE08A12]}


BODIES = {
    "vehicle.robot.bolt": bolt, "vehicle.robot.sunny": sunny, "vehicle.robot.chomp": chomp,
    "vehicle.robot.frosty": frosty, "vehicle.robot.tinker": tinker, "vehicle.robot.owlbot": owlbot,
    "vehicle.robot.cubcat": cubcat, "vehicle.robot.pengu": pengu, "vehicle.robot.mossy": mossy,
    "vehicle.robot.rocket": rocket, "vehicle.robot.bubbles": bubbles, "vehicle.robot.buzzy": buzzy,
    "vehicle.robot.sparky": sparky,
    "vehicle.npc.guide": guide, "vehicle.npc.duck": duck, "vehicle.npc.horde_grunt": horde_grunt,
    "vehicle.npc.horde_brute": horde_brute,
    "vehicle.anchor_character": vuz, "vehicle.blaster_01": vuve, "vehicle.builder_02": harvald,
    "vehicle.anchor_shop": vired, "vehicle.collector_01": vidor, "vehicle.vivero": vivero,
    "vehicle.safety_anchor": zoriru, "vehicle.photographer": photographer,
    "vehicle.coin_robot": coin_robot,
    "blocked_avatar": blocked,
}


def robots(new_body):
    built = []
    for resource_id, build in BODIES.items():
        body = new_body()
        robot = build(body)
        robot["body"] = body.turn_half()
        built.append((resource_id, robot))
    return built
