/*
 * Keeps one bubbling sound at the lava's height, directly above or below the robot, while the
 * robot is near enough to the lava. Each update either stops the sound or starts it if needed and
 * moves it along.
 */
#include "client/game/components/avatar/behaviors/mining/RobotAvatarMiningLavaSoundBehavior.h"

#include <utility>

#include "base/math/Vec3.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/objects/GameObject.h"
#include "client/game/scenes/mining/LavaSurgeHandler.h"
#include "client/game/scenes/mining/MiningScene.h"
#include "client/managers/sound/Sound3D.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/managers/sound/SoundConfig.h"

namespace tl {

RobotAvatarMiningLavaSoundBehavior::RobotAvatarMiningLavaSoundBehavior() : Behavior(BehaviorType::MINING_LAVA_SOUND) {}

bool RobotAvatarMiningLavaSoundBehavior::HearsLava(double robotY, double lavaY, bool hearing) {
    // Only height counts. A robot below the lava's surface gives a negative value, which passes
    // any limit that is not negative.
    const double above = robotY - lavaY;
    // Separate limits for starting and for continuing let the sound hold steady when the robot
    // hovers around the hearing distance.
    return above <= (hearing ? SILENCE_DISTANCE : HEARING_DISTANCE);
}

void RobotAvatarMiningLavaSoundBehavior::OnUpdate(double /*time*/, double /*deltaTime*/) {
    const Ref<MiningScene> scene = MiningScene::current();
    const Ref<GameObject> robot = gameObject();
    if (!scene || !scene->pLavaHandler || !robot) {
        stop();
        return;
    }
    Vec3 at;
    robot->getPosition(at, false);
    const double lavaY = scene->pLavaHandler->pCurrentHeight;
    if (!HearsLava(at.y, lavaY, hearing())) {
        stop();
        return;
    }
    if (!mSound) {
        mSound = Sound3DHandler::GetInstance()->Play(SoundConfig::MINING_LAVA_BUBBLING(), true, at.x, lavaY, at.z,
                                                     HEARING_DISTANCE);
    }
    // Play may have returned null; the next update within range then tries again.
    if (mSound) {
        mSound->pX = at.x;
        mSound->pY = lavaY;
        mSound->pZ = at.z;
    }
}

void RobotAvatarMiningLavaSoundBehavior::stop() {
    // Moving the reference out leaves mSound empty, so repeated stops do nothing and a later
    // update can start a new sound.
    if (Ref<Sound3D> sound = std::move(mSound)) {
        sound->Dispose();
    }
}

void RobotAvatarMiningLavaSoundBehavior::OnDispose() {
    stop();
}

}  // namespace tl
