"""The robots of the offline battles: the training's yellow target ducks and Duckie, the red duck, the horde's
fifteen enemies in five families of two ordinary kinds and a boss (ducks, crocodiles, skeletons, snails and brains),
and the two characters that stand in for enemies on the first of April, the butler and the bouncer.

Bodies are built from their floor up, centred on x and z, their face at low z; they are turned half a turn when
stored, so that they face the robot's forward.
"""

PAINT = "block_plain"
GLASS = "block_glass"
METAL = "block_metal"
GOLD = "block_gold"
WHITE = 0xFFFFFF
PUPIL = 0x1E2A4A
MOUTH = 0x3A2440
BEAK = 0xFF8A3D
MID = 8


def _box(body, x0, x1, y0, y1, z0, z1, color, block=PAINT):
    body.fill((x0, y0, z0), (x1, y1, z1), block, color)


def _eye_pair(body, y, front, spread, white=WHITE, pupil=PUPIL, angry=False):
    for x in (MID - spread - 1, MID + spread):
        body.set(x, y, front, PAINT, white)
        body.set(x, y + 1, front, PAINT, white)
        body.set(x, y, front - 1, PAINT, pupil)
    if angry:
        body.set(MID - spread - 2, y + 2, front, PAINT, PUPIL)
        body.set(MID - spread - 1, y + 2, front, PAINT, PUPIL)
        body.set(MID + spread, y + 2, front, PAINT, PUPIL)
        body.set(MID + spread + 1, y + 2, front, PAINT, PUPIL)


def _duck_body(body, color, size=1.0, angry=False, crown=False):
    """A round duck: a body, a head in front with a beak, and two eyes."""
    body.sphere((MID, round(3 * size), MID + 1), 3.4 * size, PAINT, color)
    head_y = round(7 * size)
    body.sphere((MID, head_y, MID - 1), 2.4 * size, PAINT, color)
    front = MID - 1 - round(2.4 * size)
    _box(body, MID - 1, MID, head_y - 1, head_y - 1, front - 2, front - 1, BEAK)
    _eye_pair(body, head_y, front, 1, angry=angry)
    if crown:
        for x in range(MID - 2, MID + 2, 2):
            body.set(x, head_y + round(2.4 * size) + 1, MID - 1, GOLD, 0xFFE082)


def duck_yellow(body):
    """The training's target: a cheerful yellow duck."""
    _duck_body(body, 0xFFE14D)
    return {"chassis": "body_wheels", "skin": 101, "colors": [0xFFE14D, BEAK]}


def duck_red(body):
    """Duckie: a red duck with frowning brows, made a giant by the training."""
    _duck_body(body, 0xFF5252, angry=True)
    return {"chassis": "body_legs", "skin": 108, "colors": [0xFF5252, 0x7A1F1F]}


def horde_duck_1(body):
    """A small orange duck that bites."""
    _duck_body(body, 0xFFA94D, angry=True)
    return {"chassis": "body_wheels", "skin": 102, "colors": [0xFFA94D, 0x8A4B12]}


def horde_duck_2(body):
    """A sneaky teal duck that dodges and shoots."""
    _duck_body(body, 0x3BC9DB, angry=True)
    return {"chassis": "body_hover", "skin": 110, "colors": [0x3BC9DB, 0x0B7285]}


def horde_duck_boss(body):
    """Duckie of the horde: a big red duck with a golden crown."""
    _duck_body(body, 0xFF5252, size=1.3, angry=True, crown=True)
    return {"chassis": "body_legs", "skin": 108, "colors": [0xFF5252, 0x7A1F1F]}


def _croc(body, color, belly, big=False):
    """A long snout with teeth over a square head."""
    depth = 5 if big else 4
    _box(body, MID - 4, MID + 3, 0, 5, MID - depth, MID + depth - 1, color)
    front = MID - depth
    _box(body, MID - 3, MID + 2, 0, 2, front - 4, front - 1, color)
    _box(body, MID - 3, MID + 2, 0, 0, front - 4, front - 1, belly)
    for x in range(MID - 3, MID + 3, 2):
        body.set(x, 1, front - 5, PAINT, WHITE)
    _eye_pair(body, 5, front, 2, white=0xFFEB3B, angry=True)
    for z in range(MID - depth + 1, MID + depth, 2):
        body.set(MID, 6, z, PAINT, belly)


