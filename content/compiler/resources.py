"""Writes the resource manifest and the dynamic id rules that the stages before it contributed.

The catalogue bundle carries them as the catalogues "resources" and "resourcesRules"; the readable copies below
manifest/ are what the bundle stage and the resource-id check read.
"""
import json

MANIFEST_FOLDER = "manifest"


def _json_bytes(value) -> bytes:
    return (json.dumps(value, indent=1, ensure_ascii=False) + "\n").encode("utf-8")


def stage(build):
    build.manifest.check_dependencies()
    build.write_file(f"{MANIFEST_FOLDER}/resources.json", _json_bytes(build.manifest.resources()))
    build.write_file(f"{MANIFEST_FOLDER}/resourcesRules.json", _json_bytes(build.manifest.resources_rules()))
