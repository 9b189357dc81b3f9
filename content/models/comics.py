"""The comic bursts of the battle: a flat, bright star of rays with a round heart, one colouring a sound. Shots and
hits name them ("mesh.comic." + the bullet's comic mesh); the client turns them to the camera, pops them up and
fades them, so each is a small flat model around its origin, drawn from both sides.
"""
import math

from compiler.modelling import Model, Part

RAYS = 8
RAY_LENGTH = 11
RAY_WIDTH = 2.6
THICKNESS = 0.5
# Ray colour, tip colour and heart colour of each burst.
BURSTS = {
    "zap": (0x7CF7FF, 0xFFFFFF, 0x2979FF),
    "pow": (0xFFD23F, 0xFFFFFF, 0xFF3D57),
    "fwoosh": (0xFFA726, 0xFFF59D, 0xE64A19),
    "bonk": (0x9CFF57, 0xFFFFFF, 0x00B248),
}


def _burst(name, ray, tip, heart):
    model = Model(f"mesh.comic.{name}")
    for index in range(RAYS):
        angle = 360 * index / RAYS
        # Every other ray is shorter, so that the star reads as a burst rather than a wheel.
        length = RAY_LENGTH if index % 2 == 0 else RAY_LENGTH * 0.7
        radians = math.radians(angle)
        reach = length / 2
        model.add(Part("box", (RAY_WIDTH, length, THICKNESS), (-math.sin(radians) * reach, math.cos(radians) * reach, 0),
                       color=ray, turn=(0, 0, angle)))
        model.add(Part("ball", (RAY_WIDTH * 0.55,),
                       (-math.sin(radians) * length, math.cos(radians) * length, 0), color=tip))
    model.add(Part("cylinder", (4.2, THICKNESS * 1.6), (0, 0, 0), color=heart, axis="z"),
              Part("cylinder", (2.4, THICKNESS * 2.2), (0, 0, 0), color=tip, axis="z"))
    return model


def models():
    return [_burst(name, *colours) for name, colours in BURSTS.items()]
