"""The preview pictures of what the shops sell and of the house's creations, drawn from the pack's own models and
voxel builds by the small renderer (compiler/previewing.py).

Catalogue items get the pictures that their tiles load by resource id: a chassis or one of its skins
"body.preview." + view id, a weapon or weapon skin "weapon.preview." + view id, a world item
"world.item.preview." + view id, a pet "pet.preview." + view id, a pet accessory "pet.accessory.preview." + view
id, a block "cube.preview." + view id, a landscape "world.landscape.preview." + its theme set, a sky dome
"world.skydome.preview." + its theme set (drawn from its sky's description, compiler/sky_pictures.py), a world theme
"theme.preview." + view id (from the creation that the theme starts with, THEME_PICTURES). Each comes from the
model the game shows for the item (the same resource ids), so a model added to models/*.py gets its picture too;
an item whose model the pack lacks gets none. Kinds that a player's level locks also get a "_silhouette" picture.

The house's robots, worlds and prefabs get a picture beside their compiled file, named after it with
".snapshot.png", which the backend serves as the creation's picture.
"""
import io
import json
import pathlib

import numpy as np
from PIL import Image

from compiler import blocks, jobs, modelling, models, prefabs, previewing, robots, sky_pictures, voxelbuild, worlds
from compiler.writers import imagec, manifest

OUT_FOLDER = "assets/ui/previews"
# Reference pixels of a preview's side; the large screens' picture has twice as many.
PREVIEW_SIZE = 128
CREATION_PICTURE_SIZE = 256
SNAPSHOT_SUFFIX = ".snapshot.png"
SILHOUETTE_SUFFIX = "_silhouette"
SILHOUETTE_COLOR = (0x3B, 0x42, 0x63)
CATALOGUES = "catalogues"
ROBOT_CELL = 2.0
# The chassis's node that carries a robot's body, in model units above the ground, per chassis family.
FEET_HEIGHT = {"wheels": 7.0, "treads": 7.0, "legs": 9.0, "hover": 7.6, "jetpack": 7.0, "classic": 7.0}
# The world items and pets stand facing the viewer; weapons lie sideways, their muzzle to the right.
WEAPON_CAMERA = (100.0, -22.0)
LANDSCAPE_CAMERA = (150.0, -35.0)
WORLD_CAMERA = (135.0, -38.0)
BLOCK_CAMERA = (135.0, -30.0)
# What each world theme's picture shows: a creation of the pack (kind, source, and the creation's name among the
# source's robots or prefabs), or None for a bare meadow plate.
THEME_PICTURES = {
    "theme_blank_world": None,
    "theme_island": ("world", "worlds/theme_island_world_layout_02.py", None),
    "theme_racetrack": ("world", "worlds/theme_racetrack_world_layout_03.py", None),
    "theme_home": ("world", "worlds/home_template.py", None),
    "theme_robot": ("robot", "robots/robots.py", "vehicle.robot.bolt"),
    "theme_prefab": ("prefab", "prefabs/ready_made.py", "ktz_prefab_island_palm_1"),
    "theme_robot_part": ("prefab", "prefabs/ready_made.py", "ktz_prefab_09"),
}
# The bare plate of a blank world, in cells: a layer of grass on two of dirt.
PLATE_CELLS = (24, 3, 24)
# The blocks are many: their cubes are drawn by this many jobs side by side.
BLOCK_JOBS = 4


def _catalogue(source: pathlib.Path, name: str) -> dict:
    """A catalogue's rows by id, whether the file groups them (skins by bundle) or not."""
    data = json.loads((source / CATALOGUES / f"{name}.json").read_text(encoding="utf-8"))
    rows = {}

    def walk(node):
        if isinstance(node, dict):
            if "Id" in node and isinstance(node.get("Id"), str):
                rows[node["Id"]] = node
                return
            for value in node.values():
                walk(value)
        elif isinstance(node, list):
            for value in node:
                walk(value)

    walk(data)
    return rows


