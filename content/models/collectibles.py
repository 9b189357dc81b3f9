"""The collector machine of the collectibles screen's trades ("mesh.collectibles.collector_machine"): a round-bellied
machine on four feet that takes collectibles in at its hopper and gives a crafting material out of its chute.

Its named parts move on their own bones: the "hopper" on top, full of collectibles; the "drum" behind the front
window, that turns them; the "lever" on its right side; the "lamp" on its crown; and the "material" that a trade
pushes out onto the "chute". It stands on its origin, centred, its front towards -Z. The clips, laid end to end in
the order of `CLIPS`, are "idle" (the drum turns slowly, the lamp breathes) and "redeem" (the lever is pulled, the
body shakes, the drum whirls and the material rolls out onto the chute).
"""
import math

from compiler.modelling import Model, Part

CLIPS = (("idle", 48), ("redeem", 36))
BODY = 0x7E57C2
BODY_DEEP = 0x5B3FA0
TRIM = 0xFFC83D
GLASS = 0xBFE6FF
DRUM = 0xFF8FB1
FOOT = 0x3B2A5E
LAMP = 0x7CFF6B
KNOB = 0xFF5E5E
# The collectibles in the hopper and on the drum: a star, a shell, a pumpkin and two crystals.
COLLECTIBLE_COLOURS = (0xFFD23F, 0xFFB3C7, 0xFF8A3D, 0x4DA6FF, 0xFF4D6A)
MATERIAL = 0x9CF6FF

BODY_WIDTH = 16
BODY_HEIGHT = 14
BODY_DEPTH = 12
BODY_Y = 3
WINDOW_Y = BODY_Y + 8
DRUM_TURNS_IDLE = 1
DRUM_TURNS_REDEEM = 3


def _clips(model):
    for name, length in CLIPS:
        model.clip(name, length)


def _body(model):
    model.bone("body", "root", (0, BODY_Y, 0))
    top = BODY_HEIGHT
    model.add(Part("box", (BODY_WIDTH, BODY_HEIGHT, BODY_DEPTH), (0, BODY_HEIGHT / 2, 0), "body", color=BODY),
              Part("box", (BODY_WIDTH + 0.6, 1.2, BODY_DEPTH + 0.6), (0, 0.6, 0), "body", color=BODY_DEEP),
              Part("box", (BODY_WIDTH + 0.6, 1.0, BODY_DEPTH + 0.6), (0, top - 0.5, 0), "body", color=TRIM),
              # The window's golden frame and its glass, over the drum.
              Part("cylinder", (4.6, 0.6), (0, WINDOW_Y - BODY_Y, -BODY_DEPTH / 2 - 0.2), "body", color=TRIM,
                   axis="z"),
              Part("cylinder", (4.0, 0.3), (0, WINDOW_Y - BODY_Y, -BODY_DEPTH / 2 - 0.6), "body", color=GLASS,
                   axis="z", alpha=0.35))
    for x, z in ((-6, -4.5), (6, -4.5), (-6, 4.5), (6, 4.5)):
        model.add(Part("box", (2.4, BODY_Y, 2.4), (x, -BODY_Y / 2, z), "body", color=FOOT))
    return model.bones["body"]


def _hopper(model):
    """A wide bowl on a neck, heaped with collectibles."""
    hopper = model.bone("hopper", "body", (0, BODY_HEIGHT, 0))
    model.add(Part("cylinder", (2.6, 2.0), (0, 1.0, 0), "hopper", color=BODY_DEEP),
              Part("cylinder", (5.2, 3.0), (0, 3.5, 0), "hopper", color=BODY),
              Part("cylinder", (5.6, 0.8), (0, 5.2, 0), "hopper", color=TRIM))
    heap = ((-2.2, 0.8), (1.8, -1.4), (0.2, 2.2), (2.4, 1.6), (-1.2, -2.2))
    for (x, z), colour in zip(heap, COLLECTIBLE_COLOURS):
        model.add(Part("ball", (1.3,), (x, 5.6, z), "hopper", color=colour))
    return hopper


def _drum(model):
    """A wheel of collectibles behind the window, turning about the machine's forward axis."""
    drum = model.bone("drum", "body", (0, WINDOW_Y - BODY_Y, -BODY_DEPTH / 2 + 0.6))
    model.add(Part("cylinder", (1.0, 1.6), (0, 0, 0), "drum", color=TRIM, axis="z"))
    for index, colour in enumerate(COLLECTIBLE_COLOURS):
        spoke_turn = index * 360 / len(COLLECTIBLE_COLOURS)
        model.add(Part("box", (0.5, 3.0, 0.5), (0, 0, 0), "drum", color=DRUM, turn=(0, 0, spoke_turn)))
        angle = math.radians(spoke_turn)
        model.add(Part("ball", (1.0,), (-2.6 * math.sin(angle), 2.6 * math.cos(angle), -0.4), "drum", color=colour))
    return drum


