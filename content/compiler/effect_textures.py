"""The textures that effects draw on the 3D scene: the shield's honeycomb, which its sphere scrolls over itself,
white with straight alpha so that the shader gives the colour, its edges wrapping for the texture repeats; the
pictures on the sheets of light of the portals to the lobbies and of the lobby's teaser portal; the mine's lava,
which its surface repeats; and the mine's lightning, a crackling band that a beam stretches along its length."""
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


# The portals' pictures by resource id: the colour in the middle, the colour at the edge, the stars' colour, and
# whether the picture is a disc (the lobbies' portals, whose swirl sits in a round ring) or fills its square (the
# teaser portal's framed picture).
PORTAL_TEXTURES = {
    "texture.snapshot_nexus_portal": ((255, 255, 255), (64, 196, 255), (255, 255, 255), True),
    "texture.snapshot_vip_nexus_portal": ((255, 248, 220), (235, 181, 61), (255, 255, 255), True),
    "texture.teaser_portal": ((255, 236, 250), (124, 77, 255), (255, 210, 63), False),
}
# A disc's edge fades out over this share of its radius.
PORTAL_DISC_FADE = 0.1
PORTAL_EDGE = 128
PORTAL_STARS = 14


def portal_texture(inner, outer, star, disc: bool = False, edge: int = PORTAL_EDGE) -> np.ndarray:
    """A whirl of light from `inner` in the middle to `outer` at the rim, with a ring of twinkling stars; a disc is
    clear outside its rim."""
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
    if disc:
        rgba[..., 3] = np.round(np.clip((1 - radius) / PORTAL_DISC_FADE, 0, 1) * 255).astype(np.uint8)
    return rgba


LAVA_ID = "texture.lava_texture"
LAVA_EDGE = 128
# Crust plates across the texture; whole waves keep the pattern seamless where it wraps.
LAVA_PLATES = 4
LAVA_GLOW = (255, 214, 64)
LAVA_HOT = (255, 114, 0)
LAVA_CRUST = (122, 28, 8)


def lava_texture(edge: int = LAVA_EDGE) -> np.ndarray:
    """Glowing yellow seams between dark red plates of cooling crust, in bright orange that the fog matches."""
    y, x = np.mgrid[0:edge, 0:edge].astype(np.float64) / edge * 2 * np.pi
    waves = (np.sin(LAVA_PLATES * x + 1.7 * np.sin(2 * y)) + np.sin(LAVA_PLATES * y + 1.3 * np.sin(3 * x))
             + 0.5 * np.sin(2 * LAVA_PLATES * (x + y)))
    # Near the waves' zero lines the lava shows through hot; away from them the crust darkens.
    seam = np.clip(1 - np.abs(waves) / 0.55, 0, 1)[..., None]
    crust = np.clip((np.abs(waves) - 0.55) / 1.6, 0, 1)[..., None]
    hot = np.array(LAVA_HOT, dtype=np.float64)
    colour = hot * (1 - crust) + np.array(LAVA_CRUST, dtype=np.float64) * crust
    colour = colour * (1 - seam) + np.array(LAVA_GLOW, dtype=np.float64) * seam
    rgba = np.zeros((edge, edge, 4), dtype=np.uint8)
    rgba[..., :3] = np.clip(colour, 0, 255).astype(np.uint8)
    rgba[..., 3] = 255
    return rgba


LIGHTNING_ID = "texture.lightning_texture"
LIGHTNING_EDGE = 128
# Bolts across the band, each a jagged line along x that wraps at the texture's ends.
LIGHTNING_BOLTS = 3
LIGHTNING_KINKS = 8
LIGHTNING_CORE = (255, 255, 255)
LIGHTNING_GLOW = (150, 215, 255)


def lightning_texture(edge: int = LIGHTNING_EDGE, seed: int = 7) -> np.ndarray:
    """White-hot jagged bolts in a pale blue glow along x on a clear ground, straight alpha; the bolts meet
    themselves where the texture wraps."""
    rng = np.random.default_rng(seed)
    y = np.arange(edge, dtype=np.float64)[:, None]
    x = np.arange(edge, dtype=np.float64)
    core = np.zeros((edge, edge))
    glow = np.zeros((edge, edge))
    for bolt in range(LIGHTNING_BOLTS):
        # The bolt's height at evenly spaced kinks, the last equal to the first, joined by straight lines.
        kinks = edge / 2 + rng.uniform(-0.3, 0.3, LIGHTNING_KINKS) * edge * (1 - 0.25 * bolt)
        kinks = np.append(kinks, kinks[0])
        path = np.interp(x, np.linspace(0, edge, LIGHTNING_KINKS + 1), kinks)
        distance = np.abs(y - path[None, :])
        width = 1.6 - 0.4 * bolt
        core = np.maximum(core, np.clip(1 - distance / width, 0, 1))
        glow = np.maximum(glow, np.exp(-(distance / (5 - bolt)) ** 2) * (1 - 0.25 * bolt))
    colour = (np.array(LIGHTNING_GLOW, dtype=np.float64) * (1 - core[..., None])
              + np.array(LIGHTNING_CORE, dtype=np.float64) * core[..., None])
    rgba = np.zeros((edge, edge, 4), dtype=np.uint8)
    rgba[..., :3] = np.clip(colour, 0, 255).astype(np.uint8)
    rgba[..., 3] = np.clip(np.maximum(core, glow * 0.8) * 255, 0, 255).astype(np.uint8)
    return rgba


def compile_textures(source, out):
    path = f"{FOLDER}/shield_texture.imageC"
    jobs.write_output(out, path, imagec.encode_rgba(shield_texture()))
    files = [path]
    resources = [manifest.entry(SHIELD_ID, f"{FOLDER}/shield_texture.png", "korvane-texture", is_pot=True)]
    for resource_id, (inner, outer, star, disc) in PORTAL_TEXTURES.items():
        name = resource_id.split(".", 1)[1]
        path = f"{FOLDER}/{name}.imageC"
        jobs.write_output(out, path, imagec.encode_rgba(portal_texture(inner, outer, star, disc)))
        files.append(path)
        resources.append(manifest.entry(resource_id, f"{FOLDER}/{name}.png", "korvane-texture", is_pot=True))
    path = f"{FOLDER}/lava_texture.imageC"
    jobs.write_output(out, path, imagec.encode_rgba(lava_texture()))
    files.append(path)
    resources.append(manifest.entry(LAVA_ID, f"{FOLDER}/lava_texture.png", "korvane-texture", is_pot=True))
    path = f"{FOLDER}/lightning_texture.imageC"
    jobs.write_output(out, path, imagec.encode_rgba(lightning_texture()))
    files.append(path)
    resources.append(manifest.entry(LIGHTNING_ID, f"{FOLDER}/lightning_texture.png", "korvane-texture", is_pot=True))
    return {"files": files, "resources": resources, "rules": []}


def stage(build):
    build.run_jobs([jobs.Job("effects/textures", compile_textures, params={})])
