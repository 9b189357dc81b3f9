"""Robot chassis: wheels, treads, legs, hover and jetpack, each in its default, red and gold skin.

Paint slot 1 is the body and slot 2 the trim, which the robot's colours fill; the skins differ in their fixed
details. Every chassis has a friendly face of headlights on its front. The legs walk on a skeleton of their own,
which other models can share under "skeleton.legs".
"""
from compiler.modelling import Bone, Emitter, Model, Part

TYRE = 0x2E2B38
HUB = 0xF2F4F8
EYE = 0xFFFFFF
PUPIL = 0x1E2A4A
CHEEK = 0xFF8FA3
SKIN_ACCENTS = {"default": 0x9BE15D, "red": 0xFF5252, "gold": 0xFFC93C}
DRIVE_FRAMES = 24
IDLE_FRAMES = 40


def _face(model, bone="root", at=(0, 4.2, -6.1)):
    x, y, z = at
    for side in (-1, 1):
        model.add(Part("ball", (1.25,), (x + side * 2.6, y, z), bone, color=EYE),
                  Part("ball", (0.62,), (x + side * 2.5, y + 0.15, z - 0.95), bone, color=PUPIL),
                  Part("ball", (0.22,), (x + side * 2.3, y + 0.45, z - 1.45), bone, color=EYE),
                  Part("box", (1.2, 0.5, 0.2), (x + side * 4.1, y - 1.4, z + 0.1), bone, color=CHEEK))
    # A small smile.
    for step, lift in ((-1, 0.18), (0, 0.0), (1, 0.18)):
        model.add(Part("box", (0.8, 0.3, 0.2), (x + step * 0.7, y - 1.9 + lift, z + 0.3), bone, color=PUPIL))


def _body(model, accent, height=4.2):
    model.add(Part("wedge", (12, height, 12), (0, 3.6, 0), "root", paint=1),
              Part("box", (12.6, 1.0, 12.6), (0, 1.4, 0), "root", paint=2),
              Part("box", (3.0, 0.8, 3.0), (0, 6.0, 2.0), "root", color=accent))
    _face(model)


def wheels(skin, accent):
    model = Model(f"body.wheels_{skin}")
    model.clip("idle", IDLE_FRAMES).clip("drive_loop", DRIVE_FRAMES)
    _body(model, accent)
    for index, (x, z) in enumerate([(-6.8, -4), (6.8, -4), (-6.8, 4), (6.8, 4)]):
        wheel = model.bone(f"wheel_{index}", "root", (x, 2.0, z))
        wheel.key("drive_loop", 0, (0, 0, 0)).key("drive_loop", DRIVE_FRAMES - 1, (345, 0, 0))
        wheel.key("idle", 0).key("idle", IDLE_FRAMES - 1)
        model.add(Part("cylinder", (2.2, 1.6), (0, 0, 0), wheel.name, color=TYRE, axis="x"),
                  Part("cylinder", (1.0, 1.8), (0, 0, 0), wheel.name, color=accent, axis="x"),
                  Part("box", (1.9, 0.5, 0.5), (0, 1.4, 0), wheel.name, color=HUB))
    return model


def treads(skin, accent):
    model = Model(f"body.treads_{skin}")
    model.clip("idle", IDLE_FRAMES).clip("drive_loop", DRIVE_FRAMES)
    _body(model, accent)
    for side in (-1, 1):
        model.add(Part("box", (2.6, 3.4, 13), (side * 7.0, 1.7, 0), "root", color=TYRE))
        for step in range(5):
            roller = model.bone(f"roller_{side}_{step}", "root", (side * 8.4, 1.7, -5 + step * 2.5))
            roller.key("drive_loop", 0).key("drive_loop", DRIVE_FRAMES - 1, (330, 0, 0))
            model.add(Part("cylinder", (1.1, 0.6), (0, 0, 0), roller.name, color=accent, axis="x"),
                      Part("box", (0.7, 0.4, 1.8), (0, 0, 0), roller.name, color=HUB))
    return model