def _lever(model):
    """A bar on the right side with a red knob, hinged at the body's middle."""
    lever = model.bone("lever", "body", (BODY_WIDTH / 2 + 0.6, 7, 0))
    model.add(Part("cylinder", (1.2, 1.0), (0.5, 0, 0), "lever", color=TRIM, axis="x"),
              Part("box", (0.8, 7.0, 0.8), (1.0, 3.5, 0), "lever", color=BODY_DEEP),
              Part("ball", (1.3,), (1.0, 7.4, 0), "lever", color=KNOB))
    return lever


def _lamp(model):
    """A green dome on the hopper's rim, that lights up for a trade."""
    lamp = model.bone("lamp", "hopper", (-4.0, 5.6, -3.0))
    model.add(Part("cylinder", (0.9, 0.8), (0, 0.4, 0), "lamp", color=BODY_DEEP),
              Part("ball", (1.1,), (0, 1.2, 0), "lamp", color=LAMP))
    return lamp


def _chute(model):
    """A sloping tray under the window, and the material that a trade pushes onto it."""
    model.bone("chute", "body", (0, 3.0, -BODY_DEPTH / 2))
    model.add(Part("box", (7.0, 0.6, 4.0), (0, 0, -1.8), "chute", color=TRIM, turn=(-12, 0, 0)),
              Part("box", (0.6, 1.4, 4.0), (-3.5, 0.5, -1.8), "chute", color=TRIM, turn=(-12, 0, 0)),
              Part("box", (0.6, 1.4, 4.0), (3.5, 0.5, -1.8), "chute", color=TRIM, turn=(-12, 0, 0)))
    material = model.bone("material", "chute", (0, 1.2, 0.6))
    model.add(Part("box", (1.8, 1.8, 1.8), (0, 0, 0), "material", color=MATERIAL, turn=(0, 45, 0)))
    return material


def _spin(bone, clip, length, turns):
    """A steady turn about the forward axis, a key on every frame so that the clip's easing does not show."""
    for frame in range(length):
        bone.key(clip, frame, (0, 0, -360 * turns * frame / (length - 1)))


def _animate(body, drum, lever, lamp, material):
    idle, idle_length = CLIPS[0]
    redeem, redeem_length = CLIPS[1]
    _spin(drum, idle, idle_length, DRUM_TURNS_IDLE)
    _spin(drum, redeem, redeem_length, DRUM_TURNS_REDEEM)
    lamp.key(idle, 0).key(idle, 24, move=(0, 0.3, 0)).key(idle, idle_length - 1)
    body.key(idle, 0).key(idle, idle_length - 1)
    lever.key(idle, 0).key(idle, idle_length - 1)
    material.key(idle, 0, move=(0, -3, 2)).key(idle, idle_length - 1, move=(0, -3, 2))
    lever.key(redeem, 0).key(redeem, 5, (-70, 0, 0)).key(redeem, 12, (-70, 0, 0)).key(redeem, 20)
    lever.key(redeem, redeem_length - 1)
    body.key(redeem, 0).key(redeem, 8, (0, 0, 3)).key(redeem, 12, (0, 0, -3)).key(redeem, 16, (0, 0, 2))
    body.key(redeem, 20).key(redeem, redeem_length - 1)
    lamp.key(redeem, 0).key(redeem, 6, move=(0, 0.8, 0)).key(redeem, 26, move=(0, 0.8, 0))
    lamp.key(redeem, redeem_length - 1)
    # The material comes up through the tray and slides down it towards the player.
    material.key(redeem, 0, move=(0, -3, 2)).key(redeem, 18, move=(0, -3, 2)).key(redeem, 24, move=(0, 0.4, 0))
    material.key(redeem, redeem_length - 1, move=(0, -0.6, -3.6))


def _collector_machine():
    model = Model("mesh.collectibles.collector_machine")
    _clips(model)
    body = _body(model)
    _hopper(model)
    drum = _drum(model)
    lever = _lever(model)
    lamp = _lamp(model)
    material = _chute(model)
    _animate(body, drum, lever, lamp, material)
    return model


def models():
    return [_collector_machine()]
