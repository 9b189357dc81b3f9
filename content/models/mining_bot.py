"""The mining bot: a round little drone that hovers beside its owner's robot and digs with a laser.

Its three paint slots take the bot's colours: slot 1 the shell (the storage upgrade's colour), slot 2 the laser's
emitter on its nose (the laser upgrade's colour) and slot 3 the glass canister on its back, which shows the
crystals it carries. It looks along +Z, as robots do. The laser starts at "shot_point", in front of the emitter;
"canister" holds the tank and "propeller" the spinning blades on its top. It plays the clips of `CLIPS`, which the
animation catalogue's group "mining_bot" lists frame for frame.

The outlines that the game draws round the block a laser works on are here too: a cube's twelve edges and a
wedge's nine, both two units across about their middle, which the game scales to a cell.
"""
import math

from compiler.modelling import Model, Part

SHELL_RADIUS = 4.2
EYE = 0xFFFFFF
PUPIL = 0x1E2A4A
CHEEK = 0xFF8FA3
METAL = 0x5F6C80
BLADE = 0xE6EDF5
# The clips, laid end to end in this order: at rest, digging, emptying at the extractor, refused, and cheering.
CLIPS = (("idle", 40), ("mining", 12), ("extracting", 24), ("sad", 24), ("happy", 24))


def _length(clip):
    return dict(CLIPS)[clip]


def _body_motion(body):
    """A gentle bob at rest, a fast shiver while the laser works, a bow to the extractor, a droop when refused and
    a spin of joy."""
    idle = _length("idle")
    body.key("idle", 0).key("idle", idle // 2, move=(0, 0.6, 0)).key("idle", idle - 1)
    mining = _length("mining")
    body.key("mining", 0).key("mining", 3, (0, 0, 3), (0.2, 0, 0)).key("mining", 6, (0, 0, -3), (-0.2, 0, 0))
    body.key("mining", 9, (0, 0, 3), (0.2, 0, 0)).key("mining", mining - 1)
    extracting = _length("extracting")
    body.key("extracting", 0).key("extracting", extracting // 2, (25, 0, 0), (0, -1, 0))
    body.key("extracting", extracting - 1)
    sad = _length("sad")
    body.key("sad", 0).key("sad", 6, (18, 0, 0), (0, -1.5, 0)).key("sad", 12, (18, 0, 12), (0, -1.5, 0))
    body.key("sad", 18, (18, 0, -12), (0, -1.5, 0)).key("sad", sad - 1)
    happy = _length("happy")
    body.key("happy", 0).key("happy", happy // 2, (0, 180, 0), (0, 2, 0)).key("happy", happy - 1, (0, 359, 0))


def _propeller_motion(propeller):
    for clip, length in CLIPS:
        propeller.key(clip, 0).key(clip, length - 1, (0, 350 * max(1, length // 12), 0))


def _face(model):
    """Two big friendly eyes and rosy cheeks on the front of the shell, above the emitter."""
    for side in (-1, 1):
        model.add(Part("ball", (1.1,), (side * 1.6, 1.2, SHELL_RADIUS - 0.6), "body", color=EYE),
                  Part("ball", (0.55,), (side * 1.6, 1.2, SHELL_RADIUS + 0.2), "body", color=PUPIL),
                  Part("ball", (0.6,), (side * 2.6, 0.1, SHELL_RADIUS - 0.9), "body", color=CHEEK))


def bot():
    model = Model("mesh.mining.mining_bot")
    for name, length in CLIPS:
        model.clip(name, length)
    body = model.bone("body")
    _body_motion(body)
    model.add(Part("ball", (SHELL_RADIUS,), (0, 0, 0), "body", paint=1),
              Part("cylinder", (SHELL_RADIUS + 0.3, 0.8), (0, -0.6, 0), "body", color=METAL))
    _face(model)
    # The emitter: a short barrel under the eyes, its lens in the laser's colour.
    model.add(Part("cylinder", (1.2, 2.4), (0, -1.4, SHELL_RADIUS), "body", color=METAL, axis="z"),
              Part("cylinder", (0.9, 0.6), (0, -1.4, SHELL_RADIUS + 1.3), "body", paint=2, axis="z"))
    model.bone("shot_point", "body", (0, -1.4, SHELL_RADIUS + 1.8))
    # The canister on its back: a glass tank between two metal rings.
    model.bone("canister", "body", (0, 0.4, -SHELL_RADIUS))
    model.add(Part("cylinder", (1.7, 3.6), (0, 0, -0.6), "canister", paint=3),
              Part("cylinder", (1.9, 0.5), (0, 1.9, -0.6), "canister", color=METAL),
              Part("cylinder", (1.9, 0.5), (0, -1.9, -0.6), "canister", color=METAL))
    propeller = model.bone("propeller", "body", (0, SHELL_RADIUS + 0.6, 0))
    _propeller_motion(propeller)
    model.add(Part("cylinder", (0.4, 1.2), (0, -0.4, 0), "propeller", color=METAL),
              Part("box", (7, 0.3, 1.1), (0, 0.2, 0), "propeller", color=BLADE),
              Part("box", (1.1, 0.3, 7), (0, 0.2, 0), "propeller", color=BLADE))
    return model


OUTLINE = 0xFFF59D
EDGE = 0.09


def _edge(model, start, end):
    """A thin bar from one corner to another, along an axis or slanted in the y-z plane."""
    middle = tuple((a + b) / 2 for a, b in zip(start, end))
    dx, dy, dz = (b - a for a, b in zip(start, end))
    length = math.sqrt(dx * dx + dy * dy + dz * dz)
    if dx:
        size, turn = (length, EDGE, EDGE), (0, 0, 0)
    elif dy and dz:
        size, turn = (EDGE, EDGE, length), (math.degrees(math.atan2(dy, dz)), 0, 0)
    elif dy:
        size, turn = (EDGE, length, EDGE), (0, 0, 0)
    else:
        size, turn = (EDGE, EDGE, length), (0, 0, 0)
    model.add(Part("box", size, middle, color=OUTLINE, turn=turn))


def _cube_selector():
    model = Model("mesh.cube_selector")
    for a in (-1, 1):
        for b in (-1, 1):
            _edge(model, (-1, a, b), (1, a, b))
            _edge(model, (a, -1, b), (a, 1, b))
            _edge(model, (a, b, -1), (a, b, 1))
    return model


def _triangle_selector():
    """A wedge whose top slopes down towards -Z: the bottom square, the back's upright edges and top, and the two
    slanted edges of its sides."""
    model = Model("mesh.triangle_selector")
    for a in (-1, 1):
        _edge(model, (-1, -1, a), (1, -1, a))
        _edge(model, (a, -1, -1), (a, -1, 1))
        _edge(model, (a, -1, 1), (a, 1, 1))
        _edge(model, (a, -1, -1), (a, 1, 1))
    _edge(model, (-1, 1, 1), (1, 1, 1))
    return model


def models():
    return [bot(), _cube_selector(), _triangle_selector()]
