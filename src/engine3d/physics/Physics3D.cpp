/*
 * Runs a world of colliders in discrete steps and answers ray queries against them. A step clears
 * old contacts, updates the colliders, lets the broad phase fill a shared contact buffer, passes
 * those contacts on to the colliders that collect them, solves velocities and push-outs, and only
 * then moves bodies and their nodes. The solver never touches positions: it gathers each push in
 * the collider's `correction`, which the last stage applies and zeroes. Ray casts work on the
 * collider list alone and need neither the broad phase nor a step.
 */
#include "engine3d/physics/Physics3D.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine3d/Collider.h"
#include "engine3d/Pivot3D.h"
#include "engine3d/physics/CollisionTests.h"
#include "engine3d/physics/DefaultBroadPhase.h"
#include "engine3d/physics/PhysicsMath.h"
#include "engine3d/physics/RayTests.h"

namespace tl {

namespace {

// One value for the whole program, so a change reaches every world at its next solve.
double gPhysicsAllowedOverlap = Physics3D::DEFAULT_ALLOWED_OVERLAP;

// Contacts kept ready per collecting collider and per world, so that ordinary steps never grow a list.
constexpr size_t PHYSICS_RESERVED_CONTACTS = 32;
constexpr size_t PHYSICS_RESERVED_WORLD_CONTACTS = 512;

}  // namespace

Physics3D::Physics3D(Ref<IBroadPhase> broadPhase)
    : mBroadPhase(broadPhase ? std::move(broadPhase) : Ref<IBroadPhase>(New<DefaultBroadPhase>())),
      mGravity(0, DEFAULT_GRAVITY_Y, 0) {
    mBroadPhase->setCollisionTests(collisionTests());
    // Sized rather than reserved, because the broad phase writes by index from 0. The vector's
    // size therefore says nothing about how many contacts are valid; only `mContactCount` does,
    // and entries past it are leftovers.
    mContacts.resize(PHYSICS_RESERVED_WORLD_CONTACTS);
}

double Physics3D::allowedOverlap() {
    return gPhysicsAllowedOverlap;
}

void Physics3D::setAllowedOverlap(double overlap) {
    gPhysicsAllowedOverlap = overlap;
}

void Physics3D::setGravity(double x, double y, double z) {
    mGravity.init(x, y, z);
    // Overwrites whatever gravity a collider was given on its own, so an individual value has to
    // be set again after this call.
    for (const Ref<Collider>& collider : mColliders) {
        collider->gravity = mGravity;
    }
}

Ref<Collider> Physics3D::addCollider(const Ref<Collider>& collider) {
    if (!collider || hasCollider(collider)) {
        return nullptr;
    }
    mBroadPhase->addCollider(collider);
    mColliders.push_back(collider);
    collider->gravity = mGravity;
    // The contacts that others record of it watch it weakly; making that watch now keeps steps from allocating.
    const Weak<Collider> watched(collider);
    if (collider->collectContacts) {
        collider->contacts.reserve(PHYSICS_RESERVED_CONTACTS);
    }
    return collider;
}

void Physics3D::removeCollider(const Ref<Collider>& collider) {
    // Membership is by identity of the object and found by a linear search, so the cost grows with
    // the number of colliders.
    auto found = std::find(mColliders.begin(), mColliders.end(), collider);
    if (found == mColliders.end()) {
        return;
    }
    mColliders.erase(found);
    mBroadPhase->removeCollider(collider);
}

bool Physics3D::hasCollider(const Ref<Collider>& collider) const {
    return std::find(mColliders.begin(), mColliders.end(), collider) != mColliders.end();
}

void Physics3D::step(int32_t iterations, double timeStep, bool clearContacts) {
    stepColliders(mColliders, iterations, timeStep, clearContacts);
}

void Physics3D::stepColliders(const std::vector<Ref<Collider>>& stepped, int32_t iterations, double timeStep,
                              bool clearContacts) {
    // Holds the world until the step ends, even if something run by a collider's update lets go of
    // the last outside reference.
    Ref<Physics3D> self(this);
    if (clearContacts) {
        for (const Ref<Collider>& collider : mColliders) {
            collider->clearContacts();
        }
    }
    // Updates come before the broad phase so that contacts describe where the colliders are now,
    // not where they stood before moving.
    for (const Ref<Collider>& collider : stepped) {
        collider->update(timeStep);
    }
    mContactCount = mBroadPhase->test(mContacts);
    // Contacts are handed out before solving, so listeners get the depth as found, not what is
    // left after the push-outs.
    recordContacts();
    solve(iterations);
    applyCorrections(stepped);
}

void Physics3D::recordContacts() {
    Vec3 reversed;
    // Triggers are reported here like any other collider; it is the solver that leaves them out.
    for (int32_t index = 0; index < mContactCount; ++index) {
        const PhysicsContact& contact = mContacts[index];
        if (contact.first->collectContacts) {
            contact.first->addContact(*contact.second, contact.point, contact.normal, contact.depth);
        }
        if (contact.second->collectContacts) {
            // The stored normal pushes `first` out of `second`, so the other side needs it turned
            // round: a floor under a body that gets (0, 1, 0) records (0, -1, 0).
            contact.second->addContact(*contact.first, contact.point, reversed.scale(contact.normal, -1),
                                       contact.depth);
        }
    }
}

// Goes over the contacts in order, each one seeing the velocities and corrections already changed
// by those before it. More passes let the effect of one contact spread to its neighbours, as in a
// stack.
void Physics3D::solve(int32_t iterations) {
    const double allowed = allowedOverlap();
    Vec3 relative;
    Vec3 tangent;
    Vec3 change;
    for (int32_t pass = 0; pass < iterations; ++pass) {
        for (int32_t index = 0; index < mContactCount; ++index) {
            const PhysicsContact& contact = mContacts[index];
            Collider& first = *contact.first;
            Collider& second = *contact.second;
            if (first.isTrigger || second.isTrigger) {
                continue;
            }
            const double firstWeight = first.inverseMass();
            const double secondWeight = second.inverseMass();
            const double weight = firstWeight + secondWeight;
            // Neither side can be moved, and dividing by the summed weight below would fail.
            if (weight == 0) {
                continue;
            }
            const Vec3& normal = contact.normal;
            // What is left of the overlap after the push-outs of earlier contacts and passes.
            const double left = contact.depth - relative.sub(first.correction, second.correction).dot(normal);
            if (left > allowed) {
                // The push is split by inverse mass. With depth 0.125, 0.025 allowed and weights 1
                // and 1, `push` is 0.05; each side moves 0.05 apart, leaving 0.025 for the next
                // pass, which is tolerated.
                const double push = (left - allowed) / weight;
                first.correction.addEqual(change.scale(normal, push * firstWeight));
                second.correction.subEqual(change.scale(normal, push * secondWeight));
            }
            const double approach = relative.sub(first.linearVelocity, second.linearVelocity).dot(normal);
            // The pair is already separating or at rest along the normal. An impulse here would
            // pull them together, and friction, which is limited by that impulse, would be
            // nothing.
            if (approach >= 0) {
                continue;
            }
            const double bounce = std::max(first.restitution, second.restitution);
            // With an approach of -4, a bounce of 0.5 and weights 1 and 0, the impulse is 6, and
            // the first body leaves at +2 along the normal.
            const double normalImpulse = -(1 + bounce) * approach / weight;
            first.linearVelocity.addEqual(change.scale(normal, normalImpulse * firstWeight));
            second.linearVelocity.subEqual(change.scale(normal, normalImpulse * secondWeight));
            // Friction takes tangential speed away, up to its share of the normal impulse.
            const double grip = std::sqrt(std::max(0.0, first.friction) * std::max(0.0, second.friction));
            relative.sub(first.linearVelocity, second.linearVelocity);
            // Subtracting the part along the normal from the relative velocity leaves only the
            // sliding part. It is measured again because the normal impulse has just changed both
            // velocities.
            tangent.scale(normal, relative.dot(normal));
            tangent.sub(relative, tangent);
            const double slide = tangent.length();
            if (grip == 0 || slide == 0) {
                continue;
            }
            // `slide / weight` is the impulse that stops the sliding exactly, so friction can
            // never reverse it. With slide 2, weight 1, grip 0.5 and normal impulse 6, the limit
            // is 3 and the smaller 2 ends the slide.
            const double frictionImpulse = std::min(slide / weight, grip * normalImpulse);
            tangent.scaleEqual(frictionImpulse / slide);
            first.linearVelocity.subEqual(change.scale(tangent, firstWeight));
            second.linearVelocity.addEqual(change.scale(tangent, secondWeight));
        }
    }
}

void Physics3D::applyCorrections(const std::vector<Ref<Collider>>& stepped) {
    Vec3 nodePosition;
    for (const Ref<Collider>& collider : stepped) {
        if (collider->isStatic || !collider->rigidBody) {
            continue;
        }
        collider->moveBy(collider->correction);
        // The solver adds to this and measures the remaining overlap against it, so a push left
        // here would be applied again in the next step.
        collider->correction.init();
        if (Ref<Pivot3D> attached = collider->node.lock()) {
            // The collider sits at the node's position plus `offset`; taking the offset off again
            // gives the node's place.
            nodePosition.sub(collider->position, collider->offset);
            attached->setPosition(nodePosition.x, nodePosition.y, nodePosition.z, false);
        }
    }
}

bool Physics3D::rayCast(const Vec3& origin, const Vec3& direction, double maxDistance, RayHit& hit, uint32_t groups,
                        bool withTriggers, bool sightLine) const {
    Vec3 unit;
    // With a unit direction the distances below are in world units, whatever length the caller
    // passed, and `maxDistance` can be compared directly.
    unit.normalize(direction);
    if (unit.length() == 0) {
        return false;
    }
    bool found = false;
    double distance = 0;
    Vec3 normal;
    for (const Ref<Collider>& collider : mColliders) {
        if (!collider->enabled || (collider->groups & groups) == 0 || (collider->isTrigger && !withTriggers) ||
            (sightLine && !collider->blocksSight)) {
            continue;
        }
        if (!RayIntoCollider(origin, unit, *collider, distance, normal) || distance > maxDistance) {
            continue;
        }
        // Strictly nearer wins, so of two colliders at the same distance the one added first is
        // kept. When nothing is met, `hit` stays as the caller left it.
        if (!found || distance < hit.distance) {
            found = true;
            hit.collider = collider;
            hit.distance = distance;
            hit.normal = normal;
            hit.point.scale(unit, distance).addEqual(origin);
        }
    }
    return found;
}

const CollisionTests& Physics3D::collisionTests() const {
    return CollisionTests::Standard();
}

void Physics3D::dispose() {
    // Walks a copy because each removal erases from `mColliders`, which would invalidate both the
    // iteration and the reference passed along.
    for (const Ref<Collider>& collider : std::vector<Ref<Collider>>(mColliders)) {
        removeCollider(collider);
    }
    mContactCount = 0;
}

}  // namespace tl
