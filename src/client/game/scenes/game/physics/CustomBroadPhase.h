#pragma once

#include <cstdint>
#include <vector>

#include "engine3d/physics/IBroadPhase.h"

namespace tl {

/// The broad phase of the game's physics world: only moving colliders against static ones, since robots never
/// push each other and the voxel world around the robot is all static boxes.
class CustomBroadPhase final : public IBroadPhase {
public:
    /// Files the collider by its static flag; always true.
    bool addCollider(const Ref<Collider>& collider) override;
    bool removeCollider(const Ref<Collider>& collider) override;
    /// Every awake moving collider against every enabled static one that shares a group bit and overlaps its
    /// bounds; a moving collider's own enabled flag is not asked.
    int32_t test(std::vector<PhysicsContact>& contacts) override;
    /// Nothing sleeps for long enough in the game to be woken.
    void awake(const Vec3& position, double radius) override;
    void setCollisionTests(const CollisionTests& tests) override;
    /// Kept and returned; the double loop does not sort.
    int32_t axis() const override { return mAxis; }
    void setAxis(int32_t axis) override { mAxis = axis; }

    int32_t staticCount() const { return static_cast<int32_t>(mStatic.size()); }
    int32_t movingCount() const { return static_cast<int32_t>(mMoving.size()); }

private:
    std::vector<Ref<Collider>> mStatic;
    std::vector<Ref<Collider>> mMoving;
    const CollisionTests* mTests = nullptr;  // a table that lives for the whole program
    int32_t mAxis = 0;
};

}  // namespace tl
