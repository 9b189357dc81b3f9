/*
 * Reworks the parent's hooks for battles without a room, treating the player's robot and the
 * others differently in each. The others lose two of the behaviours the parent has just added and
 * gain a battle name tag, while the player's robot keeps its full set and gets weapon behaviours
 * once its chassis has loaded. The tags come from the online roster's static helper and leave
 * through the parent's removal.
 */
#include "client/game/components/rosters/BattleTutorialRemoteRobotController.h"

#include <algorithm>

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/rosters/BattleRemoteRobotController.h"
#include "client/game/scenes/game/BattleBaseScene.h"
#include "client/online/models/room/GameModeUserData.h"

namespace tl {

BattleTutorialRemoteRobotController::BattleTutorialRemoteRobotController(const Ref<BattleBaseScene>& scene)
    : GameRemoteRobotController(scene) {}

// Compares identity with the scene's pMainUserRobot, so that must be set before the player's robot
// goes through the hooks; with the scene gone, no robot counts as the player's.
bool BattleTutorialRemoteRobotController::isOwnRobot(const RobotAvatar& robot) const {
    const Ref<GameScene> owner = scene();
    return owner && owner->pMainUserRobot.get() == &robot;
}

void BattleTutorialRemoteRobotController::OnAddBaseBehaviors(const Ref<RobotAvatar>& robot) {
    GameRemoteRobotController::OnAddBaseBehaviors(robot);
    if (isOwnRobot(*robot)) {
        return;
    }
    // No room moves these robots: their own behaviours do, and only the player's robot flashes when hit.
    robot->RemoveBehaviorByType(BehaviorType::BEHAVIOR_INTERPOLATOR);
    robot->RemoveBehaviorByType(BehaviorType::BEHAVIOR_STATUS_COLOR_EFFECT);
}

void BattleTutorialRemoteRobotController::OnUserAdded(const Ref<RobotAvatar>& robot) {
    GameRemoteRobotController::OnUserAdded(robot);
    const Ref<GameScene> owner = scene();
    // AddBattleNameTag reads its key from pGameModeData unchecked, so the record is tested here.
    if (owner && robot->pGameModeData && !isOwnRobot(*robot)) {
        BattleRemoteRobotController::AddBattleNameTag(*owner, robot);
    }
}

void BattleTutorialRemoteRobotController::OnRobotChassisLoaded(const Ref<GameObject>& gameObject) {
    GameRemoteRobotController::OnRobotChassisLoaded(gameObject);
    const Ref<RobotAvatar> robot = As<RobotAvatar>(gameObject);
    if (!robot || disposed() || std::find(pAvatarList.begin(), pAvatarList.end(), robot) == pAvatarList.end()) {
        return;
    }
    // The computer-controlled robots fire from their own behaviours, never from a weapon the player works.
    if (isOwnRobot(*robot)) {
        robot->AddWeaponsBehaviors();
    }
}

}  // namespace tl
