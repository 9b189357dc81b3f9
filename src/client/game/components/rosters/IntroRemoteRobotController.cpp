/*
 * Adds one behaviour to the play scenes' own: the player's own robot is also damaged by voxels,
 * while a robot that has no value object yet is treated as someone else's.
 */
#include "client/game/components/rosters/IntroRemoteRobotController.h"

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/RobotAvatarDamageByVoxelsBehavior.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {

void IntroRemoteRobotController::OnAddBaseBehaviors(const Ref<RobotAvatar>& robot) {
    GameRemoteRobotController::OnAddBaseBehaviors(robot);
    if (robot->pRobotVO && robot->pRobotVO->isOwn()) {
        robot->AddBehavior(New<RobotAvatarDamageByVoxelsBehavior>());
    }
}

}  // namespace tl
