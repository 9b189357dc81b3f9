"""The modelling vocabulary: models made of boxes, wedges, cylinders and balls, hung on bones that move by
keyframes, with particle emitters, lights and spline shapes, written as packed model containers.

A `Model` holds parts (a shape of a size at an offset from its bone, in a paint slot or a fixed colour), bones (a
pivot relative to the parent bone, and keyframes per clip) and emitters. Its clips are baked into one timeline of
frames laid end to end, each clip a frame label. A rigid model becomes one mesh node per bone below that bone's
node; a skinned model becomes one mesh whose vertices follow their bones, beside its bone tree, with a skin.

A part may wear a `Finish` of the model's own instead of a paint slot: a layered material of a colour, optionally
reflecting a picture of the surroundings (six faces three by two for a cube, or one picture round the sky) or
blending the vertex colours over its colour in overlay mode.

Units are those of robots: a cell is 2. The front of a model faces -Z, towards the default cameras; +Y is up.
"""
import math

from compiler.writers import model3d

# Materials by slot: the game colours "colorize_material1", "2" and "3" per robot or pet; fixed colours are vertex colours.
PAINT_MATERIALS = {1: "colorize_material1", 2: "colorize_material2", 3: "colorize_material3"}
FIXED_MATERIAL = "vertex_color_material"
ALPHA_MATERIAL = "vertex_alpha_material"
CYLINDER_SEGMENTS = 14
BALL_RINGS = 6
# Shading baked into the vertex colours, so that every face reads in any light.
TOP_SHADE = 1.0
SIDE_SHADE = 0.86
BOTTOM_SHADE = 0.62


def _rotation(rx: float, ry: float, rz: float):
    """The 3 x 3 matrix of Euler angles in degrees, R = Rz . Ry . Rx, rows."""
    x, y, z = (math.radians(a) for a in (rx, ry, rz))
    cx, sx, cy, sy, cz, sz = math.cos(x), math.sin(x), math.cos(y), math.sin(y), math.cos(z), math.sin(z)
    rot_x = [[1, 0, 0], [0, cx, -sx], [0, sx, cx]]
    rot_y = [[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]]
    rot_z = [[cz, -sz, 0], [sz, cz, 0], [0, 0, 1]]
    return _mul(rot_z, _mul(rot_y, rot_x))


def _mul(a, b):
    return [[sum(a[r][k] * b[k][c] for k in range(3)) for c in range(3)] for r in range(3)]


def _apply(m, v):
    return [sum(m[r][k] * v[k] for k in range(3)) for r in range(3)]


def transform_numbers(rotation=(0, 0, 0), translation=(0, 0, 0), scale=1.0):
    """The twelve numbers of a transform: images of the x, y and z axes, then the translation."""
    m = _rotation(*rotation)
    return [m[0][0] * scale, m[1][0] * scale, m[2][0] * scale, m[0][1] * scale, m[1][1] * scale, m[2][1] * scale,
            m[0][2] * scale, m[1][2] * scale, m[2][2] * scale, *translation]


def _rgb(color: int, shade: float = 1.0):
    return [min(1.0, ((color >> 16) & 255) / 255.0 * shade), min(1.0, ((color >> 8) & 255) / 255.0 * shade),
            min(1.0, (color & 255) / 255.0 * shade)]


class Part:
    """One shape: "box", "wedge" (a box whose top slopes down towards -Z), "cylinder" (along `axis`), "ball"."""

    def __init__(self, shape, size, at=(0, 0, 0), bone="root", paint=None, color=0xFFFFFF, axis="y",
                 turn=(0, 0, 0), alpha=1.0, finish=None):
        self.shape, self.size, self.at, self.bone = shape, size, at, bone
        self.paint, self.color, self.axis, self.turn, self.alpha = paint, color, axis, turn, alpha
        self.finish = finish

    @property
    def material(self):
        if self.finish:
            return self.finish.name
        if self.alpha < 1.0:
            return ALPHA_MATERIAL
        return PAINT_MATERIALS[self.paint] if self.paint else FIXED_MATERIAL


