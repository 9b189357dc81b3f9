#pragma once

#include <vector>

#include "engine3d/physics/IBroadPhase.h"

namespace tl {

/// The broad phase of a world that is given none: every awake moving collider against every static one and every
/// other moving one, when both are enabled, share a group bit and their bounds overlap. Both lists are kept sorted
/// along X, so that each collider is tested only against those whose X extent reaches it.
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
    /// Restores the order by minimum X after the colliders moved; nearly sorted lists take one pass.
    static void sortAlongX(std::vector<Ref<Collider>>& list);
    int32_t testAgainstStatic(Collider& moving, const CollisionTests& tests, std::vector<PhysicsContact>& contacts,
                              int32_t count) const;

    std::vector<Ref<Collider>> mStatic;
    std::vector<Ref<Collider>> mMoving;
    const CollisionTests* mTests = nullptr;  // a table that lives for the whole program
    int32_t mAxis = 0;
    double mWidestStatic = 0;  // along X, as of the last sort
};

}  // namespace tl
