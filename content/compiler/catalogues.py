"""Compiles the catalogues into the catalogue bundle "app/precompiled_catalogs.bin".

Each catalogue is one JSON file below catalogues/, named after the catalogue (its name in the bundle), holding the
catalogue's data object as the client reads it. The bundle is one zlib stream of records: an int32 name length, the
UTF-8 name, a float64 update time, an int32 data length and one AMF3 value, all big-endian. The resource manifest and
its rules, written by the resources stage, travel in it as the records "resources" and "resourcesRules".

A value {"$bytes": "<base64>"} in a source becomes a byte array. A robot template's "bodyRobot" names a built-in robot
of robots/ whose body becomes the template's chunk data, so that the templates and the robots share their bodies. A
reference from one catalogue to another that names no row is an error that names the file and the row. The update
time of a record is a digest of its data, so it changes exactly when the data does and the build stays deterministic.
"""
import base64
import hashlib
import importlib.util
import json
import pathlib
import struct
import zlib

from compiler import voxelbuild
from compiler.writers import amf3, chunkdata

SOURCE_FOLDER = "catalogues"
TEMPLATES = "vehicleTemplates"
TEMPLATE_BODY_KEY = "bodyRobot"
ROBOT_BODIES = "robots/robots.py"
BUNDLE_FILE = "app/precompiled_catalogs.bin"
MANIFEST_RECORDS = [("resources", "manifest/resources.json"), ("resourcesRules", "manifest/resourcesRules.json")]
CURRENCIES = {"soft", "hard"}
# Digits of the data digest kept as the update time: well inside a double's exact integers.
UPDATE_TIME_HEX_DIGITS = 12


class CatalogueError(ValueError):
    """A catalogue source that cannot go into the bundle."""


# The catalogues in which the client looks up an item by its text id alone, as a promotion's pages do.
GAME_CONTENT_CATALOGUES = [
    "carBodies", "carWeapons", "carWeaponSkins", "carBodySkins", "worldSkydomes", "worldLandscapes", "worldItems",
    "gameBlocks", "zozozaVadms", "collectibles", "craftingRecipes", "craftingMaterials", "pets", "petAccessories",
    "wheelPrizes", "worldMusic",
]
# References between catalogues: (file, field of each row or of the object itself, catalogues that hold the target).
# A field of gameParameters is a top-level key whose value is a ";"-separated list of ids; any other field is a key of
# each row. A target catalogue that has no source yet is not checked.
REFERENCES = [
    ("gameParameters", "arena_default_landscape", ["worldLandscapes"]),
    ("gameParameters", "arena_default_skydome", ["worldSkydomes"]),
    ("gameParameters", "initialUserInventoryVehicle", ["carBodies"]),
    ("gameParameters", "initialUserInventorySkin", ["carBodySkins", "carWeaponSkins"]),
    ("vehicleTemplates", "bodyCatalogId", ["carBodies"]),
    ("carWeaponSkins", "BulletId", ["bullets"]),
    ("voxelLayouts", "CameraConfigId", ["cameraConfig"]),
    ("worldThemes", "Layouts", ["voxelLayouts"]),
    ("userLevels", "Content", ["gameBlocks", "carBodies", "carWeapons", "worldSkydomes", "worldLandscapes",
                               "zozozaVadms", "worldItems"]),
    ("collectibles", "RedeemReward", ["craftingMaterials"]),
    ("miningLayers", "Skydome", ["worldSkydomes"]),
    ("vipProducts", "RewardBundleId", ["bundles"]),
    ("ktzNews", "ContentId", GAME_CONTENT_CATALOGUES),
]
# References by unique id: (file, field, catalogue whose rows' "UniqueId" it names).
UNIQUE_REFERENCES = [
    ("carBodySkins", "ParentUniqueId", "carBodies"),
    ("carWeaponSkins", "ParentUniqueId", "carWeapons"),
    ("zozozaVadms", "InteractionEffect", "zozozaVadms"),
]
# The catalogue of each catalogue space that bundle rows ("ItemType" and "Id") and gifts ("ContentType" and the
# unique id "ContentId") name their items by.
SPACE_CATALOGUES = {
    "Block": "gameBlocks", "Body": "carBodies", "Weapon": "carWeapons", "Landscape": "worldLandscapes",
    "Skydome": "worldSkydomes", "WorldItem": "worldItems", "WeaponSkin": "carWeaponSkins", "BodySkin": "carBodySkins",
    "Bundle": "bundles", "ZozozaVadm": "zozozaVadms", "Collectible": "collectibles",
    "CraftingMaterial": "craftingMaterials", "Pets": "pets", "CraftingRecipe": "craftingRecipes",
    "MiningUpgrades": "miningUpgrades", "WorldMusic": "worldMusic",
}
NO_GIFT_CONTENT = "None"
PROMOTIONS = "contentPromotions"
PROMOTION_PAGES = 12
# Besides these, every row's "RelatesTo" names a row of its own catalogue, its "AnimationGroupId" an owner of the
# clip catalogue, and every key of its "BuyCost" but the two currencies a row of some catalogue.
ANIMATION_CATALOGUE = "meshAnimations"
WHEEL_SEASONS = "wheelSeasons"
WHEEL_TICKET_PREFIX = "ticket_season_"
GAME_MODES = "gameModes"
GAME_MODE_MUSIC_PREFIX = "music."


