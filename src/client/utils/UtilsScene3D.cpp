/*
 * Builds line drawings and debug cubes, orients pivots, and searches or repaints the nodes of a
 * scene subtree. The line builders share one loop helper or trace their segments directly, and set
 * the line style before drawing. The subtree methods gather nodes in two static lists that are
 * reused between calls, so they must not run on several threads at once or be started again from
 * within a walk.
 */
#include <cmath>

#include "base/Random.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/utils/Utils.h"
#include "client/utils/voxel/VoxelComposition.h"
#include "engine3d/Mesh3D.h"
#include "engine3d/Surface3D.h"
#include "engine3d/materials/Shader3D.h"
#include "engine3d/materials/ShaderMaterial3D.h"
#include "engine3d/primitives/Lines3D.h"
#include "engine3d/primitives/Primitives3D.h"

namespace tl {

namespace {

constexpr std::string_view GRID = "Grid";
// The two states of the scan in `CreateChunkBaseGrid`: looking for the cell where a line begins,
// then for the one where it ends.
constexpr int32_t STATE_FINDING_START_POINT = 0;
constexpr int32_t STATE_FINDING_END_POINT = 1;
constexpr double DEBUG_CUBE_SIZE = 5;
constexpr double DEBUG_CUBE_JITTER = 0.01;
constexpr int32_t GRID_AXIS_CELLS = 3;

/// The debug cube's materials by colour type, made once.
struct DebugCubeMaterial {
    int32_t type;
    std::string_view name;
    uint32_t color;
};
constexpr DebugCubeMaterial DEBUG_CUBE_MATERIALS[] = {
    {1, "red_mat", 0xFF0000},
    {2, "blue_mat", 0x0000FF},
    {3, "green_mat", 0x00FF00},
};

Ref<Lines3D> UtilsLinesOrNew(const Ref<Lines3D>& out) {
    return out ? out : New<Lines3D>(GRID);
}

// Needs at least one corner, since the first is read at once. The modulo brings the last step back
// to the start: four corners are visited as 0, 1, 2, 3, 0.
void UtilsClosedLoop(Lines3D& lines, const Vec3* corners, size_t count) {
    lines.moveTo(corners[0].x, corners[0].y, corners[0].z);
    for (size_t index = 1; index <= count; ++index) {
        const Vec3& corner = corners[index % count];
        lines.lineTo(corner.x, corner.y, corner.z);
    }
}

/// The shared stack of the subtree walks; no walk calls out while it runs.
std::vector<Pivot3D*>& UtilsSceneStack() {
    // Created on first use and not freed, so its memory is reused and no destructor runs at exit.
    static auto* stack = new std::vector<Pivot3D*>();
    return *stack;
}

/// The shared list of meshes of `ApplyMaterialToAllSurfacesOf`.
std::vector<Mesh3D*>& UtilsSceneMeshes() {
    static auto* meshes = new std::vector<Mesh3D*>();
    return *meshes;
}

// Lists a mesh before the meshes below it and children in their own order, which decides what
// counts as first in `GetFirstMaterialFrom`. The pointers do not own the nodes, so the subtree
// must outlive the list's use.
void UtilsCollectMeshes(Pivot3D& node, std::vector<Mesh3D*>& out) {
    if (auto* mesh = dynamic_cast<Mesh3D*>(&node)) {
        out.push_back(mesh);
    }
    for (const Ref<Pivot3D>& child : node.children()) {
        UtilsCollectMeshes(*child, out);
    }
}

/// A small offset that keeps debug cubes at one point apart, from 0 up to the jitter.
double UtilsDebugJitter() {
    return RandomCustom::Fraction() * DEBUG_CUBE_JITTER;
}

// Tested at height 0. The grid scan also asks for positions one cell outside the world, such as x
// = -1, so the manager must accept those.
bool UtilsHasChunk(const ChunkManager& manager, int32_t x, int32_t z) {
    return static_cast<bool>(manager.GetChunkByVoxelPos(x, 0, z));
}

}  // namespace

// The box is centred on the origin. If `out` is given, the lines are drawn into it and it is
// returned; otherwise a new object is made.
Ref<Lines3D> Utils::CreateWireframeBox(double width, double height, double depth, uint32_t color, double lineStyle,
                                       const Ref<Lines3D>& out) {
    Ref<Lines3D> lines = UtilsLinesOrNew(out);
    lines->lineStyle(lineStyle, color);
    const double w = width / 2;
    const double h = height / 2;
    const double d = depth / 2;
    // Four side faces are enough for all twelve edges, because their loops already run along the
    // edges of the top and the bottom.
    const Vec3 loops[4][4] = {
        {{-w, h, -d}, {w, h, -d}, {w, -h, -d}, {-w, -h, -d}},
        {{-w, h, -d}, {-w, h, d}, {-w, -h, d}, {-w, -h, -d}},
        {{w, h, -d}, {w, h, d}, {w, -h, d}, {w, -h, -d}},
        {{-w, h, d}, {w, h, d}, {w, -h, d}, {-w, -h, d}},
    };
    for (const auto& loop : loops) {
        UtilsClosedLoop(*lines, loop, 4);
    }
    return lines;
}

Ref<Pivot3D> Utils::CreateWireframeFrom(const std::vector<Triangle3D>& tris, uint32_t color, double lineStyle,
                                        const Ref<Lines3D>& out) {
    Ref<Lines3D> lines = UtilsLinesOrNew(out);
    lines->lineStyle(lineStyle, color);
    for (const Triangle3D& triangle : tris) {
        // Triangles are outlined one by one, so an edge shared by two of them is drawn twice.
        UtilsClosedLoop(*lines, triangle.data(), triangle.size());
    }
    return lines;
}

Ref<Lines3D> Utils::CreateGrid(double posX, double posY, double posZ, double width, double height, double cellSize,
                               uint32_t color, bool showAxis, double alpha, double stroke) {
    auto lines = New<Lines3D>(GRID);
    lines->lineStyle(stroke, color, alpha);
    // Counts whole cells, so `cellSize` must not be zero. A width of 105 with cells of 10 gives 10
    // columns and therefore 11 lines, as both borders are drawn.
    const auto columns = static_cast<int32_t>(std::trunc(width / cellSize));
    const auto rows = static_cast<int32_t>(std::trunc(height / cellSize));
    for (int32_t i = 0; i <= columns; ++i) {
        const double x = posX + i * cellSize;
        lines->moveTo(x, posY, 0);
        lines->lineTo(x, posY, height);
    }
    for (int32_t j = 0; j <= rows; ++j) {
        const double z = posZ + j * cellSize;
        lines->moveTo(0, posY, z);
        lines->lineTo(width, posY, z);
    }
    // Drawn last because the axes change the line style. They start at the origin rather than at
    // the grid's position, in red for x, green for y and blue for z, with twice the stroke and
    // full opacity.
    if (showAxis) {
        // Three cells long, cut to a whole number: cells of 2.5 give 7.
        const double length = std::trunc(cellSize * GRID_AXIS_CELLS);
        const struct {
            uint32_t color;
            Vec3 end;
        } axes[] = {{0xFF0000, {length, 0, 0}}, {0x00FF00, {0, length, 0}}, {0x0000FF, {0, 0, length}}};
        for (const auto& axis : axes) {
            lines->lineStyle(stroke * 2, axis.color, 1);
            lines->moveTo(0, 0, 0);
            lines->lineTo(axis.end.x, axis.end.y, axis.end.z);
        }
    }
    return lines;
}

// Scans along the grid lines and joins neighbouring cells into one long segment instead of drawing
// them cell by cell. Positions are counted in voxels and are scaled by the grid size when a
// segment is drawn.
Ref<Lines3D> Utils::CreateChunkBaseGrid(double posX, double posY, double posZ, const Ref<ChunkManager>& chunkManager,
                                        uint32_t color, double alpha) {
    auto lines = New<Lines3D>(GRID);
    lines->lineStyle(1, color, alpha);
    const VoxelConfig& config = *chunkManager->pVoxelsConfig;
    const int32_t width = config.pVoxelsPerWidth;
    const int32_t depth = config.pVoxelsPerDepth;
    const double g = config.pGridSize;
    // Lines of constant x, each run along z where a chunk lies on either side of it.
    for (int32_t i = 0; i <= width; ++i) {
        int32_t state = STATE_FINDING_START_POINT;
        int32_t start = 0;
        // Runs one step past the last voxel, because a segment is drawn only when its end is
        // found. One that reaches the far border has its end at j = depth.
        for (int32_t j = 0; j <= depth; ++j) {
            if (state == STATE_FINDING_START_POINT) {
                if (UtilsHasChunk(*chunkManager, i, j) || UtilsHasChunk(*chunkManager, i - 1, j)) {
                    start = j;
                    state = STATE_FINDING_END_POINT;
                }
            } else if (!UtilsHasChunk(*chunkManager, i - 1, j)) {
                lines->moveTo(posX + i * g, posY, posZ + start * g);
                lines->lineTo(posX + i * g, posY, posZ + j * g);
                // Back to searching, so one grid line can hold several segments with gaps between
                // them.
                state = STATE_FINDING_START_POINT;
            }
        }
    }
    // Lines of constant z, the same with the axes exchanged.
    for (int32_t j = 0; j <= depth; ++j) {
        int32_t state = STATE_FINDING_START_POINT;
        int32_t start = 0;
        for (int32_t i = 0; i <= width; ++i) {
            if (state == STATE_FINDING_START_POINT) {
                if (UtilsHasChunk(*chunkManager, i, j) || UtilsHasChunk(*chunkManager, i, j - 1)) {
                    start = i;
                    state = STATE_FINDING_END_POINT;
                }
            } else if (!UtilsHasChunk(*chunkManager, i, j - 1)) {
                lines->moveTo(posX + start * g, posY, posZ + j * g);
                lines->lineTo(posX + i * g, posY, posZ + j * g);
                state = STATE_FINDING_START_POINT;
            }
        }
    }
    return lines;
}

// A `t` of 1, 2 or 3 selects red, blue or green. Another value leaves the material null, and the
// cube is made with that.
void Utils::CreateCube(double x, double y, double z, int32_t t, const Ref<Pivot3D>& container) {
    Ref<Material3D> material;
    for (const DebugCubeMaterial& entry : DEBUG_CUBE_MATERIALS) {
        if (entry.type == t) {
            material = Shader3D::SolidColor(entry.color, 1, entry.name);
        }
    }
    auto cube = New<Cube3D>("debug_cube", DEBUG_CUBE_SIZE, DEBUG_CUBE_SIZE, DEBUG_CUBE_SIZE, 1, material);
    // The jitter is drawn separately for each axis, so cubes at the same point do not share their
    // faces.
    cube->setPosition(x + UtilsDebugJitter(), y + UtilsDebugJitter(), z + UtilsDebugJitter());
    container->addChild(cube);
}

void Utils::KorvanePlaceAndLookAt(const Ref<Pivot3D>& pivot, double sx, double sy, double sz, double tx, double ty,
                                  double tz) {
    pivot->setPosition(sx, sy, sz);
    KorvaneLookAtFrom(pivot, sx, sy, sz, tx, ty, tz);
}

// The direction is taken from the given start point and not from where the pivot stands, and the
// pivot is not moved. A caller that wants both uses `KorvanePlaceAndLookAt`.
void Utils::KorvaneLookAtFrom(const Ref<Pivot3D>& pivot, double sx, double sy, double sz, double tx, double ty,
                              double tz) {
    // A zero direction leaves the orientation as it is.
    pivot->setOrientation(Vec3(tx - sx, ty - sy, tz - sz));
}

// Walks the subtree with an explicit stack instead of recursion and returns `out`, emptied first.
// The root is tested too, and a null `clazz` accepts each node. Since `clazz` runs while the
// shared stack is in use, it must not call this method itself.
std::vector<Ref<Pivot3D>>& Utils::GetKorvaneChildrenByClass(const Ref<Pivot3D>& root, NodeClassTest clazz,
                                                            std::vector<Ref<Pivot3D>>& out) {
    out.clear();
    std::vector<Pivot3D*>& stack = UtilsSceneStack();
    stack.clear();
    stack.push_back(root.get());
    while (!stack.empty()) {
        Pivot3D* node = stack.back();
        stack.pop_back();
        if (!clazz || clazz(*node)) {
            out.push_back(Ref<Pivot3D>(node));
        }
        // The last child pushed is taken first, so children A and B come out as B with its
        // subtree, then A. Callers must not rely on child order.
        for (const Ref<Pivot3D>& child : node->children()) {
            stack.push_back(child.get());
        }
    }
    return out;
}

void Utils::RotateMeshByOrder(const Ref<Pivot3D>& mesh, int32_t rotationOrder, double rotX, double rotY, double rotZ) {
    // Each order turns about the node's own axes three times; an entry names the axis and the angle of each turn.
    enum class Axis { X, Y, Z };
    enum class Angle { X, Y, Z };
    struct Turn {
        Axis axis;
        Angle angle;
    };
    struct Order {
        int32_t order;
        Turn turns[3];
    };
    static constexpr Order ORDERS[] = {
        {VoxelComposition::ROTATION_ORDER_X_Y_Z, {{Axis::X, Angle::X}, {Axis::Y, Angle::Y}, {Axis::Z, Angle::Z}}},
        {VoxelComposition::ROTATION_ORDER_Z_Y_X, {{Axis::Z, Angle::Z}, {Axis::Y, Angle::X}, {Axis::X, Angle::Y}}},
        {VoxelComposition::ROTATION_ORDER_X_Z_Y, {{Axis::X, Angle::X}, {Axis::Y, Angle::Z}, {Axis::Z, Angle::Y}}},
        {VoxelComposition::ROTATION_ORDER_Z_X_Y, {{Axis::Z, Angle::Z}, {Axis::Y, Angle::Y}, {Axis::X, Angle::X}}},
    };
    // The turns below add to the current rotation, so without this reset repeated calls would pile
    // up. An order that is not in the table leaves the mesh at zero rotation.
    mesh->setRotation(0, 0, 0);
    for (const Order& entry : ORDERS) {
        if (entry.order != rotationOrder) {
            continue;
        }
        for (const Turn& turn : entry.turns) {
            const double degrees = turn.angle == Angle::X ? rotX : turn.angle == Angle::Y ? rotY : rotZ;
            if (turn.axis == Axis::X) {
                mesh->rotateX(degrees);
            } else if (turn.axis == Axis::Y) {
                mesh->rotateY(degrees);
            } else {
                mesh->rotateZ(degrees);
            }
        }
    }
}

// Returns null when no surface below the pivot has a material. Surfaces without one are passed
// over.
Ref<Material3D> Utils::GetFirstMaterialFrom(const Ref<Pivot3D>& pivot) {
    std::vector<Mesh3D*>& meshes = UtilsSceneMeshes();
    meshes.clear();
    UtilsCollectMeshes(*pivot, meshes);
    Ref<Material3D> first;
    for (Mesh3D* mesh : meshes) {
        for (const Ref<Surface3D>& surface : mesh->surfaces) {
            // Later surfaces are still visited, but the first material found is kept.
            if (!first && surface->material) {
                first = surface->material;
            }
        }
    }
    // Emptied so that no pointers to nodes remain in the shared list after the call.
    meshes.clear();
    return first;
}

// Gives the subtree a material of its own, so that changes to it do not reach other users of the
// original. The surfaces all share the one copy.
Ref<Material3D> Utils::DuplicateFirstShader3DTo(const Ref<Pivot3D>& mesh) {
    const Ref<ShaderMaterial3D> shader = As<ShaderMaterial3D>(GetFirstMaterialFrom(mesh));
    // Only the first material counts. If it is not a shader material, nothing is changed, even if
    // a later surface has one.
    if (!shader) {
        return nullptr;
    }
    const Ref<Material3D> copy = shader->clone();
    // This fills the shared mesh list again, which is possible because `GetFirstMaterialFrom` has
    // finished with it.
    ApplyMaterialToAllSurfacesOf(mesh, copy);
    return copy;
}

// Replaces the material on all surfaces in the subtree, including those that had none. They hold
// the same object afterwards, so a later change to it shows on all of them.
void Utils::ApplyMaterialToAllSurfacesOf(const Ref<Pivot3D>& pivot, const Ref<Material3D>& material) {
    std::vector<Mesh3D*>& meshes = UtilsSceneMeshes();
    meshes.clear();
    UtilsCollectMeshes(*pivot, meshes);
    for (Mesh3D* mesh : meshes) {
        for (const Ref<Surface3D>& surface : mesh->surfaces) {
            surface->material = material;
        }
    }
    meshes.clear();
}

}  // namespace tl
