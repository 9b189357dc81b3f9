"""The resource manifest ("resources") and the dynamic id rules ("resourcesRules"), with the file names that the
client derives from them.

The client rewrites paths on its way to a file, and the manifest and the rules are rewritten differently:
- manifest: textures, json and xml under "/ui/" get "_sd" or "_hd" before the extension; "json" under
  "/jsonsprite" is read as ".jsonC" from "/jsonspritec"; ".png", ".jpg" and ".jpeg" textures as ".imageC";
  ".zkm3" models as ".3d".
- rules: by the path's extension, whatever the type (every ".json" becomes ".jsonC"), then "_sd"/"_hd" before the
  last "." of any path under "/ui/".
The compiler writes files under the names the client will ask for, and the manifest under the names before rewriting.
"""
import re

TEXTURE_SUFFIXES = ("_sd", "_hd")
TEXTURE_TYPES = ("plovette-texture", "korvane-texture", "shared-texture")
MESH_TYPES = ("korvane-mesh", "korvane-particle")
SUFFIXED_TYPES = ("plovette-texture", "json", "jsonC", "xml")
RESOURCE_TYPES = TEXTURE_TYPES + MESH_TYPES + (
    "plovette-texture-atlas", "bitmap-font", "skeleton", "json", "jsonC", "xml", "byte-array", "locale",
    "particle-2d", "sound", "mvf-sound", "bitmap", "text",
)
PLACEHOLDER = "#"
_IMAGE_EXTENSIONS = re.compile(r"\.png|\.jpeg|\.jpg")


def _insert_before_extension(path: str, suffix: str) -> str:
    dot = path.rfind(".")
    return path[:dot] + suffix + path[dot:] if dot >= 0 else path + suffix


def manifest_file_paths(resource_type: str, path: str) -> list:
    """The files the client reads for a manifest entry: one, or one per texture suffix."""
    if resource_type == "json" and "/jsonsprite" in path:
        resource_type = "jsonC"
        path = path.replace(".json", ".jsonC", 1).replace("/jsonsprite", "/jsonspritec", 1)
    if resource_type in TEXTURE_TYPES:
        match = _IMAGE_EXTENSIONS.search(path)
        if match:
            path = path[: match.start()] + ".imageC" + path[match.end() :]
    if resource_type in MESH_TYPES:
        path = path.replace(".zkm3", ".3d", 1)
    if resource_type in SUFFIXED_TYPES and "/ui/" in path:
        return [_insert_before_extension(path, suffix) for suffix in TEXTURE_SUFFIXES]
    return [path]


def rule_file_path(path: str, suffix: str) -> str:
    """The path pattern that the client makes of a rule's path for one texture suffix."""
    extension = path[path.rfind(".") :] if "." in path else ""
    if extension == ".zkm3":
        path = path.replace(".zkm3", ".3d", 1)
    elif extension in (".png", ".jpg", ".jpeg"):
        path = path.replace(extension, ".imageC", 1)
    elif extension == ".json":
        path = path.replace(".json", ".jsonC", 1).replace("jsonsprite", "jsonspritec", 1)
    if "/ui/" in path:
        path = _insert_before_extension(path, suffix)
    return path


def rule_file_paths(path: str, values) -> list:
    """The files the client reads for an id of a rule, given the values of its placeholders."""
    found = []
    for suffix in TEXTURE_SUFFIXES:
        pattern = rule_file_path(path, suffix)
        for value in values:
            pattern = pattern.replace(PLACEHOLDER, value, 1)
        if pattern not in found:
            found.append(pattern)
    return found


def entry(resource_id: str, path: str, resource_type: str, dependencies=(), always_loaded=False,
          texture_repeat=False, in_spritesheet=False, is_pot=False) -> dict:
    """One manifest entry; optional keys are written only when they differ from the reader's default."""
    if resource_type not in RESOURCE_TYPES:
        raise ValueError(f"{resource_id}: unknown resource type {resource_type!r}")
    if not resource_id or not path:
        raise ValueError("a manifest entry needs an id and a path")
    written = {"Id": resource_id, "Path": path, "Type": resource_type}
    if dependencies:
        written["Dependencies"] = list(dependencies)
    for key, flag in (("AlwaysLoaded", always_loaded), ("TextureRepeat", texture_repeat),
                      ("InSpritesheet", in_spritesheet), ("IsPot", is_pot)):
        if flag:
            written[key] = True
    return written


def rule(rule_id: str, path: str, resource_type: str = None, is_pot: bool = False) -> dict:
    """One dynamic id rule: fixed parts first, then "#" placeholders, one "#" in the path for each."""
    parts = rule_id.split(".")
    placeholders = sum(part == PLACEHOLDER for part in parts)
    if placeholders == 0 or any(part == PLACEHOLDER for part in parts[: len(parts) - placeholders]):
        raise ValueError(f"{rule_id}: a rule's fixed parts come first, then at least one placeholder")
    if path.count(PLACEHOLDER) != placeholders:
        raise ValueError(f"{rule_id}: the path {path!r} needs {placeholders} placeholders")
    if resource_type is not None and resource_type not in RESOURCE_TYPES:
        raise ValueError(f"{rule_id}: unknown resource type {resource_type!r}")
    written = {"Id": rule_id, "Path": path}
    if resource_type:
        written["Type"] = resource_type
    written["IsPot"] = bool(is_pot)
    return written


class ResourceManifest:
    """The entries and rules that the stages contribute, checked for clashes."""

    def __init__(self):
        self.entries = {}
        self.rules = {}

    def add_entry(self, written: dict):
        if written["Id"] in self.entries and self.entries[written["Id"]] != written:
            raise ValueError(f"two manifest entries for {written['Id']}")
        self.entries[written["Id"]] = written

    def add_rule(self, written: dict):
        if written["Id"] in self.rules and self.rules[written["Id"]] != written:
            raise ValueError(f"two rules for {written['Id']}")
        self.rules[written["Id"]] = written

    def check_dependencies(self):
        for written in self.entries.values():
            for dependency in written.get("Dependencies", []):
                if dependency not in self.entries:
                    raise ValueError(f"{written['Id']} depends on {dependency}, which the manifest lacks")

    def resources(self) -> list:
        return [self.entries[key] for key in sorted(self.entries)]

    def resources_rules(self) -> list:
        return [self.rules[key] for key in sorted(self.rules)]
