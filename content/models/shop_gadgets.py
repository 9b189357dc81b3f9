"""The gadgets that the world shop sells besides the hazards and movers: the healing tower with its green cross, the
jump pad, the horseshoe magnet, the laser emitter with its red lens, the open bear trap, the auto turret, the
particle fountain, the black hole with its glowing ring, the music box and the sound emitter.

Every item stands on its origin at the centre of its one-cell footprint, facing along Z; one cell is 16 units.
"""
import math

from compiler.modelling import Model, Part

CELL = 16

METAL = 0x8FA3BF
METAL_DARK = 0x4E5D78
WHITE = 0xFFFFFF
HEAL_GREEN = 0x4CD964
HEAL_GLOW = 0xB8FFC8
PAD_BASE = 0x3A4A6B
PAD_TOP = 0xFFD23F
PAD_ARROW = 0xFF7A1A
MAGNET_RED = 0xF2443A
MAGNET_TIP = 0xDDE6F2
LASER_BODY = 0x5A4FCF
LASER_LENS = 0xFF4A4A
LASER_GLOW = 0xFFC2C2
TRAP_JAW = 0x9AA5B8
TRAP_PLATE = 0xF28C28
TURRET_BODY = 0x3FA9F5
TURRET_HEAD = 0xFFFFFF
TURRET_EYE = 0xFF5C8A
FOUNTAIN_BASE = 0x7E57C2
SPARKLES = (0xFFD23F, 0xFF5C8A, 0x4FC3F7, 0x4CD964)
HOLE_CORE = 0x1B1036
HOLE_RING = 0xB05CFF
HOLE_GLOW = 0xE4C8FF
MUSIC_BOX = 0xFF5C8A
MUSIC_CONE = 0x2E3A59
NOTE = 0xFFD23F
SOUND_BODY = 0x2CD3C4
SOUND_WAVE = 0xC6FFF8


def _arc(model, radius, thickness, depth, centre, start, end, steps, color, alpha=1.0):
    """Boxes laid end to end along an arc in the XY plane, from angle `start` to `end` in degrees."""
    span = math.radians(end - start)
    length = abs(span) * radius / steps * 1.15
    for step in range(steps):
        angle = math.radians(start) + span * (step + 0.5) / steps
        at = (centre[0] + radius * math.cos(angle), centre[1] + radius * math.sin(angle), centre[2])
        model.add(Part("box", (thickness, length, depth), at, color=color, alpha=alpha,
                       turn=(0, 0, math.degrees(angle))))


def _healing_tower():
    """A white pillar on a green foot, crowned by a glowing ball inside a green cross."""
    model = Model("world.item.healing_tower")
    model.add(Part("cylinder", (6.5, 2.5), (0, 1.25, 0), color=HEAL_GREEN),
              Part("cylinder", (3.2, 8.5), (0, 6.5, 0), color=WHITE),
              Part("cylinder", (4.2, 1.0), (0, 10.6, 0), color=HEAL_GREEN),
              Part("box", (2.4, 7.0, 2.4), (0, 14.0, 0), color=HEAL_GREEN),
              Part("box", (7.0, 2.4, 2.4), (0, 14.4, 0), color=HEAL_GREEN),
              Part("ball", (1.8,), (0, 14.2, 1.5), color=HEAL_GLOW),
              Part("ball", (5.2,), (0, 14.2, 0), color=HEAL_GLOW, alpha=0.3))
    return model


def _jump_pad():
    """A low springy pad: a dark base, a yellow plate on a coil and an orange arrow pointing up."""
    model = Model("world.item.jump_pad")
    model.add(Part("box", (14, 1.6, 14), (0, 0.8, 0), color=PAD_BASE),
              Part("cylinder", (4.0, 1.4), (0, 2.3, 0), color=METAL),
              Part("box", (12.4, 1.2, 12.4), (0, 3.6, 0), color=PAD_TOP),
              Part("box", (2.4, 0.4, 7.0), (0, 4.4, -1.0), color=PAD_ARROW),
              Part("box", (2.4, 0.4, 6.0), (-1.8, 4.4, 2.4), color=PAD_ARROW, turn=(0, 45, 0)),
              Part("box", (2.4, 0.4, 6.0), (1.8, 4.4, 2.4), color=PAD_ARROW, turn=(0, -45, 0)))
    for x, z in ((-5.5, -5.5), (5.5, -5.5), (-5.5, 5.5), (5.5, 5.5)):
        model.add(Part("cylinder", (0.8, 0.5), (x, 4.35, z), color=PAD_ARROW))
    return model


