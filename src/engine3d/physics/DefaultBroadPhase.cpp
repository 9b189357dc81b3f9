/*
 * Finds the pairs of colliders that may touch by sweeping along x, and hands them to the
 * narrow-phase tests. Static and moving colliders are kept in separate lists, and static ones are
 * never tested against each other. Each call of test() sorts both lists by their left bound and
 * measures the widest static collider, which the search in testAgainstStatic() depends on.
 */
#include "engine3d/physics/DefaultBroadPhase.h"

#include <algorithm>

#include "base/math/Vec3.h"
#include "engine3d/Collider.h"
#include "engine3d/physics/CollisionTests.h"

namespace tl {

// The list is chosen once, here; a later change of isStatic does not move the collider.
bool DefaultBroadPhase::addCollider(const Ref<Collider>& collider) {
    (collider->isStatic ? mStatic : mMoving).push_back(collider);
    return true;
}

bool DefaultBroadPhase::removeCollider(const Ref<Collider>& collider) {
    // Both lists are searched, so removal does not depend on the present value of isStatic.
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
    sortAlongX(mStatic);
    sortAlongX(mMoving);
    mWidestStatic = 0;
    for (const Ref<Collider>& fixed : mStatic) {
        mWidestStatic = std::max(mWidestStatic, fixed->boundsMax.x - fixed->boundsMin.x);
    }
    int32_t count = 0;
    for (size_t index = 0; index < mMoving.size(); ++index) {
        Collider& moving = *mMoving[index];
        if (moving.sleeping || !moving.enabled) {
            continue;
        }
        count = testAgainstStatic(moving, tests, contacts, count);
        for (size_t later = index + 1; later < mMoving.size(); ++later) {
            Collider& other = *mMoving[later];
            // The list is sorted, so everything further on starts beyond the right bound too.
            if (other.boundsMin.x > moving.boundsMax.x) {
                break;
            }
            if (mayTouch(moving, other)) {
                count = tests.run(moving, other, contacts, count);
            }
        }
    }
    return count;
}

int32_t DefaultBroadPhase::testAgainstStatic(Collider& moving, const CollisionTests& tests,
                                             std::vector<PhysicsContact>& contacts, int32_t count) const {
    // No static collider that starts further left than the widest one's width can reach the moving one.
    const double reach = moving.boundsMin.x - mWidestStatic;
    // With a widest static of 10 and a left bound of 50, the search starts at 40: a collider
    // starting at 39 ends by 49.
    auto first = std::lower_bound(mStatic.begin(), mStatic.end(), reach,
                                  [](const Ref<Collider>& fixed, double x) { return fixed->boundsMin.x < x; });
    for (auto it = first; it != mStatic.end() && (*it)->boundsMin.x <= moving.boundsMax.x; ++it) {
        if (mayTouch(moving, **it)) {
            count = tests.run(moving, **it, contacts, count);
        }
    }
    return count;
}

// An insertion sort, nearly linear when the order has hardly changed since the last call.
void DefaultBroadPhase::sortAlongX(std::vector<Ref<Collider>>& list) {
    for (size_t index = 1; index < list.size(); ++index) {
        for (size_t at = index; at > 0 && list[at]->boundsMin.x < list[at - 1]->boundsMin.x; --at) {
            std::swap(list[at], list[at - 1]);
        }
    }
}

void DefaultBroadPhase::awake(const Vec3& position, double radius) {
    const double reach = radius * radius;
    for (const Ref<Collider>& collider : mMoving) {
        Vec3 away;
        // Compares squared distances to the collider's position, not to its surface.
        if (away.sub(collider->position, position).dot(away) <= reach) {
            collider->sleeping = false;
        }
    }
}

void DefaultBroadPhase::setCollisionTests(const CollisionTests& tests) {
    // Only the address is kept, so the table must outlive its use here.
    mTests = &tests;
}

bool DefaultBroadPhase::mayTouch(const Collider& moving, const Collider& other) const {
    // Groups are bit masks: 3 and 4 share no bit and never meet.
    return other.enabled && (moving.groups & other.groups) != 0 && moving.boundsOverlap(other);
}

}  // namespace tl
