#include "client/game/scenes/game/physics/CustomBroadPhase.h"

#include <algorithm>

#include "engine3d/Collider.h"
#include "engine3d/physics/CollisionTests.h"

namespace tl {

namespace {

bool EraseFromBroadPhaseList(std::vector<Ref<Collider>>& list, const Ref<Collider>& collider) {
    auto found = std::find(list.begin(), list.end(), collider);
    if (found == list.end()) {
        return false;
    }
    list.erase(found);
    return true;
}

}  // namespace

bool CustomBroadPhase::addCollider(const Ref<Collider>& collider) {
    (collider->isStatic ? mStatic : mMoving).push_back(collider);
    return true;
}

bool CustomBroadPhase::removeCollider(const Ref<Collider>& collider) {
    // The list its static flag selects first; a collider whose flag changed since it was added is found in the
    // other, rather than left behind to collide after its removal.
    if (EraseFromBroadPhaseList(collider->isStatic ? mStatic : mMoving, collider)) {
        return true;
    }
    return EraseFromBroadPhaseList(collider->isStatic ? mMoving : mStatic, collider);
}

int32_t CustomBroadPhase::test(std::vector<PhysicsContact>& contacts) {
    const CollisionTests& tests = mTests != nullptr ? *mTests : CollisionTests::Standard();
    int32_t count = 0;
    for (const Ref<Collider>& moving : mMoving) {
        if (moving->sleeping) {
            continue;
        }
        for (const Ref<Collider>& fixed : mStatic) {
            if (!fixed->enabled || (moving->groups & fixed->groups) == 0 || !moving->boundsOverlap(*fixed)) {
                continue;
            }
            count = tests.run(*moving, *fixed, contacts, count);
        }
    }
    return count;
}

void CustomBroadPhase::awake(const Vec3& position, double radius) {}

void CustomBroadPhase::setCollisionTests(const CollisionTests& tests) {
    mTests = &tests;
}

}  // namespace tl
