"""The two block atlases: "voxel_texture", the tile of every block face, and "voxel_texture_light", its light.

Every tile is drawn from a recipe by material family (brick, plank, cobble, leaf ...) in light greys, because the
voxel shader multiplies it with the block's colour: one recipe serves every colour of a family. The few blocks whose
faces carry their own colours (grass) are drawn in colour and have white as their catalogue colour. Tiles are
drawn at 128 pixels on a 16-column atlas 2048 wide, as the game parameters describe it; the recipes live in
blocks/tiles.json, one entry per tile index. The atlases are as tall as the rows of tiles that the recipes fill, up to
16 rows (a square): the game's texture coordinates stay those of the square, and the rows below the last tile, which
hold nothing, take no room on the GPU. Everything is deterministic: a tile's noise is seeded by its index.
"""
import json

import numpy as np

from compiler import jobs
from compiler.writers import imagec, manifest

RECIPE_FILE = "blocks/tiles.json"
ATLAS_FOLDER = "assets/voxel"
ATLAS_ID = "voxel_texture"
LIGHT_ID = "voxel_texture_light"
ATLAS_SIZE = 2048
TILE = 128
COLUMNS = ATLAS_SIZE // TILE
MOST_ROWS = ATLAS_SIZE // TILE


# ---------------------------------------------------------------------------------------------------------------
# Small drawing helpers over float arrays of shape (TILE, TILE) or (TILE, TILE, 4) in 0..1.

def _grid():
    y, x = np.mgrid[0:TILE, 0:TILE].astype(np.float64)
    return (x + 0.5) / TILE, (y + 0.5) / TILE


def _smooth_noise(rng, cells):
    """Value noise that tiles seamlessly: a random grid of `cells` a side, cosine-interpolated."""
    grid = rng.random_sample((cells, cells))
    u, v = _grid()
    gx, gy = u * cells, v * cells
    x0, y0 = np.floor(gx).astype(int) % cells, np.floor(gy).astype(int) % cells
    x1, y1 = (x0 + 1) % cells, (y0 + 1) % cells
    fx, fy = gx - np.floor(gx), gy - np.floor(gy)
    fx, fy = (1 - np.cos(fx * np.pi)) / 2, (1 - np.cos(fy * np.pi)) / 2
    top = grid[y0, x0] * (1 - fx) + grid[y0, x1] * fx
    bottom = grid[y1, x0] * (1 - fx) + grid[y1, x1] * fx
    return top * (1 - fy) + bottom * fy


def _fractal(rng, octaves=(4, 8, 16, 32), weights=(0.5, 0.25, 0.15, 0.1)):
    total = np.zeros((TILE, TILE))
    for cells, weight in zip(octaves, weights):
        total += weight * _smooth_noise(rng, cells)
    return total / sum(weights)


def _bevel(value, width=0.06, strength=0.12):
    """A chunky toy edge: lighter along the top and left, darker along the bottom and right."""
    u, v = _grid()
    light = np.clip((width - np.minimum(u, v)) / width, 0, 1)
    dark = np.clip((width - np.minimum(1 - u, 1 - v)) / width, 0, 1)
    return np.clip(value + strength * light - strength * 1.4 * dark, 0, 1)


def _grey(value, alpha=None):
    value = np.clip(value, 0, 1)
    rgba = np.stack([value, value, value, np.ones_like(value) if alpha is None else np.clip(alpha, 0, 1)], axis=-1)
    return rgba


def _voronoi(rng, points):
    """Distances to the nearest and second nearest of `points` seeds, tiled seamlessly, and the nearest's index."""
    seeds = rng.random_sample((points, 2))
    u, v = _grid()
    best = np.full((TILE, TILE), 9.0)
    second = np.full((TILE, TILE), 9.0)
    owner = np.zeros((TILE, TILE), dtype=int)
    for index, (sx, sy) in enumerate(seeds):
        for ox in (-1, 0, 1):
            for oy in (-1, 0, 1):
                d = np.hypot(u - sx - ox, v - sy - oy)
                closer = d < best
                second = np.where(closer, best, np.minimum(second, d))
                owner = np.where(closer, index, owner)
                best = np.where(closer, d, best)
    return best, second, owner


def _disc(cx, cy, radius, softness=0.01):
    u, v = _grid()
    return np.clip((radius - np.hypot(u - cx, v - cy)) / softness, 0, 1)