def _all_models(source: pathlib.Path) -> dict:
    """Every model of models/*.py by resource id."""
    found = {}
    for path in sorted((source / models.SOURCE_FOLDER).glob("*.py")):
        module = models._load(source, path.relative_to(source).as_posix())
        for model in module.models():
            found[model.resource_id] = model
    return found


def _picture_files(out: pathlib.Path, resource_id: str, rgba_hd: np.ndarray) -> list:
    """Writes a preview at both resolutions and returns the files."""
    path = f"{OUT_FOLDER}/{resource_id}"
    sd = _halved(rgba_hd)
    return [jobs.write_output(out, f"{path}_sd.imageC", imagec.encode_rgba(sd)),
            jobs.write_output(out, f"{path}_hd.imageC", imagec.encode_rgba(rgba_hd))]


def _halved(rgba: np.ndarray) -> np.ndarray:
    """Averages 2 x 2 pixels, weighting colours by alpha."""
    pixels = rgba.astype(np.float64) / 255
    height, width = pixels.shape[0] // 2, pixels.shape[1] // 2
    pixels = pixels[: height * 2, : width * 2]
    premultiplied = np.concatenate([pixels[..., :3] * pixels[..., 3:4], pixels[..., 3:4]], axis=-1)
    small = premultiplied.reshape(height, 2, width, 2, 4).mean(axis=(1, 3))
    alpha = small[..., 3:4]
    straight = np.where(alpha > 0, small[..., :3] / np.where(alpha > 0, alpha, 1), 0)
    return np.clip(np.round(np.concatenate([straight, alpha], axis=-1) * 255), 0, 255).astype(np.uint8)


def silhouette(rgba: np.ndarray) -> np.ndarray:
    """The picture's shape in one dark colour, for an item that the player's level still locks."""
    out = np.zeros_like(rgba)
    out[..., :3] = SILHOUETTE_COLOR
    out[..., 3] = rgba[..., 3]
    return out


def _emit(out, resource_id, rgba_hd, files, resources, with_silhouette=False):
    files += _picture_files(out, resource_id, rgba_hd)
    resources.append(manifest.entry(resource_id, f"{OUT_FOLDER}/{resource_id}.png", "plovette-texture"))
    if with_silhouette:
        _emit(out, resource_id + SILHOUETTE_SUFFIX, silhouette(rgba_hd), files, resources)


def _default_skins(skins: dict) -> dict:
    """The default skin row of each parent unique id."""
    return {row["ParentUniqueId"]: row for row in skins.values() if row.get("IsDefault")}


def _paints(row: dict):
    """The item's colours by paint slot: its default colours, the first one twice when it has only one."""
    colors = list(row.get("DefaultColors") or [0xFFFFFF, 0xFFFFFF])
    return tuple(colors if len(colors) > 1 else colors * 2)


def _skinned_previews(source, out, parents: str, skins: str, prefix: str, camera) -> dict:
    """Pictures of a part family (chassis or weapons): each skin from its model, each part from its default skin.
    Items that share a view id (a battle's weapons and the shop's) share its picture."""
    found = _all_models(source)
    skin_rows = _catalogue(source, skins)
    files, resources, done = [], [], set()

    def emit(view_id, skin):
        model = found.get(prefix + skin.get("ViewId", "")) if skin else None
        if model is None or not view_id or view_id in done:
            return
        done.add(view_id)
        picture = previewing.render_model(model, PREVIEW_SIZE * 2, _paints(skin), camera)
        _emit(out, f"{prefix}preview.{view_id}", picture, files, resources, with_silhouette=True)

    for row in skin_rows.values():
        emit(row.get("ViewId"), row)
    defaults = _default_skins(skin_rows)
    for row in _catalogue(source, parents).values():
        emit(row.get("ViewId"), defaults.get(row.get("UniqueId")))
    return {"files": files, "resources": resources}


def compile_chassis(source, out) -> dict:
    return _skinned_previews(source, out, "carBodies", "carBodySkins", "body.", previewing.Camera())


