"""The meeting places' own items: the door mat on which visitors to a home arrive, the gates (the key gate, the VIP
gate and the two effect gates), the key that opens a key gate and the little key that points at it, the VIP
garden's flying disc and the VIPs' throne."""
from compiler.modelling import Model, Part

MAT = 0xC0504D
MAT_RIM = 0x8E3A38
MAT_STRIPE = 0xFFD23F
THRONE_GOLD = 0xEBB53D
THRONE_CUSHION = 0xC0392B


def _home_marker():
    """A thick round door mat with a yellow stripe, lying flat on its cell."""
    model = Model("world.item.home_marker")
    model.add(Part("cylinder", (7.2, 0.8), (0, 0.4, 0), color=MAT_RIM),
              Part("cylinder", (6.4, 0.9), (0, 0.5, 0), color=MAT),
              Part("box", (10, 0.2, 1.6), (0, 1.0, 0), color=MAT_STRIPE))
    return model




CELL = 16
GATE_POST = 0x8E9AAF
GATE_TOP = 0x5C6B82
KEY_GOLD = 0xFFFFFF


def _gate(resource_id, trim):
    """A gate three cells wide and three tall: two posts and a lintel, trimmed in the gate's kind of colour; the
    game spans the opening with a force field."""
    model = Model(resource_id)
    width, height = 3 * CELL, 3 * CELL
    for side in (-1, 1):
        model.add(Part("box", (5, height, 6), (side * (width / 2 - 2.5), height / 2, 0), color=GATE_POST),
                  Part("box", (6, 3, 7), (side * (width / 2 - 2.5), 1.5, 0), color=GATE_TOP),
                  Part("ball", (2.4,), (side * (width / 2 - 2.5), height + 1.5, 0), color=trim))
    model.add(Part("box", (width, 4, 6), (0, height - 2, 0), color=GATE_TOP),
              Part("box", (width - 10, 1.2, 6.4), (0, height - 4.5, 0), color=trim))
    return model


def _key():
    """A chunky key on its own node ("key"), standing up so that it can float and turn; the game tints it."""
    model = Model("world.item.key_for_gate")
    model.bone("key", pivot=(0, 8, 0))
    model.add(Part("cylinder", (3.2, 1.6), (0, 4, 0), bone="key", color=KEY_GOLD, axis="z"),
              Part("box", (1.6, 7, 1.6), (0, -1.5, 0), bone="key", color=KEY_GOLD),
              Part("box", (2.6, 1.4, 1.6), (1.2, -3.5, 0), bone="key", color=KEY_GOLD),
              Part("box", (2.0, 1.4, 1.6), (1.0, -1.2, 0), bone="key", color=KEY_GOLD))
    return model


def _key_indicator():
    """The small key that a key gate shows on its lintel, and that floats over a robot at a locked gate."""
    model = Model("world.item.gate_key_indicator")
    model.add(Part("cylinder", (2.0, 1.0), (0, 2.5, 0), color=KEY_GOLD, axis="z"),
              Part("box", (1.0, 4.2, 1.0), (0, -0.6, 0), color=KEY_GOLD),
              Part("box", (1.6, 0.9, 1.0), (0.8, -2.0, 0), color=KEY_GOLD))
    return model


WHEEL_COLOURS = (0xFF5C8A, 0xFFD23F, 0x4CD964, 0x3FA9F5, 0xB388FF, 0xFF9F43)


def _wheel():
    """A prize wheel four cells wide on a stand: its coloured segments turn on the node "roulette", whose forward
    axis is the wheel's axle, under a pointer at the top."""
    import math
    model = Model("world.item.wheel_of_fortune")
    model.bone("roulette", pivot=(0, 32, 0))
    model.add(Part("box", (8, 4, 10), (0, 2, 0), color=GATE_TOP),
              Part("box", (4, 30, 4), (0, 17, -4), color=GATE_POST))
    segments = len(WHEEL_COLOURS) * 2
    for index in range(segments):
        angle = 2 * math.pi * index / segments
        model.add(Part("box", (9, 26, 2), (13 * math.sin(angle), 13 * math.cos(angle), 0), bone="roulette",
                       color=WHEEL_COLOURS[index % len(WHEEL_COLOURS)], turn=(0, 0, -math.degrees(angle))))
    model.add(Part("cylinder", (4, 3), (0, 0, 1.5), bone="roulette", color=KEY_GOLD, axis="z"),
              Part("wedge", (4, 4, 3), (0, 60, 2), color=0xE53935, turn=(0, 0, 180)))
    return model