def _line_mask(distance, width, softness=0.006):
    return np.clip((width - np.abs(distance)) / softness, 0, 1)


# ---------------------------------------------------------------------------------------------------------------
# Recipes: each returns RGBA floats. Greys near 0.85 keep the block's colour bright once tinted.

def _plain(rng):
    return _grey(_bevel(0.93 + 0.05 * (_fractal(rng) - 0.5)))


def _brick(rng):
    u, v = _grid()
    rows = 4
    row = np.floor(v * rows)
    shifted = (u + (row % 2) * 0.5) % 1.0
    mortar = np.maximum(_line_mask((v * rows) % 1.0 - 0.0, 0.09) + _line_mask((v * rows) % 1.0 - 1.0, 0.09),
                        _line_mask((shifted * 2) % 1.0, 0.06) + _line_mask((shifted * 2) % 1.0 - 1.0, 0.06))
    brick = 0.86 + 0.1 * (_fractal(rng) - 0.5) + 0.04 * np.sin(row * 2.3)
    return _grey(_bevel(np.where(mortar > 0.5, 0.62, brick)))


def _wood(rng):
    u, v = _grid()
    grain = 0.84 + 0.08 * np.sin((u * 9 + 0.6 * _fractal(rng)) * 2 * np.pi)
    rings = 0.05 * np.sin(v * 2 * np.pi * 2 + _fractal(rng) * 3)
    return _grey(_bevel(grain + rings, strength=0.1))


def _plank(rng):
    u, v = _grid()
    boards = 4
    board = np.floor(v * boards)
    seam = _line_mask((v * boards) % 1.0, 0.05) + _line_mask((v * boards) % 1.0 - 1.0, 0.05)
    grain = 0.86 + 0.06 * np.sin((v * 40 + 3 * _fractal(rng) + board) * 2) + 0.03 * np.sin(board * 5.1)
    nails = np.zeros_like(u)
    for b in range(boards):
        for nx in (0.08, 0.92):
            nails = np.maximum(nails, _disc(nx, (b + 0.5) / boards, 0.022))
    value = np.where(seam > 0.5, 0.6, grain)
    return _grey(_bevel(value - 0.3 * nails))


def _dirt(rng):
    base = 0.8 + 0.14 * (_fractal(rng, (8, 16, 32, 64)) - 0.5)
    pebbles, _, _ = _voronoi(rng, 14)
    base = np.where(pebbles < 0.035, base + 0.12, base)
    return _grey(base)


def _sand(rng):
    u, v = _grid()
    ripples = 0.03 * np.sin((v * 6 + 0.5 * _fractal(rng)) * 2 * np.pi)
    grain = 0.05 * (rng.random_sample((TILE, TILE)) - 0.5)
    return _grey(0.9 + ripples + grain)


def _snow(rng):
    sparkle = (rng.random_sample((TILE, TILE)) > 0.992) * 0.08
    return _grey(_bevel(0.95 + 0.04 * (_fractal(rng) - 0.5) + sparkle, strength=0.06))


def _cobble(rng):
    near, second, owner = _voronoi(rng, 11)
    gap = second - near
    shade = 0.8 + 0.12 * ((owner * 37 % 11) / 11.0 - 0.5) + 0.06 * (_fractal(rng) - 0.5)
    rounded = shade + 0.1 * np.clip(gap * 6, 0, 1)
    return _grey(np.where(gap < 0.025, 0.52, rounded))


def _stone(rng):
    base = 0.84 + 0.12 * (_fractal(rng) - 0.5)
    near, second, _ = _voronoi(rng, 5)
    cracks = _line_mask(second - near, 0.008)
    return _grey(_bevel(base - 0.18 * cracks))


def _marble(rng):
    u, v = _grid()
    veins = np.abs(np.sin((u + v) * 5 + 4 * _fractal(rng)))
    return _grey(_bevel(0.95 - 0.16 * np.clip(1 - veins * 6, 0, 1), strength=0.08))


def _tile(rng):
    u, v = _grid()
    grout = np.maximum(_line_mask((u * 2) % 1.0, 0.05) + _line_mask((u * 2) % 1.0 - 1, 0.05),
                       _line_mask((v * 2) % 1.0, 0.05) + _line_mask((v * 2) % 1.0 - 1, 0.05))
    gloss = 0.9 + 0.06 * (1 - ((u * 2) % 1.0 + (v * 2) % 1.0) / 2)
    return _grey(np.where(grout > 0.5, 0.7, gloss))


