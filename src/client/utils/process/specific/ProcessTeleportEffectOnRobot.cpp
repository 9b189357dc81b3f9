#include "client/utils/process/specific/ProcessTeleportEffectOnRobot.h"

#include <utility>

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/managers/particles/ParticleManager.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/managers/sound/SoundConfig.h"

namespace tl {
ProcessTeleportEffectOnRobot::ProcessTeleportEffectOnRobot(Ref<RobotAvatar> robot) : mRobot(std::move(robot)) {}

void ProcessTeleportEffectOnRobot::onExecute() {
    if (Ref<RobotAvatar> robot = mRobot) {
        ParticleManager::GetInstance()->SpawnEffect(SPAWN_EFFECT_PARTICLE, robot->position());
        Sound3DHandler::GetInstance()->PlaySound(SoundConfig::SPAWN_EFFECT_IN(), robot);
    }
    Finish();
}

}  // namespace tl
