#pragma once

#include <memory>
#include <vector>

#include "base/GenericPool.h"
#include "base/Ref.h"
#include "base/math/Vec3.h"

namespace tl {

class Arena;
class CustomMovingArrow;
class Pivot3D;
class PooledDashedLineRenderer;
class VoxelConfig;
class VoxelMeshObject;

/// The world editor's hints about placed world items: a marching dashed line between items that belong together
/// (paired portals, an item and the item it relates to) and a gliding arrow before every item whose facing
/// matters. Not a scene node: the editor owns it, refreshes it when the items change and updates it each frame.
class ArenaWorldItemConnectionRenderer final : public virtual Object {
public:
    ArenaWorldItemConnectionRenderer(const Ref<Pivot3D>& scene, const Ref<Arena>& arena);

    /// Draws the hints anew from the arena's items.
    void Refresh();
    void Clean();
    void Update(double time, double delta);
    void Dispose();

    size_t activeArrowCount() const { return mActiveArrows.size(); }
    const Ref<PooledDashedLineRenderer>& lineRenderer() const { return mLineRenderer; }

private:
    Vec3 AnchorOf(const VoxelMeshObject& item) const;
    Ref<VoxelMeshObject> PartnerOf(const VoxelMeshObject& item) const;
    void AddArrow(const VoxelMeshObject& item, const Vec3& anchor);

    static Vec3 ROTATION_HELPER;

    Weak<Pivot3D> mScene;
    Weak<Arena> mArena;
    Ref<VoxelConfig> mVoxelConfig;
    std::vector<Ref<CustomMovingArrow>> mActiveArrows;
    Ref<PooledDashedLineRenderer> mLineRenderer;
    std::unique_ptr<GenericPool<CustomMovingArrow>> mArrowPool;
};

}  // namespace tl
