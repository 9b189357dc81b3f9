"""Pets: a puppy, a kitten, a piglet, a panda, a penguin and a reindeer, and the accessories they wear.

A pet's three paint slots take the player's three colours: slot 1 the coat, slot 2 the patches and slot 3 the
ears, paws and tail. Every pet looks along +Z, as robots do, and plays the same clips (`CLIPS`, which the animation
catalogue's group "pet_body" lists frame for frame). Its face is made of nodes that the game moves on its own:
"eye_01" and "eye_03" the eyes, "eye_02" the brows between them, and "eyelids", which close over both eyes.
Accessories hang from "hat_attach" on the top of the head and "glasses_attach" in front of the eyes.
"""
from compiler.modelling import Model, Part

EYE = 0xFFFFFF
PUPIL = 0x1E2A4A
NOSE = 0x3A2A2A
CHEEK = 0xFF8FA3
# The clips of every pet, laid end to end in this order.
CLIPS = (("idle", 40), ("drive", 12), ("drive_loop", 16), ("swim", 12), ("swim_loop", 24), ("jump", 24),
         ("sit_in", 10), ("sit_loop", 20), ("sit_out", 10), ("dance_in", 10), ("dance_loop", 24),
         ("dance_out", 10), ("spin", 24))

# Per kind: body size (width, height, length), head size, ear shape and the colours of its own details.
KINDS = {
    "pet_puppy": {"body": (7, 6, 9), "head": (7, 6.4, 6.4), "ears": "floppy", "snout": 0xF2E1C8, "tail": "stick"},
    "pet_kitten": {"body": (6, 5.4, 8.4), "head": (6.6, 6, 6), "ears": "pointed", "snout": 0xFFFFFF,
                   "tail": "long"},
    "pet_piglet": {"body": (7.6, 6, 8.6), "head": (7, 6, 6), "ears": "small", "snout": 0xFF9FB8, "tail": "curl"},
    "pet_panda": {"body": (8.4, 7.4, 9), "head": (8, 7, 7), "ears": "round", "snout": 0xFFFFFF, "tail": "stub"},
    "pet_penguin": {"body": (7, 8.6, 6.6), "head": (6.6, 5.6, 6), "ears": "none", "snout": 0xFFB23C,
                    "tail": "stub"},
    "pet_reindeer": {"body": (7, 7, 10), "head": (6.4, 6.4, 6.8), "ears": "antlers", "snout": 0xFF5252,
                     "tail": "stub"},
}


def _length(clip):
    return dict(CLIPS)[clip]


def _clips(model):
    for name, length in CLIPS:
        model.clip(name, length)


