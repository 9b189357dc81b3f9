"""A small renderer of the pack's own models and voxel builds into still pictures, for the shops' and the
browser's tiles and for the pictures of the house's creations.

It draws without a GPU: triangles (a model's parts) and voxels (a robot's body, a world, a prefab) go through one
orthographic camera into a depth buffer at a few samples a pixel, lit by a sun from the upper left, outlined in
ink and scaled down. Everything is deterministic, so a picture changes only when its model does.

Space is the game's: X right, Y up, Z forward. A camera is given by the direction it looks in.
"""
import math

import numpy as np

from compiler import modelling

# Samples a pixel along each axis; the picture is averaged down from this many times its size. A cube's straight
# edges need fewer.
SUPERSAMPLE = 3
CUBE_SUPERSAMPLE = 2
# Share of the picture's side left free round the drawing.
MARGIN = 0.08
# Light: the sun's direction (towards the light), and how much of a face's colour is always lit.
SUN = np.array([-0.45, 0.8, -0.4])
AMBIENT = 0.62
DIFFUSE = 0.45
# Ink round the drawing, in output pixels, and its colour.
OUTLINE_PIXELS = 1.5
OUTLINE_COLOR = (0x2A / 255, 0x2F / 255, 0x4A / 255)
OUTLINE_ALPHA = 0.85
# A 3/4 view from the front, a little above: the front of a robot or a chassis (+Z) faces the viewer.
FRONT_YAW = 150.0
FRONT_PITCH = -28.0


class Camera:
    """An orthographic camera looking along the direction of a heading (`yaw`, degrees about Y from +Z) and a
    `pitch` (degrees, negative looks down)."""

    def __init__(self, yaw: float = FRONT_YAW, pitch: float = FRONT_PITCH):
        yaw_r, pitch_r = math.radians(yaw), math.radians(pitch)
        forward = np.array([math.sin(yaw_r) * math.cos(pitch_r), math.sin(pitch_r),
                            math.cos(yaw_r) * math.cos(pitch_r)])
        self.forward = forward / np.linalg.norm(forward)
        right = np.cross([0.0, 1.0, 0.0], self.forward)
        self.right = right / np.linalg.norm(right)
        self.up = np.cross(self.forward, self.right)

    def view(self, points: np.ndarray) -> np.ndarray:
        """Points (..., 3) in view space: x right, y up, z depth away from the camera."""
        return np.stack([points @ self.right, points @ self.up, points @ self.forward], axis=-1)


class Canvas:
    """The depth and colour buffers of one picture at its sampling resolution, and the fit of the drawing into
    them."""

    def __init__(self, size: int, low: np.ndarray, high: np.ndarray, supersample: int = SUPERSAMPLE):
        self.supersample = supersample
        self.side = size * supersample
        self.size = size
        extent = max(high[0] - low[0], high[1] - low[1], 1e-6)
        self.scale = self.side * (1 - 2 * MARGIN) / extent
        self.centre = (low[:2] + high[:2]) / 2
        self.depth = np.full((self.side, self.side), np.inf)
        self.color = np.zeros((self.side, self.side, 3))

    def to_pixels(self, view_points: np.ndarray) -> np.ndarray:
        """View-space points to sample coordinates: x right, y down, depth kept."""
        x = (view_points[..., 0] - self.centre[0]) * self.scale + self.side / 2
        y = (self.centre[1] - view_points[..., 1]) * self.scale + self.side / 2
        return np.stack([x, y, view_points[..., 2]], axis=-1)

    def coverage(self) -> np.ndarray:
        return np.isfinite(self.depth)


def lit(colors: np.ndarray, normals: np.ndarray) -> np.ndarray:
    """Face colours under the sun: normals (N, 3) need not be unit length."""
    sun = SUN / np.linalg.norm(SUN)
    length = np.linalg.norm(normals, axis=-1, keepdims=True)
    unit = normals / np.where(length == 0, 1, length)
    light = AMBIENT + DIFFUSE * np.clip(unit @ sun, 0, 1)
    return np.clip(colors * light[:, None], 0, 1)