def compile_weapons(source, out) -> dict:
    return _skinned_previews(source, out, "carWeapons", "carWeaponSkins", "weapon.",
                             previewing.Camera(*WEAPON_CAMERA))


def compile_model_previews(source, out, catalogue: str, model_prefix: str, preview_prefix: str) -> dict:
    """Pictures of items shown by their own model: world items, pets, pet accessories."""
    found = _all_models(source)
    files, resources, done = [], [], set()
    for row in _catalogue(source, catalogue).values():
        view_id = row.get("ViewId") or row.get("FallbackViewId")
        model = found.get(model_prefix + view_id) if view_id else None
        if model is None or view_id in done:
            continue
        done.add(view_id)
        # A pet takes its player's colours (coat, patches, ears and paws); its shop picture shows the kind's own.
        paints = _paints(row)
        _emit(out, preview_prefix + view_id, previewing.render_model(model, PREVIEW_SIZE * 2, paints), files,
              resources)
    return {"files": files, "resources": resources}


# The mine's chests by kind, as the mining HUD shows the one that the laser works on; kind 5 is the giant chest.
MINING_CHEST_MODELS = {kind: f"mesh.mining.mining_treasure_0{kind}" for kind in range(1, 5)}
MINING_CHEST_MODELS[5] = "mesh.mining.mining_big_chest"


def compile_mining_chest_previews(source, out) -> dict:
    found = _all_models(source)
    files, resources = [], []
    for kind, resource_id in MINING_CHEST_MODELS.items():
        if resource_id in found:
            _emit(out, f"mining.preview.chest_{kind}", previewing.render_model(found[resource_id], PREVIEW_SIZE * 2,
                                                                               _paints({})), files, resources)
    return {"files": files, "resources": resources}


def compile_landscapes(source, out) -> dict:
    found = _all_models(source)
    files, resources, done = [], [], set()
    for row in _catalogue(source, "worldLandscapes").values():
        theme_set = row.get("ThemeSet")
        model = found.get(f"world.landscape.{theme_set}.level_{theme_set}")
        if model is None or theme_set in done:
            continue
        done.add(theme_set)
        _emit(out, f"world.landscape.preview.{theme_set}", previewing.render_model(
            model, PREVIEW_SIZE * 2, camera=previewing.Camera(*LANDSCAPE_CAMERA)), files, resources,
            with_silhouette=True)
    return {"files": files, "resources": resources}


SKIES_SOURCE = "models/skies.py"


def compile_skydomes(source, out) -> dict:
    """A picture of each sky dome whose theme has a sky, in the dome's own colours."""
    skies = models._load(source, SKIES_SOURCE).SKIES
    files, resources, done = [], [], set()
    for row in _catalogue(source, "worldSkydomes").values():
        theme_set = row.get("ThemeSet")
        if theme_set not in skies or theme_set in done:
            continue
        done.add(theme_set)
        zenith, horizon = _paints(row)
        picture = sky_pictures.picture(skies[theme_set], zenith, horizon, PREVIEW_SIZE * 2)
        _emit(out, f"world.skydome.preview.{theme_set}", picture, files, resources, with_silhouette=True)
    return {"files": files, "resources": resources}


# Blocks and voxels.