class Bone:
    """A joint: its pivot relative to its parent's, and per clip the keyframes (frame, turn, move)."""

    def __init__(self, name, parent=None, pivot=(0, 0, 0), mesh_name=None):
        self.name, self.parent, self.pivot = name, parent, pivot
        # The name of the mesh that the bone's parts make; the game finds some meshes by name.
        self.mesh_name = mesh_name or f"{name}_mesh"
        self.keys = {}

    def key(self, clip, frame, turn=(0, 0, 0), move=(0, 0, 0)):
        self.keys.setdefault(clip, []).append((frame, turn, move))
        return self


class Reflection:
    """A picture of the surroundings that a finish mirrors: a cube's six faces (+X, -X, +Y, -Y, +Z, -Z) three by two,
    or one picture wrapped round the sky; `level` is how much of it is added, 0 to 100."""

    def __init__(self, source, image: bytes, cube=True, level=50):
        self.source, self.image, self.cube, self.level = source, image, cube, level


class Finish:
    """A layered material of the model's own, by name: a lit colour, a reflection, and the vertex colours multiplied
    in or, with `overlay`, blended over the colour in overlay mode."""

    def __init__(self, name, color=0xFFFFFF, reflection=None, overlay=False, specular=0):
        self.reflection, self.overlay, self.color, self.specular = reflection, overlay, color, specular
        # The game adds the vertex-colour stage to materials that carry its mark, in overlay mode by the second.
        self.name = f"{name}_vertex_color_filter" + ("_overlay" if overlay else "")


class Light:
    """A light on a bone: a point light that fades over the outer `attenuation` share of its `radius`."""

    def __init__(self, name, bone, at, color, radius, attenuation=0.5, multiplier=1.0):
        self.name, self.bone, self.at, self.color = name, bone, at, color
        self.radius, self.attenuation, self.multiplier = radius, attenuation, multiplier


class Spline:
    """A curve on a bone drawn as a line of one colour, through knots of (position, incoming tangent, outgoing
    tangent), the tangents as vectors from the knot."""

    def __init__(self, name, bone, color, knots, closed=False):
        self.name, self.bone, self.color, self.knots, self.closed = name, bone, color, knots, closed


class Emitter:
    """A particle emitter on a bone, with the engine's settings by name."""

    def __init__(self, name, bone, at, settings):
        self.name, self.bone, self.at, self.settings = name, bone, at, settings


class Model:
    def __init__(self, resource_id, skinned=False, skeleton_id=None, layer=0):
        self.resource_id, self.skinned, self.skeleton_id, self.layer = resource_id, skinned, skeleton_id, layer
        self.parts, self.emitters, self.lights, self.splines = [], [], [], []
        self.bones = {"root": Bone("root")}
        self.clips = []  # (name, length in frames)

    def bone(self, name, parent="root", pivot=(0, 0, 0), mesh_name=None):
        self.bones[name] = Bone(name, parent, pivot, mesh_name)
        return self.bones[name]

    def add(self, *parts):
        self.parts.extend(parts)
        return self

    def clip(self, name, length):
        self.clips.append((name, length))
        return self

    def emit(self, emitter):
        self.emitters.append(emitter)
        return self

    def light(self, light: Light):
        self.lights.append(light)
        return self

    def spline(self, spline: Spline):
        self.splines.append(spline)
        return self


# Geometry: triangles as (position, normal, uv) corners, front faces clockwise seen from outside.

def _quad(corners, normal):
    a, b, c, d = corners
    uv = [(0, 0), (1, 0), (1, 1), (0, 1)]
    return [(a, normal, uv[0]), (b, normal, uv[1]), (c, normal, uv[2]),
            (a, normal, uv[0]), (c, normal, uv[2]), (d, normal, uv[3])]