def draw_triangles(canvas: Canvas, corners: np.ndarray, colors: np.ndarray):
    """Rasterises triangles (N, 3, 3) in sample coordinates with flat colours (N, 3), nearest wins."""
    for triangle, color in zip(corners, colors):
        low = np.floor(triangle.min(axis=0)).astype(int)
        high = np.ceil(triangle.max(axis=0)).astype(int)
        x0, y0 = max(low[0], 0), max(low[1], 0)
        x1, y1 = min(high[0], canvas.side - 1), min(high[1], canvas.side - 1)
        if x0 > x1 or y0 > y1:
            continue
        (ax, ay, az), (bx, by, bz), (cx, cy, cz) = triangle
        area = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax)
        if abs(area) < 1e-9:
            continue
        ys, xs = np.mgrid[y0:y1 + 1, x0:x1 + 1]
        px, py = xs + 0.5, ys + 0.5
        w_a = ((bx - px) * (cy - py) - (by - py) * (cx - px)) / area
        w_b = ((cx - px) * (ay - py) - (cy - py) * (ax - px)) / area
        w_c = 1 - w_a - w_b
        inside = (w_a >= 0) & (w_b >= 0) & (w_c >= 0)
        if not inside.any():
            continue
        depth = w_a * az + w_b * bz + w_c * cz
        window_depth = canvas.depth[y0:y1 + 1, x0:x1 + 1]
        nearer = inside & (depth < window_depth)
        window_depth[nearer] = depth[nearer]
        canvas.color[y0:y1 + 1, x0:x1 + 1][nearer] = color


def finish(canvas: Canvas) -> np.ndarray:
    """The picture: outlined, averaged down to its size, as straight-alpha RGBA uint8."""
    covered = canvas.coverage().astype(np.float64)
    factor = canvas.supersample
    ink = _dilated(covered, max(1, round(OUTLINE_PIXELS * factor)))
    alpha = np.maximum(covered, ink * OUTLINE_ALPHA)
    color = canvas.color * covered[..., None] + np.array(OUTLINE_COLOR) * (ink * (1 - covered))[..., None] * \
        OUTLINE_ALPHA
    premultiplied = np.concatenate([color, alpha[..., None]], axis=-1)
    size = canvas.size
    small = premultiplied.reshape(size, factor, size, factor, 4).mean(axis=(1, 3))
    out_alpha = small[..., 3:4]
    straight = np.where(out_alpha > 0, small[..., :3] / np.where(out_alpha > 0, out_alpha, 1), 0)
    rgba = np.concatenate([straight, out_alpha], axis=-1)
    return np.clip(np.round(rgba * 255), 0, 255).astype(np.uint8)


def _dilated(mask: np.ndarray, radius: int) -> np.ndarray:
    """The mask grown by about `radius` samples: steps that alternate a cross and a square, which grow it as an
    octagon close to a disc."""
    grown = mask > 0
    for step in range(radius):
        padded = np.pad(grown, 1)
        out = padded[1:-1, 1:-1] | padded[:-2, 1:-1] | padded[2:, 1:-1] | padded[1:-1, :-2] | padded[1:-1, 2:]
        if step % 2:
            out |= padded[:-2, :-2] | padded[:-2, 2:] | padded[2:, :-2] | padded[2:, 2:]
        grown = out
    return grown.astype(np.float64)


# A textured cube.

# The faces of a unit cube by (axis, side): which two axes run along the texture's columns and rows.
_CUBE_FACE_AXES = {0: (2, 1), 1: (0, 2), 2: (0, 1)}


def render_cube(faces: dict, size: int, camera: Camera) -> np.ndarray:
    """A unit cube whose faces, keyed (axis, +1 or -1), wear a texture (T, T, 4) in 0..1 times a colour (3,), seen
    by the camera; each sample finds the nearest face it looks at."""
    corners = np.array([[x, y, z] for x in (0, 1) for y in (0, 1) for z in (0, 1)], dtype=np.float64)
    view = camera.view(corners)
    canvas = Canvas(size, view.min(axis=0), view.max(axis=0), CUBE_SUPERSAMPLE)
    samples = np.arange(canvas.side) + 0.5
    sx, sy = np.meshgrid(samples, samples)
    view_x = (sx - canvas.side / 2) / canvas.scale + canvas.centre[0]
    view_y = canvas.centre[1] - (sy - canvas.side / 2) / canvas.scale
    far = -10.0
    origins = (view_x[..., None] * camera.right + view_y[..., None] * camera.up + far * camera.forward)
    nearest = np.full(view_x.shape, np.inf)
    for (axis, sign), (texture, color) in faces.items():
        normal = np.zeros(3)
        normal[axis] = sign
        if normal @ camera.forward >= 0 or abs(camera.forward[axis]) < 1e-9:
            continue
        plane = 1.0 if sign > 0 else 0.0
        distance = (plane - origins[..., axis]) / camera.forward[axis]
        points = origins + distance[..., None] * camera.forward
        u_axis, v_axis = _CUBE_FACE_AXES[axis]
        u, v = points[..., u_axis], points[..., v_axis]
        hit = (u >= 0) & (u <= 1) & (v >= 0) & (v <= 1) & (distance < nearest)
        if not hit.any():
            continue
        side = texture.shape[0]
        columns = np.clip((u[hit] * side).astype(int), 0, side - 1)
        rows = np.clip(((1 - v[hit]) * side).astype(int), 0, side - 1)
        texels = texture[rows, columns]
        # A see-through texel (glass, a plant's gaps) lets the sample miss this face.
        opaque = texels[:, 3] > 0.5
        taken = np.zeros_like(hit)
        taken[hit] = opaque
        shaded = lit(texels[opaque, :3] * np.asarray(color), np.tile(normal, (int(opaque.sum()), 1)))
        nearest[taken] = distance[taken]
        canvas.depth[taken] = distance[taken]
        canvas.color[taken] = shaded
    return finish(canvas)