def _magnet():
    """A red horseshoe magnet standing on its silver tips."""
    model = Model("world.item.magnet")
    for x in (-4.5, 4.5):
        model.add(Part("box", (3.6, 3.0, 3.6), (x, 1.5, 0), color=MAGNET_TIP),
                  Part("box", (3.6, 5.0, 3.6), (x, 5.5, 0), color=MAGNET_RED))
    _arc(model, 4.5, 3.6, 3.6, (0, 8.0, 0), 0, 180, 7, MAGNET_RED)
    return model


def _laser_emitter():
    """A violet box on a foot with a red lens facing along Z, a glow round the lens."""
    model = Model("world.item.laser_emitter")
    model.add(Part("cylinder", (5.5, 2.0), (0, 1.0, 0), color=METAL_DARK),
              Part("box", (8.0, 8.0, 9.0), (0, 6.0, 0), color=LASER_BODY),
              Part("box", (9.0, 1.0, 10.0), (0, 10.3, 0), color=METAL),
              Part("cylinder", (2.8, 2.0), (0, 6.0, 5.2), color=METAL, axis="z"),
              Part("cylinder", (2.0, 1.0), (0, 6.0, 6.5), color=LASER_LENS, axis="z"),
              Part("ball", (3.0,), (0, 6.0, 6.8), color=LASER_GLOW, alpha=0.35))
    return model


def _bear_trap():
    """An open trap lying flat: two steel jaws round a ring of teeth, an orange plate in the middle."""
    model = Model("world.item.bear_trap")
    model.add(Part("cylinder", (6.8, 0.8), (0, 0.4, 0), color=METAL_DARK),
              Part("cylinder", (2.6, 0.6), (0, 1.1, 0), color=TRAP_PLATE))
    for side in (-1, 1):
        model.add(Part("box", (1.0, 1.6, 12.0), (side * 6.2, 1.0, 0), color=TRAP_JAW),
                  Part("box", (12.4, 1.6, 1.0), (0, 1.0, side * 6.2), color=TRAP_JAW))
        for tooth in range(-2, 3):
            model.add(Part("wedge", (1.2, 2.4, 1.2), (side * 5.6, 2.4, tooth * 2.2), color=WHITE),
                      Part("wedge", (1.2, 2.4, 1.2), (tooth * 2.2, 2.4, side * 5.6), color=WHITE))
    model.add(Part("cylinder", (1.2, 3.0), (-6.5, 1.0, 0), color=METAL, axis="z"),
              Part("cylinder", (1.2, 3.0), (6.5, 1.0, 0), color=METAL, axis="z"))
    return model


def _auto_turret():
    """A blue foot holding a round white head with a pink eye and two barrels facing along Z."""
    model = Model("world.item.auto_turret")
    model.add(Part("cylinder", (6.5, 2.0), (0, 1.0, 0), color=METAL_DARK),
              Part("cylinder", (3.6, 4.0), (0, 4.0, 0), color=TURRET_BODY),
              Part("ball", (5.0,), (0, 10.0, 0), color=TURRET_HEAD),
              Part("cylinder", (5.4, 1.0), (0, 10.0, 0), color=TURRET_BODY),
              Part("cylinder", (1.8, 0.6), (0, 11.5, 4.8), color=TURRET_EYE, axis="z"))
    for x in (-2.0, 2.0):
        model.add(Part("cylinder", (0.9, 5.0), (x, 9.0, 6.0), color=METAL_DARK, axis="z"),
                  Part("cylinder", (1.2, 1.0), (x, 9.0, 8.4), color=METAL, axis="z"))
    return model