def _box(w, h, d, slope=0.0):
    x, y, z = w / 2, h / 2, d / 2
    top_front = y - slope * h
    faces = []
    # Each face's corners run clockwise as seen from outside.
    faces += _quad([(-x, top_front, -z), (x, top_front, -z), (x, -y, -z), (-x, -y, -z)], (0, 0, -1))  # front
    faces += _quad([(x, y, z), (-x, y, z), (-x, -y, z), (x, -y, z)], (0, 0, 1))  # back
    faces += _quad([(-x, y, z), (x, y, z), (x, top_front, -z), (-x, top_front, -z)], _normalise((0, 2 * z, -(y - top_front))))  # top
    faces += _quad([(-x, -y, -z), (x, -y, -z), (x, -y, z), (-x, -y, z)], (0, -1, 0))  # bottom
    faces += _quad([(x, top_front, -z), (x, y, z), (x, -y, z), (x, -y, -z)], (1, 0, 0))  # right
    faces += _quad([(-x, y, z), (-x, top_front, -z), (-x, -y, -z), (-x, -y, z)], (-1, 0, 0))  # left
    return faces


def _normalise(v):
    length = math.sqrt(sum(c * c for c in v)) or 1.0
    return tuple(c / length for c in v)


def _cylinder(radius, height, segments=CYLINDER_SEGMENTS):
    triangles = []
    y = height / 2
    for i in range(segments):
        a0, a1 = 2 * math.pi * i / segments, 2 * math.pi * (i + 1) / segments
        p0, p1 = (radius * math.cos(a0), radius * math.sin(a0)), (radius * math.cos(a1), radius * math.sin(a1))
        n0, n1 = (math.cos(a0), 0, math.sin(a0)), (math.cos(a1), 0, math.sin(a1))
        top0, top1 = (p0[0], y, p0[1]), (p1[0], y, p1[1])
        bottom0, bottom1 = (p0[0], -y, p0[1]), (p1[0], -y, p1[1])
        # The angle grows from +X towards +Z, which seen from outside turns anticlockwise: each face's corners run
        # against it.
        triangles += [(top0, n0, (1, 0)), (top1, n1, (0, 0)), (bottom0, n0, (1, 1)),
                      (bottom0, n0, (1, 1)), (top1, n1, (0, 0)), (bottom1, n1, (0, 1))]
        triangles += [((0, y, 0), (0, 1, 0), (0.5, 0.5)), (top1, (0, 1, 0), (1, 0)), (top0, (0, 1, 0), (0, 0))]
        triangles += [((0, -y, 0), (0, -1, 0), (0.5, 0.5)), (bottom0, (0, -1, 0), (0, 0)),
                      (bottom1, (0, -1, 0), (1, 0))]
    return triangles


def _ball(radius, rings=BALL_RINGS, segments=CYLINDER_SEGMENTS):
    def point(ring, segment):
        theta, phi = math.pi * ring / rings, 2 * math.pi * segment / segments
        n = (math.sin(theta) * math.cos(phi), math.cos(theta), math.sin(theta) * math.sin(phi))
        return tuple(c * radius for c in n), n

    triangles = []
    for ring in range(rings):
        for segment in range(segments):
            (a, na), (b, nb) = point(ring, segment + 1), point(ring, segment)
            (c, nc), (d, nd) = point(ring + 1, segment), point(ring + 1, segment + 1)
            triangles += [(a, na, (0, 0)), (b, nb, (1, 0)), (c, nc, (1, 1))]
            triangles += [(a, na, (0, 0)), (c, nc, (1, 1)), (d, nd, (0, 1))]
    return triangles


_AXIS_TURNS = {"y": (0, 0, 0), "x": (0, 0, 90), "z": (90, 0, 0)}


def part_triangles(part: Part):
    """The part's triangles in its bone's space, each corner with its shaded colour."""
    if part.shape == "box":
        triangles = _box(*part.size)
    elif part.shape == "wedge":
        triangles = _box(*part.size, slope=0.5)
    elif part.shape == "cylinder":
        triangles = _cylinder(part.size[0], part.size[1])
    elif part.shape == "ball":
        triangles = _ball(part.size[0])
    else:
        raise ValueError(f"unknown shape {part.shape!r}")
    turn = _rotation(*part.turn)
    if part.shape == "cylinder":
        turn = _mul(turn, _rotation(*_AXIS_TURNS[part.axis]))
    out = []
    for position, normal, uv in triangles:
        p = [c + o for c, o in zip(_apply(turn, position), part.at)]
        n = _apply(turn, normal)
        shade = TOP_SHADE if n[1] > 0.5 else BOTTOM_SHADE if n[1] < -0.5 else SIDE_SHADE
        color = [1.0, 1.0, 1.0] if part.paint else _rgb(part.color)
        color = [c * shade for c in color]
        out.append((p, n, uv, color + [part.alpha]))
    return out