def _metal(rng):
    u, v = _grid()
    brushed = 0.84 + 0.03 * np.sin(v * 300 + 2 * _fractal(rng)) + 0.05 * (1 - v)
    rivets = np.zeros_like(u)
    for rx in (0.12, 0.88):
        for ry in (0.12, 0.88):
            rivets = np.maximum(rivets, _disc(rx, ry, 0.045))
    return _grey(_bevel(brushed + 0.12 * rivets - 0.1 * _disc(0.5, 0.5, 0.0), strength=0.16))


def _candy(rng):
    u, v = _grid()
    stripes = (np.floor((u + v) * 4) % 2)
    return _grey(_bevel(0.8 + 0.18 * stripes, strength=0.1))


def _cloud(rng):
    puff = np.zeros((TILE, TILE))
    for cx, cy, r in ((0.3, 0.55, 0.28), (0.65, 0.45, 0.3), (0.5, 0.7, 0.26), (0.0, 0.2, 0.22), (1.0, 0.2, 0.22)):
        puff = np.maximum(puff, _disc(cx, cy, r, 0.05))
    return _grey(0.9 + 0.08 * puff)


def _leaf(rng):
    base = 0.72 + 0.08 * (_fractal(rng) - 0.5)
    near, second, owner = _voronoi(rng, 18)
    leaf = np.clip(1 - near * 9, 0, 1)
    return _grey(base + 0.22 * leaf - 0.1 * _line_mask(second - near, 0.01))


def _bark(rng):
    u, v = _grid()
    ridges = np.abs(np.sin((u * 7 + 0.4 * _fractal(rng)) * np.pi))
    return _grey(0.7 + 0.22 * ridges + 0.04 * (_fractal(rng, (8, 32, 64, 64)) - 0.5))


def _clay(rng):
    u, v = _grid()
    layers = 0.04 * np.sin((v * 5 + 0.3 * _fractal(rng)) * 2 * np.pi)
    return _grey(_bevel(0.88 + layers, strength=0.08))


def _crystal(rng):
    near, second, owner = _voronoi(rng, 7)
    facet = 0.78 + 0.2 * ((owner * 53 % 7) / 7.0)
    edge = _line_mask(second - near, 0.012)
    return _grey(_bevel(np.clip(facet + 0.15 * edge, 0, 1), strength=0.18))


def _gold(rng):
    u, v = _grid()
    shine = 0.82 + 0.16 * np.clip(1 - np.abs(u - v) * 3, 0, 1)
    sparkle = _disc(0.28, 0.28, 0.05, 0.03)
    return _grey(_bevel(shine + 0.2 * sparkle, width=0.1, strength=0.16))


def _coral(rng):
    base = 0.86 + 0.06 * (_fractal(rng) - 0.5)
    near, _, _ = _voronoi(rng, 16)
    holes = np.clip((0.04 - near) / 0.01, 0, 1)
    return _grey(base - 0.22 * holes)


def _moss(rng):
    fuzz = _fractal(rng, (8, 16, 32, 64))
    return _grey(0.74 + 0.22 * fuzz)


def _basalt(rng):
    u, v = _grid()
    # Hexagonal columns seen from the side read as tall cells.
    cells = 3
    column = np.floor(u * cells)
    offset = (column % 2) * 0.5
    joint = _line_mask((u * cells) % 1.0, 0.04) + _line_mask((u * cells) % 1.0 - 1, 0.04)
    crack = _line_mask(((v * 2 + offset) % 1.0), 0.02)
    return _grey(0.84 + 0.06 * (_fractal(rng) - 0.5) - 0.2 * np.clip(joint + crack, 0, 1))


def _chalk(rng):
    u, v = _grid()
    scratches = _line_mask(np.sin(u * 13 + v * 3 + 5 * _fractal(rng)), 0.02)
    return _grey(0.94 - 0.08 * scratches + 0.03 * (_fractal(rng) - 0.5))


def _arrow(u, v, up=True):
    """A chunky arrow pointing up the tile, as a mask."""
    y = v if up else 1 - v
    shaft = (np.abs(u - 0.5) < 0.1) & (y > 0.45) & (y < 0.85)
    head = (y > 0.15) & (y <= 0.5) & (np.abs(u - 0.5) < (y - 0.15) * 0.9)
    return (shaft | head).astype(np.float64)


