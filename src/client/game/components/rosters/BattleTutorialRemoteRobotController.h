#pragma once

#include "client/game/components/rosters/GameRemoteRobotController.h"

namespace tl {

class BattleBaseScene;

/// The roster of the offline battles, the battle training and the horde: the robots other than the player's are
/// computer-controlled and move by their own behaviours, not by a room's positions; each carries a battle name tag
/// with its health; only the player's robot flashes when hit and carries a weapon that the player fires; nothing is
/// sent to a server and a tap opens no profile.
class BattleTutorialRemoteRobotController final : public GameRemoteRobotController {
public:
    explicit BattleTutorialRemoteRobotController(const Ref<BattleBaseScene>& scene);

    bool useNameTags() const override { return false; }
    bool openProfileAtClick() const override { return false; }
    bool weaponEnabled() const override { return true; }
    bool isServerRelated() const override { return false; }

protected:
    void OnAddBaseBehaviors(const Ref<RobotAvatar>& robot) override;
    void OnUserAdded(const Ref<RobotAvatar>& robot) override;
    void OnRobotChassisLoaded(const Ref<GameObject>& gameObject) override;

private:
    bool isOwnRobot(const RobotAvatar& robot) const;
};

}  // namespace tl
