/*
 * Scales one entry of the robot's gravity data for a time: Apply writes the multiplier, each
 * update counts the delay down, and disposal writes 1 back.
 */
#include "client/game/components/avatar/behaviors/RobotAvatarGravityMultiplierBehavior.h"

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/objects/BehaviorType.h"

namespace tl {

RobotAvatarGravityMultiplierBehavior::RobotAvatarGravityMultiplierBehavior(double durationMs)
    : Behavior(BehaviorType::BEHAVIOR_ROBOT_AVATAR_TIMED_GRAVITY_MULTIPLIER), pDelay(durationMs) {}

void RobotAvatarGravityMultiplierBehavior::Apply(double multiplier) {
    mRefreshed = true;
    setMultiplier(multiplier);
}

void RobotAvatarGravityMultiplierBehavior::setMultiplier(double multiplier) {
    if (const Ref<RobotAvatar> robot = As<RobotAvatar>(gameObject())) {
        robot->pGravityData.SetGravityMultiplier(RobotAvatarGravityData::GRAVITY_TYPE_TIMED_MODIFIER, multiplier);
    }
}

void RobotAvatarGravityMultiplierBehavior::OnUpdate(double, double deltaTime) {
    pDelay -= deltaTime;
    const bool refreshed = mRefreshed;
    mRefreshed = false;
    // An Apply since the last update outweighs a spent delay for one update: with 10 ms left and a
    // 16 ms frame, pDelay falls to -6 and the behavior still stays.
    if (pDelay <= 0 && !refreshed) {
        RemoveMe();
    }
}

void RobotAvatarGravityMultiplierBehavior::OnDispose() {
    setMultiplier(1);
}

}  // namespace tl