def _decode_special(value):
    if isinstance(value, dict):
        if set(value) == {"$bytes"}:
            return base64.b64decode(value["$bytes"], validate=True)
        return {key: _decode_special(entry) for key, entry in value.items()}
    if isinstance(value, list):
        return [_decode_special(entry) for entry in value]
    return value


def read_sources(source: pathlib.Path) -> dict:
    """Every catalogue source by catalogue name, in name order."""
    catalogues = {}
    for path in sorted((source / SOURCE_FOLDER).glob("*.json")):
        try:
            data = json.loads(path.read_text(encoding="utf-8"))
        except ValueError as error:
            raise CatalogueError(f"{path.name}: not JSON: {error}") from error
        if not isinstance(data, dict):
            raise CatalogueError(f"{path.name}: the catalogue must be one object")
        catalogues[path.stem] = data
    return catalogues


def _rows(data: dict):
    """Every (row key, row object) of a catalogue; a row that is a list (a bundle of skins) gives each entry."""
    for key, row in data.items():
        if isinstance(row, list):
            for entry in row:
                if isinstance(entry, dict):
                    yield key, entry
        elif isinstance(row, dict):
            yield key, row


def _row_ids(data: dict) -> set:
    ids = set(data)
    for _, row in _rows(data):
        if isinstance(row.get("Id"), str):
            ids.add(row["Id"])
    return ids


def _unique_ids(data: dict) -> set:
    return {row["UniqueId"] for _, row in _rows(data) if isinstance(row.get("UniqueId"), int)}


def _references_in(value) -> list:
    """The ids that a reference field names: one text, a list of texts, or a text split at ";" or ","."""
    if isinstance(value, list):
        return [entry for entry in value if isinstance(entry, str) and entry]
    if not isinstance(value, str) or not value:
        return []
    separator = ";" if ";" in value else ","
    return [piece for piece in value.split(separator) if piece]


def _ids_of(text) -> list:
    if not isinstance(text, str) or not text:
        return []
    return [piece for piece in text.split(";") if piece]


