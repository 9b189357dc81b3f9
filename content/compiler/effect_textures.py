"""The textures that effects draw on the 3D scene: the shield's honeycomb, which its sphere scrolls over itself,
white with straight alpha so that the shader gives the colour, its edges wrapping for the texture repeats; and the
pictures on the sheets of light of the portals to the lobbies and of the lobby's teaser portal."""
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


# The portals' pictures by resource id: the colour in the middle, the colour at the edge and the stars' colour.
PORTAL_TEXTURES = {
    "texture.snapshot_nexus_portal": ((255, 255, 255), (64, 196, 255), (255, 255, 255)),
    "texture.snapshot_vip_nexus_portal": ((255, 248, 220), (235, 181, 61), (255, 255, 255)),
    "texture.teaser_portal": ((255, 236, 250), (124, 77, 255), (255, 210, 63)),
}
PORTAL_EDGE = 128
PORTAL_STARS = 14


def portal_texture(inner, outer, star, edge: int = PORTAL_EDGE) -> np.ndarray:
    """A whirl of light from `inner` in the middle to `outer` at the rim, with a ring of twinkling stars."""
    y, x = np.mgrid[0:edge, 0:edge].astype(np.float64)
    centre = (edge - 1) / 2
    dx, dy = (x - centre) / centre, (y - centre) / centre
    radius = np.sqrt(dx * dx + dy * dy)
    angle = np.arctan2(dy, dx)
    arms = 0.5 + 0.5 * np.sin(4 * angle + 10 * radius)
    mix = np.clip(radius * (0.65 + 0.35 * arms), 0, 1)[..., None]
    colour = np.array(inner, dtype=np.float64) * (1 - mix) + np.array(outer, dtype=np.float64) * mix
    for index in range(PORTAL_STARS):
        turn = 2 * np.pi * index / PORTAL_STARS
        sx, sy = centre + np.cos(turn) * centre * 0.62, centre + np.sin(turn) * centre * 0.62
        glow = np.clip(1 - np.hypot(x - sx, y - sy) / (edge * 0.03), 0, 1)[..., None]
        colour = colour * (1 - glow) + np.array(star, dtype=np.float64) * glow
    rgba = np.zeros((edge, edge, 4), dtype=np.uint8)
    rgba[..., :3] = np.clip(colour, 0, 255).astype(np.uint8)
    rgba[..., 3] = 255
    return rgba


def compile_textures(source, out):
    path = f"{FOLDER}/shield_texture.imageC"
    jobs.write_output(out, path, imagec.encode_rgba(shield_texture()))
    files = [path]
    resources = [manifest.entry(SHIELD_ID, f"{FOLDER}/shield_texture.png", "korvane-texture", is_pot=True)]
    for resource_id, (inner, outer, star) in PORTAL_TEXTURES.items():
        name = resource_id.split(".", 1)[1]
        path = f"{FOLDER}/{name}.imageC"
        jobs.write_output(out, path, imagec.encode_rgba(portal_texture(inner, outer, star)))
        files.append(path)
        resources.append(manifest.entry(resource_id, f"{FOLDER}/{name}.png", "korvane-texture", is_pot=True))
    return {"files": files, "resources": resources, "rules": []}


def stage(build):
    build.run_jobs([jobs.Job("effects/textures", compile_textures, params={})])
