#pragma once

#include "client/game/components/rosters/GameRemoteRobotController.h"

namespace tl {

/// The roster of the VIP lobby: other players' robots carry name tags and speech bubbles and no weapons, and
/// tapping one opens its player's profile.
class VipLobbyRemoteRobotController final : public GameRemoteRobotController {
public:
    using GameRemoteRobotController::GameRemoteRobotController;

    bool useNameTags() const override { return true; }
    bool openProfileAtClick() const override { return true; }
    bool weaponEnabled() const override { return false; }
};

}  // namespace tl