def horde_croc_1(body):
    _croc(body, 0x51CF66, 0xD8F5A2)
    return {"chassis": "body_treads", "skin": 104, "colors": [0x51CF66, 0x2B8A3E]}


def horde_croc_2(body):
    _croc(body, 0x94D82D, 0xFFF3BF)
    return {"chassis": "body_legs", "skin": 107, "colors": [0x94D82D, 0x5C940D]}


def horde_croc_boss(body):
    _croc(body, 0x2B8A3E, 0xFFD43B, big=True)
    _box(body, MID - 4, MID + 3, 6, 6, MID - 5, MID + 4, 0xC92A2A, METAL)
    return {"chassis": "body_treads", "skin": 106, "colors": [0x2B8A3E, 0x1B4D2A]}


def _skull(body, bone, eyes, hat=None):
    _box(body, MID - 3, MID + 2, 2, 8, MID - 3, MID + 2, bone)
    front = MID - 3
    for x in (MID - 3, MID - 2, MID + 1, MID + 2):
        body.set(x, 5, front, PAINT, 0x212529)
        body.set(x, 6, front, PAINT, 0x212529)
    body.set(MID - 2, 5, front, PAINT, eyes)
    body.set(MID + 1, 5, front, PAINT, eyes)
    for x in range(MID - 2, MID + 2):
        body.set(x, 3, front, PAINT, 0x212529 if x % 2 else bone)
    _box(body, MID - 1, MID, 0, 1, MID - 1, MID, bone)
    if hat is not None:
        _box(body, MID - 4, MID + 3, 9, 9, MID - 4, MID + 3, hat)
        _box(body, MID - 2, MID + 1, 10, 12, MID - 2, MID + 1, hat)


def horde_skeleton_1(body):
    _skull(body, 0xF8F9FA, 0xFF6B6B)
    return {"chassis": "body_legs", "skin": 107, "colors": [0xF8F9FA, 0x868E96]}


def horde_skeleton_2(body):
    _skull(body, 0xE9ECEF, 0x4DABF7)
    _box(body, MID - 4, MID + 3, 2, 5, MID - 5, MID - 5, 0x868E96, METAL)
    return {"chassis": "body_treads", "skin": 105, "colors": [0xE9ECEF, 0x495057]}


def horde_skeleton_boss(body):
    """The Baron, in a tall black hat."""
    _skull(body, 0xFFF9DB, 0xFFD43B, hat=0x212529)
    return {"chassis": "body_legs", "skin": 109, "colors": [0xFFF9DB, 0x5F3DC4]}


def _snail(body, shell, skin, crown=False):
    body.sphere((MID, 5, MID + 2), 4.2, PAINT, shell)
    body.sphere((MID, 5, MID + 2), 2.0, PAINT, skin)
    _box(body, MID - 2, MID + 1, 0, 2, MID - 6, MID + 1, skin)
    for x in (MID - 2, MID + 1):
        body.column(x, MID - 5, 3, 6, PAINT, skin)
        body.set(x, 7, MID - 5, PAINT, WHITE)
        body.set(x, 7, MID - 6, PAINT, PUPIL)
    if crown:
        for x in range(MID - 3, MID + 3, 2):
            body.set(x, 10, MID + 2, GOLD, 0xFFE082)


def horde_snail_1(body):
    _snail(body, 0xE599F7, 0xFFD8A8)
    return {"chassis": "body_wheels", "skin": 101, "colors": [0xE599F7, 0x862E9C]}


def horde_snail_2(body):
    _snail(body, 0x74C0FC, 0xFFEC99)
    return {"chassis": "body_hover", "skin": 111, "colors": [0x74C0FC, 0x1864AB]}


def horde_snail_boss(body):
    """The Kaiser, in a golden crown."""
    _snail(body, 0xF76707, 0xFFE066, crown=True)
    return {"chassis": "body_treads", "skin": 106, "colors": [0xF76707, 0x862E0A]}


