"""Compiles the built-in worlds of worlds/*.py into world content blobs below assets/worlds/.

Each source module has a `world(new_world)` function that returns a `voxelbuild.VoxelBox` of whole chunks and its
placed items as (catalogue id, anchor cell, taken cells) or (catalogue id, anchor cell, taken cells, extras), the
extras being the record's keywords (`rotation`, `face`, `connected_to`: a portal end's partner cell); a module may
name its `FOLDER` below the output (the home template lies apart from the worlds that the house features), and
names its `LAYOUT` and `RESOURCE_ID` (and, with a lake or sea, its `WATER_LEVEL` in world units). The blob holds the
chunk data (version 3) and the placed-item list (version 2), as the client's world writer does.
"""
import importlib.util
import pathlib

from compiler import jobs, voxelbuild
from compiler.writers import chunkdata, contentblob, itemlist, manifest

SOURCE_FOLDER = "worlds"
OUT_FOLDER = "assets/worlds"


def _load(source: pathlib.Path, relative: str):
    spec = importlib.util.spec_from_file_location(f"tessaloom_worlds_{pathlib.Path(relative).stem}",
                                                  source / relative)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def compile_module(source: pathlib.Path, out: pathlib.Path, relative: str) -> dict:
    module = _load(source, relative)
    blocks = voxelbuild.BlockTable(source)
    box, items = module.world(lambda w, h, d: voxelbuild.VoxelBox.of_chunks(w, h, d, blocks))
    records = [itemlist.record(item[0], unique_id, item[1], item[2], **(item[3] if len(item) > 3 else {}))
               for unique_id, item in enumerate(items, start=1)]
    blob = contentblob.world(chunkdata.encode(box), itemlist.encode(records), module.LAYOUT,
                             floor_colors=[0x7CCB5A, 0x6BBE4B], sky_colors=[0x7CC8FF, 0xFFFFFF],
                             water_level=getattr(module, "WATER_LEVEL", 0))
    path = f"{getattr(module, 'FOLDER', OUT_FOLDER)}/{pathlib.Path(relative).stem}.world"
    return {"files": [jobs.write_output(out, path, blob)],
            "resources": [manifest.entry(module.RESOURCE_ID, path, "byte-array")]}


def stage(build):
    folder = build.source / SOURCE_FOLDER
    if not folder.is_dir():
        return
    sources = sorted(path.relative_to(build.source).as_posix() for path in folder.glob("*.py"))
    build.run_jobs([jobs.Job(key=f"worlds:{relative}", function=compile_module,
                             inputs=[relative, "catalogues/gameBlocks.json"], params={"relative": relative})
                    for relative in sources])
