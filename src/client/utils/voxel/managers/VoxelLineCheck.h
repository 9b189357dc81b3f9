#pragma once

#include <vector>

#include "base/Ref.h"
#include "base/math/Vec3.h"

namespace tl {

class Chunk;
class Pivot3D;
class VoxelConfig;
class VoxelRayCastResult;

/// Line of sight through a voxel world: walks the cells that a straight segment crosses, in order, and stops at
/// the first solid one. Solid cells hold a block that robots collide with (or one the catalogue does not know);
/// `onlyFullySolid` narrows them to cubes, so that slopes and billboards let the line pass.
class VoxelLineCheck final : public virtual Object {
public:
    VoxelLineCheck(const std::vector<Ref<Chunk>>* chunks, const Ref<VoxelConfig>& voxelConfig,
                   const Ref<Pivot3D>& sceneRef);

    /// Whether a solid cell lies on the segment between two world points; `out` receives the cell when given.
    bool CheckLine(const Vec3& start, const Vec3& end, bool onlyFullySolid, const Ref<VoxelRayCastResult>& out);
    void Dispose();

private:
    bool IsSolid(int32_t x, int32_t y, int32_t z, bool onlyFullySolid) const;

    const std::vector<Ref<Chunk>>* mChunks;
    Ref<VoxelConfig> mVoxelConfig;
    Weak<Pivot3D> mSceneRef;
};

}  // namespace tl
