"""The placeable wooden door: a painted frame two cells wide and three tall, and a plank leaf hung on its own hinge
node ("anchor") at the left post, so that the game swings the leaf open about it. It stands on its origin, centred
on X, facing along Z."""
from compiler.modelling import Model, Part

RESOURCE_ID = "world.item.door"
WIDTH = 32
HEIGHT = 48
POST = 3
DEPTH = 6
LEAF_THICKNESS = 3
FRAME = 0x3FA9F5
FRAME_TRIM = 0x1E6FC0
PLANKS = (0xE0A45E, 0xC98B4A)
PLANK_COUNT = 4
HANDLE = 0xFFD54F
HINGE_X = -WIDTH / 2 + POST


def _frame() -> list:
    parts = []
    for side in (-1, 1):
        parts.append(Part("box", (POST, HEIGHT, DEPTH), (side * (WIDTH - POST) / 2, HEIGHT / 2, 0), color=FRAME))
    parts.append(Part("box", (WIDTH, POST, DEPTH), (0, HEIGHT - POST / 2, 0), color=FRAME))
    parts.append(Part("box", (WIDTH + 2, 1.5, DEPTH + 1), (0, HEIGHT - 0.75, 0), color=FRAME_TRIM))
    return parts


def _leaf() -> list:
    """The planks, a cross brace and a handle, measured from the hinge."""
    width = WIDTH - 2 * POST
    height = HEIGHT - POST
    plank = width / PLANK_COUNT
    parts = [Part("box", (plank - 0.4, height, LEAF_THICKNESS), (plank * (index + 0.5), height / 2, 0),
                  bone="anchor", color=PLANKS[index % 2]) for index in range(PLANK_COUNT)]
    for y in (height * 0.2, height * 0.8):
        parts.append(Part("box", (width, 3, LEAF_THICKNESS + 1), (width / 2, y, 0), bone="anchor", color=PLANKS[1]))
    for side in (-1, 1):
        parts.append(Part("ball", (1.4,), (width - 3.5, height / 2, side * (LEAF_THICKNESS / 2 + 1)), bone="anchor",
                          color=HANDLE))
    return parts


def _door():
    model = Model(RESOURCE_ID)
    model.bone("anchor", pivot=(HINGE_X, 0, 0))
    model.add(*_frame(), *_leaf())
    return model


def models():
    return [_door()]
