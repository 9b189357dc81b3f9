/*
 * Turns objects to face a target, and fires hooks when the own robot enters or leaves a range. The
 * two look-at behaviours reset the object's activity behaviour on start, then aim in each update
 * at a point from FacingPoint, which takes the target's x and z but a height given by the caller.
 * The range base runs in the late update instead: it compares squared distances and calls
 * OnTrigger or OnUntriggered only when the state changes. Dropped targets and robots turn the
 * updates into no-ops.
 */
#include "client/game/components/objects/common/LookAtBehaviors.h"

#include <limits>
#include <utility>

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/objects/GameObject.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/utils/Utils.h"

namespace tl {
namespace {

/// A target exactly above or below the object would give no direction.
constexpr double SAME_POINT_NUDGE = 0.001;

/// The target's world position at the object's height, nudged off the object's own position.
Vec3& FacingPoint(const Pivot3D& target, const GameObject& object, double height, Vec3& out) {
    target.getPosition(out, false);
    out.y = height;
    // The test is exact and runs after the height was replaced, so a target straight above counts
    // as the same point. It then ends up 0.001 away on both x and z, which leaves a horizontal
    // direction to face.
    if (out.x == object.pPosition.x && out.y == object.pPosition.y && out.z == object.pPosition.z) {
        out.x += SAME_POINT_NUDGE;
        out.z += SAME_POINT_NUDGE;
    }
    return out;
}

void ResetChatActivity(const Ref<GameObject>& object) {
    if (object) {
        object->ResetByType(BehaviorType::BEHAVIOR_ACTIVITY);
    }
}

}  // namespace

LookAtBehavior::LookAtBehavior(Ref<Pivot3D> target)
    : Behavior(BehaviorType::BEHAVIOR_LOOK_AT), mTarget(std::move(target)) {}

void LookAtBehavior::OnInitialize() {
    ResetChatActivity(gameObject());
}

void LookAtBehavior::OnUpdate(double, double) {
    Ref<GameObject> object = gameObject();
    if (!object || !mTarget) {
        return;
    }
    object->getPosition(HELPER_POS_2, true);
    FacingPoint(*mTarget, *object, HELPER_POS_2.y, HELPER_POS);
    const Vec3& from = object->pPosition;
    Utils::KorvaneLookAtFrom(object, from.x, from.y, from.z, HELPER_POS.x, HELPER_POS.y, HELPER_POS.z);
}

void LookAtBehavior::OnDispose() {
    mTarget = nullptr;
}

LookAtBehaviorByDistance::LookAtBehaviorByDistance(Ref<Pivot3D> target, double minDistance)
    : Behavior(BehaviorType::BEHAVIOR_LOOK_AT_BY_DISTANCE), mTarget(std::move(target)), mMinDistance(minDistance) {}

void LookAtBehaviorByDistance::OnInitialize() {
    Ref<GameObject> object = gameObject();
    ResetChatActivity(object);
    if (object) {
        // The first facing waits for the object to be ready; until then only OnUpdate turns it,
        // and only within the distance.
        object->WhenReady(Bind(this, &LookAtBehaviorByDistance::onReady));
    }
}

void LookAtBehaviorByDistance::onReady(const Ref<GameObject>&) {
    // The ready callback may arrive after this behaviour was disposed, and must not turn the
    // object then.
    if (!mDisposed) {
        Force();
    }
}

void LookAtBehaviorByDistance::Force() {
    Ref<GameObject> object = gameObject();
    if (!object || !mTarget) {
        return;
    }
    object->getPosition(HELPER_POS_2, true);
    FacingPoint(*mTarget, *object, HELPER_POS_2.y, HELPER_POS);
    object->lookAt(HELPER_POS.x, HELPER_POS.y, HELPER_POS.z);
}

void LookAtBehaviorByDistance::OnUpdate(double, double) {
    Ref<GameObject> object = gameObject();
    if (!object || !mTarget) {
        return;
    }
    const Vec3& at = object->pPosition;
    FacingPoint(*mTarget, *object, at.y, HELPER_POS);
    const double dx = HELPER_POS.x - at.x;
    const double dz = HELPER_POS.z - at.z;
    // mMinDistance is compared with the squared distance and is not squared here: 100 triggers
    // within 10 units. Height plays no part, and exactly 10 units away is still outside.
    mTriggered = dx * dx + dz * dz < mMinDistance;
    if (mTriggered) {
        object->lookAt(HELPER_POS.x, HELPER_POS.y, HELPER_POS.z, Vec3(0, 1, 0), TURN_BLEND);
    }
}

void LookAtBehaviorByDistance::OnDispose() {
    mTarget = nullptr;
    mTriggered = false;
}

DistanceBasedObjectBehavior::DistanceBasedObjectBehavior(int32_t type)
    : Behavior(type), mRangeSquared(std::numeric_limits<double>::quiet_NaN()) {}

void DistanceBasedObjectBehavior::setRange(double range) {
    // Squared once here so that the late update needs no square root. A range of 5 stores 25, and
    // a robot offset by (3, 0, 4) is just within it.
    mRangeSquared = range * range;
}

void DistanceBasedObjectBehavior::OnLateInitialize() {
    if (Ref<GameScene> scene = GameScene::current()) {
        mRobot = scene->pMainUserRobot;
    }
}

void DistanceBasedObjectBehavior::OnLateUpdate(double, double) {
    Ref<RobotAvatar> robot = mRobot.lock();
    Ref<GameObject> object = gameObject();
    if (!robot || !object) {
        return;
    }
    const Vec3& a = robot->pPosition;
    const Vec3& b = object->pPosition;
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    const double dz = a.z - b.z;
    // An unset range is NaN, which no distance is within.
    const bool within = dx * dx + dy * dy + dz * dz <= mRangeSquared;
    if (within && !mTriggered && mReady) {
        // Set before the hook runs, so triggered() already gives the new state inside it. A change
        // that comes while mReady is false is made up for in the first late update after it turns
        // true, if it still holds.
        mTriggered = true;
        OnTrigger();
    } else if (!within && mTriggered && mReady) {
        mTriggered = false;
        OnUntriggered();
    }
}

void DistanceBasedObjectBehavior::OnDispose() {
    mRobot = nullptr;
}

}  // namespace tl
