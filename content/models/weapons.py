"""Robot weapons in their default, blue and purple skins, the VIPs' star blaster, and the projectiles they fire.

A weapon points along +Z, the robot's forward, and its shots leave from the nodes named "shot_point_NN" at the
muzzles. Its barrel recoils in its "fire" clip; paint slot 1 is its casing and slot 2 its trim. Bullets are small,
bright and self-contained, fly along +Z with their streak behind them, and are drawn many at a time by instanced
batches.
"""
from compiler.modelling import Model, Part

# A wedge slopes down towards -Z; turned half a turn, its low side points forward.
FACING_FORWARD = (0, 180, 0)

SKIN_ACCENTS = {"default": 0xF2F4F8, "blue": 0x4FC3FF, "purple": 0xB388FF}
DARK = 0x2E2B38
STAR = 0xFFE066
GLOW = {"blaster": 0x7CF7FF, "cannon": 0xFFB347, "flamer": 0xFF6E40, "rocket": 0xFF5E8A}
# The clips of each weapon, laid end to end in this order; the animation catalogue gives the same frames. Shooting
# weapons fire one "fire_N" clip a shot (N counting the clip down), the machine gun its "fire" clip; the hammer
# swings once and then on in a loop.
CLIPS = {
    "blaster": (("idle", 30), ("fire", 12), ("fire_1", 12), ("reloading", 24), ("reloaded", 20)),
    "cannon": (("idle", 30), ("fire_1", 12), ("fire_2", 12), ("fire_3", 12), ("fire_4", 12), ("reloading", 24),
               ("reloaded", 20)),
    "flamer": (("idle", 30), ("fire", 12), ("fire_1", 12)),
    "hammer": (("idle", 30), ("attack_1", 14), ("attack_loop_1", 16)),
    "rocket": (("idle", 30), ("fire_1", 12), ("fire_2", 12), ("fire_3", 12), ("reloading", 24), ("reloaded", 20)),
}


def _clips(model, kind):
    for name, length in CLIPS[kind]:
        model.clip(name, length)