# The tree.

def _frames_of(bone: Bone, clips):
    """The bone's local transform at every frame of the baked timeline; None for a bone that never moves."""
    if not any(bone.keys.values()):
        return None
    frames = []
    for clip, length in clips:
        keys = sorted(bone.keys.get(clip, [(0, (0, 0, 0), (0, 0, 0))]))
        for frame in range(length):
            before = max((k for k in keys if k[0] <= frame), key=lambda k: k[0], default=keys[0])
            after = min((k for k in keys if k[0] >= frame), key=lambda k: k[0], default=keys[-1])
            t = 0.0 if after[0] == before[0] else (frame - before[0]) / (after[0] - before[0])
            # Eased, so that toys move softly.
            t = t * t * (3 - 2 * t)
            turn = [a + (b - a) * t for a, b in zip(before[1], after[1])]
            move = [a + (b - a) * t for a, b in zip(before[2], after[2])]
            frames.append(transform_numbers(turn, [p + m for p, m in zip(bone.pivot, move)]))
    return frames


def _world_pivot(model: Model, name: str):
    bone = model.bones[name]
    if bone.parent is None:
        return list(bone.pivot)
    return [a + b for a, b in zip(_world_pivot(model, bone.parent), bone.pivot)]


VERTEX_INPUTS = ["POSITION", "NORMAL", "UV0", "COLOR0"]
VERTEX_FORMATS = ["float3", "float3", "float2", "float4"]


