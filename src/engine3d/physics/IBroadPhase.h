#pragma once

#include <cstdint>
#include <vector>

#include "base/Object.h"
#include "base/Ref.h"
#include "engine3d/physics/PhysicsContact.h"

namespace tl {

class Collider;
class CollisionTests;
struct Vec3;

/// Finds the pairs of colliders that may touch and runs their narrow-phase tests. A world takes one at
/// construction, so that a game can decide which pairs matter.
class IBroadPhase : public virtual Object {
public:
    /// Takes a collider that was added to the world; false when it is refused.
    virtual bool addCollider(const Ref<Collider>& collider) = 0;
    /// Whether the collider was found and dropped.
    virtual bool removeCollider(const Ref<Collider>& collider) = 0;
    /// Writes the step's contacts from index 0 on and returns their number.
    virtual int32_t test(std::vector<PhysicsContact>& contacts) = 0;
    /// Wakes what lies within a radius of a point.
    virtual void awake(const Vec3& position, double radius) = 0;
    /// The narrow-phase tests to run, given by the world.
    virtual void setCollisionTests(const CollisionTests& tests) = 0;
    /// An axis hint for sorting broad phases.
    virtual int32_t axis() const = 0;
    virtual void setAxis(int32_t axis) = 0;
};

}  // namespace tl
