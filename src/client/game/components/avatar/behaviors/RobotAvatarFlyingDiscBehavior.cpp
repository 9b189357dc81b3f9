/*
 * Adds sounds to the base disc behaviour: one when the disc appears, and one at each jump of the
 * own robot.
 */
#include "client/game/components/avatar/behaviors/RobotAvatarFlyingDiscBehavior.h"

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/managers/sound/SoundConfig.h"

namespace tl {

// The second argument is 2 - 1.3 = 0.7: with its origin at that height, the model's top stands at
// 2.
RobotAvatarFlyingDiscBehavior::RobotAvatarFlyingDiscBehavior(bool isOwn)
    : RobotAvatarFlyingBaseBehavior(MODEL, DISC_TOP - MODEL_TOP), mIsOwn(isOwn) {}

void RobotAvatarFlyingDiscBehavior::OnInitialize() {
    RobotAvatarFlyingBaseBehavior::OnInitialize();
    if (const auto robot = As<RobotAvatar>(gameObject())) {
        Sound3DHandler::GetInstance()->PlayOn(SoundConfig::VIP_FLYING_SPAWN(), false, robot);
    }
}

void RobotAvatarFlyingDiscBehavior::OnUpdate(double time, double deltaTime) {
    RobotAvatarFlyingBaseBehavior::OnUpdate(time, deltaTime);
    // For another player's robot this stays null, so its disc turns without thrust sounds and its
    // count remains 0.
    const auto robot = mIsOwn ? As<RobotAvatar>(gameObject()) : nullptr;
    if (robot && robot->pMovementData.pJumpedThisFrame) {
        ++mThrusts;
        Sound3DHandler::GetInstance()->PlayOn(SoundConfig::VIP_DISC_THRUST(), false, robot);
    }
}

}  // namespace tl
