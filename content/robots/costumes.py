"""The costumes that a social item dresses a robot in: three bath ducks ("vehicle.duck1" to "vehicle.duck3"), one of
which each robot in the room turns into, the same one on every screen. They ride on wheels, so that a costumed robot
drives as before.

Bodies are built from their floor up, centred on x and z, their face at low z; they are turned half a turn when
stored, so that they face the robot's forward.
"""

PAINT = "block_plain"
WHITE = 0xFFFFFF
PUPIL = 0x1E2A4A
BEAK = 0xFF8A3D
CHEEK = 0xFF8FA3
MID = 8


def _bath_duck(body, feathers, wing, hat=None):
    """A big round bath duck with a tail up behind, wings at its sides, a wide beak and rosy cheeks."""
    body.sphere((MID, 4, MID + 1), 4.2, PAINT, feathers)
    body.sphere((MID, 9, MID - 1), 3.0, PAINT, feathers)
    body.fill((MID - 1, 6, MID + 5), (MID, 7, MID + 6), PAINT, feathers)
    for x in (MID - 5, MID + 4):
        body.fill((x, 3, MID), (x, 5, MID + 3), PAINT, wing)
    front = MID - 4
    body.fill((MID - 2, 8, front - 2), (MID + 1, 8, front - 1), PAINT, BEAK)
    for x in (MID - 2, MID + 1):
        body.set(x, 10, front, PAINT, WHITE)
        body.set(x, 10, front - 1, PAINT, PUPIL)
    body.set(MID - 3, 9, front + 1, PAINT, CHEEK)
    body.set(MID + 2, 9, front + 1, PAINT, CHEEK)
    if hat is not None:
        body.fill((MID - 2, 12, MID - 2), (MID + 1, 12, MID + 1), PAINT, hat)
        body.fill((MID - 1, 13, MID - 1), (MID, 14, MID), PAINT, hat)


def duck_yellow(body):
    """The classic yellow bath duck."""
    _bath_duck(body, 0xFFE14D, 0xFFC93C)
    return {"chassis": "body_wheels", "skin": 101, "colors": [0xFFE14D, 0xFF8A3D]}


def duck_pink(body):
    """A pink bath duck in a little purple hat."""
    _bath_duck(body, 0xFF9CCB, 0xFF7AB6, hat=0x7C4DFF)
    return {"chassis": "body_wheels", "skin": 102, "colors": [0xFF9CCB, 0x7C4DFF]}


def duck_blue(body):
    """A sky-blue bath duck in a red cap."""
    _bath_duck(body, 0x7FD3FF, 0x3FA9F5, hat=0xFF5252)
    return {"chassis": "body_wheels", "skin": 101, "colors": [0x7FD3FF, 0xFF5252]}


BODIES = {"vehicle.duck1": duck_yellow, "vehicle.duck2": duck_pink, "vehicle.duck3": duck_blue}


def robots(new_body):
    built = []
    for resource_id, build in BODIES.items():
        body = new_body()
        robot = build(body)
        robot["body"] = body.turn_half()
        built.append((resource_id, robot))
    return built
