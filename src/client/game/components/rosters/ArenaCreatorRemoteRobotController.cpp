#include "client/game/components/rosters/ArenaCreatorRemoteRobotController.h"

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/RobotAvatarChunkChangedBehavior.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {

void ArenaCreatorRemoteRobotController::OnAddBaseBehaviors(const Ref<RobotAvatar>& robot) {
    GameRemoteRobotController::OnAddBaseBehaviors(robot);
    if (robot->pRobotVO && robot->pRobotVO->isOwn()) {
        // The builders add and take away blocks round the robot while it drives: it must not stay inside them.
        robot->AddBehavior(New<RobotAvatarChunkChangedBehavior>());
    }
}

}  // namespace tl