def _jump_pad(rng):
    u, v = _grid()
    rings = _line_mask(np.hypot(u - 0.5, v - 0.5) - 0.38, 0.03)
    return _grey(_bevel(0.78 + 0.2 * _arrow(u, v) + 0.15 * rings, width=0.1, strength=0.16))


def _ladder(rng):
    u, v = _grid()
    rails = (np.abs(u - 0.14) < 0.06) | (np.abs(u - 0.86) < 0.06)
    rungs = (np.abs(((v * 4) % 1.0) - 0.5) < 0.07) & (u > 0.1) & (u < 0.9)
    solid = rails | rungs
    return _grey(0.85 + 0.08 * (_fractal(rng) - 0.5), alpha=solid.astype(np.float64))


def _swirl(rng):
    u, v = _grid()
    angle = np.arctan2(v - 0.5, u - 0.5)
    radius = np.hypot(u - 0.5, v - 0.5)
    spiral = (np.sin(angle * 2 + radius * 28) > 0).astype(np.float64)
    return _grey(_bevel(0.74 + 0.24 * spiral))


def _goo(rng):
    near, _, _ = _voronoi(rng, 9)
    blob = np.clip(1 - near * 6, 0, 1)
    return _grey(0.78 + 0.2 * blob ** 0.5 + 0.1 * _disc(0.3, 0.3, 0.06, 0.04))


def _flower(rng):
    u, v = _grid()
    stem = (np.abs(u - 0.5 - 0.04 * np.sin(v * 6)) < 0.025) & (v > 0.45)
    leaves = (_disc(0.38, 0.72, 0.07) + _disc(0.62, 0.8, 0.07)) > 0.5
    petals = np.zeros_like(u)
    for k in range(6):
        a = k * np.pi / 3
        petals = np.maximum(petals, _disc(0.5 + 0.12 * np.cos(a), 0.3 + 0.12 * np.sin(a), 0.09))
    centre = _disc(0.5, 0.3, 0.07)
    alpha = np.clip(petals + centre + stem + leaves, 0, 1)
    value = np.where(centre > 0.5, 0.75, np.where(petals > 0.5, 1.0, 0.55))
    rgba = _grey(value, alpha)
    rgba[..., 2] = np.where(centre > 0.5, 0.2, rgba[..., 2])  # a warm centre whatever the tint
    return rgba


def _ice(rng):
    near, second, _ = _voronoi(rng, 6)
    cracks = _line_mask(second - near, 0.006)
    return _grey(_bevel(0.92 + 0.06 * (_fractal(rng) - 0.5) + 0.08 * cracks, strength=0.1), alpha=0.85 + 0 * near)


def _glass(rng):
    u, v = _grid()
    frame = (np.minimum(np.minimum(u, v), np.minimum(1 - u, 1 - v)) < 0.07).astype(np.float64)
    glint = _line_mask(u + v - 0.55, 0.03) + _line_mask(u + v - 0.7, 0.015)
    alpha = np.clip(0.3 + 0.7 * frame + 0.4 * glint, 0, 1)
    return _grey(0.95 + 0.05 * glint, alpha)


def _lava(rng):
    flow = _fractal(rng, (4, 8, 16, 16))
    hot = np.clip((flow - 0.45) * 4, 0, 1)
    return _grey(0.7 + 0.3 * hot)


def _healing_moss(rng):
    u, v = _grid()
    cross = ((np.abs(u - 0.5) < 0.1) & (np.abs(v - 0.5) < 0.3)) | ((np.abs(v - 0.5) < 0.1) & (np.abs(u - 0.5) < 0.3))
    return _grey(0.76 + 0.16 * _fractal(rng, (8, 16, 32, 64)) + 0.2 * cross)


def _conveyor(rng):
    u, v = _grid()
    chevrons = ((v * 3 + np.abs(u - 0.5) * 2) % 1.0 < 0.35).astype(np.float64)
    rails = (np.minimum(u, 1 - u) < 0.08).astype(np.float64)
    return _grey(_bevel(np.where(rails > 0, 0.9, 0.72 + 0.24 * chevrons)))


def _speed_strip(rng):
    u, v = _grid()
    arrows = np.maximum(_arrow(u, (v * 2) % 1.0), 0)
    return _grey(_bevel(0.78 + 0.2 * arrows))