def check_references(catalogues: dict, resource_ids=frozenset()):
    """Raises CatalogueError for the first reference that names no row, with its file and row. `resource_ids` are the
    resources of the build, of which a promotion's picture pages are."""
    ids = {name: _row_ids(data) for name, data in catalogues.items()}
    problems = []

    def check(file, row, field, wanted, targets):
        present = [target for target in targets if target in ids]
        if present and not any(wanted in ids[target] for target in present):
            problems.append(f"{file}.json, row {row!r}: {field} names {wanted!r}, which is in none of "
                            f"{', '.join(t + '.json' for t in present)}")

    for file, field, targets in REFERENCES:
        data = catalogues.get(file)
        if data is None:
            continue
        if file == "gameParameters":
            for wanted in _ids_of(data.get(field)):
                check(file, field, field, wanted, targets)
            continue
        for row, item in _rows(data):
            for wanted in _references_in(item.get(field)):
                check(file, row, field, wanted, targets)
    for file, field, target in UNIQUE_REFERENCES:
        if file not in catalogues or target not in catalogues:
            continue
        present = _unique_ids(catalogues[target])
        for row, item in _rows(catalogues[file]):
            wanted = item.get(field)
            if isinstance(wanted, int) and wanted not in present:
                problems.append(f"{file}.json, row {row!r}: {field} names unique id {wanted}, which is no row of "
                                f"{target}.json")
    problems += _space_reference_problems(catalogues, ids)
    problems += _promotion_page_problems(catalogues, ids, resource_ids)
    problems += _game_mode_music_problems(catalogues, resource_ids)
    problems += _animation_sound_problems(catalogues, resource_ids)
    every_id = set().union(*ids.values()) if ids else set()
    # A wheel season's tickets are items of their own, named after the season's unique id.
    every_id |= {f"{WHEEL_TICKET_PREFIX}{unique}" for unique in _unique_ids(catalogues.get(WHEEL_SEASONS, {}))}
    animation_owners = set(catalogues.get(ANIMATION_CATALOGUE, {}))
    for file, data in catalogues.items():
        for row, item in _rows(data):
            related = item.get("RelatesTo")
            if related and related not in ids[file]:
                problems.append(f"{file}.json, row {row!r}: RelatesTo names {related!r}, "
                                f"which is no row of {file}.json")
            group = item.get("AnimationGroupId")
            if group and ANIMATION_CATALOGUE in catalogues and group not in animation_owners:
                problems.append(f"{file}.json, row {row!r}: AnimationGroupId names {group!r}, which is no owner in "
                                f"{ANIMATION_CATALOGUE}.json")
            for pair in _ids_of(item.get("BuyCost")):
                key = pair.split(":", 1)[0]
                if key and key not in CURRENCIES and key not in every_id:
                    problems.append(f"{file}.json, row {row!r}: BuyCost is paid in {key!r}, which no catalogue holds")
    if problems:
        raise CatalogueError("dangling references between catalogues:\n  " + "\n  ".join(problems))


def _space_reference_problems(catalogues: dict, ids: dict) -> list:
    """Bundle rows and gifts name their items by catalogue space: each must be a row of that space's catalogue."""
    problems = []
    for key, rows in catalogues.get("bundles", {}).items():
        for row in rows if isinstance(rows, list) else []:
            space = row.get("ItemType")
            target = SPACE_CATALOGUES.get(space)
            if target is None:
                problems.append(f"bundles.json, row {key!r}: ItemType {space!r} is no catalogue space of items")
            elif target in ids and row.get("Id") not in ids[target]:
                problems.append(f"bundles.json, row {key!r}: Id names {row.get('Id')!r}, which is no row of "
                                f"{target}.json")
    for key, gift in catalogues.get("gifts", {}).items():
        space = gift.get("ContentType", NO_GIFT_CONTENT)
        if space == NO_GIFT_CONTENT:
            continue
        target = SPACE_CATALOGUES.get(space)
        if target is None:
            problems.append(f"gifts.json, row {key!r}: ContentType {space!r} is no catalogue space of items")
        elif target in catalogues and gift.get("ContentId") not in _unique_ids(catalogues[target]):
            problems.append(f"gifts.json, row {key!r}: ContentId names unique id {gift.get('ContentId')!r}, which is "
                            f"no row of {target}.json")
    return problems


def _game_mode_music_problems(catalogues: dict, resource_ids) -> list:
    """A game mode's ArenaSoundPath names its music, the sound "music.<path>": a sound that is not built never
    loads, and the mode plays in silence."""
    if not resource_ids:
        return []
    problems = []
    for row, mode in _rows(catalogues.get(GAME_MODES, {})):
        path = mode.get("ArenaSoundPath")
        if isinstance(path, str) and path and f"{GAME_MODE_MUSIC_PREFIX}{path}" not in resource_ids:
            problems.append(f"{GAME_MODES}.json, row {row!r}: ArenaSoundPath names {path!r}, but no sound "
                            f"{GAME_MODE_MUSIC_PREFIX}{path} is built")
    return problems


