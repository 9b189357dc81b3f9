"""The mine's treasure chests: four kinds that grow richer with depth ("mesh.mining.mining_treasure_01" to "_04", a
wooden, an iron, a golden and a crystal chest), the giant chest of three by two by three cells that several miners
open together ("mesh.mining.mining_big_chest"), and the column of light that rises from a chest while it is mined
("mesh.mining.chest_beacon").

Each chest stands on its origin, centred, facing along +Z, its lid ("lid") hinged at the back. The clips, laid end to
end in the order of `CLIPS`, are those of the animation groups "mining_chest" and "mining_big_chest": the lid
springing open, a shiver while the room opens it, a wobble while it is mined, and rest.

The placed chest items ("world.item.mining_chest", "world.item.mining_big_chest") look like the first chest and the
giant chest for the editors and the shop; in the mine the chests' own models stand in their place.
"""
from compiler.modelling import Model, Part

CLIPS = (("open", 14), ("opening", 16), ("mined", 12), ("idle", 30))
LID_OPEN = (-110, 0, 0)
GOLD = 0xFFC83D
GLOW = 0xFFF59D
DARK = 0x3B2A1E

# Per kind: body, bands and trim, and the gem on its lock.
KINDS = {
    1: (0xC98B4A, 0x7A4A22, 0x4DE8FF),
    2: (0x8FA3BF, 0x4E5D73, 0xFF5E8A),
    3: (0xFFC83D, 0xC48A12, 0x7CFF6B),
    4: (0x9C7BFF, 0x5B3FCC, 0xFFFFFF),
}


def _clips(model):
    for name, length in CLIPS:
        model.clip(name, length)


def _animate(lid, body):
    lid.key("open", 0).key("open", 6, (-120, 0, 0)).key("open", 10, (-104, 0, 0)).key("open", 13, LID_OPEN)
    lid.key("opening", 0).key("opening", 4, (-14, 0, 0)).key("opening", 8).key("opening", 12, (-10, 0, 0))
    lid.key("opening", 15)
    body.key("opening", 0).key("opening", 4, (0, 0, 3)).key("opening", 8, (0, 0, -3)).key("opening", 12, (0, 0, 2))
    body.key("opening", 15)
    body.key("mined", 0).key("mined", 3, (0, 0, 2), (0, 0.3, 0)).key("mined", 6).key("mined", 9, (0, 0, -2))
    body.key("mined", 11)
    lid.key("idle", 0).key("idle", 29)
    body.key("idle", 0).key("idle", 15, move=(0, 0.2, 0)).key("idle", 29)


def _chest_parts(model, scale, wood, band, gem):
    """A box with bands and a domed lid, `scale` times the size of the first chest."""
    width, height, depth = 12 * scale, 7 * scale, 9 * scale
    body = model.bone("body", "root", (0, 0, 0))
    model.add(Part("box", (width, height, depth), (0, height / 2, 0), "body", color=wood),
              Part("box", (width * 0.9, 0.4, depth * 0.9), (0, height - 0.1, 0), "body", color=GLOW))
    for x in (-width * 0.32, width * 0.32):
        model.add(Part("box", (1.2 * scale, height + 0.2, depth + 0.3), (x, height / 2, 0), "body", color=band))
    lid = model.bone("lid", "body", (0, height, -depth / 2))
    model.add(Part("box", (width + 0.4, 2.2 * scale, depth + 0.4), (0, 1.1 * scale, depth / 2), "lid", color=wood),
              Part("cylinder", (depth / 2 + 0.2, width + 0.4), (0, 2.2 * scale, depth / 2), "lid", color=wood,
                   axis="x"))
    for x in (-width * 0.32, width * 0.32):
        model.add(Part("cylinder", (depth / 2 + 0.5, 1.2 * scale), (x, 2.2 * scale, depth / 2), "lid", color=band,
                       axis="x"))
    model.add(Part("box", (2.6 * scale, 3 * scale, 0.8), (0, 0.6 * scale, depth + 0.5), "lid", color=GOLD),
              Part("ball", (0.9 * scale,), (0, 0.6 * scale, depth + 1.0), "lid", color=gem))
    # The treasure inside, seen when the lid is up.
    model.add(Part("ball", (1.8 * scale,), (-2 * scale, height + 0.4, 0), "body", color=GOLD),
              Part("ball", (1.4 * scale,), (1.8 * scale, height + 0.2, 1 * scale), "body", color=gem),
              Part("ball", (1.2 * scale,), (0.4 * scale, height + 0.6, -1.5 * scale), "body", color=GOLD))
    _animate(lid, body)


def _treasure(kind):
    model = Model(f"mesh.mining.mining_treasure_0{kind}")
    _clips(model)
    _chest_parts(model, 1.0, *KINDS[kind])
    return model


def _big_chest(resource_id="mesh.mining.mining_big_chest"):
    """Three cells wide and deep and two high: a crystal-studded golden chest on iron feet."""
    model = Model(resource_id)
    _clips(model)
    _chest_parts(model, 3.4, 0xE0A030, 0x7A4A22, 0x4DE8FF)
    for x, z in ((-17, -12), (17, -12), (-17, 12), (17, 12)):
        model.add(Part("box", (4, 2, 4), (x, 0.5, z), "body", color=DARK))
    return model


def _beacon():
    """Rings of soft gold light stacked into a column, brightest at its foot."""
    model = Model("mesh.mining.chest_beacon")
    rings = 6
    for index in range(rings):
        alpha = 0.5 * (1 - index / rings)
        model.add(Part("cylinder", (7 - index * 0.4, 10), (0, 5 + index * 10, 0), color=GLOW, alpha=alpha))
    return model


def _placed_chest():
    model = Model("world.item.mining_chest")
    _clips(model)
    _chest_parts(model, 1.0, *KINDS[1])
    return model


def models():
    return [*(_treasure(kind) for kind in KINDS), _big_chest(), _big_chest("world.item.mining_big_chest"), _beacon(),
            _placed_chest()]
