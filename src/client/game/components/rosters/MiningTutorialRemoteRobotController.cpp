/*
 * Both ways to hand out a bot end in CreateMiningBot, so a robot that already has one gets it
 * back, and a missing scene, robot or game mode data gives null.
 */
#include "client/game/components/rosters/MiningTutorialRemoteRobotController.h"

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/scenes/mining/MiningScene.h"

namespace tl {

Ref<MiningBot> MiningTutorialRemoteRobotController::SpawnTutorialBot() {
    const Ref<MiningScene> scene = MiningScene::current();
    return scene ? CreateMiningBot(scene->pMainUserRobot) : nullptr;
}

Ref<MiningBot> MiningTutorialRemoteRobotController::SpawnTutorialBotOnRobot(const Ref<RobotAvatar>& robot) {
    return CreateMiningBot(robot);
}

}  // namespace tl