def legs(skin, accent, resource_id=None):
    model = Model(resource_id or f"body.legs_{skin}", skinned=True, skeleton_id="skeleton.legs")
    model.clip("idle", IDLE_FRAMES).clip("drive_loop", DRIVE_FRAMES)
    hip = model.bone("hip", "root", (0, 7, 0))
    hip.key("idle", 0, move=(0, 0, 0)).key("idle", IDLE_FRAMES // 2, move=(0, -0.6, 0)).key("idle", IDLE_FRAMES - 1)
    hip.key("drive_loop", 0).key("drive_loop", DRIVE_FRAMES // 4, move=(0, 0.8, 0))
    hip.key("drive_loop", DRIVE_FRAMES // 2).key("drive_loop", 3 * DRIVE_FRAMES // 4, move=(0, 0.8, 0))
    hip.key("drive_loop", DRIVE_FRAMES - 1)
    model.add(Part("wedge", (11, 4, 10), (0, 1.2, 0), "hip", paint=1),
              Part("box", (11.6, 0.9, 10.6), (0, -0.9, 0), "hip", paint=2))
    _face(model, "hip", (0, 1.6, -5.1))
    for side in (-1, 1):
        thigh = model.bone(f"thigh_{'l' if side < 0 else 'r'}", "hip", (side * 3.6, -1.5, 0))
        shin = model.bone(f"shin_{'l' if side < 0 else 'r'}", thigh.name, (0, -2.8, 0))
        swing = 28 * side
        thigh.key("drive_loop", 0, (swing, 0, 0)).key("drive_loop", DRIVE_FRAMES // 2, (-swing, 0, 0))
        thigh.key("drive_loop", DRIVE_FRAMES - 1, (swing, 0, 0))
        shin.key("drive_loop", 0, (0, 0, 0)).key("drive_loop", DRIVE_FRAMES // 4, (-30, 0, 0))
        shin.key("drive_loop", DRIVE_FRAMES // 2).key("drive_loop", DRIVE_FRAMES - 1)
        thigh.key("idle", 0).key("idle", IDLE_FRAMES - 1)
        model.add(Part("cylinder", (1.2, 3.0), (0, -1.2, 0), thigh.name, paint=2),
                  Part("ball", (1.3,), (0, 0, 0), thigh.name, color=accent),
                  Part("cylinder", (1.0, 2.8), (0, -1.3, 0), shin.name, color=HUB),
                  Part("box", (2.8, 1.2, 4.0), (0, -3.2, -0.5), shin.name, color=TYRE))
    return model


def hover(skin, accent):
    model = Model(f"body.hover_{skin}")
    model.clip("idle", IDLE_FRAMES).clip("drive_loop", DRIVE_FRAMES)
    float_bone = model.bone("float", "root", (0, 0, 0))
    for clip, length in (("idle", IDLE_FRAMES), ("drive_loop", DRIVE_FRAMES)):
        float_bone.key(clip, 0).key(clip, length // 2, move=(0, 1.0, 0)).key(clip, length - 1)
    model.add(Part("cylinder", (7.5, 2.2), (0, 2.6, 0), "float", color=accent),
              Part("wedge", (10, 3.6, 10), (0, 5.3, 0), "float", paint=1),
              Part("cylinder", (5.0, 0.5), (0, 1.2, 0), "float", color=accent))
    _face(model, "float", (0, 5.6, -5.1))
    model.emit(Emitter("hover_glow", "float", (0, 0.6, 0), _sparkle_settings(accent, downward=True)))
    return model


def jetpack(skin, accent):
    model = Model(f"body.jetpack_{skin}")
    model.clip("idle", IDLE_FRAMES).clip("drive_loop", DRIVE_FRAMES)
    _body(model, accent)
    for side in (-1, 1):
        nozzle = model.bone(f"nozzle_{side}", "root", (side * 3.2, 4.5, 7.0))
        nozzle.key("drive_loop", 0).key("drive_loop", DRIVE_FRAMES // 2, (10, 0, 0)).key("drive_loop", DRIVE_FRAMES - 1)
        model.add(Part("cylinder", (1.6, 4.0), (0, 0, 0), nozzle.name, paint=2),
                  Part("cylinder", (1.1, 0.6), (0, -2.2, 0), nozzle.name, color=accent))
        model.emit(Emitter(f"flame_{side}", nozzle.name, (0, -2.6, 0), _sparkle_settings(0xFFA53D, downward=True)))
    return model


def _sparkle_settings(color, downward=False):
    return {
        "blendMode": 1, "sortMode": 0, "numParticles": 24, "shots": 0,
        "duration": 0.6, "delay": 0, "loops": 0, "gravityPower": 0, "randomScale": 0.3, "spin": 0,
        "randomSpin": 0, "randomVelocity": 1.5, "colors": [color, 0xFFFFFF], "colorRatios": [0, 255],
        "alphas": [1, 0], "alphaRatios": [0, 255], "energy": [0.3, 0.6, 0], "area": [1, 0.2, 1],
        "velocity": [0, -6 if downward else 6, 0], "gravity": [0, 0, 0], "startSize": [1.2, 1.6],
        "endSize": [0.2, 0.4], "textureFrames": [1, 1], "useRandomColors": False, "hemisphere": False,
        "worldVelocities": False, "worldPositions": False, "randomFrame": False, "reverse": False,
    }


def models():
    built = []
    for skin, accent in SKIN_ACCENTS.items():
        built += [wheels(skin, accent), treads(skin, accent), legs(skin, accent), hover(skin, accent),
                  jetpack(skin, accent)]
    # The legs' skeleton, shared by every model that names it.
    built.append(legs("default", SKIN_ACCENTS["default"], resource_id="skeleton.legs"))
    return built