def _music_player():
    """A jukebox whose glittering ball on the node "disco" turns while the music plays."""
    model = Model("world.item.music_player")
    model.bone("disco", pivot=(0, 13, 0))
    model.add(Part("box", (12, 10, 8), (0, 5, 0), color=0x7E57C2),
              Part("box", (10, 2, 8.4), (0, 7, 0), color=0xFFD23F),
              Part("ball", (3,), (0, 0, 0), bone="disco", color=0xE0F7FA))
    return model


def _simple_mesh():
    """A little windmill whose sails turn in its animation "idle"."""
    model = Model("world.item.simple_mesh")
    model.bone("sails", pivot=(0, 12, 3))
    model.add(Part("box", (6, 12, 6), (0, 6, 0), color=0xFFF3E0), Part("wedge", (7, 3, 7), (0, 13.5, 0), color=0xC0504D))
    for index in range(4):
        model.add(Part("box", (1.5, 8, 0.5), (0, 4, 0), bone="sails", color=0xFFFFFF, turn=(0, 0, index * 90)))
    model.clip("idle", 60)
    model.bones["sails"].key("idle", 0, turn=(0, 0, 0)).key("idle", 60, turn=(0, 0, 360))
    return model


def _royal_throne():
    """The VIPs' throne: a golden chair with a red cushion and a tall back, crowned by a gem that turns in its
    animation "idle"."""
    model = Model("world.item.royal_throne")
    model.bone("gem", pivot=(0, 17.5, -4.2))
    model.add(Part("box", (11, 5, 10), (0, 2.5, 0), color=THRONE_GOLD),
              Part("box", (9.6, 1.4, 8.6), (0, 5.7, 0.4), color=THRONE_CUSHION),
              Part("box", (11, 11, 2.2), (0, 10.5, -4.2), color=THRONE_GOLD),
              Part("box", (8.6, 8.6, 0.6), (0, 10.5, -3.0), color=THRONE_CUSHION))
    for side in (-1, 1):
        model.add(Part("box", (1.6, 3.2, 8.4), (side * 5.1, 7.0, 0.6), color=THRONE_GOLD),
                  Part("ball", (1.1,), (side * 4.6, 16.6, -4.2), color=THRONE_GOLD))
    model.add(Part("box", (2.0, 2.0, 2.0), (0, 0, 0), bone="gem", color=0x4FC3F7, turn=(45, 0, 45)))
    model.clip("idle", 90)
    model.bones["gem"].key("idle", 0, turn=(0, 0, 0)).key("idle", 90, turn=(0, 360, 0))
    return model


def _vip_disc():
    """The flying disc that robots ride in the VIP garden: a flat golden saucer with a glowing blue underside and a
    ring of lights round its rim, wide enough for a robot to stand on."""
    import math
    model = Model("mesh.vip_disc")
    model.add(Part("cylinder", (14, 1.6), (0, 0, 0), color=0xEBB53D),
              Part("cylinder", (12.5, 0.6), (0, 1.0, 0), color=0xFFF3C4),
              Part("cylinder", (9, 1.4), (0, -1.4, 0), color=0x4FC3F7))
    for index in range(12):
        angle = 2 * math.pi * index / 12
        model.add(Part("ball", (0.9,), (13.2 * math.sin(angle), 0.4, 13.2 * math.cos(angle)), color=0xFFFFFF))
    return model


def models():
    return [_vip_disc(), _home_marker(), _gate("world.item.key_enabled_gate", 0xFFD23F), _gate("world.item.vip_gate", 0xEBB53D),
            _gate("world.item.gravity_gate", 0x4FA3FF), _gate("world.item.server_effect_gate", 0x4CD964), _key(),
            _key_indicator(), _wheel(), _music_player(), _simple_mesh(), _royal_throne()]
