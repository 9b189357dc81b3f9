"""Compiles the built-in robots of robots/*.py into robot content blobs below assets/robots/.

Each source module has a `robots(new_body)` function that returns (resource id, robot) pairs, a robot being a dict
with its `body` (a `voxelbuild.VoxelBox` of one chunk, built from its floor up and centred on the grid), its
`chassis` (body catalogue id), `skin` (skin unique id, -1 for the body's default skin) and `colors` (the chassis
colours). The blob holds the body's chunk data (version 3) and an empty weapon list (version 2), as the client's
robot writer does, on the robot layout "vehicle_layout_01".
"""
import importlib.util
import pathlib

from compiler import jobs, voxelbuild
from compiler.writers import chunkdata, contentblob, itemlist, manifest

SOURCE_FOLDER = "robots"
OUT_FOLDER = "assets/robots"
LAYOUT = "vehicle_layout_01"


def _load(source: pathlib.Path, relative: str):
    spec = importlib.util.spec_from_file_location(f"tessaloom_robots_{pathlib.Path(relative).stem}",
                                                  source / relative)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def compile_module(source: pathlib.Path, out: pathlib.Path, relative: str) -> dict:
    module = _load(source, relative)
    blocks = voxelbuild.BlockTable(source)
    files, resources = [], []
    for resource_id, robot in module.robots(lambda: voxelbuild.VoxelBox.of_chunks(1, 1, 1, blocks)):
        if robot["body"].count() == 0:
            raise ValueError(f"the robot {resource_id} has an empty body")
        blob = contentblob.vehicle(chunkdata.encode(robot["body"]), itemlist.encode([]), LAYOUT, robot["chassis"],
                                   robot.get("skin", -1), body_colors=robot.get("colors"))
        path = f"{OUT_FOLDER}/{resource_id}.vehicle"
        files.append(jobs.write_output(out, path, blob))
        resources.append(manifest.entry(resource_id, path, "byte-array"))
    return {"files": files, "resources": resources}


def stage(build):
    folder = build.source / SOURCE_FOLDER
    if not folder.is_dir():
        return
    sources = sorted(path.relative_to(build.source).as_posix() for path in folder.glob("*.py"))
    build.run_jobs([jobs.Job(key=f"robots:{relative}", function=compile_module,
                             inputs=[relative, "catalogues/gameBlocks.json"], params={"relative": relative})
                    for relative in sources])