class BlockLooks:
    """What a block looks like from afar: its catalogue colour times the mean of its face texture, by tile id."""

    def __init__(self, source: pathlib.Path):
        recipes = json.loads((source / blocks.RECIPE_FILE).read_text(encoding="utf-8"))["tiles"]
        self.rows = _catalogue(source, "gameBlocks")
        self._textures = {}
        self._recipes = recipes
        self.by_tile = {}
        for row in self.rows.values():
            top, side = self.texture_indices(row)
            self.by_tile[row["TileId"]] = (self.mean(top) * _channels(row.get("Color", 0xFFFFFF)),
                                           self.mean(side) * _channels(row.get("Color", 0xFFFFFF)))

    @staticmethod
    def texture_indices(row: dict):
        """The top's and the sides' texture: one index serves every face; a list of three is side, top, bottom."""
        indices = row.get("DoubleTextureTileIdsConfig") or [0]
        return (indices[1] if len(indices) > 1 else indices[0]), indices[0]

    def texture(self, index: int) -> np.ndarray:
        if index not in self._textures:
            recipe = self._recipes.get(str(index), "plain")
            self._textures[index] = blocks.draw_tile(recipe, index)
        return self._textures[index]

    def mean(self, index: int) -> np.ndarray:
        tile = self.texture(index)
        weight = tile[..., 3:4]
        return (tile[..., :3] * weight).sum(axis=(0, 1)) / max(weight.sum(), 1e-6)


def _channels(color: int) -> np.ndarray:
    return np.array([(color >> 16) & 255, (color >> 8) & 255, color & 255], dtype=np.float64) / 255


def voxel_colors(box: voxelbuild.VoxelBox, looks: BlockLooks):
    """The solid cubes of a box (billboards of plants left out) and the colours of their tops and their sides: a
    cell's own colour, or its block's, times the texture."""
    solid = (box.tiles >= voxelbuild.FIRST_BLOCK_TILE) & (box.shapes <= voxelbuild.SHAPE_SLOPE)
    tops = np.ones(box.tiles.shape + (3,))
    sides = np.ones(box.tiles.shape + (3,))
    for tile in np.unique(box.tiles[solid]):
        top, side = looks.by_tile.get(int(tile), (np.ones(3), np.ones(3)))
        cells = box.tiles == tile
        tops[cells] = top
        sides[cells] = side
    own = solid & (box.colors != voxelbuild.NO_COLOR)
    if own.any():
        values = box.colors[own]
        rgb = np.stack([(values >> 16) & 255, (values >> 8) & 255, values & 255], axis=-1) / 255
        # An own colour replaces the block's, over the texture's light and dark.
        tops[own] = rgb * 0.92
        sides[own] = rgb * 0.92
    return solid, (tops, sides)


def block_cube(looks: BlockLooks, row: dict, size: int) -> np.ndarray:
    """A block as a cube seen from above a corner, each face wearing its texture in the block's colour."""
    top, side = BlockLooks.texture_indices(row)
    color = _channels(row.get("Color", 0xFFFFFF))
    faces = {(1, 1): (looks.texture(top), color)}
    for axis in (0, 2):
        for sign in (1, -1):
            faces[(axis, sign)] = (looks.texture(side), color)
    return previewing.render_cube(faces, size, previewing.Camera(*BLOCK_CAMERA))


def compile_blocks(source, out, part: int, parts: int) -> dict:
    """The cubes of one share of the blocks (every `parts`-th from `part` on), so that shares draw side by side."""
    looks = BlockLooks(source)
    files, resources = [], []
    for row in list(looks.rows.values())[part::parts]:
        if row.get("ViewId"):
            _emit(out, f"cube.preview.{row['ViewId']}", block_cube(looks, row, PREVIEW_SIZE * 2), files, resources,
                  with_silhouette=True)
    return {"files": files, "resources": resources}


# The house's creations.

def _png(rgba: np.ndarray) -> bytes:
    buffer = io.BytesIO()
    Image.fromarray(rgba, "RGBA").save(buffer, format="PNG", optimize=True)
    return buffer.getvalue()


