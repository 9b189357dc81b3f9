#pragma once

#include <cstdint>
#include <vector>

#include "base/Object.h"
#include "base/Ref.h"
#include "base/math/Vec3.h"
#include "engine3d/physics/PhysicsContact.h"

namespace tl {

class Collider;
class CollisionTests;
class IBroadPhase;

/// What a ray met first: the collider, the point, the face's normal and the distance along the ray.
struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    double distance = 0;
};

/// A world of colliders that never rotate. A step updates the colliders, gathers contacts through the broad phase,
/// solves them a number of times and moves the rigid bodies out by what is left beyond the allowed overlap.
/// Several worlds may exist side by side; the allowed overlap is shared by all.
class Physics3D : public virtual Object {
public:
    static constexpr double DEFAULT_ALLOWED_OVERLAP = 0.025;
    /// How far beyond the allowed overlap a face still counts as the one a body rested on before it moved.
    static constexpr double CONTACT_SKIN = 0.05;
    static constexpr int32_t DEFAULT_ITERATIONS = 3;
    static constexpr double DEFAULT_TIME_STEP = 1.0 / 60;
    static constexpr double DEFAULT_GRAVITY_Y = -9.8;

    /// A world with its broad phase (the default one when null) and gravity (0, `DEFAULT_GRAVITY_Y`, 0) until set.
    explicit Physics3D(Ref<IBroadPhase> broadPhase = nullptr);

    /// The overlap that the solver tolerates between resting bodies, in world units.
    static double allowedOverlap();
    static void setAllowedOverlap(double overlap);

    const Vec3& gravity() const { return mGravity; }
    /// Sets the world's gravity and the gravity of every collider in it.
    void setGravity(double x, double y, double z);

    /// Adds a collider and gives it the world's gravity; null when it is in the world already.
    virtual Ref<Collider> addCollider(const Ref<Collider>& collider);
    /// Takes a collider out; one that is not in the world changes nothing.
    virtual void removeCollider(const Ref<Collider>& collider);
    bool hasCollider(const Ref<Collider>& collider) const;
    const std::vector<Ref<Collider>>& colliders() const { return mColliders; }

    /// One step over every collider. With `clearContacts` false the colliders keep the contacts of earlier steps,
    /// so that sub-steps of one frame add up.
    void step(int32_t iterations = DEFAULT_ITERATIONS, double timeStep = DEFAULT_TIME_STEP, bool clearContacts = true);
    /// The contacts found by the last step.
    int32_t contactCount() const { return mContactCount; }

    /// The nearest collider that a ray from `origin` along `direction` meets within `maxDistance`, among the
    /// enabled colliders that share a group bit with `groups`; triggers only when asked. A sight line passes the
    /// colliders that do not block sight.
    bool rayCast(const Vec3& origin, const Vec3& direction, double maxDistance, RayHit& hit,
                 uint32_t groups = 0xFFFFFFFFu, bool withTriggers = false, bool sightLine = false) const;

    const Ref<IBroadPhase>& broadPhase() const { return mBroadPhase; }
    const CollisionTests& collisionTests() const;

    /// Empties the world.
    void dispose();

protected:
    /// A step that updates and moves only the colliders of `stepped`, such as the moving ones; contacts are
    /// cleared on every collider of the world.
    void stepColliders(const std::vector<Ref<Collider>>& stepped, int32_t iterations, double timeStep,
                       bool clearContacts);

private:
    void recordContacts();
    void solve(int32_t iterations);
    void applyCorrections(const std::vector<Ref<Collider>>& stepped);

    Ref<IBroadPhase> mBroadPhase;
    std::vector<Ref<Collider>> mColliders;
    std::vector<PhysicsContact> mContacts;
    int32_t mContactCount = 0;
    Vec3 mGravity;
};

}  // namespace tl