def _brain(body, pink, fold, eyes=1, glass=False):
    body.sphere((MID, 5, MID), 4.3, PAINT, pink)
    for z in range(MID - 4, MID + 5, 2):
        body.set(MID, 9, z, PAINT, fold)
    for y in range(2, 9, 3):
        body.set(MID - 5, y, MID, PAINT, fold)
        body.set(MID + 4, y, MID, PAINT, fold)
    front = MID - 5
    if eyes == 1:
        body.set(MID, 5, front, PAINT, WHITE)
        body.set(MID - 1, 5, front, PAINT, WHITE)
        body.set(MID, 5, front - 1, PAINT, PUPIL)
    else:
        _eye_pair(body, 5, front, 1, angry=True)
    if glass:
        _box(body, MID - 5, MID + 4, 10, 10, MID - 5, MID + 4, 0xA5D8FF, GLASS)


def horde_brain_1(body):
    _brain(body, 0xFFA8C5, 0xD6336C)
    return {"chassis": "body_hover", "skin": 112, "colors": [0xFFA8C5, 0xA61E4D]}


def horde_brain_2(body):
    _brain(body, 0xFCC2D7, 0xC2255C, eyes=2)
    return {"chassis": "body_wheels", "skin": 103, "colors": [0xFCC2D7, 0x862E9C]}


def horde_brain_boss(body):
    """The brain king, under a glass dome."""
    _brain(body, 0xF783AC, 0xA61E4D, eyes=2, glass=True)
    return {"chassis": "body_legs", "skin": 109, "colors": [0xF783AC, 0x5F3DC4]}


def butler(body):
    """The butler: a black robot with a white shirt front and a bow tie."""
    _box(body, MID - 4, MID + 3, 0, 7, MID - 4, MID + 3, 0x343A40)
    front = MID - 4
    _box(body, MID - 2, MID + 1, 0, 3, front, front, WHITE)
    body.set(MID - 1, 3, front - 1, PAINT, 0xC92A2A)
    body.set(MID, 3, front - 1, PAINT, 0xC92A2A)
    _eye_pair(body, 5, front, 2)
    return {"chassis": "body_hover", "skin": 110, "colors": [0x343A40, 0xF8F9FA]}


def bouncer(body):
    """The bouncer: a wide grey robot with dark glasses."""
    _box(body, MID - 5, MID + 4, 0, 7, MID - 4, MID + 3, 0x868E96)
    front = MID - 4
    _box(body, MID - 4, MID + 3, 5, 5, front - 1, front - 1, 0x212529, GLASS)
    _box(body, MID - 2, MID + 1, 2, 2, front, front, MOUTH)
    return {"chassis": "body_treads", "skin": 104, "colors": [0x868E96, 0x212529]}


BODIES = {
    "vehicle.duck_yellow": duck_yellow, "vehicle.duck_red": duck_red,
    "vehicle.horde_duck_1": horde_duck_1, "vehicle.horde_duck_2": horde_duck_2,
    "vehicle.horde_duck_boss": horde_duck_boss,
    "vehicle.horde_croc_1": horde_croc_1, "vehicle.horde_croc_2": horde_croc_2,
    "vehicle.horde_croc_boss": horde_croc_boss,
    "vehicle.horde_skeleton_1": horde_skeleton_1, "vehicle.horde_skeleton_2": horde_skeleton_2,
    "vehicle.horde_skeleton_boss": horde_skeleton_boss,
    "vehicle.horde_snail_1": horde_snail_1, "vehicle.horde_snail_2": horde_snail_2,
    "vehicle.horde_snail_boss": horde_snail_boss,
    "vehicle.horde_brain_1": horde_brain_1, "vehicle.horde_brain_2": horde_brain_2,
    "vehicle.horde_brain_boss": horde_brain_boss,
    "vehicle.butler": butler, "vehicle.bouncer": bouncer,
}


def robots(new_body):
    built = []
    for resource_id, build in BODIES.items():
        body = new_body()
        robot = build(body)
        robot["body"] = body.turn_half()
        built.append((resource_id, robot))
    return built