def _drum(rng):
    u, v = _grid()
    skin = _disc(0.5, 0.5, 0.38, 0.02)
    rim = _line_mask(np.hypot(u - 0.5, v - 0.5) - 0.4, 0.04)
    return _grey(_bevel(0.74 + 0.2 * skin + 0.12 * rim, width=0.08, strength=0.16))


def _bell(rng):
    u, v = _grid()
    body = (v > 0.25) & (v < 0.72) & (np.abs(u - 0.5) < 0.12 + (v - 0.25) * 0.45)
    clapper = _disc(0.5, 0.78, 0.07) > 0.5
    return _grey(_bevel(0.76 + 0.22 * (body | clapper)))


def _tall_grass(rng):
    u, v = _grid()
    blades = np.zeros_like(u)
    for k in range(9):
        base = (k + 0.5) / 9 + 0.03 * (rng.random_sample() - 0.5)
        height = 0.35 + 0.5 * rng.random_sample()
        lean = 0.25 * (rng.random_sample() - 0.5)
        centre = base + lean * (1 - v)
        width = 0.035 * np.clip((v - (1 - height)) / height, 0, 1)
        blades = np.maximum(blades, (np.abs(u - centre) < width).astype(np.float64))
    return _grey(0.72 + 0.26 * (1 - v), blades)


def _water_wheel(rng):
    u, v = _grid()
    angle = np.arctan2(v - 0.5, u - 0.5)
    radius = np.hypot(u - 0.5, v - 0.5)
    spokes = (np.abs(np.sin(angle * 4)) < 0.18) & (radius < 0.42)
    rim = _line_mask(radius - 0.42, 0.03) > 0.5
    return _grey(_bevel(0.74 + 0.22 * (spokes | rim) + 0.1 * _disc(0.5, 0.5, 0.08)))


def _rocket_pad(rng):
    u, v = _grid()
    body = (np.abs(u - 0.5) < 0.1) & (v > 0.22) & (v < 0.7)
    nose = (v > 0.1) & (v <= 0.22) & (np.abs(u - 0.5) < (v - 0.1) * 0.85)
    fins = (v > 0.58) & (v < 0.76) & (np.abs(u - 0.5) < 0.1 + (v - 0.58) * 1.2)
    flame = _disc(0.5, 0.84, 0.09, 0.04)
    return _grey(_bevel(0.72 + 0.26 * (body | nose | fins) + 0.2 * flame))


def _tnt(rng):
    u, v = _grid()
    sticks = (((u * 4) % 1.0) > 0.12) & (((u * 4) % 1.0) < 0.88) & (v > 0.15) & (v < 0.85)
    band = np.abs(v - 0.5) < 0.08
    planks = _line_mask((v * 3) % 1.0, 0.03)
    value = np.where(band, 0.98, np.where(sticks, 0.84, 0.66 - 0.1 * planks))
    return _grey(_bevel(value, strength=0.14))


def _waterfall(rng):
    u, v = _grid()
    streaks = 0.5 + 0.5 * np.sin(u * 2 * np.pi * 6 + 2 * _fractal(rng, (4, 8, 8, 16)))
    foam = (rng.random_sample((TILE, TILE)) > 0.985) * 0.2
    return _grey(0.82 + 0.14 * streaks + foam, alpha=0.8 + 0.2 * streaks)


def _obsidian(rng):
    near, second, _ = _voronoi(rng, 6)
    sheen = _line_mask(second - near, 0.01)
    return _grey(0.55 + 0.2 * (_fractal(rng) - 0.5) + 0.35 * sheen)


def _bedrock(rng):
    near, second, owner = _voronoi(rng, 16)
    shade = 0.55 + 0.3 * ((owner * 29 % 16) / 16.0)
    return _grey(np.where(second - near < 0.02, 0.35, shade))


def _meadow(rng):
    """The grass top, in its own colours: two greens with lighter tufts."""
    fuzz = _fractal(rng, (8, 16, 32, 64))
    tufts = (rng.random_sample((TILE, TILE)) > 0.96) * 0.12
    green = np.stack([0.36 + 0.1 * fuzz + tufts, 0.72 + 0.16 * fuzz + tufts, 0.26 + 0.08 * fuzz, np.ones_like(fuzz)],
                     axis=-1)
    return np.clip(green, 0, 1)


def _soil(rng):
    base = 0.8 + 0.14 * (_fractal(rng, (8, 16, 32, 64)) - 0.5)
    return np.stack([0.62 * base, 0.42 * base, 0.27 * base, np.ones_like(base)], axis=-1)