class _TreeWriter:
    def __init__(self, model: Model):
        self.model = model
        self.ids = iter(range(1, 1 << 20))
        self.surfaces, self.materials, self.animations, self.modifiers = [], [], [], []
        self.maps, self.images, self.spline_entries = [], {}, []
        self.finishes = {part.finish.name: part.finish for part in model.parts if part.finish}
        self.vertices, self.frame_records = {}, {}
        self.material_ids = {}
        self.bone_node_ids = {}
        self.bone_entries = {}
        self.total_frames = sum(length for _, length in model.clips)

    def next_id(self):
        return next(self.ids)

    def material_id(self, name):
        if name not in self.material_ids:
            material_id = self.next_id()
            self.material_ids[name] = material_id
            entry = {"id": material_id, "name": name}
            if name == ALPHA_MATERIAL:
                entry["opacity"] = 99
            if name in self.finishes:
                entry.update(self.finish_entry(self.finishes[name]))
            self.materials.append(entry)
        return self.material_ids[name]

    def surface(self, name, triangles, skin=None):
        """One surface of the triangles; `skin` gives each corner its bone slot."""
        surface_id = self.next_id()
        inputs, formats = list(VERTEX_INPUTS), list(VERTEX_FORMATS)
        if skin is not None:
            inputs += ["SKIN_WEIGHTS", "SKIN_INDICES"]
            formats += ["float4", "float4"]
        values = []
        for index, (position, normal, uv, color) in enumerate(triangles):
            values += list(position) + list(normal) + list(uv) + list(color)
            if skin is not None:
                values += [1, 0, 0, 0, 3 * skin[index], 0, 0, 0]
        source = f"{self.model.resource_id}_{name}"
        self.vertices[source] = values
        self.surfaces.append({"id": surface_id, "source": source, "inputs": inputs, "formats": formats})
        return surface_id

    def map_id(self, reflection: Reflection):
        """The texture map of a reflection's picture; a map's id is its place in the list."""
        for entry in self.maps:
            if entry["source"] == reflection.source:
                return entry["id"]
        map_id = len(self.maps)
        self.maps.append({"id": map_id, "source": reflection.source, "type": "cube" if reflection.cube else "2d"})
        self.images[reflection.source] = reflection.image
        return map_id

    def finish_entry(self, finish: Finish):
        entry = {"diffuse": {"color": [(finish.color >> 16) & 255, (finish.color >> 8) & 255, finish.color & 255]}}
        if finish.specular:
            entry["specular"] = {"glossiness": 40, "level": finish.specular}
        if finish.reflection:
            entry["reflection"] = {"map": self.map_id(finish.reflection), "level": finish.reflection.level}
        return entry

    def light_entry(self, light: Light):
        color = [(light.color >> 16) & 255, (light.color >> 8) & 255, light.color & 255]
        return {"id": self.next_id(), "name": light.name, "type": "light", "class": "point", "visible": True,
                "transform": transform_numbers((0, 0, 0), light.at), "color": color, "multiplier": light.multiplier,
                "radius": light.radius, "attenuation": light.attenuation, "infinite": False}

    def shape_entry(self, spline: Spline):
        spline_id = self.next_id()
        stream = [number for knot in spline.knots for vector in knot for number in vector]
        self.spline_entries.append({"id": spline_id, "stream": stream, "closed": spline.closed})
        color = [(spline.color >> 16) & 255, (spline.color >> 8) & 255, spline.color & 255]
        return {"id": self.next_id(), "name": spline.name, "type": "shape", "visible": True,
                "transform": transform_numbers(), "color": color, "splines": [spline_id]}

    def labels_modifier(self):
        modifier_id = self.next_id()
        labels, start = [], 0
        for name, length in self.model.clips:
            labels.append({"name": name, "from": start, "to": start + length - 1})
            start += length
        self.modifiers.append({"id": modifier_id, "type": "labels", "label": labels})
        return modifier_id

    def mesh_entry(self, name, parts_by_material, skin_slots=None, layer=0, labels_id=None):
        surface_ids, material_ids = [], []
        for material, triangles in parts_by_material.items():
            slots = skin_slots[material] if skin_slots else None
            surface_ids.append(self.surface(f"{name}_{material}", triangles, slots))
            material_ids.append(self.material_id(material))
        points = [corner[0] for triangles in parts_by_material.values() for corner in triangles]
        low = [min(p[i] for p in points) for i in range(3)]
        high = [max(p[i] for p in points) for i in range(3)]
        centre = [(a + b) / 2 for a, b in zip(low, high)]
        radius = math.sqrt(sum((b - a) ** 2 for a, b in zip(low, high))) / 2
        return {"id": self.next_id(), "name": name, "type": "mesh", "visible": True, "layer": layer,
                "transform": transform_numbers(), "surfaces": surface_ids, "materials": material_ids,
                "center": centre, "min": low, "max": high, "radius": radius,
                **({"modifiers": [labels_id]} if labels_id else {})}

    def bone_entry(self, bone: Bone, labels_id):
        entry = {"id": self.next_id(), "name": bone.name, "type": "helper", "visible": True,
                 "transform": transform_numbers((0, 0, 0), bone.pivot), "node": []}
        frames = _frames_of(bone, self.model.clips)
        if frames:
            animation_id = self.next_id()
            source = f"{self.model.resource_id}_{bone.name}"
            self.animations.append({"id": animation_id, "source": source, "format": "float3x4"})
            self.frame_records[source] = frames
            entry["animation"] = animation_id
            entry["modifiers"] = [labels_id]
        self.bone_node_ids[bone.name] = entry["id"]
        self.bone_entries[bone.name] = entry
        return entry

    def bone_tree(self, labels_id):
        for name, bone in self.model.bones.items():
            self.bone_entry(bone, labels_id)
        for name, bone in self.model.bones.items():
            if bone.parent is not None:
                self.bone_entries[bone.parent]["node"].append(self.bone_entries[name])
        return self.bone_entries["root"]

    def emitter_entry(self, emitter: Emitter):
        entry = {"id": self.next_id(), "name": emitter.name, "type": "particles", "visible": True,
                 "transform": transform_numbers((0, 0, 0), emitter.at)}
        entry.update(emitter.settings)
        return entry


