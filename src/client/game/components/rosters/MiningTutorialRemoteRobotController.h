#pragma once

#include "client/game/components/rosters/MiningRemoteRobotController.h"

namespace tl {

/// The mining training's roster: no bot comes with a player, the training's script hands them out, and the own
/// robot tells no room where it is.
class MiningTutorialRemoteRobotController final : public MiningRemoteRobotController {
public:
    using MiningRemoteRobotController::MiningRemoteRobotController;

    bool AutoCreateMiningBot() const override { return false; }
    bool isServerRelated() const override { return false; }

    /// Makes the own robot's bot, or gives back the one it has.
    Ref<MiningBot> SpawnTutorialBot();
    /// Makes a bot for another robot of the training, as the guide's.
    Ref<MiningBot> SpawnTutorialBotOnRobot(const Ref<RobotAvatar>& robot);
};

}  // namespace tl
