"""Robot chassis: wheels, treads, legs, hover and jetpack, each in its default, red and gold skin, and the VIPs'
royal hover.

Paint slot 1 is the body and slot 2 the trim, which the robot's colours fill; the skins differ in their fixed
details. Every chassis has a friendly face of headlights on its front, towards +Z, the robot's forward. The legs walk on a skeleton of their own,
which other models can share under "skeleton.legs". Every chassis plays the same clips and carries the robot's
voxel body on its "pivot_feet" node; the chassis behaviours find its wheels, rollers, fans, turbines and thrust
and trail points by name.
"""
import math

from compiler.modelling import Bone, Emitter, Model, Part

TYRE = 0x2E2B38
HUB = 0xF2F4F8
EYE = 0xFFFFFF
PUPIL = 0x1E2A4A
CHEEK = 0xFF8FA3
WING = 0xFFF3C4
SKIN_ACCENTS = {"default": 0x9BE15D, "red": 0xFF5252, "gold": 0xFFC93C}
# The clips of every chassis, laid end to end in this order; the animation catalogue gives the same frames.
CLIPS = (("idle", 40), ("drive", 12), ("drive_loop", 24), ("jump", 24), ("hit", 16), ("drive_back", 12),
         ("drive_back_loop", 24))
# A wedge slopes down towards -Z; turned half a turn, its low side is the front, where the face goes.
FACING_FORWARD = (0, 180, 0)
# Height in model units of the node that carries the voxel body, per chassis.
FEET_HEIGHT = {"wheels": 7.0, "treads": 7.0, "legs": 9.0, "hover": 7.6, "jetpack": 7.0}


def _clips(model):
    for name, length in CLIPS:
        model.clip(name, length)


def _length(clip):
    return dict(CLIPS)[clip]