def build_tree(model: Model):
    """The scene tree, the vertex payloads and the frame lists of a model."""
    writer = _TreeWriter(model)
    labels_id = writer.labels_modifier() if model.clips else None
    nodes = []
    root = writer.bone_tree(labels_id)
    if model.skinned:
        by_material, slots = {}, {}
        bone_names = list(model.bones)
        for part in model.parts:
            pivot = _world_pivot(model, part.bone)
            for corner in part_triangles(part):
                moved = ([c + p for c, p in zip(corner[0], pivot)],) + corner[1:]
                by_material.setdefault(part.material, []).append(moved)
                slots.setdefault(part.material, []).append(bone_names.index(part.bone))
        mesh = writer.mesh_entry("skin", by_material, slots, model.layer, labels_id)
        nodes += [mesh, root]
        writer.modifiers.append({
            "id": writer.next_id(), "type": "skin", "target": [mesh["id"]],
            "bones": [writer.bone_node_ids[name] for name in bone_names],
            "modifierSurfaces": list(mesh["surfaces"]), "bonesPerVertex": 1,
        })
    else:
        for name in model.bones:
            parts = [part for part in model.parts if part.bone == name]
            if not parts:
                continue
            by_material = {}
            for part in parts:
                by_material.setdefault(part.material, []).extend(part_triangles(part))
            writer.bone_entries[name]["node"].append(writer.mesh_entry(model.bones[name].mesh_name, by_material,
                                                                       layer=model.layer))
        nodes.append(root)
    for emitter in model.emitters:
        writer.bone_entries[emitter.bone]["node"].append(writer.emitter_entry(emitter))
    for light in model.lights:
        writer.bone_entries[light.bone]["node"].append(writer.light_entry(light))
    for spline in model.splines:
        writer.bone_entries[spline.bone]["node"].append(writer.shape_entry(spline))
    user_data = [{"name": "model_id", "value": model.resource_id}]
    if model.skeleton_id:
        user_data.append({"name": "skeleton_id", "value": model.skeleton_id})
    writer.modifiers.append({"id": writer.next_id(), "type": "userData", "data": user_data})
    tree = {
        "materials": {"material": writer.materials},
        "animations": {"animation": writer.animations},
        "surfaces": {"surface": writer.surfaces},
        "modifiers": {"modifier": writer.modifiers},
        "nodes": {"node": nodes},
    }
    if writer.maps:
        tree["maps"] = {"map": writer.maps}
    if writer.spline_entries:
        tree["splines"] = {"spline": writer.spline_entries}
    return tree, writer.vertices, writer.frame_records, writer.images


def encode_model(model: Model) -> bytes:
    tree, vertices, frames, images = build_tree(model)
    return model3d.encode(tree, vertices, frames, images=images)


def shader_model(resource_id: str, program: str, parts, params: dict) -> bytes:
    """A model drawn by one of the client's own programs, named in an opaque file; `params` are its parameters."""
    model = Model(resource_id)
    model.add(*parts)
    tree, vertices, frames, _ = build_tree(model)
    file_source = "program.kvsh"
    tree["files"] = {"file": [{"id": 900001, "source": file_source}]}
    for material in tree["materials"]["material"]:
        # Named after the program, not after the marks that would give it the game's own materials.
        material["name"] = program.rsplit("/", 1)[-1] + "_shader"
        material["kvsh"] = {"byteCode": 900001,
                            "param": [{"name": name, "value": value} for name, value in params.items()]}
    return model3d.encode(tree, vertices, frames, files={file_source: program.encode("utf-8")})


def textured_model(resource_id: str, parts, image: bytes, two_sided=False, lit=True) -> bytes:
    """A model whose every surface shows one picture through its texture coordinates, blended by the picture's
    alpha. Each face of a part spans the picture once; the game repeats it by scaling the coordinates."""
    model = Model(resource_id)
    model.add(*parts)
    tree, vertices, frames, _ = build_tree(model)
    source = f"{resource_id.rsplit('.', 1)[-1]}.imageC"
    # The map's id is also its place in the list, which is how a diffuse channel names it.
    tree["maps"] = {"map": [{"id": 0, "source": source}]}
    for material in tree["materials"]["material"]:
        material["name"] = f"{resource_id.rsplit('.', 1)[-1]}_material"
        material["diffuse"] = {"map": 0}
        material["opacity"] = 100
        material["twoSided"] = two_sided
        material["shader"] = {"enableLights": lit, "depthWrite": False}
    return model3d.encode(tree, vertices, frames, images={source: image})