def _robot_picture(robot: dict, looks: BlockLooks, found: dict, skins: dict, bodies: dict,
                   size: int = CREATION_PICTURE_SIZE) -> np.ndarray:
    """A robot: its voxel body standing on its chassis, in its colours."""
    body = robot["body"]
    solid, colors = voxel_colors(body, looks)
    chassis = bodies.get(robot["chassis"], {})
    skin = next((row for row in skins.values() if row.get("UniqueId") == robot.get("skin", -1)), None)
    if skin is None:
        skin = _default_skins(skins).get(chassis.get("UniqueId"))
    triangles = None
    feet = 7.0
    if skin is not None and ("body." + skin["ViewId"]) in found:
        paints = tuple(robot.get("colors") or _paints(skin))
        triangles = previewing.model_triangles(found["body." + skin["ViewId"]], paints)
        feet = FEET_HEIGHT.get(skin["ViewId"].split("_")[0], feet)
    filled = np.argwhere(solid)
    floor = filled[:, 1].min() if len(filled) else 0
    origin = (-body.width / 2 * ROBOT_CELL, feet - floor * ROBOT_CELL, -body.depth / 2 * ROBOT_CELL)
    camera = previewing.Camera()
    return previewing.render_voxels(solid, colors, size, camera, ROBOT_CELL, origin, triangles)


def compile_robot_pictures(source, out, relative: str) -> dict:
    module = robots._load(source, relative)
    looks = BlockLooks(source)
    found = _all_models(source)
    skins, bodies = _catalogue(source, "carBodySkins"), _catalogue(source, "carBodies")
    files = []
    table = voxelbuild.BlockTable(source)
    for resource_id, robot in module.robots(lambda: voxelbuild.VoxelBox.of_chunks(1, 1, 1, table)):
        picture = _robot_picture(robot, looks, found, skins, bodies)
        files.append(jobs.write_output(out, f"{robots.OUT_FOLDER}/{resource_id}{SNAPSHOT_SUFFIX}", _png(picture)))
    return {"files": files}


def compile_world_pictures(source, out, relative: str) -> dict:
    module = worlds._load(source, relative)
    looks = BlockLooks(source)
    table = voxelbuild.BlockTable(source)
    box, _ = module.world(lambda w, h, d: voxelbuild.VoxelBox.of_chunks(w, h, d, table))
    solid, colors = voxel_colors(box, looks)
    picture = previewing.render_voxels(solid, colors, CREATION_PICTURE_SIZE, previewing.Camera(*WORLD_CAMERA))
    path = f"{worlds.OUT_FOLDER}/{pathlib.Path(relative).stem}{SNAPSHOT_SUFFIX}"
    return {"files": [jobs.write_output(out, path, _png(picture))]}


def compile_prefab_pictures(source, out, relative: str) -> dict:
    module = prefabs._load(source, relative)
    looks = BlockLooks(source)
    table = voxelbuild.BlockTable(source)
    files = []
    for name, box in module.prefabs(lambda w, h, d: voxelbuild.VoxelBox(w, h, d, table)):
        solid, colors = voxel_colors(box, looks)
        if not solid.any():
            continue
        picture = previewing.render_voxels(solid, colors, CREATION_PICTURE_SIZE)
        files.append(jobs.write_output(out, f"{prefabs.OUT_FOLDER}/{name}{SNAPSHOT_SUFFIX}", _png(picture)))
    return {"files": files}


def _plate_picture(looks: BlockLooks, table: voxelbuild.BlockTable) -> np.ndarray:
    width, height, depth = PLATE_CELLS
    box = voxelbuild.VoxelBox(width, height, depth, table)
    box.fill((0, 0, 0), (width - 1, height - 2, depth - 1), "block_dirt")
    box.fill((0, height - 1, 0), (width - 1, height - 1, depth - 1), "block_grass")
    solid, colors = voxel_colors(box, looks)
    return previewing.render_voxels(solid, colors, PREVIEW_SIZE * 2, previewing.Camera(*WORLD_CAMERA))