def _particle_emitter():
    """A violet fountain bowl with a nozzle, coloured sparkles rising over it."""
    model = Model("world.item.particle_emitter")
    model.add(Part("cylinder", (4.0, 3.0), (0, 1.5, 0), color=FOUNTAIN_BASE),
              Part("cylinder", (6.5, 1.6), (0, 3.8, 0), color=FOUNTAIN_BASE),
              Part("cylinder", (5.4, 0.4), (0, 4.7, 0), color=METAL_DARK),
              Part("cylinder", (1.2, 2.4), (0, 5.6, 0), color=METAL))
    for index, color in enumerate(SPARKLES):
        angle = math.radians(index * 90 + 45)
        height = 9.0 + index * 1.4
        radius = 1.8 + index * 0.6
        model.add(Part("ball", (1.1,), (radius * math.cos(angle), height, radius * math.sin(angle)), color=color))
    model.add(Part("ball", (1.4,), (0, 8.0, 0), color=WHITE))
    return model


def _black_hole():
    """A dark ball in a violet ring, hanging in the middle of its cell inside a soft glow."""
    model = Model("world.item.black_hole")
    centre = CELL / 2
    model.add(Part("ball", (4.2,), (0, centre, 0), color=HOLE_CORE),
              Part("cylinder", (7.2, 0.5), (0, centre, 0), color=HOLE_RING, turn=(18, 0, 0)),
              Part("cylinder", (5.6, 0.6), (0, centre, 0), color=HOLE_GLOW, turn=(18, 0, 0), alpha=0.8),
              Part("ball", (6.0,), (0, centre, 0), color=HOLE_RING, alpha=0.25))
    return model


def _music_emitter():
    """A pink loudspeaker box with two dark cones facing along Z and a yellow note on top."""
    model = Model("world.item.music_emitter")
    model.add(Part("box", (10.0, 11.0, 7.0), (0, 5.5, 0), color=MUSIC_BOX),
              Part("cylinder", (3.0, 0.6), (0, 3.6, 3.6), color=MUSIC_CONE, axis="z"),
              Part("cylinder", (1.2, 0.8), (0, 3.6, 3.8), color=METAL, axis="z"),
              Part("cylinder", (1.8, 0.6), (0, 8.3, 3.6), color=MUSIC_CONE, axis="z"),
              Part("ball", (1.6,), (-1.2, 12.6, 0), color=NOTE),
              Part("box", (0.6, 4.0, 0.6), (0.2, 14.4, 0), color=NOTE),
              Part("box", (2.2, 0.8, 0.6), (1.2, 16.0, 0), color=NOTE, turn=(0, 0, -20)))
    return model


def _sound_emitter():
    """A teal round speaker on a post, its face along Z, with two faint rings of sound before it."""
    model = Model("world.item.sound_emitter")
    model.add(Part("cylinder", (5.0, 1.6), (0, 0.8, 0), color=METAL_DARK),
              Part("cylinder", (1.2, 5.0), (0, 4.0, 0), color=METAL),
              Part("cylinder", (4.4, 3.0), (0, 9.5, 0), color=SOUND_BODY, axis="z"),
              Part("cylinder", (3.2, 0.6), (0, 9.5, 1.6), color=MUSIC_CONE, axis="z"),
              Part("cylinder", (1.2, 0.8), (0, 9.5, 1.9), color=SOUND_WAVE, axis="z"))
    for radius, z, alpha in ((5.6, 3.4, 0.45), (7.2, 5.4, 0.25)):
        model.add(Part("cylinder", (radius, 0.4), (0, 9.5, z), color=SOUND_WAVE, axis="z", alpha=alpha))
    return model


def models():
    return [_healing_tower(), _jump_pad(), _magnet(), _laser_emitter(), _bear_trap(), _auto_turret(),
            _particle_emitter(), _black_hole(), _music_emitter(), _sound_emitter()]
