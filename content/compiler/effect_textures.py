"""The textures that effects draw on the 3D scene: the shield's honeycomb, which its sphere scrolls over itself.
White with straight alpha, so that the shader gives the colour; the edges wrap, for the texture repeats."""
import numpy as np

from compiler import jobs
from compiler.writers import imagec, manifest

FOLDER = "assets/textures"
SHIELD_ID = "texture.shield_texture"
SHIELD_EDGE = 128
# Hexagons across the texture; an even count keeps the pattern seamless where it wraps.
CELLS = 4


def shield_texture(edge: int = SHIELD_EDGE) -> np.ndarray:
    """A honeycomb of bright rims around soft, faint cells."""
    y, x = np.mgrid[0:edge, 0:edge].astype(np.float64) / edge * CELLS
    # Axial hexagon coordinates: the distance to the nearest cell centre of two offset square grids.
    row_height = np.sqrt(3)
    a = np.stack([np.mod(x, 1) - 0.5, np.mod(y * 2 / row_height, 2) / 2 * row_height - row_height / 2])
    b = np.stack([np.mod(x + 0.5, 1) - 0.5, np.mod(y * 2 / row_height + 1, 2) / 2 * row_height - row_height / 2])

    def hex_distance(offset):
        ax, ay = np.abs(offset[0]), np.abs(offset[1])
        return np.maximum(ax, ax * 0.5 + ay * np.sqrt(3) / 2)

    distance = np.minimum(hex_distance(a), hex_distance(b))
    rim = np.clip(1 - np.abs(distance - 0.46) / 0.06, 0, 1)
    alpha = np.clip(rim * 0.95 + 0.12 * (1 - distance), 0, 1)
    rgba = np.zeros((edge, edge, 4), dtype=np.uint8)
    rgba[..., :3] = 255
    rgba[..., 3] = np.round(alpha * 255).astype(np.uint8)
    return rgba


def compile_textures(source, out):
    path = f"{FOLDER}/shield_texture.imageC"
    jobs.write_output(out, path, imagec.encode_rgba(shield_texture()))
    entry = manifest.entry(SHIELD_ID, f"{FOLDER}/shield_texture.png", "korvane-texture", is_pot=True)
    return {"files": [path], "resources": [entry], "rules": []}


def stage(build):
    build.run_jobs([jobs.Job("effects/textures", compile_textures, params={})])