# Models.

def model_triangles(model: modelling.Model, paints=(0xFFFFFF, 0xFFFFFF)):
    """A model's triangles at rest in model space (N, 3, 3) and their colours (N, 3); paint slots 1 and 2 take the
    given colours, a finish its own colour."""
    corners, colors = [], []
    for part in model.parts:
        if part.alpha < 0.5:
            continue
        pivot = np.array(_world_pivot(model, part.bone), dtype=np.float64)
        triangles = modelling.part_triangles(part)
        tint = _part_tint(part, paints)
        for index in range(0, len(triangles) - 2, 3):
            corner = [np.array(triangles[index + k][0], dtype=np.float64) + pivot for k in range(3)]
            shade = np.mean([triangles[index + k][3][:3] for k in range(3)], axis=0)
            corners.append(corner)
            colors.append(shade * tint)
    return np.array(corners, dtype=np.float64).reshape(-1, 3, 3), np.array(colors, dtype=np.float64).reshape(-1, 3)


def _part_tint(part: modelling.Part, paints) -> np.ndarray:
    if part.finish is not None:
        return _channels(part.finish.color)
    if part.paint:
        # A slot that the item gives no colour stays white, as the game leaves it.
        return _channels(paints[part.paint - 1]) if part.paint <= len(paints) else np.ones(3)
    return np.ones(3)


def _world_pivot(model: modelling.Model, name: str):
    bone = model.bones[name]
    if bone.parent is None:
        return list(bone.pivot)
    return [a + b for a, b in zip(_world_pivot(model, bone.parent), bone.pivot)]


def _channels(color: int) -> np.ndarray:
    return np.array([(color >> 16) & 255, (color >> 8) & 255, color & 255], dtype=np.float64) / 255


def render_triangles(corners: np.ndarray, colors: np.ndarray, size: int, camera: Camera = None) -> np.ndarray:
    """Triangles (N, 3, 3) with colours (N, 3) as a picture of `size` pixels a side."""
    return render_scene(size, camera or Camera(), triangles=(corners, colors))


def render_model(model: modelling.Model, size: int, paints=(0xFFFFFF, 0xFFFFFF), camera: Camera = None):
    corners, colors = model_triangles(model, paints)
    return render_triangles(corners, colors, size, camera)


# Voxels.

# The three faces of a cell that can face a camera, by axis, with their outward normals.
_FACE_AXES = ((0, np.array([1.0, 0, 0])), (1, np.array([0, 1.0, 0])), (2, np.array([0, 0, 1.0])))


def voxel_faces(solid: np.ndarray, colors, camera: Camera, cell: float = 1.0, origin=(0, 0, 0)):
    """The faces of a solid grid (X, Y, Z) that the camera can see: quads (N, 4, 3) in model space, a cell being
    `cell` units and cell (0, 0, 0) starting at `origin`, with their lit colours (N, 3) from `colors` (X, Y, Z, 3),
    or from a pair of such arrays for the tops and the other faces."""
    tops, sides = colors if isinstance(colors, tuple) else (colors, colors)
    quads, face_colors = [], []
    for axis, normal in _FACE_AXES:
        for sign in (1, -1):
            outward = normal * sign
            if outward @ camera.forward >= 0:
                continue
            neighbour = np.roll(solid, -sign, axis=axis)
            edge = [slice(None)] * 3
            edge[axis] = -1 if sign > 0 else 0
            neighbour[tuple(edge)] = False
            visible = solid & ~neighbour
            cells = np.argwhere(visible)
            if len(cells) == 0:
                continue
            quads.append(_face_quads(cells.astype(np.float64), axis, sign) * cell + np.asarray(origin))
            source = tops if axis == 1 and sign > 0 else sides
            face_colors.append(lit(source[visible], np.tile(outward, (len(cells), 1))))
    if not quads:
        return np.zeros((0, 4, 3)), np.zeros((0, 3))
    return np.concatenate(quads), np.concatenate(face_colors)


