/*
 * Starting and renewing the cheer both play the sound and spawn the stars through cheer(), while
 * OnUpdate turns one countdown into a scale written to the robot each frame. When the countdown
 * reaches zero the behaviour asks to be removed, and OnDispose takes the scale off again.
 */
#include "client/game/components/avatar/presentation/RobotAvatarCheerBehavior.h"

#include <cmath>
#include <numbers>

#include "base/Log.h"
#include "base/Numbers.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/meshes/CustomPivot3D.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/managers/particles/ParticleManager.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/managers/sound/SoundConfig.h"

namespace tl {

RobotAvatarCheerBehavior::RobotAvatarCheerBehavior() : RenewableBehavior(BehaviorType::BEHAVIOR_CHEER) {}

void RobotAvatarCheerBehavior::OnInitialize() {
    cheer();
}

// Refilling the countdown also sets the bounce back to its start, since OnUpdate derives the phase
// from the time left. The behaviour passed in is not read.
void RobotAvatarCheerBehavior::CopyFrom(const Ref<Behavior>&) {
    mRemaining = CHEER_MS;
    cheer();
}

void RobotAvatarCheerBehavior::cheer() {
    const auto robot = As<RobotAvatar>(gameObject());
    if (!robot) {
        return;
    }
    LogInfo("the own robot cheers");
    const Ref<SoundConfig> sound =
        SoundConfig::GetFrom(CHEER_SOUND, CHEER_SOUND_PRIORITY, CHEER_SOUND_INSTANCES, SoundConfig::GROUP_SOUND);
    Sound3DHandler::GetInstance()->PlayOn(sound, false, robot);
    if (robot->pToolTipPivot) {
        ParticleManager::GetInstance()->SpawnParticleOn(robot->pToolTipPivot, STARS_PARTICLE, true);
    }
}

void RobotAvatarCheerBehavior::OnUpdate(double, double deltaTime) {
    mRemaining = ToInt32(mRemaining - deltaTime);
    const auto robot = As<RobotAvatar>(gameObject());
    if (!robot) {
        return;
    }
    if (mRemaining <= 0) {
        RemoveMe();
        return;
    }
    // Each bounce stretches up and then squashes a little, keeping the robot's volume roughly.
    const double share = 1.0 - static_cast<double>(mRemaining) / CHEER_MS;
    // With 1650 ms left, share is 1/12 and the wave is 1: stretch 1.25, across about 0.894. With
    // 1350 ms left the wave is -1: stretch 0.75, across about 1.155.
    const double wave = std::sin(share * BOUNCES * 2 * std::numbers::pi);
    const double stretch = 1 + STRETCH * wave;
    const double across = 1 / std::sqrt(stretch);
    robot->pScaleData.ChangeDynamicScale(RobotAvatarScaleData::DYNAMIC_DANCE, across, stretch, across);
}

void RobotAvatarCheerBehavior::OnDispose() {
    if (const auto robot = As<RobotAvatar>(gameObject())) {
        // Done here and not at the end of the countdown, so a cheer cut short does not leave its
        // last stretch behind.
        robot->pScaleData.RemoveDynamicScale(RobotAvatarScaleData::DYNAMIC_DANCE);
    }
}

}  // namespace tl
