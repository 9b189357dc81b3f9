/*
 * Casts rays against the world's chunks and answers height questions about its columns. A cast
 * gathers the chunks whose bounds the ray enters, sorts them by entry distance and hands them one
 * by one to Chunk::TestRayVsVoxels until one reports a hit. Casts share a candidate list and a
 * fallback result, so a result obtained without passing out lasts until the next such cast
 * overwrites it. The height queries scan the voxel columns through GetHighestTile and need
 * pVoxelsConfig to be set.
 */
#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "client/config/VoxelConfig.h"
#include "client/constants/ChunkConstants.h"
#include "client/game/components/voxel/Chunk.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/VoxelRayCastResult.h"
#include "client/utils/Utils.h"
#include "client/utils/voxel/IntVector.h"
#include "engine3d/Camera3D.h"

namespace tl {
namespace {

/// What every cast shares: the result given to callers that pass none, and the list of candidate chunks.
struct RayCastScratch {
    Ref<VoxelRayCastResult> result = New<VoxelRayCastResult>();
    // Plain pointers into pChunks, gathered anew by each cast and not meant to be followed after
    // it.
    std::vector<Chunk*> candidates;
};

RayCastScratch& SharedRayCast() {
    static RayCastScratch scratch;
    return scratch;
}

// Reset leaves the shape, rotation and colour alone, so they are set to -1 here to keep one
// chunk's values from showing up in the next one's result.
void ResetForChunk(VoxelRayCastResult& result) {
    result.Reset();
    result.shapeType = -1;
    result.rotationCase = -1;
    result.color = -1;
}

/// The slab test of a ray against a chunk's box: the entry parameter, or false for a miss.
bool EnterChunkBox(const Vec3& origin, const Vec3& dir, const Vec3& low, const Vec3& high, double& entry,
                   double& exit) {
    const double lows[3] = {low.x, low.y, low.z};
    const double highs[3] = {high.x, high.y, high.z};
    const double origins[3] = {origin.x, origin.y, origin.z};
    const double dirs[3] = {dir.x, dir.y, dir.z};
    entry = -std::numeric_limits<double>::infinity();
    exit = std::numeric_limits<double>::infinity();
    for (int32_t axis = 0; axis < 3; ++axis) {
        // A zero component divides to an infinity. If the origin also lies on a plane of the box,
        // the product is NaN: the comparisons below are then false, and max and min keep their
        // first argument, so the interval is not spoiled.
        const double inverse = 1 / dirs[axis];
        double near = (lows[axis] - origins[axis]) * inverse;
        double far = (highs[axis] - origins[axis]) * inverse;
        if (dirs[axis] < 0) {
            std::swap(near, far);
        }
        // The ray misses once the intervals of two axes no longer overlap. On one axis, a box from
        // 2 to 6 seen from 0 with direction 0.5 gives near 4 and far 12.
        if (entry > far || near > exit) {
            return false;
        }
        entry = std::max(entry, near);
        exit = std::min(exit, far);
    }
    return true;
}

int32_t HeightColumnCount(const VoxelConfig& config) {
    return config.pVoxelsPerWidth * config.pVoxelsPerDepth;
}

}  // namespace

Ref<VoxelRayCastResult> ChunkManager::HitTest(const Vec3& pos, const Vec3& dir, double maxDistance, double minDistance,
                                              bool simpleBoxTest, bool avoidNonCollisionable,
                                              const Ref<VoxelRayCastResult>& out) {
    RayCastScratch& scratch = SharedRayCast();
    const Ref<VoxelRayCastResult> result = out ? out : scratch.result;
    Vec3 node(0, 0, 0);
    if (mSceneRef) {
        mSceneRef->getPosition(node, false);
    }
    // A maxDistance of -1 asks for the configured range, if there is a configuration.
    const double limit = maxDistance == -1 && pVoxelsConfig ? pVoxelsConfig->pChunksRayMaxDistance : maxDistance;
    scratch.candidates.clear();
    for (const Ref<Chunk>& chunk : pChunks) {
        // Chunks with no active voxels, out of view or fully blocked are dropped before the box
        // test.
        if (!chunk || chunk->pVoxelsActiveCount == 0 || !chunk->inView() || chunk->pIsFullyBlocked) {
            continue;
        }
        const Vec3 low(node.x + chunk->pWorldPosMinX + chunk->pBounds3D.min.x,
                       node.y + chunk->pWorldPosMinY + chunk->pBounds3D.min.y,
                       node.z + chunk->pWorldPosMinZ + chunk->pBounds3D.min.z);
        const Vec3 high(node.x + chunk->pWorldPosMinX + chunk->pBounds3D.max.x,
                        node.y + chunk->pWorldPosMinY + chunk->pBounds3D.max.y,
                        node.z + chunk->pWorldPosMinZ + chunk->pBounds3D.max.z);
        double entry = 0;
        double exit = 0;
        if (!EnterChunkBox(pos, dir, low, high, entry, exit)) {
            continue;
        }
        // An entry below 0 with an exit above 0 means the ray starts inside the box, so that chunk
        // stays in; an exit of 0 or less puts the box behind the ray. The limit applies to where
        // the ray enters the chunk, not to the voxel hit, and it is a true distance if dir has
        // length one.
        if (entry < std::numeric_limits<double>::max() && exit > 0 && entry <= limit) {
            chunk->pDistanceToRay = entry;
            scratch.candidates.push_back(chunk.get());
        }
    }
    // Nearest first, so that the loop below can stop at the first chunk that reports a hit.
    std::sort(scratch.candidates.begin(), scratch.candidates.end(),
              [](const Chunk* a, const Chunk* b) { return a->pDistanceToRay < b->pDistanceToRay; });
    result->Reset();
    for (Chunk* chunk : scratch.candidates) {
        // Needed before each chunk: TestRayVsVoxels can fill in a cell and still leave hit false,
        // and it writes nothing when no voxel qualifies.
        ResetForChunk(*result);
        chunk->TestRayVsVoxels(pos, dir, node, result, minDistance, simpleBoxTest, avoidNonCollisionable);
        if (result->hit) {
            break;
        }
    }
    return result;
}

bool ChunkManager::HitTestLine(const Vec3&, const Vec3&, bool, const Ref<VoxelRayCastResult>&) {
    return false;
}

bool ChunkManager::HitTestVoxelVsPoint(int32_t gridX, int32_t gridY, int32_t gridZ, const Vec3& point,
                                       int32_t pointSize) const {
    if (GetVoxelInTile(gridX, gridY, gridZ) == ChunkConstants::VOXEL_TYPE_NOT_VISIBLE) {
        return false;
    }
    const VoxelConfig& config = *pVoxelsConfig;
    const double g = config.pGridSize;
    const double minX = config.pOffsetTileXInUnits + gridX * g;
    const double minY = config.pOffsetTileYInUnits + gridY * g;
    const double minZ = config.pOffsetTileZInUnits + gridZ * g;
    // Dividing by 2.0 keeps the half of an odd size: 3 gives 1.5 on each side of the point.
    const double half = pointSize / 2.0;
    return Utils::AABBvsAABB(minX, minY, minZ, minX + g, minY + g, minZ + g, point.x - half, point.y - half,
                             point.z - half, point.x + half, point.y + half, point.z + half);
}

Ref<IntVector> ChunkManager::GetFirstEmptyTileInCamera(const Ref<Camera3D>& camera, Ref<IntVector> out) {
    if (!out) {
        out = New<IntVector>();
    }
    Vec3 eye;
    Vec3 forward;
    camera->getPosition(eye);
    camera->getDir(forward);
    // The explicit distance bypasses the configured range that -1 would select. The answer is the
    // shared scratch result, so its cell is copied into out at once.
    const Ref<VoxelRayCastResult> hit =
        HitTest(eye, forward, std::numeric_limits<int32_t>::max(), 0, false, false, nullptr);
    // On a hit the answer is the cell of the hit voxel itself, not the one in front of its face.
    if (hit->hit) {
        out->init(hit->tileX, hit->tileY, hit->tileZ);
        return out;
    }
    const VoxelConfig& config = *pVoxelsConfig;
    const double g = config.pGridSize;
    // The columns are tested at one and a half cells a cell, as the world editor has always placed them.
    const double spread = g * 1.5;
    int32_t best = 0;
    out->init(0, 0, 0);
    for (int32_t x = 0; x < config.pVoxelsPerWidth; ++x) {
        for (int32_t z = 0; z < config.pVoxelsPerDepth; ++z) {
            const int32_t height = GetHighestTile(x, z);
            // Columns no taller than the best so far skip the camera test. Equal heights therefore
            // keep the first column found, with x as the outer loop, and columns of height 0 are
            // not chosen.
            if (height <= best) {
                continue;
            }
            const Vec3 centre(config.pOffsetTileXInUnits + x * spread, config.pOffsetTileYInUnits + height * spread,
                              config.pOffsetTileZInUnits + z * spread);
            // best rises for visible columns alone, so a tall column out of view does not hide a
            // lower one in view. If none is in view, out stays at (0, 0, 0).
            if (camera->isSphereInView(centre, g)) {
                best = height;
                out->init(x, best, z);
            }
        }
    }
    return out;
}

Ref<IntVector> ChunkManager::GetFirstEmptyTile(Ref<IntVector> out) const {
    if (!out) {
        out = New<IntVector>();
    }
    return GetHighestHeightmapTileCoords(out);
}

int32_t ChunkManager::GetHighestTile(int32_t gridX, int32_t gridZ) const {
    return GetHeightAt(gridX, gridZ);
}

// out must not be null. The strict comparison keeps the first of equally high columns, and a world
// without any height gives (0, 0, 0).
Ref<IntVector> ChunkManager::GetHighestHeightmapTileCoords(const Ref<IntVector>& out) const {
    out->init(0, 0, 0);
    int32_t best = 0;
    const VoxelConfig& config = *pVoxelsConfig;
    for (int32_t x = 0; x < config.pVoxelsPerWidth; ++x) {
        for (int32_t z = 0; z < config.pVoxelsPerDepth; ++z) {
            const int32_t height = GetHighestTile(x, z);
            if (height > best) {
                best = height;
                out->init(x, best, z);
            }
        }
    }
    return out;
}

int32_t ChunkManager::GetHighestHeightMapTileIndex() const {
    auto coords = New<IntVector>();
    GetHighestHeightmapTileCoords(coords);
    // Columns are numbered with z running fastest: with a depth of 64, (3, 5) becomes 3 * 64 + 5 =
    // 197. GetHighestHeightMapTile undoes this with 197 / 64 = 3 and 197 % 64 = 5.
    return coords->pX * pVoxelsConfig->pVoxelsPerDepth + coords->pZ;
}

int32_t ChunkManager::GetHighestHeightMapTile() const {
    int32_t best = 0;
    const VoxelConfig& config = *pVoxelsConfig;
    for (int32_t column = 0; column < HeightColumnCount(config); ++column) {
        best = std::max(best, GetHighestTile(column / config.pVoxelsPerDepth, column % config.pVoxelsPerDepth));
    }
    return best;
}

int32_t ChunkManager::GetHighestHeightByChunkInWorldCoords(int32_t chunkIndex) const {
    const VoxelConfig& config = *pVoxelsConfig;
    const int32_t size = config.pChunkSize;
    const int32_t row = config.pDepth > 0 ? chunkIndex / config.pDepth : 0;
    int32_t best = 0;
    for (int32_t x = chunkIndex * size; x < (chunkIndex + 1) * size; ++x) {
        for (int32_t z = row * size; z < (row + 1) * size; ++z) {
            best = std::max(best, GetHighestTile(x, z));
        }
    }
    // Turns a height in cells into world units: height 4 with grid size 10 and offset -50 gives
    // -10.
    return ToInt32(best * config.pGridSize + config.pOffsetTileYInUnits);
}

int32_t ChunkManager::GetWidestSide() const {
    const VoxelConfig& config = *pVoxelsConfig;
    // The bounds start out reversed, so the first column with any height sets both ends on each
    // axis.
    int32_t minX = std::numeric_limits<int32_t>::max();
    int32_t maxX = std::numeric_limits<int32_t>::min();
    int32_t minZ = minX;
    int32_t maxZ = maxX;
    for (int32_t x = 0; x < config.pVoxelsPerWidth; ++x) {
        for (int32_t z = 0; z < config.pVoxelsPerDepth; ++z) {
            if (GetHighestTile(x, z) > 0) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minZ = std::min(minZ, z);
                maxZ = std::max(maxZ, z);
            }
        }
    }
    // The bounds are still reversed if no column has height. Leaving here also avoids subtracting
    // the two extreme values, which would overflow.
    if (minX > maxX) {
        return 1;
    }
    return std::min(maxX - minX, maxZ - minZ);
}

}  // namespace tl
