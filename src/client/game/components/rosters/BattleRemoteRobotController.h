#pragma once

#include "client/game/components/rosters/GameRemoteRobotController.h"

namespace tl {

class BattleScene;

/// The roster of the online battle: every robot smokes when its health runs low, carries its weapon and, where
/// the mode allows powers, its passive skills once its chassis has loaded; another player's robot shows a battle
/// name tag with its health instead of the social one, and a click on a robot opens nothing.
class BattleRemoteRobotController final : public GameRemoteRobotController {
public:
    explicit BattleRemoteRobotController(const Ref<BattleScene>& scene);

    bool useNameTags() const override { return false; }
    bool openProfileAtClick() const override { return false; }
    bool weaponEnabled() const override { return true; }

    /// The battle name tag over a robot, kept in the scene's name-tag table under its participant id, replacing an
    /// earlier one of the same id.
    static void AddBattleNameTag(GameScene& owner, const Ref<RobotAvatar>& robot);

protected:
    void OnAddBaseBehaviors(const Ref<RobotAvatar>& robot) override;
    void OnUserAdded(const Ref<RobotAvatar>& robot) override;
    void OnRobotChassisLoaded(const Ref<GameObject>& gameObject) override;

private:
    bool powersAllowed() const;
};

}  // namespace tl
