#include "client/game/components/avatar/behaviors/RobotAvatarPhysicsBehavior.h"

#include "base/NotBuiltYet.h"

namespace tl {

void RobotAvatarPhysicsBehavior::UpdateToWorldPosition(double x, double y, double z) {
    NotBuiltYet("robot physics body");
}

void RobotAvatarPhysicsBehavior::MoveToGroundLevel() {
    NotBuiltYet("robot physics");
}

}  // namespace tl