def _sway(bone, bob=0.5, lean=6.0):
    """The chassis body's own motion: a breath at rest, a lean into driving, a squash and stretch on jumps and a
    shake when hit."""
    idle, drive, loop = _length("idle"), _length("drive"), _length("drive_loop")
    bone.key("idle", 0).key("idle", idle // 2, move=(0, -bob, 0)).key("idle", idle - 1)
    bone.key("drive", 0).key("drive", drive - 1, (lean, 0, 0))
    bone.key("drive_loop", 0, (lean, 0, 0)).key("drive_loop", loop // 2, (lean, 0, 0), (0, bob, 0))
    bone.key("drive_loop", loop - 1, (lean, 0, 0))
    bone.key("drive_back", 0).key("drive_back", drive - 1, (-lean, 0, 0))
    bone.key("drive_back_loop", 0, (-lean, 0, 0)).key("drive_back_loop", loop // 2, (-lean, 0, 0), (0, bob, 0))
    bone.key("drive_back_loop", loop - 1, (-lean, 0, 0))
    jump = _length("jump")
    bone.key("jump", 0).key("jump", 4, move=(0, -1.4, 0)).key("jump", 10, (-8, 0, 0), (0, 1.6, 0))
    bone.key("jump", jump - 1)
    hit = _length("hit")
    bone.key("hit", 0).key("hit", 3, (0, 0, 10)).key("hit", 7, (0, 0, -8)).key("hit", 11, (0, 0, 4))
    bone.key("hit", hit - 1)


def _spin(bone, clips, degrees=345):
    """A part rolling forward about X through the driving clips, backwards when reversing."""
    for clip in clips:
        length = _length(clip)
        sign = -1 if clip.startswith("drive_back") else 1
        bone.key(clip, 0, (0, 0, 0)).key(clip, length - 1, (sign * degrees, 0, 0))


def _face(model, bone="root", at=(0, 4.2, 6.1)):
    """Eyes, cheeks and a smile looking out along +Z from the point `at`."""
    x, y, z = at
    for side in (-1, 1):
        model.add(Part("ball", (1.25,), (x + side * 2.6, y, z), bone, color=EYE),
                  Part("ball", (0.62,), (x + side * 2.5, y + 0.15, z + 0.95), bone, color=PUPIL),
                  Part("ball", (0.22,), (x + side * 2.3, y + 0.45, z + 1.45), bone, color=EYE),
                  Part("box", (1.2, 0.5, 0.2), (x + side * 4.1, y - 1.4, z - 0.1), bone, color=CHEEK))
    # A small smile.
    for step, lift in ((-1, 0.18), (0, 0.0), (1, 0.18)):
        model.add(Part("box", (0.8, 0.3, 0.2), (x + step * 0.7, y - 1.9 + lift, z - 0.3), bone, color=PUPIL))


def _chassis_body(model, kind, accent, height=4.2):
    """The swaying body with its face, and the node on its top that carries the robot's voxel body."""
    body = model.bone("chassis_body", "root", (0, 0, 0))
    _sway(body)
    model.add(Part("wedge", (12, height, 12), (0, 3.6, 0), body.name, paint=1, turn=FACING_FORWARD),
              Part("box", (12.6, 1.0, 12.6), (0, 1.4, 0), body.name, paint=2),
              Part("box", (3.0, 0.8, 3.0), (0, 6.0, -2.0), body.name, color=accent))
    _face(model, body.name)
    model.bone("pivot_feet", body.name, (0, FEET_HEIGHT[kind], 0))
    return body


def _trail_points(model, parent, z=-6.6, y=2.4):
    model.bone("trail_pivot_01", parent, (-3.5, y, z))
    model.bone("trail_pivot_02", parent, (3.5, y, z))


def wheels(skin, accent, resource_id=None):
    model = Model(resource_id or f"body.wheels_{skin}")
    _clips(model)
    _chassis_body(model, "wheels", accent)
    for index, (x, z) in enumerate([(-6.8, -4), (6.8, -4), (-6.8, 4), (6.8, 4)]):
        # The wheel node turns with the robot's speed; its tyre hangs below it.
        wheel = model.bone(f"wheel_{index}", "root", (x, 2.0, z))
        tyre = model.bone(f"tyre_{index}", wheel.name)
        model.add(Part("cylinder", (2.2, 1.6), (0, 0, 0), tyre.name, color=TYRE, axis="x"),
                  Part("cylinder", (1.0, 1.8), (0, 0, 0), tyre.name, color=accent, axis="x"),
                  Part("box", (1.9, 0.5, 0.5), (0, 1.4, 0), tyre.name, color=HUB))
    _trail_points(model, "root")
    return model


def treads(skin, accent):
    model = Model(f"body.treads_{skin}")
    _clips(model)
    _chassis_body(model, "treads", accent)
    for side in (-1, 1):
        model.add(Part("box", (2.6, 3.4, 13), (side * 7.0, 1.7, 0), "root", color=TYRE))
        for step in range(5):
            roller = model.bone(f"Rotate_dummy_{'l' if side < 0 else 'r'}{step}", "root",
                                (side * 8.4, 1.7, -5 + step * 2.5))
            hub = model.bone(f"roller_{'l' if side < 0 else 'r'}{step}", roller.name)
            model.add(Part("cylinder", (1.1, 0.6), (0, 0, 0), hub.name, color=accent, axis="x"),
                      Part("box", (0.7, 0.4, 1.8), (0, 0, 0), hub.name, color=HUB))
    return model


def legs(skin, accent, resource_id=None):
    model = Model(resource_id or f"body.legs_{skin}", skinned=True, skeleton_id="skeleton.legs")
    _clips(model)
    hip = model.bone("hip", "root", (0, 7, 0))
    _sway(hip, bob=0.6, lean=4)
    model.add(Part("wedge", (11, 4, 10), (0, 1.2, 0), "hip", paint=1, turn=FACING_FORWARD),
              Part("box", (11.6, 0.9, 10.6), (0, -0.9, 0), "hip", paint=2))
    _face(model, "hip", (0, 1.6, 5.1))
    model.bone("pivot_feet", "hip", (0, FEET_HEIGHT["legs"] - 7, 0))
    for side in (-1, 1):
        thigh = model.bone(f"thigh_{'l' if side < 0 else 'r'}", "hip", (side * 3.6, -1.5, 0))
        shin = model.bone(f"shin_{'l' if side < 0 else 'r'}", thigh.name, (0, -2.8, 0))
        swing = 28 * side
        for clip in ("drive_loop", "drive_back_loop"):
            length = _length(clip)
            thigh.key(clip, 0, (swing, 0, 0)).key(clip, length // 2, (-swing, 0, 0)).key(clip, length - 1,
                                                                                           (swing, 0, 0))
            shin.key(clip, 0).key(clip, length // 4, (30, 0, 0)).key(clip, length // 2).key(clip, length - 1)
        thigh.key("drive", 0).key("drive", _length("drive") - 1, (swing, 0, 0))
        shin.key("jump", 0).key("jump", 4, (40, 0, 0)).key("jump", 10, (-10, 0, 0)).key("jump", _length("jump") - 1)
        model.add(Part("cylinder", (1.2, 3.0), (0, -1.2, 0), thigh.name, paint=2),
                  Part("ball", (1.3,), (0, 0, 0), thigh.name, color=accent),
                  Part("cylinder", (1.0, 2.8), (0, -1.3, 0), shin.name, color=HUB),
                  Part("box", (2.8, 1.2, 4.0), (0, -3.2, 0.5), shin.name, color=TYRE))
    return model


def hover(skin, accent):
    model = Model(f"body.hover_{skin}")
    _clips(model)
    float_bone = model.bone("float", "root", (0, 0, 0))
    _sway(float_bone, bob=1.0, lean=5)
    # The painted trim rides between the skirt and the body, as the band under every other chassis' body does.
    model.add(Part("cylinder", (7.5, 2.2), (0, 2.6, 0), "float", color=accent),
              Part("wedge", (10, 3.6, 10), (0, 5.3, 0), "float", paint=1, turn=FACING_FORWARD),
              Part("box", (10.6, 0.9, 10.6), (0, 3.45, 0), "float", paint=2),
              Part("cylinder", (5.0, 0.5), (0, 1.2, 0), "float", color=accent))
    _face(model, "float", (0, 5.6, 5.1))
    model.bone("pivot_feet", "float", (0, FEET_HEIGHT["hover"], 0))
    # Two fans under the skirt that spin all the time, each its own way round.
    for index, x in ((1, -3.2), (2, 3.2)):
        fan = model.bone(f"wheel_{index}", "float", (x, 1.0, 0))
        blades = model.bone(f"fan_{index}", fan.name)
        model.add(Part("box", (3.6, 0.3, 0.7), (0, 0, 0), blades.name, color=HUB),
                  Part("box", (0.7, 0.3, 3.6), (0, 0, 0), blades.name, color=HUB))
    model.emit(Emitter("hover_glow", "float", (0, 0.6, 0), _sparkle_settings(accent, downward=True)))
    return model


def royal_hover(skin="royal", accent=0xFFC93C):
    """The VIPs' hover: the hover with a golden crown rim round its skirt and a little wing on either side."""
    model = hover(skin, accent)
    for index in range(8):
        angle = index * 45
        model.add(Part("box", (1.2, 1.6, 1.2), (6.2 * _sin(angle), 4.6, 6.2 * _cos(angle)), "float", color=accent))
    for side in (-1, 1):
        model.add(Part("wedge", (4.0, 1.0, 5.0), (side * 7.4, 5.0, -1.0), "float", color=WING,
                       turn=(0, 0, side * 20)),
                  Part("box", (1.0, 1.2, 4.4), (side * 5.6, 5.0, -1.0), "float", color=accent))
    return model


def _sin(degrees):
    return math.sin(math.radians(degrees))


def _cos(degrees):
    return math.cos(math.radians(degrees))


def jetpack(skin, accent):
    model = Model(f"body.jetpack_{skin}")
    _clips(model)
    body = _chassis_body(model, "jetpack", accent)
    for index, side in ((1, -1), (2, 1)):
        turbine = model.bone(f"Turbine_rotation_dummy_0{index}", body.name, (side * 3.2, 4.5, -7.0))
        casing = model.bone(f"turbine_{index}", turbine.name)
        model.add(Part("cylinder", (1.6, 4.0), (0, 0, 0), casing.name, paint=2),
                  Part("box", (2.6, 0.4, 0.5), (0, 1.2, 0), casing.name, color=accent),
                  Part("cylinder", (1.1, 0.6), (0, -2.2, 0), casing.name, color=accent))
        model.bone(f"effect_pivot_wheel_0{index}", body.name, (side * 3.2, 2.0, -7.0))
    for wheel, (x, z) in enumerate([(-6.2, 4.5), (6.2, 4.5)], start=0):
        skid = model.bone(f"skid_{wheel}", "root", (x, 0.8, z))
        model.add(Part("box", (1.4, 1.2, 6.0), (0, 0, -3.0), skid.name, color=TYRE))
    _trail_points(model, body.name, z=-7.4, y=1.6)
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
    built.append(royal_hover())
    # The classic chassis that stands in for one the catalogue cannot show.
    built.append(wheels("default", SKIN_ACCENTS["default"], resource_id="body.classic"))
    # The legs' skeleton, shared by every model that names it.
    built.append(legs("default", SKIN_ACCENTS["default"], resource_id="skeleton.legs"))
    return built