def _face_quads(cells: np.ndarray, axis: int, sign: int) -> np.ndarray:
    """The four corners (N, 4, 3) of one face of each cell, in order round the face."""
    u_axis, v_axis = [a for a in range(3) if a != axis]
    offsets = np.zeros((4, 3))
    offsets[:, axis] = 1.0 if sign > 0 else 0.0
    for index, (u, v) in enumerate(((0, 0), (1, 0), (1, 1), (0, 1))):
        offsets[index, u_axis] = u
        offsets[index, v_axis] = v
    return cells[:, None, :] + offsets[None, :, :]


def quad_triangles(quads: np.ndarray, colors: np.ndarray):
    """Quads (N, 4, 3) as triangles (2N, 3, 3) with their colours."""
    return np.concatenate([quads[:, [0, 1, 2]], quads[:, [0, 2, 3]]]), np.concatenate([colors, colors])


def render_scene(size: int, camera: Camera, quads=None, triangles=None) -> np.ndarray:
    """Voxel faces (quads and their lit colours) and model triangles (corners and unlit colours) together in one
    picture of `size` pixels a side."""
    views = []
    if quads is not None and len(quads[0]):
        views.append(camera.view(quads[0]).reshape(-1, 3))
    if triangles is not None and len(triangles[0]):
        views.append(camera.view(triangles[0]).reshape(-1, 3))
    if not views:
        raise ValueError("nothing to draw")
    flat = np.concatenate(views)
    canvas = Canvas(size, flat.min(axis=0), flat.max(axis=0))
    if triangles is not None and len(triangles[0]):
        corners, colors = triangles
        normals = np.cross(corners[:, 1] - corners[:, 0], corners[:, 2] - corners[:, 0])
        facing = np.where((normals @ camera.forward)[:, None] > 0, -normals, normals)
        draw_triangles(canvas, canvas.to_pixels(camera.view(corners)), lit(colors, facing))
    if quads is not None and len(quads[0]):
        draw_quads(canvas, canvas.to_pixels(camera.view(quads[0])), quads[1])
    return finish(canvas)


def render_voxels(solid: np.ndarray, colors, size: int, camera: Camera = None, cell: float = 1.0,
                  origin=(0, 0, 0), triangles=None) -> np.ndarray:
    """A voxel grid (X, Y, Z) with colours (X, Y, Z, 3) as a picture; `triangles` adds a model drawn in the same
    space (the chassis under a robot's body)."""
    camera = camera or Camera()
    return render_scene(size, camera, voxel_faces(solid, colors, camera, cell, origin), triangles)


# Faces that span at most this many samples are stamped as squares, many at once; bigger ones are rasterised.
STAMP_LIMIT = 6


def draw_quads(canvas: Canvas, corners: np.ndarray, colors: np.ndarray):
    """Quads (N, 4, 3) in sample coordinates: small ones stamped as squares round their centres, nearest first;
    the others as two triangles each."""
    extent = (corners.max(axis=1) - corners.min(axis=1))[:, :2].max(axis=1)
    big = extent > STAMP_LIMIT
    if big.any():
        triangles, triangle_colors = quad_triangles(corners[big], colors[big])
        draw_triangles(canvas, triangles, triangle_colors)
    small = ~big
    if not small.any():
        return
    centres = corners[small].mean(axis=1)
    footprint = np.maximum(1, np.ceil(extent[small] * 0.75)).astype(int)
    small_colors = colors[small]
    for side in np.unique(footprint):
        chosen = footprint == side
        offsets = np.arange(side) - (side - 1) / 2
        for dy in offsets:
            for dx in offsets:
                _stamp(canvas, centres[chosen] + np.array([dx, dy, 0]), small_colors[chosen])


def _stamp(canvas: Canvas, points: np.ndarray, colors: np.ndarray):
    """Writes each point's colour into its sample where it is nearer than what is there."""
    xs = np.floor(points[:, 0]).astype(int)
    ys = np.floor(points[:, 1]).astype(int)
    keep = (xs >= 0) & (xs < canvas.side) & (ys >= 0) & (ys < canvas.side)
    pixel = (ys * canvas.side + xs)[keep]
    depth = points[keep, 2]
    colors = colors[keep]
    order = np.lexsort((depth, pixel))
    first = np.ones(len(order), dtype=bool)
    first[1:] = pixel[order][1:] != pixel[order][:-1]
    chosen = order[first]
    flat_depth = canvas.depth.reshape(-1)
    flat_color = canvas.color.reshape(-1, 3)
    nearer = depth[chosen] < flat_depth[pixel[chosen]]
    target = pixel[chosen][nearer]
    flat_depth[target] = depth[chosen][nearer]
    flat_color[target] = colors[chosen][nearer]
