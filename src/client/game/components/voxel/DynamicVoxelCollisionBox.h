#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "base/GenericPool.h"
#include "base/math/Vec3.h"

namespace tl {

class Arena;
class BoxCollider;
class ChunkManager;
class Collider;
class MeshCollider;
class Physics3D;

/// Keeps the solid voxels around a moving box present in the physics world as static colliders: a box for each
/// solid cube cell, a wedge for each slope, within one cell of the box's reach. The colliders come from pools
/// that stay in the world and are switched off while unused, so a robot that walks across cells allocates
/// nothing once the pools have grown to the largest neighbourhood met.
class DynamicVoxelCollisionBox final : public IDisposable {
public:
    /// Cells beyond the moving box's bounds on every side.
    static constexpr int32_t MARGIN_CELLS = 1;

    explicit DynamicVoxelCollisionBox(const Ref<Arena>& arena);

    /// Covers the box at `(x, y, z)` (its bottom centre for a plain move, the point it is predicted to reach
    /// for a predicted one). A plain move rebuilds only when the covered cells change; a forced one always
    /// rebuilds; a predicted one adds the cells around the predicted point to those already covered.
    void MoveTo(double x, double y, double z, const Ref<BoxCollider>& collider, bool forced = false,
                bool predicted = false);
    /// The next move rebuilds, for voxels that changed near the box.
    void Reset();
    void Dispose() override;

    /// Whether a cell stops a robot: a cell of an item with collision (tile 1) or a block (tile 10 and above)
    /// unless the catalogue knows it as a block without collision. Cells outside the grid are free.
    static bool IsSolidCell(const ChunkManager& world, int32_t x, int32_t y, int32_t z);

    /// The colliders that stand for voxels now.
    int32_t activeCount() const { return mActiveBoxes + mActiveSlopes; }

private:
    struct CellRange {
        int32_t minX = 0;
        int32_t minY = 0;
        int32_t minZ = 0;
        int32_t maxX = -1;
        int32_t maxY = -1;
        int32_t maxZ = -1;
        bool operator==(const CellRange&) const = default;
    };

    CellRange rangeAround(double x, double y, double z, const BoxCollider& collider) const;
    void rebuild(const CellRange& range);
    void placeCell(int32_t x, int32_t y, int32_t z, const Vec3& centre);
    Ref<BoxCollider> takeBox();
    Ref<MeshCollider> takeSlope(int32_t placement);
    void switchOffUnused();

    Weak<Arena> mArena;
    Ref<Physics3D> mPhysics;
    std::vector<Ref<BoxCollider>> mBoxes;
    std::vector<Ref<MeshCollider>> mSlopes;
    /// The placement of each pooled slope; a slope is reused only for its own placement.
    std::vector<int32_t> mSlopePlacements;
    std::vector<uint8_t> mSlopeUsed;
    int32_t mActiveBoxes = 0;
    int32_t mActiveSlopes = 0;
    CellRange mRange;
    bool mDirty = true;
    bool mDisposed = false;
};

}  // namespace tl
