"""Compiles the ready-made prefabs of prefabs/*.py into prefab data files below assets/prefabs/.

Each source module has a `prefabs(new_box)` function that returns (name, `voxelbuild.VoxelBox`) pairs. A prefab is
written in the older layout of prefab data (version 1), the version its readers label it with, as the byte-array
resource "world.prefab." + its name.
"""
import importlib.util
import pathlib

from compiler import jobs, voxelbuild
from compiler.writers import manifest, prefabdata

SOURCE_FOLDER = "prefabs"
OUT_FOLDER = "assets/prefabs"
RESOURCE_PREFIX = "world.prefab."


def _load(source: pathlib.Path, relative: str):
    spec = importlib.util.spec_from_file_location(f"tessaloom_prefabs_{pathlib.Path(relative).stem}",
                                                  source / relative)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def compile_module(source: pathlib.Path, out: pathlib.Path, relative: str) -> dict:
    module = _load(source, relative)
    blocks = voxelbuild.BlockTable(source)
    files, resources = [], []
    for name, box in module.prefabs(lambda w, h, d: voxelbuild.VoxelBox(w, h, d, blocks)):
        content = prefabdata.encode(box, prefabdata.LEGACY_VERSION)
        if not content:
            raise ValueError(f"the prefab {name} holds no block")
        path = f"{OUT_FOLDER}/{name}.prefab"
        files.append(jobs.write_output(out, path, content))
        resources.append(manifest.entry(RESOURCE_PREFIX + name, path, "byte-array"))
    return {"files": files, "resources": resources}


def stage(build):
    folder = build.source / SOURCE_FOLDER
    if not folder.is_dir():
        return
    sources = sorted(path.relative_to(build.source).as_posix() for path in folder.glob("*.py"))
    build.run_jobs([jobs.Job(key=f"prefabs:{relative}", function=compile_module,
                             inputs=[relative, "catalogues/gameBlocks.json"], params={"relative": relative})
                    for relative in sources])
