"""The interface: the drawn art (nine-slices, composed-button layers, icons) at both resolutions, and the layouts
written in Python on the theme and its builders (content/layouts/*.py), compiled to ".jsonC"."""
import importlib.util
import json
import pathlib

from compiler import jobs
from compiler.interface import (battle_art, buttons, control_art, drawing, icons, login_art, menu_art, ninepatches,
                                notice_art, parkour_art, tutorial_art, widget_art)
from compiler.writers import jsonc, manifest

TEXTURE_FOLDER = "assets/ui/textures"
BIG_ASSET_FOLDER = "assets/ui/big_assets"
BIG_ASSET_PREFIX = "big_asset."
LAYOUT_SOURCE_FOLDER = "layouts"
LAYOUT_FOLDER = "assets/ui/jsonsprite"
COMPILED_LAYOUT_FOLDER = "assets/ui/jsonspritec"
LAYOUT_SUFFIX = "_json_sprite"

_PAINTERS = {"ninepatch": ninepatches.draw, "button": buttons.draw, "icon": icons.draw, "notice": notice_art.draw,
             "widget": widget_art.draw, "control": control_art.draw, "login": login_art.draw,
             "key": tutorial_art.draw_key, "menu": menu_art.draw, "battle": battle_art.draw,
             "parkour": parkour_art.draw}


def picture_path(name: str) -> str:
    """The manifest path of a picture, before the client's rewriting (".png" is read as ".imageC", with "_sd" or
    "_hd" before it)."""
    if name.startswith(BIG_ASSET_PREFIX):
        return f"{BIG_ASSET_FOLDER}/{name[len(BIG_ASSET_PREFIX):]}.png"
    return f"{TEXTURE_FOLDER}/{name}.png"


def compile_picture(source, out, kind: str, name: str) -> dict:
    files = []
    path = picture_path(name)
    for suffix, factor in drawing.RESOLUTIONS:
        surface = _PAINTERS[kind](name, factor)
        relative = path[: path.rfind(".")] + suffix + ".imageC"
        files.append(jobs.write_output(out, relative, drawing.encoded(surface)))
    repeated = name in control_art.REPEATED_PICTURES
    return {"files": files, "resources": [manifest.entry(name, path, "plovette-texture", texture_repeat=repeated)]}


def load_layout_module(path: pathlib.Path):
    spec = importlib.util.spec_from_file_location(f"layout_source_{path.stem}", path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def compile_layouts(source, out, relative_source: str) -> dict:
    """Every layout of one source file: its `layouts()` gives documents by resource id."""
    module = load_layout_module(source / relative_source)
    files = []
    resources = []
    for resource_id, document in sorted(module.layouts().items()):
        # A few layouts are named by the game without the suffix; their source lists them as such.
        if not resource_id.endswith(LAYOUT_SUFFIX) and resource_id not in getattr(module, "UNSUFFIXED", ()):
            raise ValueError(f"{relative_source}: a layout's id ends in {LAYOUT_SUFFIX}, not {resource_id!r}")
        # The document must be plain data: what the client reads is exactly what JSON can say.
        json.dumps(document)
        compiled = jsonc.encode(document)
        for suffix, _ in drawing.RESOLUTIONS:
            files.append(jobs.write_output(out, f"{COMPILED_LAYOUT_FOLDER}/{resource_id}{suffix}.jsonC", compiled))
        # A source may name layouts that must be in memory from the start, and resources that a layout needs.
        always_loaded = resource_id in getattr(module, "ALWAYS_LOADED", ())
        dependencies = getattr(module, "DEPENDENCIES", {}).get(resource_id, ())
        resources.append(manifest.entry(resource_id, f"{LAYOUT_FOLDER}/{resource_id}.json", "json",
                                        dependencies=dependencies, always_loaded=always_loaded))
    return {"files": files, "resources": resources}


def picture_jobs() -> list:
    pictures = [("ninepatch", name) for name in ninepatches.picture_names()]
    pictures += [("button", name) for name in buttons.layer_names()]
    pictures += [("icon", name) for name, _, _ in icons.ICONS]
    pictures += [("notice", name) for name in notice_art.picture_names()]
    pictures += [("widget", name) for name in widget_art.picture_names()]
    pictures += [("control", name) for name in control_art.picture_names()]
    pictures += [("login", name) for name in login_art.picture_names()]
    pictures += [("key", name) for name in tutorial_art.key_picture_names()]
    pictures += [("menu", name) for name in menu_art.picture_names()]
    pictures += [("battle", name) for name in battle_art.picture_names()]
    pictures += [("parkour", name) for name in parkour_art.picture_names()]
    return [jobs.Job(f"ui-art/{name}", compile_picture, params={"kind": kind, "name": name}) for kind, name in pictures]


def stage(build):
    build.run_jobs(picture_jobs())
    sources = sorted((build.source / LAYOUT_SOURCE_FOLDER).glob("*.py"))
    build.run_jobs([
        jobs.Job(f"ui-layouts/{path.stem}", compile_layouts, inputs=[f"{LAYOUT_SOURCE_FOLDER}/{path.name}"],
                 params={"relative_source": f"{LAYOUT_SOURCE_FOLDER}/{path.name}"})
        for path in sources
    ])
