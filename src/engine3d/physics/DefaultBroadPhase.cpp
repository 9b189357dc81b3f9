#include "engine3d/physics/DefaultBroadPhase.h"

#include <algorithm>

#include "base/math/Vec3.h"
#include "engine3d/Collider.h"
#include "engine3d/physics/CollisionTests.h"

namespace tl {

bool DefaultBroadPhase::addCollider(const Ref<Collider>& collider) {
    (collider->isStatic ? mStatic : mMoving).push_back(collider);
    return true;
}

bool DefaultBroadPhase::removeCollider(const Ref<Collider>& collider) {
    for (auto* list : {&mStatic, &mMoving}) {
        auto found = std::find(list->begin(), list->end(), collider);
        if (found != list->end()) {
            list->erase(found);
            return true;
        }
    }
    return false;
}

int32_t DefaultBroadPhase::test(std::vector<PhysicsContact>& contacts) {
    const CollisionTests& tests = mTests != nullptr ? *mTests : CollisionTests::Standard();
    int32_t count = 0;
    for (size_t index = 0; index < mMoving.size(); ++index) {
        Collider& moving = *mMoving[index];
        if (moving.sleeping || !moving.enabled) {
            continue;
        }
        for (const Ref<Collider>& other : mStatic) {
            if (mayTouch(moving, *other)) {
                count = tests.run(moving, *other, contacts, count);
            }
        }
        for (size_t later = index + 1; later < mMoving.size(); ++later) {
            if (mayTouch(moving, *mMoving[later])) {
                count = tests.run(moving, *mMoving[later], contacts, count);
            }
        }
    }
    return count;
}

void DefaultBroadPhase::awake(const Vec3& position, double radius) {
    const double reach = radius * radius;
    for (const Ref<Collider>& collider : mMoving) {
        Vec3 away;
        if (away.sub(collider->position, position).dot(away) <= reach) {
            collider->sleeping = false;
        }
    }
}

void DefaultBroadPhase::setCollisionTests(const CollisionTests& tests) {
    mTests = &tests;
}

bool DefaultBroadPhase::mayTouch(const Collider& moving, const Collider& other) const {
    return other.enabled && (moving.groups & other.groups) != 0 && moving.boundsOverlap(other);
}

}  // namespace tl