def _theme_picture(source, kind: str, relative: str, name: str, looks, table) -> np.ndarray:
    """The picture of the creation that a theme starts with, at the previews' size."""
    if kind == "robot":
        module = robots._load(source, relative)
        robot = dict(module.robots(lambda: voxelbuild.VoxelBox.of_chunks(1, 1, 1, table)))[name]
        return _robot_picture(robot, looks, _all_models(source), _catalogue(source, "carBodySkins"),
                              _catalogue(source, "carBodies"), PREVIEW_SIZE * 2)
    if kind == "prefab":
        module = prefabs._load(source, relative)
        box = dict(module.prefabs(lambda w, h, d: voxelbuild.VoxelBox(w, h, d, table)))[name]
        camera = previewing.Camera()
    else:
        module = worlds._load(source, relative)
        box, _ = module.world(lambda w, h, d: voxelbuild.VoxelBox.of_chunks(w, h, d, table))
        camera = previewing.Camera(*WORLD_CAMERA)
    solid, colors = voxel_colors(box, looks)
    return previewing.render_voxels(solid, colors, PREVIEW_SIZE * 2, camera)


def compile_theme_previews(source, out) -> dict:
    looks = BlockLooks(source)
    table = voxelbuild.BlockTable(source)
    files, resources = [], []
    for row in _catalogue(source, "worldThemes").values():
        view_id = row.get("ViewId")
        if view_id not in THEME_PICTURES:
            continue
        shown = THEME_PICTURES[view_id]
        picture = _plate_picture(looks, table) if shown is None else _theme_picture(source, *shown, looks, table)
        _emit(out, f"theme.preview.{view_id}", picture, files, resources, with_silhouette=True)
    return {"files": files, "resources": resources}


def stage(build):
    model_sources = sorted(path.relative_to(build.source).as_posix()
                           for path in (build.source / models.SOURCE_FOLDER).glob("*.py"))

    def catalogue_inputs(*names):
        return model_sources + [f"{CATALOGUES}/{name}.json" for name in names]

    block_inputs = [blocks.RECIPE_FILE, f"{CATALOGUES}/gameBlocks.json"]
    job_list = [
        jobs.Job("previews:chassis", compile_chassis, catalogue_inputs("carBodies", "carBodySkins")),
        jobs.Job("previews:weapons", compile_weapons, catalogue_inputs("carWeapons", "carWeaponSkins")),
        jobs.Job("previews:landscapes", compile_landscapes, catalogue_inputs("worldLandscapes")),
        jobs.Job("previews:skydomes", compile_skydomes,
                 [SKIES_SOURCE, f"{CATALOGUES}/worldSkydomes.json"]),
        jobs.Job("previews:themes", compile_theme_previews,
                 catalogue_inputs("worldThemes", "carBodies", "carBodySkins") + block_inputs +
                 sorted({shown[1] for shown in THEME_PICTURES.values() if shown})),
        jobs.Job("previews:mining_chests", compile_mining_chest_previews, model_sources),
    ]
    job_list += [jobs.Job(f"previews:blocks:{part}", compile_blocks, block_inputs, {"part": part, "parts": BLOCK_JOBS})
                 for part in range(BLOCK_JOBS)]
    for catalogue, model_prefix, preview_prefix in (("worldItems", "world.item.", "world.item.preview."),
                                                     ("pets", "pet.", "pet.preview."),
                                                     ("petAccessories", "pet.accessory.", "pet.accessory.preview.")):
        job_list.append(jobs.Job(f"previews:{catalogue}", compile_model_previews, catalogue_inputs(catalogue),
                                 {"catalogue": catalogue, "model_prefix": model_prefix,
                                  "preview_prefix": preview_prefix}))
    creation_kinds = ((robots.SOURCE_FOLDER, compile_robot_pictures, catalogue_inputs("carBodies", "carBodySkins")),
                      (worlds.SOURCE_FOLDER, compile_world_pictures, []),
                      (prefabs.SOURCE_FOLDER, compile_prefab_pictures, []))
    for folder, function, extra in creation_kinds:
        for path in sorted((build.source / folder).glob("*.py")):
            relative = path.relative_to(build.source).as_posix()
            job_list.append(jobs.Job(f"previews:{relative}", function, [relative] + block_inputs + extra,
                                     {"relative": relative}))
    # A pack without a catalogue has nothing of that kind to picture.
    build.run_jobs([job for job in job_list if all((build.source / name).exists() for name in job.inputs)])