def _animation_sound_problems(catalogues: dict, resource_ids) -> list:
    """A mesh animation's SoundId names a sound of the build: one that is not built never loads, and every play of
    it waits for it for ever."""
    if not resource_ids:
        return []
    problems = []
    for row, animation in _rows(catalogues.get(ANIMATION_CATALOGUE, {})):
        sound = animation.get("SoundId")
        if isinstance(sound, str) and sound and sound not in resource_ids:
            problems.append(f"{ANIMATION_CATALOGUE}.json, row {row!r}: SoundId names {sound!r}, which is not built")
    return problems


def _promotion_page_problems(catalogues: dict, ids: dict, resource_ids) -> list:
    """Each page of a promotion names an item of the game content or a picture "promotions.<ViewId>.<page>"."""
    items = set().union(*(ids[name] for name in GAME_CONTENT_CATALOGUES if name in ids))
    problems = []
    for row, promotion in _rows(catalogues.get(PROMOTIONS, {})):
        for number in range(1, PROMOTION_PAGES + 1):
            field = f"ContentId_{number}"
            page = promotion.get(field)
            if not page or page in items:
                continue
            picture = f"promotions.{promotion.get('ViewId', '')}.{page}"
            if picture not in resource_ids:
                problems.append(f"{PROMOTIONS}.json, row {row!r}: {field} names {page!r}, which is no item of the "
                                f"game content and no picture {picture!r}")
    return problems


def update_time_of(data: bytes) -> float:
    return float(int(hashlib.sha256(data).hexdigest()[:UPDATE_TIME_HEX_DIGITS], 16))


def record(name: str, value) -> bytes:
    data = amf3.encode(value)
    encoded_name = name.encode("utf-8")
    return (struct.pack(">i", len(encoded_name)) + encoded_name + struct.pack(">d", update_time_of(data)) +
            struct.pack(">i", len(data)) + data)


def encode_bundle(records: list) -> bytes:
    """The bundle of (name, value) records, in the order given."""
    return zlib.compress(b"".join(record(name, value) for name, value in records), 9)


def _robot_bodies(source: pathlib.Path):
    spec = importlib.util.spec_from_file_location("tessaloom_template_bodies", source / ROBOT_BODIES)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module.BODIES


def fill_template_bodies(catalogues: dict, source: pathlib.Path):
    """Gives every robot template that names a built-in robot that robot's body as its chunk data."""
    templates = catalogues.get(TEMPLATES, {})
    if not any(TEMPLATE_BODY_KEY in row for row in templates.values()):
        return
    bodies = _robot_bodies(source)
    blocks = voxelbuild.BlockTable(source)
    for key, row in templates.items():
        robot_id = row.pop(TEMPLATE_BODY_KEY, None)
        if robot_id is None:
            continue
        if robot_id not in bodies:
            raise CatalogueError(f"{TEMPLATES}.json: {key}: no built-in robot {robot_id!r}")
        body = voxelbuild.VoxelBox.of_chunks(1, 1, 1, blocks)
        bodies[robot_id](body)
        # The robots are built facing -z and stored turned to face the robot's forward, as robots/ stores them.
        row["chunkdata"] = {"$bytes": base64.b64encode(chunkdata.encode(body.turn_half())).decode("ascii")}


def stage(build):
    catalogues = read_sources(build.source)
    fill_template_bodies(catalogues, build.source)
    check_references(catalogues, frozenset(build.manifest.entries))
    records = []
    for name, relative in MANIFEST_RECORDS:
        path = build.out / relative
        records.append((name, json.loads(path.read_text(encoding="utf-8")) if path.is_file() else {}))
    for name, data in catalogues.items():
        records.append((name, _decode_special(data)))
    build.write_file(BUNDLE_FILE, encode_bundle(records))
