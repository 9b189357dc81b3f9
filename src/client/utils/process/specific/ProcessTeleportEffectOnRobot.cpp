/*
 * Spawns the particle and starts the sound at the robot's position, then finishes without waiting
 * for either to end. The process holds the robot strongly, so the object still exists when the
 * step's turn comes.
 */
#include "client/utils/process/specific/ProcessTeleportEffectOnRobot.h"

#include <utility>

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/managers/particles/ParticleManager.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/managers/sound/SoundConfig.h"

namespace tl {
ProcessTeleportEffectOnRobot::ProcessTeleportEffectOnRobot(Ref<RobotAvatar> robot) : mRobot(std::move(robot)) {}

void ProcessTeleportEffectOnRobot::onExecute() {
    // Without a robot the effect is skipped, but the step still finishes and the queue moves on.
    if (Ref<RobotAvatar> robot = mRobot) {
        const Vec3 spawnAt = robot->position();
        ParticleManager::GetInstance()->SpawnParticleAt(spawnAt.x, spawnAt.y, spawnAt.z, SPAWN_EFFECT_PARTICLE, true);
        const Vec3 at = robot->position();
        Sound3DHandler::GetInstance()->Play(SoundConfig::SPAWN_EFFECT_IN(), false, at.x, at.y, at.z,
                                            Sound3DHandler::DEFAULT_OBJECT_RADIUS);
    }
    Finish();
}

}  // namespace tl
