/*
 * Runs two timed power-up effects on a robot. Both behaviors count their remaining milliseconds
 * down in OnUpdate and remove themselves once none are left. The speed boost acts through a
 * movement multiplier, set at the start and taken off on disposal, while the health boost adds a
 * little to the robot's game mode record on each frame. CopyFrom hands the values of a newer
 * power-up to the running one.
 */
#include "client/game/components/avatar/behaviors/RobotAvatarPowerUpBoostBehaviors.h"

#include <algorithm>

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/RobotBehaviorSupport.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/online/models/room/GameModeUserData.h"

namespace tl {

using namespace robotbehavior;

namespace {

constexpr double MS_PER_SECOND = 1000;

}  // namespace

RobotAvatarSpeedBoostBehavior::RobotAvatarSpeedBoostBehavior(double multiplier, double durationMs)
    : RenewableBehavior(BehaviorType::BEHAVIOR_SPEED_BOOST), mMultiplier(multiplier), mRemainingMs(durationMs) {}

void RobotAvatarSpeedBoostBehavior::CopyFrom(const Ref<Behavior>& behavior) {
    if (const auto newer = As<RobotAvatarSpeedBoostBehavior>(behavior)) {
        // The time left is replaced, not added up. The multiplier stays as OnInitialize handed it
        // to the movement data.
        mRemainingMs = newer->mRemainingMs;
    }
}

void RobotAvatarSpeedBoostBehavior::OnInitialize() {
    if (const Ref<RobotAvatar> robot = RobotOf(*this)) {
        robot->pMovementData.SetMovementMultiplier(RobotAvatarMovementData::MULTIPLIER_SPEED_POWER_UP, mMultiplier);
    }
}

void RobotAvatarSpeedBoostBehavior::OnUpdate(double, double deltaTime) {
    mRemainingMs -= deltaTime;
    if (mRemainingMs <= 0) {
        RemoveMe();
    }
}

void RobotAvatarSpeedBoostBehavior::OnDispose() {
    if (const Ref<RobotAvatar> robot = RobotOf(*this)) {
        robot->pMovementData.RemoveMovementMultiplier(RobotAvatarMovementData::MULTIPLIER_SPEED_POWER_UP);
    }
}

RobotAvatarHealthBoostBehavior::RobotAvatarHealthBoostBehavior(double healthPerSecond, double durationMs)
    : RenewableBehavior(BehaviorType::BEHAVIOR_HEALTH_BOOST), mHealthPerSecond(healthPerSecond),
      mRemainingMs(durationMs) {}

void RobotAvatarHealthBoostBehavior::CopyFrom(const Ref<Behavior>& behavior) {
    if (const auto newer = As<RobotAvatarHealthBoostBehavior>(behavior)) {
        mRemainingMs = newer->mRemainingMs;
        mHealthPerSecond = newer->mHealthPerSecond;
    }
}

void RobotAvatarHealthBoostBehavior::OnUpdate(double, double deltaTime) {
    const Ref<RobotAvatar> robot = RobotOf(*this);
    // The last frame heals for the time left alone: with 10 ms remaining and a 16 ms frame, 10 ms
    // count.
    const double frame = std::min(deltaTime, mRemainingMs);
    mRemainingMs -= deltaTime;
    if (robot && robot->pGameModeData) {
        GameModeUserData& record = *robot->pGameModeData;
        // A dead robot is not healed.
        if (record.Health > 0) {
            // At 50 health a second, a 100 ms frame adds 5, so 98 of 100 becomes 100, not 103.
            record.Health = std::min(record.MaxHealth, record.Health + mHealthPerSecond * frame / MS_PER_SECOND);
        }
    }
    if (mRemainingMs <= 0) {
        RemoveMe();
    }
}

}  // namespace tl
