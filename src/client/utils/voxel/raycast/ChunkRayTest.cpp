/*
 * Finds the voxel of one chunk that a ray meets first and describes it in a result. A first pass
 * over the touchable voxels keeps the nearest cell box; a second then looks for the nearest face
 * of that cell not covered by a neighbour, unless the simple box test was asked for. Neighbours
 * are looked up through the manager's chunk list, because a cell at the chunk's edge borders on
 * another chunk. ChunkManager::HitTest resets the result before each call, which matters because a
 * miss here leaves it untouched.
 */
#include <array>
#include <limits>

#include "client/config/VoxelConfig.h"
#include "client/constants/ChunkConstants.h"
#include "client/game/components/voxel/Chunk.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/VoxelRayCastResult.h"
#include "client/utils/Utils.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"

namespace tl {
namespace {

using CC = ChunkConstants;

/// The faces of a cell in the order in which ties go: the earlier face wins on equal distances.
struct RayFace {
    int32_t face;
    int32_t dx, dy, dz;
};

// The strict comparison in TestRayVsVoxels makes this order decide ties, so reordering the entries
// changes which face is reported at edges and corners.
constexpr std::array<RayFace, 6> RAY_FACES = {{{CC::FACE_LEFT, -1, 0, 0},
                                               {CC::FACE_RIGHT, 1, 0, 0},
                                               {CC::FACE_BACK, 0, 0, -1},
                                               {CC::FACE_FRONT, 0, 0, 1},
                                               {CC::FACE_TOP, 0, 1, 0},
                                               {CC::FACE_BOTTOM, 0, -1, 0}}};

/// The tile code of a world cell through the manager's chunk list; outside the world -1.
int32_t TileOfWorldCell(const Chunk& chunk, int32_t x, int32_t y, int32_t z) {
    const VoxelConfig& config = *chunk.pVoxelConfig;
    // Bounds come first: a coordinate of -1 divided by the chunk size would round to 0 and pick a
    // chunk inside the world.
    if (x < 0 || y < 0 || z < 0 || x >= config.pVoxelsPerWidth || y >= config.pVoxelsPerHeight ||
        z >= config.pVoxelsPerDepth || !chunk.pManagerChunkList) {
        return -1;
    }
    const int32_t size = config.pChunkSize;
    const size_t index =
        (static_cast<size_t>(z / size) * config.pHeight + y / size) * config.pWidth + static_cast<size_t>(x / size);
    if (index >= chunk.pManagerChunkList->size() || !(*chunk.pManagerChunkList)[index]) {
        return -1;
    }
    // Cells run x fastest, then y, then z. With size 16, world cell (17, 2, 5) lies in the second
    // chunk along x at local index 5 * 256 + 2 * 16 + 1 = 1313.
    const int32_t local = (z % size) * size * size + (y % size) * size + x % size;
    return (*chunk.pManagerChunkList)[index]->GetTile(local);
}

// The mesh code passes by itself; from VOXEL_TYPE_NORMAL upwards the catalogue record decides. A
// tile without a record counts as solid.
bool PassesThrough(int32_t tile) {
    if (tile == CC::VOXEL_TYPE_NON_COLLISIONABLE_MESH) {
        return true;
    }
    if (tile < CC::VOXEL_TYPE_NORMAL) {
        return false;
    }
    const BaseBlockCatalogItemValueObject* block = ChunkManager::BlockOf(tile);
    return block && !block->Collide;
}

}  // namespace

Ref<VoxelRayCastResult> Chunk::TestRayVsVoxels(const Vec3& from, const Vec3& fwd, const Vec3& offset,
                                               Ref<VoxelRayCastResult> rayCastResult, double rayMinDistance,
                                               bool simpleBoxTest, bool avoidNonCollisionable) {
    if (!rayCastResult) {
        rayCastResult = New<VoxelRayCastResult>();
    }
    const int32_t size = mChunkSize;
    const double grid = mGridSize;
    const double lowX = offset.x + pWorldPosMinX;
    const double lowY = offset.y + pWorldPosMinY;
    const double lowZ = offset.z + pWorldPosMinZ;
    double best = std::numeric_limits<double>::infinity();
    int32_t kept = -1;
    for (int32_t n = 0; n < mTouchableVoxelsAmount; ++n) {
        const int32_t index = mTouchableVoxels[n];
        if (avoidNonCollisionable && PassesThrough(GetTile(index))) {
            continue;
        }
        // Undoes the local index: with size 16, 1313 gives x = 1, y = 33 / 16 = 2 and z = 5.
        const int32_t x = index % size;
        const int32_t y = (index % (size * size)) / size;
        const int32_t z = index / (size * size);
        const double minX = lowX + x * grid;
        const double minY = lowY + y * grid;
        const double minZ = lowZ + z * grid;
        const double entry = Utils::RayVSAABB(from, fwd, minX, minY, minZ, minX + grid, minY + grid, minZ + grid);
        // -1 is the miss value of the box test, so it is ruled out separately in case
        // rayMinDistance is negative. On equal distances the voxel listed first stays.
        if (entry != -1 && entry >= rayMinDistance && entry < best) {
            best = entry;
            kept = index;
        }
    }
    if (kept < 0) {
        return rayCastResult;
    }
    const int32_t x = kept % size;
    const int32_t y = (kept % (size * size)) / size;
    const int32_t z = kept / (size * size);
    VoxelRayCastResult& result = *rayCastResult;
    // The simple test names no single face and no point: the world position is set to -1 and the
    // distance is that of the cell box.
    if (simpleBoxTest) {
        result.face = CC::ALL_FACES;
        result.worldX = result.worldY = result.worldZ = -1;
        result.distance = best;
    } else {
        const int32_t cellX = pWorldGridX + x;
        const int32_t cellY = pWorldGridY + y;
        const int32_t cellZ = pWorldGridZ + z;
        const double minX = lowX + x * grid;
        const double minY = lowY + y * grid;
        const double minZ = lowZ + z * grid;
        double nearest = std::numeric_limits<double>::infinity();
        int32_t crossed = CC::NO_FACES;
        Vec3 point(-1, -1, -1);
        for (const RayFace& side : RAY_FACES) {
            const int32_t neighbour = TileOfWorldCell(*this, cellX + side.dx, cellY + side.dy, cellZ + side.dz);
            // A face against a tile of VOXEL_TYPE_NORMAL or above is covered and cannot be
            // reported, so the face found is the nearest open one.
            if (neighbour >= CC::VOXEL_TYPE_NORMAL) {
                continue;
            }
            // The face is the cell's box flattened onto that side.
            const double faceMinX = side.dx > 0 ? minX + grid : minX;
            // With minX 10 and grid 10, the right face spans 20 to 20 in x, the left face 10 to
            // 10, and the other four 10 to 20.
            const double faceMaxX = side.dx < 0 ? minX : minX + grid;
            const double faceMinY = side.dy > 0 ? minY + grid : minY;
            const double faceMaxY = side.dy < 0 ? minY : minY + grid;
            const double faceMinZ = side.dz > 0 ? minZ + grid : minZ;
            const double faceMaxZ = side.dz < 0 ? minZ : minZ + grid;
            Vec3 at;
            const double t =
                Utils::RayVSAABB(from, fwd, faceMinX, faceMinY, faceMinZ, faceMaxX, faceMaxY, faceMaxZ, &at);
            // at is taken over together with its distance, so the point and the face belong to the
            // same crossing.
            if (t != -1 && t < nearest) {
                nearest = t;
                crossed = side.face;
                point = at;
            }
        }
        result.face = crossed;
        result.distance = nearest;
        result.worldX = point.x;
        result.worldY = point.y;
        result.worldZ = point.z;
    }
    result.tileX = pWorldGridX + x;
    result.tileY = pWorldGridY + y;
    result.tileZ = pWorldGridZ + z;
    result.type = GetTile(kept);
    result.shapeType = GetShape(kept);
    result.rotationCase = GetRotation(kept);
    result.color = GetColor(kept);
    // If the ray crosses no open face, face stays NO_FACES and hit is false although the cell
    // fields are filled. Callers must therefore check hit before reading the cell.
    result.hit = result.face != CC::NO_FACES;
    // The reference stays in the result until Reset clears it or another chunk replaces it.
    result.chunk = Ref<Chunk>(this);
    return rayCastResult;
}

}  // namespace tl