def _body_motion(body):
    """The whole pet's motion: a breath at rest, a bob while driving, paddling when swimming, a hop, sitting down,
    a dance and a spin."""
    idle, drive, loop = _length("idle"), _length("drive"), _length("drive_loop")
    body.key("idle", 0).key("idle", idle // 2, move=(0, 0.3, 0)).key("idle", idle - 1)
    body.key("drive", 0).key("drive", drive - 1, (6, 0, 0))
    body.key("drive_loop", 0, (6, 0, 0)).key("drive_loop", loop // 2, (6, 0, 0), (0, 1.2, 0))
    body.key("drive_loop", loop - 1, (6, 0, 0))
    swim, swim_loop = _length("swim"), _length("swim_loop")
    body.key("swim", 0).key("swim", swim - 1, (-10, 0, 0), (0, -1.5, 0))
    body.key("swim_loop", 0, (-10, 0, 0), (0, -1.5, 0)).key("swim_loop", swim_loop // 2, (-10, 0, 6), (0, -1.0, 0))
    body.key("swim_loop", swim_loop - 1, (-10, 0, 0), (0, -1.5, 0))
    jump = _length("jump")
    body.key("jump", 0).key("jump", 4, move=(0, -1, 0)).key("jump", 12, (-12, 0, 0), (0, 6, 0))
    body.key("jump", jump - 1)
    body.key("sit_in", 0).key("sit_in", _length("sit_in") - 1, (-20, 0, 0), (0, -1.2, -1))
    body.key("sit_loop", 0, (-20, 0, 0), (0, -1.2, -1)).key("sit_loop", _length("sit_loop") - 1, (-20, 0, 0),
                                                             (0, -1.2, -1))
    body.key("sit_out", 0, (-20, 0, 0), (0, -1.2, -1)).key("sit_out", _length("sit_out") - 1)
    body.key("dance_in", 0).key("dance_in", _length("dance_in") - 1, (0, 0, 12))
    dance = _length("dance_loop")
    body.key("dance_loop", 0, (0, 0, 12)).key("dance_loop", dance // 2, (0, 0, -12), (0, 1.5, 0))
    body.key("dance_loop", dance - 1, (0, 0, 12))
    body.key("dance_out", 0, (0, 0, 12)).key("dance_out", _length("dance_out") - 1)
    spin = _length("spin")
    body.key("spin", 0).key("spin", spin // 2, (0, 180, 0), (0, 2, 0)).key("spin", spin - 1, (0, 359, 0))


def _legs(model, body, width, length, height):
    """Four short legs that trot while driving and paddle while swimming."""
    loop, swim = _length("drive_loop"), _length("swim_loop")
    for index, (side, end) in enumerate(((-1, 1), (1, 1), (-1, -1), (1, -1))):
        leg = model.bone(f"leg_{index}", body.name, (side * (width / 2 - 1.2), 1.8, end * (length / 2 - 1.6)))
        swing = 30 * side * end
        leg.key("drive_loop", 0, (swing, 0, 0)).key("drive_loop", loop // 2, (-swing, 0, 0))
        leg.key("drive_loop", loop - 1, (swing, 0, 0))
        leg.key("swim_loop", 0, (40, 0, 0)).key("swim_loop", swim // 2, (-40, 0, 0)).key("swim_loop", swim - 1,
                                                                                          (40, 0, 0))
        model.add(Part("cylinder", (1.1, 2.6), (0, -1.0, 0), leg.name, paint=1),
                  Part("box", (2.0, 1.0, 2.4), (0, -2.2, 0.3), leg.name, paint=3))
    del height


def _ears(model, head, kind, width, height):
    shape = KINDS[kind]["ears"]
    top = height / 2
    for side in (-1, 1):
        x = side * (width / 2 - 1.2)
        if shape == "floppy":
            model.add(Part("box", (1.6, 4.0, 2.4), (side * (width / 2 + 0.6), top - 2.0, 0), head.name, paint=3,
                           turn=(0, 0, side * 12)))
        elif shape == "pointed":
            model.add(Part("wedge", (2.2, 2.4, 2.2), (x, top + 1.0, 0), head.name, paint=3, turn=(-90, 0, 0)))
        elif shape == "small":
            model.add(Part("box", (2.0, 1.6, 1.0), (x, top + 0.6, 0.6), head.name, paint=3, turn=(20, 0, 0)))
        elif shape == "round":
            model.add(Part("ball", (1.4,), (x, top + 0.4, -0.4), head.name, paint=3))
        elif shape == "antlers":
            model.add(Part("cylinder", (0.4, 3.6), (x, top + 1.6, -0.6), head.name, color=0x9B6B3C,
                           turn=(0, 0, side * -20)),
                      Part("cylinder", (0.35, 1.8), (x + side * 1.0, top + 2.6, -0.6), head.name, color=0x9B6B3C,
                           turn=(0, 0, side * -70)))


def _face(model, head, kind, width, height, depth):
    """The eyes, brows, lids, snout and cheeks on the head's front, with the nodes that the game moves."""
    front = depth / 2
    for index, side in ((1, -1), (3, 1)):
        eye = model.bone(f"eye_{index:02d}", head.name, (side * width * 0.22, 0.8, front))
        model.add(Part("ball", (1.05,), (0, 0, 0), eye.name, color=EYE),
                  Part("ball", (0.6,), (0, 0.05, 0.6), eye.name, color=PUPIL),
                  Part("ball", (0.18,), (0.2, 0.35, 1.1), eye.name, color=EYE))
    brows = model.bone("eye_02", head.name, (0, 2.2, front + 0.1))
    for side in (-1, 1):
        model.add(Part("box", (1.6, 0.35, 0.3), (side * width * 0.22, 0, 0), brows.name, color=PUPIL))
    lids = model.bone("eyelids", head.name, (0, 2.4, front + 0.2))
    for side in (-1, 1):
        model.add(Part("box", (2.4, 1.2, 0.8), (side * width * 0.22, 0, 0), lids.name, paint=1))
    snout = KINDS[kind]["snout"]
    model.add(Part("box", (width * 0.42, height * 0.3, 1.6), (0, -1.2, front + 0.2), head.name, color=snout),
              Part("ball", (0.6,), (0, -0.7, front + 1.1), head.name, color=NOSE))
    for side in (-1, 1):
        model.add(Part("box", (1.0, 0.5, 0.2), (side * width * 0.36, -1.3, front + 0.05), head.name, color=CHEEK))


def _tail(model, body, kind, height, length):
    shape = KINDS[kind]["tail"]
    tail = model.bone("tail", body.name, (0, height * 0.75, -length / 2))
    idle = _length("idle")
    tail.key("idle", 0, (0, 20, 0)).key("idle", idle // 2, (0, -20, 0)).key("idle", idle - 1, (0, 20, 0))
    if shape == "stick":
        model.add(Part("cylinder", (0.5, 3.0), (0, 1.2, -0.6), tail.name, paint=3, turn=(-30, 0, 0)))
    elif shape == "long":
        model.add(Part("cylinder", (0.45, 4.4), (0, 1.8, -0.8), tail.name, paint=3, turn=(-20, 0, 0)))
    elif shape == "curl":
        model.add(Part("ball", (0.9,), (0, 0.4, -0.5), tail.name, paint=3))
    else:
        model.add(Part("ball", (0.8,), (0, 0, -0.3), tail.name, paint=3))


def pet(kind):
    spec = KINDS[kind]
    width, height, length = spec["body"]
    head_w, head_h, head_d = spec["head"]
    model = Model(f"pet.{kind}")
    _clips(model)
    body = model.bone("pet_body", "root", (0, 3.0, 0))
    _body_motion(body)
    model.add(Part("box", (width, height, length), (0, height / 2, 0), body.name, paint=1),
              Part("box", (width * 0.7, height * 0.5, length * 0.6), (0, height * 0.3, 0.6), body.name, paint=2))
    _legs(model, body, width, length, height)
    _tail(model, body, kind, height, length)
    head = model.bone("head", body.name, (0, height + head_h * 0.3, length / 2 - 0.4))
    idle = _length("idle")
    head.key("idle", 0).key("idle", idle // 4, (0, 14, 0)).key("idle", 3 * idle // 4, (0, -14, 0))
    head.key("idle", idle - 1)
    model.add(Part("box", (head_w, head_h, head_d), (0, 0, 0), head.name, paint=1),
              Part("box", (head_w * 0.6, head_h * 0.4, 0.6), (0, head_h * 0.15, head_d / 2 - 0.1), head.name,
                   paint=2))
    _ears(model, head, kind, head_w, head_h)
    _face(model, head, kind, head_w, head_h, head_d)
    model.bone("hat_attach", head.name, (0, head_h / 2, 0))
    model.bone("glasses_attach", head.name, (0, 0.9, head_d / 2 + 0.4))
    return model


def _hat(resource_id, shape):
    model = Model(resource_id)
    if shape == "party":
        model.add(Part("cylinder", (2.4, 1.0), (0, 0.5, 0), paint=1),
                  Part("cylinder", (1.6, 2.2), (0, 2.0, 0), paint=2),
                  Part("cylinder", (0.8, 1.8), (0, 3.8, 0), paint=1),
                  Part("ball", (0.8,), (0, 5.0, 0), color=0xFFFFFF))
    elif shape == "crown":
        model.add(Part("cylinder", (3.0, 1.6), (0, 0.8, 0), paint=1))
        for step in range(5):
            angle = step * 72
            model.add(Part("wedge", (1.2, 1.6, 1.0), (0, 2.2, 2.6), paint=1, turn=(0, angle, 0)))
        model.add(Part("ball", (0.6,), (0, 1.0, 3.0), paint=2))
    else:
        model.add(Part("ball", (3.2,), (0, 0.6, 0), paint=1),
                  Part("cylinder", (3.4, 1.0), (0, 0.2, 0), paint=2),
                  Part("ball", (1.0,), (0, 3.8, 0), paint=2))
    return model


def _glasses(resource_id, shape):
    model = Model(resource_id)
    lens = (1.4,) if shape == "sun" else (1.5,)
    for side in (-1, 1):
        if shape == "sun":
            model.add(Part("cylinder", (lens[0], 0.4), (side * 1.6, 0, 0), paint=1, axis="z"))
        else:
            model.add(Part("ball", lens, (side * 1.6, 0, 0), paint=1),
                      Part("box", (1.2, 1.2, 0.4), (side * 1.6, -0.9, 0), paint=1, turn=(0, 0, 45)))
        model.add(Part("box", (0.3, 0.3, 2.6), (side * 3.2, 0.2, -1.3), paint=2))
    model.add(Part("box", (1.2, 0.35, 0.35), (0, 0.4, 0), paint=2))
    return model


# The placed pet of a world: a puppy in its own coat, sitting on its cushion.
PLACED_PET_COAT = {1: 0xF2C48D, 2: 0xFFF1DC, 3: 0x9C6B3E}
CUSHION = 0xFF7FAF
CUSHION_RIM = 0xE0578F


def _placeable_pet():
    """The world item of a pet: the puppy painted in fixed colours, on a round cushion that fills its cell."""
    model = pet("pet_puppy")
    model.resource_id = "world.item.placeable_pet"
    for part in model.parts:
        if part.paint:
            part.color, part.paint = PLACED_PET_COAT[part.paint], None
    model.add(Part("cylinder", (7.5, 0.8), (0, 0.4, 0), color=CUSHION_RIM),
              Part("cylinder", (6.2, 1.0), (0, 0.5, 0), color=CUSHION))
    return model


def _circle():
    """The ground ring of a pet's level-up: a flat disc that grows and goes."""
    model = Model("mesh.pet_circle")
    model.add(Part("cylinder", (16, 0.3), (0, 0.2, 0), color=0xFFE066, alpha=0.7))
    return model


def models():
    built = [pet(kind) for kind in KINDS]
    built += [_hat("pet.accessory.hat_party", "party"), _hat("pet.accessory.hat_crown", "crown"),
              _hat("pet.accessory.hat_beanie", "beanie"), _glasses("pet.accessory.glasses_sun", "sun"),
              _glasses("pet.accessory.glasses_heart", "heart"), _circle(), _placeable_pet()]
    return built
