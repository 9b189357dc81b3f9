#pragma once

#include "client/game/components/rosters/GameRemoteRobotController.h"

namespace tl {

/// The robots of the players building together in a world: named, unarmed, and never shot at.
class ArenaCreatorRemoteRobotController final : public GameRemoteRobotController {
public:
    using GameRemoteRobotController::GameRemoteRobotController;

    bool useNameTags() const override { return true; }
    bool weaponEnabled() const override { return false; }

protected:
    void OnAddBaseBehaviors(const Ref<RobotAvatar>& robot) override;
};

}  // namespace tl
