#pragma once

#include "client/game/components/rosters/GameRemoteRobotController.h"

namespace tl {

/// The roster of the social scenes: other players' robots carry name tags and speech bubbles, carry no weapons and
/// open their player's profile when tapped.
class LobbyRemoteRobotController final : public GameRemoteRobotController {
public:
    using GameRemoteRobotController::GameRemoteRobotController;

    bool useNameTags() const override { return true; }
    bool openProfileAtClick() const override { return true; }
    bool weaponEnabled() const override { return false; }
};

}  // namespace tl
