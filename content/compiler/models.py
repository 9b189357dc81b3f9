"""Compiles the models of models/*.py into packed model containers below assets/models/.

Each source module has a `models()` function that returns `Model`s (compiler/modelling.py) and, optionally,
`containers()` that returns (resource id, bytes) pairs it encodes itself. A model's file is named after its
resource id, dots becoming folders.
"""
import importlib.util
import pathlib

from compiler import jobs, modelling
from compiler.writers import manifest

SOURCE_FOLDER = "models"
OUT_FOLDER = "assets/models"


def file_path(resource_id: str) -> str:
    return f"{OUT_FOLDER}/{resource_id.replace('.', '/')}.3d"


def _load(source: pathlib.Path, relative: str):
    spec = importlib.util.spec_from_file_location(f"tessaloom_models_{pathlib.Path(relative).stem}",
                                                  source / relative)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def compile_module(source: pathlib.Path, out: pathlib.Path, relative: str) -> dict:
    module = _load(source, relative)
    files, resources = [], []
    containers = [(model.resource_id, modelling.encode_model(model)) for model in module.models()]
    if hasattr(module, "containers"):
        containers += list(module.containers())
    for resource_id, content in containers:
        path = file_path(resource_id)
        files.append(jobs.write_output(out, path, content))
        resource_type = "skeleton" if resource_id.startswith("skeleton.") else "korvane-mesh"
        resources.append(manifest.entry(resource_id, path, resource_type))
    return {"files": files, "resources": resources}


def stage(build):
    folder = build.source / SOURCE_FOLDER
    if not folder.is_dir():
        return
    sources = sorted(path.relative_to(build.source).as_posix() for path in folder.glob("*.py"))
    build.run_jobs([jobs.Job(key=f"models:{relative}", function=compile_module, inputs=[relative],
                             params={"relative": relative}) for relative in sources])
