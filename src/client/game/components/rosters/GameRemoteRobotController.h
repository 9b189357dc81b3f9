#pragma once

#include "client/game/components/rosters/BaseRemoteRobotController.h"

namespace tl {

class GameScene;
class Pivot3D;
class UserNameTagTooltip;

/// The roster of the 3D play scenes: which behaviours the own robot and the other robots get, their attachment to
/// the scene's 3D view, and the players' name tags.
class GameRemoteRobotController : public BaseRemoteRobotController {
public:
    explicit GameRemoteRobotController(const Ref<GameScene>& scene);

    void Dispose() override;

protected:
    void OnAddBaseBehaviors(const Ref<RobotAvatar>& robot) override;
    void OnUserAdded(const Ref<RobotAvatar>& robot) override;
    void OnUserRemoved(const Ref<RobotAvatar>& robot) override;

    Ref<GameScene> scene() const;
    /// The name tag over another player's robot; `showFlag` is the game mode's flag display.
    virtual Ref<UserNameTagTooltip> CreateUserNameTooltip(const Ref<Pivot3D>& pivot, bool showFlag);

private:
    void addOwnRobotBehaviors(const Ref<RobotAvatar>& robot);
    void addOtherRobotBehaviors(const Ref<RobotAvatar>& robot);
    void addSharedBehaviors(const Ref<RobotAvatar>& robot);
    /// The player's name tag over another player's robot, replacing an earlier one of the same user.
    void addNameTag(GameScene& owner, const Ref<RobotAvatar>& robot);

    Weak<GameScene> mScene;
};

}  // namespace tl