def _recoiling(model, kind, distance):
    """A barrel that kicks back on every shot, pulls back while reloading and settles with a shake when reloaded."""
    _clips(model, kind)
    barrel = model.bone("barrel", "root", (0, 0, 0))
    for name, length in CLIPS[kind]:
        barrel.key(name, 0)
        if name.startswith("fire"):
            barrel.key(name, 2, move=(0, 0, -distance))
        elif name == "reloading":
            barrel.key(name, length // 2, (-12, 0, 0), (0, 0, -distance * 0.6))
        elif name == "reloaded":
            barrel.key(name, length // 3, (4, 0, 0))
        barrel.key(name, length - 1)
    return barrel


def _shot_points(model, parent, *muzzles):
    """The nodes where shots leave and fire particles appear, one a muzzle."""
    for index, at in enumerate(muzzles, start=1):
        model.bone(f"shot_point_{index:02d}", parent, at)


def blaster(skin, accent):
    model = Model(f"weapon.blaster_{skin}")
    _recoiling(model, "blaster", 1.2)
    model.add(Part("box", (4, 3.4, 6), (0, 0, -1), "root", paint=1),
              Part("box", (4.4, 0.8, 6.4), (0, 1.9, -1), "root", paint=2),
              Part("cylinder", (1.1, 6), (0, 0, 4), "barrel", color=accent, axis="z"),
              Part("cylinder", (1.5, 0.8), (0, 0, 7), "barrel", color=GLOW["blaster"], axis="z"))
    _shot_points(model, "barrel", (0, 0, 7.6))
    return model


def star_blaster(accent=0xFFC93C):
    """The VIPs' blaster: the blaster with a golden star on its muzzle and gold fins on its casing."""
    model = blaster("star", accent)
    for index in range(5):
        model.add(Part("box", (0.9, 4.6, 0.6), (0, 0, 7.9), "barrel", color=STAR, turn=(0, 0, index * 72)))
    for side in (-1, 1):
        model.add(Part("wedge", (0.6, 1.6, 3.0), (side * 2.3, 1.0, -2.0), "root", color=accent))
    return model


def cannon(skin, accent):
    model = Model(f"weapon.cannon_{skin}")
    _recoiling(model, "cannon", 2.0)
    model.add(Part("ball", (3.2,), (0, 0, -1.5), "root", paint=1),
              Part("cylinder", (3.4, 1.2), (0, 0, -1.5), "root", paint=2, axis="x"),
              Part("cylinder", (1.8, 7), (0, 0, 4), "barrel", color=accent, axis="z"),
              Part("cylinder", (2.2, 1.2), (0, 0, 7.6), "barrel", color=DARK, axis="z"))
    _shot_points(model, "barrel", (0, 0, 8.4))
    return model


def flamer(skin, accent):
    model = Model(f"weapon.flamer_{skin}")
    _recoiling(model, "flamer", 0.6)
    model.add(Part("cylinder", (2.2, 6), (0, 0, -1), "root", paint=1, axis="z"),
              Part("ball", (1.6,), (0, 2.2, -2), "root", paint=2),
              Part("wedge", (2.6, 2.6, 4), (0, 0, 4), "barrel", color=accent, turn=FACING_FORWARD),
              Part("box", (2.0, 2.0, 0.6), (0, 0, 6.2), "barrel", color=GLOW["flamer"]))
    _shot_points(model, "barrel", (0, 0, 6.6))
    return model


def hammer(skin, accent):
    model = Model(f"weapon.hammer_{skin}")
    _clips(model, "hammer")
    head = model.bone("head", "root", (0, 0, 0))
    head.key("idle", 0).key("idle", 29)
    # One swing down in front of the robot, then swings on, back and forth, until the attack stops.
    head.key("attack_1", 0).key("attack_1", 5, (70, 0, 0)).key("attack_1", 13, (20, 0, 0))
    head.key("attack_loop_1", 0, (20, 0, 0)).key("attack_loop_1", 7, (70, 0, 0)).key("attack_loop_1", 15, (20, 0, 0))
    model.add(Part("box", (3, 3, 3), (0, 0, 0), "root", paint=1),
              Part("cylinder", (0.7, 8), (0, 4, 0), "head", color=accent),
              Part("box", (5, 3.6, 3.6), (0, 8.6, 0), "head", paint=2),
              Part("box", (5.4, 1.0, 4.0), (0, 8.6, 0), "head", color=DARK))
    _shot_points(model, "head", (0, 8.6, 2.2))
    return model


def rocket(skin, accent):
    model = Model(f"weapon.rocket_{skin}")
    _recoiling(model, "rocket", 1.6)
    model.add(Part("box", (5, 4, 7), (0, 0, 0), "root", paint=1),
              Part("cylinder", (1.4, 7.4), (-1.3, 0.4, 1), "barrel", color=accent, axis="z"),
              Part("cylinder", (1.4, 7.4), (1.3, 0.4, 1), "barrel", color=accent, axis="z"),
              Part("ball", (0.9,), (-1.3, 0.4, 4.8), "barrel", color=GLOW["rocket"]),
              Part("ball", (0.9,), (1.3, 0.4, 4.8), "barrel", color=GLOW["rocket"]),
              Part("box", (5.4, 0.8, 7.4), (0, -2.2, 0), "root", paint=2))
    # The launcher's two tubes fire in turn.
    _shot_points(model, "barrel", (-1.3, 0.4, 5.6), (1.3, 0.4, 5.6))
    # The launcher floats beside the body; the robot editor's line to its anchor ends under its belly.
    model.bone("weapon_anchor", "root", (0, -2.6, 0))
    return model


def _bullet(name, glow):
    model = Model(f"mesh.bullets.{name}")
    model.add(Part("ball", (0.9,), (0, 0, 0), color=glow), Part("cylinder", (0.5, 2.4), (0, 0, -1.2), color=0xFFFFFF,
                                                                 axis="z"))
    return model


def _sparkle(name, glow):
    model = Model(f"mesh.bullets.{name}_sparkle")
    model.add(Part("box", (1.2, 1.2, 1.2), turn=(45, 45, 0), color=glow),
              Part("box", (0.6, 0.6, 2.4), color=0xFFFFFF))
    return model


def models():
    built = []
    for skin, accent in SKIN_ACCENTS.items():
        built += [blaster(skin, accent), cannon(skin, accent), flamer(skin, accent), hammer(skin, accent),
                  rocket(skin, accent)]
    built.append(star_blaster())
    for name, glow in GLOW.items():
        built += [_bullet(name, glow), _sparkle(name, glow)]
    return built