def _grass_side(rng):
    u, v = _grid()
    soil = _soil(rng)
    meadow = _meadow(rng)
    fringe = 0.2 + 0.07 * np.sin(u * 2 * np.pi * 5) + 0.04 * np.sin(u * 2 * np.pi * 11 + 1)
    top = (v < fringe)[..., None]
    return np.where(top, meadow, soil)


RECIPES = {
    "plain": _plain, "brick": _brick, "wood": _wood, "plank": _plank, "dirt": _dirt, "sand": _sand,
    "snow": _snow, "cobble": _cobble, "stone": _stone, "marble": _marble, "tile": _tile, "metal": _metal,
    "candy": _candy, "cloud": _cloud, "leaf": _leaf, "bark": _bark, "clay": _clay, "crystal": _crystal,
    "gold": _gold, "coral": _coral, "moss": _moss, "basalt": _basalt, "chalk": _chalk, "mud": _dirt,
    "jump_pad": _jump_pad, "ladder": _ladder, "swirl": _swirl, "goo": _goo, "flower": _flower, "ice": _ice,
    "glass": _glass, "lava": _lava, "healing_moss": _healing_moss, "conveyor": _conveyor,
    "speed_strip": _speed_strip, "drum": _drum, "bell": _bell, "tall_grass": _tall_grass,
    "water_wheel": _water_wheel, "rocket_pad": _rocket_pad, "tnt": _tnt, "waterfall": _waterfall,
    "obsidian": _obsidian, "bedrock": _bedrock, "grass_top": _meadow, "grass_side": _grass_side,
    "grass_bottom": _soil,
}

# Recipes whose tiles give light of their own in the light atlas.
GLOWING = {"lava": 0.9, "crystal": 0.45, "healing_moss": 0.35, "gold": 0.15}


def draw_tile(recipe: str, index: int) -> np.ndarray:
    rng = np.random.RandomState(1000 + index)
    return RECIPES[recipe](rng)


def light_tile(recipe: str, tile: np.ndarray) -> np.ndarray:
    """White light, brighter where a glowing material shines, keeping the tile's own cut-outs."""
    glow = GLOWING.get(recipe, 0.0)
    value = 0.8 + glow * 0.2 * (tile[..., 0] + tile[..., 1] + tile[..., 2]) / 3
    return _grey(value, tile[..., 3])


def read_recipes(source) -> dict:
    return json.loads((source / RECIPE_FILE).read_text(encoding="utf-8"))["tiles"]


def atlas_height(recipes: dict) -> int:
    """Texels of the atlases' height: the rows of tiles down to the last recipe's, at least one."""
    last = max((int(key) for key in recipes), default=0)
    if last < 0 or last >= COLUMNS * MOST_ROWS:
        raise ValueError(f"{RECIPE_FILE}: tile {last} lies outside an atlas of {COLUMNS * MOST_ROWS} tiles")
    return (last // COLUMNS + 1) * TILE


def compile_atlases(source, out):
    recipes = read_recipes(source)
    height = atlas_height(recipes)
    atlas = np.zeros((height, ATLAS_SIZE, 4))
    light = np.zeros((height, ATLAS_SIZE, 4))
    for key, recipe in recipes.items():
        index = int(key)
        row, column = divmod(index, COLUMNS)
        tile = draw_tile(recipe, index)
        area = (slice(row * TILE, (row + 1) * TILE), slice(column * TILE, (column + 1) * TILE))
        atlas[area] = tile
        light[area] = light_tile(recipe, tile)
    files = []
    for resource_id, pixels in ((ATLAS_ID, atlas), (LIGHT_ID, light)):
        path = f"{ATLAS_FOLDER}/{resource_id}.imageC"
        jobs.write_output(out, path, imagec.encode_rgba(np.round(pixels * 255).astype(np.uint8)))
        files.append(path)
    power_of_two = height & (height - 1) == 0
    entries = [manifest.entry(resource_id, f"{ATLAS_FOLDER}/{resource_id}.png", "shared-texture", always_loaded=True,
                              is_pot=power_of_two) for resource_id in (ATLAS_ID, LIGHT_ID)]
    return {"files": files, "resources": entries, "rules": []}


def stage(build):
    if not (build.source / RECIPE_FILE).is_file():
        return
    build.run_jobs([jobs.Job("blocks/atlases", compile_atlases, inputs=[RECIPE_FILE], params={})])
