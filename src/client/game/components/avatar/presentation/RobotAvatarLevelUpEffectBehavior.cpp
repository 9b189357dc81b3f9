/*
 * Starts a burst of particles and a sound on the robot when it is added, then adds up the frame
 * times and removes itself once they reach 2000 ms. The count does not ask whether the particles
 * or the sound have ended.
 */
#include "client/game/components/avatar/presentation/RobotAvatarLevelUpEffectBehavior.h"

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/managers/particles/ParticleManager.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/managers/sound/SoundConfig.h"

namespace tl {

RobotAvatarLevelUpEffectBehavior::RobotAvatarLevelUpEffectBehavior()
    : Behavior(BehaviorType::BEHAVIOR_LEVEL_UP_EFFECT) {}

void RobotAvatarLevelUpEffectBehavior::OnInitialize() {
    const Ref<RobotAvatar> robot = As<RobotAvatar>(gameObject());
    // With no robot nothing is started, but OnUpdate still counts and removes the behaviour.
    if (!robot) {
        return;
    }
    mStars = ParticleManager::GetInstance()->SpawnParticleOn(robot, PARTICLE, true);
    Sound3DHandler::GetInstance()->PlayOn(SoundConfig::LEVEL_UP_IN_BATTLE(), false, robot, SOUND_RADIUS);
}

void RobotAvatarLevelUpEffectBehavior::OnUpdate(double /*time*/, double deltaTime) {
    mElapsed += deltaTime;
    if (mElapsed >= DURATION) {
        RemoveMe();
    }
}

void RobotAvatarLevelUpEffectBehavior::OnDispose() {
    // The stars end by themselves; a robot that leaves first takes them with it.
    mStars = nullptr;
}

}  // namespace tl
