"""The plaza's displays: the round pedestals on which the lobby stands a creation or an item from the shops, the
portal to the featured world and the teaser portal of the coming season, whose sheets of light are the meshes
"portal" that the game paints with a picture, the polaroid whose mesh "photo" takes a player's photo, and the
social items that show a player's creation: the content sign's "display" and the world portal's sheet."""
import math

import numpy

from compiler import modelling
from compiler.modelling import Model, Part
from compiler.writers import imagec, model3d

CELL = 16
STONE = (0xE8ECF4, 0xC9D1E0)
RIM = 0xFFD23F
PICTURE_EDGE = 64
# The sheet sits a little in front of the frame's middle, so that its picture faces the plaza.
SHEET_DEPTH = 1.2


def _pedestal(resource_id, half_width, top, plate):
    """A round stone pedestal with a gold rim and a coloured plate on top, whose face is `top` units up."""
    model = Model(resource_id)
    # Each tier reaches a little into the one below, so that no two faces share a plane.
    column = top - 4
    model.add(Part("cylinder", (half_width, 3), (0, 1.5, 0), color=STONE[1]),
              Part("cylinder", (half_width * 0.7, column), (0, 2.5 + column / 2, 0), color=STONE[0]),
              Part("cylinder", (half_width * 0.9, 1.4), (0, top - 1.5, 0), color=RIM),
              Part("cylinder", (half_width * 0.82, 1.0), (0, top - 0.5, 0), color=plate))
    return model


def _swirl(inner, outer) -> bytes:
    """A soft disc of light that spirals from `inner` in the middle to `outer` at the edge."""
    y, x = numpy.mgrid[0:PICTURE_EDGE, 0:PICTURE_EDGE].astype(numpy.float64)
    centre = (PICTURE_EDGE - 1) / 2
    dx, dy = (x - centre) / centre, (y - centre) / centre
    radius = numpy.sqrt(dx * dx + dy * dy)
    arms = 0.5 + 0.5 * numpy.sin(3 * numpy.arctan2(dy, dx) + 8 * radius)
    mix = numpy.clip(radius * (0.7 + 0.3 * arms), 0, 1)[..., None]
    colour = numpy.array(inner, dtype=numpy.float64) * (1 - mix) + numpy.array(outer, dtype=numpy.float64) * mix
    rgba = numpy.zeros((PICTURE_EDGE, PICTURE_EDGE, 4), dtype=numpy.uint8)
    rgba[..., 0:3] = numpy.clip(colour, 0, 255).astype(numpy.uint8)
    rgba[..., 3] = 255
    return imagec.encode_rgba(rgba)


def _photo_placeholder() -> bytes:
    """The polaroid's picture until a photo arrives: a pale sky over a green hill."""
    rgba = numpy.zeros((PICTURE_EDGE, PICTURE_EDGE, 4), dtype=numpy.uint8)
    rgba[..., 0:3] = (0xBF, 0xE6, 0xFF)
    y, x = numpy.mgrid[0:PICTURE_EDGE, 0:PICTURE_EDGE]
    hill = y > PICTURE_EDGE * 0.62 + 6 * numpy.sin(x / PICTURE_EDGE * math.pi * 2)
    rgba[hill, 0:3] = (0x7C, 0xCF, 0x6B)
    rgba[..., 3] = 255
    return imagec.encode_rgba(rgba)


def _with_picture(model: Model, bone: str, mesh_name: str, source: str, picture: bytes, lit=False) -> bytes:
    """The model with its bone's parts as one textured mesh of the given name, showing the picture."""
    tree, vertices, frames, images = modelling.build_tree(model)
    maps = tree.setdefault("maps", {"map": []})["map"]
    # A map's id is also its place in the list, which is how a diffuse channel names it.
    picture_map = len(maps)
    maps.append({"id": picture_map, "source": source})
    for material in tree["materials"]["material"]:
        if material["name"] == modelling.ALPHA_MATERIAL:
            material.update({"name": f"{mesh_name}_material", "diffuse": {"map": picture_map}, "opacity": 100,
                             "twoSided": True, "shader": {"enableLights": lit, "depthWrite": True}})

    def rename(node):
        if node.get("name") == f"{bone}_mesh":
            node["name"] = mesh_name
        for child in node.get("node", []):
            rename(child)

    for node in tree["nodes"]["node"]:
        rename(node)
    images[source] = picture
    return model3d.encode(tree, vertices, frames, images=images)


