"""Texture atlases: packs named pictures into one image and describes the regions in the atlas XML."""
from dataclasses import dataclass
from xml.sax.saxutils import quoteattr

import numpy

# Transparent pixels between regions, so that filtering never bleeds a neighbour in.
PADDING = 2
MAX_SIDE = 4096


@dataclass
class Region:
    name: str
    x: int
    y: int
    width: int
    height: int
    # The untrimmed picture around the region: offsets (0 or negative) and size. None when nothing was trimmed.
    frame: tuple = None


@dataclass
class Atlas:
    rgba: numpy.ndarray
    regions: list


def trim(rgba: numpy.ndarray):
    """The smallest box holding every visible pixel: (x, y, width, height); a wholly clear picture keeps 1x1."""
    visible = numpy.argwhere(rgba[:, :, 3] > 0)
    if visible.size == 0:
        return 0, 0, 1, 1
    (top, left), (bottom, right) = visible.min(axis=0), visible.max(axis=0)
    return int(left), int(top), int(right - left + 1), int(bottom - top + 1)


def pack(pictures: dict, trim_pictures: bool = True, power_of_two: bool = False) -> Atlas:
    """pictures: name -> RGBA uint8 array. Shelf packing, tallest first then by name, so the result is stable."""
    pieces = []
    for name in sorted(pictures):
        rgba = pictures[name]
        height, width = rgba.shape[0], rgba.shape[1]
        if trim_pictures:
            x, y, w, h = trim(rgba)
        else:
            x, y, w, h = 0, 0, width, height
        frame = None if (x, y, w, h) == (0, 0, width, height) else (-x, -y, width, height)
        pieces.append((name, rgba[y : y + h, x : x + w], frame))
    pieces.sort(key=lambda piece: (-piece[1].shape[0], piece[0]))

    side = _first_side_that_fits(pieces)
    placements, used_height = _shelves(pieces, side)
    height = _round_up_power_of_two(used_height) if power_of_two else used_height
    width = side if power_of_two else max(x + piece.shape[1] for (x, _), (_, piece, _) in zip(placements, pieces))
    rgba = numpy.zeros((max(height, 1), max(width, 1), 4), dtype=numpy.uint8)
    regions = []
    for (x, y), (name, piece, frame) in zip(placements, pieces):
        rgba[y : y + piece.shape[0], x : x + piece.shape[1]] = piece
        regions.append(Region(name, x, y, piece.shape[1], piece.shape[0], frame))
    regions.sort(key=lambda region: region.name)
    return Atlas(rgba, regions)


def _round_up_power_of_two(value: int) -> int:
    side = 1
    while side < value:
        side *= 2
    return side


def _first_side_that_fits(pieces) -> int:
    widest = max((piece.shape[1] for _, piece, _ in pieces), default=1) + PADDING
    area = sum((piece.shape[0] + PADDING) * (piece.shape[1] + PADDING) for _, piece, _ in pieces)
    side = _round_up_power_of_two(max(widest, int(area**0.5)))
    while side <= MAX_SIDE:
        _, used_height = _shelves(pieces, side)
        if used_height <= side:
            return side
        side *= 2
    raise ValueError(f"the pictures do not fit an atlas of {MAX_SIDE} pixels a side")


def _shelves(pieces, side: int):
    placements = []
    x = y = shelf_height = 0
    for _, piece, _ in pieces:
        height, width = piece.shape[0], piece.shape[1]
        if x + width > side:
            x, y, shelf_height = 0, y + shelf_height + PADDING, 0
        placements.append((x, y))
        x += width + PADDING
        shelf_height = max(shelf_height, height)
    return placements, y + shelf_height


def describe(atlas: Atlas, image_path: str) -> bytes:
    """The atlas XML: one SubTexture element per region, frames only for trimmed pictures."""
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', f"<TextureAtlas imagePath={quoteattr(image_path)}>"]
    for region in atlas.regions:
        attributes = f"name={quoteattr(region.name)} x=\"{region.x}\" y=\"{region.y}\" "
        attributes += f"width=\"{region.width}\" height=\"{region.height}\""
        if region.frame is not None:
            frame_x, frame_y, frame_width, frame_height = region.frame
            attributes += f' frameX="{frame_x}" frameY="{frame_y}" frameWidth="{frame_width}" '
            attributes += f'frameHeight="{frame_height}"'
        lines.append(f"  <SubTexture {attributes}/>")
    lines.append("</TextureAtlas>")
    return ("\n".join(lines) + "\n").encode("utf-8")
