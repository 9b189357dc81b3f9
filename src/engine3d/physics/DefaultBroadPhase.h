#pragma once

#include <vector>

#include "engine3d/physics/IBroadPhase.h"

namespace tl {

/// The broad phase of a world that is given none: every awake moving collider against every static one and every
/// other moving one, when both are enabled, share a group bit and their bounds overlap.
class DefaultBroadPhase final : public IBroadPhase {
public:
    bool addCollider(const Ref<Collider>& collider) override;
    bool removeCollider(const Ref<Collider>& collider) override;
    int32_t test(std::vector<PhysicsContact>& contacts) override;
    void awake(const Vec3& position, double radius) override;
    void setCollisionTests(const CollisionTests& tests) override;
    int32_t axis() const override { return mAxis; }
    void setAxis(int32_t axis) override { mAxis = axis; }

private:
    bool mayTouch(const Collider& moving, const Collider& other) const;

    std::vector<Ref<Collider>> mStatic;
    std::vector<Ref<Collider>> mMoving;
    const CollisionTests* mTests = nullptr;  // a table that lives for the whole program
    int32_t mAxis = 0;
};

}  // namespace tl