def _portal(resource_id, width, height, frame, trim, picture) -> bytes:
    """A stone frame `width` by `height` around a sheet of light on its mesh "portal", facing -Z."""
    model = Model(resource_id)
    model.bone("sheet", pivot=(0, height / 2, 0))
    post = max(4.0, width / 10)
    for side in (-1, 1):
        model.add(Part("box", (post, height, 6), (side * (width - post) / 2, height / 2, 0), color=frame),
                  Part("ball", (post * 0.55,), (side * (width - post) / 2, height + post * 0.4, 0), color=trim))
    model.add(Part("box", (width, post, 6), (0, height - post / 2, 0), color=frame),
              Part("box", (width + 4, 3, 9), (0, 1.5, 0), color=frame),
              Part("box", (width - 2 * post, height - post - 3, SHEET_DEPTH), (0, (3 - post) / 2, -0.5),
                   bone="sheet", alpha=0.99))
    return _with_picture(model, "sheet", "portal", f"{resource_id.rsplit('.', 1)[-1]}_sheet.imageC", picture)


def _polaroid() -> bytes:
    """A white instant photo standing on a little easel, with its picture on the mesh "photo"."""
    model = Model("social_item.social_item_polaroid")
    model.bone("picture", pivot=(0, 9, -0.7))
    model.add(Part("box", (10, 12, 1), (0, 8, 0), color=0xFFFFFF, turn=(-8, 0, 0)),
              Part("box", (1.2, 8, 1.2), (0, 4, 2.5), color=0x8D6E63, turn=(20, 0, 0)),
              Part("box", (8, 8, 0.2), (0, 0.6, 0), bone="picture", alpha=0.99, turn=(-8, 0, 0)))
    return _with_picture(model, "picture", "photo", "polaroid_photo.imageC", _photo_placeholder(), lit=True)


def _content_sign() -> bytes:
    """A standing board whose face is the mesh "display", which the game paints with the linked creation's picture;
    until then it shows a framed sky."""
    model = Model("social_item.content_sign")
    model.add(Part("box", (1.4, 7, 1.4), (0, 3.5, 0.8), color=0x8D6E63),
              Part("box", (13, 10, 1.2), (0, 12, 0.4), color=0xFFD23F),
              Part("box", (13.6, 1.2, 1.6), (0, 17.4, 0.4), color=0xFF8A3C))
    model.bone("display", pivot=(0, 12, -0.35))
    model.add(Part("box", (11.4, 8.4, 0.2), (0, 0, 0), bone="display", alpha=0.99))
    return _with_picture(model, "display", "display", "content_sign_display.imageC", _photo_placeholder(), lit=True)


def models():
    half_cell = CELL / 2
    return [_pedestal("world.item.lobby_user_content_preview", CELL - 2, 9.6, 0x4FC3F7),
            _pedestal("world.item.lobby_game_content_preview", CELL - 2, 9.6, 0xFF9F43),
            _pedestal("world.item.shop_content_preview", half_cell - 1, 9.6, 0xB388FF)]


def containers():
    yield "world.item.lobby_daily_featured_arena", _portal("world.item.lobby_daily_featured_arena", 3 * CELL,
                                                            3 * CELL, 0x5C6B82, RIM,
                                                            _swirl((255, 255, 255), (79, 195, 247)))
    yield "world.item.fake_portal", _portal("world.item.fake_portal", CELL, 1.5 * CELL, 0x7E57C2, 0xFF5C8A,
                                            _swirl((255, 240, 250), (179, 136, 255)))
    yield "social_item.social_item_polaroid", _polaroid()
    yield "social_item.content_sign", _content_sign()
    # The portal that a player puts down to a world of theirs: a cell wide, its sheet painted with the world.
    yield "social_item.world_portal", _portal("social_item.world_portal", CELL, 1.5 * CELL, 0x3FA9F5, 0xFFD23F,
                                              _swirl((255, 255, 255), (92, 203, 58)))
