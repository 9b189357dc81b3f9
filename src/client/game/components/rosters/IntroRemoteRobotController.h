#pragma once

#include "client/game/components/rosters/GameRemoteRobotController.h"

namespace tl {

/// The roster of the introduction, which runs against no server: the own robot respawns at the last checkpoint and
/// is sent back there by harmful blocks; robots carry no weapons and no name tags, speak in bubbles, open no profile
/// when tapped and send no positions.
class IntroRemoteRobotController final : public GameRemoteRobotController {
public:
    using GameRemoteRobotController::GameRemoteRobotController;

    int32_t respawnPolicy() const override { return RESPAWN_CHECKPOINT; }
    bool useNameTags() const override { return false; }
    bool openProfileAtClick() const override { return false; }
    bool weaponEnabled() const override { return false; }
    bool isServerRelated() const override { return false; }

protected:
    /// The play scenes' behaviours, and for the own robot the harmful blocks' way back to its checkpoint.
    void OnAddBaseBehaviors(const Ref<RobotAvatar>& robot) override;
};

}  // namespace tl
